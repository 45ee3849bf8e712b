// Start-up of the real program: the time from process start to the first painted page of a 10 MB
// novel, for each built-in style. The figures are reported, not asserted.
//
// Each run starts build/Vellumo3 (beside this program; VELLUMO_FIRST_PAINT_PROGRAM names another
// build, for before/after figures in one run) with VELLUMO_FIRST_PAINT_EXIT=1 on the novel; the
// program prints "first paint: <ms> ms" when its window has painted the first page and ends (the
// time counts from the moment the system started the process, libraries loading included).
// first_paint_ms is that figure, wall_ms the time from starting the process to its end as this
// program sees it, cpu_ms the processor time the program used in all its threads (user and
// system, from the ended process's resource usage): on a loaded machine the wall figures vary
// with the load, the processor time much less.
//
// The style is chosen the way a writer's returning document chooses it: the document's option
// file names it. The runs share one scratch user (HOME and the XDG folders under a temporary
// folder) whose application ini names a scratch documents folder; before the runs this program
// writes the document's option file there with the style's name, then starts the editor on the
// novel. The novel is the corpus's paragraphs repeated to 10 MB of UTF-16 text, written as UTF-8
// with CR LF line ends.
//
// A returning writer's start is measured: before a style's run its fonts are measured into the
// application ini through the program's own routine (ResearchFontOfStyle), as the program keeps
// them after its first start with the style, and the editor is started once on it unmeasured
// (files in the system's cache). VELLUMO_FIRST_PAINT_COLD=1 measures the very first start
// instead (no fonts in the ini, no run before).
//
// The window system: QT_QPA_PLATFORM as set, else xcb when DISPLAY is set (run it under
// `xvfb-run -a`), else offscreen. Pick styles with --benchmark_filter (the names are
// "BM_FirstPaint/<index>_<style name>"), e.g. --benchmark_filter='/(2|3|28)_'.
//
// VELLUMO_FIRST_PAINT_RUNS=n starts the program n times per style (after the unmeasured start)
// and reports the medians of the three figures. VELLUMO_FIRST_PAINT_BASELINE names a second
// build (a program file also named Vellumo3, so that both read the same scratch ini): its
// starts alternate with the measured program's, on the same files in the same minutes, and its
// medians are reported as base_first_paint_ms, base_wall_ms and base_cpu_ms. On a machine
// that others load, before and after figures are comparable only when taken this way.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchCorpus.h"
#include "drawing/All_FontMeasure.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_StyleDefault.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr size_t kNovelBytes = 10u << 20;
constexpr int kTimeoutSeconds = 120;

struct TScratch {
    fs::path Root, Novel, Program, Baseline;
    bool Ready = false;
    std::string Error;
    ~TScratch() {
        std::error_code Ec;
        if (!Root.empty()) fs::remove_all(Root, Ec);
    }
};

