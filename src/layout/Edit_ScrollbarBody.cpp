// The pane's scrollbars.
// - TWin::AnalyzeAndRefresh ends with ReflectScrollbar(), before the window's rectangles are laid
//   out again, so every window layout pass (TWin::RefreshRectAndScrollbars, the only caller of
//   TEditRect::RefreshRect) places each pane's bars again when the body moved (ClientRect differs
//   from BodyRect); a body that kept its place keeps its bars untouched (a dragged bar stays under
//   the pointer). A pass with the renderer's bitmap offset, for the printer or an export leaves the
//   bars. A point on a shown bar is the bar's in hit tests.
// - Which volume a bar carries: paper view V = paper Y, H = paper X; continuous view the line bar
//   is V in horizontal and H in vertical writing, the char bar the other. The horizontal bar runs
//   reversed whenever the style is vertical.
// - A range below 0 is an empty bar (Max 0), never a reversed range.
// - Marks: selection start to end (GetSelectStartEndCaret), the caret twice without a selection;
//   the selection engine and the caret mover refresh them, and each scroll writer after its layout
//   (the place along a line is read from the laid-out lines).
// - Mouse routing: moves go to the horizontal bar unless the vertical one is active, then to the
//   vertical bar unless the horizontal one is active; presses, held presses, releases and leaves to
//   each visible, active bar. A changed bar scrolls through the writers with
//   IsChangeFromScrollBarBody set; a move does so in a bracket closed without paint and asks one
//   repaint at the end of the message (PaintCue); releases and leaves ask it only when a bar
//   changed.

#include "layout/Edit_ScrollbarBody.h"

#include <algorithm>

#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"

namespace {

// What one bar shows: its range, arrow step, grab share, position and visibility.
struct RBarModel {
    int32_t Max = 0;
    int32_t ArrowMoveVolume = 1;
    float GrabSizeRatio = 1;
    int32_t Position = 0;
    bool Visible = false;
};

// The marks of both bars, in the volumes' pixels.
struct RBarMarks {
    int32_t VStart = -1, VEnd = -1, HStart = -1, HEnd = -1;
};

float Ratio(int32_t Extent, int64_t Whole) { return Whole > 0 ? static_cast<float>(Extent) / Whole : 1.0f; }

// The selection's start and end carets; the caret twice while nothing is selected.
void GetMarkCarets(TWork* Work, RCaret& StartCaret, RCaret& EndCaret) {
    if (Work->SelectPlace() && Work->SelectPlace()->Selected()) {
        Work->SelectPlace()->GetSelectStartEndCaret(StartCaret, EndCaret);
        return;
    }
    StartCaret = EndCaret = Work->CaretPlace()->Caret();
}

// Extent of the cell rows from the table's top to the end of the row holding a view line.
int32_t CellRowsExtent(TWork* Work, int32_t LineNo) {
    const TCellInfoList* Cells = Work->Analyze->CellInfoList();
    if (!Cells) return 0;
    int32_t RowNo = 0, ColNo = 0;
    Cells->LineNoToRowNoColNo(LineNo, RowNo, ColNo);
    return Cells->GetSizeToRowNo(RowNo, Work->Now.LineHeight, Work->Now.RowSpace);
}

RBarMarks GetBarMarks(TWinBase* Win, TWork* Work) {
    const RWorkStyle& S = Work->WorkStyle;
    const RWorkNow& N = Work->Now;
    RCaret Start, End;
    GetMarkCarets(Work, Start, End);
    RBarMarks M;
    if (N.PaperVisible) {
        const bool SpansLines = End.LineNo > Start.LineNo;
        if (SpansLines) Start.CharIndex = End.CharIndex = 1;
        int32_t Sx, Sy, Ex, Ey;
        CaretToPaperPosition(Win, Work, Start, Sx, Sy);
        CaretToPaperPosition(Win, Work, End, Ex, Ey);
        // Over several lines the mark along X covers exactly one partition from the start.
        if (SpansLines) Ex = Sx + N.PartitionWidth;
        M = RBarMarks{Sy, Ey, Sx, Ex};
        return M;
    }
    const int32_t CharScroll = S.WrapKind == wrAuto ? 0 : Work->Scroll->ScrollCharVolume();
    const int32_t Cs = CaretToColPosition(Win, Work, Start, false) + CharScroll;
    const int32_t Ce = CaretToColPosition(Win, Work, End, false) + CharScroll;
    int32_t Ls, Le;
    if (S.CellEnable) {
        Ls = CellRowsExtent(Work, Start.LineNo);
        Le = CellRowsExtent(Work, End.LineNo);
    } else {
        const int32_t First = Work->StartEnd->EditStartLineNo();
        Ls = (Start.LineNo - First) * N.LineHeight;
        Le = (End.LineNo - First) * N.LineHeight;
    }
    // The line bar is the vertical one in horizontal writing, the horizontal one in vertical.
    if (S.Vertical)
        M = RBarMarks{Cs, Ce, Ls, Le};
    else
        M = RBarMarks{Ls, Le, Cs, Ce};
    return M;
}

}  // namespace

