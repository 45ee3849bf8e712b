#pragma once
// Making the parts of the dialogs: each with its name (the key of its hint text), caption and
// the settings the dialogs share, in creation order (the order of Tab moves).

#include "parts/Form_Parts.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Screen.h"

#include <cmath>

// Truncation toward zero of a pixel measure (as the dialogs' layouts count).
inline int32_t TruncPx(double V) { return static_cast<int32_t>(std::trunc(V)); }

template <class T>
T* CreateDialogParts(TFormParts* Form, const String& Name, const String& Caption) {
    T* P = Form->CreatePartsOf<T>();
    P->Name = Name;
    P->Caption = Caption;
    return P;
}

// A check box with its caption to the right of the square.
TPartsCheck* CreateDialogCheck(TFormParts* Form, const String& Name, const String& Caption);
// A chooser label, left-aligned, with its items.
TPartsLabelDrop* CreateDialogLabelDrop(TFormParts* Form, const String& Name, const String& Caption,
                                       const String& ItemsCommaText);
// A number field with up and down buttons and a unit.
TPartsEditNumber* CreateDialogNumber(TFormParts* Form, const String& Name, const String& Caption, const String& Unit,
                                     int32_t Min, int32_t Max, int32_t Value);
// A part's own colour set with its line space ratio changed.
void ReflectPartsLineSpace(TPartsBase* Parts, float Ratio);
// A copy of a dialog's colour set for its parts: FontName (the dialog's when empty), FontSize in
// points and the half line space (kept when negative), its measures computed again.
RCust DialogPartsCust(const RCust& DialogCust, const String& FontName, float FontSize, float HalfLineSpaceRatio);
// A copy of the form's colour set in a font, size and line space (the item dialogs' parts).
void ReflectPartsFont(TPartsBase* Parts, const RCust& FormCust, const String& FontName, float FontSize,
                      float HalfLineSpaceRatio);
// The memo's text as the item dialogs return it: every line followed by CR LF.
String DialogMemoText(const TPartsMemo& Memo);
// A part's rectangle from (Left, Top) to Right, as high as its line height.
void SetPartsLineRect(TPartsBase* Parts, int32_t Left, int32_t Top, int32_t Right);
