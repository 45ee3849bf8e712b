#include <gtest/gtest.h>

#include "EditTestPane.h"
#include "base/All_Clipboard.h"
#include "base/Unit_NumberList.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_AppOption.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

using Pane = EditTestPane;

void Own(RWorkStyle& S) { S.VlMarkupEnable = true; }

// --- Delete and copy with own markup ------------------------------------------------------------

struct DeleteRow {
    const char* Name;
    std::vector<String> Text;
    RStringPoint Caret;
    RStringPoint SelEnd;  // ElementIndex 0: no selection
    std::function<void(TEditWorkEdit&)> Command;
    String After;
};

TEST(EditDelete, KeepsRunsWellFormed) {
    const auto BsCmd = [](TEditWorkEdit& E) { E.Bs(); };
    const auto DelCmd = [](TEditWorkEdit& E) { E.Del(); };
    const auto BsLineCmd = [](TEditWorkEdit& E) { E.BsLine(); };
    const auto BsParagraphCmd = [](TEditWorkEdit& E) { E.BsParagraph(); };
    const std::vector<DeleteRow> Rows = {
        // A range that holds exactly one tag of a run dissolves the run, as the key beside the
        // tag does (before, the other tag stayed alone).
        {"Backspace to the line's start behind an opening tag dissolves the run", {u"[<0]ab[>0=bl]"}, {5, 0}, {0, 0},
         BsLineCmd, u"ab"},
        {"Backspace to the paragraph's start behind an opening tag", {u"[<0]ab[>0=bl]c"}, {5, 0}, {0, 0},
         BsParagraphCmd, u"abc"},
        {"a selection of just an opening tag dissolves the run", {u"x[<0]ab[>0=bl]"}, {2, 0}, {6, 0}, DelCmd, u"xab"},
        {"Bs behind a closing tag dissolves the run", {u"x[<1]abc[>1=bl]"}, {16, 0}, {0, 0}, BsCmd, u"xabc"},
        {"Del before an opening tag dissolves the run", {u"x[<1]abc[>1=bl]"}, {2, 0}, {0, 0}, DelCmd, u"xabc"},
        {"a range over a footer keeps it", {u"[<1]abc[>1=bl]de"}, {6, 0}, {17, 0}, BsCmd, u"[<1]a[>1=bl]"},
        {"the run's whole text removes the run", {u"x[<1]abc[>1=bl]y"}, {6, 0}, {9, 0}, BsCmd, u"xy"},
        {"Del at a paragraph end takes the next tag", {u"ab", u"[=ii2]cd"}, {3, 0}, {0, 0}, DelCmd, u"abcd"},
        {"Del at an empty paragraph's end takes only the break", {u"", u"[=ii2]cd"}, {1, 0}, {0, 0}, DelCmd, u"[=ii2]cd"},
        {"a join renumbers the later string's runs", {u"[<0]a[>0=bl]", u"[<0]b[>0=it]"}, {13, 0}, {0, 0}, DelCmd,
         u"[<0]a[>0=bl][<1]b[>1=it]"},
        {"a selection cut into a run keeps its tags", {u"[<0]abc[>0=bl]de"}, {6, 0}, {16, 0}, DelCmd, u"[<0]a[>0=bl]e"},
    };
    for (const DeleteRow& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        if (R.SelEnd.ElementIndex > 0) P.Sel(R.Caret, R.SelEnd);
        else P.At(R.Caret.ElementIndex, R.Caret.StringNo);
        R.Command(P.Edit());
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        // Undo gives the text back.
        while (P.Undo().CanUndo()) P.Undo().UndoEdit();
        String Start;
        for (size_t I = 0; I < R.Text.size(); ++I) Start += (I ? u"\n" : u"") + R.Text[I];
        EXPECT_EQ(U8(P.Text()), U8(Start));
    }
}

