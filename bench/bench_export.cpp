// The PDF and DOCX exports of a long novel through the program's own commands: an editor window
// opens the corpus repeated to size (10 MB of UTF-16 text by default, VELLUMO_PRINT_MB sets it)
// in the A4 vertical style "A4縦書き3段", then TEditFile::ExportPdf writes the PDF (dialogs
// answered by the script) and TEditFile::ExportOoxmlFile the DOCX with the shipped novel
// template. Reported, not asserted: seconds from the open document to the closed file, pages,
// pages per second, the phases of the PDF job (layout for the printer up to the first sheet,
// drawing every sheet, writing the PDF's end and renaming it into place), the peak resident
// memory and the bytes a character it took beyond the process after opening the document; and,
// when LibreOffice is installed, the seconds it takes to print the same DOCX to PDF, and how many
// times faster the program's PDF was (the aim: 10 times).
//
// The PDF is exported VELLUMO_EXPORT_RUNS times (3 by default) with its pages drawn on every core
// and as often drawn by one worker beside the drawing thread ("one thread": until 2026-12-16 the
// toolkit's writer drawn into directly, whose text maps it spoilt), the two
// alternated; the figures are the medians, with the load average before and after, and the
// processor seconds of the drawing thread (the program's own layout and drawing of each page, which
// limits the job on every core). VELLUMO_EXPORT_KEEP_PDF names a file that keeps the last PDF of
// every core (and with ".one-thread.pdf" added, of one thread), to compare the output of two builds.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

// The tests' fixtures are not read here; their folder is named for the start-up helpers only.
#ifndef VELLUMO_TEST_DATA
#define VELLUMO_TEST_DATA ""
#endif
#include "../tests/shell/ShellTestApp.h"
#include "BenchCorpus.h"
#include "dialogs/Form_ExecuteScript.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Print.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_Print.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point A, Clock::time_point B) { return std::chrono::duration<double>(B - A).count(); }

double ResidentMb() {
    long Pages = 0, Resident = 0;
    if (FILE* F = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(F, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
        std::fclose(F);
    }
    return Resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double LoadAverage() {
    double Load = 0;
    if (FILE* F = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(F, "%lf", &Load) != 1) Load = 0;
        std::fclose(F);
    }
    return Load;
}

double Median(std::vector<double> Values) {
    if (Values.empty()) return 0;
    std::sort(Values.begin(), Values.end());
    const size_t Half = Values.size() / 2;
    return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
}

// Processor seconds of the calling thread: the drawing thread's own work, which the load of the
// machine changes less than the time on the clock.
double ThreadCpuSeconds() {
    struct timespec Now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
    return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) / 1e9;
}

double PeakMb() {
    struct rusage Usage {};
    ::getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss / 1024.0;
}

