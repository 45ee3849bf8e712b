/*
 * Runs the caret's commands on small documents and compares where it lands, or what it reports
 * there, with fixed values. Each test builds its own pane with the styles it needs, places the
 * caret with JumpStringPoint, runs one command and reads the result back. String points are
 * written element first, counted from 1, then string, counted from 0, so "[2,3]" is the second
 * element of the fourth string. Later steps in a test often start from where the previous step
 * left the caret, so their order matters.
 */
#include <gtest/gtest.h>

#include "CaretTestPane.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"

namespace {

// The row number is part of the text, so each string is at least two elements long and element 3
// is still a valid place in it, namely the end of a string such as 行5.
std::vector<String> Lines(int32_t N) {
    std::vector<String> T;
    for (int32_t I = 0; I < N; ++I) T.push_back(u"行" + IntToStr(I));
    return T;
}

// The two jumps leave [2,3] as the previous place and [1,7] as the current one. LastCaret
// exchanges them, so a second call returns to the start instead of going further back.
TEST(CaretCommand, LastCaretTwiceReturns) {
    CaretTestPane P(u"標準", Lines(10));
    TEditWorkCaret& C = P.Caret();
    C.JumpStringPoint({2, 3}, cdNone, mcNormal);
    C.JumpStringPoint({1, 7}, cdNone, mcNormal);
    C.LastCaret();
    EXPECT_EQ(Show(C.StringPoint()), "[2,3]");
    C.LastCaret();
    EXPECT_EQ(Show(C.StringPoint()), "[1,7]");
    // The last edit's place.
    C.SetLastEditStringPoint({3, 5});
    // The caret is at [1,7] here, so reaching [3,5] shows that the place comes from the recorded
    // edit point and not from the jump history.
    C.JumpLastEditStringPoint();
    EXPECT_EQ(Show(C.StringPoint()), "[3,5]");
}

// The dialog shows and takes the number the line-number column shows, not the pane's 0-based
// line: with the column starting at 1 the caret's line 4 reads 5, and 10 goes to line 9.
TEST(CaretCommand, LineNumberDialogSpeaksInTheColumnsNumbers) {
    struct Row {
        const char* Name;
        int32_t StartNumber, StartOffset;
        bool NodeOnly;
        int32_t CaretString, Shown, Entered, Line;
    };
    const std::vector<Row> Rows = {
        {"numbers from 1", 1, 0, false, 4, 5, 10, 9},
        {"numbers from 0", 0, 0, false, 4, 4, 10, 10},
        {"an offset shifts the numbers", 1, 2, false, 4, 3, 1, 2},
        {"a number past the end goes to the last line", 1, 0, false, 0, 1, 99, 19},
        {"node-only mode counts from the node", 1, 0, true, 12, 2, 1, 11},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        std::vector<String> T = Lines(20);
        T[0] = u"□一";
        T[11] = u"□二";
        CaretTestPane P(u"標準", T, [&](RWorkStyle& S) {
            S.LineNoStartNumber = R.StartNumber;
            S.LineNoStartOffset = R.StartOffset;
            S.OutlineEnable = true;
        });
        TWork& W = P.Work();
        if (R.NodeOnly) {
            // The mode is set before the ranges are refreshed, so that they are computed for the
            // node holding string 12 and not for the whole text.
            W.Now.NodeOnlyMode = true;
            W.StartEnd->RefreshEditStartEnd(12);
            W.StartEnd->RefreshViewStartEndLineNo();
        }
        P.Caret().JumpStringPoint({1, R.CaretString}, cdNone, mcNormal);
        EXPECT_EQ(P.Caret().LineNoToColumnNumber(P.Caret().Caret().LineNo), R.Shown);
        // The scripted answer must be in place before the next call opens the dialog.
        TDialogScript Script({DialogAnswerOk({IntToStr(R.Entered)})});
        P.Caret().JumpLineNoDialog();
        EXPECT_EQ(P.Caret().Caret().LineNo, R.Line);
    }
    // Cancel does not move.
    CaretTestPane P(u"標準", Lines(20));
    P.Caret().JumpStringPoint({1, 4}, cdNone, mcNormal);
    TDialogScript Script({DialogAnswerCancel()});
    P.Caret().JumpLineNoDialog();
    EXPECT_EQ(P.Caret().Caret().LineNo, 4);
}

// Heading numbers count from 0. Over all headings, number 1 is the □□ one at string 2; with false
// the same number gives string 4, the second heading with a single □.
TEST(CaretCommand, HeadingJumps) {
    CaretTestPane P(u"標準", {u"□一", u"本文", u"□□一の一", u"本文", u"□二", u"本文"},
                    [](RWorkStyle& S) { S.OutlineEnable = true; });
    TEditWorkCaret& C = P.Caret();
    C.CaretHeadingNo(1);
    EXPECT_EQ(Show(C.StringPoint()), "[1,2]");
    C.CaretHeadingNo(1, false);
    EXPECT_EQ(Show(C.StringPoint()), "[1,4]");
    C.CaretTopLevelHeadingNo(0);
    EXPECT_EQ(Show(C.StringPoint()), "[1,0]");
    C.CaretHeadingNo(9);  // none: no move
    EXPECT_EQ(Show(C.StringPoint()), "[1,0]");
    // Starting from string 0, the next heading is the deeper one at string 2, so this move does
    // not skip to the next top-level heading.
    C.CaretHeadingForward();
    EXPECT_EQ(C.StringPoint().StringNo, 2);
}

// Element 8 lies inside the address in both strings: on the "p" of "https" in the first and on the
// "b" of "a.b" in the second. The whole address is returned wherever in it the caret stands, and
// element 2 of "see" gives an empty string.
TEST(CaretCommand, QueriesAtTheCaret) {
    CaretTestPane P(u"標準", {u"see https://example.com/a now", u"mail a.b@example.jp here"});
    TEditWorkCaret& C = P.Caret();
    C.JumpStringPoint({8, 0}, cdNone, mcNormal);
    EXPECT_EQ(StringToUtf8(C.GetUrlStr()), "https://example.com/a");
    C.JumpStringPoint({2, 0}, cdNone, mcNormal);
    EXPECT_EQ(StringToUtf8(C.GetUrlStr()), "");
    C.JumpStringPoint({8, 1}, cdNone, mcNormal);
    EXPECT_EQ(StringToUtf8(C.GetMailStr()), "a.b@example.jp");
    EXPECT_TRUE(C.IsCaretView());
    EXPECT_FALSE(C.ExistsNote());
}

TEST(CaretCommand, NoteAtTheCaret) {
    CaretTestPane P(u"標準", {u"前の文", u"ab[<0]語[>0=nt注記]cd"}, [](RWorkStyle& S) {
        S.VlMarkupEnable = true;
        S.NoteEnable = true;
    });
    TEditWorkCaret& C = P.Caret();
    // Starting at -1 proves that the call writes the number itself: 1 or more on a note, 0 off
    // one.
    int32_t Number = -1;
    String Mark, Reference;
    // The opening tag [<0] takes elements 3 to 6 after "ab", which puts the noted character at
    // element 7. String points count hidden markup too.
    C.JumpStringPoint({7, 1}, cdNone, mcNormal);  // on 語
    C.GetNoteStrOnCaret(Number, Mark, Reference);
    EXPECT_EQ(Number, 1);
    EXPECT_FALSE(Mark.empty());
    EXPECT_EQ(StringToUtf8(Reference), StringToUtf8(u"注記"));
    EXPECT_TRUE(C.ExistsNote());
    C.JumpStringPoint({1, 1}, cdNone, mcNormal);
    C.GetNoteStrOnCaret(Number, Mark, Reference);
    EXPECT_EQ(Number, 0);
    EXPECT_TRUE(Reference.empty());
    // Notes count on over the strings before.
    CaretTestPane Q(u"標準", {u"[<0]甲[>0=nt一]", u"ab[<0]語[>0=nt注記]cd"}, [](RWorkStyle& S) {
        S.VlMarkupEnable = true;
        S.NoteEnable = true;
    });
    Q.Caret().JumpStringPoint({7, 1}, cdNone, mcNormal);
    Q.Caret().GetNoteStrOnCaret(Number, Mark, Reference);
    EXPECT_EQ(Number, 2);
}

// The note bar follows the caret: onto a noted character it selects that note and shows its
// text, off it nothing is selected.
TEST(CaretCommand, NoteBarFollowsTheCaret) {
    CaretTestPane P(u"標準", {u"[<0]甲[>0=nt一]", u"ab[<0]語[>0=nt注記]cd"}, [](RWorkStyle& S) {
        S.VlMarkupEnable = true;
        S.NoteEnable = true;
    });
    // The bar is switched on before the jump because the selection is updated by the caret's move.
    P.Win.Now.ShowNotebar = true;
    TEditWorkCaret& C = P.Caret();
    C.JumpStringPoint({7, 1}, cdNone, mcNormal);
    // The selected row counts from 0 over the whole document, so the second note is row 1,
    // although its note number is 2. With nothing selected the row is -1.
    EXPECT_EQ(P.Win.Now.SidebarSelectViewLineNo, 1);
    EXPECT_EQ(StringToUtf8(P.Win.FNoteReferenceText), StringToUtf8(u"注記"));
    C.CaretBottom();
    EXPECT_EQ(P.Win.Now.SidebarSelectViewLineNo, -1);
    EXPECT_TRUE(P.Win.FNoteReferenceText.empty());
}

// One step of the drag timer per direction: along the line the caret stops at the line's ends.
TEST(CaretCommand, DragAutoScrollStepPerDirectionAndView) {
    // In vertical writing the characters run downwards and the lines from right to left. Top and
    // bottom then move along the line, left goes to the next line and right to the previous one.
    struct Row {
        bool Vertical;
        TFourDirection D;
        RStringPoint From;
        const char* To;
    };
    // Each line has four characters, so 5 is the place after the last one and 1 the first. A step
    // beyond either stays put and does not pass to the neighbouring line.
    const std::vector<Row> Rows = {
        {false, drRight, {3, 1}, "[4,1]"}, {false, drRight, {5, 1}, "[5,1]"},  // stops at the line's end
        {false, drLeft, {3, 1}, "[2,1]"},  {false, drLeft, {1, 1}, "[1,1]"},
        {false, drTop, {2, 1}, "[2,0]"},   {false, drBottom, {2, 1}, "[2,2]"},
        {true, drTop, {3, 1}, "[2,1]"},    {true, drTop, {1, 1}, "[1,1]"},
        {true, drBottom, {5, 1}, "[5,1]"}, {true, drLeft, {2, 1}, "[2,2]"},
        {true, drRight, {2, 1}, "[2,0]"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(std::to_string(R.Vertical) + " " + std::to_string(R.D));
        CaretTestPane P(u"標準", {u"abcd", u"efgh", u"ijkl"}, [&](RWorkStyle& S) { S.Vertical = R.Vertical; });
        P.Caret().JumpStringPoint(R.From, cdNone, mcNormal);
        P.Caret().SetTimerScrollDirection(R.D);
        // The timer's handler is called directly, which gives exactly one step without waiting for
        // a real timer.
        P.Caret().TimerJumpCaretEvent();
        EXPECT_EQ(Show(P.Caret().StringPoint()), R.To);
    }
    // In paper view the papers scroll and the caret stays.
    CaretTestPane Paper(u"標準", Lines(5), [](RWorkStyle& S) { S.PaperVisible = true; });
    const RStringPoint At = Paper.Caret().StringPoint();
    // The paper offset is read before the step and only has to differ afterwards; the distance
    // scrolled is not fixed by this test.
    const int32_t Y = Paper.Work().Scroll->ScrollPaperYVolume();
    Paper.Caret().SetTimerScrollDirection(drBottom);
    Paper.Caret().TimerJumpCaretEvent();
    EXPECT_EQ(Show(Paper.Caret().StringPoint()), Show(At));
    EXPECT_NE(Paper.Work().Scroll->ScrollPaperYVolume(), Y);
}

}  // namespace
