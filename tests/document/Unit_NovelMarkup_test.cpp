#include <gtest/gtest.h>

#include <random>

#include "base/Unit_Str.h"
#include "document/Unit_NovelMarkup.h"
#include "platform/Vcl_String.h"

namespace {

RMarkupStatus StatusOf(TNovelKind Site) {
    RMarkupStatus Status;
    Status.Reflect(false, false, true, Site);
    return Status;
}

uint32_t MaskOf(std::initializer_list<TNovelKind> Sites) {
    uint32_t Mask = 0;
    for (TNovelKind K : Sites) Mask |= 1u << K;
    return Mask;
}

std::string MaskText(const String& S, const ABoolean& Hidden) {
    std::string R;
    for (size_t I = 1; I <= S.size(); ++I) R += I < Hidden.size() && Hidden[I] ? 'x' : '-';
    return R;
}

struct RRun {
    int32_t Start;
    int32_t End;
    String Rubi;  // empty for emphasis
};

}  // namespace

// The masks are stored site lists: each must name exactly the sites that read the syntax.
TEST(NovelMarkup, SiteMasks) {
    EXPECT_EQ(NovelBarRubiSites,
              MaskOf({nlkNarou, nlkKakuyomu, nlkAlphapolis, nlkEverystar, nlkNovelupplus, nlkSutekibungei,
                      nlkNoveldays, nlkNoichigo, nlkNovema, nlkBerryscafe, nlkSolispia, nlkHameln, nlkNovelabo,
                      nlkXfolio, nlkNeopage, nlkBungocoliseum, nlkTeller, nlkTugikuru, nlkAkatsuki, nlkCaita,
                      nlkNovelism, nlkLnstreet, nlkNovelpia, nlkNote, nlkTales}));
    EXPECT_EQ(NovelNoBarRubiSites,
              MaskOf({nlkNarou, nlkKakuyomu, nlkEverystar, nlkNovelupplus, nlkNoveldays, nlkSolispia, nlkNovelabo,
                      nlkNeopage, nlkCaita, nlkNovelism, nlkNovelpia, nlkTales}));
    EXPECT_EQ(NovelParenRubiSites, MaskOf({nlkNarou, nlkNovelupplus, nlkNovelabo, nlkNeopage, nlkCaita}));
    EXPECT_EQ(NovelZenkakuParenRubiSites, MaskOf({nlkNarou, nlkNovelupplus, nlkNovelabo, nlkNeopage}));
    EXPECT_EQ(NovelBotenSites, MaskOf({nlkKakuyomu, nlkAlphapolis, nlkEverystar, nlkSolispia, nlkHameln,
                                       nlkNeopage, nlkCaita, nlkTales}));
    EXPECT_EQ(NovelSharpRubiSites, MaskOf({nlkAlphapolis}));
    EXPECT_EQ(NovelColonSites, MaskOf({nlkFujossy}));
    EXPECT_EQ(NovelBracketRubiSites, MaskOf({nlkXfolio, nlkPixiv}));
    // Three sites read nothing at all.
    const uint32_t All = NovelBarRubiSites | NovelNoBarRubiSites | NovelParenRubiSites | NovelBotenSites |
                         NovelSharpRubiSites | NovelColonSites | NovelBracketRubiSites;
    EXPECT_EQ(All, 0x3FFFFFFFu & ~MaskOf({nlkMonogatary, nlkNovelba, nlkShortshortgarden}));
}

