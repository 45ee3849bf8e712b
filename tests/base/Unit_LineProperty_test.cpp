/*
 * Checks the drawing settings of lines, leading and indents, along with the tagged option value
 * that can carry a line setting. A line property has two stored forms: a comma text whose items
 * are known by position, and a markup text whose items are known by a leading letter and applied
 * in turn. Ratios are stored as whole hundredths and compared in thousandths, which is why the
 * round trips compare with Equal and not bit by bit. Texts that are short, unreadable or out of
 * range are read too, because each case falls back to a value of its own.
 */
#include <gtest/gtest.h>

#include <utility>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Value.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"

namespace {

// The parameters follow the item order of the comma text, so "3,2,1,20,60,FF0000,50,2,1" can be
// compared with a call argument by argument.
RLineProperty Property(TBosenKind b, TLineKind k, int32_t w, float r, float p, TAlphaColor c, float o, TEdgeKind e,
                       TDrawingSideOfText s) {
    RLineProperty l;
    l.BosenKind = b;
    l.LineKind = k;
    l.LineWidth = w;
    l.LineWidthRatio = r;
    l.PositionRatio = p;
    l.Color = c;
    l.Opacity = o;
    l.EdgeKind = e;
    l.DrawingSideOfText = s;
    return l;
}

}  // namespace

TEST(UnitLineProperty, WidthAndEquality) {
    RLineProperty p;
    // A width in dots above 0 wins, and the size passed in plays no part.
    p.LineWidth = 3;
    EXPECT_EQ(p.GetLineWidth(12), 3);
    // With 0 dots the width is the ratio times the size, cut to a whole number: 12 * 0.05 = 0.6
    // becomes 0 and is raised to 1, so a line does not vanish at small sizes.
    p.LineWidth = 0;
    EXPECT_EQ(p.GetLineWidth(12), 1);  // Trunc(0.6) raised to 1
    p.LineWidthRatio = 0.5f;
    EXPECT_EQ(p.GetLineWidth(12), 6);
    p.LineWidthRatio = 0;
    EXPECT_EQ(p.GetLineWidth(12), 1);

    RLineProperty a, b;
    // Ratios are cut to thousandths before they are compared: 0.0501 and 0.0505 both give 50,
    // while 0.05 and 0.052 give 50 and 52.
    a.LineWidthRatio = 0.0501f;
    b.LineWidthRatio = 0.0505f;
    EXPECT_TRUE(a.Equal(b));
    a.LineWidthRatio = 0.05f;
    b.LineWidthRatio = 0.052f;
    EXPECT_FALSE(a.Equal(b));
    b = a;
    b.Color = 1;
    EXPECT_FALSE(a.Equal(b));
    // 0.0009 is 0.9 thousandths and is cut to 0; rounding would make it 1 and the two would
    // differ.
    EXPECT_TRUE(SameThousandths(0, 0.0009f));
}

