#pragma once
// Rules and frames of a pane's lines and partitions: the decoration lines of the text, the
// current-line rule, the IME underlines, the gap line and the manuscript grid of a line, the
// paragraph frames; and per partition the grid closings, borders, divide lines and the gyobi
// mark. They only draw, inside the pass the renderer opened, and keep no state.
//
// Built so far: the manuscript grid of a line (DrawGenkoLine, through DrawLineRules). The other
// rules, the partition rules and the table cell lines draw nothing yet.

#include <cstdint>

#include "base/Unit_Type.h"

class TWin;
class TWork;
struct RLineRects;
struct RPartitionRects;

// Side: 1 front of the text, 2 behind it.
void DrawLineRules(TWin* Win, TWork& W, const RLineRects& L, TAlphaColor TextColor, TAlphaColor BackColor, int32_t Side,
                   const TRect& Clip);
// The manuscript grid of one line (gkGenko, gkGenkoMasu): cell boundaries across the column or
// row, its side lines and its head and foot lines.
void DrawGenkoLine(TWork& W, const RLineRects& L, TAlphaColor BackColor, int32_t Side, const TRect& Clip);
void DrawViewDecoLines(TWork& W, const RLineRects& L, int32_t Side, const TRect& Rect, TAlphaColor LineColor,
                       TAlphaColor TextColor, TAlphaColor BackColor, const TRect& Clip);
void DrawCaretLine(TWork& W, const RLineRects& L, const TRect& Clip);
void DrawImeUnderlines(TWork& W, const RLineRects& L, const TRect& Clip);
void DrawPartitionDivideLine(TWork& W, const RPartitionRects& P, const TRect& IntervalRect, const TRect& Clip);
void DrawGenkoIntervalLines(TWork& W, const RPartitionRects& P, const TRect& IntervalRect, const TRect& Clip);
void DrawGyobi(TWork& W, const RPartitionRects& P, const TRect& IntervalRect, TAlphaColor Color, const TRect& Clip);
void DrawPartitionLineMarks(TWork& W, const RPartitionRects& P, const TRect& Clip);
void DrawCellLines(TWork& W, const RPartitionRects& P, const TRect& Clip);
void DrawPartitionBorder(TWork& W, const RPartitionRects& P, const TRect& Clip);
