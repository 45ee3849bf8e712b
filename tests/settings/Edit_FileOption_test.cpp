#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>
#include <string>

#include "TestFiles.h"
#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "document/Edit_TextFile.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"

namespace {

class EditFileOption : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        option.FileOptionPath = dir + u"FileOption/";
        SetAppOption(&option);
    }
    void TearDown() override { SetAppOption(nullptr); }
    const TempFolder folder{"vellumo-fileoption-"};
    const String dir = folder.Name() + u"/";
    TAppOption option;
};

}  // namespace

TEST_F(EditFileOption, FirstWriteMakesTheFileNamedByTheDocumentId) {
    const String doc = dir + u"原稿.txt";
    TEditFileOption o;
    o.SetOwnerFileNameWithPathWithExt(doc);
    EXPECT_FALSE(o.IniFileExists());
    EXPECT_TRUE(DirectoryExists(dir + u"FileOption"));
    const String expected = dir + u"FileOption/" + All_DocumentIdText(doc) + u"_原稿.ini";
    EXPECT_EQ(o.OptionFileNameWithPathWithExt(), expected);
    EXPECT_FALSE(FileExists(expected));

    // Every option at its default: the file holds no section.
    ASSERT_TRUE(o.WriteIniFileOption());
    ASSERT_TRUE(FileExists(expected));
    {
        TMemIniFile ini(expected);
        EXPECT_FALSE(ini.SectionExists(doc));
    }

    o.DocumentTitle = u"吾輩は猫である";
    ASSERT_TRUE(o.WriteIniFileOption());
    TMemIniFile ini(expected);
    EXPECT_EQ(ini.ReadString(doc, u"DocumentTitle", u""), u"吾輩は猫である");
    EXPECT_FALSE(ini.ValueExists(doc, u"ScenarioPageTime"));  // defaults are not written
}

TEST_F(EditFileOption, EveryOptionReadsBackAsWritten) {
    const String doc = dir + u"a.txt";
    {
        TEditFileOption o;
        o.SetOwnerFileNameWithPathWithExt(doc);
        o.AutoSave = true;
        o.EncodeKind = etEUCJP;
        o.FileStyleName = u"原稿用紙";
        o.DocumentWriterName = u"夏目";
        o.DocumentGenre = u"小説";
        o.DocumentNumbering = u"第一話";
        o.DocumentDeadlineCharCount = 4000;
        o.DocumentDeadlinePaperCount = 10.5f;
        o.DocumentDeadlineDaihonPageCount = 0.7f;
        o.DocumentDeadlineScenarioTime = 30;
        o.ScenarioPageTime = 55;
        o.ScenarioTitleTime = 0;
        o.DocumentDeadlineGenkoPaperCount = 12.25f;
        o.DocumentDeadlineDate = {2025, 3, 31};
        o.DocumentDeadlineInputDate = {2025, 1, 2};
        o.Keyword()->SetText(u"猫\r\n名前, 無い\r\n");
        o.AddBookmark(10);
        o.AddBookmark(3);
        o.SidebarVisibleOfFile = true;
        o.SidebarKindOfFile = sbBookmark;
        o.Comment = u"一行目\r\n二行目";
        RWindowLayout layout;
        layout.ReflectLayout(1, 10, 20, 800, 600);
        o.SetWindowLayout(layout);
        o.DocumentLocation.StringNo = 12;
        o.DocumentLocation.ElementIndex = 5;
        o.DocumentLocation.ScrollLineVolume = 7;
        o.MadeByVellumo = true;
        o.IncFileUseCount();
        o.DocumentCreateDate = {2024, 12, 24};
        o.DocumentFirstLoadDate = {2024, 12, 25};
        o.AddDiffOldFileNameHistory(dir + u"old 1.txt");  // writes the file
    }
    TEditFileOption r;
    r.SetOwnerFileNameWithPathWithExt(doc);
    EXPECT_TRUE(r.IniFileExists());
    EXPECT_TRUE(r.AutoSave);
    EXPECT_EQ(r.EncodeKind, etEUCJP);
    EXPECT_EQ(r.FileStyleName, u"原稿用紙");
    EXPECT_EQ(r.DocumentWriterName, u"夏目");
    EXPECT_EQ(r.DocumentGenre, u"小説");
    EXPECT_EQ(r.DocumentNumbering, u"第一話");
    EXPECT_EQ(r.DocumentDeadlineCharCount, 4000);
    EXPECT_FLOAT_EQ(r.DocumentDeadlinePaperCount, 10.5f);
    EXPECT_FLOAT_EQ(r.DocumentDeadlineDaihonPageCount, 0.7f);
    EXPECT_FLOAT_EQ(r.DocumentDeadlineScenarioTime, 30);
    EXPECT_EQ(r.ScenarioPageTime, 55);
    EXPECT_EQ(r.ScenarioTitleTime, 0);
    EXPECT_FLOAT_EQ(r.DocumentDeadlineGenkoPaperCount, 12.25f);
    EXPECT_TRUE(r.DocumentDeadlineDate.Equal({2025, 3, 31}));
    EXPECT_TRUE(r.DocumentDeadlineInputDate.Equal({2025, 1, 2}));
    EXPECT_EQ(r.Keyword()->Items(), (AString{u"猫", u"名前, 無い"}));
    EXPECT_EQ(r.Bookmark()->Integers(), (AInteger{3, 10}));
    EXPECT_TRUE(r.SidebarVisibleOfFile);
    EXPECT_EQ(r.SidebarKindOfFile, sbBookmark);
    EXPECT_EQ(r.Comment, u"一行目\r\n二行目");
    EXPECT_EQ(r.WindowLayout().MonitorIndex, 1);
    EXPECT_EQ(r.WindowLayout().Width, 800);
    EXPECT_EQ(r.DocumentLocation.StringNo, 12);
    EXPECT_EQ(r.DocumentLocation.ElementIndex, 5);
    EXPECT_EQ(r.DocumentLocation.ScrollLineVolume, 7);
    EXPECT_TRUE(r.MadeByVellumo);
    EXPECT_EQ(r.FileUseCount, 1);
    EXPECT_TRUE(r.DocumentCreateDate.Equal({2024, 12, 24}));
    EXPECT_TRUE(r.DocumentFirstLoadDate.Equal({2024, 12, 25}));
    EXPECT_EQ(r.DiffOldFileNameHistory()->Items(), (AString{dir + u"old 1.txt"}));
    EXPECT_FALSE(r.EqualOptionBaseFileOption(oiAutoSave));
    EXPECT_TRUE(TEditFileOption().EqualOptionBaseFileOption(oiBookmark));
}

