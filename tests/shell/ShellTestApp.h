#pragma once
// The program's start-up state for shell tests: a user of its own (home, data, config and the
// runtime folder of the single instance in a scratch folder), the application object, the window
// manager of editor windows and the main form, as the program makes them. The program's end is
// counted instead of stopping the test's message loop; documents' questions are answered Cancel
// and their messages recorded.

#include <unistd.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "base/All_Clipboard.h"
#include "base/All_FileProcess.h"
#include "document/Edit_TextFile.h"
#include "parts/Form_Sdi.h"
#include "platform/Vcl_Application.h"
#include "parts/Parts_Buttonbar.h"
#include "platform/Vcl_Timer.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Win.h"
#include "shell/Form_Edit.h"

class ShellScratchUser {
public:
    ShellScratchUser() {
        for (const char* Name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const char* Old = ::getenv(Name);
            FSaved.emplace_back(Name, Old ? std::optional<std::string>(Old) : std::nullopt);
        }
        ::setenv("HOME", Folder.path.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (Folder + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (Folder + "/config").c_str(), 1);
        ::mkdir((Folder + "/run").c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", (Folder + "/run").c_str(), 1);
        ::mkdir((Folder + "/docs").c_str(), 0755);
    }
    ~ShellScratchUser() {
        for (const auto& [Name, Value] : FSaved) {
            if (Value) ::setenv(Name.c_str(), Value->c_str(), 1);
            else ::unsetenv(Name.c_str());
        }
    }
    // A document of the scratch user: the full name.
    String Document(const std::string& Name, const std::string& Text = "本文\n") const {
        const std::string Path = Folder + "/docs/" + Name;
        std::ofstream(Path, std::ios::binary) << Text;
        return Utf8ToString(Path);
    }
    TempFolder Folder{"vellumo-shell-"};

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

class ShellTestApp {
public:
    ShellTestApp() {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
        App = std::make_unique<TEditApp>();
        App->OnApplicationTerminate = [this] { ++Ended; };
        SetEditTextFileDialogs([](const String&) { return false; },
                               [this](const String& Mes) { Messages.push_back(Mes); });
        // A failure the writer meets (a settings file or an export that cannot be written) is
        // recorded with the documents' messages.
        OnFailureMessage = [this](const String& Mes) { Messages.push_back(Mes); };
        // The windows' file dialogs answer through FileDialogs, which a test may change at any
        // time; by default every message is recorded and every question refused.
        FileDialogs.Mes = [this](const String& Mes) { Messages.push_back(Mes); };
        FileDialogs.OkCancel = [this](const String& Mes) { Messages.push_back(Mes); return false; };
        FileDialogs.MessageFileName = [this](const String& Mes, const String&, bool) { Messages.push_back(Mes); };
        FileDialogs.ConfirmFileName = [this](const String& Mes, const String&, TDialogButtonKind Kind, bool) {
            Messages.push_back(Mes);
            return Kind == dkClose ? mrFileOk : mrFileCancel;
        };
        FileDialogs.OpenDialogMulti = [](const String&, const String&, const String&, const String&) { return AString(); };
        FileDialogs.SaveDialog = [](const String&, const String&, const String&, const String&) { return String(); };
        FileDialogs.SaveOption = [](RSaveOptionDialogOption&) { return false; };
        FileDialogs.DocumentInfoView = [](const RDocumentInfo&) {};
        FileDialogs.ScenarioInfoView = [](const RScenarioInfo&) {};
        SetEditFileDialogsFactory([this](TWin*) {
            TEditFileDialogs D;
            D.Mes = [this](const String& M) { FileDialogs.Mes(M); };
            D.OkCancel = [this](const String& M) { return FileDialogs.OkCancel(M); };
            D.MessageFileName = [this](const String& M, const String& F, bool S) { FileDialogs.MessageFileName(M, F, S); };
            D.ConfirmFileName = [this](const String& M, const String& F, TDialogButtonKind K, bool S) {
                return FileDialogs.ConfirmFileName(M, F, K, S);
            };
            D.OpenDialogMulti = [this](const String& T, const String& F, const String& Fi, const String& E) {
                return FileDialogs.OpenDialogMulti(T, F, Fi, E);
            };
            D.SaveDialog = [this](const String& T, const String& F, const String& Fi, const String& E) {
                return FileDialogs.SaveDialog(T, F, Fi, E);
            };
            D.SaveOption = [this](RSaveOptionDialogOption& O) { return FileDialogs.SaveOption(O); };
            D.DocumentInfoView = [this](const RDocumentInfo& I) { FileDialogs.DocumentInfoView(I); };
            D.ScenarioInfoView = [this](const RScenarioInfo& I) { FileDialogs.ScenarioInfoView(I); };
            return D;
        });
        Sdi = std::make_unique<TSdiManager>(
            [](TForm* Owner) { return std::unique_ptr<TForm>(new TFormEdit(Owner)); });
        Sdi->OnTerminate = [this] { ++Ended; };
        Main = std::make_unique<TFormVellumo3Main>(nullptr);
        Sdi->SetMainForm(Main.get());
    }
    ~ShellTestApp() {
        // As the program ends: the windows, the manager, the application object.
        Sdi.reset();
        Main.reset();
        App.reset();
        OnFailureMessage = nullptr;
        SetEditTextFileDialogs(nullptr, nullptr);
        SetEditFileDialogsFactory(nullptr);
    }
    // The program's start with these command-line parameters: the main form's first show.
    void Start(const std::vector<String>& Params = {}) {
        StartParamTexts.Clear();
        for (const String& P : Params) StartParamTexts.Add(P);
        Main->Show();
        Vcl_ProcessMessages();
        StartParamTexts.Clear();
    }
    TFormEdit* Form(int32_t Index) const { return dynamic_cast<TFormEdit*>(Sdi->GerSdiForm(Index)); }
    // The full names of a window's documents in tab order ("" for a new document).
    static std::vector<String> Documents(const TWin* Win) {
        std::vector<String> Names;
        const TEditFile& Files = *Win->EditFile;
        for (int32_t i = 0; i < Files.FileCount(); ++i)
            Names.push_back(Files.TextFileList()->TextFile(i)->IsNew ? String()
                                                                      : Files.TextFileList()->TextFile(i)->FileNameWithPathWithExt());
        return Names;
    }

    // Whether the window's toolbar button of Command can be pressed; nothing when the bar has no
    // such button (this header is also used by the benchmarks, without the test framework).
    static std::optional<bool> ToolbarButtonEnabled(const TWin* Win, TCommand Command) {
        TPartsButtonbar* Bar = Win->EditParts ? Win->EditParts->Toolbar : nullptr;
        for (int32_t i = 0; Bar && i < Bar->ButtonCount(); ++i)
            if (Bar->GetButtonCommandNo(i) == Command) return Bar->GetButtonEnable(i);
        return std::nullopt;
    }

    ShellScratchUser User;
    std::unique_ptr<TEditApp> App;
    std::unique_ptr<TSdiManager> Sdi;
    std::unique_ptr<TFormVellumo3Main> Main;
    int Ended = 0;
    std::vector<String> Messages;
    TEditFileDialogs FileDialogs;
};
