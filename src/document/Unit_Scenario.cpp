/*
 * Decides which script lines are dialogue, measures the padding that spreads a speaker name over a
 * fixed width, and estimates a script's pages and running time. The dialogue test rests on one
 * search for the opening bracket or divider in the text without markup; the name length, the
 * padding and the statistics all start from its result. The statistics walk the lines once, begin
 * timing at the first scene heading and add up seconds. Options come in as a parameter, so these
 * functions do not read the global option object defined here.
 */
#include "document/Unit_Scenario.h"

#include "base/Unit_Str.h"
#include "document/Unit_Markup.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

RScenarioOption ScenarioOption;
// These three references are other names for fields of ScenarioOption, not copies: writing through
// one changes the option object itself.
TSerifuTriggerKind& SerifuTriggerKind = ScenarioOption.SerifuTriggerKind;
String& SerifuKakko = ScenarioOption.SerifuKakko;
String& SerifuDivider = ScenarioOption.SerifuDivider;
constinit thread_local const RScenarioOption* ThreadOwnScenarioOption = nullptr;

int32_t RScenarioOption::PairCount() const {
    if (SerifuTriggerKind == sftDivide) return 1;
    // The bracket string holds opening and closing characters alternately, so "「」（）" gives two
    // pairs and pair 1 is read from indexes 2 and 3. An unpaired last character is ignored.
    return Length(SerifuKakko) / 2;
}

String RScenarioOption::OpenText(int32_t K) const {
    if (SerifuTriggerKind == sftDivide) return K == 0 ? SerifuDivider : String();
    if (K < 0 || K >= PairCount()) return String();
    return String(1, SerifuKakko[static_cast<size_t>(2 * K)]);
}

String RScenarioOption::CloseText(int32_t K) const {
    // A divider has no closing text. The empty result makes DecidingPair skip its end-of-line
    // test.
    if (SerifuTriggerKind == sftDivide || K < 0 || K >= PairCount()) return String();
    return String(1, SerifuKakko[static_cast<size_t>(2 * K + 1)]);
}

namespace {

// The deciding pair of T (markup already removed): the last pair whose opening text occurs and,
// unless AcrossMultiString, whose first closing text ends T. -1 when none; Open is its place.
int32_t DecidingPair(const String& T, bool AcrossMultiString, const RScenarioOption& Option, int32_t& Open) {
    int32_t Result = -1;
    Open = 0;
    // The loop does not stop at a hit, so when several pairs qualify the one latest in the options
    // wins, wherever it stands in the line.
    for (int32_t K = 0; K < Option.PairCount(); ++K) {
        const String OpenText = Option.OpenText(K);
        if (OpenText.empty()) continue;
        const int32_t P = Pos(OpenText, T);
        if (P == 0) continue;
        const String CloseText = Option.CloseText(K);
        if (!AcrossMultiString && !CloseText.empty()) {
            const int32_t Q = Pos(CloseText, T);
            // Positions count from 1. In "太郎「はい」" the first closing bracket is at 6 of 6
            // characters, so the pair holds; in "太郎「はい」と言う" it is at 6 of 9 and the line is not
            // dialogue.
            if (Q == 0 || Q < Length(T) - Length(CloseText) + 1) continue;
        }
        Result = K;
        Open = P;
    }
    return Result;
}

String WithoutMarkup(const String& S, const RMarkupStatus& MarkupStatus) {
    String T = S;
    if (MarkupStatus.Enable) DeleteMarkup(MarkupStatus, T);
    return T;
}

bool IsScenarioNumberChar(Char C) { return String(u"１２３４５６７８９０・／（）").find(C) != String::npos; }

}  // namespace

// Gives 0 both for a line without dialogue and for one that opens with the bracket, since no name
// stands before it. Callers take 0 as "no name here".
int32_t SerifuNameCharLength(const String& S, bool AcrossMultiString, const RMarkupStatus& MarkupStatus,
                             const RScenarioOption& Option) {
    const String T = WithoutMarkup(S, MarkupStatus);
    int32_t Open = 0;
    if (DecidingPair(T, AcrossMultiString, Option, Open) < 0) return 0;
    return GetCharLength(Copy(T, 1, Open - 1));
}

int32_t SerifuOpenElement(const String& S, bool AcrossMultiString, const RMarkupStatus& MarkupStatus,
                          const RScenarioOption& Option) {
    const String T = WithoutMarkup(S, MarkupStatus);
    int32_t Open = 0;
    const int32_t K = DecidingPair(T, AcrossMultiString, Option, Open);
    if (K < 0 || Open <= 1) return 0;
    // The decision is made on the text without markup, but the place returned is counted in S as
    // written, so that a caller can cut S itself with it.
    return Pos(Option.OpenText(K), S);
}

