#pragma once
// The support dialog: the author's notices (downloaded on every run, with a mark on their tab while
// they are new), feedback mailed through the support tool, and the user's mail address for replies.

#include <cstdint>
#include <functional>
#include <optional>

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_DialogTab.h"

class TPartsCheck;
class TPartsEdit;
class TPartsLabel;
class TPartsMemo;

class TDialogSupport : public TDialogTab {
public:
    explicit TDialogSupport(TForm* AOwner);

    // True when the dialog was closed with its button. Whatever the result, InformationStop takes
    // the do-not-show check and UserMailaddressText the mail field when that is empty or a valid
    // address.
    bool ExecuteDialogSupport(RUserInfo& UserInfo);

    // The notices text (All_InformationText of the program unless a test replaces it).
    std::function<String()> InformationText;
    // Starts the support tool on the feedback file (All_StartSupportTool unless replaced).
    std::function<void(const String& BodyFileName, const String& Subject)> StartSupportTool;

    // The feedback file's text: the lines typed, two empty lines, the version, and the reply wish.
    static String FeedbackText(const String& Feedback, const String& VersionText, bool HopeReply,
                               const String& MailAddress);
    // The days since the date the notices end with (ten characters "yyyy.mm.dd" followed by seven
    // more), negative for a date still to come; none when the text is empty or holds no such date.
    static std::optional<int32_t> NoticeAgeDays(const String& Notices);

    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormResize(int32_t Width, int32_t Height) override;
    void FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void ReflectCust() override;
    void ReflectTabIndex(int32_t TabIndex) override;

    TPartsMemo* MemoInformation() const { return FPartsMemoInformation; }
    TPartsCheck* CheckInformationStop() const { return FPartsCheckInformationStop; }
    TPartsMemo* MemoFeedback() const { return FPartsMemoFeedback; }
    TPartsCheck* CheckHopeReply() const { return FPartsCheckHopeReply; }
    TPartsLabel* LabelSend() const { return FPartsLabelSend; }
    TPartsLabel* LabelSendedMessage() const { return FPartsLabelSendedMessage; }
    TPartsEdit* EditUserMailAddress() const { return FPartsEditUserMailAddress; }
    const String& FeedbackFileName() const { return FFeedbackFileName; }

private:
    void LoadNotices();
    void RefreshNoticeMark();
    void FeedbackEdited();
    void Send();
    bool MailAddressValid() const;

    String FVersionText;
    bool FSended = false;
    String FFeedbackFileName;
    TPartsMemo* FPartsMemoInformation = nullptr;
    TPartsCheck* FPartsCheckInformationStop = nullptr;
    TPartsMemo* FPartsMemoFeedback = nullptr;
    TPartsCheck* FPartsCheckHopeReply = nullptr;
    TPartsLabel* FPartsLabelSend = nullptr;
    TPartsLabel* FPartsLabelSendedMessage = nullptr;
    TPartsEdit* FPartsEditUserMailAddress = nullptr;
};
