// The window's rectangles (TEditRect): public fields and one RWorkRects per pane.
// - A record never laid out has Enable false, empty rectangles and every number 0 (what the record
//   access hands out for a missing index); only RLineRects starts at its Init values (PainLineNo,
//   StringNo, LineNoOfBody -1, Pain pnNone).
// - Window parts: every part rectangle is computed and stored, and handed (SetAllRect) only to the
//   parts the window has (null while absent). The find input, style menu and zoom menu are each as
//   tall as their own scheme's line (line height + 2 x line width) and centred in their place; the
//   file-tab place is raised by the tab part's half font height; an absent part's metrics come
//   from TWin::CustUi. The document information's text area is as tall as a line of the application's
//   UI scheme (UiFontName at UiFontSize: line height + half line space).
// - The style tabs take their rectangle with the parts' space at both ends (as the file tabs); the
//   main menu button its icon height, Trunc(0.55 x the button's height).
// - RefreshPartsRect is the pass's first half (drawing area, window parts, sidebar, editor area, no
//   pane): TWin::ReflectWinStyle runs it before the panes are applied (their visible ranges read
//   the editor area), empties the records of panes the division no longer has, and runs the whole
//   RefreshRect after the panes. TWin::WindowRect (the form's client rectangle) is handed to
//   WindowRect before each pass.
// - The menu bar, when shown, takes its row off the editor area also without file tabs. With the
//   style tabs and the document information on the status bar, the information's back area ends at
//   the status bar's left edge + DocumentInfoWidth (window coordinates also while drawing with an
//   offset).
// - A pass lays out only the panes in use: a single-pane pass (printer, export, wdNoDivide) empties
//   the sub-panes' records and the dividing lines; a several-pane pass empties the records of panes
//   above the highest. No record keeps a pointer to a pane that is gone.
// - LineNoToLineRectsRecord hands out a record only when the slot holds that line (partition's
//   first line + slot index): a line of a page out of view maps onto a page in view and would give
//   another line's record.

#include "layout/Edit_Rect.h"

#include <cmath>

#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_Base.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_Tab.h"
#include "settings/Edit_AppOption.h"

// The window parts themselves (menu bar, tabs, toolbar, ...) are not built yet: every part
// rectangle is computed and stored here, and only the parts the window has receive theirs.

namespace {

void Hand(TPartsBase* Part, const TRect& R) {
    if (Part) Part->SetAllRect(R);
}

bool IsRectEmptyOrZero(const TRect& R) { return R == TRect(); }
int32_t Height(const TRect& R) { return R.Bottom - R.Top; }

bool IsVerticalDivide(TWorkDivideKind K) { return K >= wdVert2 && K <= wdVert3; }
bool IsHorizontalDivide(TWorkDivideKind K) { return K >= wdHorz2 && K <= wdHorz3; }
bool IsBlockVertDivide(TWorkDivideKind K) { return K >= wdBlockVert && K <= wdBlockVertMinimum; }

template <typename T>
bool InRange(const std::vector<T>& V, int32_t I) {
    return I >= 0 && I < static_cast<int32_t>(V.size());
}

}  // namespace

void TEditRect::Init(bool InitSidebar) {
    SidebarEditorRect = TRect();
    EditorRect = TRect();
    if (InitSidebar) {
        SideBarRect = TRect();
        SidebarTitleRect = TRect();
        SideBarRects.Init(FWin);
    }
    for (TRect* R : {&FileGroupRect, &OptionEditRect, &MainMenuBarRect, &MainMenuButtonRect, &FileTabRect,
                     &ActionbarRect, &ToolbarRect, &FindInputRect, &StyleMenuRect, &StatusbarRect, &DocumentInfoRect,
                     &DocumentInfoBackRect, &StyleTabRect, &StyleTabLeftOverRect, &StyleTabRightOverRect,
                     &ZoomSliderRect, &ZoomMenuRect})
        *R = TRect();
}

// ---------------------------------------------------------------------------------------------
// The layout pass

