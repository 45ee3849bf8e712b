#pragma once
// Unit_Str: the string and character library of the whole program.
//
// Two units of text, never to be mixed up:
//  - Element: one UTF-16 code unit (Char). Element indexes are 1-based: 1 is the first element,
//    Length the last, and Length + 1 the place after the end.
//  - Visible character: what the user sees as one character. A base (one element, or a high
//    surrogate followed by a low one; a lone surrogate is a base of its own), then optionally one
//    skin-tone modifier, any variation selectors, any combining marks, and any joiner links
//    (zero-width joiner, base, optional modifier, at most one selector, at most one combining
//    mark), in this order; a joiner at the start of a character belongs to it. Visible-character
//    indexes (CharIndex) are 1-based too.
//    One stepping rule (forward) cuts every character: stepping back and the list of starts
//    give exactly the characters that stepping forward gives.
// Widths are counted in half-width columns: a half-width character is 1, any other visible
// character 2, and a tab reaches the column after the next tab stop. Columns are 1-based and
// always counted from the first element of the text.
//
// Every routine accepts an empty text and indexes outside the text and answers with a fixed
// value (0, 1, Length + 1 or an empty text); none throws.
//
// The routines are pure functions of their arguments and of the three module settings below.
// The settings are read through an RStrOption argument that defaults to the settings of the
// calling thread (ThreadStrOption): the module-wide StrOption, unless the thread runs on a copy of
// its own (RThreadStrOption), so a worker thread never reads what the window rewrites.

#include <cstddef>
#include <cstdint>

#include "base/Unit_Type.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Types.h"

// ---------------------------------------------------------------------------------------------
// Module settings
// ---------------------------------------------------------------------------------------------

// The settings that change how text is cut into visible characters and measured. The window
// copies them from the style of every pane it applies (the pane applied last wins).
struct RStrOption {
    // true: surrogate pairs, modifiers, selectors, combining marks and joiner sequences form one
    // visible character; false: only surrogate pairs are joined.
    bool AdvancedUnicodeEnable = true;
    // Width of a tab stop in half-width columns; 0 or less measures a tab like any character.
    int32_t TabLength = 4;
    // The characters that form digit runs of automatic vertical-in-horizontal setting.
    String VerticalRowChar = u"0123456789";
};

// The module-wide settings, written by the window on the main thread.
extern RStrOption StrOption;
// The three settings by their own names (they alias the fields of StrOption).
extern bool& StrAdvancedUnicodeEnable;
extern int32_t& StrTabLength;
extern String& StrVerticalRowChar;

// The copy the calling thread runs on; null: the module-wide StrOption.
extern constinit thread_local const RStrOption* ThreadOwnStrOption;

// The settings the routines read when no RStrOption is passed: the calling thread's own copy, or
// the module-wide StrOption on a thread without one.
inline const RStrOption& ThreadStrOption() {
    return ThreadOwnStrOption != nullptr ? *ThreadOwnStrOption : StrOption;
}

// While it lives, the calling thread runs on Option (its own copy, which must outlive this);
// the thread's previous settings come back afterwards. A worker thread takes its copy on the
// main thread and installs it here before it touches any text.
class RThreadStrOption {
public:
    explicit RThreadStrOption(const RStrOption& Option) : FPrevious(ThreadOwnStrOption) {
        ThreadOwnStrOption = &Option;
    }
    ~RThreadStrOption() { ThreadOwnStrOption = FPrevious; }
    RThreadStrOption(const RThreadStrOption&) = delete;
    RThreadStrOption& operator=(const RThreadStrOption&) = delete;

private:
    const RStrOption* FPrevious;
};

// ---------------------------------------------------------------------------------------------
// Hidden elements
// ---------------------------------------------------------------------------------------------

