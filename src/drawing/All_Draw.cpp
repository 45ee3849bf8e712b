// - ExportDpi is a variable here (the export's pane sizing sets it) because the export's double
//   line reads it and this layer cannot reach the pane sizing.
// - PrinterNewPage is false outside a dpPrint pass or when the printer cannot start the page.
// - PrintingToPdf stays false: no print job sets it. Printers and PDF files are drawn on the same
//   page surface, which puts a frame's lines on the same pixels either way; the one-pixel shift
//   would move a PDF's frames off their text (a 10-pixel frame's sides to x 2 and 10 instead of 0
//   and 9) and make the file differ from the printed sheet.

#include "drawing/All_Draw.h"

#include <cassert>

#include "base/Unit_Cust.h"
#include "base/Unit_Rect.h"
#include "drawing/All_DrawShared.h"
#include "drawing/All_Ime.h"
#include "drawing/Unit_FontData.h"
#include "drawing/Unit_FontName.h"
#include "drawing/Vcl_Draw_DirectWrite.h"
#include "drawing/Vcl_Draw_Gdi.h"
#include "settings/Edit_AppOption.h"

TAllDrawPlatform DrawPlatform = dpDirectWrite;
bool DrawPassActive = false;
TRect DrawPassRect;
bool PrintingToPdf = false;
RAllDrawTextOption AllDrawTextOption;
bool EmojiCashFileEnable = true;
String EmojiCashFilePath;
int32_t ExportDpi = 96;

namespace {

TCanvas* passCanvas = nullptr;

// The colour schemes of the controls take their font's leading from the font data.
RLeading CustLeadingOfFont(const String& FontName) { return GetFontLeading(FontName, false, DrawPlatform); }
const bool custLeadingInstalled = (CustFontLeading = &CustLeadingOfFont, true);

}  // namespace

void SelectScreenDrawPlatform(bool UseGdi) {
    if (DrawPlatform == dpPrint) return;
    DrawPlatform = UseGdi ? dpGdi : dpDirectWrite;
}

bool AllDrawBegin(TCanvas* Canvas, const TRect& Rect) {
    if (!Canvas) return false;
    // Passes do not nest: a second begin would leave the first canvas half drawn and the caller
    // with a blank where it expected its drawing.
    assert(!DrawPassActive && "a drawing pass is already open");
    if (DrawPassActive) return false;
    switch (DrawPlatform) {
    case dpDirectWrite:
    case dpExport:
        DwBeginDraw(Canvas, Rect);
        if (!DwActive()) return false;
        break;
    case dpGdi:
    case dpPrint:
        // On a page surface this begins the document: the print job.
        if (!Canvas->Active() && !Canvas->Begin()) return false;
        GdiSetCanvas(Canvas);
        break;
    case dpFireMonkey: break;
    }
    passCanvas = Canvas;
    DrawPassActive = true;
    DrawPassRect = Rect;
    return true;
}

void AllDrawEnd() {
    if (!DrawPassActive) return;
    switch (DrawPlatform) {
    case dpDirectWrite:
    case dpExport: DwEndDraw(); break;
    case dpGdi:
    case dpPrint:
        // On a page surface this ends the print job and finishes the file.
        if (passCanvas) passCanvas->End();
        break;
    case dpFireMonkey: break;
    }
    passCanvas = nullptr;
    DrawPassRect = TRect();
    DrawPassActive = false;
}

TCanvas* PassCanvas() { return passCanvas; }

void AllDrawClipBegin(const TRect& Rect) {
    if (!DrawPassActive || !passCanvas) return;
    // Saved even for an empty rectangle, so that every begin has its end to restore.
    passCanvas->SaveState();
    if (IsRectNotEmpty(Rect)) passCanvas->SetClipRect(ToRectF(Rect));
}

void AllDrawClipEnd() {
    if (!DrawPassActive || !passCanvas) return;
    passCanvas->RestoreState();
}

TAllDrawTextRun::TAllDrawTextRun() : FCanvas(DrawPassActive ? passCanvas : nullptr) {
    if (FCanvas) FCanvas->BeginHoldText();
}

TAllDrawTextRun::~TAllDrawTextRun() {
    // A pass closed meanwhile has written what was held (its canvas may be gone).
    if (FCanvas && FCanvas == passCanvas) FCanvas->EndHoldText();
}

bool PrinterNewPage() {
    if (!DrawPassActive || DrawPlatform != dpPrint || !passCanvas) return false;
    return passCanvas->NewPage();
}

void AllDrawFillCanvas(TCanvas* Canvas, const TRect& Rect, TAlphaColor Color) {
    if (!AllDrawBegin(Canvas, Rect)) return;
    AllDrawClear(Color);
    AllDrawEnd();
}

void SetDrawTextOptionFont(RAllDrawTextOption& Option, const String& FontName) {
    Option.FFontName = FontName;
    ResolveFontName(FontName, true, Option.FontFamilyName, Option.FontWeight);
}

void ScrollCanvasRect(TCanvas* Canvas, const TRect& Rect, int32_t DX, int32_t DY) {
    if (Canvas) Canvas->ScrollRect(Rect, DX, DY);
}

int32_t PointToDot(float Points, int32_t Dpi, float Zoom) {
    return static_cast<int32_t>(static_cast<double>(Points) * Dpi / 72.0 * Zoom);
}

int32_t DotToPoint(float Dots, int32_t Dpi, float Zoom) {
    if (Dpi == 0) return 0;
    return static_cast<int32_t>(static_cast<double>(Dots) * 72.0 / Dpi * Zoom);
}

void ReflectAppOptionToDrawing(const TAppOption& Option) {
    EmojiCashFileEnable = Option.EmojiCashFileEnable;
    EmojiCashFilePath = Option.EmojiCashFilePath;
    ImeTrueInline = Option.ImeTrueInline;
}
