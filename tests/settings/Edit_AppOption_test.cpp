/*
 * Takes TAppOption through whole program lives on an ini file in a scratch folder: made on a
 * TMemIniFile, read, changed, written, and then checked by a second object or a plain ini reader.
 * The destructor of an option that has been read writes as well, unless ExecutedAppOpionIni is
 * set, so the braces around such a life and the order of its declarations matter. The ini must
 * outlive the option made on it. Other tests make an option without an ini and exercise its lists,
 * histories and captions in memory alone.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <memory>
#include <optional>
#include <stdexcept>

#include "TestFiles.h"
#include "base/All_Clipboard.h"
#include "base/Unit_DateTime.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleDefault.h"

namespace {

// Builds the tagged value that SetValue takes for a text option; Kind says which member counts,
// here S.
RValue Text(const String& S) {
    RValue v;
    v.Kind = ovkString;
    v.S = S;
    return v;
}

// A user of their own: home, data, config and documents folders in a scratch folder, so that
// the folders the options resolve never touch the real ones.
class EditAppOption : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            const char* old = ::getenv(name);
            // The text is copied into a string because the pointer from getenv need not stay valid
            // once setenv has changed the variable. No value means the variable was unset, and
            // TearDown then unsets it again.
            saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        ::setenv("HOME", folder.path.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
        // These callbacks are global, and tests hang lambdas on them that capture local variables
        // by reference. Left in place, they could be called after those locals are gone.
        OnErrorMessage = nullptr;
        OnFailureMessage = nullptr;
    }
    // A fresh start on the ini file: the object created on it and the file read.
    std::unique_ptr<TAppOption> Start(TMemIniFile& ini) {
        // Making the object and reading the file are two steps, and only an option that has been
        // read writes at its end. It writes through the ini given here, so callers declare the ini
        // first and it is destroyed last.
        auto option = std::make_unique<TAppOption>(&ini);
        option->ReadIniAppOption();
        return option;
    }
    const TempFolder folder{"vellumo-appoption-"};
    // Members are initialised in the order they are declared: dir needs folder and iniName needs
    // dir, so the three cannot change places.
    const String dir = folder.Name() + u"/";
    const String iniName = dir + u"data/Vellumo3/Vellumo3.ini";
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

}  // namespace

TEST_F(EditAppOption, FreshStartHasTheDefaultsAndWritesNothingButTheFolders) {
    TMemIniFile ini(iniName);
    auto option = Start(ini);
    // Both ends of the range are options themselves, hence the comparison with <=.
    for (int32_t i = FirstApplicationOption; i <= LastApplicationOption; ++i) {
        // The index of the trash count lies between those of the resolved folders, yet it has an
        // ordinary default. The condition below therefore lets it through to the check.
        const auto index = static_cast<TOptionIndex>(i);
        // Filled in from the code or the system on reading: not the descriptor's.
        if (index == oiToolbarCommandNameTexts || index == oiInputCharCountLastDate ||
            (i >= oiDefaultDocumentPath && i <= oiEmojiCashFilePath && index != oiTrashMaxCount))
            continue;
        EXPECT_TRUE(option->EqualOptionBaseAppOption(index)) << StringToUtf8(OptionIdentifiers[i]);
    }
    EXPECT_EQ(option->GetValue(oiToolbarCommandNameTexts).S, ToolbarDefaultOnFileTab);
    EXPECT_EQ(option->ColorHistory, option->ColorRegular);
    EXPECT_EQ(option->InternetSearchTexts.Text(), DefaultInternetSearchText());
    EXPECT_EQ(option->AiPromptTexts.Count(), 8);
    EXPECT_EQ(option->FileOptionPath, option->DefaultDocumentPath + u"FileOption/");
    for (const String& path : {option->DefaultDocumentPath, option->FileOptionPath, option->BackupPath,
                               option->TrashPath, option->ImagePath, option->EmojiCashFilePath}) {
        // With a start position of 0, rfind can match only at the very beginning, so this asks
        // whether the path starts with the scratch folder.
        EXPECT_EQ(path.rfind(dir, 0), 0u) << StringToUtf8(path);
        EXPECT_TRUE(DirectoryExists(path)) << StringToUtf8(path);
    }
    EXPECT_EQ(option->StyleList().AllStyleCount(), DefaultStyleCount);
    EXPECT_EQ(option->StyleTabList().CommaText(), GetOptionDefault(oiStyleTabCommaText).S);

    // The option stays alive while a second TMemIniFile reads the file, so the checks that follow
    // see what reached the disk and not what is held in memory.
    ASSERT_TRUE(option->WriteIniAppOption());
    TMemIniFile written(iniName);
    TStringList sections;
    written.ReadSections(sections);
    // Only what the start itself decided (the folders and today's date) differs from the defaults.
    EXPECT_EQ(sections.Items(), AString{u"Option"});
    TStringList keys;
    written.ReadSection(u"Option", keys);
    // An index of -1 means the key is absent. The toolbar was filled in on reading and the colour
    // history equals the regular colours, so neither needs a place in the file.
    EXPECT_EQ(keys.IndexOf(u"ToolbarCommandNameTexts"), -1);
    EXPECT_EQ(keys.IndexOf(u"ColorHistory"), -1);
}

// Changes options, lists, windows, printers, fonts, keys and styles in one life and compares them
// with a second object read from the same file. The values strain the separators of the format:
// commas in file and printer names, a quoted comma, a line break inside a phrase and a bar between
// caption and address.
TEST_F(EditAppOption, EverythingWrittenReadsBackEqual) {
    const RDate today = GetTodayDate();
    AString sectionsWritten;
    {
        TMemIniFile ini(iniName);
        auto option = Start(ini);
        option->UiFontSize = 12.25f;
        option->TrashMaxCount = 17;
        option->ReplaceConfirm = false;
        option->HintTextColor = 0xFF102030u;
        option->WriterName = u"夏目 漱石";
        // Needed for the windows below: the last session's windows are read back only with this
        // start kind.
        option->AppStartKind = askLast;
        option->SunriseSunsetArea = static_cast<TSunriseSunsetArea>(3);
        option->NewFileWindowLayout.ReflectLayout(1, 10, 20, 800, 600);
        option->ColorRegular[5] = 0xFF123456u;
        // The quotes keep the comma of x,y inside one entry of the comma text.
        option->SetValue(oiEmojiHistoryTexts, Text(u"😊,a b,\"x,y\""));
        option->SetValue(oiFindHistoryTexts, Text(u"吾輩,猫"));
        option->ToolbarCommandNameTexts.SetCommaText(u"FileSave,Undo");
        option->InputCharCountOneDay = 1234;
        option->InputCharCountLastDate = today;
        option->FileRegularTexts.Add(u"/home/a/常用.txt");
        // The file name itself holds a comma and a space, and must come back as one history entry.
        option->ReflectHistoryLastOpenFile(u"/home/a/b, c.txt");
        option->ReflectHistoryLastOpenFile(u"/home/a/x.txt");
        RLastWindowFile window;
        window.WindowLayout.ReflectLayout(0, 1, 2, 300, 400);
        // Counted from 0, so this is the second of the two documents.
        window.FileIndex = 1;
        window.FileNamesWithPathWithExt = {u"/home/a/x.txt", u"/home/a/y.txt"};
        option->LastWindowFiles = {window};
        option->ReflectUseCountLastOpenFile(u"/home/a/x.txt", 4);
        option->ReflectUseCountLastOpenFile(u"/home/a/y.txt", 2);
        // The line break inside the phrase has to survive a file format in which one line is one
        // entry.
        option->AddPhrase(u"挨拶", u"こんにちは\r\nさようなら");
        option->InternetSearchTexts.Add(u"辞書|https://example.org/?q=＊＊＊");
        option->FilebarGroupAddPathTexts.Add(u"/home/a/資料/");
        RPrinterData printer;
        // The printer's record is itself separated by commas, so a name with a comma must be kept
        // whole for FindPrinter to find it again.
        printer.PrinterName = u"Office, 2F";
        printer.Dpi = 1200;
        option->ReflectAndSavePrinterInfo(printer);
        option->AddFontDataText(u"IPAMINCHO", u"IPAMINCHO,1,2,3");
        RKeyData key;
        key.ReflectKeyData(0x4000 | 'K', u"FileSave");
        key.UseDefaultKey = false;
        option->SetKeyData({key});
        // A built-in style that has been changed gets a section under its own name, Style_標準.
        RWinStyle changed = option->StyleList().GetWinStyle(u"標準");
        changed.WorkStyles[wpMain].Vertical = !changed.WorkStyles[wpMain].Vertical;
        option->StyleList().UpdateWinStyle(changed);
        // A copy of a built-in style under a new name becomes a custom style, and its section is
        // numbered instead: Style_000.
        RWinStyle custom = option->StyleList().GetWinStyle(u"原稿用紙");
        custom.StyleName = u"私の原稿";
        custom.WorkStyles[wpMain].Zoom = 150;
        option->StyleList().AddCustomWinStyle(custom);
        ASSERT_TRUE(option->WriteIniAppOption());

        TMemIniFile written(iniName);
        TStringList sections;
        written.ReadSections(sections);
        // Taken now, from the explicit write; the options of this block have ended by the time the
        // list is compared.
        sectionsWritten = sections.Items();

        TMemIniFile again(iniName);
        auto back = Start(again);
        for (int32_t i = FirstApplicationOption; i <= LastApplicationOption; ++i) {
            const auto index = static_cast<TOptionIndex>(i);
            // Both sides go through GetValue, so one loop covers options of different kinds; the
            // identifier tells which one failed.
            EXPECT_TRUE(back->GetValue(index).Equal(option->GetValue(index))) << StringToUtf8(OptionIdentifiers[i]);
        }
        // Pointers keep the lists from being copied into the initializer list. The first pair
        // fixes the element type and the braced ones after it are converted to it. The lists have
        // numbered sections of their own in the file, so they are compared by their entries.
        for (const auto& [a, b] : {std::pair{&back->FileRegularTexts, &option->FileRegularTexts},
                                   {&back->FileHistoryTexts, &option->FileHistoryTexts},
                                   {&back->PhraseTexts, &option->PhraseTexts},
                                   {&back->InternetSearchTexts, &option->InternetSearchTexts},
                                   {&back->AiPromptTexts, &option->AiPromptTexts},
                                   {&back->FilebarGroupAddPathTexts, &option->FilebarGroupAddPathTexts}})
            EXPECT_EQ(a->Items(), b->Items());
        EXPECT_EQ(back->LastWindowFilesTexts.Items(), option->LastWindowFilesTexts.Items());
        ASSERT_EQ(back->LastWindowFiles.size(), 1u);
        EXPECT_EQ(back->LastWindowFiles[0].FileNamesWithPathWithExt, window.FileNamesWithPathWithExt);
        EXPECT_EQ(back->GetFileUseCountLength(), 2);
        // The use counts come back ordered: x.txt with 4 at index 0, y.txt with 2 at index 1.
        EXPECT_EQ(back->GetFileUseCountFileName(0), u"/home/a/x.txt");
        EXPECT_EQ(back->GetFileUseCount(1), 2);
        EXPECT_EQ(back->GetPrinterData(back->FindPrinter(u"Office, 2F")).Dpi, 1200);
        EXPECT_EQ(back->FindFontDataText(u"IPAMINCHO"), u"IPAMINCHO,1,2,3");
        EXPECT_EQ(back->GetCustomShortcutOfCommand(u"FileSave"), 0x4000 | 'K');
        EXPECT_FALSE(back->KeyCustomizeIsUseDefaultShortcut(u"FileSave"));
        EXPECT_EQ(back->StyleList().AllStyleNameList().Items(), option->StyleList().AllStyleNameList().Items());
        for (int32_t i = 0; i < back->StyleList().AllStyleCount(); ++i)
            EXPECT_TRUE(back->StyleList().GetWinStyleByIndex(i).EqualWinStyle(option->StyleList().GetWinStyleByIndex(i)))
                << i;
        // Both objects stand on the same file. With this set, the one that was only read for
        // comparison writes nothing when it ends.
        back->ExecutedAppOpionIni = true;
    }
    // The sections follow a fixed order, and the prompts, which were left at their defaults, have
    // no section at all.
    EXPECT_EQ(sectionsWritten,
              (AString{u"Option", u"FileRegular", u"FileHistory", u"LastWindowFiles", u"FileUseCount", u"Phrase",
                       u"InternetSearch", u"AddPath", u"Printer", u"FontData", u"Key", u"Style_標準",
                       u"Style_000"}));
}

// The program ends with a full disk: the write fails, the previous file stays readable, the
// user hears of it once, and nothing leaves the destructor even when the report itself throws.
TEST_F(EditAppOption, FailedWriteKeepsThePreviousFileAndIsReportedOnce) {
    // The first write leaves a good file with a known name in it, which is what the failed writes
    // must not harm.
    TMemIniFile ini(iniName);
    auto option = Start(ini);
    option->WriterName = u"前の名前";
    ASSERT_TRUE(option->WriteIniAppOption());

    int reports = 0, errorReports = 0;
    OnErrorMessage = [&](const String&, const String&, const String&) { ++errorReports; };
    // Counts before it throws, so the number of reports is right although the exception leaves the
    // callback.
    OnFailureMessage = [&](const String& message) {
        ++reports;
        // The file and the system's reason, as a message: a full disk is no fault of the program.
        EXPECT_EQ(message, u"「" + iniName + u"」を保存できませんでした。ファイルが大きすぎます。");
        throw std::runtime_error("the message dialog failed too");
    };
    // At two bytes a character in UTF-16 this is 40,000 bytes, far over the limit of 4096 set
    // below.
    option->WriterName = String(20000, u'長');
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active());
        // Three writes fail under the limit. The first reports, and the callback's exception
        // passes out of WriteIniAppOption. The second only returns false, since the failure has
        // been told. The third is the destructor's, from which nothing may escape.
        EXPECT_THROW(option->WriteIniAppOption(), std::runtime_error);
        EXPECT_FALSE(option->WriteIniAppOption());
        // Destroyed by hand so that the write at its end still happens under the size limit; left
        // to the end of the test, it would meet a disk with room again.
        EXPECT_NO_THROW(option.reset());
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(errorReports, 0);
    // A new reader takes the name from the disk, where the long one must not have arrived even in
    // part.
    TMemIniFile previous(iniName);
    EXPECT_EQ(previous.ReadString(u"Option", u"WriterName", u""), u"前の名前");
}

// Settings are reset by deleting the file while the option object is still alive. The flag keeps
// the object's end from bringing the file back, even though an option was changed after the
// deletion.
TEST_F(EditAppOption, ResetSettingsAreNeverWrittenAgain) {
    {
        TMemIniFile ini(iniName);
        auto option = Start(ini);
        // Makes sure there is a file to delete, so that its absence at the end means something.
        ASSERT_TRUE(option->WriteIniAppOption());
        ASSERT_TRUE(DeleteFileAt(iniName));
        option->ExecutedAppOpionIni = true;
        option->WriterName = u"x";
    }
    EXPECT_FALSE(FileExists(iniName));
}

// A later start makes its options on the settings file and ends after handing its files to the
// running program, before it reads them: its end must leave the running program's file alone.
TEST_F(EditAppOption, OptionsNeverReadWriteNothingAtTheirEnd) {
    ASSERT_TRUE(ForceFolders(dir + u"data/Vellumo3"));
    const std::string path = StringToUtf8(iniName);
    {
        TMemIniFile ini(iniName);
        auto option = Start(ini);
        option->TrashMaxCount = 123;
        ASSERT_TRUE(option->WriteIniAppOption());
    }
    // Read after the block, so that the bytes include the write at the end of the first option.
    const std::string bytes = ReadAll(path);
    {
        TMemIniFile ini(iniName);
        // Made on the same file but not read, so it holds defaults. Were it to write at the
        // closing brace, the stored 123 would be lost.
        TAppOption handingOver(&ini);
    }
    EXPECT_EQ(ReadAll(path), bytes);
    {
        TMemIniFile ini(iniName);
        auto option = Start(ini);
        EXPECT_EQ(option->TrashMaxCount, 123);
    }
}

// Starts from a file written by hand, with values that reading has to correct: a count from a past
// day, a list with a gap in its numbers and a window entry that the start kind does not ask for.
TEST_F(EditAppOption, ReadingRestartsTheDayCountAndFillsTheToolbarOfItsPlace) {
    {
        ASSERT_TRUE(ForceFolders(dir + u"data/Vellumo3"));
        TMemIniFile ini(iniName);
        // The date is 1 January 2000, so the 99 characters stored with it belong to another day
        // and today's count starts from 0.
        ini.WriteString(u"Option", u"InputCharCountLastDate", u"20000101");
        ini.WriteString(u"Option", u"InputCharCountOneDay", u"99");
        ini.WriteString(u"Option", u"ToolbarOnFileTab", u"0");
        ini.WriteString(u"FileHistory", u"1", u"/a.txt");
        ini.WriteString(u"FileHistory", u"2", u"/b.txt");
        // There is no key 3. A numbered section is read from 1 up to the first gap, so /d.txt is
        // not reached and the history holds two entries.
        ini.WriteString(u"FileHistory", u"4", u"/d.txt");
        ini.WriteString(u"LastWindowFiles", u"1", u"0|0|0|10|10|0,0,/a.txt");
        ASSERT_TRUE(ini.UpdateFile());
    }
    TMemIniFile ini(iniName);
    auto option = Start(ini);
    EXPECT_EQ(option->InputCharCountOneDay, 0);
    EXPECT_TRUE(option->InputCharCountLastDate.Equal(GetTodayDate()));
    // No toolbar is stored, so reading picks the default for the place given by ToolbarOnFileTab,
    // here 0. A fresh start gets the one for the file tab.
    EXPECT_EQ(option->GetValue(oiToolbarCommandNameTexts).S, ToolbarDefaultOnToolbar);
    EXPECT_EQ(option->FileHistoryTexts.Items(), (AString{u"/a.txt", u"/b.txt"}));
    EXPECT_EQ(option->LastWindowFilesTexts.Count(), 0);  // not with the default start kind
    ASSERT_TRUE(option->WriteIniAppOption());
    TMemIniFile written(iniName);
    // The entry that was not read is not carried over either: writing drops the section from the
    // file.
    EXPECT_FALSE(written.SectionExists(u"LastWindowFiles"));
    // The filled-in default stays out of the file, so a later start can again choose it by the
    // toolbar's place.
    EXPECT_FALSE(written.ValueExists(u"Option", u"ToolbarCommandNameTexts"));
    option->ExecutedAppOpionIni = true;
}

// --- Lists and histories -----------------------------------------------------------------------

TEST_F(EditAppOption, UseCountsStayOrderedByCountAndBounded) {
    // Made without an ini, so the lists live in memory only and no file is touched.
    TAppOption option;
    option.ReflectUseCountLastOpenFile(u"/A", 5);
    option.ReflectUseCountLastOpenFile(u"/B", 3);
    // A tie with /B at 3: the one that came first stays ahead.
    option.ReflectUseCountLastOpenFile(u"/C", 3);
    auto names = [&] {
        AString r;
        for (int32_t i = 0; i < option.GetFileUseCountLength(); ++i) r.push_back(option.GetFileUseCountFileName(i));
        return r;
    };
    EXPECT_EQ(names(), (AString{u"/A", u"/B", u"/C"}));
    // /B passes the 5 of /A and moves to the front, while the other two keep their order.
    option.ReflectUseCountLastOpenFile(u"/B", 6);
    EXPECT_EQ(names(), (AString{u"/B", u"/A", u"/C"}));
    option.ReflectUseCountLastOpenFile(u"新規文書.txt", 9);
    // Neither this name nor the one before has a folder, so both are ignored; a count of 9 would
    // otherwise have put them at the top.
    option.ReflectUseCountLastOpenFile(u"bare.txt", 9);
    EXPECT_EQ(option.GetFileUseCountLength(), 3);
    // Forty more files, with counts above those present, push the list past its bound; its length
    // must stop there.
    for (int32_t i = 0; i < 40; ++i) option.ReflectUseCountLastOpenFile(u"/n" + IntToStr(i), 10);
    EXPECT_EQ(option.GetFileUseCountLength(), FileUseCountMaxCount);
    // An index outside the list gives an empty name instead of failing.
    EXPECT_EQ(option.GetFileUseCountFileName(-1), u"");
}

TEST_F(EditAppOption, HistoriesMoveToTheTopAndKeepTheirBounds) {
    TAppOption option;
    option.ReflectHistoryLastOpenFile(u"新規文書.txt");
    EXPECT_EQ(option.FileHistoryTexts.Count(), 0);
    // Runs one past the bound: 31 names, /f0 to /f30, for 30 places. The newest is on top and the
    // oldest, /f0, has dropped out.
    for (int32_t i = 0; i <= FileHistoryMaxCount; ++i) option.ReflectHistoryLastOpenFile(u"/f" + IntToStr(i));
    EXPECT_EQ(option.FileHistoryTexts.Count(), FileHistoryMaxCount);
    EXPECT_EQ(option.FileHistoryTexts[0], u"/f30");
    EXPECT_EQ(option.FileHistoryTexts.IndexOf(u"/f0"), -1);
    // Two documents whose names differ only in letter case keep an entry each.
    option.ReflectHistoryLastOpenFile(u"/F30");
    // /F30 went in at the top as a new entry, so /f30 moved down one place and was not replaced.
    EXPECT_EQ(option.FileHistoryTexts[1], u"/f30");
    option.FileRegularTexts.Clear();
    option.AddRegularFile(u"/d/a.txt");
    option.AddRegularFile(u"/d/A.txt");
    EXPECT_EQ(option.FileRegularTexts.Items(), (AString{u"/d/A.txt", u"/d/a.txt"}));

    for (int32_t i = 0; i < 25; ++i) option.EmojiHistoryAdd(u"e" + IntToStr(i));
    // Already in the list, so it moves to the front, and e24, the newest until now, becomes
    // second.
    option.EmojiHistoryAdd(u"e10");
    EXPECT_EQ(option.EmojiHistoryTexts.Count(), EmojiHistoryMaxCount);
    EXPECT_EQ(option.EmojiHistoryTexts[0], u"e10");
    EXPECT_EQ(option.EmojiHistoryTexts[1], u"e24");

    // One search typed letter by letter leaves one entry; deleting back does too.
    for (const String typed : {u"猫", u"猫で", u"猫であ"}) option.FindHistoryAdd(typed, true);
    EXPECT_EQ(option.FindHistoryTexts.Items(), AString{u"猫であ"});
    // The same rule backwards: the new text is the beginning of the entry at the top, so it takes
    // its place.
    option.FindHistoryAdd(u"猫で", true);
    EXPECT_EQ(option.FindHistoryTexts.Items(), AString{u"猫で"});
    // A new search typed over an older, longer one leaves the older one in the history.
    option.FindHistoryAdd(u"concat", false);
    for (const String typed : {u"c", u"ca", u"cat"}) option.FindHistoryAdd(typed, true);
    EXPECT_EQ(option.FindHistoryTexts.Items(), (AString{u"cat", u"concat", u"猫で"}));
    option.FindHistoryAdd(u"犬", false);
    // No text here begins with its predecessor, not even 語10 after 語9, so the entries pile up
    // until the bound cuts them.
    for (int32_t i = 0; i < 40; ++i) option.FindHistoryAdd(u"語" + IntToStr(i));
    EXPECT_EQ(option.FindHistoryTexts.Count(), FindHistoryMaxCount);

    for (int32_t i = 0; i < PhraseMaxCount; ++i) EXPECT_TRUE(option.AddPhrase(u"p", u"t"));
    // Unlike the histories, a full phrase list refuses the new entry and drops none of the old
    // ones.
    EXPECT_FALSE(option.AddPhrase(u"十番目", u"t"));
    EXPECT_EQ(option.PhraseTexts.Count(), PhraseMaxCount);
}

// The grid has a fixed twenty places, so choosing a colour shifts the others and does not lengthen
// the list. A colour already there leaves its old place; a new one pushes the last colour out.
TEST_F(EditAppOption, ColourHistoryMovesTheChosenColourToTheFront) {
    TAppOption option;
    AGridColor start{};
    // Twenty different colours whose low byte is their own index, so a shifted entry can be
    // recognised.
    for (int32_t i = 0; i < 20; ++i) start[i] = 0xFF000000u + i;
    // Three cases. The colour already in front changes nothing. The one at index 3 gives the order
    // 3, 0, 1, 2 and leaves 4 to 19 alone. An unknown colour moves all others back by one, and the
    // one at index 19 is lost.
    const struct {
        TAlphaColor Chosen;
        AGridColor Expected;
    } rows[] = {
        {start[0], start},
        {start[3], [&] { AGridColor e = start; e[0] = start[3], e[1] = start[0], e[2] = start[1], e[3] = start[2]; return e; }()},
        {0xFFABCDEFu, [&] { AGridColor e{}; e[0] = 0xFFABCDEFu; for (int i = 1; i < 20; ++i) e[i] = start[i - 1]; return e; }()},
    };
    for (const auto& row : rows) {
        // Set anew for each row, so that no row builds on the result of the one before.
        option.ColorHistory = start;
        option.ReflectRegularHistoryColor(option.ColorRegular, row.Chosen);
        EXPECT_EQ(option.ColorHistory, row.Expected) << row.Chosen;
    }
}

TEST_F(EditAppOption, CaptionsOfSearchesPromptsAndDecorations) {
    TAppOption option;
    option.InternetSearchTexts.SetText(DefaultInternetSearchText());
    // There are eight default prompts, so the added line has index 8. It has no bar, and
    // GetAiPrompt then returns the line as a whole.
    option.AiPromptTexts.SetText(DefaultAiPromptText() + u"空の見出し\r\n");
    // Three shapes of a line: caption and command, an empty caption before the bar, and a command
    // with no bar.
    option.RegularDecoTexts.SetText(u"黄|lpk1\r\n|c1\r\nbl\r\n");
    EXPECT_EQ(option.GetNetSearchCaption(u"吾輩", 1), u"\"吾輩\" を Wikipediaで検索");
    EXPECT_EQ(option.GetNetSearchCaption(u"吾輩", 5), u"ネットで検索1");
    EXPECT_EQ(option.GetAiCaption(u"猫", true, 0), u"\"猫\" の 意味をAIに問い合わせ");
    EXPECT_EQ(option.GetAiCaption(u"猫", false, 8), u"-");
    EXPECT_EQ(option.GetAiPrompt(8), u"空の見出し");
    EXPECT_EQ(option.GetRegularDecoCaptionText(0), u"黄");
    // Without a caption of its own, the entry at index 2 is named by its position counted from 1,
    // hence the 3.
    EXPECT_EQ(option.GetRegularDecoCaptionText(2), u"常用装飾3");
    EXPECT_EQ(option.GetRegularDecoCommandText(2), u"bl");
    // Index 3 is past the last entry and gives an empty text.
    EXPECT_EQ(option.GetRegularDecoCaptionText(3), u"");
}

// The question decides: with no callback or with a refusal the list stays as it is, and only a yes
// empties it.
TEST_F(EditAppOption, ClearingAsksFirst) {
    TAppOption option;
    option.FileRegularTexts.Add(u"/a.txt");
    EXPECT_FALSE(option.ClearFileRegular());  // nobody to ask: nothing is discarded
    String asked;
    // Keeps the question for comparison and refuses, so the list must still hold its file
    // afterwards.
    option.OnConfirm = [&](const String& mes) { asked = mes; return false; };
    EXPECT_FALSE(option.ClearFileRegular());
    EXPECT_EQ(option.FileRegularTexts.Count(), 1);
    EXPECT_EQ(asked, u"常用文書をクリアします。\r\nよろしいですか？");
    option.OnConfirm = [](const String&) { return true; };
    EXPECT_TRUE(option.ClearFileRegular());
    EXPECT_EQ(option.FileRegularTexts.Count(), 0);
}

// A renamed style is renamed wherever a name of it is kept: the tab, the application options and
// the documents' option files (an open document renames its own options).
TEST_F(EditAppOption, RenamingAStyleReachesTabsOptionsAndDocuments) {
    TMemIniFile ini(iniName);
    auto option = Start(ini);
    SetAppOption(option.get());
    RWinStyle custom = option->StyleList().GetWinStyle(u"標準");
    custom.StyleName = u"私の";
    option->StyleList().AddCustomWinStyle(custom);
    option->StyleTabList().AddStyleName(u"私の");
    // This option is a text copy of the tab list, so the rename has to reach the list and the copy
    // alike.
    option->StyleTabCommaText = option->StyleTabList().CommaText();
    option->NewFileStyle = u"私の";
    const String usesIt = dir + u"a.txt", other = dir + u"b.txt";
    // One document uses the style and the other does not; the rename must change the first option
    // file and leave the second as it was.
    for (const auto& [doc, style] : {std::pair{usesIt, u"私の"}, {other, u"標準"}}) {
        TEditFileOption o;
        // Named before the fields are set, because naming the owner is also what loads the
        // document's options, as the check at the end of this test relies on.
        o.SetOwnerFileNameWithPathWithExt(doc);
        o.FileStyleName = style;
        o.DocumentTitle = u"題";
        ASSERT_TRUE(o.WriteIniFileOption());
    }
    TEditFileOption open;
    open.FileStyleName = u"私の";

    // A name in use is refused without side effects: the style still answers to its old name in
    // the next call.
    EXPECT_FALSE(option->ChangeStyleName(u"私の", u"標準"));  // taken by another style
    ASSERT_TRUE(option->ChangeStyleName(u"私の", u"新しい名"));
    // An open document holds its options in memory, where ChangeStyleName does not reach, so it is
    // renamed by a call of its own.
    open.ChangeStyleNameOfFileOption(u"私の", u"新しい名");
    EXPECT_EQ(open.FileStyleName, u"新しい名");
    // Custom styles come after the built-in ones, so the first has the index DefaultStyleCount,
    // and renaming leaves it in that place.
    EXPECT_EQ(option->StyleList().StyleNameToAllStyleIndex(u"新しい名"), DefaultStyleCount);
    EXPECT_EQ(option->StyleList().StyleNameToAllStyleIndex(u"私の"), -1);
    EXPECT_GE(option->StyleTabList().Find(u"新しい名"), 0);
    EXPECT_NE(option->StyleTabCommaText.find(u"新しい名"), String::npos);
    EXPECT_EQ(option->NewFileStyle, u"新しい名");
    for (const auto& [doc, style] : {std::pair{usesIt, u"新しい名"}, {other, u"標準"}}) {
        TEditFileOption o;
        o.SetOwnerFileNameWithPathWithExt(doc);
        EXPECT_EQ(o.FileStyleName, style);
        // The option file was rewritten for the style alone; the other fields in it must come
        // through.
        EXPECT_EQ(o.DocumentTitle, u"題");
    }
    // The program-wide pointer has to be cleared before the option it points to is destroyed at
    // the end of the test.
    SetAppOption(nullptr);
    option->ExecutedAppOpionIni = true;
}

// Whatever stands in place of the application ini file, the start neither waits nor aborts:
// a file that exists but cannot be read is told (a message in Japanese with the file and the
// reason, never the error report), the options keep their defaults, and the file is left as it
// is, also by the write at the end. A file that can be read in a folder that cannot be written
// keeps its settings, and the failed write at the end is told with the file and the reason.
TEST_F(EditAppOption, AnUnreadableIniIsReportedAndLeftAsItIs) {
    const std::string path = StringToUtf8(iniName);
    const std::string folderOfIni = folder + "/data/Vellumo3";
    // The shared rows carry the reason expected in the message. The size passed is one byte over
    // what an ini file may have, which makes it just too large to read.
    std::vector<SettingsFileRow> rows = UnreadableSettingsFiles(path, IniFileMaxBytes + 1, [&] {
        WriteAll(path, "[Option]\nTrashMaxCount=123\n");
    });
    // The one case where the file can be read. Its reason is null, and the checks below branch on
    // that.
    rows.push_back(
        {"read-only folder",
         [&] {
             WriteAll(path, "[Option]\nTrashMaxCount=123\n");
             // Mode 0555 lets the folder be entered and listed, but no file can be created or
             // replaced in it.
             return ::chmod(folderOfIni.c_str(), 0555) == 0;
         },
         nullptr});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        ASSERT_TRUE(ForceFolders(Utf8ToString(folderOfIni)));
        ASSERT_TRUE(row.Make());
        for (const std::string& p : {folder.path, folder + "/data", folderOfIni, path}) ASSERT_TRUE(AsOrdinaryUser::Own(p));
        struct stat made {};
        // lstat looks at the entry itself and does not follow a link, so whatever stands at the
        // path is what gets compared afterwards.
        ASSERT_EQ(::lstat(path.c_str(), &made), 0);
        // Only a small regular file is read here; opening a pipe, for example, would wait for a
        // writer. An empty string means there are no bytes to compare later.
        const std::string bytes = S_ISREG(made.st_mode) && made.st_size < 4096 ? ReadAll(path) : std::string();
        std::vector<String> errors;
        int reports = 0;
        OnErrorMessage = [&](const String&, const String&, const String&) { ++reports; };
        OnFailureMessage = [&](const String& Message) { errors.push_back(Message); };
        {
            // Declared before the ini and the option, so it is destroyed after them and the write
            // at the end still runs as the ordinary user. Permission bits do not hold back root.
            AsOrdinaryUser user;
            TMemIniFile ini(iniName);
            auto option = Start(ini);
            if (row.Reason) {
                ASSERT_EQ(errors.size(), 1u);
                EXPECT_EQ(errors[0].find(u"設定ファイルを読み込めませんでした。"), 0u);
                EXPECT_NE(errors[0].find(row.Reason), String::npos) << StringToUtf8(errors[0]);
                EXPECT_NE(errors[0].find(iniName), String::npos);
                EXPECT_TRUE(option->IniFileUnreadable());
                EXPECT_EQ(option->TrashMaxCount, GetOptionDefault(oiTrashMaxCount).N);
                option->TrashMaxCount = 7;
                // An unreadable file is not overwritten: the write is refused because reading
                // failed, and it adds no second message, as the count after the block shows.
                EXPECT_FALSE(option->WriteIniAppOption());
            } else {
                EXPECT_TRUE(errors.empty());
                EXPECT_EQ(option->TrashMaxCount, 123);
                // A changed value gives the write at the end something new to save, and that write
                // is the one that must fail and be told.
                option->TrashMaxCount = 7;
            }
        }  // the write at the end
        if (!row.Reason) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], u"「" + iniName +
                                     u"」を保存できませんでした。書き込む権限がありません（読み取り専用のファイルか、権限のない場所です）。");
        } else {
            EXPECT_EQ(errors.size(), 1u);
        }
        EXPECT_EQ(reports, 0) << "no error report";
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        // Type, permissions and size unchanged show that the entry was neither replaced nor
        // emptied; the bytes are compared as well where they were read.
        EXPECT_EQ(after.st_mode, made.st_mode);
        EXPECT_EQ(after.st_size, made.st_size);
        if (!bytes.empty()) {
            EXPECT_EQ(ReadAll(path), bytes);
        }
        ::chmod(folderOfIni.c_str(), 0755);
        ::unlink(path.c_str());
    }
}

// A settings file cut short or spoilt under its byte-order mark is read as far as it goes and the
// writer is told once, with the file; what was read survives the next write, which leaves a whole
// file that reads back without a word.
TEST_F(EditAppOption, ADamagedIniIsReadAsFarAsItGoesAndTold) {
    // Turns UTF-8 text into UTF-16 behind its byte-order mark, low byte first: the character [
    // (0x5B) becomes the bytes 5B 00.
    auto utf16 = [](const std::string& utf8) {
        const String text = Utf8ToString(utf8);
        std::string bytes = "\xFF\xFE";
        for (const Char c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        return bytes;
    };
    const std::string text = "[Option]\nTrashMaxCount=123\n[FileHistory]\n1=/h/a.txt\n2=/h/b.txt\n";
    // The first row is cut just before the key 2 and gets one lone byte, half a character, so only
    // the first history entry is whole. The search text is given its length of 3 because of the
    // zero byte inside it. In the second row one invalid byte spoils the value of X, while both
    // entries after it can still be read.
    const struct {
        const char* Case;
        std::string Bytes;
        bool SecondEntry;
    } rows[] = {
        {"UTF-16 cut inside a character", utf16(text).substr(0, utf16(text).find(std::string("2\0=", 3))) + "2", false},
        {"UTF-8 with a spoilt byte", "\xEF\xBB\xBF[Option]\nTrashMaxCount=123\nX=\xFF\n[FileHistory]\n1=/h/a.txt\n2=/h/b.txt\n", true},
    };
    const std::string path = StringToUtf8(iniName);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        ASSERT_TRUE(ForceFolders(dir + u"data/Vellumo3"));
        WriteAll(path, row.Bytes);
        std::vector<String> errors;
        OnFailureMessage = [&](const String& Message) { errors.push_back(Message); };
        {
            TMemIniFile ini(iniName);
            auto option = Start(ini);
            // Exactly one message, and it must be there before errors[0] is looked at.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].find(u"設定ファイルが途中で切れているか、壊れています。"), 0u);
            EXPECT_NE(errors[0].find(iniName), String::npos);
            EXPECT_EQ(option->TrashMaxCount, 123);
            EXPECT_EQ(option->FileHistoryTexts.Count(), row.SecondEntry ? 2 : 1);
            // A damaged file may be written over, unlike one that could not be read at all,
            // because what could be saved from it is already in the options.
            EXPECT_TRUE(option->WriteIniAppOption());
        }
        // The file is whole now, so reading it again must add nothing to the emptied list.
        errors.clear();
        TMemIniFile ini(iniName);
        auto option = Start(ini);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(option->TrashMaxCount, 123);
        EXPECT_EQ(option->FileHistoryTexts[0], u"/h/a.txt");
        // The file is removed while this option is still alive; without the flag its end would
        // write the file again.
        option->ExecutedAppOpionIni = true;
        ::unlink(path.c_str());
    }
}

// Lists read from the application ini file keep their bounds: a file made by hand or by a
// program without them (a history of 200,000 entries, 600 custom styles ...) is cut on reading,
// and the next write holds only what the bounds keep.
TEST_F(EditAppOption, ListsAreCutToTheirBoundsOnReading) {
    ASSERT_TRUE(ForceFolders(dir + u"data/Vellumo3"));
    // The start kind has to be this one, or the 500 windows below would not be read and their
    // bound not tried.
    std::string text = "[Option]\nAppStartKind=" + std::to_string(askLast) + "\nFindHistoryTexts=";
    for (int i = 0; i < 1000; ++i) text += (i ? "," : "") + std::to_string(i) + "find";
    text += "\nEmojiHistoryTexts=";
    for (int i = 0; i < 100; ++i) text += (i ? "," : "") + std::string("e") + std::to_string(i);
    text += "\nStyleTabAllVisible=0\nStyleTabCommaText=";
    for (int i = 0; i < 5000; ++i) text += (i ? ",T" : "T") + std::to_string(i);
    text += "\n";
    // Adds a section whose keys count from 1 without a gap, since reading a numbered list stops at
    // the first missing number.
    auto list = [&](const char* section, int count, const std::function<std::string(int)>& item) {
        text += std::string("[") + section + "]\n";
        for (int i = 1; i <= count; ++i) text += std::to_string(i) + "=" + item(i) + "\n";
    };
    auto path = [](int i) { return "/h/" + std::to_string(i) + ".txt"; };
    list("FileHistory", 200000, path);
    list("FileRegular", 1000, path);
    // Two bounds in one list: there are 500 windows, and the first of them alone holds 500
    // documents.
    list("LastWindowFiles", 500, [&](int i) {
        std::string s = "0|0|0|800|600|0,0";
        for (int d = 0; d < (i == 1 ? 500 : 1); ++d) s += "," + path(d);
        return s;
    });
    // The counts fall from 999 to 900, so the entries are already in the order the list keeps.
    list("FileUseCount", 100, [&](int i) { return path(i) + "," + std::to_string(1000 - i); });
    list("Phrase", 50, [](int i) { return "p|" + std::to_string(i); });
    list("InternetSearch", 500, [](int i) { return "s|https://example.org/" + std::to_string(i); });
    list("Ai", 500, [](int i) { return "a|" + std::to_string(i); });
    list("AddPath", 500, [](int i) { return "/g/" + std::to_string(i) + "/"; });
    list("Printer", 100, [](int i) { return "P" + std::to_string(i) + ",600,4820:6874,4158:5930"; });
    list("FontData", 1000, [](int i) { return "F" + std::to_string(i) + ",1"; });
    list("Key", 3000, [](int i) { return "Ctrl+F" + std::to_string(i) + ",FileSave,0"; });
    for (int k = 0; k < 600; ++k) {
        char section[32];
        // Style sections count from 000, not from 1, with three digits; the text takes 12
        // characters and fits the buffer.
        std::snprintf(section, sizeof section, "[Style_%03d]\n", k);
        text += section + std::string("BaseStyleName=標準\nStyleName=S") + std::to_string(k) + "\n";
    }
    WriteAll(StringToUtf8(iniName), text);

    TMemIniFile ini(iniName);
    auto option = Start(ini);
    EXPECT_EQ(option->FileHistoryTexts.Count(), FileHistoryMaxCount);
    // Cutting keeps the beginning of the list, which is where a history has its newest entry.
    EXPECT_EQ(option->FileHistoryTexts[0], u"/h/1.txt");
    EXPECT_EQ(option->FileRegularTexts.Count(), RegularFileMaxCount);
    ASSERT_EQ(static_cast<int32_t>(option->LastWindowFiles.size()), LastWindowMaxCount);
    EXPECT_EQ(static_cast<int32_t>(option->LastWindowFiles[0].FileNamesWithPathWithExt.size()), LastWindowFileMaxDocuments);
    EXPECT_EQ(option->GetFileUseCountLength(), FileUseCountMaxCount);
    EXPECT_EQ(option->PhraseTexts.Count(), PhraseMaxCount);
    EXPECT_EQ(option->InternetSearchTexts.Count(), WebListMaxCount);
    EXPECT_EQ(option->AiPromptTexts.Count(), WebListMaxCount);
    EXPECT_EQ(option->FilebarGroupAddPathTexts.Count(), AddPathMaxCount);
    // P1 is at index 0, so P30 has the last index the bound allows and P31 is the first one cut.
    EXPECT_EQ(option->FindPrinter(u"P30"), PrinterDataMaxCount - 1);
    EXPECT_EQ(option->FindPrinter(u"P31"), -1);
    EXPECT_EQ(static_cast<int32_t>(option->FontDataTexts().size()), FontDataMaxCount);
    EXPECT_EQ(static_cast<int32_t>(option->KeyData().size()), KeyDataMaxCount);
    EXPECT_EQ(option->FindHistoryTexts.Count(), FindHistoryMaxCount);
    EXPECT_EQ(option->EmojiHistoryTexts.Count(), EmojiHistoryMaxCount);
    EXPECT_EQ(option->StyleList().CustomStyleCount(), CustomStyleMaxCount);
    EXPECT_EQ(option->StyleTabList().Count(), StyleTabMaxCount);
    // The custom styles are at their bound, so one more is refused and no other is pushed out.
    EXPECT_FALSE(option->StyleList().AddCustomWinStyle(option->StyleList().GetWinStyle(u"標準")));

    ASSERT_TRUE(option->WriteIniAppOption());
    TMemIniFile back(iniName);
    TStringList keys;
    back.ReadSection(u"FileHistory", keys);
    EXPECT_EQ(keys.Count(), FileHistoryMaxCount);
    EXPECT_TRUE(back.SectionExists(u"Style_499"));
    // With 500 styles kept, the numbers run from 000 to 499.
    EXPECT_FALSE(back.SectionExists(u"Style_500"));
    // 2 << 20 is 2,097,152 bytes. The history lines of the file read above take nearly twice that
    // by themselves, so the file has to shrink.
    EXPECT_LT(FileSizeOf(iniName), 2 << 20);
}

// The ini as the program keeps it: UTF-16 with its byte-order mark.
void WriteUtf16(const String& name, const std::string& utf8) {
    std::string bytes = "\xFF\xFE";
    // Goes by UTF-16 units, low byte first, so a character made of two units needs no special
    // care.
    for (Char c : Utf8ToString(utf8)) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    WriteAll(StringToUtf8(name), bytes);
}

// A damaged entry among the last session's windows goes alone: the windows around it are kept
// in their order, nothing made up of the damage is written back, and the file written reads
// back to itself (two starts and ends give the same file).
TEST_F(EditAppOption, DamagedLastWindowEntryIsDroppedAloneAndTheFileSettles) {
    ASSERT_TRUE(ForceFolders(dir + u"data/Vellumo3"));
    const std::string first = "0|10|20|800|600|0,0,/home/u/a.txt";
    // The six fields between bars are the window's layout; the index of a document and then the
    // file names follow, separated by commas. The comma at the end stands for a second, empty
    // name, which has to be kept.
    const std::string third = "0|30|40|900|700|1,1,/home/u/b.txt,";
    const std::string damaged[] = {
        "0Z",                                          // no comma
        "",                                            // empty
        "a|b|c|d|e|f,0,/home/u/c.txt",                 // a layout of words
        "0|10|20|800|600|0,x,/home/u/c.txt",           // an index that is no number
        ",,,",                                         // only commas
        std::string(3000, '7') + "|1|1|1|1|0,0,/c",    // a number longer than any
        std::string(20000, 'Z'),                       // long, and no comma
    };
    // An end and a start: what is written, and how it reads.
    auto endAndStart = [&](std::vector<RLastWindowFile>* read) {
        TMemIniFile ini(iniName);
        auto option = Start(ini);
        if (read) *read = option->LastWindowFiles;
        EXPECT_TRUE(option->WriteIniAppOption());
        // The bytes are those of the explicit write; the flag keeps the option's end from writing
        // the file once more.
        option->ExecutedAppOpionIni = true;
        return ReadAll(StringToUtf8(iniName));
    };
    for (const std::string& bad : damaged) {
        SCOPED_TRACE(bad.substr(0, 40));
        // The damaged entry stands between two good ones, so reading has to go on past it. The
        // start kind in the file is the one under which windows are read.
        WriteUtf16(iniName, "[Option]\r\nAppStartKind=2\r\n[LastWindowFiles]\r\n1=" + first + "\r\n2=" + bad +
                                "\r\n3=" + third + "\r\n");
        std::vector<RLastWindowFile> windows;
        const std::string once = endAndStart(&windows);
        ASSERT_EQ(windows.size(), 2u);
        EXPECT_EQ(windows[0].FileNamesWithPathWithExt, AString{u"/home/u/a.txt"});
        EXPECT_EQ(windows[0].WindowLayout.Left, 10);
        EXPECT_EQ(windows[0].FileIndex, 0);
        // The comma at the end of the third entry comes back as an empty second name.
        EXPECT_EQ(windows[1].FileNamesWithPathWithExt, (AString{u"/home/u/b.txt", u""}));
        EXPECT_TRUE(windows[1].WindowLayout.Maximized);
        TMemIniFile written(iniName);
        TStringList keys;
        written.ReadSection(u"LastWindowFiles", keys);
        // The window that was entry 3 is now 2. A gap left at the dropped number would end the
        // next reading before it.
        EXPECT_EQ(keys.Items(), (AString{u"1", u"2"}));
        EXPECT_EQ(written.ReadString(u"LastWindowFiles", u"1", u""), Utf8ToString(first));
        EXPECT_EQ(written.ReadString(u"LastWindowFiles", u"2", u""), Utf8ToString(third));
        // The second round starts from the file the first one wrote and must give the same bytes.
        EXPECT_EQ(endAndStart(nullptr), once);
    }
}

// The case found by the fuzz program: an entry without a comma after a window of one document.
TEST_F(EditAppOption, EntryWithoutACommaIsNotWrittenBackAsAWindow) {
    ASSERT_TRUE(ForceFolders(dir + u"data/Vellumo3"));
    WriteUtf16(iniName,
               "[Option]\r\nAppStartKind=2\r\n[LastWindowFiles]\r\n1=0|10|20|800|600|0,0,/home/u/a.txt\r\n2=0Z\r\n");
    // One text for each of two rounds; the second round reads what the first one wrote.
    std::string written[2];
    for (std::string& text : written) {
        TMemIniFile ini(iniName);
        auto option = Start(ini);
        ASSERT_EQ(option->LastWindowFiles.size(), 1u);
        EXPECT_EQ(option->LastWindowFiles[0].FileNamesWithPathWithExt, AString{u"/home/u/a.txt"});
        // The list of entry texts must be free of the damaged entry too, not just the windows
        // parsed from it.
        EXPECT_EQ(option->LastWindowFilesTexts.Items(), AString{u"0|10|20|800|600|0,0,/home/u/a.txt"});
        ASSERT_TRUE(option->WriteIniAppOption());
        option->ExecutedAppOpionIni = true;
        text = ReadAll(StringToUtf8(iniName));
        TMemIniFile back(iniName);
        // Asked of a new reader on the disk: the dropped entry has left no key behind.
        EXPECT_FALSE(back.ValueExists(u"LastWindowFiles", u"2"));
    }
    EXPECT_EQ(written[1], written[0]);
}

// The PDF printer had another system's printer name ("Microsoft Print to PDF"); a settings file
// naming it still finds the program's PDF printer, both as the chosen printer and in the
// measured printers, and is written back under the new name. Other printer names read as they are.
TEST_F(EditAppOption, PdfPrinterStoredUnderItsFormerNameIsFound) {
    {
        ASSERT_TRUE(ForceFolders(dir + u"data/Vellumo3"));
        TMemIniFile ini(iniName);
        // The former name is placed both in the option for the chosen printer and in the printer's
        // measured record, because the two are read separately.
        ini.WriteString(u"Option", u"SelectPrinterName", u"Microsoft Print to PDF");
        ini.WriteString(u"Printer", u"1", u"Microsoft Print to PDF,600,4820:6874,4158:5930");
        ini.WriteString(u"Printer", u"2", u"VLPDF,300,4820:6874,4158:5930");
        ASSERT_TRUE(ini.UpdateFile());
    }
    TMemIniFile ini(iniName);
    auto option = Start(ini);
    EXPECT_EQ(option->SelectPrinterName, PrintToPdfPrinterName);
    EXPECT_EQ(option->FindPrinter(PrintToPdfPrinterName), 0);
    // A printer name that is not the former one stays as it is, and both records keep their order
    // from the file.
    EXPECT_EQ(option->FindPrinter(u"VLPDF"), 1);
    ASSERT_TRUE(option->WriteIniAppOption());
    TMemIniFile written(iniName);
    // The file now holds the new name, so a later start no longer depends on the former one being
    // recognised.
    EXPECT_EQ(written.ReadString(u"Option", u"SelectPrinterName", u""), PrintToPdfPrinterName);
    option->ExecutedAppOpionIni = true;
}
