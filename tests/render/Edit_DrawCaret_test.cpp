// The editor's own caret: its colour and opacity by focus, overwrite mode and the window's
// activation, the flash (a tick changes only the caret's rectangle, a paper view repaints), a
// read-only pane without caret, and the shared flash timers, which never tick into a window
// that has gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Unit_Rect.h"
#include "drawing/All_SystemCaret.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "editing/Parts_Editor.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_Screen.h"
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

// Pixels that differ between two pictures of the same size, as rectangles' worth of counts:
// inside R and outside it.
std::pair<int32_t, int32_t> DiffInsideOutside(const TBitmap& A, const TBitmap& B, const TRect& R) {
    int32_t In = 0, Out = 0;
    for (int32_t Y = 0; Y < A.Height(); ++Y)
        for (int32_t X = 0; X < A.Width(); ++X)
            if (A.Pixel(X, Y) != B.Pixel(X, Y))
                (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom ? In : Out) += 1;
    return {In, Out};
}

// A selection dragged with the mouse: only the drop caret shows, at the drop place while that
// lies outside the selection, and nothing while it lies inside; the caret at the selection's end
// does not show meanwhile. The drop caret shows in either flash phase (the flash holds while the
// button is down). The release ends it.
TEST_F(DrawCaret, DropCaretWhileASelectionIsDragged) {
    RenderTestWindow T(u"標準", {u"あいうえおかきくけこ", u"さしすせそ"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.HeadingFixVisible = false;
        S.CaretAutoColorEnable = false;
        S.CaretColor = 0xFFE02020;
        S.CaretOpacity = 1;
    });
    T.Win.Now.Pain = pnBody;
    TFormParts Form(nullptr, u"TEditorForm");
    auto* Editor = Form.CreatePartsOf<TPartsEditor>();
    Editor->Win = &T.Win;
    Editor->ReflectRect(T.Win.EditRect->AllDrawRect);
    T.Win.Editor = Editor;
    struct TUnhook {
        TWin& Win;
        ~TUnhook() { Win.Editor = nullptr; }  // the part goes with the form, before the window
    } Unhook{T.Win};
    Editor->OnDragCutOrCopyPaste = [](TWork*, bool, const TPoint&) {};
    const auto At = [&](const RCaret& C) {
        const TRect R = T.Win.EditRect->CaretToRectBody(wpMain, C);
        return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    };
    TEditWorkSelect& Sel = *T.Work().Select;
    Sel.SelectStartEndStringPoint(RStringPoint{2, 0}, RStringPoint{6, 0});  // いうえお
    const TRect EndR = T.Win.EditRect->GetCaretRect(wpMain, T.Work().Caret->Caret());
    // The selection without any caret.
    const TBitmap Base = T.RenderWithoutCaret();
    Form.Mouse.IsMouseDragStart = true;
    const TPoint Press = At(CaretAt(3, 0));
    Editor->PartsMouseDown(mbLeft, {}, Press, Press);
    ASSERT_TRUE(Editor->SelectDragging());
    // Dragged inside the selection: no caret at all.
    Editor->PartsMouseDrag({}, Press, Press);
    EXPECT_TRUE(SameImage(T.Render(), Base)) << "a caret shows while the drop place lies in the selection";
    // Dragged onto the second line: the drop caret there, the caret at the selection's end gone.
    const TPoint Drop = At(CaretAt(3, 1));
    Editor->PartsMouseDrag({}, Drop, Drop);
    ASSERT_FALSE(Sel.IsCaretInSelectRange(Editor->SelectDraggingCaret()));
    const TRect DropR = T.Win.EditRect->GetCaretRect(wpMain, Editor->SelectDraggingCaret());
    ASSERT_TRUE(IsRectNotEmpty(DropR));
    ASSERT_FALSE(IsRectOverlap(DropR, EndR));
    for (bool FlashOn : {true, false}) {
        SCOPED_TRACE(FlashOn ? "flash phase on" : "flash phase off");
        T.Win.EditDraw->SetDrawCaretFlashOn(FlashOn);
        const TBitmap With = T.Render();
        T.Save("caret_drop");
        const auto [In, Out] = DiffInsideOutside(With, Base, DropR);
        EXPECT_EQ(In, (DropR.Right - DropR.Left) * (DropR.Bottom - DropR.Top)) << "the drop caret is not drawn whole";
        EXPECT_EQ(Out, 0) << "something besides the drop caret (the selection's caret?) was drawn";
        EXPECT_EQ(With.Pixel((DropR.Left + DropR.Right) / 2, (DropR.Top + DropR.Bottom) / 2), 0xFFE02020u);
    }
    T.Win.EditDraw->SetDrawCaretFlashOn(true);
    // Released: the ordinary caret again (the hook moved nothing, the caret stays at the end).
    Editor->PartsMouseUp(mbLeft, {}, Drop, Drop);
    EXPECT_FALSE(Editor->SelectDragging());
    const auto [In, Out] = DiffInsideOutside(T.Render(), Base, EndR);
    EXPECT_GT(In, 0);
    EXPECT_EQ(Out, 0);
}

