// The rules of a partition drawn into an image: page separators after the right lines of the
// continuous view, scene-heading frames by kind, the grid's closings and the gyobi mark of a
// two-partition manuscript sheet, and table cell lines with every shared side drawn once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "document/Edit_TextFile.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_WorkRect.h"
#include "render/RenderTestWindow.h"

namespace {

constexpr TAlphaColor Red = 0xFFFF0000u, Blue = 0xFF0000FFu, Green = 0xFF00B000u, Magenta = 0xFFFF00FFu;

bool Is(TAlphaColor Pixel, TAlphaColor Color) {
    for (int Shift : {0, 8, 16})
        if (std::abs(static_cast<int>((Pixel >> Shift) & 255) - static_cast<int>((Color >> Shift) & 255)) > 40)
            return false;
    return true;
}

int32_t CountIn(const TBitmap& Image, const TRect& R, TAlphaColor Color) {
    int32_t N = 0;
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X) N += Is(Image.Pixel(X, Y), Color);
    return N;
}

RLineProperty Solid(TAlphaColor Color, int32_t Width) {
    RLineProperty LP;
    LP.LineKind = lkSolid;
    LP.LineWidth = Width;
    LP.Color = Color;
    LP.Opacity = 1;
    return LP;
}

const RPageRects& FirstPage(TWin& Win) { return Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0); }

// The text lines of the first page in line order.
std::vector<const RLineRects*> TextLines(TWin& Win) {
    std::vector<const RLineRects*> Lines;
    for (const RPartitionRects& P : FirstPage(Win).PartitionsRects)
        for (const RLineRects& L : P.LinesRects)
            if (L.Enable && L.StringNo >= 0 && !L.IsLineBottomOver) Lines.push_back(&L);
    return Lines;
}

// --- Page separators of the continuous view

struct SeparatorCase {
    const char* Name;
    const char16_t* Style;
    int32_t Count;
    bool Visible;
    float Deadline;  // sheets; 0: no deadline separator
    std::set<int32_t> Page, DeadlineLine;  // view lines followed by each rule
};

TEST(EditPageSeparator, FollowsEveryCountthLineAndTheDeadline) {
    const SeparatorCase Cases[] = {
        {"count10", u"標準", 10, true, 0, {9, 19, 29, 39, 49, 59, 69}, {}},
        {"count1", u"標準", 1, true, 0, {}, {}},  // every line but the first, filled below
        // A manuscript layout's deadline of 2.5 sheets of 20 lines: after the 50th line, in place
        // of nothing; the page separators stay where they were.
        {"deadline", u"原稿用紙", 20, true, 2.5f, {19, 39, 59, 79}, {49}},
    };
    for (const SeparatorCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const bool Wide = C.Deadline > 0;
        RenderTestWindow T(C.Style, std::vector<String>(80, u"あ"), Wide ? TRect{0, 0, 3000, 900} : TRect{0, 0, 800, 1900},
                           [&](RWorkStyle& S) {
                               S.PaperVisible = false;
                               S.EditPageSeparatorVisible = C.Visible;
                               S.EditPageSeparatorLineCount = C.Count;
                               S.EditPageSeparatorLineProperty = Solid(Red, 2);
                               S.EditDeadlinePageSeparatorVisible = Wide;
                               S.EditDeadlinePageSeparatorLineProperty = Solid(Blue, 2);
                           });
        T.Doc->Option()->DocumentDeadlineGenkoPaperCount = C.Deadline;
        ASSERT_FALSE(T.Now().PaperVisible);
        T.Render();
        T.Save(C.Name);
        const std::vector<const RLineRects*> Lines = TextLines(T.Win);
        ASSERT_GT(Lines.size(), 52u);
        const bool V = T.Work().WorkStyle.Vertical;
        for (size_t i = 0; i + 1 < Lines.size(); ++i) {
            const RLineRects& L = *Lines[i];
            const RLineRects& Next = *Lines[i + 1];
            // The gap between this line's glyph band and the next one's.
            const TRect Gap = V ? TRect{Next.LineRect.Right, L.LineMainRect.Top, L.LineRect.Left, L.LineMainRect.Bottom}
                                : TRect{L.LineMainRect.Left, L.LineRect.Bottom, L.LineMainRect.Right, Next.LineRect.Top};
            const int32_t n = L.PainLineNo;
            const bool WantPage = C.Count == 1 ? n >= 1 : C.Page.count(n) > 0;
            EXPECT_EQ(CountIn(T.Image, Gap, Red) > 0, WantPage) << "after line " << n;
            EXPECT_EQ(CountIn(T.Image, Gap, Blue) > 0, C.DeadlineLine.count(n) > 0) << "after line " << n;
        }
    }
}

