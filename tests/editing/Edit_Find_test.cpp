// The find engine: matches with the writer's options, hidden markup, next/previous with and
// without wrapping, node-only ranges, replace as one undo step, web-search addresses, links and
// bookmarks.

#include <gtest/gtest.h>

#include "EditTestPane.h"
#include "base/Unit_Rect.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Unit_StringInfo.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Keys.h"
#include "editing/Edit_Find.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

// The find options of the application, put back after each test.
struct FindOptionsScope {
    TAppOption& O = AppOption();
    bool ZenHan = O.FindOptionZenHan, HiraKana = O.FindOptionHiraKana, UpLow = O.FindOptionUpLowCase,
         Word = O.FindOptionWord, Rotation = O.FindRotation, Confirm = O.ReplaceConfirm;
    TStringList Searches, FindHistory, ReplaceHistory;
    FindOptionsScope() {
        Searches.AddStrings(O.InternetSearchTexts);
        FindHistory.AddStrings(O.FindHistoryTexts);
        ReplaceHistory.AddStrings(O.ReplaceHistoryTexts);
    }
    ~FindOptionsScope() {
        O.FindOptionZenHan = ZenHan;
        O.FindOptionHiraKana = HiraKana;
        O.FindOptionUpLowCase = UpLow;
        O.FindOptionWord = Word;
        O.FindRotation = Rotation;
        O.ReplaceConfirm = Confirm;
        O.InternetSearchTexts.Clear();
        O.InternetSearchTexts.AddStrings(Searches);
        O.FindHistoryTexts.Clear();
        O.FindHistoryTexts.AddStrings(FindHistory);
        O.ReplaceHistoryTexts.Clear();
        O.ReplaceHistoryTexts.AddStrings(ReplaceHistory);
    }
    void Set(bool Z, bool K, bool C, bool W) {
        O.FindOptionZenHan = Z;
        O.FindOptionHiraKana = K;
        O.FindOptionUpLowCase = C;
        O.FindOptionWord = W;
    }
};

struct FindPane : EditTestPane {
    using EditTestPane::EditTestPane;
    TEditFind& Find() { return *Win.EditFind; }
    // "start-end@string" of every match (end exclusive).
    std::string Matches() {
        std::string R;
        for (const RFindInfo& I : Find().FindInfos())
            R += (R.empty() ? "" : " ") + std::to_string(I.StringPoint.ElementIndex) + "-" +
                 std::to_string(I.EndStringPoint.ElementIndex) + "@" + std::to_string(I.StringPoint.StringNo);
        return R;
    }
    std::string Caret() { return Show(Work().Caret->StringPoint()); }
};

// Each option means what it says; all three "distinguish" options off folds width, kana and case.
TEST(EditFind, OptionsTable) {
    FindOptionsScope Scope;
    struct Row {
        const char* Name;
        bool Z, K, C, W;
        String Find;
        std::string Expected;
    };
    // String 0: "abc ABC ａｂｃ", string 1: "かな カナ ｶﾅ".
    const Row Rows[] = {
        {"defaults: case folded, width and kana apart", true, true, false, false, u"abc", "1-4@0 5-8@0"},
        {"defaults keep kana apart", true, true, false, false, u"かな", "1-3@1"},
        {"case told apart", true, true, true, false, u"abc", "1-4@0"},
        {"width folded", false, true, false, false, u"abc", "1-4@0 5-8@0 9-12@0"},
        {"kana folded (full width only)", true, false, false, false, u"かな", "1-3@1 4-6@1"},
        {"all three off folds all three", false, false, false, false, u"かな", "1-3@1 4-6@1 7-9@1"},
        {"all three off folds case and width", false, false, false, false, u"ABC", "1-4@0 5-8@0 9-12@0"},
        {"everything told apart is exact", true, true, true, false, u"ＡＢＣ", ""},
    };
    FindPane P({u"abc ABC ａｂｃ", u"かな カナ ｶﾅ"});
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Scope.Set(R.Z, R.K, R.C, R.W);
        P.Find().ExecuteFindByText(R.Find);
        EXPECT_EQ(P.Matches(), R.Expected);
    }
    // The view highlights what the list holds: with all three off, the half-width ｶﾅ too.
    Scope.Set(false, false, false, false);
    P.Find().ExecuteFindByText(u"かな");
    const int32_t Line = P.Find().FindLineNo(2);
    const RCaret C = P.Find().FindInfos()[2].Caret;
    EXPECT_TRUE(P.Work().View->GetViewChar(pnBody, Line, C.CharIndex).Status.Contains(csFind));
    EXPECT_FALSE(P.Work().View->GetViewChar(pnBody, Line, C.CharIndex - 1).Status.Contains(csFind));
}

