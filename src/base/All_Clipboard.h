#pragma once
// The system clipboard as the program uses it, the program-wide error event through which
// routines report the faults they catch, and the message of the failures a writer meets.

#include <functional>

#include "platform/Vcl_Types.h"

// Caption (a short Japanese title), the routine's name ("Class.Method" or the routine's own
// name) and the failure's message.
using EErrorMessage = std::function<void(const String& Caption, const String& RoutineName, const String& ErrorMessage)>;

// Set once at program start by the application object to its error handler (which shows the
// message and offers to mail an error report). A raiser calls it only when it is set and carries
// on after it returns.
extern EErrorMessage OnErrorMessage;
// Calls OnErrorMessage when it is set.
void RaiseErrorMessage(const String& Caption, const String& RoutineName, const String& ErrorMessage);

// A failure the writer meets rather than a fault of the program (a full disk, a read-only folder,
// a settings file that cannot be read): shown as a plain message naming the file and the reason,
// never as the error report. Set by the application object to its message dialog; a raiser calls
// it only when it is set (tests record it, an automatic save's retries keep quiet).
using EFailureMessage = std::function<void(const String& Message)>;
extern EFailureMessage OnFailureMessage;
// Calls OnFailureMessage when it is set.
void ShowFailureMessage(const String& Message);

// True when the clipboard offers text.
bool All_HasClipboardText();
// Puts Text on the clipboard as Unicode text; false when the clipboard did not take it (the
// caller must not act as if it had: a cut then deletes nothing).
bool All_TextToClipboard(const String& Text);
// The clipboard's text, or the empty text when it offers none. A failure to read is reported
// through the error event ("クリップボードエラー") and gives the empty text.
String All_TextFromClipboard();
