// The editor area part: presses, drags, releases, clicks, wheel, cursors and note hints.
//
// Rules:
// - TPartsEditor hit-tests each mouse event itself into the window state; other engines' work goes
//   through its hooks (unset: nothing), bound by shell/Edit_Parts, which creates it first in the
//   form.
// - The editor takes the keys (ActiveEditor) only for presses on the panes (body, fixed heading,
//   line numbers, out of the page range), never on a bar or a sidebar control: the form offers
//   every press to every part.
// - A press in another pane focuses it as the window's pane change does: that pane's style is
//   applied (ReflectWorkStyle), which sets the window-wide switches.
// - AutoScrollDirection is the drag's auto-scroll rule; the drag timer (TimerJumpCaretStart in
//   shell/Edit_Timer) stops with its pane (another focused or gone) and with its window.
// - Wheel: the pane comes from PaneAtPoint (the form offers the wheel to every part: over the
//   sidebar or a bar no pane scrolls); the scroll routines' "up" grows the volume, so a negative
//   delta scrolls up there.
// - The note hint's font is 80 % of the body's, within 20 to 60 pixels; it stands below the mouse
//   by the cursor's size and stays while the mouse is in the note's rectangle.
// - A right click on the line-number column selects the line and opens the body menu at the caret's
//   top-left corner, in vertical writing moved past the column (line height and half a line space)
//   when the caret stands at the line's start.

#include "editing/Parts_Editor.h"

#include <algorithm>

#include "base/All_Mouse.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_VlMarkup.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Ime.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Base.h"
#include "settings/Edit_AppOption.h"

namespace {

// The pane a press on the body or fixed heading belongs to.
TWorkPain PressedPane(const TWinBase& Win, const RPositionInfo& I) {
    if (Win.WinStyle.WorkCount() < 2) return wpMain;
    if (I.IncludeArea(arWorkSub1)) return wpSub1;
    if (I.IncludeArea(arWorkSub2)) return wpSub2;
    return wpMain;
}

// A stop-draw bracket closed without painting, then a paint cue.
template <typename F>
void Quietly(TWinBase* Win, F&& Do) {
    Win->BeginStopDraw();
    Do();
    Win->EndStopNoDraw();
    Win->PaintCue();
}

}  // namespace

TFourDirection AutoScrollDirection(const TPoint& P, const TRect& B, const RAutoScrollView& V) {
    const bool Left = P.X < B.Left, Right = P.X >= B.Right, Above = P.Y < B.Top, Below = P.Y >= B.Bottom;
    if (V.PaperVisible) {
        const bool Across = V.PapersSideBySide || (B.Right - B.Left) < V.PaperWidth;
        const bool Down = V.PaperArrangeVertical || (B.Bottom - B.Top) < V.PaperHeight;
        if (Left && Across) return V.Vertical ? drRight : drLeft;
        if (Right && Across) return V.Vertical ? drLeft : drRight;
        if (Above && Down) return drTop;
        if (Below && Down) return drBottom;
        return drNone;
    }
    const bool Across = V.Vertical || V.NoWrap, Down = !V.Vertical || V.NoWrap;
    if (Left && Across) return drLeft;
    if (Right && Across) return drRight;
    if (Above && Down) return drTop;
    if (Below && Down) return drBottom;
    return drNone;
}

int32_t NoteHintFontHeight(int32_t FontHeight) {
    return std::clamp(static_cast<int32_t>(FontHeight * 0.8), 20, 60);
}

TPartsEditor::TPartsEditor(TFormBase* Form) : TPartsBase(Form) {
    Name = u"Editor";
    MouseDragEnable = true;
    MouseWheelEnable = true;
    MouseHolddownEnable = true;
    MouseTripleClickEnable = true;
}

TPartsEditor::~TPartsEditor() { TimerStop(); }

TWork* TPartsEditor::Work() const { return Win ? Win->FocusWork() : nullptr; }

void TPartsEditor::TimerStart(TWork* W, TFourDirection Direction) {
    W->Caret->SetTimerScrollDirection(Direction);
    FTimerRunning = true;
    if (OnTimerJumpCaretStart) OnTimerJumpCaretStart();
}

void TPartsEditor::TimerStop() {
    if (!FTimerRunning) return;
    FTimerRunning = false;
    if (OnTimerJumpCaretStop) OnTimerJumpCaretStop();
}

