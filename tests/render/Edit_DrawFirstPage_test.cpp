// A window opening a document at boot analyses its panes only as far as their first page and the
// rest after the first paint. The picture drawn from the early tables equals that of a window
// analysed whole from the start but for the scrollbars (their thumbs show the analysed part);
// after the rest is analysed the picture, the tables and what the line-number column and the
// page numbers read of them equal the whole analysis.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "render/RenderTestWindow.h"
#include "settings/Edit_StyleDefault.h"
#include "shell/Edit_Key.h"

namespace {

// A novel long enough for the early path: chapters, page breaks, ruby, emphasis, dialogue and
// paragraphs of several lines.
std::vector<String> NovelText(int32_t Count) {
    const String Lines[] = {
        u"［＃大見出し］第一章［＃大見出し終わり］",
        u"｜吾輩《わがはい》は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。",
        u"「何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している」",
        u"吾輩はここで始めて人間というものを見た。しかもあとで聞くとそれは書生という人間中で一番獰悪な種族であったそうだ。"
        u"この書生というのは時々我々を捕えて煮て食うという話である。しかしその当時は何という考もなかったから別段恐しいとも思わなかった。",
        u"",
        u"［＃改ページ］",
        u"ただ彼の掌に載せられてスーと持ち上げられた時何だかフワフワした感じがあったばかりである。",
    };
    std::vector<String> Text;
    for (int32_t i = 0; i < Count; ++i) Text.push_back(Lines[i % 7]);
    return Text;
}

constexpr int32_t kStrings = 6000;

// A dubbing script of about Count strings: a heading outside the table, then rows of a name and
// its dialogue (one long enough to wrap, one running over two strings), each cell opened by its
// slash line.
// With Spans, every fourth name cell spans two rows.
std::vector<String> ScriptText(int32_t Count, bool Spans = false) {
    std::vector<String> Text = {u"第一話　猫の名前", u""};
    for (int32_t Row = 0; static_cast<int32_t>(Text.size()) < Count; ++Row) {
        Text.insert(Text.end(), {Spans && Row % 4 == 0 ? u"/*2" : u"/", Row % 3 == 0 ? u"吾輩" : u"書生", u"//"});
        if (Row % 4 == 1)
            Text.insert(Text.end(), {u"「何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。"
                                     u"吾輩はここで始めて人間というものを見た」"});
        else
            Text.insert(Text.end(), {u"「名前はまだ無い。", u"どこで生れたかとんと見当がつかぬ」"});
    }
    return Text;
}

// The built-in styles whose window style Has.
template <typename F>
std::vector<String> StylesWhere(F Has) {
    std::vector<String> Names;
    for (int32_t i = 0; i < DefaultStyleCount; ++i) {
        RWinStyle Style;
        SetDefaultWinStyle(DefaultStyleNames[i], Style);
        if (Has(Style)) Names.push_back(DefaultStyleNames[i]);
    }
    return Names;
}

// The built-in styles of table cells, and of a divided window.
std::vector<String> CellStyles() {
    return StylesWhere([](const RWinStyle& S) { return S.WorkStyles[wpMain].CellEnable; });
}
std::vector<String> DividedStyles() {
    return StylesWhere([](const RWinStyle& S) { return S.WorkDivideKind != wdNoDivide; });
}

// A window that opened its document: at boot (Boot) or later.
struct BootWindow : RenderTestWindow {
    explicit BootWindow(const String& Style, bool Boot = true, const std::vector<String>& Text = NovelText(kStrings))
        : RenderTestWindow(Style, Text, TRect{0, 0, 1200, 900}, nullptr, false) {
        Win.FFileBootLoading = Boot;
        Win.ReflectWinStyle(true);
        Win.FFileBootLoading = false;
    }
};

// The rectangles of the panes' scrollbars (both sizes a bar takes).
std::vector<TRect> ScrollbarRects(TWin& Win) {
    std::vector<TRect> Rects;
    for (const TWorkPain P : {wpMain, wpSub1, wpSub2})
        if (TWork* Work = Win.GetWork(P); Work && Work->ScrollbarBody)
            for (TScrollbar* Bar : {Work->ScrollbarBody->VScrollbar.get(), Work->ScrollbarBody->HScrollbar.get()})
                if (Bar) Rects.insert(Rects.end(), {Bar->ActiveBarRect(), Bar->DeactiveBarRect()});
    return Rects;
}

// The differing pixels of two pictures outside Skip and the box around them ("" when there are
// none).
std::string Differences(const TBitmap& A, const TBitmap& B, const std::vector<TRect>& Skip) {
    if (A.Width() != B.Width() || A.Height() != B.Height()) return "sizes differ";
    int32_t N = 0;
    TRect Box{A.Width(), A.Height(), -1, -1};
    for (int32_t Y = 0; Y < A.Height(); ++Y)
        for (int32_t X = 0; X < A.Width(); ++X) {
            if (std::any_of(Skip.begin(), Skip.end(), [&](const TRect& R) {
                    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
                }))
                continue;
            if ((A.Pixel(X, Y) | 0xFF000000u) != (B.Pixel(X, Y) | 0xFF000000u)) {
                ++N;
                Box = TRect{std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X + 1),
                            std::max(Box.Bottom, Y + 1)};
            }
        }
    if (N == 0) return "";
    return std::to_string(N) + " pixels in (" + std::to_string(Box.Left) + ", " + std::to_string(Box.Top) + ", " +
           std::to_string(Box.Right) + ", " + std::to_string(Box.Bottom) + ")";
}

