#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "TestFiles.h"
#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"

namespace {

String ReadText(const String& name) {
    TBytes b;
    if (!ReadFileBytes(name, b)) return u"<unreadable>";
    return Utf8ToString(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

// Writes 100,000 bytes under a file-size limit of 4 KiB, so that the write fails part-way (also
// for root, whom folder permissions do not stop).
bool WriteBeyondSizeLimit(const String& name, int* error = nullptr) {
    const FileSizeLimit limit(4096);
    EXPECT_TRUE(limit.Active());
    return WriteFileAtomic(name, TBytes(100000, 'x'), error);
}

// A fresh folder under the system's temp folder, removed after the test.
class VclFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder.path.empty()); }
    String At(const String& name) const { return dir + u"/" + name; }
    const TempFolder folder{"vellumo-file-"};
    const String dir = folder.Name();
};

}  // namespace

TEST_F(VclFile, ExistsSizeStampAndJapaneseNames) {
    const String name = At(u"原稿 𠮟.txt");
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(FileSizeOf(name), -1);
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("abc")));
    EXPECT_TRUE(FileExists(name));
    EXPECT_FALSE(DirectoryExists(name));
    EXPECT_TRUE(DirectoryExists(dir));
    EXPECT_FALSE(FileExists(dir));
    EXPECT_EQ(FileSizeOf(name), 3);
    TDateTime stamp = 0;
    ASSERT_TRUE(FileTimeStamp(name, stamp));
    EXPECT_LT(std::abs(stamp - Now()), 60.0 / 86400);
    EXPECT_EQ(ReadText(name), u"abc");
    TBytes head;
    ASSERT_TRUE(ReadFileBytes(name, head, 2));
    EXPECT_EQ(head, Bytes("ab"));
}

TEST_F(VclFile, SizeBeyondFourGigabytes) {
    const String name = At(u"sparse.bin");
    const int64_t size = (int64_t(1) << 32) + 100;
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("")));
    ASSERT_EQ(::truncate(StringToUtf8(name).c_str(), size), 0);
    EXPECT_EQ(FileSizeOf(name), size);
}

TEST_F(VclFile, MaskListingIsCaseSensitiveAndSorted) {
    for (const String n : {u"b.txt", u"a.txt", u"A.TXT", u"c.txt.bak", u"README", u"x1.md"})
        ASSERT_TRUE(WriteFileAtomic(At(n), Bytes("x")));
    ASSERT_TRUE(ForceFolders(At(u"sub.txt/deeper")));
    auto names = [&](const String& mask, bool folders = false) {
        String r;
        for (const TFileEntry& e : ListFolder(dir, mask, folders)) r += e.Name + (e.IsFolder ? u"/ " : u" ");
        return r;
    };
    EXPECT_EQ(names(u"*.txt"), u"a.txt b.txt ");
    EXPECT_EQ(names(u"*.txt", true), u"a.txt b.txt sub.txt/ ");
    EXPECT_EQ(names(u"?.TXT"), u"A.TXT ");
    EXPECT_EQ(names(u"x?.*"), u"x1.md ");
    EXPECT_EQ(names(u"*.*"), u"A.TXT README a.txt b.txt c.txt.bak x1.md ");
    EXPECT_EQ(names(u"*"), u"A.TXT README a.txt b.txt c.txt.bak x1.md ");
    EXPECT_EQ(ListFolder(At(u"missing"), u"*").size(), 0u);
    EXPECT_TRUE(MatchesMask(u"ab*cd", u"a*d"));
    EXPECT_FALSE(MatchesMask(u"abc", u"a?"));
    EXPECT_TRUE(MatchesMask(u"あいう", u"?い*"));

    // With the extension in any case: only the part after the last "." folds, ASCII only.
    const struct {
        const char16_t* Name;
        const char16_t* Mask;
        bool Matches;
    } rows[] = {
        {u"A.TXT", u"*.txt", true},    {u"a.Txt", u"?.tXT", true},  {u"A.TXT", u"a.txt", false},
        {u"x.TXT.bak", u"*.txt", false}, {u"x.ＴＸＴ", u"*.txt", false}, {u"README", u"*.*", true},
        {u"a.b.TXT", u"*.txt", true},  {u"x.TXT", u"*", true},
    };
    for (const auto& r : rows)
        EXPECT_EQ(MatchesMask(r.Name, r.Mask, true), r.Matches) << StringToUtf8(r.Name) << " " << StringToUtf8(r.Mask);
    EXPECT_EQ(names(u"*.txt").size(), 12u);
    EXPECT_EQ(ListFolder(dir, u"*.txt", false, true).size(), 3u);
}

