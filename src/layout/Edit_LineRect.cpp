// Character and ruby placement of one line: free functions taking the line record by reference.
// - RefreshLineRects reads the edit range's end from the range keeper (StartEnd->FEditEndLineNo)
//   for the return mark, and the indent in pixels and half-width cells from the line table
//   (IndentSize, IndentHankakuLength), which the caret rectangles also use.
// - Entries of the character arrays never reached (after a character not enabled; group members of
//   the space arrays) stay (0, 0, 0, 0) and are never moved by the alignment or the WYSIWYG spread.
// - The span of the characters (CharsRect, CharsSize) runs to the furthest character end, so a line
//   ending inside a two-line note or a vertical-row run reaches the group's end (the return mark
//   never covers a group's longer half-line); a group's space rectangle starts at the group's end.
// - The alignment shift also moves the half space before the first character when every character
//   moves. A line of a table cell is aligned against its column's wrap, not the page's.
// - GetTotalWidth(Vertical = false): the along-line length; the fixed heading passes its direction,
//   the sidebar keeps the default.
// - Half-width columns: a vertical-row run's first member counts 2 and the others 0 (as the line
//   breaker counts a run); a two-line note counts its first half-line, ceil(Length / 2) cells, the
//   half-line the character rectangles lay out.
// - Ruby: the push by the previous ruby on the same side is kept as "there is a previous ruby" plus
//   its end, never a sentinel coordinate, so rubies on lines scrolled to negative coordinates are
//   placed like any other and a ruby on the other side is never pushed.
// - A group cut by the start of the line (SmallChar.No > 1 on the first character) lays out the
//   members from its No on.
// - Vertical-row runs in a proportional font are centred by the run's width in "メイリオ" (resolved
//   through the font configuration); the half is rounded half to even (std::nearbyint).

#include "layout/Edit_LineRect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_RectAxis.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"
#include "layout/Edit_WysiWyg.h"

namespace {

// A rectangle that was laid out. Entries of the character arrays that were not reached (after a
// character that is not enabled, the members of a group in the space arrays) stay (0, 0, 0, 0).
bool IsLaidOut(const TRect& R) { return !(R == EmptyRect); }

void MoveLaidOut(ARect& Rects, size_t Index, bool Vertical, int32_t Delta) {
    if (Index < Rects.size() && IsLaidOut(Rects[Index])) MoveAlong(Rects[Index], Vertical, Delta);
}

bool IsGroupKind(TSmallCharKind Kind) {
    return Kind == sckVerticalRow || Kind == sckSmallUpper || Kind == sckSmallUnder || Kind == sckWarichu;
}

// A character that opens a character cell of its own (a plain character, a kanbun mark or the
// first member of a group): the cells that the WYSIWYG spread shares its extra dots among.
bool StartsCell(const RViewChar& VC) {
    const TSmallCharKind K = VC.SmallChar.Kind;
    return K == sckNone || K == sckKaeri || K == sckOkuri || VC.SmallChar.No == 1;
}

int32_t LastIndex(const ARect& Rects) { return static_cast<int32_t>(Rects.size()) - 1; }

int32_t FixedPitchWrapLengthOf(TWinBase* Win, TWork* Work) {
    return Win && Win->EditSize ? Win->EditSize->GetFixedPitchWrapHankakuLength(Work->WorkPain) : 0;
}

// The wrap length in half-width columns that alignment and the free caret measure against.
int32_t WrapLengthOf(TWinBase* Win, TWork* Work) {
    return Work->Now.WrapHankakuLengthEnable ? Work->Now.PartitionWrapHankakuLength : FixedPitchWrapLengthOf(Win, Work);
}

// The half-width columns one character takes (see the rules at GetHankakuLengthOfLine).
int32_t HankakuCountOfChar(TWork* Work, const RViewChar& VC, int32_t CountSoFar) {
    const bool Vertical = Work->WorkStyle.Vertical;
    const RSmallCharInfo& Small = VC.SmallChar;
    // A vertical-in-horizontal run stands upright in one full-width cell: its first member takes
    // the cell's two columns, the others none (as the line breaker counts them).
    if (Vertical && Small.Kind == sckVerticalRow) return Small.No == 1 ? 2 : 0;
    if (Small.Kind == sckSmallUpper || Small.Kind == sckSmallUnder) return 1;
    if (Small.Kind == sckWarichu) {
        // A two-line note is as long as its first half-line, ceil(Length / 2) cells.
        const int32_t HalfLine = std::max((Small.Length + 1) / 2, 1);
        return Small.No <= HalfLine ? 1 : 0;
    }
    const int32_t Tab = StrOption.TabLength;
    if (VC.OneChar == u"\t" && Tab > 0) return CountSoFar % Tab == 0 ? 1 : Tab - CountSoFar % Tab + 1;
    if (VC.Hankaku()) return 1;
    if (Work->WorkStyle.KutotenKagikakkoEnable && Work->Now.FixedPitch && VC.KutenKakkoPart > 0) return 1;
    return 2;
}

}  // namespace

void RLineRects::Init() { *this = RLineRects(); }

void RLineRects::MoveDown(int32_t Dy) {
    const auto Move = [Dy](TRect& R) {
        if (!IsLaidOut(R)) return;
        R.Top += Dy;
        R.Bottom += Dy;
    };
    // The block's rectangles belong to the partition, not the line.
    for (TRect* R : {&LineHeightRectWithPrevNext, &LineHeightRect, &LineRect, &UpperHalfLineSpaceRect,
                     &UnderHalfLineSpaceRect, &UpperLineSpaceRect, &UnderLineSpaceRect, &LineNoLineHeightRect,
                     &LineNoRect, &LineMainLineHeightRect, &LineMainRect, &LineMainUpperLineSpaceRect,
                     &LineMainUpperHalfLineSpaceRect, &LineMainUnderHalfLineSpaceRect, &LineHeadSpaceLineHeightRect,
                     &LineHeadSpaceRect, &LineTextLineHeightRect, &LineTextRect, &CharsLineHeightRect, &CharsRect,
                     &ReturnLineHeightRect, &ReturnRect, &ReturnLineHeightRectWithHalfCharSpace,
                     &ReturnRectWithHalfCharSpace, &LineTextTailMarginLineHeightRect, &LineTextTailMarginRect,
                     &InLineJitsukiJiyoseIntervalRect})
        Move(*R);
    for (ARect* Rects : {&CharLineHeightRects, &CharRects, &CharSpaceLineHeightRects, &CharSpaceRects})
        for (TRect& R : *Rects) Move(R);
    for (RRubiRect& Rubi : RubiRects) Move(Rubi.Rect);
}

