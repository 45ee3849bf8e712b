// Table cells: where the printer's partitions break, the row and cell rectangles, and how the
// screen and the printed papers follow the breaks. The rectangle tree of a pane is filled by hand
// here (papers, pages, partitions with their text areas), as the pane layout does before it asks
// the cell engine for the rows.

#include <gtest/gtest.h>

#include <algorithm>

#include "LayoutTestWindow.h"
#include "document/Unit_CellInfo.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WorkCellPartition.h"
#include "layout/Edit_WorkCellRect.h"

namespace {

// A two-column table: Lines0 lines in column 0, Lines1 in column 1, Rows rows; Markup1 is the
// slash line of column 1 of the first row.
std::vector<String> Table(int32_t Rows, int32_t Lines0, int32_t Lines1, const String& Markup1 = u"//") {
    std::vector<String> T;
    for (int32_t R = 0; R < Rows; ++R) {
        T.push_back(u"/");
        for (int32_t L = 0; L < Lines0; ++L) T.push_back(u"名前");
        T.push_back(R == 0 ? Markup1 : String(u"//"));
        for (int32_t L = 0; L < Lines1; ++L) T.push_back(u"台詞の行です。");
    }
    return T;
}

constexpr const char16_t* PrintStyle = u"アフレコ台本印刷";  // vertical, paper, table cells
constexpr const char16_t* ScreenStyle = u"アフレコ台本";     // vertical, continuous, table cells

const TCellInfoList& Cells(TWork& W) { return *W.Analyze->CellInfoList(); }

std::vector<RCellPartitionInfo> Partitions(TWork& W, int32_t& Papers, int32_t& Pages) {
    W.CellPartition->RefreshCellInPartitionOnPrinter(Papers, Pages);
    std::vector<RCellPartitionInfo> P;
    for (int32_t I = 0; I < W.CellPartition->ParationTotalCount(); ++I)
        P.push_back(W.CellPartition->GetCellPartitionInfo(I));
    return P;
}

// A rectangle tree of Papers papers, each with the pane's pages and partitions; partition text
// areas 400 pixels wide (along the rows) side by side from x = 2000 leftwards.
void FillRectTree(TWin& Win, TWork& Work, int32_t Papers, int32_t PagesPerPaper) {
    RWorkRects& R = Win.EditRect->WorksRects[Work.WorkPain];
    R.PapersRects.assign(static_cast<size_t>(Papers), RPaperRects());
    int32_t X = 2000;
    for (RPaperRects& Paper : R.PapersRects) {
        Paper.PagesRects.assign(static_cast<size_t>(PagesPerPaper), RPageRects());
        for (RPageRects& Page : Paper.PagesRects) {
            Page.PartitionsRects.assign(static_cast<size_t>(std::max(Work.WorkStyle.PartitionCount, 1)),
                                        RPartitionRects());
            for (RPartitionRects& P : Page.PartitionsRects) {
                P.PartitionTextRect = TRect{X - Work.Now.PartitionHeight, 100, X, 100 + Work.Now.PartitionWidth};
                X -= Work.Now.PartitionHeight + 50;
            }
        }
    }
}

std::vector<RPartitionRects*> VisiblePartitions(TWin& Win, TWork& Work) {
    std::vector<RPartitionRects*> V;
    for (RPaperRects& Paper : Win.EditRect->WorksRects[Work.WorkPain].PapersRects)
        for (RPageRects& Page : Paper.PagesRects)
            for (RPartitionRects& P : Page.PartitionsRects) V.push_back(&P);
    return V;
}

// (row, line in row) order.
bool Before(int32_t RowA, int32_t LineA, int32_t RowB, int32_t LineB) {
    return RowA < RowB || (RowA == RowB && LineA < LineB);
}

}  // namespace

// --- Partition breaks on the printer

TEST(CellPartition, LongTableBreaksIntoChainedPartitionsAndCountsPages) {
    struct Case {
        int32_t Rows, Lines0, Lines1;
    } Cases[] = {
        {30, 1, 2},  // whole rows per partition
        {3, 1, 40},  // rows longer than a partition: cut after a line
    };
    for (const Case& C : Cases) {
        LayoutTestWindow W(PrintStyle, Table(C.Rows, C.Lines0, C.Lines1));
        TWork& Work = W.Work();
        const RWorkNow& N = W.Now();
        int32_t Papers = 0, Pages = 0;
        const std::vector<RCellPartitionInfo> P = Partitions(Work, Papers, Pages);
        SCOPED_TRACE(C.Rows);
        ASSERT_GT(P.size(), 1u);
        const int32_t PC = std::max(Work.WorkStyle.PartitionCount, 1);
        EXPECT_EQ(Pages, (static_cast<int32_t>(P.size()) + PC - 1) / PC);
        EXPECT_EQ(Papers, (Pages + N.PaperDivideCount - 1) / std::max(N.PaperDivideCount, 1));
        EXPECT_EQ(P[0].CellPartitionTopRowNo, 0);
        EXPECT_EQ(P[0].CellPartitionTopRowTopLineNoInRow, 0);
        for (size_t I = 1; I < P.size(); ++I) {
            // Each partition starts with the line after the previous one's last.
            EXPECT_EQ(P[I].CellPartitionTopRowNo, P[I - 1].CellPartitionBottomRowNo);
            EXPECT_EQ(P[I].CellPartitionTopRowTopLineNoInRow, P[I - 1].CellPartitionBottomRowBottomLineNoInRow + 1);
            EXPECT_TRUE(Before(P[I - 1].CellPartitionBottomRowNo, P[I - 1].CellPartitionBottomRowBottomLineNoInRow,
                               P[I].CellPartitionBottomRowNo, P[I].CellPartitionBottomRowBottomLineNoInRow));
            EXPECT_EQ(P[I].CellPartitionRowCount,
                      P[I].CellPartitionBottomRowNo - P[I - 1].CellPartitionBottomRowNo + 1);
        }
        for (size_t I = 0; I + 1 < P.size(); ++I) {
            EXPECT_LE(P[I].CellPartitionWysiWygRestRatio, 1.0f);
            // Full: the next line would not have fitted.
            EXPECT_GT(
                P[I].CellPartitionWysiWygRestRatio + static_cast<float>(N.LineHeightOnPrinter + N.RowSpaceOnPrinter) /
                                                         static_cast<float>(N.PartitionHeightOnPrinter),
                1.0f);
        }
        const int32_t LastRow = Cells(Work).Count() - 1;
        EXPECT_EQ(P.back().CellPartitionBottomRowNo, LastRow);
        EXPECT_EQ(P.back().CellPartitionBottomRowBottomLineNoInRow, Cells(Work).RowLineCount(LastRow) - 1);
        if (C.Lines1 > 20) {
            // A long row is cut inside: the partition ends after a line of it.
            EXPECT_EQ(P[0].CellPartitionBottomRowNo, 0);
            EXPECT_GE(P[0].CellPartitionBottomRowBottomLineNoInRow, 0);
        }
    }
}

