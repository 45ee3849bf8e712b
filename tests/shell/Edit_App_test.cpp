// The application object: start-up by command line and start kind, reopening after an update,
// every way of opening a file a killed save left torn, storing the open windows, closing windows
// and quitting.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <QGuiApplication>

#include "ShellTestApp.h"
#include "TestSecretStore.h"
#include "base/All_File.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_IniText.h"
#include "dialogs/Form_Dialog.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "drawing/All_Screen.h"
#include "document/Edit_TextFile.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_Timer.h"
#include "settings/Edit_AppOption.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_File.h"
#include "settings/All_Registry.h"

namespace {

// --- Start-up by command line -------------------------------------------------------------------

// Parameters name documents by letter ("a" is the scratch user's a.txt), "abs" the absolute name
// of c.txt, "missing" a file that does not exist; switches and other words pass as they are.
struct StartupRow {
    const char* Name;
    std::vector<std::string> Params;
    std::vector<std::string> Opened;  // documents of the window, in tab order ("" a new one)
    int32_t Current;                  // -1 none
    bool Ended;
};

class StartupTable : public ::testing::TestWithParam<StartupRow> {};

TEST_P(StartupTable, CommandLineAgainstDocumentsOpened) {
    const StartupRow& Row = GetParam();
    ShellTestApp T;
    auto Doc = [&](const std::string& Letter) -> String {
        if (Letter.empty()) return String();
        return T.User.Document(Letter + ".txt");
    };
    std::vector<String> Params;
    for (const std::string& P : Row.Params) {
        if (P.size() == 1) Params.push_back(Doc(P));
        else if (P == "abs") Params.push_back(Doc("c"));
        else if (P == "missing") Params.push_back(Utf8ToString(T.User.Folder + "/docs/missing.txt"));
        else Params.push_back(Utf8ToString(P));
    }
    // Files named relative to the folder the program was started in.
    std::vector<String> Expected;
    for (const std::string& O : Row.Opened) Expected.push_back(O.empty() ? String() : Doc(O));

    T.Start(Params);
    TWin* Win = T.App->Win;
    ASSERT_NE(Win, nullptr);
    EXPECT_EQ(ShellTestApp::Documents(Win), Expected);
    EXPECT_EQ(Win->EditFile->FileIndex(), Row.Current);
    EXPECT_EQ(T.Ended > 0, Row.Ended);
    if (Row.Current >= 0) {
        EXPECT_EQ(Win->CurrentTextFile, Win->EditFile->GetTextFile());
        EXPECT_NE(Win->MainWork(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartupTable,
    ::testing::Values(StartupRow{"OneFile", {"a"}, {"a"}, 0, false},
                      StartupRow{"TwoFilesTheFirstIsCurrent", {"a", "b"}, {"a", "b"}, 0, false},
                      StartupRow{"QuitBetweenFiles", {"a", "/q", "b"}, {"a"}, 0, true},
                      StartupRow{"CapitalQIsNoSwitch", {"a", "/Q", "b"}, {"a", "b"}, 0, false},
                      StartupRow{"RebootWithoutList", {"/r"}, {""}, 0, false},
                      StartupRow{"OtherSlashWordIsAFile", {"/x"}, {}, -1, false},
                      StartupRow{"AbsolutePathIsAFile", {"abs"}, {"c"}, 0, false},
                      StartupRow{"MissingFileOpensNothing", {"missing", "a"}, {"a"}, 0, false}),
    [](const ::testing::TestParamInfo<StartupRow>& Info) { return std::string(Info.param.Name); });

TEST(EditAppStartup, RelativeNamesAreTakenFromTheStartFolder) {
    ShellTestApp T;
    const String Full = T.User.Document("rel.txt");
    char Old[4096];
    ASSERT_NE(::getcwd(Old, sizeof Old), nullptr);
    ASSERT_EQ(::chdir((T.User.Folder + "/docs").c_str()), 0);
    T.Start({u"rel.txt"});
    ASSERT_EQ(::chdir(Old), 0);
    EXPECT_EQ(ShellTestApp::Documents(T.App->Win), std::vector<String>{Full});
}

// --- Start kinds without parameters -------------------------------------------------------------

TEST(EditAppStartup, StartKindsNewAndNone) {
    {
        ShellTestApp T;
        T.App->Option().AppStartKind = askNew;
        T.App->Option().WriteIniAppOption();
        T.Start();
        EXPECT_EQ(ShellTestApp::Documents(T.App->Win), std::vector<String>{String()});
        EXPECT_TRUE(T.App->Win->EditFile->IsNewEmpty(0));
    }
    {
        ShellTestApp T;
        T.App->Option().AppStartKind = askNone;
        T.App->Option().WriteIniAppOption();
        T.Start();
        EXPECT_EQ(T.App->Win->EditFile->FileCount(), 0);
        EXPECT_EQ(T.App->Win->MainWork(), nullptr);
    }
}

RWindowLayout Layout(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    RWindowLayout L;
    L.ReflectLayout(0, Left, Top, Width, Height);
    return L;
}

TEST(EditAppStartup, LastWindowsReopenWithTheirLayoutsAndCurrentDocuments) {
    ShellTestApp T;
    RLastWindowFile First, Second;
    First.WindowLayout = Layout(40, 50, 700, 500);
    First.FileIndex = 1;
    First.FileNamesWithPathWithExt = {T.User.Document("a.txt"), T.User.Document("b.txt")};
    Second.WindowLayout = Layout(100, 80, 500, 400);
    Second.FileIndex = 0;
    Second.FileNamesWithPathWithExt = {String()};
    T.App->Option().AppStartKind = askLast;
    T.App->Option().LastWindowFiles = {First, Second};
    ASSERT_TRUE(T.App->Option().WriteIniAppOption());

    T.Start();
    ASSERT_EQ(T.Sdi->FormCount(), 2);
    TWin* W0 = T.Form(0)->Win();
    TWin* W1 = T.Form(1)->Win();
    EXPECT_EQ(ShellTestApp::Documents(W0), First.FileNamesWithPathWithExt);
    EXPECT_EQ(W0->EditFile->FileIndex(), 1);
    EXPECT_EQ(ShellTestApp::Documents(W1), std::vector<String>{String()});
    EXPECT_EQ(W1->EditFile->FileIndex(), 0);
    EXPECT_TRUE(T.Form(0)->Visible());
    EXPECT_TRUE(T.Form(1)->Visible());
    for (const auto& [Form, Last] : {std::pair{T.Form(0), First}, std::pair{T.Form(1), Second}}) {
        const RWindowLayout Now = GetFormWindowLayout(Form->Handle());
        EXPECT_EQ(Now.Left, Last.WindowLayout.Left);
        EXPECT_EQ(Now.Top, Last.WindowLayout.Top);
        EXPECT_EQ(Now.Width, Last.WindowLayout.Width);
        EXPECT_EQ(Now.Height, Last.WindowLayout.Height);
    }
    // Each caption numbers its window and names its current document, as for a window added later.
    EXPECT_EQ(StringToUtf8(T.Form(0)->Caption()), std::string("Vellumo 3　ウィンドウ 1　b.txt"));
    EXPECT_EQ(StringToUtf8(T.Form(1)->Caption()), std::string("Vellumo 3　ウィンドウ 2　新規文書.txt"));
    // What is stored at the end is what was reopened.
    const ALastWindowFile Again = T.App->GetLastWindowFiles();
    ASSERT_EQ(Again.size(), 2u);
    EXPECT_EQ(Again[0].FileNamesWithPathWithExt, First.FileNamesWithPathWithExt);
    EXPECT_EQ(Again[0].FileIndex, 1);
    EXPECT_EQ(Again[1].FileNamesWithPathWithExt, Second.FileNamesWithPathWithExt);
}

// A window stored without documents reopens with the file bar, as the writer's choice of bar, when
// the writer left it open there.
TEST(EditAppStartup, LastWindowWithoutDocumentsReopensItsFileBar) {
    for (const bool Filebar : {true, false}) {
        SCOPED_TRACE(Filebar);
        ShellTestApp T;
        RLastWindowFile Empty;
        Empty.WindowLayout = Layout(60, 70, 600, 450);
        Empty.FileIndex = -1;
        T.App->Option().AppStartKind = askLast;
        T.App->Option().ShowFilebarWithoutFile = Filebar;
        T.App->Option().LastWindowFiles = {Empty};
        ASSERT_TRUE(T.App->Option().WriteIniAppOption());
        T.Start();
        TWin* Win = T.App->Win;
        ASSERT_NE(Win, nullptr);
        EXPECT_EQ(Win->EditFile->FileCount(), 0);
        EXPECT_EQ(Win->Now.ShowSidebar, Filebar);
        EXPECT_EQ(Win->FSidebarShowingModeIsVisible, Filebar);
        if (Filebar) { EXPECT_EQ(Win->Now.SidebarKind, sbFile); }
    }
}

// --- Reopening after an update ("Reboot.txt") ---------------------------------------------------

void WriteRebootFile(const AString& Lines) {
    TStringList List;
    for (const String& L : Lines) List.Add(L);
    All_SaveStringsToFile(All_TempPath(true) + RebootFileName, &List, etUTF8);
}

TEST(EditAppStartup, RebootReopensTheListedWindowsAndDeletesOnlyItsOwnInstaller) {
    for (const bool OwnInstaller : {true, false}) {
        ShellTestApp Run;
        const String Installer = All_TempPath(true) + u"velm3301.exe";
        const String Elsewhere = Run.User.Document("precious.txt");
        std::ofstream(StringToUtf8(Installer)) << "installer";
        RLastWindowFile W;
        W.WindowLayout = Layout(10, 10, 600, 500);
        W.FileIndex = 0;
        W.FileNamesWithPathWithExt = {Run.User.Document("a.txt")};
        WriteRebootFile({LastWindowFileToIniText(W), OwnInstaller ? Installer : Elsewhere});
        Run.Start({u"/r"});
        EXPECT_EQ(ShellTestApp::Documents(Run.App->Win), W.FileNamesWithPathWithExt);
        EXPECT_FALSE(FileExists(All_TempPath(false) + RebootFileName));
        if (OwnInstaller) EXPECT_FALSE(FileExists(Installer));
        else EXPECT_TRUE(FileExists(Elsewhere)) << "a name outside the temp folder is never deleted";
    }
}

// A damaged line of the list opens no window; the windows around it open as listed.
TEST(EditAppStartup, RebootListDropsADamagedLineAlone) {
    ShellTestApp T;
    RLastWindowFile First, Second;
    First.WindowLayout = Layout(10, 10, 600, 500);
    First.FileNamesWithPathWithExt = {T.User.Document("a.txt")};
    Second.WindowLayout = Layout(100, 80, 500, 400);
    Second.FileNamesWithPathWithExt = {T.User.Document("b.txt")};
    WriteRebootFile({LastWindowFileToIniText(First), u"0Z", LastWindowFileToIniText(Second),
                     All_TempPath(true) + u"velm3301.exe"});
    T.Start({u"/r"});
    ASSERT_EQ(T.Sdi->FormCount(), 2);
    EXPECT_EQ(ShellTestApp::Documents(T.Form(0)->Win()), First.FileNamesWithPathWithExt);
    EXPECT_EQ(ShellTestApp::Documents(T.Form(1)->Win()), Second.FileNamesWithPathWithExt);
}

TEST(EditAppStartup, RebootListWithOnlyTheInstallerLeavesTheWindowEmpty) {
    ShellTestApp T;
    WriteRebootFile({All_TempPath(true) + u"velm3301.exe"});
    T.Start({u"/r"});
    EXPECT_EQ(T.App->Win->EditFile->FileCount(), 0);
    EXPECT_FALSE(FileExists(All_TempPath(false) + RebootFileName));
}

TEST(EditAppStartup, InstallerPlaceIsJudgedAfterLinksAndDots) {
    ShellScratchUser User;
    const String Temp = Utf8ToString(User.Folder + "/data/Temp/");
    ForceFolders(Temp);
    ::symlink("/etc", (User.Folder + "/data/Temp/link").c_str());
    EXPECT_TRUE(IsFileInsideFolder(Temp + u"velm3301.exe", Temp));
    EXPECT_FALSE(IsFileInsideFolder(Temp + u"../precious.txt", Temp));
    EXPECT_FALSE(IsFileInsideFolder(Temp + u"link/passwd", Temp));
    EXPECT_FALSE(IsFileInsideFolder(u"/etc/passwd", Temp));
    EXPECT_FALSE(IsFileInsideFolder(Temp, Temp));
    EXPECT_FALSE(IsFileInsideFolder(String(), Temp));
}

// --- A document left torn by a killed save ----------------------------------------------------

// A file with a second name (a hard link) is saved by rewriting it in place, after a whole copy of
// its old text is flushed beside it; a save killed part-way leaves the file torn and the copy
// behind. Every way a document comes into a window puts the old text back before it is read, so
// the window never shows, and the next save never writes, the torn text.
struct TornRow {
    const char* Name;
    std::function<void(ShellTestApp&, const String&)> Open;
};
void PrintTo(const TornRow& Row, std::ostream* Out) { *Out << Row.Name; }

class TornDocumentTable : public ::testing::TestWithParam<TornRow> {};

TEST_P(TornDocumentTable, EveryWayOfOpeningShowsTheWholeOldText) {
    ShellTestApp T;
    const std::string Old = "OLD line 1\r\nOLD line 2\r\n";
    const String Name = T.User.Document("doc.txt", Old);
    const std::string Path = StringToUtf8(Name), Folder = T.User.Folder + "/docs/";
    ASSERT_EQ(::link(Path.c_str(), (Folder + "second-name").c_str()), 0);
    // The copy of a save whose process is gone, and the new text's start written over the old.
    const pid_t Gone = ::fork();
    if (Gone == 0) ::_exit(0);
    ::waitpid(Gone, nullptr, 0);
    struct stat St {};
    ASSERT_EQ(::stat(Path.c_str(), &St), 0);
    const std::string Backup = Folder + ".doc.txt.~vlbak" + std::to_string(Gone) + "-" + std::to_string(St.st_ino);
    WriteAll(Backup, Old);
    std::fstream(Path, std::ios::binary | std::ios::in | std::ios::out) << "NEW line 1\r\n";
    ASSERT_EQ(ReadAll(Path), "NEW line 1\r\nOLD line 2\r\n");

    GetParam().Open(T, Name);
    const TEditTextFile* Doc = T.App->Win ? T.App->Win->EditFile->GetTextFile() : nullptr;
    ASSERT_NE(Doc, nullptr);
    EXPECT_EQ(Doc->FileNameWithPathWithExt(), Name);
    EXPECT_EQ(Doc->TextList()->Items(), (AString{u"OLD line 1", u"OLD line 2"}));
    // Back on the disk under both names, the copy gone.
    EXPECT_EQ(ReadAll(Path), Old);
    EXPECT_EQ(ReadAll(Folder + "second-name"), Old);
    EXPECT_FALSE(FileExists(Utf8ToString(Backup)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TornDocumentTable,
    ::testing::Values(
        // As the program's main does: the file named at start is read ahead while the window is made.
        TornRow{"CommandLine",
                [](ShellTestApp& T, const String& Name) {
                    All_PreloadStringsFromFile(Name);
                    T.Start({Name});
                }},
        // The running instance takes the files of a later start.
        TornRow{"LaterStartHandsItOver",
                [](ShellTestApp& T, const String& Name) {
                    T.Start();
                    T.Main->HandOver({Name});
                }},
        TornRow{"FileOpen",
                [](ShellTestApp& T, const String& Name) {
                    T.Start();
                    T.FileDialogs.OpenDialogMulti = [Name](const String&, const String&, const String&,
                                                           const String&) { return AString{Name}; };
                    T.App->Win->EditFile->LoadFileDialog(false);
                }},
        TornRow{"History",
                [](ShellTestApp& T, const String& Name) {
                    T.Start();
                    AppOption().FileHistoryTexts.Clear();
                    AppOption().FileHistoryTexts.Add(Name);
                    T.App->Win->EditFile->LoadFileHistory(false, 0);
                }},
        // The next start after the program was killed reopens the windows stored last.
        TornRow{"LastWindowsAfterAKill",
                [](ShellTestApp& T, const String& Name) {
                    RLastWindowFile W;
                    W.FileNamesWithPathWithExt = {Name};
                    T.App->Option().AppStartKind = askLast;
                    T.App->Option().LastWindowFiles = {W};
                    ASSERT_TRUE(T.App->Option().WriteIniAppOption());
                    T.Start();
                }},
        TornRow{"RebootList",
                [](ShellTestApp& T, const String& Name) {
                    RLastWindowFile W;
                    W.FileNamesWithPathWithExt = {Name};
                    WriteRebootFile({LastWindowFileToIniText(W), All_TempPath(true) + u"velm3301.exe"});
                    T.Start({u"/r"});
                }}),
    [](const ::testing::TestParamInfo<TornRow>& Info) { return std::string(Info.param.Name); });

// --- Closing and quitting -----------------------------------------------------------------------

// A closed window leaves the others numbered as they now stand: the one left alone shows no
// number, also when the main form was the one closed (it is only hidden).
TEST(EditAppClose, TheWindowsLeftAreNumberedAgain) {
    for (const int32_t Closed : {1, 0}) {
        SCOPED_TRACE(Closed);
        ShellTestApp T;
        T.Start({T.User.Document("a.txt")});
        T.App->WindowAddFileNew(true);
        ASSERT_EQ(T.Sdi->FormCount(), 2);
        TFormEdit* Left = T.Form(1 - Closed);
        const std::string Name = StringToUtf8(Left->Win()->EditFile->GetTextFile()->FileNameWithoutPathWithExt());
        EXPECT_NE(StringToUtf8(Left->Caption()).find("ウィンドウ "), std::string::npos);
        T.Form(Closed)->Close();
        ASSERT_EQ(T.Sdi->FormCount(), 1);
        EXPECT_EQ(StringToUtf8(Left->Caption()), "Vellumo 3　" + Name);
    }
}

TEST(EditAppClose, ClosingTheLastWindowStoresTheOpenFilesAndEnds) {
    ShellTestApp T;
    T.App->Option().AppStartKind = askLast;
    T.App->Option().WriteIniAppOption();
    const String A = T.User.Document("a.txt"), B = T.User.Document("b.txt");
    T.Start({A, B});
    EXPECT_TRUE(T.Main->Close());
    EXPECT_GT(T.Ended, 0);
    EXPECT_EQ(T.App->Win->EditFile->FileCount(), 0) << "the documents were closed";
    // A later run reads what this one stored.
    TMemIniFile Ini(T.App->IniFileName());
    TAppOption Stored(&Ini);
    Stored.ReadIniAppOption();
    Stored.ExecutedAppOpionIni = true;
    ASSERT_EQ(Stored.LastWindowFiles.size(), 1u);
    EXPECT_EQ(Stored.LastWindowFiles[0].FileNamesWithPathWithExt, (AString{A, B}));
    EXPECT_EQ(Stored.LastWindowFiles[0].FileIndex, 0);
}

// A start that hands its documents to the running instance ends without reading the settings:
// the file it leaves is the writer's, byte for byte.
TEST(EditAppClose, AStartThatNeverReadTheSettingsLeavesTheirFile) {
    ShellScratchUser User;
    const String Ini = Utf8ToString(User.Folder + "/Vellumo3.ini");
    const auto Bytes = [&] {
        std::ifstream In(StringToUtf8(Ini), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    };
    {
        TEditApp Running(Ini);
        Running.ExecuteStartup(TStringList());
        Running.Option().WriterName = u"書き手";
        Running.Option().PhraseTexts.Add(u"挨拶|こんにちは");
        ASSERT_TRUE(Running.Option().WriteIniAppOption());
    }
    const std::string Before = Bytes();
    ASSERT_FALSE(Before.empty());
    {
        TEditApp HandingOver(Ini);
    }
    EXPECT_TRUE(Bytes() == Before);
}

TEST(EditAppClose, TerminateClosesFromTheLastAndStopsAtARefusal) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    T.App->WindowAddFile(T.User.Document("b.txt"));
    T.App->WindowAddFile(T.User.Document("c.txt"));
    ASSERT_EQ(T.Sdi->FormCount(), 3);
    // The first window is analysing lines: its documents refuse to close.
    TWin* First = T.Form(0)->Win();
    First->FAnalyzing = true;
    T.App->Terminate();
    EXPECT_FALSE(T.App->Terminating());
    EXPECT_EQ(T.Ended, 0);
    ASSERT_EQ(T.Sdi->FormCount(), 1);
    EXPECT_EQ(T.Form(0)->Win(), First);
    EXPECT_EQ(First->EditFile->FileCount(), 1) << "a refused close keeps the documents";
    // Once the analysis ended, the quit goes through.
    First->FAnalyzing = false;
    T.App->Terminate();
    EXPECT_TRUE(T.App->Terminating());
    EXPECT_GT(T.Ended, 0);
    EXPECT_EQ(T.App->Win, nullptr);
}

// Going behind another program closes the window's menus and holds its caret still; coming back
// flashes it again.
TEST(EditAppClose, DeactivationClosesMenusAndHoldsTheCaret) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin* Win = T.App->Win;
    ASSERT_NE(Win, nullptr);
    AppOption().SystemCaretEnable = false;
    AppOption().CaretFlashEnable = true;
    MenuExecuteShowTime = 0;
    auto* Gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    ASSERT_NE(Gui, nullptr);
    TimerFlashCaretStart(Win);
    Win->EditMenu->ExecutePopupMenuBodyAtCaret();
    ASSERT_TRUE(Win->EditMenu->MenuShowing());
    emit Gui->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(Win->EditMenu->MenuShowing());
    EXPECT_FALSE(TimerFlashCaretEnabled());
    emit Gui->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(TimerFlashCaretEnabled());
    MenuExecuteShowTime = 100;
}

// The program's end offers the day's count of typed characters (from 17 o'clock, two hours after
// the last offer); the time of the offer is kept in the settings.
TEST(EditAppClose, EndOffersTheDaysCountAndKeepsItsTime) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TAppOption& O = T.App->Option();
    O.InputCharCountOneDayEnable = true;
    O.InputCharCountOneDayMessageDialogVisible = true;
    O.InputCharCountOneDayMessageDialogMinCharCount = 100;
    O.InputCharCountOneDay = 150;
    O.InputCharCountLastTime = MakeTime(9, 0);
    T.App->NowTime = [] { return MakeTime(18, 30); };
    const String IniName = T.App->IniFileName();
    T.Sdi.reset();
    T.Main.reset();
    T.App.reset();
    TMemIniFile Ini(IniName);
    TAppOption Stored(&Ini);
    Stored.ReadIniAppOption();
    Stored.ExecutedAppOpionIni = true;
    EXPECT_EQ(Stored.InputCharCountLastTime.Hour, 18);
    EXPECT_EQ(Stored.InputCharCountLastTime.Min, 30);
}

TEST(EditAppClose, WindowChangeOutsideTheWindowsDoesNothing) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    T.App->WindowAddFileNew(true);
    TWin* Second = T.App->Win;
    for (int32_t Index : {-1, 2}) {
        T.App->WindowChange(Index);
        EXPECT_EQ(T.App->Win, Second);
    }
    T.App->WindowChange(0);
    EXPECT_EQ(T.App->Win, T.Main->Win());
}

}  // namespace

// --- Options the drawing layer keeps copies of -------------------------------------------------

// The emoji cache folder and switch and the inline IME follow the application options when they
// are read at start and when they are changed and applied.
TEST(EditAppOptions, DrawingLayerFollowsReadAndChangedOptions) {
    struct TRestore {
        ~TRestore() {
            EmojiCashFileEnable = true;
            EmojiCashFilePath.clear();
            ImeTrueInline = true;
        }
    } Restore;
    ShellTestApp T;
    const String Folder = Utf8ToString(T.User.Folder + "/emoji/");
    T.App->Option().EmojiCashFileEnable = false;
    T.App->Option().EmojiCashFilePath = Folder;
    T.App->Option().ImeTrueInline = false;
    T.App->Option().AppStartKind = askNew;
    T.App->Option().WriteIniAppOption();
    EmojiCashFileEnable = true;
    EmojiCashFilePath.clear();
    ImeTrueInline = true;

    T.Start();  // reads the file
    EXPECT_FALSE(EmojiCashFileEnable);
    EXPECT_EQ(EmojiCashFilePath, Folder);
    EXPECT_FALSE(ImeTrueInline);

    T.App->Option().EmojiCashFileEnable = true;
    T.App->Option().ImeTrueInline = true;
    T.App->RefreshChangeAppOptionWinStyle(false);
    EXPECT_TRUE(EmojiCashFileEnable);
    EXPECT_TRUE(ImeTrueInline);
    T.App->Option().InitAppOption();
    EXPECT_EQ(EmojiCashFilePath, T.App->Option().EmojiCashFilePath);
}

TEST(EditAppOptions, DialogsTakeTheStoredAnimationAtStart) {
    struct TRestore {
        ~TRestore() {
            DialogAnimationEnable = true;
            DialogAnimationKind = dakSlideUp;
        }
    } Restore;
    ShellTestApp T;
    T.App->Option().DialogAnimationEnable = false;
    T.App->Option().DialogAnimationKind = dakSlideLeft;
    T.App->Option().AppStartKind = askNone;
    T.App->Option().WriteIniAppOption();
    DialogAnimationEnable = true;
    DialogAnimationKind = dakSlideUp;

    T.Start();  // reads the file
    EXPECT_FALSE(DialogAnimationEnable);
    EXPECT_EQ(DialogAnimationKind, dakSlideLeft);
}

// --- Writing-support lists of the current document ----------------------------------------------

TEST(EditAppDocuments, WritingSupportListsBelongToTheCurrentDocument) {
    ShellTestApp T;
    const String Novel = T.User.Document("novel.txt");
    std::ofstream(StringToUtf8(WritingSupportFileName(Novel, CharactorKindText)), std::ios::binary)
        << "■ 太郎\r\n\r\n0,0\r\nたろう\r\n17\r\n";
    T.Start({Novel});
    TWin* Win = T.App->Win;
    ASSERT_NE(Win, nullptr);
    TWritingSupportList* Characters = Win->GetWritingSupportList(sbCharacter);
    ASSERT_NE(Characters, nullptr);
    EXPECT_EQ(Characters->GetItemCount(), 1);
    EXPECT_EQ(Characters->FileNameWithPathWithExt(), WritingSupportFileName(Novel, CharactorKindText));
    // Made once and kept with the document.
    EXPECT_EQ(Win->GetWritingSupportList(sbCharacter), Characters);
    EXPECT_EQ(Win->CurrentTextFile->CharactorList(), Characters);
    ASSERT_NE(Win->GetWritingSupportList(sbLibrary), nullptr);
    EXPECT_EQ(Win->GetWritingSupportList(sbLibrary)->KindText(), LibraryKindText);
    ASSERT_NE(Win->GetWritingSupportList(sbIdea), nullptr);
    EXPECT_EQ(Win->GetWritingSupportList(sbIdea)->KindText(), IdeaKindText);
    EXPECT_EQ(Win->GetWritingSupportList(sbFile), nullptr);
}

// Clearing a list of the options asks the writer through the dialog facade.
TEST(EditAppOptions, ClearingAListAsksFirst) {
    ShellTestApp T;
    TAppOption& Option = T.App->Option();
    Option.FileHistoryTexts.Add(u"/doc/a.txt");
    bool Asked = false;
    Vcl_SetModalDialogHook([&] { Asked = Vcl_AnswerActiveModalDialog(false); });
    EXPECT_FALSE(Option.CleanupFileHistory());
    EXPECT_TRUE(Asked);
    EXPECT_EQ(Option.FileHistoryTexts.Count(), 1);
    Vcl_SetModalDialogHook([&] { Vcl_AnswerActiveModalDialog(true); });
    EXPECT_TRUE(Option.CleanupFileHistory());
    EXPECT_EQ(Option.FileHistoryTexts.Count(), 0);
    Vcl_SetModalDialogHook(nullptr);
}

// "Emoji.ini": a category a non-empty line, its name first; quoted items and blanks follow the
// comma-text rules; the editor inserts an item of a category and remembers it in the history,
// and an index outside the lists inserts nothing.
TEST(EditAppEmoji, CategoriesFromTheFileReachTheEditor) {
    ShellTestApp T;
    const std::string Ini = T.User.Folder.path + "/Emoji.ini";
    std::ofstream(Ini, std::ios::binary) << "\xEF\xBB\xBF" "顔,😀,😂\r\n\r\n動物,🐱,\"🐶 犬\"\r\n";
    T.App->LoadEmojiIni(Utf8ToString(Ini));
    ASSERT_EQ(T.App->EmojiCategoryTexts().Count(), 2);
    EXPECT_EQ(StringToUtf8(T.App->EmojiCategoryTexts()[1]), "動物");
    EXPECT_EQ(StringToUtf8(T.App->Emoji(1, 1)), "🐶 犬");
    EXPECT_EQ(T.App->Emoji(2, 0), String());
    EXPECT_EQ(T.App->Emoji(0, 2), String());

    T.Start();
    TWin* Win = T.App->Win;
    ASSERT_NE(Win, nullptr);
    TWork& W = *Win->FocusWork();
    W.Edit->InputEmojiCategroy(0, 1);
    W.Edit->InputEmojiCategroy(0, 5);
    W.Edit->InputEmojiCategroy(-1, 0);
    EXPECT_EQ(StringToUtf8(W.TextFile->TextList()->Text()), "😂\r\n");
    EXPECT_EQ(StringToUtf8(T.App->Option().EmojiHistoryTexts[0]), "😂");

    T.App->LoadEmojiIni(Utf8ToString(T.User.Folder.path + "/none.ini"));
    EXPECT_EQ(T.App->EmojiCategoryTexts().Count(), 0);
    EXPECT_TRUE(T.App->EmojiArrayTexts().empty());
}

// --- The AI keys from a secret store that answers late --------------------------------------------

// A locked desktop store answers when its password is typed, or never: the start asks without
// waiting, the late answer fills the keys, a write before it keeps the stored keys, and an answer
// that comes after the program object is gone finds nothing.
TEST(EditAppSecrets, StartDoesNotWaitForTheSecretStoreAndTakesItsLateAnswer) {
    TLateSecretStore Store;
    Store.Secrets[ChatGptApiKeyValueName] = u"sk-stored";
    Store.Secrets[GeminiApiKeyValueName] = u"gm-stored";
    SetUserSecretStore(&Store);
    {
        ShellTestApp T;
        T.Start();
        ASSERT_NE(T.App->Win, nullptr);
        EXPECT_EQ(Store.WaitedReads, 0);
        EXPECT_EQ(Store.Pending.size(), 2u);
        EXPECT_TRUE(T.App->UserInfo.ChatGptApiKeyText.empty());

        // Stored before the answer came: the keys not read yet are kept, not deleted.
        T.App->WriteUserInfoResistry();
        EXPECT_EQ(StringToUtf8(Store.Secrets[ChatGptApiKeyValueName]), "sk-stored");
        EXPECT_EQ(StringToUtf8(Store.Secrets[GeminiApiKeyValueName]), "gm-stored");

        // A key the writer typed meanwhile is newer than the stored one.
        T.App->UserInfo.GeminiApiKeyText = u"gm-typed";
        Store.AnswerReads();
        EXPECT_EQ(StringToUtf8(T.App->UserInfo.ChatGptApiKeyText), "sk-stored");
        EXPECT_EQ(StringToUtf8(T.App->UserInfo.GeminiApiKeyText), "gm-typed");

    }
    {
        // A start whose answer comes after the end.
        ShellScratchUser User;
        auto App = std::make_unique<TEditApp>();
        EXPECT_EQ(Store.Pending.size(), 2u);
        App.reset();
        Store.AnswerReads();
    }
    EXPECT_EQ(Store.WaitedReads, 0);
    SetUserSecretStore(nullptr);
}
