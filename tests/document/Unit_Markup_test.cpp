// Marker spans: pairing, hidden flags and deletion, each checked on the notations' own cases
// and against a plain step-by-step version of the rules on many generated strings.

#include <gtest/gtest.h>

#include <random>

#include "document/Unit_Markup.h"
#include "document/Unit_MarkupSpan.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// Comparing and printing UTF-8 text lets a failed check show the Japanese strings readably.
std::string U8(const String& S) { return StringToUtf8(S); }

// Spans are written one after another as (start,end), so two pairs read "(1,3)(4,6)" and a result
// without spans is the empty string.
std::string Show(const ARange& Spans) {
    std::string R;
    for (const RRange& Span : Spans)
        R += "(" + std::to_string(Span.StartPosition) + "," + std::to_string(Span.EndPosition) + ")";
    return R;
}

// The flags are counted from 1 like string positions, so entry 0 belongs to no character and is
// skipped. An array of six entries therefore gives five signs, and one that is empty or holds
// entry 0 alone gives "".
std::string ShowHidden(const ABoolean& Hidden) {
    std::string R;
    for (size_t I = 1; I < Hidden.size(); ++I) R += Hidden[I] ? '#' : '.';
    return R;
}

// The rules in their plain form: fresh searches of the string and deletion in place. Slow on
// long strings, obviously right on short ones.
AInteger AllPositions(const String& S, const String& T) {
    AInteger R;
    // Each search goes on behind the whole match, so matches do not overlap: "<<<" holds "<<" at 1
    // but not again at 2.
    for (int32_t P = Pos(T, S, 1); P != 0; P = Pos(T, S, P + Length(T))) R.push_back(P);
    return R;
}

// Sets the flags of every span and returns the summed lengths. Starts are taken from the last to
// the first, each with its own search for an end, so a nested span is flagged and counted by
// itself and again as part of the outer one.
int32_t PlainMark(const String& S, const String& St, const String& En, bool Nest, ABoolean& Hidden) {
    const AInteger Starts = AllPositions(S, St);
    int32_t Count = 0;
    for (auto It = Starts.rbegin(); It != Starts.rend(); ++It) {
        const int32_t P = *It;
        // P counts from 1 while S[] counts from 0, so S[P] is the character after the bracket and
        // S[P - 2] the one before it. In 《《強調》》 the start at 1 sees its neighbour at 2 and the
        // start at 2 sees the one at 1, so neither hides anything.
        if (St == u"《" && ((P < Length(S) && S[P] == u'《') || (P > 1 && S[P - 2] == u'《'))) continue;
        // An empty end marker makes the start marker itself the span. Otherwise the search begins
        // two characters on, whatever the marker's length: in 《》x》 the end at 2 is passed over and
        // the one at 4 is taken.
        int32_t E = En.empty() ? P + Length(St) - 1 : Pos(En, S, P + 2);
        if (E == 0) continue;
        if (Nest) {
            const int32_t Inner = Pos(St, S, P + 1);
            // Another start before the found end means that this end belongs to the inner span, so
            // the next end is taken. One step is made however many starts lie between.
            if (Inner != 0 && Inner < E) {
                E = En.empty() ? 0 : Pos(En, S, E + 1);
                // A missing second end stops the whole scan and not just this start, so earlier
                // starts are left unflagged as well.
                if (E == 0) break;
            }
        }
        // E is where the end marker begins, so of a two-character end marker just the first
        // character is flagged. The size check lets the caller pass an array shorter than the
        // text.
        for (int32_t I = P; I <= E && I < static_cast<int32_t>(Hidden.size()); ++I) Hidden[I] = true;
        // The length is added even where the array was too short to take the flags, and
        // overlapping spans add up, so the sum can exceed the length of the text.
        Count += E - P + 1;
    }
    return Count;
}

