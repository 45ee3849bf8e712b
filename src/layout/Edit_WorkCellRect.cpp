// Rows and cells of a table style (RRowRects and RCellRects are declared with the rectangle tree).
// - Continuous view: each partition of the page gets rows of its own, laid out at its own place
//   (the first at the scroll position, the next a partition height further). In a later block of an
//   image export the rows start that much further down the table: the export's offset less the
//   picture's start margin (ContinuousStartDistance).
// - Printing: each printed partition starts at the break the partition table holds for it (measured
//   on the table-wide rows), so the second paper continues exactly where the first ended.
// - Line records of a cell: the pitch box spans the cell without its interval across the row and
//   one line height along it, the glyph band the font height half a line space inside (the
//   printer's when laid out with the printer's line height). Only rows reaching into a partition's
//   text area get their characters placed; the printer's and the table-wide rows keep line numbers,
//   pitch boxes and glyph bands only.
// - ReflectCellEndPosition moves the interval strip's end with the cell's, so the strip covers a
//   joined cell's whole extent.
// - A partition ending before its bottom row's first line (bottom line -1) sets no
//   CellSerifuAcrossToNext: line -1 counted from the bottom row's last column would name another
//   column's line.
// - The row's cell space and WYSIWYG share are given to its cells before the row is placed; placing
//   the row keeps them.
// - Only the lines the visible partitions can show are laid out (FCellBuildStartLineNo ..
//   FCellBuildEndLineNo of the range keeper; the other view rows stay empty): on paper the visible
//   partitions' lines; in the continuous view the rows reaching into the scroll position plus one
//   partition height more than the page shows (LineRangeOfRowsBetween, including an earlier row
//   whose joined cell reaches there); no cells, no lines. A change of that range counts as a change
//   of the visible lines, so a scroll lays the new rows out. Laying out every line made a long
//   table style's first page take seconds.

#include "layout/Edit_WorkCellRect.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_StringInfo.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkCellPartition.h"
#include "layout/Edit_WorkScroll.h"

namespace {

const TCellInfoList* CellsOf(const TWork* Work) {
    return Work && Work->Analyze ? Work->Analyze->CellInfoList() : nullptr;
}

bool IsVertical(const TWork* Work) { return Work && Work->WorkStyle.Vertical; }

int32_t Width(const TRect& R) { return R.Right - R.Left; }
int32_t Height(const TRect& R) { return R.Bottom - R.Top; }

// Moves R along the line axis by D: to the right in vertical writing (rows run right to left),
// upwards in horizontal writing (rows run downwards).
TRect MoveAlongRows(const TRect& R, int32_t D, bool Vertical) {
    TRect M = R;
    if (Vertical) {
        M.Left += D;
        M.Right += D;
    } else {
        M.Top -= D;
        M.Bottom -= D;
    }
    return M;
}

// The glyph band of a line pitch: the screen's metrics, or the printer's when the rows are laid
// out with the printer's line height.
void GlyphMetrics(const RWorkNow& N, int32_t LineHeight, int32_t& FontHeight, int32_t& HalfLineSpace) {
    const bool Printer = LineHeight != N.LineHeight && LineHeight == N.LineHeightOnPrinter;
    FontHeight = Printer ? N.FontHeightOnPrinter : N.FontHeight;
    HalfLineSpace = Printer ? N.HalfLineSpaceOnPrinter : N.HalfLineSpace;
}

// Lays view lines First .. Last of a cell (or sub-cell) out in Text, the first pitch box starting
// at Start along the line axis; every box moves a further Shift along the line axis first, and
// the lines after line GapAfter a further Gap (the sub-cell's lines that run past the lines it
// stands beside). Without Full a line keeps only its numbers, pitch box and glyph band: enough
// for the line lookups and the row's line rectangles, without placing its characters.
void LayCellLines(TWinBase* Win, TWork* Work, const TRect& Block, const TRect& Text, int32_t Start, int32_t First,
                  int32_t Last, int32_t LineHeight, int32_t Shift, bool Full, ALinesRects& Lines,
                  int32_t GapAfter = -1, int32_t Gap = 0) {
    Lines.clear();
    if (!Work || !Work->Analyze || First < 0 || Last < First) return;
    const bool Vertical = IsVertical(Work);
    int32_t FontHeight, HalfLineSpace;
    GlyphMetrics(Work->Now, LineHeight, FontHeight, HalfLineSpace);
    const int32_t WrapLength = Win && Win->EditSize ? Win->EditSize->GetFixedPitchWrapHankakuLength(Work->WorkPain) : 0;
    TLineInfoList& LineInfo = *Work->Analyze->LineInfoList();
    TStringInfoList& Strings = *Work->Analyze->StringInfoList();
    Lines.resize(static_cast<size_t>(Last - First + 1));
    int32_t P = Start;
    for (int32_t LineNo = First; LineNo <= Last; ++LineNo) {
        TRect A = Text, G = Text;
        if (LineNo == GapAfter + 1 && GapAfter >= 0) P += Vertical ? -Gap : Gap;
        if (Vertical) {
            P -= Shift;
            A.Right = P;
            A.Left = P - LineHeight;
            G.Right = A.Right - HalfLineSpace;
            G.Left = G.Right - FontHeight;
            P = A.Left;
        } else {
            P += Shift;
            A.Top = P;
            A.Bottom = P + LineHeight;
            G.Top = A.Top + HalfLineSpace;
            G.Bottom = G.Top + FontHeight;
            P = A.Bottom;
        }
        const int32_t StringNo = LineInfo.LineNoToStringNo(LineNo);
        RLineRects& LR = Lines[static_cast<size_t>(LineNo - First)];
        LR.Init();
        if (Full) {
            LR.RefreshLineRects(Win, Work, Block, TRect(), Text, TRect(), A, G, StringNo, LineNo, First, Last,
                                WrapLength, Strings.JiyoseCount(StringNo), Strings.InLineJiyoseCharLength(StringNo),
                                Strings.Alignment(StringNo), false, false, false);
            continue;
        }
        LR.Enable = true;
        LR.Pain = pnBody;
        LR.StringNo = StringNo;
        LR.PainLineNo = LineNo;
        LR.IsStartLineNoInBlock = LineNo == First;
        LR.IsEndLineNoInBlock = LineNo == Last;
        LR.BlockRect = Block;
        LR.BlockTextRect = Text;
        LR.LineHeightRect = A;
        LR.LineRect = G;
    }
}

// A draw area that no row reaches: rows laid out only for their extents and line lookups.
constexpr TRect NoDrawArea{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};

void PlaceRow(RRowRects& Row, const TRect& ARowRect, int32_t LineHeight, const TRect* DrawArea);
void LayRows(TWinBase* Win, TWork* Work, const TRect& PartitionTextRect, int32_t FontHeight, int32_t LineHeight,
             int32_t NormalCellSpace, int32_t WysiwygStartRowNo, int32_t WysiwygRestOfRow, const TRect* DrawArea,
             ARowsRects& Rows);

TRect LineHeightRectOf(const ALinesRects& Lines, int32_t LineNo) {
    return LineNo >= 0 && LineNo < static_cast<int32_t>(Lines.size())
               ? Lines[static_cast<size_t>(LineNo)].LineHeightRect
               : TRect();
}

// Distance from the table start to the end of line L of row B (L -1: before the row's first
// line), as DistanceToRowNoLineNo leaves a partition that ends there.
int32_t BreakDistance(const ARowsRects& Rows, const TCellInfoList& Cells, int32_t B, int32_t L, int32_t LineHeight,
                      int32_t HalfRowSpace) {
    if (B < 0 || B >= static_cast<int32_t>(Rows.size())) return 0;
    const RRowRects& R = Rows[static_cast<size_t>(B)];
    if (L >= Cells.RowLineCount(B) - 1 && L >= 0) return R.TotalSizeOfEnd - HalfRowSpace;
    return R.TotalSizeOfStart + HalfRowSpace + LineHeight * (L + 1);
}

}  // namespace

