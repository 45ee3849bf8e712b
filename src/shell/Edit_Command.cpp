// The command layer sits in src/shell: it needs the window (`TWin`), the forms and the options.
// - Executor (`Edit_Command`): `ExecuteCommand` (the only entry: busy window drops the command;
//   `Now.ExecutedCommand`; caret held shown; `DoExecuteCommand`; after the document and edit
//   commands the toolbar refresh and the flash restart) and `DoExecuteCommand` (returns what it
//   did: run, no pane, not available, nothing, option row, gap). The handlers are one table by
//   command (`THandlerTable`, grouped as windows and documents, selection and editing,
//   caret/scroll/outline, application); wiring an operation that lands later is one `Pane(...)` or
//   `Window(...)` line. A command with a handler is `cdRun` in the dispatch table automatically
//   (the table keeps the group it was a gap of), so the table and the executor cannot disagree
//   (test).
// - A command may close its own window: `ExecuteCommand` keeps `TWin::LifeToken()` (a weak pointer
//   that expires with the window) and touches the window after the dispatch only while it lives.
// - List commands read the last menu pick (`LastMenuItemIndex` of `Form_Menu`); a key-bound list
//   command sees −1 or the last pick, and the editing engine ignores an index outside its list.
//   When the gaps below are wired, the same rule holds: an encoding of the reopen/save lists is
//   `TEncodeKind` index + 1 only for 0 ≤ index < 8 (never 0, detect); an emoji category is
//   `SubMenuParentIndex` − 2 only when that is ≥ 0.
// - `cmBookmarkbarLineNoVisible` flips its option and repaints (the bar draws the numbers).
// - `cmOutlinebarNodeOpenCloseToggle` and `cmHeadingCheckExecute` from a menu or a key act on the
//   heading of the outline bar's selected line (`SidebarSelectViewLineNo`), as their status reads.
//   None selected: nothing.
// - `TWin::NextWork` (Ctrl+Tab) does nothing when the pane it would focus does not exist (an
//   undivided window would lose its focused pane and every key would do nothing).
// - `TWin::RefreshToolbar` asks the status of the toolbar's commands (window style list, else the
//   options' list, else the default) and reports whether one changed (then the window repaints).

#include "shell/Edit_Command.h"

#include <array>
#include <memory>

#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "editing/Edit_Find.h"
#include "editing/Parts_Sidebar.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Sdi.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_CommandDispatch.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Key.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_OptionCommand.h"
#include "shell/Edit_OptionHandler.h"
#include "shell/Edit_Print.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

namespace {

// One handler per command the executor runs. Work is the focused pane (never null for a
// handler that needs one); Command lets one handler serve a block of commands.
using FHandler = void (*)(TWin& Win, TWork* Work, TCommand Command);
// One slot of the handler table. A null Run means the command has no handler, which
// CommandHasHandler reports and DoExecuteCommand answers with crGap. NeedsPane makes
// DoExecuteCommand refuse the call when no pane has the focus, so a handler marked with it may use
// Work without a test.
struct RHandler {
    FHandler Run = nullptr;
    bool NeedsPane = false;
};

// The index of the last menu pick; a list command checks it against its own list.
int32_t MenuIndex() { return LastMenuItemIndex; }

// Turns a command into a range kind by its distance from the first command of its block: First
// itself gives rkOneChar, First + 2 gives rkOneChar + 2. The select, delete, cut and copy blocks
// all go through here, so each must list its ranges in the order of TRangeKind, starting at the
// one-character range.
TRangeKind RangeKindOf(TCommand Command, TCommand First) { return TRangeKind(rkOneChar + (Command - First)); }

// The string of the heading on the outline bar's selected line (-1: none).
int32_t SelectedHeadingStringNo(const TWin& Win, TWork& Work) {
    // A pane without an analysis has no heading list and gives -1, the same answer as no heading.
    // Both callers pass that value straight on to the edit engine.
    const THeadingInfoList* H = Work.Analyze ? Work.Analyze->HeadingInfoList() : nullptr;
    return H ? H->HeadingViewLineNoToStringNo(Win.Now.SidebarSelectViewLineNo) : -1;
}

// The table from command to handler, filled once in the constructor and only read afterwards.
// Handlers are stored as plain function pointers, so a lambda registered here cannot capture
// anything: what it needs must come from its three parameters, a global or a static table. That is
// why the lookup tables below are static and why the shared handlers find their row again by
// command.
class THandlerTable {
public:
    // Each group writes its own slots and none reads another's, so the order matters only for a
    // command registered twice: the later registration silently replaces the earlier one.
    THandlerTable() {
        AddFind();
        AddWindowsAndDocuments();
        AddWritingSupport();
        AddSelectionAndEditing();
        AddDecorationAndFormat();
        AddCaretScrollAndOutline();
        AddApplication();
    }
    // No bounds check here. A caller must know that the command is below TCommandCount, as
    // CommandHasHandler tests before it indexes.
    const RHandler& operator[](TCommand Command) const { return FTable[Command]; }

private:
    // Replaces the whole slot, the pane flag included, without any warning when the command
    // already had a handler.
    void Add(TCommand Command, FHandler Run, bool NeedsPane) { FTable[Command] = RHandler{Run, NeedsPane}; }
    // For handlers that work on the focused pane: they may dereference Work at once, because
    // DoExecuteCommand returns crNoPane before calling them when there is none.
    void Pane(TCommand Command, FHandler Run) { Add(Command, Run, true); }
    // For handlers that must also run without a focused pane. Work can be null in them, so they
    // leave that parameter unnamed and use only the window or the application.
    void Window(TCommand Command, FHandler Run) { Add(Command, Run, false); }
    // Registers one handler for a block, both ends included. Every enumeration value between First
    // and Last gets it, so a command inserted into the block later is caught as well and shifts
    // the offsets that the handler computes from its Command argument.
    void PaneRange(TCommand First, TCommand Last, FHandler Run) {
        for (int32_t id = First; id <= Last; ++id) Pane(TCommand(id), Run);
    }

