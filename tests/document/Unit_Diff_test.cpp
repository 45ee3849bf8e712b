// Text comparison: the edit script of texts and lists (shortest, in sequence order, grouped into
// visible characters), lines compared by content, and the comparison document read back by the
// own-tag readers.

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "base/Unit_Ango.h"
#include "document/Unit_Diff.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// The kinds of the records as one text: "=" none, "+" add, "~" modify, "-" delete.
std::string Kinds(const TDiff& D) {
    std::string S;
    for (int32_t I = 0; I < D.Count(); ++I) S += "=+~-"[D.GetCompare(I).ChangeKind];
    return S;
}

// The length of a longest common subsequence, by the plain table.
template <typename Seq>
int32_t LcsLength(const Seq& A, const Seq& B) {
    std::vector<std::vector<int32_t>> T(A.size() + 1, std::vector<int32_t>(B.size() + 1, 0));
    for (size_t I = 1; I <= A.size(); ++I)
        for (size_t J = 1; J <= B.size(); ++J)
            T[I][J] = A[I - 1] == B[J - 1] ? T[I - 1][J - 1] + 1 : std::max(T[I - 1][J], T[I][J - 1]);
    return T[A.size()][B.size()];
}

TStringList Lines(std::initializer_list<const char16_t*> Items) {
    TStringList L;
    for (const char16_t* S : Items) L.Add(S);
    return L;
}

String Joined(const TStringList& L) {
    String S;
    for (int32_t I = 0; I < L.Count(); ++I) S += L[I] + u"\n";
    return S;
}

const String Modify = u"tcFF0000";
const String Deleted = u"tcAAAAAA,lpk9|r0.1|p0.05|cAAAAAA|s1";

}  // namespace

// ---------------------------------------------------------------------------------------------
// The engine
// ---------------------------------------------------------------------------------------------

struct TextCase {
    const char16_t* Old;
    const char16_t* New;
    std::string Kinds;
    RDiffStats Stats;  // matches, adds, deletes, modifies
};

TEST(DiffTest, ExecuteTextRecords) {
    const TextCase Cases[] = {
        {u"abc", u"abc", "===", {3, 0, 0, 0}},
        {u"abc", u"axc", "=~=", {2, 0, 0, 1}},
        {u"", u"ab", "++", {0, 2, 0, 0}},
        {u"ab", u"", "--", {0, 0, 2, 0}},
        {u"", u"", "", {0, 0, 0, 0}},
        // Two deletions beside one addition: one modification and one deletion.
        {u"xaby", u"xcy", "=~-=", {2, 0, 1, 1}},
        // An emoji added after the same emoji: one record per visible character.
        {u"😀", u"😀😁", "=+", {1, 1, 0, 0}},
        // The same hand with another skin tone: one modification of the whole characters.
        {u"👍🏻", u"👍🏽", "~", {0, 0, 0, 1}},
    };
    for (const TextCase& C : Cases) {
        TDiff D;
        ASSERT_TRUE(D.ExecuteText(C.Old, C.New));
        const std::string Name = StringToUtf8(C.Old) + " -> " + StringToUtf8(C.New);
        EXPECT_EQ(Kinds(D), C.Kinds) << Name;
        EXPECT_EQ(D.DiffStats().Matches, C.Stats.Matches) << Name;
        EXPECT_EQ(D.DiffStats().Adds, C.Stats.Adds) << Name;
        EXPECT_EQ(D.DiffStats().Deletes, C.Stats.Deletes) << Name;
        EXPECT_EQ(D.DiffStats().Modifies, C.Stats.Modifies) << Name;
    }
}

