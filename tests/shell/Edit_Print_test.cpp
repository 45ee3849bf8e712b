#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include "platform/Vcl_FormProgress.h"
#include "FailureText.h"
#include "PrintTestWindow.h"
#include "TestFiles.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "render/Edit_Draw.h"
#include "platform/Vcl_Canvas.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Parts_Buttonbar.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Print.h"
#include "shell/Edit_Command.h"

namespace fs = std::filesystem;

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

// A short novel: headings, body lines, enough text for several A4 pages.
std::string Novel(int Paragraphs = 40) {
    std::string Text = "□序章\n";
    for (int i = 0; i < Paragraphs; ++i) {
        if (i == Paragraphs / 2) Text += "□第二章\n";
        Text += "　吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
                "ニャーニャー泣いていた事だけは記憶している。\n";
    }
    return Text;
}

bool PopplerPresent() { return HaveProgram("pdfinfo") && HaveProgram("pdffonts") && HaveProgram("pdftotext"); }

}  // namespace

// Sheets of one copy: the page range divided by the pages a sheet holds, rounded up; no range is
// the whole document's papers.
TEST(PrintSheets, PagesPerSheetAndCopies) {
    struct Row {
        int32_t PaperCount, PerSheet, From, To, Copies, Sheets;
    } Rows[] = {
        {7, 4, 1, 7, 2, 4},    // pages 1-7 at 4 a sheet, 2 copies
        {10, 9, 1, 10, 1, 2},  // pages 1-10 at 9 a sheet
        {12, 1, 0, 0, 1, 12},  // no range: the papers
        {12, 2, 3, 3, 3, 3},   // one page, three copies
        {12, 1, 5, 4, 1, 0},   // an empty range
    };
    for (const Row& R : Rows)
        EXPECT_EQ(R.Copies * PrintSheetCount(R.PaperCount, R.PerSheet, R.From, R.To), R.Sheets)
            << R.PaperCount << " " << R.PerSheet << " " << R.From << "-" << R.To;
    EXPECT_EQ(PagesPerSheetOfDivideKind(pdkNoDivide), 1);
    EXPECT_EQ(PagesPerSheetOfDivideKind(pdkDivide9), 9);
}

// A job of 100 sheets asks, 99 do not; a refusal names the job it stops.
TEST(PrintFlow, HundredSheetsAskNinetyNineDoNot) {
    PrintTestWindow W(Novel(4));
    ASSERT_NE(W.Win, nullptr);
    {
        TDialogScript Script;
        EXPECT_TRUE(ConfirmPaperCount(W.Win, W.Work(), 1, 99, 1, false, false));
        EXPECT_TRUE(ConfirmPaperCount(W.Win, W.Work(), 1, 33, 3, false, true));
        EXPECT_TRUE(Script.Calls().empty());
    }
    {
        TDialogScript Script({DialogAnswer(mrCancel), DialogAnswerOk(), DialogAnswer(mrCancel), DialogAnswerOk(),
                              DialogAnswerOk()});
        EXPECT_FALSE(ConfirmPaperCount(W.Win, W.Work(), 1, 100, 1, false, false));
        EXPECT_FALSE(ConfirmPaperCount(W.Win, W.Work(), 1, 50, 2, false, true));
        EXPECT_TRUE(ConfirmPaperCount(W.Win, W.Work(), 1, 100, 1, false, false));
        ASSERT_EQ(Script.Calls().size(), 5u);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), "用紙枚数が100枚を越えます（計 100枚）。\r\nよろしいですか？");
        EXPECT_EQ(U8(Script.Calls()[1].Mes), "印刷を中止します");
        EXPECT_EQ(U8(Script.Calls()[3].Mes), "PDF出力を中止します");
    }
}

// The PDF export of a vertical A4 document with all five intro kinds: one PDF of A4 pages with
// every font embedded, the cover's title, the contents' headings and the body in that order; the
// intro documents are closed again and the window is as before.
TEST(PdfExport, IntroDocumentsPlacedPrintedAndClosed) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    PrintTestWindow W(Novel(), u"A4縦書き3段");
    ASSERT_NE(W.Win, nullptr);
    ASSERT_TRUE(W.Work()->WorkStyle.Vertical);
    TEditTextFile* File = W.Win->EditFile->GetTextFile();
    File->Option()->DocumentTitle = u"猫の題名";
    File->Option()->DocumentWriterName = u"夏目";
    W.Win->ReflectWinStyle(true, true, false, false, true);
    W.Work()->Caret->JumpCaret(RCaret{3, 5, false}, cdNone, mcNormal);
    const RCaret Caret = W.Work()->Caret->Caret();
    const RScrollVolume Scroll = W.Work()->Scroll->ScrollVolume();
    const std::string Pdf = W.Path("novel.pdf");
    int32_t FilesDuringJob = 0;
    PrintProgressHook = [&](const String&, bool, bool&) { FilesDuringJob = W.Win->EditFile->FileCount(); };
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=1\nStatus=2\nIntroKinds=31"})});
        EXPECT_FALSE(W.Win->EditFile->ExportPdf(false));
        EXPECT_EQ(Script.Pending(), 0u);
    }
    EXPECT_EQ(FilesDuringJob, 6);  // cover, contents, synopsis, characters, the novel, notes
    EXPECT_EQ(W.Win->EditFile->FileCount(), 1);
    EXPECT_EQ(W.Win->EditFile->GetTextFile(), File);
    W.ExpectJobStateCleared();
    EXPECT_TRUE(W.Work()->Caret->Caret().Equal(Caret));
    EXPECT_EQ(W.Work()->Scroll->ScrollLineVolume(), Scroll.ScrollLineVolume);
    ASSERT_EQ(W.Opened.size(), 1u);
    EXPECT_EQ(U8(W.Opened[0]), Pdf);
    EXPECT_TRUE(HiddenFiles(W.Folder).empty());

    ASSERT_TRUE(fs::exists(Pdf));
    EXPECT_GE(PdfPages(Pdf), 6);
    EXPECT_NE(PdfPageSize(Pdf).find("(A4)"), std::string::npos) << PdfPageSize(Pdf);
    int Fonts = 0;
    EXPECT_TRUE(PdfFontsAllEmbedded(Pdf, Fonts)) << CommandOutput("pdffonts " + Quoted(Pdf));
    const std::string Text = PdfText(Pdf);
    const size_t Title = Text.find("猫の題名");
    const size_t Contents = Text.find("序章");
    const size_t Body = Text.find("名前はまだ無い");
    ASSERT_NE(Title, std::string::npos) << Text.substr(0, 600);
    ASSERT_NE(Contents, std::string::npos);
    ASSERT_NE(Body, std::string::npos);
    EXPECT_LT(Title, Contents);
    EXPECT_LT(Contents, Body) << Text.substr(0, 1500);
    // The stored choice is the dialog's; the PDF printer is the one selected.
    EXPECT_EQ(W.T.App->Option().DialogExportPdfOption.Status, epsIntroBody);
    EXPECT_EQ(U8(W.T.App->Option().SelectPrinterName), U8(PrintToPdfPrinterName));
}

