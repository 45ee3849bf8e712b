// Reading and writing text files: about 10 MB of real manuscripts (the Aozora corpus repeated)
// converted by iconv to Shift-JIS and read with detection, the same text written back, and the
// peak memory of loading a 100 MB file. Throughput is per UTF-16 byte of the text (2 bytes per
// element, line breaks counted as CR LF) and in characters per second. Loads run in a child
// process each, as in an editor that has just started, and are timed in processor seconds (best
// and median of the loads). The Shift-JIS load is set against iconv doing the same job in the
// same way: in a fresh child process, the file read in the same 256 KB pieces and converted by
// the C library's iconv (CP932 to UTF-16LE) into one block that holds the whole decoded text in
// memory (x_iconv, x_iconv_median: our time over that). The iconv program converting the file to
// /dev/null, which reuses one small buffer and keeps no text, is printed beside it
// (x_iconv_program). Page faults (faults, iconv_faults: of the best run) do not depend on the
// load of the machine.
// The memory figures are per byte of the file: what the loaded text holds (text), the peak of
// the load (peak) and the peak beyond the loaded text (beyond_text).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <iconv.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchCorpus.h"
#include "base/All_File.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

extern char** environ;

namespace {

// UTF-8 bytes converted by iconv to Encoding; characters the encoding lacks are left out, as
// `iconv -c` does.
std::string Convert(const std::string& utf8, const char* encoding) {
    iconv_t cd = iconv_open(encoding, "UTF-8");
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* o = out.data();
    size_t oLeft = out.size();
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &o, &oLeft) == static_cast<size_t>(-1)) {
        // Skip the character the encoding lacks: its lead byte and its continuation bytes.
        ++in;
        --inLeft;
        while (inLeft > 0 && (static_cast<uint8_t>(*in) & 0xC0) == 0x80) {
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    out.resize(out.size() - oLeft);
    return out;
}

// A scratch folder with the test files, made on first use and removed at the end.
struct Files {
    std::string Folder;
    std::string ShiftJis10;  // about 10 MB
    std::string Utf8_10;
    std::string Utf8_100;  // about 100 MB
    std::string ShiftJis100;
    int64_t Size10 = 0, Size100 = 0, SjisSize100 = 0;

    Files() {
        const std::string all = ReadCorpus();
        if (all.empty()) return;
        std::string name = StringToUtf8(SystemTempFolder()) + "/vellumo-bench-XXXXXX";
        if (!::mkdtemp(name.data())) return;
        Folder = name;
        std::string ten;
        while (ten.size() < 10u * 1000 * 1000) ten += all;
        Utf8_10 = Write("utf8-10.txt", ten);
        const std::string sjis = Convert(ten, "CP932");
        ShiftJis10 = Write("sjis-10.txt", sjis);
        Size10 = static_cast<int64_t>(sjis.size());
        std::string hundred;
        while (hundred.size() < 100u * 1000 * 1000) hundred += ten;
        Utf8_100 = Write("utf8-100.txt", hundred);
        Size100 = static_cast<int64_t>(hundred.size());
        const std::string sjis100 = Convert(hundred, "CP932");
        ShiftJis100 = Write("sjis-100.txt", sjis100);
        SjisSize100 = static_cast<int64_t>(sjis100.size());
    }
    ~Files() {
        if (!Folder.empty()) DeleteFolderTree(Utf8ToString(Folder));
    }
    std::string Write(const char* name, const std::string& bytes) const {
        const std::string path = Folder + "/" + name;
        WriteFileAtomic(Utf8ToString(path), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        return path;
    }
};

const Files& TheFiles() {
    static const Files f;
    return f;
}

bool Ready(benchmark::State& state) {
    if (TheFiles().Folder.empty()) {
        state.SkipWithError("corpus folder absent");
        return false;
    }
    return true;
}

int64_t Elements(const TStringList& lines) {
    int64_t n = 0;
    for (int32_t i = 0; i < lines.Count(); ++i) n += static_cast<int64_t>(lines[i].size()) + 2;
    return n;
}

// Characters: elements less the second halves of surrogate pairs.
int64_t Characters(const TStringList& lines) {
    int64_t n = 0;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        n += 2;
        for (const Char c : lines[i]) n += c < 0xDC00 || c > 0xDFFF;
    }
    return n;
}

void Throughput(benchmark::State& state, const TStringList& lines) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Elements(lines) * 2);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Characters(lines));
}

