#pragma once
// The program's one vocabulary for files and folders. The module has two blocks, each with its
// own source file: folders, file names, file lists and backup names (All_FileFolder.cpp) and the
// text files in every encoding (All_FileText.cpp).
//
// Names: FileNameWithPathWithExt is a full name (folder, name and extension),
// FileNameWithoutPathWithExt the name and extension, FileNameWithoutPathWithoutExt the bare name,
// FileNameWithPathWithoutExt the full name without extension. A "Path" is a folder text ending in
// "/", a "Dir" the same folder without it. An extension is written without its dot (txt, png).
// Paths use "/" as the separator, are case-sensitive and have no drive letters.
//
// Errors never escape the routines except where a routine says it raises (EFileError): the
// result (false, 0, empty) reports them. Empty names are no error: the routine returns at once.

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "base/Unit_Type.h"

class TBitmap;
class TStringList;

// =============================================================================================
// Folders, file names, file lists and backup names (All_FileFolder.cpp)
// =============================================================================================

// A failure that a folder routine passes on to its caller.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr Char PathDelimiter = u'/';

// One file of a listing; the list that holds it as the object of a line shares its ownership.
class TFileInfo {
public:
    String FileNameWithPathWithExt;
    String FileNameWithoutPathWithoutExt;
    int64_t FileSize = 0;  // bytes; 0 when the file was not found
    RDate StampDate;       // last write, local time
    RTime StampTime;
};

// --- The program's folders. The folder name under the user's folders is the program name
// (All_AppName, "Vellumo3" for the editor). With Create a missing folder is made with its
// parents before the name is returned.
String All_AppName();       // the program file's name without folder and extension
String All_AppNameLower();  // the same with A-Z lowered
String All_ExePath();       // the program file's folder with "/"
String All_DataDir(bool Create);  // the user's data folder (XDG) + "/" + program name
String All_DataPath(bool Create);
String All_IniFileName();  // All_DataPath (created) + program name + ".ini"
String All_DocumentDir(bool Create);  // the user's documents folder + "/" + program name
String All_DocumentPath(bool Create);
String All_TempPath(bool Create);  // All_DataPath + "Temp/"

// --- Names (texts only; the disk is not touched).
String All_FilePath(const String& Name);  // folder with "/", empty for a bare name
String All_FileNameWithoutPathWithExt(const String& Name);
String All_FileNameWithoutPathWithoutExt(const String& Name);
String All_FileNameWithPathWithoutExt(const String& Name);
// Extension without the dot; empty when there is none. A name that only begins with a dot
// (".profile") has none.
String All_FileExt(const String& Name);
String All_ChangeFileExt(const String& Name, const String& Ext);
// Full name without extension + Suffix + the extension with its dot.
String All_AddFileNameSuffix(const String& Name, const String& Suffix);
// Dir with "/" appended unless it ends with one; an empty text stays empty.
String All_IncludePathDelimiter(const String& Dir);
// True when the text holds a "/" and ends with one.
bool All_IsPathWithDelimiter(const String& Text);
// Name and extension in double quotes.
String All_QuotedFileName(const String& Name);
// The name cut to its title: after the first "」" of a name beginning with "「", after the first
// "』" of one beginning with "『" (IsDoubleBracket then true), else before the first "_".
String All_TitlePartFileName(const String& Name, bool& IsDoubleBracket);

// --- Document ids. The id of a document is the CRC-32 of its full name exactly as the file
// system compares it (no case folding on Linux: two files that differ only in case are two
// documents), written as ten decimal digits. Backups, trash and auto-saved copies are named by it.
String All_DocumentIdText(const String& Name);
// id + "_" + name with extension.
String All_DocumentIdFileName(const String& Name);
// Folder with "/" + id + "_" + yyyymmdd + hhmmss + "_" + name with extension: in the name part
// characters 1-10 are the id, 11 "_", 12-19 the date, 20-25 the time, 26 "_", then the name.
String All_BackupFileName(const String& Name);
String All_BackupFileNameAt(const String& Name, TDateTime Stamp);

// --- Ages of backups, by which old ones are thinned: 0 for an empty or impossible stamp, then
// 1 (up to a minute) to 22 (six years and more).
int32_t All_ElapsedTimeKind(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute);
int32_t All_ElapsedTimeKindAt(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute,
                              TDateTime NowTime);
