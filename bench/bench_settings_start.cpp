// The start of the settings from an application ini file that other programs or hand edits made
// far larger than the program's bounds: 20,000 custom styles, or a file history of 1,000,000
// entries (as UTF-8 from another program, and as UTF-16 as this program writes). Printed per start (the ini file read, then the options, lists and styles taken from
// it), with the written-back file's size and the peak memory of the process, so a start that
// grows with the file shows.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"

namespace {

// A user of its own under the temp folder, so that the folders the options resolve are scratch.
struct ScratchUser {
    std::string Path;
    ScratchUser() {
        char Name[] = "/tmp/vellumo-bench-settings-XXXXXX";
        Path = ::mkdtemp(Name) ? Name : "";
        ::setenv("HOME", Path.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (Path + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (Path + "/config").c_str(), 1);
    }
    ~ScratchUser() { DeleteFolderTree(Utf8ToString(Path)); }
};

String WriteIni(const ScratchUser& User, const std::string& Text) {
    const String Name = Utf8ToString(User.Path) + u"/Vellumo3.ini";
    WriteFileAtomic(Name, reinterpret_cast<const uint8_t*>(Text.data()), Text.size());
    return Name;
}

void Start(benchmark::State& State, const std::string& Text) {
    ScratchUser User;
    const String Name = WriteIni(User, Text);
    for (auto _ : State) {
        TMemIniFile Ini(Name);
        TAppOption Option(&Ini);
        Option.ReadIniAppOption();
        Option.ExecutedAppOpionIni = true;  // the file stays as made for the next round
        benchmark::DoNotOptimize(Option.StyleList().CustomStyleCount());
    }
    {
        TMemIniFile Ini(Name);
        TAppOption Option(&Ini);
        Option.ReadIniAppOption();
        Option.WriteIniAppOption();
    }
    struct rusage Usage {};
    ::getrusage(RUSAGE_SELF, &Usage);
    State.counters["input_MB"] = static_cast<double>(Text.size()) / 1e6;
    State.counters["written_MB"] = static_cast<double>(FileSizeOf(Name)) / 1e6;
    State.counters["peak_RSS_MB"] = static_cast<double>(Usage.ru_maxrss) / 1024;
}

void BM_StartWithCustomStyles(benchmark::State& State) {
    std::string Text;
    char Section[32];
    for (int64_t K = 0; K < State.range(0); ++K) {
        std::snprintf(Section, sizeof Section, "[Style_%03lld]\n", static_cast<long long>(K));
        Text += Section + std::string("BaseStyleName=標準\nStyleName=S") + std::to_string(K) + "\nVertical=1\n";
    }
    Start(State, Text);
}
BENCHMARK(BM_StartWithCustomStyles)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartWithFileHistory(benchmark::State& State) {
    std::string Text = "[FileHistory]\n";
    for (int64_t I = 1; I <= State.range(0); ++I)
        Text += std::to_string(I) + "=/home/writer/novels/" + std::to_string(I) + ".txt\n";
    Start(State, Text);
}
BENCHMARK(BM_StartWithFileHistory)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A history in the form the program writes (UTF-16 with a byte-order mark), as long as the size
// bound of the file allows.
void BM_StartWithFileHistoryUtf16(benchmark::State& State) {
    String Text = u"[FileHistory]\r\n";
    for (int64_t I = 1; I <= State.range(0); ++I)
        Text += IntToStr(I) + u"=/home/writer/novels/" + IntToStr(I) + u".txt\r\n";
    std::string Bytes = "\xFF\xFE";
    Bytes.reserve(2 + Text.size() * 2);
    for (Char C : Text) {
        Bytes += static_cast<char>(C & 0xFF);
        Bytes += static_cast<char>(C >> 8);
    }
    Start(State, Bytes);
}
BENCHMARK(BM_StartWithFileHistoryUtf16)->Arg(700000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

