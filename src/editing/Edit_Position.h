#pragma once
// What lies under a point of the editor window: which pane, which areas (TArea flags of
// RPositionInfo) and, on text, the caret and string point a press there gives. Mouse input, caret
// jumps, drag-and-drop and the window's mouse hooks all ask PointToPositionInfo. The same module
// converts between carets and pixel columns along a line (the line moves and the composition
// underline use them).
//
// Points and rectangles are the window's client pixels. "Along the line" is y in vertical
// writing and x in horizontal writing. Read-only except LineTargetByColPosition, which scrolls
// the target line into view. Main thread only.

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWinBase;
class TWork;

// The CharIndex a hit right of (below) a wrapped line's end gives: a marker, never a place. The
// editor part turns it into the start of the next line; nothing computes with it.
inline constexpr int32_t CharIndexPastWrappedLineEnd = 2147483647;

RPositionInfo PointToPositionInfo(TWinBase* Win, const TPoint& PointOnWindow);
// The caret place of the line nearest ColPosition: before the first character whose middle is at
// or beyond it; CharLength + 1 past them.
int32_t ColPositionToCharIndex(TWinBase* Win, TWork* Work, int32_t LineNo, int32_t ColPosition);
// The caret at ColPosition on LineNo, after scrolling the line into view.
RCaret LineTargetByColPosition(TWinBase* Win, TWork* Work, int32_t LineNo, int32_t ColPosition);
// The caret rectangle's offset along the line from that of the line's first character.
int32_t CaretOffsetFromLineStart(TWinBase* Win, TWork* Work, const RCaret& Caret);
// The offset along the line of the fixed heading's caret place CharIndex from the heading's start.
int32_t HeadingFixCharToColPosition(TWinBase* Win, TWork* Work, int32_t CharIndex, bool AddLineNoWidth);
// The first pane (main first) whose rectangle holds the point; null when none.
TWork* PaneAtPoint(TWinBase* Win, const TPoint& PointOnWindow);