TEST(CellPartition, ShortTableAndLinesTallerThanAPartition) {
    LayoutTestWindow W(PrintStyle, Table(3, 1, 2));
    TWork& Work = W.Work();
    RWorkNow& N = W.Now();
    int32_t Papers = 0, Pages = 0;
    std::vector<RCellPartitionInfo> P = Partitions(Work, Papers, Pages);
    ASSERT_EQ(P.size(), 1u);
    EXPECT_EQ(Papers, 1);
    EXPECT_EQ(Pages, 1);
    // The table's share of the partition: to the last line of the third row.
    const float Table =
        2.0f * (N.RowSpaceOnPrinter + 2 * N.LineHeightOnPrinter) + N.HalfRowSpaceOnPrinter + 2 * N.LineHeightOnPrinter;
    EXPECT_NEAR(P[0].CellPartitionWysiWygRestRatio, Table / N.PartitionHeightOnPrinter, 1e-4);

    // A partition lower than one line still takes a line: the count ends, every partition
    // moves on, and every line of the table is in one.
    N.PartitionHeightOnPrinter = N.LineHeightOnPrinter / 2;
    P = Partitions(Work, Papers, Pages);
    ASSERT_GT(P.size(), 3u);
    for (size_t I = 1; I < P.size(); ++I)
        EXPECT_TRUE(Before(P[I - 1].CellPartitionBottomRowNo, P[I - 1].CellPartitionBottomRowBottomLineNoInRow,
                           P[I].CellPartitionBottomRowNo, P[I].CellPartitionBottomRowBottomLineNoInRow));
    EXPECT_EQ(P.back().CellPartitionBottomRowNo, 2);
    EXPECT_EQ(P.back().CellPartitionBottomRowBottomLineNoInRow, 1);
    // One partition per line and one per row space before a row's first line; no empty one at
    // the end.
    EXPECT_EQ(P.size(), 9u);
}

TEST(CellPartition, LinesAndPartitionsConvertBothWays) {
    LayoutTestWindow W(PrintStyle, Table(4, 30, 30));
    TWork& Work = W.Work();
    int32_t Papers = 0, Pages = 0;
    const std::vector<RCellPartitionInfo> P = Partitions(Work, Papers, Pages);
    const TCellInfoList& T = Cells(Work);
    ASSERT_GT(P.size(), 2u);
    const int32_t Last = Work.Analyze->LineCount() - 1;
    EXPECT_EQ(Work.CellPartition->LineNoToPartitionNoInTotal(-3), 0);
    EXPECT_EQ(Work.CellPartition->LineNoToPartitionNoInTotal(0), 0);
    EXPECT_EQ(Work.CellPartition->LineNoToPartitionNoInTotal(Last), static_cast<int32_t>(P.size()) - 1);
    for (int32_t Row = 0; Row < T.Count(); ++Row)
        for (int32_t Col = 0; Col < 2; ++Col)
            for (int32_t K = 0; K < T.CellLineCount(Row, Col); ++K) {
                const int32_t LineNo = T.GetCellStartLineNo(Row, Col) + K;
                if (LineNo <= 0 || LineNo >= Last) continue;
                const int32_t N = Work.CellPartition->LineNoToPartitionNoInTotal(LineNo);
                ASSERT_GE(N, 0) << LineNo;
                const RCellPartitionInfo& I = P[static_cast<size_t>(N)];
                // The line lies between the partition's first and last line.
                EXPECT_FALSE(Before(Row, K, I.CellPartitionTopRowNo, I.CellPartitionTopRowTopLineNoInRow)) << LineNo;
                EXPECT_FALSE(Before(I.CellPartitionBottomRowNo, I.CellPartitionBottomRowBottomLineNoInRow, Row, K))
                    << LineNo;
            }
    // The first line shown by each partition (column 0), and the edges.
    EXPECT_EQ(Work.CellPartition->PartitionTotalNoToLineNo(0), 0);
    EXPECT_EQ(Work.CellPartition->PartitionTotalNoToLineNo(static_cast<int32_t>(P.size())), Last);
    for (int32_t N = 1; N < static_cast<int32_t>(P.size()); ++N) {
        const RCellPartitionInfo& I = P[static_cast<size_t>(N)];
        int32_t Row = I.CellPartitionTopRowNo, Line = I.CellPartitionTopRowTopLineNoInRow;
        if (Line >= T.CellLineCount(Row, 0)) ++Row, Line = 0;
        EXPECT_EQ(Work.CellPartition->PartitionTotalNoToLineNo(N), T.GetCellStartLineNo(Row, 0) + Line) << N;
    }
    // Out of range: the neutral answers.
    EXPECT_FALSE(Work.CellPartition->GetCellPartitionInfo(-1).Enable);
    EXPECT_EQ(Work.CellPartition->GetCellPartitionInfo(static_cast<int32_t>(P.size())).CellPartitionBottomRowNo, 0);
    Work.CellPartition->SetCellOffsetInPartition(99, 5);
    EXPECT_EQ(Work.CellPartition->GetCellOffsetInPartition(99), 0);
}

