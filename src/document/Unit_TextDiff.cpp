#include "document/Unit_TextDiff.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/Unit_Str.h"

namespace {

// Hidden masks compared a word at a time (libstdc++ keeps a vector<bool> in whole words from its
// first bit); elsewhere, and at the ends, flag by flag. Flags past a mask's end are false.
#if defined(__GLIBCXX__)
static_assert(sizeof(std::_Bit_type) == sizeof(uint64_t));
const uint64_t* MaskWords(const ABoolean& M) { return reinterpret_cast<const uint64_t*>(M.begin()._M_p); }
// The 64 flags from flag P on (P + 63 < the mask's size).
uint64_t MaskBits(const uint64_t* W, int64_t P) {
    const int64_t J = P / 64, O = P % 64;
    return O == 0 ? W[J] : (W[J] >> O) | (W[J + 1] << (64 - O));
}
#endif

}  // namespace

// The number of leading elements A and B share.
size_t CommonPrefix(const Char* A, const Char* B, size_t Count) {
    constexpr size_t Block = 2048;
    size_t I = 0;
    while (I + Block <= Count && std::memcmp(A + I, B + I, Block * sizeof(Char)) == 0) I += Block;
    while (I < Count && A[I] == B[I]) ++I;
    return I;
}
// The number of trailing elements of A (ALen) and B (BLen) they share, at most Count.
size_t CommonSuffix(const Char* A, size_t ALen, const Char* B, size_t BLen, size_t Count) {
    constexpr size_t Block = 2048;
    size_t I = 0;
    while (I + Block <= Count &&
           std::memcmp(A + ALen - I - Block, B + BLen - I - Block, Block * sizeof(Char)) == 0)
        I += Block;
    while (I < Count && A[ALen - 1 - I] == B[BLen - 1 - I]) ++I;
    return I;
}

// The first I in [From, To) where A's flag I differs from B's; To when none.
int32_t FirstMaskDifference(const ABoolean& A, const ABoolean& B, int32_t From, int32_t To) {
    const RHiddenElements HA(A), HB(B);
    int32_t I = std::max(From, 0);
#if defined(__GLIBCXX__)
    const int64_t Both = static_cast<int64_t>(std::min(A.size(), B.size()));
    if (Both > 0) {
        const uint64_t *WA = MaskWords(A), *WB = MaskWords(B);
        while (I + 63 < To && I + 63 < Both) {
            if (const uint64_t X = MaskBits(WA, I) ^ MaskBits(WB, I)) return I + std::countr_zero(X);
            I += 64;
        }
    }
#endif
    for (; I < To; ++I)
        if (HA.At(I) != HB.At(I)) return I;
    return To;
}

// The last I in (Low, High] where New's flag I differs from Old's flag I - Delta; Low when none.
int32_t LastMaskDifference(const ABoolean& Old, const ABoolean& New, int32_t Delta, int32_t Low, int32_t High) {
    const RHiddenElements HO(Old), HN(New);
    int32_t I = High;
#if defined(__GLIBCXX__)
    const int64_t NewSize = static_cast<int64_t>(New.size()), OldSize = static_cast<int64_t>(Old.size());
    if (NewSize > 0 && OldSize > 0) {
        const uint64_t *WO = MaskWords(Old), *WN = MaskWords(New);
        // Flags I - 63 .. I of both, while they lie inside both masks.
        while (I - 63 > Low && I - 63 - Delta >= 1 && I < NewSize && I - Delta < OldSize) {
            if (const uint64_t X = MaskBits(WN, I - 63) ^ MaskBits(WO, I - 63 - Delta))
                return I - 63 + (63 - std::countl_zero(X));
            I -= 64;
        }
    }
#endif
    for (; I > Low && I - Delta >= 1; --I)
        if (HO.At(I - Delta) != HN.At(I)) return I;
    return Low;
}

