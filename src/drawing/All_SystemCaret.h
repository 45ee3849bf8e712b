#pragma once
// The program's one system caret, kept beside the caret the program draws: same place, same
// size, hidden while a pane scrolls or a composition runs. There is no system caret on Linux;
// this keeps its record (platform/Vcl_Caret), which the input method and accessibility read, and
// the program draws it: a solid block at the record's place and size while it is shown, lit and
// dark by turns at the blink time (DrawSystemCaret, drawn by the window that owns it). Showing or
// moving it lights it and starts the blink again, as a system caret does.
//
// The blink time is the user's desktop setting and is never changed here: a program that sets
// it changes the blinking of every program of the user. SetSystemCaretBlinkTime only sets the
// time the program's own caret blinks by.
//
// Main thread only.

#include <cstdint>
#include <functional>

#include "platform/Vcl_Types.h"

extern int32_t SystemCaretWidth;   // the size the caret was made with; 0 without a caret
extern int32_t SystemCaretHeight;
extern bool SystemCaretShown;      // the program has shown the caret
// The blink time of the program's caret in milliseconds; the user's cursor flash time after
// every creation and destruction of the caret.
extern int32_t SystemCaretBlinkTime;

bool SystemCaretExists();
// Makes sure a shown caret of Width × Height exists. With the current size nothing happens, even
// for another window; a caret of another size is made anew for WindowHandle.
void CreateSystemCaret(void* WindowHandle, int32_t Width, int32_t Height);
void DestroySystemCaret();
// A second show or hide in a row does nothing: one show makes a hidden caret visible again
// however many hides came before.
void ShowSystemCaret();
void HideSystemCaret();
// Moves the caret to (X, Y) in its window's client pixels.
void SetSystemCaretPos(int32_t X, int32_t Y);
void SetSystemCaretBlinkTime(int32_t Milliseconds);

// The blink's phase: true while the caret is lit (and always while it does not blink).
extern bool SystemCaretBlinkOn;
// Called at every change of the phase; the window that owns the caret draws its place again.
extern std::function<void()> OnSystemCaretBlink;
// The caret shows now for Owner (its window): it exists for it, is shown and lit.
bool SystemCaretVisible(const void* Owner);
// Its place and size in the owner's client pixels; empty without a caret.
TRect SystemCaretRect();
// Draws the caret on the open drawing pass as a solid block of Color, cut to Clip (empty: no
// clip), when it shows for Owner; true when it drew.
bool DrawSystemCaret(const void* Owner, const TRect& Clip, TAlphaColor Color);
