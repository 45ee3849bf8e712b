// The popups of the window's parts, opened by a right click on the part (the find input's by its
// left button): each lists its table or its bar's items, its entries take their state from the
// command status, a disabled entry runs nothing, and the tab popups act on the clicked tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestApp.h"
#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Parts_Sidebar.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/FormEvents.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Slider.h"
#include "parts/Parts_Tab.h"
#include "settings/Unit_TabStyleList.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_MenuTable.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Timer.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

TPoint Middle(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

struct PopupWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    TEditParts* Parts = nullptr;
    explicit PopupWindow(const std::vector<std::string>& Names = {"a.txt"}, const std::string& Text = "吾輩は猫である。\n") {
        std::vector<String> Docs;
        for (const std::string& N : Names) Docs.push_back(T.User.Document(N, Text));
        T.Start(Docs);
        Win = T.App->Win;
        Parts = Win->EditParts.get();
        TAppOption& O = T.App->Option();
        O.ActionbarVisible = O.FindInputVisible = O.StyleTabVisible = true;
        O.StyleTabOnStatusbar = false;
        O.DocumentInfoVisible = O.ZoomSliderVisible = true;
        O.ZoomOnlyPaperVisible = false;
        O.FindInputPlace = O.DocumentInfoPlace = O.ZoomSliderPlace = ppOnFileTab;
        Win->ReflectWinStyle(false, false, false, false, true);
        MenuExecuteShowTime = 0;
    }
    ~PopupWindow() { MenuExecuteShowTime = 100; }
    void RightClick(TPoint P, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
        formtest::Mouse(*Win->Form(), QEvent::MouseButtonPress, P.X, P.Y, Qt::RightButton, Qt::RightButton, Mods);
        formtest::Mouse(*Win->Form(), QEvent::MouseButtonRelease, P.X, P.Y, Qt::RightButton, Qt::NoButton, Mods);
    }
    // The shown popup of an owner kind (null when it is not shown).
    TFormMenu* Shown(TMenuOwnerKind Kind) const {
        TFormMenu* M = Win->EditMenu->FormPopupMenu(Kind);
        return M && M->NoActiveFormShowing() ? M : nullptr;
    }
    TPoint ActionbarButton(int32_t Position) const { return Middle(Parts->Actionbar->ButtonItem(Position).ButtonRect); }
    std::vector<String> Documents() const {
        std::vector<String> R;
        for (const String& D : ShellTestApp::Documents(Win)) R.push_back(All_FileNameWithoutPathWithoutExt(D));
        return R;
    }
};

int32_t IndexOf(const TFormMenu& M, TCommand Command) {
    for (int32_t i = 0; i < M.MenuItemCount(); ++i)
        if (M.MenuItem[static_cast<size_t>(i)].CommandNo == Command) return i;
    return -1;
}

std::vector<std::string> Captions(const TFormMenu& M) {
    std::vector<std::string> R;
    for (const RMenuItem& I : M.MenuItem) R.push_back(U8(I.Caption));
    return R;
}

}  // namespace

