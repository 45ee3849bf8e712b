#include "platform/Vcl_File.h"

#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_String.h"

namespace fs = std::filesystem;

namespace {

std::string Sys(const String& name) { return StringToUtf8(name); }

fs::path SysPath(const String& name) { return fs::path(StringToUtf8(name)); }

TDateTime StampOf(const struct stat& st) {
    return UnixTimeToLocalDateTime(st.st_mtim.tv_sec, static_cast<int32_t>(st.st_mtim.tv_nsec));
}

// Writes all of Size bytes, riding over interrupted and partial writes.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size > SSIZE_MAX ? SSIZE_MAX : size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes a folder's entry list, so that a rename inside it survives a power loss.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

String FromQt(const QString& s) { return s.toStdU16String(); }

String StandardFolder(QStandardPaths::StandardLocation location) {
    String r = FromQt(QStandardPaths::writableLocation(location));
    while (r.size() > 1 && r.back() == u'/') r.pop_back();
    return r;
}

String Under(const String& folder) {
    if (folder.empty()) return String();
    return folder + u"/" + ProgramFolderName;
}

bool MatchesFrom(const Char* n, const Char* nEnd, const Char* m, const Char* mEnd) {
    // Greedy matching with one back-track point for the last "*": linear for ordinary masks.
    const Char* starM = nullptr;
    const Char* starN = nullptr;
    while (n != nEnd) {
        if (m != mEnd && (*m == u'?' || *m == *n)) {
            ++n;
            ++m;
        } else if (m != mEnd && *m == u'*') {
            starM = ++m;
            starN = n;
        } else if (starM) {
            m = starM;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m != mEnd && *m == u'*') ++m;
    return m == mEnd;
}

}  // namespace

bool FileExists(const String& name) {
    if (name.empty()) return false;
    struct stat st;
    return ::stat(Sys(name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const String& name) {
    if (name.empty()) return false;
    struct stat st;
    return ::stat(Sys(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int64_t FileSizeOf(const String& name) {
    if (name.empty()) return -1;
    struct stat st;
    if (::stat(Sys(name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool FileTimeStamp(const String& name, TDateTime& stamp) {
    if (name.empty()) return false;
    struct stat st;
    if (::stat(Sys(name).c_str(), &st) != 0) return false;
    stamp = StampOf(st);
    return true;
}

bool MatchesMask(const String& name, const String& mask) {
    const Char* n = name.data();
    const Char* m = mask.data();
    if (MatchesFrom(n, n + name.size(), m, m + mask.size())) return true;
    // As on the desktop the masks come from, a closing ".*" also takes a name without any
    // extension, so "*.*" lists every file.
    if (mask.size() >= 2 && mask.compare(mask.size() - 2, 2, u".*") == 0 &&
        name.find(u'.') == String::npos)
        return MatchesFrom(n, n + name.size(), m, m + mask.size() - 2);
    return false;
}

AFileEntry ListFolder(const String& folder, const String& mask, bool includeFolders) {
    AFileEntry result;
    std::error_code ec;
    fs::directory_iterator it(SysPath(folder), ec), end;
    if (ec) return result;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const String name = Utf8ToString(it->path().filename().native());
        if (!MatchesMask(name, mask)) continue;
        struct stat st;
        if (::stat(it->path().c_str(), &st) != 0) continue;  // a dangling link
        const bool isFolder = S_ISDIR(st.st_mode);
        if (isFolder && !includeFolders) continue;
        TFileEntry e;
        e.Name = name;
        e.IsFolder = isFolder;
        e.Size = isFolder ? 0 : static_cast<int64_t>(st.st_size);
        e.Stamp = StampOf(st);
        result.push_back(std::move(e));
    }
    std::sort(result.begin(), result.end(),
              [](const TFileEntry& a, const TFileEntry& b) { return a.Name < b.Name; });
    return result;
}

bool CopyFileTo(const String& source, const String& target) {
    if (source.empty() || target.empty()) return false;
    const fs::path from = SysPath(source), to = SysPath(target);
    std::error_code ec;
    if (fs::equivalent(from, to, ec)) return !ec;
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) || ec) return false;
    struct stat st;
    if (::stat(from.c_str(), &st) == 0) {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, to.c_str(), times, 0);
    }
    return true;
}

bool MoveFileTo(const String& source, const String& target) {
    if (source.empty() || target.empty()) return false;
    const std::string from = Sys(source), to = Sys(target);
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EXDEV) return false;
    // Another file system: copy, then remove the source only once the copy is whole.
    struct stat st;
    if (::stat(from.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if (!CopyFileTo(source, target)) return false;
    return ::unlink(from.c_str()) == 0;
}

bool DeleteFileAt(const String& name) {
    if (name.empty()) return false;
    if (::unlink(Sys(name).c_str()) == 0) return true;
    return errno == ENOENT;
}

bool DeleteFolderTree(const String& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    fs::remove_all(SysPath(folder), ec);
    return !ec;
}

bool ForceFolders(const String& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    fs::create_directories(SysPath(folder), ec);
    return DirectoryExists(folder);
}

String UserDataFolder() { return StandardFolder(QStandardPaths::GenericDataLocation); }
String UserConfigFolder() { return StandardFolder(QStandardPaths::GenericConfigLocation); }
String UserDocumentsFolder() { return StandardFolder(QStandardPaths::DocumentsLocation); }
String SystemTempFolder() { return StandardFolder(QStandardPaths::TempLocation); }
String ProgramDataFolder() { return Under(UserDataFolder()); }
String ProgramConfigFolder() { return Under(UserConfigFolder()); }
String ProgramDocumentsFolder() { return Under(UserDocumentsFolder()); }
String ProgramTempFolder() { return Under(SystemTempFolder()); }

bool ReadFileBytes(const String& name, TBytes& bytes, int64_t maxBytes) {
    bytes.clear();
    if (name.empty()) return false;
    const int fd = ::open(Sys(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    if (ok) {
        int64_t want = maxBytes >= 0 ? maxBytes : INT64_MAX;
        if (S_ISREG(st.st_mode) && st.st_size < want) want = st.st_size;
        // A regular file's size is known; other files (pipes, /proc) are read in steps.
        const bool knownSize = S_ISREG(st.st_mode);
        size_t have = 0;
        try {
            bytes.resize(knownSize ? static_cast<size_t>(want) : 0);
            for (;;) {
                if (static_cast<int64_t>(have) >= want) break;
                if (!knownSize && have == bytes.size())
                    bytes.resize(std::min<int64_t>(want, static_cast<int64_t>(have) + 65536));
                const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    ok = false;
                    break;
                }
                if (n == 0) break;  // the file shrank while being read
                have += static_cast<size_t>(n);
            }
        } catch (const std::bad_alloc&) {
            ::close(fd);
            bytes.clear();
            throw;
        }
        bytes.resize(have);
    }
    ::close(fd);
    if (!ok) bytes.clear();
    return ok;
}

bool WriteFileAtomic(const String& name, const uint8_t* data, size_t size) {
    if (name.empty()) return false;
    std::string target = Sys(name);
    // A link stays a link: the file it points to is the one replaced.
    struct stat lst;
    if (::lstat(target.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        char* real = ::realpath(target.c_str(), nullptr);
        if (real) {
            target = real;
            std::free(real);
        }
    }
    const size_t slash = target.rfind('/');
    const std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = target.substr(prefix.size());
    if (base.empty()) return false;

    // The new file takes the permissions of the one it replaces; a first file gets the usual ones
    // (0666 less the umask, applied by open itself: reading the umask would change it for every
    // thread).
    struct stat st;
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (replacing && !S_ISREG(st.st_mode)) return false;
    // The rename would replace a file that may not be written (no write bit left, which marks a
    // file read-only, or one the user lacks the right to write): refused as writing in place is.
    if (replacing && ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) return false;
    const mode_t mode = replacing ? (st.st_mode & 07777) : 0;

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        static std::atomic<uint32_t> counter{0};
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%d.%u", static_cast<int>(::getpid()),
                      static_cast<unsigned>(counter.fetch_add(1)));
        temp = prefix + "." + base + suffix;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data, size) && (!replacing || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(prefix.empty() ? std::string(".") : prefix);
    return true;
}

bool RenameFileTo(const String& source, const String& target) {
    if (source.empty() || target.empty()) return false;
    return ::rename(Sys(source).c_str(), Sys(target).c_str()) == 0;
}

bool FlushFileToDisk(const String& name) {
    if (name.empty()) return false;
    const int fd = ::open(Sys(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

String SymbolicLinkTarget(const String& name) {
    if (name.empty()) return String();
    const std::string path = Sys(name);
    struct stat lst;
    if (::lstat(path.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode)) return String();
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return String();
    const String r = Utf8ToString(real);
    std::free(real);
    return r;
}

// ---- Reading a file once, in pieces ----

#include <sys/resource.h>

#include <cstring>

TFileReader::~TFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

TFileOpenResult TFileReader::Open(const String& name) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    if (name.empty()) return foNotFound;
    const int fd = ::open(Sys(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR: return foNotFound;
            case EACCES:
            case EPERM: return foNoPermission;
            case ELOOP: return foLinkLoop;
            case ENXIO:  // a socket, or a device without a driver
            case ENODEV: return foNotRegular;
            default: return foFailed;
        }
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return foFailed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return foNotRegular;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    size_ = st.st_size;
    return foOk;
}

int64_t TFileReader::Read(uint8_t* data, size_t size) {
    if (fd_ < 0) return -1;
    for (;;) {
        const ssize_t n = ::read(fd_, data, size > SSIZE_MAX ? SSIZE_MAX : size);
        if (n >= 0) return n;
        if (errno != EINTR) return -1;
    }
}

bool TFileReader::Rewind() { return fd_ >= 0 && ::lseek(fd_, 0, SEEK_SET) == 0; }

namespace {

// A number after Key in a /proc text ("MemAvailable:   123 kB"); -1 when absent.
int64_t ProcNumber(const char* file, const char* key) {
    TBytes text;
    if (!ReadFileBytes(Utf8ToString(file), text, 65536)) return -1;
    const std::string s(text.begin(), text.end());
    const size_t at = s.find(key);
    if (at == std::string::npos) return -1;
    return std::strtoll(s.c_str() + at + std::strlen(key), nullptr, 10);
}

}  // namespace

int64_t AvailableMemoryBytes() {
    int64_t available = INT64_MAX;
    const int64_t memAvailable = ProcNumber("/proc/meminfo", "MemAvailable:");
    if (memAvailable >= 0) available = memAvailable * 1024;
    struct rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const int64_t used = ProcNumber("/proc/self/status", "VmSize:") * 1024;
        available = std::min(available, static_cast<int64_t>(limit.rlim_cur) - used);
    }
    if (::getrlimit(RLIMIT_DATA, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const int64_t used = ProcNumber("/proc/self/status", "VmData:") * 1024;
        available = std::min(available, static_cast<int64_t>(limit.rlim_cur) - used);
    }
    return std::max<int64_t>(available, 0);
}
