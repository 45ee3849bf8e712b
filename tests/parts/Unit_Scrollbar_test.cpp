// The scrollbar object: grab and mark places, presses, drags, held arrows and the arrows it draws.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/All_Draw.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Screen.h"

namespace {

// A vertical bar along the right edge of (0, 0, 100, Length), 16 pixels thick when active.
TScrollbar MakeBar(int32_t length, int32_t max, bool reverse, float grabRatio = 0.1f, int32_t step = 10) {
    TScrollbar bar;
    bar.RefreshScrollbar(TRect{0, 0, 100, length}, false, reverse, true, 16, 4, 0, max, step, grabRatio,
                         0xFF808080, 0, 0, 0, 0xFFFFFFFF, 0, 0, 0, 0);
    return bar;
}

struct RGrabRow {
    const char* Name;
    int32_t Length;
    int32_t Max;
    bool Reverse;
    int32_t Position;
    int32_t GrabPosition;
};

const RGrabRow GrabRows[] = {
    {"start", 400, 100, false, 0, 0},
    {"end", 400, 100, false, 100, 360},
    {"middle", 400, 100, false, 50, 180},
    {"reversed start", 400, 100, true, 0, 360},
    {"reversed end", 400, 100, true, 100, 0},
    {"clamped", 400, 100, false, 150, 360},
    // Over a million on a 4,000-pixel bar: exact, no overflow, no loss of the last digits.
    {"million, end", 4000, 3000000, false, 3000000, 3600},
    {"million, near the end", 4000, 3000000, false, 2999999, 3599},
    {"million, third", 4000, 3000000, false, 1000000, 1200},
    {"largest range", 4000, 2147483647, false, 2147483647, 3600},
};

class ScrollbarGrab : public ::testing::TestWithParam<RGrabRow> {};

TEST_P(ScrollbarGrab, GrabPlace) {
    const RGrabRow& r = GetParam();
    TScrollbar bar = MakeBar(r.Length, r.Max, r.Reverse);
    bar.RefreshPosition(r.Position);
    EXPECT_EQ(bar.GrabPosition(), r.GrabPosition) << r.Name;
}

INSTANTIATE_TEST_SUITE_P(Rows, ScrollbarGrab, ::testing::ValuesIn(GrabRows));

TEST(Scrollbar, MarksStayOnTheBar) {
    struct Row {
        int32_t Max, Start, End;
        bool Reverse;
        int32_t StartDot, EndDot;
    } rows[] = {
        {100, 50, 50, false, 180, 183},                // equal ends: the minimum mark size
        {100, 100, 100, false, 360, 363},
        {100, 0, 100, true, 397, 40},                  // reversed: counted from the bar's end
        {3000000, 2999999, 3000000, false, 3599, 3600},  // 64-bit: no overflow near a million
        {100, 100, 150, false, 360, 400},              // the end never passes the bar
    };
    for (const Row& r : rows) {
        TScrollbar bar = MakeBar(r.Max == 100 ? 400 : 4000, r.Max, r.Reverse);
        bar.ReflectMark(r.Start, r.End);
        EXPECT_EQ(bar.MarkStartPositionDot(), r.StartDot) << r.Start << "-" << r.End;
        EXPECT_EQ(bar.MarkEndPositionDot(), r.EndDot) << r.Start << "-" << r.End;
    }
    TScrollbar bar = MakeBar(400, 100, false);
    bar.ReflectMark(-1, 10);
    EXPECT_EQ(bar.MarkStartPositionDot(), -1);
}

TEST(Scrollbar, PressOnTheBarJumpsHalfwayInArrowSteps) {
    TScrollbar bar = MakeBar(400, 100, false);
    bar.RefreshPosition(0);
    bool changed = false;
    const TPoint behind{95, 300};
    bar.MouseDown(behind, changed);
    bar.MouseUp(behind, changed);
    EXPECT_EQ(bar.Position(), 50);
    bar.MouseDown(behind, changed);
    bar.MouseUp(behind, changed);
    EXPECT_EQ(bar.Position(), 70);  // 75 rounded down to the step
    bar.MouseDown(TPoint{95, 80}, changed);  // before the grab
    EXPECT_EQ(bar.Position(), 30);
}

TEST(Scrollbar, ArrowsAndTheirHoldDown) {
    TScrollbar bar = MakeBar(400, 100, false);
    bar.RefreshPosition(50);
    bool changed = false;
    const TRect next = bar.TriangleButtonNextRect();
    const TPoint onNext{(next.Left + next.Right) / 2, (next.Top + next.Bottom) / 2};
    bar.MouseMove(onNext, changed);
    EXPECT_TRUE(bar.Active());
    bar.MouseDown(onNext, changed);
    EXPECT_EQ(bar.Position(), 60);
    bar.MouseHoldDown(onNext, changed);
    bar.MouseHoldDown(onNext, changed);
    EXPECT_EQ(bar.Position(), 80);
    bar.MouseHoldDown(TPoint{onNext.X, next.Top - 40}, changed);  // moved off the button
    EXPECT_FALSE(changed);
    EXPECT_EQ(bar.Position(), 80);
    bar.MouseUp(onNext, changed);
    bar.MouseHoldDown(onNext, changed);
    EXPECT_EQ(bar.Position(), 80);

    const TRect top = bar.TriangleButtonTopRect();
    bar.MouseDown(TPoint{top.Left + 2, top.Top + 2}, changed);
    EXPECT_EQ(bar.Position(), 0);
    bar.MouseUp(TPoint{top.Left + 2, top.Top + 2}, changed);
    const TRect bottom = bar.TriangleButtonBottomRect();
    bar.MouseDown(TPoint{bottom.Left + 2, bottom.Bottom - 2}, changed);
    EXPECT_EQ(bar.Position(), 100);
}

TEST(Scrollbar, DragStartsAfterEightPixels) {
    TScrollbar bar = MakeBar(400, 100, false);
    bar.RefreshPosition(50);  // the grab at 180 to 220
    bool changed = false;
    bar.MouseMove(TPoint{95, 200}, changed);
    EXPECT_TRUE(bar.Active());
    bar.MouseDown(TPoint{95, 200}, changed);
    EXPECT_FALSE(changed);  // a press on the grab only records itself
    bar.MouseMove(TPoint{95, 208}, changed);
    EXPECT_FALSE(bar.IsMouseDragging());
    bar.MouseMove(TPoint{95, 209}, changed);
    EXPECT_TRUE(bar.IsMouseDragging());
    bar.MouseMove(TPoint{95, 290}, changed);  // the grab at 270 of 360
    EXPECT_EQ(bar.Position(), 75);
    bar.MouseMove(TPoint{95, 1000}, changed);
    EXPECT_EQ(bar.Position(), 100);
    bar.MouseUp(TPoint{95, 1000}, changed);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(bar.IsMouseDragging());
}

TEST(Scrollbar, BarWithoutRangeIgnoresEverything) {
    TScrollbar bar = MakeBar(400, 0, false);
    bool changed = true;
    bar.ReflectBarPosition(10, changed);
    EXPECT_TRUE(changed);  // left untouched
    bar.MouseMove(TPoint{95, 20}, changed);
    EXPECT_FALSE(changed);
    EXPECT_FALSE(bar.Active());
}

}  // namespace

