// Reading a registry export file and finding the previous version's style keys in it, at 1,000,
// 10,000 and 100,000 other keys before them (a writer who exported a whole branch instead of the
// one program's key). Printed per file read; the growth per 10x keys shows whether reading stays
// linear in the number of keys.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Vcl_RegFile.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_Vcl_StyleConvert.h"

namespace {

String ExportText(int64_t OtherKeys) {
    String Text = u"Windows Registry Editor Version 5.00\r\n\r\n";
    for (int64_t I = 0; I < OtherKeys; ++I)
        Text += u"[HKEY_CURRENT_USER\\Software\\Other\\Key" + IntToStr(I) +
                u"]\r\n\"Value\"=\"text\"\r\n\"D\"=dword:00000001\r\n\r\n";
    for (int32_t N = 0; N < 5; ++N)
        Text += u"[" + Vellumo2StyleKeyName(N) + u"]\r\n\"DefaultIndex\"=dword:ffffffff\r\n\"Name\"=\"s\"\r\n\r\n";
    return Text;
}

void BM_ReadExportAndStyles(benchmark::State& State) {
    const String Text = ExportText(State.range(0));
    for (auto _ : State) {
        TRegFile File;
        File.LoadFromText(Text);
        std::vector<RVellumo2Style> Styles;
        ReadVellumo2Styles(File, Styles);
        benchmark::DoNotOptimize(Styles.size());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_ReadExportAndStyles)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
