// A registry export file from anywhere: reading it never fails in any other way than its result,
// and every previous-version style it holds converts into a style whose numbers are inside
// their options' ranges (no size becomes a divisor, no stored number escapes its bounds).

#include <vector>

#include "FuzzStyle.h"
#include "platform/Vcl_RegFile.h"
#include "settings/Edit_Vcl_StyleConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TRegFile File;
    if (!File.LoadFromBytes(TBytes(Data, Data + Size))) {
        FuzzCheck(File.Keys().empty());
        return 0;
    }
    std::vector<RVellumo2Style> Styles;
    String Message;
    if (!ReadVellumo2Styles(File, Styles, &Message)) {
        FuzzCheck(Styles.empty() && !Message.empty());
        return 0;
    }
    for (const RVellumo2Style& Old : Styles) {
        RWinStyle New;
        Vellumo2StyleToWinStyle(Old, New);
        FuzzCheckStyleInRange(New);
    }
    return 0;
}
