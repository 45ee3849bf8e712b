// The sidebar's scroll state: clamped offsets that lay out the lines again and paint once, the
// line-step rounding of a dragged thumb, centring the selected line, and the page share of the
// grab on short lists.

#include <gtest/gtest.h>

#include <memory>

#include "LayoutTestWindow.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"

namespace {

// A window whose outline bar lists Headings headings, 20 pixels apart, laid out for real.
struct SidebarWindow {
    LayoutTestWindow W;
    explicit SidebarWindow(int32_t Headings, bool UnitIsLine = false)
        : W(u"標準", HeadingTexts(Headings), TRect{0, 0, 1000, 700}, [UnitIsLine](RWorkStyle& S) {
              S.OutlineEnable = S.VlMarkupEnable = true;
              S.BodySidebarScrollUnitIsLine = UnitIsLine;
          }) {
        TWin& Win = W.Win;
        RWinNow& N = Win.Now;
        N.ShowSidebar = true;
        N.SidebarKind = sbOutline;
        N.SidebarWidth = 300;
        N.SideBarDivideLineSize = 4;
        N.SidebarHeadSpace = 12;
        N.SidebarButtonWidth = 16;
        N.SidebarScrollbarActiveSize = 12;
        N.SidebarScrollbarDeactiveSize = 4;
        Win.SidebarCust.LineHeight = 20;
        Win.ScrollbarSidebar = std::make_unique<TScrollbarSideBar>(&Win, Win.MainWork());
        RSideBarRects& S = Win.EditRect->SideBarRects;
        TRect Editor, Sidebar;
        S.Init(&Win);
        S.DivideSidebarRect(TRect{0, 0, 1000, 700}, Editor, Sidebar);
        S.RefreshSideBarLinesRectAndLineText();
        Bar().ReflectScrollbar();
    }
    static std::vector<String> HeadingTexts(int32_t Count) {
        std::vector<String> T;
        for (int32_t I = 0; I < Count; ++I) {
            T.push_back(u"□見出し");
            T.push_back(u"本文");
        }
        return T;
    }
    TScrollbarSideBar& Bar() { return *W.Win.ScrollbarSidebar; }
    TWin& Win() { return W.Win; }
};

}  // namespace

TEST(SidebarScroll, OffsetsAreClampedAndAnEqualValuePaintsNothing) {
    SidebarWindow S(80);
    TWin& Win = S.Win();
    const int32_t Max = Win.Now.SidebarMaxOffsetY;
    ASSERT_GT(Max, 0);
    ASSERT_TRUE(S.Bar().VScrollbar->Visible);
    struct Case {
        int32_t Ask, Shown;
        bool Paints;
    } Cases[] = {
        {100, 100, true}, {100, 100, false}, {-50, 0, true}, {Max + 500, Max, true}, {Max, Max, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Ask);
        const int32_t Before = Win.PaintCount;
        S.Bar().SetSidebarScrollY(C.Ask);
        EXPECT_EQ(S.Bar().SidebarScrollY(), C.Shown);
        EXPECT_EQ(S.Bar().VScrollbar->Position(), C.Shown);
        EXPECT_EQ(Win.PaintCount - Before, C.Paints ? 1 : 0);
        EXPECT_EQ(Win.StopDrawCount(), 0);
    }
    // The lines follow the offset: line 0 starts one offset above the text column.
    S.Bar().SetSidebarScrollY(40);
    const RSideBarRects& R = Win.EditRect->SideBarRects;
    ASSERT_FALSE(R.LineRects.empty());
    EXPECT_EQ(R.LineRects[0].LineHeightRect.Top, R.BodyRect.Top - 40);
    EXPECT_EQ(S.Bar().OldSidebarScrollY(), Max);
}

TEST(SidebarScroll, HiddenSidebarOrNoRangeKeepsTheOffset) {
    SidebarWindow S(80);
    TWin& Win = S.Win();
    Win.Now.ShowSidebar = false;
    S.Bar().SetSidebarScrollY(100);
    EXPECT_EQ(S.Bar().SidebarScrollY(), 0);
    Win.Now.ShowSidebar = true;
    const int32_t Max = Win.Now.SidebarMaxOffsetY;
    Win.Now.SidebarMaxOffsetY = 0;
    S.Bar().SetSidebarScrollY(100);
    EXPECT_EQ(S.Bar().SidebarScrollY(), 0);
    Win.Now.SidebarMaxOffsetY = Max;
    S.Bar().SetSidebarScrollX(-5);
    EXPECT_EQ(S.Bar().SidebarScrollX(), 0);
}

