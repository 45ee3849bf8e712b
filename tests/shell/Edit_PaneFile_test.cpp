// A pane whose style names a file of its own: typing edits that file, Save in the pane writes it,
// saving every document and automatic saving take it, closing the window asks about it, undo
// replays in it, and a file that cannot be read is shown read-only.

#include <gtest/gtest.h>

#include <filesystem>

#include "ShellTestApp.h"
#include "TestFiles.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Timer.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Win.h"

namespace fs = std::filesystem;

namespace {

// A started program showing "window.txt", whose first line is long; the pane file "notes.txt"
// holds one short line. Backups go to their own folder; program faults are recorded.
struct PaneFileWindow {
    PaneFileWindow() {
        T.Start({T.User.Document("window.txt", "これはウィンドウの文書の長い一行目です。\n二行目\n")});
        Win = T.App->Win;
        TAppOption& O = AppOption();
        Root = T.User.Folder.path;
        O.BackupPath = Utf8ToString(Root + "/backup/");
        O.FileOptionPath = Utf8ToString(Root + "/options/");
        O.BackupEnable = true;
        O.AutoSaveKind = asCust;
        O.LastFileCloseTerminate = false;
        fs::create_directories(Root + "/backup");
        fs::create_directories(Root + "/options");
        WriteAll(Path("notes.txt"), "メモ\n");
        OnErrorMessage = [this](const String&, const String&, const String& Mes) { Reports.push_back(Mes); };
    }
    ~PaneFileWindow() { OnErrorMessage = nullptr; }
    std::string Path(const std::string& Name) const { return Root + "/docs/" + Name; }
    TEditFile& Files() const { return *Win->EditFile; }
    TEditTextFile* WindowDoc() const { return Files().TextFileList()->TextFile(0); }
    // Applies the window style with Pane showing the file Name ("" for the window's document),
    // in a window divided in two when Pane is a sub pane.
    void ShowFile(TWorkPain Pane, const std::string& Name) {
        if (Pane != wpMain) Win->WinStyle.WorkDivideKind = wdVert2;
        Win->WinStyle.WorkStyles[Pane].WorkFileName = Name.empty() ? String() : Utf8ToString(Path(Name));
        Win->ReflectWinStyle(true);
        Win->FFocusWorkPain = Pane;
    }
    TWork& Pane(TWorkPain P) const { return *Win->GetWork(P); }
    // Answers every save question with Answer and counts the questions.
    void Answer(int32_t Answer) {
        T.FileDialogs.ConfirmFileName = [this, Answer](const String&, const String& Name, TDialogButtonKind, bool) {
            Asked.push_back(Name);
            return Answer;
        };
    }
    ShellTestApp T;
    TWin* Win = nullptr;
    std::string Root;
    std::vector<String> Reports;
    std::vector<String> Asked;
};

}  // namespace

// The caret of a pane stood in the window's document; bound to a file of its own, the pane starts
// at its top, so the first key is typed into the file, not past its line's end.
TEST(PaneFile, FirstKeyAfterTheStyleIsTypedIntoThePaneFile) {
    for (TWorkPain P : {wpMain, wpSub1}) {
        SCOPED_TRACE(P);
        PaneFileWindow W;
        if (P != wpMain) W.ShowFile(P, "");
        W.Win->FFocusWorkPain = P;
        W.Pane(P).Caret->JumpStringPoint(RStringPoint{15, 0}, cdNone, mcNormal);
        ASSERT_EQ(W.Pane(P).Caret->StringPoint().ElementIndex, 15);
        W.ShowFile(P, "notes.txt");
        TWork& Pane = W.Pane(P);
        ASSERT_TRUE(Pane.ShowsOwnFile());
        EXPECT_TRUE(Pane.Caret->StringPoint().Equals(RStringPoint{1, 0}));
        Pane.Edit->InputByKeyboard(u"追");
        EXPECT_TRUE(W.Reports.empty()) << (W.Reports.empty() ? "" : StringToUtf8(W.Reports[0]));
        EXPECT_EQ(StringToUtf8(Pane.TextFile->TextList()->Strings(0)), "追メモ");
        EXPECT_TRUE(Pane.TextFile->Modified);
        EXPECT_FALSE(W.WindowDoc()->Modified);
        // Back on the window's document, the caret is in its text again.
        W.ShowFile(P, "");
        EXPECT_EQ(W.Pane(P).TextFile, W.WindowDoc());
        EXPECT_TRUE(W.Pane(P).Caret->StringPoint().Equals(RStringPoint{1, 0}));
        W.Answer(mrFileNo);
    }
}