TScrollbarBody::TScrollbarBody(TWinBase* Win, TWork* Work)
    : VScrollbar(std::make_unique<TScrollbar>()), HScrollbar(std::make_unique<TScrollbar>()), FWin(Win), FWork(Work) {}

TScrollbarBody::~TScrollbarBody() {
    VScrollbar.reset();
    HScrollbar.reset();
}

void TScrollbarBody::ReflectScrollbar() {
    if (!FWork || !FWin) return;
    const RWorkStyle& S = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    const TEditWorkScroll& Scroll = *FWork->Scroll;
    const TRect Client = FWork->BodyRect();
    const int32_t W = Client.Right - Client.Left, H = Client.Bottom - Client.Top;
    RBarModel V, Hz;
    if (N.PaperVisible) {
        const int64_t P = FWork->StartEnd->PaperCount(), I = N.PaperInterval;
        int64_t VMax, HMax;
        if (N.PaperArrangeVertical) {
            VMax = (N.PaperHeight + I) * P - H / 10;
            HMax = I + N.PaperWidth - W / 10;
            V.Visible = I + (N.PaperHeight + I) * P > H;
            Hz.Visible = N.PaperWidth + I > W;
        } else {
            VMax = I + N.PaperHeight - H / 10;
            HMax = (N.PaperWidth + I) * P - W / 10;
            V.Visible = N.PaperHeight + I > H;
            Hz.Visible = I + (N.PaperWidth + I) * P > W;
        }
        // A range below 0 (no papers) is an empty bar, not a reversed one.
        V.Max = static_cast<int32_t>(std::clamp<int64_t>(VMax, 0, INT32_MAX));
        Hz.Max = static_cast<int32_t>(std::clamp<int64_t>(HMax, 0, INT32_MAX));
        V.ArrowMoveVolume = H / 20;
        Hz.ArrowMoveVolume = W / 20;
        V.GrabSizeRatio = Ratio(H, int64_t(V.Max) + H);
        Hz.GrabSizeRatio = Ratio(W, int64_t(Hz.Max) + W);
        V.Position = Scroll.ScrollPaperYVolume();
        Hz.Position = Scroll.ScrollPaperXVolume();
        if (!S.BodyScrollbarVisibleAuto) {
            V.Visible = S.BodyScrollbarVerticalVisible;
            Hz.Visible = S.BodyScrollbarHorizontalVisible;
        }
    } else {
        // EL across the lines, EC along them.
        const int32_t EL = S.Vertical ? N.BodyWidth : N.BodyHeight;
        const int32_t EC = S.Vertical ? N.BodyHeight : N.BodyWidth;
        RBarModel Line, Char;
        Line.Max = std::max(Scroll.MaxScrollVolumeLine(), 0);
        Line.ArrowMoveVolume = N.LineHeight;
        Line.GrabSizeRatio = Ratio(EL, int64_t(Line.Max) + EL + EL / 2);
        Line.Position = Scroll.ScrollLineVolume();
        Char.Max = std::max(Scroll.MaxScrollVolumeChar(), 0);
        Char.ArrowMoveVolume = N.CharWidth;
        Char.GrabSizeRatio = Ratio(EC, int64_t(Char.Max) + EC + EC / 2);
        Char.Position = Scroll.ScrollCharVolume();
        if (S.BodyScrollbarVisibleAuto) {
            Line.Visible = Line.Max > 0;
            Char.Visible = !N.NormalFontSizeAutoEnable && S.WrapKind != wrAuto && Char.Max > 0;
            V = S.Vertical ? Char : Line;
            Hz = S.Vertical ? Line : Char;
        } else {
            V = S.Vertical ? Char : Line;
            Hz = S.Vertical ? Line : Char;
            V.Visible = S.BodyScrollbarVerticalVisible;
            Hz.Visible = S.BodyScrollbarHorizontalVisible;
        }
    }

    TAlphaColor Grab, Bar, Mark, Triangle;
    float GrabOpacity, BarOpacity, MarkOpacity, TriangleOpacity;
    GetWorkScrollbarColors(FWin, FWork, Grab, Bar, Mark, Triangle, GrabOpacity, BarOpacity, MarkOpacity,
                           TriangleOpacity);
    const RBarMarks Marks = GetBarMarks(FWin, FWork);
    auto Refresh = [&](TScrollbar& B, const RBarModel& M, bool IsHorz, int32_t MarkStart, int32_t MarkEnd) {
        B.Visible = M.Visible;
        // The horizontal bar runs from the right in vertical writing, as the text does.
        B.RefreshScrollbar(Client, IsHorz, IsHorz && S.Vertical, !S.ReadOnly, FWin->Now.ScrollbarBodyActiveSize,
                           FWin->Now.ScrollbarBodyDeactiveSize, 0, M.Max, M.ArrowMoveVolume, M.GrabSizeRatio, Grab,
                           Bar, Mark, Triangle, S.NormalFontBackColor, GrabOpacity, BarOpacity, MarkOpacity,
                           TriangleOpacity);
        B.RefreshPosition(M.Position);
        B.ReflectMark(MarkStart, MarkEnd);
    };
    Refresh(*VScrollbar, V, false, Marks.VStart, Marks.VEnd);
    Refresh(*HScrollbar, Hz, true, Marks.HStart, Marks.HEnd);
}

