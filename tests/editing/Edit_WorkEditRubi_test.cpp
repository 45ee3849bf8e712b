// Ruby in both notations, kanbun marks, notes and separators: what each command writes reads
// back as what was entered, and each is undone in one step.

#include <gtest/gtest.h>

#include "EditCommandCheck.h"
#include "EditTestPane.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_AppOption.h"

namespace {

// Runs the markup commands of the edit object on small panes and compares the raw text, tags
// included, with an exact expected string. Most tests are tables: each row builds a new pane with
// the notations it needs, places the caret or a selection, queues the dialog answers, runs one
// command and then checks the result. Points are written as element and string number, where
// elements count from 1 over the raw UTF-16 text, so hidden tags take up elements too. A command
// that should write something ends in ExpectOneStep, while one that should do nothing is checked
// by unchanged text, an empty undo history or an empty list of dialog calls.
std::string U8(const String& S) { return StringToUtf8(S); }

using Pane = EditTestPane;

// Turns one notation on and leaves the other style flags as the pane set them, so a test that
// needs a notation off has to set it false itself.
void Own(RWorkStyle& S) { S.VlMarkupEnable = true; }
void Aozora(RWorkStyle& S) { S.AozoraMarkupEnable = true; }

// The only run of string No.
RVlMarkupInfo OnlyRun(Pane& P, int32_t No) {
    const AVlMarkupInfo Runs = GetVlMarkupInfos(P.Work().Analyze->StringNoText(No), ABoolean{});
    // A non-fatal check, so the function goes on after a failure; with no run at all the next line
    // hands back a default run instead of reading Runs[0].
    EXPECT_EQ(Runs.size(), 1u);
    return Runs.empty() ? RVlMarkupInfo() : Runs[0];
}

// --- Ruby ---------------------------------------------------------------------------------------

TEST(EditRubi, OwnNotation) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        // Equal points place only a caret and the command picks the word itself. In
        // "[<0]猫[>0=bl,rbねこ]" the opening tag fills elements 1 to 4, so 猫 is selected by 5 to 6.
        RStringPoint From, To;
        bool Reverse;
        String Rubi;
        String After;
        // Left empty when the command must write nothing; the loop then compares only the text, as
        // there is no run to read and no step to undo.
        String ReadBack;  // the ruby the run reads back
    };
    const std::vector<Row> Rows = {
        {"the word at the caret", {u"猫が好き"}, {1, 0}, {1, 0}, false, u"ねこ", u"[<0]猫[>0=rbねこ]が好き", u"ねこ"},
        {"a selection, the other side", {u"abcd"}, {2, 0}, {4, 0}, true, u"ビー", u"a[<0]bc[>0=rrビー]d", u"ビー"},
        // The run grammar has no escaping: brackets and commas are written full-width.
        {"brackets and commas", {u"abcd"}, {1, 0}, {5, 0}, false, u"a]b,c[d", u"[<0]abcd[>0=rba］b，c［d]",
         u"a］b，c［d"},
        {"replacing an old ruby", {u"[<0]猫[>0=bl,rbねこ]"}, {5, 0}, {6, 0}, false, u"びょう", u"[<0]猫[>0=bl,rbびょう]",
         u"びょう"},
        {"over two strings: nothing", {u"ab", u"cd"}, {2, 0}, {2, 1}, false, u"x", u"ab\ncd", u""},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        Place(P, R.From, R.To);
        // The script has to exist before the command runs, because the command asks for the ruby
        // while it is running.
        TDialogScript Script({DialogAnswerOk({R.Rubi})});
        P.Edit().DecoRubi(R.Reverse);
        if (R.ReadBack.empty()) {
            EXPECT_EQ(U8(P.Text()), U8(R.After));
            continue;
        }
        const RVlMarkupInfo Run = OnlyRun(P, 0);
        // The two sides are separate codes of a run, rb for the normal side and rr for the reverse
        // one, so the field read must match the side that was asked for.
        EXPECT_EQ(U8(R.Reverse ? Run.RubiStrReverse : Run.RubiStr), U8(R.ReadBack));
        ExpectOneStep(P, R.Text, R.After);
    }
}

