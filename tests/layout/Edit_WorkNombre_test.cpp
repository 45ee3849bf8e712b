// Page numbers of a pane: templates expanded for papers, pages and partitions of a real pane,
// whose papers, pages, view and caret come from a small stand-in of the view engine (pages of a
// fixed number of lines; every paragraph of these documents is one view line).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LayoutTestWindow.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_Str.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkNombre.h"
#include "platform/Vcl_Application.h"
#include "settings/Edit_FileOption.h"

namespace {

struct RFakeView : TNombrePaneState {
    int32_t Papers = 10, Pages = 10, StartPaper = 0, StartLine = 0, EndLine = -1, LinesPerPage = 4, Lines = 0;
    RCaret At;
    bool Selected = false;
    RFakeView() { At.Empty(); }
    int32_t PaperCount() const override { return Papers; }
    int32_t PageCount() const override { return Pages; }
    int32_t ViewStartPaperNo() const override { return StartPaper; }
    int32_t ViewStartLineNo() const override { return StartLine; }
    int32_t ViewEndLineNo() const override { return EndLine; }
    RStringPoint ViewStartStringPoint() const override {
        RStringPoint P;
        P.Input(1, StartLine);  // one line per paragraph
        return P;
    }
    int32_t LineNoToPageNoInTotal(int32_t LineNo) const override { return LineNo / LinesPerPage; }
    void GetStartEndLineNoOfPage(int32_t Page, int32_t& Start, int32_t& End) const override {
        Start = Page * LinesPerPage;
        End = std::min(Start + LinesPerPage, Lines) - 1;
        if (Start > End) Start = End = -1;
    }
    RCaret Caret() const override { return At; }
    RStringPoint CaretStringPoint() const override {
        RStringPoint P;
        if (At.IsEmpty()) P.Empty(); else P.Input(At.CharIndex, At.LineNo);
        return P;
    }
    bool SelectionExists() const override { return Selected; }
};

// A pane of the built-in style "標準" with page numbering switched on, showing Text.
struct NombrePane {
    LayoutTestWindow W;
    RFakeView View;
    explicit NombrePane(const std::vector<String>& Text, const std::function<void(RWorkStyle&)>& Setup = nullptr)
        : W(u"標準", Text, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
              S.PageNombreFooterVisible = true;
              if (Setup) Setup(S);
          }) {
        View.Lines = W.Work().Analyze->LineCount();
        Nombre().SetPaneState(&View);
    }
    TEditWorkNombre& Nombre() { return *W.Work().Nombre; }
    RWorkStyle& Style() { return W.Work().WorkStyle; }
    // Paper view with Divide pages to a paper.
    void PaperView(int32_t Divide) {
        W.Now().PaperVisible = true;
        W.Now().PaperDivideCount = Divide;
    }
    void Reflect() { Nombre().ReflectWorkStyleToNombre(Style()); }
    // The page footer of page PageIndex of the whole text (paper view), after the paper's refresh
    // as the renderer does it; "-" when the page carries no numbers.
    String Footer(int32_t PageIndex) {
        const int32_t Divide = W.Now().PaperDivideCount;
        Nombre().RefreshNombrePaper(PageIndex / Divide);
        if (!Nombre().RefreshNombrePage(PageIndex / Divide, PageIndex % Divide)) return u"-";
        return Nombre().PageNombreFooterTextLeft() + u"|" + Nombre().PageNombreFooterTextCenter() + u"|" +
               Nombre().PageNombreFooterTextRight();
    }
};

// ---------------------------------------------------------------------------------------------
// Splitting templates

TEST(NombreTemplates, SplitIntoLeftCenterRight) {
    struct {
        const char16_t* Source;
        const char16_t *Left, *Center, *Right;
    } Cases[] = {
        {u"&F &d&b&b", u"&F &d", u"", u""},
        {u"&b&p&b", u"", u"&p", u""},
        {u"&b&x   &p&b", u"", u"&x   &p", u""},
        {u"a&bb&bc&bd", u"a", u"b", u"c&bd"},  // a third separator stays in the right section
        {u"&p", u"&p", u"(c)", u"(r)"},        // sections without a part keep what they held
        {u"左&b中", u"左", u"中", u"(r)"},
        {u"&B&p", u"&B&p", u"(c)", u"(r)"},    // case-sensitive
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Source));
        String L = u"(l)", M = u"(c)", R = u"(r)";
        SplitNombreCommand(C.Source, L, M, R);
        EXPECT_EQ(L, C.Left);
        EXPECT_EQ(M, C.Center);
        EXPECT_EQ(R, C.Right);
    }
}

