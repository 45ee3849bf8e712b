#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DrawTestImage.h"
#include "TestFiles.h"
#include "drawing/All_Draw.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_Print.h"

namespace {

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\f' && c != '\t') out += c;
    return out;
}

}  // namespace

// A print job to the program's PDF printer: two pages of vertical text in two fonts. The file
// has both pages, both fonts embedded, and the text can be read back out of it.
TEST(AllDrawPrint, VerticalTextToPdf) {
    if (CommandOutput("command -v pdftotext pdffonts").empty()) GTEST_SKIP() << "poppler tools absent";
    TempFolder folder("vellumo-print-");
    const std::string file = folder.path + "/vertical.pdf";
    ASSERT_TRUE(Vcl_SetPrinterDevice(RPrinterDevice{PrintToPdfPrinterName, u"PDF", Utf8ToString(file), {9, true, 1}}));
    std::unique_ptr<TCanvas> canvas = NewPrinterCanvas();
    const TAllDrawPlatform kept = DrawPlatform;
    DrawPlatform = dpPrint;
    const int32_t size = 100;  // dots at 600 per inch: 12 points
    struct Page {
        const char16_t* Font;
        const char16_t* Columns[2];
    };
    const Page pages[] = {
        {u"IPAMincho", {u"吾輩は猫である。", u"名前はまだ無い。"}},
        {u"IPAexGothic", {u"何でも薄暗い", u"じめじめした所で。"}},
    };
    ASSERT_TRUE(AllDrawBegin(canvas.get(), TRect{0, 0, canvas->Width(), canvas->Height()}));
    for (size_t p = 0; p < std::size(pages); ++p) {
        if (p > 0) {
            ASSERT_TRUE(canvas->NewPage());
        }
        int32_t x = canvas->Width() - 600;
        for (const char16_t* column : pages[p].Columns) {
            AllDrawTextOut(column, x, 600, true, pages[p].Font, size, 0xFF000000, 1);
            x -= 2 * size;
        }
    }
    AllDrawEnd();
    DrawPlatform = kept;

    const std::string fonts = CommandOutput("pdffonts '" + file + "'");
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("IPAexGothic"), std::string::npos) << fonts;
    size_t fontLines = 0;
    size_t at = fonts.find("------");
    for (size_t line = fonts.find('\n', at); line != std::string::npos && line + 1 < fonts.size();
         line = fonts.find('\n', line + 1)) {
        const std::string row = fonts.substr(line + 1, fonts.find('\n', line + 1) - line - 1);
        if (row.empty()) continue;
        ++fontLines;
        EXPECT_NE(row.find(" yes "), std::string::npos) << "not embedded: " << row;
    }
    EXPECT_GE(fontLines, 2u);
    for (int page : {1, 2}) {
        const std::string text = WithoutBlanks(
            CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + file + "' -"));
        for (const char16_t* column : pages[page - 1].Columns) {
            // Punctuation in its vertical form reads back as its vertical presentation form, and
            // the toolkit's PDF writer reads a kanji that shares its glyph with a Kangxi radical
            // (見, 生) back as the radical: the texts here have neither.
            String words = column;
            std::erase(words, u'。');
            EXPECT_NE(text.find(StringToUtf8(words)), std::string::npos) << text;
        }
    }
    EXPECT_EQ(CommandOutput("pdfinfo '" + file + "' | grep '^Pages:' | tr -s ' '"), "Pages: 2\n");
}

// A drawing cut to a clip of its own (a line number in its cell: the state kept, the clip set,
// the state brought back) leaves the page the clip it had before: none, or the page's own. What
// is drawn after it on the PDF is cut by that clip alone.
TEST(AllDrawPrint, ClipOfAClippedDrawingEndsWithIt) {
    if (CommandOutput("command -v pdftoppm").empty()) GTEST_SKIP() << "poppler tools absent";
    TempFolder folder("vellumo-print-");
    const std::string file = folder.path + "/clips.pdf";
    ASSERT_TRUE(Vcl_SetPrinterDevice(RPrinterDevice{PrintToPdfPrinterName, u"PDF", Utf8ToString(file), {9, true, 1}}));
    std::unique_ptr<TCanvas> canvas = NewPrinterCanvas();
    const TAllDrawPlatform kept = DrawPlatform;
    DrawPlatform = dpPrint;
    // Squares of an inch (600 dots) along the top of the sheet: the clipped one, then the others.
    auto square = [](int32_t i) { return TRectF{600.0f + i * 900, 600, 1200.0f + i * 900, 1200}; };
    const TRectF page{0, 0, 2400, 3000};  // the page's own clip on the second sheet: squares 0 and 1
    ASSERT_TRUE(AllDrawBegin(canvas.get(), TRect{0, 0, canvas->Width(), canvas->Height()}));
    for (int sheet = 0; sheet < 2; ++sheet) {
        if (sheet == 1) {
            ASSERT_TRUE(canvas->NewPage());
            canvas->SetClipRect(page);
        }
        canvas->SaveState();
        canvas->SetClipRect(square(0));
        canvas->FillRect(square(0), 0xFF000000, 1);
        canvas->RestoreState();
        canvas->FillRect(square(1), 0xFF000000, 1);
        canvas->FillRect(square(2), 0xFF000000, 1);
    }
    canvas->ResetClip();
    AllDrawEnd();
    DrawPlatform = kept;

    for (int sheet = 0; sheet < 2; ++sheet) {
        SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
        const std::string picture = folder.path + "/sheet" + std::to_string(sheet);
        const std::string n = std::to_string(sheet + 1);
        CommandOutput("pdftoppm -r 60 -f " + n + " -l " + n + " -singlefile -png '" + file + "' '" + picture + "'");
        TBitmap image;
        ASSERT_TRUE(image.LoadFromFile(Utf8ToString(picture + ".png")));
        for (int32_t i = 0; i < 3; ++i) {
            const TRectF r = square(i);
            const TAlphaColor centre = image.Pixel(static_cast<int32_t>((r.Left + r.Right) / 20),
                                                   static_cast<int32_t>((r.Top + r.Bottom) / 20));
            const bool inked = (centre & 0xFFFFFF) < 0x404040;
            EXPECT_EQ(inked, sheet == 0 || r.Right <= page.Right) << "square " << i;
        }
    }
}
