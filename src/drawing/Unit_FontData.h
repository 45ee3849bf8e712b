#pragma once
// Drawing corrections per font. Fonts put their glyphs at slightly different places on the two
// screen platforms, and in vertical writing many Japanese fonts need punctuation, brackets and
// kana moved along the column or turned. RFontData keeps those corrections for one font: four
// leading pairs (platform × direction) that centre a glyph in its em square, offsets and turn
// switches for a dozen marks, and per-kana offsets for vertical text.
//
// Every ratio is a fraction of the font height (0.1 at a 30-pixel font is 3 pixels); an offset
// counts only while its Enable flag is set.
//
// Where the corrections come from, in order: the built-in table of common fonts, the fonts
// measured earlier (kept in the application options in the text form below), and measuring the
// font on the spot. The built-in table names 205 fonts; the program carries the values of those
// it knows, and a built-in font whose values it does not carry is treated as not built in, so the
// options measure it once and keep the result.
//
// Measuring is the font-measuring module's (All_FontMeasure), called through FontDataMeasurer.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"

inline constexpr int32_t VHiraganaCount = 48;
inline constexpr int32_t VKatakanaCount = 48;
inline constexpr int32_t VDakuonCount = 50;
inline constexpr int32_t VYouonCount = 42;

// The kana of each per-kana array, in entry order: entry k belongs to the element at k + 1 (a
// character is looked up by its first place).
extern const Char* const VHiraganaChars;
extern const Char* const VKatakanaChars;
extern const Char* const VDakuonChars;
extern const Char* const VYouonChars;

struct RFontData {
    String FontName;  // the key: FontDataKeyName of the font's name
    bool FixedPitch = false;
    float DW_RatioX = 0, DW_RatioY = 0;      // horizontal text, DirectWrite mode
    float DW_V_RatioX = 0, DW_V_RatioY = 0;  // vertical text, DirectWrite mode
    float GDI_RatioX = 0, GDI_RatioY = 0;    // horizontal text, GDI mode and printer
    float GDI_V_RatioX = 0, GDI_V_RatioY = 0;  // vertical text, GDI mode and printer
    bool DW_VKakkoOkosiYRatioEnable = false;  // opening brackets, measured on "（"
    float DW_VKakkoOkosiYRatio = 0;
    bool DW_VIchiYRatioEnable = false;  // "一"
    float DW_VIchiYRatio = 0;
    bool DW_VCyoonYRatioEnable = false;  // "ー"
    float DW_VCyoonYRatio = 0;
    bool DW_VCologneYRatioEnable = false;  // "："
    float DW_VCologneYRatio = 0;
    bool DW_VCologneRotate90Enable = false;
    bool GDI_VCologneYRatioEnable = false;
    float GDI_VCologneYRatio = 0;
    bool GDI_VCologneRotate90Enable = false;
    bool DW_VSemiCologneRotate90Enable = false;  // "；" turned in vertical text
    bool DW_VNonokagiOkosiYRatioEnable = false;  // "〝"
    float DW_VNonokagiOkosiYRatio = 0;
    bool GDI_VNonokagiOkosiYRatioEnable = false;
    float GDI_VNonokagiOkosiYRatio = 0;
    bool GDI_VNonokagiUkeYRatioEnable = false;  // "〟"
    float GDI_VNonokagiUkeYRatio = 0;
    bool GDI_VArrowRotate90Enable = false;      // "←" turned
    bool DW_VKakkoOkosiRotate90Enable = false;  // "【" turned
    bool DW_VKakkoUkeRotate90Enable = false;    // "】" turned
    bool VHiraganaEnable = false;
    std::array<float, VHiraganaCount> VHiraganaRatios{};
    bool VKatakanaEnable = false;
    std::array<float, VKatakanaCount> VKatakanaRatios{};
    bool VDakuonEnable = false;
    std::array<float, VDakuonCount> VDakuonRatios{};
    bool VYouonEnable = false;
    std::array<float, VYouonCount> VYouonRatios{};

    bool operator==(const RFontData&) const = default;

    // Empty name, every flag false, every ratio 0.
    void Init() { *this = RFontData(); }
    void Assign(const RFontData& Source) { *this = Source; }

