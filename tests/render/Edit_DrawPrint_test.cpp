// Printing and image export as a reader of the output checks them: the PDF a print job writes
// (fonts embedded, the text readable, the paper size, which pages are on which sheet) and the
// picture files of an export (where the text lands, what stays transparent, what happens to an
// older file when writing fails).

#include <gtest/gtest.h>

#include <cerrno>

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "../drawing/DrawTestImage.h"
#include "TestFiles.h"
#include "base/All_Clipboard.h"
#include "base/Unit_IniText.h"
#include "dialogs/Form_ExecuteScript.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "layout/Edit_WorkStartEnd.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Print.h"
#include "render/PdfPrintJob.h"
#include "render/RenderPageChecks.h"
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
// With RENDER_TEST_PNG_DIR set, an exported picture too long to look at whole is saved as three
// crops for the eye: its start, the first block boundary and its end (Prefix + name + ".png").
void SaveLongPictureParts(const TBitmap& B, bool Vertical, const std::string& Prefix) {
    const char* Dir = std::getenv("RENDER_TEST_PNG_DIR");
    if (!Dir) return;
    const int32_t Long = Vertical ? B.Width() : B.Height(), Cut = 1200;
    const int32_t Boundary = Vertical ? Long - MaxExportImageLength : MaxExportImageLength;
    for (const auto& [Name, At] : {std::pair{"start", Vertical ? Long - Cut : 0}, std::pair{"boundary", Boundary - Cut / 2},
                                   std::pair{"end", Vertical ? 0 : Long - Cut}}) {
        TBitmap Part;
        Part.SetSize(Vertical ? Cut : B.Width(), Vertical ? B.Height() : Cut);
        Part.CopyPixels(Vertical ? -At : 0, Vertical ? 0 : -At, B);
        Part.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Prefix + Name + ".png"));
    }
}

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

// The PDF's text in the order it was drawn (pdftotext's own reading order runs across vertical
// columns).
std::string PdfText(const std::string& File) {
    return WithoutBlanks(CommandOutput("pdftotext -raw '" + File + "' -"));
}

int32_t PdfPages(const std::string& File) {
    const std::string Info = CommandOutput("pdfinfo '" + File + "'");
    const size_t At = Info.find("Pages:");
    return At == std::string::npos ? -1 : std::stoi(Info.substr(At + 6));
}

