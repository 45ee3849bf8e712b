#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_Markup.h"
#include "platform/Vcl_String.h"

namespace {

ABoolean HiddenOf(const String& S) {
    ABoolean Hidden;
    MakeAozoraHiddenElements(S, Hidden);
    return Hidden;
}

// The hidden elements 1..Length as "-" (shown) and "x" (hidden).
std::string MaskText(const String& S, const ABoolean& Hidden) {
    std::string R;
    for (size_t I = 1; I <= S.size(); ++I) R += I < Hidden.size() && Hidden[I] ? 'x' : '-';
    return R;
}

struct RExpected {
    TAozoraKind Kind;
    int32_t Start;
    int32_t End;
};

std::string Describe(const AAozoraMarkupInfo& Infos) {
    std::string R;
    for (const RAozoraMarkupInfo& I : Infos)
        R += "{" + std::to_string(I.Kind) + ", " + std::to_string(I.TargetStartElement) + ", " +
             std::to_string(I.TargetEndElement) + "} ";
    return R;
}

void ExpectInfos(const AAozoraMarkupInfo& Infos, const std::vector<RExpected>& Expected,
                 const String& S) {
    SCOPED_TRACE(StringToUtf8(S) + " -> " + Describe(Infos));
    ASSERT_EQ(Infos.size(), Expected.size());
    for (size_t I = 0; I < Expected.size(); ++I) {
        EXPECT_TRUE(Infos[I].Enable);
        EXPECT_EQ(Infos[I].Kind, Expected[I].Kind);
        EXPECT_EQ(Infos[I].TargetStartElement, Expected[I].Start);
        EXPECT_EQ(Infos[I].TargetEndElement, Expected[I].End);
    }
}

}  // namespace

// Notes that quote their target: the kind is the longest kind text ending the note, and the
// target counts as many visible characters before the note as the quote shows.
TEST(AozoraMarkup, QuotedTargets) {
    const String Gaiji = u"※［＃「木＋吶のつくり」、第3水準1-85-54］";
    struct Case {
        String S;
        std::vector<RExpected> Expected;
    } Cases[] = {
        {u"猫［＃「猫」に傍点］", {{akGomaBoten, 1, 1}}},
        {u"吾輩は猫［＃「吾輩」に傍点］", {{akGomaBoten, 3, 4}}},  // the quote is not compared
        {u"犬［＃「犬」に白ゴマ傍点］", {{akShiroBoten, 1, 1}}},
        {u"空［＃「空」の左に傍点］", {{akLeftGomaBoten, 1, 1}}},
        {u"空［＃「空」の左に傍線］", {{akLeftUnderLine, 1, 1}}},
        {u"空［＃「空」の左に大波線］", {{akBigWaveLine, 1, 1}}},
        {u"空［＃「空」の左に波線］", {{akLeftBigWaveLine, 1, 1}}},
        {u"空［＃「空」の左に小波線］", {{akLeftWaveLine, 1, 1}}},
        {u"章［＃「章」は同行大見出し］", {{akHeadingInLine3, 1, 1}}},
        {u"章［＃「章」は窓大見出し］", {{akHeadingMado3, 1, 1}}},
        {u"x［＃「x」は行右小書き］", {{akSmallUpper, 1, 1}}},
        {u"x［＃「x」は行左小書き］", {{akSmallUnder, 1, 1}}},
        {u"誤［＃「誤」に「ママ」の注記］", {{akMama, 1, 1}}},
        {u"誤［＃「誤」の左に「ママ」の注記］", {{akMamaLeft, 1, 1}}},
        {u"誤［＃「誤」はママ］", {{akWaMama, 1, 1}}},
        // A surrogate pair is one character on both sides.
        {u"私は\U00020B9Fる［＃「\U00020B9Fる」に傍点］", {{akGomaBoten, 3, 5}}},
        // Hidden ruby inside the target is stepped over.
        {u"は漢字《かんじ》［＃「漢字」に傍点］", {{akGomaBoten, 2, 3}}},
        // A gaiji note in the quote shows as one character, as it does in the text.
        {u"は" + Gaiji + u"る［＃「" + Gaiji + u"る」に傍点］",
         {{akReplaceChar, 2, 2}, {akGomaBoten, 2, 2 + Length(Gaiji)}}},
        {u"［＃「猫」に傍点］", {}},  // nothing before the note
        {u"猫［＃「猫」に見えない線］", {}},
    };
    for (const Case& C : Cases)
        ExpectInfos(GetAozoraMarkupInfos(C.S, false, false, HiddenOf(C.S)), C.Expected, C.S);
}

