// Every submenu built at run time (⇒) of every menu table, opened as the user opens it on a real
// display (xcb under Xvfb): from the menu bar's seven menus and the body and style-tab popups,
// through the constant submenus down to the entry, each list appears as a window of its own with
// entries; the fixture gives every list's source something to list. Nested run-time lists (the
// emoji menu's) are opened too.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "dialogs/Form_ExecuteScript.h"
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
using xdotool_run::Xdo;

std::string Name(int32_t Command) { return StringToUtf8(CommandToName(TCommand(Command))); }

bool OnXcb() { return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb"; }

// What each opened run-time list showed: its entry count and whether its window was on screen.
struct ROpened {
    int32_t Count = 0;
    bool Shown = false;
};

// The menu's window as the X server shows it holds a picture (its ground and its entries), not a
// blank rectangle.
bool DrawnOnScreen(TFormMenu& Menu) {
    const TBitmap Shot = Vcl_GrabScreen(TRect{Menu.Left(), Menu.Top(), Menu.Left() + Menu.Width(), Menu.Top() + Menu.Height()});
    std::set<TAlphaColor> Colours;
    for (int32_t Y = 0; Y < Shot.Height(); ++Y)
        for (int32_t X = 0; X < Shot.Width(); ++X) Colours.insert(Shot.Pixel(X, Y) & 0xFFFFFF);
    return Shot.Width() > 0 && Colours.size() > 2;
}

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
                R.Count = Sub->MenuItemCount();
                // The X server shows a new window after a moment.
                for (int32_t Try = 0; Try < 10 && !R.Shown; ++Try) {
                    Pump(20);
                    R.Shown = Sub->NoActiveFormShowing() && Sub->Visible() && DrawnOnScreen(*Sub);
                }
            }
        }
        if (Open && Sub) Walk(*Sub, Opened, Depth + 1);
    }
}

TEST(EditMenuRunTimeOnDisplay, EveryRunTimeSubmenuOpensItsList) {
    if (!OnXcb() || !xdotool_run::HaveXdotool())
        GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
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
        TDialogScript Script({DialogAnswerOk({u"太郎"}), DialogAnswerOk({u"https://example.jp/", u"資料"}), DialogAnswerOk({u"思いつき"})});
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
    const TPoint P = Win->Form()->ClientToScreen(TPoint{(Tab.Left + Tab.Right) / 2, (Tab.Top + Tab.Bottom) / 2});
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(P.X + 1), std::to_string(P.Y)}) &&
                Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 100) && Xdo({"click", "3"}, 300));
    TFormMenu* StyleTab = Menu.FormPopupMenu(pmkStyleTab);
    ASSERT_TRUE(StyleTab && StyleTab->NoActiveFormShowing());
    Walk(*StyleTab, Opened);
    // Two lists kept on screen for a look: the regular decorations and an emoji category's grid.
    const auto Look = [&](std::initializer_list<TCommand> Path, const char* File) {
        Menu.MainMenubarMenuShowExecute(1, TPoint{20, 20}, false);
        TFormMenu* M = Menu.FormMainMenubar();
        for (TCommand C : Path) {
            int32_t Index = -1;
            for (int32_t i = 0; i < M->MenuItemCount(); ++i)
                if (M->MenuItem[static_cast<size_t>(i)].CommandNo == C && Index < 0) Index = i;
            // The first emoji category follows the regular and history entries.
            if (C == cmInputEmojiCategoryMenu) Index = 2;
            M->MenuIndex = Index;
            ASSERT_TRUE(Index >= 0 && M->OpenSubMenu(false)) << Name(C);
            M = M->SubFormMenu();
        }
        Pump(100);
        const char* Folder = std::getenv("VELLUMO_MENU_PNG");
        Vcl_GrabScreen(TRect{M->Left(), M->Top(), M->Left() + M->Width(), M->Top() + M->Height()})
            .SaveToPngFile(Utf8ToString(std::string(Folder ? Folder : T.User.Folder.path.c_str()) + "/" + File));
        Menu.HideAllMenu();
    };
    Look({cmDecoMenu, cmRegularDecoMenu}, "regular_deco_menu.png");
    Look({cmInputMenu, cmInputEmojiMenu, cmInputEmojiCategoryMenu}, "emoji_category_menu.png");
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
