// - Back image: an unstretched alignment keeps the image inside the page at its side or corner,
//   inset by the margins (centre: both ways); stretching fills GetPageBackImageStretchRect.
// - Dot paper: dots stop before both the right and the bottom edge.
// - GetCellGinghamColor: the check colour at 0.05 (row + column even, GinghamCheckToggle false) or
//   0.15; a sub-cell takes the other shade. The shade is settled (the sub-cell swap included)
//   before it is pre-mixed (into BackColor where there is no opacity, opacity 1 during an image
//   export): swapping after the pre-mix lost the sub-cell's shade in exported images. Without
//   CellGinghamCheckVisible: BackColor at 1. With a normal back colour 0 (a transparent PNG) the
//   shade is drawn translucent, not pre-mixed (mixed with 0 it would be near-black).
// - DrawCellGingham fills the column interval (0.05), the cell area (cut at the text area's end in
//   a bottom row ending inside the partition) but the sub-cell, then the sub-cell in its shade; a
//   sub-cell as long as its cell is widened across the whole cell, as the cell frame is.
// - Selection: selected body characters and the gaps between them take the select colour (halved
//   in an unfocused pane), and the line-end area of a line whose break is selected (one character
//   longer with a page break) when line-end marks show. The simple look (IsSimpleDrawSelect) lays
//   one band per line instead, from the start character's leading edge to the end character's;
//   the characters then draw no back. Only body lines show a selection.

#include "render/Edit_DrawBack.h"

#include <algorithm>

#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkView.h"
#include "platform/Vcl_Bitmap.h"
#include "render/Edit_Draw.h"
#include "layout/Edit_WinBase.h"

namespace {

bool Focused(TWork& W) { return W.Win() && W.Win()->IsFocusWork(&W); }

}  // namespace

// --- Character backgrounds ---------------------------------------------------------------------

void GetCharBackColor(TWork& W, TPain Pain, const RViewChar& VC, bool Selected, bool FindAtCaret, TAlphaColor LineBack,
                      TAlphaColor& Color, float& Opacity) {
    const RWorkStyle& S = W.WorkStyle;
    Opacity = 1;
    const auto Own = [&](TAlphaColor C, float O) {
        Color = C;
        if (O > 0) Opacity = O;
    };
    if (Selected) {
        Color = S.SelectFontBackColor;
        Opacity = S.SelectFontBackOpacity;
        if (!Focused(W)) Opacity /= 2;
    } else if (VC.Status.Contains(csFind)) {
        if (Pain == pnSidebar)
            Color = 0;
        else if (FindAtCaret)
            Own(S.FindOnCaretFontBackColor, VC.BackOpacity > 0 ? S.FindOnCaretFontBackOpacity : 0);
        else
            Own(VC.BackColor ? VC.BackColor : LineBack, VC.BackOpacity);
    } else if (VC.BackColor != 0) {
        Own(VC.BackColor, VC.BackOpacity);
    } else {
        struct RSpecial {
            bool Enable;
            bool Has;
            TAlphaColor Color;
            float Opacity;
        };
        const bool Small = VC.Status.Contains(csVerticalRow) || VC.Status.Contains(csSmallUpper) ||
                           VC.Status.Contains(csSmallUnder) || VC.Status.Contains(csWarichu);
        const RSpecial Specials[] = {
            {S.FallbackFontEnable, VC.Status.Contains(csFallback), S.FallbackFontBackColor, S.FallbackFontBackOpacity},
            {S.CombiningFontEnable, VC.Status.Contains(csCombining), S.CombiningFontBackColor, S.CombiningFontBackOpacity},
            {S.EmojiModifierFontEnable, VC.Status.Contains(csEmojiModifier), S.EmojiModifierFontBackColor,
             S.EmojiModifierFontBackOpacity},
            {S.ZeroWidthJoinerFontEnable, VC.Status.Contains(csZeroWidthJoiner), S.ZeroWidthJoinerFontBackColor,
             S.ZeroWidthJoinerFontBackOpacity},
            {S.VariationSelectorFontEnable, VC.Status.Contains(csVariationSelector), S.VariationSelectorFontBackColor,
             S.VariationSelectorFontBackOpacity},
            {S.SurrogateFontEnable, VC.Status.Contains(csSurrogate), S.SurrogateFontBackColor, S.SurrogateFontBackOpacity},
            {S.SmallCharEnable, Small, S.SmallCharBackColor, S.SmallCharBackOpacity},
        };
        Color = LineBack;
        for (const RSpecial& Sp : Specials)
            if (Sp.Enable && Sp.Has) {
                Color = Sp.Color;
                Opacity = Sp.Opacity;
                break;
            }
    }
    if (W.Now.GdiOrPrintingPaper) Color = BlendAlphaColor(LineBack, Color, Opacity);
}

