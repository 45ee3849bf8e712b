#include <gtest/gtest.h>

#include "EditTestPane.h"
#include "base/All_Clipboard.h"
#include "base/Unit_IniText.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Markup.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "dialogs/Form_ExecuteScript.h"
#include "settings/Edit_AppOption.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }
using Pane = EditTestPane;

String Joined(const std::vector<String>& T) { return JoinedLines(T); }

// Every step of the command undone gives the start back in one undo; redo gives the result.
void ExpectOneStep(Pane& P, const std::vector<String>& Start, const String& After) {
    ASSERT_TRUE(P.Undo().CanUndo());
    P.Undo().UndoEdit();
    EXPECT_EQ(U8(P.Text()), U8(Joined(Start)));
    EXPECT_FALSE(P.Undo().CanUndo());
    P.Undo().RedoEdit();
    EXPECT_EQ(U8(P.Text()), U8(After));
}

void Own(RWorkStyle& S) { S.VlMarkupEnable = true; }

// --- Replace ------------------------------------------------------------------------------------

TEST(EditReplace, MatchesInsideTheRangeOnly) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        RStringPoint SelS, SelE;  // ElementIndex 0: no selection
        String Find, Replace;
        SFindOption Options;
        String After;
    };
    SFindOption FoldCase;  // widths and kana kept apart, letter case folded
    FoldCase.Include(foZenHan);
    FoldCase.Include(foHiraKana);
    SFindOption FoldWidth;
    FoldWidth.Include(foUpLowCase);
    FoldWidth.Include(foHiraKana);
    const std::vector<Row> Rows = {
        {"a find text longer than the selection replaces nothing", {u"abcd bc"}, {1, 0}, {4, 0}, u"abcd", u"X", {}, u"abcd bc"},
        {"matches inside the selection only", {u"abcd bc"}, {1, 0}, {4, 0}, u"bc", u"X", {}, u"aXd bc"},
        {"a match ending at the selection's end counts", {u"abc", u"bc"}, {2, 0}, {3, 1}, u"bc", u"X", {}, u"aX\nX"},
        {"without a selection every match of the document", {u"abab", u"", u"cab"}, {0, 0}, {0, 0}, u"ab", u"Y", {}, u"YY\n\ncY"},
        {"folded case in a paragraph without the exact text", {u"xABCx", u"abc"}, {0, 0}, {0, 0}, u"abc", u"Z", FoldCase,
         u"xZx\nZ"},
        // A folded match of ガ over ｶﾞ covers both elements.
        {"a folded match takes its own span", {u"ｶﾞキ ガ"}, {0, 0}, {0, 0}, u"ガ", u"が", FoldWidth, u"がキ が"},
        {"the replacement may hold line breaks", {u"a-b"}, {0, 0}, {0, 0}, u"-", u"\r\n", {}, u"a\nb"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text);
        if (R.SelS.ElementIndex > 0) P.Sel(R.SelS, R.SelE);
        P.Edit().Replace(R.Find, R.Replace, R.Options);
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        if (R.After != Joined(R.Text)) ExpectOneStep(P, R.Text, R.After);
    }
}

// A line break replaced into an own-markup run splits it as a typed break does: every
// paragraph holds whole runs and keeps the paragraph tag; one undo step.
TEST(EditReplace, ALineBreakIntoARunKeepsTheRunsWhole) {
    const std::vector<String> Text = {u"[=ii2][<0]a-b-c[>0=bl]"};
    Pane P(Text, [](RWorkStyle& S) { S.VlMarkupEnable = true; });
    P.Edit().Replace(u"-", u"\r\n", {});
    const String After = u"[=ii2][<0]a[>0=bl]\n[=ii2][<0]b[>0=bl]\n[=ii2][<0]c[>0=bl]";
    ExpectOneStep(P, Text, After);
}

