// - Style files (`RWinStyle::SaveToFile` / `LoadFromFile`, section "Vellumo3_Style"): an export
//   writes a fresh file (the in-memory ini cleared, then written whole through the atomic
//   `UpdateFile`), so no key of an earlier export survives; both return false on failure. An import
//   of an empty name, a missing or unreadable file, or a file without the section returns false and
//   leaves the record unchanged (it never silently becomes "標準"). Values are read by the same
//   readers as every ini value (an enumeration outside its members, a broken number or line text
//   gives the reference value of the base style).
// - `RWinStyle::GetCodingTexts` (source-like assignment lines of a style's differences) names
//   enumeration members through tables that `BuiltinStyleGen.py` generates from the enumerations of
//   `base/Unit_Type.h` (`PaneOptionMemberNames`, `BosenKindNames`, `LineKindNames`); two-decimal
//   numbers are written with "." whatever the locale.
// - A style import (`LoadFromFile(FileName, &ErrorMessage)`) says why in Japanese (not found, no
//   permission, no regular file, too big, cut short or spoilt under its byte-order mark, no style
//   file) and leaves the record as it was.

#include "settings/Edit_StyleWin.h"

#include <charconv>
#include <cmath>

#include "base/Unit_Cust.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIni.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_StyleDefaultTable.h"

// Sets the window options from the descriptor defaults, then builds one default pane and copies it
// into every slot. WorkPain is numbered after the copy, because the copy would overwrite it.
// RefreshUiColor has to come last: it reads UiColorKind and the main pane's colours, which the
// earlier steps fill.
void RWinStyle::InitWinStyle() {
    for (int32_t i = FirstWindowOption; i <= LastWindowOption; ++i) {
        const auto OptionIndex = static_cast<TOptionIndex>(i);
        SetValue(OptionIndex, GetOptionDefault(OptionIndex));
    }
    RWorkStyle Pane;
    Pane.Init();
    for (int32_t p = 0; p < TWorkPainCount; ++p) {
        WorkStyles[p] = Pane;
        WorkStyles[p].WorkPain = static_cast<TWorkPain>(p);
    }
    RefreshUiColor();
}

void RWinStyle::DefaultWinStyle(const String& DefaultStyleName) {
    SetDefaultWinStyle(DefaultStyleName, *this);
}

// A pane ordinal is answered by the main pane alone; a sub pane has to be asked through its own
// WorkStyles entry. For a window option, Kind comes from the descriptor table and just the one
// member that belongs to the option is filled, so a reader must pick the member by the option's
// kind.
RValue RWinStyle::GetValue(TOptionIndex OptionIndex) const {
    if (!IsWindowOption(OptionIndex)) return WorkStyles[wpMain].GetValue(OptionIndex);
    RValue Result;
    Result.Kind = OptionDefaults[OptionIndex].Kind;
    switch (OptionIndex) {
        case oiStyleName: Result.S = StyleName; break;
        case oiBaseStyleName: Result.S = BaseStyleName; break;
        case oiCategory: Result.S = Category; break;
        case oiWorkDivideKind: Result.N = WorkDivideKind; break;
        case oiWorkDivideLineWidth: Result.N = WorkDivideLineWidth; break;
        case oiOnlySidebarEditor: Result.B = OnlySidebarEditor; break;
        case oiDarkModeEnable: Result.B = DarkModeEnable; break;
        case oiDarkModeStyleName: Result.S = DarkModeStyleName; break;
        case oiUiColorKind: Result.N = UiColorKind; break;
        case oiToolbarCommand: Result.S = ToolbarCommand; break;
        case oiVersion: Result.S = Version; break;
        default: break;
    }
    return Result;
}

