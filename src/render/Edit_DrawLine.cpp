// - DrawLineRules draws, in order, DrawGapline, DrawGenkoLine, DrawKeikakomi, DrawParagraphLine,
//   DrawSeparatorLine, DrawInlineJitsukiJiyoseLine. DrawLinePropertyClipped hands a rule, ends
//   ordered top/left first, to the drawing layer with the clip, which keeps the whole rule's phase.
// - Decoration runs start on a character of the line (StartCharIndex ≥ 1: entry 0 of CharRects is
//   empty and would draw from the page's origin); EndCharIndex 0 reaches the end of CharsRect. A
//   side-line style is filled in once here and cleared before the primitive, which would fill it
//   again and undo the opaque mix of a translucent run on a GDI or printer target (mixed twice, the
//   run came out paler than its colour).
// - Boxes broken over lines: segment kind 1 opens the start, 2 the end (left/right horizontally,
//   top/bottom vertically). The middle segment of a run over three or more lines is marked
//   wpkWrapBottom only; DrawViewDecoLines recognises it (from character 1, the previous body line
//   ending with the same property) and draws only its two long sides.
// - The find hit that starts at the caret (FindMatchStartsAtCaret, with FindOnCaretFontEnable) is
//   lined with FindOnCaretFontLineProperty over its characters on the caret's line, in place of the
//   hits' run; the line is drawn at draw time, so it follows the caret without a new layout.
// - Current-line rule: never on dpPrint or dpExport; hidden while composing with
//   ImeExecuteHideCaretLine.
// - IME underlines: the focused body (WinNow.Pain = pnBody) stands for the active editor part until
//   the window has one. The underline starts at the line's first character plus the clause's
//   CaretOffsetFromLineStart (the fixed heading: HeadingFixCharToColPosition) and is
//   GetStartEndCaretWidth - Trunc(FontHeight x 0.1) long; an item outside the text is passed over;
//   a composition font height of 0 moves nothing.
// - Gap line: the line must lie in the block (LineMainUpperHalfLineSpaceRect overlaps
//   BlockTextRect; without line spaces LineMainRect is tested).
// - Enclosure frame: without fixed pitch its length is the longest TotalTextWidthWithCharSpace of
//   the enclosed view lines in view (the size tables hold only those). Segments are built on
//   LineTextLineHeightRect between their two edges, so the frame closes at the pitch box. The
//   IsLineBottomOver end segment is not built. The line's indent: the alignment indent of its
//   rectangles when positive, else the line table's.

#include "render/Edit_DrawLine.h"

#include <algorithm>

#include "base/Unit_Color.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_StringInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_RectAxis.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"
#include "layout/Edit_WysiWyg.h"
#include "settings/Edit_AppOption.h"
#include "layout/Edit_WinBase.h"
#include "render/Edit_DrawBack.h"

bool LinePropertyOnSide(const RLineProperty& LineProperty, TDrawingSideOfText Side) {
    return LinePropertyHasLine(LineProperty) && LineProperty.DrawingSideOfText == Side;
}

RLineProperty LinePropertyWithColor(const RLineProperty& LineProperty, TAlphaColor Color) {
    RLineProperty Result = LineProperty;
    if (Result.Color == 0) Result.Color = Color;
    return Result;
}

void DrawLinePropertyClipped(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const RLineProperty& LineProperty,
                             int32_t BaseSize, TAlphaColor BackColor, const TRect& Clip) {
    // The drawing layer cuts the whole line by the clip, so a patterned rule keeps its phase.
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    AllDrawLineByLineProperty(X1, Y1, X2, Y2, LineProperty, BaseSize, BackColor, Clip);
}

void DrawLineRules(TWinBase* Win, TWork& W, const RLineRects& L, TAlphaColor TextColor, TAlphaColor BackColor,
                   TDrawingSideOfText Side, const TRect& Clip) {
    if (!L.Enable || L.IsLineBottomOver) return;
    if (W.StartEnd && L.StringNo > W.StartEnd->FEditEndStringNo) return;
    DrawGapline(W, L, BackColor, Side, Clip);
    DrawGenkoLine(W, L, BackColor, Side, Clip);
    DrawKeikakomi(Win, W, L, TextColor, Side, Clip);
    DrawParagraphLine(W, L, BackColor, Side, Clip);
    DrawSeparatorLine(W, L, TextColor, BackColor, Side, Clip);
    DrawInlineJitsukiJiyoseLine(W, L, TextColor, BackColor, Side, Clip);
}

