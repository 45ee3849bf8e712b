#pragma once
// Pane sizes on screen and printer. Every pane is laid out twice: in screen dots at its zoom and
// in printer dots on the chosen paper, so that the screen can show exactly the lines and pages
// that will print. TEditSize (one per window) and its three RWorkSize records (one per pane kind)
// compute the pane's dimension and zoom, then paper, pages, margins, partitions (the columns of
// text on a page), the fixed heading band and lines per partition, and the page-number sizes;
// the results go into the pane's current state. The steps that depend on the loaded document
// (line-number column, wrap widths, table columns, WYSIWYG fitting) are in Edit_WysiWyg.
//
// Conversions truncate. No size that divides comes out 0: a paper or page of no size keeps the
// screen's default paper, and a font is never below 4 dots.

#include <array>
#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWinBase;
class TWork;

// One table column on screen or printer.
struct RCellSize {
    int32_t CellSize = 0;          // the column's share of the width
    int32_t CellIntervalSize = 0;  // the gap after it
    int32_t CellWrapSize = 0;      // the width its text may fill
    int32_t CellFixedPitchWrapHankakuLength = 0;
    void Init() { *this = RCellSize(); }
};
using TCellSizes = std::vector<RCellSize>;

struct RWorkSize {
    TWinBase* FWin = nullptr;
    TWork* FWork = nullptr;
    RDim FWorkDim;
    int32_t FProportionalAndFixedPitchWrapDrawWidth = 0;
    int32_t FProportionalAndFixedPitchWrapDrawWidthOnPrinter = 0;
    int32_t FFixedPitchWrapHankakuLength = 0;
    TCellSizes FCellSizes;
    TCellSizes FCellSizesOnPrinter;

    // Dimension, body size and zoom of the pane.
    void RefreshZoomRatio(const RDim& Dim);
    // Fixed heading band, paper, pages, margins, partitions, marks, row space, lines per partition.
    void RefreshSizeBeforeLoadFile();
    // Line-number column, wrap widths, table columns and the WYSIWYG fitting (Edit_WysiWyg).
    void RefreshSizeAfterLoadfileBeforeAnalyze();

    int32_t MmToDot(float Mm, bool OnPrinter) const;
    RDim GetPaperDim(bool OnPrinter, int32_t W, int32_t H) const;
    RDim GetPageDim(int32_t W, int32_t H) const;
    RDim GetPartitionDim(int32_t B, int32_t C, int32_t FontHeight, int32_t& IntervalSize, int32_t& IntervalRest,
                         const RDim& Current) const;
    int32_t GetLineNoWidth(int32_t MarginLeft, int32_t MarginRight, bool OnPrinter) const;
    // Printer dots as screen dots at the pane's zoom.
    int32_t PrinterDotToScreen(int32_t Dots) const;
    // What a printed line needs along its direction: the line-number column as last measured,
    // the head margin, the line-end mark and hanging characters the wrap width keeps room for,
    // and the shortest line the line breaker lays.
    int32_t LineLengthNeedOnPrinter() const;
    // The style's page margins on the printer fitted to what its lines need (a page smaller than
    // its margins leave room for still holds the style's lines where it can, and at least one
    // line of the shortest length); the screen's are the printer's scaled.
    void FitPageMarginsOnPrinter(int32_t PageWidth, int32_t PageHeight);
    void ScreenPageMarginsFromPrinter();
    // The margins along the lines and the partitions' length fitted again once the line-number
    // column is measured for the document (Edit_WysiWyg).
    void FitPageMarginsToTheLines();
    // One column per column of the document's table; OnPrinter: the printer's marks and spaces.
    TCellSizes MakeCellSizes(int32_t Total, int32_t CharWidth, int32_t CharSpace, int32_t HeadMargin,
                             bool OnPrinter) const;

    int32_t GetCellSize(int32_t Index) const;
    int32_t GetCellSizeOnPrinter(int32_t Index) const;
    int32_t GetCellIntervalSize(int32_t Index) const;
    int32_t GetFixedPitchHankakuLength(const RRowCol& RowCol) const;
    int32_t GetCellProportionalDrawWidth(const RRowCol& RowCol) const;
    // The room of a sub-cell's text: its cell's, less what lies before the sub-cell across the
    // row (a share of the cell set by the markup, or the annotated lines' text reaching Reach with
    // its line-end mark and half a row space). Columns / pixels as the two above.
    int32_t GetSubCellFixedPitchHankakuLength(const RRowCol& RowCol, int32_t Reach) const;
    int32_t GetSubCellProportionalDrawWidth(const RRowCol& RowCol, int32_t Reach) const;
    // The room of the lines a sub-cell stands beside: their cell's, less the sub-cell's box (the
    // markup's share of the cell, or a box for text reaching Need: its head margin, the column's
    // interval, its line-end mark and hanging characters) and half a row space before it.
    // Columns / pixels as the two above, Need too.
    int32_t GetSubCellTargetFixedPitchHankakuLength(const RRowCol& RowCol, int32_t Need) const;
    int32_t GetSubCellTargetProportionalDrawWidth(const RRowCol& RowCol, int32_t Need) const;
    // The least box across the row the row placement keeps for a sub-cell beside lines that fill
    // their cell, in the screen's measure: one full-width character (eight columns on a
    // fixed-pitch pane), its head margin, the column's interval and its line-end mark.
    int32_t SubCellLeastSize(int32_t ColNo) const;

private:
    int32_t SubCellWrapSize(const RRowCol& RowCol, int32_t ReachSize, bool Printer) const;
    int32_t SubCellTargetWrapSize(const RRowCol& RowCol, int32_t NeedSize, bool Printer) const;
};

class TEditSize {
public:
    explicit TEditSize(TWinBase* Win) : FWin(Win) {}
    std::array<RWorkSize, TWorkPainCount> WorkSizes;

    // The window's editor dimension, every pane's dimension and zoom.
    void RefreshWorkSizeBeforeInitFont();
    int32_t GetProportionalAndFixedPitchWrapDrawWidth(TWorkPain P) const {
        return WorkSizes[P].FProportionalAndFixedPitchWrapDrawWidth;
    }
    int32_t GetProportionalAndFixedPitchWrapDrawWidthOnPrinter(TWorkPain P) const {
        return WorkSizes[P].FProportionalAndFixedPitchWrapDrawWidthOnPrinter;
    }
    int32_t GetFixedPitchWrapHankakuLength(TWorkPain P) const { return WorkSizes[P].FFixedPitchWrapHankakuLength; }

private:
    // Image export: the main pane as long as the image, at the resolution that gives it the
    // wanted width (ExportDpi); the image's length along the pages is capped at
    // MaxExportImageLength.
    void RefreshExportWorkSize();
    TWinBase* FWin;
};

// The line pitch of an exported image at Dpi: the body font at that resolution (at least 1 dot)
// with its line space; and the line height and row space of table cells.
int32_t GetExportLineHeight(TWinBase& Win, TWork& Work, int32_t Dpi);
void GetExportCellLineSizes(TWinBase& Win, TWork& Work, int32_t Dpi, int32_t& LineHeight, int32_t& RowSpace);

// The paper of the current printer in screen dots at 100 % and in printer dots; never of no size.
RDim ScreenPageDim();
RDim PrinterPageDim();
// Font heights and offsets of the six page-number items, from the paper and page sizes.
void RefreshNombreSizes(TWinBase& Win, TWork& Work);
// MmToDot of the pane's size record; 0 without a pane.
int32_t WorkMmToDot(TWork* Work, float Mm, bool OnPrinter);
