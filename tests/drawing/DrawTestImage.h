#pragma once
// Images for drawing tests: a white bitmap drawn through one pass of the drawing layer on a
// chosen platform, and the pixel properties the tests compare (ink, its box, colours).
// With VELLUMO_TEST_IMAGES set to a folder, every image is also written there as PNG.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drawing/All_Draw.h"
#include "platform/Vcl_String.h"

// The standard output of a command line built from fixed words and a temp file name.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// A pixel is ink when it is darker than the white ground by more than a quarter.
inline bool IsInk(TAlphaColor c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return (r + g + b) / 3 < 192;
}

struct TDrawImage {
    std::unique_ptr<TBitmap> Image;
    std::unique_ptr<TCanvas> Surface;
    const TBitmap& Bitmap;
    TCanvas& Canvas;

    TDrawImage(int32_t width, int32_t height)
        : Image(std::make_unique<TBitmap>(width, height)), Surface(std::make_unique<TCanvas>(*Image)),
          Bitmap(*Image), Canvas(*Surface) {}
    TDrawImage(TDrawImage&& other) noexcept
        : Image(std::move(other.Image)), Surface(std::move(other.Surface)), Bitmap(*Image), Canvas(*Surface) {}

    // Runs Draw inside a pass on Platform; the platform is restored afterwards.
    template <typename F>
    void Draw(TAllDrawPlatform platform, F&& draw) {
        const TAllDrawPlatform kept = DrawPlatform;
        DrawPlatform = platform;
        ASSERT_TRUE(AllDrawBegin(&Canvas, TRect{0, 0, Bitmap.Width(), Bitmap.Height()}));
        draw();
        AllDrawEnd();
        DrawPlatform = kept;
    }

    void Save(const std::string& name) const {
        if (const char* folder = std::getenv("VELLUMO_TEST_IMAGES"))
            Bitmap.SaveToPngFile(Utf8ToString(std::string(folder) + "/" + name + ".png"));
    }

    TAlphaColor At(int x, int y) const { return Bitmap.Pixel(x, y) & 0xFFFFFF; }

    std::vector<bool> InkMask() const {
        std::vector<bool> mask(size_t(Bitmap.Width()) * Bitmap.Height());
        for (int y = 0; y < Bitmap.Height(); ++y)
            for (int x = 0; x < Bitmap.Width(); ++x) mask[size_t(y) * Bitmap.Width() + x] = IsInk(Bitmap.Pixel(x, y));
        return mask;
    }

    // The bounding box of the ink (empty when there is none).
    TRect InkBox(const TRect& within = TRect{}) const {
        const TRect area = within.Right > within.Left ? within : TRect{0, 0, Bitmap.Width(), Bitmap.Height()};
        TRect box{area.Right, area.Bottom, area.Left, area.Top};
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (IsInk(Bitmap.Pixel(x, y))) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x + 1);
                    box.Bottom = std::max(box.Bottom, y + 1);
                }
        return box.Right > box.Left ? box : TRect{};
    }

    int InkCount(const TRect& within = TRect{}) const {
        const TRect area = within.Right > within.Left ? within : TRect{0, 0, Bitmap.Width(), Bitmap.Height()};
        int n = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) n += IsInk(Bitmap.Pixel(x, y));
        return n;
    }

    // The darkest grey level (0 black .. 255 white) of the image.
    int Darkest() const {
        int darkest = 255;
        for (int y = 0; y < Bitmap.Height(); ++y)
            for (int x = 0; x < Bitmap.Width(); ++x) {
                const TAlphaColor c = Bitmap.Pixel(x, y);
                darkest = std::min(darkest, int(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)) / 3);
            }
        return darkest;
    }

    // The number of different colours in the image.
    size_t ColourCount() const {
        std::vector<TAlphaColor> seen;
        for (int y = 0; y < Bitmap.Height(); ++y)
            for (int x = 0; x < Bitmap.Width(); ++x) {
                const TAlphaColor c = At(x, y);
                if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
            }
        return seen.size();
    }

    // Pixels of strong colour: one channel far from another.
    int ColourfulCount() const {
        int n = 0;
        for (int y = 0; y < Bitmap.Height(); ++y)
            for (int x = 0; x < Bitmap.Width(); ++x) {
                const TAlphaColor c = At(x, y);
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                n += std::max({r, g, b}) - std::min({r, g, b}) > 100;
            }
        return n;
    }
};

// Shares of ink two masks of the same size have in common: |A ∩ B| / |A ∪ B|.
inline double InkOverlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t both = 0, either = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? double(both) / either : 1.0;
}

// The ink of a box cut out of a mask, as a mask of the box's size; turned by 90 degrees
// clockwise when Turn.
inline std::vector<bool> CutInk(const TDrawImage& image, const TRect& box, bool turn, int& width, int& height) {
    const int w = box.Right - box.Left, h = box.Bottom - box.Top;
    width = turn ? h : w;
    height = turn ? w : h;
    std::vector<bool> out(size_t(std::max(w * h, 0)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool ink = IsInk(image.Bitmap.Pixel(box.Left + x, box.Top + y));
            // Clockwise: (x, y) goes to (h - 1 - y, x).
            const int tx = turn ? h - 1 - y : x, ty = turn ? x : y;
            out[size_t(ty) * width + tx] = ink;
        }
    return out;
}

// The overlap of two ink shapes after scaling both to a common grid of 32 × 32 cells.
inline double ShapeOverlap(const std::vector<bool>& a, int aw, int ah, const std::vector<bool>& b, int bw, int bh) {
    constexpr int n = 32;
    auto grid = [&](const std::vector<bool>& m, int w, int h) {
        std::vector<bool> g(n * n);
        if (w <= 0 || h <= 0) return g;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) g[y * n + x] = m[size_t(y * h / n) * w + size_t(x * w / n)];
        return g;
    };
    return InkOverlap(grid(a, aw, ah), grid(b, bw, bh));
}
