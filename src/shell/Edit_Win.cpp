#include "shell/Edit_Win.h"

#include "base/All_File.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Font.h"
#include "drawing/All_Print.h"
#include "drawing/All_Screen.h"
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
#include "parts/Form_Parts.h"
#include "render/Edit_Draw.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_StyleDefault.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"

namespace {

// Sets a flag for the life of a scope (also when the scope throws).
class TFlagScope {
public:
    explicit TFlagScope(bool& Flag) : FFlag(Flag), FOld(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = FOld; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

// A page background picture that the program ships beside itself is copied into the program's
// data folder the first time a style names it there. A style is outside input: a name anywhere
// else gets no copy, and the shipped file must lie in the program's folder.
void ProvideShippedPageBackImage(const String& Name) {
    if (Name.empty() || FileExists(Name)) return;
    const String DataPath = All_DataPath(false);
    if (Name.compare(0, DataPath.size(), DataPath) != 0 || !IsFileInsideFolder(Name, DataPath)) return;
    const String Shipped = All_ExePath() + Name.substr(DataPath.size());
    if (!IsFileInsideFolder(Shipped, All_ExePath()) || !FileExists(Shipped)) return;
    ForceFolders(All_FilePath(Name));
    All_CopyFile(Shipped, Name);
}

}  // namespace

TWin::TWin() {
    WinStyle.InitWinStyle();
    EditSize = std::make_unique<TEditSize>(this);
    EditRect = std::make_unique<TEditRect>(this);
    EditDraw = std::make_unique<TEditDraw>(this);
    EditWork = std::make_unique<TEditWork>(this);
    EditFile = std::make_unique<TEditFile>(this);
    CustUi.Init();
    CustUi.CalcOption();
    SidebarCust = CustUi;
}

TWin::TWin(TFormParts* AForm, std::function<void(const String&)> RefreshCaptionbarEvent) : FForm(AForm) {
    WinStyle.InitWinStyle();
    if (EditApp) EditApp->Win = this;
    EditWork = std::make_unique<TEditWork>(this);
    EditFile = std::make_unique<TEditFile>(this);
    EditSize = std::make_unique<TEditSize>(this);
    EditRect = std::make_unique<TEditRect>(this);
    EditDraw = std::make_unique<TEditDraw>(this);
    EditFile->OnMessage = RefreshCaptionbarEvent;
    OnDocumentMessage = std::move(RefreshCaptionbarEvent);
    CustUi.Init();
    CustUi.CalcOption();
    SidebarCust = CustUi;
}

TWin::~TWin() {
    if (EditApp && EditApp->Win == this) EditApp->Win = nullptr;
    // The panes go before the documents they are bound to: a pane takes its analysis off its
    // document when it goes.
    EditWork.reset();
    EditFile.reset();
    EditDraw.reset();
    EditRect.reset();
    EditSize.reset();
}

TWork* TWin::GetWork(TWorkPain WorkPain) const {
    if (!CurrentTextFile || !EditWork) return nullptr;
    return EditWork->GetWork(CurrentTextFile->Index, WorkPain);
}

TStringList* TWin::GetFontNameList() {
    if (!FFontNameList) {
        FFontNameList = std::make_unique<TStringList>(GetInstalledFontNameList(0, 0, 0, false));
        FFontNameList->Sort();
    }
    return FFontNameList.get();
}

void TWin::SetWindowRect(const TRect& Rect) {
    WindowRect = Rect;
    if (EditRect) EditRect->WindowRect = Rect;
}

bool TWin::IsFocusWork(const TWork* Work) const { return Work && Work->WorkPain == FFocusWorkPain; }

void TWin::ChangeWork(TWorkPain WorkPain) {
    FFocusWorkPain = WorkPain;
    ReflectWorkStyle(GetWork(WorkPain), false);
}

void TWin::NextWork() { ChangeWork(FFocusWorkPain == wpMain ? wpSub1 : wpMain); }

TEditTextFile* TWin::GetFocusWorkTextFile() const {
    const TWork* Work = FocusWork();
    return Work ? Work->TextFile : nullptr;
}

void TWin::ClearAllCharCountDone() {
    for (int32_t P = wpMain; P <= FHighWorkPain; ++P)
        if (TWork* Work = GetWork(TWorkPain(P))) Work->Analyze->AllCharCountDone = false;
}

// --- Stop-draw bracket and painting ------------------------------------------------------------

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
    if (FForm) FForm->CancelFormPaintCue();
}

void TWin::PaintCue() {
    PaintCued = true;
    if (FForm) FForm->FormPaintCue();
}

void TWin::FormPaint() {
    ++PaintCount;
    if (FForm) FForm->FormPaint();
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

void TimerFlashCaretReset(TWin* Win) {
    if (Win) ++Win->CaretFlashResetCount;
}

void TWin::FormPaintClear() {
    TWork* Work = MainWork();
    if (!FForm || !Work) return;
    FForm->FormFillColor(Work->WorkStyle.NormalFontBackColor);
}

// --- Input and focus ---------------------------------------------------------------------------

bool TWin::EnableMouseKey() const {
    if (FFileLoading || FReflectStyleExecuting || FAnalyzing || FDrawing || FEditing) return false;
    return !(Printing || (EditApp && EditApp->Printing()));
}

void TWin::ActiveEditor() {
    if (FDontActiveEditor) return;
    // The editor part comes with the window parts; until then the body is the focus.
    Now.Pain = pnBody;
}

// --- View refresh ------------------------------------------------------------------------------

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

// --- Window services ---------------------------------------------------------------------------

void TWin::RefreshWindowLayout(const RWindowLayout& WindowLayout) {
    if (!FForm) return;
    RWindowLayout Layout = WindowLayout;
    if (Layout.IsEmpty()) Layout = AppOption().NewFileWindowLayout;
    if (Layout.IsEmpty()) return;
    SetCurrentDpiByMonitor(Layout.MonitorIndex);
    SetFormWindowLayout(FForm->Handle(), Layout);
    SetWindowRect(TRect{0, 0, FForm->ClientWidth(), FForm->ClientHeight()});
}

void TWin::ChangeFullScreen() {
    if (FForm) FForm->FullScreenToggle();
}

bool TWin::CheckOverWrite(const String& FileNameWithPathWithExt) {
    if (FileNameWithPathWithExt.empty()) return false;
    if (!FileExists(FileNameWithPathWithExt)) return true;
    return ExecuteDialogYesNo(FForm, All_FileNameWithoutPathWithExt(FileNameWithPathWithExt) + u" はすでに存在します。\r\n上書きしますか？");
}

// --- Applying styles ---------------------------------------------------------------------------

void TWin::ReflectWinStyle(bool ExecuteAnalyze, bool /*ScrollReset*/, bool /*ScrollAdjustForCaret*/,
                           bool /*ReflectDocumentLocation*/, bool ExecuteDraw) {
    if (!FForm) return;
    if (ExecuteDraw) BeginStopDraw();
    {
        const TFlagScope Applying(FReflectStyleExecuting);
        // The style of the current document: the new-file style for a new document when one is
        // set, else the one its options name (a new document's choice becomes the new-file style).
        TEditTextFile* Doc = CurrentTextFile;
        TAppOption& Option = AppOption();
        if (!Doc) {
            WinStyle.InitWinStyle();
        } else if (Doc->IsNew && !Option.NewFileStyle.empty()) {
            WinStyle = Option.StyleList().GetWinStyle(Option.NewFileStyle);
        } else {
            WinStyle = Option.StyleList().GetWinStyle(Doc->Option()->FileStyleName);
            if (Doc->IsNew && WinStyle.StyleName != DefaultStyleNames[0]) Option.NewFileStyle = WinStyle.StyleName;
        }
        if (Doc) {
            ReflectWinStyle(ExecuteAnalyze);
        } else {
            Now.Init();
            Now.Pain = pnBody;
        }
        ActiveEditor();
        FFocusWorkPain = wpMain;
    }
    if (ExecuteDraw) EndStopDraw();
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
    ProvideShippedPageBackImage(Work->WorkStyle.PageBackImageFileName);
    Work->LoadPageBackBitmap(Work->WorkStyle.PageBackImageFileName);
    Work->Now.PageBackImageEnable = Work->BackImageBitmap() != nullptr;
    // Without a picture behind them the line numbers need a ground of their own.
    if (!Work->Now.PageBackImageEnable && Work->WorkStyle.LineNoBackOpacity == 0) Work->WorkStyle.LineNoBackOpacity = 1;
    // The style's paper on the current printer.
    if (Work->Now.PaperVisible)
        SetPaperLayout(Work->WorkStyle.PaperSizeKind, Work->WorkStyle.PaperPortrait, PrintableDotSize);
    EditSize->RefreshWorkSizeBeforeInitFont();
    InitWorkFont(*this, *Work);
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

void TWin::AnalyzeAndRefresh(TWork* Work, bool ExecuteAnalyze) {
    if (!Work) return;
    const TFlagScope Analyzing(FAnalyzing);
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
    StartEnd.RefreshEditStartEndLineNo();
    StartEnd.RefreshViewStartEndLineNo();
    RefreshView(Work, true, false, false, false, false);
    if (Work->Now.HeadingFixVisible) {
        Work->View->RefreshViewTableHeadingFix();
        Work->Wrap->RefreshCharSizeHeadingFix();
    }
    // The sidebar lists the main pane's document.
    if (Work->WorkPain == wpMain && Now.ShowSidebar) {
        Work->View->RefreshViewTableSidebar();
        Work->Wrap->RefreshCharSizeSideBar();
    }
    // The bars take the new ranges.
    if (Work->ScrollbarBody) Work->ScrollbarBody->ReflectScrollbar();
    FOldWinStyle = WinStyle;
}
