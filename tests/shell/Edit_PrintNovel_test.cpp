// A whole novel of the corpus put out as the writer does it (the commands, their dialogs
// answered): the PDF (exported and printed), the DOCX, the text without markup and the picture
// each hold the novel to its last character, and a job's progress counted the sheets it wrote.
// Long: CTest runs these as "outputs_novel_pdf" and "outputs_novel_docx_text_image", not with the
// rest of the shell tests. With VELLUMO_WALK_SEED set (scripts/soak) each takes built-in styles
// and a corpus novel chosen by the seed instead of its covering table.

#include <gtest/gtest.h>

#include <fstream>
#include <cstdlib>
#include <map>
#include <random>

#include <QImageReader>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PrintTestWindow.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkStartEnd.h"
#include "dialogs/Unit_DialogRule.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_Markup.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_Zip.h"
#include "settings/Edit_StyleDefault.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

std::string CorpusText(const char* Name) {
    std::ifstream In(std::string(VELLUMO_CORPUS) + "/aozora/" + Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

bool IsKana(Char C) { return C >= 0x3041 && C <= 0x30FF; }

// The kana of a text outside the notes in ［＃］: those a reader sees (without the readings in
// 《》, which the style may show as ruby elsewhere on the page, or hide), or those of the readings.
std::u16string KanaOutsideNotes(const String& Text, bool Readings) {
    std::u16string Kana;
    int Reading = 0, Note = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        const Char C = Text[I];
        if (C == u'《') ++Reading;
        else if (C == u'》' && Reading > 0) --Reading;
        else if (C == u'［' && I + 1 < Text.size() && Text[I + 1] == u'＃') ++Note;
        else if (C == u'］' && Note > 0) --Note;
        else if ((Reading > 0) == Readings && !Note && IsKana(C)) Kana += C;
    }
    return Kana;
}

std::u16string VisibleKana(const String& Text) { return KanaOutsideNotes(Text, false); }
std::u16string ReadingKana(const String& Text) { return KanaOutsideNotes(Text, true); }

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

// The seed of a soak round (0 outside the soak).
uint32_t SoakSeed() {
    const char* V = std::getenv("VELLUMO_WALK_SEED");
    return V ? static_cast<uint32_t>(std::strtoul(V, nullptr, 10)) : 0;
}

// Count built-in styles and a corpus novel drawn by the soak's seed. Long novels are cut to their
// first Paragraphs paragraphs, so a round stays a few minutes whatever it draws.
struct SoakDraw {
    std::vector<String> Styles;
    std::string Name, Text;
};
SoakDraw DrawForSoak(uint32_t Seed, int Count, size_t Paragraphs) {
    std::mt19937 Random(Seed);
    SoakDraw D;
    for (int I = 0; I < Count; ++I)
        D.Styles.push_back(DefaultStyleNames[std::uniform_int_distribution<int>(0, DefaultStyleCount - 1)(Random)]);
    const char* Novels[] = {"chumonno_oi_ryoriten.txt", "hashire_merosu.txt", "junshi.txt", "kokoro.txt",
                            "lemon.txt", "momotaro.txt", "wagahaiwa_nekodearu.txt", "yume_juya.txt"};
    D.Name = Novels[std::uniform_int_distribution<int>(0, 7)(Random)];
    const std::string Whole = CorpusText(D.Name.c_str());
    size_t At = 0;
    for (size_t P = 0; P < Paragraphs && At < Whole.size(); ++P) {
        const size_t End = Whole.find('\n', At);
        At = End == std::string::npos ? Whole.size() : End + 1;
    }
    D.Text = Whole.substr(0, At);
    return D;
}

// The soak's round, said with every failure.
std::string SoakTrace(uint32_t Seed, const SoakDraw& D) {
    std::string S = "seed " + std::to_string(Seed) + ": " + D.Name;
    for (const String& Style : D.Styles) S += " 「" + U8(Style) + "」";
    return S;
}

// The kana of a DOCX's document part: of its runs' text, and apart of its ruby readings (<w:rt>).
struct DocxKana {
    std::u16string Body, Readings;
};
DocxKana KanaOfDocument(const std::string& Xml) {
    DocxKana K;
    bool InReading = false;
    for (size_t At = 0; (At = Xml.find('<', At)) != std::string::npos;) {
        const size_t End = Xml.find('>', At);
        if (End == std::string::npos) break;
        const std::string Tag = Xml.substr(At + 1, End - At - 1);
        if (Tag == "w:rt") InReading = true;
        else if (Tag == "/w:rt") InReading = false;
        else if ((Tag == "w:t" || Tag.rfind("w:t ", 0) == 0) && Tag.back() != '/') {
            const size_t Close = Xml.find("</w:t>", End);
            if (Close == std::string::npos) break;
            (InReading ? K.Readings : K.Body) += KanaOf(Utf8ToString(Xml.substr(End + 1, Close - End - 1)));
        }
        At = End + 1;
    }
    return K;
}

// Where the first difference of two kana texts lies, with what each holds there.
std::string FirstDifference(const std::u16string& Expected, const std::u16string& Read) {
    size_t I = 0;
    while (I < Expected.size() && I < Read.size() && Expected[I] == Read[I]) ++I;
    if (I == Expected.size() && I == Read.size()) return "";
    return "kana " + std::to_string(I) + " of " + std::to_string(Expected.size()) + " (read " +
           std::to_string(Read.size()) + "): expected \"" + U8(Expected.substr(I, 12)) + "\", read \"" +
           U8(Read.substr(I, 12)) + "\"";
}

// Runs of ink across a picture's lines (rows in horizontal writing, columns in vertical), between
// the near ends of runs at least Gap apart: the lines drawn, from the start of the text.
std::vector<int32_t> InkRuns(const TBitmap& B, bool Vertical, int32_t Gap) {
    const int32_t Across = Vertical ? B.Width() : B.Height();
    const int32_t Along = Vertical ? B.Height() : B.Width();
    const TAlphaColor Ground = B.Pixel(Vertical ? 0 : Along / 5, Vertical ? Along / 5 : 0);
    std::vector<int32_t> Runs;
    int32_t Last = -Gap;
    for (int32_t N = 0; N < Across; ++N) {
        const int32_t A = Vertical ? Across - 1 - N : N;
        bool Ink = false;
        // Past the line numbers and the indents, in the first third of the lines.
        for (int32_t L = Along / 12; L < Along / 3 && !Ink; ++L) {
            const TAlphaColor P = Vertical ? B.Pixel(A, L) : B.Pixel(L, A);
            const int D = std::abs(int((P >> 16) & 255) - int((Ground >> 16) & 255)) +
                          std::abs(int((P >> 8) & 255) - int((Ground >> 8) & 255)) + std::abs(int(P & 255) - int(Ground & 255));
            Ink = D > 240;
        }
        if (Ink) {
            if (N - Last >= Gap) Runs.push_back(N);
            Last = N;
        }
    }
    return Runs;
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
        String Style;
        int Vertical;                       // 1 vertical, 0 horizontal, -1 either (a soak's draw)
        const std::string* Text = nullptr;  // the whole novel when null
        bool PrintCommand = false;          // printed to the PDF printer with the print dialog's range too
    };
    std::vector<Case> Cases = {{u"標準", 0, nullptr, true},
                               {u"縦書き", 1},
                               {u"A4印刷", 0},
                               {u"原稿用紙印刷", 1, &Opening},
                               {u"アフレコ台本印刷", 1, &Table}};
    std::string Name = "wagahaiwa_nekodearu.txt";
    SoakDraw Draw;
    if (const uint32_t Seed = SoakSeed()) {
        Draw = DrawForSoak(Seed, 2, 300);
        Name = Draw.Name;
        Cases.clear();
        for (const String& Style : Draw.Styles) Cases.push_back({Style, -1, &Draw.Text, Cases.empty()});
    }
    for (const Case& C : Cases) {
        SCOPED_TRACE(U8(C.Style) + (Draw.Name.empty() ? "" : " " + SoakTrace(SoakSeed(), Draw)));
        const std::string& Text = C.Text ? *C.Text : Novel;
        const std::u16string Written = VisibleKana(Utf8ToString(Text));
        ASSERT_GT(Written.size(), Draw.Name.empty() ? 5000u : 100u);
        // The document's last kana, on the last page (the kana before it may end the page before,
        // even on the same paragraph's line before; in a page of partitions the last line may go
        // on in the next partition, read apart).
        const std::u16string Tail = Written.substr(Written.size() - 1);
        PrintTestWindow W(Text, C.Style, Name);
        ASSERT_NE(W.Win, nullptr);
        if (C.Vertical >= 0) ASSERT_EQ(W.Work()->WorkStyle.Vertical, C.Vertical == 1);
        // A picture viewer's style draws its pictures and no text.
        if (W.Work()->WorkStyle.BackImageOnly) continue;
        std::vector<String> Comments;
        PrintProgressHook = [&](const String& Comment, bool, bool&) {
            if (!Comment.empty()) Comments.push_back(Comment);
        };
        // The written PDF holds the text whole; the progress counted its sheets.
        auto ExpectWhole = [&](const std::string& Pdf) {
            const int Pages = PdfPages(Pdf);
            ASSERT_GT(Pages, Draw.Name.empty() ? 10 : 0);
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
            // The 100-sheet question only for a job of 100 sheets or more.
            EXPECT_EQ(Script.Pending(), PdfPages(Printed) >= 100 ? 0u : 1u);
        }
        ExpectWhole(Printed);
    }
}


