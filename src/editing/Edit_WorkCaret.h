#pragma once
// The caret of a pane, in view terms (RCaret: view line and visible character) and in text terms
// (RStringPoint: string and UTF-16 element), with the conversions between the two that skip
// markup hidden in view. Every caret move of the pane goes through MoveCaret: it asks the motion
// rules for the target of a relative move, updates the selection, the fixed heading and the
// sidebar, scrolls the caret into view, copies the move to the other panes and repaints as
// cheaply as it can. FCaret and FStringPoint agree after every MoveCaret; after re-wrapping the
// callers recompute one from the other (ReCalcCaret, JumpStringPoint).
//
// Every method does nothing (or returns its empty result) when the pane is null.

#include <cstdint>
#include <utility>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "layout/Edit_WorkPlace.h"

class TWinBase;
class TWork;

class TEditWorkCaret final : public TWorkCaretPlace {
public:
    TEditWorkCaret(TWinBase* Win, TWork* Work);
    TEditWorkCaret(const TEditWorkCaret&) = delete;
    TEditWorkCaret& operator=(const TEditWorkCaret&) = delete;
    ~TEditWorkCaret() override = default;

    // The caret; writing stores the record without any side effect.
    void SetCaret(const RCaret& Value) { FCaret = Value; }
    // The string point of the last edit (written by the edit step).
    const RStringPoint& LastEditStringPoint() const { return FLastEditStringPoint; }
    void SetLastEditStringPoint(const RStringPoint& Value) { FLastEditStringPoint = Value; }
    // The table cell of the caret's view line in table-cell mode.
    const RRowCol& RowCol() const { return FRowCol; }
    // The string point before the last move that changed the caret.
    const RStringPoint& OldStringPoint() const { return FOldStringPoint; }
    // The column (pixels along the line) that line moves hold on to.
    int32_t DefaultColPosition() const { return FDefaultColPosition; }
    void SetDefaultColPosition(int32_t Value) { FDefaultColPosition = Value; }
    // Direction of the drag auto-scroll timer.
    TFourDirection TimerScrollDirection() const { return FTimerScrollDirection; }
    void SetTimerScrollDirection(TFourDirection Value) { FTimerScrollDirection = Value; }
    TMoveCaretType LastMoveCaretType() const { return FLastMoveCaretType; }
    // A new pane style draws the next move in full, whatever move came before it.
    void ResetLastMoveCaretType() { FLastMoveCaretType = mcNormal; }
    // Fired before a move changes the caret.
    const ESimple& OnJumping() const { return FOnJumping; }
    void SetOnJumping(ESimple Value) { FOnJumping = std::move(Value); }
    // True while this caret copies a move made in another pane.
    bool Synchronizing = false;

    // Conversions (no state changes).
    RStringPoint CaretToStringPoint(const RCaret& ACaret) const override;
    // The body's conversion whatever area has the focus (the hit test of a body line).
    RStringPoint BodyCaretToStringPoint(const RCaret& ACaret) const;
    // HiddenElements null: fetched from the analysis for the string.
    RCaret StringPointToCaret(const RStringPoint& AStringPoint, const ABoolean* HiddenElements = nullptr) const override;
    // The caret after the last character of a paragraph.
    RCaret GetBottomCaretOfParagraph(int32_t StringNo) const;
    // The end of the editable text.
    RCaret GetEditEndCaret() const;

