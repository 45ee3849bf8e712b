// The secret store against a real Secret Service: gnome-keyring-daemon, unlocked, on a private
// session bus (dbus-run-session), with a scratch home. The test runs this test binary again inside
// the session; the inner run stores a key, reads it back through a second store object and looks
// for the key in every file under the scratch home. Skipped when the tools are not installed
// (scripts/setup installs gnome-keyring and dbus) or the program was built without QtKeychain.
//
// Without a service the program keeps keys in its owner-only file: the inner run without a bus
// finds no desktop store and the file it falls back to is 0600.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>

#include "TestFiles.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_SecretStore.h"
#include "platform/Vcl_String.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kInner = "VELLUMO_SECRET_SERVICE_INNER";

std::string FindProgram(const std::string& Name) {
    const char* Path = std::getenv("PATH");
    std::string Paths = Path ? Path : "/usr/bin:/bin";
    for (size_t From = 0; From <= Paths.size();) {
        size_t End = Paths.find(':', From);
        if (End == std::string::npos) End = Paths.size();
        const fs::path Candidate = fs::path(Paths.substr(From, End - From)) / Name;
        if (::access(Candidate.c_str(), X_OK) == 0) return Candidate.string();
        From = End + 1;
    }
    return std::string();
}

struct TProcessResult {
    int Status = -1;
    std::string Output;
};

// Runs Argv with the extra environment Env (NAME=value, replacing those names), standard output
// and error read together; killed after Seconds.
TProcessResult Run(std::vector<std::string> Argv, const std::vector<std::string>& Env, int Seconds) {
    std::vector<std::string> Environment;
    for (char** E = environ; *E; ++E) {
        const std::string Entry = *E;
        bool Replaced = false;
        for (const std::string& N : Env) Replaced = Replaced || Entry.compare(0, N.find('=') + 1, N, 0, N.find('=') + 1) == 0;
        if (!Replaced) Environment.push_back(Entry);
    }
    Environment.insert(Environment.end(), Env.begin(), Env.end());
    std::vector<char*> EnvP, ArgP;
    for (std::string& E : Environment) EnvP.push_back(E.data());
    EnvP.push_back(nullptr);
    for (std::string& A : Argv) ArgP.push_back(A.data());
    ArgP.push_back(nullptr);

    TProcessResult Result;
    int Pipe[2];
    if (::pipe(Pipe) != 0) return Result;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 2);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    pid_t Pid = 0;
    const int Spawned = posix_spawn(&Pid, ArgP[0], &Actions, nullptr, ArgP.data(), EnvP.data());
    posix_spawn_file_actions_destroy(&Actions);
    ::close(Pipe[1]);
    if (Spawned != 0) {
        ::close(Pipe[0]);
        return Result;
    }
    std::thread Watchdog([Pid, Seconds] {
        const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
        while (std::chrono::steady_clock::now() < End) {
            if (::kill(Pid, 0) != 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(Pid, SIGKILL);
    });
    char Buffer[4096];
    for (ssize_t N; (N = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Result.Output.append(Buffer, static_cast<size_t>(N));
    ::close(Pipe[0]);
    ::waitpid(Pid, &Result.Status, 0);
    Watchdog.join();
    return Result;
}

std::string SelfProgram() { return fs::read_symlink("/proc/self/exe").string(); }

// The scratch user of an inner run: its home and XDG folders under Root.
std::vector<std::string> ScratchUser(const std::string& Root) {
    for (const char* Sub : {"home", "data", "config", "cache", "run"}) fs::create_directories(fs::path(Root) / Sub);
    ::chmod((fs::path(Root) / "run").c_str(), 0700);
    return {"HOME=" + Root + "/home", "XDG_DATA_HOME=" + Root + "/data", "XDG_CONFIG_HOME=" + Root + "/config",
            "XDG_CACHE_HOME=" + Root + "/cache", "XDG_RUNTIME_DIR=" + Root + "/run", "VELLUMO_SCRATCH=" + Root};
}

// Runs one inner test of this binary with the scratch user; the inner test must have passed.
void RunInner(const std::vector<std::string>& Prefix, const std::string& Test, std::vector<std::string> Env) {
    std::vector<std::string> Argv = Prefix;
    Argv.push_back(SelfProgram());
    Argv.push_back("--gtest_filter=VclSecretStoreService." + Test);
    Env.push_back(std::string(kInner) + "=1");
    const TProcessResult R = Run(Argv, Env, 120);
    EXPECT_TRUE(WIFEXITED(R.Status) && WEXITSTATUS(R.Status) == 0) << R.Output;
    EXPECT_NE(R.Output.find("[  PASSED  ] 1 test"), std::string::npos) << R.Output;
    EXPECT_EQ(R.Output.find("[  SKIPPED ]"), std::string::npos) << R.Output;
}

bool Inner() { return std::getenv(kInner) != nullptr; }

mode_t ModeOf(const fs::path& Name) {
    struct stat St {};
    return ::stat(Name.c_str(), &St) == 0 ? (St.st_mode & 0777) : 0;
}

// Every regular file under Root that holds Needle.
std::vector<std::string> FilesHolding(const fs::path& Root, const std::string& Needle) {
    std::vector<std::string> Found;
    std::error_code Ec;
    for (fs::recursive_directory_iterator It(Root, Ec), End; !Ec && It != End; It.increment(Ec)) {
        if (!It->is_regular_file(Ec)) continue;
        std::ifstream In(It->path(), std::ios::binary);
        const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        if (Bytes.find(Needle) != std::string::npos) Found.push_back(It->path().string());
    }
    return Found;
}

// gnome-keyring-daemon of the scratch user, started unlocked with a password given on its
// standard input; ended by its id.
struct TKeyringDaemon {
    TKeyringDaemon() {
        std::string Program = std::getenv("GNOME_KEYRING_PROGRAM");
        std::string A1 = "--foreground", A2 = "--unlock", A3 = "--components=secrets";
        char* Argv[] = {Program.data(), A1.data(), A2.data(), A3.data(), nullptr};
        int Input[2];
        if (::pipe(Input) != 0) return;
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, Input[0], 0);
        posix_spawn_file_actions_addclose(&Actions, Input[1]);
        posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv, environ) != 0) Pid = 0;
        posix_spawn_file_actions_destroy(&Actions);
        ::close(Input[0]);
        const char Password[] = "vellumo-test";
        if (::write(Input[1], Password, sizeof Password - 1) != static_cast<ssize_t>(sizeof Password - 1)) ADD_FAILURE();
        ::close(Input[1]);
    }
    ~TKeyringDaemon() {
        if (Pid <= 0) return;
        ::kill(Pid, SIGCONT);
        ::kill(Pid, SIGTERM);
        ::waitpid(Pid, nullptr, 0);
    }
    pid_t Pid = 0;
};