// Whole words, hidden markup, a folded voiced pair (its end covers both elements) and characters
// that would mean something to a pattern language.
TEST(EditFind, WordsMarkupPairsAndLiteralCharacters) {
    FindOptionsScope Scope;
    struct Row {
        const char* Name;
        std::vector<String> Text;
        bool Z, Word;
        String Find;
        std::string Expected;
    };
    const Row Rows[] = {
        {"whole word between spaces and full-width", {u"a cat. 猫cat猫 cats concat"}, true, true, u"cat", "3-6@0 9-12@0"},
        {"not whole words", {u"a cat. cats concat"}, true, false, u"cat", "3-6@0 8-11@0 16-19@0"},
        {"inside a hidden tag", {u"x[<1]bl[>1=bl]"}, true, false, u"bl", "6-8@0"},
        {"ガ over ｶﾞ (width folded)", {u"xｶﾞy ガ"}, false, false, u"ガ", "2-4@0 6-7@0"},
        {"dot", {u"a.b axb"}, true, false, u".", "2-3@0"},
        {"star and brackets", {u"a*b (x) [y]"}, true, false, u"*", "2-3@0"},
        {"parenthesis", {u"a*b (x) [y]"}, true, false, u"(x)", "5-8@0"},
        {"bracket", {u"a*b (x) [y]"}, true, false, u"[y]", "9-12@0"},
        {"quote", {u"say \"hi\""}, true, false, u"\"", "5-6@0 8-9@0"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Scope.Set(R.Z, true, false, R.Word);
        FindPane P(R.Text, [](RWorkStyle& S) { S.VlMarkupEnable = true; });
        P.Find().ExecuteFindByText(R.Find);
        EXPECT_EQ(P.Matches(), R.Expected);
    }
}

// Next from the first character of a match goes to the following one; at the last match it stays
// unless wrapping is on; previous mirrors it; first and last; the match list knows its indexes.
TEST(EditFind, NextPreviousAndWrapping) {
    FindOptionsScope Scope;
    Scope.Set(true, true, false, false);
    FindPane P({u"ab ab", u"", u"xab"});
    P.Find().ExecuteFindByText(u"ab");  // finds the first match after the caret (1,0): 4
    EXPECT_EQ(P.Caret(), "[4,0]");
    P.Find().FindNext();
    EXPECT_EQ(P.Caret(), "[2,2]");
    Scope.O.FindRotation = false;
    EXPECT_FALSE(P.Find().ExistsNextFind());
    P.Find().FindNext();
    EXPECT_EQ(P.Caret(), "[2,2]");
    Scope.O.FindRotation = true;
    P.Find().FindNext();
    EXPECT_EQ(P.Caret(), "[1,0]");
    Scope.O.FindRotation = false;
    EXPECT_FALSE(P.Find().ExistsPrevFind());
    P.Find().FindPrev();
    EXPECT_EQ(P.Caret(), "[1,0]");
    Scope.O.FindRotation = true;
    P.Find().FindPrev();
    EXPECT_EQ(P.Caret(), "[2,2]");
    P.Find().FindPrev();
    EXPECT_EQ(P.Caret(), "[4,0]");
    P.Find().FindTop();
    EXPECT_EQ(P.Caret(), "[1,0]");
    P.Find().FindBottom();
    EXPECT_EQ(P.Caret(), "[2,2]");

    EXPECT_EQ(P.Find().FindCount(), 3);
    EXPECT_EQ(P.Find().StringPointToFindIndex({4, 0}), 1);
    EXPECT_EQ(P.Find().StringPointToFindIndex({5, 0}), -1);
    EXPECT_TRUE(P.Find().FindStringPoint(3).IsEmpty());
    EXPECT_EQ(P.Find().FindLineNo(-1), -1);
    EXPECT_EQ(U8(P.Find().GetFindbarTitleText()), "検索　3件");
    EXPECT_EQ(P.Find().GetFindTexts()->Count(), 3);

    // An empty find text clears the list and the window's highlight text.
    P.Find().ExecuteFindByText(u"");
    EXPECT_EQ(P.Find().FindCount(), 0);
    EXPECT_TRUE(P.Win.FindText.empty());
}

// In node-only mode the list, next and previous never leave the node, wrapping included.
TEST(EditFind, NodeOnlyStaysInTheNode) {
    FindOptionsScope Scope;
    Scope.Set(true, true, false, false);
    Scope.O.FindRotation = true;
    FindPane P({u"□一", u"本文x", u"□二", u"本文x", u"x続き", u"□三", u"x"}, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.NodeOnlyMode = true;
    });
    TWork& W = P.Work();
    W.StartEnd->RefreshEditStartEnd(3);
    W.StartEnd->RefreshViewStartEndLineNo();
    ASSERT_EQ(W.StartEnd->EditStartStringNo(), 2);
    ASSERT_EQ(W.StartEnd->EditEndStringNo(), 4);
    P.At(1, 3);
    P.Find().ExecuteFindByText(u"x");
    EXPECT_EQ(P.Matches(), "3-4@3 1-2@4");
    EXPECT_EQ(P.Caret(), "[3,3]");
    P.Find().FindNext();
    EXPECT_EQ(P.Caret(), "[1,4]");
    P.Find().FindNext();  // wraps inside the node
    EXPECT_EQ(P.Caret(), "[3,3]");
    P.Find().FindPrev();
    EXPECT_EQ(P.Caret(), "[1,4]");
}