// The caret locator follows the style's option and, while the menu bar has the keys, the
// window's indicator mode: a circle round the caret's middle, 100 pixels at 96 DPI.
TEST_F(DrawCaret, LocatorShowsInTheWindowsIndicatorMode) {
    // The caret well inside the text, so that no part of the circle is cut at the text's edges.
    RenderTestWindow T(u"標準", std::vector<String>(12, String(30, u'あ')), TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.HeadingFixVisible = false;
        S.CaretIndicatorVisible = false;
        S.CaretIndicatorKind = ckCircleFrame;
        S.CaretIndicatorColorIsSameCaret = false;
        S.CaretIndicatorLineProperty.LineKind = lkSolid;
        S.CaretIndicatorLineProperty.LineWidth = 2;
        S.CaretIndicatorLineProperty.Color = 0xFF2020E0;
        S.CaretIndicatorLineProperty.Opacity = 1;
    });
    T.Work().Caret->SetCaret(CaretAt(15, 6));
    const TRect CR = T.Win.EditRect->GetCaretRect(wpMain, T.Work().Caret->Caret());
    ASSERT_TRUE(IsRectNotEmpty(CR));
    const TBitmap Plain = T.RenderWithoutCaret();
    T.Win.FCaretIndicatorMode = true;
    const TBitmap Mode = T.RenderWithoutCaret();
    T.Save("caret_locator_mode");
    const double CX = CR.Left + (CR.Right - CR.Left) / 2, CY = CR.Top + (CR.Bottom - CR.Top) / 2;
    const double Radius = ScreenDpiScale(100);
    int32_t OnRing = 0, Elsewhere = 0;
    for (int32_t Y = 0; Y < Plain.Height(); ++Y)
        for (int32_t X = 0; X < Plain.Width(); ++X) {
            if (Plain.Pixel(X, Y) == Mode.Pixel(X, Y)) continue;
            const double D = std::hypot(X + 0.5 - CX, Y + 0.5 - CY);
            (std::abs(D - Radius) <= 3 ? OnRing : Elsewhere) += 1;
        }
    EXPECT_GT(OnRing, 400) << "no circle round the caret";
    EXPECT_EQ(Elsewhere, 0);
    T.Win.FCaretIndicatorMode = false;
    EXPECT_TRUE(SameImage(T.RenderWithoutCaret(), Plain)) << "the locator stays after the mode ended";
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

// --- The system caret ----------------------------------------------------------------------------

