/*
 * Asks for two whole numbers, an indent and a line length, in a dialog with OK and Cancel. The
 * constructor creates both edits, ReflectCust and FormResize style and place them, and
 * ExecuteDialogKeikakomi loads them, runs the dialog and reads them back.
 */
#include "dialogs/Form_DialogKeikakomi.h"

#include "parts/Parts_EditNumber.h"

TDialogKeikakomi::TDialogKeikakomi(TForm* AOwner) : TFormDialog(AOwner, u"TDialogKeikakomi") {
    const auto MakeNumber = [this](const char16_t* Name, const char16_t* Caption, int32_t Initial) {
        TPartsEditNumber* Edit = CreatePartsOf<TPartsEditNumber>();
        Edit->Name = Name;
        Edit->Caption = Caption;
        Edit->Min = 0;
        Edit->UpDownButtonVisible = true;
        Edit->SetNumberInteger(Initial);
        return Edit;
    };
    FPartsEditNumberIndent = MakeNumber(u"Indent", u"インデント半角数", 4);
    FPartsEditNumberJizume = MakeNumber(u"Jizume", u"字詰め半角数", 60);
    DialogWidth96Dpi = 454;
    DialogHeight96Dpi = 300;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"罫囲み";
    BigTitleKind = dtkMiniLeft;
    Mes = u"罫囲みする段落のインデント半角数と\r\n字詰め半角数を入力してください。";
    ReflectCust();
}

void TDialogKeikakomi::ReflectCust() {
    // Title, message and buttons keep the font of the dialog colour set.
    if (!FPartsEditNumberJizume) return;
    // A copy is changed, so the 0.8 line spacing reaches the two edits and not the dialog's own
    // texts.
    RCust C = Cust();
    C.ReflectLineSpace(0.8f);
    FPartsEditNumberIndent->SetCust(C);
    FPartsEditNumberJizume->SetCust(C);
}

void TDialogKeikakomi::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    // The Jizume edit is created last, so once it exists the Indent edit does too.
    if (!FPartsEditNumberJizume) return;
    const int32_t Top = TopPartsY + Cust().LineHeight;
    const int32_t H = FPartsEditNumberIndent->Cust().LineHeight;
    const TRect Indent{TopPartsX, Top, ButtonLeftPosition - TopPartsX, Top + H};
    FPartsEditNumberIndent->SetAllRect(Indent);
    // With H = 20 and Top = 100 the first edit spans 100 to 120 and the second 160 to 180, two
    // line heights apart.
    FPartsEditNumberJizume->SetAllRect(TRect{Indent.Left, Indent.Top + 3 * H, Indent.Right, Indent.Bottom + 3 * H});
}

bool TDialogKeikakomi::ExecuteDialogKeikakomi(int32_t& IndentHankakuLength, int32_t& JizumeHankakuLength) {
    FPartsEditNumberIndent->SetNumberInteger(IndentHankakuLength);
    FPartsEditNumberJizume->SetNumberInteger(JizumeHankakuLength);
    const TModalResult Result = ExecuteDialog(FPartsEditNumberIndent->PartsIndex);
    // Both numbers are handed back whatever the result; the caller uses them only on OK.
    IndentHankakuLength = FPartsEditNumberIndent->NumberInteger();
    JizumeHankakuLength = FPartsEditNumberJizume->NumberInteger();
    return Result == mrOk;
}
