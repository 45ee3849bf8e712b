#pragma once
// The toolkit's application object: its title, the message loop, activation and shutdown.
//
// The program runs one GUI application object. Tools and tests that start without one get it
// from Vcl_EnsureApplication; without a display the application runs headless (the "offscreen"
// platform), so the clipboard and the local socket of the single instance still work.

#include <functional>
#include <string>

#include "platform/Vcl_ToolApplication.h"
#include "platform/Vcl_Types.h"

// Creates the toolkit's application object when there is none yet. Safe to call often.
void Vcl_EnsureApplication();
// Runs the message loop until the application terminates; the loop's exit code.
int Vcl_RunApplication();
// Called with the message of an exception that escaped a window event (the event is dropped and
// the loop goes on); without a handler the message goes to standard error.
void Vcl_SetOnUnhandledException(std::function<void(const String& Message)> handler);
// True once an application object exists.
bool Vcl_HasApplication();

// The application's current title. Until it is set, the program file's name without folder
// and extension with every character after the first in lower case ("Vellumo3" for
// ".../Vellumo3", "Test_base" for ".../test_base").
String Vcl_ApplicationTitle();
void Vcl_SetApplicationTitle(const String& title);

// Full name of the running program file ("/opt/vellumo3/Vellumo3").
String Vcl_ExeFileName();
// The command-line parameters 1 to n of this start (without the program's own name).
AString Vcl_CommandLineParameters();

// Hands Proc to the main thread's message loop: it runs there after the messages already
// waiting, never inside this call. Safe to call from any thread. Without an application object,
// or once it is ending, Proc is dropped (nothing would run it).
void Vcl_RunOnMainThread(std::function<void()> Proc);
// Runs the window messages that are waiting, then returns.
void Vcl_ProcessMessages();
// Ends the message loop after the current message; nothing more is shown.
void Vcl_TerminateApplication();
// True when there is no application object or it is ending.
bool Vcl_IsTerminated();
// Called when the application becomes active / inactive; an empty function removes the handler.
void Vcl_SetOnActivate(std::function<void()> handler);
void Vcl_SetOnDeactivate(std::function<void()> handler);
