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
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "platform/Vcl_StringList.h"

class TWinBase;
class TWork;
class TEditUndo;
struct RVlMarkupInfo;
struct RVlMarkupParagraphInfo;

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
    // The one of the two above that fits Str: every text that goes in at a place (typed, pasted,
    // dropped) closes the runs it cuts into before it and opens them again after it.
    void AdjustVlMarkupOfAnyInput(RStringPoint& StartSP, RStringPoint& EndSP, String& Str) const;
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
    void InputEmojiCategroy(int32_t CategoryIndex, int32_t EmojiIndex);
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
    // The pieces a box delete takes: each piece without the tags it must keep (the closing tag of
    // a run opened before it, the opening tag of a run closed after it, a paragraph tag), so one
    // piece may become several of one string, or none.
    ABoxPositions BoxPiecesKeepingTags(const ABoxPositions& Pieces) const;
    // The clipboard's text with every line break as CRLF; the copy's text with every break LF.
    static String ClipboardTextToInput(const String& Text);
    static String TextToClipboardText(const String& Text);

    // The clock of the date and time commands (tests fix it); the system clock when empty.
    std::function<void(RDate& Date, RTime& Time)> Clock;
    // Puts a text on the clipboard (the system clipboard; tests put a refusing one).
    std::function<bool(const String&)> ClipboardWriter;
    // Reads the clipboard's text, empty when it offers none (the system clipboard when unset;
    // tests pair it with their writer, so a box copied is the box pasted).
    std::function<String()> ClipboardReader;
    // The engine's messages (the window's message dialog; tests catch them).
    std::function<void(const String&)> OnMessage;

    // --- Decoration and paragraph markup (Edit_WorkEditDeco.cpp) -------------------------------
    // Each command writes own markup into the text through the edit step and is undone in one
    // step; the caret stays on its visible character. Commands that ask first do nothing when
    // their dialog is cancelled or the value is out of range.
    bool IsCaretInVlMarkup() const;
    RVlMarkupInfo GetVlMarkupOfCaret() const;
    bool DecoExistsOfCaret(const String& InnerText, bool NormalizationDone) const;
    bool DecoIncludeOfCaret(const String& InnerText, bool WithOption, RVlMarkupInfo& IncludedVlMarkup) const;
    bool CaretIsKakuyomuBoten() const;
    RVlMarkupParagraphInfo GetVlMarkupParagraphOfString(int32_t StringNo) const;
    RVlMarkupParagraphInfo GetVlMarkupParagraphOfCaret() const;
    bool IsVlMarkupParagraphEnableOfCaret() const;
    bool IsVlMarkupParagraphExistsOfCaret() const;
    bool IsParagraphBold() const;
    bool IsParagraphItalic() const;

    // The run writer: switches the run of exactly these codes off, takes them out of a run that
    // includes them, nests a new decoration line, merges into the run at the range, or wraps the
    // selection (else the word at the caret) in a new run.
    void DecoExecute(const String& Codes);
    void DecoRegularDeco(int32_t Index);
    void DecoBold() { DecoExecute(u"bl"); }
    void DecoItalic() { DecoExecute(u"it"); }
    void DecoEmphasis() { DecoExecute(u"ep"); }
    // A font name holding "[", "]" or "," is refused: the run grammar cannot carry it.
    void DecoFontChange(const String& FontName);
    void DecoFontChangeFontIndex(int32_t FontIndex);
    void DecoVerticalRow() { DecoExecute(u"vr"); }
    void DecoTextColor();
    void DecoTextOpacity();
    void DecoBackColor();
    void DecoBackOpacity();
    // Opacities are percentages 0 .. 100; anything else changes nothing.
    void DecoTextOpacityValue(int32_t Percent);
    void DecoBackOpacityValue(int32_t Percent);
    void DecoBosen(TBosenKind BosenKind, int32_t ColorIndex);
    void DecoBosenDialog();
    void DecoFontScaleDialog();
    void DecoFontScale(int32_t FontScaleValue);
    void DecoSmallStrUpper() { DecoExecute(u"sc1"); }
    void DecoSmallStrUnder() { DecoExecute(u"sc2"); }
    void DecoWarichu() { DecoExecute(u"wc"); }
    void DecoBotenKind(TBotenKind BotenKind);
    void DecoBotenReverseKind(TBotenKind BotenKind);
    // Web-novel double-bracket emphasis on or off (only for the sites whose notation has it).
    void DecoBotenKakuyomu();

    // The paragraph writer: Info merged into the string's tag (an empty result removes it).
    void SetVlMarkupParagraph(int32_t StringNo, const RVlMarkupParagraphInfo& Info);
    void SetVlMarkupParagraphOfCaret(const RVlMarkupParagraphInfo& Info);
    void ParagraphBold();
    void ParagraphItalic();
    void ParagraphTextColor();
    void ParagraphTextOpacity();
    void ParagraphBackColor();
    void ParagraphBackOpacity();
    void ParagraphTextColorClear();
    void ParagraphBackColorClear();
    void ParagraphLinePropertyDialog();
    void ParagraphLinePropertyClear();
    void ParagraphKeikakomi();
    // The box frame with its indent and line length (what the dialog answers).
    void ParagraphKeikakomiValue(int32_t IndentHankakuLength, int32_t JizumeHankakuLength);
    void IndentInc();
    void IndentDec();
    void IndentDialog();
    void IndentClear();
    void TopIndentInc();
    void TopIndentDec();
    void TopIndentDialog();
    void TopIndentClear();
    void MadomidashiTargetCharLengthDialog();
    void MadomidashiTargetFontScale(int32_t FontScale);
    void MadomidashiClear();
    void JizumeHankakuLengthDialog();
    void JizumeClear();
    void AlignmentLeft();
    void AlignmentCenter();
    void AlignmentRight();
    void JiyoseHankakuLengthDialog();
    void InLineJiyoseCharLengthDialog();
    void AlignmentClear();

    // Removal: the runs at the caret or in the selection (a selection in one string: only the
    // runs it overlaps), the paragraph tag, every tag of the caret's string, of the document.
    void DecoDelete() { DecoDeleteExecute(String(), true); }
    void DecoDeleteExecute(const String& Codes, bool WithOption);
    void DecoDeleteParagraph();
    void DecoDeleteParagraphAll() { DecoDeleteParagraphExecute(FWork ? CaretStringNo() : -1, false); }
    void DecoDeleteParagraphExecute(int32_t StringNo, bool MultiEdit);
    void DecoDeleteAll();

    // --- Ruby, kanbun, notes, separators, page breaks (Edit_WorkEditRubi.cpp) -------------------
    // An own run with the ruby (own tags on only).
    void DecoRubi(bool IsReverse);
    // The ruby written into the text in the pane's notation: "｜base《ruby》" where the Aozora
    // notation or the web-novel site reads it, else the site's own form.
    void DecoRubiAozora();
    // An own run with own tags on, else the ruby written into the text.
    void DecoRubiVlMarkupOrAozora();
    void EditRubi(const RStringPoint& StringPoint);
    void InputKanbunRe() { InputKanbunMark(u"ktレ"); }
    void InputKanbunOne() { InputKanbunMark(u"kt一"); }
    void InputKanbunTwo() { InputKanbunMark(u"kt二"); }
    void InputKanbunThree() { InputKanbunMark(u"kt三"); }
    void InputKanbunOneRe() { InputKanbunMark(u"kt一レ"); }
    void InputKanbunJyo() { InputKanbunMark(u"kt上"); }
    void InputKanbunCyu() { InputKanbunMark(u"kt中"); }
    void InputKanbunGe() { InputKanbunMark(u"kt下"); }
    void InputKanbunKou() { InputKanbunMark(u"kt甲"); }
    void InputKanbunOtsu() { InputKanbunMark(u"kt乙"); }
    void InputKanbunHei() { InputKanbunMark(u"kt丙"); }
    void InputKanbunKaeri();
    void InputKanbunOkurigana();
    // Marks the character before the caret (or the selection) with Codes.
    void InputKanbunMark(const String& Codes);
    void DeleteKanbun();
    void InputNote();
    // A note with Text (lines joined by CRLF) on the selection or the caret's word.
    void InputNoteText(const String& Text);
    void DeleteNote() { DecoDeleteExecute(u"nt", false); }
    void EditNote(const String& NewNote);
    void InputSeparator(int32_t SeparatorIndex);
    void InputSeparatorDialog();
    void InsertSeparatorParagraph(const RVlMarkupParagraphInfo& Info);
    void KaiPageInput();
    void KaiPageDelete();

    // A value for a code list: "[", "]" and "," as their full-width forms, line breaks as "\n".
    static String VlMarkupValueText(const String& Value);
    // Internal pieces, public for their tests and for each other.
    int32_t CaretStringNo() const;
    // The paragraph writer as one part of a multi-place step (MultiEdit) or a step of its own.
    void WriteVlMarkupParagraph(int32_t StringNo, const RVlMarkupParagraphInfo& Info, bool MultiEdit);
    // Replaces string StringNo by Text, the strings from First on by Texts (one edit of what
    // changed; nothing when all are equal).
    void ReplaceString(int32_t StringNo, const String& Text, TEditConnectKind Kind);
    void ReplaceStrings(int32_t First, const std::vector<String>& Texts, TEditConnectKind Kind);

