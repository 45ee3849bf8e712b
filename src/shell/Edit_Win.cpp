// - `TWin` is the editor window's object, derived from `TWinBase` (layout/Edit_WinBase.h), which
//   holds what the engines use of the window: the panes, the state records, the layout engines
//   (`EditSize`, `EditRect`, `EditWork`: declared there, created, owned and reset by `TWin` in this
//   order), the stop-draw bracket with the repaints and `RefreshView`, the busy flags engines read
//   (`FFileLoading`, `FDrawing`, `FEditing`), the parts, and one pure virtual for each thing only
//   the shell can do (style application, the line-number width estimate, the overwrite question,
//   the sidebar lists, the renderer's fast scrolls and caret redraws, the caret-flash timers, the
//   application's booting and printing). The renderer (`EditDraw`), the documents (`EditFile`),
//   style application and its busy flags stay on `TWin`. Keep Edit_Win.h out of other units: a
//   change of it should compile again only the shell's own units, the tests and benchmarks that
//   make a whole window. Two constructors: `TWin()` without a form (layout and its tests: it lays
//   out its panes but never paints) and `TWin(Form, RefreshCaptionbarEvent)` (makes itself
//   `EditApp->Win`; the documents' and analyses' messages go to the caption). It owns `EditWork`,
//   `EditFile`, `EditSize`, `EditRect`, `EditDraw`, and holds `Now` (`RWinNow`),
//   `WinStyle`/`OldWinStyle`, `FHighWorkPain`/`FFocusWorkPain`, the form's `WindowRect`, the
//   current document (`CurrentTextFile`, not owned), the document message event, the application's
//   `Printing`/`PdfPrinting` flags and the find text.
// - Destruction: the panes (`EditWork`) go before the documents (`EditFile`), because a pane takes
//   its analysis off its document when it goes; the application's `Win` is cleared when it names
//   this window.
// - `GetWork`/`MainWork`/`FocusWork` answer nullptr without a current document.
// - `SetWindowRect` writes the form's client rectangle into `WindowRect` (read by the sizes) and
//   into the rectangle store's `WindowRect`.
// - Stop-draw bracket: the count never goes below 0; `StopDraw()` is the renderer's flag (true
//   while the count is above 0). `FormPaint` counts (`PaintCount`) and, with a form, paints now
//   through the form. `PaintCue` sets `PaintCued` (a repaint is pending) and, with a form, cues the
//   form's repaint; `EndStopDrawForce` sets the count to 0 and drops a pending cue (`PaintCued`,
//   the form's `CancelFormPaintCue`).
// - What scrolling and the caret read and call of their window: `MultiEditing()` (reads
//   `MultiEditGroupOpen`, set while the focused document's undo has a multi-edit group open),
//   `Replacing` (a replace over many matches runs), `Booting` (the application starts),
//   `SidebarScrollX`/`SidebarScrollY` (the sidebar's scroll positions; there are no sidebar
//   scrollbars), `TimerFlashCaretReset()` (shell/Edit_Timer's, counted in `CaretFlashResetCount`),
//   and the three fast scrolls `DrawHighSpeedScrollLine`, `DrawHighSpeedScrollChar`,
//   `DrawHighSpeedScrollPaper`, which count (`HighSpeedScrollCount`) and call the renderer's (the
//   caret's fast line scroll goes through the same door, so it is counted too).
// - `RefreshView` refreshes the body's view and size tables, the fixed heading's table, with
//   `RefreshSidebar` the sidebar's table and sizes for the main pane while the sidebar shows (its
//   lines follow a find, an edit, a scroll), and, when asked, the rectangles, handing the form's
//   `WindowRect` to the rectangle store first; the find box has no table.
// - The print page range (`PrintFromPageNo`, `PrintToPageNo`), whether the print job opens the file
//   it writes (`PrintOpenOutputFile`, set by the print command), `ExportImageDrawOffset`, the UI
//   scheme `CustUi` and the window's parts (`TPartsBase*` fields, owned by the form, null while
//   absent) are fields of the window; the layout reads them.
// - Busy flags `FFileLoading`, `FReflectStyleExecuting`, `FAnalyzing` (set by `AnalyzeAndRefresh`),
//   `FDrawing` (set by the form's draw), `FEditing`; `EnableMouseKey` is false while any is set or
//   the application prints.
// - `ActiveEditor` sets the focus to the body (`pnBody`) unless suppressed; the editor part comes
//   with the window parts.
// - `ReflectWorkStyle` copies a page background picture the program ships (program folder + the
//   name's part below the data folder) only into the program's data folder: a style naming any
//   other place, or a shipped file outside the program folder, gets no copy. A pane without a page
//   background picture and a line-number back opacity of 0 gets 1 (written into the pane's style).
// - `SidebarCust` (an `RCust`) stands for the sidebar part's font and metrics until the part
//   exists; the sidebar's size table measures in its font name and height.
// - Dark mode: `DarkModeExecuting` when the style enables it, names a dark style and it is not
//   daytime in `SunriseSunsetArea` (`IsDaytimeNow`, the real clock); the dark style's colours are
//   copied into `WinStyle` (`CopyWinStyleColor`), so every pane shows them.
// - `ReflectWinStyleToUiColor`: recomputes the style's three UI colours (`RefreshUiColor`), builds
//   the UI scheme (front, back, accent, `UiFontName`, `UiFontSize`) into `TEditApp`'s `CustUi` and
//   the form's scheme (`SetCust`), the right-button menus' `CustPopupMenu`
//   (`TEditParts::GetCustPopupMenu`); `DialogCust` is that scheme in "游ゴシック" grounded on its back
//   colour; the window colours of `Now` take it with front and back exchanged for `uckAuto`.
//   `ReflectHintColor` sets the hint window's program-wide colours (`HintTextColor`,
//   `HintBackColor`, `HintFrameColor`) the same way, except that a hint colour option the writer
//   set away from its default (`TAppOption::HintTextColor`, `HintBackColor`) stands.
// - `ReflectShowBars(TextFile)`: the Show flags of `Now` from the application options and the
//   window's sidebar choice (`FSidebarShowingModeIsVisible`/`FSidebarShowingKind`; without a
//   document and with `ShowFilebarWithoutFile` the file bar). A part with a place shows only where
//   its place shows (file tab; toolbar when it is its own bar; status bar). "At least one document"
//   is read as "the window has a current document". `SidebarWidth` is the kind's width option
//   scaled to the screen DPI (`SidebarWidthOption`, also used by the form's resize).
// - `ReflectMainWorkStyleToSidebar(Work)`: the sidebar's fonts and colours from the pane style; the
//   outline tree line is solid, dotted or solid at width ratio 0.2 (fat) in the sidebar text
//   colour, empty for `tlkNone`.
// - Paper of a pane (`SelectPaneTargetPaper`): the printer is the drawing layer's current one, else
//   `SelectPrinterName`. A printer the options hold gives A4 (9) and B5 (13) from its stored
//   printable areas (`SetPrinterNameAndDpi`, `SetPaperLayout`) without asking the driver. Otherwise
//   the driver is asked (`SetPrinterPaper`, then `SetPaperLayout` on its printable area). A current
//   printer the options do not hold yet is measured once (A4 and B5 portrait printable areas, DPI)
//   and stored (`ReflectAndSavePrinterInfo`); a known printer is not measured again on every
//   application (the options write their file on each store).
// - `AnalyzeAllWork`: every pane of the current document analysed again (strings, edit range,
//   lines, edit lines, cells).
// - `GetLineNoHankakuLength(Work, AllLineNoKind, MaybeEnable)`: digits by kind, never below 4; the
//   estimate counts 5 lines a paragraph (10 when wrapped at a fixed length) over the edit range's
//   strings (the whole text while the range keeper answers 0), pages from `LineCountInPage` (at
//   least 1); the longest chapter is the largest `StringCountOfNode` of the heading table; page
//   numbers add 2 digits, chapter numbers 2 per outline level (+2 with
//   `OutlinebarLineNoChapterDai`). The one-argument `GetLineNoHankakuLength(Work)` (read by the
//   sizes before analysis) is the estimate for the style's `LineNoKind`.
// - `~TWin` releases the shared caret-flash timers bound to it (`TimerReleaseWindow`).
// - `ReflectAllWorkStyle` lays out the window parts (`TEditRect.RefreshPartsRect(false)`) and
//   clears the records of panes the division does not have before the pane loop; the panes' visible
//   ranges read the editor area. `ReflectMainWorkLocation` ends with `TEditRect.RefreshRect(true)`.
// - `AnalyzeAndRefresh` (long form): the cell row pass (`RfreshCellInfosAfterAdd`) runs right after
//   `AnalyzeLineInfo`, only when the lines were analysed; the view range comes from the range
//   keeper (`RefreshViewStartEndLineNo`), there is no separate "view all lines" step. The view
//   tables are rebuilt with `RefreshView(body)` plus the fixed heading's table and sizes, not
//   `RefreshViewAll`, so the window rectangles are refreshed once per application, not once per
//   pane. The scrollbar sizes are set in `RWinNow` before `ReflectScrollbar`/`ReflectMark`, which
//   run only when the pane has its scrollbar.
// - The two-argument `ReflectWorkStyle`/`AnalyzeAndRefresh` pass the caret's string as the
//   node-only string: a plain re-application keeps showing the caret's section.
// - Keeping the view's top on re-application (`AdjustForViewStartStringPoint`) is reached from
//   `ReflectWorkStyle` with ScrollAdjustForCaret and the caret out of view; through
//   `ReflectWinStyle` the main pane is then scrolled to the caret anyway.
// - A document opened at boot is analysed in each pane only up to its first view (`FFirstPageOnly`
//   → `TEditWorkAnalyze::SetStringLimit`): twice the lines of the papers the editor area can show,
//   plus 256 strings (every string gives at least one line); a text under four times that,
//   node-only mode and a document reopened at a stored place in the second half of that limit or
//   later are analysed whole. A cell style takes twice the strings (markup lines give no line,
//   cells stand side by side) and its tables end at a row (document/Edit_WorkAnalyze.cpp); its view is the
//   lines of the rows its visible partitions hold (`FCellBuildEndLineNo`, none without rows), and
//   with every row in the tables its page counts are final (`CellRowsComplete`). A pane whose page
//   numbers show totals of the whole text (lines, pages, papers, partitions or characters, a
//   chapter's page count, the place in percent) shows its first page early without the header and
//   footer sections that show one (`TEditWorkNombre::TotalsPending`): the first frame of ノート lacks
//   its footer's "page／total" section, that of 文字数 its character count; they appear with the whole
//   figures when the rest is analysed, never with the count of a part. Once the pane is laid out, a
//   view that reaches within a page of the analysed lines, or a paper or page number shown only
//   from a minimum count the analysed part does not reach (`WaitsForMinimumCount`), is analysed
//   whole at once; so is the main pane when the stored place led its view there. The main pane is
//   kept whole besides where its tables are read whole before the first paint: the sidebar showing
//   the outline, bookmarks or find hits, chapter numbers in the line-number column (sized by the
//   headings), and a bookmark in the analysed strings with line numbers and bookmark marks on (the
//   mark sits in the column's head space, measured on the whole line count). Among the built-in
//   styles none is kept whole for its own sake.
// - After the first rendered paint the form asks `CompleteFirstPageAnalysisLater`: the next turn of
//   the message loop applies the styles again with the whole analysis for the panes analysed early
//   (`ReflectWinStyle` without analysis when the main pane was one of them, so the bars, sidebar
//   and document-information label read its whole tables; `ReflectAllWorkStyle` inside an
//   application under way or without a form), so the window state is the one a whole analysis at
//   boot gives. Input completes it first: `TFormEdit::InputAllowed` (every key, mouse and input
//   method event of the form), `EditorKeyDown` and `ExecuteCommand`; so does a caret jumping into
//   the second half of what its own pane analysed, or a caret of another pane leading it there. A
//   document is made whole before another takes the window (a load, `ChangeFileIndex` to another
//   document): of documents opened together at a start only the one loaded last, when it is the one
//   shown, is analysed early; the others are analysed whole before the first paint. The completion
//   analyses without the limit even while the boot flag is still set. `GetAllCharCount` on tables
//   that end early does not keep its count as the text's.
// - What differs until the rest is analysed: the scrollbars (thumb size and range show what was
//   analysed) and the page-number sections that show a total; a test compares every pixel but the
//   bars of the first picture with that of a window analysed whole, in every built-in style, and
//   every pixel after the rest with a whole window after a second application (a window analysed
//   whole places its scrollbar's caret mark before its first view lines are built, a few pixels off
//   the place every later application gives).

