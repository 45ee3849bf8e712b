// The print dialog through the facade: from the call of ExecuteDialogPrint to the dialog's first
// frame on the screen (the modal run is up), in milliseconds, for the first run (the dialog and
// its parts are made, the printer list read) and for later runs. The dialog is then cancelled.
// Runs on the headless platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_Execute.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Print.h"

namespace {

const bool headless = (::setenv("QT_QPA_PLATFORM", "offscreen", 0), true);

using Clock = std::chrono::steady_clock;

// One run: the milliseconds until the dialog is up.
double RunOnce() {
    RDialogPrintOption Option;
    Option.PrinterName = PrintToPdfPrinterName;
    Option.TextFileName = u"/tmp/novel.txt";
    Option.MaxPageNo = 120;
    Clock::time_point Up;
    Vcl_SetModalDialogHook([&Up] {
        Up = Clock::now();
        if (TFormDialog* D = RunningDialog()) D->SetModalResult(mrCancel);
    });
    const Clock::time_point Start = Clock::now();
    ExecuteDialogPrint(nullptr, Option);
    return std::chrono::duration<double, std::milli>(Up - Start).count();
}

void BM_PrintDialogFirstFrame(benchmark::State& state) {
    Vcl_EnsureApplication();
    DialogAnimationEnable = false;
    static const double First = RunOnce();
    for (auto _ : state) state.SetIterationTime(RunOnce() / 1000.0);
    state.counters["first_run_ms"] = First;
    state.SetLabel("later runs: facade call to first frame");
}
BENCHMARK(BM_PrintDialogFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
