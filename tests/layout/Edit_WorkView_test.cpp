#include <gtest/gtest.h>

#include "LayoutTestWindow.h"
#include "editing/Edit_WorkStartEnd.h"
#include "layout/Edit_WorkView.h"

namespace {

String Repeat(const String& S, int32_t N) {
    String R;
    for (int32_t I = 0; I < N; ++I) R += S;
    return R;
}

// Manuscript paper (20 characters a line) reading both markup notations, notes shown.
LayoutTestWindow Manuscript(const std::vector<String>& Text, TNotemarkPosition NotePosition = npnTopLineSpace) {
    return LayoutTestWindow(u"原稿用紙印刷", Text, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
        S.VlMarkupEnable = S.AozoraMarkupEnable = true;
        S.NoteEnable = S.NotemarkVisible = true;
        S.NotemarkPosition = NotePosition;
        S.OutlineEnable = false;
    });
}

// A ruby whose base crosses the end of a line is divided in proportion to its base characters:
// the first row keeps two of its three characters over the base's first character, the second
// row starts with the rest at its first character.
TEST(ViewTables, RubyDividedAcrossRows) {
    LayoutTestWindow W = Manuscript({Repeat(u"あ", 19) + u"[<0]漢字[>0=rbかんじ]です"});
    TEditWorkView& V = *W.Work().View;
    ASSERT_GE(W.Work().Analyze->LineCount(), 2);
    ASSERT_EQ(V.GetViewCharLength(pnBody, 0), 20);
    ASSERT_EQ(V.GetViewLineRubiCount(pnBody, 0), 1);
    const RViewRubi First = V.GetViewRubi(pnBody, 0, 0);
    EXPECT_EQ(First.TargetStartCharIndex, 20);
    EXPECT_EQ(First.TargetEndCharIndex, 20);
    EXPECT_EQ(First.RubiStr, u"かん");
    ASSERT_EQ(V.GetViewLineRubiCount(pnBody, 1), 1);
    const RViewRubi Second = V.GetViewRubi(pnBody, 1, 0);
    EXPECT_EQ(Second.TargetStartCharIndex, 1);
    EXPECT_EQ(Second.TargetEndCharIndex, 1);
    EXPECT_EQ(Second.RubiStr, u"じ");
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 20).ContinueKind, cnkStart);
}

// A side line over a line end becomes two decoration lines: the first closed with the wrap-bottom
// mark, the second opened with the wrap-top mark; the characters run start, middle, end.
TEST(ViewTables, DecorationLineAcrossRows) {
    LayoutTestWindow W = Manuscript({Repeat(u"あ", 18) + u"猫犬猿［＃「猫犬猿」に傍線］"});
    TEditWorkView& V = *W.Work().View;
    ASSERT_EQ(V.GetViewLineDecoLineCount(pnBody, 0), 1);
    const RViewDecoLine A = V.GetViewDecoLine(pnBody, 0, 0);
    EXPECT_EQ(A.StartCharIndex, 19);
    EXPECT_EQ(A.EndCharIndex, 20);
    EXPECT_EQ(A.WrapPositionKind, wpkWrapBottom);
    ASSERT_EQ(V.GetViewLineDecoLineCount(pnBody, 1), 1);
    const RViewDecoLine B = V.GetViewDecoLine(pnBody, 1, 0);
    EXPECT_EQ(B.StartCharIndex, 1);
    EXPECT_EQ(B.EndCharIndex, 1);
    EXPECT_EQ(B.WrapPositionKind, wpkWrapTop);
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 19).ContinueKind, cnkStart);
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 20).ContinueKind, cnkMiddle);
    EXPECT_EQ(V.GetViewChar(pnBody, 1, 1).ContinueKind, cnkEnd);
}

// A note target carries its mark on its first character, or on its last when the mark stands
// in the line; every character of the target carries the note's number.
TEST(ViewTables, NoteMarks) {
    struct Case { TNotemarkPosition Position; bool MarkFirst, MarkLast; };
    const Case Cases[] = {{npnTopLineSpace, true, false}, {npnBottomInLine, false, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Manuscript({u"前[<0]注記対象[>0=nt説明]後"}, C.Position);
        TEditWorkView& V = *W.Work().View;
        const RViewChar First = V.GetViewChar(pnBody, 0, 2), Last = V.GetViewChar(pnBody, 0, 5);
        EXPECT_EQ(First.NoteMark, C.MarkFirst);
        EXPECT_EQ(Last.NoteMark, C.MarkLast);
        EXPECT_GT(First.NoteNumber, 0);
        EXPECT_EQ(Last.NoteNumber, First.NoteNumber);
        EXPECT_FALSE(V.GetViewChar(pnBody, 0, 1).NoteTarget);
    }
}

// A run of small upper characters is numbered and knows its whole text.
TEST(ViewTables, SmallCharacterRun) {
    LayoutTestWindow W = Manuscript({u"Ｘ２３［＃「２３」は上付き小文字］＝"});
    TEditWorkView& V = *W.Work().View;
    const RViewChar A = V.GetViewChar(pnBody, 0, 2), B = V.GetViewChar(pnBody, 0, 3);
    EXPECT_TRUE(A.Status.Contains(csSmallUpper));
    EXPECT_EQ(A.SmallChar.No, 1);
    EXPECT_EQ(B.SmallChar.No, 2);
    EXPECT_EQ(A.SmallChar.Length, 2);
    EXPECT_EQ(B.SmallChar.AllStr, u"２３");
    EXPECT_FALSE(V.GetViewChar(pnBody, 0, 1).Status.Contains(csSmallUpper));
}

// Readers outside the table give the neutral answers; rows outside the edit range stay empty and
// uncached; built rows are cached and their paragraph flagged.
TEST(ViewTables, ReadersAndCaches) {
    LayoutTestWindow W = Manuscript({u"一行目", u"二行目", u"三行目"});
    TEditWorkView& V = *W.Work().View;
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 0).OneChar, u"");
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 4).OneChar, u"");
    EXPECT_EQ(V.GetViewOneChar(pnBody, 1, 1), u"二");
    EXPECT_EQ(V.GetViewCharLength(pnBody, 1000), -1);
    EXPECT_EQ(V.GetViewLineRubiCount(pnBody, 1000), 0);
    EXPECT_EQ(V.GetViewCharLength(pnFileTab, 0), -1);
    EXPECT_EQ(V.GetHeadingFixViewCharLength(), 0);
    EXPECT_TRUE(W.Work().Analyze->LineInfoList()->ViewLineCashExists(2));
    EXPECT_TRUE(W.Work().Analyze->StringInfoList()->GetViewCashEnable(2));

    W.Work().Analyze->LineInfoList()->ClearAllViewLineCash();
    for (int32_t S = 0; S < 3; ++S) W.Work().Analyze->StringInfoList()->SetViewCashEnable(S, false);
    W.Work().StartEnd->FEditStartLineNo = 1;
    W.Work().StartEnd->FEditEndLineNo = 1;
    V.RefreshViewTableBody();
    EXPECT_EQ(V.GetViewCharLength(pnBody, 0), 0);
    EXPECT_EQ(V.GetViewCharLength(pnBody, 1), 3);
    EXPECT_FALSE(W.Work().Analyze->LineInfoList()->ViewLineCashExists(0));
    EXPECT_TRUE(W.Work().Analyze->LineInfoList()->ViewLineCashExists(1));
}

}  // namespace
