#include "shell/Edit_Timer.h"

#include <algorithm>
#include <memory>

#include "base/Unit_Rect.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Timer.h"
#include "render/Edit_Draw.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Win.h"

bool CaretFlashSuspended = false;

namespace {

// A shared timer and the window its tick goes to. The window is looked up at every tick, so a
// released window (null) is never reached.
struct RBoundTimer {
    std::unique_ptr<TTimer> Timer;
    TWin* Win = nullptr;

    bool Running() const { return Timer && Timer->Enabled(); }
    void Stop() {
        if (Timer) Timer->SetEnabled(false);
    }
    // Made on first use with the interval of that moment; later interval changes of the option
    // reach it only when the program starts again.
    void Start(TWin* AWin, int32_t Interval, void (TEditDraw::*Event)()) {
        if (!Timer) {
            Timer = std::make_unique<TTimer>();
            Timer->SetInterval(Interval);
        }
        Win = AWin;
        Timer->OnTimer = [this, Event] {
            if (Win && Win->EditDraw) (Win->EditDraw.get()->*Event)();
        };
        Timer->SetEnabled(true);
    }
};

RBoundTimer FlashTimer;
RBoundTimer RestartTimer;

bool FlashRoutinesOff() {
    const TAppOption& App = AppOption();
    return App.SystemCaretEnable || !App.CaretFlashEnable || CaretFlashSuspended;
}

}  // namespace

void TimerFlashCaretStart(TWin* Win) {
    if (!Win || FlashRoutinesOff() || (EditApp && EditApp->Booting())) return;
    FlashTimer.Start(Win, AppOption().CaretFlashTimerInterval, &TEditDraw::TimerFlashCaretEvent);
}

void TimerFlashCaretStop(TWin* Win) {
    if (!Win || FlashRoutinesOff() || !FlashTimer.Running()) return;
    FlashTimer.Stop();
    Win->EditDraw->SetDrawCaretEnable(true);
    Win->EditDraw->SetDrawCaretFlashOn(true);
}

void TimerFlashCaretHold(TWin* Win, bool Visible) {
    if (!Win || FlashRoutinesOff()) return;
    FlashTimer.Stop();
    // A pending restart would start flashing again and undo the hold.
    RestartTimer.Stop();
    Win->EditDraw->SetDrawCaretEnable(true);
    Win->EditDraw->SetDrawCaretFlashOn(Visible);
    Win->FormPaint();
}

void TimerRestartCaretFlashStart(TWin* Win) {
    if (!Win || FlashRoutinesOff()) return;
    TWork* Work = Win->FocusWork();
    if (!Work || !Work->Caret || !IsRectNotEmpty(Win->EditRect->GetCaretRect(Work->WorkPain, Work->Caret->Caret())))
        return;
    RestartTimer.Start(Win, AppOption().CaretFlashTimerRestartInterval, &TEditDraw::TimerRestartCaretFlashEvent);
}

void TimerFlashCaretReset(TWin* Win) {
    if (!Win) return;
    ++Win->CaretFlashResetCount;
    TimerFlashCaretStop(Win);
    TimerRestartCaretFlashStart(Win);
}

void TimerRestartCaretFlashStop() {
    if (FlashRoutinesOff()) return;
    RestartTimer.Stop();
}

void TimerReleaseWindow(TWin* Win) {
    for (RBoundTimer* T : {&FlashTimer, &RestartTimer}) {
        if (T->Win != Win) continue;
        T->Stop();
        T->Win = nullptr;
    }
}

TWin* TimerFlashCaretWindow() { return FlashTimer.Win; }
bool TimerFlashCaretEnabled() { return FlashTimer.Running(); }
TWin* TimerRestartCaretFlashWindow() { return RestartTimer.Win; }
bool TimerRestartCaretFlashEnabled() { return RestartTimer.Running(); }

// --- The drag-scroll timer -----------------------------------------------------------------------

namespace {

struct RJumpTimer {
    std::unique_ptr<TTimer> Timer;
    TWin* Win = nullptr;
    TWorkPain WorkPain = wpMain;
    std::function<void()> Event;
};
RJumpTimer JumpTimer;

}  // namespace

void TimerJumpCaretStart(TWin* Win, TWorkPain WorkPain, std::function<void()> Event) {
    if (!Win) return;
    if (!JumpTimer.Timer) {
        JumpTimer.Timer = std::make_unique<TTimer>();
        JumpTimer.Timer->SetInterval(std::max(AppOption().MouseDragScrollTimerInterval, 1));
        JumpTimer.Timer->OnTimer = [] {
            TWin* W = JumpTimer.Win;
            // The pane it scrolls went, or another pane took the focus: the drag is over.
            if (!W || !W->GetWork(JumpTimer.WorkPain) || W->FFocusWorkPain != JumpTimer.WorkPain) {
                TimerJumpCaretStop();
                return;
            }
            if (JumpTimer.Event) JumpTimer.Event();
        };
    }
    JumpTimer.Win = Win;
    JumpTimer.WorkPain = WorkPain;
    JumpTimer.Event = std::move(Event);
    JumpTimer.Timer->SetEnabled(true);
}

void TimerJumpCaretStop() {
    if (JumpTimer.Timer) JumpTimer.Timer->SetEnabled(false);
}

bool TimerJumpCaretEnabled() { return JumpTimer.Timer && JumpTimer.Timer->Enabled(); }

void TimerJumpCaretReleaseWindow(TWin* Win) {
    if (JumpTimer.Win != Win) return;
    TimerJumpCaretStop();
    JumpTimer.Win = nullptr;
    JumpTimer.Event = nullptr;
}

// --- The AI seconds timer -----------------------------------------------------------------------

namespace {

RJumpTimer AiTimer;  // the same shape: a window, and what a tick runs

}  // namespace

void TimerAiTimeCountStart(TWin* Win, std::function<void()> Tick) {
    if (!Win) return;
    if (!AiTimer.Timer) {
        AiTimer.Timer = std::make_unique<TTimer>();
        AiTimer.Timer->SetInterval(1000);
        AiTimer.Timer->OnTimer = [] {
            if (!AiTimer.Win) {
                TimerAiTimeCountStop();
                return;
            }
            if (AiTimer.Event) AiTimer.Event();
        };
    }
    AiTimer.Win = Win;
    AiTimer.Event = std::move(Tick);
    AiTimer.Timer->SetEnabled(false);
    AiTimer.Timer->SetEnabled(true);
}

void TimerAiTimeCountStop() {
    if (AiTimer.Timer) AiTimer.Timer->SetEnabled(false);
}

bool TimerAiTimeCountEnabled() { return AiTimer.Timer && AiTimer.Timer->Enabled(); }

void TimerAiTimeCountReleaseWindow(TWin* Win) {
    if (AiTimer.Win != Win) return;
    TimerAiTimeCountStop();
    AiTimer.Win = nullptr;
    AiTimer.Event = nullptr;
}