// The faults of the text maps (ToUnicode CMaps, which the writer leaves uncompressed) of a PDF:
// a range block that holds other than the ranges it declares, one a line. With the count of the
// maps and of their blocks.
std::string TextMapFaults(const std::string& File, int& Maps, int& Blocks) {
    std::ifstream In(File, std::ios::binary);
    const std::string Pdf((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    std::string Faults;
    const std::regex Reference("/ToUnicode ([0-9]+) 0 R");
    for (auto It = std::sregex_iterator(Pdf.begin(), Pdf.end(), Reference); It != std::sregex_iterator(); ++It) {
        const std::string Object = "\n" + (*It)[1].str() + " 0 obj\n<< /Length ";
        const size_t At = Pdf.find(Object);
        if (At == std::string::npos) {
            Faults += "text map " + (*It)[1].str() + " not found; ";
            continue;
        }
        ++Maps;
        const size_t Length = std::stoul(Pdf.substr(At + Object.size(), 12));
        const size_t Data = Pdf.find("stream\n", At) + 7;
        const std::string Map = Pdf.substr(Data, Length);
        // Blocks of ranges (the writer's) or of single codes (the join names each glyph alone).
        for (const std::string Kind : {"bfrange", "bfchar"}) {
            const std::string Begin = " begin" + Kind + "\n", Finish = "end" + Kind + "\n";
            for (size_t B = Map.find(Begin); B != std::string::npos; B = Map.find(Begin, B + 1)) {
                ++Blocks;
                size_t Digits = B;
                while (Digits > 0 && std::isdigit(static_cast<unsigned char>(Map[Digits - 1]))) --Digits;
                const int Declared = std::stoi(Map.substr(Digits, B - Digits));
                const size_t Body = B + Begin.size(), End = Map.find(Finish, Body);
                int Lines = 0;
                bool Text = End != std::string::npos;
                for (size_t L = Body; Text && L < End; L = Map.find('\n', L) + 1, ++Lines)
                    Text = Map[L] == '<' && std::all_of(Map.begin() + L, Map.begin() + Map.find('\n', L),
                                                        [](char C) { return C >= ' ' && C <= '~'; });
                if (!Text || Lines != Declared)
                    Faults += "text map " + (*It)[1].str() + ": " + std::to_string(Declared) + " entries declared, " +
                              std::to_string(Lines) + " lines" + (Text ? "" : " (not all entries)") + "; ";
            }
        }
    }
    return Faults;
}

// The first Count lines of a novel of the corpus with ruby (none when the corpus is absent).
std::vector<String> CorpusNovel(size_t Count) {
    std::vector<String> Novel;
    std::ifstream In(std::string(VELLUMO_CORPUS) + "/aozora/wagahaiwa_nekodearu.txt");
    std::string Line;
    while (Novel.size() < Count && std::getline(In, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        if (!Line.empty()) Novel.push_back(Utf8ToString(Line));
    }
    return Novel;
}

// The window's document printed to a PDF in Folder by each count of drawing threads in turn
// (1: one worker beside the drawing thread); each file, and the sheets each job counted.
void PrintPdfsByWorkers(RenderTestWindow& T, const std::string& Folder, const int32_t (&Workers)[2],
                        std::string (&Files)[2], int32_t (&Sheets)[2]) {
    for (int I = 0; I < 2; ++I) {
        Files[I] = Folder + "/workers" + std::to_string(Workers[I]) + ".pdf";
        Vcl_PdfPrintWorkers = Workers[I];
        PdfPrintJob Job(T, Files[I], 0, 0);
        Sheets[I] = Job.Print(0, 0);
        EXPECT_TRUE(Job.End());
    }
    Vcl_PdfPrintWorkers = 0;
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
    // The text reads back whole and in order, kana too, though their vertical forms carry no
    // character of their own.
    const std::string Text = PdfText(File);
    EXPECT_NE(Text.find("吾輩は猫である。名前はまだ無い。"), std::string::npos) << Text;
    EXPECT_NE(CommandOutput("pdfinfo '" + File + "'").find("(A4)"), std::string::npos);
    EXPECT_EQ(PdfPages(File), 1);
}

namespace {

// The kana of a UTF-8 text (hiragana and katakana, the long-vowel mark included), in order: the
// characters a PDF gives back as they were drawn (some kanji come back as their radical twins).
std::u16string KanaOf(const String& Text) {
    std::u16string Kana;
    for (Char C : Text)
        if (C >= 0x3041 && C <= 0x30FF) Kana += C;
    return Kana;
}

}  // namespace

// A printed PDF's text reads each character once, in order: the manuscript's thickened face draws
// its second stroke without text, ruby is read once, and a long vertical print loses nothing.
TEST(DrawPrint, PdfTextReadsEachCharacterOnce) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    struct Case {
        const char* What;
        const char16_t* Style;
        std::vector<String> Text;    // empty: the corpus novel
        std::vector<String> Ruby;    // read once each, where the page puts them
        const char* Novel = nullptr;  // the corpus novel's file
        bool WithMarkup = false;      // its paragraphs with notes too (printed as written)
        bool Aozora = false;          // the style reads Aozora notes
    };
    // Enough of a corpus novel for a long print.
    auto ReadNovel = [](const char* Name, bool WithMarkup) {
        std::vector<String> Novel;
        std::ifstream In(std::string(VELLUMO_CORPUS) + "/aozora/" + Name);
        std::string Line;
        while (Novel.size() < 300 && std::getline(In, Line)) {
            if (!Line.empty() && Line.back() == '\r') Line.pop_back();
            const String Paragraph = Utf8ToString(Line);
            if (!Paragraph.empty() && (WithMarkup || Paragraph.find_first_of(u"《》｜［＃") == String::npos))
                Novel.push_back(Paragraph);
        }
        return Novel;
    };
    const Case Cases[] = {
        {"manuscript", u"原稿用紙印刷", {u"くようう、チョコレートを塗った。", u"かきくけこさしすせそ"}, {}},
        {"horizontal with ruby", u"カクヨム", {u"｜吾輩《わがはい》はねこである。", u"チョコレートを塗った。"}, {u"わがはい"}},
        {"long vertical print", u"A4縦書き3段", {}, {}, "kokoro.txt"},
        {"long vertical print of a story with its notes", u"A4縦書き3段", {}, {}, "chumonno_oi_ryoriten.txt", true},
        {"horizontal print with ruby", u"A4印刷", {u"｜吾輩《わがはい》はねこである。", u"名前《なまえ》はまだない。"}, {u"わがはい", u"なまえ"},
         nullptr, false, true},
        {"vertical print with ruby", u"A4縦書き3段", {u"｜吾輩《わがはい》はねこである。", u"名前《なまえ》はまだない。"},
         {u"わがはい", u"なまえ"}, nullptr, false, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        const std::vector<String> Novel = C.Novel ? ReadNovel(C.Novel, C.WithMarkup) : std::vector<String>();
        if (C.Text.empty() && Novel.empty()) {
            std::printf("long vertical print skipped: the corpus is absent\n");
            continue;
        }
        TempFolder Folder("vellumo-pdftext-");
        const std::string File = Folder.path + "/text.pdf";
        RenderTestWindow T(C.Style, C.Text.empty() ? Novel : C.Text, TRect{0, 0, 1200, 900},
                           [&](RWorkStyle& S) { S.AozoraMarkupEnable = S.AozoraMarkupEnable || C.Aozora; });
        int32_t Sheets = 0;
        {
            PdfPrintJob Job(T, File, 0, 0);
            Sheets = Job.Print(0, 0);
            ASSERT_TRUE(Job.End());
        }
        if (C.Text.empty()) { EXPECT_GT(Sheets, 4); }
        std::u16string Read = KanaOf(Utf8ToString(PdfText(File)));
        for (const String& Ruby : C.Ruby) {
            const size_t At = Read.find(Ruby);
            ASSERT_NE(At, std::u16string::npos) << "ruby not read: " << StringToUtf8(Ruby);
            Read.erase(At, Ruby.size());
            EXPECT_EQ(Read.find(Ruby), std::u16string::npos) << "ruby read twice: " << StringToUtf8(Ruby);
        }
        std::u16string Written;
        for (const String& Line : C.Text.empty() ? Novel : C.Text) Written += KanaOf(Line);
        for (const String& Ruby : C.Ruby)
            if (const size_t At = Written.find(Ruby); At != std::u16string::npos) Written.erase(At, Ruby.size());
        if (C.Text.empty()) {
            // The long document's papers: its partitions' text, each read whole (a partition's
            // place in the reading order of the file is the writer's), none twice.
            EXPECT_GT(Read.size(), 4000u);
            EXPECT_EQ(Read.size(), Written.size()) << "every kana read once";
            std::vector<std::pair<size_t, size_t>> Pieces;  // where in the written text, how long
            for (size_t At = 0; At < Read.size();) {
                size_t Length = 0, Where = std::u16string::npos;
                for (size_t Try = 40; At + Try <= Read.size(); Try += 10) {
                    const size_t Found = Written.find(Read.substr(At, Try));
                    if (Found == std::u16string::npos) break;
                    Length = Try, Where = Found;
                }
                while (Length > 0 && At + Length < Read.size() && Written.find(Read.substr(At, Length + 1)) != std::u16string::npos)
                    Where = Written.find(Read.substr(At, ++Length));
                if (Length == 0 && At + 40 > Read.size()) Length = Read.size() - At, Where = Written.find(Read.substr(At));
                ASSERT_NE(Where, std::u16string::npos)
                    << "a character repeated or lost near \"" << StringToUtf8(Read.substr(At, 30)) << "\"";
                Pieces.emplace_back(Where, Length);
                At += Length;
            }
            // A piece's last few kana may match the start of the next partition by chance.
            std::sort(Pieces.begin(), Pieces.end());
            for (size_t I = 1; I < Pieces.size(); ++I)
                EXPECT_LE(Pieces[I - 1].first + Pieces[I - 1].second, Pieces[I].first + 3) << "text read twice";
            continue;
        }
        EXPECT_EQ(Read.size(), Written.size());
        if (Read != Written) {
            size_t I = 0;
            while (I < Read.size() && I < Written.size() && Read[I] == Written[I]) ++I;
            ADD_FAILURE() << "first difference at kana " << I << ": read \"" << StringToUtf8(Read.substr(I, 20))
                          << "\", written \"" << StringToUtf8(Written.substr(I, 20)) << "\"";
        }
    }
}

// A character the style's face lacks is drawn by a fallback face, whose font in the PDF holds
// that glyph and few others; its text map names the glyph by that character, not by the character
// drawn in the same place of the style's own face (the IPA face has no bopomofo ㄟ, and read as す).
// A character beyond the BMP that a fallback face alone draws on the page (🈷, of a CJK face that
// draws nothing else there) reads as itself too: the writer's map of that font names no
// character, and the font's name tells whose map it is. Where a face draws two characters with
// one glyph (〜 and ～, ― and — in the IPA face) and both are on the page, each reads as itself.
// Characters no installed face has (𠀗, 𡀦: a gaiji note's) are drawn as the style's face's box,
// one glyph for them all, and read as themselves, each in its place.
TEST(DrawPrint, PdfTextNamesTheCharactersOfAFallbackFace) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    struct Row {
        std::vector<String> Lines;
        const char* Read;
        const char* Picture;
    };
    for (const Row& R : {Row{{u"すずめㄟのこ", u"ιㄟ結び"}, "すずめㄟのこιㄟ結び", nullptr},
                         Row{{u"月🈷の印", u"空🈳き"}, "月🈷の印空🈳き", "astral_fallback"},
                         Row{{u"波〜と〜と～", u"線―と—と—"}, "波〜と〜と～線―と—と—", "shared_glyphs"},
                         Row{{u"領域𠀗と𡀦", u"𠀗の𠈐"}, "領域𠀗と𡀦𠀗の𠈐", "faceless"}}) {
        SCOPED_TRACE(R.Read);
        TempFolder Folder("vellumo-fallbacktext-");
        const std::string File = Folder.path + "/text.pdf";
        RenderTestWindow T(u"旧読書", R.Lines);
        {
            PdfPrintJob Job(T, File, 0, 0);
            Job.Print(0, 0);
            ASSERT_TRUE(Job.End());
        }
        if (R.Picture) SavePdfPicture(File, R.Picture);
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"); Dir && R.Picture)
            std::system(("cp '" + File + "' '" + Dir + "/" + R.Picture + ".pdf'").c_str());
        EXPECT_EQ(PdfText(File), R.Read);
    }
}

// What the page draws in a way that carries no text of its own still reads in the PDF, in its
// place: a kana with a combining sound mark (one cluster, shaped to a glyph of its own or to two),
// quotation marks, the symbols a colour emoji picture stands for (written again, invisibly, in
// the line's font), and each of two characters a face draws with one glyph.
TEST(DrawPrint, PdfTextNamesMarksQuotesAndPictures) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    struct Case {
        const char* What;
        const char16_t* Style;
        String Text;
        bool ColourEmoji = false;
    };
    const Case Cases[] = {
        {"sound marks, vertical", u"A4縦書き3段", u"あお゙いカ゚ろ"},
        {"sound marks, horizontal", u"A4印刷", u"あお゙いカ゚ろ"},
        {"sound marks, reading style", u"読書", u"あお゙いカ゚ろ"},
        // A face for combining characters that is not installed, and a fixed pitch.
        {"sound marks, own face for combining characters", u"アフレコ台本印刷", u"あお゙いカ゚ろ"},
        {"sound marks, fixed pitch", u"読書等幅", u"あお゙いカ゚ろ"},
        {"quotes, vertical", u"A4縦書き3段", u"前に‘が付く“引用”の’"},
        {"quotes, horizontal", u"A4印刷", u"前に‘が付く“引用”の’"},
        {"emoji pictures, script", u"台本印刷", u"記号♂♀©®♥‼の行", true},
        {"emoji pictures, horizontal", u"A4印刷", u"記号♂♀©®♥‼の行", true},
        // Pairs one glyph draws in the Noto faces, each character of a pair on the page.
        {"one glyph for two characters, reading style", u"読書", u"波〜と〜と～線―と—と—"},
        {"one glyph for two characters, horizontal", u"カクヨム", u"波〜と〜と～線―と—と—"},
        // A kana drawn in a form of its own (its character written clearly after the run) and then
        // a character beyond the BMP in its own glyph: in that order.
        {"a character beyond the BMP after a kana's own form", u"読書", u"街を𤄃歩した"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TempFolder Folder("vellumo-marktext-");
        const std::string File = Folder.path + "/text.pdf";
        RenderTestWindow T(C.Style, {C.Text}, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            if (C.ColourEmoji) S.EmojiColorEnable = S.EmojiColorPrintEnable = true;
        });
        {
            PdfPrintJob Job(T, File, 0, 0);
            Job.Print(0, 0);
            ASSERT_TRUE(Job.End());
        }
        // With RENDER_TEST_PNG_DIR set, the PDF is kept there for the eye.
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            std::system(("cp '" + File + "' '" + Dir + "/marks-" + std::to_string(&C - Cases) + ".pdf'").c_str());
        // The paper's header and footer (the file name, a page number) read there too.
        const std::string Read = PdfText(File);
        EXPECT_NE(Read.find(StringToUtf8(C.Text)), std::string::npos) << Read;
    }
}

// A reading longer than its one-character base at the head or the foot of a line would overhang
// the edge of the text: in manuscript paper that edge is the grid's, on paper, and the overhang
// was cut off (「外字にルビ」 printed as 「にルビ」); a script table's cell line lost the same
// (the ミ of 《セルミク・シュアー》 over the "uah" that began a line). It starts at the head, ends
// at the foot, and reads whole in the PDF, vertical and horizontal.
TEST(DrawPrint, ALongReadingAtTheHeadOrFootOfALineIsPrintedWhole) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    struct Case {
        const char16_t* Style;
        size_t LineCells;  // full-width characters a line holds
    };
    for (const Case& C : {Case{u"原稿用紙印刷", 20}, Case{u"原稿用紙印刷横書き", 20},
                          Case{u"アフレコ台本印刷（インデントなし）", 16}}) {
        const char16_t* Style = C.Style;
        SCOPED_TRACE(StringToUtf8(Style));
        TempFolder Folder("vellumo-headruby-");
        const std::string File = Folder.path + "/text.pdf";
        // The second paragraph's base stands on the last cell of its line.
        RenderTestWindow T(Style,
                           {u"｜外《はじめのよみがな》の字", String(C.LineCells - 1, u'あ') + u"｜終《おわりのよみがな》"},
                           TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
        {
            PdfPrintJob Job(T, File, 0, 0);
            Job.Print(0, 0);
            ASSERT_TRUE(Job.End());
        }
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            std::system(("cp '" + File + "' '" + Dir + "/headruby-" + StringToUtf8(Style) + ".pdf'").c_str());
        const std::string Read = PdfText(File);
        EXPECT_NE(Read.find("はじめのよみがな"), std::string::npos) << Read;
        EXPECT_NE(Read.find("おわりのよみがな"), std::string::npos) << Read;
    }
}

namespace {

// Lines printed in 「読書」 (a proportional face, the Aozora notation read) to a PDF, written
// vertical or horizontal: the PDF's text (kept in RENDER_TEST_PNG_DIR as Name.pdf when set).
std::string PrintedInReadingStyle(const std::vector<String>& Lines, bool Vertical, const std::string& Name) {
    TempFolder Folder("vellumo-reading-");
    const std::string File = Folder.path + "/" + Name + ".pdf";
    RenderTestWindow T(u"読書", Lines, TRect{0, 0, 1200, 900}, [Vertical](RWorkStyle& S) {
        S.Vertical = Vertical;
        S.AozoraMarkupEnable = true;
    });
    {
        PdfPrintJob Job(T, File, 0, 0);
        Job.Print(0, 0);
        EXPECT_TRUE(Job.End());
    }
    if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
        std::system(("cp '" + File + "' '" + Dir + "/" + Name + ".pdf'").c_str());
    return PdfText(File);
}

}  // namespace

// A two-line note is set on paper in the cells the printer's line breaker counted for it, or its
// end and the text after it ran off the page, lost from the PDF (「読書」, a proportional face):
// - in large text, where the note is drawn at the text's scale: the line after the note's first
//   part held far more of it than its drawn cells fit;
// - with brackets in it: a bracket took the size of a punctuation pair of the body, and set the
//   members after it, and the text after the note, a body cell apart from each other.
// Every kana of the text (its readings aside) reads back in order, vertical and horizontal.
TEST(DrawPrint, TwoLineNoteIsPrintedWhole) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    struct Case {
        const char* What;
        std::vector<String> Lines;
        String Read;  // what reads back, without the readings
    };
    const String Note =
        u"文字盤の周囲は英蘭土（イングランド）近衛竜騎兵聯隊の四王標である。ヘンリー五世、ヘンリー六世、"
        u"ヘンリー八世　女王エリザベスの袖章で細彫りがされ把手には the Right Hon'ble. JOHN Lord CHURCHIL "
        u"の胸像が彫られてある";
    const String Large = u"「なるほど、これはヴィクトリア朝に流行《はや》った羅針儀式《マリナース・コムパス》（［＃割り注］" +
                         Note + u"［＃割り注終わり］）ですね」と云ったけれども、それがどことはなしに、失望したような空洞な響を伝えるのだった。";
    // The bracketed note at every place of a line's second half.
    const String Bracketed = u"思います。［＃割り注］（ネパールが文殊菩薩によって開かれた後の事だと思われます。）［＃割り注終わり］割り注の後ろに文字";
    std::vector<String> Places;
    String PlacesRead;
    for (int32_t N = 10; N <= 40; N += 3) {
        Places.push_back(String(static_cast<size_t>(N), u'ア') + Bracketed);
        PlacesRead += String(static_cast<size_t>(N), u'ア') + u"思います。（ネパールが文殊菩薩によって開かれた後の事だと思われます。）割り注の後ろに文字";
    }
    const Case Cases[] = {
        {"a note going on over a line in large text",
         {u"［＃ここから２段階大きな文字］", Large, u"［＃ここで大きな文字終わり］"},
         Note},
        {"a note with brackets", Places, PlacesRead},
    };
    for (const Case& C : Cases)
        for (bool V : {true, false}) {
            SCOPED_TRACE(std::string(C.What) + (V ? ", vertical" : ", horizontal"));
            const std::string Read =
                PrintedInReadingStyle(C.Lines, V, "warichu-" + std::to_string(&C - Cases) + (V ? "v" : "h"));
            EXPECT_NE(KanaOf(Utf8ToString(Read)).find(KanaOf(C.Read)), std::u16string::npos) << Read;
        }
}

