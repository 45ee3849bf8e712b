#pragma once
// The option index: every user-visible setting of the editor is one option, named by one
// member of TOptionIndex. The name without "oi" is the option's ini key and, for window and
// pane options, the name of the record field that holds it.
//
// The ordinal decides the store that holds an option:
//   0 .. 10     window style      (RWinStyle)
//   11 .. 568   pane style        (RWorkStyle; through a window style always its main pane)
//   569 .. 596  document options  (TEditFileOption)
//   597 .. 798  application options (TAppOption)
// Ordinals are stored in settings and style files: never reorder or insert a member.
//
// The members are generated from settings/OptionTable.tsv (one row per option) by
// settings/OptionTableGen.py at build time; that table is the one place to change an option.

#include <cstdint>

enum TOptionIndex : int32_t {
#include "settings/OptionIndex.inc"
};
inline constexpr int32_t TOptionIndexCount = 799;
static_assert(oiGdiEnable + 1 == TOptionIndexCount, "the option table has 799 rows");

// First and last ordinal of each store.
inline constexpr TOptionIndex FirstWindowOption = oiStyleName;
inline constexpr TOptionIndex LastWindowOption = oiVersion;
inline constexpr TOptionIndex FirstPaneOption = oiWorkBaseStyleName;
inline constexpr TOptionIndex LastPaneOption = oiReadOnly;
inline constexpr TOptionIndex FirstDocumentOption = oiWindowLayout;
inline constexpr TOptionIndex LastDocumentOption = oiComment;
inline constexpr TOptionIndex FirstApplicationOption = oiDefaultDocumentPath;
inline constexpr TOptionIndex LastApplicationOption = oiGdiEnable;
static_assert(FirstWindowOption == 0 && LastWindowOption == 10);
static_assert(FirstPaneOption == 11 && LastPaneOption == 568);
static_assert(FirstDocumentOption == 569 && LastDocumentOption == 596);
static_assert(FirstApplicationOption == 597 && LastApplicationOption == 798);

inline constexpr bool IsWindowOption(int32_t OptionIndex) {
    return OptionIndex >= FirstWindowOption && OptionIndex <= LastWindowOption;
}
inline constexpr bool IsPaneOption(int32_t OptionIndex) {
    return OptionIndex >= FirstPaneOption && OptionIndex <= LastPaneOption;
}
inline constexpr bool IsDocumentOption(int32_t OptionIndex) {
    return OptionIndex >= FirstDocumentOption && OptionIndex <= LastDocumentOption;
}
inline constexpr bool IsApplicationOption(int32_t OptionIndex) {
    return OptionIndex >= FirstApplicationOption && OptionIndex <= LastApplicationOption;
}

// The kind of an option's value; it selects the member of RValue that carries the value
// (the numbers are those of RValue.Kind).
enum TOptionValueKind : int32_t {
    ovkBoolean,       // B
    ovkInteger,       // N; an enumeration is held by its ordinal
    ovkSingle,        // F; with the unit "％" a ratio (1 stands for 100 %)
    ovkColor,         // C; TAlphaColor, 0 means no colour
    ovkString,        // S
    ovkLineProperty,  // L
    ovkTexts          // S; a list held as one text (comma text or lines)
};
inline constexpr int32_t TOptionValueKindCount = 7;
