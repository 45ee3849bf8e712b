// Painting a window: the first painted page of a 10 MB novel in a vertical style, by phase (read:
// the corpus's paragraphs into memory; analysis and layout: the window applies its style, which
// analyses, wraps and lays out the rectangles; paint: the whole window into its image), and a full
// repaint of that window. The figures are reported, not asserted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "../tests/render/RenderTestWindow.h"
#include "BenchCorpus.h"

namespace {

double MsSince(std::chrono::steady_clock::time_point Start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

std::unique_ptr<RenderTestWindow>& Novel() {
    static std::unique_ptr<RenderTestWindow> W;
    return W;
}

void BM_FirstPaintedPageOf10MB(benchmark::State& State) {
    for (auto _ : State) {
        auto T0 = std::chrono::steady_clock::now();
        const std::vector<String> Text = CorpusParagraphs(10 * 1024 * 1024);
        if (Text.empty()) {
            State.SkipWithError("corpus absent");
            return;
        }
        const double Read = MsSince(T0);
        T0 = std::chrono::steady_clock::now();
        Novel() = std::make_unique<RenderTestWindow>(u"縦書き", Text);
        const double Layout = MsSince(T0);
        T0 = std::chrono::steady_clock::now();
        Novel()->Render();
        const double Paint = MsSince(T0);
        State.counters["read_ms"] = Read;
        State.counters["analysis_layout_ms"] = Layout;
        State.counters["paint_ms"] = Paint;
        State.counters["total_ms"] = Read + Layout + Paint;
    }
}
BENCHMARK(BM_FirstPaintedPageOf10MB)->Iterations(1)->Unit(benchmark::kMillisecond);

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
