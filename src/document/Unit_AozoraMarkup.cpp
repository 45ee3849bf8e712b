// Aozora Bunko notation: notes, ruby, accents, repeat marks, gaiji codes and the paragraph-level
// state. Every routine runs over each string whenever a pane is analysed or drawn, so each is
// linear in the string's length whatever the density of the notation: markers are listed once
// and walked in order, searches are bounded by the text they belong to (an accent key is looked
// for only between its brackets), and walks back over text keep their place (over hidden
// elements run by run, over the word before a ruby only as far as the last ruby's walk began).
// Records view the string instead of copying its texts.
//
// A block note's kind is read from the words after its quoted target (the target may hold
// "見出し", "窓" or "同行") and looked up by its text in a sorted list, not compared with each kind
// in turn. Kind texts are compared from their last element; the ruby kind has no text and ends
// no note. The legend of symbols at a manuscript's top reads no note (`LegendDoing`); a legend
// without its closing rule ends at the first string that begins with a non-empty note, so a
// malformed header cannot switch the notation off for the whole document.
// Bar-less ruby takes the word before "《" as the reader sees it: never back over the hidden ruby
// or note before it, over accent notation's hidden signs, and a "※" gaiji with a 「」 description
// and a code counts as one kanji. Ruby after a bar, and bar-less ruby alike, end their base at
// its last shown element, so a base closing with a note hangs its reading on what is drawn.
// Plain text removes ruby exactly as the view hides it.
// Records view the string they were read from (or, for an annotation whose codes were replaced,
// the array's own text table): the caller keeps both alive while it reads records.
// From 64K elements on, the mask of the last such paragraph is kept per thread with a copy of its
// text (one paragraph is read by several passes per edit), and the large arrays are reserved
// once on large pages. Known limit: with the advanced Unicode option on, a character top left of
// a zero-width joiner walks back over the hidden elements before it element by element.

#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_AozoraRubi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory_resource>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Unit_JapaneseColor.h"
#include "base/Unit_Str.h"
#include "base/Unit_StrSearch.h"
#include "document/Unit_MarkupSpan.h"
#include "platform/Vcl_Memory.h"
#include "platform/Vcl_String.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const char16_t* const AozoraKindTexts[TAozoraKindCount] = {
    u"", u"",
    u"傍点", u"白ゴマ傍点", u"丸傍点", u"白丸傍点", u"黒三角傍点", u"白三角傍点", u"二重丸傍点",
    u"蛇の目傍点", u"ばつ傍点",
    u"左に傍点", u"左に白ゴマ傍点", u"左に丸傍点", u"左に白丸傍点", u"左に黒三角傍点",
    u"左に白三角傍点", u"左に二重丸傍点", u"左に蛇の目傍点", u"左にばつ傍点",
    u"傍線", u"二重傍線", u"上線", u"二重上線", u"打ち消し線", u"二重打ち消し線", u"鎖線", u"破線",
    u"波線", u"大波線", u"手書き線", u"マーカー",
    u"左に傍線", u"左に二重傍線", u"左に上線", u"左に二重上線", u"左に打ち消し線",
    u"左に二重打ち消し線", u"左に鎖線", u"左に破線", u"左に小波線", u"左に波線", u"左に手書き線",
    u"左にマーカー",
    u"罫囲み", u"色", u"地色", u"太字", u"斜体", u"強調", u"縦中横", u"上付き小文字", u"下付き小文字",
    u"行右小書き", u"行左小書き", u"割り注", u"訓点", u"送り仮名", u"", u"のルビ", u"左にルビ付き",
    u"注記付き", u"左に注記付き", u"「ママ」の注記", u"はママ", u"左に「ママ」の注記",
    u"大見出し", u"中見出し", u"小見出し", u"同行大見出し", u"同行中見出し", u"同行小見出し",
    u"窓大見出し", u"窓中見出し", u"窓小見出し", u"窓見出し", u"大きな文字", u"小さな文字",
    u"アクセント分解文字", u"置き換え文字",
};

namespace {

using View = std::u16string_view;
constexpr size_t npos = View::npos;

const String NoteOpen = u"［＃";
const String NoteClose = u"］";
const String RubyOpen = u"《";
const String RubyClose = u"》";

// A note whose whole text occurs in this list is a kanbun return mark.
constexpr View ReturnMarkList =
    u"㆑㆒㆓㆔㆕㆖㆗㆘㆙㆚㆛㆜㆝㆞㆟レ一二三四上中下甲乙丙丁天地人㆒㆑㆓㆑㆔㆑㆕㆑㆖㆑㆗㆑㆘㆑㆙㆑"
    u"㆚㆑㆛㆑㆜㆑㆝㆑㆞㆑㆟㆑一レ二レ三レ四レ上レ中レ下レ甲レ乙レ丙レ丁レ天レ地レ人";

// Accented Latin letters: a letter followed by one accent sign, and the letter shown.
struct RAccentRow {
    const char16_t* Key;
    const char16_t* Letter;
};
constexpr RAccentRow AccentTable[] = {
    {u"a`", u"\u00E0"}, {u"e`", u"\u00E8"}, {u"i`", u"\u00EC"}, {u"n`", u"\u01F9"},
    {u"o`", u"\u00F2"}, {u"u`", u"\u00F9"}, {u"A`", u"\u00C0"}, {u"E`", u"\u00C8"},
    {u"I`", u"\u00CC"}, {u"N`", u"\u01F8"}, {u"O`", u"\u00D2"}, {u"U`", u"\u00D9"},
    {u"a'", u"\u00E1"}, {u"c'", u"\u0107"}, {u"e'", u"\u00E9"}, {u"i'", u"\u00ED"},
    {u"l'", u"\u013A"}, {u"m'", u"\u1E3F"}, {u"n'", u"\u0144"}, {u"o'", u"\u00F3"},
    {u"r'", u"\u0155"}, {u"s'", u"\u015B"}, {u"u'", u"\u00FA"}, {u"y'", u"\u00FD"},
    {u"z'", u"\u017A"}, {u"A'", u"\u00C1"}, {u"C'", u"\u0106"}, {u"E'", u"\u00C9"},
    {u"I'", u"\u00CD"}, {u"L'", u"\u0139"}, {u"M'", u"\u1E3E"}, {u"N'", u"\u0143"},
    {u"O'", u"\u00D3"}, {u"R'", u"\u0154"}, {u"S'", u"\u015A"}, {u"U'", u"\u00DA"},
    {u"Y'", u"\u00DD"}, {u"Z'", u"\u0179"}, {u"a^", u"\u00E2"}, {u"c^", u"\u0109"},
    {u"e^", u"\u00EA"}, {u"g^", u"\u011D"}, {u"h^", u"\u0125"}, {u"i^", u"\u00EE"},
    {u"j^", u"\u0135"}, {u"o^", u"\u00F4"}, {u"s^", u"\u015D"}, {u"u^", u"\u00FB"},
    {u"A^", u"\u00C2"}, {u"C^", u"\u0108"}, {u"E^", u"\u00CA"}, {u"G^", u"\u011C"},
    {u"H^", u"\u0124"}, {u"I^", u"\u00CE"}, {u"J^", u"\u0134"}, {u"O^", u"\u00D4"},
    {u"S^", u"\u015C"}, {u"U^", u"\u00DB"}, {u"a~", u"\u00E3"}, {u"e~", u"\u1EBD"},
    {u"i~", u"\u0129"}, {u"n~", u"\u00F1"}, {u"o~", u"\u00F5"}, {u"u~", u"\u0169"},
    {u"A~", u"\u00C3"}, {u"E~", u"\u1EBC"}, {u"I~", u"\u0128"}, {u"N~", u"\u00D1"},
    {u"O~", u"\u00D5"}, {u"U~", u"\u0168"}, {u"a:", u"\u00E4"}, {u"e:", u"\u00EB"},
    {u"i:", u"\u00EF"}, {u"o:", u"\u00F6"}, {u"u:", u"\u00FC"}, {u"y:", u"\u00FF"},
    {u"A:", u"\u00C4"}, {u"E:", u"\u00CB"}, {u"I:", u"\u00CF"}, {u"O:", u"\u00D6"},
    {u"U:", u"\u00DC"}, {u"a&", u"\u00E5"}, {u"u&", u"\u016F"}, {u"A&", u"\u00C5"},
    {u"U&", u"\u016E"}, {u"a_", u"\u0101"}, {u"e_", u"\u0113"}, {u"i_", u"\u012B"},
    {u"o_", u"\u014D"}, {u"u_", u"\u016B"}, {u"A_", u"\u0100"}, {u"E_", u"\u0112"},
    {u"I_", u"\u012A"}, {u"O_", u"\u014C"}, {u"U_", u"\u016A"}, {u"c,", u"\u00E7"},
    {u"s,", u"\u015F"}, {u"t,", u"\u0163"}, {u"C,", u"\u00C7"}, {u"S,", u"\u015E"},
    {u"T,", u"\u0162"}, {u"d/", u"\u0111"}, {u"h/", u"\u0127"}, {u"i/", u"\u0268"},
    {u"l/", u"\u0142"}, {u"o/", u"\u00F8"}, {u"D/", u"\u0110"}, {u"L/", u"\u0141"},
    {u"O/", u"\u00D8"}, {u"s&", u"\u00DF"}, {u"ae&", u"\u00E6"}, {u"AE&", u"\u00C6"},
    {u"oe&", u"\u0153"}, {u"OE&", u"\u0152"},
};
static_assert(sizeof(AccentTable) / sizeof(AccentTable[0]) == 114);

bool Contains(View S, View Sub) { return S.find(Sub) != npos; }
bool StartsWith(View S, View Prefix) { return S.substr(0, Prefix.size()) == Prefix; }
bool EndsWith(View S, View Suffix) {
    return S.size() >= Suffix.size() && S.substr(S.size() - Suffix.size()) == Suffix;
}

bool IsFlagged(const ABoolean& Hidden, int32_t I) {
    return I >= 0 && static_cast<size_t>(I) < Hidden.size() && Hidden[static_cast<size_t>(I)];
}

void Flag(ABoolean& Hidden, int32_t I, int32_t& Count) {
    if (I >= 0 && static_cast<size_t>(I) < Hidden.size()) {
        Hidden[static_cast<size_t>(I)] = true;
        ++Count;
    }
}

// A number written in half-width or full-width digits.
int32_t ReadNumber(const String& Text, int32_t Default) {
    return TextToInt(ConvertCharType(Text, 1), Default);
}
int32_t ReadNumber(View Text, int32_t Default) { return ReadNumber(String(Text), Default); }

// The most characters an indent, flush or line-length note reads. A note may hold any number,
// and its count is doubled into half-width columns that layout multiplies by a column's pixels:
// a count near the top of the integer range overflowed there and lost the indent.
constexpr int32_t kNoteCharCountMax = 10000;

// The character count written before a note's words; Default without a number. Negative counts
// are left to the caller, which ignores them.
int32_t ReadCharCount(View Text, int32_t Default) {
    return std::min(ReadNumber(Text, Default), kNoteCharCountMax);
}

// A code point as UTF-16; empty for 0, a surrogate or a value beyond Unicode.
String CodePointText(uint32_t Cp) {
    String R;
    if (Cp == 0 || (Cp >= 0xD800 && Cp <= 0xDFFF) || Cp > 0x10FFFF) return R;
    if (Cp >= 0x10000) {
        Cp -= 0x10000;
        R += static_cast<Char>(0xD800 + (Cp >> 10));
        R += static_cast<Char>(0xDC00 + (Cp & 0x3FF));
    } else {
        R += static_cast<Char>(Cp);
    }
    return R;
}

// The markers of the notation a string holds, found in one pass: which readers have work, and
// the places (1-based) of the one-element markers they walk.
struct RMarkers {
    bool Note = false;    // "［＃"
    bool Ruby = false;    // "《"
    bool Accent = false;  // "〔"
    bool Gaiji = false;   // "※［＃"
    AInteger Bars;        // "｜"
    AInteger Slashes;     // "／"
};

RMarkers ScanMarkers(const String& S) {
    RMarkers M;
    const size_t Len = S.size();
    for (size_t I = 0; I < Len; ++I) {
#if defined(__SSE2__)
        // Eight elements at a time are passed over while none of them is a marker: prose holds
        // one in a few hundred.
        if (I % 8 == 0) {
            const __m128i Note = _mm_set1_epi16(static_cast<short>(u'［'));
            const __m128i Ruby = _mm_set1_epi16(static_cast<short>(u'《'));
            const __m128i Accent = _mm_set1_epi16(static_cast<short>(u'〔'));
            const __m128i Bar = _mm_set1_epi16(static_cast<short>(u'｜'));
            const __m128i Slash = _mm_set1_epi16(static_cast<short>(u'／'));
            while (I + 8 <= Len) {
                const __m128i X = _mm_loadu_si128(reinterpret_cast<const __m128i*>(S.data() + I));
                const __m128i Any = _mm_or_si128(
                    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(X, Note), _mm_cmpeq_epi16(X, Ruby)),
                                 _mm_or_si128(_mm_cmpeq_epi16(X, Accent), _mm_cmpeq_epi16(X, Bar))),
                    _mm_cmpeq_epi16(X, Slash));
                if (_mm_movemask_epi8(Any) != 0) break;
                I += 8;
            }
            if (I >= Len) break;
        }
#endif
        switch (S[I]) {
        case u'［':
            if (I + 1 < Len && S[I + 1] == u'＃') {
                M.Note = true;
                if (I > 0 && S[I - 1] == u'※') M.Gaiji = true;
            }
            break;
        case u'《': M.Ruby = true; break;
        case u'〔': M.Accent = true; break;
        case u'｜': PushBackLarge(M.Bars, static_cast<int32_t>(I) + 1); break;
        case u'／': PushBackLarge(M.Slashes, static_cast<int32_t>(I) + 1); break;
        default: break;
        }
    }
    return M;
}

