// The caret passes of the renderer and the caret flash.
#include "render/Edit_Draw.h"

void TEditDraw::DrawCaret(TWorkPain, const TRect&) { FCaretDrawed = false; }
void TEditDraw::DrawImeCaret(TWorkPain, const TRect&) {}
void TEditDraw::DrawCaretIndicator(TWorkPain, const RPartitionRects&, const TRect&) {}
void TEditDraw::DrawCaretOnOff(bool, const RCaret&) {}
void TEditDraw::TimerFlashCaretEvent() {}
void TEditDraw::TimerRestartCaretFlashEvent() {}
