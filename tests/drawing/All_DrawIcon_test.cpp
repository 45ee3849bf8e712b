// Every icon the program names (the command table, the action bar and the parts' own glyphs) is
// a picture of the program's icon set, inside its square, never the placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <vector>

#include "DrawTestImage.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_CommandMenu.h"

namespace {

bool PrivateUse(unsigned c) { return c >= 0xE000 && c <= 0xF8FF; }

// The private-use code points the parts', dialogs', window's and renderer's sources name, and the icons of the writing-support
// lists that the list box shows, as "\uXXXX" escapes or as four-digit character constants: read
// from the sources, so a glyph added there later is walked too.
std::set<Char> PartsGlyphs() {
    std::set<Char> glyphs;
    const std::filesystem::path src = std::filesystem::path(VELLUMO_TEST_DATA) / ".." / ".." / "src";
    std::vector<std::filesystem::path> files{src / "document" / "Unit_WritingSupport.cpp"};
    for (const char* folder : {"parts", "dialogs", "shell", "render"})
        for (const auto& entry : std::filesystem::directory_iterator(src / folder)) files.push_back(entry.path());
    const std::regex code(R"((?:\\u|\b0x)([0-9A-Fa-f]{4})\b)");
    for (const auto& file : files) {
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator m(text.begin(), text.end(), code), end; m != end; ++m) {
            const unsigned c = std::stoul((*m)[1].str(), nullptr, 16);
            if (PrivateUse(c)) glyphs.insert(static_cast<Char>(c));
        }
    }
    return glyphs;
}

// The Size × Size picture of Icon on its own image.
std::vector<bool> IconInk(const String& icon, int size, int at = 2, int side = 0) {
    TDrawImage image(side ? side : size + 4, side ? side : size + 4);
    image.Draw(dpDirectWrite, [&] { AllDrawIcon(icon, at, at, size, 0xFF000000, 1); });
    return image.InkMask();
}

}  // namespace

TEST(AllDrawIcon, EveryIconTheProgramNamesIsAPictureInsideItsSquare) {
    std::set<Char> glyphs;
    for (const RCommandItem& item : CommandItems())
        if (item.Icon.size() == 1 && PrivateUse(item.Icon[0])) glyphs.insert(item.Icon[0]);
    for (const Char* icon : ActionbarIcons)
        if (PrivateUse(icon[0])) glyphs.insert(icon[0]);
    const std::set<Char> parts = PartsGlyphs();
    // The parts' menu check, edit menu, tab, list, scrollbar and badge glyphs and the library
    // kinds are among them.
    for (Char c : {0xF78C, 0xE16B, 0xE16F, 0xE16D, 0xE10E, 0xE10D, 0xF413, 0xE711, 0xE109, 0xEDD5, 0xEC61, 0xF000,
                   0xE7C3})
        EXPECT_TRUE(parts.count(c)) << std::hex << unsigned(c);
    glyphs.insert(parts.begin(), parts.end());
    ASSERT_FALSE(glyphs.empty());
    const String unknown(1, 0xE000);
    ASSERT_FALSE(AllDrawIconKnown(unknown));
    const std::vector<bool> placeholder = IconInk(unknown, 24);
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
    sheet.Save("program-icons");
    int i = 0;
    for (Char g : glyphs) {
        SCOPED_TRACE(std::to_string(g));
        EXPECT_TRUE(AllDrawIconKnown(String(1, g))) << "the icon set has no picture of this code point";
        const int left = (i % columns) * cell, top = (i / columns) * cell;
        const TRect square{left + pad, top + pad, left + pad + size + 1, top + pad + size + 1};
        const TRect whole{left, top, left + cell, top + cell};
        EXPECT_GT(sheet.InkCount(square), 10);
        EXPECT_EQ(sheet.InkCount(whole), sheet.InkCount(square)) << "ink outside the icon's square";
        EXPECT_NE(IconInk(String(1, g), size), placeholder) << "drawn as the placeholder";
        ++i;
    }
}

// The code points the window's parts, bars and sidebar name (the action bar, the bars' buttons,
// the outline's knots and check marks, the font bar) are pictures of the set. The font bar's
// larger and smaller buttons share F8AA and F8AB with the lists' add and delete: two pictures.
TEST(AllDrawIcon, CodePointsOfTheWindowPartsAreDrawn) {
    for (const Char c : {0xE019, 0xE1CA, 0xE2F6, 0xE70D, 0xE711, 0xE712, 0xE713, 0xE71E, 0xE74A, 0xE74B, 0xE76C,
                         0xE776, 0xE7C3, 0xE8A4, 0xE8F1, 0xE8FB, 0xE945, 0xE99A, 0xEA90, 0xEC50, 0xEC61, 0xEDAD,
                         0xF000, 0xF354, 0xF8AA, 0xF8AB})
        EXPECT_TRUE(AllDrawIconKnown(String(1, c))) << std::hex << unsigned(c);
    EXPECT_NE(IconInk(u"\uF8AA", 24), IconInk(u"\uF8AB", 24));
}

// The action bar's two emoji (a surrogate pair each) are drawn in colour, not as the placeholder.
TEST(AllDrawIcon, ActionbarEmojiInColour) {
    int emoji = 0;
    for (const Char* icon : ActionbarIcons) {
        if (String(icon).size() != 2) continue;
        ++emoji;
        TDrawImage image(44, 44);
        image.Draw(dpDirectWrite, [&] { AllDrawIcon(icon, 2, 2, 40, 0xFF000000, 1); });
        int colourful = 0;
        for (int y = 0; y < 44; ++y)
            for (int x = 0; x < 44; ++x) {
                const TAlphaColor c = image.At(x, y);
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                colourful += std::max({r, g, b}) - std::min({r, g, b}) > 60;
            }
        EXPECT_GT(colourful, 20) << emoji;  // the placeholder has none
    }
    EXPECT_EQ(emoji, 2);
}

// Text drawn in the icon font (the script view's clock beside 尺出し, any caller that names the
// font) is the icon set's picture, never the missing-glyph box of a font that is not installed.
TEST(AllDrawIcon, TextInTheIconFontIsTheSetsPicture) {
    ASSERT_FALSE(IconFontName.empty());
    for (const String& icon : {String(u"\uE916"), String(u"\uE713"), String(u"\uE8FB")}) {
        SCOPED_TRACE(std::to_string(icon[0]));
        TDrawImage asText(40, 40);
        asText.Draw(dpDirectWrite, [&] { AllDrawTextOut(icon, 4, 4, false, IconFontName, 32, 0xFF000000, 1); });
        EXPECT_EQ(asText.InkMask(), IconInk(icon, 32, 4, 40));
    }
}
