#pragma once
// Where the partitions of a table break in table-cell mode. Rows flow through the partitions
// (text columns) of the pages the way lines do, and a row may be cut after any of its lines. The
// breaks are computed once on the printer's metrics, so the screen shows exactly the partitions
// that will print; the screen layout (Edit_WorkCellRect) then follows them. Partitions are
// counted over the whole text from 0 (the partition number in total).
//
// Made by the pane when its style first enables table cells.

#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"

class TWork;

// One partition of the table.
struct RCellPartitionInfo {
    bool Enable = false;  // false in every stored record; false for a number outside the table
    int32_t CellPartitionTopRowNo = 0;
    int32_t CellPartitionTopRowTopLineNoInRow = 0;
    int32_t CellPartitionBottomRowNo = 0;
    int32_t CellPartitionBottomRowBottomLineNoInRow = 0;  // -1: ends just before the row's first line
    int32_t CellOffsetInPartition = 0;            // screen distance from the table start (pixels)
    float CellPartitionWysiWygRestRatio = 0;      // share of the printed partition its rows fill
    int32_t CellPartitionRowCount = 0;            // rows touched by the partition
};
using ACellPartitionInfo = std::vector<RCellPartitionInfo>;

class TEditWorkCellPartition {
public:
    explicit TEditWorkCellPartition(TWork* Work) : FWork(Work) {}
    TEditWorkCellPartition(const TEditWorkCellPartition&) = delete;
    TEditWorkCellPartition& operator=(const TEditWorkCellPartition&) = delete;

    // Number of partitions.
    int32_t ParationTotalCount() const;
    // Rebuilds the partitions; PaperCount and PageCount receive what the table needs (1 and 1
    // outside paper view or table-cell mode).
    void RefreshCellInPartitionOnPrinter(int32_t& PaperCount, int32_t& PageCount);
    // The partition that shows a view line; -1 when none.
    int32_t LineNoToPartitionNoInTotal(int32_t LineNo) const;
    // The first view line shown in a partition.
    int32_t PartitionTotalNoToLineNo(int32_t PartitionNoInTotal) const;
    // A copy of the partition's record; Enable false outside the table.
    RCellPartitionInfo GetCellPartitionInfo(int32_t PartitionNoInTotal) const;
    // CellOffsetInPartition of a partition: 0 / ignored out of range.
    int32_t GetCellOffsetInPartition(int32_t PartitionNoInTotal) const;
    void SetCellOffsetInPartition(int32_t PartitionNoInTotal, int32_t Value);

private:
    TWork* FWork;
    ACellPartitionInfo FCellPartitionInfo;  // index = partition number in total
};