// The age of the stamp inside a backup name without folder.
int32_t All_BackupFileElapsedTimeKind(const String& BackupName);
int32_t All_BackupFileElapsedTimeKindAt(const String& BackupName, TDateTime NowTime);

// --- Folders and files on disk.
bool All_DirectoryExists(const String& Dir);
bool All_ForceDirectories(const String& Dir);
int64_t All_FileSize(const String& Name);  // 0 when there is no such file
TBigSizeFileKind All_BigSizeFileKind(int64_t Size);
TBigSizeFileKind All_FileSizeAndKind(const String& Name, int64_t& Size, TBigSizeFileKind& Kind);
// The target of a link (a symbolic link stands in for the desktop's shortcut files); any other
// name, and a link that leads nowhere, unchanged.
String All_LinkTarget(const String& Name);
// Last write in local time; an empty date and time when the file cannot be read.
void All_FileStamp(const String& Name, RDate& Date, RTime& Time);
std::unique_ptr<TFileInfo> All_CreateFileInfo(const String& Name);
// Fills List (cleared first) with the files of Dir matching NameMask + "." + Ext, then with the
// targets of the links in Dir whose extension is Ext (the mask does not apply to links). Both
// compare the extension without regard to the case of the ASCII letters ("A.TXT" is a "txt"). With
// WithFileInfo every line carries a TFileInfo. Sort orders the lines by name without regard to
// case; otherwise SortByStamp (with WithFileInfo) orders them oldest first.
void All_GetFileList(const String& Dir, const String& NameMask, const String& Ext, bool WithoutPath,
                     bool WithoutExt, bool WithFileInfo, bool Sort, bool SortByStamp, TStringList& List);
void All_GetAllFileList(const String& Dir, const String& Ext, TStringList& List);
// Number of entries in the folder that are not folders.
int32_t All_FileCount(const String& Dir);
// Move and copy never put the target at risk: the data goes to a new file beside the target,
// which replaces the target in one step only once it is complete. On failure the target is as
// it was and the result false. A move within one file system is a plain rename.
bool All_MoveFile(const String& Source, const String& Target, bool CreateFolder);
bool All_CopyFile(const String& Source, const String& Target);
// Copies the contents of the Source folder into Target (created when missing); raises EFileError.
void All_CopyDirectory(const String& Source, const String& Target);
// False for an empty name or when the file cannot be deleted; true also when there was no file.
bool All_DeleteFile(const String& Name);
// Deletes the folder with its contents and creates it again empty; raises EFileError.
void All_ClearDirectory(const String& Dir);
// Deletes the folder with its contents; raises EFileError.
void All_DeleteDirectory(const String& Dir);
// When Bitmap is given and the file exists, the file's picture replaces the bitmap's (PNG, JPEG,
// BMP, GIF and the other formats the image readers know, told by content); a file that cannot be
// decoded raises EFileError with the reason. A missing file leaves the bitmap as it was.
void All_LoadPictureToBitmap(TBitmap* Bitmap, const String& Name);

// --- Why a file could not be written, in the writer's words, from the system's error number that
// the platform's file routines report (WriteFileAtomic's Error): disk full, read-only place, no
// permission, name too long ... An unknown number is given as such.
String All_FileErrorReason(int32_t ErrorNumber);
// The message of a failed save: "「" + FileName + "」を保存できませんでした。" + the reason. A save
// raises EFileError with this text (UTF-8) as its message.
String All_FileSaveErrorMessage(const String& FileName, int32_t ErrorNumber);

// --- Kind of a file by its extension (A-Z lowered, compared exactly).
bool All_IsPictureFile(const String& Name);  // png, jpg, bmp, gif
bool All_IsPdfFile(const String& Name);      // pdf
bool All_IsSoundFile(const String& Name);    // wav, mp3
bool All_IsMovieFile(const String& Name);    // mp4, mov
bool All_IsTextFile(const String& Name);     // txt

// =============================================================================================
// Text files and encodings (All_FileText.cpp)
// =============================================================================================
//
// A text file is a sequence of lines. Reading ends a line at CR LF, a lone LF or a lone CR; a
// last line without a break is kept, a break at the very end adds no empty line, NUL is ordinary
// content. Writing puts CR LF after every line, the last one included. The encoding's own
// byte-order mark is skipped when reading; which kinds write one is said at All_EncodeStrings.

