// Line-number column, wrap widths, wrap length and its minimum (8), table columns, WYSIWYG rests,
// line shares and extra widths.
// - On a manuscript grid (fixed pitch) a wrap length taken from a width is whole cells (even): the
//   grid draws whole cells, and an odd count let a line's last half-width character stand half a
//   cell past the grid. A style's own fixed length is kept as it is.
// - The printer's table columns are cut with the printer's character widths, head margin, line-end
//   mark and hanging characters, so a column on paper holds what the printer draws.
// - The printer's line-number column measures the printer's digits (the printer's line-number
//   font height and bookmark mark), so in paper view the screen's lines break where the printed
//   lines break; the screen's column is that one scaled.

#include "layout/Edit_WysiWyg.h"

#include <cstdlib>

#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkWrap.h"

namespace {

int32_t Trunc(double V) { return static_cast<int32_t>(V); }

// Screen and printer page lengths along the lines' direction of progress for the line-number
// column and fixed-pitch widths: the heights in vertical writing, the widths in horizontal.
void PageLengths(const RWorkStyle& S, float& Screen, float& Printer) {
    const RDim SD = ScreenPageDim(), PD = PrinterPageDim();
    Screen = static_cast<float>(S.Vertical ? SD.Height : SD.Width);
    Printer = static_cast<float>(S.Vertical ? PD.Height : PD.Width);
}

}  // namespace

int32_t RWorkSize::GetLineNoWidth(int32_t MarginLeft, int32_t MarginRight, bool OnPrinter) const {
    const RWorkStyle& S = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    if (!S.LineNoVisible) return 0;
    // The printer's column holds the printer's digits: measured at the screen's height it would be
    // narrower than the printed column, and the screen would lay longer lines than the page.
    const int32_t FontHeight = OnPrinter ? Trunc(N.FontHeightOnPrinter * S.LineNoFontSizeRatio) : N.LineNoFontHeight;
    const int32_t BookmarkWidth = OnPrinter ? Trunc(FontHeight * 1.2) : N.LineNoBookmarkWidth;
    if (S.LineNoKind == blnkOnlyBookamrkMark) return BookmarkWidth;
    if (S.Vertical && S.LineNoHorizontalWritingOnVertical) return FontHeight + MarginLeft + MarginRight;
    int32_t Width = GetTextDrawWidth(u"8", S.LineNoFontName, FontHeight, S.Vertical) * N.LineNoMaxHankakuLength +
                    MarginLeft + MarginRight;
    const TNumberList* Bookmarks = FWork->Analyze->BookmarkList;
    if (Bookmarks && Bookmarks->Count() > 0) Width += BookmarkWidth;
    return Width;
}

TCellSizes RWorkSize::MakeCellSizes(int32_t Total, int32_t CharWidth, int32_t CharSpace, int32_t HeadMargin,
                                    bool OnPrinter) const {
    const RWorkStyle& S = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    TCellInfoList* Cells = FWork->Analyze->CellInfoList();
    const int32_t Count = Cells ? Cells->CellColCount : 0;
    TCellSizes Sizes(static_cast<size_t>(std::max(Count, 0)));
    int32_t Used = 0;
    for (int32_t I = 0; I < Count; ++I) {
        RCellSize& C = Sizes[I];
        if (I < static_cast<int32_t>(S.CellColSizes.size()))
            C.CellSize = Trunc(static_cast<double>(Total) * S.CellColSizes[I] / 100);
        else if (I == Count - 1)
            C.CellSize = Total - Used;
        else
            C.CellSize = (Total - Used) / (Count - I);
        Used += C.CellSize;
        if (N.CellIntervalVisible && I < static_cast<int32_t>(S.CellColIntervals.size()) && S.CellColIntervals[I] > 0)
            C.CellIntervalSize = Trunc(static_cast<double>(C.CellSize) * S.CellColIntervals[I] / 100);
        C.CellWrapSize = C.CellSize - C.CellIntervalSize - HeadMargin;
        // The printer's columns lose the printer's line-end mark and hanging characters.
        if (S.SymbolReturnVisible)
            C.CellWrapSize -= OnPrinter ? N.HalfCharSpaceOnPrinter + N.ReturnWidthOnPrinter : N.HalfCharSpace + N.ReturnWidth;
        if (S.WrapTailHangCharLength >= 1)
            C.CellWrapSize -= (S.WrapTailHangCharLength / 2) *
                              (OnPrinter ? N.CharWidthOnPrinter + N.CharSpaceOnPrinter : N.CharWidthCharSpaceWidth);
        const int32_t Pitch = CharWidth + CharSpace;
        C.CellFixedPitchWrapHankakuLength = Pitch > 0 ? C.CellWrapSize / Pitch : 0;
    }
    return Sizes;
}