// The desktop's store, once the daemon has come up (it takes a moment).
std::unique_ptr<TSecretStore> AwaitStore() {
    std::unique_ptr<TSecretStore> Store;
    for (int Try = 0; Try < 10 && !Store; ++Try) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Store = NewDesktopSecretStore(u"Vellumo3 test");
    }
    return Store;
}

// Runs the event loop for Milliseconds.
void Pump(int Milliseconds) {
    const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    while (std::chrono::steady_clock::now() < End) {
        Vcl_ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Runs the inner test Name in a session bus of its own with a keyring daemon and a scratch home;
// skipped inside the inner run and where the session tools or the desktop store are missing.
void RunInKeyringSession(const char* ScratchPrefix, const char* Name) {
    if (Inner()) GTEST_SKIP() << "outer test";
    const std::string Session = FindProgram("dbus-run-session");
    const std::string Keyring = FindProgram("gnome-keyring-daemon");
    if (Session.empty() || Keyring.empty())
        GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon is not installed (scripts/setup installs them)";
    if (!DesktopSecretStoreBuilt()) GTEST_SKIP() << "built without QtKeychain: there is no desktop store";
    const TempFolder Scratch(ScratchPrefix);
    ASSERT_FALSE(Scratch.path.empty());
    std::vector<std::string> Env = ScratchUser(Scratch.path);
    Env.push_back("GNOME_KEYRING_PROGRAM=" + Keyring);
    RunInner({Session, "--"}, Name, Env);
}

}  // namespace

TEST(VclSecretStoreService, KeyGoesToTheRunningServiceAndNowhereElse) {
    RunInKeyringSession("vellumo-keyring-", "InsideSession");
}

// A store that answers only after the waits gave up (a locked keyring waiting for its password;
// here the daemon stopped, then let go): the late answers land safely (they once wrote into freed
// jobs and the program crashed), and a store asked without waiting is taken when it answers.
TEST(VclSecretStoreService, LateAnswersNeverCrash) {
    RunInKeyringSession("vellumo-keyring-late-", "LateAnswersInsideSession");
}

TEST(VclSecretStoreService, WithoutAServiceTheOwnerOnlyFileIsUsed) {
    if (Inner()) GTEST_SKIP() << "outer test";
    if (!DesktopSecretStoreBuilt()) GTEST_SKIP() << "built without QtKeychain: there is no desktop store";
    const TempFolder Scratch("vellumo-nobus-");
    ASSERT_FALSE(Scratch.path.empty());
    std::vector<std::string> Env = ScratchUser(Scratch.path);
    Env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + Scratch.path + "/run/no-bus");
    RunInner({}, "WithoutSession", Env);
}

// --- Inner runs ----------------------------------------------------------------------------------

