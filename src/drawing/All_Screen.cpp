#include "drawing/All_Screen.h"

int32_t ScreenPixelsPerInch = 96;
int32_t PrimaryMonitorPixelsPerInch = 96;

int32_t ScreenDpiScale(int32_t Value) {
    return static_cast<int32_t>(static_cast<double>(Value * ScreenPixelsPerInch) / 96.0);
}

int32_t ScreenDpiUnscale(int32_t Value) {
    if (ScreenPixelsPerInch == 0) return Value;
    return static_cast<int32_t>(static_cast<double>(Value * 96) / ScreenPixelsPerInch);
}
