// Folders, file names, file lists and backup names of All_File.

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "base/All_File.h"
#include "base/Unit_Ango.h"
#include "base/Unit_Str.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

// 1-based place of the last path delimiter, 0 when the name has no folder. Every folder rule
// ("has a folder", "ends with a delimiter", the folder part) goes through here.
int32_t LastDelimiter(const String& Name) {
    const size_t p = Name.rfind(PathDelimiter);
    return p == String::npos ? 0 : static_cast<int32_t>(p) + 1;
}

bool EndsWithDelimiter(const String& Text) { return !Text.empty() && Text.back() == PathDelimiter; }

// 1-based place of the dot that starts the extension, 0 when there is none. A dot that begins
// the name (".profile") does not start an extension.
int32_t ExtensionDot(const String& Name) {
    const size_t nameStart = static_cast<size_t>(LastDelimiter(Name));
    const size_t dot = Name.rfind(u'.');
    if (dot == String::npos || dot <= nameStart) return 0;
    return static_cast<int32_t>(dot) + 1;
}

String ZeroPadded(int32_t Value, int32_t Width) { return IntToTextFormat(Value, Width, false, true); }

String LowerExt(const String& Name) { return LowerCase(All_FileExt(Name)); }

String FolderUnder(const String& base, bool Create) {
    const String dir = base + PathDelimiter + All_AppName();
    if (Create) ForceFolders(dir);
    return dir;
}

// A name for a new file in the folder of Target, unused at the time of asking.
String TemporaryNameBeside(const String& Target) {
    static std::atomic<uint32_t> counter{0};
    static const uint32_t seed = std::random_device{}();
    const String path = All_FilePath(Target);
    // The hidden name shows only as much of the target's name as keeps it within the 255 bytes
    // a file name may have, so a target with a long name can be copied over too.
    String shown = All_FileNameWithoutPathWithExt(Target);
    while (!shown.empty() && StringToUtf8(shown).size() > 255 - 20) {
        shown.pop_back();
        if (!shown.empty() && shown.back() >= 0xD800 && shown.back() <= 0xDBFF) shown.pop_back();
    }
    const String base = u"." + shown + u".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const uint32_t n = seed ^ (counter.fetch_add(1) * 2654435761u);
        const String name = path + base + IntToStr(n) + u".part";
        if (!FileExists(name) && !DirectoryExists(name)) return name;
    }
    return String();
}

// Copies Source to a new file beside Target and renames it over Target once it is complete and
// on the disk. The target is never opened for writing, so a failure at any point leaves it whole.
bool CopyOver(const String& Source, const String& Target) {
    const String temp = TemporaryNameBeside(Target);
    if (temp.empty()) return false;
    if (!CopyFileTo(Source, temp) || !FlushFileToDisk(temp) || !RenameFileTo(temp, Target)) {
        DeleteFileAt(temp);
        return false;
    }
    return true;
}

// Both names after following links: a link to a document stays a link, and the file it points
// to is the one replaced.
bool SameFile(const String& A, const String& B) { return All_LinkTarget(A) == All_LinkTarget(B); }

int64_t StampKey(const TFileInfo* info) {
    if (!info) return 0;
    const RDate& d = info->StampDate;
    const RTime& t = info->StampTime;
    return ((((int64_t(d.Year) * 100 + d.Month) * 100 + d.Day) * 100 + t.Hour) * 100) + t.Min;
}

void CopyFolderContents(const String& Source, const String& Target) {
    if (!ForceFolders(Target)) throw EFileError("cannot create folder " + StringToUtf8(Target));
    const String from = All_IncludePathDelimiter(Source);
    const String to = All_IncludePathDelimiter(Target);
    for (const TFileEntry& e : ListFolder(Source, u"*", true)) {
        if (e.IsFolder) {
            CopyFolderContents(from + e.Name, to + e.Name);
        } else if (!CopyFileTo(from + e.Name, to + e.Name)) {
            throw EFileError("cannot copy " + StringToUtf8(from + e.Name));
        }
    }
}

}  // namespace

// --- Why a file could not be written ------------------------------------------------------

String All_FileErrorReason(int32_t ErrorNumber) { return FileErrorReason(ErrorNumber); }

String All_FileSaveErrorMessage(const String& FileName, int32_t ErrorNumber) {
    return u"「" + FileName + u"」を保存できませんでした。" + All_FileErrorReason(ErrorNumber);
}

// --- The program's folders ----------------------------------------------------------------

String All_AppName() { return All_FileNameWithoutPathWithoutExt(Vcl_ExeFileName()); }

String All_AppNameLower() { return LowerCase(All_AppName()); }

String All_ExePath() { return All_FilePath(Vcl_ExeFileName()); }