// The elements of one text that are markup hidden in view, as an ABoolean of Length + 1 entries:
// entry I flags element I and entry 0 belongs to no element. An empty (or absent) mask hides
// nothing, and an index beyond the mask's last entry counts as not hidden.
// This is a view: the mask it is made from must outlive it and keep its size while the view is
// used. Routines never change the mask.
class RHiddenElements {
public:
    constexpr RHiddenElements() = default;
    constexpr RHiddenElements(std::nullptr_t) {}
    RHiddenElements(const ABoolean& Mask) : FMask(&Mask), FSize(Mask.size()) {}
    RHiddenElements(const ABoolean* Mask) : FMask(Mask), FSize(Mask != nullptr ? Mask->size() : 0) {}

    bool IsEmpty() const { return FSize == 0; }
    // True when element I is flagged as hidden.
    bool At(int32_t I) const { return static_cast<size_t>(static_cast<uint32_t>(I)) < FSize && (*FMask)[I]; }
    // The mask viewed (nullptr when none).
    const ABoolean* Mask() const { return FMask; }

private:
    const ABoolean* FMask = nullptr;
    size_t FSize = 0;  // the mask's size when the view was made (read on every step)
};

// ---------------------------------------------------------------------------------------------
// Element tests: (Text, I) with a 1-based element index; false or 0 outside 1..Length.
// ---------------------------------------------------------------------------------------------

// An element that is neither half of a surrogate pair nor anything that can join, select or
// combine with a neighbour (no joiner, selector or combining mark): most Japanese text. Between
// two such elements a character ends whatever the stepping rules are.
inline bool IsSimpleElement(Char C) {
    return C < 0x200D || (C > 0x200D && C < 0x20DD) || (C > 0x20E4 && C < 0xD800 && C != 0x3099 && C != 0x309A) ||
           (C >= 0xE000 && C < 0xFE00) || C > 0xFE0F;
}
bool IsHighSurrogateAt(const String& Text, int32_t I);
bool IsLowSurrogateAt(const String& Text, int32_t I);
// The code point at I; a low surrogate gives the code point of its pair. A lone surrogate gives 0.
uint32_t GetCodePointAt(const String& Text, int32_t I);
// U+1F3FB..1F3FF.
bool IsSkinToneModifierAt(const String& Text, int32_t I);
// 1 for U+FE00..FE0F, 2 for U+E0100..E01EF (a surrogate pair), else 0.
int32_t GetVariationSelectorLength(const String& Text, int32_t I);
bool IsVariationSelectorAt(const String& Text, int32_t I);
// 1 for the combining enclosing marks U+20DD..20E4 and the kana voiced marks U+3099, U+309A.
int32_t GetCombiningMarkLength(const String& Text, int32_t I);
bool IsCombiningMarkAt(const String& Text, int32_t I);
bool IsZeroWidthJoinerAt(const String& Text, int32_t I);
// Whether the visible character that begins at element I is half-width.
bool IsHankakuCharAt(const String& Text, int32_t I, const RStrOption& Option = ThreadStrOption());

// ---------------------------------------------------------------------------------------------
// Visible characters
// ---------------------------------------------------------------------------------------------

// The element at which the visible character after the one that begins at I starts (1 for
// I < 1, Length + 1 at or beyond the end). Hidden elements inside and directly after the
// character are stepped over with it, as if they were not there, so the result is an element
// that is not hidden or Length + 1.
int32_t GetNextCharElement(const String& Text, int32_t I, RHiddenElements HiddenElements = {},
                           const RStrOption& Option = ThreadStrOption());
// The first element of the visible character that contains element I: the last start of
// stepping forward at or before I (1 when only hidden elements lie there).
int32_t GetCharTopElement(const String& Text, int32_t I, RHiddenElements HiddenElements = {},
                          const RStrOption& Option = ThreadStrOption());
// The first element of every visible character that is not hidden, in text order.
AInteger CalcCharTopElements(const String& Text, RHiddenElements HiddenElements = {},
                             const RStrOption& Option = ThreadStrOption());
// The same into Result, whose room is used again (a long paragraph's list is megabytes).
void CalcCharTopElements(const String& Text, RHiddenElements HiddenElements, AInteger& Result,
                         const RStrOption& Option = ThreadStrOption());
// The first element that is not hidden (1 without a mask, Length + 1 when all are hidden).
int32_t GetFirstTextElement(const String& Text, RHiddenElements HiddenElements);
// The number of elements of the visible character that contains I (0 outside the text).
int32_t GetCharElementLength(const String& Text, int32_t I, const RStrOption& Option = ThreadStrOption());

