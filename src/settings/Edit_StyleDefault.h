#pragma once
// The 166 built-in styles. They are not stored anywhere: each is built on demand as a complete
// window style whose main pane carries the style's own settings. Those settings are data
// (settings/BuiltinStyles.tsv: per style its window attributes, its parents and the list of its
// own settings), applied by one routine: the parents' settings first (recursively), then the
// style's own, so a later setting wins.
//
// The order of DefaultStyleNames is the order of the built-in styles everywhere (style list,
// style tab, menus), and some indexes have fixed roles: 0 "標準" is the fallback for every
// unknown name, 1 the dark-mode style, 15 the print style, 52 the style of very large
// documents, 119 .. 126 the front matter of the PDF export, 165 image viewing.

#include <cstdint>
#include <vector>

#include "platform/Vcl_Types.h"
#include "settings/Edit_StyleWin.h"
#include "settings/Edit_StyleWork.h"

inline constexpr int32_t DefaultStyleCount = 166;
extern const Char* const DefaultStyleNames[DefaultStyleCount];

// The index of the entry equal to Name (exact comparison: case, width and blanks count); -1
// when there is none.
int32_t DefaultStyleNameToIndex(const String& Name);

// Fills a pane style with the built-in pane settings of the named style: every option to its
// descriptor default, WorkBaseStyleName to the style's own name, then the style's settings.
// An unknown name builds style 0 "標準" (WorkBaseStyleName "標準", not the name given).
// WorkPain is left as it was.
void SetDefaultWorkStyle(const String& Name, RWorkStyle& WorkStyle);
// Fills a window style with the named built-in style: the window attributes of the style
// (never inherited from parents), the main pane by SetDefaultWorkStyle, the sub panes at their
// descriptor defaults apart from WorkBaseStyleName, and the derived interface colours.
void SetDefaultWinStyle(const String& Name, RWinStyle& WinStyle);

// All names in index order joined by "," (no quoting; names hold no ",").
String GetDefaultStyleNameCommaText();

// Text for the body text and line numbers, Back for the line-number and heading backgrounds,
// Accent for the line-number caret and the selection.
void SetAccentColors(TAlphaColor Text, TAlphaColor Back, TAlphaColor Accent, RWorkStyle& WorkStyle);
// The settings of the diary style "日記" in other colours: text and back, the edit margin in
// the back colour, body headings inverted, symbols and ruled lines in the half-way mix of the
// two at opacity 0.5.
void SetDiaryColors(TAlphaColor Text, TAlphaColor Back, RWorkStyle& WorkStyle);

// The secondary colours of a style derived from its main colours (text T, back B, selection
// back A), one rule for every style that adjusts them:
//   body heading back     Blend(B, T, 0.1)    a faint tint of the text in the back
//   bookmark body back    Blend(B, A, 0.3)
//   line-number caret back  A
//   symbols               Blend(T, B, 0.5)    the half-way mix, as the diary styles have it
//   scrollbar grab and triangle buttons, page, paper and partition number texts
//                         Blend(T, B, 0.3)    the text a little softened
// A colour that is "no colour" (0) stays so: the rule never switches an element on or off.
// Options in Except are left alone (a style's own settings always win over the rule).
void AdjustSecondaryColors(RWorkStyle& WorkStyle, const std::vector<TOptionIndex>& Except = {});