bool TEditRect::RefreshPartsRect(bool RefreshSidebar) {
    if (WindowRect.Left >= WindowRect.Right || WindowRect.Top >= WindowRect.Bottom) return false;
    Init(RefreshSidebar);
    if (DrawPlatform == dpPrint) {
        AllDrawRect = PaperRect;
        SidebarEditorRect = EditorRect = AllDrawRect;
    } else if (DrawPlatform == dpExport) {
        AllDrawRect = TRect{0, 0, FWin->Now.EditorDim.Width, FWin->Now.EditorDim.Height};
        SidebarEditorRect = EditorRect = AllDrawRect;
    } else {
        AllDrawRect = TRect{WindowRect.Left + ScrollOffsetXY.X, WindowRect.Top + ScrollOffsetXY.Y,
                            WindowRect.Right + ScrollOffsetXY.X, WindowRect.Bottom + ScrollOffsetXY.Y};
        SidebarEditorRect = AllDrawRect;
        if (!FWin->WinStyle.OnlySidebarEditor) DividePartsRect(AllDrawRect, SidebarEditorRect);
        EditorRect = SidebarEditorRect;
        if (FWin->Now.ShowSidebar) {
            SideBarRects.DivideSidebarRect(SidebarEditorRect, EditorRect, SideBarRect);
            if (RefreshSidebar) SideBarRects.RefreshSideBarLinesRectAndLineText();
            Hand(FWin->Sidebar, SideBarRect);
        }
    }
    Hand(FWin->Editor, EditorRect);
    return true;
}

void TEditRect::RefreshRect(bool RefreshSidebar) {
    if (!RefreshPartsRect(RefreshSidebar)) return;
    const bool OffScreen = DrawPlatform == dpPrint || DrawPlatform == dpExport;
    const TWorkDivideKind Kind = FWin->WinStyle.WorkDivideKind;
    if (OffScreen || Kind == wdNoDivide) {
        // A pane that is not laid out keeps no record: its pane may be gone since.
        for (int32_t P = wpSub1; P < TWorkPainCount; ++P) WorksRects[P] = RWorkRects();
        WorkDivideLineRects.clear();
        TRect R = EditorRect;
        ApplyNodeOnlyFrame(wpMain, R);
        RWorkRects& W = WorksRects[wpMain];
        W.FWin = FWin;
        W.FWork = FWin->MainWork();
        W.RefreshWorkRects(R);
        return;
    }
    const int32_t High = FWin->FHighWorkPain;
    const int32_t LW = FWin->Now.WorkDivideLineWidth;
    const auto& Sizes = FWin->EditSize->WorkSizes;
    for (int32_t P = High + 1; P < TWorkPainCount; ++P) WorksRects[P] = RWorkRects();
    for (int32_t P = wpMain; P <= High; ++P) {
        TRect R = EditorRect;
        const RDim& D = Sizes[P].FWorkDim;
        const TRect& Prev = WorksRects[std::max(P - 1, 0)].FWorkRect;
        const TRect& Main = WorksRects[wpMain].FWorkRect;
        if (IsVerticalDivide(Kind)) {
            if (P > wpMain) R.Left = Prev.Right + LW;
            if (P < High) R.Right = R.Left + D.Width;
        } else if (IsHorizontalDivide(Kind)) {
            if (P > wpMain) R.Top = Prev.Bottom + LW;
            if (P < High) R.Bottom = R.Top + D.Height;
        } else if (IsBlockVertDivide(Kind)) {
            if (P == wpMain) R.Right = R.Left + D.Width;
            if (P > wpMain) R.Left = Main.Right + LW;
            if (P == wpSub1) R.Bottom = R.Top + D.Height;
            if (P == wpSub2) R.Top = EditorRect.Top + Sizes[wpSub1].FWorkDim.Height + LW;
        } else {
            if (P == wpMain) R.Bottom = R.Top + D.Height;
            if (P > wpMain) R.Top = Main.Bottom + LW;
            if (P == wpSub1) R.Right = R.Left + D.Width;
            if (P == wpSub2) R.Left = EditorRect.Left + Sizes[wpSub1].FWorkDim.Width + LW;
        }
        ApplyNodeOnlyFrame(TWorkPain(P), R);
        RWorkRects& W = WorksRects[P];
        W.FWin = FWin;
        W.FWork = FWin->GetWork(TWorkPain(P));
        W.RefreshWorkRects(R);
    }
    // Dividing lines: the gaps between the panes.
    WorkDivideLineRects.assign(static_cast<size_t>(std::max(High, 0)), EditorRect);
    for (int32_t I = 0; I < High; ++I) {
        TRect& L = WorkDivideLineRects[I];
        const TRect& A = WorksRects[I].FWorkRect;
        const TRect& B = WorksRects[I + 1].FWorkRect;
        if (IsVerticalDivide(Kind) || (IsBlockVertDivide(Kind) && I == 0)) {
            L.Left = A.Right;
            L.Right = B.Left;
        } else if (IsHorizontalDivide(Kind) || I == 0) {
            L.Top = A.Bottom;
            L.Bottom = B.Top;
        } else if (IsBlockVertDivide(Kind)) {
            L.Left = A.Left;
            L.Top = A.Bottom;
            L.Bottom = B.Top;
        } else {
            L.Top = A.Top;
            L.Left = A.Right;
            L.Right = B.Left;
        }
    }
}