RSerifuNameCells SerifuNameRestoreCells(int32_t N, int32_t R, bool Name3Char, bool BottomAlignment, bool IsDivide) {
    RSerifuNameCells C;
    if (N <= 0) return C;
    if (Name3Char && (N == 1 || N == 2)) {
        C.First = 2;
        // For a width R of 5 without bottom alignment, a two-character name gets First 2 and Last
        // 3, and a one-character name gets 3 for both, or 4 with a divider. In narrower or
        // bottom-aligned layouts Last is 2 for one character and 1 for two.
        C.Last = R >= 4 && !BottomAlignment ? (IsDivide && N == 1 ? R - 1 : R - 2) : N == 1 ? 2 : 1;
        if (N == 1) C.First = C.Last;
    } else if (!BottomAlignment && N < R) {
        // The spare cells plus one: three characters in a width of 5 give 3.
        C.Last = R - N + 1;
        if (N == 1) C.First = C.Last;
    }
    return C;
}

// The padding is counted in half-width units, two for each full-width cell: a name of 2 in a width
// of 5 gives 10 - 4 = 6.
int32_t GetSerifuNameRestoreHankakuLength(const String& S, int32_t NameLength, bool Name3Char, bool BottomAlignment,
                                          bool /*IsDivide*/, bool AcrossMultiString, bool VerticalRowAuto,
                                          int32_t VerticalRowMaxCharLength, const RMarkupStatus& MarkupStatus,
                                          const RScenarioOption& Option) {
    int32_t H = SerifuNameCharLength(S, AcrossMultiString, MarkupStatus, Option);
    if (H == 0) return 0;
    const int32_t Base = (Name3Char && (H == 1 || H == 2) && NameLength > 3) ? 2 * NameLength - 2 * H : 0;
    if (BottomAlignment) return Base;
    if (VerticalRowAuto) {
        const int32_t L = GetFirstVerticalRowElement(S, VerticalRowMaxCharLength);
        // A vertical row starting inside the width takes one cell, and only the characters before
        // it count as the name. With width 5 and a row at 3, the width becomes 4 and the name 2,
        // giving 4.
        if (L > 0 && L < NameLength) {
            NameLength -= 1;
            H = L - 1;
        }
    }
    // Base is above 0 only for names of one or two characters in a width over 3, which are shorter
    // than the width. A name that fills the width therefore gets 0 here.
    return H < NameLength ? 2 * NameLength - 2 * H : Base;
}

// Answers for one character of the name, counted from 1, in full-width cells. Without a special
// case only the last character of the name gets a count.
int32_t GetSerifuNameRestoreCellCount(const String& S, int32_t Index, int32_t NameLength, bool Name3Char,
                                      bool BottomAlignment, bool IsDivide, bool AcrossMultiString,
                                      bool VerticalRowAuto, int32_t VerticalRowMaxCharLength,
                                      const RMarkupStatus& MarkupStatus, const RScenarioOption& Option) {
    int32_t M = SerifuNameCharLength(S, AcrossMultiString, MarkupStatus, Option);
    if (M == 0) return 0;
    if (Name3Char && Index == 1 && (M == 1 || M == 2)) {
        if (NameLength <= 3 || BottomAlignment) return 0;
        return (IsDivide && M == 1) ? NameLength - 2 : NameLength - 3;
    }
    // Index must be compared before M is cut down for a vertical row below, because it refers to
    // the full name length.
    if (Index != M || BottomAlignment) return 0;
    const int32_t O = VerticalRowAuto ? GetFirstVerticalRowElement(S, VerticalRowMaxCharLength) : 0;
    const int32_t F = (O > 0 && O < NameLength) ? 1 : 0;
    if (F == 1) M = O - 1;
    return M < NameLength - F ? NameLength - F - M : 0;
}

// An empty line passes too, as it holds no other character.
bool IsScenarioNumberLine(const String& S) {
    for (Char C : S)
        if (!IsScenarioNumberChar(C)) return false;
    return true;
}

String ScenarioBatuBatuText(int32_t IndentCount, int32_t SpaceCount) {
    const String Spaces = RepeatText(u"　", SpaceCount);
    return RepeatText(u"　", IndentCount) + u"×" + Spaces + u"×" + Spaces + u"×";
}

namespace {

bool StartsScene(const String& L, const RMarkupStatus& MarkupStatus) {
    const String W = TrimSpaces(GetWordAtElement(L, 1));
    if ((IsAllHankakuDigits(W) || IsAllZenkakuDigits(W)) && (Length(L) == 1 || !IsScenarioNumberChar(L[1])))
        return true;
    return SceneHashiraMarkIndex(L, MarkupStatus) > 0;
}

// The speaker name as the summary lists it: the text before the dialogue opens, less a final
// "Ｎ" (narration) and then a final "Ｍ" (monologue). The statistics read the text as laid out,
// where short names are spaced out to the name width ("太　郎") and indented; spaces are no part
// of a name, so one speaker is listed once however the line was laid out.
String SpeakerName(const String& L, int32_t Open) {
    String Name;
    for (Char C : Copy(L, 1, Open - 1))
        if (C != u' ' && C != u'　') Name.push_back(C);
    // The order matters: "太郎ＭＮ" loses both letters, "太郎ＮＭ" only the last.
    if (!Name.empty() && Name.back() == u'Ｎ') Name.pop_back();
    if (!Name.empty() && Name.back() == u'Ｍ') Name.pop_back();
    return Name;
}

}  // namespace

