// The editor's timers on the test clock: automatic save, the caption-bar message, the clock, the
// stopwatch, and no tick into a window that has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestApp.h"
#include "base/Unit_DateTime.h"
#include "parts/FormEvents.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_Menubar.h"
#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Timer.h"

namespace {

struct TimerWindow {
    TimerWindow() {
        T.Start({T.User.Document("a.txt", "本文")});
        Win = T.Main->Win();
        Win->Now.Pain = pnBody;
        AppOption().AutoSaveKind = asAll;
        AppOption().AutoSaveTimerInterval = 60;
        OnTimerAutoSave = [this](TWin*, TEditTextFile* Doc) { Saves.push_back(Now); (void)Doc; };
    }
    ~TimerWindow() { OnTimerAutoSave = nullptr; }
    TWork& Work() const { return *Win->FocusWork(); }
    TEditTextFile* Doc() const { return Work().TextFile; }
    void Advance(int32_t Ms) {
        for (int32_t i = 0; i < Ms; i += 100) {
            Now += 100;  // a tick inside the step is recorded at the step's end (ticks fall on 100 ms)
            Vcl_AdvanceTimerClock(100);
        }
    }
    ShellTestApp T;
    TWin* Win = nullptr;
    int64_t Now = 0;  // milliseconds since the fixture started
    std::vector<int64_t> Saves;
};

}  // namespace

// Each edit restarts the save, but never past one interval after the oldest unsaved edit.
TEST(EditorTimers, AutoSaveRows) {
    const struct {
        const char* Why;
        std::vector<int32_t> EditGaps;  // ms before each edit
        int32_t Then;                   // ms waited after the last edit
        std::vector<int64_t> Saves;     // at these times
    } Rows[] = {
        {"one edit saves one interval later", {0}, 61000, {60000}},
        {"ten edits 1 s apart save 60 s after the first", {0, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 60000, {60000}},
        {"an edit after the save starts a new interval", {0, 70000}, 61000, {60000, 130000}},
        {"steady typing still saves every interval", {0, 30000, 30000, 30000, 30000}, 0, {60000, 120000}},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Why);
        TimerWindow X;
        X.Work().Caret->JumpStringPoint(RStringPoint{3, 0}, cdNone, mcNormal);
        for (int32_t Gap : R.EditGaps) {
            X.Advance(Gap);
            X.Work().Edit->InputByKeyboard(u"a");
        }
        X.Advance(R.Then);
        EXPECT_EQ(X.Saves, R.Saves);
    }
}

TEST(EditorTimers, NoAutoSaveWithoutModifiedDocumentOrWithSavingOff) {
    TimerWindow X;
    TimerAutoSaveStart(X.Win, X.Doc());
    EXPECT_FALSE(X.Doc()->TimerAutoSave) << "not modified";
    AppOption().AutoSaveKind = asNone;
    X.Work().Edit->InputByKeyboard(u"a");
    EXPECT_FALSE(X.Doc()->TimerAutoSave) << "automatic saving off";
    AppOption().AutoSaveKind = asAll;
    X.Work().Edit->InputByKeyboard(u"a");
    EXPECT_TRUE(TimerAutoSaveEnabled(X.Doc()));
    TimerAutoSaveStop(X.Doc());
    X.Advance(61000);
    EXPECT_TRUE(X.Saves.empty());
}

TEST(EditorTimers, CaptionMessageClearsAfterTenSeconds) {
    TimerWindow X;
    std::vector<String> Captions;
    X.Win->EditFile->OnMessage = [&](const String& S) { Captions.push_back(S); };
    TimerCaptionbarTextClearStart(X.Win);
    X.Advance(9900);
    EXPECT_TRUE(Captions.empty());
    X.Advance(100);
    EXPECT_EQ(Captions, std::vector<String>{u"a.txt"});
    EXPECT_FALSE(TimerCaptionbarTextClearEnabled());
}

TEST(EditorTimers, StopwatchText) {
    TimerWindow X;
    StopwatchStart();
    X.Advance(3200);
    Vcl_AdvanceTimerClock(50);
    EXPECT_EQ(StopwatchElapsedSecond(), 3);
    EXPECT_EQ(StringToUtf8(StopwatchElapsedSecondText()), "3.250秒");
}

