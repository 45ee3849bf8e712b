/*
 * Fills, compares and stores the style of one pane, answers layout questions from its fields and
 * applies the quick changes for margins, page number texts, font size and colours. Init, the
 * comparison and the ini methods walk the pane ordinals and reach the fields through GetValue and
 * SetValue, so an option takes part in all of them once that pair handles it. Margins and page
 * number texts work in both directions from one table each: what a Change method writes, the
 * matching Get method recognises by comparing. The Change methods alter only the record; saving
 * and redrawing are left to the caller.
 */
#include "settings/Edit_StyleWork.h"

#include "settings/Edit_OptionIni.h"
#include "settings/Edit_StyleDefault.h"

// The position in this list is the template index that GetNombreTemplateIndex returns and
// ChangeNombreTemplate takes. The texts carry no alignment; AlignedNombreTemplate adds it. Each of
// them contains &p, so a visible header or footer made from one needs redrawing while scrolling.
const Char* const NombreTemplates[NombreTemplateCount] = {
    u"&p", u"\u2015 &p \u2015", u"< &p >", u"[ &p ]", u"【&p】", u"〈&p〉", u"&F \uFF0D &p",
};

void RWorkStyle::Init() {
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
        const auto OptionIndex = static_cast<TOptionIndex>(i);
        SetValue(OptionIndex, GetOptionDefault(OptionIndex));
    }
}

// An ordinal that is no pane option gives false even when a style is compared with itself, so
// window options have to be compared elsewhere.
bool RWorkStyle::EqualWorkStyleItem(TOptionIndex OptionIndex, const RWorkStyle& BS) const {
    if (!IsPaneOption(OptionIndex)) return false;
    return EqualOptionValue(GetValue(OptionIndex), BS.GetValue(OptionIndex));
}

bool RWorkStyle::EqualWork(const RWorkStyle& WorkStyle) const {
    // Styles equal field for field are equal option for option: the usual case (an unchanged
    // built-in style beside its base, on every ini write) needs no option-by-option comparison.
    if (*this == WorkStyle) return true;
    // Records that differ in some field can still match in every option, so a failed record
    // comparison decides nothing and the options have the last word.
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i)
        if (!EqualWorkStyleItem(static_cast<TOptionIndex>(i), WorkStyle)) return false;
    return true;
}

void RWorkStyle::ReadFromIniWorkBaseStyleName(const TMemIniFile& IniFile, const String& SectionName,
                                              int32_t SubNo) {
    WorkBaseStyleName = ReadIniOptionString(IniFile, SectionName, SubNo, oiWorkBaseStyleName, u"標準");
}

// SubNo selects the key prefix, and BS supplies the value for each key that is missing. Every pane
// option is assigned, so nothing of the former style is left among them.
void RWorkStyle::ReadFromIni(const TMemIniFile& IniFile, const String& SectionName, int32_t SubNo,
                             const RWorkStyle& BS) {
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
        const auto OptionIndex = static_cast<TOptionIndex>(i);
        SetValue(OptionIndex, ReadIniOptionValue(IniFile, SectionName, SubNo, BS.GetValue(OptionIndex), OptionIndex));
    }
}

void RWorkStyle::WriteToIni(TMemIniFile& IniFile, const String& SectionName, int32_t SubNo,
                            const RWorkStyle& BaseWorkStyle) const {
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
        const auto OptionIndex = static_cast<TOptionIndex>(i);
        WriteIniOptionValue(IniFile, SectionName, SubNo, BaseWorkStyle.GetValue(OptionIndex),
                            GetValue(OptionIndex), OptionIndex);
    }
}

// Heading indents count only while the outline is enabled; each of the other switches is enough by
// itself.
bool RWorkStyle::NeedStringAnalyze() const {
    return VlMarkupEnable || AozoraMarkupEnable || (OutlineEnable && HeadingIndentEnable) ||
           TopOneCharIndentEnable || ItemizeNumberEnable || CellEnable || HashiraIndentEnable ||
           TogakiIndentEnable || SerifuIndentEnable;
}

