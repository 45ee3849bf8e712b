// The program itself under a window manager, its menu bar clicked with xdotool: a click on the
// 編集 title opens that menu right below the title (X server screenshot), a click on its コピー
// entry copies the selected text (read back from the display's CLIPBOARD with xclip); Alt, B, C
// does the same from the keyboard; the editor keeps the focus and takes the keys again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "../shell/ShellTestApp.h"
#include "ProgramRun.h"
#include "ScreenDiff.h"
#include "XdotoolRun.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Form.h"

namespace {

using namespace program_run;
using xdotool_run::Xdo;
using screen_diff::Changed;
using screen_diff::Output;

std::string Clipboard() { return Output("xclip -o -selection clipboard 2>/dev/null"); }

TPoint Middle(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

bool Click(TPoint P) {
    return Xdo({"mousemove", std::to_string(P.X + 1), std::to_string(P.Y + 1)}) &&
           Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 100) && Xdo({"click", "1"}, 400);
}

TEST(EditMenubarOnDisplay, TitleClickOpensItsMenuBelowAndAnEntryRuns) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    if (!xdotool_run::HaveXdotool() || !OnPath("openbox") || !OnPath("xclip"))
        GTEST_SKIP() << "xdotool, openbox and xclip are installed by scripts/setup";
    ShellScratchUser User;
    Child Wm({"openbox"}, User.Folder + "/wm.log");
    const std::string ErrorFile = User.Folder + "/program.log";
    Child Program({VELLUMO_PROGRAM, StringToUtf8(User.Document("neko.txt", "吾輩は猫である。"))}, ErrorFile,
                  {{"VELLUMO_LAYOUT_REPORT", "1"}});
    const std::string Line =
        SettledReport(ErrorFile, +[](const RLayout& L) { return L.Origin().Y > 0 && L.Has("menutitle1"); });
    ASSERT_FALSE(Line.empty()) << ReadFile(ErrorFile);
    const RLayout L = ParseLayout(Line);
    const TPoint O = L.Origin();
    const TRect Client = L.Rect("client");
    const TRect Menubar = L.Rect("menubar");
    const TRect Title = L.Rect("menutitle1");
    const std::string Editor = Output("xdotool getactivewindow");
    ASSERT_FALSE(Editor.empty());

    // Everything selected, the clipboard holding something else.
    std::system("printf before | xclip -selection clipboard");
    ASSERT_TRUE(Xdo({"key", "ctrl+a"}, 300));
    const TRect Screen{O.X, O.Y, O.X + Client.Right, O.Y + Client.Bottom};
    const TBitmap Before = Vcl_GrabScreen(Screen);

    ASSERT_TRUE(Click(TPoint{O.X + Middle(Title).X, O.Y + Middle(Title).Y}));
    const TBitmap Shown = Vcl_GrabScreen(Screen);
    // Kept for a look after the run (the scratch folder goes with the test).
    const String Shot = SystemTempFolder() + u"/vellumo-menubar-edit.png";
    Shown.SaveToPngFile(Shot);
    std::printf("menu bar screenshot: %s\n", StringToUtf8(Shot).c_str());
    // The title's highlight and the menu below it: one area starting at the title's left edge and
    // reaching far below the bar.
    const TRect Drawn = Changed(Before, Shown);
    ASSERT_GT(Drawn.Right, Drawn.Left) << "nothing appeared";
    EXPECT_NEAR(Drawn.Left, Title.Left, 4);
    EXPECT_GE(Drawn.Top, Menubar.Top);
    EXPECT_GT(Drawn.Bottom, Menubar.Bottom + 100);
    EXPECT_GT(Drawn.Right - Drawn.Left, 100);
    EXPECT_EQ(Output("xdotool getactivewindow"), Editor) << "the menu takes no focus";

    // The program reports the open menu's rows on the screen: the window stands right below the
    // title; its third row is コピー.
    const std::string Open =
        SettledReport(ErrorFile, +[](const RLayout& R) { return R.Has("mainmenu") && R.Has("mainmenurow2"); });
    ASSERT_FALSE(Open.empty()) << "no open menu reported";
    const RLayout M = ParseLayout(Open);
    EXPECT_NEAR(M.Rect("mainmenu").Left, O.X + Title.Left, 3);
    EXPECT_NEAR(M.Rect("mainmenu").Top, O.Y + Title.Bottom, 3);
    ASSERT_TRUE(Click(Middle(M.Rect("mainmenurow2"))));
    EXPECT_EQ(Clipboard(), "吾輩は猫である。") << "the copy entry ran";
    EXPECT_EQ(Output("xdotool getactivewindow"), Editor);

    // From the keyboard: Alt alone, B opens 編集, C runs its third entry (コピー) again.
    std::system("printf before | xclip -selection clipboard");
    ASSERT_TRUE(Xdo({"key", "--delay", "120", "ctrl+a", "alt", "b", "c"}, 400));
    EXPECT_EQ(Clipboard(), "吾輩は猫である。") << "Alt, B, C copied";
    EXPECT_EQ(Output("xdotool getactivewindow"), Editor);

    // The editor has the keys again: a typed letter lands in the text.
    ASSERT_TRUE(Xdo({"key", "--delay", "80", "shift+Escape", "ctrl+End", "x"}, 300));
    ASSERT_TRUE(Xdo({"key", "--delay", "80", "ctrl+a", "ctrl+c"}, 300));
    EXPECT_EQ(Clipboard(), "吾輩は猫である。x");
}

}  // namespace