TEST(EditReplace, ManyParagraphsUndoInOneStepWithBookmarksAndScroll) {
    std::vector<String> Text;
    for (int I = 0; I < 300; ++I) Text.push_back(u"行の中のかなと、かなの" + IntToStr(I));
    Pane P(Text);
    // Two panes show the document: both get their view back.
    P.Win.WinStyle.WorkDivideKind = wdVert2;
    P.Win.ReflectWinStyle(true);
    P.CatchMessages();
    ASSERT_EQ(P.Panes().size(), 2u);
    TWork& Other = *P.Win.GetWork(wpSub1);
    TNumberList& Marks = *P.Work().Analyze->BookmarkList;
    Marks.Clear();
    Marks.AddNumber(5);
    Marks.AddNumber(250);
    P.At(1, 0);
    const RScrollVolume Before = P.Work().Scroll->ScrollVolume();
    const RScrollVolume OtherBefore = Other.Scroll->ScrollVolume();
    P.Edit().Replace(u"かな", u"カナ\r\n", {});
    // Each replacement adds a string: the marks move by the breaks before them.
    EXPECT_EQ(P.Doc->TextList()->Count(), 900);
    EXPECT_EQ(Marks.Integers(), (AInteger{15, 750}));
    // The caret was centred on the last replaced string: the view moved.
    EXPECT_FALSE(P.Work().Scroll->ScrollVolume().Equal(Before));
    P.Undo().UndoEdit();
    EXPECT_EQ(U8(P.Text()), U8(Joined(Text)));
    EXPECT_EQ(Marks.Integers(), (AInteger{5, 250}));
    EXPECT_TRUE(P.Work().Scroll->ScrollVolume().Equal(Before));
    EXPECT_TRUE(Other.Scroll->ScrollVolume().Equal(OtherBefore));
    EXPECT_FALSE(P.Undo().CanUndo());
}

// In node-only mode the edit range is the node: only its matches change, and it stays the range.
TEST(EditReplace, NodeOnlyModeKeepsToTheNode) {
    Pane P({u"□一", u"かな", u"□二", u"かな", u"かな"}, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.NodeOnlyMode = true;
    });
    P.Work().StartEnd->RefreshEditStartEnd(3);
    P.Work().StartEnd->RefreshViewStartEndLineNo();
    P.At(1, 3);
    const int32_t Start = P.Work().StartEnd->EditStartStringNo();
    ASSERT_GT(Start, 1);
    P.Edit().Replace(u"かな", u"仮名", {});
    EXPECT_EQ(U8(P.Text()), U8(u"□一\nかな\n□二\n仮名\n仮名"));
    EXPECT_EQ(P.Work().StartEnd->EditStartStringNo(), Start);
}

// --- Conversion and unification -----------------------------------------------------------------

TEST(EditConvert, SelectionConvertsVisibleTextOnly) {
    Pane P({u"x[<0]ab[>0=bl]ｶﾞ"}, Own);
    P.Sel({1, 0}, {17, 0});
    P.Edit().ConvertZen();
    EXPECT_EQ(U8(P.Text()), U8(u"ｘ[<0]ａｂ[>0=bl]ガ"));
    ExpectOneStep(P, {u"x[<0]ab[>0=bl]ｶﾞ"}, u"ｘ[<0]ａｂ[>0=bl]ガ");
    // Without a selection nothing happens.
    Pane Q({u"abc"});
    Q.Edit().ConvertUpcase();
    EXPECT_EQ(U8(Q.Text()), "abc");
}

// A box converts its own columns only (the tags in it stay), as one step; changed lengths of
// several pieces keep the later ones in place.
TEST(EditConvert, ABoxConvertsItsColumnsOnly) {
    const std::vector<String> Start = {u"あいう", u"[<0]かき[>0=bl]く", u"ｶﾞｷﾞｸﾞ"};
    Pane P(Start, Own);
    P.Select().SetBoxSelectMode(true);
    P.Sel({2, 0}, {4, 2});
    P.Edit().ConvertKata();
    EXPECT_EQ(U8(P.Text()), U8(u"あイう\n[<0]かキ[>0=bl]く\nｶﾞｷﾞｸﾞ"));
    ExpectOneStep(P, Start, u"あイう\n[<0]かキ[>0=bl]く\nｶﾞｷﾞｸﾞ");
    Pane Q(Start, Own);
    Q.Select().SetBoxSelectMode(true);
    Q.Sel({2, 0}, {5, 2});
    Q.Edit().ConvertZen();
    EXPECT_EQ(U8(Q.Text()), U8(u"あいう\n[<0]かき[>0=bl]く\nｶﾞギｸﾞ"));
}

