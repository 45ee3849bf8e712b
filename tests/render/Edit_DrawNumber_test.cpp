// Numbers on the page, drawn into an image: page numbers stand in their header or footer on
// their own page and read that page's number; line numbers stand beside the lines that carry
// one and nowhere else; the texts of the line-number kinds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "base/Unit_Notemark.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_LineInfo.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_WorkNombre.h"
#include "layout/Edit_WorkRect.h"
#include "platform/Vcl_Screen.h"
#include "render/Edit_DrawNumber.h"
#include "render/RenderTestWindow.h"

namespace {

int32_t Channel(TAlphaColor C, int32_t Shift) { return (C >> Shift) & 255; }

bool Differs(TAlphaColor A, TAlphaColor B, int32_t By) {
    for (int32_t Shift : {0, 8, 16})
        if (std::abs(Channel(A, Shift) - Channel(B, Shift)) > By) return true;
    return false;
}

// Pixels of R that differ clearly from Back.
int32_t InkIn(const TBitmap& Image, const TRect& R, TAlphaColor Back, int32_t By = 60) {
    int32_t N = 0;
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X)
            N += Differs(Image.Pixel(X, Y), Back, By);
    return N;
}

bool IsRed(TAlphaColor C) { return Channel(C, 16) > 150 && Channel(C, 8) < 110 && Channel(C, 0) < 110; }

bool Inside(const std::vector<TRect>& Rects, int32_t X, int32_t Y) {
    for (const TRect& R : Rects)
        if (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom) return true;
    return false;
}

std::vector<String> Paragraphs(int32_t Count, const String& Text) { return std::vector<String>(Count, Text); }

// ---------------------------------------------------------------------------------------------
// Page numbers
// ---------------------------------------------------------------------------------------------

