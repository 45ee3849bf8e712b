// Pane dimensions.
// - ScreenPageDim/PrinterPageDim fall back to A4 at 96/600 DPI when the drawing layer's paper has
//   no size, so a pane is never laid out on a paper of nothing.
// - Zoom: a stored zoom below -2 shows the paper at 100 % (not "unchanged"); a zoom that comes out
//   0 or negative (a body smaller than its ground) is taken as 100 %. A fitting zoom fits the page
//   and the fixed heading band together (the band's thickness at 100 % grows with the zoom; the
//   window's divide line in its level strip does not), so the paper fitted to what the band
//   leaves is the page the text is sized for.
// - A page never hides a line: where a style's numbers cannot fit its page, the page holds what
//   fits (a landscape paper with a portrait paper's margins, a print style turned to the other
//   writing direction). In paper view, screen and printer alike: the page margins are fitted on the
//   printer to what the lines need and the screen's are the printer's scaled (stored in
//   PageMargin*, PageMargin*OnPrinter; the page rectangles read them); LineCountInPartition is held
//   to the lines whose glyphs the printed partition holds below its top blank, the last line's
//   trailing half line space allowed past its end (at least 1; the partition clips what it draws);
//   a fixed wrap length (WrapHankakuLengthEnable) is held to the half-width cells of the printed
//   partition's text width less its head margin (the line-end mark and hanging characters may stand
//   beyond); PartitionWrapHankakuLength carries it and the breakers, line and caret rectangles and
//   free-caret counts read it. The continuous view keeps the style's numbers (it scrolls).
// - Margins fitted to the lines: along the lines a partition holds what one line needs: the
//   line-number column (measured again once the document is read, FitPageMarginsToTheLines from
//   Edit_WysiWyg), the head margin, the line-end mark and hanging characters the wrap width keeps
//   room for, and the shortest line the breaker lays (eight full-width characters on a proportional
//   line, eight half-width on a fixed-pitch one); less reserve lets the breaker raise the wrap
//   width past the partition's end. Across the lines the style's line count is kept where the lines
//   lie: when their glyphs do not fit the text area but the whole lines fit from the margin they
//   start at, only the far margin gives up the lack; otherwise one line is reserved and
//   PrintedLinesThatFit cuts the count to what the partition holds.
// - Page-number sizes read the paper and page sizes just computed (the first paper's and page's
//   rectangles are those sizes), never rectangles of an earlier pass.
// - The room of the line-end and end-of-document marks is the WidthRatio of the drawing layer's
//   mark tables (drawing/Unit_ReturnEofTab), the tables the marks are drawn from; a kind outside a
//   table keeps none.
// - The editor's dimension is what the window parts leave of the window, as DividePartsRect lays
//   them out: also a toolbar and style tabs on rows of their own, so the lines are broken for the
//   body the pane shows.
// - Image export (dpExport) sizes the main pane only: the length the text runs along (client width
//   less the action bar, or client height less the three bars, less the editor margins) against
//   ExportImageWidth (else that length) gives ExportDpi; the image is (view lines + 2) line pitches
//   at that resolution (GetExportLineHeight; a style that fits its font to the line length, as the
//   manuscript sheet does on screen, fits it to the picture's line length), or the cell table's total size
//   (GetExportCellLineSizes) when the style has cells and the table has rows, plus top and bottom
//   margins as ratios of ExportImageWidth; ExportImageHeight holds it, capped at
//   MaxExportImageLength for the editor's dimension, turned for vertical writing. No room for text
//   exports at the screen's resolution. Nothing draws in layout, so the main form canvas is not
//   touched. RefreshExportWorkSize also sets ExportDrawingBlockCount (rounded up), so the first
//   block knows whether it is also the last before it is laid out.

#include "layout/Edit_Size.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "document/Unit_CellInfo.h"
#include "document/Unit_ViewChar.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "drawing/Unit_ReturnEofTab.h"
#include "layout/Edit_InitFont.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WysiWyg.h"
#include "platform/Vcl_Screen.h"
#include "layout/Edit_WinBase.h"
#include "settings/Edit_AppOption.h"

namespace {

int32_t Trunc(double V) { return static_cast<int32_t>(V); }

// The room the line-end or end-of-document mark the style chooses keeps, as a ratio of the
// character size: the drawing layer's mark tables, so the room is what the mark is drawn in. A
// kind outside the table keeps none.
template <size_t N>
float MarkWidthRatio(const RMarkInfo (&Table)[N], int32_t Kind) {
    return Kind >= 0 && Kind < static_cast<int32_t>(N) ? Table[Kind].WidthRatio : 0.0f;
}

// A4 at 96 pixels per inch and at 600 dots per inch: what a paper of no size falls back to.
constexpr RDim DefaultScreenPageDim{794, 1122};
constexpr RDim DefaultPrinterPageDim{4960, 7014};

bool Positive(const RDim& D) { return D.Width > 0 && D.Height > 0; }

// The fixed heading band's text line and level strip for a body font of FontHeight dots; the
// window's divide line is added to the strip of a band on the right or at the bottom.
struct RHeadingFixBand {
    int32_t FontHeight = 0, LevelFontHeight = 0, LevelMargin = 0, LevelSize = 0, LineSize = 0;
    int32_t Size() const { return LineSize + LevelSize; }
};

RHeadingFixBand GetHeadingFixBand(const RWorkStyle& S, bool LevelVisible, int32_t FontHeight, int32_t DivideLine) {
    RHeadingFixBand B;
    B.FontHeight = Trunc(FontHeight * S.HeadingFixFontSizeRatio);
    B.LevelFontHeight = Trunc(FontHeight * S.HeadingFixLevelFontSizeRatio);
    B.LevelMargin = Trunc(B.LevelFontHeight * S.HeadingFixLevelMarginRatio);
    if (LevelVisible) {
        B.LevelSize = B.LevelFontHeight + 2 * B.LevelMargin;
        if (S.HeadingFixDirection == drRight || S.HeadingFixDirection == drBottom) B.LevelSize += DivideLine;
    }
    B.LineSize = B.FontHeight + 2 * Trunc(B.FontHeight * S.HeadingFixLineSpaceRatio);
    return B;
}

// The band is taken off the body's height when it lies above or below the text, else off its width.
bool HeadingFixBandTakesHeight(const RWorkStyle& S) {
    return S.HeadingFixDirection == drTop || S.HeadingFixDirection == drBottom;
}

}  // namespace

