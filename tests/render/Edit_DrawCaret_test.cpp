// The editor's own caret: its colour and opacity by focus, overwrite mode and the window's
// activation, the flash (a tick changes only the caret's rectangle, a paper view repaints), a
// read-only pane without caret, and the shared flash timers, which never tick into a window
// that has gone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/Unit_Rect.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Timer.h"
#include "render/RenderTestWindow.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_Timer.h"

namespace {

RCaret CaretAt(int32_t CharIndex, int32_t LineNo) {
    RCaret C;
    C.ReflectCaret(CharIndex, LineNo);
    return C;
}

bool SameImage(const TBitmap& A, const TBitmap& B) {
    if (A.Width() != B.Width() || A.Height() != B.Height()) return false;
    for (int32_t Y = 0; Y < A.Height(); ++Y)
        for (int32_t X = 0; X < A.Width(); ++X)
            if (A.Pixel(X, Y) != B.Pixel(X, Y)) return false;
    return true;
}

int32_t Channel(TAlphaColor C, int32_t Shift) { return static_cast<int32_t>((C >> Shift) & 255); }

// The application options the caret reads, set for a test and put back after it.
class CaretOptions : public testing::Test {
protected:
    void SetUp() override {
        const TAppOption& A = AppOption();
        Saved = {A.SystemCaretEnable, A.CaretFlashEnable, A.CaretFlashTimerInterval, A.CaretFlashTimerRestartInterval};
        AppOption().SystemCaretEnable = false;
        AppOption().CaretFlashEnable = true;
        AppOption().CaretFlashTimerInterval = 500;
        AppOption().CaretFlashTimerRestartInterval = 700;
        CaretFlashSuspended = false;
    }
    void TearDown() override {
        TAppOption& A = AppOption();
        A.SystemCaretEnable = Saved.SystemCaret;
        A.CaretFlashEnable = Saved.Flash;
        A.CaretFlashTimerInterval = Saved.Interval;
        A.CaretFlashTimerRestartInterval = Saved.Restart;
        Vcl_SetManualTimerClock(false);
    }
    struct {
        bool SystemCaret, Flash;
        int32_t Interval, Restart;
    } Saved{};
};

// A pane's caret drawn over what lies under it: every pixel of the caret's rectangle is the
// caret colour over the caret-less picture at the given opacity.
void ExpectCaretFill(RenderTestWindow& T, TWorkPain Pane, TAlphaColor Color, float Opacity) {
    TWork& W = *T.Win.GetWork(Pane);
    const TRect CR = T.Win.EditRect->GetCaretRect(Pane, W.Caret->Caret());
    ASSERT_TRUE(IsRectNotEmpty(CR));
    T.Win.EditDraw->SetDrawCaretFlashOn(false);
    const TBitmap Without = T.Render();
    T.Win.EditDraw->SetDrawCaretFlashOn(true);
    T.Render();
    int32_t Wrong = 0;
    for (int32_t Y = CR.Top; Y < CR.Bottom; ++Y)
        for (int32_t X = CR.Left; X < CR.Right; ++X)
            for (int32_t Shift : {0, 8, 16}) {
                const float Want = Channel(Without.Pixel(X, Y), Shift) * (1 - Opacity) + Channel(Color, Shift) * Opacity;
                Wrong += std::abs(Channel(T.Image.Pixel(X, Y), Shift) - Want) > 3;
            }
    EXPECT_EQ(Wrong, 0) << "pixels of the caret that are not its colour at its opacity";
}

}  // namespace

using DrawCaret = CaretOptions;

// Colour and opacity: the caret colour at the style's opacity in the focused pane, half of it in
// another pane, half of the IME caret's opacity in overwrite mode, opaque grey in an inactive
// window (lighter on a dark page).
TEST_F(DrawCaret, ColourAndOpacityByFocusOverwriteAndActivation) {
    struct Case {
        const char* Name;
        bool Divided, OtherPane, OverWrite, Active, DarkPage;
    };
    const Case Cases[] = {
        {"focused", false, false, false, true, false},    {"not_focused", true, true, false, true, false},
        {"overwrite", false, false, true, true, false},    {"inactive", false, false, false, false, false},
        {"inactive_dark_page", false, false, false, false, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        RenderTestWindow T(u"標準", {u"あいうえお", u"かきくけこ"}, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.HeadingFixVisible = false;
            S.CaretAutoColorEnable = false;
            S.CaretColor = 0xFFE02020;
            S.CaretOpacity = 0.6f;
            S.ImeCaretOpacity = 0.8f;
            if (C.DarkPage) S.NormalFontBackColor = 0xFF202020;
        });
        if (C.Divided) {
            T.Win.WinStyle.WorkStyles[wpSub1] = T.Win.WinStyle.WorkStyles[wpMain];
            T.Win.WinStyle.WorkDivideKind = wdVert2;
            T.Win.ReflectWinStyle(true);
        }
        const TWorkPain Pane = C.OtherPane ? wpSub1 : wpMain;
        TWork& W = *T.Win.GetWork(Pane);
        W.SetOverWrite(C.OverWrite);
        W.Caret->SetCaret(CaretAt(3, 1));
        T.Win.EditDraw->FormlessWindowActive = C.Active;
        // The pane's own style (a second pane takes its style from the document).
        const RWorkStyle& S = W.WorkStyle;
        const float Opacity =
            (!C.Active ? 1.0f : C.OverWrite ? S.ImeCaretOpacity * 0.5f : S.CaretOpacity) * (C.OtherPane ? 0.5f : 1.0f);
        const TAlphaColor Color = C.Active ? W.Now.CaretColor : C.DarkPage ? 0xFF999999 : 0xFF555555;
        ExpectCaretFill(T, Pane, Color, Opacity);
        T.Save((std::string("caret_") + C.Name).c_str());
    }
}

