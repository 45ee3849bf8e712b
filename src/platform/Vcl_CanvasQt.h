#pragma once
// Inside the platform layer only: the painter behind a TCanvas, so that the text and printer
// modules draw on the same surface.

#include <QPaintDevice>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/Vcl_Canvas.h"

struct TCanvas::Impl {
    TBitmap* Bitmap = nullptr;          // bitmap surfaces
    QPaintDevice* Device = nullptr;     // page surfaces
    std::function<bool()> OnNewPage;    // page surfaces: starts the next page
    std::function<void()> OnEnd;        // page surfaces: after the painter has ended
    std::shared_ptr<void> Owned;        // keeps a page device alive
    QPainter Painter;
    bool Antialias = false;
    TCanvasFont Font;

    QPaintDevice* Target() const;
};

// A page surface on a paged device (a printer, a PDF writer). NewPage asks the device for the
// next page; OnEnd runs after the document has ended.
std::unique_ptr<TCanvas> NewPageCanvas(QPaintDevice* Device, std::function<bool()> NewPage,
                                       std::function<void()> OnEnd, std::shared_ptr<void> Owned);
