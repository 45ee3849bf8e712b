// The text layouts made on a page surface are kept for the pass, by font (name, bold, italic,
// height, direction; the last font tried first), then by text (at most 8,192, then dropped;
// dropped when the canvas changes): a page is drawn a character at a time and shaping each anew costs
// about a tenth of a print, and one key of font and text would cost an allocation and a long hash
// a character. Screen and bitmap surfaces shape each time (the fonts may change between paints).

#include "drawing/Vcl_Draw_Gdi.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "base/Unit_Rect.h"
#include "drawing/All_DrawShared.h"
#include "drawing/Unit_FontName.h"
#include "platform/Vcl_TextLayout.h"

namespace {

TCanvas* canvas = nullptr;

// The layouts of the texts drawn on a page in this pass, by font (name, style, size, direction),
// then by text: a page is drawn character by character, and the same characters in the same fonts
// come again and again (shaping each anew was a tenth of a print). A pass uses a few fonts, one
// after another for long stretches: the last one is tried first, and a character's text is its
// own key (a key of font and text cost an allocation and a long hash for every character). Dropped
// with the pass and when full.
struct TFontLayouts {
    String Name;
    int32_t Style = 0;
    int32_t Height = 0;
    std::unordered_map<String, TTextLayout> ByText;
};
std::vector<TFontLayouts> pageLayouts;
size_t lastPageFont = 0, pageLayoutCount = 0;
constexpr size_t kPageLayoutsMax = 8192;

void ClearPageLayouts() {
    pageLayouts.clear();
    lastPageFont = pageLayoutCount = 0;
}

TTextLayout NewLayout(const RAllDrawTextOption& Request) {
    // The face is chosen by its name; weight words in it count, the bold style makes it at least 700.
    String family;
    int32_t weight = 400;
    ResolveFontName(Request.FFontName, true, family, weight);
    if (Request.Bold) weight = std::max(weight, 700);
    return TTextLayout(Request.Text, TTextFont{family, weight, Request.Italic, static_cast<float>(Request.FontHeight)},
                       Request.Vertical);
}

TTextLayout PageLayout(const RAllDrawTextOption& Request) {
    const int32_t style = (Request.Bold ? 1 : 0) | (Request.Italic ? 2 : 0) | (Request.Vertical ? 4 : 0);
    auto same = [&](const TFontLayouts& f) {
        return f.Height == Request.FontHeight && f.Style == style && f.Name == Request.FFontName;
    };
    if (lastPageFont >= pageLayouts.size() || !same(pageLayouts[lastPageFont])) {
        auto font = std::find_if(pageLayouts.begin(), pageLayouts.end(), same);
        if (font == pageLayouts.end())
            font = pageLayouts.insert(pageLayouts.end(), TFontLayouts{Request.FFontName, style, Request.FontHeight, {}});
        lastPageFont = static_cast<size_t>(font - pageLayouts.begin());
    }
    auto& byText = pageLayouts[lastPageFont].ByText;
    if (auto found = byText.find(Request.Text); found != byText.end()) return found->second;
    if (pageLayoutCount >= kPageLayoutsMax) {
        for (TFontLayouts& font : pageLayouts) font.ByText.clear();
        pageLayoutCount = 0;
    }
    ++pageLayoutCount;
    return byText.emplace(Request.Text, NewLayout(Request)).first->second;
}

// The geometric pen's dash lengths in multiples of its width: dashes of 3 and dots of 1 with
// gaps of 1, each dash given one width less and each gap one more because the round ends add
// half a width to both ends of every dash (3, 1 with round ends closed the gaps into a bar).
TCanvasDashPattern DashesOf(TLineKind kind) {
    switch (kind) {
    case lkDash: return {{2, 2}};
    case lkDashDot: return {{2, 2, 0, 2}};
    case lkDashDotDot: return {{2, 2, 0, 2, 0, 2}};
    default: return {};
    }
}

void Fill(const TRect& rect, TAlphaColor color) {
    if (rect.Right > rect.Left && rect.Bottom > rect.Top) canvas->FillRect(ToRectF(rect), color, 1);
}

// A one-pixel or dashed geometric pen from (x1, y1) towards (x2, y2). A solid horizontal or
// vertical line covers its start pixel and stops before its end pixel.
void PenLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, TAlphaColor color, TLineKind kind) {
    TCanvasPen pen;
    pen.Width = static_cast<float>(std::max(width, 1));
    pen.Color = color;
    pen.Dashes = DashesOf(kind);
    if (pen.Dashes.Lengths.empty() && width <= 1 && (x1 == x2 || y1 == y2)) {
        if (y1 == y2) Fill(TRect{std::min(x1, x2 + 1), y1, std::max(x1 + 1, x2), y1 + 1}, color);
        else Fill(TRect{x1, std::min(y1, y2 + 1), x1 + 1, std::max(y1 + 1, y2)}, color);
        return;
    }
    pen.Cap = ccRound;
    canvas->SetAntialias(false);
    // The pen's pixels lie on the pixel centres of the line's points.
    canvas->DrawLine(x1 + 0.5f, y1 + 0.5f, x2 + 0.5f, y2 + 0.5f, pen);
}