// Removes spans in place. The starts are collected once before anything is deleted, while the ends
// are searched in the text as it has become.
void PlainDelete(const String& St, const String& En, bool Nest, String& S) {
    // Unlike marking, deletion does nothing without an end marker: a lone start is kept as text.
    if (St.empty() || En.empty()) return;
    const AInteger Starts = AllPositions(S, St);
    // Going from the last start to the first keeps the collected positions valid, since a deletion
    // at P moves just the characters behind it.
    for (auto It = Starts.rbegin(); It != Starts.rend(); ++It) {
        const int32_t P = *It;
        int32_t E = Pos(En, S, P + 2);
        // A span with nothing between its markers stays. In x[=]y P is 2 and E is 4, so 4 - 2 - 2
        // gives 0 and the start is passed over.
        if (E == 0 || E - Length(St) - P <= 0) continue;
        if (Nest) {
            const int32_t Inner = Pos(St, S, P + 1);
            // Inner spans have normally been deleted by now, so this mostly meets an inner span
            // that was kept for being empty. In ［＃a［＃］b］c the start at 4 is kept, the outer start
            // finds the end at 6 with that start before it, and moves on to the end at 8.
            if (Inner != 0 && Inner < E) {
                E = Pos(En, S, E + 1);
                if (E == 0) break;
            }
        }
        // The cut runs through the first character of the end marker, the same range that
        // PlainMark flags: "<<a>>" leaves ">".
        Delete(S, P, E - P + 1);
    }
}

// Lengths run from 0 to MaxLength inclusive. The generator's output is fixed by the C++ standard
// and is reduced here by plain remainders, so one seed gives the same texts with every standard
// library and a failure can be repeated.
String RandomText(std::mt19937& Random, const std::u16string& Alphabet, int32_t MaxLength) {
    String S;
    const int32_t N = static_cast<int32_t>(Random() % static_cast<uint32_t>(MaxLength + 1));
    for (int32_t I = 0; I < N; ++I) S.push_back(Alphabet[Random() % Alphabet.size()]);
    return S;
}

}  // namespace

// --- FindEnclosedSpans ---

struct RSpanCase {
    const char16_t* S;
    const char16_t* Start;
    const char16_t* End;
    // Expected spans in the form Show writes, with positions from 1 and both ends included.
    const char* Spans;
};

// Here a nested pair yields one span for the outermost markers, where marking handles the inner
// start separately. Starts without an end and ends without a start leave no entry.
TEST(MarkerSpans, FindPairsStartAndEndMarkers) {
    const RSpanCase Cases[] = {
        {u"《a》《b》", u"《", u"》", "(1,3)(4,6)"},
        {u"《a《b》c》", u"《", u"》", "(1,7)"},      // nested: the outer start takes the outer end
        {u"《a》《b", u"《", u"》", "(1,3)"},          // an open start at the end pairs with nothing
        {u"x》《a》", u"《", u"》", "(3,5)"},          // a stray end before the first start
        {u"》》《a》《b》", u"《", u"》", "(3,5)(6,8)"},
        {u"《a》》《b》", u"《", u"》", "(1,3)(5,7)"},  // a stray end between two pairs
        {u"［＃x］y［＃z］", u"［＃", u"］", "(1,4)(6,9)"},
        {u"a｜b｜", u"｜", u"", "(2,2)(4,4)"},         // without an end marker every start is a span
        {u"《a》", u"", u"》", ""},
        {u"abc", u"《", u"》", ""},
        {u"《abc", u"《", u"》", ""},
    };
    for (const RSpanCase& C : Cases)
        EXPECT_EQ(Show(FindEnclosedSpans(C.S, C.Start, C.End)), C.Spans) << StringToUtf8(C.S);
}

// --- MarkEnclosedSpans ---

struct RMarkCase {
    const char16_t* S;
    const char16_t* Start;
    const char16_t* End;
    bool Nest;
    // One sign for each character of S, as ShowHidden writes them.
    const char* Hidden;
    // The returned sum, not the number of # signs. The nested note flags 12 characters but returns
    // 16: 4 for the inner span at 7 to 10 and 12 for the outer one at 1 to 12. Without nesting the
    // outer span ends at 10, which gives 4 + 10 = 14.
    int32_t Count;
};

TEST(MarkerSpans, MarkFlagsFromTheStartToWhereTheEndBegins) {
    const RMarkCase Cases[] = {
        {u"a《b》c", u"《", u"》", false, ".###.", 3},
        {u"《《強調》》", u"《", u"》", false, "......", 0},  // a doubled bracket is no ruby bracket
        {u"《》x》", u"《", u"》", false, "####", 4},         // the end is searched from two after
        {u"［＃左に「※［＃x］」］b", u"［＃", u"］", true, "############.", 16},
        {u"［＃左に「※［＃x］」］b", u"［＃", u"］", false, "##########...", 14},
        {u"［＃a［＃b］", u"［＃", u"］", true, "...####", 4},  // nesting without a second end stops
        {u"[=lv1]a", u"[=", u"]", false, "######.", 6},
        {u"ab", u"《", u"》", false, "..", 0},
    };
    for (const RMarkCase& C : Cases) {
        const String S = C.S;
        // One entry more than the text has characters, because entry 0 is unused.
        ABoolean Hidden(S.size() + 1, false);
        EXPECT_EQ(MarkEnclosedSpans(S, C.Start, C.End, C.Nest, Hidden), C.Count) << StringToUtf8(S);
        EXPECT_EQ(ShowHidden(Hidden), C.Hidden) << StringToUtf8(S);
    }
}

