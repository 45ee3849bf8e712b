// Printing to a real CUPS queue: a private print server (its configuration, spool and logs in a
// scratch folder, reached on a local socket) with one queue whose device is a file, so that what
// the program printed can be read back. Skipped where CUPS is not installed.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "FailureText.h"
#include "PrintTestWindow.h"
#include "TestFiles.h"
#include "drawing/All_Print.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Print.h"
#include "shell/Edit_Key.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

// A PPD whose one filter passes PDF through to the device, copies left to the device.
const char* PassThroughPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VTEST.PPD"
*Manufacturer: "Vellumo"
*Product: "(Vellumo Test)"
*ModelName: "Vellumo Test PDF"
*ShortNickName: "Vellumo Test PDF"
*NickName: "Vellumo Test PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsManualCopies: False
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)PPD";

// The private server and its queue; CUPS_SERVER points at it while it lives.
class PrivateCups {
public:
    static constexpr const char* Queue = "vellumo-test";

    PrivateCups() {
        if (::access("/usr/sbin/cupsd", X_OK) != 0 || !HaveProgram("lpadmin") || !HaveProgram("ipptool")) return;
        // The filters run as the print system's user: the folders they pass through are open.
        ::chmod(Dir.path.c_str(), 0755);
        for (const char* Sub : {"/conf", "/spool", "/cache", "/state", "/log", "/out"}) fs::create_directories(Dir + Sub);
        fs::create_directories(Dir + "/tmp");
        ::chmod((Dir + "/tmp").c_str(), 01777);
        Socket = Dir + "/cups.sock";
        std::ofstream(Dir + "/conf/cupsd.conf") << "Listen " << Socket << "\n"
                                                   "LogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                   "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                                   "    Allow all\n  </Limit>\n</Policy>\n";
        std::ofstream(Dir + "/conf/cups-files.conf")
            << "FileDevice Yes\nSandboxing Relaxed\n"
            << "ServerRoot " << Dir.path << "/conf\nRequestRoot " << Dir.path << "/spool\nTempDir " << Dir.path
            << "/tmp\nCacheDir " << Dir.path << "/cache\nStateDir " << Dir.path << "/state\nAccessLog " << Dir.path
            << "/log/access_log\nErrorLog " << Dir.path << "/log/error_log\nPageLog " << Dir.path
            << "/log/page_log\nPrintcap " << Dir.path << "/printcap\n";
        std::ofstream(Dir + "/vtest.ppd") << PassThroughPpd;
        const std::string Conf = Dir + "/conf/cupsd.conf", Files = Dir + "/conf/cups-files.conf";
        const char* Argv[] = {"/usr/sbin/cupsd", "-f", "-c", Conf.c_str(), "-s", Files.c_str(), nullptr};
        if (::posix_spawn(&Pid, Argv[0], nullptr, nullptr, const_cast<char**>(Argv), environ) != 0) {
            Pid = 0;
            return;
        }
        // Started when it answers on its socket (bounded: a server that never comes is a skip).
        for (int i = 0; i < 100 && !Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!Running()) return;
        CommandOutput("lpadmin -h " + Quoted(Socket) + " -p " + Queue + " -E -v " + Quoted("file://" + Output()) +
                      " -P " + Quoted(Dir + "/vtest.ppd") + " -o printer-error-policy=abort-job");
        Ready = CommandOutput("lpstat -h " + Quoted(Socket) + " -a").find(Queue) != std::string::npos;
        if (Ready) ::setenv("CUPS_SERVER", Socket.c_str(), 1);
    }
    ~PrivateCups() {
        ::unsetenv("CUPS_SERVER");
        if (Pid > 0) {
            ::kill(Pid, SIGTERM);
            ::waitpid(Pid, nullptr, 0);
        }
    }
    bool Running() const {
        return CommandOutput("lpstat -h " + Quoted(Socket) + " -r").find("scheduler is running") != std::string::npos;
    }
    std::string Output() const { return Dir + "/out/job.pdf"; }
    // Waits until every job left the queue (bounded); the completed jobs' copies as ipptool
    // reports them, one number a job.
    std::vector<int> CompletedCopies() const {
        for (int i = 0; i < 200; ++i) {
            if (CommandOutput("lpstat -h " + Quoted(Socket) + " -o " + Queue).empty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const std::string Test = Dir + "/jobs.test";
        std::ofstream(Test) << "{\n NAME \"jobs\"\n OPERATION Get-Jobs\n GROUP operation-attributes-tag\n"
                               " ATTR charset attributes-charset utf-8\n"
                               " ATTR naturalLanguage attributes-natural-language en\n"
                               " ATTR uri printer-uri $uri\n ATTR keyword which-jobs completed\n"
                               " ATTR keyword requested-attributes copies,job-state\n STATUS successful-ok\n"
                               " DISPLAY copies\n}\n";
        std::string Host;
        for (char C : Socket) Host += C == '/' ? std::string("%2F") : std::string(1, C);
        const std::string Out = CommandOutput("ipptool -tv " + Quoted("ipp://" + Host + "/printers/" + Queue) + " " +
                                              Quoted(Test));
        std::vector<int> Copies;
        for (size_t At = Out.find("copies (integer) = "); At != std::string::npos;
             At = Out.find("copies (integer) = ", At + 1))
            Copies.push_back(std::atoi(Out.c_str() + At + 19));
        return Copies;
    }
    void Reject(const std::string& Reason) const {
        CommandOutput("cupsreject -h " + Quoted(Socket) + " -r " + Quoted(Reason) + " " + Queue);
    }
    void Accept() const { CommandOutput("cupsaccept -h " + Quoted(Socket) + " " + Queue); }
    void Remove() const { CommandOutput("lpadmin -h " + Quoted(Socket) + " -x " + Queue); }

    TempFolder Dir{"vellumo-cups-"};
    std::string Socket;
    pid_t Pid = 0;
    bool Ready = false;
};

}  // namespace

// Pages 2-3 in two copies through the print command: the job carries two copies, the queue's
// output holds those two pages with their fonts embedded. A queue that rejects jobs is reported
// and prints nothing.
TEST(CupsPrint, PageRangeCopiesAndARejectingQueue) {
    auto Server = std::make_unique<PrivateCups>();
    PrivateCups& Cups = *Server;
    if (!Cups.Ready) GTEST_SKIP() << "no CUPS server could be started here (cups, cups-client)";
    std::string Text = "□一\n";
    for (int i = 0; i < 150; ++i) Text += "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。\n";
    PrintTestWindow W(Text);
    ASSERT_NE(W.Win, nullptr);
    ASSERT_GE(W.Work()->StartEnd->PageCount(), 3);
    // The print system keeps the server it first reached for the process: after another test's
    // private server in the same process (the whole binary run at once) this one's queue is not
    // listed. CTest runs each test in a process of its own.
    RefreshPrinterList();
    SelectPrinter(Utf8ToString(PrivateCups::Queue), true);
    if (GetCurrentPrinterName() != Utf8ToString(PrivateCups::Queue))
        GTEST_SKIP() << "the queue of this test's print server is not listed";
    const String Answer = u"PrinterName=" + Utf8ToString(PrivateCups::Queue) + u"\nFromPageNo=2\nToPageNo=3\nCopies=2";
    {
        TDialogScript Script({DialogAnswerOk({Answer})});
        ExecutePrint(W.Win, W.Work());
        EXPECT_EQ(Script.Calls().size(), 1u);
    }
    W.ExpectJobStateCleared();
    EXPECT_EQ(Cups.CompletedCopies(), std::vector<int>{2});
    EXPECT_EQ(PdfPages(Cups.Output()), 2);
    int Fonts = 0;
    EXPECT_TRUE(PdfFontsAllEmbedded(Cups.Output(), Fonts)) << CommandOutput("pdffonts " + Quoted(Cups.Output()));
    EXPECT_EQ(U8(W.T.App->Option().SelectPrinterName), PrivateCups::Queue);

    Cups.Reject("紙切れ");
    fs::remove(Cups.Output());
    {
        TDialogScript Script({DialogAnswerOk({Answer}), DialogAnswerOk()});
        ExecutePrint(W.Win, W.Work());
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogMes");
        EXPECT_NE(U8(Script.Calls()[1].Mes).find("受け付けていません"), std::string::npos) << U8(Script.Calls()[1].Mes);
        EXPECT_NE(U8(Script.Calls()[1].Mes).find("紙切れ"), std::string::npos);
    }
    W.ExpectJobStateCleared();
    EXPECT_EQ(Cups.CompletedCopies().size(), 1u);
    EXPECT_FALSE(fs::exists(Cups.Output()));

    // The queue is removed while the job is drawn: the print system's refusal of the job is said
    // in Japanese, not in its English.
    Cups.Accept();
    bool Removed = false;
    PrintProgressHook = [&](const String&, bool, bool&) {
        if (!Removed) Cups.Remove();
        Removed = true;
    };
    {
        TDialogScript Script({DialogAnswerOk({Answer}), DialogAnswerOk()});
        ExecutePrint(W.Win, W.Work());
        PrintProgressHook = nullptr;
        ASSERT_TRUE(Removed);
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogMes");
        EXPECT_TRUE(SaysWhyInJapanese(U8(Script.Calls()[1].Mes), std::string("プリンター「") + PrivateCups::Queue + "」が見つかりません。",
                                      {PrivateCups::Queue}));
    }
    W.ExpectJobStateCleared();
    EXPECT_FALSE(fs::exists(Cups.Output()));

    // The queue goes away while the program runs: the PDF export still finds its printer.
    Server.reset();
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(W.Path("novel.pdf")), u"OpenFile=0\nStatus=0"})});
        W.Win->EditFile->ExportPdf(false);
        EXPECT_EQ(Script.Calls().size(), 1u);
    }
    EXPECT_TRUE(fs::exists(W.Path("novel.pdf")));
}