TEST(UnitLineProperty, ReflectingStylesAndNotes) {
    RLineProperty under;
    under.ReflectBosenKind(bskUnder, false);
    // The markup holds hundredths, so p60 is a position of 0.6.
    EXPECT_EQ(LinePropertyToMarkupText(under), u"k1|r10|p60|c-1");
    EXPECT_EQ(under.BosenKind, bskNone);  // the style itself is not stored
    // The record is reset so that the second result does not rest on the first. With the flag set
    // the position is 0.55 instead of 0.6.
    under.Init();
    under.ReflectBosenKind(bskUnder, true);
    EXPECT_FLOAT_EQ(under.PositionRatio, 0.55f);

    RLineProperty dot;
    dot.ReflectBosenKind(bskDot, false);
    EXPECT_FLOAT_EQ(dot.LineWidthRatio, 0.05f);
    // The resolution is a global that other code reads too, so it is changed for one call and put
    // back at once. At 144 the dotted line gets twice the ratio it had before.
    const int32_t saved = ScreenPixelsPerInch;
    ScreenPixelsPerInch = 144;
    dot.ReflectBosenKind(bskDot, false);
    ScreenPixelsPerInch = saved;
    EXPECT_FLOAT_EQ(dot.LineWidthRatio, 0.1f);

    RLineProperty hand;
    hand.ReflectBosenKind(bskHand, false);
    EXPECT_EQ(hand.LineKind, lkHand);
    EXPECT_FLOAT_EQ(hand.PositionRatio, 0.65f);
    EXPECT_FLOAT_EQ(hand.Opacity, 0.7f);
    EXPECT_EQ(hand.EdgeKind, ekRound);

    RLineProperty note;
    // Set to the front first, so that the move behind the text made by the marker note can be
    // seen.
    note.DrawingSideOfText = stFront;
    note.ReflectAozoraKind(akLeftMarkerLine);
    EXPECT_EQ(note.LineKind, lkSolid);
    EXPECT_FLOAT_EQ(note.PositionRatio, -0.25f);
    EXPECT_FLOAT_EQ(note.LineWidthRatio, 0.5f);
    EXPECT_FLOAT_EQ(note.Opacity, 0.4f);
    EXPECT_EQ(note.DrawingSideOfText, stBack);
    note.ReflectAozoraKind(akUpperLine);
    EXPECT_FLOAT_EQ(note.PositionRatio, -0.5f);
    note.ReflectAozoraKind(akLeftUpperLine);
    EXPECT_FLOAT_EQ(note.PositionRatio, 0.55f);
    // An enclosing note sets the side-line style as well as the line kind; both become a box.
    note.ReflectAozoraKind(akGyocyuKaikakomi);
    EXPECT_EQ(note.BosenKind, bskBox);
    EXPECT_EQ(note.LineKind, lkBox);
    // A copy to compare with, because a note kind that stands for no line must leave the record as
    // it is.
    RLineProperty unchanged = note;
    note.ReflectAozoraKind(akBold);
    EXPECT_TRUE(note.Equal(unchanged));

    // Only fields that differ from their reference values are taken over.
    RLineProperty base = Property(bskWave, lkSolid, 2, 0.3f, 0.1f, 0xFF112233u, 0.5f, ekRound, stFront);
    RLineProperty over;
    over.LineKind = lkDash;
    // Black is the reference value of the colour, so it does not replace the colour in base. The
    // width of 0 in over likewise leaves the 2 there.
    over.Color = AlphaColorBlack;
    base.ReflectLineProperty(over);
    EXPECT_EQ(base.LineKind, lkDash);
    EXPECT_EQ(base.BosenKind, bskWave);
    EXPECT_EQ(base.Color, 0xFF112233u);
    EXPECT_EQ(base.LineWidth, 2);
    EXPECT_TRUE(LinePropertyHasLine(base));
    ClearLineKind(base);
    EXPECT_TRUE(LinePropertyHasLine(base));  // the side-line style remains
}

