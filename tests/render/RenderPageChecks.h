#pragma once
// Checks a reader of a rendered page would make, on the image of a RenderTestWindow: ink in the
// cells the layout gives, ruby beside its base, emphasis dots beside the marked characters, the
// line-breaking rules at column ends. Ink is a glyph's core, clearly darker than the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/Unit_Rect.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkView.h"
#include "render/Edit_DrawChar.h"
#include "render/RenderTestWindow.h"

namespace render_checks {

inline int32_t Lum(TAlphaColor C) { return ((C >> 16) & 255) + ((C >> 8) & 255) + (C & 255); }

// Ink: clearly darker than the page (glyph cores, not faint antialiasing or the pale grid).
inline bool IsInk(TAlphaColor Pixel, TAlphaColor Back) { return Lum(Pixel) + 240 < Lum(Back); }

inline int32_t InkIn(const TBitmap& Image, const TRect& R, TAlphaColor Back) {
    int32_t N = 0;
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X)
            N += IsInk(Image.Pixel(X, Y), Back);
    return N;
}

// The smallest rectangle holding the ink of R (empty when there is none).
inline TRect InkBox(const TBitmap& Image, const TRect& R, TAlphaColor Back) {
    TRect B{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X)
            if (IsInk(Image.Pixel(X, Y), Back))
                B = TRect{std::min(B.Left, X), std::min(B.Top, Y), std::max(B.Right, X + 1), std::max(B.Bottom, Y + 1)};
    return B.Right > B.Left ? B : TRect();
}

// Runs of ink rows (vertical writing) or columns (horizontal) in R: separate marks along the line.
inline int32_t InkRunsAlong(const TBitmap& Image, const TRect& R, TAlphaColor Back, bool Vertical) {
    int32_t Runs = 0;
    bool In = false;
    const int32_t From = Vertical ? R.Top : R.Left, To = Vertical ? R.Bottom : R.Right;
    for (int32_t P = From; P < To; ++P) {
        const TRect Slice = Vertical ? TRect{R.Left, P, R.Right, P + 1} : TRect{P, R.Top, P + 1, R.Bottom};
        const bool Ink = InkIn(Image, Slice, Back) > 0;
        Runs += Ink && !In;
        In = Ink;
    }
    return Runs;
}

inline TRect Inflated(const TRect& R, int32_t D) { return TRect{R.Left - D, R.Top - D, R.Right + D, R.Bottom + D}; }

// Every enabled text line of the pane's first page.
inline std::vector<const RLineRects*> PageLines(TWin& Win) {
    std::vector<const RLineRects*> Lines;
    const RPageRects& Page = Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0);
    for (const RPartitionRects& P : Page.PartitionsRects)
        for (const RLineRects& L : P.LinesRects)
            if (L.Enable && L.StringNo >= 0 && !L.IsLineBottomOver) Lines.push_back(&L);
    return Lines;
}

inline RViewChar CharOf(RenderTestWindow& T, const RLineRects& L, int32_t i) {
    return T.Work().View->GetViewChar(L.Pain, L.PainLineNo, i);
}

inline bool IsBlank(const RViewChar& VC) { return VC.OneChar == u"\u3000" || VC.OneChar == u" "; }

// The cells the ruby of R is drawn in, as the renderer spreads it.
inline ARect RubyCells(RenderTestWindow& T, const RLineRects& L, const RRubiRect& R) {
    const RViewRubi Rubi = T.Work().View->GetViewRubi(L.Pain, L.PainLineNo, R.RubiIndex);
    const float Ratio = T.Now().FixedPitch ? T.Work().WorkStyle.RubiFontSizeRatio
                                           : Rubi.TargetFontSizeRatio * T.Work().WorkStyle.RubiFontSizeRatio;
    return GetRubiTextCells(R.Rect, false, Rubi.RubiStr, T.Work().WorkStyle.Vertical,
                            static_cast<int32_t>(T.Now().FontHeight * Ratio));
}

// Where an emphasis dot of a marked character may stand: beside the character on the ruby side,
// in the space between the lines.
inline TRect EmphasisSide(RenderTestWindow& T, const TRect& CR) {
    const int32_t F = std::max(T.Now().LineSpace - 1, 1);
    return T.Work().WorkStyle.Vertical ? TRect{CR.Right, CR.Top, CR.Right + F, CR.Bottom}
                                       : TRect{CR.Left, CR.Top - F, CR.Right, CR.Top};
}

