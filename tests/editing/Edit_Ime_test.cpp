// The input method in the editor, driven by composition reports made by hand: inline
// compositions leave no undo trace, a result goes in as one input, a result with a continuing
// composition, a result over a selection, an emptied composition, a free caret past the line's
// end, system-drawn mode and a commit by the program.

#include <gtest/gtest.h>

#include "EditImeSession.h"
#include "EditTestPane.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Ime.h"
#include "platform/Vcl_Ime.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

// Compositions are written and replaced without undo steps; a result with a continuing
// composition goes in first and the composition behind it; one undo takes every result away.
TEST(EditIme, InlineCompositionAndResults) {
    InlineMode Mode(true);
    EditTestPane P({u"ab"});
    P.At(2, 0);
    ImeSession Ime(&P.Win);
    Ime.Event(u"", u"に");
    Ime.Event(u"", u"にほ");
    EXPECT_EQ(U8(P.Text()), "aにほb");
    EXPECT_FALSE(P.Undo().UndoEdit());  // refused while a composition stands in the text
    Ime.Event(u"日本", u"ご");
    EXPECT_EQ(U8(P.Text()), "a日本ごb");
    ASSERT_EQ(ImeUnderlineInfos.size(), 1u);
    EXPECT_EQ(ImeUnderlineInfos[0].StartElement, 4);
    Ime.Event(u"語", u"");
    EXPECT_EQ(U8(P.Text()), "a日本語b");
    EXPECT_FALSE(ImeComposing);
    EXPECT_EQ(Show(P.Work().Caret->StringPoint()), "[5,0]");
    while (P.Undo().UndoEdit()) {
    }
    EXPECT_EQ(U8(P.Text()), "ab");
}

// A partial result that replaces a selection before the caret: the composition goes on behind
// the result, and that update's underlines and cursor are taken from there.
TEST(EditIme, PartialResultOverASelection) {
    InlineMode Mode(true);
    EditTestPane P({u"abcdef"});
    P.Sel({2, 0}, {4, 0});  // "bc", the caret at its end
    ImeSession Ime(&P.Win);
    Ime.Event(u"", u"にほ");
    EXPECT_EQ(U8(P.Text()), "abcにほdef");
    Ime.Event(u"日", u"ほ");
    EXPECT_EQ(U8(P.Text()), "a日ほdef");
    EXPECT_EQ(Show(ImeStartSP), "[3,0]");
    ASSERT_EQ(ImeUnderlineInfos.size(), 1u);
    EXPECT_EQ(ImeUnderlineInfos[0].StartElement, 3);
    EXPECT_EQ(ImeUnderlineInfos[0].EndElement, 3);
    EXPECT_EQ(Show(ImeCursorStringPoint), "[4,0]");
    Ime.Event(u"本", u"");
    EXPECT_EQ(U8(P.Text()), "a日本def");
}

// A read-only pane: neither the composition nor its result enters the text, in either mode.
TEST(EditIme, ReadOnlyPaneTakesNothing) {
    for (bool Inline : {true, false}) {
        SCOPED_TRACE(Inline ? "inline" : "system-drawn");
        InlineMode Mode(Inline);
        EditTestPane P({u"ab"});
        P.At(2, 0);
        P.Work().Now.StopEdit = true;
        ImeSession Ime(&P.Win);
        Ime.Event(u"", u"に");
        EXPECT_EQ(U8(P.Text()), "ab");
        Ime.Event(u"日", u"ほ");
        EXPECT_EQ(U8(P.Text()), "ab");
        EditImeCommit(&P.Win, &P.Win);
        EXPECT_EQ(U8(P.Text()), "ab");
        EXPECT_FALSE(P.Undo().CanUndo());
    }
}

