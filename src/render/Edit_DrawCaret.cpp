// The caret passes of the renderer and the caret flash. The editor draws its own caret: a filled
// rectangle at the caret of each pane, the indicator around it, and the cursor inside a true-inline
// composition. A flash tick toggles the caret's phase and redraws the caret's rectangle alone
// (through the scratch bitmap of the partial redraws), except in paper views, which repaint the
// window.
//
// - Fill: colour and opacity by activation, overwrite mode and focus (CaretFillColor,
//   CaretFillOpacity); a non-focused pane halves it.
// - "IME open" colour means an open composition (ImeComposing): the input methods do not tell
//   their mode, and GetImeOpen answers whether the window takes the input method at all (true from
//   the start), which would colour every caret.
// - A composition holding text hides the caret (the input method draws its own, or true-inline
//   shows the IME cursor); it shows again once the composition is empty.
// - The indicator shows with CaretIndicatorVisible or while the window's FCaretIndicatorMode is set;
//   its circle's 100 pixels are 96-DPI pixels.
// - While the editor part drags a selection only the drop caret is drawn (caret colour, the style's
//   opacity), only outside the selection, in the focused pane. It ignores the flash phase: the flash
//   holds while the button is down and would hide the drop caret for the whole drag.
// - With the system caret on (SystemCaretEnable) the program's own caret and its flash give way to
//   the system caret, which the program draws in their place (DrawSystemCaretOfPane: the focused
//   pane, at the system caret's place and size, in the blink phase of drawing/All_SystemCaret; a
//   blink redraws the caret's rectangle alone through SystemCaretBlinked).
// - The editor part counts as active while Now.Pain is the body or the fixed heading; the form's
//   activation is TForm::Active.

#include "render/Edit_Draw.h"

#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "drawing/All_SystemCaret.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "editing/Parts_Editor.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "parts/Form_Parts.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"
#include "layout/Edit_WinBase.h"

namespace {

// The input method has the keyboard: its caret colour applies. The input methods here do not
// tell programs their Japanese/direct mode, so an open composition stands for it.
bool ImeOpenForCaret() { return ImeComposing; }

// A composition hides the editor's caret while it holds text: the input method draws it in a
// window of its own, or, true-inline, it stands in the text with its own cursor.
bool CompositionShown() { return ImeComposing && !ImeNoCompositionString; }

bool PrintingOrExporting() { return DrawPlatform == dpPrint || DrawPlatform == dpExport; }

}  // namespace

TAlphaColor TEditDraw::CaretFillColor(const TWork& W) const {
    if (!FormActive()) return W.WorkStyle.IsDarkNormalBackColor() ? 0xFF999999u : 0xFF555555u;
    return ImeOpenForCaret() ? W.WorkStyle.ImeCaretColor : W.Now.CaretColor;
}

float TEditDraw::CaretFillOpacity(const TWork& W) const {
    float Opacity = 1;
    if (FormActive()) {
        if (W.OverWrite())
            Opacity = W.WorkStyle.ImeCaretOpacity * 0.5f;
        else if (!W.WorkStyle.CaretAutoColorEnable)
            Opacity = W.WorkStyle.CaretOpacity;
    }
    if (!FWin->IsFocusWork(&W)) Opacity *= 0.5f;
    return Opacity;
}

