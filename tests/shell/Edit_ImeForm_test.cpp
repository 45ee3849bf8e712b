// The system-drawn composition in the editor window: the popup shows the composition where the
// input method's own window would stand (by the caret), the text is untouched until the result,
// and the popup goes with the composition.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ShellTestApp.h"
#include "parts/FormEvents.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Ime.h"
#include "base/Unit_Rect.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_ImeComposition.h"
#include "render/Edit_Draw.h"
#include "shell/Edit_Command.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Ime.h"
#include "editing/Edit_WorkSelect.h"

namespace {

// How many pixels a frame with the caret in its shown phase differs from one in its hidden phase.
int CaretPhaseDifference(TWin& Win, TFormEdit& Form) {
    const bool Old = Win.EditDraw->DrawCaretFlashOn();
    Win.EditDraw->SetDrawCaretFlashOn(true);
    Win.FormPaint();
    const TBitmap Shown = Form.BackBuffer();
    Win.EditDraw->SetDrawCaretFlashOn(false);
    Win.FormPaint();
    const TBitmap& Hidden = Form.BackBuffer();
    int Differing = 0;
    for (int Y = 0; Y < std::min(Shown.Height(), Hidden.Height()); ++Y)
        for (int X = 0; X < std::min(Shown.Width(), Hidden.Width()); ++X)
            if (Shown.Pixel(X, Y) != Hidden.Pixel(X, Y)) ++Differing;
    Win.EditDraw->SetDrawCaretFlashOn(Old);
    return Differing;
}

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

// A commit as the input method sends it to the window (the composition's last update and its end
// in one event) paints the window once, and that frame is what a fresh paint shows: the
// composition's underline gone, the text and the caret where the result ends.
TEST(EditorIme, CommitPaintsOneFrameAsAFreshPaintWould) {
    ShellTestApp T;
    // The frames counted are the commit's: the action bar, laid out again once a style's panes
    // are bound, may cue a repaint of its own that the next input flushes.
    T.App->Option().ActionbarVisible = false;
    T.Start({T.User.Document("a.txt", "前後\n")});
    TWin* Win = T.Main->Win();
    TWork* Work = Win->FocusWork();
    ASSERT_NE(Work, nullptr);
    Work->Caret->JumpStringPoint(RStringPoint{2, 0}, cdNone, mcNormal);
    Win->FormPaint();
    Vcl_ProcessMessages();
    for (const char* Commit : {"日本", "語"}) {
        formtest::Ime(*T.Main, QStringLiteral("にほ"));
        Vcl_ProcessMessages();
        // While the composition holds text the caret is hidden: the caret's phase changes nothing.
        EXPECT_EQ(CaretPhaseDifference(*Win, *T.Main), 0) << Commit;
        const int64_t Before = T.Main->FormPaintCount();
        formtest::Ime(*T.Main, QString(), QString::fromUtf8(Commit));
        Vcl_ProcessMessages();
        EXPECT_EQ(T.Main->FormPaintCount() - Before, 1) << Commit;
        const TBitmap Committed = T.Main->BackBuffer();
        Win->FormPaint();
        const TBitmap& Fresh = T.Main->BackBuffer();
        ASSERT_EQ(Committed.Width(), Fresh.Width());
        ASSERT_EQ(Committed.Height(), Fresh.Height());
        int Differing = 0;
        for (int Y = 0; Y < Fresh.Height(); ++Y)
            for (int X = 0; X < Fresh.Width(); ++X)
                if (Committed.Pixel(X, Y) != Fresh.Pixel(X, Y)) ++Differing;
        EXPECT_EQ(Differing, 0) << Commit;
    }
    EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[0]), "前日本語後");
    // The commit shows the caret again.
    EXPECT_GT(CaretPhaseDifference(*Win, *T.Main), 0);
    Vcl_ImeReset();
}

