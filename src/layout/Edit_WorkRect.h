#pragma once
// The rectangle tree below one pane, laid out from the outside in: the pane (RWorkRects) splits
// off the fixed heading and places the visible papers, a paper (RPaperRects) its page-number
// areas, printable range, margins and pages, a page (RPageRects) its page-number areas, margins,
// partitions with the gaps between them and the manuscript grid, a partition (RPartitionRects)
// its line-number column, text area, wrap-out area and one RLineRects per line slot. With table
// cells on, a partition holds table rows (RRowRects) of cells (RCellRects) instead, laid out by the
// cell engine (Edit_WorkCellRect, which also implements the row and cell methods).
//
// The records are values stored in dynamic arrays of their parent; each keeps its window and pane
// (FWin, FWork), set by the parent before the record is refreshed. A record that was never laid
// out has Enable false, empty rectangles and every number 0. Rectangles are device pixels of the
// current draw target (screen, printer page or export image).

#include <array>
#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "layout/Edit_LineRect.h"

class TWinBase;
class TWork;

// One cell of a table row: the view lines of its text and of its optional sub-cell.
struct RCellRects {
    ALinesRects LinesRects;  // one per view line of the cell's text
    int32_t RowNo = 0;
    int32_t ColNo = 0;
    int32_t CellSpace = 0;  // space across the lines around the text (half before, half after)
    bool IntervalVisible = false;
    TRect IntervalRect;
    TRect CellRectWithoutInterval;
    TRect SubCellRect;  // empty when the cell has no sub-cell
    ALinesRects SubLinesRects;
    int32_t WysiwygRest = 0;
    TWinBase* FWin = nullptr;
    TWork* FWork = nullptr;
    TRect FCellRect;

    // References kept, empty rectangles, no lines, zeros.
    void Init(TWinBase* Win, TWork* Work);
    // LineHeightRect of that line of LinesRects; empty outside the array.
    TRect TopLineHeightRect(int32_t TopLineNo) const;
    TRect BottomLineHeightRect(int32_t BottomLineNo) const;
    // The cell's extent along the line axis ends at EndPosition (a cell joined over rows).
    void ReflectCellEndPosition(int32_t EndPosition);
    // Lays the cell, its interval, sub-cell and lines out in ACellRect.
    void ReflectCellRect(const TRect& ACellRect);
};
using ACellsRects = std::vector<RCellRects>;

// One table row along the line axis.
struct RRowRects {
    int32_t RowNo = 0;
    ACellsRects CellsRects;  // one per table column
    int32_t CellSpace = 0;
    bool RowConnectExists = false;
    int32_t RowConnectSourceRowNo = 0;
    int32_t RowConnectSourceColNo = 0;
    int32_t RowConnectTargetRowNo = 0;  // the last row a joined cell spans; -1 when none
    int32_t RowConnectEndPosition = 0;
    int32_t TotalSizeOfStart = 0;  // distance from the table start to the row's start
    int32_t TotalSizeOfEnd = 0;    // ... and to its end
    int32_t WysiwygRest = 0;
    TWinBase* FWin = nullptr;
    TWork* FWork = nullptr;
    TRect FRowRect;

    // References kept, empty row rectangle, no cells, zeros, RowConnectTargetRowNo 0.
    void Init(TWinBase* Win, TWork* Work);
    void RefreshCellCount(int32_t CellCount);
    // Asked of the row's last cell.
    TRect TopLineHeightRect(int32_t TopLineNo) const;
    TRect BottomLineHeightRect(int32_t BottomLineNo) const;
    // The cell's rule; nothing for a column out of range.
    void ReflectCellEndPosition(int32_t ColNo, int32_t EndPosition);
    // Lays the row and its cells out in ARowRect.
    void ReflectRowRect(const TRect& ARowRect, int32_t LineHeight);
};
using ARowsRects = std::vector<RRowRects>;

// One partition (column of text) of a page.
struct RPartitionRects {
    bool Enable = false;
    TRect PageRect;  // the page's whole rectangle (set by the page)
    TRect NombreHeaderRect;
    TRect NombreFooterRect;
    TRect PartitionLineNoRect;
    TRect PartitionLineNoUpperRect;
    TRect PartitionLineNoUnderRect;
    TRect PartitionTextRect;
    TRect PartitionTextUpperRect;
    TRect PartitionWrapOutRect;
    ALinesRects LinesRects;  // LineCountInPartition + 2 line slots
    int32_t PartitionNoInPage = 0;
    int32_t PartitionNoInTotal = 0;  // filled by the cell engine
    int32_t PartitionStartLineNo = 0;
    int32_t PartitionEndLineNo = 0;
    int32_t PartitionBottomLineNo = 0;
    ARowsRects CellRowsRects;
    int32_t CellPartitionOffset = 0;  // filled by the cell engine
    int32_t CellPartitionTopRowNo = 0;
    int32_t CellPartitionTopRowTopLineNoInRow = 0;
    int32_t CellPartitionBottomRowNo = 0;
    int32_t CellPartitionBottomRowBottomLineNoInRow = 0;  // -1: the row before ends the partition
    bool CellSerifuAcrossToNext = false;
    bool CellSerifuAcrossFromPrev = false;
    TWinBase* FWin = nullptr;
    TWork* FWork = nullptr;
    TRect FPartitionRect;

