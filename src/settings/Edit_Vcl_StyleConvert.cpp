// - Previous-version styles (`Vcl_Vellumo2Style`, `Edit_Vcl_StyleConvert`, over
//   platform/`Vcl_RegFile`): the old version's keys "...\Vellumo2\Style00", "Style01" ... come from
//   a registry export file the user picks (by its byte-order mark, else UTF-8 when valid, else the
//   ANSI form read as code page 932; hex(1) texts read as texts; keys and value names compared
//   without case; regular files only, over 64 MB refused). The entry point is
//   `ImportVellumo2Styles(List, FileName, &Message)`: the number added (0: none), or -1 with a
//   Japanese message naming the file and the reason, and nothing added (not found, no permission,
//   no regular file, too big, no export file, a value of the wrong type naming key and value, no
//   room under `CustomStyleMaxCount`). The file is outside input: converted pane options are
//   bounded like ini values (ranges, enumeration members, non-finite numbers give the default); a
//   body size of 0 or less reads as 12 points and no element size of 0 or less is a divisor;
//   "default", "no colour" and the desktop's colours (clWindow ...) leave the new colour at its
//   reset value (only line colours and the hidden caret are black by rule); a line width of 0 or
//   less is the standard ratio 0.05 (never a negative ratio from a stored -1); with the paper
//   hidden the header and footer distances keep their defaults. fuzz/fuzz_regfile feeds any bytes through the reader and the conversion and
//   checks every converted option against its range.

#include "settings/Edit_Vcl_StyleConvert.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>

#include "base/Unit_Str.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_OptionDefault.h"

namespace {

// The body size that stands for a missing one (the size Vellumo2 itself repaired 0 to).
constexpr double Vellumo2NormalFontSize = 12;

// A NaN fails the comparison with 0 and an infinity fails isfinite, so a size that passes can be
// used as a divisor.
bool IsSize(double Size) { return Size > 0 && std::isfinite(Size); }

// Stored values and the reading rules ---------------------------------------------------------

String TypeErrorMessage(const RRegKey& Key, const String& ValueName) {
    // The message names the last part of the path: "...\Vellumo2\Style03" gives "Style03". A path
    // without a backslash is shown whole.
    String KeyName = Key.Path;
    if (const size_t Slash = KeyName.rfind(u'\\'); Slash != String::npos) KeyName.erase(0, Slash + 1);
    return u"スタイル「" + KeyName + u"」の値「" + ValueName + u"」の形式が正しくありません。";
}

// False when the value exists with a type other than the field's.
bool ReadField(const RRegKey& Key, const RVellumo2Field& Field, RVellumo2Style& Style) {
    // A missing value is no error. The field keeps what Style held before the call, which is the
    // Init value when ReadVellumo2Styles is the caller.
    const RRegValue* Value = Key.FindValue(Field.ValueName);
    if (!Value) return true;
    switch (Field.Kind) {
        case v2kDWord:
            if (Value->Type != rvtDWord) return false;
            // The unsigned registry number is taken over bit for bit, so 0xFFFFFFFF becomes -1.
            // The `> 0` and `== 0` tests of the conversion see it as a negative number.
            Style.*Field.Integer = static_cast<int32_t>(Value->DWord);
            return true;
        case v2kDouble: {
            // The length must be exactly eight bytes before they are copied. Their content is not
            // judged here: a NaN or an infinity gets through, and the conversion tests for it with
            // isfinite or IsSize.
            if (Value->Type != rvtBinary || Value->Bytes.size() != sizeof(double)) return false;
            double D = 0;
            std::memcpy(&D, Value->Bytes.data(), sizeof D);  // little-endian, as the desktop wrote it
            Style.*Field.Double = D;
            return true;
        }
        // These three kinds share the string type and differ in how the text is taken. A flag is
        // set by exactly "1"; "0", an empty text or "true" clears it.
        case v2kFlag:
        case v2kText:
        case v2kView:
            if (Value->Type != rvtString) return false;
            if (Field.Kind == v2kFlag) Style.*Field.Flag = Value->Text == u"1";
            else if (Field.Kind == v2kText) Style.*Field.Text = Value->Text;
            else TextToViewInfo(Style.*Field.View, Value->Text);
            return true;
    }
    // Reached when Kind is none of the handled ones; the caller then reports it like a wrong type.
    return false;
}

// The body element as Vellumo2 repaired it after reading; a size that is no positive number is
// repaired too, since every size of the conversion is taken relative to it.
void RepairNormal(RViewInfo& Normal) {
    if (Normal.FontName.empty()) Normal.FontName = u"ＭＳ Ｐゴシック";
    // Text such as "-3" or a missing size ends up as 12 here, so an element of 9 points later gets
    // the ratio 9 / 12 = 0.75.
    if (!IsSize(Normal.FontSize)) Normal.FontSize = Vellumo2NormalFontSize;
    if (Normal.FontStyleEx == feDefault) Normal.FontStyleEx = feNormal;
    if (Normal.Decorate < 0) Normal.Decorate = 0;
}

// The conversion -------------------------------------------------------------------------------

String FontOf(const String& Name) { return !Name.empty() && Name[0] == u'@' ? Name.substr(1) : Name; }

// feDefault counts as not bold here and as not italic below, so an element without a style of its
// own is converted to upright, normal weight.
bool IsBold(TFontStyleEx S) { return S == feBold || S == feBoldItalic; }
bool IsItalic(TFontStyleEx S) { return S == feItalic || S == feBoldItalic; }

// "Default", "no colour" and the desktop's colours (clWindow and the like: the high bit set, the
// low bytes a colour number, not red, green and blue, so they would read as near-black) are no
// colour the new style can take: the field keeps its value.
bool IsStoredColor(TColor C) {
    // The cast to unsigned makes the test of the top bit independent of the sign of TColor:
    // 0x80000005 is refused, 0x000000FF passes.
    return C != Vellumo2DefaultColor && C != Vellumo2NoColor && (static_cast<uint32_t>(C) & 0x80000000u) == 0;
}
// Leaving Field alone is what makes the call order matter: Field must already hold the value that
// is to stand when C is no storable colour.
void SetColor(TAlphaColor& Field, TColor C) {
    if (IsStoredColor(C)) Field = VclColorToAlphaColor(C);
}

// A NaN or an infinity leaves Field at its earlier value, the one from the reset at the start of
// Run.
void SetFloat(float& Field, double Value) {
    if (std::isfinite(Value)) Field = static_cast<float>(Value);
}

// Saturates instead of wrapping: -2147483649 becomes -2147483648. The caller must do its
// arithmetic in 64 bits first, or the overflow has happened before this call.
int32_t ToInt32(int64_t Value) {
    return static_cast<int32_t>(std::clamp<int64_t>(Value, INT32_MIN, INT32_MAX));
}

bool ContainsFileNameTag(const String& S) {
    return S.find(u"&F") != String::npos || S.find(u"&f") != String::npos;
}

// The search goes on behind the inserted text, so a To that contains From is not replaced again.
// From must not be empty: an empty text is found at each position and the loop would not end.
String ReplaceAll(String S, const String& From, const String& To) {
    for (size_t P = S.find(From); P != String::npos; P = S.find(From, P + To.size())) S.replace(P, From.size(), To);
    return S;
}

// The page header or the page footer of a pane style.
struct RNombreFields {
    // The members are references into the pane style, so one routine can fill either the header or
    // the footer. Run builds this by position in a braced list; several neighbours share a type,
    // so a changed order here would still compile and write to the wrong fields. Change both lists
    // in Run together with it.
    String& NombreCommand;
    bool& Visible;
    bool& LeftRightReverse;
    bool& DecoVisible;
    float& DistanceMmX;
    float& DistanceMmY;
    String& FontName;
    float& FontSizeRatio;
    bool& FontBold;
    bool& FontItalic;
    TAlphaColor& TextColor;
    RLineProperty& DecoLineProperty;
};

// Converts one old style in a single pass. It keeps references to both styles, so they must
// outlive it, and W is the main pane inside N, not a copy. The helpers Ratio and LineProperty
// depend on W.NormalFontSize and LineBase, which Run computes first; calling them earlier would
// scale by the wrong size.
class TConverter {
public:
    TConverter(const RVellumo2Style& Old, RWinStyle& New) : O(Old), N(New), W(New.WorkStyles[wpMain]) {}
    void Run();

private:
    float Ratio(double OldLength) const;
    void SizeRatio(const RViewInfo& View, float& Field) const;
    void LineProperty(const RViewInfo& View, RLineProperty& L) const;
    void Nombre(const String& Command, const RViewInfo& View, double DistanceX, double DistanceY,
                const RNombreFields& F, bool SetOnlyOne);
    void Mark(const RViewInfo& View, bool& Enable, TAlphaColor& Text, TAlphaColor& Back, RLineProperty& L);
    void Space(const RViewInfo& View, bool& Visible, TAlphaColor& Color, TSpaceSymbolKind& Kind);

