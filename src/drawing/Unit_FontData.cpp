// - BuiltInFontDataTable has the 205 rows in their order with names and pitch; values only for the
//   ten fonts whose corrections are known (BuiltInFontDataKnown). FindBuiltInFontData answers only
//   known rows; the others count as not built in, so the options measure them once and store the
//   record. Kana sets switched on without known entries move no kana.
// - A known row describes the genuine Windows face. Where a stand-in face draws the name (游明朝 →
//   Noto Serif CJK JP), our shaping already sets it in its em square (centring within ±0.005) and
//   the Windows corrections would move every glyph out of its cell (游明朝's vertical X -0.3 is a
//   third of a character). BuiltInFontFaceIsDrawn (kept per name) is true only when fontconfig's
//   match has that family, or an installed family carries that name and no rule of the program's
//   configuration sends it elsewhere; FindDrawnBuiltInFontData answers the row only then.
//   FindBuiltInFontData stays the plain table lookup. A stand-in is measured on first use and kept
//   in the application ini.
// - Text form as the options store it: a kana entry of 1 or more loses its whole part; a negative
//   entry is "-" and the two digits of its magnitude (one that rounds to 0.00 has no sign); texts
//   without "-" read as two characters per entry. The name goes through EncodeRecordTextItem (","
//   as "%2C"), so a name with "," shifts no later field.
// - GetLeading and GetFontLeading take the drawing platform as a parameter (callers pass
//   DrawPlatform): the module holds none of the facade's state.

#include "drawing/Unit_FontData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "drawing/All_FontMeasure.h"
#include "platform/Vcl_Font.h"
#include "platform/Vcl_String.h"

// An entry's place in this string is its index in VHiraganaRatios, and the stored text keeps only
// digits by place, without the characters. Reordering or inserting a kana would therefore hand
// corrections already saved to other characters. The string must hold exactly VHiraganaCount (48)
// characters.
const Char* const VHiraganaChars = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんゐゑ";
// Same order as the hiragana string, so entry k of both arrays is the same syllable; the two
// obsolete kana stand at the end, after ン.
const Char* const VKatakanaChars = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンヰヱ";
// The first 25 entries are hiragana and the last 25 the same syllables in katakana, so が is entry
// 0 and ガ entry 25.
const Char* const VDakuonChars = u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
// Small kana; "ㇷ" stands twice, the second time before the combining semi-voiced mark.
const Char* const VYouonChars = u"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096\u30A1\u30A3\u30A5\u30A7\u30A9\u30F5\u31F0\u30F6\u31F1\u31F2\u30C3\u31F3\u31F4\u31F5\u31F6\u31F7\u31F7\u309A\u31F8\u31F9\u31FA\u30E3\u30E5\u30E7\u31FB\u31FC\u31FD\u31FE\u31FF\u30EE";

// A replacement must return true only when it has filled the whole record, name included, because
// MeasureFontData then hands the record on as it stands. It may also be left empty;
// MeasureFontData treats that as nothing measured.
std::function<bool(const String& FontName, RFontData& FontData)> FontDataMeasurer = MeasureFontDataByDrawing;

