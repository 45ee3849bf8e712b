// The drawn dialogs on a real display (xcb under Xvfb): the dialog host runs one facade routine,
// xdotool types, clicks and drags as a user would, and the host's JSON tells the answer and the
// out values. A grab of each dialog goes to the build's dialog-grabs folder (xwd of the screen,
// and the host's PNG of the dialog, whose pixels are checked). Skipped without a display.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "XdotoolRun.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_String.h"

namespace {

bool OnDisplay() { return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb"; }

struct RRect {
    int X = 0, Y = 0, W = 0, H = 0;
    int CX() const { return X + W / 2; }
    int CY() const { return Y + H / 2; }
};

// Box Nth of "name":[x,y,w,h] (or "name":[[...],[...]]) in a JSON line; empty when absent.
RRect BoxOf(const std::string& Line, const std::string& Name, int Nth = 0) {
    const size_t At = Line.find("\"" + Name + "\":");
    if (At == std::string::npos) return {};
    const std::string Rest = Line.substr(At + Name.size() + 3);
    const std::regex Number("-?\\d+");
    std::vector<int> Numbers;
    for (auto It = std::sregex_iterator(Rest.begin(), Rest.end(), Number); It != std::sregex_iterator(); ++It)
        Numbers.push_back(std::stoi(It->str()));
    const size_t First = static_cast<size_t>(4 * Nth);
    if (Numbers.size() < First + 4) return {};
    return RRect{Numbers[First], Numbers[First + 1], Numbers[First + 2], Numbers[First + 3]};
}

// The host, started with a routine; its output lines are read as they come.
class THost {
public:
    explicit THost(const std::string& Routine) {
        const std::string Grab = std::string(DIALOG_GRABS) + "/" + Routine + ".png";
        std::system(("mkdir -p '" + std::string(DIALOG_GRABS) + "'").c_str());
        int Pipe[2];
        if (::pipe(Pipe) != 0) return;
        FPid = ::fork();
        if (FPid == 0) {
            ::dup2(Pipe[1], 1);
            ::close(Pipe[0]);
            ::setenv("DIALOG_HOST_GRAB", Grab.c_str(), 1);
            ::execl(DIALOG_HOST, DIALOG_HOST, Routine.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(Pipe[1]);
        FOut = ::fdopen(Pipe[0], "r");
        GrabFile = Grab;
    }
    ~THost() {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        if (FOut) std::fclose(FOut);
    }
    // The next line of output (empty at the end).
    std::string Line() {
        char Buffer[4096];
        if (!FOut || !std::fgets(Buffer, sizeof Buffer, FOut)) return std::string();
        return Buffer;
    }
    // Waits for the end of the run; its exit code.
    int End() {
        int Status = 0;
        ::waitpid(FPid, &Status, 0);
        FPid = -1;
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }
    std::string GrabFile;

private:
    pid_t FPid = -1;
    FILE* FOut = nullptr;
};

using xdotool_run::Xdo;

void ScreenToArtifacts(const std::string& Name) {
    std::system(("xwd -root -silent > '" + std::string(DIALOG_GRABS) + "/" + Name + ".xwd' 2>/dev/null").c_str());
}

// The share of dark pixels (the front colour of the default set) in a box of the grab.
double DarkShare(const TBitmap& Shot, int X0, int Y0, int W, int H) {
    int Dark = 0, All = 0;
    for (int y = Y0; y < Y0 + H; ++y)
        for (int x = X0; x < X0 + W; ++x) {
            if (x < 0 || y < 0 || x >= Shot.Width() || y >= Shot.Height()) continue;
            const TAlphaColor C = Shot.Pixel(x, y);
            Dark += ((C >> 16) & 0xFF) < 0x60 && ((C >> 8) & 0xFF) < 0x60;
            ++All;
        }
    return All ? static_cast<double>(Dark) / All : 0;
}

class DialogHostWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnDisplay() || !xdotool_run::HaveXdotool()) GTEST_SKIP() << "needs an X display and xdotool";
    }
};

TEST_F(DialogHostWindow, YesNoAnswersNoByShiftEnterWithTallButtonsBottomRight) {
    THost Host("yesno");
    const std::string Ready = Host.Line();
    ASSERT_NE(Ready.find("\"ready\""), std::string::npos) << Ready;
    const RRect Window = BoxOf(Ready, "window");
    const RRect Button1 = BoxOf(Ready, "button1");
    EXPECT_GT(Button1.H, Button1.W);  // tall
    EXPECT_GT(Button1.CX(), Window.X + Window.W / 2);
    EXPECT_GT(Button1.CY(), Window.Y + Window.H / 2);
    ScreenToArtifacts("yesno");
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(Window.X + 20), std::to_string(Window.Y + Window.H - 20), "click", "1"}));
    ASSERT_TRUE(Xdo({"key", "shift+Return"}));
    const std::string Result = Host.Line();
    EXPECT_EQ(Host.End(), 0);
    EXPECT_NE(Result.find("\"answer\":false"), std::string::npos) << Result;
    TBitmap Shot;
    ASSERT_TRUE(Shot.LoadFromFile(Utf8ToString(Host.GrabFile)));
    // Button 1 is filled with the front colour; the message area is mostly the back colour.
    EXPECT_GT(DarkShare(Shot, Button1.X - Window.X + 4, Button1.Y - Window.Y + 20, Button1.W - 8, 10), 0.8);
    EXPECT_LT(DarkShare(Shot, 10, Window.H / 2, 60, 20), 0.2);
}

