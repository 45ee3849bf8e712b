#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "LayoutTestWindow.h"
#include "base/Unit_Rect.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_WorkCellRect.h"
#include "layout/Edit_WorkScroll.h"

namespace {

std::vector<String> Lines(int32_t Count, const String& Line = u"あいうえおかきくけこ") {
    return std::vector<String>(static_cast<size_t>(Count), Line);
}

// A continuous view of Count short lines, horizontal ("標準") or vertical ("縦書き").
LayoutTestWindow Continuous(bool Vertical, int32_t Count, const std::function<void(RWorkStyle&)>& Setup = nullptr,
                            const String& Line = u"あいうえおかきくけこ") {
    return LayoutTestWindow(Vertical ? u"縦書き" : u"標準", Lines(Count, Line), TRect{0, 0, 1200, 900},
                            [&](RWorkStyle& S) {
                                S.HeadingFixVisible = false;
                                if (Setup) Setup(S);
                            });
}

// Papers of the A4 printing style: side by side unless Stacked, each divided into Divide pages.
LayoutTestWindow Papers(bool Vertical, TPaperDivideKind Divide, bool Stacked, int32_t Count = 400) {
    return LayoutTestWindow(u"A4印刷", Lines(Count), TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
        S.Vertical = Vertical;
        S.PaperDivideKind = Divide;
        S.PaperArrange = Stacked ? paVertical : paHorizontal;
        S.HeadingFixVisible = false;
        S.KaiPageEnable = false;
    });
}

TEditWorkScroll& ScrollOf(LayoutTestWindow& W) { return *W.Work().Scroll; }

