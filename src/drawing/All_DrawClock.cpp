// The menu bar's clock faces: a 12-hour analog clock, a 24-hour sun dial and a seven-segment
// clock, drawn with the facade's shapes.
//
// The geometry helpers are public for tests; colon and AM/PM field are internal. Rounding is half
// to even. A digit outside 0 to 9 lights no segment.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Unit_Color.h"
#include "base/Unit_DateTime.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawShared.h"
#include "drawing/All_Screen.h"

namespace {

// Turns a time into clock shapes in two ways. The round faces convert it to an angle in sixtieths
// of a turn, clockwise from the top, then to points on the dial, and fill the hands as triangles.
// The segment clock first splits its rectangle into fields, then fills each digit from a table of
// lit segments. Stroke widths, hand widths and gaps also depend on the global ScreenPixelsPerInch,
// so the same rectangle can give different shapes on another screen.
constexpr float kPi = std::numbers::pi_v<float>;

int32_t Trunc(double v) { return static_cast<int32_t>(v); }

// Sizes both dots from the field's width but spaces them by its height: a 10 x 50 field gives
// radius 2 and dot centres 17 and 36 below the top.
void DrawSegmentColon(const TRect& r, TAlphaColor color, float opacity) {
    const int32_t w = r.Right - r.Left, h = r.Bottom - r.Top;
    const int32_t cx = r.Left + RoundEven(w * 0.55), cy = r.Top + RoundEven(h * 0.5);
    const int32_t radius = Trunc(w * 0.2);
    auto dot = [&](int32_t y) {
        AllDrawFillEllipseClip(TRect{cx - radius, y - radius, cx + radius, y + radius}, TRect(), color, opacity);
    };
    dot(cy - Trunc(h * 0.17));
    dot(cy + Trunc(h * 0.19) + 2);
}

void DrawSegmentClockAmPm(const TRect& r, bool isAm, int32_t gap, TAlphaColor color, float opacity) {
    const int32_t h = r.Bottom - r.Top;
    const int32_t f = Trunc(h * 0.55);
    const String font = u"BIZ UDゴシック";
    AllDrawTextOut(isAm ? u"Ａ" : u"Ｐ", r.Left, r.Top, false, font, f, color, opacity);
    // The inner term can be negative and Trunc cuts it toward zero. With h 50 and gap 6, f is 27,
    // the term is -2.5 and becomes -2, so the second letter starts 31 below the top.
    AllDrawTextOut(u"Ｍ", r.Left, r.Top + Trunc(((h - gap) / 2.0 - f) / 2.0) + f + gap, false, font, f, color, opacity);
}

}  // namespace

// Angle 0 is the top and 15 the right, so theta runs against Angle. Y is subtracted because screen
// rows grow downwards. Angles beyond 60 simply wrap round.
TPoint GetClockDialPoint(float Angle, float Ratio, const TPoint& Centre, float Radius) {
    const float theta = (15 - Angle) * kPi / 30;
    return TPoint{Centre.X + RoundEven(Radius * Ratio * std::cos(theta)),
                  Centre.Y - RoundEven(Radius * Ratio * std::sin(theta))};
}

// Q and R lie on either side of P, at right angles to the hand: at angle 0 they are left and right
// of it, at 15 above and below.
void GetClockHandBasePoints(float Angle, int32_t HalfWidth, const TPoint& P, TPoint& Q, TPoint& R) {
    const float phi = Angle * -kPi / 30;
    const int32_t dx = RoundEven(HalfWidth * std::cos(phi)), dy = RoundEven(HalfWidth * std::sin(phi));
    Q = TPoint{P.X - dx, P.Y + dy};
    R = TPoint{P.X + dx, P.Y - dy};
}

// Midnight is at the bottom and noon at the top: 0:00 gives 30, 6:00 gives 45, 18:00 gives 75 and
// wraps to 15. Noon stays at 60, the same direction as 0.
float TimeToDayDialAngle(int32_t Hour, int32_t Minute) {
    float a = (Hour + Minute / 60.0f) / 24 * 60 + 30;
    if (a > 60) a -= 60;
    return a;
}

// The percentages are of Radius. The hand is one triangle, with its base at StartPercent and its
// tip at LengthPercent.
void DrawClockHand(const TPoint& Centre, float Radius, float Angle, float StartPercent, float LengthPercent,
                   float WidthPercent, TAlphaColor Color) {
    const float m = WidthPercent / 100 * Radius;
    const TPoint s = GetClockDialPoint(Angle, StartPercent / 100, Centre, Radius);
    const TPoint t = GetClockDialPoint(Angle, LengthPercent / 100, Centre, Radius);
    TPoint q, r;
    GetClockHandBasePoints(Angle, Trunc(m * 1.1), s, q, r);
    AllDrawFillTriangle(q, r, t, Color);
}

