// The key customising dialog over the full command table: milliseconds to open it (copy of the
// table, list of every command, first command step, show and close) and per change (a built-in
// key switched off or on again: the list step rebuilds every command line). Aim: 30 ms each.
// Runs on the headless platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "dialogs/Form_DialogKeyCustomize.h"
#include "dialogs/Form_Execute.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Menu.h"
#include "platform/Vcl_Timer.h"
#include "settings/Edit_CommandMenu.h"

namespace {

const bool headless = (::setenv("QT_QPA_PLATFORM", "offscreen", 0), true);

// The table with built-in keys on a few hundred commands, as a window's key map fills it.
ACommandItem Items() {
    ACommandItem Items = CommandItems();
    for (size_t c = 0; c < Items.size(); c += 4) Items[c].DefaultShortcut = scCtrl | static_cast<TShortCut>('A' + c % 26);
    return Items;
}

void BM_KeyDialogOpen(benchmark::State& state) {
    Vcl_SetManualTimerClock(true);
    const ACommandItem Table = Items();
    AKeyData Keys;
    for (auto _ : state) {
        Vcl_SetModalDialogHook([] {
            if (TFormDialog* D = RunningDialog()) D->SetModalResult(mrCancel);
        });
        ExecuteDialogKeyCustomize(nullptr, Table, Keys);
    }
    Vcl_SetModalDialogHook(nullptr);
    state.SetLabel(std::to_string(Table.size()) + " commands");
}

void BM_KeyDialogChange(benchmark::State& state) {
    Vcl_SetManualTimerClock(true);
    const ACommandItem Table = Items();
    AKeyData Keys;
    int32_t Lines = 0;
    Vcl_SetModalDialogHook([&] {
        auto* D = static_cast<TDialogKeyCustomize*>(RunningDialog());
        if (!D) return;
        D->SelectCommand(CommandToName(static_cast<TCommand>(0 + 4 * 10)));
        TPartsCheck* Check = D->PartsCheckUseDefaultKey();
        for (auto _ : state) {
            Check->Checked = !Check->Checked;
            Check->OnCheck();
        }
        Lines = D->PartsListBoxCommand()->ItemCount();
        D->SetModalResult(mrCancel);
    });
    ExecuteDialogKeyCustomize(nullptr, Table, Keys);
    Vcl_SetModalDialogHook(nullptr);
    state.SetLabel(std::to_string(Lines) + " lines rebuilt per change");
}

}  // namespace

BENCHMARK(BM_KeyDialogOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyDialogChange)->Unit(benchmark::kMillisecond);
