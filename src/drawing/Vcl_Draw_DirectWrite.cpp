/*
 * Draws shapes, lines, text and bitmaps on the one canvas that a pass has opened. DwBeginDraw
 * stores the canvas and saves its state, the operations draw on it, and DwEndDraw restores the
 * state and lets it go; without a pass they return at once. Lines first get a pen from their kind
 * and end shape, then go to filled pixels, an aliased stroke, an antialiased stroke or a polyline.
 * Text goes through a layout that is placed, turned or centred. Measuring and the crisp stroke
 * rectangle need no pass, and measuring keeps the last resolved font between calls.
 */
#include "drawing/Vcl_Draw_DirectWrite.h"

#include <cmath>

#include "base/Unit_Rect.h"
#include "drawing/All_DrawShared.h"
#include "drawing/All_Screen.h"
#include "drawing/Unit_FontName.h"

namespace {

// Null outside a pass, which is what the operations test. It is set only once the canvas is
// active, and this code never deletes it.
TCanvas* canvas = nullptr;

// Dash lengths in multiples of the width: a dot is a zero-length dash that the round dash ends
// make into a round dot.
TCanvasDashPattern DashesOf(TLineKind kind) {
    // Round ends add half a width at both ends of each dash. At width 4, {2, 2} means a dash of 8
    // and a gap of 8, seen as a dash of 12 and a gap of 4. Kinds that are not listed get no
    // dashes, which CrispStroke and StrokeStyle read as a continuous line.
    switch (kind) {
    case lkDot: return {{0, 2}};
    case lkDash: return {{2, 2}};
    case lkDashDot: return {{2, 2, 0, 2}};
    case lkDashDotDot: return {{2, 2, 0, 2, 0, 2}};
    default: return {};
    }
}

TCanvasPen StrokeStyle(int32_t width, TAlphaColor color, TLineKind kind, float opacity, TEdgeKind edge) {
    TCanvasPen pen;
    pen.Width = static_cast<float>(width);
    pen.Color = color;
    pen.Opacity = opacity;
    pen.Dashes = DashesOf(kind);
    pen.Cap = edge == ekRound ? ccRound : edge == ekTriangle ? ccTriangle : ccFlat;
    // Dashes end round: the pattern's ends take the dash shape.
    if (!pen.Dashes.Lengths.empty()) pen.Cap = ccRound;
    pen.RoundJoin = true;
    pen.DashOffset = -1;
    return pen;
}

// A crisp stroke: axis-aligned flat strokes are the pixels the centre rule gives; the rest is an
// aliased stroke.
void CrispStroke(float x1, float y1, float x2, float y2, const TCanvasPen& pen) {
    const bool axis = x1 == x2 || y1 == y2;
    // Only a flat, undashed, axis-aligned stroke can be expressed as a rectangle of whole pixels.
    // Round or triangular ends and dashes need the real stroke below.
    if (axis && pen.Cap == ccFlat && pen.Dashes.Lengths.empty()) {
        const TRect r = DwCrispStrokeRect(x1, y1, x2, y2, pen.Width);
        // A stroke that covers no pixel centre, such as one of zero length, gives an empty
        // rectangle and is skipped.
        if (r.Right > r.Left && r.Bottom > r.Top) canvas->FillRect(ToRectF(r), pen.Color, pen.Opacity);
        return;
    }
    // The setting stays off on the canvas afterwards, so operations that want smooth edges turn it
    // on themselves before drawing.
    canvas->SetAntialias(false);
    canvas->DrawLine(x1, y1, x2, y2, pen);
}

// Draws two parallel strokes, one on each side of a horizontal or vertical line, with width + e
// clear pixels between them. For y1 = 100, width 2 and e = 1 the strokes are centred on 98 and
// 103: they cover rows 97 to 98 and 102 to 103, leaving rows 99 to 101 free.
void DoubleLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, const TCanvasPen& pen) {
    int32_t e = 1;
    // The extra gap grows with the export resolution so that the two lines stay apart on a page
    // image: 300 dpi against 96 pixels per inch gives 6.25, cut to 6. The test for a positive
    // screen resolution prevents a division by zero.
    if (DrawPlatform == dpExport && ScreenPixelsPerInch > 0)
        e = static_cast<int32_t>(2.0 * ExportDpi / ScreenPixelsPerInch);
    if (y1 == y2) {
        int32_t y = y1 - RoundEven(width / 2.0) - e;
        CrispStroke(x1, y, x2, y, pen);
        y += 2 * width + e;
        CrispStroke(x1, y, x2, y, pen);
    } else if (x1 == x2) {
        int32_t x = x1 + RoundEven(width / 2.0) + e + 1;
        CrispStroke(x, y1, x, y2, pen);
        x -= 2 * width + e;
        CrispStroke(x, y1, x, y2, pen);
    }
}

