// The editor on a real display (the xcb platform under Xvfb): a later start of the program
// handing its files to the running instance, and what the main form shows on the screen.
// Without a display these tests are skipped; scripts/test runs them through xvfb-run.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "../shell/ShellTestApp.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Bitmap.h"

namespace {

bool OnDisplay() { return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb"; }

// Starts the program as a later start with one parameter; its exit code once it ended (the
// messages of this process run meanwhile, so the running instance can take the hand-over), -1
// when it was still running after the time limit (then it is killed).
int LaterStart(const String& Param) {
    const pid_t Pid = ::fork();
    if (Pid == 0) {
        const std::string Arg = StringToUtf8(Param);
        ::execl(VELLUMO_PROGRAM, VELLUMO_PROGRAM, Arg.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int Status = 0;
    while (std::chrono::steady_clock::now() < Until) {
        Vcl_ProcessMessages();
        if (::waitpid(Pid, &Status, WNOHANG) == Pid) return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(Pid, SIGKILL);
    ::waitpid(Pid, nullptr, 0);
    return -1;
}

TEST(Vellumo3Window, LaterStartHandsItsFilesToTheRunningInstanceAndEnds) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    // This process is the running instance of the program: the same start-up title and lock.
    Vcl_SetApplicationTitle(u"Vellumo3");
    ShellTestApp T;
    ASSERT_FALSE(All_IsAlreadyRunning(TFormVellumo3Main::ClassName));
    T.Start({T.User.Document("a.txt")});
    // The main form closed behind a further window: the files go to the active window and the
    // closed form stays closed (it would come back empty).
    T.App->WindowAddFileNew(false);
    TWin* Active = T.App->Win;
    T.Main->Hide();
    ASSERT_FALSE(T.Main->Visible());

    const String B = T.User.Document("b.txt");
    EXPECT_EQ(LaterStart(B), 0);
    EXPECT_EQ(ShellTestApp::Documents(Active), std::vector<String>{B});
    EXPECT_FALSE(T.Main->Visible());
    // Only the running instance has windows: the later start made none of its own.
    EXPECT_EQ(T.Sdi->FormCount(), 1);
}

TEST(Vellumo3Window, ScreenShowsTheManuscriptOnItsGrid) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    ShellTestApp T;
    const String Doc = T.User.Document("genko.txt", "吾輩は猫である。名前はまだ無い。\n");
    T.Start({Doc});
    TWin& Win = *T.Main->Win();
    Win.EditFile->GetTextFile()->Option()->FileStyleName = u"原稿用紙";
    Win.ReflectWinStyle(true, true, false, false, true);
    for (int i = 0; i < 50; ++i) Vcl_ProcessMessages();
    const TBitmap Shot = T.Main->GrabWindowFromScreen();
    ASSERT_GT(Shot.Width(), 0);
    // The grid's ruled colour and the text colour both appear on the screen, not only the back.
    const TAlphaColor Back = Win.MainWork()->WorkStyle.NormalFontBackColor;
    int Other = 0;
    for (int32_t Y = 0; Y < Shot.Height(); Y += 2)
        for (int32_t X = 0; X < Shot.Width(); X += 2) Other += (Shot.Pixel(X, Y) | 0xFF000000u) != (Back | 0xFF000000u);
    EXPECT_GT(Other, Shot.Width() * Shot.Height() / 400);
}

// The front matter of a B5 landscape PDF (short vertical lines on paper): a paragraph that hangs
// its later lines after a head shows no ink past its partition's end on the screen, where the
// indent pushed the last character a few pixels out.
TEST(Vellumo3Window, HangingLinesOnPaperStayInTheirPartition) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    ShellTestApp T;
    std::string Text;
    for (int I = 0; I < 4; ++I)
        Text += "※あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも\n"
                "１．かきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ\n";
    T.Start({T.User.Document("maegaki.txt", Text)});
    TWin& Win = *T.Main->Win();
    Win.EditFile->GetTextFile()->Option()->FileStyleName = u"エクスポートPDF前付け_B5横向き縦書き";
    Win.ReflectWinStyle(true, true, false, false, true);
    for (int i = 0; i < 50; ++i) Vcl_ProcessMessages();
    const TBitmap Shot = T.Main->GrabWindowFromScreen();
    ASSERT_GT(Shot.Width(), 0);
    TWork& Work = *Win.MainWork();
    ASSERT_TRUE(Work.WorkStyle.Vertical);
    ASSERT_TRUE(Work.Now.PaperVisible);
    auto Ink = [&](int32_t X, int32_t Y) {
        if (X < 0 || Y < 0 || X >= Shot.Width() || Y >= Shot.Height()) return false;
        const TAlphaColor C = Shot.Pixel(X, Y);
        return ((C >> 16) & 0xFF) + ((C >> 8) & 0xFF) + (C & 0xFF) < 3 * 160;
    };
    int32_t Hanging = 0, Inked = 0;
    for (const RPaperRects& P : Win.EditRect->WorksRects[wpMain].PapersRects)
        for (const RPageRects& G : P.PagesRects)
            for (const RPartitionRects& Q : G.PartitionsRects)
                for (int32_t I = 0; I < Work.Now.LineCountInPartition && I < static_cast<int32_t>(Q.LinesRects.size()); ++I) {
                    const RLineRects& L = Q.LinesRects[I];
                    if (!L.Enable || L.PainLineNo < 0 || Work.Analyze->LineInfoList()->IndentSize(L.PainLineNo) == 0) continue;
                    if (L.LineRect.Bottom > G.FPageRect.Bottom || L.LineRect.Left < 0 || L.LineRect.Right > Shot.Width()) continue;
                    ++Hanging;
                    // The band just past the partition's end, across the line's glyphs.
                    for (int32_t Y = Q.FPartitionRect.Bottom; Y < Q.FPartitionRect.Bottom + 8; ++Y)
                        for (int32_t X = L.LineRect.Left; X < L.LineRect.Right; ++X)
                            if (Ink(X, Y)) {
                                ++Inked;
                                ADD_FAILURE() << "ink past the partition: line " << L.PainLineNo << " at " << X << "," << Y;
                                X = L.LineRect.Right, Y = Q.FPartitionRect.Bottom + 8;
                            }
                }
    EXPECT_GT(Hanging, 4) << "hanging lines on the screen";
    EXPECT_EQ(Inked, 0);
}

}  // namespace
