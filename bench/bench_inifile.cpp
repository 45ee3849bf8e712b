// Rewriting every key of an ini section: the way the option writer does it (each value deleted
// and then written again), and a section read from a file whose every key is written again and
// the file's text made (what a settings save costs). Printed per run of all keys at 100, 1,000,
// 10,000, 30,000 and 100,000 keys, so the growth per 10x (and 3x) shows whether a rewrite stays linear in
// the number of keys.

#include <benchmark/benchmark.h>

#include <vector>

#include "TestFiles.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"

namespace {

std::vector<String> KeyNames(int64_t Keys) {
    std::vector<String> Names;
    for (int64_t I = 0; I < Keys; ++I) Names.push_back(u"Option" + IntToStr(I));
    return Names;
}

void BM_DeleteKeyThenWrite(benchmark::State& State) {
    const int64_t Keys = State.range(0);
    const std::vector<String> Names = KeyNames(Keys);
    TMemIniFile Ini(u"");
    for (const String& Name : Names) Ini.WriteString(u"Option", Name, u"0");
    int64_t Round = 0;
    for (auto _ : State) {
        const String Value = IntToStr(++Round);
        for (const String& Name : Names) {
            Ini.DeleteKey(u"Option", Name);
            Ini.WriteString(u"Option", Name, Value);
        }
        benchmark::DoNotOptimize(Ini.ReadString(u"Option", Names.front(), String()));
    }
    State.SetItemsProcessed(State.iterations() * Keys);
}
BENCHMARK(BM_DeleteKeyThenWrite)->Arg(100)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A file of one section read (not timed), then every key written with a new value in the file's
// order and the file's text made, as a save of the settings does.
void BM_RewriteSectionOfFile(benchmark::State& State) {
    const int64_t Keys = State.range(0);
    const std::vector<String> Names = KeyNames(Keys);
    const TempFolder Folder("vellumo-inibench-");
    const String Name = Folder.Name() + u"/section.ini";
    {
        TMemIniFile Ini(Name);
        for (const String& Key : Names) Ini.WriteString(u"Option", Key, u"0");
        Ini.WriteString(u"Other", u"Key", u"1");
        Ini.UpdateFile();
    }
    TMemIniFile Ini(Name);
    int64_t Round = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Ini.Reload();
        const String Value = IntToStr(++Round);
        State.ResumeTiming();
        for (const String& Key : Names) Ini.WriteString(u"Option", Key, Value);
        benchmark::DoNotOptimize(Ini.FileText());
    }
    State.SetItemsProcessed(State.iterations() * Keys);
}
BENCHMARK(BM_RewriteSectionOfFile)->Arg(100)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
