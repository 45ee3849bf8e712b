/*
 * Drives the node, fold, check, input-method and drag commands of TEditWorkEdit through a small
 * test pane and pins their results down to element positions. A test builds a pane from a list of
 * strings, often with a callback that sets the outline or markup style, puts the caret or
 * selection in place, runs a command and compares the document as UTF-8. Many go on to undo, and
 * some to redo, because a command has to come back as one step together with its caret, selection
 * or bookmarks. Positions print as "[element,string]", where elements count from 1 and strings
 * from 0, so [2,0] in "ab" lies between a and b.
 */
#include <gtest/gtest.h>

#include "EditTagCheck.h"
#include "EditTestPane.h"
#include "base/Unit_NumberList.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"

namespace {

// Converting both sides to std::string lets EXPECT_EQ print readable text when it fails, and
// allows comparison with plain literals such as "ab".
std::string U8(const String& S) { return StringToUtf8(S); }
using Pane = EditTestPane;

String Joined(const std::vector<String>& T) { return JoinedLines(T); }

// Style callback for panes whose heading level is the number of repeated marks: "□□B" is a level 2
// heading.
void Outline(RWorkStyle& S) {
    S.OutlineEnable = true;
    S.OutlineKind = okLevelHeader;
}

// --- Fold and check marks -----------------------------------------------------------------------

TEST(EditOutline, FoldAndCheckTableWithDefaultMarks) {
    // One command on one heading. Fold picks which of the two commands runs, and After is the
    // expected heading string.
    struct Row {
        const char* Name;
        String Heading;
        bool Fold;  // else check
        String After;
    };
    // Shape carries the fold state and filling carries the check state: □ open, ◇ folded, ■ open
    // and checked, ◆ folded and checked. Folding changes the shape and keeps the filling, checking
    // does the reverse, so neither state may be lost when the other changes. The whole run of
    // marks changes together, as □□□x to ◇◇◇x shows; a partly converted run would no longer be
    // uniform.
    const std::vector<Row> Rows = {
        {"folding a checked heading", u"■■x", true, u"◆◆x"},
        {"unfolding a folded checked heading", u"◆◆x", true, u"■■x"},
        {"checking a folded heading", u"◇x", false, u"◆x"},
        {"checking a plain heading", u"□x", false, u"■x"},
        {"unchecking a folded checked heading", u"◆x", false, u"◇x"},
        {"folding a plain heading", u"□□□x", true, u"◇◇◇x"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        // The heading sits at string 1 between two body strings, so the index passed to the
        // commands differs from the default of 0.
        Pane P({u"本文", R.Heading, u"本文"}, Outline);
        if (R.Fold) P.Edit().NodeFoldExecute(1);
        else P.Edit().HeadingCheckExecute(1);
        EXPECT_EQ(U8((*P.Doc->TextList())[1]), U8(R.After));
        // Both commands also leave the heading they worked on as the current one.
        EXPECT_EQ(P.Work().HeadingStringNo, 1);
        P.Undo().UndoEdit();
        EXPECT_EQ(U8((*P.Doc->TextList())[1]), U8(R.Heading));
    }
    // A string that is no heading changes nothing.
    Pane P({u"本文"}, Outline);
    P.Edit().NodeFoldExecute(0);
    // An ignored command must not record an empty undo step, or the next undo would appear to do
    // nothing.
    EXPECT_FALSE(P.Undo().CanUndo());
}

TEST(EditOutline, OneCharMarksToggleInPairs) {
    // With one-character headings the check command swaps filled and hollow within the same shape,
    // in either direction: ◆ becomes ◇, while □ becomes ■.
    for (const auto& [From, To] : std::vector<std::pair<String, String>>{{u"◆x", u"◇x"}, {u"●x", u"○x"}, {u"□x", u"■x"}}) {
        SCOPED_TRACE(U8(From));
        Pane P({From}, [](RWorkStyle& S) {
            S.OutlineEnable = true;
            S.OutlineKind = okOneCharHeader;
        });
        P.Edit().HeadingCheckExecute(0);
        EXPECT_EQ(U8(P.Text()), U8(To));
    }
}

TEST(EditOutline, FoldAllAndUnfoldAllInOneStep) {
    // A mixed start: 二 is folded while its child 二の一 is open, and 三 is checked. The check on 三
    // must survive both toggles, going from ■ to ◆ and back to ■.
    const std::vector<String> Text = {u"□一", u"本", u"◇二", u"□□二の一", u"本", u"■三", u"□□三の一"};
    Pane P(Text, Outline);
    P.At(2, 3);
    // One node is folded: the toggle folds every node, the folded one's children too.
    P.Edit().TreeOpenCloseToggle();
    const std::vector<String> Folded = {u"◇一", u"本", u"◇二", u"◇◇二の一", u"本", u"◆三", u"◇◇三の一"};
    EXPECT_EQ(U8(P.Text()), U8(Joined(Folded)));
    EXPECT_FALSE(P.Edit().TreeEdiging());
    // Marks are replaced one for one, so no element moves and the caret on the child heading keeps
    // its exact position.
    EXPECT_EQ(Show(P.Work().Caret->StringPoint()), "[2,3]");
    // This is false although each heading is folded at this point, so it must not be read as "some
    // node is folded".
    EXPECT_FALSE(P.Work().Analyze->HeadingInfoList()->ExistsCloseNode());
    // Everything folded: the toggle unfolds every node.
    P.Edit().TreeOpenCloseToggle();
    const std::vector<String> Open = {u"□一", u"本", u"□二", u"□□二の一", u"本", u"■三", u"□□三の一"};
    EXPECT_EQ(U8(P.Text()), U8(Joined(Open)));
    // Each toggle is one undo step however many headings it rewrote. The second undo has to bring
    // back the mixed start, not a uniformly open tree.
    P.Undo().UndoEdit();
    EXPECT_EQ(U8(P.Text()), U8(Joined(Folded)));
    P.Undo().UndoEdit();
    EXPECT_EQ(U8(P.Text()), U8(Joined(Text)));
    EXPECT_FALSE(P.Undo().CanUndo());
}

// Folding or unfolding every node leaves the view where the writer scrolled it, also when the
// caret is out of sight.
TEST(EditOutline, FoldAllKeepsTheScroll) {
    std::vector<String> Text;
    // A heading at each tenth string puts the last one at 290, which is the string checked below
    // to show that the command reached the end of the document.
    for (int32_t I = 0; I < 300; ++I) Text.push_back(I % 10 == 0 ? u"□見出し" + IntToStr(I) : u"本文" + IntToStr(I));
    Pane P(Text, Outline);
    P.At(1, 0);
    TEditWorkScroll& S = *P.Work().Scroll;
    // The scroll is set after the caret is placed at string 1, so the view stands halfway down
    // with the caret far above it.
    S.SetScrollLineVolume(S.MaxScrollVolumeLine() / 2);
    const RScrollVolume Before = S.ScrollVolume();
    // If the pane could show the whole text, the scroll would be 0 throughout and the comparisons
    // below would prove nothing.
    ASSERT_GT(Before.ScrollLineVolume, 0);
    P.Edit().TreeClose();
    EXPECT_EQ(U8((*P.Doc->TextList())[290]), U8(u"◇見出し290"));
    EXPECT_EQ(S.ScrollVolume().ScrollLineVolume, Before.ScrollLineVolume);
    EXPECT_FALSE(P.Work().TreeEditing);
    P.Edit().TreeOpen();
    EXPECT_EQ(U8((*P.Doc->TextList())[290]), U8(u"□見出し290"));
    EXPECT_EQ(S.ScrollVolume().ScrollLineVolume, Before.ScrollLineVolume);
    EXPECT_EQ(Show(P.Work().Caret->StringPoint()), "[1,0]");
}

// --- Node operations ----------------------------------------------------------------------------

TEST(EditNode, AddDeleteMoveAndLevelAtStartMiddleAndEnd) {
    // Three nodes of two strings each, with headings at strings 0, 2 and 4.
    const std::vector<String> Doc = {u"□A", u"a", u"□B", u"b", u"□C", u"c"};
    // Command is a pointer to a member function, so one table can run any parameterless node
    // command. The two mark lists hold bookmarked string numbers before and after it.
    struct Row {
        const char* Name;
        std::vector<String> Text;
        int32_t Heading;
        void (TEditWorkEdit::*Command)();
        std::vector<String> After;
        AInteger MarksBefore, MarksAfter;
    };
    const String New = u"□ （見出し）";
    // Bookmarks follow their strings. Adding after the first node inserts strings 2 and 3, so
    // marks 1, 3, 5 become 1, 5, 7. Deleting the middle node puts its mark 3 at string 2, where
    // the node began, and moves 5 to 3. Deleting the last node would leave its mark at string 4,
    // past the end, so it falls back to 3. At the end of the document an added node is followed by
    // two empty strings instead of one.
    const std::vector<Row> Rows = {
        {"add after the first node", Doc, 0, &TEditWorkEdit::NodeAdd,
         {u"□A", u"a", New, u"", u"□B", u"b", u"□C", u"c"}, {1, 3, 5}, {1, 5, 7}},
        {"add after the last node", Doc, 4, &TEditWorkEdit::NodeAdd,
         {u"□A", u"a", u"□B", u"b", u"□C", u"c", New, u"", u""}, {5}, {5}},
        {"add after a last node ending in an empty string", {u"□A", u""}, 0, &TEditWorkEdit::NodeAdd,
         {u"□A", New, u"", u""}, {}, {}},
        {"delete the first node", Doc, 0, &TEditWorkEdit::NodeDel, {u"□B", u"b", u"□C", u"c"}, {1, 3, 5}, {0, 1, 3}},
        {"delete a middle node", Doc, 2, &TEditWorkEdit::NodeDel, {u"□A", u"a", u"□C", u"c"}, {1, 3, 5}, {1, 2, 3}},
        {"delete the last node to the end of the text", Doc, 4, &TEditWorkEdit::NodeDel, {u"□A", u"a", u"□B", u"b"},
         {1, 5}, {1, 3}},
        {"delete the only node", {u"□A", u"a"}, 0, &TEditWorkEdit::NodeDel, {u""}, {1}, {0}},
        {"move a middle node back", Doc, 2, &TEditWorkEdit::NodeMovePrev, {u"□B", u"b", u"□A", u"a", u"□C", u"c"},
         {1, 5}, {3, 5}},
        {"move the last node back", Doc, 4, &TEditWorkEdit::NodeMovePrev, {u"□A", u"a", u"□C", u"c", u"□B", u"b"},
         {1, 5}, {1, 3}},
        {"move the first node on", Doc, 0, &TEditWorkEdit::NodeMoveNext, {u"□B", u"b", u"□A", u"a", u"□C", u"c"},
         {1, 5}, {3, 5}},
        {"move a node past the last one to the end", Doc, 2, &TEditWorkEdit::NodeMoveNext,
         {u"□A", u"a", u"□C", u"c", u"□B", u"b"}, {1, 3}, {1, 5}},
        {"sub-nodes move with their node", {u"□A", u"a", u"□B", u"□□B1", u"b1", u"□C"}, 2, &TEditWorkEdit::NodeMovePrev,
         {u"□B", u"□□B1", u"b1", u"□A", u"a", u"□C"}, {4}, {2}},
        {"the first node does not move back", Doc, 0, &TEditWorkEdit::NodeMovePrev, Doc, {1}, {1}},
        {"the last node does not move on", Doc, 4, &TEditWorkEdit::NodeMoveNext, Doc, {1}, {1}},
        {"level up", {u"□A", u"□□B"}, 1, &TEditWorkEdit::NodeLevelUp, {u"□A", u"□B"}, {}, {}},
        {"level down", {u"□A", u"■B"}, 1, &TEditWorkEdit::NodeLevelDown, {u"□A", u"■■B"}, {}, {}},
        {"level 1 does not go up", {u"□A"}, 0, &TEditWorkEdit::NodeLevelUp, {u"□A"}, {}, {}},
        {"the deepest level does not go down", {u"□□□□□A"}, 0, &TEditWorkEdit::NodeLevelDown, {u"□□□□□A"}, {}, {}},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Outline);
        TNumberList& Marks = *P.Work().Analyze->BookmarkList;
        // The list is emptied first so that it holds exactly the row's marks.
        Marks.Clear();
        for (int32_t N : R.MarksBefore) Marks.AddNumber(N);
        P.At(1, R.Heading);
        // The caret and the current heading are set to the same node, so the command has one
        // unambiguous target.
        P.Work().HeadingStringNo = R.Heading;
        (P.Edit().*R.Command)();
        EXPECT_EQ(U8(P.Text()), U8(Joined(R.After)));
        EXPECT_EQ(Marks.Integers(), R.MarksAfter);
        // Rows with unchanged text are commands refused at a limit, such as moving the first node
        // back. They must record no step, and there is nothing to undo or redo.
        if (R.After == R.Text) {
            EXPECT_FALSE(P.Undo().CanUndo());
            continue;
        }
        // Kept from right after the command, because redo has to return the caret here, while undo
        // returns it to the heading where it started.
        const RStringPoint Caret = P.Work().Caret->StringPoint();
        ASSERT_TRUE(P.Undo().UndoEdit());
        EXPECT_EQ(U8(P.Text()), U8(Joined(R.Text)));
        EXPECT_EQ(Marks.Integers(), R.MarksBefore);
        EXPECT_EQ(Show(P.Work().Caret->StringPoint()), Show(RStringPoint{1, R.Heading}));
        // A move takes strings out and puts them in elsewhere, yet the single undo above must have
        // consumed all of it.
        EXPECT_FALSE(P.Undo().CanUndo());
        ASSERT_TRUE(P.Undo().RedoEdit());
        EXPECT_EQ(U8(P.Text()), U8(Joined(R.After)));
        EXPECT_EQ(Marks.Integers(), R.MarksAfter);
        EXPECT_EQ(Show(P.Work().Caret->StringPoint()), Show(Caret));
    }
}

// The node the outline commands act on is the caret's, from the first move on: with the caret on
// the first heading of a document just opened, moving the node on moved nothing until the caret
// had visited another node.
TEST(EditNode, CommandsActOnTheCaretsNodeFromTheStart) {
    // Strings 0 and 1 are the heading and the body of the same node, so both must move A behind B.
    // HeadingStringNo is not set by hand here, unlike in the table test above.
    for (const int32_t Line : {0, 1}) {
        SCOPED_TRACE(Line);
        Pane P({u"□A", u"a", u"□B", u"b"}, Outline);
        P.At(1, Line);
        P.Edit().NodeMoveNext();
        EXPECT_EQ(U8(P.Text()), U8(Joined({u"□B", u"b", u"□A", u"a"})));
    }
}

TEST(EditNode, AddedHeadingTakesTheCaretAndTheOutlineKind) {
    Pane P({u"□A", u"a", u"□□B", u"□C"}, Outline);
    P.At(1, 2);
    P.Work().HeadingStringNo = 2;
    P.Edit().NodeAdd();
    EXPECT_EQ(U8(P.Text()), U8(Joined({u"□A", u"a", u"□□B", u"□□ （見出し）", u"", u"□C"})));
    // "□□ （見出し）" has 8 elements: two marks, a space and five for the bracketed title. Element 9 is
    // therefore just behind the new heading.
    EXPECT_EQ(Show(P.Work().Caret->StringPoint()), "[9,3]");
    EXPECT_EQ(P.Work().Analyze->HeadingInfoList()->StringNoToOutlineLevel(3), 2);

    Pane Own({u"[=lv1]A", u"[=lv2]B"}, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.OutlineKind = okMarkup;
        S.VlMarkupEnable = true;
    });
    // The tag "[=lv2]" takes 6 elements, so element 7 lies right behind it, in front of B.
    Own.At(7, 1);
    Own.Work().HeadingStringNo = 1;
    Own.Edit().NodeAdd();
    EXPECT_EQ(U8((*Own.Doc->TextList())[2]), U8(u"[=lv2]（見出し）"));
    EXPECT_EQ(Own.Work().Analyze->HeadingInfoList()->StringNoToOutlineLevel(2), 2);

