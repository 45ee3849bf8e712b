#include "document/Unit_ViewChar.h"

#include <algorithm>

#include "platform/Vcl_String.h"

int32_t GetKanbunSpaceCharLength(const String& KaeriStr, const String& OkuriStr, bool Vertical) {
    const int32_t K = Length(KaeriStr);
    const int32_t O = Length(OkuriStr);
    if (K == 0 && O <= 2) return 0;
    const int32_t Extra = std::max(0, O - 2);
    if (KaeriStr == u"㆒㆑" || KaeriStr == u"一レ") return std::max(1, Extra);
    if (Vertical && K > 0 && Extra < K) return K;
    return Extra;
}

int32_t GetKanbunSideLength(const String& KaeriStr, const String& OkuriStr, bool Vertical, int32_t FontHeight,
                            float KanbunFontSizeRatio) {
    const int32_t N = GetKanbunSpaceCharLength(KaeriStr, OkuriStr, Vertical);
    if (N <= 0) return 0;
    const int32_t First = TruncPixels(static_cast<double>(FontHeight * N) * KanbunFontSizeRatio);
    if (N == 1) return First + 2;
    return First + (N - 1) * TruncPixels(static_cast<double>(FontHeight) * KanbunFontSizeRatio * 0.8);
}
