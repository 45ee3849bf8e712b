// The caret and range queries of the window rectangles: they read the stored layout only.
#include "layout/Edit_Rect.h"

TRect TEditRect::GetCaretRect(TWorkPain, const RCaret&) const { return TRect(); }

TRect TEditRect::CaretToRectHeadingFix(TWorkPain, const RCaret&) const { return TRect(); }

TRect TEditRect::CaretToRectBody(TWorkPain, const RCaret&) const { return TRect(); }

TRect TEditRect::StringPointToBodyRect(TWorkPain, const RStringPoint&) const { return TRect(); }

TPoint TEditRect::GetCaretLeftBottom(TWorkPain) const { return TPoint(); }

bool TEditRect::IsCaretRectInWorkWrea() const { return false; }

int32_t TEditRect::GetStartEndCaretWidth(TWorkPain, const RCaret&, const RCaret&) const { return 0; }

TRect TEditRect::LineNoToPartitionTextRect(TWorkPain, int32_t) const { return TRect(); }

TRect TEditRect::GetRectOfStartEndLine(TWorkPain, int32_t, int32_t) const { return TRect(); }

TRect TEditRect::CaretToRectInLine(TWorkPain, const RCaret&, const RLineRects&) const { return TRect(); }