void DrawCharBack(TWork& W, TPain Pain, const RViewChar& VC, const TRect& CharLineHeightRect, const TRect& CharRect,
                  const TRect& Clip, bool Selected, bool FindAtCaret, bool IsLineBottomOver, TAlphaColor LineBack) {
    if (!IsRectOverlap(CharLineHeightRect, Clip) || IsLineBottomOver) return;
    if (DrawPlatform == dpGdi && !Selected && !VC.BackColorEnable()) return;
    TAlphaColor Color = 0;
    float Opacity = 1;
    GetCharBackColor(W, Pain, VC, Selected, FindAtCaret, LineBack, Color, Opacity);
    // A selection must cover a page picture even in the line's own colour.
    if (Color != LineBack || (Selected && W.Now.PageBackImageEnable))
        AllDrawFillRectClip(Selected ? CharLineHeightRect : CharRect, Clip, Color, Opacity);
}

void DrawCharSpaceBack(TWork& W, const RViewChar& VC, const TRect& SpaceLineHeightRect, const TRect& SpaceRect,
                       const TRect& Clip, bool Selected, bool IsLastChar, bool IsLineBottomOver, TAlphaColor LineBack,
                       TAlphaColor SelectColor, float SelectOpacity) {
    if (!IsRectOverlap(SpaceLineHeightRect, Clip) || IsLastChar || IsLineBottomOver || VC.SmallChar.Length > 0) return;
    const bool RunEnd = VC.ContinueKind != cnkStart && VC.ContinueKind != cnkMiddle;
    if (!Selected && RunEnd && DrawPlatform != dpGdi) return;
    TAlphaColor Color = LineBack;
    float Opacity = 1;
    if (Selected) {
        Color = SelectColor;
        Opacity = Focused(W) ? SelectOpacity : SelectOpacity / 2;
        if (DrawPlatform == dpPrint) Color = BlendAlphaColor(LineBack, Color, Opacity);
    } else if (!RunEnd && VC.BackColorEnable()) {
        Color = VC.BackColor;
        Opacity = VC.BackOpacity;
        if (DrawPlatform == dpPrint) Color = BlendAlphaColor(LineBack, Color, Opacity);
    }
    if (DrawPlatform != dpGdi && Color == LineBack) return;
    AllDrawFillRectClip(Selected || DrawPlatform == dpGdi ? SpaceLineHeightRect : SpaceRect, Clip, Color, Opacity);
}

bool FindMatchStartsAtCaret(const TWork& W, const RLineRects& L, int32_t Index, const RViewChar& VC) {
    if (!VC.Status.Contains(csFind) || !W.Caret) return false;
    const RCaret& C = W.Caret->Caret();
    const bool Inside = VC.ContinueKind == cnkMiddle || VC.ContinueKind == cnkEnd;
    const int32_t First = Inside ? Index - VC.ContinueCharIndex + 1 : Index;
    return L.PainLineNo == C.LineNo && First == C.CharIndex;
}