TEST(AozoraMarkup, QuotedNoteValues) {
    auto First = [&](const String& S, bool Vertical = false) {
        const AAozoraMarkupInfo Infos = GetAozoraMarkupInfos(S, false, Vertical, HiddenOf(S));
        return Infos.empty() ? RAozoraMarkupInfo{} : Infos.front();
    };
    EXPECT_EQ(First(u"空［＃「空」は藍色］").TextColor(), 0xFF165E83u);
    EXPECT_EQ(First(u"空［＃「空」は藍色］").Text, u"「空」は藍色");
    EXPECT_EQ(First(u"海［＃「海」は藍地色］").BackColor(), 0xFF165E83u);
    EXPECT_EQ(First(u"空［＃「空」は見知らぬ色］").Kind, akTextColor);
    EXPECT_EQ(First(u"空［＃「空」は見知らぬ色］").TextColor(), 0u);
    const RAozoraMarkupInfo Left = First(u"青空［＃「青空」の左に「あおぞら」のルビ］");
    EXPECT_EQ(Left.Kind, akRubiLeft);
    EXPECT_EQ(Left.Text, u"あおぞら");
    EXPECT_EQ(Left.TargetStartElement, 1);
    EXPECT_EQ(Left.TargetEndElement, 2);
    EXPECT_EQ(First(u"大［＃「大」は２段階大きな文字］").FontScale, 2);
    EXPECT_EQ(First(u"小［＃「小」は1段階小さな文字］").FontScale, -1);
    EXPECT_EQ(First(u"第一章［＃「第一章」は大見出し］").FontScale, 3);
    EXPECT_EQ(First(u"第一章［＃「第一章」は中見出し］").FontScale, 2);
    EXPECT_EQ(First(u"一［＃「一」は窓見出し］").Kind, akHeadingMado0);
    EXPECT_EQ(First(u"一［＃「一」は窓見出し］").FontScale, 0);
    // Vertical-in-horizontal in the quoted form belongs to vertical writing only.
    EXPECT_FALSE(First(u"12［＃「12」は縦中横］").Enable);
    EXPECT_EQ(First(u"12［＃「12」は縦中横］", true).Kind, akVerticalRow);
}

TEST(AozoraMarkup, BlockNotes) {
    const String Gaiji = u"※［＃「木＋吶のつくり」、第3水準1-85-54］";
    struct Case {
        String S;
        std::vector<RExpected> Expected;
    } Cases[] = {
        {u"［＃傍点］猫だ［＃傍点終わり］", {{akGomaBoten, 6, 7}}},
        // The first end note belongs to another kind: no dots, but bold.
        {u"［＃傍点］猫［＃太字］だ［＃太字終わり］［＃傍点終わり］", {{akBold, 12, 12}}},
        // A single note right before the end note is not part of the target.
        {u"［＃傍線］猫［＃「猫」に傍点］［＃傍線終わり］", {{akUnderLine, 6, 6}, {akGomaBoten, 6, 6}}},
        {u"［＃縦中横］12［＃縦中横終わり］", {{akVerticalRow, 7, 8}}},
        {u"［＃行右小書き］x［＃行右小書き終わり］", {{akSmallUpper, 9, 9}}},
        {u"［＃割り注］注［＃割り注終わり］", {{akWarichu, 7, 7}}},
        {u"［＃２段階大きな文字］大［＃大きな文字終わり］", {{akBigFontScale, 12, 12}}},
        {u"［＃左にルビ付き］青空［＃左に「あおぞら」のルビ付き終わり］", {{akRubiLeftRange, 10, 11}}},
        {u"［＃注記付き］名月［＃「" + Gaiji + u"」の注記付き終わり］", {{akChukiRange, 8, 9}}},
        {u"［＃左に注記付き］名月［＃左に「めいげつ」の注記付き終わり］", {{akChukiLeftRange, 10, 11}}},
        {u"［＃大見出し］第一章［＃大見出し終わり］", {{akHeading3, 8, 10}}},
        {u"［＃傍点］猫", {}},                   // no later note
        {u"［＃傍点］猫［＃傍線終わり］", {}},  // the end note of another kind
    };
    for (const Case& C : Cases)
        ExpectInfos(GetAozoraMarkupInfos(C.S, false, false, HiddenOf(C.S)), C.Expected, C.S);

    auto First = [](const String& S) { return GetAozoraMarkupInfos(S, false, false, HiddenOf(S)).front(); };
    EXPECT_EQ(First(u"［＃２段階大きな文字］大［＃大きな文字終わり］").FontScale, 2);
    EXPECT_EQ(First(u"［＃１段階小さな文字］小［＃小さな文字終わり］").FontScale, -1);
    EXPECT_EQ(First(u"［＃左にルビ付き］青空［＃左に「あおぞら」のルビ付き終わり］").Text, u"あおぞら");
    EXPECT_EQ(First(u"［＃注記付き］名月［＃「" + Gaiji + u"」の注記付き終わり］").Text, u"\u6798");
    EXPECT_EQ(First(u"［＃大見出し］第一章［＃大見出し終わり］").FontScale, 3);
}

