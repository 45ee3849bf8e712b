#pragma once
// The marks shown for line ends, tabs and the end of a document: which character, how large and
// where, separately for the antialiased platform and the aliased one (the symbol font's glyphs
// sit differently on the two). The pane-style options index the tables.

#include <cstdint>

#include "base/Unit_Type.h"

struct RMarkInfo {
    const Char* Mark;
    // Drawn upright in vertical writing on the antialiased platform; empty: Mark, turned.
    const Char* VerticalMark;
    float WidthRatio;  // the room kept for the mark, a ratio of the pane's character size
    float DwSizeRatio;
    float DwHorzXRatio, DwHorzYRatio, DwVertXRatio, DwVertYRatio;  // ratios of the mark's size
    float GdiSizeRatio;                                            // the cell height, a ratio of the size
    float GdiHorzXRatio, GdiHorzYRatio, GdiVertXRatio, GdiVertYRatio;  // ratios of the size
};

inline constexpr int32_t ReturnMarkCount = 15;
inline constexpr int32_t TabMarkCount = 8;
inline constexpr int32_t EofMarkCount = 12;
extern const RMarkInfo ReturnMarkTable[ReturnMarkCount];
extern const RMarkInfo TabMarkTable[TabMarkCount];
extern const RMarkInfo EofMarkTable[EofMarkCount];
