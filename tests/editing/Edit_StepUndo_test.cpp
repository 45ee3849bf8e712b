// The edit step, its undo and redo, and the selection around them: text typed or pasted over a
// box, replays that cannot apply, the fixed heading's select-all and its band after every path
// that changes the heading it shows.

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
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"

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

// The fixed heading band's character sizes, one per character of its text.
std::vector<RDim> BandSizes(TWork& W) {
    std::vector<RDim> Sizes;
    for (int32_t I = 1; I <= W.View->GetHeadingFixViewCharLength(); ++I) Sizes.push_back(W.Wrap->GetCharSize(pnHeadingFix, 0, I));
    return Sizes;
}

// Every path that changes the band's heading (caret moves, a page move, a jump from the outline,
// an edit of the heading, an undo that takes the caret into another chapter) gives it its text
// and, with it, that text's sizes: the band of a short heading followed by a long one measures
// every character, as a fresh measurement does (stale sizes pile the characters on one spot).
TEST(EditFixedHeading, EveryPathMeasuresTheNewText) {
    const String Short = u"□一", Long = u"□とても長い長い見出しの第二夜です";
    const std::vector<String> Text = {Short, u"本文", Long, u"本文二"};
    struct Path {
        const char* Name;
        std::function<void(Pane&)> Run;
        String Shows;
    };
    const std::vector<Path> Paths = {
        {"Ctrl+End", [](Pane& P) { P.Caret().CaretBottom(); }, Long.substr(1)},
        {"next heading", [](Pane& P) { P.Caret().CaretHeadingForward(); }, Long.substr(1)},
        {"page forward", [](Pane& P) { P.Caret().CaretGamenForwardOrPageForward(); }, Long.substr(1)},
        {"outline jump", [](Pane& P) { P.Caret().JumpStringPoint(RStringPoint{1, 2}, cdNone, mcLeap); }, Long.substr(1)},
        {"typing into the heading",
         [&](Pane& P) {
             P.At(3, 0);
             P.Edit().Input(u"とても長い長い見出し");
         },
         u"一とても長い長い見出し"},
        {"undo into the long chapter",
         [](Pane& P) {
             P.At(2, 3);
             P.Edit().Input(u"あ");
             P.Caret().CaretTop();
             ASSERT_EQ(P.Work().Now.HeadingStringNo, 0);
             P.Undo().UndoEdit();
         },
         Long.substr(1)},
    };
    for (const Path& R : Paths) {
        SCOPED_TRACE(R.Name);
        Pane P(Text, nullptr, u"章立て");
        TWork& W = P.Work();
        ASSERT_TRUE(W.Now.HeadingFixVisible);
        P.At(2, 1);
        ASSERT_EQ(W.Now.HeadingStringNo, 0);
        ASSERT_EQ(BandSizes(W).size(), 1u);
        R.Run(P);
        EXPECT_EQ(U8(W.View->GetHeadingFixViewText()), U8(R.Shows));
        const std::vector<RDim> Shown = BandSizes(W);
        ASSERT_EQ(Shown.size(), static_cast<size_t>(GetCharLength(R.Shows)));
        for (size_t I = 0; I < Shown.size(); ++I) {
            EXPECT_GT(Shown[I].Width, 0) << I;
            EXPECT_GT(Shown[I].Height, 0) << I;
        }
        W.Wrap->RefreshCharSizeHeadingFix();
        const std::vector<RDim> Fresh = BandSizes(W);
        ASSERT_EQ(Fresh.size(), Shown.size());
        for (size_t I = 0; I < Shown.size(); ++I) {
            EXPECT_EQ(Shown[I].Width, Fresh[I].Width) << I;
            EXPECT_EQ(Shown[I].Height, Fresh[I].Height) << I;
        }
    }
}

}  // namespace
