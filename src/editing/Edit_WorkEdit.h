#pragma once
// The edit engine of a pane. Gateway of the document's text: the text of a document changes only
// through ExecuteEdit (one range deleted, one text inserted at its start, the result recorded for
// undo, every pane of the document brought up to date), and through the undo and redo replays,
// which use the step's two primitives ExecuteDelete and ExecuteInput on points the step itself
// recorded (asserted in debug builds). Two more callers of the primitives record their own
// steps: the bulk rewrite ExecuteEditPieces (replace-all, unification, fold-all: pieces applied
// from the last to the first, one analysis, one multi-edit undo step) and the node operations
// (adding, deleting and moving whole heading nodes: one step each, the bookmark list kept before
// and after). Nothing else writes the strings.
//
// On top of the step: the input path (typed, inserted and pasted text replaces the selection or
// the overwritten characters, own-markup runs and paragraph tags are kept well-formed around
// it), the text input commands, and delete, copy, cut and paste (stream and box).
//
// Clipboard: a copy puts LF line breaks on the clipboard; a paste turns LF, CRLF and a lone CR
// into CRLF before the text is input, so no bare LF ever enters a string.
//
// Every method does nothing when the pane is null. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "platform/Vcl_StringList.h"

class TWinBase;
class TWork;
class TEditUndo;
struct RVlMarkupInfo;

class TNumberList;
struct RCharTypeUnityOption;

// One piece of a bulk rewrite: DelStartSP .. DelEndSP (exclusive) replaced by InputStr.
struct REditPiece {
    RStringPoint DelStartSP, DelEndSP;
    String InputStr;
};
using AEditPiece = std::vector<REditPiece>;

// Bookmarks after an edit that replaced the strings S .. E by InputStart .. InputEnd: one on a
// deleted string goes to the edit's first string, one on the first string stays (unless line
// breaks were inserted at its element 1 with nothing deleted: its text moved down with them),
// later ones move by the net change; none lands before the edit. The edit step, undo and redo
// all apply it.
void MoveBookmarksAfterEdit(TNumberList* List, const RStringPoint& S, const RStringPoint& E,
                            const RStringPoint& InputStart, const RStringPoint& InputEnd);

class TEditWorkEdit {
public:
    TEditWorkEdit(TWinBase* Win, TWork* Work);
    TEditWorkEdit(const TEditWorkEdit&) = delete;
    TEditWorkEdit& operator=(const TEditWorkEdit&) = delete;
    virtual ~TEditWorkEdit();

    // The last selection copy of this pane was a box: its paste is a box insertion.
    bool IsBoxCopied() const { return FIsBoxCopied; }
    void SetIsBoxCopied(bool Value) { FIsBoxCopied = Value; }
    const REditResult& EditResult() const { return FEditResult; }
    bool Restoring() const { return FRestoring; }
    void SetRestoring(bool Value) { FRestoring = Value; }
    bool TreeEdiging() const { return FTreeEdiging; }
    void SetTreeEdiging(bool Value) { FTreeEdiging = Value; }
    bool KeyboardInputing() const { return FKeyboardInputing; }
    bool ForceNeedAllAnalyze() const { return FForceNeedAllAnalyze; }
    void SetForceNeedAllAnalyze(bool Value) { FForceNeedAllAnalyze = Value; }
    TEditConnectKind OldEditConnectKind() const { return FOldEditConnectKind; }
    bool StopAddUndo() const { return FStopAddUndo; }
    void SetStopAddUndo(bool Value) { FStopAddUndo = Value; }
    bool StopMarkupRenumber() const { return FStopMarkupRenumber; }
    void SetStopMarkupRenumber(bool Value) { FStopMarkupRenumber = Value; }
    TStringList& RestoreTexts() { return FRestoreTexts; }

    // --- The edit step --------------------------------------------------------------------------
    // Deletes DelStart .. DelEnd (exclusive) and inserts InputStr at DelStart (InputStartSP is
    // recorded as the input start). A refused step changes nothing. An exception inside leaves
    // the text as it was or fully changed and recorded; it is reported through the error event.
    void ExecuteEdit(const RStringPoint& DelStartSP, const RStringPoint& DelEndSP, const RStringPoint& InputStartSP,
                     const String& InputStr, TEditConnectKind EditConnectKind);
    // The primitives: no refresh, no undo.
    void ExecuteDelete(const RStringPoint& DelStartSP, const RStringPoint& DelEndSP);
    RStringPoint ExecuteInput(const RStringPoint& InputStringPoint, const String& InputStr);
    // The guard of the edit commands; Work is the pane.
    bool CanEdit(bool RefuseStopEdit, bool NeedSelection, bool RefuseSelection, TWork*& Work) const;
    void ReflectNewScrollVolumeToLastTask();
    // The document's undo history (nullptr without one).
    TEditUndo* Undo() const;