TEST(VclSecretStoreService, InsideSession) {
    if (!Inner()) GTEST_SKIP() << "runs inside the session of KeyGoesToTheRunningServiceAndNowhereElse";
    const fs::path Root = std::getenv("VELLUMO_SCRATCH");
    const TKeyringDaemon Daemon;
    ASSERT_GT(Daemon.Pid, 0);
    Vcl_EnsureApplication();
    std::unique_ptr<TSecretStore> Store = AwaitStore();
    ASSERT_TRUE(Store) << "the keyring did not answer";
    EXPECT_TRUE(Store->IsDesktopStore());

    std::random_device Random;
    const std::string Key = "vl-secret-" + std::to_string(Random()) + "-鍵";
    ASSERT_TRUE(Store->WriteSecret(u"Data20", Utf8ToString(Key)));
    // Read back through another store object: the service keeps it, not this one.
    std::unique_ptr<TSecretStore> Again = NewDesktopSecretStore(u"Vellumo3 test");
    ASSERT_TRUE(Again);
    String Value;
    EXPECT_EQ(Again->ReadSecret(u"Data20", Value), srFound);
    EXPECT_EQ(StringToUtf8(Value), Key);

    // No file of the scratch user holds the key, in any of the forms a careless writer uses.
    const String Wide = Utf8ToString(Key);
    const std::string Utf16(reinterpret_cast<const char*>(Wide.data()), Wide.size() * 2);
    const std::string Base64 = QByteArray::fromStdString(Key).toBase64().toStdString();
    for (const std::string& Form : {Key, Utf16, Base64}) EXPECT_EQ(FilesHolding(Root, Form), std::vector<std::string>{});
    EXPECT_TRUE(Again->DeleteSecret(u"Data20"));
    EXPECT_EQ(Store->ReadSecret(u"Data20", Value), srMissing);
}

TEST(VclSecretStoreService, LateAnswersInsideSession) {
    if (!Inner()) GTEST_SKIP() << "runs inside the session of LateAnswersNeverCrash";
    const TKeyringDaemon Daemon;
    ASSERT_GT(Daemon.Pid, 0);
    Vcl_EnsureApplication();
    std::unique_ptr<TSecretStore> Store = AwaitStore();
    ASSERT_TRUE(Store) << "the keyring did not answer";
    ASSERT_TRUE(Store->WriteSecret(u"Data20", u"sk-late"));

    ASSERT_EQ(::kill(Daemon.Pid, SIGSTOP), 0);
    // The wait gives up while the store's answer is still to come.
    EXPECT_FALSE(NewDesktopSecretStore(u"Vellumo3 test"));
    // Asked without waiting: nothing comes while the store is silent.
    std::unique_ptr<TSecretStore> Later;
    bool Opened = false;
    OpenDesktopSecretStoreLater(u"Vellumo3 test", [&](std::unique_ptr<TSecretStore> Got) {
        Opened = true;
        Later = std::move(Got);
    });
    TSecretReadResult LateRead = srFailed;
    String LateValue;
    bool Read = false;
    Store->ReadSecretLater(u"Data20", [&](TSecretReadResult Result, const String& Value) {
        Read = true;
        LateRead = Result;
        LateValue = Value;
    });
    Pump(300);
    EXPECT_FALSE(Opened);
    EXPECT_FALSE(Read);

    // The answers come late, into jobs that still exist.
    ASSERT_EQ(::kill(Daemon.Pid, SIGCONT), 0);
    for (int Waited = 0; Waited < 100 && !(Opened && Read); ++Waited) Pump(100);
    Pump(500);
    EXPECT_TRUE(Opened);
    EXPECT_TRUE(Later);
    ASSERT_TRUE(Read);
    EXPECT_EQ(LateRead, srFound);
    EXPECT_EQ(StringToUtf8(LateValue), "sk-late");
    EXPECT_TRUE(Store->DeleteSecret(u"Data20"));
}

TEST(VclSecretStoreService, WithoutSession) {
    if (!Inner()) GTEST_SKIP() << "runs without a bus for WithoutAServiceTheOwnerOnlyFileIsUsed";
    Vcl_EnsureApplication();
    EXPECT_FALSE(NewDesktopSecretStore(u"Vellumo3 test"));
    // What the program then keeps its keys in.
    const String Name = DefaultSecretFileName();
    ASSERT_FALSE(Name.empty());
    auto File = NewFileSecretStore(Name);
    ASSERT_TRUE(File->WriteSecret(u"Data20", u"sk-nobus"));
    EXPECT_EQ(ModeOf(StringToUtf8(Name)), 0600u);
    EXPECT_TRUE(File->WriteSecret(u"Data21", u"sk-nobus-2"));
    EXPECT_EQ(ModeOf(StringToUtf8(Name)), 0600u);
}
