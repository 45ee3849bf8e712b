#pragma once
// The sizes that depend on the loaded document, worked out after the strings are analysed and
// before the lines are wrapped: the line-number column, the wrap width or column count on screen
// and printer, and the widths of table columns. With paper shown on screen (WYSIWYG) the screen
// breaks lines where the printer does: the screen geometry is derived from the printer's, and the
// dots that rounding leaves over are spread over the lines of a partition and the characters of
// a line.

#include <cstdint>

struct RWorkSize;
class TWinBase;
class TWork;

// Line wrapping never goes below this many half-width columns.
inline constexpr int32_t MinWrapHankakuLength = 8;

void RefreshWysiwygSizes(RWorkSize& Size);
void RefreshWysiwygRests(TWinBase& Win, TWork& Work);
// Dots added to the pitch of view line LineNo, the (LineNo - FirstLineNo)-th of its partition.
int32_t GetWysiWygLineAdjust(TWinBase& Win, TWork& Work, int32_t LineNo, int32_t FirstLineNo);
// Dots to add to the screen width of view line LineNo so that it ends where the printed line ends.
int32_t GetWysiWygExtraWidth(TWinBase& Win, TWork& Work, int32_t LineNo);
