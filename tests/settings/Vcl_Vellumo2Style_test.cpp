/*
 * Checks how one view row of a Vellumo 2 style turns from text into a record and back, and which
 * values a freshly initialised style holds. Row builds an expected record and ExpectView compares
 * it with the actual one, so the three tests share one way of stating a row. The reading test runs
 * a table of texts, the writing test feeds its output back to the reader, and the last looks at
 * Init and the list from GetTexts.
 */
#include <gtest/gtest.h>

#include "platform/Vcl_String.h"
#include "settings/Vcl_Vellumo2Style.h"

namespace {

// Values are handed over by position, so this order has to stay in step with RViewInfo's.
RViewInfo Row(int32_t Status, const String& Font, double Size, TFontStyleEx Style, int32_t Decorate, double Width,
              TColor Text, TColor Back, TColor Deco) {
    return {Status, Font, Size, Style, Decorate, Width, Text, Back, Deco};
}

// Size and width are compared with float tolerance, everything else exactly; a mismatch doesn't
// stop the remaining checks.
void ExpectView(const RViewInfo& A, const RViewInfo& B) {
    EXPECT_EQ(A.Status, B.Status);
    EXPECT_EQ(A.FontName, B.FontName);
    EXPECT_FLOAT_EQ(A.FontSize, B.FontSize);
    EXPECT_EQ(A.FontStyleEx, B.FontStyleEx);
    EXPECT_EQ(A.Decorate, B.Decorate);
    EXPECT_FLOAT_EQ(A.LineWidth, B.LineWidth);
    EXPECT_EQ(A.TextColor, B.TextColor);
    EXPECT_EQ(A.BackColor, B.BackColor);
    EXPECT_EQ(A.DecorateColor, B.DecorateColor);
}

}  // namespace

// Reading a view text starts from RViewInfo::Init, not from the element's own row; an empty text
// leaves the element as it is; bad items take the reading rules' values.
TEST(Vellumo2Style, ViewTexts) {
    const String PGothic = u"ＭＳ Ｐゴシック";
    struct Case {
        const char16_t* Text;
        RViewInfo Expected;
    };
    RVellumo2Style Style;
    Style.Init();
    const RViewInfo Url = Style.Url;
    const Case Cases[] = {
        {u"1,\"ＭＳ 明朝\",10.5,Bold", Row(1, u"ＭＳ 明朝", 10.5, feBold, 0, 0, 0x000000, 0xFFFFFF, 0x000000)},
        {u"0", Row(0, PGothic, 12, feNormal, 0, 0, 0x000000, 0xFFFFFF, 0x000000)},
        {u"", Url},
        {u"2 Arial 9 italic 3 1.5 clRed $00123456 clDefault",
         Row(2, u"Arial", 9, feItalic, 3, 1.5, 0x0000FF, 0x123456, Vellumo2DefaultColor)},
        {u"x,,abc,\"Bold \",,,notacolour,,", Row(0, PGothic, 0, feDefault, 0, 0, Vellumo2NoColor, 0xFFFFFF, 0)},
        {u"1,a,1,BOLDITALIC,1,1,0,0,0,extra", Row(1, u"a", 1, feBoldItalic, 1, 1, 0, 0, 0)},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Text));
        // Starting from the filled Url row makes a value that wrongly survives the reading show
        // up.
        RViewInfo Info = Url;
        TextToViewInfo(Info, C.Text);
        ExpectView(Info, C.Expected);
    }
    EXPECT_EQ(TextToFontStyleEx(u"bold"), feBold);
    // Case is ignored but a trailing blank is not, so "Bold " is no known style.
    EXPECT_EQ(TextToFontStyleEx(u"Bold "), feDefault);
}

TEST(Vellumo2Style, ViewInfoToTextLeavesUnsetItemsEmptyAndReadsBack) {
    // The two -1 values are the unset ones: they are written as nothing between commas and come
    // back as 0, so this round trip does not restore them.
    const RViewInfo Info = Row(2, u"ＭＳ 明朝", 10.5, feBold, -1, -1, 0x0000FF, Vellumo2DefaultColor, 0x123456);
    const String Text = ViewInfoToText(Info);
    EXPECT_EQ(Text, u"2,\"ＭＳ 明朝\",10.50,Bold,,,clRed,clDefault,$00123456");
    RViewInfo Back;
    TextToViewInfo(Back, Text);
    ExpectView(Back, Row(2, u"ＭＳ 明朝", 10.5, feBold, 0, 0, 0x0000FF, Vellumo2DefaultColor, 0x123456));
}

TEST(Vellumo2Style, InitGivesTheStoredDefaults) {
    RVellumo2Style S;
    S.Init();
    EXPECT_EQ(S.DefaultIndex, -1);
    EXPECT_EQ(S.Name, u"旧標準");
    EXPECT_EQ(S.FooterStr, u"&b－ &p －&b");
    EXPECT_TRUE(S.VScrollBarVisible && S.ColumnCountAuto && S.TailHang);
    EXPECT_EQ(S.PaperSize, 9);
    EXPECT_EQ(S.FooterDistanceY, 15);
    ExpectView(S.Normal, Row(1, u"ＭＳ ゴシック", 12, feNormal, 0, 0, 0x432518, 0xEFFCFC, 0x432518));
    ExpectView(S.PrintRange, Row(2, u"", 0, feDefault, 5, -1, Vellumo2DefaultColor, Vellumo2DefaultColor, 0xF0CAA6));
    ExpectView(S.Eof, Row(2, u"", 0, feNormal, -1, -1, Vellumo2DefaultColor, Vellumo2DefaultColor, 0x63AAB4));
    TStringList Texts;
    S.GetTexts(Texts);
    EXPECT_EQ(Texts.Count(), Vellumo2FieldCount);
    EXPECT_EQ(Texts[0], u"DefaultIndex=-1");
    EXPECT_NE(Texts.IndexOf(u"MarginLeft=20.00"), -1);
    EXPECT_NE(Texts.IndexOf(u"GaplineStyle=0"), -1);  // the field's name, not the stored one
}
