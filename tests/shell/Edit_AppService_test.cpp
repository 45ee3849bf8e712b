#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ShellTestApp.h"
#include "dialogs/DialogTestRun.h"
#include "dialogs/Form_DialogKeyCustomize.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_Label.h"
#include "shell/Edit_Key.h"
#include "TestHttpServer.h"
#include "base/All_FileProcess.h"
#include "drawing/All_Font.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Win.h"
#include "base/All_File.h"
#include "dialogs/Form_ExecuteScript.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

std::string ReadFile(const String& Name) {
    std::ifstream In(U8(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// The report body: the caption and routine lines only when given, the message line always.
TEST(AppServices, ErrorReportLayout) {
    struct Row {
        String Caption, Routine, Message;
        std::string Text;
    };
    const std::vector<Row> Rows = {
        {u"文字リストエラー", u"TEditApp.CheckUpdate", u"壊れた",
         "【エラーコード】\r\n文字リストエラー\r\n実行時エラー： 　TEditApp.CheckUpdate\r\n壊れた\r\n\r\n"
         "【ユーザーが書き込んだバグ内容】\r\n説明\r\n\r\n○ バージョン番号　3.0043\r\n"},
        {u"", u"", u"",
         "【エラーコード】\r\n\r\n\r\n【ユーザーが書き込んだバグ内容】\r\n説明\r\n\r\n○ バージョン番号　3.0043\r\n"},
    };
    for (const Row& R : Rows) EXPECT_EQ(U8(TEditApp::ErrorReportText(R.Caption, R.Routine, R.Message, u"説明")), R.Text);
}

// Yes: a body file of its own (UTF-8 with its mark, the home folder as "~") goes to the support
// tool and stays for it to delete; No: nothing is written or started.
TEST(AppServices, ErrorReportGoesToTheSupportTool) {
    ShellTestApp T;
    std::vector<String> Started;
    T.App->OnStartSupportTool = [&](const String& Body, const String& Subject) {
        Started.push_back(Body);
        EXPECT_EQ(U8(Subject), "Vellumo3エラー報告");
    };
    const String Home = Utf8ToString(std::getenv("HOME"));
    {
        TDialogScript Script({DialogAnswerOk({u"保存中に落ちました"}), DialogAnswerOk()});
        T.App->ErrorMessageAndSendMailFeedback(u"保存エラー", u"TEditFile.SaveFile", u"cannot write " + Home + u"/docs/a.txt");
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogError");
        EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogMes");
        T.App->OnStartSupportTool = [&](const String& Body, const String&) { Started.push_back(Body); };
    }
    ASSERT_EQ(Started.size(), 1u);
    const std::string Body = ReadFile(Started[0]);
    EXPECT_EQ(Body.rfind("\xEF\xBB\xBF【エラーコード】\r\n保存エラー\r\n", 0), 0u) << Body;
    EXPECT_NE(Body.find("cannot write ~/docs/a.txt"), std::string::npos) << Body;
    EXPECT_EQ(Body.find(U8(Home)), std::string::npos);
    EXPECT_NE(Body.find("保存中に落ちました"), std::string::npos);
    {
        // A second report while the first is still there takes another name.
        TDialogScript Script({DialogAnswerOk({u"二度目"}), DialogAnswerOk()});
        T.App->ErrorMessageAndSendMailFeedback(u"", u"", u"x");
    }
    ASSERT_EQ(Started.size(), 2u);
    EXPECT_NE(Started[0], Started[1]);
    EXPECT_TRUE(FileExists(Started[0]));
    {
        TDialogScript Script({DialogAnswerCancel()});
        T.App->ErrorMessageAndSendMailFeedback(u"a", u"b", u"c");
    }
    EXPECT_EQ(Started.size(), 2u);
}

// The font count is that of the font list the font commands offer (it once was always 0).
TEST(AppServices, VersionCountsTheSettings) {
    ShellTestApp T;
    const RVersion V = T.App->GetVersion();
    const int32_t Fonts = GetJapaneseFontNameList(2, 0, 1, true).Count();
    ASSERT_GT(Fonts, 0);
    EXPECT_EQ(U8(V.VersionNumber), "3.0043");
    EXPECT_EQ(U8(V.AppTitle), "Vellumo3");
    EXPECT_EQ(U8(V.Etc), "デフォルトスタイル数|166,スタイルタブ数|" + std::to_string(T.App->Option().StyleTabList().Count()) +
                             ",フォント数|" + std::to_string(Fonts) + ",全設定項目数|799,スタイル項目数|569,ウィンドウスタイル項目数|11,"
                             "ワークスタイル項目数|558,文書オプション項目数|28,アプリオプション項目数|202");
    TDialogScript Script({DialogAnswerOk()});
    T.App->Version();
    EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogVersion");
}

// The count program at the end of a day's work: from 17:00, two hours after the last time.
TEST(AppServices, DailyCountMessageTimes) {
    struct Row {
        RTime Now, Last;
        bool Started;
    };
    const std::vector<Row> Rows = {
        {{16, 59}, {0, 0}, false}, {{17, 0}, {15, 0}, true}, {{17, 0}, {15, 1}, false}, {{23, 30}, {0, 0}, true}};
    for (const Row& R : Rows) {
        ShellTestApp T;
        TAppOption& O = T.App->Option();
        O.InputCharCountOneDayEnable = true;
        O.InputCharCountOneDayMessageDialogVisible = true;
        O.InputCharCountOneDayMessageDialogMinCharCount = 10;
        O.InputCharCountOneDay = 12;
        O.InputCharCountLastTime = R.Last;
        T.App->NowTime = [&] { return R.Now; };
        T.App->ShowMessageInputCharCountOneDay();
        EXPECT_EQ(O.InputCharCountLastTime.Hour * 60 + O.InputCharCountLastTime.Min,
                  R.Started ? R.Now.Hour * 60 + R.Now.Min : R.Last.Hour * 60 + R.Last.Min)
            << R.Now.Hour << ":" << R.Now.Min;
    }
}

// The label that shows the day's typing counts what was just typed, not one keystroke less: the
// edit step draws the label before the typed text is added to the day's count.
TEST(AppServices, DailyCountLabelFollowsEachKeystroke) {
    ShellTestApp T;
    T.Start();
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    O.InputCharCountOneDayEnable = true;
    auto* Label = dynamic_cast<TPartsDocumentInfo*>(Win.DocumentInfo);
    ASSERT_NE(Label, nullptr);
    ASSERT_NE(Win.FocusWork(), nullptr);
    Label->Info().DocumentInfoKind = dikInputCharCountOneDay;
    Label->RefreshDocumentInfo();
    const int32_t Before = O.InputCharCountOneDay;
    Win.FocusWork()->Edit->InputByKeyboard(u"あい");
    EXPECT_EQ(U8(Label->Text()), U8(IntToCommaText(Before + 2) + u"文字 ／ 日"));
    Win.FocusWork()->Edit->InputByKeyboard(u"う");
    EXPECT_EQ(U8(Label->Text()), U8(IntToCommaText(Before + 3) + u"文字 ／ 日"));
}

// The font list of the font commands, the font bar and the DOCX export: the installed Japanese
// faces once each, without their vertical "@" faces and without the Latin fonts, sorted, and made
// only once.
TEST(AppServices, FontListHoldsTheHorizontalJapaneseFacesSorted) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin* Win = T.App->Win;
    ASSERT_NE(Win, nullptr);
    TStringList* Fonts = Win->GetFontNameList();
    ASSERT_NE(Fonts, nullptr);
    ASSERT_GT(Fonts->Count(), 0);
    for (int32_t i = 0; i < Fonts->Count(); ++i) {
        const String& Name = Fonts->Strings(i);
        EXPECT_NE(Name.substr(0, 1), u"@") << U8(Name);
        EXPECT_TRUE(FontHasChar(Name, u"あ", 1)) << U8(Name);
    }
    EXPECT_GE(Fonts->IndexOf(u"IPA明朝"), 0);
    EXPECT_LT(Fonts->IndexOf(u"@IPA明朝"), 0);
    EXPECT_LT(Fonts->IndexOf(u"DejaVu Sans"), 0);
    TStringList Expected = GetJapaneseFontNameList(2, 0, 1, true);
    Expected.Sort();
    EXPECT_EQ(Fonts->Text(), Expected.Text());
    EXPECT_EQ(Win->GetFontNameList(), Fonts) << "later calls give the same list";
}

// A built-in key switched off can be switched on again: the key dialog offers the command's
// built-in key (checked off) rather than the keys in force (none), and switching it on removes
// the entry, so the key works again.
TEST(AppServices, ASwitchedOffBuiltInKeyComesBack) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin* Win = T.App->Win;
    const TShortCut CtrlC = scCtrl | 'C';
    ASSERT_EQ(GetCommandOfShortcut(Win, CtrlC), cmCopy);
    RKeyData Off;
    Off.CommandName = u"Copy";
    Off.Shortcut = 0;
    Off.UseDefaultKey = false;
    T.App->Option().SetKeyData({Off});
    ASSERT_EQ(GetCommandOfShortcut(Win, CtrlC), cmNone);

    dialogtest::TManualClock Clock;
    String Label;
    bool CheckEnabled = false, Checked = true;
    dialogtest::OnNextRun([&](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogKeyCustomize&>(Dialog);
        D.SelectCommand(u"Copy");
        Label = D.PartsLabelDefaultKey()->Text();
        CheckEnabled = D.PartsCheckUseDefaultKey()->Enable;
        Checked = D.PartsCheckUseDefaultKey()->Checked;
        dialogtest::Click(D, dialogtest::Centre(D.PartsCheckUseDefaultKey()->CheckRect()));
        dialogtest::Key(D, Qt::Key_Return);
    });
    T.App->KeyCustomize();
    EXPECT_EQ(StringToUtf8(Label), "Ctrl+C");
    EXPECT_TRUE(CheckEnabled);
    EXPECT_FALSE(Checked);
    EXPECT_TRUE(T.App->Option().KeyData().empty());
    EXPECT_EQ(GetCommandOfShortcut(Win, CtrlC), cmCopy);
}

TEST(AppServices, EmojiKeysSupportAndClock) {
    ShellTestApp T;
    TAppOption& O = T.App->Option();
    {
        TDialogScript Script({DialogAnswerOk({u"😀,😎"}), DialogAnswerOk({u""})});
        T.App->EditEmojiRegular();
        EXPECT_EQ(U8(O.EmojiRegularTexts.CommaText()), "😀,😎");
        T.App->EditEmojiRegular();  // an emptied text changes nothing
        EXPECT_EQ(U8(O.EmojiRegularTexts.CommaText()), "😀,😎");
    }
    {
        TDialogScript Script({DialogAnswerOk({u"8275=FileSave"}), DialogAnswerCancel(), DialogAnswerOk(), DialogAnswerOk()});
        T.App->KeyCustomize();
        ASSERT_EQ(O.KeyData().size(), 1u);
        EXPECT_EQ(U8(O.KeyData()[0].CommandName), "FileSave");
        T.App->KeyCustomizeClear();  // cancelled
        EXPECT_EQ(O.KeyData().size(), 1u);
        T.App->KeyCustomizeClear();
        EXPECT_TRUE(O.KeyData().empty());
        EXPECT_EQ(Script.Calls().back().Routine, "ExecuteDialogMes");
    }
    {
        O.SupportInformationStop = false;
        TDialogScript Script({DialogAnswerOk({u"InformationStop=1\nUserMailaddressText=a@example.jp"})});
        T.App->SupportDialog();
        EXPECT_TRUE(O.SupportInformationStop);
        EXPECT_EQ(U8(T.App->UserInfo.UserMailaddressText), "a@example.jp");
    }
    // The menu bar's two dates and two clocks change places.
    const auto D1 = O.MainMenubarDateKind1;
    O.MainMenubarDateKind2 = static_cast<TDateKind>(D1 == 0 ? 1 : 0);
    const auto D2 = O.MainMenubarDateKind2;
    const auto C1 = O.MainMenubarClockKind1, C2 = O.MainMenubarClockKind2;
    T.App->DateClockToggle();
    EXPECT_EQ(O.MainMenubarDateKind1, D2);
    EXPECT_EQ(O.MainMenubarDateKind2, D1);
    EXPECT_EQ(O.MainMenubarClockKind1, C2);
    EXPECT_EQ(O.MainMenubarClockKind2, C1);
}

}  // namespace

