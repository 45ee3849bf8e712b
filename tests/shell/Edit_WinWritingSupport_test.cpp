#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "ShellTestApp.h"
#include "TestFiles.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_TextFile.h"
#include "document/Unit_WritingSupport.h"
#include "parts/Parts_Buttonbar.h"
#include "platform/Vcl_File.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_File.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Win.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

struct WritingSupportWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    WritingSupportWindow() {
        const String Novel = T.User.Document("novel.txt");
        T.Start({Novel});
        Win = T.App->Win;
    }
};

// Add, edit (date, time and use count kept), delete (asked with the caption in quotes) and move.
TEST(WritingSupportActions, AddEditDeleteMove) {
    WritingSupportWindow W;
    ASSERT_NE(W.Win, nullptr);
    TWritingSupportList* L = W.Win->GetWritingSupportList(sbCharacter);
    ASSERT_NE(L, nullptr);
    {
        TDialogScript Script({DialogAnswerOk({u"太郎", u"たろう", u"17", u"主人公", u"長男"}), DialogAnswerCancel(),
                              DialogAnswerOk({u"花子", u"はなこ", u"15", u"", u""})});
        W.Win->WritingSupportAdd(wskCharacter);
        W.Win->WritingSupportAdd(wskCharacter);  // cancelled: nothing added
        W.Win->WritingSupportAdd(wskCharacter);
    }
    ASSERT_EQ(L->GetItemCount(), 2);
    EXPECT_EQ(U8(L->GetLongTitleText(0)), "太郎");
    EXPECT_EQ(U8(L->GetValueText(0, wsiValue2)), "17");
    EXPECT_EQ(U8(L->GetValueText(0, wsiCategory)), "主人公");
    EXPECT_EQ(U8(L->GetValueText(0, wsiUseCount)), "0");
    EXPECT_EQ(L->GetValueText(0, wsiDateTime).size(), 14u);
    EXPECT_EQ(U8(W.Win->GetWritingSupportCategoryTexts(wskCharacter)->CommaText()), "すべて,主人公");

    L->EditItem(0, u"■ 太郎\r\n主人公\r\n20200102030405,5\r\nたろう\r\n17\r\n\r\n長男");
    {
        TDialogScript Script({DialogAnswerOk({u"太郎", u"たろう", u"18"})});
        W.Win->WritingSupportEdit(wskCharacter, 0);
    }
    EXPECT_EQ(U8(L->GetValueText(0, wsiValue2)), "18");
    EXPECT_EQ(U8(L->GetValueText(0, wsiDateTime)), "20200102030405");
    EXPECT_EQ(U8(L->GetValueText(0, wsiUseCount)), "5");
    EXPECT_EQ(U8(L->GetValueText(0, wsiComment)), "長男");

    W.Win->Now.SidebarSelectViewLineNo = 1;
    W.Win->WritingSupportMove(wskCharacter, mkTop);
    EXPECT_EQ(U8(L->GetLongTitleText(0)), "花子");
    {
        TDialogScript Script({DialogAnswerCancel(), DialogAnswerOk()});
        W.Win->WritingSupportDel(wskCharacter, 0);
        EXPECT_EQ(L->GetItemCount(), 2);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), "\"花子\" を削除します。よろしいですか？");
        W.Win->WritingSupportDel(wskCharacter, 0);
    }
    ASSERT_EQ(L->GetItemCount(), 1);
    EXPECT_EQ(U8(L->GetLongTitleText(0)), "太郎");
}

