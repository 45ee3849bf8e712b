// Writing-support lists: side-file names, items read from a side file and written back byte for
// byte, captions and categories of the three kinds, and adding, editing, moving and deleting items.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "TestFiles.h"
#include "base/All_File.h"
#include "document/Unit_WritingSupport.h"
#include "platform/Vcl_String.h"

namespace {

// A side file as the program writes it: two lines before the first item, three character items
// (the first two followed by an empty line), CR LF everywhere.
const std::string CharactorFile =
    "メモ\r\n"
    "\r\n"
    "■ 夏目金之助\r\n"
    "人物,主人公\r\n"
    "20240101120000,3\r\n"
    "なつめきんのすけ\r\n"
    "49\r\n"
    "\r\n"
    "英語教師。\r\n"
    "猫を飼う。\r\n"
    "\r\n"
    "■ 寒月\r\n"
    "人物\r\n"
    "20240102120000,0\r\n"
    "かんげつ\r\n"
    "\r\n"
    "\r\n"
    "理学士。\r\n"
    "\r\n"
    "■ 吾輩\r\n"
    "猫\r\n"
    "20240103120000,1\r\n";

struct SideFile {
    TempFolder Folder{"writing_support_"};
    std::string Document = Folder + "/novel.txt";
    std::string Side = Folder + "/novel_登場人物.txt";
    explicit SideFile(const std::string& Text) {
        if (!Text.empty()) WriteAll(Side, Text);
    }
    String DocumentName() const { return Utf8ToString(Document); }
};

AString Titles(TWritingSupportList& L) { return L.GetTitleTexts().Items(); }

}  // namespace

TEST(WritingSupportTest, SideFileNames) {
    const struct {
        const char16_t* Document;
        const char16_t* Side;
    } Cases[] = {
        {u"/w/novel.txt", u"/w/novel_登場人物.txt"},
        {u"/w/draft_2.txt", u"/w/draft_登場人物.txt"},
        {u"/w/「夜」第一稿.txt", u"/w/「夜」_登場人物.txt"},
        {u"/w/『夜』第一稿.txt", u"/w/『夜』登場人物.txt"},
        {u"", u""},
    };
    for (const auto& C : Cases) EXPECT_EQ(WritingSupportFileName(C.Document, CharactorKindText), C.Side);
}

TEST(WritingSupportTest, ReadsItemsAndValues) {
    SideFile F(CharactorFile);
    EXPECT_TRUE(ExistsWritingSupportFile(F.DocumentName(), CharactorKindText));
    TCharactorList L(F.DocumentName());
    ASSERT_EQ(L.GetItemCount(), 3);
    // The item whose "■" line ends the file is listed too.
    EXPECT_EQ(Titles(L), (AString{u"■ 夏目金之助", u"■ 寒月", u"■ 吾輩"}));
    EXPECT_EQ(L.GetCaptionTexts().Items(), (AString{u"\uE776夏目金之助", u"\uE776寒月", u"\uE776吾輩"}));
    EXPECT_EQ(L.GetLongCaptionText(0), u"\uE776夏目金之助（49）英語教師。\r\n猫を飼う。");
    EXPECT_EQ(L.GetLongCaptionText(1), u"\uE776寒月（）理学士。");
    EXPECT_EQ(L.Yomi(0), u"なつめきんのすけ");
    EXPECT_EQ(L.Age(0), u"49");
    EXPECT_EQ(L.GetValueText(0, wsiDateTime), u"20240101120000");
    EXPECT_EQ(L.GetValueText(0, wsiUseCount), u"3");
    EXPECT_EQ(L.GetValueText(0, wsiValue3), u"");
    EXPECT_EQ(L.GetValueText(2, wsiValue1), u"");  // a line the item does not have
    EXPECT_EQ(L.GetValueText(3, wsiCategory), u"");  // an item that does not exist
    EXPECT_EQ(L.GetItemText(-1, false, false), u"");
    EXPECT_EQ(L.GetLongTitleText(1), u"寒月");
}

