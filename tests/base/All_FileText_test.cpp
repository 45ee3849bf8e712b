#include <gtest/gtest.h>

#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "TestFiles.h"
#include "base/All_File.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

class AllFileText : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder.path.empty()); }
    String At(const String& name) const { return dir + u"/" + name; }
    String Put(const String& name, const TBytes& bytes) const {
        EXPECT_TRUE(WriteFileAtomic(At(name), bytes));
        return At(name);
    }
    TBytes Get(const String& name) const {
        TBytes b;
        EXPECT_TRUE(ReadFileBytes(name, b));
        return b;
    }
public:
    // Writes the bytes without the atomic write's flushes: for tests that write many files.
    String PutQuickly(const String& name, const std::string& bytes) const {
        std::ofstream(StringToUtf8(At(name)), std::ios::binary) << bytes;
        return At(name);
    }

protected:
    const TempFolder folder{"vellumo-text-"};
    const String dir = folder.Name();
};

// UTF-8 text converted by the system's iconv to Encoding, as another program writes it;
// characters the encoding lacks are left out (as `iconv -c` does).
std::string Iconv(const std::string& utf8, const char* encoding) {
    iconv_t cd = iconv_open(encoding, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << encoding;
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* o = out.data();
    size_t oLeft = out.size();
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &o, &oLeft) == static_cast<size_t>(-1)) {
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<uint8_t>(*in) & 0xC0) == 0x80);
    }
    iconv(cd, nullptr, nullptr, &o, &oLeft);
    iconv_close(cd);
    out.resize(out.size() - oLeft);
    return out;
}

// Where two byte strings first differ, for a failure message that stays short.
std::string FirstDifference(const TBytes& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == static_cast<uint8_t>(b[i])) ++i;
    if (i == a.size() && i == b.size()) return "same";
    return "differ at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size());
}

// The encodings other programs write Japanese text in, as iconv names them, with the mark a
// writer puts first and the kind detection must find.
struct Target {
    const char* iconv;
    std::string mark;
    TEncodeKind kind;
};
const Target Targets[] = {
    {"CP932", "", etSJIS},
    {"SHIFT_JIS", "", etSJIS},
    {"EUC-JP", "", etEUCJP},
    {"EUC-JP-MS", "", etEUCJP},
    {"ISO-2022-JP", "", etJIS},
    {"UTF-16LE", "\xFF\xFE", etUTF16LE},
    {"UTF-16BE", "\xFE\xFF", etUTF16BE},
    {"UTF-8", "", etUTF8N},
    {"UTF-8", "\xEF\xBB\xBF", etUTF8},
};

}  // namespace

// The byte rules of the detection, each row one rule or edge.
TEST(AllFileDetect, CodePageByTheByteRules) {
    struct Row { std::string bytes; int32_t code; const char* why; };
    const Row rows[] = {
        {"", 0, "empty"},
        {"\xFF\xFE" "A", 1200, "UTF-16 LE mark"},
        {"\xFE\xFF" "A", 1201, "UTF-16 BE mark"},
        {"\xFF\xFE", 1200, "an empty UTF-16 LE file is its mark"},
        {"\xFE\xFF", 1201, "an empty UTF-16 BE file is its mark"},
        {"\xEF\xBB\xBF" "A", 65001, "UTF-8 mark"},
        {"\xEF\xBB\xBF", 65001, "an empty UTF-8 file with mark"},
        {"\xFF", 1252, "one byte: no mark"},
        {"hello, world", 1252, "ASCII"},
        {"\x83\x65\x83\x58\x83\x67", 932, "テスト in Shift-JIS"},
        {"\xA5\xC6\xA5\xB9\xA5\xC8", 2, "テスト in EUC-JP: undecided"},
        {"\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88", 65002, "テスト in UTF-8"},
        {"\xE3\x81\x82", 932, "あ in UTF-8, too short for the UTF-8 scan"},
        {"\xE3\x81\x82\r\n", 65002, "あ in UTF-8 with CR LF"},
        {"caf\xC3\xA9s", 2, "é in UTF-8: C3 is no UTF-8 lead for the scan"},
        {"\xF0\x9F\x98\x80" "ab", 65002, "an emoji in UTF-8"},
        {"\x1B$B$\"", 50220, "ESC $ B"},
        {"\x1B$@$\"", 50220, "ESC $ @"},
        {"\x1B(Babc", 1252, "ESC ( B alone"},
        {"ab\x01" "cd", 0, "a control byte"},
        {"abc\xFF" "de", 0, "FF"},
        {"ab\x01", 1252, "the last two bytes are not tested"},
        {"\x8E\xB1x", 2, "8E with a half-width kana"},
        {"\x8E\x40x", 932, "8E with a Shift-JIS trail"},
        {"\xB0\xF1x", 20932, "A1-DF then F0-FE"},
        {"\xB0\xE5x", 20932, "A1-DF then E0-EF"},
        {"\xB0\x41x", 932, "A1-DF then ASCII"},
        {"\xB0\xA0x", 1252, "A1-DF then A0"},
        {"\xF5\xA1x", 20932, "F0-FE"},
        {"\xE5\xFDx", 20932, "E0-EF then FD"},
        {"\xE5\xFFx", 1252, "E0-EF then FF: nothing"},
        {"\x80\xA0\x80\xA0", 1252, "80 and A0: nothing"},
        {"\xA4\xA2\x82\xA0xx", 932, "undecided, then Shift-JIS"},
        {"\xA4\xA2\x01xx", 0, "undecided, then binary"},
    };
    for (const Row& r : rows) {
        const TBytes b = Bytes(r.bytes);
        EXPECT_EQ(All_DetectCodePage(b.data(), static_cast<int32_t>(b.size())), r.code) << r.why;
    }
}

