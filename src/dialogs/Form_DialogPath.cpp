/*
 * Asks for one folder in a modal dialog with a single path field. ExecuteDialogPath fills the
 * field through LoadPath, lets the base class run the dialog, and has StorePath write the caller's
 * string only after OK, so a cancel leaves that string alone.
 */
#include "dialogs/Form_DialogPath.h"

#include "base/All_File.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Parts_EditPath.h"

TDialogPath::TDialogPath(TForm* AOwner) : TFormDialog(AOwner, u"TDialogPath") {
    DialogWidth96Dpi = 700;
    DialogHeight96Dpi = 180;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkMiniLeft;
    FPartsEditPath = CreateDialogParts<TPartsEditPath>(this, u"EditPath", u"フォルダの場所");
}

void TDialogPath::LoadPath(const String& Path) {
    BigTitleText = u"フォルダ選択";
    BigTitleKind = dtkMiniLeft;
    AdjustFormHeightMiniLeftTitle = true;
    Mes = u"フォルダを選択してください。";
    FPartsEditPath->SetText(Path);
    FPartsEditPath->SelectAll();
    // The height is built from the field's own line height, so it follows the font given in
    // ReflectCust. The sum is in screen pixels and goes back to 96 dpi units.
    DialogHeight96Dpi = ScreenDpiUnscale(TopPartsY + FPartsEditPath->Cust().LineHeight + TruncPx(1.7 * ButtonMarginY));
}

void TDialogPath::StorePath(String& Path) const { Path = All_IncludePathDelimiter(FPartsEditPath->Text()); }

bool TDialogPath::ExecuteDialogPath(String& Path) {
    LoadPath(Path);
    if (ExecuteDialog(FPartsEditPath->PartsIndex) != mrOk) return false;
    StorePath(Path);
    return true;
}

bool TDialogPath::GetButton1Enable() { return !FPartsEditPath->Text().empty(); }

void TDialogPath::ReflectCust() {
    // Replaces the dialog font step: the dialog's texts keep the facade's font.
    if (!FPartsEditPath) return;
    RCust C = Cust();
    C.FontSize = 14;
    C.HalfLineSpaceRatio = 0.4f;
    FPartsEditPath->SetCust(C);
}

void TDialogPath::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // A resize before the field exists ends after the base layout.
    if (!FPartsEditPath) return;
    SetPartsLineRect(FPartsEditPath, TopPartsX, TopPartsY, Button1Rect.Left - 2 * ButtonMarginX);
    FPartsEditPath->AdjustScroll();
}