void RLineRects::RefreshLineRects(TWinBase* Win, TWork* Work, const TRect& PartitionRect, const TRect& PartitionLineNoRect,
                                  const TRect& PartitionTextRect, const TRect& PartitionWrapOutRect, const TRect& A,
                                  const TRect& G, int32_t AStringNo, int32_t LineNo, int32_t StartLineNo,
                                  int32_t EndLineNo, int32_t FixedPitchWrapHankakuLength, int32_t JiyoseCount,
                                  int32_t InLineJiyoseCharLength, TAlignment Alignment, bool LineNoVisible,
                                  bool AIsLineBottomOver, bool WrapOutVisible) {
    if (!Work || !IsRectNotEmpty(A)) return;
    const RWorkNow& Now = Work->Now;
    const RWorkStyle& Style = Work->WorkStyle;
    const bool V = Style.Vertical;
    TLineInfoList& Lines = *Work->Analyze->LineInfoList();

    Init();
    Enable = StartLineNo <= LineNo && LineNo <= EndLineNo;
    Pain = pnBody;
    StringNo = AStringNo;
    PainLineNo = LineNo;
    IsStartLineNoInBlock = LineNo == StartLineNo;
    IsEndLineNoInBlock = LineNo == EndLineNo;
    IsLineBottomOver = AIsLineBottomOver;

    // Bands across the line.
    BlockRect = PartitionRect;
    BlockTextRect = PartitionTextRect;
    LineHeightRect = A;
    LineRect = G;
    LineHeightRectWithPrevNext = A;
    UpperHalfLineSpaceRect = A;
    UnderHalfLineSpaceRect = A;
    if (V) {
        const int32_t W = A.Right - A.Left;
        LineHeightRectWithPrevNext.Left -= W;
        LineHeightRectWithPrevNext.Right += W;
        UpperHalfLineSpaceRect.Left = G.Right;
        UnderHalfLineSpaceRect.Right = G.Left;
    } else {
        const int32_t H = A.Bottom - A.Top;
        LineHeightRectWithPrevNext.Top -= H;
        LineHeightRectWithPrevNext.Bottom += H;
        UpperHalfLineSpaceRect.Bottom = G.Top;
        UnderHalfLineSpaceRect.Top = G.Bottom;
    }
    UpperLineSpaceRect = UpperHalfLineSpaceRect;
    UnderLineSpaceRect = UnderHalfLineSpaceRect;

    // Parts along the line: line number, main part (up to the wrap-out area).
    LineMainLineHeightRect = A;
    LineMainRect = G;
    if (LineNoVisible) {
        const int32_t LineNoEnd = AlongEnd(PartitionLineNoRect, V);
        LineNoLineHeightRect = A;
        LineNoRect = G;
        SetAlongEnd(LineNoLineHeightRect, V, LineNoEnd);
        SetAlongEnd(LineNoRect, V, LineNoEnd);
        SetAlongStart(LineMainLineHeightRect, V, LineNoEnd);
        SetAlongStart(LineMainRect, V, LineNoEnd);
    }
    if (WrapOutVisible) {
        const int32_t WrapOutStart = AlongStart(PartitionWrapOutRect, V);
        SetAlongEnd(LineMainLineHeightRect, V, WrapOutStart);
        SetAlongEnd(LineMainRect, V, WrapOutStart);
    }
    if (Style.LineSpaceRatio > 0) {
        LineMainUpperHalfLineSpaceRect = LineMainLineHeightRect;
        LineMainUnderHalfLineSpaceRect = LineMainLineHeightRect;
        if (V) {
            LineMainUpperHalfLineSpaceRect.Left = LineMainRect.Right;
            LineMainUnderHalfLineSpaceRect.Right = LineMainRect.Left;
        } else {
            LineMainUpperHalfLineSpaceRect.Bottom = LineMainRect.Top;
            LineMainUnderHalfLineSpaceRect.Top = LineMainRect.Bottom;
        }
        LineMainUpperLineSpaceRect = LineMainUpperHalfLineSpaceRect;
    }

    // Head space (head margin, half a character space, the indent), moved by the char scroll.
    const int32_t IndentSize = Lines.IndentSize(LineNo);
    LineHeadSpaceWithoutIndentWidth = Now.LineTextHeadMargin + Now.HalfCharSpace;
    LineHeadSpaceWidth = LineHeadSpaceWithoutIndentWidth + IndentSize;
    const int32_t HeadStart =
        AlongStart(LineMainRect, V) - (Work->Scroll ? Work->Scroll->ScrollCharVolume() : 0);
    LineHeadSpaceLineHeightRect = LineMainLineHeightRect;
    LineHeadSpaceRect = LineMainRect;
    SetAlong(LineHeadSpaceLineHeightRect, V, HeadStart, HeadStart + LineHeadSpaceWidth);
    SetAlong(LineHeadSpaceRect, V, HeadStart, HeadStart + LineHeadSpaceWidth);
    LineTextHeadMarginEnable = IsRectNotEmpty(LineHeadSpaceRect);
    LineTextLineHeightRect = LineMainLineHeightRect;
    LineTextRect = LineMainRect;
    SetAlongStart(LineTextLineHeightRect, V, HeadStart + LineHeadSpaceWidth);
    SetAlongStart(LineTextRect, V, HeadStart + LineHeadSpaceWidth);

    if (!IsLineBottomOver) {
        const bool HeadingFont = Now.HeadingBodyFontNameEnable && Work->Analyze->StringInfoList()->IsHeading(StringNo);
        RefreshLineCharRects(Win, Work, pnBody, LineNo, Now.FixedPitch, V,
                             HeadingFont ? Style.HeadingBodyFontName : Now.FontName, Now.FontHeight,
                             Now.HankakuCharWidth, Now.CharSpace, Now.HalfCharSpace, FixedPitchWrapHankakuLength, *this);
    }
    int32_t Dx = 0, Dy = 0;
    AdjustAlignment(Win, Work, Alignment, IndentSize, JiyoseCount, InLineJiyoseCharLength, Dx, Dy);

    const int32_t TextStart = AlongStart(LineTextRect, V);
    LineTextTailMarginLineHeightRect = LineTextLineHeightRect;
    LineTextTailMarginRect = LineTextRect;
    SetAlongStart(LineTextTailMarginLineHeightRect, V, TextStart + CharsSize);
    SetAlongStart(LineTextTailMarginRect, V, TextStart + CharsSize);
    LineTextTailMarginEnable = IsRectNotEmpty(LineTextTailMarginRect);

    if (Work->StartEnd && Work->StartEnd->FEditEndLineNo >= LineNo && Lines.IsReturn(LineNo)) {
        ReturnWidth = LineNo == Work->Analyze->LineCount() - 1 ? Now.EofWidth : Now.ReturnWidth;
        RefreshLineReturnRect(Work, V);
        for (TRect* R : {&ReturnLineHeightRect, &ReturnRect, &ReturnLineHeightRectWithHalfCharSpace,
                         &ReturnRectWithHalfCharSpace}) {
            R->Left += Dx;
            R->Right += Dx;
            R->Top += Dy;
            R->Bottom += Dy;
        }
    }
    RefreshLineRubiRects(Work, Now.FontHeight, V, *this);
}

