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
#include <string>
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
// that it shows is cut (at a character boundary) to leave room for the tag and the two numbers.
std::string HiddenName(const std::string& base, std::string_view tag, uint64_t first, uint64_t second, size_t limit) {
    std::string suffix(tag);
    suffix += std::to_string(first);
    suffix += '-';
    suffix += std::to_string(second);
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
        name = prefix + HiddenName(base, tag, static_cast<uint64_t>(::getpid()), counter.fetch_add(1), limit);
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

// The two numbers after Tag in a hidden name ("." anything Tag digits "-" digits); false for any
// other name.
bool HiddenNumbers(std::string_view name, std::string_view tag, uint64_t& first, uint64_t& second) {
    if (name.size() < 2 || name[0] != '.') return false;
    const size_t at = name.rfind(tag);
    if (at == std::string_view::npos || at == 0) return false;
    std::string_view rest = name.substr(at + tag.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return false;
    const auto digits = [](std::string_view t) {
        return t.size() <= 19 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return false;
    first = std::stoull(std::string(rest.substr(0, dash)));
    second = std::stoull(std::string(rest.substr(dash + 1)));
    return true;
}

// The process id in the name of a save's new file (".name.~vl<pid>-<n>"); 0 for any other name,
// the backups of in-place rewrites included: those hold the only whole copy after a kill.
pid_t NewFileWriter(std::string_view name) {
    uint64_t pid = 0, counter = 0;
    if (!HiddenNumbers(name, kNewFileTag, pid, counter) || pid > 999999999) return 0;
    return static_cast<pid_t>(pid);
}

// Whether the process that wrote a hidden file is gone: its id names no process (or names this
// one, whose own writer has let go) and nobody holds the file's lock.
bool WriterGone(pid_t pid, int fd) {
    if (pid != ::getpid() && (::kill(pid, 0) == 0 || errno != ESRCH)) return false;
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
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
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && WriterGone(pid, fd))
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

// The contents of From (an open file read from its start) written over the open file To, which
// then ends where they end and is flushed.
bool OverwriteWith(int to, int from) {
    struct stat st;
    return ::fstat(from, &st) == 0 && CopyWhole(from, to) && ::ftruncate(to, st.st_size) == 0 && ::fsync(to) == 0;
}

std::string FolderOf(const std::string& prefix) { return prefix.empty() ? std::string(".") : prefix; }

// Replaces the contents of the file itself with those of the open file Source, for a file whose
// owner or group a new file cannot take, or which has other hard links: its identity (owner,
// group, mode, links) stays as it is.
//
// A complete copy of the old contents is written and flushed under a new file's name first, and
// only then renamed to the backup name ".<name>.~vlbak<pid>-<inode of the file>": a backup under
// that name is always whole. It is removed once the new contents are on the disk; a failed write
// puts the old contents back from it (it stays when even that fails). When the process is killed
// part-way, the file may be torn, and the backup is what RestoreInterruptedRewrite puts back.
bool RewriteInPlace(const std::string& target, const std::string& prefix, const std::string& base, int source,
                    int& error) {
    const int file = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    struct stat st;
    if (file < 0 || ::fstat(file, &st) != 0) {
        error = errno;
        if (file >= 0) ::close(file);
        return false;
    }
    std::string temp;
    const int copy = CreateHidden(prefix, base, kNewFileTag, 0600, temp, error);
    if (copy < 0) {
        ::close(file);
        return false;
    }
    const std::string backup =
        prefix + HiddenName(base, kBackupTag, static_cast<uint64_t>(::getpid()), st.st_ino, NameLimit(prefix));
    bool ok = CopyWhole(file, copy) && ::fsync(copy) == 0 && ::rename(temp.c_str(), backup.c_str()) == 0;
    if (!ok) {
        error = errno;
        ::close(copy);
        ::unlink(temp.c_str());
        ::close(file);
        return false;
    }
    SyncFolder(FolderOf(prefix));
    ok = OverwriteWith(file, source);
    bool keepCopy = false;
    if (!ok) {
        error = errno;
        keepCopy = !OverwriteWith(file, copy);
    }
    if (::close(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!keepCopy) ::unlink(backup.c_str());
    ::close(copy);
    return ok;
}

// Puts back the whole old contents of a file whose rewrite in place was cut off: the backup of
// that file (its name's form, this file's inode), this user's, whose writer is gone.
bool RestoreRewrite(const std::string& target, const std::string& prefix, const std::string& base) {
    struct stat st;
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const std::string folder = FolderOf(prefix);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    const size_t limit = NameLimit(prefix);
    std::vector<std::pair<std::string, pid_t>> backups;
    while (const dirent* entry = ::readdir(dir)) {
        uint64_t pid = 0, inode = 0;
        if (!HiddenNumbers(entry->d_name, kBackupTag, pid, inode) || inode != st.st_ino || pid == 0 ||
            pid > 999999999 || HiddenName(base, kBackupTag, pid, inode, limit) != entry->d_name)
            continue;
        backups.emplace_back(prefix + entry->d_name, static_cast<pid_t>(pid));
    }
    ::closedir(dir);
    bool restored = false;
    for (const auto& [backup, pid] : backups) {
        const int copy = ::open(backup.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (copy < 0) continue;
        struct stat cst;
        if (::fstat(copy, &cst) == 0 && S_ISREG(cst.st_mode) && cst.st_uid == ::geteuid() && WriterGone(pid, copy)) {
            const int file = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
            struct stat fst;
            if (file >= 0 && ::fstat(file, &fst) == 0 && fst.st_ino == st.st_ino && OverwriteWith(file, copy) &&
                ::close(file) == 0) {
                ::unlink(backup.c_str());
                SyncFolder(folder);
                restored = true;
            } else if (file >= 0) {
                ::close(file);
            }
        }
        ::close(copy);
        if (restored) break;
    }
    return restored;
}

// The name a save finally writes, split into its folder ("" or ending in "/") and its own name,
// with the state of the file there now.
struct RTarget {
    std::string Path, Prefix, Base;
    bool Replacing = false;
    struct stat St {};
};

// Follows the links and refuses what may not be written: a folder or any non-regular file, a
// target without a write bit or one this user may not write.
bool ResolveTarget(const String& name, RTarget& t, int& error) {
    if (name.empty()) {
        error = ENOENT;
        return false;
    }
    t.Path = Sys(name);
    if (!FollowLinks(t.Path, error)) return false;
    const size_t slash = t.Path.rfind('/');
    t.Prefix = slash == std::string::npos ? std::string() : t.Path.substr(0, slash + 1);
    t.Base = t.Path.substr(t.Prefix.size());
    if (t.Base.empty()) {
        error = EISDIR;
        return false;
    }
    t.Replacing = ::stat(t.Path.c_str(), &t.St) == 0;
    if (!t.Replacing && errno != ENOENT) {
        error = errno;
        return false;
    }
    if (t.Replacing && !S_ISREG(t.St.st_mode)) {
        error = S_ISDIR(t.St.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // The rename would replace a file that may not be written (no write bit left, which marks a
    // file read-only, or one the user lacks the right to write): refused as writing in place is.
    if (t.Replacing && (t.St.st_mode & 0222) == 0) {
        error = EACCES;
        return false;
    }
    if (t.Replacing && ::access(t.Path.c_str(), W_OK) != 0) {
        error = errno;
        return false;
    }
    return true;
}

}  // namespace

// ---- Writing a file safely, in pieces ----

int (*Vcl_WriteFailureHook)() = nullptr;

struct TSafeFileWriter::Impl {
    RTarget Target;
    std::string Temp;
    int Fd = -1;
    bool InPlace = false;
    int Error = 0;
    std::vector<uint8_t> Buffer;

    bool Fail(int code) {
        if (Error == 0) Error = code ? code : EIO;
        return false;
    }
    bool Put(const uint8_t* data, size_t size) {
        if (Vcl_WriteFailureHook && size > 0)
            if (const int injected = Vcl_WriteFailureHook()) return Fail(injected);
        return WriteAll(Fd, data, size) || Fail(errno);
    }
    bool Flush() {
        if (Error) return false;
        if (!Buffer.empty() && !Put(Buffer.data(), Buffer.size())) return false;
        Buffer.clear();
        return true;
    }
    void Drop() {
        if (Fd >= 0) {
            ::close(Fd);
            ::unlink(Temp.c_str());
        }
        Fd = -1;
    }
};

TSafeFileWriter::TSafeFileWriter() : FImpl(std::make_unique<Impl>()) {}
TSafeFileWriter::~TSafeFileWriter() { FImpl->Drop(); }

bool TSafeFileWriter::Open(const String& name) {
    Impl& w = *FImpl;
    w.Drop();
    w = Impl();
    int error = 0;
    if (!ResolveTarget(name, w.Target, error)) return w.Fail(error);
    const RTarget& t = w.Target;
    RemoveStaleNewFiles(t.Prefix);
    if (t.Replacing) RestoreRewrite(t.Path, t.Prefix, t.Base);
    // The new file takes the permissions, owner and group of the one it replaces; a first file
    // gets the usual ones (0666 less the umask, applied by open itself: reading the umask would
    // change it for every thread).
    w.Fd = CreateHidden(t.Prefix, t.Base, kNewFileTag, t.Replacing ? 0600 : 0666, w.Temp, error);
    if (w.Fd < 0) return w.Fail(error);
    if (t.Replacing) {
        // Other names of the same file would keep the old contents after a rename.
        w.InPlace = t.St.st_nlink > 1;
        struct stat made;
        const bool sameOwner = ::fstat(w.Fd, &made) == 0 && made.st_uid == t.St.st_uid && made.st_gid == t.St.st_gid;
        // A user who cannot give a new file that owner or group: a rename would hand the file to
        // the saver and change who may read it.
        if (!w.InPlace && !sameOwner &&
            ::fchown(w.Fd, made.st_uid == t.St.st_uid ? uid_t(-1) : t.St.st_uid,
                     made.st_gid == t.St.st_gid ? gid_t(-1) : t.St.st_gid) != 0)
            w.InPlace = true;
    }
    w.Buffer.reserve(1 << 16);
    return true;
}

bool TSafeFileWriter::Write(const uint8_t* data, size_t size) {
    Impl& w = *FImpl;
    if (w.Fd < 0) return w.Fail(EBADF);
    if (w.Error) return false;
    if (w.Buffer.size() + size > w.Buffer.capacity() && !w.Flush()) return false;
    if (size >= w.Buffer.capacity()) return w.Put(data, size);
    w.Buffer.insert(w.Buffer.end(), data, data + size);
    return true;
}

void (*Vcl_BeforeCommitRenameHook)() = nullptr;

bool TSafeFileWriter::Commit() {
    Impl& w = *FImpl;
    if (w.Fd < 0) return w.Fail(EBADF);
    const RTarget& t = w.Target;
    if (!w.Flush()) {
        w.Drop();
        return false;
    }
    if (w.InPlace) {
        int error = 0;
        const bool ok = RewriteInPlace(t.Path, t.Prefix, t.Base, w.Fd, error);
        w.Drop();
        return ok || w.Fail(error);
    }
    bool ok = (!t.Replacing || ::fchmod(w.Fd, t.St.st_mode & 07777) == 0) && ::fsync(w.Fd) == 0;
    if (!ok) w.Fail(errno);
    if (::close(w.Fd) != 0 && ok) ok = w.Fail(errno);
    w.Fd = -1;
    if (ok && Vcl_BeforeCommitRenameHook) Vcl_BeforeCommitRenameHook();
    if (ok && ::rename(w.Temp.c_str(), t.Path.c_str()) != 0) ok = w.Fail(errno);
    if (!ok) {
        ::unlink(w.Temp.c_str());
        return false;
    }
    SyncFolder(FolderOf(t.Prefix));
    return true;
}

void TSafeFileWriter::Abandon() { FImpl->Drop(); }

int TSafeFileWriter::Error() const { return FImpl->Error; }

String FileErrorReason(int error) {
    switch (error) {
        case ENOSPC: return u"ディスクの空き容量が足りません。";
        case EDQUOT: return u"ディスクの使用量が上限に達しています。";
        case EFBIG: return u"ファイルが大きすぎます。";
        case EROFS: return u"読み取り専用の場所には保存できません。";
        case EACCES:
        case EPERM: return u"書き込む権限がありません（読み取り専用のファイルか、権限のない場所です）。";
        case ENAMETOOLONG: return u"ファイル名が長すぎます。";
        case ENOENT:
        case ENOTDIR: return u"保存先のフォルダーが見つかりません。";
        case EISDIR: return u"同じ名前のフォルダーがあります。";
        case ELOOP: return u"シンボリックリンクが循環しています。";
        case EINVAL: return u"通常のファイルではないため保存できません。";
        case EIO: return u"ディスクの読み書きでエラーが起きました。";
        case ETXTBSY:
        case EBUSY: return u"ファイルが使用中です。";
        case EMFILE:
        case ENFILE: return u"同時に開いているファイルが多すぎます。";
        case ENOMEM: return u"メモリが足りません。";
        default: return u"システムのエラーです（エラー番号 " + Utf8ToString(std::to_string(error)) + u"）。";
    }
}

bool WriteFileAtomic(const String& name, const uint8_t* data, size_t size, int* error) {
    TSafeFileWriter writer;
    if (writer.Open(name) && writer.Write(data, size) && writer.Commit()) return true;
    const int code = writer.Error() ? writer.Error() : EIO;
    if (error) *error = code;
    errno = code;
    return false;
}

bool RestoreInterruptedRewrite(const String& name) {
    RTarget t;
    int error = 0;
    if (!ResolveTarget(name, t, error) || !t.Replacing) return false;
    return RestoreRewrite(t.Path, t.Prefix, t.Base);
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
        return S_ISDIR(st.st_mode) ? foFolder : foNotRegular;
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

int64_t PhysicalMemoryBytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int64_t>(pages) * pageSize;
}