// Bookmarks go to their place by binary search; the list is the same as the plain "append, then
// sort everything" would give, also for a list read from a file in another order, and a number is
// looked up in it as a walk of the list finds it.
TEST_F(EditFileOption, BookmarksGoToTheirPlace) {
    auto Plain = [](AInteger List, int32_t StringNo) {
        if (StringNo < 0 || std::find(List.begin(), List.end(), StringNo) != List.end()) return List;
        List.push_back(StringNo);
        std::sort(List.begin(), List.end());
        return List;
    };
    struct RCase {
        const char16_t* Stored;  // the option file's text; empty for a new list
        AInteger Adds;
    };
    const RCase Cases[] = {
        {u"", {5, 1, 9, 1, 3, 12, 0, -4, 7, 9, 2, 100, 50}},
        {u"", {1, 2, 3, 4, 5}},
        {u"", {5, 4, 3, 2, 1}},
        {u"9,3,7", {7, 5, 1}},   // unsorted from the file: a number already there changes nothing
        {u"9,3,7", {4, 8}},      // the first new number sorts the list once
        {u"2,2,8", {2, 5}},      // duplicates of an old file are read once
    };
    for (const RCase& C : Cases) {
        TEditFileOption o;
        RValue Stored;
        Stored.Kind = 4;  // a text
        Stored.S = C.Stored;
        o.SetValue(oiBookmark, Stored);
        AInteger Expected = o.Bookmark()->Integers();
        for (int32_t N : C.Adds) {
            o.AddBookmark(N);
            Expected = Plain(Expected, N);
            EXPECT_EQ(o.Bookmark()->Integers(), Expected) << StringToUtf8(C.Stored) << " + " << N;
        }
        // The binary look-up finds what a walk of the list finds, numbers absent and beyond
        // either end included.
        for (int32_t N = -2; N <= 102; ++N)
            EXPECT_EQ(o.BookmarkIndexOf(N), o.Bookmark()->Find(N)) << StringToUtf8(C.Stored) << " ? " << N;
    }
}

