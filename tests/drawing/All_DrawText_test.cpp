#include <gtest/gtest.h>

#include "DrawTestImage.h"
#include "drawing/All_Draw.h"

namespace {

const char16_t* const kMincho = u"IPAMincho";
const char16_t* const kSerif = u"Noto Serif CJK JP";

struct TRequest {
    String Text;
    String Font = kMincho;
    int32_t Size = 48;
    bool Vertical = false;
    int32_t X = 16, Y = 16;
    bool Bold = false, Italic = false;
    float Opacity = 1;
    bool Clipping = false;
    TRect DrawRect{}, ClipRect{};
    bool Transparent = true;
    TAlphaColor BackColor = 0;
    TAlphaColor Color = 0xFF000000;
    bool Rotate90 = false;
    bool Centering = false;
    RLeading Leading{};
};

void DrawRequest(const TRequest& q) {
    RAllDrawTextOption& r = AllDrawTextOption;
    r.Init();
    r.Text = q.Text;
    SetDrawTextOptionFont(r, q.Font);
    r.FontHeight = q.Size;
    r.Vertical = q.Vertical;
    r.X = q.X;
    r.Y = q.Y;
    r.Bold = q.Bold;
    r.Italic = q.Italic;
    r.TextOpacity = q.Opacity;
    r.Clipping = q.Clipping;
    r.DrawRect = q.DrawRect;
    r.ClipRect = q.ClipRect;
    r.Transparent = q.Transparent;
    r.BackColor = q.BackColor;
    r.TextColor = q.Color;
    r.Rotate90 = q.Rotate90;
    r.Centering = q.Centering;
    r.Leading = q.Leading;
    AllDrawText();
}

TDrawImage Drawn(TAllDrawPlatform platform, const TRequest& q, int width = 400, int height = 400) {
    TDrawImage image(width, height);
    image.Draw(platform, [&] { DrawRequest(q); });
    return image;
}

std::string Name(const String& text) { return StringToUtf8(text); }
const char* PlatformName(TAllDrawPlatform p) { return p == dpGdi ? "gdi" : p == dpPrint ? "print" : "dw"; }

// How a character stands in vertical text compared with its horizontal glyph: the same,
// turned by 90 degrees clockwise, a bar turned across (its vertical form may also be mirrored),
// or moved to the upper right of its cell.
enum TVerticalShape { vsSame, vsTurned, vsBarTurned, vsUpRight };

struct TShapeRow {
    const char16_t* Text;
    TVerticalShape Shape;
};

// The ink's centre in the em box of a one-character cell, as fractions (0 left/top .. 1).
void InkCentre(const TDrawImage& image, int x0, int y0, int size, double& cx, double& cy) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
            if (IsInk(image.Bitmap.Pixel(x, y))) sx += x, sy += y, ++n;
    cx = n ? (sx / n - x0) / size : 0.5;
    cy = n ? (sy / n - y0) / size : 0.5;
}

}  // namespace

// Vertical text takes the vertical forms of brackets, 、。 and ー and lays Latin runs on their
// side, on both screen platforms and in both fonts.
TEST(AllDrawText, VerticalFormsAndSidewaysRuns) {
    const TShapeRow rows[] = {
        {u"「", vsTurned}, {u"」", vsTurned}, {u"（", vsTurned}, {u"ー", vsBarTurned}, {u"、", vsUpRight},
        {u"。", vsUpRight}, {u"ABC", vsTurned}, {u"ｱ", vsSame}, {u"永", vsSame},
    };
    for (const char16_t* font : {kMincho, kSerif})
        for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi})
            for (const TShapeRow& row : rows) {
                SCOPED_TRACE(Name(row.Text) + " " + PlatformName(platform) + " " + Name(font));
                const TDrawImage across = Drawn(platform, {.Text = row.Text, .Font = font});
                const TDrawImage down = Drawn(platform, {.Text = row.Text, .Font = font, .Vertical = true});
                across.Save("forms-h-" + Name(row.Text) + "-" + PlatformName(platform));
                down.Save("forms-v-" + Name(row.Text) + "-" + PlatformName(platform));
                const TRect h = across.InkBox(), v = down.InkBox();
                switch (row.Shape) {
                case vsUpRight: {
                    double hx, hy, vx, vy;
                    InkCentre(across, 16, 16, 48, hx, hy);
                    InkCentre(down, 16, 16, 48, vx, vy);
                    EXPECT_LT(hx, 0.5);
                    EXPECT_GT(hy, 0.5);
                    EXPECT_GT(vx, 0.5);
                    EXPECT_LT(vy, 0.5);
                    break;
                }
                case vsBarTurned:
                    EXPECT_GT(h.Right - h.Left, 3 * (h.Bottom - h.Top));
                    EXPECT_GT(v.Bottom - v.Top, 3 * (v.Right - v.Left));
                    break;
                default: {
                    int hw, hh, vw, vh, sw, sh;
                    const std::vector<bool> turned = CutInk(across, h, true, hw, hh);
                    const std::vector<bool> same = CutInk(across, h, false, sw, sh);
                    const std::vector<bool> vertical = CutInk(down, v, false, vw, vh);
                    const double asTurned = ShapeOverlap(vertical, vw, vh, turned, hw, hh);
                    const double asSame = ShapeOverlap(vertical, vw, vh, same, sw, sh);
                    const double expected = row.Shape == vsTurned ? asTurned : asSame;
                    const double other = row.Shape == vsTurned ? asSame : asTurned;
                    EXPECT_GT(expected, 0.6);
                    EXPECT_GT(expected, other + 0.1);
                }
                }
            }
}

