/*
 * Turns a JIS X 0213 plane, row and cell into UTF-16 text by bisecting two code point tables,
 * which must be sorted by the same packed key.
 */
#include "document/Unit_Jis3_4.h"

#include <algorithm>

namespace {

// Row and cell stay below 256, so keys sort by plane, row, then cell; 1, 4, 87 gives 0x10457.
uint32_t Key(int32_t plane, int32_t row, int32_t cell) {
    return (static_cast<uint32_t>(plane) << 16) | (static_cast<uint32_t>(row) << 8) |
           static_cast<uint32_t>(cell);
}

uint32_t Key(const RJis0213Entry& e) { return Key(e.Plane, e.Row, e.Cell); }

// Code point of a sorted table at a position, 0 when absent.
uint32_t Find(const RJis0213Entry* table, int32_t count, uint32_t key) {
    const RJis0213Entry* end = table + count;
    const RJis0213Entry* it = std::lower_bound(
        table, end, key, [](const RJis0213Entry& e, uint32_t k) { return Key(e) < k; });
    return it != end && Key(*it) == key ? it->CodePoint : 0;
}

// Above 0xFFFF a surrogate pair is needed: 0x20B9F less 0x10000 is 0x10B9F, giving 0xD842 0xDF9F.
void AppendCodePoint(String& s, uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        s += static_cast<Char>(0xD800 + (cp >> 10));
        s += static_cast<Char>(0xDC00 + (cp & 0x3FF));
    } else {
        s += static_cast<Char>(cp);
    }
}

}  // namespace

String Jis0213ToText(int32_t Plane, int32_t Row, int32_t Cell) {
    if (Plane < 1 || Plane > 2 || Row < 1 || Row > 94 || Cell < 1 || Cell > 94) return String();
    const uint32_t key = Key(Plane, Row, Cell);
    const uint32_t cp = Find(Jis0213Table, Jis0213TableCount, key);
    if (cp == 0) return String();
    String result;
    AppendCodePoint(result, cp);
    // Some cells need two code points; the second follows the first.
    if (const uint32_t second = Find(Jis0213SecondTable, Jis0213SecondTableCount, key))
        AppendCodePoint(result, second);
    return result;
}
