// General string routines: trimming, repeating, splitting and joining, replacing, words, e-mail
// addresses and URLs, automatic vertical-in-horizontal runs and punctuation pairs.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/Unit_Str.h"
#include "base/Unit_StrSearch.h"
#include "base/Unit_StrKernel.h"
#include "platform/Vcl_RegEx.h"

using namespace StrKernel;

// Empty text gives no parts, and an empty separator gives the whole text as one part. Otherwise n
// separators give n + 1 parts, empty ones included: "a,,b," split at "," gives "a", "", "b" and
// "".
AString SplitText(const String& Text, const String& Separator) {
    AString Result;
    if (Text.empty()) return Result;
    if (Separator.empty()) {
        Result.push_back(Text);
        return Result;
    }
    size_t From = 0;
    for (;;) {
        const size_t At = Text.find(Separator, From);
        if (At == String::npos) break;
        Result.push_back(Text.substr(From, At - From));
        From = At + Separator.size();
    }
    Result.push_back(Text.substr(From));
    return Result;
}

String BoolToText01(bool Value) { return Value ? u"1" : u"0"; }

// Style -1 writes nothing for false, and an unknown style gives an empty text for both values.
String BoolToText(bool Value, int32_t Style) {
    switch (Style) {
        case 0: return Value ? u"1" : u"0";
        case 1: return Value ? u"true" : u"false";
        case 2: return Value ? u"真" : u"偽";
        case 3: return Value ? u"○" : u"×";
        case -1: return Value ? u"1" : u"";
        default: return String();
    }
}

// Only the exact text "1" is true, so this reads back styles 0 and -1 of BoolToText but not "true"
// or "○".
bool TextToBool(const String& Text) { return Text == u"1"; }

// ---------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------

String TrimSpaces(const String& Text) {
    // B and E bound a half-open stretch. The second loop stops at B, so a text of blanks alone
    // ends with B == E and gives an empty result.
    size_t B = 0, E = Text.size();
    // Only the half-width and the full-width space are trimmed; tabs and line breaks stay.
    auto IsSpace = [](Char C) { return C == u' ' || C == u'\u3000'; };
    while (B < E && IsSpace(Text[B])) ++B;
    while (E > B && IsSpace(Text[E - 1])) --E;
    return Text.substr(B, E - B);
}

String RepeatText(const String& Text, int32_t Count) {
    String Result;
    if (Count <= 0 || Text.empty()) return Result;
    Result.reserve(Text.size() * static_cast<size_t>(Count));
    for (int32_t K = 0; K < Count; ++K) Result += Text;
    return Result;
}

// Width counts half-width columns and a full-width space fills two of them. Width 5 gives two
// full-width spaces and one half-width space, three elements in all, unless HalfWidthOnly asks for
// five half-width ones.
String GetSpaceText(int32_t Width, bool HalfWidthOnly) {
    if (Width <= 0) return String();
    if (HalfWidthOnly) return String(static_cast<size_t>(Width), u' ');
    String Result(static_cast<size_t>(Width / 2), u'\u3000');
    if (Width % 2 != 0) Result.push_back(u' ');
    return Result;
}

String QuoteText(const String& Text) { return u"\"" + Text + u"\""; }

String ReplaceAllText(const String& Text, const String& OldText, const String& NewText) {
    if (Text.empty() || OldText.empty()) return Text;
    String Result;
    size_t From = 0;
    for (size_t At = Text.find(OldText); At != String::npos; At = Text.find(OldText, From)) {
        Result.append(Text, From, At - From);
        Result += NewText;
        // The search goes on behind the match in the source text, so NewText is never searched
        // itself. Replacing "a" by "aa" therefore ends.
        From = At + OldText.size();
    }
    Result.append(Text, From, String::npos);
    return Result;
}

// Only the pair CR LF is turned into a backslash and "n"; a CR or LF standing alone is kept.
String EscapeLineBreaks(const String& Text) { return ReplaceAllText(Text, u"\r\n", u"\\n"); }

// Positions are 1-based. The result is the first element at or after Start that is not in Chars,
// or the length + 1 when the rest is all in Chars. A Start below 1 counts as 1, and one past the
// end comes back unchanged.
int32_t SkipCharsInSet(const String& Chars, const String& Text, int32_t Start) {
    const int32_t Len = static_cast<int32_t>(Text.size());
    if (Start > Len) return Start;
    int32_t I = Start < 1 ? 1 : Start;
    while (I <= Len && Chars.find(Text[static_cast<size_t>(I) - 1]) != String::npos) ++I;
    return I;
}

