#pragma once
// The system clipboard, Unicode text only.

#include "platform/Vcl_Types.h"

// True when the clipboard offers text.
bool Vcl_HasClipboardText();
// Puts Text on the clipboard as Unicode text; true when the clipboard holds it afterwards.
bool Vcl_SetClipboardText(const String& text);
// The clipboard's text; empty when it offers none. Throws std::runtime_error when the clipboard
// cannot be reached at all (no application object can be made).
String Vcl_GetClipboardText();
