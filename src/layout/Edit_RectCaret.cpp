// The caret and range queries of the window rectangles: they read the stored layout only.
//
// Free-caret cells are numbered as RCaret's declaration says: -1 .. -N in the indentation (-1 next
// to the text), n + 1 + k for k half-width cells past the text's end. A cell's column counted
// from the line's first cell (indentation included) is therefore N - |i| in the indentation and
// N + (the line's half-width length) + (i - n - 1) past the end.
//
// Further rules:
// - CharIndex 0 (own-markup places) is drawn at the text's start (CharsRect's start), also on an
//   indented, aligned or scrolled line.
// - With WrapKind wrNone every free-caret cell moves with the char scroll, as the text does.
// - On a manuscript grid an empty line's caret at 1 stands after the line's indentation (the column
//   rule of past the end).
// - Overwrite thickness: the character's length along the line (its height under an across bar in
//   vertical writing, its width under an upright bar). In the fixed heading it is read from the
//   heading's own line record, falling back to HeadingFixCharWidth; the overhang there uses
//   HeadingFixFontHeight.
// - The fixed heading keeps no return mark: the place after its text is one heading character long,
//   so the caret at the heading's end is drawn.
// - GetRectOfStartEndLine considers only enabled slots (disabled slots after a partition's end
//   repeat the next partition's first lines) and compares partitions by identity, so equal
//   partition numbers on two pages never join a range.
// - GetStartEndCaretWidth is 0 when either caret has no cell; IsCaretRectInWorkWrea is false for a
//   caret without a rectangle.
#include <algorithm>
#include <cstdlib>

#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_RectAxis.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WysiWyg.h"

namespace {

// R one CharWidth long from Start along the line.
TRect CellFrom(TRect R, bool Vertical, int32_t Start, int32_t CharWidth) {
    SetAlong(R, Vertical, Start, Start + CharWidth);
    return R;
}

// R made Length long along the line when it has no length.
TRect WithLengthAtLeast(TRect R, bool Vertical, int32_t Length) {
    if (AlongLength(R, Vertical) <= 0) SetAlongEnd(R, Vertical, AlongStart(R, Vertical) + Length);
    return R;
}

// The WYSIWYG share of a free-caret cell: the dots that the spread of the line's extra width puts
// before it, first over the indentation's columns, then over the text's cells.
int32_t AddWysiwygToFreeCaretPos(TWinBase& Win, TWork& Work, const RLineRects& LR, int32_t CharIndex, int32_t Indent,
                                 int32_t ViewLength) {
    int32_t X = GetWysiWygExtraWidth(Win, Work, LR.PainLineNo);
    if (X == 0) return 0;
    int32_t Position = 0;
    if (Indent > 0) {
        // Columns up to and including the caret's own cell.
        const int32_t Columns = CharIndex > 0 ? Indent : std::clamp(Indent - std::abs(CharIndex) + 1, 0, Indent);
        for (int32_t J = 1; J <= Columns && X != 0; ++J) {
            const int32_t AbsX = std::abs(X);
            const int32_t G = AbsX / Indent + (J <= AbsX % Indent ? 1 : 0);
            Position += G;
            X += X > 0 ? -G : G;
        }
    }
    const int32_t WrapLength = Work.Now.WrapHankakuLengthEnable
                                   ? Work.Now.PartitionWrapHankakuLength
                                   : (Win.EditSize ? Win.EditSize->GetFixedPitchWrapHankakuLength(Work.WorkPain) : 0);
    const int32_t D = LR.CharLength + WrapLength - Indent - ViewLength;
    const int32_t AbsX = std::abs(X);
    if (D > 0)
        for (int32_t J = 1; J <= std::min(CharIndex, AbsX); ++J)
            Position += (X < 0 ? -1 : 1) * (AbsX / D + (J <= AbsX % D ? 1 : 0));
    return Position;
}

}  // namespace

