// Visible characters, hidden elements and half-width columns: the stepping every other routine
// of the library (and every caret move, count and wrap of the editor) is built on.

#include "base/Unit_Str.h"

#include <climits>

#include "base/Unit_StrKernel.h"

using namespace StrKernel;

RStrOption StrOption;
bool& StrAdvancedUnicodeEnable = StrOption.AdvancedUnicodeEnable;
int32_t& StrTabLength = StrOption.TabLength;
String& StrVerticalRowChar = StrOption.VerticalRowChar;
constinit thread_local const RStrOption* ThreadOwnStrOption = nullptr;

// ---------------------------------------------------------------------------------------------
// Element tests
// ---------------------------------------------------------------------------------------------

bool IsHighSurrogateAt(const String& Text, int32_t I) {
    const RText T(Text);
    return T.InRange(I) && IsHigh(T.At(I));
}

bool IsLowSurrogateAt(const String& Text, int32_t I) {
    const RText T(Text);
    return T.InRange(I) && IsLow(T.At(I));
}

uint32_t GetCodePointAt(const String& Text, int32_t I) { return CodePointAt(RText(Text), I); }

bool IsSkinToneModifierAt(const String& Text, int32_t I) { return IsSkinToneAt(RText(Text), I); }

int32_t GetVariationSelectorLength(const String& Text, int32_t I) {
    return SelectorLengthAt(RText(Text), I);
}

bool IsVariationSelectorAt(const String& Text, int32_t I) { return SelectorLengthAt(RText(Text), I) > 0; }

int32_t GetCombiningMarkLength(const String& Text, int32_t I) {
    return CombiningLengthAt(RText(Text), I);
}

bool IsCombiningMarkAt(const String& Text, int32_t I) { return CombiningLengthAt(RText(Text), I) > 0; }

bool IsZeroWidthJoinerAt(const String& Text, int32_t I) { return IsJoinerAt(RText(Text), I); }

bool IsHankakuCharAt(const String& Text, int32_t I, const RStrOption& Option) {
    return IsHankakuAt(RText(Text), I, Option.AdvancedUnicodeEnable);
}

// ---------------------------------------------------------------------------------------------
// Visible characters
// ---------------------------------------------------------------------------------------------

int32_t GetNextCharElement(const String& Text, int32_t I, RHiddenElements HiddenElements,
                           const RStrOption& Option) {
    return NextChar(RText(Text), I, HiddenElements, Option.AdvancedUnicodeEnable);
}

int32_t GetCharTopElement(const String& Text, int32_t I, RHiddenElements HiddenElements,
                          const RStrOption& Option) {
    return CharTop(RText(Text), I, HiddenElements, Option.AdvancedUnicodeEnable);
}

namespace {

// No flag of Mask in [From, To] is set (flags past its end count as not set).
bool NoneHidden(const ABoolean& Mask, int32_t From, int32_t To) {
    const int64_t Size = static_cast<int64_t>(Mask.size());
    if (From >= Size) return true;
#if defined(__GLIBCXX__)
    // libstdc++ keeps the flags in whole words from the first.
    const auto* Words = Mask.begin()._M_p;
    constexpr int64_t Bits = sizeof(*Words) * 8;
    const int64_t Last = std::min<int64_t>(To, Size - 1);
    for (int64_t W = From / Bits; W <= Last / Bits; ++W) {
        auto Word = Words[W];
        if (W == From / Bits) Word &= ~decltype(Word){0} << (From % Bits);
        if (W == Last / Bits && Last % Bits != Bits - 1) Word &= (decltype(Word){1} << (Last % Bits + 1)) - 1;
        if (Word != 0) return false;
    }
    return true;
#else
    for (int64_t I = From; I <= To && I < Size; ++I)
        if (Mask[static_cast<size_t>(I)]) return false;
    return true;
#endif
}

}  // namespace

AInteger CalcCharTopElements(const String& Text, RHiddenElements HiddenElements, const RStrOption& Option) {
    AInteger Result;
    CalcCharTopElements(Text, HiddenElements, Result, Option);
    return Result;
}

