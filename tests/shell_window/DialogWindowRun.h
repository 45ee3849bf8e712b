#pragma once
// The helpers of the in-process dialog window tests: whether a real display is there, clicks at
// points of a dialog, a grab of the whole screen into the test artefacts (xwd), and the fixture
// that skips without a display or xdotool and runs dialogs without their slide-in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "XdotoolRun.h"
#include "dialogs/Form_Dialog.h"
#include "parts/Form_Menu.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Types.h"

namespace dialog_window {

inline bool OnDisplay() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb";
}

inline std::string N(int32_t V) { return std::to_string(V); }
inline TPoint Centre(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
inline bool ClickAt(TPoint P) {
    return xdotool_run::Xdo({"mousemove", N(P.X), N(P.Y)}) && xdotool_run::Xdo({"click", "1"}, 150);
}

// The screen as an xwd file of that name in VELLUMO_TEST_ARTEFACTS (else a folder in temp).
inline bool Grab(const char* Name) {
    const char* Env = std::getenv("VELLUMO_TEST_ARTEFACTS");
    const std::filesystem::path Folder =
        Env && *Env ? std::filesystem::path(Env) : std::filesystem::temp_directory_path() / "vellumo_dialog_shots";
    std::filesystem::create_directories(Folder);
    return std::system(("xwd -root -silent -out '" + (Folder / Name).string() + "'").c_str()) == 0;
}

class TDialogWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
        if (!xdotool_run::HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
        Vcl_EnsureApplication();
        DialogAnimationEnable = false;
        MenuExecuteShowTime = 0;
    }
    void TearDown() override { Vcl_SetModalDialogHook(nullptr); }
};

}  // namespace dialog_window