namespace {

// Key views a string literal, so it stays valid for the whole run. It is compared exactly with the
// result of FontDataKeyName, so it has to be upper-cased and without a leading "@"; a row written
// as "Yu Gothic UI" would never be found.
struct RBuiltInName {
    std::u16string_view Key;
    bool FixedPitch;
};

// The built-in fonts in search order, names in key form.
constexpr RBuiltInName builtInNames[] = {
    {u"BIZ UDゴシック", true},
    {u"BIZ UD明朝 MEDIUM", true},
    {u"BIZ UDPゴシック", false},
    {u"BIZ UDP明朝 MEDIUM", false},
    {u"メイリオ", false},
    {u"YU GOTHIC UI", false},
    {u"YU GOTHIC UI LIGHT", false},
    {u"YU GOTHIC UI SEMIBOLD", false},
    {u"YU GOTHIC UI SEMILIGHT", false},
    {u"游ゴシック", false},
    {u"游ゴシック LIGHT", false},
    {u"游ゴシック MEDIUM", false},
    {u"游明朝", false},
    {u"游明朝 DEMIBOLD", false},
    {u"游明朝 LIGHT", false},
    {u"MEIRYO", false},
    {u"MEIRYO UI", false},
    {u"ＭＳ Ｐゴシック", false},
    {u"ＭＳ Ｐ明朝", false},
    {u"MS UI GOTHIC", false},
    {u"ＭＳ ゴシック", true},
    {u"ＭＳ 明朝", true},
    {u"NOTO SANS JP", false},
    {u"NOTO SANS JP BLACK", false},
    {u"NOTO SANS JP DEMILIGHT", false},
    {u"NOTO SANS JP LIGHT", false},
    {u"NOTO SANS JP MEDIUM", false},
    {u"NOTO SANS JP THIN", false},
    {u"NOTO SERIF JP", false},
    {u"NOTO SERIF JP BLACK", false},
    {u"NOTO SERIF JP EXTRALIGHT", false},
    {u"NOTO SERIF JP LIGHT", false},
    {u"NOTO SERIF JP MEDIUM", false},
    {u"NOTO SERIF JP SEMIBOLD", false},
    {u"NOTONOTO HS", true},
    {u"AR PＰＯＰ４B", false},
    {u"AR PＰＯＰ５H", false},
    {u"AR PＰＯＰ体B", false},
    {u"AR Pゴシック体M", false},
    {u"AR Pゴシック体S", false},
    {u"AR PなごみＰＯＰ体B", false},
    {u"AR Pペン行楷書体L", false},
    {u"AR Pペン楷書体L", false},
    {u"AR Pマーカー体E", false},
    {u"AR P勘亭流H", false},
    {u"AR P丸ゴシック体E", false},
    {u"AR P丸ゴシック体M", false},
    {u"AR P教科書体M", false},
    {u"AR P古印体B", false},
    {u"AR P行書体B", false},
    {u"AR P行書体M", false},
    {u"AR P行楷書体H", false},
    {u"AR P行楷書体L", false},
    {u"AR P黒丸ＰＯＰ体H", false},
    {u"AR P新藝体E", false},
    {u"AR P新藝体U", false},
    {u"AR P宋朝体M", false},
    {u"AR P板体H", false},
    {u"AR P版画ＰＯＰ体E", false},
    {u"AR P明朝体L", false},
    {u"AR P明朝体U", false},
    {u"AR P悠々ゴシック体E", false},
    {u"AR P隷書体M", false},
    {u"AR P浪漫明朝体U", false},
    {u"AR P楷書体M", false},
    {u"AR P顏眞楷書体H", false},
    {u"ARIAL", false},
    {u"ARIAL BOLD", false},
    {u"ARIAL BLACK", false},
    {u"TIMES NEW ROMAN", false},
    {u"TIMES NEW ROMAN BOLD", false},
    {u"源暎こぶり明朝 V6", false},
    {u"ARＰＯＰ４B", true},
    {u"ARＰＯＰ５H", true},
    {u"ARＰＯＰ体B", true},
    {u"ARゴシック体M", true},
    {u"ARゴシック体S", true},
    {u"ARなごみＰＯＰ体B", true},
    {u"ARペン行楷書体L", true},
    {u"ARペン楷書体L", true},
    {u"ARマーカー体E", true},
    {u"AR勘亭流H", true},
    {u"AR丸ゴシック体E", true},
    {u"AR丸ゴシック体M", true},
    {u"AR教科書体M", true},
    {u"AR古印体B", true},
    {u"AR行書体B", true},
    {u"AR行書体M", true},
    {u"AR行楷書体H", true},
    {u"AR行楷書体L", true},
    {u"AR黒丸ＰＯＰ体H", true},
    {u"AR新藝体E", true},
    {u"AR新藝体U", true},
    {u"AR宋朝体M", true},
    {u"AR板体H", true},
    {u"AR版画ＰＯＰ体E", true},
    {u"AR明朝体L", true},
    {u"AR明朝体U", true},
    {u"AR悠々ゴシック体E", true},
    {u"AR隷書体M", true},
    {u"AR浪漫明朝体U", true},
    {u"AR楷書体M", true},
    {u"AR顏眞楷書体H", true},
    {u"Ｃ＆Ｇ Pれいしっく", false},
    {u"Ｃ＆Ｇれいしっく", true},
    {u"ＤＦ行書体", true},
    {u"ＤＦ特太ゴシック体", true},
    {u"ＤＦ平成ゴシック体W5", true},
    {u"ＤＦ平成明朝体W3", true},
    {u"ＤＦ平成明朝体W7", true},
    {u"ＤＨＰ行書体", false},
    {u"ＤＨＰ特太ゴシック体", false},
    {u"ＤＨＰ平成ゴシックW5", false},
    {u"ＤＨＰ平成明朝体W3", false},
    {u"ＤＨＰ平成明朝体W7", false},
    {u"FGＣ＆Ｇ半古印", true},
    {u"FGPＣ＆Ｇ半古印", false},
    {u"GMYP丸シャドーDB", true},
    {u"HGPｺﾞｼｯｸE", false},
    {u"HGPｺﾞｼｯｸM", false},
    {u"HGP教科書体", false},
    {u"HGP行書体", false},
    {u"HGP創英ﾌﾟﾚｾﾞﾝｽEB", false},
    {u"HGP創英角ｺﾞｼｯｸUB", false},
    {u"HGP創英角ﾎﾟｯﾌﾟ体", false},
    {u"HGP明朝B", false},
    {u"HGP明朝E", false},
    {u"HGSｺﾞｼｯｸE", false},
    {u"HGSｺﾞｼｯｸM", false},
    {u"HGS教科書体", false},
    {u"HGS行書体", false},
    {u"HGS創英ﾌﾟﾚｾﾞﾝｽEB", false},
    {u"HGS創英角ｺﾞｼｯｸUB", false},
    {u"HGS創英角ﾎﾟｯﾌﾟ体", false},
    {u"HGS明朝B", false},
    {u"HGS明朝E", false},
    {u"HGｺﾞｼｯｸE", true},
    {u"HGｺﾞｼｯｸM", true},
    {u"HG丸ｺﾞｼｯｸM-PRO", false},
    {u"HG教科書体", true},
    {u"HG行書体", true},
    {u"HG正楷書体-PRO", false},
    {u"HG創英ﾌﾟﾚｾﾞﾝｽEB", true},
    {u"HG創英角ｺﾞｼｯｸUB", true},
    {u"HG創英角ﾎﾟｯﾌﾟ体", true},
    {u"HG明朝B", true},
    {u"HG明朝E", true},
    {u"IPA Pゴシック", false},
    {u"IPA P明朝", false},
    {u"IPAEXゴシック", false},
    {u"IPAEX明朝", false},
    {u"IPAゴシック", true},
    {u"IPA明朝", true},
    {u"ＪＳＰゴシック", false},
    {u"ＪＳＰ明朝", false},
    {u"ＪＳゴシック", true},
    {u"ＪＳ明朝", true},
    {u"SEGOE FLUENT ICONS", false},
    {u"SEGOE MDL2 ASSETS", false},
    {u"SEGOE UI SYMBOL", false},
    {u"UD デジタル 教科書体 N", true},
    {u"UD デジタル 教科書体 NK", false},
    {u"UD デジタル 教科書体 NP", false},
    {u"VL Pゴシック", false},
    {u"VL ゴシック", true},
    {u"セイビアイM", true},
    {u"セイビアイM-P", false},
    {u"セイビイサラゴB", true},
    {u"セイビイサラゴB-P", false},
    {u"セイビイサラゴEB", true},
    {u"セイビイサラゴEB-P", false},
    {u"セイビイサラゴUB", true},
    {u"セイビイサラゴUB-P", false},
    {u"源ノ角ゴシック", false},
    {u"源ノ角ゴシック EXTRALIGHT", false},
    {u"源ノ角ゴシック HEAVY", false},
    {u"源ノ角ゴシック LIGHT", false},
    {u"源ノ角ゴシック MEDIUM", false},
    {u"源ノ角ゴシック NORMAL", false},
    {u"源ノ明朝", false},
    {u"源ノ明朝 EXTRALIGHT", false},
    {u"源ノ明朝 HEAVY", false},
    {u"源ノ明朝 LIGHT", false},
    {u"源ノ明朝 MEDIUM", false},
    {u"源ノ明朝 SEMIBOLD", false},
    {u"HACKGEN", true},
    {u"HACKGEN CONSOLE NF", true},
    {u"HACKGEN35", false},
    {u"HACKGEN35 CONSOLE NF", false},
    {u"小塚ゴシック PR6N B", false},
    {u"小塚ゴシック PR6N EL", false},
    {u"小塚ゴシック PR6N H", false},
    {u"小塚ゴシック PR6N L", false},
    {u"小塚ゴシック PR6N M", false},
    {u"小塚ゴシック PR6N R", false},
    {u"小塚ゴシック PRO H", false},
    {u"小塚明朝 PR6N B", false},
    {u"小塚明朝 PR6N EL", false},
    {u"小塚明朝 PR6N H", false},
    {u"小塚明朝 PR6N L", false},
    {u"小塚明朝 PR6N M", false},
    {u"小塚明朝 PR6N R", false},
    {u"851ゴチカクット", false},
    {u"851マカポップ", false},
    {u"CICA", false},
};

// The values the program carries, measured on the fonts themselves. Only the corrections that
// are switched on are set; a kana set switched on without measured entries moves no kana.
void SetKnownValues(RFontData& d) {
    // The order of the four pairs is DirectWrite horizontal, DirectWrite vertical, GDI horizontal,
    // GDI vertical, each as X then Y. For メイリオ the second pair {-0.24, 0} moves vertical
    // DirectWrite text 7.2 pixels along X at a 30-pixel font.
    auto pairs = [&d](RLeading dw, RLeading dwV, RLeading gdi, RLeading gdiV) {
        d.SetDirectWriteLeading(dw);
        d.SetDirectWriteVerticalLeading(dwV);
        d.SetGdiLeading(gdi);
        d.SetGdiVerticalLeading(gdiV);
    };
    // Sets only the four switches; the ratios stay at the zeros of a fresh record unless the
    // branch fills them itself.
    auto allKana = [&d](bool hiragana, bool katakana, bool dakuon, bool youon) {
        d.VHiraganaEnable = hiragana;
        d.VKatakanaEnable = katakana;
        d.VDakuonEnable = dakuon;
        d.VYouonEnable = youon;
    };
    // The names compared below must be the same ones HasKnownValues lists. A name with a branch
    // here but not listed there would be filled in yet never answered by FindBuiltInFontData; one
    // listed there without a branch would be answered as known with zero corrections.
    const String& k = d.FontName;
    if (k == u"メイリオ") {
        pairs({0.01f, -0.18f}, {-0.24f, 0}, {0, -0.17f}, {0.2f, 0});
        d.DW_VSemiCologneRotate90Enable = true;
    } else if (k == u"YU GOTHIC UI") {
        pairs({-0.01f, -0.2f}, {-0.17f, 0}, {-0.01f, -0.2f}, {0.3f, -0.01f});
        d.DW_VSemiCologneRotate90Enable = true;
    } else if (k == u"游明朝") {
        // The platforms are corrected independently: vertical X is -0.3 for DirectWrite but +0.14
        // for GDI, so one pair cannot be derived from the other.
        pairs({0, -0.44f}, {-0.3f, -0.01f}, {0, -0.13f}, {0.14f, -0.01f});
        // Switch and ratio are set together because FontDataToText writes a ratio only while its
        // switch is on.
        d.DW_VKakkoOkosiYRatioEnable = true, d.DW_VKakkoOkosiYRatio = 0.5f;
        d.DW_VIchiYRatioEnable = true, d.DW_VIchiYRatio = 0.05f;
        d.DW_VCyoonYRatioEnable = true, d.DW_VCyoonYRatio = 0.03f;
        d.DW_VCologneYRatioEnable = true, d.DW_VCologneYRatio = 0.26f;
        d.DW_VNonokagiOkosiYRatioEnable = true, d.DW_VNonokagiOkosiYRatio = 0.5f;
        d.DW_VSemiCologneRotate90Enable = true;
        allKana(true, true, true, true);
        const float hiragana[] = {0, 0.1f, -0.01f, 0, 0.05f, 0.04f, 0, 0.01f, 0.01f, 0.07f};
        // Only the first ten entries, あ to こ, receive values: い gets 0.1 and こ gets 0.07. The
        // other 38 hiragana stay at 0, as do the three other kana sets switched on above.
        std::copy(std::begin(hiragana), std::end(hiragana), d.VHiraganaRatios.begin());
    } else if (k == u"ＭＳ 明朝") {
        pairs({-0.01f, 0.01f}, {-0.01f, 0.01f}, {-0.01f, 0.01f}, {0, 0.01f});
        d.DW_VSemiCologneRotate90Enable = true;
    } else if (k == u"NOTO SANS JP") {
        pairs({0, -0.28f}, {-0.23f, 0}, {-0.01f, -0.28f}, {0.29f, 0});
        d.DW_VKakkoOkosiYRatioEnable = true, d.DW_VKakkoOkosiYRatio = 0.5f;
        d.DW_VCyoonYRatioEnable = true, d.DW_VCyoonYRatio = -0.31f;
        d.DW_VCologneYRatioEnable = true, d.DW_VCologneYRatio = 0.25f;
        d.DW_VNonokagiOkosiYRatioEnable = true, d.DW_VNonokagiOkosiYRatio = 0.54f;
        d.GDI_VNonokagiOkosiYRatioEnable = true, d.GDI_VNonokagiOkosiYRatio = 0.54f;
        d.GDI_VCologneRotate90Enable = true;
        d.DW_VSemiCologneRotate90Enable = true;
        d.GDI_VArrowRotate90Enable = true;
        allKana(true, true, true, true);
    } else if (k == u"AR P明朝体U") {
        pairs({0.01f, 0}, {0, 0}, {0.01f, 0}, {0.03f, 0});
        d.DW_VCyoonYRatioEnable = true, d.DW_VCyoonYRatio = 0.34f;
        d.DW_VNonokagiOkosiYRatioEnable = true, d.DW_VNonokagiOkosiYRatio = 0.14f;
        d.GDI_VNonokagiUkeYRatioEnable = true, d.GDI_VNonokagiUkeYRatio = -0.67f;
        d.DW_VCologneRotate90Enable = true;
        d.GDI_VCologneRotate90Enable = true;
        d.DW_VSemiCologneRotate90Enable = true;
        d.GDI_VArrowRotate90Enable = true;
        d.DW_VKakkoOkosiRotate90Enable = true;
        d.DW_VKakkoUkeRotate90Enable = true;
        allKana(true, true, true, false);
    } else if (k == u"ARIAL") {
        pairs({0.03f, -0.08f}, {0.03f, -0.08f}, {0.03f, -0.05f}, {0.03f, -0.05f});
        d.DW_VIchiYRatioEnable = true, d.DW_VIchiYRatio = 0.03f;
        d.DW_VCyoonYRatioEnable = true, d.DW_VCyoonYRatio = 0.03f;
        d.GDI_VCologneYRatioEnable = true, d.GDI_VCologneYRatio = 0.3f;
        d.DW_VSemiCologneRotate90Enable = true;
    } else if (k == u"SEGOE UI SYMBOL") {
        pairs({0.05f, -0.23f}, {0.05f, -0.23f}, {0.05f, -0.23f}, {0.05f, -0.23f});
        d.DW_VKakkoOkosiYRatioEnable = true, d.DW_VKakkoOkosiYRatio = -0.28f;
        d.DW_VCologneYRatioEnable = true, d.DW_VCologneYRatio = 0.23f;
        d.DW_VNonokagiOkosiYRatioEnable = true, d.DW_VNonokagiOkosiYRatio = 0.28f;
        d.GDI_VCologneYRatioEnable = true, d.GDI_VCologneYRatio = 0.47f;
        d.GDI_VNonokagiOkosiYRatioEnable = true, d.GDI_VNonokagiOkosiYRatio = 0.28f;
        d.GDI_VArrowRotate90Enable = true;
    } else if (k == u"源ノ角ゴシック") {
        pairs({0, -0.28f}, {-0.23f, 0}, {0, -0.28f}, {1.92f, 0});
        d.DW_VKakkoOkosiYRatioEnable = true, d.DW_VKakkoOkosiYRatio = 0.48f;
        d.DW_VCyoonYRatioEnable = true, d.DW_VCyoonYRatio = 0.02f;
        d.DW_VCologneYRatioEnable = true, d.DW_VCologneYRatio = 0.25f;
        d.DW_VNonokagiOkosiYRatioEnable = true, d.DW_VNonokagiOkosiYRatio = 0.5f;
        d.GDI_VCologneRotate90Enable = true;
        d.DW_VSemiCologneRotate90Enable = true;
        d.GDI_VArrowRotate90Enable = true;
        // Katakana stays switched off here while the other three sets are on, so the sets must not
        // be assumed to go together.
        allKana(true, false, true, true);
    } else if (k == u"小塚明朝 PR6N R") {
        pairs({0, -1}, {-0.5f, 0}, {0, -0.44f}, {0.15f, 0});
        d.DW_VKakkoOkosiYRatioEnable = true, d.DW_VKakkoOkosiYRatio = 0.49f;
        d.DW_VIchiYRatioEnable = true, d.DW_VIchiYRatio = 0.11f;
        d.DW_VNonokagiOkosiYRatioEnable = true, d.DW_VNonokagiOkosiYRatio = 0.5f;
        d.DW_VSemiCologneRotate90Enable = true;
        allKana(true, true, false, true);
    }
}

// Exact comparison with names in key form. The result becomes the row's Known mark, which decides
// whether the built-in values are used or the font is left to measuring.
bool HasKnownValues(std::u16string_view Key) {
    constexpr std::u16string_view known[] = {u"メイリオ", u"YU GOTHIC UI", u"游明朝", u"ＭＳ 明朝", u"NOTO SANS JP",
                                             u"AR P明朝体U", u"ARIAL", u"SEGOE UI SYMBOL", u"源ノ角ゴシック",
                                             u"小塚明朝 PR6N R"};
    return std::find(std::begin(known), std::end(known), Key) != std::end(known);
}

// Two parallel lists: Known[i] belongs to Rows[i]. The mark is kept apart because a row without
// carried values still serves, for its name and pitch, in MeasureFontData.
struct RBuiltInTable {
    AFontData Rows;
    std::vector<bool> Known;
};

// The table is built on the first call and not changed afterwards, so references to it and to its
// rows stay valid until the program ends. No set-up call is needed before using it.
const RBuiltInTable& BuiltIn() {
    static const RBuiltInTable table = [] {
        RBuiltInTable t;
        for (const RBuiltInName& name : builtInNames) {
            RFontData d;
            d.FontName = String(name.Key);
            d.FixedPitch = name.FixedPitch;
            // Must follow the assignment of FontName, since the branch is chosen by the name
            // already in the record.
            SetKnownValues(d);
            // Row and mark are appended in the same pass, which keeps their indexes equal;
            // skipping one of them for some name would shift the marks of the rows after it.
            t.Rows.push_back(d);
            t.Known.push_back(HasKnownValues(name.Key));
        }
        return t;
    }();
    return table;
}

// Index of the first row of the key; -1 when none.
int32_t BuiltInRow(const String& Key) {
    // Key has to be in key form already; nothing is converted here. The search is linear and stops
    // at the first match, so with a duplicate name the earlier row would count.
    const AFontData& rows = BuiltIn().Rows;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].FontName == Key) return static_cast<int32_t>(i);
    // BuiltInFontDataKnown accepts this -1 and answers false, so its callers can pass the result
    // on without testing it first.
    return -1;
}

