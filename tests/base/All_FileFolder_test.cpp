/*
 * Checks the file functions of base/All_File in two ways. Name splitting, kinds, ids, ages and
 * error texts are compared with fixed tables in plain tests. Program folders, lists, links, moves,
 * copies and stamps run against real files through the AllFileFolder fixture: Put creates a file
 * under the test's own folder, the function under test works on it, and Read or ListFolder looks
 * at what is left on disk. Steps inside one fixture test build on each other, so a file moved or
 * deleted early is gone for the lines after it, and reordering them changes the expected results.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "TestFiles.h"
#include "base/All_File.h"
#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

String U(const std::string& s) { return Utf8ToString(s); }

// A fresh folder per test, removed afterwards.
class AllFileFolder : public ::testing::Test {
protected:
    // Folder is made while the fixture is constructed, where a gtest assertion cannot stop the
    // test; a fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_FALSE(Folder.path.empty()); }

    // Writes a file under Dir and returns its full name. The name may hold subfolders
    // ("sub/d.txt"), which are made first, and an existing file is overwritten. A failed write is
    // recorded, but the test goes on.
    String Put(const String& name, const std::string& content) {
        const String full = Dir + u"/" + name;
        ForceFolders(All_FilePath(full));
        EXPECT_TRUE(WriteFileAtomic(full, reinterpret_cast<const uint8_t*>(content.data()), content.size()));
        return full;
    }
    // An unreadable file gives a marker text instead of an empty string, so a missing file cannot
    // pass for an empty one in a comparison.
    static std::string Read(const String& name) {
        TBytes bytes;
        if (!ReadFileBytes(name, bytes)) return "<missing>";
        return std::string(bytes.begin(), bytes.end());
    }
    // Sets the access and modification time from local calendar values, with month and day counted
    // from 1. The assertion inside leaves only this helper: the calling test is marked as failed
    // but runs on.
    static void SetStamp(const String& name, int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi) {
        struct tm t = {};
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        // Lets mktime find out whether summer time applies on that day. With 0, a stamp of
        // 2024-05-01 10:00 would read back as 11:00 in a zone that has summer time then.
        t.tm_isdst = -1;
        const struct timespec times[2] = {{::mktime(&t), 0}, {::mktime(&t), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, StringToUtf8(name).c_str(), times, 0), 0);
    }

    // Has to stay above Dir: members are initialised in the order of declaration, and Dir takes
    // its text from Folder.
    const TempFolder Folder{"vl-folder-"};
    const String Dir = Folder.Name();
};

}  // namespace

// --- Names --------------------------------------------------------------------------------

TEST(AllFileNames, SplittingNames) {
    struct Row {
        const char16_t* name;
        const char16_t* path;
        const char16_t* nameWithExt;
        const char16_t* bare;
        const char16_t* withoutExt;
        const char16_t* ext;
    };
    // The path part keeps its closing "/", and only the last dot of the name part counts:
    // "b.tar.gz" gives "gz". A dot that opens the name (".profile") or stands in a folder
    // ("/x.d/readme") starts no extension.
    const Row rows[] = {
        {u"/home/u/小説/第一章.txt", u"/home/u/小説/", u"第一章.txt", u"第一章", u"/home/u/小説/第一章", u"txt"},
        {u"/a/b.tar.gz", u"/a/", u"b.tar.gz", u"b.tar", u"/a/b.tar", u"gz"},
        {u"README", u"", u"README", u"README", u"README", u""},
        {u"/etc/.profile", u"/etc/", u".profile", u".profile", u"/etc/.profile", u""},
        {u"/x.d/readme", u"/x.d/", u"readme", u"readme", u"/x.d/readme", u""},
        {u"/folder/", u"/folder/", u"", u"", u"/folder/", u""},
        {u"", u"", u"", u"", u"", u""},
    };
    for (const Row& r : rows) {
        const std::string at = StringToUtf8(r.name);
        EXPECT_EQ(All_FilePath(r.name), r.path) << at;
        EXPECT_EQ(All_FileNameWithoutPathWithExt(r.name), r.nameWithExt) << at;
        EXPECT_EQ(All_FileNameWithoutPathWithoutExt(r.name), r.bare) << at;
        EXPECT_EQ(All_FileNameWithPathWithoutExt(r.name), r.withoutExt) << at;
        EXPECT_EQ(All_FileExt(r.name), r.ext) << at;
    }
    // The new extension is given without its dot and is added where the name had none.
    EXPECT_EQ(All_ChangeFileExt(u"/d/a.txt", u"bak"), u"/d/a.bak");
    EXPECT_EQ(All_ChangeFileExt(u"/d/a", u"bak"), u"/d/a.bak");
    // The suffix goes in front of the extension, or at the end when there is none.
    EXPECT_EQ(All_AddFileNameSuffix(u"/d/a.txt", u"_2"), u"/d/a_2.txt");
    EXPECT_EQ(All_AddFileNameSuffix(u"/d/a", u"_2"), u"/d/a_2");
    EXPECT_EQ(All_QuotedFileName(u"/d/a b.txt"), u"\"a b.txt\"");
}

TEST(AllFileNames, DelimiterRules) {
    EXPECT_EQ(All_IncludePathDelimiter(u"/home/x"), u"/home/x/");
    EXPECT_EQ(All_IncludePathDelimiter(u"/home/x/"), u"/home/x/");
    // An empty path stays empty; a delimiter added here would turn "no folder" into the root
    // folder.
    EXPECT_EQ(All_IncludePathDelimiter(u""), u"");
    EXPECT_TRUE(All_IsPathWithDelimiter(u"/home/x/"));
    EXPECT_TRUE(All_IsPathWithDelimiter(u"/"));
    EXPECT_FALSE(All_IsPathWithDelimiter(u"/home/x"));
    EXPECT_FALSE(All_IsPathWithDelimiter(u""));
    EXPECT_FALSE(All_IsPathWithDelimiter(u"C:\\x\\"));  // "\" is an ordinary character here
}

TEST(AllFileNames, TitlePart) {
    struct Row {
        const char16_t* name;
        const char16_t* title;
        bool doubleBracket;
    };
    // A closed bracket pair ends the title, and what follows up to the extension is dropped:
    // "「夜」第一稿.txt" becomes "「夜」.txt". Without a pair the first "_" cuts, so "draft_2_final" leaves
    // "draft". The flag tells of an opening 『 even when its partner is missing. A path without a
    // file name gives an empty text, not the folder.
    const Row rows[] = {
        {u"/書/「夜」第一稿.txt", u"/書/「夜」.txt", false},
        {u"/書/draft_2_final.txt", u"/書/draft.txt", false},
        {u"/書/『夜』_改.txt", u"/書/『夜』.txt", true},
        {u"/書/『夜の.txt", u"/書/『夜の.txt", true},
        {u"/書/「夜_draft.txt", u"/書/「夜.txt", false},  // no 」: cut at "_" like a plain name
        {u"/書/「夜.txt", u"/書/「夜.txt", false},
        {u"/書/plain.txt", u"/書/plain.txt", false},
        {u"/書/", u"", false},
    };
    for (const Row& r : rows) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails.
        bool isDouble = !r.doubleBracket;
        EXPECT_EQ(All_TitlePartFileName(r.name, isDouble), r.title) << StringToUtf8(r.name);
        EXPECT_EQ(isDouble, r.doubleBracket) << StringToUtf8(r.name);
    }
}

TEST(AllFileNames, KindsByExtension) {
    EXPECT_TRUE(All_IsPictureFile(u"/p/x.JPG"));
    // Letter case is ignored, but "jpeg" does not count as a picture here although "jpg" does.
    EXPECT_FALSE(All_IsPictureFile(u"/p/x.jpeg"));
    EXPECT_TRUE(All_IsPictureFile(u"x.gif"));
    EXPECT_TRUE(All_IsPdfFile(u"a.PDF"));
    EXPECT_TRUE(All_IsSoundFile(u"a.mp3"));
    EXPECT_TRUE(All_IsMovieFile(u"a.MOV"));
    EXPECT_TRUE(All_IsTextFile(u"a.txt"));
    EXPECT_FALSE(All_IsTextFile(u"a.txt.bak"));
}

TEST(AllFileNames, BigSizeKinds) {
    struct Row {
        int64_t size;
        TBigSizeFileKind kind;
    };
    // Sizes on both sides of each limit: 499999 is the last normal size, 500000 the first middle
    // one. The last row is 2^32 + 100, which would shrink to 100 and count as normal if the size
    // were cut to 32 bits.
    const Row rows[] = {
        {0, bfkNormalSize},           {499999, bfkNormalSize},          {500000, bfkMiddleSize},
        {9999999, bfkMiddleSize},     {10000000, bfkBigSize},           {99999999, bfkBigSize},
        {100000000, bfkSuperBigSize}, {999999999, bfkSuperBigSize},     {1000000000, bfkUltraBigSize},
        {1999999999, bfkUltraBigSize}, {2000000000, bfkLimioverBigSize}, {4294967396LL, bfkLimioverBigSize},
    };
    for (const Row& r : rows) EXPECT_EQ(All_BigSizeFileKind(r.size), r.kind) << r.size;
}

// --- Document ids and backups -------------------------------------------------------------

// Known CRC-32 values of the UTF-16LE path, worked out independently of this code.
TEST(AllFileIds, DocumentIdIsCrcOfThePathAsItIs) {
    // The CRC of no data is 0, still written with ten digits. Ten are enough for any 32-bit value
    // (at most 4294967295), so the id has a fixed width that the backup names can rely on.
    EXPECT_EQ(All_DocumentIdText(u""), u"0000000000");
    EXPECT_EQ(All_DocumentIdText(u"/home/user/a.txt"), u"0505133947");  // padded to ten digits
    EXPECT_EQ(All_DocumentIdText(u"/home/user/A.TXT"), u"1666987521");  // another file on Linux
    EXPECT_EQ(All_DocumentIdText(u"/home/user/Documents/小説.txt"), u"1522073084");
    EXPECT_EQ(All_DocumentIdFileName(u"/home/user/a.txt"), u"0505133947_a.txt");
}

TEST(AllFileIds, BackupNameRoundTrip) {
    const String doc = u"/w/原稿/x.txt";
    const TDateTime made = EncodeDateTime(2026, 1, 2, 3, 4, 5);
    const String backup = All_BackupFileNameAt(doc, made);
    EXPECT_EQ(All_FilePath(backup), u"/w/原稿/");

    // Read id, stamp and original name back out of the name part.
    const String part = All_FileNameWithoutPathWithExt(backup);
    // Copy counts from 1. The id fills places 1 to 10, the date 12 to 19, the time 20 to 25, with
    // "_" at 11 and 26; the original name starts at 27. Changing the width of any part moves all
    // those behind it.
    EXPECT_EQ(Copy(part, 1, 10), All_DocumentIdText(doc));
    EXPECT_EQ(Copy(part, 11, 1), u"_");
    EXPECT_EQ(Copy(part, 12, 8), u"20260102");
    EXPECT_EQ(Copy(part, 20, 6), u"030405");
    EXPECT_EQ(Copy(part, 26, 1), u"_");
    EXPECT_EQ(Copy(part, 27, Length(part)), u"x.txt");

    const TDateTime minuteLater = EncodeDateTime(2026, 1, 2, 3, 5, 5);
    EXPECT_EQ(All_BackupFileElapsedTimeKindAt(part, minuteLater), 1);
    // Five seconds short of a full day, which falls into the same class as the 24 hours in
    // AgeClasses.
    EXPECT_EQ(All_BackupFileElapsedTimeKindAt(part, EncodeDateTime(2026, 1, 3, 3, 4, 0)), 10);
    // A name without a readable stamp gives 0, which is none of the age classes.
    EXPECT_EQ(All_BackupFileElapsedTimeKindAt(u"garbage", minuteLater), 0);

    // The current time goes into a fresh backup name.
    const String now = All_FileNameWithoutPathWithExt(All_BackupFileName(doc));
    // Both calls read the clock. Ages of 0 and 1 minute share class 1, so a minute that turns over
    // between them does no harm.
    EXPECT_LE(All_BackupFileElapsedTimeKind(now), 1);
}

TEST(AllFileIds, AgeClasses) {
    const TDateTime now = EncodeDateTime(2026, 6, 15, 12, 0);
    struct Row {
        double minutesAgo;
        int32_t kind;
    };
    const double hour = 60, day = 24 * hour;
    const Row rows[] = {
        {0, 1},           {1, 1},           {2, 2},            {5, 2},          {6, 3},          {10, 3},
        {11, 4},          {30, 4},          {31, 5},           {119, 5},        {2 * hour, 6},   {4 * hour, 7},
        {6 * hour, 8},    {12 * hour, 9},   {24 * hour, 10},   {25 * hour, 11}, {2 * day, 11},   {3 * day, 12},
        {5 * day, 13},    {10 * day, 14},   {30 * day, 15},    {60 * day, 16},  {120 * day, 17}, {180 * day, 18},
        {360 * day, 19},  {361 * day, 20},  {1095 * day, 20},  {1096 * day, 21}, {2191 * day, 21}, {2192 * day, 22},
        {-31, 5},         // a stamp in the future counts by its distance
    };
    for (const Row& r : rows) {
        // A TDateTime counts in days, so minutes are divided by 1440: 6 hours are 360 minutes or
        // 0.25, and the stamp becomes 06:00 of the same day.
        const TDateTime stamp = now - r.minutesAgo / (24 * 60);
        int32_t y, mo, d, h, mi, s, ms;
        DecodeDateTime(stamp, y, mo, d, h, mi, s, ms);
        EXPECT_EQ(All_ElapsedTimeKindAt(y, mo, d, h, mi, now), r.kind) << r.minutesAgo << " minutes";
    }
    // Impossible stamps give 0 instead of an age: month 0, 29 February in a year that is no leap
    // year, hour 25.
    EXPECT_EQ(All_ElapsedTimeKindAt(2024, 0, 1, 0, 0, now), 0);
    EXPECT_EQ(All_ElapsedTimeKindAt(2023, 2, 29, 0, 0, now), 0);
    EXPECT_EQ(All_ElapsedTimeKindAt(2024, 1, 1, 25, 0, now), 0);
}

// --- Program folders ----------------------------------------------------------------------

TEST_F(AllFileFolder, ProgramFoldersUnderTheUserFolders) {
    ::setenv("XDG_DATA_HOME", StringToUtf8(Dir + u"/data").c_str(), 1);
    EXPECT_EQ(All_AppName(), u"test_base");
    EXPECT_EQ(All_AppNameLower(), u"test_base");
    EXPECT_TRUE(All_IsPathWithDelimiter(All_ExePath()));

    const String data = Dir + u"/data/test_base";
    EXPECT_EQ(All_DataDir(false), data);
    // With false the folder is only named, not made. This check must come before
    // All_TempPath(true) below, which creates Temp and with it this folder.
    EXPECT_FALSE(DirectoryExists(data));
    EXPECT_EQ(All_DataPath(false), data + u"/");
    EXPECT_EQ(All_TempPath(true), data + u"/Temp/");
    EXPECT_TRUE(DirectoryExists(data + u"/Temp"));
    EXPECT_EQ(All_IniFileName(), data + u"/test_base.ini");
    EXPECT_EQ(All_FileNameWithoutPathWithExt(All_DocumentDir(false)), u"test_base");
    ::unsetenv("XDG_DATA_HOME");
}

// --- File lists ---------------------------------------------------------------------------

TEST_F(AllFileFolder, FileListsByMaskAndOrder) {
    const String c = Put(u"c.txt", "ccc");
    const String a = Put(u"A.txt", "a");
    const String b = Put(u"b.txt", "bb");
    Put(u"note.md", "x");
    Put(u"sub/d.txt", "d");
    // A folder whose name fits the "*" and "txt" of the lists below, yet must not turn up in them.
    ForceFolders(Dir + u"/folder.txt");
    // A and c share their date and differ only by a minute past 09:59, so the oldest-first order
    // below comes out right only if the time is compared as well.
    SetStamp(a, 2024, 5, 1, 10, 0);
    SetStamp(b, 2023, 1, 1, 9, 30);
    SetStamp(c, 2024, 5, 1, 9, 59);

    TStringList list;
    // Left over on purpose: the call has to empty the list before filling it.
    list.Add(u"stale");
    // As the expected lists show, the first flag drops the folder and the second the extension.
    // The calls whose TFileInfo is read set the third. The last two are true, false for name order
    // and false, true for oldest first.
    All_GetFileList(Dir, u"*", u"txt", true, false, false, true, false, list);
    EXPECT_EQ(list.Items(), (AString{u"A.txt", u"b.txt", u"c.txt"}));  // letter case ignored

    All_GetFileList(Dir, u"*", u"txt", true, true, true, false, true, list);
    EXPECT_EQ(list.Items(), (AString{u"b", u"c", u"A"}));  // oldest first
    const TFileInfo* info = list.ObjectAs<TFileInfo>(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FileNameWithPathWithExt, b);
    EXPECT_EQ(info->FileNameWithoutPathWithoutExt, u"b");
    EXPECT_EQ(info->FileSize, 2);
    EXPECT_TRUE(info->StampDate.Equal(RDate{2023, 1, 1}));
    EXPECT_TRUE(info->StampTime.Equal(RTime{9, 30}));

    All_GetFileList(Dir, u"?", u"txt", false, false, false, true, false, list);
    EXPECT_EQ(list.Items(), (AString{a, b, c}));
    // The folder may end in "/" already; the listed name must not get a second one.
    All_GetFileList(Dir + u"/", u"b*", u"txt", false, true, false, true, false, list);
    EXPECT_EQ(list.Items(), (AString{Dir + u"/b"}));

    All_GetAllFileList(Dir, u"md", list);
    EXPECT_EQ(list.Items(), (AString{Dir + u"/note.md"}));
    // A missing folder is no error: the list comes back empty, without the entry of the call
    // before.
    All_GetAllFileList(Dir + u"/missing", u"txt", list);
    EXPECT_EQ(list.Count(), 0);
    // A.txt, b.txt, c.txt and note.md; sub/d.txt lies one level down and is not counted either.
    EXPECT_EQ(All_FileCount(Dir), 4);  // folders are not counted
}

// Links stand in for shortcuts: listed by their target, whatever their own name.
TEST_F(AllFileFolder, LinksListTheirTargets) {
    // Lies outside the listed folder, so it can enter the list only through the link.
    const String target = Put(u"elsewhere/real.txt", "content");
    Put(u"list/own.txt", "o");
    const String link = Dir + u"/list/shortcut-to-real";
    ASSERT_EQ(::symlink(StringToUtf8(target).c_str(), StringToUtf8(link).c_str()), 0);
    const String pictureLink = Dir + u"/list/pic.txt";
    const String picture = Put(u"elsewhere/p.png", "png");
    ASSERT_EQ(::symlink(StringToUtf8(picture).c_str(), StringToUtf8(pictureLink).c_str()), 0);

    EXPECT_EQ(All_LinkTarget(link), target);
    // A file that is no link is its own target.
    EXPECT_EQ(All_LinkTarget(target), target);

    TStringList list;
    All_GetFileList(Dir + u"/list", u"own", u"txt", false, false, true, true, false, list);
    // The link is listed although neither its name nor its target's fits "own": the name part
    // filters plain files only. Sorting goes by the listed text, so "elsewhere" precedes "list"
    // here, while the bare names below put own.txt before real.txt.
    EXPECT_EQ(list.Items(), (AString{target, Dir + u"/list/own.txt"}));
    const TFileInfo* info = list.ObjectAs<TFileInfo>(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FileSize, 7);  // the target's information
    All_GetFileList(Dir + u"/list", u"*", u"txt", true, false, false, true, false, list);
    EXPECT_EQ(list.Items(), (AString{u"own.txt", u"real.txt"}));  // pic.txt points at a png
}

// Files and links' targets take the extension in any ASCII case, the name part as it stands.
TEST_F(AllFileFolder, ExtensionsInAnyCase) {
    // The last three must stay out: the extension has to match as a whole, and the full-width
    // letters of "ＴＸＴ" are not ASCII, so their case is not levelled.
    for (const String n : {u"A.TXT", u"b.Txt", u"c.txt", u"d.txt.bak", u"E.TXTX", u"F.ＴＸＴ"}) Put(u"list/" + n, "x");
    const String target = Put(u"elsewhere/G.TxT", "g");
    ASSERT_EQ(::symlink(StringToUtf8(target).c_str(), StringToUtf8(Dir + u"/list/link").c_str()), 0);
    TStringList list;
    All_GetFileList(Dir + u"/list", u"*", u"txt", true, false, false, true, false, list);
    EXPECT_EQ(list.Items(), (AString{u"A.TXT", u"b.Txt", u"c.txt", u"G.TxT"}));
    All_GetFileList(Dir + u"/list", u"A", u"Txt", true, false, false, true, false, list);
    // G.TxT comes in through the link, which the name part "A" does not hold back.
    EXPECT_EQ(list.Items(), (AString{u"A.TXT", u"G.TxT"}));
    All_GetFileList(Dir + u"/list", u"a", u"txt", true, false, false, true, false, list);
    EXPECT_EQ(list.Items(), (AString{u"G.TxT"})) << "the name part keeps its case";
}

TEST(AllFileErrors, SaveMessagesSayWhy) {
    // The last row is a number without a text of its own; the general message then carries the
    // number itself.
    const struct {
        int32_t Error;
        const char16_t* Reason;
    } rows[] = {
        {ENOSPC, u"ディスクの空き容量が足りません。"},
        {EROFS, u"読み取り専用の場所には保存できません。"},
        {EACCES, u"書き込む権限がありません（読み取り専用のファイルか、権限のない場所です）。"},
        {ENAMETOOLONG, u"ファイル名が長すぎます。"},
        {12345, u"システムのエラーです（エラー番号 12345）。"},
    };
    for (const auto& r : rows) EXPECT_EQ(All_FileErrorReason(r.Error), r.Reason) << r.Error;
    EXPECT_EQ(All_FileSaveErrorMessage(u"/home/a/原稿.txt", ENOSPC),
              u"「/home/a/原稿.txt」を保存できませんでした。ディスクの空き容量が足りません。");
}

// --- Moving, copying and deleting ---------------------------------------------------------

TEST_F(AllFileFolder, MoveCopyAndDelete) {
    const String src = Put(u"a.txt", "new text");
    const String dst = Put(u"b.txt", "old text");
    EXPECT_TRUE(All_CopyFile(src, dst));
    EXPECT_EQ(Read(dst), "new text");
    // Copying a file onto itself counts as done.
    EXPECT_TRUE(All_CopyFile(src, src));
    // A missing source fails before the target is harmed, as the next line checks.
    EXPECT_FALSE(All_CopyFile(Dir + u"/missing.txt", dst));
    EXPECT_EQ(Read(dst), "new text");

    // The last argument allows missing folders to be made. Refused here, the move leaves the
    // source in place for the next line.
    EXPECT_FALSE(All_MoveFile(src, Dir + u"/deep/er/c.txt", false));
    EXPECT_TRUE(All_MoveFile(src, Dir + u"/deep/er/c.txt", true));
    EXPECT_FALSE(FileExists(src));
    EXPECT_EQ(Read(Dir + u"/deep/er/c.txt"), "new text");
    EXPECT_FALSE(All_MoveFile(u"", dst, true));

    EXPECT_TRUE(All_DeleteFile(dst));
    EXPECT_TRUE(All_DeleteFile(dst));  // no file any more: still true
    EXPECT_FALSE(All_DeleteFile(u""));
    EXPECT_EQ(ListFolder(Dir, u"*.part").size(), 0u);

    // Targets whose names reach the length limit are copied over too.
    for (const String& name : {String(250, u'n'), String(84, u'あ') + u".t"}) {
        // The second name has 84 characters of 3 bytes plus 2, so 254 bytes where Linux file
        // systems usually allow 255. A working file named after the target with a longer addition
        // would not fit.
        const String longTarget = Put(name, "old");
        EXPECT_TRUE(All_CopyFile(Put(u"source.txt", "copied"), longTarget));
        EXPECT_EQ(Read(longTarget), "copied");
    }
}

// A move or copy that fails half way through its data never touches the target.
TEST_F(AllFileFolder, FailedCopyLeavesTargetIntact) {
    // Memory-backed on Linux and normally apart from the temp folder, so a move cannot be a plain
    // rename and has to copy the data.
    char tmpl[] = "/dev/shm/vl-move-XXXXXX";
    if (!::mkdtemp(tmpl)) GTEST_SKIP() << "no second file system";
    const String otherFs = U(tmpl);
    // Four times the limit set below, and written before that limit applies.
    const std::string big(256 * 1024, 'x');
    const String src = otherFs + u"/big.txt";
    ASSERT_TRUE(WriteFileAtomic(src, reinterpret_cast<const uint8_t*>(big.data()), big.size()));
    const String dst = Put(u"target.txt", "the writer's previous text");

    // Files may grow to 64 KB only: the copy fails in the middle of its data.
    bool moved = true, copied = true;
    {
        // Holds until the end of this block; the move after it needs the full 256 KB again.
        const FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.Active());
        moved = All_MoveFile(src, dst, false);
        copied = All_CopyFile(src, dst);
    }

    EXPECT_FALSE(moved);
    EXPECT_FALSE(copied);
    EXPECT_EQ(Read(dst), "the writer's previous text");
    EXPECT_TRUE(FileExists(src));                         // nothing lost at the source either
    // The pattern looks for names that begin with a dot, which an ordinary listing would easily
    // overlook.
    EXPECT_EQ(ListFolder(Dir, u".*").size(), 0u);  // no half-written file left behind

    // With room again the same move across file systems succeeds.
    EXPECT_TRUE(All_MoveFile(src, dst, false));
    EXPECT_EQ(Read(dst), big);
    EXPECT_FALSE(FileExists(src));
    // This folder lies outside the fixture's own, so it is removed by hand.
    DeleteFolderTree(otherFs);
}

TEST_F(AllFileFolder, FolderCopyClearAndDelete) {
    Put(u"src/a.txt", "a");
    Put(u"src/sub/b.txt", "b");
    All_CopyDirectory(Dir + u"/src", Dir + u"/copy");
    EXPECT_EQ(Read(Dir + u"/copy/a.txt"), "a");
    EXPECT_EQ(Read(Dir + u"/copy/sub/b.txt"), "b");

    All_ClearDirectory(Dir + u"/copy");
    // Clearing empties the folder but keeps it; only All_DeleteDirectory takes the folder itself
    // away.
    EXPECT_TRUE(All_DirectoryExists(Dir + u"/copy"));
    EXPECT_EQ(ListFolder(Dir + u"/copy", u"*", true).size(), 0u);
    All_DeleteDirectory(Dir + u"/copy");
    EXPECT_FALSE(All_DirectoryExists(Dir + u"/copy"));
    EXPECT_FALSE(All_DirectoryExists(u""));

    // A folder that cannot be made is reported to the caller.
    Put(u"plainfile", "x");
    // "plainfile" is a file, so no folder can be made beneath it.
    EXPECT_THROW(All_CopyDirectory(Dir + u"/src", Dir + u"/plainfile/inside"), EFileError);
    EXPECT_FALSE(All_ForceDirectories(u""));
    EXPECT_TRUE(All_ForceDirectories(Dir + u"/n/e/w"));
}

TEST_F(AllFileFolder, SizesAndStamps) {
    const String f = Put(u"s.txt", "12345");
    SetStamp(f, 2025, 12, 31, 23, 59);
    // Neither this value nor the kind below is the right answer, so both must be written by the
    // call.
    int64_t size = -1;
    TBigSizeFileKind kind = bfkUltraBigSize;
    EXPECT_EQ(All_FileSizeAndKind(f, size, kind), bfkNormalSize);
    EXPECT_EQ(size, 5);
    // A missing file has size 0 and raises nothing.
    EXPECT_EQ(All_FileSize(Dir + u"/none"), 0);
    RDate d;
    RTime t;
    All_FileStamp(f, d, t);
    EXPECT_TRUE(d.Equal(RDate{2025, 12, 31}));
    EXPECT_TRUE(t.Equal(RTime{23, 59}));
    // d and t still hold the stamp read above, so the checks below show that a missing file clears
    // them.
    All_FileStamp(Dir + u"/none", d, t);
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_TRUE(t.IsEmpty());
}
