// The system-drawn composition in the editor window: the popup shows the composition where the
// input method's own window would stand (by the caret), the text is untouched until the result,
// and the popup goes with the composition.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ShellTestApp.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Ime.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_ImeComposition.h"
#include "platform/Vcl_Ime.h"

namespace {

TEST(EditorIme, SystemDrawnCompositionInAPopupByTheCaret) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "前後\n")});
    TWin* Win = T.Main->Win();
    TWork* Work = Win->FocusWork();
    ASSERT_NE(Work, nullptr);
    const bool OldInline = ImeTrueInline;
    ImeTrueInline = false;
    Work->Caret->JumpStringPoint(RStringPoint{2, 0}, cdNone, mcNormal);
    const TRect Caret = Win->EditRect->CaretToRectBody(Work->WorkPain, Work->Caret->Caret());

    RVclImeReport R;
    R.CompositionStr = u"にほ";
    R.CursorPos = 2;
    Vcl_ImeTakeReport(R);
    EditImeStart(Win, T.Main->Handle());
    EditImeExecute(Win, T.Main->Handle());
    TFormImeComposition* Popup = Win->ImeCompositionForm();
    ASSERT_NE(Popup, nullptr);
    EXPECT_TRUE(Popup->Visible());
    EXPECT_EQ(Popup->Text(), u"にほ");
    const TPoint Corner = T.Main->ClientToScreen(TPoint{Caret.Left, Caret.Top});
    EXPECT_LE(std::abs(Popup->Left() - Corner.X), ImeFontHeight);
    EXPECT_LE(std::abs(Popup->Top() - Corner.Y), ImeFontHeight);
    EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[0]), "前後");

    R = RVclImeReport();
    R.ResultStr = u"日本";
    Vcl_ImeTakeReport(R);
    EditImeExecute(Win, T.Main->Handle());
    EditImeEnd(Win);
    EXPECT_FALSE(Popup->Visible());
    EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[0]), "前日本後");
    Vcl_ImeReset();
    ImeTrueInline = OldInline;
}

}  // namespace
