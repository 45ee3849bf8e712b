#pragma once
// Logical axes of a line's rectangles. Along the line is down in vertical writing and right in
// horizontal writing; across is the other axis. The line and caret layout work on these axes, so
// both writing directions share every rule and physical sides appear only here.

#include <cstdint>

#include "platform/Vcl_Types.h"

inline int32_t AlongStart(const TRect& R, bool Vertical) { return Vertical ? R.Top : R.Left; }
inline int32_t AlongEnd(const TRect& R, bool Vertical) { return Vertical ? R.Bottom : R.Right; }
inline int32_t AlongLength(const TRect& R, bool Vertical) { return AlongEnd(R, Vertical) - AlongStart(R, Vertical); }
inline void SetAlongStart(TRect& R, bool Vertical, int32_t Value) { (Vertical ? R.Top : R.Left) = Value; }
inline void SetAlongEnd(TRect& R, bool Vertical, int32_t Value) { (Vertical ? R.Bottom : R.Right) = Value; }
// Start and end together.
inline void SetAlong(TRect& R, bool Vertical, int32_t Start, int32_t End) {
    SetAlongStart(R, Vertical, Start);
    SetAlongEnd(R, Vertical, End);
}
inline void MoveAlong(TRect& R, bool Vertical, int32_t Delta) {
    SetAlong(R, Vertical, AlongStart(R, Vertical) + Delta, AlongEnd(R, Vertical) + Delta);
}
// R with the along extent of From (its across extent kept).
inline TRect WithAlongOf(TRect R, const TRect& From, bool Vertical) {
    SetAlong(R, Vertical, AlongStart(From, Vertical), AlongEnd(From, Vertical));
    return R;
}
