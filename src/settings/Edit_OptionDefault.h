#pragma once
// The option descriptor table: for every TOptionIndex its display name, its place in the
// category tree of the option editor, its value labels, its unit label, the kind of its value
// and its default. All generic option code (ini reading and writing, the style records, the
// application and document options, the option editor) works through this table.
//
// OptionDefaults is generated from settings/OptionTable.tsv; it is constant data compiled into
// the program and needs no initialisation.

#include <cstdint>

#include "base/Unit_Color.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_Value.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"
#include "settings/Edit_OptionIndex.h"

struct ROptionDefault {
    const Char* DisplayName;
    // Comma-separated words: the store word ("ウィンドウスタイル", "ワークスタイル",
    // "文書オプション" or "アプリオプション") first, then the category words.
    const Char* CategoryCommaText;
    // The document bookkeeping options (window layout, location, counts, dates, history): kept by
    // the program, never listed in the option editor.
    bool Internal;
    // The labels of the values as comma text in value order (False first for a Boolean,
    // ordinal 0 first for an Integer); empty when the labels come from elsewhere or there are
    // none.
    const Char* ListCommaText;
    const Char* UnitStr;
    int32_t Kind;  // TOptionValueKind
    // The default; only the member of Kind is meaningful (DefaultS for both text kinds).
    bool DefaultB;
    int32_t DefaultN;
    float DefaultF;
    const Char* DefaultS;
    TAlphaColor DefaultC;
    RLineProperty DefaultL;
};

extern const ROptionDefault OptionDefaults[TOptionIndexCount];
// The member names of TOptionIndex ("oiStyleName" ...), in ordinal order.
extern const Char* const OptionIdentifiers[TOptionIndexCount];
// For an Integer option that holds an enumeration, the number of its members (a stored value
// outside 0 .. count - 1 is not a member); 0 for every other option.
extern const int32_t OptionEnumerationCounts[TOptionIndexCount];

// The range into which a number of an option is brought when it is read from a settings, style
// or option file: such a file is outside input, and one huge or negative number must reach
// neither the layout (partitions, lines, columns and sizes are counted and allocated by it) nor
// the arithmetic of the program. Every Integer option that is no enumeration (enumerations keep
// their members; an Integer with value labels, a row of a table of marks, has one of them) and
// every Single option has one; the defaults and the values of every
// built-in style lie inside. Ranges keep the meanings stored values have: a negative width or
// line length ("automatic"), the fitting zooms 0, -1, -2 and below.
struct ROptionRange {
    double Min;
    double Max;
    double Clamp(double Value) const { return Value < Min ? Min : Value > Max ? Max : Value; }
};
// False for an option without a range (other kinds, enumerations).
bool GetOptionRange(TOptionIndex OptionIndex, ROptionRange& Range);
// The ranges of the items of a stored line property: the width in dots and the three ratios.
inline constexpr ROptionRange LineWidthRange{0, 100};
inline constexpr ROptionRange LineRatioRange{-100, 100};
inline constexpr ROptionRange LineOpacityRange{0, 1};
// A number option's value brought into its range, whoever changes it (a command, a dialog, the
// option editor): what the window shows is what the next start reads. Other kinds and options
// without a range come back as they are.
RValue ClampOptionValue(TOptionIndex OptionIndex, RValue Value);

// The default of an option: Kind from the descriptor and the member of that kind from the
// descriptor default; the other members are those of a cleared RValue.
RValue GetOptionDefault(TOptionIndex OptionIndex);

// True when both values carry the same kind and the same value of that kind: Singles compared
// as numbers (a NaN equals nothing), texts exactly (case and width count), line properties by
// RLineProperty::Equal. Different kinds are unequal; a kind outside 0 .. 6 counts as equal.
bool EqualOptionValue(const RValue& Value1, const RValue& Value2);

// The option names shown by the option editor of every window: one program-wide list of
// display names in ordinal order, each item carrying its option ordinal as its object (read it
// with OptionNameListIndex). Created on first use; the last refresh wins.
TStringList& OptionNameList();
TOptionIndex OptionNameListIndex(int32_t Row);
// The category filter of the option editor ("基本的な設定項目" at start): empty or "すべての設定項目"
// takes every option, any other text the options whose category path holds it (an exact
// substring test); the internal options are never taken.
extern String OptionNameFilter;
// Refills OptionNameList from OptionDefaults by OptionNameFilter.
void RefreshOptionNameList();
