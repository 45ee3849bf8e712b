// The support dialog run for real offscreen: notices and their mark, the reply and send rules,
// the feedback file handed to the support tool, and what the run gives back.

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <fstream>

#include "DialogTestRun.h"
#include "TestFiles.h"
#include "base/All_File.h"
#include "base/Unit_DateTime.h"
#include "dialogs/Form_DialogSupport.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Memo.h"

using namespace dialogtest;

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

// Notices ending with a date (yyyy.mm.dd) Days ago, then seven characters.
String NoticesDated(int32_t Days) {
    const RDate D = IncDate(GetTodayDate(), 0, 0, -Days);
    char Buf[16];
    std::snprintf(Buf, sizeof Buf, "%04d.%02d.%02d", D.Year, D.Month, D.Day);
    return u"新しい版を公開しました。\r\n" + Utf8ToString(Buf) + u" 作者より！！";
}

TEST(SupportDialog, NoticeMarkByAge) {
    struct Row {
        int32_t Days;
        int32_t Age;
    };
    for (const Row R : {Row{-1, -1}, Row{0, 0}, Row{5, 5}, Row{10, 10}})
        EXPECT_EQ(TDialogSupport::NoticeAgeDays(NoticesDated(R.Days)), R.Age);
    EXPECT_FALSE(TDialogSupport::NoticeAgeDays(u""));
    EXPECT_FALSE(TDialogSupport::NoticeAgeDays(u"お知らせはありません"));
}

