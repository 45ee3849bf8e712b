// How commands stand in a window: enabled, checked and state-dependent captions, as tables.
#include <gtest/gtest.h>

#include <string>

#include "ShellTestApp.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandStatus.h"
#include "shell/Edit_Key.h"
#include "document/Unit_WritingSupport.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_StyleList.h"
#include "settings/Unit_TabStyleList.h"

namespace {

std::string Name(TCommand C) { return StringToUtf8(CommandToName(C)); }

// Starts the application with one document and offers the shortest way to ask for a command's
// status. Win is a plain pointer taken from T.Main, so it is only good while T lives, and a test
// that needs untouched pane settings makes a new StatusWindow.
struct StatusWindow {
    explicit StatusWindow(const std::string& Text = "吾輩は猫である。") {
        T.Start({T.User.Document("第一章.txt", Text)});
        Win = T.Main->Win();
        Win->Now.Pain = pnBody;
        // MenuOwnerKind lives outside the fixture and keeps what an earlier query left in it, so
        // each fixture starts it at the main menu.
        MenuOwnerKind = pmkMainMenu;
    }
    // Looks the focused pane up on every call, so it follows a change of tab or focus. It
    // dereferences the result unchecked: once a test has taken the focused pane away it must not
    // call this again.
    TWork& Work() const { return *Win->FocusWork(); }
    // The caret at a 1-based element of a string.
    void At(int32_t ElementIndex, int32_t StringNo) const {
        // Elements count from 1 but strings from 0, so At(1, 2) puts the caret before the first
        // character of the third line. Characters of a markup tag are counted too.
        RStringPoint P;
        P.Input(ElementIndex, StringNo);
        Work().Caret->JumpStringPoint(P, cdNone, mcNormal);
    }
    // GetCommandStatus takes no owner as a parameter; it is handed over through MenuOwnerKind,
    // which keeps the value after the call. Index is the entry's position in a submenu and matters
    // only for commands that stand for a list of choices.
    RCommandStatus Status(TCommand C, TMenuOwnerKind Owner = pmkMainMenu, int32_t Index = 0) const {
        MenuOwnerKind = Owner;
        return GetCommandStatus(Win, C, Index);
    }
    ShellTestApp T;
    TWin* Win = nullptr;
};

}  // namespace

// Enabled by the pane's state: no selection, a selection, editing stopped, no pane.
TEST(CommandStatus, EnabledByThePaneState) {
    // The values double as column numbers of Enabled below and as the loop's range, so the order
    // of the enum and of the columns must stay the same.
    enum TState { stPlain, stSelected, stReadOnly, stNoPane };
    const struct {
        TCommand Command;
        bool Enabled[4];  // plain, selected, read-only (selected), no pane
    } Rows[] = {
        {cmCut, {false, true, false, false}},
        {cmCopy, {false, true, true, false}},
        {cmCopyAll, {true, false, false, false}},
        {cmSelectClear, {false, true, true, false}},
        // The delete and cut range commands edit the text: only while it is editable, like cut.
        {cmDeleteParagraph, {true, true, false, false}},
        {cmDeleteAll, {true, true, false, false}},
        {cmCutLine, {true, true, false, false}},
        {cmCutAll, {true, true, false, false}},
        {cmCutAllWithoutVlMarkup, {true, true, false, false}},
        {cmInputReturn, {true, true, false, false}},
        {cmZen, {false, true, false, false}},
        {cmSelectAll, {true, false, false, false}},
        {cmSelectMenu, {true, true, true, false}},
        {cmChangeAppOption_StyleEditDialog, {true, true, true, false}},
        {cmChangeWorkStyle_LineSpaceRatioDialog, {true, true, true, false}},
        {cmOutlinebar, {true, true, true, false}},
        {cmChangeWorkStyle_Vertical, {true, true, true, false}},
        {cmFileClose, {true, true, true, true}},
    };
    // A new window for each state, so that a stopped edit or a lost pane does not carry over into
    // the next column.
    for (int S = stPlain; S <= stNoPane; ++S) {
        StatusWindow X;
        // The end point is not part of the selection: 1 to 3 selects the two characters 吾輩. The
        // read-only state keeps this selection, so cmCopy stays enabled there while cmCut goes
        // off, and the difference comes from editability alone.
        if (S >= stSelected && S <= stReadOnly) X.Work().Select->SelectStartEndStringPoint({1, 0}, {3, 0});
        if (S == stReadOnly) X.Work().Now.StopEdit = true;
        if (S == stNoPane) X.Win->FFocusWorkPain = wpSub2;
        for (const auto& R : Rows) {
            // Without a pane the document still exists: only cmFileClose stays enabled.
            EXPECT_EQ(X.Status(R.Command).Enabled, R.Enabled[S]) << Name(R.Command) << " state " << S;
        }
    }
}

// An empty Caption in the status means that the command has no special wording at this place and
// the caller uses the one in CommandItems(). The empty strings expected here therefore stand for
// the ordinary caption, not for a blank entry.
TEST(CommandStatus, CaptionsByPlaceAndState) {
    StatusWindow X;
    EXPECT_EQ(StringToUtf8(X.Status(cmFileClose).Caption), "\"第一章\" を閉じる");
    EXPECT_EQ(X.Status(cmFileClose, pmkFileTab).Caption, String());
    EXPECT_EQ(X.Status(cmFileCloseAll).Caption, String()) << "one window";
    EXPECT_EQ(StringToUtf8(X.Status(cmSelectAll, pmkBody).Caption), "すべて選択");
    EXPECT_EQ(X.Status(cmSelectAll).Caption, String());
    // The query just before left MenuOwnerKind at the main menu, where cmSelectAll has no wording
    // of its own, so GetCommandCaption has to fall back to the table's caption.
    EXPECT_EQ(StringToUtf8(GetCommandCaption(X.Win, cmSelectAll, 0)), StringToUtf8(CommandItems()[cmSelectAll].Caption));
    // Worded by full screen, which the command toggles.
    EXPECT_EQ(StringToUtf8(X.Status(cmWindowFullScreenToggle).Caption), "全画面");
    X.T.Main->FullScreenToggle();
    EXPECT_EQ(StringToUtf8(X.Status(cmWindowFullScreenToggle).Caption), "全画面解除");
    EXPECT_EQ(StringToUtf8(X.Status(cmWindowFullScreenToggle).Icon), "\uE73F");
    X.T.Main->FullScreenToggle();
    // Phrases: the caption before "|", at most 20 characters; a missing phrase is disabled.
    AppOption().PhraseTexts.Clear();
    // The part before the bar has 21 characters, one over the limit. The expected caption keeps
    // the first 19 and adds three dots, so the cut leaves one character fewer than the limit.
    AppOption().PhraseTexts.Add(u"あいうえおかきくけこさしすせそたちつてとな|本文");
    // With nothing before the bar there is no caption to take, so the whole text is shown, bar
    // included.
    AppOption().PhraseTexts.Add(u"|挨拶");
    // The literal puts two backslashes into the stored text, and the status must give back one. A
    // caption taken straight from the list would show both.
    AppOption().PhraseTexts.Add(u"1a\\\\bc|本文");  // stored form of the caption 1a\bc
    EXPECT_EQ(StringToUtf8(X.Status(cmPhrase1).Caption), "あいうえおかきくけこさしすせそたちつて...");
    EXPECT_EQ(StringToUtf8(X.Status(cmPhrase2).Caption), "|挨拶");
    EXPECT_EQ(StringToUtf8(X.Status(cmPhrase3).Caption), "1a\\bc") << "the caption as typed, not as stored";
    EXPECT_FALSE(X.Status(cmPhrase4).Enabled);
    // Opens the second window with the real command. X.Win still points to the first one, whose
    // close-all entry gets its own wording only now that there is more than one window.
    ExecuteCommand(X.Win, cmWindowAddFileNew);
    EXPECT_EQ(StringToUtf8(X.Status(cmFileCloseAll).Caption), "このウィンドウのすべての文書を閉じる") << "two windows";
}