TEST(WritingSupportTest, Categories) {
    SideFile F(CharactorFile + "■ 主人\r\n主人\r\n");
    TCharactorList L(F.DocumentName());
    EXPECT_EQ(L.GetCategoryTexts().Items(), (AString{u"人物", u"主人公", u"猫", u"主人"}));
    const struct {
        int32_t Category;
        AString Names;
    } Cases[] = {
        {0, {u"夏目金之助", u"寒月", u"吾輩", u"主人"}},
        {1, {u"夏目金之助", u"寒月"}},
        {2, {u"夏目金之助"}},
        {3, {u"吾輩"}},
        // Whole categories: 主人 does not select the item of 主人公.
        {4, {u"主人"}},
    };
    for (const auto& C : Cases) {
        L.SetCategoryIndex(C.Category);
        AString Names;
        for (const String& S : L.GetLongCaptionTexts().Items()) Names.push_back(S.substr(1, S.find(u'（') - 1));
        EXPECT_EQ(Names, C.Names) << C.Category;
    }
}

TEST(WritingSupportTest, EditsWriteTheFileBack) {
    SideFile F(CharactorFile);
    TCharactorList L(F.DocumentName());
    // Editing an item with its own text leaves every byte as it was.
    L.EditItem(1, u"■ 寒月\r\n人物\r\n20240102120000,0\r\nかんげつ\r\n\r\n\r\n理学士。");
    EXPECT_EQ(ReadAll(F.Side), CharactorFile);
    L.SetValueText(1, wsiValue2, u"28");
    L.SetValueText(2, wsiValue3, u"三");  // an item too short for the line is lengthened
    L.SaveToFile();
    std::string Expected = CharactorFile;
    Expected.replace(Expected.find("かんげつ\r\n\r\n"), 16, "かんげつ\r\n28\r\n");
    Expected += "\r\n\r\n三\r\n";
    EXPECT_EQ(ReadAll(F.Side), Expected);
}

// An item whose last values are empty: its text ends in empty lines. Edits one after another
// leave the file as the first wrote it, and a file that earlier edits lengthened with empty
// lines still reads its values and is not lengthened further.
TEST(WritingSupportTest, EditsOfAnItemWithEmptyLastValuesDoNotGrowTheFile) {
    const String Item = u"■ 吾輩\r\n猫\r\n20240103120000,1\r\nわがはい\r\n\r\n\r\n";
    SideFile F(CharactorFile);
    TCharactorList L(F.DocumentName());
    L.EditItem(2, Item);
    const std::string Once = ReadAll(F.Side);
    EXPECT_EQ(Once, CharactorFile + "わがはい\r\n");
    for (int I = 0; I < 3; ++I) L.EditItem(2, Item);
    EXPECT_EQ(ReadAll(F.Side), Once);
    // Read again from the file: the same values, and an edit still changes nothing.
    TCharactorList Again(F.DocumentName());
    EXPECT_EQ(StringToUtf8(Again.GetValueText(2, wsiValue1)), "わがはい");
    Again.EditItem(2, Item);
    EXPECT_EQ(ReadAll(F.Side), Once);

    // A side file with empty lines piled up behind an item.
    const std::string Piled = "■ 吾輩\r\n猫\r\n20240103120000,1\r\nわがはい\r\n\r\n\r\n\r\n\r\n\r\n"
                              "■ 三毛子\r\n猫\r\n20240104120000,0\r\nみけこ\r\n2\r\n\r\n近所の猫。\r\n";
    SideFile G(Piled);
    TCharactorList P(G.DocumentName());
    ASSERT_EQ(P.GetItemCount(), 2);
    EXPECT_EQ(StringToUtf8(P.GetValueText(0, wsiValue1)), "わがはい");
    EXPECT_EQ(StringToUtf8(P.GetValueText(0, wsiValue2)), "");
    EXPECT_EQ(StringToUtf8(P.GetValueText(0, wsiComment)), "");
    EXPECT_EQ(StringToUtf8(P.GetValueText(1, wsiComment)), "近所の猫。");
    P.EditItem(0, Item);
    EXPECT_EQ(ReadAll(G.Side), Piled);
}

TEST(WritingSupportTest, MoveItems) {
    const struct {
        int32_t From, To;
        AString Order;
    } Cases[] = {
        {0, 2, {u"■ 寒月", u"■ 吾輩", u"■ 夏目金之助"}},
        {2, 0, {u"■ 吾輩", u"■ 夏目金之助", u"■ 寒月"}},
        {0, 1, {u"■ 寒月", u"■ 夏目金之助", u"■ 吾輩"}},
        {1, 1, {u"■ 夏目金之助", u"■ 寒月", u"■ 吾輩"}},
    };
    for (const auto& C : Cases) {
        SideFile F(CharactorFile);
        TCharactorList L(F.DocumentName());
        L.MoveItem(C.From, C.To);
        EXPECT_EQ(Titles(L), C.Order) << C.From << " -> " << C.To;
        EXPECT_EQ(ReadAll(F.Side).substr(0, 10), "メモ\r\n\r\n");  // the lines before the items stay
        TCharactorList Again(F.DocumentName());
        EXPECT_EQ(Titles(Again), C.Order);
    }
}

