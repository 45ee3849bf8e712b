#pragma once
// The command executor of an editor window. Every command, whatever started it (a menu entry, a
// toolbar or action-bar button, a key, a sidebar button), runs through ExecuteCommand: the input
// gate, the window state's ExecutedCommand, the caret held shown while it runs, the dispatch, and
// after the document and edit commands the toolbar refresh and the restart of the caret flash.
//
// The dispatch is a table by command (Edit_CommandDispatch says what kind each command is); the
// commands the executor runs have one handler each here, grouped as the window's commands are
// (windows and documents; selection and editing; caret, scroll and outline; application). A
// command whose operation is not built yet has no handler and is skipped.
//
// List commands (history, phrases, encodings, kinds...) take their argument from the last menu
// pick (LastMenuItemIndex, LastSubMenuParentIndex, LastMenuItemCaption of the menu window): the
// same command started by a key sees whatever the last pick left there, and one whose index lies
// outside its list does nothing.
//
// A command may close its own window (closing its last document, closing the window): nothing
// after the dispatch touches the window unless it still lives.
//
// Main thread only.

#include <cstdint>

#include "settings/Edit_CommandMenu.h"

class TWin;
class TWork;

// What the dispatch did with a command.
enum TCommandRun : uint8_t {
    crRun,           // its handler ran
    crNoPane,        // a pane command without a focused pane: nothing
    crNotAvailable,  // the not-implemented message
    crNothing,       // a command that does nothing
    crOption,        // an option row without a handler
    crGap,           // its operation is not built yet
};

// The only entry for every caller.
void ExecuteCommand(TWin* Win, TCommand Command);
// The dispatch, called by ExecuteCommand (and by tests).
TCommandRun DoExecuteCommand(TWin* Win, TCommand Command);
// The side-line block 250-340: a header does nothing; else the side line of kind
// (Command - 250) div 7 + 1 in colour (Command - 250) mod 7 - 1.
void ExecuteCommandBosen(TWork* Work, TCommand Command);
// The side-line kind and colour index of a side-line command; false for a header or a command
// outside 250-340.
bool BosenKindAndColorOfCommand(TCommand Command, int32_t& Kind, int32_t& ColorIndex);

// The executor has a handler for Command (every command the dispatch table marks to run).
bool CommandHasHandler(TCommand Command);
// The command's handler needs a focused pane.
bool CommandNeedsPane(TCommand Command);
// The commands after which the toolbar is refreshed and the caret flash restarted: the document
// commands cmFileNew .. cmFileCloseAll and the edit commands cmSelectMenu .. cmRedo (ExecuteCommand
// also refreshes after any command that made or cleared a selection).
bool CommandRefreshesToolbar(TCommand Command);
