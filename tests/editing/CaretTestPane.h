#pragma once
// A laid-out pane for the caret, motion and hit-test tests: a layout test window with the body
// focused.

#include <functional>
#include <string>
#include <vector>

#include "../layout/LayoutTestWindow.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"

struct CaretTestPane : LayoutTestWindow {
    explicit CaretTestPane(const String& StyleName, const std::vector<String>& Text,
                           const std::function<void(RWorkStyle&)>& Setup = nullptr,
                           TRect Client = TRect{0, 0, 1200, 900})
        : LayoutTestWindow(StyleName, Text, Client, Setup) {
        Win.Now.Pain = pnBody;
    }
    TEditWorkCaret& Caret() { return *Work().Caret; }
};

// Readable carets and string points for failure messages.
inline std::string Show(const RCaret& C) {
    return "(" + std::to_string(C.CharIndex) + "," + std::to_string(C.LineNo) + (C.AfterIsMarkup ? ",m)" : ")");
}
inline std::string Show(const RStringPoint& P) {
    return "[" + std::to_string(P.ElementIndex) + "," + std::to_string(P.StringNo) + "]";
}

// The three markup notations, one at a time.
enum TNotation { ntOwn, ntAozora, ntNovel };

inline void UseNotation(RWorkStyle& S, TNotation N) {
    S.VlMarkupEnable = N == ntOwn;
    S.AozoraMarkupEnable = N == ntAozora;
    S.NovelMarkupEnable = N == ntNovel;
}