// The other outputs of a novel, in styles of both directions, with the Aozora notation read and
// not, on manuscript paper and as a script: the DOCX's document holds the visible text, exactly
// once and in order, and every ruby reading as the word processor's ruby; the text without
// markup holds the visible text and nothing else; the picture draws every paragraph, the last at
// its end.
TEST(NovelOutput, DocxTextAndPictureHoldTheWholeText) {
    const std::string Novel = CorpusText("wagahaiwa_nekodearu.txt");
    if (Novel.empty()) GTEST_SKIP() << "the corpus is absent";
    // The picture of a whole novel would be a metre long: pictures take a short novel.
    std::string PictureNovel = CorpusText("hashire_merosu.txt");
    std::string Name = "wagahaiwa_nekodearu.txt";
    std::vector<String> Styles = {u"標準", u"縦書き", u"原稿用紙", u"読書", u"アフレコ台本"};
    SoakDraw Draw;
    std::string Novelty;
    if (const uint32_t Seed = SoakSeed()) {
        Draw = DrawForSoak(Seed, 3, 400);
        Styles = Draw.Styles;
        Name = Draw.Name;
        Novelty = " " + SoakTrace(Seed, Draw);
    }
    const std::string& Text = Draw.Name.empty() ? Novel : Draw.Text;
    for (const String& Style : Styles) {
        SCOPED_TRACE(U8(Style) + Novelty);
        ProgramFolderTemplateLock Lock;
        PrintTestWindow W(Text, Style, Name);
        ASSERT_NE(W.Win, nullptr);
        const RMarkupStatus& Markup = W.Work()->Now.MarkupStatus;
        const bool Aozora = Markup.AozoraMarkupEnable;
        // Where only the Aozora notation is read, what a reader sees is known here: the readings
        // stand over their base as ruby and the notes are hidden. Otherwise (the web-novel
        // notation, whose ruby rules are its own) the outputs are held to the text's kana: what the
        // body and the ruby hold together, in order, nothing lost and nothing doubled.
        const bool Known = Aozora && !Markup.NovelMarkupEnable;
        const String Source = Utf8ToString(Text);

        const std::string Docx = W.Path("novel.docx");
        {
            TDialogScript Script({DialogAnswerOk({Utf8ToString(Docx)}), DialogAnswerOk()});
            EXPECT_FALSE(W.Win->EditFile->ExportOoxmlFile());
            ASSERT_FALSE(Script.Calls().empty());
            EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogExportOoxml");
        }
        // A script's template begins at the first scene heading (what comes before is its title
        // page) and refuses a text without one.
        String Scenes = Source;
        if (IsScenarioFormatName(AppOption().DialogExportOoxmlOption.OoxmlFormatName)) {
            size_t At = 0;
            for (; At < Source.size(); At = Source.find(u'\n', At) + 1) {
                const size_t End = Source.find(u'\n', At);
                const int32_t Mark = SceneHashiraMarkIndex(Source.substr(At, End == String::npos ? End : End - At), Markup);
                if (Mark != 0 && Source[At] != u'□') break;
                if (End == String::npos) {
                    At = Source.size();
                    break;
                }
            }
            Scenes = Source.substr(At);
            if (Scenes.empty()) {
                EXPECT_FALSE(std::filesystem::exists(Docx)) << "a script without scenes written";
                continue;
            }
        }
        TempFolder Unpacked("vellumo-docx-");
        String Error;
        ASSERT_TRUE(ZipExtract(Utf8ToString(Docx), Unpacked.Name(), Error)) << U8(Error);
        const DocxKana Document = KanaOfDocument(FileBytes(Unpacked + "/word/document.xml"));
        // The text's kana, without the notes where the Aozora notation hides them.
        const std::u16string All = Aozora ? VisibleKana(Scenes) + ReadingKana(Scenes) : KanaOf(Scenes);
        const std::u16string Ordered = Aozora ? [&] {
            String WithoutNotes;
            int Note = 0;
            for (size_t I = 0; I < Scenes.size(); ++I) {
                if (Scenes[I] == u'［' && I + 1 < Scenes.size() && Scenes[I + 1] == u'＃') ++Note;
                else if (Scenes[I] == u'］' && Note > 0) --Note;
                else if (!Note) WithoutNotes += Scenes[I];
            }
            return KanaOf(WithoutNotes);
        }() : KanaOf(Scenes);
        EXPECT_EQ(Document.Body.size() + Document.Readings.size(), All.size()) << "DOCX: kana lost or doubled";
        EXPECT_EQ(InOrder(Document.Body, Ordered), Document.Body.size()) << "DOCX text out of order";
        EXPECT_EQ(InOrder(Document.Readings, Ordered), Document.Readings.size()) << "DOCX ruby out of order";
        if (Known) {
            EXPECT_TRUE(Document.Body == VisibleKana(Scenes)) << "DOCX text: " << FirstDifference(VisibleKana(Scenes), Document.Body);
            EXPECT_TRUE(Document.Readings == ReadingKana(Scenes))
                << "DOCX ruby: " << FirstDifference(ReadingKana(Scenes), Document.Readings);
        }

        String Saved;
        W.T.FileDialogs.SaveDialog = [&](const String&, const String& Proposed, const String&, const String&) {
            Saved = Proposed;
            return Proposed;
        };
        EXPECT_TRUE(W.Win->EditFile->ExportEtc(eekDeleteMarkup));
        // The text keeps the document's encoding: the corpus is UTF-8. Without markup it holds
        // what the reader sees, the readings left out with their notation.
        const std::u16string Plain = KanaOf(Utf8ToString(FileBytes(U8(Saved))));
        if (Known) EXPECT_TRUE(Plain == VisibleKana(Source)) << "text without markup: " << FirstDifference(VisibleKana(Source), Plain);
        else if (Scenes.size() == Source.size())
            EXPECT_TRUE(Plain == Document.Body) << "text without markup: " << FirstDifference(Document.Body, Plain);
    }
    // The picture: every paragraph of a short novel, the last near the picture's end.
    // (A drawn novel's first paragraphs up to about as many characters.)
    std::string Short = PictureNovel;
    if (!Draw.Name.empty()) {
        const size_t Cut = Draw.Text.find('\n', std::min<size_t>(Draw.Text.size(), 12000));
        Short = Draw.Text.substr(0, Cut == std::string::npos ? std::string::npos : Cut + 1);
    }
    for (const String& Style : Draw.Name.empty() ? std::vector<String>{u"標準", u"縦書き"} : Styles) {
        SCOPED_TRACE(U8(Style) + " picture" + Novelty);
        PrintTestWindow W(Short, Style, "short.txt");
        ASSERT_NE(W.Win, nullptr);
        const RWorkStyle& S = W.Work()->WorkStyle;
        // Ink runs count lines only without the grid and rules that cross every line; a picture
        // viewer's style draws no text.
        if (S.BackImageOnly || S.CellEnable || S.GaplineVisible || S.PaperVisible || S.PartitionCount > 1 || !S.PageBackImageFileName.empty())
            continue;
        {
            TDialogScript Script(
                {DialogAnswerOk({u"Path=" + Utf8ToString(W.Folder) + u"/\nFileName=novel.png\nImageSize=1200"}),
                 DialogAnswerOk()});
            ExecuteExportImage(W.Win);
            ASSERT_EQ(Script.Calls().size(), 2u);
            EXPECT_EQ(U8(Script.Calls()[1].Mes), "PNGファイルを保存しました。");
        }
        TBitmap B;
        // A long picture passes the toolkit reader's default size cap (128 MB of pixels).
        QImageReader::setAllocationLimit(0);
        String LoadError;
        ASSERT_TRUE(B.LoadFromFile(Utf8ToString(W.Path("novel.png")), LoadError)) << U8(LoadError) << " " << std::filesystem::file_size(W.Path("novel.png"));
        size_t Paragraphs = 0;
        for (size_t At = 0; At < Short.size();) {
            size_t End = Short.find('\n', At);
            if (End == std::string::npos) End = Short.size();
            if (Short.find_first_not_of(" \r", At) < End) ++Paragraphs;
            At = End + 1;
        }
        const bool Vertical = S.Vertical;
        const std::vector<int32_t> Runs = InkRuns(B, Vertical, 4);
        EXPECT_GE(Runs.size(), Paragraphs * 9 / 10) << "lines drawn against paragraphs";
        ASSERT_FALSE(Runs.empty());
        const int32_t Across = Vertical ? B.Width() : B.Height();
        const int32_t Pitch = Runs.size() > 1 ? (Runs.back() - Runs.front()) / int32_t(Runs.size() - 1) : Across;
        EXPECT_LT(Across - Runs.back(), 6 * Pitch + Across / 50) << "a blank tail: the drawing stopped early";
    }
}