// The bars are checked only in the main menu; on the toolbar and in popups never.
TEST(CommandStatus, BarsCheckedOnlyInTheMainMenu) {
    StatusWindow X;
    // The tick needs both fields: the sidebar must be shown and its kind must be the command's.
    // The bookmark bar fails on the kind, and the loop further down also tries a matching kind in
    // a hidden sidebar.
    X.Win->Now.ShowSidebar = true;
    X.Win->Now.SidebarKind = sbOutline;
    EXPECT_TRUE(X.Status(cmOutlinebar).Checked);
    EXPECT_EQ(StringToUtf8(X.Status(cmOutlinebar).Caption), "アウトラインバー表示");
    EXPECT_FALSE(X.Status(cmBookmarkbar).Checked);
    for (TMenuOwnerKind Owner : {pmkBody, pmkToolbar, pmkActionbar}) {
        EXPECT_FALSE(X.Status(cmOutlinebar, Owner).Checked) << Owner;
        EXPECT_EQ(X.Status(cmOutlinebar, Owner).Caption, String()) << Owner;
    }
    // The writing-support and AI bars show and hide the same way, so they tick the same way.
    const struct {
        TCommand Command;
        TSidebarKind Kind;
    } Others[] = {{cmCharactorbar, sbCharacter}, {cmLibrarybar, sbLibrary}, {cmIdeabar, sbIdea}, {cmAibar, sbAi}};
    for (const auto& B : Others) {
        SCOPED_TRACE(Name(B.Command));
        X.Win->Now.SidebarKind = B.Kind;
        EXPECT_TRUE(X.Status(B.Command).Checked);
        EXPECT_FALSE(X.Status(cmOutlinebar).Checked);
        EXPECT_FALSE(X.Status(B.Command, pmkBody).Checked);
        X.Win->Now.ShowSidebar = false;
        EXPECT_FALSE(X.Status(B.Command).Checked);
        // Shown again for the next turn, which expects a tick as soon as it has set its own kind.
        X.Win->Now.ShowSidebar = true;
    }
    // Checked starts as true so that a call which never wrote its result would be noticed.
    bool Enabled = false, Checked = true;
    // Set to the main menu so that the value found after the call is known to come from it.
    // GetCommandEnabledChecked switches the owner to the toolbar and leaves it there, so code that
    // wants main-menu answers next has to set the owner again, as Status does.
    MenuOwnerKind = pmkMainMenu;
    GetCommandEnabledChecked(X.Win, cmOutlinebar, 0, Enabled, Checked);
    EXPECT_EQ(MenuOwnerKind, pmkToolbar);
    EXPECT_FALSE(Checked);
}

// Option rows are checked by the option they name, in its store.
TEST(CommandStatus, OptionRowsCheckedByTheirOption) {
    StatusWindow X;
    // The option is written straight into the pane's style and the query follows at once: the tick
    // is read from the store on each call, not kept from the last command. Pane options live in
    // WorkStyle, application options in AppOption().
    X.Work().WorkStyle.LineNoVisible = true;
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_LineNoVisible).Checked);
    X.Work().WorkStyle.LineNoVisible = false;
    EXPECT_FALSE(X.Status(cmChangeWorkStyle_LineNoVisible).Checked);
    AppOption().BookmarkbarLineNoVisible = true;
    // Two commands share this one option, so a single write must tick both of them.
    EXPECT_TRUE(X.Status(cmBookmarkbarLineNoVisible).Checked);
    EXPECT_TRUE(X.Status(cmChangeAppOption_BookmarkbarLineNoVisible).Checked);
    // Shortcuts come with every status.
    EXPECT_EQ(X.Status(cmCopy).DefaultShortcut, TShortCut(scCtrl | 'C'));
}

TEST(CommandStatus, MarginsShownByPaper) {
    StatusWindow X;
    // Callers may ask without a pane; the answer is then that no margins are shown.
    EXPECT_FALSE(MarginsShown(nullptr));
    TWork& W = X.Work();
    // The two flags are set to opposite values, so each answer tells which one was read: on paper
    // PageMarginVisible decides, in the edit view EditMarginVisible.
    W.WorkStyle.PageMarginVisible = true;
    W.WorkStyle.EditMarginVisible = false;
    W.Now.PaperVisible = true;
    EXPECT_TRUE(MarginsShown(&W));
    W.Now.PaperVisible = false;
    EXPECT_FALSE(MarginsShown(&W));
}

// Find commands need a find text; the word search is worded by the place and the word at the
// caret; Esc clears a find text.
TEST(CommandStatus, FindByTheFindTextAndTheWordAtTheCaret) {
    StatusWindow X;
    EXPECT_FALSE(X.Status(cmFindNext).Enabled);
    X.Win->FindText.assign(1, u'猫');  // (GCC 12 misreads a one-character literal assignment as overlapping)
    EXPECT_TRUE(X.Status(cmFindNext).Enabled);
    EXPECT_EQ(GetDefaultCommandOfShortcut(X.Win, vkEscape), cmFindClear);
    X.Work().Select->SelectStartEndStringPoint({1, 0}, {3, 0});
    // The same word is worded twice: the body's popup says that the search stays in this document,
    // the main menu leaves that out. The quoted text is the selection made just before.
    EXPECT_EQ(StringToUtf8(X.Status(cmFindCaretOrSelectWord, pmkBody).Caption), "\"吾輩\" を この文書内で検索");
    EXPECT_EQ(StringToUtf8(X.Status(cmFindCaretOrSelectWord).Caption), "\"吾輩\" を 検索");
    EXPECT_TRUE(X.Status(cmExecuteInternet1).Enabled);
}

// A tick on a find option says the option holds: each caption names what the tick means, in the
// words of the replace dialog's check boxes.
TEST(CommandStatus, FindOptionsTickedByWhatTheySay) {
    StatusWindow X;
    const struct {
        TCommand Command;
        TFindOption Option;
        const char* Caption;
    } Rows[] = {
        {cmFindOptionZenHan, foZenHan, "全角半角を区別する"},
        {cmFindOptionHiraKanna, foHiraKana, "ひらがなカタカナを区別する"},
        {cmFindOptionUpLowCase, foUpLowCase, "大文字小文字を区別する"},
        {cmFindOptionWord, foWord, "単語単位で検索"},
    };
    for (const auto& R : Rows) {
        // Two turns because ChangeFindOptions flips the option: the first sees the starting value,
        // the second its opposite, and the second flip puts the option back. The test thus works
        // whatever the option starts as.
        for (int Toggle = 0; Toggle < 2; ++Toggle) {
            const RCommandStatus S = X.Status(R.Command);
            EXPECT_EQ(S.Checked, AppOption().FindOptions().Contains(R.Option)) << Name(R.Command);
            // Takes the status caption if there is one and else the table's, as a menu would, so
            // the wording may move between the two without breaking the test.
            EXPECT_EQ(StringToUtf8(S.Caption.empty() ? String(CommandItems()[R.Command].Caption) : S.Caption), R.Caption)
                << Name(R.Command);
            AppOption().ChangeFindOptions(R.Option);
        }
    }
}

// The outline settings and the node commands need the outline on; the outline switch only a pane.
TEST(CommandStatus, OutlineFamilyNeedsTheOutline) {
    StatusWindow X;
    X.Work().WorkStyle.OutlineEnable = false;
    for (TCommand C : {cmChangeWorkStyle_OutlinebarGraphVisible, cmChangeWorkStyle_HeadingFixVisible, cmNodeAdd,
                       cmChangeWorkStyle_OutlineKindLevelHeader})
        EXPECT_FALSE(X.Status(C).Enabled) << Name(C);
    // The switch itself has to stay enabled while the outline is off, or it could not be turned on
    // again from its own entry.
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_OutlineEnable).Enabled);
    EXPECT_FALSE(X.Status(cmChangeWorkStyle_OutlineEnable).Checked);
    X.Work().WorkStyle.OutlineEnable = true;
    X.Work().WorkStyle.HeadingFixVisible = true;
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_OutlineEnable).Checked);
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_HeadingFixVisible).Enabled);
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_HeadingFixVisible).Checked);
    EXPECT_TRUE(X.Status(cmNodeAdd).Enabled);
    // Adding a node writes into the text, so cmNodeAdd needs the outline and also an editable
    // pane; the outline is still on here.
    X.Work().Now.StopEdit = true;
    EXPECT_FALSE(X.Status(cmNodeAdd).Enabled);
}

