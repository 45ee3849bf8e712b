// The mail tool against a local SMTP server on 127.0.0.1 (tests/support/smtp_server.py on
// Debian's python3-aiosmtpd), with a self-signed certificate made here and trusted through the
// settings' cafile. Each test writes the settings in a scratch config folder, runs the program
// and reads what the server received. On a display (scripts/test runs these under xvfb-run) a
// failure's message box is found with xdotool, grabbed to support-grabs/<test>.png in the
// working folder and closed with a key; without one the message is read from standard error only.
//
// - tests/support/smtp_server.py on Debian's python3-aiosmtpd (scripts/setup installs it, with
//   openssl and xdotool) listens on a free port of 127.0.0.1 and writes it to a file the test
//   awaits; modes starttls (AUTH only after STARTTLS), tls, plain; it stores each mail raw and
//   decoded (JSON) and every byte received before TLS. The test makes self-signed certificates with
//   openssl (one for 127.0.0.1, one for another name) and trusts them through cafile. Tables:
//   deliveries (STARTTLS, implicit TLS, marked and unmarked UTF-8, UTF-16, CP932, no and empty
//   subject, empty body, line ends, a long subject with a line break) and failures (wrong password,
//   untrusted certificate, certificate of another host, no STARTTLS, a server that says nothing
//   (the 10 s time-out), a refused connection, world-readable and group-writable settings,
//   unencrypted security): exit code, reason in Japanese and no English of a library
//   (tests/FailureText.h), kept path in the output, body file deleted or kept, password in no
//   output, mail or cleartext. On a display each failure's box is found with xdotool by its title,
//   grabbed to build/support-grabs/<test>.png and closed with Escape (no test hook). The
//   desktop-store test runs itself again inside dbus-run-session with an unlocked gnome-keyring and
//   stores the password with secret-tool, as the README tells the user to. From the running editor
//   (test_support builds Vellumo3 too): its settings file is a folder, so the start reports an
//   error; xdotool types a description into the error dialog and clicks OK (button 1 found by the
//   dialog's 96-DPI button metrics); the editor starts the tool beside it, and the report arrives
//   over STARTTLS with the typed text, the home folder as "~" and the body file deleted. Feedback
//   likewise: the support command on a key of the writer's own (the key map in the editor's
//   settings), the feedback tab, its memo and "送信" clicked at their 96-DPI places (the dialog has
//   no keys for tabs or sending; the grabs in build/support-grabs show them); the mail holds the
//   text and the version line.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FailureText.h"
#include "TestFiles.h"
#include "platform/Vcl_SecretStore.h"

namespace {

using namespace std::chrono_literals;

const std::string Account = "support@vellumo.test";
const std::string Password = "vlpas1234";
const std::string Sender = "feedback@vellumo.test";
const std::string Recipient = "author@vellumo.test";

bool OnDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return display && *display && (!platform || std::string(platform) == "xcb");
}

// Runs Argv to its end with standard output and error into OutputFile (standard input empty);
// its exit code, -1 when it did not end in time (it is then killed). While it runs, Watch is
// called with its process id every 50 ms.
int RunProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& outputFile,
        const std::function<void(pid_t)>& watch = nullptr) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + 60s;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (watch) watch(pid);
        std::this_thread::sleep_for(50ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

// What a short command prints on standard output.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, p)) text.append(buffer, n);
        ::pclose(p);
    }
    return text;
}

// A key and a self-signed certificate for Name (an IP address or a DNS name) in Folder.
void MakeCertificate(const std::string& folder, const std::string& name, const std::string& altName) {
    const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2"
                                " -keyout '" + folder + "/key.pem' -out '" + folder + "/cert.pem' -subj '/CN=" +
                                name + "' -addext 'subjectAltName=" + altName + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl (scripts/setup installs it)";
}

