// Printing a long novel to PDF through the program's PDF printer: pages per second, the time of
// each phase (layout for the printer, drawing the papers, ending the job: the file's last pages
// compressed and written, then renamed over the target) and the peak memory of the process.
// The figures are reported, not asserted. VELLUMO_PRINT_MB sets the size of the text (10 MB of
// UTF-16 text by default, the corpus repeated to size). The argument is the count of threads that
// draw the pages (1: one, as the job was before its pages were shared out; 0: every core); the
// peak memory is the process's, so each is measured alone with --benchmark_filter. The second
// argument is the style: 0 "A4印刷" (horizontal), 1 "A4縦書き3段" (vertical, three tiers, with
// the Aozora notes read).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "../tests/render/PdfPrintJob.h"
#include "platform/Vcl_Print.h"
#include "BenchCorpus.h"

namespace {

double MsSince(std::chrono::steady_clock::time_point Start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

void BM_PrintNovelToPdf(benchmark::State& State) {
    const std::vector<String> Text = PrintBenchParagraphs(State);
    if (Text.empty()) return;
    // VELLUMO_PRINT_PDF keeps the PDF under that name (to look at it).
    const char* Keep = std::getenv("VELLUMO_PRINT_PDF");
    const std::string File =
        Keep ? std::string(Keep) : (std::filesystem::temp_directory_path() / "vellumo-bench-print.pdf").string();
    Vcl_PdfPrintWorkers = static_cast<int32_t>(State.range(0));
    double Load = 0;
    if (FILE* F = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(F, "%lf", &Load) != 1) Load = 0;
        std::fclose(F);
    }
    for (auto _ : State) {
        const char16_t* Style = State.range(1) == 1 ? u"A4縦書き3段" : u"A4印刷";
        // The vertical style reads the corpus's Aozora notes (ruby, emphasis marks), as a writer
        // of these novels sets it.
        RenderTestWindow T(Style, Text, TRect{0, 0, 1200, 900},
                           [&](RWorkStyle& S) { S.AozoraMarkupEnable = S.AozoraMarkupEnable || State.range(1) == 1; });
        double LayoutMs = 0, DrawMs = 0, EndMs = 0;
        int32_t Pages = 0;
        bool Whole = false;
        {
            // The job lays the pane out for the printer and opens the PDF, prints, ends.
            auto Start = std::chrono::steady_clock::now();
            PdfPrintJob Job(T, File, 0, 0);
            LayoutMs = MsSince(Start);
            Start = std::chrono::steady_clock::now();
            Pages = Job.Print(0, 0);
            DrawMs = MsSince(Start);
            Start = std::chrono::steady_clock::now();
            Whole = Job.End();
            EndMs = MsSince(Start);
        }
        const double Seconds = (LayoutMs + DrawMs + EndMs) / 1000;
        struct rusage Usage {};
        ::getrusage(RUSAGE_SELF, &Usage);
        State.counters["pages"] = Pages;
        State.counters["pages_per_s"] = Pages / Seconds;
        State.counters["layout_ms"] = LayoutMs;
        State.counters["draw_ms"] = DrawMs;
        State.counters["end_ms"] = EndMs;
        std::error_code Absent;
        const auto Bytes = std::filesystem::file_size(File, Absent);
        State.counters["pdf_mb"] = Absent ? 0 : Bytes / 1048576.0;
        State.counters["peak_rss_mb"] = Usage.ru_maxrss / 1024.0;
        State.counters["whole"] = Whole;
        State.counters["load"] = Load;
    }
    Vcl_PdfPrintWorkers = 0;
    if (!Keep) std::filesystem::remove(File);
}
BENCHMARK(BM_PrintNovelToPdf)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