// Processor seconds (user and system) of a process's own usage.
double CpuSeconds(const struct rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double OwnCpuSeconds() {
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return CpuSeconds(usage);
}

// Page faults of this process so far: first touches of fresh pages, a figure that does not
// depend on the load of the machine.
int64_t OwnFaults() {
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<int64_t>(usage.ru_minflt + usage.ru_majflt);
}

// Processor seconds the iconv program takes to convert the file to UTF-16LE, writing to
// /dev/null; the best of five runs. Processor time, not wall time, so that other work on the
// machine does not count.
double IconvProgramSeconds(const std::string& file) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"iconv", "-f", "CP932", "-t", "UTF-16LE", file.c_str(), nullptr};
        pid_t pid;
        if (posix_spawnp(&pid, "iconv", &actions, nullptr, const_cast<char**>(argv), environ) != 0) return 0;
        int status = 0;
        struct rusage usage;
        ::wait4(pid, &status, 0, &usage);
        const double s = CpuSeconds(usage);
        posix_spawn_file_actions_destroy(&actions);
        best = std::min(best, s);
    }
    return best;
}

// Work() run in a fresh child process (fork: its own memory, so first touches count as in a
// program that has just started); its result, a plain record, comes back through a pipe.
// Failed when the child gives nothing back.
template <typename R, typename F>
R InChild(F&& Work, R Failed) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return Failed;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFd[0]);
        const R r = Work();
        if (::write(pipeFd[1], &r, sizeof r) != sizeof r) _exit(1);
        _exit(0);
    }
    ::close(pipeFd[1]);
    R result = Failed;
    if (::read(pipeFd[0], &result, sizeof result) != sizeof result) result = Failed;
    ::close(pipeFd[0]);
    ::waitpid(pid, nullptr, 0);
    return result;
}