void DrawAnalogClock(bool SunDial, const TRect& Rect, int32_t Hour, int32_t Minute, TSunriseSunsetArea Area,
                     TAlphaColor FaceColor, TAlphaColor HandColor, float Opacity) {
    const int32_t width = Rect.Right - Rect.Left;
    const int32_t half = RoundEven(width / 2.0);
    // Half the width serves both axes, so the centre is right only for a square Rect.
    const TPoint c{Rect.Left + half, Rect.Top + half};
    AllDrawFillEllipseClip(Rect, TRect(), FaceColor, Opacity);
    if (!SunDial) {
        const int32_t w = RoundEven(ScreenPixelsPerInch * 25 / 144.0);
        // The minutes carry the hour hand on between hours: 3:30 gives 17.5. Hour 15 gives 75, the
        // same direction as 3.
        DrawClockHand(c, half, Hour * 5 + Minute / 12.0f, 0, 70, w, HandColor);
        DrawClockHand(c, half, Minute, 0, 100, w, HandColor);
        // Insetting by 45% of the width leaves a hub a tenth as wide as the face; it is drawn last
        // to cover the bases of the hands.
        const int32_t in = RoundEven(width * (1 - 10 / 100.0) / 2);
        AllDrawFillEllipse(TRect{Rect.Left + in, Rect.Top + in, Rect.Right - in, Rect.Bottom - in}, HandColor);
        return;
    }
    const int32_t w = RoundEven(ScreenPixelsPerInch * 30 / 144.0);
    RefreshToday();
    RTime sunrise, sunset;
    GetSunriseSunset(TodayDate, Area, sunrise, sunset);
    const TPoint p1 = GetClockDialPoint(TimeToDayDialAngle(sunrise.Hour, sunrise.Min), 1, c, half);
    const TPoint p2 = GetClockDialPoint(TimeToDayDialAngle(sunset.Hour, sunset.Min), 1, c, half);
    AllDrawFillPieClip(Rect, TRect(), p1, p2, BlendAlphaColor(FaceColor, HandColor, 0.7f), 1);
    // The hand's colour follows the time the hand shows, not a second reading of the system clock:
    // a face drawn just as the sun rises would otherwise show a night hand in the day, and a face
    // drawn for a given time (a frozen clock, a redraw) would change with the real one.
    const TAlphaColor hand = IsBetweenSunriseSunset(RTime{Hour, Minute}, sunrise, sunset) ? FaceColor : HandColor;
    DrawClockHand(c, half, TimeToDayDialAngle(Hour, Minute), 0, 95, w, hand);
}

// Each digit takes a pitch p that includes the gap s. At 96 pixels per inch, a 24-hour field 100
// wide has s 3, c 10 and p 22: digits at 0-19 and 22-41, colon at 44-54, minutes at 57-76 and
// 79-98.
RSegmentClockLayout LayoutSegmentClock(const TRect& Rect, bool Hour24, bool OneDigitHour) {
    RSegmentClockLayout l;
    const int32_t w = Rect.Right - Rect.Left;
    const int32_t ppi = ScreenPixelsPerInch;
    l.Thickness = std::max(RoundEven(w * 0.018 * ppi / 96), Trunc(ppi * 2 / 96.0));
    const int32_t s = RoundEven(w * 0.03 * ppi / 96);
    TRect e = Rect;
    if (!Hour24) {
        const int32_t a = std::max(Trunc(w * 0.22), 12);
        l.AmPm = Rect;
        l.AmPm.Right = Rect.Left + a - std::max(Trunc(w * 0.02), 1);
        const int32_t aw = l.AmPm.Right - l.AmPm.Left, ah = l.AmPm.Bottom - l.AmPm.Top;
        l.AmPmGap = std::max(Trunc((ah - 2 * Trunc(aw * 0.8)) / 3.0), 0);
        e.Left = Rect.Left + a;
    }
    const int32_t ew = e.Right - e.Left;
    const int32_t c = std::max(Trunc(ew * 0.05), 10);
    const int32_t p = OneDigitHour ? Trunc((ew - c) / 3.0) : Trunc((ew - c) / 4.0);
    l.H1 = e;
    l.H1.Right = l.H1.Left + p - s;
    l.H2 = e;
    l.H2.Left = l.H1.Right + s;
    l.H2.Right = l.H2.Left + p - s;
    // Must come before the colon is placed, since everything to the right hangs from H2.Right;
    // otherwise an empty digit's space would remain.
    if (OneDigitHour) l.H2 = l.H1;
    l.Colon = e;
    l.Colon.Left = l.H2.Right + s;
    l.Colon.Right = l.Colon.Left + c;
    // Only the top and bottom of Rect survive here; both sides are overwritten.
    l.M1 = Rect;
    l.M1.Left = l.Colon.Right + s;
    l.M1.Right = l.M1.Left + p - s;
    l.M2 = Rect;
    l.M2.Left = l.M1.Right + s;
    l.M2.Right = l.M2.Left + p - s;
    return l;
}

