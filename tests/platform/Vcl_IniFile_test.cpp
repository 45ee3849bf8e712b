#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "TestFiles.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

TBytes Utf16LeWithBom(const String& text) {
    TBytes b{0xFF, 0xFE};
    for (Char c : text) {
        b.push_back(static_cast<uint8_t>(c & 0xFF));
        b.push_back(static_cast<uint8_t>(c >> 8));
    }
    return b;
}

class VclIniFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder.path.empty()); }
    const TempFolder folder{"vellumo-ini-"};
    const String dir = folder.Name();
    const String name = dir + u"/設定.ini";
};

}  // namespace

TEST_F(VclIniFile, WritesUtf16WithBomInOrderAndReadsBack) {
    {
        TMemIniFile ini(name);
        ini.WriteString(u"Option", u"StyleName", u"標準");
        ini.WriteInteger(u"Option", u"Width", -42);
        ini.WriteBool(u"Option", u"Visible", true);
        ini.WriteString(u"/home/a/原稿.txt", u"Comment", u"𠮟る");
        ini.WriteString(u"OPTION", u"stylename", u"縦書き");  // same key: keeps its place
        ASSERT_TRUE(ini.UpdateFile());
    }
    TBytes bytes;
    ASSERT_TRUE(ReadFileBytes(name, bytes));
    EXPECT_EQ(bytes, Utf16LeWithBom(
        u"[Option]\r\nStyleName=縦書き\r\nWidth=-42\r\nVisible=1\r\n\r\n"
        u"[/home/a/原稿.txt]\r\nComment=𠮟る\r\n\r\n"));

    TMemIniFile back(name);
    EXPECT_EQ(back.ReadString(u"option", u"STYLENAME", u"x"), u"縦書き");
    EXPECT_EQ(back.ReadInteger(u"Option", u"Width", 0), -42);
    EXPECT_TRUE(back.ReadBool(u"Option", u"Visible", false));
    EXPECT_EQ(back.ReadString(u"/home/a/原稿.txt", u"comment", u""), u"𠮟る");
    EXPECT_EQ(back.ReadString(u"/home/a/原稿.TXT", u"comment", u"d"), u"𠮟る")
        << "ASCII case is ignored in section names";
}

TEST_F(VclIniFile, ReadingDefaultsAndNumbers) {
    ASSERT_TRUE(WriteFileAtomic(name, Bytes(
        "; comment\r\nstray=before any section\r\n[S]\r\n  Key  =  value with  blanks  \r\n"
        "Empty=\r\nNum=12x\r\nBool=2\r\nZero=0\r\nno pair line\r\nKey=second\r\n[ Other ]\r\n")));
    TMemIniFile ini(name);
    EXPECT_EQ(ini.ReadString(u"S", u"Key", u""), u"value with  blanks");
    EXPECT_EQ(ini.ReadString(u"S", u"Empty", u"def"), u"") << "present but empty is not missing";
    EXPECT_EQ(ini.ReadString(u"S", u"Missing", u"def"), u"def");
    EXPECT_EQ(ini.ReadString(u"Nowhere", u"Key", u"def"), u"def");
    EXPECT_EQ(ini.ReadString(u"", u"stray", u"def"), u"def");
    EXPECT_EQ(ini.ReadInteger(u"S", u"Num", 7), 7);
    EXPECT_EQ(ini.ReadInteger(u"S", u"Missing", 7), 7);
    EXPECT_TRUE(ini.ReadBool(u"S", u"Bool", false));
    EXPECT_FALSE(ini.ReadBool(u"S", u"Zero", true));
    EXPECT_TRUE(ini.ReadBool(u"S", u"Num", true)) << "no integer: the default";

    TStringList keys;
    ini.ReadSection(u"s", keys);
    EXPECT_EQ(keys.Items(), (AString{u"Key", u"Empty", u"Num", u"Bool", u"Zero", u"Key"}));
    ini.ReadSections(keys);
    EXPECT_EQ(keys.Items(), (AString{u"S", u"Other"}));
    ini.ReadSectionValues(u"S", keys);
    EXPECT_EQ(keys[0], u"Key=value with  blanks");
    EXPECT_EQ(keys[5], u"no pair line");
    EXPECT_TRUE(ini.SectionExists(u"S"));
    EXPECT_FALSE(ini.SectionExists(u"Other")) << "a section without keys";
    EXPECT_TRUE(ini.ValueExists(u"S", u"EMPTY"));
    EXPECT_FALSE(ini.ValueExists(u"S", u"no pair line"));
}