// --- Row and cell rectangles

namespace {

// The rows of the one partition of a continuous pane whose text area is Text.
ARowsRects ContinuousRows(LayoutTestWindow& W, const TRect& Text) {
    TWork& Work = W.Work();
    RWorkRects& R = W.Win.EditRect->WorksRects[Work.WorkPain];
    R.PapersRects.assign(1, RPaperRects());
    R.PapersRects[0].PagesRects.assign(1, RPageRects());
    R.PapersRects[0].PagesRects[0].PartitionsRects.assign(1, RPartitionRects());
    R.PapersRects[0].PagesRects[0].PartitionsRects[0].PartitionTextRect = Text;
    Work.CellRect->RefreshCellsRects();
    return R.PapersRects[0].PagesRects[0].PartitionsRects[0].CellRowsRects;
}

}  // namespace

TEST(CellRect, RowsAlongTheLineAxisCellsAcrossAndDistances) {
    for (const bool Vertical : {true, false}) {
        SCOPED_TRACE(Vertical);
        LayoutTestWindow W(ScreenStyle, Table(5, 1, 3), TRect{0, 0, 1200, 900},
                           [&](RWorkStyle& S) { S.Vertical = Vertical; });
        TWork& Work = W.Work();
        const RWorkNow& N = W.Now();
        ASSERT_FALSE(N.PaperVisible);
        const TRect Text{0, 0, 3000, 2000};
        const ARowsRects Rows = ContinuousRows(W, Text);
        ASSERT_EQ(Rows.size(), 5u);
        ASSERT_EQ(Work.CellRect->RowCount(), 5);
        const int32_t Extent = N.RowSpace + 3 * N.LineHeight;
        const RWorkSize& Size = W.Win.EditSize->WorkSizes[wpMain];
        // The band from Start to End along the rows (right to left in vertical writing, downwards in
        // horizontal writing) and from A0 to A1 across them.
        auto Band = [&](int32_t Start, int32_t End, int32_t A0, int32_t A1) {
            return Vertical ? TRect{Text.Right - End, A0, Text.Right - Start, A1}
                            : TRect{A0, Text.Top + Start, A1, Text.Top + End};
        };
        for (int32_t R = 0; R < 5; ++R) {
            const RRowRects& Row = Rows[static_cast<size_t>(R)];
            // Rows touching one after the other; cells across them in the columns' sizes.
            EXPECT_EQ(Row.FRowRect, Vertical ? Band(R * Extent, (R + 1) * Extent, Text.Top, Text.Bottom)
                                             : Band(R * Extent, (R + 1) * Extent, Text.Left, Text.Right));
            EXPECT_EQ(Row.TotalSizeOfStart, R * Extent);
            EXPECT_EQ(Row.TotalSizeOfEnd, (R + 1) * Extent);
            ASSERT_EQ(Row.CellsRects.size(), 2u);
            const TRect& C0 = Row.CellsRects[0].FCellRect;
            const TRect& C1 = Row.CellsRects[1].FCellRect;
            const int32_t Across0 = Vertical ? Text.Top : Text.Left;
            EXPECT_EQ(C0, Band(R * Extent, (R + 1) * Extent, Across0, Across0 + Size.GetCellSize(0)));
            EXPECT_EQ(C1, Band(R * Extent, (R + 1) * Extent, Across0 + Size.GetCellSize(0),
                               Across0 + Size.GetCellSize(0) + Size.GetCellSize(1)));
            EXPECT_EQ(Row.CellSpace, N.RowSpace);
            // A cell's lines: its view lines in order from half the row space inside the row, each
            // one line pitch, across the cell.
            const RCellRects& Cell = Row.CellsRects[1];
            const TRect& T = Cell.CellRectWithoutInterval;
            ASSERT_EQ(Cell.LinesRects.size(), 3u);
            for (int32_t K = 0; K < 3; ++K) {
                const RLineRects& L = Cell.LinesRects[static_cast<size_t>(K)];
                EXPECT_EQ(L.PainLineNo, Cells(Work).GetCellStartLineNo(R, 1) + K);
                EXPECT_EQ(Work.CellRect->RowNoColNoLineNoInCellToLineNo(R, 1, K), L.PainLineNo);
                const int32_t Start = R * Extent + N.HalfRowSpace + K * N.LineHeight;
                EXPECT_EQ(L.LineHeightRect, Vertical ? Band(Start, Start + N.LineHeight, T.Top, T.Bottom)
                                                     : Band(Start, Start + N.LineHeight, T.Left, T.Right));
                EXPECT_EQ(L.BlockRect, Cell.FCellRect);
                EXPECT_GT(L.CharLength, 0);
                EXPECT_EQ(Cell.TopLineHeightRect(K), L.LineHeightRect);
            }
            // Distances: a row's first line lies half a row space after the row's start.
            EXPECT_EQ(Work.CellRect->GetDistanceOfLineNo(Cells(Work).GetCellStartLineNo(R, 1) + 1),
                      R * Extent + N.HalfRowSpace + N.LineHeight);
            EXPECT_EQ(Work.CellRect->DistanceToNearLineNo(R * Extent + N.HalfRowSpace + N.LineHeight / 2),
                      Cells(Work).GetCellStartLineNo(R, 0));
        }
        // The last row's last line (its third) can reach the view's start.
        EXPECT_EQ(Work.CellRect->GetMaxScroll(), 4 * Extent - N.HalfRowSpace + 2 * N.LineHeight);
        EXPECT_EQ(Work.CellRect->DistanceToNearLineNo(-5), 0);
        EXPECT_EQ(Work.CellRect->DistanceToNearLineNo(5 * Extent + 1000), Work.Analyze->LineCount() - 1);
        EXPECT_EQ(Work.CellRect->RowNoColNoLineNoInCellToLineNo(9, 0, 0), -1);
        EXPECT_EQ(Rows[0].CellsRects[0].TopLineHeightRect(7), TRect());

        // Where a partition of a given length ends.
        struct Case {
            int32_t Distance, Row, Line, Result;
            bool EndOver;
        } Cases[] = {
            {Extent + 1, 1, -1, Extent + N.HalfRowSpace, false},  // inside the half space before row 1
            {Extent + N.HalfRowSpace + N.LineHeight + 1, 1, 0, Extent + N.HalfRowSpace + N.LineHeight, false},
            {2 * Extent - 1, 1, 2, 2 * Extent - N.HalfRowSpace, false},
            {5 * Extent + 7, 4, 2, 5 * Extent - N.HalfRowSpace, true},
        };
        for (const Case& C : Cases) {
            int32_t D = C.Distance, Row = 0, Line = 0;
            bool EndOver = false;
            Work.CellRect->DistanceToRowNoLineNo(false, D, Row, Line, N.LineHeight, N.HalfRowSpace, EndOver);
            EXPECT_EQ(Row, C.Row) << C.Distance;
            EXPECT_EQ(Line, C.Line) << C.Distance;
            EXPECT_EQ(D, C.Result) << C.Distance;
            EXPECT_EQ(EndOver, C.EndOver) << C.Distance;
        }
    }
}