    const RVellumo2Style& O;
    RWinStyle& N;
    RWorkStyle& W;
    // These three hold usable start values until Run replaces them. OldNormalSize stays in the old
    // style's points, while W.NormalFontSize may be enlarged and clamped, so the two are not
    // interchangeable. LineBase is the new body size in screen pixels times a fixed factor.
    double PixelsPerInch = 96;
    double OldNormalSize = Vellumo2NormalFontSize;
    double LineBase = 1;
};

// An old length: millimetres on paper (made relative to the body size in points), screen units
// relative to LineBase without.
float TConverter::Ratio(double OldLength) const {
    // Worked values: on paper, 5 mm with a 12 point body is 5 * 72 / 25.4 / 12, about 1.18.
    // Without paper, a length of 6 with LineBase 13.32 is about 0.45.
    return static_cast<float>(O.PaperVisible ? OldLength * 72 / 25.4 / W.NormalFontSize : OldLength / LineBase);
}

// Divides by the old body size, not by W.NormalFontSize, because both numbers then come from the
// same scale: 9 points beside a body of 12 gives 0.75 even when the new body size was enlarged for
// the screen. An unusable size leaves the default ratio.
void TConverter::SizeRatio(const RViewInfo& View, float& Field) const {
    if (IsSize(View.FontSize)) Field = static_cast<float>(View.FontSize / OldNormalSize);
}

// Sets the kind, the width ratio, the colour and the opacity, and leaves LineWidth and
// PositionRatio alone; the gap line relies on that, as its position is stored before this call. A
// Decorate value without a case, negative ones included, gives a solid line.
void TConverter::LineProperty(const RViewInfo& View, RLineProperty& L) const {
    switch (View.Decorate) {
        case 2: L.LineKind = lkDot; break;
        case 3:
        case 4: L.LineKind = lkDouble; break;
        case 5: L.LineKind = lkHand; break;
        default: L.LineKind = lkSolid; break;
    }
    // The two scales differ: a width of 2 becomes 2 * 0.05 = 0.1 on paper, but 2 / 13.32, about
    // 0.15, on screen with that LineBase.
    if (!IsSize(View.LineWidth)) L.LineWidthRatio = 0.05f;
    else L.LineWidthRatio = static_cast<float>(O.PaperVisible ? View.LineWidth * 0.05 : View.LineWidth / LineBase);
    // The default colour has to be caught before SetColor, which would otherwise keep the reset
    // colour. "No colour" and the desktop's colours do go to SetColor and so leave L.Color as it
    // was.
    if (View.DecorateColor == 0 || View.DecorateColor == Vellumo2DefaultColor) L.Color = AlphaColorBlack;
    else SetColor(L.Color, View.DecorateColor);
    L.Opacity = 1;
}

// Shared by the page header and the page footer; F says which one is filled. SetOnlyOne tells
// whether this call may write the flag that both have in common.
void TConverter::Nombre(const String& Command, const RViewInfo& View, double DistanceX, double DistanceY,
                        const RNombreFields& F, bool SetOnlyOne) {
    // The command is stored before the visibility test, so a hidden header keeps its text, with
    // "&h" rewritten to "&s", while its font, colour and distances stay at the reset values.
    F.NombreCommand = ReplaceAll(Command, u"&h", u"&s");
    F.Visible = View.Status > 0 && !Command.empty();
    if (!F.Visible) return;
    // The header call passes true and the footer call passes the negated flag, so the footer can
    // switch the flag on but cannot clear it. Example: a 2 by 2 sheet with "&F" in the header sets
    // it, and a footer without "&F" then leaves it set. The product is formed in 64 bits because
    // both factors come unbounded from the file.
    if (SetOnlyOne)
        W.PageNombreIsOnlyOneOnPaperDivide =
            int64_t{O.PaperLevelDivide} * O.PaperVerticalDivide >= 4 && ContainsFileNameTag(Command);
    F.LeftRightReverse = O.PageLevelReverse;
    F.DecoVisible = false;
    if (O.PaperVisible) {
        SetFloat(F.DistanceMmX, DistanceX);
        SetFloat(F.DistanceMmY, DistanceY);
    }
    F.FontName = FontOf(View.FontName);
    SizeRatio(View, F.FontSizeRatio);
    F.FontBold = IsBold(View.FontStyleEx);
    F.FontItalic = IsItalic(View.FontStyleEx);
    SetColor(F.TextColor, View.TextColor);
    LineProperty(View, F.DecoLineProperty);
}

// Shared by the found text, the URL, mail and keyword marks. A status of 0 or less switches the
// mark off and leaves its colours and line at the reset values.
void TConverter::Mark(const RViewInfo& View, bool& Enable, TAlphaColor& Text, TAlphaColor& Back, RLineProperty& L) {
    Enable = View.Status > 0;
    if (!Enable) return;
    SetColor(Text, View.TextColor);
    SetColor(Back, View.BackColor);
    LineProperty(View, L);
}

// The symbol takes its colour from DecorateColor, not from TextColor. A Decorate value other than
// 1 or 2 keeps the reset kind.
void TConverter::Space(const RViewInfo& View, bool& Visible, TAlphaColor& Color, TSpaceSymbolKind& Kind) {
    Visible = View.Status > 0;
    if (!Visible) return;
    SetColor(Color, View.DecorateColor);
    if (View.Decorate == 1) Kind = skSquareLine;
    else if (View.Decorate == 2) Kind = skSquareDotLine;
}

// The order of the steps carries meaning: the reset comes first, then the body size and LineBase,
// then what is measured by them, and some later steps deliberately overwrite earlier ones. Numbers
// may still be out of range at the end; BoundPaneOptions has to follow.
void TConverter::Run() {
    // Many steps below write a field only under a condition. The reset gives those fields their
    // value for the other case and removes whatever New held before.
    N.InitWinStyle();
    // A resolution of 0 or less would make LineBase useless as a divisor, so 96 stands in for it.
    PixelsPerInch = ScreenPixelsPerInch > 0 ? ScreenPixelsPerInch : 96;
    // Tested here as well as in RepairNormal, since the conversion can be called with a style that
    // did not come from ReadVellumo2Styles.
    OldNormalSize = IsSize(O.Normal.FontSize) ? O.Normal.FontSize : Vellumo2NormalFontSize;

    // 2. The body font; its size is brought into range here, as every size below is relative to it.
    W.NormalFontName = FontOf(O.Normal.FontName);
    // Without paper the body grows by 11 percent: 12 points become 13.32. The clamp that follows
    // must come before LineBase and Ratio, so that lengths are relative to the size really stored.
    W.NormalFontSize = static_cast<float>(O.PaperVisible ? OldNormalSize : OldNormalSize * 1.11);
    if (ROptionRange Range; GetOptionRange(oiNormalFontSize, Range))
        W.NormalFontSize = static_cast<float>(Range.Clamp(W.NormalFontSize));
    W.NormalFontBold = IsBold(O.Normal.FontStyleEx);
    W.NormalFontItalic = IsItalic(O.Normal.FontStyleEx);
    SetColor(W.NormalFontTextColor, O.Normal.TextColor);
    SetColor(W.NormalFontBackColor, O.Normal.BackColor);
    // At 96 pixels per inch without paper, 13.32 points give 13.32 * 96 / 72 * 0.75 = 13.32. On
    // paper, 12 points give 16 * 0.83 = 13.28.
    LineBase = W.NormalFontSize * PixelsPerInch / 72 * (O.PaperVisible ? 0.83 : 0.75);

    // 3. Spacing.
    if (std::isfinite(O.LineSpace)) W.LineSpaceRatio = Ratio(O.LineSpace);
    if (std::isfinite(O.ColumnSpace)) W.CharSpaceRatio = Ratio(O.ColumnSpace);
    if (std::isfinite(O.TextLeftMargin)) W.LineTextHeadMarginRatio = Ratio(O.TextLeftMargin);
    if (std::isfinite(O.PartationMargin)) W.PartitionIntervalSizeRatio = Ratio(O.PartationMargin);

    // 4. Window fields.
    N.StyleName = O.Name;
    // The comparison drops 0, negative numbers and NaN, the second test an infinity; the new style
    // then keeps the version text from its reset.
    if (O.Version > 0 && std::isfinite(O.Version)) N.Version = SingleToText(static_cast<float>(O.Version), 2, false);

    // 5 - 10. Paper, pages and margins.
    W.PaperMarginVisible = true;
    W.PaperVisible = O.PaperVisible;
    W.PaperPortrait = !O.Orientation;
    W.PaperSizeKind = O.PaperSize;
    W.PaperArrange = O.PaperTileVertical ? paVertical : paAuto;
    // Formed in 64 bits because two unbounded 32-bit factors could overflow.
    const int64_t Divide = int64_t{O.PaperLevelDivide} * O.PaperVerticalDivide;
    // Two pages per sheet are accepted only as two across on landscape paper or two down on
    // portrait paper; a portrait sheet divided 2 by 1 keeps the reset kind. For four and nine the
    // product decides, so 4 by 1 counts like 2 by 2.
    if ((O.Orientation && O.PaperLevelDivide == 2 && O.PaperVerticalDivide == 1) ||
        (!O.Orientation && O.PaperLevelDivide == 1 && O.PaperVerticalDivide == 2))
        W.PaperDivideKind = pdkDivide2;
    else if (Divide == 4)
        W.PaperDivideKind = pdkDivide4;
    else if (Divide == 9)
        W.PaperDivideKind = pdkDivide9;
    // Copied as stored; the range is applied by BoundPaneOptions after Run.
    W.Zoom = O.RatioValue;
    SetFloat(W.PaperMarginLeft, O.PaperMarginLeft);
    SetFloat(W.PaperMarginTop, O.PaperMarginTop);
    SetFloat(W.PaperMarginRight, O.PaperMarginRight);
    SetFloat(W.PaperMarginBottom, O.PaperMarginBottom);
    if (O.PaperMargin.Status > 0) SetColor(W.PaperMarginColor, O.PaperMargin.BackColor);
    SetFloat(W.PageMarginLeft, O.MarginLeft);
    SetFloat(W.PageMarginTop, O.MarginTop);
    SetFloat(W.PageMarginRight, O.MarginRight);
    SetFloat(W.PageMarginBottom, O.MarginBottom);
    if (O.Margin.Status > 0) SetColor(W.PageMarginColor, O.Margin.BackColor);
    // The old style stores the first page number, the new one an offset: 1 becomes 0 and 5 becomes
    // 4. Subtracting in 64 bits and saturating keeps the smallest 32-bit number from overflowing.
    W.PageNombrePageNumberStartOffset = ToInt32(int64_t{O.StartPageNo} - 1);
    W.PageNombreMinPageCount = O.HeaderFooterViewPageCount;

    // 11, 12. Page header and footer.
    Nombre(O.HeaderStr, O.Header, O.HeaderDistanceX, O.HeaderDistanceY,
           {W.PageNombreHeaderNombreCommand, W.PageNombreHeaderVisible, W.PageNombreHeaderLeftRightReverse,
            W.PageNombreHeaderDecoVisible, W.PageNombreHeaderDistanceMmX, W.PageNombreHeaderDistanceMmY,
            W.PageNombreHeaderFontName, W.PageNombreHeaderFontSizeRatio, W.PageNombreHeaderFontBold,
            W.PageNombreHeaderFontItalic, W.PageNombreHeaderTextColor, W.PageNombreHeaderDecoLineProperty},
           true);
    // Must come after the header call, because its last argument reads the flag that call may have
    // set.
    Nombre(O.FooterStr, O.Footer, O.FooterDistanceX, O.FooterDistanceY,
           {W.PageNombreFooterNombreCommand, W.PageNombreFooterVisible, W.PageNombreFooterLeftRightReverse,
            W.PageNombreFooterDecoVisible, W.PageNombreFooterDistanceMmX, W.PageNombreFooterDistanceMmY,
            W.PageNombreFooterFontName, W.PageNombreFooterFontSizeRatio, W.PageNombreFooterFontBold,
            W.PageNombreFooterFontItalic, W.PageNombreFooterTextColor, W.PageNombreFooterDecoLineProperty},
           !W.PageNombreIsOnlyOneOnPaperDivide);

    // 13 - 15.
    if (O.PaperDivideLine.Status == 0) {
        // The test here is for exactly 0, unlike the `> 0` used for most elements, so a negative
        // status still shows the divide line.
        W.PaperDivideLineVisible = false;
        W.PaperDivideLineProperty.LineKind = lkNone;
    } else {
        W.PaperDivideLineVisible = true;
        LineProperty(O.PaperDivideLine, W.PaperDivideLineProperty);
    }
    W.PrintRangeVisible = O.PrintRange.Status > 0;
    if (W.PrintRangeVisible) SetColor(W.PrintRangeColor, O.PrintRange.DecorateColor);
    W.BodyScrollbarVerticalVisible = O.VScrollBarVisible;
    W.BodyScrollbarHorizontalVisible = O.HScrollBarVisible;
    W.KaiPageEnable = false;

    // 16. Outline.
    if (O.Heading.Status > 0) {
        W.OutlineEnable = true;
        // ViewIndent 2 selects the script outline here and switches on the three script indents
        // further down; the two places must agree on the number.
        W.OutlineKind = O.ViewIndent == 2 ? okDaihon : okOneCharHeader;
    } else {
        // Besides the outline, the heading text is stripped of its own font and colours. These
        // values last, because the later heading step writes them only when Heading.Status is
        // positive.
        W.OutlineEnable = false;
        W.OutlineKind = okOneCharHeader;
        W.HeadingBodyFontName.clear();
        W.HeadingBodyFontBold = false;
        W.HeadingBodyFontItalic = false;
        W.HeadingBodyTextColor = 0;
        W.HeadingBodyBackColor = 0;
    }

    // 17 - 22.
    W.EditMarginVisible = false;
    W.Vertical = O.Vertical;
    W.FreeCaretEnable = O.FreeCaret;
    // Automatic width wins over a stored column count. The count is copied only when it is used;
    // in the other two cases WrapHankakuLength keeps its reset value.
    if (O.ColumnCountAuto) {
        W.WrapKind = wrAuto;
    } else if (O.ColumnCount > 0) {
        W.WrapKind = wrLength;
        W.WrapHankakuLength = O.ColumnCount;
    } else {
        W.WrapKind = wrNone;
    }
    W.NormalFontSizeAutoEnable = O.FontSizeAuto;
    W.PageRollEnable = O.PageRoll;
    W.ItemizeNumberEnable = O.ItemizedStatement;
    W.ReadOnly = O.ReadOnly;
    W.SerifuNameRestoreEnable = O.SerifuNameRestore;
    // Works in one direction: without the old option this field keeps its reset value rather than
    // being cleared.
    if (O.SerifuNameRestore) W.SerifuName3CharRestoreEnable = true;
    W.PartitionCount = O.PartationCount;
    W.LineNoHorizontalWritingOnVertical = O.LineInfoVerticalRow;
    if (O.LineInfoVerticalRow) {
        W.LineNoMarginTopRatio = 0.8f;
        W.LineNoMarginBottomRatio = 0.8f;
    }

    // 23, 24. Line numbers.
    switch (O.LineInfoStyle) {
        case 0: W.LineNoKind = blnkLineNo; break;
        case 1: W.LineNoKind = blnkStringNo; break;
        case 2:
            W.LineNoKind = blnkPageNoWithLineNoInPage;
            // Needed here too, since the page divide line step copies the same count only when
            // that line is visible.
            W.EditPageSeparatorLineCount = O.LineCountInPage;
            break;
        case 3: W.LineNoKind = blnkPageNo; break;
        case 4: W.LineNoKind = blnkSceneNumber; break;
        default: break;
    }
    // Hidden line numbers leave everything in the block at its reset value, the caret line number,
    // bookmark and shooting colours included.
    W.LineNoVisible = O.LineInfo.Status > 0;
    if (W.LineNoVisible) {
        W.LineNoFontName = FontOf(O.LineInfo.FontName);
        SizeRatio(O.LineInfo, W.LineNoFontSizeRatio);
        W.LineNoFontBold = IsBold(O.LineInfo.FontStyleEx);
        W.LineNoFontItalic = IsItalic(O.LineInfo.FontStyleEx);
        SetColor(W.LineNoTextColor, O.LineInfo.TextColor);
        SetColor(W.LineNoBackColor, O.LineInfo.BackColor);
        W.LineNoDivideLineVisible = O.LineInfoTailLine.Status > 0;
        if (W.LineNoDivideLineVisible) LineProperty(O.LineInfoTailLine, W.LineNoDivideLineProperty);
        W.LineNoCaretVisible = true;
        SetColor(W.LineNoCaretTextColor, O.CaretLineInfo.TextColor);
        SetColor(W.LineNoCaretBackColor, O.CaretLineInfo.BackColor);
        W.BookmarkLineNoVisible = O.MarkLineInfo.Status > 0;
        if (W.BookmarkLineNoVisible) SetColor(W.BookmarkLineNoColor, O.MarkLineInfo.BackColor);
        if (O.ShootedLineInfo.Status > 0) SetColor(W.LineNoHashiraShootedBackColor, O.ShootedLineInfo.BackColor);
        if (O.DontShootLineInfo.Status > 0)
            SetColor(W.LineNoHashiraDontShootBackColor, O.DontShootLineInfo.BackColor);
    }

    // 25 - 31.
    W.LineCountInPartition = O.LineCountInPage;
    W.TabLength = O.TabLength;
    if (O.ViewIndent == 1) {
        W.ItemizeListmarkIndentEnable = true;
    } else if (O.ViewIndent == 2) {
        W.HashiraIndentEnable = true;
        W.SerifuIndentEnable = true;
        W.TogakiIndentEnable = true;
    }
    W.GaplineVisible = O.GapLine.Status > 0;
    if (W.GaplineVisible) {
        switch (O.GaplineStyle) {
            case 0:
                W.GaplineKind = gkLineSpaceLine;
                // Half the line space plus half a body height: a LineSpaceRatio of 0.6 gives 0.3 +
                // 0.5 = 0.8. The LineProperty call after the switch does not touch this value.
                W.GaplineLineProperty.PositionRatio = W.LineSpaceRatio / 2 + 0.5f;
                break;
            case 1: W.GaplineKind = gkGenko; break;
            case 2:
                // This style forces the script outline, overriding what step 16 chose from
                // ViewIndent and Heading. The heading font and colours set here are replaced again
                // in the heading step when Heading.Status is positive, but HeadingBodyHeaderHide
                // stays set.
                W.GaplineKind = gkDaihon;
                W.OutlineEnable = true;
                W.OutlineKind = okDaihon;
                W.HeadingBodyHeaderHide = true;
                W.HeadingBodyFontName = O.Normal.FontName;
                W.HeadingBodyFontBold = false;
                W.HeadingBodyFontItalic = false;
                W.HeadingBodyTextColor = 0;
                W.HeadingBodyBackColor = 0;
                break;
            default: break;
        }
        LineProperty(O.GapLine, W.GaplineLineProperty);
    }
    W.HashiraIndentHankakuLength = O.HashiraIndentCount;
    W.TogakiIndentHankakuLength = O.TogakiIndentCount;
    W.SerifuIndentHankakuLength = O.SerifuIndentCount;
    W.LineNoStartOffset = O.LineInfoStartMargin;
    // Has to follow the switch on LineInfoStyle, whose case 0 would overwrite it. Intervals other
    // than 5 and 10 stay with plain line numbers.
    if (O.LineInfoStyle == 0 && O.LineInfoInterval == 5) W.LineNoKind = blnk5LineNo;
    if (O.LineInfoStyle == 0 && O.LineInfoInterval == 10) W.LineNoKind = blnk10LineNo;
    W.LineNoStartNumber = O.StartLineInfoNo;
    W.TopOneCharIndentOneCharsText = O.ViewIndentStr;
    W.PageBackImageFileName = O.BackBmp;
    // The old on/off option becomes a number of characters: one may hang at the line end, or none.
    W.WrapTailHangCharLength = O.TailHang ? 1 : 0;
    W.WrapHangStr = O.HangStr;
    W.WrapTailAdjustEnable = O.TailAdjust;
    W.WrapWordwrapEnable = O.WordWrap;
    W.WrapProhibitTopStr = O.ProhibitTopStr;
    W.WrapProhibitBottomStr = O.ProhibitBottomStr;

    // 32 - 43. Decorations of the text.
    W.CaretLineVisible = O.CaretLine.Status > 0;
    if (W.CaretLineVisible) LineProperty(O.CaretLine, W.CaretLineProperty);
    // The selection is converted without looking at a status, and its opacity is fixed at 1.
    // Colours that cannot be stored still keep their reset values.
    W.SelectFontName = FontOf(O.Select.FontName);
    W.SelectFontBold = IsBold(O.Select.FontStyleEx);
    W.SelectFontItalic = IsItalic(O.Select.FontStyleEx);
    SetColor(W.SelectFontTextColor, O.Select.TextColor);
    SetColor(W.SelectFontBackColor, O.Select.BackColor);
    W.SelectFontBackOpacity = 1;
    Mark(O.Find, W.FindFontEnable, W.FindFontTextColor, W.FindFontBackColor, W.FindFontLineProperty);
    W.HeadingBodyEnable = O.Heading.Status > 0;
    if (W.HeadingBodyEnable) {
        // Overwrites the heading values the gap line step may have set, so this block must stay
        // behind it.
        W.HeadingBodyFontName = FontOf(O.Heading.FontName);
        W.HeadingBodyFontBold = IsBold(O.Heading.FontStyleEx);
        W.HeadingBodyFontItalic = IsItalic(O.Heading.FontStyleEx);
        SetColor(W.HeadingBodyTextColor, O.Heading.TextColor);
        SetColor(W.HeadingBodyBackColor, O.Heading.BackColor);
    }
    Mark(O.Url, W.UrlFontEnable, W.UrlFontTextColor, W.UrlFontBackColor, W.UrlFontLineProperty);
    Mark(O.Mail, W.MailFontEnable, W.MailFontTextColor, W.MailFontBackColor, W.MailFontLineProperty);
    Mark(O.KeyWord, W.KeywordFontEnable, W.KeywordFontTextColor, W.KeywordFontBackColor, W.KeywordFontLineProperty);
    W.SerifuFontEnable = O.Serifu.Status > 0;
    if (W.SerifuFontEnable) {
        SetColor(W.SerifuFontTextColor, O.Serifu.TextColor);
        W.SerifuFontBold = IsBold(O.Serifu.FontStyleEx);
    }
    W.VerticalRowAuto = O.VerticalRow.Status > 0;
    W.DashEnable = O.ConnectKeisen.Status > 0;
    // No visibility field is written for this element; when it is off, its font, size and colour
    // simply stay at the reset values.
    if (O.Rubi.Status > 0) {
        W.RubiFontName = FontOf(O.Rubi.FontName);
        SizeRatio(O.Rubi, W.RubiFontSizeRatio);
        SetColor(W.RubiTextColor, O.Rubi.TextColor);
    }
    if (O.Boten.Status > 0) {
        SetColor(W.BotenTextColor, O.Boten.TextColor);
        SetColor(W.BosenLineColor, O.Boten.DecorateColor);
    }
    W.NoteEnable = O.FootNote.Status > 0;
    if (W.NoteEnable) LineProperty(O.FootNote, W.NoteTargetLineProperty);
    W.NotemarkVisible = O.FootNoteMark.Status > 0;
    if (W.NotemarkVisible) {
        W.NotemarkFontName = FontOf(O.FootNoteMark.FontName);
        SizeRatio(O.FootNoteMark, W.NotemarkFontSizeRatio);
        SetColor(W.NotemarkTextColor, O.FootNoteMark.TextColor);
    }
    W.WrapOutVisible = O.Unfilled.Status > 0;
    if (W.WrapOutVisible) SetColor(W.WrapOutBackColor, O.Unfilled.BackColor);

    // 44, 45. The caret.
    TAlphaColor& CaretColor = O.FreeCaret ? W.FreeCaretColor : W.CaretColor;
    // CaretColor refers to the colour of the caret in use, the free one or the normal one; the
    // other keeps its reset colour.
    if (O.Caret.Status == 0) CaretColor = AlphaColorBlack;
    else SetColor(CaretColor, O.Caret.DecorateColor);
    if (O.BigCaret) {
        W.CaretWidthRatio = 0.34f;
        W.CaretOverHangRatio = 0.45f;
    } else {
        // With automatic font size the ratio is fixed. Otherwise it is derived from LineBase: at
        // 96 pixels per inch and a LineBase of 13.32 it is 5.7 / 13.32, about 0.43. PixelsPerInch
        // is a double, so 96 / PixelsPerInch is no integer division.
        W.CaretWidthRatio = O.FontSizeAuto ? 0.08f : static_cast<float>(96 / PixelsPerInch * 5.7 / LineBase);
        W.CaretOverHangRatio = 0;
    }
    W.CaretOpacity = 1;

    // 46 - 50. Rules and marks.
    W.WraplineVisible = O.ColumnTailLine.Status > 0;
    if (W.WraplineVisible) LineProperty(O.ColumnTailLine, W.WraplineLineProperty);
    W.EditPageSeparatorVisible = O.PageDivideLine.Status > 0;
    if (W.EditPageSeparatorVisible) {
        // Writes the same number as the line number step does for style 2, so the two cannot
        // disagree.
        W.EditPageSeparatorLineCount = O.LineCountInPage;
        LineProperty(O.PageDivideLine, W.EditPageSeparatorLineProperty);
    }
    W.PartitionDivideLineVisible = O.PartationDivideLine.Status > 0;
    if (W.PartitionDivideLineVisible) LineProperty(O.PartationDivideLine, W.PartitionDivideLineProperty);
    Space(O.ZenkakuSpace, W.SymbolZenkakuSpaceVisible, W.SymbolZenkakuSpaceColor, W.SymbolZenkakuSpaceKind);
    Space(O.HankakuSpace, W.SymbolHankakuSpaceVisible, W.SymbolHankakuSpaceColor, W.SymbolHankakuSpaceKind);
    W.SymbolReturnVisible = O.Return.Status > 0;
    // The return, tab and end marks share one SymbolColor, so the last visible mark with a
    // storable colour decides: end before tab before return. Reordering these steps would change
    // the resulting colour.
    if (W.SymbolReturnVisible) SetColor(W.SymbolColor, O.Return.DecorateColor);
    W.SymbolTabVisible = O.Tab.Status > 0;
    if (W.SymbolTabVisible) SetColor(W.SymbolColor, O.Tab.DecorateColor);
    W.SymbolEofVisible = O.Eof.Status > 0;
    if (W.SymbolEofVisible) SetColor(W.SymbolColor, O.Eof.DecorateColor);
}

// Every pane option of the main pane into its range, as a value read from an ini file is: an
// enumeration outside its members and a number that is not finite take the default.
void BoundPaneOptions(RWorkStyle& W) {
    // Works through option ordinals, so a field added to the option table is covered without a
    // change here. The value is read out, corrected by its kind and written back.
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
        const auto OptionIndex = static_cast<TOptionIndex>(i);
        RValue V = W.GetValue(OptionIndex);
        const RValue Default = GetOptionDefault(OptionIndex);
        ROptionRange Range;
        switch (V.Kind) {
            case ovkInteger:
                // An enumeration falls back to its default instead of being clamped, as the
                // nearest member would be an unrelated choice. With three members, 3 or -1 takes
                // the default; 2 stays.
                if (const int32_t Count = OptionEnumerationCounts[OptionIndex]; Count > 0) {
                    if (V.N < 0 || V.N >= Count) V.N = Default.N;
                } else if (GetOptionRange(OptionIndex, Range)) {
                    V.N = static_cast<int32_t>(Range.Clamp(V.N));
                }
                break;
            case ovkSingle:
                // The finite test comes before the clamp, because a NaN compares false with both
                // bounds and no range can place it.
                if (!std::isfinite(V.F)) V.F = Default.F;
                else if (GetOptionRange(OptionIndex, Range)) V.F = static_cast<float>(Range.Clamp(V.F));
                break;
            case ovkLineProperty:
                if (!std::isfinite(V.L.LineWidthRatio)) V.L.LineWidthRatio = Default.L.LineWidthRatio;
                // Line properties use limits common to them, not a range looked up per option. The
                // ratio was made finite just above, before it is clamped.
                V.L.LineWidth = static_cast<int32_t>(LineWidthRange.Clamp(V.L.LineWidth));
                V.L.LineWidthRatio = static_cast<float>(LineRatioRange.Clamp(V.L.LineWidthRatio));
                V.L.PositionRatio = static_cast<float>(LineRatioRange.Clamp(V.L.PositionRatio));
                V.L.Opacity = static_cast<float>(LineOpacityRange.Clamp(V.L.Opacity));
                break;
            // Options of the remaining kinds are not written back and keep what Run gave them.
            default: continue;
        }
        W.SetValue(OptionIndex, V);
    }
}