// A window that goes takes its timers' bindings with it: no tick reaches it afterwards.
TEST(EditorTimers, NothingFiresIntoAClosedWindow) {
    TimerWindow X;
    ExecuteCommand(X.Win, cmWindowAddFileNew);
    TWin* Second = X.T.Form(1)->Win();
    const std::weak_ptr<const bool> Alive = Second->LifeToken();
    AppOption().MainMenubarClockVisible = true;
    int Ticks = 0, OtherTicks = 0;
    OnTimerClock = [&](TWin* W) { ++(W == Second ? Ticks : OtherTicks); };
    TimerClockStart(Second);
    TimerCaptionbarTextClearStart(Second);
    X.Advance(1000);
    EXPECT_EQ(Ticks, 1);
    ExecuteCommand(Second, cmWindowClose);
    for (int i = 0; i < 5 && !Alive.expired(); ++i) Vcl_ProcessMessages();
    ASSERT_TRUE(Alive.expired());
    X.Advance(20000);
    EXPECT_EQ(Ticks, 1);
    // The clock goes on in the window that stays (the options show the clock).
    EXPECT_EQ(OtherTicks, 20);
    OnTimerClock = nullptr;
    TimerClockStop();
}

// The window's style starts the menu-bar clock; on the test clock the bar's time changes at the
// minute (one repaint a minute, none between), its date and week strip at midnight; a window
// without the clock stops it.
TEST(EditorTimers, MenubarClockTicks) {
    // Sunday 23:58:30: the strip starts on Monday the 6th until midnight, then on the 13th.
    TimerWindow X;
    const TDateTime Start = EncodeDateTime(2024, 5, 12, 23, 58, 30);
    const int64_t Zero = Vcl_TimerClockNow();
    OnClockNow = [Start, Zero] { return Start + double(Vcl_TimerClockNow() - Zero) / MSecsPerDay; };
    AppOption().MainMenubarVisible = AppOption().MainMenubarClockVisible = true;
    X.Win->ReflectWinStyle(false, false, false, false, true);
    auto* Bar = dynamic_cast<TPartsMenubar*>(X.Win->MainMenuBar);
    ASSERT_NE(Bar, nullptr);
    ASSERT_TRUE(TimerClockEnabled());
    X.Advance(1000);
    EXPECT_EQ(Bar->ClockTime().Hour, 23);
    EXPECT_EQ(Bar->ClockTime().Min, 58);
    EXPECT_TRUE(Bar->Date().Equal(MakeDate(2024, 5, 12)));
    EXPECT_TRUE(Bar->WeekStart().Equal(MakeDate(2024, 5, 6)));

    const int32_t Painted = X.Win->PaintCount;
    X.Advance(28000);  // 23:58:59.x
    EXPECT_EQ(X.Win->PaintCount, Painted) << "no repaint within the minute";
    EXPECT_EQ(Bar->ClockTime().Min, 58);
    X.Advance(1000);
    EXPECT_EQ(Bar->ClockTime().Min, 59);
    EXPECT_EQ(X.Win->PaintCount, Painted + 1);
    X.Advance(60000);
    EXPECT_EQ(Bar->ClockTime().Hour, 0);
    EXPECT_EQ(Bar->ClockTime().Min, 0);
    EXPECT_TRUE(Bar->Date().Equal(MakeDate(2024, 5, 13)));
    EXPECT_TRUE(Bar->WeekStart().Equal(MakeDate(2024, 5, 13)));

    AppOption().MainMenubarClockVisible = false;
    X.Win->ReflectWinStyle(false, false, false, false, true);
    if (!X.Win->Now.DarkModeExecuting) {
        EXPECT_FALSE(TimerClockEnabled());
    }
    OnClockNow = nullptr;
}

// A key held down keeps the caret drawn without flashing; flashing resumes one restart interval
// after the release.
TEST(EditorTimers, HeldKeyKeepsTheCaretStill) {
    TimerWindow X;
    AppOption().SystemCaretEnable = false;
    AppOption().CaretFlashEnable = true;
    TimerFlashCaretStart(X.Win);
    ASSERT_TRUE(TimerFlashCaretEnabled());
    formtest::KeyDown(*X.T.Main, Qt::Key_Right);
    formtest::Key(*X.T.Main, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    EXPECT_TRUE(CaretFlashSuspended);
    EXPECT_FALSE(TimerFlashCaretEnabled());
    X.Advance(3000);
    EXPECT_FALSE(TimerFlashCaretEnabled()) << "nothing restarts while the key is held";
    formtest::KeyUp(*X.T.Main, Qt::Key_Right);
    EXPECT_FALSE(CaretFlashSuspended);
    EXPECT_TRUE(TimerRestartCaretFlashEnabled());
    X.Advance(AppOption().CaretFlashTimerRestartInterval + 100);
    EXPECT_TRUE(TimerFlashCaretEnabled());
}
