#include "base/All_SystemDialog.h"

#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Print.h"

bool DwmCompositionEnabled = false;

bool All_ExecuteFolderDialog(const String& StartFolder, AString& Items, uint8_t Options, const String& Title,
                             const String& FileNameLabel, const String& OkLabel, void* OwnerWindow) {
    return Vcl_ExecuteFolderDialog(StartFolder, Items, Options, Title, FileNameLabel, OkLabel, OwnerWindow);
}

bool All_SelectFolder(String& Folder) {
    AString items;
    const bool result = All_ExecuteFolderDialog(Folder, items, 0, u"フォルダーの選択", String(), String(), nullptr);
    if (result && !items.empty()) Folder = items.front();
    return result;
}

void All_PrinterProperties(void* OwnerWindow, int32_t PrinterIndex) {
    // The printer becomes current; its paper and orientation as confirmed are kept for the
    // program's later jobs (a cancel keeps them as they were).
    Vcl_ExecutePrinterSettingsDialog(OwnerWindow, PrinterIndex);
}

void All_CheckDwmComposition() { DwmCompositionEnabled = false; }

bool All_ExtendFrameIntoClient(void* Window) {
    (void)Window;
    return false;  // without composition there is no frame to extend
}

bool All_DwmMessage(void* Window, uint32_t Message) {
    if (!DwmCompositionEnabled) return false;
    if (Message == 0x031E || Message == 0x031F) return All_ExtendFrameIntoClient(Window);
    return false;
}
