// The text parts at the speed of typing: one character typed into a memo of 20,000 characters
// of manuscript (the edit step, the re-wrap of the whole memo and a repaint of its form), and
// opening a font menu of 500 items (layout, the first paint and the show). Milliseconds per
// operation; runs on the headless platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchCorpus.h"
#include "base/Unit_Str.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Application.h"

namespace {

const bool headless = (::setenv("QT_QPA_PLATFORM", "offscreen", 0), true);

// 20,000 characters of manuscript paragraphs (fewer when the corpus is absent: a filler text).
String MemoText() {
    String Text;
    for (const String& P : CorpusParagraphs(80000)) {
        if (static_cast<int32_t>(Text.size() + P.size()) > 20000) break;
        Text += P + u"\r\n";
    }
    while (Text.size() < 20000) Text += u"吾輩は猫である。名前はまだ無い。\r\n";
    return Text.substr(0, 20000);
}

void BM_MemoTypeCharacter(benchmark::State& State) {
    Vcl_EnsureApplication();
    TFormParts Form(nullptr);
    Form.SetBounds(100, 100, 520, 420);
    auto* Memo = Form.CreatePartsOf<TPartsMemo>();
    Memo->SetAllRect(TRect{10, 10, 510, 410});
    Form.SetActivePartsIndex(Memo->PartsIndex);
    Memo->SetText(MemoText());
    // The caret in the middle of the text.
    Memo->MoveCaretTo(RCaret{1, Memo->LineCount() / 2});
    Form.Show();
    Form.FormDraw();
    for (auto _ : State) {
        Memo->PartsKeyDown(0, u"a", {});
        Form.FormDraw();
    }
    State.counters["chars"] = static_cast<double>(Memo->GetText().size());
    State.counters["lines"] = Memo->LineCount();
}
BENCHMARK(BM_MemoTypeCharacter)->Unit(benchmark::kMillisecond);

void BM_OpenFontMenu500(benchmark::State& State) {
    Vcl_EnsureApplication();
    AString Names;
    for (int32_t i = 0; i < 500; ++i) Names.push_back(u"フォント名 " + IntToText(i) + u" Regular");
    TFormMenu Menu(nullptr);
    Menu.MakeMenuBySimpleTexts(Names, false);
    for (auto _ : State) {
        Menu.ExecuteMenu(TPoint{100, 100}, 240, 20, 250, false);
        State.PauseTiming();
        Menu.HideNoActiveForm();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFontMenu500)->Unit(benchmark::kMillisecond);

}  // namespace