void RefreshWysiwygSizes(RWorkSize& Size) {
    TWork* Work = Size.FWork;
    if (!Work || Work->Now.CharWidth == 0) return;
    TWinBase& Win = *Size.FWin;
    const RWorkStyle& S = Work->WorkStyle;
    RWorkNow& N = Work->Now;
    const bool Printing = DrawPlatform == dpPrint;
    float SP, PP;
    PageLengths(S, SP, PP);

    // a. The line-number column.
    N.LineNoMaxHankakuLength = S.LineNoHankakuLength > 0 ? S.LineNoHankakuLength : Win.GetLineNoHankakuLength(Work);
    N.LineNoWidth = 0;
    if (S.LineNoVisible) {
        N.LineNoMarginLeft = Trunc(N.FontHeight * S.LineNoMarginTopRatio);
        N.LineNoMarginRight = Trunc(N.FontHeight * S.LineNoMarginBottomRatio);
        N.LineNoWidth = Size.GetLineNoWidth(N.LineNoMarginLeft, N.LineNoMarginRight, false);
        if (N.PaperVisible) {
            N.LineNoMarginLeftOnPrinter = Trunc(N.FontHeightOnPrinter * S.LineNoMarginTopRatio);
            N.LineNoMarginRightOnPrinter = Trunc(N.FontHeightOnPrinter * S.LineNoMarginBottomRatio);
            N.LineNoWidthOnPrinter = Size.GetLineNoWidth(N.LineNoMarginLeftOnPrinter, N.LineNoMarginRightOnPrinter, true);
            const int32_t Old = N.LineNoWidth;
            N.LineNoWidth = Trunc(N.LineNoWidthOnPrinter * SP / PP * N.ZoomRatio);
            if (Old != 0) {
                const float Factor = static_cast<float>(N.LineNoWidth) / Old;
                N.LineNoMarginLeft = Trunc(N.LineNoMarginLeft * Factor);
                N.LineNoMarginRight = Trunc(N.LineNoMarginRight * Factor);
            }
        }
    }

    // The page's margins leave room for the line-number column as measured now.
    Size.FitPageMarginsToTheLines();

    // b. - d. Text widths.
    int32_t F = N.PartitionWidth - N.LineNoWidth - N.LineTextHeadMargin;
    if (S.SymbolReturnVisible) F -= N.HalfCharSpace + N.ReturnWidth;
    if (S.WrapTailHangCharLength >= 1) F -= S.WrapTailHangCharLength * N.CharWidthCharSpaceWidth;
    int32_t B = 0;
    if (N.PaperVisible) {
        B = N.PartitionWidthOnPrinter - N.LineNoWidthOnPrinter - N.LineTextHeadMarginOnPrinter;
        if (S.SymbolReturnVisible) B -= N.HalfCharSpaceOnPrinter + N.ReturnWidthOnPrinter;
        if (S.WrapTailHangCharLength >= 1) B -= S.WrapTailHangCharLength * (N.CharWidthOnPrinter + N.CharSpaceOnPrinter);
    }
    N.PartitionTextWidth = N.PartitionWidth - N.LineNoWidth;
    N.PartitionTextHeight = N.PartitionHeight;
    N.PartitionTextWidthOnPrinter = N.PartitionWidthOnPrinter - N.LineNoWidthOnPrinter;
    N.PartitionTextHeightOnPrinter = N.PartitionHeightOnPrinter;
    if (Printing) {
        N.LineNoMarginLeft = N.LineNoMarginLeftOnPrinter;
        N.LineNoMarginRight = N.LineNoMarginRightOnPrinter;
        N.LineNoWidth = N.LineNoWidthOnPrinter;
        N.PartitionTextWidth = N.PartitionTextWidthOnPrinter;
        N.PartitionTextHeight = N.PartitionTextHeightOnPrinter;
        F = B;
    }

    // e. Table columns: the printer's columns are cut with the printer's character widths.
    Size.FCellSizes.clear();
    Size.FCellSizesOnPrinter.clear();
    if (S.CellEnable && Work->Analyze->CellInfoList()) {
        Size.FCellSizes = Size.MakeCellSizes(N.PartitionWidth - N.LineNoWidth, N.HankakuCharWidth, N.HalfCharSpace,
                                             N.LineTextHeadMargin, false);
        if (N.WysiWyg)
            Size.FCellSizesOnPrinter =
                Size.MakeCellSizes(N.PartitionWidthOnPrinter - N.LineNoWidthOnPrinter, N.HankakuCharWidthOnPrinter,
                                   N.HalfCharSpaceOnPrinter, N.LineTextHeadMarginOnPrinter, true);
    }

    // f. - g. The wrap length and its minimum.
    int32_t Length;
    const int32_t PrinterPitch = N.HankakuCharWidthOnPrinter + N.HalfCharSpaceOnPrinter;
    const int32_t ScreenPitch = N.HankakuCharWidth + N.HalfCharSpace;
    // The half-width columns a width holds. A manuscript grid draws whole cells of two columns
    // each, so on a grid a width holds whole cells only: an odd count would let a line's last
    // half-width character stand half a cell past the grid's end.
    const bool WholeCells = N.GenkoLineVisible && N.FixedPitch;
    const auto Columns = [WholeCells](int32_t Width, int32_t Pitch) {
        const int32_t C = Width / Pitch;
        return WholeCells ? C - C % 2 : C;
    };
    // On paper a style that never breaks its lines breaks them at the page (as the printer's
    // breaker does, Edit_WorkWrap.cpp).
    if (S.WrapKind == wrNone && !N.PaperVisible)
        Length = 0;
    else if (N.WrapHankakuLengthEnable)
        // The style's length, but never past the printed partition's end (as the lines per
        // partition, Edit_Size): the line-end mark and hanging characters may stand beyond it.
        Length = N.PaperVisible && PrinterPitch > 0
                     ? std::min(S.WrapHankakuLength,
                                Columns(N.PartitionTextWidthOnPrinter - N.LineTextHeadMarginOnPrinter, PrinterPitch))
                     : S.WrapHankakuLength;
    else if (N.PaperVisible && PrinterPitch > 0)
        Length = Columns(B, PrinterPitch);
    else
        Length = ScreenPitch > 0 ? Columns(F, ScreenPitch) : 0;
    N.PartitionWrapHankakuLength = Length;
    const bool Min = (!N.FixedPitch && Length / 2 < MinWrapHankakuLength) || (N.FixedPitch && Length < MinWrapHankakuLength);
    Work->Wrap->WrapBody.SetIsWrapLengthMin(Min);
    if (Min) {
        Length = MinWrapHankakuLength;
        N.WrapOutVisible = false;
    }
    Size.FFixedPitchWrapHankakuLength = Length;

    // h. Draw widths.
    if (!N.FixedPitch) {
        Size.FProportionalAndFixedPitchWrapDrawWidth = F;
        Size.FProportionalAndFixedPitchWrapDrawWidthOnPrinter = B;
    } else if (N.WysiWyg) {
        const int32_t Printer = PrinterPitch * Length;
        Size.FProportionalAndFixedPitchWrapDrawWidthOnPrinter = Printer;
        Size.FProportionalAndFixedPitchWrapDrawWidth = Trunc(SP * (Printer / PP) * N.ZoomRatio) + 1;
    } else {
        Size.FProportionalAndFixedPitchWrapDrawWidth = ScreenPitch * Length;
    }

    // i. - j. WYSIWYG fitting.
    RefreshWysiwygRests(Win, *Work);
    if (N.WysiWyg)
        N.PartitionHeight = N.LineHeight * N.LineCountInPartition + N.PartitionTopBlank + N.WysiwygRestLines;
}