TEST_F(DialogHostWindow, NumberTakesTypedTextAndEnter) {
    THost Host("number");
    const std::string Ready = Host.Line();
    ASSERT_NE(Ready.find("\"ready\""), std::string::npos) << Ready;
    const RRect Window = BoxOf(Ready, "window");
    ScreenToArtifacts("number");
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(Window.X + Window.W / 2), std::to_string(Window.Y + 15), "click", "1"}));
    ASSERT_TRUE(Xdo({"key", "ctrl+a", "BackSpace"}));
    ASSERT_TRUE(Xdo({"type", "7.9"}));
    ASSERT_TRUE(Xdo({"key", "Return"}));
    const std::string Result = Host.Line();
    EXPECT_EQ(Host.End(), 0);
    EXPECT_NE(Result.find("\"answer\":true"), std::string::npos) << Result;
    EXPECT_NE(Result.find("\"values\":[\"7\"]"), std::string::npos) << Result;
}

TEST_F(DialogHostWindow, ColourSwatchDraggedOntoARegularCell) {
    THost Host("color");
    const std::string Ready = Host.Line();
    ASSERT_NE(Ready.find("\"ready\""), std::string::npos) << Ready;
    const RRect Swatch = BoxOf(Ready, "extra");
    const RRect Cell = BoxOf(Ready, "extra", 1);
    ScreenToArtifacts("color");
    const RRect Window = BoxOf(Ready, "window");
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(Window.X + 10), std::to_string(Window.Y + Window.H - 10), "click", "1"}));
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(Swatch.CX()), std::to_string(Swatch.CY())}, 100));
    ASSERT_TRUE(Xdo({"mousedown", "1"}, 100));
    for (int Step = 1; Step <= 5; ++Step)
        ASSERT_TRUE(Xdo({"mousemove", std::to_string(Swatch.CX() + (Cell.CX() - Swatch.CX()) * Step / 5),
                         std::to_string(Swatch.CY() + (Cell.CY() - Swatch.CY()) * Step / 5)},
                        80));
    ASSERT_TRUE(Xdo({"mouseup", "1"}, 100));
    ASSERT_TRUE(Xdo({"key", "Return"}));
    const std::string Result = Host.Line();
    EXPECT_EQ(Host.End(), 0);
    // The chosen colour and the first regular cell, which now holds it.
    EXPECT_NE(Result.find("\"values\":[\"3366CC\",\"3366CC\"]"), std::string::npos) << Result;
}

TEST_F(DialogHostWindow, ATitleDragMovesTheDialog) {
    THost Host("valueedit");
    const std::string Ready = Host.Line();
    ASSERT_NE(Ready.find("\"ready\""), std::string::npos) << Ready;
    const RRect Window = BoxOf(Ready, "window");
    const RRect Title = BoxOf(Ready, "title");
    ASSERT_GT(Title.H, 0);
    const int X = Title.CX(), Y = Title.Y + 20;
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(X), std::to_string(Y), "mousedown", "1"}, 200));
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(X - 60), std::to_string(Y + 40)}, 200));
    ASSERT_TRUE(Xdo({"mouseup", "1"}, 300));
    ASSERT_TRUE(Xdo({"key", "Escape"}, 600));
    const std::string Result = Host.Line();
    EXPECT_EQ(Host.End(), 0);
    const RRect Moved = BoxOf(Result, "window");
    EXPECT_NE(Moved.X, Window.X) << Result;
}

}  // namespace
