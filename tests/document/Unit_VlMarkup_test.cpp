// Own markup: code lists, runs, notes, tag deletion, renumbering and the paragraph tag.

#include <gtest/gtest.h>

#include <functional>

#include "document/Unit_Markup.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_String.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

RVlMarkupInfo Read(const String& CodeText) {
    RVlMarkupInfo Info;
    CodeTextToVlMarkupInfo(Info, CodeText);
    return Info;
}

ABoolean HiddenOf(const String& S) {
    ABoolean Hidden(S.size() + 1, false);
    MakeVlMarkupHiddenElements(S, Hidden);
    return Hidden;
}

}  // namespace

// --- Code lists of character runs ---

struct RWriteCase {
    const char* Name;
    std::function<void(RVlMarkupInfo&)> Set;
    const char16_t* CodeText;
};

// Every code, written alone, gives its text and reads back to the same run.
TEST(VlMarkupCodes, EveryCodeWritesAndReadsBack) {
    const RWriteCase Cases[] = {
        {"font", [](RVlMarkupInfo& I) { I.FontName = u"游明朝"; }, u"fn游明朝"},
        {"bold", [](RVlMarkupInfo& I) { I.Bold = true; }, u"bl"},
        {"italic", [](RVlMarkupInfo& I) { I.Italic = true; }, u"it"},
        {"emphasis", [](RVlMarkupInfo& I) { I.Emphasis = true; }, u"ep"},
        {"text colour", [](RVlMarkupInfo& I) { I.TextColor = 0xFFFF0000u; }, u"tcFF0000"},
        {"back colour", [](RVlMarkupInfo& I) { I.BackColor = 0xFF0080FFu; }, u"bc0080FF"},
        {"text opacity", [](RVlMarkupInfo& I) { I.TextOpacity = 0.5f; }, u"to50"},
        {"back opacity", [](RVlMarkupInfo& I) { I.BackOpacity = 0.25f; }, u"bo25"},
        {"vertical row", [](RVlMarkupInfo& I) { I.VerticalRow = true; I.SmallCharKind = sckVerticalRow; },
         u"vr,sc0"},
        {"line", [](RVlMarkupInfo& I) { I.LineProperty.ReflectBosenKind(bskUnder, false); },
         u"lpk1|r10|p60|c-1"},
        {"size step", [](RVlMarkupInfo& I) { I.FontScale = -3; }, u"fs-3"},
        {"superscript", [](RVlMarkupInfo& I) { I.SmallCharKind = sckSmallUpper; }, u"sc1"},
        {"subscript", [](RVlMarkupInfo& I) { I.SmallCharKind = sckSmallUnder; }, u"sc2"},
        {"warichu", [](RVlMarkupInfo& I) { I.Warichu = true; I.SmallCharKind = sckWarichu; }, u"sc3,wc"},
        {"dots", [](RVlMarkupInfo& I) { I.BotenKind = btMaruBoten; }, u"bt3"},
        {"dots other side", [](RVlMarkupInfo& I) { I.BotenKindReverse = btBatuBoten; }, u"br9"},
        {"return mark", [](RVlMarkupInfo& I) { I.SmallCharKind = sckKaeri; I.KaeriStr = u"レ"; }, u"sc4,ktレ"},
        {"okurigana", [](RVlMarkupInfo& I) { I.SmallCharKind = sckOkuri; I.OkuriStr = u"ス"; }, u"sc5,okス"},
        {"ruby", [](RVlMarkupInfo& I) { I.RubiStr = u"かな"; }, u"rbかな"},
        {"ruby other side", [](RVlMarkupInfo& I) { I.RubiStrReverse = u"かな"; }, u"rrかな"},
        {"note", [](RVlMarkupInfo& I) { I.NoteTarget = true; I.NoteComment = u"注記"; }, u"nt注記"},
        {"everything, in the writing order",
         [](RVlMarkupInfo& I) {
             I.NoteTarget = true;
             I.RubiStr = u"る";
             I.BotenKind = btGomaBoten;
             I.FontScale = 2;
             I.Bold = true;
             I.FontName = u"F";
         },
         u"fnF,bl,fs2,bt1,rbる,nt"},
    };
    for (const RWriteCase& C : Cases) {
        RVlMarkupInfo Info;
        C.Set(Info);
        const String Text = VlMarkupInfoToCodeText(Info);
        EXPECT_EQ(U8(Text), U8(C.CodeText)) << C.Name;
        const RVlMarkupInfo Back = Read(Text);
        EXPECT_TRUE(Back.Enable) << C.Name;
        EXPECT_TRUE(Back.Equal(Info)) << C.Name;
        EXPECT_EQ(Back.FontName, Info.FontName) << C.Name;
        EXPECT_EQ(Back.TextColor, Info.TextColor) << C.Name;
        EXPECT_FLOAT_EQ(Back.TextOpacity, Info.TextOpacity) << C.Name;
        EXPECT_EQ(Back.SmallCharKind, Info.SmallCharKind) << C.Name;
        EXPECT_EQ(Back.KaeriStr, Info.KaeriStr) << C.Name;
        EXPECT_EQ(Back.OkuriStr, Info.OkuriStr) << C.Name;
        EXPECT_EQ(Back.RubiStrReverse, Info.RubiStrReverse) << C.Name;
        EXPECT_EQ(Back.NoteComment, Info.NoteComment) << C.Name;
        EXPECT_TRUE(Back.LineProperty.Equal(Info.LineProperty)) << C.Name;
    }
}

