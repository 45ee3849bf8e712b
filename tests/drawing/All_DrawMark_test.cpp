#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DrawTestImage.h"
#include "TestFiles.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "drawing/Unit_EmojiCash.h"
#include "drawing/Unit_ReturnEofTab.h"
#include "drawing/Vcl_Draw_DirectWrite.h"
#include "drawing/Vcl_Draw_Gdi.h"
#include "platform/Vcl_Print.h"

namespace {

int Width(const TRect& r) { return r.Right - r.Left; }
int Height(const TRect& r) { return r.Bottom - r.Top; }

bool Colourful(TAlphaColor c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return std::max({r, g, b}) - std::min({r, g, b}) > 80;
}

}  // namespace

// The return mark ↓ stands in horizontal writing and is turned to point to the next column (←)
// in vertical writing, on both platforms; it lands near its cell.
TEST(AllDrawMark, ReturnMarkInBothDirections) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        for (bool vertical : {false, true}) {
            TDrawImage image(120, 120);
            image.Draw(platform, [&] { AllDrawReturnMark(0, 40, 40, vertical, 40, 0xFF000000, 1); });
            const std::string name = std::string("mark-return-") + (platform == dpGdi ? "gdi" : "dw") +
                                     (vertical ? "-v" : "-h");
            image.Save(name);
            const TRect box = image.InkBox();
            SCOPED_TRACE(name);
            ASSERT_GT(image.InkCount(), 20);
            if (vertical) {
                EXPECT_GT(Width(box), Height(box));
            } else {
                EXPECT_GT(Height(box), Width(box));
            }
            EXPECT_LT(std::abs((box.Left + box.Right) / 2 - 60), 30);
            EXPECT_LT(std::abs((box.Top + box.Bottom) / 2 - 60), 30);
        }
    }
}

// Every row of every table draws something in both directions; a row outside a table nothing.
TEST(AllDrawMark, EveryTableRowDraws) {
    using Drawer = void (*)(int32_t, int32_t, int32_t, bool, int32_t, TAlphaColor, float, const TRect&);
    const std::pair<Drawer, int32_t> tables[] = {
        {&AllDrawReturnMark, ReturnMarkCount}, {&AllDrawTabMark, TabMarkCount}, {&AllDrawEofMark, EofMarkCount}};
    for (const auto& [draw, count] : tables)
        for (int32_t index = -1; index <= count; ++index)
            for (bool vertical : {false, true}) {
                TDrawImage image(100, 100);
                image.Draw(dpDirectWrite, [&] { draw(index, 30, 30, vertical, 30, 0xFF000000, 1, TRect()); });
                const bool inside = index >= 0 && index < count;
                EXPECT_EQ(image.InkCount() > 0, inside) << count << " " << index << " " << vertical;
            }
}

// A table mark's size and place are products of the size and the stored ratio, which is a float:
// 1.4f lies just below 1.4, so return mark 0 at size 20 on the aliased platform is a cell 27
// high (its em 27 x 1.02 / 1.4 = 19) 5 above the point, and 1.02f lies just below 1.02, so at
// size 25 on the antialiased platform it is 25, not 26. Each mark equals the plain text drawn
// at that size and place.
TEST(AllDrawMark, TableMarkSizeIsTheExactProduct) {
    struct Row {
        TAllDrawPlatform Platform;
        int32_t Size, FontHeight, Down;
    };
    const Row rows[] = {{dpGdi, 20, 19, -5}, {dpDirectWrite, 25, 25, -6}, {dpDirectWrite, 20, 20, -5}};
    for (const Row& row : rows) {
        TDrawImage mark(200, 260), text(200, 260);
        mark.Draw(row.Platform, [&] { AllDrawReturnMark(0, 100, 200, false, row.Size, 0xFF000000, 1); });
        text.Draw(row.Platform, [&] {
            RAllDrawTextOption r;
            SetDrawTextOptionFont(r, u"Segoe UI Symbol");
            r.Text = ReturnMarkTable[0].Mark;
            r.TextColor = 0xFF000000;
            r.FontHeight = row.FontHeight;
            r.X = 100;
            r.Y = 200 + row.Down;
            if (row.Platform == dpGdi) GdiDrawText(r);
            else DwDrawText(r);
        });
        SCOPED_TRACE(row.Size);
        ASSERT_GT(mark.InkCount(), 5);
        EXPECT_TRUE(mark.InkMask() == text.InkMask()) << mark.InkCount() << " " << text.InkCount();
    }
}