// Paper follows the style: a B5 style gives B5 pages.
TEST(PdfExport, B5StyleGivesB5Pages) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    PrintTestWindow W(Novel(6), u"エクスポートPDF前付け_B5縦向き縦書き");
    ASSERT_NE(W.Win, nullptr);
    const std::string Pdf = W.Path("novel.pdf");
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
        W.Win->EditFile->ExportPdf(false);
    }
    EXPECT_EQ(PdfPageSize(Pdf), "516 x 729 pts");  // 182 x 257 mm
    EXPECT_TRUE(W.Opened.empty());
}

// A heading the web-novel styles draw larger than the body, in lines of a fixed length, breaks at
// its own size: each of its lines stays on the page, and the printed text holds every character
// (counted at the body's size, the ends of its lines fell off the page's edge).
TEST(PdfExport, ScaledUpHeadingsKeepTheEndsOfTheirLines) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    const std::string Heading = "○○と云う人に今日の会で始めて出逢った。あの人は大分放蕩をした人だと云うがなるほど通人らしい"
                                "風采をしている。こう云う質の人は女に好かれるものだから余儀なくせられたと云うのが適当であろう";
    for (const char16_t* Style : {u"小説家になろう", u"カクヨム"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        PrintTestWindow W("本文です。\n" + Heading + "\n本文の続きです。\n", Style);
        ASSERT_NE(W.Win, nullptr);
        const std::string Pdf = W.Path("novel.pdf");
        {
            TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
            W.Win->EditFile->ExportPdf(false);
        }
        // Every kana of the heading, in order (its kanji are looked at elsewhere).
        const auto Kana = [](const std::string& Text) {
            std::u16string K;
            for (Char C : Utf8ToString(Text))
                if (C >= 0x3041 && C <= 0x30FF) K += C;
            return K;
        };
        EXPECT_NE(Kana(PdfText(Pdf)).find(Kana(Heading)), std::u16string::npos) << PdfText(Pdf);
    }
}

// A style that never breaks its lines on screen breaks them at the page's edge on paper: the PDF
// holds each long paragraph whole (before, each line's end was off the page, lost).
TEST(PdfExport, AStyleThatNeverBreaksLinesBreaksThemOnThePage) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    std::string Paragraph;
    for (int I = 0; I < 12; ++I) Paragraph += "二人の若い紳士が、すっかりイギリスの兵隊のかたちをして、";
    Paragraph += "おしまいです";
    PrintTestWindow W("はじめ\n" + Paragraph + "\nおわり\n", u"旧シンプル");
    ASSERT_NE(W.Win, nullptr);
    ASSERT_EQ(W.Work()->WorkStyle.WrapKind, wrNone);
    const std::string Pdf = W.Path("novel.pdf");
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
        W.Win->EditFile->ExportPdf(false);
    }
    EXPECT_NE(PdfText(Pdf).find(Paragraph), std::string::npos) << PdfText(Pdf);
    // The screen keeps its one long line.
    EXPECT_EQ(W.Work()->Analyze->LineCount(), 3);
}

// The PDF's text is the writer's: the ideographs a CJK face draws with the glyph of a look-alike
// radical (人 and ⼈, 青 and ⻘) and the marks it shares with rarer ones (・, ／) are found and
// copied as the writer wrote them, in every face the styles use.
TEST(PdfExport, TextLayerHoldsTheIdeographsNotTheirRadicals) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    const std::string Text = "人は日に一二度大分方々へ行く女の子と風の音、青い麦・黄色い竜／長い西";
    for (const char16_t* Style : {u"標準", u"縦書き", u"小説家になろう", u"原稿用紙"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        PrintTestWindow W(Text + "\n", Style);
        ASSERT_NE(W.Win, nullptr);
        const std::string Pdf = W.Path("novel.pdf");
        {
            TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
            W.Win->EditFile->ExportPdf(false);
        }
        const std::string Read = PdfText(Pdf);
        EXPECT_NE(Read.find(Text), std::string::npos) << Read;
        for (Char C : Utf8ToString(Read)) EXPECT_FALSE(C >= 0x2E80 && C <= 0x2FDF) << "a radical in " << Read;
    }
}

