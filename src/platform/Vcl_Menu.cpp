/*
 * Turns stored shortcut numbers into text and back, and maps Qt key numbers to the Windows
 * virtual-key codes those numbers hold. One table of 256 names, indexed by key code and built on
 * first use, serves both directions, so a name changed there changes what is shown and what is
 * read. The Qt mapping does not use the table, but its codes must agree with the table's indexes,
 * or a pressed key would show another key's name.
 */
#include "platform/Vcl_Menu.h"

#include <Qt>

#include <array>

#include "platform/Vcl_String.h"

namespace {

using KeyNames = std::array<String, 256>;

// The names of the key customisation's key list ("Print", "Num .") are the names here, so that
// a key chosen there reads back as its key.
KeyNames MakeKeyNames() {
    // Slots not set below stay empty, which both conversions take as "no name".
    KeyNames n;
    n[0x08] = u"BkSp";
    n[0x09] = u"Tab";
    n[0x0D] = u"Enter";
    n[0x13] = u"Pause";
    n[0x14] = u"Caps Lock";
    n[0x1B] = u"Esc";
    n[0x1C] = u"変換";
    n[0x1D] = u"無変換";
    n[0x20] = u"Space";
    n[0x21] = u"PgUp";
    n[0x22] = u"PgDn";
    n[0x23] = u"End";
    n[0x24] = u"Home";
    n[0x25] = u"Left";
    n[0x26] = u"Up";
    n[0x27] = u"Right";
    n[0x28] = u"Down";
    n[0x2C] = u"Print";
    n[0x2D] = u"Ins";
    n[0x2E] = u"Del";
    for (int k = 0; k <= 9; ++k) {
        n[0x30 + k] = String(1, Char(u'0' + k));
        // The "Num " prefix keeps the two rows of digits apart: "5" reads back as 0x35, "Num 5" as
        // 0x65.
        n[0x60 + k] = u"Num " + String(1, Char(u'0' + k));
    }
    for (int k = 0; k < 26; ++k) n[0x41 + k] = String(1, Char(u'A' + k));
    n[0x5B] = u"Left Windows";
    n[0x5C] = u"Right Windows";
    n[0x5D] = u"Application";
    n[0x6A] = u"Num *";
    n[0x6B] = u"Num +";
    n[0x6D] = u"Num -";
    n[0x6E] = u"Num .";
    n[0x6F] = u"Num /";
    // Counts from 1, so F1 lands on 0x70 and F24 on 0x87; a start at 0 would overwrite "Num /" at
    // 0x6F.
    for (int k = 1; k <= 24; ++k) n[0x6F + k] = u"F" + IntToStr(k);
    n[0x90] = u"Num Lock";
    n[0x91] = u"Scroll Lock";
    n[0xBA] = u":";
    n[0xBB] = u";";
    n[0xBC] = u",";
    n[0xBD] = u"-";
    n[0xBE] = u".";
    n[0xBF] = u"/";
    n[0xC0] = u"@";
    n[0xDB] = u"[";
    n[0xDC] = u"\\";
    n[0xDD] = u"]";
    n[0xDE] = u"^";
    // A second "\" here would read back as 0xDC, since TextToShortCut takes the lowest code that
    // matches.
    n[0xE2] = u"_";
    n[0xF2] = u"ひらがな";
    n[0xF3] = u"半角/全角";
    return n;
}

const KeyNames& Names() {
    // Built on the first call and kept until the program ends, so references into the table stay
    // valid.
    static const KeyNames names = MakeKeyNames();
    return names;
}

// Removes Front from the start of Text when Text begins with it (letter case ignored).
bool CompareFront(String& text, const String& front) {
    // Text is left untouched when the prefix does not match, so the caller can try the next one.
    if (text.size() < front.size() || !SameText(text.substr(0, front.size()), front)) return false;
    text.erase(0, front.size());
    return true;
}

}  // namespace

String Vcl_KeyName(uint8_t virtualKey) { return Names()[virtualKey]; }