    // --- Windows and documents -----------------------------------------------------------------
    void AddWindowsAndDocuments() {
        Window(cmWindowAddFileNew, [](TWin&, TWork*, TCommand) {
            if (EditApp) EditApp->WindowAddFileNew(true);
        });
        // The sidebar's bars; the file bar shows a group (-1: the one it showed last).
        static const std::pair<TCommand, TSidebarKind> Bars[] = {
            {cmOutlinebar, sbOutline},     {cmBookmarkbar, sbBookmark}, {cmNotebar, sbNote},
            {cmLibrarybar, sbLibrary},     {cmCharactorbar, sbCharacter}, {cmIdeabar, sbIdea},
            {cmAibar, sbAi},               {cmFontbar, sbFont},         {cmColorbar, sbColor},
            {cmCustbar, sbCust},
        };
        for (const auto& [Command, Kind] : Bars) {
            (void)Kind;
            // The handler cannot capture Kind, so it receives the command and looks its row up
            // again in Bars. The structured binding of the outer loop is therefore needed only for
            // the command, and the cast to void keeps the compiler quiet about the other half.
            Window(Command, [](TWin& Win, TWork*, TCommand C) {
                for (const auto& [Cmd, K] : Bars)
                    if (Cmd == C) Win.ChangeSidebar(K, false);
            });
        }
        Window(cmFilebar, [](TWin& Win, TWork*, TCommand) { Win.ChangeFilebarGroup(-1); });
        // The pick is used as the group number itself, since the added folders come first in the
        // file bar. With no pick yet the index is -1, which makes this the same call as cmFilebar.
        Window(cmFilebarAddPath, [](TWin& Win, TWork*, TCommand) { Win.ChangeFilebarGroup(MenuIndex()); });
        // After the added folders: the document folder, regular, history, backups, trash.
        for (int32_t id = cmFilebarDefaultDocumentPath; id <= cmFilebarTrash; ++id)
            Window(TCommand(id), [](TWin& Win, TWork*, TCommand C) {
                // The fixed groups are numbered after the added folders: with three folders added,
                // cmFilebarDefaultDocumentPath asks for group 3 and the command after it for group
                // 4. The count is read when the command runs, so adding or removing a folder needs
                // no new registration.
                Win.ChangeFilebarGroup(AppOption().FilebarGroupAddPathTexts.Count() + (C - cmFilebarDefaultDocumentPath));
            });
        Window(cmFilebarOpenFile, [](TWin& Win, TWork*, TCommand) {
            // The cast leaves a null pointer null, so the test also covers a window that has no
            // sidebar object. The argument is the only difference from the add-window command
            // below.
            if (auto* Bar = static_cast<TPartsSidebar*>(Win.Sidebar)) Bar->FilebarOpenFile(false);
        });
        Window(cmFilebarOpenFileAddWindow, [](TWin& Win, TWork*, TCommand) {
            if (auto* Bar = static_cast<TPartsSidebar*>(Win.Sidebar)) Bar->FilebarOpenFile(true);
        });
        Window(cmRefreshOutlinebar, [](TWin& Win, TWork*, TCommand) { Win.RefreshOutlinebar(); });
        // The diary: this year's document, with the diary bar when the option says so.
        Window(cmDiarybar, [](TWin&, TWork*, TCommand) {
            // Works as a toggle: LoadDiaryFile opens the year's document when it is not open and
            // otherwise closes it, except that it first brings up the diary bar when the option
            // asks for the bar and it is hidden.
            if (EditApp) EditApp->LoadDiaryFile(AppOption().DiarybarShowWithDiaryLoad);
        });
        // The application ini file: copy aside, bring back (restarts the program), start afresh.
        Window(cmIniBackup, [](TWin&, TWork*, TCommand) { IniBackup(); });
        Window(cmIniRestore, [](TWin&, TWork*, TCommand) { IniRestore(); });
        Window(cmIniClear, [](TWin&, TWork*, TCommand) { IniClear(); });
        Window(cmWindowChange, [](TWin&, TWork*, TCommand) {
            if (EditApp) EditApp->WindowChange(MenuIndex());
        });
        Window(cmWindowClose, [](TWin&, TWork*, TCommand) {
            // Closes the form the manager counts as current, by index and not through Win. That
            // can be the window this command runs in, so nothing may touch Win after the call.
            if (EditApp && SdiManager) EditApp->WindowClose(SdiManager->FormIndex());
        });
        Window(cmWindowFullScreenToggle, [](TWin& Win, TWork*, TCommand) { Win.ChangeFullScreen(); });
        Window(cmChangeWork, [](TWin& Win, TWork*, TCommand) { Win.NextWork(); });
        // The document handlers from here on dereference Win.EditFile without a test: a window
        // that takes commands must already have its document manager.
        Window(cmFileNew, [](TWin& Win, TWork*, TCommand) { Win.EditFile->NewFile(); });
        // Opening: a further window for the WindowAdd commands, else this one.
        Window(cmWindowAddFileOpen, [](TWin& Win, TWork*, TCommand) { Win.EditFile->LoadFileDialog(true); });
        Window(cmFileOpen, [](TWin& Win, TWork*, TCommand) { Win.EditFile->LoadFileDialog(false); });
        // The regular, history and use-count commands come in pairs that differ only in the first
        // argument: true for the WindowAdd command, false for the one that stays in this window.
        // Both read the same menu pick.
        Window(cmWindowAddFileRegular, [](TWin& Win, TWork*, TCommand) { Win.EditFile->LoadFileRegular(true, MenuIndex()); });
        Window(cmFileRegular, [](TWin& Win, TWork*, TCommand) { Win.EditFile->LoadFileRegular(false, MenuIndex()); });
        Window(cmWindowAddFileHistory, [](TWin& Win, TWork*, TCommand) { Win.EditFile->LoadFileHistory(true, MenuIndex()); });
        Window(cmFileHistory, [](TWin& Win, TWork*, TCommand) { Win.EditFile->LoadFileHistory(false, MenuIndex()); });
        Window(cmWindowAddFileUseCount, [](TWin& Win, TWork*, TCommand) { Win.EditFile->LoadFileUseCount(true, MenuIndex()); });
        Window(cmFileUseCount, [](TWin& Win, TWork*, TCommand) { Win.EditFile->LoadFileUseCount(false, MenuIndex()); });
        // An encoding of the list: TEncodeKind index + 1, never 0 (detection) nor past the list.
        Window(cmFileEncodeReopen, [](TWin& Win, TWork*, TCommand) {
            // Pick 0 becomes encoding kind 1 and pick 7 becomes kind 8. Without the lower bound a
            // key press with no pick, index -1, would turn into kind 0 and ask for detection.
            if (MenuIndex() >= 0 && MenuIndex() < 8) Win.EditFile->ChangeEncodeReopen(TEncodeKind(MenuIndex() + 1));
        });
        Window(cmFileEncodeSave, [](TWin& Win, TWork*, TCommand) {
            // The same shift and the same bounds as for reopening; the two lists must stay equally
            // long and in the same order for this to hold.
            if (MenuIndex() >= 0 && MenuIndex() < 8) Win.EditFile->ChangeEncodeSave(TEncodeKind(MenuIndex() + 1));
        });
        Window(cmFileTabMoveTop, [](TWin& Win, TWork*, TCommand) { Win.EditFile->FileTabMoveTop(); });
        Window(cmFileTabMoveBottom, [](TWin& Win, TWork*, TCommand) { Win.EditFile->FileTabMoveBottom(); });
        Window(cmFileTabMovePrev, [](TWin& Win, TWork*, TCommand) { Win.EditFile->FileTabMovePrev(); });
        Window(cmFileTabMoveNext, [](TWin& Win, TWork*, TCommand) { Win.EditFile->FileTabMoveNext(); });
        Window(cmDocumentInfoView, [](TWin& Win, TWork*, TCommand) { Win.EditFile->ExecuteDocumentInfoView(); });
        Window(cmScenarioInfoView, [](TWin& Win, TWork*, TCommand) { Win.EditFile->ExecuteScenarioInfoView(); });
        Window(cmBackupCleanup, [](TWin& Win, TWork*, TCommand) { Win.EditFile->CleanupBackup(); });
        Window(cmTrashCleanup, [](TWin& Win, TWork*, TCommand) { Win.EditFile->CleanupTrash(); });
        Window(cmFileOptionCleanup, [](TWin& Win, TWork*, TCommand) { Win.EditFile->CleanupFileOption(false); });
        Window(cmFileOptionAllCleanup, [](TWin& Win, TWork*, TCommand) { Win.EditFile->CleanupFileOption(true); });
        Window(cmFileSave, [](TWin& Win, TWork*, TCommand) { Win.EditFile->SaveFile(); });
        Window(cmFileSaveAs, [](TWin& Win, TWork*, TCommand) { Win.EditFile->SaveFileAs(); });
        Window(cmFileAllSaveFile, [](TWin& Win, TWork*, TCommand) { Win.EditFile->AllSaveFile(); });
        Window(cmFileSaveOptionDialog, [](TWin& Win, TWork*, TCommand) { Win.EditFile->SaveOptionDialog(); });
        Window(cmFileClose, [](TWin& Win, TWork*, TCommand) { Win.EditFile->CloseFile(); });
        Window(cmFileCloseOther,
               [](TWin& Win, TWork*, TCommand) { Win.EditFile->CloseFileOther(Win.EditFile->FileIndex()); });
        Window(cmSynopsisOpen, [](TWin& Win, TWork*, TCommand) { Win.SynopsisOpenFile(); });
        // The regular-file list takes and drops the current document.
        Window(cmFileRegularAdd, [](TWin& Win, TWork*, TCommand) {
            // A document that was never saved has no full name, and the list stores names, so
            // there is nothing to add for it.
            if (!Win.CurrentTextFile || Win.CurrentTextFile->FileNameWithPathWithExt().empty()) return;
            AppOption().AddRegularFile(Win.CurrentTextFile->FileNameWithPathWithExt());
            // Called after the option has changed, so that whatever shows the regular files reads
            // the new list.
            Win.EditFile->ReflectRegularListChange();
        });
        Window(cmFileRegularDel, [](TWin& Win, TWork*, TCommand) {
            if (!Win.CurrentTextFile) return;
            AppOption().DeleteRegularFile(Win.CurrentTextFile->FileNameWithPathWithExt());
            Win.EditFile->ReflectRegularListChange();
        });
        Window(cmFileRegularClear, [](TWin& Win, TWork*, TCommand) {
            // ClearFileRegular reports whether to go on: on false the list display is left alone.
            if (AppOption().ClearFileRegular()) Win.EditFile->ReflectRegularListChange();
        });
        Window(cmFileHistoryCleanup, [](TWin&, TWork*, TCommand) { AppOption().CleanupFileHistory(); });
        Window(cmSynopsisDelete, [](TWin& Win, TWork*, TCommand) { Win.SynopsisDeleteFile(); });
        // The handler uses only the window, yet it is registered as a pane command, so without a
        // focused pane the request ends as crNoPane and SynopsisByAi is not called. The number is
        // the one in the command's name.
        Pane(cmSynopsisAi200, [](TWin& Win, TWork*, TCommand) { Win.SynopsisByAi(200); });
        Pane(cmSynopsisAi400, [](TWin& Win, TWork*, TCommand) { Win.SynopsisByAi(400); });
        Pane(cmSynopsisAi1000, [](TWin& Win, TWork*, TCommand) { Win.SynopsisByAi(1000); });
        Window(cmFileCloseAll, [](TWin& Win, TWork*, TCommand) { Win.EditFile->CloseAllFile(); });
        // Ending the program can take this window with it. The handler does not use Win, and
        // ExecuteCommand checks the window's life token before it goes on.
        Window(cmTerminate, [](TWin&, TWork*, TCommand) {
            if (EditApp) EditApp->Terminate();
        });
        Pane(cmPrintPreview, [](TWin&, TWork* W, TCommand) { W->SetPreview(!W->Preview()); });
        // Printing and exports: the focused pane's document, or every document of the window.
        Pane(cmPrint, [](TWin& Win, TWork* W, TCommand) { ExecutePrint(&Win, W); });
        Window(cmExportPdfFile, [](TWin& Win, TWork*, TCommand) { Win.EditFile->ExportPdf(false); });
        Window(cmExportPdfAllFile, [](TWin& Win, TWork*, TCommand) { Win.EditFile->ExportPdf(true); });
        Window(cmExportOoxmlFile, [](TWin& Win, TWork*, TCommand) { Win.EditFile->ExportOoxmlFile(); });
        Window(cmExportImageFile, [](TWin& Win, TWork*, TCommand) { ExecuteExportImage(&Win); });
        Window(cmExportDiff, [](TWin& Win, TWork*, TCommand) { Win.EditFile->ExportDiff(); });
        // The export kind is the command's distance from the start of its block added to
        // eekDeleteMarkup, so the commands and the TExportEtcKind values must keep the same order.
        // The first command of the block gives eekDeleteMarkup itself.
        PaneRange(cmExportEtcDeleteMarkup, cmExportEtcHeading, [](TWin& Win, TWork*, TCommand C) {
            Win.EditFile->ExportEtc(TExportEtcKind(eekDeleteMarkup + (C - cmExportEtcDeleteMarkup)));
        });
    }

