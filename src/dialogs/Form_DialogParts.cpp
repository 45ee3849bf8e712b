// DialogPartsCust is the one maker of a part's colour set in a font and size, used by every
// dialog. The browse buttons' U+ED43 (an open folder) and the printer button's U+E713 come from
// the program's icon set; the icon sheet test reads the dialogs' sources for them.

#include "dialogs/Form_DialogParts.h"

TPartsCheck* CreateDialogCheck(TFormParts* Form, const String& Name, const String& Caption) {
    auto* P = CreateDialogParts<TPartsCheck>(Form, Name, u"");
    P->CheckCaption = Caption;
    return P;
}

TPartsLabelDrop* CreateDialogLabelDrop(TFormParts* Form, const String& Name, const String& Caption,
                                       const String& ItemsCommaText) {
    auto* P = CreateDialogParts<TPartsLabelDrop>(Form, Name, Caption);
    P->Alignment = amTentuki;
    if (!ItemsCommaText.empty()) P->ReflectOption(ItemsCommaText, nullptr, 0);
    return P;
}

TPartsEditNumber* CreateDialogNumber(TFormParts* Form, const String& Name, const String& Caption, const String& Unit,
                                     int32_t Min, int32_t Max, int32_t Value) {
    auto* P = CreateDialogParts<TPartsEditNumber>(Form, Name, Caption);
    P->UnitStr = Unit;
    P->UpDownButtonVisible = true;
    P->Min = Min;
    P->Max = Max;
    P->SetNumberInteger(Value);
    return P;
}

void ReflectPartsLineSpace(TPartsBase* Parts, float Ratio) {
    RCust C = Parts->Cust();
    C.ReflectLineSpace(Ratio);
    Parts->SetCust(C);
}

RCust DialogPartsCust(const RCust& DialogCust, const String& FontName, float FontSize, float HalfLineSpaceRatio) {
    RCust C = DialogCust;
    if (!FontName.empty()) C.FontName = FontName;
    C.FontSize = FontSize;
    if (HalfLineSpaceRatio >= 0) C.HalfLineSpaceRatio = HalfLineSpaceRatio;
    C.CalcOption();
    return C;
}

void ReflectPartsFont(TPartsBase* Parts, const RCust& FormCust, const String& FontName, float FontSize,
                      float HalfLineSpaceRatio) {
    RCust C = FormCust;
    C.FontName = FontName;
    C.FontSize = FontSize;
    C.HalfLineSpaceRatio = HalfLineSpaceRatio;
    Parts->SetCust(C);
}

String DialogMemoText(const TPartsMemo& Memo) {
    String Text;
    for (const String& Line : Memo.Texts()) Text += Line + u"\r\n";
    return Text;
}

void SetPartsLineRect(TPartsBase* Parts, int32_t Left, int32_t Top, int32_t Right) {
    Parts->SetAllRect(TRect{Left, Top, Right, Top + Parts->Cust().LineHeight});
}