// Reading is lenient: unknown codes and malformed values are dropped, never an error.
TEST(VlMarkupCodes, NormalizeReadsAnyOrderAndDropsWhatItCannotRead) {
    const std::pair<const char16_t*, const char16_t*> Cases[] = {
        {u"it,zz1,bl", u"bl,it"},          // the writing order; unknown code dropped
        {u"bl, tcFF0000", u"bl"},          // " t" is no code
        {u"tc FF0000", u""},               // seven elements are no colour
        {u"bt", u"bt1"},                   // dots without a value are sesame dots
        {u"bt0", u""},
        {u"btx,br-", u""},                 // a value that is no number reads as no dots
        {u"br", u"br1"},
        {u"bt99,br-1", u""},               // kinds outside the list read as no dots
        {u"bt10,br2147483647", u""},
        {u"bt9,br9", u"bt9,br9"},
        {u"sc", u"sc0"},                   // an empty kind is vertical-in-horizontal
        {u"fs2,fs-1", u"fs-1"},            // a later item overrides an earlier one
        {u"fs12345678901", u""},           // a number of more than ten elements reads as 0
        {u"nta,b", u"nta"},                // the "," ends the comment's item
        {u"", u""},
    };
    for (const auto& [In, Out] : Cases) EXPECT_EQ(U8(NormalizeVlMarkupCodeText(In)), U8(Out)) << U8(In);
    EXPECT_FALSE(Read(u"").Enable);
    EXPECT_EQ(Read(u"sc").SmallCharKind, sckVerticalRow);
    EXPECT_EQ(Read(u"bt").BotenKind, btGomaBoten);
}

// A value holding "[", "]" or "," is written so that its tag stays whole and the runs after it
// are still found.
TEST(VlMarkupCodes, FreeTextValuesNeverBreakTheirTag) {
    RVlMarkupInfo Info;
    Info.RubiStr = u"a]b,c";
    Info.FontName = u"[<0]";
    Info.NoteTarget = true;
    Info.NoteComment = u"x,y]";
    const String Codes = VlMarkupInfoToCodeText(Info);
    EXPECT_EQ(U8(Codes), U8(u"fn［<0］,rba］b，c,ntx，y］"));
    const String S = u"[<0]本[>0=" + Codes + u"][<1]文[>1=bl]";
    const AVlMarkupInfo Runs = GetVlMarkupInfos(S, ABoolean());
    ASSERT_EQ(Runs.size(), 2u);
    EXPECT_EQ(U8(Runs[0].RubiStr), U8(u"a］b，c"));
    EXPECT_EQ(U8(Runs[0].FontName), U8(u"［<0］"));
    EXPECT_TRUE(Runs[1].Bold);
    RVlMarkupInfo Note;
    Note.NoteTarget = true;
    Note.NoteComment = u"x,y]";
    const String Noted = u"[<0]本[>0=" + VlMarkupInfoToCodeText(Note) + u"]";
    EXPECT_EQ(U8(GetNoteTextOfPosition(Noted, 5)), U8(u"x，y］"));
    String Plain = S;
    DeleteVlMarkupTags(Plain);
    EXPECT_EQ(U8(Plain), U8(u"本文"));
    // Writing what was read gives the same text again.
    EXPECT_EQ(VlMarkupInfoToCodeText(Runs[0]), Codes);
}

// --- Attribute set operations ---

TEST(VlMarkupCodes, IncludePurgeAndMerge) {
    const RVlMarkupInfo Run = Read(u"bl,tcFF0000,rbかな,nt注");
    EXPECT_TRUE(Run.Include(Read(u"bl"), true));
    EXPECT_FALSE(Run.Include(Read(u"bl"), false));        // without values only a note is asked
    EXPECT_TRUE(Run.Include(Read(u"tcFF0000,bl"), true));
    EXPECT_FALSE(Run.Include(Read(u"tc00FF00"), true));
    EXPECT_FALSE(Run.Include(Read(u"it"), true));
    EXPECT_TRUE(Run.Include(Read(u"nt"), false));         // is this run a note?
    EXPECT_FALSE(Run.Include(Read(u"nt"), true));
    EXPECT_FALSE(Read(u"bl").Include(Read(u"nt"), false));
    EXPECT_TRUE(Read(u"sc4,ktレ").Include(Read(u"sc4,kt一"), false));  // same kind is enough
    EXPECT_FALSE(Read(u"sc4,ktレ").Include(Read(u"sc5,okス"), false));

    RVlMarkupInfo Purged = Run;
    Purged.Purge(Read(u"bl,rbx,nt"));
    EXPECT_EQ(U8(VlMarkupInfoToCodeText(Purged)), "tcFF0000");
    EXPECT_EQ(U8(Purged.NoteComment), U8(u"注"));           // the comment is kept

    RVlMarkupInfo Kaeri = Read(u"sc4,ktレ");
    Kaeri.Purge(Read(u"sc1"));
    EXPECT_EQ(Kaeri.SmallCharKind, sckNone);
    EXPECT_TRUE(Kaeri.KaeriStr.empty());

    RVlMarkupInfo Merged = Read(u"it");
    Merged.Merge(Read(u"bl,fs2,nt他"));
    EXPECT_EQ(U8(VlMarkupInfoToCodeText(Merged)), "bl,it,fs2,nt");  // the comment is not copied
}

