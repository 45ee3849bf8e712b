#pragma once
// The character-size cache: measured draw sizes of characters, kept for reuse, because line
// breaking and the text parts measure one character at a time and a measure through the text
// layout is far dearer than a table access.
//
// One cache belongs to one font, height and writing direction; its owner clears it whenever
// those change. Sizes are device pixels along the line (the advance horizontally, the height a
// character takes in vertical writing).
//
// A character of one UTF-16 element is kept in a table indexed by that element (64 Ki entries of
// 16 bits, 128 KiB); 0 means not cached. The table does not exist until the first Clear: until
// then every lookup gives 0 and every store of a single element does nothing. Emoji (several
// elements) are kept by their text in a short list searched linearly: they are few.
//
// A size of 0 is never stored, nor one that the 16-bit entry cannot hold (negative, or 65536 and
// more): such a character is measured again at each lookup instead of being reported with a
// wrapped, wrong size.
//
// The two routines of line breaking that look at one element (the vertical-in-horizontal run
// and the kanbun side length) live in the document model (document/Unit_Wrap and
// document/Unit_ViewChar): they read markup, not fonts.
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "platform/Vcl_Types.h"

struct REmojiDrawSize {
    String EmojiStr;
    int32_t DrawSize = 0;
};

class TCharSizeCash {
public:
    // The table made anew with every entry 0; the emoji list emptied.
    void Clear();
    // The cached size of the character at ElementIndex (1-based) of S; 0 before the first Clear,
    // outside 1..Length(S), for a character of more than one element (a surrogate pair, a base
    // with a combining mark) and when nothing is cached.
    int32_t GetOneCharDrawSizeFromCash(const String& S, int32_t ElementIndex) const;
    // Stores DrawSize for the element at ElementIndex under the same conditions; a later store
    // overwrites an earlier one.
    void SetOneCharDrawSizeToCash(const String& S, int32_t ElementIndex, int32_t DrawSize);
    // The size of the first entry equal to EmojiStr; 0 when it is empty or not kept.
    int32_t GetEmojiDrawSizeFromCash(const String& EmojiStr) const;
    // Appends (EmojiStr, DrawSize) unless EmojiStr is empty, DrawSize is 0 or EmojiStr is kept
    // already (the first size stays).
    void SetEmojiDrawSizeToCash(const String& EmojiStr, int32_t DrawSize);

private:
    // The table index of the single element at ElementIndex of S; -1 when it may not be used.
    int32_t EntryIndex(const String& S, int32_t ElementIndex) const;
    std::vector<REmojiDrawSize>::const_iterator FindEmoji(const String& EmojiStr) const;

    std::vector<uint16_t> FCharDrawSizeCash;
    std::vector<REmojiDrawSize> FEmojiDrawSizeCash;
};
