#include <gtest/gtest.h>

#include "base/Unit_Ango.h"
#include "platform/Vcl_String.h"

// Known CRC-32 values of the UTF-16LE bytes, worked out independently of this code.
TEST(UnitAngo, ChecksumKnownValues) {
    struct Row {
        const char16_t* text;
        bool upper, removeWhite;
        uint32_t crc;
    };
    const Row rows[] = {
        {u"", false, false, 0},
        {u"", true, true, 0},
        {u"abc", false, false, 2912254640u},
        {u"ABC", false, false, 2677011482u},
        {u"abc", true, false, 2677011482u},
        {u"123456789", false, false, 2727405687u},
        {u"/home/user/Documents/小説.txt", false, false, 1522073084u},
        {u"/home/user/Documents/小説.txt", true, false, 2172062082u},
        {u"a b", false, false, 2241059655u},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TextChecksum(r.text, r.upper, r.removeWhite), r.crc) << StringToUtf8(r.text);
}

TEST(UnitAngo, ChecksumDropsEveryKindOfWhiteSpace) {
    const uint32_t ab = TextChecksum(u"ab", false, false);
    for (const char16_t* t : {u"a b", u"a\u3000b", u"a\tb", u"a\r\nb", u"a\u00A0b", u"a\u2028b", u" ab\u0085"})
        EXPECT_EQ(TextChecksum(t, false, true), ab) << StringToUtf8(t);
    EXPECT_NE(TextChecksum(u"a b", false, false), ab);
    // Only ASCII letters are folded.
    EXPECT_NE(TextChecksum(u"ａ", true, false), TextChecksum(u"Ａ", true, false));
    // Only white space is dropped: a zero-width space stays.
    EXPECT_NE(TextChecksum(u"a\u200Bb", false, true), ab);
}

TEST(UnitAngo, ScramblerRoundTripAndShape) {
    const String mail = u"writer.name+novel@example.jp";
    const String scrambled = EncodeAngoText(mail);
    EXPECT_EQ(scrambled.size(), mail.size());
    EXPECT_NE(scrambled, mail);
    EXPECT_EQ(DecodeAngoText(scrambled), mail);
    for (Char c : scrambled) EXPECT_TRUE(c > 0x20 && c < 0x7F);

    // Up to five characters are not rotated: each one just moves on in the alphabet.
    const String five = u"abcde";
    const String e5 = EncodeAngoText(five);
    for (size_t i = 0; i < five.size(); ++i) EXPECT_EQ(EncodeAngoText(five.substr(i, 1))[0], e5[i]);
    // Six characters: the first five scrambled ones move to the end.
    const String e6 = EncodeAngoText(u"abcdef");
    EXPECT_EQ(e6.substr(0, 1), EncodeAngoText(u"f"));
    EXPECT_EQ(e6.substr(1), e5);

    EXPECT_EQ(EncodeAngoText(u""), u"");
    EXPECT_EQ(DecodeAngoText(u""), u"");
}

TEST(UnitAngo, CharactersOutsideTheAlphabetAreLost) {
    const String text = u"key漢字 \"x\"";
    const String back = DecodeAngoText(EncodeAngoText(text));
    ASSERT_EQ(back.size(), text.size());
    EXPECT_EQ(back.substr(0, 3), u"key");
    // The kanji, the blank and the quotes all come back as one and the same character.
    EXPECT_EQ(back[3], back[4]);
    EXPECT_EQ(back[3], back[5]);
    EXPECT_EQ(back[3], back[6]);
    EXPECT_EQ(back[7], u'x');
}