TRect TEditRect::CaretToRectInLine(TWorkPain WorkPain, const RCaret& Caret, const RLineRects& LR) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work || !LR.Enable || LR.PainLineNo != Caret.LineNo) return TRect();
    const RWorkNow& Now = Work->Now;
    const bool V = Work->WorkStyle.Vertical;
    const int32_t I = Caret.CharIndex;
    const int32_t Last = static_cast<int32_t>(LR.CharRects.size()) - 1;
    const int32_t N = LR.CharLength;
    if (I >= 1 && I <= Last) return LR.CharRects[static_cast<size_t>(I)];
    // CharIndex 0 (the own-markup places at a paragraph tag) stands where the text starts.
    const int32_t TextStart = AlongStart(LR.CharsRect, V);

    if (Now.FreeCaretEnable) {
        // A centred or bottom-aligned line counts its cells from its alignment indent, as drawn.
        const int32_t Indent = LR.JitukiJiyoseCenteringIndentHankakuLength > 0
                                   ? LR.JitukiJiyoseCenteringIndentHankakuLength
                                   : Work->Analyze->LineInfoList()->IndentHankakuLength(LR.PainLineNo);
        const int32_t ViewLength = Work->Analyze->ViewLineHankakuLength(LR.PainLineNo);
        const int32_t HeadStart = AlongStart(LR.LineMainRect, V) + LR.LineHeadSpaceWithoutIndentWidth;
        if (Now.GenkoLineVisible) {
            if (I == 0)
                return CellFrom(LR.LineMainRect, V, (Indent != 0 ? TextStart : HeadStart) - Now.InsertCaretSize,
                                Now.CharWidth);
            // K: the 1-based half-width column of the caret's cell; G: its grid cell.
            const int32_t K = I < 0 ? Indent - std::abs(I) + 1 : I > N ? Indent + ViewLength + I - N : 0;
            const int32_t G = K / 2;
            const AInteger& P = LR.PageGenkoLineCharLinePositions;
            const int32_t Cells = static_cast<int32_t>(P.size());
            if (G < 0 || G > Cells) return TRect();
            int32_t Start = G == 0       ? HeadStart
                            : G == Cells ? AlongStart(LR.ReturnRect, V)
                                         : P[static_cast<size_t>(G)] + Now.HalfCharSpace;
            // A half-width position lies in the first half of a grid cell.
            if (K % 2 == 0) Start -= Now.HankakuCharWidth + Now.CharSpace;
            return CellFrom(LR.LineMainRect, V, Start, Now.CharWidth);
        }
        const int32_t HW = Now.HankakuCharWidthHalfCharSpaceWidth;
        int32_t Column = 0;
        if (I < 0) {
            Column = std::max(Indent - std::abs(I), 0);
        } else if (I == 0) {
            return CellFrom(LR.LineMainRect, V, TextStart, Now.CharWidth);
        } else {
            if (I < N + (LR.ReturnEnable ? 1 : 0)) return TRect();
            Column = Indent + ViewLength + I - N - 1;
        }
        int32_t Start = HeadStart + Column * HW + AddWysiwygToFreeCaretPos(*FWin, *Work, LR, I, Indent, ViewLength);
        // Unwrapped lines scroll along: the blank cells go with the text.
        if (Work->WorkStyle.WrapKind == wrNone && Work->Scroll) Start -= Work->Scroll->ScrollCharVolume();
        return CellFrom(LR.LineMainRect, V, Start, Now.CharWidth);
    }

    if (I == 0) return CellFrom(LR.LineMainRect, V, TextStart, Now.CharWidth);
    if (N == 0) return WithLengthAtLeast(LR.ReturnRect, V, Now.CharWidth);
    if (I > N) {
        if (IsRectNotEmpty(LR.ReturnRect)) return LR.ReturnRectWithHalfCharSpace;
        return N <= Last ? LR.CharRects[static_cast<size_t>(N)] : TRect();
    }
    return TRect();
}

TRect TEditRect::CaretToRectHeadingFix(TWorkPain WorkPain, const RCaret& Caret) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work || FWin->Now.Pain != pnHeadingFix || !Work->Now.HeadingFixVisible) return TRect();
    const RLineRects& LR = WorksRects[WorkPain].HeadingFixLineRects;
    if (LR.PainLineNo != Caret.LineNo || Caret.CharIndex <= 0) return TRect();
    // The heading keeps no return mark: the place after its text is one character long.
    if (Caret.CharIndex > LR.CharLength)
        return WithLengthAtLeast(LR.ReturnRect, Work->Now.HeadingFixVertical, Work->Now.HeadingFixCharWidth);
    if (Caret.CharIndex >= static_cast<int32_t>(LR.CharRects.size())) return TRect();
    return LR.CharRects[static_cast<size_t>(Caret.CharIndex)];
}

