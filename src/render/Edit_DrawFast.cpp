// Partial redraws through the scratch bitmap and the high-speed scrolls.
//
// A partial redraw paints one rectangle R of the window into the scratch bitmap (FBitmapCash,
// the window's size) with the ordinary page drawing, laid out anew in the window's own
// coordinates and clipped to R. R of the bitmap goes onto the form's back-buffer image and the
// form shows R. The bitmap is not moved to R: the toolkit antialiases a glyph lying on its side
// slightly differently where it crosses the surface's left edge at a fractional place, so a glyph
// whose ink reaches into R from the left came out unlike the full repaint's. A high-speed scroll
// shifts the pixels already in that image (ScrollCanvasRect) and redraws only the band that
// scrolled into view. Offsets and shifts are whole pixels, so every pixel a fast path leaves
// equals the one a full repaint would paint. The shift happens in the back buffer only: a line or
// character scroll gathers what it shows (the shifted rectangle, the bands and strips drawn into
// it) and puts their union on the screen once at its end (BeginGatheredShow, EndGatheredShow).
//
// What keeps a fast path equal to a full repaint:
// - Glyph ink stands beside its cell (a stored leading, up to a third of the size across the line):
//   a partial redraw draws the page for R widened by max(LineHeight, FontHeight).
// - After a shift, a strip one line (line scroll) or one font height (character scroll) wide at the
//   edge the text leaves by is redrawn: the ink of a line that left the view was shifted in. A
//   character scroll widens both its strips by the farthest a ruby drawn in the window reached past
//   its base (FRubiOverhangSeen): the overhang of a base that left stays in the shifted picture, and
//   that of a base that came in reaches into it.
// - A line scroll shifts all partitions and their intervals as one rectangle; a character scroll
//   shifts each partition past its line-number column, the space beyond a fixed wrap with the text
//   (never to the wrap itself, which may lie past the pane), and redraws the intervals (end
//   characters' ink reaches into them).
// - After a line, character or paper scroll the caret's new and old places are redrawn (a caret
//   in a margin is not shifted; the scroll stopped the flash, which may have turned the caret on),
//   widened by 3 pixels (CaretReach). DrawOldCaretNewCaret draws the new place from the page with
//   the caret on it, never the old picture under a translucent caret.
// - Nothing is drawn into the picture between the layout's change and its shift: the caret's
//   flash stopped inside the scroll's stop-draw bracket draws nothing (the bracket's close draws
//   it), and DrawHighSpeedScrollChar stops the flash only after the shift. Drawn before, the new
//   caret (in a paper view the whole new window) was shifted once more and stood two steps on.
// - Scrollbars keep window coordinates. After a line or character scroll, a caret step or a redraw
//   of lines, each bar's rectangle (the union of active and inactive) is drawn straight onto the
//   window by DrawWork clipped to it, as a full paint does (through a bitmap a dashed rule under the
//   bar came out a pixel out of phase; the page alone would erase a footer number or a sheet's
//   margin). The shifts leave out the bars' strips, and the text runs on under a bar:
//   DrawUnshiftedBarStrips draws them anew.
// - A paper scroll redraws its band reaching a line into the shifted picture, a strip one line wide
//   at the edge the picture leaves by (a mark crossing the body's edge is left out, a glyph cut by
//   it is whole once inside), and the strips under the bars through the bitmap
//   (DrawWorkByBitmap, bars hidden then drawn): TScrollbar::Draw ignores clips, and a translucent bar
//   drawn over the shifted picture would blend twice. A paper centred in the body moves by half the
//   scroll: such a scroll (and one larger than the pane) repaints in full.
// - A rule along a whole line from its fixed start (LineMainRect) starts its pattern there: after a
//   character scroll DrawRulesAlongLines draws anew the rows of the caret's line (patterned
//   current-line rule) and of lines with a patterned separator; the rows are gathered first, since
//   each redraw lays the pane out anew. Patterned gap lines and page separators (toolkit's dash ends
//   differ by a few levels when moved) make a character scroll repaint in full
//   (PatternedRulesAcrossLines).
// - The continuous view's page separators run on into the page margins, which are not shifted,
//   and its page numbers there follow the lines: line and character scrolls repaint in full while
//   separators every Count lines or header/footer numbers are shown (MarginsFollowLines). The rule
//   after the deadline's line is drawn into the shifted picture: the margins at the lines' ends are
//   drawn anew (DrawMarginsBeside). Its switch, on by default, draws nothing without a deadline
//   (EditDeadlineSeparatorShown) and then costs nothing.
// - A line cut by the partition's edge across the lines runs on into the margin there: a line
//   scroll draws the margins at both ends of its axis anew (DrawMarginsBeside).
// - A table's row numbers stay at the view's start while their row's start is scrolled past it: a
//   line scroll draws the partitions' number columns anew.
// - A character scroll under a manuscript grid repaints in full: the squares keep their places
//   along the lines while the text moves.
// - The continuous view's page numbers are redrawn after a scroll with the page under them
//   (DrawWorkRectByBitmap); a scroll that repaints in full does only that (RepaintForScroll).
// - A caret step to another line redraws both lines' numbers when shown. DrawStartEndLineNo also
//   redraws the bar holding the document information (DocumentInfoPlace) while there is a
//   selection, so the selected count shows at once.
// - DrawHighSpeedScrollChar stops the flash; every scroll drops the form's pending repaint
//   (CancelFormPaintCue) and sets ScrollDrawed; nothing is drawn while StopHighSpeedScroll is set.
// - Most of a line scroll is the layout pass each bitmap redraw runs once.

