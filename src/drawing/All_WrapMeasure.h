#pragma once
// The drawing layer's measures for line breaking: the object a window sets into TWrap::Measure
// (and hands to MakeViewChars), so that lines are broken in pixels with the same shaping that
// draws them. It measures through GetTextDrawWidth, asks the font's coverage, sizes note marks in
// their font and keeps the pane's character-size cache.
//
// One object per pane font set-up: SetFont names the body font, height and direction it serves
// and whether Greek letters stand upright in vertical writing, and clears the cache whenever one
// of them changes, so a size measured for one set-up is never served for another. A Greek letter
// set upright takes the advance of an upright character (the font height), not the one it has
// lying on its side. Main thread only.

#include <cstdint>

#include "document/Unit_WrapMeasure.h"
#include "drawing/Unit_CharSizeCash.h"

class TAllWrapMeasure : public TWrapMeasure {
public:
    TAllWrapMeasure();

    // The font the cache serves; a change of any of them clears the cache.
    void SetFont(const String& FontName, int32_t FontHeight, bool Vertical, bool UprightGreek = false);
    // Forgets every size (the owner calls it when the pane's font is set up anew).
    void Clear() { Cash.Clear(); }

    int32_t TextDrawWidth(const String& Text, const String& FontName, int32_t FontHeight, bool Vertical) override;
    // An emoji measured in the body font (the colour emoji font takes it as its fallback).
    int32_t EmojiDrawSize(const String& Emoji, int32_t FontHeight, bool Vertical) override;
    bool FontHasChar(const String& FontName, const String& Text) override;
    RDim NotemarkSize(TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind, TNotemarkKakkoKind KakkoKind,
                      int32_t Number, const String& FontName, int32_t FontHeight, bool Vertical) override;

    int32_t CachedCharSize(const String& S, int32_t Index) override {
        return Cash.GetOneCharDrawSizeFromCash(S, Index);
    }
    void StoreCharSize(const String& S, int32_t Index, int32_t Size) override {
        Cash.SetOneCharDrawSizeToCash(S, Index, Size);
    }
    int32_t CachedEmojiSize(const String& Emoji) override { return Cash.GetEmojiDrawSizeFromCash(Emoji); }
    void StoreEmojiSize(const String& Emoji, int32_t Size) override { Cash.SetEmojiDrawSizeToCash(Emoji, Size); }

private:
    TCharSizeCash Cash;
    String FontName;
    int32_t FontHeight = 0;
    bool Vertical = false;
    bool UprightGreek = false;
};
