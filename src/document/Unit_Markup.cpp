// What the notations share beyond marker spans: the body start, the hidden-element array, plain
// text without markup, and headings recognised by their leading marks.
//
// A header is recognised where it stands at the body's first element: a copy of the header text
// inside hidden markup before it does not hide it. Header lists are `const TStringList*`, nullptr
// when not given.

#include "document/Unit_Markup.h"

#include <string_view>

#include "base/Unit_Str.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_NovelMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// Half-width and full-width spaces both count as blank.
bool IsBlank(Char C) { return C == u' ' || C == u'　'; }

// Element I of S (1-based); 0 outside the string.
Char At(const String& S, int32_t I) {
    // The 0 outside the string lets callers look one past the end without a length check: PlaceIn
    // and IsBlank both reject it, so scanning loops stop there.
    return I >= 1 && I <= Length(S) ? S[static_cast<size_t>(I - 1)] : Char(0);
}

// An empty Text must not match. Otherwise an empty item in a header list would be found at
// whatever place is asked. Text running past the end of S compares as unequal.
bool OccursAt(const String& S, const String& Text, int32_t P) {
    return !Text.empty() && P >= 1 && P <= Length(S) &&
           S.compare(static_cast<size_t>(P - 1), Text.size(), Text) == 0;
}

// The 1-based place of element C in Text; 0 when absent (or C is 0).
int32_t PlaceIn(std::u16string_view Text, Char C) {
    // Without this test a 0 from At could be looked up as if it were a character of the string.
    if (C == 0) return 0;
    const size_t At = Text.find(C);
    return At == std::u16string_view::npos ? 0 : static_cast<int32_t>(At) + 1;
}

// The first element that the markup does not hide (stops at the last element).
int32_t FirstShownElement(const ABoolean& Hidden) {
    // Hidden has an unused slot 0, so its size is one more than the number of elements. With 5
    // elements and 1 to 3 hidden the result is 4. When all are hidden it is the last element,
    // which is itself hidden, and an empty array gives 1.
    const int32_t Last = static_cast<int32_t>(Hidden.size()) - 1;
    int32_t F = 1;
    while (F < Last && Hidden[static_cast<size_t>(F)]) ++F;
    return F;
}

// Places outside the array are passed over, so callers may flag the element after a mark even when
// the string ends there.
void Flag(ABoolean& Hidden, int32_t I) {
    if (I >= 1 && I < static_cast<int32_t>(Hidden.size())) Hidden[static_cast<size_t>(I)] = true;
}

// The item of List (tried from the last to the first, so the longest of a run of marks wins)
// that occurs at P; -1 when none.
int32_t LevelHeaderAt(const String& S, const TStringList& List, int32_t P) {
    // With the items "．", "．．" and "．．．", the text "．．章" fails on the third and matches the
    // second, so the index is 1. Going forward, the single mark would win. The list must therefore
    // hold longer runs of the same mark after shorter ones.
    for (int32_t I = List.Count() - 1; I >= 0; --I)
        if (OccursAt(S, List[I], P)) return I;
    return -1;
}

// ----- Numbering styles of numbered headers -----

struct RNumberStyle {
    // Chars is searched one UTF-16 element at a time, so a style can use only characters that take
    // a single element. Read and Write are plain function pointers, which lets the tables below be
    // constexpr.
    std::u16string_view Chars;
    int32_t (*Read)(const String& Run);
    String (*Write)(int32_t Value, const String& Run);
};

int32_t ReadDecimal(const String& Run) { return TextToInt(Run, 1); }
// The old run supplies its length and whether it began with 0, so zero-padded numbering can be
// carried on. The styles built with Style have no use for the run and ignore it.
String WriteDecimal(int32_t Value, const String& Run) {
    return IntToTextFormat(Value, Length(Run), false, Run.starts_with(u"0"));
}
// The full-width digits are converted first, so that the same TextToInt reads both kinds of digit.
int32_t ReadZenkakuDecimal(const String& Run) { return TextToInt(ConvertCharType(Run, 1), 1); }
String WriteZenkakuDecimal(int32_t Value, const String&) { return IntToZenkakuText(Value); }

