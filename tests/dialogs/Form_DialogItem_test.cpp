// The document-information and writing-support item dialogs run in their steps: the part made
// active, what OK needs, whether OK reports a change, Enter in the memo, and the library item's
// suggestions (title and category from a chosen file, the page title of a typed address).

#include <gtest/gtest.h>

#include <thread>

#include "DialogStepTest.h"

#include "base/Unit_Cust.h"
#include "dialogs/Form_DialogCharacter.h"
#include "dialogs/Form_DialogDocumentInfo.h"
#include "dialogs/Form_DialogIdea.h"
#include "dialogs/Form_DialogLibrary.h"
#include "dialogs/Form_ExecuteScript.h"
#include "dialogs/Parts_EditFileName.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Timer.h"

namespace {

using dialogstep::MakeDialog;
using dialogstep::Type;

TEST(DialogDocumentInfo, ActivePartOkAndChange) {
    auto D = MakeDialog<TDialogDocumentInfo>();
    EXPECT_EQ(D->Load(u"", u"", u"", u"", u"", false), D->WriterName()->PartsIndex);
    EXPECT_FALSE(D->GetButton1Enable());
    EXPECT_EQ(D->Load(u"著者", u"題", u"", u"", u"メモ\r\n", false), D->Title()->PartsIndex);
    EXPECT_TRUE(D->GetButton1Enable());

    String Writer = u"著者", Title = u"題", Genre, Numbering, Comment = u"メモ\r\n";
    bool All = false;
    EXPECT_FALSE(D->Store(Writer, Title, Genre, Numbering, Comment, All));  // nothing changed
    Type(D->Title(), u"新しい題");
    EXPECT_TRUE(D->Store(Writer, Title, Genre, Numbering, Comment, All));
    EXPECT_EQ(Title, u"新しい題");

    // Enter in the writer field is a line break in the memo, never OK.
    D->Load(u"著者", u"題", u"", u"", u"a", false);
    D->SetActivePartsIndex(D->WriterName()->PartsIndex);
    D->FormKeyDown(13, u"", TShiftState());
    EXPECT_EQ(D->Memo()->Texts().size(), 2u);
    EXPECT_EQ(D->ModalResult(), mrNone);
}

TEST(DialogCharacterAndIdea, ChangeAndOk) {
    auto C = MakeDialog<TDialogCharacter>();
    C->Load(u"主役,脇役", u"太郎", u"たろう", u"17", u"主役", u"");
    String Name = u"太郎", Yomi = u"たろう", Age = u"17", Category = u"主役", Comment = u"\r\n";
    Type(C->Age(), u"18");
    EXPECT_TRUE(C->Store(Name, Yomi, Age, Category, Comment));
    EXPECT_EQ(Age, u"18");
    Type(C->NameField(), u"");
    EXPECT_FALSE(C->GetButton1Enable());

    auto I = MakeDialog<TDialogIdea>();
    struct Row { const char16_t* Memo; bool Ok; };
    // The memo as stored: each line followed by CR LF. One empty line is no idea; two are.
    const Row Rows[] = {{u"", false}, {u"\r\n", false}, {u"\r\n\r\n", true}, {u"種\r\n", true}};
    for (const Row& R : Rows) {
        I->Load(u"", R.Memo, u"");
        EXPECT_EQ(I->GetButton1Enable(), R.Ok) << &R - Rows;
    }
}

class DialogLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Saved = LibraryTitleFetch;
        D = MakeDialog<TDialogLibrary>();
    }
    void TearDown() override {
        D.reset();
        LibraryTitleFetch = Saved;
        Vcl_SetManualTimerClock(false);
    }
    // Lets typing pause and waits for the fetch it starts.
    void PauseAndFetch() {
        Vcl_AdvanceTimerClock(LibraryTitleFetchPause);
        for (int i = 0; i < 5000 && !D->FetchReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Types an address, lets typing pause, waits for the fetch and takes its answer.
    void TypeAddress(const String& Url) {
        Type(D->FileNameOrUrl(), Url);
        PauseAndFetch();
        D->TakeFetchedTitle();
    }
    ELibraryTitleFetch Saved;
    std::unique_ptr<TDialogLibrary> D;
};

TEST_F(DialogLibraryTest, ChosenFileSuggestsTitleAndCategory) {
    struct Row { const char16_t* Category; const char16_t* File; const char16_t* Title; const char16_t* After; };
    const Row Rows[] = {
        {u"", u"/doc/plan.pdf", u"plan", u"PDF"},
        {u"画像", u"/pic/cat.png", u"cat", u"画像"},  // already there: left alone
        {u"資料", u"/doc/plan.pdf", u"plan", u"資料・PDF"},
    };
    for (const Row& R : Rows) {
        D->Load(u"", u"", u"", R.Category, u"");
        TDialogScript Script({DialogAnswerOk({R.File})});
        D->FileNameOrUrl()->BrowseClick();
        EXPECT_EQ(D->Title()->Text(), R.Title) << &R - Rows;
        EXPECT_EQ(D->Category()->Text(), R.After) << &R - Rows;
        EXPECT_EQ(D->ActivePartsIndex(), D->Title()->PartsIndex) << &R - Rows;
    }
}

TEST_F(DialogLibraryTest, PageTitleFetchedOnceTypingPauses) {
    int Calls = 0;
    LibraryTitleFetch = [&Calls](const String& Url) {
        ++Calls;
        return Url == u"https://example.org/" ? String(u"Example Domain") : String();
    };
    D->Load(u"", u"", u"自分の題", u"", u"");
    // Typed character by character: one fetch, once typing pauses.
    D->FileNameOrUrl()->SelectAll();
    for (Char C : String(u"https://example.org/")) D->FileNameOrUrl()->Input(String(1, C));
    PauseAndFetch();
    D->TakeFetchedTitle();
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(D->Title()->Text(), u"Example Domain");
    EXPECT_EQ(D->Category()->Text(), u"URL");

    // A page that cannot be fetched leaves a typed title alone.
    Type(D->Title(), u"自分の題");
    TypeAddress(u"https://unreachable.invalid/");
    EXPECT_EQ(D->Title()->Text(), u"自分の題");
}

TEST_F(DialogLibraryTest, TitleOfAnEarlierAddressIsDropped) {
    LibraryTitleFetch = [](const String& Url) { return u"Title of " + Url; };
    D->Load(u"", u"", u"", u"", u"");
    Type(D->FileNameOrUrl(), u"https://a.example/");
    PauseAndFetch();
    Type(D->FileNameOrUrl(), u"https://b.example/");  // typed while a's page was fetched
    D->TakeFetchedTitle();
    EXPECT_EQ(D->Title()->Text(), u"");
    PauseAndFetch();
    D->TakeFetchedTitle();
    EXPECT_EQ(D->Title()->Text(), u"Title of https://b.example/");
}

TEST_F(DialogLibraryTest, AddressAfterAFileComesBackUnchanged) {
    D->Load(u"", u"/doc/plan.pdf", u"plan", u"PDF", u"");
    String File = u"/doc/plan.pdf", FileTitle = u"plan", FileCategory = u"PDF", FileComment = u"\r\n";
    EXPECT_FALSE(D->Store(File, FileTitle, FileCategory, FileComment));  // the folder counts as unchanged
    String Url = u"https://example.org/a", Title = u"A", Category = u"URL", Comment = u"\r\n";
    D->Load(u"", Url, Title, Category, u"");
    EXPECT_EQ(D->FileNameOrUrl()->FilePath(), u"");
    EXPECT_FALSE(D->Store(Url, Title, Category, Comment));
    EXPECT_EQ(Url, u"https://example.org/a");
}

}  // namespace