// The line breaker asks only for what changes character sizes.
TEST(AozoraMarkup, LayoutOnlyKeepsSizeNotes) {
    const String S = u"猫［＃「猫」に傍点］※［＃「木＋吶のつくり」、第3水準1-85-54］章［＃「章」は大見出し］"
                     u"［＃割り注］注［＃割り注終わり］［＃傍線］線［＃傍線終わり］";
    const AAozoraMarkupInfo Infos = GetAozoraMarkupInfos(S, true, false, HiddenOf(S));
    ASSERT_EQ(Infos.size(), 2u) << Describe(Infos);
    EXPECT_EQ(Infos[0].Kind, akHeading3);
    EXPECT_EQ(Infos[1].Kind, akWarichu);
}

TEST(AozoraMarkup, CharacterCodes) {
    struct Case {
        String Note;
        String Char;
    } Cases[] = {
        {u"「木＋吶のつくり」、第3水準1-85-54", u"\u6798"},
        {u"「てへん＋臿」、第4水準2-13-28", u"\u63F7"},
        {u"「彑／（「比」の間に「矢」）」、第3水準1-84-28", u"\u5F58"},  // 彘
        {u"半濁点付き平仮名か、1-4-87", u"\u304B\u309A"},
        {u"小書き片仮名ヒ、1-6-84", u"\u31F6"},
        {u"全角スペース、1-1-1", u"\u3000"},
        {u"「にんべん＋夾」、U+4FE0、123-4", u"\u4FE0"},
        {u"「口＋七」、U+20B9F、123-4", u"\U00020B9F"},  // every hex digit counts
        {u"「…」、第3水準1-16-1", u""},                 // no character there: shown as nothing
    };
    for (const Case& C : Cases) {
        const String S = u"前※［＃" + C.Note + u"］後";
        const AAozoraMarkupInfo Infos = GetAozoraMarkupInfos(S, false, false, HiddenOf(S));
        SCOPED_TRACE(StringToUtf8(S));
        ASSERT_EQ(Infos.size(), 1u) << Describe(Infos);
        EXPECT_EQ(Infos[0].Kind, akReplaceChar);
        EXPECT_EQ(Infos[0].ReplaceChar(), C.Char);
        EXPECT_EQ(Infos[0].TargetStartElement, 2);
        EXPECT_EQ(Infos[0].TargetEndElement, 2);
    }
    // A level named without a code after it is no character code.
    for (const String& Note : {String(u"※［＃「木」、第3水準］"), String(u"※［＃「木」、第4水準］")})
        EXPECT_TRUE(GetAozoraMarkupInfos(Note, false, false, HiddenOf(Note)).empty()) << StringToUtf8(Note);
    // A note in front of the gaiji note is stepped over to reach the "※".
    const String S = u"※［＃注］［＃「木＋吶のつくり」、第3水準1-85-54］";
    const AAozoraMarkupInfo Infos = GetAozoraMarkupInfos(S, false, false, HiddenOf(S));
    ASSERT_EQ(Infos.size(), 1u);
    EXPECT_EQ(Infos[0].TargetStartElement, 1);
}