// --- Scene-heading frames of a script

TEST(HashiraFrame, ByKindInBothDirections) {
    struct Case {
        bool Vertical;
        const char16_t* Heading;
        bool Framed;
    };
    const Case Cases[] = {{true, u"＃第一話", true}, {false, u"＃第一話", true}, {true, u"●外", false}, {false, u"●外", false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << (C.Vertical ? "vertical " : "horizontal ") << (C.Framed ? "episode" : "no line"));
        RenderTestWindow T(u"脚本", {u"前の行です。", C.Heading, u"後の行です。"}, TRect{0, 0, 1200, 900},
                           [&](RWorkStyle& S) {
                               S.Vertical = C.Vertical;
                               S.GaplineLineProperty = Solid(Red, 1);
                               S.GaplineLineProperty.PositionRatio = 0.55f;
                               S.LineNoHashiraEpisodeBackColor = Green;
                           });
        ASSERT_EQ(T.Work().WorkStyle.GaplineKind, gkDaihon);
        T.Render();
        if (C.Framed) T.Save(C.Vertical ? "hashira_v" : "hashira_h");
        const RLineRects* H = nullptr;
        for (const RLineRects* L : TextLines(T.Win))
            if (L->StringNo == 1) H = L;
        ASSERT_NE(H, nullptr);
        const int32_t LH = T.Now().LineHeight;
        const TRect& G = H->LineRect;
        const TRect& N = H->LineNoLineHeightRect;
        // Beside the glyph band across the line, within a line's pitch: the frame's two sides.
        const TRect Before = C.Vertical ? TRect{G.Right, G.Top, G.Right + LH, G.Bottom} : TRect{G.Left, G.Top - LH, G.Right, G.Top};
        const TRect After = C.Vertical ? TRect{G.Left - LH, G.Top, G.Left, G.Bottom} : TRect{G.Left, G.Bottom, G.Right, G.Bottom + LH};
        // The number band beside the line's number, out to the neighbours' pitch boxes.
        const TRect Band = C.Vertical ? TRect{N.Left - LH, N.Top, N.Right + LH, N.Bottom}
                                      : TRect{N.Left, N.Top - LH, N.Right, N.Bottom + LH};
        EXPECT_EQ(CountIn(T.Image, Before, Red) > 0, C.Framed);
        EXPECT_EQ(CountIn(T.Image, After, Red) > 0, C.Framed);
        // The scene's colour fills the strips the frame adds beside the number's own pitch box
        // (the number's drawing colours the box itself).
        EXPECT_EQ(CountIn(T.Image, Band, Green) - CountIn(T.Image, N, Green) > 0, C.Framed);
    }
}

// --- A two-partition manuscript sheet

// Runs of consecutive rows (vertical writing) or columns along the interval where Pick holds.
std::vector<std::pair<int32_t, int32_t>> Runs(int32_t From, int32_t To, const std::function<bool(int32_t)>& Pick) {
    std::vector<std::pair<int32_t, int32_t>> R;
    for (int32_t A = From; A < To; ++A) {
        if (!Pick(A)) continue;
        if (!R.empty() && R.back().second == A) ++R.back().second;
        else R.push_back({A, A + 1});
    }
    return R;
}

