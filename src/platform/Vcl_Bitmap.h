#pragma once
// A bitmap in memory: 32-bit pixels with alpha. A window's back-buffer image, a drawing bitmap
// and an exported page image are all bitmaps; a canvas draws into one (Vcl_Canvas).
//
// Colours in and out are 0xAARRGGBB with straight (not premultiplied) alpha. A transparent
// bitmap and a picture read from a file keep straight pixels inside, so a PNG read and written
// again is the same to the bit, even where it is almost transparent; an opaque bitmap keeps the
// painters' premultiplied form.

#include <cstdint>
#include <memory>

#include "platform/Vcl_Types.h"

// The image file kinds a bitmap is written as. PNG with alpha keeps every pixel's straight
// colour and alpha (a half-transparent red stays red, it is not darkened); the other kinds
// drop the alpha and keep the colour.
enum TImageFileFormat : int32_t { iffPngAlpha, iffPngOpaque, iffJpeg, iffBmp };

class TBitmap {
public:
    TBitmap();
    // Transparent starts every pixel at alpha 0 (a PNG with alpha); otherwise white, opaque.
    TBitmap(int32_t Width, int32_t Height, bool Transparent = false);
    // The same with its pixels in room from Vcl_AllocateLarge (large pages where the system gives
    // them), kept for later sizes too: for a big picture kept and drawn into again and again,
    // whose first touch then costs a page fault per 2 MB instead of one per 4 KB.
    enum TRoom { LargePages };
    TBitmap(int32_t Width, int32_t Height, bool Transparent, TRoom Room);
    TBitmap(const TBitmap& Other);
    TBitmap& operator=(const TBitmap& Other);
    virtual ~TBitmap();

    int32_t Width() const;
    int32_t Height() const;
    bool Empty() const;
    bool Transparent() const;
    void SetTransparent(bool Transparent);
    // New size, every pixel cleared as at creation (a size of 0 empties the bitmap). False when
    // the memory cannot be had: the bitmap then keeps its size and pixels.
    bool SetSize(int32_t Width, int32_t Height);
    void Fill(TAlphaColor Color);
    // Every byte of every pixel 0: transparent black.
    void ClearPixels();
    // The colour of a pixel as 0xAARRGGBB (not premultiplied); 0 outside the bitmap.
    TAlphaColor Pixel(int32_t X, int32_t Y) const;
    // The colours of row Y, as Pixel gives them, into Row (Width() entries); nothing for a row
    // outside the bitmap. One call reads a row as fast as memory gives it.
    void RowPixels(int32_t Y, TAlphaColor* Row) const;
    // Row Y as the bitmap keeps it, Width() words read in place (valid until the bitmap is next
    // changed or drawn into): each word is the colour Pixel gives where the bitmap is transparent
    // or the pixel opaque; an opaque bitmap keeps its other pixels premultiplied. Null outside the
    // bitmap and for pixels kept in another form (RowPixels reads those).
    const TAlphaColor* KeptRow(int32_t Y) const;
    // Sets a pixel, colour and alpha as given; nothing outside the bitmap.
    void SetPixel(int32_t X, int32_t Y, TAlphaColor Color);
    // Source's pixels, alpha included, with its top-left corner at (X, Y); what falls outside
    // this bitmap is skipped.
    void CopyPixels(int32_t X, int32_t Y, const TBitmap& Source);

    bool SaveToPngFile(const String& FileName) const;
    // The file's bytes in that format; false (encoder's reason in ErrorText) for an empty bitmap
    // or a failed encoding.
    bool EncodeImage(TImageFileFormat Kind, TBytes& Bytes, String& ErrorText) const;
    // Writes the file with the safe writer (WriteFileAtomic): a new file that replaces FileName
    // only when complete, keeping its owner, group, mode and hard links; a failed write leaves
    // no partial file and an older file of that name as it was. False with the reason in
    // ErrorText (with the file name) and the system's error number in ErrorNumber (0 when the
    // encoding failed), from which callers word the reason in the program's language.
    bool SaveToImageFile(const String& FileName, TImageFileFormat Kind, String& ErrorText,
                         int* ErrorNumber = nullptr) const;
    // Reads PNG, JPEG, BMP and the other formats the image readers know (by content, not by
    // extension). False with the reason in ErrorText; the bitmap is then unchanged.
    bool LoadFromFile(const String& FileName, String& ErrorText);
    bool LoadFromFile(const String& FileName);

    struct Impl;
    Impl& Internal() const { return *FImpl; }

private:
    std::unique_ptr<Impl> FImpl;
};

// A PNG picture: a bitmap whose pixels keep straight alpha, as the PNG file has them.
class TPngImage : public TBitmap {
public:
    using TBitmap::TBitmap;
    // The bitmap's pixels with straight alpha, alpha counting.
    explicit TPngImage(const TBitmap& Bitmap);
};