// Save in the pane writes the pane's file (with a backup), not the window's document; saving
// every document writes it too.
TEST(PaneFile, SaveInThePaneWritesItsFile) {
    PaneFileWindow W;
    W.ShowFile(wpSub1, "notes.txt");
    TWork& Pane = W.Pane(wpSub1);
    Pane.Edit->InputByKeyboard(u"一");
    const std::string Window = ReadAll(W.Path("window.txt"));
    ExecuteCommand(W.Win, cmFileSave);
    EXPECT_EQ(ReadAll(W.Path("notes.txt")), "一メモ\r\n");
    EXPECT_FALSE(Pane.TextFile->Modified);
    EXPECT_EQ(ReadAll(W.Path("window.txt")), Window);
    EXPECT_EQ(fs::directory_iterator(W.Root + "/backup") != fs::directory_iterator(), true);

    // The window's own pane saves the window's document as before; the pane file's caret stays
    // where it was when the other pane's caret moves.
    W.Win->FFocusWorkPain = wpMain;
    W.Pane(wpMain).Caret->JumpStringPoint(RStringPoint{3, 1}, cdNone, mcNormal);
    W.Pane(wpMain).Edit->InputByKeyboard(u"窓");
    ExecuteCommand(W.Win, cmFileSave);
    EXPECT_NE(ReadAll(W.Path("window.txt")).find("二行窓目"), std::string::npos);
    EXPECT_EQ(ReadAll(W.Path("notes.txt")), "一メモ\r\n");
    EXPECT_TRUE(Pane.Caret->StringPoint().Equals(RStringPoint{2, 0}));

    W.Win->FFocusWorkPain = wpSub1;
    Pane.Edit->InputByKeyboard(u"二");
    W.Files().AllSaveFile();
    EXPECT_EQ(ReadAll(W.Path("notes.txt")), "一二メモ\r\n");
}

// A pane file that does not exist yet is an empty text under its name: the first save makes it.
TEST(PaneFile, AMissingFileIsMadeByItsFirstSave) {
    PaneFileWindow W;
    W.ShowFile(wpMain, "new-notes.txt");
    TWork& Pane = W.Pane(wpMain);
    EXPECT_FALSE(Pane.Now.StopEdit);
    Pane.Edit->InputByKeyboard(u"新");
    ExecuteCommand(W.Win, cmFileSave);
    const std::string Made = ReadAll(W.Path("new-notes.txt"));
    EXPECT_EQ(Made.substr(Made.size() - 5), "新\r\n");
}

