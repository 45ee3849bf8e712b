/*
 * Passes clipboard text to and from the platform layer, turning a standard exception during a read
 * or write into an error event plus an empty or false result.
 */
#include "base/All_Clipboard.h"

#include <exception>

#include "platform/Vcl_Clipboard.h"
#include "platform/Vcl_String.h"

EErrorMessage OnErrorMessage;

void RaiseErrorMessage(const String& Caption, const String& RoutineName, const String& ErrorMessage) {
    // Calling an empty std::function throws std::bad_function_call, so an unset handler has to be
    // skipped.
    if (OnErrorMessage) OnErrorMessage(Caption, RoutineName, ErrorMessage);
}

EFailureMessage OnFailureMessage;

void ShowFailureMessage(const String& Message) {
    if (OnFailureMessage) OnFailureMessage(Message);
}

bool All_HasClipboardText() { return Vcl_HasClipboardText(); }

bool All_TextToClipboard(const String& Text) {
    try {
        // A refusal returned as false raises no event; the handler below reports exceptions alone.
        return Vcl_SetClipboardText(Text);
    } catch (const std::exception& e) {
        RaiseErrorMessage(u"クリップボードエラー", u"All_TextToClipboard", Utf8ToString(e.what()));
        return false;
    }
}

String All_TextFromClipboard() {
    String result;
    try {
        // With no text on offer, result stays empty and nothing is reported.
        if (Vcl_HasClipboardText()) result = Vcl_GetClipboardText();
    } catch (const std::exception& e) {
        RaiseErrorMessage(u"クリップボードエラー", u"All_TextFromClipboard", Utf8ToString(e.what()));
        result.clear();
    }
    return result;
}