// --- Finding runs ---

TEST(VlMarkupRuns, ScanReportsRunsInTheOrderOfTheirOpenTags) {
    const AVlMarkupInfo One = GetVlMarkupInfos(u"[<1]abc[>1=bl,tcFF0000]", ABoolean());
    ASSERT_EQ(One.size(), 1u);
    EXPECT_TRUE(One[0].Bold);
    EXPECT_EQ(One[0].TextColor, 0xFFFF0000u);
    EXPECT_EQ(One[0].TargetStartElement, 5);
    EXPECT_EQ(One[0].TargetEndElement, 7);
    EXPECT_EQ(U8(One[0].TargetStr(u"[<1]abc[>1=bl,tcFF0000]")), "abc");

    // An empty code list is no run and ends the scan.
    EXPECT_TRUE(GetVlMarkupInfos(u"[<1]abc[>1=][<2]d[>2=bl]", ABoolean()).empty());

    const String Nested = u"[<0]a[<1]b[>1=it]c[>0=bl]";
    const AVlMarkupInfo Runs = GetVlMarkupInfos(Nested, ABoolean());
    ASSERT_EQ(Runs.size(), 2u);
    EXPECT_EQ(U8(Runs[0].IdStr), "0");
    EXPECT_EQ(Runs[0].TargetStartElement, 5);
    EXPECT_EQ(Runs[0].TargetEndElement, 18);
    EXPECT_EQ(U8(Runs[1].IdStr), "1");
    EXPECT_EQ(Runs[1].TargetStartElement, 10);

    // With hidden elements the run text is narrowed past the tags at its ends.
    const String Wrapped = u"[<0][<1]b[>1=it][>0=bl]";
    const AVlMarkupInfo Narrow = GetVlMarkupInfos(Wrapped, HiddenOf(Wrapped));
    ASSERT_EQ(Narrow.size(), 2u);
    EXPECT_EQ(Narrow[0].TargetStartElement, 9);
    EXPECT_EQ(Narrow[0].TargetEndElement, 9);
}

TEST(VlMarkupRuns, RunAtAPlaceIsTheInnermostAroundIt) {
    const String S = u"[<0]a[<1]b[>1=it]c[>0=bl]";
    struct RCase {
        int32_t Position;
        int32_t Skip;
        const char* Id;  // "" when no run
    };
    const RCase Cases[] = {
        {10, 0, "1"}, {18, 0, "0"}, {5, 0, "0"}, {1, 0, "0"}, {11, 0, "1"},  // on the close tag
        {10, 1, "0"}, {10, 2, ""}, {0, 0, ""}, {26, 0, ""},
    };
    for (const RCase& C : Cases) {
        const RVlMarkupInfo Run = GetVlMarkupInfoOfPosition(S, C.Position, C.Skip);
        EXPECT_EQ(Run.Enable ? U8(Run.IdStr) : std::string(), C.Id) << C.Position << "/" << C.Skip;
    }
    const RVlMarkupInfo Inner = GetVlMarkupInfoOfPosition(S, 10, 0);
    EXPECT_TRUE(Inner.Italic);
    EXPECT_EQ(Inner.TargetElementLength, 1);
    EXPECT_EQ(Inner.InnerTextStartElement(), 15);
    EXPECT_EQ(Inner.InnerTextEndElement(), 16);
    EXPECT_TRUE(ExistsVlMarkupRunOfPosition(S, 18));
    EXPECT_FALSE(ExistsVlMarkupRunOfPosition(u"abc", 2));

    // A two-digit Id: the code list still starts right after "=".
    const String Two = u"[<12]x[>12=bl]";
    const RVlMarkupInfo Run = GetVlMarkupInfoOfPosition(Two, 6, 0);
    EXPECT_EQ(Two[static_cast<size_t>(Run.InnerTextStartElement() - 1)], u'b');
    EXPECT_EQ(Run.InnerTextLength(), 2);
}

TEST(VlMarkupRuns, SmallCharacterKindForLineBreaking) {
    const String S = u"[<0]ab[>0=sc4,ktレ][<1]cd[>1=nt注]";
    const AVlMarkupInfo Runs = GetVlMarkupInfos(S, ABoolean());
    RSmallCharInfoForCharSize Info;
    GetVlMarkupVerticalRowKind(S, 5, true, Runs, Info);
    EXPECT_EQ(Info.Kind, sckKaeri);
    EXPECT_EQ(U8(Info.KaeriStr), U8(u"レ"));

    // The note mark sits on the first character of the noted text, or on its last.
    const int32_t First = Runs[1].TargetStartElement;
    Info.Init();
    GetVlMarkupVerticalRowKind(S, First, true, Runs, Info);
    EXPECT_EQ(Info.Kind, scNotemarkTarget);
    Info.Init();
    GetVlMarkupVerticalRowKind(S, First, false, Runs, Info);
    EXPECT_EQ(Info.Kind, sckNone);
    EXPECT_EQ(Info.No, 1);
    EXPECT_EQ(Info.Length, 2);
    Info.Init();
    GetVlMarkupVerticalRowKind(S, First + 1, false, Runs, Info);
    EXPECT_EQ(Info.Kind, scNotemarkTarget);
}