// Closing the window asks about a modified pane file first, by its name: Cancel keeps the window
// and every document, No lets it go unwritten, Yes writes it. A file that saves automatically is
// written without a question.
TEST(PaneFile, ClosingTheWindowAsksAboutItsUnsavedText) {
    struct Row { int32_t Answer; bool AutoSave; bool Closes; const char* OnDisk; };
    for (const Row& R : {Row{mrFileCancel, false, false, "メモ\n"}, Row{mrFileNo, false, true, "メモ\n"},
                         Row{mrFileYes, false, true, "打メモ\r\n"}, Row{mrFileCancel, true, true, "打メモ\r\n"}}) {
        SCOPED_TRACE(R.Answer + (R.AutoSave ? 100 : 0));
        PaneFileWindow W;
        W.ShowFile(wpSub1, "notes.txt");
        TEditTextFile* Own = W.Pane(wpSub1).TextFile;
        Own->Option()->AutoSave = R.AutoSave;
        W.Pane(wpSub1).Edit->InputByKeyboard(u"打");
        W.Answer(R.Answer);
        EXPECT_EQ(W.Files().CloseAllFile(), R.Closes);
        EXPECT_EQ(W.Asked, R.AutoSave ? std::vector<String>{} : std::vector<String>{Utf8ToString(W.Path("notes.txt"))});
        EXPECT_EQ(ReadAll(W.Path("notes.txt")), R.OnDisk);
        if (!R.Closes) {
            EXPECT_EQ(W.Files().FileCount(), 1);
            EXPECT_TRUE(Own->Modified);
        }
    }
}

// The last document's close that closes the window asks about the pane file too.
TEST(PaneFile, ClosingTheLastDocumentThatEndsTheWindowAsks) {
    PaneFileWindow W;
    AppOption().LastFileCloseTerminate = true;
    W.ShowFile(wpMain, "notes.txt");
    W.Pane(wpMain).Edit->InputByKeyboard(u"終");
    W.Answer(mrFileCancel);
    EXPECT_FALSE(W.Files().CloseFile());
    EXPECT_EQ(W.Asked.size(), 1u);
    EXPECT_EQ(W.Files().FileCount(), 1);
    W.Answer(mrFileNo);
}

// A style switched away from the pane file, or a division that frees its pane, keeps the typed
// text: shown again it is there, and closing still asks about it.
TEST(PaneFile, UnsavedTextOutlivesItsPane) {
    PaneFileWindow W;
    W.ShowFile(wpSub1, "notes.txt");
    TEditTextFile* Own = W.Pane(wpSub1).TextFile;
    W.Pane(wpSub1).Edit->InputByKeyboard(u"残");
    W.Win->WinStyle.WorkStyles[wpSub1].WorkFileName.clear();
    W.Win->WinStyle.WorkDivideKind = wdNoDivide;
    W.Win->ReflectWinStyle(true);
    EXPECT_EQ(W.Win->GetWork(wpSub1), nullptr);
    W.ShowFile(wpSub1, "notes.txt");
    EXPECT_EQ(W.Pane(wpSub1).TextFile, Own);
    EXPECT_EQ(StringToUtf8(Own->TextList()->Strings(0)), "残メモ");

    // Unmodified and shown no more, it is read again when shown again.
    ExecuteCommand(W.Win, cmFileSave);
    W.ShowFile(wpSub1, "");
    EXPECT_TRUE(W.Files().PaneFiles().empty());

    W.ShowFile(wpSub1, "notes.txt");
    W.Pane(wpSub1).Edit->InputByKeyboard(u"再");
    W.ShowFile(wpSub1, "");
    W.Answer(mrFileYes);
    EXPECT_TRUE(W.Files().CloseAllFile());
    EXPECT_EQ(W.Asked.size(), 1u);
    EXPECT_EQ(ReadAll(W.Path("notes.txt")), "再残メモ\r\n");
}

// Two panes on one file show one text: what one types, the other shows, and one save writes it.
TEST(PaneFile, TwoPanesOnOneFileShareItsText) {
    PaneFileWindow W;
    for (TWorkPain P : {wpSub1, wpSub2}) W.Win->WinStyle.WorkStyles[P].WorkFileName = Utf8ToString(W.Path("notes.txt"));
    W.Win->WinStyle.WorkDivideKind = wdVert3;
    W.Win->ReflectWinStyle(true);
    ASSERT_NE(W.Win->GetWork(wpSub2), nullptr);
    EXPECT_EQ(W.Pane(wpSub1).TextFile, W.Pane(wpSub2).TextFile);
    EXPECT_EQ(W.Files().PaneFiles().size(), 1u);
    W.Answer(mrFileNo);
}

