#include "editing/Edit_Undo.h"

#include "document/Edit_TextFile.h"

void InstallEditUndo() {
    SetEditUndoFactory([](TWinBase* Win) -> std::unique_ptr<TUndo> { return std::make_unique<TEditUndo>(Win); });
}