TEST(VlMarkupRuns, QuickTestsAndWindowHeadingRun) {
    EXPECT_TRUE(VlMarkupMayAffectRows(u"[=ii2]本文"));
    EXPECT_TRUE(VlMarkupMayAffectRows(u"[<0]12[>0=vr,sc0]"));
    EXPECT_FALSE(VlMarkupMayAffectRows(u"[<0]12[>0=fs2]"));
    EXPECT_TRUE(VlMarkupMayAffectCharSize(u"[<0]12[>0=fs2]"));
    EXPECT_FALSE(VlMarkupMayAffectCharSize(u"ii sc vr"));

    struct RCase {
        const char16_t* S;
        int32_t Start, End, Scale;  // Start 0: no run
    };
    const RCase Cases[] = {
        {u"[=ii2|0|3|2]見出し本文です", 13, 15, 2},
        {u"[=ii2|0|3|2,kp]見出し本文です", 16, 18, 2},   // codes after the indent are no part of it
        {u"[=lv1,ii2|0|3|-1]見出し本文", 18, 20, -1},    // the indent need not come first
        {u"[=ii2|0]見出し本文ですよね", 0, 0, 0},         // no window heading
        {u"[=ii0|0|1|1]", 0, 0, 0},                      // 12 elements: too short
    };
    for (const RCase& C : Cases) {
        AVlMarkupInfo Runs;
        AddVlMarkupMadomidashiRun(C.S, Runs);
        if (C.Start == 0) {
            EXPECT_TRUE(Runs.empty()) << U8(C.S);
            continue;
        }
        ASSERT_EQ(Runs.size(), 1u) << U8(C.S);
        EXPECT_EQ(Runs[0].TargetStartElement, C.Start) << U8(C.S);
        EXPECT_EQ(Runs[0].TargetEndElement, C.End) << U8(C.S);
        EXPECT_EQ(Runs[0].FontScale, C.Scale) << U8(C.S);
    }
}

// --- Hiding, deleting and renumbering tags ---

TEST(VlMarkupTags, HiddenElementsAndDeletion) {
    const String S = u"[=lv1][<0]第一章[>0=bl]";
    ABoolean Hidden(S.size() + 1, false);
    EXPECT_EQ(MakeVlMarkupHiddenElements(S, Hidden), 17);
    std::string Flags;
    for (size_t I = 1; I < Hidden.size(); ++I) Flags += Hidden[I] ? '#' : '.';
    EXPECT_EQ(Flags, "##########...#######");
    String Plain = S;
    DeleteVlMarkupTags(Plain);
    EXPECT_EQ(U8(Plain), U8(u"第一章"));
}

TEST(VlMarkupTags, DeleteTagAtAPlaceOnlyDeletesThatTag) {
    const std::tuple<const char16_t*, int32_t, const char16_t*> Cases[] = {
        {u"[<0]abc[>0=bl]", 1, u"abc[>0=bl]"},
        {u"[<0]abc[>0=bl]", 3, u"abc[>0=bl]"},
        {u"[<0]abc[>0=bl]", 4, u"abc[>0=bl]"},    // on the "]": this tag, not up to the next "]"
        {u"[<0]abc[>0=bl]", 10, u"[<0]abc"},
        {u"[<0]abc[>0=bl]", 6, u"[<0]abc[>0=bl]"},  // plain text is never deleted
        {u"[<0]abc]", 6, u"[<0]abc]"},
        {u"[]x", 1, u"[]x"},                      // two elements are no tag
        {u"[<0]abc", 0, u"[<0]abc"},
    };
    for (const auto& [In, At, Out] : Cases) {
        String S = In;
        DeleteVlMarkupTagAt(At, S);
        EXPECT_EQ(U8(S), U8(Out)) << U8(In) << " at " << At;
    }
}

TEST(VlMarkupTags, DeleteRunsOnEitherSideOfAPlace) {
    // Runs whose close tag lies at or after the offset, judged where the tags stood.
    const std::tuple<const char16_t*, int32_t, const char16_t*> From[] = {
        {u"[<0]a[<1]b[>1=it]c[>0=bl]", 1, u"abc"},
        {u"[<0]ab[<1]c[>1=it]d[>0=bl]", 11, u"abcd"},
        {u"[<0]a[>0=bl]b[<1]c[>1=it]", 13, u"[<0]a[>0=bl]bc"},
        {u"x[>9=bl]y", 1, u"x[>9=bl]y"},          // a close tag without a run is passed over
    };
    for (const auto& [In, Offset, Out] : From) {
        String S = In;
        DeleteVlMarkupRunsFrom(Offset, S);
        EXPECT_EQ(U8(S), U8(Out)) << U8(In) << " from " << Offset;
    }
    // Runs whose open tag lies before the place, judged where the tags stood.
    const std::tuple<const char16_t*, int32_t, const char16_t*> Before[] = {
        {u"[<0]a[>0=bl]b[<1]c[>1=it]", 13, u"ab[<1]c[>1=it]"},
        {u"[<0]a[<1]b[>1=it]c[>0=bl]", 6, u"a[<1]b[>1=it]c"},
        {u"[<0]a[>0=bl]", 1, u"[<0]a[>0=bl]"},
        {u"[<5]a[<0]b[>0=it]", 9, u"[<5]a[<0]b[>0=it]"},  // an open tag without a run ends the work
    };
    for (const auto& [In, Position, Out] : Before) {
        String S = In;
        DeleteVlMarkupRunsBefore(Position, S);
        EXPECT_EQ(U8(S), U8(Out)) << U8(In) << " before " << Position;
    }
}

