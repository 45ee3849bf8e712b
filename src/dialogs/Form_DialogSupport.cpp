/*
 * Runs a modal dialog of three pages: the notices, a feedback memo with its send label, and the
 * reply address. ExecuteDialogSupport fills the parts from RUserInfo, runs the dialog and copies
 * the check and the address back. Edits of the feedback or of the address pass through
 * FeedbackEdited, which decides what is enabled; Send then writes the text to a file and starts
 * the support tool on it. FSended links these steps: once it is set, sending stays blocked until
 * the next ExecuteDialogSupport.
 */
#include "dialogs/Form_DialogSupport.h"

#include <algorithm>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

constexpr uint16_t KeyReturn = 0x0D;
constexpr uint16_t KeyEscape = 0x1B;

// Indexed by the tab number, so the order must follow the captions given to ReflectTabCommaText,
// and the bound of 3 in ReflectTabIndex must match the number of entries.
const Char* const TabMessages[] = {
    u"作者からのお知らせが不定期で下部枠内に表示されます。\r\n新しいお知らせがあると［お知らせ］タブにマークが表示されます。\r\n"
    u"Vellumo3 公式Ｘでも随時情報を発信していますのそちらもご活用ください。",
    u"作者にバグ情報などフィードバックを行うことができます。\r\n返信をご希望の場合は［ユーザー情報］でメールアドレスをご記入のうえ、\r\n"
    u"［メールで返信希望］にチェックを入れてください。",
    u"ユーザー情報の各項目は以下の通りです。\r\nフィードバックで返信を希望する場合はメールアドレスを入力してください。",
};

}  // namespace

TDialogSupport::TDialogSupport(TForm* AOwner) : TDialogTab(AOwner, u"TDialogSupport") {
    DialogWidth96Dpi = 800;
    DialogHeight96Dpi = 600;
    BigTitleText = u"サポート";
    BigTitleKind = dtkBig;
    DialogButtonKind = dkClose;
    ReflectTabCommaText(u"お知らせ,フィードバック,ユーザー情報");
    SetMarkVisible(true);

    // ReflectCust and FormResize test this one pointer to learn whether the parts exist, so the
    // other parts must be created along with it in this constructor.
    FPartsMemoInformation = CreatePartsOf<TPartsMemo>();
    FPartsMemoInformation->Name = u"Information";
    FPartsMemoInformation->Caption = u"作者からのお知らせ";
    FPartsMemoInformation->ReadOnly = true;
    FPartsCheckInformationStop = CreatePartsOf<TPartsCheck>();
    FPartsCheckInformationStop->Name = u"InformationStop";
    FPartsCheckInformationStop->CheckCaption = u"お知らせを表示しない";
    // Takes effect at once: ticking empties the memo and removes the mark, unticking fetches the
    // notices again. RUserInfo gets the new state only after the dialog has closed.
    FPartsCheckInformationStop->OnCheck = [this] {
        if (FPartsCheckInformationStop->Checked) {
            FPartsMemoInformation->SetText(String());
            SetTabMarkVisible(0, false);
        } else {
            LoadNotices();
        }
        FormPaint();
    };
    FPartsMemoFeedback = CreatePartsOf<TPartsMemo>();
    FPartsMemoFeedback->Name = u"Feedback";
    FPartsMemoFeedback->Caption = u"作者へフィードバック";
    FPartsMemoFeedback->OnEdit = [this] { FeedbackEdited(); };
    FPartsCheckHopeReply = CreatePartsOf<TPartsCheck>();
    FPartsCheckHopeReply->Name = u"HopeReply";
    FPartsCheckHopeReply->CheckCaption = u"メールで返信希望";
    FPartsCheckHopeReply->Enable = false;
    FPartsLabelSend = CreatePartsOf<TPartsLabel>();
    FPartsLabelSend->Name = u"Send";
    FPartsLabelSend->SetText(u"送信");
    FPartsLabelSend->HoverBackVisible = true;
    FPartsLabelSend->FrameVisible = true;
    FPartsLabelSend->IsRoundRect = true;
    FPartsLabelSend->BackVisible = true;
    FPartsLabelSend->Enable = false;
    FPartsLabelSend->OnMouseClick = [this] { Send(); };
    FPartsLabelSendedMessage = CreatePartsOf<TPartsLabel>();
    FPartsLabelSendedMessage->Name = u"SendedMessage";
    FPartsLabelSendedMessage->SetText(
        u"メッセージを作者に送信しました。\r\nご協力ありがとうございます。\r\n再度送信する場合はお手数ですが\r\nダイアログを開き直してください。");
    // The message lies over the feedback memo. Send makes it visible, and ReflectTabIndex brings
    // it back when the user returns to that page after sending.
    FPartsLabelSendedMessage->Visible = false;
    FPartsLabelSendedMessage->FrameVisible = true;
    FPartsLabelSendedMessage->FrameFat = true;
    FPartsLabelSendedMessage->BackVisible = true;
    FPartsLabelSendedMessage->IsRoundRect = true;
    FPartsLabelSendedMessage->MouseDownTextDown = false;
    FPartsEditUserMailAddress = CreatePartsOf<TPartsEdit>();
    FPartsEditUserMailAddress->Name = u"UserMailAddress";
    FPartsEditUserMailAddress->Caption = u"メールアドレス";
    FPartsEditUserMailAddress->OnEdit = [this] { FeedbackEdited(); };
    // The base constructor could only reach its own ReflectCust, as a virtual call there does not
    // come down to this class. The parts made above get their look here.
    ReflectCust();
}

