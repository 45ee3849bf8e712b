#include "layout/Edit_WorkCellPartition.h"

int32_t TEditWorkCellPartition::ParationTotalCount() const { return 0; }

void TEditWorkCellPartition::RefreshCellInPartitionOnPrinter(int32_t& PaperCount, int32_t& PageCount) {
    FCellPartitionInfo.clear();
    PaperCount = 1;
    PageCount = 1;
}

int32_t TEditWorkCellPartition::LineNoToPartitionNoInTotal(int32_t) const { return -1; }

int32_t TEditWorkCellPartition::PartitionTotalNoToLineNo(int32_t) const { return 0; }

RCellPartitionInfo TEditWorkCellPartition::GetCellPartitionInfo(int32_t) const { return RCellPartitionInfo(); }

int32_t TEditWorkCellPartition::GetCellOffsetInPartition(int32_t) const { return 0; }

void TEditWorkCellPartition::SetCellOffsetInPartition(int32_t, int32_t) {}