// The page-number areas of every shown paper, page and partition of a window's panes.
std::vector<TRect> NombreRects(TWin& Win) {
    std::vector<TRect> Rects;
    const TEditRect& E = *Win.EditRect;
    for (const TWorkPain P : {wpMain, wpSub1, wpSub2}) {
        if (!Win.GetWork(P)) continue;
        const APapersRects& Papers = E.WorksRects[P].PapersRects;
        for (int32_t V = 0; V < static_cast<int32_t>(Papers.size()); ++V) {
            Rects.insert(Rects.end(), {E.GetPaperNombreHeaderRect(P, V), E.GetPaperNombreFooterRect(P, V)});
            const APagesRects& Pages = Papers[V].PagesRects;
            for (int32_t G = 0; G < static_cast<int32_t>(Pages.size()); ++G) {
                Rects.insert(Rects.end(), {E.GetPageNombreHeaderRect(P, V, G), E.GetPageNombreFooterRect(P, V, G)});
                for (int32_t K = 0; K < static_cast<int32_t>(Pages[G].PartitionsRects.size()); ++K)
                    Rects.insert(Rects.end(), {E.GetPartitionNombreHeaderRect(P, V, G, K),
                                               E.GetPartitionNombreFooterRect(P, V, G, K)});
            }
        }
    }
    return Rects;
}

// The shown page-number sections of a pane's first page.
std::string FirstPageNombreTexts(TWork& Work) {
    if (!Work.Nombre) return "";
    TEditWorkNombre& N = *Work.Nombre;
    if (!N.RefreshNombrePage(0, 0)) return "unnumbered";
    return StringToUtf8(N.PageNombreHeaderTextLeft() + u"|" + N.PageNombreHeaderTextCenter() + u"|" +
                        N.PageNombreHeaderTextRight() + u"|" + N.PageNombreFooterTextLeft() + u"|" +
                        N.PageNombreFooterTextCenter() + u"|" + N.PageNombreFooterTextRight());
}

