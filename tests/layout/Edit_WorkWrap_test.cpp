#include <gtest/gtest.h>

#include "LayoutTestWindow.h"
#include "layout/Edit_Indent.h"
#include "document/Unit_VlMarkup.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_WorkWrap.h"
#include "layout/Edit_WorkView.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"

namespace {

String Repeat(const String& S, int32_t N) {
    String R;
    for (int32_t I = 0; I < N; ++I) R += S;
    return R;
}

std::vector<int32_t> LineLengths(TWork& Work) {
    std::vector<int32_t> R;
    for (int32_t L = 0; L < Work.Analyze->LineCount(); ++L) R.push_back(Work.Analyze->LineTextLength(L));
    return R;
}

// Manuscript paper: every paragraph breaks into lines of 20 characters, and the screen's breaker,
// given the screen widths of the same page, breaks where the printer's does.
TEST(WrapDriver, ManuscriptPageWrapsAlikeOnScreenAndPrinter) {
    const String Long = Repeat(u"吾輩は猫である名前は", 5);  // 50 characters
    LayoutTestWindow W(u"原稿用紙印刷", {Long, u"短い", Repeat(u"あ", 20)});
    TWork& Work = W.Work();
    EXPECT_EQ(LineLengths(Work), (std::vector<int32_t>{20, 20, 10, 2, 20}));
    ASSERT_TRUE(Work.Wrap->WrapPrinter);
    EXPECT_EQ(Work.TWorkAnalyzePane::Wrap, Work.Wrap->WrapPrinter.get());
    for (const String& S : {Long, Repeat(u"ア、イ。", 12)}) {
        const AInteger Screen = Work.Wrap->WrapBody.GetTailElements(S, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {});
        const AInteger Printer = Work.Wrap->WrapPrinter->GetTailElements(S, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {});
        EXPECT_EQ(Screen, Printer);
    }
}

// A proportional page: the analysis breaks with the printer's breaker, so the screen shows the
// printed lines; the lines fill the printer's wrap width and no more.
TEST(WrapDriver, NovelPageBreaksWithThePrinter) {
    const String Text = Repeat(u"彼は静かに扉を開けた。「誰かいるのか」と問う声が、廊下の奥へ吸い込まれていく。", 6);
    LayoutTestWindow W(u"A4縦書き3段", {Text});
    TWork& Work = W.Work();
    const AInteger Printer = Work.Wrap->WrapPrinter->GetTailElements(Text, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {});
    ASSERT_EQ(Work.Analyze->LineCount(), static_cast<int32_t>(Printer.size()));
    for (int32_t L = 0; L < Work.Analyze->LineCount(); ++L)
        EXPECT_EQ(Work.Analyze->LineTextLength(L), Printer[L]);
    EXPECT_GT(Work.Analyze->LineCount(), 1);
    EXPECT_EQ(Work.Now.WysiWyg, true);
}

// Without paper the screen's breaker serves, even when a print preview made the printer's.
TEST(WrapDriver, PaneWithoutPaperUsesTheScreenBreaker) {
    LayoutTestWindow W(u"標準", {u"本文"});
    TWork& Work = W.Work();
    Work.SetPreview(true);
    EXPECT_EQ(Work.Wrap->ActiveWrap(), Work.Wrap->WrapPrinter.get());
    Work.SetPreview(false);
    ASSERT_TRUE(Work.Wrap->WrapPrinter);
    EXPECT_EQ(Work.Wrap->ActiveWrap(), &Work.Wrap->WrapBody);
    EXPECT_EQ(Work.TWorkAnalyzePane::Wrap, &Work.Wrap->WrapBody);
}

// Indent sizes in dots: an odd column count takes half-width cells, an even one full-width cells.
TEST(Indents, SizesFromColumns) {
    LayoutTestWindow W(u"標準");
    RWorkNow& N = W.Now();
    struct Case { bool Fixed; int32_t Columns, Half, HalfSpace, Full, Space, Expected; };
    const Case Cases[] = {{true, 3, 7, 1, 14, 2, 24}, {true, 4, 7, 1, 14, 2, 32}, {false, 4, 7, 1, 14, 2, 32},
                          {true, 0, 7, 1, 14, 2, 0}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        N.FixedPitch = C.Fixed;
        N.HankakuCharWidth = C.Half;
        N.HalfCharSpace = C.HalfSpace;
        N.CharWidth = C.Full;
        N.CharSpace = C.Space;
        N.WysiWyg = false;
        RAutoIndent A;
        A.Indent.Enable = true;
        A.Indent.IndentHankakuLength = C.Columns;
        const RIndentSizes S = GetIndentSizes(W.Work(), u"本文です", A, false);
        EXPECT_EQ(S.TopSize, C.Expected);
        EXPECT_EQ(S.SecondSize, C.Expected);
        EXPECT_EQ(S.Size, C.Expected);
    }
}

// The printer's indent comes from the printer's metrics in WYSIWYG mode.
TEST(Indents, PrinterSizesUsePrinterMetrics) {
    LayoutTestWindow W(u"原稿用紙印刷");
    const RWorkNow& N = W.Now();
    RIndent Indent;
    Indent.Enable = true;
    Indent.IndentHankakuLength = 4;
    const RParagraphIndentLengths L = GetParagraphIndentHankakuLengths(W.Work(), 0, u"本文", false, false, Indent);
    EXPECT_EQ(L.IndentHankakuLength, 4);
    EXPECT_EQ(L.Screen.TopSize, 2 * (N.CharWidth + N.CharSpace));
    EXPECT_EQ(L.Printer.TopSize, 2 * (N.CharWidthOnPrinter + N.CharSpaceOnPrinter));
}

// A numbered item hangs its following lines after the number and the blank after it.
TEST(Indents, NumberedItem) {
    LayoutTestWindow W(u"標準");
    RWorkStyle& S = W.Work().WorkStyle;
    S.ItemizeNumberEnable = S.ItemizeNumberIndentEnable = true;
    const RAutoIndent A = GetAutoIndent(W.Work(), 0, u"1. 項目の本文", false, false);
    EXPECT_TRUE(A.Indent.Enable);
    EXPECT_TRUE(A.Indent.TopIndentEnable);
    EXPECT_EQ(A.Indent.TopIndentHankakuLength, 0);
    EXPECT_GE(A.Indent.IndentHankakuLength, 2);
    const RAutoIndent None = GetAutoIndent(W.Work(), 0, u"ただの本文", false, false);
    EXPECT_FALSE(None.Indent.Enable);
}

// A list mark of the application's mark list hangs the following lines after the mark and the
// blank after it; without the switches, or without a mark, there is no indent.
TEST(Indents, ListMark) {
    LayoutTestWindow W(u"標準");
    RWorkStyle& S = W.Work().WorkStyle;
    S.TopOneCharIndentEnable = false;  // "・" is one of its characters too
    struct Case { const char16_t* Text; bool IndentEnable; bool Enabled; int32_t Columns; };
    const Case Cases[] = {
        {u"・項目", true, true, 2},
        {u"・　項目", true, true, 4},
        {u"・ 項目", true, true, 3},
        {u"▪項目", true, true, GetHankakuLength(u"▪")},
        {u"項目・", true, false, 0},
        {u"・項目", false, false, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        S.ItemizeListmarkEnable = true;
        S.ItemizeListmarkIndentEnable = C.IndentEnable;
        const RAutoIndent A = GetAutoIndent(W.Work(), 0, C.Text, false, false);
        EXPECT_EQ(A.Indent.Enable, C.Enabled);
        EXPECT_EQ(A.Indent.IndentHankakuLength, C.Columns);
        EXPECT_EQ(A.Indent.TopIndentHankakuLength, 0);
        // The blanks after a mark belong to the mark, not to the indent's blank count.
        EXPECT_EQ(A.HankakuSpaceCount + A.ZenkakuSpaceCount, 0);
    }
}

int32_t AlongStart(const TRect& R, bool V) { return V ? R.Top : R.Left; }
int32_t AlongEnd(const TRect& R, bool V) { return V ? R.Bottom : R.Right; }

// Every character of line L (laid out as R) ends within the line's main rectangle along the line;
// Hanging last characters (a closing mark hung past the end) are left out.
void ExpectCharactersWithinTheLine(const RLineRects& R, bool V, int32_t L, int32_t Hanging = 0) {
    for (int32_t I = 1; I <= R.CharLength - Hanging; ++I)
        EXPECT_LE(AlongEnd(R.CharRects[I], V), AlongEnd(R.LineMainRect, V)) << L << ":" << I;
}

// Paragraphs that hang their later lines after a head ("※", a number) and the blanks right after
// it, with more blanks further on (after "！" and "？"), some behind a paragraph tag, in both
// writing directions, with fixed-pitch and proportional fonts, in continuous view and on paper:
// every character of every line lies within the line's text area, the later lines begin where
// the first line's text after the head does, and the blanks further on deepen nothing.
TEST(Indents, HangingLinesStayInTheirTextArea) {
    const String Body = u"あいうえおかきくけこさしすせそたちつてと！　なにぬねのはひふへほまみむめもやゆよ？　"
                        u"らりるれろわをんアイウエオカキクケコサシスセソ！　タチツテトナニヌネノ" +
                        Repeat(u"ハヒフヘホマミムメモ？　", 6);
    struct Case {
        String Text;
        int32_t Head;     // the visible characters of the head and its blanks
        int32_t Columns;  // the hanging depth in half-width columns
    };
    const Case Cases[] = {
        {u"※　" + Body, 2, 4},
        {u"※" + Body, 1, 2},
        {u"１．" + Body, 2, 4},
        {u"１．　" + Body, 3, 6},
        {u"1. " + Body, 3, 3},
        {u"[=bl]※　" + Body, 2, 4},
        {u"[=bl]１．　" + Body, 3, 6},
        {u"[=bl,tc112233]（１）" + Body, 3, 6},
    };
    struct Pane {
        const char16_t* Style;
        const char16_t* Font;
    };
    for (const Pane P : {Pane{u"標準", u"BIZ UDGothic"}, Pane{u"縦書き", u"BIZ UDGothic"}, Pane{u"標準", u"BIZ UDPGothic"},
                         Pane{u"縦書き", u"BIZ UDPMincho"}, Pane{u"A4印刷", u"BIZ UDGothic"},
                         Pane{u"A4縦書き3段", u"BIZ UDPMincho"}}) {
        for (const Case& C : Cases) {
            LayoutTestWindow W(P.Style, {C.Text, u"本文"}, TRect{0, 0, 500, 400}, [&](RWorkStyle& S) {
                S.NormalFontName = P.Font;
                S.WrapKind = wrAuto;
            });
            TWork& Work = W.Work();
            const bool V = Work.WorkStyle.Vertical;
            SCOPED_TRACE(StringToUtf8(String(P.Style) + u" " + P.Font + u" " + C.Text.substr(0, 12)) +
                         (Work.Now.FixedPitch ? " fixed pitch" : " proportional"));
            const int32_t Lines = Work.Analyze->LineCount() - 1;
            ASSERT_GE(Lines, 3);
            const RLineRects First = W.Win.EditRect->LineNoToLineRectsRecord(wpMain, 0);
            ASSERT_GT(First.CharLength, C.Head);
            const int32_t Hang = AlongStart(First.CharRects[C.Head + 1], V);
            for (int32_t L = 0; L < Lines; ++L) {
                const RLineRects R = W.Win.EditRect->LineNoToLineRectsRecord(wpMain, L);
                ASSERT_TRUE(R.Enable) << L;
                const String Shown = Work.Analyze->ViewLineText(L);
                for (int32_t I = 1; I <= R.CharLength; ++I) {
                    // A closing mark may hang past the line's end.
                    if (I == R.CharLength && Work.WorkStyle.WrapHangStr.find(Shown[I - 1]) != String::npos) continue;
                    EXPECT_LE(AlongEnd(R.CharRects[I], V), AlongEnd(R.LineMainRect, V)) << L << ":" << I;
                }
                if (L == 0) continue;
                EXPECT_EQ(Work.Analyze->LineInfoList()->IndentHankakuLength(L), C.Columns) << L;
                // On paper the screen spreads each line's difference to the printed line over
                // its cells, the first line's and the hanging lines' by their own share: they
                // meet only on the printed page.
                if (!Work.Now.WysiWyg) { EXPECT_NEAR(AlongStart(R.CharRects[1], V), Hang, 1) << L; }
            }
        }
    }
}

// An indent as deep as a manuscript line or deeper (16 characters on the short line of
// 「ペン習字」, 25 on the 20 of 「原稿用紙印刷」), alone or with a set line length: the indent stops
// where the line keeps 4 characters, and every character stands inside its line (the breaker
// widened the line past its end for them, the block drawn off the grid).
TEST(Indents, DeepIndentKeepsItsLinesOnTheGrid) {
    const String Body = Repeat(u"私はその人を常に先生と呼んでいた", 3);
    for (const char16_t* Style : {u"ペン習字", u"原稿用紙印刷"}) {
        for (const String Note : {u"［＃ここから１６字下げ、２０字詰め］", u"［＃ここから２５字下げ］"}) {
            LayoutTestWindow W(Style, {Note, Body, u"［＃ここで字下げ終わり］"});
            TWork& Work = W.Work();
            SCOPED_TRACE(StringToUtf8(String(Style) + Note));
            ASSERT_TRUE(Work.Now.FixedPitch);
            const bool V = Work.WorkStyle.Vertical;
            const int32_t Columns = Work.Wrap->ActiveWrap()->LineColumns();
            ASSERT_GT(Columns, 0);
            const TLineInfoList& Lines = *Work.Analyze->LineInfoList();
            const int32_t First = Lines.StringNoToLineNo(1), Last = Lines.GetEndLineNoOfStringNo(1);
            ASSERT_GE(First, 0);
            EXPECT_GT(Last, First);
            for (int32_t L = First; L <= Last; ++L) {
                EXPECT_GT(Lines.IndentHankakuLength(L), 0) << L;
                EXPECT_LE(Lines.IndentHankakuLength(L) + 2 * Lines.LineTextLength(L), Columns) << L;
                const RLineRects R = W.Win.EditRect->LineNoToLineRectsRecord(wpMain, L);
                if (!R.Enable) continue;  // past the first page
                ExpectCharactersWithinTheLine(R, V, L);
            }
        }
    }
}

// Blocks raised from the foot, set to a character count wider than a short manuscript line (18
// characters on 「ペン習字」's), boxed after an indent, and the three together, as the notation
// writes them (a blank before a note, a signature pushed down by full-width blanks): every
// character of every line stands inside its line, none past the grid's foot (a raised line of a
// block was placed by the block's count, not by the line it was broken to).
TEST(Indents, RaisedAndCountedBlocksStayOnTheGrid) {
    const String Body = Repeat(u"私はその人を常に先生と呼んでいた", 2);
    const std::vector<std::vector<String>> Texts = {
        {u"［＃ここから地から２字上げ］", Body, u"ここで字上げ終わり", u"［＃ここで字上げ終わり］", Body},
        {u"［＃ここから４字下げ］", u" ［＃ここから１８字詰め］", u" ［＃ここから罫囲み］", u" " + Body,
         u" 罰として賃銀棒引き、", u" " + Repeat(u"　", 21) + u"浅川監督", u"［＃ここで罫囲み終わり］",
         u"［＃ここで字詰め終わり］", u"［＃ここで字下げ終わり］", Body},
        {u"［＃ここから地から２字上げ］", u"［＃ここから１８字詰め］", u"［＃ここから罫囲み］", u"ここから地から２字上げ",
         u"ここから１８字詰め", u"［＃ここで罫囲み終わり］", u"［＃ここで字詰め終わり］", u"［＃ここで字上げ終わり］", Body},
        {u"［＃ここから４字下げ］", u"［＃ここから１８字詰め］", u"［＃ここから地から２字上げ］", u"ここから４字下げ",
         u"ここから地から２字上げ", u"［＃ここで字上げ終わり］", u"［＃ここで字詰め終わり］", u"［＃ここで字下げ終わり］"},
        {u"［＃ここから１８字詰め］", Body, u"［＃ここで字詰め終わり］", Body},
        {u"［＃ここから罫囲み］", Body, u"［＃ここで罫囲み終わり］", Body},
    };
    for (const char16_t* Style : {u"ペン習字", u"原稿用紙印刷"}) {
        for (const std::vector<String>& Text : Texts) {
            LayoutTestWindow W(Style, Text);
            TWork& Work = W.Work();
            SCOPED_TRACE(StringToUtf8(String(Style) + Text[0]));
            ASSERT_TRUE(Work.Now.FixedPitch);
            const bool V = Work.WorkStyle.Vertical;
            const int32_t Columns = Work.Wrap->ActiveWrap()->LineColumns();
            ASSERT_GT(Columns, 0);
            const TLineInfoList& Lines = *Work.Analyze->LineInfoList();
            for (int32_t L = 0; L < Work.Analyze->LineCount(); ++L) {
                EXPECT_LE(Lines.IndentHankakuLength(L) + Work.Analyze->ViewLineHankakuLength(L), Columns) << L;
                const RLineRects R = W.Win.EditRect->LineNoToLineRectsRecord(wpMain, L);
                if (!R.Enable) continue;  // past the first page
                ExpectCharactersWithinTheLine(R, V, L);
            }
        }
    }
}

// Window headings as wide as a short manuscript line leaves them (ten characters on the eleven of
// 「ペン習字」, one after an indent on 「原稿用紙印刷」, two in a block of eight characters) and one
// that leaves room: the paragraph is
// broken on the grid, every character stands inside its line, a heading over none of the
// characters of the line after it, and the narrow one between its first two lines (a heading with no room beside it hung the second line after
// itself: the line had no columns left, and the whole paragraph ran unbroken off the page).
TEST(Indents, WideWindowHeadingsStayOnTheGrid) {
    const String Body = Repeat(u"閃々と電光が輝き渡り迅雷轟々と耳を劈くばかり。", 3);
    const std::vector<String> Text = {
        u"［＃窓中見出し］窓見出し［＃窓中見出し終わり］" + Body,
        u"［＃窓小見出し］二万五千六百尺［＃「尺」に「〔呎〕」の注記］の雪峰［＃窓小見出し終わり］　" + Body,
        u"［＃窓大見出し］○○○窓大見出し○○［＃窓大見出し終わり］" + Body,
        u"［＃ここから１２字下げ］",
        u"［＃窓中見出し］窓中見出し［＃窓中見出し終わり］" + Body,
        u"［＃ここで字下げ終わり］",
        u"［＃ここから８字詰め］",
        u"［＃窓大見出し］○○○窓大見出し○○［＃窓大見出し終わり］" + Body,
        u"［＃窓中見出し］窓中見出し［＃窓中見出し終わり］" + Body,
        u"［＃ここで字詰め終わり］",
    };
    for (const char16_t* Style : {u"ペン習字", u"原稿用紙印刷"}) {
        LayoutTestWindow W(Style, Text);
        TWork& Work = W.Work();
        SCOPED_TRACE(StringToUtf8(Style));
        ASSERT_TRUE(Work.Now.FixedPitch);
        const bool V = Work.WorkStyle.Vertical;
        const int32_t Columns = Work.Wrap->ActiveWrap()->LineColumns();
        ASSERT_GT(Columns, 0);
        const TLineInfoList& Lines = *Work.Analyze->LineInfoList();
        for (const int32_t StringNo : {0, 1, 2, 4, 7, 8}) {
            SCOPED_TRACE(StringNo);
            ASSERT_TRUE(Work.Analyze->StringInfoList()->IsMadomidashi(StringNo));
            EXPECT_GE(Lines.LineCountOfString(StringNo), 3);
        }
        // Inside the block of eight characters neither heading leaves its second line room: the
        // block's lines hold eight characters at most.
        for (int32_t L = Lines.StringNoToLineNo(7); L < Lines.StringNoToLineNo(9); ++L)
            EXPECT_LE(Work.Analyze->ViewLineHankakuLength(L), 16 + 2) << L;
        std::vector<RLineRects> Laid;
        for (int32_t L = 0; L < Work.Analyze->LineCount(); ++L) {
            // A closing mark may hang past the line's end.
            const String Shown = Work.Analyze->ViewLineText(L);
            const bool Hangs = !Shown.empty() && Work.WorkStyle.WrapHangStr.find(Shown.back()) != String::npos;
            EXPECT_LE(Lines.IndentHankakuLength(L) + Work.Analyze->ViewLineHankakuLength(L), Columns + (Hangs ? 2 : 0)) << L;
            Laid.push_back(W.Win.EditRect->LineNoToLineRectsRecord(wpMain, L));
            const RLineRects& R = Laid.back();
            if (!R.Enable) continue;  // past the first page
            ExpectCharactersWithinTheLine(R, V, L, Hangs ? 1 : 0);
        }
        // The narrow heading still stands between its paragraph's first two lines.
        const RLineRects& N = Laid[0];
        ASSERT_TRUE(N.Enable);
        EXPECT_TRUE(V ? N.CharRects[1].Left < N.LineRect.Left : N.CharRects[1].Bottom > N.LineRect.Bottom);
        // No heading character over a character of the line after it.
        for (size_t L = 0; L + 1 < Laid.size(); ++L) {
            if (!Laid[L].Enable || !Laid[L + 1].Enable) continue;
            for (int32_t I = 1; I <= Laid[L].CharLength; ++I) {
                if (!Work.View->GetViewChar(pnBody, static_cast<int32_t>(L), I).Status.Contains(csMadomidashi)) continue;
                for (int32_t K = 1; K <= Laid[L + 1].CharLength; ++K)
                    EXPECT_FALSE(IsRectOverlap(Laid[L].CharRects[I], Laid[L + 1].CharRects[K]))
                        << "heading character " << I << " of line " << L << " over character " << K;
            }
        }
    }
}

// A window heading on a page's last line, whose second line begins the next page: it stays across
// within its line's block (moved half a line over, it stood in the page's margin).
TEST(Indents, WindowHeadingOnAPagesLastLineStaysOnThePage) {
    LayoutTestWindow Probe(u"原稿用紙印刷");
    const int32_t PerPage = Probe.Now().LineCountInPartition;
    ASSERT_GT(PerPage, 1);
    std::vector<String> Text(static_cast<size_t>(PerPage - 1), u"本文");
    Text.push_back(u"［＃窓中見出し］窓見出し［＃窓中見出し終わり］" + Repeat(u"あ", 60));
    LayoutTestWindow W(u"原稿用紙印刷", Text);
    TWork& Work = W.Work();
    const bool V = Work.WorkStyle.Vertical;
    const int32_t Line = PerPage - 1;
    ASSERT_EQ(Work.Analyze->LineInfoList()->StringNoToLineNo(PerPage - 1), Line);
    const RLineRects R = W.Win.EditRect->LineNoToLineRectsRecord(wpMain, Line);
    ASSERT_TRUE(R.Enable);
    ASSERT_TRUE(R.IsEndLineNoInBlock);
    int32_t Heading = 0;
    for (int32_t I = 1; I <= R.CharLength; ++I) {
        if (!Work.View->GetViewChar(pnBody, Line, I).Status.Contains(csMadomidashi)) continue;
        ++Heading;
        const TRect& C = R.CharRects[I];
EXPECT_TRUE(V ? C.Left >= R.LineRect.Left : C.Bottom <= R.LineRect.Bottom) << I;
    }
    EXPECT_EQ(Heading, 4);
}

// A window heading hangs the paragraph's second line after the heading's own characters, which
// follow the paragraph tag: measured on them in a proportional font, not on the tag's markup.
TEST(Indents, WindowHeadingMeasuredOnItsOwnCharacters) {
    LayoutTestWindow W(u"標準", {u""}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.NormalFontName = u"BIZ UDPGothic"; });
    TWork& Work = W.Work();
    const RWorkNow& N = Work.Now;
    ASSERT_FALSE(N.FixedPitch);
    const String S = u"[=ii0|0|2|0]見出本文の続き";
    const RIndent Indent = GetVlMarkupParagraphInfo(S).Indent;
    ASSERT_TRUE(Indent.Madomidashi.Enable);
    const RParagraphIndentLengths L = GetParagraphIndentHankakuLengths(Work, 0, S, false, false, Indent);
    const bool V = Work.WorkStyle.Vertical;
    const int32_t Heading = GetTextDrawWidth(u"見", N.FontName, N.FontHeight, V) +
                            GetTextDrawWidth(u"出", N.FontName, N.FontHeight, V) + 2 * N.CharSpace;
    EXPECT_EQ(L.Screen.SecondSize - L.Screen.Size, Heading + N.HankakuCharWidth * Work.WorkStyle.MadomidashiSpaceHankakuLength);
}

// A pane whose line-number column numbers chapters ("第1章" for every heading).
class ChapterNumberWork : public TWork {
public:
    using TWork::TWork;
    String GetLineNoText(bool, int32_t, int32_t, int32_t, TAllLineNoKind Kind) override {
        return Kind == nkChapter ? String(u"第1章") : String();
    }
};

// Window headings of the notation, one with a note inside it, one after a blank that opens its
// paragraph, one further on in the text: in a fixed-pitch and a proportional font, down and
// across, every character of every line lies within the line's text area (the breaker counts the
// gap after a heading and the place it takes beside the second line as the view draws them), and
// a heading that opens its paragraph stands in a place of its own, over none of the characters of
// the lines beside it.
TEST(Indents, WindowHeadingsTakeTheirOwnPlace) {
    const String Body = Repeat(u"閃々と電光が輝き渡り迅雷轟々と耳を劈くばかり。", 4);
    const std::vector<String> Text = {
        u"［＃窓小見出し］二万五千六百尺［＃「尺」に「〔呎〕」の注記］の雪峰［＃窓小見出し終わり］　" + Body,
        u"［＃窓大見出し］○○○窓大見出し○○［＃窓大見出し終わり］" + Repeat(u"あ", 120),
        u" ［＃１字下げ］龍王岬［＃「龍王岬」は窓中見出し］峨々たる岩岬海中に兀出す。" + Body,
        u"［＃１字下げ］龍王嶋［＃「龍王嶋」は窓中見出し］松の樹六七株。" + Body + u"是を則　龍王嶋［＃「龍王嶋」は窓中見出し］　と云り。",
    };
    struct Pane {
        const char16_t* Style;
        const char16_t* Font;
        TRect Client;  // every paragraph's first lines in view
    };
    for (const Pane P : {Pane{u"読書等幅", nullptr, {0, 0, 900, 700}}, Pane{u"読書", u"BIZ UDPMincho", {0, 0, 900, 700}},
                         Pane{u"標準", u"BIZ UDGothic", {0, 0, 600, 900}}, Pane{u"標準", u"BIZ UDPGothic", {0, 0, 600, 900}}}) {
        LayoutTestWindow W(P.Style, Text, P.Client, [&](RWorkStyle& S) {
            if (P.Font) S.NormalFontName = P.Font;
            S.AozoraMarkupEnable = true;
        });
        TWork& Work = W.Work();
        const bool V = Work.WorkStyle.Vertical;
        SCOPED_TRACE(StringToUtf8(String(P.Style) + u" " + (P.Font ? P.Font : u"")) +
                     (Work.Now.FixedPitch ? " fixed pitch" : " proportional"));
        const TLineInfoList& Lines = *Work.Analyze->LineInfoList();
        for (int32_t StringNo = 0; StringNo < static_cast<int32_t>(Text.size()); ++StringNo) {
            SCOPED_TRACE(StringNo);
            const int32_t First = Lines.StringNoToLineNo(StringNo);
            ASSERT_GE(Lines.LineCountOfString(StringNo), 3);
            EXPECT_EQ(Work.Analyze->StringInfoList()->IsMadomidashi(StringNo), StringNo != 2);
            std::vector<RLineRects> Laid;
            for (int32_t L = First; L < First + 3; ++L) {
                Laid.push_back(W.Win.EditRect->LineNoToLineRectsRecord(wpMain, L));
                const RLineRects& R = Laid.back();
                ASSERT_TRUE(R.Enable) << L;
                const String Shown = Work.Analyze->ViewLineText(L);
                for (int32_t I = 1; I <= R.CharLength; ++I) {
                    // A closing mark may hang past the line's end.
                    if (I == R.CharLength && Work.WorkStyle.WrapHangStr.find(Shown[I - 1]) != String::npos) continue;
                    EXPECT_LE(AlongEnd(R.CharRects[I], V), AlongEnd(R.LineMainRect, V)) << L << ":" << I;
                }
            }
            // The heading's characters against every other character of the first two lines.
            for (int32_t I = 1; I <= Laid[0].CharLength; ++I) {
                if (!Work.View->GetViewChar(pnBody, First, I).Status.Contains(csMadomidashi)) continue;
                EXPECT_NE(StringNo, 2) << "a heading after a blank stands in its line";
                for (int32_t L = 0; L < 2; ++L)
                    for (int32_t K = 1; K <= Laid[L].CharLength; ++K) {
                        if (L == 0 && Work.View->GetViewChar(pnBody, First, K).Status.Contains(csMadomidashi)) continue;
                        EXPECT_FALSE(IsRectOverlap(Laid[0].CharRects[I], Laid[L].CharRects[K]))
                            << "heading character " << I << " over character " << K << " of line " << L;
                    }
            }
        }
    }
}

// A line broken in half-width columns in a proportional font draws a tab to its stop in pixels
// (TabLength full-width cells from the line's start), however few columns the tab's column stop
// is away: the breaker counts the tab as drawn, and no line of a paragraph of tabs reaches past
// the columns the pane gives it.
TEST(WrapDriver, TabsOfColumnLinesInAProportionalFontStayInTheLine) {
    String Text;
    for (int32_t N = 10; N <= 30; ++N) Text += u"※［＃黒丸" + IntToText(N) + u"、1-12-" + IntToText(N) + u"］\t" + IntToText(N) + u" ";
    for (const char16_t* Style : {u"カクヨム", u"カクヨム縦書き"}) {
        LayoutTestWindow W(Style, {Text}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.TabLength = 4; });
        TWork& Work = W.Work();
        const RWorkNow& N = Work.Now;
        const bool V = Work.WorkStyle.Vertical;
        SCOPED_TRACE(StringToUtf8(Style));
        ASSERT_FALSE(N.FixedPitch);
        ASSERT_EQ(Work.WorkStyle.WrapKind, wrLength);
        ASSERT_GE(Work.Analyze->LineCount(), 4);
        const RLineRects Top = W.Win.EditRect->LineNoToLineRectsRecord(wpMain, 0);
        ASSERT_TRUE(Top.Enable);
        const int32_t Limit = AlongStart(Top.CharRects[1], V) + N.PartitionWrapHankakuLength * (N.HankakuCharWidth + N.HalfCharSpace);
        for (int32_t L = 0; L < Work.Analyze->LineCount(); ++L) {
            const RLineRects R = W.Win.EditRect->LineNoToLineRectsRecord(wpMain, L);
            if (!R.Enable || R.CharLength < 1) continue;
            EXPECT_LE(AlongEnd(R.CharRects[R.CharLength], V), Limit) << "line " << L << ": " << StringToUtf8(Work.Analyze->ViewLineText(L));
        }
    }
}

