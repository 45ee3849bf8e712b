/*
 * Applies window and pane styles to the editor's layout and keeps the window's paint bookkeeping.
 * ReflectWinStyle resets the window state and walks the panes; ReflectWorkStyle settles a pane's
 * switches, paper, sizes and fonts, then hands over to AnalyzeAndRefresh for everything that
 * depends on the text. That order matters, since each stage reads what the one before left in the
 * pane's state and its size record. Painting is only counted here, and the stop-draw bracket
 * decides when leaving it counts a repaint.
 */
#include "layout/Edit_Win.h"

#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Font.h"
#include "drawing/All_Print.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkStartEnd.h"
#include "layout/Edit_InitFont.h"
#include "layout/Edit_NowWork.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"
#include "settings/Edit_StyleDefault.h"

TWin::TWin() {
    WinStyle.InitWinStyle();
    EditSize = std::make_unique<TEditSize>(this);
    EditRect = std::make_unique<TEditRect>(this);
    EditWork = std::make_unique<TEditWork>(this);
    CustUi.Init();
    CustUi.CalcOption();
    SidebarCust = CustUi;
}

// Defaulted here rather than in the header, where the types held by the unique_ptr members are
// only forward declared and could not be deleted.
TWin::~TWin() = default;

// With no current document, index 0 is asked for, so the result may still be a pane. Callers must
// handle null.
TWork* TWin::GetWork(TWorkPain WorkPain) const {
    const int32_t Index = CurrentTextFile ? CurrentTextFile->Index : 0;
    return EditWork ? EditWork->GetWork(Index, WorkPain) : nullptr;
}

// The list is read and sorted once, so fonts installed later do not appear. The window keeps
// ownership of the returned pointer.
TStringList* TWin::GetFontNameList() {
    if (!FFontNameList) {
        FFontNameList = std::make_unique<TStringList>(GetInstalledFontNameList(0, 0, 0, false));
        FFontNameList->Sort();
    }
    return FFontNameList.get();
}

// Brackets nest: from a count of 2 the first call leaves 1 and paints nothing, the second reaches
// 0 and paints. A surplus call at 0 is clamped back to 0 and still paints.
void TWin::EndStopDraw() {
    if (--FStopDrawCount <= 0) {
        FStopDrawCount = 0;
        FormPaint();
    }
}

void TWin::EndStopNoDraw() {
    if (--FStopDrawCount < 0) FStopDrawCount = 0;
}

void TWin::EndStopDrawForce() {
    FStopDrawCount = 0;
    PaintCued = false;
}

void TWin::DrawHighSpeedScrollLine(TWorkPain, int32_t, int32_t) {
    ++HighSpeedScrollCount;
    FormPaint();
}

void TWin::DrawHighSpeedScrollChar(TWorkPain, int32_t) {
    ++HighSpeedScrollCount;
    FormPaint();
}

void TWin::DrawHighSpeedScrollPaper(TWorkPain, bool, int32_t) {
    ++HighSpeedScrollCount;
    FormPaint();
}

// RefreshSidebar has an effect only together with RefreshRect, and a null pane skips the
// rectangles too.
void TWin::RefreshView(TWork* Work, bool RefreshBody, bool RefreshHeadingFix, bool RefreshSidebar, bool,
                       bool RefreshRect) {
    if (!Work) return;
    if (RefreshBody) {
        Work->View->RefreshViewTableBody();
        Work->Wrap->RefreshViewCharSizeSpaceTableBody();
    }
    if (RefreshHeadingFix && Work->Now.HeadingFixVisible) Work->View->RefreshViewTableHeadingFix();
    if (RefreshRect) {
        EditRect->WindowRect = WindowRect;
        EditRect->RefreshRect(RefreshSidebar);
    }
}

void TimerFlashCaretReset(TWin* Win) {
    if (Win) ++Win->CaretFlashResetCount;
}

