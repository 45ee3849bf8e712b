#pragma once
// TWin: the object of one editor window. Each editor form owns one; it owns the window's engines
// (the panes of its documents, the documents, the sizes) and is the hub through which they reach
// each other: every engine keeps a back reference to its TWin and asks it for the panes, the
// window style, the stop-draw bracket and the busy state. The application object's Win always
// names the TWin of the active window.
//
// A TWin can live without a form (page layout and its tests make one on its own): it then lays
// out its panes but never paints; repaints are counted in PaintCount either way.
//
// Painting: state changes that would paint several times run inside the stop-draw bracket, and
// only the outermost EndStopDraw paints, once. Input is taken only while EnableMouseKey: not
// while a document loads, a style is applied, lines are analysed, the window draws or edits, or
// the application prints.
//
// Applying a style runs here in the order the panes need it: binding documents and styles to the
// panes (TEditWork::ReflectWorks), resetting the state records, then per pane the state switches,
// sizes, fonts, page-number sizes, wrap options, analysis, wrap widths, wrapping and the view.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Cust.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "layout/Edit_Now.h"
#include "settings/Edit_StyleWin.h"

class TEditDraw;
class TEditFile;
class TEditTextFile;
class TEditRect;
class TEditSize;
class TEditWork;
class TFormParts;
class TPartsBase;
class TStringList;
class TWork;
class TWritingSupportList;

class TWin {
public:
    // A window without a form (layout and its tests).
    TWin();
    // The window of an editor form: it becomes the application's current window, and the
    // documents' messages go to RefreshCaptionbarEvent (the form's caption bar).
    TWin(TFormParts* AForm, std::function<void(const String&)> RefreshCaptionbarEvent);
    TWin(const TWin&) = delete;
    TWin& operator=(const TWin&) = delete;
    virtual ~TWin();

    RWinNow Now;
    RWinStyle WinStyle;
    RWinStyle OldWinStyle;
    TWorkPain FHighWorkPain = wpMain;
    TWorkPain FFocusWorkPain = wpMain;
    std::unique_ptr<TEditSize> EditSize;
    // The window's rectangle store (made after EditSize).
    std::unique_ptr<TEditRect> EditRect;
    // The window's renderer (made after EditRect).
    std::unique_ptr<TEditDraw> EditDraw;
    std::unique_ptr<TEditWork> EditWork;
    // The documents of the window and the current one.
    std::unique_ptr<TEditFile> EditFile;

    // The editor form's client rectangle (kept by the window rectangles once they exist).
    TRect WindowRect;
    // The form's client rectangle into WindowRect and the rectangle store's.
    void SetWindowRect(const TRect& Rect);
    // The document shown: EditFile's current document (a window without a form may set it
    // itself); not owned.
    TEditTextFile* CurrentTextFile = nullptr;
    // Messages of the documents' analysis.
    std::function<void(const String&)> OnDocumentMessage;
    // The application's print state: a print job is under way; it goes to a PDF printer.
    bool Printing = false;
    bool PdfPrinting = false;
    // The page range the print routine is printing (1-based; 0 or less: no bound).
    int32_t PrintFromPageNo = 0;
    int32_t PrintToPageNo = 0;
    // The print job opens the file it writes when it is done (the print command's choice).
    bool PrintOpenOutputFile = false;
    // The renderer's extra line offset while pages are exported as images (0 otherwise).
    int32_t ExportImageDrawOffset = 0;
    // The application's UI scheme; until the window parts exist, their metrics come from here.
    RCust CustUi;
    // The find engine's current find text.
    String FindText;
    // The find engine replaces over many matches: scrolling is left alone meanwhile.
    bool Replacing = false;
    // The application is starting (the application object's Booting).
    bool Booting = false;
    // The focused document's undo has a multi-edit group open (read through MultiEditing).
    bool MultiEditGroupOpen = false;
    bool MultiEditing() const { return MultiEditGroupOpen; }
    // The sidebar's scroll positions in pixels and its part's scheme (whose LineHeight is the
    // pitch of the sidebar's lines), until the sidebar part and its scrollbars exist.
    int32_t SidebarScrollX = 0;
    int32_t SidebarScrollY = 0;
    RCust SidebarCust;

    // The window's parts as layout reaches them: owned by the window's form, each may be absent
    // (null), and layout hands a rectangle only to the parts that exist.
    TPartsBase *Editor = nullptr, *Sidebar = nullptr, *SidebarTitle = nullptr, *MainMenuBar = nullptr,
               *MainMenuButton = nullptr, *FileTab = nullptr, *Toolbar = nullptr, *Actionbar = nullptr,
               *FindInput = nullptr, *ReplaceInput = nullptr, *StyleMenu = nullptr, *StyleTab = nullptr,
               *DocumentInfo = nullptr, *ZoomSlider = nullptr, *ZoomMenu = nullptr, *FileGroup = nullptr,
               *NoteReference = nullptr, *WritingSupportCategory = nullptr, *DiaryYearSelect = nullptr,
               *AiAnswer = nullptr, *FontSizeUpButton = nullptr, *FontSizeDownButton = nullptr,
               *FontSizeStandardButton = nullptr, *ColorTarget = nullptr, *ColorPalette = nullptr,
               *ColorTemplate = nullptr, *ColorDefaultButton = nullptr, *OptioneCategory = nullptr,
               *OptionEdit = nullptr;