// --- RCellRects

void RCellRects::Init(TWinBase* Win, TWork* Work) {
    *this = RCellRects();
    FWin = Win;
    FWork = Work;
}

TRect RCellRects::TopLineHeightRect(int32_t TopLineNo) const { return LineHeightRectOf(LinesRects, TopLineNo); }

TRect RCellRects::BottomLineHeightRect(int32_t BottomLineNo) const {
    return LineHeightRectOf(LinesRects, BottomLineNo);
}

void RCellRects::ReflectCellEndPosition(int32_t EndPosition) {
    if (IsVertical(FWork)) {
        const int32_t Old = FCellRect.Left;
        if (SubCellRect.Left == Old && SubCellRect.Right > SubCellRect.Left) SubCellRect.Left = EndPosition;
        if (IntervalVisible) IntervalRect.Left = EndPosition;
        FCellRect.Left = EndPosition;
        CellRectWithoutInterval.Left = EndPosition;
    } else {
        const int32_t Old = FCellRect.Bottom;
        if (SubCellRect.Bottom == Old && SubCellRect.Bottom > SubCellRect.Top) SubCellRect.Bottom = EndPosition;
        if (IntervalVisible) IntervalRect.Bottom = EndPosition;
        FCellRect.Bottom = EndPosition;
        CellRectWithoutInterval.Bottom = EndPosition;
    }
}

