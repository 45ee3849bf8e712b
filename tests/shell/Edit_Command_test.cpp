// The command executor: the dispatch of every command, the input gate, the toolbar refresh, the
// side-line block, list commands reading the last menu pick, and commands that close their window.
#include <gtest/gtest.h>

#include <string>

#include "ShellTestApp.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Unit_Scrollbar.h"
#include "parts/Form_Menu.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandDispatch.h"
#include "shell/Edit_CommandStatus.h"
#include "shell/Edit_OptionCommand.h"
#include "shell/Edit_Timer.h"
#include "dialogs/Form_ExecuteScript.h"
#include "settings/Edit_AppOption.h"

namespace {

std::string Name(TCommand C) { return StringToUtf8(CommandToName(C)); }

// The document's strings joined by "|".
std::string Text(const TWork& W) {
    String R;
    for (int32_t I = 0; I < W.TextFile->TextList()->Count(); ++I) R += (I ? u"|" : u"") + (*W.TextFile->TextList())[I];
    return StringToUtf8(R);
}

// A started program with one document in its main window.
struct CommandWindow {
    explicit CommandWindow(const std::string& Body = "吾輩は猫である。\n名前はまだ無い。\n") {
        T.Start({T.User.Document("a.txt", Body)});
        Win = T.Main->Win();
        Win->Now.Pain = pnBody;
        LastMenuItemIndex = -1;
    }
    TWork& Work() const { return *Win->FocusWork(); }
    void CaretAt(int32_t StringNo, int32_t Element) const {
        Work().Caret->JumpStringPoint(RStringPoint{Element, StringNo}, cdNone, mcNormal);
    }
    ShellTestApp T;
    TWin* Win = nullptr;
};

}  // namespace

// Every command is dispatched as the table says: run, not available, nothing, an option row (each
// with its option handler) or a gap. Without a focused pane a pane command does nothing.
TEST(CommandExecutor, EveryCommandIsDispatchedAsItsKindSays) {
    CommandWindow X;
    ASSERT_TRUE(X.Win->EditFile->CloseAllFile());
    ASSERT_EQ(X.Win->FocusWork(), nullptr);
    int32_t Run = 0, Gaps = 0, Options = 0;
    for (int32_t id = 0; id < TCommandCount; ++id) {
        const TCommand C = TCommand(id);
        SCOPED_TRACE(Name(C));
        const RCommandDispatch D = CommandDispatch(C);
        switch (D.Kind) {
            case cdNotAvailable: break;  // the message dialog: below
            case cdNothing: EXPECT_EQ(DoExecuteCommand(X.Win, C), crNothing); break;
            // Option rows open dialogs: that each has its handler is enough here.
            case cdOption: EXPECT_TRUE(HasOptionCommand(C)); ++Options; break;
            case cdGap: EXPECT_EQ(DoExecuteCommand(X.Win, C), crGap); ++Gaps; break;
            case cdRun:
                ++Run;
                if (CommandNeedsPane(C)) { EXPECT_EQ(DoExecuteCommand(X.Win, C), crNoPane); }
                break;
        }
    }
    // Seven gaps of the table have option-command rows (itemizing, notes, the date format); saving
    // every document runs from the File menu although the table counts it as not available.
    EXPECT_EQ(Run + Gaps, 539 + 1 - 7 + 1) << "the gaps of the table, the bookmark bar's line numbers, save all";
    EXPECT_EQ(Options, 528 + 7);
    EXPECT_EQ(Gaps, 0) << "every command of the table has its operation";
}

// The help menu's four web pages open web addresses of the build's settings; no other command
// has one.
TEST(CommandExecutor, HelpMenuWebPagesAreWebAddresses) {
    for (TCommand C : {cmHelp, cmTrouble, cmHomepage, cmX}) {
        SCOPED_TRACE(Name(C));
        EXPECT_TRUE(CommandHasHandler(C));
        EXPECT_EQ(StringToUtf8(TEditApp::WebPageAddress(C)).rfind("https://", 0), 0u);
    }
    EXPECT_TRUE(TEditApp::WebPageAddress(cmAbout).empty());
    EXPECT_NE(TEditApp::WebPageAddress(cmHelp), TEditApp::WebPageAddress(cmHomepage));
}

TEST(CommandExecutor, NotAvailableCommandsShowTheMessage) {
    CommandWindow X;
    for (TCommand C : {cmFileCleanup, cmTopMenuFile, cmEditEtcMenu}) {
        int Shown = 0;
        Vcl_SetModalDialogHook([&] {
            ++Shown;
            Vcl_AnswerActiveModalDialog(true);
        });
        EXPECT_EQ(DoExecuteCommand(X.Win, C), crNotAvailable) << Name(C);
        EXPECT_EQ(Shown, 1) << Name(C);
    }
    Vcl_SetModalDialogHook(nullptr);
}