// One note of a string: the elements of its "［" (StartPosition) and its "］" (EndPosition).
using RNote = RRange;

// The notes of S, as the marker spans give them (no copy: a dense paragraph holds millions).
ARange ReadNotes(const String& S) {
    if (FindInText(S, NoteOpen) == String::npos) return ARange();
    return FindEnclosedSpans(S, NoteOpen, NoteClose);
}

// The text of a note between "［＃" and "］".
View NoteText(const String& S, const RNote& Note) {
    const int32_t TextLength = Note.EndPosition - Note.StartPosition - 2;
    if (TextLength <= 0) return View();
    return View(S).substr(static_cast<size_t>(Note.StartPosition + 1), static_cast<size_t>(TextLength));
}

// What a picture the program does not draw shows in its place: the geta mark, the typesetter's
// stand-in for a character that cannot be set.
constexpr Char PictureStandIn = u'〓';

// A note that places a picture: "…（img/fig1.png、横18×縦23）入る" names a picture file in brackets.
bool IsPictureNoteText(View T) {
    if (!EndsWith(T, u"入る")) return false;
    for (size_t Open = T.find(u'（'); Open != npos; Open = T.find(u'（', Open + 1)) {
        const size_t From = Open + 1;
        size_t End = From;
        while (End < T.size() && T[End] != u'、' && T[End] != u'）') ++End;
        const View Name = T.substr(From, End - From);
        const size_t Dot = Name.rfind(u'.');
        if (Dot == npos) continue;
        String Ext(Name.substr(Dot + 1));
        for (Char& C : Ext)
            if (C >= u'A' && C <= u'Z') C = static_cast<Char>(C - u'A' + u'a');
        if (Ext == u"png" || Ext == u"jpg" || Ext == u"jpeg" || Ext == u"gif" || Ext == u"bmp") return true;
    }
    return false;
}

// The program draws no pictures, so a picture note is hidden like any note; but one that is the
// base of a ruby ("呪文｜［＃…（img/fig17.png…）入る］《オム》", "梵語の［＃…（….png…）入る］《ラン》")
// would leave its reading nothing to stand over, and the reading would hang on the text before
// it. There its "［" stays shown as the stand-in 〓, and the reading stands over that. A picture
// note after "※" has the "※" as its stand-in already.
bool IsPictureStandIn(const String& S, const RNote& Note) {
    const size_t After = static_cast<size_t>(Note.EndPosition);  // the element after the "］"
    if (After >= S.size() || S[After] != u'《') return false;
    if (After + 1 < S.size() && S[After + 1] == u'《') return false;  // "《《強調》》" is no ruby
    if (S.find(u'》', After + 1) == String::npos) return false;
    if (Note.StartPosition >= 2 && S[static_cast<size_t>(Note.StartPosition - 2)] == u'※') return false;
    return IsPictureNoteText(NoteText(S, Note));
}

// Ranges of elements, disjoint and in order, looked up by a cursor that moves range by range
// from where the last lookup left it. Readers look near the note or ruby they read, and move
// forward through the string, so a walk back over a long stretch costs one step however often
// the stretch is walked.
class TRangeCursor {
public:
    TRangeCursor() = default;
    explicit TRangeCursor(ARange Ranges) : Ranges_(std::move(Ranges)) {}

    void Add(int32_t Start, int32_t End) { PushBackLarge(Ranges_, MakeRange(Start, End)); }
    bool Empty() const { return Ranges_.empty(); }
    int32_t LastEnd() const { return Ranges_.empty() ? 0 : Ranges_.back().EndPosition; }

    // The range that holds I; nullptr when none does.
    const RRange* Containing(int32_t I) {
        if (Ranges_.empty()) return nullptr;
        while (Cursor_ + 1 < Ranges_.size() && Ranges_[Cursor_ + 1].StartPosition <= I) ++Cursor_;
        while (Cursor_ > 0 && Ranges_[Cursor_].StartPosition > I) --Cursor_;
        const RRange& R = Ranges_[Cursor_];
        return R.StartPosition <= I && I <= R.EndPosition ? &R : nullptr;
    }

private:
    ARange Ranges_;
    size_t Cursor_ = 0;
};

// Steps back over the elements a hidden-element array flags. The runs of flagged elements are
// listed the first time a step meets one.
class THiddenSteps {
public:
    explicit THiddenSteps(const ABoolean& Hidden) : Hidden_(Hidden) {}

    // The last element at or before I that is not hidden; 0 when every one from 1 to I is.
    int32_t ShownAtOrBefore(int32_t I) {
        if (I < 1 || !IsFlagged(Hidden_, I)) return I;
        if (!Listed_) {
            // Short runs (a ruby's text, a note) are walked; the runs are listed (a pass over
            // the whole array) only once the walks have taken as many steps as the array holds.
            int32_t J = I;
            while (J >= 1 && Budget_ > 0 && IsFlagged(Hidden_, J)) --J, --Budget_;
            if (J < 1 || !IsFlagged(Hidden_, J)) return J;
            ListRuns();
        }
        const RRange* Run = Runs_.Containing(I);
        return Run ? Run->StartPosition - 1 : I;
    }
    bool Hidden(int32_t I) const { return IsFlagged(Hidden_, I); }
    // E moved back while it is above 1 and hidden.
    int32_t ShownOrFirst(int32_t E) { return E <= 1 ? E : std::max(1, ShownAtOrBefore(E)); }
    // GetCharTopElement (S, I, Hidden), with the hidden elements before I passed in one step.
    int32_t CharTop(const String& S, int32_t I) { return GetCharTopElement(S, ShownAtOrBefore(I), Hidden_); }

private:
    void ListRuns() {
        Listed_ = true;
        const int32_t Size = static_cast<int32_t>(Hidden_.size());
        for (int32_t I = 1; I < Size; ++I) {
            if (!Hidden_[static_cast<size_t>(I)]) continue;
            const int32_t Start = I;
            while (I + 1 < Size && Hidden_[static_cast<size_t>(I + 1)]) ++I;
            Runs_.Add(Start, I);
        }
    }

    const ABoolean& Hidden_;
    bool Listed_ = false;
    size_t Budget_ = Hidden_.size();
    TRangeCursor Runs_;
};

// The kind texts as views, measured once: every note is compared with most of them.
View KindText(int32_t K) {
    static const auto Texts = [] {
        std::array<View, TAozoraKindCount> T;
        for (int32_t I = 0; I < TAozoraKindCount; ++I) T[static_cast<size_t>(I)] = AozoraKindTexts[I];
        return T;
    }();
    return Texts[static_cast<size_t>(K)];
}

