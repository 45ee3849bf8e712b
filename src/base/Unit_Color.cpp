/*
 * Converts colours between the ARGB value, the toolkit's integer, text and HSV, and makes lighter,
 * darker and mixed shades. The mixes and the toolkit and HSV conversions end in RgbToAlphaColor,
 * so their ARGB results are opaque whatever alpha went in. Each text writer has a reader that
 * takes its output. IsDarkAlphaColor judges by the HSV value, and DarkenTooBrightAlphaColor builds
 * on it. The name table is constant and nothing else is shared, so calls may come in any order.
 */
#include "base/Unit_Color.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"

namespace {

uint8_t Channel(TAlphaColor c, int shift) { return static_cast<uint8_t>((c >> shift) & 0xFFu); }

// Halves to the even neighbour, as every rounding of colour values does.
int32_t RoundEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The toolkit's named colours, in the order its own name lookup tries them.
struct RColorName {
    const char16_t* Name;
    TColor Value;
};
// The high byte marks a system colour index: SysColor(15) is 0xFF00000F, a negative TColor, so it
// cannot equal a plain colour value.
constexpr TColor SysColor(int32_t index) { return static_cast<TColor>(0xFF000000u | static_cast<uint32_t>(index)); }
// Searched from the top by value in ColorToText and by name in TextToColor, so the first match
// decides. Plain values have blue on top: 0x000080 is red 128.
const RColorName kColorNames[] = {
    {u"clBlack", 0x000000},      {u"clMaroon", 0x000080},     {u"clGreen", 0x008000},
    {u"clOlive", 0x008080},      {u"clNavy", 0x800000},       {u"clPurple", 0x800080},
    {u"clTeal", 0x808000},       {u"clGray", 0x808080},       {u"clSilver", 0xC0C0C0},
    {u"clRed", 0x0000FF},        {u"clLime", 0x00FF00},       {u"clYellow", 0x00FFFF},
    {u"clBlue", 0xFF0000},       {u"clFuchsia", 0xFF00FF},    {u"clAqua", 0xFFFF00},
    {u"clWhite", 0xFFFFFF},      {u"clMoneyGreen", 0xC0DCC0}, {u"clSkyBlue", 0xF0CAA6},
    {u"clCream", 0xF0FBFF},      {u"clMedGray", 0xA4A0A0},
    {u"clActiveBorder", SysColor(10)},          {u"clActiveCaption", SysColor(2)},
    {u"clAppWorkSpace", SysColor(12)},          {u"clBackground", SysColor(1)},
    {u"clBtnFace", SysColor(15)},               {u"clBtnHighlight", SysColor(20)},
    {u"clBtnShadow", SysColor(16)},             {u"clBtnText", SysColor(18)},
    {u"clCaptionText", SysColor(9)},            {u"clDefault", 0x20000000},
    {u"clGradientActiveCaption", SysColor(27)}, {u"clGradientInactiveCaption", SysColor(28)},
    {u"clGrayText", SysColor(17)},              {u"clHighlight", SysColor(13)},
    {u"clHighlightText", SysColor(14)},         {u"clHotLight", SysColor(26)},
    {u"clInactiveBorder", SysColor(11)},        {u"clInactiveCaption", SysColor(3)},
    {u"clInactiveCaptionText", SysColor(19)},   {u"clInfoBk", SysColor(24)},
    {u"clInfoText", SysColor(23)},              {u"clMenu", SysColor(4)},
    {u"clMenuBar", SysColor(30)},               {u"clMenuHighlight", SysColor(29)},
    {u"clMenuText", SysColor(7)},               {u"clNone", 0x1FFFFFFF},
    {u"clScrollBar", SysColor(0)},              {u"cl3DDkShadow", SysColor(21)},
    {u"cl3DLight", SysColor(22)},               {u"clWindow", SysColor(5)},
    {u"clWindowFrame", SysColor(6)},            {u"clWindowText", SysColor(8)},
};

// Reduces degrees into 0 <= d < 360 (remainder with the sign of the dividend, then shifted).
double ReduceDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360.0;
    return d;
}

}  // namespace

TAlphaColor RgbToAlphaColor(int32_t R, int32_t G, int32_t B) {
    // The mask wraps instead of clamping: 256 becomes 0 and -1 becomes 255. Callers must bring
    // channels into 0..255 first.
    return 0xFF000000u | (static_cast<uint32_t>(R & 255) << 16) | (static_cast<uint32_t>(G & 255) << 8) |
           static_cast<uint32_t>(B & 255);
}

