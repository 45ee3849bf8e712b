#include "layout/Edit_WorkRect.h"

void RPartitionRects::RefreshPartitionRects(const TRect&) {}

void RPartitionRects::RefreshLinesRects() {}

TRect RPartitionRects::CellTopLineHeightRect() const { return TRect(); }

TRect RPartitionRects::CellBottomLineHeightRect() const { return TRect(); }

bool RPartitionRects::CellPartitionHaveLineNo(int32_t, int32_t, bool) const { return false; }

TLoopResult RPartitionRects::ChackCellDrawRange(int32_t) const { return lrNone; }

TLoopResult RPartitionRects::ChackCellDrawLineRange(int32_t, int32_t) const { return lrNone; }

void RPageRects::RefreshPageRects(const TRect&) {}

TRect RPageRects::GetInMarginRect(const TRect&) const { return TRect(); }

TRect RPageRects::GetPartitionRect(const TRect&, int32_t, bool) const { return TRect(); }

void RPageRects::GetPartitionRects(const TRect&) {}

AInteger RPageRects::GetGenkoCharLinePositions(const RLineRects&) const { return AInteger(); }

void RPaperRects::RefreshPaperRects(const TRect&) {}

TRect RPaperRects::GetPrintRangeRect(const TRect&) const { return TRect(); }

TRect RPaperRects::GetPaperInMarginRect(const TRect&) const { return TRect(); }

void RWorkRects::RefreshWorkRects(const TRect&) {}

void RWorkRects::RefreshHeadingFix(TWork*) {}

void RWorkRects::DivideHeadingFixRect() {}

void RWorkRects::RefreshHeadingFixLineRects() {}

TRect RWorkRects::GetCenteredBandRect(const TRect&, int32_t, bool) const { return TRect(); }

TRect RWorkRects::GetOffsetBodyRect(const TRect&) const { return TRect(); }

TRect RWorkRects::GetPaperRect(const TRect&, int32_t, int32_t, int32_t) const { return TRect(); }