void GetScenarioInfo(const TStringList* Strings, float ScenarioPageTime, float ScenarioTitleTime,
                     bool SerifuAcrossMultiStringEnable, const RMarkupStatus& MarkupStatus, float& DaihonPage,
                     float& SerifuRatio, float& SerifuAverage, float& ScenarioTime, AString& SerifuNames,
                     const RScenarioOption& Option) {
    // Returns before any result is written, so the caller's variables keep the values they had.
    if (Strings == nullptr || Strings->Count() == 0) return;
    bool Counting = false;
    float Time = 0;
    int32_t Serifu = 0;
    int32_t Direction = 0;
    float MeasureSum = 0;
    SerifuNames.clear();
    // Seconds for one full line; the lines below are charged in fractions of it by their length.
    const float LineTime = ScenarioPageTime / static_cast<float>(ScenarioPageLineCount);
    for (int32_t I = 0; I < Strings->Count(); ++I) {
        const String& L = (*Strings)[I];
        if (StartsScene(L, MarkupStatus)) {
            Counting = true;
            // This is added on top of the line's own length, because a heading goes on to be
            // counted below like other text.
            Time += Pos(u"タイトル", L) > 0 ? ScenarioTitleTime : 3.0f;
        }
        // Lines before the first heading add nothing to the time, the ratio or the names, though
        // they still count towards the pages.
        if (!Counting) continue;
        if (L.empty()) {
            Time += 1;
            continue;
        }
        if (SerifuNameCharLength(L, SerifuAcrossMultiStringEnable, MarkupStatus, Option) == 0) {
            ++Direction;
            Time += LineTime * (static_cast<float>(GetCharLength(L)) / ScenarioDirectionUnitChars);
            continue;
        }
        ++Serifu;
        // The dialogue opens at the bracket (or divider) that made the line dialogue. Splitting at
        // "「" whatever the settings hold would list every speaker of a divider-style script, or of
        // one written with other brackets, as one empty name, and time the names as speech.
        const int32_t Open = SerifuOpenElement(L, SerifuAcrossMultiStringEnable, MarkupStatus, Option);
        const String Name = SpeakerName(L, Open);
        bool Known = false;
        for (const String& N : SerifuNames) Known = Known || N == Name;
        if (!Known) SerifuNames.push_back(Name);
        // Speech runs from the opening bracket to the end of the line, so the name takes no time.
        // The whole line is used when the opening text is not found in L as written.
        const String Speech = Open == 0 ? L : Copy(L, Open, Length(L));
        const float Measure = static_cast<float>(GetCharLength(Speech)) / ScenarioSerifuUnitChars;
        MeasureSum += Measure;
        Time += LineTime * Measure;
    }
    // A fraction, not rounded up, over all lines including blank ones.
    DaihonPage = static_cast<float>(Strings->Count()) / ScenarioPageLineCount;
    // Without counted lines there is no share and no mean: both are 0.
    SerifuRatio = Serifu + Direction > 0 ? static_cast<float>(Serifu) / static_cast<float>(Serifu + Direction) : 0;
    // The sum is in seconds, the result in minutes.
    ScenarioTime = Time / 60;
    SerifuAverage = Serifu > 0 ? MeasureSum / static_cast<float>(Serifu) : 0;
}

// Changes the caller's list: blank lines at its end are deleted first, since each would otherwise
// add a second and lengthen the page count.
void GetScenarioPageCountAndTime(TStringList* Strings, float ScenarioPageTime, float ScenarioTitleTime,
                                 bool SerifuAcrossMultiStringEnable, const RMarkupStatus& MarkupStatus,
                                 float& DaihonPage, float& SerifuAverage, float& ScenarioTime,
                                 const RScenarioOption& Option) {
    // Set before the early returns, so that an empty list or one of blank lines only gives 0 pages
    // and 0 minutes.
    DaihonPage = 0;
    ScenarioTime = 0;
    if (Strings == nullptr || Strings->Count() == 0) return;
    while (Strings->Count() > 0 && (*Strings)[Strings->Count() - 1].empty()) Strings->Delete(Strings->Count() - 1);
    if (Strings->Count() == 0) return;
    float Ratio = 0;
    AString Names;
    GetScenarioInfo(Strings, ScenarioPageTime, ScenarioTitleTime, SerifuAcrossMultiStringEnable, MarkupStatus,
                    DaihonPage, Ratio, SerifuAverage, ScenarioTime, Names, Option);
}