// Each part's right click (the find input's left button) shows its own table; the entry state
// comes from the command status; a disabled entry chosen anyway runs nothing, whichever
// handler the popup has, and the menu closing lets the caret flash again. An enabled entry runs.
TEST(EditMenuPopup, EachPartShowsItsTableAndRunsEnabledEntriesOnly) {
    PopupWindow W;
    TEditParts& P = *W.Parts;
    ASSERT_TRUE(P.FileTab && P.StyleTab && P.ZoomSlider && P.DocumentInfo && P.FindInput);
    ASSERT_GE(P.StyleTab->TabCount(), 1);
    const struct {
        const char* Part;
        std::function<void()> Open;
        TMenuOwnerKind Kind;
        TMenuTablePopup Table;
        TCommand Disabled;  // disabled in this fixture (one document, no find text); cmNone: none checked
    } Rows[] = {
        {"file tab", [&] { W.RightClick(Middle(P.FileTab->TabRectOnWindow(0))); }, pmkFileTab, mtFileTab, cmFileCloseOther},
        {"style tab", [&] { W.RightClick(Middle(P.StyleTab->TabRectOnWindow(0))); }, pmkStyleTab, mtStyleTab,
         cmChangeAppOption_CustomStyleDelete},
        // The label hands presses on only once it is bound to a pane: its handler is called.
        {"document information",
         [&] { W.Win->EditMenu->ExecutePopupMenuDocumentInfoAtMouse(W.Win->Form()->ClientToScreen(Middle(P.DocumentInfo->AllRect()))); },
         pmkDocumentInfo, mtDocumentInfo, cmNone},
        {"find input", [&] {
             const TPoint B = Middle(P.FindInput->ButtonRect(ebkInLeft));
             formtest::Press(*W.Win->Form(), B.X, B.Y);
             formtest::Release(*W.Win->Form(), B.X, B.Y);
         },
         pmkFindInputInLeftButton, mtFindInputLeftButton, cmFindTop},
        {"zoom slider", [&] { W.RightClick(Middle(P.ZoomSlider->AllRect())); }, pmkZoomSliderOnEdit, mtZoomSliderOnEdit,
         cmNone},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Part);
        R.Open();
        TFormMenu* M = W.Shown(R.Kind);
        ASSERT_NE(M, nullptr);
        EXPECT_EQ(MenuOwnerKind, R.Kind);
        EXPECT_TRUE(CaretFlashSuspended);
        const RMenuTable& Table = PopupMenuTables[R.Table];
        ASSERT_EQ(M->MenuItemCount(), Table.Count);
        for (int32_t i = 0; i < Table.Count; ++i) EXPECT_EQ(M->MenuItem[static_cast<size_t>(i)].CommandNo, Table.Items[i].CommandNo);
        if (R.Disabled == cmNone) {
            W.Win->EditMenu->HideAllMenu();
            continue;
        }
        const int32_t Index = IndexOf(*M, R.Disabled);
        ASSERT_GE(Index, 0);
        EXPECT_FALSE(M->MenuItem[static_cast<size_t>(Index)].Enable);
        W.Win->Now.ExecutedCommand = cmNone;
        M->MenuIndex = Index;
        M->ExecuteMenuItem();
        EXPECT_EQ(W.Win->Now.ExecutedCommand, cmNone) << "a disabled entry ran";
        EXPECT_FALSE(W.Win->EditMenu->MenuShowing());
        EXPECT_FALSE(CaretFlashSuspended);
    }
    // The zoom slider's entry runs: the pane shows 200 %.
    W.RightClick(Middle(P.ZoomSlider->AllRect()));
    TFormMenu* Zoom = W.Shown(pmkZoomSliderOnEdit);
    ASSERT_NE(Zoom, nullptr);
    Zoom->MenuIndex = IndexOf(*Zoom, cmChangeWorkStyle_Zoom200);
    Zoom->ExecuteMenuItem();
    EXPECT_EQ(W.Win->FocusWork()->WorkStyle.Zoom, 200);
    // On paper the fit entries come first: 11 entries from cmChangeWorkStyle_ZoomNormal.
    W.Win->MainWork()->WorkStyle.PaperVisible = true;
    W.Win->ReflectWorkStyle(W.Win->MainWork(), false);
    ASSERT_TRUE(W.Win->MainWork()->Now.PaperVisible);
    W.RightClick(Middle(P.ZoomSlider->AllRect()));
    ASSERT_EQ(Zoom, W.Shown(pmkZoomSliderOnPaper));
    EXPECT_EQ(MenuOwnerKind, pmkZoomSliderOnPaper);
    ASSERT_EQ(Zoom->MenuItemCount(), 11);
    EXPECT_EQ(Zoom->MenuItem[0].CommandNo, cmChangeWorkStyle_ZoomNormal);
}

