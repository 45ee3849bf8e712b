/*
 * Draws shapes, lines and bitmaps through one QPainter onto either a bitmap's image or a paged
 * device. The drawing primitives return at once while the painter is inactive; otherwise they
 * first call DrawHeld, so held text lands beneath whatever is drawn after it. Begin opens the
 * painter on Target(); End writes held text, closes the painter and only then runs OnEnd. The
 * first failure kept in Error blocks a later Begin and makes End return false. ScrollRect differs
 * in that it also works on a bitmap that is not open.
 */
#include "platform/Vcl_Canvas.h"

#include <QPainterPath>
#include <cerrno>
#include <cmath>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_BitmapQt.h"
#include "platform/Vcl_CanvasQt.h"
#include "platform/Vcl_PrintQt.h"

namespace {

// Drops the colour's own alpha byte and takes transparency from opacity alone: 0x80FF0000 with
// opacity 1 is solid red. Opacity outside 0 to 1 is clamped.
QColor ColorOf(TAlphaColor color, float opacity) {
    QColor c(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
             static_cast<int>(color & 0xFF));
    c.setAlphaF(std::clamp(opacity, 0.0f, 1.0f));
    return c;
}

QRectF RectOf(const TRectF& r) { return QRectF(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// Qt has no triangle cap, so ccTriangle comes out flat here; DrawLine adds the points itself.
Qt::PenCapStyle CapOf(TCanvasCap cap) {
    switch (cap) {
    case ccRound: return Qt::RoundCap;
    case ccSquare: return Qt::SquareCap;
    default: return Qt::FlatCap;
    }
}

// Dash lengths and offset go through unscaled because Qt also counts them in pen widths: a length
// of 3 on a pen 6 wide is 18 pixels.
QPen PenOf(const TCanvasPen& pen) {
    QPen p(ColorOf(pen.Color, pen.Opacity));
    p.setWidthF(pen.Width);
    p.setCapStyle(CapOf(pen.Cap));
    p.setJoinStyle(pen.RoundJoin ? Qt::RoundJoin : Qt::MiterJoin);
    // Counted in pen widths; Qt's default of 2 would cut off sharp mitred corners much sooner.
    p.setMiterLimit(20);
    if (!pen.Dashes.Lengths.empty()) {
        QList<qreal> lengths;
        // A zero-length dash with round ends is a dot; the stroker needs a length above 0.
        for (float l : pen.Dashes.Lengths) lengths.append(l > 0 ? l : 0.001);
        p.setDashPattern(lengths);
        p.setDashOffset(pen.DashOffset);
    }
    return p;
}

Qt::BrushStyle HatchOf(TCanvasHatch hatch) {
    switch (hatch) {
    case chBDiagonal: return Qt::BDiagPattern;
    case chFDiagonal: return Qt::FDiagPattern;
    case chCross: return Qt::CrossPattern;
    case chDiagCross: return Qt::DiagCrossPattern;
    case chHorizontal: return Qt::HorPattern;
    default: return Qt::VerPattern;
    }
}

// A triangle end: the point lies Width / 2 beyond the end along the line.
void AddTriangleEnd(QPainterPath& path, QPointF end, QPointF toward, float width) {
    const QPointF d = end - toward;
    const double length = std::hypot(d.x(), d.y());
    // A line of no length has no direction, and dividing by 0 below would give invalid points.
    if (length == 0) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    // For a line from (0, 0) to (10, 0) of width 4, u is (1, 0), n is (0, 1) and h is 2, so the
    // end at (10, 0) gets the corners (10, 2), (12, 0) and (10, -2).
    const double h = width / 2.0;
    QPolygonF triangle;
    triangle << end + n * h << end + u * h << end - n * h;
    path.addPolygon(triangle);
    path.closeSubpath();
}

}  // namespace

// A page device takes precedence. An empty bitmap counts as no target, so Begin fails and Width
// and Height give 0.
QPaintDevice* TCanvas::Impl::Target() const {
    if (Device) return Device;
    if (Bitmap && !Bitmap->Empty()) return &Bitmap->Internal().Image;
    return nullptr;
}

TCanvas::TCanvas(TBitmap& Bitmap) : FImpl(std::make_unique<Impl>()) { FImpl->Bitmap = &Bitmap; }
TCanvas::TCanvas(std::unique_ptr<Impl> impl) : FImpl(std::move(impl)) {}

TCanvas::~TCanvas() {
    // A surface left open is still ended, so that held text is written and a page surface's output
    // is completed. The result is lost here; call End to learn of a failure.
    if (Active()) End();
}

bool TCanvas::IsPage() const { return FImpl->Device != nullptr; }

int32_t TCanvas::Width() const {
    QPaintDevice* target = FImpl->Target();
    return target ? target->width() : 0;
}

int32_t TCanvas::Height() const {
    QPaintDevice* target = FImpl->Target();
    return target ? target->height() : 0;
}

TCanvasFont& TCanvas::Font() const { return FImpl->Font; }

// A bitmap reports 96 whatever resolution its image carries.
int32_t TCanvas::PixelsPerInch() const {
    QPaintDevice* target = FImpl->Target();
    return target && IsPage() ? target->logicalDpiY() : 96;
}

bool TCanvas::Begin() {
    if (Active()) return true;
    // Error is not cleared by Begin or End, so a surface whose output failed cannot be reopened.
    if (FImpl->Error) return false;
    QPaintDevice* target = FImpl->Target();
    if (!target) return false;
    if (IsPage()) Vcl_EnsureApplication();
    if (!FImpl->Painter.begin(target)) {
        // QPainter gives no cause for a failed begin, so a general input/output error is recorded.
        if (IsPage()) FImpl->Error = EIO;
        return false;
    }
    // Must follow the painter's begin, since hints are only set on an active painter. It also
    // means that a SetAntialias made before Begin does not last.
    SetAntialias(false);
    return true;
}

bool TCanvas::End() {
    // Ending a surface that is not open changes nothing and repeats the stored outcome.
    if (!Active()) return FImpl->Error == 0;
    // Held text needs the painter still active, so it is written before the painter ends.
    FImpl->DrawHeld();
    // A BeginHoldText left without its partner must not carry over into the next Begin.
    FImpl->HoldTextDepth = 0;
    FImpl->Painter.end();
    if (FImpl->OnEnd) {
        const int error = FImpl->OnEnd();
        // Cleared so that the output is completed once, even if End is called again.
        FImpl->OnEnd = nullptr;
        // An earlier error is kept, as it is nearer to the cause.
        if (error && !FImpl->Error) FImpl->Error = error;
    }
    return FImpl->Error == 0;
}

bool TCanvas::Active() const { return FImpl->Painter.isActive(); }

bool TCanvas::NewPage() {
    if (!Active() || !FImpl->OnNewPage || ErrorNumber()) return false;
    // Text held for the present page would otherwise land on the next one.
    FImpl->DrawHeld();
    return FImpl->OnNewPage();
}

int32_t TCanvas::ErrorNumber() const {
    // While no error is stored, the writer is asked afresh, so a failed write shows before End.
    if (!FImpl->Error && FImpl->OnWriteError) return FImpl->OnWriteError();
    return FImpl->Error;
}

void TCanvas::SetAntialias(bool On) {
    FImpl->Antialias = On;
    if (!Active()) return;
    // Text already held was drawn under the old setting and must be written before the hints
    // change.
    FImpl->DrawHeld();
    FImpl->Painter.setRenderHint(QPainter::Antialiasing, On);
    FImpl->Painter.setRenderHint(QPainter::SmoothPixmapTransform, On);
}

void TCanvas::SetClipRect(const TRectF& Rect) {
    if (!Active()) return;
    FImpl->DrawHeld();
    // Successive calls can only narrow the clip: 0 to 100 followed by 50 to 150 leaves 50 to 100.
    // To widen it, call ResetClip or RestoreState first.
    FImpl->Painter.setClipRect(RectOf(Rect), Qt::IntersectClip);
}

void TCanvas::ResetClip() {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.setClipping(false);
}

void TCanvas::SaveState() {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.save();
}

void TCanvas::RestoreState() {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.restore();
    // The painter's restore also brings back the old hints; this reapplies the present setting, so
    // antialiasing is not part of the saved state.
    SetAntialias(FImpl->Antialias);
}

void TCanvas::Translate(float Dx, float Dy) {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.translate(Dx, Dy);
}

void TCanvas::Rotate(float Degrees) {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.rotate(Degrees);
}

void TCanvas::Clear(const TRect& Rect, TAlphaColor Color) {
    if (!Active()) return;
    FImpl->DrawHeld();
    QPainter& p = FImpl->Painter;
    const QPainter::CompositionMode mode = p.compositionMode();
    // Source mode replaces pixels instead of blending. On a transparent bitmap 0x00FFFFFF
    // therefore leaves clear pixels, where blending would change nothing; on an opaque one the
    // same colour gives solid white. A page's colour is opaque, so the normal mode covers as well.
    if (!IsPage()) p.setCompositionMode(QPainter::CompositionMode_Source);
    QColor c = ColorOf(Color, 1);
    if (FImpl->Bitmap && FImpl->Bitmap->Transparent()) c.setAlpha(static_cast<int>(Color >> 24));
    p.fillRect(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top), c);
    p.setCompositionMode(mode);
}

void TCanvas::FillRect(const TRectF& Rect, TAlphaColor Color, float Opacity) {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.fillRect(RectOf(Rect), ColorOf(Color, Opacity));
}

void TCanvas::HatchRect(const TRect& Rect, TCanvasHatch Hatch, TAlphaColor Color) {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.fillRect(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top),
                            QBrush(ColorOf(Color, 1), HatchOf(Hatch)));
}

