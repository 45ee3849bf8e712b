#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "../TestFiles.h"
#include "DrawTestImage.h"
#include "drawing/All_Draw.h"
#include "drawing/All_FontMeasure.h"
#include "drawing/Unit_FontData.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_StyleWin.h"

namespace {

// Not in the built-in table: its corrections come from measuring.
const char16_t* const kUnlisted = u"Noto Serif CJK JP";
constexpr int32_t kCell = 64;

const RFontData& Measured() {
    static const RFontData data = [] {
        RFontData d;
        EXPECT_TRUE(MeasureFontDataByDrawing(kUnlisted, d));
        return d;
    }();
    return data;
}

// Text drawn vertically in a cell at (kCell, kCell) with the leading of its platform.
TDrawImage DrawnInCell(TAllDrawPlatform platform, const String& text, const RLeading& leading) {
    TDrawImage image(3 * kCell, 3 * kCell);
    image.Draw(platform, [&] {
        RAllDrawTextOption& r = AllDrawTextOption;
        r.Init();
        SetDrawTextOptionFont(r, kUnlisted);
        r.Text = text;
        r.Vertical = true;
        r.FontHeight = kCell;
        r.X = kCell;
        r.Y = kCell;
        r.Leading = leading;
        r.TextColor = 0xFF000000;
        AllDrawText();
    });
    return image;
}

struct PlatformCase {
    const char* Name;
    TAllDrawPlatform Platform;
};

class MeasuredCorrections : public testing::TestWithParam<PlatformCase> {};

// Drawn with the measured vertical pair, the reference glyph's ink is centred in its cell, and
// 、 and 。 stand in the upper right quarter of theirs, as far from the cell's right edge as from
// its top, the place of a comma in a column.
TEST_P(MeasuredCorrections, CentreGlyphsInTheirVerticalCells) {
    const TAllDrawPlatform platform = GetParam().Platform;
    const RLeading leading = Measured().GetLeading(true, platform);
    const TRect cell{kCell, kCell, 2 * kCell, 2 * kCell};

    const TDrawImage kanji = DrawnInCell(platform, u"襲", leading);
    kanji.Save(std::string("measured_kanji_") + GetParam().Name);
    const TRect ink = kanji.InkBox();
    EXPECT_LE(std::abs((ink.Left + ink.Right) - (cell.Left + cell.Right)), 2) << "across";
    EXPECT_LE(std::abs((ink.Top + ink.Bottom) - (cell.Top + cell.Bottom)), 2) << "along";

    // Horizontally the same.
    TDrawImage flat(3 * kCell, 3 * kCell);
    flat.Draw(platform, [&] {
        AllDrawTextOption.Init();
        SetDrawTextOptionFont(AllDrawTextOption, kUnlisted);
        AllDrawTextOption.Text = u"襲";
        AllDrawTextOption.FontHeight = kCell;
        AllDrawTextOption.X = AllDrawTextOption.Y = kCell;
        AllDrawTextOption.Leading = Measured().GetLeading(false, platform);
        AllDrawTextOption.TextColor = 0xFF000000;
        AllDrawText();
    });
    const TRect flatInk = flat.InkBox();
    EXPECT_LE(std::abs((flatInk.Left + flatInk.Right) - (cell.Left + cell.Right)), 2) << "horizontal";
    EXPECT_LE(std::abs((flatInk.Top + flatInk.Bottom) - (cell.Top + cell.Bottom)), 2) << "horizontal";

    for (const String mark : {u"、", u"。"}) {
        SCOPED_TRACE(StringToUtf8(mark));
        const TDrawImage image = DrawnInCell(platform, mark, leading);
        image.Save(std::string("measured_") + StringToUtf8(mark) + "_" + GetParam().Name);
        const TRect m = image.InkBox();
        ASSERT_GT(m.Right, m.Left);
        EXPECT_GE(m.Left, (cell.Left + cell.Right) / 2);
        EXPECT_LE(m.Right, cell.Right);
        EXPECT_GE(m.Top, cell.Top);
        EXPECT_LE(m.Bottom, (cell.Top + cell.Bottom) / 2);
        EXPECT_LE(std::abs((cell.Right - m.Right) - (m.Top - cell.Top)), kCell / 16);
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, MeasuredCorrections,
                         testing::Values(PlatformCase{"antialiased", dpDirectWrite}, PlatformCase{"aliased", dpGdi}),
                         [](const testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.Name); });

TEST(FontMeasure, AMissingFontIsNotMeasured) {
    RFontData d;
    d.FontName = u"stale";
    EXPECT_FALSE(MeasureFontDataByDrawing(u"Vellumo No Such Font", d));
    EXPECT_EQ(d, RFontData());
    EXPECT_FALSE(MeasureFontDataByDrawing(u"", d));
    // Installed under any of its names, or sent to an installed font by the program's names.
    EXPECT_TRUE(FontIsInstalled(u"IPAMincho"));
    EXPECT_TRUE(FontIsInstalled(u"IPA明朝"));
    EXPECT_TRUE(FontIsInstalled(u"@noto serif cjk jp"));
    EXPECT_TRUE(FontIsInstalled(u"ＭＳ 明朝"));
    EXPECT_FALSE(FontIsInstalled(u"Vellumo No Such Font"));
}

TEST(FontMeasure, GivesBackTheTextRequestAndPlatformItBorrowed) {
    const TAllDrawPlatform platform = DrawPlatform;
    AllDrawTextOption.Init();
    AllDrawTextOption.Text = u"the caller's";
    AllDrawTextOption.FontHeight = 17;
    DrawPlatform = dpExport;
    const RLeading leading = MeasureFontLeading(true, u"IPAMINCHO", true);
    EXPECT_EQ(DrawPlatform, dpExport);
    EXPECT_EQ(AllDrawTextOption.Text, u"the caller's");
    EXPECT_EQ(AllDrawTextOption.FontHeight, 17);
    EXPECT_LT(std::fabs(leading.X), 0.05f);
    DrawPlatform = platform;
}

TEST(FontMeasure, MeasuresNothingInsideAnOpenPass) {
    TDrawImage image(40, 40);
    image.Draw(dpDirectWrite, [&] {
        RFontData d;
        EXPECT_FALSE(MeasureFontDataByDrawing(kUnlisted, d));
    });
    EXPECT_EQ(image.InkCount(), 0) << "the caller's canvas is untouched";
}

// The measures keep their pictures and clear only what the draw before changed: nothing of an
// earlier glyph may be left to count as ink of the next. Each text is measured, then after
// glyphs that ink other places (larger, elsewhere, the other way round), then again.
TEST(FontMeasure, AMeasureKeepsNothingOfTheOneBefore) {
    for (const bool gdi : {false, true}) {
        SCOPED_TRACE(gdi ? "aliased" : "antialiased");
        auto margins = [&](const String& text) {
            const RGlyphMargins m = MeasureGlyphMargins(gdi, kUnlisted, text, true, RLeading{}, GlyphMarginAll, false);
            return std::vector<int32_t>{m.Left, m.Top, m.Right, m.Bottom};
        };
        auto leading = [&](const String& key, bool vertical) {
            const RLeading l = MeasureFontLeading(gdi, key, vertical);
            return std::pair<float, float>(l.X, l.Y);
        };
        const auto bar = margins(u"一"), dot = margins(u"・");
        const auto kanji = leading(u"NOTO SERIF CJK JP", true), latin = leading(u"ARIAL", false);
        margins(u"【");
        margins(u"鬱");
        EXPECT_EQ(margins(u"一"), bar);
        margins(u"■");
        EXPECT_EQ(margins(u"・"), dot);
        leading(u"ARIAL", false);
        EXPECT_EQ(leading(u"NOTO SERIF CJK JP", true), kanji);
        leading(u"SEGOE UI EMOJI", false);
        EXPECT_EQ(leading(u"NOTO SERIF CJK JP", true), kanji);
        EXPECT_EQ(leading(u"ARIAL", false), latin);
    }
}

// A colon that takes a whole cell is moved by half the gap between its ink's top and bottom
// margins, to the half pixel: an odd gap must not be rounded to a whole pixel.
TEST(FontMeasure, ColonMovedByHalfItsMarginGap) {
    int32_t oddGaps = 0;
    for (const char16_t* name : {u"Noto Sans CJK JP", u"Noto Serif CJK JP", u"IPAexGothic"}) {
        RFontData d;
        ASSERT_TRUE(MeasureFontDataByDrawing(name, d)) << StringToUtf8(name);
        const bool fullCell = GetTextDrawWidth(u"：", d.FontName, 200, true) == 200;
        for (const bool gdi : {false, true}) {
            SCOPED_TRACE(StringToUtf8(name) + (gdi ? " aliased" : " antialiased"));
            const RGlyphMargins m = MeasureGlyphMargins(gdi, d.FontName, u"：", true,
                                                        d.GetLeading(true, gdi ? dpGdi : dpDirectWrite),
                                                        GlyphMarginAll, false);
            const float expected = fullCell && m.Bottom > 80 ? (m.Bottom - m.Top) / 400.0f : 0.0f;
            EXPECT_FLOAT_EQ(gdi ? d.GDI_VCologneYRatio : d.DW_VCologneYRatio, expected);
            if (expected != 0 && (m.Bottom - m.Top) % 2 != 0) ++oddGaps;
        }
    }
    EXPECT_GT(oddGaps, 0) << "no case with an odd gap: the half pixel is not tried";
}

TEST(FontMeasure, TellsFixedPitchFonts) {
    EXPECT_TRUE(IsFixedPitchFont(u"IPAGOTHIC"));
    EXPECT_FALSE(IsFixedPitchFont(u"IPAPGOTHIC"));
    EXPECT_FALSE(Measured().FixedPitch);
}

}  // namespace

