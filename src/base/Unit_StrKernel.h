#pragma once
// Inline kernels of Unit_Str shared by its .cpp files; not part of the public interface.
//
// They work on a raw UTF-16 buffer (S, Len) with the same 1-based element indexes as the public
// routines (S[I - 1] is element I), so the hot stepping loops neither copy nor bounds-check more
// than the rules need.

#include <cstdint>

#include "base/Unit_Str.h"
#include "base/Unit_StrElement.h"

namespace StrKernel {

inline bool IsHigh(Char C) { return C >= 0xD800 && C <= 0xDBFF; }
inline bool IsLow(Char C) { return C >= 0xDC00 && C <= 0xDFFF; }
inline constexpr Char ZeroWidthJoiner = 0x200D;

// A buffer view with 1-based element access.
struct RText {
    const Char* S;
    int32_t Len;

    explicit RText(const String& Text) : S(Text.data()), Len(static_cast<int32_t>(Text.size())) {}
    RText(const Char* AS, int32_t ALen) : S(AS), Len(ALen) {}
    Char At(int32_t I) const { return S[I - 1]; }
    bool InRange(int32_t I) const { return I >= 1 && I <= Len; }
};

inline uint32_t CodePointAt(RText T, int32_t I) {
    if (!T.InRange(I)) return 0;
    const Char C = T.At(I);
    if (IsLow(C)) {
        if (I >= 2 && IsHigh(T.At(I - 1)))
            return 0x10000u + ((uint32_t(T.At(I - 1)) - 0xD800u) << 10) + (uint32_t(C) - 0xDC00u);
        return 0;
    }
    if (IsHigh(C)) {
        if (I < T.Len && IsLow(T.At(I + 1)))
            return 0x10000u + ((uint32_t(C) - 0xD800u) << 10) + (uint32_t(T.At(I + 1)) - 0xDC00u);
        return 0;
    }
    return C;
}

// True when element C cannot start a skin-tone modifier, a selector, a combining mark or a
// joiner at its place, so the stepping rules need not look further. Low surrogates are kept
// as candidates because the tests read a pair's code point from either half.
inline bool CannotExtend(Char C) {
    if (C < 0x0300) return true;
    if (C == 0x200D || IsCombiningMarkElement(C)) return false;
    if (C >= 0xFE00 && C <= 0xFE0F) return false;
    if (C >= 0xD800 && C <= 0xDFFF) return !(C == 0xD83C || C == 0xDB40 || IsLow(C));
    return true;
}

inline bool IsSkinToneAt(RText T, int32_t I) {
    const uint32_t Cp = CodePointAt(T, I);
    return Cp >= 0x1F3FB && Cp <= 0x1F3FF;
}

inline int32_t SelectorLengthAt(RText T, int32_t I) {
    const uint32_t Cp = CodePointAt(T, I);
    if (Cp >= 0xFE00 && Cp <= 0xFE0F) return 1;
    if (Cp >= 0xE0100 && Cp <= 0xE01EF) return 2;
    return 0;
}

inline int32_t CombiningLengthAt(RText T, int32_t I) {
    const uint32_t Cp = CodePointAt(T, I);
    return Cp <= 0xFFFF && IsCombiningMarkElement(static_cast<Char>(Cp)) ? 1 : 0;
}

inline bool IsJoinerAt(RText T, int32_t I) { return T.InRange(I) && T.At(I) == ZeroWidthJoiner; }

// A regional indicator letter (U+1F1E6..U+1F1FF) starts at element I. Two of them side by side
// are one flag (🇯🇵): one character, drawn in one cell.
inline bool IsRegionalIndicatorAt(RText T, int32_t I) {
    if (I < 1 || I >= T.Len || T.At(I) != 0xD83C) return false;
    const Char L = T.At(I + 1);
    return L >= 0xDDE6 && L <= 0xDDFF;
}

// Stepping works on units: a high surrogate followed by a low one is one unit of two elements,
// every other element (a lone surrogate among them) a unit of one. A unit is hidden when its
// first element is.
inline int32_t UnitLength(RText T, int32_t I) {
    return (I < T.Len && IsHigh(T.At(I)) && IsLow(T.At(I + 1))) ? 2 : 1;
}

// The first element of the unit that holds element I (1 <= I <= Len).
inline int32_t UnitTop(RText T, int32_t I) {
    return (I > 1 && IsLow(T.At(I)) && IsHigh(T.At(I - 1))) ? I - 1 : I;
}

// C, or the first unit after C that is not hidden (Len + 1 when none); C starts a unit.
inline int32_t SkipHidden(RText T, int32_t C, const RHiddenElements& Hidden) {
    if (Hidden.IsEmpty()) return C;
    while (C <= T.Len && Hidden.At(C)) C += UnitLength(T, C);
    return C;
}

// The start of the last unit before the unit at P that is not hidden; 0 when none.
inline int32_t PreviousShownUnit(RText T, int32_t P, const RHiddenElements& Hidden) {
    int32_t Q = P - 1;
    if (Q >= 1) Q = UnitTop(T, Q);
    while (Q >= 1 && Hidden.At(Q)) {
        --Q;
        if (Q >= 1) Q = UnitTop(T, Q);
    }
    return Q < 1 ? 0 : Q;
}

// Whether the unit at P can only continue a character: a joiner, a skin-tone modifier, a
// selector or a combining mark.
inline bool IsExtensionAt(RText T, int32_t P) {
    const Char C = T.At(P);
    if (CannotExtend(C)) return false;
    return C == ZeroWidthJoiner || IsSkinToneAt(T, P) || SelectorLengthAt(T, P) > 0 || CombiningLengthAt(T, P) > 0;
}

// The end of a character whose base ends before C, over the modifier, selectors, marks and
// joiner links that follow (kept out of line: most characters have none).
[[gnu::noinline]] inline int32_t ExtendChar(RText T, int32_t C, const RHiddenElements& Hidden) {
    const int32_t Len = T.Len;
    if (IsSkinToneAt(T, C)) C = SkipHidden(T, C + 2, Hidden);
    for (int32_t L; C <= Len && (L = SelectorLengthAt(T, C)) > 0;) C = SkipHidden(T, C + L, Hidden);
    for (int32_t L; C <= Len && (L = CombiningLengthAt(T, C)) > 0;) C = SkipHidden(T, C + L, Hidden);
    while (C <= Len && T.At(C) == ZeroWidthJoiner) {
        C = SkipHidden(T, C + 1, Hidden);
        if (C > Len) break;
        C = SkipHidden(T, C + UnitLength(T, C), Hidden);
        if (C <= Len && IsSkinToneAt(T, C)) C = SkipHidden(T, C + 2, Hidden);
        if (const int32_t L = C <= Len ? SelectorLengthAt(T, C) : 0) C = SkipHidden(T, C + L, Hidden);
        if (const int32_t L = C <= Len ? CombiningLengthAt(T, C) : 0) C = SkipHidden(T, C + L, Hidden);
    }
    return C;
}

// The first element of the visible character after the one that begins at I. This is the one
// rule of what a visible character is; every other routine that finds character starts steps
// with it. A character is a base unit, then optionally one skin-tone modifier, any selectors,
// any combining marks, and any joiner links (joiner, base unit, optional modifier, at most one
// selector, at most one combining mark), in this order. Hidden units are passed over wherever
// they stand inside or after the character, as if they were not there; the result is therefore
// a unit that is not hidden, or Len + 1.
inline int32_t NextChar(RText T, int32_t I, const RHiddenElements& Hidden, bool Advanced) {
    const int32_t Len = T.Len;
    if (I < 1) return 1;
    if (I > Len) return Len + 1;
    if (Advanced && T.At(I) == ZeroWidthJoiner) {  // a leading joiner belongs to the next character
        I = SkipHidden(T, I + 1, Hidden);
        if (I > Len) return Len + 1;
    }
    int32_t C = SkipHidden(T, I + UnitLength(T, I), Hidden);
    if (!Advanced || C > Len) return C;
    // A flag: the second regional indicator belongs to the first.
    if (T.At(I) == 0xD83C && IsRegionalIndicatorAt(T, I) && IsRegionalIndicatorAt(T, C)) {
        C = SkipHidden(T, C + 2, Hidden);
        if (C > Len) return C;
    }
    if (CannotExtend(T.At(C))) return C;
    return ExtendChar(T, C, Hidden);
}

// Whether the shown unit at P starts a character whatever comes before it: no character can
// take it as an extension, and no joiner links it to the one before. A joiner never ends a
// character, so in a run of joiners right before P the first links, the second is joined, and
// so on: P is linked exactly when the run is odd.
inline bool IsSureCharStart(RText T, int32_t P, const RHiddenElements& Hidden) {
    if (IsExtensionAt(T, P)) return false;
    // Regional indicators pair from the start of their run: one after an odd run is the second
    // letter of a flag.
    if (IsRegionalIndicatorAt(T, P)) {
        bool Second = false;
        for (int32_t Q = PreviousShownUnit(T, P, Hidden); Q >= 1 && IsRegionalIndicatorAt(T, Q);
             Q = PreviousShownUnit(T, Q, Hidden))
            Second = !Second;
        if (Second) return false;
    }
    bool Linked = false;
    for (int32_t Q = PreviousShownUnit(T, P, Hidden); Q >= 1 && T.At(Q) == ZeroWidthJoiner;
         Q = PreviousShownUnit(T, Q, Hidden))
        Linked = !Linked;
    return !Linked;
}

// The character start at or before the shown unit A, found by stepping forward from the last
// unit before it that surely starts a character.
[[gnu::noinline]] inline int32_t CharTopFromBefore(RText T, int32_t A, const RHiddenElements& Hidden) {
    if (IsSureCharStart(T, A, Hidden)) return A;
    int32_t S = PreviousShownUnit(T, A, Hidden);
    while (S >= 1 && !IsSureCharStart(T, S, Hidden)) S = PreviousShownUnit(T, S, Hidden);
    if (S == 0) S = SkipHidden(T, 1, Hidden);
    for (int32_t N; (N = NextChar(T, S, Hidden, true)) <= A;) S = N;
    return S;
}

// The first element of the visible character that contains element I: the last character
// start of NextChar at or before I (1 when no shown unit lies there). It walks back to a unit
// that surely starts a character (most often the one at I) and steps forward from there, so it
// cuts characters exactly as stepping forward does.
inline int32_t CharTop(RText T, int32_t I, const RHiddenElements& Hidden, bool Advanced) {
    const int32_t Len = T.Len;
    if (I < 1) return 1;
    if (I > Len) return Len + 1;
    int32_t A = UnitTop(T, I);
    if (Hidden.At(A)) {
        A = PreviousShownUnit(T, A, Hidden);
        if (A == 0) return 1;
    }
    if (!Advanced) return A;
    // Most characters: one that nothing extends, right after a shown unit that is no joiner.
    if (CannotExtend(T.At(A)) && (A == 1 || (T.At(A - 1) != ZeroWidthJoiner && !Hidden.At(UnitTop(T, A - 1)))))
        return A;
    return CharTopFromBefore(T, A, Hidden);
}

// The element range [Top, Next) of the visible character that holds element I, without hidden
// elements (1 <= I <= Len).
struct RCharSpan {
    int32_t Top;
    int32_t Next;
};
inline RCharSpan CharSpanAt(RText T, int32_t I, bool Advanced) {
    const int32_t Top = CharTop(T, I, {}, Advanced);
    return {Top, NextChar(T, Top, {}, Advanced)};
}

// Whether element C lies in the half-width ranges (the test of the character that begins with it,
// before the look at a following selector or combining mark).
inline bool InHankakuRange(Char C) {
    if (C < 0x7F) return C >= 0x20;
    if (C >= 0x3000 && C < 0xFF61) return false;  // the bulk of Japanese text
    if (C <= 0xFF) {
        switch (C) {
            case 0xA2: case 0xA3: case 0xA5: case 0xA6: case 0xAC: case 0xAF: return true;
            default: break;
        }
        return (C >= 0xC0 && C <= 0xD6) || (C >= 0xD8 && C <= 0xF6) || C >= 0xF8;
    }
    if (C < 0xFF61)
        return C == 0x20A9 || (C >= 0x27E6 && C <= 0x27ED) || C == 0x2985 || C == 0x2986;
    return (C <= 0xFFBE) || (C >= 0xFFC2 && C <= 0xFFC7) || (C >= 0xFFCA && C <= 0xFFCF) ||
           (C >= 0xFFD2 && C <= 0xFFD7) || (C >= 0xFFDA && C <= 0xFFDC) ||
           (C >= 0xFFE8 && C <= 0xFFEE);
}

// Whether a combining mark makes the character it joins full-width: the enclosing marks
// U+20DD..20E4 (a keycap) and the kana voiced marks. An accent keeps its letter's width.
inline bool IsWideningMark(Char C) { return (C >= 0x20DD && C <= 0x20E4) || C == 0x3099 || C == 0x309A; }

// Whether the character that begins at element I is half-width.
inline bool IsHankakuAt(RText T, int32_t I, bool Advanced) {
    if (!T.InRange(I)) return false;
    const Char C = T.At(I);
    if (IsHigh(C)) return false;
    if (Advanced && I < T.Len && !CannotExtend(T.At(I + 1)) &&
        (IsWideningMark(T.At(I + 1)) || SelectorLengthAt(T, I + 1) > 0))
        return false;
    return InHankakuRange(C);
}

// The column after a character that starts at column Col (half-width units).
inline int32_t AddCharWidth(RText T, int32_t I, int32_t Col, const RStrOption& Option) {
    if (T.At(I) == u'\t' && Option.TabLength > 0) {
        const int32_t R = Col % Option.TabLength;
        return R != 0 ? Col + (Option.TabLength - R + 1) : Col + 1;
    }
    return Col + (IsHankakuAt(T, I, Option.AdvancedUnicodeEnable) ? 1 : 2);
}

// Folds Text for finding: to full width unless DistinguishWidth, katakana to hiragana unless
// DistinguishKana, letters to upper case unless DistinguishCase. Origins, when given, receives
// one entry per element of the result (the 1-based element of Text it was made from) and a last
// entry Length(Text) + 1, so positions found in the folded text map back to the original.
String FoldText(const String& Text, bool DistinguishWidth, bool DistinguishKana, bool DistinguishCase,
                AInteger* Origins);

// The word class of the visible character that contains I, taken out of the text on its own.
int32_t WordClassOfCharAt(RText T, int32_t I, bool MailMode, bool UrlMode, bool Advanced);

}  // namespace StrKernel