// Only the rb part of the tag is rewritten: bl stays in front of it, and the comma typed in the
// dialog is stored full-width because a plain comma separates the codes.
TEST(EditRubi, EditKeepsTheRunsOtherCodes) {
    Pane P({u"[<0]漢字[>0=bl,rbかんじ]"}, Own);
    TDialogScript Script({DialogAnswerOk({u"おとこ,"})});
    P.At(5, 0);
    // Element 5 is 漢, the first character behind the four elements of "[<0]", so the point lies in
    // the base text of the run.
    P.Edit().EditRubi(RStringPoint{5, 0});
    EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogRubi");
    // The caret stays in the text, not in the rewritten tag.
    EXPECT_EQ(P.Caret().StringPoint().ElementIndex, 5);
    ExpectOneStep(P, {u"[<0]漢字[>0=bl,rbかんじ]"}, u"[<0]漢字[>0=bl,rbおとこ，]");
}

// An old ruby beside or around run tags: the old ruby's brackets and reading go, the tags of runs
// that go on outside it stay (before, they went and left the runs with one tag).
TEST(EditRubi, AozoraRubyOverARunsTags) {
    struct Row {
        const char* Name;
        String Text;
        RStringPoint From, To;
        String After;
    };
    // Each selection covers just the base 漢字. A tag that stood between the base and 》 and belongs
    // to a run reaching outside comes out behind the new 》, so the run keeps both its tags and the
    // new reading contains none.
    const std::vector<Row> Rows = {
        // The run's closing tag stands between the base and "《".
        {"a run ending with the base", u"[<0]漢字[>0=bl]《かんじ》い", {5, 0}, {7, 0}, u"[<0]｜漢字《おとこ》[>0=bl]い"},
        {"a run opening in the reading", u"漢字《かん[<0]じ》い[>0=bl]", {1, 0}, {3, 0}, u"｜漢字《おとこ》[<0]い[>0=bl]"},
        {"a run closing in the reading", u"[<0]あ漢字《か[>0=bl]んじ》い", {6, 0}, {8, 0},
         u"[<0]あ｜漢字《おとこ》[>0=bl]い"},
        {"a run wholly in the reading goes with it", u"漢字《か[<0]ん[>0=bl]じ》い", {1, 0}, {3, 0}, u"｜漢字《おとこ》い"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        const std::vector<String> Text = {R.Text};
        // Both notations are needed together here: the run tags must be known as tags while the
        // ruby is written in the Aozora form.
        Pane P(Text, [](RWorkStyle& S) { S.VlMarkupEnable = S.AozoraMarkupEnable = true; });
        Place(P, R.From, R.To);
        TDialogScript Script({DialogAnswerOk({u"おとこ"})});
        P.Edit().DecoRubiAozora();
        ExpectOneStep(P, Text, R.After);
    }
}

TEST(EditRubi, AozoraNotation) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint From, To;
        String Rubi;
        String After;
        // Counted in the new text: in "｜猫《ねこ》が" the closing bracket is element 6, so the caret is
        // at 7. Six kana in place of two move it to 11.
        int32_t CaretAfter;  // right behind the closing bracket
    };
    const std::vector<Row> Rows = {
        {"the word at the caret", {u"猫が"}, {1, 0}, {1, 0}, u"ねこ", u"｜猫《ねこ》が", 7},
        {"a long ruby: the caret still behind the bracket", {u"猫が"}, {1, 0}, {1, 0}, u"ねこねこねこ",
         u"｜猫《ねこねこねこ》が", 11},
        // An old ruby of the base is replaced: the range follows the text it leaves.
        {"replacing an old ruby", {u"あ｜漢字《かんじ》い"}, {3, 0}, {5, 0}, u"おとこ", u"あ｜漢字《おとこ》い", 10},
        {"replacing an old ruby at the caret", {u"あ｜漢字《かんじ》い"}, {3, 0}, {3, 0}, u"x", u"あ｜漢字《x》い", 8},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Aozora);
        Place(P, R.From, R.To);
        TDialogScript Script({DialogAnswerOk({R.Rubi})});
        P.Edit().DecoRubiAozora();
        EXPECT_EQ(P.Caret().StringPoint().ElementIndex, R.CaretAfter);
        const String T = P.Work().Analyze->StringNoText(0);
        // find counts from 0 and elements from 1, so the index of 《 is also the element number of
        // the last base character: 2 in "｜猫《ねこ》", which is 猫.
        const RAozoraMarkupInfo Ruby = GetAozoraRubiInfoOfPosition(T, T.find(u'《'), ABoolean{});
        EXPECT_EQ(U8(String(Ruby.Text)), U8(R.Rubi));
        ExpectOneStep(P, R.Text, R.After);
    }
    // Own markup off and neither Aozora nor web novel on: nothing asked.
    Pane P({u"猫"}, [](RWorkStyle& S) {
        // All three flags are cleared explicitly, so the result doesn't depend on which notations
        // a new pane has on.
        S.VlMarkupEnable = S.AozoraMarkupEnable = S.NovelMarkupEnable = false;
    });
    TDialogScript Script;
    P.Edit().DecoRubiVlMarkupOrAozora();
    EXPECT_TRUE(Script.Calls().empty());
}

