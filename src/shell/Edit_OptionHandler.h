#pragma once
// The handlers of the document options (information, deadlines, keywords, auto-save, use count)
// and of the application options that have a command of their own (folders, text lists, the
// toolbar, the places of window parts, the AI keys) and the commands that back up, restore and
// clear the application ini file. Each works on the active window (EditApp->Win), writes the
// fields into their holder and then applies the change in one of three ways:
//   document: the window style applied again, the document's option file written;
//   style:    TEditApp::RefreshChangeAppOptionWinStyle (style stored, applied, ini written);
//   ini only: the application ini file written, the window left as it is.
// A document handler ends at once when the focused pane has no document; a cancelled dialog or
// confirmation changes nothing.
//
// Main thread only, one command at a time.

#include <cstdint>
#include <functional>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"

struct RDate;

// --- Document options ---------------------------------------------------------------------------
void ChangeFileOptionFileAutoSaveEnable();
void ChangeFileOptionDocumentInfo();
// The date must be eight digits of a real date (yyyymmdd); anything else is refused with a
// message and the stored date kept.
void ChangeFileOptionDeadlineDate();
void ChangeFileOptionDeadlineCharCount();
void ChangeFileOptionDeadlinePaperCount();
void ChangeFileOptionDeadlineGenkoPaperCount();
void ChangeFileOptionDeadlineDaihonPageCount();
void ChangeFileOptionDeadlineScenarioTime();
void ChangeFileOptionDeadlineClear();
void ChangeFileOptionKeyword();
void ChangeFileOptionResetUseCount();

// The date of an eight-digit deadline text (yyyymmdd); false for any other text or a day that
// does not exist.
bool DeadlineTextToDate(const String& Text, RDate& Date);

// --- Application options ------------------------------------------------------------------------
// Folders: the folder dialog; a folder that cannot be made is reported and the old one kept.
void ChangeAppOptionDefaultDocumentPath();
void ChangeAppOptionFileOptionPath();
void ChangeAppOptionBackupPath();
void ChangeAppOptionTrashPath();
void ChangeAppOptionImagePath();
void ChangeAppOptionEmojiCashFilePath();
void ChangeAppOptionDiaryPath();
void ChangeAppOptionFileGroupAddPathCustomize();
void ChangeAppOptionFileGroupAddPathClear();
void ChangeAppOptionShowFilebarWithoutFile();

// Text lists.
void ChangeAppOptionRegularDecoCustomize();
void ChangeAppOptionPhraseDialog();
void ChangeAppOptionKakkoCandidateCust();
void ChangeAppOptionSeparatorMenuCust();
void ChangeAppOptionInternetSearch();
void ChangeAppOptionAiPrompt();

// The AI keys: a masked text dialog that starts empty; an empty answer keeps the key. The key
// goes to the secret store, never to the ini file.
void ChangeAppOptionChatGptApiKey();
void ChangeAppOptionGeminiApiKey();

// Toolbar.
void ChangeAppOptionToolbarCustmize();
void ChangeAppOptionToolbarClear();
void ChangeAppOptionToolbarOnFileTab();

// Places of window parts (the menu index as TPartsPlace; an index outside does nothing).
void ChangeAppOptionFindInputPlace(TPartsPlace Place);
void ChangeAppOptionDocumentInfoPlace(TPartsPlace Place);
void ChangeAppOptionStyleMenuPlace(TPartsPlace Place);
void ChangeAppOptionZoomSliderPlace(TPartsPlace Place);
void ChangeAppOptionZoomMenuPlace(TPartsPlace Place);
void ChangeAppOptionDiarybarStyleName(const String& StyleName);

// --- The application ini file -------------------------------------------------------------------
// Copies the ini file to a file the user chooses; a failed copy is reported.
void IniBackup();
// Asks for a file, asks to restart, closes the documents, then replaces the ini file atomically
// and starts the program again; a cancel at any step changes nothing.
void IniRestore();
// Deletes the ini file after a confirmation; nothing writes it again in this run.
void IniClear();

// How IniRestore starts the program again (its own executable with an argument list); false
// when it could not be started. Tests replace it; null restores the default.
using EStartProgram = std::function<bool(const String& Program)>;
void SetIniRestoreStartProgram(EStartProgram Start);