// Range edits whose ends cut runs at different depths: cut runs close innermost first before the
// range and open again outermost first after it, in a stream and in a box.
TEST(EditRangeEdits, KeepRunsNested) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint From, To;
        bool Box;
        std::function<void(TEditWorkEdit&)> Command;
        String After;
    };
    const auto Replace = [](TEditWorkEdit& E) { E.Input(u"X"); };
    const auto Cut = [](TEditWorkEdit& E) { E.CutClip(); };
    const auto DelCmd = [](TEditWorkEdit& E) { E.Del(); };
    const auto Lines = [](TEditWorkEdit& E) { E.Input(u"前\r\n[<0]後[>0=it]"); };
    const auto Break = [](TEditWorkEdit& E) { E.InputByKeyboard(u"\r\n"); };
    const std::vector<Row> Rows = {
        {"a replace from a run's head past its end takes the run", {u"a[<0]bc[>0=bl]"}, {6, 0}, {15, 0}, false, Replace, u"aX"},
        {"a replace across strings closes nested runs innermost first", {u"[<0]a[<1]b[>1=bl][>0=it]", u"cd"}, {10, 0}, {2, 1}, false, Replace, u"[<0]a[<1][>1=bl][>0=it]Xd"},
        {"a cut across strings opens nested runs outermost first", {u"ab", u"[<0]c[<1]d[>1=bl]e[>0=it]"}, {2, 0}, {10, 1}, false, Cut, u"a[<1][<2]d[>2=bl]e[>1=it]"},
        {"a cut into one of two runs of one id reopens only that run", {u"xy", u"[<0]ab[>0=bl][<0]c[>0=bl]"}, {2, 0}, {6, 1}, false, Cut, u"x[<1]b[>1=bl][<2]c[>2=bl]"},
        {"a box closes nested runs innermost first", {u"[<0]a[<1]bc[>1=bl][>0=it]d", u"efghi"}, {11, 0}, {4, 1}, true, DelCmd, u"[<0]a[<1]b[>1=bl][>0=it]d\nefhi"},
        {"a selection from a paragraph's end to behind a run's opening tag takes only the paragraph tag",
         {u"ab", u"[=ii2][<0]c[>0=bl]"}, {3, 0}, {11, 1}, false, DelCmd, u"ab\n[<0]c[>0=bl]"},
        // A line break typed over a selection in one string: a run it cuts into closes before
        // the break or opens again behind it (before, its other tag stayed unpaired).
        {"a break over a run's end closes the run before the break", {u"[<0]ab[>0=it]cd"}, {6, 0}, {15, 0}, false, Break,
         u"[<0]a[>0=it]\nd"},
        {"a break over a run's start opens the run behind the break", {u"ab[<0]cd[>0=it]"}, {2, 0}, {8, 0}, false, Break,
         u"a\n[<0]d[>0=it]"},
        {"a break from a run's head past its end", {u"[=ii1][<0]x[>0=it][<1]yz[>1=ep]w"}, {11, 0}, {24, 0}, false,
         Break, u"[=ii1][<0][>0=it]\n[=ii1][<1]z[>1=ep]w"},
        {"lines typed into a string take ids of their own", {u"a[<0]b[>0=bl]"}, {1, 0}, {1, 0}, false, Lines, u"前\n[<1]後[>1=it]a[<0]b[>0=bl]"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        P.Select().SetBoxSelectMode(R.Box);
        if (R.From.Equals(R.To)) P.At(R.From.ElementIndex, R.From.StringNo);
        else P.Sel(R.From, R.To);
        R.Command(P.Edit());
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        while (P.Undo().CanUndo()) P.Undo().UndoEdit();
        String Start;
        for (size_t I = 0; I < R.Text.size(); ++I) Start += (I ? u"\n" : u"") + R.Text[I];
        EXPECT_EQ(U8(P.Text()), U8(Start));
    }
}

// A paragraph tag is read only at a string's head: text brought in by typing, pasting or a box
// paste keeps its tag only where it heads a string that has none; elsewhere the tag is dropped
// (before, it landed inside the string and the paragraph's markup was broken).
// Pasted runs never share an id with the runs of the string they go into.
TEST(EditPastedMarkup, RunsTakeIdsAboveTheStrings) {
    Pane P({u"[<0]a[>0=bl][<1]b[>1=bl][<2]c[>2=bl][<3]d[>3=bl]"}, Own);
    P.Clipboard = u"[<0]x[>0=it]";
    P.At(P.Work().Analyze->StringTextLength(0) + 1, 0);
    P.Edit().PasteClip();
    EXPECT_EQ(U8(P.Text()), U8(u"[<0]a[>0=bl][<1]b[>1=bl][<2]c[>2=bl][<3]d[>3=bl][<4]x[>4=it]"));
}

TEST(EditPastedMarkup, ParagraphTagOnlyHeadsAString) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint At;
        String Input;
        String After;
    };
    const std::vector<Row> Rows = {
        {"mid-line", {u"ab"}, {2, 0}, u"[=ii2]x", u"axb"},
        {"at the head of a plain string", {u"ab"}, {1, 0}, u"[=ii2]x", u"[=ii2]xab"},
        {"behind a string's own tag", {u"[=ii3]ab"}, {7, 0}, u"[=ii2]x", u"[=ii3]xab"},
        {"inside a run", {u"[<0]ab[>0=bl]"}, {6, 0}, u"[=ii2]x", u"[<0]axb[>0=bl]"},
        {"a last line's tag yields to the paragraph's own", {u"[=ii3]ab"}, {8, 0}, u"x\r\n[=ii2]y", u"[=ii3]ax\n[=ii3]yb"},
        {"a last line's tag heads the new paragraph", {u"ab"}, {2, 0}, u"x\r\n[=ii2]y", u"ax\n[=ii2]yb"},
        {"a last line's tag goes before reopened runs", {u"[<0]ab[>0=bl]"}, {6, 0}, u"x\r\n[=ii2]y",
         u"[<0]a[>0=bl]x\n[=ii2][<0]yb[>0=bl]"},
        {"a first line's tag mid-line", {u"ab"}, {2, 0}, u"[=ii2]x\r\ny", u"ax\nyb"},
        {"a first line's tag at the head", {u"ab"}, {1, 0}, u"[=ii2]x\r\ny", u"[=ii2]x\nyab"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        P.At(R.At.ElementIndex, R.At.StringNo);
        P.Edit().Input(R.Input);
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        P.Undo().UndoEdit();
        EXPECT_EQ(U8(P.Text()), U8(R.Text[0]));
    }

    // A box's lines keep their tag only where they head a string without one.
    Pane B({u"abcd", u"efgh", u"[=kp]ij"}, Own);
    B.Select().InsertBoxText(MakeCaret(3, 0), u"[=ii2]X\r\n[=ii2]Y");
    EXPECT_EQ(U8(B.Text()), U8(u"abXcd\nefYgh\n[=kp]ij"));
    Pane C({u"abcd", u"[=kp]efgh"}, Own);
    C.Select().InsertBoxText(MakeCaret(1, 0), u"[=ii2]X\r\n[=ii2]Y");
    EXPECT_EQ(U8(C.Text()), U8(u"[=ii2]Xabcd\n[=kp]Yefgh"));
}