// A page number, a page count or a heading changes from page to page; the file name and the
// date do not.
static bool NombreCommandDependsOnPage(const String& Command) {
    for (const Char* Code : {u"&h", u"&H", u"&i", u"&p"})
        if (Command.find(Code) != String::npos) return true;
    return false;
}

bool RWorkStyle::GetNeedPageNombreHeaderRedrawInScroll() const {
    return PageNombreHeaderVisible && NombreCommandDependsOnPage(PageNombreHeaderNombreCommand);
}

bool RWorkStyle::GetNeedPageNombreFooterRedrawInScroll() const {
    return PageNombreFooterVisible && NombreCommandDependsOnPage(PageNombreFooterNombreCommand);
}

int32_t RWorkStyle::GetPaperDivideCount() const {
    switch (PaperDivideKind) {
        case pdkDivide2: return 2;
        case pdkDivide4: return 4;
        case pdkDivide9: return 9;
        default: return 1;
    }
}

RFontSizeRatios RWorkStyle::GetFontSizeRatios() const {
    RFontSizeRatios Ratios;
    Ratios.BigScale5FontSizeRatio = BigScale5FontSizeRatio;
    Ratios.BigScale4FontSizeRatio = BigScale4FontSizeRatio;
    Ratios.BigScale3FontSizeRatio = BigScale3FontSizeRatio;
    Ratios.BigScale2FontSizeRatio = BigScale2FontSizeRatio;
    Ratios.BigScale1FontSizeRatio = BigScale1FontSizeRatio;
    Ratios.SmallScale1FontSizeRatio = SmallScale1FontSizeRatio;
    Ratios.SmallScale2FontSizeRatio = SmallScale2FontSizeRatio;
    Ratios.SmallScale3FontSizeRatio = SmallScale3FontSizeRatio;
    Ratios.SmallScale4FontSizeRatio = SmallScale4FontSizeRatio;
    Ratios.SmallScale5FontSizeRatio = SmallScale5FontSizeRatio;
    return Ratios;
}

namespace {

// Page margins in millimetres: left, top, right, bottom.
struct RPageMarginPreset {
    // Serves as the key in both directions: GetPageMarginSizeKind returns it and
    // ChangePageMarginSize searches for it.
    TPageMarginSizeKind Kind;
    float Left, Top, Right, Bottom;
};

// Tested in this order.
constexpr RPageMarginPreset PageMarginPresets[] = {
    {pmskBig, 30, 35, 25, 37},
    {pmskNormal, 20, 25, 15, 27},
    {pmskSmall, 15, 20, 10, 22},
    {pmskMinimum, 10, 15, 5, 17},
};

// The place of the text relative to the two &b marks sets the alignment: template 0 becomes
// "&p&b&b" for left, "&b&p&b" for centre and "&b&b&p" for right. The index is not checked here, so
// callers must keep it below NombreTemplateCount.
String AlignedNombreTemplate(int32_t TemplateIndex, TNombleAlignment NombleAlignment) {
    const String Template = NombreTemplates[TemplateIndex];
    switch (NombleAlignment) {
        case naLeft: return Template + u"&b&b";
        case naCenter: return u"&b" + Template + u"&b";
        case naRight: return u"&b&b" + Template;
        default: return Template;
    }
}

}  // namespace

// Exact comparison works because the presets are whole numbers, which a float holds exactly. A
// single margin that deviates gives pmskNone.
TPageMarginSizeKind RWorkStyle::GetPageMarginSizeKind() const {
    for (const RPageMarginPreset& P : PageMarginPresets)
        if (PageMarginLeft == P.Left && PageMarginTop == P.Top && PageMarginRight == P.Right &&
            PageMarginBottom == P.Bottom)
            return P.Kind;
    return pmskNone;
}