void TEditRect::ApplyNodeOnlyFrame(TWorkPain WorkPain, TRect& R) {
    TWork* Work = FWin->GetWork(WorkPain);
    if (!Work) return;
    const int32_t W = Work->Now.NodeOnlyModeFrameWidth;
    if (!Work->WorkStyle.NodeOnlyMode || !Work->WorkStyle.NodeOnlyModeFrameVisible || W <= 0) return;
    WorksRects[WorkPain].NodeOnlyModeFrameRect = R;
    R = TRect{R.Left + W, R.Top + W, R.Right - W, R.Bottom - W};
}

// ---------------------------------------------------------------------------------------------
// Window parts

TRect TEditRect::GetPartsPlaceRect(TPartsPlace Place) const {
    switch (Place) {
        case ppOnFileTab: {
            TRect R = FileTabRect;
            R.Bottom -= (FWin->FileTab ? FWin->FileTab->Cust() : FWin->CustUi).HalfFontHeight;
            return R;
        }
        case ppOnToolbar: return ToolbarRect;
        default: return StatusbarRect;
    }
}

void TEditRect::DividePartsRect(const TRect& AllRect, TRect& Rest) {
    const RWinNow& W = FWin->Now;
    const TAppOption& O = AppOption();
    const RCust& C = FWin->CustUi;
    const int32_t S = W.PartsSpace;
    const bool SidebarFind = W.ShowSidebar && W.SidebarKind == sbFind;
    // The find input counts as shown on a place only while the find bar does not take it over.
    const bool FindShown = W.ShowFindInput && !SidebarFind;
    auto FindOn = [&](TPartsPlace P) { return FindShown && O.FindInputPlace == P; };
    auto ZoomMenuOn = [&](TPartsPlace P) { return W.ShowZoomMenu && O.ZoomMenuPlace == P; };
    auto ZoomSliderOn = [&](TPartsPlace P) { return W.ShowZoomSlider && O.ZoomSliderPlace == P; };
    auto StyleMenuOn = [&](TPartsPlace P) { return W.ShowStyleMenu && O.StyleMenuPlace == P; };
    auto DocumentInfoOn = [&](TPartsPlace P) { return W.ShowDocumentInfo && O.DocumentInfoPlace == P; };
    // A part is sized by its own scheme (its font and spacing), the window's only while it is absent.
    auto PartCust = [&](const TPartsBase* Part) -> const RCust& { return Part ? Part->Cust() : C; };

    // 1. Menu bar; the editor starts below it.
    if (W.ShowMainMenuBar) {
        MainMenuBarRect = AllRect;
        MainMenuBarRect.Bottom = MainMenuBarRect.Top + W.MainMenuBarHeight;
        Rest.Top = MainMenuBarRect.Bottom;
    }
    // 2. File tabs.
    if (W.ShowFileTab) {
        FileTabRect = AllRect;
        if (W.ShowMainMenuBar) FileTabRect.Top = MainMenuBarRect.Bottom;
        FileTabRect.Bottom = FileTabRect.Top + W.FileTabHeight;
        Rest.Top = FileTabRect.Bottom;
    }
    // 3. Toolbar.
    if (W.ShowToolbar) {
        ToolbarRect = FileTabRect;
        if (O.ToolbarOnFileTab) {
            ToolbarRect.Right = FileTabRect.Right - S;
            if (FindOn(ppOnFileTab)) ToolbarRect.Right -= W.FindInputWidth + S;
            if (ZoomMenuOn(ppOnFileTab)) ToolbarRect.Right -= W.ZoomMenuWidth + S;
            if (ZoomSliderOn(ppOnFileTab)) ToolbarRect.Right -= W.ZoomSliderWidth + S;
            if (StyleMenuOn(ppOnFileTab)) ToolbarRect.Right -= W.StyleMenuWidth + S;
            if (DocumentInfoOn(ppOnFileTab)) ToolbarRect.Right -= W.DocumentInfoWidth;
            ToolbarRect.Left = ToolbarRect.Right - W.ToolbarWidth;
            ToolbarRect.Bottom = FileTabRect.Bottom - PartCust(FWin->FileTab).HalfFontHeight;
        } else {
            ToolbarRect.Top = FileTabRect.Bottom;
            ToolbarRect.Bottom = ToolbarRect.Top + Height(FileTabRect);
            Rest.Top = ToolbarRect.Bottom;
        }
    }
    // 4. Status bar.
    if (W.ShowStatusbar) {
        StatusbarRect = AllRect;
        StatusbarRect.Top = StatusbarRect.Bottom - W.StatusbarHeight;
        Rest.Bottom = StatusbarRect.Top;
    }
    // 5. Main menu button, in the file-tab row.
    if (W.ShowMainMenuButton) {
        TRect R = FileTabRect;
        const int32_t H = Height(R);
        R.Left += static_cast<int32_t>(H * 0.2);
        R.Right = R.Left + static_cast<int32_t>(H * 0.8);
        R.Top += static_cast<int32_t>(H * 0.03);
        R.Bottom -= static_cast<int32_t>(Height(R) * 0.18);
        MainMenuButtonRect = R;
    }
    // 7. Right-aligned parts, each moving past the earlier ones on its place.
    auto PartHeight = [&](const TPartsBase* Part) {
        const RCust& PC = PartCust(Part);
        return PC.LineHeight + 2 * PC.LineWidth;
    };
    auto CentredTop = [&](const TRect& P, int32_t h) { return P.Top + (Height(P) - h) / 2; };
    if (W.ShowFindInput && !W.ShowFindbar) {
        const TRect P = GetPartsPlaceRect(O.FindInputPlace);
        FindInputRect = TRect{FileTabRect.Right - S - W.FindInputWidth, CentredTop(P, PartHeight(FWin->FindInput)),
                              FileTabRect.Right - S, P.Bottom};
    }
    if (W.ShowZoomMenu) {
        const TRect P = GetPartsPlaceRect(O.ZoomMenuPlace);
        int32_t Right = P.Right - S;
        if (FindOn(O.ZoomMenuPlace)) Right -= W.FindInputWidth + S;
        const int32_t h = PartHeight(FWin->ZoomMenu);
        ZoomMenuRect = TRect{Right - W.ZoomMenuWidth, CentredTop(P, h), Right, CentredTop(P, h) + h};
    }
    if (W.ShowZoomSlider) {
        const TRect P = GetPartsPlaceRect(O.ZoomSliderPlace);
        int32_t Right = P.Right - S;
        if (FindOn(O.ZoomSliderPlace)) Right -= W.FindInputWidth + S;
        if (ZoomMenuOn(O.ZoomSliderPlace)) Right -= W.ZoomMenuWidth + S;
        ZoomSliderRect = TRect{Right - W.ZoomSliderWidth, P.Top, Right, P.Bottom};
    }
    if (W.ShowStyleMenu) {
        const TRect P = GetPartsPlaceRect(O.StyleMenuPlace);
        int32_t Right = P.Right - S;
        if (FindOn(O.StyleMenuPlace)) Right -= W.FindInputWidth + S;
        if (ZoomMenuOn(O.StyleMenuPlace)) Right -= W.ZoomMenuWidth + S;
        if (ZoomSliderOn(O.StyleMenuPlace)) Right -= W.ZoomSliderWidth + S;
        StyleMenuRect = TRect{Right - W.StyleMenuWidth, CentredTop(P, PartHeight(FWin->StyleMenu)), Right, P.Bottom};
    }
    if (W.ShowDocumentInfo) {
        const TPartsPlace Place = O.DocumentInfoPlace;
        const TRect P = GetPartsPlaceRect(Place);
        TRect Back = P;
        if (Place != ppOnStatusbar) {
            int32_t Right = P.Right - S;
            if (FindOn(Place)) Right -= W.FindInputWidth + S;
            if (ZoomMenuOn(Place)) Right -= W.ZoomMenuWidth + S;
            if (ZoomSliderOn(Place)) Right -= W.ZoomSliderWidth + S;
            if (StyleMenuOn(Place)) Right -= W.StyleMenuWidth + S;
            Back.Right = Right;
            Back.Left = Right - W.DocumentInfoWidth;
        } else if (W.ShowStyleTab && O.StyleTabOnStatusbar) {
            // Measured from the status bar's own left edge, also while the window is drawn with
            // an offset.
            Back.Right = P.Left + W.DocumentInfoWidth;
        } else if (StyleMenuOn(ppOnStatusbar)) {
            Back.Right = StyleMenuRect.Left - S;
        } else if (ZoomSliderOn(ppOnStatusbar)) {
            Back.Right = ZoomSliderRect.Left - S;
        } else if (ZoomMenuOn(ppOnStatusbar)) {
            Back.Right = ZoomMenuRect.Left - S;
        } else if (W.ShowFindInput && O.FindInputPlace == ppOnStatusbar) {
            Back.Right = FindInputRect.Left - S;
        } else {
            Back.Right = P.Right - S;
        }
        DocumentInfoBackRect = Back;
        // The text area is one line of the application's UI scheme (its font and size), not of
        // the label's own font.
        RCust Ui;
        Ui.Init();
        Ui.FontName = O.UiFontName;
        Ui.FontSize = O.UiFontSize;
        Ui.CalcOption();
        const int32_t h2 = Ui.LineHeight + Ui.HalfLineSpace;
        DocumentInfoRect = Back;
        DocumentInfoRect.Left += S;
        DocumentInfoRect.Top = Back.Top + (Height(Back) - h2) / 2;
        DocumentInfoRect.Bottom = DocumentInfoRect.Top + h2;
    }
    // 8. Style tabs.
    if (W.ShowStyleTab) {
        StyleTabRect = StatusbarRect;
        if (O.StyleTabOnStatusbar) {
            if (DocumentInfoOn(ppOnStatusbar)) StyleTabRect.Left = DocumentInfoRect.Right;
            if (StyleMenuOn(ppOnStatusbar))
                StyleTabRect.Right = StyleMenuRect.Left - S;
            else if (ZoomSliderOn(ppOnStatusbar))
                StyleTabRect.Right = ZoomSliderRect.Left;
            else if (ZoomMenuOn(ppOnStatusbar))
                StyleTabRect.Right = ZoomMenuRect.Left;
            else if (FindOn(ppOnStatusbar))
                StyleTabRect.Right = FindInputRect.Left;
        } else {
            StyleTabRect.Bottom = StatusbarRect.Top;
            StyleTabRect.Top = StyleTabRect.Bottom - Height(StatusbarRect);
        }
        Rest.Bottom = StyleTabRect.Top;
        const int32_t H = Height(StyleTabRect);
        StyleTabLeftOverRect = TRect{StyleTabRect.Left - 2 * H, StyleTabRect.Top, StyleTabRect.Left, StyleTabRect.Bottom};
        StyleTabRightOverRect =
            TRect{StyleTabRect.Right, StyleTabRect.Top, StyleTabRect.Right + 4 * H, StyleTabRect.Bottom};
    }
    // 9. Action bar.
    if (W.ShowActionbar) {
        ActionbarRect = Rest;
        ActionbarRect.Right = ActionbarRect.Left + W.ActionbarWidth;
        Rest.Left = ActionbarRect.Right;
    }
    // The menu bar takes its titles with its rectangle.
    if (auto* Menubar = dynamic_cast<TPartsMenubar*>(FWin->MainMenuBar); Menubar && !IsRectEmptyOrZero(MainMenuBarRect))
        Menubar->ReflectRect(MainMenuBarRect, u"ファイル,編集,検索,アウトライン,スタイル,設定,ヘルプ");
    // The tab strip keeps room for the menu button and the parts on its row.
    if (auto* Tab = dynamic_cast<TPartsTab*>(FWin->FileTab); Tab && !IsRectEmptyOrZero(FileTabRect)) {
        int32_t RightMargin = S;
        if (O.StyleMenuVisible) RightMargin += W.StyleMenuWidth + S;
        if (FindShown) RightMargin += W.FindInputWidth + S;
        if (O.DocumentInfoPlace == ppOnFileTab) RightMargin += W.DocumentInfoWidth + S;
        if (W.ShowToolbar && O.ToolbarOnFileTab) RightMargin += W.ToolbarWidth + S;
        Tab->ReflectRect(FileTabRect, O.MainMenuButtonVisible ? Height(FileTabRect) : S, RightMargin);
    }
    // The style tabs keep the parts' space at both ends.
    if (auto* Tab = dynamic_cast<TPartsTab*>(FWin->StyleTab); Tab && !IsRectEmptyOrZero(StyleTabRect))
        Tab->ReflectRect(StyleTabRect, S, S);
    else if (FWin->StyleTab && !IsRectEmptyOrZero(StyleTabRect))
        Hand(FWin->StyleTab, StyleTabRect);
    // The button bars take their button size with their rectangles.
    if (auto* Bar = dynamic_cast<TPartsButtonbar*>(FWin->Toolbar); Bar && !IsRectEmptyOrZero(ToolbarRect))
        Bar->ReflectRectAndOption(ToolbarRect, W.ToolbarButtonSize, W.ToolbarMargin);
    if (auto* Bar = dynamic_cast<TPartsButtonbar*>(FWin->Actionbar); Bar && !IsRectEmptyOrZero(ActionbarRect))
        Bar->ReflectRectAndOption(ActionbarRect, Bar->Cust().FontHeight, W.ActionbarMargin);
    const std::pair<TPartsBase*, const TRect*> Parts[] = {
        {FWin->MainMenuButton, &MainMenuButtonRect}, {FWin->FindInput, &FindInputRect},
        {FWin->ZoomMenu, &ZoomMenuRect},       {FWin->ZoomSlider, &ZoomSliderRect}, {FWin->StyleMenu, &StyleMenuRect},
        {FWin->DocumentInfo, &DocumentInfoRect}};
    for (const auto& [Part, R] : Parts)
        if (!IsRectEmptyOrZero(*R)) Hand(Part, *R);
    // The menu button's icon follows the button's height.
    if (auto* Button = dynamic_cast<TPartsLabel*>(FWin->MainMenuButton); Button && !IsRectEmptyOrZero(MainMenuButtonRect))
        Button->FontHeight = static_cast<int32_t>(Height(MainMenuButtonRect) * 0.55);
}