// Draws single pixels with single gaps: from 10 to 15 the dots lie at 10, 12 and 14. The loops
// test at their end, so at least one dot appears even when start and end are equal.
void PixelDots(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TCanvasPen& pen) {
    // The incoming pen has the dot pattern and round ends; without clearing both, CrispStroke
    // would not take its filled-pixel path.
    TCanvasPen plain = pen;
    plain.Width = 1;
    plain.Dashes = {};
    plain.Cap = ccFlat;
    if (y1 == y2) {
        int32_t x = x1;
        do {
            CrispStroke(x, y1, x + 1, y1, plain);
            x += 2;
        } while (x < x2);
    } else if (x1 == x2) {
        int32_t y = y1;
        do {
            CrispStroke(x1, y, x1, y + 1, plain);
            y += 2;
        } while (y < y2);
    }
}

// The text font of the last measured font name, kept because measuring asks for the same font
// again and again (one character at a time while lines are broken).
struct TMeasureFont {
    String FontName;
    TTextFont Font;
    bool Valid = false;
};

// Returns a reference to the single static entry, so the next call changes the font an earlier
// caller still refers to. The name is split into family and weight only when it changes; the size
// is set on each call.
TTextFont& MeasureFontOf(const String& fontName, int32_t fontHeight) {
    static TMeasureFont last;
    // Valid is needed for the first call: an empty font name would equal the initial FontName and
    // be taken as already resolved.
    if (!last.Valid || last.FontName != fontName) {
        last.FontName = fontName;
        ResolveFontName(fontName, true, last.Font.Family, last.Font.Weight);
        last.Valid = true;
    }
    last.Font.Size = static_cast<float>(fontHeight);
    return last.Font;
}

bool IsTrailingWhiteSpace(char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\t'; }

}  // namespace

void DwBeginDraw(TCanvas* Canvas, const TRect& SubRect) {
    if (!Canvas) return;
    // A pass still open is closed first, so that its saved state is restored and its canvas ended
    // before the pointer is replaced.
    DwEndDraw();
    // When the canvas cannot begin, the pointer stays null and the operations of this pass do
    // nothing.
    if (!Canvas->Active() && !Canvas->Begin()) return;
    canvas = Canvas;
    canvas->SaveState();
    // An empty SubRect means no clip, so the whole canvas is drawn.
    if (IsRectNotEmpty(SubRect)) canvas->SetClipRect(ToRectF(SubRect));
}

void DwEndDraw() {
    if (!canvas) return;
    // Undoes the SaveState of DwBeginDraw, and with it the clip, before the canvas ends. Clearing
    // the pointer makes a second call do nothing.
    canvas->RestoreState();
    canvas->End();
    canvas = nullptr;
}

bool DwActive() { return canvas != nullptr; }

void DwClear(TAlphaColor Color) {
    if (!canvas) return;
    const TRect all = IsRectNotEmpty(DrawPassRect) ? DrawPassRect : TRect{0, 0, canvas->Width(), canvas->Height()};
    // The alpha bits are forced on, so a colour given without alpha, such as 0x00204060, clears to
    // the opaque 0xFF204060. A partial redraw clears only DrawPassRect.
    canvas->Clear(all, Color | 0xFF000000u);
}

