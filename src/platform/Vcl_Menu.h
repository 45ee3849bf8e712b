#pragma once
// Keyboard shortcuts as the program stores them, and their texts.
//
// A TShortCut is 16 bits: the low byte is a Windows virtual-key code, $2000 adds Shift, $4000
// Ctrl and $8000 Alt; 0 is no shortcut. Stored key lists (settings files) hold these numbers,
// so they keep the virtual-key codes whatever the platform: the window layer maps the toolkit's
// keys onto them (Vcl_QtKeyToVirtualKey).
//
// The texts are the toolkit's: modifiers "Shift+", "Ctrl+", "Alt+" in this order, then the key's
// name: "BkSp", "Tab", "Enter", "Esc", "Space", "PgUp", "PgDn", "End", "Home", "Left", "Up",
// "Right", "Down", "Print", "Ins", "Del", letters and digits as themselves, "F1" to "F24", the
// numeric keypad as "Num 0" to "Num 9", "Num *", "Num +", "Num -", "Num .", "Num /", and the names of
// the other keys of a Japanese keyboard (Vcl_KeyName). Every name is unique, so a text read back
// gives the same shortcut.

#include <cstdint>

#include "platform/Vcl_Types.h"

using TShortCut = uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

// The name of a virtual key (the low byte); empty for a key without a name.
String Vcl_KeyName(uint8_t virtualKey);

// The toolkit's text of a shortcut: the modifiers and the key's name; empty when the key has no
// name.
String ShortCutToText(TShortCut shortCut);
// The toolkit's reading: leading "Shift+", "Ctrl+" and "Alt+" (any order, any letter case), then
// a key name compared without regard to case. 0 when the rest is no key name.
TShortCut TextToShortCut(const String& text);

// The virtual-key code of a key of the window toolkit (its key number, with Keypad set when the
// key lies on the numeric keypad); 0 for keys that have none. Printable keys follow the Japanese
// keyboard, where for example ":" and "*" share the key $BA and ";" and "+" the key $BB.
uint16_t Vcl_QtKeyToVirtualKey(int32_t qtKey, bool keypad);
