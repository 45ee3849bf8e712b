// A whole novel of the corpus exported to PDF as the writer does it (the export command, its
// dialog answered): the file holds the novel to its last character, and the job's progress
// counted the sheets it wrote. Long: CTest runs it as "outputs_novel_pdf", not with the rest of
// the shell tests.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "PrintTestWindow.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkStartEnd.h"
#include "platform/Vcl_Print.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

std::string CorpusText(const char* Name) {
    std::ifstream In(std::string(VELLUMO_CORPUS) + "/aozora/" + Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

bool IsKana(Char C) { return C >= 0x3041 && C <= 0x30FF; }

// The kana a reader sees of a text: without the readings in 《》 and the notes in ［＃］ (the
// style may show them as ruby elsewhere on the page, or hide them).
std::u16string VisibleKana(const String& Text) {
    std::u16string Kana;
    int Reading = 0, Note = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        const Char C = Text[I];
        if (C == u'《') ++Reading;
        else if (C == u'》' && Reading > 0) --Reading;
        else if (C == u'［' && I + 1 < Text.size() && Text[I + 1] == u'＃') ++Note;
        else if (C == u'］' && Note > 0) --Note;
        else if (!Reading && !Note && IsKana(C)) Kana += C;
    }
    return Kana;
}

std::u16string KanaOf(const String& Text) {
    std::u16string Kana;
    for (Char C : Text)
        if (IsKana(C)) Kana += C;
    return Kana;
}

// How much of Written the text Read holds in order (Read may hold more: readings, page numbers);
// Written.size() when all of it.
size_t InOrder(const std::u16string& Written, const std::u16string& Read) {
    size_t W = 0;
    for (size_t R = 0; R < Read.size() && W < Written.size(); ++R)
        if (Read[R] == Written[W]) ++W;
    return W;
}

}  // namespace

