#pragma once
// The switches of a pane's current state that follow from several options and from the window
// (paper shown, WYSIWYG, markup notations, heading kinds, colours that follow others, page-number
// redraws), worked out each time the pane's style is applied, before its sizes and fonts; and
// the fast-scroll switches of the window's main pane.

class TWinBase;
class TWork;

// The draw target is the screen (the antialiased or the aliased platform).
bool DrawingOnScreen();
void ReflectWorkNowSwitches(TWinBase& Win, TWork& Work);
// The caret's colour: the free caret's own while the free caret is on. The fonts run it again once
// they know whether the body font is fixed pitch, since that decides the free caret.
void ReflectCaretColor(TWork& Work);
// Only for the main pane, when nothing is printing; other panes keep the three switches false.
void ReflectHighSpeedScrollSwitches(TWinBase& Win, TWork& Work);
