// Character-type conversion between widths, kana forms and letter cases.

#include <gtest/gtest.h>

#include "base/Unit_Str.h"

namespace {

struct ConvertCase {
    String Text;
    int32_t Kind;
    String Expected;
};

TEST(UnitStrConvert, Table) {
    const ConvertCase Cases[] = {
        // to full width: voiced pairs become one letter
        {u"ｶﾞｷﾞ", 0, u"ガギ"},
        {u"ﾊﾟ", 0, u"パ"},
        {u"ｳﾞ", 0, u"ヴ"},
        {u"ｦﾝｯ", 0, u"ヲンッ"},
        {u"ﾞ", 0, u"゛"},
        {u"ｱﾞ", 0, u"ア゛"},  // no such voiced letter: the mark stands alone
        {u"A1!~z", 0, u"Ａ１！～ｚ"},
        {u"\\", 0, u"\\"},
        {u"ｰ｢｣､｡", 0, u"ー「」、。"},
        {u"あ漢", 0, u"あ漢"},
        // to half width
        {u"ガ", 1, u"ｶﾞ"},
        {u"ヴ", 1, u"ｳﾞ"},
        {u"ヲン", 1, u"ｦﾝ"},
        {u"ァ", 1, u"ｧ"},
        {u"ヰヱヮヵヶヷ", 1, u"ヰヱヮヵヶヷ"},
        {u"ー", 1, u"ｰ"},
        {u"Ａ１！～ｚ、。", 1, u"A1!~z､｡"},
        {u"\\", 1, u"\\"},
        // kana forms
        {u"ヴヮガッ", 2, u"ゔゎがっ"},
        {u"ゐゔぱ", 3, u"ヰヴパ"},
        {u"ｶ", 2, u"ｶ"},
        // case
        {u"aｂZ", 4, u"AＢZ"},
        {u"AＢz", 5, u"aｂz"},
        {u"abc", 6, u"abc"},
        {u"", 0, u""},
    };
    for (const ConvertCase& C : Cases)
        EXPECT_EQ(ConvertCharType(C.Text, C.Kind), C.Expected) << "kind " << C.Kind;
}

// Every half-width form goes to full width and back unchanged, one character at a time.
TEST(UnitStrConvert, WidthsRoundTrip) {
    const String Singles =
        u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｯｬｭｮ0123456789"
        u"､｡,.･:;?!ﾞﾟ`^_ｰ/~|\"()[]{}｢｣+-=<>$%#&*@'ABCXYZabcxyz";
    for (Char C : Singles) {
        const String Half(1, C);
        const String Full = ConvertCharType(Half, 0);
        EXPECT_NE(Full, Half) << int(C);
        EXPECT_EQ(ConvertCharType(Full, 1), Half) << int(C);
    }
    const String Voiced = u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟｳﾞ";
    const String Full = ConvertCharType(Voiced, 0);
    EXPECT_EQ(Full, u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポヴ");
    EXPECT_EQ(ConvertCharType(Full, 1), Voiced);
}

TEST(UnitStrConvert, KanaRoundTrip) {
    const String Katakana =
        u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲンヴ"
        u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォャュョッヮ";
    const String Hiragana = ConvertCharType(Katakana, 2);
    for (Char C : Hiragana) EXPECT_TRUE(C >= u'ぁ' && C <= u'ゔ') << int(C);
    EXPECT_EQ(ConvertCharType(Hiragana, 3), Katakana);
}

TEST(UnitStrConvert, TablesAndKatakanaOnly) {
    // Each pair applies to the result of the pairs before it.
    EXPECT_EQ(ReplaceCharsByTable(u"abx", u"ab", u"bc"), u"ccx");
    EXPECT_EQ(ReplaceCharsByTable(u"abx", u"", u""), u"abx");
    EXPECT_EQ(HankakuKatakanaToZenkaku(u"ｶﾞｱA1ﾞ"), u"ガアA1ﾞ");
    EXPECT_EQ(ZenkakuKatakanaToHankaku(u"ガアヵＡ１゛"), u"ｶﾞｱヵＡ１゛");
}

}  // namespace
