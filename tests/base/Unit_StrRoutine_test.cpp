// General string routines: texts, words, addresses and URLs, upright digit runs, punctuation pairs.

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "base/Unit_Str.h"
#include "base/Unit_StrTestText.h"

namespace {

// Exercises the general text routines: trimming, splitting and flags, word ranges, mail addresses
// and URLs, digit runs set upright, and paired punctuation. Positions count UTF-16 elements from
// 1, range ends are inclusive, and 0 or an empty range means nothing was found. Several routines
// take a mask of hidden markup, indexed by the same positions. Word ranges are checked twice, by a
// table and by comparing random texts with a slow reference walk kept in this file.
TEST(UnitStrRoutine, Texts) {
    EXPECT_EQ(TrimSpaces(u"  \u3000ab\u3000 "), u"ab");
    EXPECT_EQ(TrimSpaces(u" \u3000 "), u"");
    // Only half-width and ideographic spaces are trimmed; a tab stays.
    EXPECT_EQ(TrimSpaces(u"\ta "), u"\ta");
    EXPECT_EQ(RepeatText(u"ab", 3), u"ababab");
    EXPECT_EQ(RepeatText(u"ab", 0), u"");
    // Two half-width spaces make one full-width space, so 5 gives two full-width and one
    // half-width. Passing true keeps them all half-width.
    EXPECT_EQ(GetSpaceText(5, false), u"\u3000\u3000 ");
    EXPECT_EQ(GetSpaceText(4, false), u"\u3000\u3000");
    EXPECT_EQ(GetSpaceText(3, true), u"   ");
    EXPECT_EQ(GetSpaceText(0, false), u"");
    EXPECT_EQ(QuoteText(u"a"), u"\"a\"");
    // Replacing goes from left to right without overlap: the first two letters become "b" and the
    // third is left.
    EXPECT_EQ(ReplaceAllText(u"aaa", u"aa", u"b"), u"ba");
    EXPECT_EQ(ReplaceAllText(u"abc", u"", u"x"), u"abc");
    EXPECT_EQ(ReplaceAllText(u"a.b.c", u".", u""), u"abc");
    // Only the pair CR LF turns into a backslash and "n"; a lone LF is kept.
    EXPECT_EQ(EscapeLineBreaks(u"a\r\nb\nc"), u"a\\nb\nc");
    EXPECT_EQ(SkipCharsInSet(u" \t", u"  \tab", 1), 4);
    // When only skipped characters remain the answer is one past the end, here 4 for three
    // elements. A start already past the end comes back unchanged, as 7 does below.
    EXPECT_EQ(SkipCharsInSet(u" ", u"   ", 2), 4);
    EXPECT_EQ(SkipCharsInSet(u" ", u"ab", 7), 7);
    EXPECT_EQ(TextBeforeSubText(u"key=value", u"="), u"key");
    // Without the delimiter this returns the whole text, while TextBeforeDelimiter returns empty
    // text. The two are not interchangeable.
    EXPECT_EQ(TextBeforeSubText(u"key", u"="), u"key");

    // The outputs start with old content to show that both are overwritten, even when a part is
    // empty. With no delimiter the whole text goes to Rest and Head is cleared.
    String Head = u"old", Rest = u"old";
    SplitAtDelimiter(u"ab|cd|ef", u"|", Head, Rest);
    EXPECT_EQ(Head, u"ab");
    EXPECT_EQ(Rest, u"cd|ef");
    SplitAtDelimiter(u"abc", u"|", Head, Rest);
    EXPECT_EQ(Head, u"");
    EXPECT_EQ(Rest, u"abc");
    SplitAtDelimiter(u"ab|", u"|", Head, Rest);
    EXPECT_EQ(Head, u"ab");
    EXPECT_EQ(Rest, u"");
    EXPECT_EQ(TextBeforeDelimiter(u"abc", u"|"), u"");
    EXPECT_EQ(TextBeforeDelimiter(u"ab|cd", u"|"), u"ab");
    EXPECT_EQ(TextAfterDelimiter(u"ab|cd", u"|"), u"cd");
    EXPECT_EQ(TextAfterDelimiter(u"abcd", u"|"), u"");

    // A delimiter at the end yields an empty last piece, yet an empty text yields no piece at all.
    EXPECT_EQ(SplitText(u"a,b,", u","), (AString{u"a", u"b", u""}));
    EXPECT_EQ(SplitText(u"abc", u","), (AString{u"abc"}));
    EXPECT_EQ(SplitText(u"a--b", u"--"), (AString{u"a", u"b"}));
    EXPECT_EQ(SplitText(u"", u","), AString{});

    EXPECT_EQ(BoolToText01(true), u"1");
    EXPECT_EQ(BoolToText(true, 1), u"true");
    EXPECT_EQ(BoolToText(false, 2), u"偽");
    EXPECT_EQ(BoolToText(true, 3), u"○");
    EXPECT_EQ(BoolToText(false, -1), u"");
    // Style -1 writes "1" or nothing, and an unknown style writes nothing even for true.
    // TextToBool reads "1" but not "true", so text written in style 1 does not read back.
    EXPECT_EQ(BoolToText(true, -1), u"1");
    EXPECT_EQ(BoolToText(true, 7), u"");
    EXPECT_TRUE(TextToBool(u"1"));
    EXPECT_FALSE(TextToBool(u"true"));
    EXPECT_TRUE(TextToBool(BoolToText01(true)));
    EXPECT_FALSE(TextToBool(BoolToText01(false)));
}

struct WordCase {
    String Text;
    int32_t I;
    // Both ends belong to the word; 0 and 0 is the empty range expected for an index outside the
    // text.
    int32_t Start, End;
};

TEST(UnitStrRoutine, Words) {
    const WordCase Cases[] = {
        {u"abc def", 2, 1, 3},
        {u"abc def", 4, 4, 4},
        {u"abc def", 7, 5, 7},
        {u"ab12 x", 3, 1, 4},                        // letters and digits are one word
        {u"漢字かな", 2, 1, 2},                       // kanji stop at kana
        {u"漢字かな", 3, 3, 4},
        {u"ａｂ１２あ", 1, 1, 4},
        {Cps({'x', 0x304B, 0x3099, 0x304D, 'y'}), 3, 2, 4},  // a combining mark stays in its word
        {Cps({0x1F600, 0x1F600, 'a'}), 2, 1, 4},     // emoji form a run of their own kind
        {u"abc", 0, 0, 0},
        {u"abc", 4, 0, 0},
    };
    for (const WordCase& C : Cases) {
        const RRange R = GetWordRange(C.Text, C.I, {}, false, false);
        EXPECT_EQ(R.StartPosition, C.Start) << C.I;
        EXPECT_EQ(R.EndPosition, C.End) << C.I;
    }
    EXPECT_EQ(GetWordStartElement(u"abc def", 7), 5);
    EXPECT_EQ(GetWordEndElement(u"abc def", 5), 7);
    // Outside the text these two clamp instead of reporting nothing: 0 gives the first element,
    // and 9 in a text of three gives 4, one past the end.
    EXPECT_EQ(GetWordStartElement(u"abc", 0), 1);
    EXPECT_EQ(GetWordEndElement(u"abc", 9), 4);
    EXPECT_EQ(GetWordAtElement(u"abc def", 6), u"def");
    EXPECT_EQ(GetWordAtElement(u"abc", 5), u"");

    const RRange Select = GetWordSelectRange(u"abc def", 2, {}, false, false);
    // The selection also takes the space after the word, so it ends at 4 where the word ends at 3.
    EXPECT_EQ(Select.EndPosition, 4);
    EXPECT_TRUE(GetWordSelectRange(u"abc", 9, {}, false, false).IsEmpty());
}

// Hidden markup inside a word does not split it.
TEST(UnitStrRoutine, WordsStepOverHiddenMarkup) {
    const String Text = u"ab[x]cd ef";
    const ABoolean Hidden = HiddenMask(10, {3, 4, 5});
    const RRange R = GetWordRange(Text, 1, Hidden, false, false);
    EXPECT_EQ(R.StartPosition, 1);
    // The hidden elements 3 to 5 lie inside the range, which therefore covers more than the
    // visible letters "abcd".
    EXPECT_EQ(R.EndPosition, 7);
    EXPECT_EQ(GetWordStartElement(Text, 7, Hidden), 1);
    EXPECT_EQ(GetWordEndElement(Text, 2, Hidden), 7);
    // Without the mask the bracket ends the word.
    EXPECT_EQ(GetWordEndElement(Text, 2), 2);
}

namespace {

// The word class of the visible character that holds element E, the character cut out of the
// text on its own (the plain way words are classed).
int32_t ClassOfCharAlone(const String& Text, int32_t E, bool Mail, bool Url, const RStrOption& O) {
    // Finds where the character begins, so that an element in its middle, such as a low surrogate
    // or a combining mark, is classed by the whole character. The cut-out text then holds no
    // neighbours that could affect the class.
    const int32_t Top = GetCharTopElement(Text, E, {}, O);
    const String Alone = Text.substr(static_cast<size_t>(Top - 1), static_cast<size_t>(GetCharElementLength(Text, Top, O)));
    return GetWordClassAt(Alone, 1, Mail, Url, O);
}

// The word range by stepping character by character with that class.
RRange PlainWordRange(const String& Text, int32_t I, const ABoolean& Mask, bool Mail, bool Url, const RStrOption& O) {
    // Stays the empty range on both early returns: an index outside the text, or a start that is
    // not of class 17 in mail mode or 18 in URL mode.
    RRange R;
    const int32_t Len = static_cast<int32_t>(Text.size());
    if (I < 1 || I > Len) return R;
    const int32_t G = GetCharTopElement(Text, I, Mask, O);
    const int32_t Class = ClassOfCharAlone(Text, G, Mail, Url, O);
    if ((Mail && Class != 17) || (Url && Class != 18)) return R;
    int32_t Start = G;
    // The order of the conditions matters. Start > 1 keeps Start - 1 inside the text, Prev is
    // assigned before it is tested, and Prev < Start makes sure each step moves back. A Prev that
    // is still hidden ends the walk, and the size check lets an empty mask mean that nothing is
    // hidden.
    for (int32_t Prev; Start > 1 && (Prev = GetCharTopElement(Text, Start - 1, Mask, O)) < Start &&
                       !(Prev < static_cast<int32_t>(Mask.size()) && Mask[Prev]) &&
                       ClassOfCharAlone(Text, Prev, Mail, Url, O) == Class;)
        Start = Prev;
    int32_t End = G;
    for (;;) {
        // Next is the following visible character, so End stops just before it and takes in marks
        // and hidden elements in between. In "ab[x]cd ef" with 3 to 5 hidden, End goes 1, 2, 6, 7;
        // the space at 8 has another class, which leaves 7. With no next character the range runs
        // to the end of the text.
        const int32_t Next = GetNextCharElement(Text, End, Mask, O);
        if (Next > Len) { End = Len; break; }
        if (ClassOfCharAlone(Text, Next, Mail, Url, O) != Class) { End = Next - 1; break; }
        End = Next;
    }
    R.RelfectRange(Start, End);
    return R;
}

}  // namespace

// Words of random texts (letters, digits, kana, kanji, mail marks, emoji, selectors, joiners,
// marks, lone surrogates, hidden elements) match stepping character by character.
TEST(UnitStrRoutine, WordsMatchPlainStepping) {
    const uint32_t Pieces[] = {'a', '1', '@', '.', ' ', 0x304B, 0x845B, 0x30A2, 0xFF21, 0x1F44D, 0x1F3FD,
                               0xFE0F, 0x20E3, 0x3099, 0x200D, 0xD800, 0xDC00};
    RStrOption Basic;
    Basic.AdvancedUnicodeEnable = false;
    // The seed is fixed and the generator is used without a distribution, whose results may differ
    // between libraries, so a round number from a failure leads to the same text again.
    std::mt19937 Random(20261214);
    for (int Round = 0; Round < 3000; ++Round) {
        String Text;
        for (uint32_t N = 1 + Random() % 12; N > 0; --N) Text += Cps({Pieces[Random() % std::size(Pieces)]});
        ABoolean Mask;
        if (Random() % 2) {
            // The mask is indexed by position from 1, hence one slot more than the text, with slot
            // 0 unused. About one element in five is hidden; the other rounds pass an empty mask.
            Mask.assign(Text.size() + 1, false);
            for (size_t K = 1; K <= Text.size(); ++K) Mask[K] = Random() % 5 == 0;
        }
        // Never both at once: the reference would then need class 17 and 18 for the same character
        // and return an empty range every time.
        const bool Mail = Random() % 3 == 0, Url = !Mail && Random() % 3 == 0;
        for (const RStrOption& O : {RStrOption(), Basic}) {
            // Goes through elements, not characters, so the second halves of pairs, marks and
            // hidden elements are asked as well.
            for (int32_t E = 1; E <= static_cast<int32_t>(Text.size()); ++E) {
                SCOPED_TRACE(testing::Message() << "round " << Round << " element " << E << " advanced "
                                                << O.AdvancedUnicodeEnable);
                const RRange Plain = PlainWordRange(Text, E, Mask, Mail, Url, O);
                const RRange R = GetWordRange(Text, E, Mask, Mail, Url, O);
                ASSERT_EQ(R.StartPosition, Plain.StartPosition);
                ASSERT_EQ(R.EndPosition, Plain.EndPosition);
                // The start and end functions take no mail or URL flag, so they can be compared
                // only for ordinary words.
                if (Mail || Url) continue;
                ASSERT_EQ(GetWordStartElement(Text, E, Mask, O), Plain.StartPosition);
                ASSERT_EQ(GetWordEndElement(Text, E, Mask, O), Plain.EndPosition);
            }
        }
    }
}

TEST(UnitStrRoutine, MailAddresses) {
    // Seven elements is the shortest address accepted; the next line drops one letter and fails.
    EXPECT_TRUE(IsMailAddressText(u"ab@c.de"));
    EXPECT_FALSE(IsMailAddressText(u"a@c.de"));   // six elements
    EXPECT_FALSE(IsMailAddressText(u"@abc.de"));
    EXPECT_FALSE(IsMailAddressText(u"abc@cde"));
    EXPECT_FALSE(IsMailAddressText(u"ab@c.d e"));

    const String Text = u"連絡先ab@c.deまで";
    const ARange R = FindMailAddressRanges(Text);
    ASSERT_EQ(R.size(), 1u);
    EXPECT_EQ(R[0].StartPosition, 4);
    EXPECT_EQ(R[0].EndPosition, 10);
    EXPECT_TRUE(FindMailAddressRanges(u"a@c.de").empty());
    // A full stop right after the address belongs to its range.
    const ARange Stop = FindMailAddressRanges(u"ab@c.de. x");
    ASSERT_EQ(Stop.size(), 1u);
    EXPECT_EQ(Stop[0].EndPosition, 8);
    // Two "@" in one run: the range is listed once.
    EXPECT_EQ(FindMailAddressRanges(u"ab@c@d.ef").size(), 1u);
    // A long run of "@" is measured once, not once for every "@" in it.
    String Long;
    for (int K = 0; K < 50000; ++K) Long += u"a@";
    Long += u".de x";
    const ARange LongRun = FindMailAddressRanges(Long);
    ASSERT_EQ(LongRun.size(), 1u);
    EXPECT_EQ(LongRun[0].StartPosition, 1);
    // 50000 times "a@" makes 100000 elements and ".de" adds three; the space ends the run.
    // Measuring it anew for each "@" would take billions of steps.
    EXPECT_EQ(LongRun[0].EndPosition, 100003);
    // An "@" on hidden markup starts nothing.
    EXPECT_TRUE(FindMailAddressRanges(u"ab@c.de", HiddenMask(7, {3})).empty());

    EXPECT_EQ(GetMailAddressAt(u"x ab@c.de y", 5), u"ab@c.de");
    EXPECT_EQ(GetMailAddressAt(u"x ab@c.de y", 1), u"");

    EXPECT_TRUE(IsMailAddress(u"user.name+tag@example.co.jp"));
    // IsMailAddress is stricter than IsMailAddressText: the domain needs a dot and more than one
    // letter after the last one, and the name must not be kana.
    EXPECT_FALSE(IsMailAddress(u"user@example"));
    EXPECT_FALSE(IsMailAddress(u"user@example.c"));
    EXPECT_FALSE(IsMailAddress(u"ユーザー@example.com"));
    EXPECT_FALSE(IsMailAddress(u"a@b.com\nx@y.com"));
    EXPECT_FALSE(IsMailAddress(u"a@b.com\n"));  // a trailing line break is not part of an address
}

TEST(UnitStrRoutine, Urls) {
    EXPECT_EQ(FindUrlRanges(u"http://abcd").size(), 1u);   // 11 elements
    EXPECT_TRUE(FindUrlRanges(u"http://abc").empty());      // 10 elements
    EXPECT_TRUE(FindUrlRanges(u"http://あいうえおかきく").empty());
    const String Text = u"見てhttps://b.jp/x?q=1とhttp://a.example";
    const ARange R = FindUrlRanges(Text);
    ASSERT_EQ(R.size(), 2u);
    EXPECT_EQ(R[0].StartPosition, 22);  // http:// first
    EXPECT_EQ(R[1].StartPosition, 3);
    EXPECT_EQ(R[1].EndPosition, 20);
    EXPECT_EQ(GetUrlAt(Text, 10), u"https://b.jp/x?q=1");
    EXPECT_EQ(GetUrlAt(Text, 1), u"");
    EXPECT_EQ(FindUrlRanges(u"file:///home/a.txt").size(), 1u);
    // A window of starts: the URLs that start in it, whole, hidden starts left out.
    const ABoolean Hidden = HiddenMask(static_cast<int32_t>(Text.size()), {22});
    struct Window {
        int32_t From, To;
        ABoolean Mask;
        std::vector<int32_t> Starts;
    };
    for (const Window& W : {Window{1, 2, {}, {}}, Window{3, 3, {}, {3}}, Window{4, 22, {}, {22}}, Window{4, 21, {}, {}},
                            Window{22, 22, {}, {22}}, Window{23, 99, {}, {}},
                            Window{-5, 99, {}, {22, 3}}, Window{1, 99, Hidden, {3}}}) {
        std::vector<int32_t> Starts;
        for (const RRange& U : FindUrlRangesStartingIn(Text, W.Mask, W.From, W.To)) {
            Starts.push_back(U.StartPosition);
            EXPECT_EQ(U.EndPosition, U.StartPosition == 3 ? 20 : static_cast<int32_t>(Text.size()));
        }
        EXPECT_EQ(Starts, W.Starts) << W.From << ".." << W.To;
    }
    EXPECT_TRUE(IsUrlText(u"https://x"));
    EXPECT_TRUE(IsUrlText(u"http://x"));
    EXPECT_FALSE(IsUrlText(u"file:///x"));
}

struct RunCase {
    String Text;
    int32_t I;
    // PosInRun counts from 1 inside the run; both are 0 when the element belongs to no run.
    int32_t PosInRun, RunLength;
};

TEST(UnitStrRoutine, VerticalRowRuns) {
    const RunCase Cases[] = {
        {u"あ12い", 2, 1, 2},
        {u"あ12い", 3, 2, 2},
        {u"a12b", 2, 0, 0},      // a half-width neighbour
        {u" 12 ", 2, 1, 2},      // spaces are fine
        {u"12", 1, 1, 2},        // so is nothing
        {u"あ123い", 2, 1, 3},
        {u"あ1234い", 2, 0, 0},  // longer than MaxLength
        {u"あ1い", 2, 0, 0},     // a single digit
        {u"あ!?い", 3, 2, 2},    // the "!?" group
        {u"あ1!い", 2, 0, 0},    // groups do not mix
        {u"あ12", 4, 0, 0},
    };
    for (const RunCase& C : Cases) {
        // Starting from -1 shows that both outputs are written even when there is no run.
        int32_t Pos = -1, Len = -1;
        GetVerticalRowRun(C.Text, C.I, 3, Pos, Len);
        EXPECT_EQ(Pos, C.PosInRun) << C.I;
        EXPECT_EQ(Len, C.RunLength) << C.I;
    }
    int32_t Pos = 0, Len = 0;
    GetVerticalRowRun(u"あ1234い", 2, 4, Pos, Len);  // 4 digits only in parentheses
    EXPECT_EQ(Len, 0);
    RStrOption Parens;
    // Replacing the character set puts the parentheses in one group with the digits, so "(12)" is
    // a run of four and the digit 1 is its second element.
    Parens.VerticalRowChar = u"0123456789()";
    GetVerticalRowRun(u"あ(12)い", 3, 4, Pos, Len, Parens);
    EXPECT_EQ(Pos, 2);
    EXPECT_EQ(Len, 4);

    EXPECT_EQ(GetVerticalRowGroupAt(u"a!5", 2), 1);
    EXPECT_EQ(GetVerticalRowGroupAt(u"a!5", 3), 2);
    EXPECT_EQ(GetVerticalRowGroupAt(u"a!5", 1), 0);
    EXPECT_EQ(GetVerticalRowGroupAt(u"a!5", 4), 0);

    // The 3 at element 7 stands alone and makes no range; the two runs are 12 at 2 to 3 and "!!"
    // at 10 to 11.
    const String Text = u"第12話と第3話、!!";
    const ARange R = FindVerticalRowRanges(Text, 3, false);
    ASSERT_EQ(R.size(), 2u);
    EXPECT_EQ(R[0].StartPosition, 2);
    EXPECT_EQ(R[0].EndPosition, 3);
    EXPECT_EQ(R[1].StartPosition, 10);
    EXPECT_EQ(FindVerticalRowRanges(Text, 3, true).size(), 1u);
    EXPECT_EQ(GetFirstVerticalRowElement(Text, 3), 2);
    EXPECT_EQ(GetFirstVerticalRowElement(u"あいう", 3), 0);
}

TEST(UnitStrRoutine, PunctuationPairs) {
    EXPECT_EQ(GetKutenKakkoPart(u"。」", 1), 1);
    EXPECT_EQ(GetKutenKakkoPart(u"。」", 2), 2);
    EXPECT_EQ(GetKutenKakkoPart(u"。）", 2), 2);
    EXPECT_EQ(GetKutenKakkoPart(u"、」", 1), 1);
    // A comma counts as the first part before a closing bracket, but that bracket is not reported
    // as the second part; after a full stop both are.
    EXPECT_EQ(GetKutenKakkoPart(u"、」", 2), 0);
    EXPECT_EQ(GetKutenKakkoPart(u"。あ", 1), 0);
    EXPECT_EQ(GetKutenKakkoPart(u"。", 1), 0);

    const String Dashes = u"―――あ――";
    // Pairs are counted from the start of each run, so the third dash has no partner and gets 0,
    // and counting begins again after あ. The five ellipses below likewise give two pairs and a 0.
    const int32_t DashExpected[] = {1, 2, 0, 0, 1, 2};
    for (int32_t I = 1; I <= 6; ++I) EXPECT_EQ(GetDoubleDashPart(Dashes, I), DashExpected[I - 1]) << I;
    const String Dots = u"……………";
    const int32_t DotExpected[] = {1, 2, 1, 2, 0};
    for (int32_t I = 1; I <= 5; ++I) EXPECT_EQ(GetDoubleEllipsisPart(Dots, I), DotExpected[I - 1]) << I;
    EXPECT_EQ(GetDoubleEllipsisPart(Dots, 6), 0);
}

}  // namespace