void AlphaColorToRgb(TAlphaColor Color, int32_t& R, int32_t& G, int32_t& B) {
    R = Channel(Color, 16);
    G = Channel(Color, 8);
    B = Channel(Color, 0);
}

TColor RgbToColor(int32_t R, int32_t G, int32_t B) { return R + G * 256 + B * 65536; }

TColor AlphaColorToVclColor(TAlphaColor Color) {
    // No colour turns into the toolkit's black, and VclColorToAlphaColor makes that opaque black,
    // so the absence of a colour does not survive the round trip.
    if (Color == 0) return 0;
    return RgbToColor(Channel(Color, 16), Channel(Color, 8), Channel(Color, 0));
}

TAlphaColor VclColorToAlphaColor(TColor Color) {
    const uint32_t c = static_cast<uint32_t>(Color);
    return RgbToAlphaColor(static_cast<int32_t>(c & 255), static_cast<int32_t>((c >> 8) & 255),
                           static_cast<int32_t>((c >> 16) & 255));
}

void SwapAlphaColor(TAlphaColor& A, TAlphaColor& B) { std::swap(A, B); }

String AlphaColorToText(TAlphaColor Color) {
    if (Color == 0) return u"-1";
    return IntToHexText(Color & 0xFFFFFFu, 6);
}