// The returned count depends on the text alone. The span covers 2 to 4 and counts 3 with no array
// entries at all, and with three entries just position 2 can be flagged.
TEST(MarkerSpans, MarkKeepsWithinTheArray) {
    ABoolean Empty;
    EXPECT_EQ(MarkEnclosedSpans(u"a《b》", u"《", u"》", false, Empty), 3);
    EXPECT_TRUE(Empty.empty());
    ABoolean Short(3, false);
    EXPECT_EQ(MarkEnclosedSpans(u"a《b》", u"《", u"》", false, Short), 3);
    EXPECT_EQ(ShowHidden(Short), ".#");
}

// --- DeleteEnclosedTexts ---

struct RDeleteCase {
    const char16_t* S;
    const char16_t* Start;
    const char16_t* End;
    // Whether an end that follows an inner start is left to that inner span. ［＃a［＃］b］c becomes "c"
    // with it and "b］c" without it.
    bool Nest;
    const char16_t* Result;
};

TEST(MarkerSpans, DeleteRemovesSpansFromTheLastToTheFirst) {
    const RDeleteCase Cases[] = {
        {u"a［＃左に「※［＃x］」の注記］b", u"［＃", u"］", true, u"ab"},
        {u"［＃a［＃］b］c", u"［＃", u"］", true, u"c"},  // the kept inner span still nests
        {u"［＃a［＃］b］c", u"［＃", u"］", false, u"b］c"},
        {u"［＃a［＃b［＃c］d］e］f", u"［＃", u"］", true, u"f"},  // deeper nesting, inner first
        {u"x[=]y", u"[=", u"]", false, u"x[=]y"},                // an empty span is kept
        {u"[=lv1]本文", u"[=", u"]", false, u"本文"},
        {u"a《b》c", u"《", u"", false, u"a《b》c"},              // without an end nothing goes
        {u"a《b", u"《", u"》", false, u"a《b"},
    };
    for (const RDeleteCase& C : Cases) {
        String S = C.S;
        DeleteEnclosedTexts(C.Start, C.End, C.Nest, S);
        EXPECT_EQ(S, String(C.Result)) << StringToUtf8(C.S);
    }
}

// --- The fast forms against the plain rules ---

TEST(MarkerSpans, MarkAndDeleteAgreeWithThePlainRules) {
    // The fixed seed makes every run check the same strings.
    std::mt19937 Random(7);
    struct RMarkers {
        const char16_t* Start;
        const char16_t* End;
    };
    // The pairs differ in how the markers meet the fixed step of two: one-character markers, a
    // longer start, a start equal to its end, a two-character end, and an end that is also the
    // last character of the start.
    const RMarkers Markers[] = {{u"《", u"》"}, {u"[<", u"]"}, {u"(", u"("}, {u"<<", u">>"}, {u"ab", u"b"}};
    for (const RMarkers& M : Markers) {
        // Marker characters are put in beside ordinary ones so that short random texts often hold
        // pairs, strays and nesting. Repeats raise the odds: for "ab" and "b" the pool is a, b, b,
        // x, a, b, 《, so b comes up three times in seven. The extra 《 tests that the
        // doubled-bracket rule stays with its own marker.
        const std::u16string Alphabet = std::u16string(M.Start) + M.End + u"xab《";
        for (int32_t Round = 0; Round < 3000; ++Round) {
            const String S = RandomText(Random, Alphabet, 24);
            for (bool Nest : {false, true}) {
                ABoolean Fast(S.size() + 1, false);
                ABoolean Plain(S.size() + 1, false);
                ASSERT_EQ(MarkEnclosedSpans(S, M.Start, M.End, Nest, Fast),
                          PlainMark(S, M.Start, M.End, Nest, Plain))
                    << StringToUtf8(S);
                // Equal counts could still come from different places, so the flags are compared
                // as well.
                ASSERT_EQ(Fast, Plain) << StringToUtf8(S);
                String FastText = S;
                String PlainText = S;
                DeleteEnclosedTexts(M.Start, M.End, Nest, FastText);
                PlainDelete(M.Start, M.End, Nest, PlainText);
                ASSERT_EQ(FastText, PlainText) << StringToUtf8(S) << " nest " << Nest;
            }
        }
    }
}

