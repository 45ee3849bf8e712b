#include "render/Edit_DrawChar.h"

#include <algorithm>

#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "drawing/Unit_EmojiCash.h"
#include "drawing/Unit_FontName.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "render/Edit_Draw.h"
#include "shell/Edit_Win.h"

namespace {

int32_t Length(const TRect& R, bool Vertical) { return Vertical ? R.Bottom - R.Top : R.Right - R.Left; }

// The mark character of each emphasis kind.
const Char* BotenMark(TBotenKind Kind) {
    switch (Kind) {
        case btGomaBoten: return u"﹅";
        case btShiroBoten: return u"﹆";
        case btMaruBoten: return u"●";
        case btShiroMaruBoten: return u"○";
        case btSankakuBoten: return u"▲";
        case btShiroSankakuBoten: return u"△";
        case btNijyuMaruBoten: return u"◎";
        case btJanomeBoten: return u"◉";
        case btBatuBoten: return u"×";
        default: return u"\u3000";
    }
}

bool IsSesame(TBotenKind Kind) { return Kind == btGomaBoten || Kind == btShiroBoten; }

RLeading GetCharLeading(const RViewChar& VC, bool DrawVertical, bool Vertical, const RDrawLeadings& L) {
    // The print-to-PDF corrections of another platform's PDF printer never apply here.
    if (VC.Status.Contains(csFallback)) return L.Fallback;
    if (VC.Status.Contains(csCharRotate90)) return L.Rotate90;
    if (VC.Status.Contains(csEmphasis)) return L.Emphasis;
    if (Vertical && !DrawVertical) return L.HorzOnVert;
    return L.Normal;
}

void DrawViewChar(TWork& W, TPain Pain, const RViewChar& VC, const TRect& Block, const TRect& CharLineHeightRect, const TRect& CR,
                  const TRect& Clip, bool FixedPitch, bool Vertical, bool ClipAtBlockEnd, const RDrawFontStatus& F,
                  int32_t FontHeight, int32_t FontWeight, const RDrawLeadings& Leadings,
                  std::unique_ptr<TEmojiCash>& EmojiCash) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (VC.OneChar.empty()) return;
    const TRect DrawRect = DrawPlatform == dpGdi && !VC.Status.Contains(csVerticalRow) ? CharLineHeightRect : CR;
    if (!IsRectOverlap(DrawRect, Clip)) return;
    int32_t X = CR.Left, Y = CR.Top;
    bool Bold = F.Bold || VC.Status.Contains(csBold);
    const bool Italic = F.Italic || VC.Status.Contains(csItalic);
    String Font = F.FontName;
    if (VC.Status.Contains(csEmphasis)) {
        Font = S.EmphasisFontName;
        Bold = Bold || S.EmphasisFontBold;
    } else if (VC.Status.Contains(csFontName) && !VC.FontName.empty()) {
        Font = VC.FontName;
    } else if (VC.Status.Contains(csFallback)) {
        Font = S.FallbackFontName;
    } else if (VC.Status.Contains(csCombining) && !S.CombiningFontName.empty()) {
        Font = S.CombiningFontName;
    }
    const bool Horz = VC.HorizontalWritingOnVertical(Vertical, N.GdiOrPrintingPaper, F.FontName == u"メイリオ");
    const bool DrawVertical = Vertical && !Horz;
    if (!FixedPitch && Italic) {
        if (!Vertical)
            X -= static_cast<int32_t>(FontHeight * 0.05f);
        else if (VC.Hankaku())
            Y -= static_cast<int32_t>(FontHeight * 0.15f);
        else
            X -= static_cast<int32_t>(FontHeight * 0.15f);
    }
    int32_t Size = FontHeight;
    if ((Pain == pnBody || Pain == pnOnPrinter) && VC.FontScale != 0 && (!FixedPitch || S.FixedPitchFontScaleEnable)) {
        Size = static_cast<int32_t>(Size * N.FontSizeRatios.GetFontSizeRatio(VC.FontScale));
        if (FixedPitch) (Vertical ? X : Y) -= (Size - FontHeight) / 2;
    }
    switch (VC.SmallChar.Kind) {
        case sckSmallUpper:
        case sckSmallUnder:
            Size = FixedPitch ? N.HankakuCharWidth : static_cast<int32_t>(Size * S.SmallUpperUnderFontSizeRatio);
            break;
        case sckWarichu: Size = static_cast<int32_t>(Size * S.WarichuFontSizeRatio); break;
        default: break;
    }
    TAlphaColor TextColor = VC.TextColor ? VC.TextColor
                            : (VC.Status.Contains(csEmphasis) && S.EmphasisFontColor) ? S.EmphasisFontColor
                                                                                      : F.TextColor;
    TAlphaColor BackColor = F.BackColor;
    if (W.Win() && W.Win()->Now.DarkModeExecuting) {
        DarkenTooBrightAlphaColor(TextColor);
        DarkenTooBrightAlphaColor(BackColor);
    }
    const float Opacity = VC.Status.Contains(csTextOpacity) ? VC.TextOpacity : F.TextOpacity;
    if (VC.Status.Contains(csTab) && S.SymbolTabVisible) {
        if (DrawPlatform == dpGdi) AllDrawFillRectClip(DrawRect, Clip, BackColor, 1);
        AllDrawTabMark(S.SymbolTabKind, X, Y, Vertical, Size, S.SymbolColor, S.SymbolOpacity, Clip);
        return;
    }
    if (ClipAtBlockEnd && IsPastBlockEnd(Vertical, Block, DrawRect)) return;
    RAllDrawTextOption& T = AllDrawTextOption;
    T.Init();
    T.DrawRect = DrawRect;
    T.ClipRect = Clip;
    T.X = X;
    T.Y = Y;
    T.Text = VC.OneChar;
    T.Vertical = DrawVertical;
    T.FontHeight = Size;
    T.FontWeight = FontWeight;
    T.Bold = Bold;
    T.Italic = Italic;
    T.Leading = GetCharLeading(VC, DrawVertical, Vertical, Leadings);
    T.TextColor = TextColor;
    T.BackColor = BackColor;
    T.Transparent = true;
    T.TextOpacity = Opacity;
    T.Rotate90 = VC.Status.Contains(csCharRotate90);
    T.Clipping = DrawPlatform == dpGdi;
    if (VC.Status.Contains(csEmoji)) {
        SetDrawTextOptionFont(T, EmojiFontName);
        T.FontHeight = Size;
        T.FontWeight = 400;
        T.Leading = EmojiLeading;
        T.EmojiColorEnable = S.EmojiColorEnable || (S.EmojiColorPrintEnable && DrawPlatform == dpPrint);
        T.EmojiColorCashEnable = N.EmojiColorCashEnable && VC.SmallChar.Kind == sckNone;
        AllDrawCurrentEmoji(EmojiCash);
        return;
    }
    SetDrawTextOptionFont(T, Font);
    if (FontWeight > 0) T.FontWeight = FontWeight;
    AllDrawText();
}

}  // namespace

