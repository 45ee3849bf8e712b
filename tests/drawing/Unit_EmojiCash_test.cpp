#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DrawTestImage.h"
#include "TestFiles.h"
#include "drawing/All_Draw.h"
#include "drawing/Unit_EmojiCash.h"
#include "platform/Vcl_Print.h"

namespace {

// Colourful pixels: red, green and blue far apart (an emoji picture, not grey text).
int ColourCount(const TBitmap& b, const TRect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const TAlphaColor c = b.Pixel(x, y);
            const int red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
            n += std::max({red, green, blue}) - std::min({red, green, blue}) > 80;
        }
    return n;
}

// Draws one emoji through Cash into a 40 × 40 image on the antialiased platform.
TEmojiSource DrawOnce(TEmojiCash& cash, const String& folder, bool useFile, TDrawImage& image, int32_t size = 24) {
    image.Draw(dpDirectWrite, [&] {
        cash.DrawEmojiWithCash(TRect{8, 8, 8 + size, 8 + size}, u"😀", folder, false, false, useFile);
    });
    return cash.LastSource();
}

TEmojiSource DrawOnce(TEmojiCash& cash, const String& folder, bool useFile, int32_t size = 24) {
    TDrawImage image(40, 40);
    return DrawOnce(cash, folder, useFile, image, size);
}

}  // namespace

// An emoji is rendered once: later draws come from memory, and a fresh cache (a later run) reads
// the cache folder's file instead of rendering. Every one of them draws the colour picture.
TEST(UnitEmojiCash, RenderedOnceThenMemoryThenFile) {
    TempFolder folder("vellumo-emoji-");
    const String path = Utf8ToString(folder + "/cash/");  // made when missing
    const String file = EmojiCashFileName(path, EmojiCashFontKey(), 24, u"😀");
    TEmojiCash cash;
    TDrawImage first(40, 40);
    EXPECT_EQ(DrawOnce(cash, path, true, first), esRendered);
    first.Save("emoji-rendered");
    EXPECT_GT(ColourCount(first.Bitmap, TRect{8, 8, 32, 32}), 100);
    EXPECT_EQ(ColourCount(first.Bitmap, TRect{0, 0, 40, 7}), 0);
    EXPECT_TRUE(std::filesystem::exists(StringToUtf8(file)));

    TDrawImage second(40, 40);
    EXPECT_EQ(DrawOnce(cash, path, true, second), esMemory);
    EXPECT_EQ(cash.Count(), 1);

    TEmojiCash nextRun;
    TDrawImage third(40, 40);
    EXPECT_EQ(DrawOnce(nextRun, path, true, third), esFile);
    EXPECT_EQ(DrawOnce(nextRun, path, true), esMemory);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(second.At(x, y), first.At(x, y)) << x << "," << y;
            ASSERT_EQ(third.At(x, y), first.At(x, y)) << x << "," << y;
        }

    // Another height is another picture: rendered, never the 24-pixel one.
    cash.ClearByFontHeight(24);
    EXPECT_EQ(cash.Count(), 1);
    EXPECT_EQ(DrawOnce(cash, path, true, 30), esRendered);
    cash.ClearByFontHeight(24);
    EXPECT_EQ(cash.Count(), 0);
    EXPECT_EQ(DrawOnce(cash, path, true), esFile);
}

// Without the file switch (or without a folder) nothing is read or written.
TEST(UnitEmojiCash, FileSwitchOff) {
    TempFolder folder("vellumo-emoji-");
    const String path = Utf8ToString(folder + "/");
    TEmojiCash cash;
    EXPECT_EQ(DrawOnce(cash, path, false), esRendered);
    EXPECT_EQ(DrawOnce(cash, u"", true), esMemory);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
    TEmojiCash other;
    EXPECT_EQ(DrawOnce(other, path, true), esRendered);
    // A folder named with an ideographic space is a folder like any other (inside the test's own).
    EXPECT_EQ(DrawOnce(other, path + u"\u3000/", true), esMemory);
    TEmojiCash none;
    TDrawImage image(40, 40);
    image.Draw(dpDirectWrite, [&] { none.DrawEmojiWithCash(TRect{0, 0, 24, 24}, u"\u3000", path, false, false, true); });
    EXPECT_EQ(none.LastSource(), esNone);
    EXPECT_EQ(image.InkCount(), 0);
}

