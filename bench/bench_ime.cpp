// An inline composition typed into a 1 M-character document in the vertical style (window
// 1200 × 900): the composition grows by one character per update up to 20, then is committed,
// and the document goes back to its text untimed. Each figure is one preedit update as the
// editor meets it: the report taken, the edit engine replacing the composition text (no undo
// step), the view of the edited paragraph laid out again and the window painted. In
// milliseconds per update; reported, not asserted.
//
// Two documents: the corpus's paragraphs (a novel as it is written) and the same text as one
// paragraph (a pasted web novel), the caret in the middle line of the page in view.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include "../tests/render/RenderTestWindow.h"
#include "BenchCorpus.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Ime.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "platform/Vcl_Ime.h"

namespace {

constexpr size_t Characters = 1000000;
constexpr int32_t CompositionLength = 20;

// The corpus's paragraphs up to Characters elements, or joined into one paragraph of that size.
std::vector<String> Document(bool OneParagraph) {
    std::vector<String> Text = CorpusParagraphs(Characters * 2);
    if (Text.empty()) return Text;
    if (!OneParagraph) return Text;
    String S;
    for (const String& P : Text) {
        S += P;
        if (S.size() >= Characters) break;
    }
    S.resize(std::min(S.size(), Characters));
    return {S};
}

RenderTestWindow* Window(bool OneParagraph) {
    static std::map<bool, std::unique_ptr<RenderTestWindow>> Windows;
    std::unique_ptr<RenderTestWindow>& W = Windows[OneParagraph];
    if (!W) {
        const std::vector<String> Text = Document(OneParagraph);
        if (Text.empty()) return nullptr;
        InstallEditUndo();  // the document's undo, as the editor's application installs it
        W = std::make_unique<RenderTestWindow>(u"縦書き", Text, TRect{0, 0, 1200, 900});
        TWork& Work = W->Work();
        Work.Scroll->SetScrollLineVolume(Work.Scroll->MaxScrollVolumeLine() / 2);
        W->Render();
        const int32_t Line = Work.StartEnd->ViewStartLineNo() + Work.StartEnd->ViewLineCount() / 2;
        Work.Caret->JumpCaret(RCaret{2, Line}, cdNone, mcNormal);
    }
    return W.get();
}

// One event of the input method, as the form hands it over, then the paint it cued.
void Event(RenderTestWindow& W, const String& Result, const String& Composition) {
    RVclImeReport R;
    R.ResultStr = Result;
    R.CompositionStr = Composition;
    R.CursorPos = static_cast<int32_t>(Composition.size());
    const RVclImeSteps Steps = Vcl_ImeTakeReport(R);
    if (Steps.Start) EditImeStart(&W.Win, &W.Win);
    if (Steps.Composition) EditImeExecute(&W.Win, &W.Win);
    if (Steps.End) EditImeEnd(&W.Win);
    W.Render();
}

void BM_InlineCompositionUpdate(benchmark::State& State) {
    const bool OneParagraph = State.range(0) != 0;
    RenderTestWindow* W = Window(OneParagraph);
    if (W == nullptr) return State.SkipWithError("corpus absent");
    const bool OldInline = ImeTrueInline;
    ImeTrueInline = true;
    const String Kana = u"にほんごのぶんしょうをかきこむときのへんかんちゅうのもじれつです";
    int64_t Updates = 0;
    double Ms = 0;
    for (auto _ : State) {
        String Composition;
        const auto Start = std::chrono::steady_clock::now();
        for (int32_t K = 0; K < CompositionLength; ++K) {
            Composition += Kana[static_cast<size_t>(K) % Kana.size()];
            Event(*W, String(), Composition);
        }
        Ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
        Updates += CompositionLength;
        State.PauseTiming();
        Event(*W, Composition, String());
        // The result is one undo step; the document goes back to its text.
        W->Work().Edit->Undo()->UndoEdit();
        W->Render();
        State.ResumeTiming();
    }
    ImeTrueInline = OldInline;
    Vcl_ImeReset();
    State.counters["ms_per_update"] = Updates > 0 ? Ms / static_cast<double>(Updates) : 0;
    State.counters["chars_K"] = static_cast<double>(Characters) / 1000;
}
BENCHMARK(BM_InlineCompositionUpdate)->ArgName("one_paragraph")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