// Page footers over one pane: paper view, ten papers of one page each unless a row says
// otherwise, the document named with an "&" in its file name.
TEST(NombreTemplates, PageFooterTable) {
    Vcl_EnsureApplication();
    NombrePane P({u"一", u"二", u"三"});
    TEditTextFile& Doc = *P.W.Doc;
    Doc.SetFileNameWithPathWithExt(u"/home/u/作品&p.txt");
    const RWorkStyle Base = P.Style();
    const String Today = TodayToTextWithWeek(0);
    RDate Stamp;
    Stamp.Year = 2024, Stamp.Month = 3, Stamp.Day = 9;

    struct Row {
        const char16_t* Name;
        const char16_t* Footer;
        std::function<void(NombrePane&)> Setup;
        std::vector<std::pair<int32_t, String>> Pages;  // page index -> "left|center|right" or "-"
    };
    const Row Rows[] = {
        {u"file name and date on the left", u"&F &d&b&b", nullptr, {{0, u"作品&p " + Today + u"||"}}},
        {u"page number in the centre", u"&b&p&b", nullptr, {{0, u"|1|"}, {4, u"|5|"}}},
        {u"an & from the file name is not expanded", u"&f / &y", nullptr,
         {{0, u"作品&p.txt / /home/u/作品&p.txt||"}}},
        {u"facing pages: an even number moves to the right", u"&p&b&b",
         [](NombrePane& P) { P.W.Now().PageNombreFooterLeftRightReverse = true; },
         {{0, u"1||"}, {1, u"||2"}, {2, u"3||"}}},
        {u"T = 1: the first page unnumbered, the second shows 1", u"&b&p&b",
         [](NombrePane& P) { P.Style().PageNombrePageNumberTopNoNombrePageCount = 1; },
         {{0, u"-"}, {1, u"|1|"}, {2, u"|2|"}}},
        {u"T = 2: exactly two pages unnumbered", u"&b&p&b",
         [](NombrePane& P) { P.Style().PageNombrePageNumberTopNoNombrePageCount = 2; },
         {{0, u"-"}, {1, u"-"}, {2, u"|1|"}, {3, u"|2|"}}},
        {u"T = 2 with facing pages: sides follow the shown number", u"&p&b&b",
         [](NombrePane& P) {
             P.Style().PageNombrePageNumberTopNoNombrePageCount = 2;
             P.W.Now().PageNombreFooterLeftRightReverse = true;
         },
         {{2, u"1||"}, {3, u"||2"}}},
        {u"start offset", u"&b&p&b", [](NombrePane& P) { P.Style().PageNombrePageNumberStartOffset = 10; },
         {{0, u"|11|"}}},
        {u"odd and even only", u"&e&b&o&b", nullptr, {{0, u"1||"}, {1, u"|2|"}}},
        {u"paper and page numbers on 2-page papers", u"&k-&p&b&K/&P&b",
         [](NombrePane& P) {
             P.PaperView(2);
             P.View.Papers = 5;
             P.View.StartPaper = 1;  // the first paper in view is the second of the text
         },
         {{0, u"2-3|5/10|"}, {1, u"2-4|5/10|"}, {2, u"3-5|5/10|"}}},
        {u"one paper, one page: no numbers below the minimum", u"&k&b&p&b&K",
         [](NombrePane& P) { P.View.Papers = P.View.Pages = 1; }, {{0, u"||1"}}},
        {u"&& and a trailing & disappear; unknown codes too", u"a&&c&j&", nullptr, {{0, u"ac||"}}},
        {u"a title with a code is shown as written", u"&X",
         [](NombrePane& P) { P.W.Doc->Option()->DocumentTitle = u"題&p"; }, {{0, u"題&p||"}}},
        {u"no title: the bare file name", u"&X", nullptr, {{0, u"作品&p||"}}},
        {u"comment, encoding and stamp date", u"&x&b&u&b&D",
         [&](NombrePane& P) {
             P.W.Doc->Option()->Comment = u"第一稿";
             P.W.Doc->EncodeKind = etSJIS;
             P.W.Doc->StampDate = Stamp;
         },
         {{0, u"第一稿|Shift-JIS|" + DateToTextWithWeek(Stamp, 0)}}},
        {u"a document without stamp or known encoding shows none", u"&D&b&T&b&u",
         [](NombrePane& P) { P.W.Doc->EncodeKind = etResearch; }, {{0, u"||"}}},
        {u"counts of strings, lines, partitions", u"&G/&L&b&I/&R&b",
         [](NombrePane& P) { P.Style().PartitionCount = 2; }, {{0, u"3/3|20/2|"}}},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(StringToUtf8(R.Name));
        P.Style() = Base;
        P.Style().PageNombreFooterNombreCommand = R.Footer;
        P.View = RFakeView();
        P.View.Lines = 3;
        P.PaperView(1);
        P.W.Now().PageNombreFooterLeftRightReverse = false;
        Doc.Option()->DocumentTitle.clear();
        Doc.Option()->Comment.clear();
        Doc.EncodeKind = etUTF8N;
        Doc.StampDate = RDate();
        if (R.Setup) R.Setup(P);
        P.Reflect();
        for (const auto& [Page, Expected] : R.Pages) EXPECT_EQ(P.Footer(Page), Expected) << "page " << Page;
    }
}

