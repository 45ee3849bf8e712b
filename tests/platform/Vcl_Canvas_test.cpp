#include <gtest/gtest.h>


#include "TestFiles.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_TextLayout.h"

namespace {

int Red(TAlphaColor c) { return (c >> 16) & 0xFF; }

// Pixels that are not white.
int Inked(const TBitmap& b) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) != 0xFFFFFFFFu;
    return n;
}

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

// Text held back and written in runs has the pixels of each piece drawn at once: mixed vertical
// text (kanji, kana, vertical punctuation, Latin on its side, digits, emoji, ruby-sized kana,
// emphasis dots, a thickened and a slanted face, half-transparent and aliased text) at
// fractional places, a fill over earlier text, a turned piece and a scroll in between.
TEST(VclTextLayout, HeldTextHasThePixelsOfDrawingEachAtOnce) {
    struct Piece {
        const char16_t* Text;
        const char16_t* Family;
        int Weight;
        bool Italic;
        float Size;
        bool Vertical;
        TAlphaColor Color;
        float Opacity;
        bool Antialias;
    };
    const Piece pieces[] = {
        {u"縦", u"IPAMincho", 400, false, 21, true, 0xFF000000, 1, true},
        {u"書", u"IPAMincho", 400, false, 21, true, 0xFF000000, 1, true},
        {u"き、", u"IPAMincho", 400, false, 21, true, 0xFF000000, 1, true},
        {u"ー", u"IPAMincho", 400, false, 21, true, 0xFF000000, 1, true},
        {u"た", u"IPAMincho", 400, false, 10.5f, true, 0xFF000000, 1, true},
        {u"Ab", u"IPAMincho", 400, false, 21, true, 0xFF000000, 1, true},
        {u"「ぁ」", u"IPAMincho", 400, false, 21, true, 0xFF204080, 1, true},
        {u"﹅", u"IPAGothic", 400, false, 11, true, 0xFF000000, 1, true},
        {u"太", u"IPAMincho", 700, false, 21, true, 0xFF000000, 1, true},
        {u"斜", u"IPAMincho", 400, true, 21, true, 0xFF000000, 1, true},
        {u"淡", u"IPAMincho", 400, false, 21, true, 0xFF000000, 0.5f, true},
        {u"粗", u"IPAGothic", 400, false, 21, true, 0xFF000000, 1, false},
        {u"\U0001F600", u"IPAMincho", 400, false, 21, true, 0xFF000000, 1, true},
        {u"横書きtext", u"IPAGothic", 400, false, 17, false, 0xFF800000, 1, true},
        {u"12", u"IPAGothic", 400, false, 21, false, 0xFF000000, 1, true},
        {u"Gyp", u"IPAMincho", 400, false, 21, true, 0xFF000000, 1, true},
        {u"A1あz", u"IPAGothic", 400, false, 13.5f, true, 0xFF000000, 1, true},
        {u"vw", u"IPAGothic", 400, false, 21, true, 0xFF000000, 1, true},
    };
    auto draw = [&](bool hold) {
        TBitmap bitmap(160, 240);
        TCanvas canvas(bitmap);
        EXPECT_TRUE(canvas.Begin());
        if (hold) canvas.BeginHoldText();
        float y = 2.3f;
        int k = 0;
        for (const Piece& p : pieces) {
            const TTextLayout layout(p.Text, TTextFont{p.Family, p.Weight, p.Italic, p.Size}, p.Vertical);
            const float x = 10.4f + 23.7f * static_cast<float>(k % 6);
            DrawTextLayout(canvas, layout, x, y + 0.37f * static_cast<float>(k % 3), TTextPaint{p.Color, p.Opacity, p.Antialias});
            if (++k % 6 == 0) y += 70.6f;
            if (k == 3) canvas.FillRect(TRectF{12, 20, 20, 40}, 0xFF00A000, 0.5f);  // over held text
            if (k == 7) {
                canvas.SaveState();
                canvas.Translate(150.5f, 200);
                canvas.Rotate(90);
                DrawTextLayout(canvas, TTextLayout(u"42", TTextFont{u"IPAGothic", 400, false, 12}, false), 0, 0,
                               TTextPaint{});
                canvas.RestoreState();
            }
        }
        canvas.ScrollRect(TRect{0, 150, 160, 240}, 3, 2);
        DrawTextLayout(canvas, TTextLayout(u"末", TTextFont{u"IPAMincho", 400, false, 21}, true), 100.5f, 200.25f,
                       TTextPaint{});
        if (hold) canvas.EndHoldText();
        canvas.End();
        return bitmap;
    };
    const TBitmap once = draw(false), held = draw(true);
    int differ = 0;
    for (int y = 0; y < once.Height(); ++y)
        for (int x = 0; x < once.Width(); ++x) differ += once.Pixel(x, y) != held.Pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_GT(Inked(once), 1000);
}

// Held text is written before the canvas ends, at the last EndHoldText, and not lost when the
// canvas ends inside a hold.
TEST(VclTextLayout, HeldTextIsWrittenAtTheEndOfTheHold) {
    const TTextLayout layout(u"縦", TTextFont{u"IPAMincho", 400, false, 20}, true);
    TBitmap bitmap(30, 30);
    TCanvas canvas(bitmap);
    ASSERT_TRUE(canvas.Begin());
    canvas.BeginHoldText();
    canvas.BeginHoldText();
    DrawTextLayout(canvas, layout, 5, 5, TTextPaint{});
    canvas.EndHoldText();
    EXPECT_EQ(Inked(bitmap), 0) << "held while an outer hold lasts";
    canvas.EndHoldText();
    const int written = Inked(bitmap);
    EXPECT_GT(written, 20);
    canvas.FillRect(TRectF{0, 0, 30, 30}, 0xFFFFFFFF, 1);
    canvas.BeginHoldText();
    DrawTextLayout(canvas, layout, 5, 5, TTextPaint{});
    canvas.End();
    EXPECT_EQ(Inked(bitmap), written);
}
