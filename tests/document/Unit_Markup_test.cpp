// Marker spans: pairing, hidden flags and deletion, each checked on the notations' own cases
// and against a plain step-by-step version of the rules on many generated strings.

#include <gtest/gtest.h>

#include <random>

#include "document/Unit_Markup.h"
#include "platform/Vcl_String.h"

namespace {

std::string Show(const ARange& Spans) {
    std::string R;
    for (const RRange& Span : Spans)
        R += "(" + std::to_string(Span.StartPosition) + "," + std::to_string(Span.EndPosition) + ")";
    return R;
}

std::string ShowHidden(const ABoolean& Hidden) {
    std::string R;
    for (size_t I = 1; I < Hidden.size(); ++I) R += Hidden[I] ? '#' : '.';
    return R;
}

// The rules in their plain form: fresh searches of the string and deletion in place. Slow on
// long strings, obviously right on short ones.
AInteger AllPositions(const String& S, const String& T) {
    AInteger R;
    for (int32_t P = Pos(T, S, 1); P != 0; P = Pos(T, S, P + Length(T))) R.push_back(P);
    return R;
}

int32_t PlainMark(const String& S, const String& St, const String& En, bool Nest, ABoolean& Hidden) {
    const AInteger Starts = AllPositions(S, St);
    int32_t Count = 0;
    for (auto It = Starts.rbegin(); It != Starts.rend(); ++It) {
        const int32_t P = *It;
        if (St == u"《" && ((P < Length(S) && S[P] == u'《') || (P > 1 && S[P - 2] == u'《'))) continue;
        int32_t E = En.empty() ? P + Length(St) - 1 : Pos(En, S, P + 2);
        if (E == 0) continue;
        if (Nest) {
            const int32_t Inner = Pos(St, S, P + 1);
            if (Inner != 0 && Inner < E) {
                E = En.empty() ? 0 : Pos(En, S, E + 1);
                if (E == 0) break;
            }
        }
        for (int32_t I = P; I <= E && I < static_cast<int32_t>(Hidden.size()); ++I) Hidden[I] = true;
        Count += E - P + 1;
    }
    return Count;
}

void PlainDelete(const String& St, const String& En, bool Nest, String& S) {
    if (St.empty() || En.empty()) return;
    const AInteger Starts = AllPositions(S, St);
    for (auto It = Starts.rbegin(); It != Starts.rend(); ++It) {
        const int32_t P = *It;
        int32_t E = Pos(En, S, P + 2);
        if (E == 0 || E - Length(St) - P <= 0) continue;
        if (Nest) {
            const int32_t Inner = Pos(St, S, P + 1);
            if (Inner != 0 && Inner < E) {
                E = Pos(En, S, E + 1);
                if (E == 0) break;
            }
        }
        Delete(S, P, E - P + 1);
    }
}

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
    const char* Spans;
};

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
    const char* Hidden;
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
        ABoolean Hidden(S.size() + 1, false);
        EXPECT_EQ(MarkEnclosedSpans(S, C.Start, C.End, C.Nest, Hidden), C.Count) << StringToUtf8(S);
        EXPECT_EQ(ShowHidden(Hidden), C.Hidden) << StringToUtf8(S);
    }
}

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
    std::mt19937 Random(7);
    struct RMarkers {
        const char16_t* Start;
        const char16_t* End;
    };
    const RMarkers Markers[] = {{u"《", u"》"}, {u"[<", u"]"}, {u"(", u"("}, {u"<<", u">>"}, {u"ab", u"b"}};
    for (const RMarkers& M : Markers) {
        const std::u16string Alphabet = std::u16string(M.Start) + M.End + u"xab《";
        for (int32_t Round = 0; Round < 3000; ++Round) {
            const String S = RandomText(Random, Alphabet, 24);
            for (bool Nest : {false, true}) {
                ABoolean Fast(S.size() + 1, false);
                ABoolean Plain(S.size() + 1, false);
                ASSERT_EQ(MarkEnclosedSpans(S, M.Start, M.End, Nest, Fast),
                          PlainMark(S, M.Start, M.End, Nest, Plain))
                    << StringToUtf8(S);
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
