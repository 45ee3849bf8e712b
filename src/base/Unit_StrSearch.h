#pragma once
// Searching a long text for an element or a short text fast: markers and find texts are rare in
// prose, and a paragraph of a million characters is searched whole on every keystroke, so the
// first element is looked for eight at a time where the processor can.

#include <cstddef>
#include <string_view>

#include "platform/Vcl_String.h"

// The first element equal to C in [P, End); End when none.
const Char* FindElement(const Char* P, const Char* End, Char C);
// The index of the first occurrence of Find in S at or after From (npos when none): what
// std::u16string_view::find answers.
size_t FindInText(std::u16string_view S, std::u16string_view Find, size_t From = 0);