// Decorations are checked where the caret lies in one of their kind and enabled when checked or
// something is selected, only while own markup can be edited.
TEST(CommandStatus, DecorationsAtTheCaret) {
    // The rows mirror the tag in the text below: bl is the bold, tcFF0000 the text colour, fs2
    // matches cmFontScaleNormal - 2 and bt3 matches cmBotenMenu + 3. The neighbours with an offset
    // one smaller are listed as unchecked, to catch an offset that is out by one.
    const struct {
        TCommand Command;
        bool Inside, Outside;  // checked with the caret in the run / in plain text
    } Rows[] = {
        {cmBold, true, false},
        {cmItalic, false, false},
        {cmTextColor, true, false},
        {cmBackColor, false, false},
        {TCommand(cmFontScaleNormal - 2), true, false},
        {TCommand(cmFontScaleNormal - 1), false, false},
        // Outside every font-scale run the normal size is the checked one.
        {cmFontScaleNormal, false, true},
        {cmFontScaleDialog, true, false},
        {TCommand(cmBotenMenu + 3), true, false},
        {TCommand(cmBotenMenu + 2), false, false},
        {cmSmallStrUpper, false, false},
        {cmWarichu, false, false},
    };
    StatusWindow X("a[<0]bc[>0=bl,tcFF0000,fs2,bt3]d");
    X.Work().WorkStyle.VlMarkupEnable = true;
    for (const bool Inside : {true, false}) {
        // The tag's characters count as elements: a is 1, [<0] takes 2 to 5, b is 6 and c is 7.
        // Element 7 therefore lies between the opening and the closing tag, and element 1 before
        // both.
        X.At(Inside ? 7 : 1, 0);
        for (const auto& R : Rows) {
            const RCommandStatus S = X.Status(R.Command);
            // One expected value serves both checks: with nothing selected a decoration is enabled
            // exactly where it is checked, since the command can then only act on the run around
            // the caret.
            const bool Checked = Inside ? R.Inside : R.Outside;
            EXPECT_EQ(S.Checked, Checked) << Name(R.Command) << (Inside ? " inside" : " outside");
            EXPECT_EQ(S.Enabled, Checked) << Name(R.Command) << (Inside ? " inside" : " outside");
        }
    }
    // A selection enables them all; read-only text or no own markup none.
    X.Work().Select->SelectStartEndStringPoint({1, 0}, {2, 0});
    EXPECT_TRUE(X.Status(cmItalic).Enabled);
    EXPECT_TRUE(X.Status(cmFontStyleMenu).Enabled);
    // The selection stays in place from here on, so the commands go grey because of the markup
    // switch alone.
    X.Work().WorkStyle.VlMarkupEnable = false;
    EXPECT_FALSE(X.Status(cmItalic).Enabled);
    EXPECT_FALSE(X.Status(cmFontStyleMenu).Enabled);
    EXPECT_FALSE(X.Status(cmBosenMenu).Enabled);
    // Markup is switched on again first, so that the stopped edit is the only reason left for the
    // last two checks.
    X.Work().WorkStyle.VlMarkupEnable = true;
    X.Work().Now.StopEdit = true;
    EXPECT_FALSE(X.Status(cmItalic).Enabled);
    EXPECT_FALSE(X.Status(cmKanbunRe).Enabled);
}

// Ruby where the pane's notation can write one: an own run, or the Aozora or web-novel form
// written into the text; the other side needs an own run. The emphasis menu opens for own tags
// and for a site with the double-angle emphasis (its entry is in that menu).
TEST(CommandStatus, RubyWhereThePanesNotationCanWriteIt) {
    // The order of this list is the column order of Enabled in the rows. The loop runs over the
    // size of this list, so a command added here needs a larger Enabled and one more value in
    // every row.
    const TCommand Commands[] = {cmRubi, cmRubiReverse, cmRubiAozora, cmRubiVlMarkupOrAozora,
                                 cmRubiMenu, cmDecoPopupMenu, cmBotenMenu};
    // Reading down a column shows what a command depends on: cmRubiReverse follows the own tags
    // only, cmRubiAozora needs the Aozora or a novel notation, and cmBotenMenu is on for own tags
    // and, among the sites listed, for nlkKakuyomu alone.
    const struct {
        const char* Name;
        bool Own, Aozora, Novel;
        TNovelKind Site;
        bool Enabled[7];
    } Rows[] = {
        {"own tags", true, false, false, nlkNarou, {true, true, false, true, true, true, true}},
        {"own tags and Aozora", true, true, false, nlkNarou, {true, true, true, true, true, true, true}},
        {"Aozora alone", false, true, false, nlkNarou, {true, false, true, true, true, true, false}},
        {"なろう", false, false, true, nlkNarou, {true, false, true, true, true, true, false}},
        {"カクヨム", false, false, true, nlkKakuyomu, {true, false, true, true, true, true, true}},
        {"pixiv", false, false, true, nlkPixiv, {true, false, true, true, true, true, false}},
        {"a site without ruby", false, false, true, nlkMonogatary, {false, false, false, false, false, false, false}},
        {"no notation", false, false, false, nlkNarou, {false, false, false, false, false, false, false}},
    };
    StatusWindow X("漢字の話。");
    X.At(1, 0);
    for (const auto& R : Rows) {
        // Each row runs twice, and a pane that cannot be edited turns every column off. StopEdit
        // is written on both turns, so the read-only turn does not leak into the next row.
        for (const bool ReadOnly : {false, true}) {
            RWorkStyle& S = X.Work().WorkStyle;
            S.VlMarkupEnable = R.Own;
            S.AozoraMarkupEnable = R.Aozora;
            S.NovelMarkupEnable = R.Novel;
            S.NovelKind = R.Site;
            // The pane keeps its notations a second time in MarkupStatus. The style fields are
            // written directly here, so the same values are passed on by hand; otherwise the two
            // would disagree and the row would test a mixture.
            X.Work().Now.MarkupStatus.Reflect(R.Own, R.Aozora, R.Novel, R.Site);
            X.Work().Now.StopEdit = ReadOnly;
            for (size_t I = 0; I < std::size(Commands); ++I)
                EXPECT_EQ(X.Status(Commands[I]).Enabled, R.Enabled[I] && !ReadOnly)
                    << R.Name << " " << Name(Commands[I]) << (ReadOnly ? " read-only" : "");
        }
    }
}

// Paragraph commands write own tags, and a page break the Aozora note too: where the pane reads
// neither, they are grey, so no tag ends up standing in the text.
TEST(CommandStatus, ParagraphCommandsWhereThePanesNotationCanWriteThem) {
    // Again the column order of Enabled. The first two are the page break commands, the only ones
    // that stay on in the row with Aozora alone; a novel site's notation enables none of the nine.
    const TCommand Commands[] = {cmKaiPageInput, cmKaiPageDelete, cmInputSeparator, cmInputSeparatorDialog,
                                 cmIndentInc, cmTopIndentDec, cmJizumeHankakuLength, cmAlignmentCenter,
                                 cmAlignmentRight};
    const struct {
        const char* Name;
        bool Own, Aozora, Novel;
        bool Enabled[9];
    } Rows[] = {
        {"own tags", true, false, false, {true, true, true, true, true, true, true, true, true}},
        {"Aozora alone", false, true, false, {true, true, false, false, false, false, false, false, false}},
        {"なろう", false, false, true, {false, false, false, false, false, false, false, false, false}},
        {"no notation", false, false, false, {false, false, false, false, false, false, false, false, false}},
    };
    StatusWindow X("一行目。\n二行目。");
    X.At(1, 0);
    for (const auto& R : Rows) {
        RWorkStyle& S = X.Work().WorkStyle;
        S.VlMarkupEnable = R.Own;
        S.AozoraMarkupEnable = R.Aozora;
        S.NovelMarkupEnable = R.Novel;
        // All the rows name the same site, because what differs between them is the notation and
        // not which site is chosen.
        X.Work().Now.MarkupStatus.Reflect(R.Own, R.Aozora, R.Novel, nlkNarou);
        for (size_t I = 0; I < std::size(Commands); ++I)
            EXPECT_EQ(X.Status(Commands[I]).Enabled, R.Enabled[I]) << R.Name << " " << Name(Commands[I]);
    }
}