// ---------------------------------------------------------------------------------------------
// Record access

RWorkRects TEditRect::GetWorkRects(TWorkPain WorkPain) const {
    return WorkPain >= 0 && WorkPain < TWorkPainCount ? WorksRects[WorkPain] : RWorkRects();
}

TRect TEditRect::GetWorkRect(TWorkPain WorkPain) const {
    return WorkPain >= 0 && WorkPain < TWorkPainCount ? WorksRects[WorkPain].FWorkRect : TRect();
}

int32_t TEditRect::PaperCount(TWorkPain WorkPain) const {
    return WorkPain >= 0 && WorkPain < TWorkPainCount ? static_cast<int32_t>(WorksRects[WorkPain].PapersRects.size())
                                                      : 0;
}

// The stored records in place, checked from the outside in; null for a missing index.
const RPaperRects* TEditRect::FindPaper(TWorkPain WorkPain, int32_t ViewPaperNo) const {
    if (WorkPain < 0 || WorkPain >= TWorkPainCount) return nullptr;
    const APapersRects& A = WorksRects[WorkPain].PapersRects;
    return InRange(A, ViewPaperNo) ? &A[ViewPaperNo] : nullptr;
}

const RPageRects* TEditRect::FindPage(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper) const {
    const RPaperRects* P = FindPaper(WorkPain, ViewPaperNo);
    return P && InRange(P->PagesRects, PageNoInPaper) ? &P->PagesRects[PageNoInPaper] : nullptr;
}

