#pragma once
// Files and folders of the system. Names are UTF-16 Strings here and UTF-8 bytes on the
// disk; paths use "/" as separator, are case-sensitive and have no drive letters.
//
// Every routine reports failure by its result (false, -1, empty); only running out of memory
// while reading a file throws (std::bad_alloc).
// A writer's work is written with WriteFileAtomic: a new file beside the target, flushed to the
// disk and renamed over it, so a failed write never leaves a half-written file behind.

#include <cstdint>
#include <memory>

#include "platform/Vcl_Types.h"

// The folder name of the program under the user's folders.
inline constexpr const Char* ProgramFolderName = u"Vellumo3";

bool FileExists(const String& name);    // a file or a link to one; false for a folder
bool DirectoryExists(const String& name);
// Size in bytes; -1 when there is no such file.
int64_t FileSizeOf(const String& name);
// Last-write time in local time; false when the file or folder cannot be read.
bool FileTimeStamp(const String& name, TDateTime& stamp);

// One entry of a folder listing.
struct TFileEntry {
    String Name;          // name and extension, without the folder
    bool IsFolder = false;
    int64_t Size = 0;     // bytes; 0 for a folder
    TDateTime Stamp = 0;  // last write, local time
};
using AFileEntry = std::vector<TFileEntry>;

// Whether Name matches Mask: "*" stands for any run of elements, "?" for one element;
// letters are compared exactly (file names are case-sensitive). With ExtensionAnyCase the parts
// after the last "." of name and mask (the extensions) are compared without regard to the case
// of the ASCII letters, so "*.txt" also takes "A.TXT".
bool MatchesMask(const String& name, const String& mask, bool extensionAnyCase = false);
// The entries of Folder (not "." and "..") whose names match Mask, sorted by name; folders only
// with IncludeFolders. A missing folder gives an empty list.
AFileEntry ListFolder(const String& folder, const String& mask, bool includeFolders = false,
                      bool extensionAnyCase = false);

// Copies a file, replacing an existing target, and keeps the source's last-write time.
bool CopyFileTo(const String& source, const String& target);
// Moves or renames a file or folder, replacing an existing target file; works across
// file systems for files.
bool MoveFileTo(const String& source, const String& target);
// True also when there was no such file.
bool DeleteFileAt(const String& name);
// Removes a folder with everything in it (links are removed, never followed).
// True also when there was no such folder.
bool DeleteFolderTree(const String& folder);
// Creates a folder and its missing parents; true when it exists afterwards.
bool ForceFolders(const String& folder);

// The user's folders from the desktop's settings (XDG), without a trailing "/";
// empty when the system gives none.
String UserDataFolder();       // application data, e.g. ~/.local/share
String UserConfigFolder();     // configuration, e.g. ~/.config
String UserDocumentsFolder();  // documents, e.g. ~/Documents
String SystemTempFolder();     // e.g. /tmp
// The program's own folders under them: <user folder>/Vellumo3 (not created here).
String ProgramDataFolder();
String ProgramConfigFolder();
String ProgramDocumentsFolder();
String ProgramTempFolder();

// Reads the whole file, or its first MaxBytes bytes when MaxBytes >= 0.
bool ReadFileBytes(const String& name, TBytes& bytes, int64_t maxBytes = -1);
// Writes Bytes to a new file in the target's folder, flushes it to the disk and renames it over
// the target, keeping the target's permissions, owner and group. A symbolic link stays a link:
// the file it points to is written, also when there is none yet. Where a new file cannot take
// the target's owner or group, and for a file with other hard links, the file is rewritten in
// place instead, after a complete copy of it has been flushed to the disk (removed once the new
// contents are on the disk; kept, hidden beside the file, when even putting the old contents
// back failed or the program was killed part-way: RestoreInterruptedRewrite puts it back, and
// every save of the file does that first). A target that may not be written (read-only: no write
// bit) is refused. The hidden new file's name never passes the file system's name limit, and the
// new files of saves into the folder that were killed are removed (only this user's, only when
// their process is gone).
// On failure the result is false, the target stays as it was, and Error (when given) and errno
// hold the system's error number (ENOSPC, EDQUOT, EROFS, EACCES, ENAMETOOLONG, EISDIR ...).
bool WriteFileAtomic(const String& name, const uint8_t* data, size_t size, int* error = nullptr);
inline bool WriteFileAtomic(const String& name, const TBytes& bytes, int* error = nullptr) {
    return WriteFileAtomic(name, bytes.data(), bytes.size(), error);
}