// The leadings measured alone are the whole measure's, key and pitch too; the corrections are
// left as a fresh record has them. It refuses what the whole measure refuses.
TEST(FontMeasure, LeadingsAloneAreTheWholeMeasuresLeadings) {
    RFontData alone;
    ASSERT_TRUE(MeasureFontLeadingsByDrawing(kUnlisted, alone));
    RFontData expected;
    expected.Init();
    expected.FontName = Measured().FontName;
    expected.FixedPitch = Measured().FixedPitch;
    expected.SetDirectWriteLeading(Measured().DirectWriteLeading());
    expected.SetDirectWriteVerticalLeading(Measured().DirectWriteVerticalLeading());
    expected.SetGdiLeading(Measured().GdiLeading());
    expected.SetGdiVerticalLeading(Measured().GdiVerticalLeading());
    EXPECT_EQ(alone, expected);
    EXPECT_FALSE(MeasureFontLeadingsByDrawing(u"Vellumo No Such Font", alone));
    EXPECT_EQ(alone, RFontData());
}

// Names the font configuration sends to one face share one measure, each record under its own
// key; a name drawn with another face (family, pitch) is measured for itself.
TEST(FontMeasure, NamesDrawnWithOneFaceMeasureAlike) {
    struct Row {
        const char16_t* First;
        const char16_t* Second;
        bool Alike;
    };
    for (const Row& row : {Row{u"游ゴシック", u"Yu Gothic UI", true}, Row{u"メイリオ", u"@游ゴシック体", true},
                           Row{u"游ゴシック", u"游明朝", false}, Row{u"BIZ UDゴシック", u"BIZ UDPゴシック", false}}) {
        const std::string pair = StringToUtf8(String(row.First) + u" / " + row.Second);
        RFontData first, second;
        ASSERT_TRUE(MeasureFontDataByDrawing(row.First, first)) << pair;
        ASSERT_TRUE(MeasureFontDataByDrawing(row.Second, second)) << pair;
        EXPECT_EQ(second.FontName, FontDataKeyName(row.Second)) << pair;
        second.FontName = first.FontName;
        EXPECT_EQ(first == second, row.Alike) << pair;
        RFontData leadings;
        ASSERT_TRUE(MeasureFontLeadingsByDrawing(row.Second, leadings)) << pair;
        EXPECT_EQ(leadings.FontName, FontDataKeyName(row.Second)) << pair;
        const RLeading expected = (row.Alike ? first : second).GdiVerticalLeading();
        EXPECT_EQ(leadings.GdiVerticalLeading().X, expected.X) << pair;
        EXPECT_EQ(leadings.GdiVerticalLeading().Y, expected.Y) << pair;
    }
}