void CalcCharTopElements(const String& Text, RHiddenElements HiddenElements, AInteger& Result,
                         const RStrOption& Option) {
    const RText T(Text);
    const bool Advanced = Option.AdvancedUnicodeEnable;
    Result.resize(static_cast<size_t>(T.Len));
    size_t Count = 0;
    const ABoolean* Mask = HiddenElements.Mask();
    const int64_t MaskSize = Mask != nullptr ? static_cast<int64_t>(Mask->size()) : 0;
    // No run of 64 is tried again before the element after the last one that spoilt a try (a
    // dash or an ellipsis in every 64 elements made each step look at the 64 ahead again).
    int32_t NextTry = 1;
    for (int32_t B = SkipHidden(T, 1, HiddenElements); B <= T.Len;) {
        // 64 simple elements in a row, none of them hidden (nor the one after): 64 characters of
        // one element each (the quick step below, 64 times).
        if (B >= NextTry && B + 64 <= T.Len && (MaskSize == 0 || NoneHidden(*Mask, B, B + 64))) {
            int32_t Spoilt = 0;
            for (int32_t I = B + 64; I >= B; --I)
                if (!IsLoneElement(T.At(I))) {
                    Spoilt = I;
                    break;
                }
            if (Spoilt == 0) {
                for (int32_t I = 0; I < 64; ++I) Result[Count + static_cast<size_t>(I)] = B + I;
                Count += 64;
                B += 64;
                continue;
            }
            NextTry = Spoilt + 1;
        }
        Result[Count++] = B;
        // Most text: an element of its own followed by a shown one that extends nothing, where
        // the next character begins right after (as NextChar finds).
        const Char C = T.At(B);
        if (B < T.Len && !(C >= 0xD800 && C <= 0xDFFF) && C != ZeroWidthJoiner && !HiddenElements.At(B + 1) &&
            (!Advanced || CannotExtend(T.At(B + 1))))
            ++B;
        else
            B = NextChar(T, B, HiddenElements, Advanced);
    }
    Result.resize(Count);
}

int32_t GetFirstTextElement(const String& Text, RHiddenElements HiddenElements) {
    if (Text.empty()) return 1;
    return SkipHidden(RText(Text), 1, HiddenElements);
}

int32_t GetCharElementLength(const String& Text, int32_t I, const RStrOption& Option) {
    const RText T(Text);
    if (!T.InRange(I)) return 0;
    // Measured from the character's own start: stepping forward from an element inside it (a
    // second skin-tone modifier, a selector after marks) can reach past its end into the next one.
    const RCharSpan Span = CharSpanAt(T, I, Option.AdvancedUnicodeEnable);
    return Span.Next - Span.Top;
}

// ---------------------------------------------------------------------------------------------
// Counting
// ---------------------------------------------------------------------------------------------

int32_t GetCharLengthInRange(const String& Text, int32_t Start, int32_t End,
                             RHiddenElements HiddenElements, const RStrOption& Option) {
    const RText T(Text);
    if (T.Len == 0) return 0;
    if (End > T.Len) End = T.Len;
    // A start before the text counts from the first element, not one character more.
    int32_t E = Start < 1 ? 1 : Start;
    int32_t Count = 0;
    const bool Advanced = Option.AdvancedUnicodeEnable;
    while (E <= End) {
        E = NextChar(T, E, HiddenElements, Advanced);
        ++Count;
    }
    return Count;
}

int32_t GetCharLength(const String& Text, const RStrOption& Option) {
    return GetCharLengthInRange(Text, 1, INT_MAX, {}, Option);
}

int32_t GetCharLengthWithoutLineBreak(const String& Text, bool ExcludeSpaces, const RStrOption& Option) {
    int32_t Count = GetCharLength(Text, Option);
    const size_t Len = Text.size();
    for (size_t K = 0; K < Len; ++K) {
        const Char C = Text[K];
        if (C == u'\r' && K + 1 < Len && Text[K + 1] == u'\n') {
            Count -= 2;
            ++K;
        } else if (ExcludeSpaces && (C == u' ' || C == u'\u3000')) {
            --Count;
        }
    }
    return Count;
}

int32_t ElementToCharIndex(const String& Text, int32_t I, RHiddenElements HiddenElements,
                           const RStrOption& Option) {
    const RText T(Text);
    if (T.Len == 0) return 0;
    const bool Advanced = Option.AdvancedUnicodeEnable;
    int32_t N = 1;
    for (int32_t E = 1; E < I;) {
        E = NextChar(T, E, HiddenElements, Advanced);
        ++N;
        if (E > T.Len) break;
    }
    return N;
}

int32_t ElementToCharIndexFrom(const String& Text, int32_t Start, int32_t I,
                               RHiddenElements HiddenElements, const RStrOption& Option) {
    const RText T(Text);
    if (T.Len == 0) return 1;
    Start = SkipHidden(T, Start < 1 ? 1 : Start, HiddenElements);
    if (Start >= I) return 1;
    const bool Advanced = Option.AdvancedUnicodeEnable;
    int32_t N = 1;
    for (int32_t E = Start; E < I && E <= T.Len;) {
        E = NextChar(T, E, HiddenElements, Advanced);
        ++N;
    }
    return N;
}

int32_t CharIndexToElement(const String& Text, int32_t Start, int32_t N,
                           RHiddenElements HiddenElements, const RStrOption& Option) {
    const RText T(Text);
    if (T.Len == 0) return 1;
    int32_t E = SkipHidden(T, Start < 1 ? 1 : Start, HiddenElements);
    const bool Advanced = Option.AdvancedUnicodeEnable;
    for (int32_t K = 1; K < N; ++K) {
        E = NextChar(T, E, HiddenElements, Advanced);
        if (E > T.Len) return T.Len + 1;
    }
    return E;
}

