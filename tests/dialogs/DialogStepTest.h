#pragma once
// For tests that run a dialog in its steps (load, act on the parts, store) without the modal run.

#include <memory>

#include "base/Unit_Cust.h"
#include "parts/Parts_Edit.h"
#include "platform/Vcl_Application.h"

namespace dialogstep {

// A dialog of the class with the dialogs' colour set, as the facade gives it.
template <class T>
std::unique_ptr<T> MakeDialog() {
    Vcl_EnsureApplication();
    auto D = std::make_unique<T>(nullptr);
    D->SetCust(DialogCust);
    return D;
}

// Typing over the whole text of a field.
inline void Type(TPartsEdit* Field, const String& Text) {
    Field->SelectAll();
    Field->Input(Text);
}

}  // namespace dialogstep
