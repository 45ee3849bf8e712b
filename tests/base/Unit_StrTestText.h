#pragma once
// Builds test texts from code points, so emoji, selectors and lone surrogates read as numbers.

#include <cstdint>
#include <initializer_list>

#include "platform/Vcl_Types.h"

// Code points above U+FFFF become surrogate pairs; values D800..DFFF are written as they are
// (lone surrogates).
inline String Cps(std::initializer_list<uint32_t> CodePoints) {
    String R;
    for (uint32_t Cp : CodePoints) {
        if (Cp >= 0x10000) {
            Cp -= 0x10000;
            R.push_back(static_cast<Char>(0xD800 + (Cp >> 10)));
            R.push_back(static_cast<Char>(0xDC00 + (Cp & 0x3FF)));
        } else {
            R.push_back(static_cast<Char>(Cp));
        }
    }
    return R;
}

// A mask of Length + 1 entries with the given 1-based elements flagged.
inline ABoolean HiddenMask(int32_t Length, std::initializer_list<int32_t> Hidden) {
    ABoolean M(static_cast<size_t>(Length) + 1, false);
    for (int32_t I : Hidden) M[static_cast<size_t>(I)] = true;
    return M;
}
