// Line breaking of a whole novel: every paragraph of about 10 MB of real manuscripts (the Aozora
// corpus repeated, its notation read) broken at a manuscript-paper width (20 characters per line)
// and at a novel width (40), in half-width columns and in pixels. Throughput is reported per
// UTF-16 byte of the text (2 bytes per element) and per visible character.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "BenchCorpus.h"
#include "base/Unit_Str.h"
#include "document/Unit_Markup.h"
#include "document/Unit_Wrap.h"

namespace {

struct RNovel {
    AString Paragraphs;
    std::vector<ABoolean> Hidden;
    int64_t Elements = 0;
    int64_t Chars = 0;
};

RMarkupStatus AozoraOn() {
    RMarkupStatus M;
    M.Reflect(false, true, false, nlkNarou);
    return M;
}

// The corpus repeated to about 10 MB of UTF-8, cut into paragraphs with their hidden masks.
const RNovel& Novel() {
    static const RNovel N = [] {
        RNovel R;
        const std::string All = ReadCorpus();
        if (All.empty()) return R;
        std::string Big;
        while (Big.size() < 10u * 1024 * 1024) Big += All;
        const String Text = Utf8ToString(Big);
        size_t From = 0;
        while (From < Text.size()) {
            size_t End = Text.find(u'\n', From);
            if (End == String::npos) End = Text.size();
            String P = Text.substr(From, End - From);
            if (!P.empty() && P.back() == u'\r') P.pop_back();
            R.Hidden.push_back(MakeHiddenElements(P, nullptr, nullptr, nullptr, nullptr, u"", false, AozoraOn()));
            R.Elements += Length(P);
            R.Chars += GetCharLength(P);
            R.Paragraphs.push_back(std::move(P));
            From = End + 1;
        }
        return R;
    }();
    return N;
}

// Pixels from a table filled once, as the drawing layer's character-size cache answers them.
class TTableMeasure : public TWrapMeasure {
public:
    int32_t TextDrawWidth(const String& Text, const String&, int32_t FontHeight, bool) override {
        return IsHankakuCharAt(Text, 1) ? FontHeight / 2 : FontHeight;
    }
    int32_t CachedCharSize(const String& S, int32_t Index) override { return Table[S[static_cast<size_t>(Index - 1)]]; }
    void StoreCharSize(const String& S, int32_t Index, int32_t Size) override {
        Table[S[static_cast<size_t>(Index - 1)]] = static_cast<uint16_t>(Size);
    }

private:
    std::array<uint16_t, 65536> Table{};
};

TWrap MakeWrap(bool Pixels, int32_t CharsPerLine, TWrapMeasure* Measure) {
    TWrap W;
    RWrapOption& O = W.WrapOption;
    O.MarkupStatus = AozoraOn();
    O.WrapTailAdjustEnable = true;
    O.FontHeight = O.CharWidth = 16;
    O.HankakuCharWidth = 8;
    O.FontFallbackCharWidth = 16;
    if (Pixels) {
        O.WrapKind = wrAuto;
        W.SetProportionalWrapDrawWidth(CharsPerLine * O.CharWidth);
        W.Measure = Measure;
    } else {
        O.WrapKind = wrLength;
        O.WrapHankakuLength = 2 * CharsPerLine;
        O.FixedPitch = true;
    }
    return W;
}

void BreakNovel(benchmark::State& State, bool Pixels) {
    const RNovel& N = Novel();
    if (N.Paragraphs.empty()) {
        State.SkipWithError("corpus folder absent");
        return;
    }
    TTableMeasure Measure;
    TWrap W = MakeWrap(Pixels, static_cast<int32_t>(State.range(0)), &Measure);
    int64_t Lines = 0;
    for (auto _ : State) {
        Lines = 0;
        for (size_t I = 0; I < N.Paragraphs.size(); ++I)
            Lines += static_cast<int64_t>(
                W.GetTailElements(N.Paragraphs[I], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, N.Hidden[I]).size());
        benchmark::DoNotOptimize(Lines);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * N.Elements * 2);
    State.counters["chars/s"] =
        benchmark::Counter(static_cast<double>(N.Chars), benchmark::Counter::kIsIterationInvariantRate);
    State.counters["lines"] = static_cast<double>(Lines);
}

void BM_WrapColumns(benchmark::State& State) { BreakNovel(State, false); }
BENCHMARK(BM_WrapColumns)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_WrapPixels(benchmark::State& State) { BreakNovel(State, true); }
BENCHMARK(BM_WrapPixels)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