// Writing-support items: edit and delete need an item, moves two items and room to move.
TEST(CommandStatus, WritingSupportByItemsAndSelectedLine) {
    StatusWindow X;
    // With the list still empty, adding and opening the synopsis are possible, while whatever acts
    // on an existing item is off.
    EXPECT_TRUE(X.Status(cmCharactorAdd).Enabled);
    EXPECT_TRUE(X.Status(cmSynopsisOpen).Enabled);
    EXPECT_FALSE(X.Status(cmCharactorDel).Enabled);
    EXPECT_FALSE(X.Status(cmCharactorEditMenu).Enabled);
    TWritingSupportList* L = X.Win->GetWritingSupportList(sbCharacter);
    // An assertion that ends the test, because the pointer is dereferenced on the next line.
    ASSERT_NE(L, nullptr);
    L->AddItem(u"■ 太郎\r\n\r\n20250101000000,0\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(X.Status(cmCharactorDel).Enabled);
    EXPECT_FALSE(X.Status(cmCharactorMoveMenu).Enabled);
    EXPECT_FALSE(X.Status(cmLibraryDel).Enabled) << "another kind's list";
    L->AddItem(u"■ 花子\r\n\r\n20250101000000,0\r\n\r\n\r\n\r\n");
    const struct {
        int32_t Selected;
        bool Top, Up, Down, Bottom;
    } Rows[] = {{0, false, false, true, true}, {1, true, true, false, false}};
    for (const auto& R : Rows) {
        X.Win->Now.SidebarSelectViewLineNo = R.Selected;
        EXPECT_TRUE(X.Status(cmCharactorMoveMenu).Enabled);
        EXPECT_EQ(X.Status(cmCharactorTop).Enabled, R.Top) << R.Selected;
        EXPECT_EQ(X.Status(cmCharactorUp).Enabled, R.Up) << R.Selected;
        EXPECT_EQ(X.Status(cmCharactorDown).Enabled, R.Down) << R.Selected;
        EXPECT_EQ(X.Status(cmCharactorBottom).Enabled, R.Bottom) << R.Selected;
    }
}

// Links by what lies at the caret; AI prompts by what they ask for.
TEST(CommandStatus, LinksAndAiPrompts) {
    StatusWindow X("見て https://example.com/a か a@example.jp まで");
    // Positions in the text: the web address starts at element 4 and is 21 characters long, so 8
    // lies inside it, and the mail address starts at 28. Element 1 is plain text. The link menu is
    // on for either kind, the two commands each for their own.
    const struct {
        int32_t At;
        bool Menu, Url, Mail;
    } Rows[] = {{1, false, false, false}, {8, true, true, false}, {28, true, false, true}};
    for (const auto& R : Rows) {
        X.At(R.At, 0);
        EXPECT_EQ(X.Status(cmLinkMenu).Enabled, R.Menu) << R.At;
        EXPECT_EQ(X.Status(cmExecuteUrl).Enabled, R.Url) << R.At;
        EXPECT_EQ(X.Status(cmExecuteMail).Enabled, R.Mail) << R.At;
    }
    // The list is emptied first so that the numbered commands cmExecuteAi1 and cmExecuteAi2 meet
    // the two prompts added here, in this order.
    AppOption().AiPromptTexts.Clear();
    AppOption().AiPromptTexts.Add(u"要約|＃＃＃を要約して");
    AppOption().AiPromptTexts.Add(u"意味|＊＊＊の意味");
    X.At(1, 0);
    EXPECT_TRUE(X.Status(cmExecuteAi1).Enabled);
    // With no selection the first prompt, written with ＃＃＃, shows the note that it takes the whole
    // text.
    EXPECT_EQ(StringToUtf8(X.Status(cmExecuteAi1).Caption), "（※全文対象）");
    X.Work().Select->SelectStartEndStringPoint({1, 0}, {2, 0});
    // Compared with GetAiCaption instead of a fixed string: the test settles that the two selected
    // characters 見て are passed on, and leaves the exact wording to that function.
    EXPECT_EQ(StringToUtf8(X.Status(cmExecuteAi1).Caption), StringToUtf8(AppOption().GetAiCaption(u"見て", false, 0)));
    EXPECT_TRUE(X.Status(cmExecuteAi2).Enabled);
    EXPECT_TRUE(X.Status(cmPopupMenuEditorBodySearchAi2).Enabled);
    EXPECT_FALSE(X.Status(cmExecuteAiStop).Enabled) << "no query runs";
}

// A long selection shows only its start in the web-search and AI captions: the menu keeps its
// width whatever the writer selected.
TEST(CommandStatus, SearchAndAiCaptionsShowTheSelectionsStart) {
    StatusWindow X("吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。");
    // Emptied for the same reason as the prompts below: the entry added next must be the first,
    // which is the one the commands numbered 1 show.
    AppOption().InternetSearchTexts.Clear();
    AppOption().InternetSearchTexts.Add(u"「＊＊＊」を検索|https://example.com/?q=＊＊＊");
    AppOption().AiPromptTexts.Clear();
    AppOption().AiPromptTexts.Add(u"「＊＊＊」の意味|＊＊＊の意味");
    // Selects 29 of the text's 33 characters, far more than the captions have room for.
    X.Work().Select->SelectStartEndStringPoint({1, 0}, {30, 0});
    const String Start = X.Work().Select->GetSelectTextOrCaretWordTextLimitCharCount(6);
    // The expected captions below are built from Start, so its value is fixed here first;
    // otherwise a wrong cut would appear on both sides of the comparison and pass. A limit of 6
    // leaves five characters and three dots.
    ASSERT_EQ(StringToUtf8(Start), "吾輩は猫で...");
    // The text before the bar in each list entry is the caption, and ＊＊＊ in it is replaced by the
    // shortened selection. Of the two popup entries only the AI one gets words added after it.
    const struct {
        TCommand Command;
        String Expected;
    } Rows[] = {
        {cmExecuteInternet1, u"「" + Start + u"」を検索"},
        {cmPopupMenuEditorBodySearchInternet, u"「" + Start + u"」を検索"},
        {cmExecuteAi1, u"「" + Start + u"」の意味"},
        {cmPopupMenuEditorBodySearchAi1, u"「" + Start + u"」の意味をAIに問い合わせ"},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(StringToUtf8(X.Status(R.Command).Caption), StringToUtf8(R.Expected)) << Name(R.Command);
}

// Page numbers are worded by paper or edit view and need their margins and their side shown.
TEST(CommandStatus, PageNumbersByPaperMarginsAndSide) {
    StatusWindow X;
    TWork& W = X.Work();
    // Both margin flags are on, so switching between paper and edit view in the loop changes the
    // wording but not what is enabled. The header number is shown and the footer number is not,
    // which separates the two font size entries.
    W.WorkStyle.PageMarginVisible = true;
    W.WorkStyle.EditMarginVisible = true;
    W.WorkStyle.PageNombreHeaderVisible = true;
    W.WorkStyle.PageNombreFooterVisible = false;
    for (const bool Paper : {true, false}) {
        W.Now.PaperVisible = Paper;
        EXPECT_EQ(StringToUtf8(GetCommandCaption(X.Win, cmChangeWorkStyle_PageNombreHeaderVisible, 0)),
                  Paper ? "ページ上部ノンブル表示" : "編集画面上部ノンブル表示");
        EXPECT_EQ(StringToUtf8(GetCommandCaption(X.Win, cmChangeWorkStyle_PageMarginVisible, 0)),
                  Paper ? "ページ余白表示" : "編集画面余白表示");
        EXPECT_TRUE(X.Status(cmChangeWorkStyle_PageNombreHeaderVisible).Checked);
        EXPECT_TRUE(X.Status(cmChangeWorkStyle_PageNombreHeaderFontSizeRatio).Enabled);
        EXPECT_FALSE(X.Status(cmChangeWorkStyle_PageNombreFooterFontSizeRatio).Enabled);
        // The start number applies to the header and the footer alike, so one shown side is enough
        // to enable it.
        EXPECT_TRUE(X.Status(cmChangeWorkStyle_PageNombrePageNumberStartOffset).Enabled);
    }
    // The loop ended with PaperVisible false, so the edit view's margin flag is the one that
    // counts. PageMarginVisible is still true, yet the margin entry loses its tick, because in
    // this view it stands for the other flag.
    W.WorkStyle.EditMarginVisible = false;
    EXPECT_FALSE(X.Status(cmChangeWorkStyle_PageNombreHeaderFontSizeRatio).Enabled);
    EXPECT_FALSE(X.Status(cmChangeWorkStyle_PageMarginVisible).Checked);
}

// The style entry of the current style is checked; a built-in style's custom-style entries stay
// off until it differs from its defaults.
TEST(CommandStatus, StylesByTheCurrentStyle) {
    StatusWindow X;
    const TEditStyleList& Styles = AppOption().StyleList();
    int32_t Current = -1;
    // Finds the window's style by name among all the styles. The loop stops at the first match, as
    // Current is no longer negative then; if the name is missing it stays at -1 and the assertion
    // below ends the test.
    for (int32_t I = 0; I < Styles.AllStyleCount() && Current < 0; ++I)
        if (Styles.AllStyleIndexToStyleName(I) == X.Win->WinStyle.StyleName) Current = I;
    ASSERT_GE(Current, 0);
    EXPECT_TRUE(X.Status(cmChangeAppOption_StyleSelect, pmkMainMenu, Current).Checked);
    // Any other valid index will do: 1 if the current style is at 0, else 0.
    EXPECT_FALSE(X.Status(cmChangeAppOption_StyleSelect, pmkMainMenu, Current == 0 ? 1 : 0).Checked);
    // Compared with IsCustomized() and not with a fixed value, so the check holds whether or not
    // the style the window starts with differs from its defaults.
    EXPECT_EQ(X.Status(cmChangeAppOption_CustomStyleAdd).Enabled, X.Win->WinStyle.IsCustomized());
    EXPECT_FALSE(X.Status(cmChangeAppOption_CustomStyleDelete).Enabled) << "a built-in style";
}

// Alignment entries are worded by the writing direction of the pane.
TEST(CommandStatus, AlignmentCaptionsFollowTheWritingDirection) {
    const struct {
        TCommand Command;
        const char* Vertical;
        const char* Horizontal;
    } Rows[] = {
        {cmAlignmentLeft, "天付き", "左寄せ"},
        {cmAlignmentRight, "地付き", "右寄せ"},
        {cmJiyoseHankakuLength, "半角数指定して地寄せ", "半角数指定して右寄せ"},
        {cmInLineJiyoseCharLength, "行の途中から地寄せ文字数", "行の途中から右寄せ文字数"},
    };
    StatusWindow X;
    for (const bool Vertical : {true, false}) {
        // Only the field is written, with no new layout in between, so the captions must come from
        // the pane's current style at the moment of asking.
        X.Work().WorkStyle.Vertical = Vertical;
        for (const auto& R : Rows)
            EXPECT_EQ(StringToUtf8(X.Status(R.Command).Caption), Vertical ? R.Vertical : R.Horizontal) << Name(R.Command);
    }
}

// The document's encoding, regular-list membership, deadlines, tabs and notes.
TEST(CommandStatus, DocumentEncodingRegularDeadlinesTabsAndNotes) {
    StatusWindow X;
    TEditTextFile* Doc = X.Win->CurrentTextFile;
    ASSERT_NE(Doc, nullptr);
    Doc->EncodeKind = etUTF8N;
    // The entries of the encoding submenu count from 0, and the index is the encoding's enum value
    // less one. A change in the order of that enum therefore has to be matched by the submenu.
    EXPECT_TRUE(X.Status(cmFileEncodeReopen, pmkMainMenu, etUTF8N - 1).Checked);
    EXPECT_FALSE(X.Status(cmFileEncodeReopen, pmkMainMenu, etUTF8 - 1).Checked);

    // Emptied so that membership depends only on the line below that adds this document. Of the
    // two entries exactly one is enabled at a time: add while the file is not in the list, remove
    // once it is.
    AppOption().FileRegularTexts.Clear();
    EXPECT_TRUE(X.Status(cmFileRegularAdd).Enabled);
    EXPECT_FALSE(X.Status(cmFileRegularDel).Enabled);
    // The list is keyed by the full path with its extension, so the document is entered under that
    // name.
    AppOption().AddRegularFile(Doc->FileNameWithPathWithExt());
    EXPECT_FALSE(X.Status(cmFileRegularAdd).Enabled);
    EXPECT_TRUE(X.Status(cmFileRegularDel).Enabled);

    EXPECT_FALSE(X.Status(cmChangeFileOption_DeadlineClear).Enabled);
    // One deadline is enough to enable the clear entry, while each kind's tick looks at its own
    // field: the character count is set here and the date stays empty.
    Doc->Option()->DocumentDeadlineCharCount = 4000;
    EXPECT_TRUE(X.Status(cmChangeFileOption_DeadlineCharCount).Checked);
    EXPECT_FALSE(X.Status(cmChangeFileOption_DeadlineDate).Checked);
    EXPECT_TRUE(X.Status(cmChangeFileOption_DeadlineClear).Enabled);

    // The document's auto-save switch: the command flips it and the entry's tick follows.
    Doc->Option()->AutoSave = false;
    EXPECT_TRUE(X.Status(cmChangeFileOption_FileAutoSaveEnable, pmkFileTab).Enabled);
    EXPECT_FALSE(X.Status(cmChangeFileOption_FileAutoSaveEnable, pmkFileTab).Checked);
    // Runs the command itself and not just the query, so a command and a tick that used different
    // fields would be found out. The second run turns the switch off again.
    ExecuteCommand(X.Win, cmChangeFileOption_FileAutoSaveEnable);
    ASSERT_TRUE(Doc->Option()->AutoSave);
    EXPECT_TRUE(X.Status(cmChangeFileOption_FileAutoSaveEnable, pmkFileTab).Checked);
    ExecuteCommand(X.Win, cmChangeFileOption_FileAutoSaveEnable);
    EXPECT_FALSE(X.Status(cmChangeFileOption_FileAutoSaveEnable, pmkFileTab).Checked);

    EXPECT_FALSE(X.Status(cmFileTabMoveMenu).Enabled) << "one tab";
    // The new document becomes the second and current tab, so it can move to the front or one
    // place back but not further on.
    X.Win->EditFile->NewFile();
    EXPECT_TRUE(X.Status(cmFileTabMoveTop).Enabled);
    EXPECT_TRUE(X.Status(cmFileTabMovePrev).Enabled);
    EXPECT_FALSE(X.Status(cmFileTabMoveNext).Enabled);
    EXPECT_FALSE(X.Status(cmFileTabMoveBottom).Enabled);
    // Goes back to the first tab. Work() looks the pane up anew, so the note checks below run on
    // the first document's pane.
    X.Win->EditFile->ChangeFileIndex(0);

    X.Work().WorkStyle.NoteEnable = false;
    EXPECT_FALSE(X.Status(cmNoteMarkPosition, pmkMainMenu, 0).Enabled);
    EXPECT_FALSE(X.Status(cmNoteEnable).Checked);
    X.Work().WorkStyle.NoteEnable = true;
    // The entry's index is the position's enum value, so 1 is ticked and 0 is not.
    X.Work().WorkStyle.NotemarkPosition = TNotemarkPosition(1);
    EXPECT_TRUE(X.Status(cmNoteMarkPosition, pmkMainMenu, 1).Checked);
    EXPECT_FALSE(X.Status(cmNoteMarkPosition, pmkMainMenu, 0).Checked);
    EXPECT_FALSE(X.Status(cmInputNote).Enabled) << "nothing selected";
}

// Style-tab entries are worded by the tab in question: the clicked one while the style tab's menu
// is used, else the current one; moves need room on that side.
TEST(CommandStatus, StyleTabEntriesByTheTabInQuestion) {
    StatusWindow X;
    const String Current = X.Win->WinStyle.StyleName;
    TTabStyleList& Tabs = AppOption().StyleTabList();
    // Tabs refers to the application's own list, so these lines really rebuild the tabs: another
    // style at index 0, the current one at index 1.
    Tabs.Clear();
    Tabs.AddStyleName(u"別のスタイル");
    Tabs.AddStyleName(Current);
    X.Win->Now.ShowStyleTab = true;
    // -1 says that no tab was clicked, so the entries speak of the window's current style, which
    // is the second and last tab: it can move to the top but not to the next place.
    X.T.App->StyleTabIndexForPopupMenu = -1;
    const std::string Quoted = "\"" + StringToUtf8(Current) + "\"";
    EXPECT_EQ(StringToUtf8(X.Status(cmChangeAppOption_StyleTabRemoveStyle).Caption), Quoted + " をスタイルタブから外す");
    EXPECT_EQ(StringToUtf8(X.Status(cmChangeAppOption_StyleTabMoveTop).Caption), Quoted + " タブを先頭へ");
    EXPECT_TRUE(X.Status(cmChangeAppOption_StyleTabMoveTop).Enabled) << "the current tab is the second";
    EXPECT_FALSE(X.Status(cmChangeAppOption_StyleTabMoveNext).Enabled);
    // Opened on the first tab.
    X.T.App->StyleTabIndexForPopupMenu = 0;
    EXPECT_EQ(StringToUtf8(X.Status(cmChangeAppOption_StyleTabMoveMenu, pmkStyleTab).Caption), "\"別のスタイル\" タブを移動する");
    EXPECT_FALSE(X.Status(cmChangeAppOption_StyleTabMovePrev, pmkStyleTab).Enabled);
    EXPECT_TRUE(X.Status(cmChangeAppOption_StyleTabMoveBottom, pmkStyleTab).Enabled);
    X.T.App->StyleTabIndexForPopupMenu = -1;
    // The style is still in the list here; hiding the tab row alone is enough to switch the entry
    // off.
    X.Win->Now.ShowStyleTab = false;
    EXPECT_FALSE(X.Status(cmChangeAppOption_StyleTabRemoveStyle).Enabled);
}

// The outline bar's node toggle reads the heading on the bar's selected line; level moves need a
// kind with levels; the check commands the outline bar shown.
TEST(CommandStatus, OutlineNodeCommandsReadTheSelectedHeading) {
    StatusWindow X("□A\n□□B\n□C\n");
    TWork& W = X.Work();
    // These assertions fix what the table relies on: a starting style with the outline on and
    // headings ranked by level, and all three headings analysed. If they fail, the rows below
    // would say nothing.
    ASSERT_TRUE(W.WorkStyle.OutlineEnable);
    ASSERT_EQ(W.WorkStyle.OutlineKind, okLevelHeader);
    ASSERT_GE(W.Analyze->HeadingInfoList()->Count(), 3);
    X.Win->Now.OutlinebarTreeEnable = true;
    const struct {
        int32_t Selected;
        bool Enabled;
    } Rows[] = {{0, true}, {1, false}, {2, false}, {-1, false}};
    for (const auto& R : Rows) {
        X.Win->Now.SidebarSelectViewLineNo = R.Selected;
        EXPECT_EQ(X.Status(cmOutlinebarNodeOpenCloseToggle).Enabled, R.Enabled) << R.Selected;
    }
    EXPECT_TRUE(X.Status(cmNodeLevelUp).Enabled);
    // Numbered headings have no level to raise, so the command goes off although the outline and
    // the text are unchanged.
    W.WorkStyle.OutlineKind = okNumberHeader;
    EXPECT_FALSE(X.Status(cmNodeLevelUp).Enabled);
    X.Win->Now.ShowOutlinebar = false;
    EXPECT_FALSE(X.Status(cmHeadingCheckExecute).Enabled);
    X.Win->Now.ShowOutlinebar = true;
    EXPECT_TRUE(X.Status(cmHeadingCheckExecute).Enabled);
}

// An option row is enabled only while its group's switch is on (or its view condition holds):
// each row turns its condition off, then on.
TEST(CommandStatus, OptionRowsEnabledByTheirGroupSwitch) {
    using FSwitch = void (*)(StatusWindow&, bool);
    const struct {
        TCommand Command;
        FSwitch Switch;
    } Rows[] = {
        {cmChangeWorkStyle_FindFontTextColor, [](StatusWindow& X, bool On) { X.Work().WorkStyle.FindFontEnable = On; }},
        {cmChangeWorkStyle_FindOnCaretFontBackColor,
         [](StatusWindow& X, bool On) {
             // Where a row depends on two switches, the outer one is set to true in both calls, so
             // that only the inner one makes the difference. The later rows with two or three
             // assignments follow the same pattern.
             X.Work().WorkStyle.FindFontEnable = true;
             X.Work().WorkStyle.FindOnCaretFontEnable = On;
         }},
        {cmChangeWorkStyle_SerifuFontTextColor, [](StatusWindow& X, bool On) { X.Work().WorkStyle.SerifuFontEnable = On; }},
        {cmChangeWorkStyle_RubiFontSizeRatio, [](StatusWindow& X, bool On) { X.Work().WorkStyle.VlMarkupEnable = On; }},
        {cmChangeWorkStyle_RubiFontName,
         [](StatusWindow& X, bool On) {
             X.Work().WorkStyle.VlMarkupEnable = true;
             // Inverted, because this option says that ruby uses the body's font: while it is on,
             // a font of its own cannot be chosen.
             X.Work().WorkStyle.RubiFontSameNormalFont = !On;
         }},
        {cmChangeWorkStyle_RubiTextColor,
         [](StatusWindow& X, bool On) {
             X.Work().WorkStyle.VlMarkupEnable = true;
             X.Work().WorkStyle.RubiTextSameColorEnable = !On;
         }},
        // The kanbun text colour does not wait for its same-colour switch.
        {cmChangeWorkStyle_KanbunTextColor,
         [](StatusWindow& X, bool On) {
             X.Work().WorkStyle.KanbunTextSameColorEnable = true;
             X.Work().WorkStyle.VlMarkupEnable = On;
         }},
        {cmChangeWorkStyle_SymbolTabKind, [](StatusWindow& X, bool On) { X.Work().WorkStyle.SymbolTabVisible = On; }},
        {cmChangeWorkStyle_LineNoFontSizeRatio, [](StatusWindow& X, bool On) { X.Work().WorkStyle.LineNoVisible = On; }},
        {cmChangeWorkStyle_BookmarkLineNoKind, [](StatusWindow& X, bool On) { X.Work().WorkStyle.BookmarkLineNoVisible = On; }},
        {cmChangeWorkStyle_FreeCaretColor, [](StatusWindow& X, bool On) { X.Work().WorkStyle.FreeCaretEnable = On; }},
        {cmChangeWorkStyle_ImeCaretColor, [](StatusWindow&, bool On) { AppOption().ImeTrueInline = On; }},
        {cmChangeWorkStyle_AllScrollbarBarColor,
         [](StatusWindow& X, bool On) { X.Work().WorkStyle.AllScrollbarColorIsStyleColor = !On; }},
        {cmChangeWorkStyle_BodyScrollbarVerticalVisible,
         [](StatusWindow& X, bool On) { X.Work().WorkStyle.BodyScrollbarVisibleAuto = !On; }},
        {cmChangeWorkStyle_ScenarioLineCountOfPage,
         [](StatusWindow& X, bool On) { X.Work().WorkStyle.OutlineKind = On ? okDaihon : okLevelHeader; }},
        {cmChangeWorkStyle_SerifuKakko, [](StatusWindow& X, bool On) { X.Work().WorkStyle.SerifuTriggerKind = TSerifuTriggerKind(On ? 0 : 1); }},
        {cmChangeWorkStyle_SerifuDivider, [](StatusWindow& X, bool On) { X.Work().WorkStyle.SerifuTriggerKind = TSerifuTriggerKind(On ? 1 : 0); }},
        {cmChangeWorkStyle_TogakiIndentHankakuLength,
         [](StatusWindow& X, bool On) { X.Work().WorkStyle.TogakiIndentEnable = On; }},
        // Paper and view.
        {cmChangeWorkStyle_PaperArrangeVertical, [](StatusWindow& X, bool On) { X.Work().Now.PaperVisible = On; }},
        {cmChangeWorkStyle_ZoomWidth, [](StatusWindow& X, bool On) { X.Work().Now.PaperVisible = On; }},
        {cmChangeWorkStyle_DocumentInfoKindPaperCount, [](StatusWindow& X, bool On) { X.Work().Now.PaperVisible = On; }},
        {cmChangeWorkStyle_PageRollEnable, [](StatusWindow& X, bool On) { X.Work().Now.PaperVisible = !On; }},
        {cmChangeWorkStyle_EditPageSeparatorVisible, [](StatusWindow& X, bool On) { X.Work().Now.PaperVisible = !On; }},
        {cmChangeWorkStyle_KaiPageEnable,
         [](StatusWindow& X, bool On) {
             // Page rolling belongs to the edit view, so paper is switched off explicitly; rows
             // before this one leave PaperVisible in either state.
             X.Work().Now.PaperVisible = false;
             X.Work().WorkStyle.PageRollEnable = On;
         }},
        {cmChangeWorkStyle_PrintStyleName, [](StatusWindow& X, bool On) { X.Work().WorkStyle.UsePrintStyle = On; }},
        {cmChangeWorkStyle_DarkModeStyleName, [](StatusWindow& X, bool On) { X.Win->WinStyle.DarkModeEnable = On; }},
        // The outline's own settings, with the outline on.
        {cmChangeWorkStyle_OutlineKindNumberHeaderPrevText,
         [](StatusWindow& X, bool On) { X.Work().WorkStyle.OutlineKind = On ? okNumberHeader : okLevelHeader; }},
        {cmChangeWorkStyle_HeadingBodyFontBold, [](StatusWindow& X, bool On) { X.Work().WorkStyle.HeadingBodyEnable = On; }},
        {cmChangeWorkStyle_HeadingFixLevelFontName,
         [](StatusWindow& X, bool On) {
             X.Work().WorkStyle.HeadingFixVisible = true;
             X.Work().WorkStyle.HeadingFixLevelVisible = On;
         }},
        {cmChangeWorkStyle_NodeOnlyModeFrameWidth, [](StatusWindow& X, bool On) { X.Work().WorkStyle.NodeOnlyMode = On; }},
        {cmOutlinebarLineNoKindChapter, [](StatusWindow& X, bool On) { X.Work().WorkStyle.OutlinebarLineNoVisible = On; }},
        {cmOutlinebarLineNoKindSceneNumber,
         [](StatusWindow& X, bool On) {
             // Scene numbers need the line numbers of the outline bar and also a pane that counts
             // as a scenario; only the second condition is varied.
             X.Work().WorkStyle.OutlinebarLineNoVisible = true;
             X.Work().Now.IsScenario = On;
         }},
        // Application options.
        {cmChangeAppOption_MainMenubarDateKind1, [](StatusWindow&, bool On) { AppOption().MainMenubarVisible = On; }},
        {cmChangeAppOption_MainMenubarClockVisible,
         [](StatusWindow&, bool On) {
             AppOption().MainMenubarVisible = true;
             AppOption().MainMenubarDateVisible = On;
         }},
        {cmChangeAppOption_MainMenubarClockKind2,
         [](StatusWindow&, bool On) {
             AppOption().MainMenubarVisible = AppOption().MainMenubarDateVisible = true;
             AppOption().MainMenubarClockVisible = On;
         }},
        {cmChangeAppOption_FileTabClickKindForDocumentInfo,
         [](StatusWindow&, bool On) { AppOption().FileTabClickKindForDocumentInfoEnable = On; }},
        {cmChangeAppOption_ToolbarOnFileTab, [](StatusWindow&, bool On) { AppOption().ToolbarVisible = On; }},
        {cmChangeAppOption_ZoomSliderOnToolbar,
         [](StatusWindow&, bool On) {
             // Both the slider and the toolbar have to be visible before the place can matter. The
             // entry then goes off while the toolbar sits on the file tab row, hence the inversion
             // on the next line.
             AppOption().ZoomSliderVisible = AppOption().ToolbarVisible = true;
             AppOption().ToolbarOnFileTab = !On;
         }},
        {cmChangeAppOption_FindInputOnStatusbar,
         [](StatusWindow&, bool On) {
             AppOption().FindInputVisible = true;
             AppOption().StatusbarVisible = On;
         }},
        {cmChangeAppOption_DocumentInfoOnFileTab, [](StatusWindow&, bool On) { AppOption().DocumentInfoVisible = On; }},
        {cmChangeAppOption_StyleTabAllVisible, [](StatusWindow&, bool On) { AppOption().StyleTabVisible = On; }},
        {cmChangeAppOption_Oyayubi, [](StatusWindow&, bool On) { AppOption().ImeTrueInline = On; }},
        {cmChangeAppOption_InputCharCountOneDayMessageDialogMinCharCount,
         [](StatusWindow&, bool On) { AppOption().InputCharCountOneDayEnable = On; }},
        {cmChangeWorkStyle_DocumentInfoKindInputCharCountOneDay,
         [](StatusWindow&, bool On) { AppOption().InputCharCountOneDayEnable = On; }},
        {cmChangeWorkStyle_DocumentInfoKindGenkoPaperCount, [](StatusWindow& X, bool On) { X.Work().Now.IsGengko = On; }},
        {cmChangeWorkStyle_DocumentInfoKindScenarioTime, [](StatusWindow& X, bool On) { X.Work().Now.IsScenario = On; }},
        {cmChangeWorkStyle_DocumentInfoKindDate,
         [](StatusWindow& X, bool On) {
             // An empty RDate means that no deadline is set, so the off case also removes the date
             // that an earlier call put in.
             X.Win->EditFile->GetTextFile()->Option()->DocumentDeadlineDate = On ? RDate{2027, 1, 5} : RDate{};
         }},
        {cmChangeAppOption_ZoomSliderNumberVisible, [](StatusWindow& X, bool On) { X.Win->Now.ShowZoomSlider = On; }},
        {cmChangeAppOption_FindInputFontName,
         [](StatusWindow& X, bool On) { X.Win->Now.ShowFindInput = X.Win->Now.ShowFindbar = On; }},
        {cmChangeAppOption_FileGroupAddPathClear,
         [](StatusWindow&, bool On) {
             // Emptied in both cases, so the list holds exactly one path when on, however often
             // the switch has run.
             AppOption().FilebarGroupAddPathTexts.Clear();
             if (On) AppOption().FilebarGroupAddPathTexts.Add(u"/tmp");
         }},
        {cmChangeAppOption_ToolbarClear,
         [](StatusWindow&, bool On) {
             // The clear entry looks at the content and not at a flag: a toolbar equal to the
             // default has nothing to reset, while any other list of commands, such as the two
             // named here, enables it.
             AppOption().ToolbarCommandNameTexts.SetCommaText(On ? String(u"FileSave,Cut") : String(ToolbarDefaultOnFileTab));
         }},
    };
    // One window serves all the rows, so each leaves its settings to the next; the scenario row,
    // for example, leaves the outline kind at okDaihon until another row changes it. A new row
    // must therefore set every condition it depends on by itself.
    StatusWindow X;
    X.Work().WorkStyle.OutlineEnable = true;
    for (const auto& R : Rows) {
        // Off comes first, so the enabled state seen afterwards is known to be brought about by
        // the switch and not left over from an earlier row.
        R.Switch(X, false);
        EXPECT_FALSE(X.Status(R.Command).Enabled) << Name(R.Command) << " with its switch off";
        R.Switch(X, true);
        EXPECT_TRUE(X.Status(R.Command).Enabled) << Name(R.Command) << " with its switch on";
    }
}

// Kind entries are checked when the option equals the entry's value (a fixed one or the entry's
// index in its submenu), font names when the entry is the option's font.
TEST(CommandStatus, OptionRowsCheckTheirKindOrValue) {
    using FSet = void (*)(StatusWindow&);
    // Index is used only by entries that are picked from a submenu; rows for a fixed value pass 0.
    // Many rows come in pairs, one that must tick and one that must not, so an entry that is
    // ticked regardless would fail.
    const struct {
        const char* Why;
        TCommand Command;
        int32_t Index;
        FSet Set;
        bool Checked;
    } Rows[] = {
        {"zoom 200", cmChangeWorkStyle_Zoom200, 0, [](StatusWindow& X) { X.Work().WorkStyle.Zoom = 200; }, true},
        {"zoom 150 is not 200", cmChangeWorkStyle_Zoom200, 0, [](StatusWindow& X) { X.Work().WorkStyle.Zoom = 150; }, false},
        {"normal zoom without paper is 100 %", cmChangeWorkStyle_Zoom100, 0,
         [](StatusWindow& X) {
             // A zoom of 0 is the normal size. In the edit view that is the same as 100 %, so the
             // Zoom100 entry is ticked although the field does not hold 100.
             X.Work().WorkStyle.Zoom = 0;
             X.Work().Now.PaperVisible = false;
         },
         true},
        {"normal zoom on paper is not", cmChangeWorkStyle_Zoom100, 0,
         [](StatusWindow& X) {
             X.Work().WorkStyle.Zoom = 0;
             // On paper the normal zoom is not taken as 100 %, so the same 0 leaves the entry
             // without a tick.
             X.Work().Now.PaperVisible = true;
         },
         false},
        {"line space 0.4", cmChangeWorkStyle_LineSpaceRatio40, 0, [](StatusWindow& X) { X.Work().WorkStyle.LineSpaceRatio = 0.4f; }, true},
        {"line space 0.7 is not 0.4", cmChangeWorkStyle_LineSpaceRatio40, 0,
         [](StatusWindow& X) { X.Work().WorkStyle.LineSpaceRatio = 0.7f; }, false},
        {"a row that sets False checks False", cmChangeWorkStyle_PaperNotPortrait, 0,
         [](StatusWindow& X) { X.Work().WorkStyle.PaperPortrait = false; }, true},
        {"and not True", cmChangeWorkStyle_PaperNotPortrait, 0, [](StatusWindow& X) { X.Work().WorkStyle.PaperPortrait = true; }, false},
        {"outline kind", cmChangeWorkStyle_OutlineKindMarkup, 0, [](StatusWindow& X) { X.Work().WorkStyle.OutlineKind = okMarkup; }, true},
        {"a kind picked by index", cmChangeWorkStyle_SymbolTabKind, 2,
         [](StatusWindow& X) {
             X.Work().WorkStyle.SymbolTabVisible = true;
             X.Work().WorkStyle.SymbolTabKind = 2;
         },
         true},
        {"another index", cmChangeWorkStyle_SymbolTabKind, 1, [](StatusWindow& X) { X.Work().WorkStyle.SymbolTabKind = 2; }, false},
        {"an application kind", cmChangeAppOption_AppStartKind, 2, [](StatusWindow&) { AppOption().AppStartKind = TAppStartKind(2); }, true},
        {"the font at the index", cmChangeWorkStyle_NormalFontName, 3,
         [](StatusWindow& X) { X.Work().WorkStyle.NormalFontName = X.Win->GetFontNameList()->Strings(3); }, true},
        {"another font", cmChangeWorkStyle_NormalFontName, 2,
         [](StatusWindow& X) { X.Work().WorkStyle.NormalFontName = X.Win->GetFontNameList()->Strings(3); }, false},
        {"a page number's font", cmChangeWorkStyle_PageNombreFooterFontName, 3,
         [](StatusWindow& X) { X.Work().WorkStyle.PageNombreFooterFontName = X.Win->GetFontNameList()->Strings(3); }, true},
        {"read-only by the stopped editing", cmChangeWorkStyle_ReadOnly, 0, [](StatusWindow& X) { X.Work().Now.StopEdit = true; }, true},
        {"document information kind", cmChangeWorkStyle_DocumentInfoKindCharCount, 0,
         [](StatusWindow& X) { X.Work().WorkStyle.DocumentInfoKind = dikCharCount; }, true},
        {"a part's place", cmChangeAppOption_ZoomSliderOnStatusbar, 0, [](StatusWindow&) { AppOption().ZoomSliderPlace = TPartsPlace(2); }, true},
        {"another place", cmChangeAppOption_ZoomSliderOnToolbar, 0, [](StatusWindow&) { AppOption().ZoomSliderPlace = TPartsPlace(2); }, false},
        {"the dark-mode style at the index", cmChangeWorkStyle_DarkModeStyleName, 1,
         [](StatusWindow& X) { X.Win->WinStyle.DarkModeStyleName = AppOption().StyleList().AllStyleIndexToStyleName(1); }, true},
        {"the caret flash by the system caret", cmChangeAppOption_CaretFlashTimerInterval, 0,
         [](StatusWindow&) { AppOption().SystemCaretEnable = true; }, true},
    };
    for (const auto& R : Rows) {
        // A new window for each row, unlike the test before, so no pane setting from one row can
        // cause the tick of another.
        StatusWindow X;
        // Outline and markup are switched on before Set runs, so a row can still override them and
        // need not repeat them.
        X.Work().WorkStyle.OutlineEnable = true;
        X.Work().WorkStyle.VlMarkupEnable = true;
        R.Set(X);
        EXPECT_EQ(X.Status(R.Command, pmkMainMenu, R.Index).Checked, R.Checked) << R.Why;
    }
}

// The wrap length entry is worded by the length and checked for a fixed length.
TEST(CommandStatus, WrapLengthEntryShowsTheLength) {
    StatusWindow X;
    X.Work().WorkStyle.WrapKind = wrLength;
    X.Work().WorkStyle.WrapHankakuLength = 60;
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_WrapHankakuLength).Checked);
    EXPECT_EQ(StringToUtf8(X.Status(cmChangeWorkStyle_WrapHankakuLength).Caption), "半角数で指定（60桁）");
    // The length of 60 stays in the style, but automatic wrapping does not use it, so the tick
    // must follow WrapKind and not the length.
    X.Work().WorkStyle.WrapKind = wrAuto;
    EXPECT_FALSE(X.Status(cmChangeWorkStyle_WrapHankakuLength).Checked);
}

