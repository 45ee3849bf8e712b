#pragma once
// The command ids and the tables of fixed command sets.
//
// TCommand names every action a user can start in an editor window (menu entries, toolbar and
// action-bar buttons, keys, sidebar buttons). A command's number is its place in this list:
// the key map, the menu tables and the executor pass it as 16 bits, and some blocks are
// computed with (the edit commands cmSelectMenu .. cmRedo, the side-line groups from 250, the
// font scale steps ...), so never reorder, insert or remove a member. Settings store a command
// by its name without "cm", never by its number. The members, their names and their table
// entries all come from one list, settings/CommandTable.tsv.

#include <cstdint>

#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_Menu.h"
#include "platform/Vcl_Types.h"

enum TCommand : uint16_t {
// One row of settings/CommandTable.tsv per member, in id order.
#include "settings/CommandIndex.inc"
};
inline constexpr int32_t TCommandCount = 1383;
static_assert(cmAbout + 1 == TCommandCount);
static_assert(cmFileNew == 25 && cmFileCloseAll == 153 && cmSelectMenu == 155 && cmRedo == 559);
static_assert(cmRegularDeco1 == 229 && cmFontScaleBig5 == 344 && cmBotenGoma == 365 && cmPhrase1 == 422);
static_assert(cmExecuteInternet1 == 579 && cmExecuteAi1 == 588 && cmPopupMenuEditorBodySearchAi1 == 604);
static_assert(cmChangeWorkStyle_DocumentInfoKindCaret == 1244);

// The built-in table (RCommandItem of base/Unit_TypeInfo.h): one entry per command in id
// order, built once and never changed; working copies are made from it.
const ACommandItem& CommandItems();

// The stored name of a command: its member name without "cm" ("FileNew", "None").
String CommandToName(TCommand Command);
// The command whose member name is "cm" + Name, compared exactly (case and spelling as the
// members have them); cmNone for an empty or unknown name.
TCommand NameToCommand(const String& Name);

// The constant data the two above are made from (generated from settings/CommandTable.tsv).
struct RCommandItemData {
    const Char* Caption;
    bool zzz;
    const Char* Icon;
    bool CustomDrawIcon;
    bool UseDialog;
};
extern const Char* const CommandNameTable[TCommandCount];
extern const RCommandItemData CommandItemTable[TCommandCount];

// The action bar: the vertical bar of icon buttons at the side of a window that opens the
// sidebar panels and a few frequent actions. Button i, from the top, runs ActionbarCommands[i]
// and shows the one character ActionbarIcons[i]: a code point of the program's icon font, or
// an emoji (a surrogate pair). Which buttons are visible, enabled or ticked is decided per
// window.
inline constexpr int32_t ActionbarButtonCount = 13;
extern const TCommand ActionbarCommands[ActionbarButtonCount];
extern const Char* const ActionbarIcons[ActionbarButtonCount];
