#pragma once
// Edit_WorkAnalyze: one pane's access to its document's text and to the four tables built from
// it (strings, lines, headings, cells), and the two analysis passes that build them.
//
// The string pass reads paragraph markup, headings, cells, notes, dialogue and bookmarks into
// the string table; the line pass wraps every string into view lines. A full analysis is always:
// AnalyzeStringInfo, the pane's edit range, AnalyzeLineInfo, the pane's edit lines and, in cell
// styles, the refresh of the cell table (AnalyzeAll). After an ordinary edit AnalyzeLineInfoEdited
// brings both tables up to date by analysing only the edited strings and those their running
// state reaches, so typing costs the same in a short story and in a long novel.
//
// What the analysis needs of its pane (style, line breaker, settings of the string pass, the
// indent computation and the widths of table cells, the page-break and edit-range hooks) comes
// through TWorkAnalyzePane; the pane of the layout derives from it. The document model never
// knows the pane itself.

#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_NumberList.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_StringInfo.h"
#include "document/Unit_Wrap.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_StyleWork.h"

// The indents of one paragraph: first, second and further lines, in half-width columns, in
// screen drawing units and in the line breaker's units.
struct RParagraphIndents {
    int32_t TopHankaku = 0, SecondHankaku = 0, Hankaku = 0;
    int32_t TopSize = 0, SecondSize = 0, Size = 0;
    int32_t TopWrapSize = 0, SecondWrapSize = 0, WrapSize = 0;
};

// What the analysis reads and calls of its pane. The defaults serve a pane without layout (tests,
// the counting worker): indents straight from the paragraph's indent, no cell widths, no hooks.
class TWorkAnalyzePane {
public:
    virtual ~TWorkAnalyzePane() = default;

    RWorkStyle Style;               // the pane's style
    TWrap* Wrap = nullptr;          // the line breaker of the body (or of the printer on paper)
    RStringInfoOption StringOption; // the string pass's settings, taken from the pane's style
    bool HeadingIsSceneNumber = false;
    bool NoteEnable = false;        // note marks shown
    bool PaperVisible = false;
    bool FixedPitch = false;
    bool OutlinebarTreeEnable = true;
    int32_t ViewHeadingCount = 0;   // written by the string pass
    int32_t HeadingStringNo = -1;   // the heading shown in the fixed heading bar
    RFontSizeRatios FontSizeRatios;

    // Fills StringOption from Style and the pane's level-header lists.
    void ReflectStringOption(const RMarkupStatus& MarkupStatus);

    virtual RParagraphIndents GetParagraphIndents(int32_t StringNo, const String& S, bool ScriptIndentEnable,
                                                  bool IsSubCell, const RIndent& Indent, const ABoolean& Hidden);
    // The wrap length (columns) / width (pixels) of a cell's column; 0: the pane's own width.
    virtual int32_t CellFixedPitchHankakuLength(const RRowCol&) { return 0; }
    virtual int32_t CellProportionalDrawWidth(const RRowCol&) { return 0; }
    // The same for a cell's sub-cell, beside annotated lines whose text reaches Reach (columns /
    // pixels, indent included; -1 when none are known).
    virtual int32_t SubCellFixedPitchHankakuLength(const RRowCol&, int32_t /*Reach*/) { return 0; }
    virtual int32_t SubCellProportionalDrawWidth(const RRowCol&, int32_t /*Reach*/) { return 0; }
    // The same for the lines a cell's sub-cell stands beside: the room its box leaves, the box
    // holding Need (the room its text needs, columns / pixels as Reach) or the markup's share.
    virtual int32_t SubCellTargetFixedPitchHankakuLength(const RRowCol&, int32_t /*Need*/) { return 0; }
    virtual int32_t SubCellTargetProportionalDrawWidth(const RRowCol&, int32_t /*Need*/) { return 0; }
    virtual void RefreshKaiPages(const AInteger&) {}
    virtual void RefreshEditStartEndStringNo() {}
    virtual void RefreshEditStartEndLineNo() {}
    virtual void SetAnalyzing(bool) {}
    // The pane's edit range (strings and view lines); the defaults span the whole text.
    virtual int32_t EditStartStringNo() const { return 0; }
    virtual int32_t EditEndStringNo() const { return INT_MAX; }
    virtual int32_t EditEndLineNo() const { return INT_MAX; }
    // The line-number column text of a view line for Kind (the drawing layer's numbering);
    // with IgnoreEditRange false, empty outside the edit range.
    virtual String GetLineNoText(bool /*IgnoreEditRange*/, int32_t /*StringNo*/, int32_t /*LineNo*/,
                                 int32_t /*Index*/, TAllLineNoKind /*Kind*/) {
        return String();
    }
    // The 0-based page of the whole text that holds the view line.
    virtual int32_t LineNoToPageNoInTotal(int32_t /*LineNo*/) { return 0; }
    // The half-width length the pane's view tables hold for the line; -1 when they hold none.
    virtual int32_t GetViewHankakuLength(int32_t /*LineNo*/) { return -1; }
};

