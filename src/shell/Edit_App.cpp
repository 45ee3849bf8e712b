// - `TEditApp(IniFileName)`: empty = `All_IniFileName()`. Installs its `TAppOption` with
//   `SetAppOption`, the error event, the document dialogs (through the facade) and the editor's
//   undo. `OnApplicationTerminate` (default `All_TerminateApplication`) is how it stops the
//   program.
// - `ExecuteStartup(Parameters)` runs once (the main form's first show passes `StartParamTexts`).
//   It reads the application ini file and hands the dialog animation (on/off and kind) to the
//   dialogs, which keep their own copy.
// - The error event is the application services' error report (`ErrorMessageAndSendMailFeedback`).
// - "Reboot.txt" is outside input: after reading, it is deleted, and the installer named on its
//   last line only when it lies inside the program's temp folder (`IsFileInsideFolder`: the file's
//   folder and the temp folder resolved with `weakly_canonical`, links and ".." followed; the file
//   name itself must be a name).
// - New windows are placed from the manager's active window; while the desktop has activated none
//   (start-up, a window shown but not focused yet) the application's current window is made the
//   active one first (`AddEditForm`).
// - `WindowClose` closes a form through the form's own `Close` (close query, then the manager hides
//   the main form or frees a further window after the event).
// - `Terminate` closes from the last window down; a window whose documents refuse to close stops it
//   (`Terminating` false again, the remaining windows open).
// - The application's activation (the platform's state signal): active, the current window's caret
//   flashes; inactive, its menus close and its caret is held shown. Its end (destructor) first
//   offers the day's typed count (`ShowMessageInputCharCountOneDay`), so the ini keeps the offer's
//   time.
// - A window stored without documents reopens its file bar through `ChangeSidebar` (the window's
//   choice of bar) when `ShowFilebarWithoutFile` is on.
// - The options' `OnReflect` is set to the drawing layer's `ReflectAppOptionToDrawing` and run once
//   at construction; `RefreshChangeAppOptionWinStyle` runs it before applying a change.

#include "shell/Edit_App.h"

#include <filesystem>
#include <system_error>

#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_DateTime.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "editing/Edit_Undo.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_StartPhase.h"
#include "platform/Vcl_String.h"
#include "settings/All_Registry.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"
#include "shell/Form_Edit.h"

TEditApp* EditApp = nullptr;

namespace {

TFormEdit* EditForm(int32_t FormIndex) {
    return SdiManager ? dynamic_cast<TFormEdit*>(SdiManager->GerSdiForm(FormIndex)) : nullptr;
}

// The switch words of the command line: "/q" ends the program, "/r" reopens after an update.
// Letter case counts ("/Q" is no switch). Any other argument, an absolute path included, is a file.
Char SwitchOf(const String& Param) {
    if (Param.size() != 2 || Param[0] != u'/') return 0;
    const Char C = Param[1];
    return C == u'q' || C == u'r' ? C : 0;
}

// A file named on the command line, relative to the folder the program was started in.
String CommandLineFileName(const String& Param) { return Param.empty() ? Param : AbsoluteFileName(Param); }

// A new window is placed from the manager's active window. Before the desktop activated any (the
// start-up, a window shown but not yet focused) that is the application's current window.
void AddEditForm(bool ExecuteShow, TWin* Current) {
    if (!SdiManager->ActiveForm() && Current)
        if (auto* Form = dynamic_cast<TFormSdi*>(Current->Form())) SdiManager->SetActive(Form);
    SdiManager->AddForm(ExecuteShow);
}

}  // namespace

bool IsFileInsideFolder(const String& FileName, const String& Folder) {
    namespace fs = std::filesystem;
    if (FileName.empty() || Folder.empty()) return false;
    std::error_code Error;
    const fs::path File = fs::path(StringToUtf8(FileName));
    // The file's folder with its links resolved; the file itself may be a link (deleting it
    // removes only the link).
    const fs::path Parent = fs::weakly_canonical(File.parent_path(), Error);
    if (Error) return false;
    const fs::path Root = fs::weakly_canonical(fs::path(StringToUtf8(Folder)), Error);
    if (Error || File.filename().empty() || File.filename() == "." || File.filename() == "..") return false;
    // Each part of the folder must stand in the file's folder in turn; the walk along the file's
    // folder never steps past its end (a folder text's trailing "/" is an empty part of its own).
    auto ParentPart = Parent.begin();
    for (auto RootPart = Root.begin(); RootPart != Root.end(); ++RootPart) {
        if (RootPart->empty()) continue;
        if (ParentPart == Parent.end() || *RootPart != *ParentPart) return false;
        ++ParentPart;
    }
    return true;
}

