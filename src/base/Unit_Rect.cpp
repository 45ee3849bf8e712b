/*
 * Tests, clips and divides rectangles and builds line points, working from the arguments and
 * constants alone. GetDividedRect starts from the whole rectangle and lets the Pick helpers move
 * only the inner sides, so neighbouring parts share an edge and the outer sides stay exact. The
 * two line builders work in "along" and "across" coordinates and swap them into X and Y when a
 * point is stored, so one loop serves both directions.
 */
#include "base/Unit_Rect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A runaway wave or hand line (a zero-height wave cannot advance) stops after this many points.
constexpr size_t kMaxLinePoints = 5000;

// The value must fit int32_t, or the conversion is undefined.
int32_t TruncToInt(double v) { return static_cast<int32_t>(std::trunc(v)); }

// The column of a row of three equal columns, taken in reading order.
void PickThirdColumn(TRect& r, const TRect& whole, bool rightToLeft, int32_t column) {
    const int32_t w = whole.Right - whole.Left;
    const int32_t x1 = whole.Left + w / 3;
    // Taken from 2 * w rather than as twice w / 3, which spreads the remainder: a width of 11
    // splits at 3 and 7, into 3, 4 and 4.
    const int32_t x2 = whole.Left + (2 * w) / 3;
    if (rightToLeft) column = 2 - column;
    if (column == 0) {
        r.Right = x1;
    } else if (column == 1) {
        r.Left = x1;
        r.Right = x2;
    } else {
        r.Left = x2;
    }
}

// The row of three equal rows, counted from the top.
void PickThirdRow(TRect& r, const TRect& whole, int32_t row) {
    const int32_t h = whole.Bottom - whole.Top;
    const int32_t y1 = whole.Top + h / 3;
    const int32_t y2 = whole.Top + (2 * h) / 3;
    if (row == 0) {
        r.Bottom = y1;
    } else if (row == 1) {
        r.Top = y1;
        r.Bottom = y2;
    } else {
        r.Top = y2;
    }
}

// Two columns split at x: the left one keeps Left, the right one keeps Right.
void PickHalfColumn(TRect& r, bool rightToLeft, int32_t column, int32_t x) {
    // Reading from the right swaps the sides: column 0 is then the right one.
    const bool left = (column == 0) != rightToLeft;
    if (left)
        r.Right = x;
    else
        r.Left = x;
}

}  // namespace

void ClearPoint(TPoint& Point) { Point = TPoint{-1, -1}; }

TPoint MakePoint(int32_t X, int32_t Y) { return TPoint{X, Y}; }

bool IsRectNotEmpty(const TRect& Rect) { return Rect.Left < Rect.Right && Rect.Top < Rect.Bottom; }

bool IsRectWellFormed(const TRect& Rect) { return Rect.Right >= Rect.Left && Rect.Bottom >= Rect.Top; }

bool IsRectOverlap(const TRect& A, const TRect& B) {
    // This must come before the comparison, which would mostly reject a rectangle without area.
    if (!IsRectNotEmpty(A) || !IsRectNotEmpty(B)) return true;
    return A.Left < B.Right && A.Right > B.Left && A.Top < B.Bottom && A.Bottom > B.Top;
}

bool IsRectTouch(const TRect& A, const TRect& B) {
    // The comparisons include equality: A.Right = 10 and B.Left = 10 touch, while IsRectOverlap
    // says no for the same pair.
    return IsRectWellFormed(A) && B.Right >= A.Left && A.Right >= B.Left && B.Bottom >= A.Top && A.Bottom >= B.Top;
}

TRect ClipRectToRect(const TRect& Rect, const TRect& Clip) {
    TRect r = Rect;
    // A clip without area means "no clip", as in IsRectOverlap. A clip that has area but misses
    // Rect gives crossed sides instead, so test the result with IsRectNotEmpty before using its
    // size.
    if (!IsRectNotEmpty(Clip)) return r;
    r.Left = std::max(r.Left, Clip.Left);
    r.Top = std::max(r.Top, Clip.Top);
    r.Right = std::min(r.Right, Clip.Right);
    r.Bottom = std::min(r.Bottom, Clip.Bottom);
    return r;
}

bool IsPointInRect(const TPoint& Point, const TRect& Rect) {
    return Rect.Left <= Point.X && Point.X <= Rect.Right && Rect.Top <= Point.Y && Point.Y <= Rect.Bottom;
}

bool IsRectInsideRect(const TRect& Inner, const TRect& Outer) {
    // Equal sides count as inside, and neither shape is tested.
    return Inner.Left >= Outer.Left && Inner.Right <= Outer.Right && Inner.Top >= Outer.Top &&
           Inner.Bottom <= Outer.Bottom;
}

TRect GetEmptyRect() { return EmptyRect; }

int32_t CompareRectLineOrder(bool Vertical, const TRect& A, const TRect& B) {
    if (Vertical) {
        if (A.Right < B.Left) return 2;  // columns run from right to left
        if (B.Right < A.Left) return 1;
        return 0;
    }
    if (B.Bottom < A.Top) return 2;
    if (A.Bottom < B.Top) return 1;
    return 0;
}

TRect RectFToRect(const TRectF& RectF) {
    return TRect{TruncToInt(RectF.Left), TruncToInt(RectF.Top), TruncToInt(RectF.Right), TruncToInt(RectF.Bottom)};
}

