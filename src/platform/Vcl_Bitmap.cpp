// - Straight ARGB32 for transparent bitmaps and pictures read from files, premultiplied for opaque
//   ones; Pixel/SetPixel/Fill always straight. PNG with alpha keeps each pixel's straight colour
//   (half-transparent red stays red at 128, not darkened); the opaque kinds drop the alpha.
// - RowPixels(Y, Row) gives one row as Pixel gives it (a row outside leaves the buffer alone);
//   KeptRow(Y) gives the row in place as kept, for the font measures' scans without a copy.
// - LargePages bitmaps keep their pixels in Vcl_AllocateLarge memory (a copy drawn into detaches
//   into ordinary memory); only the font measures' kept bitmaps ask for it.
// - Writing: encoded in memory (EncodeImage), written by WriteFileAtomic so the file appears only
//   complete and keeps owner, group, mode and hard links (QSaveFile made root's export of a user's
//   picture root's and broke hard links). SaveToImageFile gives the errno too.
// - SetSize that memory cannot hold returns false and keeps size and pixels; 0 empties. JPEG
//   quality is the writer's default (75). Reading tells the format by content and applies the
//   orientation.

#include "platform/Vcl_Bitmap.h"

#include <algorithm>

#include <QBuffer>
#include <cstring>
#include <new>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include "platform/Vcl_BitmapQt.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Memory.h"

namespace {

// Transparent bitmaps (pictures with alpha: emoji, exported images) keep straight pixels, so
// what is set or read is kept to the bit; opaque ones (back buffers, pages) keep the painters'
// premultiplied form, which is the faster one to draw into.
// An image whose pixels are a block of Vcl_AllocateLarge, given back when the image's last copy
// goes. Null when the room cannot be had.
QImage LargePagesImage(int32_t width, int32_t height, QImage::Format format) {
    struct RRoom {
        void* Data;
        size_t Bytes;
    };
    const size_t bytes = size_t(width) * size_t(height) * 4;
    void* data = nullptr;
    try {
        data = Vcl_AllocateLarge(bytes);
    } catch (const std::bad_alloc&) {
        return QImage();
    }
    auto* room = new (std::nothrow) RRoom{data, bytes};
    if (room == nullptr) {
        Vcl_FreeLarge(data, bytes);
        return QImage();
    }
    auto free = [](void* info) {
        const auto* r = static_cast<RRoom*>(info);
        Vcl_FreeLarge(r->Data, r->Bytes);
        delete r;
    };
    return QImage(static_cast<uchar*>(data), width, height, qsizetype(width) * 4, format, free, room);
}

QImage NewImage(int32_t width, int32_t height, bool transparent, bool largePages) {
    if (width <= 0 || height <= 0) return QImage();
    const QImage::Format format = transparent ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage image = largePages ? LargePagesImage(width, height, format) : QImage(width, height, format);
    if (!image.isNull()) image.fill(transparent ? Qt::transparent : Qt::white);
    return image;
}

QString ToQString(const String& s) { return QString::fromStdU16String(s); }

String FromQString(const QString& s) { return s.toStdU16String(); }

bool Straight(const QImage& image) { return image.format() == QImage::Format_ARGB32; }

// The image in one of the two formats a bitmap keeps (straight for pictures read from files,
// premultiplied for everything drawn).
QImage Normalised(const QImage& image) {
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied);
}

// The straight colours of the bitmap; opaque kinds keep the colour and drop the alpha. Converted
// here pixel by pixel: QImage::convertToFormat hands a large picture to Qt's worker threads, and
// an export runs on its caller's thread alone (a process forked while exporting has no workers).
QImage ImageForFile(const QImage& image, TImageFileFormat kind) {
    const QImage source = Normalised(image);
    const bool premultiplied = source.format() == QImage::Format_ARGB32_Premultiplied;
    const bool alpha = kind == iffPngAlpha;
    QImage out(source.size(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull()) return out;
    out.setDotsPerMeterX(source.dotsPerMeterX());
    out.setDotsPerMeterY(source.dotsPerMeterY());
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = premultiplied ? qUnpremultiply(from[x]) : from[x];
            to[x] = alpha ? p : (p | 0xFF000000u);
        }
    }
    return out;
}