// Which kinds each form of note may select.
bool IsQuoteFormKind(int32_t K) { return (K >= 2 && K <= 55) || K == 59 || (K >= 63 && K <= 77); }
bool IsBlockFormKind(int32_t K) { return (K >= 2 && K <= 55) || (K >= 60 && K <= 62) || (K >= 66 && K <= 77); }
// The kinds that change character sizes, all the line breaker asks for.
bool IsLayoutKind(int32_t K) { return (K >= 50 && K <= 55) || (K >= 66 && K <= 77); }
bool IsHeadingKind(int32_t K) { return K >= akHeading3 && K <= akHeadingMado0; }
bool IsAnnotatedBlockKind(int32_t K) { return K == akRubiLeftRange || K == akChukiRange || K == akChukiLeftRange; }

TAozoraKind StoredKind(TAozoraKind Kind) {
    if (Kind == akSmallRight) return akSmallUpper;
    if (Kind == akSmallLeft) return akSmallUnder;
    return Kind;
}

// The "」" that closes the "「" at Open (0-based), passing over the gaiji notes a quote may hold
// ("「※［＃「口＋亡」、第3水準1-14-90］る」に傍点"); the first "」" after Open when no other
// closes it, npos when there is none.
size_t QuoteClose(View T, size_t Open) {
    int32_t Depth = 0;
    for (size_t I = Open + 1; I < T.size(); ++I) {
        const Char C = T[I];
        if (C == u'［' && I + 1 < T.size() && T[I + 1] == u'＃') {
            ++Depth;
            ++I;
        } else if (C == u'］' && Depth > 0) {
            --Depth;
        } else if (C == u'」' && Depth == 0) {
            return I;
        }
    }
    return T.find(u'」', Open + 1);
}

// The number of visible characters of a quoted text, with its own notation hidden as the view
// hides it in the string.
int32_t VisibleCharCount(View Quoted) {
    if (Quoted.empty()) return 0;
    const String Text(Quoted);
    if (Quoted.find_first_of(u"［《｜〔／") == npos) return GetCharLength(Text);
    ABoolean Hidden;
    MakeAozoraHiddenElements(Text, Hidden);
    return static_cast<int32_t>(CalcCharTopElements(Text, Hidden).size());
}

// The visible characters of S after element From, notation not counted.
int32_t VisibleCharsAfter(const String& S, int32_t From) {
    const int32_t Len = Length(S);
    ABoolean Hidden;
    MakeAozoraHiddenElements(S, Hidden);
    int32_t Start = From + 1;
    while (Start <= Len && IsFlagged(Hidden, Start)) ++Start;
    return Start > Len ? 0 : GetCharLengthInRange(S, Start, Len, Hidden);
}

// The character a gaiji note gives: "U+20B9F" or a JIS X 0213 plane-row-cell code. False when
// the note gives none; Replacement is empty when the code names no character.
bool ReadCharacterCode(View T, String& Replacement) {
    const int32_t L = static_cast<int32_t>(T.size());
    if (L >= 6) {
        const size_t U = T.find(u"U+");
        if (U != npos) {
            // Every hex digit counts: U+20B9F is one character beyond the BMP.
            uint32_t Value = 0;
            for (size_t I = U + 2; I < T.size() && HexDigitValue(T[I]) >= 0; ++I) {
                Value = Value * 16 + static_cast<uint32_t>(HexDigitValue(T[I]));
                if (Value > 0x10FFFF) break;
            }
            Replacement = CodePointText(Value);
            return true;
        }
    }
    if (L < 5) return false;
    int32_t B = 0;
    size_t Level = T.find(u"第3水準");
    if (Level == npos) Level = T.find(u"第4水準");
    if (Level != npos) {
        B = static_cast<int32_t>(Level) + 5;
    } else {
        // A code at the end of the note, found by its two "-" (1 = the last element).
        const auto FromEnd = [&](int32_t K) { return K <= L ? T[static_cast<size_t>(L - K)] : Char(0); };
        if (FromEnd(6) == u'-' && FromEnd(3) == u'-')
            B = L - 6;
        else if (FromEnd(5) == u'-' && (FromEnd(3) == u'-' || FromEnd(2) == u'-'))
            B = L - 5;
        else if (FromEnd(4) == u'-' && FromEnd(2) == u'-')
            B = L - 4;
    }
    // The code must begin within the last 7 elements: "第3水準" with nothing after it is no code.
    if (B < 1 || B < L - 6 || B > L) return false;
    Replacement = JisCodeTextToText(String(T.substr(static_cast<size_t>(B - 1), 7)));
    return true;
}

// A gaiji note that replaces the element before it (the "※"). One whose "※" is hidden stands in
// hidden text (a ruby reading shows it itself) and replaces nothing: Info stays disabled.
bool ReadCharacterCodeNote(const String& S, const RNote& Note, View T, THiddenSteps& Steps, RAozoraMarkupInfo& Info) {
    String Replacement;
    if (!ReadCharacterCode(T, Replacement)) return false;
    const int32_t Mark = Note.StartPosition - 1;
    if (Mark >= 1 && S[static_cast<size_t>(Mark - 1)] == u'※' && Steps.Hidden(Mark)) return true;
    // Every character of the table and every code point is at most two elements.
    Info.Value = 0;
    if (!Replacement.empty()) Info.Value = Replacement[0];
    if (Replacement.size() > 1) Info.Value |= static_cast<uint32_t>(Replacement[1]) << 16;
    Info.Kind = akReplaceChar;
    const int32_t E = Steps.ShownOrFirst(Note.StartPosition - 1);
    Info.TargetStartElement = E;
    Info.TargetEndElement = E;
    Info.Enable = true;
    return true;
}

// The kind whose text ends T, the longest first (kinds are tried from the top of the table).
TAozoraKind QuoteFormKind(View T, bool LayoutOnly, bool Vertical) {
    if (T.empty()) return akNone;
    for (int32_t K = akSmallFontScale; K >= akGomaBoten; --K) {
        const View Text = KindText(K);
        // The ruby kind has no text of its own: it ends no note.
        if (Text.empty() || Text.back() != T.back() || !IsQuoteFormKind(K) || (LayoutOnly && !IsLayoutKind(K))) continue;
        if (K == akVerticalRow && !Vertical) continue;
        if (EndsWith(T, Text)) return static_cast<TAozoraKind>(K);
    }
    return akNone;
}

// "「target」に傍点": the kind is the longest kind text that ends the note.
void ReadQuoteForm(const String& S, const RNote& Note, bool LayoutOnly, bool Vertical, THiddenSteps& Steps,
                   RAozoraMarkupInfo Info, AAozoraMarkupInfo& Result) {
    const View T = NoteText(S, Note);
    const int32_t L = static_cast<int32_t>(T.size());
    const TAozoraKind Kind = QuoteFormKind(T, LayoutOnly, Vertical);
    if (Kind == akNone) return;

    // The target covers as many visible characters before the note as the quote shows; the
    // quoted text itself is not compared with it.
    const int32_t Q = static_cast<int32_t>(QuoteClose(T, 0)) + 1;
    const int32_t End = Steps.ShownOrFirst(Note.StartPosition - 1);
    if (End < 1) return;
    int32_t Start = Steps.CharTop(S, End);
    const int32_t Count = VisibleCharCount(T.substr(1, static_cast<size_t>(std::max(0, Q - 2))));
    for (int32_t K = 1; K < Count && Start > 1; ++K) Start = Steps.CharTop(S, Start - 1);
    Info.TargetStartElement = Start;
    Info.TargetEndElement = End;

    // T from element From (1-based) on, Count elements at most; empty beyond T.
    const auto Part = [&T, L](int32_t From, int32_t Count) {
        if (From < 1 || From > L || Count <= 0) return View();
        return T.substr(static_cast<size_t>(From - 1), static_cast<size_t>(Count));
    };
    switch (Kind) {
    case akTextColor:
        Info.Value = JapaneseColorNameToAlphaColor(String(Part(Q + 2, L - Q - 2)));
        break;
    case akBackColor:
        Info.Value = JapaneseColorNameToAlphaColor(String(Part(Q + 2, L - Q - 3)));
        break;
    case akRubiLeft: {
        // "「base」の左に「ruby」のルビ"
        const size_t From = static_cast<size_t>(Q + 4);
        const size_t Close = From <= T.size() ? T.find(u'」', From) : npos;
        Info.Text = Close == npos ? Part(Q + 5, L) : T.substr(From, Close - From);
        break;
    }
    case akBigFontScale:
    case akSmallFontScale: {
        const int32_t Size = ReadNumber(Part(Q + 2, 1), 0);
        Info.FontScale = static_cast<int16_t>(Kind == akSmallFontScale ? -Size : Size);
        break;
    }
    default:
        if (IsHeadingKind(Kind)) Info.FontScale = static_cast<int16_t>(AozoraHeadingFontScale(Kind));
        break;
    }
    Info.Kind = StoredKind(Kind);
    Info.Enable = true;
    Result.push_back(Info);
}

// What an end note says, read once however many start notes look at it: for the annotated
// kinds ("左に「ruby」のルビ付き終わり", "「note」の注記付き終わり") the annotation, with its
// character codes replaced, and the text after the "」" and one particle. Start notes meet their
// end notes in order, so the last one read is all that is kept.
struct REndNote {
    size_t NoteNo = SIZE_MAX;
    bool Quoted = false;  // a 「」 pair was found
    View Rest;            // after the "」" and the particle
    View Annotation;      // a view into the string or a text kept by the result
};

// The block-form kinds a start note's text T selects, from the top of the table down as they are
// tried: the size kinds by the five elements after their number ("２段階大きな文字"), every other
// kind by the whole text. Looked up, not compared kind by kind: a paragraph may hold millions of
// notes.
struct RBlockFormKinds {
    std::array<int32_t, 3> Kinds{};
    size_t Count = 0;
    const int32_t* begin() const { return Kinds.data(); }
    const int32_t* end() const { return Kinds.data() + Count; }
};