TEST(EditCharTypeUnity, OptionTable) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        std::function<void(RCharTypeUnityOption&)> Set;
        String After;
        RStringPoint SelS{0, 0}, SelE{0, 0};
        bool OwnMarkup = false;
    };
    const std::vector<Row> Rows = {
        {"single digits full width", {u"第1章12節"}, [](auto& O) { O.Number = ctunOneCharZenkaku; }, u"第１章12節"},
        {"runs of two half width", {u"1と12と123"}, [](auto& O) { O.Number = ctunTwoCharHankaku; }, u"１と12と１２３"},
        {"daiji numerals, ten included", {u"10十"}, [](auto& O) { O.Number = ctunDaijiNumber; }, u"壱〇拾"},
        {"kanji numerals", {u"１０"}, [](auto& O) { O.Number = ctunKanjiNumber; }, u"一〇"},
        {"all digits half width", {u"１２a"}, [](auto& O) { O.Number = ctunAllHankaku; }, u"12a"},
        {"letters full width", {u"Ab1"}, [](auto& O) { O.Alphabet = ctuZenkaku; }, u"Ａｂ1"},
        {"katakana half width", {u"ヴァイオリン"}, [](auto& O) { O.Katakana = ctuHankaku; }, u"ｳﾞｧｲｵﾘﾝ"},
        {"katakana full width", {u"ｳﾞｧｲｵﾘﾝ"}, [](auto& O) { O.Katakana = ctuZenkaku; }, u"ヴァイオリン"},
        {"decimal point beside digits only", {u"3.14 Mr. X 三・五"}, [](auto& O) { O.Decimal = ctudZenkakuDot; },
         u"3．14 Mr. X 三．五"},
        {"chosen symbols half width, the others full width", {u"(、)!"},
         [](auto& O) {
             O.Symbol = ctusHankakuZenkaku;
             O.SymbolChars = {0, 8};
         },
         u"（､）!"},
        {"all symbols half width", {u"「あ」"}, [](auto& O) { O.Symbol = ctusAllHankaku; }, u"｢あ｣"},
        // The passes that look at neighbours keep to the selection as well.
        {"one-digit pass inside the selection", {u"1 2"}, [](auto& O) { O.Number = ctunOneCharZenkaku; }, u"１ 2",
         {1, 0}, {2, 0}},
        {"decimal pass inside the selection", {u"1.2 3.4"}, [](auto& O) { O.Decimal = ctudZenkakuNakaguro; }, u"1・2 3.4",
         {1, 0}, {4, 0}},
        // The digits and brackets of own tags are markup, not text.
        {"own tags stay", {u"[<0]1[>0=fs2]"}, [](auto& O) {
             O.Number = ctunAllZenkaku;
             O.Symbol = ctusAllZenkaku;
         },
         u"[<0]１[>0=fs2]", {0, 0}, {0, 0}, true},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, R.OwnMarkup ? Own : std::function<void(RWorkStyle&)>());
        if (R.SelS.ElementIndex > 0) P.Sel(R.SelS, R.SelE);
        RCharTypeUnityOption O;
        R.Set(O);
        P.Edit().CharTypeUnityExecute(O);
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        if (R.After != Joined(R.Text)) ExpectOneStep(P, R.Text, R.After);
    }
}