const char* FormatName(TImageFileFormat kind) {
    switch (kind) {
    case iffJpeg: return "jpeg";
    case iffBmp: return "bmp";
    default: return "png";
    }
}

}  // namespace

TBitmap::TBitmap() : FImpl(std::make_unique<Impl>()) {}

TBitmap::TBitmap(int32_t Width, int32_t Height, bool Transparent) : TBitmap() {
    FImpl->Transparent = Transparent;
    SetSize(Width, Height);
}

TBitmap::TBitmap(int32_t Width, int32_t Height, bool Transparent, TRoom) : TBitmap() {
    FImpl->Transparent = Transparent;
    FImpl->LargePages = true;
    SetSize(Width, Height);
}

TBitmap::TBitmap(const TBitmap& Other) : FImpl(std::make_unique<Impl>(*Other.FImpl)) {}

TBitmap& TBitmap::operator=(const TBitmap& Other) {
    *FImpl = *Other.FImpl;
    return *this;
}

TBitmap::~TBitmap() = default;

int32_t TBitmap::Width() const { return FImpl->Image.width(); }
int32_t TBitmap::Height() const { return FImpl->Image.height(); }
bool TBitmap::Empty() const { return FImpl->Image.isNull(); }
bool TBitmap::Transparent() const { return FImpl->Transparent; }
void TBitmap::SetTransparent(bool Transparent) { FImpl->Transparent = Transparent; }

bool TBitmap::SetSize(int32_t Width, int32_t Height) {
    if (Width <= 0 || Height <= 0) {
        FImpl->Image = QImage();
        return true;
    }
    QImage image = NewImage(Width, Height, FImpl->Transparent, FImpl->LargePages);
    if (image.isNull()) return false;
    FImpl->Image = std::move(image);
    return true;
}

void TBitmap::Fill(TAlphaColor Color) {
    if (!FImpl->Image.isNull()) FImpl->Image.fill(QColor::fromRgba(Color));
}

void TBitmap::ClearPixels() {
    if (!FImpl->Image.isNull()) FImpl->Image.fill(0u);
}

TAlphaColor TBitmap::Pixel(int32_t X, int32_t Y) const {
    const QImage& image = FImpl->Image;
    if (X < 0 || Y < 0 || X >= image.width() || Y >= image.height()) return 0;
    const QRgb p = image.pixel(X, Y);
    return Straight(image) ? p : qUnpremultiply(p);
}

void TBitmap::RowPixels(int32_t Y, TAlphaColor* Row) const {
    const QImage& image = FImpl->Image;
    if (Y < 0 || Y >= image.height()) return;
    const int32_t width = image.width();
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied) {
        for (int32_t x = 0; x < width; ++x) Row[x] = Pixel(x, Y);
        return;
    }
    // The two kinds a bitmap keeps are rows of 32-bit 0xAARRGGBB words.
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(Y));
    // An opaque row (the common case) reads as it is kept: the test runs over whole words at
    // once, where the unpremultiplying loop goes pixel by pixel.
    QRgb alphas = 0xFF000000u;
    if (!Straight(image))
        for (int32_t x = 0; x < width; ++x) alphas &= line[x];
    if (Straight(image) || alphas == 0xFF000000u)
        std::copy(line, line + width, Row);
    else
        for (int32_t x = 0; x < width; ++x) Row[x] = qUnpremultiply(line[x]);
}

const TAlphaColor* TBitmap::KeptRow(int32_t Y) const {
    const QImage& image = FImpl->Image;
    if (Y < 0 || Y >= image.height()) return nullptr;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied) return nullptr;
    return reinterpret_cast<const TAlphaColor*>(image.constScanLine(Y));
}