RBlockFormKinds BlockFormKindsOf(View T) {
    // The whole-text kinds by their text; no two block-form kinds share a text.
    static const auto ByText = [] {
        std::vector<std::pair<View, int32_t>> List;
        for (int32_t K = akBigFontScale - 1; K >= akGomaBoten; --K)
            if (IsBlockFormKind(K) && !KindText(K).empty()) List.emplace_back(KindText(K), K);
        std::sort(List.begin(), List.end());
        return List;
    }();
    RBlockFormKinds R;
    const View Size = T.substr(std::min<size_t>(3, T.size()), 5);
    for (const int32_t K : {int32_t(akSmallFontScale), int32_t(akBigFontScale)})
        if (Size == KindText(K)) R.Kinds[R.Count++] = K;
    const auto At = std::lower_bound(ByText.begin(), ByText.end(), std::pair<View, int32_t>(T, INT32_MIN));
    if (At != ByText.end() && At->first == T) R.Kinds[R.Count++] = At->second;
    return R;
}

// "［＃傍点］猫だ［＃傍点終わり］": a start note and the end note of the same kind. EndNo is the
// first later note ending in "終わり" (or the string's last note): a block never encloses the
// end note of another kind.
void ReadBlockForm(const String& S, const ARange& Notes, size_t NoteNo, size_t EndNo, bool LayoutOnly,
                   REndNote& End, RAozoraMarkupInfo Info, AAozoraMarkupInfo& Result) {
    const View T = NoteText(S, Notes[NoteNo]);
    const View EndText = NoteText(S, Notes[EndNo]);
    for (const int32_t K : BlockFormKindsOf(T)) {
        if (LayoutOnly && !IsLayoutKind(K)) continue;
        const View Text = KindText(K);
        // The end note must read the kind text + "終わり": E is Prefix + Rest.
        View Prefix;
        View Rest = EndText;
        View Annotation;
        if (IsAnnotatedBlockKind(K)) {
            if (End.NoteNo != EndNo) {
                End = REndNote{};
                End.NoteNo = EndNo;
                const size_t Open = EndText.find(u'「');
                const size_t Close = Open == npos ? npos : QuoteClose(EndText, Open);
                if (Close != npos) {
                    End.Quoted = true;
                    const View Quoted = EndText.substr(Open + 1, Close - Open - 1);
                    const String Replaced = ReplaceAozoraGaijiCodes(String(Quoted));
                    End.Annotation = View(Replaced) == Quoted ? Quoted : Result.KeepText(Replaced);
                    End.Rest = Close + 2 <= EndText.size() ? EndText.substr(Close + 2) : View();
                }
            }
            if (End.Quoted) {
                Annotation = End.Annotation;
                Rest = End.Rest;
                if (K != akChukiRange) Prefix = u"左に";
            }
        }
        if (Prefix.size() + Rest.size() != Text.size() + 3) continue;
        const String E = String(Prefix) + String(Rest);
        if (!StartsWith(E, Text) || !EndsWith(E, u"終わり")) continue;

        const RNote& Middle = Notes[NoteNo + 1];
        Info.TargetStartElement = Notes[NoteNo].EndPosition + 1;
        Info.TargetEndElement = Notes[EndNo].StartPosition - 1;
        if (EndNo == NoteNo + 2 && Notes[EndNo].StartPosition == Middle.EndPosition + 1)
            Info.TargetEndElement = Middle.StartPosition - 1;
        const TAozoraKind Kind = static_cast<TAozoraKind>(K);
        if (Kind == akTextColor || Kind == akBackColor) Info.Value = JapaneseColorNameToAlphaColor(String(T));
        if (IsAnnotatedBlockKind(Kind)) Info.Text = Annotation;
        if (IsHeadingKind(Kind)) Info.FontScale = static_cast<int16_t>(AozoraHeadingFontScale(Kind));
        if (Kind == akBigFontScale || Kind == akSmallFontScale) {
            const int32_t Size = ReadNumber(T.substr(0, 1), 0);
            Info.FontScale = static_cast<int16_t>(Kind == akSmallFontScale ? -Size : Size);
        }
        Info.Kind = StoredKind(Kind);
        Info.Enable = true;
        Result.push_back(Info);
        return;
    }
}

// "一［＃二］", "読［＃（ム）］": return marks and okurigana on the character before the note.
void ReadKuntenOkuri(const String& S, const RNote& Note, THiddenSteps& Steps, RAozoraMarkupInfo Info,
                     AAozoraMarkupInfo& Result) {
    const View T = NoteText(S, Note);
    if (Note.StartPosition <= 1) return;
    if (ReturnMarkList.find(T) != npos)
        Info.Kind = akKunten;
    else if (T.size() >= 2 && T[0] == u'（' && T.find(u'）', 1) != npos)
        Info.Kind = akOkuri;
    else
        return;
    Info.TargetStartElement = Steps.CharTop(S, Note.StartPosition - 1);
    Info.TargetEndElement = GetNextCharElement(S, Info.TargetStartElement) - 1;
    Info.Enable = true;
    Result.push_back(Info);
}

// Each "〔" and the first "〕" after it that enclose Latin text (the accented letters written out),
// as 1-based elements. Brackets round anything else ("〔一〕", a note's "〔呎〕", a two-line note
// in brackets) are the text's own and stay.
template <typename Visit>
void ForEachAccentBracket(const String& S, Visit&& VisitPair) {
    size_t From = 0;
    for (;;) {
        const size_t Open = FindInText(S, u"〔", From);
        if (Open == String::npos) return;
        const size_t Close = FindInText(S, u"〕", Open + 1);
        if (Close == String::npos) return;
        const bool Latin = Close > Open + 1 && std::all_of(S.begin() + static_cast<ptrdiff_t>(Open) + 1,
                                                           S.begin() + static_cast<ptrdiff_t>(Close),
                                                           [](Char C) { return C >= 0x20 && C < 0x7F; });
        if (!Latin) {
            From = Open + 1;
            continue;
        }
        VisitPair(static_cast<int32_t>(Open) + 1, static_cast<int32_t>(Close) + 1);
        From = Close + 1;
    }
}

// Every occurrence (1-based, left to right, not overlapping) of each accent key strictly between
// the brackets at Open and Close, row by row.
template <typename Visit>
void ForEachAccentKey(const String& S, int32_t Open, int32_t Close, Visit&& VisitKey) {
    const View Inside = View(S).substr(static_cast<size_t>(Open), static_cast<size_t>(Close - Open - 1));
    for (const RAccentRow& Row : AccentTable) {
        const View Key(Row.Key);
        for (size_t At = Inside.find(Key); At != npos; At = Inside.find(Key, At + Key.size()))
            VisitKey(Open + 1 + static_cast<int32_t>(At), Row);
    }
}

// Every element the accent notation hides: each bracket pair, and the accent sign (and second
// letter) of each key between them.
template <typename Visit>
void ForEachAccentSign(const String& S, Visit&& VisitElement) {
    ForEachAccentBracket(S, [&](int32_t Open, int32_t Close) {
        VisitElement(Open);
        VisitElement(Close);
        ForEachAccentKey(S, Open, Close, [&](int32_t At, const RAccentRow& Row) {
            const int32_t KeyLength = static_cast<int32_t>(View(Row.Key).size());
            for (int32_t K = 1; K < KeyLength; ++K) VisitElement(At + K);
        });
    });
}

// The base of a ruby without a bar: the word (GetWordRange's run of one word class) that ends
// at End, read in the text as written, except that the accent notation's hidden signs and
// brackets are passed over and a gaiji ("※" and a note that gives the code of a character
// described in 「」) is one kanji. Ends come in text order; a walk that reaches the character
// where the last one began takes its answer, so a long word is walked once for all the rubies
// after it.
class TRubyBases {
public:
    TRubyBases(const String& S, const RMarkers& Markers) : S_(S), Advanced_(ThreadStrOption().AdvancedUnicodeEnable) {
        if (Markers.Accent) {
            ForEachAccentSign(S, [this](int32_t I) {
                if (AccentSigns_.empty()) AccentSigns_.assign(S_.size() + 1, false);
                AccentSigns_[static_cast<size_t>(I)] = true;
            });
        }
        if (Markers.Gaiji) {
            String Replacement;
            for (const RNote& Note : ReadNotes(S)) {
                if (Note.StartPosition < 2 || S[static_cast<size_t>(Note.StartPosition - 2)] != u'※') continue;
                const View T = NoteText(S, Note);
                if (T.empty() || T[0] != u'「' || !ReadCharacterCode(T, Replacement)) continue;
                // Spans of notes may overlap in malformed text: a gaiji is never inside another.
                if (Note.StartPosition - 1 > Gaiji_.LastEnd()) Gaiji_.Add(Note.StartPosition - 1, Note.EndPosition);
            }
        }
    }

    int32_t StartOf(int32_t End) {
        const int32_t G = Top(End);
        if (G == LastTop_) return LastStart_;
        const int32_t Class = ClassOf(G);
        int32_t Cur = G;
        while (Cur > 1) {
            int32_t P = Cur - 1;
            while (P >= 1 && IsFlagged(AccentSigns_, P)) --P;
            if (P < 1) break;
            const int32_t Prev = Top(P);
            if (Prev >= Cur || ClassOf(Prev) != Class) break;
            Cur = Prev;
            if (Cur == LastTop_) {
                Cur = LastStart_;
                break;
            }
        }
        LastTop_ = G;
        LastStart_ = Cur;
        return Cur;
    }

private:
    // The first element of the character that holds P; a gaiji begins at its "※".
    int32_t Top(int32_t P) {
        if (const RRange* Gaiji = Gaiji_.Containing(P)) return Gaiji->StartPosition;
        return GetCharTopElement(S_, P, RHiddenElements());
    }

    // The word class of the character that begins at Top, taken out of the text on its own.
    int32_t ClassOf(int32_t Top) {
        if (const RRange* Gaiji = Gaiji_.Containing(Top); Gaiji && Gaiji->StartPosition == Top) return KanjiClass;
        // Stepping that joins nothing gives the character the same class in the text.
        if (!Advanced_) return GetWordClassAt(S_, Top, false, false);
        const int32_t Next = GetNextCharElement(S_, Top, RHiddenElements());
        const String Alone = S_.substr(static_cast<size_t>(Top - 1), static_cast<size_t>(Next - Top));
        return GetWordClassAt(Alone, 1, false, false);
    }