// ---------------------------------------------------------------------------------------------
// Reading characters
// ---------------------------------------------------------------------------------------------

String GetCharAtElement(const String& Text, int32_t I, const RStrOption& Option) {
    const RText T(Text);
    if (!T.InRange(I)) return String();
    const RCharSpan Span = CharSpanAt(T, I, Option.AdvancedUnicodeEnable);
    return Text.substr(static_cast<size_t>(Span.Top - 1), static_cast<size_t>(Span.Next - Span.Top));
}

String GetCharAtCharIndex(const String& Text, int32_t N, const RStrOption& Option) {
    const RText T(Text);
    if (N < 1 || T.Len == 0) return String();  // there is no character before the first
    const bool Advanced = Option.AdvancedUnicodeEnable;
    int32_t E = 1;
    for (int32_t K = 1; K < N; ++K) {
        E = NextChar(T, E, {}, Advanced);
        if (E > T.Len) return String();
    }
    return GetCharAtElement(Text, E, Option);
}

String LeftChars(const String& Text, int32_t N, bool AddEllipsis, int32_t EllipsisKind,
                 const RStrOption& Option) {
    if (N <= 0) return String();
    const RText T(Text);
    if (T.Len <= N) return Text;
    // Find the end of the first N - 1 characters and whether there are N at all.
    const bool Advanced = Option.AdvancedUnicodeEnable;
    int32_t E = 1;
    int32_t CutEnd = 1;
    int32_t Count = 0;
    while (E <= T.Len && Count < N) {
        E = NextChar(T, E, {}, Advanced);
        ++Count;
        if (Count == N - 1) CutEnd = E;
    }
    if (Count < N) return Text;
    String Result = Text.substr(0, static_cast<size_t>(CutEnd - 1));
    if (AddEllipsis) {
        if (EllipsisKind == 0) Result += u"...";
        else if (EllipsisKind == 1) Result += u"\u2026";
    }
    return Result;
}

// ---------------------------------------------------------------------------------------------
// Half-width columns
// ---------------------------------------------------------------------------------------------

int32_t CharIndexToHankakuColumn(const String& Text, int32_t N, RHiddenElements HiddenElements,
                                 const RStrOption& Option) {
    const RText T(Text);
    const bool Advanced = Option.AdvancedUnicodeEnable;
    int32_t Col = 1;
    int32_t E = 1;
    for (int32_t K = 1; K < N && E <= T.Len; ++K) {
        Col = AddCharWidth(T, E, Col, Option);
        E = NextChar(T, E, HiddenElements, Advanced);
    }
    return Col;
}

int32_t GetCharHankakuLength(const String& Text, int32_t N, RHiddenElements HiddenElements,
                             const RStrOption& Option) {
    return CharIndexToHankakuColumn(Text, N + 1, HiddenElements, Option) -
           CharIndexToHankakuColumn(Text, N, HiddenElements, Option);
}

int32_t ElementToHankakuColumn(const String& Text, int32_t Start, int32_t I,
                               RHiddenElements HiddenElements, const RStrOption& Option) {
    return CharIndexToHankakuColumn(
        Text, ElementToCharIndexFrom(Text, Start, I, HiddenElements, Option), HiddenElements, Option);
}

int32_t GetHankakuLength(const String& Text, const RStrOption& Option) {
    // One walk: the same as the column at Length + 1, less 1. A character of one element that
    // nothing can extend (most of any text) is measured without the general stepping; measured,
    // this doubles the speed over a Japanese novel.
    const RText T(Text);
    const bool Advanced = Option.AdvancedUnicodeEnable;
    int32_t Col = 1;
    int32_t E = 1;
    while (E <= T.Len) {
        const Char C = T.At(E);
        if (E < T.Len && C != u'\t' && C != ZeroWidthJoiner && !IsHigh(C) && CannotExtend(T.At(E + 1))) {
            Col += InHankakuRange(C) ? 1 : 2;
            ++E;
            continue;
        }
        Col = AddCharWidth(T, E, Col, Option);
        E = NextChar(T, E, {}, Advanced);
    }
    return Col - 1;
}

int32_t HankakuColumnToElement(const String& Text, int32_t Start, int32_t Col,
                               RHiddenElements HiddenElements, const RStrOption& Option) {
    if (Col <= 1) return 1;
    const RText T(Text);
    const bool Advanced = Option.AdvancedUnicodeEnable;
    int32_t Column = 1;
    for (int32_t E = Start < 1 ? 1 : Start; E <= T.Len;) {
        Column = AddCharWidth(T, E, Column, Option);
        E = NextChar(T, E, HiddenElements, Advanced);
        if (Column >= Col) return E;
    }
    return T.Len + 1;
}

int32_t HankakuColumnToCharIndex(const String& Text, int32_t Col, RHiddenElements HiddenElements,
                                 const RStrOption& Option) {
    return ElementToCharIndexFrom(Text, 1, HankakuColumnToElement(Text, 1, Col, HiddenElements, Option),
                                  HiddenElements, Option);
}