void RCellRects::ReflectCellRect(const TRect& ACellRect) {
    FCellRect = ACellRect;
    CellRectWithoutInterval = ACellRect;
    IntervalRect = TRect();
    SubCellRect = TRect();
    IntervalVisible = false;
    if (!FWork) return;
    const bool Vertical = IsVertical(FWork);
    const AInteger& Intervals = FWork->WorkStyle.CellColIntervals;
    IntervalVisible = FWork->Now.CellIntervalVisible && ColNo >= 0 && ColNo < static_cast<int32_t>(Intervals.size()) &&
                      Intervals[static_cast<size_t>(ColNo)] > 0;
    if (IntervalVisible) {
        const int32_t S =
            FWin && FWin->EditSize ? FWin->EditSize->WorkSizes[FWork->WorkPain].GetCellIntervalSize(ColNo) : 0;
        IntervalRect = ACellRect;
        if (Vertical) {
            IntervalRect.Top = ACellRect.Bottom - S;
            CellRectWithoutInterval.Bottom = IntervalRect.Top;
        } else {
            IntervalRect.Left = ACellRect.Right - S;
            CellRectWithoutInterval.Right = IntervalRect.Left;
        }
    }
    const TCellInfoList* Cells = CellsOf(FWork);
    if (!Cells || !Cells->SubCellExists(RowNo, ColNo)) return;
    // The sub-cell lies beside the lines it annotates: the cell less half its space at both ends
    // and less the lines before and after the target lines.
    int32_t CellStart, CellEnd, TargetStart = -1, TargetEnd = -1;
    Cells->GetCellStartEndLineNo(RowNo, ColNo, CellStart, CellEnd);
    Cells->GetSubCellTargetLineNo(RowNo, ColNo, TargetStart, TargetEnd);
    const int32_t Before = TargetStart >= CellStart && CellStart >= 0 ? TargetStart - CellStart : 0;
    const int32_t After = CellEnd >= TargetEnd && TargetEnd >= 0 ? CellEnd - TargetEnd : 0;
    const int32_t LH = FWork->Now.LineHeight;
    const int32_t Half = CellSpace / 2;
    SubCellRect = ACellRect;
    if (Vertical) {
        SubCellRect.Right = ACellRect.Right - Half - LH * Before;
        SubCellRect.Left = ACellRect.Left + Half + LH * After;
    } else {
        SubCellRect.Top = ACellRect.Top + Half + LH * Before;
        SubCellRect.Bottom = ACellRect.Bottom - Half - LH * After;
    }
}

// --- RRowRects

void RRowRects::Init(TWinBase* Win, TWork* Work) {
    *this = RRowRects();
    FWin = Win;
    FWork = Work;
}

void RRowRects::RefreshCellCount(int32_t CellCount) { CellsRects.resize(static_cast<size_t>(std::max(CellCount, 0))); }

TRect RRowRects::TopLineHeightRect(int32_t TopLineNo) const {
    return CellsRects.empty() ? TRect() : CellsRects.back().TopLineHeightRect(TopLineNo);
}

TRect RRowRects::BottomLineHeightRect(int32_t BottomLineNo) const {
    return CellsRects.empty() ? TRect() : CellsRects.back().BottomLineHeightRect(BottomLineNo);
}

void RRowRects::ReflectCellEndPosition(int32_t ColNo, int32_t EndPosition) {
    if (ColNo < 0 || ColNo >= static_cast<int32_t>(CellsRects.size())) return;
    CellsRects[static_cast<size_t>(ColNo)].ReflectCellEndPosition(EndPosition);
}

void RRowRects::ReflectRowRect(const TRect& ARowRect, int32_t LineHeight) {
    PlaceRow(*this, ARowRect, LineHeight, nullptr);
}