    // --- Input --------------------------------------------------------------------------------
    void InputExecute(const String& Str, bool Keyboard);
    void Input(const String& S) { InputExecute(S, false); }
    void InputByKeyboard(const String& S);
    void GetOverWriteRange(const String& Str, RStringPoint& StartSP, RStringPoint& EndSP) const;
    void AdjustVlMarkupOfInput(RStringPoint& StartSP, RStringPoint& EndSP, String& Str) const;
    void AdjustVlMarkupOfMultiLineInput(RStringPoint& StartSP, RStringPoint& EndSP, String& Str) const;
    String ContinueItemize(const String& Str, const RStringPoint& StartSP, const RStringPoint& EndSP) const;
    // The number header of the item that string NextStringNo would start: the one after the
    // number of the string before it, when that string is the first item (number 1 or below) or
    // follows the previous number; "" otherwise.
    String GetNextItemizeNumberText(int32_t NextStringNo) const;
    // Shift is held with the current key (the itemize continuation is skipped).
    bool ShiftHeld() const;

    // --- Input commands -----------------------------------------------------------------------
    void InputPhrase(int32_t PhraseIndex);
    void InputKakko();
    void DeleteKakko();
    void InputEmojiRegular(int32_t EmojiRegularIndex);
    void InputEmojiHistory(int32_t EmojiHistoryIndex);
    void InputDakuonKana(int32_t Index);
    void InputHanDakuonKana(int32_t Index);
    void InputSmallKana(int32_t Index);
    void InputOldKana(int32_t Index);
    void InputItemizeListmark(int32_t ItemizeListmarkIndex);
    void InputToDayTimeFormat();
    void InputToDayWithoutWeek(int32_t DateKindIndex);
    void InputToDayWithWeek(int32_t DateKindIndex);
    void InputNowTime(int32_t TimeKindIndex);
    void InputHashira(int32_t HashiraKindIndex);
    void InputScenarioTenTen() { if (CanInput()) Input(u"……"); }
    void InputScenarioSenSen() { if (CanInput()) Input(u"――"); }
    void InputScenarioEnd(int32_t ScenarioEndKindNumber);
    // Speaker N of the document's dialogue lines at the paragraph's top (a line of its own
    // before a paragraph that holds text, the caret then between the dialogue brackets).
    void InputScenarioSerifu(int32_t ScenarioSerifuKindNumber);
    // The time-lapse line "×××" before the caret's paragraph; on such a line, deletes it.
    void InputScenarioBatuBatu();
    bool CanInputEmoji() const;

    // --- Delete, copy, cut, paste -------------------------------------------------------------
    void Bs();
    void BsWord();
    void BsLine();
    void BsParagraph();
    void BsAll();
    void Del();
    void DelWord();
    void DelLine();
    void DelParagraph();
    void DelAll();
    void DeleteCaretRange(TRangeKind RangeKind);
    void DeleteAll();
    void CopyClip();
    void CopyClipWithoutVlMarkup();
    void CopyClipCaretRange(TRangeKind RangeKind);
    void CopyClipAll() { CopyAllText(false, true); }
    void CopyClipAllWithoutVlMarkup() { CopyAllText(true, true); }
    void CutClip() { CutSelection(false); }
    void CutClipWithoutVlMarkup() { CutSelection(true); }
    void CutClipCaretRange(TRangeKind RangeKind);
    void CutClipAll();
    void CutClipAllWithoutVlMarkup();
    bool CanPaste() const;
    void PasteClip() { PasteExecute(false); }
    void PasteClipWithoutVlMarkup() { PasteExecute(true); }

    // Internal pieces, public for their tests.
    void AdjustDeleteRangeForMarkup(bool IsBsFlavour, const RCaret& StartCaret, const RCaret& EndCaret,
                                    RStringPoint& S, RStringPoint& E, String& KeptTags, bool& MarkupTouched,
                                    RVlMarkupInfo& RunToDissolve) const;
    // The tags a delete of S .. E keeps; S and E come back widened where the range takes a
    // whole run (its tags go with it).
    String GetDeleteRangeKeptTags(RStringPoint& S, RStringPoint& E) const;
    String CompleteStreamCopyRuns(const String& Text, const RStringPoint& S, const RStringPoint& E) const;
    String CompleteBoxCopyRuns(const ABoxPositions& Pieces) const;
    // The clipboard's text with every line break as CRLF; the copy's text with every break LF.
    static String ClipboardTextToInput(const String& Text);
    static String TextToClipboardText(const String& Text);

