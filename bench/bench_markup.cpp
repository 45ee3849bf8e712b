// Reading the Aozora Bunko notation and the web-novel notations over a whole novel: every
// paragraph of the real manuscripts, repeated to about 20 MB of UTF-16 text, one string per
// paragraph. Each pass does per string what analysis, line breaking, the view and plain-text
// export do. BM_AllNotations reads 50 MB with the three notations on at once, as a document with
// every notation switched on is read. A last benchmark joins the paragraphs into one ever longer
// string to show that the cost grows linearly with a string's length. Figures: MB/s of UTF-16
// text (2 bytes per element) and characters per second.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchCorpus.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_Markup.h"
#include "document/Unit_NovelMarkup.h"
#include "platform/Vcl_String.h"

namespace {

// The whole novel: every paragraph of the corpus, repeated to about 20 MB of UTF-16 text (10 M
// elements); empty when the corpus is absent.
const std::vector<String>& Novel() {
    static const std::vector<String> Paragraphs = CorpusParagraphs(20u << 20);
    return Paragraphs;
}

bool Ready(benchmark::State& State) {
    if (Novel().empty()) {
        State.SkipWithError("corpus folder absent");
        return false;
    }
    return true;
}

void Done(benchmark::State& State) { ReportText(State, Novel()); }

// What the string table, the line breaker and the view read of every paragraph.
void ReadAozora(const String& S, RAozoraBlock& Block) {
    ABoolean Hidden;
    MakeAozoraHiddenElements(S, Hidden);
    AnalyzeAozoraBlock(S, Block);
    benchmark::DoNotOptimize(GetAozoraMarkupInfos(S, true, true, Hidden));
    benchmark::DoNotOptimize(GetAozoraMarkupInfos(S, false, true, Hidden));
    benchmark::DoNotOptimize(GetAozoraRubiInfos(S, Hidden));
    benchmark::DoNotOptimize(GetAozoraAccents(S, Hidden));
    benchmark::DoNotOptimize(GetAozoraKunojitens(S, Hidden));
}

void BM_AozoraAnalysis(benchmark::State& State) {
    if (!Ready(State)) return;
    for (auto _ : State) {
        RAozoraBlock Block;
        Block.Init();
        for (const String& S : Novel()) ReadAozora(S, Block);
        benchmark::DoNotOptimize(Block);
    }
    Done(State);
}
BENCHMARK(BM_AozoraAnalysis)->Unit(benchmark::kMillisecond);

void BM_AozoraPlainText(benchmark::State& State) {
    if (!Ready(State)) return;
    for (auto _ : State) {
        for (const String& Line : Novel()) {
            String S = Line;
            DeleteAozoraMarkup(S);
            benchmark::DoNotOptimize(S);
        }
    }
    Done(State);
}
BENCHMARK(BM_AozoraPlainText)->Unit(benchmark::kMillisecond);

// The same manuscript read as a web-novel site does: Kakuyomu reads bar and bar-less ruby and
// emphasis, Narou the bracket and both parenthesis forms.
void BM_NovelAnalysis(benchmark::State& State) {
    if (!Ready(State)) return;
    RMarkupStatus Status;
    Status.Reflect(false, false, true, static_cast<TNovelKind>(State.range(0)));
    for (auto _ : State) {
        for (const String& Line : Novel()) {
            ABoolean Hidden;
            MakeNovelHiddenElements(Line, Status, Hidden);
            benchmark::DoNotOptimize(GetNovelMarkupInfos(Line, Status, Hidden));
            String S = Line;
            DeleteNovelMarkup(Status, S);
            benchmark::DoNotOptimize(S);
        }
    }
    Done(State);
}
BENCHMARK(BM_NovelAnalysis)->Arg(nlkKakuyomu)->Arg(nlkNarou)->Unit(benchmark::kMillisecond);

// One paragraph of State.range(0) UTF-16 elements made of the dense paragraphs run together:
// the time per element must not grow with the length.
void BM_AozoraOneLongParagraph(benchmark::State& State) {
    if (!Ready(State)) return;
    const size_t Want = static_cast<size_t>(State.range(0));
    String S;
    for (size_t I = 0; S.size() < Want; ++I) S += Novel()[I % Novel().size()];
    S.resize(Want);
    for (auto _ : State) {
        RAozoraBlock Block;
        Block.Init();
        ReadAozora(S, Block);
        String Plain = S;
        DeleteAozoraMarkup(Plain);
        benchmark::DoNotOptimize(Plain);
    }
    ReportText(State, std::vector<String>{S});
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_AozoraOneLongParagraph)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The three notations at once over 50 MB of UTF-16 text: the hidden-element array and the plain
// text of every paragraph, with own tags, Aozora and web-novel (Kakuyomu) markup all on.
void BM_AllNotations(benchmark::State& State) {
    static const std::vector<String> Paragraphs = CorpusParagraphs(50u << 20);
    if (Paragraphs.empty()) {
        State.SkipWithError("corpus folder absent");
        return;
    }
    RMarkupStatus Status;
    Status.Reflect(true, true, true, nlkKakuyomu);
    for (auto _ : State) {
        for (const String& Line : Paragraphs) {
            benchmark::DoNotOptimize(
                MakeHiddenElements(Line, nullptr, nullptr, nullptr, nullptr, String(), false, Status));
            String S = Line;
            DeleteMarkup(Status, S);
            benchmark::DoNotOptimize(S);
        }
    }
    ReportText(State, Paragraphs);
}
BENCHMARK(BM_AllNotations)->Unit(benchmark::kMillisecond);

}  // namespace
