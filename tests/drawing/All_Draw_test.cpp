/*
 * Checks the drawing layer by painting into small test images and comparing the pixels, on the
 * antialiased platform, the aliased one and the export one. The platform is a global chosen before
 * a pass begins, and drawing calls paint only while a pass is open, so shape tests hand
 * TDrawImage::Draw a platform and a callback holding the calls. Results are compared in two ways:
 * as lists of painted pixels against expected rectangles, or as one image against another, such as
 * a clipped drawing against the whole. Rectangles are half-open, the ground is white, and an empty
 * clip rectangle means no clip.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DrawTestImage.h"
#include "base/Unit_Color.h"
#include "drawing/All_Draw.h"

namespace {

// The alpha byte matters: colour 0 counts as no colour for the shape routines, so opaque black has
// to be written with 0xFF on top or nothing would be painted.
constexpr TAlphaColor kBlack = 0xFF000000;

// The painted pixels of an image, as "x,y" texts in reading order, for whole-state comparisons.
std::vector<std::string> Painted(const TDrawImage& image) {
    std::vector<std::string> out;
    // Rows run outside and columns inside, the same order PixelsOf uses, because the two lists are
    // compared element by element. A pixel counts as painted when it differs from white, so a
    // white stroke would not show up here.
    for (int y = 0; y < image.Bitmap.Height(); ++y)
        for (int x = 0; x < image.Bitmap.Width(); ++x)
            if (image.At(x, y) != 0xFFFFFF) out.push_back(std::to_string(x) + "," + std::to_string(y));
    return out;
}

std::vector<std::string> PixelsOf(std::initializer_list<TRect> rects, int width, int height) {
    // Builds the list Painted should return if exactly these rectangles were filled. Right and
    // Bottom are excluded, so TRect{10, 20, 50, 21} stands for the 40 pixels from x 10 to 49 in
    // row 20, and an empty rectangle adds nothing.
    std::vector<std::string> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const TRect& r : rects)
                if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
                    out.push_back(std::to_string(x) + "," + std::to_string(y));
                    // One hit is enough. Expected rectangles may overlap, as frame sides do at
                    // their corners, and without the break such a pixel would be listed twice and
                    // never match Painted.
                    break;
                }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Passes

TEST(AllDraw, PassWithoutCanvasStaysClosed) {
    // A null canvas makes the begin call return false and leaves the pass flag down, so a caller
    // has no pass to end and later drawing calls find none open.
    EXPECT_FALSE(AllDrawBegin(nullptr, TRect{0, 0, 10, 10}));
    EXPECT_FALSE(DrawPassActive);
    TDrawImage image(10, 10);
    AllDrawFillRect(TRect{0, 0, 10, 10}, kBlack);
    EXPECT_EQ(image.InkCount(), 0);
}

// A second pass begun while one is open is a programming error: debug builds stop on it, and
// otherwise it is refused, leaving the first pass drawing where it was.
TEST(AllDraw, NestedPassIsRefused) {
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        TDrawImage first(10, 10), second(10, 10);
        DrawPlatform = platform;
        // The platform has to be set before the pass begins. The check is an ASSERT because the
        // rest of the loop body makes sense only with the first pass open.
        ASSERT_TRUE(AllDrawBegin(&first.Canvas, TRect{0, 0, 10, 10}));
        // In a debug build the statement runs in a child process that must die with this message,
        // so the pass state of this process stays as it was. In a release build it runs in place,
        // and then the inner EXPECT_FALSE checks the refusal.
        EXPECT_DEBUG_DEATH(
            {
                EXPECT_FALSE(AllDrawBegin(&second.Canvas, TRect{0, 0, 10, 10}));
            },
            "already open");
        EXPECT_TRUE(DrawPassActive);
        // Shows where the pass still points: the fill must land on the first canvas, 10 by 10
        // giving 100 inked pixels, and leave the second one empty.
        AllDrawFillRect(TRect{0, 0, 10, 10}, kBlack);
        AllDrawEnd();
        EXPECT_FALSE(DrawPassActive);
        EXPECT_EQ(first.InkCount(), 100);
        EXPECT_EQ(second.InkCount(), 0);
        // Red is used so that a stray fill would show as coloured pixels on the black square,
        // where an ink count alone would stay at 100.
        AllDrawFillRect(TRect{0, 0, 10, 10}, 0xFFFF0000);  // after the pass: nothing
        EXPECT_EQ(first.ColourfulCount(), 0);
    }
    // DrawPlatform is a global that outlives the test, so it is put back for the tests that
    // follow.
    DrawPlatform = dpDirectWrite;
}

TEST(AllDraw, ScreenPlatformIsKeptWhilePrinting) {
    // The selector switches between the two screen platforms, true giving the aliased one and
    // false the antialiased one, but it must leave printing alone. The calls build on each other,
    // so their order matters.
    DrawPlatform = dpPrint;
    SelectScreenDrawPlatform(true);
    EXPECT_EQ(DrawPlatform, dpPrint);
    DrawPlatform = dpDirectWrite;
    SelectScreenDrawPlatform(true);
    EXPECT_EQ(DrawPlatform, dpGdi);
    SelectScreenDrawPlatform(false);
    EXPECT_EQ(DrawPlatform, dpDirectWrite);
}

TEST(AllDraw, PointsAndDots) {
    // A point is 1/72 inch, so dots are points times resolution divided by 72, times the scale:
    // 10.5 * 96 / 72 = 14, and 12 * 144 / 72 * 1.5 = 36. The way back gives 16 * 72 / 96 = 12.
    EXPECT_EQ(PointToDot(10.5f, 96, 1), 14);
    EXPECT_EQ(PointToDot(12, 144, 1.5f), 36);
    EXPECT_EQ(DotToPoint(16, 96, 1), 12);
}

TEST(AllDraw, TextRequestFont) {
    RAllDrawTextOption r;
    // Both fields are first moved off their defaults, so the checks after Init prove that it
    // resets them.
    r.TextOpacity = 0.2f;
    r.Transparent = false;
    r.Init();
    EXPECT_EQ(r.TextOpacity, 1.0f);
    EXPECT_TRUE(r.Transparent);
    // The full name is kept in FFontName, while the family name loses the leading @. A name
    // without a weight word gets the normal weight 400.
    SetDrawTextOptionFont(r, u"@メイリオ");
    EXPECT_EQ(r.FFontName, u"@メイリオ");
    EXPECT_EQ(r.FontFamilyName, u"メイリオ");
    EXPECT_EQ(r.FontWeight, 400);
    // A weight word at the end of the name is split off and turned into a number, here 600, and
    // the family name keeps the rest. Reusing the same request shows that the earlier font's
    // values are replaced.
    SetDrawTextOptionFont(r, u"游明朝 Demibold");
    EXPECT_EQ(r.FontFamilyName, u"游明朝");
    EXPECT_EQ(r.FontWeight, 600);
}

// ---------------------------------------------------------------------------------------------
// Shapes and lines: the pixels each platform paints

TEST(AllDrawShape, PaintedPixels) {
    struct Row {
        const char* Name;
        TAllDrawPlatform Platform;
        std::function<void()> Draw;
        // The list does not own its rectangles. Initialising the array of rows directly with
        // braces keeps the backing arrays alive as long as the rows; copying rows into a
        // longer-lived container would leave the lists dangling.
        std::initializer_list<TRect> Expected;
    };
    // As an expected rectangle it covers no pixel, so a row listing just this one demands an
    // untouched image.
    const TRect none{};
    // A horizontal line of width 4 at y 20 covers rows 18 to 21; width 3 covers 19 to 21, the odd
    // row going below. The end pixel is left out, so a reversed line from 50 to 10 paints 11 to
    // 50. Double lines of width 2 leave two free rows between the strokes when aliased and three
    // when crisp. A negative frame width grows inwards: -2 paints rows 0 and 1 of the rectangle.
    // With the inner rectangle left out, the side strips reach one row into the bottom strip,
    // which PixelsOf counts once.
    const Row rows[] = {
        {"aliased thick line is a filled rectangle", dpGdi, [] { AllDrawSolidLine(10, 20, 50, 20, 4, kBlack); },
         {TRect{10, 18, 50, 22}}},
        {"aliased odd width", dpGdi, [] { AllDrawSolidLine(10, 20, 50, 20, 3, kBlack); }, {TRect{10, 19, 50, 22}}},
        {"aliased vertical", dpGdi, [] { AllDrawSolidLine(20, 0, 20, 30, 4, kBlack); }, {TRect{18, 0, 22, 30}}},
        {"aliased one pixel stops before its end", dpGdi, [] { AllDrawSolidLine(10, 20, 50, 20, 1, kBlack); },
         {TRect{10, 20, 50, 21}}},
        {"aliased double line", dpGdi,
         [] { AllDrawLineClip(10, 20, 50, 20, 2, lkDouble, kBlack, 1, ekFlat, TRect{}); },
         {TRect{10, 17, 50, 19}, TRect{10, 21, 50, 23}}},
        {"crisp double line", dpDirectWrite,
         [] { AllDrawLineClip(10, 20, 50, 20, 2, lkDouble, kBlack, 1, ekFlat, TRect{}); },
         {TRect{10, 17, 50, 19}, TRect{10, 22, 50, 24}}},
        {"crisp one-pixel dots", dpDirectWrite,
         [] { AllDrawLineClip(0, 5, 9, 5, 1, lkDot, kBlack, 1, ekFlat, TRect{}); },
         {TRect{0, 4, 1, 5}, TRect{2, 4, 3, 5}, TRect{4, 4, 5, 5}, TRect{6, 4, 7, 5}, TRect{8, 4, 9, 5}}},
        {"crisp frame on the border pixels", dpDirectWrite, [] { AllDrawFrameRectSolid(TRect{0, 0, 10, 10}, 1, kBlack); },
         {TRect{0, 0, 10, 1}, TRect{0, 9, 10, 10}, TRect{0, 0, 1, 10}, TRect{9, 0, 10, 10}}},
        {"aliased frame on the border pixels", dpGdi, [] { AllDrawFrameRectSolid(TRect{0, 0, 10, 10}, 1, kBlack); },
         {TRect{0, 0, 9, 1}, TRect{0, 9, 10, 10}, TRect{0, 0, 1, 10}, TRect{9, 1, 10, 9}}},
        {"frame inside", dpGdi,
         [] { AllDrawFrameRectStyled(TRect{0, 0, 20, 20}, TRect{}, -2, lkSolid, kBlack, 1, ekFlat, FrameSideTop); },
         {TRect{0, 0, 20, 2}}},
        {"double frame of width 1", dpGdi,
         [] { AllDrawFrameRectStyled(TRect{30, 30, 50, 50}, TRect{}, 1, lkDouble, kBlack, 1, ekFlat, FrameSideTop); },
         {TRect{29, 29, 50, 30}, TRect{27, 28, 53, 29}}},
        {"double frame of width 3", dpGdi,
         [] { AllDrawFrameRectStyled(TRect{30, 30, 50, 50}, TRect{}, 3, lkDouble, kBlack, 1, ekFlat, FrameSideTop); },
         {TRect{27, 27, 52, 30}, TRect{22, 23, 58, 26}}},
        {"clipped line is cut", dpGdi,
         [] { AllDrawLineClip(0, 5, 100, 5, 1, lkSolid, kBlack, 1, ekFlat, TRect{20, 0, 60, 10}); },
         {TRect{20, 5, 60, 6}}},
        {"clip beside the line", dpGdi,
         [] { AllDrawLineClip(0, 5, 100, 5, 1, lkSolid, kBlack, 1, ekFlat, TRect{20, 6, 60, 10}); }, {none}},
        {"reversed line with a clip", dpGdi,
         [] { AllDrawLineClip(50, 10, 10, 10, 1, lkSolid, kBlack, 1, ekFlat, TRect{0, 0, 100, 100}); }, {none}},
        {"reversed line without a clip", dpGdi,
         [] { AllDrawLineClip(50, 10, 10, 10, 1, lkSolid, kBlack, 1, ekFlat, TRect{}); }, {TRect{11, 10, 51, 11}}},
        {"fill cut to its clip", dpDirectWrite,
         [] { AllDrawFillRectClip(TRect{0, 0, 20, 20}, TRect{10, 10, 40, 40}, kBlack, 1); }, {TRect{10, 10, 20, 20}}},
        {"fill beside its clip", dpDirectWrite,
         [] { AllDrawFillRectClip(TRect{0, 0, 20, 20}, TRect{30, 30, 40, 40}, kBlack, 1); }, {none}},
        {"colour 0 is no colour", dpDirectWrite, [] { AllDrawFillRect(TRect{0, 0, 20, 20}, 0); }, {none}},
        {"colour 0 is no colour for polygons", dpGdi,
         [] { AllDrawFillQuad({0, 0}, {20, 0}, {20, 20}, {0, 20}, 0, 1); }, {none}},
        {"opacity 0 draws nothing", dpGdi, [] { AllDrawFillRectClip(TRect{0, 0, 20, 20}, TRect{}, kBlack, 0); },
         {none}},
        {"fill except an inner rectangle", dpGdi,
         [] { AllDrawFillRectExcept(TRect{0, 0, 10, 10}, TRect{3, 3, 7, 7}, TRect{}, kBlack, 1); },
         {TRect{0, 0, 10, 3}, TRect{0, 7, 10, 10}, TRect{0, 3, 3, 8}, TRect{7, 3, 10, 8}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        TDrawImage image(64, 64);
        image.Draw(row.Platform, row.Draw);
        // The whole image is compared, so a pixel too many fails the row just as a missing one
        // does.
        EXPECT_EQ(Painted(image), PixelsOf(row.Expected, 64, 64));
    }
}

// Round ends end where the line was asked to end; a dotted aliased line is a row of dots.
TEST(AllDrawShape, LineEndsAndDots) {
    TDrawImage round(64, 40);
    round.Draw(dpDirectWrite, [] { AllDrawLineClip(10, 20, 50, 20, 6, lkSolid, kBlack, 1, ekRound, TRect{}); });
    const TRect box = round.InkBox();
    EXPECT_NEAR(box.Left, 10, 1);
    EXPECT_NEAR(box.Right, 50, 1);
    EXPECT_EQ(round.InkCount(TRect{0, 0, 9, 40}) + round.InkCount(TRect{51, 0, 64, 40}), 0);

    TDrawImage dots(40, 20);
    dots.Draw(dpGdi, [] { AllDrawLineClip(0, 10, 20, 10, 4, lkDot, kBlack, 1, ekFlat, TRect{}); });
    // At width 4 the dots repeat every 6 pixels, each inside a box of 2 by 2, starting 2 pixels
    // into the line. The next one would begin at 20, where the line ends.
    for (int x : {2, 8, 14}) EXPECT_GT(dots.InkCount(TRect{x, 9, x + 2, 11}), 0) << x;
    // The total equals the ink of the three boxes, so nothing is painted between the dots or
    // outside their two rows.
    EXPECT_EQ(dots.InkCount(), dots.InkCount(TRect{2, 9, 4, 11}) + dots.InkCount(TRect{8, 9, 10, 11}) +
                                   dots.InkCount(TRect{14, 9, 16, 11}));
}

// Dashed lines show their gaps at every width on both platforms: round dash ends must not close
// them (at width 3 the aliased pattern used to be one solid bar).
TEST(AllDrawShape, DashedLinesKeepTheirGaps) {
    for (TAllDrawPlatform platform : {dpGdi, dpDirectWrite})
        for (TLineKind kind : {lkDash, lkDashDot, lkDashDotDot})
            for (int32_t width : {1, 2, 3, 4, 6}) {
                TDrawImage image(200, 30);
                image.Draw(platform, [&] { AllDrawLineClip(10, 15, 190, 15, width, kind, kBlack, 1, ekFlat, TRect{}); });
                int gaps = 0;
                bool inked = false;
                // Walks along the line's own row and counts each change from ink to bare. The scan
                // stops 10 pixels before the line's end, so the bare ground behind the line is not
                // taken for a gap.
                for (int x = 10; x < 180; ++x) {
                    const bool ink = IsInk(image.At(x, 15));
                    if (inked && !ink) ++gaps;
                    inked = ink;
                }
                SCOPED_TRACE(std::to_string(platform) + " kind " + std::to_string(kind) + " width " + std::to_string(width));
                EXPECT_GT(image.InkCount(), 0);
                // Asks for at least one gap per 12 line widths over the 170 scanned columns,
                // rounded down: 14 at width 1, 4 at width 3 and 2 at width 6. A pattern that
                // closes into a solid bar gives 0.
                EXPECT_GE(gaps, 170 / (12 * width));
            }
}

// A translucent side line on the aliased platform is its colour blended into the back colour.
TEST(AllDrawShape, TranslucentLineOnTheAliasedPlatformIsBlended) {
    RLineProperty line;
    line.LineKind = lkSolid;
    line.LineWidth = 2;
    line.Color = 0xFF0000FF;
    line.Opacity = 0.5f;
    for (TAllDrawPlatform platform : {dpGdi, dpDirectWrite}) {
        TDrawImage image(40, 40);
        image.Draw(platform, [&] { AllDrawLineByLineProperty(0, 20, 40, 20, line, 20, 0xFFFFFFFF, TRect{}); });
        // Half blue over white leaves blue at full strength and brings red and green to about
        // half. The mask drops the alpha byte, because At is compared as a plain 24-bit colour.
        const TAlphaColor blended = BlendAlphaColor(0xFFFFFFFF, 0xFF0000FF, 0.5f) & 0xFFFFFF;
        if (platform == dpGdi) {
            EXPECT_EQ(image.At(20, 20), blended);
        } else {
            // Shifting right by 16 leaves the red channel, one of the two the blending changes. It
            // may be off by one here through rounding, whereas the aliased platform must give the
            // blended colour exactly.
            EXPECT_NEAR(int(image.At(20, 20) >> 16), int(blended >> 16), 1);
        }
    }
}

// Hatch kind 0 paints rising lines and kind 1 falling ones on the aliased platform; the
// antialiased platform fills solid with the opacity.
TEST(AllDrawShape, Hatches) {
    for (int kind : {0, 1}) {
        TDrawImage image(32, 32);
        image.Draw(dpGdi, [&] { AllDrawHatchRectClip(TRect{0, 0, 32, 32}, TRect{}, kind, kBlack, 1); });
        std::vector<int> phases;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (IsInk(image.Bitmap.Pixel(x, y))) {
                    // Along a rising line x + y is constant, along a falling one x - y. The
                    // remainder of a negative number is negative in C++, so 8 is added and the
                    // remainder taken again: x 0, y 3 gives -3, then 5.
                    const int phase = kind == 0 ? (x + y) % 8 : ((x - y) % 8 + 8) % 8;
                    if (std::find(phases.begin(), phases.end(), phase) == phases.end()) phases.push_back(phase);
                }
        // A single phase means one family of parallel lines, 8 pixels apart and sloping the right
        // way. The wrong slope would scatter the ink over several phases.
        EXPECT_EQ(phases.size(), 1u) << kind;
        // One-pixel lines with that spacing ink 32 * 32 / 8 = 128 pixels. The bounds of 64 and 512
        // leave room around this but rule out a nearly empty square and a solid fill.
        EXPECT_GT(image.InkCount(), 64);
        EXPECT_LT(image.InkCount(), 32 * 32 / 2);
    }
    TDrawImage solid(16, 16);
    solid.Draw(dpDirectWrite, [] { AllDrawHatchRectClip(TRect{0, 0, 16, 16}, TRect{}, 2, kBlack, 0.5f); });
    // Black at half opacity over white gives about 128. The centre and a corner are both sampled,
    // since a pattern would leave some places white.
    EXPECT_NEAR(int(solid.At(8, 8) & 0xFF), 128, 2);
    EXPECT_NEAR(int(solid.At(0, 0) & 0xFF), 128, 2);
}

// A bitmap drawn at opacity 0.5 uses the opacity byte 127 on the antialiased platform and is
// opaque on the aliased one.
TEST(AllDrawShape, BitmapOpacity) {
    TBitmap black(8, 8);
    black.Fill(kBlack);
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        TDrawImage image(16, 16);
        image.Draw(platform, [&] { AllDrawBitmap(4, 4, black, 0.5f); });
        // The 8 by 8 bitmap at (4, 4) covers 4 to 11 in both directions, so (8, 8) lies inside it
        // and (2, 2) outside. With the opacity byte 127, white keeps 255 - 127 = 128 under black;
        // the aliased platform shows the bitmap's black, 0.
        EXPECT_NEAR(int(image.At(8, 8) & 0xFF), platform == dpGdi ? 0 : 128, 1);
        EXPECT_EQ(image.At(2, 2), 0xFFFFFFu);
    }
}

TEST(AllDrawShape, ClearAndShapes) {
    TDrawImage image(40, 40);
    image.Draw(dpDirectWrite, [] {
        // Clearing must come first, as it wipes the image. Unlike the fills, it takes colour 0 as
        // a real colour and blackens the ground.
        AllDrawClear(0);
        AllDrawFillEllipse(TRect{0, 0, 20, 20}, 0xFFFF0000);
        // The pie is centred on (30, 10), and its two points lie to the right of the centre and
        // above it. The sweep goes counterclockwise from the first to the second, a quarter; going
        // the other way would fill the remaining three quarters, including the lower left pixel
        // checked below.
        AllDrawFillPieClip(TRect{20, 0, 40, 20}, TRect{}, TPoint{40, 10}, TPoint{30, 0}, 0xFF00FF00, 1);
    });
    EXPECT_EQ(image.At(39, 39), 0u);        // cleared to black
    EXPECT_EQ(image.At(10, 10), 0xFF0000u);  // the ellipse's centre
    EXPECT_EQ(image.At(1, 1), 0u);           // outside the ellipse
    EXPECT_EQ(image.At(34, 5), 0x00FF00u);   // the pie's upper right quarter
    EXPECT_EQ(image.At(26, 15), 0u);         // not the lower left
}

// ---------------------------------------------------------------------------------------------
// Clipped drawing: a partial redraw paints exactly what the whole drawing paints inside its clip

namespace {

// Pixels that differ between the clipped drawing and the whole drawing: inside Clip the two
// must agree, outside it the clipped drawing must leave the white ground.
std::vector<std::string> ClipDifferences(const TDrawImage& whole, const TDrawImage& clipped, const TRect& clip) {
    std::vector<std::string> out;
    for (int y = 0; y < whole.Bitmap.Height(); ++y)
        for (int x = 0; x < whole.Bitmap.Width(); ++x) {
            // The test is half-open like the rectangles: a clip from 17 to 61 takes in column 17
            // but not 61. Only the size of the whole image is read, so both images must have the
            // same size.
            const bool inside = x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
            if (clipped.At(x, y) != (inside ? whole.At(x, y) : 0xFFFFFF))
                out.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    return out;
}

}  // namespace

TEST(AllDrawShape, ClippedPatternedRuleKeepsThePhaseOfTheWholeRule) {
    struct Case {
        TAllDrawPlatform Platform;
        TLineKind Kind;
        int32_t Width;
        TEdgeKind Edge;
    };
    const Case cases[] = {
        {dpDirectWrite, lkDot, 1, ekFlat},   {dpDirectWrite, lkDot, 3, ekFlat},   {dpDirectWrite, lkDash, 1, ekFlat},
        {dpDirectWrite, lkDash, 3, ekRound}, {dpDirectWrite, lkDashDot, 2, ekFlat}, {dpDirectWrite, lkWave, 2, ekFlat},
        {dpDirectWrite, lkHand, 3, ekFlat},  {dpGdi, lkDot, 4, ekFlat},           {dpGdi, lkDash, 1, ekFlat},
        {dpGdi, lkDash, 3, ekFlat},          {dpGdi, lkDashDotDot, 2, ekFlat},    {dpExport, lkDash, 2, ekFlat},
    };
    // Clips cut the rule at odd places along it, and one holds a thick rule's edge only.
    const TRect clips[] = {TRect{17, 0, 61, 100}, TRect{0, 23, 100, 58}, TRect{33, 33, 47, 52},
                           TRect{0, 0, 100, 49}};
    for (const Case& c : cases)
        for (bool vertical : {false, true})
            for (const TRect& clip : clips) {
                RLineProperty line;
                line.LineKind = c.Kind;
                line.LineWidth = c.Width;
                line.Color = kBlack;
                line.EdgeKind = c.Edge;
                const TPoint a = vertical ? TPoint{50, 5} : TPoint{5, 50};
                const TPoint b = vertical ? TPoint{50, 95} : TPoint{95, 50};
                TDrawImage whole(100, 100), clipped(100, 100);
                // Both drawings get the full rule from 5 to 95, and just the clip differs. The
                // pattern must therefore be counted from the rule's start: dashes begun afresh at
                // a clip edge such as 17 would fall on other pixels.
                whole.Draw(c.Platform, [&] { AllDrawLineByLineProperty(a.X, a.Y, b.X, b.Y, line, 20, 0, TRect{}); });
                clipped.Draw(c.Platform, [&] { AllDrawLineByLineProperty(a.X, a.Y, b.X, b.Y, line, 20, 0, clip); });
                // Comparing with an empty list, not a count, makes a failure print the coordinates
                // that differ.
                EXPECT_EQ(ClipDifferences(whole, clipped, clip), std::vector<std::string>{})
                    << "platform " << c.Platform << " kind " << c.Kind << " width " << c.Width << " vertical "
                    << vertical << " clip " << clip.Left << "," << clip.Top << "," << clip.Right << "," << clip.Bottom;
            }
}

// A partial redraw draws into a small bitmap with the layout moved by the bitmap's place, so the
// rule's start lies elsewhere, often far outside the bitmap: its pattern must still fall on the
// pixels of the whole rule (a caret step along a dotted current-line rule showed the dots a
// fraction of a pixel off).
TEST(AllDrawShape, PatternedRuleInAMovedBitmapKeepsThePhaseOfTheWholeRule) {
    struct Case {
        TLineKind Kind;
        int32_t Width;
    };
    const Case cases[] = {{lkDot, 2}, {lkDot, 3}, {lkDash, 2}, {lkDashDot, 2}};
    // Bitmaps along the rule: near its start, in its middle, at its end.
    const TRect places[] = {TRect{0, 40, 106, 119}, TRect{0, 318, 106, 397}, TRect{0, 700, 106, 760}};
    for (const Case& c : cases)
        for (bool vertical : {false, true})
            for (const TRect& place : places) {
                RLineProperty line;
                line.LineKind = c.Kind;
                line.LineWidth = c.Width;
                line.Color = 0xFFF0B070;
                // The places are written for a vertical rule. Swapping x and y turns them into the
                // matching places along a horizontal one.
                const TRect p = vertical ? place : TRect{place.Top, place.Left, place.Bottom, place.Right};
                const TPoint a = vertical ? TPoint{29, 31} : TPoint{31, 29};
                const TPoint b = vertical ? TPoint{29, 737} : TPoint{737, 29};
                // Long enough to hold the rule, which ends at 737, with some ground beyond it.
                const int32_t side = 770;
                TDrawImage whole(vertical ? 106 : side, vertical ? side : 106);
                TDrawImage part(p.Right - p.Left, p.Bottom - p.Top);
                whole.Draw(dpDirectWrite, [&] { AllDrawLineByLineProperty(a.X, a.Y, b.X, b.Y, line, 20, 0, TRect{}); });
                // The bitmap's full area in its own coordinates, passed as the clip as in a real
                // partial redraw.
                const TRect own{0, 0, p.Right - p.Left, p.Bottom - p.Top};
                part.Draw(dpDirectWrite, [&] {
                    // Subtracting the bitmap's place moves the layout. For the place starting at
                    // 318, a vertical rule from 31 to 737 becomes one from -287 to 419, so the top
                    // row of the bitmap shows the pattern 287 pixels into the rule.
                    AllDrawLineByLineProperty(a.X - p.Left, a.Y - p.Top, b.X - p.Left, b.Y - p.Top, line, 20, 0, own);
                });
                int32_t differing = 0;
                for (int32_t y = own.Top; y < own.Bottom; ++y)
                    for (int32_t x = own.Left; x < own.Right; ++x)
                        if (part.At(x, y) != whole.At(x + p.Left, y + p.Top)) ++differing;
                EXPECT_EQ(differing, 0) << "kind " << c.Kind << " width " << c.Width << " vertical " << vertical
                                        << " bitmap at " << p.Left << "," << p.Top;
            }
}

// Frame sides and filled triangles paint nothing beside their clip either.
TEST(AllDrawShape, ClippedFrameAndTriangleStayInsideTheClip) {
    RLineProperty frame;
    frame.LineKind = lkDash;
    frame.LineWidth = 1;
    frame.Color = kBlack;
    // Cuts through all three shapes: the lower right part of the dashed frame, the upper left
    // corner of the solid one and an edge of the triangle.
    const TRect clip{20, 25, 45, 41};
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        // Runs the same three shapes with whichever clip it is given. They overlap, so their order
        // has to be the same in both drawings.
        const auto draw = [&](const TRect& c) {
            AllDrawFrameRectByLineProperty(TRect{10, 10, 40, 40}, c, frame, 20, FrameSideAll);
            AllDrawFrameRectSolidClip(TRect{30, 30, 60, 60}, c, 1, kBlack, 1);
            AllDrawFillTriangleClip(TPoint{35, 20}, TPoint{70, 45}, TPoint{25, 60}, kBlack, 1, c);
        };
        TDrawImage whole(80, 80), clipped(80, 80);
        whole.Draw(platform, [&] { draw(TRect{}); });
        clipped.Draw(platform, [&] { draw(clip); });
        EXPECT_EQ(ClipDifferences(whole, clipped, clip), std::vector<std::string>{}) << platform;
    }
}

// Decorations of a text rectangle on the aliased platform: side lines at the position ratio
// across the characters, and boxes grown by the ratio of the base size, open where a box broken
// over lines goes on (at the start or the end along the line).
TEST(AllDrawShape, DecorationOfATextRectangle) {
    struct Row {
        const char* Name;
        TLineKind Kind;
        TRect TextRect;
        bool Vertical;
        // 0 is a complete box, 1 one that continues from before and is open at its start, 2 one
        // that goes on and is open at its end. Start and end are left and right in horizontal
        // text, top and bottom in vertical text.
        int32_t PieceKind;
        float PositionRatio;
        TRect Clip;
        std::initializer_list<TRect> Expected;
    };
    const TRect none{};
    // A side line sits at the middle of the text plus the ratio times its extent: 20 + 0.5 * 20 =
    // 30, or 20 for ratio 0. A box grows by 0.1 * 20 = 2 pixels, so 20 to 40 becomes 18 to 42,
    // with the one-pixel stroke just outside in columns 17 and 42. An open end has no closing side
    // and is not grown: the top stroke of a continued box starts at 19, not 17.
    const Row rows[] = {
        {"side line below horizontal text", lkSolid, TRect{10, 10, 50, 30}, false, 0, 0.5f, none,
         {TRect{10, 30, 50, 31}}},
        {"side line right of vertical text", lkSolid, TRect{10, 10, 30, 50}, true, 0, 0.5f, none,
         {TRect{30, 10, 31, 50}}},
        {"side line through the middle", lkSolid, TRect{10, 10, 50, 30}, false, 0, 0, none, {TRect{10, 20, 50, 21}}},
        {"whole box", lkBox, TRect{20, 20, 40, 40}, false, 0, 0.1f, none,
         {TRect{17, 17, 42, 18}, TRect{42, 18, 43, 42}, TRect{17, 42, 43, 43}, TRect{17, 18, 18, 42}}},
        {"box continued from the line before", lkBox, TRect{20, 20, 40, 40}, false, 1, 0.1f, none,
         {TRect{19, 17, 42, 18}, TRect{42, 18, 43, 42}, TRect{19, 42, 43, 43}}},
        {"box going on in the next line", lkBox, TRect{20, 20, 40, 40}, false, 2, 0.1f, none,
         {TRect{17, 17, 40, 18}, TRect{17, 42, 41, 43}, TRect{17, 18, 18, 42}}},
        {"vertical box continued from the column before", lkBox, TRect{20, 20, 40, 40}, true, 1, 0.1f, none,
         {TRect{42, 20, 43, 42}, TRect{17, 42, 43, 43}, TRect{17, 20, 18, 42}}},
        {"vertical box going on in the next column", lkBox, TRect{20, 20, 40, 40}, true, 2, 0.1f, none,
         {TRect{17, 17, 42, 18}, TRect{42, 18, 43, 40}, TRect{17, 18, 18, 40}}},
        {"text outside the clip", lkBox, TRect{20, 20, 40, 40}, false, 0, 0.1f, TRect{50, 50, 60, 60}, {none}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        RLineProperty line;
        line.LineKind = row.Kind;
        line.LineWidth = 1;
        line.PositionRatio = row.PositionRatio;
        line.Color = kBlack;
        TDrawImage image(64, 64);
        image.Draw(dpGdi, [&] {
            AllDrawLinePropertyOnRect(row.TextRect, row.Clip, line, row.Vertical, 20, 0xFFFFFFFF, row.PieceKind);
        });
        EXPECT_EQ(Painted(image), PixelsOf(row.Expected, 64, 64));
    }
}

// What each shape and line routine tests before it draws: C a colour, O an opacity, K a line
// kind, W a width, V its rectangle against the clip. A call that passes draws on both
// platforms; one that fails a single test draws nothing, and nothing is drawn outside a pass.
TEST(AllDrawShape, EveryRoutineTestsBeforeItDraws) {
    // The defaults pass each of the tests, apart from the clip, which the loops set. A case then
    // spoils a single field, so the test under check is the only reason for drawing nothing.
    struct TArgs {
        TAlphaColor Color = kBlack;
        float Opacity = 1;
        TRect Clip{};
        TLineKind Kind = lkSolid;
        int32_t Width = 2;
    };
    struct Row {
        const char* Name;
        const char* Tests;
        std::function<void(const TArgs&)> Draw;
    };
    const TRect rect{10, 10, 40, 40};
    // Packs the arguments into a line property for the routines that take one. The rows capture
    // this helper and the rectangle by reference, so both must be declared before the rows and
    // outlive them.
    auto property = [](const TArgs& a) {
        RLineProperty p;
        p.LineKind = a.Kind;
        p.LineWidth = a.Width;
        p.Color = a.Color;
        p.Opacity = a.Opacity;
        return p;
    };
    // A letter missing from Tests means that the test is not checked for that routine, not that
    // the value is accepted. A new routine belongs here with a letter for each argument it must
    // test.
    const Row rows[] = {
        {"FillRectClip", "COV", [&](const TArgs& a) { AllDrawFillRectClip(rect, a.Clip, a.Color, a.Opacity); }},
        {"FillRect", "C", [&](const TArgs& a) { AllDrawFillRect(rect, a.Color); }},
        {"HatchRectClip", "COV", [&](const TArgs& a) { AllDrawHatchRectClip(rect, a.Clip, 2, a.Color, a.Opacity); }},
        {"FillRoundRectClip", "COV",
         [&](const TArgs& a) { AllDrawFillRoundRectClip(rect, a.Clip, 4, a.Color, a.Opacity); }},
        {"FillRoundRect", "C", [&](const TArgs& a) { AllDrawFillRoundRect(rect, 4, a.Color); }},
        {"FillRectExcept", "COV",
         [&](const TArgs& a) { AllDrawFillRectExcept(rect, TRect{20, 20, 30, 30}, a.Clip, a.Color, a.Opacity); }},
        {"HatchRectExcept", "COV",
         [&](const TArgs& a) { AllDrawHatchRectExcept(rect, TRect{20, 20, 30, 30}, a.Clip, 2, a.Color, a.Opacity); }},
        {"FillEllipseClip", "COV", [&](const TArgs& a) { AllDrawFillEllipseClip(rect, a.Clip, a.Color, a.Opacity); }},
        {"FillEllipse", "C", [&](const TArgs& a) { AllDrawFillEllipse(rect, a.Color); }},
        {"FillPieClip", "COV",
         [&](const TArgs& a) { AllDrawFillPieClip(rect, a.Clip, TPoint{40, 25}, TPoint{25, 10}, a.Color, a.Opacity); }},
        {"FillTriangleClip", "COV",
         [&](const TArgs& a) { AllDrawFillTriangleClip({10, 10}, {40, 10}, {10, 40}, a.Color, a.Opacity, a.Clip); }},
        {"FillTriangle", "C", [&](const TArgs& a) { AllDrawFillTriangle({10, 10}, {40, 10}, {10, 40}, a.Color); }},
        {"LineClip", "WKCOV",
         [&](const TArgs& a) { AllDrawLineClip(10, 20, 40, 20, a.Width, a.Kind, a.Color, a.Opacity, ekFlat, a.Clip); }},
        {"SolidLine", "WC", [&](const TArgs& a) { AllDrawSolidLine(10, 20, 40, 20, a.Width, a.Color); }},
        {"LineByLineProperty", "KCOV",
         [&](const TArgs& a) { AllDrawLineByLineProperty(10, 20, 40, 20, property(a), 20, 0xFFFFFFFF, a.Clip); }},
        {"LinePropertyOnRect", "KCOV",
         [&](const TArgs& a) { AllDrawLinePropertyOnRect(rect, a.Clip, property(a), false, 20, 0xFFFFFFFF, 0); }},
        {"FrameRectStyled", "KCOV",
         [&](const TArgs& a) {
             AllDrawFrameRectStyled(rect, a.Clip, a.Width, a.Kind, a.Color, a.Opacity, ekFlat, FrameSideAll);
         }},
        {"FrameRectSolid", "C", [&](const TArgs& a) { AllDrawFrameRectSolid(rect, a.Width, a.Color); }},
        {"FrameRectSolidClip", "COV",
         [&](const TArgs& a) { AllDrawFrameRectSolidClip(rect, a.Clip, a.Width, a.Color, a.Opacity); }},
        {"FrameRectByLineProperty", "KCOV",
         [&](const TArgs& a) { AllDrawFrameRectByLineProperty(rect, a.Clip, property(a), 20, FrameSideAll); }},
        {"RoundRectClip", "COV",
         [&](const TArgs& a) { AllDrawRoundRectClip(rect, a.Clip, a.Width, 4, a.Color, a.Opacity); }},
        {"RoundRect", "C", [&](const TArgs& a) { AllDrawRoundRect(rect, a.Width, 4, a.Color); }},
        {"EllipseClip", "KCOV",
         [&](const TArgs& a) { AllDrawEllipseClip(rect, a.Clip, a.Width, a.Kind, a.Color, a.Opacity); }},
        {"Ellipse", "C", [&](const TArgs& a) { AllDrawEllipse(rect, a.Width, a.Color); }},
    };
    for (const Row& row : rows)
        for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
            SCOPED_TRACE(std::string(row.Name) + (platform == dpGdi ? " aliased" : " antialiased"));
            TDrawImage drawn(64, 64);
            // This clip covers the image, so the rectangle test is passed with a real clip and not
            // skipped by an empty one. The ink shows that the arguments do draw, without which the
            // empty images below would prove nothing.
            drawn.Draw(platform, [&] { row.Draw(TArgs{.Clip = TRect{0, 0, 64, 64}}); });
            EXPECT_GT(drawn.InkCount(), 0);
            TDrawImage outside(64, 64);
            row.Draw(TArgs{});
            EXPECT_EQ(outside.InkCount(), 0);
            for (const char* t = row.Tests; *t; ++t) {
                TArgs failing{.Clip = TRect{0, 0, 64, 64}};
                switch (*t) {
                case 'C': failing.Color = 0; break;
                case 'O': failing.Opacity = 0; break;
                case 'K': failing.Kind = lkNone; break;
                case 'W': failing.Width = 0; break;
                // Begins at 50, beyond the shapes, which end at 40, so the two do not meet.
                case 'V': failing.Clip = TRect{50, 50, 64, 64}; break;
                }
                TDrawImage image(64, 64);
                image.Draw(platform, [&] { row.Draw(failing); });
                // The letter in the message tells which test let the drawing through.
                EXPECT_EQ(image.InkCount(), 0) << "test " << *t;
            }
        }
}

// A thick slanted line is a line of its thickness on both platforms (icons draw their strokes
// so: a magnifier's handle, a gear's teeth), never the rectangle its ends span.
TEST(AllDrawShape, ThickSlantedLine) {
    for (int32_t width : {2, 3, 6})
        for (TEdgeKind edge : {ekFlat, ekRound}) {
            SCOPED_TRACE("width " + std::to_string(width) + (edge == ekRound ? " round" : " flat"));
            TDrawImage aliased(64, 64), antialiased(64, 64);
            const auto draw = [&] { AllDrawLineClip(10, 12, 50, 40, width, lkSolid, kBlack, 1, edge, TRect{}); };
            aliased.Draw(dpGdi, draw);
            antialiased.Draw(dpDirectWrite, draw);
            // The ends span a rectangle of 40 by 28, 1120 pixels. Two of its corners, near (50,
            // 12) and (10, 40), lie far from the line and would be inked if that rectangle were
            // filled.
            EXPECT_EQ(aliased.InkCount(TRect{40, 8, 54, 22}), 0);  // the spanned rectangle's far corners
            EXPECT_EQ(aliased.InkCount(TRect{8, 30, 22, 44}), 0);
            EXPECT_GT(aliased.InkCount(TRect{28, 23, 33, 28}), 0);  // the middle of the line
            // The line is sqrt(40 * 40 + 28 * 28), about 49 pixels long, so its area is near 49
            // times the width: 98 at width 2 and 294 at width 6, give or take a third for stepped
            // edges and end shapes.
            EXPECT_NEAR(aliased.InkCount(), 49 * width, 49 * width / 3);
            // The outlines differ in detail between the platforms, so the masks have to overlap
            // well, not match.
            EXPECT_GT(InkOverlap(aliased.InkMask(), antialiased.InkMask()), 0.6);
        }
}

// An exported page image is drawn by the antialiased back end, so its frames lie on the same
// pixels as on screen: odd widths get the same half-pixel adjustment (a one-pixel frame on the
// rectangle's border pixels, no gap at its corners).
TEST(AllDrawShape, ExportedFramesLieWhereTheScreenPutsThem) {
    // Odd widths need the half-pixel adjustment and 2 does not; the negative ones put the frame
    // inside the rectangle.
    for (int32_t width : {1, 2, 3, -1, -3})
        for (TLineKind kind : {lkSolid, lkDash}) {
            SCOPED_TRACE("width " + std::to_string(width) + " kind " + std::to_string(kind));
            const auto draw = [&] {
                AllDrawFrameRectStyled(TRect{12, 12, 40, 36}, TRect{}, width, kind, kBlack, 1, ekFlat, FrameSideAll);
                AllDrawFrameRectSolid(TRect{44, 8, 60, 20}, 1, kBlack);
            };
            TDrawImage screen(64, 48), exported(64, 48);
            screen.Draw(dpDirectWrite, draw);
            exported.Draw(dpExport, draw);
            // Compares which pixels are painted, not their shades.
            EXPECT_EQ(Painted(exported), Painted(screen));
        }
    TDrawImage image(64, 64);
    image.Draw(dpExport, [] { AllDrawFrameRectSolid(TRect{0, 0, 10, 10}, 1, kBlack); });
    // The same four sides as the crisp frame among the painted-pixel rows. This fixes the place
    // itself, which comparing export with screen could not do if both were shifted alike.
    EXPECT_EQ(Painted(image), PixelsOf({TRect{0, 0, 10, 1}, TRect{0, 9, 10, 10}, TRect{0, 0, 1, 10}, TRect{9, 0, 10, 10}},
                                       64, 64));
}