// Without a match the whole text is returned, whereas TextBeforeDelimiter returns an empty one.
String TextBeforeSubText(const String& Text, const String& SubText) {
    if (SubText.empty()) return Text;
    const size_t At = Text.find(SubText);
    return At == String::npos ? Text : Text.substr(0, At);
}

void SplitAtDelimiter(const String& Text, const String& Delimiter, String& Head, String& Rest) {
    const size_t At = Delimiter.empty() ? String::npos : Text.find_first_of(Delimiter);
    if (At == String::npos) {
        Head.clear();
        Rest = Text;
        return;
    }
    // The head is copied out before Rest is overwritten, so a caller may pass the same string as
    // Text and Rest and peel off one head per call.
    String NewHead = Text.substr(0, At);
    const size_t After = At + Delimiter.size();
    Rest = After < Text.size() ? Text.substr(After) : String();
    Head = std::move(NewHead);
}

// Delimiter is a set of characters, and the earliest one found ends the result. An empty result
// means either no delimiter or one at the very start.
String TextBeforeDelimiter(const String& Text, const String& Delimiter) {
    const size_t At = Delimiter.empty() ? String::npos : Text.find_first_of(Delimiter);
    return At == String::npos ? String() : Text.substr(0, At);
}

String TextAfterDelimiter(const String& Text, const String& Delimiter) {
    const size_t At = Delimiter.empty() ? String::npos : Text.find_first_of(Delimiter);
    // At + 1 is at most the length, which substr accepts, so a delimiter at the end gives an empty
    // text.
    return At == String::npos ? String() : Text.substr(At + 1);
}

// ---------------------------------------------------------------------------------------------
// Words
// ---------------------------------------------------------------------------------------------

namespace {

// Holds what stays fixed while a word is measured from one character. Mail and Url change the
// class a character gets, so the same text can fall into different runs in the different modes.
struct RWordScan {
    RText T;
    RHiddenElements Hidden;
    bool Mail, Url, Advanced;

    int32_t ClassAt(int32_t I) const { return WordClassOfCharAt(T, I, Mail, Url, Advanced); }

    // The first element of the run of class Class that contains the character at G.
    int32_t RunStart(int32_t G, int32_t Class) const {
        int32_t Cur = G;
        while (Cur > 1) {
            const int32_t Prev = CharTop(T, Cur - 1, Hidden, Advanced);
            // A run ends at hidden markup or at a change of class. The test Prev >= Cur guarantees
            // progress; without it a step that does not move back would loop for ever.
            if (Prev >= Cur || Hidden.At(Prev) || ClassAt(Prev) != Class) break;
            Cur = Prev;
        }
        return Cur;
    }

    // The last element of the run of class Class that contains the character at G.
    int32_t RunEnd(int32_t G, int32_t Class) const {
        int32_t Cur = G;
        for (;;) {
            const int32_t Next = NextChar(T, Cur, Hidden, Advanced);
            if (Next > T.Len) return T.Len;
            // Next - 1 is returned rather than Cur because the character at Cur may take several
            // elements, and the end must cover all of them.
            if (ClassAt(Next) != Class) return Next - 1;
            Cur = Next;
        }
    }
};

}  // namespace

// A position before the text gives 1 and one behind it gives the length + 1, so the result can
// serve as a caret position even in an empty text.
int32_t GetWordStartElement(const String& Text, int32_t I, RHiddenElements HiddenElements, const RStrOption& Option) {
    const RWordScan W{RText(Text), HiddenElements, false, false, Option.AdvancedUnicodeEnable};
    if (I <= 0) return 1;
    if (I > W.T.Len) return W.T.Len + 1;
    // The position is first moved to the top of its character, so an element inside a character is
    // judged by the class of the whole.
    const int32_t G = CharTop(W.T, I, HiddenElements, W.Advanced);
    return W.RunStart(G, W.ClassAt(G));
}

int32_t GetWordEndElement(const String& Text, int32_t I, RHiddenElements HiddenElements, const RStrOption& Option) {
    const RWordScan W{RText(Text), HiddenElements, false, false, Option.AdvancedUnicodeEnable};
    if (I <= 0) return 1;
    if (I > W.T.Len) return W.T.Len + 1;
    const int32_t G = CharTop(W.T, I, HiddenElements, W.Advanced);
    return W.RunEnd(G, W.ClassAt(G));
}

