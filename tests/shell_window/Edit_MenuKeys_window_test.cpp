// The menu bar and its menus on a real display, keys and clicks sent through the X server with
// xdotool to an editor window of this process: a menu opened by the mouse takes Esc and the
// arrows; Enter and letters choose in a run-time list (the styles); an entry picked with the
// mouse after Alt leaves the key mode, so the next Alt turns it on again; a letter that opens a
// submenu moves the parent's highlight to that row on the screen. With a real input method
// (IBus with Mozc, inside tests/scripts/ime_real_test.sh) the letters after Alt still reach the
// bar, and the input method types Japanese again once the menus are left.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "drawing/All_Ime.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Menubar.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_StyleList.h"
#include "shell/Edit_Menu.h"

namespace {

using xdotool_run::Pump;

bool OnDisplay() {
    const char* Platform = std::getenv("QT_QPA_PLATFORM");
    return std::getenv("DISPLAY") && Platform && std::string(Platform) == "xcb";
}

// One editor window with its menu bar, shown and focused on the display.
struct MenuWindow {
    explicit MenuWindow(const std::string& Text = "本文") {
        T.Start({T.User.Document("a.txt", Text)});
        Form = T.Main.get();
        Win = Form->Win();
        AppOption().MainMenubarVisible = true;
        Win->ReflectWinStyle(false, false, false, false, true);
        Bar = dynamic_cast<TPartsMenubar*>(Win->MainMenuBar);
        MenuExecuteShowTime = 0;
        Form->Show();
        Pump(400);
        Form->SetFocus();
        Pump(300);
    }
    ~MenuWindow() { MenuExecuteShowTime = 100; }

    // xdotool key names separated by blanks ("alt", "b", "Down", "Escape", "Return").
    bool Keys(const std::string& Names, int Settle = 150) {
        std::vector<std::string> Args{"key", "--delay", "80"};
        std::stringstream In(Names);
        for (std::string K; In >> K;) Args.push_back(K);
        return xdotool_run::Xdo(Args, Settle);
    }
    bool ClickAt(TPoint OnScreen) {
        return xdotool_run::Xdo({"mousemove", std::to_string(OnScreen.X + 1), std::to_string(OnScreen.Y + 1)}, 60) &&
               xdotool_run::Xdo({"mousemove", std::to_string(OnScreen.X), std::to_string(OnScreen.Y)}, 150) &&
               xdotool_run::Xdo({"click", "1"}, 250);
    }
    // Hovers a row of a shown menu (its submenu opens) or clicks it.
    static TPoint RowOnScreen(const TFormMenu& M, int32_t Row) {
        const TRect R = M.GetMenuItemRect(Row);
        return TPoint{M.Left() + (R.Left + R.Right) / 2, M.Top() + (R.Top + R.Bottom) / 2};
    }
    bool HoverRow(const TFormMenu& M, int32_t Row) {
        const TPoint P = RowOnScreen(M, Row);
        return xdotool_run::Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 250);
    }
    bool ClickTitle(int32_t Index) {
        const TRect R = Bar->MenubarItems()[static_cast<size_t>(Index)].Rect;
        return ClickAt(Form->ClientToScreen(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}));
    }

    TFormMenu* Menu() const { return Win->EditMenu->FormMainMenubar(); }
    bool MenuShown() const { return Menu() && Menu()->NoActiveFormShowing(); }
    TFormMenu* Sub() const { return MenuShown() && Menu()->SubFormMenu() && Menu()->SubFormMenu()->NoActiveFormShowing() ? Menu()->SubFormMenu() : nullptr; }
    bool EditorActive() const {
        const int32_t I = Form->ActivePartsIndex();
        return I >= 0 && Form->Parts(I) == Win->Editor;
    }
    std::string Text() const { return StringToUtf8((*Win->MainWork()->TextFile->TextList())[0]); }
    String StyleName() const { return Win->WinStyle.StyleName; }
    // A style of the list other than the window's: its place in the list.
    int32_t OtherStyle() const {
        const TEditStyleList& List = AppOption().StyleList();
        for (int32_t i = 1; i < 10; ++i)
            if (!List.AllStyleIndexToStyleName(i).empty() && List.AllStyleIndexToStyleName(i) != StyleName()) return i;
        return -1;
    }

    ShellTestApp T;
    TFormEdit* Form = nullptr;
    TWin* Win = nullptr;
    TPartsMenubar* Bar = nullptr;
};

std::string Letter(int32_t Index) { return std::string(1, static_cast<char>('a' + Index)); }
std::string Downs(int32_t Count) {
    std::string S;
    for (int32_t i = 0; i < Count; ++i) S += " Down";
    return S;
}

bool Skip() { return !OnDisplay() || !xdotool_run::HaveXdotool() || std::getenv("VELLUMO_REAL_IME"); }

// Each row is one fault of the menus as a writer met it.
struct RMenuKeyRow {
    const char* Name;
    std::function<void(MenuWindow&)> Check;
};