// In vertical writing every mark lies in its column on both platforms, the rows with a mark of
// their own for vertical writing too (on the aliased platform those are the row's mark turned,
// placed as the other turned marks).
TEST(AllDrawMark, VerticalMarksStayInTheirColumn) {
    using Drawer = void (*)(int32_t, int32_t, int32_t, bool, int32_t, TAlphaColor, float, const TRect&);
    const std::pair<Drawer, int32_t> tables[] = {
        {&AllDrawReturnMark, ReturnMarkCount}, {&AllDrawTabMark, TabMarkCount}, {&AllDrawEofMark, EofMarkCount}};
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi})
        for (const auto& [draw, count] : tables)
            for (int32_t index = 0; index < count; ++index) {
                TDrawImage image(120, 120);
                image.Draw(platform, [&] { draw(index, 40, 40, true, 40, 0xFF000000, 1, TRect()); });
                const TRect box = image.InkBox();
                SCOPED_TRACE(std::to_string(count) + " " + std::to_string(index) + (platform == dpGdi ? " gdi" : " dw"));
                ASSERT_GT(image.InkCount(), 0);
                EXPECT_GE(box.Left, 40 - 8);
                EXPECT_LE(box.Right, 80 + 8);
            }
}

// The filled-triangle return mark points down in horizontal writing and to the next column (left)
// in vertical writing, on both platforms: more ink on the broad side than on the point's side.
TEST(AllDrawMark, TriangleReturnMarkPointsToTheNextLine) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi})
        for (bool vertical : {false, true}) {
            TDrawImage image(120, 120);
            image.Draw(platform, [&] { AllDrawReturnMark(5, 40, 40, vertical, 60, 0xFF000000, 1); });
            const TRect box = image.InkBox();
            const int32_t midX = (box.Left + box.Right) / 2, midY = (box.Top + box.Bottom) / 2;
            int point = 0, broad = 0;
            for (int y = box.Top; y < box.Bottom; ++y)
                for (int x = box.Left; x < box.Right; ++x) {
                    if (!IsInk(image.At(x, y))) continue;
                    if (vertical ? x < midX : y > midY) ++point;
                    if (vertical ? x > midX : y < midY) ++broad;
                }
            SCOPED_TRACE(std::string(platform == dpGdi ? "gdi" : "dw") + (vertical ? " vertical" : ""));
            EXPECT_GT(broad, point * 3 / 2);
        }
}

// A mark's clip is its own: a clip left in the text request by earlier text does not cut it, and
// a clip given to the mark does.
TEST(AllDrawMark, MarksSetTheirOwnClip) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        TDrawImage whole(120, 120), cut(120, 120);
        whole.Draw(platform, [&] {
            AllDrawTextOption.Clipping = true;
            AllDrawTextOption.Vertical = false;
            AllDrawTextOption.DrawRect = AllDrawTextOption.ClipRect = TRect{0, 0, 5, 5};
            AllDrawTabMark(3, 40, 40, false, 40, 0xFF000000, 1);
        });
        const TRect box = whole.InkBox();
        ASSERT_GT(whole.InkCount(), 20);
        const int32_t middle = (box.Left + box.Right) / 2;
        cut.Draw(platform, [&] { AllDrawTabMark(3, 40, 40, false, 40, 0xFF000000, 1, TRect{0, 0, middle, 120}); });
        EXPECT_GT(cut.InkCount(), 0);
        EXPECT_LE(cut.InkBox().Right, middle);
    }
}