RRange GetWordRange(const String& Text, int32_t I, RHiddenElements HiddenElements, bool MailMode, bool UrlMode,
                    const RStrOption& Option) {
    RRange R;
    const RWordScan W{RText(Text), HiddenElements, MailMode, UrlMode, Option.AdvancedUnicodeEnable};
    if (!W.T.InRange(I)) return R;
    const int32_t G = CharTop(W.T, I, HiddenElements, W.Advanced);
    const int32_t H = W.ClassAt(G);
    // A mail scan accepts only class 17 and a URL scan only class 18. Setting both modes can match
    // nothing, since one character has one class.
    if ((MailMode && H != 17) || (UrlMode && H != 18)) return R;
    R.RelfectRange(W.RunStart(G, H), W.RunEnd(G, H));
    return R;
}

// Turns the included end into the caret position behind the word: a word at 3..5 becomes 3..6.
RRange GetWordSelectRange(const String& Text, int32_t I, RHiddenElements HiddenElements, bool MailMode,
                          bool UrlMode, const RStrOption& Option) {
    RRange R = GetWordRange(Text, I, HiddenElements, MailMode, UrlMode, Option);
    // No word stays (0, 0): a widened (0, 1) would read as a range that selects something.
    if (!R.IsEmpty() && R.StartPosition <= static_cast<int32_t>(Text.size())) ++R.EndPosition;
    return R;
}

String GetWordAtElement(const String& Text, int32_t I, RHiddenElements HiddenElements, const RStrOption& Option) {
    const RRange R = GetWordRange(Text, I, HiddenElements, false, false, Option);
    if (R.IsEmpty() || R.EndPosition < R.StartPosition) return String();
    return Text.substr(static_cast<size_t>(R.StartPosition) - 1, static_cast<size_t>(R.Length()));
}

// ---------------------------------------------------------------------------------------------
// E-mail addresses and URLs
// ---------------------------------------------------------------------------------------------

namespace {

String RangeText(const String& Text, const RRange& R) {
    // An empty range must be caught here, because its start 0 less 1 would wrap to a huge index
    // and make substr throw.
    if (R.StartPosition < 1 || R.EndPosition < R.StartPosition) return String();
    return Text.substr(static_cast<size_t>(R.StartPosition) - 1, static_cast<size_t>(R.Length()));
}

// Both ends of a range count as inside. If ranges overlap, the first in list order wins.
String TextOfRangeAt(const String& Text, const ARange& Ranges, int32_t I) {
    for (const RRange& R : Ranges)
        if (I >= R.StartPosition && I <= R.EndPosition) return RangeText(Text, R);
    return String();
}

}  // namespace

bool IsMailAddressText(const String& Text) {
    static constexpr std::u16string_view MailChars =
        u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_.@";
    if (Text.size() <= 6 || Text.find(u'.') == String::npos) return false;
    const size_t At = Text.find(u'@');
    if (At == String::npos || At == 0) return false;
    for (Char C : Text)
        if (MailChars.find(C) == std::u16string_view::npos) return false;
    return true;
}

ARange FindMailAddressRanges(const String& Text, RHiddenElements HiddenElements, const RStrOption& Option) {
    ARange Result;
    // Every "@" of one run gives the run's range, so the run is measured and judged once: the
    // range is listed once, and a long run of "@" costs its length, not its length squared.
    RRange Run;
    for (int32_t P : FindAllTextPosEx(u"@", Text, SFindOption(), HiddenElements, Option)) {
        if (!Run.IsEmpty() && P >= Run.StartPosition && P <= Run.EndPosition) continue;
        const RRange R = GetWordRange(Text, P, HiddenElements, true, false, Option);
        if (R.IsEmpty()) continue;
        // The run is remembered before it is judged, so the other "@" of a rejected run are
        // skipped too.
        Run = R;
        if (IsMailAddressText(RangeText(Text, R))) Result.push_back(R);
    }
    return Result;
}

ARange FindUrlRanges(const String& Text, RHiddenElements HiddenElements, const RStrOption& Option) {
    return FindUrlRangesStartingIn(Text, HiddenElements, 1, INT32_MAX, Option);
}

