// Pane scrolling and keeping the caret in view.
// - One writer per volume, each: guards (replace running; for the line volume also outline
//   open/close, TWork::TreeEditing, and paper view), clamp, snap (whole lines with
//   BodySidebarScrollUnitIsLine, whole page-roll pages with PageRollEnable; the maximum itself is
//   never snapped), unchanged value ignored (no repaint), stop-draw bracket, visible range and view
//   refresh, the pane's own bar moved unless the bar drives the change (IsChangeFromScrollBarBody),
//   the caret's mark placed again on the new layout, then fast path or EndStopDraw.
// - Fast path: line moves with 5|Move| <= 4 PartitionHeight (no multi-edit group open), char moves
//   up to PartitionWidth, paper moves unless printing; each only with its HighSpeedScroll...Enable.
//   A fast scroll never closes an outer stop-draw bracket: inside one the writer closes only its
//   own and the outer close repaints once. Only alone does it force the count to 0, hide the system
//   caret (SystemCaretEnable, not booting), draw through DrawHighSpeedScroll..., and show the caret
//   again when JumpSystemCaret placed it.
// - In paper view AdjustForCaret takes the target a second time when the first moved the view: the
//   caret's place along its line is read from laid-out papers, and on a paper only this scroll
//   brings in it stood at its line's start.
// - Paper offsets are held to 0 .. limit; a limit below 0 counts as 0. The continuous view only
//   keeps them (no layout, no bar: its bars carry the line and character volumes).
// - Page steps and AdjustScrollForViewStartPage in paper view move by the paper pitch on the axis
//   the papers are arranged on (PaperHeight + PaperInterval stacked, PaperWidth + PaperInterval
//   side by side); a page number becomes its paper by PaperDivideCount (the page's own width
//   differs from the pitch by the margins and would creep). Up goes back, Down forward;
//   ScrollLine/ScrollChar with IsUp advance the view.
// - Products of lines, pages, papers and pixels are taken in 64 bits and held to the Integer range.
// - GetCaretPaperPosition places the page inside its paper as the page rectangles do
//   (GetDividedRect of the in-margin area into PaperDivideCount parts, right to left in vertical
//   writing). The caret's line in its partition counts from its page's first line with forced page
//   breaks, from the edit range's first line otherwise.
// - The char term of a paper position is CaretToColPosition, which reads the stored layout: a caret
//   on a paper not laid out yet is placed at its line's start until the view reaches it.
// - The continuous line target past the view's end is "no change" (-1) when it would be below 0;
//   every other computed target is at least 0.
// - The focused sidebar scrolls through TScrollbarSideBar, or, without one, through this module:
//   TWin::SidebarScrollY held to 0 .. SidebarMaxOffsetY, the lines laid out again in a bracket
//   closed without paint. Its line pitch is the sidebar part's scheme, or SidebarCust while there
//   is no part.

#include "layout/Edit_WorkScroll.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_SystemCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkCellPartition.h"
#include "layout/Edit_WorkCellRect.h"
#include "layout/Edit_WorkWrap.h"
#include "parts/Parts_Base.h"
#include "settings/Edit_AppOption.h"

