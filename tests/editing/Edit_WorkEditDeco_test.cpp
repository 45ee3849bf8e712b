// Decoration commands: the run writer's classes, removal, paragraph tags, web-novel emphasis and
// the whole-document removal; each command undone in one step.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "EditTagCheck.h"
#include "EditCommandCheck.h"
#include "EditTestPane.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_StringInfo.h"
#include "document/Unit_VlMarkup.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkEditAsk.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "settings/Edit_AppOption.h"

namespace {

// Text is compared as UTF-8 so that a failed check prints readable characters on both sides; the
// commands themselves work on the UTF-16 String.
std::string U8(const String& S) { return StringToUtf8(S); }

using Pane = EditTestPane;
using Command = std::function<void(TEditWorkEdit&)>;

// The default Setup of RunTable. It turns on only the pane's own tags; tests that need Aozora or
// web-novel notation, or a writing direction, pass their own lambda instead.
void Own(RWorkStyle& S) { S.VlMarkupEnable = true; }

// Points are {ElementIndex, StringNo}: elements count from 1 and strings from 0, and To is
// exclusive. In "abcd", {2, 0} to {4, 0} is "bc". Tag characters count as elements too. A row that
// gives the same point twice runs its command with a caret and no selection.
struct Row {
    const char* Name;
    std::vector<String> Text;
    RStringPoint From, To;
    Command Run;
    String After;
};

// Gives each row a fresh pane, so no undo step or selection carries over from the row before. A
// row whose After equals its own Text states that the command must do nothing.
void RunTable(const std::vector<Row>& Rows, const std::function<void(RWorkStyle&)>& Setup = Own) {
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Setup);
        Place(P, R.From, R.To);
        R.Run(P.Edit());
        // A command that changes nothing must also record nothing: an empty undo step would still
        // make CanUndo true. A row that does change the text goes to ExpectOneStep with the text
        // before and after.
        if (Joined(R.Text) == R.After) {
            EXPECT_EQ(U8(P.Text()), U8(R.After));
            EXPECT_FALSE(P.Undo().CanUndo());
        } else {
            ExpectOneStep(P, R.Text, R.After);
        }
    }
}

// C is captured by value because the Command is stored in a row and run later, when the argument
// passed here is already gone.
Command Codes(const String& C) {
    return [C](TEditWorkEdit& E) { E.DecoExecute(C); };
}

// --- The run writer -----------------------------------------------------------------------------

TEST(EditDeco, RunWriterClasses) {
    const Command Bold = [](TEditWorkEdit& E) { E.DecoBold(); };
    // In the rows below this line comes out as the code lpb8|c66CC77. A run that already has a
    // line (lpk1) cannot take it and is nested around it; a run without one takes it in beside its
    // other codes.
    const Command Line = [](TEditWorkEdit& E) { E.DecoBosen(bskWave, 2); };
    // Positions count the tags. In a[<0]bc[>0=bl]d the opening tag takes elements 2 to 5, so {6,
    // 0} to {8, 0} is exactly "bc" and bold is switched off. In ab[<0]cd[>0=it], {2, 0} to {8, 0}
    // is "b" plus "c": the italic run is closed behind "c" and opened again before "d", and the
    // three runs get ids 0, 1 and 2 in the order of their opening tags.
    RunTable({
        {"plain selection: a new run", {u"abcd"}, {2, 0}, {4, 0}, Bold, u"a[<0]bc[>0=bl]d"},
        {"the word at the caret", {u"猫が好き"}, {1, 0}, {1, 0}, Bold, u"[<0]猫[>0=bl]が好き"},
        {"exact: the run is switched off", {u"a[<0]bc[>0=bl]d"}, {6, 0}, {8, 0}, Bold, u"abcd"},
        {"included: only bold leaves", {u"a[<0]bc[>0=bl,it]d"}, {6, 0}, {8, 0}, Bold, u"a[<0]bc[>0=it]d"},
        {"merge: bold joins italic", {u"a[<0]bc[>0=it]d"}, {6, 0}, {8, 0}, Bold, u"a[<0]bc[>0=bl,it]d"},
        {"merge into a run with a line when no line is given", {u"[<0]ab[>0=lpk1]"}, {5, 0}, {7, 0}, Bold,
         u"[<0]ab[>0=bl,lpk1|c-1]"},
        {"merge: a line joins a run without one", {u"[<0]ab[>0=bl]"}, {5, 0}, {7, 0}, Line,
         u"[<0]ab[>0=bl,lpb8|c66CC77]"},
        {"nest: a second line nests a run", {u"[<0]ab[>0=lpk1]"}, {5, 0}, {7, 0}, Line,
         u"[<0][<1]ab[>1=lpb8|c66CC77][>0=lpk1]"},
        {"a run that does not cover the selection exactly is nested into", {u"[<0]abc[>0=it]"}, {5, 0}, {7, 0}, Bold,
         u"[<0][<1]ab[>1=bl]c[>0=it]"},
        {"ids renumbered in header order", {u"ab[<0]c[>0=it]"}, {1, 0}, {2, 0}, Bold, u"[<0]a[>0=bl]b[<1]c[>1=it]"},
        {"three strings: one run each", {u"ab", u"cd", u"ef"}, {2, 0}, {2, 2}, Bold,
         u"a[<0]b[>0=bl]\n[<0]cd[>0=bl]\n[<0]e[>0=bl]f"},
        {"ending at element 1 leaves that string", {u"ab", u"cd"}, {1, 0}, {1, 1}, Bold, u"[<0]ab[>0=bl]\ncd"},
        {"a piece starts behind the paragraph tag", {u"ab", u"[=bl]cd"}, {2, 0}, {8, 1}, Codes(u"it"),
         u"a[<0]b[>0=it]\n[=bl][<0]cd[>0=it]"},
        {"unknown codes write nothing", {u"ab"}, {1, 0}, {3, 0}, Codes(u"zz9"), u"ab"},
        // Runs stay nested when the range holds only one end of a run.
        {"into a run: it closes and opens again at the end", {u"ab[<0]cd[>0=it]"}, {2, 0}, {8, 0}, Bold,
         u"a[<0]b[<1]c[>1=it][>0=bl][<2]d[>2=it]"},
        {"out of a run: it closes and opens again at the start", {u"[<0]ab[>0=it]cd"}, {6, 0}, {15, 0}, Bold,
         u"[<0]a[>0=it][<1][<2]b[>2=it]c[>1=bl]d"},
        {"from a run's first character: its header moves inside", {u"a[<0]bc[>0=it]d"}, {6, 0}, {16, 0}, Bold,
         u"a[<0][<1]bc[>1=it]d[>0=bl]"},
    });
}

