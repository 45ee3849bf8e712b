#pragma once
// The Aozora notation inside a ruby reading.

#include <string_view>

#include "platform/Vcl_Types.h"

// A ruby reading as it is shown: its notes hidden, a gaiji ("※" and its note) as the character
// the note gives, the long repeat marks "／＼" and "／″＼" as 〱 and 〲 with a blank after each.
String AozoraRubiShownText(std::u16string_view Reading);
