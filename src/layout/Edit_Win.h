#pragma once
// TWin: the editor window as page layout sees it. The application shell owns the real window
// (form, parts, menus, documents, drawing); until it exists this class carries exactly what the
// layout of panes reads and calls of its window, and the shell's window takes its place with the
// same members. Nothing here draws: a repaint is counted so that callers can be tested.
//
// Applying a style runs here in the order the panes need it: binding documents and styles to the
// panes (TEditWork::ReflectWorks), resetting the state records, then per pane the state switches,
// sizes, fonts, page-number sizes, wrap options, analysis, wrap widths, wrapping and the view.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Cust.h"
#include "base/Unit_Type.h"
#include "layout/Edit_Now.h"
#include "settings/Edit_StyleWin.h"

class TEditTextFile;
class TEditRect;
class TEditSize;
class TEditWork;
class TPartsBase;
class TStringList;
class TWork;
class TWritingSupportList;

class TWin {
public:
    TWin();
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
    std::unique_ptr<TEditWork> EditWork;

    // The editor form's client rectangle (kept by the window rectangles once they exist).
    TRect WindowRect;
    // The document shown (the document manager's current document); not owned.
    TEditTextFile* CurrentTextFile = nullptr;
    // Messages of the documents' analysis.
    std::function<void(const String&)> OnDocumentMessage;
    // The application's print state: a print job is under way; it goes to a PDF printer.
    bool Printing = false;
    bool PdfPrinting = false;
    // The page range the print routine is printing (1-based; 0 or less: no bound).
    int32_t PrintFromPageNo = 0;
    int32_t PrintToPageNo = 0;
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
    virtual TWritingSupportList* GetWritingSupportList(TSidebarKind /*Kind*/) { return nullptr; }
    // The sorted names of the installed fonts, read on first use.
    TStringList* GetFontNameList();

    // Panes of the current document; nullptr when absent.
    TWork* MainWork() const { return GetWork(wpMain); }
    TWork* FocusWork() const { return GetWork(FFocusWorkPain); }
    TWork* GetWork(TWorkPain WorkPain) const;

    // Digits of a pane's line-number column: 4 until the shell counts them.
    virtual int32_t GetLineNoHankakuLength(TWork* /*Work*/) { return 4; }

    // Stop-draw bracket: nothing is painted while the count is above 0.
    void BeginStopDraw() { ++FStopDrawCount; }
    void EndStopDraw();
    void EndStopNoDraw();
    // Count to 0 and a pending paint request dropped (before a fast scroll draws).
    void EndStopDrawForce();
    void FormPaint() { ++PaintCount; }
    // One repaint at the end of the current input message.
    void PaintCue() { PaintCued = true; }
    int32_t StopDrawCount() const { return FStopDrawCount; }
    int32_t PaintCount = 0;
    bool PaintCued = false;

    // The renderer's fast scrolls: a pane's picture shifted by ScrollVolume (old volume - new)
    // and only the uncovered band drawn. Until the renderer exists each repaints the window.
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

private:
    int32_t FStopDrawCount = 0;
    std::unique_ptr<TStringList> FFontNameList;
};

// Shows the caret steadily and restarts the caret-flash delay.
void TimerFlashCaretReset(TWin* Win);
