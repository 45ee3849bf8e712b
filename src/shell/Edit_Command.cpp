#include "shell/Edit_Command.h"

#include <array>
#include <memory>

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
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

namespace {

// One handler per command the executor runs. Work is the focused pane (never null for a
// handler that needs one); Command lets one handler serve a block of commands.
using FHandler = void (*)(TWin& Win, TWork* Work, TCommand Command);
struct RHandler {
    FHandler Run = nullptr;
    bool NeedsPane = false;
};

// The index of the last menu pick; a list command checks it against its own list.
int32_t MenuIndex() { return LastMenuItemIndex; }

TRangeKind RangeKindOf(TCommand Command, TCommand First) { return TRangeKind(rkOneChar + (Command - First)); }

class THandlerTable {
public:
    THandlerTable() {
        AddWindowsAndDocuments();
        AddSelectionAndEditing();
        AddCaretScrollAndOutline();
        AddApplication();
    }
    const RHandler& operator[](TCommand Command) const { return FTable[Command]; }

private:
    void Add(TCommand Command, FHandler Run, bool NeedsPane) { FTable[Command] = RHandler{Run, NeedsPane}; }
    void Pane(TCommand Command, FHandler Run) { Add(Command, Run, true); }
    void Window(TCommand Command, FHandler Run) { Add(Command, Run, false); }
    void PaneRange(TCommand First, TCommand Last, FHandler Run) {
        for (int32_t id = First; id <= Last; ++id) Pane(TCommand(id), Run);
    }

    // --- Windows and documents -----------------------------------------------------------------
    void AddWindowsAndDocuments() {
        Window(cmWindowAddFileNew, [](TWin&, TWork*, TCommand) {
            if (EditApp) EditApp->WindowAddFileNew(true);
        });
        Window(cmWindowChange, [](TWin&, TWork*, TCommand) {
            if (EditApp) EditApp->WindowChange(MenuIndex());
        });
        Window(cmWindowClose, [](TWin&, TWork*, TCommand) {
            if (EditApp && SdiManager) EditApp->WindowClose(SdiManager->FormIndex());
        });
        Window(cmWindowFullScreenToggle, [](TWin& Win, TWork*, TCommand) { Win.ChangeFullScreen(); });
        Window(cmChangeWork, [](TWin& Win, TWork*, TCommand) { Win.NextWork(); });
        Window(cmFileNew, [](TWin& Win, TWork*, TCommand) { Win.EditFile->NewFile(); });
        Window(cmFileCloseAll, [](TWin& Win, TWork*, TCommand) { Win.EditFile->CloseAllFile(); });
        Window(cmTerminate, [](TWin&, TWork*, TCommand) {
            if (EditApp) EditApp->Terminate();
        });
        Pane(cmPrintPreview, [](TWin&, TWork* W, TCommand) { W->SetPreview(!W->Preview()); });
    }

