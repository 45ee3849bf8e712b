#pragma once
// The parts half of the editor form's layout report (VELLUMO_LAYOUT_REPORT): where each shown
// part of the window's form lies, so a test driving the real program from outside knows where to
// click. Appended to the report line as words:
//   part:<Name>=L,T,R,B            every visible, named part of the form
//   part:<Name>#<Command>=...      each visible button of a button bar, by its command number
//   part:<Name>.edit=...           the text box of an edit part (the option editor's too)
//   part:<Name>.b<Kind>=...        each visible button of an edit part, by TPartsEditButtonKind
//   part:ColorPalette.square=...   the palette's saturation and luminance square
//   active=<Name>                 the part that takes the keys ("-" for none)
//   sidebar=... sidekind=K sidelines=N side<i>=...   the sidebar, its kind, its line count and
//                                  the rectangle of each list line in view
// Client pixels of the form. Main thread only.

#include <string>

class TFormParts;
class TWin;

std::string PartsLayoutReport(const TFormParts& Form, TWin& Win);