bool IsPastBlockEnd(bool Vertical, const TRect& Block, const TRect& R) {
    const int32_t End = Vertical ? Block.Bottom : Block.Right;
    const int32_t Start = Vertical ? R.Top : R.Left;
    const int32_t Stop = Vertical ? R.Bottom : R.Right;
    return End >= Start && End < Stop;
}

RDrawFontStatus GetParagraphFontStatus(TWork& W, TPain /*Pain*/, int32_t /*StringNo*/, const RDrawFontStatus& Base) {
    // Heading, bookmark, dialogue and paragraph-markup fonts come with the paragraph tables'
    // readers; a transparent export keeps no back colour.
    RDrawFontStatus F = Base;
    if (DrawPlatform == dpExport && W.WorkStyle.NormalFontBackColor == 0) F.BackColor = 0;
    return F;
}

void DrawLineChars(TWork& W, const RLineRects& L, bool FixedPitch, bool Vertical, bool ClipAtBlockEnd,
                   const RDrawFontStatus& Font, int32_t FontHeight, int32_t FontWeight, const RDrawLeadings& Leadings,
                   std::unique_ptr<TEmojiCash>& EmojiCash, const TRect& Clip, TAlphaColor& LastTextColor) {
    TRect R;
    if (!ClipToRect(L.BlockRect, Clip, R)) return;
    const RDrawFontStatus Para = GetParagraphFontStatus(W, L.Pain, L.StringNo, Font);
    for (int32_t i = 1; i < L.CharLength + 1; ++i) {
        RViewChar VC;
        TRect CR;
        const TResultEnable Result = L.GetCharRectResultEnable(&W, i, Vertical, VC, CR);
        if (Result == rsEnd) return;
        if (Result != rsEnable) continue;
        if (!VC.Enable()) return;
        const TRect& LH = i < static_cast<int32_t>(L.CharLineHeightRects.size()) ? L.CharLineHeightRects[i] : CR;
        const int32_t Order = CompareRectAlongLine(Vertical, LH, R);
        if (Order == 1) continue;
        if (Order == 2) return;
        DrawViewChar(W, L.Pain, VC, L.BlockRect, LH, CR, Clip, FixedPitch, Vertical, ClipAtBlockEnd, Para, FontHeight,
                     FontWeight, Leadings, EmojiCash);
    }
    LastTextColor = Para.TextColor;
}