// Smaller text (［＃１段階小さな文字］) inside a block of large text, at every place near a line's
// foot: it is drawn at the block's size, and broken so; counted at its own smaller size, the
// line held a character more than it drew and the last was cut off. Each character is printed,
// in order, vertical and horizontal.
TEST(DrawPrint, SmallerTextInLargeTextIsPrintedWhole) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    const String Small = u"因幡守《いなばのかみ》浅野長治侯が逝去《せいきょ》したのは五日まえ［＃１段階小さな文字］（延宝三年正月九日）［＃小さな文字終わり］のことだった。";
    std::vector<String> Lines = {u"［＃ここから２段階大きな文字］"};
    String Read;
    for (int32_t N = 0; N <= 40; ++N) {
        Lines.push_back(String(static_cast<size_t>(N), u'ア') + Small);
        Read += String(static_cast<size_t>(N), u'ア') + u"したのは五日まえ（延宝三年正月九日）のことだった。";
    }
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        String Got = Utf8ToString(PrintedInReadingStyle(Lines, V, std::string("small-") + (V ? "v" : "h")));
        std::erase_if(Got, [](Char C) { return C == u'\n' || C == u' ' || C == u'\f'; });
        String Want = Read;
        size_t Held = 0;
        for (Char C : Got)
            if (Held < Want.size() && C == Want[Held]) ++Held;
        EXPECT_EQ(Held, Want.size()) << StringToUtf8(Want.substr(Held > 20 ? Held - 20 : 0, 30));
    }
}

// A table page's first column has its ruby beyond the partition's text, where any page's first
// line has it: printed in a vertical script style, every paragraph's reading is there, those over
// a page's first column among them.
TEST(DrawPrint, RubyOfATablePagesFirstColumnIsPrinted) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    TempFolder Folder("vellumo-cellruby-");
    const std::string File = Folder.path + "/cells.pdf";
    const std::vector<String> Lines(40, u"冥路《よみじ》の国、中央部八千尺の氷河地帯にあるといわれる“Ser-mik-Suah”の国。");
    RenderTestWindow T(u"アフレコ台本（インデントなし）", Lines, TRect{0, 0, 1200, 900},
                       [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
    {
        PdfPrintJob Job(T, File, 0, 0);
        Job.Print(0, 0);
        ASSERT_TRUE(Job.End());
    }
    ASSERT_GT(PdfPages(File), 1);
    const std::string Read = PdfText(File);
    size_t Readings = 0;
    for (size_t At = Read.find("よみじ"); At != std::string::npos; At = Read.find("よみじ", At + 1)) ++Readings;
    EXPECT_EQ(Readings, Lines.size()) << Read;
}

// A base that a table's page end splits keeps a share of its reading on each page: the share
// over the part that opens the next page stands over that page's first column.
TEST(DrawPrint, RubyOverABaseSplitByATablesPageEndIsPrintedOnBothPages) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    TempFolder Folder("vellumo-splitruby-");
    const std::string File = Folder.path + "/cells.pdf";
    // A page holds nine lines of 18 characters; 東西 ends the first, 南北 opens the second.
    RenderTestWindow T(u"アフレコ台本印刷", {String(160, u'あ') + u"｜東西南北《とうざいなんぼく》" + String(10, u'い')},
                       TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
    {
        PdfPrintJob Job(T, File, 0, 0);
        Job.Print(0, 0);
        ASSERT_TRUE(Job.End());
    }
    const auto Page = [&File](int N) {
        return WithoutBlanks(CommandOutput("pdftotext -raw -enc UTF-8 -f " + std::to_string(N) + " -l " +
                                           std::to_string(N) + " '" + File + "' -"));
    };
    const std::string First = Page(1), Second = Page(2);
    ASSERT_NE(First.find("東西"), std::string::npos) << First;
    ASSERT_NE(Second.find("南北"), std::string::npos) << "the base is not split by the page end: " << Second;
    EXPECT_NE(First.find("とうざい"), std::string::npos) << First;
    EXPECT_NE(Second.find("なんぼく"), std::string::npos) << Second;
}

// The pages of a PDF job drawn on every core make the PDF one worker makes: the same pages in the
// same order, each with the same text and the same picture, in the same fonts. A novel with ruby
// and emphasis marks in the three-tier vertical style, and a horizontal page style.
TEST(DrawPrint, PagesDrawnOnEveryCoreMakeThePdfOfOneThread) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    const std::vector<String> Novel = CorpusNovel(60);
    if (Novel.empty()) GTEST_SKIP() << "the corpus is absent";
    struct Case {
        const char* What;
        const char16_t* Style;
    };
    for (const Case& C : {Case{"vertical novel", u"A4縦書き3段"}, Case{"horizontal print", u"A4印刷"}}) {
        SCOPED_TRACE(C.What);
        TempFolder Folder("vellumo-pdfcores-");
        RenderTestWindow T(C.Style, Novel, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
        std::string Files[2];
        int32_t Sheets[2] = {0, 0};
        PrintPdfsByWorkers(T, Folder.path, {1, 4}, Files, Sheets);
        ASSERT_GT(Sheets[0], 4);
        EXPECT_EQ(Sheets[1], Sheets[0]);
        ASSERT_EQ(PdfPages(Files[1]), Sheets[0]);
        ASSERT_EQ(PdfPages(Files[0]), Sheets[0]);
        // Each page's text, and its picture at a low resolution.
        for (int32_t Page = 1; Page <= Sheets[0]; ++Page) {
            std::string Text[2], Picture[2];
            for (int I = 0; I < 2; ++I) {
                const std::string Range = " -f " + std::to_string(Page) + " -l " + std::to_string(Page) + " ";
                Text[I] = CommandOutput("pdftotext -raw" + Range + "'" + Files[I] + "' -");
                Picture[I] = CommandOutput("pdftoppm -r 30 -gray" + Range + "'" + Files[I] + "'");
            }
            EXPECT_FALSE(WithoutBlanks(Text[0]).empty()) << "page " << Page;
            EXPECT_EQ(Text[1], Text[0]) << "page " << Page;
            EXPECT_TRUE(Picture[1] == Picture[0]) << "page " << Page << " looks otherwise";
        }
        // The same fonts, embedded with their text maps (the subsets' names differ by their tags).
        auto Fonts = [](const std::string& File) {
            std::set<std::string> Names;
            std::istringstream Lines(CommandOutput("pdffonts '" + File + "'"));
            std::string Line;
            for (int N = 0; std::getline(Lines, Line); ++N) {
                if (N < 2) continue;
                const size_t Plus = Line.find('+');
                Names.insert(std::regex_replace(Line.substr(Plus == std::string::npos ? 0 : Plus + 1),
                                                std::regex(" +[0-9]+ +0 *$"), ""));
            }
            return Names;
        };
        EXPECT_EQ(Fonts(Files[1]), Fonts(Files[0]));
        EXPECT_FALSE(Fonts(Files[0]).empty());
        EXPECT_EQ(CommandOutput("ls -A '" + Folder.path + "'"), "workers1.pdf\nworkers4.pdf\n")
            << "the workers' files are left behind";
    }
}

// The text maps of a PDF drawn on every core read whole: a long novel with ruby gives the
// workers' fonts more than one block of ranges (the toolkit's writer fills the later blocks with
// bytes it never wrote; the join mends them, one worker's file too), and two PDFs whose workers
// shared the pages otherwise (four of them and one) read the same on every page.
TEST(DrawPrint, PdfOnEveryCoreHasWholeTextMaps) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    const std::vector<String> Novel = CorpusNovel(1000);
    if (Novel.empty()) GTEST_SKIP() << "the corpus is absent";
    TempFolder Folder("vellumo-pdfmaps-");
    RenderTestWindow T(u"A4縦書き3段", Novel, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
    std::string Files[2];
    int32_t Sheets[2] = {0, 0};
    const int32_t Workers[2] = {4, 1};
    PrintPdfsByWorkers(T, Folder.path, Workers, Files, Sheets);
    ASSERT_EQ(Sheets[1], Sheets[0]);
    for (int I = 0; I < 2; ++I) {
        int Maps = 0, Blocks = 0;
        EXPECT_EQ(TextMapFaults(Files[I], Maps, Blocks), "") << Workers[I] << " workers";
        // (How many workers' fonts reach a second block depends on how the pages were shared.)
        EXPECT_GT(Blocks, Maps) << "no map of " << Workers[I] << " workers has a second block";
    }
    for (int32_t Page = 1; Page <= Sheets[0]; ++Page) {
        std::string Text[2];
        for (int I = 0; I < 2; ++I)
            Text[I] = CommandOutput("pdftotext -raw -f " + std::to_string(Page) + " -l " + std::to_string(Page) + " '" +
                                    Files[I] + "' -");
        EXPECT_EQ(Text[1], Text[0]) << "page " << Page;
    }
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
        bool EndReport;                                  // the job's end is reported
        size_t CancelAt = 0;                             // the report the user cancels at
    };
    const Case Cases[] = {
        {"page 2 of one-page papers", pdkNoDivide, 2, 2, 1, {2}, {1, 3}, false},
        {"page 1 of two-page papers", pdkDivide2, 1, 1, 1, {1}, {2, 3}, false},
        {"pages 2 to 3 of two-page papers", pdkDivide2, 2, 3, 2, {2, 3}, {1, 4}, true},
        {"whole document of one-page papers", pdkNoDivide, 0, 0, 4, {1, 2, 3, 4}, {}, true},
        {"cancelled at the second sheet", pdkNoDivide, 0, 0, 1, {1}, {2, 3, 4}, false, 2},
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
            Count = Job.Print(C.From, C.To, C.CancelAt);
            // One report per printed sheet (and one for the sheet cancelled at its report), the
            // last printed one done; the end of a job that reached the end of the document has
            // an empty comment.
            const size_t Reports = std::count_if(Job.Comments.begin(), Job.Comments.end(),
                                                 [](const String& S) { return !S.empty(); });
            ASSERT_EQ(Reports, static_cast<size_t>(C.Sheets) + (C.CancelAt ? 1 : 0));
            EXPECT_EQ(Job.Comments.size(), Reports + (C.EndReport ? 1 : 0));
            if (!C.CancelAt) {
                EXPECT_EQ(Job.Comments[Reports - 1],
                          IntToText(C.Sheets) + u" / " + IntToText(T.Work().StartEnd->FPaperCount) + u" 枚");
                EXPECT_TRUE(Job.Dones[Reports - 1]);
            }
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

// A job whose total the caller could not give (or gave short) prints every paper to the text's
// end and names each sheet alone once it passes the total, never "N / total" with N over it.
TEST(DrawPrint, SheetsPastAShortTotalAreNamedAlone) {
    TempFolder Folder("vellumo-drawprint-");
    RenderTestWindow T(u"A4印刷", MarkedParagraphs(150), TRect{0, 0, 1200, 900});
    const std::string File = Folder.path + "/short.pdf";
    PdfPrintJob Job(T, File, 0, 0);
    const int32_t Papers = T.Work().StartEnd->FPaperCount;
    ASSERT_GE(Papers, 3);
    int32_t Count = 0;
    bool Cancel = false;
    T.Win.EditDraw->DrawPrint(0, 0, 1, false, true, Count, Cancel);
    EXPECT_TRUE(Job.End());
    EXPECT_EQ(Count, Papers);
    ASSERT_GE(Job.Comments.size(), static_cast<size_t>(Papers));
    EXPECT_EQ(Job.Comments[0], u"1 / 1 枚");
    for (int32_t I = 1; I < Papers; ++I) EXPECT_EQ(Job.Comments[I], IntToText(I + 1) + u" 枚目");
    EXPECT_TRUE(Job.Dones[Papers - 1]);
    if (PopplerPresent()) EXPECT_EQ(PdfPages(File), Papers);
}

namespace {

// Page Page (1-based) of a PDF as a grey picture's bytes.
std::string PdfPagePicture(const std::string& File, int32_t Page) {
    const std::string P = std::to_string(Page);
    return CommandOutput("pdftoppm -r 40 -gray -f " + P + " -l " + P + " '" + File + "'");
}

}  // namespace

// The job lays out one paper at a time in the place of the paper printed before: every sheet of a
// whole-document print equals the sheet of a job that prints that paper alone (what a paper
// leaves behind - its lines, rubies, a paragraph running on over the next paper, page numbers -
// changes nothing on the next).
TEST(DrawPrint, PapersLaidOutInTurnPrintAsEachAlone) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    struct Case {
        const char* What;
        const char16_t* Style;
        TPaperDivideKind Divide;
    };
    const Case Cases[] = {
        {"vertical, three partitions", u"A4縦書き3段", pdkNoDivide},
        {"horizontal, two pages a paper", u"A4印刷", pdkDivide2},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TempFolder Folder("vellumo-drawprint-");
        std::vector<String> Text;
        for (int32_t I = 0; I < 150; ++I) {
            String Line = Marker(I) + u"｜吾輩《わがはい》は［＃「は」に傍点］猫である。";
            if (I % 40 == 30) Line += String(400, u'長');  // a paragraph over a page end
            Text.push_back(Line);
        }
        RenderTestWindow T(C.Style, Text, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.PaperDivideKind = C.Divide;
            S.PageNombreFooterVisible = true;
            S.AozoraMarkupEnable = true;
        });
        const std::string Whole = Folder.path + "/whole.pdf";
        int32_t Sheets = 0;
        {
            PdfPrintJob Job(T, Whole, 0, 0);
            Sheets = Job.Print(0, 0);
            ASSERT_TRUE(Job.End());
        }
        ASSERT_GE(Sheets, 3);
        const int32_t D = std::max(T.Now().PaperDivideCount, 1);
        for (int32_t Sheet = 1; Sheet <= Sheets; ++Sheet) {
            const std::string Alone = Folder.path + "/alone" + std::to_string(Sheet) + ".pdf";
            {
                PdfPrintJob Job(T, Alone, (Sheet - 1) * D + 1, Sheet * D);
                ASSERT_EQ(Job.Print((Sheet - 1) * D + 1, Sheet * D), 1);
                ASSERT_TRUE(Job.End());
            }
            const std::string Picture = PdfPagePicture(Whole, Sheet);
            ASSERT_GT(Picture.size(), 1000u);
            EXPECT_TRUE(Picture == PdfPagePicture(Alone, 1)) << "sheet " << Sheet;
        }
        SavePdfPicture(Whole, (std::string("print_in_turn_") + std::to_string(&C - Cases)).c_str());
    }
}