// The 100-sheet question counts the sheets the printer will print, also for a style without
// paper (whose screen counts one page however long the text): declined, nothing is written and
// the window is as before; confirmed, the file has as many sheets as the question said. The print
// command asks the same for its whole range.
TEST(PdfExport, HundredSheetsAskedForAStyleWithoutPaper) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    std::string Text;
    for (int i = 0; i < 5000; ++i) Text += "吾輩は猫である。\n";
    PrintTestWindow W(Text, u"標準");
    ASSERT_NE(W.Win, nullptr);
    ASSERT_FALSE(W.Work()->WorkStyle.PaperVisible);
    ASSERT_LT(W.Work()->StartEnd->PaperCount(), 100);
    const int32_t ScreenPapers = W.Work()->StartEnd->PaperCount();
    const std::string Pdf = W.Path("novel.pdf");
    auto SheetsAsked = [](const TDialogScript& Script) {
        const std::string Mes = U8(Script.Calls().at(0).Mes);
        const size_t At = Mes.find("（計 ");
        return At == std::string::npos ? -1 : std::atoi(Mes.c_str() + At + std::string("（計 ").size());
    };
    {
        TDialogScript Script({DialogAnswerCancel(), DialogAnswerOk()});
        W.Win->EditFile->ExportPdf(false);
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogGoAbort");
        EXPECT_EQ(U8(Script.Calls()[1].Mes), "PDF出力を中止します");
    }
    EXPECT_FALSE(fs::exists(Pdf));
    EXPECT_EQ(U8(W.Win->WinStyle.StyleName), "標準");
    EXPECT_EQ(W.Work()->StartEnd->PaperCount(), ScreenPapers);
    W.ExpectJobStateCleared();
    int Asked = -1;
    {
        TDialogScript Script({DialogAnswerOk(), DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
        W.Win->EditFile->ExportPdf(false);
        EXPECT_EQ(Script.Pending(), 0u);
        Asked = SheetsAsked(Script);
    }
    EXPECT_GE(Asked, 100);
    EXPECT_EQ(PdfPages(Pdf), Asked);
    {
        // The print command's whole range, on the PDF printer.
        TDialogScript Script({DialogAnswerOk({u"PrinterName=" + String(PrintToPdfPrinterName) +
                                              u"\nPdfFileName=" + Utf8ToString(W.Path("printed.pdf")) + u"\nOpenPDF=0"}),
                              DialogAnswerCancel(), DialogAnswerOk()});
        ExecutePrint(W.Win, W.Work());
        ASSERT_EQ(Script.Calls().size(), 3u);
        EXPECT_EQ(U8(Script.Calls()[2].Mes), "PDF出力を中止します");
    }
    EXPECT_FALSE(fs::exists(W.Path("printed.pdf")));
    W.ExpectJobStateCleared();
}

// The 100-sheet count lays the document out in its print style and back, which makes the panes of
// a divided style anew: the side pane that had the focus has it again, and the export from it
// writes as many sheets as the question said.
TEST(PdfExport, HundredSheetsCountedFromTheSidePaneOfADividedStyle) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    std::string Text;
    for (int i = 0; i < 2500; ++i) Text += "吾輩は猫である。\n";
    PrintTestWindow W(Text, u"原稿用紙プレビュー付き");
    ASSERT_NE(W.Win, nullptr);
    ASSERT_NE(W.Win->GetWork(wpSub1), nullptr);
    W.Win->ChangeWork(wpSub1);
    ASSERT_EQ(W.Win->FocusWork(), W.Win->GetWork(wpSub1));
    const std::string Pdf = W.Path("novel.pdf");
    {
        TDialogScript Script({DialogAnswerOk(), DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
        W.Win->EditFile->ExportPdf(false);
        EXPECT_EQ(Script.Pending(), 0u);
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogGoAbort");
        const std::string Mes = U8(Script.Calls()[0].Mes);
        const size_t At = Mes.find("（計 ");
        ASSERT_NE(At, std::string::npos) << Mes;
        EXPECT_EQ(PdfPages(Pdf), std::atoi(Mes.c_str() + At + std::string("（計 ").size())) << Mes;
    }
    EXPECT_EQ(W.Win->FocusWork(), W.Win->GetWork(wpSub1));
    W.ExpectJobStateCleared();
}

// A style that shows paper prints as itself, as its preview shows it, even when it is built on a
// screen style that asks for a print style: 「原稿用紙印刷」 (on 「原稿用紙」, whose print style is
// 「A4印刷」) is landscape manuscript paper, not portrait A4 text. A style without paper that asks
// for a print style still prints in it.
TEST(PdfExport, PrintStyleOnlyStandsInForAStyleWithoutPaper) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    const std::pair<const char16_t*, const char*> Rows[] = {
        {u"原稿用紙印刷", "842 x 595"},      // its own A4 landscape
        {u"原稿用紙印刷横書き", "595 x 842"},  // its own A4 portrait
        {u"原稿用紙", "595 x 842"},          // no paper: its print style 「A4印刷」
    };
    for (const auto& [Style, Size] : Rows) {
        SCOPED_TRACE(U8(Style));
        PrintTestWindow W(Novel(2), Style);
        ASSERT_NE(W.Win, nullptr);
        ASSERT_TRUE(W.Work()->WorkStyle.UsePrintStyle);
        const std::string Pdf = W.Path("novel.pdf");
        {
            TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
            W.Win->EditFile->ExportPdf(false);
            EXPECT_EQ(Script.Pending(), 0u);
        }
        const std::vector<std::string> Sizes = PdfPageSizes(Pdf);
        ASSERT_FALSE(Sizes.empty());
        EXPECT_EQ(Sizes[0], Size);
        W.ExpectJobStateCleared();
    }
}

// The name the dialog hands back is the one written; "no" to an overwrite and a cancel midway
// keep the old PDF byte for byte and leave no partial file.
TEST(PdfExport, ChosenNameAndOldFileKept) {
    PrintTestWindow W(Novel());
    ASSERT_NE(W.Win, nullptr);
    const std::string Proposed = W.Path("novel.pdf");
    const std::string Chosen = W.Path("提出用.pdf");
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Chosen), u"OpenFile=0\nStatus=0"})});
        W.Win->EditFile->ExportPdf(false);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), Proposed);
    }
    EXPECT_TRUE(fs::exists(Chosen));
    EXPECT_FALSE(fs::exists(Proposed));
    const std::string Old = FileBytes(Chosen);
    ASSERT_FALSE(Old.empty());

    {  // "No" to overwriting writes nothing.
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Chosen), u"OpenFile=0\nStatus=0"}), DialogAnswer(mrNo)});
        W.Win->EditFile->ExportPdf(false);
        EXPECT_EQ(Script.Pending(), 0u);
    }
    EXPECT_EQ(FileBytes(Chosen), Old);

    // Cancelled at the second sheet, with the intro documents in the window.
    int Reports = 0;
    PrintProgressHook = [&](const String&, bool, bool& Cancel) { Cancel = ++Reports == 2; };
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Chosen), u"OpenFile=1\nStatus=2\nIntroKinds=1"}),
                              DialogAnswerOk()});
        W.Win->EditFile->ExportPdf(false);
        EXPECT_EQ(Script.Pending(), 0u);
    }
    EXPECT_EQ(Reports, 2);
    EXPECT_EQ(FileBytes(Chosen), Old);
    EXPECT_TRUE(HiddenFiles(W.Folder).empty());
    EXPECT_TRUE(W.Opened.empty());
    EXPECT_EQ(W.Win->EditFile->FileCount(), 1);
    W.ExpectJobStateCleared();
}

