#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "ShellTestApp.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_TextFile.h"
#include "document/Unit_WritingSupport.h"
#include "shell/Edit_App.h"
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
    W.Win->ReflectWritingSupportChange(wskCharacter, 110);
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

}  // namespace
