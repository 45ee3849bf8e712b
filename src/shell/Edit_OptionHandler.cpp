#include "shell/Edit_OptionHandler.h"

#include <utility>

#include "base/Unit_DateTime.h"

namespace {
EStartProgram& StartProgramHook() {
    static EStartProgram Hook;
    return Hook;
}
}  // namespace

void SetIniRestoreStartProgram(EStartProgram Start) { StartProgramHook() = std::move(Start); }

bool DeadlineTextToDate(const String&, RDate&) { return false; }

// Not built yet: each does nothing.
void ChangeFileOptionFileAutoSaveEnable() {}
void ChangeFileOptionDocumentInfo() {}
void ChangeFileOptionDeadlineDate() {}
void ChangeFileOptionDeadlineCharCount() {}
void ChangeFileOptionDeadlinePaperCount() {}
void ChangeFileOptionDeadlineGenkoPaperCount() {}
void ChangeFileOptionDeadlineDaihonPageCount() {}
void ChangeFileOptionDeadlineScenarioTime() {}
void ChangeFileOptionDeadlineClear() {}
void ChangeFileOptionKeyword() {}
void ChangeFileOptionResetUseCount() {}
void ChangeAppOptionDefaultDocumentPath() {}
void ChangeAppOptionFileOptionPath() {}
void ChangeAppOptionBackupPath() {}
void ChangeAppOptionTrashPath() {}
void ChangeAppOptionImagePath() {}
void ChangeAppOptionEmojiCashFilePath() {}
void ChangeAppOptionDiaryPath() {}
void ChangeAppOptionFileGroupAddPathCustomize() {}
void ChangeAppOptionFileGroupAddPathClear() {}
void ChangeAppOptionShowFilebarWithoutFile() {}
void ChangeAppOptionRegularDecoCustomize() {}
void ChangeAppOptionPhraseDialog() {}
void ChangeAppOptionKakkoCandidateCust() {}
void ChangeAppOptionSeparatorMenuCust() {}
void ChangeAppOptionInternetSearch() {}
void ChangeAppOptionAiPrompt() {}
void ChangeAppOptionChatGptApiKey() {}
void ChangeAppOptionGeminiApiKey() {}
void ChangeAppOptionToolbarCustmize() {}
void ChangeAppOptionToolbarClear() {}
void ChangeAppOptionToolbarOnFileTab() {}
void ChangeAppOptionFindInputPlace(TPartsPlace) {}
void ChangeAppOptionDocumentInfoPlace(TPartsPlace) {}
void ChangeAppOptionStyleMenuPlace(TPartsPlace) {}
void ChangeAppOptionZoomSliderPlace(TPartsPlace) {}
void ChangeAppOptionZoomMenuPlace(TPartsPlace) {}
void ChangeAppOptionDiarybarStyleName(const String&) {}
void IniBackup() {}
void IniRestore() {}
void IniClear() {}
