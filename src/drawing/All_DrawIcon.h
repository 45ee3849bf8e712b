#pragma once
// The program's icon set. The program's parts name their icons by private-use code points of an
// icon font (IconFontName) and of a symbol font that are not installed here; the same code
// points are drawn by the program itself as simple shapes, so callers keep passing the code
// points they are given. A code point the set does not know draws a placeholder: a box with a
// cross, visible, never nothing.

#include <cstdint>

#include "base/Unit_Type.h"

// True when Icon is one character the set draws as its own picture.
bool AllDrawIconKnown(const String& Icon);
// The icon in the Size × Size square at (X, Y), inside a drawing pass.
void AllDrawIcon(const String& Icon, int32_t X, int32_t Y, int32_t Size, TAlphaColor Color, float Opacity);
