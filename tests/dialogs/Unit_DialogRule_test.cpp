#include "dialogs/Unit_DialogRule.h"

#include <gtest/gtest.h>

#include "platform/Vcl_Print.h"
#include "platform/Vcl_StringList.h"

namespace {

TEST(DialogRule, FileKindFilterAndDefaultExtension) {
    EXPECT_EQ(FileKindFilter(fkPdf), u"PDFファイル|*.pdf|すべてのファイル|*.*");
    EXPECT_EQ(FileKindFilter(fkAll), u"すべてのファイル|*.*|すべてのファイル|*.*");
    struct Row { TFileKind Kind; const char16_t* Current; const char16_t* Expected; };
    const Row Rows[] = {
        {fkTxt, u"", u"txt"}, {fkPdf, u"txt", u"pdf"}, {fkXps, u"", u"xps"},
        {fkOoxml, u"", u""}, {fkPng, u"pdf", u"pdf"}, {fkAll, u"txt", u"txt"},
    };
    for (const Row& R : Rows) EXPECT_EQ(FileKindDefaultExt(R.Kind, R.Current), R.Expected) << R.Kind;
}

// An output named without extension gets its kind's; the save dialog proposes a name only when
// there is one (a folder alone proposed ".pdf").
TEST(DialogRule, OutputExtensionAndProposedName) {
    EXPECT_EQ(OutputFileKindExt(fkOoxml), u"docx");
    EXPECT_EQ(OutputFileKindExt(fkPng), u"png");
    EXPECT_EQ(OutputFileKindExt(fkAll), u"");
    struct Row { const char16_t *Name, *Ext, *Proposed; };
    const Row Rows[] = {
        {u"/doc/a.txt", u"pdf", u"a.pdf"}, {u"/doc/a", u"png", u"a.png"}, {u"/doc/a.txt", u"", u"a.txt"},
        {u"/doc/", u"pdf", u""},           {u"", u"docx", u""},
    };
    for (const Row& R : Rows) EXPECT_EQ(SaveDialogProposedName(R.Name, R.Ext), R.Proposed) << &R - Rows;
}

// A file dialog opens in the proposed file's folder; a bare name or none opens the documents
// folder, never the folder the program was started from.
TEST(DialogRule, FileDialogOpensInTheFilesFolderElseTheDocuments) {
    EXPECT_EQ(FileDialogInitialDir(u"/doc/a.txt", u"/home/w/Documents/Vellumo3"), u"/doc/");
    EXPECT_EQ(FileDialogInitialDir(u"Vellumo3Style_標準.ini", u"/home/w/Documents/Vellumo3"),
              u"/home/w/Documents/Vellumo3");
    EXPECT_EQ(FileDialogInitialDir(u"", u"/home/w/Documents/Vellumo3"), u"/home/w/Documents/Vellumo3");
}

TEST(DialogRule, FileNameDialogTexts) {
    EXPECT_EQ(FileSizeText(0), u"0 バイト");
    EXPECT_EQ(FileSizeText(999), u"999 バイト");
    EXPECT_EQ(FileSizeText(1000), u"1,000 バイト");
    EXPECT_EQ(FileSizeText(1234567), u"1,234,567 バイト");
    EXPECT_EQ(FileNameDialogPathText(u"/home/a/b.txt"), u"/home/a/");
    EXPECT_EQ(FileNameDialogPathText(u"b.txt"), u"※保存場所はこのあとダイアログで入力");
    EXPECT_EQ(FileNameDialogCalcMes(u"保存しますか？", u"b.txt", u"/a/"),
              u"保存しますか？\r\n\r\n　【名前】　b.txt\r\n　【場所】　/a/");
}

// The folder list's buttons and edits, as the dialog's Add, Del, Up and Down run them.
TEST(DialogRule, PathListEdits) {
    struct EnRow { int32_t Count, Selected; bool Del, Up, Down; };
    const EnRow EnRows[] = {
        {0, -1, false, false, false}, {1, 0, true, false, false},
        {3, 0, true, false, true},    {3, 1, true, true, true},   {3, 2, true, true, false},
    };
    for (const EnRow& R : EnRows) {
        const RPathListEnables E = PathListEnables(R.Count, R.Selected);
        EXPECT_EQ(E.Del, R.Del) << R.Count << "/" << R.Selected;
        EXPECT_EQ(E.Up, R.Up) << R.Count << "/" << R.Selected;
        EXPECT_EQ(E.Down, R.Down) << R.Count << "/" << R.Selected;
    }

    AString List;
    int32_t Sel = -1;
    PathListAdd(List, Sel, u"/x");  // empty list: the only entry, with its "/"
    EXPECT_EQ(List, (AString{u"/x/"}));
    EXPECT_EQ(Sel, 0);
    PathListAdd(List, Sel, u"/y/");  // before the selected entry, and selected
    EXPECT_EQ(List, (AString{u"/y/", u"/x/"}));
    EXPECT_EQ(Sel, 0);
    PathListMove(List, Sel, true);  // Up on entry 0 does nothing
    EXPECT_EQ(List, (AString{u"/y/", u"/x/"}));
    PathListMove(List, Sel, false);
    EXPECT_EQ(List, (AString{u"/x/", u"/y/"}));
    EXPECT_EQ(Sel, 1);
    PathListDel(List, Sel);  // the last removed: the new last is selected
    EXPECT_EQ(List, (AString{u"/x/"}));
    EXPECT_EQ(Sel, 0);
    PathListDel(List, Sel);
    EXPECT_TRUE(List.empty());
    EXPECT_EQ(Sel, -1);
}

TEST(DialogRule, LibraryCategoryWords) {
    struct Row { const char16_t* Name; const char16_t* Word; };
    const Row Rows[] = {
        {u"https://example.org/a.pdf", u"URL"}, {u"http://x", u"URL"}, {u"/d/plan.txt", u"テキスト"},
        {u"/d/a.PNG", u"画像"}, {u"/d/a.gif", u"画像"}, {u"/d/plan.pdf", u"PDF"}, {u"/d/a.mp3", u"音"},
        {u"/d/a.mov", u"動画"}, {u"/d/a.docx", u""}, {u"memo", u""},
    };
    for (const Row& R : Rows) EXPECT_EQ(LibraryCategoryWord(R.Name), R.Word) << &R - Rows;
    EXPECT_EQ(LibraryCategoryAdd(u"", u"PDF"), u"PDF");
    EXPECT_EQ(LibraryCategoryAdd(u"画像", u"画像"), u"画像");
    EXPECT_EQ(LibraryCategoryAdd(u"資料・画像", u"画像"), u"資料・画像");
    EXPECT_EQ(LibraryCategoryAdd(u"資料", u"PDF"), u"資料・PDF");
    EXPECT_EQ(LibraryCategoryAdd(u"資料", u""), u"資料");
}

TEST(DialogRule, SaveOptionRules) {
    // A stored wait below 1 shows the default, not the field's previous value.
    EXPECT_EQ(AutoSaveSecondsShown(0), 5);
    EXPECT_EQ(AutoSaveSecondsShown(-3), 5);
    EXPECT_EQ(AutoSaveSecondsShown(1), 1);
    EXPECT_EQ(AutoSaveSecondsShown(30), 30);
    const bool Visible[] = {false, true, true, true, false};
    for (int32_t K = 0; K < TAutoSaveKindCount; ++K) EXPECT_EQ(AutoSaveFileListVisible(K), Visible[K]) << K;
    EXPECT_TRUE(AutoSaveCheckLocked(asCust, u"新規文書"));
    EXPECT_FALSE(AutoSaveCheckLocked(asCustNew, u"新規文書"));
    EXPECT_FALSE(AutoSaveCheckLocked(asCust, u"原稿"));
}

TEST(DialogRule, PrintOutputAndPages) {
    EXPECT_TRUE(IsPrintToFilePrinter(PrintToPdfPrinterName));
    EXPECT_TRUE(IsPrintToFilePrinter(u"Microsoft Print to PDF"));  // its name in older settings
    EXPECT_FALSE(IsPrintToFilePrinter(u"Office PDF Writer"));  // only contains "PDF"
    EXPECT_FALSE(IsPrintToFilePrinter(u"microsoft print to pdf"));

    struct Row { const char16_t* Folder; const char16_t* Name; const char16_t* Text; const char16_t* Out; };
    const Row Rows[] = {
        {u"", u"", u"/doc/a.txt", u"/doc/a.pdf"},                // empty field: the document's name
        {u"/out/", u"b.pdf", u"/doc/a.txt", u"/out/b.pdf"},      // the folder shown is the folder used
        {u"/out", u"b.pdf", u"/doc/a.txt", u"/out/b.pdf"},
        {u"", u"b.pdf", u"/doc/a.txt", u"/doc/b.pdf"},           // never relative to the current folder
        {u"", u"/tmp/c.pdf", u"/doc/a.txt", u"/tmp/c.pdf"},
    };
    for (const Row& R : Rows) EXPECT_EQ(PrintOutputFileName(R.Folder, R.Name, R.Text), R.Out) << &R - Rows;

    struct PageRow { int32_t From, To, Max, Copies; bool Valid; };
    const PageRow Pages[] = {
        {2, 3, 10, 1, true}, {3, 3, 3, 1, true}, {3, 2, 10, 1, false}, {0, 2, 10, 1, false},
        {1, 11, 10, 1, false}, {1, 2, 10, 0, false},
    };
    for (const PageRow& P : Pages)
        EXPECT_EQ(PrintPagesValid(P.From, P.To, P.Max, P.Copies), P.Valid) << P.From << ".." << P.To;
}

TEST(DialogRule, ImageSizesAndDocxFormats) {
    EXPECT_EQ(ImageSizeIndex(720), 0);
    EXPECT_EQ(ImageSizeIndex(4090), 5);
    EXPECT_EQ(ImageSizeIndex(4096), ImageSizeCustomIndex);
    EXPECT_EQ(ImageSizeIndex(1000), ImageSizeCustomIndex);
    TStringList Items;
    Items.SetCommaText(ImageSizeItemsCommaText);
    ASSERT_EQ(Items.Count(), 8);
    for (int32_t i = 0; i < ImageSizePresetCount; ++i) EXPECT_EQ(ImageSizeOfItem(Items[i]), ImageSizePresets[i]);
    EXPECT_EQ(ImageSizeOfItem(Items[7]), 1920);

    TStringList Formats;
    Formats.SetCommaText(u"小説,脚本（標準）");
    EXPECT_EQ(OoxmlFormatIndex(Formats, u""), 0);
    EXPECT_EQ(OoxmlFormatIndex(Formats, u"脚本（標準）"), 1);
    EXPECT_EQ(OoxmlFormatIndex(Formats, u"消えた書式"), -1);
    EXPECT_EQ(OoxmlFormatIndex(TStringList(), u""), -1);
    EXPECT_TRUE(IsScenarioFormatName(u"脚本（標準）"));
    EXPECT_FALSE(IsScenarioFormatName(u"小説"));

    // The template proposed by the document's kind: a script template first in the list (as the
    // shipped ones sort) was proposed to a novel, whose export then held nothing.
    TStringList Shipped;
    Shipped.SetCommaText(u"脚本20字20行,小説A4縦書き");
    struct Row { const char16_t* Stored; bool Script; const char16_t* Proposed; };
    const Row Rows[] = {
        {u"", false, u"小説A4縦書き"},
        {u"", true, u"脚本20字20行"},
        {u"脚本20字20行", false, u"小説A4縦書き"},   // a script template is no novel's
        {u"小説A4縦書き", true, u"脚本20字20行"},
        {u"小説A4縦書き", false, u"小説A4縦書き"},   // the writer's choice of the kind stays
        {u"消えた書式", false, u"小説A4縦書き"},
    };
    for (const Row& R : Rows)
        EXPECT_EQ(OoxmlFormatForDocument(Shipped, R.Stored, R.Script), R.Proposed) << &R - Rows;
    TStringList OnlyScript;
    OnlyScript.SetCommaText(u"脚本20字20行");
    EXPECT_EQ(OoxmlFormatForDocument(OnlyScript, u"", false), u"");  // nothing fits: the stored name
}

// What the number dialog refuses, and why: nothing, no number, or a number outside the bounds.
TEST(DialogRule, NumberDialogRefusesWhatItCannotTake) {
    struct Row { const char16_t* Text; bool Limited; double Min, Max; const char16_t* Refusal; double Value; };
    const Row Rows[] = {
        {u"12", true, 1, 200, u"", 12},
        {u"1", true, 1, 200, u"", 1},          // at each bound
        {u"200", true, 1, 200, u"", 200},
        {u"12.5", true, 1, 200, u"", 12.5},
        {u" 7 ", true, 1, 200, u"", 7},
        {u"+7", true, 1, 200, u"", 7},
        {u"0.5", true, 1, 200, u"「0.5」は範囲外です。1から200までの数値を入力してください。", 0},
        {u"200.1", true, 1, 200, u"「200.1」は範囲外です。1から200までの数値を入力してください。", 0},
        {u"-5", true, 0, 1000000000, u"「-5」は範囲外です。0から1000000000までの数値を入力してください。", 0},
        {u"99999999999", true, -1000, 1000, u"「99999999999」は範囲外です。-1000から1000までの数値を入力してください。", 0},
        {u"", true, 1, 200, u"数値が入力されていません。1から200までの数値を入力してください。", 0},
        {u"　", true, 1, 200, u"数値が入力されていません。1から200までの数値を入力してください。", 0},
        {u"1-2", true, 1, 200, u"「1-2」は数値ではありません。1から200までの数値を入力してください。", 0},
        {u"-", true, 1, 200, u"「-」は数値ではありません。1から200までの数値を入力してください。", 0},
        {u".", true, 1, 200, u"「.」は数値ではありません。1から200までの数値を入力してください。", 0},
        {u"1.2.3", true, 1, 200, u"「1.2.3」は数値ではありません。1から200までの数値を入力してください。", 0},
        // Full-width digits and signs, as the input method commits them, read as their half-width forms.
        {u"１２", true, 1, 200, u"", 12},
        {u"－１２．５", false, 0, 0, u"", -12.5},
        {u"＋７", true, 1, 200, u"", 7},
        {u"２００．１", true, 1, 200, u"「２００．１」は範囲外です。1から200までの数値を入力してください。", 0},
        {u"１－２", true, 1, 200, u"「１－２」は数値ではありません。1から200までの数値を入力してください。", 0},
        {u"一二", true, 1, 200, u"「一二」は数値ではありません。1から200までの数値を入力してください。", 0},
        {u"-99999", false, 0, 0, u"", -99999},  // no bounds: any number
        {u"", false, 0, 0, u"数値が入力されていません。数値を入力してください。", 0},
        {u"5", true, 0.5, 2.5, u"「5」は範囲外です。0.5から2.5までの数値を入力してください。", 0},
    };
    for (const Row& R : Rows) {
        double Value = 0;
        EXPECT_EQ(NumberDialogRefusal(R.Text, R.Limited, R.Min, R.Max, Value), R.Refusal) << &R - Rows;
        if (String(R.Refusal).empty()) {
            EXPECT_DOUBLE_EQ(Value, R.Value) << &R - Rows;
        }
    }
}

}  // namespace
