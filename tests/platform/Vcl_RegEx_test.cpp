// Regular expressions over UTF-16 text.

#include <gtest/gtest.h>

#include "platform/Vcl_RegEx.h"

namespace {

TEST(VclRegEx, MatchesAndPositions) {
    const TRegEx R(u"(\\d+)-(\\d+)?");
    ASSERT_TRUE(R.IsValid());
    const RRegExMatch M = R.Match(u"ab12-34");
    ASSERT_TRUE(M.Success);
    // Positions count from 1: the match starts at the third element of "ab12-34", and group 2
    // ("34") at the sixth.
    EXPECT_EQ(M.Index, 3);
    EXPECT_EQ(M.Length, 5);
    EXPECT_EQ(M.Value, u"12-34");
    ASSERT_EQ(M.Groups.size(), 3u);
    EXPECT_EQ(M.Groups[1].Value, u"12");
    EXPECT_EQ(M.Groups[2].Index, 6);

    // The optional group takes no part in matching "7-", yet it keeps its entry in Groups with
    // Success false.
    const RRegExMatch Optional = R.Match(u"7-x");
    ASSERT_TRUE(Optional.Success);
    EXPECT_FALSE(Optional.Groups[2].Success);

    // The search starts at element 4, the space, but Index still counts from the start of the
    // whole text.
    EXPECT_EQ(R.Match(u"1-2 3-4", 4).Index, 5);
    EXPECT_FALSE(R.Match(u"1-2", 9).Success);
    EXPECT_FALSE(R.IsMatch(u"abc"));
}

TEST(VclRegEx, JapaneseAndSurrogatePairs) {
    EXPECT_TRUE(TRegEx::IsMatch(u"吾輩は猫である", u"^吾輩.猫"));
    // "." takes a surrogate pair whole, and positions stay elements.
    const RRegExMatch M = TRegEx(u"a.b").Match(u"xa\U0001F600b");
    ASSERT_TRUE(M.Success);
    EXPECT_EQ(M.Index, 2);
    // One element each for "a" and "b" and two for the pair make 4.
    EXPECT_EQ(M.Length, 4);
    // A lone surrogate does not stop the search.
    EXPECT_TRUE(TRegEx::IsMatch(String(u"\xD800 abc"), u"abc"));
    EXPECT_TRUE(TRegEx::IsMatch(u"ABC", u"abc", true));
    EXPECT_FALSE(TRegEx::IsMatch(u"ABC", u"abc"));
}

TEST(VclRegEx, InvalidPattern) {
    const TRegEx R(u"(unclosed");
    EXPECT_FALSE(R.IsValid());
    EXPECT_FALSE(R.ErrorText().empty());
    // A pattern that failed to compile matches nothing, not even its own text.
    EXPECT_FALSE(R.IsMatch(u"(unclosed"));
}

}  // namespace