const RPartitionRects* TEditRect::FindPartition(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                                int32_t PartitionNoInPage) const {
    const RPageRects* P = FindPage(WorkPain, ViewPaperNo, PageNoInPaper);
    return P && InRange(P->PartitionsRects, PartitionNoInPage) ? &P->PartitionsRects[PartitionNoInPage] : nullptr;
}

RPaperRects TEditRect::PaperRectRecord(TWorkPain WorkPain, int32_t ViewPaperNo) const {
    const RPaperRects* P = FindPaper(WorkPain, ViewPaperNo);
    return P ? *P : RPaperRects();
}

RPageRects TEditRect::PageRectRecord(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper) const {
    const RPageRects* P = FindPage(WorkPain, ViewPaperNo, PageNoInPaper);
    return P ? *P : RPageRects();
}

RPartitionRects TEditRect::PartitionRectRecord(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                               int32_t PartitionNoInPage) const {
    const RPartitionRects* P = FindPartition(WorkPain, ViewPaperNo, PageNoInPaper, PartitionNoInPage);
    return P ? *P : RPartitionRects();
}

RLineRects TEditRect::LineRectsRecord(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                      int32_t PartitionNoInPage, int32_t LineNoInPartition) const {
    const RPartitionRects* P = FindPartition(WorkPain, ViewPaperNo, PageNoInPaper, PartitionNoInPage);
    return P && InRange(P->LinesRects, LineNoInPartition) ? P->LinesRects[LineNoInPartition] : RLineRects();
}

