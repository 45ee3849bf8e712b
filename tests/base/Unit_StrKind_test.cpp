// Character kinds, emoji and word classes.

#include <gtest/gtest.h>

#include "base/Unit_Str.h"
#include "base/Unit_StrTestText.h"

namespace {

// Pins how single characters are classed: GetCharKindAt gives a numbered kind, IsEmojiAt a yes or
// no, and GetWordClassAt the coarser class that words are built from. The kind and emoji tests
// loop over tables of a text, an element index and the expected answer, while the last two tests
// call the functions directly. Expected kinds and classes are written as plain numbers, so a
// change of numbering has to be made here too.
struct KindCase {
    String Text;
    // Counts UTF-16 elements from 1, so both halves of a surrogate pair can be asked: U+20B9F is
    // kind 14 at 1 and at 2. Indexes 0 and past the end are valid questions and answer 0.
    int32_t I;
    int32_t Kind;
};

TEST(UnitStrKind, Kinds) {
    const KindCase Cases[] = {
        // outside the text
        {u"", 1, 0}, {u"a", 0, 0}, {u"a", 2, 0},
        // spaces, digits, letters
        {u" ", 1, 1}, {u"\u3000", 1, 2}, {u"5", 1, 3}, {u"a", 1, 6}, {u"Z", 1, 6},
        {u"５", 1, 8}, {u"ａ", 1, 11}, {u"Ｚ", 1, 11},
        // half-width brackets before the symbol list that also holds them
        {u"(", 1, 4}, {u"]", 1, 4}, {u"{", 1, 4}, {u"\uFF62", 1, 4}, {u"'", 1, 4}, {u"\"", 1, 4},
        {u",", 1, 5}, {u".", 1, 5}, {u"?", 1, 5}, {u"!", 1, 5}, {u"+", 1, 5}, {u"-", 1, 5},
        {u"=", 1, 5}, {u"\uFF64", 1, 5}, {u"\\", 1, 5},
        // half-width katakana come before the symbol lists
        {u"\uFF70", 1, 7}, {u"\uFF9E", 1, 7}, {u"\uFF9F", 1, 7}, {u"ｱ", 1, 7},
        // kana
        {u"ア", 1, 12}, {u"ー", 1, 12}, {Cps({0x30AB, 0x309A}), 1, 12}, {Cps({0x30AB, 0x309A}), 2, 12},
        {u"\u31F7", 1, 12}, {Cps({0x31F7, 0x309A}), 1, 12}, {Cps({0x309A}), 1, 12},
        {u"あ", 1, 13}, {u"ゔ", 1, 13},
        // punctuation and symbols
        {u"。", 1, 9}, {u"「", 1, 9}, {u"・", 1, 10}, {u"※", 1, 10}, {u"①", 1, 10},
        // kanji
        {u"々", 1, 14}, {u"〆", 1, 14}, {u"ヶ", 1, 14}, {u"\u4E00", 1, 14}, {u"\u9FA0", 1, 14},
        {u"\u9FA1", 1, 19}, {u"\uFA0E", 1, 14}, {Cps({0x20B9F}), 1, 14}, {Cps({0x20B9F}), 2, 14},
        {Cps({0x20B9F, 0xE0100}), 1, 14}, {Cps({0x845B, 0xE0100}), 3, 14}, {u"\u3190", 1, 15},
        // everything else, and the first-element rule for U+1F000..1F3FF
        {Cps({0x1F338}), 1, 10}, {Cps({0x1F600}), 1, 19}, {Cps({0x1F44D, 0x1F3FD}), 3, 19},
        {u"\u00E9", 1, 19}, {u"\t", 1, 19}, {Cps({0x2764, 0xFE0F}), 1, 19},
        {Cps({'a', 0x20E3}), 1, 6},
    };
    // The label shows the first element rather than the code point, so U+1F600 appears as d83d; an
    // empty text shows 0 instead of reading an element.
    for (const KindCase& C : Cases)
        EXPECT_EQ(GetCharKindAt(C.Text, C.I), C.Kind) << "U+" << std::hex << int(C.Text.empty() ? 0 : C.Text[0])
                                                      << " at " << std::dec << C.I;
}

struct EmojiCase {
    String Text;
    int32_t I;
    bool Emoji;
};

// A keycap needs a digit, "#" or "*", then U+20E3, with at most U+FE0F between them: '1' with
// U+FE0F alone, or 'a' with U+20E3, is no emoji. Emoji and kind are separate questions, as U+1F338
// is an emoji of kind 10 and U+1F600 one of kind 19.
TEST(UnitStrKind, Emoji) {
    const EmojiCase Cases[] = {
        {u"", 1, false},
        {u"\u00A9", 1, true},
        {u"\u00AE", 1, true},
        {Cps({'1', 0x20E3}), 1, true},
        {Cps({'#', 0x20E3}), 1, true},
        {Cps({'1', 0xFE0F, 0x20E3}), 1, true},
        {Cps({'*', 0xFE0F, 0x20E3}), 1, true},
        {Cps({'1', 0xFE0F}), 1, false},
        {Cps({'1', 0xFE0E, 0x20E3}), 1, false},
        {Cps({'a', 0x20E3}), 1, false},
        {Cps({0x1F338}), 1, true},
        {Cps({0x1F600}), 1, true},
        {Cps({0x1F600}), 2, true},
        {Cps({0x1F44D, 0x1F3FD}), 1, true},
        {u"\u203B", 1, false},
        {u"\u203C", 1, true},
        {u"\u2764", 1, true},
        {u"\u3299", 1, true},
        {u"\u329A", 1, false},
        {Cps({0x1F004}), 1, true},
        {Cps({0x1F005}), 1, false},
        {Cps({0x1FAF6}), 1, true},
        {Cps({0x1FAF7}), 1, false},
        {u"a", 1, false},
        {u"あ", 1, false},
        // Both ends of a range and the gaps around it.
        {u"\u2193", 1, false},
        {u"\u2194", 1, true},
        {u"\u2199", 1, true},
        {u"\u219A", 1, false},
        {u"\u3030", 1, true},
        {u"\u3031", 1, false},
        {u"\u303D", 1, true},
        {u"\u2B56", 1, false},
        {Cps({0x1F64F}), 1, true},
        {Cps({0x1F650}), 1, false},
        // A flag is two regional indicators; one alone is a letter.
        {Cps({0x1F1EF, 0x1F1F5}), 1, true},
        {Cps({0x1F1EF, 'a'}), 1, false},
    };
    for (const EmojiCase& C : Cases) EXPECT_EQ(IsEmojiAt(C.Text, C.I), C.Emoji) << "U+" << std::hex << int(C.Text.empty() ? 0 : C.Text[0]);
}

// Letters take the class of the digits of their width, 3 for half and 8 for full, which keeps
// "ab12" one word. The third argument turns on mail characters (17) and the fourth URL characters
// (18); a character outside the chosen set keeps its ordinary class, as "/" does in mail mode.
TEST(UnitStrKind, WordClasses) {
    EXPECT_EQ(GetWordClassAt(u"a", 1, false, false), GetWordClassAt(u"7", 1, false, false));
    EXPECT_EQ(GetWordClassAt(u"Z", 1, false, false), 3);
    EXPECT_EQ(GetWordClassAt(u"ａ", 1, false, false), GetWordClassAt(u"７", 1, false, false));
    EXPECT_EQ(GetWordClassAt(u"ａ", 1, false, false), 8);
    EXPECT_EQ(GetWordClassAt(u"あ", 1, false, false), 13);
    EXPECT_EQ(GetWordClassAt(u"@", 1, true, false), 17);
    EXPECT_EQ(GetWordClassAt(u"ａ", 1, true, false), 8);
    EXPECT_EQ(GetWordClassAt(u"/", 1, true, false), 5);
    EXPECT_EQ(GetWordClassAt(u"/", 1, false, true), 18);
    EXPECT_EQ(GetWordClassAt(u"", 1, true, true), 0);
}

// Empty text is not all digits, and one digit of the other width is enough to fail the full-width
// check.
TEST(UnitStrKind, DigitsAndLineHeadCharacters) {
    EXPECT_TRUE(IsAllHankakuDigits(u"0123"));
    EXPECT_FALSE(IsAllHankakuDigits(u""));
    EXPECT_FALSE(IsAllHankakuDigits(u"12a"));
    EXPECT_FALSE(IsAllHankakuDigits(u"１２"));
    EXPECT_TRUE(IsAllZenkakuDigits(u"１２"));
    EXPECT_FALSE(IsAllZenkakuDigits(u"１2"));
    EXPECT_FALSE(IsAllZenkakuDigits(u""));

    EXPECT_FALSE(IsProhibitTopChar(u""));
    EXPECT_TRUE(IsProhibitTopChar(u"っ"));
    EXPECT_TRUE(IsProhibitTopChar(u"」"));
    EXPECT_TRUE(IsProhibitTopChar(u"ー"));
    EXPECT_TRUE(IsProhibitTopChar(u"\uFF61"));
    EXPECT_FALSE(IsProhibitTopChar(u"あ"));
    EXPECT_FALSE(IsProhibitTopChar(u"「"));
}

}  // namespace
