/*
 * Pins the edges of the string helpers: one-based positions, ranges clipped to the text, a default
 * for input that is not a plain number, and conversion to UTF-8 and back.
 */
#include <gtest/gtest.h>

#include "platform/Vcl_String.h"

TEST(VclString, OneBasedCopyPosDeleteInsertClip) {
    const String s = u"あいうえお";
    EXPECT_EQ(Copy(s, 2, 2), u"いう");
    // Asks for positions 0 and 1; nothing stands at 0, so one character is left.
    EXPECT_EQ(Copy(s, 0, 2), u"あ");
    EXPECT_EQ(Copy(s, 5, 9), u"お");
    EXPECT_EQ(Copy(s, 6, 1), u"");
    EXPECT_EQ(Pos(u"う", s), 3);
    EXPECT_EQ(Pos(u"う", s, 4), 0);
    EXPECT_EQ(Pos(u"", s), 0);
    String d = s;
    Delete(d, 4, 10);
    EXPECT_EQ(d, u"あいう");
    Insert(u"X", d, 99);
    EXPECT_EQ(d, u"あいうX");
}

TEST(VclString, NumbersAndCase) {
    EXPECT_EQ(StrToIntDef(u" -12 ", 0), -12);
    EXPECT_EQ(StrToIntDef(u"12a", 7), 7);
    EXPECT_EQ(StrToIntDef(u"99999999999", 7), 7);
    EXPECT_EQ(StrToIntDef(u"１２", 7), 7);
    EXPECT_TRUE(SameText(u"Option", u"OPTION"));
    EXPECT_FALSE(SameText(u"ａ", u"Ａ"));
    EXPECT_EQ(Utf8ToString(StringToUtf8(u"𠮟る")), u"𠮟る");
}