TEST_F(AllFileText, EncodeKindOfFilesAndTheHtmlRule) {
    struct Row { const char16_t* name; std::string bytes; TEncodeKind kind; };
    const Row rows[] = {
        {u"sjis.txt", "\x83\x65\x83\x58\x83\x67", etSJIS},
        {u"ascii.txt", "plain", etSJIS},
        {u"euc.txt", "\xB4\xC1\xBB\xFAxx", etEUCJP},
        {u"undecided.txt", "\xA5\xC6\xA5\xB9\xA5\xC8", etResearch},
        {u"utf8.txt", "\xE3\x83\x86\xE3\x82\xB9", etUTF8N},
        {u"bom.txt", "\xEF\xBB\xBFxy", etUTF8},
        {u"le.txt", std::string("\xFF\xFEx\0", 4), etUTF16LE},
        {u"be.txt", std::string("\xFE\xFF\0x", 4), etUTF16BE},
        {u"jis.txt", "\x1B$B$\"\x1B(B", etJIS},
        {u"binary.txt", std::string("a\0b\0c\0", 6), etResearch},
        {u"empty.txt", "", etResearch},
        {u"page.HTML", "\x83\x65\x83\x58", etUTF8N},
        {u"x.htm", "\x83\x65\x83\x58", etUTF8N},
        {u"x.h", "\x83\x65\x83\x58", etSJIS},    // only html and htm themselves are web pages
        {u"x.ml", "\x83\x65\x83\x58", etSJIS},
        {u"x.htm.txt", "\x83\x65\x83\x58", etSJIS},
        {u"html", "\x83\x65\x83\x58", etSJIS},
    };
    for (const Row& r : rows) {
        const String name = Put(r.name, Bytes(r.bytes));
        EXPECT_EQ(All_DetectEncodeKind(name), r.kind) << StringToUtf8(r.name);
    }
    EXPECT_EQ(All_DetectEncodeKind(At(u"missing.html")), etUTF8N) << "not read";
    EXPECT_THROW(All_DetectEncodeKind(At(u"missing.txt")), EFileError);
    EXPECT_EQ(All_EncodeKindToEncoding(etResearch), teUTF8);
    EXPECT_EQ(All_EncodeKindToEncoding(etUnknown), teUTF8);
    EXPECT_EQ(All_EncodeKindToEncoding(etSJIS), teANSI);
}

// Every fixture loads in the detected (or, for UTF-7, named) kind and saves back byte for byte.
TEST_F(AllFileText, FixturesLoadAndSaveByteForByte) {
    struct Row { const char* file; TEncodeKind given; TEncodeKind used; };
    const Row rows[] = {
        {"cp932.txt", etResearch, etSJIS},
        {"eucjp.txt", etResearch, etEUCJP},
        {"jis.txt", etResearch, etJIS},
        {"utf7.txt", etUTF7, etUTF7},
        {"utf8n.txt", etResearch, etUTF8N},
        {"utf8bom.txt", etResearch, etUTF8},
        {"utf16le.txt", etResearch, etUTF16LE},
        {"utf16be.txt", etResearch, etUTF16BE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const TBytes original = EncodingFixture(r.file);
        const String name = Put(Utf8ToString(r.file), original);
        TStringList lines;
        TEncodeKind kind = r.given;
        RTextFileReport report;
        ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind, &report), 0);
        EXPECT_EQ(kind, r.used);
        EXPECT_EQ(report.InvalidByteCount, 0);
        EXPECT_EQ(lines[0], u"｜吾輩《わがはい》は猫である。名前はまだ無い。");
        All_SaveStringsToFile(name, &lines, kind, &report);
        EXPECT_EQ(report.UnmappableCount, 0);
        EXPECT_EQ(Hex(Get(name)), Hex(original));
    }
}

// Where the byte rules guess an encoding that cannot read the file but another reads it
// cleanly, the clean one is taken; clean guesses stand.
TEST_F(AllFileText, DetectionFallsBackToTheEncodingThatReadsCleanly) {
    struct Row { std::string bytes; TEncodeKind used; const char16_t* firstLine; int64_t invalid; };
    const Row rows[] = {
        {"\xA5\xC6\xA5\xB9\xA5\xC8", etEUCJP, u"テスト", 0},       // undecided EUC-JP
        {"\xE3\x81\x82", etUTF8N, u"あ", 0},                        // 3-byte UTF-8 taken for Shift-JIS
        {"caf\xC3\xA9s!", etUTF8N, u"cafés!", 0},                   // undecided, UTF-8 reads it
        {"caf\xC3\xA9", etSJIS, u"cafﾃｩ", 0},                       // the rules see ASCII: it stands
        {"\x83\x65\x83\x58\x83\x67", etSJIS, u"テスト", 0},        // clean guess stands
        {"\xA4\xA2\xA4\xA4", etEUCJP, u"あい", 0},                  // clean as EUC-JP and Shift-JIS
        {"\xFF\xFF" "abc", etUTF8N, u"\uFFFD\uFFFDabc", 2},         // nothing reads it: as the rules say
        {"", etUTF8N, nullptr, 0},
    };
    for (const Row& r : rows) {
        const String name = Put(u"guess.txt", Bytes(r.bytes));
        TStringList lines;
        TEncodeKind kind = etResearch;
        RTextFileReport report;
        ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind, &report), 0);
        EXPECT_EQ(kind, r.used) << Hex(Bytes(r.bytes));
        EXPECT_EQ(report.InvalidByteCount, r.invalid) << Hex(Bytes(r.bytes));
        if (r.firstLine) {
            ASSERT_EQ(lines.Count(), 1);
            EXPECT_EQ(lines[0], r.firstLine);
        } else {
            EXPECT_EQ(lines.Count(), 0);
        }
    }
}

TEST_F(AllFileText, LoadReportsInvalidBytesOfANamedEncoding) {
    const String name = Put(u"sjis.txt", Bytes("\x82\xA0\r\nok\x80\r\n"));
    TStringList lines;
    TEncodeKind kind = etUTF8N;
    RTextFileReport report;
    ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind, &report), 0);
    EXPECT_EQ(kind, etUTF8N) << "a named kind is kept";
    EXPECT_EQ(report.InvalidByteCount, 3);
    EXPECT_EQ(report.FirstInvalidByte, 0);
    EXPECT_EQ(lines.Items(), (AString{u"\uFFFD\uFFFD", u"ok\uFFFD"}));
}

