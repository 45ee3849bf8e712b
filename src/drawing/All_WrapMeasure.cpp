// The document model's TWrapMeasure over the drawing layer: GetTextDrawWidth, FontHasChar,
// NotemarkSize and a TCharSizeCash. Layout (layout/Edit_WorkWrap) makes one per breaker (screen,
// and printer while paper is shown) and hands it to TWrap::Measure, the size tables and
// MakeViewChars. SetFont clears the cache when name, height or direction changes; an emoji is
// measured in the body font (the colour emoji font is its fallback). Lines broken with it are
// drawn within the width.

#include "drawing/All_WrapMeasure.h"

#include "document/Unit_GreekLetters.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Font.h"
#include "drawing/All_Notemark.h"

TAllWrapMeasure::TAllWrapMeasure() { Cash.Clear(); }

void TAllWrapMeasure::SetFont(const String& AFontName, int32_t AFontHeight, bool AVertical, bool AUprightGreek) {
    if (AFontName == FontName && AFontHeight == FontHeight && AVertical == Vertical && AUprightGreek == UprightGreek)
        return;
    FontName = AFontName;
    FontHeight = AFontHeight;
    Vertical = AVertical;
    UprightGreek = AUprightGreek;
    Cash.Clear();
}

int32_t TAllWrapMeasure::TextDrawWidth(const String& Text, const String& AFontName, int32_t AFontHeight,
                                       bool AVertical) {
    // Drawn upright, the letter fills the column as a full-width character does.
    if (AVertical && UprightGreek && IsUprightGreekLetter(Text)) return AFontHeight;
    return GetTextDrawWidth(Text, AFontName, AFontHeight, AVertical);
}

int32_t TAllWrapMeasure::EmojiDrawSize(const String& Emoji, int32_t AFontHeight, bool AVertical) {
    return GetTextDrawWidth(Emoji, FontName, AFontHeight, AVertical);
}

bool TAllWrapMeasure::FontHasChar(const String& AFontName, const String& Text) {
    return ::FontHasChar(AFontName, Text, 1);
}

RDim TAllWrapMeasure::NotemarkSize(TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind,
                                   TNotemarkKakkoKind KakkoKind, int32_t Number, const String& AFontName,
                                   int32_t AFontHeight, bool AVertical) {
    return ::NotemarkSize(NumberKind, MarkKind, KakkoKind, Number, AFontName, AFontHeight, AVertical);
}
