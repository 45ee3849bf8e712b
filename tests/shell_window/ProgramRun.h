#pragma once
// Window tests that start the program itself: a child process with an argument list (ended by its
// id), its standard error in a file, and the layout report it writes there with
// VELLUMO_LAYOUT_REPORT set.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Unit_Rect.h"

namespace program_run {

using Clock = std::chrono::steady_clock;

inline bool OnDisplay() { return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb"; }

inline std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// A child process started with an argument list, its standard error in a file; ended by its id.
class Child {
public:
    Child(const std::vector<std::string>& Args, const std::string& ErrorFile,
          const std::vector<std::pair<std::string, const char*>>& Env = {}) {
        FPid = ::fork();
        if (FPid == 0) {
            for (const auto& [Name, Value] : Env) {
                if (Value) ::setenv(Name.c_str(), Value, 1);
                else ::unsetenv(Name.c_str());
            }
            const int Fd = ::open(ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (Fd >= 0) ::dup2(Fd, 2);
            std::vector<char*> Argv;
            for (const std::string& A : Args) Argv.push_back(const_cast<char*>(A.c_str()));
            Argv.push_back(nullptr);
            ::execvp(Argv[0], Argv.data());
            ::_exit(127);
        }
    }
    ~Child() { Stop(); }
    // The process id (0 or below once it ended).
    pid_t Pid() const { return FPid; }
    // The exit status once it ended by itself (-1 when killed by a signal or still running at the limit).
    int Wait(std::chrono::seconds Limit) {
        const auto Until = Clock::now() + Limit;
        while (Clock::now() < Until) {
            int Status = 0;
            if (::waitpid(FPid, &Status, WNOHANG) == FPid) {
                FPid = -1;
                return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    void Stop() {
        if (FPid <= 0) return;
        ::kill(FPid, SIGTERM);
        if (Wait(std::chrono::seconds(5)) == -1 && FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        FPid = -1;
    }

private:
    pid_t FPid = -1;
};

// One line of the program's layout report, by name ("client", "pane0", "vbar0", ...).
struct RLayout {
    std::map<std::string, std::string> Fields;
    bool Has(const std::string& Name) const { return Fields.count(Name) && Fields.at(Name) != "-"; }
    TRect Rect(const std::string& Name) const {
        TRect R;
        std::sscanf(Fields.at(Name).c_str(), "%d,%d,%d,%d", &R.Left, &R.Top, &R.Right, &R.Bottom);
        return R;
    }
    TPoint Origin() const {
        TPoint P;
        std::sscanf(Fields.at("origin").c_str(), "%d,%d", &P.X, &P.Y);
        return P;
    }
};

inline RLayout ParseLayout(const std::string& Line) {
    RLayout L;
    std::istringstream In(Line);
    std::string Word;
    while (In >> Word)
        if (const size_t Eq = Word.find('='); Eq != std::string::npos) L.Fields[Word.substr(0, Eq)] = Word.substr(Eq + 1);
    return L;
}

// The last layout report line once none came for Quiet and Accept takes it; empty when none was
// accepted within Timeout. LastSeen, when given, receives the last line read either way.
inline std::string SettledReport(const std::string& ErrorFile, const std::function<bool(const RLayout&)>& Accept,
                                 std::chrono::milliseconds Quiet = std::chrono::seconds(1),
                                 std::chrono::milliseconds Timeout = std::chrono::seconds(30),
                                 std::string* LastSeen = nullptr) {
    const auto Until = Clock::now() + Timeout;
    std::string Last;
    RLayout Parsed;
    auto Since = Clock::now();
    while (Clock::now() < Until) {
        std::istringstream In(ReadFile(ErrorFile));
        std::string Line, Latest;
        while (std::getline(In, Line))
            if (Line.rfind("vellumo-layout ", 0) == 0) Latest = Line;
        if (Latest != Last) {
            Last = Latest;
            Parsed = ParseLayout(Last);
            Since = Clock::now();
        } else if (!Last.empty() && Clock::now() - Since > Quiet && Accept(Parsed)) {
            if (LastSeen) *LastSeen = Last;
            return Last;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    if (LastSeen) *LastSeen = Last;
    return std::string();
}

inline bool OnPath(const std::string& Program) {
    return std::system(("command -v " + Program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace program_run