    // --- Find, web searches, AI, links and bookmarks (the window's find engine) -----------------
    void AddFind() {
        using FindMethod = void (TEditFind::*)();
        // Commands that call one find-engine method without arguments; adding a row is all that
        // such a command needs. Two commands may share a method: the popup menu's entry runs the
        // same search as cmFindCaretOrSelectWord, and cmFindExecute is the same as finding the
        // next match.
        static const std::pair<TCommand, FindMethod> Plain[] = {
            {cmFindCaretOrSelectWord, &TEditFind::FindCaretOrSelectWord},
            {cmPopupMenuEditorBodySearchFindCaretWord, &TEditFind::FindCaretOrSelectWord},
            {cmFindPrev, &TEditFind::FindPrev},
            {cmFindNext, &TEditFind::FindNext},
            {cmFindTop, &TEditFind::FindTop},
            {cmFindBottom, &TEditFind::FindBottom},
            {cmFindExecute, &TEditFind::FindNext},
            {cmFindOptionZenHan, &TEditFind::FindOptionZenHan},
            {cmFindOptionHiraKanna, &TEditFind::FindOptionHiraKanna},
            {cmFindOptionUpLowCase, &TEditFind::FindOptionUpLowCase},
            {cmFindOptionWord, &TEditFind::FindOptionWord},
            {cmFindClear, &TEditFind::FindClear},
            {cmReplace, &TEditFind::ExecuteReplaceDialog},
            {cmExecuteUrl, &TEditFind::ExecuteUrl},
            {cmExecuteMail, &TEditFind::ExecuteMail},
            {cmBookmarkOnOff, &TEditFind::BookmarkOnOff},
            {cmBookmarkPrev, &TEditFind::BookmarkPrev},
            {cmBookmarkNext, &TEditFind::BookmarkNext},
            {cmBookmarkClear, &TEditFind::BookmarkClear},
        };
        for (const auto& [Command, Method] : Plain) {
            (void)Method;
            // As with the sidebar's bars, the method is found again by command because the handler
            // cannot capture it. These commands do nothing in a window without a find engine.
            Window(Command, [](TWin& Win, TWork*, TCommand C) {
                for (const auto& [Cmd, M] : Plain)
                    if (Cmd == C && Win.EditFind) (Win.EditFind.get()->*M)();
            });
        }
        // The option is read when the key is pressed, so a changed setting counts from the next
        // use. The command below passes true whatever the option says.
        Window(cmFindbar, [](TWin& Win, TWork*, TCommand) { Win.EditFind->ShowFindbar(AppOption().FindbarOpenExecute); });
        Window(cmFindbarWithFindExecute, [](TWin& Win, TWork*, TCommand) { Win.EditFind->ShowFindbar(true); });
        Window(cmFindByHistory, [](TWin& Win, TWork*, TCommand) { Win.EditFind->ExecuteFindByHistory(MenuIndex()); });
        Window(cmFindReplaceHidtoryClear, [](TWin& Win, TWork*, TCommand) {
            // The find side is told only when the option object reports that the history was
            // cleared.
            if (AppOption().ClearFindReplaceHistory()) Win.EditFind->ReflectFindReplaceHistoryClear();
        });
        // Passes a zero-based entry number: cmExecuteInternet1 gives 0. The AI blocks below count
        // in the same way, each from the first command of its own block.
        PaneRange(cmExecuteInternet1, cmExecuteInternet8,
                  [](TWin& Win, TWork*, TCommand C) { Win.EditFind->ExecuteInternet(C - cmExecuteInternet1); });
        // Always entry 0, so the popup menu's search is the same as cmExecuteInternet1.
        Pane(cmPopupMenuEditorBodySearchInternet, [](TWin& Win, TWork*, TCommand) { Win.EditFind->ExecuteInternet(0); });
        PaneRange(cmExecuteAi1, cmExecuteAi8, [](TWin& Win, TWork*, TCommand C) { Win.EditFind->AiExecute(C - cmExecuteAi1); });
        PaneRange(cmPopupMenuEditorBodySearchAi1, cmPopupMenuEditorBodySearchAi8,
                  [](TWin& Win, TWork*, TCommand C) { Win.EditFind->AiExecute(C - cmPopupMenuEditorBodySearchAi1); });
        // Needs no pane, unlike the commands that start an AI run, so a run can still be stopped
        // when no pane has the focus.
        Window(cmExecuteAiStop, [](TWin& Win, TWork*, TCommand) { Win.EditFind->AiStop(true); });
    }

