#include <gtest/gtest.h>

#include "LayoutTestWindow.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WorkWrap.h"
#include "layout/Edit_WysiWyg.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"

namespace {

// Pages of the built-in styles on a 600-DPI printer and a 96-PPI screen, worked out by hand from
// the styles' paper, margins (mm × 600 / 25.4, truncated), font size (pt × 600 / 72) and ratios.
struct PageCase {
    const char16_t* Style;
    int32_t PaperW, PaperH;            // printer dots
    int32_t PageW, PageH;              // printer dots, before the page margins
    int32_t PartitionW, PartitionH;    // along and across the lines, printer dots
    int32_t FontHeightOnPrinter;
    int32_t LinesInPartition, LinesInPage;
    int32_t CharsPerLine;              // full-width characters of one line on paper
    int32_t ScreenPaperW, ScreenPaperH;  // in a 1200 × 900 pane, page fitted (8-dot ground)
};

const PageCase kPages[] = {
    // Manuscript paper, A4 landscape, two 10-line partitions across the page: 20 × 20.
    // Inner page 7015 - 354 - 519 = 6142 wide, 4960 - 472 - 236 = 4252 high; interval 158 × 0.7.
    {u"原稿用紙印刷", 7015, 4960, 7015, 4960, 4252, (6142 - 110) / 2, 158, 10, 20, 20, 1184, 1184 * 4960 / 7015},
    // A novel page, A4 portrait, three partitions side by side down the page; lines by the pitch
    // 91 + 54 across the inner width 4960 - 472 - 354 = 4134. A line loses the head margin 54, the
    // line-end mark 50 and one hanging character 91, and takes half-width cells of 45.
    {u"A4縦書き3段", 4960, 7015, 4960, 7015, (5788 - 2 * 273) / 3, 4134, 91, 4134 / 145, 3 * (4134 / 145),
     ((5788 - 2 * 273) / 3 - 54 - 50 - 91) / 45 / 2, 888 * 4960 / 7015, 888},
    // A horizontal page, A4 portrait, one partition: 5788 / 145 lines.
    {u"A4印刷", 4960, 7015, 4960, 7015, 4134, 5788, 91, 5788 / 145, 5788 / 145, (4134 - 54 - 50 - 91) / 45 / 2,
     888 * 4960 / 7015, 888},
    // A screenplay, A4 landscape with paper margins 354, 236, 448, 236 and page margins
    // 236, 1181, 236, 354: 34 lines of 23 characters.
    {u"脚本印刷", 7015, 4960, 7015 - 354 - 448, 4960 - 472, 4488 - 1181 - 354, 6213 - 472, 100, 34, 34, 23, 1184,
     1184 * 4960 / 7015},
    // A dubbing script in table cells, B5 portrait (4299 × 6070), page margins 401, 448, 401, 519.
    {u"アフレコ台本印刷", 4299, 6070, 4299, 6070, 6070 - 448 - 519, 4299 - 802, 116, 3497 / 185, 3497 / 185, 0,
     886 * 4299 / 6070, 886},
};

TEST(PaneSizes, PaperPagesAndPartitionsOfBuiltInStyles) {
    for (const PageCase& C : kPages) {
        LayoutTestWindow W(C.Style);
        const RWorkNow& N = W.Now();
        SCOPED_TRACE(&C - kPages);
        EXPECT_TRUE(N.PaperVisible);
        EXPECT_EQ(N.PaperWidthOnPrinter, C.PaperW);
        EXPECT_EQ(N.PaperHeightOnPrinter, C.PaperH);
        EXPECT_EQ(N.PageWidthOnPrinter, C.PageW);
        EXPECT_EQ(N.PageHeightOnPrinter, C.PageH);
        EXPECT_EQ(N.PartitionWidthOnPrinter, C.PartitionW);
        EXPECT_EQ(N.PartitionHeightOnPrinter, C.PartitionH);
        EXPECT_EQ(N.FontHeightOnPrinter, C.FontHeightOnPrinter);
        EXPECT_EQ(N.LineCountInPartition, C.LinesInPartition);
        EXPECT_EQ(N.LineCountInPage, C.LinesInPage);
        if (C.CharsPerLine > 0) {
            EXPECT_EQ(N.PartitionWrapHankakuLength / 2, C.CharsPerLine);
        }
        EXPECT_EQ(N.PaperWidth, C.ScreenPaperW);
        EXPECT_EQ(N.PaperHeight, C.ScreenPaperH);
        // On screen the same lines per partition, and a partition as deep as the printer's lines
        // scaled to the screen.
        EXPECT_TRUE(N.WysiWyg);
        EXPECT_EQ(N.PartitionHeight, N.LineHeight * N.LineCountInPartition + N.PartitionTopBlank + N.WysiwygRestLines);
        // A line of the wrap length fits its partition on paper.
        const RWorkSize& Size = W.Win.EditSize->WorkSizes[wpMain];
        EXPECT_LE(Size.FProportionalAndFixedPitchWrapDrawWidthOnPrinter, N.PartitionWidthOnPrinter);
    }
}

}  // namespace