// A single selected character is not searched; a selection of more is, and the caret goes back to
// the selection's start.
TEST(EditFind, FindTheSelection) {
    FindOptionsScope Scope;
    Scope.Set(true, true, false, false);
    FindPane P({u"あいう あい", u"あい"});
    P.Sel({1, 0}, {2, 0});
    P.Find().FindCaretOrSelectWord();
    EXPECT_TRUE(P.Find().FindText().empty());
    P.Sel({1, 0}, {3, 0});
    P.Find().FindCaretOrSelectWord();
    EXPECT_EQ(U8(P.Find().FindText()), "あい");
    EXPECT_EQ(P.Matches(), "1-3@0 5-7@0 1-3@1");
    EXPECT_EQ(P.Caret(), "[1,0]");
}

// Replace: every match (folded as the options say) in one undo step, caret kept; with a
// selection only the matches wholly inside it; the histories take both texts.
TEST(EditFind, ReplaceIsOneUndoStep) {
    FindOptionsScope Scope;
    FindPane P({u"abc ABC ａｂｃ", u"xabcx", u"end"});
    P.At(2, 2);
    P.Find().ExecuteReplace(u"abc", u"★", SFindOption(), false);
    EXPECT_EQ(U8(P.Text()), "★ ★ ★\nx★x\nend");
    EXPECT_EQ(P.Caret(), "[2,2]");
    EXPECT_EQ(U8(AppOption().FindHistoryTexts[0]), "abc");
    EXPECT_EQ(U8(AppOption().ReplaceHistoryTexts[0]), "★");
    ASSERT_TRUE(P.Undo().UndoEdit());
    EXPECT_EQ(U8(P.Text()), "abc ABC ａｂｃ\nxabcx\nend");

    // Options told apart: exact case.
    P.Find().ExecuteReplace(u"abc", u"-", SFindOption{foZenHan, foHiraKana, foUpLowCase}, false);
    EXPECT_EQ(U8(P.Text()), "- ABC ａｂｃ\nx-x\nend");
    ASSERT_TRUE(P.Undo().UndoEdit());

    // A selection from inside the first match to the end of the second string's match.
    P.Sel({2, 0}, {5, 1});
    P.Find().ExecuteReplace(u"abc", u"-", SFindOption(), false);
    EXPECT_EQ(U8(P.Text()), "abc - -\nx-x\nend");
    ASSERT_TRUE(P.Undo().UndoEdit());
    EXPECT_EQ(U8(P.Text()), "abc ABC ａｂｃ\nxabcx\nend");

    // Hidden markup is not replaced; a box selection counts as none.
    FindPane M({u"x[<1]bl[>1=bl]", u"bl"}, [](RWorkStyle& S) { S.VlMarkupEnable = true; });
    M.Work().Select->SetBoxSelectMode(true);
    M.Sel({1, 1}, {2, 1});
    M.Find().ExecuteReplace(u"bl", u"BL", SFindOption(), false);
    EXPECT_EQ(U8(M.Text()), "x[<1]BL[>1=bl]\nBL");
    EXPECT_FALSE(M.Work().Select->Selected());
}

