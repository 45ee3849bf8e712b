#pragma once
// The input method in the editor: connects the composition layer (drawing/All_Ime) to the
// window's focused pane. The editor form hands its input-method steps here whenever none of its
// text parts (find and replace inputs, memos) is active.
//
// True-inline mode (ImeTrueInline): every composition update is written into the text without an
// undo step and replaced by the next; the result is entered as one undoable input. System-drawn
// mode: the text stays untouched until the result arrives; the composition is shown by whoever
// draws it (the window's composition popup), placed at the caret.
//
// After a result the composition goes on behind it: the start point becomes the caret's place
// after the input (also when the result replaced a selection before the caret), and the
// underlines and the composition cursor of that update are taken from there.
//
// One composition at a time for the whole program. Main thread only.

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWinBase;
class TWork;

// Where the composition began and the end of the composition text written in true-inline mode
// (empty while none is written); the rectangle the candidate list is placed beside (window pixels).
extern RStringPoint ImeStartSP;
extern RStringPoint ImeEndSP;
extern TRect ImeCandidateRect;
extern bool ImeFirstExecute;


void EditImeStart(TWinBase* Win, void* Handle);
void EditImeExecute(TWinBase* Win, void* Handle);
void EditImeEnd(TWinBase* Win);
void EditImeMoveWindow(TWinBase* Win, void* Handle);
// Takes the composition as it stands as the result (a press, a pane switch or the loss of the
// focus), tells the input method to drop its own and ends it. Nothing without a composition.
void EditImeCommit(TWinBase* Win, void* Handle);
