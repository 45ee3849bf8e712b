#pragma once
// A drawing surface in device pixels: a bitmap (a window's back-buffer image, a drawing bitmap,
// an exported page image) or the pages of a print job. The drawing layer opens it with Begin,
// draws its shapes, lines, bitmaps and glyph runs (Vcl_TextLayout) and closes it with End.
//
// Coordinates are device pixels with the origin at the top left; floating-point coordinates put
// a one-pixel line at .5 to cover exactly one pixel row. Colours are 0xAARRGGBB of which only
// red, green and blue count: transparency comes from the Opacity argument alone (0 to 1).
// Every primitive does nothing while the surface is not open.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Types.h"

// Dash patterns of a pen, in multiples of the pen's width.
enum TCanvasDash : int32_t { cdSolid, cdDot, cdDash, cdDashDot, cdDashDotDot };
// Ends of a line and of every dash; a triangle end is a point Width / 2 beyond the end.
enum TCanvasCap : int32_t { ccFlat, ccRound, ccSquare, ccTriangle };
// Hatch lines: rising diagonal, falling diagonal, cross, diagonal cross, horizontal, vertical.
enum TCanvasHatch : int32_t { chBDiagonal, chFDiagonal, chCross, chDiagCross, chHorizontal, chVertical };
inline constexpr int32_t TCanvasHatchCount = 6;

// The dash lengths (on, off, on, off ...) of a pattern in multiples of the pen's width. Screen
// pens (round dash caps) and geometric printer pens keep different lengths.
struct TCanvasDashPattern {
    std::vector<float> Lengths;
};

// The font of a plain canvas, as the toolkit's canvas keeps one: a name as the user sees it, the
// pixels per inch its size is given at, and its height (negative: a character height of -Height
// pixels, the em size; positive: a cell height). Text measured on the canvas itself uses it.
struct TCanvasFont {
    String Name;
    int32_t PixelsPerInch = 96;
    int32_t Height = -16;
};

struct TCanvasPen {
    float Width = 1;
    TAlphaColor Color = 0xFF000000;
    float Opacity = 1;
    TCanvasDashPattern Dashes;  // empty: solid
    TCanvasCap Cap = ccFlat;    // line ends; also the dash ends
    bool RoundJoin = false;     // mitred joins otherwise
    float DashOffset = 0;       // in multiples of the width
};

class TCanvas {
public:
    // A surface that draws into Bitmap; the bitmap must outlive the canvas.
    explicit TCanvas(TBitmap& Bitmap);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    bool IsPage() const;
    int32_t Width() const;
    int32_t Height() const;
    // The printer's resolution for a page surface; 96 for a bitmap.
    int32_t PixelsPerInch() const;

    // The canvas font; surfaces start with the record's defaults.
    TCanvasFont& Font() const;

    // Opens the surface for drawing; on a page surface this begins the document (print job).
    // False when it cannot be opened (no bitmap, a file that cannot be written).
    bool Begin();
    // Closes the surface; on a page surface this ends the document and finishes the file. False
    // when a page surface's output failed (it could not be opened, a write failed, the file could
    // not be completed): an older file of the output's name then stays as it was.
    bool End();
    bool Active() const;
    // The next page of a page surface; false elsewhere, when the page cannot be started or the
    // output has failed.
    bool NewPage();
    // Why a page surface's output failed: the system's error number (ENOSPC, EFBIG, EACCES ...),
    // known as soon as a write fails; 0 while it has not (and for bitmaps).
    int32_t ErrorNumber() const;

    void SetAntialias(bool On);
    // Glyphs, shapes and bitmaps are cut to the rectangle until ResetClip or RestoreState.
    void SetClipRect(const TRectF& Rect);
    void ResetClip();
    // Transforms and clip are kept and restored in pairs.
    void SaveState();
    void RestoreState();
    void Translate(float Dx, float Dy);
    // Clockwise on the screen.
    void Rotate(float Degrees);

    // The rectangle painted in the colour, whatever is below: opaque, except that a transparent
    // bitmap takes the colour's alpha (a clear ground for a PNG with alpha).
    void Clear(const TRect& Rect, TAlphaColor Color);
    void FillRect(const TRectF& Rect, TAlphaColor Color, float Opacity);
    // Only the hatch lines are painted; the gaps keep what is below.
    void HatchRect(const TRect& Rect, TCanvasHatch Hatch, TAlphaColor Color);
    void FillRoundRect(const TRectF& Rect, float RadiusX, float RadiusY, TAlphaColor Color, float Opacity);
    void FillEllipse(const TRectF& Rect, TAlphaColor Color, float Opacity);
    // Angles in degrees, counter-clockwise from three o'clock.
    void FillPie(const TRectF& Rect, float StartDegrees, float SpanDegrees, TAlphaColor Color, float Opacity);
    void FillPolygon(const std::vector<TPoint>& Points, size_t Count, TAlphaColor Color, float Opacity);
    void DrawLine(float X1, float Y1, float X2, float Y2, const TCanvasPen& Pen);
    void DrawPolyline(const std::vector<TPoint>& Points, const TCanvasPen& Pen);
    void DrawEllipse(const TRectF& Rect, const TCanvasPen& Pen);
    void DrawRoundRect(const TRectF& Rect, float RadiusX, float RadiusY, const TCanvasPen& Pen);
    void DrawBitmap(float X, float Y, const TBitmap& Bitmap, float Opacity);
    void StretchBitmap(const TRectF& Rect, const TBitmap& Bitmap, float Opacity);
    // Moves the pixels of Rect by Dx, Dy; what moves out of Rect is lost, what is uncovered keeps
    // its old pixels. Bitmap surfaces only.
    void ScrollRect(const TRect& Rect, int32_t Dx, int32_t Dy);

    // Between these (in pairs; they nest) text drawn on a bitmap character by character is held
    // back and written as one glyph run for each stretch of one font, colour and state, as a page
    // holds its text always: the pixels are those of drawing each at once. Anything else drawn,
    // a state change, End and the last EndHoldText write what is held. The bitmap must not be
    // read or written by other means in between.
    void BeginHoldText();
    void EndHoldText();

    struct Impl;
    Impl& Internal() const { return *FImpl; }
    explicit TCanvas(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> FImpl;
};

// A page surface of the current printer (Vcl_Print) with its paper, orientation, copies and
// output file: Begin begins the print job, NewPage starts each further page, End ends the job
// (a PDF printer's file is complete then). Coordinates are the printer's dots.
std::unique_ptr<TCanvas> NewPrinterCanvas();