TEST(AozoraMarkup, CodeTexts) {
    struct Case {
        String Code;
        String Char;
    } Cases[] = {
        {u"1-85-54", u"\u6798"}, {u"1-4-87", u"\u304B\u309A"}, {u"2-13-28", u"\u63F7"},
        {u"1-1-1", u"\u3000"},   {u"1-14-1", u"\u4FF1"},     {u"1-1-10", u"\uFF01"},
        {u"1-16-1", u""},        {u"1-85", u""},             {u"1-85-544", u""},
    };
    for (const Case& C : Cases) EXPECT_EQ(JisCodeTextToText(C.Code), C.Char) << StringToUtf8(C.Code);

    EXPECT_EQ(ReplaceAozoraGaijiCodes(u"あ※［＃「木＋吶のつくり」、第3水準1-85-54］い"), u"あ\u6798い");
    EXPECT_EQ(ReplaceAozoraGaijiCodes(u"［＃1-85-54］"), u"\u6798");
    EXPECT_EQ(ReplaceAozoraGaijiCodes(u"めいげつ"), u"めいげつ");
    EXPECT_EQ(ReplaceAozoraGaijiCodes(u"1-85-54］"), u"1-85-54］");
}

TEST(AozoraMarkup, ReturnMarksAndOkurigana) {
    const String S = u"学［＃二］而時習［＃一］之読［＃（ム）］";
    const AAozoraMarkupInfo Infos = GetAozoraMarkupInfos(S, false, false, HiddenOf(S));
    ExpectInfos(Infos, {{akKunten, 1, 1}, {akKunten, 8, 8}, {akOkuri, 14, 14}}, S);
    EXPECT_EQ(Infos[0].KaeriStr(), u"二");
    EXPECT_EQ(Infos[2].OkuriStr(), u"ム");

    RSmallCharInfoForCharSize Info;
    GetAozoraVerticalRowKind(S, 8, Infos, Info);
    EXPECT_EQ(Info.Kind, sckKaeri);
    EXPECT_EQ(Info.KaeriStr, u"一");
    Info.Init();
    GetAozoraVerticalRowKind(S, 2, Infos, Info);
    EXPECT_EQ(Info.Kind, sckNone);

    const String W = u"［＃割り注］注釈文［＃割り注終わり］";
    Info.Init();
    GetAozoraVerticalRowKind(W, 8, GetAozoraMarkupInfos(W, true, false, HiddenOf(W)), Info);
    EXPECT_EQ(Info.Kind, sckWarichu);
    EXPECT_EQ(Info.No, 2);
    EXPECT_EQ(Info.Length, 3);
}

TEST(AozoraMarkup, Ruby) {
    struct Case {
        String S;
        std::vector<RExpected> Expected;
        std::vector<String> Rubies;
    } Cases[] = {
        {u"漢字《かんじ》", {{akRubi, 1, 2}}, {u"かんじ"}},
        {u"私の｜兄《あに》", {{akRubi, 4, 4}}, {u"あに"}},
        {u"ひらがな漢字《かんじ》", {{akRubi, 5, 6}}, {u"かんじ"}},
        {u"《《強調》》", {}, {}},
        // A base never runs back over the hidden ruby before it.
        {u"漢字《かんじ》本《ほん》", {{akRubi, 1, 2}, {akRubi, 8, 8}}, {u"かんじ", u"ほん"}},
        // A bar before the previous ruby belongs to that ruby.
        {u"｜漢字《かんじ》と本《ほん》", {{akRubi, 2, 3}, {akRubi, 10, 10}}, {u"かんじ", u"ほん"}},
        {u"\U00020B9F《しか》る", {{akRubi, 1, 2}}, {u"しか"}},
        {u"《かんじ》", {}, {}},
        {u"｜《かんじ》", {}, {}},
    };
    for (const Case& C : Cases) {
        const AAozoraMarkupInfo Infos = GetAozoraRubiInfos(C.S, HiddenOf(C.S));
        ExpectInfos(Infos, C.Expected, C.S);
        for (size_t I = 0; I < C.Rubies.size() && I < Infos.size(); ++I) EXPECT_EQ(Infos[I].Text, C.Rubies[I]);
    }
    const String S = u"私の｜兄《あに》";
    EXPECT_EQ(GetAozoraRubiInfoOfPosition(S, 4, HiddenOf(S)).Text, u"あに");
    EXPECT_FALSE(GetAozoraRubiInfoOfPosition(S, 2, HiddenOf(S)).Enable);
}

