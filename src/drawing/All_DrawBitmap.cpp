// Bitmaps, pictures and image files of the drawing layer: drawing them in a pass, making and
// filling bitmaps, and writing them as PNG, JPEG and BMP files.
//
// All_*SaveToFile word a failure as a document save does (All_FileSaveErrorMessage, e.g.
// "「file」を保存できませんでした。ディスクの空き容量が足りません。"). AllStretchDrawBitmap draws nothing at
// opacity ≤ 0; DrawBitmapOnCanvas opens a closed canvas for the copy. CreateAlphaBitmap keeps no
// colour key (every pixel has its own alpha); a transparent bitmap starts transparent.

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "drawing/Vcl_Draw_DirectWrite.h"
#include "drawing/Vcl_Draw_Gdi.h"

namespace {

bool Antialiased() { return DrawPlatform == dpDirectWrite || DrawPlatform == dpExport; }
bool Aliased() { return DrawPlatform == dpGdi || DrawPlatform == dpPrint; }

// A picture file is written as a document is (the safe writer), and a failure is told in the
// same words: "「file」を保存できませんでした。" and the reason (disk full, file too large ...).
void Save(const TBitmap* bitmap, const String& fileName, TImageFileFormat kind, String& errorText,
          int32_t* errorNumber) {
    errorText.clear();
    int error = 0;
    if (bitmap && !bitmap->Empty() && !bitmap->SaveToImageFile(fileName, kind, errorText, &error) && error)
        errorText = All_FileSaveErrorMessage(fileName, error);
    if (errorNumber) *errorNumber = errorText.empty() ? 0 : error;
}

}  // namespace

void AllDrawBitmap(int32_t X, int32_t Y, const TBitmap& Bitmap, float Opacity) {
    if (!DrawPassActive || Opacity == 0) return;
    if (Antialiased()) DwDrawBitmap(X, Y, Bitmap, Opacity);
    else if (Aliased()) GdiDrawBitmap(X, Y, Bitmap);
}

void AllDrawPngImage(int32_t X, int32_t Y, const TPngImage& Png, float Opacity) { AllDrawBitmap(X, Y, Png, Opacity); }

void AllStretchDrawBitmap(const TRect& Rect, const TBitmap& Bitmap, float Opacity) {
    if (!DrawPassActive || Opacity <= 0) return;
    if (Antialiased()) DwStretchDrawBitmap(Rect, Bitmap, Opacity);
    else if (Aliased()) GdiStretchDrawBitmap(Rect, Bitmap, Opacity);
}

void DrawBitmapOnCanvas(TCanvas* Canvas, int32_t X, int32_t Y, const TBitmap* Bitmap) {
    if (!Canvas || !Bitmap) return;
    const bool opened = !Canvas->Active();
    if (opened && !Canvas->Begin()) return;
    Canvas->DrawBitmap(float(X), float(Y), *Bitmap, 1);
    if (opened) Canvas->End();
}

std::unique_ptr<TBitmap> CreateAlphaBitmap(bool Transparent, TAlphaColor TransparentColor) {
    // Every pixel carries its own alpha, so a transparent bitmap needs no colour key: its pixels
    // start transparent and what is drawn on them shows.
    static_cast<void>(TransparentColor);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetTransparent(Transparent);
    return bitmap;
}

void All_BitmapSetSize(TBitmap* Bitmap, int32_t Width, int32_t Height, String& ErrorText) {
    ErrorText.clear();
    if (!Bitmap || Bitmap->SetSize(Width, Height)) return;
    ErrorText = u"画像の大きさ (" + IntToText(Width) + u" × " + IntToText(Height) +
                u") のメモリを確保できませんでした。";
}

void ClearBitmapPixels(TBitmap* Bitmap) {
    if (Bitmap) Bitmap->ClearPixels();
}

void CopyBitmapPixels(int32_t X, int32_t Y, const TBitmap* Source, TBitmap* Dest) {
    if (Source && Dest) Dest->CopyPixels(X, Y, *Source);
}

// The picture keeps each pixel's straight colour: the bitmap holds straight colour already, and
// multiplying it by its alpha again would darken every half-transparent edge in the file.
std::unique_ptr<TPngImage> BitmapToPngImage(const TBitmap& Bitmap) {
    return std::make_unique<TPngImage>(Bitmap);
}

void All_PngSaveToFile(const TBitmap* Bitmap, const String& FileName, bool WithAlpha, String& ErrorText,
                       int32_t* ErrorNumber) {
    Save(Bitmap, FileName, WithAlpha ? iffPngAlpha : iffPngOpaque, ErrorText, ErrorNumber);
}

void All_JpegSaveToFile(const TBitmap* Bitmap, const String& FileName, String& ErrorText, int32_t* ErrorNumber) {
    Save(Bitmap, FileName, iffJpeg, ErrorText, ErrorNumber);
}

void All_BitmapSaveToFile(const TBitmap* Bitmap, const String& FileName, String& ErrorText, int32_t* ErrorNumber) {
    Save(Bitmap, FileName, iffBmp, ErrorText, ErrorNumber);
}
