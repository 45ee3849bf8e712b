// The program itself under a window manager, driven by the keyboard through xdotool: the Apps key
// opens the body popup beside the caret while the editor keeps the focus; Down, Down, Enter
// pastes; Ctrl+Z undoes. The text is read back through the display's CLIPBOARD (Ctrl+A, Ctrl+C).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "../shell/ShellTestApp.h"
#include "ProgramRun.h"
#include "ScreenDiff.h"
#include "XdotoolRun.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"

namespace {

using namespace program_run;
using screen_diff::Changed;
using screen_diff::Output;
using xdotool_run::Xdo;

// The program's whole text: selected and copied by its own keys, read from the CLIPBOARD; then
// the selection is cleared (Shift+Esc) and the caret goes to the end.
std::string ProgramText() {
    Xdo({"key", "--delay", "80", "ctrl+a", "ctrl+c", "shift+Escape", "ctrl+End"}, 300);
    return Output("xclip -o -selection clipboard 2>/dev/null");
}

TEST(EditMenuOnDisplay, AppsKeyBodyPopupPastesAndUndoes) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    if (!xdotool_run::HaveXdotool() || !OnPath("openbox") || !OnPath("xclip"))
        GTEST_SKIP() << "xdotool, openbox and xclip are installed by scripts/setup";
    ShellScratchUser User;
    Child Wm({"openbox"}, User.Folder + "/wm.log");
    const std::string ErrorFile = User.Folder + "/program.log";
    Child Program({VELLUMO_PROGRAM, StringToUtf8(User.Document("neko.txt", "吾輩は猫である。"))}, ErrorFile,
                  {{"VELLUMO_LAYOUT_REPORT", "1"}});
    const std::string Line = SettledReport(ErrorFile, +[](const RLayout& L) { return L.Origin().Y > 0; });
    ASSERT_FALSE(Line.empty()) << ReadFile(ErrorFile);
    const RLayout L = ParseLayout(Line);
    const TPoint O = L.Origin();
    const TRect Client = L.Rect("client");
    const TRect Body = L.Rect("body0");

    const std::string Editor = Output("xdotool getactivewindow");
    ASSERT_FALSE(Editor.empty());
    EXPECT_EQ(ProgramText(), "吾輩は猫である。");
    const TRect Screen{O.X, O.Y, O.X + Client.Right, O.Y + Client.Bottom};
    const TBitmap Before = Vcl_GrabScreen(Screen);

    ASSERT_TRUE(Xdo({"key", "Menu"}, 400));
    const TBitmap Shown = Vcl_GrabScreen(Screen);
    Shown.SaveToPngFile(Utf8ToString(User.Folder + "/popup.png"));
    // The popup lies in the body, beside the caret at the end of the first line.
    const TRect Popup = Changed(Before, Shown);
    ASSERT_GT(Popup.Right, Popup.Left) << "nothing appeared";
    EXPECT_GT(Popup.Right - Popup.Left, 80);
    EXPECT_GT(Popup.Bottom - Popup.Top, 80);
    EXPECT_GE(Popup.Left, Body.Left);
    EXPECT_GE(Popup.Top, Body.Top);
    EXPECT_EQ(Output("xdotool getactivewindow"), Editor) << "the editor keeps the focus";

    ASSERT_TRUE(Xdo({"key", "--delay", "80", "Down", "Down", "Return"}, 400));
    EXPECT_EQ(ProgramText(), "吾輩は猫である。吾輩は猫である。");
    ASSERT_TRUE(Xdo({"key", "ctrl+z"}, 300));
    EXPECT_EQ(ProgramText(), "吾輩は猫である。");
}

}  // namespace