    static constexpr int32_t KanjiClass = 14;
    const String& S_;
    const bool Advanced_;
    ABoolean AccentSigns_;
    TRangeCursor Gaiji_;
    int32_t LastTop_ = 0;
    int32_t LastStart_ = 0;
};

}  // namespace

String RAozoraMarkupInfo::ReplaceChar() const {
    String R;
    if (Kind != akReplaceChar || (Value & 0xFFFF) == 0) return R;
    R += static_cast<Char>(Value & 0xFFFF);
    if (Value >> 16) R += static_cast<Char>(Value >> 16);
    return R;
}

std::u16string_view AAozoraMarkupInfo::KeepText(String Text) {
    if (!Texts_) Texts_ = std::make_shared<std::deque<String>>();
    Texts_->push_back(std::move(Text));
    return Texts_->back();
}

void RAozoraBlock::Init() { *this = RAozoraBlock{}; }

int32_t AozoraHeadingFontScale(TAozoraKind Kind) {
    switch (Kind) {
    case akHeading3: case akHeadingInLine3: case akHeadingMado3: return 3;
    case akHeading2: case akHeadingInLine2: case akHeadingMado2: return 2;
    case akHeading1: case akHeadingInLine1: case akHeadingMado1: return 1;
    default: return 0;
    }
}

AAozoraMarkupInfo GetAozoraMarkupInfos(const String& S, bool LayoutOnly, bool Vertical,
                                       const ABoolean& HiddenElements) {
    AAozoraMarkupInfo Result;
    const ARange Notes = ReadNotes(S);
    if (Notes.empty()) return Result;
    const size_t Last = Notes.size() - 1;
    // The first note after I ending in "終わり" (Last when there is none), kept as I goes on.
    size_t EndNo = 0;
    const auto EndNoteAfter = [&](size_t I) {
        if (EndNo <= I) EndNo = I + 1;
        while (EndNo < Last && !EndsWith(NoteText(S, Notes[EndNo]), u"終わり")) ++EndNo;
        return std::min(EndNo, Last);
    };
    REndNote EndNote;
    THiddenSteps Steps(HiddenElements);
    Result.reserve(Notes.size());

    for (size_t I = 0; I < Notes.size(); ++I) {
        const RNote& Note = Notes[I];
        const View T = NoteText(S, Note);
        if (T.empty() || Contains(T, u"終わり］")) continue;
        RAozoraMarkupInfo Info;
        Info.Text = T;
        if (!LayoutOnly && !Steps.Hidden(Note.StartPosition) && IsPictureStandIn(S, Note)) {
            Info.Kind = akReplaceChar;
            Info.Value = PictureStandIn;
            Info.TargetStartElement = Info.TargetEndElement = Note.StartPosition;
            Info.Enable = true;
            Result.push_back(Info);
            continue;
        }
        if (!LayoutOnly && ReadCharacterCodeNote(S, Note, T, Steps, Info)) {
            if (Info.Enable) Result.push_back(Info);
            continue;
        }
        if (T[0] == u'「' && T.find(u'」', 1) != npos) {
            ReadQuoteForm(S, Note, LayoutOnly, Vertical, Steps, Info, Result);
            continue;
        }
        if (I < Last) ReadBlockForm(S, Notes, I, EndNoteAfter(I), LayoutOnly, EndNote, Info, Result);
        ReadKuntenOkuri(S, Note, Steps, Info, Result);
    }
    if (Result.size() < Notes.size() / 2) Result.shrink_to_fit();
    return Result;
}

int32_t AozoraOpeningMarkStart(const String& S, int32_t P, const ABoolean& HiddenElements) {
    if (P < 2 || P > Length(S) + 1 || !IsFlagged(HiddenElements, P - 1)) return P;
    const Char Before = S[static_cast<size_t>(P - 2)];
    if (Before == u'｜') return P - 1;
    if (Before != u'］') return P;
    for (const RNote& Note : ReadNotes(S)) {
        if (Note.EndPosition < P - 1) continue;
        if (Note.EndPosition > P - 1) break;
        const View T = NoteText(S, Note);
        if (EndsWith(T, u"終わり") || BlockFormKindsOf(T).Count == 0) return P;
        return Note.StartPosition;
    }
    return P;
}

AAozoraMarkupInfo GetAozoraRubiInfos(const String& S, const ABoolean& HiddenElements) {
    return GetAozoraRubiInfos(S, HiddenElements, 1, INT32_MAX);
}

AAozoraMarkupInfo GetAozoraRubiInfos(const String& S, const ABoolean& HiddenElements, int32_t From, int32_t To) {
    AAozoraMarkupInfo Result;
    if (FindInText(S, RubyOpen) == String::npos) return Result;
    const ARange Spans = FindEnclosedSpans(S, RubyOpen, RubyClose);
    const int32_t Len = Length(S);
    const RMarkers Markers = ScanMarkers(S);
    const AInteger& Bars = Markers.Bars;
    THiddenSteps Steps(HiddenElements);
    TRubyBases Bases(S, Markers);
    if (From <= 1 && To == INT32_MAX) Result.reserve(Spans.size());
    size_t NextBar = 0;  // spans come in text order, so the bars are walked once
    int32_t Bar = 0;     // the last "｜" before the current span
    int32_t PreviousStart = 0;
    // A bar quoted in a note ("｜蘆［＃「考える｜蘆」は太字］《あし》") opens no base.
    const ARange Notes = Markers.Note ? ReadNotes(S) : ARange();
    size_t OpenNote = 0;
    const auto InNote = [&](int32_t P) {
        while (OpenNote < Notes.size() && Notes[OpenNote].EndPosition < P) ++OpenNote;
        return OpenNote < Notes.size() && Notes[OpenNote].StartPosition < P;
    };
    // The picture note that ends just before a "《" at St and stands in for its picture.
    size_t NoteBefore = 0;
    const auto StandInBefore = [&](int32_t St) -> const RNote* {
        while (NoteBefore < Notes.size() && Notes[NoteBefore].EndPosition < St - 1) ++NoteBefore;
        if (NoteBefore >= Notes.size() || Notes[NoteBefore].EndPosition != St - 1) return nullptr;
        const RNote& Note = Notes[NoteBefore];
        return IsPictureStandIn(S, Note) && !Steps.Hidden(Note.StartPosition) ? &Note : nullptr;
    };
    for (const RRange& Span : Spans) {
        const int32_t St = Span.StartPosition;
        const int32_t En = Span.EndPosition;
        for (; NextBar < Bars.size() && Bars[NextBar] < St; ++NextBar)
            if (!InNote(Bars[NextBar])) Bar = Bars[NextBar];
        const bool Doubled = St < Len && S[static_cast<size_t>(St)] == u'《';
        const int32_t PreviousSpanStart = PreviousStart;
        PreviousStart = St;
        if (Doubled) continue;  // "《《強調》》" is web-novel emphasis, no ruby
        // A target ends before its "《": one before From starts there too.
        if (St - 1 < From) continue;

        RAozoraMarkupInfo Info;
        Info.Kind = akRubi;
        if (En - St - 1 > 0) Info.Text = View(S).substr(static_cast<size_t>(St), static_cast<size_t>(En - St - 1));
        if (Bar > 0 && (PreviousSpanStart == 0 || Bar > PreviousSpanStart)) {
            // The base ends at its last shown element: a note closing it ("｜ルビ※［＃米印］《るび》")
            // is drawn as the character before it, and a reading hung on a hidden "］" is never drawn.
            Info.TargetStartElement = Bar + 1;
            Info.TargetEndElement = Steps.ShownOrFirst(St - 1);
        } else if (const RNote* Picture = StandInBefore(St)) {
            // A picture note's stand-in is a base of its own: the text before it is another's.
            Info.TargetStartElement = Info.TargetEndElement = Picture->StartPosition;
        } else {
            const int32_t End = Steps.ShownOrFirst(St - 1);
            if (End < 1) continue;
            // The word is read in the text as written, so a base never runs back over the
            // hidden ruby or note before it ("漢字《かんじ》本《ほん》" gives "本" its own ruby).
            Info.TargetStartElement = Bases.StartOf(End);
            Info.TargetEndElement = End;
        }
        if (Info.TargetEndElement < Info.TargetStartElement || Info.TargetStartElement < 1) continue;
        // One begun before From that runs on into the stretch is in it (a base over a line end).
        if (Info.TargetEndElement < From || Info.TargetStartElement > To) continue;
        Info.Enable = true;
        Result.push_back(Info);
    }
    return Result;
}

RAozoraMarkupInfo GetAozoraRubiInfoOfPosition(const String& S, int32_t Position,
                                              const ABoolean& HiddenElements) {
    for (const RAozoraMarkupInfo& Info : GetAozoraRubiInfos(S, HiddenElements))
        if (Position >= Info.TargetStartElement && Position <= Info.TargetEndElement) return Info;
    return RAozoraMarkupInfo{};
}

AAozoraAccents GetAozoraAccents(const String& S, const ABoolean& /*HiddenElements*/) {
    AAozoraAccents Result;
    ForEachAccentBracket(S, [&](int32_t Open, int32_t Close) {
        ForEachAccentKey(S, Open, Close, [&](int32_t At, const RAccentRow& Row) {
            Result.push_back(RAozoraAccent{At, String(Row.Letter)});
        });
    });
    return Result;
}

AAozoraKunojitens GetAozoraKunojitens(const String& S, const ABoolean& HiddenElements) {
    AAozoraKunojitens Result;
    if (HiddenElements.empty()) return Result;
    const size_t Len = S.size();
    for (size_t At = FindInText(S, u"／"); At != String::npos; At = FindInText(S, u"／", At + 1)) {
        const int32_t P = static_cast<int32_t>(At) + 1;
        if (IsFlagged(HiddenElements, P)) continue;
        if (At + 1 < Len && S[At + 1] == u'＼')
            Result.push_back(RAozoraKunojiten{kjNormal, P});
        else if (At + 2 < Len && S[At + 1] == u'″' && S[At + 2] == u'＼')
            Result.push_back(RAozoraKunojiten{kjDakuten, P});
    }
    return Result;
}