// A PDF job whose output fails keeps an older PDF of the name as it was, draws and counts nothing
// more once the failure is known and says why; no new file is left beside it. A good job
// replaces the older file whole.
TEST(DrawPrint, FailedPdfOutputKeepsTheOldFileAndReportsIt) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    enum TFault { fNone, fSizeLimit, fReadOnlyFolder, fFullDisk, fMissingFolder };
    struct Case {
        const char* What;
        TFault Fault;
        bool Begins;             // drawing begins (the output could be made)
        const char16_t* Reason;  // in the report; empty: the job succeeds
    };
    const Case Cases[] = {
        {"file-size limit", fSizeLimit, true, u"ファイルが大きすぎます。"},
        {"read-only folder", fReadOnlyFolder, false, u"書き込む権限がありません"},
        {"full disk", fFullDisk, true, u"ディスクの空き容量が足りません。"},
        {"missing folder", fMissingFolder, false, u"保存先のフォルダーが見つかりません。"},
        {"good overwrite", fNone, true, u""},
    };
    RenderTestWindow T(u"A4印刷", MarkedParagraphs(4000));
    const std::string Old = "%PDF-1.4 an older PDF of this name\n%%EOF\n";
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TempFolder Folder("vellumo-pdfout-");
        std::string Place = Folder.path;
        const std::string File = Place + (C.Fault == fMissingFolder ? "/missing/out.pdf" : "/out.pdf");
        if (C.Fault != fMissingFolder) WriteAll(File, Old);
        if (C.Fault == fReadOnlyFolder) { ASSERT_EQ(::chmod(Place.c_str(), 0555), 0); }
        int32_t Count = 0;
        bool Whole = false, Began = false;
        String Error;
        {
            WithoutPermissionOverride NoOverride;
            FileSizeLimit Limit(C.Fault == fSizeLimit ? 16 * 1024 : RLIM_INFINITY);
            if (C.Fault == fFullDisk) Vcl_WriteFailureHook = [] { return ENOSPC; };
            PdfPrintJob Job(T, File, 0, 0);
            Began = Job.Started;
            Count = Job.Print(0, 0);
            Whole = Job.End(&Error);
            Vcl_WriteFailureHook = nullptr;
        }
        ::chmod(Place.c_str(), 0755);
        EXPECT_EQ(Began, C.Begins);
        const std::string Left = CommandOutput("ls -A '" + Place + "'");
        if (!*C.Reason) {
            EXPECT_TRUE(Whole);
            EXPECT_TRUE(Error.empty());
            EXPECT_EQ(Count, T.Work().StartEnd->FPaperCount);
            EXPECT_EQ(PdfPages(File), Count);
            EXPECT_GT(ReadAll(File).size(), 2u * 24 * 1024) << "the PDF is well beyond the limits of the rows";
            EXPECT_EQ(Left, "out.pdf\n");
            continue;
        }
        EXPECT_FALSE(Whole);
        EXPECT_NE(Error.find(u"を保存できませんでした。"), String::npos) << StringToUtf8(Error);
        EXPECT_NE(Error.find(C.Reason), String::npos) << StringToUtf8(Error);
        EXPECT_LT(Count, T.Work().StartEnd->FPaperCount) << "the job went on after its output failed";
        if (!C.Begins) { EXPECT_EQ(Count, 0); }
        EXPECT_EQ(Left, C.Fault == fMissingFolder ? "" : "out.pdf\n");
        if (C.Fault != fMissingFolder) { EXPECT_TRUE(ReadAll(File) == Old) << "the older PDF was changed"; }
    }
}

