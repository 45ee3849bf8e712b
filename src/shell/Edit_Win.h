#pragma once
// TWin: the object of one editor window. Each editor form owns one; it owns the window's engines
// (the panes of its documents, the documents, the sizes) and is the hub through which they reach
// each other: every engine keeps a back reference to the window as TWinBase (layout/Edit_WinBase.h)
// and asks it for the panes, the window style, the stop-draw bracket and the busy state; what
// only the shell can do for an engine is a virtual of TWinBase that TWin implements. The
// application object's Win always names the TWin of the active window.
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
#include <vector>

#include "base/Unit_Cust.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "layout/Edit_Now.h"
#include "layout/Edit_WinBase.h"
#include "settings/Edit_CommandMenu.h"
#include "settings/Edit_StyleWin.h"

class TEditDraw;
class TEditMenu;
class TEditFile;
class TEditFind;
class TEditParts;
class TFormImeComposition;
class TEditTextFile;
class TEditRect;
class TEditSize;
class TEditWork;
class TFormParts;
class TPartsBase;
class TStringList;
class TWork;
class TWinDocumentInfo;
class TWritingSupportList;

class TWin : public TWinBase {
public:
    // A window without a form (layout and its tests).
    TWin();
    // The window of an editor form: it becomes the application's current window, and the
    // documents' messages go to RefreshCaptionbarEvent (the form's caption bar).
    TWin(TFormParts* AForm, std::function<void(const String&)> RefreshCaptionbarEvent);
    TWin(const TWin&) = delete;
    TWin& operator=(const TWin&) = delete;
    ~TWin() override;

    RWinStyle OldWinStyle;
    // The window's renderer (made after EditRect).
    std::unique_ptr<TEditDraw> EditDraw;
    // The documents of the window and the current one.
    std::unique_ptr<TEditFile> EditFile;
    // The window's menus (made with the window).
    std::unique_ptr<TEditMenu> EditMenu;
    // The window's find engine (find and replace, web searches, links, bookmarks).
    std::unique_ptr<TEditFind> EditFind;
    // The window's parts: bars, inputs and sidebar panels (made with a form only).
    std::unique_ptr<TEditParts> EditParts;

    // The form's client rectangle into WindowRect and the rectangle store's.
    void SetWindowRect(const TRect& Rect);
    // The lists the sidebar shows, owned by the window or the application (null: none). The
    // file-group names, the diary and the find hits come with their engines; until then null.
    // The file names of a file group (the added folders, then the document folder, the frequently
    // used, the history, the backups and the trash), from the window's documents.
    TStringList* GetFileNameListOfFileGroup(int32_t GroupIndex) override;
    TStringList* GetDiaryDateTextList() override;
    // The current document's library, character or idea list (sbLibrary, sbCharacter, sbIdea).
    // Null for another kind or without a current document.
    TWritingSupportList* GetWritingSupportList(TSidebarKind Kind) override;
    // The sorted names of the installed fonts, read on first use.
    TStringList* GetFontNameList() override;

    // Writing-support items of the current document (Edit_WinWritingSupport.cpp): each asks in
    // the kind's dialog, writes the side file and has the sidebar select the item.
    void WritingSupportAdd(TWritingSupportKind Kind);
    void WritingSupportEdit(TWritingSupportKind Kind, int32_t ItemIndex) override;
    void WritingSupportDel(TWritingSupportKind Kind, int32_t ItemIndex);
    void WritingSupportMove(TWritingSupportKind Kind, TMoveKind MoveKind);
    void WritingSupportChangeCategory(TWritingSupportKind Kind, int32_t CategoryIndex);
    // The item on the sidebar's selected line (the bar shows the chosen category only); -1 for none.
    int32_t WritingSupportSelectedItem(TWritingSupportKind Kind);
    // "すべて" and the list's categories (owned by the window); null without a document.
    TStringList* GetWritingSupportCategoryTexts(TWritingSupportKind Kind);
    String GetWritingSupportCaptionCommaText(TWritingSupportKind Kind);
    // Opens a library entry: an http or https address through the desktop's opener, or an
    // existing file that is neither a program nor a desktop entry with its own program. Anything
    // else is refused with a message (the side file is outside input).
    void LibraryOpen(int32_t ItemIndex) override;
    // The synopsis side file of the current document: opened, or made as a new unsaved document
    // that starts with "あらすじ" and an empty line; deleted after a confirmation, once its
    // document closed in this window (a close refused keeps the file; a failed delete is said).
    void SynopsisOpenFile();
    void SynopsisDeleteFile();
    // Asks the AI for a synopsis of about CharCount characters (200, 400, 1000) of the selection
    // or the whole document; the answer shows in the AI bar.
    void SynopsisByAi(int32_t CharCount);
    // Opens the library entry's target; by default the desktop's opener (tests record it).
    std::function<void(const String& Target)> OnOpenLibraryTarget;