void TScrollbarBody::ReflectMark(bool DrawExecute) {
    if (!FWork || !FWin) return;
    const RBarMarks M = GetBarMarks(FWin, FWork);
    bool VChanged = false, HChanged = false;
    VScrollbar->ReflectMarkWithChangedFlag(M.VStart, M.VEnd, VChanged);
    HScrollbar->ReflectMarkWithChangedFlag(M.HStart, M.HEnd, HChanged);
    if (DrawExecute && (VChanged || HChanged)) FWin->FormPaint();
}

void TScrollbarBody::ClearMarkRange() {
    VScrollbar->ClearMarkRange();
    HScrollbar->ClearMarkRange();
}

void TScrollbarBody::DrawScrollbar(const TRect& ClipRect) {
    if (IsRectOverlap(VScrollbar->DeactiveBarRect(), ClipRect)) VScrollbar->Draw();
    if (IsRectOverlap(HScrollbar->DeactiveBarRect(), ClipRect)) HScrollbar->Draw();
}

void TScrollbarBody::ReflectVPosition(int32_t APosition, bool& Changed) {
    Changed = false;
    VScrollbar->ReflectBarPosition(APosition, Changed);
}

void TScrollbarBody::ReflectHPosition(int32_t APosition, bool& Changed) {
    Changed = false;
    HScrollbar->ReflectBarPosition(APosition, Changed);
}

int32_t TScrollbarBody::VPosition() const { return VScrollbar->Position(); }

int32_t TScrollbarBody::HPosition() const { return HScrollbar->Position(); }

bool TScrollbarBody::VScrollbarIsMouseDragging() const { return VScrollbar->IsMouseDragging(); }

bool TScrollbarBody::HScrollbarIsMouseDragging() const { return HScrollbar->IsMouseDragging(); }

bool TScrollbarBody::IncludeScrollbarRect(const TPoint& MousePointOnWindow) const {
    return (VScrollbar->Visible && VScrollbar->IncludeScrollbarRect(MousePointOnWindow)) ||
           (HScrollbar->Visible && HScrollbar->IncludeScrollbarRect(MousePointOnWindow));
}

// A bar that moved scrolls the pane: the vertical one when it changed, else the horizontal one.
void TScrollbarBody::ReflectChangedBarToEditor(bool VChanged) {
    if (VChanged)
        ReflectVScrollbarToEditor();
    else
        ReflectHScrollbarToEditor();
}

void TScrollbarBody::ScrollBarMouseMove(const TPoint& MousePointOnWindow) {
    bool VChanged = false, HChanged = false;
    if (HScrollbar->Visible && !VScrollbar->Active()) HScrollbar->MouseMove(MousePointOnWindow, HChanged);
    if (VScrollbar->Visible && !HScrollbar->Active()) VScrollbar->MouseMove(MousePointOnWindow, VChanged);
    if (!VChanged && !HChanged) return;
    // A drag paints once per input message, however many moves it scrolls by.
    if (FWin) FWin->BeginStopDraw();
    ReflectChangedBarToEditor(VChanged);
    if (FWin) {
        FWin->EndStopNoDraw();
        FWin->PaintCue();
    }
}

