// Stepping and measuring a whole novel: visible characters forward and back, the character
// count and the half-width width, over about 10 MB of real manuscripts (the Aozora corpus
// repeated). Throughput is reported per UTF-16 byte of the text.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchCorpus.h"
#include "base/Unit_Str.h"

namespace {

// The corpus repeated to about 10 MB of UTF-8; empty when the corpus is absent.
const String& Novel() {
    static const String Text = [] {
        const std::string All = ReadCorpus();
        if (All.empty()) return String();
        std::string Big;
        while (Big.size() < 10u * 1024 * 1024) Big += All;
        return Utf8ToString(Big);
    }();
    return Text;
}

bool Ready(benchmark::State& State) {
    if (Novel().empty()) {
        State.SkipWithError("corpus folder absent");
        return false;
    }
    return true;
}

void Done(benchmark::State& State) {
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Novel().size()) * 2);
}

void BM_GetNextCharElement(benchmark::State& State) {
    if (!Ready(State)) return;
    const String& Text = Novel();
    const int32_t Len = static_cast<int32_t>(Text.size());
    for (auto _ : State) {
        int32_t Count = 0;
        for (int32_t I = 1; I <= Len; I = GetNextCharElement(Text, I)) ++Count;
        benchmark::DoNotOptimize(Count);
    }
    Done(State);
}
BENCHMARK(BM_GetNextCharElement)->Unit(benchmark::kMillisecond);

void BM_GetCharTopElementBackward(benchmark::State& State) {
    if (!Ready(State)) return;
    const String& Text = Novel();
    const int32_t Len = static_cast<int32_t>(Text.size());
    for (auto _ : State) {
        int32_t Count = 0;
        for (int32_t I = Len; I >= 1; I = GetCharTopElement(Text, I) - 1) ++Count;
        benchmark::DoNotOptimize(Count);
    }
    Done(State);
}
BENCHMARK(BM_GetCharTopElementBackward)->Unit(benchmark::kMillisecond);

void BM_GetCharLength(benchmark::State& State) {
    if (!Ready(State)) return;
    for (auto _ : State) benchmark::DoNotOptimize(GetCharLength(Novel()));
    Done(State);
}
BENCHMARK(BM_GetCharLength)->Unit(benchmark::kMillisecond);

void BM_GetHankakuLength(benchmark::State& State) {
    if (!Ready(State)) return;
    for (auto _ : State) benchmark::DoNotOptimize(GetHankakuLength(Novel()));
    Done(State);
}
BENCHMARK(BM_GetHankakuLength)->Unit(benchmark::kMillisecond);

}  // namespace