void DrawGenkoLine(TWork& W, const RLineRects& L, TAlphaColor BackColor, TDrawingSideOfText Side, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!N.GenkoLineVisible || L.IsLineBottomOver || !LinePropertyOnSide(S.GaplineLineProperty, Side)) return;
    if (S.GaplineKind != gkGenko && S.GaplineKind != gkGenkoMasu) return;
    const RLineProperty& LP = S.GaplineLineProperty;
    const int32_t Base = N.FontHeight;
    const bool Masu = S.GaplineKind == gkGenkoMasu;
    const AInteger& P = L.PageGenkoLineCharLinePositions;
    const bool FirstOfEdit = W.StartEnd && L.PainLineNo == W.StartEnd->FEditStartLineNo;
    const auto Line = [&](int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const RLineProperty& Prop) {
        DrawLinePropertyClipped(X1, Y1, X2, Y2, Prop, Base, BackColor, Clip);
    };
    const int32_t Half = N.CharWidthCharSpaceWidth / 2;
    // The crosses have no colour of their own by default: a style that turns them on gets them in
    // the grid's colour (their own dash and opacity keep them fainter than the grid).
    const RLineProperty Cross = LinePropertyWithColor(S.GenkoCrossLineProperty, LP.Color);
    if (S.Vertical) {
        const int32_t D = Masu ? N.HalfLineSpace : N.GenkoLineDistance;
        const int32_t H = L.LineMainRect.Top + N.LineTextHeadMargin;
        const int32_t E = P.empty() ? H : P.back();
        const int32_t X1 = L.LineRect.Left - D, X2 = L.LineRect.Right + D;
        for (size_t i = 1; i + 1 < P.size(); ++i) {
            Line(X1, P[i], X2, P[i], LP);
            if (S.GenkoCrossLineVisible) {
                const int32_t Mid = (L.LineRect.Left + L.LineRect.Right) / 2;
                Line(X1, P[i] - Half, X2, P[i] - Half, Cross);
                Line(Mid, P[i] - N.CharWidthCharSpaceWidth, Mid, P[i], Cross);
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
                Line(P[i] - Half, Y1, P[i] - Half, Y2, Cross);
                Line(P[i] - N.CharWidthCharSpaceWidth, Mid, P[i], Mid, Cross);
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


namespace {

// Trunc toward zero of a float product, as the pixel rules take it.
int32_t TruncMul(int32_t Size, float Ratio) { return static_cast<int32_t>(static_cast<float>(Size) * Ratio); }

// A line's indent in half-width columns: its alignment indent when it has one, else the line
// table's.
int32_t LineIndentHankakuLength(TWork& W, const RLineRects& L) {
    if (L.JitukiJiyoseCenteringIndentHankakuLength > 0) return L.JitukiJiyoseCenteringIndentHankakuLength;
    return W.Analyze ? W.Analyze->LineInfoList()->IndentHankakuLength(L.PainLineNo) : 0;
}

}  // namespace

// --- Decoration runs ----------------------------------------------------------------------------

namespace {

// A run over three or more lines: its middle pieces come from the view table marked only as
// continued on the next line, although they continue one from the previous line too. The
// previous body line then ends with the same run going on.
bool IsMiddlePiece(TWork& W, const RLineRects& L, const RViewDecoLine& D) {
    if (D.WrapPositionKind != wpkWrapBottom || D.StartCharIndex != 1 || L.Pain != pnBody || L.PainLineNo < 1)
        return false;
    const int32_t Before = L.PainLineNo - 1;
    const int32_t Count = W.View->GetViewLineDecoLineCount(L.Pain, Before);
    for (int32_t i = 0; i < Count; ++i) {
        const RViewDecoLine P = W.View->GetViewDecoLine(L.Pain, Before, i);
        if (P.WrapPositionKind == wpkWrapBottom && P.LineProperty.Equal(D.LineProperty)) return true;
    }
    return false;
}

}  // namespace

namespace {

// The characters of the find hit that starts at the caret on this body line (First > Last: none).
void FindHitAtCaret(TWork& W, const RLineRects& L, int32_t Last, int32_t& First, int32_t& End) {
    First = 1;
    End = 0;
    const RWorkStyle& S = W.WorkStyle;
    if (L.Pain != pnBody || !S.FindOnCaretFontEnable || S.ReadOnly || !W.Caret ||
        L.PainLineNo != W.Caret->Caret().LineNo)
        return;
    const int32_t C = W.Caret->Caret().CharIndex;
    const RViewChar* VC = C >= 1 && C <= Last ? W.View->ViewCharAt(L.Pain, L.PainLineNo, C) : nullptr;
    if (!VC || !FindMatchStartsAtCaret(W, L, C, *VC)) return;
    First = End = C;
    if (VC->ContinueKind != cnkStart) return;
    while (End < Last) {
        const RViewChar* Next = W.View->ViewCharAt(L.Pain, L.PainLineNo, End + 1);
        if (!Next || !Next->Status.Contains(csFind) ||
            (Next->ContinueKind != cnkMiddle && Next->ContinueKind != cnkEnd))
            break;
        ++End;
        if (Next->ContinueKind == cnkEnd) break;
    }
}

}  // namespace

void DrawViewDecoLines(TWork& W, const RLineRects& L, const TRect& BoundRect, TDrawingSideOfText Side, bool Vertical,
                       int32_t FontHeight, TAlphaColor DecoColor, TAlphaColor TextColor, TAlphaColor BackColor,
                       const TRect& Clip) {
    if (L.IsLineBottomOver || !W.View || !IsRectOverlap(L.LineHeightRect, Clip)) return;
    const TRect Area = ClipRectToRect(BoundRect, Clip);
    if (!IsRectNotEmpty(Area)) return;
    // With the old drawing method every run is drawn in every pass, whatever its side.
    const bool AnySide = AppOption().GdiEnable;
    const int32_t Last = static_cast<int32_t>(L.CharRects.size()) - 1;
    const auto DrawRun = [&](const RViewDecoLine& D) {
        RLineProperty P = D.LineProperty;
        if (!LinePropertyHasLine(P) || (!AnySide && P.DrawingSideOfText != Side)) return;
        // Character 0 has no rectangle: a run must start on a character of the line.
        if (D.StartCharIndex < 1 || D.StartCharIndex > Last || D.EndCharIndex < 0 || D.EndCharIndex > Last) return;
        if (D.EndCharIndex != 0 && D.EndCharIndex < D.StartCharIndex) return;
        const TRect& EndRect = D.EndCharIndex == 0 ? L.CharsRect : L.CharRects[D.EndCharIndex];
        TRect R = L.LineTextRect;
        SetAlong(R, Vertical, AlongStart(L.CharRects[D.StartCharIndex], Vertical), AlongEnd(EndRect, Vertical));
        if (!IsRectNotEmpty(R) || !IsRectOverlap(R, Area)) return;
        SetAlong(R, Vertical, std::max(AlongStart(R, Vertical), AlongStart(BoundRect, Vertical)),
                 std::min(AlongEnd(R, Vertical), AlongEnd(BoundRect, Vertical)));
        if (P.BosenKind != bskNone) {
            // The side-line style fills in the pattern once; the primitive must not do it again
            // (it would undo the opaque mix below).
            P.ReflectBosenKind(P.BosenKind, Vertical);
            P.BosenKind = bskNone;
            if (P.Color == 0) P.Color = DecoColor != 0 ? DecoColor : TextColor;
        } else if (P.Color == 0) {
            P.Color = TextColor;
        }
        if (W.Now.GdiOrPrintingPaper && P.Opacity < 1.0f) {
            P.Color = BlendAlphaColor(BackColor, P.Color, P.Opacity);
            P.Opacity = 1.0f;
        }
        if (P.LineKind == lkBox && IsMiddlePiece(W, L, D)) {
            // Open at both ends along the line: only the two long sides, grown across as a box.
            const int32_t d = TruncMul(FontHeight, P.PositionRatio);
            R = Vertical ? TRect{R.Left - d, R.Top, R.Right + d, R.Bottom}
                         : TRect{R.Left, R.Top - d, R.Right, R.Bottom + d};
            AllDrawFrameRectByLineProperty(R, Clip, P, FontHeight,
                                           Vertical ? FrameSideLeft | FrameSideRight : FrameSideTop | FrameSideBottom);
            return;
        }
        AllDrawLinePropertyOnRect(R, Clip, P, Vertical, FontHeight, BackColor, D.WrapPositionKind);
    };
    // The find hit at the caret is lined with its own line in place of the hits' line.
    int32_t CaretFirst, CaretEnd;
    FindHitAtCaret(W, L, Last, CaretFirst, CaretEnd);
    const int32_t Count = W.View->GetViewLineDecoLineCount(L.Pain, L.PainLineNo);
    for (int32_t i = 0; i < Count; ++i) {
        const RViewDecoLine D = W.View->GetViewDecoLine(L.Pain, L.PainLineNo, i);
        if (D.StartCharIndex == CaretFirst && D.LineProperty.Equal(W.WorkStyle.FindFontLineProperty)) continue;
        DrawRun(D);
    }
    if (CaretFirst <= CaretEnd) {
        RViewDecoLine D;
        D.Init();
        D.StartCharIndex = CaretFirst;
        D.EndCharIndex = CaretEnd;
        D.LineProperty = W.WorkStyle.FindOnCaretFontLineProperty;
        DrawRun(D);
    }
}

// --- Current-line rule --------------------------------------------------------------------------

void DrawCaretLine(TWork& W, const RLineRects& L, int32_t FontHeight, TAlphaColor BackColor, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    if (!S.CaretLineVisible || L.IsLineBottomOver || !W.Caret || !W.StartEnd) return;
    // The rule follows the caret on screen; paper and images never show it.
    if (DrawPlatform == dpPrint || DrawPlatform == dpExport) return;
    if (L.PainLineNo != W.Caret->Caret().LineNo || W.StartEnd->FEditStartLineNo < 0) return;
    if (ImeComposing && S.ImeExecuteHideCaretLine) return;
    const TRect& R = S.Vertical ? L.LineMainUpperHalfLineSpaceRect : L.LineMainUnderHalfLineSpaceRect;
    if (!IsRectNotEmpty(R)) return;
    AllDrawLinePropertyOnRect(R, Clip, S.CaretLineProperty, S.Vertical, FontHeight, BackColor, wpkNone);
}

// --- IME composition underlines -----------------------------------------------------------------

void DrawImeUnderlines(TWinBase* Win, TWork& W, const RLineRects& L, bool Vertical, int32_t FontHeight,
                       TAlphaColor TextColor, const TRect& Clip) {
    if (!ImeTrueInline || !Win || L.IsLineBottomOver || ImeUnderlineInfos.empty()) return;
    // The body stands for the editor part until the window has one.
    if (Win->Now.Pain != pnBody || !Win->IsFocusWork(&W) || !W.Caret || !W.Analyze || !Win->EditRect) return;
    TEditWorkAnalyze& A = *W.Analyze;
    TLineInfoList& Lines = *A.LineInfoList();
    const int32_t LineStart = Lines.StartElement(L.PainLineNo);
    const int32_t Shrink = TruncMul(FontHeight, 0.1f);
    const bool HeadingFix = L.Pain == pnHeadingFix;
    for (const RImeUnderlineInfo& U : ImeUnderlineInfos) {
        if (U.StringNo < 0 || U.StringNo >= A.StringCount()) continue;
        if (U.StringNo == L.StringNo && U.EndElement < LineStart) continue;
        // Only the lines of the underline's own string around its elements can hold it: the caret
        // places below read the whole paragraph (a page of a one-paragraph novel asked for them
        // on every line).
        if (!HeadingFix && (U.StringNo != L.StringNo ||
                            U.StartElement > LineStart + Lines.LineTextLength(L.PainLineNo) + 1))
            continue;
        if (U.StartElement > static_cast<int32_t>(A.TextList->Strings(U.StringNo).size())) continue;
        const RCaret StartCaret = W.Caret->StringPointToCaret(MakeStringPoint(U.StartElement, U.StringNo));
        const RCaret EndCaret = W.Caret->StringPointToCaret(MakeStringPoint(U.EndElement, U.StringNo));
        if (EndCaret.LineNo < StartCaret.LineNo) continue;
        if (L.PainLineNo < StartCaret.LineNo || L.PainLineNo > EndCaret.LineNo) continue;
        const int32_t First = L.PainLineNo == StartCaret.LineNo ? StartCaret.CharIndex : 1;
        const int32_t LastOfLine = HeadingFix ? L.CharLength : A.ViewLineCharLength(L.PainLineNo);
        const int32_t Last = L.PainLineNo == EndCaret.LineNo ? EndCaret.CharIndex : LastOfLine;
        if (Last < First) continue;
        const RCaret FirstCaret{First, L.PainLineNo, false};
        const int32_t Offset = HeadingFix ? HeadingFixCharToColPosition(Win, &W, First, false) -
                                                HeadingFixCharToColPosition(Win, &W, 1, false)
                                          : CaretOffsetFromLineStart(Win, &W, FirstCaret);
        const int32_t Width = Win->EditRect->GetStartEndCaretWidth(W.WorkPain, FirstCaret,
                                                                    RCaret{Last, L.PainLineNo, false}) -
                              Shrink;
        if (Width <= 0) continue;
        TRect R = L.LineTextRect;
        const int32_t Start = AlongStart(L.CharRects.size() > 1 ? L.CharRects[1] : L.LineTextRect, Vertical) + Offset;
        SetAlong(R, Vertical, Start, Start + Width);
        // The composition may be set in a larger font than the line: the underline goes under it.
        int32_t Out = ImeFontHeight > 0 && ImeFontHeight != FontHeight ? (ImeFontHeight - FontHeight) / 2 : 0;
        const RMadomidashi M = A.StringInfoList()->GetMadomidashi(U.StringNo);
        if (M.Enable && M.MadomidashiTargetEndElement >= U.StartElement) Out += W.Now.LineHeight / 2;
        (Vertical ? R.Right : R.Bottom) += Out;
        RLineProperty P = U.LineProperty;
        P.Color = TextColor;
        AllDrawLinePropertyOnRect(R, Clip, P, Vertical, FontHeight, 0, wpkNone);
    }
}

// --- Rules of a line ----------------------------------------------------------------------------

void DrawGapline(TWork& W, const RLineRects& L, TAlphaColor BackColor, TDrawingSideOfText Side, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RLineProperty& P = S.GaplineLineProperty;
    if (!S.GaplineVisible || S.GaplineKind != gkLineSpaceLine || !LinePropertyOnSide(P, Side)) return;
    // The line must lie in the block; without line spaces its own band tells (an empty rectangle
    // would overlap anything).
    const TRect& Space = IsRectNotEmpty(L.LineMainUpperHalfLineSpaceRect) ? L.LineMainUpperHalfLineSpaceRect
                                                                          : L.LineMainRect;
    if (!IsRectNotEmpty(Space) || !IsRectOverlap(Space, L.BlockTextRect)) return;
    const int32_t FontHeight = W.Now.FontHeight;
    AllDrawLinePropertyOnRect(L.LineMainRect, Clip, P, S.Vertical, FontHeight, BackColor, wpkNone);
    // A rule far out in the line space belongs to the gap after the line: the line at the block's
    // open edge (its first line across horizontally, its last vertically) gets the gap before it
    // too, so that every line of the block is ruled on both sides.
    if (P.PositionRatio >= 0.8f && (S.Vertical ? L.IsEndLineNoInBlock : L.IsStartLineNoInBlock)) {
        RLineProperty Mirrored = P;
        Mirrored.PositionRatio = -P.PositionRatio;
        AllDrawLinePropertyOnRect(L.LineMainRect, Clip, Mirrored, S.Vertical, FontHeight, BackColor, wpkNone);
    }
}

namespace {

// The view lines of string StringNo: first and last; -1 when it has none.
void StringLines(TWork& W, int32_t StringNo, int32_t& First, int32_t& Last) {
    TLineInfoList& Lines = *W.Analyze->LineInfoList();
    First = StringNo >= 0 ? Lines.StringNoToLineNo(StringNo) : -1;
    Last = StringNo >= 0 ? Lines.GetEndLineNoOfStringNo(StringNo) : -1;
}

// The longest text of the lines strictly between the enclosure's start tag line and its end
// tag line; only lines in view are measured (the others have no sizes yet).
int32_t GetKeikakomiMaxCharsSize(TWork& W, int32_t StartStringNo, int32_t EndStringNo) {
    int32_t StartFirst, StartLast, EndFirst, EndLast;
    StringLines(W, StartStringNo, StartFirst, StartLast);
    StringLines(W, EndStringNo, EndFirst, EndLast);
    if (StartFirst < 0 || !W.StartEnd) return 0;
    const int32_t ViewStart = W.StartEnd->FViewStartLineNo, ViewEnd = W.StartEnd->FViewEndLineNo;
    const int32_t From = std::max(StartFirst + 1, ViewStart);
    const int32_t To = std::min(EndLast >= 0 ? EndLast - 1 : ViewEnd, ViewEnd);
    int32_t Max = 0;
    for (int32_t LineNo = From; LineNo <= To; ++LineNo)
        Max = std::max(Max, W.Wrap->TotalTextWidthWithCharSpace(pnBody, LineNo));
    return Max;
}

}  // namespace

void DrawKeikakomi(TWinBase* Win, TWork& W, const RLineRects& L, TAlphaColor TextColor, TDrawingSideOfText Side,
                   const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!W.Analyze || !W.View || !W.Wrap || !LinePropertyOnSide(S.KeikakomiLineProperty, Side)) return;
    TStringInfoList& Info = *W.Analyze->StringInfoList();
    TKeikakomiKind Kind = Info.KeiKakomiKind(L.StringNo);
    if (Kind == kkNone) return;
    TLineInfoList& Lines = *W.Analyze->LineInfoList();
    // The tags' own paragraphs stay outside the frame: only the start tag's first line and the
    // end tag's last line carry the frame's ends.
    if (Kind == kkStart && !Lines.LineIsTopOfString(L.PainLineNo)) Kind = kkMiddle;
    if (Kind == kkEnd && !Lines.LineIsBottomOfString(L.PainLineNo)) Kind = kkMiddle;
    const RLineProperty P = LinePropertyWithColor(S.KeikakomiLineProperty, TextColor);
    const bool Vertical = S.Vertical;
    const bool NoWrap = S.WrapKind == wrNone;
    const int32_t m = TruncMul(N.CharWidth, S.KeikakomiMargin);

    // Text length of the frame.
    int32_t w = 0;
    int32_t WrapCount = 0, FixedWrap = 0;
    if (N.FixedPitch) {
        WrapCount = Info.ColumnWrapCount(L.StringNo);
        FixedWrap = Win && Win->EditSize ? Win->EditSize->GetFixedPitchWrapHankakuLength(W.WorkPain) : 0;
        if (WrapCount == 0) WrapCount = FixedWrap;
        w = WrapCount * N.HankakuCharWidthHalfCharSpaceWidth;
    } else {
        w = GetKeikakomiMaxCharsSize(W, Info.StartStringNoInKeikakomi(L.StringNo),
                                     Info.EndStringNoInKeikakomi(L.StringNo));
    }
    if (N.WysiWyg && Win) {
        const int32_t First = Lines.StringNoToLineNo(L.StringNo - Info.StringNoInKeikakomi(L.StringNo) + 1);
        int32_t Extra = First >= 0 ? GetWysiWygExtraWidth(*Win, W, First) : 0;
        if (N.FixedPitch) {
            if (FixedWrap > 0) Extra = static_cast<int32_t>(static_cast<int64_t>(Extra) * WrapCount / FixedWrap);
            Extra += m;
        }
        w += Extra;
    }

    // Along the line: head and foot of the frame.
    const int32_t Indent = LineIndentHankakuLength(W, L);
    int32_t Head = AlongStart(L.LineMainRect, Vertical) + L.LineHeadSpaceWithoutIndentWidth;
    if (Indent > 0) Head += Indent * N.HankakuCharWidth - m;
    int32_t Foot = NoWrap ? AlongEnd(L.BlockRect, Vertical) : Head + w;
    if (Indent > 0) Foot += 2 * m;

    // Across the line: the piece of the frame this line carries.
    const TRect& A = L.LineTextLineHeightRect;
    const int32_t LS = N.LineSpace, HLS = N.HalfLineSpace;
    const int32_t FirstOfBlockOut = L.IsStartLineNoInBlock ? HLS : 0;
    // Sides are the head side plus the foot side (unless lines never wrap) plus, on the tags'
    // lines, the closing side across the line, which stands Close from the line's edge.
    int32_t Sides = Vertical ? FrameSideTop : FrameSideLeft;
    if (!NoWrap) Sides |= Vertical ? FrameSideBottom : FrameSideRight;
    TRect R = Vertical ? TRect{A.Left, Head, A.Right, Foot} : TRect{Head, A.Top, Foot, A.Bottom};
    const int32_t Close = m - LS / 2;
    int32_t Closing = 0;
    if (Vertical) {
        if (Kind != kkStart) R.Right += FirstOfBlockOut;
        if (Kind == kkStart) {
            R.Right = A.Left + Close;
            Closing = FrameSideRight;
        } else if (Kind == kkEnd) {
            R.Left = A.Right - Close;
            Closing = FrameSideLeft;
        }
    } else {
        if (Kind != kkStart) R.Top -= FirstOfBlockOut;
        if (Kind == kkStart) {
            R.Top = A.Bottom - Close;
            Closing = FrameSideTop;
        } else if (Kind == kkEnd) {
            R.Bottom = A.Top + Close;
            Closing = FrameSideBottom;
        }
    }
    // A margin narrower than half the line space would put the closing side inside the enclosed
    // line's space, where the head and foot sides of that line reach past it: the piece is taken
    // from its two edges in order and keeps its closing side on the tag line's edge, so the frame
    // closes at the enclosed line's pitch box, flush with those sides.
    if (R.Left > R.Right) std::swap(R.Left, R.Right);
    if (R.Top > R.Bottom) std::swap(R.Top, R.Bottom);
    Sides |= Closing;
    if (!IsRectNotEmpty(R)) return;
    AllDrawFrameRectByLineProperty(R, Clip, P, N.FontHeight, Sides);
}

void DrawParagraphLine(TWork& W, const RLineRects& L, TAlphaColor BackColor, TDrawingSideOfText Side,
                       const TRect& Clip) {
    if (!W.Analyze || !W.StartEnd) return;
    if (L.StringNo < W.StartEnd->FEditStartStringNo || L.StringNo > W.StartEnd->FEditEndStringNo) return;
    const RLineProperty P = W.Analyze->StringInfoList()->ParagraphLineProperty(L.StringNo);
    if (!LinePropertyOnSide(P, Side) || !IsRectNotEmpty(L.CharsRect)) return;
    AllDrawLinePropertyOnRect(L.CharsRect, Clip, P, W.WorkStyle.Vertical, W.Now.FontHeight, BackColor, wpkNone);
}

void DrawSeparatorLine(TWork& W, const RLineRects& L, TAlphaColor TextColor, TAlphaColor BackColor,
                       TDrawingSideOfText Side, const TRect& Clip) {
    if (!W.Analyze) return;
    const RLineProperty P =
        LinePropertyWithColor(W.Analyze->StringInfoList()->SeparatorLineProperty(L.StringNo), TextColor);
    if (!LinePropertyOnSide(P, Side)) return;
    const bool Vertical = W.WorkStyle.Vertical;
    TRect R = L.LineMainRect;
    if (!L.PageGenkoLineCharLinePositions.empty())
        SetAlong(R, Vertical, L.GetPageGenkoLineCharLinePositionTop(), L.GetPageGenkoLineCharLinePositionBottom());
    if (!IsRectNotEmpty(R)) return;
    AllDrawLinePropertyOnRect(R, Clip, P, Vertical, W.Now.FontHeight, BackColor, wpkNone);
}

void DrawInlineJitsukiJiyoseLine(TWork& W, const RLineRects& L, TAlphaColor TextColor, TAlphaColor BackColor,
                                 TDrawingSideOfText Side, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RLineProperty P = LinePropertyWithColor(S.InlineJitsukiJiyoseLineProperty, TextColor);
    if (!S.InlineJitsukiJiyoseLineVisible || !LinePropertyOnSide(P, Side)) return;
    if (!IsRectNotEmpty(L.InLineJitsukiJiyoseIntervalRect) || !IsRectOverlap(L.LineTextRect, L.BlockTextRect)) return;
    const int32_t Cut = TruncMul(W.Now.FontHeight, 0.3f);
    TRect R = L.InLineJitsukiJiyoseIntervalRect;
    SetAlong(R, S.Vertical, AlongStart(R, S.Vertical) + Cut, AlongEnd(R, S.Vertical) - Cut);
    if (!IsRectNotEmpty(R)) return;
    AllDrawLinePropertyOnRect(R, Clip, P, S.Vertical, W.Now.FontHeight, BackColor, wpkNone);
}