String All_DataDir(bool Create) { return FolderUnder(UserDataFolder(), Create); }

String All_DataPath(bool Create) { return All_DataDir(Create) + PathDelimiter; }

String All_IniFileName() { return All_DataPath(true) + All_AppName() + u".ini"; }

String All_DocumentDir(bool Create) {
    // Without a documents folder the program keeps its documents with its data rather than in a
    // folder at the root of the file system.
    String base = UserDocumentsFolder();
    if (base.empty()) base = UserDataFolder();
    return FolderUnder(base, Create);
}

String All_DocumentPath(bool Create) { return All_DocumentDir(Create) + PathDelimiter; }

String All_TempPath(bool Create) {
    const String path = All_DataPath(Create) + u"Temp" + PathDelimiter;
    if (Create) ForceFolders(path);
    return path;
}

// --- Names --------------------------------------------------------------------------------

String All_FilePath(const String& Name) { return Copy(Name, 1, LastDelimiter(Name)); }

String All_FileNameWithoutPathWithExt(const String& Name) {
    return Copy(Name, LastDelimiter(Name) + 1, Length(Name));
}

String All_FileNameWithoutPathWithoutExt(const String& Name) {
    return All_FileNameWithoutPathWithExt(All_FileNameWithPathWithoutExt(Name));
}

String All_FileNameWithPathWithoutExt(const String& Name) {
    const int32_t dot = ExtensionDot(Name);
    return dot == 0 ? Name : Copy(Name, 1, dot - 1);
}

String All_FileExt(const String& Name) {
    const int32_t dot = ExtensionDot(Name);
    return dot == 0 ? String() : Copy(Name, dot + 1, Length(Name));
}

String All_ChangeFileExt(const String& Name, const String& Ext) {
    return All_FileNameWithPathWithoutExt(Name) + u"." + Ext;
}

String All_AddFileNameSuffix(const String& Name, const String& Suffix) {
    const String ext = All_FileExt(Name);
    String r = All_FileNameWithPathWithoutExt(Name) + Suffix;
    if (ExtensionDot(Name) != 0) r += u"." + ext;
    return r;
}

String All_IncludePathDelimiter(const String& Dir) {
    if (Dir.empty() || EndsWithDelimiter(Dir)) return Dir;
    return Dir + PathDelimiter;
}

bool All_IsPathWithDelimiter(const String& Text) { return LastDelimiter(Text) != 0 && EndsWithDelimiter(Text); }

String All_QuotedFileName(const String& Name) { return u"\"" + All_FileNameWithoutPathWithExt(Name) + u"\""; }

String All_TitlePartFileName(const String& Name, bool& IsDoubleBracket) {
    IsDoubleBracket = false;
    String title = All_FileNameWithoutPathWithoutExt(Name);
    if (title.empty()) return String();
    // An opening 「 without its 」 is no title in brackets: such a name is cut at "_" like any other.
    const int32_t closeKagi = title[0] == u'「' ? Pos(u"」", title) : 0;
    if (closeKagi > 0) {
        title = Copy(title, 1, closeKagi);
    } else if (title[0] == u'『') {
        IsDoubleBracket = true;
        const int32_t close = Pos(u"』", title);
        if (close > 0) title = Copy(title, 1, close);
    } else {
        const int32_t bar = Pos(u"_", title);
        if (bar > 0) title = Copy(title, 1, bar - 1);
    }
    String r = All_FilePath(Name) + title;
    if (ExtensionDot(Name) != 0) r += u"." + All_FileExt(Name);
    return r;
}

// --- Document ids and backup names --------------------------------------------------------

String All_DocumentIdText(const String& Name) {
    return Int64ToTextFormat(TextChecksum(Name, false, false), 10, false, true);
}

String All_DocumentIdFileName(const String& Name) {
    return All_DocumentIdText(Name) + u"_" + All_FileNameWithoutPathWithExt(Name);
}

String All_BackupFileName(const String& Name) { return All_BackupFileNameAt(Name, Now()); }

String All_BackupFileNameAt(const String& Name, TDateTime Stamp) {
    int32_t y, mo, d, h, mi, s, ms;
    DecodeDateTime(Stamp, y, mo, d, h, mi, s, ms);
    return All_FilePath(Name) + All_DocumentIdText(Name) + u"_" + ZeroPadded(y, 4) + ZeroPadded(mo, 2) +
           ZeroPadded(d, 2) + ZeroPadded(h, 2) + ZeroPadded(mi, 2) + ZeroPadded(s, 2) + u"_" +
           All_FileNameWithoutPathWithExt(Name);
}

// --- Ages ---------------------------------------------------------------------------------

int32_t All_ElapsedTimeKind(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute) {
    return All_ElapsedTimeKindAt(Year, Month, Day, Hour, Minute, Now());
}

