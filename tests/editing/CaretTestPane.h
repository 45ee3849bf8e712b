#pragma once
// A laid-out pane for the caret, motion and hit-test tests: a layout test window with the body
// focused.

#include <functional>
#include <vector>

#include "../layout/LayoutTestWindow.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkStartEnd.h"

struct CaretTestPane : LayoutTestWindow {
    explicit CaretTestPane(const String& StyleName, const std::vector<String>& Text,
                           const std::function<void(RWorkStyle&)>& Setup = nullptr,
                           TRect Client = TRect{0, 0, 1200, 900})
        : LayoutTestWindow(StyleName, Text, Client, Setup) {
        Win.Now.Pain = pnBody;
    }
    TEditWorkCaret& Caret() { return *Work().Caret; }
};
