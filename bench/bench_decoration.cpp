// Removing every decoration of a 10 MB manuscript (DecoDeleteAll, confirmed through the dialog
// script) and its undo and redo: the corpus with a paragraph tag and a run written into every
// Nth paragraph (N = 1, 10, 100), in a vertical pane; then bold over the whole text selected and
// its undo. Prints seconds per operation; nothing is
// asserted. For comparison, --per-string removes them the way a string-by-string loop does (the
// paragraph remover on every string, one multi-place step), which refreshes the panes once per
// string. Arguments: --mb=N (default 10), --every=N (one density only), --per-string.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "../tests/layout/LayoutTestWindow.h"
#include "BenchCorpus.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"

namespace {

double Seconds(std::chrono::steady_clock::duration D) { return std::chrono::duration<double>(D).count(); }

template <typename F>
double Time(F&& Action) {
    const auto Start = std::chrono::steady_clock::now();
    Action();
    return Seconds(std::chrono::steady_clock::now() - Start);
}

bool PerString = false;

void Run(const std::vector<String>& Plain, int Every, double MegaBytes) {
    std::vector<String> Text = Plain;
    size_t Decorated = 0;
    for (size_t I = 0; I < Text.size(); I += static_cast<size_t>(Every)) {
        String& S = Text[I];
        const size_t Half = S.size() / 2;
        S = u"[=ii2,bl]" + (Half > 0 ? u"[<0]" + S.substr(0, Half) + u"[>0=it,tcFF0000]" + S.substr(Half) : S);
        ++Decorated;
    }
    InstallEditUndo();
    auto W = std::make_unique<LayoutTestWindow>(u"縦書き", Text, TRect{0, 0, 1200, 900},
                                                [](RWorkStyle& S) { S.VlMarkupEnable = true; });
    W->Win.Now.Pain = pnBody;
    TWork& P = W->Work();
    double Remove = 0, Undo = 0, Redo = 0;
    {
        TDialogScript Script({DialogAnswerOk()});
        Remove = Time([&] {
            if (!PerString) return P.Edit->DecoDeleteAll();
            for (int32_t No = P.Analyze->StringCount() - 1; No >= 0; --No) P.Edit->DecoDeleteParagraphExecute(No, true);
            P.Edit->Undo()->MultiEditDone();
        });
    }
    TEditUndo* U = P.Edit->Undo();
    Undo = Time([&] { U->UndoEdit(); });
    Redo = Time([&] { U->RedoEdit(); });
    // Bold over the whole text, selected (one run per paragraph), and its undo.
    P.Select->SelectAll();
    const double Bold = Time([&] { P.Edit->DecoBold(); });
    const double BoldUndo = Time([&] { U->UndoEdit(); });
    std::printf("%6.1f MB, %7d paragraphs, every %3d decorated (%6zu): %s %7.3f s, undo %7.3f s, redo %7.3f s; "
                "bold over all %7.3f s, undo %7.3f s\n",
                MegaBytes, P.Analyze->StringCount(), Every, Decorated, PerString ? "per string   " : "DecoDeleteAll",
                Remove, Undo, Redo, Bold, BoldUndo);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    double MegaBytes = 10;
    int Only = 0;
    for (int I = 1; I < argc; ++I) {
        if (std::strncmp(argv[I], "--mb=", 5) == 0) MegaBytes = std::atof(argv[I] + 5);
        else if (std::strncmp(argv[I], "--every=", 8) == 0) Only = std::atoi(argv[I] + 8);
        else if (std::strcmp(argv[I], "--per-string") == 0) PerString = true;
    }
    const std::vector<String> Plain = CorpusParagraphs(static_cast<size_t>(MegaBytes * 1024 * 1024));
    if (Plain.empty()) {
        std::printf("corpus absent\n");
        return 0;
    }
    for (int Every : {100, 10, 1})
        if (Only == 0 || Only == Every) Run(Plain, Every, MegaBytes);
    return 0;
}