namespace {

// Work run in a forked child: returns the child once it called Ready (the moment the part worth
// killing begins), or once it ended without calling it. The child exits with 0 when Work succeeded.
// A fork from this many-threaded test process can copy a lock another thread held at that moment
// (the toolkit's, the font configuration's): such a child never gets going. It is killed and
// started again, so a stuck child costs a retry instead of hanging the suite.
pid_t StartInChild(const std::function<bool(const std::function<void()>& Ready)>& Work) {
    for (int Try = 0;; ++Try) {
        int Pipe[2];
        EXPECT_EQ(::pipe(Pipe), 0);
        const pid_t Child = ::fork();
        if (Child == 0) {
            ::close(Pipe[0]);
            bool Signalled = false, Ok = true;
            auto Ready = [&] {
                if (Signalled) return;
                Signalled = true;
                Ok = ::write(Pipe[1], "r", 1) == 1 && Ok;
            };
            Ok = Work(Ready) && Ok;
            ::_exit(Ok ? 0 : 1);
        }
        ::close(Pipe[1]);
        pollfd Wait{Pipe[0], POLLIN, 0};
        // A child forked from this many-threaded process now and then stops on a lock another
        // thread held at the fork: it is killed and started again.
        const int Got = ::poll(&Wait, 1, 30'000);
        char C;
        if (Got > 0) (void)::read(Pipe[0], &C, 1);
        ::close(Pipe[0]);
        if (Got > 0 || Try == 4) return Child;
        ::kill(Child, SIGKILL);
        ::waitpid(Child, nullptr, 0);
    }
}

// waitpid with a bound: a child still running after Seconds is killed and reported as failed.
bool WaitForChild(pid_t Child, int& Status, int Seconds) {
    for (int Step = 0; Step < Seconds * 100; ++Step) {
        if (::waitpid(Child, &Status, WNOHANG) == Child) return true;
        ::usleep(10'000);
    }
    ::kill(Child, SIGKILL);
    ::waitpid(Child, &Status, 0);
    return false;
}

struct KillTally {
    int Killed = 0;  // children the kill caught before they ended
    int Broken = 0;  // kills after which Whole said no
};

// Work run once undisturbed in a child, after Prepare (it must succeed: FirstRun then checks what it
// left), then VELLUMO_PRINT_KILLS times (20 unless set) after Prepare and killed at a random
// moment from its Ready to a little past the time the undisturbed run took from there, so some
// kills come after the child finished. After each kill Whole tells whether what it left is whole.
KillTally KillAtRandomMoments(const char* What, const std::function<void()>& Prepare,
                              const std::function<bool(const std::function<void()>&)>& Work,
                              const std::function<void()>& FirstRun, const std::function<bool()>& Whole) {
    const char* Env = std::getenv("VELLUMO_PRINT_KILLS");
    const int Kills = Env ? std::max(1, std::atoi(Env)) : 20;
    KillTally Tally;
    int Status = 0;
    // The undisturbed run, started again when its child stops on a lock taken over by the fork.
    std::chrono::microseconds Span{0};
    bool Ended = false;
    for (int Try = 0; Try < 3 && !Ended; ++Try) {
        Prepare();
        const pid_t First = StartInChild(Work);
        const auto Start = std::chrono::steady_clock::now();
        Ended = WaitForChild(First, Status, 180);
        Span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - Start);
    }
    EXPECT_TRUE(Ended) << What << ": the undisturbed run never ended";
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << What << ": the undisturbed run failed";
    FirstRun();
    if (testing::Test::HasFailure()) return Tally;
    std::mt19937 Random(1214);
    std::uniform_int_distribution<int64_t> Moment(0, Span.count() * 6 / 5);
    for (int I = 0; I < Kills; ++I) {
        Prepare();
        const pid_t Child = StartInChild(Work);
        ::usleep(static_cast<useconds_t>(Moment(Random)));
        ::kill(Child, SIGKILL);
        ::waitpid(Child, &Status, 0);
        Tally.Killed += WIFSIGNALED(Status);
        if (!Whole()) ++Tally.Broken;
    }
    std::printf("%d %s, %d killed, %d left a broken file\n", Kills, What, Tally.Killed, Tally.Broken);
    return Tally;
}

}  // namespace

// A PDF job killed at random moments: the older PDF of the name stays whole every time, or the new
// one is whole (a kill after the job completed). The next job removes what a killed one left.
TEST(DrawPrint, KilledPdfJobLeavesTheOldFileWhole) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    TempFolder Folder("vellumo-pdfkill-");
    RenderTestWindow T(u"A4印刷", MarkedParagraphs(800));
    const std::string File = Folder.path + "/out.pdf";
    const std::string Old = "%PDF-1.4 an older PDF of this name\n%%EOF\n";
    int32_t Pages = 0;
    const KillTally Tally = KillAtRandomMoments(
        "print jobs", [&] { WriteAll(File, Old); },
        [&](const std::function<void()>& Ready) {
            Ready();
            PdfPrintJob Job(T, File, 0, 0);
            Job.Print(0, 0);
            return Job.End();
        },
        [&] {
            Pages = PdfPages(File);
            EXPECT_GT(Pages, 1);
        },
        [&] { return ReadAll(File) == Old || PdfPages(File) == Pages; });
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Tally.Broken, 0);
    EXPECT_GT(Tally.Killed, 0);
    {
        PdfPrintJob Job(T, File, 0, 0);
        Job.Print(0, 0);
        EXPECT_TRUE(Job.End());
    }
    EXPECT_EQ(CommandOutput("ls -A '" + Folder.path + "'"), "out.pdf\n");
}

// --- Image export ----------------------------------------------------------------------------

namespace {

int32_t Lum(TAlphaColor C) { return ((C >> 16) & 255) + ((C >> 8) & 255) + (C & 255); }

// Ink: opaque and dark, glyph cores rather than antialiased edges or the pale line-end marks.
bool IsInk(TAlphaColor C) { return (C >> 24) > 200 && Lum(C) < 300; }

TBitmap LoadPicture(const std::string& File) {
    TBitmap B;
    EXPECT_TRUE(B.LoadFromFile(Utf8ToString(File))) << File;
    return B;
}

// Runs of ink across the lines (columns from the right in vertical writing, rows from the top
// in horizontal writing) between Low and High along the lines: the centre of each run, in
// reading order.
std::vector<int32_t> InkLines(const TBitmap& B, bool Vertical, int32_t Low, int32_t High) {
    const int32_t Across = Vertical ? B.Width() : B.Height();
    std::vector<bool> Ink(static_cast<size_t>(Across), false);
    for (int32_t A = 0; A < Across; ++A)
        for (int32_t L = Low; L < High && !Ink[A]; ++L)
            Ink[A] = IsInk(Vertical ? B.Pixel(A, L) : B.Pixel(L, A));
    std::vector<int32_t> Centres;
    for (int32_t A = 0; A < Across;) {
        if (!Ink[A]) {
            ++A;
            continue;
        }
        int32_t E = A;
        while (E < Across && Ink[E]) ++E;
        Centres.push_back((A + E) / 2);
        A = E;
    }
    if (Vertical) std::reverse(Centres.begin(), Centres.end());
    return Centres;
}

struct ExportRun {
    std::vector<String> Comments;
    std::vector<String> Errors;    // error reports: faults of the program
    std::vector<String> Messages;  // failures the writer meets
    std::vector<RDialogScriptCall> Dialogs;
    bool Asked() const { return Shown("ExecuteDialogYesNo"); }
    bool Confirmed() const { return Shown("ExecuteDialogConfirmFileName"); }
    bool Shown(const std::string& Routine) const {
        return std::any_of(Dialogs.begin(), Dialogs.end(), [&](const RDialogScriptCall& C) { return C.Routine == Routine; });
    }
};

// The export of T with O, its progress comments, the errors it reported and the dialogs it showed
// (an overwrite question answered with Overwrite, the confirmation closed). Saving is called as
// the picture begins to be written.
ExportRun Export(RenderTestWindow& T, const RDialogExportImageOption& O, const std::function<void()>& Saving = {},
                 bool Overwrite = true) {
    ExportRun Run;
    TDialogScript Script({DialogAnswer(Overwrite ? mrYes : mrNo), DialogAnswerOk()});
    T.Win.EditDraw->OnProgress = [&](const String&, const String& Comment, bool Done, bool&) {
        Run.Comments.push_back(Comment);
        if (Done && Saving) Saving();
    };
    const EErrorMessage SavedError = OnErrorMessage;
    OnErrorMessage = [&](const String& Caption, const String& Routine, const String& Text) {
        Run.Errors.push_back(Caption + u"|" + Routine + u"|" + Text);
    };
    const EFailureMessage SavedFailure = OnFailureMessage;
    OnFailureMessage = [&](const String& Text) { Run.Messages.push_back(Text); };
    T.Win.EditDraw->ExportImage(O);
    Run.Dialogs = Script.Calls();
    OnErrorMessage = SavedError;
    OnFailureMessage = SavedFailure;
    T.Win.EditDraw->OnProgress = nullptr;
    return Run;
}

RDialogExportImageOption ExportOption(const std::string& Folder, const char16_t* Name, int32_t Size) {
    RDialogExportImageOption O;
    O.Path = Utf8ToString(Folder);
    O.FileName = Name;
    O.ImageSize = Size;
    return O;
}

}  // namespace

// A document longer than one block: the picture is drawn block by block, the first block at the
// start of the writing (the right end in vertical writing, the top in horizontal writing), and
// the lines run on across the block boundary at their even pitch, each exactly once.
class ExportTwoBlocks : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(ExportImage, ExportTwoBlocks, testing::Bool());

TEST_P(ExportTwoBlocks, LinesRunOnAcrossTheBlocksFromTheStartOfTheWriting) {
    const bool Vertical = GetParam();
    TempFolder Folder("vellumo-export-");
    const int32_t Count = 1400;
    RenderTestWindow T(u"標準", MarkedParagraphs(Count), TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
        S.Vertical = Vertical;
        S.EditMarginVisible = true;
        // Only the markers are ink at the start of the lines.
        S.LineNoVisible = false;
    });
    const ExportRun Run = Export(T, ExportOption(Folder.path, u"long.png", 600));
    ASSERT_TRUE(Run.Errors.empty());
    const RWinNow& N = T.Win.Now;
    ASSERT_EQ(N.ExportDrawingBlockCount, 2);
    EXPECT_NE(std::find(Run.Comments.begin(), Run.Comments.end(), u"2 / 2"), Run.Comments.end());
    const TBitmap B = LoadPicture(Folder.path + "/long.png");
    if (HasFailure()) return;
    SaveLongPictureParts(B, Vertical, std::string("export_") + (Vertical ? "v_" : "h_"));
    EXPECT_GT(N.ExportImageHeight, MaxExportImageLength);
    EXPECT_EQ(Vertical ? B.Width() : B.Height(), N.ExportImageHeight);
    EXPECT_EQ(Vertical ? B.Height() : B.Width(), N.ExportImageWidth);
    // The markers stand at the start of their lines.
    const int32_t Along = Vertical ? B.Height() : B.Width();
    const std::vector<int32_t> Lines = InkLines(B, Vertical, 0, Along / 3);
    ASSERT_EQ(static_cast<int32_t>(Lines.size()), Count);
    const int32_t Across = Vertical ? B.Width() : B.Height();
    const int32_t First = Vertical ? Across - Lines.front() : Lines.front();
    const int32_t Pitch = std::abs(Lines[1] - Lines[0]);
    EXPECT_LT(First, Across / 20) << "the first line is not at the start of the picture";
    for (size_t I = 1; I < Lines.size(); ++I)
        EXPECT_NEAR(std::abs(Lines[I] - Lines[I - 1]), Pitch, 3) << "between lines " << I - 1 << " and " << I;
}