// Writing tags shifts element numbers, so the test compares the character behind the caret and not
// its index.
TEST(EditDeco, CaretKeepsItsCharacter) {
    // The caret stands before "c"; the tags written before it move its element, not its place.
    Pane P({u"abcd"}, Own);
    // The caret goes to element 3, before "c". Afterwards [<0] adds 4 elements and [>0=it] adds 7
    // in front of "c", so the same place is element 14.
    P.At(3, 0);
    P.Sel({1, 0}, {3, 0});
    P.Edit().DecoItalic();
    EXPECT_EQ(U8(P.Text()), U8(u"[<0]ab[>0=it]cd"));
    const RStringPoint SP = P.Caret().StringPoint();
    // ElementIndex counts from 1 and the string from 0, hence the minus one.
    EXPECT_EQ(P.Text()[static_cast<size_t>(SP.ElementIndex - 1)], u'c') << Show(SP);
    P.At(6, 0);  // before "b", inside the run
    // There is no selection now, so the command finds its own range from the caret. Whatever tags
    // it rewrites around the caret, "b" must still follow it.
    P.Edit().DecoBold();
    EXPECT_EQ(P.Text()[static_cast<size_t>(P.Caret().StringPoint().ElementIndex - 1)], u'b');
}

// Covers values that end up inside a closing tag, either typed as a name or taken from the
// options.
TEST(EditDeco, ValuesTheRunGrammarCannotCarry) {
    AppOption().RegularDecoTexts.SetText(u"太字斜体|bl,it\r\nit");
    // A tag ends at its "]", so a font name holding that character cannot be written and the text
    // stays as it is. Numbers go in with their sign: a step of -2 gives fs-2. Dots on the other
    // side use the code br, where the ordinary side uses bt.
    RunTable({
        {"a font name with a bracket is refused", {u"ab"}, {1, 0}, {3, 0},
         [](TEditWorkEdit& E) { E.DecoFontChange(u"Font]x"); }, u"ab"},
        {"a font name", {u"ab"}, {1, 0}, {3, 0}, [](TEditWorkEdit& E) { E.DecoFontChange(u"游明朝"); },
         u"[<0]ab[>0=fn游明朝]"},
        {"regular decoration: codes after the bar", {u"ab"}, {1, 0}, {3, 0},
         [](TEditWorkEdit& E) { E.DecoRegularDeco(0); }, u"[<0]ab[>0=bl,it]"},
        {"regular decoration without a bar", {u"ab"}, {1, 0}, {3, 0}, [](TEditWorkEdit& E) { E.DecoRegularDeco(1); },
         u"[<0]ab[>0=it]"},
        {"size step", {u"ab"}, {1, 0}, {3, 0}, [](TEditWorkEdit& E) { E.DecoFontScale(-2); }, u"[<0]ab[>0=fs-2]"},
        {"emphasis dots on the other side", {u"ab"}, {1, 0}, {3, 0},
         [](TEditWorkEdit& E) { E.DecoBotenReverseKind(btMaruBoten); }, u"[<0]ab[>0=br3]"},
    });
}

TEST(EditDeco, OpacityOnlyFromZeroToHundred) {
    // Answer is what the user types into the dialog. After is the whole text afterwards, and plain
    // "ab" means that the value was refused.
    struct O {
        String Answer;
        String After;
    };
    // 0 reads as no opacity in the run grammar, so it writes nothing either.
    for (const O& R : std::vector<O>{{u"0", u"ab"},
                                     {u"1", u"[<0]ab[>0=to1]"},
                                     {u"55", u"[<0]ab[>0=to55]"},
                                     {u"100", u"[<0]ab[>0=to100]"},
                                     {u"101", u"ab"},
                                     {u"-1", u"ab"}}) {
        SCOPED_TRACE(U8(R.Answer));
        Pane P({u"ab"}, Own);
        Place(P, {1, 0}, {3, 0});
        // The script hands its prepared answers to the dialogs a command opens, so it has to exist
        // before the command runs.
        TDialogScript Script({DialogAnswerOk({R.Answer})});
        P.Edit().DecoTextOpacity();
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        // One call is expected for the refused values too: 0, 101 and -1 end the command and do
        // not bring the question up again. The assertion also protects the access to the first
        // call below.
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), U8(u"文字色の透過率を入力してください。"));
    }
    Pane P({u"ab"}, Own);
    Place(P, {1, 0}, {3, 0});
    // The background opacity command is cancelled here, so both opacity commands are run and a
    // cancelled dialog leaves the text as it was.
    TDialogScript Cancel({DialogAnswerCancel()});
    P.Edit().DecoBackOpacity();
    EXPECT_EQ(U8(P.Text()), "ab");
}

TEST(EditDeco, DialogsGiveTheirCodes) {
    // Each row creates its dialog script inside the command, so the script lasts just as long as
    // that command and cannot answer a later row's dialog.
    RunTable({
        {"text colour", {u"ab"}, {1, 0}, {3, 0},
         [](TEditWorkEdit& E) {
             // The third value is the chosen colour with its alpha in front. The run code keeps
             // only the last six digits: FF112233 becomes tc112233.
             TDialogScript S({DialogAnswerOk({u"", u"", u"FF112233"})});
             E.DecoTextColor();
         },
         u"[<0]ab[>0=tc112233]"},
        {"size list: the fourth entry is step 2", {u"ab"}, {1, 0}, {3, 0},
         [](TEditWorkEdit& E) {
             // The answer is the list position counted from 0, so "3" is the fourth entry; its
             // value is step 2, not 3.
             TDialogScript S({DialogAnswerOk({u"3"})});
             E.DecoFontScaleDialog();
         },
         u"[<0]ab[>0=fs2]"},
        // "標準" with the caret in a scaled run brings its text back to the normal size.
        {"size list: the normal size inside a run", {u"[<0]ab[>0=fs3]"}, {6, 0}, {6, 0},
         [](TEditWorkEdit& E) {
             // The caret stands before "b" with nothing selected, and the command works on the
             // whole run around it. Normal size is written by taking the size code out, and a run
             // left without codes loses its tags as well.
             TDialogScript S({DialogAnswerOk({u"5"})});
             E.DecoFontScaleDialog();
         },
         u"ab"},
        {"size list: the normal size keeps the run's other codes", {u"[<0]ab[>0=bl,fs-2]"}, {6, 0}, {6, 0},
         [](TEditWorkEdit& E) {
             // Here bl remains after the size code is taken out, so the run keeps its tags and
             // only fs-2 disappears.
             TDialogScript S({DialogAnswerOk({u"5"})});
             E.DecoFontScaleDialog();
         },
         u"[<0]ab[>0=bl]"},
        {"line dialog", {u"ab"}, {1, 0}, {3, 0},
         [](TEditWorkEdit& E) {
             // The sixth field of the line answer is the colour. It is -1 here and reaches the tag
             // as c-1; the next test puts a real colour in the same place.
             TDialogScript S({DialogAnswerOk({u"", u"", u"1,0,0,5,55,-1,100,1,2"})});
             E.DecoBosenDialog();
         },
         u"[<0]ab[>0=lpb1|c-1]"},
    });
}

