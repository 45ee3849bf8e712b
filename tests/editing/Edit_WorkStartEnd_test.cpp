#include <gtest/gtest.h>

#include "CaretTestPane.h"
#include "document/Edit_WorkAnalyze.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"

namespace {

std::vector<String> Lines(int32_t N, const String& S = u"行") { return std::vector<String>(static_cast<size_t>(N), S); }

int32_t CeilDiv(int32_t A, int32_t B) { return A / B + (A % B > 0 ? 1 : 0); }

// Every visible line sits in the line record its paper, page, partition and line numbers name,
// and the page that holds it, over the whole text, runs from its start to its end line.
void ExpectLinesAgreeWithRectangles(CaretTestPane& P) {
    TWork& W = P.Work();
    const TEditWorkStartEnd& SE = *W.StartEnd;
    int32_t Checked = 0;
    for (int32_t L = SE.ViewStartLineNo(); L <= std::min(SE.ViewEndLineNo(), SE.EditEndLineNo()); ++L) {
        SCOPED_TRACE(L);
        int32_t Paper = 0, Page = 0, Partition = 0, InPartition = 0;
        SE.LineNoToPaperPagePartitionNoInZone(L, Paper, Page, Partition, InPartition);
        const RLineRects R = P.Win.EditRect->LineRectsRecord(wpMain, Paper, Page, Partition, InPartition);
        ASSERT_TRUE(R.Enable);
        EXPECT_EQ(R.PainLineNo, L);
        int32_t PageInTotal = 0, InPage = 0, Start = 0, End = 0;
        SE.LineNoToPageNoInTotal(L, PageInTotal, InPage);
        SE.GetStartEndLineNoOfPage(PageInTotal, Start, End);
        EXPECT_LE(Start, L);
        EXPECT_GE(End, L);
        EXPECT_EQ(SE.LineNoIsTopOfPage(L), InPage == 0);
        ++Checked;
    }
    EXPECT_GT(Checked, 0);
}

// Continuous view: one paper, pages of LineCountInPage lines, two more visible lines counted
// than fit.
TEST(Ranges, ContinuousView) {
    CaretTestPane P(u"標準", Lines(300));
    TWork& W = P.Work();
    const TEditWorkStartEnd& SE = *W.StartEnd;
    const int32_t LP = W.Now.LineCountInPage;
    ASSERT_GT(LP, 0);
    EXPECT_EQ(SE.EditEndLineNo(), 299);
    EXPECT_EQ(SE.PaperCount(), 1);
    EXPECT_EQ(SE.PageCount(), CeilDiv(300, LP));
    EXPECT_EQ(SE.ViewStartLineNo(), 0);
    EXPECT_EQ(SE.ViewEndLineNo(), LP - 1);
    EXPECT_EQ(SE.ViewLineCount(), LP + 2);
    // The last line of a page belongs to that page.
    int32_t Page = 0, InPage = 0;
    SE.LineNoToPageNoInTotal(LP - 1, Page, InPage);
    EXPECT_EQ(Page, 0);
    EXPECT_EQ(InPage, LP - 1);
    SE.LineNoToPageNoInTotal(LP, Page, InPage);
    EXPECT_EQ(Page, 1);
    ExpectLinesAgreeWithRectangles(P);
}

// Paper view, papers side by side and stacked: counts of pages and papers, the papers in view,
// and lines and rectangles agree.
TEST(Ranges, PaperView) {
    for (const char16_t* Style : {u"A4印刷", u"A4印刷 用紙縦並び"}) {
        SCOPED_TRACE(Style[0] == u'A' && Style[4] == u' ' ? "stacked" : "side by side");
        CaretTestPane P(Style, Lines(1500, u"吾輩は猫である。"));
        TWork& W = P.Work();
        const TEditWorkStartEnd& SE = *W.StartEnd;
        const int32_t LP = W.Now.LineCountInPage, PDC = std::max(W.Now.PaperDivideCount, 1);
        ASSERT_GT(LP, 0);
        const int32_t N = SE.EditLineCount();
        EXPECT_EQ(SE.PageCount(), CeilDiv(N, LP));
        EXPECT_EQ(SE.PaperCount(), PDC >= 2 ? CeilDiv(SE.PageCount(), PDC) : SE.PageCount());
        EXPECT_EQ(SE.ViewStartPaperNo(), 0);
        EXPECT_EQ(SE.ViewStartLineNo(), 0);
        ExpectLinesAgreeWithRectangles(P);
    }
}

// Forced page breaks: a block ends its page early; the lines of a page are counted from the edit
// range's first line, also in node-only mode.
TEST(Ranges, ForcedPageBreaks) {
    std::vector<String> Doc = Lines(40);
    Doc[5] = u"[=kp]改ページの後";
    Doc[6] = u"[=kp]もう一度";
    CaretTestPane P(u"A4印刷", Doc, [](RWorkStyle& S) {
        S.KaiPageEnable = true;
        S.VlMarkupEnable = true;
    });
    TWork& W = P.Work();
    const TEditWorkStartEnd& SE = *W.StartEnd;
    ASSERT_TRUE(SE.ExistsKaiPage());
    const int32_t LP = W.Now.LineCountInPage;
    ASSERT_GT(LP, 34);
    // Pages: lines 0-4, the one line 5, then 6-39.
    EXPECT_EQ(SE.PageCount(), 3);
    struct Row { int32_t Line, Page, InPage; };
    for (const Row& R : {Row{4, 0, 4}, Row{5, 1, 0}, Row{6, 2, 0}, Row{39, 2, 33}}) {
        int32_t Page = 0, InPage = 0;
        SE.LineNoToPageNoInTotal(R.Line, Page, InPage);
        EXPECT_EQ(Page, R.Page) << R.Line;
        EXPECT_EQ(InPage, R.InPage) << R.Line;
        EXPECT_EQ(SE.LineNoIsTopOfPage(R.Line), R.InPage == 0) << R.Line;
    }
    int32_t Start = 0, End = 0;
    SE.GetStartEndLineNoOfPage(1, Start, End);
    EXPECT_EQ(Start, 5);
    EXPECT_EQ(End, 5);
    ExpectLinesAgreeWithRectangles(P);
}

TEST(Ranges, ForcedPageBreaksInANode) {
    std::vector<String> Doc = {u"□一", u"本文", u"□二"};
    for (int32_t I = 0; I < 10; ++I) Doc.push_back(I == 4 ? u"[=kp]改" : u"本文");
    CaretTestPane P(u"A4印刷", Doc, [](RWorkStyle& S) {
        S.KaiPageEnable = true;
        S.VlMarkupEnable = true;
        S.OutlineEnable = true;
    });
    TWork& W = P.Work();
    TEditWorkStartEnd& SE = *W.StartEnd;
    W.Now.NodeOnlyMode = true;
    SE.RefreshEditStartEnd(5);
    SE.RefreshViewStartEndLineNo();
    ASSERT_EQ(SE.EditStartLineNo(), 2);
    ASSERT_EQ(SE.EditEndLineNo(), 12);
    // The node's lines 2 .. 6 fill its first page, the break at line 7 starts the second.
    EXPECT_EQ(SE.PageCount(), 2);
    int32_t Page = 0, InPage = 0;
    SE.LineNoToPageNoInTotal(6, Page, InPage);
    EXPECT_EQ(Page, 0);
    EXPECT_EQ(InPage, 4);
    SE.LineNoToPageNoInTotal(7, Page, InPage);
    EXPECT_EQ(Page, 1);
    EXPECT_EQ(InPage, 0);
    int32_t Start = 0, End = 0;
    SE.GetStartEndLineNoOfPage(1, Start, End);
    EXPECT_EQ(Start, 7);
    EXPECT_EQ(End, 7 + W.Now.LineCountInPage - 1);  // the last page is not cut
    // With the fixed heading shown, a heading followed directly by the next is an empty node.
    std::vector<String> Empty = {u"□一", u"□二", u"本文"};
    CaretTestPane Q(u"標準", Empty, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.HeadingFixVisible = true;
    });
    Q.Work().Now.NodeOnlyMode = true;
    Q.Work().StartEnd->RefreshEditStartEnd(0);
    EXPECT_EQ(Q.Work().StartEnd->EditStartStringNo(), -1);
    EXPECT_TRUE(Q.Work().StartEnd->IsEmptyNode());
}

// Page roll and table cells in continuous view.
TEST(Ranges, PageRollAndCells) {
    CaretTestPane Roll(u"標準", Lines(200), [](RWorkStyle& S) { S.PageRollEnable = true; });
    const TEditWorkStartEnd& R = *Roll.Work().StartEnd;
    EXPECT_EQ(R.ViewLineCount(), R.ViewEndLineNo() - R.ViewStartLineNo() + 1);  // the line position is fixed
    ExpectLinesAgreeWithRectangles(Roll);
    CaretTestPane Cells(u"標準", {u"/", u"あい", u"/", u"うえ", u"//", u"おか"}, [](RWorkStyle& S) { S.CellEnable = true; });
    const TEditWorkStartEnd& C = *Cells.Work().StartEnd;
    EXPECT_EQ(C.PaperCount(), 1);
    EXPECT_EQ(C.PageCount(), 1);
    EXPECT_EQ(C.ViewStartLineNo(), 0);
    EXPECT_EQ(C.ViewEndLineNo(), Cells.Work().Analyze->LineCount() - 1);
    EXPECT_EQ(C.ViewLineCount(), Cells.Work().Analyze->LineCount());
}

}  // namespace
