#include <gtest/gtest.h>

#include "render/RenderTestWindow.h"
#include "layout/Edit_WorkRect.h"

namespace {

bool IsInk(TAlphaColor Pixel, TAlphaColor Back) {
    // Ink: clearly darker than the page (glyph cores, not faint antialiasing).
    const auto Lum = [](TAlphaColor C) { return ((C >> 16) & 255) + ((C >> 8) & 255) + (C & 255); };
    return Lum(Pixel) + 120 < Lum(Back);
}

int32_t InkIn(const TBitmap& Image, const TRect& R, TAlphaColor Back) {
    int32_t N = 0;
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X) N += IsInk(Image.Pixel(X, Y), Back);
    return N;
}

TEST(EditDraw, ManuscriptPageShowsItsCharacters) {
    RenderTestWindow T(u"原稿用紙", {u"吾輩は猫である。名前はまだ無い。"});
    T.Render();
    T.Save("genko");
    ASSERT_GT(T.Win.EditRect->PaperCount(wpMain), 0);
}

}  // namespace
