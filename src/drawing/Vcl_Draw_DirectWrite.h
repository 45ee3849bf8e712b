#pragma once
// The antialiased back end of the drawing layer (screen, dpDirectWrite, and page images,
// dpExport): shapes antialiased except crisp solid lines, opacity on every primitive, text laid
// out with the characters' own vertical orientation and colour glyphs. The facade (All_Draw)
// has already tested colour, opacity and clip; each operation does nothing without a canvas.
//
// Crisp (aliased) strokes cover the pixels whose centres lie inside the stroke, a centre on the
// top or left edge counting as inside: a one-pixel line at y = 1 covers the pixel row 0.

#include <cstdint>

#include "base/Unit_Type.h"
#include "drawing/All_Draw.h"
#include "platform/Vcl_TextLayout.h"

void DwBeginDraw(TCanvas* Canvas, const TRect& SubRect);
void DwEndDraw();
bool DwActive();
void DwClear(TAlphaColor Color);
void DwFillRect(const TRect& Rect, TAlphaColor Color, float Opacity);
void DwHatchRect(const TRect& Rect, int32_t HatchKind, TAlphaColor Color, float Opacity);
void DwFillRoundRect(const TRect& Rect, int32_t Corner, TAlphaColor Color, float Opacity);
void DwFillEllipse(const TRect& Rect, TAlphaColor Color, float Opacity);
void DwFillPie(const TRect& Rect, const TPoint& Start, const TPoint& Stop, TAlphaColor Color, float Opacity);
void DwFillPolygon(const APoint& Points, size_t Count, TAlphaColor Color, float Opacity);
void DwDrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, TAlphaColor Color, TLineKind LineKind,
                float Opacity, TEdgeKind EdgeKind);
void DwDrawEllipse(const TRect& Rect, int32_t PenWidth, TAlphaColor Color, float Opacity);
void DwDrawRoundRect(const TRect& Rect, int32_t PenWidth, int32_t Radius, TAlphaColor Color, float Opacity);
// A layout of Text in the family, at the size and weight, oblique when Italic.
TTextLayout DwCreateTextLayout(const String& Text, const String& Family, bool Vertical, float Size, int32_t Weight,
                               bool Italic);
void DwDrawText(const RAllDrawTextOption& Request);
void DwDrawBitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, float Opacity);
void DwStretchDrawBitmap(const TRect& Rect, const TBitmap& Bitmap, float Opacity);
// Round(the advance) of Text in FontName (family and weight split from it), upright; white
// space at the end does not count. Works without a pass.
int32_t DwMeasureText(const String& Text, const String& FontName, int32_t FontHeight, bool Vertical);

// The covered pixels of a crisp axis-aligned stroke, by the centre rule above (for tests and the
// drawing of dots).
TRect DwCrispStrokeRect(float X1, float Y1, float X2, float Y2, float Width);
