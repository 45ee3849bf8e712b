// The window's bars and the colour bar on a real display (xcb under Xvfb), clicked and dragged
// with xdotool: a toolbar button and an action-bar button run their commands, and a drag over
// the colour palette recolours the pane's text and is kept in the ini file. Skipped without a
// display or without xdotool.

#include <gtest/gtest.h>

#include <fstream>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_ColorPalette.h"
#include "platform/Vcl_IniFile.h"
#include "shell/Edit_Parts.h"

namespace {

using xdotool_run::Pump;
using xdotool_run::Xdo;

bool Ready() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb" &&
           xdotool_run::HaveXdotool();
}

// Clicks the middle of a rectangle of the form's client area.
void ClickAt(TFormEdit& Form, const TRect& R) {
    const TPoint P = Form.ClientToScreen(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    // A pixel beside it first, so the form sees a move onto the target.
    Xdo({"mousemove", std::to_string(P.X + 1), std::to_string(P.Y + 1)});
    Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)});
    Xdo({"click", "1"}, 200);
}

struct BarsWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    String Doc;
    BarsWindow() {
        Doc = T.User.Document("a.txt", "本文\n");
        T.Start({Doc});
        Win = T.Main->Win();
        TAppOption& O = T.App->Option();
        O.ToolbarVisible = O.ActionbarVisible = true;
        O.ToolbarOnFileTab = false;
        Win->ReflectWinStyle(false, false, false, false, true);
        Pump(300);
    }
};

TEST(EditPartsWindow, ToolbarAndActionbarClicksRunTheirCommands) {
    if (!Ready()) GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    BarsWindow W;
    TWin& Win = *W.Win;
    TEditParts& Parts = *Win.EditParts;
    ASSERT_NE(Parts.Toolbar, nullptr);
    ASSERT_NE(Parts.Actionbar, nullptr);

    // The save button of the toolbar saves the modified document.
    Win.MainWork()->Edit->Input(u"追記");
    Pump(100);
    ASSERT_TRUE(Win.EditFile->GetTextFile()->Modified);
    const int32_t Save = Parts.Toolbar->ChangeColorButtonIndex;
    ASSERT_GE(Save, 0) << "the default toolbar has a save button";
    ClickAt(*W.T.Main, Parts.Toolbar->ButtonItem(Save).ButtonRect);
    EXPECT_EQ(Win.Now.ExecutedCommand, cmFileSave);
    EXPECT_FALSE(Win.EditFile->GetTextFile()->Modified);
    std::ifstream In(StringToUtf8(W.Doc), std::ios::binary);
    const std::string Saved((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    EXPECT_NE(Saved.find("追記"), std::string::npos);

    // An action-bar button runs its command: the find button shows the find bar (the window's
    // state, the command's record with it, is made anew by the switch).
    const RButtonItem& Find = Parts.Actionbar->ButtonItem(2);
    ASSERT_TRUE(Find.Visible);
    ASSERT_EQ(Find.CommandNo, cmFindbar);
    ClickAt(*W.T.Main, Find.ButtonRect);
    // (The bar's style application starts the window's state afresh: the command's effect is
    // what shows it ran.)
    EXPECT_TRUE(Win.Now.ShowFindbar);
}

TEST(EditPartsWindow, PaletteDragRecoloursThePaneAndTheIniFile) {
    if (!Ready()) GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    BarsWindow W;
    TWin& Win = *W.Win;
    Win.FSidebarShowingModeIsVisible = true;
    Win.FSidebarShowingKind = sbColor;
    Win.ReflectWinStyle(false, false, false, false, true);
    Pump(300);
    TPartsColorPalette* Palette = Win.EditParts->ColorPalette;
    ASSERT_NE(Palette, nullptr);
    const TRect S = Palette->SaturationLuminanceRect();
    ASSERT_GT(S.Right - S.Left, 10);
    const TAlphaColor Before = Win.MainWork()->WorkStyle.NormalFontTextColor;
    // Down near the square's top right (saturated), dragged towards its middle.
    const TPoint A = W.T.Main->ClientToScreen(TPoint{S.Right - 3, S.Top + 3});
    const TPoint B = W.T.Main->ClientToScreen(TPoint{(S.Left + S.Right) / 2, (S.Top + S.Bottom) / 2});
    Xdo({"mousemove", std::to_string(A.X), std::to_string(A.Y)});
    Xdo({"mousedown", "1"}, 100);
    for (int i = 1; i <= 4; ++i)
        Xdo({"mousemove", std::to_string(A.X + (B.X - A.X) * i / 4), std::to_string(A.Y + (B.Y - A.Y) * i / 4)}, 60);
    Xdo({"mouseup", "1"}, 200);
    const TAlphaColor After = Win.MainWork()->WorkStyle.NormalFontTextColor;
    EXPECT_NE(After, Before);
    EXPECT_EQ(After, Palette->SelectColor());
    TMemIniFile Ini(W.T.App->IniFileName());
    TAppOption Stored(&Ini);
    Stored.ReadIniAppOption();
    EXPECT_EQ(Stored.StyleList().GetWinStyle(Win.WinStyle.StyleName).WorkStyles[wpMain].NormalFontTextColor, After);
}

}  // namespace
