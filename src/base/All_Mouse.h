#pragma once
// The mouse state a form keeps, and the distance rules of clicks and drags.

#include <cstdint>

#include "platform/Vcl_Types.h"

// The number of pixels by which a pressed control draws its content lower: 2 at 96 DPI, scaled
// once when the screen becomes known at start.
extern int32_t MouseDownOffset;

struct RMouse {
    bool IsMouseDown = false;
    bool IsMouseDragging = false;
    bool IsMouseDragStart = false;
    bool IsMouseUpBeforeMouseDouwn = false;
    TMouseButton MouseDownButton = mbLeft;
    TShiftState MouseDownShift;
    TShiftState MouseUpShift;
    TPoint MouseMovePointOnWindow;
    TPoint MouseMovePointOnScreen;
    TPoint MouseDownPointOnWindow;
    TPoint MouseDoubleClickStartPointOnWindow;
    TPoint MouseRightButtonDownPointOnWindow;
    TPoint MouseDownPointOnScreen;
    TPoint OldMouseDownPointOnWindow;
    TPoint DragStartMousePointOnWindow;
    TPoint MouseHoldDownPoint;
    int32_t MouseDownDpiOnScreen = 0;

    // Everything back to the start state, except MouseUpShift, which is left as it was.
    void Init();
};

// True when the points differ by more than 8 pixels on either axis (fixed, not scaled).
bool All_IsMouseDragStart(TPoint DownPoint, TPoint Point);
// True when both distances are below ScreenDpiScale(Distance).
bool All_IsPointNear(int32_t Distance, TPoint PointA, TPoint PointB);
// The size of the mouse pointer the desktop is set to, in pixels of the current screen; when it
// sets none, or a value that is no positive whole number, the X cursor library's default size.
int32_t All_CursorBaseSize();
