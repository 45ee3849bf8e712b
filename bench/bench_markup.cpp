// Reading the Aozora Bunko notation and the web-novel notations over a whole novel: about 10 MB
// of real manuscripts (the paragraphs of the Aozora corpus that hold ruby or notes, repeated),
// one string per paragraph. Each pass does per string what analysis, line breaking, the view and
// plain-text export do. A last benchmark joins the paragraphs into one ever longer string to
// show that the cost grows linearly with a string's length. Throughput is reported per byte of
// the manuscript as stored (UTF-8).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchCorpus.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_NovelMarkup.h"
#include "platform/Vcl_String.h"

namespace {

struct RManuscript {
    AString Lines;
    int64_t Utf8Bytes = 0;
};

// The dense paragraphs of the corpus repeated to about 10 MB of UTF-8; empty when the corpus is
// absent.
const RManuscript& Novel() {
    static const RManuscript Text = [] {
        RManuscript R;
        std::vector<std::string> Dense;
        for (const std::filesystem::path& F : CorpusFiles()) {
            std::ifstream In(F, std::ios::binary);
            for (std::string Line; std::getline(In, Line);) {
                if (!Line.empty() && Line.back() == '\r') Line.pop_back();
                if (Line.find("《") != std::string::npos || Line.find("［＃") != std::string::npos)
                    Dense.push_back(Line);
            }
        }
        if (Dense.empty()) return R;
        while (R.Utf8Bytes < 10 * 1024 * 1024)
            for (const std::string& Line : Dense) {
                R.Lines.push_back(Utf8ToString(Line));
                R.Utf8Bytes += static_cast<int64_t>(Line.size()) + 2;
            }
        return R;
    }();
    return Text;
}

bool Ready(benchmark::State& State) {
    if (Novel().Lines.empty()) {
        State.SkipWithError("corpus folder absent");
        return false;
    }
    return true;
}

void Done(benchmark::State& State) {
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * Novel().Utf8Bytes);
}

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
        for (const String& S : Novel().Lines) ReadAozora(S, Block);
        benchmark::DoNotOptimize(Block);
    }
    Done(State);
}
BENCHMARK(BM_AozoraAnalysis)->Unit(benchmark::kMillisecond);

void BM_AozoraPlainText(benchmark::State& State) {
    if (!Ready(State)) return;
    for (auto _ : State) {
        for (const String& Line : Novel().Lines) {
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
        for (const String& Line : Novel().Lines) {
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
    for (size_t I = 0; S.size() < Want; ++I) S += Novel().Lines[I % Novel().Lines.size()];
    S.resize(Want);
    for (auto _ : State) {
        RAozoraBlock Block;
        Block.Init();
        ReadAozora(S, Block);
        String Plain = S;
        DeleteAozoraMarkup(Plain);
        benchmark::DoNotOptimize(Plain);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(StringToUtf8(S).size()));
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_AozoraOneLongParagraph)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