// --- Measured fonts kept in the application options ---------------------------------------------

namespace {

// Counts the measures; the records carry marks to recognise them when read back (values of two
// decimals, as the stored text form keeps them).
struct CountingMeasurers {
    int Whole = 0;
    decltype(FontDataMeasurer) SavedWhole = FontDataMeasurer;
    CountingMeasurers() {
        FontDataMeasurer = [this](const String& Name, RFontData& d) {
            ++Whole;
            d.FontName = FontDataKeyName(Name);
            d.DW_RatioY = -0.25f;
            d.DW_VIchiYRatioEnable = true;
            d.DW_VIchiYRatio = 0.25f;
            return Name != u"Missing Font";
        };
    }
    ~CountingMeasurers() { FontDataMeasurer = SavedWhole; }
};

}  // namespace

TEST(FontDataOfOptions, MeasuredOncePerUserNotOncePerStart) {
    TempFolder dir("vellumo-fontdata-");
    const String ini = dir.Name() + u"/Vellumo3.ini";
    CountingMeasurers count;
    {
        TMemIniFile file(ini);
        TAppOption first(&file);
        first.ReadIniAppOption();
        bool measured = false;
        EXPECT_FLOAT_EQ(GetFontData(first, u"@Some Font", &measured).DW_VIchiYRatio, 0.25f);
        EXPECT_TRUE(measured);
        EXPECT_EQ(count.Whole, 1);
        // Asked again in the same start: the options answer.
        EXPECT_FLOAT_EQ(GetFontData(first, u"SOME FONT").DW_RatioY, -0.25f);
        EXPECT_EQ(count.Whole, 1);
        // A font that could not be measured is not stored: it is measured again next time.
        GetFontData(first, u"Missing Font", &measured);
        EXPECT_FALSE(measured);
        EXPECT_TRUE(first.FindFontDataText(u"MISSING FONT").empty());
        EXPECT_TRUE(first.WriteIniAppOption());
    }
    // The second start: another options object over the same file finds the record.
    TMemIniFile file(ini);
    TAppOption second(&file);
    second.ReadIniAppOption();
    const int before = count.Whole;
    bool measured = false;
    const RFontData again = GetFontData(second, u"Some Font", &measured);
    EXPECT_EQ(count.Whole, before);
    EXPECT_TRUE(measured);
    EXPECT_EQ(again.FontName, u"SOME FONT");
    EXPECT_FLOAT_EQ(again.DW_RatioY, -0.25f);
    EXPECT_TRUE(again.DW_VIchiYRatioEnable);
    EXPECT_EQ(GetFontData(second, u"").FontName, u"");
}

