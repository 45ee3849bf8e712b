/*
 * Checks the conversions between opaque AARRGGBB colours, the toolkit's own colour values, stored
 * texts, comma lists, HSV values and Japanese colour names. The tests are independent of each
 * other and call free functions directly, with a table where many inputs share one check. The
 * value 0 stands for "no colour": it is written as -1, and an unknown Japanese name gives it too.
 * Results are mostly compared exactly, so the rounding is fixed along with the formula.
 */
#include <gtest/gtest.h>

#include "base/Unit_Color.h"
#include "base/Unit_JapaneseColor.h"
#include "platform/Vcl_String.h"

// Stored colour texts: six digits RRGGBB, "-1" for no colour, alpha never stored.
TEST(UnitColor, ColourTexts) {
    EXPECT_EQ(AlphaColorToText(0xFF123456u), u"123456");
    EXPECT_EQ(AlphaColorToText(0x80123456u), u"123456");
    EXPECT_EQ(AlphaColorToText(0xFF00000Au), u"00000A");
    EXPECT_EQ(AlphaColorToText(0), u"-1");

    struct Row {
        const char16_t* Text;
        TAlphaColor Expected;
    };
    const TAlphaColor def = 0xFFABCDEFu;
    // Length decides before content: five or seven digits give the default, while six characters
    // that are not all hex digits, such as "12345G" or "-12345", give 0.
    const Row rows[] = {
        {u"123456", 0xFF123456u}, {u"abcdef", 0xFFABCDEFu}, {u"-1", 0},     {u"", def},
        {u"12345", def},          {u"1234567", def},        {u"12345G", 0}, {u"-12345", 0},
    };
    for (const Row& r : rows) EXPECT_EQ(TextToAlphaColor(r.Text, def), r.Expected) << String(r.Text).size();

    // Every opaque colour and "no colour" read back as written.
    for (TAlphaColor c : {0u, 0xFF000000u, 0xFFFFFFFFu, 0xFF0A0B0Cu})
        EXPECT_EQ(TextToAlphaColor(AlphaColorToText(c), 1), c);
}

TEST(UnitColor, ChannelsAndToolkitColours) {
    EXPECT_EQ(RgbToAlphaColor(0x12, 0x34, 0x56), 0xFF123456u);
    EXPECT_EQ(RgbToAlphaColor(0x112, -1, 0x156), 0xFF12FF56u);  // each channel keeps its low byte
    int32_t r, g, b;
    AlphaColorToRgb(0x80123456u, r, g, b);
    EXPECT_EQ(r, 0x12);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x56);
    // Toolkit colours keep red in the lowest byte, so 12, 34, 56 becomes 0x563412. They have no
    // alpha, which is why the way back always yields an opaque colour.
    EXPECT_EQ(RgbToColor(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(AlphaColorToVclColor(0), 0);
    EXPECT_EQ(AlphaColorToVclColor(0x80123456u), 0x563412);
    EXPECT_EQ(VclColorToAlphaColor(0x563412), 0xFF123456u);
    TAlphaColor x = 1, y = 2;
    SwapAlphaColor(x, y);
    EXPECT_EQ(x, 2u);
    EXPECT_EQ(y, 1u);
}

// The toolkit's text form, read only when importing old styles.
TEST(UnitColor, ToolkitColourTexts) {
    EXPECT_EQ(ColorToText(0), u"clBlack");
    EXPECT_EQ(ColorToText(0x0000FF), u"clRed");
    EXPECT_EQ(ColorToText(static_cast<TColor>(0xFF00000Fu)), u"clBtnFace");
    EXPECT_EQ(ColorToText(0x563412), u"$00563412");
    struct Row {
        const char16_t* Text;
        TColor Expected;
    };
    // The fallback 7 is spelled by no row, so a result of 7 means the text was rejected. -16777201
    // is 0xFF00000F read as a signed number, the same value as clBtnFace above.
    const Row rows[] = {
        {u"clWhite", 0xFFFFFF}, {u"CLRED", 0x0000FF},      {u"$00563412", 0x563412},
        {u"255", 255},          {u"-16777201", static_cast<TColor>(0xFF00000Fu)},
        {u"", 7},               {u"clNoSuchColour", 7},    {u"$", 7}, {u"12x", 7},
    };
    for (const Row& r : rows) EXPECT_EQ(TextToColor(r.Text, 7), r.Expected) << StringToUtf8(r.Text);
}

TEST(UnitColor, GridColourLists) {
    AGridColor zeros{};
    EXPECT_EQ(GridColorToCommaText(zeros), u"");
    EXPECT_EQ(CommaTextToGridColor(u""), zeros);

    AGridColor colors{};
    // The unset colours between the two are written as -1, which keeps the last one at index 19
    // when the list is read back.
    colors[0] = 0xFF112233u;
    colors[19] = 0xFFFFFFFFu;
    const String text = GridColorToCommaText(colors);
    EXPECT_EQ(text.substr(0, 10), u"112233,-1,");
    EXPECT_EQ(CommaTextToGridColor(text), colors);

    // Short lists leave the missing colours 0; extra items are ignored.
    AGridColor shortList = CommaTextToGridColor(u"FF0000,zzzzzz");
    EXPECT_EQ(shortList[0], 0xFFFF0000u);
    EXPECT_EQ(shortList[1], 0u);
    EXPECT_EQ(shortList[2], 0u);
}

TEST(UnitColor, HsvConversions) {
    // All three HSV values run from 0 to 1, hue as a part of the full turn: blue at 240 degrees is
    // 240 / 360 = 2/3.
    float h, s, v;
    RgbToHsv(255, 0, 0, h, s, v);
    EXPECT_FLOAT_EQ(h, 0);
    EXPECT_FLOAT_EQ(s, 1);
    EXPECT_FLOAT_EQ(v, 1);
    RgbToHsv(0, 0, 255, h, s, v);
    EXPECT_FLOAT_EQ(h, 2.0f / 3.0f);
    RgbToHsv(255, 0, 128, h, s, v);  // magenta side: negative degrees wrap round
    EXPECT_NEAR(h, (360.0 - 128 * 60.0 / 255) / 360.0, 1e-6);
    // Black has no largest channel to divide by, so its saturation is defined as 0.
    RgbToHsv(0, 0, 0, h, s, v);
    EXPECT_FLOAT_EQ(s, 0);
    EXPECT_FLOAT_EQ(v, 0);

    int32_t r, g, b;
    HsvToRgb(2.0f / 3.0f, 1, 1, r, g, b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 255);
    HsvToRgb(0.5f, 0, 0.5f, r, g, b);  // grey: 127.5 rounds to the even 128
    EXPECT_EQ(r, 128);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 128);

    // Round trip over the six hue sectors.
    for (TAlphaColor c : {0xFFFF8000u, 0xFF80FF00u, 0xFF00FF80u, 0xFF0080FFu, 0xFF8000FFu, 0xFFFF0080u,
                          0xFF336699u, 0xFFFFFFFFu}) {
        AlphaColorToHsv(c, h, s, v);
        EXPECT_EQ(HsvToAlphaColor(h, s, v), c) << std::hex << c;
    }
}

