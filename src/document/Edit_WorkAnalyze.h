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

    // Fills StringOption from Style and the pane's level-header lists.
    void ReflectStringOption(const RMarkupStatus& MarkupStatus);

    virtual RParagraphIndents GetParagraphIndents(int32_t StringNo, const String& S, bool ScriptIndentEnable,
                                                  bool IsSubCell, const RIndent& Indent, const ABoolean& Hidden);
    // The wrap length (columns) / width (pixels) of a cell's column; 0: the pane's own width.
    virtual int32_t CellFixedPitchHankakuLength(const RRowCol&) { return 0; }
    virtual int32_t CellProportionalDrawWidth(const RRowCol&) { return 0; }
    virtual void RefreshKaiPages(const AInteger&) {}
    virtual void RefreshEditStartEndStringNo() {}
    virtual void RefreshEditStartEndLineNo() {}
    virtual void SetAnalyzing(bool) {}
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

    // Analysis.
    void AnalyzeStringInfo(int32_t StartStringNo);
    void AnalyzeLineInfo();
    // After an edit replaced the old strings EditStart .. DelEnd by the new EditStart .. InputEnd.
    void AnalyzeLineInfoEdited(int32_t EditStartStringNo, int32_t DelEndStringNo, int32_t InputEndStringNo);
    // The full analysis sequence of a pane.
    void AnalyzeAll();
    int32_t MaxLineCountOfChapter() const { return FMaxLineCountOfChapter; }
    int32_t MaxDrawWidthOfNoWrapline() const { return FMaxDrawWidthOfNoWrapline; }

    // Bookmarks.
    void ClearBookmark() { FStringInfoList.ClearBookmark(); }
    void BookmarkOffsetStringNo(int32_t StartStringNo, int32_t OffsetVolume);
    String GetBookmarkbarLabelText() const;

    // Chapters.
    void GetChapterStartEndStringNo(int32_t StringNo, int32_t& StartStringNo, int32_t& EndStringNo) const;
    int32_t LineCountOfChapter(int32_t StringNo) const;

    // The font scale of a heading drawn enlarged in the body; 0 for any other string.
    int32_t GetHeadingBodyFontScale(int32_t StringNo) const;

private:
    // Adds the lines of the string to Target (the line table, or lines staged for a replacement).
    int32_t AnalyzeLineInfoOfString(TLineInfoList& Target, int32_t InsertLineNo, int32_t StringNo);
    void RefreshBookmarks();

    TWorkAnalyzePane* FPane;
    TStringInfoList FStringInfoList;
    TLineInfoList FLineInfoList;
    std::unique_ptr<THeadingInfoList> FHeadingInfoList;
    std::unique_ptr<TCellInfoList> FCellInfoList;
    int32_t FMaxLineCountOfChapter = 0;
    int32_t FMaxDrawWidthOfNoWrapline = 0;
};