TEST(FontDataOfOptions, StyleResearchMeasuresWhatIsUnknownAndWrites) {
    TempFolder dir("vellumo-fontdata-");
    const String ini = dir.Name() + u"/Vellumo3.ini";
    CountingMeasurers count;
    RWinStyle style;
    style.InitWinStyle();
    style.WorkStyles[wpMain].NormalFontName = u"Body Font";
    style.WorkStyles[wpMain].LineNoFontName = u"@Body Font";
    // Fonts a pane reads only the leadings of: the research measures them too, else the first
    // start of every later run measured them.
    style.WorkStyles[wpMain].NotemarkFontName = u"Note Font";
    style.WorkStyles[wpMain].HeadingBodyFontName = u"Heading Font";
    {
        TMemIniFile file(ini);
        TAppOption option(&file);
        option.ReadIniAppOption();
        const int32_t researched = ResearchFontOfStyle(option, style);
        EXPECT_GE(researched, 1);
        EXPECT_EQ(count.Whole, researched);  // the vertical face is the same key: measured once
        for (const char16_t* key : {u"BODY FONT", u"NOTE FONT", u"HEADING FONT"})
            EXPECT_FALSE(option.FindFontDataText(key).empty()) << StringToUtf8(key);
        option.ExecutedAppOpionIni = true;  // only the research's own write reaches the file
    }
    TMemIniFile file(ini);
    TAppOption option(&file);
    option.ReadIniAppOption();
    EXPECT_FALSE(option.FindFontDataText(u"BODY FONT").empty());
    const int before = count.Whole;
    EXPECT_EQ(ResearchFontOfStyle(option, style), 0);
    EXPECT_EQ(count.Whole, before);
    option.ExecutedAppOpionIni = true;
}