// Paper and partition texts: numbers over the whole text, their own facing-page switches, and
// nothing outside the paper view.
TEST(NombreTemplates, PaperAndPartitionTexts) {
    NombrePane P({u"一"}, [](RWorkStyle& S) {
        S.PaperNombreHeaderVisible = true;
        S.PaperNombreHeaderNombreStr = u"&k&b&b";
        S.PaperNombreHeaderLeftRightReverse = true;
        S.PartitionNombreFooterVisible = true;
        S.PartitionNombreFooterNombreStr = u"&i&b&r&b";
        S.PartitionNombreFooterLeftRightReverse = true;
        S.PartitionCount = 3;
        S.PartitionNombrePartitionNumberStartOffset = 100;
    });
    TEditWorkNombre& N = P.Nombre();
    P.PaperView(2);
    P.View.StartPaper = 2;
    P.Reflect();
    N.RefreshNombrePaper(0);  // paper 3 of the text
    EXPECT_EQ(N.PaperNombreHeaderTextLeft(), u"3");
    N.RefreshNombrePaper(1);  // paper 4: facing, to the right
    EXPECT_EQ(N.PaperNombreHeaderTextLeft(), u"");
    EXPECT_EQ(N.PaperNombreHeaderTextRight(), u"4");
    // Page 2 of paper 2 of the view is page index (2 + 1) × 2 + 1 = 7: partitions 22 .. 24, shown
    // from 122; an even one stands on the right.
    N.RefreshNombrePartition(1, 1, 0);
    EXPECT_EQ(N.PartitionNombreFooterTextLeft() + u"|" + N.PartitionNombreFooterTextCenter() + u"|" +
                  N.PartitionNombreFooterTextRight(), u"|1|122");
    N.RefreshNombrePartition(1, 1, 1);
    EXPECT_EQ(N.PartitionNombreFooterTextLeft() + u"|" + N.PartitionNombreFooterTextCenter() + u"|" +
                  N.PartitionNombreFooterTextRight(), u"123|2|");
    // The continuous view has no papers or partitions: the texts stay as they were.
    P.W.Now().PaperVisible = false;
    N.RefreshNombrePaper(5);
    N.RefreshNombrePartition(0, 0, 2);
    EXPECT_EQ(N.PaperNombreHeaderTextRight(), u"4");
    EXPECT_EQ(N.PartitionNombreFooterTextCenter(), u"2");
}

