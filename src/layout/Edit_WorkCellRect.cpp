#include "layout/Edit_WorkCellRect.h"

void RCellRects::Init(TWin* Win, TWork* Work) {
    *this = RCellRects();
    FWin = Win;
    FWork = Work;
}

TRect RCellRects::TopLineHeightRect(int32_t) const { return TRect(); }

TRect RCellRects::BottomLineHeightRect(int32_t) const { return TRect(); }

void RCellRects::ReflectCellEndPosition(int32_t) {}

void RCellRects::ReflectCellRect(const TRect&) {}

void RRowRects::Init(TWin* Win, TWork* Work) {
    *this = RRowRects();
    FWin = Win;
    FWork = Work;
}

void RRowRects::RefreshCellCount(int32_t) {}

TRect RRowRects::TopLineHeightRect(int32_t) const { return TRect(); }

TRect RRowRects::BottomLineHeightRect(int32_t) const { return TRect(); }

void RRowRects::ReflectCellEndPosition(int32_t, int32_t) {}

void RRowRects::ReflectRowRect(const TRect&, int32_t) {}

void TEditWorkCellRect::Reset() {
    FRowsRectsBase.clear();
    FRowsRectsOnPrinter.clear();
}

int32_t TEditWorkCellRect::RowCount() const { return 0; }

bool TEditWorkCellRect::RowsRectsBaseCreated() const { return false; }

void TEditWorkCellRect::RefreshRowsRectsInPartitionBase(const TRect&, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void TEditWorkCellRect::RefreshRowsRectsInPartitionOnPrinter(const TRect&, int32_t, int32_t, int32_t, int32_t,
                                                             int32_t) {}

void TEditWorkCellRect::DistanceToRowNoLineNo(bool, int32_t&, int32_t& PartitionBottomRowNo,
                                              int32_t& PartitionBottomRowBottomLineNo, int32_t, int32_t,
                                              bool& IsEndOver) {
    PartitionBottomRowNo = 0;
    PartitionBottomRowBottomLineNo = 0;
    IsEndOver = false;
}

int32_t TEditWorkCellRect::GetDistanceOfLineNo(int32_t) const { return 0; }

int32_t TEditWorkCellRect::DistanceToNearLineNo(int32_t) const { return 0; }

int32_t TEditWorkCellRect::RowNoColNoLineNoInCellToLineNo(int32_t, int32_t, int32_t) const { return -1; }

int32_t TEditWorkCellRect::GetMaxScroll() const { return 0; }

void TEditWorkCellRect::RefreshCellsRects() {}

void TEditWorkCellRect::RefreshRowsRects(const TRect&, int32_t, int32_t, int32_t, int32_t, int32_t, ARowsRects& Rows) {
    Rows.clear();
}
