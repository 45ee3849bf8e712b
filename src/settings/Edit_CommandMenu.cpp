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