// A vertical run goes down its column: the ink of a Latin run lying on its side is taller than
// wide, inside the column, and the column's glyphs follow each other downwards.
TEST(AllDrawText, VerticalColumnRunsDown) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        SCOPED_TRACE(PlatformName(platform));
        const TDrawImage image = Drawn(platform, {.Text = u"縦書きのABCです", .Vertical = true}, 100, 700);
        image.Save(std::string("column-") + PlatformName(platform));
        const TRect box = image.InkBox();
        EXPECT_GE(box.Left, 16);
        EXPECT_LE(box.Right, 16 + 48);
        EXPECT_GT(box.Bottom - box.Top, 7 * 48);
        const TRect latin = image.InkBox(TRect{0, 16 + 4 * 48, 100, 16 + 4 * 48 + 60});
        EXPECT_GT(latin.Bottom - latin.Top, latin.Right - latin.Left);
    }
}

TEST(AllDrawText, EmojiInColour) {
    for (bool vertical : {false, true}) {
        const TDrawImage image =
            Drawn(dpDirectWrite, {.Text = u"あ😀", .Font = kSerif, .Vertical = vertical}, 200, 200);
        image.Save(std::string("emoji-") + (vertical ? "v" : "h"));
        EXPECT_GT(image.ColourfulCount(), 200);
    }
}

// The antialiased platform honours the text opacity; the aliased one draws opaque, as
// documented.
TEST(AllDrawText, Opacity) {
    struct Row {
        TAllDrawPlatform Platform;
        float Opacity;
        int DarkestFrom, DarkestTo;
    };
    const Row rows[] = {
        {dpDirectWrite, 1.0f, 0, 40}, {dpDirectWrite, 0.5f, 110, 150}, {dpDirectWrite, 0.0f, 255, 255},
        {dpGdi, 0.5f, 0, 0},          {dpGdi, 1.0f, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(PlatformName(row.Platform)) + " " + std::to_string(row.Opacity));
        const TDrawImage image = Drawn(row.Platform, {.Text = u"漢字", .Opacity = row.Opacity});
        EXPECT_GE(image.Darkest(), row.DarkestFrom);
        EXPECT_LE(image.Darkest(), row.DarkestTo);
    }
}

// A clipped run is cut to DrawRect ∩ ClipRect and keeps its bold and italic: inside the clip
// it is pixel for pixel the unclipped run.
TEST(AllDrawText, ClippedRunIsCutAndKeepsItsStyle) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi})
        for (bool vertical : {false, true}) {
            SCOPED_TRACE(std::string(PlatformName(platform)) + (vertical ? " vertical" : " horizontal"));
            TRequest q{.Text = u"漢字かなABC", .Vertical = vertical, .Bold = true, .Italic = true};
            q.DrawRect = TRect{0, 0, 400, 400};
            const TRect clip = vertical ? TRect{0, 0, 400, 110} : TRect{0, 0, 110, 400};
            const TDrawImage whole = Drawn(platform, q);
            q.Clipping = true;
            q.ClipRect = clip;
            const TDrawImage cut = Drawn(platform, q);
            q.Bold = q.Italic = false;
            const TDrawImage plain = Drawn(platform, q);
            cut.Save(std::string("clip-") + PlatformName(platform) + (vertical ? "-v" : "-h"));
            const TRect outside = vertical ? TRect{0, 110, 400, 400} : TRect{110, 0, 400, 400};
            EXPECT_EQ(cut.InkCount(outside), 0);
            EXPECT_GT(whole.InkCount(outside), 0);
            int differing = 0;
            for (int y = clip.Top; y < clip.Bottom; ++y)
                for (int x = clip.Left; x < clip.Right; ++x) differing += cut.At(x, y) != whole.At(x, y);
            EXPECT_EQ(differing, 0);
            EXPECT_GT(cut.InkCount(clip), plain.InkCount(clip) * 11 / 10);
        }
}