#include "render/Edit_Draw.h"
#include "render/Edit_DrawChar.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_StringInfo.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Base.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "render/Edit_DrawLine.h"
#include "settings/Edit_AppOption.h"
#include "layout/Edit_WinBase.h"

namespace {

TRect OffsetRect(const TRect& R, int32_t DX, int32_t DY) {
    return TRect{R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY};
}

// How far a caret's ink may stand outside its rectangle.
constexpr int32_t CaretReach = 3;

// The smallest rectangle holding both; an empty one adds nothing.
TRect UnionOf(const TRect& A, const TRect& B) {
    if (!IsRectNotEmpty(A)) return B;
    if (!IsRectNotEmpty(B)) return A;
    return TRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
}

}  // namespace

// --- The form's image ---------------------------------------------------------------------------

void TEditDraw::SetWindowImage(TBitmap* Image) {
    FWindowImageCanvas.reset();
    FWindowImage = Image;
    if (Image) FWindowImageCanvas = std::make_unique<TCanvas>(*Image);
}

TCanvas* TEditDraw::FormCanvas() {
    if (TFormParts* Form = FWin->Form()) return Form->Canvas();
    return FWindowImageCanvas.get();
}

void TEditDraw::ShowFormRect(const TRect& R) {
    if (FShowGathering) {
        FShowGathered = UnionOf(FShowGathered, R);
        return;
    }
    if (TFormParts* Form = FWin->Form()) Form->ShowBackBufferRect(R);
}

void TEditDraw::BeginGatheredShow() {
    FShowGathering = true;
    FShowGathered = TRect{};
}

void TEditDraw::EndGatheredShow() {
    FShowGathering = false;
    if (IsRectNotEmpty(FShowGathered)) ShowFormRect(FShowGathered);
    FShowGathered = TRect{};
}

bool TEditDraw::FormActive() const {
    if (const TFormParts* Form = FWin->Form()) return Form->Active();
    return FormlessWindowActive;
}

bool TEditDraw::EditorActive() const {
    // The editor part is the active part exactly while the focus is in the body or the fixed
    // heading (TWin::ActiveEditor).
    return FWin->Now.Pain == pnBody || FWin->Now.Pain == pnHeadingFix;
}

bool TEditDraw::MouseHeldOnForm() const {
    const TFormParts* Form = FWin->Form();
    return Form && Form->Mouse.IsMouseDown;
}

// --- The bitmap procedure -------------------------------------------------------------------------

void TEditDraw::DrawRectThroughBitmap(TWorkPain WorkPain, const TRect& R,
                                      const std::function<void(TCanvas& Canvas, const TRect& B)>& Draw) {
    TWork* W = Work(WorkPain);
    if (!IsRectNotEmpty(R) || !W) return;
    // The bitmap stands where the window does, so every glyph and pattern is drawn at the
    // coordinates a full paint gives it (see the top of this file).
    const TRect& A = FWin->EditRect->AllDrawRect;
    const int32_t Width = std::max(A.Right, R.Right), Height = std::max(A.Bottom, R.Bottom);
    if (!FBitmapCash) FBitmapCash = std::make_unique<TBitmap>();
    if (FBitmapCash->Width() != Width || FBitmapCash->Height() != Height) FBitmapCash->SetSize(Width, Height);
    TRect B;
    if (FBitmapCash->Empty() || !ClipToRect(R, TRect{0, 0, Width, Height}, B)) return;
    // Laid out anew, as the paint it stands for.
    FWin->EditRect->ScrollOffsetXY = TPoint{0, 0};
    FWin->RefreshView(W, false, false, false, false, true);
    {
        TCanvas Canvas(*FBitmapCash);
        if (AllDrawBegin(&Canvas, B)) {
            Draw(Canvas, B);
            AllDrawEnd();
        }
    }
    if (TCanvas* Form = FormCanvas()) {
        const bool Opened = !Form->Active();
        if (!Opened || Form->Begin()) {
            Form->SaveState();
            Form->SetClipRect(TRectF{static_cast<float>(B.Left), static_cast<float>(B.Top), static_cast<float>(B.Right),
                                     static_cast<float>(B.Bottom)});
            Form->DrawBitmap(0, 0, *FBitmapCash, 1);
            Form->RestoreState();
            if (Opened) Form->End();
        }
    }
    ShowFormRect(B);
}

void TEditDraw::DrawWorkRectByBitmap(TWorkPain WorkPain, const TRect& R, bool WithCaret) {
    TRect Rect;
    if (DrawPlatform == dpFireMonkey || !IsRectNotEmpty(R) ||
        !ClipToRect(R, FWin->EditRect->GetWorkRect(WorkPain), Rect))
        return;
    // A full paint cuts the page's drawing to the pane's body: R is cut alike where it reaches
    // into the body (a caret on a line the pane's edge cuts put the page and its own ink on the
    // line between two panes). Lines and characters are chosen by their cells, but a glyph's ink may
    // stand beside its cell (a font's stored leading moves it up to a third of its size across
    // the line): the page is drawn for R widened by a line, so that a character whose cell lies
    // just outside R still paints the ink it puts inside, as in a full repaint.
    TRect Area = R;
    if (TRect InBody; ClipToRect(R, FWin->EditRect->WorksRects[WorkPain].BodyRect, InBody)) Area = InBody;
    const TWork* W = Work(WorkPain);
    const int32_t Reach = W ? std::max(W->Now.LineHeight, W->Now.FontHeight) : 0;
    DrawRectThroughBitmap(WorkPain, Area, [&](TCanvas&, const TRect& B) {
        const TRect Wide{B.Left - Reach, B.Top - Reach, B.Right + Reach, B.Bottom + Reach};
        DrawPage(WorkPain, 0, 0, Wide);
        // The page's numbers over it, as a full paint draws them: a vertical line's band runs
        // down through the footer, and its background would wipe the number out.
        DrawPageNombre(WorkPain, 0, 0, Wide);
        // Inside its pane, as a full paint draws it: a caret on a line the pane's edge cuts
        // stood on the line between two panes.
        if (WithCaret) DrawCaret(WorkPain, CaretClipOf(WorkPain, FWin->EditRect->EditorRect));
    });
}

