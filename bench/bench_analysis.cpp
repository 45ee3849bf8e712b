// Analysis of a whole novel: every paragraph of the Aozora corpus repeated to the size asked
// (own tags and Aozora notation read, headings by markup, dialogue), through the string pass and
// the line pass at a manuscript-paper width (20 characters per line) and a novel width (40).
// Throughput is per UTF-16 byte of the text (2 bytes per element); the memory the tables hold is
// reported per character of text beyond the text itself. Then the re-analysis after typing one
// character in the middle of documents of 100 KB, 1 MB and 10 MB. VELLUMO_BENCH_ANALYSIS_KB sets
// another size for the whole analysis (a small one keeps a profiler run short).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "BenchCorpus.h"
#include "document/Edit_WorkAnalyze.h"

namespace {

struct RPane : TWorkAnalyzePane {
    TWrap Breaker;
    explicit RPane(int32_t Columns) {
        Style.Init();
        Style.VlMarkupEnable = true;
        Style.AozoraMarkupEnable = true;
        Style.OutlineEnable = true;
        Style.OutlineKind = okMarkup;
        Style.SerifuIndentEnable = true;
        Breaker.WrapOption.WrapKind = wrLength;
        Breaker.WrapOption.WrapHankakuLength = Columns * 2;
        Breaker.WrapOption.FixedPitch = true;
        Breaker.WrapOption.WrapTailAdjustEnable = true;
        Breaker.WrapOption.MarkupStatus.Reflect(true, true, false, nlkNarou);
        Breaker.SetFixedPitchWrapHankakuLength(Columns * 2);
        Wrap = &Breaker;
        FixedPitch = true;
        RMarkupStatus Status;
        Status.Reflect(true, true, false, nlkNarou);
        ReflectStringOption(Status);
    }
};

int64_t ResidentBytes() {
    std::ifstream In("/proc/self/statm");
    int64_t Size = 0, Resident = 0;
    In >> Size >> Resident;
    return Resident * 4096;
}

struct RDocument {
    TStringList Text;
    int64_t Elements = 0;
};

std::unique_ptr<RDocument> MakeDocument(size_t Bytes) {
    auto D = std::make_unique<RDocument>();
    for (String& P : CorpusParagraphs(Bytes)) {
        if ((D->Elements + static_cast<int64_t>(P.size())) * 2 > static_cast<int64_t>(Bytes)) break;
        D->Elements += static_cast<int64_t>(P.size());
        D->Text.Add(P);
    }
    return D;
}

size_t WholeAnalysisBytes() {
    const char* Kb = std::getenv("VELLUMO_BENCH_ANALYSIS_KB");
    const long Value = Kb != nullptr ? std::strtol(Kb, nullptr, 10) : 0;
    return Value > 0 ? static_cast<size_t>(Value) * 1024 : 10u * 1024 * 1024;
}

void BM_WholeAnalysis(benchmark::State& State) {
    const int32_t Columns = static_cast<int32_t>(State.range(0));
    static const std::unique_ptr<RDocument> Doc = MakeDocument(WholeAnalysisBytes());
    if (Doc->Text.Count() == 0) {
        State.SkipWithError("corpus absent");
        return;
    }
    int64_t TableBytes = 0;
    for (auto _ : State) {
        RPane Pane(Columns);
        const int64_t Before = ResidentBytes();
        TEditWorkAnalyze A(&Pane);
        A.TextList = &Doc->Text;
        A.CreateCellLineHeadingList(true, false);
        A.AnalyzeAll();
        TableBytes = ResidentBytes() - Before;
        benchmark::DoNotOptimize(A.LineCount());
        State.counters["lines"] = A.LineCount();
    }
    State.SetBytesProcessed(State.iterations() * Doc->Elements * 2);
    State.counters["MB_text"] = static_cast<double>(Doc->Elements * 2) / 1e6;
    State.counters["table_bytes_per_char"] = static_cast<double>(TableBytes) / static_cast<double>(Doc->Elements);
}
BENCHMARK(BM_WholeAnalysis)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(2);

// One character typed into the middle string, then the analysis after the edit. SameString: the
// string typed into is the middle one of the 100 KB document in every size (the corpus repeats
// from its start), so the string's own work is the same and only the size of the rest differs.
void TypeOneCharacter(benchmark::State& State, bool SameString) {
    const std::unique_ptr<RDocument> Doc = MakeDocument(static_cast<size_t>(State.range(0)) * 1024);
    if (Doc->Text.Count() == 0) {
        State.SkipWithError("corpus absent");
        return;
    }
    RPane Pane(40);
    TEditWorkAnalyze A(&Pane);
    A.TextList = &Doc->Text;
    A.CreateCellLineHeadingList(true, false);
    A.AnalyzeAll();
    int32_t Middle = SameString ? MakeDocument(100 * 1024)->Text.Count() / 2 : Doc->Text.Count() / 2;
    while (Middle + 1 < Doc->Text.Count() && Doc->Text.Strings(Middle).empty()) ++Middle;
    int64_t Reached = 0;
    for (auto _ : State) {
        String S = Doc->Text.Strings(Middle);
        S.insert(S.begin() + static_cast<std::ptrdiff_t>(S.size() / 2), u'あ');
        Doc->Text.Put(Middle, S);
        A.AnalyzeLineInfoEdited(Middle, Middle, Middle);
        Reached = A.StringInfoList()->LastAnalyzedEnd() - A.StringInfoList()->LastAnalyzedStart() + 1;
    }
    State.counters["strings_analysed"] = static_cast<double>(Reached);
    State.counters["KB_text"] = static_cast<double>(Doc->Elements * 2) / 1024;
}
void BM_TypeOneCharacter(benchmark::State& State) { TypeOneCharacter(State, false); }
void BM_TypeOneCharacterSameString(benchmark::State& State) { TypeOneCharacter(State, true); }
BENCHMARK(BM_TypeOneCharacter)->Arg(100)->Arg(1024)->Arg(10240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeOneCharacterSameString)->Arg(100)->Arg(1024)->Arg(10240)->Unit(benchmark::kMicrosecond);

}  // namespace