String TDialogSupport::FeedbackText(const String& Feedback, const String& VersionText, bool HopeReply,
                                    const String& MailAddress) {
    String T = Feedback + u"\r\n\r\n\r\n" + u"○ バージョン番号\u3000" + VersionText + u"\r\n";
    // Without a reply wish the address is left out altogether, even when one is filled in.
    if (HopeReply) {
        T += u"\r\n\r\n【※メールで返信希望】\r\n";
        T += MailAddress.empty() ? String(u"● メールアドレスなし\r\n") : u"○ メールアドレス\u3000" + MailAddress + u"\r\n";
    }
    return T;
}

std::optional<int32_t> TDialogSupport::NoticeAgeDays(const String& Notices) {
    const int32_t L = static_cast<int32_t>(Notices.size());
    // The date starts 17 characters before the end. In a text of 100 characters it takes indexes
    // 83 to 92, and a shorter text than 17 would make the start negative.
    if (L < 17) return std::nullopt;
    String DateText = Notices.substr(static_cast<size_t>(L - 17), 10);
    // Dropping the dots turns yyyy.mm.dd into the eight digits passed to IniTextToDate.
    DateText = ReplaceAllText(DateText, u".", u"");
    RDate Date;
    IniTextToDate(Date, DateText);
    // Text that gives no usable year, month or day ends here, so that no day number is worked out
    // from it.
    if (Date.Year <= 0 || Date.Month < 1 || Date.Month > 12 || Date.Day < 1 || Date.Day > 31) return std::nullopt;
    // A difference of whole day numbers: 0 for today, 1 for yesterday, -1 for tomorrow.
    return GetDayNo(GetTodayDate()) - GetDayNo(Date);
}

bool TDialogSupport::MailAddressValid() const { return IsMailAddress(FPartsEditUserMailAddress->Text()); }

// Used both when the dialog opens and when the stop check is unticked. The memo must be filled
// first, because RefreshNoticeMark reads the text back from it.
void TDialogSupport::LoadNotices() {
    const String Text = InformationText ? InformationText() : All_InformationText(LowerCase(All_AppName()));
    FPartsMemoInformation->SetText(Text);
    RefreshNoticeMark();
}

// Trailing line breaks are cut before the date is looked for: NoticeAgeDays counts from the end,
// and each break left there would shift its window by two characters.
void TDialogSupport::RefreshNoticeMark() {
    // The memo's text: its lines joined by CR LF, without a final break.
    String Text = FPartsMemoInformation->GetText();
    while (Text.size() >= 2 && Text.compare(Text.size() - 2, 2, u"\r\n") == 0) Text.resize(Text.size() - 2);
    // A date still to come (the notices are dated in the author's time zone) counts as new.
    const std::optional<int32_t> Days = Text.empty() ? std::nullopt : NoticeAgeDays(Text);
    // With the two limits, an age up to 3 days (negative ones too) gives a full mark, 4 to 9 days
    // a pale one, and 10 days or more none. Empty or undated notices get no mark, as Days then
    // holds no value.
    SetTabMarkVisible(0, Days && *Days < 10);
    SetTabMarkPaleColor(0, Days && *Days > 3);
}