TEST(EditCopy, CopiedRunsAreWhole) {
    Pane P({u"x[<1]abcd[>1=bl]y", u"zz"}, Own);
    P.Sel({7, 0}, {9, 0});  // b and c
    P.Edit().CopyClip();
    EXPECT_EQ(U8(P.Clipboard), "bc");
    P.Sel({7, 0}, {2, 1});  // from b into the next string
    P.Edit().CopyClip();
    EXPECT_EQ(U8(P.Clipboard), U8(u"[<1]bcd[>1=bl]y\nz"));
    // Nested runs both cut by the copy's end close innermost first.
    Pane Q({u"x[<0]a[<1]bc[>1=bl][>0=it]"}, Own);
    Q.Sel({1, 0}, {12, 0});
    Q.Edit().CopyClip();
    EXPECT_EQ(U8(Q.Clipboard), U8(u"x[<0]a[<1]b[>1=bl][>0=it]"));
}

// The whole text to the clipboard, with or without own markup: a copy says so, a cut says
// nothing and leaves an empty document (one undo step); a clipboard that refuses keeps the text.
TEST(EditCopy, WholeTextCopiedAndCut) {
    const std::vector<String> Text = {u"[<0]ab[>0=bl]", u"cd"};
    struct Row {
        const char* Name;
        void (TEditWorkEdit::*Command)();
        const char* Clipboard;
        const char16_t* Message;  // null: none
        bool Emptied;
    };
    const std::vector<Row> Rows = {
        {"copy", &TEditWorkEdit::CopyClipAll, "[<0]ab[>0=bl]\ncd", u"全文コピーしました。", false},
        {"copy without markup", &TEditWorkEdit::CopyClipAllWithoutVlMarkup, "ab\ncd", u"装飾を取り除いて全文コピーしました。",
         false},
        {"cut", &TEditWorkEdit::CutClipAll, "[<0]ab[>0=bl]\ncd", nullptr, true},
        {"cut without markup", &TEditWorkEdit::CutClipAllWithoutVlMarkup, "ab\ncd", nullptr, true},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(Text, Own);
        P.At(3, 1);
        (P.Edit().*R.Command)();
        EXPECT_EQ(U8(P.Clipboard), R.Clipboard);
        ASSERT_EQ(P.Messages.size(), R.Message ? 1u : 0u);
        if (R.Message) EXPECT_EQ(U8(P.Messages[0]), U8(R.Message));
        EXPECT_EQ(U8(P.Text()), R.Emptied ? "" : U8(JoinedLines(Text)));
        if (!R.Emptied) continue;
        P.Undo().UndoEdit();
        EXPECT_EQ(U8(P.Text()), U8(JoinedLines(Text)));
        EXPECT_FALSE(P.Undo().CanUndo());
    }
    // A clipboard that refuses: the cut takes nothing away.
    Pane P(Text, Own);
    P.ClipboardWorks = false;
    P.Edit().CutClipAll();
    EXPECT_EQ(U8(P.Text()), U8(JoinedLines(Text)));
    EXPECT_EQ(P.Messages.size(), 1u);
    // A read-only pane cuts nothing.
    Pane Q(Text, Own);
    Q.Work().Now.StopEdit = true;
    Q.Edit().CutClipAll();
    EXPECT_EQ(U8(Q.Text()), U8(JoinedLines(Text)));
    EXPECT_TRUE(Q.Clipboard.empty());
}

// --- Undo merging and captions ------------------------------------------------------------------

TEST(EditUndoMerge, RunsAndCaptions) {
    Pane P({u"abc", u"xyz"});
    P.At(4, 0);
    for (const Char* C : {u"d", u"e", u"f"}) P.Edit().InputByKeyboard(C);
    EXPECT_EQ(P.Undo().UndoCount(), 1);
    EXPECT_EQ(U8(P.Undo().UndoCaption()), U8(u"【文字挿入】\"def\""));
    P.At(1, 0);  // a move of the user's starts a new step
    P.Edit().InputByKeyboard(u"g");
    EXPECT_EQ(P.Undo().UndoCount(), 2);
    // Three Delete presses over a line break: one step, ending at element 2 of the next string.
    P.At(8, 0);
    for (int I = 0; I < 3; ++I) P.Edit().Del();
    EXPECT_EQ(U8(P.Text()), U8(u"gabcdefz"));
    EXPECT_EQ(P.Undo().UndoCount(), 3);
    EXPECT_EQ(U8(P.Undo().UndoCaption()), U8(u"【文字削除】\"\\nxy\""));
    P.Undo().UndoEdit();
    EXPECT_EQ(U8(P.Text()), U8(u"gabcdef\nxyz"));
    // Three Backspaces: one step in reading order.
    P.At(7, 0);
    for (int I = 0; I < 3; ++I) P.Edit().Bs();
    EXPECT_EQ(U8(P.Undo().UndoCaption()), U8(u"【文字削除】\"cde\""));
    // A long text is shortened and its breaks shown as backslash-n.
    P.Select().SelectAll();
    P.Edit().Input(u"123456789012345678901234567890");
    EXPECT_EQ(U8(P.Undo().UndoCaption()), U8(u"【文字上書き】\"gabf\\nxyz\" ← \"1234567890123456789...\""));
}

