// The document and application option handlers: deadlines, folders, the AI keys, the toolbar
// list, and backing up, restoring and clearing the application ini file. Every refused or
// cancelled step must leave the settings (and the ini file on the disk) exactly as they were.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "ShellTestApp.h"
#include "TestSecretStore.h"
#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_IniText.h"
#include "dialogs/Form_ExecuteScript.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_SingleInstance.h"
#include "settings/All_Registry.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_OptionHandler.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

std::string ReadBytes(const String& Name) {
    std::ifstream In(U8(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

class OptionHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        T.Start({T.User.Document("a.txt", "本文\n")});
        ASSERT_NE(T.App->Win, nullptr);
        ASSERT_NE(Doc(), nullptr);
        // The ini file exists with something of the user's in it.
        O().WriterName = u"山田";
        ASSERT_TRUE(O().WriteIniAppOption());
        ASSERT_TRUE(FileExists(Ini()));
    }
    void TearDown() override { SetIniRestoreStartProgram(nullptr); }
    TWin& Win() { return *T.App->Win; }
    TEditTextFile* Doc() { return Win().EditFile->GetTextFile(); }
    TAppOption& O() { return T.App->Option(); }
    String Ini() { return T.App->IniFileName(); }
    String Scratch(const std::string& Name) { return Utf8ToString(T.User.Folder + "/" + Name); }

    ShellTestApp T;
};

TEST(DeadlineText, EightDigitsOfARealDate) {
    struct Row {
        String Text;
        bool Ok;
        RDate Date;
    };
    const std::vector<Row> Rows = {
        {u"20260315", true, {2026, 3, 15}},
        {u"２０２６０３１５", true, {2026, 3, 15}},  // as an input method types it
        {u"20240229", true, {2024, 2, 29}},
        {u"20250229", false, {}},   // no leap day that year
        {u"20260230", false, {}},
        {u"20261301", false, {}},
        {u"20260100", false, {}},
        {u"00000101", false, {}},
        {u"2026031", false, {}},
        {u"202603150", false, {}},
        {u"2026-3-1", false, {}},
        {u"2026/3/1", false, {}},
        {u" 2026031", false, {}},
        {u"", false, {}},
    };
    for (const Row& R : Rows) {
        RDate Date{1999, 9, 9};
        EXPECT_EQ(DeadlineTextToDate(R.Text, Date), R.Ok) << U8(R.Text);
        if (R.Ok) EXPECT_TRUE(Date.Equal(R.Date)) << U8(R.Text);
        else EXPECT_TRUE(Date.Equal(RDate{1999, 9, 9})) << U8(R.Text);
    }
}

TEST_F(OptionHandlers, BadDeadlineIsRefusedAndTheStoredDateKept) {
    {
        TDialogScript Script({DialogAnswerOk({u"20261224"})});
        ChangeFileOptionDeadlineDate();
    }
    EXPECT_TRUE(Doc()->Option()->DocumentDeadlineDate.Equal(RDate{2026, 12, 24}));
    for (const String Bad : {u"20261232", u"1224", u"明日"}) {
        TDialogScript Script({DialogAnswerOk({Bad}), DialogAnswerOk()});
        ChangeFileOptionDeadlineDate();
        ASSERT_EQ(Script.Calls().size(), 2u) << U8(Bad);
        EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogMes");
        EXPECT_NE(Script.Calls()[1].Mes.find(Bad), String::npos);
        EXPECT_TRUE(Doc()->Option()->DocumentDeadlineDate.Equal(RDate{2026, 12, 24})) << U8(Bad);
    }
}

// A title of a bracketed name followed by an episode is proposed as the name, the episode as the
// numbering unless one is set; the proposal confirmed as it stands is stored.
TEST_F(OptionHandlers, DocumentInfoProposesTheBracketedTitle) {
    struct Row {
        String Title, Numbering, WantTitle, WantNumbering;
    };
    const std::vector<Row> Rows = {
        {u"『星の海』第三巻", u"", u"『星の海』", u"第三巻"},
        {u"『星の海』第三巻", u"上", u"『星の海』", u"上"},
        {u"「旅」その一『外伝』", u"", u"「旅」", u"その一『外伝』"},
        {u"無題", u"", u"無題", u""},
    };
    for (const Row& R : Rows) {
        TEditFileOption& F = *Doc()->Option();
        F.DocumentTitle = R.Title;
        F.DocumentNumbering = R.Numbering;
        TDialogScript Script({DialogAnswerOk()});
        ChangeFileOptionDocumentInfo();
        EXPECT_EQ(U8(F.DocumentTitle), U8(R.WantTitle));
        EXPECT_EQ(U8(F.DocumentNumbering), U8(R.WantNumbering));
    }
}

TEST_F(OptionHandlers, DeadlineCountsStartFromTheirDefaults) {
    {
        TDialogScript Script({DialogAnswerOk()});
        ChangeFileOptionDeadlineCharCount();
    }
    EXPECT_EQ(Doc()->Option()->DocumentDeadlineCharCount, 1000);
    {
        TDialogScript Script({DialogAnswerOk()});
        ChangeFileOptionDeadlineScenarioTime();
    }
    EXPECT_FLOAT_EQ(Doc()->Option()->DocumentDeadlineScenarioTime, 90.0f);
    {
        TDialogScript Script({DialogAnswerCancel()});
        ChangeFileOptionDeadlinePaperCount();
    }
    EXPECT_FLOAT_EQ(Doc()->Option()->DocumentDeadlinePaperCount, 0.0f);
    // Emptying the keyword dialog leaves no keyword.
    Doc()->Option()->Keyword()->SetText(u"魔王\n勇者");
    {
        TDialogScript Script({DialogAnswerOk({u""})});
        ChangeFileOptionKeyword();
    }
    EXPECT_EQ(Doc()->Option()->Keyword()->Count(), 0);
}

TEST_F(OptionHandlers, UncreatableFolderIsReportedAndTheOldKept) {
    const String Old = O().BackupPath;
    const std::string Before = ReadBytes(Ini());
    // A folder below a plain file cannot be made, whoever runs the test.
    const String File = T.User.Document("plain.txt");
    {
        TDialogScript Script({DialogAnswerOk({File + u"/backup"}), DialogAnswerOk()});
        ChangeAppOptionBackupPath();
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogMes");
    }
    EXPECT_EQ(U8(O().BackupPath), U8(Old));
    EXPECT_EQ(ReadBytes(Ini()), Before);
    // A folder that can be made is made and stored with its delimiter.
    const String Made = Scratch("new/backup");
    {
        TDialogScript Script({DialogAnswerOk({Made})});
        ChangeAppOptionBackupPath();
    }
    EXPECT_TRUE(All_DirectoryExists(Made));
    EXPECT_EQ(U8(O().BackupPath), U8(Made + u"/"));
}

TEST_F(OptionHandlers, BackupCopiesOrReportsWhy) {
    const String Target = Scratch("backup.ini");
    {
        TDialogScript Script({DialogAnswerOk({Target}), DialogAnswerOk()});
        IniBackup();
        EXPECT_EQ(U8(Script.Calls()[0].Mes), U8(O().DefaultDocumentPath + All_AppName() + u".ini"));
        EXPECT_EQ(U8(Script.Calls().back().Mes), "アプリ設定ファイルをバックアップしました。");
    }
    EXPECT_EQ(ReadBytes(Target), ReadBytes(Ini()));
    {
        // A place nobody may write to, not even root: the failure is said, never the success.
        TDialogScript Script({DialogAnswerOk({u"/proc/vellumo-backup.ini"}), DialogAnswerOk()});
        IniBackup();
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_NE(U8(Script.Calls()[1].Mes).find("バックアップできませんでした"), std::string::npos);
    }
    ASSERT_TRUE(All_DeleteFile(Ini()));
    {
        TDialogScript Script({DialogAnswerOk()});
        IniBackup();
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), "設定ファイルが存在しません。");
    }
}