int32_t All_ElapsedTimeKindAt(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute,
                              TDateTime NowTime) {
    const RDate date{Year, Month, Day};
    TDateTime stamp;
    if (date.IsEmpty() || !TryEncodeDateTime(Year, Month, Day, Hour, Minute, 0, 0, stamp)) return 0;
    // Whole milliseconds first, so that a stamp exactly 31 minutes old is not 30.99999 minutes.
    const int64_t ms = std::llround(std::fabs(NowTime - stamp) * MSecsPerDay);
    const int64_t minutes = ms / 60000;
    const int64_t hours = minutes / 60;
    const int64_t days = hours / 24;
    const int64_t years = static_cast<int64_t>(std::floor(static_cast<double>(ms) / (365.25 * MSecsPerDay)));

    static constexpr std::pair<int64_t, int32_t> kMinuteSteps[] = {{1, 1}, {5, 2}, {10, 3}, {30, 4}};
    static constexpr std::pair<int64_t, int32_t> kHourSteps[] = {{1, 5}, {2, 6}, {4, 7}, {6, 8}, {12, 9}, {24, 10}};
    static constexpr std::pair<int64_t, int32_t> kDaySteps[] = {{2, 11},   {3, 12},   {5, 13},   {10, 14}, {30, 15},
                                                                {60, 16},  {120, 17}, {180, 18}, {360, 19}};
    static constexpr std::pair<int64_t, int32_t> kYearSteps[] = {{2, 20}, {5, 21}};
    for (const auto& [bound, kind] : kMinuteSteps)
        if (minutes <= bound) return kind;
    for (const auto& [bound, kind] : kHourSteps)
        if (hours <= bound) return kind;
    for (const auto& [bound, kind] : kDaySteps)
        if (days <= bound) return kind;
    for (const auto& [bound, kind] : kYearSteps)
        if (years <= bound) return kind;
    return 22;
}

int32_t All_BackupFileElapsedTimeKind(const String& BackupName) {
    return All_BackupFileElapsedTimeKindAt(BackupName, Now());
}

int32_t All_BackupFileElapsedTimeKindAt(const String& BackupName, TDateTime NowTime) {
    auto part = [&](int32_t from, int32_t count) { return TextToInt(Copy(BackupName, from, count), 0); };
    return All_ElapsedTimeKindAt(part(12, 4), part(16, 2), part(18, 2), part(20, 2), part(22, 2), NowTime);
}

// --- Folders and files on disk ------------------------------------------------------------

bool All_DirectoryExists(const String& Dir) { return DirectoryExists(Dir); }

bool All_ForceDirectories(const String& Dir) {
    if (Dir.empty()) return false;
    return ForceFolders(Dir);
}

int64_t All_FileSize(const String& Name) {
    const int64_t size = FileSizeOf(Name);
    return size < 0 ? 0 : size;
}

TBigSizeFileKind All_BigSizeFileKind(int64_t Size) {
    if (Size < 500000) return bfkNormalSize;
    if (Size < 10000000) return bfkMiddleSize;
    if (Size < 100000000) return bfkBigSize;
    if (Size < 1000000000) return bfkSuperBigSize;
    if (Size < 2000000000) return bfkUltraBigSize;
    return bfkLimioverBigSize;
}

TBigSizeFileKind All_FileSizeAndKind(const String& Name, int64_t& Size, TBigSizeFileKind& Kind) {
    Size = All_FileSize(Name);
    Kind = All_BigSizeFileKind(Size);
    return Kind;
}

String All_LinkTarget(const String& Name) {
    const String target = SymbolicLinkTarget(Name);
    return target.empty() ? Name : target;
}

void All_FileStamp(const String& Name, RDate& Date, RTime& Time) {
    TDateTime stamp;
    if (!FileTimeStamp(Name, stamp)) {
        Date.Init();
        Time = RTime{-1, -1};
        return;
    }
    int32_t s, ms;
    DecodeDateTime(stamp, Date.Year, Date.Month, Date.Day, Time.Hour, Time.Min, s, ms);
}

std::unique_ptr<TFileInfo> All_CreateFileInfo(const String& Name) {
    auto info = std::make_unique<TFileInfo>();
    info->FileNameWithPathWithExt = Name;
    info->FileNameWithoutPathWithoutExt = All_FileNameWithoutPathWithoutExt(Name);
    info->FileSize = All_FileSize(Name);
    All_FileStamp(Name, info->StampDate, info->StampTime);
    return info;
}