TEST(WritingSupportTest, DeleteAndAddItems) {
    SideFile F(CharactorFile);
    TCharactorList L(F.DocumentName());
    L.DelItem(0, true);
    L.DelItem(1, true);
    EXPECT_EQ(ReadAll(F.Side), "メモ\r\n\r\n■ 寒月\r\n人物\r\n20240102120000,0\r\nかんげつ\r\n\r\n\r\n理学士。\r\n\r\n");
    // The last item goes, the lines before it stay in the file.
    L.DelItem(0, true);
    EXPECT_EQ(L.GetItemCount(), 0);
    EXPECT_EQ(ReadAll(F.Side), "メモ\r\n\r\n");

    // Without lines before it, deleting the only item deletes the side file; adding writes it again.
    SideFile G("■ 一\r\n\r\n");
    TIdeaList Idea(Utf8ToString(G.Folder + "/novel.txt"));
    const std::string IdeaSide = G.Folder + "/novel_アイデア.txt";
    Idea.AddItem(u"■ \r\n\r\n20240101000000,0\r\n\r\n\r\n\r\n猫が語る\r\n二行目");
    EXPECT_EQ(Idea.GetCaptionTexts().Items(), (AString{u"\uE945猫が語る"}));
    Idea.DelItem(0, true);
    EXPECT_FALSE(FileExists(Utf8ToString(IdeaSide)));
    Idea.AddItem(u"■ \r\n\r\n20240101000000,0\r\n\r\n\r\n\r\nもう一つ");
    EXPECT_EQ(ReadAll(IdeaSide), "■ \r\n\r\n20240101000000,0\r\n\r\n\r\n\r\nもう一つ\r\n");
}

TEST(WritingSupportTest, ShortCaptionsAndIcons) {
    SideFile F("■ 一二三四五六七八九十壱弐\r\n\r\n0,0\r\n");
    TCharactorList C(F.DocumentName());
    EXPECT_EQ(C.GetCaptionText(0), u"\uE776一二三四五六七八九...");
    EXPECT_EQ(C.Name(0), u"一二三四五六七八九...");

    const std::string Library = F.Folder + "/novel_資料.txt";
    WriteAll(Library, "");
    const struct {
        const char* Target;
        const char16_t* Icon;
    } Cases[] = {
        {"https://example.com/", u"\uE774"}, {"http://example.com/", u"\uE774"}, {"資料.PDF", u"\uEA90"},
        {"memo.txt", u"\uF000"},             {"絵.png", u"\uE91B"},               {"声.mp3", u"\uEC4F"},
        {"映像.mp4", u"\uE8B2"},             {"表.xlsx", u"\uE7C3"},
    };
    for (const auto& Row : Cases) {
        TLibraryList L(F.DocumentName());
        L.AddItem(u"■ 資料\r\n\r\n0,0\r\n" + Utf8ToString(Row.Target));
        EXPECT_EQ(L.GetIconText(L.GetItemCount() - 1), Row.Icon) << Row.Target;
        EXPECT_EQ(L.FileNameOrUrl(L.GetItemCount() - 1), Utf8ToString(Row.Target));
    }
}

TEST(WritingSupportTest, FailedSaveIsReported) {
    TCharactorList L(u"/nonexistent-folder-for-vellumo/novel.txt");
    EXPECT_EQ(L.GetItemCount(), 0);
    EXPECT_THROW(L.AddItem(u"■ 名"), EFileError);
}

// A side file with a byte-order mark and lines ended by LF or CR alone reads as one written by the
// program.
TEST(WritingSupportTest, ReadsMarkAndAnyLineEnd) {
    SideFile F("\xEF\xBB\xBF■ 夏目金之助\n人物\r20240101120000,3\nなつめきんのすけ\r\n49\r■ 寒月\n人物\n");
    TCharactorList L(F.DocumentName());
    EXPECT_EQ(Titles(L), (AString{u"■ 夏目金之助", u"■ 寒月"}));
    EXPECT_EQ(L.GetValueText(0, wsiUseCount), u"3");
    EXPECT_EQ(L.Age(0), u"49");
    EXPECT_EQ(L.GetValueText(1, wsiCategory), u"人物");
}

