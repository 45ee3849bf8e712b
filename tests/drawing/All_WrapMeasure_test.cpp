/*
 * Checks that sizes computed for layout agree with what the drawing layer puts on a bitmap. Note
 * marks are compared with GetTextDrawWidth for the same text, and their rectangles with a fixed
 * target. The last test hands a TAllWrapMeasure to TWrap, cuts the text by the line lengths it
 * returns, draws each piece into its own image and holds both ink and measured width against the
 * limit. The measurer, the wrap options and the drawing call must share one font, height and
 * direction, or breaking and drawing would work from different sizes.
 */
#include <gtest/gtest.h>

#include "DrawTestImage.h"
#include "document/Unit_Wrap.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Notemark.h"
#include "drawing/All_WrapMeasure.h"

namespace {

const char16_t* const kFont = u"IPAexMincho";
constexpr int32_t kHeight = 32;

std::pair<int32_t, int32_t> Dim(const RDim& d) { return {d.Width, d.Height}; }

// Note marks measured in their font.
TEST(NotemarkSize, MeasuresTheMarkInItsFont) {
    const RDim h = NotemarkSize(nnkHankaku, nmkAsterisk, nkkKakkoZenkaku, 12, kFont, kHeight, false);
    EXPECT_EQ(h.Width, GetTextDrawWidth(u"（*12）", kFont, kHeight, false));
    EXPECT_EQ(h.Height, kHeight);

    // Vertically the number is one upright cell whatever its digits; without a number none.
    const int32_t brackets = GetTextDrawWidth(u"（）", kFont, kHeight, true);
    EXPECT_EQ(Dim(NotemarkSize(nnkHankaku, nmkNone, nkkKakkoZenkaku, 7, kFont, kHeight, true)),
              Dim({kHeight, brackets + kHeight}));
    EXPECT_EQ(Dim(NotemarkSize(nnkHankaku, nmkNone, nkkKakkoZenkaku, 1234, kFont, kHeight, true)),
              Dim({kHeight, brackets + kHeight}));
    // The number 5 is passed, but nnkNone leaves it out, so the expected length is that of ※
    // alone.
    EXPECT_EQ(Dim(NotemarkSize(nnkNone, nmkKome, nkkNone, 5, kFont, kHeight, true)),
              Dim({kHeight, GetTextDrawWidth(u"※", kFont, kHeight, true)}));
}

TEST(NotemarkRect, LiesInTheLineSpaceBesideTheTarget) {
    const TRect target{100, 100, 132, 132};
    const TRect above = NotemarkRect(npnTopLineSpace, nnkHankaku, nmkNone, nkkNone, 3, kFont, 16, false, false, target);
    EXPECT_EQ(above.Left, target.Left);
    EXPECT_EQ(above.Bottom, target.Top);
    EXPECT_EQ(above.Right - above.Left, GetTextDrawWidth(u"3", kFont, 16, false));
    const TRect right = NotemarkRect(npnTopLineSpace, nnkHankaku, nmkNone, nkkNone, 3, kFont, 16, true, false, target);
    // In vertical text the mark stands to the right with its top level with the target's: 16
    // pixels from (132, 100) give 132..148 by 100..116.
    EXPECT_EQ(right, (TRect{target.Right, target.Top, target.Right + 16, target.Top + 16}));
}

// The measurer's cache serves one font set-up.
TEST(AllWrapMeasure, ChangingTheFontForgetsTheCache) {
    TAllWrapMeasure measure;
    measure.SetFont(kFont, kHeight, false);
    measure.StoreCharSize(u"W", 1, 29);
    measure.StoreEmojiSize(u"😀", 33);
    // Setting the same font again must keep the entries, so the 29 stored above is still found.
    measure.SetFont(kFont, kHeight, false);
    EXPECT_EQ(measure.CachedCharSize(u"W", 1), 29);
    measure.SetFont(kFont, kHeight + 1, false);
    // Zero means no entry. One pixel of height, 32 to 33, is enough to drop both characters and
    // emoji.
    EXPECT_EQ(measure.CachedCharSize(u"W", 1), 0);
    EXPECT_EQ(measure.CachedEmojiSize(u"😀"), 0);
}

// Lines broken in pixels with the drawing layer's measures are lines the drawing layer draws
// within the width: each line fits, and the line with its next character would not.
struct BreakCase {
    const char* Name;
    bool Vertical;
    // The limit in pixels along the line: across the image for horizontal text, down it for
    // vertical text.
    int32_t Width;
};

class BreakAndDraw : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakAndDraw, LinesFitAsDrawn) {
    const BreakCase& c = GetParam();
    const String text =
        c.Vertical ? u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。"
                   : u"吾輩はWindowsの猫である。名前はまだ無い、version 12.5 of Linux. どこで生れたかとんと見当がつかぬ。Quick brown fox jumps.";
    TAllWrapMeasure measure;
    measure.SetFont(kFont, kHeight, c.Vertical);
    TWrap wrap;
    // The wrapper gets the measurer's address, so the measurer is declared first and outlives it.
    wrap.Measure = &measure;
    RWrapOption& o = wrap.WrapOption;
    o.WrapKind = wrAuto;
    o.Vertical = c.Vertical;
    o.FontName = kFont;
    o.FontHeight = kHeight;
    o.CharWidth = kHeight;
    o.HankakuCharWidth = kHeight / 2;
    o.FontFallbackCharWidth = kHeight;
    // Hanging at the line end would break the checks below, which let no line exceed the width.
    o.WrapTailHangCharLength = 0;
    const AInteger lines = wrap.GetTailElements(text, c.Width, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {});
    ASSERT_GT(lines.size(), 2u);