namespace {

// ReflectRowRect; with a DrawArea, only the cells that reach into it along the rows get their
// lines' characters placed (the painter draws no other).
void PlaceRow(RRowRects& Row, const TRect& ARowRect, int32_t LineHeight, const TRect* DrawArea) {
    TWinBase* const FWin = Row.FWin;
    TWork* const FWork = Row.FWork;
    const int32_t RowNo = Row.RowNo;
    const int32_t CellSpace = Row.CellSpace;
    const int32_t WysiwygRest = Row.WysiwygRest;
    ACellsRects& CellsRects = Row.CellsRects;
    int32_t& RowConnectSourceRowNo = Row.RowConnectSourceRowNo;
    int32_t& RowConnectSourceColNo = Row.RowConnectSourceColNo;
    int32_t& RowConnectTargetRowNo = Row.RowConnectTargetRowNo;
    int32_t& RowConnectEndPosition = Row.RowConnectEndPosition;
    bool& RowConnectExists = Row.RowConnectExists;
    Row.FRowRect = ARowRect;
    RowConnectExists = false;
    RowConnectTargetRowNo = -1;
    if (!FWork) return;
    const TCellInfoList* Cells = CellsOf(FWork);
    const bool Vertical = IsVertical(FWork);
    const RWorkSize* Size = FWin && FWin->EditSize ? &FWin->EditSize->WorkSizes[FWork->WorkPain] : nullptr;
    const int32_t HalfRowSpace = FWork->Now.HalfRowSpace;
    int32_t Across = Vertical ? ARowRect.Top : ARowRect.Left;
    for (int32_t C = 0; C < static_cast<int32_t>(CellsRects.size()); ++C) {
        RCellRects& Cell = CellsRects[static_cast<size_t>(C)];
        // The row's space and WYSIWYG share were given to its cells before the row was placed.
        const int32_t Rest = Cell.WysiwygRest;
        Cell.Init(FWin, FWork);
        Cell.RowNo = RowNo;
        Cell.ColNo = C;
        Cell.CellSpace = CellSpace;
        Cell.WysiwygRest = Rest;
        const int32_t CellSize = Size ? Size->GetCellSize(C) : 0;
        TRect R = ARowRect;
        if (Vertical) {
            R.Top = Across;
            R.Bottom = Across + CellSize;
        } else {
            R.Left = Across;
            R.Right = Across + CellSize;
        }
        const int32_t Joined = Cells ? Cells->RowConnectCount(RowNo, C) : 0;
        const int32_t LineCount = Cells ? Cells->CellLineCount(RowNo, C) : 0;
        if (Joined > 1) {
            RowConnectExists = true;
            RowConnectSourceRowNo = RowNo;
            RowConnectSourceColNo = C;
            RowConnectTargetRowNo = RowNo + Joined - 1;
            const int32_t Extent = CellSpace + LineHeight * std::max(1, LineCount);
            if (Vertical)
                R.Left = R.Right - Extent;
            else
                R.Bottom = R.Top + Extent;
            RowConnectEndPosition = Vertical ? R.Left : R.Bottom;
        }
        Cell.ReflectCellRect(R);
        Across = Vertical ? Cell.FCellRect.Bottom : Cell.FCellRect.Right;
        if (!Cells) continue;
        const bool Full = !DrawArea || (Vertical ? R.Left < DrawArea->Right && R.Right > DrawArea->Left
                                                 : R.Top < DrawArea->Bottom && R.Bottom > DrawArea->Top);

        // The text starts half the cell space inside the row's start edge. In a joined cell the
        // WYSIWYG share of every row it spans is spread over its lines.
        const TRect& T = Cell.CellRectWithoutInterval;
        const int32_t Start = Vertical ? T.Right - CellSpace / 2 : T.Top + CellSpace / 2;
        const int32_t Shift = WysiwygRest != 0 && Joined > 1 && LineCount > 0 ? Joined * WysiwygRest / LineCount : 0;
        int32_t First, Last;
        Cells->GetCellStartEndLineNo(RowNo, C, First, Last);
        // The cell's lines after those its sub-cell stands beside follow the sub-cell's end.
        int32_t TargetStart = -1, TargetEnd = -1;
        Cells->GetSubCellTargetLineNo(RowNo, C, TargetStart, TargetEnd);
        const RRowInfo* RowInfo = Cells->Row(RowNo);
        const int32_t Overrun = RowInfo && C < static_cast<int32_t>(RowInfo->CellInfos.size())
                                    ? RowInfo->CellInfos[static_cast<size_t>(C)].SubCellOverrunLineCount()
                                    : 0;
        LayCellLines(FWin, FWork, Cell.FCellRect, T, Start, First, Last, LineHeight, Shift, Full, Cell.LinesRects,
                     Overrun > 0 ? TargetEnd : -1, Overrun * LineHeight);
        if (!Cells->SubCellExists(RowNo, C)) continue;

        // The sub-cell begins across the row beyond the text of the lines it annotates: at a fixed
        // share of the cell, or just past the longest of those lines.
        const int32_t AcrossSize = Vertical ? Height(Cell.FCellRect) : Width(Cell.FCellRect);
        const int32_t NearEdge = Vertical ? Cell.FCellRect.Top : Cell.FCellRect.Left;
        const float Ratio = Cells->SubCellSizeRatio(RowNo, C);
        int32_t SubStart = NearEdge;
        if (Ratio > 0) {
            SubStart = (Vertical ? Cell.FCellRect.Bottom : Cell.FCellRect.Right) - TruncPixels(AcrossSize * Ratio);
        } else {
            for (int32_t L = TargetStart; L <= TargetEnd && L >= 0; ++L) {
                const int32_t I = L - First;
                if (I < 0 || I >= static_cast<int32_t>(Cell.LinesRects.size())) continue;
                const RLineRects& LR = Cell.LinesRects[static_cast<size_t>(I)];
                int32_t Edge;
                if (LR.CharLength > 0) {
                    const bool Mark = FWork->WorkStyle.SymbolReturnVisible && LR.ReturnEnable;
                    const TRect& E = Mark ? LR.ReturnRect : LR.CharsLineHeightRect;
                    Edge = (Vertical ? E.Bottom : E.Right) + HalfRowSpace;
                } else {
                    Edge = NearEdge + TruncPixels(0.1 * AcrossSize);
                }
                SubStart = std::max(SubStart, Edge);
            }
        }
        // Room for the shortest line the sub-cell's text was broken at, also beside lines that
        // fill the cell; the annotated lines were broken to leave it (RWorkSize::GetSubCellTarget...),
        // so this holds only where they cannot be broken shorter.
        const int32_t Least = Size ? Size->SubCellLeastSize(C) : 0;
        SubStart = std::max(NearEdge, std::min(SubStart, (Vertical ? Cell.FCellRect.Bottom : Cell.FCellRect.Right) - Least));
        for (int32_t L = TargetStart; L <= TargetEnd && L >= 0; ++L) {
            const int32_t I = L - First;
            if (I < 0 || I >= static_cast<int32_t>(Cell.LinesRects.size())) continue;
            TRect& H = Cell.LinesRects[static_cast<size_t>(I)].LineHeightRect;
            (Vertical ? H.Bottom : H.Right) = SubStart;
        }
        (Vertical ? Cell.SubCellRect.Top : Cell.SubCellRect.Left) = SubStart;
        int32_t SubFirst = -1, SubLast = -1;
        Cells->GetSubCellLineNo(RowNo, C, SubFirst, SubLast);
        const TRect& S = Cell.SubCellRect;
        LayCellLines(FWin, FWork, Cell.FCellRect, S, Vertical ? S.Right : S.Top, SubFirst, SubLast, LineHeight, 0, Full,
                     Cell.SubLinesRects);
    }
}

}  // namespace