void DrawSelectBackSimple(TWork& W, const RLineRects& L, bool Vertical, const TRect& Clip) {
    if (!L.Enable || L.Pain == pnSidebar || (L.Pain == pnHeadingFix && !W.Now.NodeOnlyMode)) return;
    if (!W.Select || !W.Select->Selected() || !IsRectOverlap(L.LineHeightRect, Clip)) return;
    RCaret S, E;
    W.Select->GetSelectStartEndCaret(S, E);
    const int32_t No = L.PainLineNo;
    if (No < S.LineNo || No > E.LineNo) return;
    const int32_t N = std::min<int32_t>(L.CharLength, static_cast<int32_t>(L.CharLineHeightRects.size()) - 1);
    // The leading edge along the line is the top in vertical writing, the left in horizontal.
    const auto Lead = [Vertical](const TRect& R) { return Vertical ? R.Top : R.Left; };
    const auto Trail = [Vertical](const TRect& R) { return Vertical ? R.Bottom : R.Right; };
    TRect Band = L.LineTextLineHeightRect;
    int32_t& BandLead = Vertical ? Band.Top : Band.Left;
    int32_t& BandTrail = Vertical ? Band.Bottom : Band.Right;
    if (No == S.LineNo) BandLead = S.CharIndex >= 1 && S.CharIndex <= N ? Lead(L.CharLineHeightRects[S.CharIndex])
                                                                         : Lead(L.ReturnRect);
    if (No == E.LineNo) {
        if (N <= 0)
            BandTrail = Lead(L.ReturnRect);
        else if (E.CharIndex > N)
            BandTrail = Trail(L.CharLineHeightRects[std::min(E.CharIndex - 1, N)]);
        else if (E.CharIndex >= 1)
            BandTrail = Lead(L.CharLineHeightRects[E.CharIndex]);
        else
            BandTrail = BandLead;
    }
    if (BandTrail <= BandLead) return;
    const RWorkStyle& St = W.WorkStyle;
    AllDrawFillRectClip(Band, Clip, St.SelectFontBackColor,
                        Focused(W) ? St.SelectFontBackOpacity : St.SelectFontBackOpacity / 2);
}

void DrawLineCharsBack(TWork& W, const RLineRects& L, bool Vertical, TAlphaColor LineBack, const TRect& Clip) {
    TRect R;
    if (!IsRectOverlap(L.LineMainLineHeightRect, Clip) || !ClipToRect(L.LineMainRect, Clip, R)) return;
    // Selected characters of the body take the selection's colours (a box: only its cells).
    const TEditWorkSelect* Sel = L.Pain == pnBody && W.Select && W.Select->Selected() ? W.Select : nullptr;
    // The simple look lays one band under a line's whole selection instead of a back per
    // character and gap.
    const bool Simple = W.Select && W.Select->IsSimpleDrawSelect();
    if (Sel && Simple) DrawSelectBackSimple(W, L, Vertical, Clip);
    const int32_t N = std::min<int32_t>(L.CharLength, static_cast<int32_t>(L.CharRects.size()) - 1);
    for (int32_t i = 1; i <= N; ++i) {
        const TRect& CR = L.CharRects[i];
        if (!IsRectNotEmpty(CR) || i >= static_cast<int32_t>(L.CharLineHeightRects.size())) continue;
        const int32_t Order = CompareRectAlongLine(Vertical, L.CharLineHeightRects[i], R);
        if (Order == 1) continue;
        if (Order == 2) break;
        const bool Selected = Sel && Sel->IsSelected(L.PainLineNo, i);
        if (Selected && Simple) continue;
        const RViewChar VC = W.View->GetViewChar(L.Pain, L.PainLineNo, i);
        if (!VC.Enable()) continue;
        const bool FindAtCaret = !W.WorkStyle.ReadOnly && FindMatchStartsAtCaret(W, L, i, VC);
        DrawCharBack(W, L.Pain, VC, L.CharLineHeightRects[i], CR, Clip, Selected, FindAtCaret, L.IsLineBottomOver,
                     LineBack);
        if (i < static_cast<int32_t>(L.CharSpaceRects.size()))
            DrawCharSpaceBack(W, VC, L.CharSpaceLineHeightRects[i], L.CharSpaceRects[i], Clip, Selected, i == N,
                              L.IsLineBottomOver, LineBack, W.WorkStyle.SelectFontBackColor,
                              W.WorkStyle.SelectFontBackOpacity);
    }
    // A line break inside a stream selection is selected too: its area takes the select colour.
    const RWorkStyle& S = W.WorkStyle;
    if (Sel && !Simple && S.SymbolReturnVisible && (L.ReturnEnable || L.KaiPageEnable) &&
        Sel->IsLineTailSeleced(L.PainLineNo) && S.SelectFontBackColor != 0 && S.SelectFontBackColor != LineBack) {
        TRect Area = L.ReturnLineHeightRectWithHalfCharSpace;
        // A page break's mark stands one character further along.
        if (L.KaiPageEnable) (Vertical ? Area.Bottom : Area.Right) += W.Now.CharWidth;
        AllDrawFillRectClip(Area, Clip, S.SelectFontBackColor,
                            Focused(W) ? S.SelectFontBackOpacity : S.SelectFontBackOpacity / 2);
    }
}

