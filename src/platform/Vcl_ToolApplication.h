#pragma once
// The application object of a small program without windows of its own (the mail tool), and
// the one message box such a program may show.
//
// A message box needs a display: with one, the toolkit's widget application is made; without
// one the program runs on a plain core application (the desktop's secret store answers through
// it), and the caller tells the user on standard error instead.

#include <string>

#include "platform/Vcl_Types.h"

// Whether the X display named by DISPLAY can be reached, for a program that runs on the xcb
// platform (the toolkit aborts the process when it cannot open it). False with a reason, one line
// in Japanese and English, when DISPLAY is unset or empty, or names a display of this machine
// whose socket does not answer; a display on another host is left to the toolkit.
bool Vcl_XDisplayReachable(std::string& Reason);

// Makes the application object once (Argc and Argv must live as long as it does): a widget
// application when a display can be reached (an X display that answers, or a Wayland display
// without X), else a core application. True when windows can be shown.
bool Vcl_StartToolApplication(int& argc, char** argv);

// Loads the toolkit's own translation of its dialogs (the file dialogs' labels and buttons, the
// message boxes' buttons) for LocaleName ("ja_JP"), or for the desktop's language when it is
// empty, replacing the one loaded before. Needs the application object. False when the toolkit
// has no translation for that language (its dialogs then stay in English).
bool Vcl_LoadToolkitTranslation(const String& LocaleName = String());

// Shows a warning message box with a close button, centred on the screen, until the user closes
// it. False, with nothing shown, when no window can be shown.
bool Vcl_ShowToolMessage(const String& caption, const String& text);
