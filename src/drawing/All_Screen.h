#pragma once
// Monitors and window placement for the program's windows: monitor sizes, how far a popup
// sticks out of the work area, and where a stored window layout puts a window.
//
// The scaling value itself (ScreenPixelsPerInch, ScreenDpiScale, ScreenDpiUnscale) and the
// monitor facts live in platform/Vcl_Screen, so that the base library scales with them too; this
// header includes it.
//
// Each routine that looks at monitors has a form that takes the monitor list, so placement rules
// are tested on any arrangement of monitors; the short form asks the platform for the current one.

#include <cstdint>

#include "base/Unit_Type.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_Types.h"

// The size of a monitor's bounds; (0, 0) for an index that is not a monitor.
RDim GetMonitorDim(int32_t MonitorIndex);
RDim GetMonitorDim(const AMonitor& Monitors, int32_t MonitorIndex);
// The same for monitor 0.
RDim GetPrimaryMonitorDim();
// The size of the first monitor, in monitor order, whose bounds contain the point (right and
// bottom edges included); (0, 0) when none does.
RDim GetMonitorDimAtPoint(const TPoint& Point);
RDim GetMonitorDimAtPoint(const AMonitor& Monitors, const TPoint& Point);

// How far a screen rectangle (a popup menu, a hint) sticks out of the work area of the monitor it
// lies on: negative to the left or top, positive to the right or bottom, 0 when it does not. The
// work area is the one the desktop reports (its panels and task bars left out; an auto-hidden
// panel takes no room). When the rectangle overlaps several monitors the last one that sets a
// value wins; when it overlaps no work area it is measured against the nearest one (the first of
// equally near ones), so that moving it back by DX and DY always brings it onto the screen. A
// rectangle longer than the area along an axis is measured so that its left or top edge comes to
// lie on the area's.
void GetRectOverhangOfWorkArea(const TRect& Rect, int32_t& DX, int32_t& DY);
void GetRectOverhangOfWorkArea(const AMonitor& Monitors, const TRect& Rect, int32_t& DX, int32_t& DY);

// Where a stored layout puts a window.
struct RWindowPlacement {
    bool Apply = false;       // false for an empty layout: the window stays where it is
    bool Maximize = false;    // maximise after setting Bounds
    TRect Bounds;             // set twice in a row (the toolkit settles sizes on the second)
    int32_t VisibleMonitor = 0;  // the monitor the window is then made fully visible on
};

// The placement of a layout: a maximised layout keeps its (zero) rectangle and is maximised;
// otherwise the size is cut to the monitor under the layout's top-left point (the primary one when
// the point lies on none), and the window is made fully visible on the layout's monitor. A stored
// monitor that has gone (index not below the monitor count) is replaced by the monitor under the
// top-left point, else the primary one.
RWindowPlacement GetWindowPlacement(const AMonitor& Monitors, const RWindowLayout& Layout);
RWindowPlacement GetWindowPlacement(const RWindowLayout& Layout);

// Bounds moved, not resized, so that they lie on the monitor's work area as far as they fit
// (left and top edges win when the window is larger than the area).
TRect MakeRectFullyVisible(const RMonitor& Monitor, const TRect& Bounds);
// The same on the monitor under the bounds' centre (the first monitor when the centre lies on
// none): a window placed by another window (a dialog centred on its owner) that would stick out
// of the screen.
TRect MakeRectFullyVisibleAtCentre(const AMonitor& Monitors, const TRect& Bounds);
TRect MakeRectFullyVisibleAtCentre(const TRect& Bounds);

// Window placement of the program's windows, by their opaque handles (null: no window).
// The monitor the toolkit assigns to the form; -1 for no form.
int32_t GetFormMonitorIndex(void* Form);
// The form's placement: an empty layout for no form; a maximised form gives Maximized with a
// zero rectangle, any other its bounds.
RWindowLayout GetFormWindowLayout(void* Form);
// Sets the bounds twice in a row (the toolkit settles a size on the second call).
void SetFormBounds(void* Form, int32_t Left, int32_t Top, int32_t Width, int32_t Height);
// Moves the form onto the work area of its monitor (or of the given one).
void MakeFormFullyVisible(void* Form);
void MakeFormFullyVisible(void* Form, int32_t MonitorIndex);
// Restores a stored placement (GetWindowPlacement); nothing for no form or an empty layout.
void SetFormWindowLayout(void* Form, const RWindowLayout& Layout);

// Called when a window style is applied; the screen needs nothing then.
void RefreshScreen();