// The same request on the two screen platforms: the aliased one paints only the text colour
// on the ground, the antialiased one shades edges; the glyphs are the same and in the same place.
TEST(AllDrawText, ScreenPlatformsDifferOnlyAsDocumented) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        const TRequest q{.Text = u"「縦書き」、。", .Font = kSerif, .Vertical = vertical};
        const TDrawImage dw = Drawn(dpDirectWrite, q, 400, 400);
        const TDrawImage gdi = Drawn(dpGdi, q, 400, 400);
        EXPECT_EQ(gdi.ColourCount(), 2u);
        EXPECT_GT(dw.ColourCount(), 10u);
        const TRect a = dw.InkBox(), b = gdi.InkBox();
        EXPECT_NEAR(a.Left, b.Left, 1);
        EXPECT_NEAR(a.Top, b.Top, 1);
        EXPECT_NEAR(a.Right, b.Right, 1);
        EXPECT_NEAR(a.Bottom, b.Bottom, 1);
        EXPECT_GT(InkOverlap(dw.InkMask(), gdi.InkMask()), 0.7);
    }
}

// A run turned by 90 degrees lies in the column of its cell, its letters on their right side,
// on both platforms.
TEST(AllDrawText, TurnedRun) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        SCOPED_TRACE(PlatformName(platform));
        const TDrawImage across = Drawn(platform, {.Text = u"ABC"});
        const TDrawImage turned = Drawn(platform, {.Text = u"ABC", .Rotate90 = true});
        turned.Save(std::string("turned-") + PlatformName(platform));
        const TRect box = turned.InkBox();
        EXPECT_GE(box.Left, 16);
        EXPECT_LE(box.Right, 16 + 48);
        EXPECT_GE(box.Top, 16);
        int hw, hh, vw, vh;
        const std::vector<bool> expected = CutInk(across, across.InkBox(), true, hw, hh);
        const std::vector<bool> drawn = CutInk(turned, box, false, vw, vh);
        EXPECT_GT(ShapeOverlap(drawn, vw, vh, expected, hw, hh), 0.8);
    }
}

// Centring along the writing direction and fractional leadings are the antialiased platform's;
// the aliased one starts at the origin and truncates the leading to whole pixels.
TEST(AllDrawText, CentringAndLeadingDifferAsDocumented) {
    const TRequest centred{.Text = u"■", .DrawRect = TRect{16, 16, 316, 64}, .Centering = true};
    const TRect dw = Drawn(dpDirectWrite, centred).InkBox(), gdi = Drawn(dpGdi, centred).InkBox();
    EXPECT_NEAR((dw.Left + dw.Right) / 2, 166, 2);
    EXPECT_LT(gdi.Right, 16 + 48 + 1);

    const TRequest plain{.Text = u"■"};
    TRequest led = plain;
    led.Leading = RLeading{0.1f, 0.1f};  // 4.8 pixels at 48
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        SCOPED_TRACE(PlatformName(platform));
        const TDrawImage a = Drawn(platform, plain), b = Drawn(platform, led);
        // The mark's left edge is crisp on the aliased platform: exactly 4 pixels on.
        if (platform == dpGdi) {
            EXPECT_EQ(b.InkBox().Left - a.InkBox().Left, 4);
        } else {
            EXPECT_NEAR(b.InkBox().Left - a.InkBox().Left, 4.8, 1);
        }
        EXPECT_NEAR(b.InkBox().Top - a.InkBox().Top, platform == dpGdi ? 4 : 4.8, platform == dpGdi ? 0 : 1);
    }
}

