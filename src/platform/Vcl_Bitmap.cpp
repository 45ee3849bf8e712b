#include "platform/Vcl_Bitmap.h"

#include "platform/Vcl_BitmapQt.h"

namespace {

QImage NewImage(int32_t width, int32_t height, bool transparent) {
    if (width <= 0 || height <= 0) return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) image.fill(transparent ? Qt::transparent : Qt::white);
    return image;
}

QString ToQString(const String& s) { return QString::fromStdU16String(s); }

}  // namespace

TBitmap::TBitmap() : impl_(std::make_unique<Impl>()) {}

TBitmap::TBitmap(int32_t Width, int32_t Height, bool Transparent) : TBitmap() {
    impl_->Transparent = Transparent;
    SetSize(Width, Height);
}

TBitmap::TBitmap(const TBitmap& Other) : impl_(std::make_unique<Impl>(*Other.impl_)) {}

TBitmap& TBitmap::operator=(const TBitmap& Other) {
    *impl_ = *Other.impl_;
    return *this;
}

TBitmap::~TBitmap() = default;

int32_t TBitmap::Width() const { return impl_->Image.width(); }
int32_t TBitmap::Height() const { return impl_->Image.height(); }
bool TBitmap::Empty() const { return impl_->Image.isNull(); }
bool TBitmap::Transparent() const { return impl_->Transparent; }

bool TBitmap::SetSize(int32_t Width, int32_t Height) {
    impl_->Image = NewImage(Width, Height, impl_->Transparent);
    return !impl_->Image.isNull() || Width <= 0 || Height <= 0;
}

void TBitmap::Fill(TAlphaColor Color) {
    if (!impl_->Image.isNull()) impl_->Image.fill(QColor::fromRgba(Color));
}

TAlphaColor TBitmap::Pixel(int32_t X, int32_t Y) const {
    const QImage& image = impl_->Image;
    if (X < 0 || Y < 0 || X >= image.width() || Y >= image.height()) return 0;
    return qUnpremultiply(image.pixel(X, Y));
}

bool TBitmap::SaveToPngFile(const String& FileName) const {
    if (impl_->Image.isNull()) return false;
    const QImage out = impl_->Transparent ? impl_->Image.convertToFormat(QImage::Format_ARGB32)
                                          : impl_->Image.convertToFormat(QImage::Format_RGB32);
    return out.save(ToQString(FileName), "PNG");
}

bool TBitmap::LoadFromFile(const String& FileName) {
    QImage image(ToQString(FileName));
    if (image.isNull()) return false;
    impl_->Transparent = image.hasAlphaChannel();
    impl_->Image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}
