// The program itself under a window manager, driven by the mouse through xdotool: a right click
// on the action bar's settings button opens its popup beside the pointer without taking the
// focus from the editor; clicking its third entry shows the colour bar in the sidebar, which
// narrows the editor area.

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(EditMenuPopupOnDisplay, ActionbarSettingsPopupShowsTheColourBar) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    if (!xdotool_run::HaveXdotool() || !OnPath("openbox")) GTEST_SKIP() << "xdotool and openbox are installed by scripts/setup";
    ShellScratchUser User;
    Child Wm({"openbox"}, User.Folder + "/wm.log");
    const std::string ErrorFile = User.Folder + "/program.log";
    Child Program({VELLUMO_PROGRAM, StringToUtf8(User.Document("neko.txt", "吾輩は猫である。"))}, ErrorFile,
                  {{"VELLUMO_LAYOUT_REPORT", "1"}});
    const std::string Line = SettledReport(ErrorFile, +[](const RLayout& L) { return L.Origin().Y > 0; });
    ASSERT_FALSE(Line.empty()) << ReadFile(ErrorFile);
    const RLayout L = ParseLayout(Line);
    ASSERT_TRUE(L.Has("actionbar")) << "the action bar is shown by default";
    const TPoint O = L.Origin();
    const TRect Bar = L.Rect("actionbar");
    const TRect Editor = L.Rect("editor");
    const std::string EditorWindow = Output("xdotool getactivewindow");
    ASSERT_FALSE(EditorWindow.empty());

    // The settings button is the last one, at the bar's far end; the pointer rests on it first
    // so that its hover look is in both shots.
    const TPoint Button{O.X + (Bar.Left + Bar.Right) / 2, O.Y + Bar.Bottom - 8};
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(Button.X), std::to_string(Button.Y)}, 400));
    // Beside the pointer, away from the caret at the text's start (it flashes until a menu opens).
    const TRect Around{std::max(Button.X - 40, 0), std::max(Button.Y - 240, 0), Button.X + 600, Button.Y + 300};
    const TBitmap Before = Vcl_GrabScreen(Around);
    ASSERT_TRUE(Xdo({"click", "3"}, 500));
    const TBitmap Shown = Vcl_GrabScreen(Around);
    Shown.SaveToPngFile(Utf8ToString(User.Folder + "/popup.png"));
    TRect Popup = Changed(Before, Shown);
    Popup = TRect{Popup.Left + Around.Left, Popup.Top + Around.Top, Popup.Right + Around.Left, Popup.Bottom + Around.Top};
    ASSERT_GT(Popup.Right, Popup.Left) << "nothing appeared";
    EXPECT_GT(Popup.Right - Popup.Left, 60);
    EXPECT_GT(Popup.Bottom - Popup.Top, 30);
    EXPECT_GE(Popup.Left, Button.X - 2) << "to the right of the pointer";
    EXPECT_EQ(Output("xdotool getactivewindow"), EditorWindow) << "the editor keeps the focus";

    // Three rows with a quarter row above and below: the third row's middle.
    const int32_t H = Popup.Bottom - Popup.Top;
    const TPoint Third{(Popup.Left + Popup.Right) / 2, Popup.Top + H * 11 / 14};
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(Third.X), std::to_string(Third.Y), "click", "1"}, 800));
    const std::string After = SettledReport(ErrorFile, +[](const RLayout&) { return true; });
    const TRect EditorAfter = ParseLayout(After).Rect("editor");
    EXPECT_LT(EditorAfter.Right - EditorAfter.Left, Editor.Right - Editor.Left) << "a sidebar opened: " << After;
    const TBitmap Closed = Vcl_GrabScreen(Popup);
    Closed.SaveToPngFile(Utf8ToString(User.Folder + "/after.png"));
    EXPECT_EQ(Output("xdotool getactivewindow"), EditorWindow);
}

}  // namespace