void DrawLineBoten(TWork& W, const RLineRects& L, bool Vertical, bool ClipAtBlockEnd, const String& FontName,
                   int32_t FontHeight, const RLeading& GothicLeading, const RLeading& MincyoLeading, TAlphaColor Color,
                   const TRect& Clip) {
    if (L.CharLength <= 0) return;
    const RWorkStyle& S = W.WorkStyle;
    const bool Gothic = IsGothicFont(FontName);
    const String MarkFont = Gothic ? S.BotenGothicFontName : S.BotenMincyoFontName;
    const RLeading& Leading = Gothic ? GothicLeading : MincyoLeading;
    for (int32_t i = 1; i <= L.CharLength; ++i) {
        RViewChar VC;
        TRect CR;
        const TResultEnable Result = L.GetCharRectResultEnable(&W, i, Vertical, VC, CR);
        if (Result == rsEnd) return;
        if (Result != rsEnable || VC.SmallChar.Kind != sckNone) continue;
        for (int32_t Side = 0; Side < 2; ++Side) {
            const bool Reverse = Side == 1;
            if (!VC.Status.Contains(Reverse ? csBotenReverse : csBoten)) continue;
            const TBotenKind Kind = Reverse ? VC.BotenKindReverse : VC.BotenKind;
            int32_t m = static_cast<int32_t>(FontHeight * S.BotenFontSizeRatio);
            if (Kind >= btMaruBoten && Kind <= btJanomeBoten) m = static_cast<int32_t>(m * 0.6f);
            TRect M = CR;
            if (!Reverse) {
                if (Vertical) {
                    M.Left = CR.Right + static_cast<int32_t>(m * 0.5f);
                    M.Right = M.Left + m;
                } else {
                    M.Top = CR.Top - static_cast<int32_t>(m * 1.5f);
                    M.Bottom = CR.Top;
                }
            } else if (Vertical) {
                M.Right = CR.Left + (IsSesame(Kind) ? static_cast<int32_t>(m * 0.38f) : 0);
                M.Left = M.Right - m;
            } else {
                M.Top = CR.Bottom - (IsSesame(Kind) ? static_cast<int32_t>(m * 0.2f) : 0);
                M.Bottom = M.Top + m;
            }
            if (ClipAtBlockEnd && IsPastBlockEnd(Vertical, L.BlockTextRect, M)) return;
            if (!IsRectInsideRect(M, Clip)) continue;
            int32_t X = M.Left, Y = M.Top;
            const bool Shift = IsSesame(Kind) || Kind == btBatuBoten;
            if (Vertical) {
                Y = M.Top + static_cast<int32_t>((M.Bottom - M.Top - m) / 2.0f);
                if (Shift) X -= static_cast<int32_t>(m * 0.15f);
            } else {
                X = M.Left + static_cast<int32_t>((M.Right - M.Left - m) / 2.0f);
                if (Shift) Y += static_cast<int32_t>(m * 0.15f);
            }
            RAllDrawTextOption& T = AllDrawTextOption;
            T.Init();
            T.DrawRect = M;
            T.ClipRect = Clip;
            T.X = X;
            T.Y = Y;
            T.Text = BotenMark(Kind);
            T.Vertical = Vertical;
            SetDrawTextOptionFont(T, MarkFont);
            T.FontHeight = m;
            T.Leading = Leading;
            T.TextColor = Color;
            T.Transparent = true;
            T.TextOpacity = 1;
            AllDrawText();
        }
    }
}

