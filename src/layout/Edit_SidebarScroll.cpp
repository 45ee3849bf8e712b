// The sidebar's two bars (the window's ScrollbarSidebar, made by TWin::ReflectWinStyle when the
// sidebar first shows, put back to 0 at each application). The offsets stay in
// TWinBase::SidebarScrollX/Y; once this object exists it is their only writer.
// - A setter clamps to 0 .. the axis's maximum, does nothing on a hidden sidebar, a zero range or
//   the current value, else lays the lines out again in a bracket that paints once.
//   ReflectScrollbar runs after each window rectangle refresh that includes the sidebar.
// - The grab's page share is 1 when its divisor (maximum + bar - 3 lines) is 0 or negative, never
//   above 1; with line steps a dragged thumb is rounded down to a whole line; centring the selected
//   line clamps at 0.
// - The pane the object was made for is never dereferenced (it may go with its document): colours
//   and the line-step option come from the current main or focused pane.

#include "layout/Edit_SidebarScroll.h"

#include <algorithm>

#include "base/Unit_Rect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Parts_Base.h"

namespace {
int32_t Height(const TRect& R) { return R.Bottom - R.Top; }
int32_t Width(const TRect& R) { return R.Right - R.Left; }
}  // namespace

// The pane the sidebar belongs to is asked of the window at each use: the pane the object was
// made for may have gone with its document, so FWork is never dereferenced.

TScrollbarSideBar::TScrollbarSideBar(TWinBase* Win, TWork* Work)
    : VScrollbar(std::make_unique<TScrollbar>()), HScrollbar(std::make_unique<TScrollbar>()), FWin(Win), FWork(Work) {
    VScrollbar->Visible = false;
    HScrollbar->Visible = false;
}

TScrollbarSideBar::~TScrollbarSideBar() {
    VScrollbar.reset();
    HScrollbar.reset();
}

int32_t TScrollbarSideBar::SidebarScrollY() const { return FWin ? FWin->SidebarScrollY : 0; }
int32_t TScrollbarSideBar::SidebarScrollX() const { return FWin ? FWin->SidebarScrollX : 0; }

int32_t TScrollbarSideBar::LineHeight() const {
    if (!FWin) return 0;
    return FWin->Sidebar ? FWin->Sidebar->Cust().LineHeight : FWin->SidebarCust.LineHeight;
}

void TScrollbarSideBar::ResetPosition() {
    if (!FWin) return;
    FWin->SidebarScrollY = FWin->SidebarScrollX = 0;
    FOldVSidebarPosition = FOldHSidebarPosition = 0;
}

void TScrollbarSideBar::SetSidebarScrollY(int32_t Value) {
    if (FWin) SetPosition(FWin->SidebarScrollY, FOldVSidebarPosition, *VScrollbar, FWin->Now.SidebarMaxOffsetY, Value);
}

void TScrollbarSideBar::SetSidebarScrollX(int32_t Value) {
    if (FWin) SetPosition(FWin->SidebarScrollX, FOldHSidebarPosition, *HScrollbar, FWin->Now.SidebarMaxOffsetX, Value);
}

void TScrollbarSideBar::SetPosition(int32_t& Position, int32_t& Old, TScrollbar& Bar, int32_t Max, int32_t Value) {
    if (!FWin->Now.ShowSidebar || Max <= 0) return;
    Value = std::clamp(Value, 0, Max);
    if (Value == Position) return;
    FWin->BeginStopDraw();
    Old = Position;
    Position = Value;
    bool Changed = false;
    Bar.ReflectBarPosition(Value, Changed);
    FWin->EditRect->SideBarRects.RefreshSideBarLinesRectAndLineText();
    FWin->EndStopDraw();
}

void TScrollbarSideBar::ReflectScrollbar() {
    if (!FWin) return;
    const RWinNow& N = FWin->Now;
    const RSideBarRects& SR = FWin->EditRect->SideBarRects;
    TAlphaColor Grab = 0, Bar = 0, Mark = 0, Triangle = 0;
    float GrabOp = 1, BarOp = 1, MarkOp = 1, TriangleOp = 1;
    GetWorkScrollbarColors(FWin, FWin->MainWork(), Grab, Bar, Mark, Triangle, GrabOp, BarOp, MarkOp, TriangleOp);
    const TAlphaColor Back = FWin->Sidebar ? FWin->Sidebar->Cust().BackColor : FWin->SidebarCust.BackColor;
    const int32_t LH = LineHeight();
    if (N.SidebarLineCount > 0) {
        const int32_t H = Height(SR.VScrollBarRect);
        VScrollbar->Visible = N.ShowSidebar && int64_t(H) < int64_t(LH) * N.SidebarLineCount;
        if (VScrollbar->Visible) {
            // The page share of the grab; a layout whose lines barely exceed the bar would make
            // the divisor zero or negative: the grab then fills the bar.
            const int64_t Whole = int64_t(N.SidebarMaxOffsetY) + H - 3 * int64_t(LH);
            const float Ratio = Whole > 0 ? std::min(1.0f, static_cast<float>(H) / Whole) : 1.0f;
            VScrollbar->RefreshScrollbar(SR.VScrollBarRect, false, false, false, N.SidebarScrollbarActiveSize,
                                         N.SidebarScrollbarDeactiveSize, 0, std::max(0, N.SidebarMaxOffsetY),
                                         std::max(1, LH), Ratio, Grab, Bar, Mark, Triangle, Back, GrabOp, BarOp,
                                         MarkOp, TriangleOp);
            VScrollbar->RefreshPosition(FWin->SidebarScrollY);
        }
    }
    if (N.SidebarMaxStrDrawWidth > 0) {
        const int32_t W = Width(SR.HScrollBarRect);
        HScrollbar->Visible = N.ShowSidebar && int64_t(W) < int64_t(N.SidebarHeadSpace) + N.SidebarMaxStrDrawWidth;
        if (HScrollbar->Visible) {
            const float Ratio =
                N.SidebarMaxOffsetX > 0 ? std::min(1.0f, static_cast<float>(W) / N.SidebarMaxOffsetX) : 1.0f;
            const int32_t FH = FWin->Sidebar ? FWin->Sidebar->Cust().FontHeight : FWin->SidebarCust.FontHeight;
            HScrollbar->RefreshScrollbar(SR.HScrollBarRect, true, false, false, N.SidebarScrollbarActiveSize,
                                         N.SidebarScrollbarDeactiveSize, 0, std::max(0, N.SidebarMaxOffsetX),
                                         std::max(1, FH), Ratio, Grab, Bar, Mark, Triangle, Back, GrabOp, BarOp,
                                         MarkOp, TriangleOp);
            HScrollbar->RefreshPosition(FWin->SidebarScrollX);
        }
    }
}