void TEditDraw::DrawScrollbarsByBitmap(TWorkPain WorkPain) {
    TWork* W = Work(WorkPain);
    if (DrawPlatform == dpFireMonkey || !W || !W->ScrollbarBody) return;
    TScrollbarBody& Body = *W->ScrollbarBody;
    const int32_t Reach = std::max(W->Now.LineHeight, W->Now.FontHeight);
    for (TScrollbar* Bar : {Body.VScrollbar.get(), Body.HScrollbar.get()}) {
        if (!Bar || !Bar->Visible) continue;
        // The whole strip a bar may take: the shifts leave out the active bar's breadth, and a
        // thinner inactive bar does not cover all of it.
        const TRect R = UnionOf(Bar->ActiveBarRect(), Bar->DeactiveBarRect());
        // The pane is drawn there as a full paint draws it: the papers with their page and
        // partition numbers (a footer may lie under a bar's strip), paper ground and borders,
        // both bars (the other may cover a corner of this one), the caret. The bars keep window
        // coordinates, so R is drawn straight onto the window in the window's own layout (a
        // pattern under a bar keeps the phase a full paint gives it); the pass clips to R, the
        // pane is asked for R widened by a line so that ink standing beside its cell is drawn.
        if (AllDrawBegin(FormCanvas(), R)) {
            DrawWork(WorkPain, TRect{R.Left - Reach, R.Top - Reach, R.Right + Reach, R.Bottom + Reach});
            AllDrawEnd();
        }
        ShowFormRect(R);
    }
}

void TEditDraw::DrawPageNombreByBitmap(TWorkPain WorkPain) {
    TWork* W = Work(WorkPain);
    if (DrawPlatform == dpFireMonkey || !W || W->Now.PaperVisible) return;
    const TEditRect& Rect = *FWin->EditRect;
    const bool Header[] = {true, false};
    for (bool IsHeader : Header) {
        if (!(IsHeader ? W->Now.PageNombreHeaderNeedReDrawInScroll : W->Now.PageNombreFooterNeedReDrawInScroll))
            continue;
        const TRect R = IsHeader ? Rect.GetPageNombreHeaderRect(WorkPain, 0, 0) : Rect.GetPageNombreFooterRect(WorkPain, 0, 0);
        // The page under the number too: a page separator may cross its area.
        DrawWorkRectByBitmap(WorkPain, R, true);
    }
}

// --- Partial redraws ----------------------------------------------------------------------------

void TEditDraw::DrawOldCaretNewCaret(TWorkPain WorkPain, const RCaret& OldCaret, const RCaret& NewCaret) {
    const TEditRect& Rect = *FWin->EditRect;
    // The caret's ink reaches a little beyond its rectangle (antialiased edges, a caret drawn
    // beside the line-number column): the places are widened by a few pixels.
    auto Place = [&](const RCaret& C) {
        const TRect R = Rect.GetCaretRect(WorkPain, C);
        return IsRectNotEmpty(R) ? TRect{R.Left - CaretReach, R.Top - CaretReach, R.Right + CaretReach, R.Bottom + CaretReach}
                                 : R;
    };
    const TRect OldR = Place(OldCaret), NewR = Place(NewCaret);
    // The caret's line number is drawn in its own colours: on another line both numbers change.
    std::vector<TRect> Numbers;
    const TWork* CW = Work(WorkPain);
    if (CW && CW->WorkStyle.LineNoVisible && OldCaret.LineNo != NewCaret.LineNo)
        for (int32_t LineNo : {OldCaret.LineNo, NewCaret.LineNo}) {
            const RLineRects L = Rect.LineNoToLineRectsRecord(WorkPain, LineNo);
            if (L.Enable && IsRectNotEmpty(L.LineNoLineHeightRect)) Numbers.push_back(L.LineNoLineHeightRect);
        }
    for (const TRect& R : Numbers) DrawWorkRectByBitmap(WorkPain, R, true);
    DrawWorkRectByBitmap(WorkPain, OldR, false);
    // The new place is drawn from the page with the caret on it: a translucent caret shows what
    // lies under it there, never the picture of the old place.
    DrawWorkRectByBitmap(WorkPain, NewR, true);
    DrawScrollbarsByBitmap(WorkPain);
}

void TEditDraw::DrawStatusbarByBitmap(TWorkPain WorkPain) {
    TWork* W = Work(WorkPain);
    if (DrawPlatform == dpFireMonkey || !W || !FWin->Now.ShowStatusbar) return;
    const RWorkStyle& S = W->WorkStyle;
    if (!S.Vertical && !(W->ScrollbarBody && W->ScrollbarBody->VScrollbar->Visible)) return;
    if (S.Vertical && (S.WrapKind == wrAuto || (S.WrapKind == wrLength && W->Now.NormalFontSizeAutoEnable))) return;
    DrawRectThroughBitmap(WorkPain, FWin->EditRect->StatusbarRect, [&](TCanvas&, const TRect& B) { DrawPartsOnStatusbar(B); });
}