class TEditWorkAnalyze {
public:
    explicit TEditWorkAnalyze(TWorkAnalyzePane* Pane);
    virtual ~TEditWorkAnalyze() = default;

    // Binding to a document (not owned).
    TStringList* TextList = nullptr;
    TNumberList* BookmarkList = nullptr;
    String FileName;
    bool IsSuperBigFile = false;
    std::function<void(const String&)> OnMessage;

    TStringInfoList* StringInfoList() { return &FStringInfoList; }
    TLineInfoList* LineInfoList() { return &FLineInfoList; }
    THeadingInfoList* HeadingInfoList() { return FHeadingInfoList.get(); }
    TCellInfoList* CellInfoList() { return FCellInfoList.get(); }
    void CreateCellLineHeadingList(bool OutlineEnable, bool CellEnable);
    void Clear();
    void NewFile();

    // Text by 0-based string number; numbers outside the text read empty and write nothing.
    int32_t StringCount() const { return TextList ? TextList->Count() : 0; }
    int32_t StringTextLength(int32_t StringNo) const;
    String StringNoText(int32_t StringNo) const;
    void ChangeStringNoText(int32_t StringNo, const String& S);
    // Count elements from the 1-based ElementIndex replaced by S, in place (a long paragraph is
    // not copied whole for a keystroke); std::out_of_range for an index past the string's end.
    void ReplaceStringNoText(int32_t StringNo, int32_t ElementIndex, int32_t Count, const String& S);
    void DelStringNo(int32_t StringNo);
    void InsertStringNo(int32_t StringNo, const String& S);

    // Lines.
    int32_t LineCount() const { return FLineInfoList.Count(); }
    int32_t LineTextLength(int32_t LineNo) const { return FLineInfoList.LineTextLength(LineNo); }
    String LineText(int32_t LineNo) const { return FLineInfoList.LineText(TextList, LineNo); }
    // The first line of the point's string, then the line whose start the point has reached.
    int32_t StringPointToLineNo(const RStringPoint& StringPoint) const;
    int32_t LineCountOfString(int32_t StringNo) const { return FLineInfoList.LineCountOfString(StringNo); }

    // The hidden-element mask of a string as the pane area Pain shows it.
    ABoolean GetHiddenElements(int32_t StringNo, TPain Pain);
    AInteger GetCharTopElementsOfAnalyze(int32_t StringNo, TPain Pain, const ABoolean& HiddenElements);
    // The same without a copy of a cached list (see TStringInfoList::CharTopElements).
    const AInteger& CharTopElementsOfAnalyze(int32_t StringNo, TPain Pain, const ABoolean& HiddenElements,
                                             AInteger& Storage);

