// The editor window as a writer first meets it: the program itself started on an X display, with
// and without a window manager, its panes and scrollbars laid out to the client rectangle before
// the first picture (read from its layout report and from the screen); the same window after a
// resize and a hand-over; and the program's one-line refusal without a display.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../shell/ShellTestApp.h"
#include "ProgramRun.h"
#include "base/Unit_Rect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"
#include "settings/Edit_StyleDefault.h"

namespace {

using namespace program_run;



// Long lines that wrap at the window's width and enough of them to fill it: text reaches the
// right and the bottom edge of the body.
std::string LongText() {
    std::string Text;
    for (int i = 0; i < 80; ++i)
        Text += "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
                "ニャーニャー泣いていた事だけは記憶している。\n";
    return Text;
}





uint32_t Rgb(TAlphaColor C) { return C & 0xFFFFFFu; }

int Distance(uint32_t A, uint32_t B) {
    int D = 0;
    for (int Shift : {0, 8, 16}) D = std::max(D, std::abs(int((A >> Shift) & 0xFF) - int((B >> Shift) & 0xFF)));
    return D;
}

// The most frequent colour of a region of the shot and how many pixels differ strongly from Back.
struct RRegion {
    uint32_t Dominant = 0;
    int Ink = 0;
};

RRegion Survey(const TBitmap& Shot, const TRect& R, uint32_t Back) {
    std::map<uint32_t, int> Count;
    RRegion Result;
    for (int32_t Y = std::max(R.Top, 0); Y < std::min(R.Bottom, Shot.Height()); ++Y)
        for (int32_t X = std::max(R.Left, 0); X < std::min(R.Right, Shot.Width()); ++X) {
            const uint32_t C = Rgb(Shot.Pixel(X, Y));
            ++Count[C];
            Result.Ink += Distance(C, Back) > 96;
        }
    int Most = 0;
    for (const auto& [C, N] : Count)
        if (N > Most) {
            Most = N;
            Result.Dominant = C;
        }
    return Result;
}

// The body's own colour (the most frequent in its middle) fills strips along its right and its
// bottom edge, and with text the text reaches into both.
void ExpectBodyReachesEdges(const TBitmap& Shot, const TRect& Body, bool WithText) {
    const int32_t W = Body.Right - Body.Left, H = Body.Bottom - Body.Top;
    const TRect Middle{Body.Left + W / 5, Body.Top + H / 5, Body.Left + W * 3 / 5, Body.Top + H * 3 / 5};
    const uint32_t Back = Survey(Shot, Middle, 0).Dominant;
    const TRect Right{Body.Right - W * 15 / 100, Body.Top + H / 10, Body.Right - 30, Body.Bottom - H / 10};
    const TRect Bottom{Body.Left + W / 5, Body.Bottom - H * 12 / 100, Body.Left + W * 3 / 5, Body.Bottom - 4};
    for (const auto& [Name, Strip] : {std::pair{"right", Right}, std::pair{"bottom", Bottom}}) {
        const RRegion S = Survey(Shot, Strip, Back);
        EXPECT_EQ(S.Dominant, Back) << Name << " edge of the body";
        if (WithText) {
            EXPECT_GT(S.Ink, 20) << "text along the " << Name << " edge of the body";
        }
    }
}

// Every shown scrollbar of the report lies along its pane body's right or bottom edge.
void ExpectBarsOnBodies(const RLayout& L) {
    for (int P = 0; L.Fields.count("pane" + std::to_string(P)); ++P) {
        const std::string N = std::to_string(P);
        const TRect Body = L.Rect("body" + N);
        if (L.Has("vbar" + N)) {
            const TRect V = L.Rect("vbar" + N);
            EXPECT_EQ(V.Right, Body.Right) << "vbar" << N;
            EXPECT_EQ(V.Top, Body.Top) << "vbar" << N;
            EXPECT_EQ(V.Bottom, Body.Bottom) << "vbar" << N;
        }
        if (L.Has("hbar" + N)) {
            const TRect Hz = L.Rect("hbar" + N);
            EXPECT_EQ(Hz.Bottom, Body.Bottom) << "hbar" << N;
            EXPECT_EQ(Hz.Left, Body.Left) << "hbar" << N;
            EXPECT_EQ(Hz.Right, Body.Right) << "hbar" << N;
        }
    }
}


struct RFirstShowCase {
    const char* Name;
    bool WindowManager;
    bool WithText;
};

void PrintTo(const RFirstShowCase& C, std::ostream* Out) { *Out << C.Name; }

class FirstShow : public ::testing::TestWithParam<RFirstShowCase> {};

// The program's main window at its first show: the report's panes cover the editor area, which
// spans from below the window's bars and beside the action bar to the client rectangle's right
// edge; the bars lie on the body edges; on the screen
// the body's colour and the text reach the right and bottom edges.
TEST_P(FirstShow, PanesFillTheClientRectangle) {
    const RFirstShowCase& C = GetParam();
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    if (C.WindowManager && !OnPath("openbox")) GTEST_SKIP() << "openbox is not installed (scripts/setup installs it)";
    ShellScratchUser User;
    std::unique_ptr<Child> Wm;
    if (C.WindowManager) Wm = std::make_unique<Child>(std::vector<std::string>{"openbox"}, User.Folder + "/wm.log");
    std::vector<std::string> Args{VELLUMO_PROGRAM};
    if (C.WithText) Args.push_back(StringToUtf8(User.Document("neko.txt", LongText())));
    const std::string ErrorFile = User.Folder + "/program.log";
    Child Program(Args, ErrorFile, {{"VELLUMO_LAYOUT_REPORT", "1"}});
    // Under a window manager the window is framed: its client area no longer starts at the
    // screen's corner.
    const std::string Line = SettledReport(ErrorFile, C.WindowManager ? +[](const RLayout& L) { return L.Origin().Y > 0; }
                                                                      : +[](const RLayout&) { return true; });
    ASSERT_FALSE(Line.empty()) << ReadFile(ErrorFile);
    SCOPED_TRACE(Line);
    const RLayout L = ParseLayout(Line);

    const TRect Client = L.Rect("client");
    EXPECT_EQ(Client, (TRect{0, 0, 811, 781}));
    const TRect Editor = L.Rect("editor");
    // The bars take the top rows and the action bar the left edge; the editor area has the rest.
    int32_t Top = Client.Top;
    for (const char* Row : {"menubar", "filetab", "toolbar"})
        if (L.Has(Row)) Top = std::max(Top, L.Rect(Row).Bottom);
    EXPECT_EQ(Editor.Left, L.Has("actionbar") ? L.Rect("actionbar").Right : Client.Left);
    EXPECT_EQ(Editor.Top, Top);
    EXPECT_EQ(Editor.Right, Client.Right);
    EXPECT_GT(Editor.Bottom, Client.Bottom * 4 / 5);
    // The panes' bounds are the editor area.
    TRect Panes = L.Rect("pane0");
    for (int P = 1; L.Fields.count("pane" + std::to_string(P)); ++P) {
        const TRect R = L.Rect("pane" + std::to_string(P));
        Panes = TRect{std::min(Panes.Left, R.Left), std::min(Panes.Top, R.Top), std::max(Panes.Right, R.Right),
                      std::max(Panes.Bottom, R.Bottom)};
    }
    EXPECT_EQ(Panes, Editor);
    ExpectBarsOnBodies(L);
    if (C.WithText) {
        EXPECT_TRUE(L.Has("vbar0")) << "a long text shows its vertical bar";
    }

    const TPoint O = L.Origin();
    const TBitmap Shot = Vcl_GrabScreen(TRect{O.X, O.Y, O.X + Client.Right, O.Y + Client.Bottom});
    ASSERT_EQ(Shot.Width(), Client.Right);
    ExpectBodyReachesEdges(Shot, L.Rect("body0"), C.WithText);
}

const RFirstShowCase FirstShowCases[] = {
    {"TextWithoutWindowManager", false, true},
    {"EmptyDocumentWithoutWindowManager", false, false},
    {"TextUnderOpenbox", true, true},
};

INSTANTIATE_TEST_SUITE_P(Program, FirstShow, ::testing::ValuesIn(FirstShowCases),
                         [](const ::testing::TestParamInfo<RFirstShowCase>& I) { return std::string(I.param.Name); });

// The window's report, as the program writes it, for an in-process window.
RLayout LayoutOf(TWin& Win) {
    RLayout L;
    auto Text = [](const TRect& R) {
        return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
               std::to_string(R.Bottom);
    };
    for (int32_t P = wpMain; P <= Win.FHighWorkPain; ++P) {
        TWork* Work = Win.GetWork(TWorkPain(P));
        if (!Work) break;
        const std::string N = std::to_string(P);
        L.Fields["pane" + N] = Text(Win.EditRect->WorksRects[P].FWorkRect);
        L.Fields["body" + N] = Text(Work->BodyRect());
        auto Bar = [&](const TScrollbar& B) { return B.Visible && B.Max() != B.Min() ? Text(B.DeactiveBarRect()) : "-"; };
        L.Fields["vbar" + N] = Bar(*Work->ScrollbarBody->VScrollbar);
        L.Fields["hbar" + N] = Bar(*Work->ScrollbarBody->HScrollbar);
    }
    return L;
}

void Settle() {
    for (int i = 0; i < 30; ++i) Vcl_ProcessMessages();
}

// The main window's picture at Width x Height with the long text: resized to it after its first
// show at its own size, or made at that size before it.
TBitmap WindowPicture(int32_t Width, int32_t Height, bool Resized) {
    ShellTestApp T;
    const String Doc = T.User.Document("neko.txt", LongText());
    if (!Resized) T.Main->SetClientSize(Width, Height);
    T.Start({Doc});
    Settle();
    if (Resized) {
        T.Main->SetClientSize(Width, Height);
        Settle();
    }
    TWin& Win = *T.Main->Win();
    SCOPED_TRACE(Resized ? "resized" : "fresh");
    ExpectBarsOnBodies(LayoutOf(Win));
    EXPECT_TRUE(LayoutOf(Win).Has("vbar0"));
    T.Main->FormPaint();
    return T.Main->GrabWindow();
}

// A window resized to a size looks exactly like a window made at that size: every part, the
// scrollbar included, is placed from the new rectangles.
TEST(Vellumo3Layout, ResizedWindowLooksLikeAFreshOne) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    const TBitmap Resized = WindowPicture(640, 520, true);
    const TBitmap Fresh = WindowPicture(640, 520, false);
    ASSERT_EQ(Resized.Width(), 640);
    ASSERT_EQ(Fresh.Width(), 640);
    ASSERT_EQ(Resized.Height(), Fresh.Height());
    int Differ = 0;
    for (int32_t Y = 0; Y < Fresh.Height(); ++Y)
        for (int32_t X = 0; X < Fresh.Width(); ++X) Differ += Resized.Pixel(X, Y) != Fresh.Pixel(X, Y);
    EXPECT_EQ(Differ, 0);
}

