#include <gtest/gtest.h>

#include "drawing/All_Screen.h"

namespace {

RMonitor Monitor(TRect Bounds, TRect WorkArea) { return RMonitor{Bounds, WorkArea, 96}; }

// A 1920 × 1080 primary monitor with a 40-pixel panel at its bottom, and a 1280 × 1024 monitor
// to its right whose panel is on the left.
const AMonitor twoMonitors = {
    Monitor({0, 0, 1920, 1080}, {0, 0, 1920, 1040}),
    Monitor({1920, 0, 3200, 1024}, {1960, 0, 3200, 1024}),
};

}  // namespace

TEST(AllScreen, MonitorSizesAtPointsAndIndexes) {
    struct Row { TPoint Point; RDim Dim; };
    const Row rows[] = {
        {{0, 0}, {1920, 1080}},
        {{1920, 1080}, {1920, 1080}},  // right and bottom edges belong to the monitor
        {{1921, 10}, {1280, 1024}},
        {{3200, 1024}, {1280, 1024}},
        {{2500, 1050}, {0, 0}},
        {{-1, 0}, {0, 0}},
    };
    for (const Row& r : rows) {
        const RDim d = GetMonitorDimAtPoint(twoMonitors, r.Point);
        EXPECT_TRUE(d.Equal(r.Dim)) << r.Point.X << "," << r.Point.Y << ": " << d.Width << "x" << d.Height;
    }
    EXPECT_TRUE(GetMonitorDim(twoMonitors, 1).Equal({1280, 1024}));
    EXPECT_TRUE(GetMonitorDim(twoMonitors, 2).Equal({0, 0}));
    EXPECT_TRUE(GetMonitorDim(twoMonitors, -1).Equal({0, 0}));
}

TEST(AllScreen, OverhangOfTheWorkArea) {
    struct Row { TRect Rect; int32_t DX, DY; };
    const Row rows[] = {
        {{100, 100, 300, 300}, 0, 0},
        {{100, 1000, 300, 1100}, 0, 60},     // over the panel at the bottom
        {{-50, -20, 100, 100}, -50, -20},
        {{1800, 100, 2000, 200}, -160, 0},   // on both monitors: the last one that sets a value wins
        {{3100, 900, 3300, 1100}, 100, 76},
        {{5000, 5000, 5100, 5100}, 0, 0},    // on no monitor
    };
    for (const Row& r : rows) {
        int32_t dx = -999, dy = -999;
        GetRectOverhangOfWorkArea(twoMonitors, r.Rect, dx, dy);
        EXPECT_EQ(dx, r.DX) << r.Rect.Left << "," << r.Rect.Top;
        EXPECT_EQ(dy, r.DY) << r.Rect.Left << "," << r.Rect.Top;
    }
}

TEST(AllScreen, PlacementOfAStoredLayout) {
    struct Row { RWindowLayout Layout; RWindowPlacement Expected; };
    const Row rows[] = {
        {{-1, 0, 0, 0, 0, false}, {false, false, {0, 0, 0, 0}, 0}},
        {{0, 100, 50, 800, 600, false}, {true, false, {100, 50, 900, 650}, 0}},
        // wider than its monitor: cut to that monitor's width
        {{1, 2000, 10, 3000, 900, false}, {true, false, {2000, 10, 3280, 910}, 1}},
        // top-left on no monitor: the primary monitor's size limits it
        {{0, 5000, 10, 3000, 2000, false}, {true, false, {5000, 10, 6920, 1090}, 0}},
        // maximised layouts keep their zero rectangle
        {{1, 0, 0, 0, 0, true}, {true, true, {0, 0, 0, 0}, 1}},
        // a monitor that has gone: the one under the top-left point
        {{5, 2000, 10, 400, 300, false}, {true, false, {2000, 10, 2400, 310}, 1}},
    };
    for (const Row& r : rows) {
        const RWindowPlacement p = GetWindowPlacement(twoMonitors, r.Layout);
        SCOPED_TRACE(r.Layout.Left);
        EXPECT_EQ(p.Apply, r.Expected.Apply);
        EXPECT_EQ(p.Maximize, r.Expected.Maximize);
        EXPECT_EQ(p.Bounds, r.Expected.Bounds);
        EXPECT_EQ(p.VisibleMonitor, r.Expected.VisibleMonitor);
    }
}

TEST(AllScreen, FullyVisibleMovesIntoTheWorkArea) {
    struct Row { TRect Bounds, Expected; };
    const Row rows[] = {
        {{100, 100, 500, 400}, {100, 100, 500, 400}},
        {{1800, 900, 2200, 1200}, {1520, 740, 1920, 1040}},
        {{-100, -100, 100, 100}, {0, 0, 200, 200}},
        {{-10, 0, 2500, 1200}, {0, 0, 2510, 1200}},  // larger than the area: left and top win
    };
    for (const Row& r : rows) EXPECT_EQ(MakeRectFullyVisible(twoMonitors[0], r.Bounds), r.Expected) << r.Bounds.Left;
}

TEST(AllScreen, NoFormHasNoLayoutAndTakesNone) {
    EXPECT_EQ(GetFormMonitorIndex(nullptr), -1);
    EXPECT_TRUE(GetFormWindowLayout(nullptr).IsEmpty());
    SetFormWindowLayout(nullptr, RWindowLayout{0, 10, 10, 300, 200, false});  // nothing to place
    MakeFormFullyVisible(nullptr);
}
