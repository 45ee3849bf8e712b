#pragma once
// Runs a dialog modally under the timer test clock: once the dialog is up, the slide-in is let
// finish, the test acts on the running dialog with the toolkit's own input events, and the waits
// of a pressed button pass. A dialog the action did not end is ended with NoResult, so a
// missing result fails the test instead of hanging it.

#include <functional>

#include "dialogs/Form_Dialog.h"
#include "parts/FormEvents.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Timer.h"

namespace dialogtest {

inline constexpr TModalResult NoResult = -1;

struct TManualClock {
    TManualClock() { Vcl_SetManualTimerClock(true); }
    ~TManualClock() {
        Vcl_SetModalDialogHook(nullptr);
        Vcl_SetManualTimerClock(false);
    }
};

// Sets the hook for the next modal run; Act runs inside it. SlideIn: the milliseconds let pass
// before Act (the slide-in of a small dialog ends well within the default).
inline void OnNextRun(std::function<void(TFormDialog&)> Act, int32_t SlideIn = 5000) {
    Vcl_SetModalDialogHook([Act = std::move(Act), SlideIn] {
        TFormDialog* Dialog = RunningDialog();
        if (!Dialog) return;
        Vcl_AdvanceTimerClock(SlideIn);
        Act(*Dialog);
        Vcl_AdvanceTimerClock(1000);
        if (RunningDialog() == Dialog && Dialog->ModalRunning() && !Dialog->ResultPending())
            Dialog->SetModalResult(NoResult);
    });
}

inline TPoint Centre(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

inline void Click(TFormDialog& D, TPoint P) {
    formtest::Move(D, P.X, P.Y);
    formtest::Press(D, P.X, P.Y);
    formtest::Release(D, P.X, P.Y);
}

inline void Key(TFormDialog& D, int QtKey, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    formtest::KeyDown(D, QtKey, Mods);
    formtest::KeyUp(D, QtKey, Mods);
}

}  // namespace dialogtest