// From and To limit where a URL starts; its end may lie beyond To. The result is grouped by
// prefix, not sorted by position: http first, then https, then file.
ARange FindUrlRangesStartingIn(const String& Text, RHiddenElements HiddenElements, int32_t From, int32_t To,
                               const RStrOption& Option) {
    ARange Result;
    const int32_t Len = static_cast<int32_t>(Text.size());
    From = std::max(From, 1);
    To = std::min(To, Len);
    // Also catches an empty text, where To becomes 0. Below this line To is at least 1, so To - 1
    // can be cast to an unsigned size.
    if (To < From) return Result;
    for (const Char* const PrefixText : {u"http://", u"https://", u"file:///"}) {
        const String Prefix(PrefixText);
        const int32_t PrefixLength = static_cast<int32_t>(Prefix.size());
        // The prefix cannot overlap itself, so every occurrence is one the search of the whole
        // text finds too; one that starts on hidden markup is none. Only the stretch where a
        // prefix starting in From..To can lie is searched (a long paragraph's rows in view).
        AInteger Starts;
        const std::u16string_view Stretch = std::u16string_view(Text).substr(
            0, std::min(Text.size(), static_cast<size_t>(To - 1) + Prefix.size()));
        for (size_t At = FindInText(Stretch, Prefix, static_cast<size_t>(From - 1)); At != String::npos;
             At = FindInText(Stretch, Prefix, At + Prefix.size()))
            if (!HiddenElements.At(static_cast<int32_t>(At) + 1)) Starts.push_back(static_cast<int32_t>(At) + 1);
        for (int32_t P : Starts) {
            // The run is measured from the element behind the prefix. If the text ends there, the
            // range is empty, its end is 0 and the length test below fails.
            const RRange R = GetWordRange(Text, P + PrefixLength, HiddenElements, false, true, Option);
            if (R.EndPosition - P > 9) {
                RRange Url;
                Url.RelfectRange(P, R.EndPosition);
                Result.push_back(Url);
            }
        }
    }
    return Result;
}

String GetMailAddressAt(const String& Text, int32_t I, const RStrOption& Option) {
    return TextOfRangeAt(Text, FindMailAddressRanges(Text, {}, Option), I);
}

String GetUrlAt(const String& Text, int32_t I, const RStrOption& Option) {
    return TextOfRangeAt(Text, FindUrlRanges(Text, {}, Option), I);
}

bool IsUrlText(const String& Text) {
    return Text.starts_with(u"https://") || Text.starts_with(u"http://");
}

bool IsMailAddress(const String& Text) {
    // Built on the first call and kept for later ones. Unlike IsMailAddressText it allows "%" and
    // "+", permits one "@" only and wants a dot with two or more letters at the end.
    static const TRegEx MailAddress(u"^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$");
    // "$" also matches before a final line break; the address must be the whole text, or a
    // trailing line break would reach the mail header the address is written into.
    const RRegExMatch M = MailAddress.Match(Text);
    return M.Success && M.Index == 1 && M.Length == static_cast<int32_t>(Text.size());
}

// ---------------------------------------------------------------------------------------------
// Automatic vertical-in-horizontal runs
// ---------------------------------------------------------------------------------------------

namespace {

int32_t GroupAt(RText T, int32_t I, const RStrOption& Option) {
    if (!T.InRange(I)) return 0;
    const Char C = T.At(I);
    // Tested before the option's characters, so "!" and "?" stay in group 1 even if
    // VerticalRowChar holds them too. Groups never mix within one run.
    if (C == u'!' || C == u'?') return 1;
    return Option.VerticalRowChar.find(C) != String::npos ? 2 : 0;
}

// The run through I as (first element, length), or length 0.
int32_t RunAt(RText T, int32_t I, int32_t MaxLength, const RStrOption& Option, int32_t& First) {
    const int32_t G = GroupAt(T, I, Option);
    if (G == 0) return 0;
    int32_t S = I, E = I;
    while (S > 1 && GroupAt(T, S - 1, Option) == G) {
        // Gives up once the run is already too long, so the cost per call is bounded by MaxLength
        // and not by the length of a long row of digits.
        if (E - S + 1 > MaxLength) return 0;
        --S;
    }
    while (E < T.Len && GroupAt(T, E + 1, Option) == G) {
        if (E - S + 1 > MaxLength) return 0;
        ++E;
    }
    const int32_t Length = E - S + 1;
    if (Length < 2 || Length > MaxLength) return 0;
    // Four or more elements are accepted only in brackets: "(12)" can be a run, "2024" cannot.
    if (Length >= 4 && !(T.At(S) == u'(' && T.At(E) == u')')) return 0;
    const bool Advanced = Option.AdvancedUnicodeEnable;
    // A half-width neighbour other than a space rules the run out: "12" is a run in "第12話" and in
    // "a 12", but not in "a12".
    if (S > 1 && T.At(S - 1) != u' ' && IsHankakuAt(T, S - 1, Advanced)) return 0;
    if (E < T.Len && T.At(E + 1) != u' ' && IsHankakuAt(T, E + 1, Advanced)) return 0;
    First = S;
    return Length;
}

}  // namespace