void TEditDraw::DrawCaret(TWorkPain WorkPain, const TRect& Clip) {
    // A selection being dragged: the flash holds while the button is down, in whichever phase
    // the press found it, so the drop caret does not take the phase (else it could stay hidden
    // for the whole drag).
    const auto* Editor = dynamic_cast<const TPartsEditor*>(FWin->Editor);
    const bool Dragging = Editor && Editor->SelectDragging();
    if (AppOption().SystemCaretEnable) {
        DrawSystemCaretOfPane(WorkPain, Clip);
        return;
    }
    if (!FDrawCaretEnable || (!FDrawCaretFlashOn && !Dragging) || CompositionShown()) return;
    TWork* W = Work(WorkPain);
    const TPain Pain = FWin->Now.Pain;
    if (!W || !W->Caret || (Pain != pnHeadingFix && Pain != pnBody) || W->WorkStyle.ReadOnly) return;
    const TEditRect& Rect = *FWin->EditRect;
    // While the editor part drags a selection only the drop caret shows, and only where a drop
    // would move the text: outside the selection. It is a place of the dragged pane's view lines,
    // so no other pane shows it.
    if (Dragging) {
        const RCaret& Drop = Editor->SelectDraggingCaret();
        if (W != FWin->FocusWork() || !W->Select || W->Select->IsCaretInSelectRange(Drop)) return;
        const TRect DR = Rect.GetCaretRect(WorkPain, Drop);
        TRect R = DR;
        if (!IsRectNotEmpty(DR) || (IsRectNotEmpty(Clip) && !ClipToRect(DR, Clip, R))) return;
        AllDrawFillRectClip(R, R, W->Now.CaretColor, W->WorkStyle.CaretOpacity);
        return;
    }
    FCaretDrawed = false;
    TRect CR = Rect.GetCaretRect(WorkPain, W->Caret->Caret());
    if (!IsRectNotEmpty(CR)) return;
    const RWorkStyle& S = W->WorkStyle;
    if (Pain == pnBody && !W->Now.PaperVisible && !S.PageRollEnable && S.PartitionCount == 1) {
        // A continuous single-partition view: the caret never reaches into the margins.
        const RPartitionRects P = Rect.PartitionRectRecord(WorkPain, 0, 0, 0);
        if (P.Enable) CR = ClipRectToRect(CR, P.FPartitionRect);
    }
    TRect R = CR;
    if (IsRectNotEmpty(Clip) && !ClipToRect(CR, Clip, R)) return;
    if (!IsRectNotEmpty(R)) return;
    AllDrawFillRectClip(R, R, CaretFillColor(*W), CaretFillOpacity(*W));
    FCaretDrawed = true;
}

void TEditDraw::DrawSystemCaretOfPane(TWorkPain WorkPain, const TRect& Clip) {
    if (PrintingOrExporting() || CompositionShown()) return;
    TWork* W = Work(WorkPain);
    const TPain Pain = FWin->Now.Pain;
    if (!W || W != FWin->FocusWork() || (Pain != pnHeadingFix && Pain != pnBody) || W->WorkStyle.ReadOnly) return;
    // A solid block in the text's colour, as a system caret stands out of the page; its place,
    // size and blink are the system caret's own. The fixed heading has a text colour of its own
    // (the page's may be the band's background).
    const TAlphaColor Color =
        Pain == pnHeadingFix ? W->WorkStyle.HeadingFixTextColor : W->WorkStyle.NormalFontTextColor;
    FCaretDrawed = DrawSystemCaret(FWin, Clip, Color);
}

void TEditDraw::SystemCaretBlinked() {
    TWork* W = FWin->FocusWork();
    if (PrintingOrExporting() || !AppOption().SystemCaretEnable || !W || !W->Caret) return;
    DrawCaretOnOff(SystemCaretBlinkOn, W->Caret->Caret());
}

void TEditDraw::DrawImeCaret(TWorkPain WorkPain, const TRect& Clip) {
    TWork* W = Work(WorkPain);
    if (!W || !W->Caret || !AppOption().ImeTrueInline || !FDrawImeCaretEnable || ImeCursorStringPoint.IsEmpty() ||
        !EditorActive() || !FormActive())
        return;
    const TRect CR = FWin->EditRect->GetCaretRect(WorkPain, W->Caret->StringPointToCaret(ImeCursorStringPoint));
    TRect R = CR;
    if (!IsRectNotEmpty(CR) || (IsRectNotEmpty(Clip) && !ClipToRect(CR, Clip, R))) return;
    AllDrawFillRectClip(R, R, W->WorkStyle.ImeCaretColor, W->WorkStyle.ImeCaretOpacity);
}

void TEditDraw::DrawCaretIndicator(TWorkPain WorkPain, const RPartitionRects&, const TRect& Clip) {
    TWork* W = Work(WorkPain);
    if (!W || !W->Caret || !(W->WorkStyle.CaretIndicatorVisible || FWin->FCaretIndicatorMode)) return;
    const RWorkStyle& S = W->WorkStyle;
    const TRect CR = FWin->EditRect->GetCaretRect(WorkPain, W->Caret->Caret());
    if (!IsRectNotEmpty(CR)) return;
    const int32_t CX = CR.Left + (CR.Right - CR.Left) / 2, CY = CR.Top + (CR.Bottom - CR.Top) / 2;
    RLineProperty Line = S.CaretIndicatorLineProperty;
    if (S.CaretIndicatorColorIsSameCaret) Line.Color = ImeOpenForCaret() ? S.ImeCaretColor : W->Now.CaretColor;
    if (!FWin->IsFocusWork(W)) Line.Opacity *= 0.5f;
    const int32_t Base = W->Now.FontHeight;
    if (S.CaretIndicatorKind == 0) {
        // The circle's radius is 100 pixels at 96 DPI and scales like every other such size.
        const int32_t Radius = ScreenDpiScale(100);
        AllDrawEllipseClip(TRect{CX - Radius, CY - Radius, CX + Radius, CY + Radius}, Clip, Line.GetLineWidth(Base),
                           Line.LineKind, Line.Color, Line.Opacity);
    } else if (S.CaretIndicatorKind == 1) {
        const int32_t Len = ScreenDpiScale(200);
        const int32_t Arm = static_cast<int32_t>(Len * 0.75f), Gap = static_cast<int32_t>(Len * 0.175f);
        const int32_t Half = (CR.Bottom - CR.Top) / 2;
        const TAlphaColor Back = S.NormalFontBackColor;
        AllDrawLineByLineProperty(CX, CR.Top - Gap - Arm, CX, CR.Top - Gap, Line, Base, Back, Clip);
        AllDrawLineByLineProperty(CX, CR.Bottom + Gap, CX, CR.Bottom + Gap + Arm, Line, Base, Back, Clip);
        const int32_t LeftEnd = CR.Left - Gap - Half, RightStart = CR.Right + Gap + Half;
        AllDrawLineByLineProperty(LeftEnd - Len, CY, LeftEnd, CY, Line, Base, Back, Clip);
        AllDrawLineByLineProperty(RightStart, CY, RightStart + Len, CY, Line, Base, Back, Clip);
    }
}