TEST(VlMarkupTags, RenumberGivesIdsInTheOrderOfTheOpenTags) {
    const std::tuple<int32_t, const char16_t*, const char16_t*> Cases[] = {
        {0, u"[<7]x[>7=bl][<12]y[>12=it]", u"[<0]x[>0=bl][<1]y[>1=it]"},
        {0, u"[<5]a[<0]b[>5=bl]c[>0=it]", u"[<0]a[<1]b[>0=bl]c[>1=it]"},  // new Ids never pair anew
        {0, u"[<1]a[<1]b[>1=it]c[>1=bl]", u"[<0]a[<1]b[>0=it]c[>1=bl]"},  // a close tag pairs once
        {0, u"[<4]a[<5]b[>5=it]", u"[<4]a[<1]b[>1=it]"},  // an open tag without a close uses a number
        {0, u"[<3]a[>3=]", u"[<3]a[>3=]"},
        {5, u"[<０]a[>０=bl]", u"[<5]a[>5=bl]"},
        {0, u"[<９９９]a[>９９９=bl]b[<0]c[>0=it]", u"[<0]a[>0=bl]b[<1]c[>1=it]"},
        // The author's own text is never touched, whatever it holds.
        {0, u"＠＠＠[<3]＠＠＠1[>3=bl]＠＠＠", u"＠＠＠[<0]＠＠＠1[>0=bl]＠＠＠"},
        {0, u"[<＠＠＠0]a[>＠＠＠0=it][<9]b[>9=bl]", u"[<0]a[>0=it][<1]b[>1=bl]"},
        {0, u"no tags", u"no tags"},
    };
    for (const auto& [StartNo, In, Out] : Cases) {
        String S = In;
        RenumberVlMarkupRuns(StartNo, S);
        EXPECT_EQ(U8(S), U8(Out)) << U8(In);
    }
    EXPECT_EQ(MaxVlMarkupRunNumber(u"[<a]x[>a=bl][<5]y[>5=it]"), 5);
    EXPECT_EQ(MaxVlMarkupRunNumber(u"plain"), 0);
    EXPECT_EQ(U8(FontSizeVlMarkupText(u"大", 3)), U8(u"[<0]大[>0=fs3]"));
}

// --- Notes ---

TEST(VlMarkupNotes, NotesAreNumberedInTheOrderOfTheirCloseTags) {
    const String S = u"x[<0]ab[>0=nt注1]y[<1]c[>1=bl]z[<2]de[>2=nt注2]";
    ANoteInfo Notes(1);  // notes of earlier strings stay
    int32_t Count = -1;
    GetVlMarkupNoteInfos(S, 7, 4, Notes, Count);
    EXPECT_EQ(Count, 2);
    ASSERT_EQ(Notes.size(), 3u);
    const RNoteInfo& A = Notes[1];
    EXPECT_EQ(A.NoteNumber, 4);
    EXPECT_EQ(A.StringNo, 7);
    EXPECT_EQ(A.TargetStartElement, 6);
    EXPECT_EQ(A.TargetLength, 2);
    EXPECT_EQ(U8(Copy(S, A.ReferenceStartElement, A.ReferenceLength)), U8(u"注1"));
    EXPECT_TRUE(A.TargetStartStringPoint().Equals(MakeStringPoint(6, 7)));
    const RNoteInfo& B = Notes[2];
    EXPECT_EQ(B.NoteNumber, 5);
    EXPECT_EQ(U8(Copy(S, B.TargetStartElement, B.TargetLength)), "de");
    EXPECT_EQ(U8(Copy(S, B.ReferenceStartElement, B.ReferenceLength)), U8(u"注2"));

    EXPECT_EQ(NoteIndexOfPosition(S, 6), 0);
    EXPECT_EQ(NoteIndexOfPosition(S, 35), 2);  // counted among all close tags
    EXPECT_EQ(NoteIndexOfPosition(S, 22), -1);

    int32_t Start = -1, End = -1;
    GetNoteTextRange(S, 6, Start, End);
    EXPECT_EQ(Start, 14);
    EXPECT_EQ(End, 15);
    Start = End = -1;
    GetNoteTextRange(S, 22, Start, End);
    EXPECT_EQ(Start, -1);
    EXPECT_EQ(U8(GetNoteTargetTextOfPosition(S, 35)), "de");
    EXPECT_EQ(U8(GetNoteTextOfPosition(S, 22)), "");

    // The "," of a comment ends the parsed item, but the note text reads to the "]".
    const String Comma = u"[<3]abc[>3=nta,b]";
    EXPECT_EQ(U8(GetNoteTextOfPosition(Comma, 5)), "a,b");
    EXPECT_EQ(U8(GetVlMarkupInfoOfPosition(Comma, 5, 0).NoteComment), "a");
    // A note is recognised only with "nt" right after "=".
    EXPECT_EQ(U8(GetNoteTextOfPosition(u"[<3]abc[>3=bl,ntx]", 5)), "");
    GetVlMarkupNoteInfos(u"[<3]abc[>3=bl,ntx]", 0, 1, Notes, Count);
    EXPECT_EQ(Count, 0);
}

// --- Paragraph tag ---

