// Scrolling and the caret flash in a 10 MB novel in a vertical style (the corpus's paragraphs
// repeated to 10 MB, window 1200 × 900): a page scroll in the continuous and in the paper view,
// repaint included (a page is more than the fast paths shift, so the window is painted anew); a
// line scroll and a small paper step (the picture shifted, the uncovered band drawn); a caret
// flash tick (the caret's rectangle redrawn). Each figure is one step of the window image, in
// milliseconds; reported, not asserted.
//
// Then a novel as one paragraph (the corpus's text joined without line ends, as web-novel
// exports and pasted text often are) of 100 K and 1 M characters in the same window: a page
// scroll through its middle and one keystroke there (a character typed into the paragraph, the
// re-analysis after the edit, the view of the edited paragraph laid out again and the window
// painted). Both should stay within a frame (16 ms) at 1 M characters.
//
// BM_TypeOneParagraph types through the program's own typing entry (InputByKeyboard, undo
// included) at five places of the paragraph (its start, a quarter, the middle, three quarters,
// its end), 20 keystrokes at each with the window image painted after every one; it prints the
// median and the worst keystroke in wall time and in the thread's CPU time (the machine may be
// shared: CPU time is what the keystroke itself cost), the first keystroke after opening
// (first_ms, wall time), and the CPU medians of the edit with its re-analysis (edit_cpu_ms) and of
// painting the window (draw_cpu_ms) apart.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

#include "../tests/render/RenderTestWindow.h"
#include "BenchCorpus.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "document/Edit_WorkAnalyze.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Unit_Scrollbar.h"

namespace {

// The window shows Shown: painted in full once, then by the fast paths, or in full again where
// the window would paint (the step did not take a fast path).
struct ScrollWindow {
    std::unique_ptr<RenderTestWindow> T;
    TBitmap Shown;

    ScrollWindow() = default;
    explicit ScrollWindow(bool Paper) {
        const std::vector<String> Text = CorpusParagraphs(10 * 1024 * 1024);
        if (Text.empty()) return;
        T = std::make_unique<RenderTestWindow>(u"縦書き", Text, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.PaperVisible = Paper;
            S.KaiPageEnable = false;
        });
        RWorkNow& N = T->Now();
        N.HighSpeedScrollLineEnable = N.HighSpeedScrollCharEnable = N.HighSpeedScrollPaperEnable = true;
        Shown = T->Render();
        T->Win.EditDraw->SetWindowImage(&Shown);
    }
    TEditWorkScroll& Scroll() { return *T->Work().Scroll; }
    // Step, then the full repaint the form would make when no fast path drew.
    template <typename F>
    void Step(F Scrolled) {
        const int32_t Fast = T->Win.HighSpeedScrollCount, Paints = T->Win.PaintCount;
        Scrolled();
        if (T->Win.HighSpeedScrollCount == Fast && T->Win.PaintCount != Paints) {
            TCanvas Canvas(Shown);
            T->Win.EditDraw->Draw(&Canvas);
        }
    }
};

ScrollWindow& Continuous() {
    static ScrollWindow W(false);
    return W;
}

ScrollWindow& Papers() {
    static ScrollWindow W(true);
    return W;
}

// Scrolls forward by Move until the end, then from the start again (the return untimed).
void RunScrolls(benchmark::State& State, ScrollWindow& W, int32_t (TEditWorkScroll::*Volume)() const,
                void (TEditWorkScroll::*Set)(int32_t), const std::function<int32_t()>& Max, int32_t Move) {
    if (!W.T) {
        State.SkipWithError("corpus absent");
        return;
    }
    TEditWorkScroll& S = W.Scroll();
    for (auto _ : State) {
        if ((S.*Volume)() + Move > Max()) {
            State.PauseTiming();
            W.Step([&] { (S.*Set)(0); });
            State.ResumeTiming();
        }
        W.Step([&] { (S.*Set)((S.*Volume)() + Move); });
    }
}

void BM_PageScrollContinuous(benchmark::State& State) {
    ScrollWindow& W = Continuous();
    if (!W.T) return State.SkipWithError("corpus absent");
    RunScrolls(State, W, &TEditWorkScroll::ScrollLineVolume, &TEditWorkScroll::SetScrollLineVolume,
               [&] { return W.Scroll().MaxScrollVolumeLine(); }, W.T->Now().PartitionWidth);
}
BENCHMARK(BM_PageScrollContinuous)->Unit(benchmark::kMillisecond);

