// - Numbers read from settings, style and option files are outside input (one huge number must not
//   abort the program): `GetOptionRange` (Edit_OptionDefault) gives every Integer option that is no
//   enumeration and every Single option a range, and `ReadIniOptionInteger` / `ReadIniOptionSingle`
//   bring a stored value into it (enumerations keep falling back to the default); line properties
//   bring width 0 .. 100, ratios -100 .. 100, opacity 0 .. 1. The descriptors give no ranges; the
//   bounds chosen, far beyond what the program writes and small enough that the layout's products
//   stay in the Integer range: `PartitionCount` 1 .. 10, `LineCountInPartition` and
//   `EditPageSeparatorLineCount` 0 .. 1000, `WrapHankakuLength` -1000 .. 1000 (below 8: no fixed
//   length), indents, space and name lengths 0 .. 1000, `CellMaxColCount` 1 .. 100, `TabLength` 1
//   .. 100, `LineNoHankakuLength` and the vertical-row counts 0 .. 20, `WrapTailHangCharLength` 0
//   .. 20, `Zoom` -1000 .. 1000 (0, -1, -2 and below keep their meanings), widths in dots 0 ..
//   100/1000/10000 by kind (negatives kept where they mean "default": scrollbar sizes, find input
//   and action bar widths), the caret timers 50 .. 60,000 and 50 .. 600,000 ms (a negative value,
//   "the default" before, reads as the default), paper codes 0 .. 32767, page and line number offsets
//   ±1,000,000, counts 0 .. 1,000,000,000, the mark rows (`Symbol*Kind`) one of their labels;
//   Singles: opacities 0 .. 1, edit margins 0 .. 0.45 per side (both sides leave a tenth of the
//   page to the text), line and character spaces 0 .. 100 (a negative space lays the text over
//   itself, and from minus its own size hides it), other ratios -100 .. 100, millimetres -1000 ..
//   1000 (margins 0 .. 1000), point sizes 1 .. 200, deadline targets 0 .. 1,000,000 (stored in
//   thousandths within an Integer). A test pins that every default and every value of the 166
//   built-in styles lies inside, so no stored value the program wrote reads differently. Stored
//   texts that read differently: numbers outside those ranges (written by hand or by other
//   programs) read as the nearest bound; `Symbol*Kind` beyond the table reads as its last row.
// - `ClampOptionValue` brings a number into its option's range (`GetOptionRange`) wherever a value
//   is changed (the option commands' `SetOptionValue`, the option editor, the deadline counts), not
//   only when an ini file is read: the window shows what the next start reads. An enumeration's
//   ordinal is brought to its nearest member; a Single that is not a number becomes the default.

#include "settings/Edit_OptionDefault.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Vcl_String.h"

RValue GetOptionDefault(TOptionIndex OptionIndex) {
    return GetOptionDefaultValue(OptionDefaults[OptionIndex]);
}

bool EqualOptionValue(const RValue& Value1, const RValue& Value2) {
    if (Value1.Kind != Value2.Kind) return false;
    switch (Value1.Kind) {
        case ovkBoolean: return Value1.B == Value2.B;
        case ovkInteger: return Value1.N == Value2.N;
        case ovkSingle: return Value1.F == Value2.F;
        case ovkColor: return Value1.C == Value2.C;
        case ovkString:
        case ovkTexts: return Value1.S == Value2.S;
        case ovkLineProperty: return Value1.L.Equal(Value2.L);
        default: return true;
    }
}

// The settings bar opens on the basic options, the category its drop-down shows first.
String OptionNameFilter = u"基本的な設定項目";

namespace {

std::unique_ptr<TStringList>& OptionNameListHolder() {
    static std::unique_ptr<TStringList> List;
    return List;
}

}  // namespace

TStringList& OptionNameList() {
    auto& List = OptionNameListHolder();
    if (!List) List = std::make_unique<TStringList>();
    return *List;
}

TOptionIndex OptionNameListIndex(int32_t Row) {
    return *OptionNameList().ObjectAs<TOptionIndex>(Row);
}

void RefreshOptionNameList() {
    TStringList& List = OptionNameList();
    List.Clear();
    const bool All = OptionNameFilter.empty() || OptionNameFilter == u"すべての設定項目";
    for (int32_t i = 0; i < TOptionIndexCount; ++i) {
        const ROptionDefault& D = OptionDefaults[i];
        // The document's bookkeeping (window placement, view position, use count, dates) is kept
        // by the program itself and is not offered for editing.
        if (D.Internal) continue;
        if (All || String(D.CategoryCommaText).find(OptionNameFilter) != String::npos)
            List.AddObject(D.DisplayName, std::make_shared<TOptionIndex>(static_cast<TOptionIndex>(i)));
    }
}