TEST(VlMarkupParagraph, ReadingTheTag) {
    const RVlMarkupParagraphInfo A = GetVlMarkupParagraphInfo(u"[=lv2,ii4|4,kp]見出し");
    EXPECT_TRUE(A.Enable);
    EXPECT_EQ(A.EndElement, 15);
    EXPECT_EQ(A.OutlineLevel, 2);
    EXPECT_EQ(A.Indent.IndentHankakuLength, 4);
    EXPECT_TRUE(A.KaiPage);
    EXPECT_EQ(A.StringNoInKeikakomi, -1);

    for (const char16_t* NoTag : {u" [=lv1]本文", u"[=]本文", u"[=lv1", u"本文[=lv1]", u""}) {
        const RVlMarkupParagraphInfo None = GetVlMarkupParagraphInfo(NoTag);
        EXPECT_FALSE(None.Enable) << U8(NoTag);
        EXPECT_EQ(None.EndElement, 0) << U8(NoTag);
    }

    const RVlMarkupParagraphInfo Right = GetVlMarkupParagraphInfo(u"[=ri4|10]x");
    EXPECT_EQ(Right.Alignment, amJituki);
    EXPECT_EQ(Right.JiyoseHankakuLength, 4);
    EXPECT_EQ(Right.InLineJiyoseCharLength, 10);
    EXPECT_EQ(GetVlMarkupParagraphInfo(u"[=ii2,cr]x").Alignment, amCentering);
    EXPECT_EQ(GetVlMarkupParagraphInfo(u"[=cr,ii2]x").Alignment, amTentuki);  // "ii" resets it

    // A window heading of three characters at size step 2; "𠀋" is one character of two elements.
    const RVlMarkupParagraphInfo H = GetVlMarkupParagraphInfo(u"[=ii2|0|3|2]a𠀋い本文");
    const RMadomidashi& M = H.Indent.Madomidashi;
    EXPECT_TRUE(M.Enable);
    EXPECT_EQ(M.MadomidashiTargetCharLength, 3);
    EXPECT_EQ(M.MadomidashiFontScale, 2);
    EXPECT_EQ(M.MadomidashiTargetStartElement, 13);
    EXPECT_EQ(M.MadomidashiTargetEndElement, 16);
    EXPECT_EQ(M.MadomidashiTargetLength, 4);
    EXPECT_EQ(M.MadomidashiTargetHankakuLength, 5);
}

TEST(VlMarkupParagraph, EveryCodeWritesAndReadsBack) {
    const std::pair<std::function<void(RVlMarkupParagraphInfo&)>, const char16_t*> Cases[] = {
        {[](RVlMarkupParagraphInfo& I) { I.OutlineLevel = 3; }, u"lv3"},
        {[](RVlMarkupParagraphInfo& I) { IniTextToIndent(I.Indent, u"2|0|3|2"); }, u"ii2|0|3|2"},
        {[](RVlMarkupParagraphInfo& I) { I.Alignment = amJituki; I.JiyoseHankakuLength = 4; I.InLineJiyoseCharLength = 10; },
         u"ri4|10"},
        {[](RVlMarkupParagraphInfo& I) { I.Alignment = amJituki; I.InLineJiyoseCharLength = 10; }, u"ri|10"},
        {[](RVlMarkupParagraphInfo& I) { I.Alignment = amJituki; }, u"ri"},
        {[](RVlMarkupParagraphInfo& I) { I.Alignment = amCentering; }, u"cr"},
        {[](RVlMarkupParagraphInfo& I) { I.JizumeHankakuLength = 30; }, u"jz30"},
        {[](RVlMarkupParagraphInfo& I) { I.KeikakomiKind = kkMiddle; }, u"kk2"},
        {[](RVlMarkupParagraphInfo& I) { I.SeparatorLineProperty.ReflectBosenKind(bskCenter, true); },
         u"slk1|r10|p0|c-1"},
        {[](RVlMarkupParagraphInfo& I) { I.KaiPage = true; }, u"kp"},
        {[](RVlMarkupParagraphInfo& I) { I.ParagraphBold = true; }, u"bl"},
        {[](RVlMarkupParagraphInfo& I) { I.ParagraphItalic = true; }, u"it"},
        {[](RVlMarkupParagraphInfo& I) { I.ParagraphTextColor = 0xFF123456u; }, u"tc123456"},
        {[](RVlMarkupParagraphInfo& I) { I.ParagraphTextOpacity = 0.5f; }, u"to50"},
        {[](RVlMarkupParagraphInfo& I) { I.ParagraphBackColor = 0xFFABCDEFu; }, u"bcABCDEF"},
        {[](RVlMarkupParagraphInfo& I) { I.ParagraphBackOpacity = 0.3f; }, u"bo30"},
        {[](RVlMarkupParagraphInfo& I) { I.ParagraphLineProperty.ReflectBosenKind(bskWave, true); },
         u"lpk6|r10|c-1|e2"},
        {[](RVlMarkupParagraphInfo& I) { I.ParagraphTextOpacity = 1.0f; }, u""},
    };
    for (const auto& [Set, CodeText] : Cases) {
        RVlMarkupParagraphInfo Info;
        Set(Info);
        const String Text = VlMarkupParagraphInfoToCodeText(Info);
        EXPECT_EQ(U8(Text), U8(CodeText));
        RVlMarkupParagraphInfo Back;
        CodeTextToVlMarkupParagraphInfo(Back, Text);
        EXPECT_EQ(U8(VlMarkupParagraphInfoToCodeText(Back)), U8(CodeText));
        EXPECT_EQ(Back.IsEmpty(), Info.IsEmpty()) << U8(CodeText);
    }
    RVlMarkupParagraphInfo Empty;
    EXPECT_TRUE(Empty.IsEmpty());
    EXPECT_EQ(U8(RightVlMarkupText(u"x")), "[=ri]x");
    EXPECT_EQ(U8(CenterVlMarkupText(u"x")), "[=cr]x");
}