TEST(ManuscriptSheet, ClosesItsGridAndMarksTheFold) {
    for (const TGyobiKind Kind : {gbkNormal, gbkStraightLine}) {
        SCOPED_TRACE(Kind == gbkNormal ? "fish tail" : "straight lines");
        RenderTestWindow T(u"原稿用紙印刷", {u"吾輩は猫である。", u"名前はまだ無い。"}, TRect{0, 0, 1200, 900},
                           [&](RWorkStyle& S) {
                               S.GaplineLineProperty = Solid(Red, 1);
                               S.GenkoPageFrameLineVisible = false;
                               S.GyobiVisible = true;
                               S.GyobiKind = Kind;
                               S.GyobiSmallEnable = false;
                               S.GyobiColor = Green;
                           });
        T.Render();
        T.Save(Kind == gbkNormal ? "sheet_gyobi" : "sheet_gyobi_straight");
        const RPageRects& Page = FirstPage(T.Win);
        ASSERT_EQ(Page.PartitionsRects.size(), 2u);
        ASSERT_EQ(Page.IntervalRects.size(), 1u);
        const TRect& I = Page.IntervalRects[0];
        const RWorkNow& N = T.Now();
        const RLineRects& Last = Page.PartitionsRects[0].LinesRects.at(static_cast<size_t>(N.LineCountInPartition - 1));
        const int32_t Top = Last.GetPageGenkoLineCharLinePositionTop(), Bottom = Last.GetPageGenkoLineCharLinePositionBottom();

        // Each half's first column is closed on its right, one gap beyond the column: a rule the
        // whole height of the grid.
        for (const RPartitionRects& P : Page.PartitionsRects) {
            const RLineRects& First = P.LinesRects.at(0);
            ASSERT_TRUE(First.IsStartLineNoInBlock);
            const int32_t X = First.LineRect.Right + N.LineSpace - N.GenkoLineDistance;
            EXPECT_GE(CountIn(T.Image, TRect{X - 1, Top, X + 1, Bottom}, Red), (Bottom - Top) * 9 / 10)
                << "partition " << P.PartitionNoInPage;
        }
        // The grid's head and foot lines cross the fold; nothing else of the grid does.
        const int32_t Mid = (I.Left + I.Right) / 2;
        EXPECT_GT(CountIn(T.Image, TRect{Mid - 2, Top - 1, Mid + 2, Top + 1}, Red), 0);
        EXPECT_GT(CountIn(T.Image, TRect{Mid - 2, Bottom - 1, Mid + 2, Bottom + 1}, Red), 0);
        EXPECT_EQ(CountIn(T.Image, TRect{Mid - 2, Top + 2, Mid + 2, Bottom - 2}, Red), 0);

        // The mark lies in the fold: three marks down its middle, none outside it.
        const int32_t D = N.GenkoLineDistance;
        const int32_t InFold = CountIn(T.Image, TRect{I.Left - D - 1, I.Top, I.Right + 1, I.Bottom}, Green);
        EXPECT_GT(InFold, 0);
        EXPECT_EQ(CountIn(T.Image, TRect{0, 0, T.Image.Width(), T.Image.Height()}, Green), InFold);
        const int32_t Near = I.Left - D + 1, Far = Last.LineRect.Left - D - 2;
        const auto Green_ = [&](int32_t X) { return [&, X](int32_t Y) { return Is(T.Image.Pixel(X, Y), Green); }; };
        const auto Middle = Runs(I.Top, I.Bottom, Green_((Near + Far) / 2));
        const auto Edge = Runs(I.Top, I.Bottom, Green_(Near));
        ASSERT_EQ(Middle.size(), 3u);
        ASSERT_EQ(Edge.size(), 3u);
        const int32_t MiddleLength = Middle[1].second - Middle[1].first, EdgeLength = Edge[1].second - Edge[1].first;
        // The fish tail: the notch between its two points leaves the middle short.
        if (Kind == gbkNormal) EXPECT_GT(EdgeLength, MiddleLength + 2);
        else EXPECT_EQ(EdgeLength, MiddleLength);
    }
}