// A read-only pane shows no caret and does not flash.
TEST_F(DrawCaret, ReadOnlyPaneHasNoCaret) {
    RenderTestWindow T(u"標準", {u"あいうえお"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.HeadingFixVisible = false;
        S.ReadOnly = true;
    });
    T.Work().Caret->SetCaret(CaretAt(2, 0));
    const TBitmap With = T.Render();
    T.Win.EditDraw->SetDrawCaretFlashOn(false);
    const TBitmap Without = T.Render();
    EXPECT_TRUE(SameImage(With, Without)) << "the caret was drawn";
    T.Win.EditDraw->SetDrawCaretFlashOn(true);
    TBitmap Shown = With;
    T.Win.EditDraw->SetWindowImage(&Shown);
    T.Win.EditDraw->TimerFlashCaretEvent();
    EXPECT_TRUE(T.Win.EditDraw->DrawCaretFlashOn()) << "the phase of a read-only pane changed";
    EXPECT_TRUE(SameImage(Shown, With));
}

// A flash tick changes the caret's rectangle and nothing else; the next tick brings the picture
// back. In a paper view the tick repaints the window.
TEST_F(DrawCaret, FlashTickChangesOnlyTheCaretRectangle) {
    for (bool Paper : {false, true}) {
        SCOPED_TRACE(Paper ? "paper view" : "continuous view");
        RenderTestWindow T(Paper ? u"A4印刷" : u"カクヨム縦書き", {u"吾輩は猫である。", u"名前はまだ無い。"},
                           TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.HeadingFixVisible = false; });
        ASSERT_EQ(T.Now().PaperVisible, Paper);
        T.Work().Caret->SetCaret(CaretAt(3, 0));
        const TRect CR = T.Win.EditRect->GetCaretRect(wpMain, T.Work().Caret->Caret());
        ASSERT_TRUE(IsRectNotEmpty(CR));
        const TBitmap On = T.Render();
        TBitmap Shown = On;
        // A stale spot away from the caret: only a full repaint mends it.
        const int32_t SX = 5, SY = T.Win.EditRect->AllDrawRect.Bottom - 5;
        Shown.SetPixel(SX, SY, 0xFFFF00FF);
        T.Win.EditDraw->SetWindowImage(&Shown);
        T.Win.EditDraw->TimerFlashCaretEvent();
        EXPECT_FALSE(T.Win.EditDraw->DrawCaretFlashOn());
        T.Win.EditDraw->SetDrawCaretFlashOn(false);
        const TBitmap Off = T.Render();
        int32_t Outside = 0, Inside = 0, Wrong = 0;
        for (int32_t Y = 0; Y < Shown.Height(); ++Y)
            for (int32_t X = 0; X < Shown.Width(); ++X) {
                const bool In = X >= CR.Left && X < CR.Right && Y >= CR.Top && Y < CR.Bottom;
                if (Shown.Pixel(X, Y) != On.Pixel(X, Y)) (In ? Inside : Outside) += 1;
                Wrong += Shown.Pixel(X, Y) != Off.Pixel(X, Y) && !(X == SX && Y == SY && !Paper);
            }
        EXPECT_GT(Inside, 0) << "the caret did not go";
        EXPECT_EQ(Wrong, 0) << "pixels differ from the caret-less picture";
        EXPECT_EQ(Shown.Pixel(SX, SY) == 0xFFFF00FFu, !Paper) << "only a paper view repaints the window";
        if (Paper) continue;
        EXPECT_EQ(Outside, 1) << "a tick changed more than the caret's rectangle";
        T.Win.EditDraw->SetDrawCaretFlashOn(false);
        T.Win.EditDraw->TimerFlashCaretEvent();
        Shown.SetPixel(SX, SY, On.Pixel(SX, SY));
        EXPECT_TRUE(SameImage(Shown, On)) << "the caret did not come back";
    }
}