void TBitmap::SetPixel(int32_t X, int32_t Y, TAlphaColor Color) {
    QImage& image = FImpl->Image;
    if (X < 0 || Y < 0 || X >= image.width() || Y >= image.height()) return;
    image.setPixel(X, Y, Straight(image) ? Color : qPremultiply(Color));
}

void TBitmap::CopyPixels(int32_t X, int32_t Y, const TBitmap& Source) {
    QImage& dest = FImpl->Image;
    if (dest.isNull() || Source.Empty()) return;
    const QImage source = Source.FImpl->Image.convertToFormat(dest.format());
    const int x0 = std::max(0, -X), x1 = std::min(source.width(), dest.width() - X);
    const int y0 = std::max(0, -Y), y1 = std::min(source.height(), dest.height() - Y);
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + x0;
        auto* to = reinterpret_cast<QRgb*>(dest.scanLine(y + Y)) + X + x0;
        std::copy(from, from + (x1 - x0), to);
    }
}

bool TBitmap::SaveToPngFile(const String& FileName) const {
    String error;
    return SaveToImageFile(FileName, FImpl->Transparent ? iffPngAlpha : iffPngOpaque, error);
}

bool TBitmap::EncodeImage(TImageFileFormat Kind, TBytes& Bytes, String& ErrorText) const {
    ErrorText.clear();
    Bytes.clear();
    if (FImpl->Image.isNull()) return false;
    // The JPEG encoder refuses larger sides and tells no reason of its own.
    constexpr int kJpegMaxSide = 65500;
    if (Kind == iffJpeg && (Width() > kJpegMaxSide || Height() > kJpegMaxSide)) {
        ErrorText = FromQString(QStringLiteral("JPEG 画像の幅と高さは %1 ピクセルまでです (この画像は %2 × %3 ピクセル)。")
                                    .arg(kJpegMaxSide)
                                    .arg(Width())
                                    .arg(Height()));
        return false;
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, FormatName(Kind));
        if (!writer.write(ImageForFile(FImpl->Image, Kind))) {
            ErrorText = FromQString(QStringLiteral("画像を書き出せませんでした。(%1)").arg(writer.errorString()));
            return false;
        }
    }
    Bytes.assign(bytes.constData(), bytes.constData() + bytes.size());
    return true;
}

bool TBitmap::SaveToImageFile(const String& FileName, TImageFileFormat Kind, String& ErrorText, int* ErrorNumber) const {
    if (ErrorNumber) *ErrorNumber = 0;
    // The picture is encoded in memory and written by the program's safe writer: a new file that
    // replaces the target only when whole, keeping its owner, group, mode and hard links.
    TBytes bytes;
    if (!EncodeImage(Kind, bytes, ErrorText)) {
        // The encoder's reason alone does not say which picture failed.
        if (!ErrorText.empty()) ErrorText = u"「" + FileName + u"」を保存できませんでした。" + ErrorText;
        return false;
    }
    int error = 0;
    if (WriteFileAtomic(FileName, bytes, &error)) return true;
    if (ErrorNumber) *ErrorNumber = error;
    ErrorText = u"「" + FileName + u"」を保存できませんでした。" + FileErrorReason(error);
    return false;
}

bool TBitmap::LoadFromFile(const String& FileName, String& ErrorText) {
    ErrorText.clear();
    const QString name = ToQString(FileName);
    QImageReader reader(name);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        ErrorText = FromQString(
            QStringLiteral("「%1」の画像を読み込めませんでした。(%2)").arg(name, reader.errorString()));
        return false;
    }
    FImpl->Transparent = image.hasAlphaChannel();
    FImpl->Image = Normalised(image);
    return true;
}

bool TBitmap::LoadFromFile(const String& FileName) {
    String error;
    return LoadFromFile(FileName, error);
}

TPngImage::TPngImage(const TBitmap& Bitmap) : TBitmap(Bitmap) {
    Impl& impl = Internal();
    impl.Transparent = true;
    if (!impl.Image.isNull()) impl.Image = impl.Image.convertToFormat(QImage::Format_ARGB32);
}