void RLineRects::AdjustAlignment(TWinBase* Win, TWork* Work, TAlignment Alignment, int32_t IndentSize,
                                 int32_t JiyoseCount, int32_t InLineJiyoseCharLength, int32_t& Dx, int32_t& Dy) {
    Dx = 0;
    Dy = 0;
    if (!Work) return;
    const int32_t C = InLineJiyoseCharLength;
    if (Alignment == amTentuki || !Work->Analyze->LineInfoList()->IsReturn(PainLineNo) || (C > 0 && CharLength < C))
        return;
    const RWorkNow& Now = Work->Now;
    const RWorkStyle& Style = Work->WorkStyle;
    const bool V = Style.Vertical;
    const TStringInfoList& Strings = *Work->Analyze->StringInfoList();

    // F: the room the aligned text takes from the line start, text included.
    JitukiJiyoseCenteringIndentHankakuLength = 0;
    const int32_t W = WrapLengthOf(Win, Work);
    const int32_t ViewLength = Work->Analyze->ViewLineHankakuLength(PainLineNo);
    const bool FreeCaretColumns = Now.FreeCaretEnable && Style.WrapKind != wrNone;
    const int32_t J = JiyoseCount;
    int32_t F = 0;
    switch (Alignment) {
        case amJituki:
            if (J > 0)
                F = (Now.FixedPitch || J % 2 != 0) ? J * (Now.HankakuCharWidth + Now.HalfCharSpace)
                                                   : (J / 2) * Now.CharWidthCharSpaceWidth;
            F += CharsSize;
            if (FreeCaretColumns) JitukiJiyoseCenteringIndentHankakuLength = W - J - ViewLength;
            break;
        case amCentering:
            if (FreeCaretColumns) {
                const int32_t H = (W - ViewLength) / 2;
                const int32_t After = (W - ViewLength) / 4 + (H % 2 != 0 ? 1 : 0);
                // The cells left empty before the text as it is placed (whole cells after it), not
                // the half of the rest: with an odd rest the two differ by a half-width cell, and
                // the free caret's cells before and after the text would overlap it.
                JitukiJiyoseCenteringIndentHankakuLength = std::max(W - ViewLength - 2 * After, 0);
                F = After * Now.CharWidthCharSpaceWidth + CharsSize;
            } else {
                F = (AlongLength(LineTextLineHeightRect, V) - CharsSize) / 2 + CharsSize;
            }
            break;
        default:
            break;
    }

    // D: the length the paragraph may fill.
    // A block's count is cut to the line as its lines were broken: at the count itself, a raised
    // or centred line of a block wider than a short manuscript line was pushed past the line's foot.
    int32_t Z = Strings.GetJizumeHakakuLength(StringNo);
    if (Z > 0) {
        const int32_t Indent = Strings.GetIndentHakakuLength(StringNo);
        Z = Work->Wrap->ActiveWrap()->JizumeColumns(Z, Indent) + Indent;
    } else if (Z == 0 && Now.WrapHankakuLengthEnable)
        Z = Now.PartitionWrapHankakuLength;
    // A line of a table cell fills its column, not the page: measured against the page, a raised
    // line was pushed past the cell's end and its tail cut off.
    const TCellInfoList* Cells = Style.CellEnable ? Work->Analyze->CellInfoList() : nullptr;
    const RRowCol Cell = Cells ? Cells->GetRowCol(PainLineNo) : RRowCol{-1, -1, false};
    int32_t D = 0;
    if (Now.FixedPitch) {
        if (Z <= 0 && !Cell.IsEmpty()) Z = Work->CellFixedPitchHankakuLength(Cell);
        if (Z <= 0) Z = FixedPitchWrapLengthOf(Win, Work);
        D = Z * (Now.HankakuCharWidth + Now.HalfCharSpace) - 2 * Now.HalfCharSpace;
    } else if (!Cell.IsEmpty()) {
        D = Work->CellProportionalDrawWidth(Cell);
    } else {
        D = Win && Win->EditSize ? Win->EditSize->GetProportionalAndFixedPitchWrapDrawWidth(Work->WorkPain) : 0;
    }
    if (Now.WysiWyg && C == 0 && Win) D += GetWysiWygExtraWidth(*Win, *Work, PainLineNo);

    const int32_t Shift = std::max(D - IndentSize - F, 0);
    if (Shift == 0) return;
    JitukiJiyoseIndentSize = Shift;
    (V ? Dy : Dx) = Shift;

    int32_t First = 1;
    if (C > 0) First = CharLength < 2 ? 1 : CharLength + 1 - C;
    MoveAlong(CharsRect, V, Shift);
    // The half space before the first character goes with it.
    const size_t From = First == 1 ? 0 : static_cast<size_t>(First);
    for (size_t I = static_cast<size_t>(First); I < CharRects.size(); ++I) {
        MoveLaidOut(CharRects, I, V, Shift);
        MoveLaidOut(CharLineHeightRects, I, V, Shift);
    }
    for (size_t I = From; I < CharSpaceRects.size(); ++I) {
        MoveLaidOut(CharSpaceRects, I, V, Shift);
        MoveLaidOut(CharSpaceLineHeightRects, I, V, Shift);
    }
    if (C > 0 && First > 1 && First <= LastIndex(CharRects)) {
        const TRect& Still = CharRects[static_cast<size_t>(First - 1)];
        const TRect& Moved = CharRects[static_cast<size_t>(First)];
        InLineJitsukiJiyoseIntervalRect = Moved;
        SetAlong(InLineJitsukiJiyoseIntervalRect, V, AlongEnd(Still, V), AlongStart(Moved, V));
    }
    CharsSize += Shift;
    LineHeadSpaceWidth += Shift;
    SetAlongEnd(LineHeadSpaceLineHeightRect, V, AlongEnd(LineHeadSpaceLineHeightRect, V) + Shift);
    SetAlongEnd(LineHeadSpaceRect, V, AlongEnd(LineHeadSpaceRect, V) + Shift);
}

