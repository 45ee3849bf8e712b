#include "base/All_Mouse.h"

#include <cstdlib>

#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"

int32_t MouseDownOffset = 2;

namespace {

// Scaled once, when the screen is known: during static initialisation it is not.
const bool mouseDownOffsetScaled = (Vcl_OnScreenKnown([] { MouseDownOffset = ScreenDpiScale(2); }), true);

}  // namespace

void RMouse::Init() {
    const TShiftState upShift = MouseUpShift;
    *this = RMouse{};
    MouseUpShift = upShift;
}

bool All_IsMouseDragStart(TPoint DownPoint, TPoint Point) {
    return std::abs(DownPoint.X - Point.X) > 8 || std::abs(DownPoint.Y - Point.Y) > 8;
}

bool All_IsPointNear(int32_t Distance, TPoint PointA, TPoint PointB) {
    // The distance is a 96-DPI size: on a denser screen the same hand movement covers more pixels.
    const int32_t d = ScreenDpiScale(Distance);
    return std::abs(PointA.X - PointB.X) < d && std::abs(PointA.Y - PointB.Y) < d;
}

int32_t All_CursorBaseSize() {
    // The X cursor size the desktop exports; the pointer's base size in primary-monitor pixels.
    // Without one the X cursor library draws the pointer 16 points tall at the screen's DPI, and
    // the hints placed below the pointer must clear that size: at 0 a hint opened under the
    // pointer's hot spot, which then stood on the hint and hid it at once.
    int32_t size = 0;
    const char* value = std::getenv("XCURSOR_SIZE");
    if (!value || !TryStrToInt(Utf8ToString(value), size) || size <= 0)
        size = PrimaryMonitorPixelsPerInch * 16 / 72;
    return static_cast<int32_t>(static_cast<double>(size) * ScreenPixelsPerInch / PrimaryMonitorPixelsPerInch);
}