// A real font measured by drawing at one start is kept in the ini and read back at the next start
// without drawing: the record the measure gave, as the text form keeps it.
TEST(FontDataOfOptions, AFontMeasuredAtOneStartIsReadBackAtTheNext) {
    TempFolder dir("vellumo-fontdata-");
    const String ini = dir.Name() + u"/Vellumo3.ini";
    {
        TMemIniFile file(ini);
        TAppOption first(&file);
        first.ReadIniAppOption();
        bool measured = false;
        GetFontData(first, kUnlisted, &measured);
        EXPECT_TRUE(measured);
        EXPECT_TRUE(first.WriteIniAppOption());
    }
    TMemIniFile file(ini);
    TAppOption second(&file);
    second.ReadIniAppOption();
    second.ExecutedAppOpionIni = true;
    EXPECT_FALSE(second.FindFontDataText(FontDataKeyName(kUnlisted)).empty());
    int measures = 0;
    const decltype(FontDataMeasurer) saved = FontDataMeasurer;
    FontDataMeasurer = [&](const String& Name, RFontData& d) { return ++measures, saved(Name, d); };
    const RFontData again = GetFontData(second, kUnlisted);
    FontDataMeasurer = saved;
    EXPECT_EQ(measures, 0);
    RFontData kept;
    kept.Init();
    TextToFontData(kept, FontDataToText(Measured()));
    EXPECT_EQ(again, kept);
}

// A sub pane shows the built-in style its entry names, whatever fields the entry holds: the
// research measures that style's fonts (the print preview's page-number font here), so that no
// start measures them later.
TEST(FontDataOfOptions, StyleResearchMeasuresTheFontsASubPaneShows) {
    TempFolder dir("vellumo-fontdata-");
    TMemIniFile file(dir.Name() + u"/Vellumo3.ini");
    TAppOption option(&file);
    option.ReadIniAppOption();
    option.ExecutedAppOpionIni = true;
    CountingMeasurers count;
    RWinStyle style;
    SetDefaultWinStyle(u"原稿用紙プレビュー付き", style);
    ASSERT_GT(style.WorkCount(), 1);
    RWorkStyle shown;
    SetDefaultWorkStyle(style.WorkStyles[1].WorkBaseStyleName, shown);
    ASSERT_FALSE(shown.PartitionNombreHeaderFontName.empty());
    style.WorkStyles[1].NormalFontName = u"Entry Font";
    ResearchFontOfStyle(option, style);
    EXPECT_FALSE(option.FindFontDataText(FontDataKeyName(shown.PartitionNombreHeaderFontName)).empty());
    EXPECT_TRUE(option.FindFontDataText(u"ENTRY FONT").empty());
}
