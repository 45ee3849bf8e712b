#pragma once
// The size and place of a note mark measured in its font. The text of a mark and its place for a
// given size are the base library's (base/Unit_Notemark); measuring needs the drawing layer's
// text measures, so these two live here.

#include <cstdint>

#include "base/Unit_Notemark.h"

// Width and height of the mark in pixels. Horizontally: the advance of the mark's whole text,
// FontHeight high. Vertically: FontHeight wide, and as high as the brackets and the mark set
// along the column, plus one upright cell of FontHeight for the number (whatever its digits)
// unless NumberKind is nnkNone.
RDim NotemarkSize(TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind, TNotemarkKakkoKind KakkoKind,
                  int32_t Number, const String& FontName, int32_t FontHeight, bool Vertical);
// NotemarkRectOfSize of the measured size.
TRect NotemarkRect(TNotemarkPosition Position, TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind,
                   TNotemarkKakkoKind KakkoKind, int32_t Number, const String& FontName, int32_t FontHeight,
                   bool Vertical, bool FixedPitch, const TRect& TargetRect);
