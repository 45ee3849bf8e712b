#pragma once
// TEditUndo: the undo history of one document in an editor window. Edits of the document's text
// become steps of this history; undo and redo run them back and forth.

#include "base/Unit_Undo.h"

class TWin;  // the editor window (shell/Edit_Win.h)

class TEditUndo : public TUndo {
public:
    explicit TEditUndo(TWin* Win) : FWin(Win) {}
    TWin* Win() const { return FWin; }

private:
    TWin* FWin;
};

// Makes every new document keep a TEditUndo of its window as its undo history; the program calls
// it once at start-up.
void InstallEditUndo();