TEST_F(AllFileText, LineBreaksOnReading) {
    struct Row { std::string bytes; AString lines; };
    const Row rows[] = {
        {"a\r\rb", {u"a", u"", u"b"}},
        {"a\r\n", {u"a"}},
        {"a\nb\rc\r\nd", {u"a", u"b", u"c", u"d"}},
        {"a\r\n\r\n", {u"a", u""}},
        {std::string("x\0y\n", 4), {String(u"x\0y", 3)}},
    };
    for (const Row& r : rows) {
        const String name = Put(u"lines.txt", Bytes(r.bytes));
        TStringList lines;
        TEncodeKind kind = etUTF8N;
        ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind), 0);
        EXPECT_EQ(lines.Items(), r.lines);
    }
}

TEST_F(AllFileText, SavedBytesAndTheStickyMark) {
    struct Row { TEncodeKind kind; AString lines; std::string bytes; };
    const Row rows[] = {
        {etUTF8N, {u"a", u"b"}, "a\r\nb\r\n"},
        {etUTF8, {u"a", u"b"}, "\xEF\xBB\xBF" "a\r\nb\r\n"},
        {etUTF16LE, {u"a", u"b"}, std::string("\xFF\xFE" "a\0\r\0\n\0b\0\r\0\n\0", 14)},
        {etUTF16BE, {u"あ"}, std::string("\xFE\xFF\x30\x42\0\r\0\n", 8)},
        {etResearch, {u"a"}, "\xEF\xBB\xBF" "a\r\n"},
        {etSJIS, {u"あ"}, "\x82\xA0\r\n"},
        {etJIS, {u"ｱ"}, "\x1B$B%\"\x1B(B\r\n"},
        {etUTF8N, {}, ""},
        {etUTF16LE, {}, "\xFF\xFE"},
    };
    for (const Row& r : rows) {
        TStringList lines(r.lines);
        const String name = At(u"out.txt");
        All_SaveStringsToFile(name, &lines, r.kind);
        EXPECT_EQ(Hex(Get(name)), Hex(Bytes(r.bytes))) << static_cast<int>(r.kind);
    }
    // A list once saved without a mark keeps writing none as UTF-8 of an unnamed kind; etUTF8
    // sets the mark again. UTF-16 always carries its mark, or it would read back garbled.
    TStringList lines({u"a"});
    All_SaveStringsToFile(At(u"1.txt"), &lines, etUTF8N);
    All_SaveStringsToFile(At(u"2.txt"), &lines, etResearch);
    EXPECT_EQ(Hex(Get(At(u"2.txt"))), Hex(Bytes("a\r\n")));
    for (const TEncodeKind utf16 : {etUTF16LE, etUTF16BE}) {
        All_SaveStringsToFile(At(u"3.txt"), &lines, utf16);
        TStringList back;
        TEncodeKind kind = etResearch;
        ASSERT_EQ(All_LoadStringsFromFile(At(u"3.txt"), &back, kind), 0);
        EXPECT_EQ(kind, utf16);
        EXPECT_EQ(back.Items(), lines.Items());
    }
    All_SaveStringsToFile(At(u"4.txt"), &lines, etUTF8);
    All_SaveStringsToFile(At(u"5.txt"), &lines, etResearch);
    EXPECT_EQ(Hex(Get(At(u"5.txt"))), Hex(Bytes("\xEF\xBB\xBF" "a\r\n")));

    TStringList lossy({u"𠮟る"});
    RTextFileReport report;
    All_SaveStringsToFile(At(u"lossy.txt"), &lossy, etSJIS, &report);
    EXPECT_EQ(report.UnmappableCount, 1);
    EXPECT_EQ(Hex(Get(At(u"lossy.txt"))), Hex(Bytes("?\x82\xE9\r\n")));
    All_SaveStringsToFile(At(u"6.txt"), nullptr, etSJIS);
    EXPECT_FALSE(FileExists(At(u"6.txt")));
}

// A save that fails part-way raises and leaves the old file whole. The file-size limit makes the
// write fail even for root, whom a read-only folder does not stop.
TEST_F(AllFileText, InterruptedSaveKeepsTheOldFile) {
    const TBytes original = EncodingFixture("cp932.txt");
    const String name = Put(u"原稿.txt", original);
    TStringList big;
    for (int i = 0; i < 2000; ++i) big.Add(u"吾輩は猫である。名前はまだ無い。");

    bool raised = false;
    {
        const FileSizeLimit limit(8192);
        ASSERT_TRUE(limit.Active());
        try {
            All_SaveStringsToFile(name, &big, etSJIS);
        } catch (const EFileError&) {
            raised = true;
        }
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(Get(name), original);
    EXPECT_EQ(ListFolder(dir, u"*").size(), 1u) << "no temporary file is left";

    // The writer is told why: here, that the folder does not exist.
    try {
        All_SaveStringsToFile(At(u"no/folder.txt"), &big, etSJIS);
        ADD_FAILURE() << "a save into a missing folder succeeded";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(StringToUtf8(All_FileErrorReason(ENOENT))), std::string::npos) << e.what();
    }

    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(StringToUtf8(dir).c_str(), 0555), 0);
        EXPECT_THROW(All_SaveStringsToFile(name, &big, etSJIS), EFileError);
        ::chmod(StringToUtf8(dir).c_str(), 0755);
        EXPECT_EQ(Get(name), original);
    }
}