// Whichever step is cancelled or refused, the ini file keeps every byte and the program goes on
// writing its settings.
TEST_F(OptionHandlers, RestoreCancelledAtAnyStepChangesNothing) {
    const String Source = Scratch("restore.ini");
    std::ofstream(U8(Source), std::ios::binary) << "[Option]\r\nWriterName=別人\r\n";
    const std::string Before = ReadBytes(Ini());
    int Started = 0;
    SetIniRestoreStartProgram([&](const String&) { return ++Started, true; });
    Doc()->Modified = true;
    struct Step {
        const char* Name;
        std::vector<RDialogScriptAnswer> Answers;
    };
    const std::vector<Step> Steps = {
        {"file dialog cancelled", {DialogAnswerCancel()}},
        {"file missing", {DialogAnswerOk({Scratch("none.ini")})}},
        {"restart refused", {DialogAnswerOk({Source}), DialogAnswerCancel()}},
        // The modified document's save question is answered Cancel by the test's file dialogs.
        {"document kept open", {DialogAnswerOk({Source}), DialogAnswerOk()}},
    };
    for (const Step& S : Steps) {
        TDialogScript Script(S.Answers);
        IniRestore();
        EXPECT_EQ(Script.Pending(), 0u) << S.Name;
        EXPECT_EQ(ReadBytes(Ini()), Before) << S.Name;
        EXPECT_FALSE(O().ExecutedAppOpionIni) << S.Name;
    }
    EXPECT_EQ(Started, 0);
    EXPECT_EQ(T.Ended, 0);
    EXPECT_EQ(Win().EditFile->FileCount(), 1);
    O().WriterName = u"次";
    EXPECT_TRUE(O().WriteIniAppOption());
    EXPECT_NE(ReadBytes(Ini()), Before);
}