// A vertical A4 page divided in two: each page of the paper reads its own number, drawn in red
// inside its own footer and nowhere else.
TEST(PageNumbers, EachPageOfAPaperShowsItsOwnNumberInItsFooter) {
    RenderTestWindow T(u"A4印刷", Paragraphs(400, u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。"),
                       TRect{0, 0, 1400, 1000}, [](RWorkStyle& S) {
                           S.Vertical = true;
                           S.PaperDivideKind = pdkDivide2;
                           S.PageNombreFooterTextColor = 0xFFFF0000;
                           S.PageNombreFooterDecoVisible = false;
                       });
    ASSERT_TRUE(T.Now().PaperVisible);
    ASSERT_NE(T.Work().Nombre, nullptr);
    T.RenderWithoutCaret();
    T.Save("page_numbers_divided_a4");

    const RWorkRects& WR = T.Win.EditRect->WorksRects[wpMain];
    ASSERT_FALSE(WR.PapersRects.empty());
    std::vector<TRect> Footers;
    std::vector<String> Numbers;
    for (int32_t Paper = 0; Paper < static_cast<int32_t>(WR.PapersRects.size()); ++Paper) {
        const RPaperRects& PR = WR.PapersRects[Paper];
        ASSERT_EQ(PR.PagesRects.size(), 2u);
        for (int32_t Page = 0; Page < 2; ++Page) {
            const RPageRects& G = PR.PagesRects[Page];
            const TRect F = T.Win.EditRect->GetPageNombreFooterRect(wpMain, Paper, Page);
            // Only the footers in the window's image can be looked at.
            if (F.Left < 0 || F.Right > T.Image.Width() || F.Top < 0 || F.Bottom > T.Image.Height()) continue;
            // The footer lies on its own page.
            EXPECT_TRUE(IsRectOverlap(F, G.FPageRect));
            EXPECT_GE(F.Left, G.FPageRect.Left);
            EXPECT_LE(F.Right, G.FPageRect.Right);
            ASSERT_TRUE(T.Work().Nombre->RefreshNombrePage(Paper, Page));
            const String Number = T.Work().Nombre->PageNombreFooterTextCenter();
            // The page's index over the whole text, 1-based.
            EXPECT_EQ(Number, IntToText(T.Work().Nombre->PageIndexTotalZeroStart() + 1));
            Numbers.push_back(Number);
            int32_t Red = 0;
            for (int32_t Y = F.Top; Y < F.Bottom; ++Y)
                for (int32_t X = F.Left; X < F.Right; ++X) Red += IsRed(T.Image.Pixel(X, Y));
            EXPECT_GT(Red, 0) << "paper " << Paper << " page " << Page;
            Footers.push_back(F);
        }
    }
    // Different pages, different numbers: the first paper reads 1 and 2.
    EXPECT_EQ(Numbers.at(0), u"1");
    EXPECT_EQ(Numbers.at(1), u"2");
    std::vector<String> Sorted = Numbers;
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(std::unique(Sorted.begin(), Sorted.end()), Sorted.end());
    // No red anywhere but inside the footers.
    int32_t Stray = 0;
    for (int32_t Y = 0; Y < T.Image.Height(); ++Y)
        for (int32_t X = 0; X < T.Image.Width(); ++X) Stray += IsRed(T.Image.Pixel(X, Y)) && !Inside(Footers, X, Y);
    EXPECT_EQ(Stray, 0);
}

// Below the style's minimum page count there is no page number, and nothing is drawn.
TEST(PageNumbers, AShortTextShowsNoNumber) {
    RenderTestWindow T(u"A4印刷", {u"吾輩は猫である。"}, TRect{0, 0, 1400, 1000}, [](RWorkStyle& S) {
        S.Vertical = true;
        S.PageNombreFooterTextColor = 0xFFFF0000;
    });
    T.RenderWithoutCaret();
    ASSERT_TRUE(T.Work().Nombre->RefreshNombrePage(0, 0));
    EXPECT_EQ(T.Work().Nombre->PageNombreFooterTextCenter(), u"");
    int32_t Red = 0;
    for (int32_t Y = 0; Y < T.Image.Height(); ++Y)
        for (int32_t X = 0; X < T.Image.Width(); ++X) Red += IsRed(T.Image.Pixel(X, Y));
    EXPECT_EQ(Red, 0);
}

// The bounding box of the pixels Pick accepts inside R; empty when none.
template <class F>
TRect BoxOf(const TBitmap& Image, const TRect& R, F Pick) {
    TRect B{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X)
            if (Pick(Image.Pixel(X, Y))) B = TRect{std::min(B.Left, X), std::min(B.Top, Y), std::max(B.Right, X + 1),
                                                   std::max(B.Bottom, Y + 1)};
    return B.Left <= B.Right ? B : TRect();
}

bool IsBlue(TAlphaColor C) { return Channel(C, 0) > 150 && Channel(C, 16) < 110 && Channel(C, 8) < 110; }

// The decoration of a page number: dashes on both sides at the text's middle, or a line below it
// reaching past both ends.
TEST(PageNumbers, DecorationStandsBesideOrBelowTheNumber) {
    for (TNombreDecoKind Kind : {nbSideLine, nbUnderLine}) {
        SCOPED_TRACE(Kind);
        RenderTestWindow T(u"A4印刷", Paragraphs(80, u"吾輩は猫である。名前はまだ無い。"), TRect{0, 0, 1400, 1000},
                           [Kind](RWorkStyle& S) {
                               S.Vertical = true;
                               S.PageNombreFooterTextColor = 0xFF0000FF;
                               S.PageNombreFooterDecoVisible = true;
                               S.PageNombreFooterDecoKind = Kind;
                               S.PageNombreFooterDecoLineProperty.LineKind = lkSolid;
                               S.PageNombreFooterDecoLineProperty.Color = 0xFFFF0000;
                           });
        T.RenderWithoutCaret();
        T.Save(Kind == nbSideLine ? "page_number_side_lines" : "page_number_underline");
        const TRect Page = T.Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0).FPageRect;
        const TRect Text = BoxOf(T.Image, Page, IsBlue);
        const TRect Deco = BoxOf(T.Image, Page, IsRed);
        ASSERT_TRUE(IsRectNotEmpty(Text));
        ASSERT_TRUE(IsRectNotEmpty(Deco));
        EXPECT_LT(Deco.Left, Text.Left);
        EXPECT_GT(Deco.Right, Text.Right);
        if (Kind == nbSideLine) {
            EXPECT_GE(Deco.Top, Text.Top);
            EXPECT_LE(Deco.Bottom, Text.Bottom);
            // Nothing crosses the number itself.
            EXPECT_FALSE(IsRectNotEmpty(BoxOf(T.Image, TRect{Text.Left, Page.Top, Text.Right, Page.Bottom}, IsRed)));
        } else {
            EXPECT_GE(Deco.Top, Text.Bottom);
        }
    }
}

