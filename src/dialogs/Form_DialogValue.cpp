// Parts are placed with SetAllRect: a part's ReflectAllRect alone does not keep the rectangle.

#include "dialogs/Form_DialogValue.h"

#include <algorithm>

#include "dialogs/Form_DialogParts.h"
#include "dialogs/Unit_DialogRule.h"
#include "drawing/All_Draw.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StringList.h"

namespace {

// Runs the modal dialogs that take one value from the user, and the read-only list of name and
// value lines. An Execute method loads the caller's RDialogInfo into the base form, fills the
// dialog's part, and gives the part's index to ExecuteDialog, which returns when the run ends.
// Meanwhile the overrides place, style and paint the part and decide whether OK may end the run.
// In the asking dialogs the part holds the value during the run, and it is read back only after
// mrOk. Dialogs are reused, so an Execute method must reset what the last run left before it
// starts the modal loop.
constexpr uint16_t KeyReturn = 0x0D;
constexpr uint16_t KeyEscape = 0x1B;

// The first row of parts ends a margin left of the buttons and above the bottom.
TRect PartsArea(const TFormDialog& D, int32_t Height) {
    // Reads the button position as it stands, so the buttons must be laid out before this is
    // called. With Height 300 and ButtonMarginY 20 the bottom is 300 - 30 = 270.
    return TRect{D.TopPartsX, D.TopPartsY, D.ButtonLeftPosition - D.ButtonMarginX,
                 Height - static_cast<int32_t>(1.5 * D.ButtonMarginY)};
}

}  // namespace

// --- Error and memo dialogs ---------------------------------------------------------------------

TDialogError::TDialogError(TForm* AOwner) : TDialogError(AOwner, u"TDialogError") { DialogHeight96Dpi = 600; }

// The public constructor delegates here and then raises the height to 600; TDialogMemo uses this
// one directly and keeps 545. A virtual call in a constructor goes no lower than the class being
// built, so the ReflectCust call at the end is the one of this class, and it must come after the
// memo exists.
TDialogError::TDialogError(TForm* AOwner, const String& ClassName) : TFormDialog(AOwner, ClassName) {
    FPartsMemo = CreatePartsOf<TPartsMemo>();
    DialogWidth96Dpi = 655;
    DialogHeight96Dpi = 545;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkBig;
    Mes = u"文章を入力してください。";
    ReflectCust();
}

// Double clicks count only over the memo, whichever button and shift keys are used.
bool TDialogError::GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint P, TPoint) {
    return FPartsMemo->Include(P);
}

void TDialogError::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    // The memo pointer is null until the constructor has made the part, so a form without parts
    // has nothing to place.
    if (PartsCount() > 0) FPartsMemo->SetAllRect(PartsArea(*this, Height));
}

void TDialogError::FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    // Enter is a new line of the memo, and Esc closes the memo's own menu first.
    if ((Key == KeyReturn && KeyChar.empty()) || (Key == KeyEscape && FPartsMemo->IsPopupMenuShowing())) {
        // Naming TFormParts skips the dialog's own key handling for these two cases. Other keys,
        // including Esc while the memo shows no menu, still go through TFormDialog.
        TFormParts::FormKeyDown(Key, KeyChar, Shift);
        return;
    }
    TFormDialog::FormKeyDown(Key, KeyChar, Shift);
}

void TDialogError::ReflectCust() {
    TFormDialog::ReflectCust();
    // The memo's style is derived from the dialog's Cust, so the base step has to come first. The
    // null test covers a call made before the memo is created.
    if (FPartsMemo) FPartsMemo->SetCust(DialogPartsCust(Cust(), u"BIZ UDPゴシック", 12, 0.3f));
}