// --- TEditWorkCellRect

void TEditWorkCellRect::Reset() {
    FRowsRectsBase.clear();
    FRowsRectsOnPrinter.clear();
}

int32_t TEditWorkCellRect::RowCount() const { return static_cast<int32_t>(FRowsRectsBase.size()); }

bool TEditWorkCellRect::RowsRectsBaseCreated() const { return !FRowsRectsBase.empty(); }

void TEditWorkCellRect::RefreshRowsRectsInPartitionBase(const TRect& PartitionTextRect, int32_t FontHeight,
                                                        int32_t LineHeight, int32_t NormalCellSpace,
                                                        int32_t WysiwygStartRowNo, int32_t WysiwygRestOfRow) {
    RefreshRowsRects(PartitionTextRect, FontHeight, LineHeight, NormalCellSpace, WysiwygStartRowNo, WysiwygRestOfRow,
                     FRowsRectsBase);
}

void TEditWorkCellRect::RefreshRowsRectsInPartitionOnPrinter(const TRect& PartitionTextRect, int32_t FontHeight,
                                                             int32_t LineHeight, int32_t NormalCellSpace,
                                                             int32_t WysiwygStartRowNo, int32_t WysiwygRestOfRow) {
    // The printer's rows are asked only for their extents: their lines are not placed.
    LayRows(FWin, FWork, PartitionTextRect, FontHeight, LineHeight, NormalCellSpace, WysiwygStartRowNo,
            WysiwygRestOfRow, &NoDrawArea, FRowsRectsOnPrinter);
}

void TEditWorkCellRect::RefreshRowsRects(const TRect& PartitionTextRect, int32_t FontHeight, int32_t LineHeight,
                                         int32_t NormalCellSpace, int32_t WysiwygStartRowNo, int32_t WysiwygRestOfRow,
                                         ARowsRects& Rows) {
    LayRows(FWin, FWork, PartitionTextRect, FontHeight, LineHeight, NormalCellSpace, WysiwygStartRowNo,
            WysiwygRestOfRow, nullptr, Rows);
}

namespace {

void LayRows(TWinBase* FWin, TWork* FWork, const TRect& PartitionTextRect, int32_t FontHeight, int32_t LineHeight,
             int32_t NormalCellSpace, int32_t WysiwygStartRowNo, int32_t WysiwygRestOfRow, const TRect* DrawArea,
             ARowsRects& Rows) {
    Rows.clear();
    const TCellInfoList* Cells = CellsOf(FWork);
    if (!Cells) return;
    const bool Vertical = IsVertical(FWork);
    Rows.resize(static_cast<size_t>(Cells->Count()));
    TRect R = PartitionTextRect;
    int32_t Sum = 0;
    bool Pending = false;
    int32_t PendingRow = 0, PendingCol = 0, PendingTarget = 0, PendingEnd = 0;
    for (int32_t RowNo = 0; RowNo < Cells->Count(); ++RowNo) {
        RRowRects& Row = Rows[static_cast<size_t>(RowNo)];
        Row.Init(FWin, FWork);
        Row.RowNo = RowNo;
        Row.RefreshCellCount(Cells->CellColCount);
        const float Ratio = Cells->RowSpaceRatio(RowNo);
        int32_t Space = Ratio > 0 ? TruncPixels(FontHeight * Ratio) : NormalCellSpace;
        Row.WysiwygRest = WysiwygRestOfRow;
        if (RowNo >= WysiwygStartRowNo && WysiwygRestOfRow != 0) {
            for (RCellRects& C : Row.CellsRects) C.WysiwygRest = WysiwygRestOfRow;
            Space += WysiwygRestOfRow;
        }
        Row.CellSpace = Space;
        for (RCellRects& C : Row.CellsRects) C.CellSpace = Space;
        const int32_t Extent = Space + LineHeight * std::max(1, Cells->RowLineCount(RowNo));

        // The last row of a joined cell grows to cover it, or cuts the joined cell back to its end.
        const int32_t Natural = Vertical ? R.Right - Extent : R.Top + Extent;
        int32_t& End = Vertical ? R.Left : R.Bottom;
        End = Natural;
        if (Pending && RowNo == PendingTarget) {
            const bool Longer = Vertical ? PendingEnd < Natural : PendingEnd > Natural;
            if (Longer)
                End = PendingEnd;
            else
                Rows[static_cast<size_t>(PendingRow)].ReflectCellEndPosition(PendingCol, Natural);
            Pending = false;
        }
        PlaceRow(Row, R, LineHeight, DrawArea);
        Row.TotalSizeOfStart = Sum;
        Sum += Vertical ? Width(Row.FRowRect) : Height(Row.FRowRect);
        Row.TotalSizeOfEnd = Sum;
        if (Vertical)
            R.Right = Row.FRowRect.Left;
        else
            R.Top = Row.FRowRect.Bottom;
        if (Row.RowConnectTargetRowNo >= 0) {
            Pending = true;
            PendingRow = Row.RowConnectSourceRowNo;
            PendingCol = Row.RowConnectSourceColNo;
            PendingTarget = Row.RowConnectTargetRowNo;
            PendingEnd = Row.RowConnectEndPosition;
        }
    }
}

}  // namespace

