/*
 * Compares, merges and fills in line-drawing settings, resets paragraph indents, and turns both
 * into short texts and back. A property takes its pattern from a side-line style or a line note,
 * can be laid over another property, and yields a pixel width once the font height is known. The
 * markup form writes keyed items and leaves out fields at their reference values, while the ini
 * form relies on position alone, so the order of its items is fixed. The readers start from
 * defaults, so a text with few items still gives a complete property or indent.
 */
#include "base/Unit_LineProperty.h"

#include <algorithm>
#include <cmath>

#include "base/Unit_Str.h"
#include "platform/Vcl_Screen.h"

// Truncates toward zero rather than rounding: 0.1004 and 0.1009 both become 100 and match, while
// 0.1009 and 0.1011 become 100 and 101 and differ.
bool SameThousandths(float A, float B) {
    return std::trunc(static_cast<double>(A) * 1000.0) == std::trunc(static_cast<double>(B) * 1000.0);
}

// Looser than operator==, which compares the floats exactly: the three ratios may differ below the
// thousandths here, but the other six fields must match.
bool RLineProperty::Equal(const RLineProperty& LineProperty) const {
    return BosenKind == LineProperty.BosenKind && LineKind == LineProperty.LineKind &&
           LineWidth == LineProperty.LineWidth && Color == LineProperty.Color &&
           EdgeKind == LineProperty.EdgeKind && DrawingSideOfText == LineProperty.DrawingSideOfText &&
           SameThousandths(LineWidthRatio, LineProperty.LineWidthRatio) &&
           SameThousandths(PositionRatio, LineProperty.PositionRatio) &&
           SameThousandths(Opacity, LineProperty.Opacity);
}

int32_t RLineProperty::GetLineWidth(int32_t FontHeight) const {
    if (LineWidth != 0) return LineWidth;
    if (LineWidthRatio <= 0) return 1;
    const int32_t w = static_cast<int32_t>(std::trunc(FontHeight * static_cast<double>(LineWidthRatio)));
    return w < 1 ? 1 : w;
}

// Lays one property over this one. A field at its reference value counts as not set and leaves the
// target alone, so an overlay can't put back, say, a flat edge or full opacity.
void RLineProperty::ReflectLineProperty(const RLineProperty& LineProperty) {
    const RLineProperty& p = LineProperty;
    if (p.BosenKind != bskNone) BosenKind = p.BosenKind;
    if (p.LineKind != lkNone) LineKind = p.LineKind;
    if (p.LineWidth > 0) LineWidth = p.LineWidth;
    // The exact float comparison works because the field defaults use the same literals; a
    // computed value merely close to 0.05 counts as set and is copied.
    if (p.LineWidthRatio != 0.05f) LineWidthRatio = p.LineWidthRatio;
    if (p.PositionRatio != 0.55f) PositionRatio = p.PositionRatio;
    // The reference is opaque black, not the field default 0, so an overlay whose colour was never
    // set still replaces the target's colour with 0.
    if (p.Color != AlphaColorBlack) Color = p.Color;
    if (p.Opacity != 1.0f) Opacity = p.Opacity;
    if (p.EdgeKind != ekFlat) EdgeKind = p.EdgeKind;
    if (p.DrawingSideOfText != stBack) DrawingSideOfText = p.DrawingSideOfText;
}