TEST_F(VclFile, CopyMoveDeleteAndFolderTrees) {
    const String a = At(u"a.txt");
    ASSERT_TRUE(WriteFileAtomic(a, Bytes("first")));
    ASSERT_TRUE(ForceFolders(At(u"x/y/z")));
    EXPECT_TRUE(DirectoryExists(At(u"x/y/z")));

    ASSERT_TRUE(WriteFileAtomic(At(u"x/b.txt"), Bytes("old")));
    ASSERT_TRUE(CopyFileTo(a, At(u"x/b.txt")));
    EXPECT_EQ(ReadText(At(u"x/b.txt")), u"first");
    TDateTime sa = 0, sb = 0;
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, StringToUtf8(a).c_str(), old, 0), 0);
    ASSERT_TRUE(CopyFileTo(a, At(u"x/c.txt")));
    ASSERT_TRUE(FileTimeStamp(a, sa));
    ASSERT_TRUE(FileTimeStamp(At(u"x/c.txt"), sb));
    EXPECT_DOUBLE_EQ(sa, sb);
    EXPECT_FALSE(CopyFileTo(At(u"none"), At(u"x/d.txt")));

    ASSERT_TRUE(MoveFileTo(a, At(u"x/y/moved.txt")));
    EXPECT_FALSE(FileExists(a));
    EXPECT_EQ(ReadText(At(u"x/y/moved.txt")), u"first");
    EXPECT_FALSE(MoveFileTo(At(u"none"), At(u"x/e.txt")));

    EXPECT_TRUE(DeleteFileAt(At(u"x/c.txt")));
    EXPECT_FALSE(FileExists(At(u"x/c.txt")));
    EXPECT_TRUE(DeleteFileAt(At(u"x/c.txt")));  // already gone
    EXPECT_TRUE(DeleteFolderTree(At(u"x")));
    EXPECT_FALSE(DirectoryExists(At(u"x")));
    EXPECT_TRUE(DeleteFolderTree(At(u"x")));
    EXPECT_FALSE(ForceFolders(u""));
}