// 「標準」 (horizontal) and 「縦書き」 have no paper on screen (each is printed on the paper its preview
// shows, with line numbers), 「A4印刷」 shows its numbered pages, 「原稿用紙印刷」 is manuscript paper of
// two partitions a page and 「アフレコ台本印刷」 a table of cells. Each exports the whole text: every
// kana in order (in a page of partitions, every kana), the text's end on the last page, and the
// progress counts as many sheets as the file has.
TEST(NovelOutput, WholeNovelInEveryKindOfPage) {
    if (!HaveProgram("pdftotext") || !HaveProgram("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    const std::string Novel = CorpusText("wagahaiwa_nekodearu.txt");
    if (Novel.empty()) GTEST_SKIP() << "the corpus is absent";
    // Tables and manuscript paper are slow to lay out for the whole novel: their cases take its
    // first 80 paragraphs. A table of the dubbing script: a row a paragraph, a name cell (no
    // kana) and the paragraph's cell.
    std::string Table, Opening;
    for (size_t At = 0, Rows = 0; At < Novel.size() && Rows < 80; ++Rows) {
        size_t End = Novel.find('\n', At);
        if (End == std::string::npos) End = Novel.size();
        Table += "/\n猫\n//\n" + Novel.substr(At, End - At) + "\n";
        Opening += Novel.substr(At, End - At) + "\n";
        At = End + 1;
    }
    struct Case {
        const char16_t* Style;
        bool Vertical;
        const std::string* Text = nullptr;  // the whole novel when null
        bool PrintCommand = false;          // printed to the PDF printer with the print dialog's range too
    };
    const Case Cases[] = {{u"標準", false, nullptr, true},
                          {u"縦書き", true},
                          {u"A4印刷", false},
                          {u"原稿用紙印刷", true, &Opening},
                          {u"アフレコ台本印刷", true, &Table}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(U8(C.Style));
        const std::string& Text = C.Text ? *C.Text : Novel;
        const std::u16string Written = VisibleKana(Utf8ToString(Text));
        ASSERT_GT(Written.size(), 5000u);
        // The document's last kana, on the last page.
        const std::u16string Tail = Written.substr(Written.size() - 6);
        PrintTestWindow W(Text, C.Style, "wagahaiwa_nekodearu.txt");
        ASSERT_NE(W.Win, nullptr);
        ASSERT_EQ(W.Work()->WorkStyle.Vertical, C.Vertical);
        std::vector<String> Comments;
        PrintProgressHook = [&](const String& Comment, bool, bool&) {
            if (!Comment.empty()) Comments.push_back(Comment);
        };
        // The written PDF holds the text whole; the progress counted its sheets.
        auto ExpectWhole = [&](const std::string& Pdf) {
            const int Pages = PdfPages(Pdf);
            ASSERT_GT(Pages, 10);
            // One report a sheet, the last "N / N 枚" with N the sheets of the file.
            ASSERT_EQ(Comments.size(), static_cast<size_t>(Pages));
            EXPECT_EQ(U8(Comments.back()), std::to_string(Pages) + " / " + std::to_string(Pages) + " 枚");
            const std::u16string Read = KanaOf(Utf8ToString(PdfText(Pdf)));
            if (W.Work()->WorkStyle.PartitionCount > 1) {
                // The partitions of a page come in the order they are drawn: every kana is there.
                std::map<Char, int> Missing;
                for (Char K : Written) ++Missing[K];
                for (Char K : Read) --Missing[K];
                for (const auto& [K, Count] : Missing) EXPECT_LE(Count, 0) << U8(String(1, K)) << " missing " << Count;
            } else {
                const size_t Held = InOrder(Written, Read);
                EXPECT_EQ(Held, Written.size()) << "the text stops after kana " << Held << " of " << Written.size()
                                                << ": \"" << U8(Written.substr(Held > 20 ? Held - 20 : 0, 20)) << "\"";
            }
            const std::string LastPage =
                CommandOutput("pdftotext -raw -enc UTF-8 -f " + std::to_string(Pages) + " -l " + std::to_string(Pages) +
                              " " + Quoted(Pdf) + " -");
            EXPECT_NE(KanaOf(Utf8ToString(LastPage)).find(Tail), std::u16string::npos)
                << "the text's end is not on the last page: " << U8(Tail);
        };
        const std::string Pdf = W.Path("novel.pdf");
        // The 100-sheet question counts the sheets the file will have: asked (and confirmed) for
        // a job of 100 or more.
        int Asked = 0;
        auto QuestionAnswer = [&] {
            RDialogScriptAnswer Go = DialogAnswerOk();
            Go.During = [&] { ++Asked; };
            return Go;
        };
        bool AnsweredTheDialog = false;
        {
            TDialogScript Script({QuestionAnswer(), DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
            W.Win->EditFile->ExportPdf(false);
            // A job under 100 sheets goes straight to the dialog: the first answer was the dialog's.
            AnsweredTheDialog = Script.Calls().size() == 1;
            if (!AnsweredTheDialog) {
                EXPECT_EQ(Script.Pending(), 0u);
                EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogGoAbort");
            }
        }
        if (AnsweredTheDialog) {
            Asked = 0;
            Comments.clear();
            TDialogScript Again({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
            W.Win->EditFile->ExportPdf(false);
            ASSERT_EQ(Again.Pending(), 0u);
        }
        ExpectWhole(Pdf);
        EXPECT_EQ(Asked > 0, PdfPages(Pdf) >= 100) << PdfPages(Pdf) << " sheets";
        if (!C.PrintCommand) continue;
        // The print dialog's range as it opens (page 1 to the preview's last page), then the
        // 100-sheet question.
        Comments.clear();
        const std::string Printed = W.Path("printed.pdf");
        {
            TDialogScript Script({DialogAnswerOk({u"PrinterName=" + String(PrintToPdfPrinterName) + u"\nPdfFileName=" +
                                                  Utf8ToString(Printed) + u"\nOpenPDF=0"}),
                                  DialogAnswerOk()});
            ExecutePrint(W.Win, W.Work());
            ASSERT_EQ(Script.Pending(), 0u);
        }
        ExpectWhole(Printed);
    }
}
