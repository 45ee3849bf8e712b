// The line table: writing lines of strings, the map between strings and lines, the readers'
// answers outside the table, and the view-line cache.

#include <gtest/gtest.h>

#include "document/Unit_LineInfo.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// Strings 0 (three lines), 1 (empty), 2 (two lines).
TLineInfoList ThreeStrings() {
    TLineInfoList T;
    T.AddLineInfo(-1, 0, AInteger{4, 4, 2}, 1, 2, 3, 10, 20, 30);
    T.AddEmptyLineInfo(-1, 1, 0, 0);
    T.AddLineInfo(-1, 2, AInteger{3, 1}, 0, 0, 0, 0, 0, 0);
    return T;
}

TEST(LineInfoTest, EmptyTable) {
    TLineInfoList T;
    EXPECT_EQ(T.StringNoToLineNo(0), -1);
    EXPECT_EQ(T.GetEndLineNoOfStringNo(0), -1);
    EXPECT_EQ(T.LineCountOfString(0), 0);
    EXPECT_TRUE(T.LineIsBottomOfString(0));
    EXPECT_TRUE(T.IsReturn(0));
    EXPECT_FALSE(T.LineIsTopOfString(0));
    EXPECT_EQ(T.LineNoInString(0), -1);
    EXPECT_EQ(T.StartElement(0), 0);
    EXPECT_EQ(T.EndElement(0), 0);
    EXPECT_EQ(T.LineNoToStringNo(0), -1);
}

TEST(LineInfoTest, LinesOfStrings) {
    TLineInfoList T = ThreeStrings();
    ASSERT_EQ(T.Count(), 6);
    EXPECT_EQ(StringToUtf8(T.DebugText()),
              "0: s0 1+4 #0 1/10\n1: s0 5+4 #1 2/20\n2: s0 9+2 #2 3/30 R\n3: s1 1+0 #0 0/0 R\n"
              "4: s2 1+3 #0 0/0\n5: s2 4+1 #1 0/0 R\n");
    // Top and bottom of a string broken into three lines.
    EXPECT_TRUE(T.LineIsTopOfString(0));
    EXPECT_FALSE(T.LineIsTopOfString(1));
    EXPECT_FALSE(T.LineIsBottomOfString(1));
    EXPECT_TRUE(T.LineIsBottomOfString(2));
    EXPECT_EQ(T.EndElement(2), 10);
    EXPECT_EQ(T.LineCountOfString(0), 3);
    EXPECT_EQ(T.LineCountOfString(1), 1);
    EXPECT_EQ(T.LineCountOfString(3), 0);  // a string without lines
    T.AddLineInfo(-1, 3, AInteger{}, 0, 0, 0, 0, 0, 0);  // nothing for no lines
    EXPECT_EQ(T.Count(), 6);
}

TEST(LineInfoTest, StringNoToLineNo) {
    TLineInfoList T = ThreeStrings();
    // Strings 3 and 5 lie between lines of strings 2 and 6 and have none.
    T.AddLineInfo(-1, 4, AInteger{1, 1, 1, 1}, 0, 0, 0, 0, 0, 0);
    T.AddLineInfo(-1, 6, AInteger{2}, 0, 0, 0, 0, 0, 0);
    const struct { int32_t StringNo, First, Last; } Cases[] = {
        {0, 0, 2}, {1, 3, 3}, {2, 4, 5}, {3, -1, -1}, {4, 6, 9}, {5, -1, -1}, {6, 10, 10}, {7, -1, -1}, {-1, -1, -1},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(T.StringNoToLineNo(C.StringNo), C.First) << C.StringNo;
        EXPECT_EQ(T.GetEndLineNoOfStringNo(C.StringNo), C.Last) << C.StringNo;
    }
    // String 4's lines start at elements 1, 2, 3 and 4 (lines 6 .. 9).
    const struct { int32_t First, Last, Element, Line; } Elements[] = {
        {6, 9, 1, 6}, {6, 9, 3, 8}, {6, 9, 4, 9}, {6, 9, 99, 9}, {6, 7, 99, 7}, {6, 5, 99, 6}, {99, 99, 1, 99},
    };
    for (const auto& C : Elements)
        EXPECT_EQ(T.ElementToLineNo(C.First, C.Last, C.Element), C.Line) << C.First << " " << C.Last << " " << C.Element;
}

