/*
 * Holds the scale between 96-DPI sizes and device pixels, and answers for monitors and windows
 * through Qt. Monitors are asked for anew on each call, while the scale is a stored value that
 * Vcl_ReadScreen and SetCurrentDpiByMonitor set. Handlers wait in a list until the first
 * Vcl_ReadScreen; those registered later run at once.
 */
#include "platform/Vcl_Screen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

int32_t ScreenPixelsPerInch = 96;
int32_t PrimaryMonitorPixelsPerInch = 96;

namespace {

bool screenKnown = false;

// A static inside the function is built on first use, so static initialisers of other files can
// register handlers in whatever order they run.
std::vector<std::function<void()>>& ScreenKnownHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}

// Right and bottom are exclusive here, whereas QRect::right() is left + width - 1: a screen 1920
// wide at 0 ends at 1920, not 1919.
TRect ToRect(const QRect& r) { return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

RMonitor HeadlessMonitor() {
    RMonitor m;
    m.Bounds = TRect{0, 0, 1920, 1080};
    m.WorkArea = m.Bounds;
    return m;
}

}  // namespace

int32_t ScreenDpiScale(int32_t Value) {
    return static_cast<int32_t>(static_cast<double>(Value * ScreenPixelsPerInch) / 96.0);
}

int32_t ScreenDpiUnscale(int32_t Value) {
    // A scale of 0 cannot be divided by, so the value comes back unchanged.
    if (ScreenPixelsPerInch == 0) return Value;
    return static_cast<int32_t>(static_cast<double>(Value * 96) / ScreenPixelsPerInch);
}

AMonitor GetMonitors() {
    AMonitor monitors;
    // A plain QCoreApplication has no screens to ask, so the cast must find a GUI application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        for (QScreen* screen : QGuiApplication::screens()) {
            RMonitor m;
            m.Bounds = ToRect(screen->geometry());
            m.WorkArea = ToRect(screen->availableGeometry());
            m.PixelsPerInch = static_cast<int32_t>(std::lround(screen->logicalDotsPerInch()));
            if (m.PixelsPerInch <= 0) m.PixelsPerInch = 96;
            monitors.push_back(m);
        }
    }
    // Callers take front() without a check, so the list must hold at least one monitor.
    if (monitors.empty()) monitors.push_back(HeadlessMonitor());
    return monitors;
}

int32_t GetMonitorCount() { return static_cast<int32_t>(GetMonitors().size()); }

int32_t GetScreenPixelsPerInch() { return GetMonitors().front().PixelsPerInch; }

int32_t GetMonitorPixelsPerInch(int32_t MonitorIndex) {
    const AMonitor monitors = GetMonitors();
    if (MonitorIndex < 0 || MonitorIndex >= static_cast<int32_t>(monitors.size())) return 96;
    return monitors[static_cast<size_t>(MonitorIndex)].PixelsPerInch;
}

void SetCurrentDpiByMonitor(int32_t MonitorIndex) {
    // Only negative indexes are ignored; one past the last monitor sets the scale to 96.
    if (MonitorIndex >= 0) ScreenPixelsPerInch = GetMonitorPixelsPerInch(MonitorIndex);
}

TRect GetPrimaryMonitorBounds() { return GetMonitors().front().Bounds; }

// ScreenPixelsPerInch and PrimaryMonitorPixelsPerInch are 96 until Vcl_EnsureApplication calls
// this (QScreen's logical dots per inch, rounded). Values scaled once at start register with
// Vcl_OnScreenKnown: MouseDownOffset is 2 until then and ScreenDpiScale(2) after.
void Vcl_ReadScreen() {
    ScreenPixelsPerInch = GetScreenPixelsPerInch();
    PrimaryMonitorPixelsPerInch = GetMonitorPixelsPerInch(0);
    if (screenKnown) return;
    // Set before the loop, so a handler that registers another runs it at once instead of growing
    // the list being walked. Both values above are already read, so handlers can scale with them.
    screenKnown = true;
    for (const auto& handler : ScreenKnownHandlers()) handler();
}

bool Vcl_ScreenKnown() { return screenKnown; }

void Vcl_OnScreenKnown(std::function<void()> Handler) {
    if (!Handler) return;
    if (screenKnown)
        Handler();
    else
        ScreenKnownHandlers().push_back(std::move(Handler));
}

int32_t Vcl_WindowMonitorIndex(void* Window) {
    if (!Window) return -1;
    const int32_t index = static_cast<int32_t>(QGuiApplication::screens().indexOf(static_cast<QWidget*>(Window)->screen()));
    // A screen not in the list counts as monitor 0, which leaves -1 to mean no window.
    return index < 0 ? 0 : index;
}

TRect Vcl_WindowBounds(void* Window) {
    if (!Window) return TRect{};
    return ToRect(static_cast<QWidget*>(Window)->geometry());
}

bool Vcl_WindowMaximized(void* Window) { return Window && static_cast<QWidget*>(Window)->isMaximized(); }

void Vcl_SetWindowBounds(void* Window, const TRect& Bounds) {
    if (!Window) return;
    static_cast<QWidget*>(Window)->setGeometry(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
}

void Vcl_MaximizeWindow(void* Window) {
    if (Window) static_cast<QWidget*>(Window)->showMaximized();
}