TEST(CellRect, JoinedCellsAndRowSpaceRatio) {
    // Column 1 of row 0 joined over three rows: with more lines than the three rows it makes the
    // third row grow to its end; with fewer it is cut back to the third row's end.
    struct Case {
        int32_t JoinedLines;
        bool ThirdRowGrows;
    } Cases[] = {{12, true}, {1, false}};
    for (const Case& C : Cases) {
        std::vector<String> T = {u"/", u"名", u"//*3"};
        for (int32_t L = 0; L < C.JoinedLines; ++L) T.push_back(u"長い台詞。");
        for (int32_t R = 0; R < 2; ++R) T.insert(T.end(), {u"/", u"名"});
        T.insert(T.end(), {u"/#50", u"名"});
        LayoutTestWindow W(ScreenStyle, T);
        const RWorkNow& N = W.Now();
        const TRect Text{0, 0, 5000, 2000};
        const ARowsRects Rows = ContinuousRows(W, Text);
        SCOPED_TRACE(C.JoinedLines);
        ASSERT_EQ(Rows.size(), 4u);
        EXPECT_TRUE(Rows[0].RowConnectExists);
        EXPECT_EQ(Rows[0].RowConnectTargetRowNo, 2);
        const int32_t Natural = Text.Right - 3 * (N.RowSpace + N.LineHeight);
        const int32_t Joined = Text.Right - (N.RowSpace + C.JoinedLines * N.LineHeight);
        EXPECT_EQ(Rows[2].FRowRect.Left, C.ThirdRowGrows ? Joined : Natural);
        EXPECT_EQ(Rows[0].CellsRects[1].FCellRect.Left, Rows[2].FRowRect.Left);
        EXPECT_EQ(Rows[0].CellsRects[1].CellRectWithoutInterval.Left, Rows[2].FRowRect.Left);
        EXPECT_EQ(Rows[0].CellsRects[1].LinesRects.size(), static_cast<size_t>(C.JoinedLines));
        // A row space ratio of 0.5 gives half a font height instead of the normal space.
        EXPECT_EQ(Rows[3].CellSpace, TruncPixels(N.FontHeight * 0.5));
        EXPECT_EQ(Rows[3].TotalSizeOfEnd - Rows[3].TotalSizeOfStart, TruncPixels(N.FontHeight * 0.5) + N.LineHeight);
    }
}

// --- The partitions of the pane follow the printer's breaks

TEST(CellRect, ContinuousViewGivesEachPartitionItsOwnRows) {
    LayoutTestWindow W(ScreenStyle, Table(6, 1, 2));
    TWork& Work = W.Work();
    const RWorkNow& N = W.Now();
    RWorkRects& R = W.Win.EditRect->WorksRects[wpMain];
    R.PapersRects.assign(1, RPaperRects());
    R.PapersRects[0].PagesRects.assign(1, RPageRects());
    APartitionsRects& Parts = R.PapersRects[0].PagesRects[0].PartitionsRects;
    Parts.assign(2, RPartitionRects());
    Parts[0].PartitionTextRect = TRect{1000, 0, 1500, 800};
    Parts[1].PartitionTextRect = TRect{400, 0, 900, 800};
    Work.CellRect->RefreshCellsRects();
    for (int32_t I = 0; I < 2; ++I) {
        const RPartitionRects& P = Parts[static_cast<size_t>(I)];
        ASSERT_EQ(P.CellRowsRects.size(), 6u) << I;
        EXPECT_EQ(P.CellPartitionBottomRowNo, 5);
        EXPECT_EQ(P.CellPartitionBottomRowBottomLineNoInRow, 1);
        // Partition I shows the table moved on by I partition heights.
        EXPECT_EQ(P.CellRowsRects[0].FRowRect.Right, P.PartitionTextRect.Right + I * N.PartitionHeight) << I;
    }
    // Outside paper view nothing is counted.
    int32_t Papers = 0, Pages = 0;
    Work.CellPartition->RefreshCellInPartitionOnPrinter(Papers, Pages);
    EXPECT_EQ(Work.CellPartition->ParationTotalCount(), 0);
    EXPECT_EQ(Papers, 1);
    EXPECT_EQ(Pages, 1);
}

