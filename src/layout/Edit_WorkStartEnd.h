#pragma once
// The edit and view ranges of a pane. It answers: which strings and view lines may be edited (the
// whole text, or in node-only mode one heading's node); how many papers and pages the edit range
// fills (forced page breaks taken into account); which papers, pages, partitions and view lines
// are visible for the pane's scroll position (or for the pages being printed); and where a view
// line lies among papers, pages and partitions. The edit step refuses edits outside the edit
// range, the caret is clamped into it, and the renderer and the rectangles draw exactly the
// visible range.
//
// Numbers are 0-based; a range with no line is -1. "InTotal" counts over the whole text, "InZone"
// among the visible papers ("ViewPaperNo" 0 is the first visible paper). The fields are read
// directly by the layout (as the range keeper's F... fields); write them only here.

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWinBase;
class TWork;

class TEditWorkStartEnd {
public:
    TEditWorkStartEnd(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work) {}
    TEditWorkStartEnd(const TEditWorkStartEnd&) = delete;
    TEditWorkStartEnd& operator=(const TEditWorkStartEnd&) = delete;
    virtual ~TEditWorkStartEnd() = default;

    TWinBase* FWin;
    TWork* FWork;
    int32_t FPaperCount = 0;  // papers of the edit range
    int32_t FPageCount = 0;   // pages of the edit range
    AInteger FKaiPageStringNos;    // strings that start with a forced page break
    AInteger FKaiPageLineNos;      // the first view line of each break inside the edit range
    // With forced page breaks: the first view line of every page, counted from the edit start line
    // (the same origin as the break lines, also in node-only mode).
    AInteger FStartLineNoOfPages;
    int32_t FEditStartStringNo = 0;
    int32_t FEditEndStringNo = 0;
    int32_t FEditStartLineNo = 0;
    int32_t FEditEndLineNo = 0;
    int32_t FEditHeadingStringNo = 0;  // node-only mode: the node's heading string
    int32_t FViewPaperCount = 0;
    int32_t FViewPageCount = 0;
    int32_t FViewLineCount = 0;
    int32_t FViewStartPaperNo = 0;
    int32_t FViewEndPaperNo = 0;
    int32_t FViewStartPageNo = 0;
    int32_t FViewEndPageNo = 0;
    int32_t FViewStartPartitionNo = 0;
    int32_t FViewEndPartitionNo = 0;
    int32_t FViewStartLineNo = 0;
    int32_t FViewEndLineNo = 0;
    // Table cells: the view table has a row for every line from the first visible one on, but
    // only the rows of these lines are laid out (the lines the visible partitions can show).
    int32_t FCellBuildStartLineNo = 0;
    int32_t FCellBuildEndLineNo = INT32_MAX;
    float FViewStartPaperRatio = 0;  // scroll position in papers (index plus fraction)
    RStringPoint FViewStartStringPoint{0, 0};  // string point of the first visible line

    int32_t PaperCount() const { return FPaperCount; }
    int32_t PageCount() const { return FPageCount; }
    int32_t EditStartStringNo() const { return FEditStartStringNo; }
    int32_t EditEndStringNo() const { return FEditEndStringNo; }
    int32_t EditStartLineNo() const { return FEditStartLineNo; }
    int32_t EditEndLineNo() const { return FEditEndLineNo; }
    int32_t EditHeadingStringNo() const { return FEditHeadingStringNo; }
    int32_t ViewPaperCount() const { return FViewPaperCount; }
    int32_t ViewPageCount() const { return FViewPageCount; }
    int32_t ViewLineCount() const { return FViewLineCount; }
    int32_t ViewStartPaperNo() const { return FViewStartPaperNo; }
    int32_t ViewEndPaperNo() const { return FViewEndPaperNo; }
    int32_t ViewStartPageNo() const { return FViewStartPageNo; }
    int32_t ViewEndPageNo() const { return FViewEndPageNo; }
    int32_t ViewStartLineNo() const { return FViewStartLineNo; }
    int32_t ViewEndLineNo() const { return FViewEndLineNo; }
    float ViewStartPaperRatio() const { return FViewStartPaperRatio; }
    const RStringPoint& ViewStartStringPoint() const { return FViewStartStringPoint; }

