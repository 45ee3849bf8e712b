#pragma once
// TWinBase: the editor window as its engines see it. Layout, the renderer, editing, the parts and
// the dialogs hold a TWinBase* and include this header, never the shell's window (TWin derives
// from it and is the only window there is). Here are what the engines read and write of the
// window (which panes exist, the state records, the layout engines, the stop-draw bracket with
// the repaints, the busy state) and, as one virtual each, what only the shell can do for them.
//
// TWin creates, owns and resets every engine; the base only holds the members engines use.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Cust.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "layout/Edit_Now.h"
#include "settings/Edit_StyleWin.h"

class TEditRect;
class TEditFind;
class TSidebarFindHits;
class TEditSize;
class TEditTextFile;
class TEditWork;
class TFormParts;
class TPartsBase;
class TScrollbarSideBar;
class TStringList;
class TWork;
class TWritingSupportList;
struct RCaret;

class TWinBase {
public:
    TWinBase(const TWinBase&) = delete;
    TWinBase& operator=(const TWinBase&) = delete;
    virtual ~TWinBase();

    RWinNow Now;
    RWinStyle WinStyle;
    TWorkPain FHighWorkPain = wpMain;
    TWorkPain FFocusWorkPain = wpMain;
    std::unique_ptr<TEditSize> EditSize;
    // The window's rectangle store (made after EditSize).
    std::unique_ptr<TEditRect> EditRect;
    std::unique_ptr<TEditWork> EditWork;

    // The editor form's client rectangle (kept by the window rectangles once they exist).
    TRect WindowRect;
    // The document shown: the window's current document (a window without a form may set it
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
    // The sidebar's scroll positions in pixels (written through ScrollbarSidebar once it exists)
    // and the scheme whose LineHeight is the pitch of the sidebar's lines until the sidebar part
    // exists.
    int32_t SidebarScrollX = 0;
    int32_t SidebarScrollY = 0;
    RCust SidebarCust;
    // The sidebar's texts: the diary line of today (-1: none), the selected note's mark and
    // reference text.
    int32_t FDiarybarTodayIndex = -1;
    String FNoteMarkText;
    String FNoteReferenceText;
    // The sidebar's scroll state and scrollbars (null until the sidebar is first shown).
    std::unique_ptr<TScrollbarSideBar> ScrollbarSidebar;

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

    // The caret locator shows while the menu bar has the keys (Alt navigation): the writer sees
    // where the text is while the caret does not flash. The editor form keeps it in step with the
    // bar's key mode; the renderer draws the locator while it is set.
    bool FCaretIndicatorMode = false;

    // Panes of the current document; nullptr when absent.
    TWork* MainWork() const { return GetWork(wpMain); }
    TWork* FocusWork() const { return GetWork(FFocusWorkPain); }
    TWork* GetWork(TWorkPain WorkPain) const;
    bool IsFocusWork(const TWork* Work) const;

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
    int32_t StopDrawCount() const { return FStopDrawCount; }
    int32_t PaintCount = 0;
    bool PaintCued = false;

    // Rebuilds the chosen view tables of a pane (the sidebar's for the main pane while the sidebar
    // shows) and, with RefreshRect, the window's rectangles (the form's WindowRect handed to them
    // first). The find box has no table of its own.
    void RefreshView(TWork* Work, bool RefreshBody, bool RefreshHeadingFix, bool RefreshSidebar,
                     bool RefreshFindInput, bool RefreshRect);
    void RefreshViewAll(TWork* Work) { RefreshView(Work, true, true, true, true, true); }
    // The view after a bookmark of Work's document was set (the list's row Row inserted) or taken
    // away (row Row removed): the body and the fixed heading rebuilt, the sidebar's bookmark list
    // changed by that one row, the same as rebuilding it, so that setting bookmarks one by one
    // is not quadratic. Another list in the sidebar is rebuilt whole.
    void RefreshViewAfterBookmark(TWork* Work, int32_t Row, bool Inserted);

    TFormParts* Form() const { return FForm; }

    // Busy flags the engines read: a document loads, the window is painted, an edit step runs
    // (the style application's own are TWin's).
    bool FFileLoading = false;
    bool FDrawing = false;
    bool FEditing = false;

    // Every pane's document analysed again from the first string (strings, lines, cells).
    void AnalyzeAllWork();

    // --- What only the shell can do (TWin implements each) ---

