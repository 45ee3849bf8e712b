// Find as you type in a 10 MB vertical novel: the match list refreshed for each typed character
// of a word (RefreshFindInfo, the part that grows with the text) and the whole search the find
// input starts for it (ExecuteFindByText: list, view, jump), with the find options folding
// width, kana and case (all three off) and folding nothing (all three on). Median and 99th
// percentile in milliseconds; figures are printed, not asserted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "../tests/render/RenderTestWindow.h"
#include "BenchCorpus.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "settings/Edit_AppOption.h"

namespace {

RenderTestWindow* Novel() {
    static std::unique_ptr<RenderTestWindow> W;
    if (!W) {
        InstallEditUndo();
        const std::vector<String> Text = CorpusParagraphs(10 * 1024 * 1024);
        if (Text.empty()) return nullptr;
        W = std::make_unique<RenderTestWindow>(u"縦書き", Text);
        W->Win.Now.Pain = pnBody;
        W->Render();
    }
    return W.get();
}

double Ms(std::chrono::steady_clock::duration D) { return std::chrono::duration<double, std::milli>(D).count(); }

void Report(benchmark::State& State, std::vector<double>& Times) {
    std::sort(Times.begin(), Times.end());
    if (Times.empty()) return;
    State.counters["median_ms"] = Times[Times.size() / 2];
    State.counters["p99_ms"] = Times[std::min(Times.size() - 1, Times.size() * 99 / 100)];
}

// The prefixes of the typed word, one per typed character.
const String Word = u"しかしながら";

// Times Action for each prefix of the word (after the untimed Prepare), folding all three
// categories (Fold) or none.
template <typename Q, typename A>
void Typed(benchmark::State& State, bool Fold, Q&& Prepare, A&& Action) {
    RenderTestWindow* P = Novel();
    if (!P) {
        State.SkipWithError("corpus absent");
        return;
    }
    TAppOption& O = AppOption();
    O.FindOptionZenHan = O.FindOptionHiraKana = O.FindOptionUpLowCase = !Fold;
    O.FindOptionWord = false;
    TEditFind& F = *P->Win.EditFind;
    std::vector<double> Times;
    int64_t Matches = 0;
    for (auto _ : State) {
        for (size_t N = 1; N <= Word.size(); ++N) {
            P->Work().Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
            Prepare(F, Word.substr(0, N));
            const auto Start = std::chrono::steady_clock::now();
            Action(F, Word.substr(0, N));
            Times.push_back(Ms(std::chrono::steady_clock::now() - Start));
            Matches += F.FindCount();
        }
        State.SetIterationTime(0.001);
    }
    F.ExecuteFindByText(String());
    Report(State, Times);
    State.counters["matches_per_char"] = static_cast<double>(Matches) / static_cast<double>(Times.size());
}

// The match list alone, for a find text already set.
void BM_RefreshFindInfo(benchmark::State& State) {
    Typed(
        State, State.range(0) != 0, [](TEditFind& F, const String& Text) { F.ExecuteFindByText(Text); },
        [](TEditFind& F, const String&) { F.RefreshFindInfo(); });
}

// The whole search the find input starts for a typed character.
void BM_ExecuteFindByText(benchmark::State& State) {
    Typed(
        State, State.range(0) != 0, [](TEditFind&, const String&) {},
        [](TEditFind& F, const String& Text) { F.ExecuteFindByText(Text); });
}

}  // namespace

// Argument: 1 folds width, kana and case (all three options off), 0 folds nothing.
BENCHMARK(BM_RefreshFindInfo)->Arg(1)->Arg(0)->Iterations(5)->UseManualTime();
BENCHMARK(BM_ExecuteFindByText)->Arg(1)->Arg(0)->Iterations(5)->UseManualTime();
