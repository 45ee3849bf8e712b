#pragma once
// What both back ends of the drawing layer share: rectangle and angle conversions, the request's
// text geometry, and rounding as the drawing rules state it.

#include <cmath>
#include <cstdint>

#include "base/Unit_Type.h"
#include "drawing/All_Draw.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_TextLayout.h"

// The canvas of the open drawing pass; null outside a pass.
TCanvas* PassCanvas();

// Round half to even, the rounding of the measures and geometry the drawing rules give.
inline int32_t RoundEven(double Value) { return static_cast<int32_t>(std::nearbyint(Value)); }

inline TRectF ToRectF(const TRect& Rect) {
    return TRectF{float(Rect.Left), float(Rect.Top), float(Rect.Right), float(Rect.Bottom)};
}

// The pie between the radial lines through Start and Stop, counter-clockwise, as angles in
// degrees counter-clockwise from three o'clock.
void PieAngles(const TRect& Rect, const TPoint& Start, const TPoint& Stop, float& StartDegrees, float& SpanDegrees);

// Draws a layout turned by 90 degrees clockwise: the layout's top left lies at (X, Y), its
// lines run down the canvas and their tops face right.
void DrawTextLayoutTurned(TCanvas& Canvas, const TTextLayout& Layout, float X, float Y, const TTextPaint& Paint);

// The area a text request may paint when Clipping is on: DrawRect cut to ClipRect. False when
// that has no area (nothing is drawn).
bool TextClipArea(const RAllDrawTextOption& Request, TRect& Area);