// Undo after the pane that typed was freed and made again replays in the pane file, never in the
// window's document.
TEST(PaneFile, UndoReplaysInThePaneFile) {
    PaneFileWindow W;
    W.ShowFile(wpSub1, "notes.txt");
    W.Pane(wpSub1).Edit->InputByKeyboard(u"消");
    W.Win->WinStyle.WorkDivideKind = wdNoDivide;
    W.Win->ReflectWinStyle(true);
    W.ShowFile(wpSub1, "notes.txt");
    TWork& Pane = W.Pane(wpSub1);
    const String WindowLine = W.WindowDoc()->TextList()->Strings(0);
    ExecuteCommand(W.Win, cmUndo);
    EXPECT_EQ(StringToUtf8(Pane.TextFile->TextList()->Strings(0)), "メモ");
    EXPECT_EQ(W.WindowDoc()->TextList()->Strings(0), WindowLine);
    EXPECT_TRUE(W.Reports.empty());
    W.Answer(mrFileNo);
}

// A pane file that cannot be read is shown read-only, and said: typing changes nothing and Save
// writes nothing over it.
TEST(PaneFile, AFileThatCannotBeReadIsReadOnlyAndSaid) {
    PaneFileWindow W;
    fs::create_directories(W.Path("folder.txt"));
    W.ShowFile(wpSub1, "folder.txt");
    TWork& Pane = W.Pane(wpSub1);
    EXPECT_TRUE(Pane.OwnFileReadOnly());
    EXPECT_TRUE(Pane.Now.StopEdit);
    ASSERT_FALSE(W.T.Messages.empty());
    EXPECT_NE(W.T.Messages.back().find(u"読み取り専用"), String::npos);
    EXPECT_NE(W.T.Messages.back().find(Utf8ToString(W.Path("folder.txt"))), String::npos);
    Pane.Edit->InputByKeyboard(u"無");
    EXPECT_FALSE(Pane.TextFile->Modified);
    EXPECT_FALSE(W.Files().SavePaneFile(Pane.TextFile));
    EXPECT_TRUE(fs::is_directory(W.Path("folder.txt")));
}

// Automatic saving takes a pane file whose automatic saving is on, one interval after its edit.
TEST(PaneFile, AutomaticSavingWritesThePaneFile) {
    PaneFileWindow W;
    AppOption().AutoSaveTimerInterval = 2;
    W.ShowFile(wpSub1, "notes.txt");
    W.Pane(wpSub1).TextFile->Option()->AutoSave = true;
    W.Pane(wpSub1).Edit->InputByKeyboard(u"自");
    Vcl_AdvanceTimerClock(2000);
    EXPECT_EQ(ReadAll(W.Path("notes.txt")), "自メモ\r\n");
    EXPECT_FALSE(W.Pane(wpSub1).TextFile->Modified);
}

// Save As in the pane writes the pane's text to the chosen file, and the pane shows that file from
// then on (the old file keeps what it had); the window's document is untouched.
TEST(PaneFile, SaveAsWritesThePaneTextAndShowsTheNewFile) {
    PaneFileWindow W;
    W.ShowFile(wpSub1, "notes.txt");
    TEditTextFile* Own = W.Pane(wpSub1).TextFile;
    W.Pane(wpSub1).Edit->InputByKeyboard(u"写");
    const std::string Target = W.Path("copy.txt");
    W.T.FileDialogs.SaveDialog = [&](const String&, const String&, const String&, const String&) {
        return Utf8ToString(Target);
    };
    const std::string Window = ReadAll(W.Path("window.txt"));
    ExecuteCommand(W.Win, cmFileSaveAs);
    EXPECT_EQ(ReadAll(Target), "写メモ\r\n");
    EXPECT_EQ(ReadAll(W.Path("notes.txt")), "メモ\n");
    EXPECT_EQ(ReadAll(W.Path("window.txt")), Window);
    EXPECT_FALSE(Own->Modified);
    EXPECT_EQ(Own->FileNameWithPathWithExt(), Utf8ToString(Target));
    // The style applied again keeps the pane on the new file, with the same document.
    W.Win->ReflectWinStyle(true);
    EXPECT_EQ(W.Pane(wpSub1).TextFile, Own);
    W.Pane(wpSub1).Edit->InputByKeyboard(u"再");
    ExecuteCommand(W.Win, cmFileSave);
    EXPECT_EQ(ReadAll(Target), "写再メモ\r\n");
    EXPECT_EQ(ReadAll(W.Path("notes.txt")), "メモ\n");
}