// A long document is exported whole whatever its style shows: on paper (whose pitch is not the
// picture's) and in partitions side by side (of which each block drew only the first), every
// line is in the picture once, the last before its end; the style's own paper and partitions are
// back afterwards.
TEST(ExportImage, LongDocumentWholeOnPaperAndInPartitions) {
    struct Row {
        const char16_t* Style;
        int32_t Count;
        bool Paper;  // the paper shown (else hidden)
    };
    for (const Row& C : {Row{u"標準", 1400, true}, Row{u"A4印刷", 1400, true}, Row{u"原稿用紙印刷", 600, true},
                         Row{u"原稿用紙印刷", 600, false}}) {
        SCOPED_TRACE(StringToUtf8(C.Style) + (C.Paper ? " on paper" : " without paper"));
        TempFolder Folder("vellumo-export-");
        RenderTestWindow T(C.Style, MarkedParagraphs(C.Count), TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            // Only the markers are ink at the start of the lines.
            S.LineNoVisible = false;
            S.PaperVisible = C.Paper;
        });
        const RWorkStyle& S = T.Win.MainWork()->WorkStyle;
        const bool Vertical = S.Vertical;
        const int32_t Partitions = S.PartitionCount;
        const ExportRun Run = Export(T, ExportOption(Folder.path, u"long.png", 600));
        ASSERT_TRUE(Run.Errors.empty());
        EXPECT_GE(T.Win.Now.ExportDrawingBlockCount, 2);
        EXPECT_EQ(S.PaperVisible, C.Paper);
        EXPECT_EQ(S.PartitionCount, Partitions);
        const TBitmap B = LoadPicture(Folder.path + "/long.png");
        if (B.Empty()) continue;
        const int32_t Along = Vertical ? B.Height() : B.Width();
        const int32_t Across = Vertical ? B.Width() : B.Height();
        // The runs of one line's small glyphs (a kana's parts apart) are one line: runs closer than
        // half the pitch the picture was sized for are merged.
        const int32_t Near = Across / (C.Count + 2) / 2;
        std::vector<int32_t> Lines;
        for (int32_t Run : InkLines(B, Vertical, 0, Along / 3))
            if (Lines.empty() || std::abs(Run - Lines.back()) > Near) Lines.push_back(Run);
        EXPECT_EQ(static_cast<int32_t>(Lines.size()), C.Count);
        if (Lines.empty()) continue;
        const int32_t LastFromEnd = Vertical ? Lines.back() : Across - Lines.back();
        EXPECT_GT(LastFromEnd, 0) << "the last line is past the picture's end";
    }
}

// A table longer than one block: the rows run on across the block boundary, each exactly once,
// as the lines of plain text do.
TEST(ExportImage, TableRowsRunOnAcrossTheBlocks) {
    TempFolder Folder("vellumo-export-");
    const int32_t Count = 700;
    std::vector<String> Text;
    for (int32_t I = 0; I < Count; ++I) {
        Text.push_back(u"/");
        Text.push_back(Marker(I));
        Text.push_back(u"//");
        Text.push_back(u"台詞");
    }
    RenderTestWindow T(u"アフレコ台本", Text, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.LineNoVisible = false; });
    ASSERT_TRUE(T.Work().WorkStyle.CellEnable);
    const bool Vertical = T.Work().WorkStyle.Vertical;
    ASSERT_TRUE(Export(T, ExportOption(Folder.path, u"table.png", 600)).Errors.empty());
    ASSERT_GE(T.Win.Now.ExportDrawingBlockCount, 2);
    const TBitmap B = LoadPicture(Folder.path + "/table.png");
    if (HasFailure()) return;
    SaveLongPictureParts(B, Vertical, "export_table_");
    // The names grow from four characters (rows 0-9) to six (rows 100 on), so along the picture
    // each name reaches at least as far down its cell as the one before; a block that started the
    // table again would show short names after long ones.
    const int32_t Across = Vertical ? B.Width() : B.Height(), Along = Vertical ? B.Height() : B.Width();
    auto Ink = [&](int32_t A, int32_t L) { return ::IsInk(Vertical ? B.Pixel(A, L) : B.Pixel(L, A)); };
    // The rules across the rows (the table's edge, the border between the two cells).
    std::vector<int32_t> Rules;
    for (int32_t L = 0; L < Along; ++L) {
        int32_t Count = 0;
        for (int32_t A = 0; A < Across; A += 7) Count += Ink(A, L) ? 1 : 0;
        if (Count * 7 > Across / 2) Rules.push_back(L);
    }
    ASSERT_GE(Rules.size(), 2u);
    const int32_t Low = Rules.front() + 3;
    int32_t High = Low;
    for (int32_t L : Rules)
        if (L > Low + 20) {
            High = L - 2;
            break;
        }
    ASSERT_GT(High, Low);
    std::vector<int32_t> Reach;  // per name, in reading order: the farthest ink down its cell
    int32_t Run = -1;
    for (int32_t I = 0; I < Across; ++I) {
        const int32_t A = Vertical ? Across - 1 - I : I;
        int32_t Count = 0, Far = -1;
        for (int32_t L = Low; L < High; ++L)
            if (Ink(A, L)) {
                ++Count;
                Far = L;
            }
        const bool Glyph = Count > 0 && Count < (High - Low) * 4 / 5;  // not a rule between rows
        if (Glyph) {
            if (Run < 0) Reach.push_back(Far);
            else Reach.back() = std::max(Reach.back(), Far);
            Run = Far;
        } else {
            Run = -1;
        }
    }
    EXPECT_EQ(static_cast<int32_t>(Reach.size()), Count);
    for (size_t I = 1; I < Reach.size(); ++I)
        ASSERT_GE(Reach[I], Reach[I - 1] - 3) << "name " << I << " is shorter than the one before";
}

// A transparent PNG draws no page ground: what no character touched stays transparent, and the
// pane gets its back colour back afterwards. Opaque kinds show the back colour there.
TEST(ExportImage, TransparentPngLeavesTheGroundTransparentAndRestoresTheBackColour) {
    struct Case {
        TImageFileKind Kind;
        bool Transparent;
        const char16_t* Name;
        bool GroundClear;
        const char* Confirmation;
    };
    const Case Cases[] = {
        {ifkPng, true, u"clear.png", true, "PNGファイルを保存しました。"},
        {ifkPng, false, u"opaque.png", false, "PNGファイルを保存しました。"},
        {ifkBitmap, true, u"clear.bmp", false, "ビットマップファイルを保存しました。"},  // a bitmap file has no alpha
    };
    TempFolder Folder("vellumo-export-");
    RenderTestWindow T(u"縦書き", {u"吾輩は猫である。", u"名前はまだ無い。"});
    const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
    for (const Case& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Name));
        RDialogExportImageOption O = ExportOption(Folder.path, C.Name, 600);
        O.ImageFileKind = C.Kind;
        O.TransparentBack = C.Transparent;
        const ExportRun Run = Export(T, O);
        ASSERT_TRUE(Run.Errors.empty());
        // The writer is told what was written and where.
        ASSERT_EQ(Run.Dialogs.size(), 1u);
        EXPECT_EQ(Run.Dialogs[0].Routine, "ExecuteDialogConfirmFileName");
        EXPECT_EQ(StringToUtf8(Run.Dialogs[0].Mes), C.Confirmation);
        EXPECT_EQ(StringToUtf8(Run.Dialogs[0].Title), Folder.path + "/" + StringToUtf8(C.Name));
        EXPECT_EQ(T.Work().WorkStyle.NormalFontBackColor, Back);
        const TBitmap B = LoadPicture(Folder.path + "/" + StringToUtf8(C.Name));
        if (HasFailure()) return;
        // The middle of the picture: below the two short columns, inside the text area.
        const TAlphaColor Ground = B.Pixel(B.Width() / 2, B.Height() / 2);
        if (C.GroundClear)
            EXPECT_EQ(Ground >> 24, 0u);
        else
            EXPECT_EQ(Ground | 0xFF000000u, Back | 0xFF000000u);
        // The characters are there, opaque.
        EXPECT_FALSE(InkLines(B, true, B.Height() / 8, B.Height() / 3).empty());
        if (C.Kind == ifkPng && C.Transparent && std::getenv("RENDER_TEST_PNG_DIR"))
            B.SaveToPngFile(Utf8ToString(std::string(std::getenv("RENDER_TEST_PNG_DIR")) + "/export_clear.png"));
    }
    // The window draws its pane as before.
    T.Render();
    EXPECT_EQ(T.Image.Pixel(T.Image.Width() / 2, T.Image.Height() / 2) | 0xFF000000u, Back | 0xFF000000u);
}

// A short document exported with a wrap line: the line beside the text stops with the text, as
// the wrap-out area does; the picture's rest beyond the last line shows no rule.
TEST(ExportImage, WrapLineEndsWithTheText) {
    for (const bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        TempFolder Folder("vellumo-export-");
        const TAlphaColor Red = 0xFFE00000;
        RenderTestWindow T(u"標準", {u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。"},
                           TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
                               S.Vertical = Vertical;
                               S.WrapKind = wrLength;
                               S.WrapHankakuLength = 20;
                               S.WraplineVisible = true;
                               S.WraplineLineProperty.LineKind = lkSolid;
                               S.WraplineLineProperty.LineWidth = 3;
                               S.WraplineLineProperty.Color = Red;
                               S.LineNoVisible = false;
                           });
        ASSERT_TRUE(Export(T, ExportOption(Folder.path, u"wrap.png", 600)).Errors.empty());
        const TBitmap B = LoadPicture(Folder.path + "/wrap.png");
        if (HasFailure()) return;
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            B.SaveToPngFile(Utf8ToString(std::string(Dir) + (Vertical ? "/export_wrapline_v.png" : "/export_wrapline_h.png")));
        // The rule's extent along the lines' progression, and the text's.
        const auto IsRed = [](TAlphaColor C) { return ((C >> 16) & 255) > 180 && ((C >> 8) & 255) < 90 && (C & 255) < 90; };
        const TAlphaColor WrapOut = T.Work().WorkStyle.WrapOutBackColor | 0xFF000000u;
        int32_t RuleFar = -1, AreaFar = -1;  // farthest from the start of the writing
        for (int32_t Y = 0; Y < B.Height(); ++Y)
            for (int32_t X = 0; X < B.Width(); ++X) {
                const TAlphaColor C = B.Pixel(X, Y);
                const int32_t Across = Vertical ? B.Width() - 1 - X : Y;
                if (IsRed(C)) RuleFar = std::max(RuleFar, Across);
                else if ((C | 0xFF000000u) == WrapOut) AreaFar = std::max(AreaFar, Across);
            }
        ASSERT_GE(RuleFar, 0) << "no wrap line";
        ASSERT_GE(AreaFar, 0) << "no wrap-out area";
        EXPECT_LE(RuleFar, AreaFar + 1) << "the wrap line runs on past the text";
    }
}