TEST(EditCharTypeUnity, DialogOptionsAreReadAndStored) {
    Pane P({u"12"});
    const String Saved = AppOption().CharTypeUnityOption;
    {
        TDialogScript Script({DialogAnswerOk({u"Number=2"})});  // ctunAllZenkaku
        P.Edit().CharTypeUnity();
        EXPECT_EQ(Script.Calls().size(), 1u);
    }
    EXPECT_EQ(U8(P.Text()), U8(u"１２"));
    RCharTypeUnityOption Stored;
    IniTextToCharTypeUnityOption(Stored, AppOption().CharTypeUnityOption);
    EXPECT_EQ(Stored.Number, ctunAllZenkaku);
    // Cancel changes nothing.
    {
        TDialogScript Script({DialogAnswerCancel()});
        P.Edit().CharTypeUnity();
    }
    EXPECT_EQ(U8(P.Text()), U8(u"１２"));
    AppOption().CharTypeUnityOption = Saved;
}

// --- Permanent wrapping, formatted copy, joining --------------------------------------------------

TEST(EditRestore, WrappedParagraphBecomesOneStringPerLine) {
    const String Long(120, u'あ');
    Pane P({u"前", Long, u"後"});
    const int32_t Lines = P.Work().Analyze->LineCountOfString(1);
    ASSERT_GE(Lines, 2);
    std::vector<String> Shown;
    const int32_t L0 = P.Work().Analyze->LineInfoList()->StringNoToLineNo(1);
    for (int32_t L = L0; L < L0 + Lines; ++L) Shown.push_back(P.Work().Analyze->ViewLineText(L));
    P.At(3, 1);
    P.Edit().Restore();
    ASSERT_EQ(P.Doc->TextList()->Count(), 2 + Lines);
    for (int32_t I = 0; I < Lines; ++I) EXPECT_EQ(U8((*P.Doc->TextList())[1 + I]), U8(Shown[static_cast<size_t>(I)]));
    // The caret stands at the end of the converted block.
    EXPECT_EQ(P.Work().Caret->StringPoint().StringNo, Lines);
    ExpectOneStep(P, {u"前", Long, u"後"}, P.Text());
}

// Own markup stays well-formed: a run cut by a line end closes there and opens again, the
// paragraph tag keeps the head of the first string.
TEST(EditRestore, OwnRunsAndParagraphTagStayWellFormed) {
    const String Long = u"[=ri][<0]" + String(60, u'う') + u"[<1]" + String(60, u'え') + u"[>1=it][>0=bl]";
    Pane P({Long}, Own);
    const int32_t Lines = P.Work().Analyze->LineCountOfString(0);
    ASSERT_GE(Lines, 2);
    P.At(10, 0);
    P.Edit().Restore();
    ASSERT_EQ(P.Doc->TextList()->Count(), Lines);
    EXPECT_EQ((*P.Doc->TextList())[0].rfind(u"[=ri]", 0), 0u);
    String Visible;
    for (int32_t I = 0; I < Lines; ++I) {
        const String S = (*P.Doc->TextList())[I];
        SCOPED_TRACE(U8(S));
        // Every run opened in a string closes in it.
        EXPECT_EQ(CountText(u"[<0]", S), CountText(u"[>0=bl]", S));
        EXPECT_EQ(CountText(u"[<1]", S), CountText(u"[>1=it]", S));
        String T = S;
        DeleteMarkup(P.Work().Now.MarkupStatus, T);
        Visible += T;
    }
    EXPECT_EQ(U8(Visible), U8(String(60, u'う') + String(60, u'え')));
}

// A paragraph indented by its own tag wraps as before once made permanent: every new string is one
// view line with the text and the indent that line had, the first one included (it keeps the tag).
TEST(EditRestore, TagIndentedParagraphKeepsItsLines) {
    for (const char16_t* Tag : {u"[=ii4]", u"[=ii4|0]", u"[=ii4|8,bl]"}) {
        SCOPED_TRACE(U8(Tag));
        Pane P({Tag + String(300, u'あ'), u"後"}, Own);
        TEditWorkAnalyze& A = *P.Work().Analyze;
        const int32_t Lines = A.LineCountOfString(0);
        ASSERT_GE(Lines, 3);
        std::vector<std::pair<String, int32_t>> Before;
        for (int32_t L = 0; L < Lines; ++L)
            Before.push_back({A.ViewLineText(L), A.LineInfoList()->IndentHankakuLength(L)});
        P.At(3, 0);
        P.Edit().Restore();
        ASSERT_EQ(P.Doc->TextList()->Count(), Lines + 1);
        for (int32_t N = 0; N < Lines; ++N) {
            SCOPED_TRACE(U8((*P.Doc->TextList())[N]));
            EXPECT_EQ(A.LineCountOfString(N), 1);
            const int32_t L = A.LineInfoList()->StringNoToLineNo(N);
            // Spaces written for an indent count as indent when the line is laid out again.
            const String Shown = A.ViewLineText(L);
            const size_t Lead = Shown.find_first_not_of(u' ');
            EXPECT_EQ(U8(Shown.substr(Lead)), U8(Before[N].first));
            EXPECT_EQ(A.LineInfoList()->IndentHankakuLength(L) + static_cast<int32_t>(Lead), Before[N].second);
        }
    }
}