TEST_F(VclIniFile, EraseDeleteAndRewrite) {
    TMemIniFile ini(name);
    for (const String s : {u"A", u"B", u"C"}) {
        ini.WriteString(s, u"1", s + u"1");
        ini.WriteString(s, u"2", s + u"2");
    }
    ini.EraseSection(u"b");
    ini.DeleteKey(u"A", u"1");
    ini.DeleteKey(u"A", u"missing");
    ini.WriteString(u"A", u"1", u"again");  // a deleted key comes back at the end
    ini.WriteString(u"c", u"3", u"C3");
    EXPECT_EQ(ini.FileText(), u"[A]\r\n2=A2\r\n1=again\r\n\r\n[C]\r\n1=C1\r\n2=C2\r\n3=C3\r\n\r\n");
    EXPECT_FALSE(ini.SectionExists(u"B"));
    EXPECT_EQ(ini.ReadString(u"C", u"1", u""), u"C1");
    ini.Clear();
    EXPECT_EQ(ini.FileText(), u"");
}

// A text with line breaks must come back whole and must not become keys of its own; blanks
// and tabs at either end survive the trimming of lines on reading.
TEST_F(VclIniFile, LineBreaksInValuesAndNamesRoundTrip) {
    const String values[] = {
        u"line 1\r\nline 2\r\n[Injected]\r\nKey=evil",
        u"\\*looks like the marker",
        u"a\\b\nc\rd\\",
        u"C:\\Users\\a\\原稿.txt",
        u" 第",
        u"章 ",
        u"\t  ",
        u" ",
    };
    {
        TMemIniFile ini(name);
        for (size_t i = 0; i < std::size(values); ++i)
            ini.WriteString(u"S", IntToStr(static_cast<int64_t>(i)), values[i]);
        ini.WriteString(u"/odd\nfolder/x.txt", u"k", u"v");
        ASSERT_TRUE(ini.UpdateFile());
    }
    TMemIniFile back(name);
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(back.ReadString(u"S", IntToStr(static_cast<int64_t>(i)), u""), values[i]) << i;
    EXPECT_FALSE(back.SectionExists(u"Injected"));
    EXPECT_EQ(back.ReadString(u"/odd\nfolder/x.txt", u"k", u""), u"v");
    TStringList sections;
    back.ReadSections(sections);
    EXPECT_EQ(sections.Count(), 2);
}

// Any section, key and value reads back as written, whatever the line form would make of it.
TEST_F(VclIniFile, EveryNameAndValueRoundTrips) {
    const struct {
        String Section, Key, Value;
    } rows[] = {
        {u"S", u"\x01lead", u"\x1Ftrail\x07"},
        {u"S", u"ctl\x02", String(1, u'\0') + u"nul"},
        {u"S", u"a=b", u"=c="},
        {u"S", u";not a comment", u";v"},
        {u"S", u"[Injected", u"x]"},
        {u"S", u"[Whole]", u""},
        {u"S", u"=", u"\\u0041"},
        {u"S", u"\\*k", u"\\u00"},
        {u"S", u"", u"empty key"},
        {u"\x03sec\x04", u"k", u"v"},
        {u"", u"k", u"in a section without name"},
        {u" sec ", u" k ", u" v "},
        {u"a]b", u"k", u"\r"},
    };
    {
        TMemIniFile ini(name);
        for (const auto& r : rows) ini.WriteString(r.Section, r.Key, r.Value);
        ASSERT_TRUE(ini.UpdateFile());
    }
    TMemIniFile back(name);
    for (const auto& r : rows) {
        SCOPED_TRACE(StringToUtf8(r.Key));
        EXPECT_TRUE(back.ValueExists(r.Section, r.Key));
        EXPECT_EQ(back.ReadString(r.Section, r.Key, u"?"), r.Value);
    }
    TStringList sections;
    back.ReadSections(sections);
    EXPECT_EQ(sections.Items(), (AString{u"S", u"\x03sec\x04", u"", u" sec ", u"a]b"}));
    TStringList keys;
    back.ReadSection(u"S", keys);
    EXPECT_EQ(keys.Count(), 9) << "no key became a section or a comment";
}

