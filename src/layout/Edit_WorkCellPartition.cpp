// The partition count of a table style.
// - It lays the table out once on the printer's metrics and walks it one printer partition height
//   at a time. A partition always holds something: when not even one line fits, the length is
//   stretched by whole partition heights until the next break, so the count always ends. A
//   partition ending exactly at the table's end leaves no empty partition (no blank page) after it.
// - DistanceToRowNoLineNo in a row grown by a joined cell ends the partition after the row's last
//   line at most.
// - PartitionTotalNoToLineNo answers the partition's first line in column 0 from the cell table, so
//   it does not depend on the screen rows existing. A partition beginning on the last line of a row
//   shows that line; only a top line past the row's lines moves to the next row that has lines.
// - LineNoToPartitionNoInTotal answers -1 for a line in no cell.

#include "layout/Edit_WorkCellPartition.h"

#include <algorithm>

#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkCellRect.h"

namespace {

const TCellInfoList* CellsOf(const TWork* Work) {
    return Work && Work->Analyze ? Work->Analyze->CellInfoList() : nullptr;
}

int32_t CeilDiv(int32_t A, int32_t B) { return B > 0 ? (A + B - 1) / B : A; }

}  // namespace

int32_t TEditWorkCellPartition::ParationTotalCount() const { return static_cast<int32_t>(FCellPartitionInfo.size()); }

void TEditWorkCellPartition::RefreshCellInPartitionOnPrinter(int32_t& PaperCount, int32_t& PageCount) {
    PaperCount = 1;
    PageCount = 1;
    FCellPartitionInfo.clear();
    if (!FWork || !FWork->CellRect) return;
    FWork->CellRect->Reset();
    if (!FWork->WorkStyle.CellEnable || !FWork->Now.PaperVisible || !CellsOf(FWork)) return;

    const RWorkNow& N = FWork->Now;
    TEditWorkCellRect& Rects = *FWork->CellRect;
    Rects.RefreshRowsRectsInPartitionOnPrinter(TRect{0, 0, N.PartitionHeightOnPrinter, N.PartitionWidthOnPrinter},
                                               N.FontHeightOnPrinter, N.LineHeightOnPrinter, N.RowSpaceOnPrinter, 0, 0);

    // A partition always holds something: when not even one line fits (a partition lower than a
    // line and its row space), the length is stretched until the next break, so the count ends.
    const int32_t Height = N.PartitionHeightOnPrinter;
    const int32_t Step = std::max(Height, 1);
    int32_t D = 0;
    int32_t PrevBottom = 0;
    bool IsEndOver = false;
    while (!IsEndOver) {
        const int32_t Start = D;
        int32_t BottomRowNo = -1;
        int32_t BottomLine = -1;
        int32_t Length = Step;
        for (;;) {
            D = Start + Length;
            Rects.DistanceToRowNoLineNo(true, D, BottomRowNo, BottomLine, N.LineHeightOnPrinter,
                                        N.HalfRowSpaceOnPrinter, IsEndOver);
            if (D > Start || IsEndOver) break;
            Length += Step;
        }
        // A partition that ended exactly at the table's end leaves nothing for another one.
        if (IsEndOver && !FCellPartitionInfo.empty() &&
            FCellPartitionInfo.back().CellPartitionBottomRowNo == BottomRowNo &&
            FCellPartitionInfo.back().CellPartitionBottomRowBottomLineNoInRow == BottomLine)
            break;
        RCellPartitionInfo Info;
        if (!FCellPartitionInfo.empty()) {
            const RCellPartitionInfo& Prev = FCellPartitionInfo.back();
            Info.CellPartitionTopRowNo = Prev.CellPartitionBottomRowNo;
            Info.CellPartitionTopRowTopLineNoInRow = Prev.CellPartitionBottomRowBottomLineNoInRow + 1;
        }
        Info.CellPartitionBottomRowNo = BottomRowNo;
        Info.CellPartitionBottomRowBottomLineNoInRow = BottomLine;
        Info.CellPartitionWysiWygRestRatio =
            Height > 0 ? static_cast<float>(D - Start) / static_cast<float>(Height) : 0;
        Info.CellPartitionRowCount = BottomRowNo - PrevBottom + 1;
        PrevBottom = BottomRowNo;
        FCellPartitionInfo.push_back(Info);
    }

    PageCount = CeilDiv(ParationTotalCount(), std::max(FWork->WorkStyle.PartitionCount, 1));
    PaperCount = CeilDiv(PageCount, std::max(N.PaperDivideCount, 1));
}

int32_t TEditWorkCellPartition::LineNoToPartitionNoInTotal(int32_t LineNo) const {
    if (LineNo <= 0) return 0;
    const TCellInfoList* Cells = CellsOf(FWork);
    if (!Cells || LineNo >= FWork->Analyze->LineCount() - 1) return ParationTotalCount() - 1;
    int32_t RowNo, ColNo, StartLineNo, EndLineNo;
    Cells->LineNoToRowCol(LineNo, RowNo, ColNo, StartLineNo, EndLineNo);
    if (RowNo < 0) return -1;
    for (int32_t I = 0; I < ParationTotalCount(); ++I) {
        const RCellPartitionInfo& P = FCellPartitionInfo[static_cast<size_t>(I)];
        if ((P.CellPartitionTopRowNo <= RowNo && RowNo < P.CellPartitionBottomRowNo) ||
            (RowNo <= P.CellPartitionBottomRowNo && LineNo - StartLineNo <= P.CellPartitionBottomRowBottomLineNoInRow))
            return I;
    }
    return -1;
}

int32_t TEditWorkCellPartition::PartitionTotalNoToLineNo(int32_t PartitionNoInTotal) const {
    if (PartitionNoInTotal < 1) return 0;
    const TCellInfoList* Cells = CellsOf(FWork);
    if (!Cells) return 0;
    if (PartitionNoInTotal >= ParationTotalCount()) return FWork->Analyze->LineCount() - 1;
    const RCellPartitionInfo& P = FCellPartitionInfo[static_cast<size_t>(PartitionNoInTotal)];
    int32_t Row = P.CellPartitionTopRowNo;
    int32_t Line = P.CellPartitionTopRowTopLineNoInRow;
    // A partition that begins on a row's last line shows that line first; only a top line past
    // the row's lines (the partition before ended with the row) moves on to the next row with lines.
    while (Line >= Cells->CellLineCount(Row, 0)) {
        if (++Row >= Cells->Count()) return -1;
        Line = 0;
    }
    return Cells->GetCellStartLineNo(Row, 0) + Line;
}

RCellPartitionInfo TEditWorkCellPartition::GetCellPartitionInfo(int32_t PartitionNoInTotal) const {
    if (PartitionNoInTotal < 0 || PartitionNoInTotal >= ParationTotalCount()) return RCellPartitionInfo();
    return FCellPartitionInfo[static_cast<size_t>(PartitionNoInTotal)];
}

int32_t TEditWorkCellPartition::GetCellOffsetInPartition(int32_t PartitionNoInTotal) const {
    return GetCellPartitionInfo(PartitionNoInTotal).CellOffsetInPartition;
}

void TEditWorkCellPartition::SetCellOffsetInPartition(int32_t PartitionNoInTotal, int32_t Value) {
    if (PartitionNoInTotal < 0 || PartitionNoInTotal >= ParationTotalCount()) return;
    FCellPartitionInfo[static_cast<size_t>(PartitionNoInTotal)].CellOffsetInPartition = Value;
}
