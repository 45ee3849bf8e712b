#pragma once
// Inside the platform layer only: the image behind a TBitmap.

#include <QImage>

#include "platform/Vcl_Bitmap.h"

struct TBitmap::Impl {
    QImage Image;
    bool Transparent = false;
    bool LargePages = false;
};
