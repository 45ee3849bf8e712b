#include <gtest/gtest.h>

#include "DrawTestImage.h"
#include "base/Unit_Color.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"

namespace {

struct ScreenDpi {
    int32_t kept = ScreenPixelsPerInch;
    explicit ScreenDpi(int32_t dpi) { ScreenPixelsPerInch = dpi; }
    ~ScreenDpi() { ScreenPixelsPerInch = kept; }
};

}  // namespace

// The dial: 0 up, 15 right, 30 down, 45 left; the day dial puts midnight down and noon up.
TEST(AllDrawClock, DialGeometry) {
    const TPoint c{100, 100};
    struct Row {
        float Angle;
        TPoint Point;
    };
    for (const Row& row : {Row{0, {100, 50}}, Row{15, {150, 100}}, Row{30, {100, 150}}, Row{45, {50, 100}}}) {
        const TPoint p = GetClockDialPoint(row.Angle, 0.5f, c, 100);
        EXPECT_EQ(p.X, row.Point.X) << row.Angle;
        EXPECT_EQ(p.Y, row.Point.Y) << row.Angle;
    }
    EXPECT_FLOAT_EQ(TimeToDayDialAngle(0, 0), 30);
    EXPECT_FLOAT_EQ(TimeToDayDialAngle(12, 0), 60);
    EXPECT_FLOAT_EQ(TimeToDayDialAngle(18, 0), 15);
    TPoint q, r;
    GetClockHandBasePoints(0, 5, c, q, r);  // a hand pointing up has its base across
    EXPECT_EQ(q.X, 95);
    EXPECT_EQ(r.X, 105);
    EXPECT_EQ(q.Y, 100);
}

// 3:00 on the 12-hour face: the hour hand points right, the minute hand up; at 144 pixels per
// inch the hands are wider than at 96.
TEST(AllDrawClock, AnalogHandsPointAtTheTime) {
    int inkAt[2] = {};
    for (int32_t dpi : {96, 144}) {
        ScreenDpi screen(dpi);
        TDrawImage image(100, 100);
        image.Draw(dpDirectWrite, [&] {
            DrawAnalogClock(false, TRect{0, 0, 100, 100}, 3, 0, TSunriseSunsetArea(0), 0xFFFFFFFF, 0xFF000000, 1);
        });
        image.Save("clock-" + std::to_string(dpi));
        EXPECT_TRUE(IsInk(image.At(80, 50)));   // hour hand, right
        EXPECT_TRUE(IsInk(image.At(50, 10)));   // minute hand, up
        EXPECT_FALSE(IsInk(image.At(20, 50)));  // nothing left
        EXPECT_FALSE(IsInk(image.At(50, 90)));  // nothing down
        inkAt[dpi == 144] = image.InkCount();
    }
    EXPECT_GT(inkAt[1], inkAt[0]);
}

// Each digit lights its own segments: sampled at the middle of each segment.
TEST(AllDrawClock, SegmentDigits) {
    // Sample points of the segments in a 40 × 80 digit at (10, 10): upper left, lower left, top,
    // bottom, middle, upper right, lower right.
    const TPoint at[7] = {{12, 30}, {12, 70}, {30, 11}, {30, 89}, {30, 50}, {48, 30}, {48, 70}};
    const char* lit[10] = {"1111011", "0000011", "0111110", "0011111", "1000111",
                           "1011101", "1111101", "0010011", "1111111", "1011111"};
    for (int digit = -1; digit <= 10; ++digit) {
        TDrawImage image(60, 100);
        image.Draw(dpDirectWrite, [&] { DrawSegmentDigit(TRect{10, 10, 50, 90}, digit, 4, 0xFF000000, 0xFFFF0000, 1); });
        for (int s = 0; s < 7; ++s) {
            const bool on = digit >= 0 && digit <= 9 && lit[digit][s] == '1';
            EXPECT_EQ(image.At(at[s].X, at[s].Y), on ? 0x000000u : 0xFF0000u) << digit << " segment " << s;
        }
    }
}

