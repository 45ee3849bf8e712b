// The input method in the editor: composition start, updates, end and the candidate list's place.
//
// Rules:
// - The editor form routes the input method to its active text part, else to
//   EditImeStart/EditImeExecute/EditImeEnd on the focused pane. A press, a pane switch
//   (TWin::ChangeWork) and the loss of focus commit the composition as it stands (EditImeCommit,
//   which also tells the input method to drop its own). The editor commits only its own
//   composition.
// - After a result the composition goes on where the result ends: ImeStartSP is the caret's place
//   after the input, and that update's underlines and cursor move there.
// - A read-only pane takes neither the composition nor the result.
// - Underlines of an inline composition are placed only on the lines of its own string around its
//   elements (each placement reads the paragraph).
// - The candidate list: vertical writing at the column's right edge less 3 pixels and its top;
//   horizontal 6 pixels below the caret's top.
// - System-drawn mode: the input methods here leave drawing to the program, so the window shows the
//   composition in a no-activate popup (parts/Form_ImeComposition, TWinBase::ShowImeComposition) at
//   the caret's top-left corner (top-right in vertical writing) moved by the font's leading,
//   underlined as a whole.

#include "editing/Edit_Ime.h"

#include <algorithm>

#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_StringInfo.h"
#include "drawing/All_Ime.h"
#include "platform/Vcl_Screen.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Edit.h"
#include "platform/Vcl_Ime.h"
#include "settings/Edit_AppOption.h"

RStringPoint ImeStartSP;
RStringPoint ImeEndSP = [] {
    RStringPoint P;
    P.Empty();
    return P;
}();
TRect ImeCandidateRect;
bool ImeFirstExecute = false;

namespace {
// The composition under way is the editor's (not a text part's, which share the composition
// layer): only then does a commit by the program put it into the document.
bool EditorComposing = false;
}  // namespace

namespace {

RStringPoint EmptyPoint() {
    RStringPoint P;
    P.Empty();
    return P;
}

TPartsEdit* FindInputPart(TWinBase* Win) { return dynamic_cast<TPartsEdit*>(Win->FindInput); }

// The caret's rectangle of the focused area; false for an area without one.
bool AreaCaretRect(TWinBase* Win, TWork* W, TRect& R) {
    switch (Win->Now.Pain) {
    case pnFindInput:
        if (TPartsEdit* In = FindInputPart(Win)) {
            R = In->EditRect();
            return true;
        }
        return false;
    case pnHeadingFix: R = Win->EditRect->CaretToRectHeadingFix(W->WorkPain, W->Caret->Caret()); return true;
    case pnBody: R = Win->EditRect->CaretToRectBody(W->WorkPain, W->Caret->Caret()); return true;
    default: return false;
    }
}

bool ViewCharBold(TWork* W, TPain Pain) {
    const RCaret& C = W->Caret->Caret();
    return W->View->GetViewChar(Pain, C.LineNo, C.CharIndex).Status.Contains(csBold);
}

}  // namespace

void EditImeMoveWindow(TWinBase* Win, void* Handle) {
    TWork* W = Win ? Win->FocusWork() : nullptr;
    if (!W) return;
    TRect R;
    if (AreaCaretRect(Win, W, R)) ImeCaretRect = R;
    ImeCandidateRect = ImeCaretRect;
    SetImeCandidatePosByRect(Handle, ImeCandidateRect);
}