// --- Page background ---------------------------------------------------------------------------

void DrawPageBackDeco(TWork& W, const TRect& PR) {
    if (!W.Now.DrawPageBackEnable) return;
    const RWorkStyle& S = W.WorkStyle;
    const int32_t Step = std::max(1, ScreenDpiScale(S.PageBackDecoSize));
    if (S.PageBackDecoKind == pbdkGrid) {
        const float Zoom = W.Now.ZoomRatio > 0 ? W.Now.ZoomRatio : 1.0f;
        const int32_t Base = static_cast<int32_t>(W.Now.FontHeight / Zoom);
        for (int32_t Y = PR.Top; Y < PR.Bottom || Y == PR.Top; Y += Step)
            AllDrawLineByLineProperty(PR.Left, Y, PR.Right, Y, S.PageBackDecoLineProperty, Base, S.NormalFontBackColor,
                                      TRect());
        for (int32_t X = PR.Left; X < PR.Right; X += Step)
            AllDrawLineByLineProperty(X, PR.Top, X, PR.Bottom, S.PageBackDecoLineProperty, Base, S.NormalFontBackColor,
                                      TRect());
    } else if (S.PageBackDecoKind == pbdkDot) {
        // Both far edges are exclusive: a dot never sits on the page's right or bottom edge.
        for (int32_t Y = PR.Top; Y < PR.Bottom; Y += Step)
            for (int32_t X = PR.Left; X < PR.Right; X += Step)
                AllDrawFillEllipseClip(TRect{X, Y, X + 2, Y + 2}, TRect(), S.PageBackDecoLineProperty.Color,
                                       S.PageBackDecoLineProperty.Opacity);
    }
}

TPoint GetPageBackImagePosition(TImageAlignment Alignment, const TRect& PR, int32_t Width, int32_t Height, int32_t MX,
                                int32_t MY) {
    const int32_t Left = PR.Left + MX, Right = PR.Right - Width - MX;
    const int32_t Top = PR.Top + MY, Bottom = PR.Bottom - Height - MY;
    const int32_t CentreX = PR.Left + (PR.Right - PR.Left - Width) / 2;
    const int32_t CentreY = PR.Top + (PR.Bottom - PR.Top - Height) / 2;
    switch (Alignment) {
        case eaLeft: return {Left, CentreY};
        case eaTop: return {CentreX, Top};
        case eaRight: return {Right, CentreY};
        case eaBottom: return {CentreX, Bottom};
        case eaLeftTop: return {Left, Top};
        case eaRightTop: return {Right, Top};
        case eaLeftBottom: return {Left, Bottom};
        case eaRightBottom: return {Right, Bottom};
        default: return {CentreX, CentreY};
    }
}

TRect GetPageBackImageStretchRect(TImageAlignment Alignment, const TRect& PR, int32_t Width, int32_t Height) {
    const int32_t PW = PR.Right - PR.Left, PH = PR.Bottom - PR.Top;
    if (Alignment == eaStretch || Width <= 0 || Height <= 0 || PW <= 0 || PH <= 0) return PR;
    const bool Wider = static_cast<double>(Width) / Height >= static_cast<double>(PW) / PH;
    int32_t W = 0, H = 0;
    if (Alignment == eaStretchAspectKeep) {
        if (Wider) {
            H = PH;
            W = static_cast<int32_t>(static_cast<double>(PH) * Width / Height);
        } else {
            W = PW;
            H = static_cast<int32_t>(static_cast<double>(PW) * Height / Width);
        }
    } else if (Wider) {
        W = std::min(PW, Width);
        H = static_cast<int32_t>(static_cast<double>(W) * Height / Width);
    } else {
        H = std::min(PH, Height);
        W = static_cast<int32_t>(static_cast<double>(H) * Width / Height);
    }
    const int32_t X = PR.Left + (PW - W) / 2, Y = PR.Top + (PH - H) / 2;
    return TRect{X, Y, X + W, Y + H};
}

