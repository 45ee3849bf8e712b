// - `TCommand` (`enum TCommand : uint16_t`, numbers stored in 16 bits) lives in
//   `settings/Edit_CommandMenu.h` so that the settings (key and toolbar lists, the action bar) can
//   name commands; static asserts pin the numbered blocks.
// - One list, `settings/CommandTable.tsv` (id, name, caption, icon as code points, the flags `zzz`,
//   custom-drawn icon, opens a dialog), generates the members of `TCommand`
//   (`settings/CommandIndex.inc`), the name table of `CommandToName`/`NameToCommand` and the item
//   table (`CommandTable.cpp`) through `CommandTableGen.py`, which refuses gaps in the ids,
//   repeated or malformed names and bad flags. `CommandItems()` is the built-in `ACommandItem`
//   (base's `RCommandItem`), made once from that data; working copies fill the two shortcut fields.
//   `NameToCommand` is an exact lookup (case and the members' own spellings such as
//   `WrintingSupportMenu` kept; no "cm" prefix, no trimming); "", "None" and unknown names give
//   `cmNone`; `CommandToName` of a number outside the enumeration is "".
// - Captions: those the menus and the command table give; else the option's display name
//   (`OptionTable.tsv`, for `Change…_X` of option `oiX`, also for `…Menu`, `…NameMenu`, `…KindMenu`
//   of it); else written in that manner. Icons: code points of the program's icon set (every one
//   drawn by `All_DrawIcon`), or symbols and emoji (the emphasis-dot marks, 📓, 🎬, 📌, 🔟, 👓, レ); most
//   submenu headers and fixed-value settings have none. Dialog entries: the option dialogs, file,
//   print and export dialogs, the ruby dialog and the confirmations that clear lists or files.
//   `zzz`: cmNone, the top menus, every submenu header and the list commands whose entries are made
//   at run time.
// - The cell option kind's first member is `cmCellNone` (document/Unit_CellInfo.h): the window's
//   code sees both enumerations, and the command ids keep `cmNone`.
// - Action bar: `ActionbarCommands` / `ActionbarIcons` (13 buttons; icons are code points of the
//   program's icon font, two emoji as surrogate pairs). Visibility, enabled and ticked states are
//   the window's business and are not here.

#include "settings/Edit_CommandMenu.h"

#include <unordered_map>

const TCommand ActionbarCommands[ActionbarButtonCount] = {
    cmFilebar, cmOutlinebar, cmFindbar,     cmBookmarkbar, cmNotebar, cmCharactorbar, cmLibrarybar,
    cmIdeabar, cmAibar,      cmExportPdfFile, cmPrint,     cmDiarybar, cmCustbar,
};

const Char* const ActionbarIcons[ActionbarButtonCount] = {
    u"\uEC50", u"\uE8A4",
    u"\uE71E", u"\U0001F4CC",  // pushpin
    u"\uEDAD", u"\uE776",
    u"\uE8F1", u"\uE945",
    u"\uE99A", u"\uEA90",
    u"\uE2F6", u"\U0001F4D3",  // notebook
    u"\uE713",
};

const ACommandItem& CommandItems() {
    static const ACommandItem Items = [] {
        ACommandItem items(TCommandCount);
        for (int32_t i = 0; i < TCommandCount; ++i) {
            const RCommandItemData& d = CommandItemTable[i];
            items[i].Caption = d.Caption;
            items[i].zzz = d.zzz;
            items[i].Icon = d.Icon;
            items[i].CustomDrawIcon = d.CustomDrawIcon;
            items[i].UseDialog = d.UseDialog;
        }
        return items;
    }();
    return Items;
}

String CommandToName(TCommand Command) {
    if (Command >= TCommandCount) return String();
    return CommandNameTable[Command];
}

TCommand NameToCommand(const String& Name) {
    static const std::unordered_map<String, TCommand> ByName = [] {
        std::unordered_map<String, TCommand> map;
        map.reserve(TCommandCount);
        for (int32_t i = 0; i < TCommandCount; ++i) map.emplace(CommandNameTable[i], static_cast<TCommand>(i));
        return map;
    }();
    const auto Found = ByName.find(Name);
    return Found == ByName.end() ? cmNone : Found->second;
}