namespace {

// The lines whose glyphs the printed partition holds below its top blank (the last line's
// trailing half line space may run past its end): a style's line count beyond it (margins that
// leave a small page, a page turned to the other writing direction) would put lines past the
// page's edge, where they are neither shown nor printed. Without paper there is no cut: the
// continuous view scrolls.
int32_t PrintedLinesThatFit(const RWorkNow& N) {
    if (!N.PaperVisible || N.LineHeightOnPrinter <= 0) return INT32_MAX;
    const int32_t Room = N.PartitionHeightOnPrinter - N.PartitionTopBlankOnPrinter + N.HalfLineSpaceOnPrinter;
    return std::max(Room / N.LineHeightOnPrinter, 1);
}

// Margins A and B of a page extent that leave less than Need between them give up the lack in
// the ratio of their sizes (none below 0): a style's margins larger than its page (a landscape
// paper with the margins of a portrait one) would leave no room for a single line.
void FitMargins(int32_t Extent, int32_t Need, int32_t& A, int32_t& B) {
    if (Extent - A - B >= Need || A + B <= 0) return;
    const int32_t Room = std::max(Extent - Need, 0);
    const int32_t NewA = static_cast<int32_t>(int64_t(Room) * A / (A + B));
    A = NewA;
    B = Room - NewA;
}

// What the lines need of a printed page, in printer dots.
struct RLineNeeds {
    int32_t Lines;  // the style's lines per partition; 0: as many as fit
    int32_t LineHeight, TopBlank, HalfLineSpace, Interval;
    int32_t Along;  // one partition's length along the lines (LineLengthNeedOnPrinter)
};

// The page margins fitted to what the style's lines need, across the lines and along them.
// Across: the style's lines in every partition (the last line's trailing half line space may
// run past, as PrintedLinesThatFit allows), as long as the page holds them from the margin the
// lines start at: the far margin gives up the lack, so a line that lies on the page is kept. It
// gives room for whole lines, with the last one's line space: the screen's partition holds them. Where the page cannot hold them so,
// one line in every partition, both margins giving up the lack in the ratio of their sizes, and
// the lines per partition are cut to what fits (PrintedLinesThatFit). Along: the line's own
// need in every partition.
void FitPageMargins(const RWorkStyle& S, int32_t PageWidth, int32_t PageHeight, const RLineNeeds& Need, int32_t& Left,
                    int32_t& Top, int32_t& Right, int32_t& Bottom) {
    const int32_t Parts = std::max(S.PartitionCount, 1);
    const int32_t Across = S.PartitionParallel ? 1 : Parts;
    const int32_t Intervals = (Across - 1) * Need.Interval;
    const int32_t OneLine = Across * (Need.LineHeight + Need.TopBlank) + Intervals;
    // The style's lines with the last one's glyphs, and whole.
    const int32_t Glyphs = Across * (Need.TopBlank + Need.Lines * Need.LineHeight - Need.HalfLineSpace) + Intervals;
    const int32_t AllLines = Across * (Need.TopBlank + Need.Lines * Need.LineHeight) + Intervals;
    const int32_t Along = S.PartitionParallel ? Parts * Need.Along + (Parts - 1) * Need.Interval : Need.Along;
    // Vertical lines advance from the right margin to the left, horizontal ones from the top.
    const int32_t Extent = S.Vertical ? PageWidth : PageHeight;
    int32_t& Near = S.Vertical ? Right : Top;
    int32_t& Far = S.Vertical ? Left : Bottom;
    if (Need.Lines > 0 && Extent - Near - Far < Glyphs && Extent - Near >= AllLines)
        Far = Extent - Near - AllLines;
    else
        FitMargins(Extent, OneLine, Near, Far);
    if (S.Vertical)
        FitMargins(PageHeight, Along, Top, Bottom);
    else
        FitMargins(PageWidth, Along, Left, Right);
}

}  // namespace

RDim ScreenPageDim() { return Positive(ScreenPaperSize) ? ScreenPaperSize : DefaultScreenPageDim; }
RDim PrinterPageDim() { return Positive(PaperDotSize) ? PaperDotSize : DefaultPrinterPageDim; }

// ---------------------------------------------------------------------------------------------
// Dimension and zoom

namespace {

// The body font's height at Dpi for an exported image; a style that fits its font to the line
// length fits it to the picture's (RefreshExportWorkSize gives the pane that length first).
int32_t ExportFontHeight(TWinBase& Win, TWork& Work, int32_t Dpi) {
    if (Work.Now.NormalFontSizeAutoEnable) return GetAutoFontHeight(Win, Work);
    return std::max(1, PointToDot(Work.WorkStyle.NormalFontSize, Dpi, 1.0f));
}

}  // namespace

int32_t GetExportLineHeight(TWinBase& Win, TWork& Work, int32_t Dpi) {
    const int32_t F = ExportFontHeight(Win, Work, Dpi);
    return F + Trunc(F * Work.WorkStyle.LineSpaceRatio);
}

void GetExportCellLineSizes(TWinBase& Win, TWork& Work, int32_t Dpi, int32_t& LineHeight, int32_t& RowSpace) {
    const RWorkStyle& S = Work.WorkStyle;
    const int32_t F = ExportFontHeight(Win, Work, Dpi);
    LineHeight = GetExportLineHeight(Win, Work, Dpi);
    RowSpace = S.CellSpaceIsLineHeight ? Trunc(F * (S.LineSpaceRatio + 1)) : Trunc(F * S.CellSpaceRatio);
}

void TEditSize::RefreshExportWorkSize() {
    TWork* Main = FWin->MainWork();
    if (!Main) return;
    RWinNow& W = FWin->Now;
    const RWorkStyle& S = Main->WorkStyle;
    // The length the text runs along on screen, less the editor's margins.
    int32_t A;
    if (!S.Vertical) {
        A = FWin->WindowRect.Right - FWin->WindowRect.Left - W.ActionbarWidth;
        if (S.EditMarginVisible) A -= Trunc(A * S.EditMarginLeft) + Trunc(A * S.EditMarginRight);
    } else {
        A = FWin->WindowRect.Bottom - FWin->WindowRect.Top - W.MainMenuBarHeight - W.FileTabHeight - W.StatusbarHeight;
        if (S.EditMarginVisible) A -= Trunc(A * S.EditMarginTop) + Trunc(A * S.EditMarginBottom);
    }
    const int32_t L = W.ExportImageWidth > 0 ? W.ExportImageWidth : A;
    // A window with no room for text exports at the screen's resolution.
    ExportDpi = A > 0 ? Trunc(static_cast<double>(L) / A * ScreenPixelsPerInch) : ScreenPixelsPerInch;
    RWorkSize& R = WorkSizes[wpMain];
    R.FWin = FWin;
    R.FWork = Main;
    // The line length first: a font fitted to it gives the line pitch the picture's length needs.
    R.FWorkDim = S.Vertical ? RDim{0, L} : RDim{L, 0};
    int32_t Length;
    TCellInfoList* Cells = Main->Analyze->CellInfoList();
    if (S.CellEnable && Cells && Cells->Count() > 0) {
        int32_t LineHeight = 0, RowSpace = 0;
        GetExportCellLineSizes(*FWin, *Main, ExportDpi, LineHeight, RowSpace);
        Length = Cells->GetTotalSize(LineHeight, RowSpace);
    } else {
        Length = (Main->Analyze->LineCount() + 2) * GetExportLineHeight(*FWin, *Main, ExportDpi);
    }
    if (S.EditMarginVisible)
        Length += Trunc(W.ExportImageWidth * S.EditMarginTop) + Trunc(W.ExportImageWidth * S.EditMarginBottom);
    W.ExportImageHeight = Length;
    const int32_t Side = std::min(Length, MaxExportImageLength);
    // The blocks the picture is drawn in, known before the first one is laid out (its margins
    // depend on whether it is also the last).
    W.ExportDrawingBlockCount = Side > 0 ? (Length + Side - 1) / Side : 0;
    W.EditorDim = S.Vertical ? RDim{Side, L} : RDim{L, Side};
    R.RefreshZoomRatio(W.EditorDim);
}