// A folder the job cannot write to: the reason is said, the old file stays, nothing is left.
TEST(PdfExport, UnwritableFolderSaysSo) {
    PrintTestWindow W(Novel(4));
    ASSERT_NE(W.Win, nullptr);
    const std::string Out = W.T.User.Folder + "/locked";
    fs::create_directories(Out);
    std::ofstream(Out + "/novel.pdf") << "old";
    ::chmod(Out.c_str(), 0555);
    {
        WithoutPermissionOverride AsUser;
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Out + "/novel.pdf"), u"OpenFile=1\nStatus=0"}),
                              DialogAnswerOk(), DialogAnswerOk()});
        W.Win->EditFile->ExportPdf(false);
        ASSERT_EQ(Script.Calls().size(), 3u);
        EXPECT_EQ(Script.Calls()[2].Routine, "ExecuteDialogMes");
        EXPECT_NE(U8(Script.Calls()[2].Mes).find("novel.pdf"), std::string::npos) << U8(Script.Calls()[2].Mes);
    }
    ::chmod(Out.c_str(), 0755);
    EXPECT_EQ(FileBytes(Out + "/novel.pdf"), "old");
    EXPECT_TRUE(HiddenFiles(Out).empty());
    EXPECT_TRUE(W.Opened.empty());
    W.ExpectJobStateCleared();
}

// The print command on the PDF printer: pages 2-3 of the dialog into the document's name as a
// PDF; a cancelled dialog leaves the printer choice and the view as they were.
TEST(PrintCommand, PdfPrinterPageRangeAndCancelledDialog) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    PrintTestWindow W(Novel());
    ASSERT_NE(W.Win, nullptr);
    ASSERT_GE(W.Work()->StartEnd->PageCount(), 3);
    W.T.App->Option().SelectPrinterName = u"どこかのプリンター";
    {
        TDialogScript Script({DialogAnswer(mrCancel)});
        ExecutePrint(W.Win, W.Work());
    }
    EXPECT_EQ(U8(W.T.App->Option().SelectPrinterName), "どこかのプリンター");
    EXPECT_FALSE(W.Work()->Preview());
    {  // A printer that is not installed prints nowhere else and says so.
        TDialogScript Script({DialogAnswerOk({u"PrinterName=どこかのプリンター"}), DialogAnswerOk()});
        ExecutePrint(W.Win, W.Work());
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(U8(Script.Calls()[1].Mes), "プリンター「どこかのプリンター」が見つかりません。");
    }
    EXPECT_FALSE(W.Work()->Preview());
    W.ExpectJobStateCleared();
    {
        TDialogScript Script({DialogAnswerOk(
            {u"PrinterName=" + String(PrintToPdfPrinterName) + u"\nPdfFileName=\nFromPageNo=2\nToPageNo=3\nOpenPDF=0"})});
        ExecutePrint(W.Win, W.Work());
        EXPECT_EQ(Script.Pending(), 0u);
    }
    const std::string Pdf = W.Path("novel.pdf");
    EXPECT_EQ(PdfPages(Pdf), 2);
    EXPECT_FALSE(W.Work()->Preview());
    W.ExpectJobStateCleared();
    EXPECT_EQ(U8(W.T.App->Option().SelectPrinterName), U8(PrintToPdfPrinterName));
}