void DrawSegmentDigit(const TRect& DigitRect, int32_t Digit, int32_t Thickness, TAlphaColor LitColor,
                      TAlphaColor UnlitColor, float Opacity) {
    const int32_t L = DigitRect.Left, T = DigitRect.Top, R = DigitRect.Right, B = DigitRect.Bottom;
    const int32_t t = Thickness;
    const int32_t g = T + (B - T) / 2;
    const int32_t e = std::max(Trunc((R - L) * 0.04), 0);
    // Segments in drawing order: upper left, lower left, top, bottom, middle, upper right, lower
    // right; each with the digits it is lit for, as bits.
    constexpr uint16_t lit[7] = {0b1101110001, 0b0101000101, 0b1111101101, 0b1101101101,
                                 0b1101111100, 0b1110011111, 0b1111111011};
    auto colour = [&](int segment) {
        // Bit n stands for digit n: 1 is set only in the last two entries. The range test comes
        // first because shifting by a negative count is undefined.
        return Digit >= 0 && Digit <= 9 && (lit[segment] >> Digit & 1) ? LitColor : UnlitColor;
    };
    AllDrawFillQuad({L, T + e}, {L, g - e}, {L + t, g - e - t}, {L + t, T + e + t}, colour(0), Opacity);
    AllDrawFillQuad({L, g + e}, {L, B - e}, {L + t, B - e - t}, {L + t, g + e + t}, colour(1), Opacity);
    AllDrawFillQuad({L + e, T}, {R - e, T}, {R - e - t, T + t}, {L + e + t, T + t}, colour(2), Opacity);
    AllDrawFillQuad({L + e, B}, {R - e, B}, {R - e - t, B - t}, {L + e + t, B - t}, colour(3), Opacity);
    const int32_t k = RoundEven(t * 0.7);
    // The middle bar is a hexagon pointed at both ends, reaching k above and below g. The count
    // argument is the index of the last point, hence 5 for six points.
    AllDrawFillPolygon(APoint{{L + e + 1, g}, {L + e + k + 1, g + k}, {R - e - k - 1, g + k}, {R - e - 1, g},
                              {R - e - k - 1, g - k}, {L + e + k + 1, g - k}},
                       5, colour(4), Opacity);
    AllDrawFillQuad({R, T + e}, {R, g - e}, {R - t, g - e - t}, {R - t, T + e + t}, colour(5), Opacity);
    AllDrawFillQuad({R, g + e}, {R, B - e}, {R - t, B - e - t}, {R - t, g + e + t}, colour(6), Opacity);
}

void DrawSegmentClock(const TRect& Rect, const RTime& Time, bool Hour24, TAlphaColor LitColor, TAlphaColor UnlitColor,
                      float Opacity) {
    // Noon stays 12 while midnight becomes 0, and 13 becomes 1.
    const int32_t h = Hour24 ? Time.Hour : (Time.Hour == 12 ? 12 : Time.Hour % 12);
    const RSegmentClockLayout l = LayoutSegmentClock(Rect, Hour24, h < 10);
    if (!Hour24) DrawSegmentClockAmPm(l.AmPm, Time.Hour < 12, l.AmPmGap, LitColor, Opacity);
    // Below 10 the layout makes H1 and H2 the same rectangle, so a leading digit would be painted
    // under the hour.
    if (h >= 10) DrawSegmentDigit(l.H1, h / 10, l.Thickness, LitColor, UnlitColor, Opacity);
    DrawSegmentDigit(l.H2, h % 10, l.Thickness, LitColor, UnlitColor, Opacity);
    DrawSegmentDigit(l.M1, Time.Min / 10, l.Thickness, LitColor, UnlitColor, Opacity);
    DrawSegmentDigit(l.M2, Time.Min % 10, l.Thickness, LitColor, UnlitColor, Opacity);
    DrawSegmentColon(l.Colon, LitColor, Opacity * 0.7f);
}
