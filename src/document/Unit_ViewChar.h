#pragma once
// Unit_ViewChar: the laid-out form of one character of a view line, and the records that carry
// markup attributes onto characters.

#include <cstdint>

#include "platform/Vcl_Types.h"

// A pixel size from a product with a ratio, truncated. Ratios are stored as hundredths, and a
// Single such as 0.7 lies just below its decimal (10 × 0.7 would truncate to 6), so a product
// within 1/10000 pixel below a whole number counts as that number.
inline int32_t TruncPixels(double Value) { return static_cast<int32_t>(Value + 1e-4); }

// ---------------------------------------------------------------------------------------------
// Kanbun room
// ---------------------------------------------------------------------------------------------

// The room, in character cells, that a character keeps after it for its kanbun return mark
// KaeriStr and okurigana OkuriStr: none for up to two okurigana without a return mark; the
// okurigana beyond two; at least one for the two-part marks "㆒㆑" and "一レ"; in vertical
// writing at least the return mark's length.
int32_t GetKanbunSpaceCharLength(const String& KaeriStr, const String& OkuriStr, bool Vertical);
// That room in pixels at FontHeight: the first cell at KanbunFontSizeRatio of the height (plus 2
// pixels for a single cell), each further cell at 0.8 of that. Line breaking reserves exactly
// what the view draws, so both use this one routine.
int32_t GetKanbunSideLength(const String& KaeriStr, const String& OkuriStr, bool Vertical, int32_t FontHeight,
                            float KanbunFontSizeRatio);