// Processor seconds of iconv converting the file into memory in a fresh child process: the file
// read in 256 KB pieces (as the load reads it), each piece converted from CP932 to UTF-16LE into
// one block that grows to hold the whole text (doubling, as a string does), the text kept until
// the end; the best and the median of Runs.
struct IconvFigures {
    double Best = 0;
    double Median = 0;
    int64_t Faults = 0;  // of the best run
};
struct IconvRun {
    double Seconds = -1;
    int64_t Faults = 0;
};
IconvRun IconvInMemoryOnce(const std::string& file) {
    return InChild([&file] {
        const double start = OwnCpuSeconds();
        const int64_t faults = OwnFaults();
        IconvRun r;
        const int fd = ::open(file.c_str(), O_RDONLY);
        iconv_t cd = iconv_open("UTF-16LE", "CP932");
        if (fd >= 0 && cd != reinterpret_cast<iconv_t>(-1)) {
            constexpr size_t kPiece = 256 * 1024;
            std::vector<char> piece(kPiece + 16);
            size_t carried = 0;
            size_t capacity = 1 << 20, used = 0;
            char* text = static_cast<char*>(std::malloc(capacity));
            for (;;) {
                const ssize_t n = ::read(fd, piece.data() + carried, kPiece);
                if (n < 0) break;
                char* in = piece.data();
                size_t inLeft = carried + static_cast<size_t>(n);
                while (inLeft > 0) {
                    if (capacity - used < inLeft * 2 + 16) {
                        capacity = std::max(capacity * 2, used + inLeft * 2 + 16);
                        text = static_cast<char*>(std::realloc(text, capacity));
                    }
                    char* out = text + used;
                    size_t outLeft = capacity - used;
                    const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
                    used = capacity - outLeft;
                    if (done != static_cast<size_t>(-1)) break;
                    if (errno == EINVAL && n > 0) break;  // a sequence cut by the piece
                    if (errno != E2BIG) {                 // an invalid byte: skipped
                        ++in;
                        --inLeft;
                    }
                }
                std::memmove(piece.data(), in, inLeft);
                carried = inLeft;
                if (n == 0) break;
            }
            r.Seconds = OwnCpuSeconds() - start;
            r.Faults = OwnFaults() - faults;
            if (used == 0) r.Seconds = -1;
            std::free(text);
        }
        return r;
    }, IconvRun());
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

IconvFigures IconvInMemorySeconds(const std::string& file, int runs) {
    std::vector<double> times;
    IconvRun best;
    for (int run = 0; run < runs; ++run) {
        const IconvRun r = IconvInMemoryOnce(file);
        if (r.Seconds < 0) continue;
        times.push_back(r.Seconds);
        if (best.Seconds < 0 || r.Seconds < best.Seconds) best = r;
    }
    if (times.empty()) return {};
    return {best.Seconds, Median(times), best.Faults};
}

// Loads the file with detection in a child process, as an editor that has just started does
// (fresh memory: page faults count), and returns the processor seconds the load took, the
// UTF-16 elements and the characters of the text; a negative time when the load failed or took
// another kind than Expected.
struct LoadFigures {
    double Seconds = -1;
    int64_t Faults = 0;
    int64_t Elements = 0;
    int64_t Characters = 0;
};
LoadFigures LoadInChild(const std::string& file, TEncodeKind expected) {
    return InChild([&] {
        TStringList lines;
        TEncodeKind kind = etResearch;
        const double start = OwnCpuSeconds();
        const int64_t faults = OwnFaults();
        const int32_t result = All_LoadStringsFromFile(Utf8ToString(file), &lines, kind);
        LoadFigures r;
        r.Seconds = OwnCpuSeconds() - start;
        r.Faults = OwnFaults() - faults;
        if (result != 0 || kind != expected) r.Seconds = -1;
        r.Elements = Elements(lines);
        r.Characters = Characters(lines);
        return r;
    }, LoadFigures());
}

void LoadWithDetection(benchmark::State& state, const std::string& file, TEncodeKind expected, bool againstIconv) {
    if (!Ready(state)) return;
    LoadFigures last;
    std::vector<double> times;
    int64_t bestFaults = 0;
    double bestSeconds = 1e9;
    for (auto _ : state) {
        last = LoadInChild(file, expected);
        if (last.Seconds < 0) {
            state.SkipWithError("the file did not load as expected");
            return;
        }
        state.SetIterationTime(last.Seconds);
        times.push_back(last.Seconds);
        if (last.Seconds < bestSeconds) {
            bestSeconds = last.Seconds;
            bestFaults = last.Faults;
        }
    }
    const double best = *std::min_element(times.begin(), times.end());
    const double median = Median(times);
    state.counters["best_ms"] = best * 1000;
    state.counters["median_ms"] = median * 1000;
    state.counters["faults"] = static_cast<double>(bestFaults);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * last.Elements * 2);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * last.Characters);
    if (!againstIconv) return;
    const IconvFigures inMemory = IconvInMemorySeconds(file, static_cast<int>(times.size()));
    state.counters["iconv_best_ms"] = inMemory.Best * 1000;
    state.counters["iconv_median_ms"] = inMemory.Median * 1000;
    state.counters["iconv_faults"] = static_cast<double>(inMemory.Faults);
    // Best against best (other work on the machine only ever adds) and median against median.
    state.counters["x_iconv"] = inMemory.Best > 0 ? best / inMemory.Best : 0;
    state.counters["x_iconv_median"] = inMemory.Median > 0 ? median / inMemory.Median : 0;
    const double programSeconds = IconvProgramSeconds(file);
    state.counters["iconv_program_best_ms"] = programSeconds * 1000;
    state.counters["x_iconv_program"] = programSeconds > 0 ? best / programSeconds : 0;
}

