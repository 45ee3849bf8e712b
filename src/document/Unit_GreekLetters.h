#pragma once
// The Greek letters that vertical writing may set upright (the pane's VerticalGreece switch): the
// character scan marks them csGreece, and the pane's measure gives them the advance of an upright
// character, so the line breaker and the size tables make room for them as they are drawn.

#include "platform/Vcl_String.h"

// Whether OneChar (one visible character) is one of those letters.
bool IsUprightGreekLetter(const String& OneChar);
