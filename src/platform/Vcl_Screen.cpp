#include "platform/Vcl_Screen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cmath>

int32_t ScreenPixelsPerInch = 96;
int32_t PrimaryMonitorPixelsPerInch = 96;

namespace {

bool screenKnown = false;

std::vector<std::function<void()>>& ScreenKnownHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}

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
    if (ScreenPixelsPerInch == 0) return Value;
    return static_cast<int32_t>(static_cast<double>(Value * 96) / ScreenPixelsPerInch);
}

AMonitor GetMonitors() {
    AMonitor monitors;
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
    if (MonitorIndex >= 0) ScreenPixelsPerInch = GetMonitorPixelsPerInch(MonitorIndex);
}

TRect GetPrimaryMonitorBounds() { return GetMonitors().front().Bounds; }

void Vcl_ReadScreen() {
    ScreenPixelsPerInch = GetScreenPixelsPerInch();
    PrimaryMonitorPixelsPerInch = GetMonitorPixelsPerInch(0);
    if (screenKnown) return;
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