// Inside an Aozora block of indented paragraphs every new string is indented by the block again,
// so the spaces written are only what a line had beyond the block's own indent: each view line
// keeps its text and its indent, the first one included.
TEST(EditRestore, BlockIndentedParagraphKeepsItsLines) {
    const String Body(300, u'あ');
    struct Row {
        const char* Name;
        std::vector<String> Text;
        int32_t Target;
    };
    const std::vector<Row> Rows = {
        {"block of two", {u"［＃ここから２字下げ］", Body, u"［＃ここで字下げ終わり］"}, 1},
        {"block opened on the paragraph", {u"［＃ここから２字下げ］" + Body, u"［＃ここで字下げ終わり］"}, 0},
        {"block with a turned indent", {u"［＃ここから２字下げ、折り返して４字下げ］", Body, u"［＃ここで字下げ終わり］"}, 1},
        {"single-string note", {u"［＃２字下げ］" + Body}, 0},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
        TEditWorkAnalyze& A = *P.Work().Analyze;
        const int32_t Lines = A.LineCountOfString(R.Target);
        ASSERT_GE(Lines, 3);
        const int32_t L0 = A.LineInfoList()->StringNoToLineNo(R.Target);
        std::vector<std::pair<String, int32_t>> Before;
        for (int32_t L = L0; L < L0 + Lines; ++L)
            Before.push_back({A.ViewLineText(L), A.LineInfoList()->IndentHankakuLength(L)});
        P.At(3, R.Target);
        P.Edit().Restore();
        ASSERT_EQ(P.Doc->TextList()->Count(), static_cast<int32_t>(R.Text.size()) + Lines - 1);
        for (int32_t I = 0; I < Lines; ++I) {
            const int32_t N = R.Target + I;
            SCOPED_TRACE(U8((*P.Doc->TextList())[N]));
            EXPECT_EQ(A.LineCountOfString(N), 1);
            const int32_t L = A.LineInfoList()->StringNoToLineNo(N);
            const String Shown = A.ViewLineText(L);
            const size_t Lead = Shown.find_first_not_of(u' ');
            ASSERT_NE(Lead, String::npos);
            EXPECT_EQ(U8(Shown.substr(Lead)), U8(Before[static_cast<size_t>(I)].first));
            EXPECT_EQ(A.LineInfoList()->IndentHankakuLength(L) + static_cast<int32_t>(Lead),
                      Before[static_cast<size_t>(I)].second);
        }
    }
}

TEST(EditRestore, FormattedCopy) {
    const String Long(120, u'い');
    Pane P({u"ab", u"", Long});
    // Without a selection and without AllText the clipboard is left alone.
    P.Clipboard = u"old";
    P.Edit().RestoreCopy(false, true, false, false, false);
    EXPECT_EQ(U8(P.Clipboard), "old");
    P.Edit().RestoreCopy(true, false, false, false, false);
    EXPECT_EQ(U8(P.Clipboard), U8(u"ab\n\n" + Long));
    // The whole text from anywhere: the caret and the view stay, the writer is told.
    P.Clipboard.clear();
    P.At(2, 0);
    P.Edit().RestoreCopyAll(false, false, false, false);
    EXPECT_EQ(U8(P.Clipboard), U8(u"ab\n\n" + Long));
    EXPECT_EQ(Show(P.Work().Caret->StringPoint()), "[2,0]");
    EXPECT_FALSE(P.Select().Selected());
    ASSERT_FALSE(P.Messages.empty());
    EXPECT_EQ(U8(P.Messages.back()), U8(u"全文を整形してコピーしました。"));
    TStringList* L = P.Edit().GetRestoreTexts(true, false, false, false);
    EXPECT_EQ(L->Count(), 2 + P.Work().Analyze->LineCountOfString(2));

    // Heading numbers in full-width digits with a blank of two half-width units.
    Pane H({u"□一", u"本文", u"□二"}, [](RWorkStyle& S) { S.OutlineEnable = true; });
    H.Edit().RestoreCopy(true, false, false, true, false);
    EXPECT_EQ(U8(H.Clipboard), U8(u"１  □一\n本文\n２  □二"));
}