// "&k" in a page or partition template shows the number of the paper the page stands on, also
// while the paper's own header and footer are hidden (the renderer then never refreshes the
// paper itself).
TEST(NombreTemplates, PaperNumberInPageAndPartitionTexts) {
    NombrePane P({u"一"}, [](RWorkStyle& S) {
        S.PaperNombreHeaderVisible = S.PaperNombreFooterVisible = false;
        S.PageNombreFooterNombreCommand = u"&k-&p&b&b";
        S.PartitionNombreHeaderVisible = true;
        S.PartitionNombreHeaderNombreStr = u"&k&b&b";
    });
    TEditWorkNombre& N = P.Nombre();
    P.PaperView(2);
    P.View.StartPaper = 1;
    P.Reflect();
    ASSERT_TRUE(N.RefreshNombrePage(1, 1));  // paper 3 of the text, page index 5
    EXPECT_EQ(N.PageNombreFooterTextLeft(), u"3-6");
    N.RefreshNombrePartition(0, 0, 0);
    EXPECT_EQ(N.PartitionNombreHeaderTextLeft(), u"2");
    ASSERT_TRUE(N.RefreshNombrePage(0, 1));
    EXPECT_EQ(N.PageNombreFooterTextLeft(), u"2-4");
}

// The continuous view shows the page of the caret while it is inside the view, else of the first
// visible line; with forced page breaks the pages come from the view engine for both.
TEST(NombreTemplates, ContinuousViewPage) {
    NombrePane P(std::vector<String>(30, u"行"), [](RWorkStyle& S) {
        S.PageNombreFooterNombreCommand = u"&p";
        S.LineCountInPartition = 4;
    });
    TEditWorkNombre& N = P.Nombre();
    P.W.Now().PaperVisible = false;
    P.View.LinesPerPage = 5;  // the view engine's pages (forced breaks), unlike 4 lines a partition
    P.View.StartLine = 8;
    P.View.EndLine = 15;
    struct {
        int32_t CaretLine;
        bool KaiPage;
        const char16_t* Expected;
    } Cases[] = {
        {12, false, u"4"},  // 12 div 4 + 1
        {20, false, u"3"},  // caret out of view: 8 div 4 + 1
        {8, false, u"3"},   // on the first visible line is not inside
        {12, true, u"3"},   // 12 div 5 + 1
        {20, true, u"2"},   // 8 div 5 + 1
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.CaretLine * 10 + C.KaiPage);
        P.Style().KaiPageEnable = C.KaiPage;
        P.View.At.ReflectCaret(1, C.CaretLine);
        P.Reflect();
        ASSERT_TRUE(N.RefreshNombrePage(0, 0));
        EXPECT_EQ(N.PageNombreFooterTextLeft(), C.Expected);
    }
}

// Headings: the owner of the page's first line gives the heading number, the heading path and
// the page within its node. Pages of two lines:
//   page 0: □一章, 本文   1: □□節, 本文   2: □□□項, 本文   3: □二章, 本文
//   page 4: 本文, □三章   5: □□□飛 (a section directly under its chapter)
TEST(NombreTemplates, HeadingsAndChapterPages) {
    NombrePane P({u"□一章", u"本文", u"□□節", u"本文", u"□□□項", u"本文", u"□二章", u"本文", u"本文", u"□三章",
                  u"□□□飛"},
                 [](RWorkStyle& S) {
                     S.OutlineEnable = true;
                     S.OutlineKind = okLevelHeader;
                     S.PageNombreFooterNombreCommand = u"&h&b&H&b&q/&Q";
                 });
    ASSERT_EQ(P.W.Work().Analyze->LineCount(), 11);
    P.View.LinesPerPage = 2;
    P.PaperView(1);
    P.Reflect();
    // The page count of a node ends with the page of its last line, also when the next heading
    // opens the following page (page 2's node 項 is one page long).
    EXPECT_EQ(P.Footer(0), u"1|一章|1/1");
    EXPECT_EQ(P.Footer(1), u"1|一章　節|1/1");
    EXPECT_EQ(P.Footer(2), u"1|一章　節　項|1/1");
    EXPECT_EQ(P.Footer(3), u"2|二章|1/2");
    EXPECT_EQ(P.Footer(4), u"2|二章|2/2");
    EXPECT_EQ(P.Footer(5), u"3|三章　飛|1/1");
    // The continuous view takes the first visible string and counts pages of LineCountInPage.
    P.W.Now().PaperVisible = false;
    P.W.Now().LineCountInPage = 2;
    P.View.StartLine = 7;
    ASSERT_TRUE(P.Nombre().RefreshNombrePage(0, 0));
    EXPECT_EQ(P.Nombre().PageNombreFooterTextCenter(), u"二章");
    EXPECT_EQ(P.Nombre().PageNombreFooterTextRight(), u"1/");  // 7 − 6 div 2 + 1; no count in this view
}