// Both stored forms read back what was written, including ratios that are not exact binary
// fractions.
TEST(UnitLineProperty, TextFormsRoundTrip) {
    // The values are picked to be awkward in hundredths. 0.29f lies slightly below 0.29, so
    // cutting its 28.9999992 hundredths would store 28 and read back 0.28; the writer has to
    // round.
    const RLineProperty rows[] = {
        RLineProperty(),
        Property(bskThickUnder, lkSolid, 0, 0.25f, 0.7f, 0xFF123456u, 1.0f, ekFlat, stBack),
        Property(bskNone, lkHand, 3, 0.3f, 0.65f, 0, 0.7f, ekRound, stFront),
        Property(bskBox, lkBox, 0, 0.57f, -0.5f, 0xFFFFFFFFu, 0.33f, ekTriangle, stNone),
        Property(bskMarker, lkWave, 12, 1.1f, 0.29f, 0xFF000001u, 0.01f, ekNone, stBack),
    };
    for (const RLineProperty& p : rows) {
        const String ini = LinePropertyToIniText(p);
        EXPECT_TRUE(IniTextToLineProperty(ini).Equal(p)) << StringToUtf8(ini);
        // The markup form clears the colour with "b", so it keeps a colour only without a style.
        const String markup = LinePropertyToMarkupText(p);
        // Black is left out of the markup, so after a "b" item has cleared the colour nothing sets
        // it again, and 0 is what comes back.
        RLineProperty expected = p;
        if (p.BosenKind != bskNone && p.Color == AlphaColorBlack) expected.Color = 0;
        EXPECT_TRUE(MarkupTextToLineProperty(markup).Equal(expected)) << StringToUtf8(markup);
    }
    // The 5, 55 and 100 are the ratios 0.05 and 0.55 and the opacity 1 in hundredths.
    EXPECT_EQ(LinePropertyToIniText(RLineProperty()), u"0,0,0,5,55,-1,100,1,2");
    EXPECT_EQ(LinePropertyToMarkupText(Property(bskNone, lkNone, 0, 0.05f, 0.55f, AlphaColorBlack, 1, ekFlat, stBack)),
              u"");
}

TEST(UnitLineProperty, ReadingStoredTexts) {
    // A text with the style alone gives the colour 0, whereas a wholly empty text gives a fresh
    // record.
    RLineProperty p = IniTextToLineProperty(u"3");
    EXPECT_EQ(p.BosenKind, bskDoubleUnder);
    EXPECT_EQ(p.Color, 0u);
    EXPECT_TRUE(IniTextToLineProperty(u"").Equal(RLineProperty()));
    // An item that is no number takes its own default; every other item is kept as written.
    const struct {
        // Each of the first four rows spoils one item to show that its neighbours are still read;
        // "1e" is no number either. Six hex digits give an opaque colour, so FF0000 becomes
        // 0xFFFF0000. The last row also stops early, and the missing edge and side read as ekFlat
        // and stBack.
        const char16_t* Text;
        RLineProperty Expected;
    } unreadable[] = {
        {u"3,2,1,x,60,FF0000,50,2,1", Property(bskDoubleUnder, lkDot, 1, 0.05f, 0.6f, 0xFFFF0000, 0.5f, ekRound, stFront)},
        {u"3,2,1,20,?,FF0000,50,2,1", Property(bskDoubleUnder, lkDot, 1, 0.2f, 0.55f, 0xFFFF0000, 0.5f, ekRound, stFront)},
        {u"3,2,1,20,60,zz,50,2,1", Property(bskDoubleUnder, lkDot, 1, 0.2f, 0.6f, AlphaColorBlack, 0.5f, ekRound, stFront)},
        {u"3,2,1,20,60,FF0000,1e,2,1", Property(bskDoubleUnder, lkDot, 1, 0.2f, 0.6f, 0xFFFF0000, 1, ekRound, stFront)},
        {u"3,2,1,x,y,FF0000,z", Property(bskDoubleUnder, lkDot, 1, 0.05f, 0.55f, 0xFFFF0000, 1, ekFlat, stBack)},
    };
    for (const auto& row : unreadable)
        EXPECT_TRUE(IniTextToLineProperty(row.Text).Equal(row.Expected)) << StringToUtf8(row.Text);
    // The text ends after the colour, and the missing opacity reads as 1; a 0 would make the line
    // invisible.
    p = IniTextToLineProperty(u"0,2,0,10,55,ABCDEF");
    EXPECT_EQ(p.LineKind, lkDot);
    EXPECT_EQ(p.Color, 0xFFABCDEFu);
    EXPECT_FLOAT_EQ(p.Opacity, 1.0f);
    // Ordinals outside their enumeration read as the default.
    p = IniTextToLineProperty(u"99,99,0,5,55,-1,100,99,99");
    // These fallbacks are not the ones for missing items: a side of 99 reads as stFront, a missing
    // side as stBack.
    EXPECT_EQ(p.BosenKind, bskUnder);
    EXPECT_EQ(p.LineKind, lkSolid);
    EXPECT_EQ(p.EdgeKind, ekFlat);
    EXPECT_EQ(p.DrawingSideOfText, stFront);

    // Markup items apply in order: a later "b" clears the colour again.
    p = MarkupTextToLineProperty(u"cFF0000|b1");
    EXPECT_EQ(p.Color, 0u);
    // With the colour after the style, the colour stays. An unreadable kind gives a solid line,
    // and the unknown letter z is skipped without ending the read, so o50 still counts.
    p = MarkupTextToLineProperty(u"b1|cFF0000|kx|z9|o50");
    EXPECT_EQ(p.Color, 0xFFFF0000u);
    EXPECT_EQ(p.LineKind, lkSolid);
    EXPECT_FLOAT_EQ(p.Opacity, 0.5f);

    // A width in dots reads within 0 to 100, the range the settings keep: a huge one drew a band
    // over every line, a negative one a width below nothing.
    const std::pair<const char16_t*, int32_t> widths[] = {
        {u"k1|w99999999", 100}, {u"k1|w2147483647", 100}, {u"k1|w101", 100},
        {u"k1|w100", 100},      {u"k1|w3", 3},            {u"k1|w-5", 0},
    };
    for (const auto& [markup, width] : widths)
        EXPECT_EQ(MarkupTextToLineProperty(markup).LineWidth, width) << StringToUtf8(markup);
}