    // The edit range in strings (the node of StringNoForNodeOnlyMode in node-only mode), in view
    // lines, or both in that order.
    void RefreshEditStartEndStringNo(int32_t StringNoForNodeOnlyMode);
    void RefreshEditStartEndLineNo();
    void RefreshEditStartEnd(int32_t StringNoForNodeOnlyMode);
    // Strings / view lines of the edit range (0 lines when there is none).
    int32_t EditTextCount() const;
    int32_t EditLineCount() const;
    // The forced page breaks the analysis found (kept only while forced breaks are on).
    void RefreshKaiPages(const AInteger& Ai);
    // Forced page breaks are on and at least one exists.
    bool ExistsKaiPage() const;
    // Papers and pages of the edit range.
    void RefreshPaperPageCount();
    // The visible papers, pages, partitions and lines; true when the first or last visible line
    // changed.
    bool RefreshViewStartEndLineNo();
    // First and last view line of a paper / page / partition over the whole text (-1 when empty).
    void GetStartEndLineNoOfPaper(int32_t PaperNoInTotal, int32_t& PaperStartLineNo, int32_t& PaperEndLineNo) const;
    void GetStartEndLineNoOfPage(int32_t PageNoInTotal, int32_t& PageStartLineNo, int32_t& PageEndLineNo) const;
    void GetStartEndLineNoOfPartition(int32_t PageNoInTotal, int32_t PartitionNoInPage,
                                      int32_t& PartitionStartLineNo, int32_t& PartitionEndLineNo) const;
    // Page of a view line over the whole text and the line's place in it.
    void LineNoToPageNoInTotal(int32_t LineNo, int32_t& PageNoInTotal, int32_t& LineNoInPage) const;
    // Paper, page and partition of a view line over the whole text.
    void LineNoToPaperPagePartitionNoInTotal(int32_t LineNo, int32_t& PaperNoInTotal, int32_t& PageNoInTotal,
                                             int32_t& PartitionNoInTotal) const;
    // Where a view line lies among the visible papers.
    void LineNoToPaperPagePartitionNoInZone(int32_t LineNo, int32_t& ViewPaperNo, int32_t& PageNoInPaper,
                                            int32_t& PartitionNoInPage, int32_t& LineNoInPartition) const;
    // Paper, page and partition of a line of a table cell over the whole text.
    void RowNoColNoToPaperPagePartitionNoInTotal(int32_t RowNo, int32_t ColNo, int32_t LineNoInCell,
                                                 int32_t& PaperNoInTotal, int32_t& PageNoInTotal,
                                                 int32_t& PartitionNoInTotal) const;
    // The view line starts a page.
    bool LineNoIsTopOfPage(int32_t LineNo) const;
    // (1, 0) and the end of the last string of the whole text.
    void GetStartEndStringPoint(RStringPoint& StartSP, RStringPoint& EndSP) const;
    // The node being edited has no text.
    bool IsEmptyNode() const;
    // Every line of the text editable and in view (for a view table of the whole text).
    void ViewAllLines();

private:
    // Forced page breaks are in force and the page starts were counted.
    bool PagesFollowBreaks() const;
    // FKaiPageLineNos and FStartLineNoOfPages for an edit range of LineCount lines.
    void RefreshKaiPageLines(int32_t LineCount);
    // The first line of the first row and the last line of the last row of two cell partitions.
    void CellPartitionLines(int32_t StartPartitionNo, int32_t EndPartitionNo, int32_t& FirstLineNo,
                            int32_t& LastLineNo) const;
    // With forced page breaks: the first line of a page counted from the edit start, and End cut
    // at the line before the next page.
    int32_t PageStartOffset(int32_t PageNo) const;
    int32_t CutAtNextPage(int32_t PageNo, int32_t End) const;
};