void RLineRects::RefreshLineReturnRect(TWork* Work, bool Vertical) {
    if (!Work) return;
    const int32_t H = Work->Now.HalfCharSpace;
    const int32_t RW = ReturnWidth;
    int32_t Start = 0;  // where the with-half-space pair starts
    int32_t MarkStart = 0;
    if (CharsSize != 0) {
        ReturnLineHeightRect = ReturnLineHeightRectWithHalfCharSpace = CharsLineHeightRect;
        ReturnRect = ReturnRectWithHalfCharSpace = CharsRect;
        const int32_t E = AlongEnd(CharsLineHeightRect, Vertical);
        Start = Vertical ? E - 1 : E;
        MarkStart = E + H;
    } else {
        ReturnLineHeightRect = ReturnLineHeightRectWithHalfCharSpace = LineTextLineHeightRect;
        ReturnRect = ReturnRectWithHalfCharSpace = LineTextRect;
        Start = AlongStart(LineTextRect, Vertical);
        MarkStart = Start + H;
    }
    SetAlong(ReturnLineHeightRectWithHalfCharSpace, Vertical, Start, Start + 2 * H + RW);
    SetAlong(ReturnRectWithHalfCharSpace, Vertical, Start, Start + 2 * H + RW);
    SetAlong(ReturnLineHeightRect, Vertical, MarkStart, MarkStart + RW);
    SetAlong(ReturnRect, Vertical, MarkStart, MarkStart + RW);

    TEditWorkAnalyze& Analyze = *Work->Analyze;
    const int32_t LastLineNo = Analyze.LineCount() - 1;
    KaiPageEnable =
        Analyze.StringInfoList()->KaiPage(StringNo + 1) && Analyze.LineInfoList()->LineIsBottomOfString(PainLineNo);
    const bool Mark = IsRectNotEmpty(ReturnRect);
    ReturnEnable = Mark && PainLineNo < LastLineNo;
    const int32_t EditEndLineNo = Work->StartEnd ? Work->StartEnd->FEditEndLineNo : LastLineNo;
    EofEnable = Mark && (PainLineNo == LastLineNo || PainLineNo == EditEndLineNo);
}

int32_t RLineRects::GetTotalWidth(bool Vertical) const {
    int32_t Total = 0;
    for (int32_t I = 1; I <= CharLength; ++I) {
        if (I <= LastIndex(CharRects)) Total += AlongLength(CharRects[static_cast<size_t>(I)], Vertical);
        if (I <= LastIndex(CharSpaceRects)) Total += AlongLength(CharSpaceRects[static_cast<size_t>(I)], Vertical);
    }
    return Total;
}

TResultEnable RLineRects::GetCharRectResultEnable(TWork* Work, int32_t CharIndex, bool Vertical, RViewChar& VC,
                                                  TRect& CharRect) const {
    const RViewChar* At = nullptr;
    const TResultEnable R = CharRectResultEnable(Work, CharIndex, Vertical, At, CharRect);
    if (At) VC = *At;
    else VC.Init();
    return R;
}

TResultEnable RLineRects::CharRectResultEnable(TWork* Work, int32_t CharIndex, bool Vertical, const RViewChar*& VC,
                                               TRect& CharRect) const {
    VC = nullptr;
    CharRect = TRect();
    if (!Work || CharIndex < 1 || CharIndex > CharLength || CharIndex > LastIndex(CharRects)) return rsNotEnable;
    VC = Work->View->ViewCharAt(Pain, PainLineNo, CharIndex);
    if (!VC || !VC->Enable()) return rsNotEnable;
    CharRect = CharRects[static_cast<size_t>(CharIndex)];
    // Scrolled off before the line's main part, or beyond the glyph band's end.
    if (AlongEnd(CharRect, Vertical) <= AlongStart(LineMainRect, Vertical)) return rsNotEnable;
    if (AlongStart(CharRect, Vertical) >= AlongEnd(LineRect, Vertical)) return rsEnd;
    return IsRectOverlap(CharRect, BlockRect) ? rsEnable : rsNotEnable;
}

TRect RLineRects::GetLineBottomCharRect(TWork* AWork, const String& S) const {
    if (!AWork || CharLength < 1 || CharLength > LastIndex(CharRects)) return TRect();
    const RViewChar VC = AWork->View->GetViewChar(Pain, PainLineNo, CharLength);
    return VC.Enable() && VC.OneChar == S ? CharRects[static_cast<size_t>(CharLength)] : TRect();
}

int32_t RLineRects::GetPageGenkoLineCharLinePositionTop() const {
    return PageGenkoLineCharLinePositions.empty() ? 0 : PageGenkoLineCharLinePositions.front();
}

int32_t RLineRects::GetPageGenkoLineCharLinePositionBottom() const {
    return PageGenkoLineCharLinePositions.empty() ? 0 : PageGenkoLineCharLinePositions.back();
}

int32_t RLineRects::GetHankakuLengthOfLine(TWork* Work) const {
    if (!Work) return 0;
    int32_t Count = 0;
    for (int32_t I = 1; I <= CharLength; ++I) {
        const RViewChar VC = Work->View->GetViewChar(Pain, PainLineNo, I);
        if (VC.OneChar.empty()) continue;
        Count += HankakuCountOfChar(Work, VC, Count);
    }
    return Count;
}

int32_t RLineRects::CharIndexToHankakuIndex(TWork* Work, int32_t CharIndex) const {
    if (!Work) return 0;
    const bool V = Work->WorkStyle.Vertical;
    int32_t Count = 0;
    for (int32_t I = 1; I <= CharIndex; ++I) {
        RViewChar VC;
        TRect R;
        const TResultEnable Result = GetCharRectResultEnable(Work, I, V, VC, R);
        if (Result == rsEnd || !VC.Enable()) return 0;
        if (Result == rsNotEnable) continue;
        Count += HankakuCountOfChar(Work, VC, Count);
    }
    return Count;
}