// A print that fails says why in Japanese (the file and the reason, or the printer), leaves no
// PDF and no hidden file, and gives the window back as it was: a full disk under the PDF, a
// folder where the PDF goes (the job is whole, its rename fails), a printer queue that is gone.
TEST(PrintCommand, FailuresSayWhy) {
    PrintTestWindow W(Novel(4));
    ASSERT_NE(W.Win, nullptr);
    const std::string Pdf = W.Path("novel.pdf");
    struct Row {
        const char* Name;
        std::function<void()> Before, After;
        String Printer;
        std::string Reason;
    };
    const Row Rows[] = {
        {"full disk", [] { Vcl_WriteFailureHook = [] { return ENOSPC; }; }, [] { Vcl_WriteFailureHook = nullptr; },
         PrintToPdfPrinterName, "ディスクの空き容量が足りません。"},
        {"a folder in the PDF's place", [&] { fs::create_directories(Pdf + "/中身"); }, [&] { fs::remove_all(Pdf); },
         PrintToPdfPrinterName, "同じ名前のフォルダーがあります。"},
        {"printer queue gone", [] {}, [] {}, u"どこかのプリンター", "プリンター「どこかのプリンター」が見つかりません。"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        R.Before();
        std::vector<RDialogScriptCall> Calls;
        {
            TDialogScript Script({DialogAnswerOk({u"PrinterName=" + R.Printer + u"\nPdfFileName=\nOpenPDF=1"}),
                                  DialogAnswerOk()});
            ExecutePrint(W.Win, W.Work());
            Calls = Script.Calls();
        }
        R.After();
        ASSERT_EQ(Calls.size(), 2u);
        EXPECT_EQ(Calls[1].Routine, "ExecuteDialogMes");
        EXPECT_TRUE(SaysWhyInJapanese(U8(Calls[1].Mes), R.Reason, {Pdf}));
        if (R.Printer == PrintToPdfPrinterName) {
            EXPECT_NE(U8(Calls[1].Mes).find(Pdf), std::string::npos) << "the message names the file";
        }
        EXPECT_FALSE(fs::is_regular_file(Pdf));
        EXPECT_TRUE(HiddenFiles(W.Folder).empty());
        EXPECT_TRUE(W.Opened.empty());
        EXPECT_FALSE(W.Work()->Preview());
        W.ExpectJobStateCleared();
    }
}

// Intro documents around the second of three documents: the cover right before it, the notes
// right after it, both marked as intro documents in the intro style of its paper; a synopsis
// without its side file is still a page with its heading.
TEST(PdfIntro, PlacedAroundTheirDocumentInTheIntroStyle) {
    PrintTestWindow W("一\n", u"標準", "a.txt");
    ASSERT_NE(W.Win, nullptr);
    TEditFile& Files = *W.Win->EditFile;
    ASSERT_EQ(Files.LoadFile(W.T.User.Document("b.txt", "□見出し\n本文［＃「本文」に注記］\n"), etResearch), 0);
    Files.GetTextFile()->Option()->FileStyleName = u"エクスポートPDF前付け_B5縦向き縦書き";
    ASSERT_EQ(Files.LoadFile(W.T.User.Document("c.txt", "三\n"), etResearch), 0);
    RDialogExportPdfOption Option;
    Option.Status = epsIntroBody;
    Option.IntroKinds.Include(eikCover);
    Option.IntroKinds.Include(eikNote);
    int32_t Added = 0;
    String Style;
    Files.ExportPdfInsertIntroFile(1, Option, Added, Style);
    EXPECT_EQ(Added, 2);
    EXPECT_EQ(U8(Style), "エクスポートPDF前付け_B5縦向き縦書き");
    std::vector<std::string> Names;
    for (const String& N : ShellTestApp::Documents(W.Win)) Names.push_back(U8(All_FileNameWithoutPathWithExt(N)));
    EXPECT_EQ(Names, (std::vector<std::string>{"a.txt", "表紙.txt", "b.txt", "脚注.txt", "c.txt"}));
    for (int32_t i : {1, 3}) {
        EXPECT_TRUE(Files.IsTempFileForExportPdf(i));
        EXPECT_EQ(U8(Files.TextFileList()->TextFile(i)->Option()->FileStyleName), U8(Style));
    }
    EXPECT_FALSE(fs::exists(StringToUtf8(All_DataPath(false)) + "ExportIntro"));
    // The intro files are not in the file history.
    for (int32_t i = 0; i < W.T.App->Option().FileHistoryTexts.Count(); ++i)
        EXPECT_EQ(U8(W.T.App->Option().FileHistoryTexts[i]).find("ExportIntro"), std::string::npos);

    TStringList Texts;
    // The cover of a document whose title was never entered takes its file name as the title.
    Files.ChangeFileIndex(2);
    ASSERT_TRUE(Files.GetTextFile()->Option()->DocumentTitle.empty());
    Files.GetTextFile()->Option()->DocumentWriterName = u"夏目";
    Files.MakeExportPdfIntroTexts(W.Work(), Files.GetTextFile(), eikCover, true, false, false, true, &Texts);
    bool TitleShown = false;
    for (const String& Line : Texts.Items()) TitleShown = TitleShown || Line.find(u"b[>0=fs4]") != String::npos || Line == u"b";
    EXPECT_TRUE(TitleShown) << U8(Texts.Text());
    Files.MakeExportPdfIntroTexts(W.Work(), Files.GetTextFile(), eikSynopsis, true, false, false, true, &Texts);
    EXPECT_EQ(Texts.Items(), (AString{u"[=kp]あらすじ", u"", u""}));

    // Different papers ask first; a document whose style shows no paper counts as A4.
    EXPECT_TRUE(Files.IsDifferencePaperSizeExists());
    for (int32_t i = Files.FileCount() - 1; i >= 0; --i)
        if (Files.IsTempFileForExportPdf(i)) Files.CloseFileIndex(i);
    Files.TextFileList()->TextFile(1)->Option()->FileStyleName = u"標準";
    Files.TextFileList()->TextFile(0)->Option()->FileStyleName = u"A4印刷";
    EXPECT_FALSE(Files.IsDifferencePaperSizeExists());
}

// The intro style follows paper, orientation and writing direction of the document's style.
TEST(PdfIntro, IntroStyleOfAStyle) {
    PrintTestWindow W("一\n");
    ASSERT_NE(W.Win, nullptr);
    const std::pair<const char16_t*, const char*> Rows[] = {
        {u"A4縦書き3段", "エクスポートPDF前付け_A4縦向き縦書き"},
        {u"A4横書き2段", "エクスポートPDF前付け_A4横向き横書き"},
        {u"エクスポートPDF前付け_B5横向き横書き", "エクスポートPDF前付け_B5横向き横書き"},
        {u"存在しないスタイル", "エクスポートPDF前付け_A4縦向き横書き"},
    };
    for (const auto& [Style, Intro] : Rows)
        EXPECT_EQ(U8(TEditFile::GetExportPdfIntroStyleName(Style)), Intro) << U8(Style);
}

// The image export command: a cancelled dialog writes nothing; its answer is the picture's name,
// the progress window reports the steps, and the written picture is confirmed.
TEST(ImageExportCommand, DialogThenPicture) {
    PrintTestWindow W("一行目\n二行目\n", u"標準");
    ASSERT_NE(W.Win, nullptr);
    {
        TDialogScript Script({DialogAnswerCancel()});
        ExecuteExportImage(W.Win);
    }
    EXPECT_FALSE(fs::exists(W.Path("novel.png")));
    {
        // The progress window reported the saving last and is gone when the confirmation shows.
        RDialogScriptAnswer Confirm = DialogAnswerOk();
        bool ProgressShownBefore = false, ProgressHidden = false;
        Confirm.During = [&] {
            const TFormProgressVCL* P = ProgressForm();
            ProgressShownBefore = P && P->MesText() == u"画像を保存中...";
            ProgressHidden = P && !P->Visible();
        };
        TDialogScript Script({DialogAnswerOk({u"Path=" + Utf8ToString(W.Folder) + u"/\nFileName=絵.png\nImageSize=400"}),
                              Confirm});
        ExecuteExportImage(W.Win);
        EXPECT_TRUE(ProgressShownBefore) << "no progress window";
        EXPECT_TRUE(ProgressHidden);
        // The written picture is confirmed by its name.
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogConfirmFileName");
        EXPECT_EQ(U8(Script.Calls()[1].Mes), "PNGファイルを保存しました。");
        EXPECT_EQ(U8(Script.Calls()[1].Title), W.Path("絵.png"));
    }
    EXPECT_TRUE(fs::exists(W.Path("絵.png")));
}

// The export dialog opens with a file to write to, so OK is ready at once: the document's folder
// and name on the first export after the start, and on the next export of another document that
// document's name (in the folder the writer chose last, else the document's own), never the name
// of the previous picture.
TEST(ImageExportCommand, DialogProposesTheDocumentsFolderAndName) {
    PrintTestWindow W("一行目\n二行目\n", u"標準");
    ASSERT_NE(W.Win, nullptr);
    // The dialog's shown file, and OK as it stands (or with Values), then the confirmation.
    auto Export = [&](AString Values = {}) {
        TDialogScript Script({DialogAnswerOk(std::move(Values)), DialogAnswerOk()});
        ExecuteExportImage(W.Win);
        EXPECT_EQ(Script.Calls().size(), 2u);
        return Script.Calls().empty() ? std::string() : U8(Script.Calls()[0].Mes);
    };
    EXPECT_EQ(Export(), W.Path("novel.png"));
    EXPECT_TRUE(fs::exists(W.Path("novel.png")));

    const String Second = W.T.User.Document("二作目.txt", "三行目\n");
    ASSERT_EQ(W.Win->EditFile->LoadFile(Second, etResearch), 0);
    ASSERT_EQ(U8(W.Win->EditFile->GetTextFile()->FileNameWithoutPathWithExt()), "二作目.txt");
    EXPECT_EQ(Export({u"ImageFileKind=1\nFileName=別名.jpg"}), W.Path("二作目.png"));
    EXPECT_TRUE(fs::exists(W.Path("別名.jpg")));
    // The document's name again, with the extension of the kind chosen last; a folder of the
    // writer's own is proposed again.
    const std::string Elsewhere = W.T.User.Folder + "/絵/";
    fs::create_directories(Elsewhere);
    EXPECT_EQ(Export({u"Path=" + Utf8ToString(Elsewhere)}), W.Path("二作目.jpg"));
    EXPECT_TRUE(fs::exists(Elsewhere + "二作目.jpg"));
    ASSERT_TRUE(W.Win->EditFile->ChangeFileIndex(0));
    EXPECT_EQ(Export(), Elsewhere + "novel.jpg");
}

// All documents into one PDF: documents of different papers ask first (cancel writes nothing);
// confirmed, every document's pages are in the file and the first document is current again.
TEST(PdfExport, AllDocumentsOfDifferentPapers) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils is not installed";
    PrintTestWindow W(Novel(4), u"A4印刷", "a.txt");
    ASSERT_NE(W.Win, nullptr);
    TEditFile& Files = *W.Win->EditFile;
    ASSERT_EQ(Files.LoadFile(W.T.User.Document("b.txt", Novel(4)), etResearch), 0);
    Files.GetTextFile()->Option()->FileStyleName = u"エクスポートPDF前付け_B5縦向き縦書き";
    Files.ChangeFileIndex(0);
    const std::string Pdf = W.Path("a.pdf");
    {
        TDialogScript Script({DialogAnswerCancel()});
        Files.ExportPdf(true);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), "異なる用紙サイズが含まれています。\r\nよろしいですか？");
    }
    EXPECT_FALSE(fs::exists(Pdf));
    Files.ChangeFileIndex(1);
    const int32_t PagesB = W.Work()->StartEnd->PageCount();
    Files.ChangeFileIndex(0);
    const int32_t PagesA = W.Work()->StartEnd->PageCount();
    std::vector<String> Comments;
    PrintProgressHook = [&](const String& Comment, bool, bool&) {
        if (!Comment.empty()) Comments.push_back(Comment);
    };
    {
        TDialogScript Script({DialogAnswerOk(), DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
        Files.ExportPdf(true);
        EXPECT_EQ(Script.Pending(), 0u);
    }
    // Each document to its end on as many pages as the printer's layout gives it (no bound taken
    // from one document's pages on screen), and the job counted the sheets it wrote.
    const int Pages = PdfPages(Pdf);
    EXPECT_GE(Pages, PagesA + PagesB);
    ASSERT_FALSE(Comments.empty());
    EXPECT_EQ(U8(Comments.back()), std::to_string(Pages) + " / " + std::to_string(Pages) + " 枚");
    const std::string Text = PdfText(Pdf);
    size_t Endings = 0;
    for (size_t At = Text.find("記憶している"); At != std::string::npos; At = Text.find("記憶している", At + 1)) ++Endings;
    EXPECT_EQ(Endings, 8u) << "4 paragraphs of each document";
    // Each document on its own paper: A4 sheets, then B5 ones.
    const std::vector<std::string> Sizes = PdfPageSizes(Pdf);
    ASSERT_EQ(Sizes.size(), static_cast<size_t>(Pages));
    const auto FirstB5 = std::find(Sizes.begin(), Sizes.end(), "516 x 729");
    EXPECT_EQ(std::count(Sizes.begin(), FirstB5, "595 x 842"), FirstB5 - Sizes.begin());
    EXPECT_GE(FirstB5 - Sizes.begin(), PagesA);
    EXPECT_EQ(std::count(FirstB5, Sizes.end(), "516 x 729"), Sizes.end() - FirstB5);
    EXPECT_GE(Sizes.end() - FirstB5, PagesB) << "the second document is on B5";
    EXPECT_EQ(Files.FileIndex(), 0);
    W.ExpectJobStateCleared();
}

// An exception in the middle of a job (thrown here at the second sheet) leaves the window as a
// finished job does: flags clear, the intro document closed, the old PDF as it was, no partial
// file; the next job runs.
TEST(PdfExport, ExceptionMidwayRestoresTheWindow) {
    PrintTestWindow W(Novel());
    ASSERT_NE(W.Win, nullptr);
    const std::string Pdf = W.Path("novel.pdf");
    std::ofstream(Pdf) << "old";
    int Reports = 0;
    PrintProgressHook = [&](const String&, bool, bool&) {
        if (++Reports == 2) throw std::runtime_error("lost the printer");
    };
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=1\nStatus=2\nIntroKinds=1"}), DialogAnswerOk()});
        EXPECT_THROW(W.Win->EditFile->ExportPdf(false), std::runtime_error);
    }
    EXPECT_EQ(FileBytes(Pdf), "old");
    EXPECT_TRUE(HiddenFiles(W.Folder).empty());
    EXPECT_EQ(W.Win->EditFile->FileCount(), 1);
    EXPECT_FALSE(W.Work()->Preview());
    EXPECT_TRUE(W.Opened.empty());
    W.ExpectJobStateCleared();

    PrintProgressHook = nullptr;
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"}), DialogAnswerOk()});
        W.Win->EditFile->ExportPdf(false);
        EXPECT_EQ(Script.Pending(), 0u);
    }
    EXPECT_EQ(FileBytes(Pdf).substr(0, 5), "%PDF-");
}