// Mirror of GetValue: an option handled in one switch needs its case in the other, or it would be
// passed on to the main pane. Value.Kind is not looked at. The derived colours are not touched
// either, so after a change of UiColorKind or of a main pane colour the caller has to run
// RefreshUiColor.
void RWinStyle::SetValue(TOptionIndex OptionIndex, const RValue& Value) {
    switch (OptionIndex) {
        case oiStyleName: StyleName = Value.S; break;
        case oiBaseStyleName: BaseStyleName = Value.S; break;
        case oiCategory: Category = Value.S; break;
        // The two enumerations keep the low byte of the Integer, as the pane style does.
        case oiWorkDivideKind: WorkDivideKind = static_cast<TWorkDivideKind>(static_cast<uint8_t>(Value.N)); break;
        case oiWorkDivideLineWidth: WorkDivideLineWidth = Value.N; break;
        case oiOnlySidebarEditor: OnlySidebarEditor = Value.B; break;
        case oiDarkModeEnable: DarkModeEnable = Value.B; break;
        case oiDarkModeStyleName: DarkModeStyleName = Value.S; break;
        // The cast accepts whatever the low byte holds, for example 257 becomes 1, so code that
        // switches on the kind needs a default branch.
        case oiUiColorKind: UiColorKind = static_cast<TUiColorKind>(static_cast<uint8_t>(Value.N)); break;
        case oiToolbarCommand: ToolbarCommand = Value.S; break;
        case oiVersion: Version = Value.S; break;
        default: WorkStyles[wpMain].SetValue(OptionIndex, Value); break;
    }
}

namespace {

// Compares one option of two styles. A pane option is compared in the main pane only, so a
// difference in a sub pane does not show here; EqualWinStyle walks the panes itself for that
// reason.
bool EqualOption(const RWinStyle& A, const RWinStyle& B, TOptionIndex OptionIndex) {
    if (IsWindowOption(OptionIndex)) return EqualOptionValue(A.GetValue(OptionIndex), B.GetValue(OptionIndex));
    return A.WorkStyles[wpMain].EqualWorkStyleItem(OptionIndex, B.WorkStyles[wpMain]);
}

// Builds a complete style on each call and returns it by value. Callers that need several answers
// from the same base should keep the result, as IsDefaultStyle does.
RWinStyle BuiltinStyleOf(const String& Name) {
    RWinStyle Style;
    Style.DefaultWinStyle(Name);
    return Style;
}

}  // namespace

// The window options are compared first, and WorkDivideKind is one of them. Once that loop has
// passed, both styles have the same number of panes in use, so the own GetHighWorkPain is the
// right bound for both. Panes above it may differ without making the styles unequal.
bool RWinStyle::EqualWinStyle(const RWinStyle& WinStyle) const {
    for (int32_t i = FirstWindowOption; i <= LastWindowOption; ++i)
        if (!EqualOption(*this, WinStyle, static_cast<TOptionIndex>(i))) return false;
    for (int32_t p = 0; p <= GetHighWorkPain(); ++p)
        if (!WorkStyles[p].EqualWork(WinStyle.WorkStyles[p])) return false;
    return true;
}

// StyleName is among the options compared, so a style that was only renamed already differs from
// its base and counts as customized.
bool RWinStyle::EqualBaseStyle() const {
    return EqualWinStyle(BuiltinStyleOf(BaseStyleName));
}

bool RWinStyle::EqualOptionBaseStyleOption(TOptionIndex OptionIndex) const {
    return EqualOption(*this, BuiltinStyleOf(BaseStyleName), OptionIndex);
}

// Looks at the two names only: a style with changed colours or fonts still counts as a default
// style while it keeps them. The second comparison fails when the lookup answers with a style of
// another base name.
bool RWinStyle::IsDefaultStyle() const {
    const RWinStyle Base = BuiltinStyleOf(BaseStyleName);
    return StyleName == Base.StyleName && BaseStyleName == Base.BaseStyleName;
}

// WorkDivideKind is not read here, so the number of panes visited is the one the record already
// has. A caller that wants the sub panes' base names must have set the divide kind beforehand.
void RWinStyle::ReadFromIniStyleName(const TMemIniFile& IniFile, const String& SectionName) {
    StyleName = ReadIniOptionString(IniFile, SectionName, 0, oiStyleName, u"標準");
    BaseStyleName = ReadIniOptionString(IniFile, SectionName, 0, oiBaseStyleName, u"標準");
    for (int32_t p = 0; p <= GetHighWorkPain(); ++p)
        WorkStyles[p].ReadFromIniWorkBaseStyleName(IniFile, SectionName, p);
}