namespace {

// The Integer options that are no enumeration, by what they count. The bounds are far beyond
// any value the program writes, small enough that the layout's products of them stay within
// the Integer range and its tables small.
constexpr double kCount = 1000000000;  // use counts, character counts: incremented
constexpr double kNumber = 1000000;    // start numbers and offsets of page and line numbers
constexpr struct {
    TOptionIndex OptionIndex;
    ROptionRange Range;
} IntegerRanges[] = {
    {oiWorkDivideLineWidth, {0, 100}},
    {oiPaperOutMargin, {0, 1000}},
    {oiPaperInterval, {0, 1000}},
    {oiPaperSizeKind, {0, 32767}},  // the Windows paper codes, user sizes included
    {oiPaperNombreMinPaperCount, {0, 10000}},
    {oiPaperNombrePaperNumberStartOffset, {-kNumber, kNumber}},
    {oiPageNombreMinPageCount, {0, 10000}},
    {oiPageNombrePageNumberStartOffset, {-kNumber, kNumber}},
    {oiPageNombrePageNumberTopNoNombrePageCount, {0, 10000}},
    {oiPageBackDecoSize, {0, 1000}},
    {oiEditPageSeparatorLineCount, {0, 1000}},
    {oiPartitionCount, {1, 10}},
    {oiPartitionNombrePartitionNumberStartOffset, {-kNumber, kNumber}},
    {oiLineCountInPartition, {0, 1000}},
    {oiCellMaxColCount, {1, 100}},
    {oiSubCellSerifuIndentHankakuLength, {0, 1000}},
    {oiNodeOnlyModeFrameWidth, {0, 100}},
    {oiLineNoHankakuLength, {0, 20}},
    {oiLineNoStartOffset, {-kNumber, kNumber}},
    {oiLineNoStartNumber, {-kNumber, kNumber}},
    {oiBookmarkLineNoBorderWidth, {0, 100}},
    {oiVerticalRowMaxCharLength, {0, 20}},
    {oiVerticalRowSmallFontSizeCharCount, {0, 20}},
    {oiWrapHankakuLength, {-1000, 1000}},  // below 8: no fixed length
    {oiWrapTailHangCharLength, {0, 20}},
    {oiHeadingIndentHankakuLength, {0, 1000}},
    {oiHashiraIndentHankakuLength, {0, 1000}},
    {oiSerifuIndentHankakuLength, {0, 1000}},
    {oiSerifuNameRestoreCharLength, {0, 1000}},
    {oiTogakiIndentHankakuLength, {0, 1000}},
    {oiBatuSpaceCharLength, {0, 1000}},
    {oiMadomidashiSpaceHankakuLength, {0, 1000}},
    {oiCaretScrollMarginLineCount, {0, 1000}},
    {oiCaretScrollMarginCharCount, {0, 1000}},
    {oiCaretBottomScrollMarginLineCount, {0, 1000}},
    {oiTabLength, {1, 100}},
    {oiGenkoPageFrameLineDistance, {0, 1000}},
    {oiBodyScrollbarActiveSize, {-1000, 1000}},  // negative: the default size
    {oiBodyScrollbarDeactiveSize, {-1000, 1000}},
    {oiZoom, {-1000, 1000}},  // per cent; 0, -1, -2 fit the paper, further below 100 %
    {oiFileUseCount, {0, kCount}},
    {oiDocumentDeadlineCharCount, {0, kCount}},
    {oiScenarioPageTime, {0, 3600}},
    {oiScenarioTitleTime, {0, 3600}},
    {oiTrashMaxCount, {0, 1000000}},
    {oiAutoSaveTimerInterval, {1, 86400}},
    {oiAiPromptLimitSecond, {1, 86400}},
    {oiUiMenuScrollbarActiveSize, {0, 1000}},
    {oiUiMenuScrollbarDeactiveSize, {0, 1000}},
    {oiFindInputWidth, {-10000, 10000}},  // negative: the default width
    {oiActionbarWidth, {-10000, 10000}},
    {oiSidebarMinWidth, {0, 10000}},
    {oiSidebarScrollbarActiveSize, {0, 1000}},
    {oiSidebarScrollbarDeactiveSize, {0, 1000}},
    {oiFilebarWidth, {0, 10000}},
    {oiFilebarGroupIndex, {-1, 1000}},
    {oiOutlinebarWidth, {0, 10000}},
    {oiFindbarWidth, {0, 10000}},
    {oiBookmarkbarWidth, {0, 10000}},
    {oiNotebarWidth, {0, 10000}},
    {oiWritingSupportCategoryIndex, {-1, 1000}},
    {oiCharactorbarWidth, {0, 10000}},
    {oiLibrarybarWidth, {0, 10000}},
    {oiIdeabarWidth, {0, 10000}},
    {oiAibarWidth, {0, 10000}},
    {oiDiarybarWidth, {0, 10000}},
    {oiDiaryYear, {0, 9999}},
    {oiFontbarWidth, {0, 10000}},
    {oiColorbarWidth, {0, 10000}},
    {oiCustbarWidth, {0, 10000}},
    // Milliseconds. A timer of a few milliseconds keeps a core busy while the program idles;
    // a negative value stands for the default (ClampOptionValue).
    {oiCaretFlashTimerInterval, {50, 60000}},
    {oiCaretFlashTimerRestartInterval, {50, 600000}},
    {oiMouseWheelLineCount, {0, 1000}},
    {oiMouseWheelCharCount, {0, 1000}},
    {oiMouseDragScrollTimerInterval, {1, 10000}},
    {oiMouseDragTimerScrollVolumePaperVisible, {0, 10000}},
    {oiHintInterval, {0, 60000}},
    {oiInputCharCountOneDay, {0, kCount}},
    {oiInputCharCountOneDayMessageDialogMinCharCount, {0, kCount}},
};

bool EndsWith(const Char* Text, const Char* Tail) {
    const String T(Text), E(Tail);
    return T.size() >= E.size() && T.compare(T.size() - E.size(), E.size(), E) == 0;
}

// The Single options by their unit: ratios (opacities within 0 .. 1; the others allow the
// ratios above 1 some built-in styles use), millimetres (margins not negative), point sizes,
// and the deadline targets.
ROptionRange SingleRange(TOptionIndex OptionIndex) {
    const ROptionDefault& D = OptionDefaults[OptionIndex];
    const String Unit = D.UnitStr;
    const Char* Name = OptionIdentifiers[OptionIndex];
    if (Unit == u"％") {
        if (EndsWith(Name, u"Opacity")) return {0, 1};
        // A negative space lays lines or characters over each other, and from minus their own
        // size on nothing is left to see (or to wrap by).
        if (EndsWith(Name, u"LineSpaceRatio") || EndsWith(Name, u"CharSpaceRatio")) return {0, LineRatioRange.Max};
        // Of the page's width or height, on each side: both sides together leave a tenth of it
        // for the text.
        if (String(Name).find(u"EditMargin") != String::npos) return {0, 0.45};
        return LineRatioRange;
    }
    if (Unit == u"㎜") return String(Name).find(u"Margin") != String::npos ? ROptionRange{0, 1000} : ROptionRange{-1000, 1000};
    if (Unit == u"ポイント" || EndsWith(Name, u"FontSize")) return {1, 200};
    // The deadline targets: a Single is stored in thousandths within an Integer, so a larger
    // target would not read back as itself.
    return {0, 1000000};
}

}  // namespace

