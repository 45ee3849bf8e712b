/*
 * Pins down the contract of TCharSizeCash, which remembers drawn sizes for single characters and
 * for emoji. A lookup answers 0 when it has no size, so callers can take 0 as a request to
 * measure. Characters are addressed by a text and an index counted from 1 and need a Clear before
 * the first store; emoji are found by their exact text and need none.
 */
#include <gtest/gtest.h>

#include "drawing/Unit_CharSizeCash.h"

namespace {

// The first store is lost without an error, and the same store after Clear is kept.
TEST(CharSizeCash, NothingWorksBeforeTheFirstClear) {
    TCharSizeCash cash;
    cash.SetOneCharDrawSizeToCash(u"あ", 1, 20);
    EXPECT_EQ(cash.GetOneCharDrawSizeFromCash(u"あ", 1), 0);
    cash.Clear();
    cash.SetOneCharDrawSizeToCash(u"あ", 1, 20);
    EXPECT_EQ(cash.GetOneCharDrawSizeFromCash(u"いあ", 2), 20) << "kept by the code unit, not by the text";
}

// Each row stores Size for element Index of Text and looks it up again.
struct StoreCase {
    const char* Name;
    String Text;
    // Counted from 1 in UTF-16 code units, so 𠮷 takes up indexes 1 and 2.
    int32_t Index;
    int32_t Size;
    // Equal to Size when the entry is kept, 0 when the store or the lookup turns it down.
    int32_t Expected;
};

class CharSizeCashStore : public testing::TestWithParam<StoreCase> {};

TEST_P(CharSizeCashStore, StoresOnlyWhatItCanHold) {
    const StoreCase& c = GetParam();
    TCharSizeCash cash;
    cash.Clear();
    cash.SetOneCharDrawSizeToCash(c.Text, c.Index, c.Size);
    EXPECT_EQ(cash.GetOneCharDrawSizeFromCash(c.Text, c.Index), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharSizeCashStore,
    testing::Values(StoreCase{"plain", u"aあ", 2, 24, 24},
                    StoreCase{"largest_that_fits", u"あ", 1, 65535, 65535},
                    // A size the 16-bit entry cannot hold is measured again rather than wrapped
                    // (65537 would read back as 1).
                    StoreCase{"too_large", u"あ", 1, 65537, 0},
                    StoreCase{"exactly_65536", u"あ", 1, 65536, 0},
                    StoreCase{"negative", u"あ", 1, -3, 0},
                    StoreCase{"zero", u"あ", 1, 0, 0},
                    StoreCase{"surrogate_pair_high", u"𠮷", 1, 24, 0},
                    StoreCase{"surrogate_pair_low", u"𠮷", 2, 24, 0},
                    StoreCase{"base_with_combining_mark", u"か\u3099", 1, 24, 0},
                    StoreCase{"index_zero", u"あ", 0, 24, 0},
                    StoreCase{"index_past_end", u"あ", 2, 24, 0}),
    [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.Name); });

// A character's later size replaces the earlier one, unlike an emoji's. One Clear empties both
// kinds.
TEST(CharSizeCash, LaterStoreOverwritesAndClearForgets) {
    TCharSizeCash cash;
    cash.Clear();
    cash.SetOneCharDrawSizeToCash(u"W", 1, 30);
    cash.SetOneCharDrawSizeToCash(u"W", 1, 31);
    EXPECT_EQ(cash.GetOneCharDrawSizeFromCash(u"W", 1), 31);
    cash.SetEmojiDrawSizeToCash(u"😀", 40);
    cash.Clear();
    EXPECT_EQ(cash.GetOneCharDrawSizeFromCash(u"W", 1), 0);
    EXPECT_EQ(cash.GetEmojiDrawSizeFromCash(u"😀"), 0);
}

TEST(CharSizeCash, EmojiKeepTheirFirstSize) {
    TCharSizeCash cash;  // the emoji list works without a Clear
    cash.SetEmojiDrawSizeToCash(u"😀", 40);
    cash.SetEmojiDrawSizeToCash(u"😀", 50);
    // A size of 0 is not kept as the first size; otherwise the 44 stored below would be ignored.
    cash.SetEmojiDrawSizeToCash(u"👍🏽", 0);
    cash.SetEmojiDrawSizeToCash(u"", 12);
    cash.SetEmojiDrawSizeToCash(u"👍🏽", 44);
    EXPECT_EQ(cash.GetEmojiDrawSizeFromCash(u"😀"), 40);
    EXPECT_EQ(cash.GetEmojiDrawSizeFromCash(u"👍🏽"), 44);
    EXPECT_EQ(cash.GetEmojiDrawSizeFromCash(u"👍"), 0) << "exact text only";
    EXPECT_EQ(cash.GetEmojiDrawSizeFromCash(u""), 0);
}

}  // namespace
