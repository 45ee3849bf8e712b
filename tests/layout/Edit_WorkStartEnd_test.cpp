#include <gtest/gtest.h>

#include "../layout/LayoutTestWindow.h"
#include "drawing/All_Draw.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_WorkScroll.h"

namespace {

std::vector<String> Lines(int32_t N, const String& S = u"あ") { return std::vector<String>(N, S); }

// Five one-line strings, a page break with 25 more, two breaks in a row and one line: blocks of
// 5, 26 (two pages of 20 lines on a 20-line manuscript page), 1 and 2 lines.
std::vector<String> BrokenText() {
    std::vector<String> T = Lines(5);
    T.push_back(u"［＃改ページ］");
    for (const String& S : Lines(25, u"い")) T.push_back(S);
    T.push_back(u"［＃改ページ］");
    T.push_back(u"［＃改ページ］");
    T.push_back(u"う");
    return T;
}

void Breaks(RWorkStyle& S) { S.AozoraMarkupEnable = S.KaiPageEnable = true; }

// Scrolls the pane by whole lines (continuous view) or papers plus a few pixels (paper view).
enum TScrollBy { sbNone, sbLines, sbPapersX, sbPapersY };

struct RangeCase {
    const char* What;
    const char16_t* Style;
    std::vector<String> Text;
    std::function<void(RWorkStyle&)> Setup;
    TScrollBy ScrollBy;
    int32_t Scroll;
    int32_t PrintFrom, PrintTo;  // 0: on screen
    int32_t Papers, Pages, StartPaper, EndPaper, StartPage, EndPage, First, Last, Count;
};

// Paper, page and visible-line ranges of a pane at the start of its text, on a 1200 x 900 window.
TEST(EditViewRanges, CountsAndVisibleRanges) {
    const RangeCase Cases[] = {
        // 40 lines fit; two more are laid out for the partly visible ones.
        {"continuous view", u"標準", Lines(60), nullptr, sbNone, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 39, 42},
        // Page roll fixes the line positions: no partly visible lines.
        {"page roll", u"標準", Lines(60), [](RWorkStyle& S) { S.PageRollEnable = true; }, sbNone, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0,
         39, 40},
        // Papers of 20 lines stacked: the view reaches one paper past the window's height.
        {"stacked papers", u"原稿用紙印刷", Lines(60), nullptr, sbNone, 0, 0, 0, 3, 3, 0, 2, 0, 2, 0, 59, 60},
        // Papers of 39 lines side by side; the range ends on the last paper's last slot.
        {"side by side", u"A4印刷", Lines(60), nullptr, sbNone, 0, 0, 0, 2, 2, 0, 1, 0, 1, 0, 77, 78},
        // Two pages of 54 lines on one paper.
        {"2-page papers", u"A4縦書き3段", Lines(60),
         [](RWorkStyle& S) {
             S.PaperPortrait = false;
             S.PaperDivideKind = pdkDivide2;
         },
         sbNone, 0, 0, 0, 1, 2, 0, 0, 0, 1, 0, 107, 108},
        // Printing pages 3 to 4 of two-page papers: paper 1 is the start and end paper.
        {"printing pages 3-4", u"A4縦書き3段", Lines(300),
         [](RWorkStyle& S) {
             S.PaperPortrait = false;
             S.PaperDivideKind = pdkDivide2;
         },
         sbNone, 0, 3, 4, 3, 6, 1, 1, 2, 3, 108, 215, 108},
        // Forced breaks: pages start at 0, 5, 25, 31 and 32; the view ends before page 3.
        {"forced breaks", u"原稿用紙印刷", BrokenText(), Breaks, sbNone, 0, 0, 0, 5, 5, 0, 2, 0, 2, 0, 30, 31},
        // Scrolled by ten lines and a few pixels.
        {"continuous view scrolled", u"標準", Lines(60), nullptr, sbLines, 10, 0, 0, 1, 2, 0, 0, 0, 0, 10, 49, 42},
        // One paper down: papers 1 and 2 (the third would be past the text).
        {"stacked papers scrolled", u"原稿用紙印刷", Lines(60), nullptr, sbPapersY, 1, 0, 0, 3, 3, 1, 2, 1, 2, 20, 59,
         40},
        // One paper to the side: papers 1 to 3 of four (the window is almost two papers wide).
        {"side by side scrolled", u"A4印刷", Lines(120), nullptr, sbPapersX, 1, 0, 0, 4, 4, 1, 3, 1, 3, 39, 155, 117},
        // Page roll with forced breaks (pages from 0, 5, 31, 32): the roll moves by whole pages of
        // 40 lines; the page of the first scrolled line (40, the text's last line 33) is shown
        // whole, one page per paper.
        {"page roll with breaks", u"標準", BrokenText(),
         [](RWorkStyle& S) {
             Breaks(S);
             S.PageRollEnable = true;
         },
         sbLines, 40, 0, 0, 4, 4, 3, 3, 3, 3, 32, 71, 40},
    };
    for (const RangeCase& C : Cases) {
        SCOPED_TRACE(C.What);
        LayoutTestWindow W(C.Style, C.Text, TRect{0, 0, 1200, 900}, C.Setup);
        TEditWorkStartEnd& SE = *W.Work().StartEnd;
        const RWorkNow& N = W.Now();
        TEditWorkScroll& Scroll = *W.Work().Scroll;
        if (C.ScrollBy == sbLines) Scroll.SetScrollLineVolume(C.Scroll * N.LineHeight + 3);
        if (C.ScrollBy == sbPapersX) Scroll.SetScrollPaperXVolume(C.Scroll * (N.PaperWidth + N.PaperInterval) + 3);
        if (C.ScrollBy == sbPapersY) Scroll.SetScrollPaperYVolume(C.Scroll * (N.PaperHeight + N.PaperInterval) + 3);
        const TAllDrawPlatform Saved = DrawPlatform;
        if (C.PrintFrom > 0) {
            DrawPlatform = dpPrint;
            W.Win.PrintFromPageNo = C.PrintFrom;
            W.Win.PrintToPageNo = C.PrintTo;
            SE.RefreshViewStartEndLineNo();
        }
        DrawPlatform = Saved;
        EXPECT_EQ(SE.PaperCount(), C.Papers);
        EXPECT_EQ(SE.PageCount(), C.Pages);
        EXPECT_EQ(SE.ViewStartPaperNo(), C.StartPaper);
        EXPECT_EQ(SE.ViewEndPaperNo(), C.EndPaper);
        EXPECT_EQ(SE.ViewPaperCount(), C.EndPaper - C.StartPaper + 1);
        EXPECT_EQ(SE.ViewStartPageNo(), C.StartPage);
        EXPECT_EQ(SE.ViewEndPageNo(), C.EndPage);
        EXPECT_EQ(SE.ViewStartLineNo(), C.First);
        EXPECT_EQ(SE.ViewEndLineNo(), C.Last);
        EXPECT_EQ(SE.ViewLineCount(), C.Count);
        EXPECT_EQ(SE.ViewStartStringPoint().StringNo, C.First < static_cast<int32_t>(C.Text.size()) ? C.First : 0);
    }
}

// Every line of the text: its page holds it, and the page's first line is exactly a page top;
// the partition and paper follow from the page.
void ExpectLinesAgreeWithPages(LayoutTestWindow& W, const AInteger& PageStarts) {
    const TEditWorkStartEnd& SE = *W.Work().StartEnd;
    const RWorkNow& N = W.Now();
    for (int32_t L = SE.EditStartLineNo(); L <= SE.EditEndLineNo(); ++L) {
        SCOPED_TRACE(L);
        int32_t Page = 0, InPage = 0, Start = 0, End = 0;
        SE.LineNoToPageNoInTotal(L, Page, InPage);
        ASSERT_LT(Page, static_cast<int32_t>(PageStarts.size()));
        EXPECT_EQ(SE.EditStartLineNo() + PageStarts[Page] + InPage, L);
        SE.GetStartEndLineNoOfPage(Page, Start, End);
        EXPECT_LE(Start, L);
        EXPECT_GE(End, L);
        EXPECT_EQ(SE.LineNoIsTopOfPage(L), InPage == 0);
        int32_t Paper = 0, Page2 = 0, Partition = 0;
        SE.LineNoToPaperPagePartitionNoInTotal(L, Paper, Page2, Partition);
        EXPECT_EQ(Page2, Page);
        EXPECT_EQ(Paper, Page / N.PaperDivideCount);
        EXPECT_EQ(Partition, Page * W.Work().WorkStyle.PartitionCount + InPage / N.LineCountInPartition);
        SE.GetStartEndLineNoOfPartition(Page, Partition % W.Work().WorkStyle.PartitionCount, Start, End);
        EXPECT_LE(Start, L);
        EXPECT_GE(End, L);
    }
}

TEST(EditViewRanges, ForcedBreaksPageByPage) {
    LayoutTestWindow W(u"原稿用紙印刷", BrokenText(), TRect{0, 0, 1200, 900}, Breaks);
    const TEditWorkStartEnd& SE = *W.Work().StartEnd;
    ASSERT_TRUE(SE.ExistsKaiPage());
    const AInteger Starts{0, 5, 25, 31, 32};
    EXPECT_EQ(SE.FStartLineNoOfPages, Starts);
    // The last line of a page (offset 24 of the block from 5) belongs to that page.
    int32_t Page = 0, InPage = 0;
    SE.LineNoToPageNoInTotal(24, Page, InPage);
    EXPECT_EQ(Page, 1);
    EXPECT_EQ(InPage, 19);
    // A page of one line between two breaks.
    int32_t Start = 0, End = 0;
    SE.GetStartEndLineNoOfPage(3, Start, End);
    EXPECT_EQ(Start, 31);
    EXPECT_EQ(End, 31);
    ExpectLinesAgreeWithPages(W, Starts);

    // Without breaks the pages are plain multiples of the page's lines.
    LayoutTestWindow P(u"原稿用紙印刷", Lines(45));
    ExpectLinesAgreeWithPages(P, AInteger{0, 20, 40});
}

// Node-only editing with forced breaks: only the node's breaks count, and pages, partitions and
// lines are counted from the node's first line.
TEST(EditViewRanges, NodeOnlyForcedBreaks) {
    std::vector<String> T{u"□一章"};
    for (const String& S : Lines(3)) T.push_back(S);
    T.push_back(u"［＃改ページ］");  // a break in the first node
    T.push_back(u"□二章");
    for (const String& S : Lines(7)) T.push_back(S);
    T.push_back(u"［＃改ページ］");  // string 13: the second node's break
    for (const String& S : Lines(30)) T.push_back(S);
    LayoutTestWindow W(u"原稿用紙印刷", T, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        Breaks(S);
        S.OutlineEnable = true;
        S.OutlineKind = okLevelHeader;
        S.NodeOnlyMode = true;
    });
    TEditWorkStartEnd& SE = *W.Work().StartEnd;
    SE.RefreshEditStartEnd(8);
    SE.RefreshViewStartEndLineNo();
    ASSERT_EQ(SE.EditHeadingStringNo(), 5);
    const int32_t Origin = SE.EditStartLineNo();
    ASSERT_EQ(Origin, W.Work().Analyze->LineInfoList()->StringNoToLineNo(SE.EditStartStringNo()));
    EXPECT_EQ(SE.EditEndStringNo(), static_cast<int32_t>(T.size()) - 1);
    // The node's own break (string 13) starts page 1; the first node's break is not this range's.
    const int32_t Break = W.Work().Analyze->LineInfoList()->StringNoToLineNo(13) - Origin;
    EXPECT_EQ(SE.FKaiPageLineNos, AInteger{Break + Origin});
    const AInteger Starts{0, Break, Break + 20};
    EXPECT_EQ(SE.FStartLineNoOfPages, Starts);
    EXPECT_EQ(SE.PageCount(), 3);
    EXPECT_EQ(SE.ViewStartLineNo(), Origin);
    ExpectLinesAgreeWithPages(W, Starts);