    // Code units consumed so far; lines[k] is a length, not an end position.
    size_t start = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        const String line = text.substr(start, static_cast<size_t>(lines[k]));
        start += static_cast<size_t>(lines[k]);
        // The image is longer than the limit, 620 pixels for a width of 420, so that ink running
        // over shows up instead of being clipped.
        const int32_t length = c.Vertical ? 2000 : c.Width + 200;
        TDrawImage image(c.Vertical ? 3 * kHeight : length, c.Vertical ? length : 3 * kHeight);
        image.Draw(dpDirectWrite, [&] { AllDrawTextOut(line, 0, 0, c.Vertical, kFont, kHeight, 0xFF000000, 1); });
        image.Save(std::string("wrap_") + c.Name + "_" + std::to_string(k));
        const TRect ink = image.InkBox();
        // InkBox gives exclusive edges: a last ink pixel at 419 yields 420, which still fits.
        EXPECT_LE(c.Vertical ? ink.Bottom : ink.Right, c.Width) << StringToUtf8(line);
        EXPECT_LE(GetTextDrawWidth(line, kFont, kHeight, c.Vertical), c.Width) << StringToUtf8(line);
        // The last line ends because the text does, so it has no next character to test.
        if (start < text.size()) {
            // Adds one whole character element; GetCharElementLength takes a position counted from
            // 1, hence the + 1.
            const String next = line + text.substr(start, static_cast<size_t>(GetCharElementLength(text, int32_t(start) + 1)));
            EXPECT_GT(GetTextDrawWidth(next, kFont, kHeight, c.Vertical), c.Width) << StringToUtf8(next);
        }
    }
    // The lengths add up to the whole text, so no character was dropped or left over.
    EXPECT_EQ(start, text.size());
    // The breaker filled the cache from the same measures.
    EXPECT_EQ(measure.CachedCharSize(text, static_cast<int32_t>(text.find(u'ど')) + 1),
              GetTextDrawWidth(u"ど", kFont, kHeight, c.Vertical));
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakAndDraw,
                         testing::Values(BreakCase{"horizontal", false, 420}, BreakCase{"vertical", true, 500}),
                         [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.Name); });

}  // namespace
