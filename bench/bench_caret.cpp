// Caret moves and hit testing in a laid-out pane. A move is the whole MoveCaret: the conversion
// between caret and string point, the motion rule's target and the scroll choice (no painting:
// the window only counts repaints). The figures must not grow with the document.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "../tests/layout/LayoutTestWindow.h"
#include "BenchCorpus.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"

namespace {

// One laid-out window per document size, made once (laying out 10 MB takes seconds).
LayoutTestWindow* Pane(size_t KiloBytes) {
    static std::map<size_t, std::unique_ptr<LayoutTestWindow>> Panes;
    std::unique_ptr<LayoutTestWindow>& P = Panes[KiloBytes];
    if (!P) {
        const std::vector<String> Text = CorpusParagraphs(KiloBytes * 1024);
        if (Text.empty()) return nullptr;
        P = std::make_unique<LayoutTestWindow>(u"標準", Text);
        P->Win.Now.Pain = pnBody;
    }
    return P.get();
}

// Moves forth and back around the middle of the text, so every size measures the same lines.
void MoveBackAndForth(benchmark::State& State, TMoveCaretType Type) {
    LayoutTestWindow* P = Pane(static_cast<size_t>(State.range(0)));
    if (P == nullptr) {
        State.SkipWithError("corpus absent");
        return;
    }
    TWork& W = P->Work();
    TEditWorkCaret& C = *W.Caret;
    int32_t Middle = W.Analyze->StringCount() / 2;
    while (Middle + 1 < W.Analyze->StringCount() && W.Analyze->StringTextLength(Middle) < 20) ++Middle;
    C.JumpStringPoint(MakeStringPoint(5, Middle), cdNone, mcLeap);
    int64_t Moves = 0, Changed = 0;
    for (auto _ : State) {
        const RStringPoint Before = C.StringPoint();
        C.MoveCaret(C.Caret(), (Moves / 4) % 2 == 0 ? cdForward : cdBack, Type);
        ++Moves;
        if (!C.StringPoint().Equals(Before)) ++Changed;
    }
    State.counters["KB_text"] = static_cast<double>(State.range(0));
    // The share of moves that moved the caret (the walk turns at line and paragraph ends).
    State.counters["moved"] = Moves > 0 ? static_cast<double>(Changed) / static_cast<double>(Moves) : 0;
    benchmark::DoNotOptimize(C.StringPoint());
}

void BM_CharacterMove(benchmark::State& State) { MoveBackAndForth(State, mcChar); }
void BM_LineMove(benchmark::State& State) { MoveBackAndForth(State, mcLine); }
BENCHMARK(BM_CharacterMove)->Arg(100)->Arg(1024)->Arg(10240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineMove)->Arg(100)->Arg(1024)->Arg(10240)->Unit(benchmark::kMicrosecond);

// A point in the middle of a full page of a paper view (A4, vertical writing).
void BM_HitTestFullPage(benchmark::State& State) {
    const std::vector<String> Text = CorpusParagraphs(200 * 1024);
    if (Text.empty()) {
        State.SkipWithError("corpus absent");
        return;
    }
    LayoutTestWindow P(u"A4印刷", Text);
    P.Win.Now.Pain = pnBody;
    // The middle character of the middle line of the first page's first partition.
    const RWorkRects& WR = P.Win.EditRect->WorksRects[wpMain];
    TPoint Middle{-1, -1};
    if (!WR.PapersRects.empty() && !WR.PapersRects[0].PagesRects.empty() &&
        !WR.PapersRects[0].PagesRects[0].PartitionsRects.empty()) {
        const ALinesRects& Lines = WR.PapersRects[0].PagesRects[0].PartitionsRects[0].LinesRects;
        const RLineRects& L = Lines[Lines.size() / 2];
        if (L.CharLength > 0) {
            const TRect& R = L.CharRects[static_cast<size_t>((L.CharLength + 1) / 2)];
            Middle = TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
        }
    }
    RPositionInfo PI;
    for (auto _ : State) {
        PI = PointToPositionInfo(&P.Win, Middle);
        benchmark::DoNotOptimize(PI);
    }
    State.counters["hit_line"] = PI.Caret.LineNo;
    State.counters["hit_char"] = PI.Caret.CharIndex;
}
BENCHMARK(BM_HitTestFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace
