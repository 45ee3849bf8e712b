// Rules and decorations of lines drawn into an image, checked as a reader would: a side line
// beside the marked characters and nowhere else, a box broken over a wrap open where it goes on,
// the current-line rule under the caret's line only and never on paper or in an image, a rule in
// every line space of a block, an enclosure frame around its paragraph's lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_RectAxis.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkView.h"
#include "settings/Edit_AppOption.h"
#include "render/Edit_DrawLine.h"
#include "render/RenderTestWindow.h"

namespace {

// Every rule under test is drawn in this red; the text is black and the grounds are pale.
constexpr TAlphaColor Red = 0xFFE00000;

bool IsRed(TAlphaColor C) {
    const int32_t R = (C >> 16) & 255, G = (C >> 8) & 255, B = C & 255;
    return R > 150 && G < 110 && B < 110;
}

int32_t RedIn(const TBitmap& Image, const TRect& R) {
    int32_t N = 0;
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X) N += IsRed(Image.Pixel(X, Y));
    return N;
}

// The smallest rectangle holding every red pixel of R; empty when there is none.
TRect RedBounds(const TBitmap& Image, const TRect& R) {
    TRect B{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X)
            if (IsRed(Image.Pixel(X, Y)))
                B = TRect{std::min(B.Left, X), std::min(B.Top, Y), std::max(B.Right, X + 1), std::max(B.Bottom, Y + 1)};
    return B.Left > B.Right ? TRect{} : B;
}

RLineProperty RedLine(TLineKind Kind = lkSolid, float Position = 0.0f) {
    RLineProperty P;
    P.LineKind = Kind;
    P.LineWidthRatio = 0.2f;  // two pixels or more: a thin antialiased line is pale, not red
    P.PositionRatio = Position;
    P.Color = Red;
    return P;
}

// The laid-out lines of the first partition of the first page, in line order.
std::vector<const RLineRects*> PartitionLines(TWin& Win, bool WithText = true) {
    std::vector<const RLineRects*> Lines;
    const RPageRects& Page = Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0);
    for (const RLineRects& L : Page.PartitionsRects.at(0).LinesRects)
        if (L.Enable && !L.IsLineBottomOver && (!WithText || L.StringNo >= 0)) Lines.push_back(&L);
    return Lines;
}

// R with its across extent from A to B (left to right in vertical writing, top to bottom in
// horizontal writing).
TRect Across(TRect R, bool Vertical, int32_t A, int32_t B) {
    if (Vertical) {
        R.Left = A;
        R.Right = B;
    } else {
        R.Top = A;
        R.Bottom = B;
    }
    return R;
}

// --- Side lines ---------------------------------------------------------------------------------

struct SideLineCase {
    const char* Name;
    const char16_t* Style;
    String Text;
    int32_t First, Last;  // the marked characters of the first line
    bool UnderSide;       // right of a vertical line, below a horizontal one
};

class SideLine : public testing::TestWithParam<SideLineCase> {};

// A side line stands beside the marked characters only, on the side its property names,
// whether it comes from an Aozora note or from an own tag, in both writing directions.
TEST_P(SideLine, StandsBesideTheMarkedCharactersOnItsSide) {
    const SideLineCase& C = GetParam();
    RenderTestWindow T(C.Style, {C.Text}, TRect{0, 0, 900, 700}, [](RWorkStyle& S) {
        S.AozoraMarkupEnable = true;
        S.AozoraBosenLineProperty.Color = Red;
        S.AozoraBosenLineProperty.LineWidthRatio = 0.1f;
        // An own side line without a colour of its own takes this one.
        S.BosenLineColor = Red;
        S.CaretLineVisible = false;
    });
    T.RenderWithoutCaret();
    T.Save(C.Name);
    const bool V = T.Work().WorkStyle.Vertical;
    const RLineRects& L = *PartitionLines(T.Win).at(0);
    ASSERT_GE(L.CharLength, C.Last);
    const TRect& Text = L.LineTextRect;
    const int32_t Mid = V ? (Text.Left + Text.Right) / 2 : (Text.Top + Text.Bottom) / 2;
    const int32_t Low = V ? L.LineHeightRect.Left : L.LineHeightRect.Top;
    const int32_t High = V ? L.LineHeightRect.Right : L.LineHeightRect.Bottom;
    // Along the marked characters: red on the property's side of the line, none on the other.
    const TRect Marked = WithAlongOf(L.LineHeightRect,
                                     TRect{L.CharRects[C.First].Left, L.CharRects[C.First].Top,
                                           L.CharRects[C.Last].Right, L.CharRects[C.Last].Bottom},
                                     V);
    // The under side is the right of a vertical line and the bottom of a horizontal one.
    const bool HighSide = C.UnderSide;
    EXPECT_GT(RedIn(T.Image, Across(Marked, V, HighSide ? Mid : Low, HighSide ? High : Mid)),
              AlongLength(Marked, V) / 2);
    EXPECT_EQ(RedIn(T.Image, Across(Marked, V, HighSide ? Low : Mid, HighSide ? Mid : High)), 0);
    // Beside the other characters nothing at all.
    TRect Before = L.LineHeightRect, After = L.LineHeightRect;
    SetAlongEnd(Before, V, AlongStart(Marked, V) - 2);
    SetAlongStart(After, V, AlongEnd(Marked, V) + 2);
    EXPECT_EQ(RedIn(T.Image, Before), 0);
    EXPECT_EQ(RedIn(T.Image, After), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EditDrawLine, SideLine,
    testing::Values(
        SideLineCase{"bosen_vertical", u"縦書き", u"吾輩は猫で［＃「猫で」に傍線］ある。", 4, 5, true},
        SideLineCase{"bosen_left_vertical", u"縦書き", u"吾輩は猫で［＃「猫で」の左に傍線］ある。", 4, 5, false},
        SideLineCase{"bosen_horizontal", u"標準", u"吾輩は猫で［＃「猫で」に傍線］ある。", 4, 5, true},
        SideLineCase{"bosen_left_horizontal", u"標準", u"吾輩は猫で［＃「猫で」の左に傍線］ある。", 4, 5, false},
        SideLineCase{"own_side_line_vertical", u"縦書き", u"吾輩は[<0]猫で[>0=lpb1]ある。", 4, 5, true},
        SideLineCase{"own_side_line_horizontal", u"標準", u"吾輩は[<0]猫で[>0=lpb1]ある。", 4, 5, true}),
    [](const testing::TestParamInfo<SideLineCase>& I) { return std::string(I.param.Name); });

// On a GDI or printer target a translucent run is drawn in the opaque mix of its colour into the
// line's back colour, mixed once (the back end must not mix the mixed colour again).
TEST(EditDrawLine, TranslucentRunOnGdiIsTheOpaqueMixOfItsColour) {
    const bool Gdi = AppOption().GdiEnable;
    AppOption().GdiEnable = true;  // every run in every pass, as with the old drawing method
    SelectScreenDrawPlatform(true);
    {
        RenderTestWindow T(u"標準", {u"吾輩は[<0]猫で[>0=lpk1|r30|p0|cE00000|o40]ある。"}, TRect{0, 0, 900, 700},
                           [](RWorkStyle& S) { S.CaretLineVisible = false; });
        ASSERT_EQ(DrawPlatform, dpGdi);
        ASSERT_TRUE(T.Now().GdiOrPrintingPaper);
        T.Render();
        T.Save("translucent_gdi");
        const RLineRects& L = *PartitionLines(T.Win).at(0);
        const TAlphaColor Want = BlendAlphaColor(T.Work().WorkStyle.NormalFontBackColor, Red, 0.4f);
        // The rule across the middle of the marked characters, between their glyphs' ink.
        const int32_t Y = (L.LineTextRect.Top + L.LineTextRect.Bottom) / 2;
        const TAlphaColor Got = T.Image.Pixel(L.CharRects[4].Right, Y);
        for (int32_t Shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int32_t>((Got >> Shift) & 255), static_cast<int32_t>((Want >> Shift) & 255), 2)
                << Shift;
    }
    AppOption().GdiEnable = Gdi;
    SelectScreenDrawPlatform(Gdi);
}

// --- A box broken over a wrap ----------------------------------------------------------------------

class WrappedBox : public testing::TestWithParam<const char16_t*> {};

// A box around a run over three lines is open at the end of its first piece, at both ends of its
// middle piece and at the start of its last; its own ends are closed.
TEST_P(WrappedBox, IsOpenWhereTheRunGoesOn) {
    const TRect Client{0, 0, 700, 500};
    const auto NoCaretLine = [](RWorkStyle& S) { S.CaretLineVisible = false; };
    const String Plain(200, u'字');
    int32_t PerLine = 0;
    {
        RenderTestWindow Probe(GetParam(), {Plain}, Client, NoCaretLine);
        PerLine = PartitionLines(Probe.Win).at(0)->CharLength;
    }
    ASSERT_GT(PerLine, 6);
    // The run starts four characters before the first line's end, fills the second line and
    // ends with "く" four characters into the third.
    const int32_t First = PerLine - 3;
    const String Run = String(static_cast<size_t>(PerLine) + 7, u'あ') + u"く";
    RenderTestWindow T(GetParam(), {Plain.substr(0, First - 1) + u"[<0]" + Run + u"[>0=lpk10|p10|r20|cE00000]字字字。"},
                       Client, NoCaretLine);
    T.Render();
    const bool V = T.Work().WorkStyle.Vertical;
    T.Save(V ? "box_wrap_vertical" : "box_wrap_horizontal");
    const std::vector<const RLineRects*> Lines = PartitionLines(T.Win);
    ASSERT_GE(Lines.size(), 3u);
    const RLineRects& A = *Lines[0];
    const RLineRects& B = *Lines[1];
    const RLineRects& C = *Lines[2];
    // The view table carries the run as three pieces; a middle piece is marked as going on.
    TEditWorkView& View = *T.Work().View;
    for (const RLineRects* L : {&A, &B, &C}) ASSERT_EQ(View.GetViewLineDecoLineCount(L->Pain, L->PainLineNo), 1);
    EXPECT_EQ(View.GetViewDecoLine(A.Pain, A.PainLineNo, 0).WrapPositionKind, wpkWrapBottom);
    EXPECT_EQ(View.GetViewDecoLine(B.Pain, B.PainLineNo, 0).WrapPositionKind, wpkWrapBottom);
    EXPECT_EQ(View.GetViewDecoLine(C.Pain, C.PainLineNo, 0).WrapPositionKind, wpkWrapTop);

    // A thin probe along the middle of a line, from Start to End along it.
    const auto Probe = [&](const RLineRects& L, int32_t Start, int32_t End) {
        const int32_t M = V ? (L.LineRect.Left + L.LineRect.Right) / 2 : (L.LineRect.Top + L.LineRect.Bottom) / 2;
        TRect R = Across(L.LineRect, V, M - 1, M + 2);
        SetAlong(R, V, Start, End);
        return RedIn(T.Image, R);
    };
    // The long sides reach the piece's end.
    const auto SidesAt = [&](const RLineRects& L, int32_t End) {
        TRect R = L.LineHeightRect;
        SetAlong(R, V, End - 3, End);
        return RedIn(T.Image, R);
    };
    const int32_t Reach = T.Now().FontHeight / 2;
    const auto Start = [&](const RLineRects& L, int32_t i) { return AlongStart(L.CharRects[i], V); };
    const auto End = [&](const RLineRects& L, int32_t i) { return AlongEnd(L.CharRects[i], V); };
    // First piece: closed before its first character, open after the line's last one.
    EXPECT_GT(Probe(A, Start(A, First) - Reach, Start(A, First)), 0);
    EXPECT_EQ(Probe(A, End(A, A.CharLength) - 1, End(A, A.CharLength) + Reach), 0);
    EXPECT_GT(SidesAt(A, End(A, A.CharLength)), 0);
    // Middle piece: open at both ends, its long sides all along.
    EXPECT_EQ(Probe(B, Start(B, 1) - Reach, Start(B, 1) + 1), 0);
    EXPECT_EQ(Probe(B, End(B, B.CharLength) - 1, End(B, B.CharLength) + Reach), 0);
    EXPECT_GT(SidesAt(B, End(B, B.CharLength)), 0);
    EXPECT_GT(SidesAt(B, Start(B, 1) + 3), 0);
    // Last piece: open before the line's first character, closed after the run's last one.
    EXPECT_EQ(Probe(C, Start(C, 1) - Reach, Start(C, 1) + 1), 0);
    int32_t RunEnd = 0;
    for (int32_t i = 1; i <= C.CharLength; ++i)
        if (View.GetViewChar(C.Pain, C.PainLineNo, i).OneChar == u"く") RunEnd = End(C, i);
    ASSERT_GT(RunEnd, 0);
    EXPECT_GT(Probe(C, RunEnd, RunEnd + Reach), 0);
}

INSTANTIATE_TEST_SUITE_P(EditDrawLine, WrappedBox, testing::Values(u"縦書き", u"標準"),
                         [](const testing::TestParamInfo<const char16_t*>& I) {
                             return std::string(I.index == 0 ? "vertical" : "horizontal");
                         });

// --- Current-line rule ----------------------------------------------------------------------------

void CaretLineStyle(RWorkStyle& S) {
    S.CaretLineVisible = true;
    S.CaretLineProperty = RedLine(lkSolid, 0.0f);
}

TEST(EditDrawLine, CurrentLineRuleIsOnlyUnderTheCaretsLine) {
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        RenderTestWindow T(Style, {u"一行目の文。", u"二行目の文。", u"三行目の文。"}, TRect{0, 0, 900, 700},
                           CaretLineStyle);
        T.Work().Caret->SetCaret(RCaret{1, 1, false});
        T.Render();
        T.Save(T.Work().WorkStyle.Vertical ? "caret_line_vertical" : "caret_line_horizontal");
        const std::vector<const RLineRects*> Lines = PartitionLines(T.Win, false);
        ASSERT_GE(Lines.size(), 3u);
        for (const RLineRects* L : Lines) {
            SCOPED_TRACE(L->PainLineNo);
            const int32_t Red = RedIn(T.Image, L->LineHeightRect);
            if (L->PainLineNo == 1)
                EXPECT_GT(Red, AlongLength(L->LineMainRect, T.Work().WorkStyle.Vertical) / 2);
            else
                EXPECT_EQ(Red, 0);
        }
    }
}

TEST(EditDrawLine, CurrentLineRuleIsNeverPrintedNorExported) {
    RenderTestWindow T(u"標準", {u"一行目の文。", u"二行目の文。"}, TRect{0, 0, 900, 700}, CaretLineStyle);
    T.Render();
    ASSERT_GT(RedIn(T.Image, T.Win.EditRect->EditorRect), 0) << "the screen shows the rule";
    const RLineRects& L = *PartitionLines(T.Win).at(0);
    for (TAllDrawPlatform Target : {dpPrint, dpExport}) {
        SCOPED_TRACE(Target);
        T.Image.Fill(0xFFFFFFFF);
        TCanvas Canvas(T.Image);
        ASSERT_TRUE(AllDrawBegin(&Canvas, T.Win.EditRect->AllDrawRect));
        const TAllDrawPlatform Screen = DrawPlatform;
        DrawPlatform = Target;
        DrawCaretLine(T.Work(), L, T.Now().FontHeight, 0xFFFFFFFF, TRect());
        DrawPlatform = Screen;
        AllDrawEnd();
        EXPECT_EQ(RedIn(T.Image, T.Win.EditRect->EditorRect), 0);
    }
}

// --- Composition underlines ----------------------------------------------------------------------

// A clause of an inline composition is underlined beneath its own characters only, on the
// under side of the line, in the text colour.
TEST(EditDrawLine, CompositionClauseIsUnderlinedBeneathItsCharactersOnly) {
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        RenderTestWindow T(Style, {u"吾輩は猫である。"}, TRect{0, 0, 900, 700}, [](RWorkStyle& S) {
            S.CaretLineVisible = false;
            S.NormalFontTextColor = Red;
        });
        const bool V = T.Work().WorkStyle.Vertical;
        const bool Inline = ImeTrueInline;
        ImeTrueInline = true;
        ImeFontHeight = T.Now().FontHeight;
        RImeUnderlineInfo U;
        U.StringNo = 0;
        U.StartElement = 4;
        U.EndElement = 6;
        U.LineProperty = RedLine(lkSolid, 0.55f);
        ImeUnderlineInfos = {U};
        T.Render();
        ImeUnderlineInfos.clear();
        ImeTrueInline = Inline;
        T.Save(V ? "ime_vertical" : "ime_horizontal");
        const RLineRects& L = *PartitionLines(T.Win).at(0);
        // The strip beside the glyph band on the under side (right of a column, below a row).
        const TRect Strip = V ? Across(L.LineHeightRect, V, L.LineTextRect.Right, L.LineHeightRect.Right)
                              : Across(L.LineHeightRect, V, L.LineTextRect.Bottom, L.LineHeightRect.Bottom);
        const auto Along = [&](int32_t First, int32_t Last) {
            TRect R = Strip;
            SetAlong(R, V, AlongStart(L.CharRects[First], V), AlongEnd(L.CharRects[Last], V));
            return RedIn(T.Image, R);
        };
        EXPECT_GT(Along(4, 6), AlongLength(L.CharRects[4], V)) << StringToUtf8(Style);
        EXPECT_EQ(Along(1, 3), 0) << StringToUtf8(Style);
        EXPECT_EQ(Along(7, 8), 0) << StringToUtf8(Style);
    }
}

// A clause that runs over a wrapped line's end is underlined on both lines, the line after it not.
TEST(EditDrawLine, CompositionClauseAcrossAWrap) {
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        RenderTestWindow T(Style, {String(30, u'字')}, TRect{0, 0, 900, 700}, [](RWorkStyle& S) {
            S.CaretLineVisible = false;
            S.NormalFontTextColor = Red;
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 20;
        });
        const bool V = T.Work().WorkStyle.Vertical;
        const bool Inline = ImeTrueInline;
        ImeTrueInline = true;
        ImeFontHeight = T.Now().FontHeight;
        RImeUnderlineInfo U;
        U.StringNo = 0;
        U.StartElement = 8;
        U.EndElement = 14;
        U.LineProperty = RedLine(lkSolid, 0.55f);
        ImeUnderlineInfos = {U};
        T.Render();
        ImeUnderlineInfos.clear();
        ImeTrueInline = Inline;
        const auto Red = [&](int32_t Line, int32_t First, int32_t Last) {
            const RLineRects& L = *PartitionLines(T.Win).at(static_cast<size_t>(Line));
            TRect R = V ? Across(L.LineHeightRect, V, L.LineTextRect.Right, L.LineHeightRect.Right)
                        : Across(L.LineHeightRect, V, L.LineTextRect.Bottom, L.LineHeightRect.Bottom);
            SetAlong(R, V, AlongStart(L.CharRects[First], V), AlongEnd(L.CharRects[Last], V));
            return RedIn(T.Image, R);
        };
        ASSERT_EQ(T.Work().Analyze->ViewLineCharLength(0), 10) << StringToUtf8(Style);
        EXPECT_GT(Red(0, 8, 10), 0) << StringToUtf8(Style);
        EXPECT_EQ(Red(0, 1, 7), 0) << StringToUtf8(Style);
        EXPECT_GT(Red(1, 1, 4), 0) << StringToUtf8(Style);
        EXPECT_EQ(Red(1, 5, 10), 0) << StringToUtf8(Style);
        EXPECT_EQ(Red(2, 1, 10), 0) << StringToUtf8(Style);
    }
}

// --- Gap lines ------------------------------------------------------------------------------------

struct GaplineCase {
    const char* Name;
    const char16_t* Style;
    float Position;
    bool BothEdges;  // the block's open edge ruled too
};

class Gapline : public testing::TestWithParam<GaplineCase> {};

// Every line space between two lines of a block holds the rule; the space beyond the block's
// open edge (before its first line across in horizontal writing, after its last in vertical
// writing) holds one only when the rule lies far out in the space.
TEST_P(Gapline, RulesEveryLineSpaceOfABlock) {
    const GaplineCase& C = GetParam();
    RenderTestWindow T(C.Style, {u"一行目。", u"二行目。", u"三行目。"}, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
        S.GaplineVisible = true;
        S.GaplineKind = gkLineSpaceLine;
        S.GaplineLineProperty = RedLine(lkSolid, C.Position);
        S.LineSpaceRatio = 1.0f;
        S.CaretLineVisible = false;
    });
    T.RenderWithoutCaret();
    const bool V = T.Work().WorkStyle.Vertical;
    T.Save(V ? "gapline_vertical" : "gapline_horizontal");
    // The lines of the block that the image shows whole.
    std::vector<const RLineRects*> Lines;
    const TRect Image{0, 0, T.Image.Width(), T.Image.Height()};
    for (const RLineRects* L : PartitionLines(T.Win, false)) {
        const TRect& H = L->LineHeightRect;
        const TRect Block = ClipRectToRect(L->BlockTextRect, Image);
        if (V ? Block.Left <= H.Left && H.Right <= Block.Right : Block.Top <= H.Top && H.Bottom <= Block.Bottom)
            Lines.push_back(L);
    }
    ASSERT_GE(Lines.size(), 4u);
    // The space between two lines across.
    const auto Gap = [&](const TRect& Before, const TRect& After) {
        const TRect& R = Lines.front()->LineMainRect;
        return V ? Across(R, V, After.Right, Before.Left) : Across(R, V, Before.Bottom, After.Top);
    };
    for (size_t k = 0; k + 1 < Lines.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(RedIn(T.Image, Gap(Lines[k]->LineRect, Lines[k + 1]->LineRect)), 0);
    }
    // Glyph bands stay clear.
    for (const RLineRects* L : Lines) EXPECT_EQ(RedIn(T.Image, L->LineRect), 0);
    const RLineRects& Edge = V ? *Lines.back() : *Lines.front();
    ASSERT_TRUE(V ? Edge.IsEndLineNoInBlock : Edge.IsStartLineNoInBlock);
    const TRect Beyond = V ? Across(Edge.LineMainRect, V, Edge.LineHeightRect.Left - 2, Edge.LineRect.Left)
                           : Across(Edge.LineMainRect, V, Edge.LineHeightRect.Top - 2, Edge.LineRect.Top);
    if (C.BothEdges)
        EXPECT_GT(RedIn(T.Image, Beyond), 0);
    else
        EXPECT_EQ(RedIn(T.Image, Beyond), 0);
}

INSTANTIATE_TEST_SUITE_P(EditDrawLine, Gapline,
                         testing::Values(GaplineCase{"horizontal_far", u"標準", 0.8f, true},
                                         GaplineCase{"horizontal_near", u"標準", 0.79f, false},
                                         GaplineCase{"vertical_far", u"A4縦書き3段", 0.8f, true},
                                         GaplineCase{"vertical_near", u"A4縦書き3段", 0.79f, false}),
                         [](const testing::TestParamInfo<GaplineCase>& I) { return std::string(I.param.Name); });

// --- Paragraph rules ------------------------------------------------------------------------------

// A paragraph's own line runs along its characters only, a separator line along the whole line,
// and the gap left by an in-line flush to the foot holds its rule, short of both characters.
TEST(EditDrawLine, ParagraphRulesRunAlongWhatTheyBelongTo) {
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        SCOPED_TRACE(testing::Message() << StringToUtf8(Style));
        RenderTestWindow T(Style,
                           {u"[=lpk1|r20|p0|cE00000]線のある段落。", u"[=slk1|r20|p0|cE00000]", u"本文［＃地付き］下"},
                           TRect{0, 0, 900, 700}, [](RWorkStyle& S) {
                               S.AozoraMarkupEnable = true;
                               S.InlineJitsukiJiyoseLineVisible = true;
                               S.InlineJitsukiJiyoseLineProperty = RedLine();
                               S.CaretLineVisible = false;
                           });
        T.Render();
        const bool V = T.Work().WorkStyle.Vertical;
        T.Save(V ? "paragraph_rules_vertical" : "paragraph_rules_horizontal");
        const std::vector<const RLineRects*> Lines = PartitionLines(T.Win);
        ASSERT_GE(Lines.size(), 3u);
        const RLineRects& Para = *Lines[0];
        const RLineRects& Separator = *Lines[1];
        const RLineRects& Flush = *Lines[2];
        const auto AlongPart = [&](const RLineRects& L, int32_t Start, int32_t End) {
            TRect R = L.LineHeightRect;
            SetAlong(R, V, Start, End);
            return RedIn(T.Image, R);
        };
        // The paragraph line: along its characters, not past them.
        const int32_t CharsEnd = AlongEnd(Para.CharsRect, V);
        EXPECT_GT(AlongPart(Para, AlongStart(Para.CharsRect, V), CharsEnd), AlongLength(Para.CharsRect, V) / 2);
        EXPECT_EQ(AlongPart(Para, CharsEnd + 2, AlongEnd(Para.LineMainRect, V)), 0);
        // The separator: along most of the line.
        EXPECT_GT(AlongPart(Separator, AlongStart(Separator.LineMainRect, V), AlongEnd(Separator.LineMainRect, V)),
                  AlongLength(Separator.LineMainRect, V) * 8 / 10);
        // The flush gap: its rule lies between the two characters.
        const TRect& Gap = Flush.InLineJitsukiJiyoseIntervalRect;
        ASSERT_TRUE(IsRectNotEmpty(Gap));
        ASSERT_EQ(Flush.CharLength, 3);
        EXPECT_GT(AlongPart(Flush, AlongStart(Gap, V), AlongEnd(Gap, V)), AlongLength(Gap, V) / 2);
        EXPECT_EQ(AlongPart(Flush, AlongStart(Flush.CharsRect, V), AlongStart(Gap, V) + 2), 0);
        EXPECT_EQ(AlongPart(Flush, AlongEnd(Gap, V) - 2, AlongEnd(Flush.LineMainRect, V)), 0);
    }
}

// --- Enclosure frame ------------------------------------------------------------------------------

// The frame of an enclosure goes round the lines of its paragraphs and leaves the lines before
// and after it (and the tags' own lines) outside.
TEST(EditDrawLine, EnclosureFrameGoesRoundItsParagraphLinesOnly) {
    // Fixed pitch (the frame spans the wrap length) and proportional (the longest line); a margin
    // wider and one narrower than half the line space.
    for (const char16_t* Style : {u"縦書き", u"標準", u"プロポーショナル縦書き", u"プロポーショナル"})
        for (float Margin : {0.7f, 0.1f}) {
            SCOPED_TRACE(testing::Message() << StringToUtf8(Style) << " margin " << Margin);
            RenderTestWindow T(Style,
                               {u"前の行。", u"［＃ここから罫囲み］", u"囲まれた一行目。", u"二行目はもう少し長い。",
                                u"［＃ここで罫囲み終わり］", u"後の行。"},
                               TRect{0, 0, 900, 700}, [&](RWorkStyle& S) {
                                   S.AozoraMarkupEnable = true;
                                   S.KeikakomiLineProperty = RedLine();
                                   S.KeikakomiMargin = Margin;
                                   S.LineSpaceRatio = 1.0f;
                                   S.CaretLineVisible = false;
                               });
            T.RenderWithoutCaret();
            const bool V = T.Work().WorkStyle.Vertical;
            T.Save((std::string("keikakomi_") + (V ? "vertical" : "horizontal") +
                    (T.Now().FixedPitch ? "" : "_proportional") + (Margin < 0.5f ? "_narrow" : ""))
                       .c_str());
            const std::vector<const RLineRects*> Lines = PartitionLines(T.Win);
            ASSERT_GE(Lines.size(), 6u);
            const RPartitionRects& P =
                T.Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0).PartitionsRects.at(0);
            const TRect Frame = RedBounds(T.Image, P.FPartitionRect);
            ASSERT_TRUE(IsRectNotEmpty(Frame));
            const RLineRects* Inner[2] = {nullptr, nullptr};
            for (const RLineRects* L : Lines) {
                SCOPED_TRACE(L->StringNo);
                if (L->StringNo == 2 || L->StringNo == 3) {
                    Inner[L->StringNo - 2] = L;
                    // Round the enclosed characters.
                    const TRect& C = L->CharsRect;
                    EXPECT_LT(Frame.Left, C.Left + 1);
                    EXPECT_LT(Frame.Top, C.Top + 1);
                    EXPECT_GT(Frame.Right, C.Right - 1);
                    EXPECT_GT(Frame.Bottom, C.Bottom - 1);
                } else if (L->StringNo == 0 || L->StringNo == 5) {
                    EXPECT_FALSE(IsRectOverlap(Frame, L->LineRect));
                }
            }
            ASSERT_TRUE(Inner[0] && Inner[1]);
            // The closing sides across the lines stand the margin away from the enclosed lines,
            // at least half the line space (a narrower margin would leave the head and foot
            // sides of the enclosed lines reaching past the corners).
            const int32_t M = std::max(static_cast<int32_t>(T.Now().CharWidth * Margin), T.Now().HalfLineSpace);
            const int32_t Slack = T.Work().WorkStyle.KeikakomiLineProperty.GetLineWidth(T.Now().FontHeight) + 2;
            if (V) {
                EXPECT_NEAR(Frame.Right, Inner[0]->LineRect.Right + M, Slack);
                EXPECT_NEAR(Frame.Left, Inner[1]->LineRect.Left - M, Slack);
            } else {
                EXPECT_NEAR(Frame.Top, Inner[0]->LineRect.Top - M, Slack);
                EXPECT_NEAR(Frame.Bottom, Inner[1]->LineRect.Bottom + M, Slack);
            }
            // Closed on all four sides: each edge of the frame is red along most of its length.
            const int32_t W = Frame.Right - Frame.Left, H = Frame.Bottom - Frame.Top;
            EXPECT_GT(RedIn(T.Image, TRect{Frame.Left, Frame.Top, Frame.Right, Frame.Top + 1}), W * 8 / 10);
            EXPECT_GT(RedIn(T.Image, TRect{Frame.Left, Frame.Bottom - 1, Frame.Right, Frame.Bottom}), W * 8 / 10);
            EXPECT_GT(RedIn(T.Image, TRect{Frame.Left, Frame.Top, Frame.Left + 1, Frame.Bottom}), H * 8 / 10);
            EXPECT_GT(RedIn(T.Image, TRect{Frame.Right - 1, Frame.Top, Frame.Right, Frame.Bottom}), H * 8 / 10);
        }
}

}  // namespace
