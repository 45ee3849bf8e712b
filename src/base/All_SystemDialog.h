#pragma once
// The three things of the desktop that the program does not draw itself: the folder picker, the
// printer's own settings dialog and the window manager's frame around borderless windows.
//
// Windows are passed as the opaque handles of the platform layer; null means the application's
// active window.

#include <cstdint>

#include "base/Unit_Type.h"

// Desktop composition that draws a system frame and shadow around borderless windows. The
// desktops the program runs on draw their own shadows, so it stays false and the frame routines
// do nothing.
extern bool DwmCompositionEnabled;

// Option bits: 1 hides the pinned places, 2 returns links as themselves, 4 shows hidden items,
// 8 allows several folders. Empty texts keep the dialog's own title and labels. True when the
// user confirmed; Items (emptied first) then holds the chosen folders.
bool All_ExecuteFolderDialog(const String& StartFolder, AString& Items, uint8_t Options, const String& Title,
                             const String& FileNameLabel, const String& OkLabel, void* OwnerWindow);
// The folder picker titled "フォルダーの選択" starting at Folder; on confirmation Folder becomes the
// chosen folder. The result is the dialog's.
bool All_SelectFolder(String& Folder);
// The printer's settings dialog for the printer of that index, keeping what is chosen for the
// program's printing.
void All_PrinterProperties(void* OwnerWindow, int32_t PrinterIndex);

void All_CheckDwmComposition();
bool All_ExtendFrameIntoClient(void* Window);
// Renews the frame on the window manager's composition-changed (031E) and
// non-client-rendering-changed (031F) messages.
bool All_DwmMessage(void* Window, uint32_t Message);