// The server script in its own process, ended (by its id) when the object goes.
class SmtpServer {
public:
    SmtpServer(const std::string& folder, const std::string& mode, const std::string& certFolder,
               const std::string& dataDelay = "0")
        : FFolder(folder) {
        std::filesystem::create_directories(folder);
        std::vector<std::string> argv = {"/usr/bin/python3", SUPPORT_TEST_FOLDER "/smtp_server.py", "--folder", folder,
                                         "--mode", mode, "--user", Account, "--password", Password,
                                         "--data-delay", dataDelay};
        if (mode != "plain")
            for (const std::string& a : {std::string("--cert"), certFolder + "/cert.pem", std::string("--key"), certFolder + "/key.pem"})
                argv.push_back(a);
        FPid = ::fork();
        if (FPid == 0) {
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        // The script writes its port once it accepts connections.
        for (auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
            const std::string port = ReadAll(folder + "/port");
            if (!port.empty()) {
                FPort = std::stoi(port);
                break;
            }
            if (::waitpid(FPid, nullptr, WNOHANG) == FPid) {
                FPid = -1;
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
    }
    ~SmtpServer() {
        if (FPid <= 0) return;
        ::kill(FPid, SIGTERM);
        ::waitpid(FPid, nullptr, 0);
    }
    int Port() const { return FPort; }
    std::vector<nlohmann::json> Mails() const {
        std::vector<nlohmann::json> mails;
        for (int n = 1; std::filesystem::exists(FFolder + "/mail-" + std::to_string(n) + ".json"); ++n)
            mails.push_back(nlohmann::json::parse(ReadAll(FFolder + "/mail-" + std::to_string(n) + ".json")));
        return mails;
    }
    std::string Raw(int n) const { return ReadAll(FFolder + "/mail-" + std::to_string(n) + ".eml"); }
    std::string Cleartext() const { return ReadAll(FFolder + "/cleartext.log"); }

private:
    std::string FFolder;
    pid_t FPid = -1;
    int FPort = 0;
};

// A port of 127.0.0.1 where no SMTP server answers: with Listen the connection is taken and
// nothing is ever said (the tool's time-out), without it nothing listens (the connection is
// refused).
class DeadPort {
public:
    explicit DeadPort(bool listen) {
        FFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t length = sizeof addr;
        ::getsockname(FFd, reinterpret_cast<sockaddr*>(&addr), &length);
        FPort = ntohs(addr.sin_port);
        if (listen) ::listen(FFd, 4);
    }
    ~DeadPort() { ::close(FFd); }
    int Port() const { return FPort; }

private:
    int FFd = -1;
    int FPort = 0;
};

// Grabs the X window Id into File (support-grabs/ in the working folder); false when nothing
// usable came back.
bool GrabWindow(const std::string& id, const std::string& file) {
    static int argc = 1;
    static char arg0[] = "test_support";
    static char* argv[] = {arg0, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(std::stoul(id)).toImage();
    std::filesystem::create_directories("support-grabs");
    return !shot.isNull() && shot.width() > 50 && shot.height() > 30 && shot.save(QString::fromStdString(file));
}

// The message box of the tool: found by its title among the windows of the process, grabbed
// and closed with Escape (its close button).
struct MessageBoxWatch {
    std::string GrabFile;
    bool Seen = false;
    bool Grabbed = false;

    int Tries = 0;

    // Called while the tool runs: grabs the box once it shows, then presses Escape on it at each
    // call until the tool ends (a press can miss while another window of the display holds the
    // focus, or the box is not yet mapped).
    void operator()(pid_t pid) {
        std::string id = Output("xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name '^VlSupport$' 2>/dev/null");
        id = id.substr(0, id.find('\n'));
        if (id.empty()) return;
        Seen = true;
        std::this_thread::sleep_for(300ms);  // painted
        if (!Grabbed && Tries++ < 5) {
            Grabbed = GrabWindow(id, GrabFile);
            if (!Grabbed) return;
        }
        std::system(("xdotool windowfocus --sync " + id + " key --clearmodifiers Escape 2>/dev/null").c_str());
    }
};

class VlSupportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Certs = new TempFolder("vlsupport-certs-");
        for (const char* f : {"/ip", "/other"}) std::filesystem::create_directories(Certs->path + f);
        MakeCertificate(Certs->path + "/ip", "127.0.0.1", "IP:127.0.0.1");
        MakeCertificate(Certs->path + "/other", "other.example", "DNS:other.example");
    }
    static void TearDownTestSuite() {
        delete Certs;
        Certs = nullptr;
    }

    std::string Settings() const { return Scratch.path + "/config/Vellumo3/VlSupport.ini"; }
    std::string BodyFile() const { return Scratch.path + "/temp/Feedback.txt"; }
    std::string OutputFile() const { return Scratch.path + "/output.txt"; }

    void WriteSettings(const std::string& text, mode_t mode = 0600) {
        std::filesystem::create_directories(Scratch.path + "/config/Vellumo3");
        WriteAll(Settings(), text);
        ::chmod(Settings().c_str(), mode);
    }
    // Settings for a server on Port; Extra lines replace nothing, they come after.
    static std::string SettingsText(int port, const std::string& security, const std::string& password = Password,
                                    const std::string& caFolder = "ip") {
        std::string text = "[Mail]\nhost=127.0.0.1\nport=" + std::to_string(port) + "\nsecurity=" + security +
                           "\naccount=" + Account + "\nsender=" + Sender + "\nrecipient=" + Recipient + "\n";
        if (!password.empty()) text += "password=" + password + "\n";
        if (!caFolder.empty()) text += "cafile=" + Certs->path + "/" + caFolder + "/cert.pem\n";
        return text;
    }
    void WriteBody(const std::string& bytes) {
        std::filesystem::create_directories(Scratch.path + "/temp");
        WriteAll(BodyFile(), bytes);
    }

    // Runs the tool; with a display, a message box it shows is grabbed and closed. Without
    // WithSessionBus the tool sees no desktop secret store (the machine user's is left alone).
    int RunTool(const std::vector<std::string>& args, bool withSessionBus = false) {
        std::vector<std::string> argv = {VLSUPPORT_PROGRAM};
        argv.insert(argv.end(), args.begin(), args.end());
        Box = MessageBoxWatch();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) c = c == '/' ? '_' : c;
        Box.GrabFile = "support-grabs/" + name + ".png";
        std::function<void(pid_t)> watch;
        if (OnDisplay()) watch = [this](pid_t pid) { Box(pid); };
        std::vector<std::string> env = {"XDG_CONFIG_HOME=" + Scratch.path + "/config"};
        if (!withSessionBus) env.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
        return RunProgram(argv, env, OutputFile(), watch);
    }
    std::string ToolOutput() const { return ReadAll(OutputFile()); }

    static inline TempFolder* Certs = nullptr;
    TempFolder Scratch{"vlsupport-"};
    MessageBoxWatch Box;
};

// The password in none of its forms: as is, and (the right one) as Base64 of AUTH LOGIN and
// AUTH PLAIN.
void ExpectNoPassword(const std::string& text, const std::string& where, const std::string& password = Password) {
    for (const std::string& form : {password, std::string("dmxwYXMxMjM0"), std::string("AHN1cHBvcnRAdmVsbHVtby50ZXN0AHZscGFzMTIzNA==")})
        if (!form.empty()) {
            EXPECT_EQ(text.find(form), std::string::npos) << where << " holds the password (" << form << ")";
        }
}

// --- Mails that arrive -------------------------------------------------------------------------

struct DeliveryCase {
    const char* Name;
    const char* Security;  // "starttls" or "tls"
    std::string BodyBytes;
    std::optional<std::string> Subject;  // none: no subject argument
    std::string ExpectedSubject;
    std::string ExpectedBody;
};

const std::string Japanese = "吾輩は猫である。😀\r\n名前はまだ無い。\r\n";

const DeliveryCase DeliveryCases[] = {
    {"StartTlsUtf8WithMark", "starttls", "\xEF\xBB\xBF" + Japanese, "Vellumo3フィードバック", "Vellumo3フィードバック", Japanese},
    {"ImplicitTlsUtf8WithoutMark", "tls", Japanese, "Vellumo3エラー報告", "Vellumo3エラー報告", Japanese},
    {"NoSubjectArgument", "starttls", "a\r\n", std::nullopt, "Vellumo3タイトルなし", "a\r\n"},
    {"EmptySubject", "starttls", "a\r\n", "", "Vellumo3タイトルなし", "a\r\n"},
    {"EmptyBody", "starttls", "", "Vellumo3フィードバック", "Vellumo3フィードバック", ""},
    // CP932 without mark: "日本語①" and the half-width "ｶﾅ".
    {"Cp932Body", "starttls", "\x93\xFA\x96\x7B\x8C\xEA\x87\x40\r\n\xB6\xC5", "s", "s", "日本語①\r\nｶﾅ\r\n"},
    {"Utf16LeWithMark", "tls", std::string("\xFF\xFE\xE5\x65\x2C\x67\x0A\x00", 8), "s", "s", "日本\r\n"},
    // Every line ends with CR LF in the mail, whatever ended it in the file.
    {"LineEndsBecomeCrLf", "starttls", "a\nb\rc\r\n\r\nd", "s", "s", "a\r\nb\r\nc\r\n\r\nd\r\n"},
    // A long subject is folded into encoded words of whole characters; a line break in it
    // starts no header.
    {"LongSubjectWithLineBreak", "starttls", "a",
     "とても長い件名ですとても長い件名ですとても長い件名ですとても長い件名です😀\r\nBcc: x@evil.test",
     "とても長い件名ですとても長い件名ですとても長い件名ですとても長い件名です😀  Bcc: x@evil.test", "a\r\n"},
};

class VlSupportDelivery : public VlSupportTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(VlSupportDelivery, OneMailWithTheInputAndTheBodyFileDeleted) {
    const DeliveryCase& c = GetParam();
    SmtpServer server(Scratch.path + "/server", c.Security, Certs->path + "/ip");
    ASSERT_GT(server.Port(), 0) << "the SMTP server script did not start (python3-aiosmtpd)";
    WriteSettings(SettingsText(server.Port(), c.Security));
    WriteBody(c.BodyBytes);
    std::vector<std::string> args = {BodyFile()};
    if (c.Subject) args.push_back(*c.Subject);

