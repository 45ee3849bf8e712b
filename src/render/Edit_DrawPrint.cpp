// Drawing for the printer and the image export.
#include "render/Edit_Draw.h"

void TEditDraw::DrawPrintStart(TCanvas*) {}
void TEditDraw::DrawPrint(int32_t, int32_t, int32_t, bool, bool, int32_t&, bool& Cancel) { Cancel = false; }
void TEditDraw::DrawPrintEnd() {}
void TEditDraw::DrawExportBlock(TCanvas*, const TRect&) {}