// Files written before the escape took control characters and "=" read exactly as they did.
TEST_F(VclIniFile, OlderTextsReadAsBefore) {
    const struct {
        const char16_t* Line;  // one line of section [S]
        const char16_t* Key;
        const char16_t* Value;
    } rows[] = {
        {u"k=\\*a\\\\b\\nc\\s", u"k", u"a\\b\nc "},
        {u"k=\\*\\tx\\q", u"k", u"\txq"},
        {u"k=\\*\\u12", u"k", u"u12"},
        {u"k=\\u0041", u"k", u"\\u0041"},
        {u"k=C:\\u0041\\x", u"k", u"C:\\u0041\\x"},
        {u"\\*a\\sb=v", u"a b", u"v"},
        {u"k = a=b ", u"k", u"a=b"},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(WriteFileAtomic(name, Bytes("[S]\r\n" + StringToUtf8(r.Line) + "\r\n")));
        TMemIniFile ini(name);
        EXPECT_EQ(ini.ReadString(u"S", r.Key, u"?"), r.Value) << StringToUtf8(r.Line);
    }
}

// Deleting keys leaves no trace: the remaining keys keep their order, a file holding a key twice
// reads the second once the first is deleted, and many deletes and rewrites keep every key.
TEST_F(VclIniFile, DeletesKeepTheKeyIndexValid) {
    ASSERT_TRUE(WriteFileAtomic(name, Bytes("[S]\r\nk=first\r\nm=1\r\nK=second\r\n")));
    TMemIniFile ini(name);
    ini.DeleteKey(u"S", u"k");
    EXPECT_EQ(ini.ReadString(u"S", u"k", u"?"), u"second");
    ini.DeleteKey(u"S", u"K");
    EXPECT_FALSE(ini.ValueExists(u"S", u"k"));
    EXPECT_TRUE(ini.SectionExists(u"S"));
    ini.DeleteKey(u"S", u"m");
    EXPECT_FALSE(ini.SectionExists(u"S")) << "no keys left";

    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 500; ++i) {
            const String key = u"Key" + IntToStr(i);
            ini.DeleteKey(u"S", key);
            ini.WriteString(u"S", key, IntToStr(round * 1000 + i));
        }
    TStringList keys;
    ini.ReadSection(u"S", keys);
    ASSERT_EQ(keys.Count(), 500);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(keys[i], u"Key" + IntToStr(i));
        EXPECT_EQ(ini.ReadString(u"S", u"Key" + IntToStr(i), u"?"), IntToStr(2000 + i));
    }
    ini.DeleteKey(u"S", u"Key0");
    ini.WriteString(u"S", u"Key0", u"last");
    ini.ReadSection(u"S", keys);
    EXPECT_EQ(keys[499], u"Key0");
    EXPECT_EQ(ini.FileText().find(u"Key0=2000"), String::npos);
}

TEST_F(VclIniFile, ReadsUtf8AndLegacyFilesAndKeepsTheOldFileOnFailure) {
    const std::pair<TBytes, const char16_t*> files[] = {
        {Bytes("\xEF\xBB\xBF[S]\r\nk=\xE7\xB8\xA6\r\n"), u"縦"},        // UTF-8 with mark
        {Bytes("[S]\nk=\xE7\xB8\xA6\n"), u"縦"},                           // UTF-8 without mark
        {Bytes("[S]\r\nk=\x8F\x63\r\n"), u"縦"},                          // CP932
        {TBytes{0xFE, 0xFF, 0, '[', 0, 'S', 0, ']', 0, '\n', 0, 'k', 0, '=', 0x7E, 0x26}, u"縦"},
    };
    for (const auto& [bytes, expected] : files) {
        ASSERT_TRUE(WriteFileAtomic(name, bytes));
        TMemIniFile ini(name);
        EXPECT_EQ(ini.ReadString(u"S", u"k", u"?"), expected);
    }
    TMemIniFile missing(dir + u"/none.ini");
    EXPECT_EQ(missing.ReadString(u"S", u"k", u"d"), u"d");

    TMemIniFile ini(name);
    ini.WriteString(u"S", u"k", u"new");
    ASSERT_TRUE(ForceFolders(dir + u"/asfolder.ini"));
    TMemIniFile blocked(dir + u"/asfolder.ini");
    blocked.WriteString(u"S", u"k", u"v");
    EXPECT_FALSE(blocked.UpdateFile());
    EXPECT_TRUE(DirectoryExists(dir + u"/asfolder.ini"));
}

