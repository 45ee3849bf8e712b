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
    std::function<int()> OnEnd;         // page surfaces: completes the output; its error number
    std::function<int()> OnWriteError;  // page surfaces: a write failure so far (0 none)
    int Error = 0;                      // page surfaces: why the output failed (0 it did not)
    std::shared_ptr<void> Owned;        // keeps a page device alive
    QPainter Painter;
    bool Antialias = false;
    TCanvasFont Font;
    // Page surfaces: characters drawn one by one are held back and written as one glyph run (the
    // text module's); anything else drawn, a state change, a new page or the end writes them.
    std::shared_ptr<void> HeldText;
    std::function<void(Impl&)> DrawHeldText;
    // Bitmap surfaces hold text only inside BeginHoldText / EndHoldText: their depth.
    int HoldTextDepth = 0;

    QPaintDevice* Target() const;
    void DrawHeld() {
        if (HeldText && DrawHeldText) DrawHeldText(*this);
    }
};

// A page surface on a paged device (a printer, a PDF writer). NewPage asks the device for the
// next page; OnEnd runs after the document has ended and gives the output's error number (0
// when whole); OnWriteError tells a write failure while pages are still drawn.
std::unique_ptr<TCanvas> NewPageCanvas(QPaintDevice* Device, std::function<bool()> NewPage,
                                       std::function<int()> OnEnd, std::shared_ptr<void> Owned,
                                       std::function<int()> OnWriteError = nullptr);