TAlphaColor TextToAlphaColor(const String& Text, TAlphaColor Default) {
    // Empty text and a wrong length give Default, while six characters with a non-hex one among
    // them give 0, no colour: "12G456" is 0 even when Default is white.
    if (Text.empty()) return Default;
    if (Text == u"-1") return 0;
    if (Text.size() != 6) return Default;
    uint32_t v = 0;
    for (Char c : Text) {
        const int32_t d = HexDigitValue(c);
        if (d < 0) return 0;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    return 0xFF000000u | v;
}

String ColorToText(TColor Color) {
    for (const RColorName& n : kColorNames)
        if (n.Value == Color) return n.Name;
    return u"$" + IntToHexText(static_cast<uint32_t>(Color), 8);
}

TColor TextToColor(const String& Text, TColor Default) {
    if (Text.empty()) return Default;
    for (const RColorName& n : kColorNames)
        if (SameText(Text, n.Name)) return n.Value;
    // The toolkit's integer reader: an optional sign, then decimal digits or "$"/"0x" and hex.
    size_t i = 0;
    bool negative = false;
    if (Text[i] == u'-' || Text[i] == u'+') {
        negative = Text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < Text.size() && Text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < Text.size() && Text[i] == u'0' && (Text[i + 1] == u'x' || Text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= Text.size()) return Default;
    uint64_t v = 0;
    for (; i < Text.size(); ++i) {
        const int32_t d = HexDigitValue(Text[i]);
        if (d < 0 || d >= base) return Default;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        // Checked after each digit, so v stays below 2^32 before the next multiplication and
        // cannot overflow 64 bits.
        if (v > 0xFFFFFFFFull) return Default;
    }
    // Hexadecimal texts cover the full 32 bits (system colours have the high bit set).
    if (base == 10 && v > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return Default;
    const uint32_t u = static_cast<uint32_t>(v);
    // Negated while unsigned, where wrapping is defined: "-1" goes from 1 to 0xFFFFFFFF, which is
    // -1 as a TColor.
    return static_cast<TColor>(negative ? 0u - u : u);
}

String GridColorToCommaText(const AGridColor& Colors) {
    bool allZero = true;
    for (TAlphaColor c : Colors)
        if (c != 0) allZero = false;
    // A grid without colours is stored as empty text; otherwise each place is written, empty ones
    // as "-1", so that positions hold.
    if (allZero) return String();
    String s;
    for (size_t i = 0; i < Colors.size(); ++i) {
        if (i > 0) s += u',';
        s += AlphaColorToText(Colors[i]);
    }
    return s;
}

AGridColor CommaTextToGridColor(const String& Text) {
    AGridColor colors{};
    const AString items = SplitText(Text, u",");
    // Places with no item stay 0, surplus items are ignored, and an unreadable item becomes 0
    // without shifting those after it.
    for (size_t i = 0; i < items.size() && i < colors.size(); ++i) colors[i] = TextToAlphaColor(items[i], 0);
    return colors;
}

void RgbToHsv(int32_t R, int32_t G, int32_t B, float& Hue, float& Saturation, float& Value) {
    const int32_t mx = std::max({R, G, B});
    const int32_t mn = std::min({R, G, B});
    const double d = mx - mn;
    double degrees = 0;
    // Greys keep hue 0, which also avoids dividing by zero. For 255, 128, 0 the angle is 128 * 60
    // / 255, about 30.1 degrees; with green and blue exchanged it is -30.1, which ReduceDegrees
    // turns into 329.9.
    if (mx != mn) {
        if (R == mx)
            degrees = (G - B) * 60.0 / d;
        else if (G == mx)
            degrees = (B - R) * 60.0 / d + 120.0;
        else
            degrees = (R - G) * 60.0 / d + 240.0;
    }
    Hue = static_cast<float>(ReduceDegrees(degrees) / 360.0);
    Saturation = mx == 0 ? 0.0f : static_cast<float>(d / mx);
    Value = static_cast<float>(mx / 255.0);
}

void AlphaColorToHsv(TAlphaColor Color, float& Hue, float& Saturation, float& Value) {
    int32_t r, g, b;
    AlphaColorToRgb(Color, r, g, b);
    RgbToHsv(r, g, b, Hue, Saturation, Value);
}

void HsvToRgb(float Hue, float Saturation, float Value, int32_t& R, int32_t& G, int32_t& B) {
    const double h = ReduceDegrees(static_cast<double>(Hue) * 360.0);
    // v8 is the highest channel and m the lowest. Value must stay in 0..1, because the mask wraps:
    // 1.01 gives 258 and then 2.
    const int32_t v8 = RoundEven(static_cast<double>(Value) * 255.0) & 255;
    const int32_t m = RoundEven(v8 - static_cast<double>(Saturation) * v8) & 255;
    if (Saturation == 0) {
        R = G = B = v8;
        return;
    }
    // Gives the middle channel, rising from m to v8 as t goes from 0 to 60. Hue 1/12 with full
    // saturation and value has h = 30, so green is 127.5, rounded to 128, beside red 255 and blue
    // 0.
    auto x = [&](double t) { return RoundEven(t / 60.0 * (v8 - m) + m); };
    if (h < 60) {
        R = v8; G = x(h); B = m;
    } else if (h < 120) {
        R = x(120 - h); G = v8; B = m;
    } else if (h < 180) {
        R = m; G = v8; B = x(h - 120);
    } else if (h < 240) {
        R = m; G = x(240 - h); B = v8;
    } else if (h < 300) {
        R = x(h - 240); G = m; B = v8;
    } else {
        R = v8; G = m; B = x(360 - h);
    }
}

TAlphaColor HsvToAlphaColor(float Hue, float Saturation, float Value) {
    int32_t r, g, b;
    HsvToRgb(Hue, Saturation, Value, r, g, b);
    return RgbToAlphaColor(r, g, b);
}

TAlphaColor BlendAlphaColor(TAlphaColor Color1, TAlphaColor Color2, float Ratio) {
    auto mix = [&](int shift) {
        const int32_t c1 = Channel(Color1, shift);
        const int32_t c2 = Channel(Color2, shift);
        // Truncation keeps the result on Color1's side: from 24 to 255 at 0.5 the step 115.5 is
        // cut to 115, giving 139. Ratio 0 keeps Color1's channels, 1 gives those of Color2.
        return c1 + static_cast<int32_t>(std::trunc((c2 - c1) * static_cast<double>(Ratio)));
    };
    return RgbToAlphaColor(mix(16), mix(8), mix(0));
}

TAlphaColor LightenAlphaColor(TAlphaColor Color, float Ratio) {
    return BlendAlphaColor(Color, AlphaColorWhite, Ratio);
}

TAlphaColor DarkenAlphaColor(TAlphaColor Color, float Ratio) {
    auto dark = [&](int shift) {
        return static_cast<int32_t>(std::trunc(Channel(Color, shift) * static_cast<double>(Ratio)));
    };
    return RgbToAlphaColor(dark(16), dark(8), dark(0));
}

bool IsDarkAlphaColor(TAlphaColor Color, float Threshold) {
    float h, s, v;
    AlphaColorToHsv(Color, h, s, v);
    // Value is the largest channel over 255, so pure blue counts as bright as white and is not
    // dark for thresholds up to 1.
    return v < Threshold;
}

void DarkenTooBrightAlphaColor(TAlphaColor& Color) {
    // A largest channel of 217 or more reaches the limit. White becomes 102 in each channel; no
    // colour has value 0 and so stays 0.
    if (!IsDarkAlphaColor(Color, 0.85f)) Color = DarkenAlphaColor(Color, 0.4f);
}