// Without own tags and without the Aozora notation the ruby goes into the text in the web-novel
// site's notation: the Aozora form where the site reads it, the site's own form otherwise, an old
// ruby of that form replaced; a site that reads no ruby asks nothing.
TEST(EditRubi, WebNovelSitesNotation) {
    struct Row {
        const char* Name;
        TNovelKind Site;
        String Text;
        RStringPoint From, To;
        String After;
        // The closing mark differs in length by site. In ":漢字(かんじ)の" the bracket is element 8 and
        // the caret 9; in "[[rb:漢字 > かんじ]]の" the mark is elements 14 and 15 and the caret 16.
        int32_t CaretAfter;  // right behind the closing mark
    };
    // The replacing rows start with あ in front of the old ruby, which moves the caret one element
    // further than in the plain rows: 17 for pixiv and 10 for fujossy.
    const std::vector<Row> Rows = {
        {"なろう", nlkNarou, u"漢字の", {1, 0}, {1, 0}, u"｜漢字《かんじ》の", 9},
        {"カクヨム, a selection", nlkKakuyomu, u"猫が好き", {1, 0}, {3, 0}, u"｜猫が《かんじ》好き", 9},
        {"fujossy", nlkFujossy, u"漢字の", {1, 0}, {1, 0}, u":漢字(かんじ)の", 9},
        {"pixiv", nlkPixiv, u"漢字の", {1, 0}, {1, 0}, u"[[rb:漢字 > かんじ]]の", 16},
        {"pixiv, replacing an old ruby", nlkPixiv, u"あ[[rb:漢字 > かな]]い", {7, 0}, {7, 0},
         u"あ[[rb:漢字 > かんじ]]い", 17},
        {"fujossy, replacing an old ruby under a selection", nlkFujossy, u"あ:漢字(かな)い", {3, 0}, {5, 0},
         u"あ:漢字(かんじ)い", 10},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        const std::vector<String> Text = {R.Text};
        const TNovelKind Site = R.Site;
        Pane P(Text, [Site](RWorkStyle& S) {
            // With own tags and Aozora both off, the command below has only the site's notation
            // left to use.
            S.VlMarkupEnable = S.AozoraMarkupEnable = false;
            S.NovelMarkupEnable = true;
            S.NovelKind = Site;
        });
        Place(P, R.From, R.To);
        TDialogScript Script({DialogAnswerOk({u"かんじ"})});
        P.Edit().DecoRubiVlMarkupOrAozora();
        EXPECT_EQ(P.Caret().StringPoint().ElementIndex, R.CaretAfter);
        ExpectOneStep(P, Text, R.After);
    }
    Pane P({u"漢字"}, [](RWorkStyle& S) {
        S.VlMarkupEnable = S.AozoraMarkupEnable = false;
        S.NovelMarkupEnable = true;
        S.NovelKind = nlkMonogatary;
    });
    TDialogScript Script;
    // Calls the Aozora command directly, so the refusal for a site without ruby is checked in that
    // command and not only in the one that chooses between notations.
    P.Edit().DecoRubiAozora();
    EXPECT_TRUE(Script.Calls().empty());
    EXPECT_EQ(U8(P.Text()), "漢字");
}

