#include <gtest/gtest.h>

#include <string_view>

#include "drawing/All_Font.h"
#include "platform/Vcl_Font.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_OptionDefault.h"

namespace {

bool Contains(const TStringList& List, const String& Name) { return List.IndexOf(Name) >= 0; }

}  // namespace

// Every font name that a built-in style or application option sets must be drawn with an
// installed font that covers Japanese, in both faces, not with the system's Latin default.
TEST(AllFont, EveryFontNameOfTheBuiltInStylesResolvesToAnInstalledJapaneseFont) {
    int32_t checked = 0;
    for (int32_t i = 0; i < TOptionIndexCount; ++i) {
        const std::u16string_view id = OptionIdentifiers[i];
        const String name = OptionDefaults[i].DefaultS ? OptionDefaults[i].DefaultS : u"";
        if (id.size() < 8 || id.substr(id.size() - 8) != u"FontName" || name.empty()) continue;
        SCOPED_TRACE(StringToUtf8(String(id) + u" = " + name));
        const RFontFileMatch horizontal = Vcl_MatchFontFile(name);
        EXPECT_FALSE(horizontal.FileName.empty());
        EXPECT_TRUE(horizontal.Japanese) << StringToUtf8(horizontal.Family);
        const RFontFileMatch vertical = Vcl_MatchFontFile(u"@" + name);
        EXPECT_EQ(vertical.FileName, horizontal.FileName);
        EXPECT_EQ(vertical.FaceIndex, horizontal.FaceIndex);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The Windows names of the styles and parts go to the Debian font of the same kind: fixed-pitch
// faces to fixed-pitch fonts, Mincho to Mincho, Gothic to Gothic, emoji to a colour font.
TEST(AllFont, WindowsNamesGoToTheFontsOfTheirKind) {
    struct Row { String Name, Family; bool Japanese; };
    const Row rows[] = {
        {u"ＭＳ 明朝", u"IPAMincho", true},
        {u"MS Mincho", u"IPAMincho", true},
        {u"ＭＳ Ｐ明朝", u"IPAPMincho", true},
        {u"ＭＳ ゴシック", u"IPAGothic", true},
        {u"MS Gothic", u"IPAGothic", true},
        {u"ＭＳ Ｐゴシック", u"IPAPGothic", true},
        {u"游明朝", u"Noto Serif CJK JP", true},
        {u"游明朝 Demibold", u"Noto Serif CJK JP", true},
        {u"Yu Mincho", u"Noto Serif CJK JP", true},
        {u"游ゴシック", u"Noto Sans CJK JP", true},
        {u"Yu Gothic", u"Noto Sans CJK JP", true},
        {u"YU GOTHIC UI", u"Noto Sans CJK JP", true},
        {u"メイリオ", u"Noto Sans CJK JP", true},
        {u"Meiryo UI", u"Noto Sans CJK JP", true},
        {u"BIZ UDゴシック", u"BIZ UDGothic", true},
        {u"BIZ UDPゴシック", u"BIZ UDPGothic", true},
        {u"BIZ UD明朝 Medium", u"BIZ UDMincho", true},
        {u"BIZ UDP明朝 MEDIUM", u"BIZ UDPMincho", true},
        {u"UD デジタル 教科書体 N", u"BIZ UDMincho", true},
        {u"UD デジタル 教科書体 NP", u"BIZ UDPMincho", true},
        {u"源ノ角ゴシック", u"Noto Sans CJK JP", true},
        {u"Segoe UI Emoji", u"Noto Color Emoji", false},
        {u"Segoe UI Symbol", u"Symbola", false},
        {u"Segoe MDL2 Assets", u"Symbola", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(StringToUtf8(r.Name));
        const RFontFileMatch m = Vcl_MatchFontFile(r.Name);
        EXPECT_EQ(m.Family, r.Family);
        EXPECT_EQ(m.Japanese, r.Japanese);
        EXPECT_EQ(Vcl_MatchFontFile(u"@" + r.Name).Family, r.Family);
    }
    EXPECT_TRUE(Vcl_MatchFontFile(u"Segoe UI Emoji").Color);
    // Latin faces come out as Latin fonts, whichever of the metric-compatible ones is installed.
    EXPECT_FALSE(Vcl_MatchFontFile(u"Arial").FileName.empty());
    EXPECT_NE(Vcl_MatchFontFile(u"Times New Roman").Family, Vcl_MatchFontFile(u"Arial").Family);
}

TEST(AllFont, InstalledListFiltersFacesPitchAndCharacterSet) {
    const TStringList all = GetInstalledFontNameList(0, 0, 0, false);
    ASSERT_TRUE(Contains(all, u"IPA明朝"));
    EXPECT_TRUE(Contains(all, u"@IPA明朝"));
    EXPECT_TRUE(Contains(all, u"DejaVu Sans"));
    EXPECT_FALSE(Contains(all, u"@DejaVu Sans"));  // only Japanese faces have a vertical face

    const TStringList vertical = GetInstalledFontNameList(1, 0, 0, false);
    const TStringList horizontal = GetInstalledFontNameList(2, 0, 0, false);
    EXPECT_EQ(vertical.Count() + horizontal.Count(), all.Count());
    for (int32_t i = 0; i < vertical.Count(); ++i) EXPECT_EQ(vertical[i][0], u'@');
    EXPECT_TRUE(Contains(horizontal, u"IPA明朝"));

    const TStringList proportional = GetInstalledFontNameList(2, 1, 0, false);
    const TStringList fixed = GetInstalledFontNameList(2, 2, 0, false);
    EXPECT_TRUE(Contains(proportional, u"IPA P明朝"));
    EXPECT_TRUE(Contains(fixed, u"IPA明朝"));
    EXPECT_TRUE(Contains(fixed, u"BIZ UDゴシック"));
    EXPECT_FALSE(Contains(fixed, u"IPA P明朝"));

    const TStringList japanese = GetInstalledFontNameList(2, 0, 1, false);
    const TStringList other = GetInstalledFontNameList(2, 0, 2, false);
    EXPECT_TRUE(Contains(japanese, u"IPAex明朝"));
    EXPECT_FALSE(Contains(japanese, u"DejaVu Sans"));
    EXPECT_TRUE(Contains(other, u"DejaVu Sans"));

    // A list the caller holds stays as it was when another caller asks again.
    const TStringList first = GetInstalledFontNameList(1, 0, 0, false);
    GetInstalledFontNameList(2, 0, 0, false);
    EXPECT_EQ(first.Items(), vertical.Items());
}

TEST(AllFont, JapaneseListKeepsOnlyFacesWithKana) {
    const TStringList list = GetJapaneseFontNameList(2, 0, 1, true);
    ASSERT_GT(list.Count(), 0);
    for (int32_t i = 0; i < list.Count(); ++i) EXPECT_TRUE(FontHasChar(list[i], u"あ", 1)) << StringToUtf8(list[i]);
    EXPECT_TRUE(Contains(list, u"BIZ UD明朝"));
    // Without the character-set filter nothing is tested for kana.
    EXPECT_EQ(GetJapaneseFontNameList(2, 0, 0, false).Items(), GetInstalledFontNameList(2, 0, 0, false).Items());
}

TEST(AllFont, FontHasCharLooksAtTheCharacterAtTheIndex) {
    struct Row { String Font, Text; int32_t Index; bool Has; };
    const Row rows[] = {
        {u"ＭＳ 明朝", u"aあ", 2, true},
        {u"@ＭＳ 明朝", u"あ", 1, true},
        {u"DejaVu Sans", u"aあ", 2, false},
        {u"DejaVu Sans", u"aあ", 1, true},
        {u"DejaVu Sans", u"\t", 1, true},
        {u"Segoe UI Emoji", u"x\U0001F600", 2, true},  // a surrogate pair counts as its code point
        {u"Segoe UI Emoji", u"x\U0001F600", 3, true},
        {u"ＭＳ 明朝", u"\U0001F600", 1, false},  // above the basic plane, from the font's set
        {u"DejaVu Sans", u"\u00FF\u0100", 1, true},  // the last code point of a 256-wide page
        {u"DejaVu Sans", u"\u00FF\u0100", 2, true},  // and the first of the next
        {u"ＭＳ 明朝", u"あ", 0, false},
        {u"ＭＳ 明朝", u"あ", 2, false},
        {u"", u"あ", 1, false},
        {u"ＭＳ 明朝", u"", 1, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FontHasChar(r.Font, r.Text, r.Index), r.Has) << StringToUtf8(r.Font) << " " << r.Index;
}
