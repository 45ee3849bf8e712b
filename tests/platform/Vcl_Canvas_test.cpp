#include <gtest/gtest.h>


#include "TestFiles.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_TextLayout.h"

namespace {

int Red(TAlphaColor c) { return (c >> 16) & 0xFF; }

}  // namespace

// Opacity blends over what is there; the colour's own alpha byte never takes part.
TEST(VclCanvas, FillsBlendByOpacityOnly) {
    TBitmap bitmap(20, 10);
    TCanvas canvas(bitmap);
    ASSERT_TRUE(canvas.Begin());
    canvas.FillRect(TRectF{0, 0, 10, 10}, 0x00000000, 0.5f);  // black with alpha byte 0
    canvas.FillRect(TRectF{10, 0, 20, 10}, 0xFF000000, 0.0f);
    canvas.End();
    EXPECT_NEAR(Red(bitmap.Pixel(5, 5)), 127, 2);
    EXPECT_EQ(bitmap.Pixel(15, 5), 0xFFFFFFFFu);
}

TEST(VclCanvas, DrawingOutsideBeginDoesNothing) {
    TBitmap bitmap(10, 10);
    TCanvas canvas(bitmap);
    canvas.FillRect(TRectF{0, 0, 10, 10}, 0xFF000000, 1);
    EXPECT_EQ(bitmap.Pixel(5, 5), 0xFFFFFFFFu);
    TBitmap empty;
    TCanvas none(empty);
    EXPECT_FALSE(none.Begin());
}

// A scroll moves the pixels inside the rectangle only; the uncovered strip keeps its pixels.
TEST(VclCanvas, ScrollRectMovesPixelsInsideTheRectangle) {
    TBitmap bitmap(30, 10);
    TCanvas canvas(bitmap);
    ASSERT_TRUE(canvas.Begin());
    canvas.FillRect(TRectF{0, 0, 5, 10}, 0xFF0000FF, 1);
    canvas.FillRect(TRectF{20, 0, 30, 10}, 0xFFFF0000, 1);
    canvas.End();
    canvas.ScrollRect(TRect{0, 0, 20, 10}, 10, 0);  // works on a closed canvas too
    EXPECT_EQ(bitmap.Pixel(2, 5), 0xFF0000FFu);      // uncovered: kept
    EXPECT_EQ(bitmap.Pixel(12, 5), 0xFF0000FFu);     // moved
    EXPECT_EQ(bitmap.Pixel(17, 5), 0xFFFFFFFFu);
    EXPECT_EQ(bitmap.Pixel(22, 5), 0xFFFF0000u);     // outside the rectangle: untouched
}

// A transparent bitmap keeps the alpha of a clear, and its PNG keeps it.
TEST(VclCanvas, TransparentBitmapKeepsAlpha) {
    TempFolder folder("vellumo-canvas-");
    TBitmap bitmap(4, 4, true);
    EXPECT_EQ(bitmap.Pixel(1, 1) >> 24, 0u);
    TCanvas canvas(bitmap);
    ASSERT_TRUE(canvas.Begin());
    canvas.Clear(TRect{0, 0, 2, 4}, 0x80FF0000);
    canvas.End();
    EXPECT_NEAR(int(bitmap.Pixel(0, 0) >> 24), 0x80, 1);
    const String file = Utf8ToString(folder.path + "/a.png");
    ASSERT_TRUE(bitmap.SaveToPngFile(file));
    TBitmap back;
    ASSERT_TRUE(back.LoadFromFile(file));
    EXPECT_NEAR(int(back.Pixel(0, 0) >> 24), 0x80, 1);
    EXPECT_EQ(back.Pixel(3, 3) >> 24, 0u);
}

// Vertical layouts stack set-solid characters one em each, whatever mixes around them.
TEST(VclTextLayout, AdvancesAlongTheColumn) {
    const TTextFont font{u"IPAMincho", 400, false, 20};
    struct Row {
        const char16_t* Text;
        float Vertical;
    };
    const Row rows[] = {{u"", 0}, {u"縦", 20}, {u"縦書き、。", 100}, {u"「縦」ー", 80}};
    for (const Row& row : rows) {
        const TTextLayout layout(row.Text, font, true);
        EXPECT_FLOAT_EQ(layout.Advance(), row.Vertical) << StringToUtf8(row.Text);
        EXPECT_FLOAT_EQ(MeasureTextAdvance(row.Text, font, true), row.Vertical);
        EXPECT_EQ(layout.Empty(), row.Vertical == 0);
        if (!layout.Empty()) {
            EXPECT_FLOAT_EQ(layout.Width(), 20);
        }
    }
    // The run's context counts: a Latin run is one shaped run (sideways), not letters apart.
    const float ab = MeasureTextAdvance(u"AV", font, true);
    EXPECT_GT(ab, 0);
    EXPECT_LT(ab, 40);
    EXPECT_TRUE(TTextLayout(u"縦", TTextFont{u"IPAMincho", 400, false, 0}, true).Empty());
}