    // Lays the partition out in R.
    void RefreshPartitionRects(const TRect& R);
    // Lays the line slots out.
    void RefreshLinesRects();
    // One line high at the start of the partition's first table row; empty without that row.
    TRect CellTopLineHeightRect() const;
    // One line high at the end of the partition's last table row; empty without that row.
    TRect CellBottomLineHeightRect() const;
    // Line LineNoInCell of the cell holding view line LineNo is shown in this partition.
    bool CellPartitionHaveLineNo(int32_t LineNo, int32_t LineNoInCell, bool IsSubCell) const;
    // Where a table row lies against the partition for the painter's row loop.
    TLoopResult ChackCellDrawRange(int32_t RowNo) const;
    // The same for one line of a row.
    TLoopResult ChackCellDrawLineRange(int32_t RowNo, int32_t LineNoInCell) const;
};
using APartitionsRects = std::vector<RPartitionRects>;

// One page of a paper.
struct RPageRects {
    bool Enable = false;
    TRect NombreHeaderRect;
    TRect NombreFooterRect;
    TRect InMarginRect;  // less its margins, trimmed to the partitions it holds
    APartitionsRects PartitionsRects;
    ARect IntervalRects;  // the gaps between neighbouring partitions
    int32_t PageNo = 0;   // in the document, 0-based
    int32_t PageStartLineNo = 0;
    int32_t PageEndLineNo = 0;
    TRect PageGenkoLineRect;                  // outer frame of a two-partition manuscript sheet
    AInteger PageGenkoLineCharLinePositions;  // grid boundaries along the line
    TWinBase* FWin = nullptr;
    TWork* FWork = nullptr;
    TRect FPageRect;

    // Lays the page out in PageRect.
    void RefreshPageRects(const TRect& PageRect);
    // The page less its margins.
    TRect GetInMarginRect(const TRect& PageRect) const;
    // Partition k of the area In; IsLast for the final one.
    TRect GetPartitionRect(const TRect& In, int32_t k, bool IsLast) const;
    // Every partition of the area In, joined where there is no interval between them.
    ARect GetPartitionRects(const TRect& In) const;
    // The manuscript grid positions along the line, from the first line of the first partition.
    AInteger GetGenkoCharLinePositions(const RLineRects& FirstLine) const;
};
using APagesRects = std::vector<RPageRects>;

// One visible paper of a pane.
struct RPaperRects {
    bool Enable = false;
    TRect NombreHeaderRect;
    TRect NombreFooterRect;
    TRect PaperInMarginRect;
    APagesRects PagesRects;
    TRect PrintRangeRect;  // the part the printer can print
    int32_t PaperNo = 0;   // in the document, 0-based
    int32_t PaperStartPageNo = 0;
    int32_t PaperEndPageNo = 0;
    int32_t PaperStartLineNo = 0;
    int32_t PaperEndLineNo = 0;
    TWinBase* FWin = nullptr;
    TWork* FWork = nullptr;
    TRect FPaperRect;

    // Lays the paper out in PaperRect.
    void RefreshPaperRects(const TRect& PaperRect);
    TRect GetPrintRangeRect(const TRect& PaperRect) const;
    TRect GetPaperInMarginRect(const TRect& PaperRect) const;
};
using APapersRects = std::vector<RPaperRects>;

// One pane: fixed heading, body and the visible papers.
struct RWorkRects {
    TRect NodeOnlyModeFrameRect;  // the pane's share before the node-only frame was taken off
    TRect HeadingFixRect;
    RLineRects HeadingFixLineRects;  // the fixed heading laid out as one line (pnHeadingFix, line 0)
    TRect HeadingFixLevelRect;
    TRect BodyRect;
    TRect OffsetBodyRect;  // the body moved by the paper scroll: where papers are placed from
    APapersRects PapersRects;  // index = view paper number
    TWinBase* FWin = nullptr;
    TWork* FWork = nullptr;
    TRect FWorkRect;  // the pane's whole rectangle

    // Lays the pane out in R (called by the window rectangles).
    void RefreshWorkRects(const TRect& R);
    // Lays the fixed heading line out again after its text changed; nothing when Work is null.
    void RefreshHeadingFix(TWork* Work);
    // Splits the fixed heading band and its level box off the pane.
    void DivideHeadingFixRect();
    void RefreshHeadingFixLineRects();
    // A band Size thick centred across Area.
    TRect GetCenteredBandRect(const TRect& Area, int32_t Size, bool Vertical) const;
    // Body moved by the paper scroll.
    TRect GetOffsetBodyRect(const TRect& Body) const;
    // Paper N of size W x H placed from Area.
    TRect GetPaperRect(const TRect& Area, int32_t W, int32_t H, int32_t N) const;
};
// One RWorkRects per pane, indexed by TWorkPain.
using AWorksRects = std::array<RWorkRects, TWorkPainCount>;