int32_t RLineRects::HankakuIndexToCharIndex(TWork* Work, int32_t HankakuIndex) const {
    if (!Work) return 0;
    const bool V = Work->WorkStyle.Vertical;
    int32_t Count = 0;
    for (int32_t I = 1; I <= CharLength; ++I) {
        RViewChar VC;
        TRect R;
        const TResultEnable Result = GetCharRectResultEnable(Work, I, V, VC, R);
        if (Result == rsEnd || !VC.Enable()) return 0;
        if (Result == rsNotEnable) continue;
        Count += HankakuCountOfChar(Work, VC, Count);
        if (Count >= HankakuIndex) return I;
    }
    return CharLength;
}

// ---------------------------------------------------------------------------------------------
// Characters and ruby

void RefreshLineCharRects(TWinBase* Win, TWork* Work, TPain Pain, int32_t LineNo, bool FixedPitch, bool Vertical,
                          const String& FontName, int32_t FontHeight, int32_t HankakuCharWidth, int32_t CharSpace,
                          int32_t HalfCharSpace, int32_t WrapHankakuLength, RLineRects& LR) {
    if (!Work) return;
    const bool V = Vertical;
    TEditWorkView& View = *Work->View;
    LR.Pain = Pain;
    LR.CharsLineHeightRect = LR.LineTextLineHeightRect;
    LR.CharsRect = LR.LineTextRect;
    LR.CharRects = GetLineCharRects(Win, Work, LR.CharsRect, Pain, LineNo, FixedPitch, V, FontName, FontHeight,
                                    HankakuCharWidth, CharSpace, HalfCharSpace, WrapHankakuLength);
    LR.CharLength = View.GetViewCharLength(Pain, LineNo);
    const int32_t Last = LastIndex(LR.CharRects);
    const int32_t N = std::min(LR.CharLength, Last);

    LR.CharLineHeightRects.assign(LR.CharRects.size(), TRect());
    for (int32_t I = 1; I <= N; ++I) {
        const RViewChar VC = View.GetViewChar(Pain, LineNo, I);
        if (!VC.Enable()) continue;
        const TRect& R = LR.CharRects[static_cast<size_t>(I)];
        LR.CharLineHeightRects[static_cast<size_t>(I)] =
            IsGroupKind(VC.SmallChar.Kind) ? R : WithAlongOf(LR.CharsLineHeightRect, R, V);
    }

    // The span of the characters: from the first one's start to the furthest end (the last
    // character's, or a group's longer half-line when the line ends inside a group).
    if (LR.CharLength >= 1 && LR.CharLength <= Last) {
        const int32_t Start = AlongStart(LR.CharRects[1], V);
        int32_t End = AlongEnd(LR.CharRects[static_cast<size_t>(LR.CharLength)], V);
        for (int32_t I = 1; I <= LR.CharLength; ++I)
            if (IsLaidOut(LR.CharRects[static_cast<size_t>(I)]))
                End = std::max(End, AlongEnd(LR.CharRects[static_cast<size_t>(I)], V));
        SetAlong(LR.CharsLineHeightRect, V, Start, End);
        SetAlong(LR.CharsRect, V, Start, End);
        LR.CharsSize = End - Start;
    } else {
        SetAlongEnd(LR.CharsLineHeightRect, V, AlongStart(LR.CharsLineHeightRect, V));
        SetAlongEnd(LR.CharsRect, V, AlongStart(LR.CharsRect, V));
    }

    LR.CharSpaceRects = GetLineCharSpaceRects(Work, LR.CharRects, Pain, LineNo, V, HalfCharSpace);
    LR.CharSpaceLineHeightRects.assign(LR.CharSpaceRects.size(), TRect());
    for (size_t I = 0; I < LR.CharSpaceRects.size(); ++I) {
        if (!IsLaidOut(LR.CharSpaceRects[I])) continue;
        if (I > 0 && View.GetViewChar(Pain, LineNo, static_cast<int32_t>(I)).SmallChar.No >= 2) continue;
        LR.CharSpaceLineHeightRects[I] = WithAlongOf(LR.CharsLineHeightRect, LR.CharSpaceRects[I], V);
    }

    // A window heading's header characters stand half a line further along the line advance,
    // between the paragraph's first two lines. A paragraph of one line has no second line to
    // share: its heading stays on its own line, never over the next paragraph's text. Only the
    // first line holds the heading: a later line that begins with characters marked alike moves
    // nothing over the line after it. A heading too wide for a second line beside it (its indent
    // left where the heading is) stays on its own line too, over none of that line's characters,
    // and so does one on its block's last line, whose second line begins the next block (off the
    // page's text area otherwise).
    const TLineInfoList& Lines = *Work->Analyze->LineInfoList();
    if (LR.StringNo >= 0 && !LR.IsEndLineNoInBlock && Work->Analyze->StringInfoList()->IsMadomidashi(LR.StringNo) &&
        Lines.LineCountOfString(LR.StringNo) >= 2 && Lines.LineNoInString(LineNo) == 0) {
        const int32_t Offset = Work->Now.LineHeight / 2;
        // Where the second line's text begins along this line.
        const int32_t SecondStart = AlongStart(LR.LineTextRect, V) - Lines.IndentSize(LineNo) + Lines.IndentSize(LineNo + 1);
        int32_t HeadingLast = 0;
        for (int32_t I = 1; I <= N; ++I) {
            const RViewChar VC = View.GetViewChar(Pain, LineNo, I);
            if (!VC.Enable()) continue;
            if (!VC.Status.Contains(csMadomidashi)) break;
            HeadingLast = I;
        }
        // The last character's cell holds the gap after the heading, which the second line's
        // indent may end a few dots short of: a second line that begins before the middle of
        // that cell stands under the heading.
        if (HeadingLast > 0) {
            const TRect& Last = LR.CharRects[static_cast<size_t>(HeadingLast)];
            if (SecondStart < (AlongStart(Last, V) + AlongEnd(Last, V)) / 2) HeadingLast = 0;
        }
        for (int32_t I = 1; I <= HeadingLast; ++I) {
            const RViewChar VC = View.GetViewChar(Pain, LineNo, I);
            if (!VC.Enable()) continue;
            for (ARect* Rects : {&LR.CharRects, &LR.CharLineHeightRects}) {
                TRect& R = (*Rects)[static_cast<size_t>(I)];
                if (V) {
                    R.Left -= Offset;
                    R.Right -= Offset;
                } else {
                    R.Top += Offset;
                    R.Bottom += Offset;
                }
            }
        }
    }
}