TEST(EditUndoMerge, RefusedDuringComposition) {
    Pane P({u"abc"});
    P.At(4, 0);
    P.Edit().InputByKeyboard(u"d");
    ImeComposing = true;
    EXPECT_FALSE(P.Undo().UndoEdit());
    ImeComposing = false;
    EXPECT_EQ(U8(P.Text()), "abcd");
    EXPECT_TRUE(P.Undo().UndoEdit());
    EXPECT_EQ(U8(P.Text()), "abc");
}

// --- Faults mended ------------------------------------------------------------------------------

TEST(EditFaults, BookmarksNeverLandBeforeTheEdit) {
    struct Row {
        const char* Name;
        RStringPoint S, E;
        String Input;
        std::vector<int32_t> Before, After;
    };
    const std::vector<Row> Rows = {
        {"on a deleted string: to the first", {2, 1}, {2, 3}, u"", {1, 2, 3, 5}, {1, 3}},
        {"on the first string: stays", {2, 1}, {1, 2}, u"", {1, 4}, {1, 3}},
        {"breaks typed at element 1 move the first string", {1, 1}, {1, 1}, u"\r\n\r\n", {1, 2}, {3, 4}},
        {"breaks typed mid-string leave it", {2, 1}, {2, 1}, u"\r\n", {1, 2}, {1, 3}},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({u"s0", u"s1", u"s2", u"s3", u"s4", u"s5"});
        TNumberList& L = *P.Work().Analyze->BookmarkList;
        L.Clear();
        for (int32_t N : R.Before) L.AddNumber(N);
        P.Edit().ExecuteEdit(R.S, R.E, R.S, R.Input, eckNormal);
        EXPECT_EQ(L.Integers(), R.After);
        P.Undo().UndoEdit();
        for (int32_t N : L.Integers()) EXPECT_GE(N, 0);
    }
}

TEST(EditFaults, FailureInsideTheStepLeavesTheTextAndLaterEditsWork) {
    Pane P({u"abc", u"def"});
    std::vector<String> Errors;
    const EErrorMessage Old = OnErrorMessage;
    OnErrorMessage = [&](const String& C, const String&, const String&) { Errors.push_back(C); };
    // A point past the string's end cannot be cut at.
    P.Edit().ExecuteEdit({9, 0}, {9, 0}, {9, 0}, u"x\r\ny", eckNormal);
    OnErrorMessage = Old;
    EXPECT_EQ(U8(P.Text()), U8(u"abc\ndef"));
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_FALSE(P.Win.FEditing);
    EXPECT_EQ(P.Win.StopDrawCount(), 0);
    EXPECT_FALSE(P.Undo().CanUndo());
    P.Edit().ExecuteEdit({2, 0}, {2, 0}, {2, 0}, u"Z", eckNormal);
    EXPECT_EQ(U8(P.Text()), U8(u"aZbc\ndef"));
}