// A hard-linked document whose save was killed while it was rewritten in place: the file is torn,
// the whole old text lies in its hidden backup. Opening it reads the old text whole, in the file
// itself (both names), and the backup is gone.
TEST_F(AllFileText, OpeningATornDocumentPutsItsBackupBack) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string old = "\xEF\xBB\xBF吾輩は猫である。\r\n名前はまだ無い。\r\n";
    const String name = Put(u"原稿.txt", TBytes(old.begin(), old.end()));
    const std::string file = StringToUtf8(name), other = StringToUtf8(At(u"link.txt"));
    ASSERT_EQ(::link(file.c_str(), other.c_str()), 0);
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    const std::string backup =
        StringToUtf8(dir) + "/.原稿.txt.~vlbak" + std::to_string(gone) + "-" + std::to_string(st.st_ino);
    WriteAll(backup, old);
    WriteAll(file, "\xEF\xBB\xBF新しい文\xE3");  // the new text, cut off

    TStringList lines;
    TEncodeKind kind = etResearch;
    ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind), 0);
    EXPECT_EQ(lines.Text(), u"吾輩は猫である。\r\n名前はまだ無い。\r\n");
    EXPECT_EQ(ReadAll(other), old);
    EXPECT_EQ(ListFolder(dir, u".*").size(), 0u);
}

TEST_F(AllFileText, LoadFailures) {
    TStringList lines({u"old"});
    TEncodeKind kind = etResearch;
    EXPECT_EQ(All_LoadStringsFromFile(At(u"missing.txt"), &lines, kind), -1);
    kind = etSJIS;
    EXPECT_EQ(All_LoadStringsFromFile(At(u"missing.txt"), &lines, kind), -1);
    EXPECT_EQ(All_LoadStringsFromFile(At(u"missing.txt"), nullptr, kind), 0);
    ASSERT_TRUE(ForceFolders(At(u"folder.txt")));
    kind = etUTF8N;
    EXPECT_EQ(All_LoadStringsFromFile(At(u"folder.txt"), &lines, kind), -1);
}

TEST_F(AllFileText, CreateEmptyTextFileNeverTouchesAnExistingOne) {
    All_CreateEmptyTextFile(At(u"new.txt"));
    EXPECT_EQ(Get(At(u"new.txt")), (TBytes{0xFF, 0xFE}));
    const String kept = Put(u"kept.txt", Bytes("text"));
    All_CreateEmptyTextFile(kept);
    EXPECT_EQ(Get(kept), Bytes("text"));
}

TEST_F(AllFileText, BinaryFilesByNulAndControlShares) {
    auto withBytes = [](size_t size, size_t count, char c) {
        std::string s(size, 'x');
        for (size_t i = 0; i < count; ++i) s[i * 7 + 3] = c;
        return s;
    };
    struct Row { std::string bytes; bool binary; const char* why; };
    const Row rows[] = {
        {"", false, "empty"},
        {"plain text\r\n\ttab", false, "text"},
        {withBytes(100, 2, '\0'), true, "2 % NUL"},
        {withBytes(100, 1, '\0'), false, "1 % NUL is not more than 1 %"},
        {withBytes(100, 11, '\x1B'), true, "11 % control bytes"},
        {withBytes(100, 10, '\x1B'), false, "10 % control bytes"},
        {std::string("\xFF\xFE" "a\0b\0c\0", 8), false, "UTF-16 LE mark"},
        {std::string("\xFE\xFF\0a\0b\0c", 8), false, "UTF-16 BE mark"},
        {std::string("\0\0\xFE\xFF\0\0\0a", 8), false, "UTF-32 BE mark"},
        {std::string("\xEF\xBB\xBF\0\0\0", 6), false, "UTF-8 mark"},
        {std::string("a\0b\0c\0", 6), true, "UTF-16 without a mark"},
    };
    for (const Row& r : rows) EXPECT_EQ(All_IsBinaryFile(Put(u"b.bin", Bytes(r.bytes))), r.binary) << r.why;
    std::string late(5000, 'x');
    late[4500] = '\0';
    late[4600] = '\0';
    EXPECT_FALSE(All_IsBinaryFile(Put(u"late.bin", Bytes(late)))) << "only 4096 bytes are looked at";
    EXPECT_FALSE(All_IsBinaryFile(At(u"missing.bin")));
}

// --- Round trips through the encodings other programs write --------------------------------------

namespace {

// Writes Source in every target encoding; each file is detected as its kind, read without an
// invalid byte or a character whose bytes would change, and gives its own bytes back.
void RoundTripEveryTarget(AllFileText& test, const std::string& source, const std::string& what) {
    for (const Target& t : Targets) {
        SCOPED_TRACE(what + " as " + t.iconv + (t.mark.empty() ? "" : " with mark"));
        const std::string bytes = t.mark + Iconv(source, t.iconv);
        const String name = test.PutQuickly(u"roundtrip.txt", bytes);
        TStringList lines;
        TEncodeKind kind = etResearch;
        RTextFileReport report;
        ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind, &report), 0);
        EXPECT_EQ(kind, t.kind);
        EXPECT_EQ(report.InvalidByteCount, 0);
        EXPECT_EQ(report.ChangedOnSaveCount, 0);
        const RTextFileBytes back = All_EncodeStrings(lines, kind, report.Encoding);
        EXPECT_EQ(back.UnmappableCount, 0);
        EXPECT_EQ(FirstDifference(back.Bytes, bytes), "same");
    }
}

}  // namespace

TEST_F(AllFileText, NovelExcerptsInEveryEncodingComeBackByteForByte) {
    const TBytes excerpt = EncodingFixture("novels-excerpt.txt");
    ASSERT_GT(excerpt.size(), 10000u);
    RoundTripEveryTarget(*this, std::string(excerpt.begin(), excerpt.end()), "novels-excerpt.txt");
}

TEST_F(AllFileText, CorpusNovelsInEveryEncodingComeBackByteForByte) {
    const std::filesystem::path folder = std::filesystem::path(VELLUMO_CORPUS) / "aozora";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "corpus folder absent: " << folder;
    int novels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        RoundTripEveryTarget(*this, ReadAll(entry.path()), entry.path().filename());
        ++novels;
    }
    EXPECT_GT(novels, 0);
}

