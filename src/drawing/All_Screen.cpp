// Every routine that looks at monitors has a form taking the monitor list (AMonitor), so its
// rules are tested on made-up arrangements; the short form asks GetMonitors.
// - GetMonitors is in the toolkit's order, monitor 0 the primary one, and never empty (one
//   1920 x 1080 monitor at 96 without a GUI application); an index outside them gives 96.
// - The work area is the one the desktop reports (panels left out); there is no task-bar query: an
//   auto-hidden panel takes no room, as an auto-hidden task bar.
// - Overhang (menus, hints): a rectangle on no work area (a submenu beside a menu at the screen's
//   right edge) is measured against the nearest one, so moving it back always puts it on the
//   screen; a rectangle longer than the area keeps its left or top edge on it.
// - Placement: a stored monitor index that is gone is replaced by the monitor under the layout's
//   top-left point, else monitor 0. "Fully visible" moves the window onto the work area; when
//   larger its left and top edges win. Bounds are the widget geometry (the program's windows draw
//   their own frame).

#include "drawing/All_Screen.h"

#include <algorithm>

#include "base/Unit_Rect.h"

namespace {

RDim DimOf(const TRect& Rect) { return RDim{Rect.Right - Rect.Left, Rect.Bottom - Rect.Top}; }

bool IsMonitorIndex(const AMonitor& Monitors, int32_t Index) {
    return Index >= 0 && Index < static_cast<int32_t>(Monitors.size());
}

int32_t MonitorIndexAtPoint(const AMonitor& Monitors, const TPoint& Point) {
    for (size_t i = 0; i < Monitors.size(); ++i)
        if (IsPointInRect(Point, Monitors[i].Bounds)) return static_cast<int32_t>(i);
    return -1;
}

// How far Rect sticks out of Area along one axis; a rectangle longer than the area is moved so
// that its start (left or top edge) lies on the area's start.
int32_t OverhangOfSpan(int32_t Start, int32_t End, int32_t AreaStart, int32_t AreaEnd) {
    if (Start < AreaStart || End - Start > AreaEnd - AreaStart) return Start - AreaStart;
    if (End > AreaEnd) return End - AreaEnd;
    return 0;
}

// Sets DX and DY for Area, each only where Rect sticks out along that axis.
void OverhangOfArea(const TRect& Rect, const TRect& Area, int32_t& DX, int32_t& DY) {
    if (const int32_t dx = OverhangOfSpan(Rect.Left, Rect.Right, Area.Left, Area.Right)) DX = dx;
    if (const int32_t dy = OverhangOfSpan(Rect.Top, Rect.Bottom, Area.Top, Area.Bottom)) DY = dy;
}

// The squared distance between two rectangles (0 when they touch or overlap).
int64_t DistanceSquared(const TRect& A, const TRect& B) {
    const int64_t dx = std::max({int64_t{B.Left} - A.Right, int64_t{A.Left} - B.Right, int64_t{0}});
    const int64_t dy = std::max({int64_t{B.Top} - A.Bottom, int64_t{A.Top} - B.Bottom, int64_t{0}});
    return dx * dx + dy * dy;
}

}  // namespace

RDim GetMonitorDim(const AMonitor& Monitors, int32_t MonitorIndex) {
    if (!IsMonitorIndex(Monitors, MonitorIndex)) return RDim{};
    return DimOf(Monitors[static_cast<size_t>(MonitorIndex)].Bounds);
}

RDim GetMonitorDim(int32_t MonitorIndex) { return GetMonitorDim(GetMonitors(), MonitorIndex); }

RDim GetPrimaryMonitorDim() { return GetMonitorDim(0); }

RDim GetMonitorDimAtPoint(const AMonitor& Monitors, const TPoint& Point) {
    return GetMonitorDim(Monitors, MonitorIndexAtPoint(Monitors, Point));
}

RDim GetMonitorDimAtPoint(const TPoint& Point) { return GetMonitorDimAtPoint(GetMonitors(), Point); }

void GetRectOverhangOfWorkArea(const AMonitor& Monitors, const TRect& Rect, int32_t& DX, int32_t& DY) {
    DX = 0;
    DY = 0;
    bool onSome = false;
    for (const RMonitor& monitor : Monitors) {
        if (!IsRectOverlap(Rect, monitor.WorkArea)) continue;
        onSome = true;
        OverhangOfArea(Rect, monitor.WorkArea, DX, DY);
    }
    // A rectangle on no work area (a submenu opened beside a menu at the screen's edge, a popup
    // over a panel) would be shown where nobody sees it: it goes onto the nearest work area.
    if (!onSome && !Monitors.empty()) {
        const RMonitor* nearest = &Monitors.front();
        int64_t best = DistanceSquared(Rect, nearest->WorkArea);
        for (const RMonitor& monitor : Monitors) {
            const int64_t d = DistanceSquared(Rect, monitor.WorkArea);
            if (d < best) {
                best = d;
                nearest = &monitor;
            }
        }
        OverhangOfArea(Rect, nearest->WorkArea, DX, DY);
    }
}