    // The diary's year becomes Year (0: today's year, stored as such; then the diary bar selects
    // and centres today and the caret goes after today's header). Nothing without a document or
    // when Year is already the diary's year.
    void DiaryYearChange(int32_t Year);

    // Focuses a pane and applies its style again (no analysis); NextWork toggles between the
    // main pane and the first sub pane (from any other pane to the main pane), and does nothing
    // when that pane does not exist.
    void ChangeWork(TWorkPain WorkPain);
    void NextWork();
    // The document of the focused pane; nullptr without one.
    TEditTextFile* GetFocusWorkTextFile() const;
    // Every pane's document-info count is asked for again.
    void ClearAllCharCountDone();

    // Digits of a pane's line-number column before its text is laid out: the estimate for the
    // kind of number the pane's style shows.
    int32_t GetLineNoHankakuLength(TWork* Work) override;
    // Digits of the line-number column for Kind, never below 4. MaybeEnable: an estimate from the
    // string table alone, made before the lines are wrapped; else the exact counts.
    int32_t GetLineNoHankakuLength(TWork* Work, TAllLineNoKind AllLineNoKind, bool MaybeEnable) override;

    // Fills the form's client area with the main pane's back colour (before a maximised window is
    // laid out again); nothing without a main pane.
    void FormPaintClear();

    // The renderer's fast scrolls: a pane's picture shifted by ScrollVolume (old volume - new)
    // and only the uncovered band drawn (counted in HighSpeedScrollCount).
    void DrawHighSpeedScrollLine(TWorkPain WorkPain, int32_t ScrollVolume, int32_t JumpCaretUpOrDown) override;
    void DrawHighSpeedScrollChar(TWorkPain WorkPain, int32_t ScrollVolume) override;
    void DrawHighSpeedScrollPaper(TWorkPain WorkPain, bool IsX, int32_t ScrollVolume) override;
    int32_t HighSpeedScrollCount = 0;
    // Restarts of the caret flash (TimerFlashCaretReset).
    int32_t CaretFlashResetCount = 0;

    // Busy flags of style application: a pane style is applied, lines are analysed (the
    // engines' busy flags are TWinBase's).
    bool FReflectStyleExecuting = false;
    bool FAnalyzing = false;
    // Boot flags of the document being loaded while the application boots, by size class.
    bool FFileBootLoading = false;
    // The pane being applied is analysed only up to its first page (CompleteFirstPageAnalysis).
    bool FFirstPageOnly = false;
    bool FCompletingFirstPage = false;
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

    // Expires when the window goes: a caller whose call may close the window (a command closing
    // its last document or the window itself) keeps it and touches the window only while it lives.
    std::weak_ptr<const bool> LifeToken() const { return FLife; }
    // Asks the command status of every toolbar button again; true when one changed its enabled or
    // checked state (the toolbar then needs a repaint). Counted in ToolbarRefreshCount.
    bool RefreshToolbar() override;
    int32_t ToolbarRefreshCount = 0;

    // The editor part becomes the active part (the body has the focus), unless suppressed.
    void ActiveEditor() override;
    void BeginDontActiveEditor() { FDontActiveEditor = true; }
    void EndDontActiveEditor() { FDontActiveEditor = false; }

    // Places the form by a stored layout (the new-file layout when it is empty; nothing when that
    // is empty too) and takes its client rectangle.
    void RefreshWindowLayout(const RWindowLayout& WindowLayout);
    void ChangeFullScreen();
    // False for an empty name; true when no such file exists; else the user's answer to
    // overwriting it.
    bool CheckOverWrite(const String& FileNameWithPathWithExt) override;

    // Brings the window in line with its style after anything changed: chooses the style by the
    // current document, resets the window's state, binds and applies every pane, focuses the main
    // pane; with ExecuteDraw inside a stop-draw bracket that paints once. The scroll flags belong
    // to the panes' scrolling and are passed on as it comes.
    void ReflectWinStyle(bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret, bool ReflectDocumentLocation,
                         bool ExecuteDraw) override;