// EUC-JP is read with the table that writes back what was read: the standard table for what
// standard encoders write (～ as 8F A2 B7), the one with the NEC and IBM rows for ① and 髙. A file
// that needs both keeps the extended table and counts what a save would change.
TEST_F(AllFileText, EucJpTableChosenPerFile) {
    struct Row { std::string bytes; TTextEncoding table; int64_t changed; const char16_t* text; };
    const Row rows[] = {
        {"\xA4\xA2\x8F\xA2\xB7\xA1\xC1\r\n", teEUCJPStandard, 0, u"あ～〜"},
        {"\xA4\xA2\xAD\xA1\xA1\xC1\r\n", teEUCJP, 0, u"あ①～"},
        {"\xA4\xA2\xAD\xA1\x8F\xA2\xB7\r\n", teEUCJP, 1, u"あ①～"},
        {"\xA4\xA2\xAD\xF0\x8F\xF3\xFD\r\n", teEUCJP, 2, u"あ≒Ⅰ"},
    };
    for (const Row& r : rows) {
        const String name = Put(u"euc.txt", Bytes(r.bytes));
        TStringList lines;
        TEncodeKind kind = etEUCJP;
        RTextFileReport report;
        ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind, &report), 0);
        EXPECT_EQ(report.Encoding, r.table) << Hex(Bytes(r.bytes));
        EXPECT_EQ(report.ChangedOnSaveCount, r.changed) << Hex(Bytes(r.bytes));
        ASSERT_EQ(lines.Count(), 1);
        EXPECT_EQ(lines[0], r.text);
        const RTextFileBytes back = All_EncodeStrings(lines, kind, report.Encoding);
        EXPECT_EQ(back.Bytes == Bytes(r.bytes), r.changed == 0) << Hex(back.Bytes);
    }
    // Code page 932 counts its duplicates the same way: 87 9A and ED 40 are written as 81 E6 and
    // FA 5C.
    TStringList lines;
    TEncodeKind kind = etSJIS;
    RTextFileReport report;
    ASSERT_EQ(All_LoadStringsFromFile(Put(u"sjis.txt", Bytes("\x87\x9A\xED\x40\x81\xE6\r\n")), &lines, kind, &report), 0);
    EXPECT_EQ(report.ChangedOnSaveCount, 2);
}

// Files longer than what a load reads at once, each shifted so that a character, an escape or a
// line break falls across every cut, read the same as the whole text decoded at once.
TEST_F(AllFileText, LongFilesReadWholeWhereverTheyAreCut) {
    int files = 0;
    auto check = [&](const Target& t, const std::string& utf8) {
        const std::string body = Iconv(utf8, t.iconv);
        // A new name each time: rewriting a file makes the file system flush it.
        const String name = PutQuickly(u"long" + IntToStr(++files) + u".txt", t.mark + body);
        TStringList lines;
        TEncodeKind kind = t.kind;
        RTextFileReport report;
        ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind, &report), 0);
        EXPECT_EQ(report.InvalidByteCount, 0);
        TStringList whole;
        whole.SetText(DecodeText(report.Encoding, Bytes(body)).Text);
        ASSERT_EQ(lines.Count(), whole.Count());
        EXPECT_TRUE(lines.Items() == whole.Items());
    };
    const TBytes excerpt = EncodingFixture("novels-excerpt.txt");
    std::string text(excerpt.begin(), excerpt.end());
    while (text.size() < 300000) text += text;
    for (const Target& t : Targets) {
        for (int shift = 0; shift < 4; ++shift) {
            SCOPED_TRACE(std::string(t.iconv) + " shifted by " + std::to_string(shift));
            check(t, std::string(static_cast<size_t>(shift), 'y') + text);
        }
    }
    // Every break (CR LF, lone CR, lone LF) at every place of a period of the pattern.
    const std::string pattern = "xxxxxx\r\nxxxxxx\rxxxxxx\n";
    std::string breaks;
    while (breaks.size() < 300000) breaks += pattern;
    for (size_t shift = 0; shift < pattern.size(); ++shift) {
        SCOPED_TRACE("breaks shifted by " + std::to_string(shift));
        check(Targets[7], std::string(shift, 'y') + breaks);
    }
}

// A UTF-8 text with one stray byte opens as UTF-8 with the byte reported, wherever the byte is
// and whatever the byte rules made of the first bytes; never as Shift-JIS or EUC-JP.
TEST_F(AllFileText, Utf8WithAStrayByteStaysUtf8) {
    const TBytes excerpt = EncodingFixture("novels-excerpt.txt");
    TStringList sentences;
    sentences.SetText(Utf8ToString(std::string(excerpt.begin(), excerpt.end())));
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    int cases = 0;
    for (int32_t i = 0; i < sentences.Count(); ++i) {
        const String& line = sentences[i];
        size_t wide = 0;
        for (Char c : line) wide += c >= 0x80;
        if (wide < 5 || line.size() > 60) continue;
        const std::string utf8 = StringToUtf8(line) + "\r\n";
        for (int k = 0; k < 12; ++k, ++cases) {
            std::string bytes = utf8;
            const uint8_t stray = static_cast<uint8_t>(0x80 + next(0x80));
            bytes.insert(bytes.begin() + next(static_cast<uint32_t>(utf8.size())), static_cast<char>(stray));
            const String name = PutQuickly(u"stray" + IntToStr(cases) + u".txt", bytes);
            TStringList lines;
            TEncodeKind kind = etResearch;
            RTextFileReport report;
            ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind, &report), 0);
            EXPECT_EQ(kind, etUTF8N) << Hex(Bytes(bytes));
            EXPECT_GE(report.InvalidByteCount, 1) << Hex(Bytes(bytes));
        }
    }
    EXPECT_GT(cases, 1000);
}

