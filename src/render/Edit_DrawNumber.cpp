// Numbers on the page: the paper's and the page's headers and footers (page numbers) and the
// line numbers of a partition.
#include "render/Edit_Draw.h"

void TEditDraw::DrawPaperNombre(TWorkPain, int32_t, const TRect&) {}
void TEditDraw::DrawPageNombre(TWorkPain, int32_t, int32_t, const TRect&) {}