// Confirmed: the restored file replaces the ini file, this run never writes over it again, and
// the program started anew can take the single-instance lock because this one let it go.
TEST_F(OptionHandlers, ConfirmedRestoreHandsOverToTheNewProcess) {
    ASSERT_FALSE(All_IsAlreadyRunning(u"TFormVellumo3Main"));  // this test holds the lock now
    // Closing the last document would end the program: the restore must still be done.
    O().LastFileCloseTerminate = true;
    const String Source = Scratch("restore.ini");
    std::ofstream(U8(Source), std::ios::binary) << "[Option]\r\nWriterName=別人\r\n";
    const std::string Restored = ReadBytes(Source);
    std::vector<String> Started;
    bool LockFree = false;
    SetIniRestoreStartProgram([&](const String& Program) {
        Started.push_back(Program);
        // What the new process does first: take the lock of the running instance.
        const std::string Lock = U8(Vcl_SingleInstanceFolder()) + "/";
        for (const TFileEntry& E : ListFolder(Utf8ToString(Lock), u"*.lock")) {
            const int Fd = ::open((Lock + U8(E.Name)).c_str(), O_RDWR);
            LockFree = Fd >= 0 && ::flock(Fd, LOCK_EX | LOCK_NB) == 0;
            if (Fd >= 0) ::close(Fd);
        }
        EXPECT_EQ(ReadBytes(Ini()), Restored);
        return true;
    });
    {
        TDialogScript Script({DialogAnswerOk({Source}), DialogAnswerOk()});
        IniRestore();
        EXPECT_EQ(Script.Pending(), 0u);
    }
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(U8(Started[0]), U8(Vcl_ExeFileName()));
    EXPECT_TRUE(LockFree);
    EXPECT_TRUE(O().ExecutedAppOpionIni);
    EXPECT_GT(T.Ended, 0);
    // The end of this run writes nothing.
    O().WriterName = u"上書き";
    O().WriteIniAppOption();
    const String Name = Ini();
    T.App.reset();
    EXPECT_EQ(ReadBytes(Name), Restored);
}

TEST_F(OptionHandlers, ClearDeletesTheFileAndStopsWriting) {
    {
        TDialogScript Script({DialogAnswerCancel()});
        IniClear();
    }
    EXPECT_TRUE(FileExists(Ini()));
    {
        TDialogScript Script({DialogAnswerOk(), DialogAnswerOk()});
        IniClear();
        EXPECT_EQ(U8(Script.Calls().back().Mes), "アプリ設定を初期化しました。次回起動時から反映されます。");
    }
    EXPECT_FALSE(FileExists(Ini()));
    O().WriterName = u"後から";
    O().WriteIniAppOption();
    const String Name = Ini();
    T.App.reset();
    EXPECT_FALSE(FileExists(Name));
}

