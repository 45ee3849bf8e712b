// One option toggle in the program's window on a 10 MB vertical novel with 50 custom styles in
// the style list: the whole change through the program's own path (ChangeOptionBoolean: store, style stored into the style
// list, applied again with analysis, ini file written), and each phase alone:
//   store        the value into the window style and the window style into the style list
//   reapply      the window style applied again with analysis (what the toggle then does)
//   ini_write    the application ini file rewritten (every option, 50 custom styles)
// The share of the ini write in the whole toggle is printed as ini_share_percent.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "../tests/shell/ShellTestApp.h"
#include "BenchCorpus.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_OptionChange.h"

namespace {

// The program started on the novel (every corpus paragraph to 10 MB), shown in the vertical
// style, with 50 custom styles in the style list.
struct ToggleBench {
    ShellTestApp T;
    TWin* Win = nullptr;
};

ToggleBench* Bench() {
    static std::unique_ptr<ToggleBench> B;
    if (B) return B.get();
    const std::vector<String> Text = CorpusParagraphs(10 * 1024 * 1024);
    if (Text.empty()) return nullptr;
    B = std::make_unique<ToggleBench>();
    std::string Body;
    for (const String& Line : Text) Body += StringToUtf8(Line) + "\n";
    const String Novel = B->T.User.Document("novel.txt", Body);
    B->T.Start({Novel});
    B->Win = B->T.Main->Win();
    TAppOption& Option = B->T.App->Option();
    // Fifty custom styles, each a copy of the vertical style with a font size of its own.
    RWinStyle Custom = Option.StyleList().GetWinStyle(u"縦書き");
    for (int32_t i = 0; i < 50; ++i) {
        Custom.StyleName = u"自作" + IntToStr(i);
        Custom.WorkStyles[wpMain].NormalFontSize = 10.0f + static_cast<float>(i) / 10;
        Option.StyleList().AddCustomWinStyle(Custom);
    }
    B->Win->CurrentTextFile->Option()->FileStyleName = u"縦書き";
    B->Win->ReflectWinStyle(true, false, true, false, true);
    return B.get();
}

double Ms(std::chrono::steady_clock::duration D) { return std::chrono::duration<double, std::milli>(D).count(); }

// The whole toggle, with each phase timed alone on the same state right after it.
void BM_OptionToggle(benchmark::State& State) {
    ToggleBench* B = Bench();
    if (!B) {
        State.SkipWithError("corpus absent");
        return;
    }
    TWin& Win = *B->Win;
    TAppOption& Option = B->T.App->Option();
    double Whole = 0, Store = 0, Reapply = 0, IniWrite = 0;
    for (auto _ : State) {
        auto T0 = std::chrono::steady_clock::now();
        ChangeOptionBoolean(oiNormalFontItalic, 0);
        auto T1 = std::chrono::steady_clock::now();
        Whole += Ms(T1 - T0);

        State.PauseTiming();
        T0 = std::chrono::steady_clock::now();
        Win.WinStyle.WorkStyles[wpMain].NormalFontItalic = !Win.WinStyle.WorkStyles[wpMain].NormalFontItalic;
        Option.StyleList().UpdateWinStyle(Win.WinStyle);
        T1 = std::chrono::steady_clock::now();
        Store += Ms(T1 - T0);
        Win.ReflectWinStyle(true, false, true, false, true);
        const auto T2 = std::chrono::steady_clock::now();
        Reapply += Ms(T2 - T1);
        Option.WriteIniAppOption();
        IniWrite += Ms(std::chrono::steady_clock::now() - T2);
        State.ResumeTiming();
    }
    const double N = static_cast<double>(State.iterations());
    State.counters["whole_ms"] = Whole / N;
    State.counters["store_ms"] = Store / N;
    State.counters["reapply_ms"] = Reapply / N;
    State.counters["ini_write_ms"] = IniWrite / N;
    State.counters["ini_share_percent"] = Whole > 0 ? 100 * IniWrite / Whole : 0;
    State.counters["custom_styles"] = Option.StyleList().CustomStyleCount();
}
BENCHMARK(BM_OptionToggle)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

namespace {

// The ini write alone, repeated (what every completed option change ends with).
void BM_IniWrite(benchmark::State& State) {
    ToggleBench* B = Bench();
    if (!B) {
        State.SkipWithError("corpus absent");
        return;
    }
    for (auto _ : State) B->T.App->Option().WriteIniAppOption();
}
BENCHMARK(BM_IniWrite)->Unit(benchmark::kMillisecond);

}  // namespace