TEST(UnitLineProperty, Leading) {
    // A value of 0 is written as nothing, so a fresh record leaves only the separator; other
    // values get two decimals.
    RLeading l;
    EXPECT_EQ(LeadingToText(l), u"|");
    l.ReflectLeading(0, 0.15f);
    EXPECT_EQ(LeadingToText(l), u"|0.15");
    l.ReflectLeading(-1.5f, 2);
    EXPECT_EQ(LeadingToText(l), u"-1.50|2.00");
    RLeading read;
    read.ReflectLeading(7, 7);
    TextToLeading(read, u"0.25");
    EXPECT_FLOAT_EQ(read.X, 0.25f);
    EXPECT_FLOAT_EQ(read.Y, 7);  // a missing item leaves the field
    TextToLeading(read, LeadingToText(l));
    EXPECT_FLOAT_EQ(read.X, -1.5f);
    EXPECT_FLOAT_EQ(read.Y, 2);
}

TEST(UnitLineProperty, IndentRules) {
    RIndent i;
    i.IndentHankakuLength = 2;
    // Three settings are on together so that each reset can be seen to clear its own part and
    // leave the others.
    i.Madomidashi.Enable = true;
    i.Madomidashi.MadomidashiTargetHankakuLength = 9;
    i.TopIndentEnable = true;
    i.InitTopIndent();
    EXPECT_FALSE(i.TopIndentEnable);
    EXPECT_EQ(i.IndentHankakuLength, 2);
    // The indent of 2 is still set, so only the window heading is switched off and the record
    // itself stays.
    i.InitMadomidashi();
    EXPECT_FALSE(i.Madomidashi.Enable);
    EXPECT_EQ(i.Madomidashi.MadomidashiTargetHankakuLength, 9);  // Init leaves it
    EXPECT_EQ(i.IndentHankakuLength, 2);
    i.Madomidashi.Enable = true;
    // Enable ends up true with the heading switched on just before, yet IsEmpty holds as well.
    // IsEmpty alone therefore does not tell that a record is off.
    i.InitIndentWithoutMadomidashi();
    EXPECT_TRUE(i.Enable);
    EXPECT_EQ(i.IndentHankakuLength, 0);
    EXPECT_TRUE(i.IsEmpty());
    i.InitMadomidashi();  // nothing else set: everything goes
    EXPECT_FALSE(i.Enable);
}

