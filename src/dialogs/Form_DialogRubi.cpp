#include "dialogs/Form_DialogRubi.h"

#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "parts/Parts_Edit.h"

TDialogRubi::TDialogRubi(TForm* AOwner) : TFormDialog(AOwner, u"TDialogRubi") {
    FPartsEdit = CreatePartsOf<TPartsEdit>();
    FPartsEdit->Name = u"Edit";
    DialogWidth96Dpi = 500;
    DialogHeight96Dpi = 240;
    DialogButtonKind = dkOkCancel;
    BigTitleText.clear();
    Mes = u"ふりがなを入力してください。";
    ReflectCust();
}

void TDialogRubi::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (!FPartsEdit) return;
    FPartsEdit->SetAllRect(
        TRect{TopPartsX, TopPartsY, ButtonLeftPosition - TopPartsX, TopPartsY + FPartsEdit->Cust().LineHeight});
}

void TDialogRubi::FormPaintBack() {
    TFormDialog::FormPaintBack();
    if (!FPartsEdit || FKanjiText.empty()) return;
    const RCust& C = Cust();
    const TRect& Edit = FPartsEdit->AllRect();
    AllDrawTextOut(FKanjiText, TopPartsX + C.HalfFontHeight / 2, Edit.Bottom + C.FontHeight / 2, false, FFontName,
                   2 * C.FontHeight, C.FrontColor, 1);
    // A long base text stops at the edit's right edge.
    AllDrawFillRect(TRect{Edit.Right, Edit.Bottom, ClientWidth() - C.LineWidth, ClientHeight() - C.LineWidth},
                    C.BackColor);
}

bool TDialogRubi::ExecuteDialogRubi(const String& Fontname, const String& AKanjiText, String& ARubiText) {
    FFontName = Fontname;
    FKanjiText = AKanjiText;
    RCust C = Cust();
    if (!Fontname.empty()) C.FontName = Fontname;
    C.ReflectLineSpace(0.8f);
    FPartsEdit->SetCust(C);
    FPartsEdit->SetText(ARubiText);
    FPartsEdit->SelectAll();
    // A reading is typed in kana: the input method is on for the run and as it was afterwards.
    void* Window = Handle();
    const bool ImeWasOpen = GetImeOpen(Window);
    if (!ImeWasOpen) SetImeOpen(Window, true);
    TModalResult Result = mrCancel;
    try {
        Result = ExecuteDialog(FPartsEdit->PartsIndex);
    } catch (...) {
        SetImeOpen(Window, ImeWasOpen);
        throw;
    }
    SetImeOpen(Window, ImeWasOpen);
    // The typed reading is handed back whatever the result; the caller uses it only on OK.
    ARubiText = FPartsEdit->Text();
    return Result == mrOk;
}