    // Applies WinStyle to the panes of the current document: binding, state reset, then each
    // pane from the highest down to the main pane.
    void ReflectWinStyle(bool ExecuteAnalyze);
    // Applies one pane's style (switches, sizes, fonts, page-number sizes, wrap options) and,
    // with ExecuteAnalyze, analyses and wraps its document anew; last, the pane's page numbering
    // takes the style's templates (when the pane has one).
    void ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze) override;
    // Analysis, sizes after loading, wrap widths, wrapping, the edit and view ranges and the view
    // tables of a pane.
    void AnalyzeAndRefresh(TWork* Work, bool ExecuteAnalyze);

    // The whole application of one pane's style: with ExecuteReCalcCaret the caret is placed
    // again from its string point after wrapping; ExecuteDraw brackets it and paints once.
    // StringNoForNodeOnlyMode: the heading whose section node-only mode shows, -1 for none.
    void ReflectWorkStyle(TWork* Work, bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                          bool ExecuteReCalcCaret, bool ExecuteDraw, int32_t StringNoForNodeOnlyMode) override;
    // The analysing and layout tail of a pane's style application; the view keeps the text that
    // was at its top unless the caret is to be brought into view.
    void AnalyzeAndRefresh(TWork* Work, bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                           bool ExecuteReCalcCaret, int32_t StringNoForNodeOnlyMode);
    // The Show flags of Now: which bars, sidebar kind and placed parts the window shows for the
    // document (nullptr: none), and the sidebar's width.
    void ReflectShowBars(TEditTextFile* TextFile);
    // The panes analysed only up to their first page at boot: the rest of their text, analysed
    // here (the first paint asks for it; input and a caret leaving the analysed part too). The
    // view, caret and picture stay as they were; the bars and sidebar are refreshed from the
    // main pane's whole tables.
    void CompleteFirstPageAnalysis() override;
    bool FirstPageAnalysisPending() const;
    // The same once the messages already waiting have run (the form asks after a paint).
    void CompleteFirstPageAnalysisLater();
    // The UI colour set, the dialogs' and popup menus' sets and the window colours from the style.
    // ToFormParts false leaves the form's parts their own schemes (a window being activated: the
    // scheme of the form would undo the sizes the parts took at the style's application).
    void ReflectWinStyleToUiColor(bool ToFormParts = true);
    // The hint window's colours from the style's UI colours.
    void ReflectHintColor();
    // The sidebar's fonts and colours from a pane's style (nothing without a pane).
    void ReflectMainWorkStyleToSidebar(TWork* Work);
    // Indexes into the application's font name list: the UI font and the main pane's font; -1
    // until the list exists.
    int32_t FUiFontNameIndex = -1;
    int32_t FFontNameIndex = -1;
    // The writing-support bar's line the sidebar selects after the next application (a line of the
    // chosen category's view, not an item number); -1 for none.
    int32_t FNewWritingSupportIndex = -1;
    std::unique_ptr<TStringList> FLibraryCategoryTexts;
    // After an item changed: the sidebar selects its line (NewLine, -1 when the chosen category
    // leaves it out) when it shows the kind's bar; with ShowBar (an added or edited item) a hidden
    // or other bar switches to the kind's bar.
    void ReflectWritingSupportChange(TWritingSupportKind Kind, int32_t NewLine, bool ShowBar);

    // The renderer's and the caret-flash timers' doors, and the application's state (TWinBase).
    bool StopHighSpeedScroll() const override;
    void SetStopHighSpeedScroll(bool Value) override;
    void DrawStartEndLineNo(int32_t StartLineNo, int32_t EndLineNo) override;
    void DrawOldCaretNewCaret(TWorkPain WorkPain, const RCaret& OldCaret, const RCaret& NewCaret) override;
    void DrawStatusbarByBitmap(TWorkPain WorkPain) override;
    void DrawDocumentInfoByBitmap() override;
    void TimerFlashCaretStart() override;
    void TimerFlashCaretStop() override;
    void TimerFlashCaretReset() override;
    void TimerRestartCaretFlashStop() override;
    bool AppBootingOrTerminating() const override;
    bool AppPrinting() const override;
    bool AppPdfPrinting() const override;
    void ExecuteModified() override;
    void AddInputCharCount(int32_t Count) override;
    String AppEmoji(int32_t Category, int32_t Index) const override;
    void ShowImeComposition(const String& Text, const TPoint& PointOnWindow) override;
    // The popup of the system-drawn composition; null until the first one.
    TFormImeComposition* ImeCompositionForm() const { return FImeCompositionForm.get(); }

    // --- The sidebar and the window's bars (Edit_WinSidebar.cpp) ---
    TEditFind* SidebarFind() const override;
    TSidebarFindHits* SidebarFindHits() const override;
    void MakeWorkEditing(TWork& Work) override;
    // Shows SidebarKind, or with ForceVisible false hides it when it is the kind shown (the bar
    // commands toggle their bar); without a document only the file list and the diary. Applies
    // the style, gives the keyboard to the bar's part and writes the application options.
    void ChangeSidebar(TSidebarKind SidebarKind, bool ForceVisible) override;
    void CloseSidebar();
    // The sidebar's view table and the rectangles again (with a focused pane).
    void RefreshSidebar();
    // Another file group keeps the file bar open; the same group toggles it.
    void ChangeFilebarGroup(int32_t FileGroupIndex);
    // The outline bar, when shown, laid out from the analysis again.
    void RefreshOutlinebar();
    // The action bar's buttons shown and enabled for the focused document.
    void RefreshActionbarVisibleAndEnable() override;
    // The note bar selects note NoteIndex and shows its mark and reference text (none: cleared).
    void RefreshNotebar(TWork* Work, int32_t NoteIndex) override;
    // Timer events: the menu-bar clock (repaints when the minute changed) and the AI seconds.
    void RefreshClock();
    void RefreshAiTimeCount();
    bool FileIsOpened(const String& FileNameWithPathWithExt) override;
    void OpenFile(const String& FileNameWithPathWithExt, bool AddWindow) override;
    // Node-only editing ended by typing: stored like the command (the active window's main pane).
    void EndNodeOnlyModeByEdit(TWork* Work) override;
    // True during a switch to another kind.
    bool FSidebarKindChanging = false;
    // The last switch analysed the text again (the sidebar changes the line length).
    bool LastChangeSidebarAnalyzed = false;
    // The menu-bar clock's last shown time.
    RTime FClockTime{-1, -1};
    // The number of file groups the document list was last told of.
    int32_t FFileGroupCount = -1;

    // The document-information label's binding to this window and its main pane (made with
    // the label); a pane that goes is let go of first.
    std::unique_ptr<TWinDocumentInfo> DocumentInfoBinding;
    void WorkGone(TWork* Work) override;
    bool SwitchStyleForPreview(const String& StyleName, bool Restore) override;
    // The print and export commands' own preview is under way: it keeps the window's style.
    int32_t PrintPreviewDepth = 0;