// The order matters: the first loop reads WorkDivideKind, which decides through GetHighWorkPain
// how many panes the second loop reads. If the section says wdVert3 and the record was undivided
// before, panes 0, 1 and 2 are all read. The colours are derived at the end, from the values just
// read.
void RWinStyle::ReadFromIniWinStyle(const TMemIniFile& IniFile, const String& SectionName, const RWinStyle& BS) {
    for (int32_t i = FirstWindowOption; i <= LastWindowOption; ++i) {
        const auto OptionIndex = static_cast<TOptionIndex>(i);
        SetValue(OptionIndex, ReadIniOptionValue(IniFile, SectionName, 0, BS.GetValue(OptionIndex), OptionIndex));
    }
    for (int32_t p = 0; p <= GetHighWorkPain(); ++p)
        WorkStyles[p].ReadFromIni(IniFile, SectionName, p, BS.WorkStyles[p]);
    RefreshUiColor();
}

void RWinStyle::WriteToIniWinStyle(TMemIniFile& IniFile, const String& SectionName,
                                   const RWinStyle& BaseWinStyle) const {
    for (int32_t i = FirstWindowOption; i <= LastWindowOption; ++i) {
        const auto OptionIndex = static_cast<TOptionIndex>(i);
        WriteIniOptionValue(IniFile, SectionName, 0, BaseWinStyle.GetValue(OptionIndex), GetValue(OptionIndex),
                            OptionIndex);
    }
    // The own divide kind sets the pane count, not that of BaseWinStyle. A two-pane style written
    // against an undivided base therefore compares its first sub pane with the base's
    // WorkStyles[1], although the base does not show that pane.
    for (int32_t p = 0; p <= GetHighWorkPain(); ++p)
        WorkStyles[p].WriteToIni(IniFile, SectionName, p, BaseWinStyle.WorkStyles[p]);
}

// Every check comes before the first assignment to the record; this is what leaves it unchanged on
// failure. A new check belongs above the call of ReadFromIniWinStyle. ErrorMessage is written on
// failure only, so on success it keeps its earlier text.
bool RWinStyle::LoadFromFile(const String& FileName, String* ErrorMessage) {
    // Returns false itself, so that each check can report its reason and leave in one statement.
    auto Fail = [&](const String& Reason) {
        if (ErrorMessage) *ErrorMessage = u"スタイルファイルを読み込めませんでした。\r\n" + FileName + u"\r\n" + Reason;
        return false;
    };
    if (FileName.empty()) return Fail(IniLoadFailureText(ilMissing));
    const TMemIniFile IniFile(FileName, StyleFileMaxBytes);
    if (IniFile.LoadResult() != ilOk) return Fail(IniLoadFailureText(IniFile.LoadResult()));
    // A file cut short would become a style of a broken name and whatever values survived.
    if (IniFile.TextDamaged()) return Fail(u"ファイルが途中で切れているか、壊れています。");
    // A file that is no style file must not turn the style into "標準" unasked.
    if (!IniFile.SectionExists(StyleFileSectionName)) return Fail(u"スタイルファイルではありません。");
    // The base name has to be known before anything else is read, because the file holds
    // differences only and the built-in style of that name supplies the rest. It goes into a
    // local, not into BaseStyleName, which is set together with the other options.
    const String Base = ReadIniOptionString(IniFile, StyleFileSectionName, 0, oiBaseStyleName, u"標準");
    ReadFromIniWinStyle(IniFile, StyleFileSectionName, BuiltinStyleOf(Base));
    return true;
}

bool RWinStyle::SaveToFile(const String& FileName) const {
    if (FileName.empty()) return false;
    TMemIniFile IniFile(FileName);
    // A fresh file: keys of an earlier export would otherwise outlive a setting changed back.
    IniFile.Clear();
    // The reference must be the same built-in style that LoadFromFile picks from the stored base
    // name. With another one, values left out here as equal would come back different on import.
    WriteToIniWinStyle(IniFile, StyleFileSectionName, BuiltinStyleOf(BaseStyleName));
    return IniFile.UpdateFile();
}