// --- Body start, hidden elements and plain text ---

namespace {

// Builds the set of notations switched on for a case. The defaults leave the novel notation off,
// so most cases name just the first two.
RMarkupStatus Markup(bool Own, bool Aozora, bool Novel = false, TNovelKind Kind = nlkNarou) {
    RMarkupStatus Status;
    Status.Reflect(Own, Aozora, Novel, Kind);
    return Status;
}

// The first ten characters here and in NumberNext line up by position: （ is fourth in one and ）
// fourth in the other, so （3） reads as a pair and （3] does not. Keep both strings in step when
// adding a bracket. The last three of NumberNext, the two full stops and the comma, have no
// opening partner.
const String NumberPrev = u" 　(（[［【〈《〔";
const String NumberNext = u" 　)）]］】〉》〕.．、";

}  // namespace

// Positions count from 1, and a tag is passed just when its notation is switched on. [=lv1] takes
// 6 characters and [<0] takes 4, so the body begins at 11. An empty string gives 1, one past its
// end.
TEST(MarkupBody, BodyBeginsAfterTheLeadingTags) {
    const std::tuple<const char16_t*, RMarkupStatus, int32_t> Cases[] = {
        {u"[=lv1][<0]第一章[>0=bl]", Markup(true, false), 11},
        {u"［＃ここから２字下げ］本文", Markup(false, true), 12},
        {u"[=lv1]［＃大見出し］章", Markup(true, true), 14},
        {u"[=lv1]［＃大見出し］章", Markup(false, true), 1},   // the own tag is text here
        {u"[=lv1][<0x", Markup(true, false), 7},              // an open tag without "]" ends it
        {u"［＃未完", Markup(false, true), 1},
        {u"本文", Markup(true, true), 1},
        {u"", Markup(true, true), 1},
    };
    for (const auto& [S, Status, Top] : Cases) EXPECT_EQ(BodyTopElement(S, Status), Top) << U8(S);
}

// Text put at a paragraph's first shown place goes in front of the marks that open runs there
// and behind the paragraph's own marks.
TEST(MarkupBody, OpeningMarksStartBeforeTheRunsAtTheFirstCharacter) {
    // The third value is where inserted text would go, not where the first shown character stands.
    // In the first case 猫 is at 15, but [<0] and [<1] open runs on it, so the answer is 7, right
    // after [=ii2].
    const std::tuple<const char16_t*, RMarkupStatus, int32_t> Cases[] = {
        {u"[=ii2][<0][<1]猫[>1=it][>0=bl]", Markup(true, false), 7},
        {u"［＃２字下げ］[<0]猫[>0=bl]", Markup(true, true), 8},
        {u"［＃太字］［＃傍点］猫［＃傍点終わり］［＃太字終わり］", Markup(false, true), 1},
        {u"［＃２字下げ］｜猫《ねこ》", Markup(false, true), 8},
        {u"［＃地付き］猫", Markup(false, true), 7},                  // a note of the paragraph
        {u"［＃２字下げ］猫［＃「猫」に傍点］", Markup(false, true), 8},  // the note follows its text
        {u"［＃傍点］［＃傍点終わり］", Markup(false, true), 14},      // nothing shown, no run opens
        {u"《《｜漢字《かんじ》》》", Markup(false, false, true, nlkKakuyomu), 1},
        {u"[<0]猫[>0=bl]", Markup(false, true, true), 1},             // own tags are text here
    };
    for (const auto& [S, Status, Start] : Cases) {
        // No header lists, header characters or script marks are given, so just the notations' own
        // markup can be hidden.
        const ABoolean Hidden = MakeHiddenElements(S, nullptr, nullptr, nullptr, nullptr, u"", false, Status);
        // Top walks to the first shown character. With everything hidden it ends one past the
        // text, which is 14 for the 13 characters of the case that shows nothing.
        int32_t Top = 1;
        while (Top < static_cast<int32_t>(Hidden.size()) && Hidden[static_cast<size_t>(Top)]) ++Top;
        EXPECT_EQ(OpeningMarksStart(S, Top, Status, Hidden), Start) << U8(S);
    }
}