// Overwrite replaces visible characters only: the hidden tags of runs around them stay, also
// where fewer characters follow than are typed (the run's closing tag is no character).
TEST(EditFaults, OverwriteKeepsHiddenTags) {
    struct Row {
        const char* Name;
        String Text;
        int32_t Caret;
        String Typed, After;
    };
    const std::vector<Row> Rows = {
        {"before an opening tag", u"a[<0]b[>0=bl]", 1, u"x", u"x[<0]b[>0=bl]"},
        {"before a closing tag at the end", u"[<0]太字[>0=bl]", 7, u"Z", u"[<0]太字Z[>0=bl]"},
        {"before a closing tag, a character after it", u"[<0]太字[>0=bl]次", 7, u"Z", u"[<0]太字[>0=bl]Z"},
        {"more typed than there is", u"[<0]ab[>0=bl]", 6, u"xyz", u"[<0]axyz[>0=bl]"},
        {"past the closing tag", u"[<0]ab[>0=bl]", 14, u"x", u"[<0]ab[>0=bl]x"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({R.Text}, Own);
        P.At(R.Caret, 0);
        P.Work().SetOverWrite(true);
        P.Edit().InputByKeyboard(R.Typed);
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        P.Undo().UndoEdit();
        EXPECT_EQ(U8(P.Text()), U8(R.Text));
    }
    // The place the writer reaches with the caret keys: after 字, before the closing tag.
    Pane P({u"[<0]太字[>0=bl]"}, Own);
    P.Caret().CaretParagraphTop();
    for (int K = 0; K < 3 && P.Work().Caret->StringPoint().ElementIndex < 7; ++K) P.Caret().CaretCharFoward();
    ASSERT_EQ(Show(P.Work().Caret->StringPoint()), "[7,0]");
    P.Work().SetOverWrite(true);
    P.Edit().InputByKeyboard(u"Z");
    EXPECT_EQ(U8(P.Text()), U8(u"[<0]太字Z[>0=bl]"));
}

// A typed character in overwrite mode replaces one visible character, whatever its elements; at
// the string's end nothing past it goes.
TEST(EditOverwrite, ReplacesVisibleCharacters) {
    struct Row {
        const char* Name;
        String Text;
        int32_t Caret;
        String Typed, After;
    };
    const std::vector<Row> Rows = {
        {"a surrogate pair", u"\U0001F60Ab", 1, u"x", u"xb"},
        {"a variation selector", u"\u2764\uFE0Fb", 1, u"x", u"xb"},
        {"a surrogate pair typed over one element", u"ab", 1, u"\U0001F60A", u"\U0001F60Ab"},
        {"at the string's end", u"ab", 3, u"x", u"abx"},
        {"more typed than follows", u"ab", 2, u"xyz", u"axyz"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({R.Text, u"next"});
        P.At(R.Caret, 0);
        P.Work().SetOverWrite(true);
        P.Edit().InputByKeyboard(R.Typed);
        EXPECT_EQ(U8(P.Text()), U8(R.After + u"\nnext"));
    }
}

TEST(EditFaults, CutDeletesOnlyWhatTheClipboardTook) {
    Pane P({u"abcdef"});
    P.ClipboardWorks = false;
    P.Sel({2, 0}, {4, 0});
    P.Edit().CutClip();
    EXPECT_EQ(U8(P.Text()), "abcdef");
    ASSERT_EQ(P.Messages.size(), 1u);
    P.ClipboardWorks = true;
    // A caret-range cut with a selection cuts the selection.
    P.Sel({2, 0}, {4, 0});
    P.Edit().CutClipCaretRange(rkParagraph);
    EXPECT_EQ(U8(P.Text()), "adef");
    EXPECT_EQ(U8(P.Clipboard), "bc");
}

TEST(EditFaults, LineBreakInADecoratedParagraph) {
    Pane P({u"[=ii2][<0]abcd[>0=bl]"}, Own);
    P.At(13, 0);  // between b and c
    P.Edit().Input(u"1\r\n2\r\n3");
    EXPECT_EQ(U8(P.Text()), U8(u"[=ii2][<0]ab[>0=bl]1\n2\n[=ii2][<0]3cd[>0=bl]"));
    P.Undo().UndoEdit();
    P.At(13, 0);
    P.Edit().InputByKeyboard(u"\r\n");
    EXPECT_EQ(U8(P.Text()), U8(u"[=ii2][<0]ab[>0=bl]\n[=ii2][<0]cd[>0=bl]"));
}

TEST(EditFaults, TypingAfterABoxCopyIsNoBox) {
    Pane P({u"abcd", u"efgh", u"ijkl"});
    P.Select().SetBoxSelectMode(true);
    P.Sel({2, 0}, {3, 1});
    P.Edit().CopyClip();
    EXPECT_TRUE(P.Edit().IsBoxCopied());
    P.At(1, 2);
    P.Edit().InputByKeyboard(u"Z");
    EXPECT_EQ(U8(P.Text()), U8(u"abcd\nefgh\nZijkl"));
    EXPECT_NE(P.Undo().LastEditTask()->UndoConnectKind, uckBox);
}

// --- Box routines -------------------------------------------------------------------------------

TEST(EditBox, InsertKeepsTheLastPartAndPadsShortLines) {
    Pane P({u"abcd", u"e", u"ghij"});
    const ABoxPositions R = P.Select().InsertBoxText(MakeCaret(3, 0), u"X\r\nY\r\nZ");
    EXPECT_EQ(U8(P.Text()), U8(u"abXcd\ne Y\nghZij"));
    ASSERT_EQ(R.size(), 3u);
    EXPECT_EQ(R[1].StartElement, 2);
    EXPECT_EQ(R[1].EndElement, 4);  // exclusive
    EXPECT_EQ(U8(TEditWorkSelect::GetBoxText({{0, 1, 3, u"ab"}, {1, 1, 1, u""}, {2, 1, 3, u"cd"}})),
              U8(u"ab\r\n\r\ncd\r\n"));
}

TEST(EditBox, DeleteUndoAndPasteBack) {
    Pane P({u"abcd", u"ef", u"ghij"});
    P.Select().SetBoxSelectMode(true);
    P.Sel({2, 0}, {4, 2});
    EXPECT_EQ(U8(P.Select().SelectedText()), U8(u"bc\r\nf\r\nhi\r\n"));
    P.Edit().Del();
    EXPECT_EQ(U8(P.Text()), U8(u"ad\ne\ngj"));
    P.Undo().UndoEdit();
    EXPECT_EQ(U8(P.Text()), U8(u"abcd\nef\nghij"));
    EXPECT_TRUE(P.Select().Selected());
    EXPECT_TRUE(P.Select().BoxSelectMode());
}

// A box pasted into a run gets run ids of its own; after a box delete dragged from its right
// edge the caret stands at the box's first piece, not past it.
TEST(EditBox, PasteTakesFreshRunIdsAndDeleteLeavesTheCaretAtTheBox) {
    Pane P({u"[<0]ab[>0=bl]", u"cd"}, Own);
    P.Select().SetBoxSelectMode(true);
    P.Sel({5, 0}, {2, 1});
    P.Edit().CopyClip();
    All_TextToClipboard(P.Clipboard);
    P.Select().ClearSelect(false);
    P.At(6, 0);
    P.Edit().PasteClip();
    EXPECT_EQ(U8(P.Text()), U8(u"[<0]a[<1]a[>1=bl]b[>0=bl]\nccd"));

    Pane Q({u"ab[<0]cd[>0=bl]", u"efgh"}, Own);
    Q.Select().SetBoxSelectMode(true);
    Q.Sel({7, 0}, {2, 1});
    Q.Edit().Del();
    EXPECT_EQ(U8(Q.Text()), U8(u"a[<0]cd[>0=bl]\negh"));
    EXPECT_EQ(Show(Q.Work().Caret->StringPoint()), Show(RStringPoint{2, 0}));

    // Two pieces of one wrapped paragraph: the kept closing tag of the later piece goes where
    // that piece stands once the earlier piece is gone.
    Pane R({u"abcdefgh[<0]ij[>0=bl]kl"}, [](RWorkStyle& S) {
        S.VlMarkupEnable = true;
        S.WrapKind = wrLength;
        S.WrapHankakuLength = 8;
    });
    R.Select().SetBoxSelectMode(true);
    R.Sel({2, 0}, {15, 0});
    R.Edit().Del();
    EXPECT_EQ(U8(R.Text()), U8(u"acdefgh[<0]i[>0=bl]kl"));
}

// Deleting, cutting and typing over a box are one undo step each, and every state keeps runs and
// paragraph tags whole: the box's pieces go without the tags the runs around them need, and text
// typed in at the box's corner splits the runs it lands in as at a caret.
TEST(EditBox, EditsOverABoxKeepTheMarkupInOneStep) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint From, To;
        std::function<void(TEditWorkEdit&)> Command;
        String After;
    };
    const auto DelCmd = [](TEditWorkEdit& E) { E.Del(); };
    const auto BsCmd = [](TEditWorkEdit& E) { E.Bs(); };
    const auto CutCmd = [](TEditWorkEdit& E) { E.CutClip(); };
    const auto Type = [](TEditWorkEdit& E) { E.InputByKeyboard(u"X"); };
    const auto Break = [](TEditWorkEdit& E) { E.InputByKeyboard(u"\r\n"); };
    const std::vector<Row> Rows = {
        {"a delete keeps a cut run's closing tag", {u"[<0]ab[>0=bl]cd", u"efgh"}, {6, 0}, {4, 1}, DelCmd,
         u"[<0]a[>0=bl]d\neh"},
        {"a backspace keeps a cut run's opening tag", {u"ab[<0]cd[>0=bl]", u"efgh"}, {2, 0}, {4, 1}, BsCmd,
         u"a[<0]d[>0=bl]\neh"},
        {"a cut keeps the tags of runs cut on both lines", {u"ab[<0]cd[>0=bl]", u"[<0]ef[>0=it]gh"}, {2, 0}, {15, 1}, CutCmd,
         u"a[<0]d[>0=bl]\n[<0]e[>0=it]h"},
        {"a box of a paragraph's first columns keeps its tag", {u"[=bl]abc", u"def"}, {6, 0}, {2, 1}, DelCmd,
         u"[=bl]bc\nef"},
        {"typing over a box keeps a cut run's tags", {u"[<0]ab[>0=bl]cd", u"efgh"}, {6, 0}, {4, 1}, Type,
         u"[<0]aX[>0=bl]d\neh"},
        {"a line break over a box closes and reopens the run it lands in", {u"[<0]abcd[>0=bl]", u"efgh"}, {6, 0}, {4, 1},
         Break, u"[<0]a[>0=bl]\n[<0]d[>0=bl]\neh"},
        {"a line break over a box in a tagged paragraph gives both paragraphs the tag", {u"[=bl]abc", u"def"}, {7, 0},
         {3, 1}, Break, u"[=bl]a\n[=bl]c\ndf"},
        {"typing over an empty box goes in at its corner", {u"ab", u"cd"}, {2, 0}, {2, 1}, Type, u"aXb\ncd"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        P.Select().SetBoxSelectMode(true);
        P.Sel(R.From, R.To);
        R.Command(P.Edit());
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        ASSERT_TRUE(P.Undo().CanUndo());
        P.Undo().UndoEdit();
        String Start;
        for (size_t I = 0; I < R.Text.size(); ++I) Start += (I ? u"\n" : u"") + R.Text[I];
        EXPECT_EQ(U8(P.Text()), U8(Start));
        EXPECT_FALSE(P.Undo().CanUndo());
        P.Undo().RedoEdit();
        EXPECT_EQ(U8(P.Text()), U8(R.After));
    }
}

// A box paste is one undo step whose every state keeps runs whole: lines it needs past the
// document's end come with it, and a stream selection under it keeps the tags of the runs it cuts.
TEST(EditBox, PasteIsOneStepThatKeepsTheMarkupWhole) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint From, To;  // the box copied
        RStringPoint PasteFrom, PasteTo;  // equal: a caret
        String After;
        bool OverBox = false;  // the selection pasted over is a box
    };
    const std::vector<Row> Rows = {
        {"past the document's end", {u"abc", u"def"}, {1, 0}, {2, 1}, {2, 1}, {2, 1}, u"abc\ndaef\n d"},
        {"over a selection that cuts a run", {u"xy", u"zw", u"[<0]pqrs[>0=bl]tu"}, {1, 0}, {2, 1}, {6, 2}, {17, 2},
         u"xy\nzw\n[<0]p[>0=bl]xu\n z"},
        {"over a box that cuts a run", {u"xy", u"zw", u"[<0]pq[>0=bl]rs", u"[<0]tuv[>0=it]"}, {1, 0}, {2, 1}, {6, 2}, {7, 3},
         u"xy\nzw\n[<0]p[>0=bl]xrs\n[<0]tzv[>0=it]", true},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        P.Select().SetBoxSelectMode(true);
        P.Sel(R.From, R.To);
        P.Edit().CopyClip();
        P.Select().ClearSelect(false);
        P.Select().SetBoxSelectMode(R.OverBox);
        const int32_t Before = P.Undo().UndoCount();
        if (R.PasteFrom.Equals(R.PasteTo)) P.At(R.PasteFrom.ElementIndex, R.PasteFrom.StringNo);
        else P.Sel(R.PasteFrom, R.PasteTo);
        P.Edit().PasteClip();
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        EXPECT_EQ(P.Undo().UndoCount(), Before + 1);
        P.Undo().UndoEdit();
        String Start;
        for (size_t I = 0; I < R.Text.size(); ++I) Start += (I ? u"\n" : u"") + R.Text[I];
        EXPECT_EQ(U8(P.Text()), U8(Start));
        P.Undo().RedoEdit();
        EXPECT_EQ(U8(P.Text()), U8(R.After));
    }
}

