#pragma once
// The one pixels-per-inch value that scales every 96-DPI size of the program's own controls,
// margins, lines and hints to the screen in use.

#include <cstdint>

// Pixels per inch of the screen that drawing targets now; follows the window being laid out.
extern int32_t ScreenPixelsPerInch;
// Pixels per inch of the primary monitor.
extern int32_t PrimaryMonitorPixelsPerInch;

// A 96-DPI size on the current screen: Trunc(Value × ScreenPixelsPerInch / 96), the product in
// 32-bit integers and the division in floating point (at 144, 3 gives 4 and -3 gives -4).
int32_t ScreenDpiScale(int32_t Value);
// The reverse, Trunc(Value × 96 / ScreenPixelsPerInch); at 120, 3 gives 2, so values do not
// round-trip.
int32_t ScreenDpiUnscale(int32_t Value);