void BM_LineScrollContinuous(benchmark::State& State) {
    ScrollWindow& W = Continuous();
    if (!W.T) return State.SkipWithError("corpus absent");
    RunScrolls(State, W, &TEditWorkScroll::ScrollLineVolume, &TEditWorkScroll::SetScrollLineVolume,
               [&] { return W.Scroll().MaxScrollVolumeLine(); }, W.T->Now().LineHeight);
}
BENCHMARK(BM_LineScrollContinuous)->Unit(benchmark::kMillisecond);

// The limit of the paper scroll across: the range of the bar across.
int32_t PaperXMax() { return Papers().T->Work().ScrollbarBody->HScrollbar->Max(); }

// Papers of the vertical style lie side by side from right to left: a page is a paper's pitch
// across.
void BM_PageScrollPaper(benchmark::State& State) {
    ScrollWindow& W = Papers();
    if (!W.T) return State.SkipWithError("corpus absent");
    const RWorkNow& N = W.T->Now();
    RunScrolls(State, W, &TEditWorkScroll::ScrollPaperXVolume, &TEditWorkScroll::SetScrollPaperXVolume,
               PaperXMax, N.PaperWidth + N.PaperInterval);
}
BENCHMARK(BM_PageScrollPaper)->Unit(benchmark::kMillisecond);

void BM_SmallStepPaper(benchmark::State& State) {
    ScrollWindow& W = Papers();
    if (!W.T) return State.SkipWithError("corpus absent");
    RunScrolls(State, W, &TEditWorkScroll::ScrollPaperXVolume, &TEditWorkScroll::SetScrollPaperXVolume,
               PaperXMax, 60);
}
BENCHMARK(BM_SmallStepPaper)->Unit(benchmark::kMillisecond);

void BM_CaretFlashTick(benchmark::State& State) {
    ScrollWindow& W = Continuous();
    if (!W.T) return State.SkipWithError("corpus absent");
    // The caret on the first line in view.
    RCaret C;
    C.ReflectCaret(3, W.T->Work().StartEnd->ViewStartLineNo());
    W.T->Work().Caret->SetCaret(C);
    for (auto _ : State) W.T->Win.EditDraw->TimerFlashCaretEvent();
}
BENCHMARK(BM_CaretFlashTick)->Unit(benchmark::kMillisecond);

// The corpus's paragraphs joined into one of Length characters.
String OneParagraph(size_t Length) {
    String S;
    for (const String& P : CorpusParagraphs(Length * 2)) {
        S += P;
        if (S.size() >= Length) break;
    }
    S.resize(std::min(S.size(), Length));
    return S;
}

// One window per length, scrolled to the paragraph's middle and painted.
ScrollWindow* OneParagraphWindow(size_t Length) {
    static std::map<size_t, std::unique_ptr<ScrollWindow>> Windows;
    std::unique_ptr<ScrollWindow>& W = Windows[Length];
    if (!W) {
        W = std::make_unique<ScrollWindow>();
        const String Text = OneParagraph(Length);
        if (Text.size() < Length) return nullptr;
        W->T = std::make_unique<RenderTestWindow>(u"縦書き", std::vector<String>{Text}, TRect{0, 0, 1200, 900});
        W->Scroll().SetScrollLineVolume(W->Scroll().MaxScrollVolumeLine() / 2);
        W->T->Render();
    }
    return W.get();
}

void BM_PageScrollOneParagraph(benchmark::State& State) {
    ScrollWindow* W = OneParagraphWindow(static_cast<size_t>(State.range(0)));
    if (W == nullptr) return State.SkipWithError("corpus absent");
    TEditWorkScroll& S = W->Scroll();
    TEditWorkAnalyze& A = *W->T->Work().Analyze;
    const int32_t Page = W->T->Now().PartitionWidth;
    for (auto _ : State) {
        // Every page a fresh one, as when reading on through the paragraph: the laid-out lines
        // the cache keeps are dropped, and the start is taken again at the end (both untimed).
        State.PauseTiming();
        if (S.ScrollLineVolume() + Page > S.MaxScrollVolumeLine()) S.SetScrollLineVolume(0);
        A.LineInfoList()->ClearAllViewLineCash();
        A.StringInfoList()->SetViewCashEnable(0, false);
        State.ResumeTiming();
        S.SetScrollLineVolume(S.ScrollLineVolume() + Page);
        W->T->Render();
    }
    State.counters["chars_K"] = static_cast<double>(State.range(0)) / 1000;
}
BENCHMARK(BM_PageScrollOneParagraph)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_KeystrokeOneParagraph(benchmark::State& State) {
    ScrollWindow* W = OneParagraphWindow(static_cast<size_t>(State.range(0)));
    if (W == nullptr) return State.SkipWithError("corpus absent");
    TWork& Work = W->T->Work();
    TEditWorkAnalyze& A = *Work.Analyze;
    // The middle line in view.
    const int32_t Line = Work.StartEnd->ViewStartLineNo() + Work.StartEnd->ViewLineCount() / 2;
    for (auto _ : State) {
        const int32_t Element = A.LineInfoList()->StartElement(Line) + 1;
        String S = A.StringNoText(0);
        S.insert(S.begin() + Element, u'あ');
        A.ChangeStringNoText(0, S);
        A.AnalyzeLineInfoEdited(0, 0, 0);
        // The edited paragraph's laid-out lines are stale.
        A.LineInfoList()->ClearViewLineCash(0, A.LineInfoList()->GetEndLineNoOfStringNo(0));
        A.StringInfoList()->SetViewCashEnable(0, false);
        W->T->Win.RefreshView(&Work, true, false, false, false, true);
        W->T->Render();
    }
    State.counters["chars_K"] = static_cast<double>(State.range(0)) / 1000;
}
BENCHMARK(BM_KeystrokeOneParagraph)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

