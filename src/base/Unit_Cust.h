#pragma once
// The colour scheme of the program's own controls and dialogs: four base colours, a font and
// three ratios, from which blended colours and pixel metrics for the current screen follow.
// A value record, copied whole into every form and part that draws with it. The derived fields
// hold only after CalcOption (or the step a Reflect method runs); a change of screen DPI does
// not recompute a scheme by itself: its owner calls CalcOptionSize again.

#include <cstdint>

#include "base/Unit_LineProperty.h"
#include "platform/Vcl_Types.h"

struct RCust {
    // Settings.
    TAlphaColor FrontColor = 0;   // text and lines
    TAlphaColor BackColor = 0;    // background
    TAlphaColor GroundColor = 0;  // a third base colour for grounds
    TAlphaColor AccentColor = 0;
    String FontName;
    float FontSize = 0;             // points
    float LineWidthRatio = 0;       // of the font height
    float HeadSpaceRatio = 0;       // the space before a line's text, of the font height
    float HalfLineSpaceRatio = 0;   // half the space between lines, of the font height

    // Derived colours: FrontColor blended towards BackColor by 0.5, 0.3, 0.7, 0.15, 0.85,
    // 0.925 and 0.95.
    TAlphaColor HalfColor = 0;
    TAlphaColor HalfFrontColor = 0;
    TAlphaColor HalfBackColor = 0;
    TAlphaColor QuarterFrontColor = 0;
    TAlphaColor QuarterBackColor = 0;
    TAlphaColor DoubleQuarterBackColor = 0;
    TAlphaColor TripleQuarterBackColor = 0;

    // Derived metrics in screen pixels.
    int32_t FontHeight = 0;
    int32_t CaptionFontHeight = 0;
    int32_t ThreeQuartersFontHeight = 0;
    int32_t HalfFontHeight = 0;
    int32_t QuadFontHeight = 0;
    int32_t LineWidth = 0;
    int32_t ThinLineWidth = 0;
    int32_t LineHeight = 0;
    int32_t BigLineHeight = 0;
    int32_t BigBigLineHeight = 0;
    int32_t HeadSpace = 0;
    int32_t HalfLineSpace = 0;
    int32_t LineSpace = 0;
    RLeading Leading;  // of the font, for horizontal text

    // The defaults: dark blue-grey on off-white, orange accent, "Yu Gothic UI" 10.5 points.
    void Init();
    void CalcOption();
    void CalcOptionColor();
    void CalcOptionSize();
    bool LineVisible() const;
    void ReflectLineSpace(float ALineSpaceRatio);
    void ReflectFontName(const String& AFontName);
    void ReflectFontSize(float AFontSize);
    // Each colour that is not 0 replaces its field; the derived colours are recomputed anyway.
    void ReflectColor(TAlphaColor AFrontColor, TAlphaColor ABackColor, TAlphaColor AGroundColor,
                      TAlphaColor AAccentColor);
    void ReflectFrontColor(TAlphaColor Color);
    void ReflectBackColor(TAlphaColor Color);
    void ReflectAccentColor(TAlphaColor Color);
    // Exchanges the two colours; nothing is recomputed.
    void ChangeFrontBackColor();
};

// The program's own controls never take "no colour" (0 or no opacity) for their text or ground,
// though a page may: each missing one becomes the default scheme's front or back colour,
// whichever stands apart from the other colour given (both missing: the default pair).
void ReadableCustColors(TAlphaColor& Front, TAlphaColor& Back);

// The leading pair of a font for horizontal text, from the drawing layer's font data. The
// drawing layer sets it at start; unset, fonts have no leading.
extern RLeading (*CustFontLeading)(const String& FontName);

// The scheme every dialog takes (the defaults until the editor window's colours refill it).
extern RCust DialogCust;
// The scheme of the edit parts' context menus; empty until the editor window fills it.
extern RCust PopupMenuCust;