void SetCaretLine(LayoutTestWindow& W, int32_t LineNo, int32_t CharIndex = 1) {
    RCaret C;
    C.ReflectCaret(CharIndex, LineNo);
    W.Work().Caret->SetCaret(C);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The line writer: clamps, snaps, the visible range it leads to, and what it leaves alone.

TEST(PaneScroll, LineWriterClampsAndSnaps) {
    struct Case {
        bool UnitIsLine;
        int32_t Value;
        int32_t Expected;
    };
    // 300 lines: the last line may reach the top, 299 lines of 22 pixels.
    const int32_t Max = 299 * 22;
    const Case Cases[] = {
        {false, -5, 0}, {false, 100, 100}, {false, 99999, Max},
        {true, 100, 88}, {true, Max - 1, 6556}, {true, 99999, Max},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W =
            Continuous(false, 300, [&](RWorkStyle& S) { S.BodySidebarScrollUnitIsLine = C.UnitIsLine; });
        ASSERT_EQ(W.Now().LineHeight, 22);
        ASSERT_EQ(ScrollOf(W).MaxScrollVolumeLine(), Max);
        ScrollOf(W).SetScrollLineVolume(C.Value);
        EXPECT_EQ(ScrollOf(W).ScrollLineVolume(), C.Expected);
        EXPECT_EQ(ScrollOf(W).ScrollLineVolumeInLine(), C.Expected % 22);
        // The first visible line follows the volume.
        EXPECT_EQ(W.Work().StartEnd->ViewStartLineNo(), C.Expected / 22);
    }
}

// Page roll: whole pages of lines, up to the end of the last page.
TEST(PaneScroll, PageRollSnapsToPages) {
    LayoutTestWindow W = Continuous(false, 300, [](RWorkStyle& S) { S.PageRollEnable = true; });
    const RWorkNow& N = W.Now();
    const int32_t Page = N.PageRollPageHeight;
    ASSERT_EQ(Page, N.LineCountInPage * N.LineHeight);
    ASSERT_GT(W.Work().StartEnd->PageCount(), 2);
    EXPECT_EQ(ScrollOf(W).MaxScrollVolumeLine(), W.Work().StartEnd->PageCount() * Page);
    ScrollOf(W).SetScrollLineVolume(Page + Page / 2);
    EXPECT_EQ(ScrollOf(W).ScrollLineVolume(), Page);
    SetCaretLine(W, 2 * N.LineCountInPage + 3);
    ScrollOf(W).AdjustForCaret(false);
    EXPECT_EQ(ScrollOf(W).ScrollLineVolume(), 2 * Page);  // the caret's page at the top
}

TEST(PaneScroll, UnchangedValuesPaintNothing) {
    LayoutTestWindow W = Continuous(false, 300, [](RWorkStyle& S) { S.BodySidebarScrollUnitIsLine = true; });
    TEditWorkScroll& Scroll = ScrollOf(W);
    Scroll.SetScrollLineVolume(44);
    const int32_t Paints = W.Win.PaintCount;
    Scroll.SetScrollLineVolume(44);
    // A dot step from a line boundary snaps back to it.
    Scroll.ScrollLineDownOneDot();
    EXPECT_EQ(Scroll.ScrollLineVolume(), 44);
    Scroll.SetScrollLineVolume(-3);
    Scroll.SetScrollLineVolume(0);
    EXPECT_EQ(W.Win.PaintCount, Paints + 1);  // only the move to 0
    // Short lines without wrapping: less than 5 % of the page is left to scroll.
    Scroll.ScrollCharDownOneChar();
    EXPECT_EQ(Scroll.ScrollCharVolume(), 0);
}

TEST(PaneScroll, GuardsLeaveTheVolumeAlone) {
    struct Case {
        const char* Name;
        std::function<void(LayoutTestWindow&)> Set;
    };
    const Case Cases[] = {
        {"replacing", [](LayoutTestWindow& W) { W.Win.Replacing = true; }},
        {"outline opened or closed", [](LayoutTestWindow& W) { W.Work().TreeEditing = true; }},
        {"paper view", [](LayoutTestWindow& W) { W.Now().PaperVisible = true; }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        LayoutTestWindow W = Continuous(false, 300);
        C.Set(W);
        const int32_t Paints = W.Win.PaintCount;
        ScrollOf(W).SetScrollLineVolume(200);
        ScrollOf(W).ScrollLineUpOneLine();
        EXPECT_EQ(ScrollOf(W).ScrollLineVolume(), 0);
        EXPECT_EQ(W.Win.PaintCount, Paints);
    }
    // Replacing also stops the caret from scrolling the pane.
    LayoutTestWindow W = Continuous(false, 300);
    W.Win.Replacing = true;
    SetCaretLine(W, 200);
    ScrollOf(W).AdjustForCaret(true);
    EXPECT_EQ(ScrollOf(W).ScrollLineVolume(), 0);
    EXPECT_EQ(W.Win.StopDrawCount(), 0);
}

// Small moves shift the drawn picture; large ones, a multi-edit group, or a switch off repaint the
// window. An outer stop-draw bracket is never closed by a fast scroll: it repaints once at its end.
TEST(PaneScroll, FastPathChoice) {
    struct Case {
        int32_t Value;
        bool Enable;
        bool MultiEditing;
        bool OuterBracket;
        int32_t Fast;   // fast scrolls drawn
        int32_t Paints; // window paints (a fast scroll shifts the picture instead)
    };
    // Partition 900 high: 0.8 of it is 720.
    const Case Cases[] = {
        {720, true, false, false, 1, 0},  {721, true, false, false, 0, 1}, {100, false, false, false, 0, 1},
        {100, true, true, false, 0, 1},   {100, true, false, true, 0, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Continuous(false, 300);
        ASSERT_EQ(W.Now().PartitionHeight, 900);
        W.Now().HighSpeedScrollLineEnable = C.Enable;
        W.Win.MultiEditGroupOpen = C.MultiEditing;
        W.Win.PaintCued = true;
        const int32_t Paints = W.Win.PaintCount;
        if (C.OuterBracket) W.Win.BeginStopDraw();
        ScrollOf(W).SetScrollLineVolume(C.Value);
        EXPECT_EQ(W.Win.HighSpeedScrollCount, C.Fast);
        EXPECT_EQ(W.Win.PaintCount - Paints, C.Paints);
        EXPECT_EQ(W.Win.StopDrawCount(), C.OuterBracket ? 1 : 0);
        // The forced end drops a pending repaint request.
        EXPECT_EQ(W.Win.PaintCued, C.Fast == 0);
        if (C.OuterBracket) {
            W.Win.EndStopDraw();
            EXPECT_EQ(W.Win.PaintCount - Paints, 1);
        }
    }
}

TEST(PaneScroll, SetScrollVolumePaintsOnce) {
    LayoutTestWindow W = Continuous(false, 300, nullptr, String(200, u'あ'));
    W.Work().WorkStyle.WrapKind = wrNone;
    W.Win.ReflectWorkStyle(W.Win.MainWork(), true);
    W.Now().HighSpeedScrollLineEnable = W.Now().HighSpeedScrollCharEnable = true;
    const int32_t Paints = W.Win.PaintCount;
    RScrollVolume V;
    V.ScrollLineVolume = 66;
    V.ScrollCharVolume = 40;
    ScrollOf(W).SetScrollVolume(V);
    EXPECT_EQ(ScrollOf(W).ScrollLineVolume(), 66);
    EXPECT_EQ(ScrollOf(W).ScrollCharVolume(), 40);
    EXPECT_EQ(W.Win.PaintCount - Paints, 1);
    EXPECT_EQ(W.Win.HighSpeedScrollCount, 0);
    EXPECT_EQ(W.Win.StopDrawCount(), 0);
}

// The signs and names of the steps, from a volume in the middle.
TEST(PaneScroll, StepSigns) {
    struct Case {
        const char* Name;
        void (TEditWorkScroll::*Step)();
        int32_t LineChange;  // pixels; LH and LP are one line and one partition of lines
        int32_t CharChange;  // pixels, or CH (one character pitch) or PW (a page width) times the sign
    };
    constexpr int32_t LH = 22, LP = 40 * 22, CH = 100000, PW = 200000;
    const Case Cases[] = {
        {"ScrollLineUpOneDot", &TEditWorkScroll::ScrollLineUpOneDot, -1, 0},
        {"ScrollLineDownOneDot", &TEditWorkScroll::ScrollLineDownOneDot, 1, 0},
        {"ScrollLineUpOneLine", &TEditWorkScroll::ScrollLineUpOneLine, LH, 0},
        {"ScrollLineDownOneLine", &TEditWorkScroll::ScrollLineDownOneLine, -LH, 0},
        {"ScrollLineUpGamenOrPage", &TEditWorkScroll::ScrollLineUpGamenOrPage, -LP, 0},
        {"ScrollLineDownGamenOrPage", &TEditWorkScroll::ScrollLineDownGamenOrPage, LP, 0},
        {"ScrollCharUpOneDot", &TEditWorkScroll::ScrollCharUpOneDot, 0, -1},
        {"ScrollCharDownOneDot", &TEditWorkScroll::ScrollCharDownOneDot, 0, 1},
        {"ScrollCharUpOneChar", &TEditWorkScroll::ScrollCharUpOneChar, 0, CH},
        {"ScrollCharDownOneChar", &TEditWorkScroll::ScrollCharDownOneChar, 0, -CH},
        {"ScrollCharUpGamen", &TEditWorkScroll::ScrollCharUpGamen, 0, -PW},
        {"ScrollCharDownGamen", &TEditWorkScroll::ScrollCharDownGamen, 0, PW},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        LayoutTestWindow W = Continuous(false, 300, [](RWorkStyle& S) { S.WrapKind = wrNone; }, String(400, u'あ'));
        TEditWorkScroll& Scroll = ScrollOf(W);
        ASSERT_EQ(W.Now().LineCountInPartition, 40);
        ASSERT_GT(Scroll.MaxScrollVolumeChar(), 4 * W.Now().PageWidth);
        RScrollVolume Mid;
        Mid.ScrollLineVolume = 2000;
        Mid.ScrollCharVolume = 2 * W.Now().PageWidth;
        Scroll.SetScrollVolume(Mid);
        (Scroll.*C.Step)();
        const int32_t Unit = std::abs(C.CharChange) == CH   ? W.Now().CharWidthCharSpaceWidth
                             : std::abs(C.CharChange) == PW ? W.Now().PageWidth
                                                            : 1;
        const int32_t CharChange = C.CharChange / std::max(std::abs(C.CharChange), 1) * Unit;
        EXPECT_EQ(Scroll.ScrollLineVolume(), 2000 + C.LineChange);
        EXPECT_EQ(Scroll.ScrollCharVolume(), 2 * W.Now().PageWidth + CharChange);
    }
}

// Paper view: the page steps and ScrollChar move by the paper pitch along the axis the papers are
// arranged on (also with several pages on a paper); forced page breaks stop the page steps.
TEST(PaneScroll, PaperViewSteps) {
    struct Case {
        bool Vertical;
        TPaperDivideKind Divide;
        bool Stacked;
    };
    const Case Cases[] = {
        {false, pdkNoDivide, false}, {true, pdkNoDivide, false}, {true, pdkDivide2, false},
        {false, pdkDivide4, true},   {true, pdkDivide9, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Papers(C.Vertical, C.Divide, C.Stacked, 2000);
        TEditWorkScroll& Scroll = ScrollOf(W);
        const RWorkNow& N = W.Now();
        ASSERT_TRUE(N.PaperVisible);
        ASSERT_EQ(N.PaperArrangeVertical, C.Stacked);
        ASSERT_GE(W.Work().StartEnd->PaperCount(), 4);
        const int32_t Pitch = C.Stacked ? N.PaperHeight + N.PaperInterval : N.PaperWidth + N.PaperInterval;
        auto Along = [&] { return C.Stacked ? Scroll.ScrollPaperYVolume() : Scroll.ScrollPaperXVolume(); };
        Scroll.ScrollLineUpGamenOrPage();
        EXPECT_EQ(Along(), 0);  // never below 0
        Scroll.ScrollLineDownGamenOrPage();
        Scroll.ScrollLineDownGamenOrPage();
        EXPECT_EQ(Along(), 2 * Pitch);
        Scroll.ScrollLineUpGamenOrPage();
        EXPECT_EQ(Along(), Pitch);
        // The line writer does nothing in paper view.
        Scroll.ScrollLineUpOneLine();
        EXPECT_EQ(Scroll.ScrollLineVolume(), 0);
        W.Now().KaiPageEnable = true;
        Scroll.ScrollLineDownGamenOrPage();
        EXPECT_EQ(Along(), Pitch);
        if (!C.Stacked) {
            // ScrollChar moves the paper X offset.
            Scroll.ScrollCharUpOneChar();
            EXPECT_EQ(Scroll.ScrollPaperXVolume(), Pitch + N.CharWidthCharSpaceWidth);
        }
        // Held at the limit.
        Scroll.SetScrollPaperXVolume(INT32_MAX);
        Scroll.SetScrollPaperYVolume(INT32_MAX);
        const TRect B = W.Work().BodyRect();
        const int32_t P = W.Work().StartEnd->PaperCount(), I = N.PaperInterval;
        const int32_t XLimit = C.Stacked ? N.PaperWidth + 2 * I - (B.Right - B.Left) / 10
                                         : (N.PaperWidth + I) * P - (B.Right - B.Left) / 10;
        const int32_t YLimit = C.Stacked ? (N.PaperHeight + I) * P - (B.Bottom - B.Top) / 10
                                         : N.PaperHeight + 2 * I - (B.Bottom - B.Top) / 10;
        EXPECT_EQ(Scroll.ScrollPaperXVolume(), XLimit);
        EXPECT_EQ(Scroll.ScrollPaperYVolume(), YLimit);
    }
}

// A page brought to the view starts its paper at the view's start; a page at or after the last page
// in view comes in as the last one.
TEST(PaneScroll, ViewStartPage) {
    LayoutTestWindow W = Papers(true, pdkDivide2, false, 2000);
    TEditWorkScroll& Scroll = ScrollOf(W);
    const RWorkNow& N = W.Now();
    const int32_t Pitch = N.PaperWidth + N.PaperInterval;
    const TEditWorkStartEnd& R = *W.Work().StartEnd;
    ASSERT_EQ(R.ViewStartPageNo(), 0);
    const int32_t ViewPages = R.ViewPageCount(), End = R.ViewEndPageNo();
    ASSERT_GT(ViewPages, 1);
    Scroll.AdjustScrollForViewStartPage(End - 1);
    EXPECT_EQ(Scroll.ScrollPaperXVolume(), (End - 1) / 2 * Pitch);
    Scroll.SetScrollPaperXVolume(0);
    Scroll.AdjustScrollForViewStartPage(End + 5);
    EXPECT_EQ(Scroll.ScrollPaperXVolume(), (End + 5 - ViewPages + 1) / 2 * Pitch);
    EXPECT_EQ(Scroll.ScrollPaperYVolume(), 0);
}

// ---------------------------------------------------------------------------------------------
// Keeping the caret in view

TEST(CaretInView, ContinuousLineVolume) {
    struct Case {
        int32_t Margin;
        int32_t FromLine;  // first line in view before
        int32_t CaretLine;
        bool BigJump;
        int32_t ExpectedLine;  // first line in view after
    };
    // 40 lines in the partition and the page.
    const Case Cases[] = {
        {1, 250, 0, false, 0},    // the first line of the edit range, from far down
        {3, 10, 1, false, 0},     // a margin above the text's start never goes below 0
        {3, 10, 12, false, 9},    // within the margin at the top: M lines stay above
        {3, 10, 20, false, 10},   // inside: no change
        {3, 10, 48, false, 12},   // past the end less the margin: M lines stay after the caret
        {1, 0, 200, true, 180},   // a big jump: caret line - lines in page + half a partition
        {1, 0, 10, true, 0},      // not above the first line
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Continuous(false, 300, [&](RWorkStyle& S) { S.CaretScrollMarginLineCount = C.Margin; });
        ScrollOf(W).SetScrollLineVolume(C.FromLine * 22);
        SetCaretLine(W, C.CaretLine);
        ScrollOf(W).AdjustForCaret(C.BigJump);
        EXPECT_EQ(ScrollOf(W).ScrollLineVolume(), C.ExpectedLine * 22);
        EXPECT_EQ(W.Win.StopDrawCount(), 0);
    }
}

// The caret's paper position moves from page to page exactly as the page rectangles do, for
// pages two, four and nine to a paper, in both writing directions.
TEST(CaretInView, PaperPositionFollowsPageRectangles) {
    struct Case {
        bool Vertical;
        TPaperDivideKind Divide;
        int32_t Pages;
    };
    const Case Cases[] = {
        {true, pdkDivide2, 2},  {false, pdkDivide2, 2}, {true, pdkDivide4, 4},
        {false, pdkDivide4, 4}, {true, pdkDivide9, 9},  {false, pdkDivide9, 9},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Papers(C.Vertical, C.Divide, false, 2000);
        const RWorkNow& N = W.Now();
        ASSERT_EQ(N.PaperDivideCount, C.Pages);
        const RPageRects First = W.Win.EditRect->PageRectRecord(wpMain, 0, 0);
        ASSERT_TRUE(First.Enable);
        RCaret Caret;
        int32_t X0, Y0;
        CaretToPaperPosition(&W.Win, &W.Work(), Caret, X0, Y0);
        for (int32_t Page = 1; Page < C.Pages; ++Page) {
            SCOPED_TRACE(Page);
            const RPageRects PR = W.Win.EditRect->PageRectRecord(wpMain, 0, Page);
            ASSERT_TRUE(PR.Enable);
            Caret.ReflectCaret(1, Page * N.LineCountInPage);
            int32_t X, Y;
            CaretToPaperPosition(&W.Win, &W.Work(), Caret, X, Y);
            // X counts from the right edge in vertical writing.
            const int32_t Dx = C.Vertical ? First.FPageRect.Right - PR.FPageRect.Right : PR.FPageRect.Left - First.FPageRect.Left;
            EXPECT_EQ(X - X0, Dx);
            EXPECT_EQ(Y - Y0, PR.FPageRect.Top - First.FPageRect.Top);
        }
        // The next paper lies one paper pitch further.
        Caret.ReflectCaret(1, N.LineCountInPaper);
        int32_t X, Y;
        CaretToPaperPosition(&W.Win, &W.Work(), Caret, X, Y);
        EXPECT_EQ(X - X0, N.PaperWidth + N.PaperInterval);
        EXPECT_EQ(Y, Y0);
    }
}

TEST(CaretInView, PaperTargets) {
    struct Case {
        bool Vertical;
        TPaperDivideKind Divide;
        int32_t Paper;
        bool BigJump;
    };
    const Case Cases[] = {
        {false, pdkNoDivide, 3, true}, {true, pdkDivide2, 5, true}, {true, pdkDivide4, 4, false},
        {false, pdkDivide9, 4, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Papers(C.Vertical, C.Divide, false, 4000);
        const RWorkNow& N = W.Now();
        ASSERT_GT(W.Work().StartEnd->PaperCount(), C.Paper);
        ASSERT_TRUE(N.PaperSizeInBodySize);
        const int32_t Pitch = N.PaperWidth + N.PaperInterval;
        SetCaretLine(W, C.Paper * N.LineCountInPaper);
        ScrollOf(W).AdjustForCaret(C.BigJump);
        // The caret's place on its paper as laid out once the paper is in view.
        int32_t X, Y;
        CaretToPaperPosition(&W.Win, &W.Work(), W.Work().Caret->Caret(), X, Y);
        if (C.BigJump && Pitch <= N.BodyWidth) {
            // Papers that fit: the caret's paper exactly at the start of the view.
            EXPECT_EQ(ScrollOf(W).ScrollPaperXVolume(), C.Paper * Pitch);
        } else {
            // Otherwise just enough for the caret to stand at nine tenths of the body.
            const TRect B = W.Work().BodyRect();
            EXPECT_EQ(ScrollOf(W).ScrollPaperXVolume(), X - static_cast<int32_t>(0.9 * (B.Right - B.Left)));
        }
        // Papers side by side that fit the body keep Y at 0.
        EXPECT_EQ(ScrollOf(W).ScrollPaperYVolume(), 0);
        // The caret back on the first line returns the view to the start.
        SetCaretLine(W, 0);
        ScrollOf(W).AdjustForCaret(false);
        EXPECT_EQ(ScrollOf(W).ScrollPaperXVolume(), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Pane scrollbars

// In vertical writing the horizontal bar carries the line volume and runs reversed: dragging it
// to its right end shows the first line. A bar's own drag is not moved again by the writer, even
// when the writer snaps the value.
TEST(PaneScrollbars, ReversedLineBarInVerticalWriting) {
    LayoutTestWindow W = Continuous(true, 600, [](RWorkStyle& S) { S.BodySidebarScrollUnitIsLine = true; });
    W.Win.Now.ScrollbarBodyActiveSize = 16;
    W.Win.Now.ScrollbarBodyDeactiveSize = 4;
    TEditWorkScroll& Scroll = ScrollOf(W);
    TScrollbarBody& Bars = *W.Work().ScrollbarBody;
    ASSERT_GT(Scroll.MaxScrollVolumeLine(), 0);
    // The window's analysis has given the bars their ranges.
    EXPECT_EQ(Bars.HScrollbar->Max(), Scroll.MaxScrollVolumeLine());
    Bars.ReflectScrollbar();
    TScrollbar& H = *Bars.HScrollbar;
    EXPECT_TRUE(H.Visible);
    EXPECT_FALSE(Bars.VScrollbar->Visible);  // automatic wrapping: no character bar
    EXPECT_EQ(H.Max(), Scroll.MaxScrollVolumeLine());
    // Position 0 lies at the right end.
    EXPECT_EQ(H.GrabPosition() + H.GrabSize(), H.ActiveBarRect().Right - H.ActiveBarRect().Left);

    // The writer moves the bar.
    Scroll.SetScrollLineVolume(Scroll.MaxScrollVolumeLine());
    EXPECT_EQ(Bars.HPosition(), Scroll.MaxScrollVolumeLine());
    EXPECT_EQ(H.GrabPosition(), 0);

    // Hover, press on the grab, drag to the right end.
    const TRect A = H.ActiveBarRect();
    const int32_t Y = (A.Top + A.Bottom) / 2;
    const TPoint OnGrab{A.Left + H.GrabPosition() + H.GrabSize() / 2, Y};
    Bars.ScrollBarMouseMove(OnGrab);
    ASSERT_TRUE(H.Active());
    Bars.ScrollbarMouseDown(OnGrab);
    W.Win.PaintCued = false;
    const int32_t Paints = W.Win.PaintCount;
    Bars.ScrollBarMouseMove(TPoint{A.Right - 1, Y});
    Bars.ScrollBarMouseMove(TPoint{A.Right + 50, Y});
    EXPECT_TRUE(Bars.HScrollbarIsMouseDragging());
    EXPECT_EQ(Scroll.ScrollLineVolume(), 0);
    EXPECT_EQ(W.Work().StartEnd->ViewStartLineNo(), 0);
    // One repaint at the end of the message, none during the drag.
    EXPECT_TRUE(W.Win.PaintCued);
    EXPECT_EQ(W.Win.PaintCount, Paints);

    // A drag to a place inside a line: the writer snaps the volume, the bar stays where dragged.
    Bars.ScrollBarMouseMove(TPoint{A.Left + (A.Right - A.Left) / 2 + 3, Y});
    EXPECT_EQ(Scroll.ScrollLineVolume() % W.Now().LineHeight, 0);
    EXPECT_NE(Bars.HPosition(), Scroll.ScrollLineVolume());
    Bars.ScrollbarMouseUp(TPoint{A.Right + 50, Y});
    EXPECT_FALSE(Bars.HScrollbarIsMouseDragging());
}

TEST(PaneScrollbars, WhichVolumeEachBarCarries) {
    struct Case {
        const char* Name;
        bool Vertical;
        bool Paper;
        bool HReversed;
    };
    const Case Cases[] = {
        {"horizontal continuous", false, false, false},
        {"vertical continuous", true, false, true},
        {"horizontal paper", false, true, false},
        {"vertical paper", true, true, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        LayoutTestWindow W = C.Paper ? Papers(C.Vertical, pdkNoDivide, false, 2000)
                                     : Continuous(C.Vertical, 600, [](RWorkStyle& S) { S.WrapKind = wrNone; },
                                                  String(300, u'あ'));
        TEditWorkScroll& Scroll = ScrollOf(W);
        TScrollbarBody& Bars = *W.Work().ScrollbarBody;
        RScrollVolume V;
        V.ScrollLineVolume = 220;
        V.ScrollCharVolume = 30;
        V.ScrollPaperXVolume = C.Paper ? 300 : 0;
        V.ScrollPaperYVolume = C.Paper ? 20 : 0;
        Scroll.SetScrollVolume(V);
        Bars.ReflectScrollbar();
        const int32_t Line = Scroll.ScrollLineVolume(), Char = Scroll.ScrollCharVolume();
        const int32_t ExpectedV = C.Paper ? Scroll.ScrollPaperYVolume() : C.Vertical ? Char : Line;
        const int32_t ExpectedH = C.Paper ? Scroll.ScrollPaperXVolume() : C.Vertical ? Line : Char;
        EXPECT_EQ(Bars.VPosition(), ExpectedV);
        EXPECT_EQ(Bars.HPosition(), ExpectedH);
        EXPECT_GT(ExpectedH, 0);

        // A bar moved scrolls the pane: each bar back to 0 through the editor.
        bool Changed = false;
        Bars.ReflectHPosition(0, Changed);
        Bars.ReflectHScrollbarToEditor();
        Bars.ReflectVPosition(0, Changed);
        Bars.ReflectVScrollbarToEditor();
        EXPECT_EQ(Scroll.ScrollLineVolume(), 0);
        EXPECT_EQ(Scroll.ScrollCharVolume(), 0);
        EXPECT_EQ(Scroll.ScrollPaperXVolume(), 0);
        EXPECT_EQ(Scroll.ScrollPaperYVolume(), 0);
        EXPECT_FALSE(Scroll.IsChangeFromScrollBarBody());
    }
}

TEST(PaneScrollbars, MouseLeaveReportsOnlyActiveBars) {
    LayoutTestWindow W = Continuous(false, 600);
    W.Win.Now.ScrollbarBodyActiveSize = 16;
    W.Win.Now.ScrollbarBodyDeactiveSize = 4;
    TScrollbarBody& Bars = *W.Work().ScrollbarBody;
    Bars.ReflectScrollbar();
    bool Changed = true;
    Bars.ScrollbarMouseLeave(Changed);
    EXPECT_FALSE(Changed);
    const TRect A = Bars.VScrollbar->ActiveBarRect();
    Bars.ScrollBarMouseMove(TPoint{A.Left + 2, (A.Top + A.Bottom) / 2});
    EXPECT_TRUE(Bars.IncludeScrollbarRect(TPoint{A.Left + 2, (A.Top + A.Bottom) / 2}));
    W.Win.PaintCued = false;
    Bars.ScrollbarMouseLeave(Changed);
    EXPECT_TRUE(Changed);
    EXPECT_TRUE(W.Win.PaintCued);
}

// After a new zoom the caret's marks stand where a fresh pass of the bars puts them: they are taken
// from the caret's place on the new paper, not on the paper of the zoom before.
TEST(PaneScrollbars, MarksFollowANewZoom) {
    LayoutTestWindow W = Papers(false, pdkNoDivide, false, 400);
    W.Win.Now.ScrollbarBodyActiveSize = 16;
    W.Win.Now.ScrollbarBodyDeactiveSize = 4;
    SetCaretLine(W, 30, 8);
    for (const int32_t Zoom : {25, 0, 200, -1}) {
        SCOPED_TRACE(Zoom);
        W.Win.WinStyle.WorkStyles[wpMain].Zoom = Zoom;
        W.Win.ReflectWinStyle(true);
        TScrollbarBody& Bars = *W.Work().ScrollbarBody;
        const int32_t H = Bars.HScrollbar->MarkStartPositionDot(), V = Bars.VScrollbar->MarkStartPositionDot();
        Bars.ReflectScrollbar();
        EXPECT_EQ(H, Bars.HScrollbar->MarkStartPositionDot());
        EXPECT_EQ(V, Bars.VScrollbar->MarkStartPositionDot());
    }
}

// After a move that scrolls the view (Ctrl+End, a press on a bar's track) the caret's marks stand
// where a fresh pass of the bars puts them: the caret's place along its line is read from the
// lines laid out for the new view, which the move only brings in after the caret has moved.
TEST(PaneScrollbars, MarksAfterAMoveThatScrolls) {
    struct Case {
        const char* Name;
        bool Stacked, TrackPress;
    };
    const Case Cases[] = {
        {"side by side, Ctrl+End", false, false},
        {"stacked, Ctrl+End", true, false},
        {"side by side, track press", false, true},
        {"stacked, track press", true, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        LayoutTestWindow W = Papers(false, pdkNoDivide, C.Stacked, 2000);
        W.Win.Now.ScrollbarBodyActiveSize = 16;
        W.Win.Now.ScrollbarBodyDeactiveSize = 4;
        W.Win.ReflectWinStyle(true);
        TScrollbarBody& Bars = *W.Work().ScrollbarBody;
        W.Work().Caret->CaretBottom();
        if (C.TrackPress) {
            // The caret stays on the last line; the view goes back to the top, and the press at
            // the track's far end brings the caret's paper in again.
            W.Work().Scroll->SetScrollVolume(RScrollVolume{});
            Bars.ReflectScrollbar();
            TScrollbar& B = C.Stacked ? *Bars.VScrollbar : *Bars.HScrollbar;
            ASSERT_TRUE(B.Visible);
            const TRect A = B.ActiveBarRect();
            const TPoint End = C.Stacked ? TPoint{(A.Left + A.Right) / 2, A.Bottom - 2}
                                         : TPoint{A.Right - 2, (A.Top + A.Bottom) / 2};
            Bars.ScrollBarMouseMove(End);
            Bars.ScrollbarMouseDown(End);
            Bars.ScrollbarMouseUp(End);
        }
        const int32_t H = Bars.HScrollbar->MarkStartPositionDot(), V = Bars.VScrollbar->MarkStartPositionDot();
        Bars.ReflectScrollbar();
        EXPECT_EQ(H, Bars.HScrollbar->MarkStartPositionDot());
        EXPECT_EQ(V, Bars.VScrollbar->MarkStartPositionDot());
    }
}

// A paper volume set in a continuous view (an undo's stored place, taken in the paper view before
// a style switch) is kept for the paper view and leaves the bars alone: they carry the line and
// character volumes there.
TEST(PaneScrollbars, PaperVolumeInAContinuousViewLeavesTheBars) {
    LayoutTestWindow W = Papers(true, pdkNoDivide, false, 2000);
    TEditWorkScroll& Scroll = ScrollOf(W);
    W.Work().Caret->CaretBottom();
    const RScrollVolume PaperPlace = Scroll.ScrollVolume();
    ASSERT_GT(PaperPlace.ScrollPaperXVolume, 0);
    SetDefaultWinStyle(u"縦書き", W.Win.WinStyle);
    W.Win.WinStyle.WorkStyles[wpMain].HeadingFixVisible = false;
    W.Win.ReflectWinStyle(true);
    ASSERT_FALSE(W.Now().PaperVisible);
    TScrollbarBody& Bars = *W.Work().ScrollbarBody;
    RScrollVolume Place = PaperPlace;
    Place.ScrollLineVolume = Scroll.MaxScrollVolumeLine() / 2;
    Place.ScrollCharVolume = 0;
    Scroll.SetScrollVolume(Place);
    // The line bar is the horizontal one in vertical writing.
    EXPECT_EQ(Bars.HPosition(), Scroll.ScrollLineVolume());
    EXPECT_EQ(Bars.VPosition(), Scroll.ScrollCharVolume());
}

// The marks cover the selection, from its start to its end, and fall back to the caret once it is
// cleared; over several lines in paper view the mark along X is one partition wide.
TEST(PaneScrollbars, MarksCoverTheSelection) {
    struct Case {
        const char* Name;
        bool Paper;
    };
    for (const Case& C : {Case{"continuous", false}, Case{"paper", true}}) {
        SCOPED_TRACE(C.Name);
        LayoutTestWindow W = C.Paper ? Papers(false, pdkNoDivide, true, 2000) : Continuous(false, 600);
        W.Win.Now.ScrollbarBodyActiveSize = 16;
        W.Win.Now.ScrollbarBodyDeactiveSize = 4;
        TScrollbarBody& Bars = *W.Work().ScrollbarBody;
        // The dots of the vertical bar's mark for the caret alone on a line.
        auto CaretMark = [&](int32_t LineNo) {
            SetCaretLine(W, LineNo);
            Bars.ReflectScrollbar();
            return Bars.VScrollbar->MarkStartPositionDot();
        };
        const int32_t At10 = CaretMark(10), At300 = CaretMark(300);
        ASSERT_LT(At10, At300);
        RCaret Start, End;
        Start.ReflectCaret(3, 10);
        End.ReflectCaret(2, 300);
        W.Work().Select->SelectStartEndCaret(Start, End);
        ASSERT_TRUE(W.Work().Select->Selected());
        Bars.ReflectScrollbar();
        EXPECT_EQ(Bars.VScrollbar->MarkStartPositionDot(), At10);
        EXPECT_EQ(Bars.VScrollbar->MarkEndPositionDot(), At300);
        if (C.Paper) {
            int32_t Sx, Sy;
            RCaret Head = Start;
            Head.CharIndex = 1;
            CaretToPaperPosition(&W.Win, &W.Work(), Head, Sx, Sy);
            TScrollbar& H = *Bars.HScrollbar;
            ASSERT_GT(H.Max(), 0);
            const int32_t MarkStart = H.MarkStartPositionDot(), MarkEnd = H.MarkEndPositionDot();
            H.ReflectMark(Sx, Sx + W.Now().PartitionWidth);
            EXPECT_EQ(MarkStart, H.MarkStartPositionDot());
            EXPECT_EQ(MarkEnd, H.MarkEndPositionDot());
        }
        // Cleared, the mark is the caret's again (left at the selection's end); selected again, the
        // selection engine itself moves the marks.
        W.Work().Select->ClearSelect(false);
        EXPECT_EQ(Bars.VScrollbar->MarkStartPositionDot(), At300);
        W.Work().Select->SelectStartEndCaret(Start, End);
        EXPECT_EQ(Bars.VScrollbar->MarkStartPositionDot(), At10);
        W.Work().Select->ClearSelect(false);

        // Extended by the user's caret moves, the marks follow each move at once.
        RCaret From;
        From.ReflectCaret(1, 10);
        W.Work().Caret->JumpCaret(From, cdNone, mcNormal);
        W.Win.Now.SelectingByNonDragAndNonKeyShift = true;
        RCaret To;
        To.ReflectCaret(1, 300);
        W.Work().Caret->JumpCaret(To, cdNone, mcNormal);
        W.Win.Now.SelectingByNonDragAndNonKeyShift = false;
        ASSERT_TRUE(W.Work().Select->Selected());
        EXPECT_EQ(Bars.VScrollbar->MarkStartPositionDot(), At10);
        EXPECT_EQ(Bars.VScrollbar->MarkEndPositionDot(), At300);
    }
}

TEST(PaneScrollbars, Colours) {
    struct Case {
        bool StyleColour;
        bool NoOpacity;
        TAlphaColor Grab, Mark;
        float GrabOpacity;
    };
    const Case Cases[] = {
        {true, false, 0xFF102030, 0xFFAA0000, 0.5f},
        {false, false, 0xFF00FF00, 0xFF0000FF, 0.5f},
        {false, true, 0xFF00FF00, 0xFF0000FF, 1.0f},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Continuous(false, 10, [&](RWorkStyle& S) {
            S.AllScrollbarColorIsStyleColor = C.StyleColour;
            S.BodySidebarScrollbarNoOpacity = C.NoOpacity;
            S.SelectFontBackColor = 0xFFAA0000;
            S.AllScrollbarGrabColor = 0xFF00FF00;
            S.AllScrollbarMarkColor = 0xFF0000FF;
            S.AllScrollbarGrabOpacity = 0.5f;
        });
        W.Win.Now.WinBackColor = 0xFF102030;
        TAlphaColor Grab, Bar, Mark, Triangle;
        float GO, BO, MO, TO;
        GetWorkScrollbarColors(&W.Win, &W.Work(), Grab, Bar, Mark, Triangle, GO, BO, MO, TO);
        EXPECT_EQ(Grab, C.Grab);
        EXPECT_EQ(Mark, C.Mark);
        EXPECT_FLOAT_EQ(GO, C.GrabOpacity);
    }
    // The sidebar's bars: the window's background.
    LayoutTestWindow W = Continuous(false, 10);
    W.Win.Now.WinBackColor = 0xFF102030;
    TAlphaColor Grab, Bar, Mark, Triangle;
    float GO, BO, MO, TO;
    GetWorkScrollbarColors(&W.Win, nullptr, Grab, Bar, Mark, Triangle, GO, BO, MO, TO);
    EXPECT_EQ(Grab, 0xFF102030u);
    EXPECT_EQ(Triangle, Grab);
    EXPECT_EQ(Bar, 0u);
    EXPECT_EQ(Mark, 0xFFFFAA55u);
}

// Along an unwrapped line: the caret keeps CaretScrollMarginCharCount characters of room to the
// view's end (and its width to the start) by a scroll of just enough; inside, the volume stays; a
// big jump centres it; the line head scrolls back to 0.
TEST(CaretInView, ContinuousCharVolume) {
    enum TExpect { Same, End, Start, Middle, Zero };
    struct Case {
        bool Vertical;
        int32_t FromChars;  // char volume before, in character pitches
        int32_t CaretChar;
        bool BigJump;
        TExpect Expect;
    };
    const Case Cases[] = {
        {false, 100, 130, false, Same}, {false, 100, 190, false, End},  {false, 100, 101, false, Start},
        {true, 100, 200, false, End},   {false, 0, 300, true, Middle}, {true, 100, 1, false, Zero},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Continuous(C.Vertical, 50, [](RWorkStyle& S) {
            S.WrapKind = wrNone;
            S.CaretScrollMarginCharCount = 2;
        }, String(400, u'あ'));
        TEditWorkScroll& Scroll = ScrollOf(W);
        const RWorkNow& N = W.Now();
        const int32_t Pitch = N.CharWidthCharSpaceWidth;
        Scroll.SetScrollCharVolume(C.FromChars * Pitch);
        const int32_t Before = Scroll.ScrollCharVolume();
        SetCaretLine(W, 3, C.CaretChar);
        Scroll.AdjustForCaret(C.BigJump);
        const int32_t After = Scroll.ScrollCharVolume();
        // Where the caret is drawn now, from its partition's text start.
        const int32_t P = CaretToColPosition(&W.Win, &W.Work(), W.Work().Caret->Caret(), false);
        const TExpect E = C.Expect;
        if (E == Same) {
            EXPECT_EQ(After, Before);
        } else if (E == End) {
            EXPECT_GT(After, Before);
            EXPECT_EQ(P, N.PartitionWidth - N.LineNoWidth - Pitch * 2);
        } else if (E == Start) {
            EXPECT_LT(After, Before);
            EXPECT_EQ(P, N.CharWidth * 2);
        } else if (E == Middle) {
            EXPECT_EQ(P, (N.PartitionWidth - N.LineNoWidth) / 2);
        } else {
            EXPECT_EQ(After, 0);
        }
        EXPECT_EQ(Scroll.ScrollLineVolume(), 0);
    }
}

TEST(CaretInView, AutomaticWrapResetsTheCharVolume) {
    LayoutTestWindow W = Continuous(false, 50, [](RWorkStyle& S) { S.WrapKind = wrNone; }, String(400, u'あ'));
    ScrollOf(W).SetScrollCharVolume(500);
    ASSERT_EQ(ScrollOf(W).ScrollCharVolume(), 500);
    W.Work().WorkStyle.WrapKind = wrAuto;
    SetCaretLine(W, 0, 5);
    ScrollOf(W).AdjustForCaret(false);
    EXPECT_EQ(ScrollOf(W).ScrollCharVolume(), 0);
}

// With the sidebar focused only the sidebar scrolls to the caret's sidebar line.
TEST(CaretInView, SidebarFocusScrollsOnlyTheSidebar) {
    LayoutTestWindow W = Continuous(false, 300, [](RWorkStyle& S) { S.WrapKind = wrNone; }, String(400, u'あ'));
    ScrollOf(W).SetScrollCharVolume(500);
    W.Win.Now.ShowSidebar = true;
    W.Win.Now.Pain = pnSidebar;
    W.Win.Now.SidebarSelectViewLineNo = 200;
    W.Win.Now.SidebarMaxOffsetY = 100000;
    W.Win.EditRect->SideBarRects.InmarginRect = TRect{0, 0, 200, 600};
    SetCaretLine(W, 250, 300);
    ScrollOf(W).AdjustForCaret(true);
    const int32_t LH = W.Win.SidebarCust.LineHeight;
    ASSERT_GT(LH, 0);
    // The line's bottom one line above the inner area's end.
    EXPECT_EQ(W.Win.SidebarScrollY, 200 * LH - (600 - LH - LH / 2));
    EXPECT_EQ(ScrollOf(W).ScrollCharVolume(), 500);
    EXPECT_EQ(ScrollOf(W).ScrollLineVolume(), 0);
    // Back up above the scrolled part: half a line above the line.
    W.Win.Now.SidebarSelectViewLineNo = 20;
    ScrollOf(W).AdjustForCaret(false);
    EXPECT_EQ(W.Win.SidebarScrollY, 20 * LH - LH / 2);
}

// Table cells: the caret's line is brought into view by the rows' distances, in the continuous
// view and on paper; the first line returns the view to the start.
TEST(CaretInView, TableCells) {
    struct Case {
        const char16_t* Style;
        bool BigJump;
    };
    const Case Cases[] = {{u"アフレコ台本", false}, {u"アフレコ台本", true}, {u"アフレコ台本印刷", false},
                          {u"アフレコ台本印刷", true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        std::vector<String> Text;
        for (int32_t R = 0; R < 300; ++R)
            for (const char16_t* L : {u"/", u"名前", u"//", u"台詞の行です。", u"台詞の行です。"}) Text.push_back(L);
        LayoutTestWindow W(C.Style, Text);
        TWork& Work = W.Work();
        ASSERT_TRUE(Work.WorkStyle.CellEnable);
        const int32_t Target = Work.StartEnd->EditEndLineNo() - 7;
        const bool Paper = W.Now().PaperVisible;
        if (Paper) { ASSERT_LT(Work.StartEnd->ViewEndLineNo(), Target); }
        SetCaretLine(W, Target);
        ScrollOf(W).AdjustForCaret(C.BigJump);
        if (!Paper) {
            // The continuous view keeps every line of a table in its range: the volume tells.
            const int32_t D = Work.CellRect->GetDistanceOfLineNo(Target);
            const int32_t PH = W.Now().PartitionHeight;
            EXPECT_EQ(ScrollOf(W).ScrollLineVolume(),
                      std::min(C.BigJump ? D - PH / 2 : D - static_cast<int32_t>(0.9 * PH), ScrollOf(W).MaxScrollVolumeLine()));
        } else {
            EXPECT_LE(Work.StartEnd->ViewStartLineNo(), Target);
            EXPECT_GE(Work.StartEnd->ViewEndLineNo(), Target);
        }
        SetCaretLine(W, 0);
        ScrollOf(W).AdjustForCaret(false);
        EXPECT_EQ(ScrollOf(W).ScrollVolume().ScrollLineVolume, 0);
        EXPECT_EQ(ScrollOf(W).ScrollPaperXVolume(), 0);
        EXPECT_EQ(ScrollOf(W).ScrollPaperYVolume(), 0);
    }
}

// A text without slash lines is one row, far wider than the view: the caret's line at its end
// (Ctrl+End) comes into view and is laid out there, as it does after a page step from the start.
TEST(CaretInView, TableOfOneRowWiderThanTheView) {
    LayoutTestWindow W(u"アフレコ台本", Lines(300, u"台詞の行です。"));
    TWork& Work = W.Work();
    ASSERT_TRUE(Work.WorkStyle.CellEnable);
    ASSERT_FALSE(W.Now().PaperVisible);
    ASSERT_EQ(Work.CellRect->RowCount(), 1);
    const int32_t Last = Work.StartEnd->EditEndLineNo();
    const int32_t D = Work.CellRect->GetDistanceOfLineNo(Last);
    ASSERT_GT(D, 3 * W.Now().PartitionHeight);
    for (const bool BigJump : {false, true}) {
        SCOPED_TRACE(BigJump);
        SetCaretLine(W, 0);
        ScrollOf(W).AdjustForCaret(false);
        SetCaretLine(W, Last);
        ScrollOf(W).AdjustForCaret(BigJump);
        const int32_t V = ScrollOf(W).ScrollLineVolume();
        EXPECT_LE(V, D);
        EXPECT_LE(D + W.Now().LineHeight, V + W.Now().PartitionHeight);
        // The line's characters are placed inside the pane's text.
        bool Placed = false;
        for (const RPaperRects& Paper : W.Win.EditRect->WorksRects[wpMain].PapersRects)
            for (const RPageRects& Page : Paper.PagesRects)
                for (const RPartitionRects& Part : Page.PartitionsRects)
                    for (const RRowRects& Row : Part.CellRowsRects)
                        for (const RCellRects& Cell : Row.CellsRects)
                            for (const RLineRects& L : Cell.LinesRects)
                                if (L.PainLineNo == Last && L.CharLength > 0 &&
                                    IsRectInsideRect(L.LineRect, Part.PartitionTextRect))
                                    Placed = true;
        EXPECT_TRUE(Placed);
    }
}

// The fixed heading's scroll: only while the heading is shown, held to its limit, restarting the
// caret flash; a stored view position with the heading focused scrolls it back to its start.
TEST(PaneScroll, HeadingScroll) {
    LayoutTestWindow W(u"標準", {u"□第一章の見出し", u"本文です。"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.HeadingFixVisible = true;
    });
    TEditWorkScroll& Scroll = ScrollOf(W);
    ASSERT_TRUE(W.Now().HeadingFixVisible);
    W.Now().HeadingFixMaxScrollVolume = 300;
    Scroll.SetHeadingScrollCharVolume(1000);
    EXPECT_EQ(Scroll.HeadingScrollCharVolume(), 300);
    EXPECT_EQ(W.Win.CaretFlashResetCount, 1);
    W.Win.Now.Pain = pnHeadingFix;
    Scroll.AdjustForViewStartStringPoint(RStringPoint{1, 0}, 0);
    EXPECT_EQ(Scroll.HeadingScrollCharVolume(), 0);
    W.Now().HeadingFixVisible = false;
    Scroll.SetHeadingScrollCharVolume(100);
    EXPECT_EQ(Scroll.HeadingScrollCharVolume(), 0);
}
