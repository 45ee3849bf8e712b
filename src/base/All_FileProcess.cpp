#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>

#include "base/All_Timer.h"
#include "base/Unit_Ango.h"
#include "base/Unit_Str.h"
#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_Download.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Process.h"
#include "platform/Vcl_SingleInstance.h"
#include "platform/Vcl_String.h"

TStringList StartParamTexts;
bool IsWindows11 = true;
String IconFontName;
// The maker's download location is a setting of the build (CMake: VELLUMO_UPDATE_ADDRESS).
String UpdateFolderAddress = Utf8ToString(VELLUMO_UPDATE_ADDRESS);

namespace {

// The lock name the single-instance test used, so that the main window listens under the name
// of the start-up title even after the display title has been set.
String singleInstanceName;
String installerSha256;

// Sets the module state once, when the program starts, and empties the icon font at its end.
struct ModuleLife {
    ModuleLife() {
        for (const String& p : Vcl_CommandLineParameters()) StartParamTexts.Add(p);
        IconFontName = IsWindows11 ? u"Segoe Fluent Icons" : u"Segoe MDL2 Assets";
    }
    ~ModuleLife() { IconFontName.clear(); }
} moduleLife;

String HandOverName(const String& WindowClassName) {
    if (singleInstanceName.empty()) singleInstanceName = All_ApplicationTitle();
    return singleInstanceName + u"." + WindowClassName;
}

// Reads a downloaded UTF-8 text file; false when it cannot be read.
bool LoadUtf8Lines(const String& FileName, TStringList& Lines) {
    TEncodeKind kind = etUTF8N;
    return All_LoadStringsFromFile(FileName, &Lines, kind) == 0;
}

bool IsSha256Text(const String& Text) {
    if (Text.size() != 64) return false;
    for (Char c : Text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

// Seconds since 1970-01-01 00:00 of the local date and time, counted as if it were UTC.
int64_t LocalUnixSeconds() {
    return static_cast<int64_t>(std::floor((Now() - UnixDateDelta) * 86400.0));
}

}  // namespace

// --- Application services ----------------------------------------------------------------------

String All_ApplicationTitle() { return Vcl_ApplicationTitle(); }

void All_ProcessMessages() { Vcl_ProcessMessages(); }

void All_TerminateApplication() { Vcl_TerminateApplication(); }

void All_SetOnActivate(std::function<void()> Handler) { Vcl_SetOnActivate(std::move(Handler)); }

void All_SetOnDeactivate(std::function<void()> Handler) { Vcl_SetOnDeactivate(std::move(Handler)); }

bool All_IsTerminated() { return Vcl_IsTerminated(); }

// --- The desktop and other programs ------------------------------------------------------------

void All_ShellOpen(const String& Target) {
    if (Target.empty()) return;
    All_ProcessMessages();
    if (Vcl_IsOpenableAddress(Target)) Vcl_OpenAddress(Target);
    else Vcl_OpenLocalFile(Target);
}

void All_MailTo(const String& Address) {
    All_ProcessMessages();
    Vcl_OpenMailAddress(Address);
}

bool All_ExecuteFile(const String& FileName, const AString& Parameters, bool Wait, const EExecuteProgress& OnProgress) {
    if (FileName.empty()) return false;
    String name = FileName;
    // Quotes kept the name whole on a command line; an argument list needs none.
    if (name.size() >= 2 && name.front() == u'"' && name.back() == u'"') name = name.substr(1, name.size() - 2);

    if (Wait) {
        const auto start = std::chrono::steady_clock::now();
        while (All_FileSize(name) == 0) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
            if (elapsed.count() > 180) break;
            if (OnProgress)
                OnProgress(static_cast<int32_t>(elapsed.count()), u"ファイルを出力しています...",
                           u"数十秒ほどかかる場合があります。");
            All_ProcessMessages();
            // A short pause between polls: polling without one would keep a processor busy for
            // as long as the other program takes to write the file (up to three minutes).
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    All_ProcessMessages();
    if (!Parameters.empty() || Vcl_IsProgramFile(name)) {
        String folder = All_FilePath(name);
        if (folder.size() > 1 && folder.back() == PathDelimiter) folder.pop_back();
        return Vcl_StartProgram(name, Parameters, folder);
    }
    if (Vcl_IsOpenableAddress(name)) return Vcl_OpenAddress(name);
    return Vcl_OpenLocalFile(name);
}

bool All_OpenFile(const String& FileName) { return All_ExecuteFile(FileName); }

void All_SupportToolCommand(const String& BodyFileName, const String& Subject, String& Program, AString& Arguments) {
    Program = All_ExePath() + u"VlSupport";
    Arguments = {BodyFileName, Subject};
}

String All_NewSupportBodyFileName() {
    static int32_t Serial = 0;
    const String Folder = All_TempPath(true);
    // The program's own date codes (a letter and its style): 20261215-1917.
    const String Stamp = FormatDateTimeText(u"y00m02d02-t16", GetTodayDate(), GetNowTime());
    for (;;) {
        const String Name = Folder + u"Feedback-" + Stamp + u"-" + IntToStr(++Serial) + u".txt";
        if (!FileExists(Name)) return Name;
    }
}

void All_StartSupportTool(const String& BodyFileName, const String& Subject) {
    All_Sleep(500);
    String program;
    AString arguments;
    All_SupportToolCommand(BodyFileName, Subject, program, arguments);
    All_ExecuteFile(program, arguments, false, nullptr);
}

// --- The single running instance ---------------------------------------------------------------

String All_HandOverText(const TStringList& Params) {
    String text;
    for (int32_t i = 0; i < Params.Count(); ++i) text += Params[i] + u"\r\n";
    return text;
}

AString All_HandOverParameters(const TStringList& Params) {
    AString parameters;
    for (int32_t i = 0; i < Params.Count(); ++i) {
        const String& p = Params[i];
        const bool isSwitch = SameText(p, u"/q") || SameText(p, u"/r");
        parameters.push_back(isSwitch ? p : AbsoluteFileName(p));
    }
    return parameters;
}

bool All_IsAlreadyRunning(const String& WindowClassName) {
    singleInstanceName = All_ApplicationTitle();
    if (Vcl_SingleInstanceLock(singleInstanceName)) return false;
    return Vcl_SingleInstanceHandOver(HandOverName(WindowClassName), All_HandOverParameters(StartParamTexts));
}

void All_ReleaseSingleInstance() {
    Vcl_SingleInstanceStopListening();
    if (!singleInstanceName.empty()) Vcl_SingleInstanceUnlock(singleInstanceName);
}

bool All_ListenForLaterStarts(const String& WindowClassName, std::function<void(const AString& Params)> OnHandOver) {
    return Vcl_SingleInstanceListen(HandOverName(WindowClassName), std::move(OnHandOver));
}

// --- Downloads and the update server -----------------------------------------------------------

bool All_DownloadFile(const String& Url, const String& FileName, int64_t MaxBytes, int32_t TimeoutSeconds,
                      bool AllowHttp, String* Reason) {
    const String separator = Url.find(u'?') == String::npos ? u"?" : u"&";
    return Vcl_DownloadFile(Url + separator + u"nocache=" + IntToStr(LocalUnixSeconds()), FileName, MaxBytes,
                            TimeoutSeconds, AllowHttp, Reason);
}

bool All_CheckUpdate(const String& Prefix, const String& CurrentVersion, String& LatestVersion,
                     String* FailureReason) {
    LatestVersion.clear();
    installerSha256.clear();
    bool result = false;
    String failure;
    try {
        const String fileName = All_TempPath(true) + Prefix + u"version.txt";
        if (All_DownloadFile(UpdateFolderAddress + Prefix + u"version.txt", fileName, VersionFileMaxBytes, 60, false,
                             &failure)) {
            TStringList lines;
            // The first line is the version number, digits only (a page of the server is none).
            const auto IsVersion = [](const String& Line) {
                const String Text = Trim(Line);
                return !Text.empty() && Text.size() <= 9 &&
                       std::all_of(Text.begin(), Text.end(), [](Char C) { return C >= u'0' && C <= u'9'; });
            };
            if (LoadUtf8Lines(fileName, lines) && lines.Count() > 0 && IsVersion(lines[0])) {
                LatestVersion = lines[0];
                result = TextToInt(CurrentVersion, 0) < TextToInt(LatestVersion, 0);
                if (lines.Count() > 1) {
                    const String sha = LowerCase(Trim(lines[1]));
                    if (IsSha256Text(sha)) installerSha256 = sha;
                }
            } else {
                failure = u"サーバーのバージョン情報を読み取れません。";
            }
            All_DeleteFile(fileName);
        }
    } catch (const std::exception&) {
        // No newer version can be told: the result reached so far stands.
        if (!result && failure.empty()) failure = u"バージョン情報を確認できません。";
    }
    if (FailureReason) *FailureReason = failure;
    return result;
}

String All_UpdateInstallerSha256() { return installerSha256; }

int32_t All_DownloadAndOpen(const String& FileName) {
    if (!All_DownloadFile(UpdateFolderAddress + All_FileNameWithoutPathWithExt(FileName), FileName, InstallerMaxBytes,
                          InstallerTimeoutSeconds))
        return 1;
    // Never start what the maker did not publish: the file stays for the user to look at.
    if (installerSha256.empty() || Vcl_FileSha256(FileName) != installerSha256) return 2;
    return All_ExecuteFile(FileName) ? 0 : 2;
}

String All_InformationText(const String& Prefix) {
    try {
        const String fileName = All_TempPath(true) + Prefix + u"information.txt";
        if (!All_DownloadFile(UpdateFolderAddress + Prefix + u"information.txt", fileName, InformationFileMaxBytes))
            return String();
        TStringList lines;
        const bool read = LoadUtf8Lines(fileName, lines);
        All_DeleteFile(fileName);
        return read ? lines.Text() : String();
    } catch (const std::exception&) {
        return String();
    }
}

String All_HtmlTitle(const String& Url) {
    try {
        const String fileName = All_TempPath(true) + u"HtmlUrl.txt";
        // A failed download must not read an earlier page left in the file.
        // Any web page the writer names, plain http too: only its title is shown.
        if (!All_DownloadFile(Url, fileName, DownloadMaxBytes, 60, true)) {
            All_DeleteFile(fileName);
            return String();
        }
        TStringList lines;
        const bool read = LoadUtf8Lines(fileName, lines);
        All_DeleteFile(fileName);
        if (!read) return String();
        for (int32_t i = 0; i < lines.Count(); ++i) {
            const String& line = lines[i];
            const size_t open = line.find(u"<title>");
            if (open == String::npos) continue;
            const size_t start = open + 7;
            const size_t close = line.find(u"</title>", start);
            return close == String::npos ? String() : line.substr(start, close - start);
        }
    } catch (const std::exception&) {
    }
    return String();
}

String All_SupportIdText(const String& MailAddress) {
    const String computer = Vcl_ComputerName();
    if (computer.empty()) throw std::runtime_error("the computer's name cannot be read");
    String digits = IntToStr(static_cast<int64_t>(TextChecksum(computer + MailAddress, true, false)));
    if (digits.size() < 10) digits.insert(0, 10 - digits.size(), u'0');
    return digits;
}
