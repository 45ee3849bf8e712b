#pragma once
// The pane's two scrollbars, drawn over its body: which scroll amount each bar shows (paper view:
// vertical = paper Y, horizontal = paper X; continuous view in horizontal writing: vertical =
// line, horizontal = char; in vertical writing: vertical = char, horizontal = line), their range,
// grab, arrow step, visibility and colours, the selection or caret mark on them, the routing of
// the editor area's mouse events to them, and a bar movement turned back into a scroll of the
// pane. The horizontal bar runs reversed (position 0 at its right end) in vertical writing.
// Positions, ranges and marks are in the amount's pixels.

#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"
#include "parts/Unit_Scrollbar.h"

class TWinBase;
class TWork;

class TScrollbarBody {
public:
    TScrollbarBody(TWinBase* Win, TWork* Work);
    TScrollbarBody(const TScrollbarBody&) = delete;
    TScrollbarBody& operator=(const TScrollbarBody&) = delete;
    virtual ~TScrollbarBody();

    std::unique_ptr<TScrollbar> VScrollbar;
    std::unique_ptr<TScrollbar> HScrollbar;

    // Recomputes both bars from the pane.
    void ReflectScrollbar();
    // Marks the selection, or the caret when nothing is selected; with DrawExecute a changed mark
    // repaints the window at once.
    void ReflectMark(bool DrawExecute);
    void ClearMarkRange();
    // Draws each bar whose inactive rectangle overlaps ClipRect, the vertical first.
    void DrawScrollbar(const TRect& ClipRect);
    // Move a bar (used by the scroll writers).
    void ReflectVPosition(int32_t APosition, bool& Changed);
    void ReflectHPosition(int32_t APosition, bool& Changed);
    int32_t VPosition() const;
    int32_t HPosition() const;
    bool VScrollbarIsMouseDragging() const;
    bool HScrollbarIsMouseDragging() const;
    // The point (window coordinates) lies on a visible bar.
    bool IncludeScrollbarRect(const TPoint& MousePointOnWindow) const;

    // Mouse routing from the editor area, points in window coordinates.
    void ScrollBarMouseMove(const TPoint& MousePointOnWindow);
    void ScrollbarMouseDown(const TPoint& MousePointOnWindow);
    void ScrollbarMouseHoldDown(const TPoint& MousePointOnWindow);
    void ScrollbarMouseUp(const TPoint& MousePointOnWindow);
    void ScrollbarMouseLeave(bool& Changed);

    // A bar's position turned into a scroll of the pane.
    void ReflectVScrollbarToEditor();
    void ReflectHScrollbarToEditor();

private:
    void ReflectChangedBarToEditor(bool VChanged);
    void OfferPress(const TPoint& P, bool Hold);
    void ReflectBarToEditor(int32_t Position, bool IsVertical);

    TWinBase* FWin;
    TWork* FWork;
};

// Colours of a pane's or (Work null) the sidebar's scrollbars.
void GetWorkScrollbarColors(TWinBase* Win, TWork* Work, TAlphaColor& GrabColor, TAlphaColor& BarColor,
                            TAlphaColor& MarkColor, TAlphaColor& TriangleButtonColor, float& GrabOpacity,
                            float& BarOpacity, float& MarkOpacity, float& TriangleButtonOpacity);
