// Start-up of the real program: the time from process start to the first painted page of a 10 MB
// novel, for each built-in style, and where that time goes. The figures are reported, not
// asserted.
//
// Each run starts build/Vellumo3 (beside this program; VELLUMO_FIRST_PAINT_PROGRAM names another
// build, for before/after figures in one run) with VELLUMO_FIRST_PAINT_EXIT=1 and
// VELLUMO_START_PHASES=1 on the novel; the program prints the phases of its start and "first
// paint: <ms> ms" when its window has painted the first page, and ends (the time counts from the
// moment the system started the process, libraries loading included). first_paint_ms is that
// figure, wall_ms the time from starting the process to its end as this program sees it, cpu_ms
// the processor time the program used in all its threads (user and system, from the ended
// process's resource usage): on a loaded machine the wall figures vary with the load, the
// processor time much less.
//
// Two starts are measured for every style, each its own benchmark ("BM_FirstPaint/<index>_<style
// name>/returning" and ".../first"):
// - returning: a writer who has used the program and the style. The runs share one scratch user
//   (HOME and the XDG folders under a temporary folder) whose application ini names a scratch
//   documents folder; the style's fonts are measured into that ini through the program's own
//   routine (ResearchFontOfStyle), as the program keeps them after its first start with the
//   style, and the editor is started once unmeasured (files in the system's cache).
// - first: the very first start of a new user: every run gets a user folder of its own, empty
//   (no application ini, no font cache, no documents folder) but for the document's option
//   file in the default place, which names the style.
// Either way the style is chosen the way a writer's document chooses it: the document's option
// file names it. The novel is the corpus's paragraphs repeated to 10 MB of UTF-16 text, written as
// UTF-8 with CR LF line ends, in a folder of its own (in the system's cache after the first run).
// VELLUMO_FIRST_PAINT_STARTS=first or =returning measures only that start.
//
// The window system: QT_QPA_PLATFORM as set, else xcb when DISPLAY is set (run it under
// `xvfb-run -a`), else offscreen. Pick styles with --benchmark_filter (the names are
// "BM_FirstPaint/<index>_<style name>/<start>"), e.g. --benchmark_filter='/(2|3|28)_'.
//
// VELLUMO_FIRST_PAINT_RUNS=n starts the program n times per style and start (after the
// unmeasured start of a returning one) and reports the medians of the figures.
// VELLUMO_FIRST_PAINT_BASELINE names a second build (a program file also named Vellumo3, so that
// both read the same scratch ini): its starts alternate with the measured program's, on the same
// files in the same minutes, and its medians are reported as base_first_paint_ms, base_wall_ms and
// base_cpu_ms. On a machine that others load, before and after figures are comparable only when
// taken this way.
//
// At the end a table gives every style and start by phase (the program's own phases, see
// platform/Vcl_StartPhase.h; medians of the wall times in ms, "process" timed from this program's
// start of the process to the program's main), with the first paint and the processor time, the
// baseline's row under each, and the load average before and after the runs.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
#include "platform/Vcl_StartPhase.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_StyleDefault.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr size_t kNovelBytes = 10u << 20;
constexpr int kTimeoutSeconds = 120;

enum TStart { stReturning, stFirst };
const char* const StartNames[] = {"returning", "first"};

struct TScratch {
    fs::path Root, Novel, Program, Baseline;
    bool Ready = false;
    std::string Error;
    ~TScratch() {
        std::error_code Ec;
        if (!Root.empty()) fs::remove_all(Root, Ec);
    }
};

// The user folders of a start: HOME and the XDG folders under Home's parent.
void MakeUserFolders(const fs::path& User) {
    for (const char* Sub : {"home", "data", "config", "cache", "run"}) fs::create_directories(User / Sub);
    ::chmod((User / "run").c_str(), 0700);
}

std::vector<std::pair<std::string, fs::path>> UserEnvironment(const fs::path& User) {
    return {{"HOME", User / "home"},
            {"XDG_DATA_HOME", User / "data"},
            {"XDG_CONFIG_HOME", User / "config"},
            {"XDG_CACHE_HOME", User / "cache"},
            {"XDG_RUNTIME_DIR", User / "run"}};
}