// The replace dialog: its texts and options replace every match, caret and view stay, one undo
// step; a cancelled dialog changes nothing.
TEST(EditFind, ReplaceThroughTheDialog) {
    FindOptionsScope Scope;
    std::vector<String> Text;
    for (int I = 0; I < 200; ++I) Text.push_back(u"行" + IntToStr(I) + u" abc ABC");
    FindPane P(Text);
    P.At(3, 150);
    const RScrollVolume Scroll = P.Work().Scroll->ScrollVolume();
    {
        TDialogScript Script({DialogAnswerCancel()});
        P.Find().ExecuteReplaceDialog();
    }
    EXPECT_EQ(U8(P.Doc->TextList()->Strings(0)), "行0 abc ABC");
    // FindOptions: the mask of foZenHan, foHiraKana and foUpLowCase (case told apart).
    TDialogScript Script({DialogAnswerOk({u"FindText=abc\nReplaceText=xyz\nFindOptions=7"})});
    P.Find().ExecuteReplaceDialog();
    EXPECT_EQ(U8(P.Doc->TextList()->Strings(199)), "行199 xyz ABC");
    EXPECT_EQ(P.Caret(), "[3,150]");
    EXPECT_EQ(P.Work().Scroll->ScrollVolume().ScrollLineVolume, Scroll.ScrollLineVolume);
    ASSERT_TRUE(P.Undo().UndoEdit());
    EXPECT_EQ(U8(P.Doc->TextList()->Strings(0)), "行0 abc ABC");
    EXPECT_EQ(U8(P.Doc->TextList()->Strings(199)), "行199 abc ABC");

    // The dialog starts with width, kana and case told apart, whatever the find bar folds, and
    // without the find bar's text: OK with only the texts replaces exact matches.
    Scope.Set(false, false, false, true);
    P.Find().ExecuteFindByText(u"abc");
    Script.Push(DialogAnswerOk({u"FindText=abc\nReplaceText=xyz"}));
    P.Find().ExecuteReplaceDialog();
    ASSERT_EQ(Script.Calls().size(), 2u);
    EXPECT_EQ(U8(Script.Calls().back().Mes), "");
    EXPECT_EQ(U8(P.Doc->TextList()->Strings(0)), "行0 xyz ABC");
}