    // The lists the sidebar shows, owned by the window or the application (null: none). The
    // file-group names, the diary and the find hits come with their engines; until then null.
    virtual TStringList* GetFileNameListOfFileGroup(int32_t /*GroupIndex*/) { return nullptr; }
    virtual TStringList* GetDiaryDateTextList() { return nullptr; }
    // The current document's library, character or idea list (sbLibrary, sbCharacter, sbIdea).
    // Null for another kind or without a current document.
    virtual TWritingSupportList* GetWritingSupportList(TSidebarKind Kind);
    // The sorted names of the installed fonts, read on first use.
    TStringList* GetFontNameList();

    // Panes of the current document; nullptr when absent.
    TWork* MainWork() const { return GetWork(wpMain); }
    TWork* FocusWork() const { return GetWork(FFocusWorkPain); }
    TWork* GetWork(TWorkPain WorkPain) const;
    bool IsFocusWork(const TWork* Work) const;
    // Focuses a pane and applies its style again (no analysis); NextWork toggles between the
    // main pane and the first sub pane (from any other pane to the main pane).
    void ChangeWork(TWorkPain WorkPain);
    void NextWork();
    // The document of the focused pane; nullptr without one.
    TEditTextFile* GetFocusWorkTextFile() const;
    // Every pane's document-info count is asked for again.
    void ClearAllCharCountDone();

    // Digits of a pane's line-number column before its text is laid out: the estimate for the
    // kind of number the pane's style shows.
    virtual int32_t GetLineNoHankakuLength(TWork* Work);
    // Digits of the line-number column for Kind, never below 4. MaybeEnable: an estimate from the
    // string table alone, made before the lines are wrapped; else the exact counts.
    int32_t GetLineNoHankakuLength(TWork* Work, TAllLineNoKind AllLineNoKind, bool MaybeEnable);

    // Stop-draw bracket: nothing is painted while the count is above 0. EndStopDraw paints once
    // when the outermost bracket ends, EndStopNoDraw does not; an unbalanced end stays at 0.
    // EndStopDrawForce ends every bracket and drops the repaint the current input event cued.
    void BeginStopDraw() { ++FStopDrawCount; }
    void EndStopDraw();
    void EndStopNoDraw();
    void EndStopDrawForce();
    bool StopDraw() const { return FStopDrawCount > 0; }
    // One repaint at the end of the current input event.
    void PaintCue();  // also sets PaintCued
    // Repaints the whole window now (counted; drawn only with a form).
    void FormPaint();
    // Fills the form's client area with the main pane's back colour (before a maximised window is
    // laid out again); nothing without a main pane.
    void FormPaintClear();
    int32_t StopDrawCount() const { return FStopDrawCount; }
    int32_t PaintCount = 0;
    bool PaintCued = false;

    // The renderer's fast scrolls: a pane's picture shifted by ScrollVolume (old volume - new)
    // and only the uncovered band drawn (counted in HighSpeedScrollCount).
    void DrawHighSpeedScrollLine(TWorkPain WorkPain, int32_t ScrollVolume, int32_t JumpCaretUpOrDown);
    void DrawHighSpeedScrollChar(TWorkPain WorkPain, int32_t ScrollVolume);
    void DrawHighSpeedScrollPaper(TWorkPain WorkPain, bool IsX, int32_t ScrollVolume);
    int32_t HighSpeedScrollCount = 0;
    // Restarts of the caret flash (TimerFlashCaretReset).
    int32_t CaretFlashResetCount = 0;

    // Rebuilds the chosen view tables of a pane and, with RefreshRect, the window's rectangles
    // (the form's WindowRect handed to them first).
    // The sidebar's and the find box's tables are not built yet.
    void RefreshView(TWork* Work, bool RefreshBody, bool RefreshHeadingFix, bool RefreshSidebar,
                     bool RefreshFindInput, bool RefreshRect);
    void RefreshViewAll(TWork* Work) { RefreshView(Work, true, true, true, true, true); }

    TFormParts* Form() const { return FForm; }