void TEditSize::RefreshWorkSizeBeforeInitFont() {
    if (DrawPlatform == dpExport) {
        RefreshExportWorkSize();
        return;
    }
    RWinNow& W = FWin->Now;
    int32_t Width = FWin->WindowRect.Right - FWin->WindowRect.Left;
    int32_t Height = FWin->WindowRect.Bottom - FWin->WindowRect.Top;
    if (W.ShowActionbar) Width -= W.ActionbarWidth;
    if (W.ShowSidebar) Width -= W.SidebarWidth;
    if (W.ShowFileTab) Height -= W.FileTabHeight;
    if (W.ShowMainMenuBar) Height -= W.MainMenuBarHeight;
    if (W.ShowStatusbar) Height -= W.StatusbarHeight;
    // Rows of their own that the window parts take above and below the editor (Edit_Rect's
    // DividePartsRect): the toolbar's is as high as the file tabs, the style tabs' as the status bar.
    const TAppOption& O = AppOption();
    if (W.ShowToolbar && !O.ToolbarOnFileTab && W.ShowFileTab) Height -= W.FileTabHeight;
    if (W.ShowStyleTab && !O.StyleTabOnStatusbar && W.ShowStatusbar) Height -= W.StatusbarHeight;
    TWork* Main = FWin->MainWork();
    if (Main && Main->WorkStyle.NodeOnlyMode && Main->WorkStyle.NodeOnlyModeFrameVisible) {
        Main->Now.NodeOnlyModeFrameWidth = ScreenDpiScale(Main->WorkStyle.NodeOnlyModeFrameWidth);
        Width -= 2 * Main->Now.NodeOnlyModeFrameWidth;
        Height -= 2 * Main->Now.NodeOnlyModeFrameWidth;
    }
    W.EditorDim = RDim{std::max(Width, 0), std::max(Height, 0)};

    const TWorkDivideKind Kind = FWin->WinStyle.WorkDivideKind;
    const TWorkPain High = FWin->WinStyle.GetHighWorkPain();
    for (int32_t P = wpMain; P <= High; ++P) {
        RWorkSize& R = WorkSizes[P];
        R.FWin = FWin;
        R.FWork = FWin->GetWork(TWorkPain(P));
        int32_t PW = W.EditorDim.Width, PH = W.EditorDim.Height;
        if (Kind != wdNoDivide) {
            W.WorkDivideLineWidth = ScreenDpiScale(FWin->WinStyle.WorkDivideLineWidth);
            const float Ratio = FWin->WinStyle.SubWorkSizeRatio();
            const int32_t N = High + 1;
            const bool Main = P == wpMain;
            switch (Kind) {
                case wdVert2: case wdVert2Small: case wdVert2Minimum: case wdVert3: {
                    const int32_t Rest = PW - (N - 1) * W.WorkDivideLineWidth;
                    const bool Larger = Main && (Kind == wdVert2Small || Kind == wdVert2Minimum);
                    PW = Trunc(Rest * (Larger ? 1.0f - Ratio : Ratio));
                    break;
                }
                case wdHorz2: case wdHorz2Small: case wdHorz2Minimum: case wdHorz3: {
                    const int32_t Rest = PH - (N - 1) * W.WorkDivideLineWidth;
                    const bool Larger = Main && (Kind == wdHorz2Small || Kind == wdHorz2Minimum);
                    PH = Trunc(Rest * (Larger ? 1.0f - Ratio : Ratio));
                    break;
                }
                case wdBlockVert: case wdBlockVertSmall: case wdBlockVertMinimum:
                    if (Main) PW = Trunc(PW * (1.0f - Ratio));
                    else { PW = Trunc(PW * Ratio); PH = Trunc(PH * 0.5); }
                    break;
                default:  // the horizontal blocks
                    if (Main) PH = Trunc(PH * (1.0f - Ratio));
                    else { PH = Trunc(PH * Ratio); PW = Trunc(PW * 0.5); }
                    break;
            }
        }
        R.RefreshZoomRatio(RDim{PW, PH});
    }
}

void RWorkSize::RefreshZoomRatio(const RDim& Dim) {
    FWorkDim = Dim;
    if (!FWork) return;
    RWorkNow& N = FWork->Now;
    const int32_t Zoom = FWork->WorkStyle.Zoom;
    N.BodyWidth = Dim.Width;
    N.BodyHeight = Dim.Height;
    const RDim Page = ScreenPageDim();
    float W = static_cast<float>(Dim.Width), H = static_cast<float>(Dim.Height);
    float PageWidth = static_cast<float>(Page.Width), PageHeight = static_cast<float>(Page.Height);
    // The fixed heading band is taken off the body before the paper is fitted to the rest, and it
    // grows with the zoom that sizes the text: a fitting zoom fits the page and the band together,
    // else the text, sized for the whole body, would run past the smaller paper's page.
    if (N.PaperVisible && N.HeadingFixVisible && !N.NormalFontSizeAutoEnable && Zoom <= 0 && Zoom >= -2) {
        const RWorkStyle& S = FWork->WorkStyle;
        const int32_t FontHeight = PointToDot(S.NormalFontSize, ScreenPixelsPerInch, 1.0f);
        const int32_t Grows = GetHeadingFixBand(S, N.HeadingFixLevelVisible, FontHeight, 0).Size();
        const int32_t Fixed =
            FWin ? GetHeadingFixBand(S, N.HeadingFixLevelVisible, FontHeight, FWin->Now.SideBarDivideLineSize).Size() - Grows
                 : 0;
        if (HeadingFixBandTakesHeight(S)) {
            H -= Fixed;
            PageHeight += Grows;
        } else {
            W -= Fixed;
            PageWidth += Grows;
        }
    }
    const float FitWidth = (W - 2 * N.PaperOutMargin) / PageWidth;
    const float FitHeight = (H - 2 * N.PaperOutMargin) / PageHeight;
    if (DrawPlatform == dpPrint)
        N.ZoomRatio = 1.0f;
    else if (Zoom >= 1)
        N.ZoomRatio = Zoom / 100.0f;
    else if (!N.PaperVisible || Zoom < -2)
        // A stored zoom that names no fitting shows the paper at 100 %.
        N.ZoomRatio = 1.0f;
    else if (Zoom == 0)
        N.ZoomRatio = (H > 0 && PageWidth / PageHeight > W / H) ? FitWidth : FitHeight;
    else if (Zoom == -1)
        N.ZoomRatio = FitWidth;
    else
        N.ZoomRatio = FitHeight;
    // A body too small to hold its own paper margins still shows something.
    if (N.ZoomRatio <= 0) N.ZoomRatio = 1.0f;
}

