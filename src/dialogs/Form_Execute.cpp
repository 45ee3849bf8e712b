#include "dialogs/Form_Execute.h"

#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"

bool DialogExecuting = false;

void ExecuteDialogMes(TForm* Owner, const String& Mes) {
    // Forms do not yet hand out their window handles; the message box centres on the active window.
    (void)Owner;
    DialogExecuting = true;
    Vcl_ShowMessageDialog(Vcl_ApplicationTitle(), Mes, nullptr);
    DialogExecuting = false;
}

bool ExecuteDialogOkCancel(TForm* Owner, const String& Mes) {
    (void)Owner;
    DialogExecuting = true;
    const bool ok = Vcl_ShowConfirmDialog(Vcl_ApplicationTitle(), Mes, nullptr);
    DialogExecuting = false;
    return ok;
}