void TEditDraw::DrawStartEndLineNo(int32_t StartLineNo, int32_t EndLineNo) {
    const TFormParts* Form = FWin->Form();
    TWork* W = FWin->FocusWork();
    if (FWin->StopDrawCount() > 0 || (Form && Form->IsCaptionbarMouseDown()) || !W) return;
    FDrawCaretEnable = true;
    if (EndLineNo < StartLineNo) std::swap(StartLineNo, EndLineNo);
    const TWorkPain Pain = W->WorkPain;
    const TEditWorkStartEnd& SE = *W->StartEnd;
    // Only the lines in view are drawn: a caret that comes from a line scrolled out of view (a
    // page step after the wheel moved the view) names a range that starts outside it.
    const int32_t First = std::max(StartLineNo, SE.FViewStartLineNo), Last = std::min(EndLineNo, SE.FViewEndLineNo);
    if (First <= Last) {
        TRect R = FWin->EditRect->GetRectOfStartEndLine(Pain, First, Last);
        const RWorkStyle& S = W->WorkStyle;
        if (S.VlMarkupEnable || S.AozoraMarkupEnable || S.GaplineVisible) {
            // Ruby and decorations reach into the neighbouring line spaces.
            const int32_t Half = W->Now.LineHeight / 2;
            const bool Later = Last < SE.FViewEndLineNo, Earlier = SE.FViewStartLineNo < First;
            if (S.Vertical) {
                if (Later) R.Left -= Half;
                if (Earlier) R.Right += Half;
            } else {
                if (Earlier) R.Top -= Half;
                if (Later) R.Bottom += Half;
            }
        }
        if (IsRectNotEmpty(R)) {
            DrawWorkRectByBitmap(Pain, R, true);
            // The lines run on under the bars, beyond the range's rectangle.
            DrawUnshiftedBarStrips(Pain, true);
            DrawScrollbarsByBitmap(Pain);
        } else {
            // The lines lie in more than one partition or cell: no one rectangle holds them.
            Draw(FormCanvas());
            ShowFormRect(FWin->EditRect->AllDrawRect);
            return;
        }
    }
    // A selection changes the document information (the selected characters' count): the bar
    // that holds it is drawn anew, as a full paint draws it.
    if (W->Select && W->Select->Selected()) DrawDocumentInfoByBitmap();
}

void TEditDraw::DrawDocumentInfoByBitmap() {
    const RWinNow& N = FWin->Now;
    if (FWin->StopDrawCount() > 0 || !FWin->DocumentInfo || !N.ShowDocumentInfo || !FWin->EditRect) return;
    const TEditRect& Rect = *FWin->EditRect;
    TRect Bar;
    switch (AppOption().DocumentInfoPlace) {
        case ppOnFileTab: Bar = Rect.FileTabRect; break;
        case ppOnToolbar: Bar = Rect.ToolbarRect; break;
        case ppOnStatusbar: Bar = Rect.StatusbarRect; break;
    }
    if (!IsRectNotEmpty(Bar) || !AllDrawBegin(FormCanvas(), Rect.AllDrawRect)) return;
    switch (AppOption().DocumentInfoPlace) {
        case ppOnFileTab: DrawPartsOnFileTab(Bar); break;
        case ppOnToolbar: DrawPartsOnToolbar(Bar); break;
        case ppOnStatusbar: DrawPartsOnStatusbar(Bar); break;
    }
    AllDrawEnd();
    ShowFormRect(Bar);
}

// --- High-speed scrolls ---------------------------------------------------------------------------

void TEditDraw::RepaintForScroll(TWorkPain WorkPain) {
    Draw(FormCanvas());
    ShowFormRect(FWin->EditRect->AllDrawRect);
    FScrollDrawed = true;
    if (TFormParts* Form = FWin->Form()) Form->CancelFormPaintCue();
    (void)WorkPain;
}

bool TEditDraw::MarginsFollowLines(TWorkPain WorkPain) const {
    // The continuous view's page separators run on into the page margins, which are not
    // shifted, and its page numbers there follow the lines in view: a shift would leave the old
    // pieces and numbers.
    const TWork* W = Work(WorkPain);
    if (!W || W->Now.PaperVisible) return false;
    const RWorkStyle& S = W->WorkStyle;
    return (S.EditPageSeparatorVisible && S.EditPageSeparatorLineCount > 0) || S.PageNombreHeaderVisible ||
           S.PageNombreFooterVisible;
}