// The file tab's menu is about the tab that was clicked, not the current document: it becomes
// the current one, the move entries are enabled for its place, and its commands act on it.
TEST(EditMenuPopup, FileTabMenuActsOnTheClickedTab) {
    PopupWindow W({"a.txt", "b.txt", "c.txt"});
    TPartsTab& Tab = *W.Parts->FileTab;
    ASSERT_EQ(Tab.TabCount(), 3);
    // Room for the three tabs beside the bars on the tab row (no scroll buttons over them).
    W.Win->Form()->SetClientSize(1200, 700);
    All_ProcessMessages();
    W.Win->EditFile->ChangeFileIndex(0);
    W.RightClick(Middle(Tab.TabRectOnWindow(2)));
    TFormMenu* M = W.Shown(pmkFileTab);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(W.Win->EditFile->FileIndex(), 2);
    M->MenuIndex = IndexOf(*M, cmFileTabMoveMenu);
    ASSERT_TRUE(M->OpenSubMenu(false));
    TFormMenu& Move = *M->SubFormMenu();
    const struct {
        TCommand Command;
        bool Enabled;
    } Moves[] = {{cmFileTabMoveTop, true}, {cmFileTabMovePrev, true}, {cmFileTabMoveNext, false}, {cmFileTabMoveBottom, false}};
    for (const auto& R : Moves) {
        const int32_t I = IndexOf(Move, R.Command);
        ASSERT_GE(I, 0);
        EXPECT_EQ(Move.MenuItem[static_cast<size_t>(I)].Enable, R.Enabled) << U8(CommandToName(R.Command));
    }
    Move.MenuIndex = IndexOf(Move, cmFileTabMoveTop);
    Move.ExecuteMenuItem();
    EXPECT_EQ(W.Documents(), (std::vector<String>{u"c", u"a", u"b"}));
    EXPECT_EQ(W.Win->EditFile->FromFileIndexForTabMoveExchange, -1) << "the clicked tab is that command's only";

    // The status reads the clicked tab only in the file tab's menu.
    W.RightClick(Middle(Tab.TabRectOnWindow(0)));
    W.Win->EditMenu->HideAllMenu();
    W.Win->EditFile->ChangeFileIndex(2);
    for (const auto& [Owner, Enabled] : {std::pair{pmkFileTab, false}, {pmkMainMenu, true}}) {
        MenuOwnerKind = Owner;
        EXPECT_EQ(GetCommandStatus(W.Win, cmFileTabMoveTop, 0).Enabled, Enabled) << Owner;
    }

    // Closing from the menu of a tab that is not the current one closes that tab's document.
    W.RightClick(Middle(Tab.TabRectOnWindow(1)));
    M = W.Shown(pmkFileTab);
    ASSERT_NE(M, nullptr);
    M->MenuIndex = IndexOf(*M, cmFileClose);
    M->ExecuteMenuItem();
    EXPECT_EQ(W.Documents(), (std::vector<String>{u"c", u"b"}));
}

// The style tab's menu names the clicked tab and moves it; the clicked tab is that menu's only.
TEST(EditMenuPopup, StyleTabMenuNamesAndMovesTheClickedTab) {
    PopupWindow W;
    TPartsTab& Tab = *W.Parts->StyleTab;
    TTabStyleList& Tabs = AppOption().StyleTabList();
    ASSERT_GE(Tab.TabCount(), 2);
    const int32_t Clicked = Tab.TabIndex() == 1 ? 0 : 1;
    const String Name = Tabs.Texts()[Clicked];
    W.RightClick(Middle(Tab.TabRectOnWindow(Clicked)));
    TFormMenu* M = W.Shown(pmkStyleTab);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(W.T.App->StyleTabIndexForPopupMenu, Clicked);
    const RMenuItem& Remove = M->MenuItem[static_cast<size_t>(IndexOf(*M, cmChangeAppOption_StyleTabRemoveStyle))];
    EXPECT_EQ(U8(Remove.Caption), "\"" + U8(Name) + "\" をスタイルタブから外す");
    M->MenuIndex = IndexOf(*M, cmChangeAppOption_StyleTabMoveMenu);
    ASSERT_TRUE(M->OpenSubMenu(false));
    TFormMenu& Move = *M->SubFormMenu();
    Move.MenuIndex = IndexOf(Move, Clicked == 0 ? cmChangeAppOption_StyleTabMoveBottom : cmChangeAppOption_StyleTabMoveTop);
    ASSERT_TRUE(Move.MenuItem[static_cast<size_t>(Move.MenuIndex)].Enable);
    Move.ExecuteMenuItem();
    EXPECT_EQ(Tabs.Texts()[Clicked == 0 ? Tabs.Count() - 1 : 0], Name);
    EXPECT_EQ(W.T.App->StyleTabIndexForPopupMenu, -1);
    // A menu closed without a choice leaves no clicked tab behind for later tab commands.
    W.RightClick(Middle(Tab.TabRectOnWindow(Clicked)));
    ASSERT_NE(W.Shown(pmkStyleTab), nullptr);
    W.Win->EditMenu->HideAllMenu();
    EXPECT_EQ(W.T.App->StyleTabIndexForPopupMenu, -1);
}