String ThreeDigits(int32_t N) {
    // Pads but does not cut: 7 becomes "007" and 1234 stays "1234". The padding makes imported
    // names sort by number up to 999.
    String S = IntToText(N);
    while (S.size() < 3) S.insert(0, 1, u'0');
    return S;
}

}  // namespace

// At least two digits: 3 gives "03", 12 gives "12" and 100 gives "100".
String Vellumo2StyleKeyName(int32_t Number) {
    String Digits = IntToText(Number);
    if (Digits.size() < 2) Digits.insert(0, 1, u'0');
    return Vellumo2StyleKeyPrefix + Digits;
}

// Reads the numbered keys from 0 up to the first gap: with 00, 01 and 03 present, two styles are
// read. No key at all is a success with an empty list. A value of the wrong type empties the list,
// so a caller never gets part of it, and ErrorMessage may be null.
bool ReadVellumo2Styles(const TRegFile& RegFile, std::vector<RVellumo2Style>& Styles, String* ErrorMessage) {
    Styles.clear();
    for (int32_t Number = 0;; ++Number) {
        const RRegKey* Key = RegFile.FindKey(Vellumo2StyleKeyName(Number));
        if (!Key) break;
        RVellumo2Style Style;
        // Must precede the field loop, since values missing from the key keep what this sets.
        Style.Init();
        for (int32_t i = 0; i < Vellumo2FieldCount; ++i) {
            const RVellumo2Field& Field = Vellumo2Fields[i];
            if (!ReadField(*Key, Field, Style)) {
                Styles.clear();
                if (ErrorMessage) *ErrorMessage = TypeErrorMessage(*Key, Field.ValueName);
                return false;
            }
            // Runs when the body element's row of the table has been handled, and also when its
            // value was missing, because ReadField reports that as success.
            if (Field.View == &RVellumo2Style::Normal) RepairNormal(Style.Normal);
        }
        Styles.push_back(std::move(Style));
    }
    return true;
}