// Both the memo and the address field call this, since a reply needs text and a valid address,
// whereas sending needs only text.
void TDialogSupport::FeedbackEdited() {
    const bool HasText = !FPartsMemoFeedback->GetText().empty();
    // The address can still be edited after sending; this test keeps such an edit from enabling
    // the send label again.
    if (!FSended) {
        FPartsCheckHopeReply->Enable = MailAddressValid() && HasText;
        FPartsLabelSend->Enable = HasText;
    }
    FormPaint();
}

void TDialogSupport::Send() {
    // Tests the state itself and does not rely on the label's Enable.
    if (FSended || FPartsMemoFeedback->GetText().empty()) return;
    // Both tests are needed: when the address turns invalid, FeedbackEdited disables the check but
    // leaves it ticked.
    const bool Reply = FPartsCheckHopeReply->Enable && FPartsCheckHopeReply->Checked;
    // The text is set before FormResize because the label's rectangle is worked out from its
    // number of lines and its longest line. The label itself stays hidden until the file has been
    // written.
    FPartsLabelSendedMessage->SetText(u"メッセージを返信希望【" + String(Reply ? u"あり" : u"なし") + u"】で作者に送信しました。\r\n" +
                                      u"ご協力ありがとうございます。🙇\r\n" + u"返信希望【なし】の場合は公式Xにて対応状況をご確認ください。\r\n" +
                                      u"再度送信する場合はお手数ですがダイアログを開き直してください。");
    FormResize(ClientWidth(), ClientHeight());
    FormPaint();
    All_ProcessMessages();
    const String Text =
        FeedbackText(FPartsMemoFeedback->GetText(), FVersionText, Reply, FPartsEditUserMailAddress->Text());
    // UTF-8 with its mark: the support tool reads it by the mark.
    const std::string Bytes = "\xEF\xBB\xBF" + StringToUtf8(Text);
    // Kept in a field so that FeedbackFileName can still give it after the dialog has closed.
    FFeedbackFileName = All_NewSupportBodyFileName();
    int Error = 0;
    // On failure FSended stays false and the label keeps its Enable, so Send can run again; each
    // attempt asks for a new file name.
    if (!WriteFileAtomic(FFeedbackFileName, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(), &Error)) {
        // Nothing was handed on: say why and leave the text to be sent again or copied, rather
        // than thank the writer for a message that never left.
        ::ExecuteDialogMes(this, All_FileSaveErrorMessage(FFeedbackFileName, Error));
        SetActivePartsIndex(FPartsMemoFeedback->PartsIndex);
        return;
    }
    // A function set in StartSupportTool takes the place of the real tool, which lets a test
    // receive the file name and subject without starting anything.
    if (StartSupportTool) StartSupportTool(FFeedbackFileName, u"Vellumo3フィードバック");
    else All_StartSupportTool(FFeedbackFileName, u"Vellumo3フィードバック");
    FPartsCheckHopeReply->Enable = false;
    FPartsLabelSend->Enable = false;
    // From here FeedbackEdited and ReflectTabIndex no longer touch the controls disabled above.
    FSended = true;
    // The message belongs to the feedback page alone. If another tab is showing by now,
    // ReflectTabIndex shows it on the way back.
    FPartsLabelSendedMessage->Visible = TabIndex() == 1;
    FPartsMemoFeedback->Enable = false;
    FormPaint();
    SetActivePartsIndex(FPartsMemoFeedback->PartsIndex);
}

// The dialog object can be run again, so whatever an earlier run left behind (sent flag, typed
// text, enabled states) is reset before it opens.
bool TDialogSupport::ExecuteDialogSupport(RUserInfo& UserInfo) {
    FPartsCheckInformationStop->Checked = UserInfo.InformationStop;
    if (UserInfo.InformationStop) {
        FPartsMemoInformation->SetText(String());
        SetTabMarkVisible(0, false);
    } else {
        LoadNotices();
    }
    // Must be cleared before SetTabIndex below, whose ReflectTabIndex reads it to place the sent
    // message and to enable the reply check.
    FSended = false;
    FPartsCheckHopeReply->Enable = false;
    FPartsCheckHopeReply->Checked = false;
    FPartsLabelSend->Enable = false;
    FPartsMemoFeedback->Enable = true;
    FPartsMemoFeedback->SetText(String());
    FPartsLabelSendedMessage->Visible = false;
    // Held for Send, which adds it to the feedback text while the dialog is running.
    FVersionText = UserInfo.VersionText;
    FPartsEditUserMailAddress->SetText(UserInfo.UserMailaddressText);
    // Also sets the visibility of every page's parts, so it comes after the fields have been
    // filled.
    SetTabIndex(0);
    const TModalResult Result = ExecuteDialog(FPartsMemoInformation->PartsIndex);
    // Kept however the dialog closed.
    UserInfo.InformationStop = FPartsCheckInformationStop->Checked;
    // Blanks alone trim to an empty address and clear the stored one. A malformed address is
    // dropped and the caller keeps the one it had.
    const String Address = Trim(FPartsEditUserMailAddress->Text());
    if (Address.empty() || IsMailAddress(Address)) UserInfo.UserMailaddressText = Address;
    // The feedback file is the support tool's to delete once it has sent it.
    return Result == mrOk;
}