#include "shell/Edit_Win.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/All_File.h"
#include "base/All_Mouse.h"
#include "base/Unit_Cust.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_FlagScope.h"
#include "base/Unit_Notemark.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_Execute.h"
#include "document/Unit_Scenario.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Ime.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_NowWork.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Hint.h"
#include "parts/Form_ImeComposition.h"
#include "parts/Parts_Base.h"
#include "settings/Edit_FileOption.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "drawing/All_Font.h"
#include "drawing/All_Print.h"
#include "drawing/All_Screen.h"
#include "drawing/All_SystemCaret.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_InitFont.h"
#include "layout/Edit_NowWork.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "platform/Vcl_Caret.h"
#include "platform/Vcl_StartPhase.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Memo.h"
#include "editing/Edit_WorkSelect.h"
#include "render/Edit_Draw.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_WinDocumentInfo.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleDefault.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_Parts.h"
#include "editing/Parts_Editor.h"

namespace {

// A bare picture name in a style (the built-in styles name their pictures so) lies in the
// program's data folder, wherever the program was started from; a name with a folder is the
// writer's own and stays as it is.
String PageBackImagePath(const String& Name) {
    if (Name.empty() || !All_FilePath(Name).empty()) return Name;
    return All_DataPath(false) + Name;
}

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

// The style's paper on the current printer (the drawing layer's, else the one the options name).
// A printer the options know gives A4 and B5 from its stored printable areas without asking the
// driver; any other printer or paper is asked, and a printer not known yet is measured and kept.
void SelectPaneTargetPaper(int32_t PaperSizeKind, bool Portrait) {
    TAppOption& Option = AppOption();
    // The writer's printer, while it is installed, stays the printer: the desktop's default, not
    // measured yet, must not take its place (printing would then go elsewhere).
    if (!Option.SelectPrinterName.empty()) SelectPrinter(Option.SelectPrinterName, false);
    String Name = GetCurrentPrinterName();
    if (Name.empty()) Name = Option.SelectPrinterName;
    const int32_t Index = Name.empty() ? -1 : Option.FindPrinter(Name);
    if (Index >= 0 && (PaperSizeKind == 9 || PaperSizeKind == 13)) {
        const RPrinterData Data = Option.GetPrinterData(Index);
        SetPrinterNameAndDpi(Data.PrinterName, Data.Dpi);
        SetPaperLayout(PaperSizeKind, Portrait, PaperSizeKind == 9 ? Data.A4PrintRangeDim : Data.B5PrintRangeDim);
        return;
    }
    if (Index < 0 && !Name.empty() && Name == GetCurrentPrinterName()) {
        SetPrinterPaper(13, true);
        const RDim B5 = PrintableDotSize;
        SetPrinterPaper(9, true);
        const RDim A4 = PrintableDotSize;
        RPrinterData Data;
        Data.ReflectPrinterData(Name, GetPrinterDpi(), B5, A4);
        Option.ReflectAndSavePrinterInfo(Data, Option.SelectPrinterName.empty());
    }
    SetPrinterPaper(PaperSizeKind, Portrait);
    SetPaperLayout(PaperSizeKind, Portrait, PrintableDotSize);
}

}  // namespace

namespace {

// The system caret's blink is drawn by the window that owns it (a window that goes destroys a
// caret it owns, so the owner is always a live window).
void InstallSystemCaretBlink() {
    OnSystemCaretBlink = [] {
        auto* Owner = dynamic_cast<TWin*>(static_cast<TWinBase*>(Vcl_CaretOwner()));
        if (Owner && Owner->EditDraw) Owner->EditDraw->SystemCaretBlinked();
    };
}

}  // namespace

TWin::TWin() {
    WinStyle.InitWinStyle();
    InstallSystemCaretBlink();
    EditSize = std::make_unique<TEditSize>(this);
    EditRect = std::make_unique<TEditRect>(this);
    EditDraw = std::make_unique<TEditDraw>(this);
    EditWork = std::make_unique<TEditWork>(this);
    EditFile = std::make_unique<TEditFile>(this);
    EditMenu = std::make_unique<TEditMenu>(this);
    EditFind = std::make_unique<TEditFind>(this);
    CustUi.Init();
    CustUi.CalcOption();
    SidebarCust = CustUi;
}

TWin::TWin(TFormParts* AForm, std::function<void(const String&)> RefreshCaptionbarEvent) : TWinBase(AForm) {
    WinStyle.InitWinStyle();
    if (EditApp) EditApp->Win = this;
    EditWork = std::make_unique<TEditWork>(this);
    EditFile = std::make_unique<TEditFile>(this);
    EditSize = std::make_unique<TEditSize>(this);
    EditRect = std::make_unique<TEditRect>(this);
    EditDraw = std::make_unique<TEditDraw>(this);
    EditMenu = std::make_unique<TEditMenu>(this);
    EditFind = std::make_unique<TEditFind>(this);
    // The AI services' keys are the user information's (kept in the secret store).
    EditFind->OnAiApiKey = [](TAiKind Kind) {
        if (!EditApp) return String();
        return Kind == akChatGpt ? EditApp->UserInfo.ChatGptApiKeyText : EditApp->UserInfo.GeminiApiKeyText;
    };
    EditFind->OnAiTimerStart = [this] { TimerAiTimeCountStart(this, [this] { RefreshAiTimeCount(); }); };
    EditFind->OnAiTimerStop = [] { TimerAiTimeCountStop(); };
    EditParts = std::make_unique<TEditParts>(this);
    // What the bars' parts ask of the window, the diary and the style commands.
    EditParts->OnChangeFilebarGroup = [this](int32_t FileGroupIndex) { ChangeFilebarGroup(FileGroupIndex); };
    EditParts->OnDiaryYearTexts = []() -> const TStringList* { return EditApp ? EditApp->GetDiaryYearTextList() : nullptr; };
    EditParts->OnDiaryYearChange = [this](int32_t Year) { DiaryYearChange(Year); };
    EditParts->OnStyleSelect = [](const String& StyleName) { ChangeAppOptionStyleSelect(StyleName); };
    EditParts->CreateEditor();
    InstallSystemCaretBlink();
    EditFile->OnMessage = RefreshCaptionbarEvent;
    OnDocumentMessage = std::move(RefreshCaptionbarEvent);
    CustUi.Init();
    CustUi.CalcOption();
    SidebarCust = CustUi;
    // Window tests of the program itself give the AI bar a finished answer this way: no service
    // is asked, and nothing else reads the variable.
    if (const char* Answer = std::getenv("VELLUMO_TEST_AI_ANSWER"); Answer && *Answer)
        EditFind->AiRestore(Utf8ToString(Answer));
}

TWin::~TWin() {
    if (EditApp && EditApp->Win == this) EditApp->Win = nullptr;
    // The menus go first: an open one hides without reaching the window's timers.
    EditMenu.reset();
    // The label lets go of the window and its pane before either goes.
    DocumentInfoBinding.reset();
    EditParts.reset();
    // The shared caret-flash timers must never tick into a freed window.
    TimerReleaseWindow(this);
    TimerJumpCaretReleaseWindow(this);
    TimerAiTimeCountReleaseWindow(this);
    if (Vcl_CaretOwner() == static_cast<TWinBase*>(this)) DestroySystemCaret();
    FImeCompositionForm.reset();
    EditFind.reset();
    // The panes go before the documents they are bound to: a pane takes its analysis off its
    // document when it goes.
    EditWork.reset();
    EditFile.reset();
    EditDraw.reset();
    EditRect.reset();
    EditSize.reset();
}

void TWin::WorkGone(TWork* Work) {
    if (DocumentInfoBinding) DocumentInfoBinding->WorkGone(Work);
}

bool TWin::SwitchStyleForPreview(const String& StyleName, bool Restore) {
    // Printing keeps its style; a style being applied right now is not interrupted by another.
    if (PrintPreviewDepth > 0 || Printing || AppPrinting() || FReflectStyleExecuting) return false;
    if (OptionWin() != this || !MainWork() || !CurrentTextFile) return false;
    if (!AppOption().StyleList().ExistsStyleNameAll(StyleName)) return false;
    if (Restore) {
        ChangeFileStyle(StyleName, true);
        return true;
    }
    if (WinStyle.StyleName == StyleName) return false;
    ChangeAppOptionStyleSelect(StyleName);
    return true;
}

