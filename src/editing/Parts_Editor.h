#pragma once
// TPartsEditor: the editor area of a window (every pane with its fixed heading and scrollbars) as
// one part of the program's control set, named "Editor". It turns presses, drags, releases,
// clicks, wheel turns and hovering into caret jumps, selections, selection drags, scrollbar
// actions, auto-scroll while dragging outside the text, popup menus, cursor shapes and note
// hints.
//
// Every mouse event is hit-tested once (PointToPositionInfo) into the window's state before the
// event is handled. Every hook does nothing without a focused pane (the wheel: without the pane
// under the wheel point).
//
// The drag timer (auto-scroll) is the window's; it is stopped by a drag back onto the text, by
// the mouse entering the window again, by the release, and with its pane or window.
//
// What other engines do for the part goes through its hooks (the body's popup menu, moving the
// selection by a drag, the ruby editor, an empty node's input line); an unset hook does nothing.
//
// Main thread only.

#include <functional>

#include "base/Unit_Hint.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "parts/Parts_Base.h"
#include "platform/Vcl_Form.h"

class TWinBase;
class TWork;
class TEditFind;

// The auto-scroll direction of a drag at P outside the body rectangle B of a pane; drNone where
// the view cannot scroll that way.
struct RAutoScrollView {
    bool PaperVisible = false;
    bool Vertical = false;
    bool NoWrap = false;               // wrNone
    bool PaperArrangeVertical = false; // papers stacked top to bottom
    bool PapersSideBySide = false;     // more than one paper across
    int32_t PaperWidth = 0, PaperHeight = 0;
};
TFourDirection AutoScrollDirection(const TPoint& P, const TRect& B, const RAutoScrollView& View);

// The height of a note hint: 80 % of the body's font, within 20 to 60 pixels.
int32_t NoteHintFontHeight(int32_t FontHeight);

class TPartsEditor : public TPartsBase {
public:
    explicit TPartsEditor(TFormBase* Form);
    ~TPartsEditor() override;

    TWinBase* Win = nullptr;
    // The window's find engine (opens addresses on a double click).
    TEditFind* Find = nullptr;
    bool SelectDragging() const { return FSelectDragging; }
    const RCaret& SelectDraggingCaret() const { return FSelectDraggingCaret; }

    // Hooks of the other engines.
    std::function<void(const TPoint& PointOnScreen)> OnPopupMenuBody;
    std::function<void(TWork*, bool IsCopy, const TPoint& PointOnWindow)> OnDragCutOrCopyPaste;
    std::function<void(TWork*, const RStringPoint&)> OnEditRubi;
    std::function<void(TWork*)> OnNodeEmptyInputLine;
    // The toolbar asks its buttons' state again after a selection by the mouse (true when one
    // changed).
    std::function<bool()> OnRefreshToolbar;
    // The drag timer of the window (auto-scroll).
    std::function<void()> OnTimerJumpCaretStart;
    std::function<void()> OnTimerJumpCaretStop;

    // The drag timer's tick: one step of auto-scroll in the pane caret's TimerScrollDirection,
    // then the selection is extended to the last drag point.
    void TimerJumpCaretEvent();

    void ReflectRect(const TRect& R) { FAllRect = R; }
    bool GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint, TPoint) override { return true; }
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    void PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDoubleClick(TPoint P, TPoint Q) override;
    void PartsMouseTripleClick(TPoint P, TPoint Q) override;
    void PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void PartsMouseWheelLevel(bool IsRight) override;
    void PartsMouseEnter(TPoint P, TPoint Q) override;
    void PartsMouseLeave(TPoint P, TPoint Q) override;
    void PartsMouseHolddown(TPoint P, TPoint Q) override;

    // With a selection the caret jumps to P and the selection grows to P's whole line; without,
    // the lines from the caret's to P's are selected.
    void SelectLinesToPoint(const TPoint& P);

private:
    TWork* Work() const;
    void TimerStart(TWork* W, TFourDirection Direction);
    void TimerStop();
    bool FSelectDragging = false;
    RCaret FSelectDraggingCaret;
    TMouseButton FDownButton = mbLeft;
    TPoint FRightDownPoint;
    // The last left press fell on the text (body or fixed heading): only its release can have made
    // or cleared a selection.
    bool FLeftPressOnText = false;
    TPoint FLastDragPoint;
    bool FTimerRunning = false;
};