// A number's decoration reaches past the number's rectangle (a left-aligned number's dashes and
// underline stand before it): a repaint of a strip beside the rectangle, as a scroll paints,
// draws their share in the strip (left out, a scroll kept part of the underline from before).
TEST(PageNumbers, DecorationPastTheNumbersRectangleIsDrawnInAStripBesideIt) {
    RenderTestWindow T(u"標準", {u"本文"}, TRect{0, 0, 900, 400});
    const TRect Rect{400, 100, 700, 120};
    const TRect Strip{Rect.Left - 30, 0, Rect.Left, 400};
    RLineProperty Line;
    Line.LineKind = lkSolid;
    Line.Color = 0xFFFF0000;
    for (TNombreDecoKind Kind : {nbSideLine, nbUnderLine}) {
        SCOPED_TRACE(Kind);
        T.Image.SetSize(900, 400);
        T.Image.Fill(0xFFFFFFFF);
        TCanvas Canvas(T.Image);
        ASSERT_TRUE(AllDrawBegin(&Canvas, TRect{0, 0, 900, 400}));
        DrawNombreTexts(T.Work(), 2, true, Rect, Strip, u"36", u"", u"", T.Work().WorkStyle.NormalFontName, 16, false,
                        false, RLeading{}, 0xFF000000, 1, true, Kind, Line);
        AllDrawEnd();
        EXPECT_TRUE(IsRectNotEmpty(BoxOf(T.Image, Strip, IsRed)));
    }
}

// ---------------------------------------------------------------------------------------------
// Line numbers
// ---------------------------------------------------------------------------------------------

// A vertical continuous pane with headings, many lines and a plain line-number column (no caret
// colours, so that every band shows the column's own back colour).
RenderTestWindow LineNumberWindow(TBodyLineNoKind Kind, bool Vertical = true) {
    const String Body = u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗い"
                        u"じめじめした所でニャーニャー泣いていた事だけは記憶している。";
    std::vector<String> Text;
    for (const char16_t* H : {u"□序", u"□一", u"□□節", u"□終"}) {
        Text.push_back(H);
        for (int32_t I = 0; I < 3; ++I) Text.push_back(Body);
    }
    // Enough lines after the last heading for more than one page.
    for (int32_t I = 0; I < 40; ++I) Text.push_back(Body);
    return RenderTestWindow(Vertical ? u"縦書き" : u"標準", Text, TRect{0, 0, 1200, 700}, [Kind](RWorkStyle& S) {
        S.LineNoVisible = true;
        S.LineNoKind = Kind;
        S.LineNoCaretVisible = false;
        S.LineNoHeadingEnable = false;
        S.BookmarkLineNoVisible = false;
    });
}

// Every line of the first page whose number band lies wholly in the pane's body, in line order.
std::vector<const RLineRects*> VisibleLines(TWin& Win) {
    std::vector<const RLineRects*> Lines;
    const TRect Body = Win.MainWork()->BodyRect();
    for (const RPageRects& Page : Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects)
        for (const RPartitionRects& P : Page.PartitionsRects)
            for (const RLineRects& L : P.LinesRects) {
                const TRect& B = L.LineNoLineHeightRect;
                if (L.Enable && L.StringNo >= 0 && !L.IsLineBottomOver && B.Left >= Body.Left && B.Right <= Body.Right &&
                    B.Top >= Body.Top && B.Bottom <= Body.Bottom)
                    Lines.push_back(&L);
            }
    return Lines;
}

// A line's band of the number column, inset across the line: the neighbours' glyphs never reach
// into it.
TRect BandOf(const RLineRects& L, bool Vertical) {
    TRect B = L.LineNoLineHeightRect;
    if (Vertical) {
        B.Left += 2;
        B.Right -= 2;
    } else {
        B.Top += 2;
        B.Bottom -= 2;
    }
    return B;
}

// Each kind: a line whose text is not empty shows ink in its band of the column, a line without
// one shows none; and some lines carry numbers while (for the sparse kinds) others do not.
class LineNumberKinds : public testing::TestWithParam<std::tuple<TBodyLineNoKind, bool>> {};

