// Script lines: speaker names under both dialogue styles, the room made for spaced-out names,
// the small text builders and the script summary.

#include <gtest/gtest.h>

#include <thread>

#include "document/Unit_Scenario.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

RMarkupStatus Markup(bool Vl, bool Aozora) {
    RMarkupStatus M;
    M.Reflect(Vl, Aozora, false, nlkNarou);
    return M;
}

RScenarioOption Divider() {
    RScenarioOption O;
    O.SerifuTriggerKind = sftDivide;
    return O;
}

RScenarioOption Brackets(const String& Kakko) {
    RScenarioOption O;
    O.SerifuKakko = Kakko;
    return O;
}

struct NameCase {
    const char16_t* Line;
    bool Across;
    RScenarioOption Option;
    int32_t Length;
};

TEST(ScenarioTest, SerifuNameCharLength) {
    const NameCase Cases[] = {
        {u"山田太「こんにちは」", false, {}, 3},
        {u"山田太「こんにちは", false, {}, 0},       // no closing bracket at the end
        {u"山田太「こんにちは", true, {}, 3},        // dialogue may go on in the next string
        {u"山田太「あ」と「い」", false, {}, 0},     // the first closing bracket must end the line
        {u"「こんにちは」", false, {}, 0},           // an empty name
        {u"ト書きの行。", false, {}, 0},
        {u"", false, {}, 0},
        {u"花子　　こんにちは", false, Divider(), 2},
        {u"花子「こんにちは」", false, Divider(), 0},
        {u"太郎『はい』", false, Brackets(u"「」『』"), 2},
        // Both pairs match: the later pair decides.
        {u"太『郎「はい」』", true, Brackets(u"「」『』"), 1},
        {u"𠀋子「はい」", false, {}, 2},             // a surrogate pair is one character
        // A lone opening element with no closing one (odd length) forms no pair.
        {u"太郎「はい」", false, Brackets(u"「」『"), 2},
    };
    for (const NameCase& C : Cases)
        EXPECT_EQ(SerifuNameCharLength(C.Line, C.Across, Markup(false, false), C.Option), C.Length)
            << StringToUtf8(C.Line);
}

TEST(ScenarioTest, NameLengthWithMarkupRemoved) {
    const String Line = u"[<0]山田[>0=bl]「はい」";
    EXPECT_EQ(SerifuNameCharLength(Line, false, Markup(true, false)), 2);
    EXPECT_EQ(SerifuNameCharLength(Line, false, Markup(false, false)), 13);
}

struct RestoreCase {
    const char16_t* Line;
    int32_t NameLength;
    bool Name3Char, Bottom, VerticalAuto;
    int32_t Columns;
};

TEST(ScenarioTest, SerifuNameRestoreHankakuLength) {
    const RestoreCase Cases[] = {
        {u"太郎「はい」", 3, false, false, false, 2},
        {u"太「はい」", 5, true, true, false, 8},       // three-char spreading, aligned to the end
        {u"太郎次郎「はい」", 3, false, false, false, 0},
        {u"ト書き", 3, false, false, false, 0},
        {u"太郎「はい」", 3, false, true, false, 0},     // aligned to the end without spreading
        // A digit run opens at element 2, inside the name room: the name loses a cell.
        {u"Ａ12「はい」", 4, false, false, true, 4},
    };
    for (const RestoreCase& C : Cases)
        EXPECT_EQ(GetSerifuNameRestoreHankakuLength(C.Line, C.NameLength, C.Name3Char, C.Bottom, false, false,
                                                    C.VerticalAuto, 2, Markup(false, false)),
                  C.Columns)
            << StringToUtf8(C.Line);
}

// A thread that installs its own copy reads it wherever no settings are passed, also inside the
// line breaker's measures, while the module-wide settings stay the window's.
TEST(ScenarioTest, ThreadCopyOfTheSettings) {
    const String Line = u"太郎　　台詞です";
    const auto Columns = [&Line] {
        return GetSerifuNameRestoreHankakuLength(Line, 4, false, false, false, false, false, 2, Markup(false, false));
    };
    EXPECT_EQ(Columns(), 0);  // the module-wide brackets: no dialogue
    const RScenarioOption Copy = Divider();
    {
        const RThreadScenarioOption Own(Copy);
        EXPECT_EQ(Columns(), 4);
        std::thread([&] { EXPECT_EQ(Columns(), 0); }).join();  // another thread keeps its own
        EXPECT_EQ(SerifuTriggerKind, sftkakko);
    }
    EXPECT_EQ(Columns(), 0);
}

struct CellCase {
    const char16_t* Line;
    int32_t Index, NameLength;
    bool Name3Char, Bottom, IsDivide;
    int32_t Cells;
};

TEST(ScenarioTest, SerifuNameRestoreCellCount) {
    const CellCase Cases[] = {
        {u"太郎「はい」", 2, 3, false, false, false, 1},   // after the name's last character
        {u"太郎「はい」", 1, 3, false, false, false, 0},   // not the last character
        {u"太郎「はい」", 2, 3, false, true, false, 0},    // aligned to the end
        {u"太「はい」", 1, 5, true, false, false, 2},      // three-char spreading: 5 - 3
        {u"太　　はい", 1, 5, true, false, true, 3},       // divider style, one character: 5 - 2
        {u"太「はい」", 1, 3, true, false, false, 0},      // spreading needs names longer than 3
        {u"ト書き", 1, 3, false, false, false, 0},
    };
    for (const CellCase& C : Cases) {
        const RScenarioOption Option = C.IsDivide ? Divider() : RScenarioOption();
        EXPECT_EQ(GetSerifuNameRestoreCellCount(C.Line, C.Index, C.NameLength, C.Name3Char, C.Bottom, C.IsDivide,
                                                false, false, 2, Markup(false, false), Option),
                  C.Cells)
            << StringToUtf8(C.Line) << " at " << C.Index;
    }
}