String ShortCutToText(TShortCut shortCut) {
    const String& name = Names()[shortCut & 0xFF];
    // Without a key name the modifiers are dropped too: 0x4000 alone gives an empty text, not
    // "Ctrl+".
    if (name.empty()) return String();
    String result;
    if (shortCut & scShift) result += u"Shift+";
    if (shortCut & scCtrl) result += u"Ctrl+";
    if (shortCut & scAlt) result += u"Alt+";
    return result + name;
}

// "ctrl+shift+pgup" gives 0x4000 | 0x2000 | 0x21 = 0x6021, which ShortCutToText writes as
// "Shift+Ctrl+PgUp".
TShortCut TextToShortCut(const String& source) {
    String text = source;
    TShortCut shift = 0;
    // Strips one modifier a round until none leads the text; a repeated one sets the same bit
    // again.
    for (;;) {
        if (CompareFront(text, u"Shift+")) shift |= scShift;
        else if (CompareFront(text, u"Ctrl+")) shift |= scCtrl;
        else if (CompareFront(text, u"Alt+")) shift |= scAlt;
        else break;
    }
    // Modifiers with no key after them are no shortcut.
    if (text.empty()) return 0;
    const KeyNames& names = Names();
    for (int key = 0x08; key <= 0xFF; ++key)
        if (!names[key].empty() && SameText(text, names[key])) return static_cast<TShortCut>(key | shift);
    return 0;
}

uint16_t Vcl_QtKeyToVirtualKey(int32_t qtKey, bool keypad) {
    // Must come before the general mapping, which would take keypad 5 for 0x35 instead of 0x65,
    // and keypad * for 0xBA instead of 0x6A.
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<uint16_t>(0x60 + (qtKey - Qt::Key_0));
        switch (qtKey) {
        case Qt::Key_Asterisk: return 0x6A;
        case Qt::Key_Plus: return 0x6B;
        case Qt::Key_Minus: return 0x6D;
        case Qt::Key_Period:
        case Qt::Key_Comma: return 0x6E;
        case Qt::Key_Slash: return 0x6F;
        default: break;  // Enter and the navigation keys of the keypad are the ordinary ones
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<uint16_t>(0x41 + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<uint16_t>(0x30 + (qtKey - Qt::Key_0));
    // F1 to F24 become 0x70 to 0x87, the slots MakeKeyNames fills; higher function keys end in the
    // default, 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<uint16_t>(0x70 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return 0x08;
    // Qt reports Shift+Tab as Key_Backtab, yet it is the same key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Henkan: return 0x1C;
    case Qt::Key_Muhenkan: return 0x1D;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Super_L:
    case Qt::Key_Meta: return 0x5B;
    case Qt::Key_Super_R: return 0x5C;
    case Qt::Key_Menu: return 0x5D;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    // Shifted digits of the Japanese keyboard.
    case Qt::Key_Exclam: return 0x31;
    // Shift+2 arrives as the quote character and gives 0x32, as Key_2 does. Shift itself is not
    // part of the result.
    case Qt::Key_QuoteDbl: return 0x32;
    case Qt::Key_NumberSign: return 0x33;
    case Qt::Key_Dollar: return 0x34;
    case Qt::Key_Percent: return 0x35;
    case Qt::Key_Ampersand: return 0x36;
    case Qt::Key_Apostrophe: return 0x37;
    case Qt::Key_ParenLeft: return 0x38;
    case Qt::Key_ParenRight: return 0x39;
    // Punctuation keys of the Japanese keyboard, unshifted and shifted.
    case Qt::Key_Colon:
    case Qt::Key_Asterisk: return 0xBA;
    case Qt::Key_Semicolon:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Equal: return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_At:
    case Qt::Key_QuoteLeft: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
    case Qt::Key_yen: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_AsciiCircum:
    case Qt::Key_AsciiTilde: return 0xDE;
    case Qt::Key_Underscore: return 0xE2;
    case Qt::Key_Hiragana:
    case Qt::Key_Katakana:
    case Qt::Key_Hiragana_Katakana: return 0xF2;
    case Qt::Key_Zenkaku:
    case Qt::Key_Hankaku:
    case Qt::Key_Zenkaku_Hankaku: return 0xF3;
    // 0 has no name in the table, so it gives an empty text.
    default: return 0;
    }
}
