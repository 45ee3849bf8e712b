/*
 * Stateless geometry helpers for pie angles, turned text and clipped text areas.
 */
#include "drawing/All_DrawShared.h"

#include <numbers>

#include "base/Unit_Rect.h"

namespace {

float AngleOf(const TRect& rect, const TPoint& point) {
    const double cx = (rect.Left + rect.Right) / 2.0, cy = (rect.Top + rect.Bottom) / 2.0;
    // Dividing by the radii makes the ellipse a circle: the top right corner of a 200 by 100
    // rectangle lies at 45 degrees. The floor of 1 prevents division by zero.
    const double rx = std::max(1.0, (rect.Right - rect.Left) / 2.0), ry = std::max(1.0, (rect.Bottom - rect.Top) / 2.0);
    // The y axis points down on the canvas: counter-clockwise angles grow upward.
    return static_cast<float>(std::atan2(-(point.Y - cy) / ry, (point.X - cx) / rx) * 180.0 / std::numbers::pi);
}

}  // namespace

void PieAngles(const TRect& Rect, const TPoint& Start, const TPoint& Stop, float& StartDegrees, float& SpanDegrees) {
    StartDegrees = AngleOf(Rect, Start);
    // Brought into (0, 360] below: 170 to -170 gives -340, then 20; equal angles give a full turn.
    SpanDegrees = AngleOf(Rect, Stop) - StartDegrees;
    while (SpanDegrees <= 0) SpanDegrees += 360;
    while (SpanDegrees > 360) SpanDegrees -= 360;
}

void DrawTextLayoutTurned(TCanvas& Canvas, const TTextLayout& Layout, float X, float Y, const TTextPaint& Paint) {
    Canvas.SaveState();
    // Moved before turning, so that the rotation pivots on (X, Y).
    Canvas.Translate(X, Y);
    Canvas.Rotate(90);
    DrawTextLayout(Canvas, Layout, 0, 0, Paint);
    Canvas.RestoreState();
}

bool TextClipArea(const RAllDrawTextOption& Request, TRect& Area) {
    // Area is written even when the result is false.
    Area = ClipRectToRect(Request.DrawRect, Request.ClipRect);
    return Area.Right > Area.Left && Area.Bottom > Area.Top;
}
