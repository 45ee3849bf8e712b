/*
 * Drives repeating timers from one of two clocks. Start either hands the interval to a QTimer or,
 * on the test clock, enters the timer in a shared list with a due time; both ways end in Tick,
 * which calls the owner's handler. Vcl_AdvanceTimerClock steps the shared test time from one due
 * tick to the next. The list holds plain pointers, so the destructor has to run Stop, which takes
 * the timer out.
 */
#include "platform/Vcl_Timer.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Vcl_Application.h"

namespace {

bool manualClock = false;
int64_t manualNow = 0;
std::vector<TTimer::Impl*> manualTimers;

}  // namespace

struct TTimer::Impl {
    TTimer* Owner = nullptr;
    int32_t Interval = 1000;
    bool Enabled = false;
    int64_t Due = 0;  // test clock
    std::unique_ptr<QTimer> Timer;  // toolkit clock

    void Start() {
        if (manualClock) {
            Due = manualNow + Interval;
            if (std::find(manualTimers.begin(), manualTimers.end(), this) == manualTimers.end())
                manualTimers.push_back(this);
            return;
        }
        Vcl_EnsureApplication();
        if (!Timer) {
            Timer = std::make_unique<QTimer>();
            QObject::connect(Timer.get(), &QTimer::timeout, [this] { Tick(); });
        }
        Timer->start(Interval);
    }

    void Stop() {
        std::erase(manualTimers, this);
        if (Timer) Timer->stop();
    }

    void Tick() {
        // Due moves on before the handler runs: a handler that re-times the timer then has the
        // last word, and the advance loop does not find the same tick again.
        if (manualClock) Due = manualNow + Interval;
        if (Owner->OnTimer) Owner->OnTimer();
    }
};

TTimer::TTimer() : FImpl(std::make_unique<Impl>()) { FImpl->Owner = this; }

TTimer::~TTimer() { FImpl->Stop(); }

int32_t TTimer::Interval() const { return FImpl->Interval; }

void TTimer::SetInterval(int32_t Milliseconds) {
    // With an interval of 0 Due would stay at the current test time and the advance loop would
    // never end.
    FImpl->Interval = std::max(Milliseconds, 1);
    if (FImpl->Enabled) FImpl->Start();
}

bool TTimer::Enabled() const { return FImpl->Enabled; }

void TTimer::SetEnabled(bool Value) {
    FImpl->Enabled = Value;
    if (Value)
        FImpl->Start();
    else
        FImpl->Stop();
}

void Vcl_SetManualTimerClock(bool On) { manualClock = On; }

bool Vcl_ManualTimerClock() { return manualClock; }

int64_t Vcl_TimerClockNow() {
    if (manualClock) return manualNow;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Vcl_AdvanceTimerClock(int32_t Milliseconds) {
    // A timer of 100 ms started at 0 and advanced by 250 ticks at 100 and 200; the clock stops at
    // 250 with Due at 300.
    const int64_t end = manualNow + Milliseconds;
    for (;;) {
        // The earliest due timer; a handler may start, stop or free timers, so search again.
        TTimer::Impl* next = nullptr;
        for (TTimer::Impl* t : manualTimers)
            if (t->Due <= end && (!next || t->Due < next->Due)) next = t;
        if (!next) break;
        manualNow = next->Due;
        next->Tick();
    }
    manualNow = end;
}
