#pragma once
// The toolkit's timer: a repeating tick on the main thread, owned by the object it serves (a
// form owns its click, hold-down, frame and hint timers and frees them with itself, so no tick
// reaches a freed form).
//
// Test clock: with Vcl_SetManualTimerClock(true) no timer runs by itself; Vcl_AdvanceTimerClock
// moves a clock of its own forward and fires every tick that falls due on the way, in time
// order, so tests replay 480 ms of a held button without sleeping.

#include <cstdint>
#include <functional>
#include <memory>

class TTimer {
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Milliseconds between ticks; a change restarts a running timer.
    int32_t Interval() const;
    void SetInterval(int32_t Milliseconds);
    bool Enabled() const;
    // Starting begins a full interval from now; stopping drops the pending tick.
    void SetEnabled(bool Value);
    // Called at every tick; the handler may stop, restart or re-time the timer.
    std::function<void()> OnTimer;

    struct Impl;

private:
    std::unique_ptr<Impl> FImpl;
};

// Switches the test clock on (timers wait for Vcl_AdvanceTimerClock) or off (toolkit timers).
// Switch it before timers start.
void Vcl_SetManualTimerClock(bool On);
bool Vcl_ManualTimerClock();
// Moves the test clock Milliseconds forward, firing every due tick in time order.
void Vcl_AdvanceTimerClock(int32_t Milliseconds);
// The timers' clock in milliseconds (the test clock while it is on, else a monotonic clock):
// for measuring against timer intervals and for stopwatches.
int64_t Vcl_TimerClockNow();
