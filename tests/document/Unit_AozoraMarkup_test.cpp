#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/Unit_JapaneseColor.h"
#include "base/Unit_Str.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_AozoraRubi.h"
#include "document/Unit_Markup.h"
#include "document/Unit_MarkupSpan.h"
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
    // A record's text is a view into its paragraph: the paragraph must outlive the record.
    const String LeftParagraph = u"青空［＃「青空」の左に「あおぞら」のルビ］";
    const RAozoraMarkupInfo Left = First(LeftParagraph);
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
    // A replaced annotation is a text the array keeps: read while the array lives.
    const String Annotated = u"［＃注記付き］名月［＃「" + Gaiji + u"」の注記付き終わり］";
    const AAozoraMarkupInfo Kept = GetAozoraMarkupInfos(Annotated, false, false, HiddenOf(Annotated));
    ASSERT_FALSE(Kept.empty());
    EXPECT_EQ(Kept.front().Text, u"\u6798");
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
        {u"〔注〕", "---", u"〔注〕"},  // brackets round anything but Latin text are the text's own
        {u"〔一〕と〔e'〕", "----x-xx", u"〔一〕とe"},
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

// A ruby reading as it is shown: its notes hidden, a gaiji as its character, the long repeat
// marks as their characters with a blank after each.
TEST(AozoraMarkup, RubyReadingAsShown) {
    const struct {
        String Reading, Shown;
    } Cases[] = {
        {u"しゃこ", u"しゃこ"},
        {u"※［＃「王＋車」、U+2496D、第4巻-23-13］琥", u"\U0002496D琥"},
        {u"か※［＃「ごんべん＋不明」、unknown］き", u"か※き"},  // no code: the "※" stays
        {u"ゆく［＃「ゆく」は底本では「ゆき」］", u"ゆく"},
        {u"ゆく／＼", u"ゆく〱　"},
        {u"よ／″＼", u"よ〲　"},
        {u"あ［＃閉じない", u"あ［＃閉じない"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Reading));
        EXPECT_EQ(AozoraRubiShownText(C.Reading), C.Shown);
    }
    // A JIS code gives the character the text shows in its place.
    const String Gaiji = u"※［＃「木＋吶のつくり」、第3水準1-85-54］";
    const AAozoraMarkupInfo Infos = GetAozoraMarkupInfos(Gaiji, false, true, HiddenOf(Gaiji));
    ASSERT_EQ(Infos.size(), 1u);
    ASSERT_FALSE(Infos[0].ReplaceChar().empty());
    EXPECT_EQ(AozoraRubiShownText(u"か" + Gaiji), u"か" + Infos[0].ReplaceChar());
    // A gaiji in a reading replaces nothing of the text before the reading.
    const String Reading = u"しゃこ《" + Gaiji + u"琥》";
    EXPECT_TRUE(GetAozoraMarkupInfos(Reading, false, true, HiddenOf(Reading)).empty());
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

// A count beyond any line reads as 10000 characters (20000 half-width columns), so the lengths
// layout multiplies stay in range; counts up to that read as written.
TEST(AozoraMarkup, HugeCharacterCountsReadAsTheLargest) {
    struct Case {
        const char16_t* S;
        int32_t Top, Rest, Reverse, Jizume;
    };
    const Case Cases[] = {
        {u"［＃ここから1073741824字下げ］", 20000, 20000, 0, 0},
        {u"［＃９９９９９９９９９字下げ］本文", 20000, 20000, 0, 0},
        {u"［＃ここから2字下げ、折り返して2147483647字下げ］", 4, 20000, 0, 0},
        {u"［＃ここから改行天付き、折り返して1073741824字下げ］", 0, 20000, 0, 0},
        {u"［＃地から1073741824字上げ］署名", 0, 0, 20000, 0},
        {u"［＃ここから地から2147483647字上げ］", 0, 0, 20000, 0},
        {u"［＃ここから1073741824字詰め］", 0, 0, 0, 20000},
        {u"［＃ここから10000字下げ、折り返して9999字下げ］", 20000, 19998, 0, 0},
        {u"［＃ここから10001字詰め］", 0, 0, 0, 20000},
    };
    for (const Case& C : Cases) {
        const RAozoraBlock B = AnalyzeAll({C.S}).back();
        const std::string Name = StringToUtf8(C.S);
        EXPECT_EQ(B.JisageIndent.TopIndentHankakuLength, C.Top) << Name;
        EXPECT_EQ(B.JisageIndent.IndentHankakuLength, C.Rest) << Name;
        EXPECT_EQ(B.JiyoseReverseIndentHankakuLength, C.Reverse) << Name;
        EXPECT_EQ(B.JizumeJizumeHanakuLength, C.Jizume) << Name;
    }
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

    // The quoted target says nothing of the note's kind: a heading named "見出し", "窓辺" or
    // "同行" is a paragraph heading of its size.
    const auto Named = AnalyzeAll({u"（見出し）［＃「（見出し）」は中見出し］", u"窓辺［＃「窓辺」は小見出し］",
                                   u"同行［＃「同行」は大見出し］本文［＃地付き］署名"});
    EXPECT_EQ(Named[0].MidashiLevel, 2);
    EXPECT_EQ(Named[1].MidashiLevel, 3);
    EXPECT_FALSE(Named[1].Madomidashi.Enable);
    EXPECT_EQ(Named[2].MidashiLevel, 1);
    EXPECT_TRUE(Named[2].JitukiEnable);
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
// brackets of the legend at the top ("《》：ルビ", "［＃］：入力者注", "〔〕：アクセント分解…").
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
            Plain = StringReplaceAll(StringReplaceAll(StringReplaceAll(Plain, u"《》", u""), u"［＃］", u""), u"〔〕", u"");
            for (const char16_t* Mark : {u"［＃", u"《", u"》", u"｜", u"〔", u"／＼"})
                EXPECT_EQ(Plain.find(Mark), String::npos) << StringToUtf8(String(Mark));
        }
    }
    EXPECT_GT(Notes, 500);
    EXPECT_GT(Headings, 100);  // the numbered chapters of the novels
}