TEST(EditConnect, JoinsTargetParagraphs) {
    struct Row {
        const char* Name;
        std::vector<String> Text;
        bool DeleteSpace;
        String After;
    };
    const std::vector<Row> Rows = {
        {"plain join", {u"a b", u"c　d"}, false, u"a bc　d"},
        {"every visible space goes", {u" a b ", u"　c　d"}, true, u"abcd"},
        // A blank inside a tag (a font name) or a note text is markup, not a space of the text.
        {"blanks inside tags stay", {u"a b", u"[<0]c d[>0=fnMS Mincho]"}, true, u"ab[<1]cd[>1=fnMS Mincho]"},
        {"a later paragraph tag goes, runs renumbered", {u"[<0]a[>0=bl]", u"[=ii2][<0]b[>0=it]"}, false,
         u"[<0]a[>0=bl][<1]b[>1=it]"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Pane P(R.Text, Own);
        P.Sel({1, 0}, {2, static_cast<int32_t>(R.Text.size()) - 1});
        P.Edit().Connect(R.DeleteSpace);
        EXPECT_EQ(U8(P.Text()), U8(R.After));
        EXPECT_EQ(P.Work().Caret->StringPoint().ElementIndex, static_cast<int32_t>(R.After.size()) + 1);
        ExpectOneStep(P, R.Text, R.After);
    }
}

// --- Script layout ------------------------------------------------------------------------------

TEST(EditRestoreScenario, FailureLeavesTheTextAndLaterEditsAreRecorded) {
    const std::vector<String> Script = {u"○公園", u"太郎「やあ", u"元気？」", u"", u"", u"○駅"};
    Pane P(Script, [](RWorkStyle& S) { S.PaperVisible = true; });
    std::vector<String> Errors;
    const EErrorMessage Old = OnErrorMessage;
    OnErrorMessage = [&](const String& C, const String&, const String&) { Errors.push_back(C); };
    TDialogScript Answers;
    Answers.Push(DialogAnswerOk());
    P.Edit().OnScenarioLaidOut = [] { throw std::runtime_error("injected"); };
    P.Edit().RestoreScenario(true, true);
    OnErrorMessage = Old;
    EXPECT_EQ(U8(P.Text()), U8(Joined(Script)));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(U8(Errors[0]), U8(u"文字リストエラー"));
    EXPECT_FALSE(P.Edit().StopAddUndo());
    EXPECT_FALSE(P.Undo().CanUndo());
    P.At(1, 0);
    P.Edit().Input(u"x");
    EXPECT_TRUE(P.Undo().CanUndo());

    // Without the failure the new script is one undo step from the old one.
    P.Undo().UndoEdit();
    P.Edit().OnScenarioLaidOut = nullptr;
    Answers.Push(DialogAnswerOk());
    P.Edit().RestoreScenario(true, true);
    const String After = P.Text();
    EXPECT_NE(U8(After), U8(Joined(Script)));
    ExpectOneStep(P, Script, After);
    // Cancel changes nothing.
    Answers.Push(DialogAnswerCancel());
    P.Undo().UndoEdit();
    P.Edit().RestoreScenario(true, true);
    EXPECT_EQ(U8(P.Text()), U8(Joined(Script)));
}

}  // namespace
