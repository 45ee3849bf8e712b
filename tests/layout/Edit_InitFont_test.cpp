#include <gtest/gtest.h>

#include "drawing/All_Draw.h"
#include "drawing/All_FontMeasure.h"
#include "drawing/Unit_FontData.h"
#include "layout/Edit_InitFont.h"
#include "settings/Edit_AppOption.h"

namespace {

// A measurer that counts its calls and gives each font a leading of its own.
struct CountingMeasurer {
    int Whole = 0;
    decltype(FontDataMeasurer) KeptWhole = FontDataMeasurer;

    CountingMeasurer() {
        FontDataMeasurer = [this](const String& Name, RFontData& d) {
            ++Whole;
            d.Init();
            d.FontName = FontDataKeyName(Name);
            const RLeading L{0.3f, 0.3f};
            d.SetDirectWriteLeading(L);
            d.SetDirectWriteVerticalLeading(L);
            d.SetGdiLeading(L);
            d.SetGdiVerticalLeading(L);
            return Name.find(u"Missing") == String::npos;
        };
    }
    ~CountingMeasurer() { FontDataMeasurer = KeptWhole; }
};

}  // namespace

// A font whose leadings alone a pane reads is measured whole, once, and kept in the options like
// the body font (measured for its leadings alone it was kept nowhere and measured again at every
// start); the whole record then serves the pane too. A font that could not be measured is tried
// again; a built-in font is never measured.
TEST(PaneFonts, AFontReadForItsLeadingsIsMeasuredWholeOnceAndKept) {
    CountingMeasurer M;
    EXPECT_FLOAT_EQ(GetWorkFontLeading(u"Vellumo Leadings Font", true).X, 0.3f);
    EXPECT_FLOAT_EQ(GetWorkFontLeading(u"@vellumo leadings font", false).X, 0.3f);
    EXPECT_EQ(M.Whole, 1);
    EXPECT_FALSE(AppOption().FindFontDataText(u"VELLUMO LEADINGS FONT").empty());
    EXPECT_FLOAT_EQ(PaneFontData(u"Vellumo Leadings Font").GetLeading(true, DrawPlatform).X, 0.3f);
    EXPECT_EQ(M.Whole, 1);

    GetWorkFontLeading(u"Vellumo Missing Font", true);
    GetWorkFontLeading(u"Vellumo Missing Font", true);
    EXPECT_EQ(M.Whole, 3);
    EXPECT_TRUE(AppOption().FindFontDataText(u"VELLUMO MISSING FONT").empty());

    // A built-in name keeps its stored record only when that face itself draws it; drawn by a
    // stand-in it is measured like any other font.
    const RLeading BuiltIn = GetWorkFontLeading(u"メイリオ", true);
    if (BuiltInFontFaceIsDrawn(u"メイリオ")) {
        EXPECT_EQ(M.Whole, 3);
        EXPECT_FLOAT_EQ(BuiltIn.X, GetFontLeading(u"メイリオ", true, DrawPlatform).X);
        EXPECT_FLOAT_EQ(BuiltIn.Y, GetFontLeading(u"メイリオ", true, DrawPlatform).Y);
    } else {
        EXPECT_EQ(M.Whole, 4) << "a stand-in is measured";
    }
    EXPECT_EQ(GetWorkFontLeading(u"", true).X, 0);
}

// Before the first page of a start a font read for its leadings alone is measured for them
// alone, with the leadings a whole measure gives, and kept nowhere yet; completing measures it
// whole, keeps it in the options and serves the pane the record a whole measure makes. A
// measurer of the tests' own is never bypassed.
TEST(PaneFonts, LeadingsFirstThenTheWholeRecordAWholeMeasureMakes) {
    const String Font = u"IPAexGothic";
    RFontData Whole;
    ASSERT_TRUE(MeasureFontDataByDrawing(Font, Whole));
    SetWholeFontMeasuresDeferred(true);
    {
        CountingMeasurer M;
        GetWorkFontLeading(u"Vellumo Deferred Font", true);
        EXPECT_EQ(M.Whole, 1);
        EXPECT_FALSE(WholeFontMeasuresPending());
    }
    RLeading Read[2][2];
    for (const TAllDrawPlatform Platform : {dpDirectWrite, dpGdi}) {
        const TAllDrawPlatform Kept = DrawPlatform;
        DrawPlatform = Platform;
        for (const bool Vertical : {false, true}) Read[Platform == dpGdi][Vertical] = GetWorkFontLeading(Font, Vertical);
        DrawPlatform = Kept;
    }
    SetWholeFontMeasuresDeferred(false);
    EXPECT_TRUE(WholeFontMeasuresPending());
    EXPECT_TRUE(AppOption().FindFontDataText(FontDataKeyName(Font)).empty());
    for (const TAllDrawPlatform Platform : {dpDirectWrite, dpGdi})
        for (const bool Vertical : {false, true}) {
            const RLeading Expected = Whole.GetLeading(Vertical, Platform);
            EXPECT_FLOAT_EQ(Read[Platform == dpGdi][Vertical].X, Expected.X);
            EXPECT_FLOAT_EQ(Read[Platform == dpGdi][Vertical].Y, Expected.Y);
        }
    CompleteWholeFontMeasures();
    EXPECT_FALSE(WholeFontMeasuresPending());
    EXPECT_EQ(AppOption().FindFontDataText(FontDataKeyName(Font)), FontDataToText(Whole));
    EXPECT_EQ(FontDataToText(PaneFontData(Font)), FontDataToText(Whole));
}

// Before the first page a font a pane reads whole is measured but for its kana sets and kept
// nowhere yet; completing adds the sets, keeps the record a whole measure makes, serves it to the
// panes and tells whether what they read changed (a set taken, and the styles applied again).
TEST(PaneFonts, KanaSetsAfterTheFirstPageCompleteTheWholeRecord) {
    const String Font = u"IPAexMincho";  // proportional: its kana are measured
    RFontData Whole;
    ASSERT_TRUE(MeasureFontDataByDrawing(Font, Whole));
    ASSERT_FALSE(Whole.FixedPitch);
    SetWholeFontMeasuresDeferred(true);
    const RFontData Early = PaneFontData(Font);
    SetWholeFontMeasuresDeferred(false);
    EXPECT_TRUE(WholeFontMeasuresPending());
    EXPECT_TRUE(AppOption().FindFontDataText(FontDataKeyName(Font)).empty());
    RFontData ButKana = Whole;
    const RFontData Fresh;
    ButKana.VHiraganaRatios = Fresh.VHiraganaRatios;
    ButKana.VKatakanaRatios = Fresh.VKatakanaRatios;
    ButKana.VDakuonRatios = Fresh.VDakuonRatios;
    ButKana.VYouonRatios = Fresh.VYouonRatios;
    ButKana.VHiraganaEnable = ButKana.VKatakanaEnable = ButKana.VDakuonEnable = ButKana.VYouonEnable = false;
    EXPECT_EQ(FontDataToText(Early), FontDataToText(ButKana));
    EXPECT_EQ(CompleteWholeFontMeasures(), FontDataToText(Early) != FontDataToText(Whole));
    EXPECT_FALSE(WholeFontMeasuresPending());
    EXPECT_EQ(AppOption().FindFontDataText(FontDataKeyName(Font)), FontDataToText(Whole));
    EXPECT_EQ(FontDataToText(PaneFontData(Font)), FontDataToText(Whole));
}