TEST_F(VclFile, AtomicWriteKeepsPermissionsAndLinks) {
    const String real = At(u"real.txt"), link = At(u"link.txt");
    ASSERT_TRUE(WriteFileAtomic(real, Bytes("v1")));
    ASSERT_EQ(::chmod(StringToUtf8(real).c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real.txt", StringToUtf8(link).c_str()), 0);
    ASSERT_TRUE(WriteFileAtomic(link, Bytes("v2")));
    struct stat st;
    ASSERT_EQ(::lstat(StringToUtf8(link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(StringToUtf8(real).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadText(real), u"v2");
    EXPECT_EQ(ListFolder(dir, u".*").size(), 0u) << "no temporary file is left behind";

    const mode_t oldMask = ::umask(027);
    const bool wrote = WriteFileAtomic(At(u"new.txt"), Bytes("x"));
    ::umask(oldMask);
    ASSERT_TRUE(wrote);
    ASSERT_EQ(::stat(StringToUtf8(At(u"new.txt")).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "a first file gets 0666 less the umask";
}

// A write that fails part-way must leave the old file whole and no temporary file behind.
// The file-size limit makes write() fail even for root, who ignores folder permissions.
TEST_F(VclFile, FailedAtomicWriteLeavesTargetWhole) {
    const String name = At(u"novel.txt");
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("the old text")));

    EXPECT_FALSE(WriteBeyondSizeLimit(name));
    EXPECT_EQ(ReadText(name), u"the old text");
    EXPECT_EQ(ListFolder(dir, u"*").size(), 1u);

    EXPECT_FALSE(WriteFileAtomic(At(u"no/such/folder.txt"), Bytes("x")));
    EXPECT_FALSE(WriteFileAtomic(dir, Bytes("x"))) << "a folder is never replaced";
    EXPECT_TRUE(DirectoryExists(dir));
}

// A file marked read-only is not replaced behind the user's back, also not by root.
TEST_F(VclFile, ReadOnlyFileRefusesTheWrite) {
    const String name = At(u"finished.txt");
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("final draft")));
    ASSERT_EQ(::chmod(StringToUtf8(name).c_str(), 0444), 0);
    EXPECT_FALSE(WriteFileAtomic(name, Bytes("lost")));
    EXPECT_EQ(ReadText(name), u"final draft");
    EXPECT_EQ(ListFolder(dir, u".*").size(), 0u) << "no temporary file is left behind";
    ASSERT_EQ(::chmod(StringToUtf8(name).c_str(), 0644), 0);
    EXPECT_TRUE(WriteFileAtomic(name, Bytes("v2")));
    EXPECT_EQ(ReadText(name), u"v2");
}

TEST_F(VclFile, ReadOnlyFolderRefusesTheWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    const String sub = At(u"ro"), name = At(u"ro/a.txt");
    ASSERT_TRUE(ForceFolders(sub));
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("kept")));
    ASSERT_EQ(::chmod(StringToUtf8(sub).c_str(), 0555), 0);
    EXPECT_FALSE(WriteFileAtomic(name, Bytes("lost")));
    ::chmod(StringToUtf8(sub).c_str(), 0755);
    EXPECT_EQ(ReadText(name), u"kept");
}

TEST(VclFileFolders, UserFoldersEndInTheProgramFolder) {
    EXPECT_FALSE(UserDataFolder().empty());
    EXPECT_EQ(ProgramDataFolder(), UserDataFolder() + u"/Vellumo3");
    EXPECT_EQ(ProgramConfigFolder(), UserConfigFolder() + u"/Vellumo3");
    EXPECT_EQ(ProgramTempFolder(), SystemTempFolder() + u"/Vellumo3");
    EXPECT_NE(ProgramDataFolder().back(), u'/');
}

// Day counts of the toolkit: 0 is 1899-12-30, negative days keep a forward time of day.
TEST(VclDateTime, EncodeDecodeAgreeWithTheToolkitDayCount) {
    struct Row { int y, m, d, h, n, s, ms; double value; };
    const Row rows[] = {
        {1899, 12, 30, 0, 0, 0, 0, 0.0},
        {1900, 1, 1, 0, 0, 0, 0, 2.0},
        {1899, 12, 29, 6, 0, 0, 0, -1.25},
        {2000, 2, 29, 12, 0, 0, 0, 36585.5},
        {1970, 1, 1, 0, 0, 0, 0, 25569.0},
        {2026, 1, 2, 3, 4, 5, 678, 46024 + (3 * 3600 + 4 * 60 + 5.678) / 86400},
        {1, 1, 1, 0, 0, 0, 0, -693593.0},
        {9999, 12, 31, 23, 59, 59, 999, 2958465 + 86399.999 / 86400},
    };
    for (const Row& r : rows) {
        TDateTime v = -9e9;
        ASSERT_TRUE(TryEncodeDateTime(r.y, r.m, r.d, r.h, r.n, r.s, r.ms, v)) << r.y;
        EXPECT_NEAR(v, r.value, 1e-9) << r.y << "-" << r.m << "-" << r.d;
        int y, m, d, h, n, s, ms;
        DecodeDateTime(r.value, y, m, d, h, n, s, ms);
        EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, ms}),
                  (std::vector<int>{r.y, r.m, r.d, r.h, r.n, r.s, r.ms}));
    }
    TDateTime v = 7;
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, v));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, v));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, v));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    // A value a hair below midnight rounds to the next day, not to 24:00.
    int y, m, d, h, n, s, ms;
    DecodeDateTime(2.0 - 1e-10, y, m, d, h, n, s, ms);
    EXPECT_EQ((std::vector<int>{y, m, d, h}), (std::vector<int>{1900, 1, 1, 0}));
}