// The input method's text over a box that takes nothing goes in at the box's corner, not where an
// earlier edit ended.
TEST(EditBox, InputMethodTextOverAnEmptyBoxGoesInAtItsCorner) {
    Pane P({u"ab", u"cd", u"ef"}, Own);
    P.At(3, 2);
    P.Edit().InputByKeyboard(u"Z");
    P.Select().SetBoxSelectMode(true);
    P.Sel({2, 0}, {2, 1});
    P.Edit().ImeResultInput(u"変");
    EXPECT_EQ(U8(P.Text()), U8(u"a変b\ncd\nefZ"));
}

// --- Input commands -----------------------------------------------------------------------------

// Brackets put around a selection leave the caret right behind the closing bracket, whether the
// selection lies in one string or ends in a later one; one undo step.
TEST(EditInputCommands, BracketsAroundASelection) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint From, To;
        String After;
        const char* Caret;
    };
    const std::vector<Row> Rows = {
        {"one string", {u"xaby"}, {2, 0}, {4, 0}, u"x（ab）y", "[6,0]"},
        {"two strings", {u"ab", u"cd"}, {2, 0}, {2, 1}, u"a（b\nc）d", "[3,1]"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text);
        P.Sel(R.From, R.To);
        P.Edit().InputKakko();
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        EXPECT_EQ(Show(P.Work().Caret->StringPoint()), R.Caret);
        EXPECT_FALSE(P.Select().Selected());
        P.Undo().UndoEdit();
        EXPECT_EQ(U8(P.Text()), U8(JoinedLines(R.Text)));
    }
}

