#pragma once
// Element classes of UTF-16 text that the stepping rules and the line breaker's quick paths share:
// which elements join the character before them, and which never do.

#include "platform/Vcl_String.h"

// A combining mark joined to the character before it: the diacritical marks (U+0300..036F and
// their extensions U+1AB0..1AFF, U+1DC0..1DFF), the marks for symbols (U+20D0..20FF, the
// enclosing keycap U+20E3 among them), the half marks U+FE20..FE2F and the kana voiced and
// semi-voiced marks U+3099, U+309A.
inline bool IsCombiningMarkElement(Char C) {
    return (C >= 0x0300 && C <= 0x036F) || (C >= 0x1AB0 && C <= 0x1AFF) || (C >= 0x1DC0 && C <= 0x1DFF) ||
           (C >= 0x20D0 && C <= 0x20FF) || C == 0x3099 || C == 0x309A || (C >= 0xFE20 && C <= 0xFE2F);
}

// An element that is neither half of a surrogate pair nor anything that can join, select or
// combine with a neighbour (no joiner, selector or combining mark): most Japanese text. Between
// two such elements a character ends whatever the stepping rules are.
inline bool IsLoneElement(Char C) {
    return C < 0x0300 || (C != 0x200D && !(C >= 0xD800 && C <= 0xDFFF) && !(C >= 0xFE00 && C <= 0xFE0F) &&
                          !IsCombiningMarkElement(C));
}