// Without a colour of their own (their default), the crosses in the cells and the sheet's page
// frame take the grid's colour. Before, a colour of 0 drew nothing: the crosses switched on (as
// the pen-practice style has them) and the frame shown by default never appeared.
TEST(ManuscriptSheet, CrossesAndFrameWithoutAColourTakeTheGrids) {
    RenderTestWindow T(u"原稿用紙印刷", {u"吾輩は猫である。"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.GaplineLineProperty = Solid(Red, 1);
        S.GenkoCrossLineVisible = true;
        S.GenkoPageFrameLineVisible = true;
        S.GyobiVisible = false;
    });
    ASSERT_EQ(T.Win.MainWork()->WorkStyle.GenkoCrossLineProperty.Color, 0u);
    ASSERT_EQ(T.Win.MainWork()->WorkStyle.GenkoPageFrameLineProperty.Color, 0u);
    T.Render();
    T.Save("sheet_cross_frame");
    // The crosses are dashed at half opacity: red mixed into the white paper.
    const auto Reddish = [&](const TRect& R) {
        int32_t Count = 0;
        for (int32_t Y = std::max(0, R.Top); Y < std::min(T.Image.Height(), R.Bottom); ++Y)
            for (int32_t X = std::max(0, R.Left); X < std::min(T.Image.Width(), R.Right); ++X) {
                const TAlphaColor P = T.Image.Pixel(X, Y);
                const int Red_ = (P >> 16) & 255, Green_ = (P >> 8) & 255, Blue_ = P & 255;
                Count += Red_ > 200 && Red_ - Green_ > 40 && Red_ - Blue_ > 40;
            }
        return Count;
    };
    const RWorkNow& N = T.Now();
    const RLineRects& L = *TextLines(T.Win).at(0);
    const AInteger& P = L.PageGenkoLineCharLinePositions;
    ASSERT_GE(P.size(), 15u);
    // An empty cell of the first column: its vertical arm down the column's middle.
    const int32_t Mid = (L.LineRect.Left + L.LineRect.Right) / 2;
    EXPECT_GT(Reddish(TRect{Mid - 1, P[12] - N.CharWidthCharSpaceWidth + 3, Mid + 2, P[12] - 3}), 0);
    // The frame's outer rule, the frame distance above the grid.
    const TRect& G = FirstPage(T.Win).PageGenkoLineRect;
    const int32_t Y = G.Top - N.GenkoPageFrameLineDistance;
    EXPECT_GT(Reddish(TRect{G.Left + 20, Y - 1, G.Right - 20, Y + 2}), (G.Right - G.Left - 40) / 2);
}

// The rule between the two halves runs down the middle of the fold, the fold's whole length.
TEST(PartitionDivideLine, RunsDownTheFold) {
    RenderTestWindow T(u"原稿用紙印刷", {u"吾輩は猫である。"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.GyobiVisible = false;
        S.PartitionDivideLineVisible = true;
        S.PartitionDivideLineProperty = Solid(Blue, 1);
    });
    T.Render();
    const TRect I = FirstPage(T.Win).IntervalRects.at(0);
    const int32_t Mid = (I.Left + I.Right) / 2, Length = I.Bottom - I.Top;
    EXPECT_GE(CountIn(T.Image, TRect{Mid - 1, I.Top, Mid + 1, I.Bottom}, Blue), Length * 9 / 10);
    EXPECT_EQ(CountIn(T.Image, TRect{0, 0, T.Image.Width(), T.Image.Height()}, Blue),
              CountIn(T.Image, TRect{Mid - 1, I.Top, Mid + 1, I.Bottom}, Blue));
}

// --- Table cell lines

// Rows of a script table: a name cell and a dialogue cell that wraps.
std::vector<String> ScriptTable(int32_t Rows) {
    std::vector<String> Table;
    for (int32_t Row = 0; Row < Rows; ++Row)
        for (const char16_t* S : {u"/", u"名前", u"//", u"台詞の行です。二行目に続く長い台詞は折り返されて次の行に入ります。"})
            Table.push_back(S);
    return Table;
}

int32_t Lum(TAlphaColor C) { return ((C >> 16) & 255) + ((C >> 8) & 255) + (C & 255); }
bool IsInk(TAlphaColor Pixel, TAlphaColor Back) { return Lum(Pixel) + 240 < Lum(Back); }

// The antialiased and the aliased screen platforms alike.
class CellLines : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { SelectScreenDrawPlatform(GetParam()); }
    void TearDown() override { SelectScreenDrawPlatform(false); }
};
INSTANTIATE_TEST_SUITE_P(EditDraw, CellLines, testing::Bool());