ARect GetLineCharRects(TWinBase* Win, TWork* Work, const TRect& StartRect, TPain Pain, int32_t LineNo, bool FixedPitch,
                       bool Vertical, const String& FontName, int32_t FontHeight, int32_t /*HankakuCharWidth*/,
                       int32_t CharSpace, int32_t HalfCharSpace, int32_t WrapHankakuLength) {
    ARect Result;
    if (!Work) return Result;
    if (Pain == pnBody && Work->Analyze->LineTextLength(LineNo) == 0) return Result;
    TEditWorkView& View = *Work->View;
    const int32_t N = View.GetViewCharLength(Pain, LineNo);
    if (N <= 0) return Result;
    const bool V = Vertical;
    Result.assign(static_cast<size_t>(N) + 1, TRect());
    TRect Cur = StartRect;
    int32_t Reached = 0;  // the last index laid out
    int32_t I = 1;
    while (I <= N) {
        const RViewChar VC = View.GetViewChar(Pain, LineNo, I);
        if (!VC.Enable()) break;
        int32_t Advance = 1;
        if (IsGroupKind(VC.SmallChar.Kind)) {
            ARect Rects;
            int32_t EndX = 0, EndY = 0;
            GetMultiCharRects(Work, Cur, Pain, LineNo, VC, I, FixedPitch, V, FontName, FontHeight, Rects, EndX, EndY);
            if (VC.SmallChar.Kind == sckVerticalRow && !FixedPitch && !Rects.empty()) {
                // Centred across the column by the width of the run set in a proportional font.
                const int32_t TextWidth = GetTextDrawWidth(VC.SmallChar.AllStr, u"メイリオ",
                                                           Rects.front().Bottom - Rects.front().Top, false);
                const int32_t Shift =
                    static_cast<int32_t>(std::nearbyint((StartRect.Right - StartRect.Left - TextWidth) / 2.0));
                for (TRect& R : Rects) {
                    R.Left += Shift;
                    R.Right += Shift;
                }
            }
            Advance = std::max(static_cast<int32_t>(Rects.size()), 1);
            for (size_t K = 0; K < Rects.size() && I + static_cast<int32_t>(K) <= N; ++K)
                Result[static_cast<size_t>(I) + K] = Rects[K];
            SetAlongEnd(Cur, V, V ? EndY : EndX);
        } else {
            const RDim Size = Work->Wrap->GetCharSize(Pain, LineNo, I);
            SetAlongEnd(Cur, V, AlongStart(Cur, V) + (V ? Size.Height : Size.Width));
            TRect R = Cur;
            // Centred across the glyph band when its size differs from the font height.
            if (V && Size.Width != FontHeight) {
                R.Left -= (Size.Width - FontHeight) / 2;
                R.Right = R.Left + Size.Width;
            } else if (!V && Size.Height != FontHeight) {
                R.Top -= (Size.Height - FontHeight) / 2;
                R.Bottom = R.Top + Size.Height;
            }
            Result[static_cast<size_t>(I)] = R;
        }
        Reached = std::min(I + Advance - 1, N);

        int32_t Spacing = 0;
        if (CharSpace > 0) {
            if (FixedPitch && !VC.Status.Contains(csVerticalRow)) {
                const bool Half = VC.Status.Contains(csHankaku) || VC.Status.Contains(csTab) ||
                                  VC.SmallChar.Kind == sckSmallUpper || VC.SmallChar.Kind == sckSmallUnder;
                Spacing = Half ? HalfCharSpace : CharSpace;
            } else {
                Spacing = CharSpace;
            }
        }
        SetAlongStart(Cur, V, AlongEnd(Cur, V) + Spacing);
        I += Advance;
    }

    // WYSIWYG: the dots a screen line lacks against the printed line, spread over its cells.
    if (Pain == pnBody && Work->Now.WysiWyg && Win) {
        int32_t X = GetWysiWygExtraWidth(*Win, *Work, LineNo);
        if (X != 0) {
            int32_t K = 0;
            for (int32_t J = 1; J <= Reached; ++J)
                if (StartsCell(View.GetViewChar(Pain, LineNo, J))) ++K;
            if (FixedPitch) K = std::max(K, WrapHankakuLength / 2);
            const TLineInfoList& Lines = *Work->Analyze->LineInfoList();
            const int32_t Indent = Lines.IndentHankakuLength(LineNo);
            int32_t Offset = 0;
            // An indented line's indent takes a share of the difference, in its direction: a
            // line that is longer on screen than printed also starts earlier, so it ends where
            // the printed line does and not past the partition.
            if (Indent > 0) {
                const int32_t S = std::min(std::abs(X), FixedPitch ? Indent : Indent / 2);
                Offset = X > 0 ? S : -S;
                X -= Offset;
            }
            const int32_t AbsX = std::abs(X);
            const int32_t Sign = X < 0 ? -1 : 1;
            const bool ContinuedIndented = Indent > 0 && Lines.LineNoInString(LineNo) > 0;
            int32_t Counted = 0;
            for (int32_t J = 1; J <= Reached; ++J) {
                if (StartsCell(View.GetViewChar(Pain, LineNo, J))) {
                    ++Counted;
                    if (Counted <= AbsX && K > 0 && !(ContinuedIndented && J == 1))
                        Offset += Sign * (AbsX / K + (Counted <= AbsX % K ? 1 : 0));
                }
                MoveLaidOut(Result, static_cast<size_t>(J), V, Offset);
            }
        }
    }
    return Result;
}