bool TDialogError::ExecuteDialogError(const String& ErrorStatusMes, String& BugReport) {
    RDialogInfo Info;
    Info.BigTitle = u"エラー発生";
    Info.BigTitleKind = dtkMiniRight;
    Info.Mes = u"エラーが発生しました。\r\n＊＊＊\r\nエラー内容を作者に送信してもよろしいですか？\r\n"
               u"可能でしたらエラー発生の状況をご記入ください。個人情報は送信されません。\r\n"
               u"アプリ改善にご協力くださいますようお願いいたします🙇";
    const String Replace = u"　" + ErrorStatusMes;
    ReflectDialogInfo(Info, &Replace);
    AdjustFormWidth(Mes);
    FPartsMemo->ClearMemo();
    // Emptied before the run, so a cancelled dialog hands back no old report.
    BugReport.clear();
    if (ExecuteDialog(FPartsMemo->PartsIndex) != mrOk) return false;
    BugReport = FPartsMemo->GetText();
    // OK on an empty memo gives false just as Cancel does; there is nothing to report in either
    // case.
    return !BugReport.empty();
}

TDialogMemo::TDialogMemo(TForm* AOwner) : TDialogError(AOwner, u"TDialogMemo") {}

bool TDialogMemo::ExecuteDialogMemoText(const RDialogInfo& DialogInfo, String& Text) {
    ReflectDialogInfo(DialogInfo);
    // One dialog serves every caller: a run without a title shows none, not the last caller's.
    BigTitleText = DialogInfo.BigTitle;
    AdjustFormWidth(Mes);
    FPartsMemo->SetText(Text);
    if (ExecuteDialog(FPartsMemo->PartsIndex) != mrOk) return false;
    const String NewText = FPartsMemo->GetText();
    // OK without a change returns false like Cancel, so true tells the caller that there is
    // something new to store.
    if (NewText == Text) return false;
    Text = NewText;
    return true;
}

bool TDialogMemo::ExecuteDialogMemo(const RDialogInfo& DialogInfo, TStringList& Texts) {
    // The run works on a joined copy, so Texts stays as it was unless the edit is accepted. The
    // text without its final break is also what the memo's result is compared with: "a\r\nb\r\n"
    // is edited and compared as "a\r\nb". Only one break is cut, so an empty last line keeps its
    // own.
    String Text = Texts.Text();
    // The list's text ends with a line break; the memo shows the lines without a trailing one.
    if (Text.size() >= 2 && Text.compare(Text.size() - 2, 2, u"\r\n") == 0) Text.resize(Text.size() - 2);
    if (!ExecuteDialogMemoText(DialogInfo, Text)) return false;
    Texts.SetText(Text);
    return true;
}

// --- List dialog --------------------------------------------------------------------------------

TDialogListBox::TDialogListBox(TForm* AOwner) : TFormDialog(AOwner, u"TDialogListBox") {
    FPartsListBox = CreatePartsOf<TPartsListBox>();
    FPartsListBox->Caption = u"項目選択";
    // The row the keys move to is the choice.
    FPartsListBox->OnChangeCursorIndex = [this] {
        // ExecuteDialogListBox returns SelectIndex, so it has to follow the cursor or a row
        // reached by key would not be the one given back.
        FPartsListBox->SelectIndex = FPartsListBox->CursorIndex();
        FormPaintCue();
    };
    DialogWidth96Dpi = 500;
    DialogHeight96Dpi = 400;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkMiniLeft;
}

void TDialogListBox::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (PartsCount() > 0) FPartsListBox->SetAllRect(PartsArea(*this, Height));
}

void TDialogListBox::FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) {
    TFormDialog::FormMouseMove(Shift, P, Q);
    // The list gets each move after the base has handled it, with no test whether P lies on the
    // list.
    FPartsListBox->PartsMouseMove(Shift, P, Q);
}

