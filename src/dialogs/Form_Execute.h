#pragma once
// The dialog facade: the only way the rest of the program opens a dialog. Each routine makes
// the caller's form the dialog's owner, marks that a dialog is running, runs it and returns its
// answer.
//
// So far the facade shows its messages in the desktop's own message box; the program's drawn
// message dialog takes its place behind the same routines.

#include "platform/Vcl_Types.h"

class TForm;  // a window of the program (the window layer's form)

// True while a routine of this module runs a dialog. A plain flag, not a counter: a dialog that
// opens another one finds it cleared when the inner one returns.
extern bool DialogExecuting;

// A message with a close button, owned by Owner (the application when null).
void ExecuteDialogMes(TForm* Owner, const String& Mes);
// A question with OK and Cancel; true when the user chose OK.
bool ExecuteDialogOkCancel(TForm* Owner, const String& Mes);
