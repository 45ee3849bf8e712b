// The document-information, item, comparison, save-option and stock-phrase dialogs run for real
// offscreen through the facade: where their parts stand once the dialog is up.

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "DialogTestRun.h"
#include "dialogs/Form_DialogDiff.h"
#include "dialogs/Form_DialogDocumentInfo.h"
#include "dialogs/Form_DialogIdea.h"
#include "dialogs/Form_DialogPhrase.h"
#include "dialogs/Form_DialogSaveOption.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Parts_EditFileName.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_StringList.h"

using namespace dialogtest;

namespace {

// With VELLUMO_DIALOG_PNG set, the running dialog is written there for a look.
void Look(TFormDialog& D, const char* Name) {
    // getenv gives null when the variable is unset, so an ordinary run writes no picture. The
    // result of save is dropped: a folder that can't be written to costs the picture, not the
    // test.
    if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
        formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/" + Name + ".png");
}

class ItemDialogsRun : public ::testing::Test {
protected:
    // The pixel numbers in these tests (450, 40, 75, 130, the click at 20, 110) hold at 96 dpi.
    // The density lives outside the fixture, so it is set again before each test body.
    ItemDialogsRun() { ScreenPixelsPerInch = 96; }
    TManualClock Clock;
};

TEST_F(ItemDialogsRun, DocumentInformationColumn) {
    String Writer = u"著者", Title = u"題", Genre = u"肩書き", Numbering = u"第１話", Comment = u"メモ\r\n";
    bool All = false;
    // The checks have to be registered before the dialog is executed: they run inside the modal
    // run, which the Execute call below starts and the Escape at their end closes with false.
    OnNextRun([](TFormDialog& F) {
        auto& D = static_cast<TDialogDocumentInfo&>(F);
        Look(D, "document_info");
        // Writer and title are both filled here, and the title is the part made active.
        EXPECT_EQ(D.ActivePartsIndex(), D.Title()->PartsIndex);
        EXPECT_GE(D.ClientWidth(), 450);
        const TRect M = D.Memo()->AllRect();
        // The factor is cut to whole pixels after multiplying: a margin of 15 would give 22.5 and
        // so 22.
        EXPECT_EQ(M.Bottom, D.ClientHeight() - static_cast<int32_t>(1.5 * D.ButtonMarginY));
        EXPECT_EQ(M.Right, D.ButtonLeftPosition - D.ButtonMarginX);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogDocumentInfo(nullptr, Writer, Title, Genre, Numbering, Comment, All));
}

TEST_F(ItemDialogsRun, IdeaCategoryAtTheBottom) {
    String Memo = u"種\r\n", Category;
    OnNextRun([](TFormDialog& F) {
        auto& D = static_cast<TDialogIdea&>(F);
        Look(D, "idea");
        // The category field's top is worked out from the bottom edge, not read from the field.
        // With a client height of 500 and a margin of 10 it is 500 - 15 - 40 = 445, and the memo
        // has to end 40 above that, at 405.
        const int32_t CategoryTop = D.ClientHeight() - static_cast<int32_t>(1.5 * D.ButtonMarginY) - 40;
        EXPECT_EQ(D.Memo()->AllRect().Bottom, CategoryTop - 40);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogIdea(nullptr, u"", 0, Memo, Category));
}

TEST_F(ItemDialogsRun, ComparisonFields) {
    RDialogDiffOption O;
    O.OldFileName = u"/d/old.txt";
    O.NewFileName = u"/d/new.txt";
    O.ExportFileName = u"/d/new（比較）.txt";
    O.OldFileNameHistoryCommaText = u"/d/v1.txt";
    OnNextRun([](TFormDialog& F) {
        auto& D = static_cast<TDialogDiff&>(F);
        Look(D, "diff");
        EXPECT_EQ(D.ActivePartsIndex(), D.OldFileName()->PartsIndex);
        const TRect Old = D.OldFileName()->AllRect(), New = D.NewFileName()->AllRect();
        // Tops are compared with tops, so the heights of the fields don't enter into it. The
        // export field stands further off, 130 below the new file, not another 75.
        EXPECT_EQ(New.Top - Old.Top, 75);
        EXPECT_EQ(D.ExportFileName()->AllRect().Top - New.Top, 130);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogDiff(nullptr, O));
}

TEST_F(ItemDialogsRun, SaveOptionPages) {
    TStringList Open(AString{u"新規文書", u"原稿"});
    RSaveOptionDialogOption O;
    // The record keeps the address of the list, so Open has to outlive the Execute call.
    O.OpenFileNamgeWithoutPathExtList = &Open;
    O.AutoSaveChecks = {0};  // the indexes of the checked entries
    O.AutoSaveKind = asCust;
    O.AutoSaveTimerInterval = 30;
    O.BackupEnable = true;
    O.DefaultDocumentPath = u"/home/a/文書/";
    OnNextRun([](TFormDialog& F) {
        auto& D = static_cast<TDialogSaveOption&>(F);
        Look(D, "save_option_0");
        // The click goes to a fixed point, so it depends on the density set by the fixture.
        Click(D, TPoint{20, 110});  // the tab "自動保存"
        EXPECT_EQ(D.TabIndex(), 1);
        Look(D, "save_option_1");
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogSaveOption(nullptr, O));
}

TEST_F(ItemDialogsRun, PhraseOpensOnItsSelectedContentUnderItsButtons) {
    TStringList Stored(AString{u"挨拶|こんにちは\\nさようなら", u"結び|以上"});
    OnNextRun([](TFormDialog& F) {
        auto& D = static_cast<TDialogPhrase&>(F);
        Look(D, "phrase");
        EXPECT_EQ(D.ActivePartsIndex(), D.ContentMemo()->PartsIndex);
        EXPECT_EQ(D.ContentMemo()->Cust().FontName, u"BIZ UDゴシック");
        // The stored backslash and "n" arrive in the memo as CR LF, and the selection covers the
        // whole content of the first phrase.
        EXPECT_EQ(D.ContentMemo()->GetSelectText(), u"こんにちは\r\nさようなら");
        const TRect L = D.PartsListBox()->AllRect();
        // The last button ends one HeadSpace inside the right side of the list.
        EXPECT_EQ(D.Buttons().Button(lbBottom)->AllRect().Right, L.Right - D.Cust().HeadSpace);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogPhrase(nullptr, Stored));
}

}  // namespace