// The window's find input: find as you type leaves one history entry per typed search, the
// buttons follow the matches, deleting the only character prunes that search from the history,
// and clearing resets the input.
TEST(EditFind, FindInputAsYouType) {
    FindOptionsScope Scope;
    Scope.Set(true, true, false, false);
    Scope.O.FindHistoryTexts.Clear();
    FindPane P({u"abc x abc", u"abd"});
    TFormParts Form(nullptr, u"TFindForm");
    auto* In = Form.CreatePartsOf<TPartsEditDrop>();
    In->SetAllRect(TRect{0, 0, 300, 30});
    P.Win.FindInput = In;
    P.Win.Now.ShowFindInput = true;
    In->OnEdit = [&] { P.Find().FindInputEdited(); };
    In->OnDelOneChar = [&] { P.Find().FindInputDelOneChar(); };
    for (const Char* K : {u"a", u"b", u"c"}) In->Input(K);
    EXPECT_EQ(U8(P.Find().FindText()), "abc");
    EXPECT_EQ(P.Find().FindCount(), 2);
    EXPECT_EQ(Scope.O.FindHistoryTexts.Count(), 1);
    EXPECT_EQ(U8(In->Button(ebkInRight).IconStr), "\uE711");
    EXPECT_TRUE(In->Button(ebkInRightSecond).Visible);
    // Shown buttons have their places in the input (drawn and clickable without a caret jump).
    EXPECT_TRUE(IsRectNotEmpty(In->ButtonRect(ebkInRightSecond)));
    EXPECT_TRUE(IsRectNotEmpty(In->ButtonRect(ebkInRightThird)));
    // Each typed letter searched on from the caret: "a" went to 7, "ab" to the second string, and
    // "abc" has no match after it: next is off, previous on.
    EXPECT_EQ(P.Caret(), "[1,1]");
    EXPECT_FALSE(In->Button(ebkInRightSecond).Enable);
    EXPECT_TRUE(In->Button(ebkInRightThird).Enable);

    // A caret move of the writer's refreshes them: back at the text's start the next match is on,
    // and the input is drawn again (the move itself redraws only lines).
    int32_t Cues = 0;
    In->OnPaintCue = [&] { ++Cues; };
    P.Work().Caret->CaretTop();
    EXPECT_TRUE(In->Button(ebkInRightSecond).Enable);
    EXPECT_FALSE(In->Button(ebkInRightThird).Enable);
    EXPECT_GT(Cues, 0);
    In->OnPaintCue = nullptr;

    // Replacing every hit hides next and previous; the undo brings the hits back, and the list's
    // refresh (the find bar's, after the undo) shows the buttons again.
    P.Find().ExecuteReplace(u"abc", u"-", SFindOption(), false);
    EXPECT_FALSE(In->Button(ebkInRightSecond).Visible);
    ASSERT_TRUE(P.Undo().UndoEdit());
    P.Find().RefreshFindInfo();
    EXPECT_EQ(P.Find().FindCount(), 2);
    EXPECT_TRUE(In->Button(ebkInRightSecond).Visible);
    EXPECT_TRUE(In->Button(ebkInRightThird).Visible);

    P.Find().FindInputClear();
    EXPECT_TRUE(In->Text().empty());
    EXPECT_TRUE(P.Find().FindText().empty());
    EXPECT_EQ(U8(In->Button(ebkInRight).IconStr), "\uE019");
    EXPECT_FALSE(In->Button(ebkInRightSecond).Visible);
    EXPECT_FALSE(IsRectNotEmpty(In->ButtonRect(ebkInRightSecond)));
    EXPECT_FALSE(In->CanUndo());

    In->Input(u"x");
    EXPECT_EQ(U8(Scope.O.FindHistoryTexts[0]), "x");
    In->Del(true, mcChar);  // the only character deleted
    EXPECT_TRUE(P.Find().FindText().empty());
    EXPECT_EQ(Scope.O.FindHistoryTexts.IndexOf(u"x"), -1);

    // Hits only before the caret: nothing moves, and the shown buttons still get their places.
    P.Work().Caret->CaretBottom();
    In->Input(u"x");
    EXPECT_EQ(P.Find().FindCount(), 1);
    EXPECT_TRUE(In->Button(ebkInRightThird).Visible);
    EXPECT_TRUE(IsRectNotEmpty(In->ButtonRect(ebkInRightSecond)));
    EXPECT_TRUE(IsRectNotEmpty(In->ButtonRect(ebkInRightThird)));
    P.Win.FindInput = nullptr;
}

// The find input's right button, without a find text, opens the input's own list: a replace
// puts its text there as a search does, and the button is live only while the list has a text.
TEST(EditFind, TheFindInputsDropButtonFollowsItsList) {
    FindOptionsScope Scope;
    Scope.O.FindHistoryTexts.Clear();
    Scope.O.ReplaceHistoryTexts.Clear();
    FindPane P({u"abc x abc"});
    TFormParts Form(nullptr, u"TFindForm");
    auto* In = Form.CreatePartsOf<TPartsEditDrop>();
    In->SetAllRect(TRect{0, 0, 300, 30});
    P.Win.FindInput = In;
    P.Win.Now.ShowFindInput = true;
    P.Find().ExecuteReplace(u"abc", u"-", SFindOption(), false);
    ASSERT_TRUE(P.Find().FindText().empty());
    EXPECT_EQ(In->DropMenuItemCount(), 1);
    EXPECT_TRUE(In->Button(ebkInRight).Enable);
    // A list emptied while the history keeps its text: the button is off.
    In->ClearDropMenu();
    P.Find().RefreshFindInputButton();
    EXPECT_FALSE(In->Button(ebkInRight).Enable);
    P.Win.FindInput = nullptr;
}

