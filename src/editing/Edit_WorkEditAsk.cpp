// The commands' questions, each one routine of the dialog facade.
//
// A cancelled question writes nothing back. The colour and line-property answers go to the
// application's colour history, and the regular colours edited in either dialog are kept. Tests
// answer with the facade's script (TDialogScript).

#include "editing/Edit_WorkEditAsk.h"

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Execute.h"
#include "layout/Edit_WinBase.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"

namespace EditAsk {

namespace {

TForm* Owner(TWinBase* Win) { return Win ? Win->Form() : nullptr; }

RDialogInfo Info(const String& Title, const String& Mes, const String& Unit = String()) {
    RDialogInfo I;
    I.BigTitle = Title;
    I.Mes = Mes;
    I.UnitStr = Unit;
    return I;
}

}  // namespace

bool Integer(TWinBase* Win, const String& Title, const String& Mes, const String& Unit, int32_t& Value) {
    int32_t V = Value;
    if (!ExecuteDialogNumberInteger(Owner(Win), Info(Title, Mes, Unit), V)) return false;
    Value = V;
    return true;
}

bool Color(TWinBase* Win, const String& Title, const String& Mes, TAlphaColor SampleText, TAlphaColor SampleBack,
           TAlphaColor& Color) {
    TAppOption& App = AppOption();
    AGridColor Regular = App.ColorRegular, History = App.ColorHistory;
    TAlphaColor C = Color;
    // The sample text shows only when exactly one sample colour is given: the colour being chosen
    // takes the other part (text on the given back, or back behind the given text).
    const String Sample = (SampleText == 0) != (SampleBack == 0) ? String(u"あ漢Ａ■") : String();
    if (!ExecuteDialogColor(Owner(Win), Title, Mes, Sample, SampleText, SampleBack, Regular, History, C)) return false;
    App.ReflectRegularHistoryColor(Regular, C);
    Color = C;
    return true;
}

bool LineProperty(TWinBase* Win, const String& Title, const String& Mes, const String& Sample, RLineProperty& Value) {
    TAppOption& App = AppOption();
    AGridColor Regular = App.ColorRegular, History = App.ColorHistory;
    RLineProperty L = Value;
    if (!ExecuteDialogLineProperty(Owner(Win), Info(Title, Mes), Sample, Regular, History, L)) return false;
    App.ReflectRegularHistoryColor(Regular, L.Color);
    Value = L;
    return true;
}

bool List(TWinBase* Win, const String& Title, const String& Mes, const String& ItemCommaText, int32_t& Index) {
    RDialogInfo I = Info(Title, Mes);
    I.ItemCommaText = ItemCommaText;
    int32_t V = Index;
    if (!ExecuteDialogListBox(Owner(Win), I, V)) return false;
    Index = V;
    return true;
}

bool OkCancel(TWinBase* Win, const String& Mes) { return ExecuteDialogOkCancel(Owner(Win), Mes); }

bool Rubi(TWinBase* Win, const String& FontName, const String& Base, String& Rubi) {
    String R = Rubi;
    if (!ExecuteDialogRubi(Owner(Win), FontName, Base, R)) return false;
    Rubi = R;
    return true;
}

bool Keikakomi(TWinBase* Win, int32_t& IndentHankakuLength, int32_t& JizumeHankakuLength) {
    int32_t I = IndentHankakuLength, J = JizumeHankakuLength;
    if (!ExecuteDialogKeikakomi(Owner(Win), I, J)) return false;
    IndentHankakuLength = I;
    JizumeHankakuLength = J;
    return true;
}

bool Text(TWinBase* Win, const String& Title, const String& Mes, const TStringList* History, bool Short,
          String& Value) {
    TStringList H;
    if (History) H.AddStrings(*History);
    String T = Value;
    const RDialogInfo I = Info(Title, Mes);
    if (!(Short ? ExecuteDialogStringShort(Owner(Win), I, &H, T) : ExecuteDialogString(Owner(Win), I, &H, T)))
        return false;
    Value = T;
    return true;
}

bool Memo(TWinBase* Win, const String& Title, const String& Mes, String& Value) {
    TStringList Lines;
    Lines.SetText(Value);
    if (!ExecuteDialogMemo(Owner(Win), Info(Title, Mes), Lines)) return false;
    String T;
    for (int32_t I = 0; I < Lines.Count(); ++I) T += (I ? u"\r\n" : u"") + Lines[I];
    Value = T;
    return true;
}

}  // namespace EditAsk