void GetMultiCharRects(TWork* Work, const TRect& Cur, TPain Pain, int32_t LineNo, const RViewChar& VC,
                       int32_t CharIndex, bool FixedPitch, bool Vertical, const String& /*FontName*/,
                       int32_t FontHeight, ARect& Rects, int32_t& EndX, int32_t& EndY) {
    Rects.clear();
    EndX = Cur.Right;
    EndY = Cur.Bottom;
    const RSmallCharInfo& Small = VC.SmallChar;
    if (!Work || !IsGroupKind(Small.Kind)) return;
    const float P = Work->WorkStyle.SmallUpperUnderPosition;
    const int32_t Length = std::max(Small.Length, 1);
    // A group cut by the start of the line begins at its member No.
    const int32_t FirstMember = std::clamp(Small.No, 1, Length) - 1;
    const int32_t CurWidth = Cur.Right - Cur.Left, CurHeight = Cur.Bottom - Cur.Top;
    const int32_t G = TruncPixels(FontHeight * 0.1), Gh = G / 2;
    const int32_t M = std::max((Length + 1) / 2, 1);  // members of a note's first half-line
    int32_t SumWidth = 0;
    for (int32_t K = FirstMember; K < Length; ++K) {
        const RDim Size = Work->Wrap->GetCharSize(Pain, LineNo, CharIndex + K - FirstMember);
        const int32_t W = Size.Width, H = Size.Height;
        const bool FirstRect = Rects.empty();
        const TRect Prev = FirstRect ? Cur : Rects.back();
        TRect R = Cur;
        switch (Small.Kind) {
            case sckVerticalRow:
                if (!FirstRect) R.Left = Prev.Right;
                R.Right = R.Left + W;
                R.Bottom = R.Top + H;
                EndY = FirstRect ? R.Bottom : std::max(EndY, R.Bottom);
                SumWidth += W;
                break;
            case sckSmallUpper:
            case sckSmallUnder:
                if (Vertical) {
                    if (!FirstRect) R.Top = Prev.Bottom;
                    R.Bottom = R.Top + H;
                    R.Left = Small.Kind == sckSmallUpper ? Cur.Right + TruncPixels(W * P) - W
                                                         : Cur.Left - TruncPixels(W * P) + 1;
                    R.Right = R.Left + W;
                    EndY = R.Bottom;
                } else {
                    if (!FirstRect) R.Left = Prev.Right;
                    R.Right = R.Left + W;
                    R.Top = Small.Kind == sckSmallUpper ? Cur.Top - TruncPixels(H * P)
                                                        : Cur.Bottom + TruncPixels(H * P) - H - 1;
                    R.Bottom = R.Top + H;
                    EndX = R.Right;
                }
                break;
            default: {  // sckWarichu: two half-lines
                const bool FirstLine = K < M;
                const int32_t T = K % M;
                const bool EndsHalfLine = K == M - 1 || K == Length - 1;
                if (Vertical) {
                    if (FirstLine) {
                        R.Left = Cur.Right + G - CurWidth / 2 - Gh;
                        R.Right = R.Left + W;
                    } else {
                        R.Right = Cur.Right - CurWidth / 2 - Gh;
                        R.Left = R.Right - W;
                    }
                    R.Top = Cur.Top + H * T;
                    R.Bottom = R.Top + H;
                    if (EndsHalfLine) EndY = Cur.Top + M * H;
                } else {
                    if (FirstLine) {
                        R.Bottom = Cur.Top + CurHeight / 2 + Gh - G;
                        R.Top = R.Bottom - H;
                    } else {
                        R.Top = Cur.Top + CurHeight / 2 + Gh;
                        R.Bottom = R.Top + H;
                    }
                    R.Left = Cur.Left + W * T;
                    R.Right = R.Left + W;
                    if (EndsHalfLine) EndX = Cur.Left + M * W;
                }
                break;
            }
        }
        Rects.push_back(R);
    }
    if (Small.Kind == sckVerticalRow && FixedPitch) {
        const int32_t Shift = (CurWidth - SumWidth) / 2;
        for (TRect& R : Rects) {
            R.Left += Shift;
            R.Right += Shift;
        }
    }
}

ARect GetLineCharSpaceRects(TWork* Work, const ARect& CharRects, TPain Pain, int32_t LineNo, bool Vertical,
                            int32_t HalfCharSpace) {
    ARect Result;
    if (!Work || CharRects.size() < 2) return Result;
    TEditWorkView& View = *Work->View;
    const int32_t N = std::min(View.GetViewCharLength(Pain, LineNo), LastIndex(CharRects));
    if (N <= 0) return Result;
    const bool V = Vertical;
    Result.assign(static_cast<size_t>(N) + 1, TRect());
    const TRect& First = CharRects[1];
    if (IsLaidOut(First)) {
        Result[0] = First;
        SetAlong(Result[0], V, AlongStart(First, V) - HalfCharSpace, AlongStart(First, V));
    }
    for (int32_t I = 1; I <= N - 1; ++I) {
        const TRect& R = CharRects[static_cast<size_t>(I)];
        if (!IsLaidOut(R)) continue;
        const RSmallCharInfo Small = View.GetViewChar(Pain, LineNo, I).SmallChar;
        if (Small.No >= 2) continue;
        // The character, or the whole group it opens, up to the next character.
        const int32_t Members = Small.No == 1 ? std::max(Small.Length, 1) : 1;
        const int32_t Next = I + Members;
        if (Next > N || !IsLaidOut(CharRects[static_cast<size_t>(Next)])) continue;
        int32_t End = AlongEnd(R, V);
        for (int32_t K = I + 1; K < Next; ++K) End = std::max(End, AlongEnd(CharRects[static_cast<size_t>(K)], V));
        TRect Gap = R;
        SetAlong(Gap, V, End, AlongStart(CharRects[static_cast<size_t>(Next)], V));
        Result[static_cast<size_t>(I)] = Gap;
    }
    return Result;
}

namespace {

// The sizes of a ruby band beside base text of FontHeight scaled by Ratio: the base character's
// size E, how far the base stands out of the line on each side C, the ruby's size T and its gap
// from the base U.
void RubiBandSizes(const RWorkStyle& Style, bool FixedPitch, int32_t FontHeight, float Ratio, int32_t& E, int32_t& C,
                   int32_t& T, int32_t& U) {
    E = FontHeight;
    C = 0;
    if (!FixedPitch) {
        E = TruncPixels(FontHeight * static_cast<double>(Ratio));
        C = (E - FontHeight) / 2;
    }
    T = TruncPixels(E * static_cast<double>(Style.RubiFontSizeRatio));
    U = TruncPixels(E * static_cast<double>(Style.RubiPositionRatio));
}

}  // namespace

int32_t BotenMarkSize(const RWorkStyle& Style, TBotenKind Kind, int32_t FontHeight) {
    int32_t m = static_cast<int32_t>(FontHeight * Style.BotenFontSizeRatio);
    if (Kind >= btMaruBoten && Kind <= btJanomeBoten) m = static_cast<int32_t>(m * 0.6f);
    return m;
}

int32_t BotenMarkReach(int32_t FontHeight, int32_t Size) {
    // The mark glyphs are centred in their em boxes. Each mark's middle stands where the middle of
    // a half-size ruby would, a quarter of the font height out, whatever the mark's size: in the
    // half of the line space that belongs to the character's own line, clear of the character.
    // Further out a dot would stand nearer the next line's characters than its own, and a first
    // line's dots would reach past the window's edge.
    return (FontHeight - 2 * Size) / 4 + Size;
}

