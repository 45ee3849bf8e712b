#pragma once
// Font measuring: the drawing corrections of a font that is neither built in nor measured
// before, found by drawing test glyphs of the font into a bitmap through the drawing facade and
// scanning the pixels. The leading pairs put the ink of a test glyph ("襲", or a glyph the font
// has for symbol and Latin fonts) in the middle of its em square on each platform and direction;
// the vertical corrections compare where the two screen platforms put punctuation, brackets and
// kana in a column.
//
// Every ratio is a fraction of the font height. Measuring switches the draw platform and uses
// the facade's current text request for each test glyph, and gives both back as it found them.
// It needs its own drawing pass: it measures nothing while a pass is open.
//
// Main thread only; not re-entrant (the measuring bitmap and the ink grid are module state).

#include <cstdint>

#include "base/Unit_Type.h"
#include "drawing/Unit_FontData.h"

// Margins of a glyph's ink in its 200-pixel square.
struct RGlyphMargins {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// Which margins MeasureGlyphMargins finds (bits; the others stay 0).
inline constexpr int32_t GlyphMarginLeft = 2;
inline constexpr int32_t GlyphMarginTop = 4;
inline constexpr int32_t GlyphMarginRight = 8;
inline constexpr int32_t GlyphMarginBottom = 16;
inline constexpr int32_t GlyphMarginAll = 30;

// Measures FontName into FontData (key form) and returns true. Returns false, measuring nothing,
// for an empty name, a font that is not installed (the program would measure its fallback font
// and keep it under the name) and while a drawing pass is open. FontDataMeasurer calls it.
bool MeasureFontDataByDrawing(const String& FontName, RFontData& FontData);
// The first part of that measure, all that a font's leadings need: the key name, the pitch and
// the four leadings, as the whole measure finds them (the corrections stay as Init leaves them).
// Refuses what the whole measure refuses.
bool MeasureFontLeadingsByDrawing(const String& FontName, RFontData& FontData);
// The whole measure in two steps, the same record: everything but the kana sets (the vertical
// shifts between the platforms of some 140 kana, most of a proportional font's drawings), then
// the kana sets into that record. The second refuses, changing nothing, inside a drawing pass.
bool MeasureFontDataButKanaByDrawing(const String& FontName, RFontData& FontData);
bool MeasureFontKanaByDrawing(RFontData& FontData);

// True when the font is drawn with a font of its own: an installed family (by any of its names)
// or one of the program's configured names.
bool FontIsInstalled(const String& FontName);
// Fixed pitch: "り" as wide as "WW" at 100 pixels.
bool IsFixedPitchFont(const String& Key);
// The leading pair that centres the ink of the test glyph in a 300-pixel em square drawn at
// (600, 600) on the aliased platform (Gdi) or the antialiased one.
RLeading MeasureFontLeading(bool Gdi, const String& Key, bool Vertical);
// The margins (Which) of Text drawn 200 pixels high at (0, 0) with Leading.
RGlyphMargins MeasureGlyphMargins(bool Gdi, const String& FontName, const String& Text, bool Vertical,
                                  const RLeading& Leading, int32_t Which, bool Rotate90);
// How far the antialiased platform puts Text, drawn vertically, below where the aliased one puts
// it, as a fraction of the height.
float GetVerticalDwGdiShift(const String& FontName, const String& Text, const RLeading& DwLeading,
                            const RLeading& GdiLeading);

// --- The measured fonts of the application options ----------------------------------------------
// A font is measured once per user: the record goes into the options' font data (the "FontData"
// section of the application ini) and later starts read it from there.

class TAppOption;
struct RWinStyle;

// The corrections of FontName: the built-in record when the named face itself is drawn, else the
// record the options keep for its key, else the font measured now (FontDataMeasurer) and added
// to the options (it reaches the file with the options' next write). The cleared record for an
// empty name. *Measured is false when the record is only a stand-in for now (the font could not
// be measured: not installed, or asked inside a drawing pass); such a record is not stored.
RFontData GetFontData(TAppOption& Option, const String& FontName, bool* Measured = nullptr);
// Measures in advance every font of a style that neither the built-in table nor the options know
// ("Segoe UI Symbol", the icon font, then each pane's fonts: every font whose leadings a pane
// reads; a sub pane's are those of the built-in style it shows), stores them and writes the
// options.
// A failure is reported through the error event ("フォント情報エラー"). The number of fonts measured.
int32_t ResearchFontOfStyle(TAppOption& Option, const RWinStyle& Style);