// What a pane's tables say of the whole text, and what the line-number column and the page
// numbers take from them.
std::string TablesOf(TWork& Work) {
    TEditWorkAnalyze& A = *Work.Analyze;
    const RWorkNow& N = Work.Now;
    std::string R = "strings " + std::to_string(A.StringInfoList()->Count()) + " lines " + std::to_string(A.LineCount()) +
                    " pages " + std::to_string(Work.StartEnd->PageCount()) + " papers " +
                    std::to_string(Work.StartEnd->PaperCount()) + " longest chapter " +
                    std::to_string(A.MaxLineCountOfChapter()) + " edit end " +
                    std::to_string(Work.StartEnd->EditEndLineNo()) + " line-number column " +
                    std::to_string(N.LineNoWidth) + "/" + std::to_string(N.LineNoHeadSpaceWidth) + "/" +
                    std::to_string(N.LineNoMaxHankakuLength);
    if (const THeadingInfoList* H = A.HeadingInfoList()) {
        R += " headings " + std::to_string(H->Count()) + " levels " + std::to_string(H->MaxOutlineLevel);
        for (int32_t i = 0; i < H->Count(); i += 97) R += " @" + std::to_string(H->Item(i)->StringNo);
    }
    if (Work.Nombre) {
        const RNombreData& D = Work.Nombre->Data();
        R += " page numbers " + std::to_string(D.PageCount) + "/" + std::to_string(D.PaperCount) + "/" +
             std::to_string(D.LineCount) + "/" + std::to_string(D.NeedPageNumber) + std::to_string(D.NeedPaperNumber);
    }
    for (int32_t L = 0; L < A.LineCount(); L += 997) R += " " + StringToUtf8(A.LineText(L));
    return R;
}

// The panes a window has.
std::vector<TWorkPain> PanesOf(TWin& Win) {
    std::vector<TWorkPain> Panes;
    for (const TWorkPain P : {wpMain, wpSub1, wpSub2})
        if (Win.GetWork(P)) Panes.push_back(P);
    return Panes;
}

// The window of Style opened at boot on Text against one analysed whole: the first picture
// equals it but for the scrollbars (and the page-number sections that show a total when Totals);
// after the rest is analysed, the tables, the page numbers and then every pixel.
void CheckEarlyFirstPage(const String& Style, const std::vector<String>& Text, bool Totals) {
    BootWindow Boot(Style, true, Text);
    BootWindow Whole(Style, false, Text);
    for (const TWorkPain P : PanesOf(Boot.Win)) {
        if (Boot.Win.GetWork(P)->Analyze->AnalyzedPartly()) {
            EXPECT_LT(Boot.Win.GetWork(P)->Analyze->LineCount(), Whole.Win.GetWork(P)->Analyze->LineCount());
        }
    }
    const TBitmap Early = Boot.RenderWithoutCaret();
    Boot.Save(("firstpage_early_" + StringToUtf8(Style)).c_str());
    const TBitmap Reference = Whole.RenderWithoutCaret();
    EXPECT_EQ(Boot.Work().Analyze->AnalyzedPartly() &&
                  FirstPageNombreTexts(Boot.Work()) != FirstPageNombreTexts(Whole.Work()),
              Totals);
    std::vector<TRect> Skip = ScrollbarRects(Whole.Win);
    if (Totals) {
        const std::vector<TRect> Nombre = NombreRects(Whole.Win);
        Skip.insert(Skip.end(), Nombre.begin(), Nombre.end());
    }
    EXPECT_EQ(Differences(Early, Reference, Skip), "");

    Boot.Win.CompleteFirstPageAnalysis();
    EXPECT_FALSE(Boot.Win.FirstPageAnalysisPending());
    for (const TWorkPain P : PanesOf(Boot.Win)) {
        TWork& B = *Boot.Win.GetWork(P);
        TWork& W = *Whole.Win.GetWork(P);
        EXPECT_FALSE(B.Analyze->AnalyzedPartly()) << "pane " << P;
        EXPECT_EQ(TablesOf(B), TablesOf(W)) << "pane " << P;
        EXPECT_EQ(FirstPageNombreTexts(B), FirstPageNombreTexts(W)) << "pane " << P;
        if (B.Analyze->CellInfoList() && W.Analyze->CellInfoList()) {
            EXPECT_EQ(StringToUtf8(B.Analyze->CellInfoList()->DebugText()),
                      StringToUtf8(W.Analyze->CellInfoList()->DebugText()))
                << "pane " << P;
        }
    }
    // Once whole, the scrollbars too.
    Whole.Win.ReflectWinStyle(false);
    EXPECT_EQ(Differences(Boot.RenderWithoutCaret(), Whole.RenderWithoutCaret(), {}), "");
}