// With the system caret on, the program's own caret gives way to the system caret, which the
// program draws in its place: a solid block in the text's colour at the system caret's place and
// size, horizontal and vertical, in a continuous view and on paper; its blink takes it away and
// brings it back, each time redrawing the caret's rectangle alone.
TEST_F(DrawCaret, SystemCaretIsDrawnWhereItStandsAndBlinks) {
    Vcl_SetManualTimerClock(true);
    for (const Char* Style : {u"標準", u"カクヨム縦書き", u"A4印刷", u"台本印刷"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        RenderTestWindow T(Style, {u"吾輩は猫である。", u"名前はまだ無い。"}, TRect{0, 0, 1200, 900},
                           [](RWorkStyle& S) { S.HeadingFixVisible = false; });
        T.Win.EditDraw->FormlessWindowActive = true;
        T.Work().Caret->SetCaret(CaretAt(3, 0));
        AppOption().SystemCaretEnable = false;
        const TBitmap Plain = T.RenderWithoutCaret();
        AppOption().SystemCaretEnable = true;
        ASSERT_TRUE(T.Work().Caret->JumpSystemCaret());
        const TRect CR = SystemCaretRect();
        ASSERT_TRUE(IsRectNotEmpty(CR));
        EXPECT_EQ(CR, ClipRectToRect(T.Win.EditRect->GetCaretRect(wpMain, T.Work().Caret->Caret()), T.Work().WorkRect()));
        const TBitmap With = T.Render();
        const TAlphaColor Text = T.Work().WorkStyle.NormalFontTextColor;
        int32_t Wrong = 0;
        for (int32_t Y = CR.Top; Y < CR.Bottom; ++Y)
            for (int32_t X = CR.Left; X < CR.Right; ++X) Wrong += (With.Pixel(X, Y) | 0xFF000000u) != (Text | 0xFF000000u);
        EXPECT_EQ(Wrong, 0) << "pixels of the system caret that are not the text's colour";
        const auto [In, Out] = DiffInsideOutside(With, Plain, CR);
        EXPECT_GT(In, 0);
        EXPECT_EQ(Out, 0) << "the system caret drew outside its rectangle";
        T.Save(("system_caret_" + StringToUtf8(Style)).c_str());

        // The blink: half a cycle dark, half lit, drawn through the window that owns the caret.
        if (SystemCaretBlinkTime <= 0) continue;
        TBitmap Shown = With;
        T.Win.EditDraw->SetWindowImage(&Shown);
        Vcl_AdvanceTimerClock(std::max(SystemCaretBlinkTime / 2, 50));
        EXPECT_FALSE(SystemCaretBlinkOn);
        EXPECT_TRUE(SameImage(Shown, Plain)) << "the dark half still shows the caret";
        Vcl_AdvanceTimerClock(std::max(SystemCaretBlinkTime / 2, 50));
        EXPECT_TRUE(SystemCaretBlinkOn);
        EXPECT_TRUE(SameImage(Shown, With)) << "the lit half did not bring it back";
        // Hidden (a scroll, a composition): not drawn, and no blink brings it back.
        HideSystemCaret();
        EXPECT_TRUE(SameImage(T.Render(), Plain));
        DestroySystemCaret();
    }
}

// In the fixed heading the system caret stands in the band, over the heading's text, as the
// program's own caret does there.
TEST_F(DrawCaret, SystemCaretShowsInTheFixedHeading) {
    std::vector<String> Text{u"□第一章　檸檬"};
    for (int32_t I = 0; I < 3; ++I) Text.push_back(u"本文の段落");
    for (const bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        RenderTestWindow T(Vertical ? u"縦書き" : u"標準", Text, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
            S.OutlineEnable = true;
            S.OutlineKind = okLevelHeader;
            S.OutlineKindLevelHeaderText = u"□,□□";
            S.HeadingFixVisible = true;
        });
        T.Win.EditDraw->FormlessWindowActive = true;
        T.Render();
        ASSERT_TRUE(T.Work().Now.HeadingFixVisible);
        const TRect Band = T.Win.EditRect->WorksRects[wpMain].HeadingFixRect;
        ASSERT_TRUE(IsRectNotEmpty(Band));
        T.Win.Now.Pain = pnHeadingFix;
        T.Work().Caret->SetCaret(CaretAt(2, 0));
        AppOption().SystemCaretEnable = true;
        EXPECT_TRUE(T.Work().Caret->JumpSystemCaret());
        EXPECT_TRUE(SystemCaretVisible(static_cast<TWinBase*>(&T.Win)));
        const TRect CR = SystemCaretRect();
        EXPECT_TRUE(IsRectInsideRect(CR, Band));
        // Drawn in the band's text colour: the page's may be the band's background.
        const TBitmap With = T.Render();
        const TAlphaColor Ink = T.Work().WorkStyle.HeadingFixTextColor | 0xFF000000u;
        int32_t Wrong = 0;
        for (int32_t Y = CR.Top; Y < CR.Bottom; ++Y)
            for (int32_t X = CR.Left; X < CR.Right; ++X) Wrong += (With.Pixel(X, Y) | 0xFF000000u) != Ink;
        EXPECT_EQ(Wrong, 0) << "pixels of the caret that are not the band's text colour";
        EXPECT_NE(Ink, T.Work().WorkStyle.HeadingFixBackColor | 0xFF000000u);
        T.Win.Now.Pain = pnBody;
        AppOption().SystemCaretEnable = false;
        DestroySystemCaret();
    }
}

// On paper the system caret stands wherever the caret shows, on any paper of the view, page and
// partition, horizontal and vertical: it is hidden only when the caret's place is out of view.
TEST_F(DrawCaret, SystemCaretShowsOnEveryPaperInView) {
    std::vector<String> Text;
    for (int32_t I = 0; I < 400; ++I) Text.push_back(u"吾輩は猫である。名前はまだ無い。");
    AppOption().SystemCaretEnable = true;
    for (const Char* Style : {u"A4印刷", u"原稿用紙印刷", u"台本印刷", u"ペラ", u"手紙"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        RenderTestWindow T(Style, Text, TRect{0, 0, 1900, 1000});
        T.Win.EditDraw->FormlessWindowActive = true;
        int32_t Shown = 0;
        for (int32_t Line = 0; Line < 400; Line += 7) {
            T.Work().Caret->SetCaret(CaretAt(2, Line));
            const TRect CR = T.Win.EditRect->GetCaretRect(wpMain, T.Work().Caret->Caret());
            if (!IsRectNotEmpty(CR) || !IsRectOverlap(CR, T.Win.EditRect->WorksRects[wpMain].BodyRect)) continue;
            SCOPED_TRACE("line " + std::to_string(Line));
            EXPECT_TRUE(T.Work().Caret->JumpSystemCaret());
            EXPECT_TRUE(SystemCaretVisible(static_cast<TWinBase*>(&T.Win)));
            ++Shown;
        }
        EXPECT_GT(Shown, 0);
        DestroySystemCaret();
    }
    AppOption().SystemCaretEnable = false;
}