TEST(DiffTest, RecordsCarryIndexesAndWholeCharacters) {
    TDiff D;
    ASSERT_TRUE(D.ExecuteText(u"abc", u"axc"));
    const RCompareRec M = D.GetCompare(1);
    EXPECT_EQ(M.OldIndex, 2);
    EXPECT_EQ(M.NewIndex, 2);
    EXPECT_EQ(M.OldChr, u"b");
    EXPECT_EQ(M.NewChr, u"x");

    ASSERT_TRUE(D.ExecuteText(u"😀", u"😀😁"));
    const RCompareRec A = D.GetCompare(1);
    EXPECT_EQ(A.NewChr, u"😁");
    EXPECT_EQ(A.NewCharElementLength, 2);
    EXPECT_EQ(A.OldChr, u"");  // an addition has no old side
    EXPECT_EQ(A.OldCharElementLength, 0);

    ASSERT_TRUE(D.ExecuteText(u"👍🏻", u"👍🏽"));
    EXPECT_EQ(D.GetCompare(0).OldChr, u"👍🏻");
    EXPECT_EQ(D.GetCompare(0).NewChr, u"👍🏽");
    EXPECT_EQ(D.GetCompare(5).ChangeKind, ckNone);  // a missing record is an empty one
}

// Random texts and lists over small alphabets: the records rebuild both sequences in order and
// the script is shortest (its matches are a longest common subsequence).
TEST(DiffTest, ScriptIsValidAndShortest) {
    std::mt19937 Rng(25);
    for (int Round = 0; Round < 3000; ++Round) {
        const int Alphabet = 2 + Round % 4;
        auto Make = [&] {
            String S(Rng() % 14, u'a');
            for (Char& C : S) C = static_cast<Char>(u'a' + Rng() % Alphabet);
            return S;
        };
        const String Old = Make(), New = Make();
        TDiff D;
        ASSERT_TRUE(D.ExecuteText(Old, New));
        String RebuiltOld, RebuiltNew;
        int32_t Matches = 0;
        for (int32_t I = 0; I < D.Count(); ++I) {
            const RCompareRec R = D.GetCompare(I);
            if (R.ChangeKind != ckAdd) RebuiltOld += R.OldChr;
            if (R.ChangeKind != ckDelete) RebuiltNew += R.NewChr;
            if (R.ChangeKind == ckNone) {
                EXPECT_EQ(R.OldChr, R.NewChr);
                ++Matches;
            }
        }
        const std::string Name = StringToUtf8(Old) + " -> " + StringToUtf8(New);
        ASSERT_EQ(RebuiltOld, Old) << Name;
        ASSERT_EQ(RebuiltNew, New) << Name;
        ASSERT_EQ(Matches, LcsLength(Old, New)) << Name;
        ASSERT_EQ(D.DiffStats().Matches, Matches) << Name;

        std::vector<uint32_t> L1(Old.begin(), Old.end()), L2(New.begin(), New.end());
        ASSERT_TRUE(D.ExecuteList(L1, L2));
        std::vector<uint32_t> R1, R2;
        for (int32_t I = 0; I < D.Count(); ++I) {
            const RCompareRec R = D.GetCompare(I);
            if (R.ChangeKind != ckAdd) {
                ASSERT_EQ(R.OldIndex, static_cast<int32_t>(R1.size()));
                R1.push_back(R.OldInt);
            }
            if (R.ChangeKind != ckDelete) {
                ASSERT_EQ(R.NewIndex, static_cast<int32_t>(R2.size()));
                R2.push_back(R.NewInt);
            }
        }
        ASSERT_EQ(R1, L1) << Name;
        ASSERT_EQ(R2, L2) << Name;
        ASSERT_EQ(D.DiffStats().Matches, LcsLength(L1, L2)) << Name;
    }
}

TEST(DiffTest, MissingOrEmptyLists) {
    TDiff D;
    const TStringList Empty, One = Lines({u"a"});
    EXPECT_FALSE(D.ExecuteTexts(nullptr, &One, false, false));
    EXPECT_FALSE(D.ExecuteTexts(&Empty, &Empty, false, false));
    EXPECT_TRUE(D.ExecuteTexts(&Empty, &One, false, false));
    EXPECT_EQ(Kinds(D), "+");
}

