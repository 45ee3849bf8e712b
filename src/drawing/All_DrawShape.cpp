// Shapes, lines and line properties of the drawing layer: the tests every primitive makes, the
// geometry both back ends share, then the back end of the platform.
//
// - Crisp (aliased) strokes of the antialiased platform cover the pixels whose centres lie in the
//   stroke, a centre on the top or left edge counting (DwCrispStrokeRect): a one-pixel line at
//   y = 1 is pixel row 0, so the frame of (0, 0, 10, 10) lies on its border pixels. Aliased
//   one-pixel lines cover their start pixel and stop before their end; thick solid lines are filled
//   rectangles when horizontal or vertical and aliased strokes with flat ends when slanted (not
//   the rectangle their ends span). Rounding is half to even.
// - Dash patterns in multiples of the width: antialiased dot (0, 2), dash (2, 2), dash-dot
//   (2, 2, 0, 2), dash-dot-dot (2, 2, 0, 2, 0, 2), round ends, offset -1; aliased geometric pens
//   the same lengths, which with their round ends show dashes of 3 and gaps of 1. The toolkit
//   has one end style for line ends and dashes, so dashed lines end round. Triangle ends reach
//   Width / 2 beyond the end.
// - Hatch kinds 0 to 5 are the toolkit's 8-pixel hatch brushes (rising, falling, cross, diagonal
//   cross, horizontal, vertical); another kind paints nothing on the aliased platform (negative
//   kinds are taken as 0).
// - AllDrawFillQuad, AllDrawFillPolygon and AllDrawFillTriangle keep the colour-0 rule too (the
//   segment clock's unlit colour 0 must light nothing).
// - AllDrawLineClip draws the whole line with the canvas cut to the clip (DrawCutToClip), never
//   moving its ends, so dotted, dashed, waved and hand-drawn lines keep the phase of their own start.
//   A line is drawn when its stroke (centre line widened by 3 x width + 2, enough for a wave's
//   swing) overlaps the clip, so a thick rule whose centre lies just outside still shows; a stroke
//   wholly inside the clip is drawn without touching the canvas clip. AllDrawFillTriangleClip fills
//   through the canvas clip the same way (frame sides, the gyobi's fish tail, the grid's cutting).

#include <algorithm>
#include <cstdlib>

#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawShared.h"
#include "drawing/All_Screen.h"
#include "drawing/Vcl_Draw_DirectWrite.h"
#include "drawing/Vcl_Draw_Gdi.h"

namespace {

bool Antialiased() { return DrawPlatform == dpDirectWrite || DrawPlatform == dpExport; }
bool Aliased() { return DrawPlatform == dpGdi || DrawPlatform == dpPrint; }

// Pass open, a colour and an opacity: the cheap tests come before anything is touched.
bool CanDraw(TAlphaColor color, float opacity) { return DrawPassActive && color != 0 && opacity != 0; }

bool HasArea(const TRect& r) { return r.Right > r.Left && r.Bottom > r.Top; }

void FillCut(const TRect& rect, const TRect& clip, TAlphaColor color, float opacity, int32_t hatch) {
    if (!CanDraw(color, opacity)) return;
    const TRect r = ClipRectToRect(rect, clip);
    if (!HasArea(r)) return;
    if (Antialiased()) {
        hatch < 0 ? DwFillRect(r, color, opacity) : DwHatchRect(r, hatch, color, opacity);
    } else if (Aliased()) {
        hatch < 0 ? GdiFillRect(r, color) : GdiHatchRect(r, hatch, color);
    }
}

void FillExcept(const TRect& rect, const TRect& inner, const TRect& clip, TAlphaColor color, float opacity,
                int32_t hatch) {
    if (!CanDraw(color, opacity) || !IsRectOverlap(rect, clip)) return;
    if (!HasArea(inner)) {
        FillCut(rect, clip, color, opacity, hatch);
        return;
    }
    FillCut(TRect{rect.Left, rect.Top, rect.Right, inner.Top}, clip, color, opacity, hatch);
    FillCut(TRect{rect.Left, inner.Bottom, rect.Right, rect.Bottom}, clip, color, opacity, hatch);
    FillCut(TRect{rect.Left, inner.Top, inner.Left, inner.Bottom + 1}, clip, color, opacity, hatch);
    FillCut(TRect{inner.Right, inner.Top, rect.Right, inner.Bottom + 1}, clip, color, opacity, hatch);
}

// Runs draw with the canvas cut to clip; a clip without area cuts nothing.
template <typename Draw>
void DrawCutToClip(const TRect& clip, Draw draw) {
    TCanvas* canvas = PassCanvas();
    if (!canvas || !IsRectNotEmpty(clip)) {
        draw();
        return;
    }
    canvas->SaveState();
    canvas->SetClipRect(ToRectF(clip));
    draw();
    canvas->RestoreState();
}

void Polygon(const APoint& points, size_t count, TAlphaColor color, float opacity) {
    if (!CanDraw(color, opacity) || count == 0) return;
    if (Antialiased()) DwFillPolygon(points, count, color, opacity);
    else if (Aliased()) GdiFillPolygon(points, count, color);
}

}  // namespace