void EditImeStart(TWinBase* Win, void* Handle) {
    TWork* W = Win ? Win->FocusWork() : nullptr;
    if (!W) return;
    // The caret does not flash while composing.
    Win->TimerFlashCaretStop();
    const RWorkStyle& St = W->WorkStyle;
    const RWorkNow& N = W->Now;
    switch (Win->Now.Pain) {
    case pnFindInput:
        if (TPartsEdit* In = FindInputPart(Win)) {
            ImeVertical = false;
            ImeFontName = In->Cust().FontName;
            ImeFontLeading = In->Cust().Leading;
            ImeFontHeight = In->Cust().FontHeight;
            ImeCaretRect = In->EditRect();
        }
        break;
    case pnHeadingFix:
        ImeVertical = N.HeadingFixVertical;
        ImeFontName = N.HeadingFixFontName;
        ImeFontLeading = N.HeadingFixLeading;
        ImeCaretRect = Win->EditRect->CaretToRectHeadingFix(W->WorkPain, W->Caret->Caret());
        ImeFontHeight = ImeVertical ? ImeCaretRect.Right - ImeCaretRect.Left : ImeCaretRect.Bottom - ImeCaretRect.Top;
        if (!ImeTrueInline) ImeFontBold = St.HeadingFixFontBold || ViewCharBold(W, pnHeadingFix);
        break;
    case pnBody: {
        ImeVertical = St.Vertical;
        ImeFontName = N.FontName;
        ImeFontLeading = N.NormalLeading;
        ImeCaretRect = Win->EditRect->CaretToRectBody(W->WorkPain, W->Caret->Caret());
        ImeFontHeight = ImeVertical ? ImeCaretRect.Right - ImeCaretRect.Left : ImeCaretRect.Bottom - ImeCaretRect.Top;
        if (!ImeTrueInline) {
            const int32_t StringNo = W->Caret->StringPoint().StringNo;
            const TStringInfoList* Strings = W->Analyze->StringInfoList();
            const bool Heading = St.HeadingBodyFontBold && (N.NodeOnlyMode || St.HeadingBodyEnable) && Strings &&
                                 Strings->IsHeading(StringNo);
            const bool Bookmark = St.BookmarkBodyEnable && St.BookmarkBodyFontBold && Strings &&
                                  Strings->GetBookmark(StringNo);
            ImeFontBold = Heading || Bookmark || St.NormalFontBold || ViewCharBold(W, pnBody);
        }
        break;
    }
    default: break;
    }
    ImeUnderlinePositionRatio = St.ImeUnderlineDistanceRatio;
    ImeUnderlineColor = St.ImeUnderlineColor;
    ImeStartSP = W->Caret->StringPoint();
    ImeEndSP = EmptyPoint();
    ImeCandidateRect = ImeCaretRect;
    ImeFirstExecute = true;
    EditorComposing = true;
    ImeStartComposition(Handle, Win->Form() ? Win->Form()->Canvas() : nullptr);
    EditImeMoveWindow(Win, Handle);
}