TRect TEditRect::CaretToRectBody(TWorkPain WorkPain, const RCaret& Caret) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work) return TRect();
    if (!Work->Now.FreeCaretEnable && Caret.CharIndex < 0) return TRect();
    const bool Cells = Work->WorkStyle.CellEnable;
    if (!Cells && Work->StartEnd &&
        (Caret.LineNo < Work->StartEnd->FViewStartLineNo - 1 || Caret.LineNo > Work->StartEnd->FViewEndLineNo + 1))
        return TRect();
    for (const RPaperRects& Paper : WorksRects[WorkPain].PapersRects)
        for (const RPageRects& Page : Paper.PagesRects)
            for (const RPartitionRects& Partition : Page.PartitionsRects) {
                if (!Cells) {
                    if (Caret.LineNo < Partition.PartitionStartLineNo || Caret.LineNo > Partition.PartitionEndLineNo)
                        continue;
                    // The last slot only ever holds a partly visible line.
                    for (size_t S = 0; S + 1 < Partition.LinesRects.size(); ++S) {
                        const RLineRects& LR = Partition.LinesRects[S];
                        if (LR.IsLineBottomOver) break;
                        const TRect R = CaretToRectInLine(WorkPain, Caret, LR);
                        if (IsRectNotEmpty(R)) return R;
                    }
                    continue;
                }
                for (const RRowRects& Row : Partition.CellRowsRects)
                    for (const RCellRects& Cell : Row.CellsRects)
                        for (bool Sub : {false, true}) {
                            const ALinesRects& Lines = Sub ? Cell.SubLinesRects : Cell.LinesRects;
                            for (size_t L = 0; L < Lines.size(); ++L) {
                                const RLineRects& LR = Lines[L];
                                if (!Sub && !Partition.CellPartitionHaveLineNo(LR.PainLineNo, static_cast<int32_t>(L),
                                                                               false))
                                    continue;
                                if (Sub && !Partition.CellPartitionHaveLineNo(LR.PainLineNo, static_cast<int32_t>(L),
                                                                              true))
                                    continue;
                                const TRect R = CaretToRectInLine(WorkPain, Caret, LR);
                                if (IsRectNotEmpty(R)) return R;
                            }
                        }
            }
    return TRect();
}

TRect TEditRect::GetCaretRect(TWorkPain WorkPain, const RCaret& Caret) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work) return TRect();
    const TPain Pain = FWin->Now.Pain;
    const bool Heading = Pain == pnHeadingFix;
    TRect R;
    if (Heading)
        R = CaretToRectHeadingFix(WorkPain, Caret);
    else if (Pain == pnBody)
        R = CaretToRectBody(WorkPain, Caret);
    if (!IsRectNotEmpty(R)) return TRect();
    const RWorkNow& Now = Work->Now;
    const int32_t C = Now.InsertCaretSize;
    const bool AreaVertical = Heading ? Now.HeadingFixVertical : Work->WorkStyle.Vertical;
    const RViewChar VC = Work->View->GetViewChar(Pain, Caret.LineNo, Caret.CharIndex);
    // In vertical writing a bar across the line, except beside an upright vertical-row run.
    const bool Across = AreaVertical && VC.SmallChar.Kind != sckVerticalRow;

    int32_t T = C;
    if (Work->OverWrite()) {
        // As thick as what would be overwritten; in the fixed heading its own characters.
        const RLineRects LR =
            Heading ? WorksRects[WorkPain].HeadingFixLineRects : LineNoToLineRectsRecord(WorkPain, Caret.LineNo);
        const int32_t Last = static_cast<int32_t>(LR.CharRects.size()) - 1;
        const int32_t I = Caret.CharIndex;
        if (I >= 1 && I <= Last) {
            const TRect& CharRect = LR.CharRects[static_cast<size_t>(I)];
            T = Across ? CharRect.Bottom - CharRect.Top : CharRect.Right - CharRect.Left;
        } else if (I == Last + 1) {
            T = Now.ReturnWidth;
        } else if (I == 0) {
            T = C;
        } else {
            T = Heading ? Now.HeadingFixCharWidth : Now.CharWidth;
        }
        T = std::max(T, 2);
    }

    int32_t& Start = Across ? R.Top : R.Left;
    int32_t& End = Across ? R.Bottom : R.Right;
    if (Caret.CharIndex == 0) {
        Start -= C;
        if (!Caret.AfterIsMarkup) Start -= C;
    } else if (Caret.AfterIsMarkup) {
        Start = End - C;
    }
    End = Start + (!Across && Caret.AfterIsMarkup ? C : T);

    const int32_t FontHeight = Heading ? Now.HeadingFixFontHeight : Now.FontHeight;
    const int32_t Overhang = TruncPixels(FontHeight * static_cast<double>(Work->WorkStyle.CaretOverHangRatio));
    if (DrawPlatform == dpDirectWrite || DrawPlatform == dpFireMonkey) {
        if (Across) {
            R.Left -= Overhang;
            R.Right += Overhang;
        } else {
            R.Top -= Overhang;
            R.Bottom += Overhang;
        }
    } else {
        End = Start + T;
    }
    return R;
}

