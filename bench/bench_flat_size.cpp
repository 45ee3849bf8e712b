// Flat with size: what a writer waits for on each key in a short story and in a whole novel, in
// the program's own window. The corpus's paragraphs repeated to 100 KB and to 10 MB of UTF-16 text
// (normal paragraphs) are opened as two tabs of the editor window (the application object, the
// main form on the headless platform, window 1200 × 900) and shown in a built-in style; with the caret
// in the same paragraph of both (see SmallParagraph), the toolkit's key events are sent to the
// form and each key is timed from its press to its release with the window painted (the form
// paints in the key's own event):
//   page   PageDown and PageUp (the caret a screen or a page on, the window following)
//   char   the caret one character along the line (Down/Up in vertical, Right/Left in
//          horizontal writing)
//   line   the caret one line across (Left/Right in vertical, Down/Up in horizontal writing)
//   key    a character typed (the A key, "a"; Japanese arrives through the input method),
//          re-analysis, view tables and the repaint
//   undo   Ctrl+Z after a typed word (the word typed untimed): the text put back, re-analysis,
//          view tables and the repaint
// Eight keys one way and eight back, so every size measures the same stretch of text; the typed
// characters are taken back by undo after each sixteen (untimed). The sizes take turns round by
// round (the tab switched untimed); the first round warms up and is not counted.
//
// Per style and operation: the median wall time at 100 KB and 10 MB (`<op>_100KB_ms`,
// `<op>_10MB_ms`), the ratio of the 10 MB median to the 100 KB one (`<op>_x`, the aim is 1.5 or
// less), and the ratio of the thread's CPU medians (`<op>_cpu_x`; the machine may be shared, the
// CPU time is what the key itself cost). The same figures are printed as a table, a style's rows
// after its run. The aim is set for page, char, line and key; undo is a keystroke as well.
// VELLUMO_FLAT_ROUNDS sets the rounds (6 by default). Pick styles with --benchmark_filter;
// VELLUMO_FLAT_ONLY_KB=100 or 10240 measures that size alone (for a profile: each operation runs
// in a function of its own, `RNovelWindow::Run<op>`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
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
#include "shell/Edit_OptionStyle.h"

namespace {

const bool headless = (::setenv("QT_QPA_PLATFORM", "offscreen", 0), true);

constexpr double kAim = 1.5;

double ThreadCpuMs() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
}

