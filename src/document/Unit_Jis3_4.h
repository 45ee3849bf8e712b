#pragma once
// JIS X 0213 characters by plane, row and cell: the characters of JIS levels 3 and 4 that the
// Aozora Bunko gaiji notes name ("第3水準1-85-54"). The table is generated from the system's
// iconv by scripts/gen_jisx0213.py and sorted by plane, row and cell.

#include <cstdint>

#include "platform/Vcl_Types.h"

struct RJis0213Entry {
    uint8_t Plane;
    uint8_t Row;
    uint8_t Cell;
    uint32_t CodePoint;
};

extern const RJis0213Entry Jis0213Table[];
extern const int32_t Jis0213TableCount;
// Cells that stand for two code points (a kana with a semi-voiced mark, an IPA letter with an
// accent, a tone-letter pair): the second code point, appended after the table's one.
extern const RJis0213Entry Jis0213SecondTable[];
extern const int32_t Jis0213SecondTableCount;

// The character at a JIS X 0213 position as UTF-16 (a surrogate pair above U+FFFF, with its
// combining mark where the position stands for two code points); empty when the table has none.
String Jis0213ToText(int32_t Plane, int32_t Row, int32_t Cell);
