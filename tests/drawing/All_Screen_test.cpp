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

// Moving a rectangle back by its overhang puts it on a work area, wherever it was: inside, over an
// edge, over a panel, wholly off the screen on any side, or larger than the screen.
TEST(AllScreen, OverhangOfTheWorkArea) {
    // One 1600 × 900 monitor with a 30-pixel panel at its top.
    const AMonitor oneMonitor = {Monitor({0, 0, 1600, 900}, {0, 30, 1600, 900})};
    struct Row { const AMonitor* Monitors; TRect Rect; int32_t DX, DY; };
    const Row rows[] = {
        {&twoMonitors, {100, 100, 300, 300}, 0, 0},
        {&twoMonitors, {100, 1000, 300, 1100}, 0, 60},     // over the panel at the bottom
        {&twoMonitors, {-50, -20, 100, 100}, -50, -20},
        {&twoMonitors, {1800, 100, 2000, 200}, -160, 0},   // on both monitors: the last one that sets a value wins
        {&twoMonitors, {3100, 900, 3300, 1100}, 100, 76},
        {&twoMonitors, {100, 1045, 300, 1075}, 0, 35},     // wholly on the panel
        {&twoMonitors, {100, 1200, 300, 1300}, 0, 260},    // wholly below the primary monitor
        {&twoMonitors, {2000, 1100, 2200, 1200}, 0, 176},  // below the second monitor, nearer to it
        {&twoMonitors, {5000, 5000, 5100, 5100}, 1900, 4076},  // far off: the nearest work area
        {&oneMonitor, {500, 300, 700, 600}, 0, 0},
        {&oneMonitor, {1500, 300, 1700, 600}, 100, 0},     // over the right edge
        {&oneMonitor, {1600, 300, 1800, 600}, 200, 0},     // a submenu beside a menu at the right edge
        {&oneMonitor, {2000, 950, 2200, 1250}, 600, 350},  // right of and below the screen
        {&oneMonitor, {-400, 300, -200, 600}, -400, 0},    // left of the screen
        {&oneMonitor, {500, -300, 700, -100}, 0, -330},    // above the screen
        {&oneMonitor, {100, 100, 1900, 1000}, 100, 70},    // larger than the screen: left and top edges win
        {&oneMonitor, {1700, 1000, 3500, 2000}, 1700, 970},
    };
    for (const Row& r : rows) {
        int32_t dx = -999, dy = -999;
        GetRectOverhangOfWorkArea(*r.Monitors, r.Rect, dx, dy);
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
