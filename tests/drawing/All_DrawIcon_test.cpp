// The icons of the command table are pictures of the program's icon set, inside their square.
#include <gtest/gtest.h>

#include <set>

#include "DrawTestImage.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_CommandMenu.h"

TEST(AllDrawIcon, EveryCommandIconIsDrawnInsideItsSquare) {
    std::set<Char> glyphs;
    for (const RCommandItem& item : CommandItems())
        if (item.Icon.size() == 1 && item.Icon[0] >= 0xE000 && item.Icon[0] <= 0xF8FF) glyphs.insert(item.Icon[0]);
    ASSERT_FALSE(glyphs.empty());
    // One sheet of every glyph, 24 pixels each in a 40-pixel cell, to look at.
    const int columns = 8, cell = 40, size = 24, pad = 8;
    const int rows = (static_cast<int>(glyphs.size()) + columns - 1) / columns;
    TDrawImage sheet(columns * cell, rows * cell);
    sheet.Draw(dpDirectWrite, [&] {
        int i = 0;
        for (Char g : glyphs) {
            AllDrawIcon(String(1, g), (i % columns) * cell + pad, (i / columns) * cell + pad, size, 0xFF000000, 1);
            ++i;
        }
    });
    sheet.Save("command-icons");
    int i = 0;
    for (Char g : glyphs) {
        SCOPED_TRACE(std::to_string(g));
        EXPECT_TRUE(AllDrawIconKnown(String(1, g))) << "the icon set has no picture of this code point";
        const int left = (i % columns) * cell, top = (i / columns) * cell;
        const TRect square{left + pad, top + pad, left + pad + size + 1, top + pad + size + 1};
        const TRect whole{left, top, left + cell, top + cell};
        EXPECT_GT(sheet.InkCount(square), 10);
        EXPECT_EQ(sheet.InkCount(whole), sheet.InkCount(square)) << "ink outside the icon's square";
        ++i;
    }
}