// The regular colours edited in the colour and line dialogs are kept, and the chosen colour
// leads the history.
TEST(EditDeco, DialogColoursReachTheOptions) {
    TAppOption& App = AppOption();
    // The options are shared by the whole test process. Both lists are copied first and put back
    // at the end, so that later tests start from the same colours.
    const AGridColor OldRegular = App.ColorRegular, OldHistory = App.ColorHistory;
    AGridColor Edited = OldRegular;
    // Only the first regular colour is edited. Checking entry 0 afterwards shows whether the grid
    // returned by the dialog was stored.
    Edited[0] = 0xFF123456;
    const String Grid = GridColorToCommaText(Edited);
    struct Row {
        const char* Name;
        std::function<void()> Ask;
    };
    const std::vector<Row> Rows = {
        {"colour", [&] {
             // The first value is the edited colour grid as comma text and the third is the chosen
             // colour. The two end up in different lists, ColorRegular and ColorHistory.
             TDialogScript S({DialogAnswerOk({Grid, u"", u"FFABCDEF"})});
             TAlphaColor C = 0;
             EXPECT_TRUE(EditAsk::Color(nullptr, u"色", u"色", 0, 0, C));
         }},
        {"line", [&] {
             // The chosen colour is the sixth field of the line text and has no alpha digits. It
             // is expected in the history as 0xFFABCDEF, that is, fully opaque.
             TDialogScript S({DialogAnswerOk({Grid, u"", u"1,0,0,5,55,ABCDEF,100,1,2"})});
             RLineProperty L;
             EXPECT_TRUE(EditAsk::LineProperty(nullptr, u"線", u"線", String(), L));
         }},
    };
    for (const Row& R : Rows) {
        // Put back before each row; otherwise the line row could pass on the regular colour that
        // the colour row had stored.
        App.ColorRegular = OldRegular;
        R.Ask();
        EXPECT_EQ(App.ColorRegular[0], 0xFF123456u) << R.Name;
        EXPECT_EQ(App.ColorHistory[0], 0xFFABCDEFu) << R.Name;
    }
    App.ColorRegular = OldRegular;
    App.ColorHistory = OldHistory;
}

// --- What the command status asks ---------------------------------------------------------------

TEST(EditDeco, CaretQueries) {
    // At is an element position in Text with the tags counted; the flags are the answers expected
    // from the queries at that caret.
    struct Q {
        const char* Name;
        String Text;
        int32_t At;
        bool InRun, Bold, DotsKind3, ParagraphBold;
    };
    // In a[<0]bc[>0=bl]d the closing tag takes elements 8 to 14. Element 8 is still inside the run
    // and bold. Element 15 lies directly behind the tag: the caret test still counts it as in the
    // run, while the attribute test no longer finds bold there.
    const std::vector<Q> Rows = {
        {"plain text", u"abc", 2, false, false, false, false},
        {"inside a bold run", u"a[<0]bc[>0=bl,bt3]d", 7, true, true, true, false},
        // In the run for the caret test, but no longer under its attributes.
        {"just behind the closing tag", u"a[<0]bc[>0=bl]d", 15, true, false, false, false},
        {"before the closing tag", u"a[<0]bc[>0=bl]d", 8, true, true, false, false},
        {"inside an outer run only", u"[<0]a[<1]b[>1=it][>0=bl]", 5, true, true, false, false},
        {"paragraph bold, no run", u"[=bl]ab", 7, false, false, false, true},
    };
    for (const Q& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({R.Text}, Own);
        P.At(R.At, 0);
        TEditWorkEdit& E = P.Edit();
        RVlMarkupInfo Run;
        EXPECT_EQ(E.IsCaretInVlMarkup(), R.InRun);
        EXPECT_EQ(E.DecoIncludeOfCaret(u"bl", true, Run), R.Bold);
        // Kind and number have to match together: bt3 is found only in the row whose run carries
        // bt3 beside bl.
        EXPECT_EQ(E.DecoIncludeOfCaret(u"bt3", true, Run), R.DotsKind3);
        EXPECT_EQ(E.IsParagraphBold(), R.ParagraphBold);
        // This query is true for either kind of tag, so the expected value is built from the two:
        // the string opens with a paragraph tag, or the caret is in a run.
        EXPECT_EQ(E.IsVlMarkupParagraphExistsOfCaret(), R.Text.starts_with(u"[=") || R.InRun);
    }
}

// --- Removal ------------------------------------------------------------------------------------

TEST(EditDeco, Removal) {
    const Command Del = [](TEditWorkEdit& E) { E.DecoDelete(); };
    // Which runs go depends on the range. In x[<0]a[<1]b[>1=bl]c[>0=it]y element 11 is "b", held
    // by both runs, and element 6 is "a", held by the outer one only. Runs that stay keep their
    // ids: [<2] is still 2 after run 1 has gone, unlike with the run writer. A selection over
    // several strings also takes the paragraph tag of the string in the middle.
    RunTable({
        {"caret in nested runs: every run holding it", {u"x[<0]a[<1]b[>1=bl]c[>0=it]y"}, {11, 0}, {11, 0}, Del,
         u"xabcy"},
        {"caret in the outer run only", {u"x[<0]a[<1]b[>1=bl]c[>0=it]y"}, {6, 0}, {6, 0}, Del, u"xa[<1]b[>1=bl]cy"},
        {"a selection in one string takes only the runs it overlaps", {u"[<0]a[>0=bl]b[<1]c[>1=it]d[<2]e[>2=ep]"},
         {14, 0}, {20, 0}, Del, u"[<0]a[>0=bl]bcd[<2]e[>2=ep]"},
        {"a selection over strings", {u"[<0]a[>0=bl]b[<1]c[>1=it]", u"[=bl][<0]d[>0=it]", u"[<0]e[>0=bl]f[<1]g[>1=it]"},
         {14, 0}, {12, 2}, Del, u"[<0]a[>0=bl]bc\nd\nef[<1]g[>1=it]"},
        {"codes: the exact run goes", {u"[<0][<1]a[>1=bl][>0=it]"}, {9, 0}, {9, 0},
         [](TEditWorkEdit& E) { E.DecoDeleteExecute(u"it", true); }, u"[<1]a[>1=bl]"},
        {"codes: a run including them keeps the rest", {u"[<0]a[>0=bl,it]"}, {5, 0}, {5, 0},
         [](TEditWorkEdit& E) { E.DecoDeleteExecute(u"it", true); }, u"[<0]a[>0=bl]"},
        {"paragraph tag only", {u"[=bl][<0]a[>0=it]"}, {10, 0}, {10, 0},
         [](TEditWorkEdit& E) { E.DecoDeleteParagraph(); }, u"[<0]a[>0=it]"},
        {"every tag of the string", {u"[=bl][<0]a[>0=it]", u"[<0]b[>0=it]"}, {10, 0}, {10, 0},
         [](TEditWorkEdit& E) { E.DecoDeleteParagraphAll(); }, u"a\n[<0]b[>0=it]"},
    });
}