bool TDialogListBox::ExecuteDialogListBox(const RDialogInfo& DialogInfo, int32_t& ASelectIndex) {
    ReflectDialogInfo(DialogInfo);
    // One dialog serves every caller: a run without a title shows none, not the last caller's.
    BigTitleText = DialogInfo.BigTitle;
    AdjustFormWidth(Mes);
    FPartsListBox->ReflectOption(lkListSelect, DialogInfo.ItemTexts, String(), String(), ASelectIndex, {});
    // Takes the index back from the list rather than from the argument, so the cursor stands on
    // the row that the list itself holds as selected.
    FPartsListBox->SetCursorIndex(FPartsListBox->SelectIndex);
    if (ExecuteDialog(FPartsListBox->PartsIndex) != mrOk) return false;
    ASelectIndex = FPartsListBox->SelectIndex;
    return true;
}

bool TDialogListBox::ExecuteDialogListBoxCommaText(const RDialogInfo& DialogInfo, int32_t& ASelectIndex) {
    TStringList Items;
    Items.SetCommaText(DialogInfo.ItemCommaText);
    // The caller's info is const, so a copy carries the pointer to the split items. Items is a
    // local that lives until the modal call below has returned.
    RDialogInfo Info = DialogInfo;
    Info.ItemTexts = &Items;
    return ExecuteDialogListBox(Info, ASelectIndex);
}

// --- Number dialog ------------------------------------------------------------------------------

TDialogNumber::TDialogNumber(TForm* AOwner) : TFormDialog(AOwner, u"TDialogNumber") {
    FPartsEditNumber = CreatePartsOf<TPartsEditNumber>();
    FPartsEditNumber->UpDownButtonVisible = true;
    // A new text is judged at the next OK.
    FPartsEditNumber->OnEdit = [this] {
        // Without a refusal on show there is nothing to erase, so ordinary typing asks for no
        // extra repaint here.
        if (FRefusal.empty()) return;
        FRefusal.clear();
        FormPaintCue();
    };
    DialogWidth96Dpi = 450;
    DialogHeight96Dpi = 250;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkMiniLeft;
    Mes = u"数値を入力してください。";
    ReflectCust();
}

void TDialogNumber::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    // Unlike the memo and the list, the field has a fixed width and one line of height, which
    // leaves room beneath it for the refusal text.
    if (PartsCount() > 0)
        FPartsEditNumber->SetAllRect(
            TRect{TopPartsX, TopPartsY, TopPartsX + ScreenDpiScale(120), TopPartsY + Cust().LineHeight});
}

void TDialogNumber::ReflectCust() {
    TFormDialog::ReflectCust();
    if (FPartsEditNumber) FPartsEditNumber->SetCust(DialogPartsCust(Cust(), String(), 14, 0.4f));
}

bool TDialogNumber::ExecuteDialogNumber(const RDialogInfo& DialogInfo, float& NumberSingle) {
    ReflectDialogInfo(DialogInfo);
    // One dialog serves every caller: a run without a title shows none, not the last caller's.
    BigTitleText = DialogInfo.BigTitle;
    // The limits are kept in members because AcceptButton1 needs them while the modal run is still
    // going on.
    FLimited = DialogInfo.NumberLimited;
    FMin = DialogInfo.NumberMin;
    FMax = DialogInfo.NumberMax;
    FRefusal.clear();
    // Wide enough for the message and for each line of a refusal (one sentence a line, as drawn
    // below): a number below any bound and a text that is no number, as long as the field holds.
    // (A probe inside the bounds has no refusal to measure.)
    String Widest = Mes;
    // Both probes are 11 characters long. The width has to be settled before the run, since a
    // refusal appears only while the dialog is already open.
    for (const Char* Probe : {u"-9999999999", u"-999999999x"}) {
        double Unused = 0;
        const String Refusal = NumberDialogRefusal(Probe, FLimited, FMin, FMax, Unused);
        for (size_t Start = 0; Start < Refusal.size();) {
            size_t End = Refusal.find(u'。', Start);
            // The mark stays with its sentence, and a rest without a mark forms the last line. For
            // "ab。cd。" the mark at 2 gives End 3 and the line "ab。", then the mark at 5 gives End
            // 6 and "cd。", and Start 6 ends the loop. FormPaintFront splits in the same way, so
            // the two must be changed together.
            End = End == String::npos ? Refusal.size() : End + 1;
            const String Line = Refusal.substr(Start, End - Start);
            if (GetTextWidth(Line) > GetTextWidth(Widest)) Widest = Line;
            Start = End;
        }
    }
    AdjustFormWidth(Widest);
    // Unit and decimals are set before the number, so that they are already those of this run when
    // the number goes in.
    FPartsEditNumber->UnitStr = DialogInfo.UnitStr;
    FPartsEditNumber->Decimal = DialogInfo.Decimal;
    FPartsEditNumber->SetNumberSingle(NumberSingle);
    FPartsEditNumber->SelectAll();
    if (ExecuteDialog(FPartsEditNumber->PartsIndex) != mrOk) return false;
    double Value = 0;
    // Run again only to get the number out of the text; the returned message is not used here.
    NumberDialogRefusal(FPartsEditNumber->Text(), FLimited, FMin, FMax, Value);
    // The limits are checked in double, and the value is narrowed only here. A float holds whole
    // numbers exactly up to 16777216, so 16777217 comes back as 16777216.
    NumberSingle = static_cast<float>(Value);
    return true;
}