void TScrollbarSideBar::DrawScrollbar() {
    if (VScrollbar->Visible) VScrollbar->Draw();
    if (HScrollbar->Visible) HScrollbar->Draw();
}

void TScrollbarSideBar::AdjustSidebarForCaret() {
    if (!FWin || !FWin->Now.ShowSidebar) return;
    TWork* Work = FWin->FocusWork();
    if (!Work) return;
    const int32_t Y = GetSidebarScrollYForCaret(FWin, Work, FWin->SidebarScrollY);
    if (Y >= 0) SetSidebarScrollY(Y);
}

void TScrollbarSideBar::AdjustSidebarForSelectLine() {
    if (!FWin || !FWin->Now.ShowSidebar || !FWin->FocusWork()) return;
    const int32_t LH = LineHeight();
    const int64_t Value = int64_t(FWin->Now.SidebarSelectViewLineNo) * LH -
                          (Height(FWin->EditRect->SideBarRects.BodyRect) - LH) / 2;
    // A line near the top brings the list to its top.
    SetSidebarScrollY(static_cast<int32_t>(std::clamp<int64_t>(Value, 0, INT32_MAX)));
}

bool TScrollbarSideBar::IncludeScrollbarRect(const TPoint& P) const {
    return (VScrollbar->Visible && VScrollbar->IncludeScrollbarRect(P)) ||
           (HScrollbar->Visible && HScrollbar->IncludeScrollbarRect(P));
}

bool TScrollbarSideBar::VScrollbarIsMouseDragging() const { return VScrollbar->IsMouseDragging(); }
bool TScrollbarSideBar::HScrollbarIsMouseDragging() const { return HScrollbar->IsMouseDragging(); }

void TScrollbarSideBar::SidebarScrollbarMouseMove(const TPoint& P, bool& Done) {
    Done = false;
    bool VChanged = false, HChanged = false;
    if (VScrollbar->Visible && !HScrollbar->Active()) VScrollbar->MouseMove(P, VChanged);
    if (HScrollbar->Visible && !VScrollbar->Active()) HScrollbar->MouseMove(P, HChanged);
    if (!VChanged && !HChanged) return;
    if (VChanged) {
        int32_t Position = VScrollbar->Position();
        TWork* Work = FWin->FocusWork();
        const int32_t LH = LineHeight();
        // Line steps: the sidebar always shows whole lines from its top.
        if (Work && Work->WorkStyle.BodySidebarScrollUnitIsLine && LH > 0) Position -= Position % LH;
        SetSidebarScrollY(Position);
    } else {
        SetSidebarScrollX(HScrollbar->Position());
    }
    FWin->PaintCue();
    Done = true;
}

void TScrollbarSideBar::ApplyBarChange(bool VChanged, bool HChanged) {
    if (VChanged)
        SetSidebarScrollY(VScrollbar->Position());
    else if (HChanged)
        SetSidebarScrollX(HScrollbar->Position());
    FWin->PaintCue();
}

void TScrollbarSideBar::SidebarScrollbarMouseDown(const TPoint& P) {
    bool VChanged = false, HChanged = false;
    if (VScrollbar->Visible && VScrollbar->Active()) VScrollbar->MouseDown(P, VChanged);
    if (HScrollbar->Visible && HScrollbar->Active()) HScrollbar->MouseDown(P, HChanged);
    ApplyBarChange(VChanged, HChanged);
}

void TScrollbarSideBar::SidebarScrollbarMouseHoldDown(const TPoint& P) {
    bool VChanged = false, HChanged = false;
    if (VScrollbar->Visible && VScrollbar->Active()) VScrollbar->MouseHoldDown(P, VChanged);
    if (HScrollbar->Visible && HScrollbar->Active()) HScrollbar->MouseHoldDown(P, HChanged);
    ApplyBarChange(VChanged, HChanged);
}

void TScrollbarSideBar::SidebarScrollbarMouseUp(const TPoint& P) {
    bool VChanged = false, HChanged = false;
    if (VScrollbar->Visible && VScrollbar->Active()) VScrollbar->MouseUp(P, VChanged);
    if (HScrollbar->Visible && HScrollbar->Active()) HScrollbar->MouseUp(P, HChanged);
    if (VChanged || HChanged) FWin->PaintCue();
}

void TScrollbarSideBar::SidebarScrollbarMouseLeave() {
    bool VChanged = false, HChanged = false;
    if (VScrollbar->Visible && VScrollbar->Active()) VScrollbar->MouseLeave(VChanged);
    if (HScrollbar->Visible && HScrollbar->Active()) HScrollbar->MouseLeave(HChanged);
    if (VChanged || HChanged) FWin->PaintCue();
}