// The bounding must follow the conversion, which copies several numbers as stored. It covers the
// main pane, the one pane Run writes to.
void Vellumo2StyleToWinStyle(const RVellumo2Style& Old, RWinStyle& New) {
    TConverter(Old, New).Run();
    BoundPaneOptions(New.WorkStyles[wpMain]);
}

int32_t ImportVellumo2Styles(TEditStyleList* List, const String& FileName, String* ErrorMessage) {
    // Without a list there is nothing to add to: the result is 0 and ErrorMessage is left
    // untouched.
    if (!List) return 0;
    // Every failure names the file and the reason; nothing is added then.
    auto Fail = [&](const String& Reason) {
        if (ErrorMessage)
            *ErrorMessage = u"Vellumo2のスタイルをインポートできませんでした。\r\n" + FileName + u"\r\n" + Reason;
        return -1;
    };
    std::vector<RWinStyle> NewStyles;
    // Everything is read and converted before the first style is added; whatever fails on the way
    // (memory for a huge file included) is a message, never an exception out of the command.
    try {
        TRegFile RegFile;
        std::vector<RVellumo2Style> Styles;
        String Reason;
        // The second call is made only after a successful load, and both put their explanation
        // into the same Reason, so the message shows the step that failed.
        if (!RegFile.LoadFromFile(FileName, &Reason) || !ReadVellumo2Styles(RegFile, Styles, &Reason))
            return Fail(Reason);
        for (const RVellumo2Style& Old : Styles) {
            // A style with a DefaultIndex of 0 or more is passed over and uses up no number, so
            // the imported names stay consecutive.
            if (Old.DefaultIndex >= 0) continue;
            RWinStyle New;
            Vellumo2StyleToWinStyle(Old, New);
            // Replaces the name Run copied. The number counts the styles kept so far: with two
            // already in NewStyles, the next gets "003_" before its old name.
            New.StyleName =
                Vellumo2ImportNamePrefix + ThreeDigits(static_cast<int32_t>(NewStyles.size()) + 1) + u"_" + Old.Name;
            // The window style and its main pane name the same base style; both are set after the
            // conversion, whose reset would undo an earlier assignment.
            New.BaseStyleName = Vellumo2ImportBaseStyleName;
            New.WorkStyles[wpMain].WorkBaseStyleName = Vellumo2ImportBaseStyleName;
            NewStyles.push_back(std::move(New));
        }
    } catch (const std::bad_alloc&) {
        // This handler must stand before the general one: bad_alloc derives from std::exception
        // and would otherwise be reported as an unreadable file.
        return Fail(u"メモリが足りないため、ファイルを読み込めません。");
    } catch (const std::exception&) {
        return Fail(u"ファイルを読み込むことができません。");
    }
    // Checked for the whole batch before the first addition, so either all the styles fit or none
    // is added. Reaching the limit exactly is allowed, and the sum is formed in 64 bits.
    if (List->CustomStyleCount() + static_cast<int64_t>(NewStyles.size()) > CustomStyleMaxCount)
        return Fail(u"カスタムスタイルは " + IntToText(CustomStyleMaxCount) + u" 個までのため、" +
                    IntToText(static_cast<int32_t>(NewStyles.size())) + u" 個のスタイルを追加できません。");
    for (const RWinStyle& New : NewStyles) List->AddCustomWinStyle(New);
    // Zero is an ordinary result, for a file without old styles or with none but those passed
    // over; -1 is kept for failures.
    return static_cast<int32_t>(NewStyles.size());
}