void TCanvas::FillRoundRect(const TRectF& Rect, float RadiusX, float RadiusY, TAlphaColor Color, float Opacity) {
    if (!Active()) return;
    FImpl->DrawHeld();
    QPainterPath path;
    path.addRoundedRect(RectOf(Rect), RadiusX, RadiusY);
    FImpl->Painter.fillPath(path, ColorOf(Color, Opacity));
}

void TCanvas::FillEllipse(const TRectF& Rect, TAlphaColor Color, float Opacity) {
    if (!Active()) return;
    FImpl->DrawHeld();
    QPainterPath path;
    path.addEllipse(RectOf(Rect));
    FImpl->Painter.fillPath(path, ColorOf(Color, Opacity));
}

void TCanvas::FillPie(const TRectF& Rect, float StartDegrees, float SpanDegrees, TAlphaColor Color, float Opacity) {
    if (!Active()) return;
    FImpl->DrawHeld();
    QPainterPath path;
    const QRectF r = RectOf(Rect);
    path.moveTo(r.center());
    // arcTo joins the centre to the start of the arc, and closing the path adds the other straight
    // side. Start 0 with span 90 fills the upper right quarter.
    path.arcTo(r, StartDegrees, SpanDegrees);
    path.closeSubpath();
    FImpl->Painter.fillPath(path, ColorOf(Color, Opacity));
}

