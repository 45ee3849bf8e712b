// A year's diary file from anywhere: its lines become the diary bar's list of days, one "■" line
// per day header and nothing else, and today's index points at a day holding today's text.

#include "FuzzText.h"
#include "document/Unit_DiaryList.h"
#include "platform/Vcl_StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) return 0;
    // The first byte chooses how much of the text's start stands for today.
    const String Text = FuzzText(Data + 1, Size - 1);
    TStringList Lines;
    Lines.SetText(Text);
    int32_t Headers = 0;
    for (int32_t I = 0; I < Lines.Count(); ++I)
        Headers += !Lines[I].empty() && (Lines[I][0] == u'□' || Lines[I][0] == u'■');
    const String Today = Text.substr(0, Data[0] % 8);
    const int32_t TodayIndex = MakeDiaryDateList(Lines, Today);
    FuzzCheck(Lines.Count() == Headers);
    for (int32_t I = 0; I < Lines.Count(); ++I) FuzzCheck(!Lines[I].empty() && (Lines[I][0] == u'■' || Lines[I][0] == u'□'));
    FuzzCheck(TodayIndex >= -1 && TodayIndex < Lines.Count());
    if (TodayIndex >= 0) FuzzCheck(Lines[TodayIndex].find(Today) != String::npos);
    return 0;
}