// Scene numbers of a script: the scene running at the page top, then each scene that begins on
// the page. Pages of four lines; text before the first scene belongs to none.
TEST(NombreTemplates, SceneNumbersOnPage) {
    NombrePane P({u"前書き", u"○一", u"a", u"○二", u"b", u"○三", u"○四", u"c", u"□番号なし", u"d"},
                 [](RWorkStyle& S) {
                     S.OutlineEnable = true;
                     S.OutlineKind = okDaihon;
                     S.PageNombreFooterNombreCommand = u"&s";
                 });
    P.View.LinesPerPage = 4;
    P.PaperView(1);
    P.Reflect();
    EXPECT_EQ(P.Footer(0), u"1,2||");
    EXPECT_EQ(P.Footer(1), u"2,3,4||");
    EXPECT_EQ(P.Footer(2), u"||");  // an unnumbered scene at the page top shows nothing
}

// Values from the caret, the view and the whole text: "&a" with a selection, "&A" only asks for
// the count, "&z" is the first visible line's place and 0 without view lines.
TEST(NombreTemplates, CaretViewAndCount) {
    Vcl_EnsureApplication();
    NombrePane P({RepeatText(u"字", 1230) + u"　字字字字", u"", u""}, [](RWorkStyle& S) {
        S.PageNombreFooterNombreCommand = u"&a&b&c &g &l&b&z";
    });
    TEditWorkNombre& N = P.Nombre();
    const int32_t Lines = P.W.Work().Analyze->LineCount();
    ASSERT_GT(Lines, 3);
    P.View.Lines = Lines;
    P.View.At.ReflectCaret(3, 0);
    P.View.StartLine = Lines / 2;
    P.View.Selected = true;
    P.PaperView(1);
    P.Reflect();
    EXPECT_EQ(P.Footer(0), u"1,234文字選択|1行  3桁 0 0|" +
                               IntToText(static_cast<int32_t>(double(Lines / 2) / Lines * 100) + 1));
    P.View = RFakeView();  // no caret
    P.Reflect();
    EXPECT_EQ(P.Footer(0), u"1,234文字|  |1");

    P.Style().PageNombreFooterNombreCommand = u"&A";
    P.Reflect();
    EXPECT_TRUE(N.Data().NeedCharCountWithoutSpace);
    EXPECT_EQ(N.Data().CharCountWithoutSpace, 1234);
    EXPECT_EQ(P.Footer(0), u"||");

    P.Style().PageNombreFooterNombreCommand = u"&z";
    P.W.Doc->TextList()->Clear();
    P.W.Work().Analyze->AnalyzeAll();
    ASSERT_EQ(P.W.Work().Analyze->LineCount(), 0);
    P.Reflect();
    EXPECT_EQ(P.Footer(0), u"0||");
}

// "&a" of a laid-out pane (its own answers, no stand-in) follows the pane's selection.
TEST(NombreTemplates, CountFollowsThePanesSelection) {
    Vcl_EnsureApplication();
    LayoutTestWindow W(u"標準", {u"字字字"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.PageNombreFooterVisible = true;
        S.PageNombreFooterNombreCommand = u"&a";
    });
    ASSERT_TRUE(W.Work().Nombre && W.Work().Select);
    TEditWorkNombre& N = *W.Work().Nombre;
    for (bool Selected : {false, true, false}) {
        W.Work().Select->SetSelected(Selected);
        ASSERT_TRUE(N.RefreshNombrePage(0, 0));
        EXPECT_EQ(N.PageNombreFooterTextLeft(), Selected ? u"3文字選択" : u"3文字");
    }
}

// ---------------------------------------------------------------------------------------------
// Ownership: one numbering object per pane, each with its own values

