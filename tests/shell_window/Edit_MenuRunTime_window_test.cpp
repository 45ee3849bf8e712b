// Every submenu built at run time (⇒) of every menu table, opened as the user opens it on a real
// display (xcb under Xvfb): from the menu bar's seven menus and the body and style-tab popups,
// through the constant submenus down to the entry, each list appears as a window of its own with
// entries; the fixture gives every list's source something to list. Nested run-time lists (the
// emoji menu's) are opened too.

#include <gtest/gtest.h>

#include <QWidget>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "dialogs/Form_ExecuteScript.h"
#include "parts/FormEvents.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"
#include "settings/Edit_AppOption.h"
#include "settings/Unit_TabStyleList.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_MenuTable.h"
#include "shell/Edit_Parts.h"

namespace {

using xdotool_run::Pump;

std::string Name(int32_t Command) { return StringToUtf8(CommandToName(TCommand(Command))); }

bool OnXcb() { return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb"; }

// What each opened run-time list showed: its entry count and whether its window was on screen.
struct ROpened {
    int32_t Count = 0;
    bool Shown = false;
};

// Opens every submenu entry of Menu, one after another, and walks into each.
void Walk(TFormMenu& Menu, std::map<int32_t, ROpened>& Opened, int32_t Depth = 0) {
    ASSERT_LT(Depth, 12) << "menus nest this deep only by a loop";
    for (int32_t i = 0; i < Menu.MenuItemCount(); ++i) {
        const RMenuItem Item = Menu.MenuItem[static_cast<size_t>(i)];
        if (!Item.SubMenuExists) continue;
        Menu.MenuIndex = i;
        const bool Open = Menu.OpenSubMenu(false);
        TFormMenu* Sub = Menu.SubFormMenu();
        if (Item.DynamicSubMenu) {
            ROpened& R = Opened[Item.CommandNo];
            if (Open && Sub) {
                Pump(10);
                const QWidget* W = formtest::WidgetOf(*Sub);
                R.Count = Sub->MenuItemCount();
                R.Shown = Sub->NoActiveFormShowing() && W->isVisible() && W->testAttribute(Qt::WA_Mapped);
            }
        }
        if (Open && Sub) Walk(*Sub, Opened, Depth + 1);
    }
}

TEST(EditMenuRunTimeOnDisplay, EveryRunTimeSubmenuOpensItsList) {
    if (!OnXcb()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    ShellTestApp T;
    const String Doc = T.User.Document("a.txt", "吾輩は猫である。\n");
    const String Other = T.User.Document("b.txt", "名前はまだ無い。\n");
    T.Start({Doc});
    TWin* Win = T.App->Win;
    TAppOption& O = T.App->Option();
    MenuExecuteShowTime = 0;

    // Something in every list's source.
    O.StyleTabVisible = true;
    O.StyleTabOnStatusbar = false;
    O.StyleTabAllVisible = false;
    Win->ReflectWinStyle(false, false, false, false, true);
    O.StyleTabList().Clear();
    O.StyleTabList().AddStyleName(u"標準");
    O.StyleTabList().AddStyleName(u"脚本");
    Win->ReflectWinStyle(false, false, false, false, true);
    O.FileRegularTexts.Clear();
    O.FileRegularTexts.Add(Other);
    O.ReflectHistoryLastOpenFile(Other);
    O.ReflectUseCountLastOpenFile(Other, 3);
    O.FilebarGroupAddPathTexts.Clear();
    O.FilebarGroupAddPathTexts.Add(Utf8ToString(T.User.Folder.path + "/"));
    O.FindHistoryTexts.Clear();
    O.FindHistoryTexts.Add(u"猫");
    O.RegularDecoTexts.Clear();
    O.RegularDecoTexts.Add(u"太字|[<0][>0=bl]");
    O.EmojiRegularTexts.Clear();
    O.EmojiRegularTexts.Add(u"😎");
    O.EmojiHistoryTexts.Clear();
    O.EmojiHistoryTexts.Add(u"🍣");
    const std::string Ini = T.User.Folder.path + "/Emoji.ini";
    std::ofstream(Ini, std::ios::binary) << "\xEF\xBB\xBF" "顔,😀,😂\r\n動物,🐱,🐶\r\n";
    T.App->LoadEmojiIni(Utf8ToString(Ini));
    {
        TDialogScript Script({DialogAnswerOk({u"太郎"}), DialogAnswerOk({u"資料"}), DialogAnswerOk({u"思いつき"})});
        Win->WritingSupportAdd(wskCharacter);
        Win->WritingSupportAdd(wskLibrary);
        Win->WritingSupportAdd(wskIdea);
    }
    Pump(200);

    TEditMenu& Menu = *Win->EditMenu;
    std::map<int32_t, ROpened> Opened;
    for (int32_t Top = 0; Top < 7; ++Top) {
        Menu.MainMenubarMenuShowExecute(Top, TPoint{20, 20}, false);
        ASSERT_TRUE(Menu.FormMainMenubar()->NoActiveFormShowing()) << Top;
        Walk(*Menu.FormMainMenubar(), Opened);
        Menu.HideAllMenu();
    }
    Menu.ExecutePopupMenuBodyAtMouse(Win->Form()->ClientToScreen(TPoint{200, 200}));
    ASSERT_NE(Menu.FormPopupMenuBody(), nullptr);
    Walk(*Menu.FormPopupMenuBody(), Opened);
    Menu.HideAllMenu();
    TPartsTab* Tabs = Win->EditParts->StyleTab;
    ASSERT_NE(Tabs, nullptr);
    ASSERT_GE(Tabs->TabCount(), 1);
    const TRect Tab = Tabs->TabRectOnWindow(0);
    const TPoint P{(Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2};
    formtest::Mouse(*Win->Form(), QEvent::MouseButtonPress, P.X, P.Y, Qt::RightButton, Qt::RightButton);
    formtest::Mouse(*Win->Form(), QEvent::MouseButtonRelease, P.X, P.Y, Qt::RightButton, Qt::NoButton);
    TFormMenu* StyleTab = Menu.FormPopupMenu(pmkStyleTab);
    ASSERT_TRUE(StyleTab && StyleTab->NoActiveFormShowing());
    Walk(*StyleTab, Opened);
    // One list kept on screen for a look.
    Menu.MainMenubarMenuShowExecute(1, TPoint{20, 20}, false);
    TFormMenu& Edit = *Menu.FormMainMenubar();
    for (int32_t i = 0; i < Edit.MenuItemCount(); ++i)
        if (Edit.MenuItem[static_cast<size_t>(i)].CommandNo == cmDecoMenu) Edit.MenuIndex = i;
    if (Edit.OpenSubMenu(false)) {
        TFormMenu& Deco = *Edit.SubFormMenu();
        Deco.MenuIndex = 0;
        if (Deco.OpenSubMenu(false)) {
            Pump(100);
            TFormMenu& List = *Deco.SubFormMenu();
            Vcl_GrabScreen(TRect{List.Left(), List.Top(), List.Left() + List.Width(), List.Top() + List.Height()})
                .SaveToPngFile(Utf8ToString(T.User.Folder.path + "/regular_deco_menu.png"));
        }
    }
    Menu.HideAllMenu();
    MenuExecuteShowTime = 100;

    // Every run-time entry of every table was reached and showed its list.
    std::set<int32_t> All;
    for (const RMenuTable& Table : ConstantMenuTables)
        for (int32_t i = 0; i < Table.Count; ++i)
            if (Table.Items[i].DynamicSubMenu) All.insert(Table.Items[i].CommandNo);
    for (const RMenuTable& Table : PopupMenuTables)
        for (int32_t i = 0; i < Table.Count; ++i)
            if (Table.Items[i].DynamicSubMenu) All.insert(Table.Items[i].CommandNo);
    EXPECT_EQ(All.size(), 85u);
    for (int32_t Command : All) {
        SCOPED_TRACE(Name(Command));
        ASSERT_TRUE(Opened.count(Command)) << "not reached from the menu bar or the popups";
        EXPECT_GT(Opened[Command].Count, 0) << "opened nothing";
        EXPECT_TRUE(Opened[Command].Shown) << "not on screen";
    }
    // And the emoji menu's own run-time lists.
    for (TCommand Nested : {cmInputEmojiRegularMenu, cmInputEmojiHistoryMenu, cmInputEmojiCategoryMenu}) {
        SCOPED_TRACE(Name(Nested));
        EXPECT_GT(Opened[Nested].Count, 0);
        EXPECT_TRUE(Opened[Nested].Shown);
    }
}

}  // namespace