TEST(AozoraMarkup, AccentsAndRepeatMarks) {
    AAozoraAccents Accents = GetAozoraAccents(u"〔cafe'〕", ABoolean());
    ASSERT_EQ(Accents.size(), 1u);
    EXPECT_EQ(Accents[0].ElementEndex, 5);
    EXPECT_EQ(Accents[0].ReplaceChar, u"é");
    Accents = GetAozoraAccents(u"〔C,a〕 〔Ha&kon〕", ABoolean());
    ASSERT_EQ(Accents.size(), 2u);
    EXPECT_EQ(Accents[0].ElementEndex, 2);
    EXPECT_EQ(Accents[0].ReplaceChar, u"Ç");
    EXPECT_EQ(Accents[1].ElementEndex, 9);
    EXPECT_EQ(Accents[1].ReplaceChar, u"å");
    // Keys count only between their brackets.
    EXPECT_TRUE(GetAozoraAccents(u"〔a〕e' 〔x", ABoolean()).empty());
    // Entries come table row by table row, not in text order.
    Accents = GetAozoraAccents(u"〔e'a`〕", ABoolean());
    ASSERT_EQ(Accents.size(), 2u);
    EXPECT_EQ(Accents[0].ReplaceChar, u"à");
    EXPECT_EQ(Accents[1].ReplaceChar, u"é");

    const String S = u"見る／＼また／″＼";
    const AAozoraKunojitens Marks = GetAozoraKunojitens(S, HiddenOf(S));
    ASSERT_EQ(Marks.size(), 2u);
    EXPECT_EQ(Marks[0].Kind, kjNormal);
    EXPECT_EQ(Marks[0].ElementIndex, 3);
    EXPECT_EQ(Marks[1].Kind, kjDakuten);
    EXPECT_EQ(Marks[1].Range().StartPosition, 7);
    EXPECT_TRUE(GetAozoraKunojitens(S, ABoolean()).empty());
}

// What the view hides and what plain text keeps, for each piece of the notation.
TEST(AozoraMarkup, HiddenElementsAndPlainText) {
    struct Case {
        String S;
        std::string Mask;
        String Plain;
    } Cases[] = {
        {u"猫［＃「猫」に傍点］だ", "-xxxxxxxxx-", u"猫だ"},
        {u"a［＃左に「※［＃x］」の注記］b", "-xxxxxxxxxxxxxxx-", u"ab"},
        {u"私の｜兄《あに》", "--x-xxxx", u"私の兄"},
        {u"｜のみ", "---", u"のみ"},  // a bar without ruby shows, but never reaches plain text
        {u"《《強調》》", "------", u"《《強調》》"},
        {u"〔cafe'〕", "x----xx", u"cafe"},
        {u"〔ae&〕", "x-xxx", u"ae"},
        {u"〔注〕", "x-x", u"注"},
        {u"行く／＼", "---x", u"行く〱"},
        {u"／″＼", "-xx", u"〲"},
        {u"※［＃「木＋吶のつくり」、第3水準1-85-54］", "-" + std::string(24, 'x'), u"※"},
        {u"［＃ここから２字下げ］本文", "xxxxxxxxxxx--", u"本文"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.S));
        ABoolean Hidden;
        const int32_t Count = MakeAozoraHiddenElements(C.S, Hidden);
        ASSERT_EQ(Hidden.size(), C.S.size() + 1);
        const std::string Mask = MaskText(C.S, Hidden);
        EXPECT_EQ(Mask, C.Mask);
        EXPECT_GE(Count, static_cast<int32_t>(std::count(Mask.begin(), Mask.end(), 'x')));
        String Plain = C.S;
        DeleteAozoraMarkup(Plain);
        EXPECT_EQ(Plain, C.Plain);
    }
}

namespace {

// Runs the paragraph analysis over the strings in order, as the string table does.
std::vector<RAozoraBlock> AnalyzeAll(const std::vector<String>& Strings) {
    std::vector<RAozoraBlock> States;
    RAozoraBlock Block;
    Block.Init();
    for (const String& S : Strings) {
        AnalyzeAozoraBlock(S, Block);
        States.push_back(Block);
    }
    return States;
}

}  // namespace