    // Style application runs in the shell: it binds documents and styles and reads the options.
    virtual void ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze) = 0;
    virtual void ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                                  bool ExecuteReCalcCaret, bool ExecuteDraw, int32_t StringNoForNodeOnlyMode) = 0;
    // The line-number width estimate belongs to style application (the shell's).
    virtual int32_t GetLineNoHankakuLength(TWork* Work) = 0;
    // The same for a given kind of number (the sidebar's list numbers); MaybeEnable: an estimate
    // before the lines are wrapped, else the exact counts.
    virtual int32_t GetLineNoHankakuLength(TWork* Work, TAllLineNoKind AllLineNoKind, bool MaybeEnable) = 0;
    // Asking the user goes through the dialogs the shell opens.
    virtual bool CheckOverWrite(const String& FileNameWithPathWithExt) = 0;
    // The sidebar's lists are owned by the window or the application.
    virtual TStringList* GetFileNameListOfFileGroup(int32_t GroupIndex) = 0;
    virtual TStringList* GetDiaryDateTextList() = 0;
    virtual TWritingSupportList* GetWritingSupportList(TSidebarKind Kind) = 0;
    virtual TStringList* GetFontNameList() = 0;
    // The renderer ranks above layout and editing: its fast scrolls and caret redraws are
    // reached through the window that owns it.
    virtual void DrawHighSpeedScrollLine(TWorkPain WorkPain, int32_t ScrollVolume, int32_t JumpCaretUpOrDown) = 0;
    virtual void DrawHighSpeedScrollChar(TWorkPain WorkPain, int32_t ScrollVolume) = 0;
    virtual void DrawHighSpeedScrollPaper(TWorkPain WorkPain, bool IsX, int32_t ScrollVolume) = 0;
    virtual bool StopHighSpeedScroll() const = 0;
    virtual void SetStopHighSpeedScroll(bool Value) = 0;
    virtual void DrawStartEndLineNo(int32_t StartLineNo, int32_t EndLineNo) = 0;
    virtual void DrawOldCaretNewCaret(TWorkPain WorkPain, const RCaret& OldCaret, const RCaret& NewCaret) = 0;
    virtual void DrawStatusbarByBitmap(TWorkPain WorkPain) = 0;
    // The bar that holds the document information, drawn anew (its text changed outside a paint).
    virtual void DrawDocumentInfoByBitmap() = 0;
    // The caret-flash timers are the shell's, shared by every window.
    virtual void TimerFlashCaretStart() = 0;
    virtual void TimerFlashCaretStop() = 0;
    virtual void TimerFlashCaretReset() = 0;
    virtual void TimerRestartCaretFlashStop() = 0;
    // The application object's state is the shell's.
    virtual bool AppBootingOrTerminating() const = 0;
    virtual bool AppPrinting() const = 0;
    virtual bool AppPdfPrinting() const = 0;
    // A document's modified state lives in the shell's document of this window.
    virtual void ExecuteModified() = 0;
    // The toolbar's buttons follow the commands' state (undo, save after an edit); true when one
    // changed.
    virtual bool RefreshToolbar() = 0;
    // The daily count of typed characters is the application's.
    virtual void AddInputCharCount(int32_t Count) = 0;
    // The emoji lists of "Emoji.ini" are the application's: item Index of category Category,
    // empty when either does not exist.
    virtual String AppEmoji(int32_t Category, int32_t Index) const = 0;

    // The editor part becomes the active part; the window decides (it may be suppressed).
    virtual void ActiveEditor() = 0;

    // The system-drawn composition is shown by a popup of the window's form (hidden for an empty
    // text); PointOnWindow is the corner the input method's own window would take.
    virtual void ShowImeComposition(const String& Text, const TPoint& PointOnWindow) = 0;

    // The find engine is the window's: the sidebar shows its hits, the AI answer and progress.
    virtual TEditFind* SidebarFind() const = 0;
    // The same engine's hits, as the layout reads them for the sidebar's rows.
    virtual TSidebarFindHits* SidebarFindHits() const = 0;
    // Makes a new pane's caret, selection and edit engine (TWork::AdoptEditing): they belong to
    // the editing layer, which the layout below it does not know.
    virtual void MakeWorkEditing(TWork& Work) = 0;

    // Switching the sidebar and applying the window style again are the shell's (the sidebar
    // part closes the sidebar and applies a dragged width).
    virtual void ChangeSidebar(TSidebarKind SidebarKind, bool ForceVisible) = 0;
    // The action bar's buttons follow the document's lists (a first bookmark shows the bookmark
    // button); a window without the shell's bars has nothing to refresh.
    virtual void RefreshActionbarVisibleAndEnable() {}
    virtual void ReflectWinStyle(bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                                 bool ReflectDocumentLocation, bool ExecuteDraw) = 0;

    // Library entries and writing-support items open through the shell's opener and dialogs.
    virtual void LibraryOpen(int32_t ItemIndex) = 0;
    virtual void WritingSupportEdit(TWritingSupportKind Kind, int32_t ItemIndex) = 0;

    // Documents are the shell's: whether a file is open in this window, and opening one here
    // (AddWindow: in a new window).
    virtual bool FileIsOpened(const String& FileNameWithPathWithExt) = 0;
    virtual void OpenFile(const String& FileNameWithPathWithExt, bool AddWindow) = 0;

    // Typing that adds or removes a heading ends node-only editing of Work; the shell stores the
    // option in the style and the ini file as its command does.
    virtual void EndNodeOnlyModeByEdit(TWork* Work) = 0;

    // A pane is going (its destructor): what the shell keeps of it (the document-info label's
    // binding) lets go before it is freed.
    virtual void WorkGone(TWork* Work) = 0;

    // The note bar selects note NoteIndex of Work's document (0-based, -1: none) and shows its
    // text; the bar is the shell's.
    virtual void RefreshNotebar(TWork* Work, int32_t NoteIndex) = 0;

    // A document opened at boot is analysed up to its panes' first page before the first paint
    // and wholly afterwards; analysing the rest is the shell's (it applies the pane's style).
    virtual void CompleteFirstPageAnalysis() = 0;

    // Print preview shows the window in another style, by name: the pane's print style when the
    // preview starts (Restore false), the style from before when it ends (Restore true, applied
    // again even when it is the current one). False when the window does not switch now (no such
    // style, already shown, printing, a style being applied); the pane then applies its own style
    // again. A switch may free sub-panes, the asking one included.
    virtual bool SwitchStyleForPreview(const String& /*StyleName*/, bool /*Restore*/) { return false; }

protected:
    explicit TWinBase(TFormParts* AForm = nullptr);
    // The window's rectangles laid out from WindowRect, then every pane's scrollbars placed on them.
    void RefreshRectAndScrollbars(bool RefreshSidebar);

    TFormParts* FForm = nullptr;

private:
    int32_t FStopDrawCount = 0;
};
