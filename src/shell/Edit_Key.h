#pragma once
// The key map of an editor window and the key entry: a key pressed in a window becomes a command
// or text. The default map is code (a fixed mapping from TShortCut to TCommand); the user's key
// assignment of the application options comes first. The same lookups run backwards give the
// shortcut texts of menus, tool tips and the key customisation.
//
// Esc alone depends on the window's state (REscState); every other key does not. A default key
// whose command the user set to "do not use the default key" (UseDefaultKey off) runs nothing and
// is not shown as that command's shortcut.

#include <cstdint>

#include "base/Unit_Type.h"
#include "platform/Vcl_Menu.h"
#include "settings/Edit_CommandMenu.h"

class TWin;

// Virtual-key codes the map names.
inline constexpr uint16_t vkBack = 8, vkTab = 9, vkReturn = 13, vkEscape = 27, vkPrior = 33, vkNext = 34,
                          vkEnd = 35, vkHome = 36, vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40,
                          vkInsert = 45, vkDelete = 46, vkApps = 93, vkF1 = 112, vkF2 = 113, vkF3 = 114,
                          vkF4 = 115, vkF10 = 121, vkF11 = 122, vkF12 = 123, vkScroll = 145;

// The window states Esc reads, in the order they are asked.
struct REscState {
    bool HasWindow = false;
    bool SelectingByNoShiftKey = false;  // the window state's selecting without Shift
    bool FindTextNotEmpty = false;       // the find engine holds a find text
    bool FullScreen = false;             // the form is in full-screen mode
    bool OnlySidebarEditor = false;      // the window style shows only the sidebar and editor
    bool Selected = false;               // the focused pane has a selection (Esc ends it)
};

// The state of Win (null: no window); the find text is the window's current one (FindText).
REscState EscStateOf(const TWin* Win);

// The default key map: the command of Shortcut, cmNone when the key is not mapped.
TCommand GetDefaultCommandOfShortcut(const REscState& Esc, TShortCut Shortcut);
TCommand GetDefaultCommandOfShortcut(const TWin* Win, TShortCut Shortcut);
// The user's assignment first; else the default command, unless the user turned that command's
// default key off (then cmNone).
TCommand GetCommandOfShortcut(const TWin* Win, TShortCut Shortcut);
// cmNone for key 0, else GetCommandOfShortcut of KeyToShortCut.
TCommand GetCommandOfKey(const TWin* Win, uint16_t Key, const String& KeyText, TShiftState Shift);

// The first of Modifiers + 1 .. Modifiers + 254 whose default command is Command; 0 when none.
TShortCut FindDefaultShortcutOfCommand(const REscState& Esc, TCommand Command, TShortCut Modifiers);
// The default shortcut of Command: searched with no modifier, Shift, Ctrl, Alt, Ctrl+Shift,
// Shift+Alt, Ctrl+Alt in this order, the first hit winning; 0 for cmNone.
TShortCut GetDefaultShortcutOfCommand(const REscState& Esc, TCommand Command);
TShortCut GetDefaultShortcutOfCommand(const TWin* Win, TCommand Command);
// What menus and the customisation show: the default shortcut (0 when the user turned the
// command's default key off) and the user's own shortcut (0 when none).
void GetShortcutsOfCommand(const TWin* Win, TCommand Command, TShortCut& DefaultShortcut, TShortCut& CustomShortcut);

// Characters a key types in the body when it carries no command: printable ASCII from the space
// to the tilde except the grave accent, the yen sign and the overline, and half-width katakana
// U+FF61-U+FF9F except the prolonged sound mark. Full-width text comes through the input method.
bool IsKeyInputChar(Char C);

// What a key does in an editor window, decided without running it.
struct RKeyEntry {
    bool Dropped = false;         // the window is busy: the key is ignored
    TCommand Command = cmNone;    // the command the key runs
    String Typed;                 // else the text it types into the focused pane ("" for none)
};
// The key entry of the editor (steps of EditorKeyDown before anything runs): a busy window drops
// the key; a key with a command runs it; otherwise, with the body focused and a focused pane,
// Tab alone types "\t", Enter alone or with Shift types "\r\n", and a character of the typing set
// types the whole key text. A control-character text that Ctrl with a letter key produces
// (Ctrl+M gives "\r") is not taken as that character, so Ctrl+M stays Ctrl+M.
RKeyEntry EditorKeyEntry(const TWin* Win, uint16_t Key, const String& KeyText, TShiftState Shift);

// An open menu of the window other than the menu bar's (the body popup, the main-menu button's
// menu, a part's popup) takes the key however it was opened, acting on its deepest open level:
// Enter runs the current entry (or opens its submenu), Up and Down move the cursor, Right opens
// the submenu, Left closes one, Esc closes one level and the last one gives the editor the keys;
// any other key is swallowed. With no such menu, an open drop-down list of the style menu or the
// find input takes the key the same way (Enter runs its entry, Up and Down move its cursor, Esc
// closes it, any other key is swallowed). False when none is open.
bool DropMenuKeyDown(TWin* Win, TShortCut Shortcut);
// The key entry of the editor: a key with a command runs it through the executor, a key without
// one types its text into the focused pane (InputByKeyboard) as EditorKeyEntry decides; the flash
// of the caret restarts on typing. Returns the command run, cmNone when the key was not one.
TCommand EditorKeyDown(TWin* Win, uint16_t Key, const String& KeyText, TShiftState Shift);