// Commands on the focused pane, each row from the same document and caret.
TEST(CommandExecutor, PaneCommandsEditTheFocusedPane) {
    const struct {
        const char* Why;
        std::vector<TCommand> Commands;
        int32_t MenuIndex;
        std::string Text;
    } Rows[] = {
        {"Backspace deletes before the caret", {cmBs}, -1, "吾輩猫である。|名前はまだ無い。"},
        {"Delete deletes after it", {cmDel}, -1, "吾輩はである。|名前はまだ無い。"},
        {"undo puts it back", {cmDel, cmUndo}, -1, "吾輩は猫である。|名前はまだ無い。"},
        {"redo takes it again", {cmDel, cmUndo, cmRedo}, -1, "吾輩はである。|名前はまだ無い。"},
        {"a line break as Enter types it", {cmInputReturn}, -1, "吾輩は|猫である。|名前はまだ無い。"},
        {"cut of the selected line", {cmSelectLine, cmCut}, -1, "|名前はまだ無い。"},
        {"cut then paste restores", {cmSelectLine, cmCut, cmPaste}, -1, "吾輩は猫である。|名前はまだ無い。"},
        {"a list command takes the picked entry", {cmInputDakuonKana}, 2, "吾輩はゔ猫である。|名前はまだ無い。"},
        {"with no pick it does nothing", {cmInputDakuonKana}, -1, "吾輩は猫である。|名前はまだ無い。"},
        {"nor with a pick outside its list", {cmInputDakuonKana}, 5000, "吾輩は猫である。|名前はまだ無い。"},
        {"the delete range commands", {cmDeleteParagraph}, -1, "|名前はまだ無い。"},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Why);
        CommandWindow X;
        X.CaretAt(0, 4);
        for (TCommand C : R.Commands) {
            LastMenuItemIndex = R.MenuIndex;
            ExecuteCommand(X.Win, C);
        }
        EXPECT_EQ(Text(X.Work()), R.Text);
    }
    LastMenuItemIndex = -1;
}

// An edit, its undo and its redo add and remove lines: after each the body's line bar covers the
// lines the pane has (the bar's range is the pane's line scroll range).
TEST(CommandExecutor, UndoAndRedoGiveTheBodyBarTheNewRange) {
    std::string Body;
    for (int I = 0; I < 120; ++I) Body += "吾輩は猫である。\n";
    CommandWindow X(Body);
    X.CaretAt(3, 4);
    const TScrollbar& Bar = *X.Work().ScrollbarBody->VScrollbar;
    for (TCommand C : {cmInputReturn, cmInputReturn, cmInputReturn, cmUndo, cmUndo, cmRedo}) {
        SCOPED_TRACE(Name(C));
        ExecuteCommand(X.Win, C);
        EXPECT_EQ(Bar.Max(), X.Work().Scroll->MaxScrollVolumeLine());
    }
}

TEST(CommandExecutor, SelectionCommandsAndStateFlips) {
    CommandWindow X;
    X.CaretAt(0, 4);
    ExecuteCommand(X.Win, cmSelectAll);
    EXPECT_EQ(StringToUtf8(X.Work().Select->SelectedText()), "吾輩は猫である。\r\n名前はまだ無い。");
    ExecuteCommand(X.Win, cmSelectClear);
    EXPECT_FALSE(X.Work().Select->Selected());
    ExecuteCommand(X.Win, cmSelectBoxMode);
    EXPECT_TRUE(X.Work().Select->BoxSelectMode());
    ExecuteCommand(X.Win, cmOverWrite);
    EXPECT_TRUE(X.Work().OverWrite());
    EXPECT_EQ(X.Win->Now.ExecutedCommand, cmOverWrite);
}

// From a menu or a key the fold and check commands act on the heading of the outline bar's
// selected line; with no line selected they change nothing.
TEST(CommandExecutor, FoldAndCheckActOnTheOutlineBarsSelectedHeading) {
    const struct {
        TCommand Command;
        int32_t Selected;
        std::string After;
    } Rows[] = {
        {cmOutlinebarNodeOpenCloseToggle, 0, "◇A|a|□□B|b"},
        {cmOutlinebarNodeOpenCloseToggle, -1, "□A|a|□□B|b"},
        {cmHeadingCheckExecute, 1, "□A|a|■■B|b"},
        {cmHeadingCheckExecute, -1, "□A|a|□□B|b"},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(Name(R.Command) + " " + std::to_string(R.Selected));
        CommandWindow X("□A\na\n□□B\nb");
        ASSERT_TRUE(X.Work().WorkStyle.OutlineEnable);
        X.CaretAt(3, 1);
        X.Win->Now.SidebarSelectViewLineNo = R.Selected;
        ExecuteCommand(X.Win, R.Command);
        EXPECT_EQ(Text(X.Work()), R.After);
    }
}