// The characters of the caret's string in front of the caret, tags left out.
int32_t VisibleBeforeCaret(Pane& P) {
    const RStringPoint SP = P.Caret().StringPoint();
    // ElementIndex counts from 1, so the caret has ElementIndex - 1 elements before it. With the
    // caret at element 11 of [=bl][<0]ab the part in front is [=bl][<0]a, and the result is 1.
    const String T = P.Doc->TextList()->Strings(SP.StringNo).substr(0, static_cast<size_t>(SP.ElementIndex - 1));
    // Depth is above 0 between "[" and "]", and characters there are not counted. This holds for
    // texts whose only square brackets belong to tags, as in the test below. A caret inside a tag
    // gives the same count as one in front of that tag.
    int32_t N = 0, Depth = 0;
    for (Char C : T) {
        if (C == u'[') ++Depth;
        else if (C == u']') --Depth;
        else if (Depth == 0) ++N;
    }
    return N;
}

// Removing tags far from the caret in a long paragraph: the edit puts the caret behind the
// changed text, out of the view, but the writer keeps the view.
TEST(EditDeco, RemovalKeepsTheView) {
    // The long paragraph is string 120, with 120 short strings on either side, so the view can lie
    // above or below the caret. Its text is 400 times 6, or 2400, characters, and Last is 240.
    std::vector<String> Text(120, u"前の行");
    String Long;
    for (int I = 0; I < 400; ++I) Long += u"長い装飾の文";
    Text.push_back(u"[=bl][<0]" + Long + u"[>0=it]");
    for (int I = 0; I < 120; ++I) Text.push_back(u"後の行");
    const int32_t Last = static_cast<int32_t>(Text.size()) - 1;
    // The run's far end lies below the caret (came from above: the view ends on the caret), the
    // paragraph tag above it (came from below: the view starts on the caret).
    const struct {
        const char* Name;
        RStringPoint From;
        Command Run;
    } Rows[] = {
            {"run", {1, 0}, [](TEditWorkEdit& E) { E.DecoDelete(); }},
            {"paragraph tag", {1, Last}, [](TEditWorkEdit& E) { E.DecoDeleteParagraph(); }},
            {"every tag of the string", {1, 0}, [](TEditWorkEdit& E) { E.DecoDeleteParagraphAll(); }},
            {"every tag of the document", {1, 0},
             [](TEditWorkEdit& E) {
                 // This command asks for confirmation first, so the lambda brings its own answer;
                 // the other three run without a dialog.
                 TDialogScript Script({DialogAnswerOk()});
                 E.DecoDeleteAll();
             }},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(Text, Own);
        // The first move only decides from which side the caret arrives, and with that where the
        // view stops. The second sets the caret that is tested.
        P.At(R.From.ElementIndex, R.From.StringNo);
        // Element 1200 has 1199 elements before it. Nine of them are the tags [=bl] and [<0], so
        // 1190 visible characters precede the caret, and that number must survive the removal.
        P.At(1200, 120);
        const RScrollVolume Before = P.Work().Scroll->ScrollVolume();
        const int32_t Shown = VisibleBeforeCaret(P);
        R.Run(P.Edit());
        // The command must really have changed the text; otherwise an unmoved view and caret would
        // prove nothing.
        EXPECT_NE(U8(P.Text()), U8(Joined(Text)));
        EXPECT_TRUE(P.Work().Scroll->ScrollVolume().Equal(Before))
                << Before.ScrollLineVolume << " -> " << P.Work().Scroll->ScrollVolume().ScrollLineVolume;
        EXPECT_EQ(VisibleBeforeCaret(P), Shown) << "the caret stays on its character";
    }
}

TEST(EditDeco, DeleteAllAsksAndIsOneStep) {
    // Has a paragraph tag with a run, a run alone, a plain string and a page break tag. The page
    // break is a paragraph tag too, so it goes with the rest.
    const std::vector<String> Text = {u"[=ii2][<0]a[>0=bl]", u"b[<0]c[>0=it]", u"plain", u"[=kp]d"};
    Pane P(Text, Own);
    {
        // The cancelled round has its own block, so its script is gone before the next one is
        // created.
        TDialogScript Script({DialogAnswerCancel()});
        P.Edit().DecoDeleteAll();
        EXPECT_EQ(U8(Script.Calls()[0].Mes), U8(u"文書内のすべての装飾を解除します。\r\nよろしいですか？"));
    }
    EXPECT_EQ(U8(P.Text()), U8(Joined(Text)));
    TDialogScript Script({DialogAnswerOk()});
    P.Edit().DecoDeleteAll();
    ExpectOneStep(P, Text, u"a\nbc\nplain\nd");
}

// --- Web-novel emphasis -------------------------------------------------------------------------