    // --- Writing support: characters, library, ideas (three blocks of the same shape) -----------
    void AddWritingSupport() {
        // Command - Offset gives the kind's block: the characters' block starts at cmCharactorAdd.
        static const auto KindOf = [](TCommand C) {
            // The distance between cmCharactorAdd and cmLibraryAdd is the length of one block.
            // Dividing by it gives 0 for characters, 1 for the library and 2 for ideas. This needs
            // three blocks of equal length that follow each other directly, and
            // TWritingSupportKind in the same order.
            return TWritingSupportKind((C - cmCharactorAdd) / (cmLibraryAdd - cmCharactorAdd));
        };
        static const auto Offset = [](TCommand C) {
            // The place of a command within its block, the same for all three kinds. If a block
            // were 20 commands long, cmLibraryAdd + 3 would lie 23 after cmCharactorAdd: KindOf
            // gives 23 / 20 = 1 and Offset gives 23 % 20 = 3.
            return static_cast<int32_t>((C - cmCharactorAdd) % (cmLibraryAdd - cmCharactorAdd));
        };
        // Only the characters' command names appear below. Their distances from cmCharactorAdd are
        // added to the first command of each block, so a command added to one block must be added
        // to the other two at the same place.
        for (TCommand First : {cmCharactorAdd, cmLibraryAdd, cmIdeaAdd}) {
            Window(First, [](TWin& Win, TWork*, TCommand C) { Win.WritingSupportAdd(KindOf(C)); });
            // The Index commands act on the last menu pick, while the plain delete and edit
            // commands act on the item selected in the window. The edit pair below follows the
            // same split.
            Window(TCommand(First + (cmCharactorDelIndex - cmCharactorAdd)),
                   [](TWin& Win, TWork*, TCommand C) { Win.WritingSupportDel(KindOf(C), MenuIndex()); });
            Window(TCommand(First + (cmCharactorDel - cmCharactorAdd)), [](TWin& Win, TWork*, TCommand C) {
                Win.WritingSupportDel(KindOf(C), Win.WritingSupportSelectedItem(KindOf(C)));
            });
            Window(TCommand(First + (cmCharactorEditIndex - cmCharactorAdd)),
                   [](TWin& Win, TWork*, TCommand C) { Win.WritingSupportEdit(KindOf(C), MenuIndex()); });
            Window(TCommand(First + (cmCharactorEdit - cmCharactorAdd)), [](TWin& Win, TWork*, TCommand C) {
                Win.WritingSupportEdit(KindOf(C), Win.WritingSupportSelectedItem(KindOf(C)));
            });
            // One command for each move kind, in the order of TMoveKind. The handler gets M back
            // by taking the distance of the top command from the command's offset, so the first of
            // them gives kind 0 in every block.
            for (int32_t M = 0; M < TMoveKindCount; ++M)
                Window(TCommand(First + (cmCharactorTop - cmCharactorAdd) + M), [](TWin& Win, TWork*, TCommand C) {
                    Win.WritingSupportMove(KindOf(C), TMoveKind(Offset(C) - (cmCharactorTop - cmCharactorAdd)));
                });
        }
    }