double ThreadCpuMs() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
}

void BM_TypeOneParagraph(benchmark::State& State) {
    InstallEditUndo();
    ScrollWindow* W = OneParagraphWindow(static_cast<size_t>(State.range(0)));
    if (W == nullptr) return State.SkipWithError("corpus absent");
    TWork& Work = W->T->Work();
    W->T->Win.Now.Pain = pnBody;
    std::vector<double> Wall, Cpu, EditCpu, DrawCpu;
    std::vector<double> PlaceCpu[5];
    double FirstWall = -1;
    for (auto _ : State) {
        for (const int32_t Quarter : {0, 1, 2, 3, 4}) {
            // The caret to the place, the window following it (untimed).
            const int32_t Length = Work.Analyze->StringTextLength(0);
            Work.Caret->JumpStringPoint(RStringPoint{std::max(1, Length * Quarter / 4), 0}, cdReJump, mcNormal);
            W->T->Render();
            for (int32_t K = 0; K < 20; ++K) {
                const auto Start = std::chrono::steady_clock::now();
                const double CpuStart = ThreadCpuMs();
                Work.Edit->InputByKeyboard(u"あ");
                const double CpuEdited = ThreadCpuMs();
                W->T->Render();
                Cpu.push_back(ThreadCpuMs() - CpuStart);
                EditCpu.push_back(CpuEdited - CpuStart);
                DrawCpu.push_back(Cpu.back() - EditCpu.back());
                PlaceCpu[Quarter].push_back(Cpu.back());
                Wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
                if (FirstWall < 0) FirstWall = Wall.back();
            }
        }
        // The typed text taken back (untimed), so each run types into the same paragraph.
        State.PauseTiming();
        TEditUndo* U = Work.Edit->Undo();
        while (U && U->CanUndo()) U->UndoEdit();
        if (U) U->Clear();
        State.ResumeTiming();
    }
    if (Wall.empty()) return;
    std::sort(Wall.begin(), Wall.end());
    std::sort(Cpu.begin(), Cpu.end());
    State.counters["median_ms"] = Wall[Wall.size() / 2];
    State.counters["worst_ms"] = Wall.back();
    State.counters["cpu_median_ms"] = Cpu[Cpu.size() / 2];
    State.counters["cpu_worst_ms"] = Cpu.back();
    State.counters["keys"] = static_cast<double>(Wall.size());
    // The first keystroke after opening, and the CPU medians of the edit (with its re-analysis)
    // and of painting the window apart.
    State.counters["first_ms"] = FirstWall;
    std::sort(EditCpu.begin(), EditCpu.end());
    std::sort(DrawCpu.begin(), DrawCpu.end());
    State.counters["edit_cpu_ms"] = EditCpu[EditCpu.size() / 2];
    State.counters["draw_cpu_ms"] = DrawCpu[DrawCpu.size() / 2];
    // The CPU median at each place (q0 the paragraph's start ... q4 its end).
    for (int32_t Q = 0; Q < 5; ++Q) {
        std::vector<double>& P = PlaceCpu[Q];
        std::sort(P.begin(), P.end());
        if (!P.empty()) State.counters["q" + std::to_string(Q) + "_cpu_ms"] = P[P.size() / 2];
    }
    State.counters["chars_K"] = static_cast<double>(State.range(0)) / 1000;
}
BENCHMARK(BM_TypeOneParagraph)->Arg(100000)->Arg(1000000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
