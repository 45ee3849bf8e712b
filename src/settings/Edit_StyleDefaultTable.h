#pragma once
// The data of the 166 built-in styles, generated from settings/BuiltinStyles.tsv by
// settings/BuiltinStyleGen.py: per style its window-level attributes, its parents and the list
// of its own settings of the main pane, and the member names of the pane options' enumerations.
// Only Edit_StyleDefault (and the difference list of Edit_StyleWin) read it; every other module
// builds styles through Edit_StyleDefault.h.

#include <cstdint>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"
#include "settings/Edit_OptionIndex.h"
#include "settings/Edit_StyleDefault.h"

// What one setting of a style changes.
enum TStyleSettingKind : int32_t {
    sskValue,                  // the whole option: B, N, F, C or S by the option's kind
    sskLineBosenKind,          // one member of a line-property option: N
    sskLineLineKind,           // N
    sskLineWidth,              // N
    sskLineWidthRatio,         // F
    sskLinePositionRatio,      // F
    sskLineColor,              // C
    sskLineOpacity,            // F
    sskLineEdgeKind,           // N
    sskLineDrawingSideOfText,  // N
    sskAccentColors,           // SetAccentColors (C text, C2 back, C3 accent)
    sskDiaryColors             // the colour part of SetDiaryColors (C text, C2 back)
};

struct RStyleSetting {
    TStyleSettingKind Kind = sskValue;
    TOptionIndex OptionIndex = oiStyleName;
    bool B = false;
    int32_t N = 0;
    float F = 0;
    TAlphaColor C = 0;
    TAlphaColor C2 = 0;
    TAlphaColor C3 = 0;
    const Char* S = nullptr;
};

struct RBuiltinStyle {
    const Char* Name;
    const Char* Category;  // nullptr: the descriptor default
    TWorkDivideKind WorkDivideKind;
    int32_t Sub1StyleIndex;  // the style of pane wpSub1; -1: the descriptor default
    TUiColorKind UiColorKind;
    const Char* ToolbarCommand;  // nullptr: the descriptor default
    int16_t Parents[2];          // run in this order before the own settings; -1: none
    // The style recolours the secondary elements to suit its main colours (AdjustSecondaryColors).
    bool SecondaryColorsAdjusted;
    int32_t FirstSetting;  // the own settings: BuiltinStyleSettings[FirstSetting ..]
    int32_t SettingCount;
};

// The ordinal of an enumeration member, typed: a member of another enumeration does not compile.
template <class E>
constexpr int32_t EnumValue(E Member) {
    return static_cast<int32_t>(Member);
}

extern const RBuiltinStyle BuiltinStyles[DefaultStyleCount];
extern const RStyleSetting BuiltinStyleSettings[];

// The member names of the enumeration of each pane option (indexed by ordinal - FirstPaneOption;
// nullptr for an option that holds no enumeration), and of the two line-property enumerations.
extern const Char* const* const PaneOptionMemberNames[LastPaneOption - FirstPaneOption + 1];
extern const Char* const* const BosenKindNames;
extern const Char* const* const LineKindNames;