void TEditWorkCellRect::DistanceToRowNoLineNo(bool IsOnPrinter, int32_t& Distance, int32_t& PartitionBottomRowNo,
                                              int32_t& PartitionBottomRowBottomLineNo, int32_t LineHeight,
                                              int32_t HalfCellSpace, bool& IsEndOver) {
    IsEndOver = false;
    PartitionBottomRowNo = -1;
    PartitionBottomRowBottomLineNo = -1;
    const ARowsRects& Rows = IsOnPrinter ? FRowsRectsOnPrinter : FRowsRectsBase;
    const TCellInfoList* Cells = CellsOf(FWork);
    const int32_t H = HalfCellSpace;
    const int32_t LH = std::max(LineHeight, 1);
    for (int32_t I = 0; I < static_cast<int32_t>(Rows.size()); ++I) {
        const RRowRects& R = Rows[static_cast<size_t>(I)];
        const int32_t S = R.TotalSizeOfStart, T = R.TotalSizeOfEnd;
        const int32_t LineCount = Cells ? Cells->RowLineCount(I) : 0;
        if (Distance < S || Distance >= T) continue;
        PartitionBottomRowNo = I;
        if (Distance < S + H) {
            Distance = S + H;
        } else if (Distance < T - H) {
            // A row grown by a joined cell has room past its own lines: the partition still ends
            // after the row's last line.
            PartitionBottomRowBottomLineNo = std::min((Distance - S - H) / LH - 1, LineCount - 1);
            Distance = S + H + LineHeight * (PartitionBottomRowBottomLineNo + 1);
        } else {
            PartitionBottomRowBottomLineNo = LineCount - 1;
            Distance = T - H;
        }
        return;
    }
    IsEndOver = true;
    if (Rows.empty()) {
        Distance = 0;
        return;
    }
    const RRowRects& Last = Rows.back();
    PartitionBottomRowNo = static_cast<int32_t>(Rows.size()) - 1;
    PartitionBottomRowBottomLineNo = (Cells ? Cells->RowLineCount(PartitionBottomRowNo) : 0) - 1;
    Distance = Last.TotalSizeOfStart + H + LineHeight * (PartitionBottomRowBottomLineNo + 1);
}

int32_t TEditWorkCellRect::GetDistanceOfLineNo(int32_t LineNo) const {
    const TCellInfoList* Cells = CellsOf(FWork);
    if (!Cells) return 0;
    int32_t RowNo, ColNo, StartLineNo, EndLineNo;
    Cells->LineNoToRowCol(LineNo, RowNo, ColNo, StartLineNo, EndLineNo);
    if (RowNo < 0 || RowNo >= RowCount()) return 0;
    return FRowsRectsBase[static_cast<size_t>(RowNo)].TotalSizeOfStart + FWork->Now.HalfRowSpace +
           (LineNo - StartLineNo) * FWork->Now.LineHeight;
}

int32_t TEditWorkCellRect::DistanceToNearLineNo(int32_t Distance) const {
    if (Distance <= 0) return 0;
    const TCellInfoList* Cells = CellsOf(FWork);
    if (!Cells) return 0;
    const int32_t H = FWork->Now.HalfRowSpace;
    const int32_t LH = std::max(FWork->Now.LineHeight, 1);
    int32_t A = 0;
    for (const RRowRects& R : FRowsRectsBase) {
        const int32_t E = A + R.TotalSizeOfEnd - R.TotalSizeOfStart;
        const int32_t First = Cells->GetCellStartLineNo(R.RowNo, 0);
        const int32_t Last = Cells->GetCellEndLineNo(R.RowNo, 0);
        if (A <= Distance && Distance <= A + H) return First;
        if (E - H <= Distance && Distance <= E) return Last;
        if (A <= Distance && Distance <= E) return std::min(First + (Distance - A - H) / LH, Last);
        A = E;
    }
    return FWork->Analyze->LineCount() - 1;
}

int32_t TEditWorkCellRect::RowNoColNoLineNoInCellToLineNo(int32_t RowNo, int32_t ColNo, int32_t LineNoInRow) const {
    if (RowNo < 0 || RowNo >= RowCount()) return -1;
    const ACellsRects& Cells = FRowsRectsBase[static_cast<size_t>(RowNo)].CellsRects;
    if (ColNo < 0 || ColNo >= static_cast<int32_t>(Cells.size())) return -1;
    const ALinesRects& Lines = Cells[static_cast<size_t>(ColNo)].LinesRects;
    if (LineNoInRow < 0 || LineNoInRow >= static_cast<int32_t>(Lines.size())) return -1;
    return Lines[static_cast<size_t>(LineNoInRow)].PainLineNo;
}

