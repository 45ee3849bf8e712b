#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "TestHttpServer.h"
#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_SingleInstance.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"

extern char** environ;

namespace {

String U(const std::string& s) { return Utf8ToString(s); }

// Starts this test program again as a later start of the program named Title, with the given
// parameters and main-window class; returns its process id.
pid_t StartLaterStart(const std::string& title, const std::string& windowClass, const std::string& params,
                      const std::string& folder = std::string()) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("VELLUMO_LATER_START=" + title);
    env.push_back("VELLUMO_LATER_START_CLASS=" + windowClass);
    env.push_back("VELLUMO_LATER_START_PARAMS=" + params);
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe";
    std::string filter = "--gtest_filter=AllFileProcessLaterStart.HandOver";
    char* argv[] = {exe.data(), filter.data(), nullptr};
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Runs the message loop until the child ends; its exit code, or -1 after a timeout.
int WaitWithMessages(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        All_ProcessMessages();
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

}  // namespace

// The later start, run in a process of its own by the test below.
TEST(AllFileProcessLaterStart, HandOver) {
    const char* title = std::getenv("VELLUMO_LATER_START");
    if (!title) GTEST_SKIP() << "runs only as the later start of SecondStartHandsItsParametersToTheFirst";
    Vcl_SetApplicationTitle(U(title));
    StartParamTexts.Clear();
    const std::string params = std::getenv("VELLUMO_LATER_START_PARAMS");
    size_t start = 0;
    while (start < params.size()) {
        const size_t bar = params.find('|', start);
        StartParamTexts.Add(U(params.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::_Exit(All_IsAlreadyRunning(U(std::getenv("VELLUMO_LATER_START_CLASS"))) ? 0 : 1);
}

TEST(AllFileProcess, SecondStartHandsItsParametersToTheFirst) {
    if (std::getenv("VELLUMO_LATER_START")) GTEST_SKIP();
    const std::string title = "HandOverTest" + std::to_string(::getpid());
    Vcl_SetApplicationTitle(U(title));
    ASSERT_FALSE(All_IsAlreadyRunning(u"TFormTestMain"));  // the first start takes the lock
    // The display title changes after the test; the window still listens under the first one.
    Vcl_SetApplicationTitle(u"Vellumo 3");

    std::vector<AString> received;
    ASSERT_TRUE(All_ListenForLaterStarts(u"TFormTestMain", [&](const AString& params) { received.push_back(params); }));

    // A later start in another folder with relative names, one holding a blank and one a line
    // break, and a switch: it hands them over (absolute, each whole) and ends (0).
    const TempFolder folder("vellumo-handover-");
    ASSERT_EQ(::mkdir((folder + "/work").c_str(), 0755), 0);
    const std::string real = StringToUtf8(AbsoluteFileName(U(folder.path)));
    EXPECT_EQ(WaitWithMessages(StartLaterStart(title, "TFormTestMain", "../a.txt|b c.txt|two\nlines.txt|/Q|/abs/x.txt",
                                               folder + "/work")),
              0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (AString{U(real + "/a.txt"), U(real + "/work/b c.txt"), U(real + "/work/two\nlines.txt"),
                                    u"/Q", u"/abs/x.txt"}));

    // Without parameters it still reaches the window (which shows itself) and ends.
    EXPECT_EQ(WaitWithMessages(StartLaterStart(title, "TFormTestMain", "")), 0);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[1].empty());

    // A running instance without such a window: the later start goes on (1 = false).
    EXPECT_EQ(WaitWithMessages(StartLaterStart(title, "TFormOther", "x.txt")), 1);
    EXPECT_EQ(received.size(), 2u);

    Vcl_SingleInstanceStopListening();
    ::unlink((StringToUtf8(Vcl_SingleInstanceFolder()) + "/" + title + ".lock").c_str());
}

TEST(AllFileProcess, HandOverTextOfParameters) {
    TStringList params;
    params.Add(u"a.txt");
    params.Add(u"b c.txt");
    const String text = All_HandOverText(params);
    EXPECT_EQ(text.size(), 16u);
    EXPECT_EQ((text.size() + 1) * 2, 34u);  // the byte count of the text form
    EXPECT_EQ(All_HandOverText(TStringList()), u"");
}

// File names become absolute against the sender's working folder; switches stay as they are.
TEST(AllFileProcess, HandOverParametersAreAbsolute) {
    const TempFolder folder("vellumo-handover-");
    ASSERT_EQ(::mkdir((folder + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(::symlink((folder + "/sub").c_str(), (folder + "/link").c_str()), 0);
    char* saved = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir((folder + "/sub").c_str()), 0);
    const std::string real = StringToUtf8(AbsoluteFileName(U(folder.path)));
    TStringList params;
    for (const char* p : {"a.txt", "../b.txt", "./c d.txt", "../link/../e.txt", "missing/f.txt", "/q", "/R", "/x.txt",
                          "/qq", "q"})
        params.Add(U(p));
    const AString expected = {U(real + "/sub/a.txt"), U(real + "/b.txt"), U(real + "/sub/c d.txt"),
                              U(real + "/e.txt"), U(real + "/sub/missing/f.txt"), u"/q", u"/R", u"/x.txt", u"/qq",
                              U(real + "/sub/q")};
    const AString got = All_HandOverParameters(params);
    ::chdir(saved);
    std::free(saved);
    EXPECT_EQ(got, expected);
}

TEST(AllFileProcess, ProgramsGetTheirArgumentsAsTheyAre) {
    const TempFolder folder("vellumo-process-");
    EXPECT_FALSE(All_ExecuteFile(u""));
    // A name with blanks, quotes and shell syntax is one argument, never a command line.
    const std::string odd = folder + "/a \"b\" $(touch pwned); c.txt";
    ASSERT_TRUE(All_ExecuteFile(u"/usr/bin/touch", {U(odd)}));
    for (int i = 0; i < 200 && ::access(odd.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(::access(odd.c_str(), F_OK), 0);
    EXPECT_NE(::access("/usr/bin/pwned", F_OK), 0);

    // A quoted program name is taken without its quotes.
    const std::string quoted = folder + "/q.txt";
    ASSERT_TRUE(All_ExecuteFile(U("\"/usr/bin/touch\""), {U(quoted)}));
    for (int i = 0; i < 200 && ::access(quoted.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(::access(quoted.c_str(), F_OK), 0);

    String program;
    AString arguments;
    All_SupportToolCommand(u"/tmp/T/Feed back.txt", u"A \"B\" C", program, arguments);
    EXPECT_EQ(program, All_ExePath() + u"VlSupport");
    EXPECT_EQ(arguments, (AString{u"/tmp/T/Feed back.txt", u"A \"B\" C"}));
}

// With Wait the program is started only once its file holds data, and progress is reported
// while it waits. The file is written from the progress report itself, so nothing depends on
// how fast the machine is.
TEST(AllFileProcess, WaitsForTheOutputFileBeforeStartingIt) {
    const TempFolder folder("vellumo-process-");
    const std::string program = folder + "/out", marker = folder + "/started";
    WriteAll(program, "");
    int reportsAfterData = 0;
    bool written = false;
    const bool started = All_ExecuteFile(U(program), {U(marker)}, true,
                                         [&](int32_t seconds, const String& caption, const String& message) {
        EXPECT_GE(seconds, 0);
        EXPECT_EQ(caption, u"ファイルを出力しています...");
        EXPECT_EQ(message, u"数十秒ほどかかる場合があります。");
        if (written) ++reportsAfterData;
        EXPECT_NE(::access(marker.c_str(), F_OK), 0) << "not started before the file holds data";
        if (!written) {
            WriteAll(program + ".tmp", "#!/bin/sh\n: > \"$1\"\n");
            ::chmod((program + ".tmp").c_str(), 0755);
            ::rename((program + ".tmp").c_str(), program.c_str());
            written = true;
        }
    });
    EXPECT_TRUE(started);
    EXPECT_TRUE(written) << "progress was reported while the file was empty";
    EXPECT_EQ(reportsAfterData, 0) << "the wait ends once the file holds data";
    for (int i = 0; i < 500 && ::access(marker.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(::access(marker.c_str(), F_OK), 0) << "the program ran";
}

TEST(AllFileProcess, DownloadAppendsNoCacheAndFailsCleanly) {
    TestHttpServer server(TestHttpServer::Tls);
    server.Set("/page", 200, "body");
    const TempFolder folder("vellumo-process-");
    const String target = U(folder + "/page.txt");
    ASSERT_TRUE(All_DownloadFile(U(server.Url("/page")), target));
    ASSERT_TRUE(All_DownloadFile(U(server.Url("/page?id=3")), target));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rfind("/page?nocache=", 0), 0u) << requests[0];
    EXPECT_EQ(requests[1].rfind("/page?id=3&nocache=", 0), 0u) << requests[1];
    // The stamp is the local time in seconds since 1970: ten digits these days.
    EXPECT_EQ(requests[0].size(), std::string("/page?nocache=").size() + 10);
    EXPECT_FALSE(All_DownloadFile(U(server.Url("/none")), target));
    EXPECT_EQ(ReadAll(folder + "/page.txt"), "body");
}

TEST(AllFileProcess, PageTitles) {
    TestHttpServer server(TestHttpServer::Tls);
    server.Set("/a", 200, "<html>\n<head><title>作品の題</title></head>\n");
    server.Set("/b", 200, "<HTML><TITLE>Upper</TITLE>\n");
    server.Set("/c", 200, "<title>open\n</title>\n");
    EXPECT_EQ(All_HtmlTitle(U(server.Url("/a"))), u"作品の題");
    EXPECT_EQ(All_HtmlTitle(U(server.Url("/b"))), u"");
    EXPECT_EQ(All_HtmlTitle(U(server.Url("/c"))), u"");
    // A page that cannot be fetched has no title, whatever an earlier download left behind.
    WriteAll(StringToUtf8(All_TempPath(true)) + "HtmlUrl.txt", "<title>stale</title>\n");
    EXPECT_EQ(All_HtmlTitle(U(server.Url("/missing"))), u"");
    // A page read only for its title may be plain http; other schemes are never fetched.
    TestHttpServer plain;
    plain.Set("/a", 200, "<title>over http</title>\n");
    EXPECT_EQ(All_HtmlTitle(U(plain.Url("/a"))), u"over http");
    EXPECT_EQ(All_HtmlTitle(u"file:///etc/hostname"), u"");
    String ignored;
    EXPECT_FALSE(All_DownloadFile(U(plain.Url("/a")), All_TempPath(true) + u"plain.txt")) << "downloads take HTTPS only";
}

TEST(AllFileProcess, UpdateCheckAndCheckedInstaller) {
    TestHttpServer server(TestHttpServer::Tls);
    const std::string installer = "installer bytes";
    // A well-formed checksum that is not the installer's.
    const std::string sha = "a0c5e1b9d0d0e2cc2bd0c4a6d8c6c1c7bd3db94c0e3a9d3c4c4b3b0f0b5b5a1a";
    const String saved = UpdateFolderAddress;
    UpdateFolderAddress = U(server.Url("/soft/download/"));

    server.Set("/soft/download/velmversion.txt", 200, "12\r\n" + sha + "\r\n");
    String latest;
    EXPECT_TRUE(All_CheckUpdate(u"velm", u"11", latest));
    EXPECT_EQ(latest, u"12");
    EXPECT_EQ(All_UpdateInstallerSha256(), U(sha));
    EXPECT_EQ(::access((StringToUtf8(All_TempPath(false)) + "velmversion.txt").c_str(), F_OK), -1);
    EXPECT_FALSE(All_CheckUpdate(u"velm", u"12", latest));
    EXPECT_EQ(latest, u"12");

    // The published checksum does not match the file: it is kept and not started.
    const TempFolder folder("vellumo-process-");
    server.Set("/soft/download/velm312.exe", 200, installer);
    EXPECT_EQ(All_DownloadAndOpen(U(folder + "/velm312.exe")), 2);
    EXPECT_EQ(ReadAll(folder + "/velm312.exe"), installer);
    EXPECT_EQ(All_DownloadAndOpen(U(folder + "/velm399.exe")), 1);

    // A version file without a checksum: nothing is ever started.
    server.Set("/soft/download/velmversion.txt", 200, "13\r\n");
    EXPECT_TRUE(All_CheckUpdate(u"velm", u"12", latest));
    EXPECT_EQ(All_UpdateInstallerSha256(), u"");
    EXPECT_EQ(All_DownloadAndOpen(U(folder + "/velm312.exe")), 2);

    // An empty version file is no newer version, and is deleted.
    server.Set("/soft/download/velmversion.txt", 200, "");
    EXPECT_FALSE(All_CheckUpdate(u"velm", u"11", latest));
    EXPECT_EQ(latest, u"");
    EXPECT_EQ(::access((StringToUtf8(All_TempPath(false)) + "velmversion.txt").c_str(), F_OK), -1);

    // A version file beyond its small bound is no version file at all.
    server.Set("/soft/download/velmversion.txt", 200, "14\r\n" + std::string(VersionFileMaxBytes, ' '));
    EXPECT_FALSE(All_CheckUpdate(u"velm", u"12", latest));
    EXPECT_EQ(latest, u"");

    server.Set("/soft/download/velminformation.txt", 200, "お知らせ\n2025.01.01\n");
    EXPECT_EQ(All_InformationText(u"velm"), u"お知らせ\r\n2025.01.01\r\n");
    EXPECT_EQ(All_InformationText(u"other"), u"");
    UpdateFolderAddress = saved;
}

TEST(AllFileProcess, SupportIdAndStartState) {
    const String id = All_SupportIdText(u"writer@example.jp");
    EXPECT_EQ(id.size(), 10u);
    EXPECT_EQ(id, All_SupportIdText(u"WRITER@example.JP"));  // upper-cased before the checksum
    EXPECT_NE(id, All_SupportIdText(u"other@example.jp"));
    EXPECT_TRUE(IsWindows11);
    EXPECT_EQ(IconFontName, u"Segoe Fluent Icons");
    EXPECT_EQ(UpdateFolderAddress.rfind(u"https://", 0), 0u);
}

// The body file's name carries the day and the minute as digits: the stamp once came from
// another toolkit's codes and kept its letters ("Feedback-yyyymmdd-hhnn-1.txt").
TEST(AllFileProcess, SupportBodyFileNameCarriesTheDateAndMinute) {
    const std::string Name = StringToUtf8(All_FileNameWithoutPathWithExt(All_NewSupportBodyFileName()));
    EXPECT_TRUE(std::regex_match(Name, std::regex("Feedback-20[0-9]{6}-[0-2][0-9][0-5][0-9]-[0-9]+\\.txt"))) << Name;
}