void TEditDraw::DrawMarginsBeside(TWorkPain WorkPain, const TRect& Shifted, bool ScrollEnds) {
    // The margins no shift moves are drawn anew where the lines reach into them: a line cut by
    // the partition's edge across the lines runs on into the margin there (ScrollEnds, the line
    // scroll), and the deadline's rule runs the page's length along its line space, on into the
    // margins at the lines' ends. Within the body: the fixed heading beside it is no part of the
    // page.
    const TWork* W = Work(WorkPain);
    const TRect WR = ClipRectToRect(FWin->EditRect->WorksRects[WorkPain].BodyRect, FWin->EditRect->GetWorkRect(WorkPain));
    if (!W || !IsRectNotEmpty(WR) || !IsRectNotEmpty(Shifted)) return;
    const bool V = W->WorkStyle.Vertical;
    std::vector<TRect> Margins;
    if (ScrollEnds) {
        Margins.push_back(V ? TRect{WR.Left, WR.Top, Shifted.Left, WR.Bottom} : TRect{WR.Left, WR.Top, WR.Right, Shifted.Top});
        Margins.push_back(V ? TRect{Shifted.Right, WR.Top, WR.Right, WR.Bottom}
                            : TRect{WR.Left, Shifted.Bottom, WR.Right, WR.Bottom});
    }
    if (EditDeadlineSeparatorShown(*W)) {
        Margins.push_back(V ? TRect{Shifted.Left, WR.Top, Shifted.Right, Shifted.Top}
                            : TRect{WR.Left, Shifted.Top, Shifted.Left, Shifted.Bottom});
        Margins.push_back(V ? TRect{Shifted.Left, Shifted.Bottom, Shifted.Right, WR.Bottom}
                            : TRect{Shifted.Right, Shifted.Top, WR.Right, Shifted.Bottom});
    }
    for (const TRect& R : Margins)
        if (IsRectNotEmpty(R)) DrawWorkRectByBitmap(WorkPain, R, true);
}

void TEditDraw::DrawHighSpeedScrollLine(TWorkPain WorkPain, int32_t ScrollVolume, int32_t JumpCaretUpOrDown) {
    TWork* W = Work(WorkPain);
    if (FStopDraw || FStopHighSpeedScroll || !W) return;
    if (MarginsFollowLines(WorkPain)) {
        RepaintForScroll(WorkPain);
        return;
    }
    const RWorkStyle& S = W->WorkStyle;
    const RWorkNow& N = W->Now;
    const int32_t V = S.Vertical ? -ScrollVolume : ScrollVolume;
    const int32_t A = JumpCaretUpOrDown != 0 ? (S.CaretScrollMarginLineCount + 2) * N.LineHeight : 0;
    const TEditRect& Rect = *FWin->EditRect;
    // The partitions move alike, so they are shifted as one rectangle with the intervals between
    // them: the ink a partition's last characters put into the interval moves with them.
    TRect PR;
    for (int32_t P = 0; P < S.PartitionCount; ++P) {
        const TRect R = Rect.GetPartitionRectWithoutScrollbar(WorkPain, P, true);
        if (!IsRectNotEmpty(R)) continue;
        PR = UnionOf(PR, R);
    }
    if (!IsRectNotEmpty(PR)) return;
    TRect Shifted = PR;
    if (A > 0) {
        // The caret's margin on the side it jumps towards is drawn anew with the band.
        if (S.Vertical) {
            if (JumpCaretUpOrDown < 0) Shifted.Left += A;
            else Shifted.Right -= A;
        } else {
            if (JumpCaretUpOrDown < 0) Shifted.Bottom -= A;
            else Shifted.Top += A;
        }
    }
    BeginGatheredShow();
    if (S.Vertical)
        ScrollCanvasRect(FormCanvas(), Shifted, V, 0);
    else
        ScrollCanvasRect(FormCanvas(), Shifted, 0, V);
    // The shifted picture is the screen's too, not only the bands drawn into it.
    ShowFormRect(Shifted);
    const int32_t E = std::abs(V) + A + N.LineHeight + (S.GaplineKind == gkDaihon ? N.LineHeight : 0);
    TRect Band = PR, Leaving = PR;
    if (S.Vertical) {
        if (V <= 0) Band.Left = Band.Right - E, Leaving.Right = Leaving.Left + N.LineHeight;
        else Band.Right = Band.Left + E, Leaving.Left = Leaving.Right - N.LineHeight;
    } else {
        if (V < 0) Band.Top = Band.Bottom - E, Leaving.Bottom = Leaving.Top + N.LineHeight;
        else Band.Bottom = Band.Top + E, Leaving.Top = Leaving.Bottom - N.LineHeight;
    }
    DrawWorkRectByBitmap(WorkPain, Band, true);
    // The ink of a line that left the view may still stand inside the edge it left by; a full
    // repaint no longer draws that line.
    DrawWorkRectByBitmap(WorkPain, Leaving, true);
    if (S.CellEnable) {
        // A row whose start left the view keeps its number at the view's start: the numbers do
        // not move with the rows.
        std::vector<TRect> Numbers;
        for (const RPaperRects& Paper : Rect.WorksRects[WorkPain].PapersRects)
            for (const RPageRects& Page : Paper.PagesRects)
                for (const RPartitionRects& P : Page.PartitionsRects)
                    if (P.Enable && IsRectNotEmpty(P.PartitionLineNoRect)) Numbers.push_back(P.PartitionLineNoRect);
        for (const TRect& R : Numbers) DrawWorkRectByBitmap(WorkPain, ClipRectToRect(R, PR), true);
    }
    DrawMarginsBeside(WorkPain, PR, true);
    DrawUnshiftedBarStrips(WorkPain, true);
    DrawShiftedCaretPlaces(WorkPain, S.Vertical ? V : 0, S.Vertical ? 0 : V);
    EndHighSpeedScroll(WorkPain);
}