TEST(EditDeco, NovelEmphasisOnlyForItsSites) {
    // Written, removed and checked only for the sites whose notation has the double-bracket emphasis.
    const std::vector<TNovelKind> Sites = {nlkKakuyomu, nlkAlphapolis, nlkEverystar, nlkSolispia,
                                           nlkHameln,   nlkNeopage,    nlkCaita,     nlkTales};
    // The loop runs one step past the last kind on purpose. In that extra round K is not a valid
    // kind, so it is never cast and Kakuyomu stands in for it.
    for (int32_t K = 0; K <= TNovelKindCount; ++K) {
        // One more round than there are sites: Kakuyomu with web-novel markup switched off.
        const bool Off = K == TNovelKindCount;
        const TNovelKind Kind = Off ? nlkKakuyomu : static_cast<TNovelKind>(K);
        // Writes is the single expectation for a round: it decides whether the caret check says
        // yes and whether the command changes the text.
        const bool Writes = !Off && std::find(Sites.begin(), Sites.end(), Kind) != Sites.end();
        SCOPED_TRACE(std::to_string(Kind) + (Off ? " off" : " on"));
        Pane P({u"猫が好き"}, [&](RWorkStyle& S) {
            S.NovelMarkupEnable = !Off;
            S.NovelKind = Kind;
        });
        // The command's check: the caret inside an emphasis this site reads.
        Pane Q({u"《《猫》》が好き"}, [&](RWorkStyle& S) {
            S.NovelMarkupEnable = !Off;
            S.NovelKind = Kind;
        });
        // The two opening brackets are elements 1 and 2, so element 3 is the emphasised character
        // itself.
        Q.At(3, 0);
        EXPECT_EQ(Q.Edit().CaretIsKakuyomuBoten(), Writes);
        Place(P, {1, 0}, {2, 0});
        P.Edit().DecoBotenKakuyomu();
        EXPECT_EQ(U8(P.Text()), U8(Writes ? u"《《猫》》が好き" : u"猫が好き"));
        // For the remaining sites there is no emphasis to stand behind or to switch off.
        if (!Writes) continue;
        // The emphasised text with its brackets is five elements long, so element 6 puts the caret
        // directly behind it.
        EXPECT_EQ(P.Caret().StringPoint().ElementIndex, 6);
        // Again with the caret inside: switched off, in one step.
        P.At(3, 0);
        P.Edit().DecoBotenKakuyomu();
        EXPECT_EQ(U8(P.Text()), U8(u"猫が好き"));
        // A single undo has to bring back both bracket pairs at once, so opening and closing
        // brackets must be removed in the same step.
        P.Undo().UndoEdit();
        EXPECT_EQ(U8(P.Text()), U8(u"《《猫》》が好き"));
    }
}

// --- Paragraph tags -----------------------------------------------------------------------------

TEST(EditParagraph, Commands) {
    // Turns a member function without arguments into a Command. M is captured by value, since the
    // Command is called only when its row runs.
    const auto C = [](void (TEditWorkEdit::*M)()) { return [M](TEditWorkEdit& E) { (E.*M)(); }; };
    // A command changes its own code and leaves the rest of the tag alone; a tag left without
    // codes is removed whole. Indent up takes a plain "a" to ii1 and ii3 to ii4, and string 2 lies
    // outside the selection. Without a value of its own, the first-line indent counts from the
    // block indent: ii2 becomes ii2|1. Removing a page break looks at the paragraph after the
    // caret's, so with the caret in the last one its own [=kp] stays.
    RunTable({
        {"bold joins the other codes", {u"[=ii2]ab"}, {7, 0}, {7, 0}, C(&TEditWorkEdit::ParagraphBold),
         u"[=ii2,bl]ab"},
        {"bold off removes only bold", {u"[=ii2,bl]ab"}, {10, 0}, {10, 0}, C(&TEditWorkEdit::ParagraphBold),
         u"[=ii2]ab"},
        {"a tag that ends up empty goes", {u"[=bl]ab"}, {6, 0}, {6, 0}, C(&TEditWorkEdit::ParagraphBold), u"ab"},
        {"italic on a plain paragraph", {u"ab"}, {1, 0}, {1, 0}, C(&TEditWorkEdit::ParagraphItalic), u"[=it]ab"},
        {"indent up over a selection of two strings", {u"a", u"[=ii3]b", u"c"}, {1, 0}, {7, 1},
         C(&TEditWorkEdit::IndentInc), u"[=ii1]a\n[=ii4]b\nc"},
        {"indent down stops at 1", {u"[=ii1]a", u"[=ii2]b"}, {1, 0}, {7, 1}, C(&TEditWorkEdit::IndentDec),
         u"[=ii1]a\n[=ii1]b"},
        {"first-line indent down from a block indent", {u"[=ii2]a"}, {7, 0}, {7, 0}, C(&TEditWorkEdit::TopIndentDec),
         u"[=ii2|1]a"},
        {"first-line indent down reaches 0", {u"[=ii2|1]a"}, {9, 0}, {9, 0}, C(&TEditWorkEdit::TopIndentDec),
         u"[=ii2|0]a"},
        {"indent clear", {u"[=ii2|1,bl]a"}, {12, 0}, {12, 0}, C(&TEditWorkEdit::IndentClear), u"[=bl]a"},
        {"centre", {u"a"}, {1, 0}, {1, 0}, C(&TEditWorkEdit::AlignmentCenter), u"[=cr]a"},
        {"left clears the alignment", {u"[=cr]a"}, {6, 0}, {6, 0}, C(&TEditWorkEdit::AlignmentLeft), u"a"},
        {"page break", {u"a", u"b"}, {1, 1}, {1, 1}, C(&TEditWorkEdit::KaiPageInput), u"a\n[=kp]b"},
        {"page break removed from the next paragraph", {u"a", u"[=kp]b"}, {1, 0}, {1, 0},
         C(&TEditWorkEdit::KaiPageDelete), u"a\nb"},
        {"no paragraph after the last: nothing", {u"a", u"[=kp]b"}, {6, 1}, {6, 1}, C(&TEditWorkEdit::KaiPageDelete),
         u"a\n[=kp]b"},
        {"text colour clear", {u"[=tcFF0000,bl]a"}, {15, 0}, {15, 0}, C(&TEditWorkEdit::ParagraphTextColorClear),
         u"[=bl]a"},
        {"a window heading's size", {u"[=ii0|-1|3|0]見出し本文"}, {14, 0}, {14, 0},
         [](TEditWorkEdit& E) { E.MadomidashiTargetFontScale(2); }, u"[=ii0|-1|3|2]見出し本文"},
        // Without a window heading the size has no place in a tag: no empty tag is written (it
        // would not read and would stand in the text).
        {"a window heading's size without a window heading", {u"a"}, {1, 0}, {1, 0},
         [](TEditWorkEdit& E) { E.MadomidashiTargetFontScale(2); }, u"a"},
    });
}