TRect BotenMarkRect(const TRect& CR, bool Vertical, bool Reverse, int32_t FontHeight, int32_t Size) {
    const int32_t Far = BotenMarkReach(FontHeight, Size), Near = Far - Size;
    TRect M = CR;
    if (Vertical) {
        M.Left = Reverse ? CR.Left - Far : CR.Right + Near;
        M.Right = M.Left + Size;
    } else {
        M.Top = Reverse ? CR.Bottom + Near : CR.Top - Far;
        M.Bottom = M.Top + Size;
    }
    return M;
}

void GetLineMarkReach(TWork* Work, TPain Pain, int32_t LineNo, int32_t FontHeight, int32_t& Above, int32_t& Below) {
    Above = Below = 0;
    if (!Work || !Work->View) return;
    const RWorkStyle& Style = Work->WorkStyle;
    const TEditWorkView& View = *Work->View;
    const bool FixedPitch = Pain == pnHeadingFix ? Work->Now.HeadingFixFixedPitch : Work->Now.FixedPitch;
    const int32_t Count = View.GetViewLineRubiCount(Pain, LineNo);
    for (int32_t I = 0; I < Count; ++I) {
        const RViewRubi Rubi = View.GetViewRubi(Pain, LineNo, I);
        if (Rubi.IsEmpty()) continue;
        int32_t E = 0, C = 0, T = 0, U = 0;
        RubiBandSizes(Style, FixedPitch, FontHeight, Rubi.TargetFontSizeRatio, E, C, T, U);
        int32_t& Side = Rubi.IsReverseSide ? Below : Above;
        Side = std::max(Side, C + U + T);
    }
    const int32_t Length = View.GetViewCharLength(Pain, LineNo);
    for (int32_t I = 1; I <= Length; ++I) {
        const RViewChar* VC = View.ViewCharAt(Pain, LineNo, I);
        if (!VC || VC->SmallChar.Kind != sckNone) continue;
        if (VC->Status.Contains(csBoten))
            Above = std::max(Above, BotenMarkReach(FontHeight, BotenMarkSize(Style, VC->BotenKind, FontHeight)));
        if (VC->Status.Contains(csBotenReverse))
            Below = std::max(Below, BotenMarkReach(FontHeight, BotenMarkSize(Style, VC->BotenKindReverse, FontHeight)));
    }
}

void RefreshLineRubiRects(TWork* Work, int32_t FontHeight, bool Vertical, RLineRects& LR) {
    LR.RubiRects.clear();
    if (!Work) return;
    const RWorkStyle& Style = Work->WorkStyle;
    const bool V = Vertical;
    const bool FixedPitch = LR.Pain == pnHeadingFix ? Work->Now.HeadingFixFixedPitch : Work->Now.FixedPitch;
    const int32_t Last = LastIndex(LR.CharRects);
    const int32_t BlockEnd = AlongEnd(LR.BlockRect, V);
    TEditWorkView& View = *Work->View;
    // The end of the previous ruby on the same side, pushing the next one along.
    bool HasPrevious = false;
    bool PreviousReverse = false;
    int32_t B = 0;
    const int32_t Count = View.GetViewLineRubiCount(LR.Pain, LR.PainLineNo);
    for (int32_t RubiIndex = 0; RubiIndex < Count; ++RubiIndex) {
        const RViewRubi Rubi = View.GetViewRubi(LR.Pain, LR.PainLineNo, RubiIndex);
        if (Rubi.IsEmpty()) continue;
        const int32_t S = Rubi.TargetStartCharIndex, E2 = Rubi.TargetEndCharIndex;
        if (S < 1 || S > Last || E2 < 1 || E2 > Last) continue;

        int32_t E = 0, C = 0, T = 0, U = 0;
        RubiBandSizes(Style, FixedPitch, FontHeight, Rubi.TargetFontSizeRatio, E, C, T, U);

        TRect Span;
        SetAlong(Span, V, AlongStart(LR.CharRects[static_cast<size_t>(S)], V),
                 AlongEnd(LR.CharRects[static_cast<size_t>(E2)], V));
        TRect Band = Span;
        if (V) {
            Span.Left = LR.LineTextRect.Left - C;
            Span.Right = LR.LineTextRect.Right + C;
            if (Rubi.IsReverseSide) {
                Band.Right = Span.Left - U;
                Band.Left = Band.Right - T;
            } else {
                Band.Left = Span.Right + U;
                Band.Right = Band.Left + T;
            }
        } else {
            Span.Top = LR.LineTextRect.Top - C;
            Span.Bottom = LR.LineTextRect.Bottom + C;
            if (Rubi.IsReverseSide) {
                Band.Top = Span.Bottom + U;
                Band.Bottom = Band.Top + T;
            } else {
                Band.Bottom = Span.Top - U;
                Band.Top = Band.Bottom - T;
            }
        }

        if (!IsRectOverlap(Band, LR.BlockRect)) {
            if (AlongStart(Band, V) > BlockEnd) break;
            continue;
        }
        const int32_t TextWidth = Work->Wrap->GetTextsWidth(LR.Pain, LR.PainLineNo, S, E2);
        if (TextWidth == 0) continue;
        const int32_t L = GetCharLength(Rubi.RubiStr);
        int32_t Inset = 0, Overhang = 0;
        if (L == Rubi.TargetCharLength()) {
            Inset = (E - T) / 2;
        } else {
            const double X = static_cast<double>(T) * L / TextWidth;
            Inset = X < 0.3 ? T : X < 0.6 ? T / 2 : X < 0.9 ? TruncPixels(T * 0.2) : 0;
            Overhang = std::max((T * L - TextWidth) / 2, 0);
        }
        if (Inset > 0) SetAlong(Band, V, AlongStart(Band, V) + Inset, AlongEnd(Band, V) - Inset);
        if (HasPrevious && PreviousReverse != Rubi.IsReverseSide) HasPrevious = false;
        if (HasPrevious && AlongStart(Band, V) - Overhang < B) {
            SetAlong(Band, V, B, std::max(AlongEnd(Band, V), B + T * L));
            Overhang = 0;
        }
        if (IsRectOverlap(Band, LR.BlockTextRect)) LR.RubiRects.push_back(RRubiRect{RubiIndex, Band});
        B = std::max(AlongEnd(Band, V) + Overhang, AlongEnd(Span, V) + 1);
        HasPrevious = true;
        PreviousReverse = Rubi.IsReverseSide;
        if (B > BlockEnd) break;
    }
}
