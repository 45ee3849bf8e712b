#include "layout/Edit_WinBase.h"

#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"
#include "parts/Form_Parts.h"

TWinBase::TWinBase(TFormParts* AForm) : FForm(AForm) {}

TWinBase::~TWinBase() = default;

TWork* TWinBase::GetWork(TWorkPain WorkPain) const {
    if (!CurrentTextFile || !EditWork) return nullptr;
    return EditWork->GetWork(CurrentTextFile->Index, WorkPain);
}

bool TWinBase::IsFocusWork(const TWork* Work) const { return Work && Work->WorkPain == FFocusWorkPain; }

// --- Stop-draw bracket and painting ------------------------------------------------------------

void TWinBase::EndStopDraw() {
    if (--FStopDrawCount <= 0) {
        FStopDrawCount = 0;
        FormPaint();
    }
}

void TWinBase::EndStopNoDraw() {
    if (--FStopDrawCount < 0) FStopDrawCount = 0;
}

void TWinBase::EndStopDrawForce() {
    FStopDrawCount = 0;
    PaintCued = false;
    if (FForm) FForm->CancelFormPaintCue();
}

void TWinBase::PaintCue() {
    PaintCued = true;
    if (FForm) FForm->FormPaintCue();
}

void TWinBase::FormPaint() {
    ++PaintCount;
    if (FForm) FForm->FormPaint();
}

// --- View refresh ------------------------------------------------------------------------------

// With RefreshSidebar the main pane's sidebar view and size tables are rebuilt when the shown kind
// lists the document (outline, find, bookmarks): a find or a whole edit shows its new rows, not
// only a style application.
void TWinBase::RefreshView(TWork* Work, bool RefreshBody, bool RefreshHeadingFix, bool RefreshSidebar, bool,
                           bool RefreshRect) {
    if (!Work) return;
    if (RefreshBody) {
        Work->View->RefreshViewTableBody();
        Work->Wrap->RefreshViewCharSizeSpaceTableBody();
    }
    if (RefreshHeadingFix && Work->Now.HeadingFixVisible) Work->View->RefreshViewTableHeadingFix();
    // The sidebar's rows of the main pane's document (outline, find hits, bookmarks).
    if (RefreshSidebar && Work->WorkPain == wpMain && Now.ShowSidebar && Now.ShowSidebarUseWork) {
        Work->View->RefreshViewTableSidebar();
        Work->Wrap->RefreshCharSizeSideBar();
        // Without a layout pass the lines are laid out on the new rows here (a find asks no
        // layout; its hits would keep the rectangles of the old rows).
        if (!RefreshRect) {
            EditRect->SideBarRects.RefreshSideBarLinesRectAndLineText();
            if (ScrollbarSidebar) ScrollbarSidebar->ReflectScrollbar();
        }
    }
    if (RefreshRect) RefreshRectAndScrollbars(RefreshSidebar);
}

void TWinBase::RefreshViewAfterBookmark(TWork* Work, int32_t Row, bool Inserted) {
    if (!Work) return;
    RefreshView(Work, true, true, false, true, false);
    if (!(Work->WorkPain == wpMain && Now.ShowSidebar && Now.ShowSidebarUseWork)) return;
    const bool Changed = Row >= 0 && (Inserted ? Work->View->InsertSidebarBookmarkRow(Row)
                                               : Work->View->RemoveSidebarBookmarkRow(Row));
    if (!Changed) {
        RefreshView(Work, false, false, true, true, false);
        return;
    }
    if (TViewCharSizeSpaceTable* Sizes = Work->Wrap->ViewCharSizeSpaceTableSidebar.get()) {
        if (Inserted)
            Sizes->InsertRow(Row);
        else
            Sizes->RemoveRow(Row);
    }
    if (!EditRect->SideBarRects.MoveLinesAfter(Row, Inserted)) EditRect->SideBarRects.RefreshSideBarLinesRectAndLineText();
    if (ScrollbarSidebar) ScrollbarSidebar->ReflectScrollbar();
}

void TWinBase::RefreshRectAndScrollbars(bool RefreshSidebar) {
    EditRect->WindowRect = WindowRect;
    EditRect->RefreshRect(RefreshSidebar);
    if (RefreshSidebar && ScrollbarSidebar) ScrollbarSidebar->ReflectScrollbar();
    // The bars lie along the pane bodies just laid out: a style application placed them before
    // the window's rectangles were refreshed. A body that kept its place keeps its bars as they
    // are (a bar being dragged stays where the pointer put it). The bars keep window coordinates:
    // a pass laid out for a bitmap (the renderer's offset), the printer or an export leaves them.
    const bool OnWindow = DrawPlatform != dpPrint && DrawPlatform != dpExport && EditRect->ScrollOffsetXY == TPoint{};
    for (int32_t P = wpMain; OnWindow && P <= FHighWorkPain; ++P) {
        TWork* Work = GetWork(TWorkPain(P));
        if (!Work) break;
        if (Work->ScrollbarBody && !(Work->ScrollbarBody->VScrollbar->ClientRect() == Work->BodyRect()))
            Work->ScrollbarBody->ReflectScrollbar();
    }
}

void TWinBase::AnalyzeAllWork() {
    for (int32_t P = wpMain; P <= FHighWorkPain; ++P) {
        TWork* Work = GetWork(TWorkPain(P));
        if (!Work || !Work->Analyze->TextList) continue;
        Work->Analyze->AnalyzeStringInfo(0);
        Work->StartEnd->RefreshEditStartEndStringNo(-1);
        Work->Analyze->AnalyzeLineInfo();
        Work->StartEnd->RefreshEditStartEndLineNo();
        if (Work->WorkStyle.CellEnable && Work->Analyze->CellInfoList())
            Work->Analyze->CellInfoList()->RfreshCellInfosAfterAdd(Work->WorkStyle.LineNoStartOffset);
    }
}
