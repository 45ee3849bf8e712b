#pragma once
// Where a text and its hidden mask changed: the stretch two versions of one paragraph differ in,
// found by comparing them (a keystroke's re-analysis redoes only what lies in it).

#include <cstddef>
#include <cstdint>

#include "base/Unit_Type.h"

// The number of leading elements A and B share.
size_t CommonPrefix(const Char* A, const Char* B, size_t Count);
// The number of trailing elements of A (ALen) and B (BLen) they share, at most Count.
size_t CommonSuffix(const Char* A, size_t ALen, const Char* B, size_t BLen, size_t Count);
// The first I in [From, To) where A's flag I differs from B's; To when none. Flags past a mask's
// end are false.
int32_t FirstMaskDifference(const ABoolean& A, const ABoolean& B, int32_t From, int32_t To);
// The last I in (Low, High] where New's flag I differs from Old's flag I - Delta; Low when none.
int32_t LastMaskDifference(const ABoolean& Old, const ABoolean& New, int32_t Delta, int32_t Low, int32_t High);