TEditApp::TEditApp(const String& IniFileName) {
    const TStartPhase Phase(spSettings);
    EditApp = this;
    FBooting = true;
    FIsFirstShow = true;
    ReadUserInfoResistry();
    FIniFileName = IniFileName.empty() ? All_IniFileName() : IniFileName;
    FIniFile = std::make_unique<TMemIniFile>(FIniFileName);
    FOption = std::make_unique<TAppOption>(FIniFile.get());
    SetAppOption(FOption.get());
    // The drawing layer keeps copies of a few options: they follow every read and change.
    FOption->OnReflect = [](const TAppOption& Option) { ReflectAppOptionToDrawing(Option); };
    FOption->Reflect();
    // Lists are cleared only when the writer confirms.
    FOption->OnConfirm = [this](const String& Mes) { return ExecuteDialogOkCancel(Win ? Win->Form() : nullptr, Mes); };
    FCustUi.Init();
    All_SetOnActivate([this] { ApplicationActivate(); });
    All_SetOnDeactivate([this] { ApplicationDeactivate(); });
    StyleTabIndexForPopupMenu = -1;
    OnErrorMessage = [this](const String& Caption, const String& RoutineName, const String& Message) {
        ErrorMessageAndSendMailFeedback(Caption, RoutineName, Message);
    };
    OnFailureMessage = [this](const String& Message) { ExecuteDialogMes(Win ? Win->Form() : nullptr, Message); };
    // The documents ask and tell through the dialog facade and keep the editor's undo history.
    SetEditTextFileDialogs([](const String& Mes) { return ExecuteDialogOkCancel(nullptr, Mes); },
                           [](const String& Mes) { ExecuteDialogMes(nullptr, Mes); });
    InstallEditUndo();
    LoadEmojiIni();
    OnApplicationTerminate = [] { All_TerminateApplication(); };
}

TEditApp::~TEditApp() {
    // A start that handed its documents to the running instance never read the settings: it
    // offers no count, and the options (never read) write nothing at their end.
    // The count is offered before the options are written, so the time it was offered is kept.
    try {
        if (FOptionRead) ShowMessageInputCharCountOneDay();
    } catch (const std::exception&) {
        // The program is ending: a count program that cannot start loses nothing.
    }
    All_SetOnActivate(nullptr);
    All_SetOnDeactivate(nullptr);
    OnErrorMessage = nullptr;
    OnFailureMessage = nullptr;
    SetAppOption(nullptr);
    // The options write the ini file a last time, then the ini object goes.
    FOption.reset();
    FIniFile.reset();
    if (EditApp == this) EditApp = nullptr;
}

void TEditApp::ApplicationActivate() {
    if (Win) TimerFlashCaretStart(Win);
}

void TEditApp::ApplicationDeactivate() {
    if (!Win || !Win->EditMenu) return;
    // A menu left open would float above the other program.
    Win->EditMenu->HideAllMenu();
    TimerFlashCaretHold(Win, true);
}

void TEditApp::StopApplication() {
    Win = nullptr;
    if (OnApplicationTerminate) OnApplicationTerminate();
}

void TEditApp::ReadUserInfoResistry() {
    const TStartPhase Phase(spSecrets);
    UserInfo = ReadUserInfo(nullptr, false);
    ReadUserSecretsLater([Self = std::weak_ptr<TEditApp*>(FSelf)](const RUserInfo& Keys) {
        const std::shared_ptr<TEditApp*> App = Self.lock();
        if (!App) return;
        // A key the writer typed in the meantime is newer than the stored one.
        RUserInfo& Info = (*App)->UserInfo;
        if (Info.ChatGptApiKeyText.empty()) Info.ChatGptApiKeyText = Keys.ChatGptApiKeyText;
        if (Info.GeminiApiKeyText.empty()) Info.GeminiApiKeyText = Keys.GeminiApiKeyText;
    });
    UserInfo.SupportIdText.clear();
    if (!UserInfo.UserMailaddressText.empty()) {
        try {
            UserInfo.SupportIdText = All_SupportIdText(UserInfo.UserMailaddressText);
        } catch (const std::exception&) {
            // Without the computer's name there is no support id; the support dialog asks again.
        }
    }
}