// ---------------------------------------------------------------------------------------------
// Faults found on real manuscripts
// ---------------------------------------------------------------------------------------------

// A ruby without a bar over a word with an accented letter or a gaiji: the word is the one the
// reader sees, so hidden accent signs and brackets are passed over and a gaiji is one kanji;
// other notes and earlier ruby still end the word.
TEST(AozoraMarkup, RubyBaseOverAccentsAndGaiji) {
    const String Gaiji = u"※［＃「陷のつくり＋炎」、第3水準1-87-64］";  // 25 elements
    struct Case {
        String S;
        std::vector<RExpected> Expected;
    } Cases[] = {
        {u"〔E'tude〕《エチュード》", {{akRubi, 2, 7}}},
        {u"私は〔E'tude〕《エチュード》", {{akRubi, 4, 9}}},
        {u"〔cafe'〕《カフェ》", {{akRubi, 2, 5}}},
        {u"彼の気" + Gaiji + u"《きえん》", {{akRubi, 3, 4}}},
        {u"街を" + Gaiji + u"歩《かっぽ》", {{akRubi, 3, 28}}},
        {u"大気" + Gaiji + u"《だいきえん》", {{akRubi, 1, 3}}},
        {u"うにも" + Gaiji + u"《ろう》", {{akRubi, 4, 4}}},
        // A gaiji named without a 「」 description is no kanji; nor is a code note without "※".
        {u"※［＃小書き片仮名ヒ、1-6-84］字《じ》", {{akRubi, 19, 19}}},
        {u"漢［＃「陷のつくり＋炎」、第3水準1-87-64］字《じ》", {{akRubi, 26, 26}}},
        // Other notes and the ruby before still end the word.
        {u"漢［＃注］字《じ》", {{akRubi, 6, 6}}},
        {u"漢《かん》" + Gaiji + u"《きえん》", {{akRubi, 1, 1}, {akRubi, 6, 6}}},
        // A bar's base ends at the gaiji it closes with: its reading hangs on the drawn "※".
        {u"｜ルビ※［＃米印］《るび》", {{akRubi, 2, 4}}},
        {u"｜漢" + Gaiji + u"《かんきえん》", {{akRubi, 2, 3}}},
    };
    for (const Case& C : Cases) ExpectInfos(GetAozoraRubiInfos(C.S, HiddenOf(C.S)), C.Expected, C.S);
}

// A picture note that is a ruby's whole base (the program draws no pictures) keeps its "［" shown
// as the stand-in 〓, and the reading stands over it; a reading after it never goes back to the
// text before.
TEST(AozoraMarkup, RubyOverAPictureNote) {
    const String Om = u"［＃底本が「オム」とルビを付した梵字（img/fig17.png、横23×縦22）入る］";
    const String A = u"［＃底本が「ア」とルビを付した梵字（img/FIG18.PNG、横21×縦22）入る］";
    const String Cross = u"［＃「×」の中央に横棒（img/fig16.png、横26×縦25）入る］";
    const auto At = [](const String& S, const String& Part, size_t From = 0) {
        return static_cast<int32_t>(S.find(Part, From)) + 1;
    };
    {
        const String S = u"呪文｜" + Om + u"《オム》" + A + u"《ア》を";
        const ABoolean Hidden = HiddenOf(S);
        const int32_t OmAt = At(S, Om), AAt = At(S, A);
        ExpectInfos(GetAozoraRubiInfos(S, Hidden), {{akRubi, OmAt, OmAt}, {akRubi, AAt, AAt}}, S);
        std::string Expected = "--x" + std::string(Om.size(), 'x') + "xxxx" + std::string(A.size(), 'x') + "xxx-";
        Expected[static_cast<size_t>(OmAt - 1)] = Expected[static_cast<size_t>(AAt - 1)] = '-';
        EXPECT_EQ(MaskText(S, Hidden), Expected);
        const AAozoraMarkupInfo Notes = GetAozoraMarkupInfos(S, false, true, Hidden);
        ExpectInfos(Notes, {{akReplaceChar, OmAt, OmAt}, {akReplaceChar, AAt, AAt}}, S);
        EXPECT_EQ(Notes[0].ReplaceChar(), u"〓");
    }
    {
        const String S = u"梵語の" + Om + u"《ラン》の字";
        ExpectInfos(GetAozoraRubiInfos(S, HiddenOf(S)), {{akRubi, 4, 4}}, S);
    }
    // A picture note with no ruby of its own, one after "※" (the "※" stands in), one inside a
    // reading and a note that names no picture are hidden whole as before.
    for (const String& S : {u"三角琴の" + Cross + u"に似た", u"｜※" + Cross + u"《るび》", u"漢字《か" + Cross + u"《じ》》",
                            String(u"漢［＃注（a.txt）入る］《じ》")}) {
        const ABoolean Hidden = HiddenOf(S);
        const int32_t Note = At(S, u"［＃");
        EXPECT_TRUE(Hidden[static_cast<size_t>(Note)]) << StringToUtf8(S);
        for (const RAozoraMarkupInfo& I : GetAozoraMarkupInfos(S, false, true, Hidden))
            EXPECT_NE(I.Kind, akReplaceChar) << StringToUtf8(S);
    }
    {
        const String S = u"｜※" + Cross + u"《るび》";
        ExpectInfos(GetAozoraRubiInfos(S, HiddenOf(S)), {{akRubi, 2, 2}}, S);
    }
}