bool TDialogSupport::GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint P, TPoint) {
    return FPartsMemoFeedback->Include(P) || FPartsMemoInformation->Include(P);
}

// Reached through ShowTab, from a click on the strip as well as from SetTabIndex. An index outside
// 0 to 2 keeps the old message and hides all the page parts.
void TDialogSupport::ReflectTabIndex(int32_t Tab) {
    if (Tab >= 0 && Tab < 3) {
        Mes = TabMessages[Tab];
        AdjustFormWidth(Mes);
    }
    FPartsMemoInformation->Visible = Tab == 0;
    FPartsCheckInformationStop->Visible = Tab == 0;
    FPartsMemoFeedback->Visible = Tab == 1;
    FPartsCheckHopeReply->Visible = Tab == 1;
    FPartsLabelSend->Visible = Tab == 1;
    FPartsLabelSendedMessage->Visible = Tab == 1 && FSended;
    FPartsEditUserMailAddress->Visible = Tab == 2;
    // Worked out anew on each page change, as the check depends on an address that is typed on
    // another page.
    if (!FSended) FPartsCheckHopeReply->Enable = MailAddressValid() && !FPartsMemoFeedback->GetText().empty();
}

void TDialogSupport::FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    // Return goes to the parts only while the feedback memo is active, where it is needed for
    // typing. On the notices page it closes the dialog with mrNo, for which ExecuteDialogSupport
    // returns false; elsewhere it is swallowed.
    if (Key == KeyReturn && KeyChar.empty()) {
        if (TabIndex() == 1 && ActivePartsIndex() == FPartsMemoFeedback->PartsIndex) TFormParts::FormKeyDown(Key, KeyChar, Shift);
        else if (TabIndex() == 0) SetModalResult(mrNo);
        return;
    }
    // While the memo of the current page shows its popup menu, Escape is passed to the parts;
    // otherwise it would close the whole dialog from under the menu.
    if (Key == KeyEscape) {
        TPartsMemo* Memo = TabIndex() == 0 ? FPartsMemoInformation : TabIndex() == 1 ? FPartsMemoFeedback : nullptr;
        if (Memo && Memo->IsPopupMenuShowing()) TFormParts::FormKeyDown(Key, KeyChar, Shift);
        else SetModalResult(mrCancel);
        return;
    }
    TDialogTab::FormKeyDown(Key, KeyChar, Shift);
}

void TDialogSupport::ReflectCust() {
    TDialogTab::ReflectCust();
    // Calls that come before the memo has been created stop after the base's work.
    if (!FPartsMemoInformation) return;
    const RCust& C = Cust();
    SetTabMarkColor(0, C.FrontColor);
    SetTabMarkColor(1, C.FrontColor);
    for (TPartsMemo* M : {FPartsMemoInformation, FPartsMemoFeedback}) M->SetCust(DialogPartsCust(C, u"BIZ UDゴシック", 11, 0.45f));
    for (TPartsCheck* K : {FPartsCheckInformationStop, FPartsCheckHopeReply}) K->SetCust(DialogPartsCust(C, String(), 10.5f, -1));
    RCust Send = DialogPartsCust(C, u"Yu Gothic UI", 10.5f, -1);
    Send.BackColor = C.DoubleQuarterBackColor;
    Send.LineWidthRatio = 0.2f;
    Send.CalcOption();
    FPartsLabelSend->SetCust(Send);
    FPartsLabelSend->FrameColor = C.FrontColor;
    FPartsLabelSendedMessage->SetCust(DialogPartsCust(C, u"メイリオ", 11, -1));
    FPartsLabelSendedMessage->FrameColor = C.FrontColor;
    FPartsEditUserMailAddress->SetCust(DialogPartsCust(C, String(), 12, 0.4f));
}