// What a request draws for lone spaces: the aliased platform paints a half-width space's back
// colour; a full-width space draws nothing anywhere.
TEST(AllDrawText, LoneSpaces) {
    struct Row {
        TAllDrawPlatform Platform;
        const char16_t* Text;
        bool Painted;
    };
    const Row rows[] = {
        {dpDirectWrite, u" ", false}, {dpGdi, u" ", true}, {dpDirectWrite, u"\u3000", false}, {dpGdi, u"\u3000", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(PlatformName(row.Platform)) + " " + Name(row.Text));
        const TDrawImage image = Drawn(row.Platform, {.Text = row.Text,
                                                      .DrawRect = TRect{16, 16, 64, 64},
                                                      .Transparent = false,
                                                      .BackColor = 0xFF0000FF});
        EXPECT_EQ(image.ColourfulCount() > 0, row.Painted);
    }
}

// A request whose cell lies outside its clip draws nothing, wherever its origin is.
TEST(AllDrawText, CellOutsideTheClipDrawsNothing) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        const TDrawImage image = Drawn(platform, {.Text = u"漢", .DrawRect = TRect{200, 200, 248, 248},
                                                  .ClipRect = TRect{0, 0, 100, 100}});
        EXPECT_EQ(image.InkCount(), 0) << PlatformName(platform);
    }
}

// Measuring equals drawing: a mark drawn after the text lands exactly the measured advance
// further on, horizontally and vertically, on both screen platforms.
TEST(AllDrawText, MeasureEqualsDrawnAdvance) {
    const char16_t* texts[] = {
        u"漢字かな交じり", u"「会話」、。", u"ABC xyz", u"縦書きのABC", u"ｱｲｳｴｵ", u"絵文字😀です",
        u"か゚き",        u"全角　空白",   u"ーー……", u"Wavy fi ",
    };
    const String mark = u"■";
    for (bool vertical : {false, true})
        for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi})
            for (const char16_t* text : texts) {
                SCOPED_TRACE(Name(text) + " " + PlatformName(platform) + (vertical ? " vertical" : ""));
                const int size = 32;
                const int w = vertical ? 100 : 600, h = vertical ? 600 : 100;
                const TDrawImage withMark =
                    Drawn(platform, {.Text = text + mark, .Size = size, .Vertical = vertical}, w, h);
                const TDrawImage textOnly = Drawn(platform, {.Text = text, .Size = size, .Vertical = vertical}, w, h);
                const TDrawImage markOnly = Drawn(platform, {.Text = mark, .Size = size, .Vertical = vertical}, w, h);
                // The mark's ink where the text has none.
                int edge = vertical ? h : w;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (IsInk(withMark.Bitmap.Pixel(x, y)) && !IsInk(textOnly.Bitmap.Pixel(x, y)))
                            edge = std::min(edge, vertical ? y : x);
                const TRect alone = markOnly.InkBox();
                const int drawn = edge - (vertical ? alone.Top : alone.Left);
                EXPECT_NEAR(drawn, GetTextDrawWidth(text, kMincho, size, vertical), 1);
            }
}

TEST(AllDrawText, Measures) {
    EXPECT_EQ(GetTextDrawWidth(u"", kMincho, 20, false), 0);
    EXPECT_GT(GetTextDrawWidth(u"ab ", kMincho, 20, false), GetTextDrawWidth(u"ab", kMincho, 20, false));
    EXPECT_GT(GetTextDrawWidth(u"漢　", kMincho, 20, true), GetTextDrawWidth(u"漢", kMincho, 20, true));
    for (bool vertical : {false, true}) {
        EXPECT_EQ(GetHankakuSpaceWidth(kMincho, 20, vertical), GetTextDrawWidth(u" ", kMincho, 20, vertical));
        EXPECT_EQ(GetZenkakuSpaceWidth(kMincho, 20, vertical), 20);
        EXPECT_EQ(GetTextDrawWidth(u"縦書き", kMincho, 20, vertical), 60);
    }
    // A font name with the vertical mark and a weight word measures as its family.
    EXPECT_EQ(GetTextDrawWidth(u"あいう", u"@Noto Serif CJK JP Bold", 20, true), 60);

    EXPECT_EQ(CutTextToWidth(u"あいう", kMincho, 20, 19), u"");
    EXPECT_EQ(CutTextToWidth(u"あいう", kMincho, 20, 45), u"あい");
    EXPECT_EQ(CutTextToWidth(u"あいう", kMincho, 20, 60), u"あいう");

    RDim one = GetWrappedTextDim(u"あい", 100, false, 4, kMincho, 20);
    EXPECT_EQ(one.Width, 40);
    EXPECT_EQ(one.Height, 20);
    RDim three = GetWrappedTextDim(u"あいうえおかきくけ", 60, false, 4, kMincho, 20);
    EXPECT_EQ(three.Width, 60);
    EXPECT_EQ(three.Height, 68);
    RDim down = GetWrappedTextDim(u"あいうえおかきくけ", 60, true, 4, kMincho, 20);
    EXPECT_EQ(down.Width, 68);
    EXPECT_EQ(down.Height, 60);

    EXPECT_EQ(All_WrapPathText(u"/home/user/docs/novel.txt", kMincho, 20, 1000), u"/home/user/docs/novel.txt");
    EXPECT_EQ(All_WrapPathText(u"/home/user/docs/novel.txt", kMincho, 20, 60), u"/home/\r\nuser/\r\ndocs/\r\nnovel.txt");
    // The last folder of a folder path is measured like the others.
    EXPECT_EQ(All_WrapPathText(u"/ab/cdefghijkl/", kMincho, 20, 60), u"/ab/\r\ncdefghijkl/");
}