// Two different lines can share a checksum; they are still a changed line.
TEST(DiffTest, LinesAreComparedByContent) {
    std::mt19937 Rng(7);
    std::unordered_map<uint32_t, String> Seen;
    String A, B;
    while (A.empty()) {
        String S(3, u'a');
        for (Char& C : S) C = static_cast<Char>(0x4E00 + Rng() % 0x5000);
        const auto [It, Added] = Seen.emplace(TextChecksum(S, false, false), S);
        if (!Added && It->second != S) {
            A = It->second;
            B = S;
        }
    }
    TStringList Old, New;
    Old.Add(u"前");
    Old.Add(A);
    New.Add(u"前");
    New.Add(B);
    TDiff D;
    ASSERT_TRUE(D.ExecuteTexts(&Old, &New, false, false));
    EXPECT_EQ(Kinds(D), "=~");
    EXPECT_EQ(D.GetCompare(1).OldInt, D.GetCompare(1).NewInt);  // the records carry the checksums

    TStringList Out;
    MakeDiffTexts(u"", Modify, Deleted, false, false, &Old, &New, Out);
    ASSERT_EQ(Out.Count(), 2);
    EXPECT_EQ(Out[1], u"[<0]" + B + u"[>0=" + Modify + u"]");
}

TEST(DiffTest, IgnoreCaseAndWhiteSpace) {
    const TStringList Old = Lines({u"Abc d"}), New = Lines({u"aBcd"});
    TDiff D;
    ASSERT_TRUE(D.ExecuteTexts(&Old, &New, false, false));
    EXPECT_EQ(Kinds(D), "~");
    ASSERT_TRUE(D.ExecuteTexts(&Old, &New, true, true));
    EXPECT_EQ(Kinds(D), "=");
}

TEST(DiffTest, CancelBeforeAnExecutionIsReset) {
    TDiff D;
    D.Cancel();
    // A cancel asked before the execution is reset by it.
    EXPECT_TRUE(D.ExecuteText(u"ab", u"b"));
}

// ---------------------------------------------------------------------------------------------
// One changed line
// ---------------------------------------------------------------------------------------------

struct LineCase {
    const char16_t* Old;
    const char16_t* New;
    bool SameAddModify;
    bool DeleteVisible;
    const char16_t* Added;  // the add style
    const char16_t* Result;
};

