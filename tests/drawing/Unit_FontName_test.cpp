/*
 * Table tests for the functions that interpret font names: adding and removing the "@" of vertical
 * faces, splitting a name into family and weight, swapping a font for its proportional or
 * fixed-pitch sibling, and sorting names into families. They work on the name text alone, except
 * the toggle, which keeps a note between calls and so depends on call order.
 */
#include <gtest/gtest.h>

#include "drawing/Unit_FontName.h"
#include "platform/Vcl_String.h"

// VerticalFontName adds "@" only when the name has none and leaves an empty name empty.
// HorizontalFontName removes a single "@", so "@@x" becomes "@x".
TEST(FontName, VerticalAndHorizontalFaces) {
    struct Row { String Name, Vertical, Horizontal; };
    const Row rows[] = {
        {u"ＭＳ 明朝", u"@ＭＳ 明朝", u"ＭＳ 明朝"},
        {u"@ＭＳ 明朝", u"@ＭＳ 明朝", u"ＭＳ 明朝"},
        {u"", u"", u""},
        {u"@", u"@", u""},
        {u"@@x", u"@@x", u"@x"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(VerticalFontName(r.Name), r.Vertical);
        EXPECT_EQ(HorizontalFontName(r.Name), r.Horizontal);
    }
}

// The family comes back in upper case and the weight is 400 when no suffix is recognised. A suffix
// counts only after a blank: "Noto Sans Thin" gives "NOTO SANS" and 100, while "HG明朝B" stays
// whole.
TEST(FontName, ResolveSplitsFamilyAndWeight) {
    struct Row { String Name; bool DropVertical; String Family; int32_t Weight; };
    const Row rows[] = {
        {u"游明朝 Demibold", false, u"游明朝", 600},
        {u"Yu Gothic UI Semilight", false, u"YU GOTHIC UI", 350},
        {u"YU GOTHIC UI SEMIBOLD", false, u"YU GOTHIC UI", 600},  // never "BOLD" inside "SEMIBOLD"
        {u"Yu Gothic UI Light", false, u"YU GOTHIC UI", 300},
        {u"Meiryo", false, u"MEIRYO", 400},
        {u"AR P明朝体U", false, u"ARPHIC PMINCHO JIS", 400},
        {u"a-otf 見出ゴMB31 Pr6N MB31", false, u"A-OTF 見出ゴMB31 PR6N", 400},
        {u"HG明朝B", false, u"HG明朝B", 400},  // a one-letter weight needs the blank
        {u"BIZ UD明朝 Medium", false, u"BIZ UD明朝", 500},
        {u"Noto Serif JP ExtraBlack", false, u"NOTO SERIF JP", 950},
        {u"Noto Sans Thin", false, u"NOTO SANS", 100},
        {u"小塚明朝 Pr6N EL", false, u"小塚明朝 PR6N", 200},
        {u"Bold", false, u"BOLD", 400},        // the suffix never begins at the first character
        {u" Bold", false, u"", 700},
        {u"@游明朝 Light", true, u"游明朝", 300},
        {u"@游明朝 Light", false, u"@游明朝", 300},
        {u"", false, u"", 400},
    };
    for (const Row& r : rows) {
        // Both outputs start with values no row expects, so a result left unset fails, for
        // instance with the empty name.
        String family = u"x";
        int32_t weight = -1;
        ResolveFontName(r.Name, r.DropVertical, family, weight);
        EXPECT_EQ(family, r.Family) << StringToUtf8(r.Name);
        EXPECT_EQ(weight, r.Weight) << StringToUtf8(r.Name);
    }
    // The lookup ignores case, and an empty result means the name is not a known face.
    EXPECT_EQ(KnownFaceFamilyName(u"ar楷書体m"), u"ARPHIC KAISHO JIS");
    EXPECT_EQ(KnownFaceFamilyName(u"ＭＳ 明朝"), u"");
}

TEST(FontName, ToggleProportionalGivesTheSibling) {
    // The note outlives a single call, so one left by earlier code would turn the BIZ UDゴシック row
    // into メイリオ.
    ClearProportionalFontNameNote();
    struct Row { String Name, Toggled; };
    const Row rows[] = {
        {u"ＭＳ ゴシック", u"ＭＳ Ｐゴシック"},
        {u"ＭＳ Ｐゴシック", u"ＭＳ ゴシック"},
        {u"ＭＳ Ｐ明朝", u"ＭＳ 明朝"},
        {u"BIZ UDPゴシック", u"BIZ UDゴシック"},
        {u"BIZ UDゴシック", u"BIZ UDPゴシック"},  // without the note of a toggled メイリオ
        {u"AR P明朝体U", u"AR明朝体U"},
        {u"AR明朝体U", u"AR P明朝体U"},
        {u"IPA Pゴシック", u"IPAゴシック"},
        {u"IPAゴシック", u"IPA Pゴシック"},
        {u"HG明朝B", u"HGP明朝B"},
        {u"HGP明朝B", u"HG明朝B"},
        {u"VL ゴシック", u"VL Pゴシック"},
        {u"セイビイサラゴB-P", u"セイビイサラゴB"},
        {u"セイビイサラゴB", u"セイビイサラゴB-P"},
        {u"有澤太楷書", u"有澤太楷書P"},
        {u"有澤太楷書P", u"有澤太楷書"},
        {u"Century", u"Century"},
        {u"", u""},
    };
    // No row toggles メイリオ, which keeps the note unset until the calls after the loop.
    for (const Row& r : rows) EXPECT_EQ(ToggleProportionalFontName(r.Name), r.Toggled) << StringToUtf8(r.Name);

    // メイリオ has no fixed-pitch sibling of its own: it goes to BIZ UDゴシック and back once.
    EXPECT_EQ(ToggleProportionalFontName(u"メイリオ"), u"BIZ UDゴシック");
    // This call uses up the note left by the toggle above, so the same name gives a different
    // answer on the next line. These three calls must stay in this order.
    EXPECT_EQ(ToggleProportionalFontName(u"BIZ UDゴシック"), u"メイリオ");
    EXPECT_EQ(ToggleProportionalFontName(u"BIZ UDゴシック"), u"BIZ UDPゴシック");
}

// The five tests are independent and a name may pass several: 源ノ角ゴシック Heavy is both gothic and
// Source Han.
TEST(FontName, FamilyTests) {
    struct Row { String Name; bool Gothic, SourceHan, Yu, Hgp, Noto; };
    const Row rows[] = {
        {u"メイリオ", true, false, false, false, false},
        {u"@メイリオ", true, false, false, false, false},
        {u"Meiryo", false, false, false, false, false},
        {u"ＭＳ Ｐゴシック", true, false, false, false, false},
        {u"Yu Gothic UI", true, false, true, false, false},
        {u"yu gothic", true, false, false, false, false},  // the family tests are case-sensitive
        {u"游明朝 Demibold", false, false, true, false, false},
        {u"源ノ角ゴシック Heavy", true, true, false, false, false},
        {u"源ノ明朝", false, true, false, false, false},
        {u"HGP明朝B", false, false, false, true, false},
        {u"NOTO SANS JP", false, false, false, false, true},
        {u"Noto Sans JP", false, false, false, false, false},
        {u"", false, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(StringToUtf8(r.Name));
        EXPECT_EQ(IsGothicFont(r.Name), r.Gothic);
        EXPECT_EQ(IsSourceHanFont(r.Name), r.SourceHan);
        EXPECT_EQ(IsYuFont(r.Name), r.Yu);
        EXPECT_EQ(IsHgpFont(r.Name), r.Hgp);
        // Only the upper-case "NOTO" form matches, which is the form ResolveFontName returns;
        // "Noto Sans JP" as typed does not.
        EXPECT_EQ(IsNotoFont(r.Name), r.Noto);
    }
}