// The notes that hold an element are the same between two places where a note's target begins
// or ends, so the index keeps, for each such stretch, the few notes whose records decide the
// answer. Going through the notes that hold an element in order, the kind is set by each small
// kind, return mark and okurigana, and the place (No, Length) by every note read while the kind
// is a small kind or none. So the kind comes from the last note that sets one, each text from the
// last note of its kind, and the place from the last note before the first return mark or
// okurigana that follows the last small kind (or from the last note when none follows); with no
// small kind among them, that holds only when the kind given was a small kind or none.
struct AAozoraMarkupInfo::RRowIndex {
    struct RStretch {
        int32_t KindNote = -1;   // the last note that sets a kind
        int32_t KaeriNote = -1;  // the last return mark
        int32_t OkuriNote = -1;  // the last okurigana
        int32_t PlaceNote = -1;  // the note that gives the place when the kind given is small or none
        int32_t PlaceNoteAfterOther = -1;  // the same when the kind given is another one
    };
    AInteger Bounds;                 // rising: stretch T is the elements Bounds[T] .. Bounds[T + 1] - 1
    std::vector<RStretch> Stretches;  // one fewer than Bounds
};

namespace {

// The small-character kind a note sets; sckNone for the notes that set none.
TSmallCharKind RowKindOfNote(TAozoraKind Kind) {
    switch (Kind) {
    case akVerticalRow: return sckVerticalRow;
    case akSmallUpper: return sckSmallUpper;
    case akSmallUnder: return sckSmallUnder;
    case akWarichu: return sckWarichu;
    case akKunten: return sckKaeri;
    case akOkuri: return sckOkuri;
    default: return sckNone;
    }
}

}  // namespace

const AAozoraMarkupInfo::RRowIndex& AAozoraMarkupInfo::RowIndex() const {
    if (const RRowIndex* Kept = RowIndex_.Kept.load(std::memory_order_acquire)) return *Kept;
    if (const std::shared_ptr<const RRowIndex> Held = RowIndex_.Index.load()) {
        RowIndex_.Kept.store(Held.get(), std::memory_order_release);
        return *Held;
    }
    auto Made = std::make_shared<RRowIndex>();
    std::vector<int32_t> ByStart, ByEnd;
    ReserveLarge(ByStart, Items_.size());
    ReserveLarge(Made->Bounds, 2 * Items_.size());
    for (size_t I = 0; I < Items_.size(); ++I)
        if (Items_[I].TargetStartElement <= Items_[I].TargetEndElement) {
            ByStart.push_back(static_cast<int32_t>(I));
            Made->Bounds.push_back(Items_[I].TargetStartElement);
            Made->Bounds.push_back(Items_[I].TargetEndElement + 1);
        }
    AInteger& Bounds = Made->Bounds;
    // Notes read in order mostly come sorted already (one after another along the paragraph):
    // a sorted list is only checked, never sorted again.
    if (!std::is_sorted(Bounds.begin(), Bounds.end())) std::sort(Bounds.begin(), Bounds.end());
    Bounds.erase(std::unique(Bounds.begin(), Bounds.end()), Bounds.end());
    ReserveLarge(ByEnd, ByStart.size());
    ByEnd.assign(ByStart.begin(), ByStart.end());
    const auto ByStartElement = [this](int32_t A, int32_t B) {
        return Items_[size_t(A)].TargetStartElement < Items_[size_t(B)].TargetStartElement;
    };
    const auto ByEndElement = [this](int32_t A, int32_t B) {
        return Items_[size_t(A)].TargetEndElement < Items_[size_t(B)].TargetEndElement;
    };
    if (!std::is_sorted(ByStart.begin(), ByStart.end(), ByStartElement))
        std::stable_sort(ByStart.begin(), ByStart.end(), ByStartElement);
    if (!std::is_sorted(ByEnd.begin(), ByEnd.end(), ByEndElement))
        std::stable_sort(ByEnd.begin(), ByEnd.end(), ByEndElement);
    // A sweep over the stretches with the notes that hold them, by role, in record order. The
    // sets' nodes come from one pool and go back to it (a note is put in and taken out of up to
    // three sets: one allocation each was most of the index's time).
    std::pmr::unsynchronized_pool_resource Pool;
    std::pmr::set<int32_t> All(&Pool), Small(&Pool), Other(&Pool), Kaeri(&Pool), Okuri(&Pool);
    auto Roles = [&](int32_t I) {
        const TAozoraKind Kind = Items_[size_t(I)].Kind;
        const TSmallCharKind Row = RowKindOfNote(Kind);
        std::array<std::pmr::set<int32_t>*, 3> Sets{&All, nullptr, nullptr};
        if (Row != sckNone) Sets[1] = Row <= sckWarichu ? &Small : &Other;
        if (Kind == akKunten) Sets[2] = &Kaeri;
        if (Kind == akOkuri) Sets[2] = &Okuri;
        return Sets;
    };
    auto Last = [](const std::pmr::set<int32_t>& Set) { return Set.empty() ? -1 : *Set.rbegin(); };
    ReserveLarge(Made->Stretches, Bounds.empty() ? 0 : Bounds.size() - 1);
    size_t NextStart = 0, NextEnd = 0;
    for (size_t T = 0; T + 1 < Bounds.size(); ++T) {
        const int32_t At = Bounds[T];
        for (; NextEnd < ByEnd.size() && Items_[size_t(ByEnd[NextEnd])].TargetEndElement + 1 == At; ++NextEnd)
            for (std::pmr::set<int32_t>* Set : Roles(ByEnd[NextEnd]))
                if (Set) Set->erase(ByEnd[NextEnd]);
        for (; NextStart < ByStart.size() && Items_[size_t(ByStart[NextStart])].TargetStartElement == At; ++NextStart)
            for (std::pmr::set<int32_t>* Set : Roles(ByStart[NextStart]))
                if (Set) Set->insert(ByStart[NextStart]);
        RRowIndex::RStretch R;
        const int32_t LastSmall = Last(Small);
        R.KindNote = std::max(LastSmall, Last(Other));
        R.KaeriNote = Last(Kaeri);
        R.OkuriNote = Last(Okuri);
        const auto FirstOther = Other.upper_bound(LastSmall);
        if (FirstOther == Other.end()) {
            R.PlaceNote = Last(All);
        } else {
            const auto Before = All.lower_bound(*FirstOther);
            R.PlaceNote = Before == All.begin() ? -1 : *std::prev(Before);
        }
        R.PlaceNoteAfterOther = LastSmall >= 0 ? R.PlaceNote : -1;
        Made->Stretches.push_back(R);
    }
    std::shared_ptr<const RRowIndex> Expected;
    std::shared_ptr<const RRowIndex> Built = std::move(Made);
    // Two threads may build at once; the first kept is the one every caller reads.
    if (!RowIndex_.Index.compare_exchange_strong(Expected, Built)) Built = Expected;
    RowIndex_.Kept.store(Built.get(), std::memory_order_release);
    return *Built;
}

void GetAozoraVerticalRowKind(const String& /*S*/, int32_t Element, const AAozoraMarkupInfo& Notes,
                              RSmallCharInfoForCharSize& Info) {
    if (Notes.empty()) return;
    const AAozoraMarkupInfo::RRowIndex& Index = Notes.RowIndex();
    const AInteger& Bounds = Index.Bounds;
    // Line breaking asks for the elements of a paragraph in rising order: the stretch of the last
    // answer, or one of the next few, holds the element, found without a search over the whole
    // index (whose misses grew with the paragraph). Kept per thread: the index is shared.
    thread_local const AAozoraMarkupInfo::RRowIndex* LastIndex = nullptr;
    thread_local size_t LastStretch = 0;
    size_t Stretch = SIZE_MAX;
    if (LastIndex == &Index && LastStretch + 1 < Bounds.size() && Bounds[LastStretch] <= Element) {
        size_t T = LastStretch;
        for (int Step = 0; Step < 8 && T + 1 < Bounds.size(); ++Step, ++T)
            if (Element < Bounds[T + 1]) {
                Stretch = T;
                break;
            }
    }
    if (Stretch == SIZE_MAX) {
        const auto After = std::upper_bound(Bounds.begin(), Bounds.end(), Element);
        if (After == Bounds.begin() || After == Bounds.end()) return;
        Stretch = static_cast<size_t>(After - Bounds.begin() - 1);
    }
    LastIndex = &Index;
    LastStretch = Stretch;
    const auto& R = Index.Stretches[Stretch];
    const int32_t Place = Info.Kind <= sckWarichu ? R.PlaceNote : R.PlaceNoteAfterOther;
    if (R.KindNote >= 0) Info.Kind = RowKindOfNote(Notes[size_t(R.KindNote)].Kind);
    if (R.KaeriNote >= 0) Info.KaeriStr = String(Notes[size_t(R.KaeriNote)].KaeriStr());
    if (R.OkuriNote >= 0) Info.OkuriStr = String(Notes[size_t(R.OkuriNote)].OkuriStr());
    if (Place >= 0) {
        const RAozoraMarkupInfo& Note = Notes[size_t(Place)];
        Info.No = Element - Note.TargetStartElement + 1;
        Info.Length = Note.TargetElementLength();
    }
}

RMadomidashi GetAozoraWindowHeading(const String& S, const AAozoraMarkupInfo& Notes, const ABoolean& Hidden) {
    RMadomidashi M;
    const RHiddenElements H(Hidden);
    for (const RAozoraMarkupInfo& Note : Notes) {
        if (Note.Kind < akHeadingMado3 || Note.Kind > akHeadingMado0 || !Note.Enable) continue;
        const int32_t Start = Note.TargetStartElement, End = Note.TargetEndElement;
        if (Start < 1 || End < Start || End > Length(S)) return M;
        for (int32_t I = 1; I < Start; ++I)
            if (!H.At(I)) return M;
        String Shown;
        for (int32_t I = Start; I <= End; ++I)
            if (!H.At(I)) Shown += S[static_cast<size_t>(I - 1)];
        if (Shown.empty()) return M;
        M.Enable = true;
        M.MadomidashiTargetStartElement = Start;
        M.MadomidashiTargetEndElement = End;
        M.MadomidashiTargetLength = End - Start + 1;
        M.MadomidashiTargetHankakuLength = GetHankakuLength(Shown);
        M.MadomidashiTargetCharLength = GetCharLength(Shown);
        M.MadomidashiFontScale = Note.FontScale;
        return M;
    }
    return M;
}