void DwFillRect(const TRect& Rect, TAlphaColor Color, float Opacity) {
    if (canvas) canvas->FillRect(ToRectF(Rect), Color, Opacity);
}

// The hatch kind is ignored: on this platform a hatch is a plain fill whose Opacity lightens it.
void DwHatchRect(const TRect& Rect, int32_t, TAlphaColor Color, float Opacity) { DwFillRect(Rect, Color, Opacity); }

void DwFillRoundRect(const TRect& Rect, int32_t Corner, TAlphaColor Color, float Opacity) {
    if (!canvas) return;
    canvas->SetAntialias(true);
    // Corner is the full width of the corner ellipse and is halved here, whereas DwDrawRoundRect
    // takes a radius: Corner 8 fits Radius 4.
    canvas->FillRoundRect(ToRectF(Rect), Corner / 2.0f, Corner / 2.0f, Color, Opacity);
}

void DwFillEllipse(const TRect& Rect, TAlphaColor Color, float Opacity) {
    if (!canvas) return;
    const int32_t w = Rect.Right - Rect.Left, h = Rect.Bottom - Rect.Top;
    // Centre and radii are rounded to whole pixels, so the ellipse always has an even width and
    // height and can differ by a pixel from a Rect of odd size.
    const float cx = Rect.Left + RoundEven(w / 2.0), cy = Rect.Top + RoundEven(h / 2.0);
    const float rx = RoundEven(w / 2.0), ry = RoundEven(h / 2.0);
    canvas->SetAntialias(true);
    canvas->FillEllipse(TRectF{cx - rx, cy - ry, cx + rx, cy + ry}, Color, Opacity);
}

void DwFillPie(const TRect& Rect, const TPoint& Start, const TPoint& Stop, TAlphaColor Color, float Opacity) {
    if (!canvas) return;
    float start = 0, span = 0;
    PieAngles(Rect, Start, Stop, start, span);
    canvas->SetAntialias(true);
    canvas->FillPie(ToRectF(Rect), start, span, Color, Opacity);
}

void DwFillPolygon(const APoint& Points, size_t Count, TAlphaColor Color, float Opacity) {
    if (!canvas) return;
    canvas->SetAntialias(true);
    canvas->FillPolygon(Points, Count, Color, Opacity);
}

void DwDrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, TAlphaColor Color, TLineKind LineKind,
                float Opacity, TEdgeKind EdgeKind) {
    if (!canvas) return;
    const bool pixelDots = LineKind == lkDot && Width == 1;
    if (LineKind == lkSolid && (EdgeKind == ekRound || EdgeKind == ekTriangle)) {
        // The end shapes end where the line was asked to end.
        if (Y1 == Y2) {
            // A round or triangular end reaches half the width beyond its point, so both points
            // move inwards, whichever way the line runs. With width 6, a line from 10 to 50 is
            // stroked from 13 to 47 and its ends reach 10 and 50.
            const int32_t h = X1 <= X2 ? Width / 2 : -(Width / 2);
            X1 += h;
            X2 -= h;
        } else {
            const int32_t h = Y1 <= Y2 ? Width / 2 : -(Width / 2);
            Y1 += h;
            Y2 -= h;
        }
    }
    const TCanvasPen pen = StrokeStyle(Width, Color, LineKind, Opacity, EdgeKind);
    switch (LineKind) {
    case lkSmallWave:
    case lkWave:
        canvas->SetAntialias(true);
        canvas->DrawPolyline(MakeWaveLinePoints(X1, Y1, X2, Y2, Width, LineKind == lkWave ? 1.1f : 1.0f), pen);
        return;
    case lkHand:
        canvas->SetAntialias(true);
        canvas->DrawPolyline(MakeHandLinePoints(X1, Y1, X2, Y2, Width), pen);
        return;
    case lkDouble:
        DoubleLine(X1, Y1, X2, Y2, Width, pen);
        return;
    default: break;
    }
    // Dots one pixel wide are set as whole pixels, since antialiased round dots of that size would
    // blur.
    if (pixelDots) {
        PixelDots(X1, Y1, X2, Y2, pen);
    } else if (LineKind == lkSolid) {
        CrispStroke(X1, Y1, X2, Y2, pen);
    } else {
        // The toolkit lays a dash pattern out from the line's start in the canvas's own
        // coordinates and does not keep it exactly over a part it skips outside the canvas: a
        // partial redraw, whose bitmap puts the line's start elsewhere (often far outside), would
        // put the dots a fraction of a pixel off the full paint's. Drawn from the origin of a
        // canvas moved to the start, the pattern is the same wherever the line stands.
        canvas->SetAntialias(true);
        // The saved state confines the translation to this line; without the restore, later
        // drawing would be shifted by its start.
        canvas->SaveState();
        canvas->Translate(static_cast<float>(X1), static_cast<float>(Y1));
        canvas->DrawLine(0, 0, static_cast<float>(X2 - X1), static_cast<float>(Y2 - Y1), pen);
        canvas->RestoreState();
    }
}