// --- Kanbun -------------------------------------------------------------------------------------

TEST(EditKanbun, MarksTheCharacterBeforeTheCaret) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        // The mark goes on the character in front of this point: in 学而時習 the point 4 is before 習,
        // so 時 gets it. Point 1 has no character in front, nor has point 7 behind the six elements
        // of "[=ii2]".
        RStringPoint At;
        std::function<void(TEditWorkEdit&)> Run;
        std::vector<RDialogScriptAnswer> Answers;
        String After;
    };
    const std::vector<Row> Rows = {
        {"re after the third character", {u"学而時習"}, {4, 0}, [](TEditWorkEdit& E) { E.InputKanbunRe(); }, {},
         u"学而[<0]時[>0=sc4,ktレ]習"},
        {"at the paragraph's first character: nothing", {u"学而"}, {1, 0}, [](TEditWorkEdit& E) { E.InputKanbunOne(); },
         {}, u"学而"},
        {"behind a paragraph tag at the first character: nothing", {u"[=ii2]学而"}, {7, 0},
         [](TEditWorkEdit& E) { E.InputKanbunOne(); }, {}, u"[=ii2]学而"},
        {"a mark chosen in the dialog", {u"学而"}, {3, 0}, [](TEditWorkEdit& E) { E.InputKanbunKaeri(); },
         {DialogAnswerOk({u"天"})}, u"学[<0]而[>0=sc4,kt天]"},
        {"okurigana with a comma", {u"学而"}, {2, 0}, [](TEditWorkEdit& E) { E.InputKanbunOkurigana(); },
         {DialogAnswerOk({u"ブ,"})}, u"[<0]学[>0=sc5,okブ，]而"},
        // The step back from behind a run's closing tag stops on the tag's near side first; the
        // mark still goes on the character, not on an empty run of its own.
        {"okurigana behind a bold character", {u"[<0]学[>0=bl]"}, {11, 0},
         [](TEditWorkEdit& E) { E.InputKanbunOkurigana(); }, {DialogAnswerOk({u"ス"})},
         u"[<0]学[>0=bl,sc5,okス]"},
        {"re behind a ruby run", {u"[<0]学[>0=rbまなぶ]而"}, {16, 0}, [](TEditWorkEdit& E) { E.InputKanbunRe(); }, {},
         u"[<0]学[>0=sc4,ktレ,rbまなぶ]而"},
        {"okurigana cancelled", {u"学而"}, {2, 0}, [](TEditWorkEdit& E) { E.InputKanbunOkurigana(); },
         {DialogAnswerCancel()}, u"学而"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        P.At(R.At.ElementIndex, R.At.StringNo);
        TDialogScript Script(R.Answers);
        R.Run(P.Edit());
        // Expected text equal to the starting text marks a row that does nothing. Such a row must
        // also leave no undo step, which a comparison of the text alone would not show.
        if (R.After == Joined(R.Text)) {
            EXPECT_EQ(U8(P.Text()), U8(R.After));
            EXPECT_FALSE(P.Undo().CanUndo());
        } else {
            ExpectOneStep(P, R.Text, R.After);
        }
    }
    // The history is shared through the application options, so it may hold entries besides these;
    // hence a minimum count, which also guards the two reads below.
    ASSERT_GE(AppOption().OkuriganaHistorTexts.Count(), 2);
    // Newest entry first: ス was entered after ブ. The cancelled row ran last and added nothing. The
    // entry keeps the plain comma as typed, although the tag holds the full-width one.
    EXPECT_EQ(U8(AppOption().OkuriganaHistorTexts[0]), U8(u"ス"));
    EXPECT_EQ(U8(AppOption().OkuriganaHistorTexts[1]), U8(u"ブ,"));
}

