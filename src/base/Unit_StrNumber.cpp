// Numbers as text and numbering styles. Stored texts always use ASCII digits and ".", never the
// locale's digits or separators, so setting files read the same on every machine.

#include <cstdint>
#include <limits>

#include "base/Unit_Str.h"

namespace {

// Writes the decimal digits of Magnitude backwards from End; returns the first written place.
Char* WriteDigits(uint64_t Magnitude, Char* End) {
    Char* P = End;
    do {
        *--P = static_cast<Char>(u'0' + Magnitude % 10);
        Magnitude /= 10;
    } while (Magnitude != 0);
    return P;
}

String Int64ToPlainText(int64_t Value) {
    Char Buffer[24];
    Char* const End = Buffer + 24;
    const uint64_t Magnitude = Value < 0 ? uint64_t(0) - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    Char* P = WriteDigits(Magnitude, End);
    if (Value < 0) *--P = u'-';
    return String(P, static_cast<size_t>(End - P));
}

}  // namespace

// The most used routine of the library: one String construction, no intermediate texts.
String IntToText(int32_t Value) { return Int64ToPlainText(Value); }

int32_t TextToInt(const String& Text, int32_t Default) {
    const size_t Len = Text.size();
    if (Len > 10) return 0;
    size_t K = 0;
    bool Negative = false;
    if (K < Len && (Text[K] == u'+' || Text[K] == u'-')) {
        Negative = Text[K] == u'-';
        ++K;
    }
    if (K == Len) return Default;
    int64_t Value = 0;
    for (; K < Len; ++K) {
        const Char C = Text[K];
        if (C < u'0' || C > u'9') return Default;
        Value = Value * 10 + (C - u'0');
    }
    if (Negative) Value = -Value;
    if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max())
        return Default;
    return static_cast<int32_t>(Value);
}

String IntegersToText(const AInteger& Values, const String& Separator) {
    String Result;
    Result.reserve(Values.size() * 4);
    for (size_t K = 0; K < Values.size(); ++K) {
        if (K > 0) Result += Separator;
        Result += IntToText(Values[K]);
    }
    return Result;
}

AInteger CommaTextToIntegers(const String& Text) {
    AInteger Result;
    if (Text.empty()) return Result;
    size_t From = 0;
    for (;;) {
        const size_t Comma = Text.find(u',', From);
        if (Comma == String::npos) {
            if (From < Text.size()) Result.push_back(TextToInt(Text.substr(From), 0));
            break;
        }
        Result.push_back(TextToInt(Text.substr(From, Comma - From), 0));
        From = Comma + 1;
    }
    return Result;
}
