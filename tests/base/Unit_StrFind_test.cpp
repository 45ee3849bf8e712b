// Finding in text: folding, whole words, hidden elements, ranges and pairs.

#include <gtest/gtest.h>

#include "base/Unit_Str.h"
#include "base/Unit_StrSearch.h"
#include "base/Unit_StrTestText.h"

namespace {

const SFindOption None;

struct FindCase {
    const char* Name;
    String FindText;
    String Text;
    SFindOption Options;
    AInteger Expected;  // positions in Text
};

TEST(UnitStrFind, AllPositions) {
    const FindCase Cases[] = {
        {"as they are", u"ABC", u"abc", None, {}},
        {"case folded by a width-and-kana set", u"ABC", u"abc", {foZenHan, foHiraKana}, {1}},
        {"word alone folds everything", u"ABC", u"abc", {foWord}, {1}},
        {"full-width letters fold to ASCII", u"ａｂｃ", u"xABC", {foHiraKana}, {2}},
        {"width kept apart", u"ａｂｃ", u"ABC", {foZenHan, foHiraKana}, {}},
        {"katakana finds hiragana", u"アイ", u"あいアイ", {foZenHan}, {1, 3}},
        {"kana kept apart", u"アイ", u"あい", {foHiraKana}, {}},
        {"non-overlapping", u"aa", u"aaaa", None, {1, 3}},
        {"empty find text", u"", u"abc", None, {}},
        {"empty text", u"a", u"", {foWord}, {}},
        {"voiced pair found by its letter", u"ガ", u"xｶﾞy", {foHiraKana}, {2}},
        // positions after a folded pair stay those of the text given
        {"after a folded pair", u"y", u"ｶﾞｶﾞy", {foHiraKana}, {5}},
        {"half letter does not match half a pair", u"ｶ", u"ｶﾞ", {foHiraKana}, {}},
        {"whole word alone", u"abc", u"abc def", {foWord}, {1}},
        {"whole word at the end", u"abc", u"def abc", {foWord}, {5}},
        {"word inside a longer word", u"abc", u"abcd", {foWord}, {}},
        {"word after a letter", u"abc", u"xabc", {foWord}, {}},
        {"word between separators", u"abc", u"(abc).", {foWord}, {2}},
        {"kanji between full-width neighbours", u"本", u"日本語", {foWord}, {2}},
        {"whole word after a folded pair", u"abc", u"ｶﾞ abc", {foWord}, {4}},
        {"whole word judged on the text as given", u"ab", u"ab\uFF43", {foWord}, {1}},
        {"surrogate neighbour", u"a", Cps({0x1F600, 'a', 'b'}), {foWord}, {}},
    };
    for (const FindCase& C : Cases) EXPECT_EQ(FindAllTextPosEx(C.FindText, C.Text, C.Options), C.Expected) << C.Name;
}

TEST(UnitStrFind, FirstPositionFromAnOffset) {
    EXPECT_EQ(FindTextPos(u"b", u"abab"), 2);
    EXPECT_EQ(FindTextPosEx(u"b", u"abab", 3, None), 4);
    EXPECT_EQ(FindTextPosEx(u"b", u"abab", 5, None), 0);
    EXPECT_EQ(FindTextPosEx(u"b", u"abab", -3, None), 2);
    // An offset after a folded pair is an element of the text as given.
    EXPECT_EQ(FindTextPosEx(u"ガ", u"ｶﾞｶﾞ", 2, {foHiraKana}), 3);
    EXPECT_EQ(FindTextPosEx(u"ガ", u"ｶﾞｶﾞ", 4, {foHiraKana}), 0);
    EXPECT_EQ(FindTextPos(u"\r\n", u"a\r\nb"), 2);
}

// Hidden markup: a match that begins on a hidden element is skipped, and the search goes on.
TEST(UnitStrFind, HiddenElements) {
    const String Text = u"ab[ab]ab";
    const ABoolean Hidden = HiddenMask(8, {3, 4, 5, 6});
    EXPECT_EQ(FindAllTextPosEx(u"ab", Text, None, Hidden), (AInteger{1, 7}));
    EXPECT_EQ(FindTextPosEx(u"ab", Text, 2, None, Hidden), 7);
    const ABoolean First = HiddenMask(4, {1});
    EXPECT_EQ(FindTextPosEx(u"ab", u"abab", 1, None, First), 3);  // the second ends the text
    EXPECT_EQ(FindAllTextPosEx(u"ab", u"abab", None, HiddenMask(4, {1, 3})), AInteger{});
    // With folding the mask is read at the elements of the text as given.
    EXPECT_EQ(FindAllTextPosEx(u"y", u"ｶﾞy[y]", {foHiraKana}, HiddenMask(6, {4, 5, 6})), (AInteger{3}));
}

TEST(UnitStrFind, CountsRangesAndPairs) {
    EXPECT_EQ(CountText(u"\r\n", u"a\r\nb\r\n\r\n"), 3);
    EXPECT_EQ(CountText(u"", u"abc"), 0);
    EXPECT_EQ(FindAllTextPos(u"a", u"banana"), (AInteger{2, 4, 6}));

    const ARange Ranges = FindAllTextRanges(u"ab", u"xabab", None);
    ASSERT_EQ(Ranges.size(), 2u);
    EXPECT_EQ(Ranges[0].StartPosition, 2);
    EXPECT_EQ(Ranges[0].EndPosition, 3);
    EXPECT_EQ(Ranges[1].StartPosition, 4);
    EXPECT_EQ(Ranges[1].EndPosition, 5);
    const ARange Folded = FindAllTextRanges(u"ガy", u"aｶﾞyb", {foHiraKana});
    ASSERT_EQ(Folded.size(), 1u);
    EXPECT_EQ(Folded[0].StartPosition, 2);
    EXPECT_EQ(Folded[0].EndPosition, 4);

    EXPECT_EQ(FindTextPosBefore(u"a", u"banana", 4), 2);
    EXPECT_EQ(FindTextPosBefore(u"a", u"banana", 2), 0);

    const String Note = u"本文［注記］後";
    RRange R = FindEnclosingPair(Note, u"［", u"］", 4);
    EXPECT_EQ(R.StartPosition, 3);
    EXPECT_EQ(R.EndPosition, 6);
    EXPECT_TRUE(FindEnclosingPair(Note, u"［", u"］", 7).IsEmpty());
    EXPECT_TRUE(FindEnclosingPair(Note, u"［", u"］", 2).IsEmpty());
    EXPECT_TRUE(FindEnclosingPair(Note, u"", u"］", 4).IsEmpty());
    // A closing text between the nearest opening text and the place ends the search.
    EXPECT_TRUE(FindEnclosingPair(u"［a］b［c", u"［", u"］", 5).IsEmpty());
}

TEST(UnitStrFind, Normalize) {
    EXPECT_EQ(NormalizeFindText(u"ｶﾞｷﾞabアあ", false, false, false), u"がぎＡＢああ");
    EXPECT_EQ(NormalizeFindText(u"ｶﾞabア", true, false, false), u"ｶﾞABあ");
    EXPECT_EQ(NormalizeFindText(u"ｶﾞabア", true, true, true), u"ｶﾞabア");
    EXPECT_TRUE(IsWholeWordAt(u"a b", 3, 1));
    EXPECT_FALSE(IsWholeWordAt(u"a b", 0, 1));
    EXPECT_FALSE(IsWholeWordAt(u"a b", 4, 1));
}

// The fast search answers as the standard one: matches at either end, across the blocks of eight
// elements it compares at once, overlapping candidates, a start past the end and texts shorter
// than the find text.
TEST(UnitStrFind, FindInTextAnswersAsTheStandardSearch) {
    String Long;
    for (int32_t I = 0; I < 50; ++I) Long += u"地の文が続く。[<" + String(static_cast<size_t>(I % 9), u'a');
    Long += u"[>終";
    const std::u16string_view Texts[] = {u"", u"a", u"[<", u"ab[<", u"0123456[<", u"01234567[<x", u"aaab", Long};
    const std::u16string_view Finds[] = {u"", u"a", u"[<", u"aab", u"[>終", u"終", u"地の文が続く。[<aaaa", u"x"};
    for (const std::u16string_view T : Texts)
        for (const std::u16string_view F : Finds)
            for (size_t From = 0; From <= T.size() + 1; From += T.size() > 40 ? 37 : 1)
                EXPECT_EQ(FindInText(T, F, From), T.find(F, From))
                    << StringToUtf8(String(F)) << " in " << T.size() << " from " << From;
}

}  // namespace
