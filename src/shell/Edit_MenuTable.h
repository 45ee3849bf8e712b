#pragma once
// The constant menu tables of an editor window. A table lists commands in display order; caption,
// icon, dialog mark and custom-draw flag of each entry come from the command table, state and
// changing captions from the command status. A constant submenu is found by the command of the
// entry that opens it (every submenu command names exactly one table); the seven top menus are
// such tables too, keyed by cmTopMenuFile .. cmTopMenuHelp. Popups have tables of their own.
// The tables are fixed; users cannot edit them.

#include <cstdint>

#include "base/Unit_TypeInfo.h"
#include "settings/Edit_CommandMenu.h"

struct RMenuTable {
    TCommand Command;              // the submenu command (cmNone for a popup)
    const RMenuItemConst* Items;
    int32_t Count;
};

// The top menus of the main menu bar, indexed 0 to 6.
inline constexpr TCommand MainMenuCommands[7] = {cmTopMenuFile,  cmTopMenuEdit,      cmTopMenuFind, cmTopMenuOutline,
                                                 cmTopMenuStyle, cmTopMenuCustomize, cmTopMenuHelp};

// The popups: the main-menu button, the body (and what is appended to it on a URL, on a mail
// address and while only the sidebar and editor show), the file tab, the find input's left
// button, the style tab, the document information, the zoom slider without and with paper, and
// the sidebar showing files, the outline, the library, the characters and the ideas.
enum TMenuTablePopup : int32_t {
    mtMainMenuButton, mtBody, mtBodyUrl, mtBodyMail, mtBodyOnlySidebarEditor, mtFileTab, mtFindInputLeftButton,
    mtStyleTab, mtDocumentInfo, mtZoomSliderOnEdit, mtZoomSliderOnPaper, mtSidebarFile, mtSidebarOutline,
    mtSidebarLibrary, mtSidebarCharacter, mtSidebarIdea
};
inline constexpr int32_t PopupMenuTableCount = 16;
inline constexpr int32_t ConstantMenuTableCount = 205;

// The top menus first (in bar order), then the submenus in the order of the menu tree.
extern const RMenuTable ConstantMenuTables[ConstantMenuTableCount];
extern const RMenuTable PopupMenuTables[PopupMenuTableCount];

// The table of the constant submenu that an entry of Command opens; null when Command opens none.
const RMenuTable* FindMenuTable(TCommand Command);