    // --- Selection and editing -----------------------------------------------------------------
    void AddSelectionAndEditing() {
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
            Pane(Command, [](TWin&, TWork* W, TCommand C) {
                for (const auto& [Cmd, M] : Deletes)
                    if (Cmd == C) (W->Edit.get()->*M)();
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
        PaneRange(cmPhrase1, cmPhrase9, [](TWin&, TWork* W, TCommand C) { W->Edit->InputPhrase(C - cmPhrase1); });
        Pane(cmChangeAppOption_AddPhraseSelectedText, [](TWin&, TWork* W, TCommand) {
            const String Text = W->Select->SelectedText();
            AppOption().AddPhrase(Text, Text);
        });
        // The list commands: the editing engine ignores an index outside its list.
        Pane(cmInputEmojiRegular, [](TWin&, TWork* W, TCommand) { W->Edit->InputEmojiRegular(MenuIndex()); });
        Pane(cmInputEmojiHistory, [](TWin&, TWork* W, TCommand) { W->Edit->InputEmojiHistory(MenuIndex()); });
        Pane(cmInputDakuonKana, [](TWin&, TWork* W, TCommand) { W->Edit->InputDakuonKana(MenuIndex()); });
        Pane(cmInputHanDakuonKana, [](TWin&, TWork* W, TCommand) { W->Edit->InputHanDakuonKana(MenuIndex()); });
        Pane(cmInputSmallKana, [](TWin&, TWork* W, TCommand) { W->Edit->InputSmallKana(MenuIndex()); });
        Pane(cmInputOldKana, [](TWin&, TWork* W, TCommand) { W->Edit->InputOldKana(MenuIndex()); });
        Pane(cmItemizeListmarkInput, [](TWin&, TWork* W, TCommand) { W->Edit->InputItemizeListmark(MenuIndex()); });
        Pane(cmInputToDayWithoutWeek, [](TWin&, TWork* W, TCommand) { W->Edit->InputToDayWithoutWeek(MenuIndex()); });
        Pane(cmInputToDayWithWeek, [](TWin&, TWork* W, TCommand) { W->Edit->InputToDayWithWeek(MenuIndex()); });
        Pane(cmInputTime, [](TWin&, TWork* W, TCommand) { W->Edit->InputNowTime(MenuIndex()); });
        PaneRange(cmInputHashiraEpisode, cmInputHashiraShootedNoLineANumber,
                  [](TWin&, TWork* W, TCommand C) { W->Edit->InputHashira(C - 480); });
        Pane(cmInputScenarioSerifu, [](TWin&, TWork* W, TCommand) { W->Edit->InputScenarioSerifu(MenuIndex()); });
        Pane(cmInputScenarioEnd, [](TWin&, TWork* W, TCommand) { W->Edit->InputScenarioEnd(MenuIndex()); });
        Pane(cmUndo, [](TWin&, TWork* W, TCommand) {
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

    // --- Caret, scroll and outline -------------------------------------------------------------
    void AddCaretScrollAndOutline() {
        using CaretMethod = void (TEditWorkCaret::*)();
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
        };
        for (const auto& [Command, Method] : Moves) {
            (void)Method;
            Pane(Command, [](TWin&, TWork* W, TCommand C) {
                for (const auto& [Cmd, M] : Moves)
                    if (Cmd == C) (W->Caret.get()->*M)();
            });
        }
        using ScrollMethod = void (TEditWorkScroll::*)();
        static const ScrollMethod Scrolls[] = {
            &TEditWorkScroll::ScrollLineUpOneDot,     &TEditWorkScroll::ScrollLineDownOneDot,
            &TEditWorkScroll::ScrollLineUpOneLine,    &TEditWorkScroll::ScrollLineDownOneLine,
            &TEditWorkScroll::ScrollLineUpGamenOrPage, &TEditWorkScroll::ScrollLineDownGamenOrPage,
            &TEditWorkScroll::ScrollCharUpOneDot,     &TEditWorkScroll::ScrollCharDownOneDot,
            &TEditWorkScroll::ScrollCharUpOneChar,    &TEditWorkScroll::ScrollCharDownOneChar,
            &TEditWorkScroll::ScrollCharUpGamen,      &TEditWorkScroll::ScrollCharDownGamen,
        };
        static_assert(std::size(Scrolls) == cmScrollCharDownGamen - cmScrollLineUpOneDot + 1);
        PaneRange(cmScrollLineUpOneDot, cmScrollCharDownGamen,
                  [](TWin&, TWork* W, TCommand C) { (W->Scroll.get()->*Scrolls[C - cmScrollLineUpOneDot])(); });
    }

    // --- Application ---------------------------------------------------------------------------
    void AddApplication() {
        Window(cmExecutePopupMenuBody, [](TWin& Win, TWork*, TCommand) { Win.EditMenu->ExecutePopupMenuBodyAtCaret(); });
    }

    std::array<RHandler, TCommandCount> FTable{};
};

const THandlerTable& Handlers() {
    static const THandlerTable Table;
    return Table;
}

}  // namespace

bool CommandHasHandler(TCommand Command) {
    return Command >= 0 && Command < TCommandCount && Handlers()[Command].Run != nullptr;
}

bool CommandNeedsPane(TCommand Command) { return CommandHasHandler(Command) && Handlers()[Command].NeedsPane; }

bool CommandRefreshesToolbar(TCommand Command) {
    return (Command >= cmFileNew && Command <= cmFileCloseAll) || (Command >= cmSelectMenu && Command <= cmRedo);
}

bool BosenKindAndColorOfCommand(TCommand Command, int32_t& Kind, int32_t& ColorIndex) {
    if (Command < cmBosenUnderMenu || Command > 340) return false;
    const int32_t c = Command - cmBosenUnderMenu;
    if (c % 7 == 0) return false;
    Kind = c / 7 + 1;
    ColorIndex = c % 7 - 1;
    return true;
}

void ExecuteCommandBosen(TWork* Work, TCommand Command) {
    int32_t Kind = 0, ColorIndex = 0;
    if (!Work || !BosenKindAndColorOfCommand(Command, Kind, ColorIndex)) return;
    // The editing engine's side-line decoration is not built yet: the side-line commands stay
    // gaps of the dispatch table until it is (DecoBosen (Kind, ColorIndex)).
}

TCommandRun DoExecuteCommand(TWin* Win, TCommand Command) {
    if (!Win) return crNothing;
    TWork* Work = Win->FocusWork();
    switch (CommandDispatch(Command).Kind) {
        case cdNotAvailable:
            if (EditApp) EditApp->NotAvailable();
            return crNotAvailable;
        case cdNothing:
            return crNothing;
        case cdOption:
            return crOption;
        case cdGap:
            return crGap;
        case cdRun:
            break;
    }
    const RHandler& H = Handlers()[Command];
    if (!H.Run) return crGap;
    if (H.NeedsPane && !Work) return crNoPane;
    H.Run(*Win, Work, Command);
    return crRun;
}

void ExecuteCommand(TWin* Win, TCommand Command) {
    if (!Win || !Win->EnableMouseKey()) return;
    Win->Now.ExecutedCommand = Command;
    TimerFlashCaretHold(Win, true);
    // The command may close its own window (its last document, the window itself): after it,
    // the window is touched only while it lives.
    const std::weak_ptr<const bool> Alive = Win->LifeToken();
    DoExecuteCommand(Win, Command);
    if (Alive.expired() || !CommandRefreshesToolbar(Command)) return;
    if (Win->RefreshToolbar()) Win->FormPaint();
    TimerFlashCaretReset(Win);
}
