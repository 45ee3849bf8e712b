#pragma once
// Window tests that drive the X server with xdotool: the tool is run while this process keeps
// handling its own window messages, so the events it sends arrive and are answered.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/Vcl_Application.h"

namespace xdotool_run {

inline bool HaveXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

// Whether a test that drives an editor window of this process with xdotool cannot run: no X
// display on the xcb platform, no xdotool, or a run inside the real input-method session (whose
// keys go through the input method instead).
inline bool CannotDriveWindow() {
    const char* Platform = std::getenv("QT_QPA_PLATFORM");
    return !std::getenv("DISPLAY") || !Platform || std::string(Platform) != "xcb" || !HaveXdotool() ||
           std::getenv("VELLUMO_REAL_IME");
}

// Handles window messages for the given time.
inline void Pump(int Milliseconds) {
    const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    do {
        Vcl_ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < Until);
}

// Runs xdotool with the arguments (20 s at most), then lets the answers settle for
// SettleMilliseconds; true when the tool succeeded.
inline bool Xdo(const std::vector<std::string>& Args, int SettleMilliseconds = 60) {
    const pid_t Pid = ::fork();
    if (Pid == 0) {
        std::vector<char*> Argv{const_cast<char*>("xdotool")};
        for (const std::string& A : Args) Argv.push_back(const_cast<char*>(A.c_str()));
        Argv.push_back(nullptr);
        ::execvp("xdotool", Argv.data());
        ::_exit(127);
    }
    int Status = 0;
    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < Until) {
        Vcl_ProcessMessages();
        if (::waitpid(Pid, &Status, WNOHANG) == Pid) {
            Pump(SettleMilliseconds);
            return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(Pid, SIGKILL);
    ::waitpid(Pid, nullptr, 0);
    return false;
}

}  // namespace xdotool_run