TStringList* TWin::GetFontNameList() {
    // The fonts a writer picks for Japanese text: horizontal faces with kana, the AR faces left
    // out unless the old drawing is on.
    if (!FFontNameList) {
        FFontNameList = std::make_unique<TStringList>(GetJapaneseFontNameList(2, 0, 1, !AppOption().GdiEnable));
        FFontNameList->Sort();
    }
    return FFontNameList.get();
}

void TWin::SetWindowRect(const TRect& Rect) {
    WindowRect = Rect;
    if (EditRect) EditRect->WindowRect = Rect;
}

void TWin::ShowImeComposition(const String& Text, const TPoint& PointOnWindow) {
    if (!FForm) return;
    if (Text.empty()) {
        if (FImeCompositionForm) FImeCompositionForm->HideComposition();
        return;
    }
    if (!FImeCompositionForm) FImeCompositionForm = std::make_unique<TFormImeComposition>(nullptr);
    FImeCompositionForm->ShowComposition(Text, FForm->ClientToScreen(PointOnWindow), ImeVertical, ImeFontName,
                                         ImeFontHeight);
}

void TWin::ChangeWork(TWorkPain WorkPain) {
    // A composition ends in the pane it was typed in.
    const bool Changed = WorkPain != FFocusWorkPain;
    if (Changed) EditImeCommit(this, FForm ? FForm->Handle() : nullptr);
    FFocusWorkPain = WorkPain;
    ReflectWorkStyle(GetWork(WorkPain), false);
    // Both panes look different now: the caret, its line and its marks move to the focused one.
    if (Changed) PaintCue();
}

void TWin::NextWork() {
    // A window that is not divided keeps its one pane focused (Ctrl+Tab must not leave the text
    // without a focused pane).
    const TWorkPain Next = FFocusWorkPain == wpMain ? wpSub1 : wpMain;
    if (GetWork(Next)) ChangeWork(Next);
}

TEditTextFile* TWin::GetFocusWorkTextFile() const {
    const TWork* Work = FocusWork();
    return Work ? Work->TextFile : nullptr;
}

void TWin::ClearAllCharCountDone() {
    for (int32_t P = wpMain; P <= FHighWorkPain; ++P)
        if (TWork* Work = GetWork(TWorkPain(P))) Work->Analyze->AllCharCountDone = false;
}

// --- The renderer's doors --------------------------------------------------------------------

void TWin::DrawHighSpeedScrollLine(TWorkPain WorkPain, int32_t ScrollVolume, int32_t JumpCaretUpOrDown) {
    ++HighSpeedScrollCount;
    EditDraw->DrawHighSpeedScrollLine(WorkPain, ScrollVolume, JumpCaretUpOrDown);
}

void TWin::DrawHighSpeedScrollChar(TWorkPain WorkPain, int32_t ScrollVolume) {
    ++HighSpeedScrollCount;
    EditDraw->DrawHighSpeedScrollChar(WorkPain, ScrollVolume);
}

void TWin::DrawHighSpeedScrollPaper(TWorkPain WorkPain, bool IsX, int32_t ScrollVolume) {
    ++HighSpeedScrollCount;
    EditDraw->DrawHighSpeedScrollPaper(WorkPain, IsX, ScrollVolume);
}

bool TWin::StopHighSpeedScroll() const { return EditDraw->StopHighSpeedScroll(); }

void TWin::SetStopHighSpeedScroll(bool Value) { EditDraw->SetStopHighSpeedScroll(Value); }

void TWin::DrawStartEndLineNo(int32_t StartLineNo, int32_t EndLineNo) {
    EditDraw->DrawStartEndLineNo(StartLineNo, EndLineNo);
}

void TWin::DrawOldCaretNewCaret(TWorkPain WorkPain, const RCaret& OldCaret, const RCaret& NewCaret) {
    EditDraw->DrawOldCaretNewCaret(WorkPain, OldCaret, NewCaret);
}

void TWin::DrawStatusbarByBitmap(TWorkPain WorkPain) { EditDraw->DrawStatusbarByBitmap(WorkPain); }

void TWin::DrawDocumentInfoByBitmap() { EditDraw->DrawDocumentInfoByBitmap(); }

// --- The caret-flash timers and the application's state ----------------------------------------

void TWin::TimerFlashCaretStart() { ::TimerFlashCaretStart(this); }

void TWin::TimerFlashCaretStop() { ::TimerFlashCaretStop(this); }

void TWin::TimerFlashCaretReset() { ::TimerFlashCaretReset(this); }

void TWin::TimerRestartCaretFlashStop() { ::TimerRestartCaretFlashStop(); }

bool TWin::AppBootingOrTerminating() const { return EditApp && (EditApp->Booting() || EditApp->Terminating()); }

bool TWin::AppPrinting() const { return EditApp && EditApp->Printing(); }

bool TWin::AppPdfPrinting() const { return EditApp && EditApp->PdfPrinting(); }
void TWin::ExecuteModified() {
    if (EditFile) EditFile->ExecuteModified();
    // Every edit step, undo and redo comes here: the document's automatic save restarts.
    TimerAutoSaveStart(this, GetFocusWorkTextFile());
}
void TWin::AddInputCharCount(int32_t Count) {
    if (!EditApp) return;
    EditApp->AddInputCharCount(Count);
    // The edit step drew the label before the typed text was counted: a label that shows the
    // day's count is brought up to date, or it would stay one keystroke behind.
    if (auto* Label = dynamic_cast<TPartsDocumentInfo*>(DocumentInfo)) {
        const TDocumentInfoKind Shown = Label->Info().DocumentInfoKind;
        if (Shown == dikInputCharCountOneDay) {
            Label->RefreshDocumentInfo();
            DrawDocumentInfoByBitmap();
        }
    }
}

String TWin::AppEmoji(int32_t Category, int32_t Index) const { return EditApp ? EditApp->Emoji(Category, Index) : String(); }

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
    Now.Pain = pnBody;
    if (EditParts && EditParts->Editor) EditParts->Editor->ChangeActive(true);
}

// --- Window services ---------------------------------------------------------------------------

// A window with no stored place (neither the document's nor the new-window option) keeps the
// place and size it has: the screen-sized placement of a fresh layout would move a window the
// writer had placed whenever a document without a stored place is opened in it. The first
// window opens at its own client size where the desktop puts it.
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

int32_t& SidebarWidthOption(TAppOption& Option, TSidebarKind Kind) {
    switch (Kind) {
        case sbFile: return Option.FilebarWidth;
        case sbOutline: return Option.OutlinebarWidth;
        case sbFind: return Option.FindbarWidth;
        case sbBookmark: return Option.BookmarkbarWidth;
        case sbNote: return Option.NotebarWidth;
        case sbLibrary: return Option.LibrarybarWidth;
        case sbCharacter: return Option.CharactorbarWidth;
        case sbIdea: return Option.IdeabarWidth;
        case sbAi: return Option.AibarWidth;
        case sbDiary: return Option.DiarybarWidth;
        case sbFont: return Option.FontbarWidth;
        case sbColor: return Option.ColorbarWidth;
        case sbCust: return Option.CustbarWidth;
    }
    return Option.FilebarWidth;
}

