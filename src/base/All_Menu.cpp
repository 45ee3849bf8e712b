#include "base/All_Menu.h"

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"

namespace {

constexpr uint8_t VkApps = 93;
constexpr uint8_t VkNumpad0 = 96;

}  // namespace

String ShortCutToDisplayText(TShortCut ShortCut) {
    if (ShortCut == 0) return String();
    if (ShortCut == VkApps) return u"MenuKey";
    return ShortCutToText(ShortCut);
}

String ShortCutsToText(TShortCut First, TShortCut Second) {
    String result;
    if (First != 0) result = ShortCutToDisplayText(First);
    if (Second != 0) {
        if (!result.empty()) result += u' ';
        result += ShortCutToDisplayText(Second);
    }
    return result;
}

void SplitShortCutText(const String& Text, bool& Shift, bool& Ctrl, bool& Alt, String& KeyName) {
    Shift = false;
    Ctrl = false;
    Alt = false;
    KeyName.clear();
    size_t start = 0;
    for (;;) {
        const size_t plus = Text.find(u'+', start);
        const String item = Text.substr(start, plus == String::npos ? String::npos : plus - start);
        if (item == u"Shift") Shift = true;
        else if (item == u"Ctrl") Ctrl = true;
        else if (item == u"Alt") Alt = true;
        else {
            KeyName = item;
            // A "+" that ends the text belongs to the key's name ("Ctrl+Num +").
            if (plus != String::npos && plus + 1 == Text.size()) {
                KeyName += u'+';
                break;
            }
        }
        if (plus == String::npos) break;
        start = plus + 1;
    }
}

TShortCut TextToShortCutEx(const String& Text) {
    // The display text of the application key reads back as that key.
    if (Text == u"MenuKey") return VkApps;
    bool shift, ctrl, alt;
    String keyName;
    SplitShortCutText(Text, shift, ctrl, alt, keyName);
    // Only a digit makes a keypad digit: "Num *", "Num -" and "Num /" are keys of their own.
    if (keyName.size() == 5 && keyName.compare(0, 4, u"Num ") == 0 && keyName[4] >= u'0' && keyName[4] <= u'9') {
        TShortCut result = static_cast<TShortCut>(VkNumpad0 + TextToInt(keyName.substr(4), 0));
        if (shift) result |= scShift;
        if (ctrl) result |= scCtrl;
        if (alt) result |= scAlt;
        return result;
    }
    return TextToShortCut(Text);
}
