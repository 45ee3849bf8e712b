// Editing a vertical novel: a character typed mid-paragraph through the typing entry
// (InputByKeyboard) up to the repainted window image, in 100 KB and 10 MB of the corpus; Enter,
// Backspace, a 1,000-line paste and the undo of a typed word in 10 MB. Each iteration's time is
// taken by hand (the text is put back between iterations, untimed); the median and the 99th
// percentile are reported in milliseconds, and at 10 MB its ratio to 100 KB (x_100KB). Figures
// are printed, not asserted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "../tests/render/RenderTestWindow.h"
#include "BenchCorpus.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"

namespace {

RenderTestWindow* Novel(size_t KiloBytes) {
    static std::map<size_t, std::unique_ptr<RenderTestWindow>> Windows;
    std::unique_ptr<RenderTestWindow>& W = Windows[KiloBytes];
    if (!W) {
        InstallEditUndo();
        const std::vector<String> Text = CorpusParagraphs(KiloBytes * 1024);
        if (Text.empty()) return nullptr;
        W = std::make_unique<RenderTestWindow>(u"縦書き", Text);
        W->Win.Now.Pain = pnBody;
        W->Render();
    }
    return W.get();
}

// A point in the middle of a long paragraph in the middle of the text.
RStringPoint MidParagraph(TWork& W) {
    int32_t No = W.Analyze->StringCount() / 2;
    while (No + 1 < W.Analyze->StringCount() && W.Analyze->StringTextLength(No) < 40) ++No;
    return RStringPoint{W.Analyze->StringTextLength(No) / 2, No};
}

double Ms(std::chrono::steady_clock::duration D) { return std::chrono::duration<double, std::milli>(D).count(); }

// Times Action (plus a repaint of the window image) once per iteration, after the caret went to
// the middle of a paragraph and Prepare ran; Restore puts the text back. Neither is timed.
template <typename Q, typename A, typename R>
void Timed(benchmark::State& State, size_t KiloBytes, Q&& Prepare, A&& Action, R&& Restore) {
    RenderTestWindow* P = Novel(KiloBytes);
    if (!P) {
        State.SkipWithError("corpus absent");
        return;
    }
    TWork& W = P->Work();
    std::vector<double> Times;
    for (auto _ : State) {
        W.Caret->JumpStringPoint(MidParagraph(W), cdNone, mcNormal);
        Prepare(W);
        const auto Start = std::chrono::steady_clock::now();
        Action(W);
        P->Render();
        const auto Took = std::chrono::steady_clock::now() - Start;
        State.SetIterationTime(std::chrono::duration<double>(Took).count());
        Times.push_back(Ms(Took));
        Restore(W);
    }
    std::sort(Times.begin(), Times.end());
    if (Times.empty()) return;
    State.counters["median_ms"] = Times[Times.size() / 2];
    // The keystroke at 10 MB against the one at 100 KB (run first): flat when near 1.
    static std::map<size_t, double> Medians;
    Medians[KiloBytes] = Times[Times.size() / 2];
    if (KiloBytes == 10240 && Medians.count(100) && Medians[100] > 0)
        State.counters["x_100KB"] = Medians[KiloBytes] / Medians[100];
    State.counters["p99_ms"] = Times[std::min(Times.size() - 1, Times.size() * 99 / 100)];
    State.counters["KB_text"] = static_cast<double>(KiloBytes);
}

void UndoAll(TWork& W) {
    TEditUndo* U = W.Edit->Undo();
    while (U && U->CanUndo()) U->UndoEdit();
    if (U) U->Clear();
}

void Nothing(TWork&) {}

void BM_TypeMidParagraph(benchmark::State& State) {
    Timed(State, static_cast<size_t>(State.range(0)), Nothing, [](TWork& W) { W.Edit->InputByKeyboard(u"あ"); },
          UndoAll);
}

void BM_Enter(benchmark::State& State) {
    Timed(State, 10240, Nothing, [](TWork& W) { W.Edit->InputByKeyboard(u"\r\n"); }, UndoAll);
}

void BM_Backspace(benchmark::State& State) { Timed(State, 10240, Nothing, [](TWork& W) { W.Edit->Bs(); }, UndoAll); }

void BM_Paste1000Lines(benchmark::State& State) {
    String Text;
    for (int32_t I = 0; I < 1000; ++I) Text += u"貼り付けた行です。\r\n";
    Timed(State, 10240, Nothing, [&](TWork& W) { W.Edit->Input(Text); }, UndoAll);
}

// A word typed (untimed), then its undo timed.
void BM_UndoWord(benchmark::State& State) {
    Timed(
        State, 10240,
        [](TWork& W) {
            for (const Char* C : {u"言", u"葉", u"を", u"足"}) W.Edit->InputByKeyboard(C);
        },
        [](TWork& W) { W.Edit->Undo()->UndoEdit(); }, [](TWork& W) { W.Edit->Undo()->Clear(); });
}

}  // namespace

BENCHMARK(BM_TypeMidParagraph)->Arg(100)->Arg(10240)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Enter)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backspace)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste1000Lines)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoWord)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