// The writer's printer stays chosen at start while its queue exists: the desktop's default
// printer (here the program's PDF printer), not measured yet, used to be measured and chosen in
// its place, and Ctrl+P then offered it and wrote a file instead of printing to the queue. The
// choice comes from the settings file alone, as a start reads it.
TEST(CupsPrint, StoredPrinterChoiceSurvivesTheStart) {
    PrivateCups Cups;
    if (!Cups.Ready) GTEST_SKIP() << "no CUPS server could be started here (cups, cups-client)";
    ShellTestApp T;
    const String Queue = Utf8ToString(PrivateCups::Queue);
    // The settings file as an earlier run left it (the start reads it).
    T.App->Option().IniFile()->WriteString(u"Option", u"SelectPrinterName", Queue);
    RefreshPrinterList();
    // The drawing layer last saw the queue as the current printer, then the desktop's default
    // (here the program's PDF printer) was put in its place: the kept index went stale, and
    // choosing the queue again was taken as already done.
    SelectPrinter(Queue, true);
    // The print system keeps the server it first reached for the process: after another test's
    // private server in the same process it does not list this one's queue (CTest runs each test
    // in a process of its own).
    if (GetCurrentPrinterName() != Queue) GTEST_SKIP() << "the queue of this test's print server is not listed";
    SelectPrinter(PrintToPdfPrinterName, true);
    T.Start({T.User.Document("novel.txt", "吾輩は猫である。\n")});
    ASSERT_NE(T.App->Win, nullptr);
    TWin* Win = T.App->Win;
    // A style with paper: the pane is laid out for the printer.
    Win->EditFile->GetTextFile()->Option()->FileStyleName = u"A4印刷";
    Win->ReflectWinStyle(true, true, false, false, true);
    EXPECT_EQ(U8(T.App->Option().SelectPrinterName), PrivateCups::Queue);
    EXPECT_EQ(U8(GetCurrentPrinterName()), PrivateCups::Queue);

    // Ctrl+P, the print dialog taken as it opens: the queue is offered and the job lands in it.
    {
        TDialogScript Script({DialogAnswerOk()});
        EXPECT_EQ(EditorKeyDown(Win, 'P', String(), TShiftState{ssCtrl}), cmPrint);
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogPrint");
        EXPECT_EQ(U8(Script.Calls()[0].Mes), PrivateCups::Queue);
    }
    // The server writes the queue's output while it works off the job: give it time.
    int Pages = -1;
    for (int i = 0; i < 200 && (Pages = PdfPages(Cups.Output())) != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Pages, 1) << "nothing reached the queue";
    EXPECT_FALSE(fs::exists(T.User.Folder + "/docs/novel.pdf")) << "printed to a file";

    // A choice whose printer is gone changes nothing of the choice either.
    T.App->Option().SelectPrinterName = u"gone-queue";
    Win->ReflectWinStyle(true, true, false, false, true);
    EXPECT_EQ(U8(T.App->Option().SelectPrinterName), "gone-queue");
}
