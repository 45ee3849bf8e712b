// Rewriting every key of an ini section the way the option writer does it: each value is
// deleted and then written again. Printed per run of all keys at 100, 1,000 and 10,000 keys, so
// the growth per 10x shows whether a rewrite stays linear in the number of keys.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"

namespace {

void BM_DeleteKeyThenWrite(benchmark::State& State) {
    const int64_t Keys = State.range(0);
    std::vector<String> Names;
    for (int64_t I = 0; I < Keys; ++I) Names.push_back(u"Option" + IntToStr(I));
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
BENCHMARK(BM_DeleteKeyThenWrite)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