// The mark is stored the same way in vertical and horizontal writing; the direction must not
// change which character is taken as the one before the caret.
TEST(EditKanbun, BothWritingDirections) {
    for (const bool Vertical : {true, false}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        Pane P({u"学而時習"}, [&](RWorkStyle& S) {
            S.VlMarkupEnable = true;
            S.Vertical = Vertical;
        });
        P.At(4, 0);
        P.Edit().InputKanbunRe();
        EXPECT_EQ(U8(P.Text()), U8(u"学而[<0]時[>0=sc4,ktレ]習"));
    }
}

// If the run has another code, here bl, only the mark's code goes. If the mark was the run's only
// code, both tags go too, so no empty run is left around 学.
TEST(EditKanbun, DeleteTakesOnlyTheMark) {
    const std::vector<String> Text = {u"[<0]学[>0=bl,ktレ]而"};
    Pane P(Text, Own);
    P.At(5, 0);
    P.Edit().DeleteKanbun();
    ExpectOneStep(P, Text, u"[<0]学[>0=bl]而");
    Pane Q({u"[<0]学[>0=okブ]而"}, Own);
    Q.At(5, 0);
    Q.Edit().DeleteKanbun();
    EXPECT_EQ(U8(Q.Text()), U8(u"学而"));
}

// --- Notes --------------------------------------------------------------------------------------

TEST(EditNote, LinesBracketsAndCommas) {
    const std::vector<String> Text = {u"猫が好き"};
    Pane P(Text, Own);
    P.At(1, 0);
    TDialogScript Script({DialogAnswerOk({u"一行目]\r\n二行目,[三\r\n"})});
    P.Edit().InputNote();
    // A tag has to fit in one string, so the inner line break becomes the two characters backslash
    // and n. The break at the end is dropped, and brackets and commas turn full-width.
    const String After = u"[<0]猫[>0=nt一行目］\\n二行目，［三]が好き";
    const String T = P.Work().Analyze->StringNoText(0);
    // Element 5 is 猫 behind "[<0]". The note is looked up by a position in the text it belongs to,
    // not by one inside the tag.
    EXPECT_EQ(U8(GetNoteTextOfPosition(T, 5)), U8(u"一行目］\\n二行目，［三"));
    EXPECT_EQ(U8(GetNoteTargetTextOfPosition(T, 5)), U8(u"猫"));
    ExpectOneStep(P, Text, After);

    // The note bar's edit replaces the comment only.
    P.At(5, 0);
    P.Edit().EditNote(u"新]しい");
    EXPECT_EQ(U8(P.Text()), U8(u"[<0]猫[>0=nt新］しい]が好き"));
    // The window keeps the text as typed, with the plain bracket; only the copy in the tag is made
    // full-width.
    EXPECT_EQ(U8(P.Win.FNoteReferenceText), U8(u"新]しい")) << "the note bar's text is the window's reference text";
    P.Edit().DeleteNote();
    EXPECT_EQ(U8(P.Text()), U8(u"猫が好き"));
}

// A note is read only from a run of its own that is innermost at its text.
TEST(EditNote, InARunOfItsOwn) {
    struct Row {
        const char* Name;
        String Text;
        RStringPoint From, To;
        std::function<void(TEditWorkEdit&)> Run;
        String After;
        // Element 9 is the first character behind two opening tags of four elements each,
        // "[<0][<1]".
        int32_t NoteAt;  // an element of the note's text
    };
    const auto Note = [](TEditWorkEdit& E) { E.InputNoteText(u"注"); };
    const auto Italic = [](TEditWorkEdit& E) { E.DecoItalic(); };
    // The note always ends up as run 1 inside run 0. In the last row the note was run 0 itself, so
    // it is renumbered when the italic run is put around it.
    const std::vector<Row> Rows = {
        {"a note in a run at the caret", u"[<0]ab[>0=bl]", {6, 0}, {6, 0}, Note, u"[<0][<1]ab[>1=nt注][>0=bl]", 9},
        {"a note on a run's text", u"[<0]ab[>0=bl]", {5, 0}, {7, 0}, Note, u"[<0][<1]ab[>1=nt注][>0=bl]", 9},
        {"italic over a note's text merges into the run around it", u"[<0][<1]ab[>1=nt注][>0=bl]", {9, 0}, {11, 0},
         Italic, u"[<0][<1]ab[>1=nt注][>0=bl,it]", 9},
        {"italic over exactly a note goes around it", u"[<0]ab[>0=nt注]", {5, 0}, {7, 0}, Italic,
         u"[<0][<1]ab[>1=nt注][>0=it]", 9},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({R.Text}, Own);
        Place(P, R.From, R.To);
        R.Run(P.Edit());
        ExpectOneStep(P, {R.Text}, R.After);
        EXPECT_EQ(U8(GetNoteTextOfPosition(P.Work().Analyze->StringNoText(0), R.NoteAt)), U8(u"注"));
    }
}