void TEditDraw::DrawHighSpeedScrollChar(TWorkPain WorkPain, int32_t ScrollVolume) {
    TWork* W = Work(WorkPain);
    if (FStopDraw || FStopHighSpeedScroll || !W) return;
    const RWorkStyle& S = W->WorkStyle;
    const int32_t V = ScrollVolume, M = std::abs(V);
    if (PatternedRulesAcrossLines(WorkPain) || MarginsFollowLines(WorkPain) || W->Now.GenkoLineVisible) {
        // Every line space holds a patterned rule from the line's fixed start, page separators
        // run the page's length (see DrawRulesAlongLines), or the manuscript grid's squares keep
        // their places along the lines while the text moves: drawing each row anew is a full
        // repaint.
        FWin->TimerFlashCaretStop();
        RepaintForScroll(WorkPain);
        return;
    }
    const TEditRect& Rect = *FWin->EditRect;
    TCanvas* Canvas = FormCanvas();
    BeginGatheredShow();
    // The line-number column does not move along the lines.
    TRect AllShifted;
    for (int32_t P = 0; P < S.PartitionCount; ++P) {
        const TRect PR = Rect.GetPartitionRectWithoutScrollbar(WorkPain, P, false);
        if (S.Vertical)
            ScrollCanvasRect(Canvas, PR, 0, V);
        else
            ScrollCanvasRect(Canvas, PR, V, 0);
        ShowFormRect(PR);
        AllShifted = UnionOf(AllShifted, PR);
    }
    // The flash stops once the picture has moved: stopped in its dark half it draws the caret at
    // its new place, which belongs on the shifted picture (drawn before, it was shifted too).
    FWin->TimerFlashCaretStop();
    // A ruby longer than its base overhangs it: one whose base came in reaches on into the shifted
    // picture, and one whose base left (a full repaint drops it) may still stand inside the edge.
    int32_t Overhang = FRubiOverhangSeen;
    for (const RPaperRects& Paper : Rect.WorksRects[WorkPain].PapersRects)
        for (const RPageRects& Page : Paper.PagesRects)
            for (const RPartitionRects& PR : Page.PartitionsRects)
                for (const RLineRects& L : PR.LinesRects)
                    Overhang = std::max(Overhang, LineRubiOverhang(*W, L, S.Vertical));
    FRubiOverhangSeen = Overhang;
    const int32_t F = std::max(W->Now.FontHeight, Overhang), B = M + Overhang;
    for (int32_t P = 0; P < S.PartitionCount; ++P) {
        const TRect Whole = Rect.GetPartitionRectWithoutScrollbar(WorkPain, P, false);
        TRect Band = Whole, Leaving = Whole;
        if (S.Vertical) {
            if (V < 0) Band.Top = Band.Bottom - B, Leaving.Bottom = Leaving.Top + F;
            else Band.Bottom = Band.Top + B, Leaving.Top = Leaving.Bottom - F;
        } else {
            if (V <= 0) Band.Left = Band.Right - B, Leaving.Right = Leaving.Left + F;
            else Band.Right = Band.Left + B, Leaving.Left = Leaving.Right - F;
        }
        Band = ClipRectToRect(Band, Whole);
        Leaving = ClipRectToRect(Leaving, Whole);
        DrawWorkRectByBitmap(WorkPain, Band, true);
        // As for lines: the ink of characters that left by the other edge.
        DrawWorkRectByBitmap(WorkPain, Leaving, true);
        // The characters at a partition's ends put ink into the interval before the next one,
        // which does not move with either: it is drawn anew.
        if (P > 0) {
            const TRect A = Rect.GetPartitionRectWithoutScrollbar(WorkPain, P - 1, false);
            const TRect B = Whole;
            const TRect Gap = S.Vertical ? TRect{std::min(A.Left, B.Left), std::min(A.Bottom, B.Bottom),
                                                 std::max(A.Right, B.Right), std::max(A.Top, B.Top)}
                                         : TRect{std::min(A.Right, B.Right), std::min(A.Top, B.Top),
                                                 std::max(A.Left, B.Left), std::max(A.Bottom, B.Bottom)};
            DrawWorkRectByBitmap(WorkPain, Gap, true);
        }
    }
    DrawMarginsBeside(WorkPain, AllShifted, false);
    DrawUnshiftedBarStrips(WorkPain, false);
    DrawRulesAlongLines(WorkPain);
    DrawShiftedCaretPlaces(WorkPain, S.Vertical ? 0 : V, S.Vertical ? V : 0);
    EndHighSpeedScroll(WorkPain);
}

namespace {

// Dotted, dashed, waved or drawn by hand: a rule whose look depends on where it starts.
bool PatternedRule(const RLineProperty& P) { return P.LineKind != lkNone && P.LineKind != lkSolid; }

}  // namespace

bool TEditDraw::PatternedRulesAcrossLines(TWorkPain WorkPain) {
    const TWork* W = Work(WorkPain);
    if (!W) return false;
    const RWorkStyle& S = W->WorkStyle;
    if (S.GaplineVisible && S.GaplineKind == gkLineSpaceLine && PatternedRule(S.GaplineLineProperty)) return true;
    // The continuous view's page separators run the page's length, which a character scroll
    // does not move; a patterned one is drawn anew with the page.
    if (W->Now.PaperVisible) return false;
    return (S.EditPageSeparatorVisible && S.EditPageSeparatorLineCount > 0 &&
            PatternedRule(S.EditPageSeparatorLineProperty)) ||
           (EditDeadlineSeparatorShown(*W) && PatternedRule(S.EditDeadlinePageSeparatorLineProperty));
}

