#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "base/Unit_Rect.h"

static std::ostream& operator<<(std::ostream& os, const TRect& r) {
    return os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

// Overlap uses exclusive ends, touch and point tests inclusive ones; empty rectangles overlap all.
TEST(UnitRect, OverlapTouchAndPointRules) {
    struct Row {
        TRect a, b;
        bool overlap, touch;
    };
    const Row rows[] = {
        {{0, 0, 0, 0}, {50, 50, 60, 60}, true, false},   // no area: overlaps anything
        {{0, 0, 10, 10}, {0, 0, 0, 0}, true, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, true},  // shared edge
        {{0, 0, 10, 10}, {9, 9, 20, 20}, true, true},
        {{0, 0, 10, 10}, {11, 0, 20, 10}, false, false},
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false, true},
        {{10, 0, 0, 10}, {0, 0, 10, 10}, true, false},   // inverted A: no area, not well formed
        {{0, 0, 10, 10}, {10, 0, 0, 10}, true, true},    // B's shape is not tested by touch
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsRectOverlap(r.a, r.b), r.overlap) << r.a << r.b;
        EXPECT_EQ(IsRectTouch(r.a, r.b), r.touch) << r.a << r.b;
    }

    struct PointRow {
        TPoint p;
        bool inside;
    };
    const TRect box{0, 0, 10, 10};
    const PointRow points[] = {{{0, 0}, true}, {{10, 10}, true}, {{5, 10}, true}, {{11, 5}, false}, {{-1, 0}, false}};
    for (const PointRow& r : points) EXPECT_EQ(IsPointInRect(r.p, box), r.inside) << r.p.X << "," << r.p.Y;

    EXPECT_TRUE(IsRectInsideRect({0, 0, 10, 10}, box));
    EXPECT_TRUE(IsRectInsideRect({2, 2, 3, 3}, box));
    EXPECT_FALSE(IsRectInsideRect({2, 2, 11, 3}, box));

    EXPECT_FALSE(IsRectNotEmpty({5, 5, 5, 9}));
    EXPECT_TRUE(IsRectWellFormed({5, 5, 5, 9}));
    EXPECT_FALSE(IsRectWellFormed({5, 5, 4, 9}));
    EXPECT_EQ(GetEmptyRect(), (TRect{0, 0, 0, 0}));
    TPoint p{3, 4};
    ClearPoint(p);
    EXPECT_EQ(p, (TPoint{-1, -1}));
}

TEST(UnitRect, ClipIsNotNormalised) {
    EXPECT_EQ(ClipRectToRect({1, 2, 30, 40}, {0, 0, 0, 0}), (TRect{1, 2, 30, 40}));
    EXPECT_EQ(ClipRectToRect({0, 0, 10, 10}, {20, 20, 30, 30}), (TRect{20, 20, 10, 10}));
    EXPECT_EQ(ClipRectToRect({0, 0, 100, 100}, {20, 30, 40, 50}), (TRect{20, 30, 40, 50}));
    EXPECT_EQ(ClipRectToRect({25, 0, 35, 100}, {20, 30, 40, 50}), (TRect{25, 30, 35, 50}));
}

TEST(UnitRect, LineOrderAndTruncation) {
    struct Row {
        bool vertical;
        TRect a, b;
        int32_t order;
    };
    const TRect col{50, 0, 60, 100};
    const Row rows[] = {
        {true, col, col, 0},
        {false, col, col, 0},
        {true, {30, 0, 40, 100}, col, 2},   // left of B: later column
        {true, {70, 0, 80, 100}, col, 1},   // right of B: earlier column
        {true, {40, 0, 50, 100}, col, 0},   // shared edge counts as the same column
        {false, {0, 120, 10, 130}, {0, 100, 10, 110}, 2},
        {false, {0, 80, 10, 90}, {0, 100, 10, 110}, 1},
    };
    for (const Row& r : rows) EXPECT_EQ(CompareRectLineOrder(r.vertical, r.a, r.b), r.order) << r.a << r.b;

    EXPECT_EQ(RectFToRect({1.9f, -1.9f, 2.5f, -0.5f}), (TRect{1, -1, 2, 0}));
}