#include "platform/Vcl_Encoding.h"

// What a load or save met besides success: invalid byte sequences read as U+FFFD, characters
// the encoding lacks written as a substitute, characters whose bytes the code table would write
// in another form. A caller warns before a save would lose or change them.
struct RTextFileReport {
    int64_t InvalidByteCount = 0;
    int64_t FirstInvalidByte = -1;  // 0-based offset in the file body, -1 when none
    int64_t UnmappableCount = 0;
    int64_t ChangedOnSaveCount = 0;
    // The code table the file was read with. A save in the same kind passes it back (see
    // All_EncodeStrings), so that what was read is written back.
    TTextEncoding Encoding = teUTF8;
    // Why a load failed, in words for the user; empty after success.
    String ErrorMessage;
};

// The bytes of a text file and the characters the encoding lacked.
struct RTextFileBytes {
    TBytes Bytes;
    int64_t UnmappableCount = 0;
};

// Detection code of a byte buffer: 0 binary or empty, 2 undecided Shift-JIS or EUC-JP, 932
// Shift-JIS, 1200/1201 UTF-16 LE/BE by mark, 1252 nothing conclusive, 20932 EUC-JP, 50220 JIS,
// 65001 UTF-8 by mark, 65002 UTF-8 without mark. A buffer that holds no more than a mark is
// recognised by it (an empty UTF-16 or UTF-8 file with mark).
int32_t All_DetectCodePage(const uint8_t* Buffer, int32_t Length);
// The encoding of a file from its first 512 bytes; the extensions html and htm are UTF-8
// without reading. Raises EFileError when the file cannot be read or is no regular file.
TEncodeKind All_DetectEncodeKind(const String& FileName);
// etResearch, etUTF8N, etUTF8 and etUnknown all give UTF-8; etEUCJP gives teEUCJP.
TTextEncoding All_EncodeKindToEncoding(TEncodeKind EncodeKind);
// Table when it is one of the kind's code tables (etEUCJP has teEUCJP and teEUCJPStandard),
// otherwise the kind's own.
TTextEncoding All_EncodeKindTable(TEncodeKind EncodeKind, TTextEncoding Table);
// No text file of All_TextFileSizeLimit() bytes or more is read, whatever reads it: the limit is
// 2 GB (2,000,000,000 bytes, so that characters and lines fit 32-bit counts), lower on a machine
// whose physical memory would not hold twice what the program takes for such a document (a whole
// number of 100 MB then, 100 MB at least). All_TextFileSizeLimitFor gives the limit for a machine
// of PhysicalBytes (2 GB when it is not known).
int64_t All_TextFileSizeLimitFor(int64_t PhysicalBytes);
int64_t All_TextFileSizeLimit();
// Empty for a file of Size bytes below Limit (this machine's limit when not given); else the
// refusal in the writer's words: the limit, the file's size and, for a limit the memory sets, why.
String All_TextFileTooBigMessage(int64_t Size, int64_t Limit);
String All_TextFileTooBigMessage(int64_t Size);
// What the size limit stands for: the memory one document may take, the limit at the cost of a
// byte of ordinary text (12 GB where the limit is 1.2 GB). Files of many short lines cost more
// than their bytes tell: every read and the opening commands also refuse a file whose estimated
// cost (All_TextFileMemoryCost of its bytes and lines) reaches it, before its text is read. Tests
// set a smaller bound with All_SetTextFileMemoryBound (0 gives back the machine's).
int64_t All_TextFileMemoryBound();
void All_SetTextFileMemoryBound(int64_t Bytes);
int64_t All_TextFileMemoryCost(int64_t Size, int64_t Lines);
// The lines of the file as a load in EncodeKind reads them (etResearch: UTF-16 by its byte-order
// mark, else a line end a byte), from a fast scan of its bytes; -1 when it cannot be read.
int64_t All_CountTextFileLines(const String& FileName, TEncodeKind EncodeKind);
// Empty for a file of Size bytes and Lines lines that costs less than Bound; else the refusal
// in the writer's words: the file's name, its lines and size, the memory it needs and the bound.
String All_TextFileTooManyLinesMessage(const String& FileName, int64_t Size, int64_t Lines, int64_t Bound);
// The same for the file as it is against this machine's bound; the lines are counted only when
// the file is large enough to pass the bound at all. Empty when the file cannot be read.
String All_TextFileTooManyLinesMessage(const String& FileName, TEncodeKind EncodeKind);
// Replaces the lines of Strings by those of the file. EncodeKind names the encoding (etResearch:
// detect it) and returns the kind used. Result 0 on success (also when Strings is missing), 2
// when the file is past All_TextFileSizeLimit() (refused before a byte is read), has too many
// lines for All_TextFileMemoryBound() (refused after counting them, before its text is read) or its text would
// not fit in memory, -1 on any other failure; never raises. A file that
// cannot be opened or is no regular file (a FIFO, a pipe, a device, a socket, a folder) leaves
// Strings as it was; Report->ErrorMessage says why a load failed. A file left torn by a save that
// was killed while rewriting it in place gets its whole old text back first
// (RestoreInterruptedRewrite); every text read from a file passes here, so none is read torn.
//
// The file is opened once and decoded piece by piece straight into the lines, so a load holds
// the text and a small buffer, never the whole file besides. Detection reads the first piece.
// When the byte rules' guess is plainly wrong for the whole file, another encoding is taken:
// UTF-8 when the file is UTF-8 but for a few stray bytes (each place of damage small and with at
// least four undamaged multi-byte characters to it; two in a file without damage) or when the
// guess reads with errors and UTF-8 cleanly; else, when the guess reads with errors, the first of EUC-JP and Shift-JIS
// that reads the file cleanly. A few bad bytes in an otherwise valid UTF-8 file are reported,
// not taken for another encoding. EUC-JP is read with the code table that writes back what it
// read (teEUCJPStandard when the file holds codes teEUCJP would write in another form and the
// standard table reads it whole).
//
// A read ahead (All_PreloadStringsFromFile) serves the first load of its file (same device and
// inode) when that load detects the encoding, into a list that is not sorted, nothing was put
// back first, and the file is the same (size and change times) before the read, after it and
// now; the result is then the one a read would give. That load lets it go otherwise; loads of
// other files leave it.
int32_t All_LoadStringsFromFile(const String& FileName, TStringList* Strings, TEncodeKind& EncodeKind,
                                RTextFileReport* Report = nullptr);