// Gives the index of the last pane in use, not a count: loops run to p <= GetHighWorkPain(), and
// WorkCount adds one. The block layouts have three panes like wdVert3 and wdHorz3, whatever their
// size variant. The default covers the undivided window and any value outside the members, so such
// a value uses the main pane only.
TWorkPain RWinStyle::GetHighWorkPain() const {
    switch (WorkDivideKind) {
        case wdVert2: case wdVert2Small: case wdVert2Minimum:
        case wdHorz2: case wdHorz2Small: case wdHorz2Minimum:
            return wpSub1;
        case wdVert3: case wdHorz3:
        case wdBlockVert: case wdBlockVertSmall: case wdBlockVertMinimum:
        case wdBlockHorz: case wdBlockHorzSmall: case wdBlockHorzMinimum:
            return wpSub2;
        default: return wpMain;
    }
}

// The block layouts share the ratios of the two-pane layouts (0.5, 0.4 and 0.3) although they have
// three panes. A new divide kind needs a case here and in GetHighWorkPain, otherwise it counts as
// undivided with ratio 1.
float RWinStyle::SubWorkSizeRatio() const {
    switch (WorkDivideKind) {
        case wdVert2: case wdHorz2: case wdBlockVert: case wdBlockHorz: return 0.5f;
        case wdVert2Small: case wdHorz2Small: case wdBlockVertSmall: case wdBlockHorzSmall: return 0.4f;
        case wdVert2Minimum: case wdHorz2Minimum: case wdBlockVertMinimum: case wdBlockHorzMinimum: return 0.3f;
        case wdVert3: case wdHorz3: return 0.333f;
        default: return 1.0f;
    }
}

void RWinStyle::RefreshUiColor() {
    const RWorkStyle& Main = WorkStyles[wpMain];
    // "No colour" leaves the page's text or ground undrawn; the controls derived from them
    // still need a colour to be seen (dialog buttons, menu entries, the settings bar's ground).
    TAlphaColor Text = Main.NormalFontTextColor;
    TAlphaColor Back = Main.NormalFontBackColor;
    // Works on the two local copies, so the main pane's stored colours stay as the user set them,
    // including "no colour".
    ReadableCustColors(Text, Back);
    switch (UiColorKind) {
        case uckAuto:
            FUiFrontColor = Text;
            FUiBackColor = Back;
            // Plain black on white is the one pair that uckAuto softens; any other pair is taken
            // over as it is. The text is mixed with white at 0.25. The ground is mixed with black
            // at 0.02, or with the gapline's colour when gaplines are visible: at 0.1 if that is
            // black, at 0.25 otherwise.
            if (Text == AlphaColorBlack && Back == AlphaColorWhite) {
                FUiFrontColor = BlendAlphaColor(Text, AlphaColorWhite, 0.25f);
                TAlphaColor G = AlphaColorBlack;
                float R = 0.02f;
                if (Main.GaplineVisible) {
                    G = Main.GaplineLineProperty.Color;
                    R = G == AlphaColorBlack ? 0.1f : 0.25f;
                }
                FUiBackColor = BlendAlphaColor(Back, G, R);
            }
            break;
        case uckDark:
            FUiFrontColor = BlendAlphaColor(Text, AlphaColorBlack, 0.15f);
            FUiBackColor = BlendAlphaColor(Back, AlphaColorBlack, 0.6f);
            break;
        case uckLight:
            FUiFrontColor = BlendAlphaColor(Text, AlphaColorBlack, 0.6f);
            FUiBackColor = BlendAlphaColor(Back, AlphaColorWhite, 0.7f);
            break;
        case uckMildDark:
            FUiFrontColor = BlendAlphaColor(Text, AlphaColorBlack, 0.05f);
            FUiBackColor = BlendAlphaColor(Back, AlphaColorBlack, 0.3f);
            break;
        case uckMildLight:
            FUiFrontColor = BlendAlphaColor(Text, AlphaColorBlack, 0.9f);
            FUiBackColor = BlendAlphaColor(Back, AlphaColorWhite, 0.8f);
            break;
        // A kind outside the members leaves the front and back colours at their previous values;
        // the accent below is still recomputed.
        default: break;
    }
    // The accent is the first colour available in this order: caret, ground of the caret's line
    // number, caret line, text. A colour of 0 means none and is passed over, and the second and
    // third also have to be visible. With CaretColor 0 and LineNoCaretVisible false, for example,
    // a visible caret line gives its own colour.
    if (Main.CaretColor != 0)
        FUiAccentColor = BlendAlphaColor(Back, Main.CaretColor, Main.CaretOpacity);
    else if (Main.LineNoCaretVisible && Main.LineNoCaretBackColor != 0)
        FUiAccentColor = Main.LineNoCaretBackColor;
    else if (Main.CaretLineVisible && Main.CaretLineProperty.Color != 0)
        FUiAccentColor = Main.CaretLineProperty.Color;
    else
        FUiAccentColor = Text;
}

