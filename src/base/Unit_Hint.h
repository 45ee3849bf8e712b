#pragma once
// Hint texts: the program's hint file and the request record of the hint window.
//
// The hint file lies in the program folder, named after the program: "Vellumo3Hint.ini" for the
// editor. It is UTF-8; every line is Key=Text, lines that are empty or begin with "■" are
// comments.

#include <cstdint>
#include <functional>

#include "base/Unit_Type.h"

// The hint of Key: the text after "=" of the first line whose key equals Key exactly (letter
// case counts); empty when there is no such line or no hint file.
String GetHintText(const String& Key);

// A request to the hint window.
struct RHintInfo {
    THintAppearanceKind HintAppearanceKind = hakNormal;
    String HintText;
    String HintTitleText;
    int32_t HintFontHeight = 0;    // pixels
    int32_t HintWindowWidth = 0;   // pixels; the largest Integer means no limit
    int32_t HintWindowMargin = 0;
    int32_t HintLineSpace = 0;
    TPoint HintWindowPointOnScreen;
    TRect HintShowMouseRect;       // the area in which the hint stays
    bool HintShowMouseRectBottomIsHintWindowBottom = false;
    String HintIdSubStr;
    bool HintStop = false;

    // hakNormal, empty texts, font 14, margin 10 and line space 7 (96-DPI sizes scaled to the
    // screen), no width limit, the point cleared to (-1, -1), the empty rectangle.
    void Init();
    void LoadHintText(const String& HintIdStr);
};

// Asks an owner for the hint of one button.
using EGetParsHintText = std::function<void(int32_t ButtonIndex, String& HintText)>;