// The key goes to the secret store only; an empty answer keeps the key that is there.
TEST_F(OptionHandlers, ApiKeyGoesToTheSecretStoreOnly) {
    TMapSecretStore Store;
    SetUserSecretStore(&Store);
    struct Row {
        void (*Handler)();
        const Char* Secret;
    };
    for (const Row& R : {Row{ChangeAppOptionChatGptApiKey, ChatGptApiKeyValueName},
                         Row{ChangeAppOptionGeminiApiKey, GeminiApiKeyValueName}}) {
        {
            TDialogScript Script({DialogAnswerOk({u"sk-secret-1"})});
            R.Handler();
            EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogStringMasked");
        }
        EXPECT_EQ(U8(Store.Secrets[R.Secret]), "sk-secret-1");
        {
            TDialogScript Script({DialogAnswerOk({u""})});
            R.Handler();
        }
        EXPECT_EQ(U8(Store.Secrets[R.Secret]), "sk-secret-1");
    }
    O().WriteIniAppOption();
    EXPECT_EQ(ReadBytes(Ini()).find("sk-secret"), std::string::npos);
    const String Utf16 = u"sk-secret";
    const std::string Bytes = ReadBytes(Ini());
    EXPECT_EQ(Bytes.find(std::string(reinterpret_cast<const char*>(Utf16.data()), Utf16.size() * 2)),
              std::string::npos);
    SetUserSecretStore(nullptr);
}

TEST_F(OptionHandlers, ToolbarPlaceSwapsOnlyAnUntouchedDefaultList) {
    struct Row {
        bool OnFileTab;
        String List, After;
    };
    const std::vector<Row> Rows = {
        {false, ToolbarDefaultOnToolbar, ToolbarDefaultOnFileTab},
        {true, ToolbarDefaultOnFileTab, ToolbarDefaultOnToolbar},
        {false, u"FileSave,Undo", u"FileSave,Undo"},
        {true, u"FileSave,Undo", u"FileSave,Undo"},
    };
    for (const Row& R : Rows) {
        O().ToolbarOnFileTab = R.OnFileTab;
        O().ToolbarCommandNameTexts.SetCommaText(R.List);
        ChangeAppOptionToolbarOnFileTab();
        EXPECT_EQ(O().ToolbarOnFileTab, !R.OnFileTab);
        EXPECT_EQ(U8(O().ToolbarCommandNameTexts.CommaText()), U8(R.After));
    }
}

// Without a document the option shows the file bar when switched on and hides only a shown file
// bar when switched off: another bar (the diary) stays.
TEST_F(OptionHandlers, FilebarWithoutFileTouchesOnlyTheFilebar) {
    ASSERT_TRUE(Win().EditFile->CloseAllFile());
    struct Row {
        TSidebarKind Shown;
        bool OptionBefore, ShownAfter;
        TSidebarKind KindAfter;
    } Rows[] = {
        {sbDiary, true, true, sbDiary},
        {sbFile, true, false, sbFile},
        {sbDiary, false, true, sbFile},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(testing::Message() << R.Shown << (R.OptionBefore ? " on" : " off"));
        O().ShowFilebarWithoutFile = false;
        Win().CloseSidebar();
        Win().ChangeSidebar(R.Shown, true);
        ASSERT_TRUE(Win().Now.ShowSidebar);
        ASSERT_EQ(Win().Now.SidebarKind, R.Shown);
        O().ShowFilebarWithoutFile = R.OptionBefore;
        ChangeAppOptionShowFilebarWithoutFile();
        EXPECT_EQ(O().ShowFilebarWithoutFile, !R.OptionBefore);
        EXPECT_EQ(Win().Now.ShowSidebar, R.ShownAfter);
        if (R.ShownAfter) { EXPECT_EQ(Win().Now.SidebarKind, R.KindAfter); }
    }
}

}  // namespace
