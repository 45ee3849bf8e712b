#pragma once
// The dispatch table of the command executor, by command: how each command is run. Every
// command is one of
//   - not available: cmNone, the top-menu headers, every submenu header except the thirteen
//     side-line headers, and twelve commands of unfinished features; running one shows the
//     not-implemented message;
//   - nothing: the side-line headers and the delete commands of ranges wider than a paragraph,
//     which run nothing;
//   - an option row: the generic or named option handlers change a setting;
//   - run: the executor has a handler for it (shell/Edit_Command);
//   - a gap: the operation it calls is not built yet; the gap names the part of the program that
//     will build it. A command whose gap is open is skipped by the executor. A gap becomes run as
//     soon as the executor has a handler for it (the rows below keep the group it belongs to).

#include <cstdint>

#include "settings/Edit_CommandMenu.h"

enum TCommandDispatchKind : uint8_t { cdNotAvailable, cdNothing, cdOption, cdGap, cdRun };

// What a gap waits for.
enum TCommandGap : uint8_t {
    cgNone,
    cgWindow,     // windows of the application, full screen, pane focus, termination
    cgFile,       // documents of a window: new, open, save, close, tabs, encodings, clean-ups
    cgExport,     // printing and exports (PDF, DOCX, image, comparison)
    cgWriting,    // writing support, synopsis and diary actions of a window
    cgSidebar,    // the sidebar and its bars
    cgOutline,    // the outline bar's tree and the node commands of the editing engine
    cgEdit,       // the edit step: selection, deleting, cut, copy, paste, line break, undo
    cgDecoInput,  // decorations and insertions of the editing engine
    cgFormat,     // paragraph formatting and character conversion of the editing engine
    cgFind,       // the find engine: find, replace, web search, AI, links, bookmarks
    cgCaret,      // caret motions and scrolling of the focused pane
    cgApp,        // application services: settings files, key customising, help, support, update
    cgMenu,       // the menus of an editor window (the body popup at the caret)
};
inline constexpr int32_t CommandGapCount = 14;

struct RCommandDispatch {
    TCommandDispatchKind Kind = cdNotAvailable;
    TCommandGap Gap = cgNone;  // for a gap; for a run command the group it was a gap of
};

// The entry of Command (not available for a number outside the enumeration).
RCommandDispatch CommandDispatch(TCommand Command);
// The name of a gap as docs and messages give it.
const char* CommandGapName(TCommandGap Gap);