// Why a file could not be written or read, in the writer's words, from the system's error number
// that the routines here report (disk full, read-only place, no permission, name too long ...):
// one sentence ending in "。". An unknown number is given as such. Every message of a failed save,
// export or settings write words its reason with this.
String FileErrorReason(int error);

// A file written in pieces that replaces its target only when it is whole, by the same rules as
// WriteFileAtomic (which is Open, Write, Commit): Open makes the hidden new file beside the
// target, Write adds to it (buffered), Commit flushes it and renames it over the target (or
// rewrites a file with other links in place). The first failure sticks: later Writes and the
// Commit return false, and Error holds the system's error number (ENOSPC, EFBIG, EACCES ...).
// A writer destroyed or abandoned before its Commit removes its new file; the target stays.
class TSafeFileWriter {
public:
    TSafeFileWriter();
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    bool Open(const String& name);
    bool Write(const uint8_t* data, size_t size);
    bool Commit();
    void Abandon();
    int Error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
};

// Called by a commit right before its rename, once the new file is whole on the disk. Only test
// programs set it (to stop the process at that moment); null otherwise.
extern void (*Vcl_BeforeCommitRenameHook)();
// The disk as a test stands it in: when set and giving a non-zero system error number (ENOSPC for
// a full disk), every write of the safe writer (WriteFileAtomic, TSafeFileWriter) fails with it
// as the disk would. Only test programs set it; null otherwise.
extern int (*Vcl_WriteFailureHook)();

// After a rewrite in place that was cut off (the program killed part-way), the file may be torn
// while the whole old contents lie in its hidden backup ".<name>.~vlbak<pid>-<inode>" beside it.
// This puts them back into the file and removes the backup; true when it did. Only a backup of
// this very file (same inode), of this user, whose writing process is gone and which nobody has
// locked, is taken. Loading a text file does this first.
bool RestoreInterruptedRewrite(const String& name);

// The full name of Name against the process's working folder: a name that begins with "/" as it
// is; otherwise its folder part resolved as the system resolves it ("..", ".", links to folders)
// when that folder exists, and the name itself (the last part) as given.
String AbsoluteFileName(const String& name);

// Renames a file within one file system, replacing an existing target in one step; false when
// the two lie on different file systems (nothing is copied) or on any other failure.
bool RenameFileTo(const String& source, const String& target);
// Flushes a file's data to the disk; false when it cannot be opened or flushed.
bool FlushFileToDisk(const String& name);
// The full name of the file or folder a symbolic link points to (links followed to the end);
// empty when Name is no link or the link leads nowhere.
String SymbolicLinkTarget(const String& name);

// A file opened once and read from its start in pieces. Open never waits (a FIFO without a
// writer would hold a plain open until one comes) and takes regular files only: a FIFO, a pipe,
// a device, a socket (foNotRegular) or a folder (foFolder) has no contents that can be read twice
// and may never end.
enum TFileOpenResult : int32_t { foOk, foNotFound, foNoPermission, foNotRegular, foLinkLoop, foFailed, foFolder };

class TFileReader {
public:
    TFileReader() = default;
    ~TFileReader();
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;

    TFileOpenResult Open(const String& name);
    int64_t Size() const { return FSize; }  // bytes, as the file was opened
    // Reads up to Size bytes: the count read, 0 at the end, -1 on an error.
    int64_t Read(uint8_t* data, size_t size);
    // Back to the start; false on an error.
    bool Rewind();

private:
    int FFd = -1;
    int64_t FSize = 0;
};

// The bytes of memory the program may still take: what the system has available, within the
// process's limits on address space and data. INT64_MAX when nothing can be told.
int64_t AvailableMemoryBytes();
// The machine's physical memory in bytes; 0 when it cannot be told.
int64_t PhysicalMemoryBytes();
