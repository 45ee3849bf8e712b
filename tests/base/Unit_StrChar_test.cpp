// Visible characters, hidden elements and half-width columns.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "base/Unit_Str.h"
#include "base/Unit_StrTestText.h"

namespace {

RStrOption Basic() {
    RStrOption O;
    O.AdvancedUnicodeEnable = false;
    return O;
}

RStrOption WithTab(int32_t TabLength) {
    RStrOption O;
    O.TabLength = TabLength;
    return O;
}

struct CharCase {
    const char* Name;
    String Text;
    AInteger Starts;       // with the full grammar
    AInteger BasicStarts;  // with only surrogate pairs joined
};
// Test names carry the case's name; without this the runner prints the record's raw bytes.
void PrintTo(const CharCase& c, std::ostream* os) { *os << c.Name; }


// Each row lists where the visible characters start. Stepping forward from each start must reach
// the next one, stepping back from every element of a character must reach its start, and the
// list of starts and the count must agree, under both settings.
const CharCase CharCases[] = {
    {"ascii", u"ab", {1, 2}, {1, 2}},
    {"surrogate pair", Cps({'a', 0x20B9F, 'b'}), {1, 2, 4}, {1, 2, 4}},
    {"skin-tone modifier", Cps({'a', 0x1F44D, 0x1F3FD, 'b'}), {1, 2, 6}, {1, 2, 4, 6}},
    {"three people joined", Cps({0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467}), {1}, {1, 3, 4, 6, 7}},
    {"joined with skin tone", Cps({0x1F469, 0x1F3FD, 0x200D, 0x1F4BB, 'x'}), {1, 8}, {1, 3, 5, 6, 8}},
    {"flag with selector and joiner", Cps({0x1F3F3, 0xFE0F, 0x200D, 0x1F308}), {1}, {1, 3, 4, 5}},
    {"keycap", Cps({'1', 0x20E3, '2'}), {1, 3}, {1, 2, 3}},
    {"keycap with selector", Cps({'#', 0xFE0F, 0x20E3, 'x'}), {1, 4}, {1, 2, 3, 4}},
    {"ideographic variation sequence", Cps({0x845B, 0xE0100, 0x845B}), {1, 4}, {1, 2, 4}},
    {"two selectors", Cps({0x845B, 0xFE00, 0xFE01, 'a'}), {1, 4}, {1, 2, 3, 4}},
    {"skin tone then selector", Cps({0x1F44D, 0x1F3FD, 0xFE0F, 'a'}), {1, 6}, {1, 3, 5, 6}},
    {"two selectors then keycap", Cps({'#', 0xFE0F, 0xFE0E, 0x20E3, 'a'}), {1, 5}, {1, 2, 3, 4, 5}},
    {"skin tone and selector before joiner", Cps({0x1F44D, 0x1F3FD, 0xFE0F, 0x200D, 0x1F525}), {1},
     {1, 3, 5, 6, 7}},
    {"combining voiced mark", Cps({0x304B, 0x3099, 0x304B}), {1, 3}, {1, 2, 3}},
    {"combining accent", Cps({'e', 0x0301, 'x'}), {1, 3}, {1, 2, 3}},
    {"two accents on one letter", Cps({'a', 0x0323, 0x0302, 'b'}), {1, 4}, {1, 2, 3, 4}},
    {"accent of the extended blocks", Cps({'o', 0x1DC4, 0x1AB0, 'p'}), {1, 4}, {1, 2, 3, 4}},
    {"half mark over two letters", Cps({'o', 0xFE20, 'o', 0xFE21}), {1, 3}, {1, 2, 3, 4}},
    {"lone low surrogate", Cps({0xDC00, 'a', 0xDC01}), {1, 2, 3}, {1, 2, 3}},
    {"lone high surrogate at end", Cps({'a', 0xD800}), {1, 2}, {1, 2}},
    {"flag of two regional indicators", Cps({0x1F1EF, 0x1F1F5}), {1}, {1, 3}},
    {"regional indicators pair from the run's start", Cps({'a', 0x1F1EF, 0x1F1F5, 0x1F1FA, 0x1F1F8, 0x1F1EB, 'b'}),
     {1, 2, 6, 10, 12}, {1, 2, 4, 6, 8, 10, 12}},
    {"a lone regional indicator", Cps({0x1F1EF, 'a'}), {1, 3}, {1, 3}},
    {"trailing joiner", Cps({'a', 0x200D}), {1}, {1, 2}},
    {"modifier after a selector starts anew", Cps({0x1F44D, 0xFE0F, 0x1F3FD, 0xFE0F}), {1, 4}, {1, 3, 4, 6}},
    {"mark before a selector", Cps({'a', 0x20E3, 0xFE0F, 'b'}), {1, 3, 4}, {1, 2, 3, 4}},
    {"leading joiner", Cps({0x200D, 'a', 'b'}), {1, 3}, {1, 2, 3}},
    {"joiner joins a joiner", Cps({'a', 0x200D, 0x200D, 'b'}), {1, 4}, {1, 2, 3, 4}},
    {"three joiners", Cps({'a', 0x200D, 0x200D, 0x200D, 'b'}), {1}, {1, 2, 3, 4, 5}},
    {"lone high surrogate before a letter", Cps({0xD800, 'a', 0xD800, 0x200D, 'b'}), {1, 2, 3}, {1, 2, 3, 4, 5}},
};

class VisibleCharacters : public testing::TestWithParam<CharCase> {};

void CheckStarts(const String& Text, const AInteger& Starts, const RStrOption& O) {
    const int32_t Len = static_cast<int32_t>(Text.size());
    EXPECT_EQ(CalcCharTopElements(Text, {}, O), Starts);
    EXPECT_EQ(GetCharLength(Text, O), static_cast<int32_t>(Starts.size()));
    for (size_t K = 0; K < Starts.size(); ++K) {
        const int32_t Next = K + 1 < Starts.size() ? Starts[K + 1] : Len + 1;
        EXPECT_EQ(GetNextCharElement(Text, Starts[K], {}, O), Next) << "from " << Starts[K];
        for (int32_t E = Starts[K]; E < Next; ++E) {
            EXPECT_EQ(GetCharTopElement(Text, E, {}, O), Starts[K]) << "at " << E;
            EXPECT_EQ(GetCharElementLength(Text, E, O), Next - Starts[K]) << "at " << E;
        }
        EXPECT_EQ(GetCharAtCharIndex(Text, static_cast<int32_t>(K) + 1, O),
                  Text.substr(Starts[K] - 1, Next - Starts[K]));
        EXPECT_EQ(ElementToCharIndex(Text, Starts[K], {}, O), static_cast<int32_t>(K) + 1);
        EXPECT_EQ(CharIndexToElement(Text, 1, static_cast<int32_t>(K) + 1, {}, O), Starts[K]);
    }
}

TEST_P(VisibleCharacters, FullGrammar) { CheckStarts(GetParam().Text, GetParam().Starts, RStrOption()); }

TEST_P(VisibleCharacters, OnlySurrogatePairsJoined) {
    CheckStarts(GetParam().Text, GetParam().BasicStarts, Basic());
}

INSTANTIATE_TEST_SUITE_P(UnitStr, VisibleCharacters, testing::ValuesIn(CharCases),
                         [](const testing::TestParamInfo<CharCase>& I) {
                             std::string N = I.param.Name;
                             for (char& C : N)
                                 if (!isalnum(static_cast<unsigned char>(C))) C = '_';
                             return N;
                         });

TEST(UnitStr, ModuleSettingsAreReadUnlessACopyIsGiven) {
    const String Text = Cps({0x304B, 0x3099});
    EXPECT_EQ(GetCharLength(Text), 1);
    const RStrOption Worker = StrOption;  // a worker's own copy
    StrAdvancedUnicodeEnable = false;
    EXPECT_EQ(GetCharLength(Text), 2);
    EXPECT_EQ(GetCharLength(Text, Worker), 1);
    StrAdvancedUnicodeEnable = true;
    EXPECT_EQ(StrOption.TabLength, 4);
    EXPECT_EQ(StrVerticalRowChar, u"0123456789");
}

// A worker installs its copy once; every routine it calls without an option then reads the copy,
// whatever the window writes meanwhile, and the module-wide settings stay the main thread's.
TEST(UnitStr, AThreadRunsOnItsOwnCopy) {
    const String Text = Cps({0x304B, 0x3099}) + u"\t";
    const RStrOption Worker = Basic();  // joined marks off, tab stops of 4
    int32_t Chars = 0, Columns = 0, Unset = 0;
    StrTabLength = 12;
    std::thread([&] {
        const RThreadStrOption Own(Worker);
        Chars = GetCharLength(Text);
        Columns = GetHankakuLength(Text);
        {
            RStrOption Nested = Worker;
            Nested.TabLength = 2;
            const RThreadStrOption Inner(Nested);
            EXPECT_EQ(GetHankakuLength(Text), 6);
        }
        EXPECT_EQ(&ThreadStrOption(), &Worker);
    }).join();
    std::thread([&] { Unset = GetHankakuLength(Text); }).join();
    EXPECT_EQ(Chars, 3);
    EXPECT_EQ(Columns, 8);
    EXPECT_EQ(Unset, 12);  // a thread without a copy reads the module-wide settings
    EXPECT_EQ(GetCharLength(Text), 2);
    StrTabLength = 4;
}

TEST(UnitStr, StepsAtAndBeyondTheEnds) {
    const String Text = u"abc";
    EXPECT_EQ(GetNextCharElement(Text, 0), 1);
    EXPECT_EQ(GetNextCharElement(Text, 4), 4);
    EXPECT_EQ(GetNextCharElement(Text, 99), 4);
    EXPECT_EQ(GetCharTopElement(Text, -5), 1);
    EXPECT_EQ(GetCharTopElement(Text, 4), 4);
    EXPECT_EQ(GetNextCharElement(u"", 1), 1);
    EXPECT_EQ(GetCharElementLength(Text, 0), 0);
    EXPECT_EQ(GetCharAtElement(Text, 4), u"");
    EXPECT_EQ(GetCharAtCharIndex(Text, 4), u"");
    EXPECT_TRUE(CalcCharTopElements(u"").empty());
    // A joiner or a lone high surrogate as the last element never steps past Length + 1.
    EXPECT_EQ(GetNextCharElement(Cps({'a', 0x200D}), 1), 3);
    EXPECT_EQ(GetNextCharElement(Cps({'a', 0x200D}), 2), 3);
    EXPECT_EQ(GetNextCharElement(Cps({'a', 0xD800}), 2), 3);
}

TEST(UnitStr, ElementTests) {
    const String Pair = Cps({0x1F600});
    EXPECT_EQ(GetCodePointAt(Pair, 1), 0x1F600u);
    EXPECT_EQ(GetCodePointAt(Pair, 2), 0x1F600u);
    EXPECT_EQ(GetCodePointAt(Cps({0xDC00, 'a'}), 1), 0u);
    EXPECT_EQ(GetCodePointAt(Cps({0xD800, 'a'}), 1), 0u);
    EXPECT_EQ(GetCodePointAt(Pair, 3), 0u);
    EXPECT_TRUE(IsHighSurrogateAt(Pair, 1));
    EXPECT_TRUE(IsLowSurrogateAt(Pair, 2));
    EXPECT_EQ(GetVariationSelectorLength(Cps({0xFE0F}), 1), 1);
    EXPECT_EQ(GetVariationSelectorLength(Cps({0xE0100}), 1), 2);
    EXPECT_EQ(GetVariationSelectorLength(Cps({0xE01F0}), 1), 0);
    EXPECT_EQ(GetCombiningMarkLength(Cps({0x20E3}), 1), 1);
    EXPECT_EQ(GetCombiningMarkLength(Cps({0x309A}), 1), 1);
    EXPECT_EQ(GetCombiningMarkLength(Cps({0x0301}), 1), 1);
    EXPECT_EQ(GetCombiningMarkLength(Cps({0x20E5}), 1), 1);  // the reverse solidus overlay
    EXPECT_EQ(GetCombiningMarkLength(Cps({0x02FF}), 1), 0);
    EXPECT_EQ(GetCombiningMarkLength(Cps({0x2100}), 1), 0);
    EXPECT_TRUE(IsSkinToneModifierAt(Cps({0x1F3FF}), 2));
    EXPECT_FALSE(IsSkinToneModifierAt(Cps({0x1F3FA}), 1));
    EXPECT_TRUE(IsZeroWidthJoinerAt(Cps({0x200D}), 1));
    EXPECT_FALSE(IsZeroWidthJoinerAt(Cps({0x200D}), 2));
}

// Long texts, mostly of simple full-width characters (read in blocks), with a joiner, a voiced
// mark, a selector, a surrogate pair, a tab and hidden stretches put at random places, also at
// the ends of blocks: the character starts are those of stepping one character at a time.
TEST(UnitStr, CharStartsOfLongTextsEqualStepping) {
    // Dashes and ellipses are simple elements; the enclosing marks right after them are not.
    const String Odd[] = {Cps({0x200D}), u"\u3099", Cps({0xFE0F}),   Cps({0x20BB7}), u"\t",
                          u"a",           u"―…",     u"\u20DD", Cps({0x1F1EF}), Cps({0x1F1F5, 0x1F1EF})};
    constexpr uint32_t OddCount = std::size(Odd);
    std::mt19937 Random(64);
    for (int32_t Round = 0; Round < 200; ++Round) {
        String Text(static_cast<size_t>(100 + Random() % 400), u'あ');
        for (uint32_t K = Random() % 6; K > 0; --K) Text.insert(Random() % Text.size(), Odd[Random() % OddCount]);
        const int32_t Len = static_cast<int32_t>(Text.size());
        ABoolean Hidden(Random() % 2 ? static_cast<size_t>(Len + 1) : static_cast<size_t>(Random() % (Len + 1)));
        for (uint32_t K = Random() % 4; K > 0 && !Hidden.empty(); --K) {
            const size_t From = Random() % Hidden.size();
            for (size_t I = From; I < std::min(Hidden.size(), From + 1 + Random() % 70); ++I) Hidden[I] = true;
        }
        for (const bool Advanced : {true, false}) {
            RStrOption O;
            O.AdvancedUnicodeEnable = Advanced;
            AInteger Stepped;
            for (int32_t B = GetFirstTextElement(Text, Hidden); B <= Len; B = GetNextCharElement(Text, B, Hidden, O))
                Stepped.push_back(B);
            ASSERT_EQ(CalcCharTopElements(Text, Hidden, O), Stepped) << "round " << Round;
        }
    }
}

// Hidden markup at the start, in the middle and at the end.
TEST(UnitStr, HiddenElements) {
    const String Text = u"abcde";
    const ABoolean Middle = HiddenMask(5, {2, 3, 4});
    EXPECT_EQ(GetNextCharElement(Text, 1, Middle), 5);
    EXPECT_EQ(CalcCharTopElements(Text, Middle), (AInteger{1, 5}));
    EXPECT_EQ(GetCharTopElement(Text, 4, Middle), 1);
    EXPECT_EQ(GetCharLengthInRange(Text, 1, 5, Middle), 2);
    EXPECT_EQ(ElementToCharIndexFrom(Text, 1, 5, Middle), 2);
    EXPECT_EQ(CharIndexToElement(Text, 1, 2, Middle), 5);
    EXPECT_EQ(GetFirstTextElement(Text, Middle), 1);

    const ABoolean Start = HiddenMask(5, {1, 2});
    EXPECT_EQ(GetFirstTextElement(Text, Start), 3);
    EXPECT_EQ(CalcCharTopElements(Text, Start), (AInteger{3, 4, 5}));
    EXPECT_EQ(GetCharTopElement(Text, 2, Start), 1);
    EXPECT_EQ(ElementToCharIndexFrom(Text, 1, 4, Start), 2);
    EXPECT_EQ(CharIndexToElement(Text, 1, 1, Start), 3);

    const ABoolean End = HiddenMask(5, {4, 5});
    EXPECT_EQ(GetNextCharElement(Text, 3, End), 6);
    EXPECT_EQ(CalcCharTopElements(Text, End), (AInteger{1, 2, 3}));
    EXPECT_EQ(CharIndexToElement(Text, 1, 4, End), 6);

    EXPECT_EQ(GetFirstTextElement(Text, HiddenMask(5, {1, 2, 3, 4, 5})), 6);
    EXPECT_EQ(GetFirstTextElement(Text, nullptr), 1);
    // A mask shorter than the text hides nothing beyond its end.
    const ABoolean Short = HiddenMask(1, {1});
    EXPECT_EQ(CalcCharTopElements(Text, Short), (AInteger{2, 3, 4, 5}));
    // Hidden elements directly after a surrogate pair are stepped over with it.
    const String Emoji = Cps({0x1F600, '[', ']', 'x'});
    EXPECT_EQ(GetNextCharElement(Emoji, 1, HiddenMask(5, {3, 4})), 5);
    EXPECT_EQ(CalcCharTopElements(Emoji, HiddenMask(5, {3, 4})), (AInteger{1, 5}));
}

// Hidden markup is passed over wherever it stands in a character, as if it were not there.
TEST(UnitStr, HiddenElementsInsideACharacter) {
    const String Thumb = Cps({0x1F44D, '[', 0x1F3FD, ']', 0xFE0F, 'x'});
    const ABoolean Mask = HiddenMask(8, {3, 6});
    EXPECT_EQ(CalcCharTopElements(Thumb, Mask), (AInteger{1, 8}));
    EXPECT_EQ(GetNextCharElement(Thumb, 1, Mask), 8);
    EXPECT_EQ(GetCharTopElement(Thumb, 7, Mask), 1);
    // A selector after hidden markup that follows a selector still belongs to the character.
    const String Kanji = Cps({0x845B, 0xFE00, '|', 0xFE01, 'a'});
    EXPECT_EQ(CalcCharTopElements(Kanji, HiddenMask(5, {3})), (AInteger{1, 5}));
    EXPECT_EQ(GetCharLengthInRange(Kanji, 1, 5, HiddenMask(5, {3})), 2);
}

// Over random texts of emoji sequences, selectors, joiners, combining marks, lone surrogates and
// hidden markup: stepping forward, stepping back and the list of starts cut the same characters,
// and hiding units is the same as taking them out of the text.
namespace {

const std::vector<uint32_t> Pieces = {'a', '#', 0x304B, 0x845B, 0x1F44D, 0x1F468, 0x1F3FD, 0xFE0F, 0xFE00,
                                      0xE0100, 0x20E3, 0x3099, 0x200D, 0x200D, 0xD800, 0xDC00};

// Forward starts: from the first shown unit, step by step.
AInteger ForwardStarts(const String& Text, const ABoolean& Mask, const RStrOption& O) {
    AInteger Starts;
    const int32_t Len = static_cast<int32_t>(Text.size());
    for (int32_t I = GetFirstTextElement(Text, Mask); I <= Len;) {
        Starts.push_back(I);
        const int32_t Next = GetNextCharElement(Text, I, Mask, O);
        if (Next <= I) {
            ADD_FAILURE() << "no progress at " << I;
            break;
        }
        I = Next;
    }
    return Starts;
}

// Whether element K (1-based) is the low half of a surrogate pair.
bool IsPairLow(const String& Text, size_t K) {
    return K >= 2 && Text[K - 1] >= 0xDC00 && Text[K - 1] <= 0xDFFF && Text[K - 2] >= 0xD800 && Text[K - 2] <= 0xDBFF;
}

}  // namespace

TEST(UnitStr, SteppingForwardBackAndTheListAgree) {
    std::mt19937 Random(20240611);
    for (int Round = 0; Round < 4000; ++Round) {
        String Text;
        for (uint32_t N = Random() % 14; N > 0; --N) {
            const uint32_t Cp = Pieces[Random() % Pieces.size()];
            Text += Cps({Cp});
        }
        const int32_t Len = static_cast<int32_t>(Text.size());
        // No mask, scattered hidden elements, or hidden whole units (as markup hides them).
        ABoolean Mask;
        const uint32_t MaskKind = Random() % 3;
        if (MaskKind > 0) {
            Mask.assign(Text.size() + 1, false);
            for (size_t K = 1; K <= Text.size(); ++K) {
                if (MaskKind == 2 && IsPairLow(Text, K)) Mask[K] = Mask[K - 1];
                else Mask[K] = Random() % 4 == 0;
            }
        }
        for (const RStrOption& O : {RStrOption(), Basic()}) {
            SCOPED_TRACE(testing::Message() << "round " << Round << " advanced " << O.AdvancedUnicodeEnable);
            const AInteger Starts = ForwardStarts(Text, Mask, O);
            ASSERT_EQ(CalcCharTopElements(Text, Mask, O), Starts);
            // Stepping back from every element reaches the last start at or before it.
            for (int32_t E = 1; E <= Len; ++E) {
                const auto After = std::upper_bound(Starts.begin(), Starts.end(), E);
                const int32_t Expected = After == Starts.begin() ? 1 : *(After - 1);
                ASSERT_EQ(GetCharTopElement(Text, E, Mask, O), Expected) << "at " << E;
            }
            if (!Starts.empty()) {
                ASSERT_EQ(GetCharLengthInRange(Text, Starts.front(), Len, Mask, O), static_cast<int32_t>(Starts.size()));
            }
            // The whole width's shortcut for plain characters measures as the column walk does.
            ASSERT_EQ(GetHankakuLength(Text, O), CharIndexToHankakuColumn(Text, GetCharLength(Text, O) + 1, {}, O) - 1);
            if (MaskKind != 2) continue;
            // The same text with the hidden units taken out cuts the same characters.
            String Shown;
            AInteger Origin;
            for (size_t K = 1; K <= Text.size(); ++K) {
                if (Mask[K]) continue;
                if (!IsPairLow(Text, K)) Origin.push_back(static_cast<int32_t>(K));
                Shown += Text[K - 1];
            }
            // Unit Index of Shown starts at Top[Index]; a high and a low surrogate that only meet
            // once the hidden units between them are gone form no pair in the text, so skip.
            AInteger Top;
            for (size_t K = 1; K <= Shown.size(); ++K)
                if (!IsPairLow(Shown, K)) Top.push_back(static_cast<int32_t>(K));
            if (Top.size() != Origin.size()) continue;
            AInteger Mapped;
            for (int32_t S : CalcCharTopElements(Shown, {}, O))
                Mapped.push_back(Origin[static_cast<size_t>(std::lower_bound(Top.begin(), Top.end(), S) - Top.begin())]);
            ASSERT_EQ(Mapped, Starts);
        }
    }
}

TEST(UnitStr, CountingAndIndexes) {
    EXPECT_EQ(GetCharLengthWithoutLineBreak(u"ab\r\ncd", false), 4);
    EXPECT_EQ(GetCharLengthWithoutLineBreak(u"a b\u3000c\r\n", true), 3);
    EXPECT_EQ(GetCharLengthWithoutLineBreak(u"a b\u3000c\r\n", false), 5);
    const String Text = Cps({'a', 0x1F600, 'b'});
    EXPECT_EQ(GetCharLengthInRange(Text, 2, 3), 1);
    EXPECT_EQ(GetCharLengthInRange(Text, 0, 99), 3);
    EXPECT_EQ(GetCharLengthInRange(u"", 1, 5), 0);
    EXPECT_EQ(ElementToCharIndex(Text, 5), 4);
    EXPECT_EQ(ElementToCharIndex(u"", 1), 0);
    EXPECT_EQ(ElementToCharIndexFrom(Text, 1, 3), 3);  // inside the pair: the next character
    EXPECT_EQ(ElementToCharIndexFrom(Text, 3, 2), 1);
    EXPECT_EQ(CharIndexToElement(Text, 1, 9), 5);
}

struct LeftCase {
    String Text;
    int32_t N;
    bool AddEllipsis;
    int32_t Kind;
    String Expected;
};

TEST(UnitStr, LeftChars) {
    const LeftCase Cases[] = {
        {u"abcdef", 3, true, 1, u"ab\u2026"},
        {u"abcdef", 3, true, 0, u"ab..."},
        {u"abcdef", 3, false, 0, u"ab"},
        {u"abc", 3, true, 1, u"abc"},
        {Cps({0x1F600, 0x1F600, 0x1F600}), 5, true, 1, Cps({0x1F600, 0x1F600, 0x1F600})},
        {Cps({0x1F600, 'a', 'b'}), 3, true, 1, Cps({0x1F600, 'a', 0x2026})},
        {u"abc", 0, true, 1, u""},
    };
    for (const LeftCase& C : Cases)
        EXPECT_EQ(LeftChars(C.Text, C.N, C.AddEllipsis, C.Kind), C.Expected);
}

struct HankakuCase {
    String Text;
    bool Expected;
};

TEST(UnitStr, HalfWidthTest) {
    const HankakuCase Cases[] = {
        {u"a", true},      {u"~", true},       {u"\u00A5", true},  {u"\u00A7", false},
        {u"\u00E9", true}, {u"\u00F7", false}, {u"\u20A9", true},  {u"\u2985", true},
        {u"\u3042", false}, {u"\uFF71", true}, {u"\uFFBF", false}, {u"\uFFE8", true},
        {u"\t", false},    {u"\r", false},     {Cps({0x1F600}), false},
        {Cps({'a', 0xFE0F}), false},           {Cps({'1', 0x20E3}), false},
        // An accent keeps its letter's width; a kana voiced mark joins a full-width cell.
        {Cps({'e', 0x0301}), true},            {Cps({0xFF76, 0x3099}), false},
    };
    for (const HankakuCase& C : Cases) EXPECT_EQ(IsHankakuCharAt(C.Text, 1), C.Expected) << int(C.Text[0]);
    EXPECT_TRUE(IsHankakuCharAt(Cps({'1', 0x20E3}), 1, Basic()));
    EXPECT_FALSE(IsHankakuCharAt(u"a", 2));
}

struct WidthCase {
    String Text;
    int32_t TabLength;
    int32_t Width;
};

// Tabs reach the column after the next tab stop, from whichever column they start.
TEST(UnitStr, HalfWidthLengthWithTabs) {
    const WidthCase Cases[] = {
        {u"a\u3042\t", 4, 4},  {u"a\u3042\t", 0, 5}, {u"\t", 4, 4},        {u"abc\t", 4, 4},
        {u"abcd\t", 4, 8},     {u"abcde\t", 4, 8},   {u"\u3042\u3044\u3046\t", 4, 8},
        {u"\t\t", 4, 8},       {u"a\tb", 8, 9},      {u"", 4, 0},
        {Cps({0x1F44D, 0x1F3FD, 'a'}), 4, 3},
    };
    for (const WidthCase& C : Cases)
        EXPECT_EQ(GetHankakuLength(C.Text, WithTab(C.TabLength)), C.Width) << C.TabLength;
}

TEST(UnitStr, ColumnsAndElements) {
    EXPECT_EQ(HankakuColumnToElement(u"\u3042\u3044", 1, 2), 2);
    EXPECT_EQ(HankakuColumnToElement(u"\u3042\u3044", 1, 3), 2);
    EXPECT_EQ(HankakuColumnToElement(u"\u3042\u3044", 1, 4), 3);
    EXPECT_EQ(HankakuColumnToElement(u"\u3042\u3044", 1, 9), 3);
    EXPECT_EQ(HankakuColumnToElement(u"\u3042\u3044", 1, 1), 1);
    const String Text = u"a\u3042b\tc";
    EXPECT_EQ(CharIndexToHankakuColumn(Text, 1), 1);
    EXPECT_EQ(CharIndexToHankakuColumn(Text, 3), 4);
    EXPECT_EQ(CharIndexToHankakuColumn(Text, 5), 9);
    EXPECT_EQ(GetCharHankakuLength(Text, 2), 2);
    EXPECT_EQ(GetCharHankakuLength(Text, 4), 4);
    EXPECT_EQ(ElementToHankakuColumn(Text, 1, 5), 9);
    EXPECT_EQ(HankakuColumnToCharIndex(Text, 9), 5);
    EXPECT_EQ(HankakuColumnToCharIndex(Text, 3), 3);
    // Hidden markup takes no columns when it follows a character.
    const String Tagged = u"a[b]c";
    const ABoolean Hidden = HiddenMask(5, {2, 3, 4});
    EXPECT_EQ(CharIndexToHankakuColumn(Tagged, 2, Hidden), 2);
    EXPECT_EQ(HankakuColumnToElement(Tagged, 1, 2, Hidden), 5);
}

}  // namespace

namespace {

// The whole-text width takes a shortcut for plain characters; it must agree with the column
// reached by the general stepping, whatever the text holds.
TEST(UnitStr, WholeWidthAgreesWithColumns) {
    const String Texts[] = {
        u"吾輩は猫である。\t名前はまだ無い。",
        Cps({'a', 0x304B, 0x3099, '\t', 0x1F468, 0x200D, 0x1F469, 'b', 0xFF76, 0xFF9E}),
        Cps({'1', 0xFE0F, 0x20E3, 0x845B, 0xE0100, 0xDC00, 'x', 0xD800}),
        Cps({0x200D, 'a', 0x200D, 0x1F44D, 0x1F3FD, 0x200D}),
        Cps({'a', 0xFE0F, 0x00E9, 0x0301, 0xFF71, 0x3099, '\t', '\t'}),
    };
    for (const RStrOption& O : {RStrOption(), Basic(), WithTab(0), WithTab(8)})
        for (const String& T : Texts)
            EXPECT_EQ(GetHankakuLength(T, O),
                      ElementToHankakuColumn(T, 1, static_cast<int32_t>(T.size()) + 1, {}, O) - 1);
}

}  // namespace
