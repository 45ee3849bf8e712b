/*
 * Reads and writes the clipboard's text through Qt, ensuring the application object before each
 * access because QGuiApplication's clipboard depends on it.
 */
#include "platform/Vcl_Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

#include <stdexcept>

#include "platform/Vcl_Application.h"

namespace {

QClipboard* Clipboard() {
    Vcl_EnsureApplication();
    return QGuiApplication::clipboard();
}

}  // namespace

bool Vcl_HasClipboardText() {
    QClipboard* clipboard = Clipboard();
    if (!clipboard) return false;
    const QMimeData* data = clipboard->mimeData();
    return data && data->hasText();
}

bool Vcl_SetClipboardText(const String& text) {
    QClipboard* clipboard = Clipboard();
    if (!clipboard) return false;
    const QString value = QString::fromStdU16String(text);
    clipboard->setText(value);
    // setText reports no result, so reading the text back is the test of success.
    return clipboard->text() == value;
}

String Vcl_GetClipboardText() {
    QClipboard* clipboard = Clipboard();
    if (!clipboard) throw std::runtime_error("the clipboard is not available");
    // Qt gives an empty string when no text is offered.
    return clipboard->text().toStdU16String();
}
