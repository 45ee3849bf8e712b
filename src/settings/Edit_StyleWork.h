#pragma once
// RWorkStyle: the complete style of one pane (how one document is laid out, decorated and
// drawn in one of the up to three panes of a window). It holds one field for each of the 558
// pane options (TOptionIndex 11 .. 568) and the pane it belongs to, and is a plain value:
// assignment copies every field and no copy shares state with another.
//
// Layout, drawing and editing read the fields by name. Generic code reaches them by option
// ordinal through GetValue and SetValue; the fields and that access are generated from
// settings/OptionTable.tsv, so the record, the descriptors and the ini keys cannot drift apart.
//
// Where a field and its option differ: the fields Notemark... hold the options NoteMark...
// (407 .. 414); CellColSizes and CellColIntervals are integer arrays whose option value is their
// comma text; an enumeration field takes its option's Integer as its ordinal.

#include <cstdint>

#include "base/Unit_Color.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "base/Unit_Value.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_Types.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIndex.h"

// The seven page-number templates, index 0 .. 6. "&p" stands for the page number, "&F" for the
// file name, and "&b" separates the left, centre and right parts of a header or footer.
inline constexpr int32_t NombreTemplateCount = 7;
extern const Char* const NombreTemplates[NombreTemplateCount];

struct RWorkStyle {
#include "settings/StyleWorkFields.inc"
    // The pane of its window this style belongs to; set when a window style is initialised.
    // No option: never compared and never stored.
    TWorkPain WorkPain = wpMain;

    // Every field equal, WorkPain included (EqualWork's quick first test).
    bool operator==(const RWorkStyle&) const = default;

    // Every pane option := its descriptor default (WorkPain stays).
    void Init();
    // The value of one pane option; any other ordinal gives only the descriptor kind.
    RValue GetValue(TOptionIndex OptionIndex) const;
    // Stores the member of the option's descriptor kind (the kind carried by Value is not
    // consulted); an enumeration keeps the low byte of N. Other ordinals change nothing.
    void SetValue(TOptionIndex OptionIndex, const RValue& Value);
    // False for an ordinal outside the pane options.
    bool EqualWorkStyleItem(TOptionIndex OptionIndex, const RWorkStyle& BS) const;
    // All pane options equal (WorkPain is not compared).
    bool EqualWork(const RWorkStyle& WorkStyle) const;

    // The pane's keys in an ini section carry the prefix of SubNo (0 the main pane, 1 and 2 the
    // sub panes of a window style).
    // WorkBaseStyleName alone; a missing key gives the first built-in style "標準".
    void ReadFromIniWorkBaseStyleName(const TMemIniFile& IniFile, const String& SectionName, int32_t SubNo);
    // Every pane option; BS gives the value of every missing key.
    void ReadFromIni(const TMemIniFile& IniFile, const String& SectionName, int32_t SubNo, const RWorkStyle& BS);
    // The options that differ from BaseWorkStyle.
    void WriteToIni(TMemIniFile& IniFile, const String& SectionName, int32_t SubNo,
                    const RWorkStyle& BaseWorkStyle) const;

    // Whether documents in this style need the per-string analysis.
    bool NeedStringAnalyze() const;
    // Whether the page header or footer shows something that depends on the page shown.
    bool GetNeedPageNombreHeaderRedrawInScroll() const;
    bool GetNeedPageNombreFooterRedrawInScroll() const;
    // Pages per sheet of paper: 2, 4 or 9 for a divided sheet, else 1.
    int32_t GetPaperDivideCount() const;
    RFontSizeRatios GetFontSizeRatios() const;
    // The margin preset the page margins match exactly, pmskNone when none.
    TPageMarginSizeKind GetPageMarginSizeKind() const;
    // Sets the page margins to a preset; pmskNone and other values change nothing.
    void ChangePageMarginSize(TPageMarginSizeKind PageMarginSizeKind);
    // The template (0 .. 6) that the page header or footer holds in the given alignment, -1 when
    // none; an alignment other than the three compares the bare template.
    int32_t GetNombreTemplateIndex(bool IsHeader, TNombleAlignment NombleAlignment) const;
    bool GetNombreTemplateAlignmentIndex(bool IsHeader, TNombleAlignment NombleAlignment) const;
    // Sets the page header or footer to a template; an index outside 0 .. 6 changes nothing,
    // an alignment other than naLeft and naRight centres it.
    void ChangeNombreTemplate(bool IsHeader, int32_t TemplateIndex, TNombleAlignment NombleAlignment);
    bool IsDarkNormalBackColor() const;
    // Half-point steps of the body font size, within 3 .. 100 points.
    void NormalFontSizeUp();
    void NormalFontSizeDown();
    // The body font size of the built-in style named by WorkBaseStyleName; nothing else changes.
    void NormalFontSizeStandard();
    // Sets the basic colour scheme: text, back, selection back and caret, the line numbers
    // inverted and the gap lines half way between text and back.
    void ChangeColor(TAlphaColor ANormalFontTextColor, TAlphaColor ANormalFontBackColor,
                     TAlphaColor ASelectFontBackColor, TAlphaColor ACaretColor);
    void ReflectPaperVisible(bool APaperVisible) { PaperVisible = APaperVisible; }
};