// The legend of symbols at the top of a manuscript shows notes as examples: they open nothing.
TEST(AozoraMarkup, LegendOfSymbolsOpensNoBlock) {
    const String Rule = u"-------------------------------------------------------";
    const auto B = AnalyzeAll({Rule, u"【テキスト中に現れる記号について】", u"", u"《》：ルビ", u"（例）紳士《しんし》",
                               u"［＃］：入力者注　主に外字の説明や、傍点の位置の指定",
                               u"（例）［＃ここから４字下げ、横書き、中央揃え、罫囲み］", u"（例）［＃地から１字上げ］署名",
                               u"（例）［＃改ページ］", Rule, u"本文", u"［＃ここから４字下げ、横書き、中央揃え、罫囲み］", u"箱"});
    for (size_t I = 0; I <= 10; ++I) {
        SCOPED_TRACE(I);
        EXPECT_FALSE(B[I].JisageIndent.Enable || B[I].JisageBlockDoing);
        EXPECT_FALSE(B[I].CenteringEnable || B[I].JitukiEnable || B[I].KaiPage);
        EXPECT_EQ(B[I].KeikakomiKind, kkNone);
    }
    EXPECT_FALSE(B[10].LegendDoing);
    EXPECT_TRUE(B[11].JisageBlockDoing);
    EXPECT_EQ(B[12].JisageIndent.IndentHankakuLength, 8);

    // A legend whose closing rule is missing ends at the first string that begins with a note.
    const auto C = AnalyzeAll({u"【テキスト中に現れる記号について】", u"（例）［＃ここから４字下げ］",
                               u"［＃ここから２字下げ］", u"本文"});
    EXPECT_FALSE(C[1].JisageBlockDoing);
    EXPECT_EQ(C[3].JisageIndent.IndentHankakuLength, 4);
}

// ---------------------------------------------------------------------------------------------
// The readers against the plain algorithm they replace
// ---------------------------------------------------------------------------------------------

namespace {

// A record with every value spelt out, for comparing readers.
struct RPlainInfo {
    TAozoraKind Kind = akNone;
    int32_t Start = 0;
    int32_t End = 0;
    String Text;
    TAlphaColor TextColor = 0;
    TAlphaColor BackColor = 0;
    String Kaeri;
    String Okuri;
    String Replace;
    int32_t FontScale = 0;