void AnalyzeAozoraBlock(const String& S, RAozoraBlock& Block) {
    RAozoraBlock& B = Block;
    // What the open blocks carry into this string.
    B.KaiPage = false;
    B.Madomidashi.Init();
    if (B.MidashiBlockDoing) {
        B.MidashiLevel = B.MidashiBlockLevel;
    } else {
        B.MidashiLevel = 0;
        B.MidashiBlockLevel = 0;
    }
    if (B.JisageBlockDoing) {
        B.JisageIndent = B.JisageBlockIndent;
    } else {
        B.JisageIndent.Init();
        B.JisageBlockIndent.Init();
    }
    if (B.JitukiBlockDoing) {
        B.JitukiEnable = true;
        B.JiyoseReverseIndentHankakuLength = 0;
    }
    if (B.JiyoseBlockDoing) {
        B.JitukiEnable = true;
        B.JiyoseReverseIndentHankakuLength = B.JiyoseBlockReverseIndentHankakuLength;
    }
    if (!B.JitukiBlockDoing && !B.JiyoseBlockDoing) {
        B.JitukiEnable = false;
        B.JiyoseReverseIndentHankakuLength = 0;
    }
    B.InLineJitukiJiyoseCharLength = 0;
    B.CenteringEnable = B.CenteringBlockDoing;
    if (B.JizumeBlockDoing) {
        B.JizumeJizumeHanakuLength = B.JizumeBlockJizumeHankakuLength;
    } else {
        B.JizumeJizumeHanakuLength = 0;
        B.JizumeBlockJizumeHankakuLength = 0;
    }
    B.KeikakomiKind = B.KeikakomBlockDoing ? kkMiddle : kkNone;
    B.BoldEnable = B.BoldBlockDoing;
    if (!B.BoldBlockDoing) B.BoldBlockEnable = false;
    B.ItalicEnable = B.ItalicBlockDoing;
    if (!B.ItalicBlockDoing) B.ItalicBlockEnable = false;
    if (B.FontSizeBlockDoing) {
        B.FontSizeSizeNumber = B.FontSizeBlockSizeNumber;
    } else {
        B.FontSizeSizeNumber = 0;
        B.FontSizeBlockSizeNumber = 0;
    }

    // The legend of symbols shows the notation as examples.
    if (S == u"【テキスト中に現れる記号について】") B.LegendDoing = true;
    if (B.LegendDoing) {
        const bool Rule = S.size() >= 2 && S.find_first_not_of(u'-') == String::npos;
        const bool OwnNote = S.starts_with(NoteOpen) && !S.starts_with(u"［＃］");
        if (Rule) B.LegendDoing = false;
        if (!OwnNote) return;
        B.LegendDoing = false;
    }

    const ARange Notes = ReadNotes(S);
    RMadomidashi WindowHeading;
    bool WindowHeadingRead = false;
    // The characters after the last in-line flush note are counted once, when the notes are read.
    int32_t FlushAfter = 0;
    const auto CountFlushedChars = [&]() {
        if (FlushAfter > 0) B.InLineJitukiJiyoseCharLength = VisibleCharsAfter(S, FlushAfter);
    };
    const auto SetIndent = [&B](auto&& Change) {
        Change(B.JisageIndent);
        Change(B.JisageBlockIndent);
    };
    for (const RNote& Note : Notes) {
        const View T = NoteText(S, Note);
        if (T == u"改ページ") B.KaiPage = true;

        // End notes close their block; the string that holds one keeps what it took over.
        if (T == u"ここで大見出し終わり" || T == u"ここで中見出し終わり" || T == u"ここで小見出し終わり") {
            B.MidashiBlockDoing = false;
            continue;
        }
        if (T == u"ここで字下げ終わり") { B.JisageBlockDoing = false; continue; }
        if (T == u"ここで地付き終わり") { B.JitukiBlockDoing = false; continue; }
        if (T == u"ここで字上げ終わり") { B.JiyoseBlockDoing = false; continue; }
        if (T == u"ここで中央揃え終わり") { B.CenteringBlockDoing = false; continue; }
        if (T == u"ここで字詰め終わり") { B.JizumeBlockDoing = false; continue; }
        if (T == u"ここで罫囲み終わり") {
            B.KeikakomBlockDoing = false;
            B.KeikakomiKind = B.KeikakomiKind == kkStart ? kkNone : kkEnd;
            continue;
        }
        if (T == u"ここで太字終わり") { B.BoldBlockDoing = false; continue; }
        if (T == u"ここで斜体終わり") { B.ItalicBlockDoing = false; continue; }
        if (T == u"ここで大きな文字終わり" || T == u"ここで小さな文字終わり") {
            B.FontSizeBlockDoing = false;
            continue;
        }

        const bool IsBlock = StartsWith(T, u"ここから");
        const View R = IsBlock ? T.substr(4) : View();

        // The note's own words follow its quoted target ("「見出し」は中見出し"): the target
        // may hold any text, "見出し" or "窓" included, and says nothing of the note's kind.
        View Command = T;
        if (StartsWith(T, u"「"))
            if (const size_t Close = T.rfind(u'」'); Close != npos) Command = T.substr(Close + 1);

        // Window heading: its note's size.
        int32_t MadoSize = -1;
        if (Contains(Command, u"窓見出し")) MadoSize = 0;
        else if (Contains(Command, u"窓大見出し")) MadoSize = 3;
        else if (Contains(Command, u"窓中見出し")) MadoSize = 2;
        else if (Contains(Command, u"窓小見出し")) MadoSize = 1;
        if (MadoSize >= 0) {
            // The heading is the target of the string's first window-heading note, when it opens
            // the string (the notes before it hidden): read once. The notes inside it take no
            // place, so its lengths are those of the characters shown.
            if (!WindowHeadingRead) {
                WindowHeadingRead = true;
                ABoolean Hidden;
                MakeAozoraHiddenElements(S, Hidden);
                WindowHeading = GetAozoraWindowHeading(S, GetAozoraMarkupInfos(S, true, false, Hidden), Hidden);
            }
            if (!WindowHeading.Enable) continue;
            B.Madomidashi = WindowHeading;
            B.Madomidashi.MadomidashiFontScale = MadoSize;
            continue;
        }

        if (!B.MidashiBlockDoing && Contains(Command, u"見出し")) {
            // An in-line or window heading is laid out with its paragraph: nothing after it
            // in this string is paragraph-level.
            if (Contains(Command, u"同行") || Contains(Command, u"窓")) {
                CountFlushedChars();
                return;
            }
            if (IsBlock) B.MidashiBlockDoing = true;
            const size_t At = Command.find(u"見出し");
            const Char Size = At > 0 ? Command[At - 1] : Char(0);
            const int32_t Level = Size == u'大' ? 1 : Size == u'中' ? 2 : Size == u'小' ? 3 : 0;
            B.MidashiLevel = Level;
            if (Level > 0) B.MidashiBlockLevel = Level;
            continue;
        }

        // The number before the next "字下げ" after "折り返して" in R; Default without one.
        const auto WrapIndent = [&R](int32_t Default, bool& Present) {
            const size_t Fold = R.find(u"折り返して");
            Present = Fold != npos;
            if (!Present) return Default;
            const size_t From = Fold + 5;
            const size_t Jisage = R.find(u"字下げ", From);
            return ReadCharCount(R.substr(From, Jisage == npos ? npos : Jisage - From), Default);
        };

        if (Contains(R, u"改行天付き")) {
            B.JisageBlockDoing = true;
            bool Fold = false;
            const int32_t N = WrapIndent(0, Fold);
            if (N < 0) continue;
            SetIndent([N](RIndent& I) {
                I.Enable = true;
                I.IndentHankakuLength = 2 * N;
                I.TopIndentEnable = true;
                I.TopIndentHankakuLength = 0;
            });
        } else if (Contains(T, u"字下げ")) {
            if (IsBlock) B.JisageBlockDoing = true;
            const size_t From = IsBlock ? 4 : 0;
            const size_t Jisage = T.find(u"字下げ");
            const View Number = Jisage > From ? T.substr(From, Jisage - From) : View();
            const int32_t N = Number.empty() ? -1 : ReadCharCount(Number, -1);
            if (N < 0) continue;
            SetIndent([N](RIndent& I) {
                I.Enable = true;
                I.IndentHankakuLength = 2 * N;
                I.TopIndentHankakuLength = 2 * N;
            });
            bool Fold = false;
            const int32_t M = WrapIndent(0, Fold);
            if (Fold) {
                if (M < 0) continue;
                // "ここから2字下げ、折り返して3字下げ": first lines 4, the others 6.
                SetIndent([M](RIndent& I) {
                    I.IndentHankakuLength = 2 * M;
                    I.TopIndentEnable = true;
                });
            }
        } else if (!B.JitukiBlockDoing && Contains(T, u"地付き")) {
            if (IsBlock) B.JitukiBlockDoing = true;
            B.JitukiEnable = true;
            if (Note.StartPosition > 1) FlushAfter = Note.EndPosition;
            B.JiyoseReverseIndentHankakuLength = 0;
        } else if (!B.JiyoseBlockDoing && Contains(T, u"字上げ")) {
            // "地から3字上げ", "ここから地から3字上げ"
            const size_t From = IsBlock ? 7 : 3;
            const size_t Jiage = T.find(u"字上げ");
            const View Number = Jiage > From ? T.substr(From, Jiage - From) : View();
            const int32_t N = Number.empty() ? 0 : ReadCharCount(Number, 0);
            if (N <= 0) continue;
            if (IsBlock) B.JiyoseBlockDoing = true;
            B.JitukiEnable = true;
            if (Note.StartPosition > 1) FlushAfter = Note.EndPosition;
            B.JiyoseReverseIndentHankakuLength = 2 * N;
            B.JiyoseBlockReverseIndentHankakuLength = 2 * N;
        } else if (!B.CenteringBlockDoing && Contains(T, u"中央揃え")) {
            if (IsBlock) B.CenteringBlockDoing = true;
            B.CenteringEnable = true;
        } else if (IsBlock && !B.JizumeBlockDoing && Contains(T, u"字詰め")) {
            // "ここから30字詰め"
            const size_t Jizume = T.find(u"字詰め");
            const int32_t N = Jizume > 4 ? ReadCharCount(T.substr(4, Jizume - 4), 0) : 0;
            if (N <= 0) continue;
            B.JizumeBlockDoing = true;
            B.JizumeJizumeHanakuLength = 2 * N;
            B.JizumeBlockJizumeHankakuLength = 2 * N;
        } else if (IsBlock && !B.BoldBlockDoing && Contains(T, u"太字")) {
            B.BoldBlockDoing = true;
            B.BoldEnable = true;
            B.BoldBlockEnable = true;
        } else if (IsBlock && !B.ItalicBlockDoing && Contains(T, u"斜体")) {
            B.ItalicBlockDoing = true;
            B.ItalicEnable = true;
            B.ItalicBlockEnable = true;
        } else if (IsBlock && !B.FontSizeBlockDoing && T.size() >= 12 && T.substr(9, 3) == u"な文字") {
            // "ここから2段階大きな文字"
            const int32_t N = ReadNumber(T.substr(4, 1), 0);
            if (N <= 0) continue;
            B.FontSizeBlockDoing = true;
            const int32_t Size = T[7] == u'大' ? N : -N;
            B.FontSizeSizeNumber = Size;
            B.FontSizeBlockSizeNumber = Size;
        } else if (IsBlock && Contains(T, u"罫囲み")) {
            B.KeikakomBlockDoing = true;
            B.KeikakomiKind = kkStart;
        }
    }
    CountFlushedChars();
}

