// A keystroke and a page scroll as the writer waits for them, in the program's own editor window:
// a novel as one paragraph (the corpus's text joined without line ends, as web-novel exports and
// pasted text often are) of 1 M characters (`VELLUMO_BENCH_PARAGRAPH_K`, thousands of characters)
// opened in the program as it starts, the window 1200 × 900 offscreen.
//
// BM_Keystroke types "a" as the toolkit delivers a key to the editor form (key press, key
// release, then the events the press left queued), through the form's key handling, the edit, the
// re-analysis of the paragraph, the view tables, the rectangles and the repaint of the window into
// the form's back buffer and onto the (offscreen) screen. BM_ImeCommit types "あ" as the input
// method commits it (the way Japanese reaches the window), by the same path. The caret is at the paragraph's start, a
// quarter, the middle, three quarters and its end, 20 keystrokes at each, every one painted.
// BM_PageScroll presses Page Down from the paragraph's middle: the page scroll command, the view
// tables of the new page, the repaint.
//
// Each in several built-in styles: vertical (縦書き), horizontal (標準), vertical on A4 papers
// (A4印刷) and a manuscript grid (原稿用紙). Printed per step: the median and the worst in wall
// time, the median of the thread's CPU time (the machine may be shared), `paints` the window's
// frames painted per step (the form's repaints, whether asked directly or through its paint cue: 1
// when every step was painted once), and `load` the machine's load average at the end. Figures are printed, not asserted; a frame is 16 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "../tests/parts/FormEvents.h"
#include "../tests/shell/ShellTestApp.h"
#include "BenchCorpus.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Application.h"
#include "shell/Edit_Win.h"
#include "shell/Form_Edit.h"

namespace {

size_t ParagraphLength() {
    const char* Env = std::getenv("VELLUMO_BENCH_PARAGRAPH_K");
    return static_cast<size_t>(Env ? std::max(1, std::atoi(Env)) : 1000) * 1000;
}

// The corpus's paragraphs joined into one of Length characters (UTF-8, one line).
std::string OneParagraph(size_t Length) {
    String S;
    for (const String& P : CorpusParagraphs(Length * 2)) {
        S += P;
        if (S.size() >= Length) break;
    }
    if (S.size() < Length) return {};
    S.resize(Length);
    return StringToUtf8(S) + "\n";
}

// The program started on the paragraph; the style is chosen per benchmark.
struct TKeyWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    String Style;

    TWork& Work() { return *Win->FocusWork(); }
    void UseStyle(const String& Name) {
        if (Style == Name) return;
        Style = Name;
        Win->CurrentTextFile->Option()->FileStyleName = Name;
        Win->ReflectWinStyle(true, false, true, false, true);
        Win->Now.Pain = pnBody;
        Vcl_ProcessMessages();
    }
};

TKeyWindow* KeyWindow() {
    // Kept to the end of the process, never destroyed: destroyed with the other statics, the form
    // freed its back buffer after the platform plugin had gone, and every run ended in a crash.
    static TKeyWindow* W = nullptr;
    static bool Tried = false;
    if (Tried) return W;
    Tried = true;
    const std::string Text = OneParagraph(ParagraphLength());
    if (Text.empty()) return nullptr;
    W = new TKeyWindow();
    W->T.Start({W->T.User.Document("novel.txt", Text)});
    W->Win = W->T.Main->Win();
    W->T.Main->SetClientSize(1200, 900);
    Vcl_ProcessMessages();
    return W;
}

double ThreadCpuMs() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
}

double LoadAverage() {
    double Load[1] = {-1};
    return getloadavg(Load, 1) == 1 ? Load[0] : -1;
}

// The figures of a list of steps.
struct TSteps {
    std::vector<double> Wall, Cpu;
    int64_t Paints = 0;