// Typing into the find input's middle searches as it types and leaves each key where the caret
// is: "XYZ" typed after "abc" of "abcdef" reads "abcXYZdef". A search the writer starts (Enter,
// the history) puts the caret at the end of the text.
TEST(EditFind, TypingInTheFindInputsMiddleKeepsTheCaret) {
    FindOptionsScope Scope;
    Scope.Set(true, true, false, false);
    Scope.O.FindHistoryTexts.Clear();
    FindPane P({u"abcdef abcXYZdef"});
    TFormParts Form(nullptr, u"TFindForm");
    auto* In = Form.CreatePartsOf<TPartsEditDrop>();
    In->SetAllRect(TRect{0, 0, 300, 30});
    P.Win.FindInput = In;
    P.Win.Now.ShowFindInput = true;
    In->OnEdit = [&] { P.Find().FindInputEdited(); };
    In->OnReturn = [&] { P.Find().FindInputFindExecute(); };
    Form.SetActivePartsIndex(In->PartsIndex);
    for (const char16_t C : std::u16string(u"abcdef")) In->PartsKeyDown(0, String(1, C), TShiftState());
    In->MoveCaret(4, false);
    for (const char16_t C : std::u16string(u"XYZ")) {
        In->PartsKeyDown(0, String(1, C), TShiftState());
        EXPECT_EQ(U8(P.Find().FindText()), U8(In->Text())) << "each key searches";
    }
    EXPECT_EQ(U8(In->Text()), "abcXYZdef");
    EXPECT_EQ(In->CaretCharIndex(), 7);
    EXPECT_EQ(P.Find().FindCount(), 1);

    In->MoveCaret(2, false);
    In->PartsKeyDown(VkPartsReturn, String(), TShiftState());
    EXPECT_EQ(In->CaretCharIndex(), 10) << "Enter's search puts the caret at the end";
    In->MoveCaret(2, false);
    Scope.O.FindHistoryAdd(u"abc", false);
    P.Find().ExecuteFindByHistory(0);
    EXPECT_EQ(U8(In->Text()), "abc");
    EXPECT_EQ(In->CaretCharIndex(), 4);
    P.Win.FindInput = nullptr;
}

// Web-search addresses: the inserted texts are percent-encoded, only http(s) is opened, an
// address over 32 KB is refused, an index past the list does nothing.
TEST(EditFind, WebSearchAddresses) {
    FindOptionsScope Scope;
    struct Row {
        const char* Name;
        String Template;
        String Word;
        std::string Address;  // "" when refused
    };
    const Row Rows[] = {
        {"no placeholder", u"https://example.com/x?q=1", u"a", "https://example.com/x?q=1"},
        {"blank", u"https://example.com/search?q=＊＊＊", u" ", "https://example.com/search?q=%20"},
        {"ampersand", u"https://example.com/search?q=＊＊＊", u"a&b=c", "https://example.com/search?q=a%26b%3Dc"},
        {"number sign", u"https://example.com/search?q=＊＊＊", u"#x", "https://example.com/search?q=%23x"},
        {"kana", u"https://example.com/wiki/＊＊＊", u"かな", "https://example.com/wiki/%E3%81%8B%E3%81%AA"},
        {"a path", u"https://example.com/wiki/＊＊＊", u"/usr/bin/x", "https://example.com/wiki/%2Fusr%2Fbin%2Fx"},
        {"a file address as the text", u"http://example.com/?q=＊＊＊", u"file:///etc/passwd",
         "http://example.com/?q=file%3A%2F%2F%2Fetc%2Fpasswd"},
        {"the word is the address", u"＊＊＊", u"https://example.com", ""},
        {"file template", u"file:///tmp/＊＊＊", u"x", ""},
        {"javascript template", u"javascript:alert(＊＊＊)", u"x", ""},
        {"a program", u"/usr/bin/x", u"x", ""},
        {"no host", u"https:///＊＊＊", u"x", ""},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(U8(BuildInternetAddress(R.Template, R.Word, u"", u"").Address), R.Address);
    }
    // Each placeholder gets its own text; a long whole text is refused with a reason.
    EXPECT_EQ(U8(BuildInternetAddress(u"https://e.com/＊＊＊/※※※", u"語", u"x", u"").Address),
              "https://e.com/%E8%AA%9E/x");
    const RInternetAddress Long = BuildInternetAddress(u"https://e.com/?q=＃＃＃", u"", u"", String(12000, u'あ'));
    EXPECT_TRUE(Long.Address.empty());
    EXPECT_FALSE(Long.Reason.empty());

    // Through the command: the caret word with markup removed, opened by the seam.
    Scope.O.InternetSearchTexts.Clear();
    Scope.O.InternetSearchTexts.Add(u"\"＊＊＊\" を検索|https://example.com/search?q=＊＊＊");
    Scope.O.InternetSearchTexts.Add(u"file:///＊＊＊");
    FindPane P({u"x[<1]猫[>1=bl]y"}, [](RWorkStyle& S) { S.VlMarkupEnable = true; });
    std::vector<String> Opened;
    P.Find().OnOpenAddress = [&](const String& A) {
        Opened.push_back(A);
        return true;
    };
    TDialogScript Script({DialogAnswerOk()});
    P.Sel({1, 0}, {17, 0});
    P.Find().ExecuteInternet(0);
    P.Find().ExecuteInternet(1);  // refused: says why
    P.Find().ExecuteInternet(2);  // past the list: nothing
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(U8(Opened[0]), "https://example.com/search?q=x%E7%8C%ABy");
    ASSERT_EQ(Script.Calls().size(), 1u);
    EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogMes");
}