// Whatever a code list holds, what the writer makes of it reads back to the same text: a huge
// or broken number is kept within the range a whole hundredth survives.
TEST(VlMarkupParagraph, WrittenCodesReadBackTheSame) {
    const std::pair<const char16_t*, const char16_t*> Cases[] = {
        {u"bo3e20", u"bo1000000"},
        {u"to-3e20", u"to-1000000"},
        {u"to2147483647", u"to1000000"},
        {u"bo1e39", u""},  // beyond a float: the default
        {u"lpk1|o3e20", u"lpk1|c-1|o1000000"},
        {u"slk1|r-1e30|p9e9", u"slk1|r-1000000|p1000000|c-1"},
        {u"to37", u"to37"},
        {u"bo999999", u"bo999999"},
    };
    for (const auto& [In, Out] : Cases) {
        RVlMarkupParagraphInfo Info;
        CodeTextToVlMarkupParagraphInfo(Info, In);
        const String Written = VlMarkupParagraphInfoToCodeText(Info);
        EXPECT_EQ(U8(Written), U8(Out)) << U8(In);
        RVlMarkupParagraphInfo Back;
        CodeTextToVlMarkupParagraphInfo(Back, Written);
        EXPECT_EQ(U8(VlMarkupParagraphInfoToCodeText(Back)), U8(Written)) << U8(In);
        // A character run reads opacities and lines the same way.
        const String Run = NormalizeVlMarkupCodeText(In);
        EXPECT_EQ(U8(NormalizeVlMarkupCodeText(Run)), U8(Run)) << U8(In);
    }
    EXPECT_EQ(U8(NormalizeVlMarkupCodeText(u"sc2147483647")), "sc2147483647");
}

// A box place outside the list reads as none; flush and line lengths beyond any line read as
// 10000 half-width columns, those up to it as written.
TEST(VlMarkupParagraph, OutOfRangeBoxPlacesAndLengths) {
    const std::pair<const char16_t*, const char16_t*> Cases[] = {
        {u"kk99", u""},
        {u"kk-1", u""},
        {u"kk4,bl", u"bl"},
        {u"kk3", u"kk3"},
        {u"ri2147483647", u"ri10000"},
        {u"ri99999999|2", u"ri10000|2"},
        {u"jz2147483647", u"jz10000"},
        {u"ri10000,jz9999", u"ri10000,jz9999"},
    };
    for (const auto& [In, Out] : Cases) {
        RVlMarkupParagraphInfo Info;
        CodeTextToVlMarkupParagraphInfo(Info, In);
        EXPECT_EQ(U8(VlMarkupParagraphInfoToCodeText(Info)), U8(Out)) << U8(In);
    }
}

TEST(VlMarkupParagraph, MargeOverlaysOneChange) {
    RVlMarkupParagraphInfo Tagged = GetVlMarkupParagraphInfo(u"[=lv1,ri4|2,bl,tcFF0000]x");

    RVlMarkupParagraphInfo Overlay;
    Overlay.Alignment = amTentuki;
    RVlMarkupParagraphInfo A = Tagged;
    A.Marge(Overlay);
    EXPECT_EQ(A.Alignment, amTentuki);
    EXPECT_EQ(A.JiyoseHankakuLength, 0);
    EXPECT_EQ(A.InLineJiyoseCharLength, 0);

    RVlMarkupParagraphInfo Italic;
    Italic.ParagraphItalic = true;
    RVlMarkupParagraphInfo B = GetVlMarkupParagraphInfo(u"[=kp]x");
    B.Marge(Italic);
    EXPECT_EQ(U8(VlMarkupParagraphInfoToCodeText(B)), "kp,it");

    RVlMarkupParagraphInfo Reset;
    Reset.ResetParagraphTextColor = true;
    Reset.ResetKaiPage = true;
    Reset.JizumeHankakuLength = 20;
    RVlMarkupParagraphInfo C = GetVlMarkupParagraphInfo(u"[=kp,tcFF0000,to50]x");
    C.Marge(Reset);
    EXPECT_EQ(U8(VlMarkupParagraphInfoToCodeText(C)), "jz20");

    RVlMarkupParagraphInfo Clear;
    Clear.JizumeHankakuLength = -1;
    Clear.ResetIndent = true;
    RVlMarkupParagraphInfo D = GetVlMarkupParagraphInfo(u"[=ii4|0|2|1,jz30]x");
    D.Marge(Clear);
    EXPECT_EQ(D.JizumeHankakuLength, 0);
    EXPECT_EQ(D.Indent.IndentHankakuLength, 0);
    EXPECT_TRUE(D.Indent.Madomidashi.Enable);  // the window heading survives an indent reset
}

// --- Manuscripts: what the view hides, the runs it reads and the plain text ---

namespace {

// S with every hidden element shown as "#".
String Masked(const String& S, const ABoolean& Hidden) {
    String R = S;
    for (size_t I = 0; I < R.size(); ++I)
        if (I + 1 < Hidden.size() && Hidden[I + 1]) R[I] = u'#';
    return R;
}

// Every run as Id, run text and code list.
String RunsText(const String& S, const AVlMarkupInfo& Runs) {
    String R;
    for (const RVlMarkupInfo& Run : Runs)
        R += Run.IdStr + u":" + Run.TargetStr(S) + u":" + VlMarkupInfoToCodeText(Run) + u" ";
    return R;
}

}  // namespace