// A manuscript sheet exported as the screen shows it: the grid of twenty squares fills the
// picture's line length less its margins (the style fits its font to that length) and stands on
// every line slot of the picture, used or not, as the screen draws it on every column.
TEST(ExportImage, ManuscriptGridFillsThePicture) {
    for (const bool Vertical : {true, false}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        TempFolder Folder("vellumo-export-");
        const TAlphaColor Grid = 0xFF00C000;
        RenderTestWindow T(u"原稿用紙", {u"吾輩は猫である。名前はまだ無い。", u"どこで生れたかとんと見当がつかぬ。"},
                           TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
                               S.Vertical = Vertical;
                               S.GaplineLineProperty.Color = Grid;
                               S.LineNoVisible = false;
                           });
        const int32_t Size = 900;
        ASSERT_TRUE(Export(T, ExportOption(Folder.path, u"sheet.png", Size)).Errors.empty());
        const TBitmap B = LoadPicture(Folder.path + "/sheet.png");
        if (B.Empty()) continue;
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            B.SaveToPngFile(Utf8ToString(std::string(Dir) + (Vertical ? "/export_sheet_v.png" : "/export_sheet_h.png")));
        const auto IsGrid = [](TAlphaColor C) {
            return ((C >> 8) & 255) > 150 && ((C >> 16) & 255) < 90 && (C & 255) < 90;
        };
        int32_t AlongLow = INT32_MAX, AlongHigh = -1, AcrossLow = INT32_MAX, AcrossHigh = -1;
        for (int32_t Y = 0; Y < B.Height(); ++Y)
            for (int32_t X = 0; X < B.Width(); ++X)
                if (IsGrid(B.Pixel(X, Y))) {
                    AlongLow = std::min(AlongLow, Vertical ? Y : X);
                    AlongHigh = std::max(AlongHigh, Vertical ? Y : X);
                    AcrossLow = std::min(AcrossLow, Vertical ? X : Y);
                    AcrossHigh = std::max(AcrossHigh, Vertical ? X : Y);
                }
        ASSERT_GE(AlongHigh, 0) << "no grid";
        // The margins as the layout takes them: along the lines from the line length, across them
        // added to the picture's length.
        const RWorkStyle& S = T.Work().WorkStyle;
        const int32_t Line = Vertical ? B.Height() : B.Width(), Across = Vertical ? B.Width() : B.Height();
        const auto Part = [](int32_t L, float R) { return static_cast<int32_t>(L * R); };
        const int32_t Text = Vertical ? Line - Part(Line, S.EditMarginTop) - Part(Line, S.EditMarginBottom)
                                      : Line - Part(Line, S.EditMarginLeft) - Part(Line, S.EditMarginRight);
        const int32_t Lines = Across - Part(Size, S.EditMarginTop) - Part(Size, S.EditMarginBottom);
        // (A line keeps room for a hanging character after its squares.)
        EXPECT_GE(AlongHigh - AlongLow, Text * 85 / 100) << "the grid is " << AlongHigh - AlongLow << " of " << Text;
        EXPECT_GE(AcrossHigh - AcrossLow, Lines * 9 / 10) << "the grid is " << AcrossHigh - AcrossLow << " of " << Lines;
    }
}

// A write that fails is told as a message naming the file and the system's reason (never as an
// error report, and a full disk never as "the file may be open elsewhere"), and leaves an older
// file of the name as it was; declining to overwrite writes nothing. No scratch file is left
// beside the target.
TEST(ExportImage, FailedWriteKeepsTheOldFileAndReportsIt) {
    enum TFault { fNone, fSizeLimit, fFullDisk };
    struct Case {
        const char* What;
        TImageFileKind Kind;
        const char16_t* Name;
        bool Old;              // an older file of the name exists
        bool Overwrite;        // the answer to the overwrite question
        TFault Fault;
        bool Fails;            // the write fails and is told
        const char16_t* Reason = u"";
    };
    const std::u16string Long(300, u'a');
    const Case Cases[] = {
        {"png, file-size limit", ifkPng, u"old.png", true, true, fSizeLimit, true, u"ファイルが大きすぎます。"},
        {"jpeg, file-size limit", ifkJpeg, u"old.jpg", true, true, fSizeLimit, true, u"ファイルが大きすぎます。"},
        {"bitmap, full disk", ifkBitmap, u"old.bmp", true, true, fFullDisk, true, u"ディスクの空き容量が足りません。"},
        {"png, full disk", ifkPng, u"new.png", false, true, fFullDisk, true, u"ディスクの空き容量が足りません。"},
        {"bitmap into a missing folder", ifkBitmap, u"missing/new.bmp", false, true, fNone, true,
         u"保存先のフォルダーが見つかりません。"},
        {"png, a name too long", ifkPng, nullptr, false, true, fNone, true, u"ファイル名が長すぎます。"},
        {"overwrite declined", ifkPng, u"old.png", true, false, fNone, false},
        {"png over an old file", ifkPng, u"old.png", true, true, fNone, false},
    };
    RenderTestWindow T(u"縦書き", {u"吾輩は猫である。"});
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TempFolder Folder("vellumo-export-");
        std::string Place = Folder.path;
        const std::u16string Name = C.Name ? std::u16string(C.Name) : Long + u".png";
        const std::string File = Place + "/" + StringToUtf8(Name);
        const std::string OldText = "an older picture";
        if (C.Old) std::ofstream(File) << OldText;
        RDialogExportImageOption O = ExportOption(Place, Name.c_str(), 600);
        O.ImageFileKind = C.Kind;
        ExportRun Run;
        {
            FileSizeLimit Limit(C.Fault == fSizeLimit ? 64 : RLIM_INFINITY);
            if (C.Fault == fSizeLimit && !Limit.Active()) GTEST_SKIP() << "the file-size limit cannot be set";
            if (C.Fault == fFullDisk) Vcl_WriteFailureHook = [] { return ENOSPC; };
            Run = Export(T, O, {}, C.Overwrite);
            Vcl_WriteFailureHook = nullptr;
        }
        EXPECT_EQ(Run.Asked(), C.Old);
        EXPECT_TRUE(Run.Errors.empty()) << "no error report";
        if (C.Fails) {
            ASSERT_EQ(Run.Messages.size(), 1u);
            EXPECT_EQ(Run.Messages[0], u"「" + Utf8ToString(File) + u"」を保存できませんでした。" + C.Reason)
                << StringToUtf8(Run.Messages[0]);
        } else {
            EXPECT_TRUE(Run.Messages.empty());
        }
        std::ifstream In(File);
        std::stringstream Content;
        Content << In.rdbuf();
        const bool Written = !C.Fails && C.Overwrite;
        EXPECT_EQ(Run.Confirmed(), Written) << "only a written picture is confirmed";
        if (Written)
            EXPECT_GT(LoadPicture(File).Width(), 0);
        else if (C.Old)
            EXPECT_EQ(Content.str(), OldText);
        else
            EXPECT_FALSE(In.is_open());
        const std::string Left = CommandOutput("ls -A '" + Place + "'");
        EXPECT_EQ(Left, C.Old || Written ? StringToUtf8(Name) + "\n" : "") << Left;
    }
}

// An export killed at random moments while its picture is encoded and written: the older file of
// the name stays byte for byte as it was, or is the whole new picture (a kill after the export
// completed); nothing torn is ever under its name. The next export removes what a killed one left.
TEST(ExportImage, KilledExportLeavesTheOldFileWhole) {
    TempFolder Folder("vellumo-exportkill-");
    RenderTestWindow T(u"縦書き", MarkedParagraphs(150));
    const std::string File = Folder.path + "/out.png";
    const std::string Old = "an older picture of this name";
    const RDialogExportImageOption O = ExportOption(Folder.path, u"out.png", 600);
    std::string New;
    Vcl_SetModalDialogHook([] { Vcl_AnswerActiveModalDialog(true); });
    const KillTally Tally = KillAtRandomMoments(
        "image exports", [&] { WriteAll(File, Old); },
        [&](const std::function<void()>& Ready) { return Export(T, O, Ready).Errors.empty(); },
        [&] {
            New = ReadAll(File);
            EXPECT_NE(New, Old);
            EXPECT_GT(LoadPicture(File).Width(), 0);
        },
        [&] {
            const std::string Left = ReadAll(File);
            return Left == Old || Left == New;
        });
    Vcl_SetModalDialogHook(nullptr);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Tally.Broken, 0);
    EXPECT_GT(Tally.Killed, 0);
    Vcl_SetModalDialogHook([] { Vcl_AnswerActiveModalDialog(true); });
    EXPECT_TRUE(Export(T, O).Errors.empty());
    Vcl_SetModalDialogHook(nullptr);
    EXPECT_TRUE(ReadAll(File) == New);
    EXPECT_EQ(CommandOutput("ls -A '" + Folder.path + "'"), "out.png\n");
}

// An export over an existing picture keeps what a document save keeps: the file's owner, group
// and mode (root exporting a user's file, a picture shared through a group) and its other hard
// links, which show the new picture.
TEST(ExportImage, ExportKeepsOwnerGroupModeAndLinksOfTheTarget) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    struct Case {
        const char* What;
        uid_t Owner;
        gid_t Group;
        mode_t Mode;
        bool Linked;
    };
    const Case Cases[] = {
        {"a user's picture exported by root", 1234, 1234, 0644, false},
        {"a picture shared through a group", 1234, 4000, 0660, false},
        {"a hard-linked picture", 0, 0, 0644, true},
    };
    RenderTestWindow T(u"縦書き", {u"吾輩は猫である。"});
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TempFolder Folder("vellumo-export-");
        const std::string File = Folder.path + "/shared.png", Other = Folder.path + "/linked.png";
        WriteAll(File, "an older picture");
        ASSERT_EQ(::chown(File.c_str(), C.Owner, C.Group), 0);
        ASSERT_EQ(::chmod(File.c_str(), C.Mode), 0);
        if (C.Linked) { ASSERT_EQ(::link(File.c_str(), Other.c_str()), 0); }
        Vcl_SetModalDialogHook([] { Vcl_AnswerActiveModalDialog(true); });
        const ExportRun Run = Export(T, ExportOption(Folder.path, u"shared.png", 600));
        Vcl_SetModalDialogHook(nullptr);
        EXPECT_TRUE(Run.Errors.empty());
        struct stat St;
        ASSERT_EQ(::stat(File.c_str(), &St), 0);
        EXPECT_EQ(St.st_uid, C.Owner);
        EXPECT_EQ(St.st_gid, C.Group);
        EXPECT_EQ(St.st_mode & 07777, C.Mode);
        EXPECT_EQ(St.st_nlink, C.Linked ? 2u : 1u);
        EXPECT_GT(LoadPicture(File).Width(), 0);
        if (C.Linked) { EXPECT_TRUE(ReadAll(Other) == ReadAll(File)) << "the other link keeps the older picture"; }
        EXPECT_EQ(CommandOutput("ls -A '" + Folder.path + "'"), C.Linked ? "linked.png\nshared.png\n" : "shared.png\n");
    }
}

