// Measuring and drawing one vertical line of 400 characters of a real manuscript, as the
// renderer and the line breaking do it over and over. Reported in characters per second
// (items_per_second). With VELLUMO_BENCH_IMAGE set to a PNG file name, the drawn line and a page
// of columns are written there to look at.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchCorpus.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "platform/Vcl_String.h"

namespace {

constexpr int32_t kFontHeight = 20;
constexpr int32_t kLength = 400;
const String kFont = u"ＭＳ 明朝";

// 400 visible characters of the corpus without line breaks (a fixed text when it is absent).
const String& Line() {
    static const String text = [] {
        String all = Utf8ToString(ReadCorpus());
        if (all.empty()) all = u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。「ABC」、ー";
        String line;
        for (size_t i = 0; line.size() < size_t(kLength) && !all.empty(); i = (i + 1) % all.size())
            if (all[i] != u'\r' && all[i] != u'\n' && !(all[i] >= 0xD800 && all[i] <= 0xDFFF)) line += all[i];
        return line;
    }();
    return text;
}

void Characters(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * kLength); }

// The whole line in one measure.
void BM_MeasureVerticalLine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GetTextDrawWidth(Line(), kFont, kFontHeight, true));
    Characters(state);
}

// Character by character, as line breaking measures.
void BM_MeasureVerticalCharacters(benchmark::State& state) {
    std::vector<String> chars;
    for (Char c : Line()) chars.push_back(String(1, c));
    for (auto _ : state) {
        int32_t sum = 0;
        for (const String& c : chars) sum += GetTextDrawWidth(c, kFont, kFontHeight, true);
        benchmark::DoNotOptimize(sum);
    }
    Characters(state);
}

void DrawLine(benchmark::State& state, TAllDrawPlatform platform) {
    TBitmap bitmap(kFontHeight * 2, kFontHeight * kLength + 40);
    TCanvas canvas(bitmap);
    DrawPlatform = platform;
    AllDrawBegin(&canvas, TRect{0, 0, bitmap.Width(), bitmap.Height()});
    for (auto _ : state) AllDrawTextOut(Line(), 10, 10, true, kFont, kFontHeight, 0xFF000000, 1);
    AllDrawEnd();
    DrawPlatform = dpDirectWrite;
    Characters(state);
    if (const char* file = std::getenv("VELLUMO_BENCH_IMAGE")) {
        // A page of columns, right to left, for the eye.
        TBitmap page(640, 480);
        TCanvas pageCanvas(page);
        DrawPlatform = platform;
        AllDrawBegin(&pageCanvas, TRect{0, 0, 640, 480});
        const int32_t perColumn = 440 / kFontHeight;
        for (int32_t column = 0; column * perColumn < kLength && column < 20; ++column)
            AllDrawTextOut(Line().substr(size_t(column * perColumn), size_t(perColumn)),
                           640 - 30 - column * 30, 20, true, kFont, kFontHeight, 0xFF000000, 1);
        AllDrawEnd();
        DrawPlatform = dpDirectWrite;
        page.SaveToPngFile(Utf8ToString(std::string(file) + (platform == dpGdi ? ".gdi.png" : ".png")));
    }
}

void BM_DrawVerticalLine(benchmark::State& state) { DrawLine(state, dpDirectWrite); }
void BM_DrawVerticalLineAliased(benchmark::State& state) { DrawLine(state, dpGdi); }

}  // namespace

BENCHMARK(BM_MeasureVerticalLine);
BENCHMARK(BM_MeasureVerticalCharacters);
BENCHMARK(BM_DrawVerticalLine);
BENCHMARK(BM_DrawVerticalLineAliased);