void GetRectOverhangOfWorkArea(const TRect& Rect, int32_t& DX, int32_t& DY) {
    GetRectOverhangOfWorkArea(GetMonitors(), Rect, DX, DY);
}

RWindowPlacement GetWindowPlacement(const AMonitor& Monitors, const RWindowLayout& Layout) {
    RWindowPlacement placement;
    if (Layout.IsEmpty()) return placement;
    placement.Apply = true;
    const TPoint topLeft{Layout.Left, Layout.Top};
    const int32_t under = MonitorIndexAtPoint(Monitors, topLeft);
    placement.VisibleMonitor = IsMonitorIndex(Monitors, Layout.MonitorIndex) ? Layout.MonitorIndex : std::max(under, 0);
    int32_t width = Layout.Width;
    int32_t height = Layout.Height;
    if (Layout.Maximized) {
        placement.Maximize = true;
    } else {
        const RDim limit = under >= 0 ? GetMonitorDim(Monitors, under) : GetMonitorDim(Monitors, 0);
        width = std::min(width, limit.Width);
        height = std::min(height, limit.Height);
    }
    placement.Bounds = TRect{Layout.Left, Layout.Top, Layout.Left + width, Layout.Top + height};
    return placement;
}

RWindowPlacement GetWindowPlacement(const RWindowLayout& Layout) { return GetWindowPlacement(GetMonitors(), Layout); }

TRect MakeRectFullyVisible(const RMonitor& Monitor, const TRect& Bounds) {
    const TRect& area = Monitor.WorkArea;
    const int32_t width = Bounds.Right - Bounds.Left;
    const int32_t height = Bounds.Bottom - Bounds.Top;
    int32_t left = std::min(Bounds.Left, area.Right - width);
    int32_t top = std::min(Bounds.Top, area.Bottom - height);
    left = std::max(left, area.Left);
    top = std::max(top, area.Top);
    return TRect{left, top, left + width, top + height};
}

TRect MakeRectFullyVisibleAtCentre(const AMonitor& Monitors, const TRect& Bounds) {
    if (Monitors.empty()) return Bounds;
    const int32_t Under =
        MonitorIndexAtPoint(Monitors, TPoint{(Bounds.Left + Bounds.Right) / 2, (Bounds.Top + Bounds.Bottom) / 2});
    return MakeRectFullyVisible(Monitors[static_cast<size_t>(std::max(Under, 0))], Bounds);
}

TRect MakeRectFullyVisibleAtCentre(const TRect& Bounds) { return MakeRectFullyVisibleAtCentre(GetMonitors(), Bounds); }

int32_t GetFormMonitorIndex(void* Form) { return Vcl_WindowMonitorIndex(Form); }

RWindowLayout GetFormWindowLayout(void* Form) {
    RWindowLayout layout;
    if (!Form) return layout;
    layout.MonitorIndex = GetFormMonitorIndex(Form);
    if (Vcl_WindowMaximized(Form)) {
        layout.Maximized = true;
        return layout;
    }
    const TRect bounds = Vcl_WindowBounds(Form);
    layout.Left = bounds.Left;
    layout.Top = bounds.Top;
    layout.Width = bounds.Right - bounds.Left;
    layout.Height = bounds.Bottom - bounds.Top;
    return layout;
}

void SetFormBounds(void* Form, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    const TRect bounds{Left, Top, Left + Width, Top + Height};
    Vcl_SetWindowBounds(Form, bounds);
    Vcl_SetWindowBounds(Form, bounds);
}

void MakeFormFullyVisible(void* Form, int32_t MonitorIndex) {
    if (!Form) return;
    const AMonitor monitors = GetMonitors();
    const RMonitor& monitor = monitors[IsMonitorIndex(monitors, MonitorIndex) ? static_cast<size_t>(MonitorIndex) : 0];
    Vcl_SetWindowBounds(Form, MakeRectFullyVisible(monitor, Vcl_WindowBounds(Form)));
}

void MakeFormFullyVisible(void* Form) { MakeFormFullyVisible(Form, GetFormMonitorIndex(Form)); }

void SetFormWindowLayout(void* Form, const RWindowLayout& Layout) {
    if (!Form) return;
    const RWindowPlacement placement = GetWindowPlacement(Layout);
    if (!placement.Apply) return;
    const TRect& b = placement.Bounds;
    SetFormBounds(Form, b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
    if (placement.Maximize) {
        Vcl_MaximizeWindow(Form);
        return;
    }
    MakeFormFullyVisible(Form, placement.VisibleMonitor);
}

void RefreshScreen() {}