    // Times one step: the key pressed and released, then the events it queued.
    template <typename F>
    void Time(TKeyWindow& W, F&& Press) {
        const int64_t PaintsBefore = W.T.Main->FormPaintCount();
        const auto Start = std::chrono::steady_clock::now();
        const double CpuStart = ThreadCpuMs();
        Press();
        Vcl_ProcessMessages();
        Cpu.push_back(ThreadCpuMs() - CpuStart);
        Wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
        Paints += W.T.Main->FormPaintCount() - PaintsBefore;
    }
    void Report(benchmark::State& State) {
        if (Wall.empty()) return;
        const size_t N = Wall.size();
        std::sort(Wall.begin(), Wall.end());
        std::sort(Cpu.begin(), Cpu.end());
        State.counters["median_ms"] = Wall[N / 2];
        State.counters["worst_ms"] = Wall.back();
        State.counters["cpu_median_ms"] = Cpu[N / 2];
        State.counters["paints"] = static_cast<double>(Paints) / static_cast<double>(N);
        State.counters["steps"] = static_cast<double>(N);
        State.counters["chars_K"] = static_cast<double>(ParagraphLength()) / 1000;
        State.counters["load"] = LoadAverage();
    }
};

void PressKey(TKeyWindow& W, int Key, const QString& Text) {
    formtest::KeyDown(*W.T.Main, Key, Qt::NoModifier, Text);
    formtest::KeyUp(*W.T.Main, Key, Qt::NoModifier);
}

// The caret to element Element of the paragraph, the window following it and painted (untimed).
void PlaceCaret(TKeyWindow& W, int32_t Element) {
    W.Work().Caret->JumpStringPoint(RStringPoint{std::max(1, Element), 0}, cdReJump, mcNormal);
    W.Win->FormPaint();
    Vcl_ProcessMessages();
}

// Types 100 characters by Press, 20 at each fifth of the paragraph, each step timed.
template <typename F>
void TypeAlong(benchmark::State& State, const Char* Style, F&& Press) {
    InstallEditUndo();
    TKeyWindow* W = KeyWindow();
    if (!W) return State.SkipWithError("corpus absent");
    W->UseStyle(Style);
    TSteps Steps;
    const int32_t Length = W->Work().Analyze->StringTextLength(0);
    int32_t Typed = 0;
    for (auto _ : State) {
        for (const int32_t Quarter : {0, 1, 2, 3, 4}) {
            PlaceCaret(*W, W->Work().Analyze->StringTextLength(0) * Quarter / 4);
            for (int32_t K = 0; K < 20; ++K) Steps.Time(*W, [&] { Press(*W); });
        }
        // The typed text taken back (untimed), so each run and style types into the same text.
        State.PauseTiming();
        Typed += W->Work().Analyze->StringTextLength(0) - Length;
        TEditUndo* U = W->Work().Edit->Undo();
        while (U && U->CanUndo()) U->UndoEdit();
        if (U) U->Clear();
        State.ResumeTiming();
    }
    Steps.Report(State);
    // The characters that reached the text per step (1 when every step typed one).
    State.counters["typed"] = static_cast<double>(Typed) / static_cast<double>(std::max<size_t>(Steps.Wall.size(), 1));
}

void BM_Keystroke(benchmark::State& State, const Char* Style) {
    TypeAlong(State, Style, [](TKeyWindow& W) { PressKey(W, Qt::Key_A, QStringLiteral("a")); });
}

void BM_ImeCommit(benchmark::State& State, const Char* Style) {
    TypeAlong(State, Style, [](TKeyWindow& W) { formtest::Ime(*W.T.Main, QString(), QStringLiteral("あ")); });
}

void BM_PageScroll(benchmark::State& State, const Char* Style) {
    TKeyWindow* W = KeyWindow();
    if (!W) return State.SkipWithError("corpus absent");
    W->UseStyle(Style);
    TSteps Steps;
    for (auto _ : State) {
        PlaceCaret(*W, W->Work().Analyze->StringTextLength(0) / 2);
        for (int32_t K = 0; K < 30; ++K) Steps.Time(*W, [&] { PressKey(*W, Qt::Key_PageDown, QString()); });
    }
    Steps.Report(State);
}

const Char* const Styles[] = {u"縦書き", u"標準", u"A4印刷", u"原稿用紙"};

int Register() {
    for (const Char* Style : Styles) {
        const std::string Name = StringToUtf8(Style);
        benchmark::RegisterBenchmark(("BM_Keystroke/" + Name).c_str(), BM_Keystroke, Style)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ImeCommit/" + Name).c_str(), BM_ImeCommit, Style)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_PageScroll/" + Name).c_str(), BM_PageScroll, Style)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}
const int Registered = Register();

}  // namespace
