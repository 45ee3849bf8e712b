#pragma once
// The system's own modal dialogs: the folder picker and a plain message box. The program draws
// every other dialog itself.
//
// OwnerWindow is the opaque handle of one of the program's windows; null makes the application's
// active window the owner.
//
// Tests run headless, where no one can answer a modal dialog: a hook set with
// Vcl_SetModalDialogHook runs as soon as the next dialog is up and answers it with
// Vcl_AnswerActiveModalDialog.

#include <cstdint>
#include <functional>

#include "platform/Vcl_Types.h"

// Option bits of the folder picker.
inline constexpr uint8_t fdoHidePinnedPlaces = 1;   // no pinned places in the side pane
inline constexpr uint8_t fdoNoLinkFollowing = 2;    // links are returned as themselves
inline constexpr uint8_t fdoShowHidden = 4;         // hidden folders are shown
inline constexpr uint8_t fdoMultiSelect = 8;        // several folders may be chosen

// The folder picker: only folders of the file system can be chosen. Empty texts keep the
// dialog's own title and labels. True when the user confirmed; Items (emptied first) then holds
// the chosen folders' paths.
bool Vcl_ExecuteFolderDialog(const String& startFolder, AString& items, uint8_t options, const String& title,
                             const String& fileNameLabel, const String& okLabel, void* ownerWindow);

// A message with a close button; returns when it is closed.
void Vcl_ShowMessageDialog(const String& caption, const String& text, void* ownerWindow);
// A question with OK and Cancel buttons; true when the user confirmed.
bool Vcl_ShowConfirmDialog(const String& caption, const String& text, void* ownerWindow);
// A question with Yes and No buttons (No is the default); true for Yes.
bool Vcl_ShowYesNoDialog(const String& caption, const String& text, void* ownerWindow);

// Runs Hook once, right after the next modal dialog has opened (an empty function removes it).
void Vcl_SetModalDialogHook(std::function<void()> hook);
// Confirms (Accept) or cancels the modal dialog that is up, the system's or one of the program's
// own modal forms (TForm::WindowAnswerModal); false when there is none.
bool Vcl_AnswerActiveModalDialog(bool accept);
