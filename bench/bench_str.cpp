// Stepping and measuring a whole novel: visible characters forward and back, the character
// count and the half-width width, over about 10 MB of real manuscripts (the Aozora corpus
// repeated), and word starts stepping back. Throughput is reported per UTF-16 byte of the text
// (2 bytes per element) and in visible characters (words for the word steps) per second.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// The novel's visible characters, counted once.
int64_t NovelChars() {
    static const int64_t Count = GetCharLength(Novel());
    return Count;
}

// Chars: the visible characters one pass goes through.
void Done(benchmark::State& State, int64_t Chars = NovelChars()) {
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Novel().size()) * 2);
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()) * Chars);
}

// The novel cut into paragraphs, each with the mask that hides its markup as the editor's view
// does: ruby bars, ruby texts in 《》 and notes in ［＃］.
struct RParagraph {
    String Text;
    ABoolean Hidden;
};

const std::vector<RParagraph>& Paragraphs() {
    static const std::vector<RParagraph> List = [] {
        std::vector<RParagraph> Result;
        const String& Text = Novel();
        size_t Start = 0;
        while (Start < Text.size()) {
            size_t End = Text.find(u'\n', Start);
            if (End == String::npos) End = Text.size();
            RParagraph P;
            P.Text = Text.substr(Start, End - Start);
            P.Hidden.assign(P.Text.size() + 1, false);
            int32_t Depth = 0;
            for (size_t K = 0; K < P.Text.size(); ++K) {
                const Char C = P.Text[K];
                const bool NoteOpen = C == u'［' && K + 1 < P.Text.size() && P.Text[K + 1] == u'＃';
                if (C == u'《' || NoteOpen) ++Depth;
                P.Hidden[K + 1] = Depth > 0 || C == u'｜';
                if ((C == u'》' || C == u'］') && Depth > 0) --Depth;
            }
            Result.push_back(std::move(P));
            Start = End + 1;
        }
        return Result;
    }();
    return List;
}

void BM_GetNextCharElementHidden(benchmark::State& State) {
    if (!Ready(State)) return;
    const std::vector<RParagraph>& List = Paragraphs();  // made before the timing
    int64_t Chars = 0;
    for (auto _ : State) {
        int32_t Count = 0;
        for (const RParagraph& P : List) {
            const int32_t Len = static_cast<int32_t>(P.Text.size());
            for (int32_t I = GetFirstTextElement(P.Text, P.Hidden); I <= Len;
                 I = GetNextCharElement(P.Text, I, P.Hidden))
                ++Count;
        }
        benchmark::DoNotOptimize(Count);
        Chars = Count;
    }
    Done(State, Chars);
}
BENCHMARK(BM_GetNextCharElementHidden)->Unit(benchmark::kMillisecond);

void BM_GetCharTopElementBackwardHidden(benchmark::State& State) {
    if (!Ready(State)) return;
    const std::vector<RParagraph>& List = Paragraphs();  // made before the timing
    int64_t Chars = 0;
    for (auto _ : State) {
        int32_t Count = 0;
        for (const RParagraph& P : List) {
            const int32_t Len = static_cast<int32_t>(P.Text.size());
            for (int32_t I = Len; I >= 1; I = GetCharTopElement(P.Text, I, P.Hidden) - 1) ++Count;
        }
        benchmark::DoNotOptimize(Count);
        Chars = Count;
    }
    Done(State, Chars);
}
BENCHMARK(BM_GetCharTopElementBackwardHidden)->Unit(benchmark::kMillisecond);

// Words from the end of each paragraph to its start, as the bar-less ruby of the web-novel
// notations finds its base: the start of the word before, then the word before that. Items are
// words.
void BM_GetWordStartElementBackwardHidden(benchmark::State& State) {
    if (!Ready(State)) return;
    const std::vector<RParagraph>& List = Paragraphs();  // made before the timing
    int64_t Words = 0;
    for (auto _ : State) {
        int32_t Count = 0;
        for (const RParagraph& P : List)
            for (int32_t I = static_cast<int32_t>(P.Text.size()); I >= 1; I = GetWordStartElement(P.Text, I, P.Hidden) - 1)
                ++Count;
        benchmark::DoNotOptimize(Count);
        Words = Count;
    }
    Done(State, Words);
}
BENCHMARK(BM_GetWordStartElementBackwardHidden)->Unit(benchmark::kMillisecond);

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