// Why FileName cannot be read as a document, in the writer's words as a load would say it (not
// found, no permission, a folder, a FIFO or another file that is no regular file); empty when it
// can. Opens the file without waiting and reads nothing.
String All_TextFileOpenFailure(const String& FileName);
// A document named at start is read on a thread of its own while the program makes its window:
// this starts reading FileName (a regular file of at most 64 MB; nothing else; nothing while an
// earlier read ahead is not taken) as All_LoadStringsFromFile reads it with etResearch, into a
// list of its own. It only reads (a later start that hands the file to the running instance
// ends without touching it); the load that takes the read puts back what a killed save left
// first. A read never taken ends with the program.
void All_PreloadStringsFromFile(const String& FileName);
// The bytes a save writes: the byte-order mark, then every line followed by CR LF, encoded in
// Table (see All_EncodeKindTable). UTF-16 always carries its mark, etUTF8 too, etUTF8N never;
// the other UTF-8 kinds follow the list's WriteBOM flag, which etUTF8N clears and etUTF8 sets.
RTextFileBytes All_EncodeStrings(TStringList& Strings, TEncodeKind EncodeKind, TTextEncoding Table);
// Writes the bytes to a new file and renames it over FileName. Raises EFileError, with the
// reason in its message, when that fails; the old file is then unchanged.
void All_WriteTextFile(const String& FileName, const TBytes& Bytes);
// All_EncodeStrings in the kind's own table, then All_WriteTextFile. Nothing happens when
// Strings is missing.
void All_SaveStringsToFile(const String& FileName, TStringList* Strings, TEncodeKind EncodeKind,
                           RTextFileReport* Report = nullptr);
// When no file of that name exists, creates one holding only the UTF-16 LE byte-order mark.
void All_CreateEmptyTextFile(const String& FileName);
// Whether the file looks binary (over its first 4096 bytes); a missing file is not, a file that
// cannot be read or is no regular file is.
bool All_IsBinaryFile(const String& FileName);
