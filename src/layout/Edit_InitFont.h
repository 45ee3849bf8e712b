#pragma once
// The fonts of a pane: the body font height in dots for the device in use, the character, line and
// space widths on screen and printer, caret sizes, and the drawing corrections (leadings and the
// vertical glyph corrections) of every font the pane's style names, taken from the fonts' data.
// Runs once per application of the pane's style, after its dimension and zoom are known and
// before the page geometry.
//
// There is one text engine on this platform, so measures (space widths, digit widths) are the
// same on screen and printer except for the resolution; the aliased/antialiased and print-to-PDF
// corrections keep their own fields because drawing still tells those paths apart.

#include <cstdint>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "drawing/Unit_FontData.h"

class TWinBase;
class TWork;

// The drawing data of a font: the built-in row when the program carries it, else the font
// measured once and remembered for the run.
const RFontData& PaneFontData(const String& FontName);
void InitWorkFont(TWinBase& Win, TWork& Work);
// The font's correction for the current draw target; none for an unnamed font.
RLeading GetWorkFontLeading(const String& FontName, bool Vertical);
// Before the first page of a start is painted: a font whose leadings alone a pane reads and that
// must be measured (none kept in the options, none built in) is measured for its leadings alone,
// the same leadings a whole measure gives; the rest of its record is measured, and kept in the
// options, by CompleteWholeFontMeasures. A font a pane reads whole (the body font) is measured
// but for its kana sets, which CompleteWholeFontMeasures adds before keeping the record. The
// first start of a new user measures every font of its style this way: the leadings are a small
// part of a measure, the kana most of a proportional font's. Off unless the program's start turns
// it on.
void SetWholeFontMeasuresDeferred(bool Deferred);
// Measures whole, and keeps, the fonts measured for their leadings alone or but for their kana;
// nothing when none are. True when a record the panes read changed (a kana set taken): the
// windows must apply their styles again.
bool CompleteWholeFontMeasures();
bool WholeFontMeasuresPending();
// The body font height that lets a line of the set wrap length fill the pane; never below the
// least font height.
int32_t GetAutoFontHeight(TWinBase& Win, TWork& Work);

inline constexpr int32_t MinFontHeight = 4;
