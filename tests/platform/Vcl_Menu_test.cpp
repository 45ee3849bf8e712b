#include <gtest/gtest.h>

#include "platform/Vcl_Menu.h"

// Every named key, with every combination of modifiers, reads back as the same shortcut.
TEST(VclMenu, EveryKeyNameRoundTripsWithEveryModifier) {
    int named = 0;
    for (int key = 0; key <= 0xFF; ++key) {
        if (Vcl_KeyName(static_cast<uint8_t>(key)).empty()) continue;
        ++named;
        for (TShortCut mods : {0, 0x2000, 0x4000, 0x8000, 0x6000, 0xA000, 0xC000, 0xE000}) {
            const TShortCut sc = static_cast<TShortCut>(key | mods);
            EXPECT_EQ(TextToShortCut(ShortCutToText(sc)), sc) << "key " << key << " text "
                                                                << std::string(ShortCutToText(sc).begin(),
                                                                               ShortCutToText(sc).end());
        }
    }
    EXPECT_GT(named, 100);
}

TEST(VclMenu, ToolkitTexts) {
    struct Row { TShortCut ShortCut; const char16_t* Text; };
    const Row rows[] = {
        {0x4000 | 'S', u"Ctrl+S"},
        {0xE000 | 0x0D, u"Shift+Ctrl+Alt+Enter"},
        {0x1B, u"Esc"},
        {0x20, u"Space"},
        {0x21, u"PgUp"},
        {0x2E, u"Del"},
        {0x4000 | 0x65, u"Ctrl+Num 5"},
        {0x6B, u"Num +"},
        {0x70, u"F1"},
        {0x87, u"F24"},
        {0x30, u"0"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ShortCutToText(r.ShortCut), r.Text);
        EXPECT_EQ(TextToShortCut(r.Text), r.ShortCut);
    }
    // Reading ignores letter case and modifier order; unknown names and a bare modifier give 0.
    EXPECT_EQ(TextToShortCut(u"alt+ctrl+pgdn"), TShortCut(0xC000 | 0x22));
    EXPECT_EQ(TextToShortCut(u"Ctrl+"), 0);
    EXPECT_EQ(TextToShortCut(u"Ctrl+Nothing"), 0);
    EXPECT_EQ(ShortCutToText(0x4000 | 0xFF), u"");
}

TEST(VclMenu, ToolkitKeysMapToVirtualKeys) {
    struct Row { int32_t QtKey; bool Keypad; uint16_t VirtualKey; };
    const Row rows[] = {
        {0x41, false, 0x41},        // A
        {0x35, false, 0x35},        // 5
        {0x35, true, 0x65},         // keypad 5
        {0x2b, true, 0x6B},         // keypad +
        {0x2b, false, 0xBB},        // + is Shift+; on the Japanese keyboard
        {0x3a, false, 0xBA},        // :
        {0x01000004, false, 0x0D},  // Return
        {0x01000005, true, 0x0D},   // keypad Enter
        {0x01000010, true, 0x24},   // keypad Home
        {0x01000030, false, 0x70},  // F1
        {0x01000055, false, 0x5D},  // Menu
        {0x01001234, false, 0},     // no such key
    };
    for (const Row& r : rows) EXPECT_EQ(Vcl_QtKeyToVirtualKey(r.QtKey, r.Keypad), r.VirtualKey) << r.QtKey;
}
