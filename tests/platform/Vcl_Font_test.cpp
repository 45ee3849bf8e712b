#include <gtest/gtest.h>

#include "platform/Vcl_Font.h"
#include "platform/Vcl_String.h"

namespace {

bool StartsWith(const String& Text, const String& Prefix) { return Text.compare(0, Prefix.size(), Prefix) == 0; }

}  // namespace

TEST(VclFont, TheConfigurationIsLoadedAndListsWhatEachNameBecame) {
    EXPECT_TRUE(Vcl_LoadFontConfiguration());
    const AString names = Vcl_ConfiguredFontNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), u"ＭＳ 明朝");
    const AString lines = Vcl_FontResolutionListing({u"ＭＳ 明朝", u"@游明朝"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(StartsWith(lines[0], u"ＭＳ 明朝 -> IPAMincho (")) << StringToUtf8(lines[0]);
    EXPECT_NE(lines[0].find(u"ipam.ttf#0)"), String::npos) << StringToUtf8(lines[0]);
    EXPECT_TRUE(StartsWith(lines[1], u"@游明朝 -> Noto Serif CJK JP (")) << StringToUtf8(lines[1]);
    EXPECT_EQ(Vcl_FontResolutionListing().size(), names.size());
}

// The toolkit matches family names through the same configuration, so its widgets draw a
// Windows name with the same font as the program's own drawing.
TEST(VclFont, TheToolkitSeesTheSameNames) {
    struct Row { String Name, Family; };
    const Row rows[] = {
        {u"ＭＳ 明朝", u"IPAMincho"},
        {u"@ＭＳ ゴシック", u"IPAGothic"},
        {u"メイリオ", u"Noto Sans CJK JP"},
        {u"BIZ UD明朝 Medium", u"BIZ UDMincho"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Vcl_ToolkitFontFamily(r.Name), r.Family) << StringToUtf8(r.Name);
    }
}