// The parameter hides the field of the same name; the field is neither read nor changed. Fields
// that a case doesn't mention keep their earlier values, so the result depends on what the
// property held before.
void RLineProperty::ReflectBosenKind(TBosenKind BosenKind, bool Vertical) {
    auto set = [this](TLineKind kind, float width, float position, float opacity) {
        LineKind = kind;
        LineWidthRatio = width;
        PositionRatio = position;
        Opacity = opacity;
    };
    switch (BosenKind) {
        // No style means no change, not a reset: a pattern set earlier stays.
        case bskNone: break;
        case bskUnder: set(lkSolid, 0.1f, Vertical ? 0.55f : 0.6f, 1.0f); break;
        case bskThickUnder: set(lkSolid, 0.25f, Vertical ? 0.55f : 0.7f, 1.0f); break;
        case bskDoubleUnder: set(lkDouble, 0.1f, 0.55f, 1.0f); break;
        case bskCenter: set(lkSolid, 0.1f, 0.0f, 1.0f); break;
        case bskDoubleCenter: set(lkDouble, 0.1f, 0.0f, 1.0f); break;
        case bskDot: {
            set(lkDot, ScreenPixelsPerInch >= 100 ? 0.1f : 0.05f, 0.55f, 1.0f);
            break;
        }
        case bskThickDot: set(lkDot, 0.2f, 0.55f, 1.0f); break;
        case bskWave:
            set(lkSmallWave, 0.1f, 0.55f, 1.0f);
            // The set helper doesn't touch EdgeKind, so the wave and hand styles assign it
            // themselves after the call.
            EdgeKind = ekRound;
            break;
        case bskBigWave:
            set(lkWave, 0.15f, 0.55f, 1.0f);
            EdgeKind = ekRound;
            break;
        case bskNarrowMarker: set(lkSolid, 0.4f, 0.3f, 0.5f); break;
        case bskMarker: set(lkSolid, 1.1f, 0.0f, 0.4f); break;
        case bskHand:
            set(lkHand, 0.3f, Vertical ? 0.55f : 0.65f, 0.7f);
            EdgeKind = ekRound;
            break;
        // The box doesn't go through the helper because it leaves Opacity as it was.
        case bskBox:
            LineKind = lkBox;
            LineWidthRatio = 0.1f;
            PositionRatio = 0.5f;
            break;
    }
}

// Turns a note into drawing fields. The drawing side is reset before the kind is examined, so even
// a kind that is no line note changes that field.
void RLineProperty::ReflectAozoraKind(TAozoraKind AozoraKind) {
    DrawingSideOfText = stBack;
    if (AozoraKind == akGyocyuKaikakomi) {
        // This is the one branch that sets BosenKind; the line notes below change only LineKind
        // and the pattern fields.
        BosenKind = bskBox;
        LineKind = lkBox;
        PositionRatio = 0.5f;
        return;
    }
    // The twelve line notes and their left-side twins, twelve ordinals later, in the same order.
    const bool right = AozoraKind >= akUnderLine && AozoraKind <= akMarkerLine;
    const bool left = AozoraKind >= akLeftUnderLine && AozoraKind <= akLeftMarkerLine;
    if (!right && !left) return;
    // Relies on both ranges being contiguous and in the same order: akLeftUnderLine + 2 gives 2,
    // the same row as akUnderLine + 2.
    const int32_t note = right ? AozoraKind - akUnderLine : AozoraKind - akLeftUnderLine;
    struct RNote {
        TLineKind LineKind;
        float Right;
        float Left;
    };
    // Rows follow the enumeration order from akUnderLine, so a new or moved enumerator needs the
    // same change here. The third and fourth rows have their signs swapped: the plain note lies at
    // -0.5 and its left twin at 0.55.
    static const RNote kNotes[12] = {
        {lkSolid, 0.55f, -0.5f},     {lkDouble, 0.55f, -0.5f}, {lkSolid, -0.5f, 0.55f},
        {lkDouble, -0.5f, 0.55f},    {lkSolid, 0.0f, 0.0f},    {lkDouble, 0.0f, 0.0f},
        {lkDot, 0.55f, -0.5f},       {lkDash, 0.55f, -0.5f},   {lkSmallWave, 0.55f, -0.5f},
        {lkWave, 0.55f, -0.5f},      {lkHand, 0.55f, -0.5f},   {lkSolid, 0.25f, -0.25f},
    };
    LineKind = kNotes[note].LineKind;
    PositionRatio = right ? kNotes[note].Right : kNotes[note].Left;
    // Maps a left twin back to its plain note, so one set of tests gives both sides the same
    // width. Notes not tested below keep the LineWidthRatio they came with.
    const TAozoraKind plain = static_cast<TAozoraKind>(akUnderLine + note);
    if (plain == akWaveLine) LineWidthRatio = 0.1f;
    if (plain == akBigWaveLine) LineWidthRatio = 0.15f;
    if (plain == akMarkerLine) {
        LineWidthRatio = 0.5f;
        Opacity = 0.4f;
        EdgeKind = ekFlat;
    }
}

