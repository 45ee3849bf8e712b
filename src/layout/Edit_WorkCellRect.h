#pragma once
// The table of a pane in table-cell mode: the rectangles of every row, cell and line, once for the
// screen's metrics and once for the printer's, placed into the partitions of the pane's rectangle
// tree (RPartitionRects::CellRowsRects), and the distances that scrolling and caret moves ask for
// (a line's distance from the table start, the line nearest a distance, the largest scroll).
//
// Rows run along the line axis (right to left in vertical writing, top to bottom in horizontal
// writing); the cells of a row run across it. "Extent" is the size along the line axis.
//
// Made by the pane when its style first enables table cells. The row and cell records
// (RRowRects, RCellRects) are declared with the rectangle tree (Edit_WorkRect.h); their methods
// live here.

#include <cstdint>

#include "base/Unit_Type.h"
#include "layout/Edit_WorkRect.h"

class TWinBase;
class TWork;

class TEditWorkCellRect {
public:
    TEditWorkCellRect(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work) {}
    TEditWorkCellRect(const TEditWorkCellRect&) = delete;
    TEditWorkCellRect& operator=(const TEditWorkCellRect&) = delete;

    // Empties both row arrays.
    void Reset();
    // Rows laid out for the screen.
    int32_t RowCount() const;
    // The screen's rows exist.
    bool RowsRectsBaseCreated() const;
    // Lays the whole table out for the screen / the printer.
    void RefreshRowsRectsInPartitionBase(const TRect& PartitionTextRect, int32_t FontHeight, int32_t LineHeight,
                                         int32_t NormalCellSpace, int32_t WysiwygStartRowNo, int32_t WysiwygRestOfRow);
    void RefreshRowsRectsInPartitionOnPrinter(const TRect& PartitionTextRect, int32_t FontHeight, int32_t LineHeight,
                                              int32_t NormalCellSpace, int32_t WysiwygStartRowNo,
                                              int32_t WysiwygRestOfRow);
    // Where a partition of length Distance ends: its last row and line; IsEndOver when the table
    // ends inside it.
    void DistanceToRowNoLineNo(bool IsOnPrinter, int32_t& Distance, int32_t& PartitionBottomRowNo,
                               int32_t& PartitionBottomRowBottomLineNo, int32_t LineHeight, int32_t HalfCellSpace,
                               bool& IsEndOver);
    // Distance of a view line from the table start.
    int32_t GetDistanceOfLineNo(int32_t LineNo) const;
    // The view line nearest a distance from the table start.
    int32_t DistanceToNearLineNo(int32_t Distance) const;
    // The view line of a line of a cell.
    int32_t RowNoColNoLineNoInCellToLineNo(int32_t RowNo, int32_t ColNo, int32_t LineNoInRow) const;
    // The largest line scroll in table mode: the last row's last line at the view's start.
    int32_t GetMaxScroll() const;
    // The first and last view line of the rows that reach into [From, To), distances from the
    // table start on the screen's metrics, a joined cell that reaches there from an earlier row
    // included: the lines a continuous view can show (lines outside every cell show nowhere).
    // Lays the rows out without touching the screen's rows. 0, -1 when no line shows; false
    // without a table.
    bool LineRangeOfRowsBetween(int32_t From, int32_t To, int32_t& FirstLineNo, int32_t& LastLineNo) const;
    // Where the continuous view's first partition starts along the table: the line scroll, and in
    // a later block of an image export also the length of the blocks before it (less the
    // picture's start margin, which lies in the first block only).
    int32_t ContinuousStartDistance() const;
    // Builds the rows of every partition of the pane's current rectangle tree.
    void RefreshCellsRects();

private:
    void RefreshRowsRects(const TRect& PartitionTextRect, int32_t FontHeight, int32_t LineHeight,
                          int32_t NormalCellSpace, int32_t WysiwygStartRowNo, int32_t WysiwygRestOfRow,
                          ARowsRects& Rows);

    TWinBase* FWin;
    TWork* FWork;
    ARowsRects FRowsRectsBase;       // for the screen's metrics
    ARowsRects FRowsRectsOnPrinter;  // for the printer's metrics
};