void TEditApp::WriteUserInfoResistry() { WriteUserInfo(UserInfo); }

void TEditApp::NotAvailable() { ExecuteDialogMes(Win ? Win->Form() : nullptr, u"コーディング中につき未実装です🙇"); }

// --- Start-up ----------------------------------------------------------------------------------

void TEditApp::ExecuteStartup(const TStringList& Parameters) {
    if (!FIsFirstShow) return;
    FIsFirstShow = false;
    {
        const TStartPhase Phase(spSettings);
        FOption->ReadIniAppOption();
        FOptionRead = true;
        // The dialogs keep their own copy of the animation choice: without it a writer who
        // switched the animation off would see it again after every start.
        DialogAnimationEnable = FOption->DialogAnimationEnable;
        DialogAnimationKind = FOption->DialogAnimationKind;
    }
    if (!Win) return;
    if (Parameters.Count() == 0) {
        switch (FOption->AppStartKind) {
            case askLast: OpenLastWindowFiles(FOption->LastWindowFiles); break;
            case askNew: Win->EditFile->NewFile(); break;
            case askNone: break;
        }
        return;
    }
    for (int32_t i = 0; i < Parameters.Count(); ++i) {
        const String& Param = Parameters[i];
        const Char Switch = SwitchOf(Param);
        if (Switch == u'q') {
            StopApplication();
            return;
        }
        if (Switch == u'r') {
            if (!OpenRebootFiles() && Win) Win->EditFile->NewFile();
        } else if (Win) {
            Win->EditFile->LoadFile(CommandLineFileName(Param), etResearch);
        }
    }
    if (!Win) return;
    if (Win->EditFile->FileCount() == 0) {
        Win->RefreshWindowLayout(FOption->NewFileWindowLayout);
        Win->ReflectWinStyle(false, false, false, false, false);
    } else if (Win->EditFile->FileCount() >= 2) {
        Win->EditFile->ChangeFileIndex(0);
    }
}

void TEditApp::OpenLastWindowFiles(const ALastWindowFile& LastWindowFiles) {
    if (!SdiManager) return;
    TFormSdi* Main = SdiManager->MainForm();
    if (Main) Main->Hide();
    for (size_t i = 0; i < LastWindowFiles.size(); ++i) {
        const RLastWindowFile& Last = LastWindowFiles[i];
        // A further window makes its window object the current one as it is made.
        if (i >= 1) AddEditForm(false, Win);
        if (!Win) break;
        TEditFile& Files = *Win->EditFile;
        if (!Last.FileNamesWithPathWithExt.empty()) {
            for (const String& Name : Last.FileNamesWithPathWithExt) {
                if (Name.empty()) Files.NewFile();
                else Files.LoadFile(Name, etResearch);
            }
            Files.ChangeFileIndex(Last.FileIndex);
            Win->RefreshWindowLayout(Last.WindowLayout);
        } else if (Last.FileIndex != 0) {
            Win->RefreshWindowLayout(Last.WindowLayout);
            // A window without documents shows the file bar when the writer left it open.
            if (FOption->ShowFilebarWithoutFile)
                Win->ChangeSidebar(sbFile, true);
            else
                Win->ReflectWinStyle(false, false, false, false, true);
        } else {
            Files.NewFile();
            Win->RefreshWindowLayout(Last.WindowLayout);
        }
    }
    if (Main) Main->Show();
    for (int32_t i = 1; SdiManager && i < SdiManager->FormCount(); ++i)
        if (TFormSdi* Form = SdiManager->GerSdiForm(i)) Form->Show();
    // The captions were set while fewer windows existed: each numbers its window now.
    RefreshWindowCaptionbar();
}

