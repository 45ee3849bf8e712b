#pragma once
// Checks of a style read from outside input: every number inside its option's range, every
// enumeration one of its members, every line property inside the stored bounds.

#include "FuzzText.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleWin.h"

inline bool FuzzOptionInRange(const RValue& Value, TOptionIndex Option) {
    const int32_t Count = OptionEnumerationCounts[Option];
    if (Count > 0) return Value.N >= 0 && Value.N < Count;
    ROptionRange Range;
    if (!GetOptionRange(Option, Range)) return true;
    const double V = Value.Kind == ovkSingle ? Value.F : Value.N;
    return V >= Range.Min && V <= Range.Max;
}

// The panes up to the style's own highest one, and the window options.
inline void FuzzCheckStyleInRange(const RWinStyle& Style) {
    for (int32_t p = 0; p <= Style.GetHighWorkPain(); ++p)
        for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
            const auto Option = static_cast<TOptionIndex>(i);
            FuzzCheck(FuzzOptionInRange(Style.WorkStyles[p].GetValue(Option), Option));
            if (OptionDefaults[i].Kind != ovkLineProperty) continue;
            const RLineProperty L = Style.WorkStyles[p].GetValue(Option).L;
            FuzzCheck(L.LineWidth >= LineWidthRange.Min && L.LineWidth <= LineWidthRange.Max);
            FuzzCheck(L.Opacity >= LineOpacityRange.Min && L.Opacity <= LineOpacityRange.Max);
            FuzzCheck(L.LineWidthRatio >= LineRatioRange.Min && L.LineWidthRatio <= LineRatioRange.Max);
            FuzzCheck(L.PositionRatio >= LineRatioRange.Min && L.PositionRatio <= LineRatioRange.Max);
        }
    for (int32_t i = FirstWindowOption; i <= LastWindowOption; ++i)
        FuzzCheck(FuzzOptionInRange(Style.GetValue(static_cast<TOptionIndex>(i)), static_cast<TOptionIndex>(i)));
}
