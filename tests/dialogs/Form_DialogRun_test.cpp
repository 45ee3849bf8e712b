// Whole runs through the facade (offscreen, timer test clock): the dialog is up, the test acts on
// it with keys, and the record comes back only on OK.

#include <gtest/gtest.h>

#include "DialogStepTest.h"
#include "DialogTestRun.h"
#include "dialogs/Form_DialogExportImage.h"
#include "dialogs/Form_DialogExportPdf.h"
#include "dialogs/Form_DialogPathList.h"
#include "dialogs/Form_DialogPrint.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Parts_EditFileName.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_StringList.h"

using namespace dialogtest;

namespace {

class DialogRun : public ::testing::Test {
protected:
    TManualClock Clock;
};

RDialogPrintOption PrintOption() {
    RDialogPrintOption O;
    O.PrinterName = PrintToPdfPrinterName;
    O.TextFileName = u"/doc/novel.txt";
    O.PdfFileName = u"/out/novel.pdf";
    O.FromPageNo = 1;
    O.ToPageNo = 1;
    O.MaxPageNo = 5;
    return O;
}

TEST_F(DialogRun, PrintPagesPickedAndConfirmed) {
    struct Row { const char16_t *From, *To; int Key; bool Result; int32_t BackFrom, BackTo; };
    const Row Rows[] = {
        {u"2", u"3", Qt::Key_Return, true, 2, 3},
        {u"2", u"3", Qt::Key_Escape, false, 1, 1},   // cancelled: nothing written back
        {u"4", u"3", Qt::Key_Return, false, 1, 1},   // From after To: OK and Enter are off
        {u"2", u"9", Qt::Key_Return, false, 1, 1},   // past the last page
    };
    for (const Row& R : Rows) {
        RDialogPrintOption O = PrintOption();
        OnNextRun([&](TFormDialog& D) {
            auto& P = dynamic_cast<TDialogPrint&>(D);
            dialogstep::Type(P.FromPageNo(), R.From);
            dialogstep::Type(P.ToPageNo(), R.To);
            Key(D, static_cast<Qt::Key>(R.Key));
        });
        EXPECT_EQ(ExecuteDialogPrint(nullptr, O), R.Result) << &R - Rows;
        EXPECT_EQ(O.FromPageNo, R.BackFrom) << &R - Rows;
        EXPECT_EQ(O.ToPageNo, R.BackTo) << &R - Rows;
        EXPECT_FALSE(DialogExecuting);
    }
}

TEST_F(DialogRun, PdfExportHandsBackTheChosenName) {
    RDialogExportPdfOption O;
    String Name = u"/doc/novel.pdf";
    OnNextRun([](TFormDialog& D) {
        auto& P = dynamic_cast<TDialogExportPdf&>(D);
        dialogstep::Type(P.ExportFileName(), u"final.pdf");
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogExportPdf(nullptr, Name, O));
    EXPECT_EQ(Name, u"/doc/final.pdf");
}

TEST_F(DialogRun, FolderListOpensOnItsListAndHandsBackOnlyOnOk) {
    TStringList Folders(AString{u"/a/", u"/b/"});
    OnNextRun([](TFormDialog& D) {
        auto& P = dynamic_cast<TDialogPathList&>(D);
        EXPECT_TRUE(P.ListPath()->Active());
        P.DelClick();
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogPathList(nullptr, Folders));
    EXPECT_EQ(Folders.Count(), 2);
    OnNextRun([](TFormDialog& D) {
        dynamic_cast<TDialogPathList&>(D).DelClick();
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogPathList(nullptr, Folders));
    EXPECT_EQ(Folders.Count(), 1);
}

// A pick from a drop list is drawn at once: the dialog changed by the pick (here the free image
// size shows its number field) used to stay as it was on screen until the next input reached it.
TEST_F(DialogRun, DropPickRedrawsTheDialogAtOnce) {
    RDialogExportImageOption O;
    O.Path = u"/img/";
    O.FileName = u"a.png";
    O.ImageSize = 1920;
    OnNextRun([](TFormDialog& D) {
        auto& I = dynamic_cast<TDialogExportImage&>(D);
        Click(D, Centre(I.ImageSizeChoice()->AllRect()));
        TFormMenu* Menu = I.ImageSizeChoice()->DropMenuForm();
        ASSERT_NE(Menu, nullptr);
        const int64_t Painted = D.FormPaintCount();
        Menu->MenuIndex = 7;
        Menu->ExecuteMenuItem();
        EXPECT_TRUE(I.ImageSize()->Visible);
        EXPECT_FALSE(D.FormPaintCueEnable());
        EXPECT_GT(D.FormPaintCount(), Painted);
        Key(D, Qt::Key_Escape);
    });
    ExecuteDialogExportImage(nullptr, O);
}

}  // namespace