void DrawPageBackImage(TWork& W, const TRect& PR, const TRect& /*Clip*/) {
    const TBitmap* Image = W.BackImageBitmap();
    if (!W.Now.PageBackImageEnable || !Image || Image->Empty()) return;
    const TImageAlignment A = W.Now.PageBackImageAlignment;
    if (A == eaStretch || A == eaStretchAspectKeep || A == eaStretchAspectKeepAllView) {
        AllStretchDrawBitmap(GetPageBackImageStretchRect(A, PR, Image->Width(), Image->Height()), *Image, 1);
        return;
    }
    const int32_t MX = static_cast<int32_t>((PR.Right - PR.Left) * W.WorkStyle.PageBackImageDistanceRatioX);
    const int32_t MY = static_cast<int32_t>((PR.Bottom - PR.Top) * W.WorkStyle.PageBackImageDistanceRatioY);
    const TPoint P = GetPageBackImagePosition(A, PR, Image->Width(), Image->Height(), MX, MY);
    AllDrawBitmap(P.X, P.Y, *Image, 1);
}

// --- Ground between papers ---------------------------------------------------------------------

TAlphaColor GroundFillColor(TAlphaColor C) {
    return C == 0 && DrawPlatform != dpPrint && DrawPlatform != dpExport ? 0xFFFFFFFFu : C;
}

void DrawPaperGround(TWinBase* Win, TWork* W, const TRect& Clip) {
    if (!Win || !W || !W->Now.PaperVisible) return;
    const RWorkRects& WR = Win->EditRect->WorksRects[W->WorkPain];
    const TAlphaColor C = GroundFillColor(W->WorkStyle.PaperGroundColor);
    const TRect& Body = WR.BodyRect;
    if (WR.PapersRects.empty()) {
        AllDrawFillRectClip(Body, Clip, C, 1);
        return;
    }
    // The body less the papers, band by band: each band reaches across the whole body.
    const auto Fill = [&](TRect R) {
        R = ClipRectToRect(R, Body);
        if (R.Left < R.Right && R.Top < R.Bottom) AllDrawFillRectClip(R, Clip, C, 1);
    };
    const TRect& First = WR.PapersRects.front().FPaperRect;
    const TRect& Last = WR.PapersRects.back().FPaperRect;
    const int32_t Big = 1 << 28;
    if (W->Now.PaperArrangeVertical) {
        Fill(TRect{First.Right, -Big, Big, Big});
        Fill(TRect{-Big, -Big, First.Left, Big});
        Fill(TRect{First.Left, -Big, First.Right, First.Top});
        for (size_t i = 1; i < WR.PapersRects.size(); ++i) {
            const TRect& P = WR.PapersRects[i].FPaperRect;
            const TRect& Prev = WR.PapersRects[i - 1].FPaperRect;
            Fill(TRect{P.Left, Prev.Bottom, P.Right, P.Top});
        }
        Fill(TRect{Last.Left, Last.Bottom, Last.Right, Big});
    } else {
        Fill(TRect{-Big, -Big, Big, First.Top});
        Fill(TRect{-Big, First.Bottom, Big, Big});
        const bool RightToLeft = W->WorkStyle.Vertical;
        if (RightToLeft) {
            Fill(TRect{First.Right, First.Top, Big, First.Bottom});
            for (size_t i = 1; i < WR.PapersRects.size(); ++i) {
                const TRect& P = WR.PapersRects[i].FPaperRect;
                Fill(TRect{P.Right, P.Top, WR.PapersRects[i - 1].FPaperRect.Left, P.Bottom});
            }
            Fill(TRect{-Big, Last.Top, Last.Left, Last.Bottom});
        } else {
            Fill(TRect{-Big, First.Top, First.Left, First.Bottom});
            for (size_t i = 1; i < WR.PapersRects.size(); ++i) {
                const TRect& P = WR.PapersRects[i].FPaperRect;
                Fill(TRect{WR.PapersRects[i - 1].FPaperRect.Right, P.Top, P.Left, P.Bottom});
            }
            Fill(TRect{Last.Right, Last.Top, Big, Last.Bottom});
        }
    }
}