TEST(MarkupBody, HiddenElementsHideMarkupAndTheHeadersPassed) {
    const TStringList Levels(AString{u"□", u"□□", u"□□□"});
    // An empty array and one holding just entry 0 would both print as "", so the first gets a word
    // of its own. Code that reads the flags has to allow for the empty array, which stands for
    // nothing hidden.
    auto Show = [](const ABoolean& Hidden) { return Hidden.empty() ? std::string("empty") : ShowHidden(Hidden); };
    // Nothing given: nothing can be hidden.
    EXPECT_EQ(Show(MakeHiddenElements(u"□ 見出し", nullptr, nullptr, nullptr, nullptr, u"", false, Markup(false, false))),
              "empty");
    EXPECT_EQ(Show(MakeHiddenElements(u"□ 見出し", nullptr, nullptr, nullptr, nullptr, u"□■", false, Markup(false, false))),
              "##...");
    // The four characters of [<0], the header □□ with its blank, and the seven of the closing tag
    // are hidden, which leaves the two of 本文. The opening tag does not stop the header from being
    // found.
    EXPECT_EQ(Show(MakeHiddenElements(u"[<0]□□ 本文[>0=bl]", &Levels, nullptr, nullptr, nullptr, u"", false,
                                      Markup(true, false))),
              "#######..#######");
    // Script marks hide a half-width blank after them, not a full-width one.
    EXPECT_EQ(Show(MakeHiddenElements(u"○ 場面", nullptr, nullptr, nullptr, nullptr, u"", true, Markup(false, false))),
              "##..");
    EXPECT_EQ(Show(MakeHiddenElements(u"○　場面", nullptr, nullptr, nullptr, nullptr, u"", true, Markup(false, false))),
              "#...");
    // Once there is something to hide, even an empty text gets its unused entry 0, unlike the
    // empty array above.
    EXPECT_EQ(MakeHiddenElements(u"", nullptr, nullptr, nullptr, nullptr, u"□", false, Markup(false, false)).size(), 1u);
}

// Markup of a notation that is switched off stays as ordinary text: [=lv1] survives in the third
// case, while the ruby 《…》 goes with the second flag alone.
TEST(MarkupBody, DeleteMarkupRemovesEveryNotationSwitchedOn) {
    const std::tuple<const char16_t*, RMarkupStatus, const char16_t*> Cases[] = {
        {u"[=lv1]［＃大見出し］第一章《だいいっしょう》", Markup(true, true, true), u"第一章"},
        {u"[=lv1][<0]第一章[>0=bl]", Markup(true, false), u"第一章"},
        {u"[=lv1]第一章《だいいっしょう》", Markup(false, true), u"[=lv1]第一章"},
        {u"[=lv1]第一章", Markup(false, false), u"[=lv1]第一章"},
    };
    for (const auto& [In, Status, Out] : Cases) {
        String S = In;
        DeleteMarkup(Status, S);
        EXPECT_EQ(U8(S), U8(Out)) << U8(In);
    }
}

TEST(MarkupBody, DeleteMarkupAndHeadersOfAHeading) {
    const TStringList Levels(AString{u"□", u"□□", u"□□□"});
    const RMarkupStatus Own = Markup(true, false);
    struct RCase {
        const char16_t* S;
        // Where the wanted part begins in S, markup included. With 5 and a length of 4,
        // [<0]abcdef[>0=bl] gives "abcd". A level header is dropped just when the part begins at
        // the start of the string.
        int32_t Index;
        const TStringList* Levels;
        const char16_t* OneChar;
        bool Number;
        bool Daihon;
        const char16_t* Result;
    };
    const RCase Cases[] = {
        {u"□□ 本文", 1, &Levels, u"", false, false, u"本文"},
        {u"[<0]□□ 本文[>0=bl]", 1, &Levels, u"", false, false, u"本文"},
        {u"x□□本文", 2, &Levels, u"", false, false, u"□□本文"},   // not at the string start
        {u"■　見出し", 1, nullptr, u"□■", false, false, u"見出し"},
        {u"（3）章", 1, nullptr, u"", true, false, u"章"},
        {u"1. はじめに", 1, nullptr, u"", true, false, u" はじめに"},  // digits keep the blank
        {u"本文", 1, nullptr, u"", true, false, u"本文"},
        {u"○場面", 1, nullptr, u"", false, true, u"場面"},
        {u"[<0]abcdef[>0=bl]", 5, nullptr, u"", false, false, u"abcd"},
    };
    for (const RCase& C : Cases) {
        String S = C.S;
        DeleteMarkupAndHeaders(C.Index, 4, C.Levels, nullptr, nullptr, nullptr, C.OneChar,
                               C.Number ? NumberPrev : String(), C.Number ? NumberNext : String(),
                               false, false, C.Daihon, Own, S);
        // Cases that begin at 1 are run again on a fresh copy with the full length, and this
        // second result is the one compared. The others keep the part of four characters.
        if (C.Index == 1) {
            S = C.S;
            DeleteMarkupAndHeaders(1, Length(S), C.Levels, nullptr, nullptr, nullptr, C.OneChar,
                                   C.Number ? NumberPrev : String(), C.Number ? NumberNext : String(),
                                   false, false, C.Daihon, Own, S);
        }
        EXPECT_EQ(U8(S), U8(C.Result)) << U8(C.S);
    }
}

