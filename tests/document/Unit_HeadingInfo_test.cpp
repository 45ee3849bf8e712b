// The heading table: folding and the outline rows, the owner of a string, the neighbours of a
// heading, and script scene numbers.

#include <gtest/gtest.h>

#include "document/Unit_HeadingInfo.h"
#include "platform/Vcl_String.h"

namespace {

// Headings of levels 1, 2, 2, 1, 2 at strings 0, 3, 5, 8, 10 of a 12-string text.
THeadingInfoList FiveHeadings(int32_t FoldedIndex) {
    THeadingInfoList T;
    const int32_t Levels[] = {1, 2, 2, 1, 2};
    const int32_t Strings[] = {0, 3, 5, 8, 10};
    for (int32_t I = 0; I < 5; ++I)
        T.AddHeadingInfo(Strings[I], Levels[I], 1, I == FoldedIndex, false, AInteger{0, I}, hkNone, 0, 0, 0);
    T.ReflectBottomStringCountOfNode(12);
    return T;
}

TEST(HeadingInfoTest, Building) {
    THeadingInfoList T = FiveHeadings(-1);
    EXPECT_EQ(StringToUtf8(T.DebugText()),
              "top 0 bottom 10 max 2\n0 s0 L1 h1 [0,0] n3\n1 s3 L2 h1 [0,1] n2\n2 s5 L2 h1 [0,2] n3\n"
              "3 s8 L1 h1 [0,3] n2\n4 s10 L2 h1 [0,4] n2\n");
    T.Clear();
    EXPECT_EQ(T.TopHeadingStringNo, -1);
    EXPECT_EQ(T.BottomHeadingStringNo, -1);
    EXPECT_EQ(T.MaxOutlineLevel, 0);
}

TEST(HeadingInfoTest, FoldingHidesDeeperHeadings) {
    THeadingInfoList T = FiveHeadings(0);
    T.RefreshViewHeadingCount(true);
    EXPECT_EQ(T.HeadingCount(), 3);
    T.RefreshViewHeadingCount(false);
    EXPECT_EQ(T.HeadingCount(), 5);
    EXPECT_EQ(T.HeadingViewLineNoToStringNo(0), 0);
    EXPECT_EQ(T.HeadingViewLineNoToStringNo(1), 8);
    EXPECT_EQ(T.HeadingViewLineNoToStringNo(2), 10);
    EXPECT_EQ(T.HeadingViewLineNoToStringNo(3), -1);
    EXPECT_EQ(T.HeadingViewLineNoToOutlineLevel(3), -1);
    EXPECT_TRUE(T.IsFolded(0));
    EXPECT_TRUE(T.ExistsChildNode(0));
    EXPECT_FALSE(T.ExistsChildNode(2));
    // The hidden heading answers no query by its string; its strings belong to the folded one.
    EXPECT_EQ(T.StringNoToOutlineLevel(3), 0);
    EXPECT_EQ(T.StringNoToHeadingStringNo(6), 0);
    EXPECT_EQ(T.StringNoToHeadingNo(6, false), 0);
    EXPECT_EQ(T.StringNoToHeadingNo(11, false), 2);

    // A folded level-2 heading hides nothing of level 2 or above.
    THeadingInfoList U = FiveHeadings(1);
    U.RefreshViewHeadingCount(true);
    EXPECT_EQ(U.HeadingCount(), 5);
    U.OpenOrCloseNode(1);
    EXPECT_FALSE(U.ExistsOpenNode());
    U.AllOpenCloseToggle();
    EXPECT_FALSE(U.ExistsOpenNode());
    U.AllClose();
    EXPECT_FALSE(U.ExistsCloseNode());
}

// Every way a heading is folded or opened changes which headings a string query sees (the
// queries take a shortcut while nothing is folded).
TEST(HeadingInfoTest, FoldChangesReachTheQueriesByString) {
    // Heading 0 (level 1, string 0) hides heading 1 (level 2, string 3) while it is folded.
    auto Hidden = [](const THeadingInfoList& T) { return T.StringNoToOutlineLevel(3) == 0; };
    THeadingInfoList T = FiveHeadings(-1);
    EXPECT_FALSE(Hidden(T));
    T.OpenOrCloseNode(0);
    EXPECT_TRUE(Hidden(T));
    EXPECT_EQ(T.StringNoToHeadingStringNo(4), 0);
    T.OpenOrCloseNode(0);
    EXPECT_FALSE(Hidden(T));
    EXPECT_EQ(T.StringNoToHeadingStringNo(4), 3);
    T.AllClose();
    EXPECT_TRUE(Hidden(T));
    T.AllOpen();
    EXPECT_FALSE(Hidden(T));

    THeadingInfoList U = FiveHeadings(0);
    U.DeleteFrom(3);  // the folded heading stays
    EXPECT_TRUE(Hidden(U));
    std::vector<RHeadingInfo> Taken = U.TakeFrom(1);  // the one it hides goes
    EXPECT_EQ(U.StringNoToHeadingStringNo(4), 0);
    for (RHeadingInfo& H : Taken) U.AppendShifted(std::move(H), 0);
    EXPECT_TRUE(Hidden(U));
    Taken = U.TakeFrom(0);  // the folded one goes too: then the hidden one is seen
    U.AppendShifted(std::move(Taken[1]), 0);
    EXPECT_FALSE(Hidden(U));
    U.Clear();
    EXPECT_EQ(U.StringNoToHeadingStringNo(4), -1);
}

TEST(HeadingInfoTest, QueriesByString) {
    THeadingInfoList T = FiveHeadings(-1);
    const struct { int32_t StringNo, Owner, No, PrevSame, NextSame, Prev, Next; } Cases[] = {
        {-1, -1, 0, -1, INT_MAX, -1, 0},
        {0, 0, 0, -1, 8, -1, 3},
        {4, 3, 1, 0, 5, 3, 5},
        {5, 5, 2, 3, 8, 3, 8},
        {9, 8, 3, 0, INT_MAX, 8, 10},
        {11, 10, 4, 8, INT_MAX, 10, -1},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(T.StringNoToHeadingStringNo(C.StringNo), C.Owner) << C.StringNo;
        EXPECT_EQ(T.StringNoToHeadingNo(C.StringNo, false), C.No) << C.StringNo;
        EXPECT_EQ(T.PrevSameLevelHeadingStringNo(C.StringNo), C.PrevSame) << C.StringNo;
        EXPECT_EQ(T.NextSameLevelHeadingStringNo(C.StringNo), C.NextSame) << C.StringNo;
        EXPECT_EQ(T.PrevHeadingStringNo(C.StringNo), C.Prev) << C.StringNo;
        EXPECT_EQ(T.NextHeadingStringNo(C.StringNo), C.Next) << C.StringNo;
    }
    EXPECT_EQ(T.PrevLevelHeadingStringNo(6, 0), -1);
    EXPECT_EQ(T.PrevLevelHeadingStringNo(6, 1), 0);
    EXPECT_EQ(T.PrevLevelHeadingStringNo(6, 2), 3);
    EXPECT_EQ(T.StringCountOfNode(5), 3);
    EXPECT_EQ(T.StringCountOfNode(6), 0);
    EXPECT_EQ(T.HeadingNumbers(5), (AInteger{0, 2}));
    EXPECT_EQ(T.GetHeadingStringNos(false), (AInteger{0, 8}));
    EXPECT_EQ(T.HeadingNoToStringNo(2, true), 5);
    EXPECT_EQ(T.TopLevelHeadingNoToStringNo(1), 8);
    EXPECT_EQ(T.TopLevelHeadingNoToStringNo(2), -1);
}

TEST(HeadingInfoTest, SceneNumbers) {
    THeadingInfoList T;
    T.AddHeadingInfo(0, 1, 1, false, false, AInteger{0, 1}, hkEpisode, 1, 0, 0);
    T.AddHeadingInfo(2, 2, 1, false, false, AInteger{0, 1, 1}, hkNoNumber, 1, 1, 0);
    T.AddHeadingInfo(4, 2, 1, false, false, AInteger{0, 1, 2}, hkNormal, 1, 2, 0);
    int32_t E = 9, S = 9, A = 9;
    T.SceneNumberANumber(2, E, S, A);
    EXPECT_EQ(E + S + A, 0);
    T.SceneNumberANumber(4, E, S, A);
    EXPECT_EQ((AInteger{E, S, A}), (AInteger{1, 2, 0}));
    EXPECT_EQ(T.StringNoToHeadingNo(2, true), -1);
    EXPECT_EQ(T.StringNoToHeadingNo(4, true), 1);
    EXPECT_EQ(T.StringNoToHeadingNo(3, true), 0);
    T.ChangeSceneHashiraKind(2, hkNormal);
    EXPECT_EQ(T.SceneHashiraKind(2), hkNormal);
}

}  // namespace
