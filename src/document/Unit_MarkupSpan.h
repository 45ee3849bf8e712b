#pragma once
// Marker spans: a stretch of one string between a start marker and an end marker. Every notation
// (own tags, Aozora notes and ruby, web-novel ruby and emphasis) is such a span, so the pairing
// rules here decide what the notations recognise. Positions are 1-based UTF-16 element indexes of
// the string; markers are compared exactly, element by element.
//
// A hidden-element array (ABoolean) holds one entry per element of its string plus an entry 0
// that holds nothing (size = length + 1); true marks an element the view does not show.
//
// The routines keep no state between calls, so the counting thread may run them while the main
// thread does too.

#include <cstdint>
#include <string_view>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"

// Every place where Marker begins in S, left to right, each search resuming after the marker
// found before (no overlaps); empty when Marker is empty. The readers list their markers with it.
AInteger FindMarkerPlaces(std::u16string_view S, std::u16string_view Marker);
// The index (0-based) of the first element of S from From on whose value is at most Max;
// S.size() when none. Tags are made of ASCII marks, and Japanese prose lies far above them.
size_t FindElementAtMost(std::u16string_view S, size_t From, Char Max);

// The spans of S, each from the first element of a start marker to the last element of its end
// marker. Start markers pair with end markers in order; a start marker whose end marker comes
// after the next start marker (nesting) takes the end marker after that one. An end marker that
// begins before the start marker it would pair with closes nothing and is passed over.
// Without EndText, every start marker is a span of its own.
ARange FindEnclosedSpans(const String& S, const String& StartText, const String& EndText);

// Flags the spans of S in HiddenElements (entries beyond the array are ignored) and returns the
// number of elements spanned. The start markers are visited from the last to the first; a span
// ends at the element where the first end marker from two elements after its start begins
// (callers use one-element end markers). With Nest, a span that holds another start marker runs
// to the end marker after its first one. A doubled "《" is no ruby bracket and is passed over.
int32_t MarkEnclosedSpans(const String& S, const String& StartText, const String& EndText,
                          bool Nest, ABoolean& HiddenElements);

// Deletes the spans of S, from the last start marker to the first, so that a nested span is
// removed before the one around it. A span whose end marker directly follows its start marker
// ("[=]") is kept; without EndText nothing is deleted.
void DeleteEnclosedTexts(const String& StartText, const String& EndText, bool Nest, String& S);