// A kind without a preset, such as pmskNone, matches nothing and leaves the margins as they are.
void RWorkStyle::ChangePageMarginSize(TPageMarginSizeKind PageMarginSizeKind) {
    for (const RPageMarginPreset& P : PageMarginPresets)
        if (P.Kind == PageMarginSizeKind) {
            PageMarginLeft = P.Left;
            PageMarginTop = P.Top;
            PageMarginRight = P.Right;
            PageMarginBottom = P.Bottom;
            return;
        }
}

// Template and alignment must both match the whole text: "&b&p&b" gives 0 for naCenter but -1 for
// naLeft. A text typed by hand gives -1 as well unless it equals a template exactly.
int32_t RWorkStyle::GetNombreTemplateIndex(bool IsHeader, TNombleAlignment NombleAlignment) const {
    const String& Text = IsHeader ? PageNombreHeaderNombreCommand : PageNombreFooterNombreCommand;
    for (int32_t i = 0; i < NombreTemplateCount; ++i)
        if (AlignedNombreTemplate(i, NombleAlignment) == Text) return i;
    return -1;
}

bool RWorkStyle::GetNombreTemplateAlignmentIndex(bool IsHeader, TNombleAlignment NombleAlignment) const {
    return GetNombreTemplateIndex(IsHeader, NombleAlignment) != -1;
}

void RWorkStyle::ChangeNombreTemplate(bool IsHeader, int32_t TemplateIndex, TNombleAlignment NombleAlignment) {
    if (TemplateIndex < 0 || TemplateIndex >= NombreTemplateCount) return;
    // Any other alignment becomes centre, since AlignedNombreTemplate would otherwise write the
    // text without &b marks.
    if (NombleAlignment != naLeft && NombleAlignment != naRight) NombleAlignment = naCenter;
    String& Text = IsHeader ? PageNombreHeaderNombreCommand : PageNombreFooterNombreCommand;
    Text = AlignedNombreTemplate(TemplateIndex, NombleAlignment);
}

bool RWorkStyle::IsDarkNormalBackColor() const {
    return IsDarkAlphaColor(NormalFontBackColor, 0.5f);
}

void RWorkStyle::NormalFontSizeUp() {
    if (NormalFontSize < 100) NormalFontSize += 0.5f;
}

void RWorkStyle::NormalFontSizeDown() {
    if (NormalFontSize > 3) NormalFontSize -= 0.5f;
}

// Builds the pane's base style for its size.
void RWorkStyle::NormalFontSizeStandard() {
    // The base is the pane's own WorkBaseStyleName, not the window's BaseStyleName, and only the
    // size is taken from it.
    RWorkStyle Standard;
    SetDefaultWorkStyle(WorkBaseStyleName, Standard);
    NormalFontSize = Standard.NormalFontSize;
}

// Four colours give the whole scheme: selected text keeps the normal text colour, and the gapline
// gets an even mix of text and ground. A window style's interface colours are not updated here;
// RefreshUiColor has to follow.
void RWorkStyle::ChangeColor(TAlphaColor ANormalFontTextColor, TAlphaColor ANormalFontBackColor,
                             TAlphaColor ASelectFontBackColor, TAlphaColor ACaretColor) {
    NormalFontTextColor = ANormalFontTextColor;
    NormalFontBackColor = ANormalFontBackColor;
    SelectFontTextColor = ANormalFontTextColor;
    SelectFontBackColor = ASelectFontBackColor;
    CaretColor = ACaretColor;
    // Line numbers take the two page colours swapped, so they stand out as an inverted strip
    // beside the text.
    LineNoTextColor = ANormalFontBackColor;
    LineNoBackColor = ANormalFontTextColor;
    GaplineLineProperty.Color = BlendAlphaColor(ANormalFontTextColor, ANormalFontBackColor, 0.5f);
}