void DwDrawEllipse(const TRect& Rect, int32_t PenWidth, TAlphaColor Color, float Opacity) {
    if (!canvas) return;
    const int32_t w = Rect.Right - Rect.Left, h = Rect.Bottom - Rect.Top;
    // Integer division drops the odd pixel: a Rect 7 wide from 0 gives centre 3 and radius 3, so
    // the outline runs from 0 to 6.
    const float cx = Rect.Left + w / 2, cy = Rect.Top + h / 2, rx = w / 2, ry = h / 2;
    canvas->SetAntialias(true);
    canvas->DrawEllipse(TRectF{cx - rx, cy - ry, cx + rx, cy + ry},
                        StrokeStyle(PenWidth, Color, lkSolid, Opacity, ekFlat));
}

void DwDrawRoundRect(const TRect& Rect, int32_t PenWidth, int32_t Radius, TAlphaColor Color, float Opacity) {
    if (!canvas) return;
    canvas->SetAntialias(true);
    canvas->DrawRoundRect(ToRectF(Rect), Radius, Radius, StrokeStyle(PenWidth, Color, lkSolid, Opacity, ekFlat));
}

TTextLayout DwCreateTextLayout(const String& Text, const String& Family, bool Vertical, float Size, int32_t Weight,
                               bool Italic) {
    // A weight of zero or less counts as not given and becomes the normal 400.
    return TTextLayout(Text, TTextFont{Family, Weight > 0 ? Weight : 400, Italic, Size}, Vertical);
}