void AllDrawClear(TAlphaColor Color) {
    if (!DrawPassActive) return;
    if (Antialiased()) {
        DwClear(Color);
    } else if (Aliased() && GdiCanvas()) {
        const TRect all = IsRectNotEmpty(DrawPassRect) ? DrawPassRect
                                                         : TRect{0, 0, GdiCanvas()->Width(), GdiCanvas()->Height()};
        GdiCanvas()->Clear(all, Color | 0xFF000000u);
    }
}

void AllDrawFillRectClip(const TRect& Rect, const TRect& Clip, TAlphaColor Color, float Opacity) {
    FillCut(Rect, Clip, Color, Opacity, -1);
}

void AllDrawFillRect(const TRect& Rect, TAlphaColor Color) { FillCut(Rect, TRect(), Color, 1, -1); }

void AllDrawHatchRectClip(const TRect& Rect, const TRect& Clip, int32_t HatchKind, TAlphaColor Color, float Opacity) {
    FillCut(Rect, Clip, Color, Opacity, std::max(HatchKind, 0));
}

void AllDrawFillRoundRectClip(const TRect& Rect, const TRect& Clip, int32_t Radius, TAlphaColor Color, float Opacity) {
    if (!CanDraw(Color, Opacity) || !IsRectOverlap(Rect, Clip)) return;
    const int32_t corner = ScreenDpiScale(Radius);
    if (Antialiased()) DwFillRoundRect(Rect, corner, Color, Opacity);
    else if (Aliased()) GdiFillRoundRect(Rect, corner, Color);
}

void AllDrawFillRoundRect(const TRect& Rect, int32_t Radius, TAlphaColor Color) {
    AllDrawFillRoundRectClip(Rect, TRect(), Radius, Color, 1);
}

void AllDrawFillRectExcept(const TRect& Rect, const TRect& Inner, const TRect& Clip, TAlphaColor Color, float Opacity) {
    FillExcept(Rect, Inner, Clip, Color, Opacity, -1);
}

void AllDrawHatchRectExcept(const TRect& Rect, const TRect& Inner, const TRect& Clip, int32_t HatchKind,
                            TAlphaColor Color, float Opacity) {
    FillExcept(Rect, Inner, Clip, Color, Opacity, std::max(HatchKind, 0));
}

void AllDrawFillEllipseClip(const TRect& Rect, const TRect& Clip, TAlphaColor Color, float Opacity) {
    if (!CanDraw(Color, Opacity) || !IsRectOverlap(Rect, Clip)) return;
    if (Antialiased()) DwFillEllipse(Rect, Color, Opacity);
    else if (Aliased()) GdiFillEllipse(Rect, Color);
}

void AllDrawFillEllipse(const TRect& Rect, TAlphaColor Color) { AllDrawFillEllipseClip(Rect, TRect(), Color, 1); }