// The passage of 吾輩は猫である with ほととぎす marked, a first line with dots, a circle mark and a
// character marked on both sides; the line after that one carries no marks, so that the other
// side's dot is the only ink between them.
inline std::vector<String> HototogisuPassage() {
    return {u"ほととぎす［＃「ほととぎす」に傍点］へ投書をしたり",
            u"俳句をやってほととぎす［＃「ほととぎす」に傍点］へ投書をしたり、新体詩を明星［＃「明星」に丸傍点］へ出したり、"
            u"間違いだらけの英文をかいたり",
            u"時によると弓に凝ったり、謡［＃「謡」に傍点］［＃「謡」に左に傍点］を習ったり、またあるときはヴァイオリンなどをブーブー鳴らしたり",
            u"するが、気の毒な事には、どれもこれも物になっておらん。"};
}

// An emphasis dot's place as a reader measures it on a page picture, in the picture's pixels:
// the marked character's cell, its line's pitch box, the line space and the side the dot stands on.
struct RDotPlace {
    TRect Char, Line;
    int32_t LineSpace = 0;
    bool Reverse = false;
    std::string Where;
};

// The dot places of every marked character of the pane's first page, scaled by K (a printed page
// drawn at another resolution).
inline std::vector<RDotPlace> DotPlaces(RenderTestWindow& T, double K = 1) {
    auto Scaled = [K](const TRect& R) {
        auto At = [K](int32_t V) { return static_cast<int32_t>(std::lround(V * K)); };
        return TRect{At(R.Left), At(R.Top), At(R.Right), At(R.Bottom)};
    };
    std::vector<RDotPlace> Places;
    int32_t Index = 0;
    for (const RLineRects* L : PageLines(T.Win)) {
        for (int32_t i = 1; i <= L->CharLength; ++i) {
            const RViewChar VC = CharOf(T, *L, i);
            for (const bool Reverse : {false, true})
                if (VC.Status.Contains(Reverse ? csBotenReverse : csBoten))
                    Places.push_back(RDotPlace{Scaled(L->CharRects[i]), Scaled(L->LineHeightRect),
                                               static_cast<int32_t>(std::lround(T.Now().LineSpace * K)), Reverse,
                                               "line " + std::to_string(Index) + " " + StringToUtf8(VC.OneChar) +
                                                   (Reverse ? " (other side)" : "")});
        }
        ++Index;
    }
    return Places;
}

// Each dot is inked beside its own character: its middle across the lines lies in its own line's
// pitch box, nearer its character than the next line's glyphs (a line space away), as far out as
// the dot on the character's other side where it has one, and the whole dot is within the
// picture (not cut at its edge).
inline void ExpectDotsBesideTheirCharacters(const TBitmap& Image, const std::vector<RDotPlace>& Places,
                                            bool Vertical, TAlphaColor Back) {
    ASSERT_FALSE(Places.empty());
    std::vector<std::pair<TRect, double>> UsualSide;
    for (const RDotPlace& P : Places) {
        SCOPED_TRACE(P.Where);
        const TRect& C = P.Char;
        // From the character's edge on the dot's side, a line space out (to the next line's band).
        TRect Side = C;
        int32_t Edge = 0, Sign = 1;
        if (Vertical) {
            Edge = P.Reverse ? C.Left : C.Right;
            Sign = P.Reverse ? -1 : 1;
            Side.Left = P.Reverse ? Edge - P.LineSpace : Edge;
            Side.Right = P.Reverse ? Edge : Edge + P.LineSpace;
        } else {
            Edge = P.Reverse ? C.Bottom : C.Top;
            Sign = P.Reverse ? 1 : -1;
            Side.Top = P.Reverse ? Edge : Edge - P.LineSpace;
            Side.Bottom = P.Reverse ? Edge + P.LineSpace : Edge;
        }
        const TRect Dot = InkBox(Image, Side, Back);
        ASSERT_TRUE(IsRectNotEmpty(Dot)) << "no dot";
        const int32_t Low = Vertical ? Dot.Left : Dot.Top, High = Vertical ? Dot.Right : Dot.Bottom;
        const double Middle = (Low + High) / 2.0;
        const double Out = (Middle - Edge) * Sign;  // from the character's edge
        EXPECT_GT(Out, 0);
        for (const auto& [Char, Usual] : UsualSide)
            if (P.Reverse && Char == C) { EXPECT_NEAR(Out, Usual, 1.0) << "the two sides' dots stand unalike"; }
        if (!P.Reverse) UsualSide.emplace_back(C, Out);
        // Half a pixel either way for a small glyph set at whole pixels.
        EXPECT_LE(Out - 0.5, P.LineSpace - Out + 0.5) << "nearer the next line's characters than its own";
        const int32_t BandLow = Vertical ? P.Line.Left : P.Line.Top, BandHigh = Vertical ? P.Line.Right : P.Line.Bottom;
        EXPECT_TRUE(Middle >= BandLow - 0.5 && Middle <= BandHigh + 0.5)
            << "middle " << Middle << " out of the line's pitch box " << BandLow << ".." << BandHigh;
        EXPECT_TRUE(Dot.Left > 0 && Dot.Top > 0 && Dot.Right < Image.Width() && Dot.Bottom < Image.Height())
            << "the dot is cut at the picture's edge (" << Dot.Left << ", " << Dot.Top << ", " << Dot.Right << ", "
            << Dot.Bottom << ")";
    }
}