void RefreshWysiwygRests(TWinBase& Win, TWork& Work) {
    RWorkNow& N = Work.Now;
    N.WysiwygRestLines = N.WysiwygRestCharsFixedPitch = 0;
    if (!N.WysiWyg) return;
    const RDim SD = ScreenPageDim(), PD = PrinterPageDim();
    const int32_t L = N.LineCountInPartition;
    N.WysiwygRestLines =
        Trunc(SD.Height * N.ZoomRatio *
              static_cast<float>(static_cast<double>(N.FontHeightOnPrinter + N.LineSpaceOnPrinter) * L / PD.Height)) -
        (N.FontHeight + N.LineSpace) * L;
    const RWorkSize& Size = Win.EditSize->WorkSizes[Work.WorkPain];
    if (N.FixedPitch && !Work.Wrap->WrapBody.IsWrapLengthMin()) {
        const int32_t Printer = Size.FProportionalAndFixedPitchWrapDrawWidthOnPrinter;
        N.WysiwygRestCharsFixedPitch =
            Trunc(SD.Width * N.ZoomRatio * static_cast<float>(static_cast<double>(Printer) / PD.Width)) -
            (N.HankakuCharWidth + N.HalfCharSpace) * Size.FFixedPitchWrapHankakuLength;
    }
}