int32_t TEditWorkCellRect::GetMaxScroll() const {
    if (FRowsRectsBase.empty()) return 0;
    // The last row's last line can reach the view's start, as a plain pane's last line can: a
    // last row wider than the view (a text without slash lines is one row) is read to its end.
    const RRowRects& Last = FRowsRectsBase.back();
    const TCellInfoList* Cells = CellsOf(FWork);
    const int32_t Lines = Cells ? std::max(1, Cells->RowLineCount(Last.RowNo)) : 1;
    return Last.TotalSizeOfStart - FWork->Now.HalfRowSpace + (Lines - 1) * FWork->Now.LineHeight;
}

bool TEditWorkCellRect::LineRangeOfRowsBetween(int32_t From, int32_t To, int32_t& FirstLineNo,
                                               int32_t& LastLineNo) const {
    FirstLineNo = 0;
    LastLineNo = -1;
    const TCellInfoList* Cells = CellsOf(FWork);
    if (!FWork || !FWin || !Cells) return false;
    if (Cells->Count() == 0) return true;
    const RWorkNow& N = FWork->Now;
    ARowsRects Rows;
    LayRows(FWin, FWork, TRect{0, 0, N.PartitionTextHeight, N.PartitionTextWidth}, N.FontHeight, N.LineHeight,
            N.RowSpace, 0, 0, &NoDrawArea, Rows);
    const int32_t Count = static_cast<int32_t>(Rows.size());
    int32_t FirstRow = 0;
    while (FirstRow < Count - 1 && Rows[static_cast<size_t>(FirstRow)].TotalSizeOfEnd <= From) ++FirstRow;
    int32_t LastRow = FirstRow;
    while (LastRow < Count - 1 && Rows[static_cast<size_t>(LastRow + 1)].TotalSizeOfStart < To) ++LastRow;
    for (int32_t R = 0; R < FirstRow; ++R) {
        const RRowRects& Row = Rows[static_cast<size_t>(R)];
        if (Row.RowConnectExists && Row.RowConnectTargetRowNo >= FirstRow)
            FirstRow = std::clamp(Row.RowConnectSourceRowNo, 0, R);
    }
    int32_t First = INT32_MAX, Last = -1;
    for (int32_t R = FirstRow; R <= LastRow; ++R)
        for (int32_t Col = 0; Col < Cells->CellColCount; ++Col) {
            int32_t S = -1, E = -1;
            Cells->GetCellStartEndLineNo(R, Col, S, E);
            if (S >= 0) First = std::min(First, S);
            if (E >= 0) Last = std::max(Last, E);
        }
    if (First == INT32_MAX || Last < First) return true;
    FirstLineNo = First;
    LastLineNo = Last;
    return true;
}

int32_t TEditWorkCellRect::ContinuousStartDistance() const {
    if (!FWork) return 0;
    int32_t Distance = FWork->Scroll ? FWork->Scroll->ScrollLineVolume() : 0;
    if (FWin && FWin->ExportImageDrawOffset > 0) {
        int32_t Offset = FWin->ExportImageDrawOffset;
        const RWorkStyle& S = FWork->WorkStyle;
        if (DrawPlatform == dpExport && S.EditMarginVisible && !FWork->Now.PaperVisible) {
            const RDim& E = FWin->Now.EditorDim;
            Offset -= static_cast<int32_t>(std::trunc((S.Vertical ? E.Height : E.Width) *
                                                      static_cast<double>(S.Vertical ? S.EditMarginRight : S.EditMarginTop)));
        }
        Distance += Offset;
    }
    return Distance;
}