// `ReflectWinStyle(ExecuteAnalyze, ScrollReset, ScrollAdjustForCaret, ReflectDocumentLocation,
// ExecuteDraw)` (nothing without a form), in this order: the style of the current document (none:
// defaults; a new document with `NewFileStyle` set: that style; else the style its options name,
// and a new document's non-standard style becomes `NewFileStyle`); `Now` reset; dark mode; UI
// colours; the screen draw platform from `GdiEnable` (not while printing); `PartsSpace`; the Show
// flags (`ReflectShowBars`); `StatusbarHeight` (UI font height × 2.75); the panes (below) or,
// without a document, `EditRect->RefreshRect(true)`; `ActiveEditor`; the scrollbars of menus,
// memos and lists (`PartsScrollbarActiveBarSize`/`DeactiveBarSize` from the DPI-scaled
// `UiMenuScrollbarActiveSize`/`DeactiveSize`, the grab, bar, mark and arrow opacities from
// `PartsMenuScrollbar*Opacity`); whether the form reports triple clicks (`TripleClickEnable`); the sidebar scrollbar sizes (DPI-scaled options)
// when the sidebar shows; `PartsMouseCursorSize := All_CursorBaseSize()`; focus on the main pane
// (before the bars ask the focused pane: the other pane of a divided style left behind would
// answer); unless the style is a sidebar-only editor the action bar's buttons and, with the
// toolbar shown, the toolbar's enabled states (`RefreshActionbarVisibleAndEnable`,
// `RefreshToolbar`; the parts were rebuilt with every button on; a return from a sidebar-only
// style refreshes the file tab first); the form's input method detached while the main pane is read-only (`SetStopIme`;
// another style gives it back), the main pane's fast-scroll switches again (the sidebar is known
// at that point), the sidebar's look from the main pane, its scrollbar, and by kind: note
// (`RefreshNotebar(Main, 0)`; the find bar needs nothing here: its list finds the hits again each
// time the sidebar's view table is built), writing support (the pending `FNewWritingSupportIndex`
// selected and scrolled to), diary (today, `TEditApp::DiaryToday`, selected and centred when
// `DiaryYear` is this year), fonts (`FFontNameIndex`, the body font's line, selected and scrolled
// to), colours and settings (`TEditParts::ReflectMainWorkToSidebarPanels`: the four colour
// targets and the palette, the option panel). `FFontNameIndex` is taken before the sidebar reads
// it and only while the font bar shows or the font list exists (reading every installed font
// would slow each start); `FUiFontNameIndex` is read by nothing and stays -1. Then the bars
// (`ReflectWinStyleToBars`, the label recounting on a load or when the main pane's markup status
// or its Unicode special characters changed) and the selection and caret colours of the edit boxes, memos and lists (`PartsEdit*`,
// `PartsMemo*`, `ListSelection*`). Without a main pane a shown sidebar takes its fixed colours.
// The one paint (`ExecuteDraw`), then, with a main pane and not printing: the form's hints, the
// hint window's font, its size (`HintFontSize`, points), delay and colours, the system caret (`SystemCaretEnable`), the caret flash
// started again (only for the application's current window: the flash timer is shared); last the
// renderer's draw time is cleared.
void TWin::ReflectWinStyle(bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                           bool ReflectDocumentLocation, bool ExecuteDraw) {
    if (!FForm) return;
    const TStartPhase Phase(spStyle);
    if (ExecuteDraw) BeginStopDraw();
    {
        const TFlagScope Applying(FReflectStyleExecuting);
        TAppOption& Option = AppOption();
        // Dialogs show their hints as the window does.
        DialogHintVisible = Option.HintVisible;
        TEditTextFile* Doc = CurrentTextFile;
        const bool PrintingNow = Printing || (EditApp && EditApp->Printing());
        // What the window showed before: a return from a sidebar-only editor brings the file
        // tab back.
        const bool WasOnlySidebarEditor = WinStyle.OnlySidebarEditor;
        // Other notations count the characters otherwise, and so do the Unicode special characters
        // (a base with its combining marks or variation selector is one character or several):
        // the document information counts again.
        const TWork* MainBefore = MainWork();
        const int32_t OldMarkupStatus = MainBefore ? MainBefore->Now.MarkupStatus.StatusValue() : 0;
        const bool OldAdvancedUnicode = MainBefore && MainBefore->WorkStyle.AdvancedUnicodeEnable;

        // The style of the current document: the new-file style for a new document when one is
        // set, else the one its options name (a new document's choice becomes the new-file style).
        if (!Doc) {
            WinStyle.InitWinStyle();
        } else if (Doc->IsNew && !Option.NewFileStyle.empty()) {
            WinStyle = Option.StyleList().GetWinStyle(Option.NewFileStyle);
        } else {
            WinStyle = Option.StyleList().GetWinStyle(Doc->Option()->FileStyleName);
            if (Doc->IsNew && WinStyle.StyleName != DefaultStyleNames[0]) Option.NewFileStyle = WinStyle.StyleName;
        }
        Now.Init();
        Now.Pain = pnBody;

        // After sunset in the user's area a style with a dark style takes that style's colours.
        Now.DarkModeExecuting = WinStyle.DarkModeEnable && !WinStyle.DarkModeStyleName.empty() &&
                                !IsDaytimeNow(Option.SunriseSunsetArea);
        if (Now.DarkModeExecuting) WinStyle.CopyWinStyleColor(Option.StyleList().GetWinStyle(WinStyle.DarkModeStyleName));
        // The clock ticks while the menu bar shows it, and for dark mode, which follows the sun.
        if (Now.DarkModeExecuting || Option.MainMenubarClockVisible)
            TimerClockStart(this);
        else
            TimerClockStop();
        ReflectWinStyleToUiColor();
        if (!PrintingNow) SelectScreenDrawPlatform(Option.GdiEnable);
        const RCust& Cust = EditApp ? EditApp->CustUi() : SidebarCust;
        Now.PartsSpace = Cust.HalfFontHeight;
        ReflectShowBars(Doc);
        if (EditParts) {
            const TStartPhase Phase(spWindow);
            EditParts->AllPartsCreateAndUpdate();
        }
        Now.StatusbarHeight = static_cast<int32_t>(Cust.FontHeight * 2.75);
        // The sidebar's scroll state: made the first time the sidebar shows, back at the top on
        // each application, before the sidebar's lines are laid out again. The lines read the
        // scrollbar's width at rest (a find line moved left to show its hit leaves room for it).
        if (Now.ShowSidebar) {
            Now.SidebarScrollbarActiveSize = ScreenDpiScale(Option.SidebarScrollbarActiveSize);
            Now.SidebarScrollbarDeactiveSize = ScreenDpiScale(Option.SidebarScrollbarDeactiveSize);
            if (!ScrollbarSidebar) ScrollbarSidebar = std::make_unique<TScrollbarSideBar>(this, MainWork());
            ScrollbarSidebar->ResetPosition();
        }

        if (Doc) {
            ReflectAllWorkStyle(ExecuteAnalyze, ScrollReset, ScrollAdjustForCaret, ReflectDocumentLocation);
        } else {
            RefreshRectAndScrollbars(true);
            // No document, nothing to count.
            if (auto* Label = dynamic_cast<TPartsDocumentInfo*>(DocumentInfo)) Label->ClearLabel();
        }
        ActiveEditor();
        // The scrollbars of menus, memos and lists as the application options set them.
        PartsScrollbarActiveBarSize = ScreenDpiScale(Option.UiMenuScrollbarActiveSize);
        PartsScrollbarDeactiveBarSize = ScreenDpiScale(Option.UiMenuScrollbarDeactiveSize);
        PartsScrollbarGrabOpacity = Option.PartsMenuScrollbarGrabOpacity;
        PartsScrollbarBarOpacity = Option.PartsMenuScrollbarBarOpacity;
        PartsScrollbarMarkOpacity = Option.PartsMenuScrollbarMarkOpacity;
        PartsScrollbarTriangleButtonOpacity = Option.PartsMenuScrollbarTriangleButtonOpacity;
        // Whether the form reports triple clicks at all (the editor selects a paragraph by one).
        FForm->SetTripleClickEnable(Option.TripleClickEnable);
        PartsMouseCursorSize = All_CursorBaseSize();
        // The focus goes back to the main pane before the bars ask it: a pane of the style left
        // (the other pane of a divided style) would answer for buttons of a window without it.
        FFocusWorkPain = wpMain;
        // The bars' buttons follow the document and panes now bound: the action bar shows the
        // buttons the document has lists for, the toolbar greys what cannot run (the parts
        // were rebuilt above with every button on).
        if (!WinStyle.OnlySidebarEditor) {
            RefreshActionbarVisibleAndEnable();
            if (Now.ShowToolbar) {
                if (WasOnlySidebarEditor && EditFile) EditFile->RefreshFileTabToolbarStyleTab();
                RefreshToolbar();
            }
        }

        TWork* Main = MainWork();
        // A read-only main pane takes no input method; another style gives it back.
        FForm->SetStopIme(Main && Main->Now.StopEdit);
        const bool CountsOtherwise = FFileLoading || (Main && (Main->Now.MarkupStatus.StatusValue() != OldMarkupStatus ||
                                                                  Main->WorkStyle.AdvancedUnicodeEnable != OldAdvancedUnicode));
        if (Main && !PrintingNow) {
            ReflectHighSpeedScrollSwitches(*this, *Main);
            // The body font's line in the font list (the list is read only once the font bar
            // needs it: reading every installed font would slow each start).
            if (Now.ShowFontbar || FFontNameList)
                FFontNameIndex = GetFontNameList()->IndexOf(Main->WorkStyle.NormalFontName);
            if (Now.ShowSidebar) {
                ReflectMainWorkStyleToSidebar(Main);
                if (ScrollbarSidebar) ScrollbarSidebar->ReflectScrollbar();
                switch (Now.SidebarKind) {
                    case sbOutline: Main->Caret->ReflectHeadingFixAndSidebar(mcLeap); break;
                    case sbNote:
                        if (Now.ShowNotebar) RefreshNotebar(Main, 0);
                        break;
                    case sbLibrary:
                    case sbCharacter:
                    case sbIdea:
                        if (FNewWritingSupportIndex >= 0) {
                            Now.SidebarSelectViewLineNo = FNewWritingSupportIndex;
                            if (ScrollbarSidebar) ScrollbarSidebar->AdjustSidebarForSelectLine();
                        }
                        break;
                    case sbDiary:
                        // Today's line in the middle of the bar.
                        if (const RDate Today = EditApp ? EditApp->DiaryToday() : GetTodayDate();
                            Option.DiaryYear == Today.Year) {
                            const int32_t Line = GetDayNo(Today) - GetDayNoOf(Today.Year, 1, 1);
                            Now.SidebarSelectViewLineNo = Line;
                            const int32_t LH = Sidebar ? Sidebar->Cust().LineHeight : SidebarCust.LineHeight;
                            const TRect& Body = EditRect->SideBarRects.BodyRect;
                            if (ScrollbarSidebar)
                                ScrollbarSidebar->SetSidebarScrollY(LH * Line - (Body.Bottom - Body.Top - LH) / 2);
                        }
                        break;
                    case sbFont:
                        Now.SidebarSelectViewLineNo = FFontNameIndex;
                        if (ScrollbarSidebar) ScrollbarSidebar->AdjustSidebarForSelectLine();
                        break;
                    case sbColor:
                    case sbCust:
                        if (EditParts) EditParts->ReflectMainWorkToSidebarPanels(Main);
                        break;
                    default: break;
                }
            }
            if (EditParts) EditParts->ReflectWinStyleToBars(CountsOtherwise);
            // The program's own edit boxes, memos and lists select and show their caret in the
            // main pane's colours.
            const RWorkStyle& S = Main->WorkStyle;
            PartsEditSelectColor = PartsMemoSelectColor = ListSelectionColor = S.SelectFontBackColor;
            PartsEditSelectOpacity = PartsMemoSelectOpacity = ListSelectionOpacity = S.SelectFontBackOpacity;
            PartsEditCaretColor = PartsMemoCaretColor = S.CaretColor;
            PartsEditCaretOpacity = PartsMemoCaretOpacity = S.CaretOpacity;
            PartsEditImeCaretColor = PartsMemoImeCaretColor = S.ImeCaretColor;
            PartsEditImeCaretOpacity = PartsMemoImeCaretOpacity = S.ImeCaretOpacity;
        } else if (!Main && Now.ShowSidebar) {
            Now.SidebarLineNoTextColor = 0xFF182040;
            Now.SidebarBackColor = 0xFFFFFFF9;
            Now.SidebarSelectBackColor = 0xFFFFAA55;
            Now.SidebarSelectBackOpacity = 0.5f;
            if (ScrollbarSidebar) ScrollbarSidebar->ReflectScrollbar();
        }
    }
    if (ExecuteDraw) EndStopDraw();

    TWork* Main = MainWork();
    if (Main && !(Printing || (EditApp && EditApp->Printing()))) {
        const TAppOption& Option = AppOption();
        FForm->HintVisible = Option.HintVisible;
        HintFontName = Option.HintFontName;
        HintFontSize = Option.HintFontSize;
        HintDelay = Option.HintInterval;
        ReflectHintColor();
        if (Option.SystemCaretEnable) Main->Caret->JumpSystemCaret();
        // The caret flashes again once the style is shown (a held key or an open menu keeps it).
        // The flash timer is shared: only the current window takes it, so a window applied in
        // the background does not take the flashing from the one being typed in.
        if (!EditApp || EditApp->Win == this) ::TimerFlashCaretStart(this);
        // A count of the whole text asked for while the style applied (another notation counts
        // otherwise) was held back until now: start it, or the label waits for it for good.
        if (auto* Info = dynamic_cast<TPartsDocumentInfo*>(DocumentInfo); Info && Now.ShowDocumentInfo)
            Info->RefreshDocumentInfo();
    }
    // The next paint is timed anew.
    if (EditDraw) EditDraw->SetDrawTime(0);
}