// Whatever stands under the name, reading returns at once with an empty object and the reason;
// nothing in place of the file is changed by reading it.
TEST_F(VclIniFile, ReadsRegularFilesOnlyAndWithinTheSizeBound) {
    const std::string path = StringToUtf8(name);
    const struct {
        const char* Case;
        std::function<void()> Make;
        TIniLoadResult Result;
        int64_t MaxBytes;
    } rows[] = {
        {"missing", [] {}, ilMissing, IniFileMaxBytes},
        {"regular", [&] { WriteAll(path, "[A]\nB=1\n"); }, ilOk, IniFileMaxBytes},
        {"FIFO without a writer", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, ilNotRegular, IniFileMaxBytes},
        {"link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }, ilNotRegular,
         IniFileMaxBytes},
        {"folder", [&] { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }, ilNotRegular, IniFileMaxBytes},
        {"over the bound", [&] { WriteAll(path, "[A]\nB=12345\n"); }, ilTooBig, 8},
        {"at the bound", [&] { WriteAll(path, "[A]\nB=1\n"); }, ilOk, 8},
        {"too many lines", [&] { WriteAll(path, "[A]\n" + std::string(IniFileMaxLines, '\n')); }, ilTooBig,
         IniFileMaxBytes},
        {"larger than the default bound",
         [&] { ASSERT_EQ(::truncate((WriteAll(path, "[A]\n"), path.c_str()), IniFileMaxBytes + 1), 0); }, ilTooBig,
         IniFileMaxBytes},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        row.Make();
        struct stat before {};
        const bool existed = ::lstat(path.c_str(), &before) == 0;
        {
            TMemIniFile ini(name, row.MaxBytes);
            EXPECT_EQ(ini.LoadResult(), row.Result);
            EXPECT_EQ(ini.LoadFailed(), row.Result != ilOk && row.Result != ilMissing);
            EXPECT_EQ(ini.SectionExists(u"A"), row.Result == ilOk);
        }
        struct stat after {};
        EXPECT_EQ(::lstat(path.c_str(), &after) == 0, existed);
        if (existed) {
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
        ::unlink(path.c_str());
        ::rmdir(path.c_str());
    }
}

// A file written past what a load takes would come back unreadable: the write fails with EFBIG
// and the old file stays; at the bound it is written and reads back.
TEST_F(VclIniFile, WritesNoFileItsReaderWouldRefuse) {
    WriteAll(StringToUtf8(name), "[A]\nB=old\n");
    const int64_t AtTheBound = 2 + 2 * static_cast<int64_t>(String(u"[A]\r\nB=123456\r\n\r\n").size());
    const struct {
        const char* Case;
        String Value;
        bool Written;
    } rows[] = {{"at the bound", u"123456", true}, {"one character past it", u"1234567", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        TMemIniFile ini(name, AtTheBound);
        const String Before = TMemIniFile(name).ReadString(u"A", u"B", u"");
        ini.WriteString(u"A", u"B", row.Value);
        int error = 0;
        EXPECT_EQ(ini.UpdateFile(&error), row.Written);
        EXPECT_EQ(error, row.Written ? 0 : EFBIG);
        TMemIniFile read(name, AtTheBound);
        EXPECT_EQ(read.LoadResult(), ilOk);
        EXPECT_EQ(read.ReadString(u"A", u"B", u""), row.Written ? row.Value : Before);
    }
}

TEST_F(VclIniFile, AFileThatMayBeWrittenButNotReadIsAFailedLoad) {
    const std::string path = StringToUtf8(name);
    WriteAll(path, "[A]\nB=1\n");
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    ASSERT_TRUE(AsOrdinaryUser::Own(path) && AsOrdinaryUser::Own(folder.path));
    AsOrdinaryUser user;
    TMemIniFile ini(name);
    EXPECT_EQ(ini.LoadResult(), ilNoPermission);
    EXPECT_TRUE(ini.LoadFailed());
    EXPECT_FALSE(ini.SectionExists(u"A"));
}

// Sections are read from the file's text only when first used, and a section's keys only as
// far as a look-up needs: whatever is used first, every read and the written text are those of
// the whole file read at once. The fixture holds lines before any section, a comment, a section
// in two pieces, a key twice (in other case), a line without "=", a key in two sections, CRLF,
// LF and CR line ends, a section without keys and no final line break.
TEST_F(VclIniFile, ReadsAndWritesTheSameWhateverIsUsedFirst) {
    const String text =
        u"orphan=1\n; note\r\n[A]\r\nk=a1\n K = a2 \r\nplain line\n[b]\nk=b1\r[Empty]\nno pair\n"
        u"[a]\nx=ax\n[Hist]\n1=one\n2=two\n1=dup";
    const String whole =
        u"[A]\r\nk=a1\r\nK=a2\r\nplain line\r\nx=ax\r\n\r\n[b]\r\nk=b1\r\n\r\n[Empty]\r\nno pair\r\n\r\n"
        u"[Hist]\r\n1=one\r\n2=two\r\n1=dup\r\n\r\n";
    struct Case {
        const char* What;
        std::function<void(TMemIniFile&)> First;
        String Expected;  // the file's text afterwards
    };
    const Case cases[] = {
        {"untouched", [](TMemIniFile&) {}, whole},
        {"first key of a long section read", [](TMemIniFile& ini) { EXPECT_EQ(ini.ReadString(u"Hist", u"1", u""), u"one"); },
         whole},
        {"a key found early rewritten",
         [](TMemIniFile& ini) {
             EXPECT_TRUE(ini.ValueExists(u"hist", u"1"));
             ini.WriteString(u"Hist", u"2", u"TWO");
         },
         u"[A]\r\nk=a1\r\nK=a2\r\nplain line\r\nx=ax\r\n\r\n[b]\r\nk=b1\r\n\r\n[Empty]\r\nno pair\r\n\r\n"
         u"[Hist]\r\n1=one\r\n2=TWO\r\n1=dup\r\n\r\n"},
        {"the first of a key twice deleted",
         [](TMemIniFile& ini) {
             ini.DeleteKey(u"Hist", u"1");
             EXPECT_EQ(ini.ReadString(u"Hist", u"1", u""), u"dup");
             ini.DeleteKey(u"A", u"K");
             EXPECT_EQ(ini.ReadString(u"a", u"k", u""), u"a2");
         },
         u"[A]\r\nK=a2\r\nplain line\r\nx=ax\r\n\r\n[b]\r\nk=b1\r\n\r\n[Empty]\r\nno pair\r\n\r\n"
         u"[Hist]\r\n2=two\r\n1=dup\r\n\r\n"},
        {"a key added after others were written",
         [](TMemIniFile& ini) {
             ini.WriteString(u"New", u"n", u"1");
             ini.WriteString(u"Hist", u"3", u"three");
             ini.WriteString(u"A", u"k", u"A1");
             EXPECT_EQ(ini.ReadString(u"A", u"x", u""), u"ax") << "the section's second piece";
             EXPECT_EQ(ini.ReadString(u"b", u"k", u""), u"b1") << "the same key in another section";
         },
         u"[A]\r\nk=A1\r\nK=a2\r\nplain line\r\nx=ax\r\n\r\n[b]\r\nk=b1\r\n\r\n[Empty]\r\nno pair\r\n\r\n"
         u"[Hist]\r\n1=one\r\n2=two\r\n1=dup\r\n3=three\r\n\r\n[New]\r\nn=1\r\n\r\n"},
        {"sections erased and listed",
         [](TMemIniFile& ini) {
             EXPECT_FALSE(ini.SectionExists(u"Empty"));
             EXPECT_TRUE(ini.SectionExists(u"HIST"));
             ini.EraseSection(u"B");
             TStringList names;
             ini.ReadSections(names);
             EXPECT_EQ(names.Items(), (std::vector<String>{u"A", u"Empty", u"Hist"}));
             ini.ReadSectionValues(u"a", names);
             EXPECT_EQ(names.Items(), (std::vector<String>{u"k=a1", u"K=a2", u"plain line", u"x=ax"}));
             ini.ReadSection(u"Hist", names);
             EXPECT_EQ(names.Items(), (std::vector<String>{u"1", u"2", u"1"}));
         },
         u"[A]\r\nk=a1\r\nK=a2\r\nplain line\r\nx=ax\r\n\r\n[Empty]\r\nno pair\r\n\r\n"
         u"[Hist]\r\n1=one\r\n2=two\r\n1=dup\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TMemIniFile ini(name);
        ini.SetFileText(text);
        c.First(ini);
        EXPECT_EQ(ini.FileText(), c.Expected);
    }
    // Through the file: an untouched file is written back as the whole text above.
    ASSERT_TRUE(WriteFileAtomic(name, Utf16LeWithBom(text)));
    {
        const TMemIniFile ini(name);
        EXPECT_EQ(ini.ReadString(u"Hist", u"2", u""), u"two");
        ASSERT_TRUE(ini.UpdateFile());
    }
    TBytes bytes;
    ASSERT_TRUE(ReadFileBytes(name, bytes));
    EXPECT_EQ(bytes, Utf16LeWithBom(whole));
}

// UTF-8 files are kept as bytes and decoded a line at a time: the text read is the file decoded
// whole, whatever stands at a line's start, past the first 64 KiB or at the file's end.
TEST_F(VclIniFile, Utf8FilesReadAsDecodedWhole) {
    const std::string longValue = [] {
        std::string s;
        for (int i = 0; i < 30000; ++i) s += "\xE7\xB8\xA6";
        return s;
    }();
    const std::pair<std::string, String> files[] = {
        {"\xEF\xBB\xBF\xEF\xBB\xBF[S]\nk=v", u"[S]\r\nk=v\r\n\r\n"},  // the decoder drops a second mark
        {"[S]\n\xEF\xBB\xBFk=v\n\xEF\xBB\xBF[T]\n", u"[S]\r\n\uFEFFk=v\r\n\uFEFF[T]\r\n\r\n"},
        {"[\xE7\xB8\xA6]\nk=\xE7\xB8", u"[\u90B5\uFF66]\r\nk=\u90B5\r\n\r\n"},  // cut short: CP932
        {"\xEF\xBB\xBF[S]\nk=\x8F\x63\n", u"[S]\r\nk=\uFFFDc\r\n\r\n"},  // marked but invalid
        {"[S]\nk=" + longValue + "\n", u"[S]\r\nk=" + String(30000, u'縦') + u"\r\n\r\n"},
        {"[S]\nk=" + std::string(70000, 'a') + "\nx=\x8F\x63\n",  // CP932 past the first 64 KiB
         u"[S]\r\nk=" + String(70000, u'a') + u"\r\nx=縦\r\n\r\n"},
    };
    for (const auto& [bytes, expected] : files) {
        SCOPED_TRACE(bytes.substr(0, 24));
        ASSERT_TRUE(WriteFileAtomic(name, Bytes(bytes)));
        const TMemIniFile ini(name);
        EXPECT_EQ(ini.FileText(), expected);
    }
}

// UTF-16 LE files (as this program writes them) are kept as bytes too: a second mark, a U+FEFF
// at a line's start, an unpaired surrogate and an odd last byte read as when decoded whole.
TEST_F(VclIniFile, Utf16FilesReadAsDecodedWhole) {
    const std::pair<TBytes, String> files[] = {
        {Utf16LeWithBom(u"\uFEFF[S]\nk=v"), u"[S]\r\nk=v\r\n\r\n"},
        {Utf16LeWithBom(u"[S]\r\n\uFEFFk=\xD800v\n[\xDC00]\nx=y"), u"[S]\r\n\uFEFFk=\xD800v\r\n\r\n[\xDC00]\r\nx=y\r\n\r\n"},
        {[] {
             TBytes b = Utf16LeWithBom(u"[S]\nk=v");
             b.push_back('A');
             return b;
         }(),
         u"[S]\r\nk=v\uFFFD\r\n\r\n"},
    };
    for (const auto& [bytes, expected] : files) {
        ASSERT_TRUE(WriteFileAtomic(name, bytes));
        const TMemIniFile ini(name);
        EXPECT_EQ(ini.FileText(), expected);
    }
}
