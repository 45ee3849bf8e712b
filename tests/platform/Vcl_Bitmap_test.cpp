#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "TestFiles.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"

namespace {

int Channel(TAlphaColor c, int shift) { return int((c >> shift) & 0xFF); }

// Four pixels that tell the formats apart: opaque colours, a half-transparent one and a nearly
// transparent one (whose colour a premultiplied store would lose).
constexpr TAlphaColor kPixels[4] = {0xFFFF0000, 0xFF2040C0, 0x803264C8, 0x03FF8040};

TBitmap Sample() {
    TBitmap bitmap(8, 8, true);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) bitmap.SetPixel(x, y, kPixels[(x / 4) + 2 * (y / 4)]);
    return bitmap;
}

}  // namespace

// Each format read back: PNG with alpha to the bit (a half-transparent pixel keeps its colour),
// the opaque formats keep the colour and drop the alpha (JPEG within its loss on flat blocks).
TEST(VclBitmap, ImageFilesRoundTrip) {
    TempFolder folder("vellumo-bitmap-");
    struct Row {
        TImageFileFormat Format;
        const char* Name;
        bool KeepsAlpha;
        int Tolerance;
    };
    const Row rows[] = {{iffPngAlpha, "a.png", true, 0},
                        {iffPngOpaque, "o.png", false, 0},
                        {iffJpeg, "j.jpg", false, 24},
                        {iffBmp, "b.bmp", false, 0}};
    const TBitmap source = Sample();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const String file = Utf8ToString(folder + "/" + row.Name);
        String error = u"x";
        ASSERT_TRUE(source.SaveToImageFile(file, row.Format, error));
        EXPECT_TRUE(error.empty());
        TBitmap back;
        ASSERT_TRUE(back.LoadFromFile(file, error));
        ASSERT_EQ(back.Width(), 8);
        EXPECT_EQ(back.Transparent(), row.KeepsAlpha);
        for (int k = 0; k < 4; ++k) {
            const TAlphaColor want = kPixels[k];
            const TAlphaColor got = back.Pixel(2 + 4 * (k % 2), 2 + 4 * (k / 2));
            EXPECT_EQ(Channel(got, 24), row.KeepsAlpha ? Channel(want, 24) : 255) << k;
            for (int shift : {16, 8, 0}) EXPECT_NEAR(Channel(got, shift), Channel(want, shift), row.Tolerance) << k;
        }
    }
}

// Drawn half-transparent red is written as red at half alpha, not as a darker red.
TEST(VclBitmap, DrawnTranslucencyIsNotDarkenedInPng) {
    TempFolder folder("vellumo-bitmap-");
    TBitmap bitmap(4, 4, true);
    TCanvas canvas(bitmap);
    ASSERT_TRUE(canvas.Begin());
    canvas.FillRect(TRectF{0, 0, 4, 4}, 0xFFFF0000, 0.5f);
    canvas.End();
    const String file = Utf8ToString(folder + "/half.png");
    String error;
    ASSERT_TRUE(bitmap.SaveToImageFile(file, iffPngAlpha, error));
    TBitmap back;
    ASSERT_TRUE(back.LoadFromFile(file));
    EXPECT_NEAR(Channel(back.Pixel(1, 1), 24), 128, 1);
    EXPECT_EQ(Channel(back.Pixel(1, 1), 16), 255);
}

// A write that cannot happen says why, names the file and leaves nothing behind; an older file
// of the name survives a failed write.
TEST(VclBitmap, FailedWritesLeaveNoFile) {
    TempFolder folder("vellumo-bitmap-");
    const TBitmap bitmap = Sample();
    String error;
    const String missing = Utf8ToString(folder + "/no/such/a.png");
    EXPECT_FALSE(bitmap.SaveToImageFile(missing, iffPngAlpha, error));
    EXPECT_NE(error.find(missing), String::npos);
    EXPECT_FALSE(std::filesystem::exists(folder + "/no/such/a.png"));

    const TBitmap empty;
    EXPECT_FALSE(empty.SaveToImageFile(Utf8ToString(folder + "/e.png"), iffPngAlpha, error));
    EXPECT_FALSE(std::filesystem::exists(folder + "/e.png"));
}

