#include <gtest/gtest.h>

#include <cmath>

#include "drawing/All_Print.h"
#include "platform/Vcl_Screen.h"

namespace {

// Puts the printer state back to 600 dots per inch at 96 screen pixels per inch.
struct PrinterStateFixture : ::testing::Test {
    void SetUp() override {
        ScreenPixelsPerInch = 96;
        SetPrinterNameAndDpi(u"", 600);
    }
};

using AllPrint = PrinterStateFixture;

void ExpectDim(const RDim& Dim, int32_t Width, int32_t Height) {
    EXPECT_EQ(Dim.Width, Width);
    EXPECT_EQ(Dim.Height, Height);
}

}  // namespace

TEST_F(AllPrint, PrintKindOfAPrinterName) {
    struct Row { String Name; TPrintKind Kind; };
    const Row rows[] = {
        {u"Microsoft Print to PDF", pkPdf},
        {u"Microsoft XPS Document Writer", pkXps},
        {u"pdf and xps", pkPdf},
        {u"Office-Laser", pkPrint},
        {u"", pkPrint},
    };
    for (const Row& r : rows) EXPECT_EQ(GetPrintKindOfPrinter(r.Name), r.Kind);
}

// The desktop's printers come first, the program's PDF printer last; no XPS printer here.
TEST_F(AllPrint, PrinterListEndsWithThePdfPrinter) {
    RefreshPrinterList();
    ASSERT_TRUE(PrinterNames);
    ASSERT_GT(PrinterNames->Count(), 0);
    EXPECT_EQ((*PrinterNames)[PrinterNames->Count() - 1], PrintToPdfPrinterName);
    for (int32_t i = 0; i < PrinterNames->Count(); ++i) EXPECT_NE(GetPrintKindOfPrinter((*PrinterNames)[i]), pkXps);

    SelectPrinter(PrintToPdfPrinterName, true);
    EXPECT_EQ(CurrentPrinterName, PrintToPdfPrinterName);
    EXPECT_EQ(GetCurrentPrinterName(), PrintToPdfPrinterName);
    SelectPrinter(u"No Such Printer", true);  // not installed: nothing changes
    EXPECT_EQ(GetCurrentPrinterName(), PrintToPdfPrinterName);

    SetPrinterOutputFile(PrintToPdfPrinterName, u"/tmp/out.pdf");
    String device, driver, port;
    RPrinterDeviceMode mode;
    GetPrinterDevice(device, driver, port, mode);
    EXPECT_EQ(device, PrintToPdfPrinterName);
    EXPECT_EQ(port, u"/tmp/out.pdf");
    SetPrinterOutputFile(PrintToPdfPrinterName, u"");
}

TEST_F(AllPrint, PaperLayoutInDotsAndScreenPixels) {
    EXPECT_EQ(MmToPrinterDot(297), 7015);
    EXPECT_EQ(MmToPrinterDot(210), 4960);

    SetPaperLayout(9, false, RDim{4820, 6874});
    ExpectDim(PaperMmSize, 297, 210);
    ExpectDim(PaperDotSize, 7015, 4960);
    EXPECT_EQ(PaperRect, (TRect{0, 0, 7015, 4960}));
    ExpectDim(PrintableDotSize, 6874, 4820);
    ExpectDim(ScreenPaperSize, 1122, 794);  // 1122.4 and 793.6 rounded
    EXPECT_FLOAT_EQ(PaperMarginRatios.Left, 70.0f / 7015);
    EXPECT_FLOAT_EQ(PaperMarginRatios.Top, 70.0f / 4960);
    EXPECT_FLOAT_EQ(PaperMarginRatios.Right, 71.0f / 7015);  // the odd dot goes to the right
    EXPECT_FLOAT_EQ(PaperMarginRatios.Bottom, 70.0f / 4960);

    SetPaperLayout(43, true, RDim{2362, 3496});
    ExpectDim(PaperMmSize, 100, 148);
    ExpectDim(PaperDotSize, 2362, 3496);
    EXPECT_FLOAT_EQ(PaperMarginRatios.Left, 0);

    // A printable area larger than the paper gives negative margins.
    SetPaperLayout(11, true, RDim{4000, 5000});
    EXPECT_LT(PaperMarginRatios.Left, 0);
    EXPECT_LT(PaperMarginRatios.Bottom, 0);
}

// No paper layout divides by zero: a row of the table without a size takes the paper's standard
// size, an unknown id keeps the paper in force, and a printer without a resolution gives a paper
// of no dots with margins of 0.
TEST_F(AllPrint, PapersWithoutASizeNeverDivideByZero) {
    SetPaperLayout(13, true, RDim{4000, 5900});
    SetPaperLayout(1, true, RDim{5000, 6400});  // Letter: not sized in the table
    ExpectDim(PaperMmSize, 216, 279);
    SetPaperLayout(0, false, RDim{6400, 5000});
    ExpectDim(PaperMmSize, 279, 216);
    SetPaperLayout(500, true, RDim{5000, 6400});
    ExpectDim(PaperMmSize, 216, 279);

    SetPrinterNameAndDpi(u"x", 0);
    EXPECT_FLOAT_EQ(ScreenToPrinterRatio, 0.16f);  // the ratio stays as it was
    SetPaperLayout(9, true, RDim{0, 0});
    ExpectDim(PaperDotSize, 0, 0);
    for (float ratio : {PaperMarginRatios.Left, PaperMarginRatios.Top, PaperMarginRatios.Right, PaperMarginRatios.Bottom})
        EXPECT_EQ(ratio, 0.0f);
}

// The PDF printer: 600 dots per inch, the whole paper printable, its papers named by the table.
TEST_F(AllPrint, ThePdfPrinterPrintsTheWholePaper) {
    SelectPrinter(PrintToPdfPrinterName, true);
    RefreshPrinterData();
    EXPECT_EQ(PrinterDpi, 600);
    EXPECT_FLOAT_EQ(ScreenToPrinterRatio, 0.16f);

    // The toolkit keeps page sizes in whole points: within a millimetre (24 dots) of the paper.
    SetPrinterPaper(9, true);
    EXPECT_NEAR(PrintableDotSize.Width, MmToPrinterDot(210), 24);
    EXPECT_NEAR(PrintableDotSize.Height, MmToPrinterDot(297), 24);
    SetPrinterPaper(13, false);
    EXPECT_NEAR(PrintableDotSize.Width, MmToPrinterDot(257), 24);
    EXPECT_NEAR(PrintableDotSize.Height, MmToPrinterDot(182), 24);

    RefreshPaperList();
    const int32_t a4 = IndexOfPaperId(9);
    ASSERT_GE(a4, 0);
    EXPECT_EQ((*PaperNames)[a4], u"Ａ４ 210×297mm");
    EXPECT_GE(IndexOfPaperId(43), 0);
    EXPECT_EQ(IndexOfPaperId(77), -1);
    SetPrinterPaper(9, true);
}