TEST(CellRect, ScreenAndPrintedPartitionsStartWhereThePrinterBroke) {
    LayoutTestWindow W(PrintStyle, Table(30, 1, 2));
    TWork& Work = W.Work();
    const RWorkNow& N = W.Now();
    int32_t Papers = 0, Pages = 0;
    const std::vector<RCellPartitionInfo> Table = Partitions(Work, Papers, Pages);
    ASSERT_GE(Papers, 3);
    const int32_t PerPaper = N.PaperDivideCount * std::max(Work.WorkStyle.PartitionCount, 1);

    // Screen, papers 0 and 1 in view.
    FillRectTree(W.Win, Work, 2, N.PaperDivideCount);
    Work.CellRect->RefreshCellsRects();
    std::vector<RPartitionRects*> V = VisiblePartitions(W.Win, Work);
    ASSERT_EQ(static_cast<int32_t>(V.size()), 2 * PerPaper);
    for (int32_t I = 0; I < static_cast<int32_t>(V.size()); ++I) {
        const RPartitionRects& P = *V[static_cast<size_t>(I)];
        const RCellPartitionInfo& T = Table[static_cast<size_t>(I)];
        SCOPED_TRACE(I);
        EXPECT_EQ(P.PartitionNoInTotal, I);
        EXPECT_EQ(P.CellPartitionTopRowNo, T.CellPartitionTopRowNo);
        EXPECT_EQ(P.CellPartitionBottomRowNo, T.CellPartitionBottomRowNo);
        EXPECT_EQ(P.CellPartitionBottomRowBottomLineNoInRow, T.CellPartitionBottomRowBottomLineNoInRow);
        ASSERT_EQ(P.CellRowsRects.size(), 30u);
        // Whole rows here: the partition's first row begins at its text area's start, the rows
        // before it lie wholly before.
        ASSERT_EQ(T.CellPartitionTopRowTopLineNoInRow, 0);
        const int32_t Top = T.CellPartitionTopRowNo;
        EXPECT_EQ(P.CellRowsRects[static_cast<size_t>(Top)].FRowRect.Right, P.PartitionTextRect.Right);
        // The rows shown have their characters placed.
        EXPECT_GT(P.CellRowsRects[static_cast<size_t>(Top)].CellsRects[1].LinesRects[0].CharLength, 0);
        if (Top > 0) { EXPECT_GE(P.CellRowsRects[static_cast<size_t>(Top - 1)].FRowRect.Left, P.PartitionTextRect.Right); }
        // The rows share out what the printed partition leaves: the screen partition is as full.
        const int32_t Bottom = T.CellPartitionBottomRowNo;
        const int32_t End = T.CellPartitionBottomRowBottomLineNoInRow < 0
                                ? P.CellRowsRects[static_cast<size_t>(Bottom)].FRowRect.Right
                                : P.CellRowsRects[static_cast<size_t>(Bottom)].FRowRect.Left;
        const int32_t Full = TruncPixels(N.PartitionHeight * T.CellPartitionWysiWygRestRatio);
        if (I + 1 < static_cast<int32_t>(Table.size())) {
            EXPECT_NEAR(P.PartitionTextRect.Right - End, Full, T.CellPartitionRowCount + N.HalfRowSpace + 1);
        }
    }

    // Every line of the table is still found by its cell.
    EXPECT_EQ(Work.CellRect->RowNoColNoLineNoInCellToLineNo(25, 1, 1), Cells(Work).GetCellStartLineNo(25, 1) + 1);

    // Printing the third paper: it starts with the line after the second paper's last.
    Work.StartEnd->FViewStartPaperNo = 2;
    FillRectTree(W.Win, Work, 1, N.PaperDivideCount);
    const TAllDrawPlatform Saved = DrawPlatform;
    DrawPlatform = dpPrint;
    Work.CellRect->RefreshCellsRects();
    DrawPlatform = Saved;
    V = VisiblePartitions(W.Win, Work);
    const RPartitionRects& First = *V[0];
    const RCellPartitionInfo& T = Table[static_cast<size_t>(2 * PerPaper)];
    EXPECT_EQ(First.PartitionNoInTotal, 2 * PerPaper);
    EXPECT_EQ(First.CellPartitionTopRowNo, T.CellPartitionTopRowNo);
    ASSERT_EQ(First.CellRowsRects.size(), 30u);
    const RRowRects& Row = First.CellRowsRects[static_cast<size_t>(T.CellPartitionTopRowNo)];
    EXPECT_EQ(Row.FRowRect.Right - N.HalfRowSpace - N.LineHeight * T.CellPartitionTopRowTopLineNoInRow,
              First.PartitionTextRect.Right);
}

