// - `TimerFlashCaretStart`, `TimerFlashCaretStop`, `TimerFlashCaretHold`,
//   `TimerRestartCaretFlashStart`, `TimerFlashCaretReset`, `TimerRestartCaretFlashStop` over the
//   toolkit's `TTimer`: one flash timer and one restart timer for all windows, each bound to the
//   window that started it last; `CaretFlashSuspended` is the module flag. Intervals are read at
//   every start (a changed option shows at once: applying the style starts the flash) and brought
//   into the option's range.
// - A window that goes calls `TimerReleaseWindow` (from `~TWin`): every module timer bound to it
//   (flash, restart, caption message, clock) stops and is bound to no window, and each tick looks
//   its window up, so no tick reaches a freed window.
// - `TimerFlashCaretStop` draws the caret alone when it stopped it in its dark half (a held key
//   that moves nothing would leave it hidden); it never repaints the window.
// - `TimerFlashCaretHold` also stops a pending restart (which would start flashing again and undo
//   the hold, e.g. show a caret held hidden).
// - `TimerFlashCaretReset` counts its calls in `TWin::CaretFlashResetCount`. Engines reach the
//   timers through their window (`Win->TimerFlashCaretReset()` and the like, TWinBase's virtuals).
// - Key held: the editor form sets `CaretFlashSuspended` and stops the flash on every key press and
//   clears it with a reset on the release, unless a menu of the window is open (the menu clears it
//   when it hides).
// - Automatic save (`TimerAutoSaveStart`, `TimerAutoSaveStop`): only a modified document whose
//   automatic saving is on gets its `TTimerAutoSave` (kept in the document, freed with it). Every
//   edit step, undo and redo reaches it through `TWin::ExecuteModified`. Each edit restarts the
//   timer, but the save is never later than one interval after the oldest unsaved edit (steady
//   typing still saves every interval; ten edits 1 s apart at 60 s save at 60 s). The tick calls
//   the hook `OnTimerAutoSave` (Win, document): the documents of a window wire their save to it.
// - Caption message (`TimerCaptionbarTextClearStart`/`Stop`, 10 s): the caption shows the current
//   document's name again through `TEditFile::OnMessage`. Clock (`TimerClockStart`/`Stop`, 1 s):
//   ticks the window's `RefreshClock` (or the hook `OnTimerClock`); `ReflectWinStyle` starts it
//   while the menu bar shows the clock or dark mode runs, else stops it. The clock's time is
//   `ClockNow()` (the system's, or `OnClockNow` in tests): the bar's time changes at the minute
//   (one repaint a minute) and its date and week strip at midnight (`Edit_Timer_test`). Being one
//   timer for all windows, it ticks the window that applied its style last; when that window goes,
//   the clock moves on to a window that stays, so the other window's clock does not stand still
//   until its style is applied again.
// - Stopwatch on the timers' clock (`Vcl_TimerClockNow`: the test clock in tests):
//   `StopwatchElapsedSecondText` gives "3.250秒".
// - The drag-scroll timer (`TimerJumpCaretStart`/`Stop`) stops with its pane and, through
//   `TimerJumpCaretReleaseWindow` in `~TWin`, with its window; the AI seconds timer likewise
//   (`TimerAiTimeCountReleaseWindow`).

#include "shell/Edit_Timer.h"

#include <algorithm>
#include <memory>

#include "base/Unit_DateTime.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Sdi.h"
#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_Timer.h"
#include "render/Edit_Draw.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Win.h"
#include "shell/Form_Edit.h"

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
    // Made on first use; each start takes the option's interval of that moment, so a changed
    // interval shows with the next start (the style applied after a change starts the flash).
    void Start(TWin* AWin, int32_t Interval, void (TEditDraw::*Event)()) {
        if (!Timer) Timer = std::make_unique<TTimer>();
        if (Timer->Interval() != Interval) Timer->SetInterval(Interval);
        Win = AWin;
        Timer->OnTimer = [this, Event] {
            if (Win && Win->EditDraw) (Win->EditDraw.get()->*Event)();
        };
        Timer->SetEnabled(true);
    }
};

RBoundTimer FlashTimer;
RBoundTimer RestartTimer;

// An interval as the option's range has it: a value set around the settings' own routines
// never runs the timer every millisecond.
int32_t CaretTimerInterval(TOptionIndex OptionIndex, int32_t Value) {
    RValue V;
    V.Kind = ovkInteger;
    V.N = Value;
    return ClampOptionValue(OptionIndex, V).N;
}

bool FlashRoutinesOff() {
    const TAppOption& App = AppOption();
    return App.SystemCaretEnable || !App.CaretFlashEnable || CaretFlashSuspended;
}

}  // namespace

