// Numbers as text and numbering styles.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "base/Unit_Str.h"
#include "base/Unit_StrTestText.h"

namespace {

// Checks the routines that write numbers as text and read them back: integers, comma lists,
// grouped and padded forms, singles, one-character numbering styles, kanji, code point names and
// hex. Most readers report failure through their result, either a default given by the caller or
// 0, so the tests pin which one applies. Where a writer has a matching reader, round trips cover
// many values and a few literal results fix the actual characters.
TEST(UnitStrNumber, IntegersAndText) {
    EXPECT_EQ(IntToText(0), u"0");
    EXPECT_EQ(IntToText(-42), u"-42");
    EXPECT_EQ(IntToText(std::numeric_limits<int32_t>::max()), u"2147483647");
    EXPECT_EQ(IntToText(std::numeric_limits<int32_t>::min()), u"-2147483648");
    // The default 99 is not in the list, so a value that fell back to it would show. The minimum
    // is left out because its text has 11 elements; -999999999 has 10, the most TextToInt reads.
    for (int32_t V : {0, 7, -7, 1234567, std::numeric_limits<int32_t>::max(), -999999999})
        EXPECT_EQ(TextToInt(IntToText(V), 99), V);

    struct Case {
        String Text;
        int32_t Default;
        int32_t Expected;
    };
    // Length is judged before content. "2147483648" has 10 elements, passes that limit, then fails
    // on range and gives the default 7, whereas an 11-element text gives 0 whatever the default
    // is.
    const Case Cases[] = {
        {u"12", 7, 12},          {u"+12", 7, 12},         {u"-0", 7, 0},
        {u"12a", 7, 7},          {u"", 7, 7},             {u"-", 7, 7},
        {u" 12", 7, 7},          {u"１２", 7, 7},         {u"2147483648", 7, 7},
        {u"12345678901", 7, 0},  // longer than 10 elements: 0, not the default
        {u"-2147483648", 7, 0},  // 11 elements, so not read even though it is in range
        {u"0000000012", 7, 12},
    };
    for (const Case& C : Cases) EXPECT_EQ(TextToInt(C.Text, C.Default), C.Expected);
}

TEST(UnitStrNumber, IntegerLists) {
    EXPECT_EQ(IntegersToText({1, -2, 30}, u","), u"1,-2,30");
    EXPECT_EQ(IntegersToText({}, u","), u"");
    // An empty field at the start or in the middle counts as 0, but a comma at the end adds no
    // value, so "1,2," holds two numbers.
    EXPECT_EQ(CommaTextToIntegers(u"1,,3"), (AInteger{1, 0, 3}));
    EXPECT_EQ(CommaTextToIntegers(u"1,2,"), (AInteger{1, 2}));
    EXPECT_EQ(CommaTextToIntegers(u",5"), (AInteger{0, 5}));
    EXPECT_EQ(CommaTextToIntegers(u""), AInteger{});
    const AInteger Sizes{120, 0, -5, 33};
    EXPECT_EQ(CommaTextToIntegers(IntegersToText(Sizes, u",")), Sizes);
}

TEST(UnitStrNumber, Grouping) {
    EXPECT_EQ(IntToTextFormat(999, 0, true, false), u"999");
    EXPECT_EQ(IntToTextFormat(1000, 0, true, false), u"1,000");
    EXPECT_EQ(IntToTextFormat(2147483647, 0, true, false), u"2,147,483,647");
    EXPECT_EQ(IntToTextFormat(42, 5, false, true), u"00042");
    EXPECT_EQ(IntToTextFormat(42, 5, false, false), u"   42");
    // The width counts digits, not separators: 5 is padded to six places and then grouped, giving
    // seven elements. The separator is a comma only when a real digit stands to its left, so 5
    // gives "000 005" and 1234 gives "001,234". Int64ToTextFormat below writes the comma even
    // between filler zeros.
    EXPECT_EQ(IntToTextFormat(5, 6, true, false), String(6, u' ') + u"5");  // one space groups
    EXPECT_EQ(IntToTextFormat(5, 6, true, true), u"000 005");
    EXPECT_EQ(IntToTextFormat(1234, 6, true, true), u"001,234");
    EXPECT_EQ(IntToTextFormat(12, 1, false, true), u"12");
    EXPECT_EQ(IntToTextFormat(-1234, 0, true, false), u"-1,234");
    EXPECT_EQ(IntToCommaText(1234567), u"1,234,567");
    EXPECT_EQ(Int64ToTextFormat(5, 6, true, true), u"000,005");
    EXPECT_EQ(Int64ToTextFormat(9876543210123LL, 0, true, false), u"9,876,543,210,123");
}

TEST(UnitStrNumber, Singles) {
    // With the sign asked for, zero gets a space in its place, so " 0.0" is as long as "+2.5".
    EXPECT_EQ(SingleToText(0.0f, 1, true), u" 0.0");
    EXPECT_EQ(SingleToText(2.5f, 1, true), u"+2.5");
    EXPECT_EQ(SingleToText(-2.5f, 1, true), u"-2.5");
    EXPECT_EQ(SingleToText(1.25f, 1, false), u"1.3");  // halves away from zero
    EXPECT_EQ(SingleToText(0.1f, 3, false), u"0.100");
    EXPECT_EQ(SingleToText(123456.789f, 3, false), u"123456.800");  // 7 significant digits
    EXPECT_EQ(SingleToText(9.99f, 0, false), u"10");
    EXPECT_EQ(SingleToText(0.004f, 2, false), u"0.00");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(SingleToText(-0.004f, 2, false), u"0.00");
    EXPECT_EQ(SingleToText(0.006f, 2, false), u"0.01");

    EXPECT_FLOAT_EQ(TextToSingle(u"1.5", 9), 1.5f);
    EXPECT_FLOAT_EQ(TextToSingle(u"-.5", 9), -0.5f);
    EXPECT_FLOAT_EQ(TextToSingle(u" 2 ", 9), 2.0f);
    EXPECT_FLOAT_EQ(TextToSingle(u"1e3", 9), 1000.0f);
    EXPECT_FLOAT_EQ(TextToSingle(u"1,5", 9), 9.0f);
    EXPECT_FLOAT_EQ(TextToSingle(u"inf", 9), 9.0f);
    EXPECT_FLOAT_EQ(TextToSingle(u"", 9), 9.0f);
    EXPECT_FLOAT_EQ(TextToSingle(u"12345678.91", 9), 0.0f);  // longer than 10 elements
    EXPECT_FLOAT_EQ(HundredthsTextToSingle(u"150", 0), 1.5f);
    EXPECT_FLOAT_EQ(HundredthsTextToSingle(u"x", 250), 2.5f);
    // Hundredths are cut toward zero, not rounded as in SingleToText: 1.239 is 123.9 hundredths
    // and gives 123.
    EXPECT_EQ(SingleToHundredthsText(1.239f), u"123");
    EXPECT_EQ(SingleToHundredthsText(-1.239f), u"-123");
}

// Every hundredths value a setting file can hold comes back as the same text.
TEST(UnitStrNumber, HundredthsRoundTrip) {
    // Because the way back cuts, a float lying just under its hundredth could come back one lower.
    // The float nearest 0.29 is such a value, yet "29" must return as "29".
    for (int32_t H = -20000; H <= 20000; ++H) {
        const String Text = IntToText(H);
        ASSERT_EQ(SingleToHundredthsText(HundredthsTextToSingle(Text, 0)), Text);
    }
}

struct StyleCase {
    const char* Name;
    // The table passes bare function names, so giving one of these functions an overload would
    // make its row ambiguous and stop it compiling.
    std::function<String(int32_t)> Write;
    std::function<int32_t(const String&)> Read;
    // The last number the style can write; the test also asks for Count + 1 and expects empty
    // text.
    int32_t Count;
};

TEST(UnitStrNumber, NumberingStylesRoundTrip) {
    const StyleCase Styles[] = {
        {"circled", IntToCircledNumber, CircledNumberToInt, 50},
        {"black circled", IntToBlackCircledNumber, BlackCircledNumberToInt, 20},
        {"roman", IntToRomanNumeral, RomanNumeralToInt, 12},
        {"small roman", IntToSmallRomanNumeral, SmallRomanNumeralToInt, 12},
        {"upper", IntToUpperAlphabet, UpperAlphabetToInt, 26},
        {"lower", IntToLowerAlphabet, LowerAlphabetToInt, 26},
        {"hiragana aiueo", IntToHiraganaAiueo, HiraganaAiueoToInt, 46},
        {"katakana aiueo", IntToKatakanaAiueo, KatakanaAiueoToInt, 46},
        {"hiragana iroha", IntToHiraganaIroha, HiraganaIrohaToInt, 47},
        {"katakana iroha", IntToKatakanaIroha, KatakanaIrohaToInt, 47},
    };
    for (const StyleCase& S : Styles) {
        for (int32_t N = 1; N <= S.Count; ++N) {
            const String T = S.Write(N);
            // Each number is a single UTF-16 element. An ASSERT is used because reading back a
            // text of another length would tell nothing more.
            ASSERT_EQ(T.size(), 1u) << S.Name << " " << N;
            EXPECT_EQ(S.Read(T), N) << S.Name;
        }
        // Numbers start at 1, which leaves 0 free to mean "not a number of this style" when
        // reading.
        EXPECT_EQ(S.Write(0), u"") << S.Name;
        EXPECT_EQ(S.Write(S.Count + 1), u"") << S.Name;
        EXPECT_EQ(S.Read(u""), 0) << S.Name;
        EXPECT_EQ(S.Read(u"?"), 0) << S.Name;
        EXPECT_EQ(S.Read(S.Write(1) + S.Write(2)), 0) << S.Name;  // two characters are no number
    }
    // A round trip would still pass if writer and reader were shifted alike, so these lines fix
    // real characters. The black circled 11 matters because the code points are not continuous
    // there: 10 is U+277F and 11 is U+24EB.
    EXPECT_EQ(IntToCircledNumber(50), u"㊿");
    EXPECT_EQ(IntToHiraganaIroha(47), u"す");
    EXPECT_EQ(KatakanaAiueoToInt(u"ン"), 46);
    EXPECT_EQ(IntToBlackCircledNumber(11), u"⓫");
}

TEST(UnitStrNumber, KanjiNumbers) {
    struct Case {
        int32_t Value;
        String Kanji;
    };
    // A leading 一 is dropped before 十, 百 and 千 but kept before 万 and 億, so 1001 is 千一 and 10000 is
    // 一万. Places holding zero write nothing: 20010 is 二万 followed by 十. Zero and negative values
    // give empty text.
    const Case Cases[] = {
        {1, u"一"},          {10, u"十"},       {11, u"十一"},          {110, u"百十"},
        {1001, u"千一"},     {12345, u"一万二千三百四十五"},            {20010, u"二万十"},
        {100000, u"十万"},   {100000000, u"一億"},                      {10000, u"一万"},
        {2147483647, u"二十一億四千七百四十八万三千六百四十七"},      {0, u""},
        {-5, u""},
    };
    for (const Case& C : Cases) EXPECT_EQ(IntToKanjiNumber(C.Value), C.Kanji) << C.Value;

    EXPECT_EQ(IntToZenkakuText(-12), u"－１２");
    EXPECT_EQ(IntToKanjiDigits(2024), u"二〇二四");
    // Only the digit-by-digit form reads back, each kanji being one decimal place, so 一二 is 12.
    for (int32_t V : {0, 7, 2024, 1000000, 2147483647}) EXPECT_EQ(KanjiNumberToInt(IntToKanjiDigits(V)), V);
    EXPECT_EQ(KanjiNumberToInt(u"一二"), 12);
    EXPECT_EQ(KanjiNumberToInt(u"三百五十"), 0);  // units are not read
    EXPECT_EQ(KanjiNumberToInt(u""), 0);
}

TEST(UnitStrNumber, CodePointNames) {
    EXPECT_EQ(GetCodePointsHexText(Cps({0x1F600})), u"0001F600");
    EXPECT_EQ(GetCodePointsHexText(Cps({0x1F44D, 0x1F3FB})), u"0001F44D_0001F3FB_0001F3FB");
    // The selector U+FE0F is left out of the name; each remaining code point is written as eight
    // hex digits, joined by "_".
    EXPECT_EQ(GetCodePointsHexText(Cps({'1', 0xFE0F, 0x20E3})), u"00000031_000020E3");
    EXPECT_EQ(GetCodePointsHexText(u"a"), u"00000061");
    EXPECT_EQ(GetCodePointsHexText(u""), u"");
    EXPECT_EQ(GetCodePointsHexText(Cps({0xDC00})), u"00000000");
}

TEST(UnitStrNumber, HexDigits) {
    const String Digits = u"0123456789ABCDEFabcdef";
    const int32_t Values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (size_t K = 0; K < Digits.size(); ++K) EXPECT_EQ(HexDigitValue(Digits[K]), Values[K]) << K;
    // The ASCII signs and letters here sit directly outside the three digit ranges, such as "/"
    // before "0" and "G" after "F", to catch a bound that is off by one. The last two are a
    // full-width 0 and A, which are refused.
    for (Char C : {u'G', u'g', u'/', u':', u'@', u'`', u' ', u'\uFF10', u'\uFF21'}) EXPECT_EQ(HexDigitValue(C), -1);
    EXPECT_EQ(IntToHexText(0xFF8000u, 6), u"FF8000");
    EXPECT_EQ(IntToHexText(0xAu, 4), u"000A");
    EXPECT_EQ(IntToHexText(0x12345678u, 4), u"5678");  // only the low digits
    EXPECT_EQ(IntToHexText(0xFFFFFFFFu, 8), u"FFFFFFFF");
    EXPECT_EQ(IntToHexText(5u, 0), u"");
}

}  // namespace