// False becomes an empty field rather than "0", which keeps the stored line short; the reader
// takes anything but "1" as false.
String Flag(bool Value) { return Value ? u"1" : u""; }
// A ratio whose switch is off is written as an empty field, so its value does not survive storing:
// 0.25 with the switch off comes back as 0.
String Ratio(bool Enable, float Value) { return Enable ? SingleToText(Value, 2, false) : String(); }

template <size_t N>
String RatiosText(const std::array<float, N>& Ratios) {
    // Writes the entries whether or not the kana set is switched on, with sign and whole part, for
    // example "(0.00,0.10,-0.01,". The stored form is made by KanaDigits instead, since the commas
    // here would split one field into many.
    String s = u"(";
    for (size_t i = 0; i < N; ++i) {
        if (i > 0) s += u',';
        s += SingleToText(Ratios[i], 2, false);
    }
    return s + u")";
}

// Two digits per entry: the third and fourth characters of its two-decimal text; a negative
// entry (kana that move down the column) is those of its magnitude after "-". Texts written
// before negative entries were kept hold no "-" and read as they always did.
template <size_t N>
String KanaDigits(bool Enable, const std::array<float, N>& Ratios) {
    // A switched-off set gives an empty field, which ReadKanaDigits takes as leave the array
    // alone.
    if (!Enable) return String();
    String s;
    for (float r : Ratios) {
        // The magnitude is formatted so that the digits stand at a fixed place: 0.05 gives "0.05"
        // and "05", while "-0.05" would have ".0" at that place.
        const String text = SingleToText(std::fabs(r), 2, false);
        // The sign is decided on the rounded text, not on the number: -0.004 is written as "00",
        // while -0.01 is "-01". The entries 0, 0.1, -0.01 together give "0010-01".
        if (text != u"0.00" && r < 0) s += u'-';
        // The start is held within the text because substr throws when it begins past the end.
        s += text.substr(std::min<size_t>(2, text.size()), 2);
    }
    return s;
}

