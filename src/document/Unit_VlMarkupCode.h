#pragma once
// Reading and writing the code lists of the own markup (character runs and paragraph tags).
// Internal to the own-markup modules.

#include <cstdint>
#include <string_view>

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
