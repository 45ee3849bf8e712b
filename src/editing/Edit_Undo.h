#pragma once
// TEditUndo: the undo history of one document in an editor window. Every edit step of the
// document's text hands its result (REditResult) here; the history merges it into its last step
// (typing on, Delete or Backspace again, the further parts of a multi-place command) or records a
// new TTaskEdit. Undo and redo replay the recorded deletes and inserts through the pane's edit
// engine primitives (ExecuteDelete, ExecuteInput), re-analyse the document and put scroll, caret
// and selection of every pane back.
//
// Undo and redo are refused while an input-method composition stands in the text (its characters
// are not part of any recorded step).

#include "base/Unit_TypeRecord.h"
#include "base/Unit_Undo.h"

class TWinBase;  // the editor window (layout/Edit_WinBase.h)
class TEditTextFile;

// One part of a multi-place step.
struct RMultiEditPositions {
    RStringPoint DelStartSP, DelEndSP, InputStartSP, InputEndSP;
    String DelStr, InputStr;
};
using AMultiEditPositions = std::vector<RMultiEditPositions>;

// One undo step of the document's text.
class TTaskEdit : public TTask {
public:
    explicit TTaskEdit(TWinBase* Win) : FWin(Win) {}

    TUndoConnectKind UndoConnectKind = uckDelete;
    TEditConnectKind EditConnectKind = eckNormal;
    TWork* Work = nullptr;
    // The document the step changed (the one whose history holds it).
    TEditTextFile* TextFile = nullptr;
    bool OldSelected = false;
    RStringPoint OldSelectStartSP, OldSelectEndSP;
    AScrollVolume OldScrollVolume{}, NewScrollVolume{};
    RStringPoint OldCaretSP, NewCaretSP;
    RStringPoint DelStartSP, DelEndSP;
    RStringPoint InputStartSP, InputEndSP;
    String DelStr, InputStr;
    ABoxPositions BoxDelPositions, BoxInputPositions;
    AMultiEditPositions MultiEditPositions;
    // Steps that move whole strings (node operations) put the bookmark list back as it was
    // before and after them instead of moving it by the edit rule.
    bool BookmarksKept = false;
    AInteger OldBookmarks, NewBookmarks;

    // Appends a part of a multi-place step; the step's carets become the result's.
    void AddMultiEdit(const REditResult& EditResult);
    void ReflectNewScrollVolume(TWorkPain WorkPain, const RScrollVolume& ANewScrollVolume);

    String GetUndoCaption() const override;
    String GetRedoCaption() const override;
    void ExecuteUndo() override;
    void ExecuteRedo() override;

private:
    // A pane of the current document's that shows the step's document: Work while it still
    // does, else the focused pane, else any; nullptr when none does (nothing is replayed).
    TWork* LivePane() const;
    String Caption(const String& Arrow) const;
    // After a replay: every pane re-analysed, its scroll and caret put back.
    void RefreshAfterReplay(bool IsUndo);
    // The strings a replay of one replacement changed: Start .. OldEnd before it, Start .. NewEnd
    // after it; false for a step of several places.
    bool ReplayedStrings(bool IsUndo, int32_t& Start, int32_t& OldEnd, int32_t& NewEnd) const;
    void AnalyzeAfterReplay(bool IsUndo);

    TWinBase* FWin;
};

class TEditUndo : public TUndo {
public:
    explicit TEditUndo(TWinBase* Win) : FWin(Win) {}
    TWinBase* Win() const { return FWin; }

    bool IsMultiEditing() const { return FIsMultiEditing; }
    // The caret has been moved by the user since the last recorded edit.
    bool CaretJumped() const { return FCaretJumped; }
    void SetCaretJumped(bool Value) { FCaretJumped = Value; }

    // Undo and redo of the editor: refused (false) while an input-method composition stands in
    // the text or there is no step to take.
    bool UndoEdit();
    bool RedoEdit();
    // Records the result of an edit step (merged into the last step where the kinds allow).
    void UndoAddEdit(const REditResult& EditResult, TEditConnectKind EditConnectKind);
    // Ends the open multi-edit group.
    void MultiEditDone();
    // The last step gets the selection that a command made before its edit steps.
    void ReflectLastTaskSelectJump(const RStringPoint& OldSelectStartSP, const RStringPoint& OldSelectEndSP,
                                   const RStringPoint& OldCaretSP);
    // The newest step when it is an edit step (nullptr otherwise).
    TTaskEdit* LastEditTask() const;

private:
    bool CanConnect(TEditConnectKind EditConnectKind);
    bool CanConnectText(const REditResult& EditResult, TEditConnectKind EditConnectKind) const;
    void ConnectEdit(const REditResult& EditResult, TEditConnectKind EditConnectKind);

    TWinBase* FWin;
    bool FIsMultiEditing = false;
    bool FCaretJumped = false;
};

// Makes every new document keep a TEditUndo of its window as its undo history; the program calls
// it once at start-up.
void InstallEditUndo();
