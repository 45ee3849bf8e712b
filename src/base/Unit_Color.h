#pragma once
// Colours: the program's own ARGB value, the toolkit colour it converts to where a toolkit
// form demands it, the six-digit texts stored in settings files, HSV, and the mixes the
// program's drawn controls use for hover, pressed and faded shades.
//
// TAlphaColor is ARGB: alpha in bits 24-31, then red, green, blue. The value 0 means "no
// colour" everywhere (it draws nothing and is stored as "-1"). Every colour made here is
// opaque (alpha 255).
// TColor is the toolkit order: red in bits 0-7, green 8-15, blue 16-23, high byte 0 (system
// colour constants use the high byte).

#include <cstdint>

#include "base/Unit_Type.h"

// TAlphaColor (platform types) and the colour lists AColor and AGridColor (the 20 colours of the
// colour chooser's grid: regular and history colours) come with the shared records.
using TColor = int32_t;

inline constexpr TAlphaColor AlphaColorBlack = 0xFF000000u;
inline constexpr TAlphaColor AlphaColorWhite = 0xFFFFFFFFu;

// Channels.
TAlphaColor RgbToAlphaColor(int32_t R, int32_t G, int32_t B);
void AlphaColorToRgb(TAlphaColor Color, int32_t& R, int32_t& G, int32_t& B);
TColor RgbToColor(int32_t R, int32_t G, int32_t B);
TColor AlphaColorToVclColor(TAlphaColor Color);
TAlphaColor VclColorToAlphaColor(TColor Color);
void SwapAlphaColor(TAlphaColor& A, TAlphaColor& B);

// Texts. RRGGBB in upper case; "-1" for no colour.
String AlphaColorToText(TAlphaColor Color);
TAlphaColor TextToAlphaColor(const String& Text, TAlphaColor Default);
// The toolkit's own text of a TColor ("clBlack", or "$" and eight hex digits); used only when
// importing styles of the previous major version.
String ColorToText(TColor Color);
TColor TextToColor(const String& Text, TColor Default);
String GridColorToCommaText(const AGridColor& Colors);
AGridColor CommaTextToGridColor(const String& Text);

// HSV: hue is a fraction of a full turn (0 <= hue < 1); saturation and value lie in 0..1.
void RgbToHsv(int32_t R, int32_t G, int32_t B, float& Hue, float& Saturation, float& Value);
void AlphaColorToHsv(TAlphaColor Color, float& Hue, float& Saturation, float& Value);
void HsvToRgb(float Hue, float Saturation, float Value, int32_t& R, int32_t& G, int32_t& B);
TAlphaColor HsvToAlphaColor(float Hue, float Saturation, float Value);

// Mixing and brightness.
TAlphaColor BlendAlphaColor(TAlphaColor Color1, TAlphaColor Color2, float Ratio);
TAlphaColor LightenAlphaColor(TAlphaColor Color, float Ratio);
TAlphaColor DarkenAlphaColor(TAlphaColor Color, float Ratio);
bool IsDarkAlphaColor(TAlphaColor Color, float Threshold);
void DarkenTooBrightAlphaColor(TAlphaColor& Color);
