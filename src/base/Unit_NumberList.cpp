/*
 * Keeps integers in an order the caller controls and converts them to comma text and back. Indexes
 * are 0-based, and one outside the list is ignored or answered with -1 instead of being reported.
 * Order holds only until the next edit that breaks it, and duplicates stay until OffsetFrom drops
 * them.
 */
#include "base/Unit_NumberList.h"

#include <algorithm>
#include <unordered_set>

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"

int32_t TNumberList::Find(int32_t Number) const {
    const auto it = std::find(Items_.begin(), Items_.end(), Number);
    return it == Items_.end() ? -1 : static_cast<int32_t>(it - Items_.begin());
}

void TNumberList::Sort() { std::sort(Items_.begin(), Items_.end()); }

void TNumberList::InsertNumber(int32_t Index, int32_t Number) {
    if (Index < 0 || Index > Count()) return;
    Items_.insert(Items_.begin() + Index, Number);
}

void TNumberList::DelNumber(int32_t Number) { DelInteger(Items_, Number); }

void TNumberList::Exchange(int32_t Index1, int32_t Index2) {
    if (Index1 < 0 || Index1 >= Count() || Index2 < 0 || Index2 >= Count()) return;
    std::swap(Items_[static_cast<size_t>(Index1)], Items_[static_cast<size_t>(Index2)]);
}

void TNumberList::OffsetFrom(int32_t StartNumber, int32_t Offset) {
    // Leaves the list untouched, duplicates included; any other offset also drops duplicates that
    // were there before.
    if (Offset == 0) return;
    AInteger Moved;
    Moved.reserve(Items_.size());
    std::unordered_set<int32_t> Seen;
    for (int32_t N : Items_) {
        // With 3,5,6,9, StartNumber 5 and Offset -2, the 5 and the 6 both land on 5 and one is
        // dropped, giving 3,5,7.
        if (N >= StartNumber) N = std::max(N + Offset, StartNumber);
        if (Seen.insert(N).second) Moved.push_back(N);
    }
    Items_ = std::move(Moved);
}

int32_t TNumberList::Number(int32_t Index) const {
    // A stored -1 looks the same to the caller.
    if (Index < 0 || Index >= Count()) return -1;
    return Items_[static_cast<size_t>(Index)];
}

void TNumberList::SetNumber(int32_t Index, int32_t Value) {
    if (Index < 0 || Index >= Count()) return;
    Items_[static_cast<size_t>(Index)] = Value;
}

String TNumberList::IniText() const {
    // Digits written straight into the text: a document's bookmarks are written on every toggle.
    String r;
    r.reserve(Items_.size() * 8);
    Char Digits[12];
    for (size_t i = 0; i < Items_.size(); ++i) {
        if (i > 0) r += u',';
        const int64_t N = Items_[i];
        // Negated in 64 bits, since the lowest int32_t has no positive counterpart; its sign and
        // ten digits fit the 12 elements, filled from the back.
        uint64_t Rest = static_cast<uint64_t>(N < 0 ? -N : N);
        Char* At = Digits + 12;
        do {
            *--At = static_cast<Char>(u'0' + Rest % 10);
            Rest /= 10;
        } while (Rest > 0);
        if (N < 0) *--At = u'-';
        r.append(At, Digits + 12);
    }
    return r;
}

void TNumberList::SetIniText(const String& Text) {
    Clear();
    if (Text.empty()) return;
    for (const String& item : SplitText(Text, u",")) {
        // Pos and Copy count from 1: "12|x" has its bar at 3, so two elements are read.
        const int32_t bar = Pos(u"|", item);
        AddNumber(TextToInt(bar > 0 ? Copy(item, 1, bar - 1) : item, 0));
    }
}