// Either kind is enough, so after ClearLineKind a property still counts as having a line while its
// BosenKind is set.
bool LinePropertyHasLine(const RLineProperty& LineProperty) {
    return LineProperty.BosenKind != bskNone || LineProperty.LineKind != lkNone;
}

void ClearLineKind(RLineProperty& LineProperty) { LineProperty.LineKind = lkNone; }

void RMadomidashi::Init() {
    Enable = false;
    MadomidashiFontScale = 0;
    MadomidashiTargetCharLength = 0;
    MadomidashiTargetStartElement = 0;
    MadomidashiTargetEndElement = 0;
    MadomidashiTargetLength = 0;
}

// Looks at neither Enable nor MadomidashiTargetHankakuLength, the field Init leaves alone, so an
// enabled heading with zero values is still empty.
bool RMadomidashi::IsEmpty() const {
    return MadomidashiFontScale == 0 && MadomidashiTargetCharLength == 0 && MadomidashiTargetStartElement == 0 &&
           MadomidashiTargetEndElement == 0 && MadomidashiTargetLength == 0;
}

void RIndent::Init() {
    Enable = false;
    IndentHankakuLength = 0;
    TopIndentEnable = false;
    TopIndentHankakuLength = 0;
    Madomidashi.Init();
}

// Enable isn't consulted: an indent switched on with length 0 counts as empty.
bool RIndent::IsEmpty() const {
    return IndentHankakuLength == 0 && !TopIndentEnable && TopIndentHankakuLength == 0 && Madomidashi.IsEmpty();
}

// Drops both indents but keeps the window heading, and Enable then follows the heading because
// nothing else is left to apply.
void RIndent::InitIndentWithoutMadomidashi() {
    Enable = Madomidashi.Enable;
    IndentHankakuLength = 0;
    TopIndentHankakuLength = 0;
    TopIndentEnable = false;
}

// Removes only the first-line indent while a paragraph indent or window heading remains. With
// neither left, the whole record is reset, which also clears Enable.
void RIndent::InitTopIndent() {
    if (IndentHankakuLength != 0 || Madomidashi.Enable) {
        TopIndentEnable = false;
        TopIndentHankakuLength = 0;
    } else {
        Init();
    }
}

// The counterpart of InitTopIndent: the heading alone is cleared while either indent is in use,
// otherwise everything is. A first-line indent of 0 still counts, since its flag is tested and not
// its length.
void RIndent::InitMadomidashi() {
    if (IndentHankakuLength != 0 || TopIndentEnable)
        Madomidashi.Init();
    else
        Init();
}

// ---------------------------------------------------------------------------------------------
// Texts

namespace {

// An ordinal read from a stored text; a value outside the enumeration (a damaged or hand-edited
// file) reads as Default, so drawing code never indexes past its tables.
template <typename E>
E ReadOrdinal(const String& Text, int32_t Default, int32_t Count) {
    const int32_t v = TextToInt(Text, Default);
    return static_cast<E>(v >= 0 && v < Count ? v : Default);
}

// The bounds themselves count as outside. The margin absorbs float error, so a ratio of 0.0505 is
// treated as the reference 0.05 and not written.
bool Outside(float Value, double Low, double High) { return Value <= Low || Value >= High; }

// Caps only the upper end; IniTextToIndent deals with negative values before calling it.
int32_t IndentLength(int32_t Value) { return std::min(Value, MarkupLengthMax); }

}  // namespace