    // The clock of the date and time commands (tests fix it); the system clock when empty.
    std::function<void(RDate& Date, RTime& Time)> Clock;
    // Puts a text on the clipboard (the system clipboard; tests put a refusing one).
    std::function<bool(const String&)> ClipboardWriter;
    // The engine's messages (the window's message dialog; tests catch them).
    std::function<void(const String&)> OnMessage;

private:
    void MakeEditResult(const RStringPoint& DelStartSP, const RStringPoint& DelEndSP,
                        const RStringPoint& InputStartSP, const RStringPoint& InputEndSP, const String& DelStr,
                        const String& InputStr, const ABoxPositions& BoxDel, const ABoxPositions& BoxInput,
                        TEditConnectKind Kind, bool OldSelected, const RStringPoint& OldSelectStartSP,
                        const RStringPoint& OldSelectEndSP, const RStringPoint& OldCaretSP, bool BoxMode);
    void RefreshWorkAfterEdit(TWork* Work, bool BoxMode, bool FirstPane);
    void AddEditUndo(TEditConnectKind EditConnectKind, bool BoxMode);
    AScrollVolume GetScrollVolumes() const;
    void ExecuteModified();
    void RestartAutoSave();
    bool CanInput() const;
    void InputKanaList(const Char* ListText, int32_t Index, const String& RoutineName);
    bool CanBackspaceInCell() const;
    bool CanDeleteInCell() const;
    bool DeleteHeadingHeaderByBs();
    // Backspace and Delete of one neighbour.
    void DeleteNeighbour(bool IsBs);
    // Deletes S .. E keeping the tags a partial run would lose.
    void DeleteRangeKeepingTags(const RStringPoint& S, const RStringPoint& E);
    void DelSelection();
    // A delete that joins strings: the runs of the later string get ids after the first
    // string's (the range then reaches the later string's end and Kept holds its rest).
    bool RenumberJoinedRuns(const RStringPoint& S, RStringPoint& E, String& Kept) const;
    String GetBoxDeleteKeptTags(const RBoxPositions& Piece) const;
    bool CopySelection(bool WithoutMarkup);
    bool CopyAllText(bool WithoutMarkup, bool ShowMessage);
    void CutSelection(bool WithoutMarkup);
    void PasteExecute(bool WithoutMarkup);
    void PadLinesForBoxPaste(const String& Text);
    // Puts the text on the clipboard with LF breaks; false when the clipboard refused it.
    bool TextToClipboard(const String& Text);

    TWinBase* FWin;
    TWork* FWork;
    bool FIsBoxCopied = false;
    REditResult FEditResult;
    TStringList FRestoreTexts;
    bool FRestoring = false;
    bool FTreeEdiging = false;
    bool FKeyboardInputing = false;
    bool FForceNeedAllAnalyze = false;
    TEditConnectKind FOldEditConnectKind = eckNormal;
    bool FStopAddUndo = false;
    bool FStopMarkupRenumber = false;
    // The box text this pane last copied: a box insertion is only its paste while the clipboard
    // still holds it.
    String FBoxCopiedText;
    bool FBoxPasting = false;

