#pragma once
// Turning a fuzz input into a document string and into places inside it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Vcl_String.h"

// The input as one string of a document. Normally the bytes are read as UTF-8 (malformed
// sequences become U+FFFD), so the seed files stay readable text; an input that begins with a
// zero byte is taken as raw UTF-16LE after it, which also reaches lone surrogates.
inline String FuzzText(const uint8_t* Data, size_t Size) {
    if (Size > 0 && Data[0] == 0) {
        String S;
        for (size_t I = 1; I + 1 < Size; I += 2)
            S.push_back(static_cast<Char>(Data[I] | (Data[I + 1] << 8)));
        return S;
    }
    return Utf8ToString(std::string_view(reinterpret_cast<const char*>(Data), Size));
}

// About twenty places spread over S, from before the first element to after the last, moved by
// Seed so that over many runs every place of a short input is reached, while one run stays
// linear in the input's length.
template <typename F>
void ForSomePlaces(const String& S, uint32_t Seed, F&& Visit) {
    const int32_t Len = static_cast<int32_t>(S.size());
    const int32_t Step = Len / 16 + 1;
    for (int32_t P = -1 + static_cast<int32_t>(Seed % static_cast<uint32_t>(Step)); P <= Len + 2; P += Step)
        Visit(P);
}

// Stops the run as a finding when an invariant does not hold.
inline void FuzzCheck(bool Holds) {
    if (!Holds) __builtin_trap();
}
