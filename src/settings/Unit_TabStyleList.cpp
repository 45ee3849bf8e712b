/*
 * Keeps the row of style tabs as an ordered vector of owned entries, together with an optional
 * string list that mirrors their names. Single tabs come from ini texts or names, and a whole row
 * comes from one delimited text that is parsed in the mirror first and then copied into entries.
 * Operations on names change the entries and then the mirror, provided the mirror exists and is
 * long enough for the index. Moving and exchanging also renumber the tabs, while sorting goes by
 * the numbers already stored.
 */
#include "settings/Unit_TabStyleList.h"

#include <algorithm>

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"

TTabStyleList::TTabStyleList() = default;

TTabStyleList::~TTabStyleList() { Clear(); }

// The vector holds pointers, so the returned entry keeps its address while others are inserted,
// moved or sorted; it dies when it is erased or the list is cleared. An index equal to Count is
// out of range and appends.
RTabStyle* TTabStyleList::Insert(int32_t Index) {
    auto Entry = std::make_unique<RTabStyle>();
    RTabStyle* P = Entry.get();
    if (InRange(Index)) {
        P->TabIndex = Index;
        FList.insert(FList.begin() + Index, std::move(Entry));
    } else {
        P->TabIndex = Count();
        FList.push_back(std::move(Entry));
    }
    return P;
}

// Reads the mirror as it stands, so after entry operations it can give old names until Texts
// rebuilds it.
String TTabStyleList::GetText(int32_t Index) const {
    if (!FTexts || Index < 0 || Index >= FTexts->Count()) return String();
    return (*FTexts)[Index];
}

// An item the text lacks leaves its field alone: through AddByIniText, "Foo" keeps the position
// Add gave it, while "Foo,3" sets TabIndex to 3.
void TTabStyleList::ReadIniText(RTabStyle& Entry, const String& Text) {
    const AString Items = SplitText(Text, u",");
    if (Items.size() > 0) Entry.StyleName = Items[0];
    if (Items.size() > 1) Entry.TabIndex = TextToInt(Items[1], 0);
}

void TTabStyleList::AddByIniText(const String& S) {
    if (S.empty()) return;
    ReadIniText(*Add(), S);
}

int32_t TTabStyleList::Find(const String& StyleName) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (FList[static_cast<size_t>(i)]->StyleName == StyleName) return i;
    return -1;
}

void TTabStyleList::Clear() { FList.clear(); }

void TTabStyleList::Del(int32_t Index) {
    if (InRange(Index)) FList.erase(FList.begin() + Index);
}

// The sort is stable, so tabs with equal TabIndex keep their order. The numbers themselves stay,
// gaps and duplicates included.
void TTabStyleList::Sort() {
    std::stable_sort(FList.begin(), FList.end(),
                     [](const auto& A, const auto& B) { return A->TabIndex < B->TabIndex; });
}

void TTabStyleList::Renumber() {
    for (int32_t i = 0; i < Count(); ++i) FList[static_cast<size_t>(i)]->TabIndex = i;
}

void TTabStyleList::Move(int32_t FromIndex, int32_t ToIndex) {
    if (FromIndex == ToIndex || !InRange(FromIndex) || !InRange(ToIndex)) return;
    auto Entry = std::move(FList[static_cast<size_t>(FromIndex)]);
    FList.erase(FList.begin() + FromIndex);
    // ToIndex is the position in the finished row: moving 0 to 2 turns A B C D into B C A D. After
    // the erase, the largest valid ToIndex equals the size, which still is a valid place to
    // insert.
    FList.insert(FList.begin() + ToIndex, std::move(Entry));
    if (FTexts && FromIndex < FTexts->Count() && ToIndex < FTexts->Count()) {
        const String Text = (*FTexts)[FromIndex];
        FTexts->Delete(FromIndex);
        FTexts->Insert(ToIndex, Text);
    }
    Renumber();
}

void TTabStyleList::Exchange(int32_t Index1, int32_t Index2) {
    if (Index1 == Index2 || !InRange(Index1) || !InRange(Index2)) return;
    std::swap(FList[static_cast<size_t>(Index1)], FList[static_cast<size_t>(Index2)]);
    if (FTexts && Index1 < FTexts->Count() && Index2 < FTexts->Count()) FTexts->Exchange(Index1, Index2);
    Renumber();
}

void TTabStyleList::AddStyleName(const String& StyleName) {
    Add()->StyleName = StyleName;
    if (FTexts) FTexts->Add(StyleName);
}

void TTabStyleList::InsertStyleName(const String& StyleName, int32_t InsertIndex) {
    // Tested before Insert, which raises Count: with 3 entries, index 3 appends, yet would be in
    // range afterwards.
    const bool Inserted = InRange(InsertIndex);
    Insert(InsertIndex)->StyleName = StyleName;
    if (!FTexts) return;
    if (Inserted && InsertIndex <= FTexts->Count())
        FTexts->Insert(InsertIndex, StyleName);
    else
        FTexts->Add(StyleName);
}

// Removes the first match alone and leaves the TabIndex of the later entries as they were.
void TTabStyleList::DelStyleName(const String& StyleName) {
    const int32_t Index = Find(StyleName);
    if (Index < 0) return;
    FList.erase(FList.begin() + Index);
    if (FTexts && Index < FTexts->Count()) FTexts->Delete(Index);
}

void TTabStyleList::ChangeStyleName(const String& OldStyleName, const String& NewStyleName) {
    const int32_t Index = Find(OldStyleName);
    if (Index < 0) return;
    FList[static_cast<size_t>(Index)]->StyleName = NewStyleName;
    if (FTexts && Index < FTexts->Count()) FTexts->Put(Index, NewStyleName);
}

String TTabStyleList::GetIniText(int32_t Index) const {
    if (!InRange(Index)) return String();
    const RTabStyle& Entry = *FList[static_cast<size_t>(Index)];
    return Entry.StyleName + u"," + IntToStr(Entry.TabIndex);
}

void TTabStyleList::SetIniText(int32_t Index, const String& Value) {
    if (!InRange(Index) || Value.empty()) return;
    RTabStyle& Entry = *FList[static_cast<size_t>(Index)];
    // Resetting first makes a text without an index give TabIndex 0, not the entry's former
    // number.
    Entry.Init();
    ReadIniText(Entry, Value);
}

TStringList& TTabStyleList::Mirror() {
    if (!FTexts) {
        FTexts = std::make_unique<TStringList>();
        // Only "," separates names: a style name may hold blanks.
        FTexts->StrictDelimiter = true;
    }
    return *FTexts;
}

// The result is the mirror itself, not a copy, so later operations on the list change what the
// caller holds.
const TStringList& TTabStyleList::Texts() {
    TStringList& Texts = Mirror();
    Texts.Clear();
    for (const auto& Entry : FList) Texts.Add(Entry->StyleName);
    return Texts;
}

String TTabStyleList::CommaText() { return Texts().DelimitedText(); }

void TTabStyleList::SetCommaText(const String& Value) {
    if (Value.empty()) return;
    Clear();
    TStringList& Texts = Mirror();
    Texts.SetDelimitedText(Value);
    // With 1200 names, 1000 become entries and the loop below drops the last 200 from the mirror.
    for (int32_t i = 0; i < Texts.Count() && i < StyleTabMaxCount; ++i) Add()->StyleName = Texts[i];
    // The mirror names the entries: names cut at the bound are no tabs.
    while (Texts.Count() > Count()) Texts.Delete(Texts.Count() - 1);
}
