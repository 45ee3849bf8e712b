#pragma once
// The option commands of an editor window: every command the executor dispatches as an option
// row runs here. Most are one call of a generic change routine (shell/Edit_OptionChange) with
// the fixed arguments of their row in the generated option-command table
// (settings/Edit_OptionCommandTable); the rest call the named handlers of the pane style
// (shell/Edit_OptionWorkStyle), of styles (shell/Edit_OptionStyle) and of the document and
// application options (shell/Edit_OptionHandler). Arguments named menu index come from the last
// menu pick (LastMenuItemIndex, LastMenuItemCaption).
//
// Main thread only, one command at a time.

#include "settings/Edit_CommandMenu.h"

class TWin;

// Runs the option command on the active window (Win must be the application's active window);
// false when Command has no row here.
bool ExecuteOptionCommand(TWin* Win, TCommand Command);
// True when Command has a row here (a generic row or a named handler).
bool HasOptionCommand(TCommand Command);
