/*
 * Condenses a diary's lines in place to one entry per day header, reading from a copy before
 * refilling the list.
 */
#include "document/Unit_DiaryList.h"

#include <utility>

namespace {

bool IsDayHeader(const String& Line) { return !Line.empty() && (Line[0] == u'□' || Line[0] == u'■'); }

}  // namespace

int32_t MakeDiaryDateList(TStringList& Lines, const String& Today) {
    const AString In = Lines.Items();
    const auto NonEmpty = [&](size_t I) { return I < In.size() && !In[I].empty(); };
    AString Days;
    int32_t TodayIndex = -1;
    for (size_t I = 0; I < In.size(); ++I) {
        if (!IsDayHeader(In[I])) continue;
        String Day = In[I];
        // In.size() stands for no text, which leaves the header unchanged; "□5/1", "", "Rain"
        // gives "■5/1Rain".
        const size_t TextLine = NonEmpty(I + 1) ? I + 1 : NonEmpty(I + 2) ? I + 2 : In.size();
        if (TextLine < In.size()) Day = u"■" + In[I].substr(1) + In[TextLine];
        // Runs before the push, so the size is this day's own index.
        if (TodayIndex < 0 && Day.find(Today) != String::npos) TodayIndex = static_cast<int32_t>(Days.size());
        Days.push_back(std::move(Day));
    }
    Lines.Clear();
    for (const String& Day : Days) Lines.Add(Day);
    return TodayIndex;
}