TEST_P(CellLines, StandWhereTheCellsAreEachSharedSideOnce) {
    // Row 1 carries a text on its starting border.
    std::vector<String> Table = ScriptTable(4);
    Table[4] = u"/^2|続く";
    for (const char16_t* Style : {u"アフレコ台本", u"アフレコ台本印刷"}) {
        RenderTestWindow T(Style, Table, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
            S.CellLineProperty = Solid(Magenta, 1);
            S.PartitionBorderLineVisible = false;
        });
        const bool Paper = T.Now().PaperVisible;
        SCOPED_TRACE(Paper ? "paper" : "continuous");
        ASSERT_TRUE(T.Work().WorkStyle.CellEnable);
        ASSERT_TRUE(T.Work().WorkStyle.Vertical);
        T.Render();
        T.Save(Paper ? (GetParam() ? "cells_paper_gdi" : "cells_paper") : (GetParam() ? "cells_gdi" : "cells"));
        const RPartitionRects& P = FirstPage(T.Win).PartitionsRects.at(0);
        ASSERT_EQ(P.CellRowsRects.size(), 4u);
        // One pixel of rule, and one only, across each border: between rows (right to left) at
        // the middle of each cell, and between columns (top to bottom), the table's outer sides
        // included.
        const auto Across = [&](int32_t X, int32_t Y) { return CountIn(T.Image, TRect{X - 3, Y, X + 4, Y + 1}, Magenta); };
        const auto Along = [&](int32_t X, int32_t Y) { return CountIn(T.Image, TRect{X, Y - 3, X + 1, Y + 4}, Magenta); };
        for (const RRowRects& Row : P.CellRowsRects)
            for (const RCellRects& Cell : Row.CellsRects) {
                SCOPED_TRACE(testing::Message() << "cell " << Row.RowNo << "," << Cell.ColNo);
                const TRect& C = Cell.FCellRect;
                const int32_t MX = (C.Left + C.Right) / 2, MY = (Cell.CellRectWithoutInterval.Top + Cell.CellRectWithoutInterval.Bottom) / 2;
                EXPECT_EQ(Across(C.Right, MY), 1);
                EXPECT_EQ(Across(C.Left, MY), 1);
                EXPECT_EQ(Along(MX, C.Top), 1);
                EXPECT_EQ(Along(MX, C.Bottom), 1);
                EXPECT_EQ(CountIn(T.Image, TRect{C.Left + 3, MY - 3, C.Right - 3, MY + 4}, Magenta), 0);
            }
        // The text on the border between rows 0 and 1 stands across it on a patch of the page's
        // ground: the rule breaks off where the text is, and there is ink on both sides of it.
        const RCellRects& Cell = P.CellRowsRects[1].CellsRects[0];
        const int32_t X = Cell.FCellRect.Right;
        const auto Gaps = Runs(Cell.FCellRect.Top + 1, Cell.CellRectWithoutInterval.Bottom,
                               [&](int32_t Y) { return !Is(T.Image.Pixel(X, Y), Magenta); });
        ASSERT_EQ(Gaps.size(), 1u);
        const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
        const int32_t F = T.Now().FontHeight;
        const auto Ink = [&](int32_t Left, int32_t Right) {
            int32_t N = 0;
            for (int32_t Y = Gaps[0].first; Y < Gaps[0].second; ++Y)
                for (int32_t XX = Left; XX < Right; ++XX) N += IsInk(T.Image.Pixel(XX, Y), Back);
            return N;
        };
        EXPECT_GT(Ink(X - F / 2, X), 0);
        EXPECT_GT(Ink(X + 1, X + F / 2), 0);
        EXPECT_GT(Gaps[0].second - Gaps[0].first, 2 * F);
    }
}

// A table's partition border closes the table at its ends only: the continuous view at its top
// shows the table's start, and the table's end within the partition.
TEST(PartitionBorder, ClosesATableAtItsEnds) {
    RenderTestWindow T(u"アフレコ台本", ScriptTable(3), TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.PartitionBorderLineVisible = true;
        S.PartitionBorderLineProperty = Solid(Blue, 1);
        S.CellLineProperty = Solid(Magenta, 1);
    });
    T.Render();
    const RPartitionRects& P = FirstPage(T.Win).PartitionsRects.at(0);
    const TRect& PR = P.FPartitionRect;
    const int32_t End = P.CellRowsRects.back().FRowRect.Left;
    ASSERT_GT(End, PR.Left + 100);
    // The start side (right) and the top side, which stops at the last row.
    EXPECT_GT(CountIn(T.Image, TRect{PR.Right - 1, PR.Top, PR.Right + 2, PR.Bottom}, Blue), (PR.Bottom - PR.Top) * 9 / 10);
    EXPECT_GT(CountIn(T.Image, TRect{End, PR.Top - 2, PR.Right, PR.Top + 2}, Blue), (PR.Right - End) * 9 / 10);
    EXPECT_EQ(CountIn(T.Image, TRect{0, 0, End - 2, T.Image.Height()}, Blue), 0);
}

}  // namespace