// Bookmarks read from an option file (outside input) are ascending, each once, none negative,
// and, once the document's text is loaded, inside it: the analysis and the editor index the
// strings by them.
TEST_F(EditFileOption, BookmarksReadFromTheFileAreOrderedAndInsideTheText) {
    const struct {
        const char16_t* Stored;
        AInteger Read;    // from the option file
        AInteger Loaded;  // after the document of five strings was loaded
    } Rows[] = {
        {u"9,3,7,3", {3, 7, 9}, {3}},
        {u"-1,-2147483648,2", {2}, {2}},
        {u"abc,4,,x|y,0|a note", {0, 4}, {0, 4}},
        {u"2147483647,99999999999,5", {5, 2147483647}, {}},
        {u"4,3,2,1,0", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    };
    const String doc = dir + u"しおり.txt";
    WriteAll(StringToUtf8(doc), "1\n2\n3\n4\n5\n");
    for (const auto& Row : Rows) {
        SCOPED_TRACE(StringToUtf8(Row.Stored));
        TEditFileOption o;
        o.SetOwnerFileNameWithPathWithExt(doc);
        RValue Stored;
        Stored.Kind = 4;
        Stored.S = Row.Stored;
        o.SetValue(oiBookmark, Stored);
        EXPECT_EQ(o.Bookmark()->Integers(), Row.Read);
        // Through the option file and the document's load.
        ASSERT_TRUE(o.WriteIniFileOption());
        TEditTextFile File(nullptr);
        ASSERT_EQ(File.LoadFile(doc, etUTF8N), 0);
        EXPECT_EQ(File.Option()->Bookmark()->Integers(), Row.Loaded);
    }
}

// A write puts these options in the file whole, or fails with a message naming the file and the
// reason; the bookmarks of an earlier file never survive it unseen.
TEST_F(EditFileOption, AWriteReplacesTheFileOrSaysWhyNot) {
    std::vector<String> Messages;
    const EFailureMessage Saved = OnFailureMessage;
    OnFailureMessage = [&](const String& Mes) { Messages.push_back(Mes); };
    AInteger Order(200000);
    std::iota(Order.begin(), Order.end(), 0);
    std::shuffle(Order.begin(), Order.end(), std::mt19937(7));
    const AInteger Many(Order.begin(), Order.begin() + 100000);
    const AInteger Few(Order.begin(), Order.begin() + 10000);
    auto Sorted = [](AInteger List) {
        std::sort(List.begin(), List.end());
        return List;
    };
    auto Set = [](TEditFileOption& O, const AInteger& List) {
        O.ClearBookmark();
        for (const int32_t N : List) O.AddBookmark(N);
    };
    const String doc = dir + u"長編.txt";
    const String Name = [&] {
        TEditFileOption O;
        O.SetOwnerFileNameWithPathWithExt(doc);
        return O.OptionFileNameWithPathWithExt();
    }();
    auto Stored = [&] {
        TEditFileOption Read;
        Read.SetOwnerFileNameWithPathWithExt(doc);
        return Read.Bookmark()->Integers();
    };
    auto WriteMany = [&] {
        TEditFileOption O;
        O.SetOwnerFileNameWithPathWithExt(doc);
        Set(O, Many);
        O.Comment = u"前の原稿";
        ASSERT_TRUE(O.WriteIniFileOption());
    };

    // The benchmark's case: a new object bound to the document reads its file (it is the
    // document opened), so 10,000 of the same bookmarks added to it keep the 100,000; the
    // 10,000 alone, as the list, are what the file then holds.
    WriteMany();
    {
        TEditFileOption O;
        O.SetOwnerFileNameWithPathWithExt(doc);
        EXPECT_EQ(O.BookmarkCount(), 100000);
        for (const int32_t N : Few) O.AddBookmark(N);
        EXPECT_EQ(O.BookmarkCount(), 100000);
        Set(O, Few);
        ASSERT_TRUE(O.WriteIniFileOption());
    }
    EXPECT_EQ(Stored(), Sorted(Few));

    // Bound before the file was made (another window of the document wrote it since): the
    // write replaces it, the keys at their defaults included.
    const struct {
        const char* Name;
        AInteger Bookmarks;
    } Rows[] = {{"no bookmarks", {}}, {"10,000", Few}, {"one", {199999}}};
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        ASSERT_TRUE(DeleteFileAt(Name));
        TEditFileOption Early;
        Early.SetOwnerFileNameWithPathWithExt(doc);
        ASSERT_FALSE(Early.IniFileExists());
        WriteMany();
        Set(Early, Row.Bookmarks);
        ASSERT_TRUE(Early.WriteIniFileOption());
        EXPECT_EQ(Stored(), Sorted(Row.Bookmarks));
        TEditFileOption Read;
        Read.SetOwnerFileNameWithPathWithExt(doc);
        EXPECT_EQ(Read.Comment, u"");
    }
    EXPECT_TRUE(Messages.empty());

    // Failures: a file its reader would refuse (past the size bound of an option file) and a
    // folder where the file goes. Each is told with the file and the reason; the old file stays.
    WriteMany();
    {
        TEditFileOption O;
        O.SetOwnerFileNameWithPathWithExt(doc);
        O.Comment = String(static_cast<size_t>(FileOptionMaxBytes / 2), u'猫');
        EXPECT_FALSE(O.WriteIniFileOption());
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find(Name), String::npos);
        EXPECT_NE(Messages[0].find(u"大きすぎます"), String::npos);
    }
    EXPECT_EQ(Stored(), Sorted(Many));
    {
        ASSERT_TRUE(DeleteFileAt(Name));
        TEditFileOption Early;
        Early.SetOwnerFileNameWithPathWithExt(doc);
        ASSERT_TRUE(ForceFolders(Name));
        Set(Early, Few);
        EXPECT_FALSE(Early.WriteIniFileOption());
        ASSERT_EQ(Messages.size(), 2u);
        EXPECT_NE(Messages[1].find(Name), String::npos);
        EXPECT_NE(Messages[1].find(u"ブックマーク"), String::npos);
        // Told once: the next toggles and the close fail as quietly, until a write succeeds.
        Early.AddBookmark(200001);
        EXPECT_FALSE(Early.WriteIniFileOption());
        EXPECT_EQ(Messages.size(), 2u);
        ASSERT_TRUE(DeleteFolderTree(Name));
        EXPECT_TRUE(Early.WriteIniFileOption());
        ASSERT_TRUE(DeleteFileAt(Name));
        ASSERT_TRUE(ForceFolders(Name));
        EXPECT_FALSE(Early.WriteIniFileOption());
        EXPECT_EQ(Messages.size(), 3u);
    }
    OnFailureMessage = Saved;
}

