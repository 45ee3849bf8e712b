// The edit step, its undo and redo, and the selection around them: text typed or pasted over a
// box, replays that cannot apply, the fixed heading's select-all.

#include <gtest/gtest.h>

#include "EditTestPane.h"
#include "base/All_Clipboard.h"
#include "base/Unit_NumberList.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

using Pane = EditTestPane;

// The edit just made gave After without a message; undo, redo and undo again give back exactly
// Before, After and Before.
void ExpectRoundTrip(Pane& P, const String& Before, const std::string& After) {
    EXPECT_EQ(U8(P.Text()), After);
    EXPECT_TRUE(P.Messages.empty());
    ASSERT_TRUE(P.Undo().UndoEdit());
    EXPECT_EQ(U8(P.Text()), U8(Before));
    ASSERT_TRUE(P.Undo().RedoEdit());
    EXPECT_EQ(U8(P.Text()), After);
    ASSERT_TRUE(P.Undo().UndoEdit());
    EXPECT_EQ(U8(P.Text()), U8(Before));
}

// Typing or pasting over a box selection: the box goes, the text goes in at the box's top-left
// corner, and undo and redo give back exactly the texts before and after, whichever corner the
// box was dragged from.
TEST(EditBoxReplace, TypedAndPastedTextRoundTrips) {
    struct Row {
        const char* Name;
        RStringPoint Anchor, End;
        String Input;
        bool Keyboard;
        const char* After;
    };
    const Row Rows[] = {
        {"typed from the top-left", {2, 0}, {4, 2}, u"Z", true, "aZd\ne\ngj"},
        {"typed from the top-right", {4, 0}, {2, 2}, u"Z", true, "aZd\ne\ngj"},
        {"typed from the bottom-right", {4, 2}, {2, 0}, u"Z", true, "aZd\ne\ngj"},
        {"pasted lines", {2, 0}, {4, 2}, u"1\r\n2", false, "a1\n2d\ne\ngj"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({u"abcd", u"ef", u"ghij"});
        const String Before = P.Text();
        P.Select().SetBoxSelectMode(true);
        P.Sel(R.Anchor, R.End);
        if (R.Keyboard) P.Edit().InputByKeyboard(R.Input);
        else P.Edit().Input(R.Input);
        ExpectRoundTrip(P, Before, R.After);
    }
}

// This pane's box copy pasted over a stream selection, over a box, and at a caret: the selection
// goes, the box goes in at the line and column where the selection began; undo and redo give
// back exactly the texts before and after.
TEST(EditBoxReplace, BoxPasteOverASelectionRoundTrips) {
    struct Row {
        const char* Name;
        bool BoxSelection;
        RStringPoint Anchor, End;
        const char* After;
    };
    const Row Rows[] = {
        {"over a stream", false, {2, 2}, {3, 3}, "XYab\nZcde\neXYkl\nmZcnop"},
        {"over a box", true, {2, 2}, {3, 3}, "XYab\nZcde\neXYgh\niZckl\nmnop"},
        {"at the caret", false, {2, 2}, {2, 2}, "XYab\nZcde\neXYfgh\niZcjkl\nmnop"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({u"XYab", u"Zcde", u"efgh", u"ijkl", u"mnop"});
        P.Select().SetBoxSelectMode(true);
        P.Sel({1, 0}, {3, 1});
        P.Edit().CopyClip();
        All_TextToClipboard(P.Clipboard);
        P.Select().ClearSelect(false);
        const String Before = P.Text();
        if (R.Anchor.Equals(R.End)) {
            P.At(R.Anchor.ElementIndex, R.Anchor.StringNo);
        } else {
            P.Select().SetBoxSelectMode(R.BoxSelection);
            P.Sel(R.Anchor, R.End);
        }
        P.Edit().PasteClip();
        ExpectRoundTrip(P, Before, R.After);
    }
}

// A box takes and brings pieces of lines, never whole strings: bookmarks below it stay on their
// strings through the delete, its undo and its redo; text typed over a box with a line break
// moves them by that one string.
TEST(EditBoxReplace, BookmarksStayOnTheirStrings) {
    Pane P({u"abcd", u"efgh", u"ijkl", u"mnop"});
    TNumberList& Marks = *P.Work().Analyze->BookmarkList;
    Marks.AddNumber(3);
    P.Select().SetBoxSelectMode(true);
    P.Sel({2, 0}, {3, 2});
    P.Edit().Del();
    ASSERT_EQ(U8(P.Text()), "acd\negh\nikl\nmnop");
    EXPECT_EQ(Marks.Integers(), AInteger{3});
    P.Undo().UndoEdit();
    EXPECT_EQ(Marks.Integers(), AInteger{3});
    P.Undo().RedoEdit();
    EXPECT_EQ(Marks.Integers(), AInteger{3});
    P.Undo().UndoEdit();
    P.Select().ClearSelect(false);
    P.Select().SetBoxSelectMode(true);
    P.Sel({2, 0}, {3, 2});
    P.Edit().Input(u"1\r\n2");
    ASSERT_EQ(U8(P.Text()), "a1\n2cd\negh\nikl\nmnop");
    EXPECT_EQ(Marks.Integers(), AInteger{4});
    P.Undo().UndoEdit();
    EXPECT_EQ(Marks.Integers(), AInteger{3});
    P.Undo().RedoEdit();
    EXPECT_EQ(Marks.Integers(), AInteger{4});
}

// Select-all with the focus on the fixed heading takes the heading's own text, after the header
// the heading hides, and a typed title replaces only that; in the body it takes the whole text.
TEST(EditSelectAll, FixedHeadingTakesItsOwnText) {
    Pane P({u"□第一章", u"本文です。", u"□第二章", u"続き"}, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.HeadingFixVisible = true;
    });
    P.At(2, 3);
    ASSERT_EQ(P.Work().Now.HeadingStringNo, 2);
    P.Win.Now.Pain = pnHeadingFix;
    P.Select().SelectAll();
    EXPECT_EQ(U8(P.Select().SelectedText()), U8(u"第二章"));
    P.Edit().InputByKeyboard(u"終章");
    EXPECT_EQ(U8(P.Text()), U8(u"□第一章\n本文です。\n□終章\n続き"));
    P.Win.Now.Pain = pnBody;
    P.Select().SelectAll();
    EXPECT_EQ(U8(P.Select().SelectedText()), U8(u"□第一章\r\n本文です。\r\n□終章\r\n続き"));
}

}  // namespace