// Counting visible characters.
int32_t GetCharLengthInRange(const String& Text, int32_t Start, int32_t End,
                             RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
int32_t GetCharLength(const String& Text, const RStrOption& Option = ThreadStrOption());
// GetCharLength less 2 for every CR LF; with ExcludeSpaces also less every U+0020 and U+3000.
int32_t GetCharLengthWithoutLineBreak(const String& Text, bool ExcludeSpaces,
                                      const RStrOption& Option = ThreadStrOption());
// The CharIndex of element I, counted from element 1 (0 for an empty text).
int32_t ElementToCharIndex(const String& Text, int32_t I, RHiddenElements HiddenElements = {},
                           const RStrOption& Option = ThreadStrOption());
// The CharIndex of element I counted from element Start; an I inside a character gives the
// index of the next character.
int32_t ElementToCharIndexFrom(const String& Text, int32_t Start, int32_t I,
                               RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
// The element of the N-th visible character counted from Start (Length + 1 past the end).
int32_t CharIndexToElement(const String& Text, int32_t Start, int32_t N,
                           RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());

// Reading characters.
String GetCharAtElement(const String& Text, int32_t I, const RStrOption& Option = ThreadStrOption());
String GetCharAtCharIndex(const String& Text, int32_t N, const RStrOption& Option = ThreadStrOption());
// The text cut to room for N visible characters including a one-character ellipsis:
// EllipsisKind 0 "...", 1 "…".
String LeftChars(const String& Text, int32_t N, bool AddEllipsis, int32_t EllipsisKind,
                 const RStrOption& Option = ThreadStrOption());

// Half-width columns.
int32_t CharIndexToHankakuColumn(const String& Text, int32_t N, RHiddenElements HiddenElements = {},
                                 const RStrOption& Option = ThreadStrOption());
int32_t GetCharHankakuLength(const String& Text, int32_t N, RHiddenElements HiddenElements = {},
                             const RStrOption& Option = ThreadStrOption());
int32_t ElementToHankakuColumn(const String& Text, int32_t Start, int32_t I,
                               RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
// The width of the whole text in half-width columns.
int32_t GetHankakuLength(const String& Text, const RStrOption& Option = ThreadStrOption());
// The element reached at column Col from element Start; a column inside a full-width character
// gives the character after it, Length + 1 when the text ends first.
int32_t HankakuColumnToElement(const String& Text, int32_t Start, int32_t Col,
                               RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
int32_t HankakuColumnToCharIndex(const String& Text, int32_t Col, RHiddenElements HiddenElements = {},
                                 const RStrOption& Option = ThreadStrOption());

// ---------------------------------------------------------------------------------------------
// Character-type conversion
// ---------------------------------------------------------------------------------------------

// Kind 0: to full width (half-width katakana with their voiced pairs first, then ASCII digits,
// half-width signs and ASCII letters); 1: to half width by the same tables backwards;
// 2: katakana to hiragana; 3: hiragana to katakana; 4: ASCII and full-width letters to upper
// case; 5: to lower case. Any other kind leaves the text unchanged. A half-width katakana with
// its voiced mark (two elements) becomes one full-width letter, so kind 0 can shorten a text.
String ConvertCharType(const String& Text, int32_t Kind);
// Text with every occurrence of the i-th element of FromChars replaced by the i-th element of
// ToChars, pair after pair (each pair applies to the result of the pairs before it).
String ReplaceCharsByTable(const String& Text, const String& FromChars, const String& ToChars);
// The 26 voiced half-width pairs, then the 55 plain half-width katakana, to full width.
String HankakuKatakanaToZenkaku(const String& Text);
// The same backwards; full-width letters without a half-width form stay.
String ZenkakuKatakanaToHankaku(const String& Text);

// ---------------------------------------------------------------------------------------------
// Character kinds, emoji and word classes
// ---------------------------------------------------------------------------------------------

// Kind codes of GetCharKindAt: 0 no character (outside the text), 1 half-width space,
// 2 full-width space, 3 ASCII digit, 4 half-width bracket or quote, 5 half-width punctuation or
// symbol, 6 ASCII letter, 7 half-width katakana, 8 full-width digit, 9 full-width punctuation or
// bracket, 10 full-width symbol, 11 full-width letter, 12 katakana, 13 hiragana, 14 kanji and
// kanji-like marks, 15 kanbun marks, 19 anything else. The lists are tested on the first element
// of the visible character, so every character in U+1F000..1F3FF is kind 10.
int32_t GetCharKindAt(const String& Text, int32_t I, const RStrOption& Option = ThreadStrOption());
// Whether the code point at I is an emoji (a keycap digit, # or * directly followed by U+20E3
// included); what follows the code point does not change the answer.
bool IsEmojiAt(const String& Text, int32_t I);
// The word class of the character at I: the kind with ASCII letters joined to ASCII digits (3)
// and full-width letters to full-width digits (8); with MailMode 17 for a half-width character of
// an e-mail address, with UrlMode 18 for one of a URL.
int32_t GetWordClassAt(const String& Text, int32_t I, bool MailMode, bool UrlMode,
                       const RStrOption& Option = ThreadStrOption());
// True when the text is not empty and holds only ASCII (full-width) digits.
bool IsAllHankakuDigits(const String& Text);
bool IsAllZenkakuDigits(const String& Text);
// True when the text is not empty and occurs in the list of characters that must not begin a line.
bool IsProhibitTopChar(const String& Text);

// ---------------------------------------------------------------------------------------------
// Finding in text. The find text comes first and the searched text second (except in
// FindEnclosingPair). Positions are 1-based elements of the searched text as given, also when
// the search folds it; 0 means none. Matches never overlap, and a match that begins on a hidden
// element is no match.
// ---------------------------------------------------------------------------------------------

// Options: with the empty set both texts are compared as they are; with any other set both are
// folded (NormalizeFindText) in every category the set does not distinguish: foZenHan keeps
// widths apart, foHiraKana hiragana and katakana, foUpLowCase letter cases; foWord asks for
// whole words. So {foWord} alone folds all three categories.

// The first position of FindText in Text, compared as they are.
int32_t FindTextPos(const String& FindText, const String& Text);
// The first accepted position at or after Offset.
int32_t FindTextPosEx(const String& FindText, const String& Text, int32_t Offset, const SFindOption& Options,
                      RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
// All non-overlapping positions, compared as they are.
AInteger FindAllTextPos(const String& FindText, const String& Text);
AInteger FindAllTextPosEx(const String& FindText, const String& Text, const SFindOption& Options,
                          RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
// The number of positions of FindAllTextPos (0 for an empty find text).
int32_t CountText(const String& FindText, const String& Text);
// The inclusive element range of every match in Text (a folded match of ガ over ｶﾞ covers both
// elements).
ARange FindAllTextRanges(const String& FindText, const String& Text, const SFindOption& Options,
                         RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
// FindAllTextRanges with the set read as the writer's find options: every category the set does
// not distinguish is folded, also when the set is empty (there "all off" folds all three, where
// the routines above compare exactly).
ARange FindAllTextRangesFolding(const String& FindText, const String& Text, const SFindOption& Options,
                                RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
// The last position of FindAllTextPos below Pos, 0 when none.
int32_t FindTextPosBefore(const String& FindText, const String& Text, int32_t Pos);
// (position of the nearest OpenText before Pos, position of the first CloseText after it) when
// that CloseText lies at or after Pos; else (0, 0). Only the nearest opening text is tried.
RRange FindEnclosingPair(const String& Text, const String& OpenText, const String& CloseText, int32_t Pos,
                         RHiddenElements HiddenElements = {});
// Text folded to full width (unless DistinguishWidth), katakana to hiragana (unless
// DistinguishKana) and letters to upper case (unless DistinguishCase), in this order.
String NormalizeFindText(const String& Text, bool DistinguishWidth, bool DistinguishKana, bool DistinguishCase);
// Whether the Len elements at P stand as a whole word: the characters before and after are
// missing, separators, or not half-width.
bool IsWholeWordAt(const String& Text, int32_t P, int32_t Len, const RStrOption& Option = ThreadStrOption());

// ---------------------------------------------------------------------------------------------
// General string routines
// ---------------------------------------------------------------------------------------------

// The pieces between the non-overlapping occurrences of Separator, the piece after the last one
// included even when empty; the whole text as one item when Separator does not occur; empty for
// an empty text.
AString SplitText(const String& Text, const String& Separator);

// The text without leading and trailing U+0020 and U+3000 spaces.
String TrimSpaces(const String& Text);
// Text repeated Count times (empty when Count <= 0).
String RepeatText(const String& Text, int32_t Count);
// A blank Width half-width columns wide: Width half-width spaces when HalfWidthOnly, else
// Width div 2 full-width spaces and one half-width space for an odd Width.
String GetSpaceText(int32_t Width, bool HalfWidthOnly);
// Text between two double quotes.
String QuoteText(const String& Text);
// Every occurrence of OldText replaced, case-sensitive, left to right without overlap.
String ReplaceAllText(const String& Text, const String& OldText, const String& NewText);
// Every CR LF written as the two characters backslash and n.
String EscapeLineBreaks(const String& Text);
// The first position at or after Start whose element is not in Chars; Length + 1 when all are;
// Start itself when Start > Length.
int32_t SkipCharsInSet(const String& Chars, const String& Text, int32_t Start);
// The part of Text before the first SubText; the whole text when SubText does not occur.
String TextBeforeSubText(const String& Text, const String& SubText);
// At the first element of Text that occurs in Delimiter (P): Head := the text before P, Rest :=
// the text after P skipping Length(Delimiter) elements. Without one: Head empty, Rest = Text.
void SplitAtDelimiter(const String& Text, const String& Delimiter, String& Head, String& Rest);
// The text before / after the first element that occurs in Delimiter; empty when there is none.
String TextBeforeDelimiter(const String& Text, const String& Delimiter);
String TextAfterDelimiter(const String& Text, const String& Delimiter);

// Words: runs of visible characters of one word class (GetWordClassAt of each character taken
// out of the text). Hidden elements are stepped over.
// The first element of the word that contains I (1 for I <= 0, Length + 1 beyond the text).
int32_t GetWordStartElement(const String& Text, int32_t I, RHiddenElements HiddenElements = {},
                            const RStrOption& Option = ThreadStrOption());
// The last element of the word that contains I (1 for I <= 0, Length + 1 beyond the text).
int32_t GetWordEndElement(const String& Text, int32_t I, RHiddenElements HiddenElements = {},
                          const RStrOption& Option = ThreadStrOption());
// The inclusive range of the word at I; with MailMode (UrlMode) only a run of e-mail address
// (URL) characters counts. (0, 0) outside the text or when the mode's class is not at I.
RRange GetWordRange(const String& Text, int32_t I, RHiddenElements HiddenElements, bool MailMode, bool UrlMode,
                    const RStrOption& Option = ThreadStrOption());
// GetWordRange with an end one past the word, for selecting; (0, 0) stays (0, 0).
RRange GetWordSelectRange(const String& Text, int32_t I, RHiddenElements HiddenElements, bool MailMode,
                          bool UrlMode, const RStrOption& Option = ThreadStrOption());
// The text of the word at I.
String GetWordAtElement(const String& Text, int32_t I, RHiddenElements HiddenElements = {},
                        const RStrOption& Option = ThreadStrOption());

// E-mail addresses and URLs that the editor underlines and opens.
// More than 6 elements, a ".", a first "@" after the first element, only address characters.
bool IsMailAddressText(const String& Text);
// The range of every e-mail address around an "@", each address once.
ARange FindMailAddressRanges(const String& Text, RHiddenElements HiddenElements = {},
                             const RStrOption& Option = ThreadStrOption());
// Every URL longer than 10 elements from "http://", then "https://", then "file:///".
ARange FindUrlRanges(const String& Text, RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
// The URLs of FindUrlRanges that start at an element From .. To (the text is looked at only
// around them, so a window of a long paragraph costs what the window holds).
ARange FindUrlRangesStartingIn(const String& Text, RHiddenElements HiddenElements, int32_t From, int32_t To,
                               const RStrOption& Option = ThreadStrOption());
// The address or URL whose range contains I; empty when none.
String GetMailAddressAt(const String& Text, int32_t I, const RStrOption& Option = ThreadStrOption());
String GetUrlAt(const String& Text, int32_t I, const RStrOption& Option = ThreadStrOption());
// Text begins with "https://" or "http://".
bool IsUrlText(const String& Text);
// The whole text is one e-mail address (the check of the user's address).
bool IsMailAddress(const String& Text);

// Automatic vertical-in-horizontal: short runs of half-width digits, or of "!" and "?", that are
// set upright in vertical writing.
// 1 for "!" or "?", 2 for a character of VerticalRowChar, else 0 (also outside the text).
int32_t GetVerticalRowGroupAt(const String& Text, int32_t I, const RStrOption& Option = ThreadStrOption());
// The run of one group through I: RunLength elements long (2..MaxLength; 4 or more only in
// parentheses), with a space, a full-width character or nothing on each side; PosInRun is the
// place of I in it (1 for its first element). Both 0 when there is no such run.
void GetVerticalRowRun(const String& Text, int32_t I, int32_t MaxLength, int32_t& PosInRun, int32_t& RunLength,
                       const RStrOption& Option = ThreadStrOption());
// The first character start at which a run begins, or 0.
int32_t GetFirstVerticalRowElement(const String& Text, int32_t MaxLength, RHiddenElements HiddenElements = {},
                                   const RStrOption& Option = ThreadStrOption());
// The range of every run in text order (only the first when OnlyFirst).
ARange FindVerticalRowRanges(const String& Text, int32_t MaxLength, bool OnlyFirst,
                             RHiddenElements HiddenElements = {}, const RStrOption& Option = ThreadStrOption());
// The same for the runs that begin at an element of FromElement .. ToElement, from the text's
// character starts CharTops (CalcCharTopElements of the text and its hidden elements): a view
// looks for the runs of the rows it shows, not of a whole long paragraph.
ARange FindVerticalRowRangesIn(const String& Text, int32_t MaxLength, const AInteger& CharTops, int32_t FromElement,
                               int32_t ToElement, bool OnlyFirst, const RStrOption& Option = ThreadStrOption());

// Punctuation pairs that the layout treats as one: 1 at the first character of a pair, 2 at the
// second, 0 otherwise.
// 。 followed by 」 or ） (1 and 2), 、 followed by 」 or ） (1 and 0).
int32_t GetKutenKakkoPart(const String& Text, int32_t I);
// Non-overlapping pairs of ―― (U+2015); the third dash of a run of three is 0.
int32_t GetDoubleDashPart(const String& Text, int32_t I);
// Non-overlapping pairs of …… (U+2026).
int32_t GetDoubleEllipsisPart(const String& Text, int32_t I);

// Texts of Boolean values in setting files.
String BoolToText01(bool Value);  // "1" or "0"
// Style 0: "1" / "0"; 1: "true" / "false"; 2: "真" / "偽"; 3: "○" / "×"; -1: "1" / empty;
// any other style: empty.
String BoolToText(bool Value, int32_t Style);
// True exactly when Text is "1".
bool TextToBool(const String& Text);

// ---------------------------------------------------------------------------------------------
// Numbers as text. Every number is written with ASCII digits and "." as the decimal separator,
// whatever the locale, because these texts are stored in setting files.
// ---------------------------------------------------------------------------------------------

// Decimal text, "-" before a negative value.
String IntToText(int32_t Value);
// 0 when the text is longer than 10 elements (not Default); else an optional sign and decimal
// digits read as an Integer, or Default when the text is not one or is out of range.
int32_t TextToInt(const String& Text, int32_t Default);
// The IntToText of each item joined by Separator.
String IntegersToText(const AInteger& Values, const String& Separator);
// The items between "," read by TextToInt(item, 0); an empty last item after a trailing "," is
// not added, an empty item elsewhere gives 0.
AInteger CommaTextToIntegers(const String& Text);
// Digit grouping: T := IntToText(Value), padded on the left to Width with "0" (ZeroPad) or with
// spaces; with Comma a separator goes after every three characters from the right (never before
// the first): "," when Value >= 1000, a space below, so padded numbers keep their width.
String IntToTextFormat(int32_t Value, int32_t Width, bool Comma, bool ZeroPad);
// As IntToTextFormat, with "," as the separator always.
String Int64ToTextFormat(int64_t Value, int32_t Width, bool Comma, bool ZeroPad);
// IntToTextFormat(Value, 0, true, false): 1234567 gives 1,234,567.
String IntToCommaText(int32_t Value);

// Singles. Fixed-point text with Digits decimals rounded to 7 significant digits; with Signed
// "+" before a positive value and a space before zero.
String SingleToText(float Value, int32_t Digits, bool Signed);
// 0 when the text is longer than 10 elements; else the number it holds (optional sign, digits,
// "." and exponent, blanks around ignored), or Default when it holds none.
float TextToSingle(const String& Text, float Default);
// Setting files keep Singles as whole hundredths: 1.239 gives 123.
String SingleToHundredthsText(float Value);
// TextToSingle(Text, DefaultHundredths) / 100.
float HundredthsTextToSingle(const String& Text, int32_t DefaultHundredths);

// Numbering styles: N written as the N-th character of the style's list (empty outside 1..its
// length), and read back as the 1-based place of the given character in the list (0 when absent).
String IntToCircledNumber(int32_t N);         // ① .. ㊿ (1-50)
int32_t CircledNumberToInt(const String& Text);
String IntToBlackCircledNumber(int32_t N);    // ❶ .. ⓴ (1-20)
int32_t BlackCircledNumberToInt(const String& Text);
String IntToRomanNumeral(int32_t N);          // Ⅰ .. Ⅻ (1-12)
int32_t RomanNumeralToInt(const String& Text);
String IntToSmallRomanNumeral(int32_t N);     // ⅰ .. ⅻ (1-12)
int32_t SmallRomanNumeralToInt(const String& Text);
String IntToUpperAlphabet(int32_t N);         // A .. Z
int32_t UpperAlphabetToInt(const String& Text);
String IntToLowerAlphabet(int32_t N);         // a .. z
int32_t LowerAlphabetToInt(const String& Text);
String IntToHiraganaAiueo(int32_t N);         // あいうえお .. ん (1-46)
int32_t HiraganaAiueoToInt(const String& Text);
String IntToKatakanaAiueo(int32_t N);         // アイウエオ .. ン (1-46)
int32_t KatakanaAiueoToInt(const String& Text);
String IntToHiraganaIroha(int32_t N);         // いろは .. す (1-47)
int32_t HiraganaIrohaToInt(const String& Text);
String IntToKatakanaIroha(int32_t N);         // イロハ .. ス (1-47)
int32_t KatakanaIrohaToInt(const String& Text);

// Full-width digits, "－" for a minus sign.
String IntToZenkakuText(int32_t Value);
// Kanji digits one by one: 2024 gives 二〇二四.
String IntToKanjiDigits(int32_t Value);
// Kanji numerals with units: 12345 gives 一万二千三百四十五, 10 gives 十; 0 and negative values
// give an empty text.
String IntToKanjiNumber(int32_t Value);
// Kanji digits read one by one (二〇二四 gives 2024); a text with other characters, units among
// them, gives 0.
int32_t KanjiNumberToInt(const String& Text);

// Hexadecimal digits as setting files and colour texts write them.
// The value of a hexadecimal digit (0-9, A-F, a-f); -1 for any other element.
int32_t HexDigitValue(Char C);
// The low Digits * 4 bits of Value as Digits upper-case hexadecimal digits, "0"-padded.
String IntToHexText(uint32_t Value, int32_t Digits);

// The name of a character for file names: the code point at element 1 as eight upper-case
// hexadecimal digits, then "_" and the code point of every element from the third on (a low
// surrogate names its pair). Stored names depend on exactly this form.
String GetCodePointsHexText(const String& Text);
