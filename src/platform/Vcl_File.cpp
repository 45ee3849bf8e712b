#include "platform/Vcl_File.h"

#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <signal.h>
#include <string_view>
#include <sys/file.h>
#include <vector>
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

bool MatchesMask(const String& name, const String& mask, bool extensionAnyCase) {
    if (extensionAnyCase) {
        // The extensions folded to one case; the rest is compared as it stands.
        const auto foldExtension = [](const String& s) {
            const size_t dot = s.rfind(u'.');
            return dot == String::npos ? s : s.substr(0, dot + 1) + UpperCase(s.substr(dot + 1));
        };
        return MatchesMask(foldExtension(name), foldExtension(mask));
    }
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

AFileEntry ListFolder(const String& folder, const String& mask, bool includeFolders, bool extensionAnyCase) {
    AFileEntry result;
    std::error_code ec;
    fs::directory_iterator it(SysPath(folder), ec), end;
    if (ec) return result;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const String name = Utf8ToString(it->path().filename().native());
        if (!MatchesMask(name, mask, extensionAnyCase)) continue;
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

namespace {

// Hidden files beside a target while it is saved: "." + the start of the name + a tag + the
// writing process's id + "-" + a counter. The new file of a save carries ".~vl", the complete
// copy kept while a file is rewritten in place ".~vlbak".
constexpr std::string_view kNewFileTag = ".~vl";
constexpr std::string_view kBackupTag = ".~vlbak";

// Follows a chain of symbolic links to the name that is finally written: a link stays a link,
// also one that leads to no file yet (the file is then made where it points).
bool FollowLinks(std::string& path, int& error) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat lst;
        if (::lstat(path.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode)) return true;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0) {
            error = n < 0 ? errno : ENOENT;
            return false;
        }
        link.resize(static_cast<size_t>(n));
        if (link[0] == '/') {
            path = link;
        } else {
            const size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
        }
    }
    error = ELOOP;
    return false;
}

size_t NameLimit(const std::string& folder) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
}

// A hidden name beside Base that never passes the file system's name limit: the part of Base
// that it shows is cut (at a character boundary) to leave room for the tag.
std::string HiddenName(const std::string& base, std::string_view tag, uint32_t counter, size_t limit) {
    std::string suffix(tag);
    suffix += std::to_string(::getpid());
    suffix += '-';
    suffix += std::to_string(counter);
    const size_t room = limit > suffix.size() + 1 ? limit - suffix.size() - 1 : 0;
    size_t keep = std::min(base.size(), room);
    while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
    return "." + base.substr(0, keep) + suffix;
}

// Creates a new hidden file beside the target and locks it for as long as it is open, so that no
// other process takes it for a stale one.
int CreateHidden(const std::string& prefix, const std::string& base, std::string_view tag, mode_t mode,
                 std::string& name, int& error) {
    static std::atomic<uint32_t> counter{0};
    const size_t limit = NameLimit(prefix);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + HiddenName(base, tag, counter.fetch_add(1), limit);
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    error = errno;
    return -1;
}

// The process id in the name of a save's new file (".name.~vl<pid>-<n>"); 0 for any other name,
// the backups of in-place rewrites included: those hold the only whole copy after a kill.
pid_t NewFileWriter(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    const size_t tag = name.rfind(kNewFileTag);
    if (tag == std::string_view::npos || tag == 0) return 0;
    std::string_view rest = name.substr(tag + kNewFileTag.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
    const auto digits = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

// Removes the new files of saves into Folder whose writing process is gone (killed during a
// save). A file is taken only when its name has the form above, it is a regular file of this
// user, its process no longer exists and nobody holds its lock.
void RemoveStaleNewFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t pid = NewFileWriter(entry->d_name);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Copies everything from one open file to another, from their starts; false with errno set.
bool CopyWhole(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0) return false;
    std::vector<uint8_t> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!WriteAll(to, buffer.data(), static_cast<size_t>(n))) return false;
    }
}