// Each character's ink lies in its cell, and every ink pixel of the text area belongs to a
// character, its ruby cells, its emphasis dot or the line-end mark: nothing is drawn where the
// layout put nothing.
inline void ExpectCharactersInTheirCells(RenderTestWindow& T) {
    const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
    std::vector<TRect> Owned;
    for (const RLineRects* L : PageLines(T.Win)) {
        for (int32_t i = 1; i <= L->CharLength; ++i) {
            const RViewChar VC = CharOf(T, *L, i);
            const TRect& CR = L->CharRects[i];
            if (VC.Status.Contains(csBoten)) Owned.push_back(EmphasisSide(T, CR));
            if (IsBlank(VC)) continue;
            EXPECT_GT(InkIn(T.Image, CR, Back), 0) << "character " << i << " of line " << L->PainLineNo;
            Owned.push_back(Inflated(CR, 1));
        }
        for (const RRubiRect& R : L->RubiRects)
            for (const TRect& Cell : RubyCells(T, *L, R)) Owned.push_back(Inflated(Cell, 1));
        Owned.push_back(Inflated(L->ReturnRect, 1));
    }
    // The caret is the page's other ink.
    Owned.push_back(T.Win.EditRect->GetCaretRect(wpMain, T.Work().Caret->Caret()));
    const RPageRects& Page = T.Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0);
    for (const RPartitionRects& P : Page.PartitionsRects) {
        const TRect& Text = P.PartitionTextRect;
        int32_t Stray = 0;
        TRect Where{1 << 20, 1 << 20, -1, -1};
        for (int32_t Y = Text.Top; Y < Text.Bottom; ++Y)
            for (int32_t X = Text.Left; X < Text.Right; ++X)
                if (IsInk(T.Image.Pixel(X, Y), Back) &&
                    std::none_of(Owned.begin(), Owned.end(), [&](const TRect& R) {
                        return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
                    })) {
                    ++Stray;
                    Where = TRect{std::min(Where.Left, X), std::min(Where.Top, Y), std::max(Where.Right, X + 1),
                                  std::max(Where.Bottom, Y + 1)};
                }
        EXPECT_EQ(Stray, 0) << "ink outside every cell within (" << Where.Left << ", " << Where.Top << ", "
                            << Where.Right << ", " << Where.Bottom << ")";
    }
}

// No column starts with a character the style's line-breaking rules keep off a line's start (a
// hanging punctuation mark always; with the line-start and line-end rules on, their sets), nor
// ends with one they keep off its end; the characters found there are inked in their cells.
inline void ExpectNoForbiddenColumnEnds(RenderTestWindow& T) {
    const RWorkStyle& S = T.Work().WorkStyle;
    const TAlphaColor Back = S.NormalFontBackColor;
    int32_t Wrapped = 0;
    for (const RLineRects* L : PageLines(T.Win)) {
        int32_t First = 0, Last = 0;
        for (int32_t i = 1; i <= L->CharLength; ++i) {
            if (IsBlank(CharOf(T, *L, i))) continue;
            if (First == 0) First = i;
            Last = i;
        }
        if (First == 0) continue;
        const String Head = CharOf(T, *L, First).OneChar, Tail = CharOf(T, *L, Last).OneChar;
        const bool Continues = !L->ReturnEnable && !L->EofEnable;
        const bool StartsParagraph = T.Work().Analyze->LineInfoList()->LineIsTopOfString(L->PainLineNo);
        SCOPED_TRACE("line " + std::to_string(L->PainLineNo) + " " + StringToUtf8(Head) + "…" + StringToUtf8(Tail));
        if (!StartsParagraph) {
            ++Wrapped;
            EXPECT_EQ(S.WrapHangStr.find(Head), String::npos);
            if (S.WrapTailAdjustEnable) { EXPECT_EQ(S.WrapProhibitTopStr.find(Head), String::npos); }
        }
        if (Continues && S.WrapTailAdjustEnable) { EXPECT_EQ(S.WrapProhibitBottomStr.find(Tail), String::npos); }
        EXPECT_GT(InkIn(T.Image, L->CharRects[First], Back), 0);
        EXPECT_GT(InkIn(T.Image, L->CharRects[Last], Back), 0);
    }
    EXPECT_GT(Wrapped, 0) << "the page has wrapped columns to check";
}

}  // namespace render_checks