TRect TEditRect::StringPointToBodyRect(TWorkPain WorkPain, const RStringPoint& SP) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work || !Work->Caret) return TRect();
    return CaretToRectBody(WorkPain, Work->CaretPlace()->StringPointToCaret(SP));
}

TPoint TEditRect::GetCaretLeftBottom(TWorkPain WorkPain) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work || !Work->Caret) return TPoint();
    const TRect R = GetCaretRect(WorkPain, Work->CaretPlace()->Caret());
    return TPoint{R.Left, R.Bottom};
}

bool TEditRect::IsCaretRectInWorkWrea() const {
    TWork* Work = FWin ? FWin->GetWork(wpMain) : nullptr;
    if (!Work || !Work->Caret) return false;
    const TRect R = GetCaretRect(wpMain, Work->CaretPlace()->Caret());
    return IsRectNotEmpty(R) && IsRectInsideRect(R, WorksRects[wpMain].FWorkRect);
}

int32_t TEditRect::GetStartEndCaretWidth(TWorkPain WorkPain, const RCaret& StartCaret, const RCaret& EndCaret) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work) return 0;
    const TRect S = CaretToRectBody(WorkPain, StartCaret), E = CaretToRectBody(WorkPain, EndCaret);
    if (!IsRectNotEmpty(S) || !IsRectNotEmpty(E)) return 0;
    const bool V = Work->WorkStyle.Vertical;
    return AlongEnd(E, V) - AlongStart(S, V);
}

TRect TEditRect::LineNoToPartitionTextRect(TWorkPain WorkPain, int32_t LineNo) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work || !Work->StartEnd || LineNo < Work->StartEnd->FViewStartLineNo ||
        LineNo > Work->StartEnd->FViewEndLineNo)
        return TRect();
    for (const RPaperRects& Paper : WorksRects[WorkPain].PapersRects)
        for (const RPageRects& Page : Paper.PagesRects)
            for (const RPartitionRects& Partition : Page.PartitionsRects)
                if (Partition.PartitionStartLineNo <= LineNo && LineNo <= Partition.PartitionEndLineNo)
                    return Partition.PartitionTextRect;
    return TRect();
}