// An empty UTF-16 file is its mark alone: an empty UTF-16 text that keeps its mark.
TEST_F(AllFileText, EmptyMarkedFilesKeepTheirKind) {
    struct Row { std::string bytes; TEncodeKind kind; };
    const Row rows[] = {{"\xFF\xFE", etUTF16LE}, {"\xFE\xFF", etUTF16BE}, {"\xEF\xBB\xBF", etUTF8}};
    for (const Row& r : rows) {
        const String name = Put(u"empty.txt", Bytes(r.bytes));
        TStringList lines({u"old"});
        TEncodeKind kind = etResearch;
        ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind), 0);
        EXPECT_EQ(kind, r.kind);
        EXPECT_EQ(lines.Count(), 0);
        All_SaveStringsToFile(name, &lines, kind);
        EXPECT_EQ(Get(name), Bytes(r.bytes));
    }
}

// --- Files that are not plain files ------------------------------------------------------------

// Each gets a clear error at once, without waiting for a writer or reading without end, and
// the lines stay as they were.
TEST_F(AllFileText, FilesThatAreNotPlainFilesAreRefused) {
    const std::string base = StringToUtf8(dir);
    ASSERT_EQ(::mkfifo((base + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((base + "/fifo-written").c_str(), 0600), 0);
    const int writer = ::open((base + "/fifo-written").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "abc\r\n", 5), 5);
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    std::string lines222;
    for (int i = 0; i < 222; ++i) lines222 += "line " + std::to_string(i) + "\r\n";
    ASSERT_EQ(::write(pipeFd[1], lines222.data(), lines222.size()), static_cast<ssize_t>(lines222.size()));
    ::close(pipeFd[1]);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, (base + "/socket").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::symlink((base + "/loop-b").c_str(), (base + "/loop-a").c_str()), 0);
    ASSERT_EQ(::symlink((base + "/loop-a").c_str(), (base + "/loop-b").c_str()), 0);
    ASSERT_TRUE(ForceFolders(At(u"folder.txt")));

    const String notRegular = u"名前付きパイプなど通常のファイルではないため開けません。";
    struct Row { String name; String message; };
    const Row rows[] = {
        {At(u"fifo"), notRegular},
        {At(u"fifo-written"), notRegular},
        {u"/dev/fd/" + IntToStr(pipeFd[0]), notRegular},
        {u"/dev/zero", notRegular},
        {At(u"socket"), notRegular},
        {At(u"folder.txt"), u"フォルダーは文書として開けません。"},
        {At(u"loop-a"), u"シンボリックリンクが循環しているため、ファイルを開けません。"},
        {At(u"missing.txt"), u"ファイルが見つかりません。"},
    };
    for (const Row& r : rows) {
        for (const TEncodeKind given : {etResearch, etSJIS}) {
            SCOPED_TRACE(StringToUtf8(r.name));
            TStringList lines({u"old"});
            TEncodeKind kind = given;
            RTextFileReport report;
            EXPECT_EQ(All_LoadStringsFromFile(r.name, &lines, kind, &report), -1);
            EXPECT_EQ(report.ErrorMessage, r.message);
            EXPECT_EQ(lines.Items(), (AString{u"old"}));
        }
        EXPECT_THROW(All_DetectEncodeKind(r.name), EFileError);
        // Said the same before any reading, and nothing of the pipe taken.
        EXPECT_EQ(All_TextFileOpenFailure(r.name), r.message);
    }
    ASSERT_TRUE(WriteFileAtomic(At(u"plain.txt"), Bytes("text\r\n")));
    EXPECT_EQ(All_TextFileOpenFailure(At(u"plain.txt")), u"");
    // They are no text files either (a folder is no file at all).
    for (const Row& r : rows) {
        if (r.message == notRegular) {
            EXPECT_TRUE(All_IsBinaryFile(r.name)) << StringToUtf8(r.name);
        }
    }
    // The pipe was refused whole: nothing of it was read.
    char rest[8];
    EXPECT_EQ(::read(pipeFd[0], rest, 5), 5);
    EXPECT_EQ(std::string(rest, 5), "line ");
    ::close(pipeFd[0]);
    ::close(writer);
    ::close(sock);
}

// A file larger than the memory there is gets a message in words, before anything is read.
TEST_F(AllFileText, FileTooLargeForTheMemoryIsRefusedInWords) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's own allocator fails under a lowered data limit";
#endif
    const String name = Put(u"huge.txt", Bytes("x"));
    // Sparse: no disk used. Below the size limit, which a small machine sets lower.
    std::filesystem::resize_file(StringToUtf8(name),
                                 std::min<int64_t>(400 * 1024 * 1024, All_TextFileSizeLimit() - 1));
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_DATA, &saved), 0);
    std::ifstream status("/proc/self/status");
    std::string word;
    long dataKb = 0;
    while (status >> word)
        if (word == "VmData:") status >> dataKb;
    struct rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(dataKb) * 1024 + 64u * 1024 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_DATA, &small), 0);
    TStringList lines({u"old"});
    TEncodeKind kind = etResearch;
    RTextFileReport report;
    const int32_t result = All_LoadStringsFromFile(name, &lines, kind, &report);
    ::setrlimit(RLIMIT_DATA, &saved);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(report.ErrorMessage, u"ファイルが大きすぎるため、読み込むメモリが足りません。");
    EXPECT_EQ(lines.Items(), (AString{u"old"}));
}