// The papers of a divided page, in reading order.
TEST(UnitRect, DividedRects) {
    struct Row {
        TRect rect;
        bool rtl;
        int32_t count, index;
        TRect part;
    };
    const Row rows[] = {
        {{0, 0, 5, 3}, false, 1, 0, {0, 0, 5, 3}},
        {{0, 0, 5, 3}, false, 2, 0, {0, 0, 3, 3}},  // the left column gets the odd pixel
        {{0, 0, 5, 3}, false, 2, 1, {3, 0, 5, 3}},
        {{0, 0, 5, 3}, true, 2, 0, {3, 0, 5, 3}},
        {{0, 0, 5, 3}, false, 2, 2, {0, 0, 5, 3}},  // past the end: whole
        {{0, 0, 3, 5}, false, 2, 0, {0, 0, 3, 2}},  // portrait: rows
        {{0, 0, 3, 5}, true, 2, 1, {0, 2, 3, 5}},
        {{0, 0, 5, 3}, false, 4, 0, {0, 0, 2, 1}},
        {{0, 0, 100, 60}, true, 4, 0, {50, 0, 100, 30}},
        {{0, 0, 100, 60}, false, 4, 3, {50, 30, 100, 60}},
        {{0, 0, 100, 60}, true, 4, 7, {0, 30, 50, 60}},  // past the end: lower-left quarter
        {{0, 0, 100, 60}, false, 4, 4, {0, 30, 50, 60}},
        {{0, 0, 90, 60}, true, 6, 0, {60, 0, 90, 30}},
        {{0, 0, 90, 60}, true, 6, 2, {0, 0, 30, 30}},
        {{0, 0, 90, 60}, true, 6, 4, {30, 30, 60, 60}},
        {{0, 0, 90, 60}, false, 6, 5, {60, 30, 90, 60}},
        {{0, 0, 90, 60}, true, 6, 6, {0, 30, 30, 60}},  // past the end: last in reading order
        {{0, 0, 60, 90}, false, 6, 0, {0, 0, 30, 30}},  // portrait: three rows of two
        {{0, 0, 60, 90}, true, 6, 3, {0, 30, 30, 60}},
        {{0, 0, 61, 90}, false, 6, 5, {31, 60, 61, 90}},
        {{10, 20, 100, 110}, false, 9, 4, {40, 50, 70, 80}},
        {{10, 20, 100, 110}, true, 9, 6, {70, 80, 100, 110}},
        {{10, 20, 100, 110}, false, 9, 9, {70, 80, 100, 110}},
        {{0, 0, 90, 60}, false, 3, 1, {0, 0, 90, 60}},  // unknown count: whole
    };
    for (const Row& r : rows)
        EXPECT_EQ(GetDividedRect(r.rect, r.rtl, r.count, r.index), r.part)
            << r.rect << " rtl " << r.rtl << " into " << r.count << " part " << r.index;
}

TEST(UnitRect, WaveLinePoints) {
    const APoint wave = MakeWaveLinePoints(0, 10, 100, 10, 2, 1.0f);
    const APoint head{{1, 12}, {5, 8}, {6, 8}, {9, 12}, {9, 12}, {13, 8}};
    ASSERT_GE(wave.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(wave[i], head[i]) << i;
    for (const TPoint& p : wave) EXPECT_LT(p.X, 100);

    // Vertical: the same wave turned, swinging left of the line.
    const APoint down = MakeWaveLinePoints(10, 0, 10, 100, 2, 1.0f);
    ASSERT_EQ(down.size(), wave.size());
    EXPECT_EQ(down[0], (TPoint{7, 1}));
    EXPECT_EQ(down[1], (TPoint{11, 5}));

    EXPECT_TRUE(MakeWaveLinePoints(0, 0, 10, 10, 2, 1.0f).empty());
    // A wave too small to advance stops at the point cap instead of looping forever.
    const APoint flat = MakeWaveLinePoints(0, 10, 100, 10, 0, 1.1f);
    EXPECT_GT(flat.size(), 5000u);
    EXPECT_LE(flat.size(), 5004u);
}

TEST(UnitRect, HandLinePoints) {
    const APoint line = MakeHandLinePoints(0, 0, 10, 0, 4);
    const APoint expected{{0, -1}, {2, 0}, {4, -1}, {6, -1}, {8, 0}, {10, -1}};
    EXPECT_EQ(line, expected);

    const APoint column = MakeHandLinePoints(5, 0, 5, 10, 4);
    ASSERT_EQ(column.size(), expected.size());
    for (size_t i = 0; i < column.size(); ++i) EXPECT_EQ(column[i], (TPoint{5 + expected[i].Y, expected[i].X}));

    // The jitter never strays more than half the pen width from the line, and the line ends at X2.
    for (int32_t width : {1, 3, 8, 15}) {
        const APoint pts = MakeHandLinePoints(0, 50, 300, 50, width);
        const int32_t half = std::max(width / 2, 1) / 2;
        for (const TPoint& p : pts) EXPECT_LE(std::abs(p.Y - 50), half) << width;
        EXPECT_EQ(pts.back().X, 300) << width;
    }
    EXPECT_TRUE(MakeHandLinePoints(0, 0, 10, 10, 4).empty());
}