void BM_LoadShiftJis10MBWithDetection(benchmark::State& state) {
    LoadWithDetection(state, TheFiles().ShiftJis10, etSJIS, true);
}
void BM_LoadUtf8_10MBWithDetection(benchmark::State& state) {
    LoadWithDetection(state, TheFiles().Utf8_10, etUTF8N, false);
}
BENCHMARK(BM_LoadShiftJis10MBWithDetection)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_LoadUtf8_10MBWithDetection)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The wall time of the 10 MB UTF-8 novel read ahead as the program reads a document named at its
// start: from starting the read to the load taking its result (the read's thread, the load's
// look for what a killed save left and its waiting for the read), in a fresh child process each; medians of the wall and processor times. The
// lines are kept, as the editor keeps them: freeing them is no part of the wait.
struct WallFigures {
    double Wall = -1;
    double Cpu = -1;
};
void BM_PreloadUtf8_10MB(benchmark::State& state) {
    if (!Ready(state)) return;
    const String file = Utf8ToString(TheFiles().Utf8_10);
    std::vector<double> walls, cpus;
    for (auto _ : state) {
        const WallFigures r = InChild([&] {
            const auto start = std::chrono::steady_clock::now();
            const double cpu = OwnCpuSeconds();
            All_PreloadStringsFromFile(file);
            static TStringList lines;
            TEncodeKind kind = etResearch;
            RTextFileReport report;
            WallFigures f;
            if (All_LoadStringsFromFile(file, &lines, kind, &report) != 0 || kind != etUTF8N) return f;
            f.Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            f.Cpu = OwnCpuSeconds() - cpu;
            return f;
        }, WallFigures());
        if (r.Wall < 0) {
            state.SkipWithError("the file was not read as expected");
            return;
        }
        state.SetIterationTime(r.Wall);
        walls.push_back(r.Wall);
        cpus.push_back(r.Cpu);
    }
    state.counters["wall_median_ms"] = Median(walls) * 1000;
    state.counters["cpu_median_ms"] = Median(cpus) * 1000;
}
BENCHMARK(BM_PreloadUtf8_10MB)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void SaveAs(benchmark::State& state, TEncodeKind kind) {
    if (!Ready(state)) return;
    TStringList lines;
    TEncodeKind read = etResearch;
    All_LoadStringsFromFile(Utf8ToString(TheFiles().Utf8_10), &lines, read);
    const String out = Utf8ToString(TheFiles().Folder + "/out.txt");
    for (auto _ : state) All_SaveStringsToFile(out, &lines, kind);
    Throughput(state, lines);
}
void BM_SaveShiftJis10MB(benchmark::State& state) { SaveAs(state, etSJIS); }
void BM_SaveUtf8_10MB(benchmark::State& state) { SaveAs(state, etUTF8N); }
BENCHMARK(BM_SaveShiftJis10MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveUtf8_10MB)->Unit(benchmark::kMillisecond)->UseRealTime();

int64_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<int64_t>(resident) * ::sysconf(_SC_PAGESIZE);
}

// Loads the file in a child process (its peak is its own) and reports, per byte of file, the
// memory the loaded text holds and the peak beyond it.
void PeakOfLoading(benchmark::State& state, const std::string& file, int64_t size) {
    if (!Ready(state)) return;
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return;
    for (auto _ : state) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeFd[0]);
            const int64_t before = ResidentBytes();
            TStringList lines;
            TEncodeKind kind = etResearch;
            const int32_t result = All_LoadStringsFromFile(Utf8ToString(file), &lines, kind);
            const int64_t after = ResidentBytes();
            struct rusage usage;
            ::getrusage(RUSAGE_SELF, &usage);
            const int64_t figures[4] = {before, after, static_cast<int64_t>(usage.ru_maxrss) * 1024, result};
            if (::write(pipeFd[1], figures, sizeof figures) != sizeof figures) _exit(1);
            _exit(0);
        }
        int64_t figures[4] = {0, 0, 0, -1};
        if (::read(pipeFd[0], figures, sizeof figures) != sizeof figures) state.SkipWithError("no figures");
        ::waitpid(pid, nullptr, 0);
        const double b = static_cast<double>(size);
        state.counters["load_result"] = static_cast<double>(figures[3]);
        state.counters["text_B/fileB"] = static_cast<double>(figures[1] - figures[0]) / b;
        state.counters["peak_B/fileB"] = static_cast<double>(figures[2] - figures[0]) / b;
        state.counters["beyond_text_B/fileB"] = static_cast<double>(figures[2] - figures[1]) / b;
    }
    ::close(pipeFd[0]);
    ::close(pipeFd[1]);
}
void BM_PeakMemoryLoadingUtf8_100MB(benchmark::State& state) {
    PeakOfLoading(state, TheFiles().Utf8_100, TheFiles().Size100);
}
void BM_PeakMemoryLoadingShiftJis100MB(benchmark::State& state) {
    PeakOfLoading(state, TheFiles().ShiftJis100, TheFiles().SjisSize100);
}
BENCHMARK(BM_PeakMemoryLoadingUtf8_100MB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PeakMemoryLoadingShiftJis100MB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