TEST(LineInfoTest, InsertDeleteAndShift) {
    TLineInfoList T = ThreeStrings();
    // A new string 1 of two lines before the old string 1, the later strings shifted by one.
    T.OffsetStringNos(3, 1);
    T.AddLineInfo(3, 1, AInteger{2, 2}, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(T.StringNoToLineNo(1), 3);
    EXPECT_EQ(T.StringNoToLineNo(2), 5);
    EXPECT_EQ(T.StringNoToLineNo(3), 6);
    T.DelLineInfos(3, 2);  // end before start: nothing
    T.DelLineInfos(3, 99);
    EXPECT_EQ(T.Count(), 8);
    T.DelLineInfos(3, 4);
    T.DelLineInfo(99);
    EXPECT_EQ(T.Count(), 6);
    EXPECT_EQ(T.StringNoToLineNo(1), -1);
}

TEST(LineInfoTest, LineText) {
    TStringList SL;
    SL.Add(u"あいうえおかきくけこ");
    SL.Add(u"");
    SL.Add(u"さしすせ");
    TLineInfoList T = ThreeStrings();
    EXPECT_EQ(T.LineText(&SL, 1), u"おかきく");
    EXPECT_EQ(T.LineText(&SL, 3), u"");
    EXPECT_EQ(T.LineText(&SL, 5), u"せ");
    EXPECT_EQ(T.LineText(&SL, 6), u"");
    EXPECT_EQ(T.LineText(nullptr, 0), u"");
}

TEST(LineInfoTest, ViewLineCache) {
    TLineInfoList T = ThreeStrings();
    RViewLine V;
    V.ReflectViewLine(u"あいう");
    EXPECT_FALSE(T.ViewLineCashExists(0));
    T.SetViewCharDimsToCash(1, ADim(2));  // the sizes alone do not make the cache valid
    EXPECT_FALSE(T.ViewLineCashExists(1));
    EXPECT_EQ(T.GetViewCharDimsFromCash(1).size(), 2u);
    T.ReflectViewLineChash(0, V);
    T.ReflectViewLineChash(99, V);
    EXPECT_TRUE(T.ViewLineCashExists(0));
    EXPECT_EQ(T.GetViewLineChash(0).ViewText, u"あいう");
    EXPECT_EQ(T.GetViewLineChash(99).ViewCharLength, -1);
    T.ClearViewLineCash(1, 0);  // nothing
    EXPECT_TRUE(T.ViewLineCashExists(0));
    T.ClearAllViewLineCash();
    EXPECT_FALSE(T.ViewLineCashExists(0));
    EXPECT_EQ(T.GetViewLineChash(0).ViewText, u"");
    EXPECT_TRUE(T.GetViewCharDimsFromCash(1).empty());
}

// Reading a long document through stores a laid-out line for every line in turn: the cache keeps
// the lines nearest to the one stored last and drops the far ones, so it holds about as many
// characters as its bound whatever the length of the document.
TEST(LineInfoTest, ViewLineCacheKeepsTheLinesNearTheLastOne) {
    TLineInfoList T;
    const int32_t Lines = 5000;
    for (int32_t S = 0; S < Lines; ++S) T.AddLineInfo(-1, S, AInteger{100}, 0, 0, 0, 0, 0, 0);
    RViewLine V;
    V.ReflectViewLine(String(100, u'あ'));
    V.ViewChars.resize(101);
    const int32_t Weight = 102;  // the characters, entry 0 and the line
    for (int32_t L = 0; L < Lines; ++L) T.ReflectViewLineChash(L, V);
    EXPECT_LE(T.ViewLineCashCount(), T.ViewLineCashLimit() / Weight + 1);
    // At least half the bound stays, next to the last line.
    const int32_t Near = T.ViewLineCashLimit() / 2 / Weight;
    for (int32_t L = Lines - Near; L < Lines; ++L) ASSERT_TRUE(T.ViewLineCashExists(L)) << L;
    EXPECT_EQ(T.GetViewLineChash(Lines - 1).ViewText, String(100, u'あ'));
    EXPECT_FALSE(T.ViewLineCashExists(0));
    EXPECT_TRUE(T.GetViewCharDimsFromCash(0).empty());
    // Sizes stored alone count too; a drop takes the far ones with the lines.
    for (int32_t L = 0; L < Lines; ++L) T.SetViewCharDimsToCash(L, ADim(101 * 32));
    EXPECT_LE(T.ViewLineCashCount(), T.ViewLineCashLimit() / Weight + 1);
    EXPECT_TRUE(T.GetViewCharDimsFromCash(Lines / 2).empty());
    // The bound stays within its limits, whatever the view asks.
    T.SetViewLineCashLimit(1);
    EXPECT_EQ(T.ViewLineCashLimit(), TLineInfoList::MinViewLineCashLimit);
    T.SetViewLineCashLimit(INT32_MAX);
    EXPECT_EQ(T.ViewLineCashLimit(), TLineInfoList::MaxViewLineCashLimit);
}

// Lines inserted or removed before stored ones move them: the drop finds them where they went
// (it visits the stored lines alone, and walks the table again after such a change).
TEST(LineInfoTest, ViewLineCacheDropsLinesMovedByAnInsertionOrRemoval) {
    const int32_t Lines = 3000;
    RViewLine V;
    V.ReflectViewLine(String(100, u'あ'));
    V.ViewChars.resize(101);
    const int32_t Weight = 102;
    for (const bool Insert : {true, false}) {
        TLineInfoList T;
        for (int32_t S = 0; S < Lines; ++S) T.AddLineInfo(-1, S, AInteger{100}, 0, 0, 0, 0, 0, 0);
        for (int32_t L = 0; L < 10; ++L) T.ReflectViewLineChash(L + 1, V);  // lines 1 to 10
        if (Insert)
            T.AddLineInfo(0, Lines, AInteger{100}, 0, 0, 0, 0, 0, 0);  // now 2 to 11
        else
            T.DelLineInfo(0);  // now 0 to 9
        const int32_t Moved = Insert ? 11 : 9;
        ASSERT_TRUE(T.ViewLineCashExists(Moved));
        for (int32_t L = T.Count() - 1; L > T.Count() / 2; --L) T.ReflectViewLineChash(L, V);
        EXPECT_FALSE(T.ViewLineCashExists(Moved)) << Insert;
        EXPECT_LE(T.ViewLineCashCount(), T.ViewLineCashLimit() / Weight + 1) << Insert;
    }
}

}  // namespace
