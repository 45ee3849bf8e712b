#include <gtest/gtest.h>

#include <algorithm>

#include "RenderTestWindow.h"
#include "RenderPageChecks.h"
#include "drawing/All_Draw.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_AppOption.h"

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


// On the aliased platform each line is finished before the next, its line-end area and the rest
// of a wrapped line included: with everything selected (Ctrl+A) the line break of every line but
// the last and the tail of a wrapped line take the selection's colour, as the selected characters
// do; the last line's end-of-file area keeps the page's colour.
TEST(DrawSelection, AliasedLineEndsTakeTheSelection) {
    using namespace render_checks;
    const bool Gdi = AppOption().GdiEnable;
    AppOption().GdiEnable = true;
    SelectScreenDrawPlatform(true);
    // "a" and then full-width characters: a wrapped line ends half a character short.
    RenderTestWindow T(u"標準", {u"あいう", u"a" + String(300, u'か'), u"さしす"});
    ASSERT_EQ(DrawPlatform, dpGdi);
    T.Win.Now.Pain = pnBody;
    TWork& W = T.Work();
    const TAlphaColor Back = W.WorkStyle.NormalFontBackColor;
    ASSERT_TRUE(W.WorkStyle.SymbolReturnVisible);
    // The share of R's pixels in colour C.
    const auto Share = [&](const TRect& R, TAlphaColor C) {
        int32_t N = 0, All = 0;
        for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
            for (int32_t X = R.Left; X < R.Right; ++X, ++All) N += (T.Image.Pixel(X, Y) | 0xFF000000u) == (C | 0xFF000000u);
        return All ? double(N) / All : 0.0;
    };
    for (const bool All : {false, true}) {
        if (All) W.Select->SelectAll();
        T.RenderWithoutCaret();
        T.Save(All ? "aliased_line_ends_selected" : "aliased_line_ends");
        int32_t Returns = 0, Tails = 0, Eofs = 0;
        TAlphaColor Selected = 0;
        for (const RLineRects* L : PageLines(T.Win)) {
            if (L->StringNo < 0 || L->CharLength < 1) continue;
            // A selected character's ground, away from its glyph: the colour the line ends match.
            const TRect& C = L->CharLineHeightRects[1];
            Selected = T.Image.Pixel(C.Left + 1, C.Top + 1);
            if (All) EXPECT_NE(Selected | 0xFF000000u, Back | 0xFF000000u);
            const bool Last = L->PainLineNo == W.Analyze->LineCount() - 1;
            TRect Area;
            if (L->ReturnEnable && ClipToRect(L->ReturnRectWithHalfCharSpace, L->BlockTextRect, Area)) {
                ++Returns;
                // The mark's ink covers part of the area.
                EXPECT_GT(Share(Area, All ? Selected : Back), 0.5) << "line " << L->PainLineNo;
            }
            if (Last && L->EofEnable && ClipToRect(L->ReturnRectWithHalfCharSpace, L->BlockTextRect, Area)) {
                ++Eofs;
                EXPECT_GT(Share(Area, Back), 0.5);
            }
            if (!L->ReturnEnable && !Last && L->LineTextTailMarginEnable &&
                ClipToRect(L->LineTextTailMarginLineHeightRect, L->BlockRect, Area)) {
                ++Tails;
                EXPECT_GT(Share(Area, All ? Selected : Back), 0.9) << "line " << L->PainLineNo;
            }
        }
        EXPECT_EQ(Returns, 2);
        EXPECT_EQ(Eofs, 1);
        EXPECT_GT(Tails, 0);
    }
    AppOption().GdiEnable = Gdi;
    SelectScreenDrawPlatform(Gdi);
}

}  // namespace