// A busy window drops the command, the state's ExecutedCommand included.
TEST(CommandExecutor, BusyWindowDropsTheCommand) {
    CommandWindow X;
    X.CaretAt(0, 4);
    X.Win->Now.ExecutedCommand = cmNone;
    for (bool* Busy : {&X.Win->FFileLoading, &X.Win->FDrawing, &X.Win->FEditing, &X.Win->FAnalyzing}) {
        *Busy = true;
        ExecuteCommand(X.Win, cmBs);
        *Busy = false;
    }
    EXPECT_EQ(X.Win->Now.ExecutedCommand, cmNone);
    EXPECT_EQ(Text(X.Work()), "吾輩は猫である。|名前はまだ無い。");
}

// The toolbar is asked again only after the document commands 25-153 and the edit commands
// 155-559 (cmTerminate, 154, between them never is), and after any other command only when it
// made or cleared a selection.
TEST(CommandExecutor, ToolbarRefreshOnlyAfterDocumentAndEditCommands) {
    const struct {
        int32_t Id;
        bool Refresh;
    } Rows[] = {{24, false}, {25, true}, {153, true}, {154, false}, {155, true}, {559, true}, {560, false}};
    for (const auto& R : Rows) EXPECT_EQ(CommandRefreshesToolbar(TCommand(R.Id)), R.Refresh) << R.Id;

    CommandWindow X;
    X.CaretAt(0, 4);
    const auto Refreshes = [&](TCommand C) {
        const int32_t Before = X.Win->ToolbarRefreshCount;
        ExecuteCommand(X.Win, C);
        return X.Win->ToolbarRefreshCount - Before;
    };
    EXPECT_EQ(Refreshes(cmSelectAll), 1);
    EXPECT_EQ(Refreshes(cmCursorLeft), 1) << "it ended the selection";
    EXPECT_EQ(Refreshes(cmCursorLeft), 0);
    EXPECT_EQ(Refreshes(cmChangeWork), 0);
    // An undivided window keeps its one pane focused.
    ASSERT_EQ(X.Win->FocusWork(), X.Win->MainWork());
    // Selecting enables cut and copy: the toolbar changed and the window repaints.
    X.Work().Select->ClearSelect(false);
    X.Win->RefreshToolbar();
    const int32_t Paints = X.Win->PaintCount;
    ExecuteCommand(X.Win, cmSelectLine);
    EXPECT_GT(X.Win->PaintCount, Paints);
    // A caret move that ends the selection is asked about too (cut and copy go grey again).
    const int32_t PaintsSelected = X.Win->PaintCount;
    EXPECT_EQ(Refreshes(cmCursorLeft), 1);
    EXPECT_FALSE(X.Work().Select->Selected());
    EXPECT_GT(X.Win->PaintCount, PaintsSelected);
    EXPECT_EQ(Refreshes(cmCursorLeft), 0);
}

// The side-line block: headers do nothing, the others are kind (id - 250) div 7 + 1 in colour
// (id - 250) mod 7 - 1.
TEST(CommandExecutor, SideLineBlockArithmetic) {
    const struct {
        int32_t Id;
        bool IsLine;
        int32_t Kind, Color;
    } Rows[] = {{249, false, 0, 0}, {250, false, 0, 0}, {251, true, 1, 0}, {256, true, 1, 5},
                {257, false, 0, 0}, {258, true, 2, 0}, {334, false, 0, 0}, {340, true, 13, 5}, {341, false, 0, 0}};
    for (const auto& R : Rows) {
        int32_t Kind = 0, Color = 0;
        EXPECT_EQ(BosenKindAndColorOfCommand(TCommand(R.Id), Kind, Color), R.IsLine) << R.Id;
        if (!R.IsLine) {
            EXPECT_EQ(BosenCommandMarkupText(TCommand(R.Id)), String()) << R.Id;
            continue;
        }
        EXPECT_EQ(Kind, R.Kind) << R.Id;
        EXPECT_EQ(Color, R.Color) << R.Id;
        EXPECT_NE(BosenCommandMarkupText(TCommand(R.Id)), String()) << R.Id;
    }
    CommandWindow X;
    EXPECT_EQ(DoExecuteCommand(X.Win, cmBosenUnderMenu), crNothing);
    EXPECT_EQ(DoExecuteCommand(X.Win, cmBosenBoxMenu), crNothing);
}