    bool operator==(const RPlainInfo&) const = default;
};
using APlainInfo = std::vector<RPlainInfo>;

std::ostream& operator<<(std::ostream& Out, const RPlainInfo& I) {
    return Out << "{" << I.Kind << " " << I.Start << "-" << I.End << " '" << StringToUtf8(I.Text) << "' "
               << I.TextColor << " " << I.BackColor << " '" << StringToUtf8(I.Kaeri) << "' '"
               << StringToUtf8(I.Okuri) << "' '" << StringToUtf8(I.Replace) << "' " << I.FontScale << "}";
}

APlainInfo Plain(const AAozoraMarkupInfo& Infos) {
    APlainInfo R;
    for (const RAozoraMarkupInfo& I : Infos) {
        EXPECT_TRUE(I.Enable);
        R.push_back({I.Kind, I.TargetStartElement, I.TargetEndElement, String(I.Text), I.TextColor(), I.BackColor(),
                     String(I.KaeriStr()), String(I.OkuriStr()), I.ReplaceChar(), I.FontScale});
    }
    return R;
}

// The readers as first written, each step a plain walk over the text: every walk back over
// hidden elements goes element by element, every block start copies and reads its end note,
// and the base of a ruby is GetWordRange's word.
namespace PlainReader {

using View = std::u16string_view;
constexpr size_t npos = View::npos;
constexpr View ReturnMarks =
    u"㆑㆒㆓㆔㆕㆖㆗㆘㆙㆚㆛㆜㆝㆞㆟レ一二三四上中下甲乙丙丁天地人㆒㆑㆓㆑㆔㆑㆕㆑㆖㆑㆗㆑㆘㆑㆙㆑"
    u"㆚㆑㆛㆑㆜㆑㆝㆑㆞㆑㆟㆑一レ二レ三レ四レ上レ中レ下レ甲レ乙レ丙レ丁レ天レ地レ人";

bool Hid(const ABoolean& H, int32_t I) {
    return I >= 0 && static_cast<size_t>(I) < H.size() && H[static_cast<size_t>(I)];
}
bool Ends(View S, View Suffix) { return S.size() >= Suffix.size() && S.substr(S.size() - Suffix.size()) == Suffix; }
int32_t Number(const String& Text, int32_t Default) { return TextToInt(ConvertCharType(Text, 1), Default); }
int32_t Hex(Char C) {
    if (C >= u'0' && C <= u'9') return C - u'0';
    if (C >= u'A' && C <= u'F') return C - u'A' + 10;
    if (C >= u'a' && C <= u'f') return C - u'a' + 10;
    return -1;
}
String CodePoint(uint32_t Cp) {
    String R;
    if (Cp == 0 || (Cp >= 0xD800 && Cp <= 0xDFFF) || Cp > 0x10FFFF) return R;
    if (Cp >= 0x10000) {
        R += static_cast<Char>(0xD800 + ((Cp - 0x10000) >> 10));
        R += static_cast<Char>(0xDC00 + ((Cp - 0x10000) & 0x3FF));
    } else {
        R += static_cast<Char>(Cp);
    }
    return R;
}
size_t QuoteClose(View T, size_t Open) {
    int32_t Depth = 0;
    for (size_t I = Open + 1; I < T.size(); ++I) {
        if (T[I] == u'［' && I + 1 < T.size() && T[I + 1] == u'＃') {
            ++Depth;
            ++I;
        } else if (T[I] == u'］' && Depth > 0) {
            --Depth;
        } else if (T[I] == u'」' && Depth == 0) {
            return I;
        }
    }
    return T.find(u'」', Open + 1);
}
int32_t VisibleChars(const String& Text) {
    if (Text.empty()) return 0;
    ABoolean Hidden;
    MakeAozoraHiddenElements(Text, Hidden);
    return static_cast<int32_t>(CalcCharTopElements(Text, Hidden).size());
}

struct RNote {
    int32_t Start;
    int32_t End;
    String Text;
};

APlainInfo MarkupInfos(const String& S, bool LayoutOnly, bool Vertical, const ABoolean& H) {
    APlainInfo Result;
    std::vector<RNote> Notes;
    for (const RRange& Span : FindEnclosedSpans(S, u"［＃", u"］"))
        Notes.push_back({Span.StartPosition, Span.EndPosition,
                         Copy(S, Span.StartPosition + 2, Span.EndPosition - Span.StartPosition - 2)});
    const auto IsQuoteKind = [](int32_t K) { return (K >= 2 && K <= 55) || K == 59 || (K >= 63 && K <= 77); };
    const auto IsBlockKind = [](int32_t K) {
        return (K >= 2 && K <= 55) || (K >= 60 && K <= 62) || (K >= 66 && K <= 77);
    };
    const auto IsLayoutKind = [](int32_t K) { return (K >= 50 && K <= 55) || (K >= 66 && K <= 77); };
    const auto Stored = [](int32_t K) {
        return K == akSmallRight ? akSmallUpper : K == akSmallLeft ? akSmallUnder : static_cast<TAozoraKind>(K);
    };
    for (size_t N = 0; N < Notes.size(); ++N) {
        const RNote& Note = Notes[N];
        const String& T = Note.Text;
        const int32_t L = Length(T);
        if (T.empty() || T.find(u"終わり］") != String::npos) continue;
        RPlainInfo Info;
        Info.Text = T;
        if (!LayoutOnly) {
            bool Code = false;
            if (L >= 6 && T.find(u"U+") != String::npos) {
                uint32_t Value = 0;
                for (size_t I = T.find(u"U+") + 2; I < T.size() && Hex(T[I]) >= 0 && Value <= 0x10FFFF; ++I)
                    Value = Value * 16 + static_cast<uint32_t>(Hex(T[I]));
                Info.Replace = CodePoint(Value);
                Code = true;
            }
            if (!Code && L >= 5) {
                int32_t B = 0;
                size_t Level = T.find(u"第3水準");
                if (Level == npos) Level = T.find(u"第4水準");
                const auto FromEnd = [&](int32_t K) { return K <= L ? T[static_cast<size_t>(L - K)] : Char(0); };
                if (Level != npos) B = static_cast<int32_t>(Level) + 5;
                else if (FromEnd(6) == u'-' && FromEnd(3) == u'-') B = L - 6;
                else if (FromEnd(5) == u'-' && (FromEnd(3) == u'-' || FromEnd(2) == u'-')) B = L - 5;
                else if (FromEnd(4) == u'-' && FromEnd(2) == u'-') B = L - 4;
                if (B >= 1 && B >= L - 6 && B <= L) {
                    Info.Replace = JisCodeTextToText(Copy(T, B, 7));
                    Code = true;
                }
            }
            if (Code) {
                int32_t E = Note.Start - 1;
                while (E > 1 && Hid(H, E)) --E;
                Info.Kind = akReplaceChar;
                Info.Start = Info.End = E;
                Result.push_back(Info);
                continue;
            }
        }
        if (T[0] == u'「' && T.find(u'」', 1) != String::npos) {
            int32_t Kind = akNone;
            for (int32_t K = akSmallFontScale; K >= akGomaBoten && Kind == akNone; --K)
                if (IsQuoteKind(K) && !(LayoutOnly && !IsLayoutKind(K)) && !(K == akVerticalRow && !Vertical) &&
                    Ends(T, AozoraKindTexts[K]))
                    Kind = K;
            if (Kind == akNone) continue;
            const int32_t Q = static_cast<int32_t>(QuoteClose(T, 0)) + 1;
            int32_t End = Note.Start - 1;
            while (End > 1 && Hid(H, End)) --End;
            if (End < 1) continue;
            int32_t Start = GetCharTopElement(S, End, H);
            const int32_t Count = VisibleChars(Copy(T, 2, Q - 2));
            for (int32_t K = 1; K < Count && Start > 1; ++K) Start = GetCharTopElement(S, Start - 1, H);
            Info.Start = Start;
            Info.End = End;
            if (Kind == akTextColor) Info.TextColor = JapaneseColorNameToAlphaColor(Copy(T, Q + 2, L - Q - 2));
            if (Kind == akBackColor) Info.BackColor = JapaneseColorNameToAlphaColor(Copy(T, Q + 2, L - Q - 3));
            if (Kind == akRubiLeft) {
                const size_t From = static_cast<size_t>(Q + 4);
                const size_t Close = From <= T.size() ? T.find(u'」', From) : npos;
                Info.Text = Close == npos ? Copy(T, Q + 5, L) : T.substr(From, Close - From);
            }
            if (Kind == akBigFontScale || Kind == akSmallFontScale)
                Info.FontScale = (Kind == akSmallFontScale ? -1 : 1) * Number(Copy(T, Q + 2, 1), 0);
            Info.FontScale += AozoraHeadingFontScale(static_cast<TAozoraKind>(Kind));
            Info.Kind = Stored(Kind);
            Result.push_back(Info);
            continue;
        }
        if (N + 1 < Notes.size()) {
            size_t EndNo = N + 1;
            while (EndNo + 1 < Notes.size() && !Ends(Notes[EndNo].Text, u"終わり")) ++EndNo;
            for (int32_t K = akSmallFontScale; K >= akGomaBoten; --K) {
                if (!IsBlockKind(K) || (LayoutOnly && !IsLayoutKind(K))) continue;
                const View KindText(AozoraKindTexts[K]);
                const View Compared = K >= akBigFontScale ? View(T).substr(std::min<size_t>(3, T.size()), 5) : View(T);
                if (Compared != KindText) continue;
                String E = Notes[EndNo].Text;
                String Annotation;
                if (K == akRubiLeftRange || K == akChukiRange || K == akChukiLeftRange) {
                    const size_t Open = E.find(u'「');
                    const size_t Close = Open == npos ? npos : QuoteClose(E, Open);
                    if (Close != npos) {
                        Annotation = ReplaceAozoraGaijiCodes(E.substr(Open + 1, Close - Open - 1));
                        E = Close + 2 <= E.size() ? E.substr(Close + 2) : String();
                        if (K != akChukiRange) E.insert(0, u"左に");
                    }
                }
                if (E != String(KindText) + u"終わり") continue;
                RPlainInfo Block = Info;
                Block.Start = Note.End + 1;
                Block.End = Notes[EndNo].Start - 1;
                if (EndNo == N + 2 && Notes[EndNo].Start == Notes[N + 1].End + 1) Block.End = Notes[N + 1].Start - 1;
                if (K == akTextColor) Block.TextColor = JapaneseColorNameToAlphaColor(T);
                if (K == akBackColor) Block.BackColor = JapaneseColorNameToAlphaColor(T);
                if (K == akRubiLeftRange || K == akChukiRange || K == akChukiLeftRange) Block.Text = Annotation;
                if (K == akBigFontScale || K == akSmallFontScale)
                    Block.FontScale = (K == akSmallFontScale ? -1 : 1) * Number(Copy(T, 1, 1), 0);
                Block.FontScale += AozoraHeadingFontScale(static_cast<TAozoraKind>(K));
                Block.Kind = Stored(K);
                Result.push_back(Block);
                break;
            }
        }
        if (Note.Start <= 1) continue;
        if (ReturnMarks.find(T) != npos) {
            Info.Kind = akKunten;
            Info.Kaeri = T;
        } else if (T.size() >= 2 && T[0] == u'（' && T.find(u'）', 1) != npos) {
            Info.Kind = akOkuri;
            Info.Okuri = T.substr(1, T.size() - 2);
        } else {
            continue;
        }
        Info.Start = GetCharTopElement(S, Note.Start - 1, H);
        Info.End = GetNextCharElement(S, Info.Start) - 1;
        Result.push_back(Info);
    }
    return Result;
}

APlainInfo RubiInfos(const String& S, const ABoolean& H) {
    APlainInfo Result;
    int32_t PreviousStart = 0;
    for (const RRange& Span : FindEnclosedSpans(S, u"《", u"》")) {
        const int32_t St = Span.StartPosition;
        const int32_t PreviousSpanStart = PreviousStart;
        PreviousStart = St;
        if (St < Length(S) && S[static_cast<size_t>(St)] == u'《') continue;
        RPlainInfo Info;
        Info.Kind = akRubi;
        Info.Text = Copy(S, St + 1, Span.EndPosition - St - 1);
        const size_t Bar = St >= 2 ? S.rfind(u'｜', static_cast<size_t>(St - 2)) : String::npos;
        if (Bar != String::npos && (PreviousSpanStart == 0 || static_cast<int32_t>(Bar) + 1 > PreviousSpanStart)) {
            Info.Start = static_cast<int32_t>(Bar) + 2;
            Info.End = St - 1;
            while (Info.End >= 2 && Hid(H, Info.End)) --Info.End;
        } else {
            int32_t End = St - 1;
            while (End >= 2 && Hid(H, End)) --End;
            if (End < 1) continue;
            Info.Start = GetWordRange(S, End, RHiddenElements(), false, false).StartPosition;
            Info.End = End;
        }
        if (Info.End < Info.Start || Info.Start < 1) continue;
        Result.push_back(Info);
    }
    return Result;
}

}  // namespace PlainReader

String Repeated(const String& Unit, size_t Count) {
    String S;
    for (size_t I = 0; I < Count; ++I) S += Unit;
    return S;
}

// The inputs that made the plain readers slow, at small sizes, and a few shapes around them.
std::vector<String> AdversarialInputs() {
    const String Gaiji = u"［＃「木＋吶のつくり」、第3水準1-85-54］";
    return {
        Repeated(u"猫［＃「猫」に傍点］", 60),
        u"猫" + Repeated(u"［＃注］", 40) + Repeated(u"［＃「猫猫」に傍点］", 40),
        Repeated(u"吾輩は猫［＃注］［＃「吾輩は猫」に傍点］", 20),
        Repeated(u"一［＃二］", 60),
        Repeated(u"読［＃（ム）］", 40),
        u"学" + Repeated(u"［＃一］", 40),
        Repeated(Gaiji, 30),
        Repeated(u"※" + Gaiji, 30),
        Repeated(u"［＃左にルビ付き］猫", 40) + u"［＃左に「" + Repeated(u"あ", 200) + u"」のルビ付き終わり］",
        Repeated(u"［＃注記付き］猫", 20) + u"［＃「※" + Gaiji + u"」の注記付き終わり］" + Repeated(u"［＃左に注記付き］犬", 20) +
            u"［＃左に「いぬ」の注記付き終わり］",
        Repeated(u"［＃縦中横］12［＃縦中横終わり］", 40),
        Repeated(u"［＃傍点］猫［＃太字］だ［＃太字終わり］［＃傍点終わり］", 20),
        Repeated(u"［＃２段階大きな文字］大［＃「大」に傍線］［＃大きな文字終わり］", 20),
        Repeated(u"漢《かん》", 60),
        Repeated(u"漢", 200) + Repeated(u"《か》", 60),
        Repeated(u"｜漢字《かんじ》と", 30) + Repeated(u"本《ほん》", 30),
        Repeated(u"「《「》", 40),
    };
}

// Every reader's result on S, with and without the hidden-element array, against the plain one.
void ExpectSameAsPlain(const String& S) {
    SCOPED_TRACE(StringToUtf8(S.substr(0, 60)));
    const ABoolean Hidden = HiddenOf(S);
    for (const ABoolean* Mask : {&Hidden, static_cast<const ABoolean*>(nullptr)}) {
        const ABoolean& H = Mask ? *Mask : ABoolean();
        for (bool LayoutOnly : {false, true})
            for (bool Vertical : {false, true})
                ASSERT_EQ(Plain(GetAozoraMarkupInfos(S, LayoutOnly, Vertical, H)),
                          PlainReader::MarkupInfos(S, LayoutOnly, Vertical, H))
                    << LayoutOnly << Vertical;
        const APlainInfo Rubies = PlainReader::RubiInfos(S, H);
        ASSERT_EQ(Plain(GetAozoraRubiInfos(S, H)), Rubies);
        // The rubies whose targets reach into a stretch (the rows in view): those of the whole.
        const int32_t L = Length(S);
        for (const auto& [From, To] : {std::pair{1, L}, {L / 3, L / 2}, {L / 2, L / 2}, {L / 2 + 1, L}, {L, INT32_MAX}}) {
            APlainInfo In;
            for (const RPlainInfo& R : Rubies)
                if (From <= R.End && R.Start <= To) In.push_back(R);
            ASSERT_EQ(Plain(GetAozoraRubiInfos(S, H, From, To)), In) << From << "-" << To;
        }
    }
}

}  // namespace

