// There is no system caret on Linux: Vcl_Caret keeps a record of the one caret (owner, rectangle,
// shown) for the input method and accessibility. The desktop's blink time is never changed (it
// would change every program of the user): SystemCaretBlinkTime takes the user's cursor flash time
// (Vcl_CaretFlashTime) after each creation and destruction; SetSystemCaretBlinkTime sets only that
// variable. CreateSystemCaret without a window makes no caret and remembers no size (else a later
// creation of that size for a real window would do nothing).

#include "drawing/All_SystemCaret.h"

#include "platform/Vcl_Caret.h"

int32_t SystemCaretWidth = 0;
int32_t SystemCaretHeight = 0;
bool SystemCaretShown = false;
int32_t SystemCaretBlinkTime = 0;

bool SystemCaretExists() { return Vcl_CaretExists(); }

void CreateSystemCaret(void* WindowHandle, int32_t Width, int32_t Height) {
    if (Width == SystemCaretWidth && Height == SystemCaretHeight) return;
    if (SystemCaretExists()) DestroySystemCaret();
    if (!SystemCaretExists()) Vcl_CreateCaret(WindowHandle, Width, Height);
    // Without a window no caret is made, and no size is remembered for one.
    if (!SystemCaretExists()) return;
    ShowSystemCaret();
    SystemCaretBlinkTime = Vcl_CaretFlashTime();
    SystemCaretWidth = Width;
    SystemCaretHeight = Height;
}

void DestroySystemCaret() {
    if (!SystemCaretExists()) return;
    HideSystemCaret();
    SystemCaretBlinkTime = Vcl_CaretFlashTime();
    Vcl_DestroyCaret();
    SystemCaretWidth = 0;
    SystemCaretHeight = 0;
}

void ShowSystemCaret() {
    if (!SystemCaretExists() || SystemCaretShown) return;
    Vcl_ShowCaret(true);
    SystemCaretShown = true;
}

void HideSystemCaret() {
    if (!SystemCaretExists() || !SystemCaretShown) return;
    Vcl_ShowCaret(false);
    SystemCaretShown = false;
}

void SetSystemCaretPos(int32_t X, int32_t Y) {
    if (SystemCaretExists()) Vcl_SetCaretPos(X, Y);
}

void SetSystemCaretBlinkTime(int32_t Milliseconds) {
    if (SystemCaretExists()) SystemCaretBlinkTime = Milliseconds;
}
