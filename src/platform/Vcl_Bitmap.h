#pragma once
// A bitmap in memory: 32-bit pixels with alpha. A window's back-buffer image, a drawing bitmap
// and an exported page image are all bitmaps; a canvas draws into one (Vcl_Canvas).

#include <cstdint>
#include <memory>

#include "platform/Vcl_Types.h"

class TBitmap {
public:
    TBitmap();
    // Transparent starts every pixel at alpha 0 (a PNG with alpha); otherwise white, opaque.
    TBitmap(int32_t Width, int32_t Height, bool Transparent = false);
    TBitmap(const TBitmap& Other);
    TBitmap& operator=(const TBitmap& Other);
    ~TBitmap();

    int32_t Width() const;
    int32_t Height() const;
    bool Empty() const;
    bool Transparent() const;
    // New size, every pixel cleared as at creation; false when the memory cannot be had, and the
    // bitmap is then empty.
    bool SetSize(int32_t Width, int32_t Height);
    void Fill(TAlphaColor Color);
    // The colour of a pixel as 0xAARRGGBB (not premultiplied); 0 outside the bitmap.
    TAlphaColor Pixel(int32_t X, int32_t Y) const;
    bool SaveToPngFile(const String& FileName) const;
    bool LoadFromFile(const String& FileName);

    struct Impl;
    Impl& Internal() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