// The derived colours are copied, not recomputed, so they match the source at once. A later
// RefreshUiColor works with this record's own CaretOpacity and GaplineVisible, which are not taken
// over, and can give other colours. If WinStyle has fewer panes in use than this style, its unused
// WorkStyles entries are still read for the remaining panes.
void RWinStyle::CopyWinStyleColor(const RWinStyle& WinStyle) {
    UiColorKind = WinStyle.UiColorKind;
    FUiFrontColor = WinStyle.FUiFrontColor;
    FUiBackColor = WinStyle.FUiBackColor;
    FUiAccentColor = WinStyle.FUiAccentColor;
    for (int32_t p = 0; p <= GetHighWorkPain(); ++p)
        for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
            const auto OptionIndex = static_cast<TOptionIndex>(i);
            // The descriptor's category text selects the options: a new colour option is carried
            // over only if its categories contain 色.
            if (String(OptionDefaults[i].CategoryCommaText).find(u"色") == String::npos) continue;
            // Only the colour member is replaced; other kinds are stored back as they were.
            RValue Value = WorkStyles[p].GetValue(OptionIndex);
            Value.C = WinStyle.WorkStyles[p].GetValue(OptionIndex).C;
            WorkStyles[p].SetValue(OptionIndex, Value);
        }
}