template <size_t N>
void ReadKanaDigits(const String& Digits, std::array<float, N>& Ratios) {
    // An empty field comes from a set that was switched off; the entries already in the array are
    // kept.
    if (Digits.empty()) return;
    size_t at = 0;
    // Runs through the whole array whatever the length of the text, so entries beyond the end of a
    // short text are set to 0 rather than left as they were.
    for (size_t k = 0; k < N; ++k) {
        // The minus sign takes a place of its own, so entries are two or three characters long and
        // the position has to be carried along instead of computed from k.
        const bool negative = at < Digits.size() && Digits[at] == u'-';
        if (negative) ++at;
        // For "0010-01" the entries are read at 0, 2 and 5 and give 0, 0.1 and -0.01. The bound is
        // tested first because the position keeps growing after the text has ended, and substr
        // would throw there.
        const float value = at < Digits.size() ? TextToSingle(u"0." + Digits.substr(at, 2), 0) : 0.0f;
        Ratios[k] = negative ? -value : value;
        at += 2;
    }
}

}  // namespace

RLeading RFontData::GetLeading(bool Vertical, TAllDrawPlatform Platform) const {
    if (Platform == dpGdi || Platform == dpPrint) return Vertical ? GdiVerticalLeading() : GdiLeading();
    // Any platform other than the two above ends here, so a value added to the enumeration gets
    // the DirectWrite pair unless it is named in the test.
    return Vertical ? DirectWriteVerticalLeading() : DirectWriteLeading();
}

