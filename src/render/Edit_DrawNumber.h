#pragma once
// The numbers that stand beside the text: the line-number column of a pane (line, paragraph,
// page, heading, chapter and scene numbers), the bookmark marks in that column, the row numbers
// of table cells, and the page-number texts (headers and footers) of papers, pages and
// partitions with their decoration. The page-number texts themselves are made by the pane's
// page numbering (layout/Edit_WorkNombre); this module only draws them.
//
// The number texts come from GetLineNoText (layout/Edit_LineNoText.h, shared with the pane and the
// sidebar); this module draws them.
//
// Kinds that divide by the lines of a partition or a page (every tenth line, page numbers) give
// no number while that count is 0 (a layout not made yet, or one that fits no line).

#include <cstdint>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "layout/Edit_LineNoText.h"

class TWinBase;
class TWork;
struct RLineRects;
struct RPartitionRects;

// The number column of one view line: its band (LineNoLineHeightRect) and its number's box
// (LineNoRect). CaretHighlight: the caret's line may take the caret colours; AfterKaiPage: the
// line lies past the partition's last line behind a forced page break. Layer: the band's fill
// and bookmark mark, the number's text, or both; a column draws every band before any text, so
// that a number wider than its line is not covered by its neighbour's band.
enum TLineNoLayer { lnlAll, lnlBand, lnlText };
void DrawLineNo(TWinBase* Win, TWork& Work, const RLineRects& L, const TRect& Clip, bool CaretHighlight, bool AfterKaiPage,
                bool HorizontalOnVertical, const String& FontName, int32_t FontHeight, bool Bold, bool Italic,
                float FontSizeRatio, const RLeading& Leading, TLineNoLayer Layer = lnlAll);

// The bookmark mark of a line in the style's kind: MarkAreaRect is the band, NumberRect the
// number's box.
void DrawBookmarkMark(TWork& Work, const TRect& MarkAreaRect, const TRect& NumberRect, const TRect& Clip,
                      bool Vertical, bool IsCaretLine);

// The row numbers of the table rows of a partition, in its line-number column.
void DrawCellRowNumbers(TWork& Work, const RPartitionRects& P, const TRect& Clip);
// One row's strip; RowNo < 0 fills the strip without a number.
void DrawCellRowNumber(TWork& Work, int32_t RowNo, int32_t CellSpace, const TRect& StripRect,
                       const TRect& PartitionRect, const TRect& Clip, const String& FontName, int32_t FontHeight,
                       bool Bold, bool Italic, bool HorizontalOnVertical, TAlphaColor BackColor, float BackOpacity,
                       float FontSizeRatio, const RLeading& Leading);

// The left, centre and right texts of a header or footer in NombreRect. Level 1 paper, 2 page,
// 3 partition; the partition level of a horizontal pane stacks the three texts right-aligned
// (the strip stands beside the page's edge).
void DrawNombreTexts(TWork& Work, int32_t Level, bool IsHeader, const TRect& NombreRect, const TRect& Clip,
                     const String& LeftText, const String& CenterText, const String& RightText,
                     const String& FontName, int32_t FontHeight, bool Bold, bool Italic, const RLeading& Leading,
                     TAlphaColor TextColor, float TextOpacity, bool DecoVisible, TNombreDecoKind DecoKind,
                     const RLineProperty& DecoLineProperty);
// The decoration of one drawn text at (X, Y) of width W: dashes on both sides, or an underline
// (beside the text in the stacked layout).
void DrawNombreDeco(TNombreDecoKind DecoKind, bool Stacked, int32_t X, int32_t Y, int32_t W, int32_t FontHeight,
                    TAlphaColor BackColor, const RLineProperty& DecoLineProperty, const TRect& Clip);