void TWin::ReflectShowBars(TEditTextFile* TextFile) {
    const TAppOption& O = AppOption();
    const RWinStyle& W = WinStyle;
    if (TextFile || !O.ShowFilebarWithoutFile) {
        Now.ShowSidebar = FSidebarShowingModeIsVisible;
        Now.SidebarKind = FSidebarShowingKind;
    } else {
        Now.ShowSidebar = true;
        Now.SidebarKind = sbFile;
    }
    const auto Bar = [&](TSidebarKind Kind) { return Now.ShowSidebar && Now.SidebarKind == Kind; };
    Now.ShowFilebar = Bar(sbFile);
    Now.ShowOutlinebar = Bar(sbOutline);
    Now.ShowFindbar = Bar(sbFind);
    Now.ShowBookmarkbar = Bar(sbBookmark);
    Now.ShowNotebar = Bar(sbNote);
    Now.ShowLibrarybar = Bar(sbLibrary);
    Now.ShowCharactorbar = Bar(sbCharacter);
    Now.ShowIdeabar = Bar(sbIdea);
    Now.ShowAibar = Bar(sbAi);
    Now.ShowDiarybar = Bar(sbDiary);
    Now.ShowFontbar = Now.ShowFontSizeUpButton = Now.ShowFontSizeDownButton = Now.ShowFontSizeStandardButton =
        Bar(sbFont);
    Now.ShowColorbar = Bar(sbColor);
    Now.ShowCustbar = Bar(sbCust);
    Now.ShowSidebarUseWork = Now.ShowOutlinebar || Now.ShowFindbar || Now.ShowBookmarkbar;
    Now.ShowSidebarTitle = Now.ShowSidebar && Now.SidebarKind != sbOutline;

    Now.ShowMainMenuBar = O.MainMenubarVisible && !W.OnlySidebarEditor;
    Now.ShowFileTab = !W.OnlySidebarEditor;
    Now.ShowMainMenuButton = O.MainMenuButtonVisible && Now.ShowFileTab;
    Now.ShowNewFileButton = O.FileTabNewFileButtonVisible && Now.ShowFileTab;
    Now.ShowActionbar = O.ActionbarVisible;
    Now.ShowToolbar = O.ToolbarVisible;
    Now.ShowStatusbar = O.StatusbarVisible && Now.ShowFileTab;

    // A placed part shows only where its place is shown.
    const auto PlaceShown = [&](TPartsPlace Place) {
        switch (Place) {
            case ppOnFileTab: return Now.ShowFileTab;
            case ppOnToolbar: return Now.ShowToolbar && !O.ToolbarOnFileTab;
            case ppOnStatusbar: return Now.ShowStatusbar;
        }
        return false;
    };
    const bool HasDocument = TextFile != nullptr;
    const TBigSizeFileKind Size = TextFile ? TextFile->BigSizeFileKind : bfkNormalSize;
    Now.ShowFindInput = Now.ShowFindbar || (O.FindInputVisible && HasDocument && PlaceShown(O.FindInputPlace));
    Now.ShowReplaceInput = Now.ShowFindbar && O.ReplaceInputVisible;
    Now.ShowStyleTab = O.StyleTabVisible && (!O.StyleTabOnStatusbar || Now.ShowStatusbar);
    Now.ShowStyleMenu = O.StyleMenuVisible && PlaceShown(O.StyleMenuPlace);
    Now.ShowDocumentInfo = O.DocumentInfoVisible && HasDocument && PlaceShown(O.DocumentInfoPlace);
    Now.ShowZoomSlider = O.ZoomSliderVisible && HasDocument && Size == bfkNormalSize && PlaceShown(O.ZoomSliderPlace);
    // The menu stands in for the slider on documents too big to zoom by dragging.
    Now.ShowZoomMenu = (O.ZoomMenuVisible && PlaceShown(O.ZoomMenuPlace)) ||
                       (O.ZoomSliderVisible && !Now.ShowZoomSlider && HasDocument && Size > bfkMiddleSize);

    if (Now.ShowSidebar) {
        Now.SidebarWidth = ScreenDpiScale(SidebarWidthOption(const_cast<TAppOption&>(O), Now.SidebarKind));
        Now.SidebarMinWidth = ScreenDpiScale(O.SidebarMinWidth);
    }
    Now.ShowFileGroup = Now.ShowFilebar;
    Now.ShowWritingSupportCategory = Now.ShowLibrarybar || Now.ShowCharactorbar || Now.ShowIdeabar;
    Now.ShowDiaryYearSelect = Now.ShowDiarybar;
    Now.ShowOptionCategory = Now.ShowOptionEdit = Now.ShowCustbar;
    if (Now.ShowFindInput) Now.FindInputOnFileTab = !Now.ShowFindbar;
}

RCust UiCustOfWinStyle(const RWinStyle& WinStyle, const TAppOption& Option) {
    RCust Cust;
    Cust.Init();
    Cust.FrontColor = WinStyle.FUiFrontColor;
    Cust.BackColor = WinStyle.FUiBackColor;
    Cust.AccentColor = WinStyle.FUiAccentColor;
    Cust.FontName = Option.UiFontName;
    Cust.FontSize = Option.UiFontSize;
    Cust.CalcOption();
    return Cust;
}

void TWin::ReflectWinStyleToUiColor(bool ToFormParts) {
    WinStyle.RefreshUiColor();
    const RCust Cust = UiCustOfWinStyle(WinStyle, AppOption());
    if (EditApp) EditApp->SetCustUi(Cust);
    if (FForm && ToFormParts) FForm->SetCust(Cust);

    // The right-button menus of the body and of the edit boxes and memos wear the UI colours.
    if (EditParts) CustPopupMenu = EditParts->GetCustPopupMenu();

    DialogCust = Cust;
    DialogCust.FontName = u"游ゴシック";
    DialogCust.GroundColor = DialogCust.BackColor;
    DialogCust.CalcOption();

    // The automatic kind shows the UI in the style's colours exchanged.
    const bool Exchanged = WinStyle.UiColorKind == uckAuto;
    Now.WinFrontColor = Exchanged ? Cust.BackColor : Cust.FrontColor;
    Now.WinBackColor = Exchanged ? Cust.FrontColor : Cust.BackColor;
    Now.WinGroundColor = Exchanged ? Cust.HalfFrontColor : Cust.HalfBackColor;
    Now.WinToolFrontColor = Exchanged ? Cust.QuarterBackColor : Cust.QuarterFrontColor;
    Now.WinToolBackColor = Exchanged ? Cust.QuarterFrontColor : Cust.QuarterBackColor;
    Now.WinAccentColor = Cust.AccentColor;
}

void TWin::ReflectHintColor() {
    const bool Exchanged = WinStyle.UiColorKind == uckAuto;
    const TAlphaColor Front = Exchanged ? WinStyle.FUiBackColor : WinStyle.FUiFrontColor;
    const TAlphaColor Back = Exchanged ? WinStyle.FUiFrontColor : WinStyle.FUiBackColor;
    // A hint colour the writer chose (one other than the option's default) stands; otherwise the
    // hints wear the interface's colours.
    const TAppOption& O = AppOption();
    const bool OwnText = O.HintTextColor != OptionDefaults[oiHintTextColor].DefaultC;
    const bool OwnBack = O.HintBackColor != OptionDefaults[oiHintBackColor].DefaultC;
    HintBackColor = OwnBack ? O.HintBackColor : Back;
    HintTextColor = OwnText ? O.HintTextColor : BlendAlphaColor(Front, HintBackColor, 0.25f);
    HintFrameColor = BlendAlphaColor(HintTextColor, HintBackColor, 0.5f);
}

void TWin::ReflectMainWorkStyleToSidebar(TWork* Work) {
    if (!Work) return;
    const RWorkStyle& S = Work->WorkStyle;
    Now.SidebarFontName = S.NormalFontName;
    // The sidebar's lists wear the page's colours, but must stay readable where the page's text
    // or ground is "no colour".
    Now.SidebarTextColor = S.NormalFontTextColor;
    Now.SidebarBackColor = S.NormalFontBackColor;
    ReadableCustColors(Now.SidebarTextColor, Now.SidebarBackColor);
    Now.SidebarSelectTextColor = S.SelectFontTextColor;
    Now.SidebarSelectBackColor = S.SelectFontBackColor;
    Now.SidebarSelectBackOpacity = S.SelectFontBackOpacity;
    Now.SidebarKeywordTextColor = S.KeywordFontTextColor;
    Now.SidebarKeywordBackColor = S.KeywordFontBackColor;
    Now.SidebarKeywordBackOpacity = S.KeywordFontBackOpacity;
    Now.SidebarKeywordLine = S.KeywordFontLineProperty;
    Now.SidebarLineNoFontName = S.LineNoFontName;
    Now.SidebarLineNoBackColor = S.LineNoBackColorIsSameNormalFontBackColor ? Now.SidebarBackColor : S.LineNoBackColor;
    Now.SidebarLineNoBackOpacity = S.LineNoBackOpacity;
    Now.SidebarLineNoTextColor =
        BlendAlphaColor(Now.SidebarLineNoBackColor, S.LineNoTextColor, S.SidebarLineNoTextColorRatio);
    Now.SidebarLineNoDivideLine = S.LineNoDivideLineProperty;
    RLineProperty Tree;
    Tree.Init();
    switch (S.OutlinebarTreelineKind) {
        case tlkSolid: Tree.LineKind = lkSolid; break;
        case tlkDot: Tree.LineKind = lkDot; break;
        case tlkFat:
            Tree.LineKind = lkSolid;
            Tree.LineWidthRatio = 0.2f;
            break;
        case tlkNone: break;
    }
    if (S.OutlinebarTreelineKind != tlkNone) Tree.Color = Now.SidebarTextColor;
    Now.SidebarOutlineTreeLineProperty = Tree;
}

void TWin::ReflectWinStyle(bool ExecuteAnalyze) {
    Now.Init();
    Now.Pain = pnBody;
    ReflectAllWorkStyle(ExecuteAnalyze, false, false, false);
}