// --- Table cells -------------------------------------------------------------------------------

void GetCellGinghamColor(TWork& W, int32_t RowNo, int32_t ColNo, bool IsSubCell, TAlphaColor BackColor,
                         TAlphaColor& Color, float& Opacity) {
    const RWorkStyle& S = W.WorkStyle;
    if (!S.CellGinghamCheckVisible) {
        Color = BackColor;
        Opacity = 1;
        return;
    }
    const TCellInfoList* Cells = W.Analyze ? W.Analyze->CellInfoList() : nullptr;
    const bool Toggle = Cells && Cells->GinghamCheckToggle(RowNo, ColNo);
    Opacity = Toggle ? 0.15f : 0.05f;
    if (IsSubCell) Opacity = Opacity < 0.1f ? 0.15f : 0.05f;
    Color = S.CellGinghamCheckColor;
    // Targets without opacity, and the export image, take the shade already mixed. A transparent
    // export (no back colour) keeps the translucent shade: mixed with nothing it would be near black.
    if (W.Now.GdiOrPrintingPaper) {
        Color = BlendAlphaColor(BackColor, Color, Opacity);
    } else if (DrawPlatform == dpExport && BackColor != 0) {
        Color = BlendAlphaColor(BackColor, Color, Opacity);
        Opacity = 1;
    }
}

void DrawCellGingham(TWork& W, const RPartitionRects& P, const RCellRects& Cell, bool HasSubCell,
                     TAlphaColor BackColor, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!S.CellGinghamCheckVisible) return;
    const int32_t RowNo = Cell.RowNo, ColNo = Cell.ColNo;
    const bool V = S.Vertical;
    if (N.CellIntervalVisible && ColNo >= 0 && ColNo < static_cast<int32_t>(S.CellColIntervals.size()) &&
        S.CellColIntervals[static_cast<size_t>(ColNo)] > 0) {
        const float O = 0.05f;
        if (N.GdiOrPrintingPaper)
            AllDrawFillRectClip(Cell.IntervalRect, Clip, BlendAlphaColor(BackColor, S.CellGinghamCheckColor, O), 1);
        else
            AllDrawFillRectClip(Cell.IntervalRect, Clip, S.CellGinghamCheckColor, O);
    }
    TRect Area = Cell.CellRectWithoutInterval;
    // A bottom row that ends inside the partition stops at the text area's end.
    if (RowNo == P.CellPartitionBottomRowNo && P.CellPartitionBottomRowBottomLineNoInRow < 0) {
        if (V)
            Area.Left = std::max(Area.Left, P.PartitionTextRect.Left);
        else
            Area.Bottom = std::min(Area.Bottom, P.PartitionTextRect.Bottom);
    }
    TAlphaColor Color;
    float Opacity;
    GetCellGinghamColor(W, RowNo, ColNo, false, BackColor, Color, Opacity);
    if (!HasSubCell || !IsRectNotEmpty(Cell.SubCellRect)) {
        AllDrawFillRectClip(Area, Clip, Color, Opacity);
        return;
    }
    TRect Sub = Cell.SubCellRect;
    const TCellInfoList* Cells = W.Analyze ? W.Analyze->CellInfoList() : nullptr;
    // A sub-cell as long as its cell divides the cell across all its lines.
    if (Cells && Cells->IsSameCellLineCountAndSubCellLineCount(RowNo, ColNo)) {
        if (V) {
            Sub.Left = Area.Left;
            Sub.Right = Area.Right;
        } else {
            Sub.Top = Area.Top;
            Sub.Bottom = Area.Bottom;
        }
    }
    AllDrawFillRectExcept(Area, Sub, Clip, Color, Opacity);
    GetCellGinghamColor(W, RowNo, ColNo, true, BackColor, Color, Opacity);
    AllDrawFillRectClip(Sub, Clip, Color, Opacity);
}
