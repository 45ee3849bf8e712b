// Printing and image export as a reader of the output checks them: the PDF a print job writes
// (fonts embedded, the text readable, the paper size, which pages are on which sheet) and the
// picture files of an export (where the text lands, what stays transparent, what happens to an
// older file when writing fails).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../drawing/DrawTestImage.h"
#include "TestFiles.h"
#include "base/All_Clipboard.h"
#include "base/Unit_IniText.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "editing/Edit_WorkStartEnd.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WorkRect.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Print.h"
#include "render/RenderTestWindow.h"

namespace {

bool PopplerPresent() { return !CommandOutput("command -v pdftotext pdffonts pdfinfo").empty(); }

std::string WithoutBlanks(const std::string& Text) {
    std::string Out;
    for (char C : Text)
        if (!std::isspace(static_cast<unsigned char>(C))) Out += C;
    return Out;
}

// Paragraph I's own marker, in kana only (some kanji read back from a PDF as their Kangxi-radical
// twins): "ぺえじ" and the number's digits as あ..こ.
String Marker(int32_t I) {
    String S = u"ぺえじ";
    for (char D : std::to_string(I)) S += static_cast<Char>(u"あいうえおかきくけこ"[D - '0']);
    return S;
}

std::vector<String> MarkedParagraphs(int32_t Count) {
    std::vector<String> Text;
    for (int32_t I = 0; I < Count; ++I) Text.push_back(Marker(I));
    return Text;
}

// What the print job does around DrawPrint: the PDF printer with its output file and paper, the
// print platform, the page range handed to the layout and the pane laid out for the printer;
// the pass opened on the printer's page surface and closed again.
struct PdfPrintJob {
    RenderTestWindow& T;
    std::string File;
    TAllDrawPlatform Saved = DrawPlatform;
    std::unique_ptr<TCanvas> Canvas;
    std::vector<String> Comments;
    std::vector<bool> Dones;

    PdfPrintJob(RenderTestWindow& Window, const std::string& FileName, int32_t From, int32_t To)
        : T(Window), File(FileName) {
        const RWorkStyle& S = T.Work().WorkStyle;
        Vcl_SetPrinterDevice(
            RPrinterDevice{PrintToPdfPrinterName, u"PDF", Utf8ToString(File), {S.PaperSizeKind, S.PaperPortrait, 1}});
        RefreshPrinterData();
        SetPrinterPaper(S.PaperSizeKind, S.PaperPortrait);
        SetPaperLayout(S.PaperSizeKind, S.PaperPortrait, PrintableDotSize);
        DrawPlatform = dpPrint;
        T.Win.PdfPrinting = true;
        T.Win.PrintFromPageNo = From;
        T.Win.PrintToPageNo = To;
        T.Win.ReflectWinStyle(true);
        T.Win.EditDraw->OnProgress = [this](const String&, const String& Comment, bool Done, bool&) {
            Comments.push_back(Comment);
            Dones.push_back(Done);
        };
        Canvas = NewPrinterCanvas();
        T.Win.EditDraw->DrawPrintStart(Canvas.get());
    }
    // Returns the count of printed papers.
    int32_t Print(int32_t From, int32_t To) {
        int32_t Count = 0;
        bool Cancel = false;
        T.Win.EditDraw->DrawPrint(From, To, T.Work().StartEnd->FPaperCount, false, true, Count, Cancel);
        return Count;
    }
    ~PdfPrintJob() {
        T.Win.EditDraw->DrawPrintEnd();
        T.Win.EditDraw->OnProgress = nullptr;
        DrawPlatform = Saved;
        T.Win.PdfPrinting = false;
        T.Win.PrintFromPageNo = T.Win.PrintToPageNo = 0;
    }
};

std::string PdfText(const std::string& File) { return WithoutBlanks(CommandOutput("pdftotext '" + File + "' -")); }

int32_t PdfPages(const std::string& File) {
    const std::string Info = CommandOutput("pdfinfo '" + File + "'");
    const size_t At = Info.find("Pages:");
    return At == std::string::npos ? -1 : std::stoi(Info.substr(At + 6));
}

void SavePdfPicture(const std::string& File, const char* Name) {
    if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
        CommandOutput("pdftoppm -r 50 -png '" + File + "' '" + Dir + "/" + Name + "'");
}

}  // namespace

