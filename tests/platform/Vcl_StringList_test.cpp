/*
 * Checks how TStringList turns text into entries and back, finds entries by text or name, keeps
 * them sorted and edits them in place. Some tests walk a table of rows, each with a fresh list;
 * others drive one list through many calls, so an expected index or count there depends on the
 * calls before it. Fields such as StrictDelimiter, Delimiter and Duplicates are set before the
 * call they govern.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Vcl_StringList.h"

namespace {
TStringList List(std::initializer_list<const char16_t*> items) {
    TStringList l;
    for (const char16_t* s : items) l.Add(s);
    return l;
}
}  // namespace

// Lines: CR LF after every entry; reading splits at CR LF, LF and CR alike.
TEST(VclStringList, TextSplitsAtEveryLineBreakAndJoinsWithCrLf) {
    // A break ends an entry instead of separating two, so "a\r\n" gives one entry and "\n" one
    // empty entry. Only CR directly followed by LF counts as a single break: in "a\n\r" the LF
    // ends "a" and the CR ends an empty entry.
    struct Row { const char16_t* text; AString lines; };
    const Row rows[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\r\n", {u"a"}},
        {u"a\r\n\r\n", {u"a", u""}},
        {u"a\r\rb", {u"a", u"", u"b"}},
        {u"a\nb\r\nc\rd", {u"a", u"b", u"c", u"d"}},
        {u"\n", {u""}},
        {u"a\n\r", {u"a", u""}},
    };
    for (const Row& r : rows) {
        TStringList l;
        l.SetText(r.text);
        EXPECT_EQ(l.Items(), r.lines) << "text of " << l.Count();
    }
    TStringList nul;
    // The explicit length keeps the NUL inside the String, where a plain literal would stop at it;
    // x, NUL and y make the size of 3.
    nul.SetText(String(u"x\0y\r\n", 5));
    ASSERT_EQ(nul.Count(), 1);
    EXPECT_EQ(nul[0].size(), 3u);
    EXPECT_EQ(List({u"a", u"", u"b"}).Text(), u"a\r\n\r\nb\r\n");
    EXPECT_EQ(TStringList().Text(), u"");
}

TEST(VclStringList, CommaTextQuotesBlanksCommasAndQuotes) {
    // A single empty entry needs its pair of quotes, because empty text already stands for an
    // empty list; two empty entries are told by the comma alone. A quote inside an entry is
    // doubled, and the full-width space does not call for quoting.
    struct Row { AString items; const char16_t* comma; };
    const Row rows[] = {
        {{}, u""},
        {{u""}, u"\"\""},
        {{u"", u""}, u","},
        {{u"a", u"b c", u"d,e", u"f\"g", u"テキスト"}, u"a,\"b c\",\"d,e\",\"f\"\"g\",テキスト"},
        {{u"tab\there"}, u"\"tab\there\""},
        {{u"全角　空白"}, u"全角　空白"},
    };
    for (const Row& r : rows) {
        const TStringList l(r.items);
        EXPECT_EQ(l.CommaText(), r.comma);
        TStringList back;
        back.SetCommaText(l.CommaText());
        EXPECT_EQ(back.Items(), r.items) << "round trip";
    }
}

TEST(VclStringList, ReadingCommaTextInBothModes) {
    // In standard mode blanks separate entries as commas do, so "a b,c" gives three; strict mode
    // splits at the delimiter alone and gives two, keeping outer blanks. A trailing comma adds an
    // empty entry in both. A closing quote ends its entry even without a comma after it, and a
    // missing one is tolerated.
    struct Row { const char16_t* text; bool strict; AString items; };
    const Row rows[] = {
        {u"a b,c", false, {u"a", u"b", u"c"}},
        {u"a b,c", true, {u"a b", u"c"}},
        {u"  a ,  b  ", false, {u"a", u"b"}},
        {u" a , b ", true, {u" a ", u" b "}},
        {u"a,,b", false, {u"a", u"", u"b"}},
        {u"a,", false, {u"a", u""}},
        {u"a,", true, {u"a", u""}},
        {u"\"x, \"\"y\"\"\",z", false, {u"x, \"y\"", u"z"}},
        {u"\"x, y\",z", true, {u"x, y", u"z"}},
        {u"\"open", false, {u"open"}},
        {u"\"a\"b,c", false, {u"a", u"b", u"c"}},
        {u"", false, {}},
        {u"\"\"", false, {u""}},
    };
    for (const Row& r : rows) {
        TStringList l;
        l.StrictDelimiter = r.strict;
        if (r.strict)
            l.SetDelimitedText(r.text);
        else
            l.SetCommaText(r.text);
        EXPECT_EQ(l.Items(), r.items) << (r.strict ? "strict " : "standard ") << l.Count();
    }
    // A NUL (a damaged settings value) ends an unquoted entry; quoted, it is content.
    TStringList nul;
    // The length of 7 takes in the written NUL after c and the literal's own terminator; neither
    // adds an empty entry.
    nul.SetCommaText(String(u"a\0b,c\0", 7));
    EXPECT_EQ(nul.Items(), (AString{u"a", u"b", u"c"}));
    const TStringList withNul(AString{String(u"x\0y", 3), u"z"});
    nul.SetCommaText(withNul.CommaText());
    EXPECT_EQ(nul.Items(), withNul.Items());

    TStringList strict({u"a b", u"c"});
    strict.StrictDelimiter = true;
    EXPECT_EQ(strict.DelimitedText(), u"a b,c");
    EXPECT_EQ(strict.CommaText(), u"\"a b\",c") << "comma text is always the standard mode";
    TStringList tabbed({u"a b", u"c"});
    tabbed.Delimiter = u'\t';
    tabbed.StrictDelimiter = true;
    EXPECT_EQ(tabbed.DelimitedText(), u"a b\tc");
}

TEST(VclStringList, NameValuePairs) {
    // The name ends at the first equals sign, so "Path=a=b" has the value "a=b". An entry without
    // one has neither name nor value.
    TStringList l({u"Width=10", u"noequals", u"Path=a=b", u"empty="});
    EXPECT_EQ(l.Names(0), u"Width");
    EXPECT_EQ(l.Names(1), u"");
    EXPECT_EQ(l.ValueFromIndex(2), u"a=b");
    EXPECT_EQ(l.ValueFromIndex(1), u"");
    EXPECT_EQ(l.Values(u"WIDTH"), u"10");
    EXPECT_EQ(l.Values(u"missing"), u"");
    EXPECT_EQ(l.IndexOfName(u"empty"), 3);
    // The name is matched without regard to case, but the entry is rewritten with the spelling
    // passed in.
    l.SetValue(u"width", u"20");
    EXPECT_EQ(l[0], u"width=20");
    l.SetValue(u"New", u"x");
    EXPECT_EQ(l[4], u"New=x");
    l.SetValue(u"Path", u"");
    EXPECT_EQ(l.IndexOfName(u"Path"), -1) << "an empty value deletes the entry";
    EXPECT_EQ(l.Count(), 4);
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.Values(u"WIDTH"), u"");
}

TEST(VclStringList, LookUpIgnoresCaseUnlessAsked) {
    TStringList l({u"Alpha", u"ｂｅｔａ", u"Ω"});
    EXPECT_EQ(l.IndexOf(u"ALPHA"), 0);
    EXPECT_EQ(l.IndexOf(u"ＢＥＴＡ"), 1);
    EXPECT_EQ(l.IndexOf(u"ω"), 2);
    EXPECT_EQ(l.IndexOf(u"Alph"), -1);
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOf(u"ALPHA"), -1);
    EXPECT_EQ(l.IndexOf(u"Alpha"), 0);
}

TEST(VclStringList, SortedListsAndDuplicates) {
    TStringList l({u"b", u"C", u"a", u"B"});
    l.SetSorted(true);
    EXPECT_EQ(l.Items(), (AString{u"a", u"b", u"B", u"C"})) << "stable, case ignored";
    EXPECT_EQ(l.Add(u"c"), 3) << "dupIgnore keeps the one there";
    EXPECT_EQ(l.Count(), 4);
    l.Duplicates = dupAccept;
    // An accepted duplicate goes in front of its equal: c takes index 3 and C moves to 4.
    EXPECT_EQ(l.Add(u"c"), 3);
    EXPECT_EQ(l.Count(), 5);
    l.Duplicates = dupError;
    EXPECT_THROW(l.Add(u"A"), std::invalid_argument);
    EXPECT_EQ(l.Add(u"0"), 0);
    EXPECT_EQ(l.AddMoved(u"bb"), 4) << "a text taken whole goes in order too";
    l.Delete(4);
    EXPECT_THROW(l.Insert(0, u"z"), std::logic_error);
    EXPECT_EQ(l.IndexOf(u"c"), 4);
    // A failed Find still sets the position where the text would go: in 0, a, b, B, c, C that is 4
    // for bb.
    int32_t at = -1;
    EXPECT_FALSE(l.Find(u"bb", at));
    EXPECT_EQ(at, 4);
    l.Duplicates = dupIgnore;
    l.SetText(u"y\r\nx\r\nY\r\n");
    EXPECT_EQ(l.Items(), (AString{u"x", u"y"}));
    l.SetCaseSensitive(true);
    // With case now significant, Y is no duplicate of y and sorts ahead of the small letters.
    l.Add(u"Y");
    EXPECT_EQ(l.Items(), (AString{u"Y", u"x", u"y"}));

    TStringList pairs({u"b=2", u"a=1"});
    pairs.SetSorted(true);
    pairs.SetValue(u"b", u"0");
    pairs.SetValue(u"a", u"9");
    EXPECT_EQ(pairs.Items(), (AString{u"a=9", u"b=0"}));
}

TEST(VclStringList, ObjectsTravelWithTheirEntries) {
    TStringList l;
    l.AddObject(u"b", std::make_shared<int>(2));
    l.AddObject(u"a", std::make_shared<int>(1));
    l.Add(u"c");
    l.Sort();
    EXPECT_EQ(*l.ObjectAs<int>(0), 1);
    EXPECT_EQ(*l.ObjectAs<int>(1), 2);
    EXPECT_EQ(l.Objects(2), nullptr);
    // The list becomes z, a, b, c, and deleting index 1 takes out a with its object, so b and its
    // 2 end up at index 1.
    l.Insert(0, u"z");
    l.Delete(1);
    EXPECT_EQ(*l.ObjectAs<int>(0 + 1), 2);
    EXPECT_THROW(l.Delete(3), std::out_of_range);
    EXPECT_THROW((void)l[-1], std::out_of_range);
    EXPECT_TRUE(TStringList().WriteBOM) << "a new list writes a byte-order mark";
}

TEST(VclStringList, ReplaceTextChangesOneEntryInPlace) {
    // The position may equal the length, which appends, and a count past the end is cut off: 99
    // from position 2 of "abcd" removes just "cd".
    struct Row { size_t at, count; const char16_t* text; const char16_t* after; };
    const Row rows[] = {
        {0, 0, u"x", u"xabcd"},  {4, 0, u"x", u"abcdx"}, {1, 2, u"", u"ad"},
        {1, 2, u"XYZ", u"aXYZd"}, {2, 99, u"!", u"ab!"},  {4, 5, u"", u"abcd"},
    };
    for (const Row& r : rows) {
        TStringList l = List({u"first", u"abcd", u"last"});
        l.ReplaceText(1, r.at, r.count, r.text);
        EXPECT_EQ(l.Items(), (AString{u"first", r.after, u"last"})) << r.at << "," << r.count;
    }
    TStringList l = List({u"abcd"});
    EXPECT_THROW(l.ReplaceText(0, 5, 0, u"x"), std::out_of_range);
    EXPECT_THROW(l.ReplaceText(1, 0, 0, u"x"), std::out_of_range);
    EXPECT_EQ(l[0], u"abcd");
    // A sorted list refuses the edit, as a changed text could break the order.
    l.SetSorted(true);
    EXPECT_THROW(l.ReplaceText(0, 0, 0, u"x"), std::logic_error);
}

// A long paragraph, however it came into the list, takes its first keystrokes where it lies, and
// typing on moves it to a new block only now and then (each move copies the whole paragraph).
TEST(VclStringList, LongTextsGrowInPlaceAndGeometrically) {
    const String paragraph(100000, u'あ');
    TStringList added, inserted;
    added.Add(paragraph);
    inserted.Add(u"x");
    inserted.Insert(0, paragraph);
    TStringList constructed(AString{paragraph});
    TStringList split;
    split.SetText(u"x\r\n" + paragraph + u"\r\n");
    TStringList moved;
    moved.AddMoved(String(paragraph));
    for (auto [list, index] : {std::pair{&added, 0}, {&inserted, 0}, {&constructed, 0}, {&split, 1}, {&moved, 0}}) {
        // An unchanged data pointer shows that the edit did not move the paragraph to another
        // block.
        const Char* before = (*list)[index].data();
        list->ReplaceText(index, 50000, 0, u"い");
        EXPECT_EQ((*list)[index].data(), before);
    }
    int moves = 0;
    const String typed(1000, u'う');
    for (int k = 0; k < 200; ++k) {
        const Char* before = added[0].data();
        added.ReplaceText(0, 50000, 0, typed);
        moves += added[0].data() != before;
    }
    // Growing by half each time gets from 100001 to 300001 characters in three moves, while a
    // block sized to fit would have to grow at each of the 200 steps.
    EXPECT_LE(moves, 4);
    EXPECT_EQ(added[0].size(), 300001u);
    EXPECT_EQ(added[0][50000], u'う');
    // The first insertion went in at 50000 and was pushed back by the 200 times 1000 characters
    // typed in front of it.
    EXPECT_EQ(added[0][250000], u'い');
}