// Printing never takes a picture kept in memory: it renders the emoji afresh on white, keeps that
// picture out of memory (the screen's stays transparent) and writes no cache file.
TEST(UnitEmojiCash, PrintingRendersAfreshOnWhiteAndWritesNoFile) {
    TempFolder folder("vellumo-emoji-");
    const String path = Utf8ToString(folder + "/");
    TEmojiCash cash;
    EXPECT_EQ(DrawOnce(cash, path, false), esRendered);
    ASSERT_EQ(cash.Count(), 1);

    constexpr TAlphaColor grey = 0xFF808080;
    TDrawImage printed(40, 40);
    printed.Image->Fill(grey);
    printed.Draw(dpDirectWrite, [&] { cash.DrawEmojiWithCash(TRect{8, 8, 32, 32}, u"😀", path, true, false, true); });
    printed.Save("emoji-printed");
    EXPECT_EQ(cash.LastSource(), esRendered);
    EXPECT_EQ(cash.Count(), 1);
    EXPECT_EQ(printed.At(8, 8), 0xFFFFFFu) << "the picture's ground is white";
    EXPECT_EQ(printed.At(4, 4), grey & 0xFFFFFF) << "nothing outside the picture";
    EXPECT_GT(ColourCount(printed.Bitmap, TRect{8, 8, 32, 32}), 100);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));

    TDrawImage screen(40, 40);
    screen.Image->Fill(grey);
    EXPECT_EQ(DrawOnce(cash, path, false, screen), esMemory);
    EXPECT_EQ(screen.At(8, 8), grey & 0xFFFFFF) << "the screen's picture stays transparent";
}

// Names carry the emoji font, the height (three digits at least) and every code point, so that
// an emoji with a variation selector is not the bare character's file.
TEST(UnitEmojiCash, FileNames) {
    const String key = EmojiCashFontKey();
    EXPECT_EQ(key, u"NotoColorEmoji");
    struct Row {
        const char16_t* Emoji;
        int32_t Height;
        const char16_t* Name;
    };
    const Row rows[] = {{u"😀", 24, u"_024_0001F600.png"},
                        {u"😀", 1200, u"_1200_0001F600.png"},
                        {u"❤️", 8, u"_008_00002764_0000FE0F.png"},
                        {u"👍🏽", 48, u"_048_0001F44D_0001F3FD.png"}};
    for (const Row& row : rows)
        EXPECT_EQ(EmojiCashFileName(u"/c/", key, row.Height, row.Emoji), u"/c/" + key + row.Name);
}

// The clear command deletes the cache files of the folder in use and nothing else; the folder
// goes when nothing else is in it.
TEST(UnitEmojiCash, ClearDeletesOnlyCacheFiles) {
    TempFolder folder("vellumo-emoji-");
    auto touch = [&](const std::string& name) { std::fclose(std::fopen((folder + "/" + name).c_str(), "wb")); };
    for (const char* name : {"NotoColorEmoji_024_0001F600.png", "Other_1200_00002764_0000FE0F.png", "holiday.png",
                             "notes.txt", "X_24_0001F600.png", "X_024_1F600.png"})
        touch(name);
    const String path = Utf8ToString(folder + "/");
    EXPECT_TRUE(ClearEmojiCashFiles(path));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder.path)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"X_024_1F600.png", "X_24_0001F600.png", "holiday.png", "notes.txt"}));

    const std::string only = folder + "/only";
    std::filesystem::create_directory(only);
    std::fclose(std::fopen((only + "/NotoColorEmoji_024_0001F600.png").c_str(), "wb"));
    EXPECT_TRUE(ClearEmojiCashFiles(Utf8ToString(only + "/")));
    EXPECT_FALSE(std::filesystem::exists(only));
}
