// How commands stand in a window: enabled, checked and state-dependent captions, as tables.
#include <gtest/gtest.h>

#include <string>

#include "ShellTestApp.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandStatus.h"
#include "shell/Edit_Key.h"

namespace {

std::string Name(TCommand C) { return StringToUtf8(CommandToName(C)); }

struct StatusWindow {
    StatusWindow() {
        T.Start({T.User.Document("第一章.txt", "吾輩は猫である。")});
        Win = T.Main->Win();
        Win->Now.Pain = pnBody;
        MenuOwnerKind = pmkMainMenu;
    }
    TWork& Work() const { return *Win->FocusWork(); }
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
        {cmOutlinebar, {true, true, true, false}},
        {cmChangeWorkStyle_Vertical, {true, true, true, false}},
        {cmFileClose, {true, true, true, true}},
    };
    for (int S = stPlain; S <= stNoPane; ++S) {
        StatusWindow X;
        if (S >= stSelected && S <= stReadOnly) X.Work().Select->SelectStartEndStringPoint({1, 0}, {3, 0});
        if (S == stReadOnly) X.Work().Now.StopEdit = true;
        if (S == stNoPane) X.Win->FFocusWorkPain = wpSub2;
        for (const auto& R : Rows) {
            // Without a pane the document still exists: only cmFileClose stays enabled.
            EXPECT_EQ(X.Status(R.Command).Enabled, R.Enabled[S]) << Name(R.Command) << " state " << S;
        }
    }
}

TEST(CommandStatus, CaptionsByPlaceAndState) {
    StatusWindow X;
    EXPECT_EQ(StringToUtf8(X.Status(cmFileClose).Caption), "\"第一章\" を閉じる");
    EXPECT_EQ(X.Status(cmFileClose, pmkFileTab).Caption, String());
    EXPECT_EQ(X.Status(cmFileCloseAll).Caption, String()) << "one window";
    EXPECT_EQ(StringToUtf8(X.Status(cmSelectAll, pmkBody).Caption), "すべて選択");
    EXPECT_EQ(X.Status(cmSelectAll).Caption, String());
    EXPECT_EQ(StringToUtf8(GetCommandCaption(X.Win, cmSelectAll, 0)), StringToUtf8(CommandItems()[cmSelectAll].Caption));
    // Worded by full screen, which the command toggles.
    EXPECT_EQ(StringToUtf8(X.Status(cmWindowFullScreenToggle).Caption), "全画面");
    X.T.Main->FullScreenToggle();
    EXPECT_EQ(StringToUtf8(X.Status(cmWindowFullScreenToggle).Caption), "全画面解除");
    EXPECT_EQ(StringToUtf8(X.Status(cmWindowFullScreenToggle).Icon), "\uE73F");
    X.T.Main->FullScreenToggle();
    // Phrases: the caption before "|", at most 20 characters; a missing phrase is disabled.
    AppOption().PhraseTexts.Clear();
    AppOption().PhraseTexts.Add(u"あいうえおかきくけこさしすせそたちつてとな|本文");
    AppOption().PhraseTexts.Add(u"|挨拶");
    EXPECT_EQ(StringToUtf8(X.Status(cmPhrase1).Caption), "あいうえおかきくけこさしすせそたちつて...");
    EXPECT_EQ(StringToUtf8(X.Status(cmPhrase2).Caption), "|挨拶");
    EXPECT_FALSE(X.Status(cmPhrase3).Enabled);
    ExecuteCommand(X.Win, cmWindowAddFileNew);
    EXPECT_EQ(StringToUtf8(X.Status(cmFileCloseAll).Caption), "このウィンドウのすべての文書を閉じる") << "two windows";
}

// The bars are checked only in the main menu; on the toolbar and in popups never.
TEST(CommandStatus, BarsCheckedOnlyInTheMainMenu) {
    StatusWindow X;
    X.Win->Now.ShowSidebar = true;
    X.Win->Now.SidebarKind = sbOutline;
    EXPECT_TRUE(X.Status(cmOutlinebar).Checked);
    EXPECT_EQ(StringToUtf8(X.Status(cmOutlinebar).Caption), "アウトラインバー表示");
    EXPECT_FALSE(X.Status(cmBookmarkbar).Checked);
    for (TMenuOwnerKind Owner : {pmkBody, pmkToolbar, pmkActionbar}) {
        EXPECT_FALSE(X.Status(cmOutlinebar, Owner).Checked) << Owner;
        EXPECT_EQ(X.Status(cmOutlinebar, Owner).Caption, String()) << Owner;
    }
    bool Enabled = false, Checked = true;
    MenuOwnerKind = pmkMainMenu;
    GetCommandEnabledChecked(X.Win, cmOutlinebar, 0, Enabled, Checked);
    EXPECT_EQ(MenuOwnerKind, pmkToolbar);
    EXPECT_FALSE(Checked);
}

// Option rows are checked by the option they name, in its store.
TEST(CommandStatus, OptionRowsCheckedByTheirOption) {
    StatusWindow X;
    X.Work().WorkStyle.LineNoVisible = true;
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_LineNoVisible).Checked);
    X.Work().WorkStyle.LineNoVisible = false;
    EXPECT_FALSE(X.Status(cmChangeWorkStyle_LineNoVisible).Checked);
    AppOption().BookmarkbarLineNoVisible = true;
    EXPECT_TRUE(X.Status(cmBookmarkbarLineNoVisible).Checked);
    EXPECT_TRUE(X.Status(cmChangeAppOption_BookmarkbarLineNoVisible).Checked);
    // Shortcuts come with every status.
    EXPECT_EQ(X.Status(cmCopy).DefaultShortcut, TShortCut(scCtrl | 'C'));
}

TEST(CommandStatus, MarginsShownByPaper) {
    StatusWindow X;
    EXPECT_FALSE(MarginsShown(nullptr));
    TWork& W = X.Work();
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
    EXPECT_EQ(StringToUtf8(X.Status(cmFindCaretOrSelectWord, pmkBody).Caption), "\"吾輩\" を この文書内で検索");
    EXPECT_EQ(StringToUtf8(X.Status(cmFindCaretOrSelectWord).Caption), "\"吾輩\" を 検索");
    EXPECT_TRUE(X.Status(cmExecuteInternet1).Enabled);
}

// The outline settings and the node commands need the outline on; the outline switch only a pane.
TEST(CommandStatus, OutlineFamilyNeedsTheOutline) {
    StatusWindow X;
    X.Work().WorkStyle.OutlineEnable = false;
    for (TCommand C : {cmChangeWorkStyle_OutlinebarGraphVisible, cmChangeWorkStyle_HeadingFixVisible, cmNodeAdd,
                       cmChangeWorkStyle_OutlineKindLevelHeader})
        EXPECT_FALSE(X.Status(C).Enabled) << Name(C);
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_OutlineEnable).Enabled);
    EXPECT_FALSE(X.Status(cmChangeWorkStyle_OutlineEnable).Checked);
    X.Work().WorkStyle.OutlineEnable = true;
    X.Work().WorkStyle.HeadingFixVisible = true;
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_OutlineEnable).Checked);
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_HeadingFixVisible).Enabled);
    EXPECT_TRUE(X.Status(cmChangeWorkStyle_HeadingFixVisible).Checked);
    EXPECT_TRUE(X.Status(cmNodeAdd).Enabled);
    X.Work().Now.StopEdit = true;
    EXPECT_FALSE(X.Status(cmNodeAdd).Enabled);
}
