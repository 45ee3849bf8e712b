// The command status of a window: asking every command once (what a menu or the toolbar asks
// for its entries), and the toolbar refresh after an edit (19 buttons asked again and compared),
// on a 10 MB document with the caret inside an own-markup decoration. Per-command figures must
// stay a few field reads: the toolbar is refreshed after every document and edit command.

#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/layout/LayoutTestWindow.h"
#include "BenchCorpus.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "shell/Edit_CommandStatus.h"

namespace {

// The nineteen buttons: the default nine and ten more of the edit and decoration commands.
constexpr const Char* ToolbarOfNineteen =
    u"FileSave,Cut,Copy,Paste,Undo,Redo,RegularDeco1,RegularDeco3,RegularDeco7,SelectAll,CopyAll,Bold,Italic,"
    u"InputKakko,Rubi,IndentInc,IndentDec,FileNew,Print";

LayoutTestWindow* Window() {
    static std::unique_ptr<LayoutTestWindow> W;
    if (!W) {
        std::vector<String> Text = CorpusParagraphs(10 * 1024 * 1024);
        if (Text.empty()) return nullptr;
        Text[Text.size() / 2] = u"［＃ここから太字］吾輩は猫である。名前はまだ無い。［＃ここで太字終わり］";
        W = std::make_unique<LayoutTestWindow>(u"標準", Text);
        W->Win.Now.Pain = pnBody;
        W->Win.WinStyle.ToolbarCommand = ToolbarOfNineteen;
        W->Work().Caret->JumpStringPoint(MakeStringPoint(12, static_cast<int32_t>(Text.size() / 2)), cdNone, mcLeap);
    }
    return W.get();
}

// Every command of the table once per iteration; the time per command is reported.
void BM_CommandStatusEveryCommand(benchmark::State& State) {
    LayoutTestWindow* W = Window();
    if (!W) {
        State.SkipWithError("corpus absent");
        return;
    }
    MenuOwnerKind = pmkMainMenu;
    for (auto _ : State)
        for (int32_t C = 0; C < TCommandCount; ++C) benchmark::DoNotOptimize(GetCommandStatus(&W->Win, TCommand(C), 0));
    // Seconds per command, shown in microseconds by the report's unit below.
    State.counters["per_command"] = benchmark::Counter(
        static_cast<double>(TCommandCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CommandStatusEveryCommand)->Unit(benchmark::kMillisecond);

// After a typed character (the edit that comes before every refresh), the 19 buttons are asked
// again and compared with what the toolbar shows.
void BM_ToolbarRefreshAfterEdit(benchmark::State& State) {
    LayoutTestWindow* W = Window();
    if (!W) {
        State.SkipWithError("corpus absent");
        return;
    }
    int64_t Changed = 0;
    for (auto _ : State) {
        State.PauseTiming();
        W->Work().Edit->InputByKeyboard(u"a");
        W->Work().Edit->Bs();
        State.ResumeTiming();
        Changed += W->Win.RefreshToolbar();
    }
    State.counters["changed"] = static_cast<double>(Changed) / static_cast<double>(State.iterations());
}
BENCHMARK(BM_ToolbarRefreshAfterEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