// With line steps a dragged thumb shows the sidebar from the whole line at or above it, also
// when it comes to rest right on a line boundary.
TEST(SidebarScroll, LineStepsRoundTheDraggedThumbDown) {
    SidebarWindow S(80, true);
    TScrollbar& V = *S.Bar().VScrollbar;
    ASSERT_TRUE(V.Visible);
    const int32_t X = V.ClientRect().Right - V.ActiveBarSize() / 2;
    const TPoint Start{X, V.ClientRect().Top + V.GrabPosition() + V.GrabSize() / 2};
    // The pointer point of a drag from Start that gives Position on a fresh copy of the bar.
    const auto PointFor = [&](int32_t Position) {
        for (int32_t Y = V.ClientRect().Top; Y < V.ClientRect().Bottom; ++Y) {
            TScrollbar Probe = V;
            bool Changed = false;
            Probe.MouseMove(Start, Changed);
            Probe.MouseDown(Start, Changed);
            Probe.MouseMove(TPoint{X, Y}, Changed);
            if (Probe.Position() == Position) return Y;
        }
        return -1;
    };
    // A thumb position inside the line from 40 to 60 (57 where a pointer point gives it).
    int32_t Y57 = PointFor(57);
    for (int32_t P = 41; P < 60 && Y57 < 0; ++P) Y57 = PointFor(P);
    ASSERT_GE(Y57, 0);
    // The first line boundary past 40 that a pointer point reaches on this bar.
    int32_t Boundary = 60, YBoundary = -1;
    for (; Boundary < 2000 && YBoundary < 0; Boundary += 20) YBoundary = PointFor(Boundary);
    Boundary -= 20;
    ASSERT_GE(YBoundary, 0);
    bool Done = false;
    S.Bar().SidebarScrollbarMouseMove(Start, Done);
    S.Bar().SidebarScrollbarMouseDown(Start);
    S.Bar().SidebarScrollbarMouseMove(TPoint{X, Y57}, Done);
    EXPECT_TRUE(Done);
    EXPECT_EQ(S.Bar().SidebarScrollY(), 40);
    S.Bar().SidebarScrollbarMouseMove(TPoint{X, YBoundary}, Done);
    EXPECT_EQ(S.Bar().SidebarScrollY(), Boundary);
    // The drag moves only its own bar.
    EXPECT_EQ(S.Bar().SidebarScrollX(), 0);
    S.Bar().SidebarScrollbarMouseUp(TPoint{X, YBoundary});
    EXPECT_FALSE(S.Bar().VScrollbarIsMouseDragging());
}

// The selected line is centred; a line near the top brings the list to its top.
TEST(SidebarScroll, SelectedLineIsCentredNeverAboveTheTop) {
    SidebarWindow S(80);
    TWin& Win = S.Win();
    const int32_t H = Win.EditRect->SideBarRects.BodyRect.Bottom - Win.EditRect->SideBarRects.BodyRect.Top;
    S.Bar().SetSidebarScrollY(300);
    Win.Now.SidebarSelectViewLineNo = 1;
    S.Bar().AdjustSidebarForSelectLine();
    EXPECT_EQ(S.Bar().SidebarScrollY(), 0);
    Win.Now.SidebarSelectViewLineNo = 50;
    S.Bar().AdjustSidebarForSelectLine();
    EXPECT_EQ(S.Bar().SidebarScrollY(), 50 * 20 - (H - 20) / 2);
}

// A list only a little longer than the bar: the grab's page share has no zero or negative
// divisor, so the grab fills at most the bar.
TEST(SidebarScroll, ShortListsGiveASaneGrab) {
    SidebarWindow S(80);
    TWin& Win = S.Win();
    const RSideBarRects& R = Win.EditRect->SideBarRects;
    const int32_t H = R.VScrollBarRect.Bottom - R.VScrollBarRect.Top;
    Win.Now.SidebarLineCount = H / 20 + 1;
    Win.Now.SidebarMaxOffsetY = 1;
    S.Bar().ReflectScrollbar();
    ASSERT_TRUE(S.Bar().VScrollbar->Visible);
    EXPECT_GT(S.Bar().VScrollbar->GrabSize(), 0);
    EXPECT_LE(S.Bar().VScrollbar->GrabSize(), H);
}