// The conversion functions are template arguments because a lambda that captures something cannot
// become a function pointer. Named this way they need no capture.
template <int32_t (*ToInt)(const String&), String (*ToText)(int32_t)>
constexpr RNumberStyle Style(std::u16string_view Chars) {
    return {Chars, [](const String& Run) { return ToInt(Run); },
            [](int32_t Value, const String&) { return ToText(Value); }};
}

constexpr RNumberStyle DecimalStyle{u"0123456789", ReadDecimal, WriteDecimal};
constexpr RNumberStyle ZenkakuDecimalStyle{u"０１２３４５６７８９", ReadZenkakuDecimal, WriteZenkakuDecimal};
// AnalyzeNumberHeader recognises this style by its address, so it has to stay a single named
// object and be passed by reference, not copied.
constexpr RNumberStyle CircledStyle = Style<CircledNumberToInt, IntToCircledNumber>(
    u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳㉑㉒㉓㉔㉕㉖㉗㉘㉙㉚㉛㉜㉝㉞㉟㊱㊲㊳㊴㊵㊶㊷㊸㊹㊺㊻㊼㊽㊾㊿");
constexpr RNumberStyle OtherStyles[] = {
    Style<BlackCircledNumberToInt, IntToBlackCircledNumber>(u"❶❷❸❹❺❻❼❽❾❿⓫⓬⓭⓮⓯⓰⓱⓲⓳⓴"),
    Style<RomanNumeralToInt, IntToRomanNumeral>(u"ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ"),
    Style<SmallRomanNumeralToInt, IntToSmallRomanNumeral>(u"ⅰⅱⅲⅳⅴⅵⅶⅷⅸⅹⅺⅻ"),
    Style<UpperAlphabetToInt, IntToUpperAlphabet>(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    Style<LowerAlphabetToInt, IntToLowerAlphabet>(u"abcdefghijklmnopqrstuvwxyz"),
};
// Hiragana and katakana are separate styles, so a run that mixes them ends at the first character
// of the other script and fails there for want of a closing mark.
constexpr RNumberStyle IrohaStyles[] = {
    Style<HiraganaIrohaToInt, IntToHiraganaIroha>(
        u"いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせす"),
    Style<KatakanaIrohaToInt, IntToKatakanaIroha>(
        u"イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセス"),
};
// These share nearly all their characters with the iroha tables but stand in another order: い is
// the first there and the second here. AnalyzeNumberHeader therefore tries one set or the other,
// not both.
constexpr RNumberStyle AiueoStyles[] = {
    Style<HiraganaAiueoToInt, IntToHiraganaAiueo>(
        u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"),
    Style<KatakanaAiueoToInt, IntToKatakanaAiueo>(
        u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"),
};
constexpr RNumberStyle KanjiStyle = Style<KanjiNumberToInt, IntToKanjiDigits>(u"一二三四五六七八九〇十百千万");

}  // namespace

// ---------------------------------------------------------------------------------------------
// Body, hidden elements and plain text
// ---------------------------------------------------------------------------------------------

int32_t BodyTopElement(const String& S, const RMarkupStatus& MarkupStatus) {
    // For "[=a][<b]文" the first tag ends at 4, the tag after it at 8, and the body starts at 9. A
    // tag without its closing bracket is not skipped: a missing "]" after "[=" makes Pos give 0
    // and P stays 1. A string of tags alone gives the place after its end, where At returns 0.
    int32_t P = 1;
    if (MarkupStatus.VlMarkupEnable) {
        if (S.starts_with(u"[=")) P = Pos(u"]", S, 1) + 1;
        while (OccursAt(S, u"[<", P)) {
            const int32_t End = Pos(u"]", S, P + 2);
            if (End == 0) break;
            P = End + 1;
        }
    }
    // One such note is stepped over, and only after the tags above; a second one directly behind
    // it already counts as body.
    if (MarkupStatus.AozoraMarkupEnable && OccursAt(S, u"［＃", P)) {
        const int32_t End = Pos(u"］", S, P + 1);
        if (End != 0) return End + 1;
    }
    return P;
}

// Walks back from Top while the element before it is hidden, one opening mark per round, and gives
// the start of the outermost mark reached. It stops when no notation recognises an opening mark
// there, so the hidden closing part of an earlier run is not swallowed. For "[<a]x" with Top 5 and
// the tag hidden, the "]" at 4 leads back to the "[<" at 1, and the result is 1.
int32_t OpeningMarksStart(const String& S, int32_t Top, const RMarkupStatus& MarkupStatus,
                          const ABoolean& HiddenElements) {
    // Top may be one past the last element, for a place at the end of the string. Below 2 there is
    // nothing in front of it.
    if (!MarkupStatus.Enable || Top < 2 || Top > Length(S) + 1) return Top;
    const auto Hidden = [&](int32_t I) {
        return I >= 1 && I < static_cast<int32_t>(HiddenElements.size()) && HiddenElements[static_cast<size_t>(I)];
    };
    // Every mark the web-novel notation hides belongs to a ruby or an emphasis run.
    ABoolean NovelMarks;
    if (MarkupStatus.NovelMarkupEnable) MakeNovelHiddenElements(S, MarkupStatus, NovelMarks);
    int32_t P = Top;
    // Before starts at 0, which P cannot be, so that the first round runs. Later an unchanged P
    // means that no notation moved it, and the loop ends. Hidden(0) is false, which stops the walk
    // at the start of the string.
    for (int32_t Before = 0; Before != P && Hidden(P - 1);) {
        Before = P;
        if (MarkupStatus.VlMarkupEnable && At(S, P - 1) == u']') {
            // An opening run tag "[<Id]": its "]" is the first after its "[<".
            const size_t Open = S.rfind(u"[<", static_cast<size_t>(P - 2));
            if (Open != String::npos && S.find(u']', Open) == static_cast<size_t>(P - 2))
                P = static_cast<int32_t>(Open) + 1;
        }
        // The later notations are tried only while P has not moved in this round, so one round
        // steps over one mark and the loop condition is checked again at the new place.
        if (P == Before && MarkupStatus.AozoraMarkupEnable) P = AozoraOpeningMarkStart(S, P, HiddenElements);
        if (P == Before && P - 1 < static_cast<int32_t>(NovelMarks.size()) && NovelMarks[static_cast<size_t>(P - 1)])
            --P;
    }
    return P;
}

ABoolean MakeHiddenElements(const String& S, const TStringList* LevelHeaderTexts,
                            const TStringList* LevelHeaderFoldedTexts,
                            const TStringList* LevelHeaderCheckedTexts,
                            const TStringList* LevelHeaderFoldedCheckedTexts,
                            const String& OneCharHeaderText, bool IsDaihonHeader,
                            const RMarkupStatus& MarkupStatus, const RNumberHeaderForm* NumberHeader) {
    ABoolean Hidden;
    // Without closing characters AnalyzeNumberHeader finds nothing, so the form is dropped here
    // and the early return below can still apply.
    if (NumberHeader && NumberHeader->NextText.empty()) NumberHeader = nullptr;
    if (!LevelHeaderTexts && !LevelHeaderFoldedTexts && !LevelHeaderCheckedTexts &&
        !LevelHeaderFoldedCheckedTexts && OneCharHeaderText.empty() && !MarkupStatus.Enable &&
        !IsDaihonHeader && !NumberHeader)
        return Hidden;
    Hidden.assign(S.size() + 1, false);
    if (S.empty()) return Hidden;
    if (MarkupStatus.Enable) {
        const int32_t Flagged = MarkupStatus.VlMarkupEnable ? MakeVlMarkupHiddenElements(S, Hidden) : 0;
        if (MarkupStatus.AozoraMarkupEnable) {
            // Nothing flagged yet: the Aozora mask is made from an empty array, the form in which
            // the last long paragraph's mask is kept (it is the same array).
            if (Flagged == 0) Hidden.clear();
            MakeAozoraHiddenElements(S, Hidden);
        }
        if (MarkupStatus.NovelMarkupEnable) MakeNovelHiddenElements(S, MarkupStatus, Hidden);
    }
    for (const TStringList* List : {LevelHeaderTexts, LevelHeaderCheckedTexts,
                                    LevelHeaderFoldedTexts, LevelHeaderFoldedCheckedTexts}) {
        if (!List) continue;
        // Asked anew for each list, since a header flagged by the list before moves the first
        // shown element on.
        const int32_t F = FirstShownElement(Hidden);
        const int32_t Item = LevelHeaderAt(S, *List, F);
        if (Item < 0) continue;
        const int32_t End = F + Length((*List)[Item]);
        for (int32_t I = F; I < End; ++I) Flag(Hidden, I);
        if (IsBlank(At(S, End))) Flag(Hidden, End);
    }
    if (!OneCharHeaderText.empty()) {
        const int32_t F = FirstShownElement(Hidden);
        // OneCharHeaderText is a set of marks, not a word: any one of its characters at F makes
        // the header.
        if (PlaceIn(OneCharHeaderText, At(S, F)) > 0) {
            Flag(Hidden, F);
            if (IsBlank(At(S, F + 1))) Flag(Hidden, F + 1);
        }
    }
    if (IsDaihonHeader) {
        const int32_t F = FirstShownElement(Hidden);
        if (PlaceIn(SceneHashiraMarks, At(S, F)) > 0) {
            Flag(Hidden, F);
            if (At(S, F + 1) == u' ') Flag(Hidden, F + 1);
        }
    }
    if (NumberHeader) {
        // The same header the shown text leaves out, so that every range over the heading (a
        // keyword, a find hit) lands on the characters it names.
        const int32_t F = FirstShownElement(Hidden);
        int32_t Number = 0, HeaderLength = 0;
        String NextHeaderText;
        AnalyzeNumberHeader(S, NumberHeader->PrevText, NumberHeader->NextText, F, false, NumberHeader->IrohaEnable,
                            NumberHeader->AiueoEnable, MarkupStatus, Number, HeaderLength, NextHeaderText);
        // A run that reads as 0 is not taken for a heading, although a header length was worked
        // out for it. DeleteMarkupAndHeaders uses the same test, which keeps both views of the
        // heading alike.
        if (Number > 0 && HeaderLength > 0) {
            // Flag passes over places beyond the array, so the array must reach the last element
            // of S before the heading is flagged.
            if (Hidden.size() < S.size() + 1) Hidden.resize(S.size() + 1, false);
            for (int32_t I = F; I < F + HeaderLength; ++I) Flag(Hidden, I);
        }
    }
    return Hidden;
}

void DeleteMarkup(const RMarkupStatus& MarkupStatus, String& S) {
    // Null lists, empty texts and false flags switch off the header steps, so only the enabled
    // notations are removed.
    DeleteMarkupAndHeaders(1, Length(S), nullptr, nullptr, nullptr, nullptr, String(), String(),
                           String(), false, false, false, MarkupStatus, S);
}

// The first matching notation decides, and the order matters when several are enabled: the Aozora
// form wins over the site forms, and the bar form over the colon and bracket ones. When none
// matches, N is returned as it was constructed.
RTextRubiNotation TextRubiNotation(const RMarkupStatus& MarkupStatus) {
    RTextRubiNotation N;
    auto Form = [&](const Char* Head, const Char* Open, const Char* Close) {
        N.Enable = true;
        N.Head = Head;
        N.Open = Open;
        N.Close = Close;
    };
    const TNovelKind K = MarkupStatus.NovelKind;
    const bool Novel = MarkupStatus.NovelMarkupEnable;
    if (MarkupStatus.AozoraMarkupEnable || (Novel && NovelSiteReads(NovelBarRubiSites, K))) {
        Form(u"｜", u"《", u"》");
        N.AozoraForm = true;
    } else if (Novel && NovelSiteReads(NovelColonSites, K)) {
        Form(u":", u"(", u")");
    } else if (Novel && NovelSiteReads(NovelBracketRubiSites, K)) {
        Form(u"[[rb:", u" > ", u"]]");
    }
    return N;
}

// Cuts S down to the range, removes markup, then removes headers from what is left. The order is
// needed because a header behind markup reaches element 1 only once that markup is gone. S is
// changed in place, so each step sees the result of the one before.
void DeleteMarkupAndHeaders(int32_t Index, int32_t Count, const TStringList* LevelHeaderTexts,
                            const TStringList* LevelHeaderFoldedTexts,
                            const TStringList* LevelHeaderCheckedTexts,
                            const TStringList* LevelHeaderFoldedCheckedTexts,
                            const String& OneCharHeaderText, const String& NumberPrevText,
                            const String& NumberNextText, bool IrohaEnable, bool AiueoEnable,
                            bool IsDaihonHeader, const RMarkupStatus& MarkupStatus, String& S) {
    if (S.empty()) return;
    // A range that starts at 1 and covers the whole string needs no copy.
    if (Index != 1 || Count < Length(S)) S = Copy(S, Index, Count);
    if (S.empty()) return;
    if (MarkupStatus.Enable) {
        if (MarkupStatus.VlMarkupEnable) DeleteVlMarkupTags(S);
        if (MarkupStatus.AozoraMarkupEnable) DeleteAozoraMarkup(S);
        if (MarkupStatus.NovelMarkupEnable) DeleteNovelMarkup(MarkupStatus, S);
    }
    // Headers stand only at the start of a string.
    if (Index != 1) return;
    for (const TStringList* List : {LevelHeaderTexts, LevelHeaderFoldedTexts,
                                    LevelHeaderCheckedTexts, LevelHeaderFoldedCheckedTexts}) {
        if (!List) continue;
        // Compared at element 1, as the markup is already out. Each list is tried on the shortened
        // string, so a header of a later list can follow one of an earlier list.
        const int32_t Item = LevelHeaderAt(S, *List, 1);
        if (Item < 0) continue;
        Delete(S, 1, Length((*List)[Item]));
        if (S.starts_with(u" ")) Delete(S, 1, 1);
    }
    if (!OneCharHeaderText.empty()) {
        Delete(S, BodyTopElement(S, MarkupStatus), 1);
        if (S.starts_with(u" ")) Delete(S, 1, 1);
        if (S.starts_with(u"　")) Delete(S, 1, 1);
    }
    if (!NumberNextText.empty()) {
        // Worked out again here, because the deletions above have moved the body start.
        const int32_t I = BodyTopElement(S, MarkupStatus);
        int32_t Number = 0;
        int32_t HeaderLength = 0;
        String NextHeaderText;
        AnalyzeNumberHeader(S, NumberPrevText, NumberNextText, I, false, IrohaEnable, AiueoEnable,
                            MarkupStatus, Number, HeaderLength, NextHeaderText);
        if (Number > 0 && HeaderLength > 0) Delete(S, I, HeaderLength);
    }
    if (IsDaihonHeader) DeleteSceneHashiraMark(MarkupStatus, S);
}

// ---------------------------------------------------------------------------------------------
// Headings
// ---------------------------------------------------------------------------------------------

void GetLevelHeaderInfo(const String& S, const TStringList* LevelHeaderTexts,
                        const TStringList* LevelHeaderFoldedTexts,
                        const TStringList* LevelHeaderCheckedTexts,
                        const TStringList* LevelHeaderFoldedCheckedTexts,
                        const RMarkupStatus& MarkupStatus, int32_t& Level, int32_t& HeaderLength,
                        bool& Folded, bool& Checked) {
    Level = 0;
    HeaderLength = 0;
    Folded = false;
    Checked = false;
    // A string of one element is not a heading even when it is a mark. Without LevelHeaderTexts
    // the other three lists are not consulted either.
    if (Length(S) < 2 || !LevelHeaderTexts) return;
    const int32_t P = BodyTopElement(S, MarkupStatus);
    struct RList {
        const TStringList* List;
        bool Folded;
        bool Checked;
    };
    const RList Lists[] = {{LevelHeaderTexts, false, false},
                           {LevelHeaderFoldedTexts, true, false},
                           {LevelHeaderCheckedTexts, false, true},
                           {LevelHeaderFoldedCheckedTexts, true, true}};
    // A match in a later list overrides an earlier one; the flags are never cleared.
    for (const RList& L : Lists) {
        if (!L.List) continue;
        const int32_t Item = LevelHeaderAt(S, *L.List, P);
        if (Item < 0) continue;
        // Levels count from 1, which leaves 0 for a string without a level header. If the plain
        // list matches its first item and the folded list its third, Level ends as 3 and Folded is
        // true.
        Level = Item + 1;
        HeaderLength = Length((*L.List)[Item]);
        if (L.Folded) Folded = true;
        if (L.Checked) Checked = true;
    }
}

int32_t OneCharHeaderKind(const String& S, const String& OneCharHeaderText,
                          const RMarkupStatus& MarkupStatus) {
    // Gives 0 without a mark, 1 for a mark alone and 2 for a mark with a blank after it, which is
    // also the number of elements MakeHiddenElements hides for it.
    const int32_t P = BodyTopElement(S, MarkupStatus);
    if (PlaceIn(OneCharHeaderText, At(S, P)) == 0) return 0;
    return IsBlank(At(S, P + 1)) ? 2 : 1;
}

// Reads an optional opening mark, a run of number characters and a closing mark from StartIndex
// on. For "(1) abc" with "(" and ")" the run is at 2, the closing mark at 3, Number is 1 and
// HeaderLength 3. NextHeaderText is then "(", the text for 2, and ") " copied from S with its
// blank. If nothing matches, the outputs stay 0, 0 and empty.
void AnalyzeNumberHeader(const String& S, const String& NumberPrevText,
                         const String& NumberNextText, int32_t StartIndex, bool SpacesOnly,
                         bool IrohaEnable, bool AiueoEnable, const RMarkupStatus& /*MarkupStatus*/,
                         int32_t& Number, int32_t& HeaderLength, String& NextHeaderText) {
    Number = 0;
    HeaderLength = 0;
    NextHeaderText.clear();
    if (NumberNextText.empty()) return;
    int32_t I = StartIndex;
    // The place in NumberPrevText is kept because it must equal the place of the closing mark in
    // NumberNextText. The two strings are parallel lists of pairs, so an opening bracket cannot be
    // closed by a mark of another pair.
    const int32_t PrevPos = PlaceIn(NumberPrevText, At(S, I));
    String Prev;
    if (PrevPos > 0) {
        Prev = String(1, At(S, I));
        ++I;
    }

    // The style whose longest run from I is closed by a character of NumberNextText (at the
    // opening bracket's place when there is one).
    const RNumberStyle* Found = nullptr;
    int32_t E = 0;
    auto Matches = [&](const RNumberStyle& Style) {
        int32_t End = I;
        while (PlaceIn(Style.Chars, At(S, End)) > 0) ++End;
        if (End == I) return false;
        const int32_t NextPos = PlaceIn(NumberNextText, At(S, End));
        // Without an opening mark any character of NumberNextText may close the run. A run that
        // reaches the end of S has no closing mark and fails here.
        if (NextPos < 1 || (PrevPos > 0 && NextPos != PrevPos)) return false;
        // Circled numbers take no opening mark and accept only the first two closing marks.
        if (&Style == &CircledStyle && (PrevPos != 0 || NextPos > 2)) return false;
        Found = &Style;
        E = End;
        return true;
    };
    if (!Matches(DecimalStyle) && !Matches(ZenkakuDecimalStyle) && !Matches(CircledStyle)) {
        for (const RNumberStyle& Style : OtherStyles)
            if (Matches(Style)) break;
        // With IrohaEnable set the aiueo styles are not tried, even if no iroha style matched: "ん"
        // followed by a closing mark then gives no number, as the iroha tables lack it.
        if (!Found && IrohaEnable) {
            for (const RNumberStyle& Style : IrohaStyles)
                if (Matches(Style)) break;
        } else if (!Found && AiueoEnable) {
            for (const RNumberStyle& Style : AiueoStyles)
                if (Matches(Style)) break;
        }
        if (!Found) Matches(KanjiStyle);
    }
    if (!Found) return;

    const String Run = Copy(S, I, E - I);
    Number = Found->Read(Run);
    // E moves on over trailing characters below, so the place of the closing mark is kept for the
    // copy at the end.
    const int32_t Close = E;
    const int32_t PrevLength = Prev.empty() ? 0 : 1;
    if (Found == &DecimalStyle) {
        // Taken before E moves, so for decimal numbers the trailing blanks and periods are not
        // part of the header: "2. abc" closed by "." gives 2. They still go into NextHeaderText,
        // which keeps the spacing in the next heading.
        HeaderLength = PrevLength + E - I + 1;
        auto Trails = [SpacesOnly](Char C) {
            return IsBlank(C) || (!SpacesOnly && (C == u'.' || C == u'．'));
        };
        while (Trails(At(S, E + 1))) ++E;
    } else {
        while (IsBlank(At(S, E + 1))) ++E;
        // For the other styles the blanks belong to the header: "Ⅱ. abc" closed by "." gives 3,
        // the blank included.
        HeaderLength = PrevLength + E - I + 1;
    }
    // Copies the closing mark and what trailed it from S itself, so the next heading keeps the
    // same mark and the same kind of spaces.
    NextHeaderText = Prev + Found->Write(Number + 1, Run) + Copy(S, Close, E - Close + 1);
}

// Looks from the body start, so tags in front of the number do not hide it. The header length is
// worked out as well but not passed on.
void GetNumberHeaderInfo(const String& S, const String& NumberPrevText,
                         const String& NumberNextText, bool IrohaEnable, bool AiueoEnable,
                         const RMarkupStatus& MarkupStatus, int32_t& Number,
                         String& NextHeaderText) {
    int32_t HeaderLength = 0;
    AnalyzeNumberHeader(S, NumberPrevText, NumberNextText, BodyTopElement(S, MarkupStatus), false,
                        IrohaEnable, AiueoEnable, MarkupStatus, Number, HeaderLength,
                        NextHeaderText);
}

// Gives the 1-based place of the mark in SceneHashiraMarks, which tells the caller which mark it
// is, or 0 when the body starts with something else.
int32_t SceneHashiraMarkIndex(const String& S, const RMarkupStatus& MarkupStatus) {
    if (S.empty()) return 0;
    return PlaceIn(SceneHashiraMarks, At(S, BodyTopElement(S, MarkupStatus)));
}

void DeleteSceneHashiraMark(const RMarkupStatus& MarkupStatus, String& S) {
    // The mark itself, even where markup that is still in S comes before it.
    if (SceneHashiraMarkIndex(S, MarkupStatus) > 0) Delete(S, BodyTopElement(S, MarkupStatus), 1);
}