void DwDrawText(const RAllDrawTextOption& Request) {
    if (!canvas) return;
    // Bold replaces FontWeight with 600 instead of adding to it.
    const TTextLayout layout = DwCreateTextLayout(Request.Text, Request.FontFamilyName, Request.Vertical,
                                                  static_cast<float>(Request.FontHeight),
                                                  Request.Bold ? 600 : Request.FontWeight, Request.Italic);
    // This return comes before the background fill, so an empty layout paints no background
    // either.
    if (layout.Empty()) return;
    TRect clip;
    if (Request.Clipping && !TextClipArea(Request, clip)) return;
    // Filled before the text clip is set, so the background covers the whole DrawRect. It is
    // opaque whatever TextOpacity says.
    if (!Request.Transparent) DwFillRect(Request.DrawRect, Request.BackColor, 1);
    const float fh = static_cast<float>(Request.FontHeight);
    // Leading is a ratio of the font height: 0.1 at height 20 moves the text by 2 pixels.
    float x = Request.X + fh * Request.Leading.X;
    float y = Request.Y + fh * Request.Leading.Y;
    const TTextPaint paint{Request.TextColor, Request.TextOpacity, true};
    // Clipped text keeps its weight and slant: it is the same layout, only cut.
    if (Request.Clipping) {
        canvas->SaveState();
        canvas->SetClipRect(ToRectF(clip));
    }
    if (Request.Rotate90) {
        // A turned layout hangs down and to the left of its origin, so the origin is put one font
        // height to the right of X. Leading.X then runs down the page, along the text.
        DrawTextLayoutTurned(*canvas, layout, Request.X + fh, Request.Y + fh * Request.Leading.X, paint);
    } else {
        // Centring replaces the leading along the text's direction and leaves the other axis
        // alone. A text 40 wide in a DrawRect from 0 to 100 starts at 30; a text 120 wide starts
        // at -10, overhanging equally on both sides. White space at the end is not measured, so
        // the visible part is what gets centred.
        if (Request.Centering) {
            const float w = static_cast<float>(
                DwMeasureText(Request.Text, Request.FFontName, Request.FontHeight, Request.Vertical));
            const TRect& r = Request.DrawRect;
            if (Request.Vertical)
                y = r.Top + (r.Bottom - r.Top - w) / 2;
            else
                x = r.Left + (r.Right - r.Left - w) / 2;
        }
        DrawTextLayout(*canvas, layout, x, y, paint);
    }
    if (Request.Clipping) canvas->RestoreState();
}

void DwDrawBitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, float Opacity) {
    if (!canvas || Bitmap.Empty()) return;
    // Opacity is cut down to a step of 1/255: 0.5 becomes 127/255.
    canvas->DrawBitmap(X, Y, Bitmap, static_cast<int32_t>(Opacity * 255) / 255.0f);
}

void DwStretchDrawBitmap(const TRect& Rect, const TBitmap& Bitmap, float Opacity) {
    if (!canvas || Bitmap.Empty() || Opacity <= 0) return;
    canvas->StretchBitmap(ToRectF(Rect), Bitmap, static_cast<int32_t>(Opacity * 255) / 255.0f);
}

int32_t DwMeasureText(const String& Text, const String& FontName, int32_t FontHeight, bool Vertical) {
    size_t length = Text.size();
    while (length > 0 && IsTrailingWhiteSpace(Text[length - 1])) --length;
    // Text made only of blanks, ideographic spaces and tabs measures 0, like empty text.
    if (length == 0 || FontHeight <= 0) return 0;
    const TTextFont& font = MeasureFontOf(FontName, FontHeight);
    // The shortened copy is made only when white space was cut off, which spares an allocation in
    // the frequent measuring of single characters.
    const float advance = length == Text.size() ? MeasureTextAdvance(Text, font, Vertical)
                                                : MeasureTextAdvance(Text.substr(0, length), font, Vertical);
    return RoundEven(advance);
}

TRect DwCrispStrokeRect(float X1, float Y1, float X2, float Y2, float Width) {
    // Gives the first pixel whose centre, at index + 0.5, lies on or after the edge. Used for the
    // right or bottom edge, it is the first pixel no longer covered. Width 3 at y = 5 has edges
    // 3.5 and 6.5, which give 3 and 6, so rows 3 to 5 are covered.
    auto first = [](double edge) { return static_cast<int32_t>(std::ceil(edge - 0.5)); };
    TRect r;
    if (Y1 == Y2) {
        r.Left = first(std::min(X1, X2));
        r.Right = first(std::max(X1, X2));
        r.Top = first(Y1 - Width / 2.0);
        r.Bottom = first(Y1 + Width / 2.0);
    } else {
        // Any line that is not horizontal is treated as vertical at X1, so callers must pass
        // axis-aligned strokes, as CrispStroke does. Taking the minimum and maximum makes the
        // drawing direction irrelevant.
        r.Top = first(std::min(Y1, Y2));
        r.Bottom = first(std::max(Y1, Y2));
        r.Left = first(X1 - Width / 2.0);
        r.Right = first(X1 + Width / 2.0);
    }
    return r;
}
