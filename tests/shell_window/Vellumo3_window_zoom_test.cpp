// An option command on a real display (the xcb platform under Xvfb): the zoom command opens its
// number dialog in the running program, the writer types a new zoom, and the window and the
// settings file take it. Without a display or xdotool the test is skipped.
//
// The file sorts after Vellumo3_window_test.cpp on purpose: a started program listens for later
// starts once per process, in the runtime folder of the first test that starts it, so the
// hand-over test must be the first to start one when the whole binary runs in one process.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogValue.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_EditNumber.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_Timer.h"
#include "shell/Edit_Command.h"

namespace {

bool OnDisplay() { return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb"; }

using xdotool_run::Pump;
using xdotool_run::Xdo;

TEST(OptionCommandWindow, ZoomDialogTakesTheTypedZoom) {
    if (!OnDisplay() || !xdotool_run::HaveXdotool()) GTEST_SKIP() << "needs an X display and xdotool";
    // The program's own timers (the dialog closes through them), for this test only.
    struct RRealTimers {
        RRealTimers() { Vcl_SetManualTimerClock(false); }
        ~RRealTimers() { Vcl_SetManualTimerClock(true); }
    };
    ShellTestApp T;
    const RRealTimers RealTimers;
    T.Start({T.User.Document("a.txt", "吾輩は猫である。名前はまだ無い。\n")});
    TWin& Win = *T.Main->Win();
    Pump(300);
    ASSERT_NE(Win.MainWork(), nullptr);
    ASSERT_NE(Win.WinStyle.WorkStyles[wpMain].Zoom, 150);

    bool Typed = false;
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogNumber*>(RunningDialog());
        if (!D) return;
        Pump(300);
        // A click into the number, then as a writer replaces it and confirms with Enter.
        const TRect R = D->PartsEditNumber()->EditRect();
        const TPoint P = D->ClientToScreenAll(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        Typed = Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}) && Xdo({"click", "1"}, 150) &&
                Xdo({"key", "ctrl+a", "BackSpace"}) && Xdo({"type", "150"}) && Xdo({"key", "Return"}, 600);
        // Whatever happened, the dialog does not stay open.
        if (RunningDialog() == D) Vcl_AnswerActiveModalDialog(false);
    });
    ExecuteCommand(&Win, cmChangeWorkStyle_Zoom);
    Vcl_SetModalDialogHook(nullptr);
    Pump(300);

    EXPECT_TRUE(Typed);
    EXPECT_EQ(Win.WinStyle.WorkStyles[wpMain].Zoom, 150);
    ASSERT_NE(Win.MainWork(), nullptr);
    EXPECT_NEAR(Win.MainWork()->Now.ZoomRatio, 1.5, 1e-6) << "the window shows 150 %";
    // The settings file holds it, in the section of the window's style.
    const TMemIniFile Ini(T.App->IniFileName());
    EXPECT_EQ(Ini.ReadString(u"Style_" + Win.WinStyle.StyleName, u"Zoom", u""), u"150");
}

}  // namespace