int32_t GetVerticalRowGroupAt(const String& Text, int32_t I, const RStrOption& Option) {
    return GroupAt(RText(Text), I, Option);
}

void GetVerticalRowRun(const String& Text, int32_t I, int32_t MaxLength, int32_t& PosInRun, int32_t& RunLength,
                       const RStrOption& Option) {
    PosInRun = 0;
    RunLength = 0;
    int32_t First = 0;
    const int32_t Length = RunAt(RText(Text), I, MaxLength, Option, First);
    if (Length == 0) return;
    RunLength = Length;
    PosInRun = I - First + 1;
}

ARange FindVerticalRowRanges(const String& Text, int32_t MaxLength, bool OnlyFirst, RHiddenElements HiddenElements,
                             const RStrOption& Option) {
    return FindVerticalRowRangesIn(Text, MaxLength, CalcCharTopElements(Text, HiddenElements, Option), 1, INT32_MAX,
                                   OnlyFirst, Option);
}

// CharTops must be in ascending order for the binary search. The limits apply to the first element
// of a run: one that begins before FromElement is left out, one that begins by ToElement is listed
// whole.
ARange FindVerticalRowRangesIn(const String& Text, int32_t MaxLength, const AInteger& CharTops, int32_t FromElement,
                               int32_t ToElement, bool OnlyFirst, const RStrOption& Option) {
    ARange Result;
    const RText T(Text);
    for (auto It = std::lower_bound(CharTops.begin(), CharTops.end(), FromElement);
         It != CharTops.end() && *It <= ToElement; ++It) {
        const int32_t B = *It;
        int32_t First = 0;
        const int32_t Length = RunAt(T, B, MaxLength, Option, First);
        // RunAt finds the run from any of its elements, so only its first element may list it;
        // otherwise "12" would appear twice.
        if (Length == 0 || First != B) continue;
        RRange R;
        R.RelfectRange(B, B + Length - 1);
        Result.push_back(R);
        if (OnlyFirst) break;
    }
    return Result;
}

// Positions are 1-based, so 0 can stand for no run.
int32_t GetFirstVerticalRowElement(const String& Text, int32_t MaxLength, RHiddenElements HiddenElements,
                                   const RStrOption& Option) {
    const ARange First = FindVerticalRowRanges(Text, MaxLength, true, HiddenElements, Option);
    return First.empty() ? 0 : First.front().StartPosition;
}

// ---------------------------------------------------------------------------------------------
// Punctuation pairs
// ---------------------------------------------------------------------------------------------

int32_t GetKutenKakkoPart(const String& Text, int32_t I) {
    const RText T(Text);
    if (!T.InRange(I)) return 0;
    const Char C = T.At(I);
    auto IsClose = [](Char X) { return X == u'」' || X == u'）'; };
    if ((C == u'。' || C == u'、') && I < T.Len && IsClose(T.At(I + 1))) return 1;
    if (IsClose(C) && I > 1 && T.At(I - 1) == u'。') return 2;
    return 0;
}

namespace {

// Pairs of Mark counted from the start of each run of it, without overlap.
int32_t PairPart(const String& Text, int32_t I, Char Mark) {
    const RText T(Text);
    if (!T.InRange(I) || T.At(I) != Mark) return 0;
    int32_t S = I;
    while (S > 1 && T.At(S - 1) == Mark) --S;
    // An odd distance from the start of the run is the second half of a pair. Five marks in a row
    // give 1, 2, 1, 2, 0: the last has no partner.
    if ((I - S) % 2 == 1) return 2;
    return I < T.Len && T.At(I + 1) == Mark ? 1 : 0;
}

}  // namespace

int32_t GetDoubleDashPart(const String& Text, int32_t I) { return PairPart(Text, I, u'\u2015'); }

int32_t GetDoubleEllipsisPart(const String& Text, int32_t I) { return PairPart(Text, I, u'\u2026'); }