// --- Headings ---

TEST(MarkupHeadings, LevelHeaders) {
    // An item's place in its list is its level, so □□□ as third item means level 3. Which of the
    // four lists matched gives the folded and checked flags.
    const TStringList Plain(AString{u"□", u"□□", u"□□□", u"□□□□", u"□□□□□"});
    const TStringList Folded(AString{u"■", u"■■"});
    const TStringList Checked(AString{u"☑"});
    const TStringList FoldedChecked(AString{u"☒", u"☒☒"});
    struct RCase {
        const char16_t* S;
        int32_t Level, HeaderLength;
        bool Folded, Checked;
    };
    const RCase Cases[] = {
        {u"□□□本文", 3, 3, false, false},   // the longest item that matches wins
        {u"■■本文", 2, 2, true, false},
        {u"☑本文", 1, 1, false, true},
        {u"☒☒本文", 2, 2, true, true},
        {u"本□文", 0, 0, false, false},
        {u"□", 0, 0, false, false},          // too short to be a heading
        {u"[<0]□本文[>0=bl]", 1, 1, false, false},
    };
    for (const RCase& C : Cases) {
        // The starting values differ from what a text without a header must give, so an argument
        // the call fails to write shows up.
        int32_t Level = -1, HeaderLength = -1;
        bool F = true, K = true;
        GetLevelHeaderInfo(C.S, &Plain, &Folded, &Checked, &FoldedChecked, Markup(true, false), Level,
                           HeaderLength, F, K);
        EXPECT_EQ(Level, C.Level) << U8(C.S);
        EXPECT_EQ(HeaderLength, C.HeaderLength) << U8(C.S);
        EXPECT_EQ(F, C.Folded) << U8(C.S);
        EXPECT_EQ(K, C.Checked) << U8(C.S);
    }
    int32_t Level = -1, HeaderLength = -1;
    bool F = true, K = true;
    GetLevelHeaderInfo(u"□本文", nullptr, &Folded, nullptr, nullptr, Markup(false, false), Level, HeaderLength, F, K);
    EXPECT_EQ(Level, 0);  // without the plain list nothing is a level header
}

TEST(MarkupHeadings, OneCharacterHeaders) {
    // The kinds are 0 for no header character, 1 for one alone and 2 for one followed by a
    // half-width or full-width blank. Tags before the character are passed over.
    const std::pair<const char16_t*, int32_t> Cases[] = {
        {u"■ 見出し", 2}, {u"■　見出し", 2}, {u"■見出し", 1}, {u"■", 1}, {u"見出し", 0}, {u"", 0},
        {u"[<0]■[>0=bl]見出し", 1},
    };
    for (const auto& [S, Kind] : Cases)
        EXPECT_EQ(OneCharHeaderKind(S, u"□■◇◆○●", Markup(true, false)), Kind) << U8(S);
}

