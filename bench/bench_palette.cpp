// One step of a colour-palette drag in the colour bar of an editor window showing a corpus
// manuscript: the pane's and the window style's colour, the UI colours, every part refreshed,
// the window painted, the style list and the ini file written. Milliseconds per step.
// Runs on the headless platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "../tests/shell/ShellTestApp.h"
#include "BenchCorpus.h"
#include "parts/Parts_ColorPalette.h"
#include "shell/Edit_Parts.h"

namespace {

const bool headless = (::setenv("QT_QPA_PLATFORM", "offscreen", 0), true);

void BM_PaletteDragStep(benchmark::State& State) {
    const std::vector<std::filesystem::path> Files = CorpusFiles();
    if (Files.empty()) {
        State.SkipWithError("corpus absent");
        return;
    }
    ShellTestApp T;
    std::ifstream In(Files.front(), std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    T.Start({T.User.Document("manuscript.txt", Text)});
    TWin& Win = *T.App->Win;
    Win.FSidebarShowingModeIsVisible = true;
    Win.FSidebarShowingKind = sbColor;
    Win.ReflectWinStyle(false, false, false, false, true);
    TEditParts& Parts = *Win.EditParts;
    if (!Parts.ColorPalette) {
        State.SkipWithError("no colour bar");
        return;
    }
    uint32_t Step = 0;
    for (auto _ : State) {
        Parts.ColorPalette->SetSelectColor(0xFF000000u | ((Step++ * 0x030507u) & 0xFFFFFFu));
        Parts.ColorPaletteChange();
    }
    State.SetLabel(Files.front().filename().string() + ", " + std::to_string(Text.size() / 1024) + " KB");
}
BENCHMARK(BM_PaletteDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