TEST(NombrePanes, MadeWhenTheStyleFirstNeedsIt) {
    LayoutTestWindow Plain(u"標準");
    EXPECT_EQ(Plain.Work().Nombre, nullptr);
    Plain.Win.WinStyle.WorkStyles[wpMain].PageNombreHeaderVisible = true;
    Plain.Win.ReflectWinStyle(false);
    ASSERT_NE(Plain.Work().Nombre, nullptr);
    TEditWorkNombre* Made = Plain.Work().Nombre.get();
    // Applying the style took its templates: the default header "&F &d&b&b".
    EXPECT_TRUE(Made->Data().NeedFileNameWithoutPathWithoutExt);
    EXPECT_EQ(Made->NombrePage.NombreHeaderCommandTextLeft, u"&F &d");
    // It stays when the style no longer shows page numbers.
    Plain.Win.WinStyle.WorkStyles[wpMain].PageNombreHeaderVisible = false;
    Plain.Win.ReflectWinStyle(false);
    EXPECT_EQ(Plain.Work().Nombre.get(), Made);
}

// Two panes of one window with different templates: applying one pane's style leaves the other's
// flags and numbers alone.
TEST(NombrePanes, TwoPanesKeepTheirOwnNumbers) {
    LayoutTestWindow W(u"標準", {u"一", u"二"}, TRect{0, 0, 1200, 900});
    W.Win.WinStyle.WorkDivideKind = wdVert2;
    for (TWorkPain Pane : {wpMain, wpSub1}) W.Win.WinStyle.WorkStyles[Pane].PageNombreFooterVisible = true;
    W.Win.WinStyle.WorkStyles[wpMain].PageNombreFooterNombreCommand = u"&b&p&b";
    W.Win.ReflectWinStyle(false);
    TWork& Main = *W.Win.GetWork(wpMain);
    TWork& Sub = *W.Win.GetWork(wpSub1);
    ASSERT_TRUE(Main.Nombre && Sub.Nombre);
    ASSERT_NE(Main.Nombre.get(), Sub.Nombre.get());
    RFakeView MainView, SubView;
    MainView.Pages = 8;
    SubView.Pages = 3;
    SubView.Papers = 3;
    Main.Nombre->SetPaneState(&MainView);
    Sub.Nombre->SetPaneState(&SubView);
    W.Win.ReflectWorkStyle(&Main, false);
    // The sub pane's style is applied after the main pane's, with templates of its own that
    // need no page number (hidden templates count too).
    RWorkStyle& SubStyle = Sub.WorkStyle;
    SubStyle.PageNombreFooterVisible = true;
    SubStyle.PageNombreFooterNombreCommand = u"&k&b&b&P";
    SubStyle.PageNombreHeaderNombreCommand = u"&F";
    SubStyle.PaperNombreHeaderNombreStr = SubStyle.PaperNombreFooterNombreStr = u"";
    SubStyle.PartitionNombreHeaderNombreStr = SubStyle.PartitionNombreFooterNombreStr = u"";
    W.Win.ReflectWorkStyle(&Sub, false);
    for (TWork* Work : {&Main, &Sub}) {
        Work->Now.PaperVisible = true;
        Work->Now.PaperDivideCount = 1;
    }
    Sub.Nombre->RefreshNombrePaper(1);
    ASSERT_TRUE(Main.Nombre->RefreshNombrePage(2, 0));
    ASSERT_TRUE(Sub.Nombre->RefreshNombrePage(1, 0));
    EXPECT_EQ(Main.Nombre->PageNombreFooterTextCenter(), u"3");
    EXPECT_EQ(Main.Nombre->PageNombreFooterTextRight(), u"");
    EXPECT_EQ(Sub.Nombre->PageNombreFooterTextLeft(), u"2");
    EXPECT_EQ(Sub.Nombre->PageNombreFooterTextRight(), u"3");
    EXPECT_TRUE(Main.Nombre->Data().NeedPageNumber);
    EXPECT_FALSE(Sub.Nombre->Data().NeedPageNumber);
    EXPECT_EQ(Sub.Nombre->Data().PageNumber, 0);
}

}  // namespace
