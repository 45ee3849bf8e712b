// The window's layout pass (TEditRect::RefreshRect) after a scroll: every visible paper, page,
// partition and line slot with its characters laid out again, as after each scroll step. Two
// paper views of a real manuscript: a 20 x 20 manuscript page and a vertical novel on papers of
// two pages. The figure is microseconds per pass; the renderer's budget for a page scroll is
// 16 ms, and the pass should stay well under 2 ms of it.

#include <benchmark/benchmark.h>

#include <functional>

#include "../tests/layout/LayoutTestWindow.h"
#include "BenchCorpus.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_WorkScroll.h"

namespace {

void RefreshAfterScroll(benchmark::State& State, const char16_t* Style,
                        const std::function<void(RWorkStyle&)>& Setup) {
    const std::vector<String> Text = CorpusParagraphs(200 * 1024);
    if (Text.empty()) {
        State.SkipWithError("corpus absent");
        return;
    }
    LayoutTestWindow P(Style, Text, TRect{0, 0, 1200, 900}, Setup);
    const RWorkNow& N = P.Now();
    TEditWorkScroll& Scroll = *P.Work().Scroll;
    // Half a paper on from the third paper, along the axis the papers are arranged on.
    if (N.PaperArrangeVertical)
        Scroll.SetScrollPaperYVolume(2 * (N.PaperHeight + N.PaperInterval) + N.PaperHeight / 2);
    else
        Scroll.SetScrollPaperXVolume(2 * (N.PaperWidth + N.PaperInterval) + N.PaperWidth / 2);
    TEditRect& R = *P.Win.EditRect;
    for (auto _ : State) {
        R.RefreshRect(false);
        benchmark::DoNotOptimize(R.WorksRects[wpMain].PapersRects.data());
    }
    const TEditWorkStartEnd& SE = *P.Work().StartEnd;
    State.counters["papers"] = SE.ViewPaperCount();
    State.counters["lines"] = SE.ViewEndLineNo() - SE.ViewStartLineNo() + 1;
}

void BM_RefreshRectManuscriptPage(benchmark::State& State) { RefreshAfterScroll(State, u"原稿用紙印刷", nullptr); }

void BM_RefreshRectNovelTwoPagePapers(benchmark::State& State) {
    RefreshAfterScroll(State, u"A4縦書き3段", [](RWorkStyle& S) {
        S.PaperPortrait = false;
        S.PaperDivideKind = pdkDivide2;
    });
}

BENCHMARK(BM_RefreshRectManuscriptPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshRectNovelTwoPagePapers)->Unit(benchmark::kMicrosecond);

}  // namespace