// Replaces the contents of the file itself, for a file whose owner or group a new file cannot
// take, or which has other hard links: its identity (owner, group, mode, links) stays as it is.
// A complete copy is made and flushed first; it is removed only once the new contents are on the
// disk, and a failed write puts the old contents back from it (the copy stays when even that fails).
bool RewriteInPlace(const std::string& target, const std::string& prefix, const std::string& base,
                    const uint8_t* data, size_t size, int& error) {
    const int file = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) {
        error = errno;
        return false;
    }
    std::string backup;
    const int copy = CreateHidden(prefix, base, kBackupTag, 0600, backup, error);
    if (copy < 0) {
        ::close(file);
        return false;
    }
    bool ok = CopyWhole(file, copy) && ::fsync(copy) == 0;
    if (!ok) {
        error = errno;
        ::close(copy);
        ::unlink(backup.c_str());
        ::close(file);
        return false;
    }
    SyncFolder(prefix.empty() ? std::string(".") : prefix);
    ok = ::lseek(file, 0, SEEK_SET) == 0 && WriteAll(file, data, size) &&
         ::ftruncate(file, static_cast<off_t>(size)) == 0 && ::fsync(file) == 0;
    bool keepCopy = false;
    if (!ok) {
        error = errno;
        struct stat old;
        keepCopy = !(::fstat(copy, &old) == 0 && CopyWhole(copy, file) && ::ftruncate(file, old.st_size) == 0 &&
                     ::fsync(file) == 0);
    }
    if (::close(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    ::close(copy);
    if (!keepCopy) ::unlink(backup.c_str());
    return ok;
}

bool WriteFileSafely(const String& name, const uint8_t* data, size_t size, int& error) {
    if (name.empty()) {
        error = ENOENT;
        return false;
    }
    std::string target = Sys(name);
    if (!FollowLinks(target, error)) return false;
    const size_t slash = target.rfind('/');
    const std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = target.substr(prefix.size());
    if (base.empty()) {
        error = EISDIR;
        return false;
    }

    struct stat st;
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (!replacing && errno != ENOENT) {
        error = errno;
        return false;
    }
    if (replacing && !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // The rename would replace a file that may not be written (no write bit left, which marks a
    // file read-only, or one the user lacks the right to write): refused as writing in place is.
    if (replacing && (st.st_mode & 0222) == 0) {
        error = EACCES;
        return false;
    }
    if (replacing && ::access(target.c_str(), W_OK) != 0) {
        error = errno;
        return false;
    }
    RemoveStaleNewFiles(prefix);
    // Other names of the same file would keep the old contents after a rename.
    if (replacing && st.st_nlink > 1) return RewriteInPlace(target, prefix, base, data, size, error);

    // The new file takes the permissions, owner and group of the one it replaces; a first file
    // gets the usual ones (0666 less the umask, applied by open itself: reading the umask would
    // change it for every thread).
    std::string temp;
    const int fd = CreateHidden(prefix, base, kNewFileTag, replacing ? 0600 : 0666, temp, error);
    if (fd < 0) return false;
    if (replacing) {
        struct stat made;
        const bool sameOwner = ::fstat(fd, &made) == 0 && made.st_uid == st.st_uid && made.st_gid == st.st_gid;
        if (!sameOwner && ::fchown(fd, made.st_uid == st.st_uid ? uid_t(-1) : st.st_uid,
                                   made.st_gid == st.st_gid ? gid_t(-1) : st.st_gid) != 0) {
            // This user cannot give a new file that owner or group: a rename would hand the file
            // to the saver and change who may read it.
            ::close(fd);
            ::unlink(temp.c_str());
            return RewriteInPlace(target, prefix, base, data, size, error);
        }
    }
    bool ok = WriteAll(fd, data, size) && (!replacing || ::fchmod(fd, st.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    if (!ok) error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(prefix.empty() ? std::string(".") : prefix);
    return true;
}

}  // namespace

bool WriteFileAtomic(const String& name, const uint8_t* data, size_t size, int* error) {
    int code = 0;
    if (WriteFileSafely(name, data, size, code)) return true;
    if (code == 0) code = EIO;
    if (error) *error = code;
    errno = code;
    return false;
}

String AbsoluteFileName(const String& name) {
    if (name.empty() || name[0] == u'/') return name;
    const size_t slash = name.rfind(u'/');
    const std::string folder = slash == String::npos ? std::string(".") : Sys(name.substr(0, slash + 1));
    const String last = slash == String::npos ? name : name.substr(slash + 1);
    char* real = ::realpath(folder.c_str(), nullptr);
    if (real) {
        String r = Utf8ToString(real);
        std::free(real);
        if (r.empty() || r.back() != u'/') r += u'/';
        return r + last;
    }
    // A folder that does not exist (yet): the name against the working folder as it stands.
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd) return name;
    String r = Utf8ToString(cwd);
    std::free(cwd);
    if (r.empty() || r.back() != u'/') r += u'/';
    return r + name;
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
    if (FFd >= 0) ::close(FFd);
}

TFileOpenResult TFileReader::Open(const String& name) {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
    FSize = 0;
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
    FFd = fd;
    FSize = st.st_size;
    return foOk;
}

int64_t TFileReader::Read(uint8_t* data, size_t size) {
    if (FFd < 0) return -1;
    for (;;) {
        const ssize_t n = ::read(FFd, data, size > SSIZE_MAX ? SSIZE_MAX : size);
        if (n >= 0) return n;
        if (errno != EINTR) return -1;
    }
}

bool TFileReader::Rewind() { return FFd >= 0 && ::lseek(FFd, 0, SEEK_SET) == 0; }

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