void TPartsEditor::TimerJumpCaretEvent() {
    TWork* W = Work();
    if (!W || !FTimerRunning) return;
    const TFourDirection D = W->Caret->TimerScrollDirection();
    // Towards the start of the text: up in horizontal writing, right in vertical writing.
    const bool Vertical = W->WorkStyle.Vertical;
    const bool Lines = Vertical ? (D == drLeft || D == drRight) : (D == drTop || D == drBottom);
    const bool TowardsStart = Vertical ? (D == drRight || D == drTop) : (D == drTop || D == drLeft);
    if (D == drNone) return;
    // The scroll routines' "up" grows the volume: towards the end of the text.
    // Papers are scrolled by the caret's step below; lines only scroll the continuous view.
    if (W->WorkStyle.PaperVisible) {
    } else if (Lines) {
        W->Scroll->ScrollLine(1, !TowardsStart);
    } else {
        W->Scroll->ScrollChar(1, !TowardsStart);
    }
    // A pointer on the text places the caret; one beyond the body (where the drag went out)
    // finds no place, so the caret takes one step the way the view scrolled and the selection
    // goes on with the view instead of stopping at the edge where the pointer left it.
    const RPositionInfo I = PointToPositionInfo(Win, FLastDragPoint);
    if (I.WorkPain == W->WorkPain && I.IncludeArea(arBodyText)) W->Caret->JumpPosition(FLastDragPoint, true);
    else W->Caret->TimerJumpCaretEvent();
    Win->PaintCue();
}

// --- Presses and releases -------------------------------------------------------------------------

void TPartsEditor::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
    if (!Win) return;
    // A composition ends where it stands before the caret moves.
    EditImeCommit(Win, Form() ? Form()->Handle() : nullptr);
    const RPositionInfo I = PointToPositionInfo(Win, P);
    Win->Now.MouseDownPointInfo = I;
    Win->Now.MouseDraggingOnBody = false;
    FDownButton = Button;
    if (Button == mbRight) FRightDownPoint = P;
    if (Button == mbLeft) FLeftPressOnText = I.Pain == pnBody || I.Pain == pnHeadingFix;
    if (I.Pain == pnHeadingFix || I.Pain == pnBody) {
        const TWorkPain Pane = PressedPane(*Win, I);
        if (Pane != Win->FFocusWorkPain && Win->GetWork(Pane)) {
            Win->FFocusWorkPain = Pane;
            // As any change of the focused pane: its style sets the window-wide switches (the
            // string routines' tab length, no input method in a read-only pane).
            Win->ReflectWorkStyle(Win->GetWork(Pane), false);
            Win->PaintCue();
        }
        Win->ActiveEditor();
    }
    TWork* W = Work();
    if (!W) return;
    if (Button == mbLeft && I.IncludeAreaScrollbar()) {
        Win->ActiveEditor();
        Win->BeginStopDraw();
        W->ScrollbarBody->ScrollbarMouseDown(P);
        Win->EndStopNoDraw();
        return;
    }
    Win->Now.MouseDraggingOnHeadingFix = false;
    // The form offers every press to every part: one on a bar or a sidebar control is theirs, and
    // taking the keys for the editor then would type into the document.
    if (I.Pain != pnHeadingFix && I.Pain != pnBody && !I.IncludeArea(arBodyLineNo) && !I.IncludeArea(arBodyOutOfKaiPage))
        return;
    Quietly(Win, [&] {
        Win->ActiveEditor();
        if (I.Pain == pnHeadingFix) {
            // Outside node-only mode the band names the chapter: a press goes to its heading in
            // the text. In node-only mode the heading line is edited in the band itself.
            if (!W->Now.NodeOnlyMode) {
                if (W->Now.HeadingStringNo >= 0)
                    W->Caret->JumpStringPoint(RStringPoint{1, W->Now.HeadingStringNo}, cdNone, mcLeap);
            } else if (Button == mbLeft) {
                W->Caret->JumpPosition(P, false);
            }
            return;
        }
        if (I.IncludeArea(arBodyLineNo)) {
            if (Shift.Contains(ssShift)) {
                SelectLinesToPoint(P);
            } else {
                W->Caret->JumpPosition(P, false);
                W->Select->SelectCaretRange(rkLine);
                if (OnRefreshToolbar) OnRefreshToolbar();
            }
            return;
        }
        if (I.IncludeArea(arBodyOutOfKaiPage)) {
            W->Select->ClearSelect(false);
            return;
        }
        if (I.Pain != pnBody) return;
        if (I.Caret.CharIndex == CharIndexPastWrappedLineEnd) {
            // Past the end of a wrapped line: the next line's start, unless it is the last.
            if (I.Caret.LineNo < W->StartEnd->EditEndLineNo())
                W->Caret->JumpCaret(RCaret{1, I.Caret.LineNo + 1}, cdNone, mcNormal);
            return;
        }
        if (Button != mbLeft) return;
        if (W->Select->Selected() && W->Select->IsCaretInSelectRange(I.Caret)) {
            FSelectDragging = true;
            FSelectDraggingCaret = I.Caret;
            return;
        }
        W->Caret->JumpPosition(P, false);
    });
}