// The action bar's character, library and idea buttons list their own kind with the add entry
// last: a character or idea entry opens its edit dialog, a library entry opens that item, the add
// entry adds one, and the button's own bar is shown.
TEST(EditMenuPopup, ActionbarWritingSupportListsTheirOwnKind) {
    PopupWindow W;
    TWin& Win = *W.Win;
    {
        TDialogScript Script({DialogAnswerOk({u"太郎"}), DialogAnswerOk({u"花子"}), DialogAnswerOk({u"https://example.jp/", u"辞書"}),
                              DialogAnswerOk({u"伏線"})});
        Win.WritingSupportAdd(wskCharacter);
        Win.WritingSupportAdd(wskCharacter);
        Win.WritingSupportAdd(wskLibrary);
        Win.WritingSupportAdd(wskIdea);
    }
    Win.RefreshActionbarVisibleAndEnable();
    std::vector<String> Opened;
    Win.OnOpenLibraryTarget = [&](const String& Target) { Opened.push_back(Target); };
    const struct {
        int32_t Button;
        TSidebarKind Bar;
        size_t Count;        // the kind's items and the add entry
        int32_t Choose;      // the entry chosen
        const char* Answer;  // the dialog that choice opens (null: none)
    } Rows[] = {
        {5, sbCharacter, 3, 1, "次郎"},
        {6, sbLibrary, 2, 0, nullptr},
        {7, sbIdea, 2, 1, "謎"},  // the add entry
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Button);
        W.RightClick(W.ActionbarButton(R.Button));
        TFormMenu* M = W.Shown(pmkActionbar);
        ASSERT_NE(M, nullptr);
        ASSERT_EQ(static_cast<size_t>(M->MenuItemCount()), R.Count);
        EXPECT_EQ(M->MenuItem.back().Icon, u"\uE109");
        EXPECT_TRUE(M->MenuItem[R.Count - 2].Separator);
        TDialogScript Script;
        if (R.Answer) Script.Push(DialogAnswerOk({Utf8ToString(R.Answer)}));
        M->MenuIndex = R.Choose;
        M->ExecuteMenuItem();
        EXPECT_EQ(Script.Pending(), 0u);
        EXPECT_TRUE(Win.Now.ShowSidebar);
        EXPECT_EQ(Win.Now.SidebarKind, R.Bar);
    }
    EXPECT_EQ(Captions(*[&] {
                  W.RightClick(W.ActionbarButton(5));
                  return W.Shown(pmkActionbar);
              }()),
              (std::vector<std::string>{"太郎", "次郎", "登場人物の追加..."}));
    W.Win->EditMenu->HideAllMenu();
    EXPECT_EQ(Opened, std::vector<String>{u"https://example.jp/"});
    EXPECT_EQ(Win.GetWritingSupportList(sbIdea)->GetItemCount(), 2);
}

// The other buttons: the find button lists the find history and searches the chosen text (a
// text not found is said); the settings button opens the chosen bar; the PDF button lists the
// file button's files (the regular ones, a separator, the history's files not open).
TEST(EditMenuPopup, ActionbarFindSettingsAndFileLists) {
    PopupWindow W;
    TWin& Win = *W.Win;
    TAppOption& O = AppOption();
    O.FindHistoryTexts.Clear();
    O.FindHistoryTexts.Add(u"犬");
    O.FindHistoryTexts.Add(u"猫");
    W.RightClick(W.ActionbarButton(2));
    TFormMenu* M = W.Shown(pmkActionbar);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(Captions(*M), (std::vector<std::string>{"犬", "猫"}));
    EXPECT_EQ(M->AllIcon, u"\uE71E");
    {
        TDialogScript Script({DialogAnswerOk()});
        M->MenuIndex = 0;
        M->ExecuteMenuItem();
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), U8(QuoteText(u"犬")) + " は見つかりませんでした。");
    }
    W.RightClick(W.ActionbarButton(2));
    M = W.Shown(pmkActionbar);
    ASSERT_NE(M, nullptr);
    M->MenuIndex = 1;
    ASSERT_EQ(U8(M->MenuItem[1].Caption), "猫");
    M->ExecuteMenuItem();
    EXPECT_GT(Win.EditFind->FindCount(), 0);
    EXPECT_TRUE(Win.Now.ShowSidebar);
    EXPECT_EQ(Win.Now.SidebarKind, sbFind);

    W.RightClick(W.ActionbarButton(12));
    M = W.Shown(pmkActionbar);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(Captions(*M), (std::vector<std::string>{"設定バー", "フォントバー", "カラーバー"}));
    EXPECT_EQ(M->MenuItem[2].Icon, u"\uE771");
    M->MenuIndex = 2;
    M->ExecuteMenuItem();
    EXPECT_EQ(Win.Now.SidebarKind, sbColor);

    const String Open = Win.EditFile->GetTextFile()->FileNameWithPathWithExt();
    O.FileRegularTexts.Clear();
    O.FileRegularTexts.Add(W.T.User.Document("regular.txt"));
    O.FileHistoryTexts.Clear();
    O.FileHistoryTexts.Add(Open);
    O.FileHistoryTexts.Add(W.T.User.Document("old.txt"));
    W.RightClick(W.ActionbarButton(9));
    M = W.Shown(pmkActionbar);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(Captions(*M), (std::vector<std::string>{"regular", "old"}));
    EXPECT_TRUE(M->MenuItem[0].Separator);
    M->MenuIndex = 1;
    M->ExecuteMenuItem();
    EXPECT_EQ(W.Documents(), (std::vector<String>{u"a", u"old"}));
}