// A 12-hour clock: one hour digit below 10 (0:05 keeps 0), two from 10 (12:40), the afternoon
// marked with "Ｐ" (13:07 shows 1).
TEST(AllDrawClock, SegmentClockHours) {
    ScreenDpi screen(96);
    const TRect rect{0, 0, 200, 60};
    EXPECT_EQ(LayoutSegmentClock(rect, false, true).H2.Left, LayoutSegmentClock(rect, false, true).H1.Left);
    struct Row {
        RTime Time;
        bool TwoDigits;
    };
    for (const Row& row : {Row{{0, 5}, false}, Row{{12, 40}, true}, Row{{13, 7}, false}}) {
        const RSegmentClockLayout l = LayoutSegmentClock(rect, false, !row.TwoDigits);
        TDrawImage image(200, 60);
        image.Draw(dpDirectWrite, [&] { DrawSegmentClock(rect, row.Time, false, 0xFF000000, 0, 1); });
        image.Save("segment-" + std::to_string(row.Time.Hour));
        EXPECT_GT(image.InkCount(l.AmPm), 10);
        EXPECT_GT(image.InkCount(l.H2), 10);
        if (row.TwoDigits) {
            EXPECT_GT(image.InkCount(l.H1), 10);
        }
        EXPECT_GT(image.InkCount(l.Colon), 4);
        EXPECT_GT(image.InkCount(l.M2), 10);
        // Unlit segments of colour 0 are not drawn: the 1 of 13:07 has no left side.
        if (row.Time.Hour == 13) {
            EXPECT_EQ(image.InkCount(TRect{l.H2.Left, l.H2.Top, l.H2.Left + 4, l.H2.Bottom}), 0);
        }
    }
}

// The sun dial: midnight at the bottom lies in the shaded night, noon at the top in the plain
// face; its single hand at 0:00 points down. The same on both platforms.
TEST(AllDrawClock, SunDialShadesTheNight) {
    ScreenDpi screen(96);
    const TAlphaColor face = 0xFFFFFFFF, hand = 0xFF000000;
    const uint32_t night = BlendAlphaColor(face, hand, 0.7f) & 0xFFFFFF;
    for (TAllDrawPlatform platform : {dpDirectWrite, dpGdi}) {
        SCOPED_TRACE(platform);
        TDrawImage image(100, 100);
        image.Draw(platform, [&] {
            DrawAnalogClock(true, TRect{0, 0, 100, 100}, 0, 0, TSunriseSunsetArea(0), face, hand, 1);
        });
        image.Save("sundial-" + std::to_string(platform));
        EXPECT_EQ(image.At(30, 85), night);  // beside midnight
        EXPECT_EQ(image.At(70, 85), night);
        EXPECT_EQ(image.At(50, 8), 0xFFFFFFu);  // noon: day
        EXPECT_EQ(image.At(30, 15), 0xFFFFFFu);
        // The hand, in the face or the hand colour by the time of day, covers the night below
        // the centre.
        EXPECT_NE(image.At(50, 90), night);
    }
}

// The hand's colour is that of the time it shows, whatever the real clock says: the night hand
// at midnight, the face's colour at noon (between any area's sunrise and sunset).
TEST(AllDrawClock, SunDialHandTakesTheColourOfTheTimeItShows) {
    ScreenDpi screen(96);
    const TAlphaColor face = 0xFFFFFFFF, hand = 0xFF000000;
    struct Row { int32_t Hour; int X, Y; uint32_t Colour; };
    for (const Row& row : {Row{0, 50, 90, hand & 0xFFFFFFu}, Row{12, 50, 10, face & 0xFFFFFFu}}) {
        SCOPED_TRACE(row.Hour);
        TDrawImage image(100, 100);
        image.Draw(dpGdi, [&] {
            DrawAnalogClock(true, TRect{0, 0, 100, 100}, row.Hour, 0, TSunriseSunsetArea(0), face, hand, 0.5f);
        });
        EXPECT_EQ(image.At(row.X, row.Y), row.Colour);
    }
}
