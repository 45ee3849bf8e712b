#pragma once
// A parts form for drawing tests: no border, one plain ground colour, drawn on demand, its back
// buffer copied into a test image (saved as PNG when VELLUMO_TEST_IMAGES names a folder).

#include "../drawing/DrawTestImage.h"
#include "parts/Form_Parts.h"

class TImageForm : public TFormParts {
public:
    TImageForm(int32_t Width, int32_t Height, TAlphaColor Ground) : TFormParts(nullptr, u"TImageForm") {
        SetSizable(false);
        SetBounds(100, 100, Width, Height);
        BorderLineVisible = false;
        RCust C = Cust();
        C.BackColor = Ground;
        SetCust(C);
    }
    TDrawImage Drawn() {
        FormDraw();
        const TBitmap& Buffer = BackBuffer();
        TDrawImage Image(Buffer.Width(), Buffer.Height());
        CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
        return Image;
    }
};

// The box of the pixels in Area whose colour is not Ground (empty when there are none).
inline TRect BoxNot(const TDrawImage& Image, const TRect& Area, TAlphaColor Ground) {
    TRect Box{Area.Right, Area.Bottom, Area.Left, Area.Top};
    for (int32_t y = Area.Top; y < Area.Bottom; ++y)
        for (int32_t x = Area.Left; x < Area.Right; ++x)
            if (Image.At(x, y) != (Ground & 0xFFFFFF)) {
                Box.Left = std::min(Box.Left, x);
                Box.Top = std::min(Box.Top, y);
                Box.Right = std::max(Box.Right, x + 1);
                Box.Bottom = std::max(Box.Bottom, y + 1);
            }
    return Box.Right > Box.Left ? Box : TRect{};
}

// The number of pixels of Area in exactly Color.
inline int32_t CountColour(const TDrawImage& Image, const TRect& Area, TAlphaColor Color) {
    int32_t N = 0;
    for (int32_t y = Area.Top; y < Area.Bottom; ++y)
        for (int32_t x = Area.Left; x < Area.Right; ++x) N += Image.At(x, y) == (Color & 0xFFFFFF);
    return N;
}