TEST(EditNote, OneLineHasNoTrailingBreak) {
    Pane P({u"ab"}, Own);
    Place(P, {1, 0}, {3, 0});
    // Passes the text straight to the command without a dialog, so the dropping of the final break
    // is checked apart from the dialog's answer.
    P.Edit().InputNoteText(u"注\r\n");
    EXPECT_EQ(U8(P.Text()), U8(u"[<0]ab[>0=nt注]"));
}

// --- Separators ---------------------------------------------------------------------------------

TEST(EditSeparator, ParagraphOfItsOwn) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint At;
        int32_t Index;
        String After;
        // The string that should hold the separator's tag, or -1 if none is written. An empty
        // caret paragraph takes the tag itself; otherwise a new string is put in front and the
        // caret's paragraph moves down by one.
        int32_t TagString;
    };
    const std::vector<Row> Rows = {
        {"before a paragraph with text", {u"a", u"bc"}, {2, 1}, 1, u"a\n[=slk1|r30|p0|c-1]\nbc", 1},
        {"on an empty paragraph: that paragraph", {u"a", u""}, {1, 1}, 5, u"a\n[=slk1|r30|p0|c888888]", 1},
        {"carries the caret paragraph's tag", {u"[=ii2]a"}, {7, 0}, 0, u"[=ii2,slk1|r10|p0|c-1]\n[=ii2]a", 0},
        {"no such style: nothing", {u"a"}, {1, 0}, 99, u"a", -1},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        P.At(R.At.ElementIndex, R.At.StringNo);
        P.Edit().InputSeparator(R.Index);
        // Has to come before the style is looked up below, since the index 99 of this row has no
        // entry in the list.
        if (R.TagString < 0) {
            EXPECT_EQ(U8(P.Text()), U8(R.After));
            continue;
        }
        // The line reads back as the style's line.
        const String Item = AppOption().SeparatorTexts[R.Index];
        // A style item is a label, a bar and the line's properties, so the part up to the first
        // bar is cut off. Without a bar, npos + 1 wraps to 0 and the whole item is parsed.
        const RLineProperty Want = MarkupTextToLineProperty(Item.substr(Item.find(u'|') + 1));
        const RVlMarkupParagraphInfo Tag = GetVlMarkupParagraphInfo(P.Work().Analyze->StringNoText(R.TagString));
        // Compares parsed properties, because the tag spells the line differently from the style's
        // list entry and the two strings can't be compared directly.
        EXPECT_TRUE(Tag.SeparatorLineProperty.Equal(Want));
        ExpectOneStep(P, R.Text, R.After);
    }
}

TEST(EditSeparator, Dialog) {
    Pane P({u"a"}, Own);
    P.At(1, 0);
    // The chosen line comes back as the third value of the answer. Its 7 appears in the tag as
    // slk7 and its -1 as c-1.
    TDialogScript Script({DialogAnswerOk({u"", u"", u"0,7,0,5,55,-1,100,1,2"})});
    P.Edit().InputSeparatorDialog();
    EXPECT_EQ(U8(Script.Calls()[0].Mes), U8(u"区切り線の種類や色を選んでください。"));
    ExpectOneStep(P, {u"a"}, u"[=slk7|c-1]\na");
}

}  // namespace