// In node-only mode the fixed heading takes compositions of its own: the candidate list opens
// in the band by the heading's caret. It opened at the window's top-left corner: the heading's
// string has no rectangle among the body's lines.
TEST(EditorIme, CandidateListOfAFixedHeadingCompositionStaysInTheBand) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "■一\n本文一\n■二\n本文二\n")});
    TWin* Win = T.Main->Win();
    TWork* Work = Win->FocusWork();
    ASSERT_NE(Work, nullptr);
    const bool OldInline = ImeTrueInline;
    ImeTrueInline = true;
    ExecuteCommand(Win, cmChangeWorkStyle_HeadingFixVisible);
    Work->Caret->JumpStringPoint(RStringPoint{2, 3}, cdNone, mcNormal);
    ExecuteCommand(Win, cmChangeWorkStyle_NodeOnlyMode);
    ASSERT_TRUE(Work->Now.NodeOnlyMode && Work->Now.HeadingFixVisible);
    Win->FormPaint();
    const TRect Band = Win->EditRect->WorksRects[Work->WorkPain].HeadingFixRect;
    ASSERT_TRUE(IsRectNotEmpty(Band));
    const TPoint In{Band.Right - 2, (Band.Top + Band.Bottom) / 2};
    ASSERT_EQ(PointToPositionInfo(Win, In).Pain, pnHeadingFix);
    Work->Caret->JumpPosition(In, false);
    ASSERT_EQ(Win->Now.Pain, pnHeadingFix);

    RVclImeReport R;
    R.CompositionStr = u"あ";
    R.CursorPos = 1;
    Vcl_ImeTakeReport(R);
    EditImeStart(Win, T.Main->Handle());
    EditImeExecute(Win, T.Main->Handle());
    EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[2]), "■二あ") << "the composition is in the heading";
    const TRect List = Vcl_ImeCursorRect();
    EXPECT_TRUE(IsPointInRect(TPoint{List.Left, List.Top}, Band))
        << List.Left << "," << List.Top << " outside the band " << Band.Left << "," << Band.Top << "-" << Band.Right
        << "," << Band.Bottom;
    R = RVclImeReport();
    Vcl_ImeTakeReport(R);
    EditImeExecute(Win, T.Main->Handle());
    EditImeEnd(Win);
    Vcl_ImeReset();
    ImeTrueInline = OldInline;
}

// A commit over a selection ends it, and the toolbar's selection buttons (cut, copy, the
// decorations) grey as in a fresh window: also when the selection is one the caret came back to
// its anchor in, which the delete leaves standing until the result's caret move.
TEST(EditorIme, ACommitOverASelectionGreysTheSelectionButtons) {
    struct Case {
        const char* Name;
        std::vector<int> ShiftKeys;
        const char* Text;
    };
    for (const Case& C : {Case{"two characters", {Qt::Key_Left, Qt::Key_Left}, "前後日本章です"},
                          Case{"back at its anchor", {Qt::Key_Right, Qt::Key_Left}, "前後の文日本章です"}}) {
        ShellTestApp T;
        T.Start({T.User.Document("a.txt", "前後の文章です\n")});
        TWin* Win = T.Main->Win();
        TWork* Work = Win->FocusWork();
        ASSERT_NE(Work, nullptr);
        ASSERT_TRUE(Win->EditParts && Win->EditParts->Toolbar && Win->Now.ShowToolbar);
        const auto Enabled = [&](TCommand Command) { return ShellTestApp::ToolbarButtonEnabled(Win, Command); };
        Work->Caret->JumpStringPoint(RStringPoint{5, 0}, cdNone, mcNormal);
        for (int K : C.ShiftKeys) {
            formtest::KeyDown(*T.Main, K, Qt::ShiftModifier);
            formtest::KeyUp(*T.Main, K, Qt::ShiftModifier);
        }
        Vcl_ProcessMessages();
        ASSERT_TRUE(Work->Select->Selected()) << C.Name;
        ASSERT_EQ(Enabled(cmCut), true) << C.Name;

        formtest::Ime(*T.Main, QStringLiteral("にほ"));
        Vcl_ProcessMessages();
        formtest::Ime(*T.Main, QString(), QStringLiteral("日本"));
        Vcl_ProcessMessages();
        EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[0]), C.Text) << C.Name;
        EXPECT_FALSE(Work->Select->Selected()) << C.Name;
        EXPECT_EQ(Enabled(cmCut), false) << C.Name;
        EXPECT_EQ(Enabled(cmCopy), false) << C.Name;
        EXPECT_FALSE(Win->RefreshToolbar()) << C.Name << ": a fresh refresh changed the toolbar";
        Vcl_ImeReset();
    }
}

}  // namespace