// --- The shared flash timers ---------------------------------------------------------------------

TEST_F(DrawCaret, FlashCycleThroughTheSharedTimers) {
    Vcl_SetManualTimerClock(true);
    RenderTestWindow T(u"標準", {u"あいうえお"}, TRect{0, 0, 1200, 900},
                       [](RWorkStyle& S) { S.HeadingFixVisible = false; });
    TEditDraw& Draw = *T.Win.EditDraw;
    TimerFlashCaretReset(&T.Win);
    EXPECT_FALSE(TimerFlashCaretEnabled());
    EXPECT_TRUE(TimerRestartCaretFlashEnabled());
    EXPECT_TRUE(Draw.DrawCaretFlashOn());
    // The restart fires once and the flash takes over.
    Vcl_AdvanceTimerClock(700);
    EXPECT_FALSE(TimerRestartCaretFlashEnabled());
    EXPECT_TRUE(TimerFlashCaretEnabled());
    EXPECT_EQ(TimerFlashCaretWindow(), &T.Win);
    Vcl_AdvanceTimerClock(500);
    EXPECT_FALSE(Draw.DrawCaretFlashOn());
    Vcl_AdvanceTimerClock(500);
    EXPECT_TRUE(Draw.DrawCaretFlashOn());
    Vcl_AdvanceTimerClock(500);
    // A key or a move shows the caret steadily again.
    TimerFlashCaretReset(&T.Win);
    EXPECT_TRUE(Draw.DrawCaretFlashOn());
    EXPECT_FALSE(TimerFlashCaretEnabled());
    // Held hidden: no flashing, the phase as asked, also when a restart was pending.
    TimerFlashCaretHold(&T.Win, false);
    EXPECT_FALSE(Draw.DrawCaretFlashOn());
    Vcl_AdvanceTimerClock(2000);
    EXPECT_FALSE(TimerFlashCaretEnabled());
    EXPECT_FALSE(Draw.DrawCaretFlashOn());
    TimerRestartCaretFlashStop();
}

// With the system caret or with flashing off, or while a key is held, the routines do nothing.
TEST_F(DrawCaret, FlashRoutinesIdleWhenFlashingIsOff) {
    Vcl_SetManualTimerClock(true);
    RenderTestWindow T(u"標準", {u"あいうえお"}, TRect{0, 0, 1200, 900},
                       [](RWorkStyle& S) { S.HeadingFixVisible = false; });
    for (int32_t Case = 0; Case < 3; ++Case) {
        SCOPED_TRACE(Case);
        AppOption().SystemCaretEnable = Case == 0;
        AppOption().CaretFlashEnable = Case != 1;
        CaretFlashSuspended = Case == 2;
        TimerFlashCaretReset(&T.Win);
        TimerFlashCaretStart(&T.Win);
        TimerFlashCaretHold(&T.Win, false);
        EXPECT_FALSE(TimerRestartCaretFlashEnabled());
        EXPECT_FALSE(TimerFlashCaretEnabled());
        EXPECT_TRUE(T.Win.EditDraw->DrawCaretFlashOn());
    }
    CaretFlashSuspended = false;
}

// One flash timer serves every window, bound to the one that started it last; a window that
// goes releases it, and no tick reaches the freed window.
TEST_F(DrawCaret, SharedFlashTimerNeverTicksIntoAClosedWindow) {
    Vcl_SetManualTimerClock(true);
    auto First = std::make_unique<RenderTestWindow>(u"標準", std::vector<String>{u"一"});
    auto Second = std::make_unique<RenderTestWindow>(u"標準", std::vector<String>{u"二"});
    TimerFlashCaretStart(&First->Win);
    EXPECT_EQ(TimerFlashCaretWindow(), &First->Win);
    TimerFlashCaretStart(&Second->Win);
    EXPECT_EQ(TimerFlashCaretWindow(), &Second->Win);
    // The first window goes: the timer still serves the second.
    First.reset();
    EXPECT_TRUE(TimerFlashCaretEnabled());
    Vcl_AdvanceTimerClock(500);
    EXPECT_FALSE(Second->Win.EditDraw->DrawCaretFlashOn());
    // The second goes while its timer and a restart run: both stop and forget it.
    TimerRestartCaretFlashStart(&Second->Win);
    EXPECT_TRUE(TimerRestartCaretFlashEnabled());
    Second.reset();
    EXPECT_FALSE(TimerFlashCaretEnabled());
    EXPECT_FALSE(TimerRestartCaretFlashEnabled());
    EXPECT_EQ(TimerFlashCaretWindow(), nullptr);
    EXPECT_EQ(TimerRestartCaretFlashWindow(), nullptr);
    Vcl_AdvanceTimerClock(5000);  // would reach freed memory if a tick were still bound
}