// A file past the size limit is refused before a byte of it is read (a 2.5 GB file of NULs, read,
// took minutes and 15 GB), in words that name the limit and the file's size; the read ahead at
// start leaves it alone too. The limit is 2 GB, less on a machine with less than 40 GB of memory.
TEST_F(AllFileText, FileOverTheSizeLimitIsRefusedUnread) {
    struct Row {
        int64_t Physical, Limit;
    };
    for (const Row& r : {Row{0, 2000000000}, Row{64LL << 30, 2000000000}, Row{24LL << 30, 1200000000},
                         Row{4LL << 30, 200000000}, Row{1LL << 30, 100000000}})
        EXPECT_EQ(All_TextFileSizeLimitFor(r.Physical), r.Limit) << r.Physical;
    EXPECT_EQ(All_TextFileSizeLimit(), All_TextFileSizeLimitFor(PhysicalMemoryBytes()));
    EXPECT_EQ(All_TextFileTooBigMessage(1999999999, 2000000000), u"");
    EXPECT_EQ(All_TextFileTooBigMessage(2621440000, 2000000000),
              u"ファイルのサイズが 2GB を超えているため開くことができません。\r\n（このファイルは 2.6GB です。）");
    EXPECT_EQ(All_TextFileTooBigMessage(1500000000, 1200000000),
              u"ファイルのサイズが 1.2GB を超えているため開くことができません。\r\n（このファイルは 1.5GB "
              u"です。このコンピューターのメモリで開ける大きさは 1.2GB 未満です。）");
    EXPECT_NE(All_TextFileTooBigMessage(250000000, 200000000).find(u"250MB"), String::npos);

    const String name = Put(u"huge.txt", Bytes("x"));
    const int64_t size = 2500LL * 1024 * 1024;
    std::filesystem::resize_file(StringToUtf8(name), size);  // sparse: no disk used
    TStringList lines({u"old"});
    {
        // A load that read it anyway would end on this limit, not fill the machine.
        const TDataBound Bound(512 << 20);
        All_PreloadStringsFromFile(name);
        for (const TEncodeKind given : {etResearch, etUTF8N, etSJIS}) {
            TEncodeKind kind = given;
            RTextFileReport report;
            const int32_t result = All_LoadStringsFromFile(name, &lines, kind, &report);
            EXPECT_EQ(result, 2) << given;
            EXPECT_EQ(report.ErrorMessage, All_TextFileTooBigMessage(size));
            EXPECT_NE(report.ErrorMessage.find(u"2.6GB"), String::npos) << StringToUtf8(report.ErrorMessage);
        }
    }
    EXPECT_EQ(lines.Items(), (AString{u"old"}));
    // A file below the limit reads as ever.
    const String normal = Put(u"small.txt", Bytes("一行目\r\n二行目"));
    TEncodeKind kind = etResearch;
    EXPECT_EQ(All_LoadStringsFromFile(normal, &lines, kind), 0);
    EXPECT_EQ(lines.Items(), (AString{u"一行目", u"二行目"}));
}

// A bound of memory for one document that a test sets, put back when it ends.
struct TMemoryBound {
    explicit TMemoryBound(int64_t Bytes) { All_SetTextFileMemoryBound(Bytes); }
    ~TMemoryBound() { All_SetTextFileMemoryBound(0); }
};

// The lines counted from a file's bytes, before it is read, are those the load makes: CR LF, a
// lone LF and a lone CR each end a line, a CR LF cut by the scan's pieces (256 KB) is one end,
// UTF-16 is counted in units (上 is 4E 0A: no line end), and text after the last end is a line.
TEST_F(AllFileText, LinesAreCountedAsTheLoadMakesThem) {
    const std::string piece(256 * 1024 - 1, 'a');
    struct Row {
        const char* Name;
        std::string Bytes;
        TEncodeKind Kind;
    };
    const std::u16string utf16 = u"上へ\r\n下\r\r\n\n終わり";
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    for (const char16_t c : utf16) {
        le += {char(c & 0xFF), char(c >> 8)};
        be += {char(c >> 8), char(c & 0xFF)};
    }
    const Row rows[] = {
        {"crlf", "a\r\nb\r\nc", etResearch},
        {"crlf at the end", "a\r\nb\r\n", etResearch},
        {"empty lines", std::string(2000, '\r') + "\n", etResearch},
        {"lone cr and lf", "a\rb\nc\r\rd\n\n", etResearch},
        {"cr lf across sixteen bytes", std::string(15, 'x') + "\r\n" + std::string(14, 'y') + "\r\r\n\n\r\r\n\r" +
                                           std::string(40, 'z') + "\r\n\r",
         etResearch},
        {"cr lf cut by a piece", piece + "\r\n" + piece + "\r" + "x", etResearch},
        {"shift-jis", "\x8F\xE3\x82\xD6\r\n\x89\xBA", etSJIS},
        {"utf-16 le", le, etResearch},
        {"utf-16 be", be, etResearch},
        {"utf-16 le named, no mark", le.substr(2), etUTF16LE},
        {"empty", "", etResearch},
    };
    for (const Row& r : rows) {
        const String name = PutQuickly(u"count.txt", r.Bytes);
        TStringList lines;
        TEncodeKind kind = r.Kind;
        ASSERT_EQ(All_LoadStringsFromFile(name, &lines, kind), 0) << r.Name;
        EXPECT_EQ(All_CountTextFileLines(name, r.Kind), lines.Count()) << r.Name;
    }
    EXPECT_EQ(All_CountTextFileLines(At(u"none.txt"), etResearch), -1);
}

