// Bulk rewrites of a 10 MB vertical novel of the corpus: replace-all of 1,000 and of 10,000
// matches, its undo and its redo; folding every heading (TreeClose) of the novel with a
// level-header mark on every 40th paragraph. Each is one timed call up to the repainted window
// image, in seconds (counter "s"). For comparison, the same work done as one edit step per match
// or per heading (how the commands would run without the bulk rewrite), on the first 1,000
// matches and the first 20 headings, with the seconds per match or heading. Figures are printed,
// not asserted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include "../tests/render/RenderTestWindow.h"
#include "BenchCorpus.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"

namespace {

const size_t TenMegabytes = 10240 * 1024;

RenderTestWindow* Novel(bool Headings) {
    static std::map<bool, std::unique_ptr<RenderTestWindow>> Windows;
    std::unique_ptr<RenderTestWindow>& W = Windows[Headings];
    if (!W) {
        InstallEditUndo();
        std::vector<String> Text = CorpusParagraphs(TenMegabytes);
        if (Text.empty()) return nullptr;
        if (Headings)
            for (size_t I = 0; I < Text.size(); I += 40) Text[I] = (I % 200 == 0 ? u"□" : u"□□") + Text[I];
        W = std::make_unique<RenderTestWindow>(u"縦書き", Text, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.OutlineEnable = Headings;
            S.OutlineKind = okLevelHeader;
        });
        W->Win.Now.Pain = pnBody;
        W->Render();
    }
    return W.get();
}

double Seconds(std::chrono::steady_clock::duration D) { return std::chrono::duration<double>(D).count(); }

template <typename A>
double Time(RenderTestWindow& P, A&& Action) {
    const auto Start = std::chrono::steady_clock::now();
    Action();
    P.Render();
    return Seconds(std::chrono::steady_clock::now() - Start);
}

const String Find = u"。";

// The end of the N-th match of Find in the text (the selection that holds exactly N matches).
RStringPoint AfterMatch(TEditWorkAnalyze& A, int32_t N) {
    for (int32_t S = 0; S < A.StringCount(); ++S) {
        const AInteger P = FindAllTextPos(Find, A.StringNoText(S));
        if (static_cast<int32_t>(P.size()) >= N) return RStringPoint{P[static_cast<size_t>(N - 1)] + 1, S};
        N -= static_cast<int32_t>(P.size());
    }
    return RStringPoint{A.StringTextLength(A.StringCount() - 1) + 1, A.StringCount() - 1};
}

void BM_ReplaceAll(benchmark::State& State) {
    RenderTestWindow* P = Novel(false);
    if (!P) {
        State.SkipWithError("corpus absent");
        return;
    }
    TWork& W = P->Work();
    const int32_t Matches = static_cast<int32_t>(State.range(0));
    const int32_t Phase = static_cast<int32_t>(State.range(1));  // 0 replace, 1 undo, 2 redo
    for (auto _ : State) {
        W.Select->SelectStartEndStringPoint(RStringPoint{1, 0}, AfterMatch(*W.Analyze, Matches));
        double S = 0;
        if (Phase == 0) S = Time(*P, [&] { W.Edit->Replace(Find, u"．", {}); });
        else W.Edit->Replace(Find, u"．", {});
        if (Phase == 1) S = Time(*P, [&] { W.Edit->Undo()->UndoEdit(); });
        if (Phase == 2) {
            W.Edit->Undo()->UndoEdit();
            S = Time(*P, [&] { W.Edit->Undo()->RedoEdit(); });
            W.Edit->Undo()->UndoEdit();
        } else if (Phase == 0) {
            W.Edit->Undo()->UndoEdit();
        }
        W.Edit->Undo()->Clear();
        State.SetIterationTime(S);
        State.counters["s"] = S;
    }
}

// One edit step per match: what replace-all costs without the bulk rewrite.
void BM_ReplaceByStepsPerMatch(benchmark::State& State) {
    RenderTestWindow* P = Novel(false);
    if (!P) {
        State.SkipWithError("corpus absent");
        return;
    }
    TWork& W = P->Work();
    const int32_t Matches = 1000;
    for (auto _ : State) {
        const double S = Time(*P, [&] {
            int32_t Left = Matches;
            for (int32_t N = 0; N < W.Analyze->StringCount() && Left > 0; ++N) {
                const AInteger Pos = FindAllTextPos(Find, W.Analyze->StringNoText(N));
                for (auto It = Pos.rbegin(); It != Pos.rend() && Left > 0; ++It, --Left)
                    W.Edit->ExecuteEdit(RStringPoint{*It, N}, RStringPoint{*It + 1, N}, RStringPoint{*It, N}, u"．",
                                        eckMultiEdit);
            }
            W.Edit->Undo()->MultiEditDone();
        });
        W.Edit->Undo()->UndoEdit();
        W.Edit->Undo()->Clear();
        State.SetIterationTime(S);
        State.counters["s"] = S;
        State.counters["ms_per_match"] = S * 1000 / Matches;
    }
}

void BM_TreeClose(benchmark::State& State) {
    RenderTestWindow* P = Novel(true);
    if (!P) {
        State.SkipWithError("corpus absent");
        return;
    }
    TWork& W = P->Work();
    for (auto _ : State) {
        const double S = Time(*P, [&] { W.Edit->TreeClose(); });
        W.Edit->Undo()->UndoEdit();
        W.Edit->Undo()->Clear();
        State.SetIterationTime(S);
        State.counters["s"] = S;
        State.counters["headings"] = W.Analyze->HeadingInfoList()->Count();
    }
}

// One fold step per heading (each an edit step of a heading string, which analyses the whole
// document again): the first 20 headings.
void BM_FoldByStepsPerHeading(benchmark::State& State) {
    RenderTestWindow* P = Novel(true);
    if (!P) {
        State.SkipWithError("corpus absent");
        return;
    }
    TWork& W = P->Work();
    const int32_t Headings = 20;
    for (auto _ : State) {
        AInteger Strings;
        THeadingInfoList* H = W.Analyze->HeadingInfoList();
        for (int32_t I = 0; I < H->Count() && I < Headings; ++I) Strings.push_back(H->Item(I)->StringNo);
        const double S = Time(*P, [&] {
            for (int32_t N : Strings) W.Edit->ChangeHeadingHeader(N, 0);
        });
        while (W.Edit->Undo()->CanUndo()) W.Edit->Undo()->UndoEdit();
        W.Edit->Undo()->Clear();
        State.SetIterationTime(S);
        State.counters["s"] = S;
        State.counters["ms_per_heading"] = S * 1000 / Headings;
        State.counters["headings"] = H->Count();
    }
}

}  // namespace

BENCHMARK(BM_ReplaceAll)
    ->ArgNames({"matches", "phase"})
    ->Args({1000, 0})->Args({1000, 1})->Args({1000, 2})
    ->Args({10000, 0})->Args({10000, 1})->Args({10000, 2})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceByStepsPerMatch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeClose)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoldByStepsPerHeading)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