// The four arrows of an active bar are the project's own icons: each button shows ink, and no two
// buttons show the same picture (a font that lacks the code points draws four equal boxes).
TEST(Scrollbar, ActiveBarDrawsFourDistinctArrows) {
    for (const bool horz : {true, false}) {
        TScrollbar bar;
        bar.RefreshScrollbar(TRect{0, 0, 200, 200}, horz, false, false, 30, 6, 0, 100, 10, 0.2f, 0xFF808080,
                             0xFFE0E0E0, 0, 0xFF000000, 0xFFFFFFFF, 0, 0, 0, 0);
        bool changed = false;
        const TRect top = bar.TriangleButtonTopRect();
        bar.MouseMove(TPoint{top.Left + 1, top.Top + 1}, changed);
        ASSERT_TRUE(bar.Active());
        TBitmap image;
        image.SetSize(200, 200);
        TCanvas canvas(image);
        ASSERT_TRUE(AllDrawBegin(&canvas, TRect{0, 0, 200, 200}));
        AllDrawFillRectClip(TRect{0, 0, 200, 200}, TRect(), 0xFFFFFFFF, 1);
        bar.Draw();
        AllDrawEnd();
        if (const char* out = std::getenv("VELLUMO_TEST_IMAGES"))
            image.SaveToPngFile(Utf8ToString(std::string(out) + (horz ? "/scrollbar-h.png" : "/scrollbar-v.png")));
        // Each button's dark pixels, in the button's own square.
        std::vector<std::vector<bool>> ink;
        for (const TRect& r : {bar.TriangleButtonTopRect(), bar.TriangleButtonPrevRect(), bar.TriangleButtonNextRect(),
                               bar.TriangleButtonBottomRect()}) {
            std::vector<bool> dots;
            int count = 0;
            for (int32_t y = r.Top; y < r.Bottom; ++y)
                for (int32_t x = r.Left; x < r.Right; ++x) {
                    const bool dark = (image.Pixel(x, y) & 0xFF) < 0x60;
                    dots.push_back(dark);
                    count += dark;
                }
            EXPECT_GT(count, 12) << (horz ? "horizontal" : "vertical");
            ink.push_back(dots);
        }
        for (size_t a = 0; a < ink.size(); ++a)
            for (size_t b = a + 1; b < ink.size(); ++b) {
                int differ = 0;
                for (size_t i = 0; i < ink[a].size(); ++i) differ += ink[a][i] != ink[b][i];
                EXPECT_GT(differ, 8) << (horz ? "horizontal " : "vertical ") << a << " and " << b;
            }
    }
}