TEST(MarkupHeadings, NumberedHeaders) {
    struct RCase {
        const char16_t* S;
        // SpacesOnly changes the proposed next header and not the reading: "1.. 章" gives "2.. "
        // without it and "2." with it. The other two choose the kana order, where い is 1 with ろ
        // next, or 2 with う next. With both off, い is no number.
        bool SpacesOnly, Iroha, Aiueo;
        // A number of 0 with a positive length is still a header, one whose value was not read,
        // and the next header then starts from one: 十、 is followed by 一、. The length leaves out
        // the blank after digits, 2 for "1. ", but takes it in after letters, 3 for "B) ".
        int32_t Number, HeaderLength;
        const char16_t* Next;
    };
    const RCase Cases[] = {
        {u"1. はじめに", false, false, false, 1, 2, u"2. "},
        {u"（3）章", false, false, false, 3, 3, u"（4）"},
        {u"（3]章", false, false, false, 0, 0, u""},          // the brackets do not pair
        {u"① 章", false, false, false, 1, 2, u"② "},
        {u"①章", false, false, false, 0, 0, u""},
        {u"（①）章", false, false, false, 0, 0, u""},          // circled numbers take no brackets
        {u"09. 章", false, false, false, 9, 3, u"10. "},
        {u"9. 章", false, false, false, 9, 2, u"10. "},
        {u"1.. 章", false, false, false, 1, 2, u"2.. "},
        {u"1.. 章", true, false, false, 1, 2, u"2."},
        {u"１．章", false, false, false, 1, 2, u"２．"},
        {u"Ⅲ　章", false, false, false, 3, 2, u"Ⅳ　"},
        {u"B) 節", false, false, false, 2, 3, u"C) "},
        {u"abc def", false, false, false, 0, 4, u"a "},         // a word is no letter number
        {u"ⅡⅢ　章", false, false, false, 0, 3, u"Ⅰ　"},
        {u"三、章", false, false, false, 3, 2, u"四、"},
        {u"十、章", false, false, false, 0, 2, u"一、"},       // kanji numbers read digit by digit
        {u"い. 章", false, false, false, 0, 0, u""},
        {u"い. 章", false, true, false, 1, 3, u"ろ. "},
        {u"い. 章", false, false, true, 2, 3, u"う. "},
        {u"12345678901. 章", false, false, false, 0, 12, u"          1. "},  // too long to read
        {u"本文", false, false, false, 0, 0, u""},
    };
    for (const RCase& C : Cases) {
        int32_t Number = -1, HeaderLength = -1;
        // Rows without a header expect an empty Next, so this filler catches a call that leaves
        // the old text in place.
        String Next = u"x";
        AnalyzeNumberHeader(C.S, NumberPrev, NumberNext, 1, C.SpacesOnly, C.Iroha, C.Aiueo,
                            Markup(false, false), Number, HeaderLength, Next);
        EXPECT_EQ(Number, C.Number) << U8(C.S);
        EXPECT_EQ(HeaderLength, C.HeaderLength) << U8(C.S);
        EXPECT_EQ(U8(Next), U8(C.Next)) << U8(C.S);
    }
    int32_t Number = -1, HeaderLength = -1;
    String Next;
    // Without any characters allowed to end a number, the same "1. " is no header.
    AnalyzeNumberHeader(u"1. 章", NumberPrev, u"", 1, false, false, false, Markup(false, false), Number,
                        HeaderLength, Next);
    EXPECT_EQ(Number, 0);
    // This form passes over the leading tag, gives no header length, and proposes the next header
    // without the tag.
    GetNumberHeaderInfo(u"[=lv1]2. 章", NumberPrev, NumberNext, false, false, Markup(true, false), Number, Next);
    EXPECT_EQ(Number, 2);
    EXPECT_EQ(U8(Next), "3. ");
}

// The index is the mark's place in the list of script marks, counted from 1, and 0 means that the
// text begins with none of them. A tag in front does not hide the mark.
TEST(MarkupHeadings, SceneMarks) {
    const std::pair<const char16_t*, int32_t> Cases[] = {
        {u"＃第一話", 1}, {u"○ 公園", 2}, {u"▼", 12}, {u"公園", 0}, {u"", 0}, {u"[<0]◎x[>0=bl]", 4},
    };
    for (const auto& [S, Index] : Cases) EXPECT_EQ(SceneHashiraMarkIndex(S, Markup(true, false)), Index) << U8(S);
    String S = u"[<0]◎x[>0=bl]";
    // Just the mark is taken out. The tags around it stay, so the run they enclose keeps its
    // formatting, and a text without a mark comes back unchanged.
    DeleteSceneHashiraMark(Markup(true, false), S);
    EXPECT_EQ(U8(S), "[<0]x[>0=bl]");
    S = u"公園";
    DeleteSceneHashiraMark(Markup(true, false), S);
    EXPECT_EQ(U8(S), U8(u"公園"));
}
