#pragma once
// The system caret. There is none on Linux: the program draws its own caret. What stands in for
// the system caret is a record of the program's one caret — the window that owns it, its place
// and size in that window's client pixels, shown or hidden — that the input method reads for
// its cursor rectangle (platform/Vcl_Ime) and that the window's accessibility reads.
//
// The blink time is the user's: the desktop's cursor flash time as the toolkit reads it. The
// program never changes it (a caret of one program must not change the blinking of every
// other); the program's own caret blinks by the time it keeps (drawing/All_SystemCaret).
//
// Main thread only.

#include <cstdint>

#include "platform/Vcl_Types.h"

// A caret exists exactly while it has an owner.
bool Vcl_CaretExists();
void* Vcl_CaretOwner();
// A caret of Width × Height for Window (an opaque window handle) at (0, 0), hidden. Nothing
// without a window.
void Vcl_CreateCaret(void* Window, int32_t Width, int32_t Height);
void Vcl_DestroyCaret();
void Vcl_ShowCaret(bool Shown);
bool Vcl_CaretShown();
// Moves the caret; false when there is none.
bool Vcl_SetCaretPos(int32_t X, int32_t Y);
// The caret's rectangle; empty when there is none.
TRect Vcl_CaretRect();
// The user's cursor flash time in milliseconds (a full on-and-off cycle; 0: the caret does not
// blink); 500 without the toolkit's application.
int32_t Vcl_CaretFlashTime();