// ---------------------------------------------------------------------------------------------
// Paper, pages, partitions

int32_t RWorkSize::MmToDot(float Mm, bool OnPrinter) const {
    const int32_t Printer = MmToPrinterDot(Mm);
    return OnPrinter ? Printer : PrinterDotToScreen(Printer);
}

int32_t RWorkSize::PrinterDotToScreen(int32_t Dots) const {
    const float Zoom = FWork ? FWork->Now.ZoomRatio : 1.0f;
    return Trunc(Dots * (static_cast<float>(ScreenPageDim().Width) / PrinterPageDim().Width) * Zoom);
}

int32_t WorkMmToDot(TWork* Work, float Mm, bool OnPrinter) {
    if (!Work || !Work->Win()) return 0;
    return Work->Win()->EditSize->WorkSizes[Work->WorkPain].MmToDot(Mm, OnPrinter);
}

RDim RWorkSize::GetPaperDim(bool OnPrinter, int32_t W, int32_t H) const {
    if (OnPrinter) return RDim{W, H};
    const RWorkNow& N = FWork->Now;
    if (DrawPlatform == dpPrint) return PrinterPageDim();
    if (DrawPlatform == dpExport || !N.PaperVisible) return RDim{W, H};
    const RDim Screen = ScreenPageDim(), Printer = PrinterPageDim();
    const int32_t Zoom = FWork->WorkStyle.Zoom;
    bool FitW = Zoom == -1, FitH = Zoom == -2;
    if (Zoom == 0) {
        FitW = H > 0 && static_cast<float>(Screen.Width) / Screen.Height > static_cast<float>(W) / H;
        FitH = !FitW;
    }
    if (FitW) {
        const int32_t Width = W - 2 * N.PaperOutMargin;
        return RDim{Width, Trunc(static_cast<double>(Width) * Printer.Height / Printer.Width)};
    }
    if (FitH) {
        const int32_t Height = H - 2 * N.PaperOutMargin;
        return RDim{Trunc(static_cast<double>(Height) * Printer.Width / Printer.Height), Height};
    }
    return RDim{Trunc(Screen.Width * N.ZoomRatio), Trunc(Screen.Height * N.ZoomRatio)};
}

RDim RWorkSize::GetPageDim(int32_t W, int32_t H) const {
    switch (FWork->Now.PaperDivideCount) {
        case 2: return W >= H ? RDim{W / 2, H} : RDim{W, H / 2};
        case 4: return RDim{W / 2, H / 2};
        case 9: return RDim{W / 3, H / 3};
        default: return RDim{W, H};
    }
}

RDim RWorkSize::GetPartitionDim(int32_t B, int32_t C, int32_t FontHeight, int32_t& IntervalSize,
                                int32_t& IntervalRest, const RDim& Current) const {
    const RWorkStyle& S = FWork->WorkStyle;
    const int32_t N = S.PartitionCount;
    IntervalSize = S.PartitionIntervalSizeRatio > 0 ? Trunc(FontHeight * S.PartitionIntervalSizeRatio) : 0;
    IntervalRest = 0;
    if (N <= 0) return Current;
    int32_t Along, Across, Divided;
    if (!S.Vertical) {
        Along = S.PartitionParallel ? (B - (N - 1) * IntervalSize) / N : B;
        Across = S.PartitionParallel ? C : (C - (N - 1) * IntervalSize) / N;
        Divided = S.PartitionParallel ? B : C;
    } else {
        Along = S.PartitionParallel ? (C - (N - 1) * IntervalSize) / N : C;
        Across = S.PartitionParallel ? B : (B - (N - 1) * IntervalSize) / N;
        Divided = S.PartitionParallel ? C : B;
    }
    if (IntervalSize > 0) {
        const int32_t Part = S.PartitionParallel ? Along : Across;
        IntervalRest = Divided - N * Part - (N - 1) * IntervalSize;
    }
    return RDim{Along, Across};
}

int32_t RWorkSize::LineLengthNeedOnPrinter() const {
    const RWorkStyle& S = FWork->WorkStyle;
    const RWorkNow& N = FWork->Now;
    const int32_t Pitch = N.CharWidthOnPrinter + N.CharSpaceOnPrinter;
    int32_t Need = Trunc(N.FontHeightOnPrinter * S.LineTextHeadMarginRatio);
    if (S.LineNoVisible) Need += N.LineNoWidthOnPrinter;
    if (S.SymbolReturnVisible)
        Need += N.HalfCharSpaceOnPrinter + Trunc(N.CharWidthOnPrinter * MarkWidthRatio(ReturnMarkTable, S.SymbolReturnKind));
    if (S.WrapTailHangCharLength >= 1) Need += S.WrapTailHangCharLength * Pitch;
    // However short the wrap width, the line breaker lays eight full-width characters on a
    // proportional line and eight half-width ones on a fixed-pitch line.
    return Need + (N.FixedPitch ? MinWrapHankakuLength / 2 : MinWrapHankakuLength) * Pitch;
}

void RWorkSize::FitPageMarginsOnPrinter(int32_t PageWidth, int32_t PageHeight) {
    const RWorkStyle& S = FWork->WorkStyle;
    RWorkNow& N = FWork->Now;
    RLineNeeds Need;
    Need.Lines = std::max(S.LineCountInPartition, 0);
    Need.LineHeight = N.LineHeightOnPrinter;
    Need.TopBlank = N.PartitionTopBlankOnPrinter;
    Need.HalfLineSpace = N.HalfLineSpaceOnPrinter;
    Need.Interval = Trunc(N.FontHeightOnPrinter * std::max(S.PartitionIntervalSizeRatio, 0.0f));
    Need.Along = LineLengthNeedOnPrinter();
    N.PageMarginLeftOnPrinter = MmToDot(S.PageMarginLeft, true);
    N.PageMarginTopOnPrinter = MmToDot(S.PageMarginTop, true);
    N.PageMarginRightOnPrinter = MmToDot(S.PageMarginRight, true);
    N.PageMarginBottomOnPrinter = MmToDot(S.PageMarginBottom, true);
    FitPageMargins(S, PageWidth, PageHeight, Need, N.PageMarginLeftOnPrinter, N.PageMarginTopOnPrinter,
                   N.PageMarginRightOnPrinter, N.PageMarginBottomOnPrinter);
}