bool GetOptionRange(TOptionIndex OptionIndex, ROptionRange& Range) {
    if (OptionIndex < 0 || OptionIndex >= TOptionIndexCount || OptionEnumerationCounts[OptionIndex] > 0) return false;
    switch (OptionDefaults[OptionIndex].Kind) {
        case ovkInteger:
            for (const auto& E : IntegerRanges)
                if (E.OptionIndex == OptionIndex) {
                    Range = E.Range;
                    return true;
                }
            // A row of a table of marks: one of its labels.
            if (const String Labels = OptionDefaults[OptionIndex].ListCommaText; !Labels.empty()) {
                Range = {0, static_cast<double>(std::count(Labels.begin(), Labels.end(), u','))};
                return true;
            }
            return false;
        case ovkSingle: Range = SingleRange(OptionIndex); return true;
        default: return false;
    }
}

RValue ClampOptionValue(TOptionIndex OptionIndex, RValue Value) {
    // An ordinal typed for an enumeration without labels (no drop list offers its members) is
    // brought to the nearest member: the records index tables by it, and a file holding an
    // ordinal outside the members reads as the default.
    if (OptionIndex >= 0 && OptionIndex < TOptionIndexCount && Value.Kind == ovkInteger) {
        if (const int32_t Count = OptionEnumerationCounts[OptionIndex]; Count > 0) {
            Value.N = std::clamp(Value.N, 0, Count - 1);
            return Value;
        }
    }
    ROptionRange Range;
    if (!GetOptionRange(OptionIndex, Range)) return Value;
    if (Value.Kind == ovkInteger) {
        // The caret's timers have always read a negative value as "the default" (the number
        // dialog shows it so): it stays that, not the shortest interval.
        if (Value.N < 0 && (OptionIndex == oiCaretFlashTimerInterval || OptionIndex == oiCaretFlashTimerRestartInterval))
            Value.N = GetOptionDefault(OptionIndex).N;
        Value.N = static_cast<int32_t>(Range.Clamp(Value.N));
    } else if (Value.Kind == ovkSingle) {
        // Not a number has no place in the range and reads back as nothing: the default.
        Value.F = std::isnan(Value.F) ? GetOptionDefault(OptionIndex).F : static_cast<float>(Range.Clamp(Value.F));
    }
    return Value;
}