void TimerFlashCaretStart(TWin* Win) {
    if (!Win || (EditApp && EditApp->Booting())) return;
    const TAppOption& App = AppOption();
    if ((App.SystemCaretEnable || !App.CaretFlashEnable) && FlashTimer.Running()) {
        // Flashing switched off (or handed to the system caret) while it ran: it stops with the
        // caret lit, at once, not at the next start of the program.
        FlashTimer.Stop();
        RestartTimer.Stop();
        if (!Win->EditDraw->DrawCaretFlashOn()) {
            Win->EditDraw->SetDrawCaretFlashOn(true);
            if (TWork* Work = Win->FocusWork(); Work && Work->Caret && !App.SystemCaretEnable)
                Win->EditDraw->DrawCaretOnOff(true, Work->Caret->Caret());
        }
        return;
    }
    if (FlashRoutinesOff()) return;
    FlashTimer.Start(Win, CaretTimerInterval(oiCaretFlashTimerInterval, AppOption().CaretFlashTimerInterval),
                     &TEditDraw::TimerFlashCaretEvent);
}

void TimerFlashCaretStop(TWin* Win) {
    if (!Win || FlashRoutinesOff() || !FlashTimer.Running()) return;
    FlashTimer.Stop();
    const bool WasDark = !Win->EditDraw->DrawCaretFlashOn();
    Win->EditDraw->SetDrawCaretEnable(true);
    Win->EditDraw->SetDrawCaretFlashOn(true);
    // Stopped in its dark half, the caret is drawn again (the caret alone, not the window): a key
    // that moves nothing, held at the end of the text, would otherwise leave it hidden until the
    // release.
    if (TWork* Work = Win->FocusWork(); WasDark && Work && Work->Caret)
        Win->EditDraw->DrawCaretOnOff(true, Work->Caret->Caret());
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
    RestartTimer.Start(Win, CaretTimerInterval(oiCaretFlashTimerRestartInterval, AppOption().CaretFlashTimerRestartInterval),
                       &TEditDraw::TimerRestartCaretFlashEvent);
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

namespace {

// A module timer of a window's event: the event looks its window up at every tick, so a released
// window (null) is never reached.
struct RWindowTimer {
    std::unique_ptr<TTimer> Timer;
    TWin* Win = nullptr;

    bool Running() const { return Timer && Timer->Enabled(); }
    void Stop() {
        if (Timer) Timer->SetEnabled(false);
    }
    void Start(TWin* AWin, int32_t Interval, void (*Event)(TWin*)) {
        if (!Timer) {
            Timer = std::make_unique<TTimer>();
            Timer->SetInterval(Interval);
        }
        Win = AWin;
        Timer->OnTimer = [this, Event] {
            if (Win) Event(Win);
        };
        Timer->SetEnabled(true);
    }
};

RWindowTimer CaptionTimer;
RWindowTimer ClockTimer;

}  // namespace

void TimerReleaseWindow(TWin* Win) {
    for (RBoundTimer* T : {&FlashTimer, &RestartTimer}) {
        if (T->Win != Win) continue;
        T->Stop();
        T->Win = nullptr;
    }
    const bool ClockRan = ClockTimer.Win == Win && ClockTimer.Running();
    for (RWindowTimer* T : {&CaptionTimer, &ClockTimer}) {
        if (T->Win != Win) continue;
        T->Stop();
        T->Win = nullptr;
    }
    // The clock is one timer for every window: it goes on in a window that stays and shows it,
    // rather than leaving that window's clock standing.
    if (!ClockRan || !SdiManager) return;
    for (int32_t i = 0; i < SdiManager->FormCount(); ++i) {
        auto* Form = dynamic_cast<TFormEdit*>(SdiManager->GerSdiForm(i));
        TWin* Other = Form ? Form->Win() : nullptr;
        if (!Other || Other == Win || !Other->Form()) continue;
        if (Other->Now.DarkModeExecuting || AppOption().MainMenubarClockVisible) {
            TimerClockStart(Other);
            return;
        }
    }
}

TWin* TimerFlashCaretWindow() { return FlashTimer.Win; }
bool TimerFlashCaretEnabled() { return FlashTimer.Running(); }
TWin* TimerRestartCaretFlashWindow() { return RestartTimer.Win; }
bool TimerRestartCaretFlashEnabled() { return RestartTimer.Running(); }
int32_t TimerFlashCaretInterval() { return FlashTimer.Timer ? FlashTimer.Timer->Interval() : 0; }
int32_t TimerRestartCaretFlashInterval() { return RestartTimer.Timer ? RestartTimer.Timer->Interval() : 0; }

// --- Automatic save ----------------------------------------------------------------------------

std::function<void(TWin*, TEditTextFile*)> OnTimerAutoSave;

class TTimerAutoSave {
public:
    TTimer Timer;
    TEditTextFile* EditTextFile = nullptr;
    TWin* Win = nullptr;
    // The timers' clock at the oldest edit not yet saved; -1 when none is pending.
    int64_t OldestEdit = -1;
};

void TimerAutoSaveStart(TWin* Win, TEditTextFile* TextFile) {
    if (!Win || !TextFile || !TextFile->Modified || !TextFile->AutoSaveEnable()) return;
    const int64_t Interval = int64_t(AppOption().AutoSaveTimerInterval) * 1000;
    if (Interval <= 0) return;
    if (!TextFile->TimerAutoSave) {
        auto T = std::make_shared<TTimerAutoSave>();
        T->EditTextFile = TextFile;
        TTimerAutoSave* Raw = T.get();
        T->Timer.OnTimer = [Raw] {
            Raw->Timer.SetEnabled(false);
            Raw->OldestEdit = -1;
            if (OnTimerAutoSave && Raw->Win) OnTimerAutoSave(Raw->Win, Raw->EditTextFile);
        };
        TextFile->TimerAutoSave = std::move(T);
    }
    TTimerAutoSave& T = *TextFile->TimerAutoSave;
    T.Win = Win;
    const int64_t Now = Vcl_TimerClockNow();
    if (!T.Timer.Enabled() || T.OldestEdit < 0) T.OldestEdit = Now;
    // Restarted from this edit, but due no later than one interval after the oldest edit.
    const int64_t Remaining = std::max<int64_t>(1, std::min(Interval, T.OldestEdit + Interval - Now));
    T.Timer.SetEnabled(false);
    T.Timer.SetInterval(static_cast<int32_t>(Remaining));
    T.Timer.SetEnabled(true);
}

void TimerAutoSaveStop(TEditTextFile* TextFile) {
    if (!TextFile || !TextFile->TimerAutoSave) return;
    TextFile->TimerAutoSave->Timer.SetEnabled(false);
    TextFile->TimerAutoSave->OldestEdit = -1;
}

bool TimerAutoSaveEnabled(const TEditTextFile* TextFile) {
    return TextFile && TextFile->TimerAutoSave && TextFile->TimerAutoSave->Timer.Enabled();
}

// --- Caption-bar message and clock -------------------------------------------------------------

void TimerCaptionbarTextClearStart(TWin* Win) {
    if (!Win) return;
    CaptionTimer.Start(Win, 10000, [](TWin* W) {
        CaptionTimer.Stop();
        const TEditTextFile* Doc = W->EditFile ? W->EditFile->GetTextFile() : nullptr;
        if (Doc && W->EditFile->OnMessage) W->EditFile->OnMessage(Doc->FileNameWithoutPathWithExt());
    });
}

void TimerCaptionbarTextClearStop(TWin* Win) {
    if (Win && CaptionTimer.Win == Win) CaptionTimer.Stop();
}

bool TimerCaptionbarTextClearEnabled() { return CaptionTimer.Running(); }

std::function<void(TWin*)> OnTimerClock;

void TimerClockStart(TWin* Win) {
    if (!Win) return;
    ClockTimer.Start(Win, 1000, [](TWin* W) {
        if (OnTimerClock)
            OnTimerClock(W);
        else
            W->RefreshClock();
    });
}

void TimerClockStop() { ClockTimer.Stop(); }

std::function<TDateTime()> OnClockNow;

TDateTime ClockNow() { return OnClockNow ? OnClockNow() : Now(); }

RDate ClockToday() {
    if (OnClockNow) return DateTimeToDate(OnClockNow());
    RefreshToday();
    return TodayDate;
}

bool TimerClockEnabled() { return ClockTimer.Running(); }

// --- Stopwatch ---------------------------------------------------------------------------------

namespace {
int64_t StopwatchStartTime = 0;
}

void StopwatchStart() { StopwatchStartTime = Vcl_TimerClockNow(); }

int32_t StopwatchElapsedSecond() { return static_cast<int32_t>((Vcl_TimerClockNow() - StopwatchStartTime) / 1000); }

String StopwatchElapsedSecondText() {
    const double Seconds = double(Vcl_TimerClockNow() - StopwatchStartTime) / 1000.0;
    return SingleToText(static_cast<float>(Seconds), 3, false) + u"秒";
}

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
    // The interval as the option is now: the timer outlives the drag that made it.
    JumpTimer.Timer->SetInterval(std::max(AppOption().MouseDragScrollTimerInterval, 1));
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
