/*
 * Checks the sizes and colours that RCust derives from the screen resolution, its ratios and its
 * front and back colours. Init reads the global ScreenPixelsPerInch, so that value must be set
 * before Init is called. After a ratio or colour changes, CalcOptionSize or one of the Reflect
 * methods brings derived fields up to date.
 */
#include <gtest/gtest.h>

#include "base/Unit_Color.h"
#include "base/Unit_Cust.h"
#include "platform/Vcl_Screen.h"

namespace {

// Sets the global resolution for one scope and restores the old value in the destructor, so a test
// that ends early cannot affect the next.
struct ScreenAt {
    explicit ScreenAt(int32_t ppi) : kept(ScreenPixelsPerInch) { ScreenPixelsPerInch = ppi; }
    ~ScreenAt() { ScreenPixelsPerInch = kept; }
    int32_t kept;
};

}  // namespace

TEST(UnitCust, DefaultMetricsOnTheScreen) {
    struct Row {
        int32_t Ppi;
        int32_t FontHeight, Caption, ThreeQuarters, Half, Quad, HeadSpace, HalfLineSpace, LineSpace, LineWidth,
            ThinLineWidth, LineHeight, BigLineHeight, BigBigLineHeight;
    };
    // Fractions of the font height are cut, not rounded: three quarters of 21 is 15.75 and gives
    // 15.
    const Row rows[] = {
        {96, 14, 12, 10, 7, 3, 5, 2, 4, 2, 1, 18, 22, 25},
        {144, 21, 18, 15, 10, 5, 8, 4, 8, 3, 1, 29, 36, 40},
    };
    for (const Row& r : rows) {
        ScreenAt screen(r.Ppi);
        RCust c;
        c.Init();
        SCOPED_TRACE(r.Ppi);
        EXPECT_EQ(c.FontHeight, r.FontHeight);
        EXPECT_EQ(c.CaptionFontHeight, r.Caption);
        EXPECT_EQ(c.ThreeQuartersFontHeight, r.ThreeQuarters);
        EXPECT_EQ(c.HalfFontHeight, r.Half);
        EXPECT_EQ(c.QuadFontHeight, r.Quad);
        EXPECT_EQ(c.HeadSpace, r.HeadSpace);
        EXPECT_EQ(c.HalfLineSpace, r.HalfLineSpace);
        EXPECT_EQ(c.LineSpace, r.LineSpace);
        EXPECT_EQ(c.LineWidth, r.LineWidth);
        EXPECT_EQ(c.ThinLineWidth, r.ThinLineWidth);
        EXPECT_EQ(c.LineHeight, r.LineHeight);
        EXPECT_EQ(c.BigLineHeight, r.BigLineHeight);
        EXPECT_EQ(c.BigBigLineHeight, r.BigBigLineHeight);
    }
}

TEST(UnitCust, LinesAndColours) {
    ScreenAt screen(96);
    RCust c;
    c.Init();
    EXPECT_TRUE(c.LineVisible());
    c.LineWidthRatio = 0;
    c.CalcOptionSize();
    EXPECT_EQ(c.LineWidth, 1);
    // The width stays 1 even at ratio 0, so it cannot tell whether a line is drawn.
    EXPECT_FALSE(c.LineVisible());

    EXPECT_EQ(c.HalfColor, BlendAlphaColor(0xFF182040, 0xFFFFFFF9, 0.5f));
    c.HalfColor = 0;
    // A 0 leaves the base colour as it is, but the mixed colours are still recomputed.
    c.ReflectColor(0, 0, 0, 0);
    EXPECT_EQ(c.FrontColor, 0xFF182040u);
    EXPECT_EQ(c.HalfColor, BlendAlphaColor(0xFF182040, 0xFFFFFFF9, 0.5f));
    c.ReflectBackColor(0xFF000000);
    EXPECT_EQ(c.TripleQuarterBackColor, BlendAlphaColor(0xFF182040, 0xFF000000, 0.95f));
    c.ChangeFrontBackColor();
    EXPECT_EQ(c.FrontColor, 0xFF000000u);
    // The swap leaves this mix at its earlier value.
    EXPECT_EQ(c.TripleQuarterBackColor, BlendAlphaColor(0xFF182040, 0xFF000000, 0.95f));

    c.ReflectLineSpace(0.6f);
    EXPECT_EQ(c.HalfLineSpace, 4);
    // The half space counts twice: 14 + 2 * 4 = 22.
    EXPECT_EQ(c.LineHeight, 22);
    EXPECT_EQ(DialogCust.FontName, u"Yu Gothic UI");

    // The font's leading comes from the drawing layer's font data once it is there.
    CustFontLeading = [](const String& name) { return name == u"メイリオ" ? RLeading{0.1f, 0.25f} : RLeading{}; };
    c.ReflectFontName(u"メイリオ");
    EXPECT_EQ(c.Leading.Y, 0.25f);
    // The hook is global, so it is cleared again; the leading then falls back to 0 for the same
    // font name.
    CustFontLeading = nullptr;
    c.ReflectFontName(u"メイリオ");
    EXPECT_EQ(c.Leading.Y, 0.0f);
}
