#pragma once
// The editor's timers that are not a form's own: the caret flash (one flash timer and one restart
// timer shared by every editor window, each bound to the window that started it last: its
// renderer's TimerFlashCaretEvent / TimerRestartCaretFlashEvent), the automatic save of each
// document, the timed clearing of the caption-bar message, the menu-bar clock and a stopwatch for
// load times. All tick on the main thread on the toolkit's timers (the test clock in tests).
//
// The flash cycle: a caret move, a key or a command calls TimerFlashCaretReset, which stops the
// flash with the caret drawn and starts the one-shot restart timer; when that fires the renderer
// starts flashing again. While the system caret option is on, caret flashing is off or the form
// suspends flashing (a key held, a menu open), none of the flash routines does anything.
//
// A window that goes calls TimerReleaseWindow: a timer bound to it stops and forgets it, so no
// tick ever reaches a freed window.
//
// Main thread only; the timers tick between input messages.

#include <functional>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWin;

// Set by the editor form while a key is held and by the menus while one is open.
extern bool CaretFlashSuspended;

// Starts the flash timer for Win (made on first use with the option's interval); not while the
// application boots.
void TimerFlashCaretStart(TWin* Win);
// Stops flashing with the caret drawn; no repaint.
void TimerFlashCaretStop(TWin* Win);
// Stops flashing (and a pending restart) with the caret in the Visible phase and repaints the
// window at once.
void TimerFlashCaretHold(TWin* Win, bool Visible);
// Starts the one-shot restart timer for Win, only while Win's focused pane has a caret on view.
void TimerRestartCaretFlashStart(TWin* Win);
// The caret shown steadily; flashing resumes one restart interval later.
void TimerFlashCaretReset(TWin* Win);
void TimerRestartCaretFlashStop();
// Win goes: the timers bound to it stop and are bound to no window.
void TimerReleaseWindow(TWin* Win);

// State of the two timers (the window they are bound to, whether they run).
TWin* TimerFlashCaretWindow();
bool TimerFlashCaretEnabled();
TWin* TimerRestartCaretFlashWindow();
bool TimerRestartCaretFlashEnabled();
// The interval each runs by, in milliseconds (0 before it was first started).
int32_t TimerFlashCaretInterval();
int32_t TimerRestartCaretFlashInterval();

class TEditTextFile;

// Automatic save. Only a modified document whose automatic saving is enabled gets a timer (made
// on first use with AutoSaveTimerInterval seconds, kept in the document and freed with it). Each
// edit restarts it, but the save never moves past one interval after the oldest unsaved edit:
// steady typing still saves every interval. The tick calls OnTimerAutoSave (the window's
// document saving) with the document; the next edit after it starts a new interval.
void TimerAutoSaveStart(TWin* Win, TEditTextFile* TextFile);
void TimerAutoSaveStop(TEditTextFile* TextFile);
bool TimerAutoSaveEnabled(const TEditTextFile* TextFile);
// The save the timer runs (set by the window's documents; nothing while unset).
extern std::function<void(TWin* Win, TEditTextFile* TextFile)> OnTimerAutoSave;

// The caption-bar message: 10 s after a message the caption shows the current document's name
// again (nothing without a document), and the timer stops.
void TimerCaptionbarTextClearStart(TWin* Win);
void TimerCaptionbarTextClearStop(TWin* Win);
bool TimerCaptionbarTextClearEnabled();

// The menu-bar clock: a tick every second to the window's RefreshClock (OnTimerClock instead when
// set, for tests).
void TimerClockStart(TWin* Win);
void TimerClockStop();
bool TimerClockEnabled();
extern std::function<void(TWin* Win)> OnTimerClock;
// The moment the menu-bar clock and date show: the system's, or OnClockNow's when set (tests tie
// it to the test clock).
TDateTime ClockNow();
RDate ClockToday();
extern std::function<TDateTime()> OnClockNow;

// A stopwatch for load times (on the timers' clock).
void StopwatchStart();
// Whole seconds since the start.
int32_t StopwatchElapsedSecond();
// The elapsed seconds with three decimals followed by "秒" ("3.250秒").
String StopwatchElapsedSecondText();
// --- The drag-scroll timer -----------------------------------------------------------------------
// Auto-scroll while a drag leaves the text: Event ticks every MouseDragScrollTimerInterval ms
// (taken when the timer is made) for the pane WorkPain of Win. It stops with that pane (a tick
// that finds the pane gone or no longer focused stops it instead) and with the window
// (TimerJumpCaretReleaseWindow, which the window calls as it goes).
#include <functional>

#include "base/Unit_Type.h"

void TimerJumpCaretStart(TWin* Win, TWorkPain WorkPain, std::function<void()> Event);
void TimerJumpCaretStop();
bool TimerJumpCaretEnabled();
void TimerJumpCaretReleaseWindow(TWin* Win);

// --- The AI seconds timer -----------------------------------------------------------------------
// Counts the seconds of an AI query for Win: Tick runs once a second until stopped, and never
// after the window went (TimerAiTimeCountReleaseWindow, which the window calls as it goes).
void TimerAiTimeCountStart(TWin* Win, std::function<void()> Tick);
void TimerAiTimeCountStop();
bool TimerAiTimeCountEnabled();
void TimerAiTimeCountReleaseWindow(TWin* Win);
