#pragma once
// Reading and writing the code lists of the own markup (character runs and paragraph tags).
// Internal to the own-markup modules.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Str.h"
#include "platform/Vcl_Types.h"

// A two-letter code as one number, so that a reader can switch on it.
constexpr uint32_t VlMarkupCode(const char16_t (&Code)[3]) {
    return (static_cast<uint32_t>(Code[0]) << 16) | Code[1];
}

// Calls Visit(code, value) for every item of a code list, in order. An item shorter than two
// elements has no code and is passed over.
template <typename F>
void ForEachVlMarkupCode(std::u16string_view CodeText, F&& Visit) {
    if (CodeText.empty()) return;
    for (size_t From = 0;;) {
        const size_t Comma = CodeText.find(u',', From);
        const std::u16string_view Item =
            CodeText.substr(From, Comma == std::u16string_view::npos ? Comma : Comma - From);
        if (Item.size() >= 2)
            Visit((static_cast<uint32_t>(Item[0]) << 16) | Item[1], Item.substr(2));
        if (Comma == std::u16string_view::npos) return;
        From = Comma + 1;
    }
}

// Opacities and ratios are written as whole hundredths. A value read is kept within the range
// where a float holds every whole hundredth exactly (and a value that is no number reads as the
// default), so that what the writer makes of it reads back to the same text: a huge "bo3e20"
// would otherwise be written as 2147483647 and read back as 2147483600.
inline constexpr float VlMarkupHundredthsLimit = 1000000.0f;

inline float VlMarkupKeptHundredths(float Value, int32_t DefaultHundredths) {
    if (std::isnan(Value)) return static_cast<float>(DefaultHundredths) / 100.0f;
    return std::clamp(Value, -VlMarkupHundredthsLimit / 100.0f, VlMarkupHundredthsLimit / 100.0f);
}

inline float VlMarkupHundredths(std::u16string_view Value, int32_t DefaultHundredths) {
    return VlMarkupKeptHundredths(HundredthsTextToSingle(String(Value), DefaultHundredths),
                                  DefaultHundredths);
}

// A line property of a code list, its ratios and opacity kept as VlMarkupHundredths keeps them.
inline RLineProperty VlMarkupLineProperty(std::u16string_view Value) {
    RLineProperty P = MarkupTextToLineProperty(String(Value));
    P.LineWidthRatio = VlMarkupKeptHundredths(P.LineWidthRatio, 5);
    P.PositionRatio = VlMarkupKeptHundredths(P.PositionRatio, 55);
    P.Opacity = VlMarkupKeptHundredths(P.Opacity, 100);
    return P;
}

// A free-text value in a form that cannot end its item or its tag: "[", "]" and "," become the
// full-width "［", "］" and "，".
inline String VlMarkupSafeValue(const String& Value) {
    String R = Value;
    for (Char& C : R) {
        if (C == u'[') C = u'［';
        else if (C == u']') C = u'］';
        else if (C == u',') C = u'，';
    }
    return R;
}

// Joins the items of a code list in the order they are added.
class TVlMarkupCodeWriter {
public:
    void Add(std::u16string_view Code, const String& Value = String()) {
        if (!Text_.empty()) Text_ += u',';
        Text_ += Code;
        Text_ += Value;
    }
    const String& Text() const { return Text_; }

private:
    String Text_;
};
