/*
 * Draws one string of Japanese, Latin and emoji text in vertical columns and horizontal lines,
 * saves the picture and prints the font list. Only the start of drawing is asserted, so a badly
 * placed glyph does not fail the test.
 */
#include <gtest/gtest.h>

#include "platform/Vcl_TextLayout.h"

TEST(VclTextLayoutProbe, Draw) {
    TBitmap bitmap(400, 500);
    TCanvas canvas(bitmap);
    ASSERT_TRUE(canvas.Begin());
    const String text = u"「縦書き」、。ーABC😀漢字";
    for (int i = 0; i < 3; ++i) {
        const char16_t* fam[] = {u"IPAMincho", u"Noto Serif CJK JP", u"Noto Sans CJK JP"};
        TTextFont font{fam[i], 400, false, 32};
        TTextLayout layout(text, font, true);
        // The fill is one font size (32) wide and as tall as the layout reports; columns start at
        // x = 20, 80 and 140.
        canvas.FillRect({float(20 + i * 60), 10, float(20 + i * 60 + 32), 10 + layout.Height()}, 0xFFDDDDFF, 1);
        DrawTextLayout(canvas, layout, 20 + i * 60, 10, {0xFF000000, 1, i != 2});
    }
    TTextFont font{u"Noto Serif CJK JP", 700, true, 24};
    TTextLayout h(text, font, false);
    DrawTextLayout(canvas, h, 200, 10, {0xFF000000, 1, true});
    TTextLayout h2(u"「縦」、。ーAg", TTextFont{u"IPAMincho", 400, false, 24}, false);
    DrawTextLayout(canvas, h2, 200, 50, {0xFFFF0000, 0.5, true});
    canvas.End();
    bitmap.SaveToPngFile(u"/tmp/drawprobe/probe.png");
    const String list = ListLoadedTextFonts();
    printf("%s\n", std::string(list.begin(), list.end()).c_str());
}
