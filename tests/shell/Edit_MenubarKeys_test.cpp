// The menu bar driven from the keyboard in a whole window: Alt alone turns its key mode on and
// off, arrows, Enter, Esc and letters move through the titles and menus, a chosen entry runs and
// the editor gets the keys back; and a press elsewhere closes an open menu.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ShellTestApp.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "parts/FormEvents.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Menubar.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_Timer.h"

namespace {

struct MenubarWindow {
    MenubarWindow() {
        T.Start({T.User.Document("a.txt", "本文")});
        Win = T.Main->Win();
        AppOption().MainMenubarVisible = true;
        Win->ReflectWinStyle(false, false, false, false, true);
        Bar = dynamic_cast<TPartsMenubar*>(Win->MainMenuBar);
        MenuExecuteShowTime = 0;
        CaretFlashSuspended = false;  // a module flag: an earlier test may have left it set
    }
    ~MenubarWindow() { MenuExecuteShowTime = 100; }

    // Keys separated by blanks: Alt (pressed and released alone), Down, Up, Left, Right, Enter,
    // Esc, or one letter (typed in lower case).
    void Keys(const std::string& Steps) {
        std::stringstream In(Steps);
        for (std::string K; In >> K;) {
            if (K == "Alt") {
                formtest::KeyDown(*T.Main, Qt::Key_Alt, Qt::AltModifier);
                formtest::KeyUp(*T.Main, Qt::Key_Alt);
                continue;
            }
            int Key = 0;
            QString Text;
            if (K == "Down") Key = Qt::Key_Down;
            else if (K == "Up") Key = Qt::Key_Up;
            else if (K == "Left") Key = Qt::Key_Left;
            else if (K == "Right") Key = Qt::Key_Right;
            else if (K == "Enter") Key = Qt::Key_Return, Text = "\r";
            else if (K == "Esc") Key = Qt::Key_Escape;
            else Key = Qt::Key_A + (K[0] - 'A'), Text = QString(QChar(K[0] + 32));
            formtest::KeyDown(*T.Main, Key, Qt::NoModifier, Text);
            formtest::KeyUp(*T.Main, Key);
        }
    }
    TFormMenu* Menu() const { return Win->EditMenu->FormMainMenubar(); }
    bool MenuShown() const { return Menu() && Menu()->NoActiveFormShowing(); }
    bool SubMenuShown() const { return MenuShown() && Menu()->SubFormMenu() && Menu()->SubFormMenu()->NoActiveFormShowing(); }
    bool EditorActive() const {
        const int32_t I = T.Main->ActivePartsIndex();
        return I >= 0 && T.Main->Parts(I) == Win->Editor;
    }
    String Text() const { return (*Win->MainWork()->TextFile->TextList())[0]; }

