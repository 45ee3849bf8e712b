/*
 * Runs the folder pickers and the printer settings dialog without a user, and checks the frame
 * routines with composition off. Each dialog call is preceded by a hook that answers the modal
 * dialog with cancel or confirm, so the hook has to be set before the call. The tests then compare
 * the results with values prepared beforehand.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "base/All_SystemDialog.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_String.h"

TEST(AllSystemDialog, FolderPickerCancelAndConfirm) {
    // A writable array, because mkdtemp replaces the six X characters in place.
    char name[] = "/tmp/vellumo-folder-XXXXXX";
    const String start = Utf8ToString(::mkdtemp(name));

    String folder = start;
    Vcl_SetModalDialogHook([] { EXPECT_TRUE(Vcl_AnswerActiveModalDialog(false)); });
    EXPECT_FALSE(All_SelectFolder(folder));
    EXPECT_EQ(folder, start);

    Vcl_SetModalDialogHook([] { EXPECT_TRUE(Vcl_AnswerActiveModalDialog(true)); });
    folder = start;
    EXPECT_TRUE(All_SelectFolder(folder));
    EXPECT_EQ(folder, start);  // confirmed without moving: the start folder is the choice

    // Starts with an entry so that the empty list after cancelling proves the call cleared it.
    AString items{u"old"};
    Vcl_SetModalDialogHook([] { Vcl_AnswerActiveModalDialog(false); });
    EXPECT_FALSE(All_ExecuteFolderDialog(start, items, 1 | 4 | 8, u"題", u"", u"選択", nullptr));
    EXPECT_TRUE(items.empty());
    DeleteFolderTree(start);
}

TEST(AllSystemDialog, FrameRoutinesDoNothingWithoutComposition) {
    All_CheckDwmComposition();
    EXPECT_FALSE(DwmCompositionEnabled);
    for (uint32_t message : {0x031Eu, 0x031Fu, 0x0001u}) EXPECT_FALSE(All_DwmMessage(nullptr, message));
    EXPECT_FALSE(All_ExtendFrameIntoClient(nullptr));
}

// The settings dialog of a printer makes it current; cancelling keeps its settings, and
// confirming keeps what the dialog shows (a B5 landscape paper comes back as the same paper id).
TEST(AllSystemDialog, PrinterPropertiesKeepTheSettingsOfThePrinter) {
    const AString names = Vcl_PrinterNames();
    const int32_t pdf = static_cast<int32_t>(names.size()) - 1;
    ASSERT_TRUE(Vcl_SetPrinterIndex(pdf));
    RPrinterDevice device = Vcl_GetPrinterDevice();
    device.DeviceMode.PaperId = 13;
    device.DeviceMode.Portrait = false;
    ASSERT_TRUE(Vcl_SetPrinterDevice(device));
    // Moves to another printer so the index check in the first round can show that the dialog call
    // selected pdf; with one printer, pdf is 0 and already current.
    if (pdf > 0) {
        ASSERT_TRUE(Vcl_SetPrinterIndex(0));
    }

    for (bool accept : {false, true}) {
        Vcl_SetModalDialogHook([accept] { EXPECT_TRUE(Vcl_AnswerActiveModalDialog(accept)); });
        All_PrinterProperties(nullptr, pdf);
        EXPECT_EQ(Vcl_PrinterIndex(), pdf);
        const RPrinterDeviceMode mode = Vcl_GetPrinterDevice().DeviceMode;
        EXPECT_EQ(mode.PaperId, 13) << accept;
        EXPECT_FALSE(mode.Portrait) << accept;
    }
}
