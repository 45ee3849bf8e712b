#include <gtest/gtest.h>

#include <set>

#include "drawing/Unit_FontData.h"
#include "platform/Vcl_String.h"

namespace {

void ExpectLeading(const RLeading& L, float X, float Y) {
    EXPECT_FLOAT_EQ(L.X, X);
    EXPECT_FLOAT_EQ(L.Y, Y);
}

}  // namespace

// A failing comparison shows the record's text form.
void PrintTo(const RFontData& FontData, std::ostream* Out) { *Out << StringToUtf8(FontDataToText(FontData)); }

TEST(FontData, KeyNamesAndTheBuiltInTable) {
    EXPECT_EQ(FontDataKeyName(u"@Meiryo UI"), u"MEIRYO UI");
    EXPECT_EQ(FontDataKeyName(u"ｍｓ 明朝"), u"ｍｓ 明朝");  // full-width letters stay
    EXPECT_EQ(FontDataKeyName(u""), u"");

    const AFontData& table = BuiltInFontDataTable();
    ASSERT_EQ(table.size(), 205u);
    EXPECT_EQ(table.front().FontName, u"BIZ UDゴシック");
    EXPECT_EQ(table.back().FontName, u"CICA");
    int32_t fixed = 0;
    std::set<String> keys;
    for (const RFontData& row : table) {
        fixed += row.FixedPitch;
        EXPECT_EQ(FontDataKeyName(row.FontName), row.FontName);  // stored in key form
        keys.insert(row.FontName);
    }
    EXPECT_EQ(fixed, 65);
    EXPECT_EQ(keys.size(), table.size());
}

TEST(FontData, BuiltInRowsAndLeadingsByPlatform) {
    const RFontData yu = FindBuiltInFontData(u"@游明朝");
    EXPECT_EQ(yu.FontName, u"游明朝");
    ExpectLeading(yu.DirectWriteLeading(), 0, -0.44f);
    EXPECT_TRUE(yu.DW_VKakkoOkosiYRatioEnable);
    EXPECT_FLOAT_EQ(yu.DW_VKakkoOkosiYRatio, 0.5f);
    EXPECT_TRUE(yu.VYouonEnable);
    EXPECT_FLOAT_EQ(yu.VHiraganaRatios[9], 0.07f);

    const RFontData meiryo = FindBuiltInFontData(u"メイリオ");
    struct Row { TAllDrawPlatform Platform; bool Vertical; float X, Y; };
    const Row rows[] = {
        {dpDirectWrite, false, 0.01f, -0.18f}, {dpDirectWrite, true, -0.24f, 0},
        {dpGdi, false, 0, -0.17f},             {dpGdi, true, 0.2f, 0},
        {dpPrint, true, 0.2f, 0},              {dpExport, true, -0.24f, 0},
        {dpFireMonkey, false, 0.01f, -0.18f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Platform);
        ExpectLeading(meiryo.GetLeading(r.Vertical, r.Platform), r.X, r.Y);
    }
    ExpectLeading(FindBuiltInFontData(u"ＭＳ 明朝").GetLeading(true, dpDirectWrite), -0.01f, 0.01f);
    ExpectLeading(GetBuiltInFontLeading(u"Unknown Font", false), 0, 0);
    EXPECT_EQ(FindBuiltInFontData(u""), RFontData());

    // The Windows faces are drawn here with the stand-ins the font configuration names, which
    // our shaping sets in their cells: their Windows corrections would move glyphs out of them.
    for (const char16_t* Name : {u"メイリオ", u"游明朝", u"ＭＳ 明朝"}) {
        SCOPED_TRACE(StringToUtf8(Name));
        if (BuiltInFontFaceIsDrawn(Name)) continue;
        EXPECT_EQ(FindDrawnBuiltInFontData(Name), RFontData());
        ExpectLeading(GetFontLeading(Name, true, dpDirectWrite), 0, 0);
        ExpectLeading(GetBuiltInFontLeading(Name, false), 0, 0);
    }
    EXPECT_FALSE(BuiltInFontFaceIsDrawn(u"游明朝"));

    // A built-in name whose values are not carried is left to measuring, which keeps its pitch.
    EXPECT_EQ(FindBuiltInFontData(u"BIZ UDゴシック"), RFontData());
    const RFontData measured = MeasureFontData(u"@biz udゴシック");
    EXPECT_EQ(measured.FontName, u"BIZ UDゴシック");
    EXPECT_TRUE(measured.FixedPitch);
}

TEST(FontData, MeasuringGoesThroughTheInstalledMeasurer) {
    const auto installed = FontDataMeasurer;
    FontDataMeasurer = [](const String& Name, RFontData& d) {
        d.FontName = FontDataKeyName(Name);
        d.DW_RatioY = -0.2f;
        return Name != u"Missing Font";
    };
    bool measured = false;
    EXPECT_FLOAT_EQ(MeasureFontData(u"Some Font", &measured).DW_RatioY, -0.2f);
    EXPECT_TRUE(measured);
    // A font that could not be measured gives no corrections and says so, so it is not stored.
    const RFontData missing = MeasureFontData(u"Missing Font", &measured);
    EXPECT_FALSE(measured);
    EXPECT_EQ(missing.FontName, u"MISSING FONT");
    EXPECT_FLOAT_EQ(missing.DW_RatioY, 0);
    FontDataMeasurer = nullptr;
    EXPECT_FLOAT_EQ(MeasureFontData(u"Some Font", &measured).DW_RatioY, 0);
    EXPECT_FALSE(measured);
    FontDataMeasurer = installed;
}

