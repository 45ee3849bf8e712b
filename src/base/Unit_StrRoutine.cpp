// General string routines: trimming, repeating, splitting and joining, replacing, words, e-mail
// addresses and URLs, automatic vertical-in-horizontal runs and punctuation pairs.

#include "base/Unit_Str.h"
#include "base/Unit_StrKernel.h"

using namespace StrKernel;

AString SplitText(const String& Text, const String& Separator) {
    AString Result;
    if (Text.empty()) return Result;
    if (Separator.empty()) {
        Result.push_back(Text);
        return Result;
    }
    size_t From = 0;
    for (;;) {
        const size_t At = Text.find(Separator, From);
        if (At == String::npos) break;
        Result.push_back(Text.substr(From, At - From));
        From = At + Separator.size();
    }
    Result.push_back(Text.substr(From));
    return Result;
}

String BoolToText01(bool Value) { return Value ? u"1" : u"0"; }

String BoolToText(bool Value, int32_t Style) {
    switch (Style) {
        case 0: return Value ? u"1" : u"0";
        case 1: return Value ? u"true" : u"false";
        case 2: return Value ? u"真" : u"偽";
        case 3: return Value ? u"○" : u"×";
        case -1: return Value ? u"1" : u"";
        default: return String();
    }
}

bool TextToBool(const String& Text) { return Text == u"1"; }