bool TDialogNumber::AcceptButton1() {
    double Value = 0;
    // An empty message means the text is accepted. Otherwise the message stays in FRefusal, where
    // FormPaintFront draws it until the next edit clears it.
    FRefusal = NumberDialogRefusal(FPartsEditNumber->Text(), FLimited, FMin, FMax, Value);
    if (FRefusal.empty()) return true;
    FormPaintCue();
    return false;
}

void TDialogNumber::FormPaintFront() {
    TFormDialog::FormPaintFront();
    if (FRefusal.empty()) return;
    // Under the field, one sentence a line.
    const RCust& Cu = Cust();
    // Starts half a line below the field. With a FontHeight of 20 each further sentence is drawn
    // 30 lower.
    int32_t Y = FPartsEditNumber->AllRect().Bottom + Cu.LineHeight / 2;
    size_t Start = 0;
    while (Start < FRefusal.size()) {
        size_t End = FRefusal.find(u'。', Start);
        End = End == String::npos ? FRefusal.size() : End + 1;
        AllDrawTextOut(FRefusal.substr(Start, End - Start), TopPartsX, Y, false, Cu.FontName, Cu.FontHeight,
                       0xFFCC3333u, 1.0f);
        Y += static_cast<int32_t>(1.5 * Cu.FontHeight);
        Start = End;
    }
}

// --- Text dialog --------------------------------------------------------------------------------

TDialogString::TDialogString(TForm* AOwner) : TFormDialog(AOwner, u"TDialogString") {
    FPartsEditDrop = CreatePartsOf<TPartsEditDrop>();
    // OK follows the text: drawn disabled while it is empty.
    FPartsEditDrop->OnEdit = [this] { FormPaintCue(); };
    DialogWidth96Dpi = 0;
    DialogHeight96Dpi = 180;
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkMiniLeft;
    Mes = u"文字を入力してください。";
    ReflectCust();
}

void TDialogString::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (PartsCount() == 0) return;
    // The height comes from the field's own Cust, not the dialog's, because ReflectCust gives the
    // field a different style.
    FPartsEditDrop->SetAllRect(
        TRect{TopPartsX, TopPartsY, Button1Rect.Left - ButtonMarginX, TopPartsY + FPartsEditDrop->Cust().LineHeight});
    // Done at each resize, so the text is selected again whenever the field is placed.
    FPartsEditDrop->SelectAll();
}

void TDialogString::ReflectCust() {
    TFormDialog::ReflectCust();
    if (FPartsEditDrop) FPartsEditDrop->SetCust(DialogPartsCust(Cust(), String(), 14, 0.4f));
}

bool TDialogString::GetButton1Enable() { return !FPartsEditDrop->Text().empty(); }