void TEditDraw::DrawCaretOnOff(bool IsOn, const RCaret& Caret) {
    TWork* W = FWin->FocusWork();
    const TFormParts* Form = FWin->Form();
    if (FStopDraw || (Form && Form->IsCaptionbarMouseDown()) || !W) return;
    FDrawCaretEnable = true;
    // Inside the window's stop-draw bracket the layout is already the new one while the picture
    // is still the old: the bracket's close paints the caret with the rest, and a fast scroll
    // would shift a caret (a paper view: the whole window) drawn now a second time.
    if (FWin->StopDraw()) return;
    if (DrawPlatform == dpFireMonkey || W->WorkStyle.PaperVisible) {
        FWin->EditRect->ScrollOffsetXY = TPoint{0, 0};
        FWin->RefreshView(W, false, false, false, false, true);
        const TRect& A = FWin->EditRect->AllDrawRect;
        DrawWindow(FormCanvas(), A);
        ShowFormRect(A);
        return;
    }
    // Every pane draws its caret in the flash's phase (another pane's at half strength), so
    // each pane's caret is drawn anew: the focused pane's at the given place, the others' at
    // their own (left lit, another pane's caret stood on the display while the flash was dark).
    for (int32_t P = wpMain; P <= FWin->FHighWorkPain; ++P) {
        TWork* Pane = Work(TWorkPain(P));
        if (!Pane || !Pane->Caret) continue;
        const TRect CR = FWin->EditRect->GetCaretRect(Pane->WorkPain, Pane == W ? Caret : Pane->Caret->Caret());
        if (!IsRectNotEmpty(CR)) continue;
        DrawWorkRectByBitmap(Pane->WorkPain, CR, IsOn);
        if (!Pane->ScrollbarBody) continue;
        for (const TScrollbar* Bar : {Pane->ScrollbarBody->VScrollbar.get(), Pane->ScrollbarBody->HScrollbar.get()}) {
            if (!Bar || !Bar->Visible) continue;
            if (IsRectOverlap(CR, Bar->Active() ? Bar->ActiveBarRect() : Bar->DeactiveBarRect())) {
                DrawScrollbarsByBitmap(Pane->WorkPain);
                break;
            }
        }
    }
}

void TEditDraw::TimerFlashCaretEvent() {
    if (PrintingOrExporting() || ImeComposing) return;
    if (!EditorActive() || !FormActive() || MouseHeldOnForm()) return;
    TWork* W = FWin->FocusWork();
    if (!W || !W->Caret || W->WorkStyle.ReadOnly) return;
    FDrawCaretFlashOn = !FDrawCaretFlashOn;
    DrawCaretOnOff(FDrawCaretFlashOn, W->Caret->Caret());
}

void TEditDraw::TimerRestartCaretFlashEvent() {
    if (PrintingOrExporting() || ImeComposing) return;
    TWork* W = FWin->FocusWork();
    if (!W || W->WorkStyle.ReadOnly) return;
    RefreshBitmapCash();
    // The flash starts again from a lit caret, drawn lit if the display shows it dark.
    if (!FDrawCaretFlashOn) {
        FDrawCaretFlashOn = true;
        if (W->Caret) DrawCaretOnOff(true, W->Caret->Caret());
    }
    FWin->TimerFlashCaretStart();
    FWin->TimerRestartCaretFlashStop();
}
