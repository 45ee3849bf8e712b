#pragma once
// TEditApp: the one application object of the editor. It lives from before the main form to
// after the last window, and is reached through EditApp. It owns the application options on the
// application ini file, the user information, the UI colour set and the flags that tell the rest
// of the program whether it boots, prints or terminates. Win always names the window object of
// the active editor window (nullptr before the first and after the last).
//
// Start-up (ExecuteStartup, on the main form's first show) reads the options and opens what the
// command line names: every argument is a file, except the exact switch words "/q" (end now) and
// "/r" (reopen the windows stored in "Reboot.txt" before an update), in any letter case. Without
// arguments it reopens the last windows (askLast), makes a new document (askNew) or opens nothing
// (askNone).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Unit_Cust.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "base/Unit_TypeRecord.h"
#include "dialogs/Form_DialogTypes.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_CommandMenu.h"

class TAppOption;
class TMemIniFile;
class TWin;

class TEditApp {
public:
    // The options live on IniFileName (the program's ini file when empty); nothing is read yet.
    explicit TEditApp(const String& IniFileName = String());
    TEditApp(const TEditApp&) = delete;
    TEditApp& operator=(const TEditApp&) = delete;
    // Writes the options a last time.
    virtual ~TEditApp();

    RUserInfo UserInfo;
    // The active window's object.
    TWin* Win = nullptr;

    const String& IniFileName() const { return FIniFileName; }
    TAppOption& Option() const { return *FOption; }
    // True from creation until the first editor window has been laid out.
    bool Booting() const { return FBooting; }
    void SetBooting(bool Value) { FBooting = Value; }
    bool Printing() const { return FPrinting; }
    void SetPrinting(bool Value) { FPrinting = Value; }
    bool PdfPrinting() const { return FPdfPrinting; }
    void SetPdfPrinting(bool Value) { FPdfPrinting = Value; }
    const RCust& CustUi() const { return FCustUi; }
    void SetCustUi(const RCust& Value) { FCustUi = Value; }
    int32_t StyleTabIndexForPopupMenu = -1;
    bool Terminating() const { return FTerminating; }

    // The start-up sequence; its body runs on the first call only. Parameters are the command
    // line (program name excluded).
    void ExecuteStartup(const TStringList& Parameters);
    // Files handed over by a later start, opened in the active window; the last becomes current.
    void LoadFileParamTexts(const TStringList& ParamTexts);
    // The open windows and their documents now.
    ALastWindowFile GetLastWindowFiles() const;
    // Stores the open windows for the next start (askLast only), once per run.
    void ReflectAppStartKind();
    void RefreshWindowCaptionbar();

    // Further windows, switching and closing.
    void WindowAddFileNew(bool MakeNewFile);
    void WindowAddFile(const String& FileName);
    void WindowChange(int32_t FormIndex);
    // Closes one window with its documents; false when a document refused.
    bool WindowClose(int32_t FormIndex);
    // Quits: stores the open windows, then closes them from the last; a refusal stops it there.
    void Terminate();

    // Stores the active window's style, applies it again and writes the options.
    void RefreshChangeAppOptionWinStyle(bool ExecuteAnalyze);
    bool IsRegularFile(const String& FileName) const;
    // The active window's style in the style tab; -1 when absent.
    int32_t GetStyleTabIndex() const;
    // The mail address at once; the AI keys later, when the secret store answers (a locked store
    // waits for its password): the start never waits for it.
    void ReadUserInfoResistry();
    void WriteUserInfoResistry();
    void NotAvailable();
    // The program-wide error event: caption, routine and the exception's message. Asks the writer
    // in the error dialog; on yes, writes a report of its own name in the "Temp" folder (the
    // user's home folder shown as "~") and hands it to the support tool, which deletes it once
    // sent. Never raises.
    void ErrorMessageAndSendMailFeedback(const String& Caption, const String& RoutineName, const String& Message);
    // The report body the error handler writes (CR LF lines), without the version line's file.
    // Starts the support tool on a body file (All_StartSupportTool unless a test replaces it).
    std::function<void(const String& BodyFileName, const String& Subject)> OnStartSupportTool;
    // The installer's download and opening (All_DownloadAndOpen unless a test replaces it).
    std::function<int32_t(const String& FileName)> OnDownloadAndOpen;
    static String ErrorReportText(const String& Caption, const String& RoutineName, const String& Message,
                                  const String& BugReport);