    // The central move; JumpCaret is the public name of the same call.
    void MoveCaret(const RCaret& ACaret, TMoveCaretDirection MoveCaretDirection, TMoveCaretType MoveCaretType);
    void JumpCaret(const RCaret& ACaret, TMoveCaretDirection MoveCaretDirection, TMoveCaretType MoveCaretType);
    // MoveCaret to the caret of a string point, which is then kept exactly.
    void JumpStringPoint(const RStringPoint& AStringPoint, TMoveCaretDirection MoveCaretDirection,
                         TMoveCaretType MoveCaretType);
    // A move to a window point.
    void JumpPosition(const TPoint& PointOnWindow, bool IsDragging);
    // FCaret from FStringPoint, nothing else (after re-wrapping).
    void ReCalcCaret();
    // FCaret from FStringPoint after the pane is laid out anew; a free caret in the blank past
    // its line's end or in the line's indentation stays in that blank of the same line (as far
    // as the line still has it), where the string point alone would pull it to the line's edge.
    void ReCalcCaretAfterLayout();
    // To the start of the text, clamped into the edit range.
    void Reset();
    // DefaultColPosition from the caret.
    void RefreshDefaultColPosition();
    // Moves the string point into the text of its table cell.
    void AdjustStringPointForCellEnable();
    // After a move: rebuilds the fixed heading and scrolls the sidebar to the caret.
    void ReflectHeadingFixAndSidebar(TMoveCaretType MoveCaretType);
    // Places the system caret at the caret rectangle when it lies in a visible partition.
    bool JumpSystemCaret() override;

    // Named moves and jumps the edit commands use.
    void CaretCharBack() { MoveCaret(FCaret, cdBack, mcChar); }
    void CaretCharFoward() { MoveCaret(FCaret, cdForward, mcChar); }
    void CaretLineBack() { MoveCaret(FCaret, cdBack, mcLine); }
    void CaretLineForward() { MoveCaret(FCaret, cdForward, mcLine); }
    void CaretLineTop() { MoveCaret(FCaret, cdBack, mcLineEdge); }
    void CaretLineBottom() { MoveCaret(FCaret, cdForward, mcLineEdge); }
    void CaretParagraphTop() { MoveCaret(FCaret, cdBack, mcStringEdge); }
    void CaretParagraphBottom() { MoveCaret(FCaret, cdForward, mcStringEdge); }
    void CaretTop() { MoveCaret(FCaret, cdBack, mcMax); }
    void CaretBottom() { MoveCaret(FCaret, cdForward, mcMax); }
    // The arrow keys, mapped by the writing direction (of the fixed heading when it has the
    // focus): in vertical writing Left is the next column and Up the character before. A
    // read-only pane scrolls along its lines instead of moving (Ctrl with an arrow still moves).
    void CursorLeft() { ArrowKey(drLeft, false); }
    void CursorRight() { ArrowKey(drRight, false); }
    void CursorUp() { ArrowKey(drTop, false); }
    void CursorDown() { ArrowKey(drBottom, false); }
    void CtrlCursorLeft() { ArrowKey(drLeft, true); }
    void CtrlCursorRight() { ArrowKey(drRight, true); }
    void CtrlCursorUp() { ArrowKey(drTop, true); }
    void CtrlCursorDown() { ArrowKey(drBottom, true); }
    // A full move even to the same place.
    void ReJumpCaret(const RCaret& ACaret) { JumpCaret(ACaret, cdReJump, mcNormal); }
    void ReJumpStringPoint(const RStringPoint& SP) { JumpStringPoint(SP, cdReJump, mcNormal); }
    // Neighbouring places of a caret (left, right, up and down of horizontal writing); nothing
    // moves, though the line queries may scroll.
    RCaret GetCaretLeft(const RCaret& ACaret) const;
    RCaret GetCaretRight(const RCaret& ACaret) const;
    RCaret GetCaretWordLeft(const RCaret& ACaret) const;
    RCaret GetCaretWordRight(const RCaret& ACaret) const;
    RCaret GetCaretUp(const RCaret& ACaret) const;
    RCaret GetCaretDown(const RCaret& ACaret) const;