    RLeading DirectWriteLeading() const { return RLeading{DW_RatioX, DW_RatioY}; }
    RLeading DirectWriteVerticalLeading() const { return RLeading{DW_V_RatioX, DW_V_RatioY}; }
    RLeading GdiLeading() const { return RLeading{GDI_RatioX, GDI_RatioY}; }
    RLeading GdiVerticalLeading() const { return RLeading{GDI_V_RatioX, GDI_V_RatioY}; }
    void SetDirectWriteLeading(const RLeading& L) { DW_RatioX = L.X; DW_RatioY = L.Y; }
    void SetDirectWriteVerticalLeading(const RLeading& L) { DW_V_RatioX = L.X; DW_V_RatioY = L.Y; }
    void SetGdiLeading(const RLeading& L) { GDI_RatioX = L.X; GDI_RatioY = L.Y; }
    void SetGdiVerticalLeading(const RLeading& L) { GDI_V_RatioX = L.X; GDI_V_RatioY = L.Y; }

    // The pair for a drawing platform: dpGdi and dpPrint take the GDI pair, the others the
    // DirectWrite pair; the vertical one when Vertical. Callers pass the facade's DrawPlatform.
    RLeading GetLeading(bool Vertical, TAllDrawPlatform Platform) const;
};
using AFontData = std::vector<RFontData>;

// "(" + every entry with two decimals joined by "," + ")".
String GetVHiraganaRatiosText(const RFontData& FontData);
String GetVKatakanaRatiosText(const RFontData& FontData);
String GetVDakuonRatiosText(const RFontData& FontData);
String GetVYouonRatiosText(const RFontData& FontData);

// The name upper-cased in ASCII, without a leading "@" ("@Meiryo UI" gives "MEIRYO UI").
String FontDataKeyName(const String& FontName);

// The built-in table, 205 rows in search order, names in key form.
const AFontData& BuiltInFontDataTable();
// True for a row whose values the program carries; false for one left to measuring.
bool BuiltInFontDataKnown(int32_t Row);
// The built-in row of FontName's key when its values are known, else a cleared record.
RFontData FindBuiltInFontData(const String& FontName);
// The built-in values describe the named Windows face as the Windows text engines set it. Here
// most of those names are drawn with a stand-in face (the program's font configuration sends
// 游明朝 to Noto Serif CJK JP), which our shaping already sets in its em square: the face's
// corrections moved such glyphs out of their cells (游明朝's vertical -0.3 put every glyph of a
// column a third of a character to the left). True when FontName is drawn with the named face
// itself (an installed family of that name that no configuration rule replaces). Kept per name.
bool BuiltInFontFaceIsDrawn(const String& FontName);
// FindBuiltInFontData when the named face is what is drawn, else a cleared record (a stand-in
// face is measured as drawn instead).
RFontData FindDrawnBuiltInFontData(const String& FontName);
// The DirectWrite pair (vertical or horizontal) of the drawn built-in row; (0, 0) when there is
// none.
RLeading GetBuiltInFontLeading(const String& FontName, bool Vertical);
// GetLeading of the drawn built-in row for the platform; (0, 0) when there is none. Measured
// fonts are not consulted.
RLeading GetFontLeading(const String& FontName, bool Vertical, TAllDrawPlatform Platform);

// The one-line text form in which the application options store measured fonts: 36 fields,
// each followed by ",". Kana arrays keep two digits per entry (0.00 .. 0.99), with "-" before
// the digits of a negative entry. A "," in the name is written "%2C" (EncodeRecordTextItem), so
// such a name does not shift the fields after it.
String FontDataToText(const RFontData& FontData);
// Reads the text form into FontData: an empty text changes nothing; fields missing at the end
// keep their values; a number that does not read is 0 and a flag other than "1" false.
void TextToFontData(RFontData& FontData, const String& Text);

// Measures a font into FontData (name in key form) and tells whether the font itself was
// measured. The font-measuring module's routine by default; tests put their own.
extern std::function<bool(const String& FontName, RFontData& FontData)> FontDataMeasurer;
// The record of FontName measured through FontDataMeasurer. When nothing was measured (no
// measurer, a font that is not installed, a measure asked inside an open drawing pass) it is a
// record without corrections carrying the key and, for a built-in name, its pitch, and *Measured
// is false: such a record describes what is drawn for now and must not be stored as the font's,
// so the font is measured once it can be.
RFontData MeasureFontData(const String& FontName, bool* Measured = nullptr);

// Fixed corrections of vertical text printed through the print-to-PDF printer: the first rule
// whose text occurs in the name (case-sensitive) gives both pairs.
void GetPrintToPdfLeading(const String& FontName, RLeading& VerticalLeading, RLeading& VerticalLeadingHankaku);