    // --- Selection and editing -----------------------------------------------------------------
    void AddSelectionAndEditing() {
        // The first of four range blocks; the delete, cut and copy blocks further down pass their
        // own first command to RangeKindOf in the same way.
        PaneRange(cmSelectOneChar, cmSelectPaper,
                  [](TWin&, TWork* W, TCommand C) { W->Select->SelectCaretRange(RangeKindOf(C, cmSelectOneChar)); });
        Pane(cmSelectAll, [](TWin&, TWork* W, TCommand) { W->Select->SelectAll(); });
        Pane(cmSelectBoxMode,
             [](TWin&, TWork* W, TCommand) { W->Select->SetBoxSelectMode(!W->Select->BoxSelectMode()); });
        Pane(cmSelectingByNoShiftKey,
             [](TWin&, TWork* W, TCommand) { W->Select->ChangeSelectingByNonDragAndNonKeyShift(); });
        Pane(cmSelectClear, [](TWin&, TWork* W, TCommand) { W->Select->ClearSelect(true); });
        Pane(cmOverWrite, [](TWin&, TWork* W, TCommand) { W->SetOverWrite(!W->OverWrite()); });

        using EditMethod = void (TEditWorkEdit::*)();
        // Wider than its name: besides deletions it holds the clipboard commands, the brackets,
        // the day and time input and the scenario marks. What the rows share is a TEditWorkEdit
        // method without arguments.
        static const std::pair<TCommand, EditMethod> Deletes[] = {
            {cmBs, &TEditWorkEdit::Bs},
            {cmBsWord, &TEditWorkEdit::BsWord},
            {cmBsLine, &TEditWorkEdit::BsLine},
            {cmBsParagraph, &TEditWorkEdit::BsParagraph},
            {cmBsAll, &TEditWorkEdit::BsAll},
            {cmDel, &TEditWorkEdit::Del},
            {cmDelWord, &TEditWorkEdit::DelWord},
            {cmDelLine, &TEditWorkEdit::DelLine},
            {cmDelParagraph, &TEditWorkEdit::DelParagraph},
            {cmDelAll, &TEditWorkEdit::DelAll},
            {cmDeleteAll, &TEditWorkEdit::DeleteAll},
            {cmCut, &TEditWorkEdit::CutClip},
            {cmCutAll, &TEditWorkEdit::CutClipAll},
            {cmCutWithoutVlMarkup, &TEditWorkEdit::CutClipWithoutVlMarkup},
            {cmCutAllWithoutVlMarkup, &TEditWorkEdit::CutClipAllWithoutVlMarkup},
            {cmCopy, &TEditWorkEdit::CopyClip},
            {cmCopyAll, &TEditWorkEdit::CopyClipAll},
            {cmCopyWithoutVlMarkup, &TEditWorkEdit::CopyClipWithoutVlMarkup},
            {cmCopyAllWithoutVlMarkup, &TEditWorkEdit::CopyClipAllWithoutVlMarkup},
            {cmPaste, &TEditWorkEdit::PasteClip},
            {cmPasteWithoutVlMarkup, &TEditWorkEdit::PasteClipWithoutVlMarkup},
            {cmInputKakko, &TEditWorkEdit::InputKakko},
            {cmDeleteKakko, &TEditWorkEdit::DeleteKakko},
            {cmInputToDayTimeFormat, &TEditWorkEdit::InputToDayTimeFormat},
            {cmInputScenarioBatuBatu, &TEditWorkEdit::InputScenarioBatuBatu},
            {cmInputScenarioTenTen, &TEditWorkEdit::InputScenarioTenTen},
            {cmInputScenarioSenSen, &TEditWorkEdit::InputScenarioSenSen},
        };
        for (const auto& [Command, Method] : Deletes) {
            (void)Method;
            // Looks the method up again by command, since a plain function pointer carries no
            // state. W needs no test here because Pane registered the command.
            Pane(Command, [](TWin&, TWork* W, TCommand C) {
                for (const auto& [Cmd, M] : Deletes)
                    if (Cmd == C) (W->Edit->*M)();
            });
        }
        PaneRange(cmDeleteOneChar, cmDeletePaper,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->DeleteCaretRange(RangeKindOf(C, cmDeleteOneChar)); });
        PaneRange(cmCutOneChar, cmCutPaper,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->CutClipCaretRange(RangeKindOf(C, cmCutOneChar)); });
        PaneRange(cmCopyOneChar, cmCopyPaper,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->CopyClipCaretRange(RangeKindOf(C, cmCopyOneChar)); });
        // A line break exactly as the Enter key types it.
        Pane(cmInputReturn, [](TWin& Win, TWork*, TCommand) { EditorKeyDown(&Win, 0, u"\r", TShiftState()); });
        // cmPhrase1 passes 0 and cmPhrase9 passes 8, as the phrases are counted from zero.
        PaneRange(cmPhrase1, cmPhrase9, [](TWin&, TWork* W, TCommand C) { W->Edit->InputPhrase(C - cmPhrase1); });
        Pane(cmChangeAppOption_AddPhraseSelectedText, [](TWin&, TWork* W, TCommand) {
            // Without a selection the text is empty and AddPhrase returns before it asks for a
            // caption. With text it also refuses when the phrase list is full.
            if (EditApp) EditApp->AddPhrase(W->Select->SelectedText());
        });
        // The list commands: the editing engine ignores an index outside its list.
        Pane(cmInputEmojiRegular, [](TWin&, TWork* W, TCommand) { W->Edit->InputEmojiRegular(MenuIndex()); });
        // Every handler down to cmInputTime passes the pick on unchecked, so a new method added in
        // this style must itself cope with -1 and with an index left over from another menu.
        Pane(cmInputEmojiHistory, [](TWin&, TWork* W, TCommand) { W->Edit->InputEmojiHistory(MenuIndex()); });
        Pane(cmInputDakuonKana, [](TWin&, TWork* W, TCommand) { W->Edit->InputDakuonKana(MenuIndex()); });
        Pane(cmInputHanDakuonKana, [](TWin&, TWork* W, TCommand) { W->Edit->InputHanDakuonKana(MenuIndex()); });
        Pane(cmInputSmallKana, [](TWin&, TWork* W, TCommand) { W->Edit->InputSmallKana(MenuIndex()); });
        Pane(cmInputOldKana, [](TWin&, TWork* W, TCommand) { W->Edit->InputOldKana(MenuIndex()); });
        Pane(cmItemizeListmarkInput, [](TWin&, TWork* W, TCommand) { W->Edit->InputItemizeListmark(MenuIndex()); });
        Pane(cmInputToDayWithoutWeek, [](TWin&, TWork* W, TCommand) { W->Edit->InputToDayWithoutWeek(MenuIndex()); });
        Pane(cmInputToDayWithWeek, [](TWin&, TWork* W, TCommand) { W->Edit->InputToDayWithWeek(MenuIndex()); });
        Pane(cmInputTime, [](TWin&, TWork* W, TCommand) { W->Edit->InputNowTime(MenuIndex()); });
        // The argument is the command's value less a fixed 480, not less the first command of the
        // block. Moving these commands within the enumeration therefore changes what InputHashira
        // receives, and the number has to move with them.
        PaneRange(cmInputHashiraEpisode, cmInputHashiraShootedNoLineANumber,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->InputHashira(C - 480); });
        Pane(cmInputScenarioSerifu, [](TWin&, TWork* W, TCommand) { W->Edit->InputScenarioSerifu(MenuIndex()); });
        Pane(cmInputScenarioEnd, [](TWin&, TWork* W, TCommand) { W->Edit->InputScenarioEnd(MenuIndex()); });
        Pane(cmUndo, [](TWin&, TWork* W, TCommand) {
            // A pane may have no undo object; undo and redo then do nothing, though the command
            // still counts as run.
            if (TEditUndo* U = W->Edit->Undo()) U->UndoEdit();
        });
        Pane(cmRedo, [](TWin&, TWork* W, TCommand) {
            if (TEditUndo* U = W->Edit->Undo()) U->RedoEdit();
        });
        // The bar's line numbers are drawn by the sidebar: flipping them repaints it.
        Window(cmBookmarkbarLineNoVisible, [](TWin& Win, TWork*, TCommand) {
            AppOption().BookmarkbarLineNoVisible = !AppOption().BookmarkbarLineNoVisible;
            Win.FormPaint();
        });
    }

    // --- Decorations, paragraph markup, insertions and text transformations ---------------------
    void AddDecorationAndFormat() {
        using EditMethod = void (TEditWorkEdit::*)();
        // A first note shows the action bar's note button (the bar is the window's).
        Pane(cmInputNote, [](TWin& Win, TWork* W, TCommand) {
            // The note goes in first because the action bar is refreshed from the document's new
            // state; the repaint request comes last so that it shows the refreshed bar.
            W->Edit->InputNote();
            Win.RefreshActionbarVisibleAndEnable();
            Win.PaintCue();
        });
        // Decorations, paragraph settings and conversions whose method takes no argument. Commands
        // that need a pick, a number or a flag are registered one by one below this table.
        static const std::pair<TCommand, EditMethod> Plain[] = {
            {cmBold, &TEditWorkEdit::DecoBold},
            {cmItalic, &TEditWorkEdit::DecoItalic},
            {cmEmphasis, &TEditWorkEdit::DecoEmphasis},
            {cmVerticalRow, &TEditWorkEdit::DecoVerticalRow},
            {cmTextColor, &TEditWorkEdit::DecoTextColor},
            {cmTextOpacity, &TEditWorkEdit::DecoTextOpacity},
            {cmBackColor, &TEditWorkEdit::DecoBackColor},
            {cmBackOpacity, &TEditWorkEdit::DecoBackOpacity},
            {cmBosenDialog, &TEditWorkEdit::DecoBosenDialog},
            {cmFontScaleDialog, &TEditWorkEdit::DecoFontScaleDialog},
            {cmSmallStrUpper, &TEditWorkEdit::DecoSmallStrUpper},
            {cmSmallStrUnder, &TEditWorkEdit::DecoSmallStrUnder},
            {cmWarichu, &TEditWorkEdit::DecoWarichu},
            {cmRubiAozora, &TEditWorkEdit::DecoRubiAozora},
            {cmRubiVlMarkupOrAozora, &TEditWorkEdit::DecoRubiVlMarkupOrAozora},
            {cmBotenKakuyomu, &TEditWorkEdit::DecoBotenKakuyomu},
            {cmKanbunRe, &TEditWorkEdit::InputKanbunRe},
            {cmKanbunOne, &TEditWorkEdit::InputKanbunOne},
            {cmKanbunTwo, &TEditWorkEdit::InputKanbunTwo},
            {cmKanbunThree, &TEditWorkEdit::InputKanbunThree},
            {cmKanbunOneRe, &TEditWorkEdit::InputKanbunOneRe},
            {cmKanbunJyo, &TEditWorkEdit::InputKanbunJyo},
            {cmKanbunCyu, &TEditWorkEdit::InputKanbunCyu},
            {cmKanbunGe, &TEditWorkEdit::InputKanbunGe},
            {cmKanbunKou, &TEditWorkEdit::InputKanbunKou},
            {cmKanbunOtsu, &TEditWorkEdit::InputKanbunOtsu},
            {cmKanbunHei, &TEditWorkEdit::InputKanbunHei},
            {cmKanbunKaeri, &TEditWorkEdit::InputKanbunKaeri},
            {cmKanbunOkurigana, &TEditWorkEdit::InputKanbunOkurigana},
            {cmKanbunDelete, &TEditWorkEdit::DeleteKanbun},
            {cmParagraphBold, &TEditWorkEdit::ParagraphBold},
            {cmParagraphItalic, &TEditWorkEdit::ParagraphItalic},
            {cmParagraphTextColor, &TEditWorkEdit::ParagraphTextColor},
            {cmParagraphTextOpacity, &TEditWorkEdit::ParagraphTextOpacity},
            {cmParagraphTextColorClear, &TEditWorkEdit::ParagraphTextColorClear},
            {cmParagraphBackColor, &TEditWorkEdit::ParagraphBackColor},
            {cmParagraphBackOpacity, &TEditWorkEdit::ParagraphBackOpacity},
            {cmParagraphBackColorClear, &TEditWorkEdit::ParagraphBackColorClear},
            {cmParagraphLineProperty, &TEditWorkEdit::ParagraphLinePropertyDialog},
            {cmParagraphLinePropertyClear, &TEditWorkEdit::ParagraphLinePropertyClear},
            {cmParagraphKeikakomi, &TEditWorkEdit::ParagraphKeikakomi},
            {cmDelDecoParagraph, &TEditWorkEdit::DecoDeleteParagraph},
            {cmDelDeco, &TEditWorkEdit::DecoDelete},
            {cmDelDecoParagraphAll, &TEditWorkEdit::DecoDeleteParagraphAll},
            {cmDelDecoAll, &TEditWorkEdit::DecoDeleteAll},
            {cmDeleteNote, &TEditWorkEdit::DeleteNote},
            {cmInputSeparatorDialog, &TEditWorkEdit::InputSeparatorDialog},
            {cmKaiPageInput, &TEditWorkEdit::KaiPageInput},
            {cmKaiPageDelete, &TEditWorkEdit::KaiPageDelete},
            {cmZen, &TEditWorkEdit::ConvertZen},
            {cmHan, &TEditWorkEdit::ConvertHan},
            {cmHira, &TEditWorkEdit::ConvertHira},
            {cmKata, &TEditWorkEdit::ConvertKata},
            {cmUpCase, &TEditWorkEdit::ConvertUpcase},
            {cmLowCase, &TEditWorkEdit::ConvertLowcase},
            {cmCharTypeUnity, &TEditWorkEdit::CharTypeUnity},
            {cmIndentInc, &TEditWorkEdit::IndentInc},
            {cmIndentDec, &TEditWorkEdit::IndentDec},
            {cmIndentDialog, &TEditWorkEdit::IndentDialog},
            {cmIndentClear, &TEditWorkEdit::IndentClear},
            {cmTopIndentInc, &TEditWorkEdit::TopIndentInc},
            {cmTopIndentDec, &TEditWorkEdit::TopIndentDec},
            {cmTopIndentDialog, &TEditWorkEdit::TopIndentDialog},
            {cmTopIndentClear, &TEditWorkEdit::TopIndentClear},
            {cmMadomidashiCharLength, &TEditWorkEdit::MadomidashiTargetCharLengthDialog},
            {cmMadomidashiClear, &TEditWorkEdit::MadomidashiClear},
            {cmJizumeHankakuLength, &TEditWorkEdit::JizumeHankakuLengthDialog},
            {cmJizumeClear, &TEditWorkEdit::JizumeClear},
            {cmAlignmentLeft, &TEditWorkEdit::AlignmentLeft},
            {cmAlignmentCenter, &TEditWorkEdit::AlignmentCenter},
            {cmAlignmentRight, &TEditWorkEdit::AlignmentRight},
            {cmJiyoseHankakuLength, &TEditWorkEdit::JiyoseHankakuLengthDialog},
            {cmInLineJiyoseCharLength, &TEditWorkEdit::InLineJiyoseCharLengthDialog},
            {cmAlignmentClear, &TEditWorkEdit::AlignmentClear},
            {cmRestore, &TEditWorkEdit::Restore},
        };
        for (const auto& [Command, Method] : Plain) {
            (void)Method;
            Pane(Command, [](TWin&, TWork* W, TCommand C) {
                for (const auto& [Cmd, M] : Plain)
                    if (Cmd == C) (W->Edit->*M)();
            });
        }
        Pane(cmRegularDeco, [](TWin&, TWork* W, TCommand) { W->Edit->DecoRegularDeco(MenuIndex()); });
        // The numbered commands pass a fixed position, 0 for cmRegularDeco1, where cmRegularDeco
        // passes the menu pick. Both reach the same method, so they can be bound to keys without
        // depending on what was picked last.
        PaneRange(cmRegularDeco1, cmRegularDeco7, [](TWin&, TWork* W, TCommand C) { W->Edit->DecoRegularDeco(C - cmRegularDeco1); });
        Pane(cmFontChange, [](TWin&, TWork* W, TCommand) { W->Edit->DecoFontChangeFontIndex(MenuIndex()); });
        // The side lines, by kind and colour; the block's submenu headers do nothing.
        for (int32_t Id = cmBosenUnderMenu; Id <= 340; ++Id)
            if ((Id - cmBosenUnderMenu) % 7 != 0)
                Pane(TCommand(Id), [](TWin&, TWork* W, TCommand C) { ExecuteCommandBosen(W, C); });
        // +5 (the largest) .. -5.
        PaneRange(cmFontScaleBig5, cmFontScaleSmall5,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->DecoFontScale(cmFontScaleNormal - C); });
        // Without own tags the ruby goes into the text in the pane's notation (web-novel sites,
        // Aozora), so the ruby key works in every style that reads a ruby.
        Pane(cmRubi, [](TWin&, TWork* W, TCommand) { W->Edit->DecoRubiVlMarkupOrAozora(); });
        Pane(cmRubiReverse, [](TWin&, TWork* W, TCommand) { W->Edit->DecoRubi(true); });
        // The kind is counted from the submenu's header command cmBotenMenu, not from the first
        // mark, so the header's place just before the marks is part of the mapping. The reverse
        // block below counts from its own header.
        PaneRange(cmBotenGoma, cmBotenBatu,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->DecoBotenKind(TBotenKind(C - cmBotenMenu)); });
        PaneRange(cmBotenReverseGoma, cmBotenReverseBatu,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->DecoBotenReverseKind(TBotenKind(C - cmBotenReverseMenu)); });
        Pane(cmInputSeparator, [](TWin&, TWork* W, TCommand) { W->Edit->InputSeparator(MenuIndex()); });
        // The emoji of a category: the categories' submenu entries follow two fixed entries.
        Pane(cmInputEmojiCategory, [](TWin&, TWork* W, TCommand) {
            // Parent index 2 is category 0 and index 5 is category 3. An index of 0 or 1 belongs
            // to the fixed entries, and a lower one means that no submenu was opened; in both
            // cases nothing is typed. The menu pick then chooses the emoji within the category.
            if (LastSubMenuParentIndex >= 2) W->Edit->InputEmojiCategroy(LastSubMenuParentIndex - 2, MenuIndex());
        });
        // +5 .. 0 (normal).
        PaneRange(cmMadomidashiFontScaleBig5, cmMadomidashiFontScaleNormal,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->MadomidashiTargetFontScale(cmMadomidashiFontScaleNormal - C); });
        // The flags are positional and easy to mix up. The InsertReturnUnenable command keeps the
        // first one and turns the other four round; the two RestoreCopyAll commands pass those
        // same four values without the leading one. A change to one command usually has to be
        // carried over to its partner.
        Pane(cmRestoreCopy, [](TWin&, TWork* W, TCommand) { W->Edit->RestoreCopy(false, true, false, false, false); });
        Pane(cmRestoreCopyInsertReturnUnenable,
             [](TWin&, TWork* W, TCommand) { W->Edit->RestoreCopy(false, false, true, true, true); });
        Pane(cmRestoreCopyAll, [](TWin&, TWork* W, TCommand) { W->Edit->RestoreCopyAll(true, false, false, false); });
        Pane(cmRestoreCopyAllInsertReturnUnenable,
             [](TWin&, TWork* W, TCommand) { W->Edit->RestoreCopyAll(false, true, true, true); });
        Pane(cmConnect, [](TWin&, TWork* W, TCommand) { W->Edit->Connect(false); });
        Pane(cmConnectDeleteSpace, [](TWin&, TWork* W, TCommand) { W->Edit->Connect(true); });
        Pane(cmRestoreScenario, [](TWin&, TWork* W, TCommand) { W->Edit->RestoreScenario(true, true); });
        Pane(cmRestoreScenarioWithoutTogakiRenketu, [](TWin&, TWork* W, TCommand) { W->Edit->RestoreScenario(false, false); });
    }

    // --- Caret, scroll and outline -------------------------------------------------------------
    void AddCaretScrollAndOutline() {
        using CaretMethod = void (TEditWorkCaret::*)();
        // Caret moves without an argument. The table covers plain moves and jumps alike, because
        // JumpLineNoDialog and the last-position jumps have the same signature.
        static const std::pair<TCommand, CaretMethod> Moves[] = {
            {cmCursorLeft, &TEditWorkCaret::CursorLeft},
            {cmCursorRight, &TEditWorkCaret::CursorRight},
            {cmCursorUp, &TEditWorkCaret::CursorUp},
            {cmCursorDown, &TEditWorkCaret::CursorDown},
            {cmCtrlCursorLeft, &TEditWorkCaret::CtrlCursorLeft},
            {cmCtrlCursorRight, &TEditWorkCaret::CtrlCursorRight},
            {cmCtrlCursorUp, &TEditWorkCaret::CtrlCursorUp},
            {cmCtrlCursorDown, &TEditWorkCaret::CtrlCursorDown},
            {cmCaretCharBack, &TEditWorkCaret::CaretCharBack},
            {cmCaretCharFoward, &TEditWorkCaret::CaretCharFoward},
            {cmCaretLineBack, &TEditWorkCaret::CaretLineBack},
            {cmCaretLineForward, &TEditWorkCaret::CaretLineForward},
            {cmCaretLineTop, &TEditWorkCaret::CaretLineTop},
            {cmCaretLineBottom, &TEditWorkCaret::CaretLineBottom},
            {cmCaretParagraphTop, &TEditWorkCaret::CaretParagraphTop},
            {cmCaretParagraphBottom, &TEditWorkCaret::CaretParagraphBottom},
            {cmCaretTop, &TEditWorkCaret::CaretTop},
            {cmCaretBottom, &TEditWorkCaret::CaretBottom},
            {cmCaretWordBack, &TEditWorkCaret::CaretWordBack},
            {cmCaretWordForward, &TEditWorkCaret::CaretWordForward},
            {cmCaretGamenBackOrPageBack, &TEditWorkCaret::CaretGamenBackOrPageBack},
            {cmCaretGamenForwardOrPageForward, &TEditWorkCaret::CaretGamenForwardOrPageForward},
            {cmCaretHeadingBack, &TEditWorkCaret::CaretHeadingBack},
            {cmCaretHeadingForward, &TEditWorkCaret::CaretHeadingForward},
            // The heading-number submenu jumps to the chosen heading itself.
            {cmCaretHeadingNo, &TEditWorkCaret::CaretHeadingForward},
            {cmCaretInput, &TEditWorkCaret::JumpLineNoDialog},
            {cmCaretLastEditPosition, &TEditWorkCaret::JumpLastEditStringPoint},
            {cmCaretLastCaret, &TEditWorkCaret::LastCaret},
        };
        for (const auto& [Command, Method] : Moves) {
            (void)Method;
            // The linear search through the table runs once for each key press, which costs little
            // beside the caret move itself.
            Pane(Command, [](TWin&, TWork* W, TCommand C) {
                for (const auto& [Cmd, M] : Moves)
                    if (Cmd == C) (W->Caret->*M)();
            });
        }
        using ScrollMethod = void (TEditWorkScroll::*)();
        // Indexed directly by the command's offset, unlike the tables of pairs, so the rows must
        // stand in exactly the order of the enumeration from cmScrollLineUpOneDot on.
        static const ScrollMethod Scrolls[] = {
            &TEditWorkScroll::ScrollLineUpOneDot,     &TEditWorkScroll::ScrollLineDownOneDot,
            &TEditWorkScroll::ScrollLineUpOneLine,    &TEditWorkScroll::ScrollLineDownOneLine,
            &TEditWorkScroll::ScrollLineUpGamenOrPage, &TEditWorkScroll::ScrollLineDownGamenOrPage,
            &TEditWorkScroll::ScrollCharUpOneDot,     &TEditWorkScroll::ScrollCharDownOneDot,
            &TEditWorkScroll::ScrollCharUpOneChar,    &TEditWorkScroll::ScrollCharDownOneChar,
            &TEditWorkScroll::ScrollCharUpGamen,      &TEditWorkScroll::ScrollCharDownGamen,
        };
        // Catches a scroll command added to or removed from the enumeration without a matching row
        // here. It compares only the number of entries; two swapped rows would still compile.
        static_assert(std::size(Scrolls) == cmScrollCharDownGamen - cmScrollLineUpOneDot + 1);
        // cmScrollLineUpOneDot + 3 takes Scrolls[3], which is ScrollLineDownOneLine. The call to
        // get() is needed because the member-pointer operator works on the raw pointer and not on
        // the smart pointer that holds the scroll object.
        PaneRange(cmScrollLineUpOneDot, cmScrollCharDownGamen,
                  [](TWin&, TWork* W, TCommand C) { (W->Scroll.get()->*Scrolls[C - cmScrollLineUpOneDot])(); });

        using EditMethod = void (TEditWorkEdit::*)();
        // Commands on the heading tree that take no heading number. The two that need one, fold
        // toggle and heading check, are registered separately below.
        static const std::pair<TCommand, EditMethod> Outline[] = {
            {cmOutlinebarTreeOpen, &TEditWorkEdit::TreeOpen},
            {cmOutlinebarTreeClose, &TEditWorkEdit::TreeClose},
            {cmOutlinebarTreeOpenCloseToggle, &TEditWorkEdit::TreeOpenCloseToggle},
            {cmNodeMovePrev, &TEditWorkEdit::NodeMovePrev},
            {cmNodeMoveNext, &TEditWorkEdit::NodeMoveNext},
            {cmNodeLevelUp, &TEditWorkEdit::NodeLevelUp},
            {cmNodeLevelDown, &TEditWorkEdit::NodeLevelDown},
            {cmNodeAdd, &TEditWorkEdit::NodeAdd},
            {cmNodeDel, &TEditWorkEdit::NodeDel},
            {cmNodeEmptyInputLine, &TEditWorkEdit::NodeEmptyInputLine},
        };
        for (const auto& [Command, Method] : Outline) {
            (void)Method;
            Pane(Command, [](TWin&, TWork* W, TCommand C) {
                for (const auto& [Cmd, M] : Outline)
                    if (Cmd == C) (W->Edit->*M)();
            });
        }
        // From a menu or a key they act on the heading of the outline bar's selected line, as their
        // status reads (the bar's own buttons pass the heading they were pressed on).
        Pane(cmOutlinebarNodeOpenCloseToggle,
             [](TWin& Win, TWork* W, TCommand) { W->Edit->NodeFoldExecute(SelectedHeadingStringNo(Win, *W)); });
        // The heading is looked up when the command runs, from the line selected in the outline
        // bar at that moment; with no matching heading the edit engine receives -1.
        Pane(cmHeadingCheckExecute,
             [](TWin& Win, TWork* W, TCommand) { W->Edit->HeadingCheckExecute(SelectedHeadingStringNo(Win, *W)); });
    }

    // --- Application ---------------------------------------------------------------------------
    void AddApplication() {
        Window(cmExecutePopupMenuBody, [](TWin& Win, TWork*, TCommand) { Win.EditMenu->ExecutePopupMenuBodyAtCaret(); });
        using AppMethod = void (TEditApp::*)();
        // Application-wide dialogs and actions, called on the global EditApp and not on the
        // window. CheckUpdate can end in Terminate, so this group too may leave the window closed
        // when it returns.
        static const std::pair<TCommand, AppMethod> App[] = {
            {cmEditEmojiRegular, &TEditApp::EditEmojiRegular},
            {cmEmojiCashFileClear, &TEditApp::EmojiCashFileClear},
            {cmChangeAppOption_KeyCustomize, &TEditApp::KeyCustomize},
            {cmChangeAppOption_KeyCustomizeClear, &TEditApp::KeyCustomizeClear},
            {cmSupport, &TEditApp::SupportDialog},
            {cmAbout, &TEditApp::Version},
            {cmUpdate, &TEditApp::CheckUpdate},
        };
        for (const auto& [Command, Method] : App) {
            (void)Method;
            // Tested once before the search, as the application object may not exist, for example
            // when a window is driven without it.
            Window(Command, [](TWin&, TWork*, TCommand C) {
                if (!EditApp) return;
                for (const auto& [Cmd, M] : App)
                    if (Cmd == C) (EditApp->*M)();
            });
        }
        // The handler hands on the command itself and WebPageAddress chooses the address. A
        // further page needs a case there as well, or its address is empty.
        for (TCommand Page : {cmHelp, cmTrouble, cmHomepage, cmX})
            Window(Page, [](TWin&, TWork*, TCommand C) {
                if (EditApp) EditApp->OpenWebPage(C);
            });
    }

    // The braces start every slot with a null Run and NeedsPane false, so a command that no group
    // registers reads as having no handler. An index is a command value, hence the size
    // TCommandCount.
    std::array<RHandler, TCommandCount> FTable{};
};

