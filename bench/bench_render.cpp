// Painting a window: the first painted page of a 10 MB novel in a vertical style, by phase, and a
// full repaint of that window. The figures are reported, not asserted.
//
// Phases of the first page: read (the document reads a UTF-8 file of the novel, detecting its
// encoding, as when it is opened), analysis (the string pass and the line pass that wraps every
// paragraph), layout (the style applied: the body font's glyph corrections measured by drawing,
// which the program does once per run and which fonts_ms shows on its own, sizes and metrics,
// then the view tables, rectangles and caret of the analysed text) and paint (the whole window
// into its image). The window applies its style in one call that analyses and lays out; here the
// steps run one after another so that each is timed: the style applied to the window before the
// text (the body font measured first, on its own), the text read into the document, the passes,
// the style applied again over the analysed text. A window made by the one call and given its
// style again must paint the same image (same_image = 1).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../tests/render/RenderTestWindow.h"
#include "BenchCorpus.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_InitFont.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WorkWrap.h"
#include "settings/Edit_StyleDefault.h"

namespace {

constexpr char16_t kStyle[] = u"縦書き";

double MsSince(std::chrono::steady_clock::time_point Start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

std::unique_ptr<RenderTestWindow>& Novel() {
    static std::unique_ptr<RenderTestWindow> W;
    return W;
}

const std::vector<String>& Text() {
    static const std::vector<String> T = CorpusParagraphs(10 * 1024 * 1024);
    return T;
}

// The novel as a UTF-8 file (every paragraph on a line of its own) in the temporary folder; empty
// when the corpus is absent or the file cannot be written.
std::string NovelFile() {
    if (Text().empty()) return std::string();
    const std::string Name = (std::filesystem::temp_directory_path() / "vellumo-bench-novel.txt").string();
    std::ofstream Out(Name, std::ios::binary);
    for (const String& S : Text()) Out << StringToUtf8(S) << '\n';
    return Out ? Name : std::string();
}

// The passes the window's one call runs before it lays out: the string pass, the pane's sizes that
// read the analysed strings, the wrap widths, the line pass.
void Analyze(RenderTestWindow& W) {
    TWork& Work = W.Work();
    Work.Analyze->AnalyzeStringInfo(0);
    Work.StartEnd->RefreshEditStartEndStringNo(Work.Caret->StringPoint().StringNo);
    const RWorkStyle& S = Work.WorkStyle;
    Work.Now.LineNoMaxHankakuLength = S.LineNoHankakuLength > 0 ? S.LineNoHankakuLength : W.Win.GetLineNoHankakuLength(&Work);
    W.Win.EditSize->WorkSizes[Work.WorkPain].RefreshSizeAfterLoadfileBeforeAnalyze();
    InitWrapWidthOfWork(W.Win, Work);
    Work.Analyze->AnalyzeLineInfo();
}

// A fingerprint of the line table (string, first element, length and indent of every line), so
// that a faster analysis can be seen to give the same lines; shown modulo 2^24 (exact in a
// counter's double).
double LineTableHash(RenderTestWindow& W) {
    const TLineInfoList& Lines = *W.Work().Analyze->LineInfoList();
    uint64_t H = 1469598103934665603ull;
    auto Mix = [&H](int64_t V) { H = (H ^ static_cast<uint64_t>(V)) * 1099511628211ull; };
    for (int32_t L = 0; L < Lines.Count(); ++L) {
        const RLineInfo* I = Lines.GetLineInfo(L);
        Mix(I->StringNo);
        Mix(I->StartElement);
        Mix(I->LineTextLength);
        Mix(I->IndentHankakuLength);
        Mix(I->IndentSize);
        Mix(I->Return);
    }
    return static_cast<double>(H % (1u << 24));
}

void BM_FirstPaintedPageOf10MB(benchmark::State& State) {
    for (auto _ : State) {
        auto T0 = std::chrono::steady_clock::now();
        RWinStyle Style;
        SetDefaultWinStyle(kStyle, Style);
        PaneFontData(Style.WorkStyles[wpMain].NormalFontName);
        const double Fonts = MsSince(T0);
        T0 = std::chrono::steady_clock::now();
        Novel() = std::make_unique<RenderTestWindow>(kStyle, std::vector<String>{}, TRect{0, 0, 1200, 900}, nullptr, false);
        const double Style1 = MsSince(T0);

        const std::string File = NovelFile();
        if (File.empty()) {
            State.SkipWithError("corpus absent");
            return;
        }
        T0 = std::chrono::steady_clock::now();
        const int32_t Loaded = Novel()->Doc->LoadFile(Utf8ToString(File), etResearch);
        const double Read = MsSince(T0);
        std::filesystem::remove(File);
        if (Loaded != 0) {
            State.SkipWithError("the novel could not be read");
            return;
        }

        T0 = std::chrono::steady_clock::now();
        Analyze(*Novel());
        const double Analysis = MsSince(T0);

        T0 = std::chrono::steady_clock::now();
        Novel()->Win.ReflectWinStyle(false);
        const double Layout = Fonts + Style1 + MsSince(T0);

        T0 = std::chrono::steady_clock::now();
        Novel()->Render();
        const double Paint = MsSince(T0);
        State.counters["read_ms"] = Read;
        State.counters["analysis_ms"] = Analysis;
        State.counters["layout_ms"] = Layout;
        State.counters["fonts_ms"] = Fonts;
        State.counters["style_ms"] = Style1;
        State.counters["paint_ms"] = Paint;
        State.counters["total_ms"] = Read + Analysis + Layout + Paint;
        State.counters["lines"] = Novel()->Work().Analyze->LineCount();
        State.counters["line_table_hash"] = LineTableHash(*Novel());
    }
}
BENCHMARK(BM_FirstPaintedPageOf10MB)->Iterations(1)->Unit(benchmark::kMillisecond);

// The window's one call (style, analysis and layout) on the same text, fonts measured already;
// its first page must be the one of the timed steps.
void BM_ApplyStyleInOneCall(benchmark::State& State) {
    if (!Novel()) {
        State.SkipWithError("corpus absent");
        return;
    }
    for (auto _ : State) {
        const auto T0 = std::chrono::steady_clock::now();
        RenderTestWindow W(kStyle, Text());
        State.counters["analysis_layout_ms"] = MsSince(T0);
        // The timed steps applied the style twice (before and after the analysis): so is this one.
        W.Win.ReflectWinStyle(false);
        const TBitmap& Image = W.Render();
        bool Same = Image.Width() == Novel()->Image.Width() && Image.Height() == Novel()->Image.Height();
        for (int32_t Y = 0; Same && Y < Image.Height(); ++Y)
            for (int32_t X = 0; Same && X < Image.Width(); ++X) Same = Image.Pixel(X, Y) == Novel()->Image.Pixel(X, Y);
        State.counters["same_image"] = Same ? 1 : 0;
    }
}
BENCHMARK(BM_ApplyStyleInOneCall)->Iterations(1)->Unit(benchmark::kMillisecond);

// A full repaint of the laid-out window (what a page scroll costs until fast scrolls exist).
void BM_FullRepaint(benchmark::State& State) {
    if (!Novel()) {
        State.SkipWithError("corpus absent");
        return;
    }
    for (auto _ : State) Novel()->Render();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
