#include "settings/Edit_OptionDefault.h"

#include <memory>

RValue GetOptionDefault(TOptionIndex OptionIndex) {
    return GetOptionDefaultValue(OptionDefaults[OptionIndex]);
}

bool EqualOptionValue(const RValue& Value1, const RValue& Value2) {
    if (Value1.Kind != Value2.Kind) return false;
    switch (Value1.Kind) {
        case ovkBoolean: return Value1.B == Value2.B;
        case ovkInteger: return Value1.N == Value2.N;
        case ovkSingle: return Value1.F == Value2.F;
        case ovkColor: return Value1.C == Value2.C;
        case ovkString:
        case ovkTexts: return Value1.S == Value2.S;
        case ovkLineProperty: return Value1.L.Equal(Value2.L);
        default: return true;
    }
}

String OptionNameFilter;

namespace {

std::unique_ptr<TStringList>& OptionNameListHolder() {
    static std::unique_ptr<TStringList> List;
    return List;
}

}  // namespace

TStringList& OptionNameList() {
    auto& List = OptionNameListHolder();
    if (!List) List = std::make_unique<TStringList>();
    return *List;
}

TOptionIndex OptionNameListIndex(int32_t Row) {
    return *OptionNameList().ObjectAs<TOptionIndex>(Row);
}

void RefreshOptionNameList() {
    TStringList& List = OptionNameList();
    List.Clear();
    const bool All = OptionNameFilter.empty() || OptionNameFilter == u"すべての設定項目";
    for (int32_t i = 0; i < TOptionIndexCount; ++i) {
        const ROptionDefault& D = OptionDefaults[i];
        if (All || String(D.CategoryCommaText).find(OptionNameFilter) != String::npos)
            List.AddObject(D.DisplayName, std::make_shared<TOptionIndex>(static_cast<TOptionIndex>(i)));
    }
}
