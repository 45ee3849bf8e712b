// The file-name and folder fields of the dialogs: what the field shows, the folder it keeps and
// hands back, the browse buttons through the facade's scripted answers.

#include <gtest/gtest.h>

#include "base/All_File.h"
#include "dialogs/Form_ExecuteScript.h"
#include "dialogs/Parts_EditFileName.h"
#include "dialogs/Parts_EditPath.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_StringList.h"

namespace {

class EditFileNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_EnsureApplication();
        Form = std::make_unique<TFormParts>(nullptr, u"TFormTest");
        Field = Form->CreatePartsOf<TPartsEditFileName>();
        Field->SetAllRect(TRect{10, 10, 300, 40});
    }
    std::unique_ptr<TFormParts> Form;
    TPartsEditFileName* Field = nullptr;
};

// Each row: texts set (S) or typed over the whole field (T), then what the field shows and uses.
TEST_F(EditFileNameTest, FolderShownIsFolderUsed) {
    struct Row {
        std::vector<std::pair<char, String>> Steps;
        String Shown, Folder, WithPath;
        bool FolderLine;
    };
    const std::vector<Row> Rows = {
        {{{'S', u"/a/b.txt"}}, u"b.txt", u"/a/", u"/a/b.txt", true},
        // A typed name keeps the folder it shows (it used to land in the current folder).
        {{{'S', u"/a/b.txt"}, {'T', u"c.txt"}}, u"c.txt", u"/a/", u"/a/c.txt", true},
        // A set name without folder keeps the folder and its line.
        {{{'S', u"/a/b.txt"}, {'S', u"c.txt"}}, u"c.txt", u"/a/", u"/a/c.txt", true},
        // A typed path stands alone.
        {{{'S', u"/a/b.txt"}, {'T', u"/tmp/z.pdf"}}, u"/tmp/z.pdf", u"", u"/tmp/z.pdf", false},
        {{{'T', u"https://example.org/"}}, u"https://example.org/", u"", u"https://example.org/", false},
        {{{'T', u"memo"}}, u"memo", u"", u"memo", false},
        // A set web address is not split at its last "/".
        {{{'S', u"/a/b.txt"}, {'S', u"https://example.org/a"}}, u"https://example.org/a", u"", u"https://example.org/a",
         false},
    };
    for (size_t i = 0; i < Rows.size(); ++i) {
        SetUp();
        for (const auto& [Kind, Text] : Rows[i].Steps) {
            if (Kind == 'S') {
                Field->SetText(Text);
            } else {
                Field->SelectAll();
                Field->Input(Text);
            }
        }
        EXPECT_EQ(Field->FileName(), Rows[i].Shown) << i;
        EXPECT_EQ(Field->FilePath(), Rows[i].Folder) << i;
        EXPECT_EQ(Field->FileNameWithPath(), Rows[i].WithPath) << i;
        EXPECT_EQ(!Field->FilePathText().empty(), Rows[i].FolderLine) << i;
    }
}

TEST_F(EditFileNameTest, FileKindSetsDefaultExtension) {
    Field->SetFileKind(fkOoxml);
    EXPECT_EQ(Field->DefaultExt(), u"");
    Field->SetFileKind(fkPdf);
    EXPECT_EQ(Field->DefaultExt(), u"pdf");
    Field->SetFileKind(fkPng);  // kinds without their own extension keep the last
    EXPECT_EQ(Field->DefaultExt(), u"pdf");
    SetUp();
    Field->SetFileKind(fkTxt);  // already the kind of a new field: nothing changes
    EXPECT_EQ(Field->DefaultExt(), u"");
}

TEST_F(EditFileNameTest, BrowseStartsInShownFolderAndSplitsTheChoice) {
    Field->SetFileKind(fkPdf);
    Field->SetText(u"/doc/a.pdf");
    TDialogScript Script({DialogAnswerOk({u"/out/plan.pdf"}), DialogAnswerCancel()});
    Field->BrowseClick();
    ASSERT_EQ(Script.Calls().size(), 1u);
    EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteOpenDialog");
    EXPECT_EQ(Script.Calls()[0].Title, u"ファイルの選択");
    EXPECT_EQ(Script.Calls()[0].Mes, u"/doc/");
    EXPECT_EQ(Field->FileName(), u"plan.pdf");
    EXPECT_EQ(Field->FilePath(), u"/out/");
    Field->BrowseClick();  // cancelled: nothing changes
    EXPECT_EQ(Field->FileNameWithPath(), u"/out/plan.pdf");
}

// An output field names a file that may not exist yet: the open dialog refused such a name
// ("File not found"), so a first image export could not be named by browsing.
TEST_F(EditFileNameTest, OutputFieldBrowsesWithTheSaveDialog) {
    Field->OutputFile = true;
    Field->SetFileKind(fkPdf);
    Field->SetText(u"/doc/a.pdf");
    TDialogScript Script({DialogAnswerOk({u"/out/new.pdf"}), DialogAnswerOk({u"/img/first.png"})});
    Field->BrowseClick();
    ASSERT_EQ(Script.Calls().size(), 1u);
    EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteSaveDialog");
    EXPECT_EQ(Script.Calls()[0].Mes, u"/doc/a.pdf");  // starts at the shown folder and name
    EXPECT_EQ(Field->FileNameWithPath(), u"/out/new.pdf");

    SetUp();  // an empty output field (no name, no folder) starts in the documents folder
    Field->OutputFile = true;
    Field->SetFileKind(fkPng);
    Field->BrowseClick();
    ASSERT_EQ(Script.Calls().size(), 2u);
    EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteSaveDialog");
    EXPECT_EQ(Script.Calls()[1].Mes, All_DocumentPath(false));
    EXPECT_EQ(Field->FileName(), u"first.png");
    EXPECT_EQ(Field->FilePath(), u"/img/");
}

TEST_F(EditFileNameTest, PathFieldBrowseAndFolderMenu) {
    auto* Path = Form->CreatePartsOf<TPartsEditPath>();
    Path->SetText(u"/home");
    TDialogScript Script({DialogAnswerOk({u"/srv/data"}), DialogAnswerCancel()});
    Path->BrowseClick();
    EXPECT_EQ(Script.Calls()[0].Mes, u"/home");
    EXPECT_EQ(Path->Text(), u"/srv/data");
    Path->BrowseClick();
    EXPECT_EQ(Path->Text(), u"/srv/data");

    TStringList Folders(AString{u"/a/", u"/b/"});
    Path->SetDropMenuTexts(&Folders);
    EXPECT_TRUE(Path->ButtonEnable(ebkInRight));
    TStringList None;
    Path->SetDropMenuTexts(&None);  // disabled, the folders kept
    EXPECT_FALSE(Path->ButtonEnable(ebkInRight));
    EXPECT_EQ(Path->DropMenuItemCount(), 2);
}

}  // namespace
