// Table cells of a dubbing script: 500 rows (a name and three lines of dialogue), vertical, on
// B5 paper. Reports the time of one partition count on the printer's metrics (every layout pass
// that counts pages runs it) and of laying the rows into the partitions of two papers in view,
// on the screen and for the printer, in microseconds per pass. Then a long script (20,000 rows)
// opened in the continuous and the paper table style: the time to the laid-out window (analysis,
// the view table of what is in view, rectangles), in milliseconds.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "../tests/layout/LayoutTestWindow.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_WorkCellPartition.h"
#include "layout/Edit_WorkCellRect.h"
#include "layout/Edit_WorkStartEnd.h"

namespace {

constexpr int32_t RowCount = 500;

LayoutTestWindow& Script() {
    static LayoutTestWindow W = [] {
        std::vector<String> T;
        for (int32_t R = 0; R < RowCount; ++R)
            T.insert(T.end(), {u"/", u"名前", u"//", u"台詞の一行目です。", u"台詞の二行目です。", u"台詞の三行目。"});
        return LayoutTestWindow(u"アフレコ台本印刷", T);
    }();
    return W;
}

// Two papers in view, each with the pane's pages and partitions.
void TwoPapersInView(LayoutTestWindow& W) {
    TWork& Work = W.Work();
    RWorkRects& R = W.Win.EditRect->WorksRects[wpMain];
    R.PapersRects.assign(2, RPaperRects());
    int32_t X = 4000;
    for (RPaperRects& Paper : R.PapersRects) {
        Paper.PagesRects.assign(static_cast<size_t>(std::max(Work.Now.PaperDivideCount, 1)), RPageRects());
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

void BM_CellPartitionCount(benchmark::State& State) {
    TWork& Work = Script().Work();
    int32_t Papers = 0, Pages = 0;
    for (auto _ : State) Work.CellPartition->RefreshCellInPartitionOnPrinter(Papers, Pages);
    State.counters["partitions"] = Work.CellPartition->ParationTotalCount();
    State.counters["papers"] = Papers;
}

void BM_CellRowsInView(benchmark::State& State) {
    LayoutTestWindow& W = Script();
    TWork& Work = W.Work();
    int32_t Papers = 0, Pages = 0;
    Work.CellPartition->RefreshCellInPartitionOnPrinter(Papers, Pages);
    TwoPapersInView(W);
    const TAllDrawPlatform Saved = DrawPlatform;
    if (State.range(0) == 1) DrawPlatform = dpPrint;
    for (auto _ : State) Work.CellRect->RefreshCellsRects();
    DrawPlatform = Saved;
    State.SetLabel(State.range(0) == 1 ? "printer" : "screen");
}

// A script of 20,000 rows opened in a table style (0: continuous, 1: paper), the style applied
// with the analysis as a document's open does.
void BM_OpenLongScript(benchmark::State& State) {
    std::vector<String> T;
    for (int32_t R = 0; R < 20000; ++R)
        T.insert(T.end(), {u"/", u"名前", u"//", u"台詞の一行目です。", u"台詞の二行目です。", u"台詞の三行目。"});
    const char16_t* Style = State.range(0) == 1 ? u"アフレコ台本印刷" : u"アフレコ台本";
    for (auto _ : State) {
        LayoutTestWindow W(Style, T);
        benchmark::DoNotOptimize(W.Work().StartEnd);
    }
    State.SetLabel(State.range(0) == 1 ? "paper" : "continuous");
}

}  // namespace

BENCHMARK(BM_OpenLongScript)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CellPartitionCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CellRowsInView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
