#pragma once
// Small rectangle helpers the parts share for their layouts (pure, inline).

#include <cmath>
#include <cstdint>

#include "platform/Vcl_Types.h"

inline int32_t RectW(const TRect& R) { return R.Right - R.Left; }
inline int32_t RectH(const TRect& R) { return R.Bottom - R.Top; }
// Towards zero, as the layouts measure their fractions.
inline int32_t TruncOf(double Value) { return static_cast<int32_t>(std::trunc(Value)); }
inline TRect MovedRect(const TRect& R, int32_t DX, int32_t DY) {
    return TRect{R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY};
}
// Grown by D on each side (shrunk for a negative D).
inline TRect GrownRect(const TRect& R, int32_t D) { return TRect{R.Left - D, R.Top - D, R.Right + D, R.Bottom + D}; }