ARect GetRubiTextCells(const TRect& Rect, bool CentreAcross, const String& Text, bool Vertical, int32_t Size) {
    ARect Cells;
    int32_t n = 0;
    for (int32_t I = 1; I <= static_cast<int32_t>(Text.size()); I = GetNextCharElement(Text, I)) ++n;
    if (n == 0 || Size <= 0) return Cells;
    const int32_t A = Length(Rect, Vertical);
    const int32_t T = n * Size;
    int32_t Pos = Vertical ? Rect.Top : Rect.Left;
    int32_t Gap = 0, Extra = 0;
    if (n == 1)
        Pos += (A - Size) / 2;
    else if (A < T)
        Pos -= static_cast<int32_t>((T - A) / 2.0);
    else if (T < A) {
        Gap = (A - T) / (n - 1);
        Extra = A - n * Size - (n - 1) * Gap;
    }
    const int32_t AcrossLength = Vertical ? Rect.Right - Rect.Left : Rect.Bottom - Rect.Top;
    const int32_t Across = (Vertical ? Rect.Left : Rect.Top) + (CentreAcross ? (AcrossLength - Size) / 2 : 0);
    for (int32_t k = 0; k < n; ++k) {
        Cells.push_back(Vertical ? TRect{Across, Pos, Across + Size, Pos + Size}
                                 : TRect{Pos, Across, Pos + Size, Across + Size});
        Pos += Size + Gap + (k < Extra ? 1 : 0);
    }
    return Cells;
}

void DrawRubiText(const TRect& Rect, const TRect& Block, const TRect& Clip, bool CentreAcross, bool ClipAtBlockEnd,
                  const String& Text, bool Vertical, const String& FontName, int32_t Size, int32_t FontWeight,
                  const RLeading& Leading, TAlphaColor Color, float Opacity) {
    const ARect Cells = GetRubiTextCells(Rect, CentreAcross, Text, Vertical, Size);
    int32_t I = 1;
    for (const TRect& Cell : Cells) {
        const int32_t Next = GetNextCharElement(Text, I);
        const String Ch = Text.substr(I - 1, Next - I);
        I = Next;
        if (ClipAtBlockEnd && IsPastBlockEnd(Vertical, Block, Cell)) return;
        if (!IsRectInsideRect(Cell, Clip)) continue;
        RAllDrawTextOption& T = AllDrawTextOption;
        T.Init();
        T.DrawRect = Cell;
        T.ClipRect = Clip;
        T.X = Cell.Left;
        T.Y = Cell.Top;
        T.Text = Ch;
        T.Vertical = Vertical;
        SetDrawTextOptionFont(T, FontName);
        T.FontHeight = Size;
        T.Bold = FontWeight > 400;
        T.Leading = Leading;
        T.TextColor = Color;
        T.Transparent = true;
        T.TextOpacity = Opacity;
        AllDrawText();
    }
}

void DrawLineRubi(TWork& W, const RLineRects& L, bool Vertical, bool ClipAtBlockEnd, const String& RubiFontName,
                  int32_t FontHeight, int32_t FontWeight, const RLeading& Leading, TAlphaColor Color, const TRect& Clip) {
    if (L.CharLength <= 0 || L.RubiRects.empty() || L.IsLineBottomOver) return;
    const RWorkStyle& S = W.WorkStyle;
    for (const RRubiRect& RR : L.RubiRects) {
        const RViewRubi Rubi = W.View->GetViewRubi(L.Pain, L.PainLineNo, RR.RubiIndex);
        if (Rubi.IsEmpty() || Rubi.TargetStartCharIndex < 1 || Rubi.TargetEndCharIndex > L.CharLength) continue;
        if (!IsRectOverlap(RR.Rect, Clip)) continue;
        const float Ratio = W.Now.FixedPitch ? S.RubiFontSizeRatio : Rubi.TargetFontSizeRatio * S.RubiFontSizeRatio;
        const int32_t m = static_cast<int32_t>(FontHeight * Ratio);
        DrawRubiText(RR.Rect, L.BlockTextRect, Clip, false, ClipAtBlockEnd, Rubi.RubiStr, Vertical, RubiFontName, m,
                     FontWeight, Leading, Color, 1);
    }
}

void DrawLineMarks(TWork& W, const RLineRects& L, bool Vertical, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    if (!IsRectOverlap(L.ReturnRect, Clip) || (DrawPlatform == dpPrint && !S.SymbolPrintEnable)) return;
    const int32_t X = L.ReturnRect.Left, Y = L.ReturnRect.Top;
    if (S.SymbolReturnVisible && L.ReturnEnable)
        AllDrawReturnMark(S.SymbolReturnKind, X, Y, Vertical, W.Now.FontHeight, S.SymbolColor, S.SymbolOpacity, Clip);
    if (S.SymbolEofVisible && L.EofEnable)
        AllDrawEofMark(S.SymbolEofKind, X, Y, Vertical, W.Now.FontHeight, S.SymbolColor, S.SymbolOpacity, Clip);
}