TRect TEditRect::GetRectOfStartEndLine(TWorkPain WorkPain, int32_t StartLineNo, int32_t EndLineNo) const {
    TWork* Work = FWin ? FWin->GetWork(WorkPain) : nullptr;
    if (!Work) return TRect();
    const bool V = Work->WorkStyle.Vertical;
    // The start side of the range: the start line's pitch box, or from Edge when it opens Area.
    const auto StartSide = [V](const RLineRects& LR, bool FromEdge, const TRect& Edge) {
        TRect S = LR.LineHeightRect;
        if (FromEdge) (V ? S.Right : S.Top) = V ? Edge.Right : Edge.Top;
        return S;
    };
    const auto EndSide = [V](TRect R, const TRect& S, const RLineRects& LR, bool ToEdge) {
        if (V) {
            R.Right = S.Right;
            if (!ToEdge) R.Left = LR.LineHeightRect.Left;
        } else {
            R.Top = S.Top;
            if (!ToEdge) R.Bottom = LR.LineHeightRect.Bottom;
        }
        return R;
    };

    if (!Work->WorkStyle.CellEnable) {
        // Only enabled slots: the disabled slots after a partition's end repeat the next
        // partition's first lines.
        const RPartitionRects* StartPartition = nullptr;
        TRect S;
        for (const RPaperRects& Paper : WorksRects[WorkPain].PapersRects)
            for (const RPageRects& Page : Paper.PagesRects)
                for (size_t K = 0; K < Page.PartitionsRects.size(); ++K) {
                    const RPartitionRects& Partition = Page.PartitionsRects[K];
                    for (const RLineRects& LR : Partition.LinesRects) {
                        if (!LR.Enable) continue;
                        if (LR.PainLineNo == StartLineNo) {
                            S = StartSide(LR, StartLineNo == Partition.PartitionStartLineNo,
                                          Partition.FPartitionRect);
                            StartPartition = &Partition;
                        }
                        if (LR.PainLineNo != EndLineNo) continue;
                        if (StartPartition != &Partition) return TRect();
                        TRect R = EndSide(Partition.FPartitionRect, S, LR, LR.IsLineBottomOver);
                        // The pane's scrollbar covers the end of the page's last partition.
                        if (!Work->WorkStyle.EditMarginVisible && Work->ScrollbarBody &&
                            K + 1 == Page.PartitionsRects.size()) {
                            const TScrollbar* Bar =
                                V ? Work->ScrollbarBody->HScrollbar.get() : Work->ScrollbarBody->VScrollbar.get();
                            if (Bar && Bar->Visible) {
                                const int32_t Size = Bar->Active() ? Bar->ActiveBarSize() : Bar->DeactiveBarSize();
                                (V ? R.Bottom : R.Right) -= Size;
                            }
                        }
                        return R;
                    }
                }
        return TRect();
    }

    const int32_t LineWidth = Work->WorkStyle.CellLineProperty.GetLineWidth(Work->Now.FontHeight);
    for (const RPaperRects& Paper : WorksRects[WorkPain].PapersRects)
        for (const RPageRects& Page : Paper.PagesRects)
            for (const RPartitionRects& Partition : Page.PartitionsRects)
                for (const RRowRects& Row : Partition.CellRowsRects) {
                    int32_t StartColumn = -1;
                    TRect S;
                    for (size_t Col = 0; Col < Row.CellsRects.size(); ++Col) {
                        const RCellRects& Cell = Row.CellsRects[Col];
                        for (size_t L = 0; L < Cell.LinesRects.size(); ++L) {
                            const RLineRects& LR = Cell.LinesRects[L];
                            if (!Partition.CellPartitionHaveLineNo(LR.PainLineNo, static_cast<int32_t>(L), false))
                                continue;
                            if (LR.PainLineNo == StartLineNo) {
                                S = StartSide(LR, L == 0, Cell.FCellRect);
                                StartColumn = static_cast<int32_t>(Col);
                            }
                            if (LR.PainLineNo != EndLineNo) continue;
                            if (StartColumn != static_cast<int32_t>(Col)) return TRect();
                            TRect R = EndSide(S, S, LR, false);
                            if (LR.IsLineBottomOver) (V ? R.Left : R.Bottom) = V ? Partition.FPartitionRect.Left
                                                                                 : Partition.FPartitionRect.Bottom;
                            SetAlongEnd(R, V, AlongEnd(R, V) - LineWidth);
                            return R;
                        }
                        for (size_t L = 0; L < Cell.SubLinesRects.size(); ++L) {
                            const RLineRects& LR = Cell.SubLinesRects[L];
                            if (LR.PainLineNo == StartLineNo) {
                                S = StartSide(LR, L == 0, Cell.SubCellRect);
                                StartColumn = static_cast<int32_t>(Col);
                            }
                            if (LR.PainLineNo != EndLineNo) continue;
                            if (StartColumn != static_cast<int32_t>(Col)) return TRect();
                            return EndSide(Cell.SubCellRect, S, LR, L + 1 == Cell.SubLinesRects.size());
                        }
                    }
                }
    return TRect();
}
