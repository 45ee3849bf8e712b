#pragma once
// The paper table: one row for each Windows paper id from 1 (Letter) to 118 (PRC envelope #10
// turned), row n for id n, with its display name and size in millimetres. Only the papers the
// program lays out by its own table carry a size here; a row without a size (0 × 0) takes the
// platform's standard size of the id where paper layouts need one.

#include <cstdint>

#include "platform/Vcl_Types.h"

struct RPaperKind {
    const Char* Name;  // empty where the table has no name of its own
    int32_t WidthMm;
    int32_t HeightMm;
};

inline constexpr int32_t PaperSizeTableCount = 118;
// Index PaperId - 1.
extern const RPaperKind PaperSizeTable[PaperSizeTableCount];

// The row of a paper id; nullptr outside 1..118.
const RPaperKind* FindPaperKind(int32_t PaperId);