// The ほととぎす passage printed in each family of print styles (the reading style's line space,
// horizontal and vertical A4, tiers, the manuscript paper both ways, a script): on the page
// picture every dot sits beside its own character as on the screen, in its own line's half of
// the line space, the places scaled from the printer's dots to the picture's pixels. Line numbers
// are off (a paper's line-number column is no part of this).
TEST(DrawPrint, EmphasisDotsSitInTheirOwnLinesSpaceOnPaper) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    constexpr int32_t Resolution = 200;
    for (const char16_t* Style : {u"読書", u"A4印刷", u"A4縦書き3段", u"原稿用紙印刷", u"原稿用紙印刷横書き", u"台本印刷"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        TempFolder Folder("vellumo-drawprint-");
        RenderTestWindow T(Style, render_checks::HototogisuPassage(), TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
            S.AozoraMarkupEnable = true;
            S.LineNoVisible = false;
        });
        const std::string File = Folder.path + "/dots.pdf";
        std::vector<render_checks::RDotPlace> Places;
        {
            PdfPrintJob Job(T, File, 1, 1);
            ASSERT_EQ(Job.Print(1, 1), 1);
            Places = render_checks::DotPlaces(T, static_cast<double>(Resolution) / PrinterDpi);
            ASSERT_TRUE(Job.End());
        }
        EXPECT_EQ(Places.size(), 14u);
        const std::string Picture = Folder.path + "/page";
        CommandOutput("pdftoppm -r " + std::to_string(Resolution) + " -f 1 -l 1 -singlefile -png '" + File + "' '" +
                      Picture + "'");
        const TBitmap Page = LoadPicture(Picture + ".png");
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            Page.SaveToPngFile(Utf8ToString(std::string(Dir) + "/print_dots_" + StringToUtf8(Style) + ".png"));
        render_checks::ExpectDotsBesideTheirCharacters(Page, Places, T.Work().WorkStyle.Vertical, 0xFFFFFFFF);
    }
}

// The PDF printer draws with the same text engine as the screen: the leading corrections a
// print-to-PDF driver of another platform needs are not applied to vertical text.
TEST(DrawPrint, PdfPrinterKeepsTheLeadingsOfOtherPrinters) {
    RenderTestWindow T(u"A4縦書き3段", {u"吾輩は《《猫》》である。"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.BotenGothicFontName = u"游ゴシック";
        S.BotenMincyoFontName = u"游明朝";
    });
    const TAllDrawPlatform SavedPlatform = DrawPlatform;
    const String SavedPrinter = CurrentPrinterName;
    DrawPlatform = dpPrint;
    auto Leadings = [&](const String& Printer) {
        CurrentPrinterName = Printer;
        T.Win.ReflectWinStyle(true);
        return std::pair{T.Now().BotenGothicLeading, T.Now().BotenMincyoLeading};
    };
    const auto Pdf = Leadings(PrintToPdfPrinterName);
    const auto Other = Leadings(u"事務所のプリンター");
    DrawPlatform = SavedPlatform;
    CurrentPrinterName = SavedPrinter;
    T.Win.ReflectWinStyle(true);
    EXPECT_EQ(Pdf.first.X, Other.first.X);
    EXPECT_EQ(Pdf.first.Y, Other.first.Y);
    EXPECT_EQ(Pdf.second.X, Other.second.X);
    EXPECT_EQ(Pdf.second.Y, Other.second.Y);
}

// --- Emphasis dots on paper --------------------------------------------------------------------

// A paragraph whose Aozora note marks a word on the paper's first line, on its second, over the
// end of its first line, of a tier's last line (into the next tier's first) and of the paper's
// last line (the next paper printed alone), vertical and horizontal: on the page picture each
// marked character has its dot beside it (in the space before its line, where the screen puts
// it) and the other characters none.
TEST(DrawPrint, EmphasisDotsStandBesideTheirWordOnPaper) {
    if (!PopplerPresent()) GTEST_SKIP() << "poppler-utils absent (scripts/setup installs them)";
    const String Word = u"へっつい";
    enum TWhere { wFirstLine, wSecondLine, wOverLineEnd, wOverTierEnd, wOverPaperEnd };
    struct Case {
        const char* What;
        const char16_t* Style;
        bool Vertical;
        TWhere Where;
    };
    const Case Cases[] = {
        {"vertical, first line", u"A4縦書き3段", true, wFirstLine},
        {"vertical, second line", u"A4縦書き3段", true, wSecondLine},
        {"vertical, over the first line's end", u"A4縦書き3段", true, wOverLineEnd},
        {"vertical, over the first tier's end", u"A4縦書き3段", true, wOverTierEnd},
        {"vertical, over the paper's end", u"A4縦書き3段", true, wOverPaperEnd},
        {"horizontal, first line", u"A4印刷", false, wFirstLine},
        {"horizontal, second line", u"A4印刷", false, wSecondLine},
        {"horizontal, over the first line's end", u"A4印刷", false, wOverLineEnd},
        {"horizontal, over the paper's end", u"A4印刷", false, wOverPaperEnd},
    };
    constexpr int32_t Resolution = 200;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TempFolder Folder("vellumo-drawprint-");
        auto Window = [&](const String& Text) {
            return std::make_unique<RenderTestWindow>(C.Style, std::vector<String>{Text}, TRect{0, 0, 1200, 900},
                                                      [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
        };
        // The characters of a printed line and the lines of a tier and of a page, measured on a
        // plain paragraph longer than a page.
        int32_t PerLine = 0, TierLines = 0, PageLines = 0;
        {
            auto Plain = Window(String(20000, u'あ'));
            PdfPrintJob Job(*Plain, Folder.path + "/plain.pdf", 1, 1);
            const RPageRects& Page = Plain->Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0);
            for (const RPartitionRects& P : Page.PartitionsRects)
                for (const RLineRects& L : P.LinesRects) {
                    if (!L.Enable || L.StringNo < 0 || L.IsLineBottomOver) continue;
                    if (PageLines++ == 0) PerLine = L.CharLength;
                    TierLines += &P == &Page.PartitionsRects.front();
                }
            ASSERT_EQ(Plain->Now().PaperDivideCount, 1);
        }
        ASSERT_GT(PerLine, 6);
        // The line the word starts on (of all the paragraph's lines), the paper printed, and the
        // word's characters and lines (on that paper) that carry dots.
        const int32_t Line = C.Where == wSecondLine    ? 1
                             : C.Where == wOverTierEnd  ? TierLines - 1
                             : C.Where == wOverPaperEnd ? PageLines - 1
                                                        : 0;
        const bool Over = C.Where == wOverLineEnd || C.Where == wOverTierEnd || C.Where == wOverPaperEnd;
        const int32_t Sheet = C.Where == wOverPaperEnd ? 2 : 1;
        const int32_t LineOnSheet = Line - (Sheet - 1) * PageLines;
        const std::set<int32_t> ExpectedLines =
            C.Where == wOverPaperEnd ? std::set<int32_t>{0}
            : Over                   ? std::set<int32_t>{LineOnSheet, LineOnSheet + 1}
                                     : std::set<int32_t>{LineOnSheet};
        const int32_t Before = Line * PerLine + (Over ? PerLine - 2 : 3);
        const String Text =
            String(static_cast<size_t>(Before), u'あ') + Word + u"［＃「へっつい」に傍点］の中へ押し込んだりする。";
        auto T = Window(Text);
        const std::string File = Folder.path + "/marked.pdf";
        struct Mark {
            TRect Side;  // in the page picture's pixels
            bool Marked;
            int32_t Line;
            String Char;
        };
        std::vector<Mark> Marks;
        {
            PdfPrintJob Job(*T, File, Sheet, Sheet);
            ASSERT_EQ(Job.Print(Sheet, Sheet), 1);
            ASSERT_EQ(T->Work().WorkStyle.Vertical, C.Vertical);
            const double K = static_cast<double>(Resolution) / PrinterDpi;
            auto Scaled = [K](const TRect& R) {
                return TRect{static_cast<int32_t>(R.Left * K), static_cast<int32_t>(R.Top * K),
                             static_cast<int32_t>(std::ceil(R.Right * K)), static_cast<int32_t>(std::ceil(R.Bottom * K))};
            };
            int32_t Index = 0;
            for (const RLineRects* L : render_checks::PageLines(T->Win)) {
                for (int32_t i = 1; i <= L->CharLength; ++i) {
                    const RViewChar VC = render_checks::CharOf(*T, *L, i);
                    Marks.push_back(Mark{Scaled(render_checks::EmphasisSide(*T, L->CharRects[i])),
                                         VC.Status.Contains(csBoten), Index, VC.OneChar});
                }
                ++Index;
            }
            ASSERT_TRUE(Job.End());
        }
        const std::string Picture = Folder.path + "/page";
        CommandOutput("pdftoppm -r " + std::to_string(Resolution) + " -singlefile -png '" + File + "' '" + Picture + "'");
        const TBitmap Page = LoadPicture(Picture + ".png");
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            Page.SaveToPngFile(Utf8ToString(std::string(Dir) + "/print_emphasis_" + std::to_string(&C - Cases) + ".png"));
        String Marked;
        std::set<int32_t> MarkedLines;
        for (const Mark& M : Marks) {
            EXPECT_EQ(render_checks::InkRunsAlong(Page, M.Side, 0xFFFFFFFF, C.Vertical), M.Marked ? 1 : 0)
                << "line " << M.Line << " " << StringToUtf8(M.Char);
            if (!M.Marked) continue;
            Marked += M.Char;
            MarkedLines.insert(M.Line);
        }
        if (C.Where == wOverPaperEnd) {
            // The sheet begins with the word's last characters (where the line-breaking rules
            // split it), each with its dot.
            ASSERT_FALSE(Marked.empty());
            EXPECT_LT(Marked.size(), Word.size());
            EXPECT_TRUE(Word.ends_with(Marked)) << StringToUtf8(Marked);
            String Head;
            for (size_t I = 0; I < Marked.size() && I < Marks.size(); ++I) Head += Marks[I].Char;
            EXPECT_EQ(StringToUtf8(Head), StringToUtf8(Marked));
        } else {
            EXPECT_EQ(StringToUtf8(Marked), StringToUtf8(Word));
        }
        EXPECT_EQ(MarkedLines, ExpectedLines);
    }
}
