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
#include "layout/Edit_Rect.h"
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

// The colour of the middle of R.
TAlphaColor MidPixel(const TBitmap& Image, const TRect& R) {
    return Image.Pixel((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
}

// Selecting all text selects the line breaks inside it: every line-end area but the last line's
// takes the select colour, in both writing directions; a box selection leaves them alone.
TEST(DrawSelection, LineBreaksInsideAStreamSelectionTakeTheSelectColour) {
    InstallEditUndo();
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        const auto Setup = [](RWorkStyle& S) {
            S.SymbolReturnVisible = true;
            S.SimpleSelectEnable = false;
            S.SelectFontBackColor = 0xFF20C040;
            S.SelectFontBackOpacity = 1;
        };
        RenderTestWindow T(Style, {u"一行目", u"二行目です", u"三行目"}, TRect{0, 0, 1200, 900}, Setup);
        T.Win.Now.Pain = pnBody;
        TWork& W = T.Work();
        W.Select->SelectAll();
        ASSERT_TRUE(W.Select->Selected());
        T.RenderWithoutCaret();
        T.Save(Style == std::u16string(u"標準") ? "line_ends_selected_h" : "line_ends_selected_v");
        for (int32_t No = 0; No <= 2; ++No) {
            const RLineRects L = T.Win.EditRect->LineNoToLineRectsRecord(wpMain, No);
            ASSERT_TRUE(L.ReturnEnable || No == 2) << No;
            if (!L.ReturnEnable) continue;
            // The mark itself is drawn over the middle; the area's corner is plain ground.
            const TRect& R = L.ReturnLineHeightRectWithHalfCharSpace;
            const TAlphaColor Corner = T.Image.Pixel(R.Left + 1, R.Top + 1);
            EXPECT_EQ(Corner == 0xFF20C040, No < 2) << "line " << No;
        }

        // A box selection over the same lines selects no line break.
        W.Select->ClearSelect(false);
        W.Caret->JumpCaret(MakeCaret(1, 0), cdNone, mcNormal);
        W.Select->SetBoxSelectMode(true);
        T.Win.Now.SelectingByNonDragAndNonKeyShift = true;
        W.Caret->MoveCaret(W.Caret->Caret(), cdForward, mcLine);
        W.Caret->MoveCaret(W.Caret->Caret(), cdForward, mcChar);
        T.Win.Now.SelectingByNonDragAndNonKeyShift = false;
        ASSERT_TRUE(W.Select->Selected() && W.Select->BoxSelectMode());
        T.RenderWithoutCaret();
        const RLineRects L0 = T.Win.EditRect->LineNoToLineRectsRecord(wpMain, 0);
        const TRect& R0 = L0.ReturnLineHeightRectWithHalfCharSpace;
        EXPECT_NE(T.Image.Pixel(R0.Left + 1, R0.Top + 1), 0xFF20C040u);
    }
}

// The simple selection look (the style シンプル turns it on): one band per line from the first
// selected character's edge to the last's, and across the whole text width on the lines between;
// with the option off the lines between are only selected up to their line-end mark.
TEST(DrawSelection, SimpleSelectionIsOneBandPerLine) {
    InstallEditUndo();
    struct Case {
        bool Simple;
        bool BeyondLineEnd;  // the middle line is selected past its line-end area
    };
    for (const Case& C : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(C.Simple ? "simple" : "per character");
        const auto Setup = [&C](RWorkStyle& S) {
            S.SimpleSelectEnable = C.Simple;
            S.VlMarkupEnable = S.AozoraMarkupEnable = S.NovelMarkupEnable = false;
            S.SelectFontBackColor = 0xFF20C040;
            S.SelectFontBackOpacity = 1;
        };
        RenderTestWindow T(u"シンプル", {u"あいうえお", u"かき", u"さしすせそ"}, TRect{0, 0, 1200, 900}, Setup);
        T.Win.Now.Pain = pnBody;
        TWork& W = T.Work();
        ASSERT_FALSE(W.WorkStyle.Vertical);
        W.Select->SelectStartEndCaret(MakeCaret(3, 0), MakeCaret(3, 2));
        ASSERT_TRUE(W.Select->Selected());
        EXPECT_EQ(W.Select->IsSimpleDrawSelect(), C.Simple);
        T.RenderWithoutCaret();
        T.Save(C.Simple ? "selection_simple" : "selection_per_character");
        const auto Row = [&](int32_t No) { return T.Win.EditRect->LineNoToLineRectsRecord(wpMain, No); };
        const RLineRects L0 = Row(0), L1 = Row(1), L2 = Row(2);
        const auto Green = [&](int32_t X, int32_t Y) { return T.Image.Pixel(X, Y) == 0xFF20C040; };
        // The first line: the characters before the start stay unselected, the gap before the
        // third character and everything after it are selected.
        const TRect& Before = L0.CharLineHeightRects[2];
        const TRect& After = L0.CharLineHeightRects[3];
        EXPECT_FALSE(Green(Before.Left + 1, Before.Top + 1));
        EXPECT_TRUE(Green(After.Left + 1, After.Top + 1));
        // The last line: selected up to the third character, which is not.
        EXPECT_TRUE(Green(L2.CharLineHeightRects[2].Right - 1, L2.CharLineHeightRects[2].Top + 1));
        EXPECT_FALSE(Green(L2.CharLineHeightRects[3].Left + 1, L2.CharLineHeightRects[3].Top + 1));
        // The middle line far past its end.
        const TRect& Text = L1.LineTextLineHeightRect;
        const int32_t Far = std::max(L1.ReturnLineHeightRect.Right, L1.ReturnRect.Right) + 3 * T.Now().FontHeight;
        ASSERT_LT(Far, Text.Right);
        EXPECT_EQ(Green(Far, Text.Top + 1), C.BeyondLineEnd);
    }
}


// Selected characters are written in the selection's text colour, the others in the line's; a
// style without a selection text colour keeps the line's colour for them too.
TEST(DrawSelection, SelectedCharactersTakeTheSelectTextColour) {
    InstallEditUndo();
    const auto Reddish = [](TAlphaColor C) {
        return ((C >> 16) & 255) > 160 && ((C >> 8) & 255) < 100 && (C & 255) < 100;
    };
    for (const TAlphaColor SelectText : {TAlphaColor(0xFFE00000), TAlphaColor(0)}) {
        SCOPED_TRACE(SelectText ? "select text colour" : "no select text colour");
        const auto Setup = [SelectText](RWorkStyle& S) {
            S.SelectFontTextColor = SelectText;
            S.SelectFontBackColor = 0xFFFFFFFF;
            S.SelectFontBackOpacity = 1;
            S.NormalFontTextColor = 0xFF000000;
            S.NormalFontBackColor = 0xFFFFFFFF;
        };
        RenderTestWindow T(u"標準", {u"あいうえおかきくけこ"}, TRect{0, 0, 1200, 900}, Setup);
        T.Win.Now.Pain = pnBody;
        TWork& W = T.Work();
        W.Select->SelectStartEndCaret(MakeCaret(3, 0), MakeCaret(6, 0));
        T.RenderWithoutCaret();
        T.Save(SelectText ? "selected_text_colour" : "selected_text_own_colour");
        const RLineRects L = T.Win.EditRect->LineNoToLineRectsRecord(wpMain, 0);
        const auto RedIn = [&](const TRect& R) {
            int32_t N = 0;
            for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
                for (int32_t X = R.Left; X < R.Right; ++X) N += Reddish(T.Image.Pixel(X, Y));
            return N;
        };
        for (int32_t C = 1; C <= 8; ++C)
            EXPECT_EQ(RedIn(L.CharRects[C]) > 0, SelectText && C >= 3 && C < 6) << "character " << C;
    }
}

}  // namespace
