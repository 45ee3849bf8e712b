#pragma once
// All_File, block three: everything that reaches outside the process. The application object's
// few services, opening files, folders and addresses with the desktop's programs, starting other
// programs (the support mail tool among them), the single running instance with the hand-over of
// a later start's command line, downloads and the update-server files.
//
// Programs are started with argument lists, never through a shell. Downloads replace their file
// only when they succeed. An installer is started only when its SHA-256 matches the checksum the
// update server publishes as the second line of the version file (see All_CheckUpdate).

#include <cstdint>
#include <functional>

#include "base/Unit_Type.h"
#include "platform/Vcl_StringList.h"

// --- State set when the program starts.

// The command-line parameters 1 to n of this start (the program's own name not included).
extern TStringList StartParamTexts;
// The look of the current desktop generation (rounded borders, the current icon metrics); always
// true here.
extern bool IsWindows11;
// The folder of the maker's download server, ending in "/soft/download/"; every update-server
// file name is appended to it. HTTPS, so that the version file and its checksum are the maker's.
extern String UpdateFolderAddress;

// --- Application services.
String All_ApplicationTitle();
void All_ProcessMessages();
// Ends the application after the current message without showing the main form.
void All_TerminateApplication();
void All_SetOnActivate(std::function<void()> Handler);
void All_SetOnDeactivate(std::function<void()> Handler);
// True when the application object is missing or ending.
bool All_IsTerminated();

// --- The desktop and other programs.

// Elapsed seconds, caption and message of a wait for an output file.
using EExecuteProgress = std::function<void(int32_t ElapsedSeconds, const String& Caption, const String& Message)>;

// Opens a file or folder with its associated program, or a web address ("http", "https") with
// the browser. Other address schemes are refused. No result.
void All_ShellOpen(const String& Target);
// Opens the default mail program on a new message to Address.
void All_MailTo(const String& Address);
// Opens FileName with its associated program, or, when Parameters are given or the file is a
// program, starts it with Parameters as its arguments (one item each, passed as they are) in the
// file's folder. With Wait it first waits, up to 180 seconds, for the file to hold data (a
// print-to-file driver writing it), calling OnProgress between polls. A name enclosed in double
// quotes is taken without them. False for an empty name or when nothing could be started.
bool All_ExecuteFile(const String& FileName, const AString& Parameters = {}, bool Wait = false,
                     const EExecuteProgress& OnProgress = nullptr);
bool All_OpenFile(const String& FileName);
// The support mail tool "VlSupport" in the program's folder, with the body file and the subject
// as its two arguments: waits 500 ms (messages run first), then starts it without waiting.
void All_StartSupportTool(const String& BodyFileName, const String& Subject);
// A body file name for the support tool that no file has yet: "Feedback-" + the minute + a
// serial + ".txt" in the program's temp folder. Each report or feedback gets its own, so one
// being sent is never overwritten; the tool deletes it once the mail went out.
String All_NewSupportBodyFileName();
// The program and arguments that All_StartSupportTool starts.
void All_SupportToolCommand(const String& BodyFileName, const String& Subject, String& Program, AString& Arguments);

// --- The single running instance.

// The single-instance test at start-up, under the application's title at that moment. The first
// start takes the lock and gets false. A later start hands its parameters (StartParamTexts,
// file names made absolute: All_HandOverParameters) to the running instance's main window, whose
// class is WindowClassName, and gets true once that window took them: the caller then ends this
// process. When the running instance has no such window listening, the result is false and the
// start goes on as a further instance.
bool All_IsAlreadyRunning(const String& WindowClassName);
// Called by the first instance's main window once it exists: from now on the parameters of every
// later start reach OnHandOver on the main thread, each whole (a name may hold any character),
// file names absolute; none for a start without parameters. The window opens each file as a
// document and shows itself. False when the socket cannot be made.
// Gives up being the running instance (the lock and the listener), so that a program started
// now becomes the running instance.
void All_ReleaseSingleInstance();
bool All_ListenForLaterStarts(const String& WindowClassName, std::function<void(const AString& Params)> OnHandOver);
// The parameters as a later start hands them over: the switches "/q" and "/r" (any case) as they
// are, every other parameter a file name made absolute against this process's working folder, so
// that the running instance opens the file the user named here, not one in its own folder.
AString All_HandOverParameters(const TStringList& Params);
// The text form of a list of parameters: each followed by CR LF.
String All_HandOverText(const TStringList& Params);

// --- Downloads and the update server.

// Bounds of downloaded bodies: a larger body fails its download and nothing of it is kept.
inline constexpr int64_t DownloadMaxBytes = 64ll << 20;           // any file (a web page)
inline constexpr int64_t VersionFileMaxBytes = 4096;              // the version file
inline constexpr int64_t InformationFileMaxBytes = 1ll << 20;     // the news text
inline constexpr int64_t InstallerMaxBytes = 512ll << 20;         // an installer
inline constexpr int32_t InstallerTimeoutSeconds = 30 * 60;

// Downloads Url (HTTPS only, also after redirects) with "nocache=" + the local time in seconds
// since 1970 appended as a query parameter ("?", or "&" when Url already has a query) into
// FileName, taking at most MaxBytes. True on success; on any failure false, and FileName is left
// as it was; Reason (when given) then says why in the writer's words.
bool All_DownloadFile(const String& Url, const String& FileName, int64_t MaxBytes = DownloadMaxBytes,
                      int32_t TimeoutSeconds = 60, bool AllowHttp = false, String* Reason = nullptr);
// Fetches Prefix + "version.txt" from the update folder. True when its first line, as a number,
// is above CurrentVersion; LatestVersion gets that line. A second line holding a SHA-256 (64 hex
// digits) is kept as the checksum of the installer of that version (All_UpdateInstallerSha256).
// When no version could be told (no answer, an error status, a file without a version number),
// FailureReason (when given) says why in the writer's words; it is empty when the check worked,
// so that a failed check is never taken for "up to date".
bool All_CheckUpdate(const String& Prefix, const String& CurrentVersion, String& LatestVersion,
                     String* FailureReason = nullptr);
// The installer checksum of the last version file read; empty when it had none.
String All_UpdateInstallerSha256();
// Downloads the update-server file named like FileName into FileName and opens it: 0 opened,
// 1 not downloaded, 2 downloaded but not opened. The file is opened only when its SHA-256 equals
// the checksum of the last version file; otherwise it stays where it is (result 2).
int32_t All_DownloadAndOpen(const String& FileName);
// The news text of the update server (Prefix + "information.txt"), every line followed by
// CR LF; empty on any failure.
String All_InformationText(const String& Prefix);
// The title of a web page: the text after "<title>" up to "</title>" on the first line that
// holds "<title>" (exact lower case); empty when the page cannot be fetched. The page may be
// http or https: it is only read for its title (every other download takes https only).
String All_HtmlTitle(const String& Url);
// The support id: the decimal CRC-32 (10 digits, zero-padded) of the computer's name followed by
// MailAddress, upper-cased. Throws std::runtime_error when the computer's name cannot be read.
String All_SupportIdText(const String& MailAddress);