void TDialogSupport::FormResize(int32_t Width, int32_t Height) {
    // The base goes first because it sets TopPartsX, from which the rectangles below start.
    TDialogTab::FormResize(Width, Height);
    if (!FPartsMemoInformation) return;
    const RCust& C = Cust();
    const int32_t LH = C.LineHeight, FH = C.FontHeight, HF = C.HalfFontHeight;
    // Both memos share this rectangle, as only one shows at a time. The three lines left free
    // above it hold the stop check on one page, and the reply check and send label on the other.
    const TRect MemoRect{TopPartsX, TopPartsY + 3 * LH, ButtonLeftPosition - ButtonMarginX,
                         Height - static_cast<int32_t>(ButtonMarginY * 1.5)};
    FPartsMemoInformation->SetAllRect(MemoRect);
    FPartsMemoFeedback->SetAllRect(MemoRect);
    // A check's width: its square and caption in its own font.
    const auto CheckWidth = [&](TPartsCheck* K) {
        const TRect R = K->AllRect();
        // Before its first placement a check has an empty rectangle, so its width is estimated
        // from the caption plus two font heights for the square.
        return R.Right > R.Left ? R.Right - R.Left : GetTextWidth(K->CheckCaption) + 2 * FH;
    };
    const int32_t StopWidth = CheckWidth(FPartsCheckInformationStop);
    FPartsCheckInformationStop->ReflectCheckPosition(MemoRect.Right - FH - StopWidth,
                                                     MemoRect.Top - static_cast<int32_t>(LH * 1.25));
    const int32_t SendBottom = MemoRect.Top - HF - 4;
    // With FH 16, HF 8 and a memo whose top is 200 and right edge 700, SendBottom is 188 and the
    // label spans 612 to 684 across and 154 to 188 down. The reply check is then centred on the
    // same height, its top at 163.
    const TRect SendRect{MemoRect.Right - 3 * FH - 40, SendBottom - FH - 18, MemoRect.Right - FH, SendBottom};
    FPartsLabelSend->SetAllRect(SendRect);
    const int32_t ReplyWidth = CheckWidth(FPartsCheckHopeReply);
    FPartsCheckHopeReply->ReflectCheckPosition(SendRect.Left - static_cast<int32_t>(FH * 2.5) - ReplyWidth,
                                               (SendRect.Top + SendRect.Bottom) / 2 - FH / 2);
    // Inset into the memo, but always tall enough for its four lines (a small dialog left it a
    // sliver with the text running out of the frame).
    const int32_t Need = FPartsLabelSendedMessage->LineCount() * FPartsLabelSendedMessage->Cust().LineHeight + 2 * FH;
    // With Need 112, a memo 400 high gives an inset of 144 and a label of exactly 112. At 600 the
    // cap of 190 applies and the label is 220 high. A memo lower than Need gives 0, and the label
    // fills it.
    const int32_t Inset = std::max(0, std::min(190, (MemoRect.Bottom - MemoRect.Top - Need) / 2));
    // As wide as its longest line and a margin on each side (the lines after sending are longer
    // than the inset left room for, and ran into the frame).
    const RCust& MC = FPartsLabelSendedMessage->Cust();
    int32_t TextWidth = 0;
    TStringList MessageLines;
    MessageLines.SetText(FPartsLabelSendedMessage->Text());
    for (const String& Line : MessageLines.Items())
        TextWidth = std::max(TextWidth, GetTextDrawWidth(Line, MC.FontName, MC.FontHeight, false));
    // With a font height of 16 and a longest line of 420, a memo 500 wide gives 24 on each side;
    // one 600 wide would give 74, which is capped at 30.
    const int32_t Side =
        std::max(0, std::min(30, (MemoRect.Right - MemoRect.Left - TextWidth - 2 * MC.FontHeight) / 2));
    FPartsLabelSendedMessage->SetAllRect(
        TRect{MemoRect.Left + Side, MemoRect.Top + Inset, MemoRect.Right - Side, MemoRect.Bottom - Inset});
    FPartsEditUserMailAddress->SetAllRect(
        TRect{TopPartsX, TopPartsY + 3 * LH, ButtonLeftPosition - ButtonMarginX, TopPartsY + 3 * LH + 2 * LH});
}