// A table of manuscripts: what each site reads, what the view hides and what plain text keeps.
TEST(NovelMarkup, ManuscriptsBySite) {
    const String Long11 = u"一二三四五六七八九十壱";
    const String Base20 = u"一二三四五六七八九十一二三四五六七八九十";
    const String Rubi21 = u"あいうえおかきくけこさしすせそたちつてとな";
    struct Case {
        TNovelKind Site;
        String S;
        std::vector<RRun> Runs;
        std::string Mask;
        String Plain;
    } Cases[] = {
        {nlkNarou, u"｜漢字《かんじ》", {{2, 3, u"かんじ"}}, "x--xxxxx", u"漢字"},
        {nlkNarou, u"漢字《かんじ》", {{1, 2, u"かんじ"}}, "--xxxxx", u"漢字"},
        {nlkNarou, u"漢字《かんじ》本《ほん》", {{1, 2, u"かんじ"}, {8, 8, u"ほん"}}, "--xxxxx-xxxx", u"漢字本"},
        // Either bar starts a base; the nearer one wins.
        {nlkNarou, u"｜漢字《かんじ》と|本《ほん》", {{2, 3, u"かんじ"}, {11, 11, u"ほん"}},
         "x--xxxxx-x-xxxx", u"漢字と本"},
        // Beyond a site's limits the text stays as typed.
        {nlkNarou, u"｜" + Long11 + u"《じゅういち》", {}, std::string(19, '-'), u"｜" + Long11 + u"《じゅういち》"},
        {nlkNarou, u"｜本《" + Rubi21 + u"》", {}, std::string(25, '-'), u"｜本《" + Rubi21 + u"》"},
        {nlkKakuyomu, u"｜" + Base20 + u"《に》", {{2, 21, u"に"}}, "x" + std::string(20, '-') + "xxx", Base20},
        {nlkKakuyomu, u"｜本《" + Rubi21 + u"》", {{2, 2, Rubi21}}, "x-" + std::string(23, 'x'), u"本"},
        // A site that needs a bar neither reads nor hides the bar-less form.
        {nlkHameln, u"漢字《かんじ》", {}, "-------", u"漢字《かんじ》"},
        // "｜《" shows the bracket and ends the reading of the string.
        {nlkNarou, u"｜《あ》と｜本《ほん》", {}, "x----------", u"《あ》と｜本《ほん》"},
        {nlkKakuyomu, u"《《強く》》", {{3, 4, u""}}, "xx--xx", u"強く"},
        {nlkKakuyomu, u"《《強》》", {{3, 3, u""}}, "xx-xx", u"強"},
        {nlkNarou, u"《《強く》》", {}, "------", u"《《強く》》"},
        {nlkAlphapolis, u"#漢字__かんじ__#と#本__ほん__#", {{2, 3, u"かんじ"}, {14, 14, u"ほん"}},
         "x--xxxxxxxx-x-xxxxxxx", u"漢字と本"},
        {nlkPixiv, u"[[rb:漢字 > かんじ]]", {{6, 7, u"かんじ"}}, "xxxxx--xxxxxxxx", u"漢字"},
        {nlkXfolio, u"[[rb:漢字 > かんじ]]", {{6, 7, u"かんじ"}}, "xxxxx--xxxxxxxx", u"漢字"},
        // Parenthesised text is ruby only after a bar; anything else stays text.
        {nlkNarou, u"｜漢字(かんじ)", {{2, 3, u"かんじ"}}, "x--xxxxx", u"漢字"},
        {nlkNarou, u"（注）と(a)", {}, "-------", u"（注）と(a)"},
        {nlkNarou, u"｜(a)", {}, "x---", u"(a)"},
        {nlkNovelupplus, u"｜漢字（かんじ）", {{2, 3, u"かんじ"}}, "x--xxxxx", u"漢字"},
        {nlkNovelba, u"(注)と｜漢字《かんじ》", {}, std::string(12, '-'), u"(注)と｜漢字《かんじ》"},
        {nlkCaita, u"｜漢字(かんじ)", {{2, 3, u"かんじ"}}, "x--xxxxx", u"漢字"},
        {nlkFujossy, u":漢字(かんじ)", {{2, 3, u"かんじ"}}, "x--xxxxx", u"漢字"},
        {nlkFujossy, u":強調|", {{2, 3, u""}}, "x--x", u"強調"},
        {nlkMonogatary, u"｜漢字《かんじ》a|b", {}, std::string(11, '-'), u"｜漢字《かんじ》a|b"},
        {nlkNarou, u"a|b", {}, "---", u"a|b"},
        // A ruby inside an outer pair of brackets is read; the outer pair stays text.
        {nlkKakuyomu, u"《ふむ。|堪能《たんのう》…》", {{6, 7, u"たんのう"}}, "----x--xxxxxx--",
         u"《ふむ。堪能…》"},
        {nlkKakuyomu, u"彼は《食事は堪能《たんのう》》", {{7, 8, u"たんのう"}}, "--------xxxxxx-",
         u"彼は《食事は堪能》"},
        {nlkNarou, u"(注|本(ほん))", {{4, 4, u"ほん"}}, "--x-xxxx-", u"(注本)"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Site) + ": " + StringToUtf8(C.S));
        const RMarkupStatus Status = StatusOf(C.Site);
        const ANovelMarkupInfo Infos = GetNovelMarkupInfos(C.S, Status, ABoolean());
        ASSERT_EQ(Infos.size(), C.Runs.size());
        for (size_t I = 0; I < Infos.size(); ++I) {
            EXPECT_TRUE(Infos[I].Enable);
            EXPECT_EQ(Infos[I].NovelKind, C.Site);
            EXPECT_EQ(Infos[I].TargetStartElement, C.Runs[I].Start);
            EXPECT_EQ(Infos[I].TargetEndElement, C.Runs[I].End);
            if (C.Runs[I].Rubi.empty()) {
                EXPECT_EQ(Infos[I].MarkupKind, nlmkBoten);
                EXPECT_EQ(Infos[I].BotenKind, btMaruBoten);
            } else {
                EXPECT_EQ(Infos[I].MarkupKind, nlmkRubi);
                EXPECT_EQ(Infos[I].RubiText, C.Runs[I].Rubi);
            }
        }
        ABoolean Hidden;
        const int32_t Count = MakeNovelHiddenElements(C.S, Status, Hidden);
        const std::string Mask = MaskText(C.S, Hidden);
        EXPECT_EQ(Mask, C.Mask);
        EXPECT_EQ(Count, std::count(Mask.begin(), Mask.end(), 'x'));
        String Plain = C.S;
        DeleteNovelMarkup(Status, Plain);
        EXPECT_EQ(Plain, C.Plain);
    }
}

