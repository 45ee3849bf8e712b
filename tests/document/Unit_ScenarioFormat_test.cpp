// Script formatting: each reformatting rule on small scripts, in both dialogue styles and with
// and without the joining of cut lines.

#include <gtest/gtest.h>

#include "base/Unit_Str.h"
#include "document/Unit_ScenarioFormat.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

RScenarioOption Divider() {
    RScenarioOption O;
    O.SerifuTriggerKind = sftDivide;
    return O;
}

// Options with no bracket pair to recognise speech by. The case that uses them turns speech
// joining on, to show that it then has nothing to act on.
RScenarioOption NoBrackets() {
    RScenarioOption O;
    O.SerifuKakko = u"";
    return O;
}

// N full-width spaces, so that an expected indent reads as a count. The end-line cases add up to
// 22 characters: 18 spaces before the four of 終幕の後, 17 before the five of 〈終わり〉.
String Spaces(int32_t N) { return RepeatText(u"　", N); }

// The rows fill these fields by position, so the order matters: swapping the two adjacent bools
// would still compile and test the wrong joining.
struct FormatCase {
    const char* Name;
    AString Lines;
    // Joins cut stage directions; the next flag does the same for speeches. A speech whose closing
    // bracket ends a later line is joined even when both are false.
    bool Togaki;
    bool Serifu;
    RScenarioOption Option;
    // The whole list expected afterwards, including the empty lines put in around headings.
    AString Result;
};

}  // namespace

TEST(ScenarioFormatTest, RestoreScenarioTexts) {
    const FormatCase Cases[] = {
        {"a speech cut after its opening bracket is joined even without the join options",
         {u"○公園", u"太郎「こんにちは", u"元気？」"}, false, false, {},
         {u"○公園", u"太郎「こんにちは元気？」"}},
        {"a chain of closing lines is joined up to the opening line",
         {u"太郎「あ", u"い", u"う」"}, false, false, {}, {u"太郎「あいう」"}},
        {"time-lapse lines rebuilt from the spacing",
         {u"○部屋", u"×　×　×", u"×××その後"}, false, false, {},
         {u"○部屋", u"", Spaces(4) + u"×" + Spaces(4) + u"×" + Spaces(4) + u"×",
          u"　×" + Spaces(4) + u"×" + Spaces(4) + u"×その後"}},
        {"lines before the first heading keep full-width spaces and half-width brackets",
         {u"題名　案", u"｢前｣ a\tb", u"○場面", u"｢あ｣　だ"}, false, false, {},
         {u"題名　案", u"｢前｣ab", u"", u"○場面", u"「あ」だ"}},
        {"the divider is removed after the first heading, so stage directions join",
         {u"○道", u"花子　　こんにちは", u"それから"}, true, false, Divider(),
         {u"○道", u"花子こんにちはそれから"}},
        {"scene numbers, spaces before marks, tabs and odd characters",
         {u"１２○公園", u" 〇駅", u"\t◯タイトル", u"a b〜♯“x”Ⅿ"}, false, false, {},
         {u"○公園", u"", u"○駅", u"", u"□タイトル", u"ab～＃〝x〟Ｍ"}},
        {"stage directions and speeches joined",
         {u"○部屋", u"彼は窓を", u"開ける。", u"太郎「今日は", u"いい天気だ", u"花子「そう」"}, true, true, {},
         {u"○部屋", u"", u"彼は窓を開ける。", u"太郎「今日はいい天気だ", u"花子「そう」"}},
        {"nothing joined without the options",
         {u"○部屋", u"彼は窓を", u"開ける。", u"太郎「今日は", u"いい天気だ"}, false, false, {},
         {u"○部屋", u"", u"彼は窓を", u"開ける。", u"太郎「今日は", u"いい天気だ"}},
        {"a stage direction ending in a comma or holding three crosses takes no line",
         {u"○部屋", u"彼は、", u"立つ", u"×印××", u"座る"}, true, false, {},
         {u"○部屋", u"", u"彼は、", u"立つ×印××", u"座る"}},
        {"exclamation and question marks",
         {u"○海", u"すごい!きれい", u"やった！", u"あ！い！", u"太郎「うそ！」", u"え！？", u"ほんと?!"}, false, false, {},
         {u"○海", u"", u"すごい！　きれい", u"やった！", u"あ！　い！　", u"太郎「うそ！」", u"え!?", u"ほんと?!"}},
        {"no space before closing punctuation, no full stop before a closing bracket",
         {u"太郎「はい。」", u"あ　）と　…"}, false, false, {}, {u"太郎「はい」", u"あ）と…"}},
        {"headings get one empty line around them, consecutive ones share it",
         {u"前書き", u"○一", u"○二", u"本文", u"○三", u"", u"", u"終幕の後"}, false, false, {},
         {u"前書き", u"", u"○一", u"", u"○二", u"", u"本文", u"", u"○三", u"", Spaces(18) + u"終幕の後"}},
        {"an end line set towards the line end with an empty line before it",
         {u"○終盤", u"〈終わり〉"}, false, false, {}, {u"○終盤", u"", Spaces(17) + u"〈終わり〉"}},
        {"an end line of 22 characters or more gets no spaces",
         {u"完" + RepeatText(u"あ", 22)}, false, false, {}, {u"", u"完" + RepeatText(u"あ", 22)}},
        // The end of the list: no empty line before the last line.
        {"one heading line stays one line", {u"○部屋"}, false, false, {}, {u"○部屋"}},
        {"without a bracket pair half-width brackets are deleted and nothing is joined as speech",
         {u"○場", u"太郎｢あ", u"い｣"}, false, true, NoBrackets(), {u"○場", u"", u"太郎あ", u"い"}},
        {"blank lines only", {u"　 ", u"", u" "}, true, true, {}, {}},
    };
    for (const FormatCase& C : Cases) {
        // The call rewrites the list in place, so each case starts from its own copy.
        TStringList Lines(C.Lines);
        RestoreScenarioTexts(&Lines, C.Togaki, C.Serifu, 4, RMarkupStatus(), C.Option);
        // A failed expectation doesn't stop the loop, and since all cases fail at this one
        // statement, the name tells which it was.
        EXPECT_EQ(Lines.Items(), C.Result) << C.Name;
    }
    // A null list must simply return; nothing is compared, so only a crash would fail here.
    // Leaving out the last argument also covers its default.
    RestoreScenarioTexts(nullptr, true, true, 4, RMarkupStatus());
}