TEST(ScenarioTest, NumberLineAndBatuBatuText) {
    EXPECT_TRUE(IsScenarioNumberLine(u"１２／３４"));
    EXPECT_TRUE(IsScenarioNumberLine(u""));
    EXPECT_FALSE(IsScenarioNumberLine(u"１2"));
    EXPECT_EQ(ScenarioBatuBatuText(1, 4), u"　×　　　　×　　　　×");
    EXPECT_EQ(ScenarioBatuBatuText(0, -1), u"×××");
}

TEST(ScenarioTest, SummaryCountsFromTheFirstScene) {
    TStringList L;
    L.Add(u"表紙の行");               // before the first scene: pages only
    L.Add(u"○公園");                  // 3 s + its own share as a direction
    L.Add(String(23, u'あ'));                                // 23 characters: one line time
    L.Add(u"");                        // 1 s
    L.Add(u"太郎Ｍ「" + String(23, u'あ') + u"」");          // 25 characters from the bracket
    L.Add(u"太郎「いい」");
    L.Add(u"花子Ｎ「うう」");
    float Page = -1, Ratio = -1, Average = -1, Time = -1;
    AString Names;
    GetScenarioInfo(&L, 60, 30, false, Markup(false, false), Page, Ratio, Average, Time, Names);
    EXPECT_FLOAT_EQ(Page, 7.0f / 17);
    const float LineTime = 60.0f / 17;
    const float Seconds = 3 + LineTime * (3.0f / 23) + LineTime + 1 + LineTime * (1 + 4.0f / 25 + 4.0f / 25);
    EXPECT_NEAR(Time, Seconds / 60, 1e-5);
    EXPECT_FLOAT_EQ(Ratio, 3.0f / 5);
    EXPECT_FLOAT_EQ(Average, (1 + 4.0f / 25 + 4.0f / 25) / 3);
    EXPECT_EQ(Names, (AString{u"太郎", u"花子"}));
}

TEST(ScenarioTest, SummaryWithoutCountedLinesIsZero) {
    TStringList L;
    for (int32_t I = 0; I < 34; ++I) L.Add(u"前書き");
    float Page = -1, Ratio = -1, Average = -1, Time = -1;
    AString Names;
    GetScenarioInfo(&L, 60, 30, false, Markup(false, false), Page, Ratio, Average, Time, Names);
    EXPECT_FLOAT_EQ(Page, 2.0f);
    EXPECT_EQ(Ratio, 0);
    EXPECT_EQ(Average, 0);
    EXPECT_EQ(Time, 0);
}

TEST(ScenarioTest, SummarySplitsSpeakersAtTheSettingsBracket) {
    TStringList L;
    L.Add(u"○部屋");
    L.Add(u"太郎『はい』");
    L.Add(u"花子　　いいえ");
    AString Names;
    float Page, Ratio, Average, Time;
    GetScenarioInfo(&L, 60, 30, false, Markup(false, false), Page, Ratio, Average, Time, Names,
                    Brackets(u"『』"));
    EXPECT_EQ(Names, AString{u"太郎"});
    GetScenarioInfo(&L, 60, 30, false, Markup(false, false), Page, Ratio, Average, Time, Names, Divider());
    EXPECT_EQ(Names, AString{u"花子"});
}

TEST(ScenarioTest, SummaryListsASpeakerOnceHoweverTheNameIsLaidOut) {
    // The statistics read the text as laid out: names of one and two characters spaced out to
    // the name width, one-character names also indented.
    TStringList L;
    L.Add(u"１　○駅");
    L.Add(u"太　郎「遅かったな」");
    L.Add(u"太郎Ｍ「まだだ」");
    L.Add(u"　犬　「ワン」");
    L.Add(u"犬Ｎ「クウン」");
    AString Names;
    float Page, Ratio, Average, Time;
    GetScenarioInfo(&L, 60, 30, false, Markup(false, false), Page, Ratio, Average, Time, Names);
    EXPECT_EQ(Names, (AString{u"太郎", u"犬"}));
    EXPECT_FLOAT_EQ(Ratio, 4.0f / 5);
}

TEST(ScenarioTest, PageCountAndTimeDropsTrailingEmptyLines) {
    TStringList L;
    L.Add(u"○部屋");
    L.Add(u"");
    L.Add(u"");
    float Page = -1, Average = -1, Time = -1;
    GetScenarioPageCountAndTime(&L, 60, 30, false, Markup(false, false), Page, Average, Time);
    EXPECT_EQ(L.Count(), 1);
    EXPECT_FLOAT_EQ(Page, 1.0f / 17);
    TStringList Empty;
    Empty.Add(u"");
    Average = -1;
    GetScenarioPageCountAndTime(&Empty, 60, 30, false, Markup(false, false), Page, Average, Time);
    EXPECT_EQ(Page, 0);
    EXPECT_EQ(Time, 0);
    EXPECT_EQ(Average, -1);
}

}  // namespace