void TPartsEditor::SelectLinesToPoint(const TPoint& P) {
    TWork* W = Work();
    if (!W) return;
    RCaret S, E;
    const bool Had = W->Select->Selected();
    if (Had) W->Select->GetSelectStartEndCaret(S, E);
    const int32_t L0 = W->Caret->Caret().LineNo;
    W->Caret->JumpPosition(P, false);
    const int32_t L = W->Caret->Caret().LineNo;
    const auto LineEnd = [&](int32_t Line) { return RCaret{W->Analyze->ViewLineCharLength(Line) + 1, Line}; };
    if (Had) {
        if (L < S.LineNo) S = RCaret{1, L};
        else if (L > S.LineNo) E = LineEnd(L);
    } else {
        S = RCaret{1, std::min(L0, L)};
        E = LineEnd(std::max(L0, L));
    }
    W->Select->SelectStartEndCaret(S, E);
}

void TPartsEditor::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
    if (!Win) return;
    const RPositionInfo I = PointToPositionInfo(Win, P);
    Win->Now.MouseUpPointInfo = I;
    TWork* W = Work();
    const bool BodyDrag = Win->Now.MouseDraggingOnBody;
    if (BodyDrag && Button == mbRight && OnPopupMenuBody) OnPopupMenuBody(Q);
    Win->Now.MouseDraggingOnBody = Win->Now.MouseDraggingOnHeadingFix = false;
    if (!W) return;
    if (Button == mbLeft && FTimerRunning) {
        TimerStop();
        return;
    }
    if (FSelectDragging) {
        FSelectDragging = false;
        if (W->Select->IsCaretInSelectRange(FSelectDraggingCaret)) {
            W->Caret->JumpCaret(FSelectDraggingCaret, cdNone, mcNormal);  // a click in the selection
        } else if (OnDragCutOrCopyPaste) {
            OnDragCutOrCopyPaste(W, Shift.Contains(ssCtrl), P);
        }
        if (OnRefreshToolbar) OnRefreshToolbar();
        Win->PaintCue();
        return;
    }
    if (Button == mbLeft) {
        W->ScrollbarBody->ScrollbarMouseUp(P);
        // A press or a drag on the text made or cleared a selection: the toolbar's buttons that
        // act on one follow (the whole form repaints when one changed). A release after a press
        // elsewhere (a bar's button, an input) leaves the toolbar and the popups it opened alone.
        if (FLeftPressOnText && OnRefreshToolbar && OnRefreshToolbar()) Win->PaintCue();
        FLeftPressOnText = false;
        if (I.IncludeArea(arRubi) && OnEditRubi) {
            Quietly(Win, [&] {
                Win->ActiveEditor();
                OnEditRubi(W, I.StringPoint);
            });
        }
        return;
    }
    if (Button != mbRight || BodyDrag || !OnPopupMenuBody) return;
    const RPositionInfo& Down = Win->Now.MouseDownPointInfo;
    if (Down.IncludeArea(arBodyLineNo)) {
        // The press selected the line: the menu opens at the caret's top-left corner, in vertical
        // writing past the line-number column when the caret stands at the line's start.
        const TRect C = Win->EditRect->CaretToRectBody(W->WorkPain, W->Caret->Caret());
        TPoint At{C.Left, C.Top};
        if (W->WorkStyle.Vertical && W->Caret->Caret().CharIndex == 1) At.X += W->Now.LineHeight + W->Now.HalfLineSpace;
        OnPopupMenuBody(Form() ? Form()->ClientToScreen(At) : At);
    } else if (All_IsPointNear(20, FRightDownPoint, P) &&
               (I.Pain == pnBody || (I.Pain == pnHeadingFix && W->Now.NodeOnlyMode))) {
        OnPopupMenuBody(Q);
    }
}

