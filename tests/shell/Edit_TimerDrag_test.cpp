// The drag-scroll timer: it ticks for its pane, and stops with its pane (another pane focused or
// the pane gone) and with its window. The AI seconds timer ticks once a second and stops with
// its window.

#include <gtest/gtest.h>

#include "../layout/LayoutTestWindow.h"
#include "platform/Vcl_Timer.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_Timer.h"

namespace {

TEST(DragScrollTimer, StopsWithItsPaneAndWindow) {
    Vcl_SetManualTimerClock(true);
    const int32_t Interval = std::max(AppOption().MouseDragScrollTimerInterval, 1);
    int Ticks = 0;
    {
        LayoutTestWindow W(u"標準");
        TimerJumpCaretStart(&W.Win, wpMain, [&] { ++Ticks; });
        Vcl_AdvanceTimerClock(Interval * 3);
        EXPECT_EQ(Ticks, 3);
        // Another pane takes the focus: the next tick stops the timer instead of scrolling.
        W.Win.FFocusWorkPain = wpSub1;
        Vcl_AdvanceTimerClock(Interval);
        EXPECT_EQ(Ticks, 3);
        EXPECT_FALSE(TimerJumpCaretEnabled());
        W.Win.FFocusWorkPain = wpMain;
        TimerJumpCaretStart(&W.Win, wpMain, [&] { ++Ticks; });
        EXPECT_TRUE(TimerJumpCaretEnabled());
    }
    // The window went: the timer stopped with it and never ticks into it.
    EXPECT_FALSE(TimerJumpCaretEnabled());
    Vcl_AdvanceTimerClock(Interval * 2);
    EXPECT_EQ(Ticks, 3);
    Vcl_SetManualTimerClock(false);
}

TEST(AiSecondsTimer, TicksEachSecondAndStopsWithItsWindow) {
    Vcl_SetManualTimerClock(true);
    int Ticks = 0;
    {
        LayoutTestWindow W(u"標準");
        TimerAiTimeCountStart(&W.Win, [&] { ++Ticks; });
        Vcl_AdvanceTimerClock(3000);
        EXPECT_EQ(Ticks, 3);
        TimerAiTimeCountStop();
        Vcl_AdvanceTimerClock(2000);
        EXPECT_EQ(Ticks, 3);
        TimerAiTimeCountStart(&W.Win, [&] { ++Ticks; });
    }
    EXPECT_FALSE(TimerAiTimeCountEnabled());
    Vcl_AdvanceTimerClock(2000);
    EXPECT_EQ(Ticks, 3);
    Vcl_SetManualTimerClock(false);
}

}  // namespace