// A write that stops part way (here at a file-size limit) fails, and an older file of the name
// stays as it was for every kind.
TEST(VclBitmap, ShortWriteKeepsTheOlderFile) {
    TempFolder folder("vellumo-bitmap-");
    TBitmap bitmap(64, 64, false);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) bitmap.SetPixel(x, y, 0xFF000000u | uint32_t(x * 4111 + y * 977));
    for (TImageFileFormat kind : {iffPngAlpha, iffPngOpaque, iffJpeg, iffBmp}) {
        const std::string name = folder + "/old" + std::to_string(kind);
        std::FILE* f = std::fopen(name.c_str(), "wb");
        std::fputs("older", f);
        std::fclose(f);
        String error;
        {
            const FileSizeLimit limit(64);
            if (!limit.Active()) GTEST_SKIP() << "the file-size limit cannot be set";
            EXPECT_FALSE(bitmap.SaveToImageFile(Utf8ToString(name), kind, error)) << kind;
        }
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(std::filesystem::file_size(name), 5u) << kind;
    }
}

TEST(VclBitmap, UnreadableFilesLeaveTheBitmapAsItWas) {
    TempFolder folder("vellumo-bitmap-");
    const std::string name = folder + "/bad.png";
    std::FILE* f = std::fopen(name.c_str(), "wb");
    std::fputs("\x89PNG not really", f);
    std::fclose(f);
    TBitmap bitmap = Sample();
    String error;
    EXPECT_FALSE(bitmap.LoadFromFile(Utf8ToString(name), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(bitmap.Pixel(0, 0), kPixels[0]);
}

// A size that memory cannot hold is refused and the bitmap stays as it was.
TEST(VclBitmap, ImpossibleSizeKeepsTheBitmap) {
    TBitmap bitmap = Sample();
    EXPECT_FALSE(bitmap.SetSize(1 << 30, 1 << 30));
    EXPECT_EQ(bitmap.Width(), 8);
    EXPECT_EQ(bitmap.Pixel(0, 0), kPixels[0]);
    EXPECT_TRUE(bitmap.SetSize(0, 5));
    EXPECT_TRUE(bitmap.Empty());
}

// Pixels copied with their alpha; columns left of and rows below the destination are skipped.
TEST(VclBitmap, CopyPixelsCutsToTheDestination) {
    TBitmap dest(4, 4, true);
    const TBitmap source = Sample();
    dest.CopyPixels(-2, 1, source);
    EXPECT_EQ(dest.Pixel(0, 0) >> 24, 0u);          // row above the copy untouched
    EXPECT_EQ(dest.Pixel(0, 1), kPixels[0]);        // source column 2
    EXPECT_EQ(dest.Pixel(2, 1), kPixels[1]);        // source column 4
    EXPECT_EQ(Channel(dest.Pixel(2, 3), 24), 255);  // source row 2 still opaque
    dest.ClearPixels();
    EXPECT_EQ(dest.Pixel(2, 1), 0u);
}

// A row read gives what Pixel gives, on both kinds a bitmap keeps: straight pixels (a picture)
// and premultiplied ones (a drawing bitmap, whose half-transparent pixels are unpremultiplied);
// a row outside the bitmap leaves the buffer alone. A row read in place gives the same words
// where the bitmap is straight or the pixel opaque, and nothing outside the bitmap.
TEST(VclBitmap, RowPixelsReadWhatPixelReads) {
    for (const bool transparent : {true, false}) {
        SCOPED_TRACE(transparent ? "straight" : "premultiplied");
        TBitmap bitmap(8, 8, transparent);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) bitmap.SetPixel(x, y, kPixels[(x / 4) + 2 * (y / 4)]);
        std::vector<TAlphaColor> row(8);
        for (int y = 0; y < 8; ++y) {
            bitmap.RowPixels(y, row.data());
            for (int x = 0; x < 8; ++x) EXPECT_EQ(row[size_t(x)], bitmap.Pixel(x, y)) << x << "," << y;
            const TAlphaColor* kept = bitmap.KeptRow(y);
            ASSERT_NE(kept, nullptr);
            for (int x = 0; x < 8; ++x) {
                if (transparent || (row[size_t(x)] >> 24) == 0xFF) {
                    EXPECT_EQ(kept[x], row[size_t(x)]) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(bitmap.KeptRow(8), nullptr);
        EXPECT_EQ(bitmap.KeptRow(-1), nullptr);
        std::vector<TAlphaColor> untouched(8, 0x12345678);
        bitmap.RowPixels(8, untouched.data());
        bitmap.RowPixels(-1, untouched.data());
        EXPECT_EQ(untouched, std::vector<TAlphaColor>(8, 0x12345678));
    }
}