String LinePropertyToMarkupText(const RLineProperty& LineProperty) {
    const RLineProperty& p = LineProperty;
    String s;
    // Puts the bar before each item except the first, so skipped fields leave no empty items
    // behind.
    auto add = [&s](Char key, const String& value) {
        if (!s.empty()) s += u'|';
        s += key;
        s += value;
    };
    // The b item has to come before c, because MarkupTextToLineProperty resets the colour when it
    // meets b.
    if (p.BosenKind != bskNone) add(u'b', IntToText(p.BosenKind));
    if (p.LineKind != lkNone) add(u'k', IntToText(p.LineKind));
    if (p.LineWidth > 0) add(u'w', IntToText(p.LineWidth));
    if (Outside(p.LineWidthRatio, 0.049, 0.051)) add(u'r', SingleToHundredthsText(p.LineWidthRatio));
    if (Outside(p.PositionRatio, 0.54, 0.56)) add(u'p', SingleToHundredthsText(p.PositionRatio));
    // Compared with opaque black, not with the default 0: the default colour writes c-1.
    if (p.Color != AlphaColorBlack) add(u'c', AlphaColorToText(p.Color));
    if (Outside(p.Opacity, 0.99, 1.01)) add(u'o', SingleToHundredthsText(p.Opacity));
    if (p.EdgeKind != ekFlat) add(u'e', IntToText(p.EdgeKind));
    if (p.DrawingSideOfText != stBack) add(u's', IntToText(p.DrawingSideOfText));
    return s;
}

// The widest line in dots a markup text reads, the bound the settings keep for a line's width.
// The program writes no wider one; a hand-written huge width drew a band over every line.
constexpr int32_t kMarkupLineWidthMax = 100;

RLineProperty MarkupTextToLineProperty(const String& Text) {
    RLineProperty p;
    for (const String& item : SplitText(Text, u"|")) {
        // The key and value are taken from item[0] and substr(1), which need at least one
        // character.
        if (item.empty()) continue;
        const String value = item.substr(1);
        // Items may come in any number, and a repeated key takes the last value: w2|w5 gives 5.
        // Unknown keys are skipped.
        switch (item[0]) {
            case u'b':
                p.BosenKind = ReadOrdinal<TBosenKind>(value, 1, TBosenKindCount);
                p.Color = 0;
                break;
            case u'k': p.LineKind = ReadOrdinal<TLineKind>(value, 1, TLineKindCount); break;
            // A width of 250 becomes 100, and -3 becomes 0, which hands the width back to
            // LineWidthRatio.
            case u'w': p.LineWidth = std::clamp(TextToInt(value, 0), 0, kMarkupLineWidthMax); break;
            case u'r': p.LineWidthRatio = HundredthsTextToSingle(value, 5); break;
            case u'p': p.PositionRatio = HundredthsTextToSingle(value, 55); break;
            case u'c': p.Color = TextToAlphaColor(value, 0); break;
            case u'o': p.Opacity = HundredthsTextToSingle(value, 100); break;
            case u'e': p.EdgeKind = ReadOrdinal<TEdgeKind>(value, 1, TEdgeKindCount); break;
            case u's': p.DrawingSideOfText = ReadOrdinal<TDrawingSideOfText>(value, 1, TDrawingSideOfTextCount); break;
            default: break;
        }
    }
    return p;
}

String LinePropertyToIniText(const RLineProperty& LineProperty) {
    const RLineProperty& p = LineProperty;
    return IntToText(p.BosenKind) + u',' + IntToText(p.LineKind) + u',' + IntToText(p.LineWidth) + u',' +
           SingleToHundredthsText(p.LineWidthRatio) + u',' + SingleToHundredthsText(p.PositionRatio) + u',' +
           AlphaColorToText(p.Color) + u',' + SingleToHundredthsText(p.Opacity) + u',' + IntToText(p.EdgeKind) +
           u',' + IntToText(p.DrawingSideOfText);
}