// --- Drags and moves ---------------------------------------------------------------------------------

void TPartsEditor::PartsMouseDrag(TShiftState /*Shift*/, TPoint P, TPoint /*Q*/) {
    if (!Win) return;
    TWork* W = Work();
    if (!W) return;
    const RPositionInfo I = PointToPositionInfo(Win, P);
    Win->Now.MouseMovePointInfo = I;
    FLastDragPoint = P;
    RMouse* M = Form() ? &Form()->Mouse : nullptr;
    const bool Start = M ? M->IsMouseDragStart : false;
    const RPositionInfo& Down = Win->Now.MouseDownPointInfo;
    if (Start && !Down.IncludeAreaScrollbar()) {
        Win->Now.MouseDraggingOnBody = Down.Pain == pnBody;
        Win->Now.MouseDraggingOnHeadingFix = Down.Pain == pnHeadingFix;
        if (FDownButton == mbRight && W->Select->Selected()) {
            W->Caret->JumpPosition(P, false);
            W->Select->ClearSelect(false);
            if (M) M->IsMouseDragStart = false;
            Win->PaintCue();
            return;
        }
    }
    if (M) M->IsMouseDragStart = false;
    if (Win->Now.MouseDraggingOnBody) {
        if (FSelectDragging) {
            FSelectDraggingCaret = I.Caret;
            Win->PaintCue();
            return;
        }
        Win->TimerFlashCaretReset();
        const bool OwnPane = I.WorkPain == W->WorkPain;
        if (OwnPane && I.IncludeArea(arBodyText)) {
            TimerStop();
            W->Caret->JumpPosition(P, true);
        } else if (OwnPane && I.IncludeArea(arBodyLineNo)) {
            TimerStop();
            W->Caret->JumpPosition(TPoint{P.X, P.Y + W->Now.LineHeight}, true);
        } else {
            RAutoScrollView V;
            V.PaperVisible = W->WorkStyle.PaperVisible;
            V.Vertical = W->WorkStyle.Vertical;
            V.NoWrap = W->WorkStyle.WrapKind == wrNone;
            V.PaperArrangeVertical = W->Now.PaperArrangeVertical;
            V.PapersSideBySide = !W->Now.PaperArrangeVertical;
            V.PaperWidth = W->Now.PaperWidth;
            V.PaperHeight = W->Now.PaperHeight;
            const TFourDirection D = AutoScrollDirection(P, W->BodyRect(), V);
            if (D != drNone) TimerStart(W, D);
        }
        return;
    }
    if (Win->Now.MouseDraggingOnHeadingFix) {
        if (I.Pain == pnHeadingFix) {
            TimerStop();
            W->Caret->JumpPosition(P, false);
        } else {
            const TRect H = W->BodyRect();
            if (P.X < H.Left) TimerStart(W, drLeft);
            else if (P.X >= H.Right) TimerStart(W, drRight);
        }
        return;
    }
    for (int32_t Pane = wpMain; Pane <= Win->FHighWorkPain; ++Pane)
        if (TWork* Each = Win->GetWork(static_cast<TWorkPain>(Pane))) {
            Each->ScrollbarBody->ScrollBarMouseMove(P);
            Win->PaintCue();
        }
}

void TPartsEditor::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    if (!Win) return;
    Win->Now.MouseMovePointInfo = PointToPositionInfo(Win, P);
    if (!Win->CurrentTextFile || Win->Now.MouseDraggingOnBody) return;
    for (int32_t Pane = wpMain; Pane <= Win->FHighWorkPain; ++Pane)
        if (TWork* Each = Win->GetWork(static_cast<TWorkPain>(Pane))) Each->ScrollbarBody->ScrollBarMouseMove(P);
}

void TPartsEditor::PartsMouseEnter(TPoint, TPoint) {
    if (Win && Win->Now.MouseDraggingOnBody) TimerStop();
}

