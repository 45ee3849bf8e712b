// From a facade call to the dialog's first painted frame, for the message and the colour
// dialogs: the first run (the dialog is made) and later runs (it is reused). Reported in
// milliseconds; later runs should stay under 50 ms. The dialog is answered as soon as it is up,
// so a run measures making, sizing, laying out and the first drawing pass. Runs on the headless
// platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "dialogs/Form_Execute.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"

namespace {

const bool headless = (::setenv("QT_QPA_PLATFORM", "offscreen", 0), true);

using Clock = std::chrono::steady_clock;

// Runs Open once with the dialog answered at its first frame; the seconds until that frame.
template <typename F>
double SecondsToFirstFrame(F Open) {
    Clock::time_point Shown{};
    Vcl_SetModalDialogHook([&] {
        Shown = Clock::now();
        Vcl_AnswerActiveModalDialog(false);
    });
    const Clock::time_point Start = Clock::now();
    Open();
    return std::chrono::duration<double>(Shown - Start).count();
}

void OpenMessage() { ExecuteDialogMes(nullptr, u"保存しました。\r\n次の文書を開きます。"); }

void OpenColor() {
    AGridColor Regular{};
    AGridColor History{};
    for (size_t i = 0; i < Regular.size(); ++i) Regular[i] = 0xFF000000u | static_cast<TAlphaColor>(0x0B0C0D * i);
    TAlphaColor Color = 0xFF3366CCu;
    ExecuteDialogColor(nullptr, u"文字色", u"文字の色を選んでください。", u"あア亜", 0xFF000000u, 0xFFFFFFFFu, Regular,
                       History, Color);
}

template <void (*Open)()>
void BM_FirstFrame(benchmark::State& state) {
    Vcl_EnsureApplication();
    for (auto _ : state) state.SetIterationTime(SecondsToFirstFrame(Open));
}

}  // namespace

// The first run of each makes its dialog: one iteration, registered before the later runs.
BENCHMARK(BM_FirstFrame<OpenMessage>)->Name("MessageFirstRun")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame<OpenColor>)->Name("ColorFirstRun")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame<OpenMessage>)->Name("MessageLaterRuns")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame<OpenColor>)->Name("ColorLaterRuns")->UseManualTime()->Unit(benchmark::kMillisecond);
