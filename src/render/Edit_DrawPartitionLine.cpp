// The partition half of the rules: grid closings, scene-heading frames, line-number divide lines,
// page separators, table cell lines, partition borders and divide lines, the gyobi mark.
#include "render/Edit_DrawLine.h"

void DrawPartitionDivideLine(TWork&, const RPartitionRects&, const TRect&, const TRect&) {}
void DrawGenkoIntervalLines(TWork&, const RPartitionRects&, const TRect&, const TRect&) {}
void DrawGyobi(TWork&, const RPartitionRects&, const TRect&, TAlphaColor, const TRect&) {}
void DrawPartitionLineMarks(TWork&, const RPartitionRects&, const TRect&) {}
void DrawCellLines(TWork&, const RPartitionRects&, const TRect&) {}
void DrawPartitionBorder(TWork&, const RPartitionRects&, const TRect&) {}