// The last unconverted character deleted: the inline text goes, nothing is written.
TEST(EditIme, EmptiedComposition) {
    InlineMode Mode(true);
    EditTestPane P({u"ab"});
    P.At(2, 0);
    ImeSession Ime(&P.Win);
    Ime.Event(u"", u"に");
    EXPECT_EQ(U8(P.Text()), "aにb");
    RVclImeReport Empty;
    Vcl_ImeTakeReport(Empty);
    EditImeExecute(&P.Win, &P.Win);
    EditImeEnd(&P.Win);
    EXPECT_EQ(U8(P.Text()), "ab");
    EXPECT_FALSE(P.Undo().CanUndo());
}

// A free caret past the line's end: spaces fill the gap first (undoable), the composition starts
// at the caret's column.
TEST(EditIme, FreeCaretGapFilled) {
    InlineMode Mode(true);
    EditTestPane P({u"ab", u"c"}, [](RWorkStyle& S) { S.FreeCaretEnable = true; });
    const RCaret Past{5, 0};
    P.Work().Caret->JumpCaret(Past, cdNone, mcNormal);
    ASSERT_EQ(P.Work().Caret->Caret().CharIndex, 5);
    ImeSession Ime(&P.Win);
    Ime.Event(u"", u"に");
    EXPECT_EQ(U8(P.Text()), "ab  に\nc");
    Ime.Event(u"二", u"");
    EXPECT_EQ(U8(P.Text()), "ab  二\nc");
    while (P.Undo().UndoEdit()) {
    }
    EXPECT_EQ(U8(P.Text()), "ab\nc");
}

// System-drawn: the text is untouched until the result; the first update paints once.
TEST(EditIme, SystemDrawnMode) {
    InlineMode Mode(false);
    EditTestPane P({u"ab"});
    P.At(2, 0);
    ImeSession Ime(&P.Win);
    P.Win.PaintCued = false;
    Ime.Event(u"", u"に");
    EXPECT_TRUE(P.Win.PaintCued);
    P.Win.PaintCued = false;
    Ime.Event(u"", u"にほ");
    EXPECT_FALSE(P.Win.PaintCued);
    EXPECT_EQ(U8(P.Text()), "ab");
    Ime.Event(u"日本", u"");
    EXPECT_EQ(U8(P.Text()), "a日本b");
    ASSERT_TRUE(P.Undo().UndoEdit());
    EXPECT_EQ(U8(P.Text()), "ab");
}

// The program commits a composition (a press, a pane switch, the focus lost): it goes in as the
// result, in both modes.
TEST(EditIme, CommitByTheProgram) {
    for (bool Inline : {true, false}) {
        SCOPED_TRACE(Inline ? "inline" : "system-drawn");
        InlineMode Mode(Inline);
        EditTestPane P({u"ab"});
        P.At(2, 0);
        ImeSession Ime(&P.Win);
        Ime.Event(u"", u"にほ");
        EditImeCommit(&P.Win, &P.Win);
        EXPECT_FALSE(ImeComposing);
        EXPECT_EQ(U8(P.Text()), "aにほb");
        ASSERT_TRUE(P.Undo().UndoEdit());
        EXPECT_EQ(U8(P.Text()), "ab");
    }
}

// A text part's composition (the find input's) is not the editor's: a commit by the editor leaves
// the document alone.
TEST(EditIme, CommitLeavesAPartsComposition) {
    InlineMode Mode(true);
    EditTestPane P({u"ab"});
    RVclImeReport R;
    R.CompositionStr = u"けん";
    Vcl_ImeTakeReport(R);
    ImeStartComposition(&P.Win, nullptr);
    ImeComposition(&P.Win, 0, 1);  // as the part reads its update
    ASSERT_TRUE(ImeComposing);
    ASSERT_EQ(U8(ImeInfo.ImeStr), "けん");
    EditImeCommit(&P.Win, &P.Win);
    EXPECT_EQ(U8(P.Text()), "ab");
    ImeEndComposition();
    Vcl_ImeReset();
}

}  // namespace