double Median(std::vector<double> V) {
    if (V.empty()) return 0;
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

struct RTimes {
    std::vector<double> Wall, Cpu;
};

enum TOp { opPage, opChar, opLine, opKey, opUndo, opCount };
const char* const kOpNames[opCount] = {"page", "char", "line", "key", "undo"};

// The program started on both novels, each a tab of the window shown in the style; the sizes
// take turns round by round, so that a change of the machine's load falls on both alike.
struct RNovelWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    bool Vertical = false;
    bool Typed = true;  // every typed key entered the text

    RNovelWindow(const size_t (&KiloBytes)[2], const String& Style) {
        std::vector<String> Files;
        for (int32_t S = 0; S < 2; ++S) {
            std::string Body;
            for (const String& Line : CorpusParagraphs(KiloBytes[S] * 1024)) Body += StringToUtf8(Line) + "\r\n";
            Files.push_back(T.User.Document("novel" + std::to_string(S) + ".txt", Body));
        }
        T.Start(Files);
        Win = T.Main->Win();
        if (!Win || Win->EditFile->FileCount() != 2) {
            Win = nullptr;
            return;
        }
        Win->Form()->SetClientSize(1200, 900);
        Vcl_ProcessMessages();
        for (int32_t S = 0; S < 2; ++S) {
            Win->EditFile->ChangeFileIndex(S);
            ChangeFileStyle(Style, false);
        }
        Vertical = Win->MainWork()->WorkStyle.Vertical;
    }
    // The tab of size S in front, the editor with the keys (as after a click in the text).
    void Show(int32_t S) {
        if (Win->EditFile->FileIndex() != S) Win->EditFile->ChangeFileIndex(S);
        Win->ActiveEditor();
    }
    TWork& Work() const { return *Win->MainWork(); }
    // The caret to the middle of paragraph No (the same text in both sizes, see SmallParagraph).
    void CaretTo(int32_t No) {
        TWork& W = Work();
        W.Caret->JumpStringPoint(RStringPoint{W.Analyze->StringTextLength(No) / 2, No}, cdReJump, mcNormal);
        Win->FormPaint();
    }
    // One key pressed and released, timed.
    void Key(int K, const QString& Text, RTimes* Times, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
        const auto Start = std::chrono::steady_clock::now();
        const double CpuStart = ThreadCpuMs();
        formtest::KeyDown(*T.Main, K, Mods, Text);
        formtest::KeyUp(*T.Main, K, Mods);
        formtest::ProcessEvents();
        if (!Times) return;
        Times->Cpu.push_back(ThreadCpuMs() - CpuStart);
        Times->Wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
    }
    void UndoAll() {
        TEditUndo* U = Work().Edit->Undo();
        while (U && U->CanUndo()) U->UndoEdit();
        if (U) U->Clear();
    }
    // One operation's keys: eight one way and eight back, or sixteen typed and taken back.
    // A function of its own per operation, so that a profile shows each apart.
    template <TOp Op>
    [[gnu::noinline]] void Run(RTimes* Into) {
        if constexpr (Op == opKey) {
            const int32_t No = Work().Caret->StringPoint().StringNo, Before = Work().Analyze->StringTextLength(No);
            for (int32_t I = 0; I < 16; ++I) Key(Qt::Key_A, QStringLiteral("a"), Into);
            if (Work().Analyze->StringTextLength(No) != Before + 16) Typed = false;
            UndoAll();
        } else if constexpr (Op == opUndo) {
            const int32_t No = Work().Caret->StringPoint().StringNo, Before = Work().Analyze->StringTextLength(No);
            for (int32_t I = 0; I < 8; ++I) {
                for (int32_t C = 0; C < 4; ++C) Key(Qt::Key_A, QStringLiteral("a"), nullptr);
                Key(Qt::Key_Z, QStringLiteral("\x1a"), Into, Qt::ControlModifier);
            }
            if (Work().Analyze->StringTextLength(No) != Before) Typed = false;
            UndoAll();
        } else {
            const int Forth = Op == opPage ? Qt::Key_PageDown
                              : Op == opChar ? (Vertical ? Qt::Key_Down : Qt::Key_Right)
                                             : (Vertical ? Qt::Key_Left : Qt::Key_Down);
            const int Back = Op == opPage ? Qt::Key_PageUp
                             : Op == opChar ? (Vertical ? Qt::Key_Up : Qt::Key_Left)
                                            : (Vertical ? Qt::Key_Right : Qt::Key_Up);
            for (int32_t I = 0; I < 8; ++I) Key(Forth, QString(), Into);
            for (int32_t I = 0; I < 8; ++I) Key(Back, QString(), Into);
        }
    }
    // Rounds of every operation in each size in turn, each from the caret in the middle of the
    // size's paragraph; the first round is not counted. Only: one size alone (-1 both).
    void Measure(const int32_t (&Paragraph)[2], int32_t Rounds, int32_t Only, RTimes (&Times)[2][opCount]) {
        for (int32_t R = 0; R <= Rounds; ++R)
            for (int32_t S = 0; S < 2; ++S) {
                if (Only >= 0 && S != Only) continue;
                Show(S);
                const auto Into = [&](TOp Op) {
                    CaretTo(Paragraph[S]);
                    return R == 0 ? nullptr : &Times[S][Op];
                };
                Run<opPage>(Into(opPage));
                Run<opChar>(Into(opChar));
                Run<opLine>(Into(opLine));
                Run<opKey>(Into(opKey));
                Run<opUndo>(Into(opUndo));
            }
    }
};

// The paragraphs of one pass over the corpus (CorpusParagraphs repeats them in this period).
int32_t CorpusPeriod() {
    const std::string Text = ReadCorpus();
    const int32_t Ends = static_cast<int32_t>(std::count(Text.begin(), Text.end(), '\n'));
    return Ends + (Text.empty() || Text.back() == '\n' ? 0 : 1);
}

// Where the keys are pressed: the first paragraph of 40 characters or more from the middle of the
// 100 KB novel, and in the 10 MB one the copy of that paragraph nearest its middle, so that both
// sizes measure the same text (the same lines, the same page), one in the middle of 10 MB.
int32_t SmallParagraph(TWork& W) {
    int32_t No = W.Analyze->StringCount() / 2;
    while (No + 1 < W.Analyze->StringCount() && W.Analyze->StringTextLength(No) < 40) ++No;
    return No;
}
int32_t LargeParagraph(int32_t Small, int32_t Count) {
    const int32_t Period = CorpusPeriod();
    return Period > 0 && Count / 2 > Small ? Small + (Count / 2 - Small) / Period * Period : Small;
}

struct RSummary {
    std::string Style;
    double Wall[2][opCount], Cpu[2][opCount];
    int64_t Chars[2], Lines[2], Paragraph[2];
};

