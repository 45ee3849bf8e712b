#pragma once
// Unit_ScenarioFormat: script formatting, the editing command that turns a script typed or
// pasted as plain lines into the form the editor expects of a script (Unit_Scenario): scene
// headings with a normalised mark and an empty line around them, stage directions without
// indentation, time-lapse lines rebuilt from the style's spacing, optionally cut stage directions
// and speeches joined, normalised exclamation and question marks, no space before closing
// punctuation, and an end line set towards the line end.

#include <cstdint>

#include "base/Unit_TypeInfo.h"
#include "document/Unit_Scenario.h"

class TStringList;

// Reformats the script in Lines (one line per entry) in place; nothing happens when Lines is
// missing or empty. ExecuteTogakiRenketu joins stage directions cut by a line break,
// ExecuteSerifuRenketu speeches; BatuSpaceCharLength is the number of full-width spaces between
// the marks of a time-lapse line. Dialogue is recognised by Option (the first bracket pair, or
// the divider).
void RestoreScenarioTexts(TStringList* Lines, bool ExecuteTogakiRenketu, bool ExecuteSerifuRenketu,
                          int32_t BatuSpaceCharLength, const RMarkupStatus& MarkupStatus,
                          const RScenarioOption& Option = ThreadScenarioOption());