// A partition that follows one ended at its row's last line shows that row no more: the room the
// printed partition leaves is shared by the rows it shows, so its first row begins half a row
// space after the start, as on paper, with no blank band before it.
// The painter's row loop against a partition: a row that only touches the partition's edge lies
// outside it (it is skipped before the partition and ends the loop after it), so its frame is
// never drawn in the page's margin; a row that reaches into the partition is drawn.
TEST(CellRect, RowsTouchingAPartitionEdgeAreOutsideIt) {
    std::vector<String> Text;
    for (int32_t R = 0; R < 40; ++R) {
        Text.push_back(u"/");
        Text.push_back(u"話者" + IntToText(R));
        Text.push_back(u"//");
        String D;
        for (int32_t K = 0; K < 1 + R % 3; ++K) D += u"これは" + IntToText(R) + u"番目の台詞です。";
        Text.push_back(D);
    }
    for (const bool Vertical : {true, false}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        LayoutTestWindow W(PrintStyle, Text, TRect{0, 0, 1400, 900}, [&](RWorkStyle& S) { S.Vertical = Vertical; });
        ASSERT_TRUE(W.Now().PaperVisible);
        // Along the rows: where a rectangle begins and where it ends (rows run right to left in
        // vertical writing, downwards in horizontal writing), as distances that grow.
        auto Begin = [&](const TRect& R) { return Vertical ? -R.Right : R.Top; };
        auto End = [&](const TRect& R) { return Vertical ? -R.Left : R.Bottom; };
        int32_t Touching = 0, Partitions = 0;
        for (RPaperRects& Paper : W.Win.EditRect->WorksRects[wpMain].PapersRects)
            for (RPageRects& Page : Paper.PagesRects)
                for (RPartitionRects& P : Page.PartitionsRects) {
                    const TRect& F = P.FPartitionRect;
                    if (P.CellRowsRects.empty()) continue;
                    ++Partitions;
                    bool Ended = false;
                    for (const RRowRects& Row : P.CellRowsRects) {
                        SCOPED_TRACE(testing::Message() << "partition " << P.PartitionNoInTotal << ", row " << Row.RowNo);
                        const TRect& R = Row.FRowRect;
                        const TLoopResult Range = P.ChackCellDrawRange(Row.RowNo);
                        if (End(R) == Begin(F) || Begin(R) == End(F)) ++Touching;
                        if (End(R) <= Begin(F)) {
                            EXPECT_EQ(Range, lrContinue);
                        } else if (Begin(R) >= End(F)) {
                            EXPECT_EQ(Range, lrBreak);
                            Ended = true;
                        } else {
                            EXPECT_EQ(Range, lrNone);
                            EXPECT_FALSE(Ended);
                        }
                    }
                }
        EXPECT_GT(Partitions, 1);
        EXPECT_GT(Touching, 0) << "no row touches a partition's edge";
    }
}

// A sub-cell beside the lines it annotates: along the rows it spans those lines only, across
// the cell it begins where their text ends (or at its share of the cell), and it holds its own
// lines; the annotated lines end where it begins.
TEST(CellRect, SubCellBesideItsTargetLines) {
    struct Case {
        String Markup;
        float Ratio;
    } Cases[] = {{u"//", 0}, {u"//_40", 0.4f}};
    for (const Case& C : Cases) {
        LayoutTestWindow W(ScreenStyle,
                           {u"/", u"名", C.Markup, u"前の行", u"{", u"対象の行", u"}", u"_", u"小さな注", u"/", u"次"});
        TWork& Work = W.Work();
        const RWorkNow& N = W.Now();
        const TCellInfoList& T = Cells(Work);
        ASSERT_TRUE(T.SubCellExists(0, 1));
        const ARowsRects Rows = ContinuousRows(W, TRect{0, 0, 3000, 2000});
        ASSERT_EQ(Rows.size(), 2u);
        const RCellRects& Cell = Rows[0].CellsRects[1];
        SCOPED_TRACE(C.Ratio);
        int32_t First, Last, TargetFirst, TargetLast, SubFirst = -1, SubLast = -1;
        T.GetCellStartEndLineNo(0, 1, First, Last);
        T.GetSubCellTargetLineNo(0, 1, TargetFirst, TargetLast);
        T.GetSubCellLineNo(0, 1, SubFirst, SubLast);
        ASSERT_EQ(TargetFirst, First + 1);
        const TRect& Sub = Cell.SubCellRect;
        EXPECT_EQ(Sub.Right, Cell.FCellRect.Right - Cell.CellSpace / 2 - N.LineHeight * (TargetFirst - First));
        EXPECT_EQ(Sub.Left, Cell.FCellRect.Left + Cell.CellSpace / 2 + N.LineHeight * (Last - TargetLast));
        EXPECT_EQ(Sub.Bottom, Cell.FCellRect.Bottom);
        const RLineRects& Target = Cell.LinesRects[static_cast<size_t>(TargetFirst - First)];
        if (C.Ratio > 0)
            EXPECT_EQ(Sub.Top,
                      Cell.FCellRect.Bottom - TruncPixels((Cell.FCellRect.Bottom - Cell.FCellRect.Top) * C.Ratio));
        else  // past the text, or its line-end mark when marks are shown
            EXPECT_EQ(Sub.Top,
                      (Work.WorkStyle.SymbolReturnVisible && Target.ReturnEnable ? Target.ReturnRect.Bottom
                                                                                 : Target.CharsLineHeightRect.Bottom) +
                          N.HalfRowSpace);
        EXPECT_EQ(Target.LineHeightRect.Bottom, Sub.Top);
        EXPECT_GT(Cell.LinesRects[0].LineHeightRect.Bottom, Sub.Top);  // not annotated: the whole cell
        ASSERT_EQ(Cell.SubLinesRects.size(), static_cast<size_t>(SubLast - SubFirst + 1));
        for (const RLineRects& L : Cell.SubLinesRects) {
            EXPECT_GE(L.LineHeightRect.Left, Sub.Left);
            EXPECT_LE(L.LineHeightRect.Right, Sub.Right);
            EXPECT_EQ(L.LineHeightRect.Top, Sub.Top);
        }
    }
}