// For every site, the view hides exactly what plain text removes: a hidden mark is always one
// the site reads, and a mark the site reads is always hidden.
TEST(NovelMarkup, HiddenIsWhatPlainTextLoses) {
    const String Samples[] = {
        u"｜漢字《かんじ》と漢字《かんじ》、《《強調》》に|本(ほん)と｜本（ほん）",
        u"#漢字__かんじ__#と:強調|と:漢字(かんじ)と[[rb:漢字 > かんじ]]",
        u"（注）(a)｜(b)｜《あ》漢字《かんじ》",
        u"》《a》《《b》》x》》《《",
    };
    for (int32_t K = 0; K < TNovelKindCount; ++K) {
        const RMarkupStatus Status = StatusOf(static_cast<TNovelKind>(K));
        for (const String& S : Samples) {
            SCOPED_TRACE(std::to_string(K) + ": " + StringToUtf8(S));
            ABoolean Hidden;
            MakeNovelHiddenElements(S, Status, Hidden);
            String Visible;
            for (size_t I = 0; I < S.size(); ++I)
                if (!Hidden[I + 1]) Visible += S[I];
            String Plain = S;
            DeleteNovelMarkup(Status, Plain);
            EXPECT_EQ(Plain, Visible);
        }
    }
}

TEST(NovelMarkup, EmphasisAtCaret) {
    const String S = u"前《《強く》》後";
    EXPECT_EQ(GetNovelBotenInfoOfPosition(S, 4, ABoolean()).TargetStartElement, 4);
    EXPECT_EQ(GetNovelBotenInfoOfPosition(S, 5, ABoolean()).BotenKind, btMaruBoten);
    EXPECT_FALSE(GetNovelBotenInfoOfPosition(S, 1, ABoolean()).Enable);
    EXPECT_FALSE(GetNovelBotenInfoOfPosition(S, 3, ABoolean()).Enable);
}

