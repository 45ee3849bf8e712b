#pragma once
// RValue: one option value tagged by its kind. Every generic option read, write, compare and
// edit passes through it; only the member of Kind is meaningful.

#include <cstdint>

#include "base/Unit_Color.h"
#include "base/Unit_LineProperty.h"

// Kinds of an option value (the descriptor table uses the same numbers).
inline constexpr int32_t ValueKindNone = -1;
inline constexpr int32_t ValueKindBoolean = 0;
inline constexpr int32_t ValueKindInteger = 1;
inline constexpr int32_t ValueKindSingle = 2;
inline constexpr int32_t ValueKindColor = 3;
inline constexpr int32_t ValueKindString = 4;
inline constexpr int32_t ValueKindLineProperty = 5;
inline constexpr int32_t ValueKindTexts = 6;  // a text that holds a list

struct RValue {
    int32_t Kind = ValueKindNone;
    bool B = false;
    int32_t N = 0;
    float F = 0;
    String S;  // kinds 4 and 6
    TAlphaColor C = 0;
    RLineProperty L;

    void Init() { *this = RValue(); }
    // Compares the member of the argument's kind; the Kind fields themselves are not compared,
    // and an argument of no known kind is never equal.
    bool Equal(const RValue& Value) const;
    // Copies Kind and then only the member of that kind; the other members stay.
    void Assign(const RValue& Value);
};

// The default of one option descriptor as an RValue: Kind from the descriptor and the member of
// that kind from the descriptor's default; no other member is set. Any descriptor type with the
// members Kind, DefaultB, DefaultN, DefaultF, DefaultS, DefaultC and DefaultL will do.
template <typename Descriptor>
RValue GetOptionDefaultValue(const Descriptor& D) {
    RValue v;
    v.Kind = D.Kind;
    switch (v.Kind) {
        case ValueKindBoolean: v.B = D.DefaultB; break;
        case ValueKindInteger: v.N = D.DefaultN; break;
        case ValueKindSingle: v.F = D.DefaultF; break;
        case ValueKindColor: v.C = D.DefaultC; break;
        case ValueKindString:
        case ValueKindTexts: v.S = D.DefaultS; break;
        case ValueKindLineProperty: v.L = D.DefaultL; break;
        default: break;
    }
    return v;
}