// The address under the caret opens only as a web address; a mail address opens by itself.
TEST(EditFind, LinksUnderTheCaret) {
    FindOptionsScope Scope;
    FindPane P({u"見て https://example.com/a です", u"file:///etc/passwd", u"javascript:alert(1)", u"to foo.bar@example.com"});
    std::vector<std::string> Opened, Mailed;
    P.Find().OnOpenAddress = [&](const String& A) {
        Opened.push_back(U8(A));
        return true;
    };
    P.Find().OnOpenMail = [&](const String& A) {
        Mailed.push_back(U8(A));
        return true;
    };
    P.At(8, 0);
    P.Find().ExecuteUrl();
    P.At(3, 1);
    P.Find().ExecuteUrl();
    P.At(3, 2);
    P.Find().ExecuteUrl();
    P.At(5, 3);
    P.Find().ExecuteMail();
    EXPECT_EQ(Opened, std::vector<std::string>{"https://example.com/a"});
    EXPECT_EQ(Mailed, std::vector<std::string>{"foo.bar@example.com"});
}

// Bookmarks: toggled on the caret's paragraph, stepped without wrapping, cleared; the option's
// list follows.
TEST(EditFind, Bookmarks) {
    FindPane P({u"一", u"二", u"三", u"四"});
    const TNumberList* List = P.Doc->Option()->Bookmark();
    P.At(1, 1);
    P.Find().BookmarkOnOff();
    P.At(1, 3);
    P.Find().BookmarkOnOff();
    EXPECT_TRUE(P.Work().Analyze->StringInfoList()->GetBookmark(1));
    EXPECT_EQ(List->Count(), 2);
    P.At(1, 0);
    P.Find().BookmarkNext();
    EXPECT_EQ(P.Caret(), "[1,1]");
    P.Find().BookmarkNext();
    EXPECT_EQ(P.Caret(), "[1,3]");
    P.Find().BookmarkNext();  // the last stays
    EXPECT_EQ(P.Caret(), "[1,3]");
    P.Find().BookmarkPrev();
    EXPECT_EQ(P.Caret(), "[1,1]");
    P.Find().BookmarkOnOff();  // off again
    EXPECT_FALSE(P.Work().Analyze->StringInfoList()->GetBookmark(1));
    EXPECT_EQ(List->Count(), 1);
    P.Find().BookmarkClear();
    EXPECT_EQ(List->Count(), 0);
    EXPECT_FALSE(P.Work().Analyze->StringInfoList()->GetBookmark(3));
}

}  // namespace
