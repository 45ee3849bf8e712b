/*
 * Keeps the program's one caret as a single shared record and draws nothing. Vcl_CreateCaret comes
 * first, since showing and moving do nothing without an owner; creating again replaces the former
 * caret.
 */
#include "platform/Vcl_Caret.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

struct RCaret {
    void* Owner = nullptr;
    TRect Rect;
    bool Shown = false;
};

RCaret caret;

}  // namespace

bool Vcl_CaretExists() { return caret.Owner != nullptr; }

void* Vcl_CaretOwner() { return caret.Owner; }

void Vcl_CreateCaret(void* Window, int32_t Width, int32_t Height) {
    if (Window == nullptr) return;
    caret = RCaret{Window, TRect{0, 0, Width, Height}, false};
}

void Vcl_DestroyCaret() { caret = RCaret(); }

void Vcl_ShowCaret(bool Shown) {
    if (Vcl_CaretExists()) caret.Shown = Shown;
}

bool Vcl_CaretShown() { return caret.Shown; }

bool Vcl_SetCaretPos(int32_t X, int32_t Y) {
    if (!Vcl_CaretExists()) return false;
    // The size is carried over from the old rectangle: a 2 × 16 caret moved to (10, 20) becomes
    // 10, 20, 12, 36.
    caret.Rect = TRect{X, Y, X + caret.Rect.Right - caret.Rect.Left, Y + caret.Rect.Bottom - caret.Rect.Top};
    return true;
}

TRect Vcl_CaretRect() { return caret.Rect; }

int32_t Vcl_CaretFlashTime() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 500;
    return QGuiApplication::styleHints()->cursorFlashTime();
}
