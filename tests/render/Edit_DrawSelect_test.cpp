#include <gtest/gtest.h>

#include <algorithm>

#include "RenderTestWindow.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"

namespace {

// A box made with the keys (box mode, then the caret moved while selecting) in a vertical
// manuscript-paper pane: only the selected cells change colour; deleting the box keeps the other
// cells, undo brings the box back.
TEST(DrawSelection, BoxInManuscriptPaperDrawsOnlyItsCells) {
    InstallEditUndo();
    RenderTestWindow T(u"原稿用紙", {u"吾輩は猫である。", u"名前はまだ無い。", u"どこで生れたか。", u"とんと見当がつかぬ。"});
    T.Win.Now.Pain = pnBody;
    TWork& W = T.Work();
    T.RenderWithoutCaret();
    const TBitmap Plain = T.Image;

    W.Caret->JumpCaret(MakeCaret(2, 0), cdNone, mcNormal);
    W.Select->SetBoxSelectMode(true);
    T.Win.Now.SelectingByNonDragAndNonKeyShift = true;
    W.Caret->MoveCaret(W.Caret->Caret(), cdForward, mcLine);
    W.Caret->MoveCaret(W.Caret->Caret(), cdForward, mcLine);
    W.Caret->MoveCaret(W.Caret->Caret(), cdForward, mcChar);
    W.Caret->MoveCaret(W.Caret->Caret(), cdForward, mcChar);
    T.Win.Now.SelectingByNonDragAndNonKeyShift = false;
    ASSERT_TRUE(W.Select->Selected());
    EXPECT_EQ(StringToUtf8(W.Select->SelectedText()), StringToUtf8(u"輩は\r\n前は\r\nこで\r\n"));
    for (int32_t L = 0; L <= 3; ++L)
        for (int32_t C = 1; C <= 8; ++C)
            EXPECT_EQ(W.Select->IsSelected(L, C), L <= 2 && (C == 2 || C == 3)) << L << ":" << C;

    T.RenderWithoutCaret();
    T.Save("box_selection");
    // Every changed pixel of the page lies in the band of the selected cells (the scrollbar below
    // marks the selection too).
    const TRect Body = W.BodyRect();
    TRect Band{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t L = 0; L <= 2; ++L)
        for (int32_t C = 2; C <= 4; ++C) {
            const TRect R = T.Win.EditRect->GetCaretRect(wpMain, MakeCaret(C, L));
            Band = TRect{std::min(Band.Left, R.Left), std::min(Band.Top, R.Top), std::max(Band.Right, R.Right),
                         std::max(Band.Bottom, R.Bottom)};
        }
    const int32_t Pitch = std::max(1, W.Now.LineHeight);
    int32_t Changed = 0, Outside = 0;
    TPoint FirstOutside{};
    for (int32_t Y = 0; Y < Plain.Height(); ++Y)
        for (int32_t X = 0; X < Plain.Width(); ++X)
            if (Y < Body.Bottom - 30 && T.Image.Pixel(X, Y) != Plain.Pixel(X, Y)) {
                ++Changed;
                // Vertical lines stand side by side: a cell spans a line's pitch across.
                if (X < Band.Left - Pitch || X > Band.Right + Pitch || Y < Band.Top - 2 || Y > Band.Bottom + 2) {
                    if (Outside == 0) FirstOutside = TPoint{X, Y};
                    ++Outside;
                }
            }
    EXPECT_GT(Changed, 0);
    EXPECT_EQ(Outside, 0) << Band.Left << "," << Band.Top << "," << Band.Right << "," << Band.Bottom << " pitch " << Pitch
                          << " first outside " << FirstOutside.X << "," << FirstOutside.Y;

    // Delete the box; undo restores it as a box.
    W.Edit->Del();
    EXPECT_EQ(StringToUtf8((*T.Doc->TextList())[1]), StringToUtf8(u"名まだ無い。"));
    EXPECT_EQ(StringToUtf8((*T.Doc->TextList())[3]), StringToUtf8(u"とんと見当がつかぬ。"));
    dynamic_cast<TEditUndo*>(T.Doc->Undo())->UndoEdit();
    EXPECT_EQ(StringToUtf8((*T.Doc->TextList())[1]), StringToUtf8(u"名前はまだ無い。"));
    EXPECT_TRUE(W.Select->Selected() && W.Select->BoxSelectMode());
}

}  // namespace