// The scratch user of the returning starts, its application ini and the novel.
void Prepare(TScratch& R) {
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
    MakeUserFolders(R.Root);
    fs::create_directories(R.Root / "docs");
    fs::create_directories(R.Root / "users");
    for (const auto& [Name, Folder] : UserEnvironment(R.Root)) ::setenv(Name.c_str(), Folder.c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 1);
    // This program stays a client of the display for the whole run, as a desktop session keeps
    // one: an X server whose last client leaves resets itself (Xvfb does unless told -noreset) and
    // compiles its keyboard map again for the next client, about 100 ms that every measured start
    // would otherwise wait in the toolkit's connection and no writer's start does.
    Vcl_EnsureApplication();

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

// Made once; removed when the program ends.
TScratch& Scratch() {
    static TScratch S;
    static const bool Prepared = (Prepare(S), true);
    (void)Prepared;
    return S;
}

// Writes the document's option file naming the style into the folder Option keeps option files
// in.
bool WriteStyleOfNovel(TAppOption& Option, const String& StyleName) {
    SetAppOption(&Option);
    TEditFileOption File;
    File.SetOwnerFileNameWithPathWithExt(Utf8ToString(Scratch().Novel.string()));
    File.FileStyleName = StyleName;
    const bool Written = File.WriteIniFileOption();
    SetAppOption(nullptr);
    return Written;
}

// A returning writer's style: named by the document's option file, its fonts measured into the
// application ini first, as the program keeps them after its first start with the style.
bool ChooseReturningStyle(const String& StyleName) {
    TScratch& S = Scratch();
    const fs::path IniName = S.Root / "data" / S.Program.filename() / (S.Program.filename().string() + ".ini");
    TMemIniFile Ini(Utf8ToString(IniName.string()));
    TAppOption Option(&Ini);
    Option.ReadIniAppOption();
    const bool Written = WriteStyleOfNovel(Option, StyleName);
    SetAppOption(&Option);
    Vcl_EnsureApplication();
    ResearchFontOfStyle(Option, Option.StyleList().GetWinStyle(StyleName));
    SetAppOption(nullptr);
    Option.ExecutedAppOpionIni = true;  // this program changed nothing of the application's options
    return Written;
}

// A new user for one first start: empty folders but for the document's option file where the
// program looks for it without an ini of its own (the documents folder's "FileOption" folder; the
// documents folder is <HOME>/Documents/<program name>). Empty when it could not be made.
fs::path NewUser(const String& StyleName) {
    TScratch& S = Scratch();
    std::string Template = (S.Root / "users" / "u-XXXXXX").string();
    if (!::mkdtemp(Template.data())) return {};
    const fs::path User = Template;
    MakeUserFolders(User);
    const fs::path Documents = User / "home" / "Documents" / S.Program.filename();
    fs::create_directories(Documents / "FileOption");
    TAppOption Option;  // no ini: nothing is written
    Option.DefaultDocumentPath = Utf8ToString(Documents.string()) + u"/";
    Option.FileOptionPath = Option.DefaultDocumentPath + u"FileOption/";
    if (!WriteStyleOfNovel(Option, StyleName)) return {};
    return User;
}

struct TRun {
    double FirstPaintMs = -1;
    double WallMs = -1;
    double CpuMs = -1;
    double PhaseMs[spCount] = {};
    bool Phased = false;  // the program printed its phases (an older build may not)
    std::string Error;
};

int64_t MonotonicNs() {
    timespec T{};
    clock_gettime(CLOCK_MONOTONIC, &T);
    return int64_t(T.tv_sec) * 1000000000 + T.tv_nsec;
}

// Reads the program's phase line into Run; "process" from this program's start of the process
// to the program's main.
void ReadPhases(const std::string& Output, int64_t SpawnNs, TRun& Run) {
    const size_t At = Output.find("start phases: ");
    if (At == std::string::npos) return;
    Run.Phased = true;
    const std::string Line = Output.substr(At, Output.find('\n', At) - At);
    for (int32_t K = 0; K < spCount; ++K) {
        const std::string Key = std::string(" ") + StartPhaseName(TStartPhaseKind(K)) + "=";
        const size_t P = Line.find(Key);
        if (P != std::string::npos) Run.PhaseMs[K] = std::strtod(Line.c_str() + P + Key.size(), nullptr);
    }
    const size_t Main = Line.find("main_ns=");
    if (Main != std::string::npos) {
        const long long MainNs = std::strtoll(Line.c_str() + Main + 8, nullptr, 10);
        if (MainNs > SpawnNs) Run.PhaseMs[spProcess] = (MainNs - SpawnNs) / 1e6;
    }
}

// Starts the editor (the measured program, or the one given) on the novel with the first-paint
// switch and reads its figures; User, when given, is the user folder the start runs under.
TRun RunProgram(const fs::path& Which, const fs::path& User = {}) {
    TScratch& S = Scratch();
    TRun Result;
    int Pipe[2];
    if (::pipe(Pipe) != 0) {
        Result.Error = "no pipe";
        return Result;
    }
    std::vector<std::pair<std::string, std::string>> Set = {{"VELLUMO_FIRST_PAINT_EXIT", "1"},
                                                            {"VELLUMO_START_PHASES", "1"}};
    if (!User.empty())
        for (const auto& [Name, Folder] : UserEnvironment(User)) Set.emplace_back(Name, Folder.string());
    std::vector<std::string> Env;
    for (char** E = environ; *E; ++E) {
        const bool Replaced = std::any_of(Set.begin(), Set.end(), [&](const auto& V) {
            return std::strncmp(*E, V.first.c_str(), V.first.size()) == 0 && (*E)[V.first.size()] == '=';
        });
        if (!Replaced) Env.emplace_back(*E);
    }
    for (const auto& [Name, Value] : Set) Env.push_back(Name + "=" + Value);
    std::vector<char*> EnvP;
    for (std::string& E : Env) EnvP.push_back(E.data());
    EnvP.push_back(nullptr);
    std::string Program = Which.string(), Novel = S.Novel.string();
    char* Argv[] = {Program.data(), Novel.data(), nullptr};

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    const std::string Log = (S.Root / "stderr.log").string();
    posix_spawn_file_actions_addopen(&Actions, 2, Log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    pid_t Pid = 0;
    const auto T0 = std::chrono::steady_clock::now();
    const int64_t SpawnNs = MonotonicNs();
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
    ReadPhases(Output, SpawnNs, Result);
    return Result;
}

// One start of the given program as Start asks: a first start under a new user of its own
// (removed afterwards), a returning one under the shared scratch user.
TRun Start(TStart Kind, const String& StyleName, const fs::path& Which) {
    if (Kind == stReturning) return RunProgram(Which);
    const fs::path User = NewUser(StyleName);
    if (User.empty()) {
        TRun Failed;
        Failed.Error = "no new user folder";
        return Failed;
    }
    TRun Run = RunProgram(Which, User);
    std::error_code Ec;
    fs::remove_all(User, Ec);
    return Run;
}

double Median(std::vector<double> Values) {
    if (Values.empty()) return -1;
    std::sort(Values.begin(), Values.end());
    const size_t Half = Values.size() / 2;
    return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
}

// A row of the closing table: the medians of one program's starts of one style.
struct TTableRow {
    std::string Style, Start, Program;
    double FirstPaintMs = -1, CpuMs = -1;
    double PhaseMs[spCount] = {};
    bool Phased = false;
};
std::vector<TTableRow>& TableRows() {
    static std::vector<TTableRow> Rows;
    return Rows;
}

TTableRow MedianRow(const std::vector<TRun>& Runs, const std::string& Style, TStart Kind, const char* Program) {
    TTableRow Row{Style, StartNames[Kind], Program};
    auto median = [&](auto Field) {
        std::vector<double> Values;
        for (const TRun& R : Runs) Values.push_back(Field(R));
        return Median(Values);
    };
    Row.FirstPaintMs = median([](const TRun& R) { return R.FirstPaintMs; });
    Row.CpuMs = median([](const TRun& R) { return R.CpuMs; });
    for (int32_t K = 0; K < spCount; ++K) Row.PhaseMs[K] = median([K](const TRun& R) { return R.PhaseMs[K]; });
    Row.Phased = std::all_of(Runs.begin(), Runs.end(), [](const TRun& R) { return R.Phased; });
    return Row;
}

void BM_FirstPaint(benchmark::State& State, int StyleIndex, TStart Kind) {
    TScratch& S = Scratch();
    if (!S.Ready) {
        State.SkipWithError(S.Error.c_str());
        for (auto _ : State) {}
        return;
    }
    const String StyleName = DefaultStyleNames[StyleIndex];
    if (Kind == stReturning && !ChooseReturningStyle(StyleName)) {
        State.SkipWithError("the document's option file could not be written");
        for (auto _ : State) {}
        return;
    }
    const bool WithBaseline = !S.Baseline.empty();
    if (Kind == stReturning) {
        RunProgram(S.Program);
        if (WithBaseline) RunProgram(S.Baseline);
    }
    std::vector<TRun> Runs, BaseRuns;
    std::string Error;
    for (auto _ : State) {
        // Alternately first, so that neither program always follows the other.
        const bool BaseFirst = WithBaseline && Runs.size() % 2 == 1;
        if (BaseFirst) BaseRuns.push_back(Start(Kind, StyleName, S.Baseline));
        Runs.push_back(Start(Kind, StyleName, S.Program));
        if (WithBaseline && !BaseFirst) BaseRuns.push_back(Start(Kind, StyleName, S.Baseline));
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
        return Median(Values);
    };
    State.counters["first_paint_ms"] = median(Runs, &TRun::FirstPaintMs);
    State.counters["wall_ms"] = median(Runs, &TRun::WallMs);
    State.counters["cpu_ms"] = median(Runs, &TRun::CpuMs);
    const std::string Style = std::to_string(StyleIndex) + "_" + StringToUtf8(StyleName);
    TableRows().push_back(MedianRow(Runs, Style, Kind, "after"));
    if (WithBaseline) {
        State.counters["base_first_paint_ms"] = median(BaseRuns, &TRun::FirstPaintMs);
        State.counters["base_wall_ms"] = median(BaseRuns, &TRun::WallMs);
        State.counters["base_cpu_ms"] = median(BaseRuns, &TRun::CpuMs);
        TableRows().push_back(MedianRow(BaseRuns, Style, Kind, "before"));
    }
}

int32_t RunsPerStyle() {
    const char* Value = std::getenv("VELLUMO_FIRST_PAINT_RUNS");
    return Value ? std::clamp(std::atoi(Value), 1, 100) : 1;
}

bool Measures(TStart Kind) {
    const char* Value = std::getenv("VELLUMO_FIRST_PAINT_STARTS");
    return !Value || !*Value || std::strcmp(Value, "both") == 0 || std::strcmp(Value, StartNames[Kind]) == 0;
}

// The image-viewing style shows pictures, not a novel: it is left out.
const bool Registered = [] {
    for (int32_t i = 0; i < DefaultStyleCount; ++i) {
        if (String(DefaultStyleNames[i]) == u"画像閲覧") continue;
        for (const TStart Kind : {stReturning, stFirst}) {
            if (!Measures(Kind)) continue;
            const std::string Name = "BM_FirstPaint/" + std::to_string(i) + "_" + StringToUtf8(DefaultStyleNames[i]) +
                                     "/" + StartNames[Kind];
            benchmark::RegisterBenchmark(Name.c_str(), BM_FirstPaint, i, Kind)
                ->Iterations(RunsPerStyle())
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

std::string LoadAverage() {
    std::ifstream In("/proc/loadavg");
    std::string One, Five, Fifteen;
    In >> One >> Five >> Fifteen;
    return One + " " + Five + " " + Fifteen;
}

// The closing table: a row per style, start and program; the phases' medians in ms.
void PrintTable(const std::string& LoadBefore, const std::string& LoadAfter) {
    if (TableRows().empty()) return;
    std::printf("\nStart phases, medians of %d start(s) each, wall ms (load average before: %s, after: %s)\n",
                RunsPerStyle(), LoadBefore.c_str(), LoadAfter.c_str());
    std::printf("%-40s %-9s %-6s %7s %7s", "style", "start", "build", "paint", "cpu");
    for (int32_t K = 0; K < spCount; ++K) std::printf(" %8.8s", StartPhaseName(TStartPhaseKind(K)));
    std::printf("\n");
    for (const TTableRow& R : TableRows()) {
        // Japanese names are two columns wide on a terminal: the column is padded by its width.
        std::string Style = R.Style;
        int32_t Width = 0;
        for (size_t i = 0; i < Style.size(); ++i) {
            const unsigned char C = static_cast<unsigned char>(Style[i]);
            if ((C & 0xC0) != 0x80) Width += C >= 0xE0 ? 2 : 1;
        }
        if (Width > 40) Width = 40;
        std::printf("%s%*s %-9s %-6s %7.0f %7.0f", Style.c_str(), 40 - Width, "", R.Start.c_str(), R.Program.c_str(),
                    R.FirstPaintMs, R.CpuMs);
        for (int32_t K = 0; K < spCount; ++K)
            if (R.Phased) std::printf(" %8.1f", R.PhaseMs[K]);
            else std::printf(" %8s", "-");
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string LoadBefore = LoadAverage();
    benchmark::RunSpecifiedBenchmarks();
    PrintTable(LoadBefore, LoadAverage());
    benchmark::Shutdown();
    return 0;
}