String GetVHiraganaRatiosText(const RFontData& FontData) { return RatiosText(FontData.VHiraganaRatios); }
String GetVKatakanaRatiosText(const RFontData& FontData) { return RatiosText(FontData.VKatakanaRatios); }
String GetVDakuonRatiosText(const RFontData& FontData) { return RatiosText(FontData.VDakuonRatios); }
String GetVYouonRatiosText(const RFontData& FontData) { return RatiosText(FontData.VYouonRatios); }

String FontDataKeyName(const String& FontName) {
    // Windows puts "@" before a font name to ask for its vertical variant; dropping it lets both
    // variants share one record. Only one "@" is removed, and a name that is just "@" gives an
    // empty key.
    const String key = UpperCase(FontName);
    return !key.empty() && key[0] == u'@' ? key.substr(1) : key;
}

// Rows without carried values are in here too, and their corrections are plain zeros; ask
// BuiltInFontDataKnown before taking such zeros for real corrections.
const AFontData& BuiltInFontDataTable() { return BuiltIn().Rows; }

bool BuiltInFontDataKnown(int32_t Row) {
    const std::vector<bool>& known = BuiltIn().Known;
    // The range is tested before the index is converted, so a negative row is answered with false
    // and never reaches the list as a huge unsigned number.
    return Row >= 0 && Row < static_cast<int32_t>(known.size()) && known[static_cast<size_t>(Row)];
}

