#pragma once
// The installed fonts that the font choosers show, and whether a font has a character.
//
// The list is made from the system's installed font families (platform/Vcl_Font): each family
// once under its Japanese name where it has one, and each Japanese family a second time as its
// vertical face "@" + name, as a Windows desktop lists them.

#include <cstdint>

#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"

// The installed font names, filtered. Each filter is 0 (off), 1 or 2:
//   VerticalFilter  1 keeps only "@" faces, 2 only the others;
//   PitchFilter     1 keeps only variable-pitch faces, 2 only the others;
//   CharsetFilter   1 keeps only faces with the Japanese (Shift-JIS) set, 2 only the others;
//                   either way "System", "Terminal" and the "Malgun..." faces are left out.
// ExcludeArFonts drops the 52 AR faces of the exclusion list. The result is a list of the
// caller's own: a later call never changes a list an earlier caller holds.
TStringList GetInstalledFontNameList(uint8_t VerticalFilter, uint8_t PitchFilter, uint8_t CharsetFilter,
                                     bool ExcludeArFonts);
// The same list; with CharsetFilter 1 it also drops every face without a glyph for "あ".
TStringList GetJapaneseFontNameList(uint8_t VerticalFilter, uint8_t PitchFilter, uint8_t CharsetFilter,
                                    bool ExcludeArFonts);

// True when the font FontName (a leading "@" ignored) is drawn with has a glyph for the character
// at ElementIndex (1-based; a surrogate pair counts as its code point). True for a tab; false for
// an empty name or text and for an index outside 1..Length(Text).
bool FontHasChar(const String& FontName, const String& Text, int32_t ElementIndex);