void AllDrawFillPieClip(const TRect& Rect, const TRect& Clip, const TPoint& Start, const TPoint& Stop,
                        TAlphaColor Color, float Opacity) {
    if (!CanDraw(Color, Opacity) || !IsRectOverlap(Rect, Clip)) return;
    if (Antialiased()) DwFillPie(Rect, Start, Stop, Color, Opacity);
    else if (Aliased()) GdiFillPie(Rect, Start, Stop, Color);
}

void AllDrawFillTriangleClip(const TPoint& P1, const TPoint& P2, const TPoint& P3, TAlphaColor Color, float Opacity,
                             const TRect& Clip) {
    if (!CanDraw(Color, Opacity)) return;
    const TRect bounds{std::min({P1.X, P2.X, P3.X}), std::min({P1.Y, P2.Y, P3.Y}), std::max({P1.X, P2.X, P3.X}),
                       std::max({P1.Y, P2.Y, P3.Y})};
    if (!IsRectOverlap(bounds, Clip)) return;
    DrawCutToClip(Clip, [&] { Polygon(APoint{P1, P2, P3}, 3, Color, Opacity); });
}

void AllDrawFillTriangle(const TPoint& P1, const TPoint& P2, const TPoint& P3, TAlphaColor Color) {
    AllDrawFillTriangleClip(P1, P2, P3, Color, 1, TRect());
}

void AllDrawFillQuad(const TPoint& P1, const TPoint& P2, const TPoint& P3, const TPoint& P4, TAlphaColor Color,
                     float Opacity) {
    Polygon(APoint{P1, P2, P3, P4}, 4, Color, Opacity);
}

void AllDrawFillPolygon(const APoint& Points, int32_t HighIndex, TAlphaColor Color, float Opacity) {
    if (HighIndex < 0 || Points.empty()) return;
    Polygon(Points, std::min<size_t>(static_cast<size_t>(HighIndex) + 1, Points.size()), Color, Opacity);
}

void AllDrawLineClip(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, TLineKind LineKind,
                     TAlphaColor Color, float Opacity, TEdgeKind EdgeKind, const TRect& Clip) {
    if (!DrawPassActive || Width == 0 || LineKind == lkNone || Color == 0 || Opacity == 0) return;
    auto draw = [&] {
        if (Antialiased()) DwDrawLine(X1, Y1, X2, Y2, Width, Color, LineKind, Opacity, EdgeKind);
        else if (Aliased()) GdiDrawLine(X1, Y1, X2, Y2, Width, Color, LineKind);
    };
    if (!IsRectNotEmpty(Clip)) {
        draw();
        return;
    }
    if (X1 > X2 || Y1 > Y2 || (X1 == X2 && Y1 == Y2)) return;
    // The stroke reaches beside its centre line by its width, and a wave by twice that.
    const int32_t reach = 3 * std::abs(Width) + 2;
    const TRect stroke{X1 - reach, Y1 - reach, X2 + reach, Y2 + reach};
    if (!IsRectOverlap(stroke, Clip)) return;
    if (Clip.Left <= stroke.Left && stroke.Right <= Clip.Right && Clip.Top <= stroke.Top &&
        stroke.Bottom <= Clip.Bottom) {
        draw();
        return;
    }
    // The line is drawn whole and cut by the canvas: a dotted, dashed, waved or hand-drawn
    // pattern keeps the phase it has from the line's own start, so a clipped redraw paints
    // exactly the pixels the whole line paints inside the clip, and none outside it.
    DrawCutToClip(Clip, draw);
}

void AllDrawSolidLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, TAlphaColor Color) {
    AllDrawLineClip(X1, Y1, X2, Y2, Width, lkSolid, Color, 1, ekFlat, TRect());
}