    // Analysis.
    void AnalyzeStringInfo(int32_t StartStringNo);
    void AnalyzeLineInfo();
    // After an edit replaced the old strings EditStart .. DelEnd by the new EditStart .. InputEnd.
    void AnalyzeLineInfoEdited(int32_t EditStartStringNo, int32_t DelEndStringNo, int32_t InputEndStringNo);
    // The full analysis sequence of a pane.
    void AnalyzeAll();
    // The first strings only: with a limit >= 0 the two passes analyse the first Limit strings of
    // the text (and the rest of a ruled box open there), giving their entries and lines as the
    // whole analysis does, and the tables end there. A window shows a pane's first page this way
    // and analyses the rest right after. -1 (the default) analyses the whole text; an edit while
    // the tables end early analyses it all.
    void SetStringLimit(int32_t Limit) { FStringLimit = Limit; }
    int32_t StringLimit() const { return FStringLimit; }
    // The strings the tables cover, and whether they are fewer than the text has.
    int32_t AnalyzedStringCount() const;
    bool AnalyzedPartly() const { return AnalyzedStringCount() < StringCount(); }
    // A cell style's tables that end early hold every row of the whole text's table (the strings
    // after them lie outside every cell); true too for tables analysed whole.
    bool CellRowsComplete() const { return FStringLimit < 0 || FCellRowsComplete; }
    int32_t MaxLineCountOfChapter() const { return FMaxLineCountOfChapter; }
    int32_t MaxDrawWidthOfNoWrapline() const { return FMaxDrawWidthOfNoWrapline; }

    // Shown texts: the markup switched on in the pane removed and, where the style hides heading
    // headers (or the caller asks), the header of a heading's first line.
    String ViewLineText(int32_t LineNo) const { return ViewLineTextOf(LineNo, false); }
    String ViewLineTextWithoutHeadingHeader(int32_t LineNo) const { return ViewLineTextOf(LineNo, true); }
    int32_t ViewLineCharLength(int32_t LineNo) const;
    int32_t ViewLineCharLengthWithoutSpace(int32_t LineNo) const;
    int32_t ViewLineHankakuLength(int32_t LineNo);
    // The whole string as shown; StringNo must be a string of the text.
    String ViewHeadingTextOfStringNo(int32_t StringNo, bool HideHeader) const;
    String ViewHeadingTextOfHeandingNo(int32_t HeadingViewLineNo, bool HideHeader) const;
    int32_t ViewHeadingFixCharLength() const;

    // Heading bodies drawn larger.
    int32_t GetHeadingBodyFontScale(int32_t StringNo) const;
    int32_t GetHeadingBodyFontHeight(int32_t StringNo, int32_t NormalFontHeight) const;
    String GetHeadingBodyNumberText(int32_t StringNo);

    // Bookmarks. The document's list is the stored one; the string table keeps a flag per
    // string for drawing.
    void ClearBookmark() { FStringInfoList.ClearBookmark(); }
    // The flag of a string inside the pane's edit range.
    bool GetBookmark(int32_t StringNo) const;
    void SetBookmark(int32_t StringNo, bool Value) { FStringInfoList.SetBookmark(StringNo, Value); }
    void BookmarkOffsetStringNo(int32_t StartStringNo, int32_t OffsetVolume);
    String GetBookmarkbarLabelText() const;

    // Chapters.
    void GetChapterStartEndStringNo(int32_t StringNo, int32_t& StartStringNo, int32_t& EndStringNo) const;
    int32_t LineCountOfChapter(int32_t StringNo) const;

    // Text lists. Each list belongs to this object and is refilled by the next call of the same
    // routine (the two note lists share one); nullptr where the routine needs a pane it lacks.
    // The texts of the fixed heading bar: the owner heading of StringNo, then its parents.
    AString GetHeadingFixLevelStrs(int32_t StringNo, THeadingFixLevelKind HeadingFixLevelKind);
    TStringList* GetDeleteMarkupTexts();
    TStringList* GetHeadingTexts(bool AllLevel);
    // The table of contents in own tags (AddVlMarkup makes no difference): a title, then one
    // item per heading with its chapter number and its page at the line end.
    TStringList* GetChapterTexts(bool AddVlMarkup);
    TStringList* GetNoteTexts(bool WithSeparator, bool WithTargetStr, bool WithReferenceStr);
    TStringList* GetNoteTextsForPopupMenu();
    // The note whose annotated text holds the point (the element just after it counts); -1.
    int32_t GetNoteIndex(const RStringPoint& StringPoint) const;
    void GetNoteText(int32_t NoteIndex, String& NoteMarkText, String& NoteReferenceText) const;
    TStringList* GetBookmarkTexts();
    // The speaker names of a script pane, sorted.
    TStringList* GetScenarioNameTexts();