// A heading that shows its number hangs its lines after the number, scaled up as a heading: on
// screen with the screen's metrics, for the printer's breaker with the printer's, so a page wraps
// the heading on paper with an indent of paper size.
TEST(Indents, NumberedHeadingOnScreenAndPrinter) {
    LayoutTestWindow W(u"A4縦書き3段", {u"□見出しの行", u"本文"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.OutlineKind = okLevelHeader;
        S.OutlineKindLevelHeaderText = u"□,□□";
        S.HeadingBodyNumberVisible = true;
        S.HeadingBodyFontScaleupEnable = true;
    });
    W.Win.EditWork->SetWork(0, wpMain, std::make_unique<ChapterNumberWork>(&W.Win));
    W.Win.ReflectWinStyle(true);
    TWork& Work = W.Work();
    const RWorkNow& N = Work.Now;
    ASSERT_TRUE(Work.Analyze->StringInfoList()->IsHeading(0));
    ASSERT_TRUE(N.WysiWyg);
    const int32_t Height = Work.Analyze->GetHeadingBodyFontHeight(0, N.FontHeight);
    const int32_t HeightOnPrinter = Work.Analyze->GetHeadingBodyFontHeight(0, N.FontHeightOnPrinter);
    EXPECT_GT(Height, N.FontHeight);
    const String& Font = Work.WorkStyle.NormalFontName;
    const RParagraphIndentLengths L = GetParagraphIndentHankakuLengths(Work, 0, u"□見出しの行", false, false, RIndent());
    const int32_t Screen = N.CharWidth + GetTextDrawWidth(u"第1章", Font, Height, true);
    const int32_t Printer = N.CharWidthOnPrinter + GetTextDrawWidth(u"第1章", Font, HeightOnPrinter, true);
    for (int32_t Size : {L.Screen.TopSize, L.Screen.SecondSize, L.Screen.Size}) EXPECT_EQ(Size, Screen);
    for (int32_t Size : {L.Printer.TopSize, L.Printer.SecondSize, L.Printer.Size}) EXPECT_EQ(Size, Printer);
    // The analysis wraps with the printer's breaker and hands it the printer's sizes.
    const RParagraphIndents I = Work.GetParagraphIndents(0, u"□見出しの行", false, false, RIndent(), {});
    EXPECT_EQ(I.WrapSize, Printer);
    EXPECT_EQ(I.Size, Screen);
    // A body paragraph has no number and no indent.
    EXPECT_EQ(GetParagraphIndentHankakuLengths(Work, 1, u"本文", false, false, RIndent()).Printer.Size, 0);
}

}  // namespace

