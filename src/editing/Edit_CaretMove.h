#pragma once
// Where a relative caret move lands, without moving anything: given a pane, its caret, a
// direction (cdBack, cdForward) and a unit (TMoveCaretType), GetMoveCaret answers the target
// caret. The caret's MoveCaret asks here for every key-driven move; the backspace and delete
// commands ask for the neighbouring place.
//
// Three layers of rules: plain stepping over visible characters; the two caret stops at every
// own-markup tag boundary (AfterIsMarkup, CharIndex 0); and, with the free caret, places in blank
// space numbered as written at RCaret's declaration (-1 .. -indent in the indentation, n + 1 + k
// past the end). A rule without a target (edge of the edit range, a focus it does not serve)
// answers the source caret, which MoveCaret takes as no move.
//
// Main thread only. Some line rules scroll the pane to bring the target line into view.

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWinBase;
class TWork;

// While set, the character and word rules ignore the free caret, the backward character rule
// never stops on the markup side of a tag and the forward one stops only before a closing tag.
// The backspace and delete commands set it around their neighbour queries.
extern bool PlainCharStep;

// The target of a move of Caret by MoveCaretType in MoveCaretDirection; the source when the rule
// has none.
RCaret GetMoveCaret(TWinBase* Win, TWork* Work, const RCaret& Caret, TMoveCaretDirection MoveCaretDirection,
                    TMoveCaretType MoveCaretType);
// The number of caret places of a view line that the forward character rule walks through before
// it goes on to the next line (free caret) or the places of the line (without it).
int32_t LineCaretPositionCount(TWinBase* Win, TWork* Work, int32_t LineNo);
// The free-caret line move: the place of line TargetLineNo in the same half-width column as
// CharIndex on LineNo.
RCaret FreeCaretLineTarget(TWinBase* Win, TWork* Work, int32_t CharIndex, int32_t LineNo, int32_t TargetLineNo);