TEST_F(EditFileOption, BookmarksLayoutsDeadlinesAndHistory) {
    TEditFileOption o;
    EXPECT_EQ(o.BookmarkCount(), 0);
    EXPECT_EQ(o.BookmarkIndexToStringNo(0), -1);
    o.AddBookmark(10);
    o.AddBookmark(10);
    o.AddBookmark(3);
    o.AddBookmark(-1);
    EXPECT_EQ(o.Bookmark()->Integers(), (AInteger{3, 10}));
    EXPECT_EQ(o.BookmarkIndexToStringNo(1), 10);
    EXPECT_EQ(o.BookmarkIndexToStringNo(2), -1);
    o.DelBookmark(3);
    EXPECT_EQ(o.BookmarkCount(), 1);
    o.ClearBookmark();
    EXPECT_EQ(o.BookmarkCount(), 0);

    RWindowLayout normal;
    normal.ReflectLayout(0, 100, 50, 900, 700);
    o.SetWindowLayout(normal);
    RWindowLayout maximized;
    maximized.MonitorIndex = 2;
    maximized.Maximized = true;
    o.SetWindowLayout(maximized);
    EXPECT_EQ(o.WindowLayout().MonitorIndex, 2);
    EXPECT_TRUE(o.WindowLayout().Maximized);
    EXPECT_EQ(o.WindowLayout().Left, 100);
    EXPECT_EQ(o.WindowLayout().Width, 900);

    o.ScenarioPageTime = 60;
    o.DocumentDeadlineCharCount = 100;
    o.DocumentDeadlineDate = {2025, 1, 1};
    o.ClearDeadline();
    EXPECT_EQ(o.DocumentDeadlineCharCount, 0);
    EXPECT_TRUE(o.DocumentDeadlineDate.IsEmpty());
    EXPECT_EQ(o.ScenarioPageTime, 60);
    EXPECT_EQ(o.ScenarioTitleTime, 30);

    o.AddDiffOldFileNameHistory(u"a");
    o.AddDiffOldFileNameHistory(u"b");
    o.AddDiffOldFileNameHistory(u"a");
    o.AddDiffOldFileNameHistory(u"");
    EXPECT_EQ(o.DiffOldFileNameHistory()->Items(), (AString{u"a", u"b"}));
}

TEST_F(EditFileOption, DocumentInTheOptionFolderHasNoOptionFile) {
    const String doc = dir + u"FileOption/memo.txt";
    {
        TEditFileOption o;
        o.SetOwnerFileNameWithPathWithExt(doc);
        o.DocumentTitle = u"x";
        EXPECT_FALSE(o.WriteIniFileOption());
    }
    EXPECT_EQ(ListFolder(dir + u"FileOption", u"*").size(), 0u);
    TEditFileOption again;
    again.SetOwnerFileNameWithPathWithExt(doc);
    EXPECT_EQ(again.DocumentTitle, u"");
}