// An added or edited item shows in its kind's bar, selected: a hidden sidebar or another kind's bar
// switches to it, and the kind's action-bar button shows once the side file exists. Deleting and
// moving never open a bar.
TEST(WritingSupportActions, AddedOrEditedItemShowsInItsBar) {
    WritingSupportWindow W;
    ASSERT_NE(W.Win, nullptr);
    TWin& Win = *W.Win;
    auto* Bar = dynamic_cast<TPartsButtonbar*>(Win.Actionbar);
    Win.ChangeSidebar(sbCharacter, true);
    ASSERT_TRUE(Win.Now.ShowSidebar);
    {
        TDialogScript Script({DialogAnswerOk({u"https://example.jp/", u"資料一"}),
                              DialogAnswerOk({u"https://example.jp/b", u"資料二"})});
        Win.WritingSupportAdd(wskLibrary);
        EXPECT_TRUE(Win.Now.ShowSidebar);
        EXPECT_EQ(Win.Now.SidebarKind, sbLibrary);
        EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, 0);
        Win.WritingSupportAdd(wskLibrary);
        EXPECT_EQ(Win.Now.SidebarKind, sbLibrary);
        EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, 1);
    }
    if (Bar && Win.Now.ShowActionbar) { EXPECT_TRUE(Bar->ButtonItem(6).Visible); }

    Win.CloseSidebar();
    ASSERT_FALSE(Win.Now.ShowSidebar);
    {
        TDialogScript Script({DialogAnswerOk({u"https://example.jp/", u"資料一改"})});
        Win.WritingSupportEdit(wskLibrary, 0);
    }
    EXPECT_TRUE(Win.Now.ShowSidebar);
    EXPECT_EQ(Win.Now.SidebarKind, sbLibrary);
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, 0);

    Win.CloseSidebar();
    Win.Now.SidebarSelectViewLineNo = 1;
    Win.WritingSupportMove(wskLibrary, mkTop);
    {
        TDialogScript Script({DialogAnswerOk()});
        Win.WritingSupportDel(wskLibrary, 0);
    }
    EXPECT_FALSE(Win.Now.ShowSidebar);
    EXPECT_EQ(Win.GetWritingSupportList(sbLibrary)->GetItemCount(), 1);
}

// Choosing a category filters the captions and is kept in the settings; choosing it again does
// nothing.
TEST(WritingSupportActions, CategoryFiltersTheCaptions) {
    WritingSupportWindow W;
    ASSERT_NE(W.Win, nullptr);
    {
        TDialogScript Script({DialogAnswerOk({u"着想一", u"場面"}), DialogAnswerOk({u"着想二", u"人物"})});
        W.Win->WritingSupportAdd(wskIdea);
        W.Win->WritingSupportAdd(wskIdea);
    }
    EXPECT_EQ(U8(W.Win->GetWritingSupportCategoryTexts(wskIdea)->Strings(0)), "すべて");
    TWritingSupportList* L = W.Win->GetWritingSupportList(sbIdea);
    EXPECT_EQ(L->GetLongCaptionTexts().Count(), 2);
    W.Win->WritingSupportChangeCategory(wskIdea, 2);
    EXPECT_EQ(L->CategoryIndex(), 2);
    EXPECT_EQ(AppOption().WritingSupportCategoryIndex, 2);
    EXPECT_EQ(L->GetLongCaptionTexts().Count(), 1);
}

// With a category chosen the bar shows only its items, so its lines are no item numbers: the
// commands on the selected line (edit, delete, move) act on the item shown there, and a changed
// item is selected on its own line. The stored choice is the one the bar filters by, also for a
// list made afresh (the next start), and choosing "すべて" again is kept.
TEST(WritingSupportActions, CategoryViewLinesActOnTheirItems) {
    WritingSupportWindow W;
    ASSERT_NE(W.Win, nullptr);
    TWin& Win = *W.Win;
    TWritingSupportList* L = Win.GetWritingSupportList(sbCharacter);
    {
        TDialogScript Script({DialogAnswerOk({u"甲", u"", u"", u"味方"}), DialogAnswerOk({u"乙", u"", u"", u"敵"}),
                              DialogAnswerOk({u"丙", u"", u"", u"味方"})});
        for (int I = 0; I < 3; ++I) Win.WritingSupportAdd(wskCharacter);
    }
    ASSERT_EQ(L->GetItemCount(), 3);
    Win.WritingSupportChangeCategory(wskCharacter, 1);  // 味方: the bar shows 甲 and 丙
    ASSERT_EQ(U8(L->GetLongCaptionTexts().CommaText()).find("乙"), std::string::npos);
    const auto Titles = [&] {
        std::string T;
        for (int32_t I = 0; I < L->GetItemCount(); ++I) T += U8(L->GetLongTitleText(I)) + " ";
        return T;
    };

    Win.Now.SidebarSelectViewLineNo = 1;
    {
        TDialogScript Script({DialogAnswerOk({u"丙改"})});
        ExecuteCommand(&Win, cmCharactorEdit);
    }
    EXPECT_EQ(Titles(), "甲 乙 丙改 ");
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, 1);

    Win.WritingSupportMove(wskCharacter, mkUp);  // past 甲, the shown item above
    EXPECT_EQ(Titles(), "丙改 甲 乙 ");
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, 0);

    Win.Now.SidebarSelectViewLineNo = 1;
    {
        TDialogScript Script({DialogAnswerOk()});
        ExecuteCommand(&Win, cmCharactorDel);
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(U8(Script.Calls()[0].Mes), "\"甲\" を削除します。よろしいですか？");
    }
    EXPECT_EQ(Titles(), "丙改 乙 ");

    // A list made afresh starts unfiltered; the bar still shows the stored choice.
    L->SetCategoryIndex(0);
    EXPECT_EQ(Win.GetWritingSupportList(sbCharacter)->CategoryIndex(), 1);
    EXPECT_EQ(L->GetLongCaptionTexts().Count(), 1);
    // Past a list's categories every item shows.
    AppOption().WritingSupportCategoryIndex = 5;
    EXPECT_EQ(Win.GetWritingSupportList(sbCharacter)->CategoryIndex(), 0);
    Win.WritingSupportChangeCategory(wskCharacter, 0);
    EXPECT_EQ(AppOption().WritingSupportCategoryIndex, 0);
}