    // Busy flags: a document loads, a pane style is applied, lines are analysed, the window is
    // painted, an edit step runs.
    bool FFileLoading = false;
    bool FReflectStyleExecuting = false;
    bool FAnalyzing = false;
    bool FDrawing = false;
    bool FEditing = false;
    // Boot flags of the document being loaded while the application boots, by size class.
    bool FFileBootLoading = false;
    bool FMiddleSizeFileBootLoading = false;
    bool FBigSizeFileBootLoading = false;
    bool FSuperBigSizeFileBootLoading = false;
    // The sidebar state the user chose; the next window-style application shows it.
    bool FSidebarShowingModeIsVisible = false;
    TSidebarKind FSidebarShowingKind = sbFile;
    // The window style as it stood at the end of the last pane analysis (a pane's re-application
    // compares against it); OldWinStyle is the option-change code's.
    RWinStyle FOldWinStyle;
    // Input is taken: nothing of the above runs and the application does not print.
    bool EnableMouseKey() const;

    // The editor part becomes the active part (the body has the focus), unless suppressed.
    void ActiveEditor();
    void BeginDontActiveEditor() { FDontActiveEditor = true; }
    void EndDontActiveEditor() { FDontActiveEditor = false; }

    // Places the form by a stored layout (the new-file layout when it is empty; nothing when that
    // is empty too) and takes its client rectangle.
    void RefreshWindowLayout(const RWindowLayout& WindowLayout);
    void ChangeFullScreen();
    // False for an empty name; true when no such file exists; else the user's answer to
    // overwriting it.
    bool CheckOverWrite(const String& FileNameWithPathWithExt);

    // Brings the window in line with its style after anything changed: chooses the style by the
    // current document, resets the window's state, binds and applies every pane, focuses the main
    // pane; with ExecuteDraw inside a stop-draw bracket that paints once. The scroll flags belong
    // to the panes' scrolling and are passed on as it comes.
    void ReflectWinStyle(bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret, bool ReflectDocumentLocation,
                         bool ExecuteDraw);

    // Applies WinStyle to the panes of the current document: binding, state reset, then each
    // pane from the highest down to the main pane.
    void ReflectWinStyle(bool ExecuteAnalyze);
    // Applies one pane's style (switches, sizes, fonts, page-number sizes, wrap options) and,
    // with ExecuteAnalyze, analyses and wraps its document anew; last, the pane's page numbering
    // takes the style's templates (when the pane has one).
    void ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze);
    // Analysis, sizes after loading, wrap widths, wrapping, the edit and view ranges and the view
    // tables of a pane.
    void AnalyzeAndRefresh(TWork* Work, bool ExecuteAnalyze);

    // The whole application of one pane's style: with ExecuteReCalcCaret the caret is placed
    // again from its string point after wrapping; ExecuteDraw brackets it and paints once.
    // StringNoForNodeOnlyMode: the heading whose section node-only mode shows, -1 for none.
    void ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                          bool ExecuteReCalcCaret, bool ExecuteDraw, int32_t StringNoForNodeOnlyMode);
    // The analysing and layout tail of a pane's style application; the view keeps the text that
    // was at its top unless the caret is to be brought into view.
    void AnalyzeAndRefresh(TWork* Work, bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                           bool ExecuteReCalcCaret, int32_t StringNoForNodeOnlyMode);
    // Every pane of the current document analysed again (after undo and redo).
    void AnalyzeAllWork();
    // The Show flags of Now: which bars, sidebar kind and placed parts the window shows for the
    // document (nullptr: none), and the sidebar's width.
    void ReflectShowBars(TEditTextFile* TextFile);
    // The UI colour set, the dialogs' and popup menus' sets and the window colours from the style.
    void ReflectWinStyleToUiColor();
    // The hint window's colours from the style's UI colours.
    void ReflectHintColor();
    // The sidebar's fonts and colours from a pane's style (nothing without a pane).
    void ReflectMainWorkStyleToSidebar(TWork* Work);
    // Indexes into the application's font name list: the UI font and the main pane's font; -1
    // until the list exists.
    int32_t FUiFontNameIndex = -1;
    int32_t FFontNameIndex = -1;
    // The writing-support entry the sidebar selects after the next application; -1 for none.
    int32_t FNewWritingSupportIndex = -1;

private:
    // The window's rectangles laid out from WindowRect, then every pane's scrollbars placed on them.
    void RefreshRectAndScrollbars(bool RefreshSidebar);
    void ReflectAllWorkStyle(bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                             bool ReflectDocumentLocation);
    void ReflectMainWorkLocation(TWork* Work, bool ScrollAdjustForCaret, bool ReflectDocumentLocation);

    TFormParts* FForm = nullptr;
    int32_t FStopDrawCount = 0;
    bool FDontActiveEditor = false;
    std::unique_ptr<TStringList> FFontNameList;
};

class TAppOption;
// The application option that holds the width of a sidebar kind (96-DPI pixels).
int32_t& SidebarWidthOption(TAppOption& Option, TSidebarKind Kind);

// The UI colour set a window shows for a style whose interface colours are derived
// (RefreshUiColor): front, back and accent from the style, the UI font from the options.
RCust UiCustOfWinStyle(const RWinStyle& WinStyle, const TAppOption& Option);