const RMenuKeyRow Rows[] = {
    {"a menu opened by the mouse takes the arrows and Esc",
     [](MenuWindow& X) {
         ASSERT_TRUE(X.ClickTitle(0));
         ASSERT_TRUE(X.MenuShown());
         EXPECT_EQ(X.Menu()->MenuIndex, -1);
         ASSERT_TRUE(X.Keys("Down Down"));
         EXPECT_EQ(X.Menu()->MenuIndex, 1) << "Down moves the selection";
         ASSERT_TRUE(X.Keys("Up"));
         EXPECT_EQ(X.Menu()->MenuIndex, 0);
         ASSERT_TRUE(X.Keys("Right"));
         EXPECT_NE(X.Sub(), nullptr) << "Right opens the entry's submenu";
         ASSERT_TRUE(X.Keys("Escape"));
         EXPECT_TRUE(X.MenuShown()) << "Esc closes one level";
         EXPECT_EQ(X.Sub(), nullptr);
         ASSERT_TRUE(X.Keys("Down Right"));
         EXPECT_EQ(X.Bar->MenubarIndex(), 1) << "Right on a plain entry opens the next title's menu";
         EXPECT_TRUE(X.MenuShown());
         ASSERT_TRUE(X.Keys("Escape"));
         EXPECT_FALSE(X.MenuShown());
         EXPECT_FALSE(X.Bar->AcceleratorKeyMode());
         EXPECT_TRUE(X.EditorActive()) << "the editor has the keys again";
         ASSERT_TRUE(X.Keys("ctrl+End x"));
         EXPECT_EQ(X.Text(), "本文x");
     }},
    {"the main-menu button's menu takes the arrows and Esc as well",
     [](MenuWindow& X) {
         // As a press on the button opens it: below a point of the window, nothing selected.
         X.Win->EditMenu->MainMenuButtonExecute(X.Form->ClientToScreen(TPoint{40, 60}));
         Pump(200);
         TFormMenu* M = X.Win->EditMenu->OpenPopupMenu();
         ASSERT_NE(M, nullptr);
         ASSERT_TRUE(X.Keys("Down Down"));
         EXPECT_EQ(M->MenuIndex, 1);
         ASSERT_TRUE(X.Keys("Right"));
         ASSERT_NE(M->SubFormMenu(), nullptr);
         EXPECT_TRUE(M->SubFormMenu()->NoActiveFormShowing()) << "Right opens the submenu";
         ASSERT_TRUE(X.Keys("Escape"));
         EXPECT_FALSE(M->SubFormMenu()->NoActiveFormShowing());
         EXPECT_TRUE(M->NoActiveFormShowing()) << "Esc closes one level";
         ASSERT_TRUE(X.Keys("Escape"));
         EXPECT_FALSE(M->NoActiveFormShowing());
         EXPECT_TRUE(X.EditorActive());
         ASSERT_TRUE(X.Keys("ctrl+End x"));
         EXPECT_EQ(X.Text(), "本文x") << "the arrows moved nothing in the text; x typed after the menu";
     }},
    {"Enter runs the highlighted style of the run-time list",
     [](MenuWindow& X) {
         const int32_t Other = X.OtherStyle();
         ASSERT_GT(Other, 0) << "the fixture has two styles at least";
         const String Wanted = AppOption().StyleList().AllStyleIndexToStyleName(Other);
         ASSERT_TRUE(X.Keys("alt e a"));
         ASSERT_NE(X.Sub(), nullptr) << "A opens the style list";
         ASSERT_TRUE(X.Keys(Downs(Other).substr(1)));
         EXPECT_EQ(X.Sub()->MenuIndex, Other);
         ASSERT_TRUE(X.Keys("Return", 400));
         EXPECT_FALSE(X.MenuShown());
         EXPECT_EQ(StringToUtf8(X.StyleName()), StringToUtf8(Wanted));
         EXPECT_EQ(X.Text(), "本文");
     }},
    {"a letter runs the style of its place in the run-time list",
     [](MenuWindow& X) {
         const int32_t Other = X.OtherStyle();
         ASSERT_GT(Other, 0);
         const String Wanted = AppOption().StyleList().AllStyleIndexToStyleName(Other);
         ASSERT_TRUE(X.Keys("alt e a " + Letter(Other), 400));
         EXPECT_FALSE(X.MenuShown());
         EXPECT_EQ(StringToUtf8(X.StyleName()), StringToUtf8(Wanted));
         EXPECT_FALSE(X.Bar->AcceleratorKeyMode());
         EXPECT_EQ(X.Text(), "本文");
     }},
    {"a style picked with the mouse after Alt leaves the key mode",
     [](MenuWindow& X) {
         const int32_t Other = X.OtherStyle();
         ASSERT_GT(Other, 0);
         const String Wanted = AppOption().StyleList().AllStyleIndexToStyleName(Other);
         ASSERT_TRUE(X.Keys("alt e"));
         ASSERT_TRUE(X.MenuShown());
         ASSERT_TRUE(X.HoverRow(*X.Menu(), 1));
         ASSERT_TRUE(X.HoverRow(*X.Menu(), 0));
         ASSERT_NE(X.Sub(), nullptr) << "hovering the style entry opens the list";
         ASSERT_TRUE(X.ClickAt(MenuWindow::RowOnScreen(*X.Sub(), Other)));
         EXPECT_FALSE(X.MenuShown());
         EXPECT_EQ(StringToUtf8(X.StyleName()), StringToUtf8(Wanted));
         EXPECT_FALSE(X.Bar->AcceleratorKeyMode()) << "leaving the menu leaves the key mode";
         // The next Alt turns the key mode on; its letters open menus instead of typing.
         ASSERT_TRUE(X.Keys("alt"));
         EXPECT_TRUE(X.Bar->AcceleratorKeyMode());
         ASSERT_TRUE(X.Keys("b"));
         EXPECT_TRUE(X.MenuShown());
         EXPECT_EQ(X.Bar->MenubarIndex(), 1);
         EXPECT_EQ(X.Text(), "本文");
         ASSERT_TRUE(X.Keys("Escape Escape"));
         EXPECT_TRUE(X.EditorActive());
     }},
    {"a letter that opens a submenu moves the parent's highlight to its row",
     [](MenuWindow& X) {
         // スタイル: C is the third entry, the paper submenu.
         ASSERT_TRUE(X.Keys("alt e"));
         ASSERT_TRUE(X.MenuShown());
         TFormMenu& M = *X.Menu();
         ASSERT_EQ(M.MenuIndex, 0);
         ASSERT_TRUE(X.Keys("c", 300));
         ASSERT_NE(X.Sub(), nullptr);
         EXPECT_EQ(M.MenuIndex, 2);
         // On the screen: the highlight colour fills part of row 2 and none of row 0.
         const TBitmap Shot = Vcl_GrabScreen(TRect{M.Left(), M.Top(), M.Left() + M.Width(), M.Top() + M.Height()});
         Shot.SaveToPngFile(SystemTempFolder() + u"/vellumo-menu-letter-submenu.png");
         const TAlphaColor Highlight = M.Cust().QuarterFrontColor & 0xFFFFFF;
         const auto Count = [&](int32_t Row) {
             const TRect R = M.GetMenuItemRect(Row);
             int32_t N = 0;
             for (int32_t y = R.Top; y < R.Bottom; ++y)
                 for (int32_t x = R.Left; x < R.Right; ++x) N += (Shot.Pixel(x, y) & 0xFFFFFF) == Highlight;
             return N;
         };
         // (An unselected row has that colour only in its small letter box.)
         const TRect R2 = M.GetMenuItemRect(2);
         const int32_t Area = (R2.Right - R2.Left) * (R2.Bottom - R2.Top);
         EXPECT_GT(Count(2), Area / 3) << "row 2 is highlighted";
         EXPECT_LT(Count(0), Area / 6) << "row 0 is not highlighted any more";
         ASSERT_TRUE(X.Keys("Escape Escape Escape"));
     }},
};