// Without a synopsis file, opening makes a new, unsaved document under its name beginning with its
// heading and an empty line.
TEST(WritingSupportActions, SynopsisNewIsUnsaved) {
    WritingSupportWindow W;
    ASSERT_NE(W.Win, nullptr);
    TWin& Win = *W.Win;
    const String Name = WritingSupportFileName(Win.CurrentTextFile->FileNameWithPathWithExt(), u"あらすじ");
    Win.SynopsisOpenFile();
    ASSERT_EQ(Win.EditFile->FileCount(), 2);
    EXPECT_EQ(Win.CurrentTextFile->FileNameWithPathWithExt(), Name);
    EXPECT_FALSE(FileExists(Name)) << "not saved";
    ASSERT_GE(Win.CurrentTextFile->TextList()->Count(), 3);
    EXPECT_EQ(U8(Win.CurrentTextFile->TextList()->Strings(0)), "あらすじ");
    EXPECT_TRUE(Win.CurrentTextFile->TextList()->Strings(1).empty());
    // The window's caption names the synopsis, not the document shown before.
    ASSERT_NE(Win.Form(), nullptr);
    EXPECT_NE(U8(Win.Form()->Caption()).find(U8(Win.CurrentTextFile->FileNameWithoutPathWithExt())), std::string::npos)
        << U8(Win.Form()->Caption());
}

// An existing synopsis is opened; deleting asks, closes it and deletes the file.
TEST(WritingSupportActions, SynopsisOpenExistingAndDelete) {
    WritingSupportWindow W;
    ASSERT_NE(W.Win, nullptr);
    TWin& Win = *W.Win;
    const String Name = WritingSupportFileName(Win.CurrentTextFile->FileNameWithPathWithExt(), u"あらすじ");
    std::ofstream(U8(Name), std::ios::binary) << "あらすじ\r\n\r\n昔々\r\n";
    Win.SynopsisOpenFile();
    ASSERT_EQ(Win.EditFile->FileCount(), 2);
    ASSERT_EQ(Win.CurrentTextFile->FileNameWithPathWithExt(), Name);
    EXPECT_EQ(U8(Win.CurrentTextFile->TextList()->Strings(2)), "昔々");
    {
        TDialogScript Script({DialogAnswerCancel(), DialogAnswerOk()});
        Win.SynopsisDeleteFile();
        EXPECT_TRUE(FileExists(Name));
        EXPECT_EQ(U8(Script.Calls()[0].Mes), "あらすじを削除します。よろしいですか？");
        Win.SynopsisDeleteFile();
    }
    EXPECT_FALSE(FileExists(Name));
    EXPECT_EQ(Win.EditFile->TextFileList()->FindFileIndex(Name), -1);
}