TEST(AozoraMarkup, IndentBlocks) {
    const auto B = AnalyzeAll({u"［＃ここから２字下げ］", u"本文", u"［＃ここで字下げ終わり］", u"後",
                               u"［＃ここから２字下げ、折り返して３字下げ］", u"［＃ここで字下げ終わり］",
                               u"［＃ここから改行天付き、折り返して３字下げ］", u"［＃ここで字下げ終わり］",
                               u"［＃３字下げ］一行", u"次"});
    EXPECT_TRUE(B[0].JisageBlockDoing);
    for (int I : {0, 1, 2}) {
        EXPECT_TRUE(B[I].JisageIndent.Enable) << I;
        EXPECT_EQ(B[I].JisageIndent.IndentHankakuLength, 4) << I;
        EXPECT_EQ(B[I].JisageIndent.TopIndentHankakuLength, 4) << I;
    }
    EXPECT_FALSE(B[2].JisageBlockDoing);
    EXPECT_FALSE(B[3].JisageIndent.Enable);
    EXPECT_EQ(B[3].JisageIndent.IndentHankakuLength, 0);
    // First lines 4, the others 6.
    EXPECT_EQ(B[4].JisageIndent.TopIndentHankakuLength, 4);
    EXPECT_EQ(B[4].JisageIndent.IndentHankakuLength, 6);
    EXPECT_TRUE(B[4].JisageIndent.TopIndentEnable);
    EXPECT_EQ(B[6].JisageIndent.TopIndentHankakuLength, 0);
    EXPECT_EQ(B[6].JisageIndent.IndentHankakuLength, 6);
    EXPECT_TRUE(B[6].JisageIndent.TopIndentEnable);
    EXPECT_EQ(B[8].JisageIndent.IndentHankakuLength, 6);
    EXPECT_FALSE(B[8].JisageBlockDoing);
    EXPECT_FALSE(B[9].JisageIndent.Enable);
}

TEST(AozoraMarkup, FlushAndCentredParagraphs) {
    const auto B = AnalyzeAll({u"本文［＃地付き］署名", u"［＃地付き］署名", u"［＃地から３字上げ］署名",
                               u"次", u"［＃ここから地付き］", u"続き", u"［＃ここで地付き終わり］", u"後",
                               u"本文［＃地付き］署名［＃「署名」に傍点］", u"［＃ここから中央揃え］", u"中",
                               u"［＃ここで中央揃え終わり］", u"後"});
    EXPECT_TRUE(B[0].JitukiEnable);
    EXPECT_EQ(B[0].InLineJitukiJiyoseCharLength, 2);
    EXPECT_EQ(B[1].InLineJitukiJiyoseCharLength, 0);
    EXPECT_TRUE(B[2].JitukiEnable);
    EXPECT_EQ(B[2].JiyoseReverseIndentHankakuLength, 6);
    EXPECT_FALSE(B[3].JitukiEnable);
    EXPECT_EQ(B[3].JiyoseReverseIndentHankakuLength, 0);
    EXPECT_TRUE(B[5].JitukiEnable);
    EXPECT_TRUE(B[6].JitukiEnable);
    EXPECT_FALSE(B[7].JitukiEnable);
    EXPECT_EQ(B[8].InLineJitukiJiyoseCharLength, 2);  // a later note is no character
    EXPECT_TRUE(B[10].CenteringEnable);
    EXPECT_TRUE(B[11].CenteringEnable);
    EXPECT_FALSE(B[12].CenteringEnable);
}

TEST(AozoraMarkup, HeadingsPagesAndWindowHeadings) {
    const auto B = AnalyzeAll({u"［＃「第一章」は大見出し］", u"一［＃「一」は同行大見出し］本文［＃地付き］署名",
                               u"［＃改ページ］", u"次", u"［＃ここから中見出し］", u"見出し文",
                               u"［＃ここで中見出し終わり］", u"本文", u"第一章［＃「第一章」は窓中見出し］本文",
                               u"［＃窓大見出し］第一章［＃窓大見出し終わり］本文"});
    EXPECT_EQ(B[0].MidashiLevel, 1);
    EXPECT_EQ(B[1].MidashiLevel, 0);
    EXPECT_FALSE(B[1].JitukiEnable);  // nothing after an in-line heading is read
    EXPECT_TRUE(B[2].KaiPage);
    EXPECT_FALSE(B[3].KaiPage);
    EXPECT_EQ(B[4].MidashiLevel, 2);
    EXPECT_EQ(B[5].MidashiLevel, 2);
    EXPECT_EQ(B[6].MidashiLevel, 2);
    EXPECT_EQ(B[7].MidashiLevel, 0);
    const RMadomidashi& M = B[8].Madomidashi;
    EXPECT_TRUE(M.Enable);
    EXPECT_EQ(M.MadomidashiFontScale, 2);
    EXPECT_EQ(M.MadomidashiTargetStartElement, 1);
    EXPECT_EQ(M.MadomidashiTargetEndElement, 3);
    EXPECT_EQ(M.MadomidashiTargetLength, 3);
    EXPECT_EQ(M.MadomidashiTargetCharLength, 3);
    EXPECT_EQ(M.MadomidashiTargetHankakuLength, 6);
    EXPECT_EQ(B[9].Madomidashi.MadomidashiFontScale, 3);
    EXPECT_EQ(B[9].Madomidashi.MadomidashiTargetStartElement, 9);
    EXPECT_EQ(B[9].Madomidashi.MadomidashiTargetEndElement, 11);
}