// --- Printing --------------------------------------------------------------------------------

// A laid-out A4 page of vertical text printed to the PDF printer: the fonts travel with the
// file, the text reads back out of it and the sheet is A4.
TEST(DrawPrint, VerticalA4PageToPdf) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    TempFolder Folder("vellumo-drawprint-");
    RenderTestWindow T(u"A4縦書き3段", {u"吾輩は猫である。", u"名前はまだ無い。", u"どこで生れたかとんと見当がつかぬ。"});
    const std::string File = Folder.path + "/page.pdf";
    int32_t Count = 0;
    {
        PdfPrintJob Job(T, File, 1, 1);
        ASSERT_TRUE(T.Work().WorkStyle.Vertical);
        Count = Job.Print(1, 1);
    }
    SavePdfPicture(File, "print_a4");
    if (std::getenv("KEEP_PDF")) CommandOutput("cp '" + File + "' /tmp/print_png/a4.pdf");
    EXPECT_EQ(Count, 1);
    const std::string Fonts = CommandOutput("pdffonts '" + File + "'");
    std::istringstream Rows(Fonts.substr(std::min(Fonts.find("-----"), Fonts.size())));
    std::string Row;
    std::getline(Rows, Row);
    int32_t FontRows = 0;
    while (std::getline(Rows, Row)) {
        if (Row.empty()) continue;
        ++FontRows;
        EXPECT_NE(Row.find(" yes "), std::string::npos) << "not embedded: " << Row;
    }
    EXPECT_GT(FontRows, 0) << Fonts;
    const std::string Text = PdfText(File);
    for (const char* Words : {"吾輩は猫である", "名前はまだ無い"}) EXPECT_NE(Text.find(Words), std::string::npos) << Text;
    EXPECT_NE(CommandOutput("pdfinfo '" + File + "'").find("(A4)"), std::string::npos);
    EXPECT_EQ(PdfPages(File), 1);
}

// A page range prints the papers that hold its pages and only those, one sheet each, and
// counts exactly the sheets it printed.
TEST(DrawPrint, PageRangePrintsItsPapersAloneWithATrueCount) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    struct Case {
        const char* What;
        TPaperDivideKind Divide;
        int32_t From, To;
        int32_t Sheets;
        std::vector<int32_t> PagesShown, PagesNotShown;  // 1-based pages of the document
    };
    const Case Cases[] = {
        {"page 2 of one-page papers", pdkNoDivide, 2, 2, 1, {2}, {1, 3}},
        {"page 1 of two-page papers", pdkDivide2, 1, 1, 1, {1}, {2, 3}},
        {"pages 2 to 3 of two-page papers", pdkDivide2, 2, 3, 2, {2, 3}, {1, 4}},
        {"whole document of one-page papers", pdkNoDivide, 0, 0, 3, {1, 2, 3}, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TempFolder Folder("vellumo-drawprint-");
        const std::string File = Folder.path + "/range.pdf";
        RenderTestWindow T(u"A4印刷", MarkedParagraphs(1), TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.PaperDivideKind = C.Divide;
            S.PaperPortrait = C.Divide == pdkNoDivide;
        });
        int32_t Count = 0, LinesPerPage = 0, Pages = 0;
        {
            // One short paragraph per line: paragraph I stands on page I / lines per page + 1.
            const int32_t Guess = 2000;
            T.Doc->TextList()->Clear();
            for (const String& S : MarkedParagraphs(Guess)) T.Doc->TextList()->Add(S);
            PdfPrintJob Job(T, File, C.From, C.To);
            LinesPerPage = T.Now().LineCountInPage;
            ASSERT_GT(LinesPerPage, 0);
            ASSERT_GE(Guess, 4 * LinesPerPage);
            // Cut the document to three and a half pages and lay it out again.
            T.Doc->TextList()->Clear();
            for (const String& S : MarkedParagraphs(LinesPerPage * 7 / 2)) T.Doc->TextList()->Add(S);
            T.Win.ReflectWinStyle(true);
            Pages = T.Work().StartEnd->FPageCount;
            Count = Job.Print(C.From, C.To);
            EXPECT_EQ(Job.Comments.back(), IntToText(C.Sheets) + u" / " + IntToText(T.Work().StartEnd->FPaperCount) + u" 枚");
        }
        EXPECT_EQ(Pages, 4);
        EXPECT_EQ(Count, C.Sheets);
        EXPECT_EQ(PdfPages(File), C.Sheets);
        const std::string Text = PdfText(File);
        for (int32_t P : C.PagesShown)
            EXPECT_NE(Text.find(StringToUtf8(Marker((P - 1) * LinesPerPage))), std::string::npos) << "page " << P;
        for (int32_t P : C.PagesNotShown)
            EXPECT_EQ(Text.find(StringToUtf8(Marker((P - 1) * LinesPerPage))), std::string::npos) << "page " << P;
        SavePdfPicture(File, (std::string("print_range_") + std::to_string(&C - Cases)).c_str());
    }
}

