// Partial redraws through the scratch bitmap and the high-speed scrolls.
#include "render/Edit_Draw.h"

void TEditDraw::DrawOldCaretNewCaret(TWorkPain, const RCaret&, const RCaret&) {}
void TEditDraw::DrawStatusbarByBitmap(TWorkPain) {}
void TEditDraw::DrawStartEndLineNo(int32_t, int32_t) {}
void TEditDraw::DrawHighSpeedScrollLine(TWorkPain, int32_t, int32_t) {}
void TEditDraw::DrawHighSpeedScrollChar(TWorkPain, int32_t) {}
void TEditDraw::DrawHighSpeedScrollPaper(TWorkPain, bool, int32_t) {}
void TEditDraw::DrawWorkRectByBitmap(TWorkPain, const TRect&, bool) {}
void TEditDraw::DrawScrollbarsByBitmap(TWorkPain) {}
void TEditDraw::DrawPageNombreByBitmap(TWorkPain) {}