void TEditDraw::DrawRulesAlongLines(TWorkPain WorkPain) {
    // The current-line rule and a paragraph's separator line run the whole length of a line from
    // its fixed start, which does not move along the line; a patterned one, shifted with the
    // text, would no longer start its pattern there. Their rows are drawn anew (the drawing layer
    // keeps a cut rule's pattern where the whole rule has it).
    TWork* W = Work(WorkPain);
    if (!W || !W->Caret) return;
    const RWorkStyle& S = W->WorkStyle;
    const bool CaretLine = S.CaretLineVisible && PatternedRule(S.CaretLineProperty);
    const int32_t CaretLineNo = W->Caret->Caret().LineNo;
    // Gathered first: each redraw lays the pane out anew (moved to the bitmap and back).
    std::vector<TRect> Rows;
    for (const RPaperRects& Paper : FWin->EditRect->WorksRects[WorkPain].PapersRects)
        for (const RPageRects& Page : Paper.PagesRects)
            for (const RPartitionRects& Partition : Page.PartitionsRects)
                for (const RLineRects& L : Partition.LinesRects) {
                    if (!L.Enable || L.IsLineBottomOver || L.StringNo < 0) continue;
                    const bool Separator =
                        W->Analyze && PatternedRule(W->Analyze->StringInfoList()->SeparatorLineProperty(L.StringNo));
                    if (Separator || (CaretLine && L.Pain == pnBody && L.PainLineNo == CaretLineNo))
                        Rows.push_back(L.LineMainLineHeightRect);
                }
    for (const TRect& R : Rows) DrawWorkRectByBitmap(WorkPain, R, true);
}

void TEditDraw::DrawShiftedCaretPlaces(TWorkPain WorkPain, int32_t DX, int32_t DY) {
    // The caret moved with the text, also where it stands outside the shifted partitions (in a
    // margin, scrolled past the text's end): its new and its old place are drawn anew.
    const TWork* W = Work(WorkPain);
    if (!W || !W->Caret) return;
    // A caret on a line cut by the pane's edge stands partly outside the pane, where the window
    // shows something else (the sidebar): only the places' parts in the pane are drawn.
    const TRect CR = FWin->EditRect->GetCaretRect(WorkPain, W->Caret->Caret());
    const TRect WR = FWin->EditRect->GetWorkRect(WorkPain);
    if (!IsRectNotEmpty(CR) || !IsRectNotEmpty(WR)) return;
    for (const TRect& Place : {CR, OffsetRect(CR, -DX, -DY)}) {
        TRect R;
        if (ClipToRect(Place, WR, R)) DrawWorkRectByBitmap(WorkPain, R, true);
    }
}

void TEditDraw::DrawUnshiftedBarStrips(TWorkPain WorkPain, bool WithLineNoRect) {
    // The shifts leave out the strips the scrollbars may take at the partitions' ends, but the
    // text runs on under a bar: they are drawn anew (the bars over them afterwards).
    const TEditRect& Rect = *FWin->EditRect;
    const TWork* W = Work(WorkPain);
    if (!W) return;
    std::vector<TRect> Strips;
    for (int32_t P = 0; P < W->WorkStyle.PartitionCount; ++P) {
        const TRect Full = Rect.GetPartitionRectWithScrollbar(WorkPain, P, WithLineNoRect);
        const TRect Shifted = Rect.GetPartitionRectWithoutScrollbar(WorkPain, P, WithLineNoRect);
        if (!IsRectNotEmpty(Full) || !IsRectNotEmpty(Shifted)) continue;
        if (Full.Right > Shifted.Right) Strips.push_back(TRect{Shifted.Right, Full.Top, Full.Right, Full.Bottom});
        if (Full.Bottom > Shifted.Bottom) Strips.push_back(TRect{Full.Left, Shifted.Bottom, Full.Right, Full.Bottom});
    }
    for (const TRect& R : Strips) DrawWorkRectByBitmap(WorkPain, R, true);
}

void TEditDraw::EndHighSpeedScroll(TWorkPain WorkPain) {
    DrawScrollbarsByBitmap(WorkPain);
    DrawPageNombreByBitmap(WorkPain);
    EndGatheredShow();
    FScrollDrawed = true;
    if (TFormParts* Form = FWin->Form()) Form->CancelFormPaintCue();
}

void TEditDraw::DrawWorkByBitmap(TWorkPain WorkPain, const TRect& R) {
    TWork* W = Work(WorkPain);
    if (!W || !IsRectNotEmpty(R)) return;
    TScrollbarBody* Body = W->ScrollbarBody.get();
    const int32_t Reach = std::max(W->Now.LineHeight, W->Now.FontHeight);
    DrawRectThroughBitmap(WorkPain, R, [&](TCanvas&, const TRect& B) {
        // The pane is drawn without the bars, then the bars over it.
        bool Shown[2] = {false, false};
        TScrollbar* Bars[2] = {Body ? Body->VScrollbar.get() : nullptr, Body ? Body->HScrollbar.get() : nullptr};
        for (int32_t i = 0; i < 2; ++i)
            if (Bars[i]) std::swap(Shown[i], Bars[i]->Visible);
        DrawWork(WorkPain, TRect{B.Left - Reach, B.Top - Reach, B.Right + Reach, B.Bottom + Reach});
        for (int32_t i = 0; i < 2; ++i)
            if (Bars[i]) std::swap(Shown[i], Bars[i]->Visible);
        if (Body) Body->DrawScrollbar(B);
    });
}