    // --- Caret commands -------------------------------------------------------------------------
    // Named moves, independent of the writing direction.
    void CaretWordBack() { MoveCaret(FCaret, cdBack, mcWord); }
    void CaretWordForward() { MoveCaret(FCaret, cdForward, mcWord); }
    void CaretHeadingBack() { MoveCaret(FCaret, cdBack, mcHeading); }
    void CaretHeadingForward() { MoveCaret(FCaret, cdForward, mcHeading); }
    void CaretGamenBackOrPageBack() { MoveCaret(FCaret, cdBack, mcGamenOrPage); }
    void CaretGamenForwardOrPageForward() { MoveCaret(FCaret, cdForward, mcGamenOrPage); }
    // To the start of view line LineNo (0-based, the pane's own numbering).
    void JumpLineNo(int32_t LineNo);
    // The number the line-number column shows for a view line, and back (clamped into the edit
    // range); the dialog of JumpLineNoDialog speaks in the column's numbers.
    int32_t LineNoToColumnNumber(int32_t LineNo) const;
    int32_t ColumnNumberToLineNo(int32_t Number) const;
    void JumpLineNoDialog();
    void JumpLastEditStringPoint();
    // Back to the caret before the last move; again returns.
    void LastCaret();
    // AllLevel: the outline menu counts headings of every level, else of level 1 only.
    void CaretHeadingNo(int32_t HeadingNo, bool AllLevel = true);
    void CaretTopLevelHeadingNo(int32_t TopLevelHeadingNo);
    // The big-jump scroll centres the target.
    void CenteringJumpStringPoint(const RStringPoint& SP) { JumpStringPoint(SP, cdReJump, mcLeap); }
    // After a style change re-laid out the pane: the caret follows the string point without
    // scrolling or drawing.
    void JumpStringPointForStyleChange(const RStringPoint& SP);
    // The caret's line lies in the visible and in the edit range.
    bool IsCaretView() const;
    String GetUrlStr() const;
    String GetMailStr() const;
    // The note covering the caret's element: its number in the document (0: none), mark and text.
    void GetNoteStrOnCaret(int32_t& NoteNumber, String& NoteMarkStr, String& NoteReferenceStr) const;
    bool ExistsNote() const;
    String PositionToNoteStr(const TPoint& PositionOnWindow) const;
    // One step of the drag auto-scroll timer in TimerScrollDirection.
    void TimerJumpCaretEvent();

private:
    // The drawing that ends a move: the fast line scroll, the lines between the old and new
    // caret, the two caret places, or the whole window.
    // SelectedBefore: a selection existed before the move.
    enum TRepaintKind { rkFastLineScroll, rkSelectLines, rkLineRange, rkOldNewCaret, rkFull };
    TRepaintKind ChooseRepaint(TMoveCaretDirection D, TMoveCaretType T, const RScrollVolume& OldScroll,
                               bool ScrollSame, bool NewInside, bool OldInside, bool SelectedBefore) const;
    void ArrowKey(TFourDirection Key, bool Ctrl);
    // The focused area of the window (the body when the pane has no window).
    TPain FocusPain() const;
    // The point moved into the edit range and into its own string (1 .. length + 1).
    RStringPoint ClampStringPoint(const RStringPoint& SP) const;
    // The string point of a line-start or text-start target: on a paragraph's first shown place,
    // in front of the marks that open a run at its first character (what is typed there stays
    // out of the run, in every notation).
    RStringPoint LineStartStringPoint(const RCaret& Target) const;
    // The governing heading of the caret: the fixed heading and the outline and diary bars.
    void ReflectHeadingOfCaret(TMoveCaretType MoveCaretType);

    TWinBase* FWin;
    TWork* FWork;
    RStringPoint FLastEditStringPoint;
    RRowCol FRowCol;
    RCaret FOldCaret;
    RStringPoint FOldStringPoint;
    int32_t FDefaultColPosition = 0;
    TFourDirection FTimerScrollDirection = drNone;
    TMoveCaretType FLastMoveCaretType = mcNormal;
    ESimple FOnJumping;
};

// Switches node-only editing to the node of StringNo (-1: the text before the first heading).
void ChangeNode(TWork* Work, int32_t StringNo);