void BM_ExportNovel(benchmark::State& State) {
    const std::vector<String> Text = PrintBenchParagraphs(State);
    if (Text.empty()) return;
    for (auto _ : State) {
        ShellTestApp T;
        const std::string Doc = T.User.Folder + "/docs/novel.txt";
        double Chars = 0;
        {
            std::ofstream Out(Doc, std::ios::binary);
            for (const String& Line : Text) {
                Out << StringToUtf8(Line) << '\n';
                Chars += static_cast<double>(Line.size());
            }
        }
        const auto Open = Clock::now();
        T.Start({Utf8ToString(Doc)});
        TWin* Win = T.App->Win;
        if (!Win) {
            State.SkipWithError("the window did not open");
            return;
        }
        Win->EditFile->GetTextFile()->Option()->FileStyleName = u"A4縦書き3段";
        Win->ReflectWinStyle(true, true, false, false, true);
        const auto Opened = Clock::now();
        const double AfterOpenMb = ResidentMb();

        OpenOutputFileHook = [](const String&) {};
        Clock::time_point FirstSheet{}, LastSheet{};
        int32_t Reports = 0;
        PrintProgressHook = [&](const String&, bool, bool&) {
            LastSheet = Clock::now();
            if (Reports++ == 0) FirstSheet = LastSheet;
        };
        const std::string Pdf = T.User.Folder + "/docs/novel.pdf";
        const char* RunsText = std::getenv("VELLUMO_EXPORT_RUNS");
        const int Runs = RunsText ? std::max(1, std::atoi(RunsText)) : 3;
        const double LoadBefore = LoadAverage();
        std::vector<double> Parallel, Serial, Layout, Draw, Write, MainCpu;
        Clock::time_point Start{}, Done{};
        for (int Run = 0; Run < Runs; ++Run) {
            // One thread first, then every core; the figures of the last are those reported.
            for (const int32_t Workers : {1, 0}) {
                Vcl_PdfPrintWorkers = Workers;
                Reports = 0;
                std::filesystem::remove(Pdf);  // no question about replacing it
                Start = Clock::now();
                const double CpuStart = ThreadCpuSeconds();
                {
                    TDialogScript Script({DialogAnswerOk(), DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
                    Win->EditFile->ExportPdf(false);
                }
                Done = Clock::now();
                const double Cpu = ThreadCpuSeconds() - CpuStart;
                std::printf("  PDF run %d, %s: %.2f s (drawing thread %.2f s of processor)\n", Run + 1,
                            Workers == 1 ? "one thread" : "every core", Seconds(Start, Done), Cpu);
                (Workers == 1 ? Serial : Parallel).push_back(Seconds(Start, Done));
                if (const char* Keep = std::getenv("VELLUMO_EXPORT_KEEP_PDF"); Keep && *Keep)
                    std::filesystem::copy_file(Pdf, std::string(Keep) + (Workers == 1 ? ".one-thread.pdf" : ""),
                                               std::filesystem::copy_options::overwrite_existing);
                if (Workers == 0) {
                    MainCpu.push_back(Cpu);
                    Layout.push_back(Seconds(Start, FirstSheet));
                    Draw.push_back(Seconds(FirstSheet, LastSheet));
                    Write.push_back(Seconds(LastSheet, Done));
                }
            }
        }
        Vcl_PdfPrintWorkers = 0;
        PrintProgressHook = nullptr;
        const double PdfPeakMb = PeakMb();
        const int32_t Pages = Win->FocusWork() ? Win->FocusWork()->StartEnd->PageCount() : 0;

        const std::string Docx = T.User.Folder + "/docs/novel.docx";
        const auto DocxStart = Clock::now();
        {
            TDialogScript Script({DialogAnswerOk({Utf8ToString(Docx), u"OoxmlFormatName=小説A4縦書き\nOpenFile=0"})});
            Win->EditFile->ExportOoxmlFile();
        }
        const auto DocxDone = Clock::now();
        OpenOutputFileHook = nullptr;

        // A word processor printing the same text as a vertical document (the DOCX, in the
        // vertical novel template) on the same machine in the same run, when one is installed.
        double WordProcessorSeconds = 0;
        if (std::system("command -v soffice > /dev/null 2>&1") == 0) {
            TempFolder Profile("vellumo-bench-lo-");
            const std::string Command = "timeout 900 soffice -env:UserInstallation=file://" + Profile.path +
                                        " --headless --convert-to pdf --outdir '" + Profile.path + "' '" + Docx +
                                        "' > /dev/null 2>&1";
            const auto WordStart = Clock::now();
            if (std::system(Command.c_str()) == 0) WordProcessorSeconds = Seconds(WordStart, Clock::now());
        }

        const double Total = Median(Parallel), SerialTotal = Median(Serial);
        const double LoadAfter = LoadAverage();
        State.counters["chars"] = Chars;
        State.counters["open_s"] = Seconds(Open, Opened);
        State.counters["pdf_s"] = Total;
        State.counters["pdf_one_thread_s"] = SerialTotal;
        State.counters["pdf_drawing_thread_cpu_s"] = Median(MainCpu);
        State.counters["cores"] = std::thread::hardware_concurrency();
        State.counters["load_before"] = LoadBefore;
        State.counters["load_after"] = LoadAfter;
        State.counters["sheets"] = Reports - 1;  // the last report closes the job
        State.counters["pages"] = Pages;
        State.counters["pages_per_s"] = Pages / Total;
        State.counters["layout_s"] = Median(Layout);
        State.counters["draw_s"] = Median(Draw);
        State.counters["pdf_write_s"] = Median(Write);
        State.counters["pdf_mb"] = std::filesystem::exists(Pdf) ? std::filesystem::file_size(Pdf) / 1048576.0 : 0;
        State.counters["peak_rss_mb"] = PdfPeakMb;
        State.counters["bytes_per_char_beyond_open"] = (PdfPeakMb - AfterOpenMb) * 1048576.0 / Chars;
        State.counters["docx_s"] = Seconds(DocxStart, DocxDone);
        State.counters["word_processor_pdf_s"] = WordProcessorSeconds;
        State.counters["times_faster_than_word_processor"] = WordProcessorSeconds > 0 ? WordProcessorSeconds / Total : 0;
        std::printf("PDF of %.1f M characters, %d pages, median of %d: %.2f s on every core (%u), %.2f s in one thread "
                    "(%.1fx); the drawing thread's processor time %.2f s\n",
                    Chars / 1e6, Pages, Runs, Total, std::thread::hardware_concurrency(), SerialTotal,
                    Total > 0 ? SerialTotal / Total : 0.0, Median(MainCpu));
        if (WordProcessorSeconds > 0)
            std::printf("word processor (LibreOffice) on the same text as DOCX: %.1f s; the program %.1fx faster "
                        "(one thread %.1fx); aim 10x\n",
                        WordProcessorSeconds, WordProcessorSeconds / Total, WordProcessorSeconds / SerialTotal);
        else
            std::printf("word processor: soffice not installed (scripts/bench installs it); aim 10x\n");
        std::printf("load average %.1f before, %.1f after\n", LoadBefore, LoadAfter);
        State.counters["docx_mb"] =
            std::filesystem::exists(Docx) ? std::filesystem::file_size(Docx) / 1048576.0 : 0;
    }
}
BENCHMARK(BM_ExportNovel)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