void TEditDraw::DrawHighSpeedScrollPaper(TWorkPain WorkPain, bool IsX, int32_t ScrollVolume) {
    TWork* W = Work(WorkPain);
    if (FStopDraw || FStopHighSpeedScroll || !W) return;
    const TRect WR = W->WorkRect();
    const int32_t V = ScrollVolume;
    const RWorkNow& N = W->Now;
    TCanvas* Canvas = FormCanvas();
    // A paper that fits the body across the arrangement is centred in the body's offset
    // rectangle, whose far edge stays: it moves by half the scroll, so the picture cannot be
    // shifted by the volume.
    const bool Centred = N.PaperSizeInBodySize && (IsX ? N.PaperArrangeVertical : !N.PaperArrangeVertical);
    if (DrawPlatform == dpFireMonkey || Centred || std::abs(V) > (IsX ? WR.Right - WR.Left : WR.Bottom - WR.Top)) {
        Draw(Canvas);
        ShowFormRect(FWin->EditRect->AllDrawRect);
        return;
    }
    const bool Vertical = W->WorkStyle.Vertical;
    const TEditRect& Rect = *FWin->EditRect;
    const TRect BR = Rect.GetWorkBodyRectWithoutScrollbar(WorkPain);
    if (IsX)
        ScrollCanvasRect(Canvas, BR, Vertical ? -V : V, 0);
    else
        ScrollCanvasRect(Canvas, BR, 0, V);
    FDrawCaretEnable = true;
    // The band reaches a line into the shifted picture: a mark or glyph that crossed the edge the
    // picture came in by was left out or cut there, and now stands whole inside.
    const int32_t Reach = std::max(N.LineHeight, N.FontHeight);
    TRect Band = BR;
    if (IsX && Vertical) {
        if (V < 0) Band.Right = BR.Left - V + Reach;
        else Band.Left = BR.Right - V - Reach;
    } else if (IsX) {
        if (V < 0) Band.Left = BR.Right + V - Reach;
        else Band.Right = BR.Left + V + Reach;
    } else {
        if (V <= 0) Band.Top = BR.Bottom + V - Reach;
        else Band.Bottom = BR.Top + V + Reach;
    }
    Band = ClipRectToRect(Band, BR);
    DrawWorkByBitmap(WorkPain, Band);
    // The edge the picture leaves by cuts what the shift moved onto it: a ruby or emphasis mark
    // and a glyph's ink. A full repaint leaves out the marks that cross the body's edge, so the
    // strip along that edge is drawn anew.
    TRect Leaving = BR;
    if (Band.Left > BR.Left) Leaving.Right = std::min(BR.Right, BR.Left + Reach);
    else if (Band.Right < BR.Right) Leaving.Left = std::max(BR.Left, BR.Right - Reach);
    else if (Band.Top > BR.Top) Leaving.Bottom = std::min(BR.Bottom, BR.Top + Reach);
    else Leaving.Top = std::max(BR.Top, BR.Bottom - Reach);
    DrawWorkByBitmap(WorkPain, Leaving);
    // The strips of the body under the bars were not shifted (the bars stay): they are drawn
    // anew with the bars.
    const TRect Body = Rect.WorksRects[WorkPain].BodyRect;
    DrawWorkByBitmap(WorkPain, TRect{BR.Right, Body.Top, Body.Right, Body.Bottom});
    DrawWorkByBitmap(WorkPain, TRect{Body.Left, BR.Bottom, BR.Right, Body.Bottom});
    // So are the pane's edges outside the body, which were not shifted either.
    DrawWorkByBitmap(WorkPain, TRect{WR.Left, WR.Top, Body.Left, WR.Bottom});
    DrawWorkByBitmap(WorkPain, TRect{Body.Left, WR.Top, WR.Right, Body.Top});
    // The caret moved with the picture, but its flash may have turned it on meanwhile (the
    // scroll stops the flash in whichever half it was): its place is drawn anew, and the place
    // it left.
    if (W->Caret) {
        const TRect CR = Rect.GetCaretRect(WorkPain, W->Caret->Caret());
        const int32_t DX = IsX ? (Vertical ? -V : V) : 0, DY = IsX ? 0 : V;
        if (IsRectNotEmpty(CR))
            for (const TRect& Place : {CR, OffsetRect(CR, -DX, -DY)})
                DrawWorkByBitmap(WorkPain, ClipRectToRect(TRect{Place.Left - CaretReach, Place.Top - CaretReach,
                                                                Place.Right + CaretReach, Place.Bottom + CaretReach},
                                                          BR));
    }
    if (AllDrawBegin(Canvas, Rect.AllDrawRect)) {
        const RWinNow& WN = FWin->Now;
        const TAppOption& App = AppOption();
        if (WN.ShowSidebar && !App.SidebarIsRight) DrawSidebar(FWin->MainWork(), Rect.SideBarRect);
        if (WN.ShowMainMenuBar && FWin->MainMenuBar) FWin->MainMenuBar->Draw();
        if (WN.ShowActionbar && FWin->Actionbar && !FWin->WinStyle.OnlySidebarEditor && !App.SidebarIsRight)
            FWin->Actionbar->Draw();
        if (WN.ShowFileTab) DrawPartsOnFileTab(Rect.FileTabRect);
        if (WN.ShowStatusbar) DrawPartsOnStatusbar(Rect.StatusbarRect);
        AllDrawEnd();
    }
    ShowFormRect(Rect.AllDrawRect);
    FScrollDrawed = true;
    if (TFormParts* Form = FWin->Form()) Form->CancelFormPaintCue();
}
