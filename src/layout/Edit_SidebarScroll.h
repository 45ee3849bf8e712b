#pragma once
// TScrollbarSideBar: the scroll state of a window's sidebar and its two scrollbars. The sidebar's
// lists are laid out in pixels; the two positions are pixel offsets into that layout (0 at the top
// and left). Every change of a position lays out the visible sidebar lines again inside a
// stop-draw bracket, so the window repaints once.
//
// The positions themselves live in the window (TWinBase::SidebarScrollX / SidebarScrollY), where
// the sidebar's layout and hit-testing read them even before this object exists; this object is
// the only writer once the window has made it. It keeps the offsets before the last change of each
// axis.
//
// One per window (TWinBase::ScrollbarSidebar), made the first time the window applies its style
// with the sidebar shown, freed with the window.

#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"
#include "parts/Unit_Scrollbar.h"

class TWinBase;
class TWork;

class TScrollbarSideBar {
public:
    TScrollbarSideBar(TWinBase* Win, TWork* Work);
    TScrollbarSideBar(const TScrollbarSideBar&) = delete;
    TScrollbarSideBar& operator=(const TScrollbarSideBar&) = delete;
    ~TScrollbarSideBar();

    std::unique_ptr<TScrollbar> VScrollbar;
    std::unique_ptr<TScrollbar> HScrollbar;

    int32_t SidebarScrollY() const;
    int32_t SidebarScrollX() const;
    int32_t OldSidebarScrollY() const { return FOldVSidebarPosition; }
    int32_t OldSidebarScrollX() const { return FOldHSidebarPosition; }

    // All four offsets to 0 (style applied with the sidebar shown, option panel category changed).
    void ResetPosition();
    // Visibility, range, page ratio, colours and position of both bars from the current layout;
    // an axis without lines (or without a measured text width) keeps its bar as it was.
    void ReflectScrollbar();
    // The vertical bar, then the horizontal one (each only when visible).
    void DrawScrollbar();
    // Held to 0 .. the axis's maximum offset; nothing on a hidden sidebar, with a zero range or for
    // the current value. A change lays out the lines again and paints once.
    void SetSidebarScrollY(int32_t Value);
    void SetSidebarScrollX(int32_t Value);
    // Scrolls so that the sidebar line of the focused pane's caret is visible.
    void AdjustSidebarForCaret();
    // Scrolls so that the selected sidebar line is centred, never above the top.
    void AdjustSidebarForSelectLine();
    bool IncludeScrollbarRect(const TPoint& P) const;
    bool VScrollbarIsMouseDragging() const;
    bool HScrollbarIsMouseDragging() const;

    // Mouse events of the sidebar part, points in window coordinates. Move sets Done when a bar
    // took the move.
    void SidebarScrollbarMouseMove(const TPoint& MousePointOnWindow, bool& Done);
    void SidebarScrollbarMouseDown(const TPoint& MousePointOnWindow);
    void SidebarScrollbarMouseUp(const TPoint& MousePointOnWindow);
    void SidebarScrollbarMouseLeave();
    void SidebarScrollbarMouseHoldDown(const TPoint& MousePointOnWindow);

    TWinBase* Win() const { return FWin; }
    TWork* Work() const { return FWork; }

private:
    int32_t LineHeight() const;
    void ApplyBarChange(bool VChanged, bool HChanged);

    TWinBase* FWin;
    TWork* FWork;
    int32_t FOldVSidebarPosition = 0;
    int32_t FOldHSidebarPosition = 0;
};