// Window headings act on the caret's paragraph: editable, nothing selected. An empty node gets a
// line only in node-only mode.
TEST(CommandStatus, WindowHeadingsAndEmptyNode) {
    StatusWindow X("[=ii0|-1|2|2]□A\n□B\nb\n");
    X.Work().WorkStyle.VlMarkupEnable = true;
    // The tag in front takes up 13 characters, so element 14 is the □ that begins the visible
    // paragraph.
    X.At(14, 0);
    EXPECT_TRUE(X.Status(cmMadomidashiCharLength).Enabled);
    EXPECT_TRUE(X.Status(cmMadomidashiFontScaleBig2).Checked) << "the scale of the caret's paragraph tag";
    EXPECT_FALSE(X.Status(cmMadomidashiFontScaleNormal).Checked);
    // The third line, b, carries no tag. The normal scale is not ticked there either, unlike the
    // normal font size, which is ticked outside every run.
    X.At(1, 2);
    EXPECT_FALSE(X.Status(cmMadomidashiFontScaleNormal).Checked) << "a paragraph without a tag";
    X.Work().Select->SelectStartEndStringPoint({1, 0}, {2, 0});
    EXPECT_FALSE(X.Status(cmMadomidashiCharLength).Enabled);
    // The selection is dropped before editing is stopped, so each of the two reasons for a grey
    // entry is tested alone. Editing is allowed again afterwards, for the node checks.
    X.Work().Select->SetSelected(false);
    X.Work().Now.StopEdit = true;
    EXPECT_FALSE(X.Status(cmMadomidashiFontScaleBig1).Enabled);
    X.Work().Now.StopEdit = false;

    EXPECT_FALSE(X.Status(cmNodeEmptyInputLine).Enabled);
    // With the fixed heading shown a node's heading line is edited there, so a node of a heading
    // alone holds no line.
    X.Work().WorkStyle.OutlineEnable = X.Work().WorkStyle.NodeOnlyMode = X.Work().WorkStyle.HeadingFixVisible = true;
    // The style fields were written directly, so the window is told to take them over before the
    // shown range is worked out.
    X.Win->ReflectWorkStyle(&X.Work(), true, false, false, true, false, 0);
    // Limits the editor to the first node. The heading A is followed at once by B, so nothing is
    // left once the heading line is taken out; the second node has the line b, and there the
    // command is off.
    X.Work().StartEnd->RefreshEditStartEnd(0);
    EXPECT_TRUE(X.Status(cmNodeEmptyInputLine).Enabled) << "the first heading's node holds no line";
    X.Work().StartEnd->RefreshEditStartEnd(1);
    EXPECT_FALSE(X.Status(cmNodeEmptyInputLine).Enabled);
}