// Built on the first call and kept until the program ends, so it does not depend on the order in
// which globals of other units are set up. References to its slots stay valid throughout.
const THandlerTable& Handlers() {
    static const THandlerTable Table;
    return Table;
}

}  // namespace

// The bound is tested first, and the short-circuit keeps an out-of-range value from ever reaching
// the array.
bool CommandHasHandler(TCommand Command) {
    // The enumeration is unsigned: only the upper bound can be crossed.
    return static_cast<int32_t>(Command) < TCommandCount && Handlers()[Command].Run != nullptr;
}

// False also for a command without a handler, so the answer alone does not tell a window command
// from one that cannot run.
bool CommandNeedsPane(TCommand Command) { return CommandHasHandler(Command) && Handlers()[Command].NeedsPane; }

// Compares enumeration values, both ends included: the document commands from cmFileNew to
// cmFileCloseAll and the edit commands from cmSelectMenu to cmRedo. After these ExecuteCommand
// always refreshes the toolbar. A new document or edit command placed outside the two ranges
// refreshes it only when it makes or clears a selection.
bool CommandRefreshesToolbar(TCommand Command) {
    return (Command >= cmFileNew && Command <= cmFileCloseAll) || (Command >= cmSelectMenu && Command <= cmRedo);
}

// Splits a side-line command into kind and colour. The block is made of groups of seven: a submenu
// header, then six colours. For cmBosenUnderMenu + 9 the kind is 9 / 7 + 1 = 2 and the colour
// index 9 % 7 - 1 = 1. Kinds start at 1, colours run from 0 to 5. On false the two outputs are
// left as they were.
bool BosenKindAndColorOfCommand(TCommand Command, int32_t& Kind, int32_t& ColorIndex) {
    // The upper bound is the same 340 that ends the registration loop in AddDecorationAndFormat;
    // the two must change together, or registered commands would be turned away here.
    if (Command < cmBosenUnderMenu || Command > 340) return false;
    const int32_t c = Command - cmBosenUnderMenu;
    // Offsets 0, 7, 14 and so on are submenu headers, which name a kind but no colour; the
    // registration loop skips them by the same test.
    if (c % 7 == 0) return false;
    Kind = c / 7 + 1;
    ColorIndex = c % 7 - 1;
    return true;
}

