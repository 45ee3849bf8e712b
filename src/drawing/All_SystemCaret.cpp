// There is no system caret on Linux: Vcl_Caret keeps a record of the one caret (owner, rectangle,
// shown) for the input method and accessibility. The desktop's blink time is never changed (it
// would change every program of the user): SystemCaretBlinkTime takes the user's cursor flash time
// (Vcl_CaretFlashTime) after each creation and destruction; SetSystemCaretBlinkTime sets only that
// variable. CreateSystemCaret without a window makes no caret and remembers no size (else a later
// creation of that size for a real window would do nothing).
//
// The program draws the caret (DrawSystemCaret, from the renderer's caret pass while the option
// is on). The blink time is a full lit-and-dark cycle, as the desktop gives it: each half lasts
// half of it (at least 50 ms, so a tiny setting never keeps a core busy); 0 does not blink. The
// blink timer runs only while a caret is shown; each show, move and creation lights the caret and
// starts the cycle again, so a caret that moves while the writer types stays lit.

#include "drawing/All_SystemCaret.h"

#include <algorithm>
#include <memory>

#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "platform/Vcl_Caret.h"
#include "platform/Vcl_Timer.h"

int32_t SystemCaretWidth = 0;
int32_t SystemCaretHeight = 0;
bool SystemCaretShown = false;
int32_t SystemCaretBlinkTime = 0;
bool SystemCaretBlinkOn = true;
std::function<void()> OnSystemCaretBlink;

namespace {

std::unique_ptr<TTimer> BlinkTimer;

void StopBlink() {
    if (BlinkTimer) BlinkTimer->SetEnabled(false);
    SystemCaretBlinkOn = true;
}

// Lit now; the dark half comes after half a cycle.
void RestartBlink() {
    SystemCaretBlinkOn = true;
    if (!Vcl_CaretExists() || !SystemCaretShown || SystemCaretBlinkTime <= 0) {
        if (BlinkTimer) BlinkTimer->SetEnabled(false);
        return;
    }
    if (!BlinkTimer) {
        BlinkTimer = std::make_unique<TTimer>();
        BlinkTimer->OnTimer = [] {
            SystemCaretBlinkOn = !SystemCaretBlinkOn;
            if (OnSystemCaretBlink) OnSystemCaretBlink();
        };
    }
    BlinkTimer->SetEnabled(false);
    BlinkTimer->SetInterval(std::max(SystemCaretBlinkTime / 2, 50));
    BlinkTimer->SetEnabled(true);
}

}  // namespace

bool SystemCaretExists() { return Vcl_CaretExists(); }

void CreateSystemCaret(void* WindowHandle, int32_t Width, int32_t Height) {
    if (Width == SystemCaretWidth && Height == SystemCaretHeight) return;
    if (SystemCaretExists()) DestroySystemCaret();
    if (!SystemCaretExists()) Vcl_CreateCaret(WindowHandle, Width, Height);
    // Without a window no caret is made, and no size is remembered for one.
    if (!SystemCaretExists()) return;
    SystemCaretBlinkTime = Vcl_CaretFlashTime();
    SystemCaretWidth = Width;
    SystemCaretHeight = Height;
    ShowSystemCaret();
}

void DestroySystemCaret() {
    if (!SystemCaretExists()) return;
    HideSystemCaret();
    SystemCaretBlinkTime = Vcl_CaretFlashTime();
    Vcl_DestroyCaret();
    SystemCaretWidth = 0;
    SystemCaretHeight = 0;
    StopBlink();
}

void ShowSystemCaret() {
    if (!SystemCaretExists() || SystemCaretShown) return;
    Vcl_ShowCaret(true);
    SystemCaretShown = true;
    RestartBlink();
}

void HideSystemCaret() {
    if (!SystemCaretExists() || !SystemCaretShown) return;
    Vcl_ShowCaret(false);
    SystemCaretShown = false;
    StopBlink();
}

void SetSystemCaretPos(int32_t X, int32_t Y) {
    if (!SystemCaretExists()) return;
    Vcl_SetCaretPos(X, Y);
    RestartBlink();
}

void SetSystemCaretBlinkTime(int32_t Milliseconds) {
    if (!SystemCaretExists()) return;
    SystemCaretBlinkTime = Milliseconds;
    RestartBlink();
}

bool SystemCaretVisible(const void* Owner) {
    return Owner && SystemCaretExists() && Vcl_CaretOwner() == Owner && SystemCaretShown && SystemCaretBlinkOn;
}

TRect SystemCaretRect() { return SystemCaretExists() ? Vcl_CaretRect() : TRect{}; }

bool DrawSystemCaret(const void* Owner, const TRect& Clip, TAlphaColor Color) {
    if (!SystemCaretVisible(Owner)) return false;
    const TRect C = Vcl_CaretRect();
    if (!IsRectNotEmpty(C) || (IsRectNotEmpty(Clip) && !IsRectOverlap(C, Clip))) return false;
    AllDrawFillRectClip(C, Clip, Color, 1);
    return true;
}
