#include "dialogs/Form_Execute.h"

#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"

RDialogExecuting DialogExecuting;

// Forms do not yet hand out their window handles; the message box centres on the active window.

void ExecuteDialogMes(TForm* /*Owner*/, const String& Mes) {
    const TDialogExecutingScope Running;
    Vcl_ShowMessageDialog(Vcl_ApplicationTitle(), Mes, nullptr);
}

bool ExecuteDialogOkCancel(TForm* /*Owner*/, const String& Mes) {
    const TDialogExecutingScope Running;
    return Vcl_ShowConfirmDialog(Vcl_ApplicationTitle(), Mes, nullptr);
}

bool ExecuteDialogYesNo(TForm* /*Owner*/, const String& Mes) {
    const TDialogExecutingScope Running;
    return Vcl_ShowYesNoDialog(Vcl_ApplicationTitle(), Mes, nullptr);
}