private:
    void ReflectAllWorkStyle(bool ExecuteAnalyze, bool ScrollReset, bool ScrollAdjustForCaret,
                             bool ReflectDocumentLocation);
    void ReflectMainWorkLocation(TWork* Work, bool ScrollAdjustForCaret, bool ReflectDocumentLocation);
    // The strings a pane's first view needs at most (-1: the whole text is worth analysing at once).
    int32_t FirstPageStringLimit(const TWork* Work) const;
    // A pane analysed only in part whose view reaches near the end of its tables, or whose page
    // numbers read the whole text's counts.
    bool FirstViewLeavesAnalysedLines(const TWork& Work) const;

    bool FDontActiveEditor = false;
    std::unique_ptr<TFormImeComposition> FImeCompositionForm;
    std::unique_ptr<TStringList> FFontNameList;
    std::shared_ptr<const bool> FLife = std::make_shared<const bool>(true);
    // The toolbar's buttons as last asked: command, enabled, checked.
    struct RToolbarButtonState {
        TCommand Command;
        bool Enabled, Checked;
        bool operator==(const RToolbarButtonState&) const = default;
    };
    std::vector<RToolbarButtonState> FToolbarStates;
};

class TAppOption;
// The application option that holds the width of a sidebar kind (96-DPI pixels).
int32_t& SidebarWidthOption(TAppOption& Option, TSidebarKind Kind);

// The UI colour set a window shows for a style whose interface colours are derived
// (RefreshUiColor): front, back and accent from the style, the UI font from the options.
RCust UiCustOfWinStyle(const RWinStyle& WinStyle, const TAppOption& Option);
