/*
 * Compares and copies tagged option values by switching on the argument's Kind, so at most one
 * value member takes part per call.
 */
#include "base/Unit_Value.h"

bool RValue::Equal(const RValue& Value) const {
    switch (Value.Kind) {
        case ValueKindBoolean: return B == Value.B;
        case ValueKindInteger: return N == Value.N;
        // Exact comparison with no tolerance; a NaN is unequal even to itself.
        case ValueKindSingle: return F == Value.F;
        case ValueKindColor: return C == Value.C;
        case ValueKindString:
        case ValueKindTexts: return S == Value.S;
        case ValueKindLineProperty: return L.Equal(Value.L);
        default: return false;
    }
}

void RValue::Assign(const RValue& Value) {
    Kind = Value.Kind;
    switch (Kind) {
        case ValueKindBoolean: B = Value.B; break;
        case ValueKindInteger: N = Value.N; break;
        case ValueKindSingle: F = Value.F; break;
        case ValueKindColor: C = Value.C; break;
        case ValueKindString:
        case ValueKindTexts: S = Value.S; break;
        case ValueKindLineProperty: L = Value.L; break;
        // ValueKindNone or an unknown kind is still taken over, with no member copied.
        default: break;
    }
}