void TCanvas::FillPolygon(const std::vector<TPoint>& Points, size_t Count, TAlphaColor Color, float Opacity) {
    if (!Active() || Count == 0) return;
    FImpl->DrawHeld();
    QPolygonF polygon;
    // Count may be less than the vector's size, so only its leading points are used; a Count
    // beyond the end stops at the last point.
    for (size_t i = 0; i < Count && i < Points.size(); ++i) polygon << QPointF(Points[i].X, Points[i].Y);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    FImpl->Painter.fillPath(path, ColorOf(Color, Opacity));
}

void TCanvas::DrawLine(float X1, float Y1, float X2, float Y2, const TCanvasPen& Pen) {
    if (!Active()) return;
    FImpl->DrawHeld();
    QPainter& p = FImpl->Painter;
    if (Pen.Cap != ccTriangle) {
        p.setPen(PenOf(Pen));
        p.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
        return;
    }
    // The line is drawn with flat ends and the points are filled separately. They start where the
    // line stops and do not overlap it, so a translucent pen is not painted twice there.
    TCanvasPen flat = Pen;
    flat.Cap = ccFlat;
    p.setPen(PenOf(flat));
    p.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
    QPainterPath ends;
    AddTriangleEnd(ends, QPointF(X1, Y1), QPointF(X2, Y2), Pen.Width);
    AddTriangleEnd(ends, QPointF(X2, Y2), QPointF(X1, Y1), Pen.Width);
    p.fillPath(ends, ColorOf(Pen.Color, Pen.Opacity));
}

void TCanvas::DrawPolyline(const std::vector<TPoint>& Points, const TCanvasPen& Pen) {
    if (!Active() || Points.size() < 2) return;
    FImpl->DrawHeld();
    QPolygonF line;
    for (const TPoint& pt : Points) line << QPointF(pt.X, pt.Y);
    FImpl->Painter.setPen(PenOf(Pen));
    FImpl->Painter.setBrush(Qt::NoBrush);
    FImpl->Painter.drawPolyline(line);
}

void TCanvas::DrawEllipse(const TRectF& Rect, const TCanvasPen& Pen) {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.setPen(PenOf(Pen));
    // A brush left on the shared painter would otherwise fill the ellipse.
    FImpl->Painter.setBrush(Qt::NoBrush);
    FImpl->Painter.drawEllipse(RectOf(Rect));
}