// Four characters of size 20 spread over 100 pixels step 27, 27, 26.
TEST(AllDrawText, JustifiedSteps) {
    TDrawImage image(200, 60);
    image.Draw(dpGdi, [] {
        AllDrawTextJustified(TRect{10, 10, 110, 30}, TRect{}, false, u"■■■■", false, kMincho, 20, 0xFF000000, 1);
    });
    std::vector<int> starts;
    bool inside = false;
    for (int x = 0; x < 200; ++x) {
        bool ink = false;
        for (int y = 0; y < 60; ++y) ink = ink || IsInk(image.Bitmap.Pixel(x, y));
        if (ink && !inside) starts.push_back(x);
        inside = ink;
    }
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[1] - starts[0], 27);
    EXPECT_EQ(starts[2] - starts[1], 27);
    EXPECT_EQ(starts[3] - starts[2], 26);
}

// One character stands in the middle of the rectangle; a text longer than the rectangle
// overflows it equally at both ends; across, CentreAcross puts the characters in the middle.
TEST(AllDrawText, JustifiedCentresWhatDoesNotSpread) {
    struct Row {
        const char16_t* Text;
        bool Vertical;
    };
    for (const Row& row : {Row{u"■", false}, Row{u"■■■■■■", false}, Row{u"■", true}, Row{u"■■■■■■", true}}) {
        SCOPED_TRACE(Name(row.Text) + (row.Vertical ? " vertical" : ""));
        const TRect rect = row.Vertical ? TRect{40, 30, 100, 130} : TRect{30, 40, 130, 100};
        TDrawImage image(160, 160);
        image.Draw(dpGdi, [&] {
            AllDrawTextJustified(rect, TRect{}, true, row.Text, row.Vertical, kMincho, 20, 0xFF000000, 1);
        });
        const TRect box = image.InkBox();
        const int along = row.Vertical ? box.Top + box.Bottom : box.Left + box.Right;
        const int across = row.Vertical ? box.Left + box.Right : box.Top + box.Bottom;
        EXPECT_NEAR(along / 2.0, 80, 2);
        EXPECT_NEAR(across / 2.0, 70, 2);
        if (row.Text[1]) EXPECT_LT(row.Vertical ? box.Top : box.Left, 30);
    }
}

// "。" never begins a line alone while the character before it may begin one.
TEST(AllDrawText, WrappedTextKeepsPunctuationWithItsCharacter) {
    TDrawImage image(200, 100);
    image.Draw(dpGdi, [] { AllDrawTextWrapped(u"あいう。", 10, 10, 60, 80, 4, kMincho, 20, 0xFF000000, 1); });
    const TRect first = image.InkBox(TRect{0, 0, 200, 30});
    const TRect second = image.InkBox(TRect{0, 34, 200, 60});
    EXPECT_LE(first.Right, 50);
    EXPECT_GT(second.Right, 30);
}