// The outline button lists the level-1 headings, or every level when released with Shift alone;
// the chosen heading takes the caret and the outline bar is shown.
TEST(EditMenuPopup, ActionbarOutlineListsEveryLevelWithShift) {
    PopupWindow W({"a.txt"}, "□一\n本文\n□□一の一\n本文\n□二\n本文\n");
    TWin& Win = *W.Win;
    Win.WinStyle.WorkStyles[wpMain].OutlineEnable = true;
    Win.ReflectWinStyle(false, false, false, false, true);
    const struct {
        Qt::KeyboardModifiers Mods;
        std::vector<std::string> Headings;
        int32_t CaretString;  // after choosing the second entry
    } Rows[] = {
        {Qt::NoModifier, {"一", "二"}, 4},
        {Qt::ShiftModifier, {"一", "一の一", "二"}, 2},
        {Qt::ShiftModifier | Qt::ControlModifier, {"一", "二"}, 4},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Headings.size());
        Win.FocusWork()->Caret->JumpStringPoint(RStringPoint{1, 5}, cdNone, mcNormal);
        W.RightClick(W.ActionbarButton(1), R.Mods);
        TFormMenu* M = W.Shown(pmkActionbar);
        ASSERT_NE(M, nullptr);
        EXPECT_EQ(Captions(*M), R.Headings);
        M->MenuIndex = 1;
        M->ExecuteMenuItem();
        EXPECT_EQ(Win.FocusWork()->Caret->StringPoint().StringNo, R.CaretString);
        EXPECT_TRUE(Win.Now.ShowSidebar);
        EXPECT_EQ(Win.Now.SidebarKind, sbOutline);
    }
}

// Every constant submenu of the main menus and the popups opens filled from its table.
TEST(EditMenuPopup, ConstantSubmenusOpenFilled) {
    PopupWindow W;
    TEditMenu& Menu = *W.Win->EditMenu;
    int32_t Opened = 0;
    for (int32_t Top = 0; Top < 7; ++Top) {
        Menu.MainMenubarMenuShowExecute(Top, TPoint{10, 10}, false);
        TFormMenu& M = *Menu.FormMainMenubar();
        for (int32_t i = 0; i < M.MenuItemCount(); ++i) {
            const RMenuItem Item = M.MenuItem[static_cast<size_t>(i)];
            if (!Item.SubMenuExists || Item.DynamicSubMenu) continue;
            SCOPED_TRACE(U8(CommandToName(TCommand(Item.CommandNo))));
            M.MenuIndex = i;
            ASSERT_TRUE(M.OpenSubMenu(false));
            const RMenuTable* T = FindMenuTable(TCommand(Item.CommandNo));
            ASSERT_NE(T, nullptr);
            EXPECT_EQ(M.SubFormMenu()->MenuItemCount(), T->Count);
            ++Opened;
        }
        Menu.HideAllMenu();
    }
    EXPECT_GT(Opened, 20);
}