TEST(VclDateTime, NowIsLocalTime) {
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    const TDateTime tokyo = UnixTimeToLocalDateTime(0);
    unsetenv("TZ");
    tzset();
    if (tokyo == 25569.0) GTEST_SKIP() << "no time-zone data";
    EXPECT_NEAR(tokyo, 25569.0 + 9.0 / 24, 1e-9);
    const TDateTime now = Now();
    EXPECT_GT(now, 46000);
    EXPECT_EQ(Date(), std::trunc(now));
}

// --- Saves that keep the file's identity: owner, group, links, names at the length limit.

namespace {

struct stat StatOf(const String& name) {
    struct stat st {};
    ::stat(StringToUtf8(name).c_str(), &st);
    return st;
}

// Runs Body in a child process under another user id (65534) with the groups given, and gives
// its exit status; the test process stays root.
int AsOtherUser(gid_t primary, const std::vector<gid_t>& groups, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(primary) != 0 || ::setuid(65534) != 0)
            ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

}  // namespace

TEST_F(VclFile, RootSavingAnotherUsersFileKeepsOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const String name = At(u"theirs.txt");
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("v1")));
    ASSERT_EQ(::chown(StringToUtf8(name).c_str(), 1234, 5678), 0);
    ASSERT_EQ(::chmod(StringToUtf8(name).c_str(), 02640), 0);
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("v2")));
    const struct stat st = StatOf(name);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 02640u);
    EXPECT_EQ(ReadText(name), u"v2");
    EXPECT_EQ(ListFolder(dir, u".*").size(), 0u);
}

// A user who may write a file but cannot give a new file its owner or group gets the file
// rewritten in place: same file, same owner, group and mode, nothing hidden left beside it.
TEST_F(VclFile, UserSavingASharedFileKeepsWhoMayReadIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up files of several users";
    ASSERT_EQ(::chmod(folder.path.c_str(), 0777), 0);
    const struct {
        const char* Name;
        uid_t Owner;
        gid_t Group;
        mode_t Mode;
        bool SameFile;  // rewritten in place rather than replaced
    } rows[] = {
        {"group-shared.txt", 1234, 4000, 0660, true},  // another user's file, shared through a group
        {"own-in-group.txt", 65534, 4000, 0640, false},  // own file in a secondary group: the new file takes it
        {"other-writable.txt", 1234, 1234, 0666, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        const String name = At(Utf8ToString(r.Name));
        ASSERT_TRUE(WriteFileAtomic(name, Bytes("old contents")));
        ASSERT_EQ(::chown(StringToUtf8(name).c_str(), r.Owner, r.Group), 0);
        ASSERT_EQ(::chmod(StringToUtf8(name).c_str(), r.Mode), 0);
        const ino_t before = StatOf(name).st_ino;
        EXPECT_EQ(AsOtherUser(65534, {65534, 4000}, [&] { return WriteFileAtomic(name, Bytes("new")) ? 0 : 1; }), 0);
        const struct stat st = StatOf(name);
        EXPECT_EQ(ReadText(name), u"new");
        EXPECT_EQ(st.st_uid, r.Owner);
        EXPECT_EQ(st.st_gid, r.Group);
        EXPECT_EQ(st.st_mode & 07777, r.Mode);
        EXPECT_EQ(st.st_ino == before, r.SameFile);
        EXPECT_EQ(ListFolder(dir, u".*").size(), 0u) << "no copy or new file left";
    }
}

TEST_F(VclFile, HardLinkedFileKeepsItsLinks) {
    const String name = At(u"draft.txt"), other = At(u"linked.txt");
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("the old text")));
    ASSERT_EQ(::link(StringToUtf8(name).c_str(), StringToUtf8(other).c_str()), 0);
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("new, shorter")));
    EXPECT_EQ(StatOf(name).st_nlink, 2u);
    EXPECT_EQ(ReadText(other), u"new, shorter");
    ASSERT_TRUE(WriteFileAtomic(other, Bytes("x")));
    EXPECT_EQ(ReadText(name), u"x") << "a shorter text leaves nothing of the longer one";

    // A rewrite in place that fails part-way puts the old contents back.
    EXPECT_FALSE(WriteBeyondSizeLimit(name));
    EXPECT_EQ(ReadText(name), u"x");
    EXPECT_EQ(StatOf(other).st_nlink, 2u);
    EXPECT_EQ(ListFolder(dir, u".*").size(), 0u);
}