// Reports nothing back: without a pane, or for a value that is not a side-line command, it returns
// and the text stays unchanged.
void ExecuteCommandBosen(TWork* Work, TCommand Command) {
    int32_t Kind = 0, ColorIndex = 0;
    if (!Work || !BosenKindAndColorOfCommand(Command, Kind, ColorIndex)) return;
    Work->Edit->DecoBosen(TBosenKind(Kind), ColorIndex);
}

// Runs one command without the surrounding steps of ExecuteCommand: no busy check, no caret hold
// and no toolbar refresh. The dispatch kind decides first, and only cdRun reaches the handler
// table. The result tells what happened, not whether the operation itself succeeded, since
// handlers return nothing.
TCommandRun DoExecuteCommand(TWin* Win, TCommand Command) {
    if (!Win) return crNothing;
    // Null when no pane has the focus. That is not an error yet, because window commands run
    // without one; it is tested only after the slot is known.
    TWork* Work = Win->FocusWork();
    switch (CommandDispatch(Command).Kind) {
        case cdNotAvailable:
            if (EditApp) EditApp->NotAvailable();
            return crNotAvailable;
        case cdNothing:
            return crNothing;
        case cdOption:
            // A false answer from the option handler becomes crOption, which tells a recognised
            // but unexecuted option row from one that ran.
            return ExecuteOptionCommand(Win, Command) ? crRun : crOption;
        case cdGap:
            return crGap;
        case cdRun:
            break;
    }
    const RHandler& H = Handlers()[Command];
    // Covers a command that the dispatch table marks as runnable but that no group registered: it
    // counts as a gap instead of calling a null pointer.
    if (!H.Run) return crGap;
    if (H.NeedsPane && !Work) return crNoPane;
    // The handler may destroy the window. Nothing after this line uses Win or Work, and H refers
    // to the static table, so returning is all that is left to do.
    H.Run(*Win, Work, Command);
    return crRun;
}