void TCanvas::DrawRoundRect(const TRectF& Rect, float RadiusX, float RadiusY, const TCanvasPen& Pen) {
    if (!Active()) return;
    FImpl->DrawHeld();
    FImpl->Painter.setPen(PenOf(Pen));
    FImpl->Painter.setBrush(Qt::NoBrush);
    FImpl->Painter.drawRoundedRect(RectOf(Rect), RadiusX, RadiusY);
}

void TCanvas::DrawBitmap(float X, float Y, const TBitmap& Bitmap, float Opacity) {
    if (!Active() || Bitmap.Empty()) return;
    FImpl->DrawHeld();
    QPainter& p = FImpl->Painter;
    p.setOpacity(std::clamp(Opacity, 0.0f, 1.0f));
    p.drawImage(QPointF(X, Y), Bitmap.Internal().Image);
    // Opacity belongs to the painter, so leaving it changed would fade everything drawn later.
    p.setOpacity(1);
}

void TCanvas::StretchBitmap(const TRectF& Rect, const TBitmap& Bitmap, float Opacity) {
    if (!Active() || Bitmap.Empty()) return;
    FImpl->DrawHeld();
    QPainter& p = FImpl->Painter;
    p.setOpacity(std::clamp(Opacity, 0.0f, 1.0f));
    p.drawImage(RectOf(Rect), Bitmap.Internal().Image);
    p.setOpacity(1);
}

void TCanvas::BeginHoldText() { ++FImpl->HoldTextDepth; }

void TCanvas::EndHoldText() {
    // Only the outermost call writes the text: a depth of 2 falls to 1 and keeps holding. A call
    // without a matching BeginHoldText is ignored.
    if (FImpl->HoldTextDepth > 0 && --FImpl->HoldTextDepth == 0 && Active()) FImpl->DrawHeld();
}

void TCanvas::ScrollRect(const TRect& Rect, int32_t Dx, int32_t Dy) {
    if (IsPage() || !FImpl->Bitmap || FImpl->Bitmap->Empty()) return;
    // Held text must be in the image before its pixels are copied.
    if (Active()) FImpl->DrawHeld();
    QImage& image = FImpl->Bitmap->Internal().Image;
    const QRect area = QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top) & image.rect();
    if (area.isEmpty()) return;
    // A separate copy, because source and target usually overlap and drawing would overwrite
    // pixels still to be read.
    const QImage piece = image.copy(area);
    QPainter own;
    QPainter* p = &FImpl->Painter;
    // A QImage takes one active painter at a time, so an open surface uses its own and a closed
    // one gets a temporary painter.
    if (!Active()) {
        own.begin(&image);
        p = &own;
    }
    p->save();
    p->resetTransform();
    // Rect is in image pixels, hence the reset transform; the clip drops what leaves the area.
    // With an area 100 wide and Dx 10, columns 0 to 89 land on 10 to 99, 90 to 99 are lost and 0
    // to 9 stay as they were.
    p->setClipRect(area);
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(QPoint(area.left() + Dx, area.top() + Dy), piece);
    p->restore();
}

std::unique_ptr<TCanvas> NewPageCanvas(QPaintDevice* Device, std::function<bool()> NewPage,
                                       std::function<int()> OnEnd, std::shared_ptr<void> Owned,
                                       std::function<int()> OnWriteError) {
    auto impl = std::make_unique<TCanvas::Impl>();
    impl->Device = Device;
    impl->OnNewPage = std::move(NewPage);
    impl->OnEnd = std::move(OnEnd);
    impl->OnWriteError = std::move(OnWriteError);
    impl->Owned = std::move(Owned);
    return std::make_unique<TCanvas>(std::move(impl));
}

std::unique_ptr<TCanvas> NewPrinterCanvas() {
    RPrintJobDevice job = Vcl_NewPrintJobDevice();
    if (!job.Device) {
        // The output cannot be opened: a page surface that never begins and says why.
        auto canvas = NewPageCanvas(nullptr, nullptr, nullptr, nullptr);
        // Begin refuses while this is set, and ErrorNumber returns it to the caller.
        canvas->Internal().Error = job.OpenError;
        return canvas;
    }
    // The device is passed twice: as a raw pointer to paint on, and as the shared owner that keeps
    // it alive as long as the canvas.
    return NewPageCanvas(job.Device.get(), std::move(job.NewPage), std::move(job.Finish), job.Device,
                         std::move(job.WriteError));
}