private:
    void MakeEditResult(const RStringPoint& DelStartSP, const RStringPoint& DelEndSP,
                        const RStringPoint& InputStartSP, const RStringPoint& InputEndSP, const String& DelStr,
                        const String& InputStr, const ABoxPositions& BoxDel, const ABoxPositions& BoxInput,
                        TEditConnectKind Kind, bool OldSelected, const RStringPoint& OldSelectStartSP,
                        const RStringPoint& OldSelectEndSP, const RStringPoint& OldCaretSP, bool BoxMode);
    // After the text changed: every pane of the document is analysed first, then each one's
    // caret, view and bars follow (a pane's caret move brings the others along, which must not
    // lay out a text their tables do not describe yet).
    struct RPaneAnalysed {
        TWork* Work = nullptr;
        bool Whole = false;
        int32_t OldLineCount = 0;
    };
    RPaneAnalysed AnalyzeWorkAfterEdit(TWork* Work, bool BoxMode, bool FirstPane);
    void RefreshWorkAfterEdit(const RPaneAnalysed& Pane, bool FirstPane);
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
    // Takes both tags of a run, keeping its text, as one step; the caret keeps its place in the
    // visible text.
    void DissolveRun(const RVlMarkupInfo& Run, const RStringPoint& Caret);
    void DelSelection();
    // A delete that joins strings: the runs of the later string get ids after the first
    // string's (the range then reaches the later string's end and Kept holds its rest).
    bool RenumberJoinedRuns(const RStringPoint& S, RStringPoint& E, String& Kept) const;
    bool CopySelection(bool WithoutMarkup);
    bool CopyAllText(bool WithoutMarkup, bool ShowMessage);
    void CutSelection(bool WithoutMarkup);
    void PasteExecute(bool WithoutMarkup);
    // Puts the text on the clipboard with LF breaks; false when the clipboard refused it.
    bool TextToClipboard(const String& Text);
    // The clipboard's text as the reader gives it.
    String ClipboardText() const;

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
    // The tags a stream selection under a pasted box keeps (put back by the step).
    String FBoxPasteKept;

    // --- Text transformations, outline operations, IME edits and drag move -------------------
public:
    // Bulk rewrite: Pieces (in text order, not overlapping) applied from the last to the first by
    // the primitives, every pane of the document analysed once, bookmarks moved per piece, and
    // the pieces recorded as parts of one multi-edit undo step (left open: the caller ends it).
    // False when nothing changed.
    bool ExecuteEditPieces(const AEditPiece& Pieces);
    // Replaces every match lying wholly in the selection (else in the edit range) by
    // ReplaceText; one undo step. The options compare exactly what they name; with WriterOptions
    // they are read as the writer's find options (what they do not tell apart is folded, an
    // empty set folding all three), as the find engine's replace commands pass them.
    void Replace(const String& FindText, const String& ReplaceText, const SFindOption& FindOptions,
                 bool WriterOptions = false);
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

// Makes a pane's caret, selection and edit engine and hands them to the pane, which owns them
// from then on (the window calls it for every pane it makes).
void MakeWorkEditing(TWinBase* Win, TWork& Work);