// The bookmark bar's line numbers are drawn by the bar: flipping them repaints it.
TEST(CommandExecutor, BookmarkBarLineNumbersRepaint) {
    CommandWindow X;
    const bool Before = AppOption().BookmarkbarLineNoVisible;
    const int32_t Paints = X.Win->PaintCount;
    ExecuteCommand(X.Win, cmBookmarkbarLineNoVisible);
    EXPECT_NE(AppOption().BookmarkbarLineNoVisible, Before);
    EXPECT_GT(X.Win->PaintCount, Paints);
}

// A command that closes its own window: nothing touches the window after it, and no timer
// fires into it once it is freed.
TEST(CommandExecutor, ClosingItsOwnWindowLeavesNothingBoundToIt) {
    CommandWindow X;
    AppOption().CaretFlashEnable = true;
    AppOption().SystemCaretEnable = false;
    ExecuteCommand(X.Win, cmWindowAddFileNew);
    ASSERT_EQ(X.T.Sdi->FormCount(), 2);
    TFormEdit* Second = X.T.Form(1);
    ASSERT_NE(Second, nullptr);
    TWin* SecondWin = Second->Win();
    const std::weak_ptr<const bool> Alive = SecondWin->LifeToken();
    TimerFlashCaretStart(SecondWin);
    ExecuteCommand(SecondWin, cmWindowClose);
    for (int i = 0; i < 5 && !Alive.expired(); ++i) Vcl_ProcessMessages();
    EXPECT_TRUE(Alive.expired());
    EXPECT_EQ(X.T.Sdi->FormCount(), 1);
    EXPECT_NE(TimerFlashCaretWindow(), SecondWin);
    EXPECT_NE(TimerRestartCaretFlashWindow(), SecondWin);
    Vcl_AdvanceTimerClock(5000);
    Vcl_ProcessMessages();
}

TEST(CommandExecutor, NewDocumentAndCloseAll) {
    CommandWindow X;
    ExecuteCommand(X.Win, cmFileNew);
    EXPECT_EQ(X.Win->EditFile->FileCount(), 2);
    ExecuteCommand(X.Win, cmFileCloseAll);
    EXPECT_EQ(X.Win->EditFile->FileCount(), 0);
    // With no pane the caret and edit commands do nothing.
    EXPECT_EQ(DoExecuteCommand(X.Win, cmBs), crNoPane);
}

// Adding the selection as a fixed phrase asks its caption, stores the text without its markup
// and says so; Cancel adds nothing, and with every place taken it refuses with a message.
TEST(CommandExecutor, AddPhraseAsksItsCaptionAndRefusesTheTenth) {
    CommandWindow X("｜吾輩《わがはい》は猫である。\n名前はまだ無い。\n");
    TStringList& Phrases = AppOption().PhraseTexts;
    Phrases.Clear();
    // The main pane reads the Aozora notation: its ruby markup is left out of the phrase.
    X.Win->MainWork()->Now.MarkupStatus.Reflect(false, true, false, nlkNarou);
    X.Work().Select->SelectStartEndStringPoint({1, 0}, {16, 0});
    {
        TDialogScript Script({DialogAnswerOk({u"猫の|名乗りの一節です"}), DialogAnswerOk()});
        ExecuteCommand(X.Win, cmChangeAppOption_AddPhraseSelectedText);
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogStringShort");
        EXPECT_EQ(StringToUtf8(Script.Calls()[0].Mes), "定型文名を入力してください。\r\nメニュー項目名になります。");
        EXPECT_EQ(StringToUtf8(Script.Calls()[1].Mes), "\"猫の｜名乗りの一節...\" を定型文として登録しました。");
    }
    ASSERT_EQ(Phrases.Count(), 1);
    EXPECT_EQ(StringToUtf8(Phrases[0]), "猫の｜名乗りの一節です|吾輩は猫である。");
    {
        TDialogScript Script({DialogAnswerCancel()});
        ExecuteCommand(X.Win, cmChangeAppOption_AddPhraseSelectedText);
    }
    EXPECT_EQ(Phrases.Count(), 1);
    while (Phrases.Count() < PhraseMaxCount) Phrases.Add(u"p|t");
    {
        TDialogScript Script({DialogAnswerOk()});
        ExecuteCommand(X.Win, cmChangeAppOption_AddPhraseSelectedText);
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogMes");
        EXPECT_EQ(StringToUtf8(Script.Calls()[0].Mes),
                  "定型文がすでに９枠埋まっています。１つ減らしてから追加してください。");
    }
    EXPECT_EQ(Phrases.Count(), PhraseMaxCount);
    Phrases.Clear();
}