RFontData FindBuiltInFontData(const String& FontName) {
    // An empty name skips the search and counts as not found.
    const int32_t row = FontName.empty() ? -1 : BuiltInRow(FontDataKeyName(FontName));
    // One test covers both a name outside the table and a row without carried values; past it the
    // row is a valid index.
    if (!BuiltInFontDataKnown(row)) return RFontData();
    return BuiltIn().Rows[static_cast<size_t>(row)];
}

bool BuiltInFontFaceIsDrawn(const String& FontName) {
    // Answers are kept for the whole run, negative ones too, so a font installed or a
    // configuration changed while the program runs does not alter an answer already given. The map
    // is keyed by the key form, so "@Meiryo" and "MEIRYO" share one entry.
    static std::map<String, bool> Known;
    const String key = FontDataKeyName(FontName);
    auto it = Known.find(key);
    if (it != Known.end()) return it->second;
    // Case, ASCII spaces and ideographic spaces are ignored, so "Yu Gothic UI" and "YUGOTHICUI"
    // count as the same family.
    auto folded = [](const String& Name) {
        String f;
        for (Char c : UpperCase(Name))
            if (c != u' ' && c != u'\u3000') f += c;
        return f;
    };
    const String name = folded(key);
    // Font matching answers with the nearest font even when the name is not installed, so getting
    // a match proves nothing; only the family it reports shows whether it is the named face.
    bool drawn = folded(Vcl_MatchFontFile(key).Family) == name;
    if (!drawn) {
        // A name the program's configuration sends elsewhere is a stand-in; otherwise an installed
        // family known by that (Japanese) name is the face itself.
        bool configured = false;
        for (const String& c : Vcl_ConfiguredFontNames()) configured = configured || folded(c) == name;
        // For a configured name the installed faces are not consulted at all and the answer stays
        // false, even if a face of that name is installed.
        if (!configured)
            for (const RInstalledFontFace& face : Vcl_InstalledFontFaces()) drawn = drawn || folded(face.Name) == name;
    }
    // The key was not in the map above, so this inserts it and returns the stored value.
    return Known.emplace(key, drawn).first->second;
}

RFontData FindDrawnBuiltInFontData(const String& FontName) {
    RFontData d = FindBuiltInFontData(FontName);
    // An empty FontName is the sign of a cleared record. Testing it first means names without
    // known values never cause a font match or an entry in the map.
    if (d.FontName.empty() || !BuiltInFontFaceIsDrawn(FontName)) return RFontData();
    return d;
}

RLeading GetBuiltInFontLeading(const String& FontName, bool Vertical) {
    // A cleared record has zero ratios, so a font without a row needs no case of its own and gives
    // (0, 0).
    return FindDrawnBuiltInFontData(FontName).GetLeading(Vertical, dpDirectWrite);
}