void TPartsEditor::PartsMouseLeave(TPoint, TPoint Q) {
    if (!Win) return;
    TWork* W = Work();
    if (Win->Now.MouseDraggingOnBody && W) {
        TFourDirection D = drNone;
        if (Form()) {
            const TPoint TopLeft = Form()->ClientToScreen(TPoint{0, 0});
            const TRect B{TopLeft.X, TopLeft.Y, TopLeft.X + Form()->ClientWidth(), TopLeft.Y + Form()->ClientHeight()};
            if (Q.X < B.Left) D = drLeft;
            else if (Q.X >= B.Right) D = drRight;
            else if (Q.Y < B.Top) D = drTop;
            else if (Q.Y >= B.Bottom) D = drBottom;
        }
        if (D != drNone) TimerStart(W, D);
        return;
    }
    for (int32_t Pane = wpMain; Pane <= Win->FHighWorkPain; ++Pane)
        if (TWork* Each = Win->GetWork(static_cast<TWorkPain>(Pane))) {
            bool Changed = false;
            Each->ScrollbarBody->ScrollbarMouseLeave(Changed);
        }
}

void TPartsEditor::PartsMouseHolddown(TPoint P, TPoint) {
    if (TWork* W = Work()) W->ScrollbarBody->ScrollbarMouseHoldDown(P);
}

// --- Clicks ------------------------------------------------------------------------------------------------

void TPartsEditor::PartsMouseDoubleClick(TPoint P, TPoint) {
    TWork* W = Work();
    if (!W) return;
    const RPositionInfo& I = Win->Now.MouseDownPointInfo;
    if (I.Pain != pnBody) return;
    Quietly(Win, [&] {
        if (I.IncludeArea(arUrl) && Find) Find->ExecuteUrl();
        else if (I.IncludeArea(arMail) && Find) Find->ExecuteMail();
        else if (W->StartEnd->IsEmptyNode() && OnNodeEmptyInputLine) OnNodeEmptyInputLine(W);
        else if (I.IncludeAreaScrollbar()) W->ScrollbarBody->ScrollbarMouseDown(P);
        else if (I.IncludeArea(arBodyLineNo)) {
            W->Caret->JumpPosition(P, false);
            W->Select->SelectCaretRange(rkParagraph);
        } else {
            W->Select->SelectCaretRange(rkWord);
        }
        if (OnRefreshToolbar) OnRefreshToolbar();
    });
}

void TPartsEditor::PartsMouseTripleClick(TPoint, TPoint) {
    TWork* W = Work();
    if (!W || !Win->Now.MouseDownPointInfo.IncludeArea(arBody)) return;
    W->Select->SelectCaretRange(rkParagraph);
    if (OnRefreshToolbar) OnRefreshToolbar();
    Win->PaintCue();
}

// --- Wheel ----------------------------------------------------------------------------------------------------

void TPartsEditor::PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint) {
    if (!Win || WheelDelta == 0) return;
    const RPositionInfo I = PointToPositionInfo(Win, P);
    Win->Now.MouseWheelPointInfo = I;
    // Only the pane under the wheel point scrolls: over the sidebar or a bar there is none (the
    // hit's pane number is then only the main pane's by default).
    TWork* W = PaneAtPoint(Win, P);
    if (!W) return;
    const bool Up = WheelDelta > 0;  // towards the start of the text
    const int32_t Notches = std::max(1, std::abs(WheelDelta) / 120);
    const bool CtrlOnly = Shift.Contains(ssCtrl) && !Shift.Contains(ssShift) && !Shift.Contains(ssAlt);
    const TAppOption& O = AppOption();
    TEditWorkScroll& S = *W->Scroll;
    if (I.Pain == pnHeadingFix) {
        S.SetHeadingScrollCharVolume(S.HeadingScrollCharVolume() +
                                     (Up ? -1 : 1) * Notches * W->Now.HeadingFixCharWidth);
    } else if (W->WorkStyle.PaperVisible) {
        const TRect R = W->WorkRect();
        const int32_t Extent = W->Now.PaperArrangeVertical ? R.Bottom - R.Top : R.Right - R.Left;
        const int32_t Step = static_cast<int32_t>(Extent * O.MouseWheelPaperWorkSizeRatio) * Notches * (Up ? -1 : 1);
        const bool Y = W->Now.PaperArrangeVertical != CtrlOnly;
        if (Y) S.SetScrollPaperYVolume(S.ScrollPaperYVolume() + Step);
        else S.SetScrollPaperXVolume(S.ScrollPaperXVolume() + Step);
    } else if (W->WorkStyle.PageRollEnable) {
        S.SetScrollLineVolume(S.ScrollVolume().ScrollLineVolume + (Up ? -1 : 1) * Notches * W->Now.PageRollPageHeight);
    } else if (CtrlOnly) {
        // The scroll routines' "up" grows the volume: towards the end of the text.
        S.ScrollChar(O.MouseWheelCharCount * Notches, !Up);
    } else {
        S.ScrollLine(O.MouseWheelLineCount * Notches, !Up);
    }
    Win->PaintCue();
}

