#pragma once
// The screen facts: the pixels per inch that every 96-DPI size of the program is scaled with,
// and the monitors (bounds, work area beside the desktop's panels, pixels per inch).
//
// The program works in device pixels (the toolkit's own high-DPI scaling is off) and scales its
// 96-DPI sizes itself with ScreenDpiScale. Before the application object exists, and whenever
// there is no GUI application (tools, most tests), the screen is one 1920 × 1080 monitor at 96
// pixels per inch.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Vcl_Types.h"

// Pixels per inch of the screen that drawing targets now. 96 until the screen is known; then the
// primary monitor's; afterwards it follows the window being restored or activated
// (SetCurrentDpiByMonitor). One value for the whole process.
extern int32_t ScreenPixelsPerInch;
// Pixels per inch of monitor 0, read once when the screen becomes known (96 before).
extern int32_t PrimaryMonitorPixelsPerInch;

// A 96-DPI size on the current screen: Trunc(Value × ScreenPixelsPerInch / 96), the product in
// 32-bit integers and the division in floating point (at 144, 3 gives 4 and -3 gives -4).
int32_t ScreenDpiScale(int32_t Value);
// The reverse, Trunc(Value × 96 / ScreenPixelsPerInch); at 120, 3 gives 2, so values do not
// round-trip.
int32_t ScreenDpiUnscale(int32_t Value);

// One monitor, in desktop pixels.
struct RMonitor {
    TRect Bounds;
    TRect WorkArea;  // the bounds without the desktop's panels and task bars
    int32_t PixelsPerInch = 96;
    bool operator==(const RMonitor&) const = default;
};
using AMonitor = std::vector<RMonitor>;

// The monitors in the toolkit's order, monitor 0 the primary one; never empty.
AMonitor GetMonitors();
int32_t GetMonitorCount();
// The toolkit screen's pixels per inch (the primary monitor's).
int32_t GetScreenPixelsPerInch();
// 96 for an index that is negative or not below the number of monitors.
int32_t GetMonitorPixelsPerInch(int32_t MonitorIndex);
// ScreenPixelsPerInch := that monitor's pixels per inch; a negative index changes nothing.
void SetCurrentDpiByMonitor(int32_t MonitorIndex);
// Bounds of monitor 0.
TRect GetPrimaryMonitorBounds();

// Reads ScreenPixelsPerInch and PrimaryMonitorPixelsPerInch from the toolkit and runs the
// handlers of Vcl_OnScreenKnown. The application object calls it once it exists; later calls
// read the values again but run no handler twice.
void Vcl_ReadScreen();
// True once Vcl_ReadScreen has run.
bool Vcl_ScreenKnown();
// Runs Handler once the screen is known (at once when it is): for the values the program scales
// once at start, which static initialisation cannot know.
void Vcl_OnScreenKnown(std::function<void()> Handler);

// The program's windows, by their opaque handles (null: no window). Bounds are the window's
// outer rectangle in desktop pixels (the program's windows draw their own frame).
// The monitor the toolkit assigns to the window; -1 for no window.
int32_t Vcl_WindowMonitorIndex(void* Window);
TRect Vcl_WindowBounds(void* Window);
bool Vcl_WindowMaximized(void* Window);
void Vcl_SetWindowBounds(void* Window, const TRect& Bounds);
void Vcl_MaximizeWindow(void* Window);