namespace {

// The update check against a local update server: same version, declined, taken with a modified
// document (saved first, the restart list written, the normal end), a failed download.
TEST(AppServices, UpdateCheck) {
    ShellTestApp T;
    const String Novel = T.User.Document("novel.txt", "本文\n");
    T.Start({Novel});
    ASSERT_NE(T.App->Win, nullptr);
    TestHttpServer Server(TestHttpServer::Tls);
    const String Saved = UpdateFolderAddress;
    UpdateFolderAddress = Utf8ToString(Server.Url("/soft/download/"));
    const std::string VersionFile = "/soft/download/" + StringToUtf8(LowerCase(All_AppName())) + "version.txt";
    const String Reboot = All_TempPath(true) + RebootFileName;
    std::vector<String> Opened;
    T.App->OnDownloadAndOpen = [&](const String& Name) {
        Opened.push_back(Name);
        return Opened.size() == 1 ? 1 : 0;
    };
    {
        Server.Set(VersionFile, 200, "30043\r\n");
        TDialogScript Script({DialogAnswerOk()});
        T.App->CheckUpdate();
        EXPECT_EQ(U8(Script.Calls()[0].Mes), "最新版を使用しています。アップデートの必要はありません。");
    }
    // A check that fails is never taken for "up to date": it says that it failed, and why.
    struct FailedCheck {
        const char* What;
        int Status;
        const char* Body;
        const char* Address;  // another update folder; null: the test server's
        const char* Reason;
    };
    for (const FailedCheck& F : {
             FailedCheck{"no version file", 404, "", nullptr, "サーバーに目的のファイルがありません（HTTP 404）。"},
             FailedCheck{"server error", 503, "", nullptr, "サーバーでエラーが起きました（HTTP 503）。"},
             FailedCheck{"no version in the file", 200, "<html>maintenance</html>\r\n", nullptr,
                         "サーバーのバージョン情報を読み取れません。"},
             FailedCheck{"nobody listening", 200, "", "https://127.0.0.1:9/soft/", "サーバーに接続できません。"},
         }) {
        SCOPED_TRACE(F.What);
        Server.Set(VersionFile, F.Status, F.Body);
        UpdateFolderAddress = F.Address ? Utf8ToString(F.Address) : Utf8ToString(Server.Url("/soft/download/"));
        TDialogScript Script({DialogAnswerOk()});
        T.App->CheckUpdate();
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), std::string("アップデートを確認できませんでした。\r\n") + F.Reason);
    }
    UpdateFolderAddress = Utf8ToString(Server.Url("/soft/download/"));
    Server.Set(VersionFile, 200, "30050\r\n");
    {
        TDialogScript Script({DialogAnswerCancel()});
        T.App->CheckUpdate();
        EXPECT_EQ(U8(Script.Calls()[0].Mes), "3.0050");
        EXPECT_FALSE(FileExists(Reboot));
    }
    T.App->Win->FocusWork()->Edit->InputByKeyboard(u"追記");
    ASSERT_TRUE(T.App->Win->EditFile->Modified());
    {
        // Taken; the save question declined: nothing saved, nothing written.
        TDialogScript Script({DialogAnswerOk(), DialogAnswerCancel()});
        T.App->CheckUpdate();
        EXPECT_FALSE(FileExists(Reboot));
        EXPECT_TRUE(Opened.empty());
    }
    {
        // Saved, the restart list written; the download fails and says so.
        TDialogScript Script({DialogAnswerOk(), DialogAnswerOk(), DialogAnswerOk()});
        T.App->CheckUpdate();
        EXPECT_FALSE(T.App->Win->EditFile->Modified());
        EXPECT_NE(ReadFile(Novel).find("追記"), std::string::npos);
        ASSERT_EQ(Opened.size(), 1u);
        EXPECT_EQ(U8(Opened[0]), U8(All_TempPath(false)) + "velm330050.deb");
        const std::string List = ReadFile(Reboot);
        EXPECT_NE(List.find(U8(Novel)), std::string::npos);
        EXPECT_EQ(List.substr(List.size() - U8(Opened[0]).size() - 2), U8(Opened[0]) + "\r\n");
        EXPECT_EQ(U8(Script.Calls().back().Mes), "ダウンロードに失敗しました。");
    }
    {
        // Opened: the program ends as usual.
        TDialogScript Script({DialogAnswerOk()});
        T.App->CheckUpdate();
        EXPECT_GT(T.Ended, 0);
    }
    UpdateFolderAddress = Saved;
}

}  // namespace
