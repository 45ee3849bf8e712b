#include "layout/Edit_Rect.h"

void TEditRect::Init(bool) {}

void TEditRect::RefreshRect(bool) {}

RWorkRects TEditRect::GetWorkRects(TWorkPain) const { return RWorkRects(); }

TRect TEditRect::GetWorkRect(TWorkPain) const { return TRect(); }

int32_t TEditRect::PaperCount(TWorkPain) const { return 0; }

RPaperRects TEditRect::PaperRectRecord(TWorkPain, int32_t) const { return RPaperRects(); }

RPageRects TEditRect::PageRectRecord(TWorkPain, int32_t, int32_t) const { return RPageRects(); }

RPartitionRects TEditRect::PartitionRectRecord(TWorkPain, int32_t, int32_t, int32_t) const {
    return RPartitionRects();
}

RLineRects TEditRect::LineRectsRecord(TWorkPain, int32_t, int32_t, int32_t, int32_t) const { return RLineRects(); }

RLineRects TEditRect::LineNoToLineRectsRecord(TWorkPain, int32_t) const { return RLineRects(); }

RLineRects TEditRect::LineRectsRecordInCell(const ARowsRects&, int32_t, int32_t, int32_t, bool) const {
    return RLineRects();
}

TRect TEditRect::GetPaperNombreHeaderRect(TWorkPain, int32_t) const { return TRect(); }

TRect TEditRect::GetPaperNombreFooterRect(TWorkPain, int32_t) const { return TRect(); }

TRect TEditRect::GetPageNombreHeaderRect(TWorkPain, int32_t, int32_t) const { return TRect(); }

TRect TEditRect::GetPageNombreFooterRect(TWorkPain, int32_t, int32_t) const { return TRect(); }

TRect TEditRect::GetPartitionNombreHeaderRect(TWorkPain, int32_t, int32_t, int32_t) const { return TRect(); }

TRect TEditRect::GetPartitionNombreFooterRect(TWorkPain, int32_t, int32_t, int32_t) const { return TRect(); }

TRect TEditRect::GetWorkBodyRectWithoutScrollbar(TWorkPain) const { return TRect(); }

TRect TEditRect::GetPartitionRectWithoutScrollbar(TWorkPain, int32_t, bool) const { return TRect(); }
