#pragma once
// The view tables of a pane: the laid-out body lines in view, the one line of the fixed heading
// and the sidebar's lines. Each row is a view line: its text, its visible characters with every
// display attribute, its rubies and decoration lines. Drawing, hit-testing, caret movement and
// the rectangles read characters only through here.
//
// A row is made in two stages: its characters from its text alone, then the attribute pass lays
// over them every attribute that comes from a range of the paragraph (markup runs, automatic
// vertical rows, window headings, font scales, find hits, mail addresses, URLs and speaker
// names). The pass works per paragraph, because a range can run over wrapped lines: it is where a
// small-character run, a side line or a ruby that crosses a line end is divided between rows.
//
// Body rows are cached per pane line in the line table, and a paragraph's flag says whether the
// attribute pass of its cached rows is current, so a scroll builds only the new lines.
//
// The range of lines in view and the edit range are the pane's range keeper's (StartEnd); the
// view tables are built for exactly that range.

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "document/Unit_ViewChar.h"
#include "document/Unit_ViewLine.h"

class TWinBase;
class TWork;

// The character scan's switches for a pane: the window-wide record with the pane's own style
// switches (visible symbols, the special-character scans, upright Greek letters in vertical
// writing) and the vertical-glyph corrections and body font its state worked out. Each pane of a
// divided window scans its body as its own style says.
RViewCharOption PaneViewCharOption(const TWork& W);

class TEditWorkView {
public:
    TEditWorkView(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work) {}

    void RefreshViewTableBody();
    // The fixed heading's row for the pane's current heading, and its character sizes with it
    // (every caller that changes the band's text gets sizes that match it).
    void RefreshViewTableHeadingFix();
    // The sidebar's lines by the window's sidebar kind: the outline's headings, the document's
    // bookmarks, the find hits (none until the find engine exists); the window's
    // SidebarLineCount is their number. With the sidebar hidden the count is 0 and the old lines
    // stay.
    void RefreshViewTableSidebar();
    // The sidebar's bookmark list after one bookmark was set (its row Row inserted, the rows
    // after it moved down) or taken away (row Row removed): the other rows are kept as they are,
    // as a whole refresh would make them. False, changing nothing, when the sidebar does not show
    // the bookmarks or the rows do not match the document's list one row apart; the caller then
    // refreshes the whole list.
    bool InsertSidebarBookmarkRow(int32_t Row);
    bool RemoveSidebarBookmarkRow(int32_t Row);
    // The attribute pass of one paragraph over the rows of ViewTable.
    void RefreshStringNo(TPain Pain, int32_t StringNo, bool Vertical, bool VerticalRowAuto, bool SerifuNameRestore,
                         AViewTable& ViewTable);

    int32_t PainLineNoToViewTableLineIndex(TPain Pain, int32_t PainLineNo) const;
    RViewChar GetViewChar(TPain Pain, int32_t PainLineNo, int32_t CharIndex) const;
    // The same in place (null where GetViewChar gives an empty one): valid until the row changes.
    const RViewChar* ViewCharAt(TPain Pain, int32_t PainLineNo, int32_t CharIndex) const;
    String GetViewOneChar(TPain Pain, int32_t PainLineNo, int32_t CharIndex) const;
    int32_t GetViewCharLength(TPain Pain, int32_t PainLineNo) const;
    int32_t GetViewHankakuLength(int32_t LineNo) const;
    // Stores the half-width length into the body row of pane line LineNo; nothing outside.
    void ReflectViewHankakuLengthCash(int32_t LineNo, int32_t ViewHankakuLength);
    // The drawn width of a row's line-number text, kept with the row: 0 outside the table.
    int32_t GetViewLineNoTextWidthCash(TPain Pain, int32_t PainLineNo) const;
    void SetViewLineNoTextWidthCash(TPain Pain, int32_t PainLineNo, int32_t TextWidth);
    int32_t GetViewLineDecoLineCount(TPain Pain, int32_t PainLineNo) const;
    RViewDecoLine GetViewDecoLine(TPain Pain, int32_t PainLineNo, int32_t DecoLineIndex) const;
    int32_t GetViewLineRubiCount(TPain Pain, int32_t PainLineNo) const;
    RViewRubi GetViewRubi(TPain Pain, int32_t PainLineNo, int32_t RubiIndex) const;
    int32_t GetHeadingFixViewCharLength() const;
    String GetHeadingFixViewText() const;
    // 0 and empty for a sidebar line that does not exist.
    int32_t GetSidebarViewCharLength(int32_t SidebarLineNo) const;
    String GetSidebarViewText(int32_t SidebarLineNo) const;

    const AViewTable& ViewTableBody() const { return FViewTableBody; }

    // What the character size tables read and store, by row of the area's table.
    void GetViewTextAndCharsLengthAndDimsFromCash(TPain Pain, int32_t ViewTableLineIndex, String& ViewText,
                                                  int32_t& ViewCharLength, ADim& ViewCharDims) const;
    RViewChar GetViewCharFromCash(TPain Pain, int32_t ViewTableLineIndex, int32_t ViewTableCharIndex) const;
    RViewChar GetViewCharForCharSpaceWidth(TPain Pain, int32_t ViewTableLineIndex, int32_t ViewTableCharIndex) const {
        return GetViewCharFromCash(Pain, ViewTableLineIndex, ViewTableCharIndex);
    }
    int32_t GetViewCharLengthForCharSpaceWidth(TPain Pain, int32_t ViewTableLineIndex) const;
    void SetViewCharDimsToCash(int32_t ViewTableLineIndex, const ADim& ViewCharDims);
    // The shown text of a pane line: its elements less the markup hidden in the body.
    String ViewLineText(int32_t LineNo) const;
    // A sidebar row showing Text: its characters and their top elements.
    static void FillSidebarRow(RViewLine& Row, const String& Text);
    // The same from the string's text S and its hidden elements.
    String ViewLineText(int32_t LineNo, const String& S, const ABoolean& Hidden) const;

private:
    // The range keeper's lines in view and edit range (pane lines).
    int32_t ViewStartLineNo() const;
    int32_t ViewLineCount() const;
    int32_t EditStartLineNo() const;
    int32_t EditEndLineNo() const;
    const AViewTable* GetViewTable(TPain Pain) const;
    const RViewLine* Row(TPain Pain, int32_t PainLineNo) const;
    RViewLine* Row(TPain Pain, int32_t PainLineNo);
    void ClearRubisAndDecoLinesOfString(int32_t StringNo);
    void ReflectStringViewCashEnable(int32_t LineNo);
    // The elements of string StringNo whose ranges can land on a body row in view: ranges
    // starting elsewhere are applied from a row out of view, that is not at all. Left as they
    // come when every element can.
    void VisibleElements(int32_t StringNo, int32_t& FromElement, int32_t& ToElement) const;
    // The sidebar line that shows the string by the sidebar kind (the find bar: the hit starting
    // at StartElement); -1 for none.
    int32_t SidebarRowOfString(int32_t StringNo, int32_t StartElement) const;
    void ReflectViewCharValueOfRange(TPain Pain, AViewTable& ViewTable, const String& S, int32_t StringNo,
                                     int32_t NoteNumber, const AInteger& CharTops, const RRange& Range,
                                     const RViewCharValue& Value);

    TWinBase* FWin;
    TWork* FWork;
    AViewTable FViewTableBody;
    AViewTable FViewTableHeadingFix;
    AViewTable FViewTableSidebar;
};