// A style's rows of the table (its header before the first), on standard output.
void PrintRows(const RSummary& S) {
    static bool Header = false;
    if (!Header) {
        Header = true;
        std::printf("flat with size (aim: 10 MB within %.1fx of 100 KB), medians in ms, wall [cpu]\n", kAim);
        std::printf("%-14s %-5s %17s %17s %7s %7s\n", "style", "op", "100KB", "10MB", "x", "cpu_x");
    }
    std::printf("%-14s (characters %lld / %lld, lines %lld / %lld, keys at paragraph %lld / %lld)\n", S.Style.c_str(),
                static_cast<long long>(S.Chars[0]), static_cast<long long>(S.Chars[1]), static_cast<long long>(S.Lines[0]),
                static_cast<long long>(S.Lines[1]), static_cast<long long>(S.Paragraph[0]),
                static_cast<long long>(S.Paragraph[1]));
    for (int32_t Op = 0; Op < opCount; ++Op) {
        const double X = S.Wall[0][Op] > 0 ? S.Wall[1][Op] / S.Wall[0][Op] : 0;
        const double CX = S.Cpu[0][Op] > 0 ? S.Cpu[1][Op] / S.Cpu[0][Op] : 0;
        std::printf("%-14s %-5s %7.2f [%7.2f] %7.2f [%7.2f] %6.2fx %6.2fx %s\n", S.Style.c_str(), kOpNames[Op],
                    S.Wall[0][Op], S.Cpu[0][Op], S.Wall[1][Op], S.Cpu[1][Op], X, CX, CX <= kAim ? "within" : "OVER");
    }
    std::fflush(stdout);
}

void BM_FlatWithSize(benchmark::State& State, const char* StyleUtf8) {
    InstallEditUndo();
    if (CorpusFiles().empty()) return State.SkipWithError("corpus absent");
    const char* Env = std::getenv("VELLUMO_FLAT_ROUNDS");
    const int32_t Rounds = Env ? std::max(1, std::atoi(Env)) : 6;
    const String Style = Utf8ToString(StyleUtf8);
    const char* Only = std::getenv("VELLUMO_FLAT_ONLY_KB");
    RSummary Sum{StyleUtf8, {}, {}, {}, {}, {}};
    for (auto _ : State) {
        const size_t Sizes[2] = {100, 10 * 1024};
        RTimes Times[2][opCount];
        RNovelWindow N(Sizes, Style);
        if (!N.Win) return State.SkipWithError("the novels did not open");
        int32_t Paragraph[2] = {-1, -1};
        String SmallText;
        for (int32_t S = 0; S < 2; ++S) {
            N.Show(S);
            if (N.Win->WinStyle.StyleName != Style) return State.SkipWithError("the style did not apply");
            TEditWorkAnalyze& A = *N.Work().Analyze;
            Paragraph[S] = S == 0 ? SmallParagraph(N.Work()) : LargeParagraph(Paragraph[0], A.StringCount());
            if (S == 0) SmallText = A.StringNoText(Paragraph[0]);
            if (A.StringNoText(Paragraph[S]) != SmallText) return State.SkipWithError("no copy of the paragraph");
            int64_t Chars = 0;
            for (int32_t I = 0; I < A.StringCount(); ++I) Chars += A.StringTextLength(I);
            Sum.Chars[S] = Chars;
            Sum.Lines[S] = A.LineCount();
            Sum.Paragraph[S] = Paragraph[S];
        }
        N.Measure(Paragraph, Rounds, !Only ? -1 : std::atoi(Only) == static_cast<int>(Sizes[0]) ? 0 : 1, Times);
        if (!N.Typed) return State.SkipWithError("a typed key or its undo did not reach the text");
        for (int32_t S = 0; S < 2; ++S)
            for (int32_t Op = 0; Op < opCount; ++Op) {
                Sum.Wall[S][Op] = Median(Times[S][Op].Wall);
                Sum.Cpu[S][Op] = Median(Times[S][Op].Cpu);
            }
    }
    for (int32_t Op = 0; Op < opCount; ++Op) {
        const std::string Name = kOpNames[Op];
        State.counters[Name + "_100KB_ms"] = Sum.Wall[0][Op];
        State.counters[Name + "_10MB_ms"] = Sum.Wall[1][Op];
        State.counters[Name + "_x"] = Sum.Wall[0][Op] > 0 ? Sum.Wall[1][Op] / Sum.Wall[0][Op] : 0;
        State.counters[Name + "_cpu_x"] = Sum.Cpu[0][Op] > 0 ? Sum.Cpu[1][Op] / Sum.Cpu[0][Op] : 0;
    }
    PrintRows(Sum);
}

BENCHMARK_CAPTURE(BM_FlatWithSize, vertical, "縦書き")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FlatWithSize, horizontal, "標準")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FlatWithSize, manuscript, "原稿用紙")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FlatWithSize, a4paper, "A4印刷")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