namespace {

// Products of pages, lines and pixels are taken in 64 bits and held to the Integer range, so a
// very long document scrolls to its end instead of wrapping round to a negative limit.
int32_t ToVolume(int64_t Value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(Value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Width(const TRect& R) { return R.Right - R.Left; }
int32_t Height(const TRect& R) { return R.Bottom - R.Top; }
bool IsEmptyRect(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }

// Paper, page and partition of a view line: from the range keeper with forced page breaks,
// else by counting lines from the start of the edit range.
struct RPaperPlace {
    int32_t PaperNo = 0;
    int32_t PageNo = 0;
    int32_t PartitionNoInTotal = 0;
    int32_t PartitionNoInPage = 0;
};

RPaperPlace LineNoToPaperPlace(TWork* Work, int32_t LineNo) {
    const RWorkNow& N = Work->Now;
    const int32_t PartitionCount = std::max(Work->WorkStyle.PartitionCount, 1);
    RPaperPlace P;
    if (Work->StartEnd->ExistsKaiPage()) {
        Work->StartEnd->LineNoToPaperPagePartitionNoInTotal(LineNo, P.PaperNo, P.PageNo, P.PartitionNoInTotal);
        P.PartitionNoInPage = P.PartitionNoInTotal % PartitionCount;
        return P;
    }
    const int32_t D = std::max(LineNo - Work->StartEnd->EditStartLineNo(), 0);
    P.PaperNo = D / N.LineCountInPaper;
    P.PageNo = D / N.LineCountInPage;
    P.PartitionNoInPage = N.LineCountInPartition > 0 ? (D % N.LineCountInPage) / N.LineCountInPartition : 0;
    P.PartitionNoInTotal = P.PageNo * PartitionCount + P.PartitionNoInPage;
    return P;
}

// The 10 % / 90 % rule of the paper view: a position within the middle eight tenths of the
// extent keeps the current volume, else the volume puts it at the nearer tenth.
int32_t KeepInMiddle(int32_t Position, int32_t Cur, int32_t Extent) {
    const int32_t M1 = Extent / 10, M9 = static_cast<int32_t>(0.9 * Extent);
    if (Position < Cur + M1) return Position - M1;
    if (Position > Cur + M9) return Position - M9;
    return Cur;
}

// The pitch of the sidebar's lines: its part's, or the window's sidebar scheme while the window
// has no sidebar part.
int32_t SidebarLineHeight(TWinBase* Win) {
    return Win->Sidebar ? Win->Sidebar->Cust().LineHeight : Win->SidebarCust.LineHeight;
}

// The sidebar's vertical scroll, held to its range; its lines are laid out again for it.
void SetSidebarScrollY(TWinBase* Win, int32_t Value) {
    if (Win->ScrollbarSidebar) {
        Win->ScrollbarSidebar->SetSidebarScrollY(Value);
        return;
    }
    Value = std::clamp(Value, 0, std::max(0, Win->Now.SidebarMaxOffsetY));
    if (Value == Win->SidebarScrollY) return;
    Win->BeginStopDraw();
    Win->SidebarScrollY = Value;
    Win->EditRect->SideBarRects.RefreshSideBarLinesRectAndLineText();
    Win->EndStopNoDraw();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Limits

int32_t TEditWorkScroll::MaxScrollVolumeLine() const {
    if (!FWork) return 0;
    const RWorkStyle& S = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    if (S.CellEnable)
        return FWork->CellRect && FWork->CellRect->RowsRectsBaseCreated() ? FWork->CellRect->GetMaxScroll() : 0;
    if (S.PageRollEnable)
        return ToVolume(int64_t(FWork->StartEnd->PageCount()) * N.LineCountInPage * N.LineHeight);
    // The last line can reach the top of the view.
    return ToVolume(int64_t(FWork->StartEnd->EditEndLineNo() - FWork->StartEnd->EditStartLineNo()) * N.LineHeight);
}

int32_t TEditWorkScroll::MaxScrollVolumeChar() const {
    if (!FWork) return 0;
    const RWorkStyle& S = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    // A twentieth of the page stays in view at the far end.
    const int32_t Rest = static_cast<int32_t>(0.05 * N.PageWidth);
    switch (S.WrapKind) {
        case wrNone: {
            int64_t W = int64_t(N.HalfCharSpace) + N.LineTextHeadMargin + FWork->Analyze->MaxDrawWidthOfNoWrapline();
            if (S.SymbolReturnVisible) W += N.HalfCharSpace + N.ReturnWidth;
            return ToVolume(W - Rest);
        }
        case wrLength:
            return ToVolume(int64_t(N.HalfCharSpace) + N.LineTextHeadMargin +
                            int64_t(S.WrapHankakuLength) * (N.HankakuCharWidth + N.HalfCharSpace) - Rest);
        default:
            return 0;
    }
}

int32_t TEditWorkScroll::MaxScrollPaperXVolume() const {
    const RWorkNow& N = FWork->Now;
    const int32_t W = Width(FWork->BodyRect());
    const int64_t Limit = N.PaperArrangeVertical
                              ? int64_t(N.PaperWidth) + 2 * N.PaperInterval - W / 10
                              : (int64_t(N.PaperWidth) + N.PaperInterval) * FWork->StartEnd->PaperCount() - W / 10;
    return std::max(ToVolume(Limit), 0);
}

int32_t TEditWorkScroll::MaxScrollPaperYVolume() const {
    const RWorkNow& N = FWork->Now;
    const int32_t H = Height(FWork->BodyRect());
    const int64_t Limit = N.PaperArrangeVertical
                              ? (int64_t(N.PaperHeight) + N.PaperInterval) * FWork->StartEnd->PaperCount() - H / 10
                              : int64_t(N.PaperHeight) + 2 * N.PaperInterval - H / 10;
    return std::max(ToVolume(Limit), 0);
}

// ---------------------------------------------------------------------------------------------
// Reset

void TEditWorkScroll::Reset() {
    FScrollVolume.Init();
    FScrollLineVolumeInLine = 0;
    FHeadingScrollCharVolume = 0;
}

void TEditWorkScroll::ClearScrollCharVolume() { FScrollVolume.ScrollCharVolume = 0; }

// ---------------------------------------------------------------------------------------------
// Writers

// Closes the writer's stop-draw bracket after a small move. The renderer then shifts the drawn
// picture instead of painting the whole window; with the system caret on, the caret is hidden
// while the picture moves and shown again where the pane's caret now is. Inside an outer
// bracket the bracket is only closed: forcing it to 0 would let the outer caller's remaining
// changes draw one by one, and the outer close repaints everything at once anyway.
void TEditWorkScroll::EndStopDrawHighSpeed(const std::function<void()>& Draw) {
    if (FWin->StopDrawCount() > 1) {
        FWin->EndStopDraw();
        return;
    }
    FWin->EndStopDrawForce();
    const bool SystemCaret = AppOption().SystemCaretEnable && !FWin->Booting;
    if (SystemCaret) HideSystemCaret();
    Draw();
    if (SystemCaret && FWork->CaretPlace() && FWork->CaretPlace()->JumpSystemCaret()) ShowSystemCaret();
}

// The caret's mark along its line reads the lines laid out for the view (a line out of view counts
// from its start), so a scroll moves it also where the caret stays: a jump to the text's end, laid
// out only once the move scrolled to it, or a press on a bar's track. Placed here, after the
// scroll's own layout, and not at every layout pass: a partial repaint lays the pane out too,
// and a mark it moved stood on the screen where the bar was not drawn again.
void TEditWorkScroll::ReflectCaretMark() {
    if (FWork->ScrollbarBody) FWork->ScrollbarBody->ReflectMark(false);
}

void TEditWorkScroll::SetScrollLineVolume(int32_t Value) {
    if (!FWin || !FWork) return;
    const RWorkStyle& S = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    if (FWin->Replacing || FWork->TreeEditing || N.PaperVisible || Value == FScrollVolume.ScrollLineVolume) return;
    const int32_t Max = MaxScrollVolumeLine();
    if (Value < 0)
        Value = 0;
    else if (Value > Max)
        Value = Max;  // the maximum itself is not snapped: the last line reaches the top
    else if (S.BodySidebarScrollUnitIsLine && N.LineHeight > 0)
        Value -= Value % N.LineHeight;
    else if (S.PageRollEnable && N.PageRollPageHeight > 0)
        Value -= Value % N.PageRollPageHeight;
    if (Value == FScrollVolume.ScrollLineVolume) return;

    FWin->BeginStopDraw();
    const int32_t Old = FScrollVolume.ScrollLineVolume;
    FScrollVolume.ScrollLineVolume = Value;
    FScrollLineVolumeInLine = N.LineHeight > 0 ? Value % N.LineHeight : 0;
    const bool Changed = FWork->StartEnd->RefreshViewStartEndLineNo();
    FWin->RefreshView(FWork, Changed, false, false, false, true);
    if (!FIsChangeFromScrollBarBody && FWork->ScrollbarBody) {
        // The line volume drives the horizontal bar in vertical writing.
        bool BarChanged = false;
        if (S.Vertical)
            FWork->ScrollbarBody->ReflectHPosition(Value, BarChanged);
        else
            FWork->ScrollbarBody->ReflectVPosition(Value, BarChanged);
    }
    ReflectCaretMark();
    const int32_t Move = Old - Value;
    // Within 0.8 of the partition's extent across the lines (5 |Move| <= 4 PartitionHeight, the
    // exact comparison of the real numbers) the shifted picture still covers most of the view.
    if (!FWin->MultiEditing() && N.HighSpeedScrollLineEnable &&
        5 * int64_t(std::abs(Move)) <= 4 * int64_t(N.PartitionHeight))
        EndStopDrawHighSpeed([&] { FWin->DrawHighSpeedScrollLine(FWork->WorkPain, Move, 0); });
    else
        FWin->EndStopDraw();
}

void TEditWorkScroll::SetScrollCharVolume(int32_t Value) {
    if (!FWin || !FWork) return;
    const RWorkNow& N = FWork->Now;
    if (FWin->Replacing || Value == FScrollVolume.ScrollCharVolume) return;
    Value = std::clamp(Value, 0, std::max(0, MaxScrollVolumeChar()));
    if (Value == FScrollVolume.ScrollCharVolume) return;

    FWin->BeginStopDraw();
    const int32_t Old = FScrollVolume.ScrollCharVolume;
    FScrollVolume.ScrollCharVolume = Value;
    // The visible line range does not change.
    FWin->RefreshView(FWork, false, false, false, false, true);
    if (!FIsChangeFromScrollBarBody && FWork->ScrollbarBody) {
        bool BarChanged = false;
        if (FWork->WorkStyle.Vertical)
            FWork->ScrollbarBody->ReflectVPosition(Value, BarChanged);
        else
            FWork->ScrollbarBody->ReflectHPosition(Value, BarChanged);
    }
    ReflectCaretMark();
    const int32_t Move = Old - Value;
    if (N.HighSpeedScrollCharEnable && std::abs(Move) <= N.PartitionWidth)
        EndStopDrawHighSpeed([&] { FWin->DrawHighSpeedScrollChar(FWork->WorkPain, Move); });
    else
        FWin->EndStopDraw();
}

void TEditWorkScroll::SetHeadingScrollCharVolume(int32_t Value) {
    if (!FWin || !FWork) return;
    const RWorkNow& N = FWork->Now;
    if (!N.HeadingFixVisible) return;
    Value = std::clamp(Value, 0, std::max(0, N.HeadingFixMaxScrollVolume));
    if (Value == FHeadingScrollCharVolume) return;
    FWin->BeginStopDraw();
    FHeadingScrollCharVolume = Value;
    FWin->RefreshView(FWork, false, false, false, false, true);
    FWin->TimerFlashCaretReset();
    FWin->EndStopDraw();
}

void TEditWorkScroll::SetScrollPaperVolume(bool IsX, int32_t Value) {
    if (!FWin || !FWork) return;
    if (FWin->Replacing) return;
    // Held to 0 .. limit; a limit below 0 (no papers) keeps the layout at its origin.
    Value = std::clamp(Value, 0, IsX ? MaxScrollPaperXVolume() : MaxScrollPaperYVolume());
    int32_t& Volume = IsX ? FScrollVolume.ScrollPaperXVolume : FScrollVolume.ScrollPaperYVolume;
    if (Value == Volume) return;
    // The continuous view keeps the papers' place for the paper view to come back to, and shows
    // nothing of it: its bars carry the line and character volumes (a paper volume put on them
    // moved the line bar's grab away from the lines in view).
    if (!FWork->Now.PaperVisible) {
        Volume = Value;
        return;
    }

    FWin->BeginStopDraw();
    const int32_t Old = Volume;
    Volume = Value;
    const bool Changed = FWork->StartEnd->RefreshViewStartEndLineNo();
    FWin->RefreshView(FWork, Changed, false, false, false, true);
    if (!FIsChangeFromScrollBarBody && FWork->ScrollbarBody) {
        bool BarChanged = false;
        if (IsX)
            FWork->ScrollbarBody->ReflectHPosition(Value, BarChanged);
        else
            FWork->ScrollbarBody->ReflectVPosition(Value, BarChanged);
    }
    ReflectCaretMark();
    FWin->TimerFlashCaretReset();
    if (FWin->Printing || !FWork->Now.HighSpeedScrollPaperEnable)
        FWin->EndStopDraw();
    else
        EndStopDrawHighSpeed([&] { FWin->DrawHighSpeedScrollPaper(FWork->WorkPain, IsX, Old - Value); });
}

void TEditWorkScroll::SetScrollPaperXVolume(int32_t Value) { SetScrollPaperVolume(true, Value); }

void TEditWorkScroll::SetScrollPaperYVolume(int32_t Value) { SetScrollPaperVolume(false, Value); }

void TEditWorkScroll::SetScrollVolume(const RScrollVolume& Value) {
    if (!FWin) return;
    FWin->BeginStopDraw();
    SetScrollLineVolume(Value.ScrollLineVolume);
    SetScrollCharVolume(Value.ScrollCharVolume);
    SetScrollPaperXVolume(Value.ScrollPaperXVolume);
    SetScrollPaperYVolume(Value.ScrollPaperYVolume);
    FWin->EndStopDraw();
}

// ---------------------------------------------------------------------------------------------
// Steps

void TEditWorkScroll::ScrollLineUpOneDot() { SetScrollLineVolume(FScrollVolume.ScrollLineVolume - 1); }

void TEditWorkScroll::ScrollLineDownOneDot() { SetScrollLineVolume(FScrollVolume.ScrollLineVolume + 1); }

void TEditWorkScroll::ScrollLine(int32_t ScrollLineCount, bool IsUp) {
    if (!FWork) return;
    const int64_t D = int64_t(ScrollLineCount) * FWork->Now.LineHeight;
    SetScrollLineVolume(ToVolume(FScrollVolume.ScrollLineVolume + (IsUp ? D : -D)));
}

void TEditWorkScroll::ScrollLineUpOneLine() { ScrollLine(1, true); }

void TEditWorkScroll::ScrollLineDownOneLine() { ScrollLine(1, false); }

// One screen or one paper: the partition's lines in the continuous view, the paper pitch along
// the axis the papers are arranged on in paper view. Back (Up) or forward (Down) in both writing
// directions; nothing while forced page breaks are on. A page's width is not that pitch (the
// margins, and across stacked papers not even its axis): steps by it crept against the papers.
void TEditWorkScroll::ScrollGamenOrPage(bool Forward) {
    if (!FWork) return;
    const RWorkNow& N = FWork->Now;
    if (N.KaiPageEnable) return;
    const int32_t Sign = Forward ? 1 : -1;
    if (!N.PaperVisible) {
        SetScrollLineVolume(
            ToVolume(FScrollVolume.ScrollLineVolume + Sign * int64_t(N.LineCountInPartition) * N.LineHeight));
    } else if (N.PaperArrangeVertical) {
        SetScrollPaperYVolume(
            ToVolume(FScrollVolume.ScrollPaperYVolume + Sign * (int64_t(N.PaperHeight) + N.PaperInterval)));
    } else {
        SetScrollPaperXVolume(
            ToVolume(FScrollVolume.ScrollPaperXVolume + Sign * (int64_t(N.PaperWidth) + N.PaperInterval)));
    }
}

void TEditWorkScroll::ScrollLineUpGamenOrPage() { ScrollGamenOrPage(false); }

void TEditWorkScroll::ScrollLineDownGamenOrPage() { ScrollGamenOrPage(true); }

void TEditWorkScroll::ScrollCharUpOneDot() { SetScrollCharVolume(FScrollVolume.ScrollCharVolume - 1); }

void TEditWorkScroll::ScrollCharDownOneDot() { SetScrollCharVolume(FScrollVolume.ScrollCharVolume + 1); }

void TEditWorkScroll::ScrollChar(int32_t ScrollCharCount, bool IsUp) {
    if (!FWork) return;
    int64_t D = int64_t(ScrollCharCount) * FWork->Now.CharWidthCharSpaceWidth;
    if (IsUp) D = -D;
    if (FWork->Now.PaperVisible)
        SetScrollPaperXVolume(ToVolume(FScrollVolume.ScrollPaperXVolume - D));
    else
        SetScrollCharVolume(ToVolume(FScrollVolume.ScrollCharVolume - D));
}

void TEditWorkScroll::ScrollCharUpOneChar() { ScrollChar(1, true); }

void TEditWorkScroll::ScrollCharDownOneChar() { ScrollChar(1, false); }

void TEditWorkScroll::ScrollCharUpGamen() {
    if (FWork) SetScrollCharVolume(ToVolume(int64_t(FScrollVolume.ScrollCharVolume) - FWork->Now.PageWidth));
}

void TEditWorkScroll::ScrollCharDownGamen() {
    if (FWork) SetScrollCharVolume(ToVolume(int64_t(FScrollVolume.ScrollCharVolume) + FWork->Now.PageWidth));
}

// ---------------------------------------------------------------------------------------------
// Caret and stored positions

void TEditWorkScroll::AdjustForCaret(bool BigJump) {
    if (!FWin || !FWork || FWin->Replacing) return;
    const RWorkStyle& S = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    FWin->BeginStopDraw();
    if (N.PaperVisible) {
        // The caret's place along its line is read from the laid-out papers: on a paper that
        // only this scroll brings into view it stands at its line's start, so the target is
        // taken once more when the scroll moved (Ctrl+End to the last of papers side by side).
        for (int32_t Pass = 0; Pass < 2; ++Pass) {
            const TPoint T = GetPaperScrollForCaret(FWin, FWork, FScrollVolume.ScrollPaperXVolume,
                                                    FScrollVolume.ScrollPaperYVolume, BigJump);
            const RScrollVolume Before = FScrollVolume;
            if (T.X >= 0 && T.X != FScrollVolume.ScrollPaperXVolume) SetScrollPaperXVolume(T.X);
            if (T.Y >= 0 && T.Y != FScrollVolume.ScrollPaperYVolume) SetScrollPaperYVolume(T.Y);
            if (FScrollVolume.Equal(Before)) break;
        }
    } else if (FWin->Now.ShowSidebar && FWin->Now.Pain == pnSidebar) {
        const int32_t Y = GetSidebarScrollYForCaret(FWin, FWork, FWin->SidebarScrollY);
        if (Y >= 0) SetSidebarScrollY(FWin, Y);
    } else if (N.HeadingFixVisible && FWin->Now.Pain == pnHeadingFix) {
        const int32_t V = GetHeadingScrollForCaret(FWin, FWork, FHeadingScrollCharVolume);
        if (V >= 0) SetHeadingScrollCharVolume(V);
    } else {
        const int32_t L = GetScrollLineVolumeForCaret(FWin, FWork, FScrollVolume.ScrollLineVolume, BigJump);
        if (L >= 0) SetScrollLineVolume(L);
        // With the font filling the pane's width, lines never run past it.
        if (!N.NormalFontSizeAutoEnable) {
            if (S.WrapKind == wrAuto) {
                SetScrollCharVolume(0);
            } else if (S.WrapKind == wrLength && int64_t(N.PartitionWrapHankakuLength / 2) * N.CharWidthCharSpaceWidth <
                                                     N.PartitionWidth) {
                // A wrapped line fits the partition.
                SetScrollCharVolume(0);
            } else {
                const int32_t C =
                    GetScrollCharVolumeForCaret(FWin, FWork, FScrollVolume.ScrollCharVolume, BigJump);
                if (C >= 0) SetScrollCharVolume(C);
            }
        }
    }
    FWin->EndStopNoDraw();
}

void TEditWorkScroll::AdjustForViewStartStringPoint(const RStringPoint& ViewStringPoint, float ViewStartPaperRatio) {
    if (!FWin || !FWork) return;
    const RWorkNow& N = FWork->Now;
    FWin->BeginStopDraw();
    if (N.PaperVisible) {
        if (N.PaperArrangeVertical) {
            SetScrollPaperYVolume(ToVolume(int64_t((N.PaperHeight + N.PaperInterval) * double(ViewStartPaperRatio))));
            SetScrollPaperXVolume(0);
        } else {
            SetScrollPaperXVolume(ToVolume(int64_t((N.PaperWidth + N.PaperInterval) * double(ViewStartPaperRatio))));
            SetScrollPaperYVolume(0);
        }
    } else if (N.HeadingFixVisible && FWin->Now.Pain == pnHeadingFix) {
        SetHeadingScrollCharVolume(0);
    } else {
        const RCaret C = FWork->CaretPlace()->StringPointToCaret(ViewStringPoint);
        SetScrollLineVolume(ToVolume(int64_t(C.LineNo - FWork->StartEnd->EditStartLineNo()) * N.LineHeight));
        SetScrollCharVolume(0);
    }
    FWin->EndStopNoDraw();
}

void TEditWorkScroll::AdjustScrollForViewStartLine(int32_t AViewStartLineNo) {
    if (!FWork) return;
    const TEditWorkStartEnd& R = *FWork->StartEnd;
    const int32_t L = std::clamp(AViewStartLineNo, R.EditStartLineNo(), std::max(R.EditStartLineNo(), R.EditEndLineNo()));
    SetScrollLineVolume(ToVolume(int64_t(L - R.EditStartLineNo()) * FWork->Now.LineHeight));
}

// The page's paper goes to the start of the view (pages per paper: PaperDivideCount); a page at
// or after the last page in view is brought in as the last one instead. The page number times the
// page pitch would land inside an earlier paper: pages are smaller than their papers.
void TEditWorkScroll::AdjustScrollForViewStartPage(int32_t AViewStartPageNo) {
    if (!FWork) return;
    const TEditWorkStartEnd& R = *FWork->StartEnd;
    const RWorkNow& N = FWork->Now;
    int32_t P = AViewStartPageNo;
    if (P >= R.ViewEndPageNo()) P = P - R.ViewPageCount() + 1;
    const int32_t PaperNo = std::max(P, 0) / std::max(N.PaperDivideCount, 1);
    if (N.PaperArrangeVertical)
        SetScrollPaperYVolume(ToVolume(int64_t(PaperNo) * (N.PaperHeight + N.PaperInterval)));
    else
        SetScrollPaperXVolume(ToVolume(int64_t(PaperNo) * (N.PaperWidth + N.PaperInterval)));
}

// ---------------------------------------------------------------------------------------------
// Targets for the caret

int32_t GetScrollLineVolumeForCaret(TWinBase* Win, TWork* Work, int32_t CurLineVolume, bool BigJump) {
    if (!Win || !Work) return -1;
    const RWorkStyle& S = Work->WorkStyle;
    const RWorkNow& N = Work->Now;
    if (N.PaperVisible) return -1;
    TEditWorkStartEnd& R = *Work->StartEnd;
    const int32_t LineNo = Work->CaretPlace()->Caret().LineNo;
    if (S.CellEnable) {
        if (LineNo == 0) return 0;
        const int32_t D = Work->CellRect ? Work->CellRect->GetDistanceOfLineNo(LineNo) : 0;
        if (BigJump) return std::max(0, D - N.PartitionHeight / 2);
        const int32_t M1 = static_cast<int32_t>(0.1 * N.PartitionHeight);
        const int32_t M9 = static_cast<int32_t>(0.9 * N.PartitionHeight);
        int32_t Result = -1;
        if (D < CurLineVolume + M1) Result = D - M1;
        if (D + N.LineHeight > CurLineVolume + M9) Result = D - M9;
        return Result == -1 ? -1 : std::max(Result, 0);
    }
    const int32_t D = LineNo - R.EditStartLineNo();
    if (S.PageRollEnable) {
        if (R.ExistsKaiPage()) {
            int32_t PageNo = 0, LineNoInPage = 0;
            R.LineNoToPageNoInTotal(LineNo, PageNo, LineNoInPage);
            if (PageNo != R.ViewStartPageNo()) {
                R.RefreshViewStartEndLineNo();
                Win->RefreshView(Work, true, false, false, false, true);
            }
        }
        // The caret's page at the top.
        const int32_t InPage = N.LineCountInPage > 0 ? D % N.LineCountInPage : 0;
        return ToVolume(int64_t(D - InPage) * N.LineHeight);
    }
    if (D == 0) return 0;
    if (BigJump)
        return std::max(0, ToVolume(int64_t(D - N.LineCountInPage + N.LineCountInPartition / 2) * N.LineHeight));
    const int32_t M = S.CaretScrollMarginLineCount;
    if (LineNo < R.ViewStartLineNo() + M) return std::max(0, ToVolume(int64_t(D - M) * N.LineHeight));
    // M lines stay visible after the caret; a text shorter than the view needs no scroll.
    if (LineNo > R.ViewEndLineNo() - M) {
        const int32_t Result = ToVolume(int64_t(D - N.LineCountInPage + M + 1) * N.LineHeight);
        return Result >= 0 ? Result : -1;
    }
    return -1;
}

int32_t GetScrollCharVolumeForCaret(TWinBase* Win, TWork* Work, int32_t CurCharVolume, bool BigJump) {
    if (!Win || !Work) return -1;
    const RWorkNow& N = Work->Now;
    const RCaret& Caret = Work->CaretPlace()->Caret();
    if (N.PaperVisible || Caret.CharIndex == 1 || N.NormalFontSizeAutoEnable) return 0;
    const int32_t P = CaretToColPosition(Win, Work, Caret, false);
    int32_t Result;
    if (BigJump) {
        // The caret in the middle of the text width.
        Result = CurCharVolume + P - (N.PartitionWidth - N.LineNoWidth) / 2;
    } else {
        const int32_t Margin = Work->WorkStyle.CaretScrollMarginCharCount;
        const int32_t E = N.PartitionWidth - N.LineNoWidth - N.CharWidthCharSpaceWidth * Margin;
        if (P < N.CharWidth * Margin)
            Result = CurCharVolume + P - N.CharWidth * Margin;
        else if (P >= E)
            Result = CurCharVolume + P - E;
        else
            return -1;
    }
    return std::max(Result, 0);
}

int32_t GetHeadingScrollForCaret(TWinBase* Win, TWork* Work, int32_t CurHeadingVolume) {
    if (!Win || !Work) return -1;
    const RWorkNow& N = Work->Now;
    if (!N.HeadingFixVisible) return -1;
    const int32_t CharIndex = Work->CaretPlace()->Caret().CharIndex;
    if (CharIndex <= 1) return 0;
    const int32_t Wd = Work->Wrap->GetTextsWidth(pnHeadingFix, 0, 1, CharIndex - 1);
    // The caret moved left of the scrolled part: the text before it starts the view.
    if (CurHeadingVolume > Wd) return Wd;
    const int32_t E = N.HeadingFixVertical ? N.HeadingFixHeight : N.HeadingFixWidth;
    const int32_t P = N.HeadingFixHeadMargin + Wd;
    if (P - CurHeadingVolume > E - N.HeadingFixCharWidth) return P + N.HeadingFixCharWidth - E;
    return -1;
}

TPoint GetPaperScrollForCaret(TWinBase* Win, TWork* Work, int32_t CurX, int32_t CurY, bool BigJump) {
    if (!Win || !Work) return TPoint{-1, -1};
    const RWorkNow& N = Work->Now;
    if (IsEmptyRect(Work->BodyRect()) || !N.PaperVisible || N.LineCountInPaper == 0 || N.LineCountInPage == 0)
        return TPoint{-1, -1};
    if (Work->WorkStyle.CellEnable) return GetCellPaperScrollForCaret(Win, Work, CurX, CurY, BigJump);
    return GetPlainPaperScrollForCaret(Win, Work, CurX, CurY, BigJump);
}

TPoint GetPlainPaperScrollForCaret(TWinBase* Win, TWork* Work, int32_t CurX, int32_t CurY, bool BigJump) {
    if (!Win || !Work) return TPoint{-1, -1};
    const RWorkStyle& S = Work->WorkStyle;
    const RWorkNow& N = Work->Now;
    if (N.LineCountInPaper == 0 || N.LineCountInPage == 0) return TPoint{-1, -1};
    const TRect Body = Work->BodyRect();
    const int32_t W = Width(Body), H = Height(Body);
    const RCaret& Caret = Work->CaretPlace()->Caret();
    const RPaperPlace P = LineNoToPaperPlace(Work, Caret.LineNo);
    int32_t Cx = 0, Cy = 0;
    GetCaretPaperPosition(Win, Work, Caret, S.Vertical, S.PartitionParallel, S.PaperPortrait, P.PaperNo, P.PageNo,
                          P.PartitionNoInTotal, P.PartitionNoInPage, Cx, Cy);
    TPoint T;
    if (PaperScrollXIsFixed(Work, S.Vertical))
        T.X = 0;
    else if (BigJump)
        // Side by side papers that fit: the caret's paper exactly at the start of the view.
        T.X = !N.PaperArrangeVertical && N.PaperWidth + N.PaperInterval <= N.BodyWidth
                  ? ToVolume(int64_t(N.PaperWidth + N.PaperInterval) * P.PaperNo)
                  : Cx - W / 2;
    else
        T.X = KeepInMiddle(Cx, CurX, W);
    T.X = std::max(T.X, 0);
    if (PaperScrollYIsFixed(Work, S.Vertical, P.PaperNo, Cy))
        T.Y = 0;
    else if (BigJump)
        T.Y = N.PaperArrangeVertical && N.PaperHeight + N.PaperInterval <= N.BodyHeight
                  ? ToVolume(int64_t(N.PaperHeight + N.PaperInterval) * P.PaperNo)
                  : Cy - H / 2;
    else
        T.Y = KeepInMiddle(Cy, CurY, H);
    T.Y = std::max(T.Y, 0);
    return T;
}

TPoint GetCellPaperScrollForCaret(TWinBase* Win, TWork* Work, int32_t CurX, int32_t CurY, bool BigJump) {
    if (!Win || !Work) return TPoint{-1, -1};
    const RWorkStyle& S = Work->WorkStyle;
    const RWorkNow& N = Work->Now;
    const RCaret& Caret = Work->CaretPlace()->Caret();
    if (Caret.LineNo == 0) return TPoint{0, 0};
    if (!Work->CellPartition || !Work->CellRect) return TPoint{-1, -1};
    const TRect Body = Work->BodyRect();
    const bool V = S.Vertical;
    const int32_t PartitionCount = std::max(S.PartitionCount, 1);
    const int32_t Partition = Work->CellPartition->LineNoToPartitionNoInTotal(Caret.LineNo);
    const int32_t Page = Partition / PartitionCount;
    const int32_t Paper = Page / std::max(N.PaperDivideCount, 1);
    int32_t Px = 0, Py = 0;
    GetCaretPaperPosition(Win, Work, Caret, V, S.PartitionParallel, S.PaperPortrait, Paper, Page, Partition,
                          Partition % PartitionCount, Px, Py);
    const int32_t Pos = (V ? Px : Py) + Work->CellRect->GetDistanceOfLineNo(Caret.LineNo) -
                        Work->CellPartition->GetCellOffsetInPartition(Partition);

    // The line axis: X in vertical writing, Y in horizontal writing.
    const int32_t E = V ? Width(Body) : Height(Body);
    const int32_t CurLine = V ? CurX : CurY;
    int32_t Line;
    if (BigJump || Caret.LineNo == Work->StartEnd->EditEndLineNo())
        Line = Pos - E / 2;
    else if (Pos < CurLine + E / 10)
        Line = Pos - E / 10;
    else if (Pos > CurLine + E - E / 10)
        Line = Pos - (E - E / 10);
    else
        Line = CurLine;
    if (V ? PaperScrollXIsFixed(Work, false) : PaperScrollYIsFixed(Work, false, Paper, Py)) Line = 0;

    // The char axis, from the caret's drawn rectangle against the body.
    const TRect& C = N.CaretRect;
    const int32_t F = V ? Height(Body) : Width(Body);
    const int32_t M1 = static_cast<int32_t>(0.1 * F), M9 = static_cast<int32_t>(0.9 * F);
    const int32_t Lead = V ? C.Top : C.Left, Trail = V ? C.Bottom : C.Right;
    const int32_t BodyLead = V ? Body.Top : Body.Left, BodyTrail = V ? Body.Bottom : Body.Right;
    const int32_t CurChar = V ? CurY : CurX;
    int32_t Char = CurChar;
    if (Lead < BodyLead + M1)
        Char = CurChar + (Lead - BodyLead) - M1;
    else if (Trail > BodyTrail - M1)
        Char = CurChar + (Trail - BodyLead) - M9;
    return V ? TPoint{Line, Char} : TPoint{Char, Line};
}

int32_t GetSidebarScrollYForCaret(TWinBase* Win, TWork* Work, int32_t CurSidebarY) {
    if (!Win || !Work || !Win->Now.ShowSidebar) return -1;
    const int32_t Line = Win->Now.SidebarSelectViewLineNo;
    if (Line <= 0) return 0;
    const int32_t LH = SidebarLineHeight(Win);
    int64_t Top = int64_t(Line) * LH;
    // The outline has a leading line for the text before the document's first heading.
    const THeadingInfoList* Headings = Work->Analyze->HeadingInfoList();
    if (Headings && Headings->TopHeadingStringNo > 0) Top += LH;
    if (Top < CurSidebarY) return ToVolume(Top - LH / 2);
    const int32_t E = Height(Win->EditRect->SideBarRects.InmarginRect);
    if (Top + LH > int64_t(CurSidebarY) + E - LH) return std::max(0, ToVolume(Top - (E - LH - LH / 2)));
    return -1;
}

void CaretToPaperPosition(TWinBase* Win, TWork* Work, const RCaret& Caret, int32_t& X, int32_t& Y) {
    X = -1;
    Y = -1;
    if (!Work) return;
    const RWorkStyle& S = Work->WorkStyle;
    const RWorkNow& N = Work->Now;
    if (!N.PaperVisible || N.LineCountInPaper == 0 || N.LineCountInPage == 0) return;
    const RPaperPlace P = LineNoToPaperPlace(Work, Caret.LineNo);
    GetCaretPaperPosition(Win, Work, Caret, S.Vertical, S.PartitionParallel, S.PaperPortrait, P.PaperNo, P.PageNo,
                          P.PartitionNoInTotal, P.PartitionNoInPage, X, Y);
}

// X counts from the paper layout's right edge in vertical writing and from its left edge in
// horizontal writing, Y from its top. The paper orientation does not enter: the paper and page
// sizes already carry it.
void GetCaretPaperPosition(TWinBase* Win, TWork* Work, const RCaret& Caret, bool Vertical, bool PartitionParallel,
                           bool /*PaperPortrait*/, int32_t PaperNo, int32_t PageNo, int32_t /*PartitionNoInTotal*/,
                           int32_t PartitionNoInPage, int32_t& X, int32_t& Y) {
    X = -1;
    Y = -1;
    if (!Work) return;
    const RWorkNow& N = Work->Now;
    // The page inside its paper, placed as the page rectangles place it: part of the paper's
    // in-margin area divided into 2, 4 or 9 (right to left in vertical writing).
    int32_t H = 0, V = 0;
    if (N.PaperDivideCount > 1) {
        const TRect In{0, 0, N.PaperWidth - N.PaperMarginLeft - N.PaperMarginRight,
                       N.PaperHeight - N.PaperMarginTop - N.PaperMarginBottom};
        const TRect Page = GetDividedRect(In, Vertical, N.PaperDivideCount, std::max(PageNo, 0) % N.PaperDivideCount);
        H = Vertical ? In.Right - Page.Right : Page.Left;
        V = Page.Top;
    }
    const bool Stacked = N.PaperArrangeVertical;
    int64_t Px = int64_t(N.PaperInterval) + (Stacked ? 0 : (int64_t(N.PaperWidth) + N.PaperInterval) * PaperNo) +
                 (Vertical ? N.PaperMarginRight + H + N.PageMarginRight : N.PaperMarginLeft + H + N.PageMarginLeft);
    int64_t Py = int64_t(N.PaperInterval) + (Stacked ? (int64_t(N.PaperHeight) + N.PaperInterval) * PaperNo : 0) +
                 N.PaperMarginTop + V + N.PageMarginTop;
    // Partitions follow each other across the lines, or along them when parallel.
    const int64_t Step =
        int64_t((PartitionParallel ? N.PartitionWidth : N.PartitionHeight) + N.PartitionIntervalSize) *
        PartitionNoInPage;
    if (Vertical == PartitionParallel)
        Py += Step;
    else
        Px += Step;
    if (!Work->WorkStyle.CellEnable) {
        // The caret's line inside its partition: counted from its page with forced page breaks.
        int32_t LineInPage = Caret.LineNo - Work->StartEnd->EditStartLineNo();
        if (Work->StartEnd->ExistsKaiPage()) {
            int32_t PageNoInTotal = 0;
            Work->StartEnd->LineNoToPageNoInTotal(Caret.LineNo, PageNoInTotal, LineInPage);
        }
        const int32_t LineInPartition = N.LineCountInPartition > 0 ? std::max(LineInPage, 0) % N.LineCountInPartition : 0;
        const int64_t LineTerm = int64_t(LineInPartition) * N.LineHeight + N.LineSpace;
        const int32_t Col = CaretToColPosition(Win, Work, Caret, false);
        if (Vertical) {
            Px += LineTerm;
            Py += Col;
        } else {
            Py += LineTerm;
            Px += Col;
        }
    }
    X = ToVolume(Px);
    Y = ToVolume(Py);
}

bool PaperScrollXIsFixed(TWork* Work, bool /*Vertical*/) {
    return Work && Work->Now.PaperArrangeVertical && Work->Now.PaperSizeInBodySize;
}

bool PaperScrollYIsFixed(TWork* Work, bool Vertical, int32_t PaperNo, int32_t CaretPaperY) {
    if (!Work) return false;
    const TRect Body = Work->BodyRect();
    if (IsEmptyRect(Body)) return false;
    const RWorkNow& N = Work->Now;
    if (Vertical) return PaperNo == 0 && (N.PaperSizeInBodySize || CaretPaperY < Height(Body) / 2);
    return !N.PaperArrangeVertical && N.PaperSizeInBodySize;
}

int32_t CaretToColPosition(TWinBase* Win, TWork* Work, const RCaret& Caret, bool AddLineNoWidth) {
    if (Win == nullptr || Work == nullptr || !Win->EditRect) return 0;
    const TEditRect& ER = *Win->EditRect;
    const TRect R = ER.CaretToRectBody(Work->WorkPain, Caret);
    const TRect T = ER.LineNoToPartitionTextRect(Work->WorkPain, Caret.LineNo);
    int32_t Result = Work->WorkStyle.Vertical ? R.Top - T.Top : R.Left - T.Left;
    if (Caret.CharIndex == 1) Result -= Work->Analyze->LineInfoList()->IndentSize(Caret.LineNo);
    if (AddLineNoWidth) Result += Work->Now.LineNoWidth;
    return Result;
}
