#pragma once
// The aliased back end of the drawing layer (screen with dpGdi, and printing, dpPrint): every
// pixel is a colour or untouched, opacity is ignored. The vertical "@" face is the same font
// shaped top to bottom, so its vertical forms and its measures are those of the antialiased
// platform; only the face's weight comes from its name (the bold style makes it 700). The facade (All_Draw)
// has already tested colour, opacity and clip; each operation does nothing without a canvas.
//
// Lines follow the one-pixel pen of the desktop's classic drawing: a line covers its start pixel
// and stops before its end pixel; filled rectangles cover Left..Right - 1 and Top..Bottom - 1.

#include <cstdint>

#include "base/Unit_Type.h"
#include "drawing/All_Draw.h"

void GdiSetCanvas(TCanvas* Canvas);
TCanvas* GdiCanvas();
void GdiFillRect(const TRect& Rect, TAlphaColor Color);
void GdiHatchRect(const TRect& Rect, int32_t HatchKind, TAlphaColor Color);
void GdiFillRoundRect(const TRect& Rect, int32_t Corner, TAlphaColor Color);
void GdiFillEllipse(const TRect& Rect, TAlphaColor Color);
void GdiFillPie(const TRect& Rect, const TPoint& Start, const TPoint& Stop, TAlphaColor Color);
void GdiFillPolygon(const APoint& Points, size_t Count, TAlphaColor Color);
void GdiDrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, TAlphaColor Color, TLineKind LineKind);
void GdiDrawEllipse(const TRect& Rect, int32_t PenWidth, TAlphaColor Color);
void GdiDrawRoundRect(const TRect& Rect, int32_t PenWidth, int32_t Corner, TAlphaColor Color);
void GdiDrawText(const RAllDrawTextOption& Request);
void GdiDrawBitmap(int32_t X, int32_t Y, const TBitmap& Bitmap);
void GdiStretchDrawBitmap(const TRect& Rect, const TBitmap& Bitmap, float Opacity);