// Without own tags a page break is the Aozora note on a line of its own, and the paragraph
// commands that have no notation there write nothing (a tag would stand in the text).
TEST(EditParagraph, CommandsWriteThePanesNotation) {
    const auto C = [](void (TEditWorkEdit::*M)()) { return [M](TEditWorkEdit& E) { (E.*M)(); }; };
    // Aozora picks one of the two notations for the pane, the Aozora one or the web-novel one.
    // Apart from the two Aozora page break rows, each row expects its text back unchanged.
    const struct {
        const char* Name;
        bool Aozora;
        std::function<void(TEditWorkEdit&)> Run;
        std::vector<String> Text;
        RStringPoint At;
        const char16_t* After;
    } Rows[] = {
        {"page break in Aozora", true, C(&TEditWorkEdit::KaiPageInput), {u"a", u"b"}, {1, 1}, u"a\n［＃改ページ］\nb"},
        {"page break removed in Aozora", true, C(&TEditWorkEdit::KaiPageDelete), {u"a", u"［＃改ページ］", u"b"}, {1, 0},
         u"a\nb"},
        {"page break on the web", false, C(&TEditWorkEdit::KaiPageInput), {u"a", u"b"}, {1, 1}, u"a\nb"},
        {"indent in Aozora", true, C(&TEditWorkEdit::IndentInc), {u"a"}, {1, 0}, u"a"},
        {"first-line indent on the web", false, C(&TEditWorkEdit::TopIndentInc), {u"a"}, {1, 0}, u"a"},
        {"centre in Aozora", true, C(&TEditWorkEdit::AlignmentCenter), {u"a"}, {1, 0}, u"a"},
        {"separator on the web", false, [](TEditWorkEdit& E) { E.InputSeparator(0); }, {u"a"}, {1, 0}, u"a"},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        EditTestPane P(R.Text, [&](RWorkStyle& S) {
            // Own tags are switched off explicitly, and exactly one of the other two notations is
            // on. This way the result cannot come from a notation the row is not about.
            S.VlMarkupEnable = false;
            S.AozoraMarkupEnable = R.Aozora;
            S.NovelMarkupEnable = !R.Aozora;
        });
        P.At(R.At.ElementIndex, R.At.StringNo);
        R.Run(P.Edit());
        EXPECT_EQ(U8(P.Text()), U8(R.After));
    }
}

TEST(EditParagraph, BoxFrame) {
    // The two arguments return in the tags as ii4 and jz60. The frame is three strings: one
    // holding only the kk1 tag, the paragraph with kk2 and one holding only the kk3 tag. One
    // paragraph therefore adds two strings.
    const Command Box = [](TEditWorkEdit& E) { E.ParagraphKeikakomiValue(4, 60); };
    RunTable({
        {"one paragraph in the middle", {u"a", u"b", u"c"}, {1, 1}, {1, 1}, Box,
         u"a\n[=ii4,jz60,kk1]\n[=ii4,jz60,kk2]b\n[=ii4,jz60,kk3]\nc"},
        // The string after the framed one would lie past the end: a break is added first.
        {"the last paragraph", {u"a", u"b"}, {1, 1}, {1, 1}, Box,
         u"a\n[=ii4,jz60,kk1]\n[=ii4,jz60,kk2]b\n[=ii4,jz60,kk3]"},
        {"the only paragraph", {u"b"}, {1, 0}, {1, 0}, Box, u"[=ii4,jz60,kk1]\n[=ii4,jz60,kk2]b\n[=ii4,jz60,kk3]"},
    });
    // Through the dialog: cancelled, nothing.
    Pane P({u"a"}, Own);
    // This goes through the command with the dialog, unlike the table, which passes the values
    // directly.
    TDialogScript Script({DialogAnswerCancel()});
    P.Edit().ParagraphKeikakomi();
    EXPECT_EQ(U8(P.Text()), "a");
}

TEST(EditParagraph, DialogValuesInRange) {
    struct D {
        const char* Name;
        Command Run;
        String Answer;
        String After;
    };
    // The dialogs have different lower limits: 0 is refused as an indent but taken as a first-line
    // indent, where it gives ii0|0. A refused value leaves the text alone although the dialog was
    // closed with OK.
    const std::vector<D> Rows = {
        {"indent", [](TEditWorkEdit& E) { E.IndentDialog(); }, u"3", u"[=ii3]a"},
        {"indent 0 refused", [](TEditWorkEdit& E) { E.IndentDialog(); }, u"0", u"a"},
        {"first-line indent 0 taken", [](TEditWorkEdit& E) { E.TopIndentDialog(); }, u"0", u"[=ii0|0]a"},
        {"line length", [](TEditWorkEdit& E) { E.JizumeHankakuLengthDialog(); }, u"40", u"[=jz40]a"},
        {"paragraph opacity", [](TEditWorkEdit& E) { E.ParagraphTextOpacity(); }, u"40", u"[=to40]a"},
        {"paragraph opacity over 100 refused", [](TEditWorkEdit& E) { E.ParagraphTextOpacity(); }, u"140", u"a"},
    };
    for (const D& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P({u"a"}, Own);
        TDialogScript Script({DialogAnswerOk({R.Answer})});
        R.Run(P.Edit());
        EXPECT_EQ(U8(P.Text()), U8(R.After));
    }
}

// The flush-end questions follow the writing direction; a window heading needs text after the tag.
TEST(EditParagraph, FlushEndAndWindowHeading) {
    // Mes is the question the dialog must show. It differs between vertical and horizontal
    // writing, while the tag written is the same for both.
    struct F {
        bool Vertical;
        Command Run;
        String Answer;
        String Mes;
        String After;
    };
    const Command Jiyose = [](TEditWorkEdit& E) { E.JiyoseHankakuLengthDialog(); };
    const Command InLine = [](TEditWorkEdit& E) { E.InLineJiyoseCharLengthDialog(); };
    // The number has two places in the ri code: the flush-end length comes first (ri2), and the
    // count for the middle of a line follows the bar (ri|1).
    const std::vector<F> Rows = {
        {true, Jiyose, u"2", u"地寄せ半角数を入力してください。", u"[=ri2]ab"},
        {false, Jiyose, u"2", u"右寄せ半角数を入力してください。", u"[=ri2]ab"},
        {true, InLine, u"1", u"行の途中地寄せする文字数を入力してください。", u"[=ri|1]ab"},
        {false, InLine, u"1", u"行の途中右寄せする文字数を入力してください。", u"[=ri|1]ab"},
    };
    for (const F& R : Rows) {
        SCOPED_TRACE(U8(R.Mes));
        Pane P({u"ab"}, [&](RWorkStyle& S) {
            S.VlMarkupEnable = true;
            S.Vertical = R.Vertical;
        });
        TDialogScript Script({DialogAnswerOk({R.Answer})});
        R.Run(P.Edit());
        EXPECT_EQ(U8(Script.Calls()[0].Mes), U8(R.Mes));
        EXPECT_EQ(U8(P.Text()), U8(R.After));
    }
    // The first text is nothing but a tag, the second has heading text behind it; the command may
    // write only in the second.
    for (const String& Text : {String(u"[=bl]"), String(u"[=bl]見出し本文")}) {
        Pane P({Text}, Own);
        // One past the last element is the end of the string, which for the bare tag is also
        // directly behind the tag.
        P.At(static_cast<int32_t>(Text.size()) + 1, 0);
        TDialogScript Script({DialogAnswerOk({u"3"})});
        P.Edit().MadomidashiTargetCharLengthDialog();
        // A size of 5 is the bare tag [=bl], which stays unchanged. In the other text the answer 3
        // becomes the third field of ii, and the new code is set in front of bl in the same tag.
        EXPECT_EQ(U8(P.Text()), U8(Text.size() == 5 ? Text : u"[=ii0|-1|3|0,bl]見出し本文"));
    }
}