TEST(DrawFirstPage, EarlyFirstPageEqualsTheWholeAnalysisInEveryStyle) {
    const std::vector<String> Divided = DividedStyles();
    ASSERT_GE(Divided.size(), 10u);
    // A sample of the main panes that show their first page early; those of the second list show
    // totals of the whole text in their page numbers (characters, pages), which their first
    // picture leaves out. (In the cell styles this text, without a slash line, is one cell: a
    // row laid out whole.)
    const std::vector<String> MainEarly = {u"標準", u"縦書き", u"プロポーショナル", u"A4縦書き3段", u"A4横書き2段",
                                           u"原稿用紙", u"脚本", u"台本印刷", u"読書", u"プレビュー付き",
                                           u"エクスポートPDF前付け_B5横向き縦書き", u"シンプル", u"旧A4縦4分割"};
    const std::vector<String> MainEarlyTotals = {u"文字数", u"文字数縦書き", u"文字数明朝", u"文字数縦書き明朝", u"ノート"};
    const auto In = [](const std::vector<String>& List, const String& Name) {
        return std::find(List.begin(), List.end(), Name) != List.end();
    };
    for (int32_t i = 0; i < DefaultStyleCount; ++i) {
        const String Style = DefaultStyleNames[i];
        SCOPED_TRACE(StringToUtf8(Style));
        {
            BootWindow Boot(Style);
            if (In(MainEarly, Style) || In(MainEarlyTotals, Style)) { EXPECT_TRUE(Boot.Work().Analyze->AnalyzedPartly()); }
            // The other pane of a divided window is analysed only as far as its first page.
            if (In(Divided, Style)) { EXPECT_TRUE(Boot.Win.GetWork(wpSub1)->Analyze->AnalyzedPartly()); }
            if (!Boot.Win.FirstPageAnalysisPending()) continue;
        }
        CheckEarlyFirstPage(Style, NovelText(kStrings), In(MainEarlyTotals, Style));
    }
}

// A script in the cell styles: the tables end at a row, with the whole text's columns; the first
// picture, and after the rest the cell table itself, equal those of the whole analysis. So with
// cells spanning rows.
TEST(DrawFirstPage, ScriptInCellStylesShowsItsFirstRowsEarly) {
    const std::vector<String> Styles = CellStyles();
    ASSERT_GE(Styles.size(), 4u);
    const std::vector<String> Script = ScriptText(kStrings);
    for (const String& Style : Styles) {
        SCOPED_TRACE(StringToUtf8(Style));
        {
            BootWindow Boot(Style, true, Script);
            ASSERT_TRUE(Boot.Work().Analyze->AnalyzedPartly());
            const TCellInfoList& Cells = *Boot.Work().Analyze->CellInfoList();
            ASSERT_GT(Cells.Count(), 0);
            // The last row is whole: its dialogue ends where the next row's slash line stands.
            const int32_t End = Cells.Row(Cells.Count() - 1)->CellInfos.back().CellEndStringNo;
            ASSERT_LT(End + 1, kStrings);
            EXPECT_EQ(StringToUtf8(Script[static_cast<size_t>(End + 1)]), "/");
        }
        CheckEarlyFirstPage(Style, Script, false);
    }
    // Cells spanning rows: tables that would end inside a span are analysed whole; either way the
    // window settles to the whole analysis.
    for (const String& Style : {Styles.front(), Styles.back()}) {
        SCOPED_TRACE(StringToUtf8(Style) + " spans");
        CheckEarlyFirstPage(Style, ScriptText(kStrings, true), false);
    }
}