// Panes (`ReflectAllWorkStyle`, private, shared by both forms of `ReflectWinStyle`): bind, then
// from the highest pane down, stopping at a missing one: `RWorkNow` reset; for the main pane the
// sidebar's line-number switch, `OutlinebarTreeEnable` and the document-information label (its
// kind: the pane style's `DocumentInfoKind` while the style tab is on the status bar, else
// `dikAll`, unless a click on the label is switching it; its width; its accent: the style's
// selection colour; without a document it is cleared); a sub pane takes the built-in style of its
// window-style entry's `WorkBaseStyleName`; a pane without paper follows the printer as its
// preview (`SetPreview(DrawPlatform == dpPrint)`, which does nothing when unchanged); its
// analysis reports to the caption; `ReflectWorkStyle` with the document's stored node-only
// heading when the stored location is restored, else with the node being edited; for the main pane the view position: with `ReflectDocumentLocation` and a stored
// location the caret jumps to it (`JumpStringPoint`, as the caret engine names it) and the stored
// scroll amounts are set (a pane wrapped at a fixed length without paper first at character
// scroll 0), the scrollbar marks refreshed and, with the fixed heading,
// `ReflectHeadingFixAndSidebar(mcLeap)`; else with `ScrollAdjustForCaret` or a free caret
// `AdjustForCaret(true)` and the default column. The one-flag `ReflectWinStyle(ExecuteAnalyze)`
// (layout and its tests) resets `Now` and runs the same pane loop without scroll flags.
void TWin::ReflectAllWorkStyle(bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                               bool ReflectDocumentLocation) {
    FHighWorkPain = WinStyle.GetHighWorkPain();
    EditWork->ReflectWorks();
    const TAppOption& Option = AppOption();
    // The panes' visible ranges read the editor area: the window parts are laid out first.
    EditRect->WindowRect = WindowRect;
    EditRect->RefreshPartsRect(false);
    // A pane the division no longer has is gone already: its record goes with it.
    for (int32_t P = FHighWorkPain + 1; P < TWorkPainCount; ++P) EditRect->WorksRects[P] = RWorkRects();
    for (int32_t P = FHighWorkPain; P >= wpMain; --P) {
        TWork* Work = GetWork(TWorkPain(P));
        if (!Work) break;
        Work->Now.Init();
        const RWorkStyle& S = Work->WorkStyle;
        if (P == wpMain) {
            const TSidebarKind Kind = Now.SidebarKind;
            Now.SideBarLineNoVisible =
                Now.ShowSidebar && (Kind == sbFile || Kind == sbCust || (Kind == sbFind && Option.FindbarLineNoVisible) ||
                                    (Kind == sbOutline && S.OutlinebarLineNoVisible) ||
                                    (Kind == sbBookmark && Option.BookmarkbarLineNoVisible));
            Now.OutlinebarTreeEnable = Now.ShowSidebar && Kind == sbOutline && S.OutlineEnable &&
                                       (S.OutlineKind == okLevelHeader || S.OutlineKind == okMarkup) &&
                                       Work->Analyze->HeadingInfoList() != nullptr;
            // The label shows the style's kind of information (all of it while the style tab is
            // not on the status bar), unless a click on it is switching the kind right now.
            if (auto* Label = dynamic_cast<TPartsDocumentInfo*>(DocumentInfo)) {
                if (!DocumentInfoBinding) DocumentInfoBinding = std::make_unique<TWinDocumentInfo>(this);
                DocumentInfoBinding->ReflectWin();
                if (!Label->Info().DocumentInfoKindToggling)
                    Label->Info().DocumentInfoKind = Option.StyleTabOnStatusbar ? S.DocumentInfoKind : dikAll;
                Now.DocumentInfoWidth = Label->GetPartsWidth();
                RCust Cust = Label->Cust();
                Cust.AccentColor = S.SelectFontBackColor;
                Label->SetCust(Cust);
            }
        } else {
            // A sub pane always shows the built-in style its entry is based on.
            SetDefaultWorkStyle(WinStyle.WorkStyles[P].WorkBaseStyleName, Work->WorkStyle);
        }
        if (!Work->WorkStyle.PaperVisible) Work->SetPreview(DrawPlatform == dpPrint);
        Work->Analyze->OnMessage = OnDocumentMessage;
        const TEditFileOption* FileOption = Work->TextFile ? Work->TextFile->Option() : nullptr;
        // The node stored with the document is where its view is restored; any other pass keeps
        // the node being edited (the caret's, or an empty node's heading, which holds no caret).
        // The stored one is only written on closing, so a resize or an option would otherwise put
        // the node of the document's opening back and pull the caret into it.
        const TEditWorkStartEnd& Range = *Work->StartEnd;
        const int32_t NodeStringNo =
            ReflectDocumentLocation ? (FileOption ? FileOption->DocumentLocation.HeadingStringNoForNodeOnlyMode : -1)
            : Work->DocumentChanged() ? -1
            : Range.EditStartStringNo() < 0 && Range.EditHeadingStringNo() >= 0 ? Range.EditHeadingStringNo()
            : Work->Caret ? Work->Caret->StringPoint().StringNo
                          : -1;
        // A loaded document's panes show their first page at once; the rest of their text is
        // analysed after the first paint.
        FFirstPageOnly = FFileBootLoading && !FCompletingFirstPage;
        const bool Analyze = ExecuteAnalyze || (FCompletingFirstPage && Work->Analyze->StringLimit() >= 0);
        ReflectWorkStyle(Work, Analyze, ScrollReset, ScrollAdjustForCaret, true, false, NodeStringNo);
        FFirstPageOnly = false;
        if (P == wpMain) {
            ReflectMainWorkLocation(Work, ScrollAdjustForCaret, ReflectDocumentLocation);
            // The stored place led the view near the end of what was analysed (or past it, the
            // scroll then held at that end): the whole text, and the place again.
            if (FirstViewLeavesAnalysedLines(*Work)) {
                ReflectWorkStyle(Work, true, ScrollReset, ScrollAdjustForCaret, true, false, NodeStringNo);
                ReflectMainWorkLocation(Work, ScrollAdjustForCaret, ReflectDocumentLocation);
            }
        }
    }
    // The bars' caret marks read the caret's column from the lines: a pane's bars were refreshed
    // before the window's rectangles, so the marks are taken again once every pane is laid out.
    // A pass for the printer or an export leaves the window's bars as they are.
    for (int32_t P = wpMain; DrawPlatform != dpPrint && DrawPlatform != dpExport && P <= FHighWorkPain; ++P)
        if (TWork* Work = GetWork(TWorkPain(P)); Work && Work->ScrollbarBody) Work->ScrollbarBody->ReflectMark(false);
}

bool TWin::FirstViewLeavesAnalysedLines(const TWork& Work) const {
    if (!Work.Analyze->AnalyzedPartly()) return false;
    const RWorkNow& N = Work.Now;
    // A table shows the lines of the rows its visible partitions hold (none without rows).
    const TEditWorkStartEnd& SE = *Work.StartEnd;
    const int32_t ViewEnd = Work.WorkStyle.CellEnable ? std::min(SE.FCellBuildEndLineNo, SE.ViewEndLineNo()) : SE.ViewEndLineNo();
    // A table's pages are those of its rows: with every row of the text in the tables, the page
    // counts are final.
    const bool PagesFinal = Work.WorkStyle.CellEnable && Work.Analyze->CellRowsComplete();
    return ViewEnd + std::max(N.LineCountInPaper, N.LineCountInPage) >= Work.Analyze->LineCount() ||
           (Work.Nombre && !PagesFinal && Work.Nombre->WaitsForMinimumCount(Work.WorkStyle));
}

int32_t TWin::FirstPageStringLimit(const TWork* Work) const {
    // Every string gives at least one line, so the lines of the papers the editor area can show,
    // twice over, bound the strings the first view needs; the view is checked against what was
    // analysed once it is laid out. A cell style's markup strings give no line and its cells
    // stand side by side: twice as many again (its tables end at a row, see
    // TEditWorkAnalyze::AnalyzeCellStringsUpToRow). Node-only mode shows a section that may lie
    // anywhere.
    const RWorkNow& N = Work->Now;
    if (N.NodeOnlyMode) return -1;
    // The sidebar's outline, bookmark and find lists and chapter numbers in the line-number
    // column (sized by the headings) of the main pane read the whole tables. (Page numbers that
    // show totals leave those sections out until the rest is analysed.)
    const RWorkStyle& S = Work->WorkStyle;
    const bool Main = Work->WorkPain == wpMain;
    if (Main && ((Now.ShowSidebar && Now.ShowSidebarUseWork) || (S.LineNoVisible && S.LineNoKind == blnkChapter)))
        return -1;
    int64_t Lines = std::max(N.LineCountInPage, 1) + 2;
    if (N.PaperVisible) {
        const TRect& E = EditRect->EditorRect;
        const int32_t Pitch = N.PaperArrangeVertical ? N.PaperHeight + N.PaperInterval : N.PaperWidth + N.PaperInterval;
        const int32_t Extent = N.PaperArrangeVertical ? E.Bottom - E.Top : E.Right - E.Left;
        if (Pitch <= 0) return -1;
        Lines = static_cast<int64_t>(std::max(Extent, 0) / Pitch + 2) * std::max(N.LineCountInPaper, 1);
    }
    const int64_t Limit = (Work->WorkStyle.CellEnable ? 4 : 2) * Lines + 256;
    // A short text is analysed whole: the saving would not pay for the second pass. So is a
    // document reopened at a place past the first strings: the main pane's caret leads the
    // other panes there as soon as it is placed.
    if (Limit * 4 > Work->Analyze->StringCount()) return -1;
    const TEditFileOption* FileOption = Work->TextFile ? Work->TextFile->Option() : nullptr;
    if (FileOption && !FileOption->DocumentLocation.IsEmpty() && int64_t(FileOption->DocumentLocation.StringNo) * 2 >= Limit)
        return -1;
    // A bookmark mark beside a line number is placed in the column's head space, which is
    // measured on the whole text's line count: a first view that may show one is drawn from the
    // whole analysis.
    if (const TNumberList* Bookmarks = Work->Analyze->BookmarkList;
        Main && S.LineNoVisible && S.BookmarkLineNoVisible && S.LineNoKind != blnkOnlyBookamrkMark && Bookmarks)
        for (int32_t i = 0; i < Bookmarks->Count(); ++i)
            if (Bookmarks->Number(i) < Limit) return -1;
    return static_cast<int32_t>(Limit);
}