// The tab the pane file is shown under bears the modified mark while the pane file is modified,
// and loses it with the pane file's save.
TEST(PaneFile, TheTabShowsThatThePaneFileIsModified) {
    PaneFileWindow W;
    W.ShowFile(wpSub1, "notes.txt");
    TPartsTab* Tab = W.Win->EditParts ? W.Win->EditParts->FileTab : nullptr;
    ASSERT_NE(Tab, nullptr);
    EXPECT_FALSE(Tab->MarkVisible(0));
    W.Pane(wpSub1).Edit->InputByKeyboard(u"印");
    EXPECT_TRUE(Tab->MarkVisible(0));
    EXPECT_EQ(Tab->MarkColor(0), W.Files().FileTabMarkColor(0));
    EXPECT_NE(W.Files().FileTabMarkColor(0), 0u);
    ExecuteCommand(W.Win, cmFileSave);
    EXPECT_FALSE(Tab->MarkVisible(0));
}

// A file open in a tab is edited there: a pane that names it shows it read-only and says so, and
// a pane file holding unsaved text is not opened in a tab as a second document.
TEST(PaneFile, AFileOpenInATabIsOneDocument) {
    {
        PaneFileWindow W;
        W.Files().LoadFile(Utf8ToString(W.Path("notes.txt")), etResearch);
        ASSERT_EQ(W.Files().FileCount(), 2);
        W.T.Messages.clear();
        W.ShowFile(wpSub1, "notes.txt");
        TWork& Pane = W.Pane(wpSub1);
        EXPECT_TRUE(Pane.OwnFileReadOnly());
        EXPECT_TRUE(Pane.Now.StopEdit);
        ASSERT_FALSE(W.T.Messages.empty());
        EXPECT_NE(W.T.Messages.back().find(u"タブで開いています"), String::npos);
        Pane.Edit->InputByKeyboard(u"二");
        EXPECT_FALSE(Pane.TextFile->Modified);
        W.Answer(mrFileNo);
    }
    {
        PaneFileWindow W;
        W.ShowFile(wpSub1, "notes.txt");
        W.Pane(wpSub1).Edit->InputByKeyboard(u"未");
        W.T.Messages.clear();
        W.Files().LoadFile(Utf8ToString(W.Path("notes.txt")), etResearch);
        EXPECT_EQ(W.Files().FileCount(), 1);
        ASSERT_FALSE(W.T.Messages.empty());
        EXPECT_NE(W.T.Messages.back().find(u"ペインで編集中"), String::npos);
        // Saved, it opens in a tab, and the pane turns read-only: the tab edits it now.
        ExecuteCommand(W.Win, cmFileSave);
        W.Files().LoadFile(Utf8ToString(W.Path("notes.txt")), etResearch);
        EXPECT_EQ(W.Files().FileCount(), 2);
        W.ShowFile(wpSub1, "notes.txt");
        ASSERT_NE(W.Win->GetWork(wpSub1), nullptr);
        EXPECT_TRUE(W.Pane(wpSub1).OwnFileReadOnly());
        W.Answer(mrFileNo);
    }
}
