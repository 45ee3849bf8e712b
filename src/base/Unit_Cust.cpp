/*
 * Fills a colour scheme with defaults and works out its blended colours and pixel sizes. The
 * settings come first, then CalcOptionColor and CalcOptionSize derive the rest; the Reflect
 * methods store a setting and run just the step that depends on it. CalcOptionSize also reads the
 * screen's pixels per inch and the CustFontLeading hook, so a change of either needs another call.
 */
#include "base/Unit_Cust.h"

#include "base/Unit_Color.h"
#include "platform/Vcl_Screen.h"

RLeading (*CustFontLeading)(const String& FontName) = nullptr;

// Filled during static initialisation; if CustFontLeading is still null then, Leading stays at its
// default until CalcOptionSize runs again.
RCust DialogCust = [] {
    RCust cust;
    cust.Init();
    return cust;
}();
RCust PopupMenuCust;

namespace {
constexpr TAlphaColor kDefaultFrontColor = 0xFF182040;
constexpr TAlphaColor kDefaultBackColor = 0xFFFFFFF9;

// Goes by alpha alone, so 0x00123456 counts as missing here, though ReflectColor would take it.
bool NoColor(TAlphaColor Color) { return (Color >> 24) == 0; }
}  // namespace

void ReadableCustColors(TAlphaColor& Front, TAlphaColor& Back) {
    if (NoColor(Front) && NoColor(Back)) {
        Front = kDefaultFrontColor;
        Back = kDefaultBackColor;
    } else if (NoColor(Front)) {
        Front = IsDarkAlphaColor(Back, 0.5f) ? kDefaultBackColor : kDefaultFrontColor;
    } else if (NoColor(Back)) {
        Back = IsDarkAlphaColor(Front, 0.5f) ? kDefaultBackColor : kDefaultFrontColor;
    }
}

void RCust::Init() {
    FrontColor = kDefaultFrontColor;
    BackColor = kDefaultBackColor;
    GroundColor = 0;
    AccentColor = 0xFFFFAA55;
    FontName = u"Yu Gothic UI";
    FontSize = 10.5f;
    LineWidthRatio = 0.15f;
    HeadSpaceRatio = 0.4f;
    HalfLineSpaceRatio = 0.2f;
    CalcOption();
}

void RCust::CalcOption() {
    CalcOptionColor();
    CalcOptionSize();
}

void RCust::CalcOptionColor() {
    HalfColor = BlendAlphaColor(FrontColor, BackColor, 0.5f);
    HalfFrontColor = BlendAlphaColor(FrontColor, BackColor, 0.3f);
    HalfBackColor = BlendAlphaColor(FrontColor, BackColor, 0.7f);
    QuarterFrontColor = BlendAlphaColor(FrontColor, BackColor, 0.15f);
    QuarterBackColor = BlendAlphaColor(FrontColor, BackColor, 0.85f);
    DoubleQuarterBackColor = BlendAlphaColor(FrontColor, BackColor, 0.925f);
    TripleQuarterBackColor = BlendAlphaColor(FrontColor, BackColor, 0.95f);
}

void RCust::CalcOptionSize() {
    Leading = CustFontLeading ? CustFontLeading(FontName) : RLeading();
    // Must precede the sizes below, which are shares of it cut to whole pixels. The defaults at 96
    // pixels per inch give 14, HeadSpace 5, HalfLineSpace 2, LineHeight 18 and BigLineHeight 22.
    FontHeight = static_cast<int32_t>(static_cast<double>(FontSize) * ScreenPixelsPerInch / 72.0);
    CaptionFontHeight = static_cast<int32_t>(FontHeight * 0.9);
    ThreeQuartersFontHeight = static_cast<int32_t>(FontHeight * 0.75);
    HalfFontHeight = FontHeight / 2;
    QuadFontHeight = static_cast<int32_t>(FontHeight * 0.25);
    HeadSpace = static_cast<int32_t>(FontHeight * HeadSpaceRatio);
    HalfLineSpace = static_cast<int32_t>(FontHeight * HalfLineSpaceRatio);
    LineSpace = 2 * HalfLineSpace;
    // Never under one pixel, even for ratio 0, so whether lines are drawn has to be asked of
    // LineVisible.
    LineWidth = std::max(static_cast<int32_t>(FontHeight * LineWidthRatio), 1);
    ThinLineWidth = std::max(LineWidth / 2, 1);
    LineHeight = FontHeight + 2 * HalfLineSpace;
    BigLineHeight = static_cast<int32_t>(LineHeight * 1.25);
    BigBigLineHeight = static_cast<int32_t>(LineHeight * 1.4);
}

bool RCust::LineVisible() const { return LineWidthRatio > 0.009f; }

void RCust::ReflectLineSpace(float ALineSpaceRatio) {
    HalfLineSpaceRatio = ALineSpaceRatio / 2;
    CalcOptionSize();
}

void RCust::ReflectFontName(const String& AFontName) {
    FontName = AFontName;
    CalcOptionSize();
}

void RCust::ReflectFontSize(float AFontSize) {
    FontSize = AFontSize;
    CalcOptionSize();
}

void RCust::ReflectColor(TAlphaColor AFrontColor, TAlphaColor ABackColor, TAlphaColor AGroundColor,
                         TAlphaColor AAccentColor) {
    // 0 means keep, so this cannot clear a colour, GroundColor included.
    if (AFrontColor != 0) FrontColor = AFrontColor;
    if (ABackColor != 0) BackColor = ABackColor;
    if (AGroundColor != 0) GroundColor = AGroundColor;
    if (AAccentColor != 0) AccentColor = AAccentColor;
    CalcOptionColor();
}

void RCust::ReflectFrontColor(TAlphaColor Color) { ReflectColor(Color, 0, 0, 0); }
void RCust::ReflectBackColor(TAlphaColor Color) { ReflectColor(0, Color, 0, 0); }
void RCust::ReflectAccentColor(TAlphaColor Color) { ReflectColor(0, 0, 0, Color); }

// The blends still run from the old front to the old back until CalcOptionColor is called.
void RCust::ChangeFrontBackColor() { std::swap(FrontColor, BackColor); }