// The scratch user, the application ini and the novel.
void Prepare(TScratch& R) {
    {
        const char* Other = std::getenv("VELLUMO_FIRST_PAINT_PROGRAM");
        R.Program = Other ? fs::path(Other) : fs::read_symlink("/proc/self/exe").parent_path() / "Vellumo3";
        if (!fs::exists(R.Program)) {
            R.Error = "no program " + R.Program.string();
            return;
        }
        if (const char* Base = std::getenv("VELLUMO_FIRST_PAINT_BASELINE")) {
            R.Baseline = Base;
            if (!fs::exists(R.Baseline) || R.Baseline.filename() != R.Program.filename()) {
                R.Error = "the baseline program must exist and have the name " + R.Program.filename().string();
                return;
            }
        }
        const std::vector<String> Paragraphs = CorpusParagraphs(kNovelBytes);
        if (Paragraphs.empty()) {
            R.Error = "the corpus is absent (" + std::string(VELLUMO_CORPUS) + ")";
            return;
        }
        char Template[] = "/tmp/vellumo-firstpaint-XXXXXX";
        if (!::mkdtemp(Template)) {
            R.Error = "no scratch folder";
            return;
        }
        R.Root = Template;
        for (const char* Sub : {"home", "data", "config", "cache", "run", "docs"}) fs::create_directories(R.Root / Sub);
        ::chmod((R.Root / "run").c_str(), 0700);
        ::setenv("HOME", (R.Root / "home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (R.Root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (R.Root / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (R.Root / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (R.Root / "run").c_str(), 1);
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);

        R.Novel = R.Root / "docs" / "novel.txt";
        std::ofstream Out(R.Novel, std::ios::binary);
        for (const String& P : Paragraphs) Out << StringToUtf8(P) << "\r\n";
        Out.close();

        // The program's ini: its data folder and ini are named after the program file, not after
        // this one.
        const fs::path IniFolder = R.Root / "data" / R.Program.filename();
        fs::create_directories(IniFolder);
        TMemIniFile Ini(Utf8ToString((IniFolder / (R.Program.filename().string() + ".ini")).string()));
        TAppOption Option(&Ini);
        Option.ReadIniAppOption();
        Option.DefaultDocumentPath = Utf8ToString((R.Root / "docs").string()) + u"/";
        Option.FileOptionPath = Option.DefaultDocumentPath + u"FileOption/";
        fs::create_directories(R.Root / "docs" / "FileOption");
        if (!Option.WriteIniAppOption()) {
            R.Error = "the scratch ini could not be written";
            return;
        }
        R.Ready = true;
    }
}

// Made once; removed when the program ends.
TScratch& Scratch() {
    static TScratch S;
    static const bool Prepared = (Prepare(S), true);
    (void)Prepared;
    return S;
}

bool Cold() {
    const char* Value = std::getenv("VELLUMO_FIRST_PAINT_COLD");
    return Value && std::strcmp(Value, "1") == 0;
}

// The document's option file names the style. For a returning writer's start the style's fonts
// are measured into the application ini first, as the program keeps them after its first start
// with the style.
bool ChooseStyle(const String& StyleName) {
    TScratch& S = Scratch();
    const fs::path IniName = S.Root / "data" / S.Program.filename() / (S.Program.filename().string() + ".ini");
    TMemIniFile Ini(Utf8ToString(IniName.string()));
    TAppOption Option(&Ini);
    Option.ReadIniAppOption();
    SetAppOption(&Option);
    bool Written = false;
    {
        TEditFileOption File;
        File.SetOwnerFileNameWithPathWithExt(Utf8ToString(S.Novel.string()));
        File.FileStyleName = StyleName;
        Written = File.WriteIniFileOption();
    }
    if (!Cold()) {
        Vcl_EnsureApplication();
        ResearchFontOfStyle(Option, Option.StyleList().GetWinStyle(StyleName));
    }
    SetAppOption(nullptr);
    Option.ExecutedAppOpionIni = true;  // this program changed nothing of the application's options
    return Written;
}

struct TRun {
    double FirstPaintMs = -1;
    double WallMs = -1;
    double CpuMs = -1;
    std::string Error;
};

// Starts the editor (the measured program, or the one given) on the novel with the first-paint
// switch and reads its figure.
TRun RunProgram(const fs::path& Which = {}) {
    TScratch& S = Scratch();
    TRun Result;
    int Pipe[2];
    if (::pipe(Pipe) != 0) {
        Result.Error = "no pipe";
        return Result;
    }
    std::vector<std::string> Env;
    for (char** E = environ; *E; ++E)
        if (std::strncmp(*E, "VELLUMO_FIRST_PAINT_EXIT=", 25) != 0) Env.emplace_back(*E);
    Env.emplace_back("VELLUMO_FIRST_PAINT_EXIT=1");
    std::vector<char*> EnvP;
    for (std::string& E : Env) EnvP.push_back(E.data());
    EnvP.push_back(nullptr);
    std::string Program = (Which.empty() ? S.Program : Which).string(), Novel = S.Novel.string();
    char* Argv[] = {Program.data(), Novel.data(), nullptr};

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    const std::string Log = (S.Root / "stderr.log").string();
    posix_spawn_file_actions_addopen(&Actions, 2, Log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    pid_t Pid = 0;
    const auto T0 = std::chrono::steady_clock::now();
    const int Spawned = posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv, EnvP.data());
    posix_spawn_file_actions_destroy(&Actions);
    ::close(Pipe[1]);
    if (Spawned != 0) {
        ::close(Pipe[0]);
        Result.Error = "the program did not start";
        return Result;
    }
    std::thread Watchdog([Pid, T0] {
        // Ends a run that never paints (the pipe then closes).
        while (std::chrono::steady_clock::now() - T0 < std::chrono::seconds(kTimeoutSeconds)) {
            if (::kill(Pid, 0) != 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(Pid, SIGKILL);
    });
    std::string Output;
    char Buffer[512];
    for (ssize_t N; (N = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Output.append(Buffer, static_cast<size_t>(N));
    ::close(Pipe[0]);
    int Status = 0;
    struct rusage Usage {};
    ::wait4(Pid, &Status, 0, &Usage);
    Result.WallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
    Result.CpuMs = (Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec) * 1000.0 +
                   (Usage.ru_utime.tv_usec + Usage.ru_stime.tv_usec) / 1000.0;
    Watchdog.join();
    const size_t At = Output.find("first paint: ");
    if (At == std::string::npos)
        Result.Error = "no first paint (see " + Log + ")";
    else
        Result.FirstPaintMs = std::strtod(Output.c_str() + At + 13, nullptr);
    return Result;
}

void BM_FirstPaint(benchmark::State& State, int StyleIndex) {
    TScratch& S = Scratch();
    if (!S.Ready) {
        State.SkipWithError(S.Error.c_str());
        for (auto _ : State) {}
        return;
    }
    if (!ChooseStyle(DefaultStyleNames[StyleIndex])) {
        State.SkipWithError("the document's option file could not be written");
        for (auto _ : State) {}
        return;
    }
    const bool WithBaseline = !S.Baseline.empty();
    if (!Cold()) {
        RunProgram();
        if (WithBaseline) RunProgram(S.Baseline);
    }
    std::vector<TRun> Runs, BaseRuns;
    std::string Error;
    for (auto _ : State) {
        // Alternately first, so that neither program always follows the other.
        const bool BaseFirst = WithBaseline && Runs.size() % 2 == 1;
        if (BaseFirst) BaseRuns.push_back(RunProgram(S.Baseline));
        Runs.push_back(RunProgram());
        if (WithBaseline && !BaseFirst) BaseRuns.push_back(RunProgram(S.Baseline));
        Error = !Runs.back().Error.empty() ? Runs.back().Error : WithBaseline ? BaseRuns.back().Error : "";
        if (!Error.empty()) {
            State.SkipWithError(Error.c_str());
            break;
        }
        State.SetIterationTime(Runs.back().FirstPaintMs / 1000.0);
    }
    if (!Error.empty()) return;
    auto median = [](const std::vector<TRun>& From, double TRun::*Field) {
        std::vector<double> Values;
        for (const TRun& R : From) Values.push_back(R.*Field);
        if (Values.empty()) return -1.0;
        std::sort(Values.begin(), Values.end());
        const size_t Half = Values.size() / 2;
        return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
    };
    State.counters["first_paint_ms"] = median(Runs, &TRun::FirstPaintMs);
    State.counters["wall_ms"] = median(Runs, &TRun::WallMs);
    State.counters["cpu_ms"] = median(Runs, &TRun::CpuMs);
    if (WithBaseline) {
        State.counters["base_first_paint_ms"] = median(BaseRuns, &TRun::FirstPaintMs);
        State.counters["base_wall_ms"] = median(BaseRuns, &TRun::WallMs);
        State.counters["base_cpu_ms"] = median(BaseRuns, &TRun::CpuMs);
    }
}

int32_t RunsPerStyle() {
    const char* Value = std::getenv("VELLUMO_FIRST_PAINT_RUNS");
    return Value ? std::clamp(std::atoi(Value), 1, 100) : 1;
}

// The image-viewing style shows pictures, not a novel: it is left out.
const bool Registered = [] {
    for (int32_t i = 0; i < DefaultStyleCount; ++i) {
        if (String(DefaultStyleNames[i]) == u"画像閲覧") continue;
        const std::string Name = "BM_FirstPaint/" + std::to_string(i) + "_" + StringToUtf8(DefaultStyleNames[i]);
        benchmark::RegisterBenchmark(Name.c_str(), BM_FirstPaint, i)
            ->Iterations(RunsPerStyle())
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