// Offers a press or a held press to each visible, active bar (the vertical first).
void TScrollbarBody::OfferPress(const TPoint& P, bool Hold) {
    bool VChanged = false, HChanged = false;
    if (VScrollbar->Visible && VScrollbar->Active()) {
        if (Hold)
            VScrollbar->MouseHoldDown(P, VChanged);
        else
            VScrollbar->MouseDown(P, VChanged);
    }
    if (HScrollbar->Visible && HScrollbar->Active()) {
        if (Hold)
            HScrollbar->MouseHoldDown(P, HChanged);
        else
            HScrollbar->MouseDown(P, HChanged);
    }
    if (!VChanged && !HChanged) return;
    ReflectChangedBarToEditor(VChanged);
    if (FWin) FWin->PaintCue();
}

void TScrollbarBody::ScrollbarMouseDown(const TPoint& MousePointOnWindow) { OfferPress(MousePointOnWindow, false); }

void TScrollbarBody::ScrollbarMouseHoldDown(const TPoint& MousePointOnWindow) {
    OfferPress(MousePointOnWindow, true);
}

void TScrollbarBody::ScrollbarMouseUp(const TPoint& MousePointOnWindow) {
    bool VChanged = false, HChanged = false;
    if (VScrollbar->Visible && VScrollbar->Active()) VScrollbar->MouseUp(MousePointOnWindow, VChanged);
    if (HScrollbar->Visible && HScrollbar->Active()) HScrollbar->MouseUp(MousePointOnWindow, HChanged);
    if ((VChanged || HChanged) && FWin) FWin->PaintCue();
}

void TScrollbarBody::ScrollbarMouseLeave(bool& Changed) {
    bool VChanged = false, HChanged = false;
    if (VScrollbar->Visible && VScrollbar->Active()) VScrollbar->MouseLeave(VChanged);
    if (HScrollbar->Visible && HScrollbar->Active()) HScrollbar->MouseLeave(HChanged);
    Changed = VChanged || HChanged;
    if (Changed && FWin) FWin->PaintCue();
}

// The bar drives the pane: the writers leave that bar alone meanwhile.
void TScrollbarBody::ReflectBarToEditor(int32_t Position, bool IsVertical) {
    if (!FWork || !FWork->Scroll) return;
    TEditWorkScroll& Scroll = *FWork->Scroll;
    const bool Paper = FWork->Now.PaperVisible, Vertical = FWork->WorkStyle.Vertical;
    Scroll.SetIsChangeFromScrollBarBody(true);
    if (Paper && IsVertical)
        Scroll.SetScrollPaperYVolume(Position);
    else if (Paper)
        Scroll.SetScrollPaperXVolume(Position);
    else if (IsVertical == Vertical)
        // The vertical bar in vertical writing and the horizontal one in horizontal writing.
        Scroll.SetScrollCharVolume(Position);
    else
        Scroll.SetScrollLineVolume(Position);
    Scroll.SetIsChangeFromScrollBarBody(false);
}

void TScrollbarBody::ReflectVScrollbarToEditor() { ReflectBarToEditor(VPosition(), true); }

void TScrollbarBody::ReflectHScrollbarToEditor() { ReflectBarToEditor(HPosition(), false); }

void GetWorkScrollbarColors(TWinBase* Win, TWork* Work, TAlphaColor& GrabColor, TAlphaColor& BarColor,
                            TAlphaColor& MarkColor, TAlphaColor& TriangleButtonColor, float& GrabOpacity,
                            float& BarOpacity, float& MarkOpacity, float& TriangleButtonOpacity) {
    if (!Win) return;
    // Bar 0: the bar takes the grab colour at half strength.
    GrabColor = 0xFFFFFFFF;
    BarColor = 0;
    MarkColor = 0xFFFFAA55;
    GrabOpacity = BarOpacity = MarkOpacity = TriangleButtonOpacity = 1.0f;
    if (!Work) {
        GrabColor = Win->Now.WinBackColor;
        TriangleButtonColor = GrabColor;
        return;
    }
    const RWorkStyle& S = Work->WorkStyle;
    if (S.AllScrollbarColorIsStyleColor) {
        GrabColor = Win->Now.WinBackColor;
        MarkColor = S.SelectFontBackColor;
        TriangleButtonColor = GrabColor;
    } else {
        GrabColor = S.AllScrollbarGrabColor;
        BarColor = S.AllScrollbarBarColor;
        MarkColor = S.AllScrollbarMarkColor;
        TriangleButtonColor = S.AllScrollbarTriangleButtonColor;
    }
    if (!S.BodySidebarScrollbarNoOpacity) {
        GrabOpacity = S.AllScrollbarGrabOpacity;
        BarOpacity = S.AllScrollbarBarOpacity;
        MarkOpacity = S.AllScrollbarMarkOpacity;
        TriangleButtonOpacity = S.AllScrollbarTriangleButtonOpacity;
    }
}