namespace {

// The zoom of a pane by its stored zoom, with paper shown ("A4印刷") in a wide and a tall window
// and without paper ("標準"). Fitting uses the ground around the paper as it stands (0 after the
// state is reset), and a stored zoom naming no fitting shows the paper at 100 %.
TEST(PaneSizes, ZoomRule) {
    struct Case { const char16_t* Style; int32_t Zoom; TRect Client; float Expected; };
    const float FitHeight = 900.0f / 1122, FitWidth = 600.0f / 794;
    const Case Cases[] = {
        {u"A4印刷", 0, {0, 0, 1200, 900}, FitHeight},  // wide window: fit the height
        {u"A4印刷", 0, {0, 0, 600, 1200}, FitWidth},   // tall window: fit the width
        {u"A4印刷", -1, {0, 0, 600, 900}, FitWidth},
        {u"A4印刷", -2, {0, 0, 600, 900}, FitHeight},
        {u"A4印刷", 150, {0, 0, 600, 900}, 1.5f},
        {u"A4印刷", -3, {0, 0, 600, 900}, 1.0f},
        {u"A4印刷", -100, {0, 0, 600, 900}, 1.0f},
        {u"標準", 0, {0, 0, 600, 900}, 1.0f},
        {u"標準", -2, {0, 0, 600, 900}, 1.0f},
        {u"標準", 200, {0, 0, 600, 900}, 2.0f},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        TWin Win;
        TEditTextFile Doc(&Win);
        Doc.Index = 0;
        Win.CurrentTextFile = &Doc;
        Win.WindowRect = C.Client;
        SetDefaultWinStyle(C.Style, Win.WinStyle);
        Win.WinStyle.WorkStyles[wpMain].Zoom = C.Zoom;
        Win.ReflectWinStyle(false);
        EXPECT_FLOAT_EQ(Win.MainWork()->Now.ZoomRatio, C.Expected);
        EXPECT_GT(Win.MainWork()->Now.FontHeight, 0);
        Win.EditWork.reset();
    }
}

// Pane metrics from the font: a 10.5-point font at 96 PPI is 14 dots; a fixed-pitch font of odd
// height is one dot narrower on screen (and its odd character space one dot smaller), never on the
// printer; no font is below 4 dots.
TEST(PaneSizes, FontMetrics) {
    struct Case { float Points; bool Fixed; bool Paper; int32_t Height, CharWidth, HeightOnPrinter, CharWidthOnPrinter; };
    const Case Cases[] = {
        {10.5f, false, false, 14, 14, 0, 0},
        {11.25f, true, true, 15, 14, 93, 93},
        {2.0f, false, false, 4, 4, 0, 0},
        {0.0f, false, true, 4, 4, 4, 4},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        TWin Win;
        TEditTextFile Doc(&Win);
        Win.CurrentTextFile = &Doc;
        Win.WindowRect = TRect{0, 0, 800, 600};
        SetDefaultWinStyle(u"標準", Win.WinStyle);
        RWorkStyle& S = Win.WinStyle.WorkStyles[wpMain];
        S.NormalFontSize = C.Points;
        S.ForceFixedPitch = C.Fixed;
        S.PaperVisible = C.Paper;
        S.Zoom = 100;
        S.CharSpaceRatio = 0.2f;
        Win.ReflectWinStyle(false);
        const RWorkNow& N = Win.MainWork()->Now;
        EXPECT_EQ(N.FontHeight, C.Height);
        EXPECT_EQ(N.CharWidth, C.CharWidth);
        EXPECT_EQ(N.HankakuCharWidth, C.CharWidth / 2);
        if (C.Paper) {
            EXPECT_EQ(N.FontHeightOnPrinter, C.HeightOnPrinter);
            EXPECT_EQ(N.CharWidthOnPrinter, C.CharWidthOnPrinter);
        }
        if (C.Fixed) {
            EXPECT_EQ(N.CharSpace % 2, 0);
            EXPECT_EQ(N.CharSpaceOnPrinter % 2, 0);
            EXPECT_EQ(N.HankakuSpaceWidth, N.HankakuCharWidth);
            EXPECT_EQ(N.ZenkakuSpaceWidth, N.CharWidth);
        }
        Win.EditWork.reset();
    }
}

// The automatic font height fills the pane with a line of the wrap length: twice as wide, about
// twice as high; a style without partitions divides by one; a tiny pane still gets the least font.
TEST(PaneSizes, AutomaticFontHeight) {
    auto Height = [](int32_t Width, int32_t Partitions) {
        TWin Win;
        TEditTextFile Doc(&Win);
        Win.CurrentTextFile = &Doc;
        Win.WindowRect = TRect{0, 0, Width, 600};
        SetDefaultWinStyle(u"標準", Win.WinStyle);
        RWorkStyle& S = Win.WinStyle.WorkStyles[wpMain];
        S.NormalFontSizeAutoEnable = true;
        S.PaperVisible = false;
        S.Vertical = false;
        S.WrapKind = wrLength;
        S.WrapHankakuLength = 40;
        S.LineNoVisible = false;
        S.EditMarginVisible = false;
        S.PartitionCount = Partitions;
        Win.ReflectWinStyle(false);
        const int32_t H = Win.MainWork()->Now.FontHeight;
        Win.EditWork.reset();
        return H;
    };
    const int32_t Narrow = Height(420, 1), Wide = Height(840, 1);
    EXPECT_NEAR(Wide, 2 * Narrow, 2);
    EXPECT_EQ(Height(420, 0), Narrow);
    EXPECT_EQ(Height(10, 1), 4);
}

// Partitions of an inner page b × c: along the lines and across them, with the interval's rest.
TEST(PaneSizes, PartitionDimensions) {
    LayoutTestWindow W(u"A4印刷");
    RWorkSize& Size = W.Win.EditSize->WorkSizes[wpMain];
    RWorkStyle& S = W.Work().WorkStyle;
    struct Case { bool Vertical, Parallel; int32_t Count; float Interval; RDim Expected; int32_t Rest; };
    const Case Cases[] = {
        {false, false, 2, 0.0f, {600, 400}, 0},
        {false, true, 2, 0.0f, {300, 800}, 0},
        {true, false, 2, 1.0f, {800, (600 - 20) / 2}, 0},
        {true, true, 3, 1.0f, {(800 - 40) / 3, 600}, 800 - 3 * 253 - 40},
        {true, false, 0, 1.0f, {11, 22}, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        S.Vertical = C.Vertical;
        S.PartitionParallel = C.Parallel;
        S.PartitionCount = C.Count;
        S.PartitionIntervalSizeRatio = C.Interval;
        int32_t Interval = 0, Rest = -1;
        const RDim D = Size.GetPartitionDim(600, 800, 20, Interval, Rest, RDim{11, 22});
        EXPECT_EQ(D.Width, C.Expected.Width);
        EXPECT_EQ(D.Height, C.Expected.Height);
        EXPECT_EQ(Rest, C.Rest);
    }
}

// A page number that does not fit its page margin switches the fast scroll paths off.
TEST(PaneSizes, PageNumberOverMargin) {
    LayoutTestWindow W(u"A4印刷");
    RWorkStyle& S = W.Win.WinStyle.WorkStyles[wpMain];
    S.PageNombreHeaderVisible = true;
    S.PageNombreHeaderDistanceMmY = 5;
    S.PageNombreHeaderFontSizeRatio = 0.8f;
    S.PageMarginTop = 2;
    W.Win.ReflectWinStyle(false);
    EXPECT_TRUE(W.Now().PageNombreFontSizeOver);
    EXPECT_FALSE(W.Now().HighSpeedScrollCharEnable);
    EXPECT_FALSE(W.Now().HighSpeedScrollPaperEnable);
    S.PageMarginTop = 30;
    W.Win.ReflectWinStyle(false);
    EXPECT_FALSE(W.Now().PageNombreFontSizeOver);
    EXPECT_TRUE(W.Now().HighSpeedScrollCharEnable);
}

// Without paper a pane has one page per sheet, no WYSIWYG and text may run into the margins.
TEST(PaneSizes, PaneWithoutPaper) {
    LayoutTestWindow W(u"標準");
    EXPECT_FALSE(W.Now().PaperVisible);
    EXPECT_EQ(W.Now().PaperDivideCount, 1);
    EXPECT_FALSE(W.Now().WysiWyg);
    EXPECT_TRUE(W.Now().OutTextToPageMargin);
    EXPECT_EQ(W.Now().WysiwygRestLines, 0);
    EXPECT_GE(W.Now().LineCountInPartition, 1);
    // A print preview shows paper and lays the screen out like the printer.
    W.Work().SetPreview(true);
    EXPECT_TRUE(W.Now().PaperVisible);
    EXPECT_TRUE(W.Now().WysiWyg);
    EXPECT_GT(W.Now().FontHeightOnPrinter, 0);
}

// The dots a WYSIWYG partition has over the screen lines are spread over its first lines.
TEST(PaneSizes, WysiwygLineAdjust) {
    LayoutTestWindow W(u"A4印刷");
    RWorkNow& N = W.Now();
    struct Case { int32_t Rest; bool Vertical; std::vector<int32_t> Shares; };
    const Case Cases[] = {
        {5, false, {2, 2, 1}}, {-5, false, {-2, -2, -1}}, {5, true, {-2, -2, -1}}, {2, false, {1, 1, 0}}, {0, false, {0, 0, 0}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        N.WysiwygRestLines = C.Rest;
        N.LineCountInPartition = 3;
        W.Work().WorkStyle.Vertical = C.Vertical;
        std::vector<int32_t> Shares;
        for (int32_t L = 10; L < 13; ++L) Shares.push_back(GetWysiWygLineAdjust(W.Win, W.Work(), L, 10));
        EXPECT_EQ(Shares, C.Shares);
    }
}

}  // namespace

namespace {

// Table columns share the width by their ratios, the rest equally; the printer's columns lose the
// printer's marks (a dubbing script in three columns).
TEST(PaneSizes, TableColumns) {
    LayoutTestWindow W(u"アフレコ台本印刷");
    TWork& Work = W.Work();
    ASSERT_NE(Work.Analyze->CellInfoList(), nullptr);
    Work.Analyze->CellInfoList()->CellColCount = 3;
    RWorkStyle& S = Work.WorkStyle;
    RWorkNow& N = Work.Now;
    const RWorkSize& Size = W.Win.EditSize->WorkSizes[wpMain];
    S.SymbolReturnVisible = true;
    S.WrapTailHangCharLength = 2;
    N.CellIntervalVisible = false;
    struct Case { AInteger Ratios; std::vector<int32_t> Sizes; };
    const Case Cases[] = {{{}, {300, 300, 301}}, {{50}, {450, 225, 226}}, {{20, 30}, {180, 270, 451}}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        S.CellColSizes = C.Ratios;
        const TCellSizes Screen = Size.MakeCellSizes(901, 7, 1, 5, false);
        const TCellSizes Printer = Size.MakeCellSizes(901, 7, 1, 5, true);
        ASSERT_EQ(Screen.size(), 3u);
        for (int32_t I = 0; I < 3; ++I) {
            EXPECT_EQ(Screen[I].CellSize, C.Sizes[I]);
            EXPECT_EQ(Screen[I].CellWrapSize,
                      C.Sizes[I] - 5 - (N.HalfCharSpace + N.ReturnWidth) - N.CharWidthCharSpaceWidth);
            EXPECT_EQ(Printer[I].CellWrapSize, C.Sizes[I] - 5 - (N.HalfCharSpaceOnPrinter + N.ReturnWidthOnPrinter) -
                                                   (N.CharWidthOnPrinter + N.CharSpaceOnPrinter));
            EXPECT_EQ(Screen[I].CellFixedPitchWrapHankakuLength, Screen[I].CellWrapSize / 8);
        }
    }
}

// A laid-out table pane in WYSIWYG cuts its printer columns from the printer's partition with
// the printer's half-width cells, and the breaker takes a column's length from them, except while
// printing, when the screen's columns hold the printer's values already.
TEST(PaneSizes, TableColumnsOnThePrinter) {
    LayoutTestWindow W(u"アフレコ台本印刷");
    TWork& Work = W.Work();
    ASSERT_NE(Work.Analyze->CellInfoList(), nullptr);
    Work.Analyze->CellInfoList()->CellColCount = 3;
    RWorkSize& Size = W.Win.EditSize->WorkSizes[wpMain];
    Size.RefreshSizeAfterLoadfileBeforeAnalyze();
    const RWorkNow& N = Work.Now;
    ASSERT_TRUE(N.WysiWyg);
    ASSERT_EQ(Size.FCellSizesOnPrinter.size(), 3u);
    int32_t Total = 0;
    for (int32_t I = 0; I < 3; ++I) {
        const RCellSize& C = Size.FCellSizesOnPrinter[I];
        Total += C.CellSize;
        EXPECT_EQ(C.CellFixedPitchWrapHankakuLength,
                  C.CellWrapSize / (N.HankakuCharWidthOnPrinter + N.HalfCharSpaceOnPrinter));
        EXPECT_GT(C.CellFixedPitchWrapHankakuLength, 0);
    }
    EXPECT_EQ(Total, N.PartitionWidthOnPrinter - N.LineNoWidthOnPrinter);
    ASSERT_TRUE(N.FixedPitch);
    const RRowCol Second{0, 1};
    EXPECT_EQ(Size.GetFixedPitchHankakuLength(Second), Size.FCellSizesOnPrinter[1].CellFixedPitchWrapHankakuLength);
    const TAllDrawPlatform Platform = DrawPlatform;
    DrawPlatform = dpPrint;
    EXPECT_EQ(Size.GetFixedPitchHankakuLength(Second), Size.FCellSizes[1].CellFixedPitchWrapHankakuLength);
    DrawPlatform = Platform;
}

// A paper of no size falls back to A4 on a 96-PPI screen and a 600-DPI printer, so fitting the
// paper never divides by nothing.
TEST(PaneSizes, PaperOfNoSize) {
    LayoutTestWindow W(u"A4印刷");
    const RDim Screen = ScreenPaperSize, Printer = PaperDotSize;
    ScreenPaperSize = RDim{0, 0};
    PaperDotSize = RDim{0, 1122};
    EXPECT_EQ(ScreenPageDim().Width, 794);
    EXPECT_EQ(ScreenPageDim().Height, 1122);
    EXPECT_EQ(PrinterPageDim().Width, 4960);
    EXPECT_EQ(PrinterPageDim().Height, 7014);
    RWorkSize& Size = W.Win.EditSize->WorkSizes[wpMain];
    W.Work().WorkStyle.Zoom = 0;
    Size.RefreshZoomRatio(RDim{600, 900});
    EXPECT_FLOAT_EQ(W.Now().ZoomRatio, (600.0f - 2 * W.Now().PaperOutMargin) / 794);
    ScreenPaperSize = Screen;
    PaperDotSize = Printer;
}

}  // namespace

namespace {

// The screen width a WYSIWYG line gains to end where the printed line ends: the fixed-pitch rest
// of the manuscript page, nothing without paper.
TEST(PaneSizes, WysiwygExtraWidth) {
    LayoutTestWindow Paper(u"原稿用紙印刷", {u"あいうえお"});
    EXPECT_EQ(GetWysiWygExtraWidth(Paper.Win, Paper.Work(), 0), Paper.Now().WysiwygRestCharsFixedPitch);
    const RWorkNow& N = Paper.Now();
    const RWorkSize& Size = Paper.Win.EditSize->WorkSizes[wpMain];
    // The fixed-pitch rest: the printed wrap width scaled to the screen page, less the screen's.
    EXPECT_EQ(N.WysiwygRestCharsFixedPitch,
              static_cast<int32_t>(ScreenPageDim().Width * N.ZoomRatio *
                                   static_cast<float>(static_cast<double>(Size.FProportionalAndFixedPitchWrapDrawWidthOnPrinter) /
                                                      PrinterPageDim().Width)) -
                  (N.HankakuCharWidth + N.HalfCharSpace) * 40);
    LayoutTestWindow Screen(u"標準", {u"あいうえお"});
    EXPECT_EQ(GetWysiWygExtraWidth(Screen.Win, Screen.Work(), 0), 0);
}

}  // namespace

namespace {

// Image export lays the main pane out as long as the whole document: (lines + 2) line pitches at
// the resolution that gives the image its wanted width, the pitch from the body font at that
// resolution; the image's length is capped at MaxExportImageLength and the editor's dimension
// turns with the writing direction.
TEST(PaneSizes, ImageExport) {
    struct Case { bool Vertical; int32_t Lines; bool TwiceAsWide, Capped; };
    const Case Cases[] = {{false, 1000, false, true}, {false, 10, true, false}, {true, 10, false, false}};
    const TAllDrawPlatform Platform = DrawPlatform;
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W(u"標準", std::vector<String>(C.Lines, u"行"), TRect{0, 0, 1000, 800}, [&](RWorkStyle& S) {
            S.Vertical = C.Vertical;
            S.WrapKind = wrNone;
            S.EditMarginVisible = true;
            S.EditMarginLeft = S.EditMarginRight = S.EditMarginTop = S.EditMarginBottom = 0.05f;
        });
        ASSERT_EQ(W.Work().Analyze->LineCount(), C.Lines);
        const RWorkStyle& S = W.Work().WorkStyle;
        // The length the lines run along: 1000 wide, or 800 high less the bars; less 5 % twice.
        RWinNow& Now = W.Win.Now;
        Now.ActionbarWidth = 40;
        Now.MainMenuBarHeight = Now.FileTabHeight = Now.StatusbarHeight = 20;
        const int32_t Base = C.Vertical ? 800 - 60 : 1000 - 40;
        const int32_t A = Base - 2 * static_cast<int32_t>(Base * 0.05f);
        Now.ExportImageWidth = C.TwiceAsWide ? 2 * A : 0;
        DrawPlatform = dpExport;
        W.Win.ReflectWorkStyle(&W.Work(), false);  // the window's bars as set above
        DrawPlatform = Platform;
        const int32_t Dpi = C.TwiceAsWide ? 2 * ScreenPixelsPerInch : ScreenPixelsPerInch;
        EXPECT_EQ(ExportDpi, Dpi);
        const int32_t F = PointToDot(S.NormalFontSize, Dpi, 1.0f);
        const int32_t Pitch = F + static_cast<int32_t>(F * S.LineSpaceRatio);
        const int32_t Margins = 2 * static_cast<int32_t>(Now.ExportImageWidth * 0.05f);
        EXPECT_EQ(Now.ExportImageHeight, (C.Lines + 2) * Pitch + Margins);
        const int32_t Side = C.Capped ? MaxExportImageLength : Now.ExportImageHeight;
        const int32_t Along = C.TwiceAsWide ? 2 * A : A;
        EXPECT_EQ(Now.EditorDim.Width, C.Vertical ? Side : Along);
        EXPECT_EQ(Now.EditorDim.Height, C.Vertical ? Along : Side);
        EXPECT_EQ(W.Now().LineCountInPartition, C.Lines);
        EXPECT_EQ(W.Now().FontDpi, Dpi);
    }
}

}  // namespace

namespace {

// The window laid out for the printer, as a print applies its style, and back to the screen.
struct PrintingApplication {
    LayoutTestWindow& W;
    TAllDrawPlatform Saved = DrawPlatform;
    explicit PrintingApplication(LayoutTestWindow& AW) : W(AW) {
        DrawPlatform = dpPrint;
        W.Win.ReflectWinStyle(true);
    }
    ~PrintingApplication() {
        DrawPlatform = Saved;
        W.Win.ReflectWinStyle(true);
    }
};

}  // namespace

// A paper view with line numbers keeps the printer's line-number column as wide as the printed
// one, so the screen breaks its lines where the printed page breaks them.
TEST(PaneSizes, PaperViewKeepsThePrintedLineNumberColumn) {
    const std::vector<String> Text(4, String(300, u'あ'));
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        LayoutTestWindow W(Style, Text, TRect{0, 0, 1400, 900}, [](RWorkStyle& S) { S.PaperVisible = true; });
        const RWorkNow& N = W.Now();
        ASSERT_TRUE(N.WysiWyg);
        ASSERT_TRUE(W.Work().WorkStyle.LineNoVisible);
        const int32_t Column = N.LineNoWidthOnPrinter, Lines = W.Work().Analyze->LineCount();
        {
            const PrintingApplication Printing(W);
            EXPECT_EQ(Column, N.LineNoWidthOnPrinter);
            EXPECT_EQ(Lines, W.Work().Analyze->LineCount());
        }
        EXPECT_EQ(Column, N.LineNoWidthOnPrinter);
    }
}

