#include "render/Edit_DrawLine.h"

#include <algorithm>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "editing/Edit_WorkStartEnd.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"

void DrawLineRules(TWin* /*Win*/, TWork& W, const RLineRects& L, TAlphaColor /*TextColor*/, TAlphaColor BackColor,
                   int32_t Side, const TRect& Clip) {
    if (!L.Enable || L.IsLineBottomOver) return;
    if (W.StartEnd && L.StringNo > W.StartEnd->FEditEndStringNo) return;
    // Gap lines, paragraph frames and separator lines come with the line decorations.
    DrawGenkoLine(W, L, BackColor, Side, Clip);
}

void DrawGenkoLine(TWork& W, const RLineRects& L, TAlphaColor BackColor, int32_t Side, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!N.GenkoLineVisible || L.IsLineBottomOver || !LinePropertyHasLine(S.GaplineLineProperty)) return;
    if (S.GaplineKind != gkGenko && S.GaplineKind != gkGenkoMasu) return;
    // Side 1 is the front of the text, 2 behind it.
    if ((S.GaplineLineProperty.DrawingSideOfText == stFront ? 1 : 2) != Side) return;
    const RLineProperty& LP = S.GaplineLineProperty;
    const int32_t Base = N.FontHeight;
    const bool Masu = S.GaplineKind == gkGenkoMasu;
    const AInteger& P = L.PageGenkoLineCharLinePositions;
    const bool FirstOfEdit = W.StartEnd && L.PainLineNo == W.StartEnd->FEditStartLineNo;
    const auto Line = [&](int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const RLineProperty& Prop) {
        // Grid lines are cut to the clip here: the line routine draws a line that touches its
        // clip whole, and a partial redraw must not reach outside its rectangle.
        if (X1 == X2) {
            if (X1 < Clip.Left || X1 >= Clip.Right) return;
            Y1 = std::max(Y1, Clip.Top);
            Y2 = std::min(Y2, Clip.Bottom);
            if (Y1 >= Y2) return;
        } else if (Y1 == Y2) {
            if (Y1 < Clip.Top || Y1 >= Clip.Bottom) return;
            X1 = std::max(X1, Clip.Left);
            X2 = std::min(X2, Clip.Right);
            if (X1 >= X2) return;
        }
        AllDrawLineByLineProperty(X1, Y1, X2, Y2, Prop, Base, BackColor, Clip);
    };
    const int32_t Half = N.CharWidthCharSpaceWidth / 2;
    if (S.Vertical) {
        const int32_t D = Masu ? N.HalfLineSpace : N.GenkoLineDistance;
        const int32_t H = L.LineMainRect.Top + N.LineTextHeadMargin;
        const int32_t E = P.empty() ? H : P.back();
        const int32_t X1 = L.LineRect.Left - D, X2 = L.LineRect.Right + D;
        for (size_t i = 1; i + 1 < P.size(); ++i) {
            Line(X1, P[i], X2, P[i], LP);
            if (S.GenkoCrossLineVisible) {
                const int32_t Mid = (L.LineRect.Left + L.LineRect.Right) / 2;
                Line(X1, P[i] - Half, X2, P[i] - Half, S.GenkoCrossLineProperty);
                Line(Mid, P[i] - N.CharWidthCharSpaceWidth, Mid, P[i], S.GenkoCrossLineProperty);
            }
        }
        Line(X1, H, X1, E, LP);
        if (!Masu) Line(X2, H, X2, E, LP);
        const int32_t HeadRight = FirstOfEdit || (N.LinePositionFix && L.IsStartLineNoInBlock)
                                      ? L.LineRect.Right + N.GenkoLineDistance
                                  : L.IsStartLineNoInBlock && !N.LinePositionFix ? L.BlockRect.Right
                                                                                 : L.LineHeightRect.Right;
        const int32_t HeadLeft =
            L.IsEndLineNoInBlock && N.LinePositionFix ? L.LineRect.Left - D : L.LineHeightRect.Left;
        Line(HeadLeft, H, HeadRight, H, LP);
        if (!Masu) Line(HeadLeft, E, HeadRight, E, LP);
    } else {
        const int32_t D = N.GenkoLineDistance;
        const int32_t H = L.LineMainRect.Left + N.LineTextHeadMargin;
        const int32_t E = P.empty() ? H : P.back();
        const int32_t Y1 = L.LineRect.Top - D, Y2 = L.LineRect.Bottom + D;
        for (size_t i = 1; i + 1 < P.size(); ++i) {
            Line(P[i], Y1, P[i], Y2, LP);
            if (S.GenkoCrossLineVisible) {
                const int32_t Mid = (L.LineRect.Top + L.LineRect.Bottom) / 2;
                Line(P[i] - Half, Y1, P[i] - Half, Y2, S.GenkoCrossLineProperty);
                Line(P[i] - N.CharWidthCharSpaceWidth, Mid, P[i], Mid, S.GenkoCrossLineProperty);
            }
        }
        Line(H, Y1, E, Y1, LP);
        Line(H, Y2, E, Y2, LP);
        const int32_t Top = FirstOfEdit || (N.LinePositionFix && L.IsStartLineNoInBlock) ? Y1
                            : L.IsStartLineNoInBlock && !N.LinePositionFix        ? L.BlockRect.Top
                                                                                  : L.LineHeightRect.Top;
        const int32_t Bottom = L.IsEndLineNoInBlock && N.LinePositionFix ? Y2 : L.LineHeightRect.Bottom;
        Line(H, Top, H, Bottom, LP);
        Line(E, Top, E, Bottom, LP);
    }
}

// The line decorations come later: each of these draws nothing until then.
void DrawViewDecoLines(TWork&, const RLineRects&, int32_t, const TRect&, TAlphaColor, TAlphaColor, TAlphaColor,
                       const TRect&) {}
void DrawCaretLine(TWork&, const RLineRects&, const TRect&) {}
void DrawImeUnderlines(TWork&, const RLineRects&, const TRect&) {}