void RWorkSize::ScreenPageMarginsFromPrinter() {
    RWorkNow& N = FWork->Now;
    N.PageMarginLeft = PrinterDotToScreen(N.PageMarginLeftOnPrinter);
    N.PageMarginTop = PrinterDotToScreen(N.PageMarginTopOnPrinter);
    N.PageMarginRight = PrinterDotToScreen(N.PageMarginRightOnPrinter);
    N.PageMarginBottom = PrinterDotToScreen(N.PageMarginBottomOnPrinter);
}

void RWorkSize::FitPageMarginsToTheLines() {
    if (!FWork) return;
    const RWorkStyle& S = FWork->WorkStyle;
    RWorkNow& N = FWork->Now;
    if (!N.PaperVisible || !S.PageMarginVisible) return;
    // The margins across the lines come out as before the document was read; only those along
    // them change, and with them the partitions' length (their depth across stays).
    FitPageMarginsOnPrinter(N.PageWidthOnPrinter, N.PageHeightOnPrinter);
    int32_t Interval = 0, Rest = 0;
    const RDim PPart = GetPartitionDim(N.PageWidthOnPrinter - N.PageMarginLeftOnPrinter - N.PageMarginRightOnPrinter,
                                       N.PageHeightOnPrinter - N.PageMarginTopOnPrinter - N.PageMarginBottomOnPrinter,
                                       N.FontHeightOnPrinter, Interval, Rest, RDim{N.PartitionWidthOnPrinter, 0});
    N.PartitionWidthOnPrinter = PPart.Width;
    if (S.PartitionParallel) N.PartitionIntervalRestOnPrinter = Rest;
    if (DrawPlatform == dpPrint) {
        N.PageMarginLeft = N.PageMarginLeftOnPrinter;
        N.PageMarginTop = N.PageMarginTopOnPrinter;
        N.PageMarginRight = N.PageMarginRightOnPrinter;
        N.PageMarginBottom = N.PageMarginBottomOnPrinter;
        N.PartitionWidth = N.PartitionWidthOnPrinter;
        N.PartitionIntervalRest = N.PartitionIntervalRestOnPrinter;
        return;
    }
    ScreenPageMarginsFromPrinter();
    const RDim Part = GetPartitionDim(N.PageWidth - N.PageMarginLeft - N.PageMarginRight,
                                      N.PageHeight - N.PageMarginTop - N.PageMarginBottom, N.FontHeight, Interval, Rest,
                                      RDim{N.PartitionWidth, 0});
    N.PartitionWidth = Part.Width;
    if (S.PartitionParallel) N.PartitionIntervalRest = Rest;
}