    // Character count of the whole document, cached by kind. AllCharCountDone := false asks for
    // a recount; the counting thread may set it, the editing engine adjusts AllCharCount.
    void RefreshAllCharCount();
    int32_t GetAllCharCount(TAllCharCountKind AllCharCountKind);
    std::atomic<int32_t> AllCharCount{0};
    std::atomic<bool> AllCharCountDone{false};
    TAllCharCountKind AllCharCountKind() const { return FAllCharCountKind; }


private:
    // Adds the lines of the string to Target (the line table, or lines staged for a replacement).
    int32_t AnalyzeLineInfoOfString(TLineInfoList& Target, int32_t InsertLineNo, int32_t StringNo);
    // How far the text of a string's lines (of the given lengths) reaches from the line start,
    // indent included: columns on a fixed-pitch pane, the breaker's units otherwise.
    int32_t LinesReach(const String& Text, const AInteger& Lengths, const RParagraphIndents& I,
                       const ABoolean& Hidden, int32_t FontScale);
    // Whether the string is one of the lines its cell's sub-cell stands beside.
    bool IsBesideSubCell(int32_t StringNo, const RRowCol& RowCol) const;
    // The indents of a string as it is broken (with its markup's block indent, set line length
    // and font scale).
    RParagraphIndents StringIndents(int32_t StringNo, const String& Text, const ABoolean& Hidden, int32_t& Jizume,
                                    int32_t& FontScale);
    // The room across the row the text of the cell's sub-cell needs, in the breaker's units as
    // LinesReach: its widest string whole, or the shortest lines the breaker lays after its
    // deepest indent when that is less. Kept for the cell whose annotated strings ask it.
    int32_t SubCellNeed(const RRowCol& RowCol);
    RRowCol FSubCellNeedRowCol = RCellMarkupValues::EmptyRowCol();
    int32_t FSubCellNeed = 0;
    // The reach of the lines the last sub-cell target met annotates (SubCellTargetRowCol's cell).
    RRowCol FSubCellTargetRowCol = RCellMarkupValues::EmptyRowCol();
    int32_t FSubCellTargetReach = -1;
    bool FInSubCellTarget = false;
    void RefreshBookmarks();
    String ViewLineTextOf(int32_t LineNo, bool WithoutHeadingHeader) const;
    // Count elements of the string from Index with the pane's markup removed and, with
    // HideHeader, the heading header by the style's outline kind.
    String ViewText(int32_t StringNo, int32_t Index, int32_t Count, bool HideHeader) const;
    // The note mark of the style for Number.
    String NoteMarkText(int32_t Number) const;
    static TStringList* ResultList(std::unique_ptr<TStringList>& List);

    TWorkAnalyzePane* FPane;
    TStringInfoList FStringInfoList;
    TLineInfoList FLineInfoList;
    std::unique_ptr<THeadingInfoList> FHeadingInfoList;
    std::unique_ptr<TCellInfoList> FCellInfoList;
    int32_t FMaxLineCountOfChapter = 0;
    int32_t FMaxDrawWidthOfNoWrapline = 0;
    int32_t FStringLimit = -1;
    bool FCellRowsComplete = false;
    // The string pass of a cell style under a limit: see the definition.
    void AnalyzeCellStringsUpToRow(const std::function<void(int32_t)>& Pass);
    std::unique_ptr<TStringList> FDeleteMarkupTexts, FHeadingTexts, FChapterTexts, FBookmarkTexts, FNoteTexts,
        FScenarioNameTexts;
    TAllCharCountKind FAllCharCountKind = accViewWithoutSpace;
};