TEST(EditInputCommands, BracketsPhrasesKanaDatesEmoji) {
    Pane P({u""});
    P.Edit().InputKakko();
    EXPECT_EQ(U8(P.Text()), U8(u"（）"));
    EXPECT_EQ(P.Work().Caret->StringPoint().ElementIndex, 2);
    P.Edit().Input(u"中");
    P.Edit().InputKakko();
    EXPECT_EQ(U8(P.Text()), U8(u"【中】"));
    // Both brackets changed in one multi-place step, undone at once.
    EXPECT_EQ(U8(P.Undo().UndoCaption()), U8(u"【複数編集】\"）\"← \"】\""));
    P.Undo().UndoEdit();
    EXPECT_EQ(U8(P.Text()), U8(u"（中）"));
    P.Undo().RedoEdit();
    P.At(2, 0);
    P.Edit().DeleteKakko();
    EXPECT_EQ(U8(P.Text()), U8(u"中"));

    AppOption().PhraseTexts.Clear();
    AppOption().PhraseTexts.Add(u"挨拶|おはよう\\nございます");
    P.At(2, 0);
    P.Edit().InputPhrase(0);
    EXPECT_EQ(U8(P.Text()), U8(u"中おはよう\nございます"));

    P.Edit().InputDakuonKana(43);  // an empty item
    P.Edit().InputSmallKana(0);
    EXPECT_EQ(U8(P.Text()), U8(u"中おはよう\nございますぁ"));

    P.Edit().Clock = [](RDate& D, RTime& T) {
        D = RDate{2026, 1, 2};
        T = RTime{8, 3};
    };
    P.Edit().InputToDayWithoutWeek(1);
    EXPECT_NE(U8(P.Text()).find(U8(u"2026年01月02日")), std::string::npos) << U8(P.Text());

    P.Doc->EncodeKind = etSJIS;
    const String Before = P.Text();
    P.Edit().InputEmojiRegular(0);
    EXPECT_EQ(U8(P.Text()), U8(Before));
    EXPECT_EQ(P.Messages.size(), 1u);
}