// Markup marks: emphasis dots in their own face, pictograph marks as one-colour emoji in the
// given colour, icons of the program's set for private-use code points, a placeholder for one
// the set does not have.
TEST(AllDrawMark, MarkupMarksAndIcons) {
    struct Row {
        const char16_t* Mark;
        const char16_t* Font;
    };
    const Row rows[] = {{u"●", u"Arial"}, {u"📌", u""}, {u"\uE713", u""}, {u"\uE138", u""},
                        {u"\uF8FF", u""}, {u"あ", u"IPAMincho"}};
    for (const Row& row : rows) {
        TDrawImage image(60, 60);
        image.Draw(dpDirectWrite, [&] { AllDrawMark(row.Mark, row.Font, 10, 10, 40, 0xFFC00000); });
        image.Save("mark-" + std::to_string(row.Mark[0]));
        SCOPED_TRACE(StringToUtf8(row.Mark));
        EXPECT_GT(image.InkCount() + [&] {
            int n = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 60; ++x) n += image.At(x, y) != 0xFFFFFF;
            return n;
        }(), 30);
        // One colour: every touched pixel is a shade of the mark's red.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const TAlphaColor c = image.At(x, y);
                ASSERT_GE(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF)) << x << "," << y;
            }
    }
    EXPECT_TRUE(AllDrawIconKnown(u"\uE713"));
    EXPECT_FALSE(AllDrawIconKnown(u"\uF8FF"));
}

// One-colour emoji without the cache are text in the one-colour font; colour emoji without the
// cache draw colour glyphs on screen.
TEST(AllDrawMark, EmojiWithoutTheCache) {
    for (bool colour : {false, true}) {
        TDrawImage image(60, 60);
        image.Draw(dpDirectWrite, [&] { AllDrawEmoji(u"😀", 10, 10, 40, colour, 0xFF000000, 0, false); });
        image.Save(colour ? "emoji-colour-text" : "emoji-mono-text");
        int colourful = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) colourful += Colourful(image.At(x, y));
        EXPECT_GT(image.InkCount(), 30) << colour;
        EXPECT_EQ(colourful > 100, colour);
    }
}

// A colour emoji on a printed page is a picture: the PDF, rendered, shows its colours (drawn as
// text the PDF writer would leave it blank). With the cache off no cache file is written.
TEST(AllDrawMark, ColourEmojiOnAPdfPage) {
    if (CommandOutput("command -v pdftoppm").empty()) GTEST_SKIP() << "poppler tools absent";
    TempFolder folder("vellumo-emoji-pdf-");
    const std::string file = folder.path + "/emoji.pdf";
    ASSERT_TRUE(Vcl_SetPrinterDevice(RPrinterDevice{PrintToPdfPrinterName, u"PDF", Utf8ToString(file), {9, true, 1}}));
    const String keptPath = EmojiCashFilePath;
    EmojiCashFilePath = Utf8ToString(folder + "/cash/");
    std::unique_ptr<TCanvas> canvas = NewPrinterCanvas();
    const TAllDrawPlatform kept = DrawPlatform;
    DrawPlatform = dpPrint;
    ASSERT_TRUE(AllDrawBegin(canvas.get(), TRect{0, 0, canvas->Width(), canvas->Height()}));
    AllDrawEmoji(u"😀", 600, 600, 300, true, 0xFF000000, 0, true);
    AllDrawEmoji(u"🍎", 1200, 600, 300, true, 0xFF000000, 0, false);
    AllDrawEnd();
    DrawPlatform = kept;
    EmojiCashFilePath = keptPath;
    EXPECT_FALSE(std::filesystem::exists(folder + "/cash"));

    // 600 dots per inch rendered at 60: the emoji cells are (60, 60)-(90, 90) and (120, 60)-(150, 90).
    CommandOutput("pdftoppm -r 60 -png -singlefile '" + file + "' '" + folder.path + "/page'");
    TBitmap page;
    ASSERT_TRUE(page.LoadFromFile(Utf8ToString(folder + "/page.png")));
    if (const char* out = std::getenv("VELLUMO_TEST_IMAGES")) page.SaveToPngFile(Utf8ToString(std::string(out) + "/emoji-pdf.png"));
    for (int left : {60, 120}) {
        int colourful = 0;
        for (int y = 60; y < 90; ++y)
            for (int x = left; x < left + 30; ++x) colourful += Colourful(page.Pixel(x, y));
        EXPECT_GT(colourful, 200) << left;
    }
}