// A command that rewrites a string while a box selection stands rewrites that string, not the
// box: before, the edit step took the box's columns instead of the range it was given.
TEST(EditParagraph, TagRemovalBesideABoxSelection) {
    const std::vector<String> Text = {u"[=cr]abcd", u"[=ii2]efgh"};
    Pane P(Text, Own);
    // Box mode is set before the selection, so that the range below is taken as a box over both
    // strings.
    P.Select().SetBoxSelectMode(true);
    P.Sel({7, 0}, {9, 1});
    ASSERT_TRUE(P.Select().Selected());
    P.Edit().DecoDeleteParagraph();
    // The box touches both strings, but only the second one, where the selection ends, loses its
    // tag; [=cr] on the first must stay.
    ExpectOneStep(P, Text, u"[=cr]abcd\nefgh");
}

// --- Markup written at a line's start ------------------------------------------------------------

// Home, then Shift+End on a line that opens with a paragraph tag: the range starts in front of the
// tag. Every command that writes markup (or brackets) at the range's start writes it behind the
// tag: the tag still heads the string and reads as before (indent, alignment, box), the runs
// balance, and one undo gives the text back byte for byte.
TEST(EditDeco, LineStartRangeKeepsTheParagraphTag) {
    // No is the string under test. In the boxed case it is the middle string of a three-string
    // frame, so the readings also show whether the frame still holds together.
    struct Paragraph {
        const char* Name;
        std::vector<String> Text;
        int32_t No;
    };
    const std::vector<Paragraph> Paragraphs = {
        {"indented", {u"前", u"[=ii4]本文です", u"後"}, 1},
        {"centred", {u"前", u"[=cr]本文です", u"後"}, 1},
        {"flush to the end", {u"前", u"[=ri2]本文です", u"後"}, 1},
        {"boxed", {u"[=ii4,jz60,kk1]", u"[=ii4,jz60,kk2]本文です", u"[=ii4,jz60,kk3]"}, 1},
    };
    // Answers stays empty for commands that open no dialog; only the two ruby commands ask for
    // their reading.
    struct Kind {
        const char* Name;
        Command Run;
        String Opens;  // what the paragraph's text starts with afterwards
        std::vector<RDialogScriptAnswer> Answers = {};
    };
    // Opens is what must directly follow the paragraph tag. Run commands write [<0], since the
    // string has no other run; the bracket command writes the first character of the candidate
    // list in the options.
    const std::vector<Kind> Kinds = {
        {"bold", [](TEditWorkEdit& E) { E.DecoBold(); }, u"[<0]"},
        {"italic", [](TEditWorkEdit& E) { E.DecoItalic(); }, u"[<0]"},
        {"emphasis", [](TEditWorkEdit& E) { E.DecoEmphasis(); }, u"[<0]"},
        {"vertical row", [](TEditWorkEdit& E) { E.DecoVerticalRow(); }, u"[<0]"},
        {"small upper", [](TEditWorkEdit& E) { E.DecoSmallStrUpper(); }, u"[<0]"},
        {"font scale", [](TEditWorkEdit& E) { E.DecoFontScale(2); }, u"[<0]"},
        {"emphasis dots", [](TEditWorkEdit& E) { E.DecoBotenKind(btGomaBoten); }, u"[<0]"},
        {"decoration line", [](TEditWorkEdit& E) { E.DecoBosen(bskWave, 2); }, u"[<0]"},
        {"text colour", [](TEditWorkEdit& E) { E.DecoExecute(u"tcFF0000"); }, u"[<0]"},
        {"ruby", [](TEditWorkEdit& E) { E.DecoRubi(false); }, u"[<0]", {DialogAnswerOk({u"ほんぶん"})}},
        {"note", [](TEditWorkEdit& E) { E.InputNoteText(u"注"); }, u"[<0]"},
        {"Aozora ruby", [](TEditWorkEdit& E) { E.DecoRubiAozora(); }, u"｜", {DialogAnswerOk({u"ほんぶん"})}},
        {"web-novel emphasis", [](TEditWorkEdit& E) { E.DecoBotenKakuyomu(); }, u"《《"},
        {"brackets", [](TEditWorkEdit& E) { E.InputKakko(); }, AppOption().KakkoCandidate.substr(0, 1)},
    };
    for (const Paragraph& Para : Paragraphs) {
        for (const Kind& K : Kinds) {
            SCOPED_TRACE(std::string(Para.Name) + ", " + K.Name);
            Pane P(Para.Text, [](RWorkStyle& S) {
                // The table mixes commands of three notations, so all three are on; the site is
                // one whose notation has the double-bracket emphasis.
                S.VlMarkupEnable = S.AozoraMarkupEnable = S.NovelMarkupEnable = true;
                S.NovelKind = nlkKakuyomu;
            });
            // Read refers to the pane's own list, not a copy, so calling Reading again after the
            // command gives the values of the new text.
            const TStringInfoList& Read = *P.Work().Analyze->StringInfoList();
            const auto Reading = [&] {
                return std::vector<int32_t>{Read.GetIndentHakakuLength(Para.No), Read.Alignment(Para.No),
                                            Read.JiyoseCount(Para.No), Read.KeiKakomiKind(Para.No),
                                            Read.StartStringNoInKeikakomi(Para.No), Read.ColumnWrapCount(Para.No)};
            };
            const std::vector<int32_t> Layout = Reading();
            const String Before = P.Work().Analyze->StringNoText(Para.No);
            const RVlMarkupParagraphInfo Old = GetVlMarkupParagraphInfo(Before);
            ASSERT_TRUE(Old.Enable);
            // EndElement is the last element of the tag, which is also its length: 6 for [=ii4].
            const String Tag = Before.substr(0, static_cast<size_t>(Old.EndElement));
            // Home, then Shift+End.
            P.At(Old.EndElement + 3, Para.No);
            // The caret starts at the third character of the text, so that Home really moves it;
            // the range has to start in front of the tag for the test to mean anything.
            P.Caret().CaretLineTop();
            ASSERT_EQ(P.Caret().StringPoint().ElementIndex, 1) << "the line's start stands in front of the tag";
            // This flag does the work of a held Shift key: while it is on, moving to the line's
            // end extends the selection. It is switched off again so that it cannot affect the
            // command.
            P.Win.Now.SelectingByNonDragAndNonKeyShift = true;
            P.Caret().CaretLineBottom();
            P.Win.Now.SelectingByNonDragAndNonKeyShift = false;
            ASSERT_TRUE(P.Select().Selected());
            TDialogScript Script(K.Answers);
            K.Run(P.Edit());

            const String After = P.Work().Analyze->StringNoText(Para.No);
            // Stops here if nothing was written, because an unchanged string would pass the checks
            // on the tag below.
            ASSERT_NE(U8(After), U8(Before)) << "the command wrote nothing";
            // Tag and opening markup are compared as one piece. This fails both when markup lands
            // in front of the tag and when a character of the text slips in between.
            EXPECT_EQ(U8(After.substr(0, Tag.size() + K.Opens.size())), U8(Tag + K.Opens)) << U8(After);
            EXPECT_TRUE(RunsNest(After)) << U8(After);
            EXPECT_EQ(CountText(u"[<", After), CountText(u"[>", After)) << U8(After);
            const RVlMarkupParagraphInfo New = GetVlMarkupParagraphInfo(After);
            EXPECT_TRUE(New.Enable) << U8(After);
            // The same end and the same codes mean that the tag was neither lengthened nor
            // rewritten, even where the new markup begins right behind it.
            EXPECT_EQ(New.EndElement, Old.EndElement);
            EXPECT_EQ(U8(VlMarkupParagraphInfoToCodeText(New)), U8(VlMarkupParagraphInfoToCodeText(Old)));
            // The pane reads the same indent, alignment, box and line length as before.
            EXPECT_EQ(Reading(), Layout);

            ASSERT_TRUE(P.Undo().CanUndo());
            P.Undo().UndoEdit();
            EXPECT_EQ(U8(P.Text()), U8(Joined(Para.Text)));
            EXPECT_FALSE(P.Undo().CanUndo());
        }
    }
}