// The bookmark button lists the bookmarks; the chosen one takes the caret to its line's start
// (the sidebar, closed, stays closed).
TEST(EditMenuPopup, ActionbarBookmarksJumpToTheChosenOne) {
    PopupWindow W({"a.txt"}, "一\n二\n三\n四\n五\n");
    TWin& Win = *W.Win;
    TWork& Work = *Win.FocusWork();
    for (int32_t String : {1, 3}) {
        Work.Caret->JumpStringPoint(RStringPoint{2, String}, cdNone, mcNormal);
        ExecuteCommand(&Win, cmBookmarkOnOff);
    }
    Win.RefreshActionbarVisibleAndEnable();
    Work.Caret->JumpStringPoint(RStringPoint{1, 4}, cdNone, mcNormal);
    W.RightClick(W.ActionbarButton(3));
    TFormMenu* M = W.Shown(pmkActionbar);
    ASSERT_NE(M, nullptr);
    ASSERT_EQ(M->MenuItemCount(), 2);
    EXPECT_EQ(M->AllIcon, u"\U0001F4CC");
    M->MenuIndex = 1;
    M->ExecuteMenuItem();
    EXPECT_EQ(Work.Caret->StringPoint().StringNo, 3);
    EXPECT_EQ(Work.Caret->StringPoint().ElementIndex, 1);
    EXPECT_FALSE(Win.Now.ShowSidebar);
}

// Closing a further window's last document from its file tab's menu closes that window; the
// menu's handler leaves the window alone afterwards and the first window goes on.
TEST(EditMenuPopup, FileTabCloseOfTheLastDocumentClosesItsWindow) {
    PopupWindow W;
    AppOption().LastFileCloseTerminate = true;
    W.T.App->WindowAddFile(W.T.User.Document("b.txt"));
    Vcl_ProcessMessages();
    ASSERT_EQ(W.T.Sdi->FormCount(), 2);
    TWin* Second = W.T.App->Win;
    ASSERT_NE(Second, W.Win);
    W.Win = Second;
    W.Parts = Second->EditParts.get();
    ASSERT_NE(W.Parts->FileTab, nullptr);
    W.RightClick(Middle(W.Parts->FileTab->TabRectOnWindow(0)));
    TFormMenu* M = W.Shown(pmkFileTab);
    ASSERT_NE(M, nullptr);
    M->MenuIndex = IndexOf(*M, cmFileClose);
    M->ExecuteMenuItem();
    Vcl_ProcessMessages();
    EXPECT_EQ(W.T.Sdi->FormCount(), 1);
    EXPECT_EQ(W.T.Ended, 0);
}

// The sidebar's popup lists its bar's table; its entries act on the line clicked (the bar's
// selected line). Bars without a table show none.
TEST(EditMenuPopup, SidebarPopupActsOnTheClickedLine) {
    PopupWindow W;
    TWin& Win = *W.Win;
    {
        TDialogScript Script({DialogAnswerOk({u"太郎"}), DialogAnswerOk({u"花子"})});
        Win.WritingSupportAdd(wskCharacter);
        Win.WritingSupportAdd(wskCharacter);
    }
    Win.ChangeSidebar(sbCharacter, true);
    ASSERT_NE(W.Parts->Sidebar, nullptr);
    const TRect& List = Win.EditRect->SideBarRects.InmarginRect;
    const int32_t LineHeight = W.Parts->Sidebar->Cust().LineHeight;
    W.RightClick(TPoint{List.Left + 10, List.Top + LineHeight + LineHeight / 2});
    TFormMenu* M = W.Shown(pmkSidebar);
    ASSERT_NE(M, nullptr);
    const RMenuTable& Table = PopupMenuTables[mtSidebarCharacter];
    ASSERT_EQ(M->MenuItemCount(), Table.Count);
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, 1);
    TDialogScript Script({DialogAnswerOk({u"花子", u"はなこ"})});
    M->MenuIndex = IndexOf(*M, cmCharactorEdit);
    M->ExecuteMenuItem();
    EXPECT_EQ(Script.Pending(), 0u);
    EXPECT_EQ(U8(Win.GetWritingSupportList(sbCharacter)->GetValueText(1, wsiValue1)), "はなこ");

    Win.ChangeSidebar(sbFind, true);
    W.RightClick(TPoint{Win.EditRect->SideBarRects.InmarginRect.Left + 10, Win.EditRect->SideBarRects.InmarginRect.Top + 5});
    EXPECT_EQ(W.Shown(pmkSidebar), nullptr);
}
