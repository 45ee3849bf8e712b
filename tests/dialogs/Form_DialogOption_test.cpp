// The print, export, comparison and file dialogs run in their steps: what a run shows for a
// record, what OK hands back, and what OK needs. The modal run between the steps is the base's.

#include <gtest/gtest.h>

#include "DialogStepTest.h"

#include "base/Unit_Cust.h"
#include "dialogs/Form_DialogDiff.h"
#include "dialogs/Form_DialogExportImage.h"
#include "dialogs/Form_DialogExportOoxml.h"
#include "dialogs/Form_DialogExportPdf.h"
#include "dialogs/Form_DialogFileName.h"
#include "dialogs/Form_DialogPath.h"
#include "dialogs/Form_DialogPathList.h"
#include "dialogs/Form_DialogPrint.h"
#include "dialogs/Form_DialogSaveOption.h"
#include "dialogs/Form_ExecuteScript.h"
#include "dialogs/Parts_EditFileName.h"
#include "dialogs/Parts_EditPath.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_StringList.h"

namespace {

using dialogstep::MakeDialog;
using dialogstep::Type;

// --- Print ----------------------------------------------------------------------------------------

RDialogPrintOption PrintOption(const String& Printer) {
    // A record that passes as it stands: pages 2 to 3 of 10, one copy. Each test changes just the
    // values it is about.
    RDialogPrintOption O;
    O.PrinterName = Printer;
    O.TextFileName = u"/doc/novel.txt";
    O.FromPageNo = 2;
    O.ToPageNo = 3;
    O.MaxPageNo = 10;
    O.Copies = 1;
    return O;
}

TEST(DialogPrint, PrinterKindShowsOutputOrCopies) {
    auto D = MakeDialog<TDialogPrint>();
    struct Row { const char16_t* Printer; bool Output, Copies; };
    const Row Rows[] = {
        {u"Microsoft Print to PDF", true, false},
        {u"Office PDF Writer", false, false},  // "PDF" in the name only: no output name, no copies
        {u"Laser", false, true},
    };
    for (const Row& R : Rows) {
        // One dialog is loaded again for each row, so a field shown for one printer has to be
        // hidden again for the next.
        D->LoadOption(PrintOption(R.Printer));
        // &R - Rows is the index of the row, printed when the check fails.
        EXPECT_EQ(D->OutputFileName()->Visible, R.Output) << &R - Rows;
        EXPECT_EQ(D->OpenFile()->Visible, R.Output) << &R - Rows;
        EXPECT_EQ(D->Copies()->Visible, R.Copies) << &R - Rows;
    }
}

TEST(DialogPrint, OutputIsTheShownFolderAndName) {
    auto D = MakeDialog<TDialogPrint>();
    RDialogPrintOption O = PrintOption(u"Microsoft Print to PDF");
    D->LoadOption(O);
    // Stored straight after loading, with nothing typed: the name comes from TextFileName with its
    // extension replaced.
    D->StoreOption(O);
    EXPECT_EQ(O.PdfFileName, u"/doc/novel.pdf");  // an empty field: the document's name

    O.PdfFileName = u"/out/a.pdf";
    D->LoadOption(O);
    // A bare name is typed, so the folder has to come from the path loaded just before, /out/.
    Type(D->OutputFileName(), u"b.pdf");
    D->StoreOption(O);
    EXPECT_EQ(O.PdfFileName, u"/out/b.pdf");  // not /doc/b.pdf, nor b.pdf in the current folder

    // The script answers the file dialog that BrowseClick opens, so it has to exist before the
    // click. The chosen path replaces both the folder and the name.
    TDialogScript Script({DialogAnswerOk({u"/chosen/c.pdf"})});
    D->OutputFileName()->BrowseClick();
    D->StoreOption(O);
    EXPECT_EQ(O.PdfFileName, u"/chosen/c.pdf");
}

TEST(DialogPrint, PagesComeBackInsideTheDocument) {
    auto D = MakeDialog<TDialogPrint>();
    RDialogPrintOption O = PrintOption(u"Laser");
    O.ToPageNo = 12;  // past the last page
    O.FromPageNo = 0;
    O.Copies = 0;
    // Loading pulls the values into range: 12 becomes the last page, 10, while page 0 and 0 copies
    // become 1. OK is therefore possible at once.
    D->LoadOption(O);
    EXPECT_EQ(D->ToPageNo()->NumberInteger(), 10);
    EXPECT_EQ(D->FromPageNo()->NumberInteger(), 1);
    EXPECT_EQ(D->Copies()->NumberInteger(), 1);
    EXPECT_TRUE(D->GetButton1Enable());

    // Typed values are refused, not corrected. OK needs 1 <= from <= to <= 10 and at least one
    // copy; each failing row breaks one of these.
    struct Row { const char16_t *From, *To, *Copies; bool Ok; };
    const Row Rows[] = {
        {u"2", u"3", u"1", true}, {u"3", u"2", u"1", false}, {u"0", u"3", u"1", false},
        {u"2", u"11", u"1", false}, {u"2", u"3", u"0", false},
    };
    for (const Row& R : Rows) {
        // Every row types all three fields, so nothing is left over from the row before.
        Type(D->FromPageNo(), R.From);
        Type(D->ToPageNo(), R.To);
        Type(D->Copies(), R.Copies);
        EXPECT_EQ(D->GetButton1Enable(), R.Ok) << &R - Rows;
    }
}

// --- Exports -----------------------------------------------------------------------------------

TEST(DialogExportPdf, ChosenFileAndFrontMatterComeBack) {
    auto D = MakeDialog<TDialogExportPdf>();
    RDialogExportPdfOption O;
    O.Status = epsIntroBody;
    O.IntroKinds = SExportPdfIntroKind{eikCover, eikNote};
    String Name = u"/doc/novel.pdf";
    D->LoadOption(Name, O);
    EXPECT_TRUE(D->IntroCheck(eikCover)->Enable);
    EXPECT_TRUE(D->IntroCheck(eikNote)->Checked);

    // The status value serves as the index in the drop menu. RefreshEnable is then called by hand,
    // and the checks are read after it.
    D->ExportStatus()->SetDropMenuIndex(epsBody);  // body only: the checks off, their states kept
    D->RefreshEnable();
    EXPECT_FALSE(D->IntroCheck(eikCover)->Enable);
    EXPECT_FALSE(D->DateCheck()->Enable);

    TDialogScript Script({DialogAnswerOk({u"/out/other.pdf"})});
    D->ExportFileName()->BrowseClick();
    D->StoreOption(Name, O);
    EXPECT_EQ(Name, u"/out/other.pdf");  // the chosen file is the one exported
    EXPECT_EQ(O.Status, epsBody);
    // The disabled checks are still stored, so going back to a status with front matter finds the
    // earlier choice again.
    EXPECT_TRUE(O.IntroKinds.Contains(eikCover));
    EXPECT_TRUE(O.IntroKinds.Contains(eikNote));
    EXPECT_FALSE(O.IntroKinds.Contains(eikContents));
}

TEST(DialogExportPdf, OkNeedsAFolder) {
    auto D = MakeDialog<TDialogExportPdf>();
    // A null Typed leaves the proposed name alone, while an empty string clears the field.
    struct Row { const char16_t* Proposed; const char16_t* Typed; bool Ok; };
    // A folder may come from either side: a bare "b.pdf" keeps the proposed /doc/, and
    // "/tmp/b.pdf" brings its own. With "a.pdf" alone there is none, and OK stays off.
    const Row Rows[] = {
        {u"/doc/a.pdf", nullptr, true}, {u"a.pdf", nullptr, false}, {u"/doc/a.pdf", u"b.pdf", true},
        {u"a.pdf", u"/tmp/b.pdf", true}, {u"/doc/a.pdf", u"", false},
    };
    for (const Row& R : Rows) {
        D->LoadOption(R.Proposed, RDialogExportPdfOption());
        // Tests the pointer, not the text, so the last row does type its empty string.
        if (R.Typed) Type(D->ExportFileName(), R.Typed);
        EXPECT_EQ(D->GetButton1Enable(), R.Ok) << &R - Rows;
    }
}

// Every field that names a file to write browses with the save dialog (a new name is taken);
// the comparison's old file is read, so it browses with the open dialog.
TEST(DialogExportPdf, OutputFieldsBrowseForANewFile) {
    // The rows below hold plain pointers to fields of these dialogs, so all five dialogs have to
    // live until the loop ends.
    auto Print = MakeDialog<TDialogPrint>();
    auto Pdf = MakeDialog<TDialogExportPdf>();
    auto Ooxml = MakeDialog<TDialogExportOoxml>();
    auto Image = MakeDialog<TDialogExportImage>();
    auto Diff = MakeDialog<TDialogDiff>();
    struct Row { TPartsEditFileName* Field; const char* Routine; };
    const Row Rows[] = {
        {Print->OutputFileName(), "ExecuteSaveDialog"}, {Pdf->ExportFileName(), "ExecuteSaveDialog"},
        {Ooxml->ExportFileName(), "ExecuteSaveDialog"}, {Image->ExportFileName(), "ExecuteSaveDialog"},
        {Diff->ExportFileName(), "ExecuteSaveDialog"},  {Diff->OldFileName(), "ExecuteOpenDialog"},
    };
    for (const Row& R : Rows) {
        R.Field->SetText(u"/out/a.dat");
        // A new script for each row makes the call count start at zero, so the one expected call
        // belongs to this field.
        TDialogScript Script({DialogAnswerOk({u"/out/new.dat"})});
        R.Field->BrowseClick();
        // An assertion that stops the test, because the next line reads the first call.
        ASSERT_EQ(Script.Calls().size(), 1u) << &R - Rows;
        EXPECT_EQ(Script.Calls()[0].Routine, R.Routine) << &R - Rows;
        EXPECT_EQ(R.Field->FileNameWithPath(), u"/out/new.dat") << &R - Rows;
    }
}

TEST(DialogExportOoxml, FormatFontAndScriptGroup) {
    auto D = MakeDialog<TDialogExportOoxml>();
    TStringList Formats(AString{u"小説 A4", u"脚本 標準"});
    TStringList Fonts(AString{u"IPAmincho", u"IPAgothic"});
    struct Row { const char16_t* Stored; const char16_t* Shown; bool Scenario; };
    // An empty stored name falls back to the first format, a known one is found again, and one
    // missing from the list shows as empty. The script format alone turns on the script group.
    const Row Rows[] = {
        {u"", u"小説 A4", false}, {u"脚本 標準", u"脚本 標準", true}, {u"消えた書式", u"", false},
    };
    for (const Row& R : Rows) {
        RDialogExportOoxmlOption O;
        O.OoxmlFormatName = R.Stored;
        // The second font of the list, so a fallback to the first one would be noticed.
        O.FontName = u"IPAgothic";
        O.IndentTogaki = 250;  // limited to 100
        String Name = u"/doc/a.docx";
        D->LoadOption(Name, Formats, &Fonts, O);
        EXPECT_EQ(D->FormatName()->Text(), R.Shown) << &R - Rows;
        EXPECT_EQ(D->IsScenario(), R.Scenario) << &R - Rows;
        EXPECT_EQ(D->IndentHashira()->Enable, R.Scenario) << &R - Rows;
        D->DateCheck()->Checked = false;
        D->StoreOption(Name, O);
        // What is stored is the shown name: an empty setting comes back as the first format, and a
        // missing one comes back empty.
        EXPECT_EQ(O.OoxmlFormatName, R.Shown) << &R - Rows;
        EXPECT_EQ(O.FontName, u"IPAgothic");
        EXPECT_EQ(O.IndentTogaki, 100);
        EXPECT_FALSE(O.DateOnCover);
    }
    RDialogExportOoxmlOption O;
    O.FontName = u"Noto Serif CJK JP";  // no font list: the stored name is shown
    String Name = u"/doc/a.docx";
    D->LoadOption(Name, Formats, nullptr, O);
    EXPECT_EQ(D->FontName()->Text(), u"Noto Serif CJK JP");
}

TEST(DialogExportImage, KindSizeAndTransparency) {
    auto D = MakeDialog<TDialogExportImage>();
    RDialogExportImageOption O;
    O.Path = u"/img";
    O.FileName = u"a.png";
    // 1000 matches no fixed size, so the choice opens on its free entry, index 7, with the number
    // field visible.
    O.ImageSize = 1000;
    O.TransparentBack = true;
    D->LoadOption(O);
    EXPECT_EQ(D->ImageSizeChoice()->DropMenuIndex(), 7);  // custom
    EXPECT_TRUE(D->ImageSize()->Visible);
    EXPECT_EQ(D->ImageSize()->NumberInteger(), 1000);

    D->SelectImageSize(2);
    EXPECT_FALSE(D->ImageSize()->Visible);
    D->SelectImageSize(7);  // choosing the free value makes its number field the active part
    EXPECT_TRUE(D->ImageSize()->Visible);
    EXPECT_TRUE(D->ImageSize()->Active());
    // A fixed size also writes its number into the hidden field: entry 2 gives 1920, entry 0 gives
    // 720. StoreOption below hands back that 720.
    D->SelectImageSize(2);
    EXPECT_EQ(D->ImageSize()->NumberInteger(), 1920);
    D->SelectImageSize(0);
    EXPECT_EQ(D->ImageSize()->NumberInteger(), 720);

    // Changing the kind replaces the extension, a.png to a.jpg, changes the file kind of the name
    // field with it, and hides the transparency check.
    D->SelectImageFileKind(ifkJpeg);
    EXPECT_EQ(D->ExportFileName()->FileName(), u"a.jpg");
    EXPECT_FALSE(D->TransparentBack()->Visible);
    EXPECT_EQ(D->ExportFileName()->FileKind(), fkJpg);
    D->StoreOption(O);
    EXPECT_EQ(O.ImageFileKind, ifkJpeg);
    // The folder went in as "/img" and comes back with its closing delimiter.
    EXPECT_EQ(O.Path, u"/img/");
    EXPECT_EQ(O.FileName, u"a.jpg");
    EXPECT_EQ(O.ImageSize, 720);
    EXPECT_TRUE(O.TransparentBack);  // hidden, still handed back
}

// --- Comparison ---------------------------------------------------------------------------------

TEST(DialogDiff, HistoryNewFileAndOk) {
    auto D = MakeDialog<TDialogDiff>();
    RDialogDiffOption O;
    O.OldFileName = u"/d/old.txt";
    O.NewFileName = u"/d/new.txt";
    O.ExportFileName = u"/d/diff.txt";
    D->LoadOption(O);
    EXPECT_FALSE(D->OldFileName()->ButtonEnable(ebkInRight));  // no history
    // The new file is shown but can be neither made active nor edited.
    EXPECT_FALSE(D->NewFileName()->ActiveEnable());
    EXPECT_FALSE(D->NewFileName()->EditEnable);
    EXPECT_TRUE(D->GetButton1Enable());
    Type(D->ExportFileName(), u"");
    EXPECT_FALSE(D->GetButton1Enable());

    O.OldFileNameHistoryCommaText = u"/d/v1.txt,/d/v2.txt";
    // O was not stored after the export name was cleared, so loading it again brings back
    // /d/diff.txt, which the last check relies on.
    D->LoadOption(O);
    EXPECT_TRUE(D->OldFileName()->ButtonEnable(ebkInRight));
    // The menu counts from zero, so index 1 is /d/v2.txt.
    D->OldFileName()->SetDropMenuIndex(1);
    // A marker: if StoreOption wrote this field, it would be overwritten with /d/new.txt.
    O.NewFileName = u"unchanged";
    D->StoreOption(O);
    EXPECT_EQ(O.OldFileName, u"/d/v2.txt");
    EXPECT_EQ(O.NewFileName, u"unchanged");
    EXPECT_EQ(O.ExportFileName, u"/d/diff.txt");
}

// --- Save options ------------------------------------------------------------------------------

TEST(DialogSaveOption, PagesFoldersAndWait) {
    auto D = MakeDialog<TDialogSaveOption>();
    TStringList Open(AString{u"新規文書", u"原稿"});
    RSaveOptionDialogOption O;
    O.OpenFileNamgeWithoutPathExtList = &Open;
    O.AutoSaveChecks = {1, 0};
    O.AutoSaveKind = asCust;
    O.AutoSaveTimerInterval = 0;  // no wait the saving could use
    O.BackupEnable = true;
    O.DefaultDocumentPath = u"/doc";
    D->LoadOption(O);
    EXPECT_EQ(D->TabIndex(), 0);
    // The wait of 0 is raised to 5 on loading, and that 5 is what StoreOption hands back further
    // down.
    EXPECT_EQ(D->AutoSaveSeconds()->NumberInteger(), 5);

    D->Backup()->Checked = false;
    // The handler is called by hand after the check is set. Folder fields 2 to 4 belong to the
    // backup and disappear with it.
    D->BackupChecked();
    for (int32_t i = 2; i < 5; ++i) EXPECT_FALSE(D->PathField(i)->Visible) << i;
    D->SetTabIndex(1);
    EXPECT_FALSE(D->PathField(0)->Visible);
    EXPECT_TRUE(D->OpenFile()->Visible);
    // Starts as true, so only a refusal by the handler can make it false.
    bool Change = true;
    D->OpenFile()->OnCheckChangeEnable(0, Change);  // "新規文書" keeps its state with asCust
    EXPECT_FALSE(Change);
    // The assignment yields Change itself, so the flag is set back to true and the same variable
    // is passed for the handler to alter.
    D->OpenFile()->OnCheckChangeEnable(1, Change = true);
    EXPECT_TRUE(Change);
    // The list of open documents goes with asCust, so both other kinds hide it. The order matters:
    // asAll comes last and is the kind stored below.
    for (int32_t K : {int32_t(asNone), int32_t(asAll)}) {
        D->SelectAutoSaveKind(K);
        EXPECT_FALSE(D->OpenFile()->Visible) << K;
    }
    D->SetTabIndex(0);  // the page shows every folder, whatever the check
    for (int32_t i = 0; i < 5; ++i) EXPECT_TRUE(D->PathField(i)->Visible) << i;

    D->StoreOption(O);
    EXPECT_EQ(O.DefaultDocumentPath, u"/doc/");
    EXPECT_EQ(O.TrashPath, u"");  // empty stays empty, not "/"
    EXPECT_EQ(O.AutoSaveKind, asAll);
    EXPECT_EQ(O.AutoSaveTimerInterval, 5);
    EXPECT_FALSE(O.BackupEnable);
    // The checked entries come back in the order they were given, though their list was hidden
    // when the kind changed.
    EXPECT_EQ(O.AutoSaveChecks, (AInteger{1, 0}));
}

// --- File name, folder and folder list ----------------------------------------------------------

TEST(DialogFileName, RowsAndHeight) {
    auto D = MakeDialog<TDialogFileName>();
    D->PrepareFileName(u"保存しますか？", u"a.txt", dkYesNoCancel, false);
    // The name has no folder, so a note that the place is asked for later stands where the path
    // would be.
    EXPECT_EQ(D->ShownPath(), u"※保存場所はこのあとダイアログで入力");
    // The height with a single path line, against which the wrapped path below is measured.
    const int32_t OneLine = D->DialogHeight96Dpi;
    const String Deep = u"/home/writer/documents/novels/2026/the-long-title-of-a-series/volume-three/drafts/";
    D->PrepareFileName(u"保存しますか？", Deep + u"a.txt", dkYesNoCancel, false);
    EXPECT_GT(D->PathLineCount(), 1);
    EXPECT_GT(D->DialogHeight96Dpi, OneLine);
    EXPECT_GE(D->DialogWidth96Dpi, 450);

    // Every folder line, drawn in the value font from the value's left, ends before the
    // leftmost button (はい of the three); short folders fill each line up to its end.
    String Many = u"/home";
    // 120 short folders make a path of over 360 characters with a delimiter every three, so a line
    // can be broken close to its limit.
    for (int32_t i = 0; i < 120; ++i) Many += u"/ab";
    D->PrepareFileName(u"保存しますか？", Many + u"/a.txt", dkYesNoCancel, false);
    ASSERT_GT(D->PathLineCount(), 1);
    // The button rectangle is read below, so the layout is first run at the dialog's new size,
    // turned from 96-dpi units into screen pixels.
    D->FormResize(ScreenDpiScale(D->DialogWidth96Dpi), ScreenDpiScale(D->DialogHeight96Dpi));
    const String Path = D->ShownPath();
    size_t Start = 0;
    // Walks the lines between the CR LF pairs. For "ab\r\ncd" the first pass finds End = 2 and
    // measures "ab", then Start = 4 finds no further break, measures "cd" and leaves the loop.
    while (Start <= Path.size()) {
        const size_t End = Path.find(u"\r\n", Start);
        const String Line = Path.substr(Start, End == String::npos ? String::npos : End - Start);
        EXPECT_LT(D->ValueLeft() + GetTextDrawWidth(Line, u"Arial", D->Cust().FontHeight, false), D->Button1Rect.Left)
            << "line: " << StringToUtf8(Line);
        if (End == String::npos) break;
        Start = End + 2;
    }
}

TEST(DialogPath, TrailingDelimiterAndOk) {
    auto D = MakeDialog<TDialogPath>();
    struct Row { const char16_t* Typed; const char16_t* Back; };
    // A missing delimiter is added, and one already there is not doubled.
    const Row Rows[] = {{u"/x", u"/x/"}, {u"/x/", u"/x/"}};
    for (const Row& R : Rows) {
        D->LoadPath(R.Typed);
        String Path;
        D->StorePath(Path);
        EXPECT_EQ(Path, R.Back);
    }
    D->LoadPath(u"");
    EXPECT_FALSE(D->GetButton1Enable());
}

TEST(DialogPathList, ButtonsEditTheCopyOnly) {
    auto D = MakeDialog<TDialogPathList>();
    TStringList Empty;
    D->LoadPathList(Empty);
    EXPECT_FALSE(D->DelButton()->Enable);
    // The two answers are used in order, one for each AddClick.
    TDialogScript Script({DialogAnswerOk({u"/a"}), DialogAnswerOk({u"/b/"})});
    D->AddClick();  // an empty list: the only entry
    // The delimiter is added to "/a" on the way in; "/b/" below already has one and stays as it
    // is.
    EXPECT_EQ(D->Paths(), (AString{u"/a/"}));
    D->AddClick();  // before the selected entry, and selected
    EXPECT_EQ(D->Paths(), (AString{u"/b/", u"/a/"}));
    // The new entry stands first and is selected, so it can move down but not up.
    EXPECT_FALSE(D->UpButton()->Enable);
    EXPECT_TRUE(D->DownButton()->Enable);
    // False moves the selected entry down. The selection goes with it, which is why Down is then
    // disabled.
    D->MoveClick(false);
    EXPECT_EQ(D->Paths(), (AString{u"/a/", u"/b/"}));
    EXPECT_FALSE(D->DownButton()->Enable);
    // Deletes /b/, the selected last entry, and the selection falls back to the one that remains,
    // index 0.
    D->DelClick();
    EXPECT_EQ(D->Paths(), (AString{u"/a/"}));
    EXPECT_EQ(D->ListPath()->SelectIndex, 0);
    EXPECT_EQ(Empty.Count(), 0);  // nothing handed back before OK
    D->StorePathList(Empty);
    EXPECT_EQ(Empty.Count(), 1);
}

}  // namespace