    // Every other outline kind: the new heading is one the outline recognises, at the node's level.
    struct Row {
        const char* Name;
        TOutlineKind Kind;
        String Heading, Added;
    };
    // A numbered heading counts on and keeps its style, so （３） gives （４） with full-width digits
    // and brackets. The Aozora annotation quotes the title it belongs to, so the added one has to
    // quote the new title, not the old one.
    const Row Rows[] = {
        {"one character", okOneCharHeader, u"■A", u"■ （見出し）"},
        {"number", okNumberHeader, u"1. 序", u"2. （見出し）"},
        {"bracketed number", okNumberHeader, u"（３）序", u"（４）（見出し）"},
        {"Aozora heading", okMarkup, u"序［＃「序」は中見出し］", u"（見出し）［＃「（見出し）」は中見出し］"},
        {"script", okDaihon, u"○ 家", u"○ （柱）"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane K({R.Heading, u"a"}, [&](RWorkStyle& S) {
            S.OutlineEnable = true;
            S.OutlineKind = R.Kind;
            S.AozoraMarkupEnable = R.Kind == okMarkup;
            // With the other markup switched off, the heading in this row can be recognised only
            // through its Aozora annotation.
            if (R.Kind == okMarkup) S.VlMarkupEnable = false;
        });
        const int32_t Level = K.Work().Analyze->HeadingInfoList()->StringNoToOutlineLevel(0);
        // Shows that the sample heading is recognised at all. Otherwise the level comparison at
        // the end could pass with 0 on both sides.
        ASSERT_GT(Level, 0);
        K.Work().HeadingStringNo = 0;
        K.Edit().NodeAdd();
        // The two original strings, the new heading and two empty strings make 5. Asserting this
        // also keeps the index 2 below in range.
        ASSERT_GE(K.Doc->TextList()->Count(), 5);
        EXPECT_EQ(U8((*K.Doc->TextList())[2]), U8(R.Added));
        EXPECT_EQ(K.Work().Analyze->HeadingInfoList()->StringNoToOutlineLevel(2), Level);
    }
}

// In node-only mode an empty node gets a line to type on, also when it is the document's end.
TEST(EditNode, EmptyInputLineInNodeOnlyMode) {
    // The first document has its empty node at the end, where the new line is appended. The second
    // has it at the start, where the line must go in between the two headings.
    for (const auto& [Text, After] : std::vector<std::pair<std::vector<String>, String>>{
             {{u"□A", u"a", u"□B"}, u"□A\na\n□B\n"}, {{u"□A", u"□B", u"b"}, u"□A\n\n□B\nb"}}) {
        SCOPED_TRACE(U8(After));
        Pane P(Text, [](RWorkStyle& S) {
            S.OutlineEnable = true;
            S.NodeOnlyMode = true;
        });
        // Finds the heading of the empty node: string 2 is □B in the first document, while in the
        // second it is the body "b" and the empty node is at 0.
        const int32_t Heading = Text[2] == u"□B" ? 2 : 0;
        // The edit range is narrowed to this heading's node and the view's line range refreshed
        // before the caret is placed, so the command runs as in real node-only editing.
        P.Work().StartEnd->RefreshEditStartEnd(Heading);
        P.Work().StartEnd->RefreshViewStartEndLineNo();
        P.At(1, Heading);
        P.Edit().NodeEmptyInputLine();
        EXPECT_EQ(U8(P.Text()), U8(After));
        P.Undo().UndoEdit();
        EXPECT_EQ(U8(P.Text()), U8(Joined(Text)));
    }
}

// Text that adds or removes a heading ends node-only editing once, says so once, and leaves the
// caret behind what went in; text that leaves the headings alone keeps the mode.
TEST(EditNode, InputThatChangesTheHeadingsEndsNodeOnlyMode) {
    // Ends tells whether the mode is expected to stop, and a null Message means that nothing may
    // be shown.
    struct Row {
        const char* Name;
        RStringPoint At;
        String Typed;
        bool Ends;
        const char16_t* Message;
        String CaretAfter;
    };
    // Typing "□C" and a line break in front of "a" makes □C string 1 and pushes "a" to string 2,
    // so the caret ends at [1,2]. Typing "xy" behind "a" moves it from element 2 to 4.
    const std::vector<Row> Rows = {
        {"a heading typed", {1, 1}, u"□C\r\n", true, u"新しい見出しが挿入されたためノード限定編集モードを解除しました。", u"[1,2]"},
        {"plain text", {2, 1}, u"xy", false, nullptr, u"[4,1]"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({u"□A", u"a", u"□B", u"b"}, [](RWorkStyle& S) {
            Outline(S);
            S.NodeOnlyMode = true;
        });
        P.Work().StartEnd->RefreshEditStartEnd(0);
        P.Work().StartEnd->RefreshViewStartEndLineNo();
        const int32_t Headings = P.Work().Analyze->HeadingInfoList()->HeadingCount();
        P.At(R.At.ElementIndex, R.At.StringNo);
        P.Edit().InputByKeyboard(R.Typed);
        EXPECT_EQ(P.Work().WorkStyle.NodeOnlyMode, !R.Ends);
        // The heading list must already be up to date when the input call returns, counting the
        // typed heading as well.
        EXPECT_EQ(P.Work().Analyze->HeadingInfoList()->HeadingCount(), Headings + (R.Ends ? 1 : 0));
        // Exactly one message is allowed, so repeated notices fail too. The assertion also
        // protects the access to the first entry.
        ASSERT_EQ(P.Messages.size(), R.Message ? 1u : 0u);
        if (R.Message) EXPECT_EQ(U8(P.Messages[0]), U8(R.Message));
        EXPECT_EQ(Show(P.Work().Caret->StringPoint()), U8(R.CaretAfter));
    }
}

// --- Input-method composition -------------------------------------------------------------------

TEST(EditIme, CompositionLeavesOnlyTheResultStep) {
    Pane P({u"ab"});
    P.At(2, 0);
    RStringPoint S, E;
    // A read-only pane takes no composition.
    P.Work().Now.StopEdit = true;
    P.Edit().ImeInput(u"か", S, E);
    EXPECT_EQ(U8(P.Text()), "ab");
    P.Work().Now.StopEdit = false;
    // This flag belongs to no pane, so it has to be reset below before the result is entered, and
    // must not stay set for later tests.
    ImeComposing = true;
    P.Edit().ImeInput(u"か", S, E);
    EXPECT_EQ(U8(P.Text()), U8(u"aかb"));
    // S and E still span the provisional text from the call before. It has to be removed before
    // the next state goes in, or か and かな would both remain in the document.
    P.Edit().ImeStrDelete(S, E);
    P.Edit().ImeInput(u"かな", S, E);
    EXPECT_EQ(Show(S), "[2,0]");
    // かな fills elements 2 and 3, so the end position is 4, one behind the last character.
    EXPECT_EQ(Show(E), "[4,0]");
    P.Edit().ImeStrDelete(S, E);
    ImeComposing = false;
    // Provisional text was inserted and deleted twice, and none of it may show up in the undo
    // history.
    EXPECT_FALSE(P.Undo().CanUndo());
    P.Edit().ImeResultInput(u"仮名");
    EXPECT_EQ(U8(P.Text()), U8(u"a仮名b"));
    EXPECT_EQ(Show(P.Work().Caret->StringPoint()), "[4,0]");
    P.Undo().UndoEdit();
    EXPECT_EQ(U8(P.Text()), "ab");
    EXPECT_FALSE(P.Undo().CanUndo());

    // A result over a selection: the delete and the input are two steps.
    Pane Q({u"abc"});
    Q.Sel({1, 0}, {3, 0});
    Q.Edit().ImeResultInput(u"字");
    EXPECT_EQ(U8(Q.Text()), U8(u"字c"));
    // The first undo takes back only 字, leaving "c" with the selected "ab" still gone. The second
    // one brings "ab" back.
    Q.Undo().UndoEdit();
    EXPECT_EQ(U8(Q.Text()), "c");
    Q.Undo().UndoEdit();
    EXPECT_EQ(U8(Q.Text()), "abc");
}

// --- Drag move ----------------------------------------------------------------------------------

TEST(EditDragMove, MoveAndCopyForwardsBackwardsAndIntoItself) {
    // SelS, SelE and Drop are positions in the text before the command, NewS and NewE in the text
    // after it.
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint SelS, SelE, Drop;
        bool Copy;
        String After;
        RStringPoint NewS, NewE;
    };
    // Moving "bc" from 2 to 4 with a drop at 6 first closes the gap, so the text lands at 4 and
    // spans 4 to 6. A copy leaves no gap and spans 6 to 8. Tag characters count as elements:
    // "[<0]" takes 4, so a drop at 6 in "[<0]abc" lies behind a. The copied "[<0]x[>0=it]" is 12
    // long and ends at 18.
    const std::vector<Row> Rows = {
        {"forwards in one paragraph", {u"abcdef"}, {2, 0}, {4, 0}, {6, 0}, false, u"adebcf", {4, 0}, {6, 0}},
        {"copy forwards", {u"abcdef"}, {2, 0}, {4, 0}, {6, 0}, true, u"abcdebcf", {6, 0}, {8, 0}},
        {"backwards", {u"abcdef"}, {4, 0}, {6, 0}, {1, 0}, false, u"deabcf", {1, 0}, {3, 0}},
        {"into itself does nothing", {u"abcdef"}, {2, 0}, {5, 0}, {3, 0}, false, u"abcdef", {2, 0}, {5, 0}},
        {"onto its own end does nothing", {u"abcdef"}, {2, 0}, {5, 0}, {5, 0}, false, u"abcdef", {2, 0}, {5, 0}},
        {"forwards into a later paragraph", {u"ab", u"cd"}, {1, 0}, {2, 0}, {3, 1}, false, u"b\ncda", {3, 1}, {4, 1}},
        {"a moved line break", {u"ab", u"cd", u"ef"}, {2, 0}, {1, 1}, {2, 2}, false, u"acd\neb\nf", {2, 1}, {1, 2}},
        // A run dropped into a run of the same id takes an id of its own.
        {"a run copied into a run", {u"[<0]abc[>0=bl]", u"[<0]x[>0=it]"}, {1, 1}, {13, 1}, {6, 0}, true,
         u"[<0]a[<1]x[>1=it]bc[>0=bl]\n[<0]x[>0=it]", {6, 0}, {18, 0}},
        // A line break dropped into a run: the run closes before it and opens again after it, so
        // both paragraphs hold whole runs (the selection is the break and "z").
        {"lines moved back into a run", {u"[<0]abcd[>0=bl]", u"xy", u"zw"}, {3, 1}, {2, 2}, {7, 0}, false,
         u"[<0]ab[>0=bl]\n[<0]zcd[>0=bl]\nxyw", {7, 0}, {6, 1}},
        {"lines copied back into a run", {u"[<0]abcd[>0=bl]", u"xy", u"zw"}, {3, 1}, {2, 2}, {7, 0}, true,
         u"[<0]ab[>0=bl]\n[<0]zcd[>0=bl]\nxy\nzw", {7, 0}, {6, 1}},
        {"lines moved on into a run", {u"xy", u"zw", u"[<0]abcd[>0=bl]"}, {3, 0}, {2, 1}, {7, 2}, false,
         u"xyw\n[<0]ab[>0=bl]\n[<0]zcd[>0=bl]", {7, 1}, {6, 2}},
        {"lines moved on into the same paragraph's run", {u"x", u"y[<0]abcd[>0=bl]"}, {2, 0}, {2, 1}, {8, 1},
         false, u"x[<1]ab[>1=bl]\n[<0]ycd[>0=bl]", {8, 0}, {6, 1}},
        // The move joins two strings: the later one's runs are numbered after the first's (here with
        // longer ids, which moves the dropped text on).
        {"a join of two strings with runs", {u"[<9]a[>9=bl][<0]x[>0=it]b", u"c[<0]d[>0=it]e"}, {25, 0}, {2, 1},
         {15, 1}, false, u"[<9]a[>9=bl][<0]x[>0=it][<10]d[>10=it]eb\nc", {40, 0}, {2, 1}},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, [](RWorkStyle& S) { S.VlMarkupEnable = true; });
        P.Sel(R.SelS, R.SelE);
        // Read after the selection is made, since that is the caret undo has to restore.
        const RStringPoint OldCaret = P.Work().Caret->StringPoint();
        // The drop point is converted while the text is still unchanged, so the command itself
        // must allow for the shift caused by taking the selection out.
        P.Edit().DragCutOrCopyPasteTo(R.Copy, P.Work().Caret->StringPointToCaret(R.Drop));
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        ExpectWellFormedTags(*P.Doc->TextList());
        RStringPoint S, E;
        // Dropped text ends up selected, and the rows that do nothing must keep their old
        // selection.
        ASSERT_TRUE(P.Select().Selected());
        P.Select().GetSelectStartEndStringPoint(S, E);
        // In the row that joins two strings, 24 elements stay in front, the renumbered
        // "[<10]d[>10=it]" adds 14 and e one more, so the dropped text starts at 40. With the old
        // one-digit id it would have been 38.
        EXPECT_EQ(Show(S), Show(R.NewS));
        EXPECT_EQ(Show(E), Show(R.NewE));
        // A drop inside the selection or on its edge leaves the text as it was, so these rows have
        // no step to take back.
        if (R.After == Joined(R.Text)) continue;
        // One undo gives back the text, the selection and the caret.
        P.Undo().UndoEdit();
        EXPECT_EQ(U8(P.Text()), U8(Joined(R.Text)));
        // Cutting, inserting, splitting a run and renumbering ids must all belong to the one step
        // just undone.
        EXPECT_FALSE(P.Undo().CanUndo());
        ASSERT_TRUE(P.Select().Selected());
        P.Select().GetSelectStartEndStringPoint(S, E);
        EXPECT_EQ(Show(S), Show(R.SelS));
        EXPECT_EQ(Show(E), Show(R.SelE));
        EXPECT_EQ(Show(P.Work().Caret->StringPoint()), Show(OldCaret));
    }
}

}  // namespace