void All_GetFileList(const String& Dir, const String& NameMask, const String& Ext, bool WithoutPath,
                     bool WithoutExt, bool WithFileInfo, bool Sort, bool SortByStamp, TStringList& List) {
    List.Clear();
    if (Dir.empty()) return;
    const String path = All_IncludePathDelimiter(Dir);
    struct Line {
        String Text;
        std::shared_ptr<TFileInfo> Info;
    };
    std::vector<Line> lines;
    auto add = [&](const String& fullName, const String& shownName) {
        Line l;
        l.Text = WithoutExt ? All_FileNameWithPathWithoutExt(shownName) : shownName;
        if (WithFileInfo) l.Info = All_CreateFileInfo(fullName);
        lines.push_back(std::move(l));
    };

    // Files matching the mask, their extension in any ASCII case as for the links' targets below
    // (a writer who saved "A.TXT" finds it among the "txt" files); links are listed below.
    const String mask = NameMask + u"." + Ext;
    for (const TFileEntry& e : ListFolder(path, mask, false, true)) {
        if (!SymbolicLinkTarget(path + e.Name).empty()) continue;
        add(path + e.Name, WithoutPath ? e.Name : path + e.Name);
    }
    // Links stand in for the desktop's shortcut files: whatever their own name, a link to a file
    // with the listed extension lists that file. A link that leads nowhere lists nothing: the
    // writer could not open what it names.
    const String upperExt = UpperCase(u"." + Ext);
    for (const TFileEntry& e : ListFolder(path, u"*", false)) {
        const String target = SymbolicLinkTarget(path + e.Name);
        if (target.empty() || !FileExists(target)) continue;
        if (UpperCase(u"." + All_FileExt(target)) != upperExt) continue;
        add(target, WithoutPath ? All_FileNameWithoutPathWithExt(target) : target);
    }

    if (!Sort && WithFileInfo && SortByStamp) {
        std::stable_sort(lines.begin(), lines.end(),
                         [](const Line& a, const Line& b) { return StampKey(a.Info.get()) < StampKey(b.Info.get()); });
    }
    for (Line& l : lines) List.AddObject(l.Text, std::move(l.Info));
    if (Sort) List.Sort();
}

void All_GetAllFileList(const String& Dir, const String& Ext, TStringList& List) {
    All_GetFileList(Dir, u"*", Ext, false, false, false, false, false, List);
}

int32_t All_FileCount(const String& Dir) {
    if (Dir.empty()) return 0;
    return static_cast<int32_t>(ListFolder(Dir, u"*", false).size());
}

bool All_MoveFile(const String& Source, const String& Target, bool CreateFolder) {
    if (Source.empty() || Target.empty() || !FileExists(Source)) return false;
    const String folder = All_FilePath(Target);
    if (CreateFolder && !folder.empty() && !DirectoryExists(folder)) ForceFolders(folder);
    if (SameFile(Source, Target)) return true;
    // Within one file system the rename replaces the target in one step.
    const String target = All_LinkTarget(Target);
    if (RenameFileTo(Source, target)) return true;
    if (!CopyOver(Source, target)) return false;
    // The target is complete; a source that cannot be removed makes the move incomplete.
    return DeleteFileAt(Source);
}

bool All_CopyFile(const String& Source, const String& Target) {
    if (Source.empty() || Target.empty() || !FileExists(Source)) return false;
    if (SameFile(Source, Target)) return true;
    return CopyOver(Source, All_LinkTarget(Target));
}

void All_CopyDirectory(const String& Source, const String& Target) {
    if (!DirectoryExists(Source) || Target.empty()) return;
    CopyFolderContents(Source, Target);
}

bool All_DeleteFile(const String& Name) {
    if (Name.empty()) return false;
    return DeleteFileAt(Name);
}

void All_ClearDirectory(const String& Dir) {
    if (!DirectoryExists(Dir)) return;
    if (!DeleteFolderTree(Dir)) throw EFileError("cannot delete folder " + StringToUtf8(Dir));
    if (!ForceFolders(Dir)) throw EFileError("cannot create folder " + StringToUtf8(Dir));
}

void All_DeleteDirectory(const String& Dir) {
    if (Dir.empty()) return;
    if (!DeleteFolderTree(Dir)) throw EFileError("cannot delete folder " + StringToUtf8(Dir));
}

// --- Kinds by extension -------------------------------------------------------------------

bool All_IsPictureFile(const String& Name) {
    const String e = LowerExt(Name);
    return e == u"png" || e == u"jpg" || e == u"bmp" || e == u"gif";
}

bool All_IsPdfFile(const String& Name) { return LowerExt(Name) == u"pdf"; }

bool All_IsSoundFile(const String& Name) {
    const String e = LowerExt(Name);
    return e == u"wav" || e == u"mp3";
}

bool All_IsMovieFile(const String& Name) {
    const String e = LowerExt(Name);
    return e == u"mp4" || e == u"mov";
}

bool All_IsTextFile(const String& Name) { return LowerExt(Name) == u"txt"; }