TEST(VlMarkupManuscripts, MaskRunsAndPlainText) {
    struct RCase {
        const char16_t* S;
        const char16_t* Mask;
        const char16_t* Runs;
        const char16_t* Paragraph;
        const char16_t* Plain;
    };
    const RCase Cases[] = {
        {u"[=lv1,kp][<0]第一章[>0=bl,fs2]　旅立ち", u"#############第一章###########　旅立ち",
         u"0:第一章:bl,fs2 ", u"lv1,kp", u"第一章　旅立ち"},
        {u"彼は[<0]走[>0=rbはし]った。[<1]本当に[>1=nt作者注]", u"彼は####走#########った。####本当に##########",
         u"0:走:rbはし 1:本当に:nt作者注 ", u"", u"彼は走った。本当に"},
        {u"[<0]赤い[<1]花[>1=bt1]が[>0=tcFF0000]咲く", u"####赤い####花########が#############咲く",
         u"0:赤い[<1]花[>1=bt1]が:tcFF0000 1:花:bt1 ", u"", u"赤い花が咲く"},
        {u"[=ii2]第[<0]12[>0=vr,sc0]話[<1]注釈[>1=sc3,wc]", u"######第####12###########話####注釈###########",
         u"0:12:vr,sc0 1:注釈:sc3,wc ", u"ii2", u"第12話注釈"},
        {u"[<0]未完の[>0=", u"####未完の[>0=", u"", u"", u"未完の[>0="},
        {u"全角の［＜0］は文字", u"全角の［＜0］は文字", u"", u"", u"全角の［＜0］は文字"},
    };
    RMarkupStatus Own;
    Own.Reflect(true, false, false, nlkNarou);
    for (const RCase& C : Cases) {
        const String S = C.S;
        const ABoolean Hidden =
            MakeHiddenElements(S, nullptr, nullptr, nullptr, nullptr, String(), false, Own);
        EXPECT_EQ(U8(Masked(S, Hidden)), U8(C.Mask)) << U8(S);
        EXPECT_EQ(U8(RunsText(S, GetVlMarkupInfos(S, Hidden))), U8(C.Runs)) << U8(S);
        EXPECT_EQ(U8(VlMarkupParagraphInfoToCodeText(GetVlMarkupParagraphInfo(S))), U8(C.Paragraph)) << U8(S);
        String Plain = S;
        DeleteMarkup(Own, Plain);
        EXPECT_EQ(U8(Plain), U8(C.Plain)) << U8(S);
    }
}

// --- The window heading: where it ends ---

// The heading is its count of visible characters: it ends with the last element of the last of
// them, never inside a surrogate pair or a joined emoji, and never past the paragraph's text.
TEST(VlMarkupWindowHeading, EndsWithItsLastVisibleCharacter) {
    struct RCase {
        const char16_t* S;
        int32_t End, Length, HankakuLength;  // the heading starts after the tag, at 13
    };
    const RCase Cases[] = {
        {u"[=ii2|0|2|0]a𠀋本文", 15, 3, 3},               // ends with a surrogate pair
        {u"[=ii2|0|2|0]👍🏽い本文", 17, 5, 4},              // a base with its skin tone is one character
        {u"[=ii2|0|1|0]👨\u200D👩\u200D👧本文", 20, 8, 2}, // a joined family is one character
        {u"[=ii2|0|5|0]ab", 14, 2, 2},                    // the text is shorter than the heading
        {u"[=ii2|0|3|0]", 12, 0, 0},                      // no text at all
        {u"[=ii2|0|0|0]本文", 12, 0, 0},                  // a heading of no characters
    };
    for (const RCase& C : Cases) {
        const RMadomidashi M = GetVlMarkupParagraphInfo(C.S).Indent.Madomidashi;
        ASSERT_TRUE(M.Enable) << U8(C.S);
        EXPECT_EQ(M.MadomidashiTargetStartElement, 13) << U8(C.S);
        EXPECT_EQ(M.MadomidashiTargetEndElement, C.End) << U8(C.S);
        EXPECT_EQ(M.MadomidashiTargetLength, C.Length) << U8(C.S);
        EXPECT_EQ(M.MadomidashiTargetHankakuLength, C.HankakuLength) << U8(C.S);
    }
}

// The pseudo run of the heading covers the same elements as the paragraph tag's heading.
TEST(VlMarkupWindowHeading, RunCoversTheHeading) {
    for (const char16_t* S : {u"[=ii2|0|2|1]a𠀋本文", u"[=ii2|0|1|1]👍🏽い本文", u"[=ii2|0|5|1]abc", u"[=ii2|0|3|1]本文です"}) {
        AVlMarkupInfo Runs;
        AddVlMarkupMadomidashiRun(S, Runs);
        ASSERT_EQ(Runs.size(), 1u) << U8(S);
        const RMadomidashi M = GetVlMarkupParagraphInfo(S).Indent.Madomidashi;
        EXPECT_EQ(Runs[0].TargetStartElement, M.MadomidashiTargetStartElement) << U8(S);
        EXPECT_EQ(Runs[0].TargetEndElement, M.MadomidashiTargetEndElement) << U8(S);
    }
}