bool TEditApp::OpenRebootFiles() {
    const String FileName = All_TempPath(true) + RebootFileName;
    if (!FileExists(FileName)) return false;
    bool Result = false;
    String Installer;
    try {
        TStringList Lines;
        TEncodeKind Kind = etUTF8;
        All_LoadStringsFromFile(FileName, &Lines, Kind);
        if (Lines.Count() > 0) {
            Installer = Lines[Lines.Count() - 1];
            Lines.Delete(Lines.Count() - 1);
            ALastWindowFile Windows;
            for (int32_t i = 0; i < Lines.Count(); ++i) {
                RLastWindowFile Window;
                // A damaged line opens no window of its own; the others open as written.
                if (IniTextToLastWindowFile(Window, Lines[i])) Windows.push_back(Window);
            }
            OpenLastWindowFiles(Windows);
            Result = true;
        }
    } catch (const std::exception& E) {
        ErrorMessageAndSendMailFeedback(u"文字リストエラー", u"TEditApp.ExecuteStartup", Utf8ToString(E.what()));
        Result = false;
    }
    All_DeleteFile(FileName);
    // "Reboot.txt" is outside input: only an installer the update left in the program's own
    // temp folder is deleted, never a file the text names elsewhere.
    if (IsFileInsideFolder(Installer, All_TempPath(false))) All_DeleteFile(Installer);
    return Result;
}

void TEditApp::LoadFileParamTexts(const TStringList& ParamTexts) {
    if (ParamTexts.Count() == 0 || !Win) return;
    for (int32_t i = 0; i < ParamTexts.Count(); ++i) Win->EditFile->LoadFile(ParamTexts[i], etResearch);
    if (Win->EditFile->FileCount() > 0) Win->EditFile->ChangeFileIndex(Win->EditFile->FileCount() - 1);
}

// --- The windows -------------------------------------------------------------------------------

ALastWindowFile TEditApp::GetLastWindowFiles() const {
    ALastWindowFile Result;
    if (!SdiManager) return Result;
    for (int32_t i = 0; i < SdiManager->FormCount(); ++i) {
        TFormEdit* Form = EditForm(i);
        if (!Form || !Form->Win()) continue;
        TEditFile& Files = *Form->Win()->EditFile;
        RLastWindowFile Last;
        Last.WindowLayout = GetFormWindowLayout(Form->Handle());
        Last.FileIndex = Files.FileIndex();
        for (int32_t f = 0; f < Files.FileCount(); ++f)
            Last.FileNamesWithPathWithExt.push_back(
                Files.IsNewEmpty(f) ? String() : Files.TextFileList()->TextFile(f)->FileNameWithPathWithExt());
        Result.push_back(Last);
    }
    return Result;
}

void TEditApp::ReflectAppStartKind() {
    if (FLastWindowFilesReflected || FOption->AppStartKind != askLast) return;
    FOption->LastWindowFiles = GetLastWindowFiles();
    FLastWindowFilesReflected = true;
    FOption->WriteIniAppOption();
}

void TEditApp::RefreshWindowCaptionbar() {
    if (!SdiManager) return;
    for (int32_t i = 0; i < SdiManager->FormCount(); ++i) {
        TFormEdit* Form = EditForm(i);
        if (!Form || !Form->Win()) continue;
        const TEditTextFile* Doc = Form->Win()->EditFile->GetTextFile();
        Form->CaptionbarChange(Doc ? Doc->FileNameWithoutPathWithExt() : String());
    }
}

void TEditApp::WindowAddFileNew(bool MakeNewFile) {
    if (!SdiManager) return;
    AddEditForm(true, Win);
    if (MakeNewFile && Win) Win->EditFile->NewFile();
    RefreshWindowCaptionbar();
}

void TEditApp::WindowAddFile(const String& FileName) {
    if (!SdiManager) return;
    AddEditForm(true, Win);
    if (!Win) return;
    Win->EditFile->LoadFile(FileName, etResearch);
    RefreshWindowCaptionbar();
    if (Win && Win->Form()) Win->Form()->BringToFront();
}

void TEditApp::WindowChange(int32_t FormIndex) {
    if (!SdiManager || FormIndex < 0 || FormIndex >= SdiManager->FormCount()) return;
    SdiManager->ChangeForm(FormIndex);
    if (TFormEdit* Form = EditForm(FormIndex)) Win = Form->Win();
}