void AllDrawLineByLineProperty(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const RLineProperty& LineProperty,
                               int32_t BaseSize, TAlphaColor BackColor, const TRect& Clip) {
    if ((LineProperty.BosenKind == bskNone && LineProperty.LineKind == lkNone) || LineProperty.Color == 0 ||
        LineProperty.Opacity == 0)
        return;
    const int32_t width = LineProperty.GetLineWidth(BaseSize);
    TAlphaColor color = LineProperty.Color;
    float opacity = LineProperty.Opacity;
    // Aliased platforms cannot draw translucent lines, and an export keeps its lines opaque.
    if (opacity < 1 && DrawPlatform != dpDirectWrite) {
        color = BlendAlphaColor(BackColor, color, opacity);
        if (DrawPlatform == dpExport || Aliased()) opacity = 1;
    }
    AllDrawLineClip(X1, Y1, X2, Y2, width, LineProperty.LineKind, color, opacity, LineProperty.EdgeKind, Clip);
}

void AllDrawLinePropertyOnRect(const TRect& TextRect, const TRect& Clip, const RLineProperty& LineProperty,
                               bool Vertical, int32_t BaseSize, TAlphaColor BackColor, int32_t PieceKind) {
    if (!LinePropertyHasLine(LineProperty) || !IsRectOverlap(TextRect, Clip)) return;
    if (LineProperty.LineKind == lkBox) {
        const int32_t d = static_cast<int32_t>(BaseSize * LineProperty.PositionRatio);
        TRect r{TextRect.Left - d, TextRect.Top - d, TextRect.Right + d, TextRect.Bottom + d};
        int32_t sides = FrameSideAll;
        // A piece of a box broken over lines is open where the run goes on: at its start or its
        // end along the line, which is the top or the bottom in vertical writing.
        if (PieceKind == 1) {
            if (Vertical) {
                r.Top = TextRect.Top;
                sides = FrameSideLeft | FrameSideRight | FrameSideBottom;
            } else {
                r.Left = TextRect.Left;
                sides = FrameSideTop | FrameSideRight | FrameSideBottom;
            }
        } else if (PieceKind == 2) {
            if (Vertical) {
                r.Bottom = TextRect.Bottom;
                sides = FrameSideLeft | FrameSideTop | FrameSideRight;
            } else {
                r.Right = TextRect.Right;
                sides = FrameSideLeft | FrameSideTop | FrameSideBottom;
            }
        }
        AllDrawFrameRectByLineProperty(r, Clip, LineProperty, BaseSize, sides);
        return;
    }
    RLineProperty l = LineProperty;
    if (l.BosenKind != bskNone) l.ReflectBosenKind(l.BosenKind, Vertical);
    const int32_t w = TextRect.Right - TextRect.Left, h = TextRect.Bottom - TextRect.Top;
    if (Vertical) {
        const int32_t x = TextRect.Right - static_cast<int32_t>(w / 2.0) + static_cast<int32_t>(w * l.PositionRatio);
        AllDrawLineByLineProperty(x, TextRect.Top, x, TextRect.Bottom, l, BaseSize, BackColor, Clip);
    } else {
        const int32_t y = TextRect.Top + static_cast<int32_t>(h / 2.0) + static_cast<int32_t>(h * l.PositionRatio);
        AllDrawLineByLineProperty(TextRect.Left, y, TextRect.Right, y, l, BaseSize, BackColor, Clip);
    }
}