    // --- Text transformations, outline operations, IME edits and drag move -------------------
public:
    // Bulk rewrite: Pieces (in text order, not overlapping) applied from the last to the first by
    // the primitives, every pane of the document analysed once, bookmarks moved per piece, and
    // the pieces recorded as parts of one multi-edit undo step (left open: the caller ends it).
    // False when nothing changed.
    bool ExecuteEditPieces(const AEditPiece& Pieces);
    // Replaces every match lying wholly in the selection (else in the edit range) by
    // ReplaceText; one undo step.
    void Replace(const String& FindText, const String& ReplaceText, const SFindOption& FindOptions);
    // Number of Replace calls that replaced something (benchmarks read it).
    int32_t ReplaceCount() const { return FReplaceCount; }
    void ConvertExecute(int32_t Kind);
    void ConvertZen();
    void ConvertHan();
    void ConvertHira();
    void ConvertKata();
    void ConvertUpcase();
    void ConvertLowcase();
    // Asks the options (the unification dialog), unifies, stores them back.
    void CharTypeUnity();
    // The unification with the given options over the selection, else the edit range; one step.
    void CharTypeUnityExecute(const RCharTypeUnityOption& Option);
    void Restore();
    String GetRestoreText(const RStringPoint& StartSP, const RStringPoint& EndSP, bool InsertReturn, bool InsertIndent,
                          bool HeadingNo, bool WithZenkakuSpace) const;
    // Owned by the engine.
    TStringList* GetRestoreTexts(bool InsertReturnEnable, bool InsertIndentEnable, bool HeadingNoEnable,
                                 bool WithZenkakuSpace);
    void RestoreCopy(bool AllText, bool InsertReturnEnable, bool InsertIndentEnable, bool HeadingNoEnable,
                     bool WithZenkakuSpace);
    void RestoreCopyAll(bool InsertReturnEnable, bool InsertIndentEnable, bool HeadingNoEnable, bool WithZenkakuSpace);
    void Connect(bool DeleteSpace);
    void RestoreScenario(bool ExecuteTogakiRenketu, bool ExecuteSerifuRenketu);

    // Outline.
    void TreeOpen();
    void TreeClose();
    void TreeOpenCloseToggle();
    void NodeFoldExecute(int32_t StringNo);
    void HeadingCheckExecute(int32_t StringNo);
    void NodeAdd();
    void NodeDel();
    void NodeMovePrev();
    void NodeMoveNext();
    void NodeLevelUp() { ChangeNodeLevel(true); }
    void NodeLevelDown() { ChangeNodeLevel(false); }
    void NodeEmptyInputLine();
    // Mode 0 fold, 1 unfold, 2 toggle fold, 3 check, 4 uncheck, 5 toggle check.
    void ChangeHeadingHeader(int32_t StringNo, int32_t Mode);
    void ToggleOneCharHeaderCheck(int32_t StringNo);
    void ChangeNodeLevel(bool Up);

    // Input-method composition.
    void ImeStrDelete(const RStringPoint& DelStartSP, const RStringPoint& DelEndSP);
    void ImeInput(const String& InputStr, RStringPoint& InputedStartSP, RStringPoint& InputedEndSP);
    void ImeResultInput(const String& InputStr);

    // The end of a drag of the selection: moves (or copies) it to the window point.
    void MouseDragCutOrCopyPaste(bool IsCopy, const TPoint& MousePointOnWindow);
    // The same to a string point (the hit test's answer).
    void DragCutOrCopyPasteTo(bool IsCopy, const RCaret& DropCaret);

    // Called in the script layout after the laid-out text stands in the pane (tests fail here).
    std::function<void()> OnScenarioLaidOut;

private:
    // After a bulk rewrite or a node operation: every pane of the document analysed once (the
    // caret's node kept in node-only mode), its caret and view refreshed, the selection cleared.
    void RefreshAllPanesAfterBulkEdit();
    void EndMultiEdit();
    // The selection, else the edit range.
    bool GetTargetRange(RStringPoint& StartSP, RStringPoint& EndSP) const;
    // Pieces for the strings of the target range whose text Map changes (Map gets a string, its
    // hidden elements and the range's part of it, From .. To exclusive).
    AEditPiece MapTargetStrings(
        const std::function<String(const String& S, const ABoolean& H, int32_t From, int32_t To)>& Map) const;
    void CharTypeUnityPasses(const RCharTypeUnityOption& Option);
    void TargetStringNos(int32_t& First, int32_t& Last) const;
    void AdjustScenarioHeadingsToPartitions();
    // Node operations: one undo step with the bookmark list before and after.
    void RecordNodeStep(TUndoConnectKind Kind, const RStringPoint& OldCaretSP, const AScrollVolume& OldScroll,
                        const AInteger& OldBookmarks);
    // Moves the strings First .. LastOfNode to stand at string To of the text without them.
    void MoveNodeStrings(int32_t First, int32_t LastOfNode, int32_t To);
    void TreeOpenClose(bool Open);
    // Inserts whole strings of a node operation at I; the caret goes to Target (null: the top of
    // the edit range).
    void InsertNodeText(const RStringPoint& I, const String& Input, const RStringPoint* Target);
    String NewHeadingText(int32_t HeadingStringNo, int32_t Level) const;

    int32_t FMultiEditDepth = 0;
    int32_t FReplaceCount = 0;
    // The mark changes of a fold-all or unfold-all, gathered while FTreeEdiging.
    AEditPiece FTreePieces;
};