// --- Image export ----------------------------------------------------------------------------

TEST(ExportImage, Explore) {
    TempFolder Folder("vellumo-export-");
    RenderTestWindow T(u"縦書き", MarkedParagraphs(40));
    T.Render();
    T.Save("export_screen");
    RDialogExportImageOption O;
    O.Path = Utf8ToString(Folder.path);
    O.FileName = u"out.png";
    O.ImageSize = 600;
    T.Win.EditDraw->ExportImage(O);
    TBitmap B;
    ASSERT_TRUE(B.LoadFromFile(Utf8ToString(Folder.path + "/out.png")));
    printf("%d x %d blocks %d\n", B.Width(), B.Height(), T.Win.Now.ExportDrawingBlockCount);
    if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR")) B.SaveToPngFile(Utf8ToString(std::string(Dir) + "/export.png"));
}

TEST(ExportImage, ExploreLayout) {
    RenderTestWindow T(u"縦書き", MarkedParagraphs(40));
    auto P = [](const char* N, const TRect& R) { printf("%s: %d %d %d %d\n", N, R.Left, R.Top, R.Right, R.Bottom); };
    const TAllDrawPlatform Saved = DrawPlatform;
    DrawPlatform = dpExport;
    T.Win.Now.ExportImageWidth = 670;
    T.Win.ReflectWorkStyle(&T.Work(), true, true, false, false, false, -1);
    T.Win.RefreshView(&T.Work(), false, false, false, false, true);
    TEditRect& R = *T.Win.EditRect;
    P("all", R.AllDrawRect); P("editor", R.EditorRect);
    RWorkRects& W = R.WorksRects[wpMain];
    P("work", W.FWorkRect); P("body", W.BodyRect); P("headingfix", W.HeadingFixRect);
    printf("papers %zu lines/part %d lineheight %d font %d dpi %d\n", W.PapersRects.size(), T.Now().LineCountInPartition, T.Now().LineHeight, T.Now().FontHeight, ExportDpi);
    if (!W.PapersRects.empty()) {
        auto& Pg = W.PapersRects[0].PagesRects.at(0);
        P("page", Pg.FPageRect); P("inmargin", Pg.InMarginRect);
        auto& Pt = Pg.PartitionsRects.at(0);
        P("partition", Pt.FPartitionRect); P("text", Pt.PartitionTextRect);
        for (int i = 0; i < 3; ++i) P("line", Pt.LinesRects.at(i).LineRect);
    }
    printf("view %d..%d\n", T.Work().StartEnd->FViewStartLineNo, T.Work().StartEnd->FViewEndLineNo);
    DrawPlatform = Saved;
}