namespace {

// The texts written in the Aozora notation of the corpus and of the outside inputs, each as its
// lines (UTF-8, without a byte-order mark or carriage returns).
std::vector<std::pair<std::string, std::vector<std::string>>> NotationTexts() {
    std::vector<std::pair<std::string, std::vector<std::string>>> Texts;
    const std::string Corpus = VELLUMO_CORPUS;
    for (const std::string& Folder : {Corpus + "/aozora", Corpus + "/../corpus-outside/aozora",
                                     Corpus + "/../corpus-outside/tests-inputs/aozoraepub3"}) {
        if (!std::filesystem::is_directory(Folder)) continue;
        std::vector<std::string> Names;
        for (const auto& E : std::filesystem::directory_iterator(Folder))
            if (E.path().extension() == ".txt") Names.push_back(E.path().string());
        std::sort(Names.begin(), Names.end());
        for (const std::string& Name : Names) {
            std::string Bytes = FileBytes(Name);
            if (Bytes.rfind("\xEF\xBB\xBF", 0) == 0) Bytes.erase(0, 3);
            std::erase(Bytes, '\r');
            std::vector<std::string> Lines;
            for (size_t At = 0; At < Bytes.size();) {
                const size_t End = std::min(Bytes.find('\n', At), Bytes.size());
                Lines.push_back(Bytes.substr(At, End - At));
                At = End + 1;
            }
            Texts.emplace_back(Name.substr(Corpus.size() - std::string("corpus").size()), std::move(Lines));
        }
    }
    return Texts;
}

// A text folded for comparing a PDF's text layer with what was written: compatibility forms
// and accented letters as their plain letters (a reader may write either), without blanks,
// the marks that combine with the character before them and variation selectors (no glyph of
// their own), and without the gaiji's "※" (the page shows the character the note gives).
std::u32string Folded(const String& Text) {
    const QString Normal = QString::fromStdU16String(Text).normalized(QString::NormalizationForm_KD);
    std::u32string Out;
    for (const char32_t C : Normal.toStdU32String()) {
        const bool Blank = C == u' ' || C == u'\t' || C == u'\n' || C == u'\r' || C == u'\f' || C == 0x3000 || C == 0xA0;
        const bool Combining = (C >= 0x300 && C <= 0x36F) || C == 0x3099 || C == 0x309A;
        const bool Selector = (C >= 0xFE00 && C <= 0xFE0F) || (C >= 0xE0100 && C <= 0xE01EF) || C == 0x200D;
        if (!Blank && !Combining && !Selector && C != u'※') Out += C;
    }
    return Out;
}

std::string U8(const std::u32string& S) { return QString::fromStdU32String(S).toStdString(); }

std::string CodeOf(char32_t C) {
    char Hex[16];
    std::snprintf(Hex, sizeof Hex, "U+%04X", static_cast<unsigned>(C));
    return U8(std::u32string(1, C)) + " " + Hex;
}

// Line with the "※" of each gaiji note as the character the note gives (the note stays).
String WithGaijiShown(String Line, bool Vertical) {
    ABoolean Hidden;
    MakeAozoraHiddenElements(Line, Hidden);
    std::vector<std::pair<int32_t, String>> Marks;
    for (const RAozoraMarkupInfo& Info : GetAozoraMarkupInfos(Line, false, Vertical, Hidden))
        if (Info.Enable && Info.Kind == akReplaceChar && !Info.ReplaceChar().empty())
            Marks.emplace_back(Info.TargetStartElement, Info.ReplaceChar());
    std::sort(Marks.rbegin(), Marks.rend());
    for (const auto& [Element, Character] : Marks)
        if (Element >= 1 && static_cast<size_t>(Element) <= Line.size() && Line[static_cast<size_t>(Element) - 1] == u'※')
            Line.replace(static_cast<size_t>(Element) - 1, 1, Character);
    return Line;
}

// Exports the window's document as a PDF at Pdf, answering the dialogs (and the 100-sheet
// question when it comes).
void ExportPdfOf(PrintTestWindow& W, const std::string& Pdf) {
    bool AnsweredTheDialog = false;
    {
        TDialogScript Script({DialogAnswerOk(), DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
        W.Win->EditFile->ExportPdf(false);
        AnsweredTheDialog = Script.Calls().size() == 1;
    }
    if (!AnsweredTheDialog) return;
    std::filesystem::remove(Pdf);
    TDialogScript Again({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
    W.Win->EditFile->ExportPdf(false);
}

// Characters known to be lost from the text layer of a style's PDF at the fixed seed, each lost
// once, with its cause. They are lost on the page itself, not only in its text layer.
struct RKnownLoss {
    const char16_t* Style;
    const char32_t* Lost;
    const char* Cause;
};
// None now: a gaiji no installed face has (𥥔) shows the missing-glyph box, which the text layer
// names by the character.
const std::vector<RKnownLoss> KnownLosses = {};

}  // namespace

// The text layer of a PDF holds every character the page shows, in order, named as written: for
// each font family the built-in styles draw the text in (Mincho and Gothic, Noto and BIZ UD and
// the IPA faces, fixed and proportional, across and down), a style of that family exports slices
// of every text of the corpus and the outside inputs, and a line of every character they hold;
// what pdftotext reads holds the text without its notation in order. A glyph a face shares
// between characters (戸 and 戶, a radical and its ideograph, 〜 and ～) must read as the character drawn.
// The seed (VELLUMO_WALK_SEED in scripts/soak; a fixed one here) picks the slices and the style
// of each family.
TEST(NovelOutput, TextLayerHoldsEveryCharacterInOrder) {
    if (!HaveProgram("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    const auto Texts = NotationTexts();
    if (Texts.empty()) GTEST_SKIP() << "the corpus is absent";
    const uint32_t Seed = SoakSeed() ? SoakSeed() : 91;
    std::mt19937 Random(Seed);
    // Each text's slice: a few lines from a place the seed draws, up to about 700 characters.
    std::string Text;
    std::set<char32_t> Every;
    for (const auto& [Name, Lines] : Texts) {
        for (const std::string& Line : Lines)
            for (char32_t C : QString::fromStdString(Line).toStdU32String())
                if (C >= 0x80) Every.insert(C);
        if (Lines.empty()) continue;
        size_t At = std::uniform_int_distribution<size_t>(0, Lines.size() - 1)(Random);
        for (size_t Taken = 0; At < Lines.size() && Taken < 700; ++At) {
            Text += Lines[At] + "\n";
            Taken += QString::fromStdString(Lines[At]).size();
        }
    }
    // Every character, forty a line, in code order: notation marks among them read as plain
    // characters only where they make no notation alone.
    std::u32string Line;
    for (char32_t C : Every) {
        if (C == U'《' || C == U'》' || C == U'［' || C == U'］' || C == U'｜' || C == U'〔' || C == U'〕' ||
            C == U'／' || C == U'＼' || C == U'″' || C == U'＃' || C == U'※' ||
            Folded(QString::fromUcs4(&C, 1).toStdU16String()).empty())
            continue;
        Line += C;
        if (Line.size() == 40) {
            Text += U8(Line) + "\n";
            Line.clear();
        }
    }
    Text += U8(Line) + "\n";
    // The styles of each family the built-in styles draw their text in.
    const std::vector<std::vector<String>> Families = {
        {u"標準", u"縦書き"},                              // the default face
        {u"読書", u"游明朝", u"カクヨム", u"ノベマ！"},    // Noto Serif CJK
        {u"メイリオ", u"游ゴシック", u"小説家になろう", u"ノート"},  // Noto Sans CJK
        {u"読書等幅", u"文字数縦書き明朝", u"A4印刷 BIZUD明朝"},  // BIZ UD Mincho, fixed
        {u"A4印刷", u"漢文", u"ノベルピア"},                 // BIZ UDP Mincho
        {u"文豪コロシアム", u"TALES"},                       // BIZ UD Gothic
        {u"プロポーショナル", u"プロポーショナル縦書き", u"Xfolio"},  // BIZ UDP Gothic
        {u"旧読書", u"台本印刷", u"旧シナリオ印刷"},         // MS Mincho: IPA Mincho
        {u"旧標準スタイル", u"旧青空文庫入力校正"},          // MS Gothic: IPA Gothic
        {u"旧便箋（横書き）"},                               // MS P Mincho: IPA P Mincho
    };
    const std::string Trace = "seed " + std::to_string(Seed) + " (VELLUMO_WALK_SEED=" + std::to_string(Seed) +
                              " ctest -R outputs_text_layer)";
    for (const std::vector<String>& Family : Families) {
        const String Style = Family[std::uniform_int_distribution<size_t>(0, Family.size() - 1)(Random)];
        SCOPED_TRACE(U8(Style) + " " + Trace);
        PrintTestWindow W(Text, Style, "slices.txt");
        ASSERT_NE(W.Win, nullptr);
        const RWorkStyle& S = W.Work()->WorkStyle;
        if (S.BackImageOnly) continue;
        // What the page shows: the text without the notations the style reads, a gaiji note's
        // "※" as the character the note gives.
        String Shown;
        for (size_t At = 0; At < Text.size();) {
            const size_t End = std::min(Text.find('\n', At), Text.size());
            String Line = Utf8ToString(Text.substr(At, End - At));
            if (W.Work()->Now.MarkupStatus.AozoraMarkupEnable) Line = WithGaijiShown(Line, S.Vertical);
            DeleteMarkup(W.Work()->Now.MarkupStatus, Line);
            Shown += Line;
            At = End + 1;
        }
        // Characters known to be missing from the text layer still: symbols the program draws as
        // colour pictures, and some Latin marks and digits in runs set upright or across.
        const auto StillMissing = [](char32_t C) {
            return (C >= 0x2190 && C <= 0x2BFF) || C == 0xA9 || C == 0xAE || C == 0x2018 ||
                   (C >= 0x21 && C <= 0x7E && !(C >= U'A' && C <= U'Z') && !(C >= U'a' && C <= U'z'));
        };
        std::u32string Written = Folded(Shown);
        std::erase_if(Written, StillMissing);
        const std::string Pdf = W.Path("slices.pdf");
        ExportPdfOf(W, Pdf);
        ASSERT_TRUE(std::filesystem::exists(Pdf));
        // With VELLUMO_TEXT_LAYER_DIR set, each style's PDF and the text it should read (folded)
        // are kept there, to look at the pages and compare.
        if (const char* Dir = std::getenv("VELLUMO_TEXT_LAYER_DIR")) {
            std::filesystem::copy_file(Pdf, std::string(Dir) + "/" + U8(Style) + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
            std::ofstream(std::string(Dir) + "/" + U8(Style) + ".written.txt") << U8(Written);
        }
        std::u32string Read = Folded(Utf8ToString(CommandOutput("pdftotext -raw -enc UTF-8 " + Quoted(Pdf) + " -")));
        std::erase_if(Read, StillMissing);
        // The characters written more often than read, and those read but never written.
        std::map<char32_t, long> Count;
        for (char32_t C : Written) ++Count[C];
        for (char32_t C : Read) --Count[C];
        // The known losses of this style that the slices hold: each lost once, and no more often.
        std::vector<std::pair<std::u32string, int>> Losses;  // the lost characters, times still to pass over
        for (const RKnownLoss& Loss : KnownLosses)
            if (Style == Loss.Style && Written.find(Loss.Lost) != std::u32string::npos) {
                Losses.emplace_back(Loss.Lost, 1);
                for (char32_t C : std::u32string(Loss.Lost)) --Count[C];
            }
        std::string Missing, Strange;
        int MissingKinds = 0, StrangeKinds = 0;
        for (const auto& [C, N] : Count) {
            if (N > 0 && ++MissingKinds <= 12) Missing += " " + CodeOf(C) + " x" + std::to_string(N);
            // A character read but never written is a glyph named by a look-alike (checked for the
            // ideographs and radicals; other look-alikes are still open).
            const bool Ideograph = (C >= 0x2E80 && C <= 0x2FDF) || (C >= 0x3400 && C <= 0x9FFF) ||
                                   (C >= 0xF900 && C <= 0xFAFF) || C >= 0x20000;
            if (N < 0 && Ideograph && Written.find(C) == std::u32string::npos && ++StrangeKinds <= 12)
                Strange += " " + CodeOf(C);
        }
        EXPECT_EQ(MissingKinds, 0) << "characters missing from the text layer:" << Missing;
        EXPECT_EQ(StrangeKinds, 0) << "ideographs read but never written:" << Strange;
        // In order, when the page is one partition (the partitions of a page come as drawn).
        if (S.PartitionCount > 1) continue;
        // A known loss is passed over where the text read goes on with what follows it before it
        // shows the lost characters.
        size_t Held = 0;
        for (size_t R = 0; R < Read.size() && Held < Written.size();) {
            bool Passed = false;
            for (auto& [Lost, Times] : Losses)
                if (Times > 0 && Written.compare(Held, Lost.size(), Lost) == 0) {
                    const size_t Next = Read.find(Written.substr(Held + Lost.size(), 10), R);
                    const size_t Again = Read.find(Lost, R);
                    if (Next != std::u32string::npos && (Again == std::u32string::npos || Next < Again)) {
                        Held += Lost.size();
                        --Times;
                        Passed = true;
                        break;
                    }
                }
            if (Passed) continue;
            if (Read[R++] == Written[Held]) ++Held;
        }
        EXPECT_EQ(Held, Written.size()) << "the text layer stops after character " << Held << " of " << Written.size()
                                        << ": \"" << U8(Written.substr(Held > 20 ? Held - 20 : 0, std::min<size_t>(Held, 20)))
                                        << "\" then \"" << U8(Written.substr(Held, 10)) << "\"";
    }
}
