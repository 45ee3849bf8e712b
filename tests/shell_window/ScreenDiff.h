#pragma once
// Helpers of the window tests that look at the screen: a shell command's output (xdotool's
// answers, the CLIPBOARD through xclip) and the box of the pixels two shots differ in.

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/Unit_Rect.h"
#include "platform/Vcl_Bitmap.h"

namespace screen_diff {

inline std::string Output(const std::string& Command) {
    std::string Out;
    if (FILE* P = popen(Command.c_str(), "r")) {
        char Buffer[4096];
        for (size_t N; (N = fread(Buffer, 1, sizeof Buffer, P)) > 0;) Out.append(Buffer, N);
        pclose(P);
    }
    return Out;
}

// The bounding box of the pixels that differ between two shots of the same area (empty when
// none do: Right < Left).
inline TRect Changed(const TBitmap& A, const TBitmap& B) {
    TRect R{B.Width(), B.Height(), -1, -1};
    for (int32_t Y = 0; Y < std::min(A.Height(), B.Height()); ++Y)
        for (int32_t X = 0; X < std::min(A.Width(), B.Width()); ++X)
            if ((A.Pixel(X, Y) & 0xFFFFFF) != (B.Pixel(X, Y) & 0xFFFFFF)) {
                R.Left = std::min(R.Left, X);
                R.Top = std::min(R.Top, Y);
                R.Right = std::max(R.Right, X + 1);
                R.Bottom = std::max(R.Bottom, Y + 1);
            }
    return R;
}

}  // namespace screen_diff
