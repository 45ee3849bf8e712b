#pragma once
// The diary bar's list of days, made from the lines of a year's diary file.

#include <cstdint>

#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"

// Makes Lines (a diary file's lines) the list of its days: a day's header (a line that begins
// with "□" or "■") becomes "■", the rest of the header and the day's first text (the next line
// when it has text, else the one after it); every other line goes. The result is the index of
// the first day whose text holds Today; -1 when none does. Linear in the file's size.
int32_t MakeDiaryDateList(TStringList& Lines, const String& Today);