namespace {

int32_t MarkAozoraHiddenElements(const String& S, ABoolean& HiddenElements) {
    const size_t Size = S.size() + 1;
    if (HiddenElements.size() < Size) HiddenElements.resize(Size, false);
    int32_t Count = 0;
    const RMarkers Markers = ScanMarkers(S);
    if (Markers.Note) {
        Count += MarkEnclosedSpans(S, NoteOpen, NoteClose, true, HiddenElements);
        // Before the rubies are flagged: a stand-in inside a reading stays hidden with it.
        if (Markers.Ruby) {
            int32_t Outer = 0;  // the end of the notes before: one inside another stays hidden
            for (const RNote& Note : ReadNotes(S)) {
                if (Note.StartPosition > Outer && IsPictureStandIn(S, Note) &&
                    HiddenElements[static_cast<size_t>(Note.StartPosition)]) {
                    HiddenElements[static_cast<size_t>(Note.StartPosition)] = false;
                    --Count;
                }
                Outer = std::max(Outer, Note.EndPosition);
            }
        }
    }
    if (Markers.Ruby) {
        const int32_t RubyCount = MarkEnclosedSpans(S, RubyOpen, RubyClose, true, HiddenElements);
        Count += RubyCount;
        if (RubyCount > 0)
            for (int32_t Bar : Markers.Bars) Flag(HiddenElements, Bar, Count);
    }
    if (Markers.Accent) ForEachAccentSign(S, [&](int32_t I) { Flag(HiddenElements, I, Count); });
    const size_t Len = S.size();
    for (int32_t P : Markers.Slashes) {
        const size_t At = static_cast<size_t>(P) - 1;
        if (IsFlagged(HiddenElements, P)) continue;
        if (At + 1 < Len && S[At + 1] == u'＼') {
            Flag(HiddenElements, P + 1, Count);
        } else if (At + 2 < Len && S[At + 1] == u'″' && S[At + 2] == u'＼') {
            Flag(HiddenElements, P + 1, Count);
            Flag(HiddenElements, P + 2, Count);
        }
    }
    return Count;
}

// The mask of the last long string flagged from nothing on this thread. One edit of a long
// paragraph asks for it more than once (the paragraph's notes, its line breaking), each time over
// the same text.
struct RHiddenMemo {
    String Text;
    ABoolean Mask;
    int32_t Count = 0;
};
constexpr size_t MemoFrom = size_t(1) << 16;

}  // namespace

int32_t MakeAozoraHiddenElements(const String& S, ABoolean& HiddenElements) {
    // Only an empty array takes the kept mask: flags already set change what a repeat mark
    // hides.
    if (S.size() < MemoFrom || !HiddenElements.empty()) return MarkAozoraHiddenElements(S, HiddenElements);
    thread_local RHiddenMemo Memo;
    // Compared as bytes: the string's own comparison orders element by element.
    if (Memo.Text.size() != S.size() || std::memcmp(Memo.Text.data(), S.data(), S.size() * sizeof(Char)) != 0) {
        ABoolean Mask;
        Memo.Count = MarkAozoraHiddenElements(S, Mask);
        Memo.Mask = std::move(Mask);
        Memo.Text.assign(S);
    }
    HiddenElements = Memo.Mask;
    return Memo.Count;
}

void DeleteAozoraMarkup(String& S) {
    if (S.empty()) return;
    if (S.find(NoteOpen) != String::npos) DeleteEnclosedTexts(NoteOpen, NoteClose, true, S);

    // Ruby goes exactly as the view hides it (a doubled "《《" is no ruby), and every bar with it.
    ABoolean Cut;
    const auto CutFlagged = [&S, &Cut]() {
        String Kept;
        Kept.reserve(S.size());
        for (size_t I = 0; I < S.size(); ++I)
            if (!Cut[I + 1]) Kept += S[I];
        S.swap(Kept);
    };
    const bool HasRuby = S.find(RubyOpen) != String::npos;
    const bool HasBar = S.find(u'｜') != String::npos;
    if (HasRuby || HasBar) {
        Cut.assign(S.size() + 1, false);
        if (HasRuby) MarkEnclosedSpans(S, RubyOpen, RubyClose, true, Cut);
        for (size_t I = 0; I < S.size(); ++I)
            if (S[I] == u'｜') Cut[I + 1] = true;
        CutFlagged();
    }

    // Accented letters keep their letters and lose their accent signs and brackets.
    if (S.find(u'〔') != String::npos || S.find(u'〕') != String::npos) {
        Cut.assign(S.size() + 1, false);
        ForEachAccentBracket(S, [&](int32_t Open, int32_t Close) {
            ForEachAccentKey(S, Open, Close, [&](int32_t At, const RAccentRow& Row) {
                Cut[static_cast<size_t>(At) + View(Row.Key).size() - 1] = true;
            });
            Cut[static_cast<size_t>(Open)] = Cut[static_cast<size_t>(Close)] = true;
        });
        CutFlagged();
    }

    // The long repeat marks become their single characters.
    if (S.find(u'／') != String::npos) {
        String Kept;
        Kept.reserve(S.size());
        for (size_t I = 0; I < S.size(); ++I) {
            if (S[I] == u'／' && I + 1 < S.size() && S[I + 1] == u'＼') {
                Kept += u'〱';
                ++I;
            } else if (S[I] == u'／' && I + 2 < S.size() && S[I + 1] == u'″' && S[I + 2] == u'＼') {
                Kept += u'〲';
                I += 2;
            } else {
                Kept += S[I];
            }
        }
        S.swap(Kept);
    }
}

String AozoraRubiShownText(std::u16string_view Reading) {
    String R;
    R.reserve(Reading.size());
    for (size_t I = 0; I < Reading.size(); ++I) {
        if (Reading.substr(I, 2) == View(NoteOpen)) {
            // A note inside a reading is hidden as in the text; a gaiji's "※" before it becomes
            // the character the note gives.
            int32_t Depth = 0;
            size_t Close = I;
            for (; Close < Reading.size(); ++Close) {
                if (Reading.substr(Close, 2) == View(NoteOpen)) ++Depth;
                else if (Reading[Close] == u'］' && --Depth == 0) break;
            }
            if (Close >= Reading.size()) {
                R += Reading.substr(I);
                break;
            }
            String Replacement;
            if (!R.empty() && R.back() == u'※' && ReadCharacterCode(Reading.substr(I + 2, Close - I - 2), Replacement) &&
                !Replacement.empty()) {
                R.pop_back();
                R += Replacement;
            }
            I = Close;
        } else if (Reading.substr(I, 2) == View(u"／＼")) {
            R += u"〱　";
            ++I;
        } else if (Reading.substr(I, 3) == View(u"／″＼")) {
            R += u"〲　";
            I += 2;
        } else {
            R += Reading[I];
        }
    }
    return R;
}

String JisCodeTextToText(const String& CodeText) {
    const int32_t L = Length(CodeText);
    if (L < 5 || L > 7) return String();
    const int32_t Plane = TextToInt(Copy(CodeText, 1, 1), 0);
    int32_t Row = 0;
    int32_t Cell = 0;
    if (L == 7) {
        Row = TextToInt(Copy(CodeText, 3, 2), 0);
        Cell = TextToInt(Copy(CodeText, 6, 2), 0);
    } else if (L == 5) {
        Row = TextToInt(Copy(CodeText, 3, 1), 0);
        Cell = TextToInt(Copy(CodeText, 5, 1), 0);
    } else if (CodeText[3] == u'-') {
        Row = TextToInt(Copy(CodeText, 3, 1), 0);
        Cell = TextToInt(Copy(CodeText, 5, 2), 0);
    } else {
        Row = TextToInt(Copy(CodeText, 3, 2), 0);
        Cell = TextToInt(Copy(CodeText, 6, 1), 0);
    }
    return Jis0213ToText(Plane, Row, Cell);
}

String ReplaceAozoraGaijiCodes(const String& S) {
    if (S.size() <= 4) return S;
    const size_t Dash1 = S.find(u'-');
    if (Dash1 == String::npos) return S;
    const size_t Dash2 = S.find(u'-', Dash1 + 1);
    if (Dash2 == String::npos) return S;
    const size_t Close = S.find(u'］', Dash2 + 1);
    if (Close == String::npos) return S;
    const size_t Open = View(S).substr(0, Dash1).rfind(u"［＃");
    if (Open == npos) return S;
    // The "※" before the note goes with it; a note without one replaces only itself.
    const size_t From = Open > 0 && S[Open - 1] == u'※' ? Open - 1 : Open;
    const String Code = S.substr(Dash1 - 1, Close - (Dash1 - 1));
    return S.substr(0, From) + JisCodeTextToText(Code) + S.substr(Close + 1);
}
