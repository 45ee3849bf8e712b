// What a writer sees on a real display (the xcb platform under Xvfb) when a save fails for a reason
// of the system: a save into a read-only folder (Ctrl+S's command) and an automatic save into a
// full disk (the safe writer's disk stand-in answering ENOSPC) each show the plain message dialog
// with the file's name and the reason in Japanese, never the error report ("エラー発生" with the
// routine's name and the question of sending it). The document stays modified with its text. The
// dialog is grabbed from the screen into the test artefacts. Without a display it is skipped.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "../shell/ShellTestApp.h"
#include "DialogWindowRun.h"
#include "base/All_Clipboard.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_Execute.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_File.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Timer.h"

namespace {

using dialog_window::TDialogWindowTest;

// What the dialog that came up showed: its big title, its message and whether its picture on the
// screen holds text (more than a few colours in it).
struct RShownDialog {
    bool Shown = false;
    String Title, Mes;
    bool Inked = false;
    bool Grabbed = false;
};

int DistinctColours(const TBitmap& Shot) {
    std::set<TAlphaColor> Colours;
    for (int32_t y = 0; y < Shot.Height(); y += 2)
        for (int32_t x = 0; x < Shot.Width(); x += 2) Colours.insert(Shot.Pixel(x, y) | 0xFF000000u);
    return static_cast<int>(Colours.size());
}

// Answers the next dialog after grabbing it into Png (in VELLUMO_TEST_ARTEFACTS, else a folder in
// the system's temp folder) and noting what it showed.
void GrabNextDialog(RShownDialog& Seen, const std::string& Png) {
    Vcl_SetModalDialogHook([&Seen, Png] {
        TFormDialog* D = RunningDialog();
        if (!D) return;
        // Without a window manager the editor window, mapped after the dialog object was first
        // made, may lie over it: the dialog is raised as a desktop would show it.
        D->BringToFront();
        xdotool_run::Pump(1000);  // placed and painted
        Seen.Shown = true;
        Seen.Title = D->BigTitleText;
        Seen.Mes = D->Mes;
        const TBitmap Shot = D->GrabWindowFromScreen();
        Seen.Inked = Shot.Width() > 0 && DistinctColours(Shot) > 8;
        const char* Env = std::getenv("VELLUMO_TEST_ARTEFACTS");
        const std::filesystem::path Out =
            Env && *Env ? std::filesystem::path(Env) : std::filesystem::temp_directory_path() / "vellumo_dialog_shots";
        std::filesystem::create_directories(Out);
        // The grab goes to a real disk, not the full one the test stands in.
        const auto Disk = Vcl_WriteFailureHook;
        Vcl_WriteFailureHook = nullptr;
        Seen.Grabbed = Shot.SaveToPngFile(Utf8ToString((Out / Png).string()));
        Vcl_WriteFailureHook = Disk;
        Vcl_AnswerActiveModalDialog(false);
    });
}

class SaveFailureWindow : public TDialogWindowTest {
protected:
    void SetUp() override {
        TDialogWindowTest::SetUp();
        if (IsSkipped()) return;
        T = std::make_unique<ShellTestApp>();
        // As the program wires them: the documents' messages and the failures a writer meets go to
        // the message dialog, faults of the program to the error report.
        SetEditTextFileDialogs([](const String& Mes) { return ExecuteDialogOkCancel(nullptr, Mes); },
                               [](const String& Mes) { ExecuteDialogMes(nullptr, Mes); });
        OnFailureMessage = [](const String& Mes) { ExecuteDialogMes(nullptr, Mes); };
        TEditApp* App = T->App.get();
        OnErrorMessage = [this, App](const String& Caption, const String& Routine, const String& Message) {
            ++Reports;
            App->ErrorMessageAndSendMailFeedback(Caption, Routine, Message);
        };
        Folder = T->User.Folder + "/docs";
        Doc = T->User.Document("原稿.txt", "吾輩は猫である。\n");
        T->Start({Doc});
        ASSERT_NE(T->App->Win, nullptr);
        Win = T->App->Win;
        File = Win->EditFile->GetTextFile();
        ASSERT_NE(File, nullptr);
        File->TextList()->Add(u"名前はまだ無い。");
        File->Modified = true;
    }
    void TearDown() override {
        Vcl_WriteFailureHook = nullptr;
        if (!Folder.empty()) ::chmod(Folder.c_str(), 0755);
        OnErrorMessage = nullptr;
        T.reset();
        TDialogWindowTest::TearDown();
    }
    void ExpectToldNotReported(const RShownDialog& Seen, const String& Reason) {
        ASSERT_TRUE(Seen.Shown) << "no dialog came up";
        EXPECT_EQ(Reports, 0) << "an error report was raised";
        EXPECT_NE(Seen.Title, u"エラー発生");
        EXPECT_EQ(Seen.Mes.find(u"作者に送信"), String::npos) << StringToUtf8(Seen.Mes);
        EXPECT_EQ(Seen.Mes, u"「" + Doc + u"」を保存できませんでした。" + Reason) << StringToUtf8(Seen.Mes);
        EXPECT_TRUE(Seen.Inked) << "the dialog's picture on the screen holds no text";
        EXPECT_TRUE(Seen.Grabbed);
        // Nothing lost: the document keeps its text and stays modified, the file its old text.
        EXPECT_TRUE(File->Modified);
        EXPECT_EQ(File->TextList()->Items(), (AString{u"吾輩は猫である。", u"名前はまだ無い。"}));
        EXPECT_EQ(ReadAll(StringToUtf8(Doc)), "吾輩は猫である。\n");
    }

    std::unique_ptr<ShellTestApp> T;
    TWin* Win = nullptr;
    TEditTextFile* File = nullptr;
    String Doc;
    std::string Folder;
    int Reports = 0;
};

TEST_F(SaveFailureWindow, SaveIntoAReadOnlyFolderShowsTheFileAndTheReason) {
    ASSERT_EQ(::chmod(Folder.c_str(), 0555), 0);
    RShownDialog Seen;
    GrabNextDialog(Seen, "save_read_only_folder.png");
    {
        // Root writes into any folder: the folder's permission is checked as a user's.
        WithoutPermissionOverride AsUser;
        ExecuteCommand(Win, cmFileSave);
    }
    Vcl_SetModalDialogHook(nullptr);
    ExpectToldNotReported(Seen, u"書き込む権限がありません（読み取り専用のファイルか、権限のない場所です）。");
}

TEST_F(SaveFailureWindow, AutomaticSaveIntoAFullDiskShowsTheFileAndTheReason) {
    File->Option()->AutoSave = true;
    RShownDialog Seen;
    GrabNextDialog(Seen, "autosave_full_disk.png");
    Vcl_WriteFailureHook = [] { return ENOSPC; };
    Win->EditFile->TimerAutoSaveEvent(File);
    Vcl_WriteFailureHook = nullptr;
    Vcl_SetModalDialogHook(nullptr);
    ExpectToldNotReported(Seen, u"ディスクの空き容量が足りません。");
    // With room again the next automatic save writes it.
    Win->EditFile->TimerAutoSaveEvent(File);
    EXPECT_FALSE(File->Modified);
}

}  // namespace
