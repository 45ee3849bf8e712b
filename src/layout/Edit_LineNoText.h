#pragma once
// The number text of a view line in the pane's line-number kinds (line, paragraph, page, heading,
// chapter and scene numbers, table rows). Shared by the line-number column the renderer draws,
// the pane's answers to the analysis's chapter-number questions (TWork::GetLineNoText) and the
// sidebar's outline numbers, so it lives with the pane rather than with the drawing.
//
// Kinds that divide by the lines of a partition or a page (every tenth line, page numbers) give
// no number while that count is 0 (a layout not made yet, or one that fits no line).

#include <cstdint>

#include "base/Unit_Type.h"

class TWork;

// The number text of a view line (or, with IgnoreEditRange, of a string for the outline); empty
// when the line gets none. Index is the place in a list the caller numbers (nkSimpleIndex).
// Outlinebar: chapter numbers take the outline bar's settings (OutlinebarLineNoChapterDai,
// OutlinebarLineNoChapterJyoSyu, OutlinebarLineNoChapterUnit) in place of the heading's.
String GetLineNoText(TWork& Work, bool IgnoreEditRange, int32_t StringNo, int32_t LineNo, int32_t Index,
                     TAllLineNoKind Kind, bool Outlinebar = false);