// After a later start hands a document over, and in vertical writing (whose line bar is the
// horizontal one), the bars lie on the body's edges.
TEST(Vellumo3Layout, BarsFollowTheBodyAfterHandOverAndInVerticalWriting) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    ShellTestApp T;
    T.Start({T.User.Document("short.txt", "短い。\n")});
    Settle();
    T.Main->HandOver({T.User.Document("neko.txt", LongText())});
    Settle();
    TWin& Win = *T.Main->Win();
    ExpectBarsOnBodies(LayoutOf(Win));
    EXPECT_TRUE(LayoutOf(Win).Has("vbar0"));

    // The first built-in style that writes vertically on a continuous view.
    String Vertical;
    for (const Char* Name : DefaultStyleNames) {
        RWinStyle Style;
        SetDefaultWinStyle(Name, Style);
        if (Style.WorkStyles[wpMain].Vertical && !Style.WorkStyles[wpMain].PaperVisible && !Style.WorkStyles[wpMain].ReadOnly) {
            Vertical = Name;
            break;
        }
    }
    ASSERT_FALSE(Vertical.empty());
    Win.EditFile->GetTextFile()->Option()->FileStyleName = Vertical;
    T.Main->SetClientSize(700, 560);
    Settle();
    Win.ReflectWinStyle(true, true, false, false, true);
    Settle();
    ASSERT_TRUE(Win.MainWork()->WorkStyle.Vertical);
    const RLayout L = LayoutOf(Win);
    EXPECT_TRUE(L.Has("hbar0"));
    ExpectBarsOnBodies(L);
}

// Without an X display the program says so in one line on standard error and ends with a
// failure status, whether the xcb platform is named or left to the program.
TEST(Vellumo3Layout, WithoutADisplayOneLineAndAFailure) {
    ShellScratchUser User;
    const std::string ErrorFile = User.Folder + "/program.log";
    for (const char* Platform : {static_cast<const char*>(nullptr), "xcb"}) {
        SCOPED_TRACE(Platform ? Platform : "unset");
        Child Program({VELLUMO_PROGRAM}, ErrorFile, {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", Platform}});
        EXPECT_EQ(Program.Wait(std::chrono::seconds(30)), 1);
        const std::string Error = ReadFile(ErrorFile);
        EXPECT_EQ(std::count(Error.begin(), Error.end(), '\n'), 1) << Error;
        EXPECT_NE(Error.find("DISPLAY"), std::string::npos) << Error;
    }
}

}  // namespace
