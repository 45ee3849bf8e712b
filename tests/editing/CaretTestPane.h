#pragma once
// A laid-out pane for the caret, motion and hit-test tests: a layout test window with the body
// focused, whose edit range is the whole text and whose view shows every line.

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
        for (TWorkPain P : {wpMain, wpSub1, wpSub2})
            if (TWork* W = Win.GetWork(P)) WholeRange(*W);
    }
    // The edit range spans the text and every line is in view.
    static void WholeRange(TWork& W) {
        TEditWorkStartEnd& SE = *W.StartEnd;
        SE.FEditStartStringNo = 0;
        SE.FEditEndStringNo = W.Analyze->StringCount() - 1;
        SE.FEditStartLineNo = 0;
        SE.FEditEndLineNo = W.Analyze->LineCount() - 1;
        SE.FViewStartLineNo = 0;
        SE.FViewEndLineNo = SE.FEditEndLineNo;
        SE.FViewLineCount = SE.FEditEndLineNo + 1;
    }
    TEditWorkCaret& Caret() { return *Work().Caret; }
};