void TEditWorkCellRect::RefreshCellsRects() {
    const TCellInfoList* Cells = CellsOf(FWork);
    if (!FWork || !FWin || !FWin->EditRect || !FWork->WorkStyle.CellEnable || !Cells) return;
    Reset();
    const RWorkNow& N = FWork->Now;
    const bool Vertical = IsVertical(FWork);
    RWorkRects& Work = FWin->EditRect->WorksRects[FWork->WorkPain];

    if (!N.PaperVisible) {
        // Continuous view: every partition of the one page shows the whole table from the scroll
        // position on, each at its own place, so each keeps rows of its own.
        if (Work.PapersRects.empty() || Work.PapersRects[0].PagesRects.empty()) return;
        const int32_t LastRow = Cells->Count() - 1;
        const int32_t Scroll = ContinuousStartDistance();
        APartitionsRects& Parts = Work.PapersRects[0].PagesRects[0].PartitionsRects;
        for (int32_t I = 0; I < static_cast<int32_t>(Parts.size()); ++I) {
            RPartitionRects& P = Parts[static_cast<size_t>(I)];
            P.PartitionNoInTotal = 0;
            P.CellPartitionTopRowNo = 0;
            P.CellPartitionTopRowTopLineNoInRow = 0;
            P.CellPartitionBottomRowNo = LastRow;
            P.CellPartitionBottomRowBottomLineNoInRow = Cells->RowLineCount(LastRow) - 1;
            const TRect R = MoveAlongRows(P.PartitionTextRect, I * N.PartitionHeight + Scroll, Vertical);
            LayRows(FWin, FWork, R, N.FontHeight, N.LineHeight, N.RowSpace, 0, 0, &P.PartitionTextRect, FRowsRectsBase);
            P.CellRowsRects = FRowsRectsBase;
        }
        return;
    }

    TEditWorkCellPartition* Table = FWork->CellPartition.get();
    if (!Table) return;
    LayRows(FWin, FWork, TRect{0, 0, N.PartitionTextHeight, N.PartitionTextWidth}, N.FontHeight, N.LineHeight,
            N.RowSpace, 0, 0, &NoDrawArea, FRowsRectsBase);
    const int32_t Count = Table->ParationTotalCount();
    const bool Printing = DrawPlatform == dpPrint;

    // Screen: each partition starts where the printed one starts, and its rows share out the room
    // the printed partition leaves, so the screen partition is as full as the printed one.
    std::vector<int32_t> Rest(static_cast<size_t>(std::max(Count, 0)), 0);
    if (!Printing) {
        int32_t Prev = 0;
        for (int32_t I = 0; I < Count; ++I) {
            const RCellPartitionInfo Info = Table->GetCellPartitionInfo(I);
            const int32_t B = Info.CellPartitionBottomRowNo;
            const int32_t L = Info.CellPartitionBottomRowBottomLineNoInRow;
            int32_t Value = B >= 0 && B < RowCount() ? FRowsRectsBase[static_cast<size_t>(B)].TotalSizeOfStart : 0;
            if (L >= 0) Value += (L + 1) * N.LineHeight + N.HalfRowSpace;
            if (I + 1 < Count) Table->SetCellOffsetInPartition(I + 1, Value);
            Rest[static_cast<size_t>(I)] =
                TruncPixels(N.PartitionHeight * Info.CellPartitionWysiWygRestRatio) + Prev - Value;
            Prev = Value;
        }
        if (Count > 0) Table->SetCellOffsetInPartition(0, 0);
    }

    const int32_t PartitionCount = std::max(FWork->WorkStyle.PartitionCount, 1);
    const int32_t ViewStartPaperNo = FWork->StartEnd ? FWork->StartEnd->ViewStartPaperNo() : 0;
    int32_t No = ViewStartPaperNo * std::max(N.PaperDivideCount, 1) * PartitionCount;
    bool PrevAcross = false;
    for (RPaperRects& Paper : Work.PapersRects)
        for (RPageRects& Page : Paper.PagesRects)
            for (RPartitionRects& P : Page.PartitionsRects) {
                P.PartitionNoInTotal = No;
                P.CellRowsRects.clear();
                P.CellSerifuAcrossFromPrev = PrevAcross;
                P.CellSerifuAcrossToNext = false;
                if (No < Count) {
                    const RCellPartitionInfo Info = Table->GetCellPartitionInfo(No);
                    P.CellPartitionTopRowNo = Info.CellPartitionTopRowNo;
                    P.CellPartitionTopRowTopLineNoInRow = Info.CellPartitionTopRowTopLineNoInRow;
                    P.CellPartitionBottomRowNo = Info.CellPartitionBottomRowNo;
                    P.CellPartitionBottomRowBottomLineNoInRow = Info.CellPartitionBottomRowBottomLineNoInRow;
                    if (Printing) {
                        // Each printed partition starts where the partition table says, so every
                        // paper continues exactly where the one before it ended.
                        const RCellPartitionInfo Before = Table->GetCellPartitionInfo(No - 1);
                        const int32_t D = No == 0
                                              ? 0
                                              : BreakDistance(FRowsRectsBase, *Cells, Before.CellPartitionBottomRowNo,
                                                              Before.CellPartitionBottomRowBottomLineNoInRow,
                                                              N.LineHeight, N.HalfRowSpace);
                        P.CellPartitionOffset = D;
                        LayRows(FWin, FWork, MoveAlongRows(P.PartitionTextRect, D, Vertical), N.FontHeight,
                                N.LineHeight, N.RowSpace, 0, 0, &P.PartitionTextRect, P.CellRowsRects);
                    } else {
                        P.CellPartitionOffset = Info.CellOffsetInPartition;
                        const int32_t RowShare =
                            Rest[static_cast<size_t>(No)] / std::max(Info.CellPartitionRowCount, 1);
                        LayRows(FWin, FWork, MoveAlongRows(P.PartitionTextRect, P.CellPartitionOffset, Vertical),
                                N.FontHeight, N.LineHeight, N.RowSpace, Info.CellPartitionTopRowNo, RowShare,
                                &P.PartitionTextRect, P.CellRowsRects);
                    }
                    // The dialogue of the partition's last line goes on in the next partition.
                    const int32_t B = P.CellPartitionBottomRowNo;
                    const int32_t L = P.CellPartitionBottomRowBottomLineNoInRow;
                    const int32_t First = Cells->GetCellStartLineNo(B, Cells->CellColCount - 1);
                    if (L >= 0 && First >= 0) {
                        const int32_t StringNo = FWork->Analyze->LineInfoList()->LineNoToStringNo(First + L);
                        const TSerifuPosition S = FWork->Analyze->StringInfoList()->SerifuPosition(StringNo);
                        P.CellSerifuAcrossToNext = S == spStart || S == spMiddle;
                    }
                }
                PrevAcross = P.CellSerifuAcrossToNext;
                ++No;
            }
}
