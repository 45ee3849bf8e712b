// Note marks are measured here because base must not include the drawing layer; NotemarkRect is
// NotemarkRectOfSize (base/Unit_Notemark) of the measured size.

#include "drawing/All_Notemark.h"

#include "drawing/All_Draw.h"

RDim NotemarkSize(TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind, TNotemarkKakkoKind KakkoKind,
                  int32_t Number, const String& FontName, int32_t FontHeight, bool Vertical) {
    String head, number, tail;
    GetNotemarkTextParts(NumberKind, MarkKind, KakkoKind, Number, head, number, tail);
    if (!Vertical) return RDim{GetTextDrawWidth(head + number + tail, FontName, FontHeight, false), FontHeight};
    // The number stands upright in one cell, however many digits it has.
    const int32_t numberCell = NumberKind != nnkNone ? FontHeight : 0;
    return RDim{FontHeight, GetTextDrawWidth(head + tail, FontName, FontHeight, true) + numberCell};
}

TRect NotemarkRect(TNotemarkPosition Position, TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind,
                   TNotemarkKakkoKind KakkoKind, int32_t Number, const String& FontName, int32_t FontHeight,
                   bool Vertical, bool FixedPitch, const TRect& TargetRect) {
    const RDim size = NotemarkSize(NumberKind, MarkKind, KakkoKind, Number, FontName, FontHeight, Vertical);
    return NotemarkRectOfSize(Position, NumberKind, MarkKind, KakkoKind, size, Vertical, FixedPitch, TargetRect);
}