RLineRects TEditRect::LineNoToLineRectsRecord(TWorkPain WorkPain, int32_t LineNo) const {
    if (WorkPain < 0 || WorkPain >= TWorkPainCount) return RLineRects();
    const TWork* Work = WorksRects[WorkPain].FWork;
    if (!Work || !Work->StartEnd) return RLineRects();
    int32_t Paper = 0, Page = 0, Partition = 0, Line = 0;
    Work->StartEnd->LineNoToPaperPagePartitionNoInZone(LineNo, Paper, Page, Partition, Line);
    // The slot must hold this line: a line of a page that is not in view maps onto a page that
    // is, and would give another line's record.
    const RPartitionRects* P = FindPartition(WorkPain, Paper, Page, Partition);
    if (!P || P->PartitionStartLineNo < 0 || P->PartitionStartLineNo + Line != LineNo) return RLineRects();
    return InRange(P->LinesRects, Line) ? P->LinesRects[Line] : RLineRects();
}

RLineRects TEditRect::LineRectsRecordInCell(const ARowsRects& RowsRects, int32_t CellRowNo, int32_t CellColNo,
                                            int32_t LineNoInCell, bool IsSubCell) const {
    if (!InRange(RowsRects, CellRowNo) || !InRange(RowsRects[CellRowNo].CellsRects, CellColNo)) return RLineRects();
    const RCellRects& C = RowsRects[CellRowNo].CellsRects[CellColNo];
    const ALinesRects& L = IsSubCell ? C.SubLinesRects : C.LinesRects;
    return InRange(L, LineNoInCell) ? L[LineNoInCell] : RLineRects();
}

