/*
 * Asks for a find text, its replacement and four matching options, with earlier texts offered in
 * drop menus. ExecuteDialogReplace carries the whole exchange: it loads the option record into the
 * parts, runs the dialog, and writes the record back only after OK. The remaining methods serve
 * the running dialog, keeping fonts, layout, painting and the Enter key in step with the two edit
 * fields.
 */
#include "dialogs/Form_DialogReplace.h"

#include "drawing/All_Draw.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_EditDrop.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StringList.h"

namespace {

constexpr uint16_t KeyReturn = 0x0D;

void LoadHistory(TPartsEditDrop* Edit, const TStringList* History) {
    // With no history, whether null or empty, the menu is cleared so that entries from an earlier
    // run do not stay.
    if (History && History->Count() > 0) Edit->SetDropMenuTexts(History);
    else Edit->ClearDropMenu();
}

}  // namespace

TDialogReplace::TDialogReplace(TForm* AOwner) : TFormDialog(AOwner, u"TDialogReplace") {
    const auto MakeEdit = [this](const char16_t* Name, const char16_t* Caption) {
        TPartsEditDrop* Edit = CreatePartsOf<TPartsEditDrop>();
        Edit->Name = Name;
        Edit->Caption = Caption;
        Edit->SetButtonVisible(ebkInRight, true);
        Edit->OnGetHintText = [](int32_t, String& HintText) { HintText = u"履歴"; };
        // OK follows the find text.
        Edit->OnEdit = [this] { FormPaintCue(); };
        return Edit;
    };
    FPartsEditFind = MakeEdit(u"Find", u"検索文字");
    FPartsEditReplace = MakeEdit(u"Replace", u"置換文字");
    const auto MakeCheck = [this](const char16_t* Name, const char16_t* Caption) {
        TPartsCheck* Check = CreatePartsOf<TPartsCheck>();
        Check->Name = Name;
        Check->CheckCaption = Caption;
        return Check;
    };
    FPartsCheckZenHan = MakeCheck(u"ZenHan", u"全角半角を区別する");
    FPartsCheckHiraKana = MakeCheck(u"HiraKata", u"ひらがなカタカナを区別する");
    FPartsCheckCase = MakeCheck(u"Case", u"大文字小文字を区別する");
    FPartsCheckWord = MakeCheck(u"Word", u"単語単位で検索");
    DialogWidth96Dpi = 550;
    DialogHeight96Dpi = 420;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"置換";
    BigTitleKind = dtkBig;
    Mes = u"置き換える前と後の文字を入力してください。";
    ReflectCust();
}

// Loading and storing both go through this mapping, so an option is read from the same box it was
// shown in. Both pass only the four values handled here, and so use the result without a null
// test.
TPartsCheck* TDialogReplace::PartsCheck(TFindOption Option) const {
    switch (Option) {
        case foZenHan: return FPartsCheckZenHan;
        case foHiraKana: return FPartsCheckHiraKana;
        case foUpLowCase: return FPartsCheckCase;
        case foWord: return FPartsCheckWord;
    }
    return nullptr;
}

void TDialogReplace::ReflectCust() {
    // Title, message and buttons keep the font of the dialog colour set.
    if (!FPartsCheckWord) return;
    // The edits get a copy with line spacing 1.0, which FormResize uses as their height. The check
    // boxes take the dialog's settings unchanged.
    RCust C = Cust();
    C.ReflectLineSpace(1.0f);
    FPartsEditFind->SetCust(C);
    FPartsEditReplace->SetCust(C);
    for (TPartsCheck* Check : {FPartsCheckZenHan, FPartsCheckHiraKana, FPartsCheckCase, FPartsCheckWord})
        Check->SetCust(Cust());
}

void TDialogReplace::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (!FPartsCheckWord) return;
    const int32_t Right = ButtonLeftPosition - ButtonMarginX;
    const int32_t EditHeight = FPartsEditFind->Cust().LineHeight;
    FPartsEditFind->SetAllRect(TRect{TopPartsX, TopPartsY, Right, TopPartsY + EditHeight});
    const int32_t ReplaceTop = TopPartsY + ScreenDpiScale(80);
    FPartsEditReplace->SetAllRect(TRect{TopPartsX, ReplaceTop, Right, ReplaceTop + EditHeight});
    const int32_t Left = TopPartsX + Cust().LineWidth;
    int32_t Top = FPartsEditReplace->AllRect().Bottom + ScreenDpiScale(40);
    for (TPartsCheck* Check : {FPartsCheckZenHan, FPartsCheckHiraKana, FPartsCheckCase, FPartsCheckWord}) {
        Check->ReflectCheckPosition(Left, Top);
        // Each box starts below the real bottom of the one before, so the column adapts to the
        // height the boxes take.
        Top = Check->AllRect().Bottom + ScreenDpiScale(16);
    }
}

void TDialogReplace::FormPaintBack() {
    TFormDialog::FormPaintBack();
    if (!FPartsEditReplace) return;
    // An arrow from the find text down to its replacement.
    const RCust& C = Cust();
    // The arrow is a square of twice the font height, centred across the find field and in the gap
    // below it, then moved down by 8. With FontHeight 20 and a gap from 60 to 120, Y is 60 + 10 +
    // 8 = 78.
    const int32_t H = 2 * C.FontHeight;
    const TRect& Find = FPartsEditFind->AllRect();
    const TRect& Replace = FPartsEditReplace->AllRect();
    const int32_t X = Find.Left + (Find.Right - Find.Left - 2 * C.FontHeight) / 2;
    const int32_t Y = Find.Bottom + (Replace.Top - Find.Bottom - H) / 2 + 8;
    AllDrawTextOut(u"🡣", X, Y, false, C.FontName, H, C.FrontColor, 0.4f);
}

void TDialogReplace::FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    // Enter with a history open picks its item instead of ending the dialog.
    if (Key == KeyReturn && !Shift.Contains(ssShift) &&
        (FPartsEditFind->DropMenuShowing() || FPartsEditReplace->DropMenuShowing())) {
        // Calls the grandparent's handler on purpose, which skips the key handling of TFormDialog.
        // Shift+Enter still goes to TFormDialog, even with a history open.
        TFormParts::FormKeyDown(Key, KeyChar, Shift);
        return;
    }
    TFormDialog::FormKeyDown(Key, KeyChar, Shift);
}

// Only the find text is required; an empty replacement is accepted.
bool TDialogReplace::GetButton1Enable() { return !FPartsEditFind->Text().empty(); }

bool TDialogReplace::ExecuteDialogReplace(RReplaceDialogOption& Option) {
    LoadHistory(FPartsEditFind, Option.FindHistoryTexts);
    LoadHistory(FPartsEditReplace, Option.ReplaceHistoryTexts);
    FPartsEditFind->SetText(Option.FindText);
    FPartsEditReplace->SetText(Option.ReplaceText);
    for (TFindOption O : {foZenHan, foHiraKana, foUpLowCase, foWord}) PartsCheck(O)->Checked = Option.FindOptions.Contains(O);
    // Returns before the first write, so a cancel leaves the record untouched.
    if (ExecuteDialog(FPartsEditFind->PartsIndex) != mrOk) return false;
    Option.FindText = FPartsEditFind->Text();
    Option.ReplaceText = FPartsEditReplace->Text();
    // Emptied first, because the loop only adds: an option whose box was unticked would otherwise
    // remain set.
    Option.FindOptions.Clear();
    for (TFindOption O : {foZenHan, foHiraKana, foUpLowCase, foWord})
        if (PartsCheck(O)->Checked) Option.FindOptions.Include(O);
    return true;
}