TEST(UnitColor, MixingAndBrightness) {
    // The step towards the second colour is truncated: 0 + Trunc(127.5) = 127, or 7F. Starting
    // from white the half step ends at 80, so swapping the colours changes the result.
    EXPECT_EQ(BlendAlphaColor(0xFF000000u, 0xFFFFFFFFu, 0.5f), 0xFF7F7F7Fu);
    EXPECT_EQ(BlendAlphaColor(0x00102030u, 0xFFFFFFFFu, 0), 0xFF102030u);
    EXPECT_EQ(BlendAlphaColor(0xFF102030u, 0x00FFFFFFu, 1), 0xFFFFFFFFu);
    EXPECT_EQ(BlendAlphaColor(0xFFFFFFFFu, 0xFF000000u, 0.5f), 0xFF808080u);  // 255 + Trunc(-127.5)
    EXPECT_EQ(LightenAlphaColor(0xFF000000u, 0.5f), 0xFF7F7F7Fu);
    // The factor is the part that is kept: 255 * 0.4 = 102, or 66.
    EXPECT_EQ(DarkenAlphaColor(0xFFFFFFFFu, 0.4f), 0xFF666666u);

    EXPECT_TRUE(IsDarkAlphaColor(0, 0.5f));
    EXPECT_TRUE(IsDarkAlphaColor(0xFF808080u, 0.85f));
    // Pure green is not dark at 0.85, which rules out a weighted luminance, where green alone
    // stays below that limit.
    EXPECT_FALSE(IsDarkAlphaColor(0xFF00FF00u, 0.85f));

    TAlphaColor white = 0xFFFFFFFFu, grey = 0xFF808080u;
    DarkenTooBrightAlphaColor(white);
    DarkenTooBrightAlphaColor(grey);
    EXPECT_EQ(white, 0xFF666666u);
    EXPECT_EQ(grey, 0xFF808080u);
}

TEST(UnitColor, JapaneseColourNames) {
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"桜"), 0xFFFEF4F4u);        // first entry
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"暗黒"), 0xFF16160Eu);      // last entry
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"朱"), 0xFFEB6101u);
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"朱・緋"), 0xFFBA2636u);
    // Names that occur twice give their first colour.
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"褐"), 0xFF4D4C61u);
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"菖蒲"), 0xFFCC7EB1u);
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"葡萄"), 0xFF640125u);
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"赤"), 0u);
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u""), 0u);
    // Names must match in full: a trailing blank is not trimmed.
    EXPECT_EQ(JapaneseColorNameToAlphaColor(u"桜 "), 0u);
}