// A document reopened at a stored place past the first strings is analysed whole in every pane
// (the main pane's caret leads the others there at once); one stored near the top is not.
TEST(DrawFirstPage, StoredPlacePastTheFirstStringsAnalysesTheOtherPaneWhole) {
    for (const int32_t StringNo : {10, kStrings / 2}) {
        SCOPED_TRACE(StringNo);
        RenderTestWindow Boot(u"原稿用紙プレビュー付き", NovelText(kStrings), TRect{0, 0, 1200, 900}, nullptr, false);
        RDocumentLocation& Location = Boot.Doc->Option()->DocumentLocation;
        Location.StringNo = StringNo;
        Location.ElementIndex = 1;
        Boot.Win.FFileBootLoading = true;
        Boot.Win.ReflectWinStyle(true);
        EXPECT_EQ(Boot.Win.GetWork(wpSub1)->Analyze->AnalyzedPartly(), StringNo == 10);
        EXPECT_EQ(Boot.Work().Analyze->AnalyzedPartly(), StringNo == 10);
    }
}

// The caret of the main pane moving past the analysed strings takes the other pane with it:
// that pane is analysed whole first, and its caret stands where the main pane's does.
TEST(DrawFirstPage, CaretLeavingTheAnalysedStringsCompletesTheOtherPane) {
    BootWindow Boot(u"原稿用紙プレビュー付き");
    TWork* Sub = Boot.Win.GetWork(wpSub1);
    ASSERT_TRUE(Sub->Analyze->AnalyzedPartly());
    RStringPoint Last;
    Last.StringNo = kStrings - 1;
    Boot.Work().Caret->JumpStringPoint(Last, cdNone, mcNormal);
    EXPECT_FALSE(Sub->Analyze->AnalyzedPartly());
    EXPECT_FALSE(Boot.Win.FirstPageAnalysisPending());
    EXPECT_EQ(Sub->Caret->StringPoint().StringNo, kStrings - 1);
    RenderTestWindow Whole(u"原稿用紙プレビュー付き", NovelText(kStrings));
    EXPECT_EQ(TablesOf(*Sub), TablesOf(*Whole.Win.GetWork(wpSub1)));
}

// A key that arrives before the rest is analysed acts on whole tables: typed text goes into the
// text of a whole analysis, and Ctrl+End reaches the last string; a style whose page numbers show
// the page total shows it at once, and a script's cell table is the whole one.
TEST(DrawFirstPage, KeyBeforeTheRestActsOnWholeTables) {
    struct Case {
        uint16_t Key;
        String Text;
        TShiftState Shift;
    };
    const std::vector<String> Script = ScriptText(kStrings);
    for (const String Style : {u"縦書き", u"ノート", u"アフレコ台本印刷"})
        for (const Case& C : {Case{'A', u"a", TShiftState()}, Case{vkEnd, String(), TShiftState{ssCtrl}}}) {
            SCOPED_TRACE(StringToUtf8(Style) + " key " + std::to_string(C.Key));
            const std::vector<String> Text = Style == u"アフレコ台本印刷" ? Script : NovelText(kStrings);
            BootWindow Boot(Style, true, Text);
            ASSERT_TRUE(Boot.Work().Analyze->AnalyzedPartly());
            EditorKeyDown(&Boot.Win, C.Key, C.Text, C.Shift);
            EXPECT_FALSE(Boot.Win.FirstPageAnalysisPending());
            EXPECT_EQ(Boot.Work().Caret->StringPoint().StringNo, C.Key == vkEnd ? int32_t(Text.size()) - 1 : 0);
            BootWindow Whole(Style, false, Text);
            EditorKeyDown(&Whole.Win, C.Key, C.Text, C.Shift);
            EXPECT_EQ(StringToUtf8(Boot.Doc->TextList()->Strings(0)), StringToUtf8(Whole.Doc->TextList()->Strings(0)));
            EXPECT_EQ(TablesOf(Boot.Work()), TablesOf(Whole.Work()));
            EXPECT_EQ(FirstPageNombreTexts(Boot.Work()), FirstPageNombreTexts(Whole.Work()));
            if (const TCellInfoList* Cells = Boot.Work().Analyze->CellInfoList()) {
                EXPECT_EQ(StringToUtf8(Cells->DebugText()), StringToUtf8(Whole.Work().Analyze->CellInfoList()->DebugText()));
            }
        }
}

}  // namespace