RLeading GetFontLeading(const String& FontName, bool Vertical, TAllDrawPlatform Platform) {
    return FindDrawnBuiltInFontData(FontName).GetLeading(Vertical, Platform);
}

// Fields are known only by their position, so this list and the reads in TextToFontData must keep
// the same order. A new field belongs at the end: texts stored earlier then still read correctly
// and merely lack it, while one put in the middle would shift what follows.
String FontDataToText(const RFontData& d) {
    // No field may contain a plain ",", because the reader splits the text there before it looks
    // at any field; the name is the free text among them and is therefore encoded.
    const String fields[] = {
        EncodeRecordTextItem(d.FontName),
        Flag(d.FixedPitch),
        LeadingToText(d.DirectWriteLeading()),
        LeadingToText(d.DirectWriteVerticalLeading()),
        LeadingToText(d.GdiLeading()),
        LeadingToText(d.GdiVerticalLeading()),
        Flag(d.DW_VKakkoOkosiYRatioEnable), Ratio(d.DW_VKakkoOkosiYRatioEnable, d.DW_VKakkoOkosiYRatio),
        Flag(d.DW_VIchiYRatioEnable), Ratio(d.DW_VIchiYRatioEnable, d.DW_VIchiYRatio),
        Flag(d.DW_VCyoonYRatioEnable), Ratio(d.DW_VCyoonYRatioEnable, d.DW_VCyoonYRatio),
        Flag(d.DW_VCologneYRatioEnable), Ratio(d.DW_VCologneYRatioEnable, d.DW_VCologneYRatio),
        Flag(d.DW_VCologneRotate90Enable),
        Flag(d.GDI_VCologneYRatioEnable), Ratio(d.GDI_VCologneYRatioEnable, d.GDI_VCologneYRatio),
        Flag(d.GDI_VCologneRotate90Enable),
        Flag(d.DW_VSemiCologneRotate90Enable),
        Flag(d.DW_VNonokagiOkosiYRatioEnable), Ratio(d.DW_VNonokagiOkosiYRatioEnable, d.DW_VNonokagiOkosiYRatio),
        Flag(d.GDI_VNonokagiOkosiYRatioEnable), Ratio(d.GDI_VNonokagiOkosiYRatioEnable, d.GDI_VNonokagiOkosiYRatio),
        Flag(d.GDI_VNonokagiUkeYRatioEnable), Ratio(d.GDI_VNonokagiUkeYRatioEnable, d.GDI_VNonokagiUkeYRatio),
        Flag(d.GDI_VArrowRotate90Enable),
        Flag(d.DW_VKakkoOkosiRotate90Enable),
        Flag(d.DW_VKakkoUkeRotate90Enable),
        Flag(d.VHiraganaEnable), KanaDigits(d.VHiraganaEnable, d.VHiraganaRatios),
        Flag(d.VKatakanaEnable), KanaDigits(d.VKatakanaEnable, d.VKatakanaRatios),
        Flag(d.VDakuonEnable), KanaDigits(d.VDakuonEnable, d.VDakuonRatios),
        Flag(d.VYouonEnable), KanaDigits(d.VYouonEnable, d.VYouonRatios),
    };
    String s;
    // The last field gets its comma too; whatever a split yields after it is not used, because the
    // reader takes no more fields than are written here.
    for (const String& field : fields) s += field + u",";
    return s;
}

