#pragma once
// Inline kernels of Unit_Str shared by its .cpp files; not part of the public interface.
//
// They work on a raw UTF-16 buffer (S, Len) with the same 1-based element indexes as the public
// routines (S[I - 1] is element I), so the hot stepping loops neither copy nor bounds-check more
// than the rules need.

#include <cstdint>

#include "base/Unit_Str.h"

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
    if (C < 0x200D) return true;
    if (C == 0x200D) return false;
    if (C >= 0x20DD && C <= 0x20E4) return false;
    if (C == 0x3099 || C == 0x309A) return false;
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
    return ((Cp >= 0x20DD && Cp <= 0x20E4) || Cp == 0x3099 || Cp == 0x309A) ? 1 : 0;
}

inline bool IsJoinerAt(RText T, int32_t I) { return T.InRange(I) && T.At(I) == ZeroWidthJoiner; }

// The first element of the visible character after the one that begins at I.
inline int32_t NextChar(RText T, int32_t I, const RHiddenElements& Hidden, bool Advanced) {
    const int32_t Len = T.Len;
    if (I < 1) return 1;
    if (I > Len) return Len + 1;
    if (Advanced && T.At(I) == ZeroWidthJoiner) ++I;  // a leading joiner belongs to the next character
    int32_t C = (I <= Len && IsHigh(T.At(I))) ? I + 2 : I + 1;
    if (!Hidden.IsEmpty()) {
        while (C <= Len && Hidden.At(C)) ++C;
        if (C > Len) return Len + 1;
    }
    if (!Advanced || C > Len || CannotExtend(T.At(C))) return C > Len ? Len + 1 : C;
    if (IsSkinToneAt(T, C)) C += 2;
    for (int32_t L; C <= Len && (L = SelectorLengthAt(T, C)) > 0;) C += L;
    for (int32_t L; C <= Len && (L = CombiningLengthAt(T, C)) > 0;) C += L;
    while (C <= Len && T.At(C) == ZeroWidthJoiner) {
        ++C;
        C += (C < Len && IsHigh(T.At(C))) ? 2 : 1;
        if (IsSkinToneAt(T, C)) C += 2;
        C += SelectorLengthAt(T, C);
        C += CombiningLengthAt(T, C);
    }
    return C > Len ? Len + 1 : C;
}

// The first element of the visible character that contains element I.
inline int32_t CharTop(RText T, int32_t I, const RHiddenElements& Hidden, bool Advanced) {
    const int32_t Len = T.Len;
    for (;;) {
        if (I < 1) return 1;
        if (I > Len) return Len + 1;
        int32_t A = I;
        if (!Hidden.IsEmpty()) {
            while (A >= 1 && Hidden.At(A)) --A;
            if (A == 0) return 1;
        }
        // A low surrogate belongs to the high one before it; a lone one stands alone, as in
        // stepping forward.
        if (A > 1 && IsLow(T.At(A)) && IsHigh(T.At(A - 1))) --A;
        if (!Advanced || (CannotExtend(T.At(A)) && !(A > 1 && T.At(A - 1) == ZeroWidthJoiner)))
            return A;
        auto StepBack = [&] {
            if (A <= 1) return;
            --A;
            if (A > 1 && IsLow(T.At(A)) && IsHigh(T.At(A - 1))) --A;
        };
        // Stepping forward takes a modifier before the selectors and any number of selectors
        // before the marks, so going back the selectors are all passed and a modifier is looked
        // for again behind them (base, modifier, U+FE0F is one character).
        auto BackOverSelectors = [&] {
            bool Passed = false;
            while (A > 1 && SelectorLengthAt(T, A) > 0) {
                StepBack();
                Passed = true;
            }
            if (Passed && A > 1 && IsSkinToneAt(T, A)) StepBack();
        };
        if (A > 1 && IsSkinToneAt(T, A)) StepBack();
        BackOverSelectors();
        while (A > 1 && CombiningLengthAt(T, A) > 0) {
            StepBack();
            if (IsSkinToneAt(T, A)) StepBack();
            BackOverSelectors();
        }
        if (A > 1 && T.At(A) == ZeroWidthJoiner) {
            StepBack();
            if (IsSkinToneAt(T, A)) StepBack();
            BackOverSelectors();
        }
        // The character goes on to the left of a joiner.
        if (A > 1 && T.At(A - 1) == ZeroWidthJoiner) {
            I = A - 2;
            continue;
        }
        return A;
    }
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

// Whether the character that begins at element I is half-width.
inline bool IsHankakuAt(RText T, int32_t I, bool Advanced) {
    if (!T.InRange(I)) return false;
    const Char C = T.At(I);
    if (IsHigh(C)) return false;
    if (Advanced && I < T.Len && !CannotExtend(T.At(I + 1)) &&
        (CombiningLengthAt(T, I + 1) > 0 || SelectorLengthAt(T, I + 1) > 0))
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