void TPartsEditor::PartsMouseWheelLevel(bool IsRight) {
    if (!Win) return;
    const RPositionInfo& I = Win->Now.MouseWheelPointInfo;
    TWork* W = Win->GetWork(I.WorkPain);
    if (!W || I.Pain != pnBody) return;
    W->Scroll->ScrollChar(AppOption().MouseWheelCharCount, IsRight);
    Win->PaintCue();
}

// --- Cursor and hint ---------------------------------------------------------------------------------------------

void TPartsEditor::PartsChangeCursor(TShiftState, TPoint P, TPoint, TCursor& MouseCursor) {
    if (!Win) return;
    if (Win->FFileLoading) {
        MouseCursor = crHourGlass;
        return;
    }
    if (FSelectDragging) {
        MouseCursor = crArrow;
        return;
    }
    const RPositionInfo I = PointToPositionInfo(Win, P);
    Win->Now.MouseMovePointInfo = I;
    TWork* Pane = PaneAtPoint(Win, P);
    if (I.IncludeAreaScrollbar() || !Pane) return;
    const auto IBeam = [](bool Vertical) { return Vertical ? crVerticalIBeam : crIBeam; };
    if (Win->Now.MouseDraggingOnBody && I.Pain == pnBody) {
        MouseCursor = IBeam(Pane->WorkStyle.Vertical);
    } else if (I.Pain == pnHeadingFix) {
        MouseCursor = Pane->Now.NodeOnlyMode ? IBeam(Pane->Now.HeadingFixVertical) : crHandPoint;
    } else if (I.Pain == pnBody) {
        if (I.IncludeArea(arBodyLineNo)) MouseCursor = crArrow;
        else if (I.IncludeArea(arRubi) || I.IncludeArea(arNote)) MouseCursor = crHandPoint;
        else MouseCursor = IBeam(Pane->WorkStyle.Vertical);
    }
}

void TPartsEditor::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    TPartsBase::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
    TWork* W = Work();
    if (!W || DropMenuShowing()) return;
    const RPositionInfo& I = Win->Now.MouseMovePointInfo;
    if (I.StringPoint.IsEmpty()) return;
    const String S = W->Analyze->StringNoText(I.StringPoint.StringNo);
    const String Note = GetNoteTextOfPosition(S, I.StringPoint.ElementIndex);
    if (Note.empty()) return;
    const TAppOption& O = AppOption();
    HintInfo.HintAppearanceKind = hakDictionary;
    HintInfo.HintText = Note;
    HintInfo.HintTitleText = GetNoteTargetTextOfPosition(S, I.StringPoint.ElementIndex);
    HintInfo.HintWindowPointOnScreen = TPoint{HintPointOnScreen.X, HintPointOnScreen.Y + All_CursorBaseSize()};
    TRect R = I.NoteRect;
    if (Form()) {
        const TPoint A = Form()->ClientToScreen(TPoint{R.Left, R.Top});
        const TPoint B = Form()->ClientToScreen(TPoint{R.Right, R.Bottom});
        R = TRect{A.X, A.Y, B.X, B.Y};
    }
    HintInfo.HintShowMouseRect = R;
    HintInfo.HintFontHeight = NoteHintFontHeight(W->Now.FontHeight);
    HintInfo.HintWindowMargin = static_cast<int32_t>(HintInfo.HintFontHeight * O.HintWindowMarginRatio * 1.5);
    HintInfo.HintLineSpace = static_cast<int32_t>(HintInfo.HintFontHeight * O.HintLineSpaceRatio);
    HintInfo.HintWindowWidth = 2 * HintInfo.HintWindowMargin + 10 * HintInfo.HintFontHeight;
}