TEST(AozoraMarkup, ReadersEqualThePlainAlgorithm) {
    for (const String& S : AdversarialInputs()) ExpectSameAsPlain(S);

    // Every kind's text as a block start, closed by its end note, in the size notes' form and in
    // the annotated forms (a kind is looked up by the note's text, not tried one by one).
    for (int32_t K = 0; K < TAozoraKindCount; ++K) {
        const String T = AozoraKindTexts[K];
        ExpectSameAsPlain(u"猫［＃" + T + u"］犬だ［＃" + T + u"終わり］。");
        ExpectSameAsPlain(u"猫［＃２段階" + T + u"］犬［＃" + T + u"終わり］");
        ExpectSameAsPlain(u"［＃" + T + u"］犬［＃" + T + u"］猫［＃" + T + u"終わり］［＃" + T + u"終わり］");
    }
    for (const char16_t* S : {u"［＃注記付き］猫［＃「ちゅう」の注記付き終わり］", u"［＃左に注記付き］猫［＃左に「ちゅう」の注記付き終わり］",
                              u"［＃左にルビ付き］猫［＃左に「るび」のルビ付き終わり］", u"［＃左に注記付き］猫［＃「ちゅう」の注記付き終わり］"})
        ExpectSameAsPlain(S);

    // Random runs of the same pieces, so that places are kept across every kind of neighbour.
    const String Pieces[] = {u"猫", u"漢字", u"ひら", u"［＃注］", u"［＃「猫」に傍点］", u"［＃「漢字」は藍色］",
                             u"［＃二］", u"［＃（ム）］", u"※［＃「木＋吶のつくり」、第3水準1-85-54］",
                             u"［＃傍点］", u"［＃傍点終わり］", u"［＃左にルビ付き］", u"［＃左に「るび」のルビ付き終わり］",
                             u"《るび》", u"｜", u"〔e'〕", u"\U00020B9F", u"［＃", u"］"};
    uint32_t Seed = 12345;
    const auto Next = [&Seed]() { return (Seed = Seed * 1103515245u + 12345u) >> 16; };
    for (int Run = 0; Run < 300; ++Run) {
        String S;
        const uint32_t Count = 5 + Next() % 40;
        for (uint32_t I = 0; I < Count; ++I) S += Pieces[Next() % std::size(Pieces)];
        // The mended ruby bases differ from the plain reader on purpose; they have a test of their own.
        if (S.find(u"〔") != String::npos || S.find(u"※［＃") != String::npos) {
            for (bool LayoutOnly : {false, true})
                ASSERT_EQ(Plain(GetAozoraMarkupInfos(S, LayoutOnly, true, HiddenOf(S))),
                          PlainReader::MarkupInfos(S, LayoutOnly, true, HiddenOf(S)));
            continue;
        }
        ExpectSameAsPlain(S);
    }
}