namespace {

// MadomidashiTargetHankakuLength is not compared, because the stored text has no item for it.
void ExpectSameIndent(const RIndent& a, const RIndent& b, const String& text) {
    const std::string t = StringToUtf8(text);
    EXPECT_EQ(a.Enable, b.Enable) << t;
    EXPECT_EQ(a.IndentHankakuLength, b.IndentHankakuLength) << t;
    EXPECT_EQ(a.TopIndentEnable, b.TopIndentEnable) << t;
    // Without a first-line indent the reader fills this length from the plain indent, so it can
    // rightly differ from the source.
    if (a.TopIndentEnable) { EXPECT_EQ(a.TopIndentHankakuLength, b.TopIndentHankakuLength) << t; }
    EXPECT_EQ(a.Madomidashi.Enable, b.Madomidashi.Enable) << t;
    EXPECT_EQ(a.Madomidashi.MadomidashiTargetCharLength, b.Madomidashi.MadomidashiTargetCharLength) << t;
    EXPECT_EQ(a.Madomidashi.MadomidashiFontScale, b.Madomidashi.MadomidashiFontScale) << t;
}

// The lengths come in the order of the text items: indent, first line, heading characters, heading
// scale.
RIndent MakeIndent(bool enable, int32_t indent, bool topEnable, int32_t top, bool mado, int32_t chars, int32_t scale) {
    RIndent i;
    i.Enable = enable;
    i.IndentHankakuLength = indent;
    i.TopIndentEnable = topEnable;
    i.TopIndentHankakuLength = top;
    i.Madomidashi.Enable = mado;
    i.Madomidashi.MadomidashiTargetCharLength = chars;
    i.Madomidashi.MadomidashiFontScale = scale;
    return i;
}

}  // namespace

TEST(UnitLineProperty, IndentTexts) {
    struct Row {
        RIndent Indent;
        const char16_t* Text;
    };
    // A record that is off writes nothing even with a length of 4, while one that is on with
    // length 0 writes "0". Items at the end are left out when unused; a missing first-line indent
    // before a window heading is written as -1 to hold its place.
    const Row rows[] = {
        {MakeIndent(false, 4, false, 0, false, 0, 0), u""},
        {MakeIndent(true, 0, false, 0, false, 0, 0), u"0"},
        {MakeIndent(true, 2, false, 0, false, 0, 0), u"2"},
        {MakeIndent(true, 2, true, 1, false, 0, 0), u"2|1"},
        {MakeIndent(true, 2, true, 0, true, 3, 2), u"2|0|3|2"},
        {MakeIndent(true, 2, true, 0, true, 3, -2), u"2|0|3|-2"},  // a smaller window heading
        {MakeIndent(true, 2, false, 0, true, 3, 1), u"2|-1|3|1"},  // no first-line indent
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IndentToIniText(r.Indent), r.Text);
        RIndent back;
        IniTextToIndent(back, r.Text);
        // The row that is off is not compared, since the empty text cannot carry its length of 4.
        if (r.Indent.Enable) ExpectSameIndent(back, r.Indent, r.Text);
    }

    RIndent i;
    // A negative indent switches the record off, while a text that is no number leaves it on with
    // an indent of 0.
    IniTextToIndent(i, u"-1|4");
    EXPECT_FALSE(i.Enable);
    IniTextToIndent(i, u"x");
    EXPECT_TRUE(i.Enable);
    EXPECT_EQ(i.IndentHankakuLength, 0);
    // The -1 means no first-line indent, and the length then follows the plain indent of 2.
    IniTextToIndent(i, u"2|-1");
    EXPECT_EQ(i.IndentHankakuLength, 2);
    EXPECT_EQ(i.TopIndentHankakuLength, 2);
    EXPECT_FALSE(i.TopIndentEnable);
    IniTextToIndent(i, u"2|0|3|2");
    EXPECT_TRUE(i.Madomidashi.Enable);
    EXPECT_EQ(i.Madomidashi.MadomidashiTargetCharLength, 3);
    EXPECT_EQ(i.Madomidashi.MadomidashiFontScale, 2);

    // Lengths beyond any line read as 10000 columns (characters for the window heading), so the
    // layout's pixel sums stay in range; lengths up to that read as written.
    IniTextToIndent(i, u"2147483647|2147483647|2147483647|2");
    EXPECT_EQ(i.IndentHankakuLength, 10000);
    EXPECT_EQ(i.TopIndentHankakuLength, 10000);
    EXPECT_EQ(i.Madomidashi.MadomidashiTargetCharLength, 10000);
    // The indent is limited before the first-line length is taken from it, so both come out as
    // 10000.
    IniTextToIndent(i, u"1000000000|-1");
    EXPECT_EQ(i.IndentHankakuLength, 10000);
    EXPECT_EQ(i.TopIndentHankakuLength, 10000);
    // The limit itself and the value just below it must pass unchanged.
    IniTextToIndent(i, u"10000|9999|10000|2");
    EXPECT_EQ(IndentToIniText(i), u"10000|9999|10000|2");
}