bool TWin::FirstPageAnalysisPending() const {
    for (int32_t P = wpMain; P <= FHighWorkPain; ++P)
        if (const TWork* Work = GetWork(TWorkPain(P)); Work && Work->Analyze->StringLimit() >= 0) return true;
    return false;
}

void TWin::CompleteFirstPageAnalysis() {
    if (!FirstPageAnalysisPending()) return;
    // The panes' styles are applied again as at boot, the panes analysed early with the whole
    // analysis and the others over their analysed text (a pane's fonts, sizes and string
    // settings are the window's while it is applied, the main pane's last). The bars, sidebar
    // and document information read the main pane's tables: when that pane was one of them, the
    // window's whole style is applied (but not inside an application under way, which goes on
    // to read them itself).
    const TWork* Main = MainWork();
    const bool Window = FForm && Main && Main->Analyze->StringLimit() >= 0 && !FReflectStyleExecuting;
    BeginStopDraw();
    FCompletingFirstPage = true;
    if (Window)
        ReflectWinStyle(false, false, false, false, false);
    else
        ReflectAllWorkStyle(false, false, false, false);
    FCompletingFirstPage = false;
    EndStopDraw();
}

void TWin::CompleteFirstPageAnalysisLater() {
    if (!FirstPageAnalysisPending()) return;
    Vcl_RunOnMainThread([this, Life = std::weak_ptr<const bool>(FLife)] {
        if (!Life.expired()) CompleteFirstPageAnalysis();
    });
}

void TWin::ReflectMainWorkLocation(TWork* Work, bool ScrollAdjustForCaret, bool ReflectDocumentLocation) {
    const TEditFileOption* FileOption = Work->TextFile ? Work->TextFile->Option() : nullptr;
    const bool Stored = FileOption && !FileOption->DocumentLocation.IsEmpty();
    if (ReflectDocumentLocation && Stored) {
        const RDocumentLocation& Location = FileOption->DocumentLocation;
        // A document wrapped at a fixed length starts at the line's head.
        if (!Work->WorkStyle.PaperVisible && Work->WorkStyle.WrapKind == wrLength) Work->Scroll->SetScrollCharVolume(0);
        Work->Caret->JumpStringPoint(GetDocumentLocationStringPoint(Location), cdNone, mcNormal);
        Work->Scroll->SetScrollVolume(Location.ScrollVolume());
        Work->ScrollbarBody->ReflectMark(false);
        if (Work->Now.HeadingFixVisible) Work->Caret->ReflectHeadingFixAndSidebar(mcLeap);
    } else if (ScrollAdjustForCaret || Work->WorkStyle.FreeCaretEnable) {
        Work->Scroll->AdjustForCaret(true);
        Work->Caret->RefreshDefaultColPosition();
    }
    RefreshRectAndScrollbars(true);
}

void TWin::ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze) {
    if (!Work) return;
    // A plain re-application keeps showing the caret's section in node-only mode.
    ReflectWorkStyle(Work, ExecuteAnalyze, false, false, true, false, Work->Caret->StringPoint().StringNo);
    // Every change of the focused pane (a key, a click in the other pane) comes through here:
    // the document-information label shows the pane the writer now works in, its caret, its
    // selection and its document's count.
    if (Work == FocusWork() && DocumentInfoBinding && DocumentInfoBinding->BoundWork() != Work)
        DocumentInfoBinding->ReflectWork(Work, false);
}

// `ReflectWorkStyle(Work, ExecuteAnalyze, ScrollReset, ScrollAdjustForCaret, ExecuteReCalcCaret,
// ExecuteDraw, StringNoForNodeOnlyMode)` (the two-flag form passes false, false, true, false and
// the caret's string): sets the text routines' switches (`StrOption`'s three, the script trigger,
// bracket and divider); the derived state (`ReflectWorkNowSwitches`); the focused pane's read-only
// state detaches the form's input method (`SetStopIme`); the picture (shown only while the style
// names one); the zoom slider and menu hidden
// when only paper zooms (`ZoomOnlyPaperVisible`) or the font size is automatic, without paper; with
// paper and not printing `PaperInterval` (DPI-scaled) and the paper (below); sizes and fonts;
// `PaperOutMargin` (DPI-scaled × zoom); the free caret stays off under a stream selection;
// page-number sizes; wrap options; `AnalyzeAndRefresh`; page
// numbering. In `AnalyzeAndRefresh` a pane that shows the fixed heading outside node-only mode
// takes the heading of the caret's chapter (`ReflectHeadingFixAndSidebar`) once the caret is
// recomputed, so a resize or an option does not put the document's first chapter back in the band.
void TWin::ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                            bool ExecuteReCalcCaret, bool ExecuteDraw, int32_t StringNoForNodeOnlyMode) {
    if (!Work) return;
    const TFlagScope Applying(FReflectStyleExecuting);
    if (ExecuteDraw) BeginStopDraw();
    const RWorkStyle& S = Work->WorkStyle;
    RWorkNow& N = Work->Now;
    const bool PrintingNow = DrawPlatform == dpPrint;
    StrAdvancedUnicodeEnable = S.AdvancedUnicodeEnable;
    StrTabLength = S.TabLength;
    StrVerticalRowChar = S.VerticalRowChar;
    SerifuTriggerKind = S.SerifuTriggerKind;
    SerifuKakko = S.SerifuKakko;
    SerifuDivider = S.SerifuDivider;

    ReflectWorkNowSwitches(*this, *Work);
    // A read-only pane takes no input method.
    if (FForm && IsFocusWork(Work)) FForm->SetStopIme(N.StopEdit);
    ReflectHighSpeedScrollSwitches(*this, *Work);
    if (Work->Caret) Work->Caret->ResetLastMoveCaretType();
    const String BackImage = PageBackImagePath(S.PageBackImageFileName);
    ProvideShippedPageBackImage(BackImage);
    Work->LoadPageBackBitmap(BackImage);
    N.PageBackImageEnable = !BackImage.empty() && Work->BackImageBitmap() != nullptr;
    N.PageBackImageFileName = N.PageBackImageEnable ? BackImage : String();
    // Without a picture behind them the line numbers need a ground of their own. A clear band's
    // colour was never meant to be seen (the numbers' colour suits the page, not it): the band
    // takes the page's ground, which is what showed through it.
    if (!N.PageBackImageEnable && S.LineNoBackOpacity == 0) {
        Work->WorkStyle.LineNoBackOpacity = 1;
        Work->WorkStyle.LineNoBackColor = S.NormalFontBackColor;
    }
    if ((AppOption().ZoomOnlyPaperVisible || S.NormalFontSizeAutoEnable) && !N.PaperVisible)
        Now.ShowZoomSlider = Now.ShowZoomMenu = false;
    // The style's paper on the current printer.
    if (N.PaperVisible && !PrintingNow) {
        N.PaperInterval = ScreenDpiScale(S.PaperInterval);
        SelectPaneTargetPaper(S.PaperSizeKind, S.PaperPortrait);
    }
    EditSize->RefreshWorkSizeBeforeInitFont();
    const int32_t OldFontHeight = N.FontHeight, OldCharWidth = N.CharWidth;
    InitWorkFont(*this, *Work);
    // The laid-out lines kept for drawing hold their characters' sizes in the font they were
    // laid out with: lines of a style with other metrics are laid out again.
    if (N.FontHeight != OldFontHeight || N.CharWidth != OldCharWidth)
        Work->Analyze->LineInfoList()->ClearAllViewLineCash();
    // A stream selection keeps the free caret off (the selection's rule) across a new style too:
    // else the caret of an unchanged selection would move on the manuscript grid.
    if (Work->Select && Work->Select->Selected() && !Work->Select->BoxSelectMode()) N.FreeCaretEnable = false;
    if (N.PaperVisible && !PrintingNow) N.PaperOutMargin = static_cast<int32_t>(ScreenDpiScale(S.PaperOutMargin) * N.ZoomRatio);
    RWorkSize& Size = EditSize->WorkSizes[Work->WorkPain];
    Size.FWin = this;
    Size.FWork = Work;
    Size.RefreshSizeBeforeLoadFile();
    // The page-number sizes read the paper and page sizes just computed.
    RefreshNombreSizes(*this, *Work);
    ReflectHighSpeedScrollSwitches(*this, *Work);
    InitOptionOfWork(*this, *Work);
    // The sidebar's rows are made in this pass, with the colours of the main pane's style (its
    // keyword marks among them): the window takes them now, not only once every pane is applied,
    // or the outline would show the keywords in the colours of the style before.
    if (Work->WorkPain == wpMain && Now.ShowSidebar && !PrintingNow) ReflectMainWorkStyleToSidebar(Work);
    AnalyzeAndRefresh(Work, ExecuteAnalyze, ScrollReset, ScrollAdjustForCaret, ExecuteReCalcCaret,
                      StringNoForNodeOnlyMode);
    if (Work->Nombre) Work->Nombre->ReflectWorkStyleToNombre(Work->WorkStyle);
    if (ExecuteDraw) EndStopDraw();
}

void TWin::AnalyzeAndRefresh(TWork* Work, bool ExecuteAnalyze) {
    if (!Work) return;
    AnalyzeAndRefresh(Work, ExecuteAnalyze, false, false, true, Work->Caret->StringPoint().StringNo);
}

