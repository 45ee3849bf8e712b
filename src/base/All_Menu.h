#pragma once
// Display texts of keyboard shortcuts (menus, the key customisation, hints) and their reading.
// Shortcuts are the toolkit's 16-bit values (TShortCut): virtual-key code in the low byte,
// $2000 Shift, $4000 Ctrl, $8000 Alt.

#include "platform/Vcl_Menu.h"
#include "platform/Vcl_Types.h"

// Empty for 0; "MenuKey" for the application key without modifiers; otherwise the toolkit's
// text ("Shift+", "Ctrl+", "Alt+" in this order, then the key's name).
String ShortCutToDisplayText(TShortCut ShortCut);
// A two-stroke shortcut: the text of First (nothing when 0), then, when Second is not 0, a blank
// (only after a non-empty text) and the text of Second.
String ShortCutsToText(TShortCut First, TShortCut Second);
// Splits a text at "+": the items "Shift", "Ctrl" and "Alt" set their flags; any other item is
// the key name (a later one replaces an earlier one). A "+" that ends the text belongs to the
// key name ("Ctrl+Num +" gives Ctrl and "Num +").
void SplitShortCutText(const String& Text, bool& Shift, bool& Ctrl, bool& Alt, String& KeyName);
// A key name of exactly five elements "Num d" with a digit d is the numeric-keypad digit d with the modifiers
// found; "MenuKey" is the application key; anything else is read by the toolkit.
TShortCut TextToShortCutEx(const String& Text);
