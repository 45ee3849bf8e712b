#include <gtest/gtest.h>

#include <set>

#include "document/Unit_Jis3_4.h"

// The table covers exactly the JIS level 3 and 4 area, once per cell, in lookup order.
TEST(Jis3_4, TableCoversLevels3And4InOrder) {
    EXPECT_EQ(Jis0213TableCount, 4835);
    const std::set<int> plane2Rows{1, 3, 4, 5, 8, 12, 13, 14, 15};
    uint32_t previous = 0;
    for (int32_t i = 0; i < Jis0213TableCount; ++i) {
        const RJis0213Entry& e = Jis0213Table[i];
        const uint32_t key = (e.Plane << 16) | (e.Row << 8) | e.Cell;
        ASSERT_GT(key, previous) << "entry " << i;
        previous = key;
        ASSERT_GE(e.Cell, 1);
        ASSERT_LE(e.Cell, 94);
        if (e.Plane == 1) {
            ASSERT_TRUE(e.Row <= 15 || (e.Row == 84 && e.Cell >= 7) || e.Row >= 85) << int(e.Row);
        } else {
            ASSERT_EQ(e.Plane, 2);
            ASSERT_TRUE(plane2Rows.count(e.Row) || e.Row >= 78) << int(e.Row);
        }
        ASSERT_NE(e.CodePoint, 0u);
    }
}

TEST(Jis3_4, Lookup) {
    struct Case {
        int32_t plane, row, cell;
        String text;
    } cases[] = {
        {1, 85, 54, u"\u6798"},              // 木＋吶のつくり
        {2, 13, 28, u"\u63F7"},              // てへん＋臿
        {1, 84, 7, u"\u5653"},               // added by the 2004 edition
        {2, 94, 86, u"\U0002A6B2"},          // outside the BMP: a surrogate pair
        {1, 4, 87, u"\u304B\u309A"},         // か with a semi-voiced mark
        {1, 6, 88, u"\u31F7\u309A"},
        {1, 11, 36, u"\u00E6\u0300"},
        {1, 11, 41, u"\u0254\u0301"},
        {1, 11, 69, u"\u02E9\u02E5"},
        {1, 11, 70, u"\u02E5\u02E9"},
        {1, 11, 38, u"\u1F70"},              // already accented: nothing appended
        {1, 11, 49, u"\u1F73"},
        {1, 84, 6, u""},                     // JIS X 0208 area, not in this table
        {1, 16, 1, u""},
        {2, 2, 1, u""},
        {3, 1, 1, u""},
        {1, 0, 1, u""},
        {1, 1, 95, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Jis0213ToText(c.plane, c.row, c.cell), c.text)
            << c.plane << "-" << c.row << "-" << c.cell;
}