// The plain canvas's font: set by name and by pixel height, and text measured on the canvas
// in it as the facade measures the same font and height.
TEST(AllDrawText, CanvasFontMeasuresAsTheFacade) {
    TBitmap Bitmap;
    Bitmap.SetSize(8, 8);
    TCanvas Canvas(Bitmap);
    EXPECT_EQ(GetCanvasTextWidth(&Canvas, u"あ"), 0);  // no font name yet
    SetCanvasFontName(&Canvas, u"ＭＳ ゴシック");
    SetCanvasFontPixelHeight(&Canvas, 144, 40);
    EXPECT_EQ(Canvas.Font().Name, u"ＭＳ ゴシック");
    EXPECT_EQ(Canvas.Font().PixelsPerInch, 144);
    EXPECT_EQ(Canvas.Font().Height, -40);
    for (const String Text : {u"り", u"WW", u"あい "})
        EXPECT_EQ(GetCanvasTextWidth(&Canvas, Text), GetTextDrawWidth(Text, u"ＭＳ ゴシック", 40, false));
    // A fixed-pitch face: "り" as wide as "WW".
    EXPECT_EQ(GetCanvasTextWidth(&Canvas, u"り"), GetCanvasTextWidth(&Canvas, u"WW"));
    SetCanvasFontName(nullptr, u"x");
    SetCanvasFontPixelHeight(nullptr, 96, 10);
    EXPECT_EQ(GetCanvasTextWidth(nullptr, u"あ"), 0);
}

// A weight word in the font name chooses the weight on every platform: the aliased platform
// (screen with the aliased option, and printing) selects the face by its whole name.
TEST(AllDrawText, WeightInTheFontNameCountsOnEveryPlatform) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        SCOPED_TRACE(PlatformName(platform));
        const int regular = Drawn(platform, {.Text = u"漢字書体", .Font = kSerif}).InkCount();
        const int heavy = Drawn(platform, {.Text = u"漢字書体", .Font = u"Noto Serif CJK JP Bold"}).InkCount();
        const int bold = Drawn(platform, {.Text = u"漢字書体", .Font = kSerif, .Bold = true}).InkCount();
        EXPECT_GT(heavy, regular * 12 / 10);
        EXPECT_GT(bold, regular * 12 / 10);
    }
}

// Line breaks in hint texts: CR LF starts one new line, a lone CR too, and a lone LF is skipped.
TEST(AllDrawText, WrappedTextBreaksAtLineEnds) {
    for (const char16_t* text : {u"あ\r\nい", u"あ\rい"}) {
        TDrawImage image(200, 100);
        image.Draw(dpGdi, [&] { AllDrawTextWrapped(text, 10, 10, 180, 80, 4, kMincho, 20, 0xFF000000, 1); });
        EXPECT_GT(image.InkCount(TRect{0, 0, 200, 32}), 0) << Name(text);
        EXPECT_GT(image.InkCount(TRect{0, 34, 200, 56}), 0) << Name(text);
        EXPECT_EQ(image.InkCount(TRect{0, 58, 200, 100}), 0) << Name(text);
        EXPECT_EQ(image.InkCount(TRect{32, 0, 200, 32}), 0) << Name(text);
    }
    TDrawImage lf(200, 100);
    lf.Draw(dpGdi, [] { AllDrawTextWrapped(u"あ\nい", 10, 10, 180, 80, 4, kMincho, 20, 0xFF000000, 1); });
    EXPECT_EQ(lf.InkCount(TRect{0, 34, 200, 100}), 0);
    EXPECT_GT(lf.InkCount(TRect{30, 0, 60, 32}), 0);
}

// Outside any pass: the rectangle filled with the back colour and the text in the middle of
// the canvas, its size in points at the canvas's pixels per inch.
TEST(AllDrawText, FilledRectangleWithCentredText) {
    TDrawImage image(240, 120);
    FillRectWithCenteredText(&image.Canvas, TRect{0, 0, 240, 120}, 0xFF000000, 0xFFFFFF80, u"■■■", kMincho, 24);
    EXPECT_FALSE(image.Canvas.Active());
    EXPECT_EQ(image.At(1, 1), 0xFFFF80u);
    EXPECT_EQ(image.At(238, 118), 0xFFFF80u);
    const TRect box = image.InkBox();
    const int height = 24 * image.Canvas.PixelsPerInch() / 72;
    EXPECT_GT(box.Right - box.Left, 3 * height * 8 / 10);  // the marks' ink, inside their advances
    EXPECT_LE(box.Right - box.Left, 3 * height);
    EXPECT_NEAR((box.Left + box.Right) / 2.0, 120, 2);
    EXPECT_NEAR((box.Top + box.Bottom) / 2.0, 60, 3);
    FillRectWithCenteredText(nullptr, TRect{0, 0, 10, 10}, 0xFF000000, 0xFFFFFFFF, u"x", kMincho, 24);
}
