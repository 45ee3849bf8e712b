#pragma once
// Rules and frames of a pane's lines and partitions: the decoration lines of the text, the
// current-line rule, the IME underlines, the gap line and the manuscript grid of a line, the
// paragraph frames; and per partition the grid closings, borders, divide lines and the gyobi
// mark. They only draw, inside the pass the renderer opened, and keep no state.
//
// The line half is Edit_DrawLine.cpp; the partition half (grid closings, scene-heading frames,
// separators, table cell lines, borders, divide lines, gyobi) is Edit_DrawPartitionLine.cpp.

#include <cstdint>
#include <functional>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"

class TWinBase;
class TWork;
struct RCellRects;
struct RLineRects;
struct RPartitionRects;

// Shared by the line and the partition rules.

// The property draws something and belongs to the pass of Side (stFront over the text, stBack
// under it).
bool LinePropertyOnSide(const RLineProperty& LineProperty, TDrawingSideOfText Side);
// The property with its colour 0 replaced by Color.
RLineProperty LinePropertyWithColor(const RLineProperty& LineProperty, TAlphaColor Color);
// A rule between two points as the property says, drawn from its top or left end and cut to
// Clip by the drawing layer: a partial redraw paints what a full repaint paints inside Clip,
// pattern phase included, and nothing outside it. An empty Clip clips nothing.
void DrawLinePropertyClipped(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const RLineProperty& LineProperty,
                             int32_t BaseSize, TAlphaColor BackColor, const TRect& Clip);

// Per view line; Side is the pass (stFront after the characters, stBack before them): an item is
// drawn only in the pass of its line property's side. An empty Clip clips nothing.

// The rules of a line in their order: gap line, manuscript grid, enclosure frame, paragraph
// line, separator line, in-line flush gap line. Nothing for a line not laid out, past the last
// line that fits, or after the edit range.
void DrawLineRules(TWinBase* Win, TWork& W, const RLineRects& L, TAlphaColor TextColor, TAlphaColor BackColor,
                   TDrawingSideOfText Side, const TRect& Clip);
// The rule in the line space after a line (gkLineSpaceLine); the block's open edge gets the one
// before it too when the rule lies far out in the space.
void DrawGapline(TWork& W, const RLineRects& L, TAlphaColor BackColor, TDrawingSideOfText Side, const TRect& Clip);
// The manuscript grid of one line (gkGenko, gkGenkoMasu): cell boundaries across the column or
// row, its side lines and its head and foot lines.
void DrawGenkoLine(TWork& W, const RLineRects& L, TAlphaColor BackColor, TDrawingSideOfText Side, const TRect& Clip);
// The piece of an enclosure frame (keikakomi) that this line carries: the closing side beside
// the start or end tag's line, the head and foot sides on the enclosed lines.
void DrawKeikakomi(TWinBase* Win, TWork& W, const RLineRects& L, TAlphaColor TextColor, TDrawingSideOfText Side,
                   const TRect& Clip);
void DrawParagraphLine(TWork& W, const RLineRects& L, TAlphaColor BackColor, TDrawingSideOfText Side,
                       const TRect& Clip);
void DrawSeparatorLine(TWork& W, const RLineRects& L, TAlphaColor TextColor, TAlphaColor BackColor,
                       TDrawingSideOfText Side, const TRect& Clip);
void DrawInlineJitsukiJiyoseLine(TWork& W, const RLineRects& L, TAlphaColor TextColor, TAlphaColor BackColor,
                                 TDrawingSideOfText Side, const TRect& Clip);
// The decoration runs of the view line (side lines, boxes, markers) from the view table,
// limited along the line to BoundRect. DecoColor (the pane's side-line colour) colours a side
// line without a colour of its own, TextColor when DecoColor is 0 too.
void DrawViewDecoLines(TWork& W, const RLineRects& L, const TRect& BoundRect, TDrawingSideOfText Side, bool Vertical,
                       int32_t FontHeight, TAlphaColor DecoColor, TAlphaColor TextColor, TAlphaColor BackColor,
                       const TRect& Clip);
// The current-line rule under the caret's line; never on paper or in an image.
void DrawCaretLine(TWork& W, const RLineRects& L, int32_t FontHeight, TAlphaColor BackColor, const TRect& Clip);
// The clause underlines of a composition drawn inside the text (true-inline input method), in
// the focused pane.
void DrawImeUnderlines(TWinBase* Win, TWork& W, const RLineRects& L, bool Vertical, int32_t FontHeight,
                       TAlphaColor TextColor, const TRect& Clip);

// Per partition (the partition rules).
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
// Whether the continuous view of W shows the rule after the line where the document's deadline
// falls (the style asks for it and the document has a deadline in sheets or script pages).
bool EditDeadlineSeparatorShown(const TWork& W);
// One cell's frame (or a sub-cell's divider, SubCell) with only the sides the cell owns.
void DrawCellFrame(TWork& W, const TRect& Rect, bool Continued, bool LastRow, bool LastCol, bool SubCell,
                   const TRect& Clip);
// Fn over the line records of the table cells the partition shows, in row order, each cell's
// lines and then its sub-cell's; cells covered by a cell joined over rows are skipped, and on
// paper the cell an earlier row carries into the partition's top row is visited too. The text
// pass (TextPass) takes only the partition's rows and, on paper, only the lines it shows. Fn is
// told the cell a line belongs to and whether it is a sub-cell line; OnCell, when given, is
// called for each shown cell of a row before its lines.
void ForEachCellLine(TWork& W, RPartitionRects& P, bool TextPass,
                     const std::function<void(RLineRects& L, bool IsLastLineInCell, const RCellRects& Cell,
                                              bool IsSubCellLine)>& Fn,
                     const std::function<void(const RCellRects& Cell)>& OnCell = {});