TEST(AozoraMarkup, BoxesAndTextBlocks) {
    const auto B = AnalyzeAll({u"［＃ここから罫囲み］", u"中", u"［＃ここで罫囲み終わり］", u"外",
                               u"［＃ここから罫囲み］箱［＃ここで罫囲み終わり］", u"［＃ここから太字］",
                               u"太", u"［＃ここで太字終わり］", u"細", u"［＃ここから30字詰め］",
                               u"［＃ここで字詰め終わり］", u"［＃ここから２段階大きな文字］", u"大",
                               u"［＃ここで大きな文字終わり］", u"［＃ここから1段階小さな文字］", u"［＃ここから斜体］"});
    EXPECT_EQ(B[0].KeikakomiKind, kkStart);
    EXPECT_EQ(B[1].KeikakomiKind, kkMiddle);
    EXPECT_EQ(B[2].KeikakomiKind, kkEnd);
    EXPECT_EQ(B[3].KeikakomiKind, kkNone);
    EXPECT_EQ(B[4].KeikakomiKind, kkNone);  // a box of one string
    EXPECT_TRUE(B[5].BoldEnable && B[5].BoldBlockEnable);
    EXPECT_TRUE(B[6].BoldEnable);
    EXPECT_TRUE(B[7].BoldEnable);
    EXPECT_FALSE(B[8].BoldEnable || B[8].BoldBlockEnable);
    EXPECT_EQ(B[9].JizumeJizumeHanakuLength, 60);
    EXPECT_EQ(B[10].JizumeJizumeHanakuLength, 60);
    EXPECT_EQ(B[11].FontSizeSizeNumber, 2);
    EXPECT_EQ(B[12].FontSizeSizeNumber, 2);
    EXPECT_EQ(B[13].FontSizeSizeNumber, 2);
    EXPECT_EQ(B[14].FontSizeSizeNumber, -1);
    EXPECT_TRUE(B[15].ItalicEnable && B[15].ItalicBlockEnable);
}