    ShellTestApp T;
    TWin* Win = nullptr;
    TPartsMenubar* Bar = nullptr;
};

struct RKeyRow {
    const char* Name;
    const char* Keys;
    bool KeyMode;        // the bar's key mode
    int32_t Title;       // the selected title (-1 none)
    bool Menu;           // a menu is open
    int32_t Entry;       // the selected entry of the top menu (-1 none; when Menu)
    bool SubMenu;        // a submenu of it is open
    bool Editor;         // the editor has the keys
    int32_t Files;       // documents of the window afterwards (File > New is entry 1 of File)
};

// File's entry 0 opens the window submenu; entry 1 is "new".
const RKeyRow KeyRows[] = {
    {"Alt turns the key mode on at the first title", "Alt", true, 0, false, -1, false, false, 1},
    {"Alt again turns it off", "Alt Alt", false, -1, false, -1, false, true, 1},
    {"Down opens the title's menu at its first entry", "Alt Down", true, 0, true, 0, false, false, 1},
    {"Enter opens it too", "Alt Enter", true, 0, true, 0, false, false, 1},
    {"Right moves along the titles", "Alt Right Right", true, 2, false, -1, false, false, 1},
    {"Left stops at the first title", "Alt Left", true, 0, false, -1, false, false, 1},
    {"Right stops at the last title", "Alt Right Right Right Right Right Right Right", true, 6, false, -1, false, false, 1},
    {"Right opens the entry's submenu", "Alt Down Right", true, 0, true, 0, true, false, 1},
    {"Left closes only the submenu", "Alt Down Right Left", true, 0, true, 0, false, false, 1},
    {"Right on a plain entry opens the next menu", "Alt Down Down Right", true, 1, true, 0, false, false, 1},
    {"Left from the second menu opens the first", "Alt Right Down Left", true, 0, true, 0, false, false, 1},
    {"Up and Down move the selection", "Alt Down Down Down Up", true, 0, true, 1, false, false, 1},
    {"Esc closes one level", "Alt Down Esc", true, 0, false, -1, false, false, 1},
    {"Esc twice gives the keys back to the editor", "Alt Down Esc Esc", false, -1, false, -1, false, true, 1},
    {"a letter opens its title's menu", "Alt B", true, 1, true, 0, false, false, 1},
    {"a letter past the last title does nothing", "Alt Z", true, 0, false, -1, false, false, 1},
    {"Enter runs the entry and the editor has the keys", "Alt Down Down Enter", false, -1, false, -1, false, true, 2},
    {"a letter runs the entry of that place", "Alt Down B", false, -1, false, -1, false, true, 2},
    {"Alt with a menu open closes it", "Alt Down Alt", false, -1, false, -1, false, true, 1},
    {"letters without the key mode are typed", "B", false, -1, false, -1, false, true, 1},
};

class MenubarKeys : public ::testing::TestWithParam<RKeyRow> {};

TEST_P(MenubarKeys, ChainAndFocus) {
    const RKeyRow& Row = GetParam();
    MenubarWindow X;
    ASSERT_NE(X.Bar, nullptr) << "the window shows its menu bar";
    X.Keys(Row.Keys);
    EXPECT_EQ(X.Bar->AcceleratorKeyMode(), Row.KeyMode);
    EXPECT_EQ(X.Bar->MenubarIndex(), Row.Title);
    EXPECT_EQ(X.MenuShown(), Row.Menu);
    if (Row.Menu) {
        EXPECT_EQ(X.Menu()->MenuIndex, Row.Entry);
    }
    EXPECT_EQ(X.SubMenuShown(), Row.SubMenu);
    EXPECT_EQ(X.EditorActive(), Row.Editor);
    EXPECT_EQ(X.Win->EditFile->FileCount(), Row.Files);
    // An open menu keeps the caret still; once every menu is closed it flashes again.
    EXPECT_EQ(CaretFlashSuspended, Row.Menu);
    // Keys the bar or its menus took type nothing into the document.
    if (std::string(Row.Keys) != "B") {
        EXPECT_EQ(StringToUtf8((*X.Win->EditFile->TextFileList()->TextFile(0)->TextList())[0]), "本文");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MenubarKeys, ::testing::ValuesIn(KeyRows),
                         [](const auto& Info) { return "Row" + std::to_string(Info.index); });

// The key mode shows where the document lies in the caption; leaving it shows the name alone.
// Alt does nothing while a box selection is being made (Alt belongs to it then).
TEST(MenubarKeysCaption, FullPathWhileTheBarHasTheKeys) {
    MenubarWindow X;
    ASSERT_NE(X.Bar, nullptr);
    const std::string Path = StringToUtf8(X.Win->EditFile->GetTextFile()->FileNameWithPathWithExt());
    X.Keys("Alt");
    EXPECT_NE(StringToUtf8(X.T.Main->Caption()).find(Path), std::string::npos);
    X.Keys("Alt");
    EXPECT_EQ(StringToUtf8(X.T.Main->Caption()).find(Path), std::string::npos);
    EXPECT_NE(StringToUtf8(X.T.Main->Caption()).find("a.txt"), std::string::npos);

    TWork& W = *X.Win->FocusWork();
    W.Select->SetBoxSelectMode(true);
    W.Select->SelectStartEndStringPoint(RStringPoint{1, 0}, RStringPoint{2, 0});
    ASSERT_TRUE(W.Select->Selected());
    X.Keys("Alt");
    EXPECT_FALSE(X.Bar->AcceleratorKeyMode());
}

// A press in the editor closes the bar's open menu and leaves no title selected; a press on the
// title of the open menu closes it too, without opening it again.
TEST(MenubarMouse, APressElsewhereClosesTheMenu) {
    MenubarWindow X;
    ASSERT_NE(X.Bar, nullptr);
    const TRect Title = X.Bar->MenubarItems()[0].Rect;
    const TPoint OnTitle{(Title.Left + Title.Right) / 2, (Title.Top + Title.Bottom) / 2};
    formtest::Press(*X.T.Main, OnTitle.X, OnTitle.Y);
    formtest::Release(*X.T.Main, OnTitle.X, OnTitle.Y);
    ASSERT_TRUE(X.MenuShown());
    EXPECT_EQ(X.Bar->MenubarIndex(), 0);
    EXPECT_EQ(X.Menu()->MenuIndex, -1) << "opened by the mouse, nothing is preselected";
    EXPECT_TRUE(CaretFlashSuspended);

    formtest::Press(*X.T.Main, OnTitle.X, OnTitle.Y);
    formtest::Release(*X.T.Main, OnTitle.X, OnTitle.Y);
    EXPECT_FALSE(X.MenuShown());
    EXPECT_EQ(X.Bar->MenubarIndex(), -1);

    formtest::Press(*X.T.Main, OnTitle.X, OnTitle.Y);
    formtest::Release(*X.T.Main, OnTitle.X, OnTitle.Y);
    ASSERT_TRUE(X.MenuShown());
    const TRect Body = X.Win->MainWork()->BodyRect();
    formtest::Press(*X.T.Main, Body.Left + 20, Body.Top + 20);
    formtest::Release(*X.T.Main, Body.Left + 20, Body.Top + 20);
    EXPECT_FALSE(X.MenuShown());
    EXPECT_EQ(X.Bar->MenubarIndex(), -1);
    EXPECT_FALSE(CaretFlashSuspended);
    EXPECT_TRUE(X.EditorActive());
}

}  // namespace