// A stock phrase goes in as the writer wrote it: its stored line breaks become breaks once, and
// a backslash followed by "n" that the writer typed (a path) stays text.
TEST(EditInputCommands, PhrasesAreDecodedOnce) {
    struct Row {
        const char* Name;
        String Stored, After;
    };
    const std::vector<Row> Rows = {
        {"a stored break", u"挨拶|おはよう\\nございます", u"おはよう\nございます"},
        {"a path with a backslash and n", PhraseToStoredText(u"パス|C:\\new"), u"C:\\new"},
        {"a backslash the store did not double", u"t|a\\b", u"a\\b"},
        {"a backslash before a break", PhraseToStoredText(u"t|a\\\r\nb"), u"a\\\nb"},
        {"no caption", u"本文だけ", u"本文だけ"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({u""});
        AppOption().PhraseTexts.Clear();
        AppOption().PhraseTexts.Add(R.Stored);
        P.Edit().InputPhrase(0);
        EXPECT_EQ(U8(P.Text()), U8(R.After));
    }
    AppOption().PhraseTexts.Clear();
}

// Enter typed at a place: the list mark and the next item number carry over only at a
// paragraph's end.
TEST(EditInputCommands, ItemizeContinuation) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint At;
        bool Marks, Numbers;
        String After;
    };
    const std::vector<Row> Rows = {
        {"mark", {u"・項目"}, {4, 0}, true, false, u"・項目\n・"},
        {"mark mid-paragraph", {u"・項目"}, {2, 0}, true, false, u"・\n項目"},
        {"mark with its full-width space", {u"•　項目"}, {5, 0}, true, false, u"•　項目\n•　"},
        {"first item", {u"1．項目"}, {5, 0}, false, true, u"1．項目\n2．"},
        {"next after the previous", {u"1．一", u"2．二"}, {4, 1}, false, true, u"1．一\n2．二\n3．"},
        {"bracketed full-width", {u"（１）一"}, {5, 0}, false, true, u"（１）一\n（２）"},
        {"gap in the numbers", {u"1．一", u"3．三"}, {4, 1}, false, true, u"1．一\n3．三\n"},
        {"number mid-paragraph", {u"1．項目"}, {4, 0}, false, true, u"1．項\n目"},
        {"numbers off", {u"1．項目"}, {5, 0}, false, false, u"1．項目\n"},
        {"no number", {u"項目"}, {3, 0}, false, true, u"項目\n"},
        {"lettered item", {u"a item"}, {7, 0}, false, true, u"a item\nb "},
        {"word, not a letter", {u"abc def"}, {8, 0}, false, true, u"abc def\n"},
    };
    AppOption().ItemizeListmarkText = u"・•";
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, [&](RWorkStyle& S) {
            S.ItemizeListmarkEnable = R.Marks;
            S.ItemizeNumberEnable = R.Numbers;
        });
        P.At(R.At.ElementIndex, R.At.StringNo);
        P.Edit().InputByKeyboard(u"\r\n");
        EXPECT_EQ(U8(P.Text()), U8(R.After));
    }
    // Only typing continues a list: a line break put in by a command does not.
    Pane P({u"1．項目"}, [](RWorkStyle& S) { S.ItemizeNumberEnable = true; });
    P.At(5, 0);
    P.Edit().Input(u"\r\n");
    EXPECT_EQ(U8(P.Text()), U8(u"1．項目\n"));
}

// Script commands: speaker names of the dialogue lines and the time-lapse line.
TEST(EditInputCommands, SpeakerNamesAndTimeLapseLine) {
    const auto Script = [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.OutlineKind = okDaihon;
        S.SerifuKakko = u"「」『』";
        S.SerifuIndentEnable = true;
        S.BatuSpaceCharLength = 1;
    };
    Pane P({u"太郎「やあ」", u"花子「ふむ」", u"ト書き", u""}, Script);
    ASSERT_TRUE(P.Work().Now.HeadingIsSceneNumber);
    // A paragraph with text: the name on a line of its own before it, the caret between its
    // brackets, ready for the words.
    P.At(2, 2);
    P.Edit().InputScenarioSerifu(0);  // names sorted: 太郎 before 花子
    EXPECT_EQ(U8(P.Text()), U8(u"太郎「やあ」\n花子「ふむ」\n太郎「」\nト書き\n"));
    EXPECT_EQ(Show(P.Work().Caret->StringPoint()), Show(RStringPoint{4, 2}));
    // An empty paragraph takes the name itself.
    P.At(1, 4);
    P.Edit().InputScenarioSerifu(1);
    EXPECT_EQ(U8(P.Text()), U8(u"太郎「やあ」\n花子「ふむ」\n太郎「」\nト書き\n花子「」"));
    const String Before = P.Text();
    P.Edit().InputScenarioSerifu(2);  // no such speaker
    P.Edit().InputScenarioSerifu(-1);
    EXPECT_EQ(U8(P.Text()), U8(Before));

    // The time-lapse line goes before the caret's paragraph, the caret at its end; on such a
    // line (spaces of either width in any number) the command deletes the line.
    P.At(2, 3);
    P.Edit().InputScenarioBatuBatu();
    EXPECT_EQ(U8(P.Text()), U8(u"太郎「やあ」\n花子「ふむ」\n太郎「」\n　×　×　×\nト書き\n花子「」"));
    EXPECT_EQ(Show(P.Work().Caret->StringPoint()), Show(RStringPoint{7, 3}));
    P.Edit().InputScenarioBatuBatu();
    EXPECT_EQ(U8(P.Text()), U8(Before));
    Pane Last({u"前", u" ×　× ×"}, Script);
    Last.At(1, 1);
    Last.Edit().InputScenarioBatuBatu();  // the last line keeps its empty string
    EXPECT_EQ(U8(Last.Text()), U8(u"前\n"));
    Last.Undo().UndoEdit();
    EXPECT_EQ(U8(Last.Text()), U8(u"前\n ×　× ×"));

    Pane Novel({u"太郎「やあ」", u""});  // not a script pane: no speakers
    Novel.At(1, 1);
    Novel.Edit().InputScenarioSerifu(0);
    EXPECT_EQ(U8(Novel.Text()), U8(u"太郎「やあ」\n"));
}

TEST(EditInputCommands, DailyCountOnlyForTextThatEntered) {
    Pane P({u"abc"});
    AppOption().InputCharCountOneDayEnable = true;
    AppOption().InputCharCountOneDay = 0;
    P.At(4, 0);
    P.Edit().InputByKeyboard(u"𠮷");
    // Without the application object nothing is counted; the read-only pane refuses.
    P.Work().Now.StopEdit = true;
    P.Edit().InputByKeyboard(u"x");
    EXPECT_EQ(U8(P.Text()), U8(u"abc𠮷"));
}

}  // namespace