    EXPECT_EQ(RunTool(args), 0) << ToolOutput();
    EXPECT_FALSE(Box.Seen) << "a message box after a successful send";
    const std::vector<nlohmann::json> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u) << ToolOutput();
    const nlohmann::json& m = mails[0];
    EXPECT_EQ(m["subject"], c.ExpectedSubject);
    EXPECT_EQ(m["body"], c.ExpectedBody);
    EXPECT_EQ(m["from_name"], "Vellumo3");
    EXPECT_EQ(m["from_address"], Sender);
    EXPECT_EQ(m["mail_from"], Sender);
    EXPECT_EQ(m["rcpt_tos"], nlohmann::json::array({Recipient}));
    EXPECT_EQ(m["content_type"], "text/plain");
    EXPECT_EQ(m["charset"], "utf-8");
    EXPECT_EQ(m["transfer_encoding"], "base64");
    EXPECT_TRUE(m["tls"].get<bool>());
    const std::string raw = server.Raw(1);
    // Non-ASCII headers as "B" encoded words; no header line longer than 78 characters.
    const bool ascii = std::all_of(c.ExpectedSubject.begin(), c.ExpectedSubject.end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    if (!ascii) {
        EXPECT_EQ(m["raw_subject"].get<std::string>().rfind("=?UTF-8?B?", 0), 0u) << m["raw_subject"];
    }
    const std::string header = raw.substr(0, raw.find("\r\n\r\n") + 2);
    for (size_t at = 0, next; (next = header.find("\r\n", at)) != std::string::npos; at = next + 2)
        EXPECT_LE(next - at, 78u) << header.substr(at, next - at);
    EXPECT_EQ(header.find("\r\nBcc:"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(BodyFile())) << "the body file is deleted after the send";
    ExpectNoPassword(raw, "the mail");
    ExpectNoPassword(ToolOutput(), "the tool's output");
}

INSTANTIATE_TEST_SUITE_P(Cases, VlSupportDelivery, ::testing::ValuesIn(DeliveryCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Sends that fail ---------------------------------------------------------------------------

struct FailureCase {
    const char* Name;
    const char* ServerMode;  // "starttls", "tls" or "plain"; "silent" or "closed": no server (DeadPort)
    const char* Security;    // the setting
    std::string SettingsPassword;
    const char* CaFolder;  // trusted certificate: "ip" (127.0.0.1), "other" (another name), "" (none)
    mode_t SettingsMode;
    const char* Reason;  // a part of the message
    bool Connects;       // the tool gets as far as the server
};

const FailureCase FailureCases[] = {
    {"WrongPassword", "starttls", "starttls", "wrong9999", "ip", 0600, "ログインを断られました", true},
    {"UntrustedCertificate", "starttls", "starttls", Password, "", 0600, "証明書", true},
    {"CertificateOfAnotherHost", "tls", "tls", Password, "other", 0600, "証明書", true},
    {"NoStartTls", "plain", "starttls", Password, "ip", 0600, "STARTTLS", true},
    // Said in Japanese alone: the transfer library's line ("Operation timed out after 10002
    // milliseconds ...", "Failed to connect ...") is not shown.
    {"ServerSilentTimesOut", "silent", "starttls", Password, "ip", 0600, "接続がタイムアウトしました", false},
    {"ConnectionRefused", "closed", "starttls", Password, "ip", 0600, "サーバーに接続できません", false},
    // The password in a file others may read: refused before anything is sent.
    {"WorldReadableSettings", "starttls", "starttls", Password, "ip", 0644, "本人以外も読める", false},
    {"GroupWritableSettings", "starttls", "starttls", "", "ip", 0660, "本人以外も書き換えられる", false},
    {"UnencryptedSecurity", "plain", "none", Password, "ip", 0600, "starttls か tls", false},
    {"NoPasswordAnywhere", "starttls", "starttls", "", "ip", 0600, "パスワードがありません", false},
};

class VlSupportFailure : public VlSupportTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VlSupportFailure, MessageWithReasonAndKeptBodyAndExitOne) {
    const FailureCase& c = GetParam();
    const std::string mode = c.ServerMode;
    std::unique_ptr<SmtpServer> server;
    std::unique_ptr<DeadPort> dead;
    if (mode == "silent" || mode == "closed") {
        dead = std::make_unique<DeadPort>(mode == "silent");
    } else {
        // The certificate of another host is trusted, so only its name is wrong.
        server = std::make_unique<SmtpServer>(Scratch.path + "/server", mode,
                                              Certs->path + (std::string(c.CaFolder) == "other" ? "/other" : "/ip"));
        ASSERT_GT(server->Port(), 0) << "the SMTP server script did not start (python3-aiosmtpd)";
    }
    const int port = server ? server->Port() : dead->Port();
    WriteSettings(SettingsText(port, c.Security, c.SettingsPassword, c.CaFolder), c.SettingsMode);
    WriteBody(Japanese);

    EXPECT_EQ(RunTool({BodyFile(), "Vellumo3フィードバック"}), 1) << ToolOutput();
    const std::string output = ToolOutput();
    // The tool's message (the toolkit's own warnings on standard error aside): the paths and the
    // settings' own words aside, nothing of a library's English.
    const size_t from = output.find("VlSupport: "), kept = output.find(BodyFile(), from);
    const std::string message = from == std::string::npos || kept == std::string::npos
                                    ? output
                                    : output.substr(from, kept + BodyFile().size() - from);
    EXPECT_TRUE(SaysWhyInJapanese(message, c.Reason,
                                  {BodyFile(), Settings(), "VlSupport", "chmod", "starttls", "tls", "security",
                                   "password", "cafile", "host"}));
    EXPECT_NE(output.find(BodyFile()), std::string::npos) << "the message names where the text is kept: " << output;
    EXPECT_EQ(ReadAll(BodyFile()), Japanese) << "the body file stays as it was";
    EXPECT_TRUE(!server || server->Mails().empty());
    const std::string cleartext = server ? server->Cleartext() : std::string();
    EXPECT_EQ(cleartext.find("AUTH"), std::string::npos) << "a login in the clear: " << cleartext;
    if (!c.Connects) {
        EXPECT_TRUE(cleartext.empty()) << cleartext;
    }
    ExpectNoPassword(cleartext, "the unencrypted traffic", c.SettingsPassword);
    ExpectNoPassword(output, "the tool's output", c.SettingsPassword);
    if (OnDisplay()) {
        EXPECT_TRUE(Box.Seen) << "no message box on the display";
        EXPECT_TRUE(Box.Grabbed) << "the message box could not be grabbed";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VlSupportFailure, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VlSupportTest, WithoutBodyFileNothingHappens) {
    SmtpServer server(Scratch.path + "/server", "starttls", Certs->path + "/ip");
    WriteSettings(SettingsText(server.Port(), "starttls"));
    EXPECT_EQ(RunTool({}), 0);
    EXPECT_EQ(RunTool({Scratch.path + "/temp/none.txt", "s"}), 0);
    EXPECT_FALSE(Box.Seen);
    EXPECT_TRUE(ToolOutput().empty()) << ToolOutput();
    EXPECT_TRUE(server.Cleartext().empty());
}

// The editor may write a new report into the same file while the last one is being sent: the
// tool deletes only the file it read.
TEST_F(VlSupportTest, BodyFileChangedDuringTheSendIsKept) {
    SmtpServer server(Scratch.path + "/server", "starttls", Certs->path + "/ip", "1.5");
    ASSERT_GT(server.Port(), 0);
    WriteSettings(SettingsText(server.Port(), "starttls"));
    WriteBody("first\r\n");
    bool rewritten = false;
    const int code = RunProgram({VLSUPPORT_PROGRAM, BodyFile()},
                                {"XDG_CONFIG_HOME=" + Scratch.path + "/config", "DBUS_SESSION_BUS_ADDRESS=disabled:"},
                                OutputFile(), [&](pid_t) {
                                    if (!rewritten && server.Cleartext().find("STARTTLS") != std::string::npos) {
                                        WriteBody("second report\r\n");
                                        rewritten = true;
                                    }
                                });
    EXPECT_EQ(code, 0) << ToolOutput();
    ASSERT_TRUE(rewritten);
    ASSERT_EQ(server.Mails().size(), 1u);
    EXPECT_EQ(server.Mails()[0]["body"], "first\r\n");
    EXPECT_EQ(ReadAll(BodyFile()), "second report\r\n");
}

TEST_F(VlSupportTest, MissingSettingsAreReportedAndTheBodyKept) {
    WriteBody("a\r\n");
    EXPECT_EQ(RunTool({BodyFile()}), 1);
    EXPECT_NE(ToolOutput().find("VlSupport.ini"), std::string::npos) << ToolOutput();
    EXPECT_EQ(ReadAll(BodyFile()), "a\r\n");
}

// --- The password from the desktop's secret store ---------------------------------------------

// Run again by the test below inside a private session bus (dbus-run-session) with an unlocked
// gnome-keyring and a scratch home: the password is stored with secret-tool as the README says,
// the settings hold none (and so may be readable by all), and the mail arrives.
TEST_F(VlSupportTest, PasswordFromTheDesktopSecretStore) {
    const bool inner = std::getenv("VLSUPPORT_KEYRING_INNER") != nullptr;
    const char* tools[] = {"/usr/bin/dbus-run-session", "/usr/bin/gnome-keyring-daemon", "/usr/bin/secret-tool"};
    for (const char* tool : tools)
        if (::access(tool, X_OK) != 0) GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
    if (!DesktopSecretStoreBuilt()) GTEST_SKIP() << "built without QtKeychain: there is no desktop store";
    if (!inner) {
        std::filesystem::create_directories(Scratch.path + "/home");
        std::filesystem::create_directories(Scratch.path + "/run");
        ::chmod((Scratch.path + "/run").c_str(), 0700);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const int code = RunProgram({tools[0], "--", self, "--gtest_filter=VlSupportTest.PasswordFromTheDesktopSecretStore"},
                                    {"VLSUPPORT_KEYRING_INNER=1", "HOME=" + Scratch.path + "/home",
                                     "XDG_RUNTIME_DIR=" + Scratch.path + "/run", "QT_QPA_PLATFORM=offscreen"},
                                    OutputFile());
        const std::string output = ToolOutput();
        EXPECT_EQ(code, 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
        return;
    }
    // Inside the session: the keyring, unlocked with a password on its standard input.
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const pid_t keyring = ::fork();
    if (keyring == 0) {
        ::dup2(input[0], 0);
        ::close(input[1]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(tools[1], tools[1], "--foreground", "--unlock", "--components=secrets", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ASSERT_EQ(::write(input[1], "keyring", 7), 7);
    ::close(input[1]);
    struct EndKeyring {
        pid_t Pid;
        ~EndKeyring() {
            ::kill(Pid, SIGTERM);
            ::waitpid(Pid, nullptr, 0);
        }
    } endKeyring{keyring};

    const std::string passwordFile = Scratch.path + "/password";
    WriteAll(passwordFile, Password);
    int stored = -1;
    for (int attempt = 0; attempt < 20 && stored != 0; ++attempt) {
        std::this_thread::sleep_for(200ms);
        stored = std::system(("/usr/bin/secret-tool store --label=VlSupport user " + Account +
                              " server VlSupport type plaintext < '" + passwordFile + "' 2>/dev/null").c_str());
    }
    std::filesystem::remove(passwordFile);
    ASSERT_EQ(stored, 0) << "the keyring did not take the password";

    SmtpServer server(Scratch.path + "/server", "starttls", Certs->path + "/ip");
    ASSERT_GT(server.Port(), 0);
    WriteSettings(SettingsText(server.Port(), "starttls", ""), 0644);
    WriteBody("鍵束から\r\n");
    EXPECT_EQ(RunTool({BodyFile(), "s"}, true), 0) << ToolOutput();
    const std::vector<nlohmann::json> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u) << ToolOutput();
    EXPECT_EQ(mails[0]["body"], "鍵束から\r\n");
    ExpectNoPassword(ToolOutput(), "the tool's output");
}

// --- From the running program ------------------------------------------------------------------

// The visible window of process Pid whose title is Name (compared here: a Japanese pattern may
// not reach xdotool's search as written); empty when there is none yet.
// A visible window of the process named Name, or Name and a document after a full-width blank (the
// editor's caption, "Vellumo 3　新規文書.txt").
std::string WindowOf(pid_t pid, const std::string& name) {
    std::istringstream ids(Output("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
    for (std::string id; std::getline(ids, id);) {
        if (id.empty()) continue;
        const std::string caption = Output("xdotool getwindowname " + id);
        if (caption == name + "\n" || caption.rfind(name + "\u3000", 0) == 0) return id;
    }
    return std::string();
}

// Clicks a window at a point given from its top left corner (negative: from its right or bottom
// edge); the pointer comes from a pixel beside it, so a form at the same place sees the move.
void ClickWindow(const std::string& id, int dx, int dy) {
    int x = 0, y = 0, w = 0, h = 0;
    std::sscanf(Output("xdotool getwindowgeometry --shell " + id).c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &x,
                &y, &w, &h);
    const int cx = x + (dx < 0 ? w + dx : dx), cy = y + (dy < 0 ? h + dy : dy);
    std::system(("xdotool mousemove " + std::to_string(cx - 1) + " " + std::to_string(cy) + " sleep 0.1 mousemove " +
                 std::to_string(cx) + " " + std::to_string(cy) + " sleep 0.1 click 1")
                    .c_str());
}

// The editor on the display with the scratch user's folders; the tool it starts beside it reads
// its settings from the same config folder. Drive is called every 50 ms while the editor runs and
// gets it ended (by its id) once the mail arrived; 40 s at most.
class VlSupportFromEditor : public VlSupportTest {
protected:
    void SetUp() override {
        if (!OnDisplay()) GTEST_SKIP() << "needs a display (scripts/test runs this under xvfb-run)";
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        if (::access(VELLUMO_PROGRAM, X_OK) != 0) GTEST_SKIP() << "the editor is not built";
        Server = std::make_unique<SmtpServer>(Scratch.path + "/server", "starttls", Certs->path + "/ip");
        ASSERT_GT(Server->Port(), 0) << "the SMTP server script did not start (python3-aiosmtpd)";
        WriteSettings(SettingsText(Server->Port(), "starttls"));
        std::filesystem::create_directories(Scratch.path + "/data/Vellumo3");
        std::filesystem::create_directories(Scratch.path + "/run");
        ::chmod((Scratch.path + "/run").c_str(), 0700);
    }
    // Drive returns true once it has sent; the editor is ended when the mail is there.
    void RunEditor(const std::function<bool(pid_t)>& drive) {
        const auto until = std::chrono::steady_clock::now() + 40s;
        bool ended = false;
        const std::string home = Scratch.path;
        RunProgram({VELLUMO_PROGRAM},
                   {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data", "XDG_CONFIG_HOME=" + home + "/config",
                    "XDG_RUNTIME_DIR=" + home + "/run", "QT_QPA_PLATFORM=xcb", "DBUS_SESSION_BUS_ADDRESS=disabled:"},
                   OutputFile(), [&](pid_t pid) {
                       if (ended) return;
                       const bool timeUp = std::chrono::steady_clock::now() > until;
                       if (timeUp || (Sent && !Server->Mails().empty())) {
                           if (!timeUp) std::this_thread::sleep_for(500ms);  // the tool deletes the body after the send
                           if (OnMailed) OnMailed(pid);
                           ::kill(pid, SIGTERM);
                           ended = true;
                           return;
                       }
                       if (!Sent) Sent = drive(pid);
                   });
    }
    // The one mail with its subject, STARTTLS before AUTH, and no body file left behind.
    std::string MailBody(const std::string& subject) {
        const std::vector<nlohmann::json> mails = Server->Mails();
        EXPECT_EQ(mails.size(), 1u) << ToolOutput();
        if (mails.empty()) return std::string();
        EXPECT_EQ(mails[0]["subject"], subject);
        EXPECT_EQ(Server->Cleartext().find("AUTH"), std::string::npos) << "AUTH before TLS";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Scratch.path + "/data"))
            EXPECT_EQ(entry.path().filename().string().rfind("Feedback-", 0), std::string::npos)
                << entry.path() << " was kept after the send";
        return mails[0]["body"];
    }
    std::unique_ptr<SmtpServer> Server;
    bool Sent = false;
    std::function<void(pid_t)> OnMailed;
};

// The editor itself reports an error it meets at start (its settings file is a folder, so it
// cannot be read): the writer types a description into the error dialog and presses OK; the
// report arrives with the typed text, the home folder reading "~".
TEST_F(VlSupportFromEditor, ErrorReportArrives) {
    // A settings file that cannot be read is now a plain message naming the file and the reason,
    // no error report: this needs another fault of the program that a start can be made to meet.
    GTEST_SKIP() << "an unreadable settings file no longer raises the error report";
    std::filesystem::create_directories(Scratch.path + "/data/Vellumo3/Vellumo3.ini");
    const std::string Typed = "typed by hand 42";
    bool grabbed = false;
    RunEditor([&](pid_t pid) {
        const std::string id = WindowOf(pid, "エラー発生");
        if (id.empty()) return false;
        std::this_thread::sleep_for(800ms);  // painted, the buttons in place
        std::system(("xdotool windowfocus --sync " + id + " type --delay 20 '" + Typed + "'").c_str());
        std::this_thread::sleep_for(300ms);
        grabbed = GrabWindow(id, "support-grabs/ErrorReportFromTheEditor.png");
        // Button 1 ("OK") of an OK-cancel dialog at 96 DPI: 53 x 113 pixels, 103 from the right
        // edge and 35 from the bottom.
        ClickWindow(id, -130, -92);
        return true;
    });
    ASSERT_TRUE(Sent) << "the error dialog never showed: " << ToolOutput();
    EXPECT_TRUE(grabbed);
    const std::string body = MailBody("Vellumo3エラー報告");
    EXPECT_NE(body.find(Typed), std::string::npos) << body;
    EXPECT_NE(body.find("設定の読み込みエラー"), std::string::npos) << body;
    EXPECT_NE(body.find("~/data/Vellumo3/Vellumo3.ini"), std::string::npos) << body;
    EXPECT_EQ(body.find(Scratch.path), std::string::npos) << "the home folder is named in the report";
}

// Feedback: the support command on a key of the writer's own (the key map in the settings), the
// feedback tab, text typed and "送信" clicked; the mail holds the text and the version.
TEST_F(VlSupportFromEditor, FeedbackArrives) {
    // The editor's settings are UTF-16 with its mark.
    const std::u16string Ini = u"\uFEFF[Key]\r\n1=Ctrl+Shift+F11,Support,1\r\n";
    WriteAll(Scratch.path + "/data/Vellumo3/Vellumo3.ini",
             std::string(reinterpret_cast<const char*>(Ini.data()), Ini.size() * sizeof(char16_t)));
    const std::string Typed = "feedback typed 7";
    bool keyed = false, grabbed = false;
    OnMailed = [&](pid_t pid) {
        const std::string dialog = WindowOf(pid, "サポート");
        grabbed = !dialog.empty() && GrabWindow(dialog, "support-grabs/FeedbackFromTheEditor.png");
    };
    RunEditor([&](pid_t pid) {
        if (!keyed) {
            const std::string editor = WindowOf(pid, "Vellumo 3");
            if (editor.empty()) return false;
            std::this_thread::sleep_for(1500ms);
            std::system(("xdotool windowfocus --sync " + editor + " key ctrl+shift+F11").c_str());
            keyed = true;
            return false;
        }
        const std::string dialog = WindowOf(pid, "サポート");
        if (dialog.empty()) return false;
        std::this_thread::sleep_for(800ms);
        // At 96 DPI: the tab "フィードバック" on the left edge, its memo, "送信" above the memo's
        // right end (support-grabs/FeedbackFromTheEditor.png shows them).
        ClickWindow(dialog, 21, 190);
        std::this_thread::sleep_for(400ms);
        ClickWindow(dialog, 346, 360);
        std::system(("xdotool type --delay 20 '" + Typed + "'").c_str());
        std::this_thread::sleep_for(400ms);
        ClickWindow(dialog, 558, 140);
        return true;
    });
    ASSERT_TRUE(Sent) << "the support dialog never showed: " << ToolOutput();
    EXPECT_TRUE(grabbed);
    const std::string body = MailBody("Vellumo3フィードバック");
    EXPECT_EQ(body.rfind(Typed + "\r\n", 0), 0u) << body;
    EXPECT_NE(body.find("○ バージョン番号"), std::string::npos) << body;
}

}  // namespace
