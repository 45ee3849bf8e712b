#pragma once
// Note marks: the small mark (a number, optionally with a mark character and brackets) set
// beside a noted character, and where it is placed; and the mapping of the three kinds of line
// numbers onto TAllLineNoKind.
//
// Numbers past the letters or the Roman numerals go on soundly: letters continue as aa, ab ..
// az, ba .. zz, aaa (like spreadsheet columns), Roman numerals past twelve as plain decimal
// digits; a number below 1 is written in decimal digits for those kinds.

#include <cstdint>

#include "base/Unit_Type.h"

// The opening bracket and mark (Head), the number (NumberText) and the closing bracket (Tail).
void GetNotemarkTextParts(TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind,
                          TNotemarkKakkoKind KakkoKind, int32_t Number, String& Head, String& NumberText,
                          String& Tail);
String NotemarkText(TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind, TNotemarkKakkoKind KakkoKind,
                    int32_t Number);

// The rectangle of a note mark of the given size (width and height in pixels) beside the noted
// character's rectangle TargetRect: in the line space before the line (npnTopLineSpace: above
// in horizontal writing, to the right of the column in vertical writing) or at the end inside
// the line (npnBottomInLine). FixedPitch tells that the pane lays characters out in fixed
// cells; full-width brackets then move the mark into the cell.
TRect NotemarkRectOfSize(TNotemarkPosition Position, TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind,
                         TNotemarkKakkoKind KakkoKind, const RDim& Size, bool Vertical, bool FixedPitch,
                         const TRect& TargetRect);

TAllLineNoKind BodyLineNoKindToAllLineNoKind(TBodyLineNoKind Kind);
TAllLineNoKind OutlinebarLineNoKindToAllLineNoKind(TOutlinebarLineNoKind Kind);
TAllLineNoKind HeadingFixLevelKindToAllLineNoKind(THeadingFixLevelKind Kind);
