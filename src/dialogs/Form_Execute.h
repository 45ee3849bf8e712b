#pragma once
// The dialog facade: the only way the rest of the program opens a dialog. Each routine makes
// the caller's form the dialog's owner, marks that a dialog is running, runs it and returns its
// answer.
//
// So far the facade shows its messages in the desktop's own message box; the program's drawn
// message dialog takes its place behind the same routines.

#include <cstdint>

#include "platform/Vcl_Types.h"

class TForm;  // a window of the program (the window layer's form)

// The dialogs the facade is running, counted: a dialog opened from inside another one adds a
// level, so the flag stays true until the outermost dialog returns and no key reaches an editor
// under a dialog that is still open. Read it as a Boolean.
struct RDialogExecuting {
    int32_t Depth = 0;
    explicit operator bool() const { return Depth > 0; }
};
extern RDialogExecuting DialogExecuting;

// Counts one running dialog for its lifetime (also when the dialog throws).
class TDialogExecutingScope {
public:
    TDialogExecutingScope() { ++DialogExecuting.Depth; }
    ~TDialogExecutingScope() { --DialogExecuting.Depth; }
    TDialogExecutingScope(const TDialogExecutingScope&) = delete;
    TDialogExecutingScope& operator=(const TDialogExecutingScope&) = delete;
};

// A message with a close button, owned by Owner (the application when null).
void ExecuteDialogMes(TForm* Owner, const String& Mes);
// A question with OK and Cancel; true when the user chose OK.
bool ExecuteDialogOkCancel(TForm* Owner, const String& Mes);
// A question with Yes and No; true when the user chose Yes.
bool ExecuteDialogYesNo(TForm* Owner, const String& Mes);
