#pragma once
// How a command stands right now in a window: whether it can run, whether it is checked, a
// caption or icon that depends on the state, and its keys. Menus ask for every entry they build,
// the toolbar for every button after each document or edit command, the window parts for
// captions. Reading only: nothing changes but MenuOwnerKind, which the menus and the toolbar set
// before they ask.
//
// Terms of the rules: pane (the window's focused pane exists), editable (pane and its editing is
// not stopped), own markup (the pane style's VlMarkupEnable), selected (the pane has a
// selection). A command without a rule keeps the defaults: enabled, unchecked, the table caption
// and icon. Option rows are checked from the option they name (its store: window style, pane
// style, document option or application option) when it is a Boolean.
//
// Main thread only.

#include <cstdint>

#include "base/Unit_Type.h"
#include "settings/Edit_CommandMenu.h"

class TWin;
class TWork;

// Where the entries being built are shown (in this order).
enum TMenuOwnerKind : int32_t {
    pmkMainMenu, pmkBody, pmkFileTab, pmkToolbar, pmkActionbar, pmkSidebar, pmkFindInputInLeftButton,
    pmkDocumentInfo, pmkStyleTab, pmkZoomSliderOnEdit, pmkZoomSliderOnPaper
};
extern TMenuOwnerKind MenuOwnerKind;

struct RCommandStatus {
    bool Enabled = true;
    bool Checked = false;
    String Caption;  // empty: the table caption
    String Icon;     // empty: the table icon
    TShortCut DefaultShortcut = 0;
    TShortCut CustomShortcut = 0;
};

// Index: the entry's place in a run-time submenu (history, fonts, kinds...) or the button's
// place on the toolbar.
RCommandStatus GetCommandStatus(const TWin* Win, TCommand Command, int32_t Index);
void GetCommandStatus(const TWin* Win, TCommand Command, int32_t Index, bool& Enabled, bool& Checked, String& Caption,
                      String& Icon, TShortCut& DefaultShortcut, TShortCut& CustomShortcut);
// MenuOwnerKind := pmkToolbar, then the status.
void GetCommandEnabledChecked(const TWin* Win, TCommand Command, int32_t Index, bool& Enabled, bool& Checked);
// The status caption when not empty, else the table caption.
String GetCommandCaption(const TWin* Win, TCommand Command, int32_t Index);
// False without a pane; else, on paper, the pane style's PageMarginVisible, otherwise its
// EditMarginVisible.
bool MarginsShown(const TWork* Work);
// The own-markup text of the side line of a side-line command ("" for a header or another
// command).
String BosenCommandMarkupText(TCommand Command);
// The side-line colours by colour index 0-5 (0: the text colour).
inline constexpr TAlphaColor BosenCommandColors[6] = {0, 0xFFF8F833, 0xFF66CC77, 0xFF6566EE, 0xFFFFBB44, 0xFFEE6666};
