#include "shell/Edit_OptionStyle.h"

#include <utility>

#include "base/Unit_Str.h"
#include "settings/Edit_AppOption.h"

namespace {
EImportVellumo2Styles& ImportHook() {
    static EImportVellumo2Styles Hook;
    return Hook;
}
}  // namespace

void SetImportVellumo2Styles(EImportVellumo2Styles Import) { ImportHook() = std::move(Import); }

String ProposeNewStyleName(const String& BaseName) {
    const TEditStyleList& List = AppOption().StyleList();
    const String Name = BaseName + u"_新規";
    if (!List.ExistsStyleNameAll(Name)) return Name;
    for (int32_t Number = 0;; ++Number) {
        const String Candidate = Name + u"_" + IntToTextFormat(Number, 3, false, true);
        if (!List.ExistsStyleNameAll(Candidate)) return Candidate;
    }
}

// Not built yet: each does nothing.
void ChangeFileStyle(const String&, bool) {}
void ChangeAppOptionStyleSelect(const String&) {}
void ChangeAppOptionStyleTabAllVisible(bool) {}
void ChangeAppOptionStyleTabAddStyle(int32_t) {}
void StyleTabAddStyleDialog() {}
void ChangeAppOptionStyleTabRemoveStyle() {}
void MoveStyleTab(int32_t) {}
void ChangeAppOptionStyleTabMoveTop() {}
void ChangeAppOptionStyleTabMoveBottom() {}
void ExchangeStyleTab(bool, bool) {}
void ChangeAppOptionStyleTabMovePrev() {}
void ChangeAppOptionStyleTabMoveNext() {}
void ChangeAppOptionCustomStyleAdd() {}
void ChangeAppOptionCustomStyleDelete() {}
void ChangeAppOptionCustomStyleNameChange() {}
void ChangeAppOptionStyleEditDialog() {}
void ChangeAppOptionStyleLoadFromFile() {}
void ChangeAppOptionStyleSaveToFile() {}
void ChangeAppOptionVellumo2StyleImport() {}
void ChangeAppOptionStyleDefault() {}
void ChangeAppOptionStyleAllDefault() {}