// --- Random commands ----------------------------------------------------------------------------

// Decoration commands on random selections and carets of a small document, both writing
// directions: the tags stay well-formed after every command, and undoing every step gives the
// document back.
TEST(EditDeco, RandomCommandsKeepTagsWellFormedAndUndo) {
    // The list mixes commands that write runs, remove them and change paragraph tags, so each one
    // meets text that earlier ones have left behind. None of them needs a dialog answer.
    const std::vector<Command> Commands = {
        [](TEditWorkEdit& E) { E.DecoBold(); },
        [](TEditWorkEdit& E) { E.DecoItalic(); },
        [](TEditWorkEdit& E) { E.DecoBosen(bskUnder, 1); },
        [](TEditWorkEdit& E) { E.DecoBosen(bskWave, 3); },
        [](TEditWorkEdit& E) { E.DecoExecute(u"rbる,び"); },
        [](TEditWorkEdit& E) { E.DecoExecute(u"nt注"); },
        [](TEditWorkEdit& E) { E.DecoDelete(); },
        [](TEditWorkEdit& E) { E.DecoDeleteExecute(u"it", true); },
        [](TEditWorkEdit& E) { E.ParagraphBold(); },
        [](TEditWorkEdit& E) { E.IndentInc(); },
        [](TEditWorkEdit& E) { E.AlignmentCenter(); },
        [](TEditWorkEdit& E) { E.KaiPageInput(); },
        [](TEditWorkEdit& E) { E.InputKanbunRe(); },
        [](TEditWorkEdit& E) { E.DecoDeleteParagraphAll(); },
    };
    for (const bool Vertical : {true, false}) {
        for (uint32_t Seed = 1; Seed <= 6; ++Seed) {
            SCOPED_TRACE(std::string(Vertical ? "vertical" : "horizontal") + " seed " + std::to_string(Seed));
            // The seed is fixed, so a failing round can be repeated from the seed shown in the
            // trace. Adding Vertical gives the two writing directions different sequences.
            std::mt19937 Rng(Seed * 104729 + Vertical);
            // Holds a run, an empty string, a paragraph tag and a character that takes two UTF-16
            // units, so positions and tags meet each of these.
            const std::vector<String> Text = {u"吾輩は猫である。", u"名前は[<0]まだ[>0=bl]無い。", u"", u"[=ii2]どこで生れたか",
                                              u"とんと見当がつかぬ。𠮷野家"};
            Pane P(Text, [&](RWorkStyle& S) {
                S.VlMarkupEnable = true;
                S.Vertical = Vertical;
            });
            TEditWorkAnalyze& A = *P.Work().Analyze;
            // Picks a place in the view and converts it to a string point. The column runs from 1
            // to the line's length plus 1, the end of the line included. An empty line has length
            // 0, which leaves column 1 and avoids a division by zero.
            const auto RandomPoint = [&] {
                const int32_t L = static_cast<int32_t>(Rng() % static_cast<uint32_t>(A.LineCount()));
                const int32_t C = 1 + static_cast<int32_t>(Rng() % static_cast<uint32_t>(A.ViewLineCharLength(L) + 1));
                return P.Caret().BodyCaretToStringPoint(MakeCaret(C, L));
            };
            int32_t Steps = 0;
            for (int Step = 0; Step < 40; ++Step) {
                // In about half of the steps To is the same as From, which gives a bare caret. The
                // two points are not put in order, so a selection may also run backwards.
                const RStringPoint From = RandomPoint(), To = Rng() % 2 ? RandomPoint() : From;
                P.At(To.ElementIndex, To.StringNo);
                if (!From.Equals(To)) P.Sel(From, To);
                const size_t Pick = Rng() % Commands.size();
                const int32_t Before = P.Undo().UndoCount();
                Commands[Pick](P.Edit());
                // A fatal failure inside a helper function only leaves that helper. The macro
                // passes it on, so the round stops at the first command that breaks the tags.
                ASSERT_NO_FATAL_FAILURE(ExpectWellFormedTags(*P.Doc->TextList())) << "step " << Step << " command " << Pick;
                // A command with nothing to do may add no step, so the limit is at most one and
                // not exactly one.
                ASSERT_LE(P.Undo().UndoCount(), Before + 1) << "command " << Pick << " took more than one step";
                Steps += P.Undo().UndoCount() - Before;
            }
            while (P.Undo().CanUndo()) P.Undo().UndoEdit();
            EXPECT_EQ(U8(P.Text()), U8(Joined(Text)));
            // Shows that the round recorded edits at all; otherwise getting the first text back
            // would be no proof that undo works.
            EXPECT_GT(Steps, 0);
        }
    }
}

}  // namespace