TRect TEditRect::GetPaperNombreHeaderRect(TWorkPain WorkPain, int32_t ViewPaperNo) const {
    const RPaperRects* P = FindPaper(WorkPain, ViewPaperNo);
    return P ? P->NombreHeaderRect : TRect();
}

TRect TEditRect::GetPaperNombreFooterRect(TWorkPain WorkPain, int32_t ViewPaperNo) const {
    const RPaperRects* P = FindPaper(WorkPain, ViewPaperNo);
    return P ? P->NombreFooterRect : TRect();
}

TRect TEditRect::GetPageNombreHeaderRect(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper) const {
    const RPageRects* P = FindPage(WorkPain, ViewPaperNo, PageNoInPaper);
    return P ? P->NombreHeaderRect : TRect();
}

TRect TEditRect::GetPageNombreFooterRect(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper) const {
    const RPageRects* P = FindPage(WorkPain, ViewPaperNo, PageNoInPaper);
    return P ? P->NombreFooterRect : TRect();
}

TRect TEditRect::GetPartitionNombreHeaderRect(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                              int32_t PartitionNoInPage) const {
    const RPartitionRects* P = FindPartition(WorkPain, ViewPaperNo, PageNoInPaper, PartitionNoInPage);
    return P ? P->NombreHeaderRect : TRect();
}