    // Switching to the first node: its range, the caret at its start, one repaint.
    const int32_t Paints = W.Win.PaintCount;
    ChangeNode(&W.Work(), 2);
    EXPECT_EQ(SE.EditHeadingStringNo(), 0);
    EXPECT_EQ(SE.EditEndStringNo(), 4);
    EXPECT_EQ(SE.FKaiPageLineNos, AInteger{W.Work().Analyze->LineInfoList()->StringNoToLineNo(4)});
    EXPECT_EQ(W.Work().Caret->StringPoint().StringNo, SE.EditStartStringNo());
    EXPECT_EQ(W.Win.PaintCount, Paints + 1);
    EXPECT_EQ(W.Win.StopDrawCount(), 0);

    // A heading followed directly by the next heading is an empty node.
    LayoutTestWindow E(u"原稿用紙印刷", {u"□一章", u"□二章", u"本文"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.OutlineKind = okLevelHeader;
        S.NodeOnlyMode = true;
    });
    TEditWorkStartEnd& ES = *E.Work().StartEnd;
    E.Now().HeadingFixVisible = true;
    ES.RefreshEditStartEnd(0);
    EXPECT_EQ(ES.EditStartStringNo(), -1);
    EXPECT_EQ(ES.EditEndStringNo(), -1);
    EXPECT_EQ(ES.EditStartLineNo(), -1);
    EXPECT_TRUE(ES.IsEmptyNode());
    EXPECT_EQ(ES.EditLineCount(), 0);
    int32_t Start = 0, End = 0;
    ES.GetStartEndLineNoOfPage(0, Start, End);
    EXPECT_EQ(Start, -1);
}

// A pane without lines per page, pages per paper or partitions answers without dividing by 0.
TEST(EditViewRanges, NoLinesPerPage) {
    for (const char16_t* Style : {u"標準", u"原稿用紙印刷"}) {
        LayoutTestWindow W(Style, Lines(10));
        RWorkNow& N = W.Now();
        N.LineCountInPage = N.LineCountInPartition = N.LineCountInPaper = N.PaperDivideCount = N.LineHeight = 0;
        W.Work().WorkStyle.PartitionCount = 0;
        TEditWorkStartEnd& SE = *W.Work().StartEnd;
        SE.RefreshViewStartEndLineNo();
        EXPECT_GE(SE.PageCount(), 1);
        int32_t A = 0, B = 0, C = 0, D = 0;
        SE.LineNoToPageNoInTotal(5, A, B);
        EXPECT_EQ(A, 0);
        SE.LineNoToPaperPagePartitionNoInTotal(5, A, B, C);
        SE.LineNoToPaperPagePartitionNoInZone(5, A, B, C, D);
        SE.LineNoIsTopOfPage(5);
        W.Win.EditRect->RefreshRect(false);
    }
}

}  // namespace