int32_t GetWysiWygLineAdjust(TWinBase&, TWork& Work, int32_t LineNo, int32_t FirstLineNo) {
    const RWorkNow& N = Work.Now;
    const int32_t R = N.WysiwygRestLines;
    if (!N.WysiWyg || R == 0) return 0;
    const int32_t K = LineNo - FirstLineNo;
    const int32_t A = std::abs(R);
    const int32_t L = std::max(N.LineCountInPartition, 1);
    if (K < 0 || K >= A) return 0;
    int32_t Share = std::max(A / L, 1);
    if (A > L && K < A % L) ++Share;
    const bool Negative = (R < 0) != Work.WorkStyle.Vertical;
    return Negative ? -Share : Share;
}

int32_t GetWysiWygExtraWidth(TWinBase& Win, TWork& Work, int32_t LineNo) {
    const RWorkNow& N = Work.Now;
    if (!N.WysiWyg || Work.Wrap->WrapBody.IsWrapLengthMin()) return 0;
    const RWorkSize& Size = Win.EditSize->WorkSizes[Work.WorkPain];
    if (!N.FixedPitch) {
        const int32_t PrinterWidth = Size.FProportionalAndFixedPitchWrapDrawWidthOnPrinter;
        if (PrinterWidth <= 0) return 0;
        const float Printed = static_cast<float>(Work.Wrap->TotalTextWidthWithCharSpace(pnOnPrinter, LineNo));
        return Trunc(Printed / PrinterWidth * Size.FProportionalAndFixedPitchWrapDrawWidth) -
               Work.Wrap->TotalTextWidthWithCharSpace(pnBody, LineNo);
    }
    TCellInfoList* Cells = Work.Analyze->CellInfoList();
    if (!Work.WorkStyle.CellEnable || !Cells) return N.WysiwygRestCharsFixedPitch;
    const RRowCol RowCol = Cells->GetRowCol(LineNo);
    if (RowCol.ColNo < 0 || RowCol.ColNo >= static_cast<int32_t>(Size.FCellSizes.size())) return 0;
    const int32_t Columns = Size.GetFixedPitchHankakuLength(RowCol);
    const RDim SD = ScreenPageDim(), PD = PrinterPageDim();
    return Trunc(SD.Width * N.ZoomRatio *
                 static_cast<float>(static_cast<double>(Columns) *
                                    (N.HankakuCharWidthOnPrinter + N.HalfCharSpaceOnPrinter) / PD.Width)) -
           Columns * (N.HankakuCharWidth + N.HalfCharSpace);
}