TRect TEditRect::GetPartitionNombreFooterRect(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                              int32_t PartitionNoInPage) const {
    const RPartitionRects* P = FindPartition(WorkPain, ViewPaperNo, PageNoInPaper, PartitionNoInPage);
    return P ? P->NombreFooterRect : TRect();
}

// ---------------------------------------------------------------------------------------------
// Rectangles without the pane's scrollbars

TRect TEditRect::GetWorkBodyRectWithoutScrollbar(TWorkPain WorkPain) const {
    if (WorkPain < 0 || WorkPain >= TWorkPainCount) return TRect();
    TRect R = WorksRects[WorkPain].BodyRect;
    const TWork* Work = WorksRects[WorkPain].FWork;
    if (!Work || !Work->ScrollbarBody) return R;
    const TScrollbar* V = Work->ScrollbarBody->VScrollbar.get();
    const TScrollbar* H = Work->ScrollbarBody->HScrollbar.get();
    auto Size = [](const TScrollbar& B) { return B.Active() ? B.ActiveBarSize() : B.DeactiveBarSize(); };
    if (V && V->Visible) R.Right -= Size(*V);
    if (H && H->Visible) R.Bottom -= Size(*H);
    return R;
}

namespace {

// The partition, or the part of it past the line-number column: the text and, with a fixed wrap
// length, the space beyond the wrap, which moves along the lines with the text. Not the text
// rectangle: that one ends at the wrap, which may lie far past the partition's end.
TRect PartitionOrPastLineNumbers(const RPartitionRects& P, const TWork* Work, bool WithLineNoRect) {
    TRect R = P.FPartitionRect;
    if (WithLineNoRect || !Work) return R;
    if (Work->WorkStyle.Vertical)
        R.Top = P.PartitionTextRect.Top;
    else
        R.Left = P.PartitionTextRect.Left;
    return R;
}

}  // namespace

TRect TEditRect::GetPartitionRectWithScrollbar(TWorkPain WorkPain, int32_t PartitionNo, bool WithLineNoRect) const {
    const RPartitionRects* P = FindPartition(WorkPain, 0, 0, PartitionNo);
    if (!P) return TRect();
    return PartitionOrPastLineNumbers(*P, WorksRects[WorkPain].FWork, WithLineNoRect);
}

TRect TEditRect::GetPartitionRectWithoutScrollbar(TWorkPain WorkPain, int32_t PartitionNo, bool WithLineNoRect) const {
    const RPartitionRects* P = FindPartition(WorkPain, 0, 0, PartitionNo);
    if (!P) return TRect();
    const TWork* Work = WorksRects[WorkPain].FWork;
    TRect R = PartitionOrPastLineNumbers(*P, Work, WithLineNoRect);
    if (!Work || !Work->ScrollbarBody || Work->WorkStyle.EditMarginVisible) return R;
    const RWorkStyle& S = Work->WorkStyle;
    const bool Last = PartitionNo == S.PartitionCount - 1;
    auto Size = [&](const TScrollbar& B) {
        return B.Active() || S.BodyScrollbarSizeNoChange ? B.ActiveBarSize() : B.DeactiveBarSize();
    };
    const TScrollbar* V = Work->ScrollbarBody->VScrollbar.get();
    const TScrollbar* H = Work->ScrollbarBody->HScrollbar.get();
    if (V && V->Visible && (S.Vertical || Last)) R.Right -= Size(*V);
    if (H && H->Visible && (!S.Vertical || Last)) R.Bottom -= Size(*H);
    return R;
}
