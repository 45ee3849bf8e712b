// The selection reads the caret-move commands by number (the command table cannot share a unit
// with the document headers); a renumbered table must show here.
#include "settings/Edit_CommandMenu.h"

static_assert(cmCursorLeft == 620 && cmCaretBottom == 645);