// A save of a hard-linked file (rewritten in place) killed at random moments: after each kill the
// restore that the next open runs leaves the file whole, the old text or the new, never torn, and
// the next save leaves nothing hidden beside it. VELLUMO_SAVE_KILLS sets the count (50; the
// count of torn files is printed).
TEST_F(VclFile, KilledRewriteInPlaceIsPutBackWhole) {
    const char* env = std::getenv("VELLUMO_SAVE_KILLS");
    const int kills = env ? std::max(1, std::atoi(env)) : 50;
    // In memory where the system has it: no time goes to the disk, so most kills fall while
    // the file itself is being written.
    std::string shm = "/dev/shm/vellumo-kill-XXXXXX";
    const bool inMemory = ::access("/dev/shm", W_OK) == 0 && ::mkdtemp(shm.data());
    const String place = inMemory ? Utf8ToString(shm) : dir;
    const String name = place + u"/novel.txt", other = place + u"/linked.txt";
    const std::string texts[2] = {std::string(1 << 20, 'a') + "end of a", std::string(700000, 'b') + "end of b"};
    ASSERT_TRUE(WriteFileAtomic(name, Bytes(texts[0])));
    ASSERT_EQ(::link(StringToUtf8(name).c_str(), StringToUtf8(other).c_str()), 0);
    // A child that saves Text; it returns once the child is about to begin the save.
    const auto saveInChild = [&](const std::string& text) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            const bool ok = ::write(ready[1], "s", 1) == 1 && WriteFileAtomic(name, Bytes(text));
            ::_exit(ok ? 0 : 1);
        }
        ::close(ready[1]);
        char c;
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        return child;
    };
    // How long a whole save takes: the kills fall anywhere in it, and some after it.
    int status = 0;
    const pid_t first = saveInChild(texts[1]);
    const auto start = std::chrono::steady_clock::now();
    ::waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int64_t> moment(0, span.count() * 6 / 5);
    int torn = 0, killed = 0;
    for (int i = 0; i < kills; ++i) {
        const std::string before = ReadAll(StringToUtf8(name));
        const std::string& next = texts[before == texts[0] ? 1 : 0];
        const pid_t child = saveInChild(next);
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        killed += WIFSIGNALED(status);
        RestoreInterruptedRewrite(name);
        const std::string after = ReadAll(StringToUtf8(name));
        if (after != before && after != next) ++torn;
        EXPECT_EQ(ReadAll(StringToUtf8(other)), after);
    }
    std::printf("%d saves, %d killed part-way or before, %d torn\n", kills, killed, torn);
    EXPECT_EQ(torn, 0);
    EXPECT_GT(killed, 0);
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("last")));
    EXPECT_EQ(ReadText(other), u"last");
    EXPECT_EQ(StatOf(name).st_nlink, 2u);
    EXPECT_EQ(ListFolder(place, u".*").size(), 0u);
    if (inMemory) DeleteFolderTree(place);
}

