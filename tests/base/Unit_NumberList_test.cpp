/*
 * Exercises an ordered list of integers, its comma text and its editing calls. Calls with a place
 * outside the list are made on purpose: they must leave it unchanged or return -1.
 */
#include <gtest/gtest.h>

#include "base/Unit_NumberList.h"
#include "platform/Vcl_String.h"

TEST(UnitNumberList, IniTextRoundTripAndSort) {
    TNumberList list;
    EXPECT_EQ(list.IniText(), u"");
    // Duplicates and the order of adding are kept until Sort is called.
    for (int32_t n : {3, 1, 3}) list.AddNumber(n);
    EXPECT_EQ(list.IniText(), u"3,1,3");
    list.Sort();
    EXPECT_EQ(list.IniText(), u"1,3,3");
    // Every number in decimal as IntToText writes it, at either end of the range too.
    TNumberList edges;
    // The lowest value is spelled as a difference because 2147483648 does not fit an int.
    for (int32_t n : {0, -7, 10, 1000000, 2147483647, -2147483647 - 1}) edges.AddNumber(n);
    EXPECT_EQ(edges.IniText(), u"0,-7,10,1000000,2147483647,-2147483648");

    TNumberList back;
    // The 99 must be gone after reading, which replaces the content.
    back.AddNumber(99);
    back.SetIniText(list.IniText());
    EXPECT_EQ(back.Integers(), list.Integers());
}

// Reading keeps one number per item, whatever the item holds.
TEST(UnitNumberList, ReadingIniText) {
    struct Row {
        const char16_t* text;
        AInteger items;
    };
    // Empty text gives no items, but an empty item between or after commas gives 0. Only what
    // stands before "|" counts in an item.
    const Row rows[] = {
        {u"", {}},
        {u"5,,7", {5, 0, 7}},
        {u"x", {0}},
        {u"12|note,-4|,8", {12, -4, 8}},
        {u"5,", {5, 0}},
        {u"|3", {0}},
    };
    for (const Row& r : rows) {
        TNumberList list;
        list.AddNumber(1);
        list.SetIniText(r.text);
        EXPECT_EQ(list.Integers(), r.items) << StringToUtf8(r.text);
    }
}

TEST(UnitNumberList, EditingAndRanges) {
    TNumberList list;
    list.SetIniText(u"3,1,3");
    EXPECT_EQ(list.Find(3), 0);
    EXPECT_EQ(list.Find(9), -1);
    // Only the first 3 is removed; the later one stays.
    list.DelNumber(3);
    EXPECT_EQ(list.Integers(), (AInteger{1, 3}));
    list.DelNumber(9);
    EXPECT_EQ(list.Count(), 2);

    EXPECT_EQ(list.Number(5), -1);
    EXPECT_EQ(list.Number(-1), -1);
    list.Exchange(0, 5);
    EXPECT_EQ(list.Integers(), (AInteger{1, 3}));
    list.Exchange(0, 1);
    EXPECT_EQ(list.Integers(), (AInteger{3, 1}));
    // Place 2 equals the count, so nothing is set and the list does not grow.
    list.SetNumber(2, 7);
    list.SetNumber(1, 7);
    EXPECT_EQ(list.Integers(), (AInteger{3, 7}));
    // Insert at the front, the middle and the end; places outside 0 .. Count change nothing.
    list.InsertNumber(0, 1);
    list.InsertNumber(2, 5);
    // Place 4 equals the count at this point, so 9 is appended; 6 is then past the count of 5.
    list.InsertNumber(4, 9);
    list.InsertNumber(6, 4);
    list.InsertNumber(-1, 4);
    EXPECT_EQ(list.Integers(), (AInteger{1, 3, 5, 7, 9}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}