void RWorkSize::RefreshSizeBeforeLoadFile() {
    if (!FWork) return;
    const RWorkStyle& S = FWork->WorkStyle;
    RWorkNow& N = FWork->Now;

    // a. The fixed heading band.
    if (N.HeadingFixVisible) {
        const RHeadingFixBand Band =
            GetHeadingFixBand(S, N.HeadingFixLevelVisible, N.FontHeight, FWin->Now.SideBarDivideLineSize);
        N.HeadingFixFontHeight = Band.FontHeight;
        N.HeadingFixLevelFontHeight = Band.LevelFontHeight;
        N.HeadingFixLevelMargin = Band.LevelMargin;
        N.HeadingFixLevelSize = Band.LevelSize;
        N.HeadingFixLineSize = Band.LineSize;
        N.HeadingFixSize = Band.Size();
        N.HeadingFixCharWidth = Trunc(N.CharWidth * S.HeadingFixFontSizeRatio);
        N.HeadingFixHankakuCharWidth = N.HeadingFixCharWidth / 2;
        N.HeadingFixFontFallbackCharWidth = N.HeadingFixCharWidth;
        N.HeadingFixCharSpace = Trunc(N.HeadingFixCharWidth * S.HeadingFixCharSpaceRatio);
        N.HeadingFixHalfCharSpace = N.HeadingFixCharSpace / 2;
        N.HeadingFixHeadMargin = Trunc(N.HeadingFixFontHeight * S.HeadingFixHeadMarginRatio);
        if (N.HeadingFixVertical) {
            N.HeadingFixWidth = N.HeadingFixSize;
            N.HeadingFixHeight = N.BodyHeight;
        } else {
            N.HeadingFixWidth = N.BodyWidth;
            N.HeadingFixHeight = N.HeadingFixSize;
        }
        if (HeadingFixBandTakesHeight(S))
            N.BodyHeight -= N.HeadingFixSize;
        else
            N.BodyWidth -= N.HeadingFixSize;
    }

    // b. - f. Paper, its margins, pages and their margins on screen.
    N.PaperOutMargin = Trunc(ScreenDpiScale(S.PaperOutMargin) * N.ZoomRatio);
    N.PaperInterval = ScreenDpiScale(S.PaperInterval);
    const RDim Paper = GetPaperDim(false, N.BodyWidth, N.BodyHeight);
    N.PaperWidth = Paper.Width;
    N.PaperHeight = Paper.Height;
    const bool PaperMargins = N.PaperVisible && S.PaperMarginVisible;
    N.PaperMarginLeft = PaperMargins ? MmToDot(S.PaperMarginLeft, false) : 0;
    N.PaperMarginRight = PaperMargins ? MmToDot(S.PaperMarginRight, false) : 0;
    N.PaperMarginTop = PaperMargins ? MmToDot(S.PaperMarginTop, false) : 0;
    N.PaperMarginBottom = PaperMargins ? MmToDot(S.PaperMarginBottom, false) : 0;
    N.PaperSizeInBodySize = (N.PaperArrangeVertical && N.PaperWidth + N.PaperInterval <= N.BodyWidth) ||
                            (!N.PaperArrangeVertical && N.PaperHeight + N.PaperInterval <= N.BodyHeight);
    const RDim Page = GetPageDim(N.PaperWidth - N.PaperMarginLeft - N.PaperMarginRight,
                                 N.PaperHeight - N.PaperMarginTop - N.PaperMarginBottom);
    N.PageWidth = Page.Width;
    N.PageHeight = Page.Height;
    // With paper the page margins are the printer's, fitted to the lines, scaled (below).
    N.PageMarginLeft = N.PageMarginTop = N.PageMarginRight = N.PageMarginBottom = 0;
    if (!N.PaperVisible && S.EditMarginVisible) {
        N.PageMarginLeft = Trunc(N.PageWidth * S.EditMarginLeft);
        N.PageMarginRight = Trunc(N.PageWidth * S.EditMarginRight);
        N.PageMarginTop = Trunc(N.PageHeight * S.EditMarginTop);
        N.PageMarginBottom = Trunc(N.PageHeight * S.EditMarginBottom);
    }

    // h. Marks and table rows.
    const float ReturnRatio = MarkWidthRatio(ReturnMarkTable, S.SymbolReturnKind);
    const float EofRatio = MarkWidthRatio(EofMarkTable, S.SymbolEofKind);
    N.LineTextHeadMargin = Trunc(N.FontHeight * S.LineTextHeadMarginRatio);
    N.ReturnWidth = Trunc(N.CharWidth * ReturnRatio);
    N.EofWidth = Trunc(N.CharWidth * EofRatio);
    N.RowSpace = S.CellSpaceIsLineHeight ? Trunc(N.FontHeight * (S.LineSpaceRatio + 1)) : Trunc(N.FontHeight * S.CellSpaceRatio);
    N.HalfRowSpace = N.RowSpace / 2;

    // i. The same chain on the printer.
    if (N.PaperVisible) {
        const RDim PPaper = GetPaperDim(true, PrinterPageDim().Width, PrinterPageDim().Height);
        N.PaperWidthOnPrinter = PPaper.Width;
        N.PaperHeightOnPrinter = PPaper.Height;
        int32_t ML = 0, MT = 0, MR = 0, MB = 0;
        if (S.PaperMarginVisible) {
            ML = MmToDot(S.PaperMarginLeft, true);
            MT = MmToDot(S.PaperMarginTop, true);
            MR = MmToDot(S.PaperMarginRight, true);
            MB = MmToDot(S.PaperMarginBottom, true);
        }
        const RDim PPage = GetPageDim(PPaper.Width - ML - MR, PPaper.Height - MT - MB);
        N.PageWidthOnPrinter = PPage.Width;
        N.PageHeightOnPrinter = PPage.Height;
        N.PageMarginLeftOnPrinter = N.PageMarginTopOnPrinter = N.PageMarginRightOnPrinter = N.PageMarginBottomOnPrinter = 0;
        if (S.PageMarginVisible) {
            FitPageMarginsOnPrinter(PPage.Width, PPage.Height);
            // The screen's page is the printed one scaled: so are its margins, and its lines
            // fit as the printed ones do.
            ScreenPageMarginsFromPrinter();
        }
        const int32_t PL = N.PageMarginLeftOnPrinter, PT = N.PageMarginTopOnPrinter, PR = N.PageMarginRightOnPrinter,
                      PB = N.PageMarginBottomOnPrinter;
        const RDim PPart = GetPartitionDim(PPage.Width - PL - PR, PPage.Height - PT - PB, N.FontHeightOnPrinter,
                                           N.PartitionIntervalSizeOnPrinter, N.PartitionIntervalRestOnPrinter,
                                           RDim{N.PartitionWidthOnPrinter, N.PartitionHeightOnPrinter});
        N.PartitionWidthOnPrinter = PPart.Width;
        N.PartitionHeightOnPrinter = PPart.Height;
        N.LineTextHeadMarginOnPrinter = Trunc(N.FontHeightOnPrinter * S.LineTextHeadMarginRatio);
        N.ReturnWidthOnPrinter = S.SymbolReturnVisible ? Trunc(N.CharWidthOnPrinter * ReturnRatio) : 0;
        N.EofWidthOnPrinter = S.SymbolEofVisible ? Trunc(N.CharWidthOnPrinter * EofRatio) : 0;
        N.RowSpaceOnPrinter =
            S.CellSpaceIsLineHeight ? N.LineHeightOnPrinter : Trunc(N.FontHeightOnPrinter * S.CellSpaceRatio);
        N.HalfRowSpaceOnPrinter = N.RowSpaceOnPrinter / 2;
    }

    // g. Partitions on screen.
    const RDim Part = GetPartitionDim(N.PageWidth - N.PageMarginLeft - N.PageMarginRight,
                                      N.PageHeight - N.PageMarginTop - N.PageMarginBottom, N.FontHeight,
                                      N.PartitionIntervalSize, N.PartitionIntervalRest,
                                      RDim{N.PartitionWidth, N.PartitionHeight});
    N.PartitionWidth = Part.Width;
    N.PartitionHeight = Part.Height;

    // j. While printing the screen fields take the printer's values.
    if (DrawPlatform == dpPrint) {
        N.FontDpi = PrinterDpi;
        N.FontHeight = N.FontHeightOnPrinter;
        N.CharWidth = N.CharWidthOnPrinter;
        N.HankakuCharWidth = N.HankakuCharWidthOnPrinter;
        N.FontFallbackCharWidth = N.FontFallbackCharWidthOnPrinter;
        N.LineSpace = N.LineSpaceOnPrinter;
        N.HalfLineSpace = N.HalfLineSpaceOnPrinter;
        N.LineHeight = N.LineHeightOnPrinter;
        N.CharSpace = N.CharSpaceOnPrinter;
        N.HalfCharSpace = N.HalfCharSpaceOnPrinter;
        N.PartitionTopBlank = N.PartitionTopBlankOnPrinter;
        N.SpaceCharSquareLineWidth = N.SpaceCharSquareLineWidthOnPrinter;
        N.HankakuSpaceWidth = N.HankakuSpaceWidthOnPrinter;
        N.ZenkakuSpaceWidth = N.ZenkakuSpaceWidthOnPrinter;
        N.PaperWidth = N.PaperWidthOnPrinter;
        N.PaperHeight = N.PaperHeightOnPrinter;
        N.PageWidth = N.PageWidthOnPrinter;
        N.PageHeight = N.PageHeightOnPrinter;
        N.PageMarginLeft = N.PageMarginLeftOnPrinter;
        N.PageMarginTop = N.PageMarginTopOnPrinter;
        N.PageMarginRight = N.PageMarginRightOnPrinter;
        N.PageMarginBottom = N.PageMarginBottomOnPrinter;
        N.PartitionWidth = N.PartitionWidthOnPrinter;
        N.PartitionHeight = N.PartitionHeightOnPrinter;
        N.PartitionIntervalSize = N.PartitionIntervalSizeOnPrinter;
        N.PartitionIntervalRest = N.PartitionIntervalRestOnPrinter;
        N.LineTextHeadMargin = N.LineTextHeadMarginOnPrinter;
        N.ReturnWidth = N.ReturnWidthOnPrinter;
        N.EofWidth = N.EofWidthOnPrinter;
        N.RowSpace = N.RowSpaceOnPrinter;
        N.HalfRowSpace = N.HalfRowSpaceOnPrinter;
    }

    // k. Lines per partition, page and paper.
    int32_t Lines;
    const int32_t PrinterPitch = N.FontHeightOnPrinter + N.LineSpaceOnPrinter;
    if (DrawPlatform == dpExport && FWork->Analyze)
        Lines = FWork->Analyze->LineCount();
    else if (S.LineCountInPartition > 0 && (N.PaperVisible || S.PageRollEnable))
        Lines = std::min(S.LineCountInPartition, PrintedLinesThatFit(N));
    else if (N.PaperVisible && PrinterPitch > 0)
        Lines = N.PartitionHeightOnPrinter / PrinterPitch;
    else
        Lines = N.LineHeight > 0 ? (N.PartitionHeight - N.PartitionTopBlank) / N.LineHeight : 1;
    N.LineCountInPartition = std::max(Lines, 1);
    N.LineCountInPage = N.LineCountInPartition * std::max(S.PartitionCount, 1);
    N.PageRollPageHeight = N.LineCountInPage * N.LineHeight;
    N.LineCountInPaper = N.LineCountInPage * N.PaperDivideCount;
}

