#pragma once
// Unit_WrapMeasure: the seam through which line breaking measures characters in device pixels.
//
// The document model breaks lines but cannot draw: text measuring, installed fonts, note marks
// and the per-pane character-size cache belong to the drawing layer, which sits above the
// document model. So line breaking asks this interface, and the drawing layer implements it over
// its own measuring and cache and hands one object to each pane's line breakers. Breaking in
// half-width columns (fixed-pitch fonts) never calls it.
//
// Sizes are device pixels along the line: the advance in horizontal writing, the height that a
// character takes in vertical writing. One object serves one font set-up of one pane (the body
// font and height of RWrapOption); its owner clears its cache when those change.
//
// Only TextDrawWidth must be given. The defaults keep no cache, take every font to hold every
// character, measure an emoji as text and give note marks no size, so a test or a simple owner
// needs one routine.

#include <cstdint>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"

class TWrapMeasure {
public:
    virtual ~TWrapMeasure() = default;

    // The advance of Text (one visible character) set in FontName at FontHeight pixels.
    virtual int32_t TextDrawWidth(const String& Text, const String& FontName, int32_t FontHeight,
                                  bool Vertical) = 0;
    // The advance of one emoji (several elements) at FontHeight.
    virtual int32_t EmojiDrawSize(const String& Emoji, int32_t FontHeight, bool Vertical) {
        return TextDrawWidth(Emoji, String(), FontHeight, Vertical);
    }
    // Whether FontName has a glyph for Text; a character it lacks takes the fallback width.
    virtual bool FontHasChar(const String& /*FontName*/, const String& /*Text*/) { return true; }
    // The width and height of the note mark of note Number written in these kinds.
    virtual RDim NotemarkSize(TNotemarkNumberKind /*NumberKind*/, TNotemarkMarkKind /*MarkKind*/,
                              TNotemarkKakkoKind /*KakkoKind*/, int32_t /*Number*/,
                              const String& /*FontName*/, int32_t /*FontHeight*/, bool /*Vertical*/) {
        return RDim();
    }

    // The character-size cache of the pane (one size per UTF-16 code unit, and emoji by text).
    // The character at Index of S is looked up or stored only when it is a single element; 0
    // means nothing cached. A size of 0 is never stored.
    virtual int32_t CachedCharSize(const String& /*S*/, int32_t /*Index*/) { return 0; }
    virtual void StoreCharSize(const String& /*S*/, int32_t /*Index*/, int32_t /*Size*/) {}
    virtual int32_t CachedEmojiSize(const String& /*Emoji*/) { return 0; }
    virtual void StoreEmojiSize(const String& /*Emoji*/, int32_t /*Size*/) {}
};
