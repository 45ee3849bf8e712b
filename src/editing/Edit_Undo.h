#pragma once
// TEditUndo: the undo history of one document in an editor window. Edits of the document's text
// become steps of this history; undo and redo run them back and forth.

#include "base/Unit_Undo.h"

class TWinBase;  // the editor window (layout/Edit_WinBase.h)

class TEditUndo : public TUndo {
public:
    explicit TEditUndo(TWinBase* Win) : FWin(Win) {}
    TWinBase* Win() const { return FWin; }

private:
    TWinBase* FWin;
};

// Makes every new document keep a TEditUndo of its window as its undo history; the program calls
// it once at start-up.
void InstallEditUndo();