// A side file that cannot be read is reported with its name and the reason, and stays as it was:
// no list is made from it, so nothing can write over it. Bytes that are no UTF-8 would be lost at
// the next save, so such a file is not read either.
TEST(WritingSupportTest, UnreadableSideFileIsReportedAndKept) {
    TempFolder Folder("writing_support_");
    const std::string Document = Folder + "/novel.txt";
    const std::string Side = Folder + "/novel_登場人物.txt";
    const std::string Readable = "■ 夏目金之助\r\n人物\r\n";
    std::vector<SettingsFileRow> Rows =
        UnreadableSettingsFiles(Side, All_TextFileSizeLimit(), [&] { WriteAll(Side, Readable); });
    Rows.push_back({"Shift-JIS", [&] { return WriteAll(Side, "\x81\xA1 \x96\xBC\r\n"), true; }, u"UTF-8"});
    Rows.push_back({"stray byte", [&] { return WriteAll(Side, Readable + "\xFF\r\n"), true; }, u"UTF-8"});
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Case);
        ::unlink(Side.c_str());
        ASSERT_TRUE(Row.Make());
        ASSERT_TRUE(AsOrdinaryUser::Own(Folder.path));
        ASSERT_TRUE(AsOrdinaryUser::Own(Side));
        struct stat Made {};
        ASSERT_EQ(::lstat(Side.c_str(), &Made), 0);
        const bool Small = S_ISREG(Made.st_mode) && Made.st_size < 4096;
        const std::string Bytes = Small ? ReadAll(Side) : std::string();
        String Message;
        {
            AsOrdinaryUser User;
            try {
                TCharactorList L(Utf8ToString(Document));
                ADD_FAILURE() << "read";
            } catch (const EFileError& E) {
                Message = Utf8ToString(E.what());
            }
        }
        // The name, then the reason in the reader's words.
        const String Head = u"「" + Utf8ToString(Side) + u"」を読み込めませんでした。\r\n";
        EXPECT_EQ(Message.find(Head), 0u) << StringToUtf8(Message);
        EXPECT_GT(Message.size(), Head.size() + 4) << StringToUtf8(Message);
        if (std::u16string_view(Row.Reason) == u"UTF-8") EXPECT_NE(Message.find(Row.Reason), String::npos);
        struct stat After {};
        ASSERT_EQ(::lstat(Side.c_str(), &After), 0);
        EXPECT_EQ(After.st_mode, Made.st_mode);
        if (Small) EXPECT_EQ(ReadAll(Side), Bytes);
        // Readable again for the folder's removal; chmod follows a link, and the link row points
        // at a device of the system.
        if (S_ISREG(After.st_mode)) ::chmod(Side.c_str(), 0600);
    }
}

// Deleting the only item deletes the side file; when that fails the caller is told the file and
// why, instead of the item coming back unasked when the document is opened again.
TEST(WritingSupportTest, SideFileThatCannotBeDeletedIsReported) {
    SideFile F("■ 一\r\n");
    ASSERT_TRUE(AsOrdinaryUser::Own(F.Side));
    TCharactorList L(F.DocumentName());
    ASSERT_EQ(L.GetItemCount(), 1);
    ASSERT_EQ(::chmod(F.Folder.path.c_str(), 0555), 0);
    String Message;
    {
        AsOrdinaryUser User;  // root deletes in any folder
        try {
            L.DelItem(0, true);
        } catch (const EFileError& E) {
            Message = Utf8ToString(E.what());
        }
    }
    ::chmod(F.Folder.path.c_str(), 0700);
    EXPECT_EQ(Message.find(u"「" + Utf8ToString(F.Side) + u"」を削除できませんでした。"), 0u) << StringToUtf8(Message);
    EXPECT_NE(Message.find(u"権限"), String::npos) << StringToUtf8(Message);
    EXPECT_TRUE(FileExists(Utf8ToString(F.Side)));

    TIdeaList Unsaved(u"");  // a document never saved has no side file to delete
    Unsaved.AddItem(u"■ \r\n\r\n0,0\r\n\r\n\r\n\r\n案");
    EXPECT_NO_THROW(Unsaved.DelItem(0, true));
    EXPECT_EQ(Unsaved.GetItemCount(), 0);
}