// A paragraph long enough that its mask and marker spans are kept for the next pass over the same
// text reads as the same markup followed by plain text: after every change, a change that keeps
// its length included, and with own tags already flagged before the Aozora notation.
TEST(AozoraMarkup, LongParagraphsReadAsTheirMarkupAlone) {
    const String Padding = Repeated(u"地の文", 30000);
    RMarkupStatus Both;
    Both.Reflect(true, true, false, nlkNarou);
    const String Texts[] = {
        u"猫《ねこ》［＃「猫」に傍点］／＼",
        u"猫《ねこ》［＃「猫」に傍点］／＼。",           // one element more
        u"猫《ねこ》［＃「猫」に傍点」／＼。",           // the same length: a note left open
        u"猫《ねこ》［＃「猫」に傍点］／＼。",           // closed again
        u"[<1]／[>1=b]＼｜漢《かん》［＃地付き］終",     // an own tag before a repeat mark
        u"[<1]／[>1=b]＼｜漢《かん》［＃地付き］終",     // the same text twice in a row
        u"《《強調》》｜漢字《かんじ》〔e'〕［＃ここから２字下げ］",
    };
    for (const String& Short : Texts) {
        SCOPED_TRACE(StringToUtf8(Short));
        const String Long = Short + Padding;
        const ABoolean ShortMask = HiddenOf(Short);
        ABoolean Fresh(Long.size() + 1, false);  // an array already made takes no kept mask
        MakeAozoraHiddenElements(Long, Fresh);
        for (const ABoolean& Mask : {HiddenOf(Long), Fresh}) {
            ASSERT_EQ(Mask.size(), Long.size() + 1);
            EXPECT_TRUE(std::equal(ShortMask.begin(), ShortMask.end(), Mask.begin()));
            EXPECT_EQ(std::find(Mask.begin() + static_cast<std::ptrdiff_t>(ShortMask.size()), Mask.end(), true), Mask.end());
        }
        const auto Spans = [](const String& S, const char16_t* Open, const char16_t* Close) {
            std::vector<std::pair<int32_t, int32_t>> R;
            for (const RRange& Span : FindEnclosedSpans(S, Open, Close)) R.emplace_back(Span.StartPosition, Span.EndPosition);
            return R;
        };
        for (const auto& [Open, Close] : {std::pair{u"［＃", u"］"}, {u"《", u"》"}, {u"〔", u"〕"}})
            for (int Round = 0; Round < 2; ++Round) EXPECT_EQ(Spans(Long, Open, Close), Spans(Short, Open, Close));
        const ABoolean ShortBoth = MakeHiddenElements(Short, nullptr, nullptr, nullptr, nullptr, String(), false, Both);
        const ABoolean LongBoth = MakeHiddenElements(Long, nullptr, nullptr, nullptr, nullptr, String(), false, Both);
        EXPECT_TRUE(std::equal(ShortBoth.begin(), ShortBoth.end(), LongBoth.begin()));
        EXPECT_EQ(Plain(GetAozoraRubiInfos(Long, LongBoth)), Plain(GetAozoraRubiInfos(Short, ShortBoth)));
        RAozoraBlock ShortBlock, LongBlock;
        AnalyzeAozoraBlock(Short, ShortBlock);
        AnalyzeAozoraBlock(Long, LongBlock);
        EXPECT_EQ(LongBlock.InLineJitukiJiyoseCharLength - ShortBlock.InLineJitukiJiyoseCharLength,
                  GetCharLength(Padding) * (ShortBlock.InLineJitukiJiyoseCharLength > 0));
    }
}