TEST(FontData, TextFormRoundTripsAndReadsShortTexts) {
    RFontData cleared;
    cleared.FontName = u"X";
    EXPECT_EQ(FontDataToText(cleared), u"X,,|,|,|,|,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,");

    // Every built-in row survives the text form, negative kana entries too (游明朝's "う" of
    // -0.01).
    for (const RFontData& row : BuiltInFontDataTable()) {
        RFontData back;
        TextToFontData(back, FontDataToText(row));
        EXPECT_EQ(back, row);
    }

    // A name with "," keeps the fields after it in place.
    RFontData comma = FindBuiltInFontData(u"メイリオ");
    comma.FontName = u"A, B %2C";
    RFontData commaBack;
    TextToFontData(commaBack, FontDataToText(comma));
    EXPECT_EQ(commaBack, comma);

    // Kana entries keep two digits and their sign: 1.25 reads back as 0.25.
    RFontData kana;
    kana.VHiraganaEnable = true;
    kana.VHiraganaRatios[0] = -0.01f;
    kana.VHiraganaRatios[1] = 1.25f;
    kana.VHiraganaRatios[2] = 0.19f;
    kana.VHiraganaRatios[3] = -0.3f;
    kana.VHiraganaRatios[4] = -0.001f;
    const String text = FontDataToText(kana);
    EXPECT_NE(text.find(u"-012519-30"), String::npos) << StringToUtf8(text);
    EXPECT_NE(text.find(u"-012519-3000"), String::npos) << "a negative -0.00 is written as 0.00";
    RFontData back;
    TextToFontData(back, text);
    EXPECT_FLOAT_EQ(back.VHiraganaRatios[0], -0.01f);
    EXPECT_FLOAT_EQ(back.VHiraganaRatios[1], 0.25f);
    EXPECT_FLOAT_EQ(back.VHiraganaRatios[2], 0.19f);
    EXPECT_FLOAT_EQ(back.VHiraganaRatios[3], -0.3f);
    EXPECT_FLOAT_EQ(back.VHiraganaRatios[4], 0);
    // A text written before signs were kept reads as it always did: two digits per entry.
    RFontData old;
    TextToFontData(old, u"X,,|,|,|,|,,,,,,,,,,,,,,,,,,,,,,,1,0010.099,,,,,,,");
    EXPECT_TRUE(old.VHiraganaEnable);
    EXPECT_FLOAT_EQ(old.VHiraganaRatios[0], 0);
    EXPECT_FLOAT_EQ(old.VHiraganaRatios[1], 0.1f);
    EXPECT_FLOAT_EQ(old.VHiraganaRatios[2], 0) << "a pair that does not read is 0";
    EXPECT_FLOAT_EQ(old.VHiraganaRatios[3], 0.99f);

    // A short text sets what it has and leaves the rest; a bad number reads as 0.
    RFontData kept = FindBuiltInFontData(u"游明朝");
    TextToFontData(kept, u"NEW");
    EXPECT_EQ(kept.FontName, u"NEW");
    EXPECT_FLOAT_EQ(kept.DW_RatioY, -0.44f);
    TextToFontData(kept, u"NEW,yes,x|0.5,,,,1,abc");
    EXPECT_FALSE(kept.FixedPitch);
    EXPECT_FLOAT_EQ(kept.DW_RatioX, 0);
    EXPECT_FLOAT_EQ(kept.DW_RatioY, 0.5f);
    EXPECT_TRUE(kept.DW_VKakkoOkosiYRatioEnable);
    EXPECT_FLOAT_EQ(kept.DW_VKakkoOkosiYRatio, 0);
    EXPECT_TRUE(kept.DW_VIchiYRatioEnable);  // beyond the text: as it was
    const RFontData before = kept;
    TextToFontData(kept, u"");
    EXPECT_EQ(kept, before);
    // Digits that end early leave the later entries 0.
    TextToFontData(kept, u"N,,,,,,,,,,,,,,,,,,,,,,,,,,,,1,0507");
    EXPECT_FLOAT_EQ(kept.VHiraganaRatios[0], 0.05f);
    EXPECT_FLOAT_EQ(kept.VHiraganaRatios[1], 0.07f);
    EXPECT_FLOAT_EQ(kept.VHiraganaRatios[2], 0);

    EXPECT_EQ(GetVYouonRatiosText(cleared).substr(0, 11), u"(0.00,0.00,");
    EXPECT_EQ(GetVHiraganaRatiosText(FindBuiltInFontData(u"游明朝")).substr(0, 16), u"(0.00,0.10,-0.01");
}

TEST(FontData, PrintToPdfLeadingByName) {
    struct Row { String Name; float VX, VY, HX, HY; };
    const Row rows[] = {
        {u"Meiryo UI", 0.2f, 0.1f, 0, 0},
        {u"メイリオ", 0.2f, 0.35f, 0.18f, 0},
        {u"游明朝", 0.11f, 0.17f, 0.1f, 0},
        {u"Yu Gothic UI", 0.33f, 0.11f, 0.24f, -0.1f},
        {u"IPAex明朝", 0, 0.1f, 0, 0},
        {u"小塚明朝 Pr6N R", 0.14f, 0, 0.13f, 0.3f},
        {u"ipa", 0.01f, 0, 0, 0},  // case counts
        {u"", 0.01f, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(StringToUtf8(r.Name));
        RLeading v{9, 9}, h{9, 9};
        GetPrintToPdfLeading(r.Name, v, h);
        ExpectLeading(v, r.VX, r.VY);
        ExpectLeading(h, r.HX, r.HY);
    }
}
