#include <gtest/gtest.h>

#include <filesystem>

#include "DrawTestImage.h"
#include "TestFiles.h"
#include "drawing/All_Draw.h"

namespace {
int Channel(TAlphaColor c, int shift) { return int((c >> shift) & 0xFF); }
}  // namespace

// The picture of a bitmap keeps each pixel's straight colour: blue 200, green 100, red 50 at
// alpha 128 stays so (it is not darkened to 100, 50, 25), through the file too.
TEST(AllDrawBitmap, PngPictureKeepsStraightColour) {
    TempFolder folder("vellumo-drawbitmap-");
    auto bitmap = CreateAlphaBitmap(true, 0);
    String error;
    All_BitmapSetSize(bitmap.get(), 2, 1, error);
    ASSERT_TRUE(error.empty());
    EXPECT_EQ(bitmap->Pixel(0, 0) >> 24, 0u);
    bitmap->SetPixel(0, 0, 0x803264C8);
    const auto png = BitmapToPngImage(*bitmap);
    EXPECT_EQ(png->Pixel(0, 0), 0x803264C8u);
    EXPECT_EQ(png->Pixel(1, 0) >> 24, 0u);

    const String file = Utf8ToString(folder + "/p.png");
    All_PngSaveToFile(bitmap.get(), file, true, error);
    ASSERT_TRUE(error.empty());
    TBitmap back;
    ASSERT_TRUE(back.LoadFromFile(file));
    EXPECT_EQ(back.Pixel(0, 0), 0x803264C8u);
}

// The writers: nothing without a bitmap; a folder that does not exist gives the message and no
// file; a size memory cannot hold gives the message and leaves the bitmap usable.
TEST(AllDrawBitmap, WriterAndSizeErrorsAreReported) {
    TempFolder folder("vellumo-drawbitmap-");
    String error = u"old";
    All_JpegSaveToFile(nullptr, Utf8ToString(folder + "/n.jpg"), error);
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder + "/n.jpg"));

    TBitmap bitmap(4, 4);
    using Writer = void (*)(const TBitmap*, const String&, String&);
    const Writer writers[] = {
        [](const TBitmap* b, const String& f, String& e) { All_PngSaveToFile(b, f, true, e); },
        [](const TBitmap* b, const String& f, String& e) { All_PngSaveToFile(b, f, false, e); },
        [](const TBitmap* b, const String& f, String& e) { All_JpegSaveToFile(b, f, e); },
        [](const TBitmap* b, const String& f, String& e) { All_BitmapSaveToFile(b, f, e); }};
    for (Writer write : writers) {
        write(&bitmap, Utf8ToString(folder + "/none/x.img"), error);
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(std::filesystem::exists(folder + "/none"));
        write(&bitmap, Utf8ToString(folder + "/x.img"), error);
        EXPECT_TRUE(error.empty());
        EXPECT_TRUE(std::filesystem::exists(folder + "/x.img"));
    }

    // A picture the encoder refuses (JPEG is at most 65500 pixels wide): the message names the
    // file, and no file is left.
    TBitmap wide(70000, 1);
    All_JpegSaveToFile(&wide, Utf8ToString(folder + "/wide.jpg"), error);
    EXPECT_NE(error.find(u"wide.jpg"), String::npos) << StringToUtf8(error);
    EXPECT_NE(error.find(u"65500"), String::npos) << StringToUtf8(error);
    EXPECT_FALSE(std::filesystem::exists(folder + "/wide.jpg"));

    All_BitmapSetSize(&bitmap, 1 << 30, 1 << 30, error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(bitmap.Width(), 4);
    ClearBitmapPixels(&bitmap);
    EXPECT_EQ(bitmap.Pixel(1, 1), 0u);
}

// Pictures in a pass: with opacity on the antialiased platform, opaque on the aliased one;
// stretched ones not at all at opacity 0; outside a pass onto the plain canvas.
TEST(AllDrawBitmap, PicturesInAPass) {
    TBitmap black(4, 4);
    black.Fill(0xFF000000);
    const TPngImage png(black);
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        TDrawImage image(20, 10);
        image.Draw(platform, [&] {
            AllDrawPngImage(2, 2, png, 0.5f);
            AllStretchDrawBitmap(TRect{10, 0, 20, 10}, black, 0);
        });
        EXPECT_NEAR(Channel(image.At(3, 3), 16), platform == dpGdi ? 0 : 128, 2);
        EXPECT_EQ(image.At(1, 1), 0xFFFFFFu);
        EXPECT_EQ(image.At(15, 5), 0xFFFFFFu);
    }
    TDrawImage plain(10, 10);
    DrawBitmapOnCanvas(&plain.Canvas, 5, 5, &black);
    DrawBitmapOnCanvas(&plain.Canvas, 0, 0, nullptr);
    EXPECT_EQ(plain.At(6, 6), 0u);
    EXPECT_EQ(plain.At(4, 4), 0xFFFFFFu);
}