TEST(DiffTest, MakeDiffLine) {
    const LineCase Cases[] = {
        // The changed place in the modify style; deleted characters are not written.
        {u"今日は晴れ", u"今日は雨", false, false, u"", u"今日は[<0]雨[>0=tcFF0000]"},
        // Shown deletions in the delete style, after the change they follow.
        {u"今日は晴れ", u"今日は雨", false, true, u"",
         u"今日は[<0]雨[>0=tcFF0000][<1]れ[>1=tcAAAAAA,lpk9|r0.1|p0.05|cAAAAAA|s1]"},
        // Additions in their own style, or with the changes in the modify style.
        {u"ab", u"aXb", false, false, u"tc00FF00", u"a[<0]X[>0=tc00FF00]b"},
        {u"ab", u"aXb", true, false, u"tc00FF00", u"a[<0]X[>0=tcFF0000]b"},
        // Without an add style added characters are not marked (a run needs a code list).
        {u"ab", u"aXb", false, false, u"", u"aXb"},
        // Two places; a third marks the whole line with the third place's style.
        {u"abcde", u"aXcYe", false, false, u"", u"a[<0]X[>0=tcFF0000]c[<1]Y[>1=tcFF0000]e"},
        {u"abcdefg", u"aXcYeZg", false, false, u"", u"[=tcFF0000]aXcYeZg"},
        // Ids of runs already in the line are never taken.
        {u"[<0]a[>0=bl]bc", u"[<0]a[>0=bl]bX", false, false, u"", u"[<0]a[>0=bl]b[<1]X[>1=tcFF0000]"},
        {u"[<1]a[>1=bl]bc", u"[<1]a[>1=bl]Xc", false, false, u"", u"[<1]a[>1=bl][<0]X[>0=tcFF0000]c"},
        // A changed tag is written as it is and never marked inside.
        {u"[<0]ab[>0=bl]", u"[<0]ab[>0=it]", false, false, u"", u"[<0]ab[>0=it]"},
        // A deleted run keeps its text but not its tags.
        {u"x[<0]ab[>0=bl]y", u"xy", false, true, u"",
         u"x[<0]ab[>0=tcAAAAAA,lpk9|r0.1|p0.05|cAAAAAA|s1]y"},
        // The line's paragraph tag stays at its first element, also when the whole line is marked.
        {u"[=ri]今日は晴れ", u"[=ri]今日は雨", false, false, u"", u"[=ri]今日は[<0]雨[>0=tcFF0000]"},
        {u"今日は晴れ", u"[=cr]今日は雨", false, false, u"", u"[=cr]今日は[<0]雨[>0=tcFF0000]"},
        {u"[=ri]abcdefg", u"[=ri]aXcYeZg", false, false, u"", u"[=ri,tcFF0000]aXcYeZg"},
        // A line that became empty stays as an empty line.
        {u"abc", u"", false, false, u"", u""},
    };
    for (const LineCase& C : Cases)
        EXPECT_EQ(MakeDiffLine(C.Old, C.New, C.Added, Modify, Deleted, C.SameAddModify, C.DeleteVisible), C.Result)
            << StringToUtf8(C.Old) << " -> " << StringToUtf8(C.New);
}

// ---------------------------------------------------------------------------------------------
// The comparison document
// ---------------------------------------------------------------------------------------------

struct DocumentCase {
    std::initializer_list<const char16_t*> Old;
    std::initializer_list<const char16_t*> New;
    std::initializer_list<const char16_t*> Result;
};

TEST(DiffTest, MakeDiffTexts) {
    const DocumentCase Cases[] = {
        // An added line without add style, a deleted line (always written) in the delete style.
        {{u"一", u"二", u"三"}, {u"一", u"三", u"四"},
         {u"一", u"[=tcAAAAAA,lpk9|r0.1|p0.05|cAAAAAA|s1]二", u"三", u"四"}},
        // A changed line compared character by character.
        {{u"一", u"今日は晴れ"}, {u"一", u"今日は雨"}, {u"一", u"今日は[<0]雨[>0=tcFF0000]"}},
        // A deleted line with its own paragraph tag keeps one tag, at its start.
        {{u"[=ri]右", u"下"}, {u"下"}, {u"[=ri,tcAAAAAA,lpk9|r0.1|p0.05|cAAAAAA|s1]右", u"下"}},
        // A line emptied by the change is kept.
        {{u"a", u"bc", u"d"}, {u"a", u"", u"d"}, {u"a", u"", u"d"}},
        // Only additions, only deletions.
        {{}, {u"a"}, {u"a"}},
        {{u"a"}, {}, {u"[=tcAAAAAA,lpk9|r0.1|p0.05|cAAAAAA|s1]a"}},
    };
    for (const DocumentCase& C : Cases) {
        TStringList Old, New, Out, Expected;
        for (const char16_t* S : C.Old) Old.Add(S);
        for (const char16_t* S : C.New) New.Add(S);
        for (const char16_t* S : C.Result) Expected.Add(S);
        Out.Add(u"before");
        MakeDiffTexts(u"", Modify, Deleted, false, false, &Old, &New, Out);
        EXPECT_EQ(Out.Items(), Expected.Items()) << StringToUtf8(Joined(New));
    }
    TStringList Out;
    Out.Add(u"x");
    MakeDiffTexts(u"", Modify, Deleted, false, false, nullptr, &Out, Out);
    EXPECT_TRUE(Out.IsEmpty());
}