// `AnalyzeAndRefresh(Work, ExecuteAnalyze, ScrollReset, ScrollAdjustForCaret, ExecuteReCalcCaret,
// StringNoForNodeOnlyMode)` (the two-flag form passes false, false, true and the caret's string):
// string analysis; the edit range; the view's top remembered (`ViewStartStringPoint`,
// `ViewStartPaperRatio`); `LineNoMaxHankakuLength` (the estimate); sizes after loading and wrap
// widths; line analysis; `LineNoHeadSpaceWidth` when line numbers and bookmark marks share the
// column; edit lines; table cells numbered from `LineNoStartOffset`; the heading of the fixed bar
// when none is set; caret recomputed; scroll and caret reset with `ScrollReset` or when node-only
// mode changed against `FOldWinStyle`'s focused pane; character scroll cleared under an automatic
// font size; view lines; the caret moved onto a cell when cells were just turned on;
// `WrapOutVisible` off when the body breaker fell back to its minimum length; the view tables (and
// the sidebar's, the fixed heading's); with `ExecuteAnalyze` and `ScrollAdjustForCaret` the caret
// brought into view when it was visible, the paper view changed or node-only mode is on, else the
// remembered text back at the view's top (`AdjustForViewStartStringPoint`); the body scrollbar
// sizes (DPI-scaled) and the pane's scrollbar; `FOldWinStyle := WinStyle`. Whether the caret was
// visible is `EditRect->IsCaretRectInWorkWrea()` (the caret engine has no `IsCaretView`).
void TWin::AnalyzeAndRefresh(TWork* Work, bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                             bool ExecuteReCalcCaret, int32_t StringNoForNodeOnlyMode) {
    if (!Work) return;
    const TFlagScope Analyzing(FAnalyzing);
    const RWorkStyle& S = Work->WorkStyle;
    RWorkNow& N = Work->Now;
    const RWorkStyle& Old = FOldWinStyle.WorkStyles[FFocusWorkPain];
    const bool HasText = Work->Analyze->TextList != nullptr;
    if (ExecuteAnalyze && HasText) {
        const TStartPhase Phase(spAnalysis);
        Work->Analyze->SetStringLimit(FFirstPageOnly ? FirstPageStringLimit(Work) : -1);
        Work->Analyze->AnalyzeStringInfo(0);
    }
    Work->StartEnd->RefreshEditStartEndStringNo(StringNoForNodeOnlyMode);
    const RStringPoint ViewStart = Work->StartEnd->ViewStartStringPoint();
    const float ViewStartPaperRatio = Work->StartEnd->ViewStartPaperRatio();
    N.LineNoMaxHankakuLength = S.LineNoHankakuLength > 0 ? S.LineNoHankakuLength : GetLineNoHankakuLength(Work);
    EditSize->WorkSizes[Work->WorkPain].RefreshSizeAfterLoadfileBeforeAnalyze();
    {
        const TStartPhase Phase(spLayout);
        InitWrapWidthOfWork(*this, *Work);
    }
    if (ExecuteAnalyze && HasText) {
        const TStartPhase Phase(spAnalysis);
        Work->Analyze->AnalyzeLineInfo();
        // Row heights and joined cells are known only once the cells' lines are.
        if (S.CellEnable && Work->Analyze->CellInfoList())
            Work->Analyze->CellInfoList()->RfreshCellInfosAfterAdd(S.LineNoStartOffset);
    }
    if (S.LineNoVisible && S.BookmarkLineNoVisible && S.LineNoKind != blnkOnlyBookamrkMark)
        N.LineNoHeadSpaceWidth = N.LineNoWidth -
                                 GetTextDrawWidth(IntToStr(Work->Analyze->LineCount() + 1), S.LineNoFontName,
                                                  N.LineNoFontHeight, S.Vertical) -
                                 N.LineNoMarginRight;
    Work->StartEnd->RefreshEditStartEndLineNo();
    if (S.OutlineEnable && N.HeadingStringNo < 0)
        if (const THeadingInfoList* Headings = Work->Analyze->HeadingInfoList())
            N.HeadingStringNo = Work->Caret->StringPoint().StringNo < Headings->TopHeadingStringNo
                                    ? -1
                                    : Headings->TopHeadingStringNo;
    const bool CaretWasVisible = EditRect->IsCaretRectInWorkWrea();
    // A pane bound to another document (a style that names a file of the pane's own, or no longer
    // does) holds the caret and selection of the text it showed before: they start at the top of
    // this one, or the next key would be typed past a line's end.
    const bool DocumentChanged = Work->TakeDocumentChanged();
    if (DocumentChanged && Work->Select) {
        Work->Select->SetSelected(false);
        Work->Select->SetBoxSelectMode(false);
        Work->Select->SetSelectStartStringPoint(RStringPoint());
        Work->Select->SetSelectEndStringPoint(RStringPoint());
    }
    if (ExecuteReCalcCaret && !DocumentChanged) Work->Caret->ReCalcCaretAfterLayout();
    // Turning node-only mode on or off shows another range of the text: start at its top.
    if (ScrollReset || DocumentChanged || (Old.OutlineEnable && Old.NodeOnlyMode) != N.NodeOnlyMode) {
        Work->Scroll->Reset();
        Work->Caret->Reset();
    }
    // The fixed heading shows the chapter the caret is in, also after a new application (a
    // resize, an option), not the document's first chapter.
    if (N.HeadingFixVisible && !N.NodeOnlyMode) Work->Caret->ReflectHeadingFixAndSidebar(mcNormal);
    if (S.NormalFontSizeAutoEnable) Work->Scroll->ClearScrollCharVolume();
    Work->StartEnd->RefreshViewStartEndLineNo();
    if (FirstViewLeavesAnalysedLines(*Work)) {
        // The first view reaches near the end of what was analysed, or its page numbers read
        // counts of the whole text: the whole text, now.
        FFirstPageOnly = false;
        AnalyzeAndRefresh(Work, ExecuteAnalyze, ScrollReset, ScrollAdjustForCaret, ExecuteReCalcCaret,
                          StringNoForNodeOnlyMode);
        return;
    }
    if (S.CellEnable && !Old.CellEnable) Work->Caret->AdjustStringPointForCellEnable();
    N.WrapOutVisible = S.WrapOutVisible && S.WrapKind != wrNone && !Work->Wrap->WrapBody.IsWrapLengthMin();

    {
        const TStartPhase Phase(spLayout);
        RefreshView(Work, true, false, false, false, false);
    }
    if (N.HeadingFixVisible) Work->View->RefreshViewTableHeadingFix();
    // The sidebar lists the main pane's document.
    if (Work->WorkPain == wpMain && Now.ShowSidebar) {
        Work->View->RefreshViewTableSidebar();
        Work->Wrap->RefreshCharSizeSideBar();
    }

    if (ExecuteAnalyze && ScrollAdjustForCaret) {
        if (CaretWasVisible || N.PaperVisible != Old.PaperVisible || N.NodeOnlyMode)
            Work->Scroll->AdjustForCaret(true);
        else
            Work->Scroll->AdjustForViewStartStringPoint(ViewStart, ViewStartPaperRatio);
    }
    Now.ScrollbarBodyActiveSize = ScreenDpiScale(S.BodyScrollbarActiveSize);
    Now.ScrollbarBodyDeactiveSize =
        ScreenDpiScale(S.BodyScrollbarSizeNoChange ? S.BodyScrollbarActiveSize : S.BodyScrollbarDeactiveSize);
    // The bars take the new ranges.
    if (Work->ScrollbarBody) {
        Work->ScrollbarBody->ReflectScrollbar();
        Work->ScrollbarBody->ReflectMark(false);
    }
    FOldWinStyle = WinStyle;
}

// --- Line-number column ------------------------------------------------------------------------

namespace {

int32_t Digits(int64_t Count) { return static_cast<int32_t>(std::to_string(std::max<int64_t>(Count, 0)).size()); }

}  // namespace

int32_t TWin::GetLineNoHankakuLength(TWork* Work) {
    if (!Work) return 4;
    return GetLineNoHankakuLength(Work, BodyLineNoKindToAllLineNoKind(Work->WorkStyle.LineNoKind), true);
}

int32_t TWin::GetLineNoHankakuLength(TWork* Work, TAllLineNoKind AllLineNoKind, bool MaybeEnable) {
    if (!Work) return 4;
    TEditWorkAnalyze& A = *Work->Analyze;
    const RWorkNow& N = Work->Now;
    const THeadingInfoList* Headings = A.HeadingInfoList();
    const int32_t HeadingCount = Headings ? Headings->Count() : 0;
    // Before wrapping, a string is taken as 5 lines (10 when wrapped at a fixed length).
    const auto EstimatedLines = [&] {
        int64_t Strings = Work->StartEnd->EditTextCount();
        if (Strings <= 0) Strings = A.StringCount();
        return Strings * (N.WrapHankakuLengthEnable ? 10 : 5);
    };
    int32_t Length = 4;
    switch (AllLineNoKind) {
        case nkSimpleIndex: Length = MaybeEnable ? 4 : Digits(HeadingCount); break;
        case nkLineNo:
        case nk5LineNo:
        case nk10LineNo: Length = MaybeEnable ? Digits(EstimatedLines()) : Digits(A.LineCount()); break;
        case nkStringNo:
            if (MaybeEnable && N.NodeOnlyMode) {
                int64_t MaxOfChapter = 0;
                for (int32_t I = 0; I < HeadingCount; ++I)
                    MaxOfChapter = std::max<int64_t>(MaxOfChapter, Headings->Item(I)->StringCountOfNode);
                Length = Digits(4 * MaxOfChapter);
            } else {
                Length = Digits(A.StringCount());
            }
            break;
        case nkPageNo:
        case nkPageNoWithLineNoInPage:
            if (MaybeEnable) {
                const int64_t PerPage = std::max(N.LineCountInPage, 1);
                Length = Digits((EstimatedLines() + PerPage - 1) / PerPage) + 2;
            } else {
                Length = Digits(Work->StartEnd->PageCount()) + 2;
            }
            break;
        case nkChapter: {
            const int32_t Level = Headings ? Headings->MaxOutlineLevel : 0;
            Length = Digits(HeadingCount) + (Level < 2 ? 2 : 2 * Level);
            if (Work->WorkStyle.OutlinebarLineNoChapterDai) Length += 2;
            break;
        }
        case nkSceneNumber: Length = MaybeEnable ? 3 : Digits(HeadingCount); break;
        case nkBodyHeading: Length = 32; break;
        default: break;
    }
    return std::max(Length, 4);
}

TWritingSupportList* TWin::GetWritingSupportList(TSidebarKind Kind) {
    if (!CurrentTextFile) return nullptr;
    TWritingSupportList* List = nullptr;
    switch (Kind) {
        case sbCharacter: List = CurrentTextFile->CharactorList(); break;
        case sbLibrary: List = CurrentTextFile->LibraryList(); break;
        case sbIdea: List = CurrentTextFile->IdeaList(); break;
        default: return nullptr;
    }
    // One stored category choice serves the three bars and every document: the list filters by
    // it, so the drop-down that shows it and the lines shown always agree (also after a restart or
    // another document). A choice past this list's categories shows every item.
    if (List) {
        const int32_t Category = AppOption().WritingSupportCategoryIndex;
        List->SetCategoryIndex(Category > 0 && Category <= List->GetCategoryCount() ? Category : 0);
    }
    return List;
}