// A changed item far down the shown bar is selected and brought into view.
TEST(WritingSupportActions, ChangedItemIsScrolledIntoView) {
    WritingSupportWindow W;
    TWritingSupportList* L = W.Win->GetWritingSupportList(sbCharacter);
    ASSERT_NE(L, nullptr);
    for (int i = 0; i < 120; ++i)
        L->AddItem(u"■ 人物" + IntToStr(i) + u"\r\n\r\n20200102030405,0\r\n\r\n\r\n\r\n");
    W.Win->FSidebarShowingModeIsVisible = true;
    W.Win->FSidebarShowingKind = sbCharacter;
    W.Win->ReflectWinStyle(false, false, false, false, true);
    ASSERT_TRUE(W.Win->Now.ShowCharactorbar);
    ASSERT_EQ(W.Win->SidebarScrollY, 0);
    W.Win->ReflectWritingSupportChange(wskCharacter, 110, false);
    EXPECT_EQ(W.Win->Now.SidebarSelectViewLineNo, 110);
    EXPECT_GT(W.Win->SidebarScrollY, 0);
}

// A library entry is outside input: only http(s) addresses and existing plain files open.
TEST(WritingSupportActions, LibraryOpensOnlyAddressesAndPlainFiles) {
    WritingSupportWindow W;
    ASSERT_NE(W.Win, nullptr);
    const std::string Folder = W.T.User.Folder.path;
    std::ofstream(Folder + "/notes.txt") << "x";
    std::ofstream(Folder + "/tool.sh") << "#!/bin/sh\n";
    ::chmod((Folder + "/tool.sh").c_str(), 0755);
    std::ofstream(Folder + "/app.desktop") << "[Desktop Entry]\n";
    struct Row {
        std::string Target;
        bool Opens;
    };
    const std::vector<Row> Rows = {
        {"https://example.jp/a?b=1", true},  {"HTTP://example.jp/", true},  {Folder + "/notes.txt", true},
        {"file:///etc/passwd", false},       {"javascript:alert(1)", false}, {Folder + "/tool.sh", false},
        {Folder + "/app.desktop", false},    {Folder + "/missing.txt", false}, {"notes.txt", false},
        {Folder, false},                     {"https://", false},
    };
    TWritingSupportList* L = W.Win->GetWritingSupportList(sbLibrary);
    ASSERT_NE(L, nullptr);
    std::vector<String> Opened;
    W.Win->OnOpenLibraryTarget = [&](const String& Target) { Opened.push_back(Target); };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Target);
        {
            TDialogScript Script({DialogAnswerOk({Utf8ToString(R.Target), u"資料"})});
            W.Win->WritingSupportAdd(wskLibrary);
        }
        const size_t Before = Opened.size();
        TDialogScript Script;
        if (!R.Opens) Script.Push(DialogAnswerOk());
        W.Win->LibraryOpen(L->GetItemCount() - 1);
        EXPECT_EQ(Opened.size(), Before + (R.Opens ? 1 : 0));
        EXPECT_EQ(Script.Pending(), 0u);
    }
}

// A side file that cannot be written is said with its name and why (not as a program error), and
// the next write that can be made saves what the writer did.
TEST(WritingSupportActions, UnwritableSideFileIsSaid) {
    WritingSupportWindow W;
    ASSERT_NE(W.Win, nullptr);
    TWritingSupportList* L = W.Win->GetWritingSupportList(sbCharacter);
    ASSERT_NE(L, nullptr);
    const String Side = L->FileNameWithPathWithExt();
    const std::string Folder = W.T.User.Folder.path + "/docs";
    ASSERT_EQ(::chmod(Folder.c_str(), 0500), 0);
    {
        AsOrdinaryUser User;  // root writes into any folder
        TDialogScript Script({DialogAnswerOk({u"太郎", u"たろう", u"17"}), DialogAnswerOk()});
        W.Win->WritingSupportAdd(wskCharacter);
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[1].Mes.find(u"「" + Side + u"」を保存できませんでした。"), 0u) << U8(Script.Calls()[1].Mes);
        EXPECT_NE(Script.Calls()[1].Mes.find(u"権限"), String::npos) << U8(Script.Calls()[1].Mes);
        EXPECT_FALSE(FileExists(Side));
    }
    ::chmod(Folder.c_str(), 0700);
    EXPECT_EQ(L->GetItemCount(), 1);
    {
        TDialogScript Script({DialogAnswerOk({u"花子", u"はなこ", u"15"})});
        W.Win->WritingSupportAdd(wskCharacter);
        EXPECT_EQ(Script.Pending(), 0u);
    }
    EXPECT_EQ(ReadAll(U8(Side)).find("■ 太郎\r\n"), 0u);
    EXPECT_NE(ReadAll(U8(Side)).find("■ 花子\r\n"), std::string::npos);
}

}  // namespace
