#pragma once
// Two small stateless pieces: the CRC-32 checksum of a text (it names documents, gives the
// support id and lets the text comparison compare lines quickly) and the scrambler that keeps the
// user's mail address and service keys from casual reading in the registry store. The scrambler
// is no protection; secrets that matter go to the desktop's secret store.

#include <cstdint>

#include "platform/Vcl_Types.h"

// CRC-32 (IEEE 802.3) of the text's UTF-16 little-endian bytes, optionally with the white-space
// elements dropped first and the ASCII letters a-z raised to A-Z. The empty text gives 0.
uint32_t TextChecksum(const String& Text, bool UpperCase, bool RemoveWhiteSpace);
// White space as the checksum drops it: the C0 spaces, NEL, NO-BREAK SPACE and every space,
// line or paragraph separator above U+00FF. Each UTF-16 element is tested by itself.
bool IsChecksumWhiteSpace(Char c);

// Scrambles a text into one of the same length: every character of the fixed alphabet moves one
// place on (the last wraps to the first), any other character becomes the first of the alphabet,
// and a result longer than five characters has its first five moved to the end.
String EncodeAngoText(const String& Text);
// The reverse; a character outside the alphabet comes back as the alphabet's last character.
String DecodeAngoText(const String& Text);