// An Index out of range still gives a usable rectangle, but which one depends on the count: the
// whole for 2, the lower-left quarter for 4, the last part for 6 and 9. Any count without a case
// gives the whole rectangle.
TRect GetDividedRect(const TRect& Rect, bool RightToLeft, int32_t DivideCount, int32_t Index) {
    TRect r = Rect;
    const int32_t w = Rect.Right - Rect.Left;
    const int32_t h = Rect.Bottom - Rect.Top;
    const bool inRange = Index >= 0 && Index < DivideCount;

    switch (DivideCount) {
    case 2: {
        if (!inRange) return r;
        // A tall paper is cut into top and bottom; a wide or square one into left and right.
        if (w < h) {
            const int32_t y = Rect.Top + h / 2;
            if (Index == 0)
                r.Bottom = y;
            else
                r.Top = y;
        } else {
            // The split counts from the right, so the left column gets the odd pixel.
            PickHalfColumn(r, RightToLeft, Index, Rect.Right - w / 2);
        }
        return r;
    }
    case 4: {
        // Counted from the left here, so at a width of 101 the right column gets the odd pixel,
        // unlike the split into two.
        const int32_t x = Rect.Left + w / 2;
        const int32_t y = Rect.Top + h / 2;
        if (!inRange) {
            // Lower-left quarter.
            r.Top = y;
            r.Right = x;
            return r;
        }
        if (Index < 2)
            r.Bottom = y;
        else
            r.Top = y;
        PickHalfColumn(r, RightToLeft, Index % 2, x);
        return r;
    }
    case 6: {
        if (!inRange) Index = 5;
        // The layout follows the longer side, so the same Index moves: 3 is the second column of
        // the middle row on a tall paper, but the first column of the lower row on a wide or
        // square one.
        if (w < h) {
            // Three rows of two columns.
            PickThirdRow(r, Rect, Index / 2);
            PickHalfColumn(r, RightToLeft, Index % 2, Rect.Right - w / 2);
        } else {
            // Two rows of three columns.
            const int32_t y = Rect.Top + h / 2;
            if (Index < 3)
                r.Bottom = y;
            else
                r.Top = y;
            PickThirdColumn(r, Rect, RightToLeft, Index % 3);
        }
        return r;
    }
    case 9: {
        if (!inRange) Index = 8;
        PickThirdRow(r, Rect, Index / 3);
        PickThirdColumn(r, Rect, RightToLeft, Index % 3);
        return r;
    }
    default:
        return r;
    }
}

// Each pass adds one period of four corners. With Width 2 and Ratio 1.5, h is 3 and m is 6, so a
// horizontal line from 0 has corners at 1 (base), 7 and 8 (top) and 13 (base), swinging 3 either
// side of Y1. The next pass starts at 13 again, so that point is stored twice.
APoint MakeWaveLinePoints(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, float Ratio) {
    APoint points;
    const bool horizontal = Y1 == Y2;
    if (!horizontal && X1 != X2) return points;

    const double size = static_cast<double>(Width) * Ratio;
    const int32_t h = TruncToInt(size);
    const int32_t m = 2 * h;
    const int32_t a = TruncToInt(size * 2);
    // Along the line: from Start to End; across it the wave swings between base and top.
    const int32_t start = horizontal ? X1 : Y1;
    const int32_t end = horizontal ? X2 : Y2;
    const int32_t base = horizontal ? Y1 + h : X1 - h - 1;
    const int32_t top = horizontal ? base - a : base + a;
    auto add = [&](int32_t along, int32_t across) {
        points.push_back(horizontal ? TPoint{along, across} : TPoint{across, along});
    };

    for (int64_t u = 0;; ++u) {
        const int32_t v = static_cast<int32_t>(start + 2 * u * m + 1);
        // Each corner is tested by itself, so the wave stops at the last corner before end and
        // never reaches end.
        if (v < end) add(v, base);
        if (v + m < end) add(v + m, top);
        if (v + m + 1 < end) add(v + m + 1, top);
        if (v + 2 * m < end) add(v + 2 * m, base);
        // When h is 0, v stays the same on each pass, and only the point limit ends the loop.
        if (v + 2 * m >= end || points.size() > kMaxLinePoints) break;
    }
    return points;
}

APoint MakeHandLinePoints(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width) {
    APoint points;
    const bool horizontal = Y1 == Y2;
    if (!horizontal && X1 != X2) return points;

    // The minimum of 1 keeps step at 1 or more, so the line advances even for a tiny Width.
    const int32_t g = std::max(TruncToInt(Width * 0.5), 1);
    const int32_t step = TruncToInt(g * 1.4);
    const int32_t half = g / 2;
    // "along" runs over the line, "across" jitters around its start.
    int32_t along = horizontal ? X1 : Y1;
    int32_t across = horizontal ? Y1 : X1;
    const int32_t end = horizontal ? X2 : Y2;
    const int32_t origin = across;

    for (size_t count = 0;; ++count) {
        const int32_t j = HandLinePattern[count % HandLinePattern.size()];
        // Clamping puts the last point exactly on end: with step 14 and end 30 the points lie at
        // 0, 14, 28 and 30. A start at or beyond end gives one point, on end.
        along = std::min(along, end);
        const float fifths = static_cast<float>(j) / 5.0f;
        int32_t o = TruncToInt(static_cast<double>(g) * fifths) - half;
        // Turning the step round keeps the line within half of its origin. With g = 10 and half =
        // 5, the pattern 1, 0, 1 gives steps -3, -5 and -3; the second would reach -8, so it
        // becomes +5 and the offsets run -3, 2, -1.
        if (std::abs(across + o - origin) > half) o = -o;
        across += o;
        points.push_back(horizontal ? TPoint{along, across} : TPoint{across, along});
        along += step;
        // The extra step in the limit leaves room for the clamped point; stopping at end itself
        // would cut the line short.
        if (along >= end + step || points.size() > kMaxLinePoints) break;
    }
    return points;
}