bool TEditApp::WindowClose(int32_t FormIndex) {
    if (!Win || !SdiManager) return true;
    const int32_t CountBefore = SdiManager->FormCount();
    WindowChange(FormIndex);
    if (!Win->EditFile->LastFileCloseTerminating && !Win->EditFile->CloseAllFile()) return false;
    WindowChange(FormIndex);
    if (CountBefore >= 2 || FOption->LastFileCloseTerminate) {
        // The close runs the form's own close: the window manager hides the main form while
        // others remain and frees a further window once it is closed.
        if (TFormEdit* Form = EditForm(FormIndex)) Form->Close();
    }
    if (CountBefore == 1 || SdiManager->FormCount() == 0) {
        StopApplication();
    } else {
        TFormEdit* Last = EditForm(SdiManager->FormCount() - 1);
        Win = Last ? Last->Win() : nullptr;
        RefreshWindowCaptionbar();
    }
    return true;
}

void TEditApp::Terminate() {
    FTerminating = true;
    ReflectAppStartKind();
    for (int32_t i = SdiManager ? SdiManager->FormCount() - 1 : -1; i >= 0; --i) {
        if (!WindowClose(i)) {
            FTerminating = false;
            return;
        }
        if (All_IsTerminated()) return;
    }
    if (!All_IsTerminated()) StopApplication();
}

// --- Settings and queries ----------------------------------------------------------------------

void TEditApp::RefreshChangeAppOptionWinStyle(bool ExecuteAnalyze) {
    FOption->Reflect();
    if (Win) {
        FOption->StyleList().UpdateWinStyle(Win->WinStyle);
        // The tab marks take their colours from the options only when set: a changed mark colour
        // shows at once, not at the next save or tab switch.
        if (Win->EditFile)
            for (int32_t i = 0; i < Win->EditFile->FileCount(); ++i) Win->EditFile->RefreshFileTabMark(i);
        if (TWork* Main = Win->MainWork()) {
            Main->WorkStyle = Win->WinStyle.WorkStyles[wpMain];
            if (Main->TextFile) Main->TextFile->Option()->FileStyleName = Win->WinStyle.StyleName;
            Win->ReflectWinStyle(ExecuteAnalyze, false, true, false, true);
        }
    }
    FOption->WriteIniAppOption();
}

bool TEditApp::IsRegularFile(const String& FileName) const {
    // Letter case counts, as in file names.
    for (int32_t i = 0; i < FOption->FileRegularTexts.Count(); ++i)
        if (FOption->FileRegularTexts[i] == FileName) return true;
    return false;
}

int32_t TEditApp::GetStyleTabIndex() const {
    return Win ? FOption->StyleTabList().Find(Win->WinStyle.StyleName) : -1;
}

void TEditApp::AddInputCharCount(int32_t AddCharCount) {
    TAppOption& O = Option();
    const RDate Now = Today ? Today() : GetTodayDate();
    const bool NoDate = O.InputCharCountLastDate.Year <= 0;
    if (NoDate || GetDayNo(Now) > GetDayNo(O.InputCharCountLastDate)) {
        O.InputCharCountOneDay = 0;
        O.InputCharCountLastDate = Now;
        O.InputCharCountLastTime = MakeTime(0, 0);
    }
    O.InputCharCountOneDay += AddCharCount;
}

void TEditApp::LoadEmojiIni(const String& FileName) {
    FEmojiIniTexts.Clear();
    FEmojiCategoryTexts.Clear();
    FEmojiArrayTexts.clear();
    const String Name = FileName.empty() ? All_ExePath() + u"Emoji.ini" : FileName;
    if (!FileExists(Name)) return;
    TEncodeKind Kind = etUTF8N;
    if (All_LoadStringsFromFile(Name, &FEmojiIniTexts, Kind) < 0) return;
    for (int32_t I = 0; I < FEmojiIniTexts.Count(); ++I) {
        if (FEmojiIniTexts[I].empty()) continue;
        TStringList Items;
        Items.SetCommaText(FEmojiIniTexts[I]);
        if (Items.Count() == 0) continue;
        FEmojiCategoryTexts.Add(Items[0]);
        Items.Delete(0);
        FEmojiArrayTexts.push_back(std::move(Items));
    }
}

String TEditApp::Emoji(int32_t Category, int32_t Index) const {
    if (Category < 0 || Category >= static_cast<int32_t>(FEmojiArrayTexts.size())) return String();
    const TStringList& L = FEmojiArrayTexts[static_cast<size_t>(Category)];
    return Index >= 0 && Index < L.Count() ? L[Index] : String();
}
