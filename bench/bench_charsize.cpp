// The character-size cache over the text of real manuscripts, character by character as line
// breaking asks it: lookups that hit (every character cached), lookups that miss (an empty
// cache), and a cold pass through the line-breaking measurer, which measures each character the
// cache lacks and stores it. Reported in characters per second (items_per_second).

#include <benchmark/benchmark.h>

#include "BenchCorpus.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "drawing/All_WrapMeasure.h"
#include "drawing/Unit_CharSizeCash.h"

namespace {

constexpr int32_t kFontHeight = 20;
const String kFont = u"ＭＳ 明朝";

// About 1 MB of UTF-16 manuscript text, and the first element of each visible character.
struct RText {
    String Text;
    std::vector<int32_t> Chars;
};

const RText& Corpus() {
    static const RText text = [] {
        RText t;
        for (const String& p : CorpusParagraphs(1 << 20)) t.Text += p;
        if (t.Text.empty()) t.Text = u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。「ABC」、ー";
        for (int32_t i = 1; i <= static_cast<int32_t>(t.Text.size()); i = GetNextCharElement(t.Text, i))
            t.Chars.push_back(i);
        return t;
    }();
    return text;
}

void Characters(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Corpus().Chars.size()));
}

void BM_LookupHits(benchmark::State& state) {
    const RText& t = Corpus();
    TCharSizeCash cash;
    cash.Clear();
    for (int32_t i : t.Chars) cash.SetOneCharDrawSizeToCash(t.Text, i, kFontHeight);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i : t.Chars) sum += cash.GetOneCharDrawSizeFromCash(t.Text, i);
        benchmark::DoNotOptimize(sum);
    }
    Characters(state);
}
BENCHMARK(BM_LookupHits)->Unit(benchmark::kMillisecond);

void BM_LookupMisses(benchmark::State& state) {
    const RText& t = Corpus();
    TCharSizeCash cash;
    cash.Clear();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i : t.Chars) sum += cash.GetOneCharDrawSizeFromCash(t.Text, i);
        benchmark::DoNotOptimize(sum);
    }
    Characters(state);
}
BENCHMARK(BM_LookupMisses)->Unit(benchmark::kMillisecond);

// What line breaking does with a cache cleared for a new font: look up, and on a miss measure
// and store. Most characters repeat, so after the first few thousand nearly every lookup hits.
void BM_MeasurerColdPass(benchmark::State& state) {
    const RText& t = Corpus();
    TAllWrapMeasure measure;
    for (auto _ : state) {
        measure.Clear();
        int64_t sum = 0;
        for (int32_t i : t.Chars) {
            int32_t size = measure.CachedCharSize(t.Text, i);
            if (size == 0) {
                size = measure.TextDrawWidth(GetCharAtElement(t.Text, i), kFont, kFontHeight, true);
                measure.StoreCharSize(t.Text, i, size);
            }
            sum += size;
        }
        benchmark::DoNotOptimize(sum);
    }
    Characters(state);
}
BENCHMARK(BM_MeasurerColdPass)->Unit(benchmark::kMillisecond);

}  // namespace