// The record is not cleared first. A short text leaves the later fields as they were, and an empty
// kana field leaves that set's old ratios, so pass a fresh record when only the text should count.
void TextToFontData(RFontData& d, const String& Text) {
    if (Text.empty()) return;
    // The split comes before the name is decoded; decoding first would turn "%2C" back into a
    // comma and cut the name in two.
    const AString items = SplitText(Text, u",");
    size_t n = 0;
    // Each reader takes the next field when the text has it.
    auto next = [&items, &n]() -> const String* { return n < items.size() ? &items[n++] : nullptr; };
    auto flag = [&next](bool& b) { if (const String* s = next()) b = *s == u"1"; };
    auto ratio = [&next](float& f) { if (const String* s = next()) f = TextToSingle(*s, 0); };
    // Works on a copy of the current pair and writes it back through the setter, because the
    // record holds the pair as two separate floats and has no RLeading to refer to. When the text
    // has ended, the setter is not called.
    auto leading = [&next](RLeading l, auto set) { if (const String* s = next()) { TextToLeading(l, *s); set(l); } };
    // The name is taken as stored and not converted to key form, so it is a usable key only if it
    // was one when written.
    if (const String* s = next()) d.FontName = DecodeRecordTextItem(*s);
    flag(d.FixedPitch);
    leading(d.DirectWriteLeading(), [&d](const RLeading& l) { d.SetDirectWriteLeading(l); });
    leading(d.DirectWriteVerticalLeading(), [&d](const RLeading& l) { d.SetDirectWriteVerticalLeading(l); });
    leading(d.GdiLeading(), [&d](const RLeading& l) { d.SetGdiLeading(l); });
    leading(d.GdiVerticalLeading(), [&d](const RLeading& l) { d.SetGdiVerticalLeading(l); });
    // The comma operator evaluates left to right, so the switch takes its field before the ratio
    // takes the next one. The ratio's field is consumed even when the switch is off, which keeps
    // the later fields in step.
    flag(d.DW_VKakkoOkosiYRatioEnable), ratio(d.DW_VKakkoOkosiYRatio);
    flag(d.DW_VIchiYRatioEnable), ratio(d.DW_VIchiYRatio);
    flag(d.DW_VCyoonYRatioEnable), ratio(d.DW_VCyoonYRatio);
    flag(d.DW_VCologneYRatioEnable), ratio(d.DW_VCologneYRatio);
    // A turn switch has no ratio, so it takes a single field; reading a ratio after it would shift
    // the rest.
    flag(d.DW_VCologneRotate90Enable);
    flag(d.GDI_VCologneYRatioEnable), ratio(d.GDI_VCologneYRatio);
    flag(d.GDI_VCologneRotate90Enable);
    flag(d.DW_VSemiCologneRotate90Enable);
    flag(d.DW_VNonokagiOkosiYRatioEnable), ratio(d.DW_VNonokagiOkosiYRatio);
    flag(d.GDI_VNonokagiOkosiYRatioEnable), ratio(d.GDI_VNonokagiOkosiYRatio);
    flag(d.GDI_VNonokagiUkeYRatioEnable), ratio(d.GDI_VNonokagiUkeYRatio);
    flag(d.GDI_VArrowRotate90Enable);
    flag(d.DW_VKakkoOkosiRotate90Enable);
    flag(d.DW_VKakkoUkeRotate90Enable);
    flag(d.VHiraganaEnable);
    // The digits field is taken whatever the switch says, because the writer always puts one
    // there, empty when the set is off.
    if (const String* s = next()) ReadKanaDigits(*s, d.VHiraganaRatios);
    flag(d.VKatakanaEnable);
    if (const String* s = next()) ReadKanaDigits(*s, d.VKatakanaRatios);
    flag(d.VDakuonEnable);
    if (const String* s = next()) ReadKanaDigits(*s, d.VDakuonRatios);
    flag(d.VYouonEnable);
    if (const String* s = next()) ReadKanaDigits(*s, d.VYouonRatios);
}

// Measured tells whether the font itself was measured (false for a font that is not installed:
// the caller must not store that record).
RFontData MeasureFontData(const String& FontName, bool* Measured) {
    RFontData d;
    bool measured = false;
    // Calling an empty std::function throws, hence the test; without a measurer the result is
    // simply not measured.
    if (FontDataMeasurer) measured = FontDataMeasurer(FontName, d);
    // A measurer that fails may already have written part of the record, so it is cleared before
    // the fallback is filled in.
    if (!measured) {
        // What a font that cannot be measured is drawn with: no corrections, the built-in pitch.
        d.Init();
        d.FontName = FontDataKeyName(FontName);
        // Searches the table directly rather than through FindBuiltInFontData, so the pitch is
        // found for rows without carried values as well: HG明朝B is answered as fixed pitch. A name
        // outside the table stays proportional.
        const int32_t row = BuiltInRow(d.FontName);
        if (row >= 0) d.FixedPitch = BuiltIn().Rows[static_cast<size_t>(row)].FixedPitch;
    }
    // The caller may pass null when it does not need the answer, but then it cannot tell a
    // measured record from the fallback.
    if (Measured != nullptr) *Measured = measured;
    return d;
}

void GetPrintToPdfLeading(const String& FontName, RLeading& VerticalLeading, RLeading& VerticalLeadingHankaku) {
    struct RRule {
        std::u16string_view Text;
        RLeading Vertical, Hankaku;
    };
    // Order decides, since the first text found anywhere in the name wins: "游ゴシック Medium" takes
    // the 游 rule and gets {0.11, 0.17} and {0.1, 0}. The texts are in ordinary spelling, so pass
    // the font's own name and not its key: "YU GOTHIC UI" would miss the "Yu Gothic UI" rule.
    static constexpr RRule rules[] = {
        {u"メイリオ", {0.2f, 0.35f}, {0.18f, 0}},  {u"Meiryo", {0.2f, 0.1f}, {0, 0}},
        {u"游", {0.11f, 0.17f}, {0.1f, 0}},        {u"Yu Gothic UI", {0.33f, 0.11f}, {0.24f, -0.1f}},
        {u"IPA", {0, 0.1f}, {0, 0}},              {u"源ノ", {2, 0.15f}, {2, 0}},
        {u"VL ", {0.17f, 0.15f}, {0.18f, 0}},     {u"M PLUS", {4, 0}, {4, 0}},
        {u"源暎", {0.19f, 0.17f}, {0.18f, 0}},     {u"小塚", {0.14f, 0}, {0.13f, 0.3f}},
        {u"大正", {0.1f, 0}, {0.14f, 0.43f}},
    };
    // Both results are cleared first, so nothing the caller had in them remains; the second pair
    // relies on this when no rule matches.
    VerticalLeading = RLeading{};
    VerticalLeadingHankaku = RLeading{};
    for (const RRule& rule : rules) {
        if (FontName.find(rule.Text) == String::npos) continue;
        VerticalLeading = rule.Vertical;
        VerticalLeadingHankaku = rule.Hankaku;
        return;
    }
    // Without a matching rule only the vertical pair gets a small X shift, 0.3 pixels at a
    // 30-pixel font; the half-width pair stays (0, 0).
    VerticalLeading = RLeading{0.01f, 0};
}
