// 64 Ki 16-bit entries by UTF-16 code unit (made by the first Clear), emoji by text in a list (the
// first size stays); only a single-element character is looked up or stored. A size the entry
// cannot hold (negative, 65536 and more) is not stored but measured again at each lookup, never
// served wrapped (65537 read back as 1). GetVerticalRowInfo and GetKanbunSideLength stay in the
// document model; this module does not copy them.

#include "drawing/Unit_CharSizeCash.h"

#include <algorithm>

#include "base/Unit_Str.h"

namespace {

constexpr size_t kTableSize = 65536;

}  // namespace

void TCharSizeCash::Clear() {
    FCharDrawSizeCash.assign(kTableSize, 0);
    FEmojiDrawSizeCash.clear();
}

int32_t TCharSizeCash::EntryIndex(const String& S, int32_t ElementIndex) const {
    if (FCharDrawSizeCash.empty()) return -1;
    if (ElementIndex < 1 || ElementIndex > static_cast<int32_t>(S.size())) return -1;
    if (GetCharElementLength(S, ElementIndex) != 1) return -1;
    return static_cast<uint16_t>(S[static_cast<size_t>(ElementIndex - 1)]);
}

int32_t TCharSizeCash::GetOneCharDrawSizeFromCash(const String& S, int32_t ElementIndex) const {
    const int32_t entry = EntryIndex(S, ElementIndex);
    return entry >= 0 ? FCharDrawSizeCash[static_cast<size_t>(entry)] : 0;
}

void TCharSizeCash::SetOneCharDrawSizeToCash(const String& S, int32_t ElementIndex, int32_t DrawSize) {
    if (DrawSize <= 0 || DrawSize > 0xFFFF) return;
    const int32_t entry = EntryIndex(S, ElementIndex);
    if (entry >= 0) FCharDrawSizeCash[static_cast<size_t>(entry)] = static_cast<uint16_t>(DrawSize);
}

std::vector<REmojiDrawSize>::const_iterator TCharSizeCash::FindEmoji(const String& EmojiStr) const {
    return std::find_if(FEmojiDrawSizeCash.begin(), FEmojiDrawSizeCash.end(),
                        [&EmojiStr](const REmojiDrawSize& e) { return e.EmojiStr == EmojiStr; });
}

int32_t TCharSizeCash::GetEmojiDrawSizeFromCash(const String& EmojiStr) const {
    if (EmojiStr.empty()) return 0;
    const auto it = FindEmoji(EmojiStr);
    return it != FEmojiDrawSizeCash.end() ? it->DrawSize : 0;
}

void TCharSizeCash::SetEmojiDrawSizeToCash(const String& EmojiStr, int32_t DrawSize) {
    if (EmojiStr.empty() || DrawSize == 0 || FindEmoji(EmojiStr) != FEmojiDrawSizeCash.end()) return;
    FEmojiDrawSizeCash.push_back(REmojiDrawSize{EmojiStr, DrawSize});
}