void EditImeExecute(TWinBase* Win, void* Handle) {
    TWork* W = Win ? Win->FocusWork() : nullptr;
    if (!W) return;
    const RImeExecuteResult R = ImeComposition(Handle, ImeStartSP.StringNo, ImeStartSP.ElementIndex);
    if (!R.ImeResultStr.empty()) {
        Win->BeginStopDraw();
        if (ImeTrueInline && !ImeStartSP.IsEmpty() && !ImeEndSP.IsEmpty()) W->Edit->ImeStrDelete(ImeStartSP, ImeEndSP);
        // The composition layer placed this update's underlines and cursor behind the result as
        // if it went in at the start point; it goes in at the caret and may replace a selection
        // before it. Whatever it did, the composition goes on where the result ends.
        const RStringPoint Assumed{ImeStartSP.ElementIndex + static_cast<int32_t>(R.ImeResultStr.size()),
                                   ImeStartSP.StringNo};
        W->Edit->ImeResultInput(R.ImeResultStr);
        ImeStartSP = W->Caret->StringPoint();
        ImeEndSP = EmptyPoint();
        const int32_t Delta = ImeStartSP.ElementIndex - Assumed.ElementIndex;
        for (RImeUnderlineInfo& U : ImeUnderlineInfos) {
            U.StringNo = ImeStartSP.StringNo;
            U.StartElement += Delta;
            U.EndElement += Delta;
        }
        if (!ImeCursorStringPoint.IsEmpty())
            ImeCursorStringPoint.Input(ImeCursorStringPoint.ElementIndex + Delta, ImeStartSP.StringNo);
        Win->EndStopNoDraw();
        Win->PaintCue();
    }
    int32_t CandidateElement = R.ImeCandidateWidowElement;
    if (ImeTrueInline) {
        Win->BeginStopDraw();
        bool Changed = false;
        // A free caret past the line's end: half-width spaces fill the gap first (undoable).
        const RCaret C = W->Caret->Caret();
        if (W->Now.FreeCaretEnable && C.CharIndex >= 1) {
            const int32_t Gap = C.CharIndex - W->Analyze->ViewLineCharLength(C.LineNo) - 1;
            if (Gap > 0) {
                W->Edit->Input(String(static_cast<size_t>(Gap), u' '));
                const int32_t StringNo = ImeStartSP.StringNo;
                W->Caret->JumpStringPoint(
                    RStringPoint{static_cast<int32_t>(W->Analyze->StringNoText(StringNo).size()) + 1, StringNo}, cdNone,
                    mcNormal);
                ImeStartSP = W->Caret->StringPoint();
                ImeCursorStringPoint.Input(ImeStartSP.ElementIndex + static_cast<int32_t>(R.ImeStr.size()),
                                           ImeStartSP.StringNo);
                ImeCaretRect = Win->EditRect->GetCaretRect(W->WorkPain, W->Caret->Caret());
                ShiftImeUnderlineInfos(Gap);
                CandidateElement += Gap;
            }
        }
        if (!ImeStartSP.IsEmpty() && !ImeEndSP.IsEmpty()) {
            W->Edit->ImeStrDelete(ImeStartSP, ImeEndSP);
            ImeEndSP = EmptyPoint();
            Changed = true;
        }
        if (!ImeCursorStringPoint.IsEmpty()) ImeEndSP = ImeCursorStringPoint;
        if (!R.ImeStr.empty()) {
            W->Edit->ImeInput(R.ImeStr, ImeStartSP, ImeEndSP);
            Changed = true;
        }
        // Thumb shift: an intermediate state that ends in a full-width letter is not painted.
        if (AppOption().Oyayubi && Win->Form() && Win->Form()->KeyDownShift().IsEmpty() && !R.ImeStr.empty() &&
            GetCharKindAt(R.ImeStr, static_cast<int32_t>(R.ImeStr.size())) == 11)
            Changed = false;
        if (R.ImeStr.empty()) Win->TimerFlashCaretReset();
        Win->EndStopNoDraw();
        if (Changed) Win->PaintCue();
    } else {
        if (ImeFirstExecute) {
            Win->PaintCue();
            ImeFirstExecute = false;
        }
        // The composition where the input method's own window would stand: the caret's top-left
        // corner (top-right in vertical writing), moved by the font's leading.
        int32_t X = ImeVertical ? ImeCaretRect.Right : ImeCaretRect.Left;
        int32_t Y = ImeCaretRect.Top;
        X = std::max(X, 0) - static_cast<int32_t>(ImeFontHeight * ImeFontLeading.X);
        Y = std::max(Y, 0) + static_cast<int32_t>(ImeFontHeight * ImeFontLeading.Y);
        Win->ShowImeComposition(R.ImeStr, TPoint{X, Y});
    }
    if (ImeTrueInline && Win->Now.Pain == pnHeadingFix) {
        // The heading line is not among the body's lines (node-only mode edits it in the band):
        // its body rectangle is empty and put the list at the window's corner. The band's caret
        // stands where the list belongs.
        const TRect R = Win->EditRect->CaretToRectHeadingFix(W->WorkPain, W->Caret->Caret());
        if (R.Right > R.Left && R.Bottom > R.Top) ImeCandidateRect = R;
    } else if (ImeTrueInline && Win->Now.Pain == pnBody) {
        ImeCandidateRect = Win->EditRect->StringPointToBodyRect(
            W->WorkPain, RStringPoint{CandidateElement, W->Caret->StringPoint().StringNo});
        if (AppOption().GoogleImeVerticalAdjust && W->WorkStyle.Vertical) {
            const int32_t Shift = ScreenDpiScale(W->Now.FontHeight / 2);
            ImeCandidateRect.Left += Shift;
            ImeCandidateRect.Right += Shift;
        }
    }
    SetImeCandidatePosByRect(Handle, ImeCandidateRect);
}

void EditImeEnd(TWinBase* Win) {
    EditorComposing = false;
    if (Win) {
        Win->ShowImeComposition(String(), TPoint{});
        Win->TimerFlashCaretReset();
        Win->PaintCue();
    }
    ImeEndComposition();
}

void EditImeCommit(TWinBase* Win, void* Handle) {
    if (!ImeComposing || !EditorComposing) return;
    TWork* W = Win ? Win->FocusWork() : nullptr;
    const String Composition = ImeInfo.ImeStr;
    if (W && !Composition.empty()) {
        Win->BeginStopDraw();
        if (ImeTrueInline && !ImeStartSP.IsEmpty() && !ImeEndSP.IsEmpty()) W->Edit->ImeStrDelete(ImeStartSP, ImeEndSP);
        ImeEndSP = EmptyPoint();
        W->Edit->ImeResultInput(Composition);
        Win->EndStopNoDraw();
    }
    // The input method forgets what it was composing: nothing of it arrives afterwards.
    Vcl_ImeDropComposition();
    (void)Handle;
    EditImeEnd(Win);
}