// Only a backup of this very file whose writer is gone is put back: one of a live process, of
// another file of a name that begins the same, of an earlier file of the name (another inode) or
// one still locked stays where it is and the file is untouched.
TEST_F(VclFile, RestoreTakesOnlyTheFilesOwnAbandonedBackup) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const String name = At(u"doc.txt");
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("torn")));
    const std::string inode = std::to_string(StatOf(name).st_ino), dead = std::to_string(gone);
    const struct {
        std::string Backup;
        bool Locked;
        bool Restored;
    } rows[] = {
        {".doc.txt.~vlbak1-" + inode, false, false},  // a live process
        {".doc.txt.~vlbak" + dead + "-" + std::to_string(StatOf(name).st_ino + 1), false, false},
        {".doc.txt2.~vlbak" + dead + "-" + inode, false, false},
        {".doc.txt.~vlbak" + dead + "-" + inode, true, false},
        {".doc.txt.~vlbak" + dead + "-" + inode, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Backup);
        const std::string backup = folder + "/" + r.Backup;
        WriteAll(backup, "the whole old text");
        const int holder = ::open(backup.c_str(), O_RDONLY);
        if (r.Locked) { ASSERT_EQ(::flock(holder, LOCK_EX), 0); }
        EXPECT_EQ(RestoreInterruptedRewrite(name), r.Restored);
        ::close(holder);
        EXPECT_EQ(ReadText(name), r.Restored ? u"the whole old text" : u"torn");
        EXPECT_EQ(FileExists(Utf8ToString(backup)), !r.Restored);
        ::unlink(backup.c_str());
        WriteAll(StringToUtf8(name), "torn");
    }
}

// A link that leads to no file yet is kept: the file is made where it points, through any chain.
TEST_F(VclFile, DanglingLinkIsWrittenWhereItPoints) {
    ASSERT_TRUE(ForceFolders(At(u"sub")));
    ASSERT_EQ(::symlink("sub/target.txt", StringToUtf8(At(u"first")).c_str()), 0);
    ASSERT_EQ(::symlink("first", StringToUtf8(At(u"second")).c_str()), 0);
    ASSERT_EQ(::symlink(StringToUtf8(At(u"sub/absolute.txt")).c_str(), StringToUtf8(At(u"third")).c_str()), 0);
    ASSERT_TRUE(WriteFileAtomic(At(u"second"), Bytes("via two links")));
    ASSERT_TRUE(WriteFileAtomic(At(u"third"), Bytes("absolute")));
    struct stat st;
    for (const String link : {u"first", u"second", u"third"}) {
        ASSERT_EQ(::lstat(StringToUtf8(At(link)).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << StringToUtf8(link);
    }
    EXPECT_EQ(ReadText(At(u"sub/target.txt")), u"via two links");
    EXPECT_EQ(ReadText(At(u"sub/absolute.txt")), u"absolute");

    ASSERT_EQ(::symlink("loop", StringToUtf8(At(u"loop")).c_str()), 0);
    int error = 0;
    EXPECT_FALSE(WriteFileAtomic(At(u"loop"), Bytes("x"), &error));
    EXPECT_EQ(error, ELOOP);
}

TEST_F(VclFile, NamesUpToTheLengthLimitCanBeSaved) {
    const std::string kana = "\xE3\x81\x82";  // three bytes
    std::string threeByteName;
    for (int i = 0; i < 85; ++i) threeByteName += kana;
    for (const std::string& n : {std::string(247, 'a'), std::string(250, 'b'), std::string(253, 'c') + ".t",
                                 threeByteName, std::string(240, 'd') + ".txt"}) {
        SCOPED_TRACE(n.size());
        const String name = At(Utf8ToString(n));
        ASSERT_TRUE(WriteFileAtomic(name, Bytes("v1")));
        ASSERT_TRUE(WriteFileAtomic(name, Bytes("v2")));
        EXPECT_EQ(ReadText(name), u"v2");
        const String linked = At(Utf8ToString("L" + n.substr((n[0] & 0x80) ? 3 : 1)));
        ASSERT_EQ(::link(StringToUtf8(name).c_str(), StringToUtf8(linked).c_str()), 0);
        EXPECT_TRUE(WriteFileAtomic(name, Bytes("v3"))) << "the copy of an in-place rewrite fits too";
        EXPECT_EQ(ReadText(linked), u"v3");
    }
    EXPECT_EQ(ListFolder(dir, u".*").size(), 0u);
}

// New files of saves that were killed are removed by the next save into their folder; nothing
// that a live process may still write, a backup, another user's file or a look-alike is touched.
TEST_F(VclFile, StaleNewFilesOfKilledSavesAreRemoved) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), self = std::to_string(::getpid());
    const struct {
        std::string Name;
        bool Removed;
    } rows[] = {
        {".doc.txt.~vl" + dead + "-0", true},
        {".a much longer name that was cut.~vl" + dead + "-17", true},
        {".doc.txt.~vl" + self + "-999", false},  // this process: a save of another thread
        {".doc.txt.~vl1-0", false},               // a live process
        {".doc.txt.~vlbak" + dead + "-0", false},  // the only whole copy after a killed rewrite
        {"doc.txt.~vl" + dead + "-0", false},
        {".doc.txt.~vl" + dead + "-0x", false},
        {".doc.txt.~vl" + dead + "-", false},
        {".doc.txt.~vl-" + dead, false},
        {".locked.~vl" + dead + "-0", false},  // its lock is held (a writer on another machine)
        {".others.~vl" + dead + "-0", ::geteuid() != 0},  // chowned to another user below when root
    };
    for (const auto& r : rows) WriteAll(folder + "/" + r.Name, "stale contents");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((folder + "/.others.~vl" + dead + "-0").c_str(), 1234, 1234), 0);
    }
    const int holder = ::open((folder + "/.locked.~vl" + dead + "-0").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    ASSERT_TRUE(WriteFileAtomic(At(u"doc.txt"), Bytes("saved")));
    ::close(holder);
    for (const auto& r : rows)
        EXPECT_EQ(FileExists(At(Utf8ToString(r.Name))), !r.Removed) << r.Name;
    EXPECT_EQ(ReadText(At(u"doc.txt")), u"saved");
}