// Wraps DoExecuteCommand with what the user sees: the caret is held before the command, the
// toolbar and the caret flash are brought up to date after it. The steps before the dispatch may
// use Win freely; those after it depend on the life token.
void ExecuteCommand(TWin* Win, TCommand Command) {
    // A window that does not take mouse and keys loses the command; it is neither queued nor
    // reported.
    if (!Win || !Win->EnableMouseKey()) return;
    // A command acts on whole tables.
    Win->CompleteFirstPageAnalysis();
    // Set before the dispatch, so that code running inside the command can read it, and because
    // the window may no longer exist afterwards.
    Win->Now.ExecutedCommand = Command;
    TimerFlashCaretHold(Win, true);
    // The command may close its own window (its last document, the window itself): after it,
    // the window is touched only while it lives.
    const std::weak_ptr<const bool> Alive = Win->LifeToken();
    // Asks for the focused pane anew on each call, as the command may move the focus or remove the
    // pane. A window without a pane counts as having no selection. The lambda keeps a bare window
    // pointer, so its second call must come after the life check.
    const auto Selected = [Win] {
        const TWork* W = Win->FocusWork();
        return W && W->Select && W->Select->Selected();
    };
    // Only the fact of a selection is remembered, not its extent. Growing one from three to five
    // characters gives true before and after, and the buttons, which depend only on whether
    // something is selected, need no refresh.
    const bool WasSelected = Selected();
    // The result is dropped: the handling below depends on the command and on the selection, not
    // on whether the command ran.
    DoExecuteCommand(Win, Command);
    // Has to stand before the next use of Selected, which would otherwise read through a pointer
    // to a destroyed window.
    if (Alive.expired()) return;
    // Any other command that made or cleared a selection (a caret move with Shift, or one that
    // ends the selecting): the cut, copy and marking buttons follow it.
    if (!CommandRefreshesToolbar(Command) && Selected() == WasSelected) return;
    // RefreshToolbar tells whether a button's state changed, so the whole window is repainted only
    // when there is something new to show.
    if (Win->RefreshToolbar()) Win->FormPaint();
    TimerFlashCaretReset(Win);
}