namespace {

// A character of a PDF page's text and its box, in points from the page's top left.
struct RPdfChar {
    char16_t Char;
    double Left, Top, Right, Bottom;
    double Thickness() const { return std::min(Right - Left, Bottom - Top); }
};

// The characters of page 1 of a PDF with their boxes: pdftotext's words, each cut into equal
// cells along its longer side (the characters of a word of full-width text are one size).
std::vector<RPdfChar> PdfChars(const std::string& Pdf) {
    const std::string Out = CommandOutput("pdftotext -f 1 -l 1 -bbox " + Quoted(Pdf) + " -");
    static const std::regex Word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<RPdfChar> Chars;
    for (auto It = std::sregex_iterator(Out.begin(), Out.end(), Word); It != std::sregex_iterator(); ++It) {
        const double L = std::stod((*It)[1]), T = std::stod((*It)[2]), R = std::stod((*It)[3]), B = std::stod((*It)[4]);
        const String Text = Utf8ToString((*It)[5].str());
        const double N = static_cast<double>(Text.size());
        const bool Down = B - T > R - L;
        for (size_t I = 0; I < Text.size(); ++I) {
            const double From = I / N, To = (I + 1) / N;
            Chars.push_back(Down ? RPdfChar{Text[I], L, T + (B - T) * From, R, T + (B - T) * To}
                                 : RPdfChar{Text[I], L + (R - L) * From, T, L + (R - L) * To, B});
        }
    }
    return Chars;
}

// Whether Mark stands beside Base across the line: right of it in vertical writing, above it in
// horizontal writing, in the space between the lines and along the same stretch of the line.
bool StandsBeside(const RPdfChar& Mark, const RPdfChar& Base, bool Vertical) {
    const double Size = Base.Thickness();
    if (Vertical)
        return Mark.Top < Base.Bottom && Mark.Bottom > Base.Top && Mark.Left > Base.Right - Size * 0.25 &&
               Mark.Left < Base.Right + Size * 0.6;
    return Mark.Left < Base.Right && Mark.Right > Base.Left && Mark.Bottom < Base.Top + Size * 0.25 &&
           Mark.Bottom > Base.Top - Size * 0.6;
}

// Dark pixels of a mark's box on a page picture of Dpi dots an inch outside the boxes of the text
// around it (a glyph's box reaches into the next line).
int32_t InkOfMark(const TBitmap& Page, const RPdfChar& Mark, const std::vector<const RPdfChar*>& Text, int32_t Dpi) {
    const double K = Dpi / 72.0;
    int32_t Ink = 0;
    for (int32_t Y = static_cast<int32_t>(Mark.Top * K); Y < static_cast<int32_t>(Mark.Bottom * K); ++Y)
        for (int32_t X = static_cast<int32_t>(Mark.Left * K); X < static_cast<int32_t>(Mark.Right * K); ++X) {
            if (X < 0 || Y < 0 || X >= Page.Width() || Y >= Page.Height()) continue;
            if (std::any_of(Text.begin(), Text.end(), [&](const RPdfChar* C) {
                    return X >= C->Left * K && X < C->Right * K && Y >= C->Top * K && Y < C->Bottom * K;
                }))
                continue;
            const TAlphaColor P = Page.Pixel(X, Y);
            Ink += ((P >> 16) & 255) + ((P >> 8) & 255) + (P & 255) < 400;
        }
    return Ink;
}

}  // namespace