// The mark of the notices tab as the running dialog shows it, and the do-not-show check clicked
// off and on again.
TEST(SupportDialog, NoticeMarkOnTheTab) {
    TManualClock Clock;
    ScreenPixelsPerInch = 96;
    TDialogSupport D(nullptr);
    int32_t Days = 0, Downloads = 0;
    D.InformationText = [&] {
        ++Downloads;
        return NoticesDated(Days);
    };
    struct Row {
        int32_t Days;
        bool Mark, Pale;
    };
    // Tomorrow: the author's date is ahead of the writer's clock, still new.
    for (const Row R : {Row{-1, true, false}, Row{0, true, false}, Row{3, true, false}, Row{5, true, true},
                        Row{9, true, true}, Row{10, false, false}}) {
        Days = R.Days;
        RUserInfo Info;
        OnNextRun([&](TFormDialog&) {
            EXPECT_EQ(D.GetTabMarkVisible(0), R.Mark) << R.Days;
            if (R.Mark) {
                EXPECT_EQ(D.GetTabMarkPaleColor(0), R.Pale) << R.Days;
            }
            Key(D, Qt::Key_Escape);
        });
        EXPECT_FALSE(D.ExecuteDialogSupport(Info));
    }

    // Stopped notices are not downloaded; clicking the check off downloads them, on empties them.
    Days = 0;
    Downloads = 0;
    RUserInfo Info;
    Info.InformationStop = true;
    OnNextRun([&](TFormDialog& Dlg) {
        EXPECT_EQ(Downloads, 0);
        EXPECT_TRUE(D.MemoInformation()->GetText().empty());
        EXPECT_FALSE(D.GetTabMarkVisible(0));
        const TPoint Check = Centre(D.CheckInformationStop()->AllRect());
        Click(Dlg, Check);
        EXPECT_FALSE(D.CheckInformationStop()->Checked);
        EXPECT_EQ(Downloads, 1);
        EXPECT_NE(U8(D.MemoInformation()->GetText()).find("作者より"), std::string::npos);
        EXPECT_TRUE(D.GetTabMarkVisible(0));
        Click(Dlg, Check);
        EXPECT_TRUE(D.CheckInformationStop()->Checked);
        EXPECT_TRUE(D.MemoInformation()->GetText().empty());
        EXPECT_FALSE(D.GetTabMarkVisible(0));
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(D.ExecuteDialogSupport(Info));
    EXPECT_TRUE(Info.InformationStop);
}

// Enter and Esc as each tab takes them: a line break in the feedback, nothing on the user tab,
// and Esc closing an open memo menu before the dialog.
TEST(SupportDialog, EnterAndEscByTab) {
    TManualClock Clock;
    ScreenPixelsPerInch = 96;
    TDialogSupport D(nullptr);
    D.InformationText = [] { return NoticesDated(0); };
    RUserInfo Info;
    const auto Running = [&] { return D.ModalRunning() && !D.ResultPending(); };
    OnNextRun([&](TFormDialog& Dlg) {
        D.SetTabIndex(1);
        const TPoint Memo = Centre(D.MemoFeedback()->AllRect());
        Click(Dlg, Memo);
        ASSERT_EQ(D.ActivePartsIndex(), D.MemoFeedback()->PartsIndex);
        Type(Dlg, "ab");
        Key(Dlg, Qt::Key_Return);
        Type(Dlg, "c");
        EXPECT_EQ(U8(D.MemoFeedback()->GetText()), "ab\r\nc");
        EXPECT_TRUE(Running());
        formtest::Press(Dlg, Memo.X, Memo.Y, Qt::RightButton);
        formtest::Release(Dlg, Memo.X, Memo.Y, Qt::RightButton);
        ASSERT_TRUE(D.MemoFeedback()->IsPopupMenuShowing());
        Key(Dlg, Qt::Key_Escape);
        EXPECT_FALSE(D.MemoFeedback()->IsPopupMenuShowing());
        EXPECT_TRUE(Running());
        D.SetTabIndex(2);
        Key(Dlg, Qt::Key_Return);
        EXPECT_TRUE(Running());
        Key(Dlg, Qt::Key_Escape);
    });
    EXPECT_FALSE(D.ExecuteDialogSupport(Info));
}

TEST(SupportDialog, FeedbackLayout) {
    EXPECT_EQ(U8(TDialogSupport::FeedbackText(u"落ちます", u"3.0043", false, u"a@example.jp")),
              "落ちます\r\n\r\n\r\n○ バージョン番号　3.0043\r\n");
    EXPECT_EQ(U8(TDialogSupport::FeedbackText(u"落ちます", u"3.0043", true, u"")),
              "落ちます\r\n\r\n\r\n○ バージョン番号　3.0043\r\n\r\n\r\n【※メールで返信希望】\r\n● メールアドレスなし\r\n");
    EXPECT_EQ(U8(TDialogSupport::FeedbackText(u"x", u"3.0043", true, u"a@example.jp")).find("○ メールアドレス　a@example.jp"),
              std::string("x\r\n\r\n\r\n○ バージョン番号　3.0043\r\n\r\n\r\n【※メールで返信希望】\r\n").size());
}

TEST(SupportDialog, RunSendsFeedbackAndKeepsTheAddress) {
    TManualClock Clock;
    ScreenPixelsPerInch = 96;
    const TempFolder Home{"vellumo-support-"};
    ::setenv("XDG_DATA_HOME", Home.path.c_str(), 1);
    TDialogSupport D(nullptr);
    D.InformationText = [] { return NoticesDated(5); };
    std::vector<String> Sent;
    D.StartSupportTool = [&](const String& Body, const String& Subject) {
        Sent.push_back(Body);
        EXPECT_EQ(U8(Subject), "Vellumo3フィードバック");
    };
    RUserInfo Info;
    Info.VersionText = u"3.0043";
    Info.UserMailaddressText = u"old@example.jp";
    OnNextRun([&](TFormDialog&) {
        // The notices, five days old: the mark shown pale.
        EXPECT_NE(U8(D.MemoInformation()->GetText()).find("作者より"), std::string::npos);
        EXPECT_TRUE(D.GetTabMarkVisible(0));
        EXPECT_TRUE(D.GetTabMarkPaleColor(0));
        if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
            formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/support.png");
        D.SetTabIndex(1);
        D.MemoFeedback()->SetText(u"保存で落ちます");
        D.MemoFeedback()->OnEdit();
        // No valid address: no reply wish, but sending is possible.
        D.EditUserMailAddress()->SetText(u"not an address");
        D.MemoFeedback()->OnEdit();
        EXPECT_FALSE(D.CheckHopeReply()->Enable);
        EXPECT_TRUE(D.LabelSend()->Enable);
        D.EditUserMailAddress()->SetText(u"me@example.jp");
        D.MemoFeedback()->OnEdit();
        EXPECT_TRUE(D.CheckHopeReply()->Enable);
        D.CheckHopeReply()->Checked = true;
        D.LabelSend()->OnMouseClick();
        EXPECT_FALSE(D.LabelSend()->Enable);
        EXPECT_FALSE(D.MemoFeedback()->Enable);
        EXPECT_NE(U8(D.LabelSendedMessage()->Text()).find("返信希望【あり】"), std::string::npos);
        // The longer lines after sending fit inside the message's frame with a margin.
        const RCust& MC = D.LabelSendedMessage()->Cust();
        const TRect MR = D.LabelSendedMessage()->AllRect();
        EXPECT_LE(GetTextDrawWidth(u"再度送信する場合はお手数ですがダイアログを開き直してください。", MC.FontName,
                                   MC.FontHeight, false) + 2 * MC.FontHeight,
                  MR.Right - MR.Left);
        if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
            formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/support-sent.png");
        D.LabelSend()->OnMouseClick();  // a second send needs a new run
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(D.ExecuteDialogSupport(Info));
    ASSERT_EQ(Sent.size(), 1u);
    std::ifstream In(U8(Sent[0]), std::ios::binary);
    const std::string Body((std::istreambuf_iterator<char>(In)), {});
    EXPECT_EQ(Body.rfind("\xEF\xBB\xBF保存で落ちます\r\n", 0), 0u) << Body;
    EXPECT_NE(Body.find("○ メールアドレス　me@example.jp"), std::string::npos);
    // The address is kept although the dialog was closed with Esc; the file is the tool's.
    EXPECT_EQ(U8(Info.UserMailaddressText), "me@example.jp");
    EXPECT_TRUE(std::ifstream(U8(Sent[0])).good());

    // An invalid address is dropped, an emptied one stored; Enter on the notices tab answers no.
    OnNextRun([&](TFormDialog&) {
        D.EditUserMailAddress()->SetText(u"broken@");
        Key(D, Qt::Key_Return);
    });
    EXPECT_FALSE(D.ExecuteDialogSupport(Info));
    EXPECT_EQ(U8(Info.UserMailaddressText), "me@example.jp");
    OnNextRun([&](TFormDialog& Dlg) {
        D.EditUserMailAddress()->SetText(u"");
        D.CheckInformationStop()->Checked = true;
        Click(Dlg, Centre(Dlg.Button1Rect));
    });
    EXPECT_TRUE(D.ExecuteDialogSupport(Info));
    EXPECT_EQ(U8(Info.UserMailaddressText), "");
    EXPECT_TRUE(Info.InformationStop);
    ::unsetenv("XDG_DATA_HOME");
}

// The feedback file cannot be written (its folder is a file): the writer is told which file and
// why, nothing is started, and the text stays open to be sent again.
TEST(SupportDialog, SendThatCannotWriteKeepsTheFeedback) {
    TManualClock Clock;
    ScreenPixelsPerInch = 96;
    const TempFolder Home{"vellumo-support-"};
    ::setenv("XDG_DATA_HOME", Home.path.c_str(), 1);
    String Temp = All_TempPath(false);
    Temp.pop_back();
    ForceFolders(All_FilePath(Temp));
    std::ofstream(U8(Temp)) << "not a folder";
    TDialogSupport D(nullptr);
    D.InformationText = [] { return String(); };
    int32_t Started = 0;
    D.StartSupportTool = [&](const String&, const String&) { ++Started; };
    RUserInfo Info;
    String Told;
    OnNextRun([&](TFormDialog&) {
        D.SetTabIndex(1);
        D.MemoFeedback()->SetText(u"保存で落ちます");
        D.MemoFeedback()->OnEdit();
        OnNextRun([&](TFormDialog& Message) {
            Told = Message.Mes;
            if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
                formtest::WidgetOf(Message)->grab().save(QString::fromUtf8(Folder) + "/support-write-failed.png");
            Key(Message, Qt::Key_Return);
        });
        D.LabelSend()->OnMouseClick();
        EXPECT_NE(U8(Told).find("を保存できませんでした"), std::string::npos) << U8(Told);
        EXPECT_NE(U8(Told).find(U8(Temp)), std::string::npos) << U8(Told);
        EXPECT_EQ(Started, 0);
        EXPECT_TRUE(D.LabelSend()->Enable);
        EXPECT_TRUE(D.MemoFeedback()->Enable);
        EXPECT_FALSE(D.LabelSendedMessage()->Visible);
        EXPECT_EQ(U8(D.MemoFeedback()->GetText()), "保存で落ちます");
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(D.ExecuteDialogSupport(Info));
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
