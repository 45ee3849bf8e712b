// Memory of the laid-out lines over a whole novel: the resident size of the process while the
// corpus's paragraphs (repeated to 10 MB of UTF-16 text, VELLUMO_BENCH_MEMORY_MB another size)
// are read through page by page in a vertical window (each page scrolled to and painted), and
// while the same novel is printed through the program's print-to-PDF path. The figures are the
// resident size in MB before the window is made, when it shows its first page, and after each
// quarter of the read-through or of the printed sheets; and the peak beyond what the process
// held before the window, less the text itself (2 bytes a character), per character. Reported,
// not asserted.
//
// Then one unwrapped paragraph (style シンプル) of 10 K, 40 K and 1 M characters opened in a
// window: the heap the window holds per character of the paragraph (an old view made a copy of
// the line for every character: 10 K characters took 0.46 GB, 40 K did not open).
// VELLUMO_BENCH_UNWRAPPED_MAX skips longer paragraphs (a run of an old build).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../tests/render/PdfPrintJob.h"
#include "../tests/render/RenderTestWindow.h"
#include "BenchCorpus.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "platform/Vcl_Print.h"

namespace {

double ResidentMB() {
    std::ifstream In("/proc/self/statm");
    int64_t Size = 0, Resident = 0;
    In >> Size >> Resident;
    return static_cast<double>(Resident) * 4096 / 1e6;
}

size_t NovelBytes() {
    const char* Mb = std::getenv("VELLUMO_BENCH_MEMORY_MB");
    const long Value = Mb != nullptr ? std::strtol(Mb, nullptr, 10) : 0;
    return (Value > 0 ? static_cast<size_t>(Value) : 10u) * 1024 * 1024;
}

int64_t Characters(const std::vector<String>& Text) {
    int64_t N = 0;
    for (const String& S : Text) N += static_cast<int64_t>(S.size());
    return N;
}

// The counters of one run: the size before, at the first page and at each quarter, and the peak
// beyond the text per character.
struct RResident {
    double Before = 0, Peak = 0;
    void Report(benchmark::State& State, int64_t Chars) const {
        State.counters["MB_before"] = Before;
        State.counters["chars_M"] = static_cast<double>(Chars) / 1e6;
        State.counters["bytes_per_char_beyond_text"] = (Peak - Before) * 1e6 / static_cast<double>(Chars) - 2;
    }
    void Note(benchmark::State& State, const char* Name) {
        const double Now = ResidentMB();
        Peak = std::max(Peak, Now);
        State.counters[Name] = Now;
    }
};

const char* const QuarterNames[] = {"MB_q1", "MB_q2", "MB_q3", "MB_q4"};

void BM_ReadThroughResident(benchmark::State& State) {
    for (auto _ : State) {
        std::vector<String> Text = CorpusParagraphs(NovelBytes());
        if (Text.empty()) return State.SkipWithError("corpus absent");
        const int64_t Chars = Characters(Text);
        RResident R;
        R.Before = R.Peak = ResidentMB();
        auto T = std::make_unique<RenderTestWindow>(u"縦書き", std::move(Text), TRect{0, 0, 1200, 900});
        T->Render();
        R.Note(State, "MB_first_page");
        TEditWorkScroll& S = *T->Work().Scroll;
        const int32_t Max = S.MaxScrollVolumeLine(), Step = T->Now().PartitionWidth;
        int32_t Quarter = 0, Pages = 0;
        for (int32_t V = 0; V <= Max; V += Step) {
            S.SetScrollLineVolume(V);
            T->Render();
            ++Pages;
            while (Quarter < 4 && V + Step > static_cast<int64_t>(Max) * (Quarter + 1) / 4) R.Note(State, QuarterNames[Quarter++]);
        }
        State.counters["pages"] = Pages;
        R.Report(State, Chars);
    }
}
BENCHMARK(BM_ReadThroughResident)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PrintToPdfResident(benchmark::State& State) {
    for (auto _ : State) {
        std::vector<String> Text = CorpusParagraphs(NovelBytes());
        if (Text.empty()) return State.SkipWithError("corpus absent");
        const int64_t Chars = Characters(Text);
        const std::string File = (std::filesystem::temp_directory_path() / "vellumo-bench-print.pdf").string();
        RResident R;
        R.Before = R.Peak = ResidentMB();
        auto T = std::make_unique<RenderTestWindow>(u"A4縦書き3段", std::move(Text), TRect{0, 0, 1200, 900});
        R.Note(State, "MB_first_page");
        {
            PdfPrintJob Job(*T, File, 0, 0);
            const int32_t Papers = T->Work().StartEnd->FPaperCount;
            int32_t Sheets = 0, Quarter = 0;
            T->Win.EditDraw->OnProgress = [&](const String&, const String&, bool, bool&) {
                ++Sheets;
                while (Quarter < 4 && Sheets > static_cast<int64_t>(Papers) * (Quarter + 1) / 4)
                    R.Note(State, QuarterNames[Quarter++]);
            };
            Job.Print(0, 0);
            Job.End();
            while (Quarter < 4) R.Note(State, QuarterNames[Quarter++]);
            State.counters["sheets"] = Papers;
        }
        R.Report(State, Chars);
        T.reset();
        std::filesystem::remove(File);
    }
}
BENCHMARK(BM_PrintToPdfResident)->Iterations(1)->Unit(benchmark::kSecond);

int64_t HeapInUse() {
    const struct mallinfo2 Info = mallinfo2();
    return static_cast<int64_t>(Info.uordblks + Info.hblkhd);
}

void BM_UnwrappedParagraphHeap(benchmark::State& State) {
    const int64_t Length = State.range(0);
    const char* Max = std::getenv("VELLUMO_BENCH_UNWRAPPED_MAX");
    if (Max != nullptr && Length > std::strtol(Max, nullptr, 10)) return State.SkipWithError("longer than asked");
    String Paragraph;
    for (const String& P : CorpusParagraphs(static_cast<size_t>(Length) * 2)) {
        Paragraph += P;
        if (static_cast<int64_t>(Paragraph.size()) >= Length) break;
    }
    if (static_cast<int64_t>(Paragraph.size()) < Length) return State.SkipWithError("corpus absent");
    Paragraph.resize(static_cast<size_t>(Length));
    for (auto _ : State) {
        const int64_t Before = HeapInUse();
        const double Resident = ResidentMB();
        auto T = std::make_unique<LayoutTestWindow>(u"シンプル", std::vector<String>{Paragraph});
        State.counters["heap_bytes_per_char"] = static_cast<double>(HeapInUse() - Before) / static_cast<double>(Length);
        State.counters["MB_resident_added"] = ResidentMB() - Resident;
        State.counters["chars_shown"] = T->Work().View->GetViewCharLength(pnBody, 0);
    }
}
BENCHMARK(BM_UnwrappedParagraphHeap)->Arg(10000)->Arg(40000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