// Ruby and emphasis dots in the built-in styles that show line numbers, exported to a PDF: each
// reading is in the file's text, and each reading and each dot stands beside its character and
// is inked there. The line numbers are drawn cut to their cells, the readings and dots of the
// page after them.
TEST(PdfExport, RubyAndEmphasisDotsBesideTheLineNumbers) {
    if (!PopplerPresent() || !HaveProgram("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
    struct Case {
        const char16_t* Style;
        bool TurnOnLineNumbers = false;  // the style hides them; the writer shows them
        bool OwnStyleOnPaper = false;    // the style prints in another; the writer prints in it
        bool Script = false;             // a scene first, for its number
    };
    const Case Cases[] = {
        {u"縦書き"},
        {u"標準"},
        {u"読書"},
        {u"原稿用紙", false, true},
        {u"台本印刷A4横2分割", false, false, true},  // the paper of 脚本
        {u"A4印刷", true},
    };
    constexpr int32_t Dpi = 200;
    for (const Case& C : Cases) {
        SCOPED_TRACE(U8(C.Style));
        PrintTestWindow W(std::string(C.Script ? "○公園\n" : "") +
                              "漱石《そうせき》の猫を読む。\n吾輩はへっつい［＃「へっつい」に傍点］の中へ押し込まれた。\n"
                              "名前《なまえ》はまだ無い。\n" +
                              Novel(8),
                          C.Style);
        ASSERT_NE(W.Win, nullptr);
        if (!W.Work()->WorkStyle.AozoraMarkupEnable) ExecuteCommand(W.Win, cmChangeWorkStyle_AozoraMarkupEnable);
        if (C.TurnOnLineNumbers) ExecuteCommand(W.Win, cmChangeWorkStyle_LineNoVisible);
        if (C.OwnStyleOnPaper) ExecuteCommand(W.Win, cmChangeWorkStyle_UsePrintStyle);
        const RWorkStyle& S = W.Work()->WorkStyle;
        ASSERT_TRUE(S.AozoraMarkupEnable);
        ASSERT_TRUE(S.LineNoVisible);
        ASSERT_FALSE(S.UsePrintStyle);
        const bool Vertical = S.Vertical;
        const std::string Pdf = W.Path("novel.pdf");
        {
            TDialogScript Script({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
            W.Win->EditFile->ExportPdf(false);
            ASSERT_EQ(Script.Pending(), 0u);
        }
        const std::string Text = PdfText(Pdf);
        for (const char* Reading : {"そうせき", "なまえ"})
            EXPECT_NE(Text.find(Reading), std::string::npos) << "reading not in the text: " << Reading;
        CommandOutput("pdftoppm -r " + std::to_string(Dpi) + " -f 1 -l 1 -singlefile -png " + Quoted(Pdf) + " " +
                      Quoted(W.Path("page")));
        TBitmap Page;
        ASSERT_TRUE(Page.LoadFromFile(Utf8ToString(W.Path("page.png"))));
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            Page.SaveToPngFile(Utf8ToString(std::string(Dir) + "/print_ruby_" + std::to_string(&C - Cases) + ".png"));
        const std::vector<RPdfChar> Chars = PdfChars(Pdf);
        // Each mark of Marks beside one of the characters of Bases, each inked there; Small:
        // marks smaller than their base (readings, whose kana the text has full size too).
        auto ExpectBeside = [&](const String& Marks, const String& Bases, bool Small, size_t Count) {
            size_t Found = 0;
            for (const RPdfChar& M : Chars) {
                if (Marks.find(M.Char) == String::npos) continue;
                const auto Base = std::find_if(Chars.begin(), Chars.end(), [&](const RPdfChar& B) {
                    return Bases.find(B.Char) != String::npos && StandsBeside(M, B, Vertical) &&
                           (!Small || M.Thickness() < B.Thickness() * 0.75);
                });
                if (Base == Chars.end()) continue;
                ++Found;
                std::vector<const RPdfChar*> Around;
                for (const RPdfChar& T : Chars)
                    if (T.Char != u'\uFE45' && T.Thickness() >= Base->Thickness() * 0.75) Around.push_back(&T);
                EXPECT_GT(InkOfMark(Page, M, Around, Dpi), 0)
                    << U8(String(1, M.Char)) << " beside " << U8(String(1, Base->Char)) << " is not inked";
            }
            EXPECT_EQ(Found, Count) << U8(Marks) << " beside " << U8(Bases);
        };
        // Some faces' 石 reads back as its Kangxi-radical twin.
        ExpectBeside(u"そうせき", u"漱石\u2F6F", true, 4);
        ExpectBeside(u"なまえ", u"名前", true, 3);
        ExpectBeside(u"\uFE45", u"へっつい", false, 4);
    }
}

// The print command shows the action bar's print button selected while its dialog runs; after it
// (and after a PDF export started from its button) the bar selects only the open sidebar's button,
// not the button that was pressed to start the command.
TEST(PrintCommand, ActionbarShowsThePrintButtonOnlyWhileItRuns) {
    PrintTestWindow W(Novel(4));
    ASSERT_NE(W.Win, nullptr);
    W.T.App->Option().ActionbarVisible = true;
    W.Win->ReflectWinStyle(false, false, false, false, true);
    auto* Bar = dynamic_cast<TPartsButtonbar*>(W.Win->Actionbar);
    ASSERT_NE(Bar, nullptr);
    auto ButtonOf = [&](int32_t Command) {
        for (int32_t i = 0; i < Bar->ButtonCount(); ++i)
            if (Bar->GetButtonCommandNo(i) == Command) return i;
        return -1;
    };
    ASSERT_GE(ButtonOf(cmPrint), 0);
    EXPECT_EQ(Bar->SelectButtonIndex, -1);
    int32_t During = -2;
    {
        RDialogScriptAnswer Cancel = DialogAnswerCancel();
        Cancel.During = [&] { During = Bar->SelectButtonIndex; };
        TDialogScript Script({Cancel});
        ExecutePrint(W.Win, W.Work());
    }
    EXPECT_EQ(During, ButtonOf(cmPrint));
    EXPECT_EQ(Bar->SelectButtonIndex, -1);

    W.Win->ChangeSidebar(sbOutline, true);
    ASSERT_TRUE(W.Win->Now.ShowSidebar);
    const int32_t OutlineButton = Bar->SelectButtonIndex;
    EXPECT_EQ(OutlineButton, ButtonOf(cmOutlinebar));
    for (const int32_t Command : {int32_t(cmPrint), int32_t(cmExportPdfFile)}) {
        SCOPED_TRACE(Command);
        Bar->SelectButtonIndex = ButtonOf(Command);  // as pressing the button leaves it
        TDialogScript Script({DialogAnswerCancel()});
        if (Command == cmPrint) ExecutePrint(W.Win, W.Work());
        else W.Win->EditFile->ExportPdf(false);
        EXPECT_EQ(Bar->SelectButtonIndex, OutlineButton);
    }
}

// While a job prints, a paint of the window shows the picture taken before the job, not the
// window's flat back colour (the job's state as the print driver sets it: the picture taken, the
// application printing, the drawing layer on the printer).
TEST(PrintCommand, WindowKeepsItsPictureWhileTheJobPrints) {
    PrintTestWindow W(Novel(4));
    ASSERT_NE(W.Win, nullptr);
    TFormEdit* Form = W.T.Form(0);
    ASSERT_NE(Form, nullptr);
    Form->FormDraw();
    TBitmap& Image = Form->BackBuffer();
    ASSERT_GT(Image.Width(), 100);
    ASSERT_GT(Image.Height(), 100);
    // The window's picture on a grid of points.
    auto Grid = [&] {
        std::vector<TAlphaColor> Points;
        for (int32_t Y = 2; Y < Image.Height(); Y += 7)
            for (int32_t X = 2; X < Image.Width(); X += 7) Points.push_back(Image.Pixel(X, Y));
        return Points;
    };
    const std::vector<TAlphaColor> Before = Grid();
    ASSERT_GT(std::set<TAlphaColor>(Before.begin(), Before.end()).size(), 3u);
    W.Win->EditDraw->RefreshBitmapCash();
    const TAllDrawPlatform Screen = DrawPlatform;
    W.T.App->SetPrinting(true);
    DrawPlatform = dpPrint;
    {
        // Whatever the buffer held is painted over.
        TCanvas Scribble(Image);
        ASSERT_TRUE(Scribble.Begin());
        Scribble.Clear(TRect{0, 0, Image.Width(), Image.Height()}, 0xFF000000u);
        Scribble.End();
    }
    Form->FormDraw();
    const std::vector<TAlphaColor> During = Grid();
    DrawPlatform = Screen;
    W.T.App->SetPrinting(false);
    ASSERT_EQ(During.size(), Before.size());
    size_t Same = 0;
    for (size_t I = 0; I < Before.size(); ++I) Same += Before[I] == During[I];
    EXPECT_GT(Same, Before.size() * 9 / 10) << Same << " of " << Before.size();
}