void TWin::ReflectWinStyle(bool ExecuteAnalyze) {
    FHighWorkPain = WinStyle.GetHighWorkPain();
    EditWork->ReflectWorks();
    Now.Init();
    Now.Pain = pnBody;
    // The panes' visible ranges read the editor area: the window parts are laid out first.
    EditRect->WindowRect = WindowRect;
    EditRect->RefreshPartsRect(false);
    // A pane the division no longer has is gone already: its record goes with it.
    for (int32_t P = FHighWorkPain + 1; P < TWorkPainCount; ++P) EditRect->WorksRects[P] = RWorkRects();
    for (int32_t P = FHighWorkPain; P >= wpMain; --P) {
        TWork* Work = GetWork(TWorkPain(P));
        if (!Work) continue;
        // The reset must come before ReflectWorkStyle, which writes fresh results such as
        // PageBackImageEnable into the same record.
        Work->Now.Init();
        // Sub panes are rebuilt from the built-in style their base names.
        if (P != wpMain) SetDefaultWorkStyle(Work->WorkStyle.WorkBaseStyleName, Work->WorkStyle);
        ReflectWorkStyle(Work, ExecuteAnalyze);
    }
    EditRect->WindowRect = WindowRect;
    EditRect->RefreshRect(true);
}

void TWin::ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze) {
    if (!Work) return;
    ReflectWorkNowSwitches(*this, *Work);
    ReflectHighSpeedScrollSwitches(*this, *Work);
    Work->LoadPageBackBitmap(Work->WorkStyle.PageBackImageFileName);
    Work->Now.PageBackImageEnable = Work->BackImageBitmap() != nullptr;
    // The style's paper on the current printer.
    if (Work->Now.PaperVisible)
        SetPaperLayout(Work->WorkStyle.PaperSizeKind, Work->WorkStyle.PaperPortrait, PrintableDotSize);
    EditSize->RefreshWorkSizeBeforeInitFont();
    InitWorkFont(*this, *Work);
    // The record needs its window and pane pointers before it computes, because its methods take
    // no pane argument.
    RWorkSize& Size = EditSize->WorkSizes[Work->WorkPain];
    Size.FWin = this;
    Size.FWork = Work;
    Size.RefreshSizeBeforeLoadFile();
    // The page-number sizes read the paper and page sizes just computed.
    RefreshNombreSizes(*this, *Work);
    ReflectHighSpeedScrollSwitches(*this, *Work);
    InitOptionOfWork(*this, *Work);
    AnalyzeAndRefresh(Work, ExecuteAnalyze);
    if (Work->Nombre) Work->Nombre->ReflectWorkStyleToNombre(Work->WorkStyle);
}

// Without ExecuteAnalyze the existing lines stay, and only sizes, wrap options, ranges and view
// tables are renewed.
void TWin::AnalyzeAndRefresh(TWork* Work, bool ExecuteAnalyze) {
    if (!Work) return;
    // The strings are analysed before the sizes that depend on the document, and the lines only
    // after the wrap widths are set, because wrapping needs them.
    if (ExecuteAnalyze && Work->Analyze->TextList) Work->Analyze->AnalyzeStringInfo(0);
    EditSize->WorkSizes[Work->WorkPain].RefreshSizeAfterLoadfileBeforeAnalyze();
    InitWrapWidthOfWork(*this, *Work);
    TEditWorkStartEnd& StartEnd = *Work->StartEnd;
    StartEnd.RefreshEditStartEndStringNo(Work->Caret->StringPoint().StringNo);
    if (ExecuteAnalyze && Work->Analyze->TextList) {
        Work->Analyze->AnalyzeLineInfo();
        // Row heights and joined cells are known only once the cells' lines are.
        if (Work->WorkStyle.CellEnable && Work->Analyze->CellInfoList())
            Work->Analyze->CellInfoList()->RfreshCellInfosAfterAdd(Work->WorkStyle.LineNoStartOffset);
    }
    // Line-number ranges wait until the lines have been laid anew; the string range above needs
    // only the caret's string.
    StartEnd.RefreshEditStartEndLineNo();
    StartEnd.RefreshViewStartEndLineNo();
    // Window rectangles are left alone here; ReflectWinStyle refreshes them once after its last
    // pane.
    RefreshView(Work, true, false, false, false, false);
    Work->View->RefreshViewTableHeadingFix();
    // The bars take the new ranges.
    if (Work->ScrollbarBody) Work->ScrollbarBody->ReflectScrollbar();
}