// A save killed part-way (here by the file-size signal, whose default action ends the process)
// leaves its hidden new file; the next save into the folder removes it.
TEST_F(VclFile, NewFileOfAKilledSaveIsRemovedByTheNextSave) {
    const String name = At(u"novel.txt");
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("the old text")));
    const pid_t child = ::fork();
    if (child == 0) {
        const struct rlimit noCore {0, 0}, small {8192, 8192};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        WriteFileAtomic(name, TBytes(100000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was killed";
    ASSERT_EQ(ListFolder(dir, u".*").size(), 1u) << "its new file stayed behind";
    EXPECT_EQ(ReadText(name), u"the old text");
    ASSERT_TRUE(WriteFileAtomic(At(u"other.txt"), Bytes("next save")));
    EXPECT_EQ(ListFolder(dir, u".*").size(), 0u);
    EXPECT_EQ(ReadText(name), u"the old text");
}

TEST_F(VclFile, FailedSaveTellsWhy) {
    const String readOnly = At(u"finished.txt");
    ASSERT_TRUE(WriteFileAtomic(readOnly, Bytes("x")));
    ASSERT_EQ(::chmod(StringToUtf8(readOnly).c_str(), 0444), 0);
    const struct {
        String Name;
        int Error;
    } rows[] = {
        {At(Utf8ToString(std::string(300, 'n'))), ENAMETOOLONG},
        {At(u"no/such/folder.txt"), ENOENT},
        {dir, EISDIR},
        {readOnly, EACCES},
        {u"", ENOENT},
    };
    for (const auto& r : rows) {
        int error = 0;
        errno = 0;
        EXPECT_FALSE(WriteFileAtomic(r.Name, Bytes("x"), &error));
        EXPECT_EQ(error, r.Error) << StringToUtf8(r.Name);
        EXPECT_EQ(errno, r.Error);
    }
    int error = 0;
    EXPECT_FALSE(WriteBeyondSizeLimit(At(u"big.txt"), &error));
    EXPECT_EQ(error, EFBIG);
}