    // Application services of the commands.
    // The update check: a newer version on the update server is offered; taken, every modified
    // document of every window is saved first (asked once; a failed save stops the update), the
    // restart list written and the checked installer downloaded and opened; then the program ends
    // normally so the installer can replace it.
    void CheckUpdate();
    void Version();
    RVersion GetVersion() const;
    void SupportDialog();
    // The maker's web pages of the help menu (help, trouble-shooting, home, the X page): each
    // address is a build setting; empty for any other command. OpenWebPage opens it in the browser.
    static String WebPageAddress(TCommand Command);
    void OpenWebPage(TCommand Command);
    void ShowMessageInputCharCountOneDay();
    std::function<RTime()> NowTime;  // the clock of the count message (the system's when empty)
    void EditEmojiRegular();
    // Registers a text as a fixed phrase under a caption the writer gives, without the markup of
    // the main pane's notations; refuses with a message when every place is taken.
    void AddPhrase(const String& Phrase);
    void EmojiCashFileClear();
    void KeyCustomize();
    void KeyCustomizeClear();
    void DateClockToggle();

    // The day's count of typed characters: a new day (by the system clock, or Today when set)
    // starts the count again; a clock set back to an earlier day does not.
    void AddInputCharCount(int32_t AddCharCount);
    std::function<RDate()> Today;

    // The emoji categories of "Emoji.ini" in the program folder (FileName for tests): one
    // category a non-empty line, a comma list whose first item names it. Without the file both
    // lists are empty.
    void LoadEmojiIni(const String& FileName = String());
    const TStringList& EmojiCategoryTexts() const { return FEmojiCategoryTexts; }
    const std::vector<TStringList>& EmojiArrayTexts() const { return FEmojiArrayTexts; }
    // Emoji Index of category Category, empty when either does not exist.
    String Emoji(int32_t Category, int32_t Index) const;

    // The diary (Edit_AppDiary.cpp): one year file "Diary" + year + ".txt" in the diary folder
    // (DiaryPath; when empty, "Diary/" in the default document folder, stored back), made once
    // with a header line and ten empty lines a day, never rewritten. Failures go to the error
    // report and the lists are then null. The year is DiaryYear, 0 standing for today's (stored).
    String GetDiaryPath();
    String GetDiaryFileName();
    void MakeDiary(const String& FileName);
    // The day headers of the year file, a day with text as "■" + header + its first line; sets
    // the active window's FDiarybarTodayIndex (-1 when today has no header). Owned here.
    TStringList* GetDiaryDateTextList();
    // "2025年", "2026年", ... of the year files present, sorted. Owned here.
    TStringList* GetDiaryYearTextList();
    // Opens the year's document in the active window (its style, the caret after today's header,
    // the diary bar with WithDiarybar), or closes it when open (with WithDiarybar only while the
    // diary bar shows; otherwise the bar is shown).
    void LoadDiaryFile(bool WithDiarybar);
    void CloseDiaryFile();
    // The year file's name without making anything (the close check of a document).
    String DiaryYearFileName() const;
    // Every window that shows the diary bar lays its days out again from the year file (a saved
    // entry gets its mark), keeping where the bar stands.
    void RefreshDiarybars();
    // Today for the diary: Today when set, else the system's; and its header date text.
    RDate DiaryToday() const;
    String DiaryTodayText() const;

    // How the program stops (the application's terminate unless a test replaces it).
    std::function<void()> OnApplicationTerminate;

private:
    void OpenLastWindowFiles(const ALastWindowFile& LastWindowFiles);
    bool OpenRebootFiles();
    void StopApplication();
    void ApplicationActivate();
    void ApplicationDeactivate();
    int32_t DiaryYear();
    String DiaryFolderName() const;

    std::unique_ptr<TMemIniFile> FIniFile;
    std::unique_ptr<TAppOption> FOption;
    String FIniFileName;
    RCust FCustUi;
    bool FBooting = true;
    bool FPrinting = false;
    bool FPdfPrinting = false;
    bool FIsFirstShow = true;
    bool FOptionRead = false;  // the settings file was read (the start ran)
    bool FLastWindowFilesReflected = false;
    bool FTerminating = false;
    TStringList FEmojiIniTexts;
    TStringList FEmojiCategoryTexts;
    std::vector<TStringList> FEmojiArrayTexts;
    std::unique_ptr<TStringList> FDiaryDateTexts;
    std::unique_ptr<TStringList> FDiaryYearTexts;
    // Lets an answer of the secret store that comes after this object is gone find nothing.
    std::shared_ptr<TEditApp*> FSelf = std::make_shared<TEditApp*>(this);
};

// The application object; set while it exists.
extern TEditApp* EditApp;

// The editor's version: shown, mailed with reports and compared with the update server's.
inline constexpr const Char* EditorVersionText = u"3.0043";

// The name of the update hand-over file in the program's temp folder.
inline constexpr const Char* RebootFileName = u"Reboot.txt";
// True when FileName lies inside Folder (links and ".." resolved); the installer named in
// "Reboot.txt" is deleted only then.
bool IsFileInsideFolder(const String& FileName, const String& Folder);