void AllDrawFrameRectStyled(const TRect& Rect, const TRect& Clip, int32_t Width, TLineKind LineKind,
                            TAlphaColor Color, float Opacity, TEdgeKind EdgeKind, int32_t Sides) {
    if (!DrawPassActive || LineKind == lkNone || Color == 0 || Opacity == 0 || !IsRectOverlap(Rect, Clip)) return;
    TRect r = Rect;
    if (Width < 0) {
        Width = -Width;
        r = TRect{r.Left + Width, r.Top + Width, r.Right - Width, r.Bottom - Width};
    }
    const int32_t h = Width / 2;
    const TLineKind kind = LineKind == lkDouble ? lkSolid : LineKind;
    int32_t a = 0, b = 0, c = 0;
    if (PrintingToPdf) {
        c = 1;
    } else if (Width % 2 == 1) {
        // An export is drawn by the antialiased back end too: its crisp strokes need the same
        // adjustment as the screen's, or a one-pixel frame moves a pixel up and left and its
        // top and right sides come apart from the others at the corners.
        if (Antialiased()) a = 1;
        else b = -1;
    }
    auto side = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        AllDrawLineClip(x1, y1, x2, y2, Width, kind, Color, Opacity, EdgeKind, Clip);
    };
    if (Sides & FrameSideTop) side(r.Left - Width + c, r.Top - h + b, r.Right + Width + b, r.Top - h + b);
    if (Sides & FrameSideRight) side(r.Right + h + a + c, r.Top, r.Right + h + a + c, r.Bottom);
    if (Sides & FrameSideBottom) side(r.Left - Width + c, r.Bottom + h + a, r.Right + Width, r.Bottom + h + a);
    if (Sides & FrameSideLeft) side(r.Left - h + b + c, r.Top, r.Left - h + b + c, r.Bottom);
    if (LineKind != lkDouble) return;
    const int32_t g = Width == 1 ? 2 : 2 * Width - 1;
    if (Sides & FrameSideTop) side(r.Left - Width - g, r.Top - h - g, r.Right + Width + g, r.Top - h - g);
    if (Sides & FrameSideRight) side(r.Right + h + a + g, r.Top - g, r.Right + h + a + g, r.Bottom + g);
    if (Sides & FrameSideBottom)
        side(r.Left - Width - g, r.Bottom + h + a + g, r.Right + Width + g, r.Bottom + h + a + g);
    if (Sides & FrameSideLeft) side(r.Left - h - g, r.Top - g, r.Left - h - g, r.Bottom + g);
}

void AllDrawFrameRectSolid(const TRect& Rect, int32_t Width, TAlphaColor Color) {
    AllDrawFrameRectSolidClip(Rect, TRect(), Width, Color, 1);
}

void AllDrawFrameRectSolidClip(const TRect& Rect, const TRect& Clip, int32_t Width, TAlphaColor Color, float Opacity) {
    if (!IsRectOverlap(Rect, Clip)) return;
    TRect r = Rect;
    if (Width == 1) r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    AllDrawFrameRectStyled(r, Clip, Width, lkSolid, Color, Opacity, ekFlat, FrameSideAll);
}

void AllDrawFrameRectByLineProperty(const TRect& Rect, const TRect& Clip, const RLineProperty& LineProperty,
                                    int32_t BaseSize, int32_t Sides) {
    if (!IsRectOverlap(Rect, Clip)) return;
    AllDrawFrameRectStyled(Rect, Clip, LineProperty.GetLineWidth(BaseSize), LineProperty.LineKind,
                           LineProperty.Color, LineProperty.Opacity, LineProperty.EdgeKind, Sides);
}

void AllDrawRoundRectClip(const TRect& Rect, const TRect& Clip, int32_t PenWidth, int32_t Radius, TAlphaColor Color,
                          float Opacity) {
    if (!CanDraw(Color, Opacity) || !IsRectOverlap(Rect, Clip)) return;
    if (Antialiased()) DwDrawRoundRect(Rect, PenWidth, Radius, Color, Opacity);
    else if (Aliased()) GdiDrawRoundRect(Rect, PenWidth, Radius, Color);
}

void AllDrawRoundRect(const TRect& Rect, int32_t PenWidth, int32_t Radius, TAlphaColor Color) {
    AllDrawRoundRectClip(Rect, TRect(), PenWidth, Radius, Color, 1);
}

void AllDrawEllipseClip(const TRect& Rect, const TRect& Clip, int32_t PenWidth, TLineKind LineKind, TAlphaColor Color,
                        float Opacity) {
    if (LineKind == lkNone || !CanDraw(Color, Opacity) || !IsRectOverlap(Rect, Clip)) return;
    if (Antialiased()) DwDrawEllipse(Rect, PenWidth, Color, Opacity);
    else if (Aliased()) GdiDrawEllipse(Rect, PenWidth, Color);
}

void AllDrawEllipse(const TRect& Rect, int32_t PenWidth, TAlphaColor Color) {
    AllDrawEllipseClip(Rect, TRect(), PenWidth, lkSolid, Color, 1);
}
