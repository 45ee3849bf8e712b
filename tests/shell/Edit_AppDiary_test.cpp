#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "ShellTestApp.h"
#include "base/Unit_DateTime.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Rect.h"
#include "parts/Parts_Base.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Win.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

std::string ReadBytes(const String& Name) {
    std::ifstream In(U8(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// A started program with one document, the diary in a folder of its own and a fixed today.
struct DiaryWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    std::string Folder;
    explicit DiaryWindow(RDate Today = MakeDate(2025, 5, 5)) {
        T.Start({T.User.Document("novel.txt")});
        Win = T.App->Win;
        T.App->Today = [Today] { return Today; };
        Folder = T.User.Folder + "/diary";
        T.App->Option().DiaryPath = Utf8ToString(Folder + "/");
        T.App->Option().DiaryYear = 2025;
    }
    TAppOption& Option() const { return T.App->Option(); }
    // Writes a year file of the given lines (UTF-8 with its mark, CR LF).
    String YearFile(int32_t Year, const std::vector<std::string>& Lines) const {
        ::mkdir(Folder.c_str(), 0755);
        const std::string Name = Folder + "/Diary" + std::to_string(Year) + ".txt";
        std::ofstream Out(Name, std::ios::binary);
        Out << "\xEF\xBB\xBF";
        for (const std::string& L : Lines) Out << L << "\r\n";
        return Utf8ToString(Name);
    }
    int32_t CaretStringNo() const { return Win->FocusWork()->Caret->StringPoint().StringNo; }
};

// A new year file: a header and ten empty lines a day, holidays named, UTF-8 with its mark and
// CR LF; the mark never reaches 1 January's line of the day list.
TEST(Diary, NewYearFileHasEveryDay) {
    struct Row {
        int32_t Year;
        int32_t Days;
        const char* FirstHeader;
    } Rows[] = {{2024, 366, "□ 2024年1月1日（月） 元日"}, {2025, 365, "□ 2025年1月1日（水） 元日"}};
    for (const Row& R : Rows) {
        DiaryWindow W;
        W.Option().DiaryYear = R.Year;
        const String Name = W.T.App->GetDiaryFileName();
        EXPECT_EQ(U8(Name), W.Folder + "/Diary" + std::to_string(R.Year) + ".txt");
        W.T.App->MakeDiary(Name);
        const std::string Bytes = ReadBytes(Name);
        ASSERT_EQ(Bytes.rfind("\xEF\xBB\xBF", 0), 0u) << R.Year;
        std::istringstream In(Bytes.substr(3));
        std::vector<std::string> Lines;
        for (std::string L; std::getline(In, L, '\n');) {
            ASSERT_FALSE(L.empty() || L.back() != '\r') << "line " << Lines.size() << " not ended by CR LF";
            Lines.push_back(L.substr(0, L.size() - 1));
        }
        ASSERT_EQ(Lines.size(), size_t(R.Days) * 11) << R.Year;
        EXPECT_EQ(Lines[0], R.FirstHeader);
        EXPECT_EQ(Lines[11].rfind("□ " + std::to_string(R.Year) + "年1月2日（", 0), 0u) << Lines[11];
        EXPECT_EQ(Lines[(R.Days - 1) * 11].rfind("□ " + std::to_string(R.Year) + "年12月31日（", 0), 0u);

        TStringList* Days = W.T.App->GetDiaryDateTextList();
        ASSERT_NE(Days, nullptr);
        ASSERT_EQ(Days->Count(), R.Days);
        EXPECT_EQ(U8(Days->Strings(0)), R.FirstHeader);
    }
    // An existing file is never rewritten.
    DiaryWindow W;
    const String Name = W.YearFile(2025, {"□ 2025年1月1日（水） 元日", "書いた"});
    W.T.App->MakeDiary(Name);
    EXPECT_EQ(ReadBytes(Name), "\xEF\xBB\xBF□ 2025年1月1日（水） 元日\r\n書いた\r\n");
}

// A day is marked with the first text of its first two lines; text from the third line on does
// not mark it. A deleted header leaves the day out, and today's index then is -1.
TEST(Diary, DayListMarksDaysWithText) {
    DiaryWindow W(MakeDate(2025, 1, 3));
    W.YearFile(2025, {"□ 2025年1月1日（水） 元日", "初詣", "", "□ 2025年1月2日（木）", "", "書き初め", "",
                      "□ 2025年1月3日（金）", "", "", "三行目", "□ 2025年1月4日（土）"});
    TStringList* Days = W.T.App->GetDiaryDateTextList();
    ASSERT_NE(Days, nullptr);
    EXPECT_EQ(Days->Items(), (AString{u"■ 2025年1月1日（水） 元日初詣", u"■ 2025年1月2日（木）書き初め",
                                      u"□ 2025年1月3日（金）", u"□ 2025年1月4日（土）"}));
    EXPECT_EQ(W.Win->FDiarybarTodayIndex, 2);

    W.YearFile(2025, {"□ 2025年1月1日（水） 元日", "", "□ 2025年1月2日（木）", "", "□ 2025年1月4日（土）"});
    Days = W.T.App->GetDiaryDateTextList();
    ASSERT_NE(Days, nullptr);
    EXPECT_EQ(Days->Count(), 3);
    EXPECT_EQ(W.Win->FDiarybarTodayIndex, -1);
}

// The year list holds the year files only, sorted; names are case-sensitive.
TEST(Diary, YearListOfFilesPresent) {
    DiaryWindow W;
    W.YearFile(2026, {});
    W.YearFile(2024, {});
    std::ofstream(W.Folder + "/diary2023.txt") << "x";
    std::ofstream(W.Folder + "/Diary2022.TXT") << "x";
    std::ofstream(W.Folder + "/Notes.txt") << "x";
    TStringList* Years = W.T.App->GetDiaryYearTextList();
    ASSERT_NE(Years, nullptr);
    EXPECT_EQ(Years->Items(), (AString{u"2024年", u"2026年"}));
}

// Without a diary folder the default document folder's "Diary/" is taken and stored; a year of 0
// is today's, stored too.
TEST(Diary, DefaultFolderAndYearAreStored) {
    DiaryWindow W;
    W.Option().DiaryPath.clear();
    W.Option().DiaryYear = 0;
    W.Option().DefaultDocumentPath = Utf8ToString(W.T.User.Folder + "/docs/");
    EXPECT_EQ(U8(W.T.App->GetDiaryFileName()), W.T.User.Folder + "/docs/Diary/Diary2025.txt");
    EXPECT_EQ(U8(W.Option().DiaryPath), W.T.User.Folder + "/docs/Diary/");
    EXPECT_EQ(W.Option().DiaryYear, 2025);
    struct stat St{};
    EXPECT_EQ(::stat((W.T.User.Folder + "/docs/Diary").c_str(), &St), 0);
}

// Failures go to the error report with the routine's name, and the lists are null.
TEST(Diary, FailuresAreReported) {
    DiaryWindow W;
    std::ofstream(W.T.User.Folder + "/plainfile") << "x";
    W.Option().DiaryPath = Utf8ToString(W.T.User.Folder + "/plainfile/diary/");
    TDialogScript Script({DialogAnswerCancel(), DialogAnswerCancel()});
    EXPECT_EQ(W.T.App->GetDiaryDateTextList(), nullptr);
    ASSERT_GE(Script.Calls().size(), 1u);
    EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogError");
    bool Named = false;
    for (const RDialogScriptCall& C : Script.Calls())
        Named = Named || U8(C.Mes).find("TEditApp.") != std::string::npos;
    EXPECT_TRUE(Named);
}

// Opening puts the caret after today's header (a holiday here) in the diary style; with the bar
// off, the command run twice opens and then closes the document. The year file's mark is no text.
TEST(Diary, OpenTwiceWithoutBarOpensThenCloses) {
    DiaryWindow W(MakeDate(2025, 5, 5));
    W.Option().DiaryStyleName = u"日記";
    W.T.App->LoadDiaryFile(false);
    const String Name = W.T.App->GetDiaryFileName();
    ASSERT_EQ(W.T.Documents(W.Win).size(), 2u);
    ASSERT_NE(W.Win->CurrentTextFile, nullptr);
    EXPECT_EQ(W.Win->CurrentTextFile->FileNameWithPathWithExt(), Name);
    EXPECT_EQ(U8(W.Win->CurrentTextFile->TextList()->Strings(0)), "□ 2025年1月1日（水） 元日");
    EXPECT_EQ(U8(W.Win->CurrentTextFile->Option()->FileStyleName), "日記");
    const int32_t Header = (GetDayNo(MakeDate(2025, 5, 5)) - GetDayNo(MakeDate(2025, 1, 1))) * 11;
    EXPECT_EQ(U8(W.Win->CurrentTextFile->TextList()->Strings(Header)), "□ 2025年5月5日（月） こどもの日");
    EXPECT_EQ(W.CaretStringNo(), Header + 1);
    EXPECT_FALSE(W.Win->Now.ShowSidebar);

    W.T.App->LoadDiaryFile(false);
    EXPECT_EQ(W.T.Documents(W.Win), (std::vector<String>{Utf8ToString(W.T.User.Folder + "/docs/novel.txt")}));
    EXPECT_EQ(ReadBytes(Name).rfind("\xEF\xBB\xBF□ 2025年1月1日", 0), 0u);
}

// The diary bar of this year selects today and shows it in its middle.
TEST(Diary, BarCentresToday) {
    DiaryWindow W;
    W.T.App->LoadDiaryFile(true);
    ASSERT_TRUE(W.Win->Now.ShowDiarybar);
    const int32_t Day = GetDayNo(MakeDate(2025, 5, 5)) - GetDayNo(MakeDate(2025, 1, 1));
    EXPECT_EQ(W.Win->Now.SidebarSelectViewLineNo, Day);
    const int32_t LH = W.Win->Sidebar->Cust().LineHeight;
    const TRect& Body = W.Win->EditRect->SideBarRects.BodyRect;
    ASSERT_GT(LH * Day, Body.Bottom - Body.Top) << "today lies below the bar's first page";
    EXPECT_EQ(W.Win->SidebarScrollY, LH * Day - (Body.Bottom - Body.Top - LH) / 2);
}

// With the bar: opening shows the diary bar; again closes bar and document; the last document
// closing leaves a new one.
TEST(Diary, OpenWithBarShowsItAndClosesBoth) {
    DiaryWindow W;
    W.T.App->LoadDiaryFile(true);
    EXPECT_TRUE(W.Win->Now.ShowDiarybar);
    EXPECT_EQ(W.Win->CurrentTextFile->Option()->SidebarKindOfFile, sbDiary);
    ASSERT_EQ(W.Win->EditFile->FileCount(), 2);
    W.Win->EditFile->CloseFileIndex(0);  // the novel goes with the sidebar, the diary stays alone
    EXPECT_FALSE(W.Win->Now.ShowDiarybar);
    W.T.App->LoadDiaryFile(true);  // the open diary gets its bar back
    EXPECT_TRUE(W.Win->Now.ShowDiarybar);
    ASSERT_EQ(W.Win->EditFile->FileCount(), 1);
    W.T.App->LoadDiaryFile(true);
    EXPECT_FALSE(W.Win->Now.ShowDiarybar);
    ASSERT_EQ(W.Win->EditFile->FileCount(), 1);
    EXPECT_TRUE(W.Win->EditFile->IsNewEmpty(0));
}

// A saved entry shows its mark in the bar at once, and the bar stays where the writer scrolled it.
TEST(Diary, SavedEntryIsMarkedWhereTheBarStands) {
    DiaryWindow W;
    W.T.App->LoadDiaryFile(true);
    ASSERT_TRUE(W.Win->Now.ShowDiarybar);
    const int32_t Day = GetDayNo(MakeDate(2025, 5, 5)) - GetDayNo(MakeDate(2025, 1, 1));
    ASSERT_EQ(W.CaretStringNo(), Day * 11 + 1);
    const auto Line = [&] { return U8(W.Win->EditRect->SideBarRects.LineRects[static_cast<size_t>(Day)].SimpleText); };
    ASSERT_EQ(Line().rfind("□", 0), 0u) << Line();
    W.Win->FocusWork()->Edit->Input(u"晴れ");
    W.Win->ScrollbarSidebar->SetSidebarScrollY(0);  // the writer looks at January
    W.Win->EditFile->SaveFile();
    EXPECT_EQ(Line().rfind("■", 0), 0u) << Line();
    EXPECT_NE(Line().find("晴れ"), std::string::npos) << Line();
    EXPECT_EQ(W.Win->SidebarScrollY, 0) << "the bar jumped";
}

// The current year: stored as the real year, today selected in the bar and the caret after
// today's header; a year that is already the diary's changes nothing.
TEST(Diary, YearChangeToTodayJumpsToToday) {
    DiaryWindow W(MakeDate(2025, 2, 11));
    W.T.App->LoadDiaryFile(true);
    W.Option().DiaryYear = 2024;
    W.Win->DiaryYearChange(0);
    EXPECT_EQ(W.Option().DiaryYear, 2025);
    const int32_t Day = GetDayNo(MakeDate(2025, 2, 11)) - GetDayNo(MakeDate(2025, 1, 1));
    EXPECT_EQ(W.Win->Now.SidebarSelectViewLineNo, Day);
    EXPECT_EQ(W.Win->FDiarybarTodayIndex, Day);
    EXPECT_EQ(W.CaretStringNo(), Day * 11 + 1);

    W.Win->FocusWork()->Caret->JumpStringPoint(RStringPoint{}, cdNone, mcLeap);
    W.Win->DiaryYearChange(2025);
    EXPECT_EQ(W.CaretStringNo(), 0);
    W.Win->DiaryYearChange(2024);
    EXPECT_EQ(W.Option().DiaryYear, 2024);
    EXPECT_EQ(U8(W.T.App->GetDiaryFileName()), W.Folder + "/Diary2024.txt");
}

}  // namespace
