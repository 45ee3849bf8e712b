#pragma once
// Helpers for tests that write and read files: a scratch folder, a file-size limit that makes a
// write fail part-way, the encoding fixtures and byte strings written out for comparisons.

#include <linux/capability.h>
#include <stdlib.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Types.h"

// The process may take Extra bytes of data more while it lives (not under the address sanitizer,
// whose allocator fails under such a bound).
struct TDataBound {
    explicit TDataBound(int64_t Extra) {
#if !defined(__SANITIZE_ADDRESS__)
        std::ifstream Status("/proc/self/status");
        std::string Word;
        long DataKb = 0;
        while (Status >> Word)
            if (Word == "VmData:") Status >> DataKb;
        ::getrlimit(RLIMIT_DATA, &Saved);
        struct rlimit Bounded = Saved;
        Bounded.rlim_cur = static_cast<rlim_t>(DataKb) * 1024 + static_cast<rlim_t>(Extra);
        ::setrlimit(RLIMIT_DATA, &Bounded);
#endif
        (void)Extra;
    }
    ~TDataBound() {
#if !defined(__SANITIZE_ADDRESS__)
        ::setrlimit(RLIMIT_DATA, &Saved);
#endif
    }
    struct rlimit Saved {};
};

// A fresh folder under the system's temp folder, its name Prefix and six random characters,
// removed with everything in it when the object goes. Path is empty when it could not be made.
struct TempFolder {
    explicit TempFolder(const std::string& prefix) {
        std::string name = StringToUtf8(SystemTempFolder()) + "/" + prefix + "XXXXXX";
        if (::mkdtemp(name.data())) path = name;
    }
    ~TempFolder() {
        if (!path.empty()) DeleteFolderTree(Utf8ToString(path));
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    String Name() const { return Utf8ToString(path); }
    operator const std::string&() const { return path; }
    std::string operator+(const std::string& tail) const { return path + tail; }

    std::string path;
};

// While it lives, files may grow to Bytes only and SIGXFSZ is ignored, so that a write past the
// limit fails with an error: the one way to make a write fail part-way even for root, whom
// folder permissions do not stop. Active is false when the limit could not be set.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &FSaved) != 0) return;
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = FSaved;
        small.rlim_cur = bytes;
        FActive = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        if (FOldHandler == SIG_ERR) return;
        ::setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active() const { return FActive; }

private:
    struct rlimit FSaved {};
    void (*FOldHandler)(int) = SIG_ERR;
    bool FActive = false;
};

// While it lives, this thread works without root's override of file permissions (the effective
// capabilities only; they come back afterwards), so a folder without write permission refuses
// root's writes as it refuses a user's. Nothing changes for a user.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        if (::syscall(SYS_capget, &FHeader, FSaved) != 0) return;
        __user_cap_data_struct fewer[2] = {FSaved[0], FSaved[1]};
        fewer[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        FActive = ::syscall(SYS_capset, &FHeader, fewer) == 0;
    }
    ~WithoutPermissionOverride() {
        if (FActive) ::syscall(SYS_capset, &FHeader, FSaved);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FSaved[2]{};
    bool FActive = false;
};

// A small file system of its own (tmpfs of Kilobytes) mounted on a fresh folder while it lives:
// a full disk. Path is empty when the machine does not allow the mount (no root, a container).
struct SmallDisk {
    explicit SmallDisk(int kilobytes) {
        std::string name = StringToUtf8(SystemTempFolder()) + "/vellumo-disk-XXXXXX";
        if (!::mkdtemp(name.data())) return;
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
        if (::mount("tmpfs", name.c_str(), "tmpfs", 0, options.c_str()) == 0)
            path = name;
        else
            ::rmdir(name.c_str());
    }
    ~SmallDisk() {
        if (path.empty()) return;
        ::umount2(path.c_str(), MNT_DETACH);
        ::rmdir(path.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    std::string path;
};

inline TBytes Bytes(std::string_view s) { return TBytes(s.begin(), s.end()); }

// A file of tests/data/encoding as it is stored.
inline TBytes EncodingFixture(const std::string& name) {
    std::ifstream f(std::string(VELLUMO_TEST_DATA) + "/encoding/" + name, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Bytes as "41 0D 0A ", so that a failed comparison shows where they differ.
inline std::string Hex(const TBytes& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string r;
    for (uint8_t c : b) {
        r += digits[c >> 4];
        r += digits[c & 15];
        r += ' ';
    }
    return r;
}

// A whole file as bytes; empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A way a settings file can stand in its place, and the words the reading error holds.
struct SettingsFileRow {
    const char* Case;
    std::function<bool()> Make;  // false when it could not be made
    const Char* Reason;          // null: the file reads
};

// The settings files at Path that exist but cannot be read: a FIFO, a link to /dev/zero, a file
// of TooBig bytes, and one WriteReadable wrote whose read bit is taken.
inline std::vector<SettingsFileRow> UnreadableSettingsFiles(const std::string& path, int64_t tooBig,
                                                            const std::function<void()>& writeReadable) {
    return {
        {"FIFO", [=] { return ::mkfifo(path.c_str(), 0600) == 0; }, u"通常のファイルではありません"},
        {"link to /dev/zero", [=] { return ::symlink("/dev/zero", path.c_str()) == 0; }, u"通常のファイルではありません"},
        {"too big", [=] { return (WriteAll(path, "[x]\n"), ::truncate(path.c_str(), tooBig)) == 0; }, u"大きすぎます"},
        {"unreadable", [=] { return (writeReadable(), ::chmod(path.c_str(), 0200)) == 0; }, u"権限がありません"},
    };
}

// While it lives, this thread's file accesses are checked as an ordinary user (the owner of the
// files Own hands over): for root, who reads any file, the one way to meet a file that may be
// written but not read, or a folder that may not be written. Nothing changes for other users.
class AsOrdinaryUser {
public:
    static constexpr uid_t kUser = 65534;
    AsOrdinaryUser() : FRoot(::geteuid() == 0) {
        if (FRoot) ::setfsuid(kUser);
    }
    ~AsOrdinaryUser() {
        if (FRoot) ::setfsuid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // Gives a file or folder to the ordinary user (root only; others own their files already).
    static bool Own(const std::string& path) {
        return ::geteuid() != 0 || ::lchown(path.c_str(), kUser, kUser) == 0;
    }

private:
    bool FRoot;
};