void RoundDots(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, TAlphaColor color) {
    const int32_t d = std::max(RoundEven(width * 0.559), 1);
    canvas->SetAntialias(false);
    if (y1 == y2) {
        int32_t x = x1 + static_cast<int32_t>(d * 1.38);
        const int32_t y = y1 - static_cast<int32_t>(d * 0.54);
        do {
            canvas->FillEllipse(ToRectF(TRect{x, y, x + d, y + d}), color, 1);
            x += static_cast<int32_t>(d * 3.47);
        } while (x < x2);
    } else if (x1 == x2) {
        int32_t y = y1 + static_cast<int32_t>(d * 1.2);
        const int32_t x = x1 + static_cast<int32_t>(d * 0.54);
        do {
            canvas->FillEllipse(ToRectF(TRect{x - d, y, x, y + d}), color, 1);
            y += static_cast<int32_t>(d * 3.47);
        } while (y < y2);
    }
}

void DoubleLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, TAlphaColor color) {
    if (y1 == y2) {
        const int32_t y = y1 - (width / 2 + 1);
        GdiDrawLine(x1, y, x2, y, width, color, lkSolid);
        GdiDrawLine(x1, y + 2 * width, x2, y + 2 * width, width, color, lkSolid);
    } else if (x1 == x2) {
        const int32_t x = x1 + width / 2 + 1;
        GdiDrawLine(x, y1, x, y2, width, color, lkSolid);
        GdiDrawLine(x - 2 * width, y1, x - 2 * width, y2, width, color, lkSolid);
    }
}

TCanvasPen OutlinePen(int32_t width, TAlphaColor color) {
    TCanvasPen pen;
    pen.Width = static_cast<float>(std::max(width, 1));
    pen.Color = color;
    return pen;
}

// The rectangle a box of W × H at the layout's place covers on the canvas; a turned layout
// hangs down and to the left of its origin.
TRect LayoutBox(float x, float y, const TTextLayout& layout, bool turned) {
    const float w = layout.Width(), h = layout.Height();
    if (turned) return TRect{int32_t(std::floor(x - h)), int32_t(std::floor(y)), int32_t(std::ceil(x)), int32_t(std::ceil(y + w))};
    return TRect{int32_t(std::floor(x)), int32_t(std::floor(y)), int32_t(std::ceil(x + w)), int32_t(std::ceil(y + h))};
}

}  // namespace

void GdiSetCanvas(TCanvas* Canvas) {
    canvas = Canvas;
    ClearPageLayouts();
}
TCanvas* GdiCanvas() { return canvas; }

void GdiFillRect(const TRect& Rect, TAlphaColor Color) {
    if (canvas) Fill(Rect, Color);
}

void GdiHatchRect(const TRect& Rect, int32_t HatchKind, TAlphaColor Color) {
    if (!canvas || HatchKind < 0 || HatchKind >= TCanvasHatchCount) return;
    canvas->SetAntialias(false);
    canvas->HatchRect(Rect, static_cast<TCanvasHatch>(HatchKind), Color);
}

void GdiFillRoundRect(const TRect& Rect, int32_t Corner, TAlphaColor Color) {
    if (!canvas) return;
    canvas->SetAntialias(false);
    canvas->FillRoundRect(ToRectF(Rect), Corner / 2.0f, Corner / 2.0f, Color, 1);
}

void GdiFillEllipse(const TRect& Rect, TAlphaColor Color) {
    if (!canvas) return;
    canvas->SetAntialias(false);
    canvas->FillEllipse(ToRectF(Rect), Color, 1);
}

void GdiFillPie(const TRect& Rect, const TPoint& Start, const TPoint& Stop, TAlphaColor Color) {
    if (!canvas) return;
    float start = 0, span = 0;
    PieAngles(Rect, Start, Stop, start, span);
    canvas->SetAntialias(false);
    canvas->FillPie(ToRectF(Rect), start, span, Color, 1);
}

void GdiFillPolygon(const APoint& Points, size_t Count, TAlphaColor Color) {
    if (!canvas) return;
    canvas->SetAntialias(false);
    canvas->FillPolygon(Points, Count, Color, 1);
}

void GdiDrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, TAlphaColor Color, TLineKind LineKind) {
    if (!canvas) return;
    TCanvasPen pen = OutlinePen(Width, Color);
    switch (LineKind) {
    case lkDot: RoundDots(X1, Y1, X2, Y2, Width, Color); return;
    case lkSmallWave:
    case lkWave:
        canvas->SetAntialias(false);
        canvas->DrawPolyline(MakeWaveLinePoints(X1, Y1, X2, Y2, Width, LineKind == lkWave ? 1.1f : 1.0f), pen);
        return;
    case lkHand:
        canvas->SetAntialias(false);
        canvas->DrawPolyline(MakeHandLinePoints(X1, Y1, X2, Y2, Width), pen);
        return;
    case lkDouble: DoubleLine(X1, Y1, X2, Y2, Width, Color); return;
    default: break;
    }
    if (Width <= 1 || LineKind == lkDash || LineKind == lkDashDot || LineKind == lkDashDotDot) {
        PenLine(X1, Y1, X2, Y2, Width, Color, LineKind);
        return;
    }
    // A slanted one is stroked at its thickness with flat ends, as the antialiased platform's
    // aliased stroke: the rectangle its ends span would turn an icon's slanted strokes (a
    // magnifier's handle, a gear's teeth) into blocks.
    if (X1 != X2 && Y1 != Y2) {
        pen.Cap = ccFlat;
        canvas->SetAntialias(false);
        canvas->DrawLine(X1, Y1, X2, Y2, pen);
        return;
    }
    // Thick solid lines are filled rectangles: exact to the pixel on screen and paper.
    TRect r{X1, Y1, X2, Y2};
    if (Y1 == Y2) {
        r.Top = Y1 - Width / 2;
        r.Bottom = r.Top + Width;
    } else if (X1 == X2) {
        r.Right = X1 + Width / 2;
        r.Left = r.Right - Width;
    }
    Fill(TRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
               std::max(r.Top, r.Bottom)},
         Color);
}

void GdiDrawEllipse(const TRect& Rect, int32_t PenWidth, TAlphaColor Color) {
    if (!canvas) return;
    canvas->SetAntialias(false);
    canvas->DrawEllipse(ToRectF(Rect), OutlinePen(PenWidth, Color));
}

void GdiDrawRoundRect(const TRect& Rect, int32_t PenWidth, int32_t Corner, TAlphaColor Color) {
    if (!canvas) return;
    canvas->SetAntialias(false);
    canvas->DrawRoundRect(ToRectF(Rect), Corner / 2.0f, Corner / 2.0f, OutlinePen(PenWidth, Color));
}

void GdiDrawText(const RAllDrawTextOption& Request) {
    if (!canvas) return;
    TRect clip;
    if (Request.Clipping && !TextClipArea(Request, clip)) return;
    const float fh = static_cast<float>(Request.FontHeight);
    const TTextLayout layout = canvas->IsPage() ? PageLayout(Request) : NewLayout(Request);
    if (layout.Empty()) return;
    const int32_t across = static_cast<int32_t>(fh * Request.Leading.X);
    const int32_t down = static_cast<int32_t>(fh * Request.Leading.Y);
    float x = static_cast<float>(Request.X + across), y = static_cast<float>(Request.Y + down);
    if (Request.Rotate90) {
        x = Request.X + fh + down;
        y = static_cast<float>(Request.Y + across);
    }
    if (Request.Clipping) {
        canvas->SaveState();
        canvas->SetClipRect(ToRectF(clip));
    }
    if (!Request.Transparent && Request.BackColor != 0 && !Request.TextOnly) Fill(LayoutBox(x, y, layout, Request.Rotate90), Request.BackColor);
    const TTextPaint paint{Request.TextColor, 1, false, Request.TextOnly};
    if (Request.Rotate90)
        DrawTextLayoutTurned(*canvas, layout, x, y, paint);
    else
        DrawTextLayout(*canvas, layout, x, y, paint);
    if (Request.Clipping) canvas->RestoreState();
}

void GdiDrawBitmap(int32_t X, int32_t Y, const TBitmap& Bitmap) {
    if (canvas && !Bitmap.Empty()) canvas->DrawBitmap(X, Y, Bitmap, 1);
}

void GdiStretchDrawBitmap(const TRect& Rect, const TBitmap& Bitmap, float Opacity) {
    if (canvas && !Bitmap.Empty() && Opacity > 0) canvas->StretchBitmap(ToRectF(Rect), Bitmap, 1);
}