namespace {

std::vector<String> ReadLines(const std::string& Path) {
    std::ifstream File(Path, std::ios::binary);
    std::vector<String> Lines;
    std::string Line;
    while (std::getline(File, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Lines.push_back(Utf8ToString(Line));
    }
    return Lines;
}

// True when a paragraph-level reading of the note changes nothing.
bool BlockUntouched(const String& Note) {
    RAozoraBlock B;
    B.Init();
    AnalyzeAozoraBlock(Note, B);
    return !B.KaiPage && !B.JisageIndent.Enable && !B.JisageBlockDoing && !B.JitukiEnable &&
           !B.JitukiBlockDoing && !B.JiyoseBlockDoing && !B.CenteringEnable && B.MidashiLevel == 0 &&
           !B.MidashiBlockDoing && !B.Madomidashi.Enable && !B.BoldEnable && !B.ItalicEnable &&
           B.JizumeJizumeHanakuLength == 0 && B.KeikakomiKind == kkNone && B.FontSizeSizeNumber == 0;
}

}  // namespace

// A sample manuscript with every form of the notation: each of the kinds is recognised at least
// once, and its plain text is the manuscript as a reader of the printed book would type it.
TEST(AozoraMarkup, SampleOfEveryAnnotation) {
    const std::vector<String> Lines = ReadLines(std::string(VELLUMO_TEST_DATA) + "/aozora/annotations.txt");
    const std::vector<String> Plain = ReadLines(std::string(VELLUMO_TEST_DATA) + "/aozora/annotations_plain.txt");
    ASSERT_FALSE(Lines.empty());
    ASSERT_EQ(Lines.size(), Plain.size());
    std::vector<bool> Seen(TAozoraKindCount, false);
    for (size_t L = 0; L < Lines.size(); ++L) {
        const String& S = Lines[L];
        SCOPED_TRACE("line " + std::to_string(L + 1) + ": " + StringToUtf8(S));
        const ABoolean Hidden = HiddenOf(S);
        const AAozoraMarkupInfo Horizontal = GetAozoraMarkupInfos(S, false, false, Hidden);
        const AAozoraMarkupInfo Vertical = GetAozoraMarkupInfos(S, false, true, Hidden);
        std::vector<RAozoraMarkupInfo> Infos(Horizontal.begin(), Horizontal.end());
        Infos.insert(Infos.end(), Vertical.begin(), Vertical.end());
        for (const RAozoraMarkupInfo& Info : Infos) {
            Seen[Info.Kind] = true;
            // Right and left small letters are stored as upper and lower ones.
            for (TAozoraKind Small : {akSmallRight, akSmallLeft})
                if (Info.Text.size() >= 5 && Info.Text.substr(Info.Text.size() - 5) == AozoraKindTexts[Small])
                    Seen[Small] = true;
        }
        const AAozoraMarkupInfo Rubies = GetAozoraRubiInfos(S, Hidden);
        if (!Rubies.empty()) Seen[akRubi] = true;
        if (!GetAozoraAccents(S, Hidden).empty()) Seen[akAccent] = true;
        // A note no reader takes (the line reads the same without it) is a comment for the
        // reader of the source: hidden all the same.
        for (const RRange& Span : FindEnclosedSpans(S, u"［＃", u"］")) {
            const size_t From = static_cast<size_t>(Span.StartPosition - 1);
            const size_t Count = static_cast<size_t>(Span.EndPosition - Span.StartPosition + 1);
            String Without = S;
            Without.erase(From, Count);
            const ABoolean WithoutHidden = HiddenOf(Without);
            const String Note = S.substr(From, Count);
            const bool Read = Note.find(u"終わり］") != String::npos || !BlockUntouched(Note) ||
                              GetAozoraMarkupInfos(Without, false, false, WithoutHidden).size() +
                                      GetAozoraMarkupInfos(Without, false, true, WithoutHidden).size() !=
                                  Infos.size();
            if (!Read) {
                Seen[akComment] = true;
                for (int32_t I = Span.StartPosition; I <= Span.EndPosition; ++I) EXPECT_TRUE(Hidden[I]);
            }
        }
        if (Infos.empty() && Rubies.empty() && std::find(Hidden.begin(), Hidden.end(), true) == Hidden.end())
            Seen[akNone] = true;

        String Text = S;
        DeleteAozoraMarkup(Text);
        EXPECT_EQ(StringToUtf8(Text), StringToUtf8(Plain[L]));
    }
    for (int32_t K = 0; K < TAozoraKindCount; ++K)
        EXPECT_TRUE(Seen[K]) << "kind " << K << " " << StringToUtf8(AozoraKindTexts[K]);
}

// Whole real manuscripts: every note is hidden, and plain text keeps no notation but the empty
// brackets of the legend at the top ("《》：ルビ", "［＃］：入力者注").
TEST(AozoraMarkup, CorpusManuscripts) {
    namespace fs = std::filesystem;
    const fs::path Folder = fs::path(VELLUMO_CORPUS) / "aozora";
    if (!fs::is_directory(Folder)) GTEST_SKIP() << "corpus folder absent";
    int32_t Notes = 0;
    int32_t Headings = 0;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
        if (Entry.path().extension() != ".txt") continue;
        for (const String& S : ReadLines(Entry.path().string())) {
            SCOPED_TRACE(Entry.path().filename().string() + ": " + StringToUtf8(S));
            const ABoolean Hidden = HiddenOf(S);
            for (const RRange& Span : FindEnclosedSpans(S, u"［＃", u"］")) {
                ++Notes;
                for (int32_t I = Span.StartPosition; I <= Span.EndPosition; ++I) ASSERT_TRUE(Hidden[I]);
            }
            for (const RAozoraMarkupInfo& Info : GetAozoraMarkupInfos(S, false, true, Hidden))
                if (Info.Kind == akHeading2) ++Headings;
            String Plain = S;
            DeleteAozoraMarkup(Plain);
            Plain = StringReplaceAll(StringReplaceAll(Plain, u"《》", u""), u"［＃］", u"");
            for (const char16_t* Mark : {u"［＃", u"《", u"》", u"｜", u"〔", u"／＼"})
                EXPECT_EQ(Plain.find(Mark), String::npos) << StringToUtf8(String(Mark));
        }
    }
    EXPECT_GT(Notes, 500);
    EXPECT_GT(Headings, 100);  // the numbered chapters of the novels
}
