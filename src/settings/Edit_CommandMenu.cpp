#include "settings/Edit_CommandMenu.h"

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
