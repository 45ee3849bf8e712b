#include <gtest/gtest.h>

#include "drawing/All_Draw.h"
#include "drawing/Unit_FontData.h"
#include "layout/Edit_InitFont.h"

namespace {

// Measurers that count their calls and give each font a leading of their own, so a test can
// tell which measure a pane's reading came from.
struct CountingMeasurers {
    int Whole = 0, Leadings = 0;
    decltype(FontDataMeasurer) KeptWhole = FontDataMeasurer;
    decltype(FontLeadingsMeasurer) KeptLeadings = FontLeadingsMeasurer;

    CountingMeasurers() {
        FontDataMeasurer = [this](const String& Name, RFontData& d) { return Fake(Name, d, Whole, 0.3f); };
        FontLeadingsMeasurer = [this](const String& Name, RFontData& d) { return Fake(Name, d, Leadings, 0.1f); };
    }
    ~CountingMeasurers() {
        FontDataMeasurer = KeptWhole;
        FontLeadingsMeasurer = KeptLeadings;
    }
    static bool Fake(const String& Name, RFontData& d, int& Calls, float X) {
        ++Calls;
        d.Init();
        d.FontName = FontDataKeyName(Name);
        const RLeading L{X, X};
        d.SetDirectWriteLeading(L);
        d.SetDirectWriteVerticalLeading(L);
        d.SetGdiLeading(L);
        d.SetGdiVerticalLeading(L);
        return Name.find(u"Missing") == String::npos;
    }
};

}  // namespace

// A font that only gives its leadings is measured for them alone, once; once its whole record is
// measured the pane reads that; a font that could not be measured is tried again; a built-in font
// is never measured.
TEST(PaneFonts, LeadingsAreMeasuredAloneUnlessTheWholeRecordIsThere) {
    CountingMeasurers M;
    EXPECT_FLOAT_EQ(GetWorkFontLeading(u"Vellumo Leadings Font", true).X, 0.1f);
    EXPECT_FLOAT_EQ(GetWorkFontLeading(u"@vellumo leadings font", false).X, 0.1f);
    EXPECT_EQ(M.Leadings, 1);
    EXPECT_EQ(M.Whole, 0);

    EXPECT_FLOAT_EQ(PaneFontData(u"Vellumo Leadings Font").GetLeading(true, DrawPlatform).X, 0.3f);
    EXPECT_EQ(M.Whole, 1);
    EXPECT_FLOAT_EQ(GetWorkFontLeading(u"Vellumo Leadings Font", true).X, 0.3f);
    EXPECT_EQ(M.Leadings, 1);

    GetWorkFontLeading(u"Vellumo Missing Font", true);
    GetWorkFontLeading(u"Vellumo Missing Font", true);
    EXPECT_EQ(M.Leadings, 3);

    // A built-in name keeps its stored record only when that face itself draws it; drawn by a
    // stand-in it is measured like any other font.
    const RLeading BuiltIn = GetWorkFontLeading(u"メイリオ", true);
    if (BuiltInFontFaceIsDrawn(u"メイリオ")) {
        EXPECT_EQ(M.Leadings + M.Whole, 4);
        EXPECT_FLOAT_EQ(BuiltIn.X, GetFontLeading(u"メイリオ", true, DrawPlatform).X);
        EXPECT_FLOAT_EQ(BuiltIn.Y, GetFontLeading(u"メイリオ", true, DrawPlatform).Y);
    } else {
        EXPECT_EQ(M.Leadings, 4) << "a stand-in gives its leadings alone";
        EXPECT_EQ(M.Whole, 1);
    }
    EXPECT_EQ(GetWorkFontLeading(u"", true).X, 0);
}