namespace {

// The enumerated pane options listed whether or not they differ, by their record field name.
constexpr struct {
    TOptionIndex OptionIndex;
    // Written in place of the ini key. The spelling is that of the record field and can differ
    // from the ordinal's name, as oiNoteMarkPosition is listed as "NotemarkPosition".
    const Char* Field;
} AlwaysListedEnumerations[] = {
    {oiPaperArrange, u"PaperArrange"}, {oiPaperDivideKind, u"PaperDivideKind"},
    {oiPaperNombreHeaderDecoKind, u"PaperNombreHeaderDecoKind"}, {oiPaperNombreFooterDecoKind, u"PaperNombreFooterDecoKind"},
    {oiPageNombreHeaderDecoKind, u"PageNombreHeaderDecoKind"}, {oiPageNombreFooterDecoKind, u"PageNombreFooterDecoKind"},
    {oiPartitionNombreHeaderDecoKind, u"PartitionNombreHeaderDecoKind"},
    {oiPartitionNombreFooterDecoKind, u"PartitionNombreFooterDecoKind"},
    {oiPageBackImageAlignment, u"PageBackImageAlignment"}, {oiOutlineKind, u"OutlineKind"},
    {oiHeadingFixDirection, u"HeadingFixDirection"}, {oiHeadingFixLevelKind, u"HeadingFixLevelKind"},
    {oiLineNoKind, u"LineNoKind"}, {oiBookmarkLineNoKind, u"BookmarkLineNoKind"},
    {oiNoteMarkPosition, u"NotemarkPosition"}, {oiNoteMarkNumberKind, u"NotemarkNumberKind"},
    {oiNoteMarkMarkKind, u"NotemarkMarkKind"}, {oiNoteMarkKakkoKind, u"NotemarkKakkoKind"},
    {oiWrapKind, u"WrapKind"}, {oiSerifuTriggerKind, u"SerifuTriggerKind"},
    {oiCaretIndicatorKind, u"CaretIndicatorKind"}, {oiSymbolHankakuSpaceKind, u"SymbolHankakuSpaceKind"},
    {oiSymbolZenkakuSpaceKind, u"SymbolZenkakuSpaceKind"}, {oiGaplineKind, u"GaplineKind"},
    {oiGyobiKind, u"GyobiKind"}, {oiOutlinebarLineNoKind, u"OutlinebarLineNoKind"},
    {oiOutlinebarTreelineKind, u"OutlinebarTreeLineKind"}, {oiOutlinebarTreeKnotKind, u"OutlinebarTreeKnotKind"},
};

// CodingText compares the whole value with Text, so a list with one more character finds no match
// and is written out in quotes.
constexpr struct {
    const Char* Text;
    const Char* Identifier;
} CodingIdentifiers[] = {
    {u"ＭＳ ゴシック", u"MsGothic"}, {u"ＭＳ Ｐゴシック", u"MsPGothic"}, {u"ＭＳ 明朝", u"MsMincyo"},
    {u"ＭＳ Ｐ明朝", u"MsPMincyo"}, {u"BIZ UDゴシック", u"BizUDGothic"}, {u"游ゴシック", u"YuGothic"},
    {u"Yu Gothic UI", u"YuGothicUI"}, {u"Arial", u"Arial"}, {u"メイリオ", u"Meiryo"},
    {u"Times New Roman", u"TimesNewRoman"},
    {u"※・□■◇◆○●◎§①②③④⑤⑥⑦⑧⑨⑩", u"CVellumo2ViewIndentStr"},
    {u";.､｡、。，．｣」』）〕］｝〉】", u"CVellumo2HangStr"},
    {u"]}):;?!ﾞﾟ･~・：；？！゛゜‐’”）〕］｝〉」』】", u"CVellumo2ProhibitTopStr"},
    {u"[{(‘“（〔［｛〈「『【", u"CVellumo2ProhibitBottomStr"},
    {u"□,■,○,●,◎,△,▲,◇,◆,§", u"CVellumo2HeadingStrs"},
};

// std::to_chars ignores the locale and writes no terminating zero, hence the string is built up to
// R.ptr. The buffer is ample: the largest float has 39 digits before the point, which makes 43
// characters with sign, point and two decimals.
String TwoDecimals(float Value) {
    char Buffer[64];
    const auto R = std::to_chars(Buffer, Buffer + sizeof Buffer, static_cast<double>(Value), std::chars_format::fixed, 2);
    return Utf8ToString(std::string(Buffer, R.ptr));
}

// Zero is tested first because it stands for "no colour", not for black. Otherwise the six hex
// digits of bits 23 to 0 are written from the top after a fixed FF: 0xFF336699 gives $FF336699.
String CodingColor(TAlphaColor Color) {
    if (Color == 0) return u"claNone";
    if (Color == AlphaColorWhite) return u"claWhite";
    if (Color == AlphaColorBlack) return u"claBlack";
    static constexpr char Digits[] = "0123456789ABCDEF";
    String Text = u"$FF";
    for (int Shift = 20; Shift >= 0; Shift -= 4) Text += static_cast<Char>(Digits[(Color >> Shift) & 0xF]);
    return Text;
}

// Falls back to the plain number when there is no name table or the value lies outside it, so a
// value stored from an arbitrary byte still gives a line.
String MemberName(const Char* const* Names, int32_t Count, int32_t Value) {
    if (Names && Value >= 0 && Value < Count) return Names[Value];
    return IntToStr(Value);
}

// Compares truncated thousandths; this is not a tolerance. 1.2504 and 1.2508 both become 1250 and
// count as equal, while 1.2496 and 1.2504 become 1249 and 1250 and differ, although they are just
// as close.
bool ThousandthsDiffer(float A, float B) {
    return std::trunc(static_cast<double>(A) * 1000) != std::trunc(static_cast<double>(B) * 1000);
}

String CodingLine(const String& Key, const String& Value) { return u"    " + Key + u":=" + Value + u";"; }

// D is the default and V the style's own value. The member lines are joined by line breaks into
// one text, which GetCodingTexts passes to the list in a single Add.
String CodingLineProperty(const String& Key, const RLineProperty& D, const RLineProperty& V) {
    if (V.Equal(D)) return u"";
    AString Lines;
    auto add = [&](const Char* Member, const String& Value) { Lines.push_back(CodingLine(Key + u"." + Member, Value)); };
    if (V.BosenKind != D.BosenKind) add(u"BosenKind", MemberName(BosenKindNames, TBosenKindCount, V.BosenKind));
    if (V.LineKind != D.LineKind) add(u"LineKind", MemberName(LineKindNames, TLineKindCount, V.LineKind));
    // With both kinds 0 no line is drawn, so differing widths, colours and opacities are left out.
    // If only those differ, the result is empty and the caller adds nothing.
    if (V.BosenKind != 0 || V.LineKind != 0) {
        if (V.LineWidth != D.LineWidth) add(u"LineWidth", IntToStr(V.LineWidth));
        if (!SameThousandths(V.LineWidthRatio, D.LineWidthRatio)) add(u"LineWidthRatio", TwoDecimals(V.LineWidthRatio));
        if (!SameThousandths(V.PositionRatio, D.PositionRatio)) add(u"PositionRatio", TwoDecimals(V.PositionRatio));
        if (V.Color != D.Color) add(u"Color", CodingColor(V.Color));
        if (!SameThousandths(V.Opacity, D.Opacity)) add(u"Opacity", TwoDecimals(V.Opacity));
        if (V.EdgeKind != D.EdgeKind) add(u"EdgeKind", IntToStr(V.EdgeKind));
        if (V.DrawingSideOfText != D.DrawingSideOfText) add(u"DrawingSideOfText", IntToStr(V.DrawingSideOfText));
    }
    String Text;
    for (const String& Line : Lines) Text += (Text.empty() ? u"" : u"\r\n") + Line;
    return Text;
}

// The assignment text of one option, empty when there is nothing to say.
String CodingText(TOptionIndex OptionIndex, const RValue& D, const RValue& V) {
    // The listed enumerations return here without a look at D, which is why they appear even when
    // equal. All of them are pane options, so subtracting FirstPaneOption gives a valid table
    // index.
    for (const auto& E : AlwaysListedEnumerations)
        if (E.OptionIndex == OptionIndex)
            return CodingLine(E.Field, MemberName(PaneOptionMemberNames[OptionIndex - FirstPaneOption],
                                                  OptionEnumerationCounts[OptionIndex], V.N));
    // The key is built for pane number 0, so lines from a sub pane carry no "Sub1_" or "Sub2_".
    const String Key = OptionIndexToIniKey(OptionIndex, 0);
    switch (OptionDefaults[OptionIndex].Kind) {
        case ovkBoolean: return V.B == D.B ? u"" : CodingLine(Key, V.B ? u"true" : u"false");
        case ovkInteger: return V.N == D.N ? u"" : CodingLine(Key, IntToStr(V.N));
        // The test works on thousandths but the output has two decimals: 1.253 against a default
        // of 1.25 gives a line, and it reads 1.25.
        case ovkSingle: return ThousandthsDiffer(V.F, D.F) ? CodingLine(Key, TwoDecimals(V.F)) : u"";
        case ovkColor: return V.C == D.C ? u"" : CodingLine(Key, CodingColor(V.C));
        case ovkString:
        case ovkTexts: {
            if (V.S.empty() || OptionIndex == oiCategory || OptionIndex == oiWorkBaseStyleName) return u"";
            if (V.S == D.S && OptionIndex != oiStyleName && OptionIndex != oiBaseStyleName) return u"";
            for (const auto& C : CodingIdentifiers)
                if (V.S == C.Text) return CodingLine(Key, C.Identifier);
            return CodingLine(Key, u"'" + V.S + u"'");
        }
        case ovkLineProperty: return CodingLineProperty(Key, D.L, V.L);
        default: return u"";
    }
}

}  // namespace

// Without a list there is nothing to do; otherwise its former contents are dropped first. Window
// options come through GetValue, pane options from each pane in use.
void RWinStyle::GetCodingTexts(const RWinStyle& DefaultStyle, TStringList* SL) const {
    if (!SL) return;
    SL->Clear();
    auto add = [&](const String& Text) {
        if (!Text.empty()) SL->Add(Text);
    };
    for (TOptionIndex i : {oiCategory, oiWorkDivideKind, oiWorkDivideLineWidth, oiOnlySidebarEditor})
        add(CodingText(i, DefaultStyle.GetValue(i), GetValue(i)));
    // Every pane repeats the always listed enumerations, so a three-pane style adds at least 84
    // lines, 28 for each pane.
    for (int32_t p = 0; p <= GetHighWorkPain(); ++p)
        for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
            const auto OptionIndex = static_cast<TOptionIndex>(i);
            add(CodingText(OptionIndex, DefaultStyle.WorkStyles[p].GetValue(OptionIndex),
                           WorkStyles[p].GetValue(OptionIndex)));
        }
    // Sorting comes after all panes have been added, so window options and the lines of different
    // panes end up mixed by key.
    SL->Sort();
}