// The tagged option value compares and copies only the member of its kind.
TEST(UnitValue, KindsDecideCompareAndCopy) {
    // The kind of the argument decides, not that of the object called: N is 5 in both, yet
    // changing S alone makes them differ.
    RValue a, b;
    a.Kind = ValueKindInteger;
    a.N = 5;
    b.Kind = ValueKindString;
    b.N = 5;
    EXPECT_TRUE(a.Equal(b));  // decided on S alone: both empty
    b.S = u"x";
    EXPECT_FALSE(a.Equal(b));
    b.Kind = ValueKindNone;
    EXPECT_FALSE(a.Equal(b));
    b.Kind = ValueKindLineProperty;
    // Line properties keep their own tolerance here: 50.1 and 50.9 thousandths are both cut to 50.
    a.L.LineWidthRatio = 0.0501f;
    b.L.LineWidthRatio = 0.0509f;
    EXPECT_TRUE(a.Equal(b));

    // N and S are preset to show that Assign leaves members of other kinds as they were. Read only
    // the member that Kind names, as the rest may be left from earlier use.
    RValue target;
    target.N = 9;
    target.S = u"keep";
    RValue source;
    source.Kind = ValueKindColor;
    source.C = 0xFF010203u;
    source.N = 1;
    target.Assign(source);
    EXPECT_EQ(target.Kind, ValueKindColor);
    EXPECT_EQ(target.C, 0xFF010203u);
    EXPECT_EQ(target.N, 9);
    EXPECT_EQ(target.S, u"keep");

    // A type local to the test is accepted, so the function needs only members with these names
    // and no particular descriptor type.
    struct Descriptor {
        int32_t Kind;
        bool DefaultB;
        int32_t DefaultN;
        float DefaultF;
        String DefaultS;
        TAlphaColor DefaultC;
        RLineProperty DefaultL;
    };
    // The defaults are not zero, so a member copied for the wrong kind would show. For this kind
    // only DefaultS may reach the value.
    const Descriptor texts{ValueKindTexts, true, 3, 1.5f, u"a,b", 7, RLineProperty()};
    RValue v = GetOptionDefaultValue(texts);
    EXPECT_EQ(v.Kind, ValueKindTexts);
    EXPECT_EQ(v.S, u"a,b");
    EXPECT_FALSE(v.B);
    EXPECT_EQ(v.N, 0);
    const Descriptor single{ValueKindSingle, true, 3, 1.5f, u"a", 7, RLineProperty()};
    v = GetOptionDefaultValue(single);
    EXPECT_FLOAT_EQ(v.F, 1.5f);
    EXPECT_TRUE(v.S.empty());
}