TEST_P(LineNumberKinds, NumbersStandBesideTheirLines) {
    const auto [BodyKind, Vertical] = GetParam();
    RenderTestWindow T = LineNumberWindow(BodyKind, Vertical);
    T.Render();
    T.Save(("line_numbers_kind_" + std::to_string(BodyKind) + (Vertical ? "_vertical" : "_horizontal")).c_str());
    const TAlphaColor Back = T.Work().WorkStyle.LineNoBackColor;
    const TAllLineNoKind Kind = BodyLineNoKindToAllLineNoKind(BodyKind);
    int32_t Numbered = 0, Blank = 0;
    const std::vector<const RLineRects*> Lines = VisibleLines(T.Win);
    ASSERT_GT(Lines.size(), 12u);
    for (const RLineRects* L : Lines) {
        const String Text = GetLineNoText(T.Work(), false, L->StringNo, L->PainLineNo, L->PainLineNo, Kind);
        const TRect Band = BandOf(*L, Vertical);
        const int32_t Ink = InkIn(T.Image, Band, Back);
        if (Text.empty()) {
            ++Blank;
            EXPECT_EQ(Ink, 0) << "line " << L->PainLineNo;
        } else {
            ++Numbered;
            EXPECT_GT(Ink, 0) << "line " << L->PainLineNo << " text " << StringToUtf8(Text);
        }
    }
    EXPECT_GT(Numbered, 0);
    // The sparse kinds leave lines blank (in wide horizontal lines every paragraph is one line).
    if (BodyKind != blnkLineNo && BodyKind != blnkPageNoWithLineNoInPage && (Vertical || BodyKind != blnkStringNo)) {
        EXPECT_GT(Blank, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineNumberKinds,
                         testing::Combine(testing::Values(blnkLineNo, blnk5LineNo, blnk10LineNo, blnkStringNo,
                                                          blnkPageNo, blnkPageNoWithLineNoInPage,
                                                          blnkHeadingNoWithLevel, blnkChapter),
                                          testing::Bool()));

// With no lines per page or partition (a layout that fits none), the kinds that divide by those
// counts give no number and the column draws none; nothing crashes.
TEST(LineNumbers, ZeroLinesPerPageGiveNoNumber) {
    for (TBodyLineNoKind K : {blnkPageNo, blnkPageNoWithLineNoInPage, blnk10LineNo}) {
        RenderTestWindow T = LineNumberWindow(K);
        T.Now().LineCountInPage = 0;
        T.Now().LineCountInPartition = 0;
        T.Work().WorkStyle.EditPageSeparatorLineCount = 0;
        const TAllLineNoKind Kind = BodyLineNoKindToAllLineNoKind(K);
        for (int32_t LineNo : {0, 1, 9, 20})
            if (K != blnk10LineNo || (LineNo != 0 && LineNo != 9)) {
                EXPECT_EQ(GetLineNoText(T.Work(), false, 0, LineNo, LineNo, Kind), u"") << K << " line " << LineNo;
            }
        T.Render();
        if (K == blnk10LineNo) continue;
        for (const RLineRects* L : VisibleLines(T.Win)) {
            EXPECT_EQ(InkIn(T.Image, BandOf(*L, true), T.Work().WorkStyle.LineNoBackColor), 0) << "line " << L->PainLineNo;
        }
    }
}

// The texts of each kind for the lines of a small text.
struct RLineNoCase {
    TAllLineNoKind Kind;
    int32_t StartOffset;
    std::vector<int32_t> LineNos;
    std::vector<String> Texts;
};

TEST(LineNumbers, TextsOfTheKinds) {
    RenderTestWindow T = LineNumberWindow(blnkLineNo);
    TWork& W = T.Work();
    const int32_t PerPage = W.Now.LineCountInPage;
    ASSERT_GT(PerPage, 2);
    const std::vector<RLineNoCase> Cases = {
        {nkLineNo, 0, {0, 1, 9}, {u"1", u"2", u"10"}},
        {nkLineNo, 3, {0, 2, 3}, {u"", u"", u"1"}},
        // Every fifth line: the first, then 5, 10.
        {nk5LineNo, 0, {0, 1, 3, 4, 9}, {u"1", u"", u"", u"5", u"10"}},
        {nk5LineNo, 3, {0, 4, 9}, {u"", u"2", u"7"}},
        {nk10LineNo, 0, {0, 8, 9, 19}, {u"1", u"", u"10", u"20"}},
        {nkPageNo, 0, {0, 1, PerPage}, {u"P.1", u"", u"P.2"}},
        {nkPageNoWithLineNoInPage, 0, {0, 1, PerPage, PerPage + 2}, {u"P.1", u"2", u"P.2", u"3"}},
        {nkOnlyBookamrkMark, 0, {0}, {u""}},
    };
    for (const RLineNoCase& C : Cases) {
        W.WorkStyle.LineNoStartOffset = C.StartOffset;
        for (size_t I = 0; I < C.LineNos.size(); ++I)
            EXPECT_EQ(GetLineNoText(W, false, 0, C.LineNos[I], C.LineNos[I], C.Kind), C.Texts[I])
                << "kind " << C.Kind << " offset " << C.StartOffset << " line " << C.LineNos[I];
    }
}

// Headings 序, 一, 節 (level 2) and 終: chapter texts with the prologue and the ending, heading
// numbers with their levels, and nothing on a heading's second view line.
TEST(LineNumbers, ChapterAndHeadingTexts) {
    RenderTestWindow T = LineNumberWindow(blnkChapter);
    TWork& W = T.Work();
    W.WorkStyle.HeadingChapterUnit = u"章節項目";
    W.WorkStyle.HeadingChapterDai = true;
    W.WorkStyle.HeadingChapterJyoSyu = true;
    auto FirstLine = [&](int32_t StringNo) { return W.Analyze->LineInfoList()->StringNoToLineNo(StringNo); };
    const std::vector<std::pair<int32_t, String>> Chapters = {{0, u"序章"}, {4, u"第１章"}, {8, u"第１節"}, {12, u"終章"}};
    for (const auto& [StringNo, Text] : Chapters)
        EXPECT_EQ(GetLineNoText(W, false, StringNo, FirstLine(StringNo), FirstLine(StringNo), nkChapter), Text)
            << StringNo;
    W.WorkStyle.HeadingChapterDai = false;
    W.WorkStyle.HeadingChapterJyoSyu = false;
    EXPECT_EQ(GetLineNoText(W, false, 4, FirstLine(4), FirstLine(4), nkChapter), u"２章");
    EXPECT_EQ(GetLineNoText(W, false, 8, FirstLine(8), FirstLine(8), nkHeadingNoWithLevel), u"2.1");
    // A body paragraph has no heading number; nor has the second line of a long paragraph.
    EXPECT_EQ(GetLineNoText(W, false, 1, FirstLine(1), FirstLine(1), nkHeadingNoWithLevel), u"");
    ASSERT_GT(W.Analyze->LineCountOfString(1), 1);
    EXPECT_EQ(GetLineNoText(W, false, 1, FirstLine(1) + 1, FirstLine(1) + 1, nkStringNo), u"");
    EXPECT_EQ(GetLineNoText(W, false, 1, FirstLine(1), FirstLine(1), nkStringNo), u"2");
    // Scene numbers: a heading without one shows □ (nothing in a script), a body paragraph nothing.
    EXPECT_EQ(GetLineNoText(W, false, 4, FirstLine(4), FirstLine(4), nkSceneNumber), u"□");
    EXPECT_EQ(GetLineNoText(W, false, 1, FirstLine(1), FirstLine(1), nkSceneNumber), u"");
    W.WorkStyle.GaplineKind = gkDaihon;
    EXPECT_EQ(GetLineNoText(W, false, 4, FirstLine(4), FirstLine(4), nkSceneNumber), u"");
    // The heading's own text, without its mark, at most 20 characters.
    EXPECT_EQ(GetLineNoText(W, false, 8, FirstLine(8), FirstLine(8), nkBodyHeading), u"節");
    EXPECT_EQ(GetLineNoText(W, false, 1, FirstLine(1), FirstLine(1), nkBodyHeading).size(), 20u);
}

// The bookmark border is a 96-DPI size: at 192 DPI it is twice as thick.
TEST(LineNumbers, BookmarkBorderScalesWithTheScreen) {
    int32_t Thickness[2] = {0, 0};
    float Zoom = 0;
    for (int32_t I = 0; I < 2; ++I) {
        RenderTestWindow T = LineNumberWindow(blnkLineNo);
        RWorkStyle& S = T.Work().WorkStyle;
        S.BookmarkLineNoVisible = true;
        S.BookmarkLineNoKind = bkHeadBorder;
        S.BookmarkLineNoColor = 0xFFFF0000;
        S.BookmarkLineNoOpacity = 1;
        S.BookmarkLineNoBorderWidth = 6;
        T.Doc->SetBookmark(&T.Work(), 1, true);
        const int32_t Saved = ScreenPixelsPerInch;
        ScreenPixelsPerInch = I == 0 ? 96 : 192;
        T.Render();
        ScreenPixelsPerInch = Saved;
        const RLineRects* L = nullptr;
        for (const RLineRects* C : VisibleLines(T.Win))
            if (C->StringNo == 1) L = C;
        ASSERT_NE(L, nullptr);
        Zoom = T.Now().ZoomRatio;
        // Vertical writing: the bar runs along the band's top edge.
        const TRect& B = L->LineNoLineHeightRect;
        const int32_t X = (B.Left + B.Right) / 2;
        for (int32_t Y = B.Top; Y < B.Bottom && IsRed(T.Image.Pixel(X, Y)); ++Y) ++Thickness[I];
    }
    EXPECT_EQ(Thickness[0], static_cast<int32_t>(6 * Zoom));
    EXPECT_EQ(Thickness[1], 2 * Thickness[0]);
}

// Bookmark marks of Kind in the number column, in opaque red.
void ShowBookmarks(RenderTestWindow& T, TBookMarkKind Kind) {
    RWorkStyle& S = T.Work().WorkStyle;
    S.BookmarkLineNoVisible = true;
    S.BookmarkLineNoKind = Kind;
    S.BookmarkLineNoColor = 0xFFFF0000;
    S.BookmarkLineNoOpacity = 1;
}

// Bookmark marks in a column without numbers: on the bookmarked paragraph's first line, or on
// all its lines for the band kinds; never on another paragraph.
TEST(LineNumbers, BookmarkMarksStandBesideTheirParagraph) {
    for (TBookMarkKind Kind : {bkSolid, bkCircle, bkTriangle, bkFlag, bkPinColor, bkShiori, bkHeadBorder, bkBorder}) {
        SCOPED_TRACE(Kind);
        RenderTestWindow T = LineNumberWindow(blnkOnlyBookamrkMark);
        ShowBookmarks(T, Kind);
        const RWorkStyle& S = T.Work().WorkStyle;
        T.Doc->SetBookmark(&T.Work(), 1, true);
        T.Render();
        T.Save(("bookmark_kind_" + std::to_string(Kind)).c_str());
        const bool EveryLine = Kind == bkSolid || Kind == bkHeadBorder || Kind == bkBorder;
        int32_t Marked = 0;
        for (const RLineRects* L : VisibleLines(T.Win)) {
            if (L->StringNo > 2) break;
            const int32_t Ink = InkIn(T.Image, BandOf(*L, true), S.LineNoBackColor);
            const bool First = T.Work().Analyze->LineInfoList()->LineIsTopOfString(L->PainLineNo);
            const bool Expected = L->StringNo == 1 && (EveryLine || First);
            EXPECT_EQ(Ink > 0, Expected) << "line " << L->PainLineNo;
            Marked += Ink > 0;
        }
        EXPECT_GT(Marked, 0);
    }
}

// The solid band leaves the caret's line alone: the caret's colours stand there.
TEST(LineNumbers, SolidBookmarkSkipsTheCaretLine) {
    RenderTestWindow T = LineNumberWindow(blnkOnlyBookamrkMark);
    ShowBookmarks(T, bkSolid);
    const RWorkStyle& S = T.Work().WorkStyle;
    T.Doc->SetBookmark(&T.Work(), 0, true);
    T.Render();
    const std::vector<const RLineRects*> Lines = VisibleLines(T.Win);
    ASSERT_EQ(Lines.at(0)->StringNo, 0);
    ASSERT_EQ(T.Work().Caret->Caret().LineNo, Lines.at(0)->PainLineNo);
    EXPECT_EQ(InkIn(T.Image, BandOf(*Lines.at(0), true), S.LineNoBackColor), 0);
}

// Upright numbers in narrow vertical lines are wider than their line: they are drawn whole
// across the neighbouring lines' bands (which carry no number here), neither cut to their own
// band nor covered by the next line's band ("1003" must not read "003").
TEST(LineNumbers, UprightNumbersWiderThanTheLineStandWhole) {
    const String Body = u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗い"
                        u"じめじめした所でニャーニャー泣いていた事だけは記憶している。";
    std::vector<String> Text(12, Body + Body + Body);
    RenderTestWindow T(u"縦書き", Text, TRect{0, 0, 1200, 700}, [](RWorkStyle& S) {
        S.LineNoVisible = true;
        S.LineNoKind = blnkStringNo;
        S.LineNoStartNumber = 1000;
        S.LineNoHorizontalWritingOnVertical = true;
        S.LineNoFontSizeRatio = 1;
        S.LineSpaceRatio = 0.2f;
        S.LineNoCaretVisible = false;
        S.LineNoHeadingEnable = false;
        S.BookmarkLineNoVisible = false;
    });
    T.Render();
    T.Save("line_numbers_upright_narrow");
    const RWorkStyle& S = T.Work().WorkStyle;
    const RWorkNow& N = T.Now();
    int32_t Checked = 0;
    for (const RLineRects* L : VisibleLines(T.Win)) {
        const String Number = GetLineNoText(T.Work(), false, L->StringNo, L->PainLineNo, L->PainLineNo, nkStringNo);
        if (Number.empty()) continue;
        const TRect& Band = L->LineNoLineHeightRect;
        const int32_t Width = GetTextDrawWidth(Number, S.LineNoFontName, N.FontHeight, false);
        ASSERT_GT(Width, Band.Right - Band.Left) << "the number must be wider than its line";
        // A number at the pane's edge is cut there.
        const int32_t Middle = (Band.Left + Band.Right) / 2;
        const TRect Body = T.Work().BodyRect();
        if (Middle - Width / 2 < Body.Left || Middle + Width / 2 > Body.Right) continue;
        // The ink's extent across the lines, within one line's reach on either side.
        const TAlphaColor Back = T.Image.Pixel((Band.Left + Band.Right) / 2, Band.Top + 1);
        int32_t First = INT32_MAX, Last = -1;
        for (int32_t X = Band.Left - N.LineHeight; X < Band.Right + N.LineHeight; ++X)
            if (InkIn(T.Image, TRect{X, Band.Top, X + 1, Band.Bottom}, Back) > 0) {
                First = std::min(First, X);
                Last = X;
            }
        EXPECT_GE(Last - First + 1, Width * 9 / 10) << "line " << L->PainLineNo << " " << StringToUtf8(Number);
        ++Checked;
    }
    EXPECT_GT(Checked, 2);
}

// ---------------------------------------------------------------------------------------------
// Table row numbers
// ---------------------------------------------------------------------------------------------

// A script table on paper: each row that starts in the first partition shows its number in
// the line-number column beside the row, and nothing stands there beyond the last row.
TEST(RowNumbers, EachRowShowsItsNumberBesideIt) {
    std::vector<String> Text;
    for (int32_t R = 0; R < 4; ++R) Text.insert(Text.end(), {u"/", u"名前", u"//", u"台詞の行です。"});
    RenderTestWindow T(u"アフレコ台本印刷", Text, TRect{0, 0, 1400, 1000},
                       [](RWorkStyle& S) { S.LineNoVisible = true; });
    ASSERT_TRUE(T.Work().WorkStyle.CellEnable);
    T.Render();
    T.Save("row_numbers");
    const RPartitionRects& P =
        T.Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0).PartitionsRects.at(0);
    const TAlphaColor Back = T.Work().WorkStyle.LineNoBackColor;
    int32_t Rows = 0, Last = P.PartitionLineNoRect.Right;
    for (const RRowRects& Row : P.CellRowsRects) {
        TRect Strip = P.PartitionLineNoRect;
        Strip.Left = std::max(Strip.Left, Row.FRowRect.Left) + 1;
        Strip.Right = std::min(Strip.Right, Row.FRowRect.Right) - 1;
        if (!IsRectNotEmpty(Strip)) continue;
        EXPECT_FALSE(T.Work().Analyze->CellInfoList()->RowNumberText(Row.RowNo).empty());
        EXPECT_GT(InkIn(T.Image, Strip, Back), 0) << "row " << Row.RowNo;
        Last = std::min(Last, Row.FRowRect.Left);
        ++Rows;
    }
    EXPECT_EQ(Rows, 4);
    // Beyond the last row the column is empty.
    TRect Rest = P.PartitionLineNoRect;
    Rest.Right = Last - 1;
    EXPECT_EQ(InkIn(T.Image, Rest, Back), 0);
}

}  // namespace
