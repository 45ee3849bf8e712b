#pragma once
// Rules and frames of a pane's lines and partitions: the decoration lines of the text, the
// current-line rule, the IME underlines, the gap line and the manuscript grid of a line, the
// paragraph frames; and per partition the grid closings, borders, divide lines and the gyobi
// mark. They only draw, inside the pass the renderer opened, and keep no state.
//
// Built so far: the manuscript grid of a line (DrawGenkoLine, through DrawLineRules), the
// partition rules and the table cell lines (Edit_DrawPartitionLine.cpp). The other line rules
// draw nothing yet.

#include <cstdint>
#include <functional>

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
// ViewPaperNo, PageNoInPaper, PartitionNoInPage: where the partition lies, for a table's ends.
void DrawPartitionBorder(TWork& W, const RPartitionRects& P, int32_t ViewPaperNo, int32_t PageNoInPaper,
                         int32_t PartitionNoInPage, const TRect& Clip);

// Per line of a partition, called by DrawPartitionLineMarks in this order.
void DrawGenkoStartLine(TWork& W, const RLineRects& L, const TRect& Clip);
void DrawHashiraFrame(TWork& W, const RLineRects& L, const TRect& Clip);
void DrawLineNoDivideLine(TWork& W, const RPartitionRects& P, const RLineRects& L, const TRect& Clip);
void DrawEditPageSeparator(TWork& W, const RPartitionRects& P, const RLineRects& L, const TRect& Clip);
// One cell's frame (or a sub-cell's divider, SubCell) with only the sides the cell owns.
void DrawCellFrame(TWork& W, const TRect& Rect, bool Continued, bool LastRow, bool LastCol, bool SubCell,
                   const TRect& Clip);
// Fn over the line records of the table cells the partition shows, in row order, each cell's
// lines and then its sub-cell's; cells covered by a cell joined over rows are skipped, and on
// paper the cell an earlier row carries into the partition's top row is visited too. The text
// pass (TextPass) takes only the partition's rows and, on paper, only the lines it shows.
void ForEachCellLine(TWork& W, RPartitionRects& P, bool TextPass,
                     const std::function<void(RLineRects& L, bool IsLastLineInCell)>& Fn);