void PrintTo(const RMenuKeyRow& Row, std::ostream* Out) { *Out << Row.Name; }

class MenuKeysOnDisplay : public ::testing::TestWithParam<RMenuKeyRow> {};

TEST_P(MenuKeysOnDisplay, Row) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    MenuWindow X;
    ASSERT_NE(X.Bar, nullptr) << "the window shows its menu bar";
    GetParam().Check(X);
}

INSTANTIATE_TEST_SUITE_P(Faults, MenuKeysOnDisplay, ::testing::ValuesIn(Rows),
                         [](const auto& Info) { return "Row" + std::to_string(Info.index); });

// With IBus and Mozc in Japanese mode: Alt, A, B runs ファイル ▸ 新規 instead of starting an
// invisible composition; once the menu is left, "nihongo" becomes 日本語 in the text again.
TEST(EditorRealIme, MenubarLettersReachTheBarWithTheInputMethodOn) {
    if (!std::getenv("VELLUMO_REAL_IME")) GTEST_SKIP() << "runs inside tests/scripts/ime_real_test.sh";
    Vcl_EnsureApplication();
    ImeTrueInline = true;
    MenuWindow X("前");
    ASSERT_NE(X.Bar, nullptr);
    ASSERT_TRUE(X.Keys("alt", 300));
    ASSERT_TRUE(X.Bar->AcceleratorKeyMode());
    ASSERT_TRUE(X.Keys("a", 300));
    EXPECT_TRUE(X.MenuShown()) << "A opened ファイル";
    EXPECT_EQ(X.Bar->MenubarIndex(), 0);
    ASSERT_TRUE(X.Keys("b", 400));
    EXPECT_EQ(X.Win->EditFile->FileCount(), 2) << "B ran 新規";
    EXPECT_FALSE(X.Bar->AcceleratorKeyMode());

    // The new document has the keys; the input method types into it again.
    for (const char* K : {"n", "i", "h", "o", "n", "g", "o"}) ASSERT_TRUE(X.Keys(K, 60));
    Pump(300);
    ASSERT_TRUE(X.Keys("space", 300));
    ASSERT_TRUE(X.Keys("Return", 300));
    EXPECT_EQ(StringToUtf8((*X.Win->FocusWork()->TextFile->TextList())[0]), "日本語");
}

}  // namespace
