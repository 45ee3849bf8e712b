/*
 * Pins enum counts and final ordinals, some display texts and the set operators, so that a shifted
 * enum member or table entry shows up here.
 */
#include <gtest/gtest.h>

#include "base/Unit_Type.h"

// Stored ordinals depend on the member counts and on the last members staying last.
TEST(UnitType, MemberCountsAndLastMembers) {
    // Ordinals start at 0, so the last member is the count less one: 80 members end at 79.
    EXPECT_EQ(TAozoraKindCount, 80);
    EXPECT_EQ(akReplaceChar, 79);
    EXPECT_EQ(TCharStatusCount, 60);
    EXPECT_EQ(csThreePointLeader2, 59);
    EXPECT_EQ(TSunriseSunsetAreaCount, 73);
    EXPECT_EQ(ssaIshigaki, 72);
    EXPECT_EQ(TAreaCount, 42);
    EXPECT_EQ(arBodyOutOfKaiPage, 41);
    EXPECT_EQ(TNovelKindCount, 30);
    EXPECT_EQ(nlkPixiv, 29);
    EXPECT_EQ(etUnknown, 9);
}

TEST(UnitType, DisplayTexts) {
    EXPECT_EQ(String(EncodeKindNames[etResearch]), u"");
    EXPECT_EQ(String(EncodeKindNames[etUTF8N]), u"UTF-8（BOMなし）");
    EXPECT_EQ(String(FileKindExtensions[fkOoxml]), u"docx");
    EXPECT_EQ(String(ImageFileKindExtensions[ifkJpeg]), u"jpg");
}

TEST(UnitType, SetsCombine) {
    SFindOption a{foZenHan, foWord};
    SFindOption b{foWord};
    // The product keeps the shared foWord; the difference leaves only foZenHan.
    EXPECT_TRUE((a * b).Contains(foWord));
    EXPECT_FALSE((a - b).Contains(foWord));
    EXPECT_EQ(SFindOption::FromMask(a.ToMask()), a);
}
