// The sidebar's outline bar of a 10 MB novel (the corpus's paragraphs repeated to 10 MB with a
// chapter heading every 40 paragraphs, opened by the program from a file in a window of its own):
// one wheel notch over the outline (the offset moved by two UI lines, the sidebar's lines laid out
// again, the window repainted), its two halves (the lines' layout, the sidebar's paint), and switching the sidebar from the find bar to the outline bar
// (the window's style applied again with the sidebar's lines laid out, then the window painted).
// Each figure is one step in milliseconds; reported, not asserted.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "../tests/shell/ShellTestApp.h"
#include "BenchCorpus.h"
#include "drawing/All_Draw.h"
#include "drawing/Unit_EmojiCash.h"
#include "editing/Parts_Sidebar.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "render/Edit_Draw.h"
#include "render/Edit_SidebarDraw.h"

namespace {

struct OutlineWindow {
    std::unique_ptr<ShellTestApp> T;
    TWin* Win = nullptr;
    TPartsSidebar* Part = nullptr;
    TBitmap Image;

    OutlineWindow() {
        const std::vector<String> Text = CorpusParagraphs(10 * 1024 * 1024);
        if (Text.empty()) return;
        T = std::make_unique<ShellTestApp>();
        std::string Utf8;
        for (size_t I = 0; I < Text.size(); ++I) {
            if (I % 40 == 0) Utf8 += "□第" + std::to_string(I / 40 + 1) + "章\n";
            Utf8 += StringToUtf8(Text[I]) + "\n";
        }
        T->Start({T->User.Document("novel.txt", Utf8)});
        Win = T->App->Win;
        Part = Win->Form()->CreatePartsOf<TPartsSidebar>();
        Part->Win = Win;
        Win->Sidebar = Part;
        Win->ChangeSidebar(sbOutline, true);
        const TRect& A = Win->EditRect->AllDrawRect;
        Image.SetSize(A.Right - A.Left, A.Bottom - A.Top);
    }
    void PaintSidebar() {
        TCanvas Canvas(Image);
        const TRect& R = Win->EditRect->SideBarRect;
        if (!AllDrawBegin(&Canvas, Win->EditRect->AllDrawRect)) return;
        std::unique_ptr<TEmojiCash> Cash;
        DrawSidebar(Win, Win->MainWork(), R, Cash);
        AllDrawEnd();
    }
    void PaintWindow() {
        TCanvas Canvas(Image);
        Win->EditDraw->Draw(&Canvas);
    }
};

OutlineWindow& Window() {
    static OutlineWindow W;
    return W;
}

// The notch as the part takes it: the offset moved, the lines laid out again and the window
// repainted once (the stop-draw bracket's end paints the form).
void BM_OutlineWheelNotch(benchmark::State& State) {
    OutlineWindow& W = Window();
    if (!W.Win) {
        State.SkipWithError("corpus absent");
        return;
    }
    const RSideBarRects& SR = W.Win->EditRect->SideBarRects;
    const TPoint P{(SR.BodyRect.Left + SR.BodyRect.Right) / 2, (SR.BodyRect.Top + SR.BodyRect.Bottom) / 2};
    int32_t Delta = -120;
    const int32_t Paints = W.Win->PaintCount;
    for (auto _ : State) {
        const int32_t Before = W.Win->SidebarScrollY;
        W.Part->PartsMouseWheel({}, Delta, P, P);
        if (W.Win->SidebarScrollY == Before) {  // an end reached: turn round
            Delta = -Delta;
            W.Part->PartsMouseWheel({}, Delta, P, P);
        }
    }
    State.counters["headings"] = W.Win->Now.SidebarLineCount;
    State.counters["paints/notch"] =
        static_cast<double>(W.Win->PaintCount - Paints) / static_cast<double>(std::max<int64_t>(State.iterations(), 1));
}
BENCHMARK(BM_OutlineWheelNotch)->Unit(benchmark::kMillisecond);

void BM_SwitchFindToOutline(benchmark::State& State) {
    OutlineWindow& W = Window();
    if (!W.Win) {
        State.SkipWithError("corpus absent");
        return;
    }
    AppOption().FindbarOpenExecute = false;
    for (auto _ : State) {
        State.PauseTiming();
        W.Win->ChangeSidebar(sbFind, true);
        State.ResumeTiming();
        W.Win->ChangeSidebar(sbOutline, false);
        W.PaintWindow();
    }
    State.counters["analysed"] = W.Win->LastChangeSidebarAnalyzed ? 1 : 0;
}
BENCHMARK(BM_SwitchFindToOutline)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

// The two halves of a notch: the sidebar's lines laid out again, and the sidebar painted.
void BM_OutlineLinesLayout(benchmark::State& State) {
    OutlineWindow& W = Window();
    if (!W.Win) {
        State.SkipWithError("corpus absent");
        return;
    }
    for (auto _ : State) W.Win->EditRect->SideBarRects.RefreshSideBarLinesRectAndLineText();
}
BENCHMARK(BM_OutlineLinesLayout)->Unit(benchmark::kMillisecond);

void BM_OutlineSidebarPaint(benchmark::State& State) {
    OutlineWindow& W = Window();
    if (!W.Win) {
        State.SkipWithError("corpus absent");
        return;
    }
    for (auto _ : State) W.PaintSidebar();
}
BENCHMARK(BM_OutlineSidebarPaint)->Unit(benchmark::kMillisecond);

}  // namespace