// Each item is read only if the text reaches that far, so a short text from the front of the list
// leaves the later fields at their defaults.
RLineProperty IniTextToLineProperty(const String& Text) {
    RLineProperty p;
    const AString items = SplitText(Text, u",");
    const size_t n = items.size();
    if (n >= 1) {
        p.BosenKind = ReadOrdinal<TBosenKind>(items[0], 1, TBosenKindCount);
        p.Color = 0;
    }
    if (n >= 2) p.LineKind = ReadOrdinal<TLineKind>(items[1], 1, TLineKindCount);
    if (n >= 3) p.LineWidth = TextToInt(items[2], 0);
    // An item that is no number takes its own default; the items around it stay as written.
    if (n >= 4) p.LineWidthRatio = HundredthsTextToSingle(items[3], 5);
    if (n >= 5) p.PositionRatio = HundredthsTextToSingle(items[4], 55);
    if (n >= 6) p.Color = TextToAlphaColor(items[5], AlphaColorBlack);
    if (n >= 7) p.Opacity = HundredthsTextToSingle(items[6], 100);
    if (n >= 8) p.EdgeKind = ReadOrdinal<TEdgeKind>(items[7], 1, TEdgeKindCount);
    if (n >= 9) p.DrawingSideOfText = ReadOrdinal<TDrawingSideOfText>(items[8], 1, TDrawingSideOfTextCount);
    return p;
}

// A zero becomes an empty item but the bar is always written, so Y stays the second item when X is
// 0.
String LeadingToText(const RLeading& Leading) {
    auto text = [](float v) { return v == 0 ? String() : SingleToText(v, 2, false); };
    return text(Leading.X) + u'|' + text(Leading.Y);
}

void TextToLeading(RLeading& Leading, const String& Text) {
    const AString items = SplitText(Text, u"|");
    if (items.size() >= 1) Leading.X = TextToSingle(items[0], 0);
    if (items.size() >= 2) Leading.Y = TextToSingle(items[1], 0);
}

// Items are told apart by position, so a window heading needs the first-line item even when there
// is none: indent 2 with 3 heading characters at scale 2 gives 2|-1|3|2.
String IndentToIniText(const RIndent& Indent) {
    if (!Indent.Enable) return String();
    String s = IntToText(Indent.IndentHankakuLength);
    if (Indent.TopIndentEnable || Indent.Madomidashi.Enable) {
        // Without a first-line indent the item is written as -1, which reads back as "no
        // first-line indent"; a 0 there would read back as a first line at column 0.
        s += u'|';
        s += Indent.TopIndentEnable ? IntToText(Indent.TopIndentHankakuLength) : String(u"-1");
    }
    if (Indent.Madomidashi.Enable)
        s += u'|' + IntToText(Indent.Madomidashi.MadomidashiTargetCharLength) + u'|' +
             IntToText(Indent.Madomidashi.MadomidashiFontScale);
    return s;
}

// Clears the old indent first, so an empty text or a negative indent leaves it disabled. For
// example, 20000|-1|3|-2 gives an indent of 10000, no first-line indent, 3 heading characters and
// scale -2.
void IniTextToIndent(RIndent& Indent, const String& Text) {
    Indent.Init();
    if (Text.empty()) return;
    const AString items = SplitText(Text, u"|");
    const int32_t indent = TextToInt(items[0], 0);
    if (indent < 0) return;
    Indent.Enable = true;
    Indent.IndentHankakuLength = IndentLength(indent);
    if (items.size() >= 2) {
        const int32_t top = TextToInt(items[1], 0);
        if (top < 0) {
            // The length mirrors the paragraph indent while TopIndentEnable stays false from Init.
            Indent.TopIndentHankakuLength = Indent.IndentHankakuLength;
        } else {
            Indent.TopIndentHankakuLength = IndentLength(top);
            Indent.TopIndentEnable = true;
        }
    }
    // The number of items alone switches the heading on; a character count of 0 or less leaves the
    // length at 0 but the heading enabled.
    Indent.Madomidashi.Enable = items.size() >= 3;
    if (items.size() >= 3) {
        const int32_t chars = TextToInt(items[2], 0);
        if (chars > 0) Indent.Madomidashi.MadomidashiTargetCharLength = IndentLength(chars);
    }
    if (items.size() >= 4) {
        // A window heading may be set smaller than the text: negative scales are kept too.
        const int32_t scale = TextToInt(items[3], 0);
        if (scale != 0) Indent.Madomidashi.MadomidashiFontScale = scale;
    }
}