// A record is positions, a kind and views; a block's annotation is kept once for all its starts.
TEST(AozoraMarkup, RecordsAreCompact) {
    static_assert(sizeof(RAozoraMarkupInfo) <= 32);
    const String S = Repeated(u"［＃左にルビ付き］猫", 3) + u"［＃左に「※［＃「木＋吶のつくり」、第3水準1-85-54］」のルビ付き終わり］";
    AAozoraMarkupInfo Copy;
    {
        const AAozoraMarkupInfo Infos = GetAozoraMarkupInfos(S, false, false, HiddenOf(S));
        ASSERT_EQ(Infos.size(), 3u);
        for (const RAozoraMarkupInfo& I : Infos) EXPECT_EQ(I.Text.data(), Infos[0].Text.data());
        Copy = Infos;
    }
    // A copy keeps the texts its records view.
    EXPECT_EQ(Copy[2].Text, u"\u6798");
    // Every character of the table fits a record's two elements.
    for (int32_t Plane = 1; Plane <= 2; ++Plane)
        for (int32_t Row = 1; Row <= 94; ++Row)
            for (int32_t Cell = 1; Cell <= 94; ++Cell) ASSERT_LE(Jis0213ToText(Plane, Row, Cell).size(), 2u);
}

TEST(AozoraMarkup, ReadersEqualThePlainAlgorithmOnTheCorpus) {
    namespace fs = std::filesystem;
    const fs::path Folder = fs::path(VELLUMO_CORPUS) / "aozora";
    if (!fs::is_directory(Folder)) GTEST_SKIP() << "corpus folder absent";
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder)) {
        if (Entry.path().extension() != ".txt") continue;
        for (const String& S : ReadLines(Entry.path().string())) {
            if (S.find(u"［＃") == String::npos && S.find(u"《") == String::npos) continue;
            const ABoolean Hidden = HiddenOf(S);
            ASSERT_EQ(Plain(GetAozoraMarkupInfos(S, false, true, Hidden)),
                      PlainReader::MarkupInfos(S, false, true, Hidden))
                << StringToUtf8(S);
            // Lines whose bases the mends change are checked by their own test.
            if (S.find(u"〔") == String::npos && S.find(u"※［＃") == String::npos) {
                ASSERT_EQ(Plain(GetAozoraRubiInfos(S, Hidden)), PlainReader::RubiInfos(S, Hidden)) << StringToUtf8(S);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The small-character kind of line breaking against the loop over every note
// ---------------------------------------------------------------------------------------------

namespace {

// The plain answer: every note that holds Element, in record order.
void PlainVerticalRowKind(int32_t Element, const AAozoraMarkupInfo& Notes, RSmallCharInfoForCharSize& Info) {
    for (const RAozoraMarkupInfo& Note : Notes) {
        if (Element < Note.TargetStartElement || Element > Note.TargetEndElement) continue;
        switch (Note.Kind) {
        case akVerticalRow: Info.Kind = sckVerticalRow; break;
        case akSmallUpper: Info.Kind = sckSmallUpper; break;
        case akSmallUnder: Info.Kind = sckSmallUnder; break;
        case akWarichu: Info.Kind = sckWarichu; break;
        case akKunten:
            Info.Kind = sckKaeri;
            Info.KaeriStr = String(Note.KaeriStr());
            break;
        case akOkuri:
            Info.Kind = sckOkuri;
            Info.OkuriStr = String(Note.OkuriStr());
            break;
        default: break;
        }
        if (Info.Kind <= sckWarichu) {
            Info.No = Element - Note.TargetStartElement + 1;
            Info.Length = Note.TargetElementLength();
        }
    }
}

// Every element of the notes' string (and one beyond each end), from a blank answer and from
// answers that already hold a small kind or a return mark.
void ExpectRowKindsAsPlain(const AAozoraMarkupInfo& Notes, int32_t Length) {
    for (TSmallCharKind Given : {sckNone, sckWarichu, sckKaeri}) {
        for (int32_t E = 0; E <= Length + 1; ++E) {
            RSmallCharInfoForCharSize Plain, Info;
            Plain.Kind = Info.Kind = Given;
            Plain.KaeriStr = Info.KaeriStr = u"前";
            PlainVerticalRowKind(E, Notes, Plain);
            GetAozoraVerticalRowKind(String(), E, Notes, Info);
            ASSERT_EQ(Info.Kind, Plain.Kind) << "element " << E << " given " << Given;
            ASSERT_EQ(Info.No, Plain.No) << "element " << E << " given " << Given;
            ASSERT_EQ(Info.Length, Plain.Length) << "element " << E << " given " << Given;
            ASSERT_EQ(Info.KaeriStr, Plain.KaeriStr) << "element " << E << " given " << Given;
            ASSERT_EQ(Info.OkuriStr, Plain.OkuriStr) << "element " << E << " given " << Given;
        }
    }
}

}  // namespace

TEST(AozoraMarkup, VerticalRowKindEqualsThePlainLoop) {
    // Notes as read from strings, the dense inputs among them.
    std::vector<String> Inputs = AdversarialInputs();
    Inputs.push_back(Repeated(u"学［＃二］而時習［＃一］之読［＃（ム）］", 20));
    Inputs.push_back(Repeated(u"［＃割り注］注［＃二］釈［＃割り注終わり］", 20));
    Inputs.push_back(Repeated(u"［＃上付き小文字］2［＃上付き小文字終わり］［＃下付き小文字］n［＃下付き小文字終わり］", 20));
    Inputs.push_back(u"［＃縦中横］" + Repeated(u"12［＃「2」は縦中横］", 20) + u"［＃縦中横終わり］");
    for (const String& S : Inputs) {
        SCOPED_TRACE(StringToUtf8(S.substr(0, 40)));
        for (bool LayoutOnly : {true, false})
            ExpectRowKindsAsPlain(GetAozoraMarkupInfos(S, LayoutOnly, true, HiddenOf(S)), static_cast<int32_t>(S.size()));
    }

    // Random overlapping records of every kind that matters, and some that do not.
    const TAozoraKind Kinds[] = {akVerticalRow, akSmallUpper, akSmallUnder, akWarichu, akKunten, akOkuri, akGomaBoten};
    const std::u16string_view Texts[] = {u"二", u"（ム）", u"レ"};
    uint32_t Seed = 777;
    const auto Next = [&Seed]() { return (Seed = Seed * 1103515245u + 12345u) >> 16; };
    for (int Run = 0; Run < 400; ++Run) {
        AAozoraMarkupInfo Notes;
        const int32_t Length = 1 + static_cast<int32_t>(Next() % 30);
        for (uint32_t Count = Next() % 12; Count > 0; --Count) {
            RAozoraMarkupInfo Note;
            Note.Kind = Kinds[Next() % std::size(Kinds)];
            Note.Text = Texts[Next() % std::size(Texts)];
            Note.TargetStartElement = 1 + static_cast<int32_t>(Next() % static_cast<uint32_t>(Length));
            Note.TargetEndElement = Note.TargetStartElement - 1 + static_cast<int32_t>(Next() % 8);  // some empty
            Note.Enable = true;
            Notes.push_back(Note);
        }
        ExpectRowKindsAsPlain(Notes, Length);
        // A record changed after a question: the next question reads the change.
        if (!Notes.empty()) {
            Notes[0].Kind = Notes[0].Kind == akKunten ? akWarichu : akKunten;
            ExpectRowKindsAsPlain(Notes, Length);
        }
    }
}