void RWorkSize::RefreshSizeAfterLoadfileBeforeAnalyze() { RefreshWysiwygSizes(*this); }

// ---------------------------------------------------------------------------------------------
// Page numbers

void RefreshNombreSizes(TWinBase& Win, TWork& Work) {
    (void)Win;
    const RWorkStyle& S = Work.WorkStyle;
    RWorkNow& N = Work.Now;
    const bool Mm = S.PaperVisible;
    const bool OnPrinter = DrawPlatform == dpPrint;
    auto Distance = [&](float DistanceMm, float Ratio, int32_t Base) {
        return Mm ? WorkMmToDot(&Work, DistanceMm, OnPrinter) : Trunc(Base * Ratio);
    };
    // The first paper's and first page's sizes are those of the rectangles drawn for them.
    if (N.PaperVisible) {
        const int32_t H = N.PaperHeight;
        if (S.PaperNombreHeaderVisible) {
            N.PaperNombreHeaderFontHeight = Trunc(N.FontHeight * S.PaperNombreHeaderFontSizeRatio);
            N.PaperNombreHeaderDistanceX = Distance(S.PaperNombreHeaderDistanceMmX, S.PaperNombreHeaderDistanceRatioX, H);
            N.PaperNombreHeaderDistanceY = Distance(S.PaperNombreHeaderDistanceMmY, S.PaperNombreHeaderDistanceRatioY, H);
        }
        if (S.PaperNombreFooterVisible) {
            N.PaperNombreFooterFontHeight = Trunc(N.FontHeight * S.PaperNombreFooterFontSizeRatio);
            N.PaperNombreFooterDistanceX = Distance(S.PaperNombreFooterDistanceMmX, S.PaperNombreFooterDistanceRatioX, H);
            N.PaperNombreFooterDistanceY = Distance(S.PaperNombreFooterDistanceMmY, S.PaperNombreFooterDistanceRatioY, H);
        }
        if (S.PartitionNombreHeaderVisible) {
            N.PartitionNombreHeaderFontHeight = Trunc(N.FontHeight * S.PartitionNombreHeaderFontSizeRatio);
            N.PartitionNombreHeaderDistanceX =
                Distance(S.PartitionNombreHeaderDistanceMmX, S.PartitionNombreHeaderDistanceRatioX, N.PageWidth);
            N.PartitionNombreHeaderDistanceY =
                Distance(S.PartitionNombreHeaderDistanceMmY, S.PartitionNombreHeaderDistanceRatioY, N.PageHeight);
        }
        if (S.PartitionNombreFooterVisible) {
            N.PartitionNombreFooterFontHeight = Trunc(N.FontHeight * S.PartitionNombreFooterFontSizeRatio);
            N.PartitionNombreFooterDistanceX =
                Distance(S.PartitionNombreFooterDistanceMmX, S.PartitionNombreFooterDistanceRatioX, N.PageWidth);
            N.PartitionNombreFooterDistanceY =
                Distance(S.PartitionNombreFooterDistanceMmY, S.PartitionNombreFooterDistanceRatioY, N.PageHeight);
        }
    }
    N.PageNombreFontSizeOver = false;
    auto PageFontHeight = [&](float Ratio) {
        const int32_t H = Trunc(N.FontHeight * Ratio);
        return N.PaperVisible || N.ZoomRatio <= 0 ? H : Trunc(H / N.ZoomRatio);
    };
    if (S.PageNombreHeaderVisible) {
        N.PageNombreHeaderFontHeight = PageFontHeight(S.PageNombreHeaderFontSizeRatio);
        N.PageNombreHeaderDistanceX = Distance(S.PageNombreHeaderDistanceMmX, S.PageNombreHeaderDistanceRatioX, N.PageWidth);
        N.PageNombreHeaderDistanceY = Distance(S.PageNombreHeaderDistanceMmY, S.PageNombreHeaderDistanceRatioY, N.PageHeight);
        if (N.PageNombreHeaderFontHeight + N.PageNombreHeaderDistanceY > N.PageMarginTop) N.PageNombreFontSizeOver = true;
    }
    if (S.PageNombreFooterVisible) {
        N.PageNombreFooterFontHeight = PageFontHeight(S.PageNombreFooterFontSizeRatio);
        N.PageNombreFooterDistanceX = Distance(S.PageNombreFooterDistanceMmX, S.PageNombreFooterDistanceRatioX, N.PageWidth);
        N.PageNombreFooterDistanceY = Distance(S.PageNombreFooterDistanceMmY, S.PageNombreFooterDistanceRatioY, N.PageHeight);
        if (!N.PageNombreFontSizeOver && N.PageNombreFooterDistanceY > N.PageMarginBottom) N.PageNombreFontSizeOver = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Table columns

int32_t RWorkSize::GetCellSize(int32_t Index) const {
    return Index >= 0 && Index < static_cast<int32_t>(FCellSizes.size()) ? FCellSizes[Index].CellSize : 0;
}
int32_t RWorkSize::GetCellSizeOnPrinter(int32_t Index) const {
    return Index >= 0 && Index < static_cast<int32_t>(FCellSizesOnPrinter.size()) ? FCellSizesOnPrinter[Index].CellSize : 0;
}
int32_t RWorkSize::GetCellIntervalSize(int32_t Index) const {
    return Index >= 0 && Index < static_cast<int32_t>(FCellSizes.size()) ? FCellSizes[Index].CellIntervalSize : 0;
}

int32_t RWorkSize::GetFixedPitchHankakuLength(const RRowCol& RowCol) const {
    if (!FWork || !FWork->Now.FixedPitch) return 0;
    const bool Printer = !FCellSizesOnPrinter.empty() && DrawPlatform != dpPrint;
    const TCellSizes& Sizes = Printer ? FCellSizesOnPrinter : FCellSizes;
    return RowCol.ColNo >= 0 && RowCol.ColNo < static_cast<int32_t>(Sizes.size())
               ? Sizes[RowCol.ColNo].CellFixedPitchWrapHankakuLength : 0;
}

int32_t RWorkSize::GetCellProportionalDrawWidth(const RRowCol& RowCol) const {
    if (!FWork || FWork->Now.FixedPitch) return 0;
    const TCellSizes& Sizes = FCellSizesOnPrinter.empty() ? FCellSizes : FCellSizesOnPrinter;
    return RowCol.ColNo >= 0 && RowCol.ColNo < static_cast<int32_t>(Sizes.size()) ? Sizes[RowCol.ColNo].CellWrapSize : 0;
}

int32_t RWorkSize::SubCellWrapSize(const RRowCol& RowCol, int32_t ReachSize, bool Printer) const {
    const TCellSizes& Sizes = Printer ? FCellSizesOnPrinter : FCellSizes;
    if (RowCol.ColNo < 0 || RowCol.ColNo >= static_cast<int32_t>(Sizes.size())) return 0;
    const RCellSize& C = Sizes[RowCol.ColNo];
    const RWorkNow& N = FWork->Now;
    const RWorkStyle& S = FWork->WorkStyle;
    const TCellInfoList* Cells = FWork->Analyze ? FWork->Analyze->CellInfoList() : nullptr;
    const float Ratio = Cells ? Cells->SubCellSizeRatio(RowCol.RowNo, RowCol.ColNo) : 0.0f;
    // What lies before the sub-cell, as the cell's rectangles place it.
    int32_t Before = 0;
    if (Ratio > 0) {
        Before = C.CellSize - TruncPixels(C.CellSize * Ratio);
    } else if (ReachSize >= 0) {
        Before = (Printer ? N.LineTextHeadMarginOnPrinter : N.LineTextHeadMargin) + ReachSize +
                 (Printer ? N.HalfRowSpaceOnPrinter : N.HalfRowSpace);
        if (S.SymbolReturnVisible)
            Before += Printer ? N.HalfCharSpaceOnPrinter + N.ReturnWidthOnPrinter : N.HalfCharSpace + N.ReturnWidth;
    }
    // At least one full-width character a line, as the cell's text has.
    const int32_t Least = Printer ? N.CharWidthOnPrinter + N.CharSpaceOnPrinter : N.CharWidthCharSpaceWidth;
    return std::max(C.CellWrapSize - Before, std::min(Least, C.CellWrapSize));
}

namespace {

// A half-width column of a fixed-pitch pane and the space after it, on the screen or the printer.
int32_t HankakuColumnPitch(const RWorkNow& N, bool Printer) {
    return Printer ? N.HankakuCharWidthOnPrinter + N.HalfCharSpaceOnPrinter : N.HankakuCharWidth + N.HalfCharSpace;
}

}  // namespace

int32_t RWorkSize::GetSubCellFixedPitchHankakuLength(const RRowCol& RowCol, int32_t Reach) const {
    if (!FWork || !FWork->Now.FixedPitch) return 0;
    const bool Printer = !FCellSizesOnPrinter.empty() && DrawPlatform != dpPrint;
    const int32_t Pitch = HankakuColumnPitch(FWork->Now, Printer);
    if (Pitch <= 0) return 0;
    // The breaker lays at least eight columns a line on a fixed-pitch pane.
    return std::max(SubCellWrapSize(RowCol, Reach >= 0 ? Reach * Pitch : -1, Printer) / Pitch, 8);
}

int32_t RWorkSize::GetSubCellProportionalDrawWidth(const RRowCol& RowCol, int32_t Reach) const {
    if (!FWork || FWork->Now.FixedPitch) return 0;
    return SubCellWrapSize(RowCol, Reach, !FCellSizesOnPrinter.empty());
}

int32_t RWorkSize::SubCellLeastSize(int32_t ColNo) const {
    if (!FWork || ColNo < 0 || ColNo >= static_cast<int32_t>(FCellSizes.size())) return 0;
    const RWorkNow& N = FWork->Now;
    const int32_t Shortest = N.FixedPitch ? 8 * HankakuColumnPitch(N, false) : N.CharWidthCharSpaceWidth;
    return Shortest + N.LineTextHeadMargin + FCellSizes[static_cast<size_t>(ColNo)].CellIntervalSize +
           (FWork->WorkStyle.SymbolReturnVisible ? N.HalfCharSpace + N.ReturnWidth : 0);
}

int32_t RWorkSize::SubCellTargetWrapSize(const RRowCol& RowCol, int32_t NeedSize, bool Printer) const {
    const TCellSizes& Sizes = Printer ? FCellSizesOnPrinter : FCellSizes;
    if (!FWork || RowCol.ColNo < 0 || RowCol.ColNo >= static_cast<int32_t>(Sizes.size())) return 0;
    const RCellSize& C = Sizes[static_cast<size_t>(RowCol.ColNo)];
    const RWorkNow& N = FWork->Now;
    const RWorkStyle& S = FWork->WorkStyle;
    const TCellInfoList* Cells = FWork->Analyze ? FWork->Analyze->CellInfoList() : nullptr;
    const float Ratio = Cells ? Cells->SubCellSizeRatio(RowCol.RowNo, RowCol.ColNo) : 0.0f;
    const int32_t Pitch = Printer ? N.CharWidthOnPrinter + N.CharSpaceOnPrinter : N.CharWidthCharSpaceWidth;
    // The sub-cell's box runs from its start to the cell's far edge, over the interval that the
    // cell's wrap size leaves out; as the row placement puts it past the lines' text, their
    // line-end mark and half a row space, the text ends that much before it. An automatic box
    // is at least the row placement's least box (kept in the screen's measure).
    int32_t Box = TruncPixels(C.CellSize * Ratio);
    if (Ratio <= 0) {
        Box = NeedSize + (Printer ? N.LineTextHeadMarginOnPrinter : N.LineTextHeadMargin) + C.CellIntervalSize +
              (S.WrapTailHangCharLength / 2) * Pitch;
        if (S.SymbolReturnVisible)
            Box += Printer ? N.HalfCharSpaceOnPrinter + N.ReturnWidthOnPrinter : N.HalfCharSpace + N.ReturnWidth;
        const int32_t Least = SubCellLeastSize(RowCol.ColNo);
        Box = std::max(Box, Printer && N.CharWidthCharSpaceWidth > 0 ? Least * Pitch / N.CharWidthCharSpaceWidth : Least);
    }
    const int32_t Wrap = C.CellWrapSize + C.CellIntervalSize - Box - (Printer ? N.HalfRowSpaceOnPrinter : N.HalfRowSpace);
    // At least one full-width character a line, as every line of a cell has.
    return std::max(Wrap, std::min(Pitch, C.CellWrapSize));
}

int32_t RWorkSize::GetSubCellTargetFixedPitchHankakuLength(const RRowCol& RowCol, int32_t Need) const {
    if (!FWork || !FWork->Now.FixedPitch) return 0;
    const bool Printer = !FCellSizesOnPrinter.empty() && DrawPlatform != dpPrint;
    const int32_t Pitch = HankakuColumnPitch(FWork->Now, Printer);
    if (Pitch <= 0) return 0;
    return std::max(SubCellTargetWrapSize(RowCol, std::max(Need, 0) * Pitch, Printer) / Pitch, 8);
}

int32_t RWorkSize::GetSubCellTargetProportionalDrawWidth(const RRowCol& RowCol, int32_t Need) const {
    if (!FWork || FWork->Now.FixedPitch) return 0;
    return SubCellTargetWrapSize(RowCol, std::max(Need, 0), !FCellSizesOnPrinter.empty());
}
