// The commands' questions. Until the facade has these dialogs every question is cancelled, so the
// commands that ask change nothing.

#include "editing/Edit_WorkEditAsk.h"

#include "dialogs/Form_Execute.h"
#include "layout/Edit_WinBase.h"
#include "parts/Form_Parts.h"

namespace EditAsk {

bool Integer(TWinBase*, const String&, const String&, const String&, int32_t&) { return false; }
bool Color(TWinBase*, const String&, const String&, TAlphaColor, TAlphaColor, TAlphaColor&) { return false; }
bool LineProperty(TWinBase*, const String&, const String&, const String&, RLineProperty&) { return false; }
bool List(TWinBase*, const String&, const String&, const String&, int32_t&) { return false; }
bool OkCancel(TWinBase* Win, const String& Mes) {
    return ExecuteDialogOkCancel(Win ? Win->Form() : nullptr, Mes);
}
bool Rubi(TWinBase*, const String&, const String&, String&) { return false; }
bool Keikakomi(TWinBase*, int32_t&, int32_t&) { return false; }
bool Text(TWinBase*, const String&, const String&, const TStringList*, bool, String&) { return false; }
bool Memo(TWinBase*, const String&, const String&, String&) { return false; }

}  // namespace EditAsk