// A fitted paper view with the fixed heading band: the band takes its room off the body, and the
// page is fitted to the rest together with the band, so the text, sized by the zoom, stays inside
// the smaller page as it does without the band (the lines of a partition never run past it).
TEST(PaneSizes, FittedPaperLeavesRoomForTheFixedHeading) {
    struct Case { const char16_t* Style; int32_t Direction; bool Level; TRect Client; };
    const Case Cases[] = {
        {u"標準", drTop, true, {0, 0, 1400, 900}},     // wide window: the height is fitted
        {u"標準", drBottom, true, {0, 0, 1400, 900}},  // the window's divide line in the strip
        {u"標準", drTop, false, {0, 0, 1400, 900}},
        {u"縦書き", drRight, true, {0, 0, 700, 1000}},  // tall window: the width is fitted
        {u"縦書き", drLeft, true, {0, 0, 700, 1000}},
    };
    const std::vector<String> Text(60, String(80, u'あ'));
    // How far a partition reaches past the page's text area across the lines (negative: inside).
    const auto Overrun = [](LayoutTestWindow& W) {
        const RWorkNow& N = W.Now();
        const int32_t Across = W.Work().WorkStyle.Vertical ? N.PageWidth - N.PageMarginLeft - N.PageMarginRight
                                                           : N.PageHeight - N.PageMarginTop - N.PageMarginBottom;
        return N.PartitionHeight - Across;
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        const auto Setup = [&](bool Band) {
            return [&C, Band](RWorkStyle& S) {
                S.PaperVisible = true;
                S.Zoom = 0;
                S.HeadingFixVisible = Band;
                S.HeadingFixDirection = static_cast<TFourDirection>(C.Direction);
                S.HeadingFixLevelVisible = C.Level;
            };
        };
        LayoutTestWindow Plain(C.Style, Text, C.Client, Setup(false));
        LayoutTestWindow W(C.Style, Text, C.Client, Setup(true));
        const RWorkNow& N = W.Now();
        ASSERT_TRUE(N.HeadingFixVisible);
        ASSERT_TRUE(N.WysiWyg);
        ASSERT_GT(N.HeadingFixSize, 0);
        EXPECT_LE(N.PaperWidth + 2 * N.PaperOutMargin, N.BodyWidth);
        EXPECT_LE(N.PaperHeight + 2 * N.PaperOutMargin, N.BodyHeight);
        EXPECT_LE(Overrun(W), std::max(Overrun(Plain), 0) + 2);
    }
}