// A pane whose document is still being put into it (the toolbar refreshes while a document
// loads): every command answers, the save entries disabled.
TEST(CommandStatus, EveryCommandAnswersForAPaneWithoutItsDocument) {
    StatusWindow X;
    // Kept so that the document can be put back at the end of the test, before the fixture is torn
    // down.
    TEditTextFile* Doc = X.Work().TextFile;
    X.Work().TextFile = nullptr;
    for (int32_t id = 0; id < TCommandCount; ++id) {
        const TCommand C = TCommand(id);
        SCOPED_TRACE(Name(C));
        // The results are dropped on purpose: the loop only requires that each query returns
        // without following the null document. It asks for two owners because the answer depends
        // on the owner as well.
        for (TMenuOwnerKind Owner : {pmkMainMenu, pmkToolbar}) X.Status(C, Owner);
    }
    EXPECT_FALSE(X.Status(cmFileSaveAs, pmkToolbar).Enabled);
    EXPECT_FALSE(X.Status(cmFileSave, pmkToolbar).Enabled);
    // With the document back, the same query gives true, which shows that its absence was the
    // reason for the disabled entry.
    X.Work().TextFile = Doc;
    EXPECT_TRUE(X.Status(cmFileSaveAs, pmkToolbar).Enabled);
}