// A raised (bottom-aligned) paragraph in a cell ends inside its column: measured against the
// page's wrap instead, its tail was pushed past the cell's end and cut off.
TEST(CellRect, RaisedParagraphEndsInsideItsCell) {
    for (const char16_t* Style : {u"アフレコ台本印刷（インデントなし）", u"アフレコ台本"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        LayoutTestWindow W(Style, {u"走った。", u"［＃地から１字上げ］（古伝説と、シルレルの詩から。）"});
        const ARowsRects Rows = ContinuousRows(W, TRect{0, 0, 3000, 2000});
        int32_t Raised = 0;
        for (const RRowRects& Row : Rows)
            for (const RCellRects& Cell : Row.CellsRects)
                for (const RLineRects& L : Cell.LinesRects) {
                    if (!L.Enable || L.StringNo != 1 || !L.JitukiJiyoseIndentSize) continue;
                    ++Raised;
                    EXPECT_LE(L.CharsRect.Bottom, Cell.CellRectWithoutInterval.Bottom);
                    EXPECT_GE(L.CharsRect.Top, Cell.CellRectWithoutInterval.Top);
                }
        EXPECT_EQ(Raised, 1);
    }
}

// A sub-cell's text longer than its box wraps inside the box, every character on a line of its
// own box, and its row grows to hold all its lines; the cell's lines after the annotated ones
// follow the sub-cell's end. Broken at the whole cell's width, its lines ran past the box and the
// table's edge and its last lines into the next row.
TEST(CellRect, LongSubCellWrapsInItsBoxAndGrowsItsRow) {
    const String Note(60, u'注');
    struct Case {
        const char* Name;
        bool Vertical;
        String Markup;
        bool Closed;  // the annotated lines end at a "}" line: a cell line follows them
        String Line;  // the annotated line
    } const Cases[] = {{"down", true, u"//", false, u"台詞です"},
                       {"down, a long line", true, u"//", false, u"おはよう、今日はいい天気だね。"},
                       {"across", false, u"//", false, u"台詞です"},
                       {"down, a share", true, u"//_40", false, u"台詞です"},
                       {"across, after the annotated line", false, u"//", true, u"台詞です"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<String> Text{u"/", u"名", C.Markup, C.Line};
        if (C.Closed) Text.insert(Text.end(), {u"}", u"後の行"});
        Text.insert(Text.end(), {u"_", Note, u"/", u"次", u"//", u"次の台詞"});
        if (C.Closed) Text.insert(Text.begin() + 3, u"{");
        LayoutTestWindow W(ScreenStyle, Text, TRect{0, 0, 1200, 900},
                           [&](RWorkStyle& S) { S.Vertical = C.Vertical; });
        TWork& Work = W.Work();
        const TCellInfoList& T = Cells(Work);
        ASSERT_TRUE(T.SubCellExists(0, 1));
        const ARowsRects Rows = ContinuousRows(W, TRect{0, 0, 3000, 2000});
        ASSERT_EQ(Rows.size(), 2u);
        const RCellRects& Cell = Rows[0].CellsRects[1];
        const TRect& Row = Rows[0].FRowRect;
        const TRect& Sub = Cell.SubCellRect;
        ASSERT_GE(Cell.SubLinesRects.size(), 2u) << "the note is longer than a line of its box";
        int32_t Chars = 0;
        for (const RLineRects& L : Cell.SubLinesRects) {
            ASSERT_TRUE(L.Enable);
            Chars += L.CharLength;
            // Across the row: inside the sub-cell's box, which stays inside the cell.
            const int32_t Start = C.Vertical ? L.CharsRect.Top : L.CharsRect.Left;
            const int32_t End = C.Vertical ? L.CharsRect.Bottom : L.CharsRect.Right;
            EXPECT_GE(Start, C.Vertical ? Sub.Top : Sub.Left);
            EXPECT_LE(End, C.Vertical ? Cell.CellRectWithoutInterval.Bottom : Cell.CellRectWithoutInterval.Right);
            // Along the rows: inside its own row.
            const TRect& H = L.LineHeightRect;
            if (C.Vertical) {
                EXPECT_GE(H.Left, Row.Left);
                EXPECT_LE(H.Right, Row.Right);
            } else {
                EXPECT_GE(H.Top, Row.Top);
                EXPECT_LE(H.Bottom, Row.Bottom);
            }
            if (L.ReturnEnable && Work.WorkStyle.SymbolReturnVisible) {
                EXPECT_TRUE(C.Vertical ? L.ReturnRect.Left >= Row.Left : L.ReturnRect.Bottom <= Row.Bottom)
                    << "the paragraph mark stays in the row";
            }
        }
        EXPECT_EQ(Chars, static_cast<int32_t>(Note.size())) << "every character has its place";
        EXPECT_GE(T.RowLineCount(0), static_cast<int32_t>(Cell.SubLinesRects.size()));
        if (C.Closed) {
            // The cell's line after the annotated one stands after the sub-cell's last line.
            const RLineRects& After = Cell.LinesRects.back();
            const RLineRects& SubEnd = Cell.SubLinesRects.back();
            EXPECT_TRUE(C.Vertical ? After.LineHeightRect.Right <= SubEnd.LineHeightRect.Left
                                   : After.LineHeightRect.Top >= SubEnd.LineHeightRect.Bottom);
        }
    }
}

// A line that fills its cell beside a sub-cell is broken shorter, so the sub-cell keeps its box
// (its share, or the room of its shortest line) and no character of either stands over one of
// the other; every character of both is placed inside the cell. Broken at the whole cell's width,
// the line ran under the sub-cell's first lines (or under its share of the cell).
TEST(CellRect, FullLineBesideASubCellLeavesItsBox) {
    const String Line(90, u'台');
    const String Short = u"小さな注です";
    const String Spoken = u"男「小さな注です、少し長めに」";  // its later lines indented
    struct Case {
        const char* Name;
        bool Vertical;
        bool FixedPitch;
        String Markup;
        String Note;
    } const Cases[] = {{"down", true, false, u"//", Short},
                       {"across", false, false, u"//", Short},
                       {"down, fixed pitch", true, true, u"//", Short},
                       {"across, fixed pitch", false, true, u"//", Short},
                       {"down, fixed pitch, a spoken note", true, true, u"//", Spoken},
                       {"across, a spoken note", false, false, u"//", Spoken},
                       {"down, a share", true, false, u"//_40", Short},
                       {"across, a share, fixed pitch", false, true, u"//_30", Short}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const String& Note = C.Note;
        LayoutTestWindow W(ScreenStyle, {u"/", u"名", C.Markup, Line, u"_", Note, u"/", u"次", u"//", u"次の台詞"},
                           TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
                               S.Vertical = C.Vertical;
                               S.ForceFixedPitch = C.FixedPitch;
                               if (!C.FixedPitch) S.NormalFontName = u"BIZ UDP明朝";
                           });
        TWork& Work = W.Work();
        ASSERT_EQ(Work.Now.FixedPitch, C.FixedPitch);
        const TCellInfoList& T = Cells(Work);
        ASSERT_TRUE(T.SubCellExists(0, 1));
        const ARowsRects Rows = ContinuousRows(W, TRect{0, 0, 3000, 2000});
        ASSERT_EQ(Rows.size(), 2u);
        const RCellRects& Cell = Rows[0].CellsRects[1];
        const TRect& Box = Cell.CellRectWithoutInterval;
        const bool Marks = Work.WorkStyle.SymbolReturnVisible;
        // What each line draws: its characters and its paragraph mark.
        auto Drawn = [&](const RLineRects& L) {
            std::vector<TRect> R(L.CharRects.begin() + 1, L.CharRects.begin() + 1 + L.CharLength);
            if (Marks && L.ReturnEnable) R.push_back(L.ReturnRect);
            return R;
        };
        auto Inside = [&](const TRect& R) {
            return C.Vertical ? R.Top >= Box.Top && R.Bottom <= Box.Bottom : R.Left >= Box.Left && R.Right <= Box.Right;
        };
        auto Overlap = [](const TRect& A, const TRect& B) {
            return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
        };
        int32_t LineChars = 0, NoteChars = 0;
        ASSERT_GE(Cell.LinesRects.size(), 2u) << "the line is longer than its cell";
        for (const RLineRects& L : Cell.LinesRects) {
            ASSERT_TRUE(L.Enable);
            ASSERT_GE(static_cast<int32_t>(L.CharRects.size()), L.CharLength + 1);
            LineChars += L.CharLength;
            for (const TRect& R : Drawn(L)) EXPECT_TRUE(Inside(R));
        }
        for (const RLineRects& S : Cell.SubLinesRects) {
            ASSERT_TRUE(S.Enable);
            ASSERT_GE(static_cast<int32_t>(S.CharRects.size()), S.CharLength + 1);
            NoteChars += S.CharLength;
            for (const TRect& R : Drawn(S)) EXPECT_TRUE(Inside(R)) << "the note stays inside its cell";
            for (const RLineRects& L : Cell.LinesRects)
                for (const TRect& A : Drawn(L))
                    for (const TRect& B : Drawn(S)) EXPECT_FALSE(Overlap(A, B)) << "a note over the line";
        }
        EXPECT_EQ(LineChars, static_cast<int32_t>(Line.size())) << "every character of the line is placed";
        EXPECT_EQ(NoteChars, static_cast<int32_t>(Note.size())) << "every character of the note is placed";
    }
}

// A stage direction whose head looks like a speaker's name (one character before a quoted phrase)
// keeps every character of its first line inside its cell: the screen spreads the head over three
// cells after the direction's own indent, so the line is broken shorter by both. Broken as a
// dialogue line (its name and indent counted as one), its last characters ran past the cell's end.
TEST(CellRect, DirectionWithANameLikeHeadStaysInItsCell) {
    const String Texts[] = {
        u"※［＃「A小文字」の前に「‘」が付く、ページ数-行数］「A小文字」の前に「‘」が付く、ページ数-行数",
        u"・「ママ」の注記は、その語のあとに小さく書き添えられる"};
    for (const char16_t* Style : {PrintStyle, ScreenStyle})
        for (const String& Text : Texts) {
            SCOPED_TRACE(StringToUtf8(Style) + " " + StringToUtf8(Text));
            LayoutTestWindow W(Style, {u"前の行", Text, u"後の行"});
            const ARowsRects Rows = ContinuousRows(W, TRect{0, 0, 3000, 2000});
            int32_t Chars = 0, Lines = 0;
            for (const RRowRects& Row : Rows)
                for (const RCellRects& Cell : Row.CellsRects)
                    for (const RLineRects& L : Cell.LinesRects) {
                        if (!L.Enable || L.StringNo != 1) continue;
                        ++Lines;
                        for (int32_t I = 1; I <= L.CharLength; ++I) {
                            ++Chars;
                            EXPECT_LE(L.CharRects[static_cast<size_t>(I)].Bottom, Cell.CellRectWithoutInterval.Bottom)
                                << "line " << L.PainLineNo << " character " << I;
                        }
                    }
            EXPECT_GE(Lines, 2) << "the direction is longer than its cell";
            EXPECT_GT(Chars, 0);
        }
}