// Random edits of lines that carry own tags: every line of the comparison document reads back
// through the tag readers with every run complete, the line's paragraph tag is the one at its
// start, and without the tags (and without the deleted lines) the document is the new text.
TEST(DiffTest, ComparisonDocumentReadsBack) {
    const String Pieces[] = {u"あ", u"い", u"う", u"漢", u"字", u"「", u"」", u"😀", u"👍🏽", u"a", u"[<0]語[>0=bl]",
                             u"[<3]句[>3=it]", u"[<1]注[>1=nt注釈]"};
    const String Heads[] = {u"", u"", u"", u"[=ri]", u"[=lv1]"};
    std::mt19937 Rng(2025);
    // A line as its paragraph tag and its pieces, so that edits never cut a tag or a character.
    struct RLine {
        String Head;
        std::vector<String> Pieces;
        String Text() const {
            String S = Head;
            for (const String& P : Pieces) S += P;
            return S;
        }
    };
    auto Line = [&] {
        RLine L{Heads[Rng() % std::size(Heads)], {}};
        for (int I = 0, N = static_cast<int>(Rng() % 8); I < N; ++I) L.Pieces.push_back(Pieces[Rng() % std::size(Pieces)]);
        return L;
    };
    const String DeletedHead = u"[=" + Deleted + u"]";
    for (int Round = 0; Round < 300; ++Round) {
        TStringList Old, New;
        for (int I = 0, N = static_cast<int>(Rng() % 12); I < N; ++I) {
            RLine L = Line();
            Old.Add(L.Text());
            const int Edit = static_cast<int>(Rng() % 6);
            if (Edit == 0) continue;  // deleted
            if (Edit == 1) New.Add(Line().Text());  // a line inserted before
            if (Edit == 2) {
                const size_t At = Rng() % (L.Pieces.size() + 1);
                L.Pieces.insert(L.Pieces.begin() + static_cast<long>(At), Pieces[Rng() % std::size(Pieces)]);
            }
            if (Edit == 3 && !L.Pieces.empty()) L.Pieces[Rng() % L.Pieces.size()] = Pieces[Rng() % std::size(Pieces)];
            New.Add(L.Text());
        }
        for (const bool DeleteVisible : {false, true})
            for (const bool Same : {false, true}) {
                TStringList Out;
                MakeDiffTexts(u"tc00FF00", Modify, Deleted, Same, DeleteVisible, &Old, &New, Out);
                TStringList Visible, Expected;
                for (int32_t I = 0; I < Out.Count(); ++I) {
                    const String& S = Out[I];
                    ABoolean Hidden;
                    const AVlMarkupInfo Runs = GetVlMarkupInfos(S, Hidden);
                    int32_t Opens = 0;
                    for (int32_t P = Pos(u"[<", S, 1); P != 0; P = Pos(u"[<", S, P + 1)) ++Opens;
                    ASSERT_EQ(static_cast<int32_t>(Runs.size()), Opens) << StringToUtf8(S);
                    for (const RVlMarkupInfo& R : Runs) ASSERT_TRUE(R.Enable) << StringToUtf8(S);
                    // One paragraph tag at most, and only at element 1.
                    ASSERT_EQ(Pos(u"[=", S, 2), 0) << StringToUtf8(S);
                    if (S.starts_with(DeletedHead) || S.find(u"," + Deleted + u"]") != String::npos) continue;
                    String Text = S;
                    DeleteVlMarkupTags(Text);
                    Visible.Add(Text);
                }
                if (DeleteVisible) continue;  // deleted characters are part of the lines then
                for (int32_t I = 0; I < New.Count(); ++I) {
                    String Text = New[I];
                    DeleteVlMarkupTags(Text);
                    Expected.Add(Text);
                }
                ASSERT_EQ(Visible.Items(), Expected.Items()) << StringToUtf8(Joined(Old)) << "=>\n"
                                                             << StringToUtf8(Joined(New));
            }
    }
}