bool TDialogString::ExecuteDialogString(const RDialogInfo& DialogInfo, bool WindowWidthShort,
                                        const TStringList* HistoryTexts, String& AText) {
    ReflectDialogInfo(DialogInfo);
    // One dialog serves every caller: a run without a title shows none, not the last caller's.
    BigTitleText = DialogInfo.BigTitle;
    FPartsEditDrop->SetText(AText);
    // An empty history clears the menu but keeps the drop button; only a null history hides the
    // button. The clearing matters because the part would otherwise still offer the history of an
    // earlier caller.
    if (HistoryTexts && HistoryTexts->Count() > 0) FPartsEditDrop->SetDropMenuTexts(HistoryTexts);
    else FPartsEditDrop->ClearDropMenu();
    FPartsEditDrop->SetButtonVisible(ebkInRight, HistoryTexts != nullptr);
    AdjustFormWidth(Mes);
    // Follows AdjustFormWidth so that the three quarters are taken of the fitted width. The
    // fraction is cut off: 501 becomes 375.
    if (WindowWidthShort) DialogWidth96Dpi = static_cast<int32_t>(0.75 * DialogWidth96Dpi);
    // The sum is in screen pixels, while the member counts in 96 dpi units, hence the conversion
    // back. With TopPartsY 90, a line of 30 and ButtonMarginY 20 it is 90 + 30 + 34 = 154 pixels.
    DialogHeight96Dpi = ScreenDpiUnscale(TopPartsY + FPartsEditDrop->Cust().LineHeight +
                                         static_cast<int32_t>(1.7 * ButtonMarginY));
    if (ExecuteDialog(FPartsEditDrop->PartsIndex) != mrOk) return false;
    AText = FPartsEditDrop->Text();
    return !AText.empty();
}

bool TDialogString::ExecuteDialogStringMasked(const RDialogInfo& DialogInfo, String& AText) {
    // Ties the mask to the scope, so the clean-up runs on each way out, an exception included. The
    // mask goes on before ExecuteDialogString loads the text. At the end the text is emptied
    // first, then the undo steps, and only then is the mask lifted, so the secret is never in the
    // field unmasked. AText already has its copy by then, since the return expression is evaluated
    // before Scope is destroyed.
    struct TMaskScope {
        TPartsEditDrop* Edit;
        explicit TMaskScope(TPartsEditDrop* E) : Edit(E) { Edit->Masked = true; }
        ~TMaskScope() {
            Edit->SetText(String());
            Edit->UndoClear();
            Edit->Masked = false;
        }
    } Scope(FPartsEditDrop);
    return ExecuteDialogString(DialogInfo, false, nullptr, AText);
}

// --- Value list ---------------------------------------------------------------------------------

TDialogValue::TDialogValue(TForm* AOwner, const String& ClassName)
    : TFormDialog(AOwner, ClassName), FItemTexts(std::make_unique<TStringList>()) {
    FPartsListBox = CreatePartsOf<TPartsListBox>();
    FPartsListBox->SetActiveEnable(false);
    DialogWidth96Dpi = 620;
    DialogHeight96Dpi = 250;
    DialogButtonKind = dkClose;
}

// Defined here because the header only forward declares TStringList, and unique_ptr needs the
// complete type to delete it.
TDialogValue::~TDialogValue() = default;

void TDialogValue::GetValueText(int32_t, String& Name, String& Value) {
    Name.clear();
    Value.clear();
}

// The list is as tall as its lines but ends above the bottom margin. At scale 1 with LineHeight
// 20, HalfLineSpace 4 and LineWidth 1, five items end at 104 + 100 + 8 + 2 = 214. For Height 250
// and ButtonMarginY 20 the limit is 220, so they fit; ten items would need 314 and are cut at 220.
// The items must be loaded first, as their count is read here.
void TDialogValue::PlaceList(int32_t Height) {
    const RCust& C = FPartsListBox->Cust();
    const int32_t Top = ScreenDpiScale(104);
    const int32_t ListBottom =
        Top + FPartsListBox->ItemCount() * C.LineHeight + 2 * C.HalfLineSpace + 2 * C.LineWidth;
    const int32_t Bottom = std::min(Height - static_cast<int32_t>(1.5 * ButtonMarginY), ListBottom);
    FPartsListBox->SetAllRect(TRect{ScreenDpiScale(50), Top, ButtonLeftPosition - ButtonMarginX, Bottom});
}

