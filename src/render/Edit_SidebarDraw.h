#pragma once
// The sidebar's painting: its background and frame, the lines of the shown kind (file list,
// outline, find hits, bookmarks, notes, writing-support items, diary days, fonts, options) with
// their selection, the outline tree with fold knots, check boxes and chapter-length bars, the
// line-number column, the marks at the head of lines, the sub-parts and messages of each kind,
// the colour sample, the scrollbars and the close button.
//
// The window's renderer calls DrawSidebar inside its drawing pass; the rectangles and lines were
// laid out beforehand by the sidebar's layout (RSideBarRects) for the current scroll offsets, and
// this module only reads them. Lines are drawn horizontally with the layers of a document line
// (character backs, decoration runs, characters, emphasis marks, ruby). Nothing is drawn on the
// print and export targets.

#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"

class TEmojiCash;
class TWinBase;
class TWork;
struct RLineRects;

// The whole sidebar; Work is the window's main pane, or null.
void DrawSidebar(TWinBase* Win, TWork* Work, const TRect& Clip, std::unique_ptr<TEmojiCash>& EmojiCash);
// One line drawn like a document line (outline, find hits, bookmarks).
void DrawSidebarLine(TWinBase* Win, TWork& Work, const RLineRects& LineRects, bool Selected, const TRect& Clip,
                     std::unique_ptr<TEmojiCash>& EmojiCash);
// Tree lines, fold knots and check boxes of the outline.
void DrawOutlineTree(TWinBase* Win, TWork& Work, const TRect& Clip);
// The mark at the head of a file-list or option line.
void DrawSidebarLineMark(TWinBase* Win, const RLineRects& LineRects, int32_t LineIndex, const TRect& Clip);
// The line-number column of one sidebar line; Bottom receives the bottom of the band drawn.
void DrawSidebarLineNo(TWinBase* Win, TWork& Work, const RLineRects& LineRects, int32_t LineIndex, int32_t& Bottom,
                       const TRect& Clip);
// The title and sub-parts of the shown kind, and the kind's messages.
void DrawSidebarParts(TWinBase* Win, const TRect& Clip);
// The sample of the colour bar.
void DrawColorSample(TWinBase* Win, TWork& Work, const TRect& Clip);
// The close button (drawn while hovered, or always with AlwaysVisible).
void DrawSidebarCloseButton(TWinBase* Win, bool AlwaysVisible, const TRect& SidebarRect);

// The number text of sidebar line LineIndex (0-based) in the line-number column; the simple
// heading numbers count the lines from 1.
String GetSidebarLineNoText(TWinBase* Win, TWork& Work, const RLineRects& LineRects, int32_t LineIndex);
// The not-found message of the find bar for a find text (empty for an empty text).
String SidebarNotFoundText(const String& FindText);
// The height of the sidebar's large messages (not found, AI progress): 24 pixels at 96 DPI,
// scaled with the screen like the other sizes.
int32_t SidebarMessageFontHeight();