TEST(NovelMarkup, RubyFinderParameters) {
    // Without a second bar only the first spelling counts.
    EXPECT_TRUE(FindNovelRubis(u"|本《ほん》", u"《", u"》", u"｜", String(), 10, 20, false, ABoolean()).empty());
    // The bar-less form takes the word before the bracket, stepping back over hidden elements.
    const String S = u"漢字※《かんじ》";
    ABoolean Hidden(S.size() + 1, false);
    Hidden[3] = true;
    const ANovelMarkupInfo Found = FindNovelRubis(S, u"《", u"》", u"｜", u"|", 10, 20, true, Hidden);
    ASSERT_EQ(Found.size(), 1u);
    EXPECT_EQ(Found[0].TargetStartElement, 1);
    EXPECT_EQ(Found[0].TargetEndElement, 2);
}

namespace {

// The bar-less base as the rules read it, walked afresh for every ruby: back over hidden
// elements, then to the start of the word.
std::vector<RRun> PlainNoBarRubis(const String& S, const ABoolean& Hidden) {
    std::vector<RRun> Runs;
    const int32_t Len = static_cast<int32_t>(S.size());
    for (int32_t St = 1; St <= Len; ++St) {
        if (S[static_cast<size_t>(St - 1)] != u'《') continue;
        const size_t CloseAt = S.find(u'》', static_cast<size_t>(St));
        const size_t NextOpen = S.find(u'《', static_cast<size_t>(St));
        if (CloseAt == String::npos || (NextOpen != String::npos && NextOpen < CloseAt)) continue;
        if ((St < Len && S[static_cast<size_t>(St)] == u'《') || (St > 1 && S[static_cast<size_t>(St - 2)] == u'《'))
            continue;
        const String Rubi = S.substr(static_cast<size_t>(St), CloseAt - static_cast<size_t>(St));
        if (Rubi.empty()) continue;
        int32_t End = St - 1;
        while (End >= 2 && Hidden.size() > static_cast<size_t>(End) && Hidden[static_cast<size_t>(End)]) --End;
        if (End < 1) continue;
        const int32_t Start = GetWordRange(S, End, RHiddenElements(), false, false).StartPosition;
        if (Start < 1) continue;
        Runs.push_back({Start, End, Rubi});
    }
    return Runs;
}

std::string RunsText(const std::vector<RRun>& Runs) {
    std::string R;
    for (const RRun& Run : Runs)
        R += std::to_string(Run.Start) + "-" + std::to_string(Run.End) + ":" + StringToUtf8(Run.Rubi) + " ";
    return R;
}

}  // namespace

// The bar-less reader keeps its place over a long word and over hidden notation, and gives the
// rubies the plain walk gives: rubies after one long word (their brackets hidden, as with the
// Aozora notation on too), and random strings of brackets, kanji, kana and hidden stretches.
TEST(NovelMarkup, BarlessBasesAsThePlainWalk) {
    auto Check = [](const String& S, const ABoolean& Hidden) {
        std::vector<RRun> Runs;
        for (const RNovelMarkupInfo& Info : FindNovelRubis(S, u"《", u"》", u"｜", u"|", 2147483647, 2147483647, true, Hidden))
            Runs.push_back({Info.TargetStartElement, Info.TargetEndElement, Info.RubiText});
        EXPECT_EQ(RunsText(Runs), RunsText(PlainNoBarRubis(S, Hidden))) << StringToUtf8(S);
    };
    String Long(300, u'漢');
    for (int32_t I = 0; I < 50; ++I) Long += u"《かん》";
    ABoolean Hidden(Long.size() + 1, false);
    for (size_t I = 300; I < Long.size(); ++I) Hidden[I + 1] = true;
    Check(Long, Hidden);
    Check(Long, ABoolean());

    const char16_t* const Pieces[] = {u"《", u"》", u"漢", u"字", u"か", u"a", u"。", u"《《", u"》》"};
    std::mt19937 Random(1103);
    for (int32_t Round = 0; Round < 2000; ++Round) {
        String S;
        const int32_t Count = static_cast<int32_t>(Random() % 20);
        for (int32_t I = 0; I < Count; ++I) S += Pieces[Random() % std::size(Pieces)];
        ABoolean H(S.size() + 1, false);
        for (size_t I = 1; I < H.size(); ++I) H[I] = Random() % 3 == 0;
        Check(S, H);
    }
}
