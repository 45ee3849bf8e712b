// Line and caret rectangles of a laid-out page: laying out again every line slot of the visible
// partitions (the line part of a layout pass after a scroll), and the caret rectangle of every
// character of those lines. Two documents: a 20 × 20 manuscript page and a vertical novel page in
// three partitions, both from the corpus (a fixed text when it is absent). Reported per pass
// (microseconds) and per caret (items_per_second).

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchCorpus.h"
#include "document/Edit_TextFile.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Rect.h"
#include "shell/Edit_Win.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_StyleDefault.h"

namespace {

struct RPage {
    TWin Win;
    std::unique_ptr<TEditTextFile> Doc;

    explicit RPage(const String& StyleName) {
        Doc = std::make_unique<TEditTextFile>(&Win);
        Doc->Index = 0;
        Doc->TextList()->Clear();
        for (const String& P : CorpusParagraphs(40000)) Doc->TextList()->Add(P);
        if (Doc->TextList()->Count() == 0)
            for (int I = 0; I < 200; ++I)
                Doc->TextList()->Add(u"　吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。");
        Win.CurrentTextFile = Doc.get();
        Win.WindowRect = TRect{0, 0, 1600, 1000};
        SetDefaultWinStyle(StyleName, Win.WinStyle);
        Win.ReflectWinStyle(true);
    }
    ~RPage() { Win.EditWork.reset(); }
    APartitionsRects& Partitions() { return Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0).PartitionsRects; }
};

void LinePass(benchmark::State& State, const char16_t* StyleName) {
    RPage Page(StyleName);
    for (auto _ : State)
        for (RPartitionRects& Partition : Page.Partitions()) Partition.RefreshLinesRects();
}

void Carets(benchmark::State& State, const char16_t* StyleName) {
    RPage Page(StyleName);
    Page.Win.Now.Pain = pnBody;
    int64_t Count = 0;
    for (auto _ : State)
        for (const RPartitionRects& Partition : Page.Partitions())
            for (const RLineRects& LR : Partition.LinesRects)
                for (int32_t I = 1; LR.Enable && I <= LR.CharLength + 1; ++I) {
                    benchmark::DoNotOptimize(Page.Win.EditRect->GetCaretRect(wpMain, RCaret{I, LR.PainLineNo, false}));
                    ++Count;
                }
    State.SetItemsProcessed(Count);
}

BENCHMARK_CAPTURE(LinePass, Manuscript, u"原稿用紙印刷")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LinePass, VerticalNovel, u"A4縦書き3段")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Carets, Manuscript, u"原稿用紙印刷")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Carets, VerticalNovel, u"A4縦書き3段")->Unit(benchmark::kMicrosecond);

}  // namespace
