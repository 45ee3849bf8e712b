#pragma once
// Names of traditional Japanese colours, as Aozora Bunko colour notes write them.

#include "base/Unit_Color.h"

// The colour of a traditional name, compared exactly (case and width count); 0 when the name
// is not known.
TAlphaColor JapaneseColorNameToAlphaColor(const String& Name);
