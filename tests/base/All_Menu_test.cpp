#include <gtest/gtest.h>

#include "base/All_Menu.h"
#include "base/Unit_TypeInfo.h"

TEST(AllMenu, DisplayTextsOfShortcuts) {
    EXPECT_EQ(ShortCutToDisplayText(0), u"");
    EXPECT_EQ(ShortCutToDisplayText(93), u"MenuKey");
    EXPECT_EQ(ShortCutToDisplayText(0x4000 | 93), u"Ctrl+Application");
    EXPECT_EQ(ShortCutToDisplayText(0x6000 | 'Z'), u"Shift+Ctrl+Z");
    // Two strokes: no leading blank when the first is missing.
    EXPECT_EQ(ShortCutsToText(0, 0x4000 | 'K'), u"Ctrl+K");
    EXPECT_EQ(ShortCutsToText(0x4000 | 'K', 0x4000 | 'C'), u"Ctrl+K Ctrl+C");
    EXPECT_EQ(ShortCutsToText(0x71, 0), u"F2");
}

TEST(AllMenu, ReadingShortcutTexts) {
    struct Row { const char16_t* Text; TShortCut ShortCut; };
    const Row rows[] = {
        {u"Ctrl+Num 5", 0x4000 | 101},
        {u"Shift+Alt+Num 0", 0xA000 | 96},
        {u"Num 12", 0},            // six elements: the toolkit knows no such key
        {u"Num *", 106},           // a keypad key of its own, not keypad 0
        {u"Ctrl+Num +", 0x4000 | 107},
        {u"Ctrl+Num /", 0x4000 | 111},
        {u"Alt+F4", 0x8000 | 115},
        {u"ctrl+pgup", 0x4000 | 33},
        {u"", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TextToShortCutEx(r.Text), r.ShortCut) << std::string(r.Text, r.Text + std::char_traits<char16_t>::length(r.Text));

    // The display text of the application key reads back as that key.
    EXPECT_EQ(TextToShortCutEx(ShortCutToDisplayText(93)), 93);

    // Every line of the key customisation's key list reads as the key of that name, with the
    // modifiers in the order that dialog writes them.
    const char16_t* keyList[] = {
        u"BkSp", u"Tab", u"Enter", u"Space", u"PgUp", u"PgDn", u"End", u"Home", u"Left", u"Up", u"Right",
        u"Down", u"Print", u"Ins", u"Del", u"0", u"9", u"A", u"Z", u"Num 0", u"Num 9", u"Num *", u"Num +",
        u"Num -", u"Num .", u"Num /", u"F1", u"F12",
    };
    for (const char16_t* key : keyList) {
        const TShortCut plain = TextToShortCutEx(key);
        const std::string name(key, key + std::char_traits<char16_t>::length(key));
        EXPECT_NE(plain, 0) << name;
        EXPECT_EQ(ShortCutToText(plain), key) << name;
        EXPECT_EQ(TextToShortCutEx(String(u"Alt+Ctrl+Shift+") + key), plain | 0xE000) << name;
    }

    // Every key name, keypad digits included, reads back through the program's reading.
    for (int key = 0; key <= 0xFF; ++key) {
        for (TShortCut mods : {0, 0x2000, 0x4000, 0x8000, 0xE000}) {
            const TShortCut sc = static_cast<TShortCut>(key | mods);
            const String text = ShortCutToText(sc);
            if (!text.empty()) { EXPECT_EQ(TextToShortCutEx(text), sc) << key; }
        }
    }
}

TEST(AllMenu, SplitShortCutText) {
    bool shift, ctrl, alt;
    String name;
    SplitShortCutText(u"Shift+Ctrl+A+B", shift, ctrl, alt, name);
    EXPECT_TRUE(shift);
    EXPECT_TRUE(ctrl);
    EXPECT_FALSE(alt);
    EXPECT_EQ(name, u"B");  // a later key name replaces an earlier one
    SplitShortCutText(u"Alt", shift, ctrl, alt, name);
    EXPECT_TRUE(alt);
    EXPECT_FALSE(shift);
    EXPECT_EQ(name, u"");

    // A "+" that ends the text is part of the key's name.
    struct Row { const char16_t* Text; bool Ctrl; const char16_t* KeyName; };
    const Row rows[] = {
        {u"Ctrl+Num +", true, u"Num +"},
        {u"Num +", false, u"Num +"},
        {u"Ctrl+", true, u""},
        {u"", false, u""},
    };
    for (const Row& r : rows) {
        SplitShortCutText(r.Text, shift, ctrl, alt, name);
        EXPECT_EQ(ctrl, r.Ctrl);
        EXPECT_EQ(name, r.KeyName);
    }
}

TEST(AllMenu, KeyToShortCut) {
    EXPECT_EQ(KeyToShortCut(300, u"", TShiftState{ssCtrl}), 0);
    EXPECT_EQ(KeyToShortCut(0, u"\r", TShiftState{}), 13);
    EXPECT_EQ(KeyToShortCut('S', u"s", TShiftState{ssCtrl, ssShift}), 0x6000 | 'S');
    EXPECT_EQ(KeyToShortCut(0x70, u"", TShiftState{ssAlt, ssLeft}), 0x8000 | 0x70);
}