// A file of many short lines costs far more than its bytes tell (5 MB of empty lines took 3 GB):
// one whose estimated cost reaches the memory bound is refused before its text is read, whatever
// reads it (a detected or a named encoding, the read ahead at start), in words that name the
// file and give its lines, its size, the memory it needs and the bound. A novel several times
// its size reads under the same bound.
TEST_F(AllFileText, FileOfTooManyLinesIsRefusedUnreadWithItsFigures) {
    EXPECT_EQ(All_TextFileMemoryBound(), All_TextFileSizeLimit() * 10);
    EXPECT_EQ(All_TextFileTooManyLinesMessage(u"/d/a.txt", 40000000, 100000, 12000000000), u"");
    EXPECT_EQ(All_TextFileTooManyLinesMessage(u"/d/空行.txt", 40000000, 20000000, 10000000000),
              u"「空行.txt」は行数が多すぎるため開くことができません。\r\n（このファイルは 20,000,000 行、40MB "
              u"です。開くには約 14.2GB のメモリが要り、このコンピューターのメモリで一つの文書に使える 10GB "
              u"を超えます。）");

    const TMemoryBound Bound(50000000);
    std::string empty;
    for (int i = 0; i < 200000; ++i) empty += "\r\n";
    const String name = PutQuickly(u"空行.txt", empty);
    const String expected = All_TextFileTooManyLinesMessage(name, 400000, 200000, 50000000);
    ASSERT_NE(expected, u"");
    EXPECT_NE(expected.find(u"200,000 行、400KB"), String::npos) << StringToUtf8(expected);
    TStringList lines({u"old"});
    All_PreloadStringsFromFile(name);
    for (const TEncodeKind given : {etResearch, etUTF8N, etSJIS}) {
        TEncodeKind kind = given;
        RTextFileReport report;
        EXPECT_EQ(All_LoadStringsFromFile(name, &lines, kind, &report), 2) << given;
        EXPECT_EQ(report.ErrorMessage, expected) << given;
    }
    EXPECT_EQ(All_TextFileTooManyLinesMessage(name, etResearch), expected);
    EXPECT_EQ(lines.Items(), (AString{u"old"}));

    const std::filesystem::path novel = std::filesystem::path(VELLUMO_CORPUS) / "aozora/wagahaiwa_nekodearu.txt";
    if (!std::filesystem::exists(novel)) GTEST_SKIP() << "no corpus";
    const String novelName = Utf8ToString(novel.string());
    EXPECT_EQ(All_TextFileTooManyLinesMessage(novelName, etResearch), u"");
    TEncodeKind kind = etResearch;
    EXPECT_EQ(All_LoadStringsFromFile(novelName, &lines, kind), 0);
    EXPECT_GT(lines.Count(), 2000);
}

namespace {

// How many events of an inotify watch match Mask: those there now or, when none is, the first
// that come within Ms.
int Events(int Watch, uint32_t Mask, int Ms) {
    int Count = 0;
    alignas(inotify_event) char Buffer[4096];
    pollfd P{Watch, POLLIN, 0};
    while (::poll(&P, 1, Count > 0 ? 0 : Ms) > 0) {
        const ssize_t N = ::read(Watch, Buffer, sizeof Buffer);
        if (N <= 0) break;
        for (char* E = Buffer; E < Buffer + N; E += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(E)->len)
            Count += (reinterpret_cast<inotify_event*>(E)->mask & Mask) != 0;
    }
    return Count;
}

}  // namespace

// A document read ahead of its load: the first load of that very file takes the read and gives
// exactly what a read gives (lines, kind and the bad bytes' report) without opening the file
// again, also after loads of other files. A file rewritten after the read, a named encoding, or
// a file a killed save left torn (the read ahead saw the torn text) is read anew, the torn one
// after its whole old text is put back.
TEST_F(AllFileText, APreloadServesTheFirstLoadOfItsFileOnlyAsAReadWould) {
    const std::string Text = "吾輩は猫である。\r\n名前はまだ無い。\xff\r\n\r\nどこで生れたかとんと見当がつかぬ。\r\n";
    // The same size, other bytes: only the change times tell.
    std::string Changed = Text;
    Changed[0] = 'X';
    const pid_t Gone = ::fork();
    if (Gone == 0) ::_exit(0);
    ::waitpid(Gone, nullptr, 0);
    enum TChange { chNone, chRewritten, chNamedKind, chTorn };
    for (const TChange Change : {chNone, chRewritten, chNamedKind, chTorn}) {
        SCOPED_TRACE(Change);
        const String Name = PutQuickly(u"preload.txt", Text);
        std::string Backup;
        if (Change == chTorn) {
            // The copy a killed in-place save left, and the start of its new text over the old.
            struct stat St {};
            ASSERT_EQ(::stat(StringToUtf8(Name).c_str(), &St), 0);
            Backup = StringToUtf8(At(u".preload.txt.~vlbak")) + std::to_string(Gone) + "-" + std::to_string(St.st_ino);
            WriteAll(Backup, Text);
            std::fstream(StringToUtf8(Name), std::ios::binary | std::ios::in | std::ios::out) << "NEW line\r\n";
        }
        // Opens and closes of the file from here on.
        const int Watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(Watch, 0);
        ASSERT_GE(::inotify_add_watch(Watch, StringToUtf8(Name).c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
        All_PreloadStringsFromFile(Name);
        // Once the read ahead has closed the file, every open is a load's.
        ASSERT_GT(Events(Watch, IN_CLOSE_NOWRITE, 10000), 0);
        const TEncodeKind Asked = Change == chNamedKind ? etUTF8N : etResearch;
        // What a read gives, from another file (a load of it leaves the read ahead alone).
        const String Other = PutQuickly(u"other.txt", Change == chRewritten ? Changed : Text);
        TStringList Expected;
        TEncodeKind ExpectedKind = Asked;
        RTextFileReport ExpectedReport;
        const int32_t ExpectedResult = All_LoadStringsFromFile(Other, &Expected, ExpectedKind, &ExpectedReport);
        ASSERT_EQ(ExpectedResult, 0);
        if (Change == chRewritten) PutQuickly(u"preload.txt", Changed);

        TStringList Got({u"before"});
        TEncodeKind Kind = Asked;
        RTextFileReport Report;
        EXPECT_EQ(All_LoadStringsFromFile(Name, &Got, Kind, &Report), ExpectedResult);
        EXPECT_EQ(Got.Items(), Expected.Items());
        EXPECT_EQ(Kind, ExpectedKind);
        EXPECT_EQ(Report.InvalidByteCount, ExpectedReport.InvalidByteCount);
        EXPECT_GT(Report.InvalidByteCount, 0);
        if (Change == chTorn) {
            EXPECT_EQ(ReadAll(StringToUtf8(Name)), Text);
            EXPECT_FALSE(FileExists(Utf8ToString(Backup)));
        }
        const int Opens = Events(Watch, IN_OPEN, 0);
        ::close(Watch);
        if (Change == chNone) EXPECT_EQ(Opens, 0) << "the read ahead serves the load: the file is not opened again";
        else EXPECT_GT(Opens, 0);
    }
}