void TDialogValue::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (PartsCount() > 0) PlaceList(Height);
}

void TDialogValue::FormPaintFront() {
    TFormDialog::FormPaintFront();
    // Title and message exclude each other: a run with a message draws no title.
    if (!Mes.empty() || FTitle.empty()) return;
    const RCust& C = Cust();
    const int32_t X = ScreenDpiScale(50);
    const int32_t Y = ScreenDpiScale(30);
    if (!FTitleComment.empty())
        AllDrawTextOut(FTitleComment, X, Y, false, C.FontName, static_cast<int32_t>(0.9 * C.FontHeight), C.FrontColor, 1);
    // The title keeps its place whether or not a comment stands above it. At scale 1 with
    // FontHeight 20 it starts at 30 + 30 = 60 and is 28 high, so it ends above the list's top at
    // 104.
    AllDrawTextOut(FTitle, X, Y + static_cast<int32_t>(1.5 * C.FontHeight), false, C.FontName,
                   static_cast<int32_t>(1.4 * C.FontHeight), C.FrontColor, 1);
}

bool TDialogValue::ExecuteDialogValueTexts(const RDialogInfo& DialogInfo, const TStringList& Texts,
                                           TDialogButtonKind ADialogButtonKind) {
    // Each field is assigned even when empty, so nothing of the previous run's title or message
    // remains.
    BigTitleText = DialogInfo.BigTitle;
    BigTitleKind = DialogInfo.BigTitleKind;
    FTitle = DialogInfo.Title;
    FTitleComment = DialogInfo.TitleComment;
    Mes = DialogInfo.Mes;
    DialogButtonKind = ADialogButtonKind;
    FPartsListBox->ReflectOption(lkListNameValue, &Texts, String(), String(), -1, {});
    // Lay the list out for the size of this run to learn whether it scrolls: only a list that
    // scrolls takes the focus.
    UseFormDpi();
    // The buttons come before the list because PlaceList reads ButtonLeftPosition. The trial
    // height is at least 275, so the constructor's 250 is measured as 275.
    RefreshButtonRect(ScreenDpiScale(DialogWidth96Dpi), ScreenDpiScale(std::max(DialogHeight96Dpi, 275)));
    PlaceList(ScreenDpiScale(std::max(DialogHeight96Dpi, 275)));
    FPartsListBox->SetActiveEnable(FPartsListBox->VScrollbarVisible());
    const TModalResult Result = ExecuteDialog(FPartsListBox->PartsIndex);
    // Other results, such as mrCancel from the corner button, count as no.
    return Result == mrOk || Result == mrYes;
}

bool TDialogValue::ExecuteDialogValueCommaText(const RDialogInfo& DialogInfo, const TStringList& AItemTexts,
                                               TDialogButtonKind ADialogButtonKind) {
    return ExecuteDialogValueTexts(DialogInfo, AItemTexts, ADialogButtonKind);
}

bool TDialogValue::ExecuteDialogValue(const RDialogInfo& DialogInfo, int32_t ValueCount,
                                      TDialogButtonKind ADialogButtonKind) {
    FValueCount = ValueCount;
    // The member list is rebuilt on each run by asking GetValueText for each index, so a derived
    // class supplies its lines by overriding that method. A count of 0 gives an empty list.
    FItemTexts->Clear();
    for (int32_t i = 0; i < ValueCount; ++i) {
        String Name, Value;
        GetValueText(i, Name, Value);
        FItemTexts->Add(Name + u"|" + Value);
    }
    return ExecuteDialogValueTexts(DialogInfo, *FItemTexts, ADialogButtonKind);
}
