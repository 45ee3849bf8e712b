/*
 * Fills records by hand, writes them to the one-line texts kept in settings, and compares the
 * result with literal texts so that the stored format cannot drift unnoticed. The text then goes
 * into a second record, which is compared by its fields or by writing it out again. Readers fill a
 * record the caller owns, so several tests reuse one record or preset a field to show what a short
 * or unreadable text resets and what it leaves. Texts with items missing, of the wrong kind or out
 * of range are read as well, since stored text can be cut or edited.
 */
#include <gtest/gtest.h>

#include "base/Unit_IniText.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"

namespace {

// Failure messages go to a narrow stream, so UTF-16 texts are turned into UTF-8 before they are
// printed.
std::string U8(const String& s) { return StringToUtf8(s); }

}  // namespace

// Items that can hold a "," are escaped; texts without escapes read as they always did.
TEST(UnitIniText, ItemEscapes) {
    // The samples mix real commas with names that already look like an escape ("%2C", "%25") or
    // like half of one ("%2", "50%,"). Decoding must give back the very name, so a literal "%2C"
    // may not be written unchanged: it would read back as ",".
    const char16_t* const names[] = {
        u"", u"plain", u"a,b", u",", u"100%.txt", u"%2C", u"%25", u"%%2C,", u"%2", u"50%,",
        u"/home/me/新しい,文書.txt",
    };
    for (const char16_t* n : names) {
        const String encoded = EncodeRecordTextItem(n);
        // Records are split at ",", so one comma left inside an item would shift the items after
        // it.
        EXPECT_EQ(encoded.find(u','), String::npos) << U8(n);
        EXPECT_EQ(DecodeRecordTextItem(encoded), n) << U8(n);
    }
    // A "%" that starts no escape is written as it stands, which keeps ordinary names readable in
    // the stored text.
    EXPECT_EQ(EncodeRecordTextItem(u"100%.txt"), u"100%.txt");
    EXPECT_EQ(EncodeRecordTextItem(u"a,b"), u"a%2Cb");
    EXPECT_EQ(DecodeRecordTextItem(u"C:\\Users\\me\\50%.txt"), u"C:\\Users\\me\\50%.txt");
}

TEST(UnitIniText, DatesAndTimes) {
    RDate d;
    d.Year = 2024;
    d.Month = 5;
    d.Day = 3;
    // The text has no separators, so fixed widths of four, two and two digits are what tells year,
    // month and day apart.
    EXPECT_EQ(DateToIniText(d), u"20240503");
    RDate back;
    IniTextToDate(back, u"20240503");
    EXPECT_TRUE(back.Equal(d));
    // A month of 0 is enough to write the empty text, although year and day are still set.
    d.Month = 0;
    EXPECT_EQ(DateToIniText(d), u"");
    // Only the year is there. The month becomes 0 instead of keeping the 5 from the read before,
    // and the date counts as empty although its year is 2024.
    IniTextToDate(back, u"2024");
    EXPECT_EQ(back.Year, 2024);
    EXPECT_EQ(back.Month, 0);
    EXPECT_TRUE(back.IsEmpty());
    // The year 812 is padded to "0812"; without the leading zero the month and day would move one
    // place to the left.
    d.Year = 812;
    d.Month = 1;
    d.Day = 9;
    EXPECT_EQ(DateToIniText(d), u"08120109");

    RTime t;
    // A fresh time is midnight, which is a real value and has its own text; a negative hour is
    // what gives the empty text further down.
    EXPECT_EQ(TimeToIniText(t), u"0000");
    t.Hour = 9;
    t.Min = 5;
    EXPECT_EQ(TimeToIniText(t), u"0905");
    RTime tb;
    IniTextToTime(tb, u"0905");
    EXPECT_TRUE(tb.Equal(t));
    t.Hour = -1;
    EXPECT_EQ(TimeToIniText(t), u"");
}

TEST(UnitIniText, WindowLayouts) {
    RWindowLayout l;
    // The five numbers are written in the order they are passed, with the maximised flag added
    // last as 0 or 1. The negative value shows that a sign survives.
    l.ReflectLayout(1, -10, 20, 800, 600);
    l.Maximized = true;
    EXPECT_EQ(WindowLayoutToIniText(l), u"1,-10,20,800,600,1");
    // The same six values joined with "|" can stand as a single item inside a comma-separated
    // record, as the last-window text does.
    EXPECT_EQ(WindowLayoutToBarText(l), u"1|-10|20|800|600|1");
    RWindowLayout back;
    IniTextToWindowLayout(back, WindowLayoutToIniText(l));
    // Comparing the written texts checks the six values at once.
    EXPECT_EQ(WindowLayoutToIniText(back), WindowLayoutToIniText(l));
    BarTextToWindowLayout(back, WindowLayoutToBarText(l));
    EXPECT_EQ(WindowLayoutToIniText(back), WindowLayoutToIniText(l));

    // The text stops before the size. The width becomes 0 instead of keeping the 800 read earlier,
    // and a layout without a size is empty.
    IniTextToWindowLayout(back, u"1,10,20");
    EXPECT_EQ(back.MonitorIndex, 1);
    EXPECT_EQ(back.Top, 20);
    EXPECT_EQ(back.Width, 0);
    EXPECT_TRUE(back.IsEmpty());
    // Items that are present but no numbers read as -1, whereas missing ones read as 0.
    IniTextToWindowLayout(back, u"1,10,20,x,y");
    EXPECT_EQ(back.Width, -1);
    EXPECT_EQ(back.Height, -1);

    // The empty text places a new window on the primary monitor.
    IniTextToWindowLayout(back, u"");
    // The bounds are asked for at run time, so the expectation holds on a screen of any size.
    const TRect primary = GetPrimaryMonitorBounds();
    RWindowLayout expected;
    expected.NewWindowLayout(RDim{primary.Right - primary.Left, primary.Bottom - primary.Top});
    EXPECT_EQ(WindowLayoutToIniText(back), WindowLayoutToIniText(expected));
    EXPECT_FALSE(back.IsEmpty());

    // An empty layout writes the empty text, but that text reads as a new window's place, so this
    // one case does not come back as it was.
    RWindowLayout empty;
    EXPECT_EQ(WindowLayoutToIniText(empty), u"");
}

// Each record written and read back equal, names with "," included.
TEST(UnitIniText, RecordsRoundTrip) {
    RPrinterData printer;
    // The two ranges are passed in one order and written in the other: {100, 200} comes first here
    // and last in the text. Four different numbers make a swap visible.
    printer.ReflectPrinterData(u"Printer A, 2nd floor", 1200, RDim{100, 200}, RDim{300, 400});
    EXPECT_EQ(PrinterDataToIniText(printer), u"Printer A%2C 2nd floor,1200,300:400,100:200");
    RPrinterData printerBack;
    IniTextToPrinterData(printerBack, PrinterDataToIniText(printer));
    EXPECT_EQ(printerBack.PrinterName, printer.PrinterName);
    EXPECT_EQ(printerBack.Dpi, 1200);
    EXPECT_TRUE(printerBack.A4PrintRangeDim.Equal(printer.A4PrintRangeDim));
    EXPECT_TRUE(printerBack.B5PrintRangeDim.Equal(printer.B5PrintRangeDim));
    // This record is fresh, so the 4820 expected below is the width it was created with.
    RPrinterData keep;
    IniTextToPrinterData(keep, u"Other,300,bad");
    EXPECT_EQ(keep.PrinterName, u"Other");
    EXPECT_EQ(keep.A4PrintRangeDim.Width, 4820);  // a dimension without ":" is left

    RUseCount use;
    // If the comma were not escaped, "Bold" would be read as the count.
    use.ReflectUseCount(u"游明朝,Bold", 7);
    RUseCount useBack;
    IniTextToUseCount(useBack, UseCountToIniText(use));
    EXPECT_EQ(useBack.Name, use.Name);
    EXPECT_EQ(useBack.Count, 7);

    RDocumentLocation loc;
    // Seven different values show in the text if two fields change places.
    loc.ScrollLineVolume = 1;
    loc.ScrollCharVolume = 2;
    loc.ScrollPaperXVolume = -3;
    loc.ScrollPaperYVolume = 4;
    loc.ElementIndex = 5;
    loc.StringNo = 6;
    loc.HeadingStringNoForNodeOnlyMode = 7;
    EXPECT_EQ(DocumentLocationToIniText(loc), u"1,2,-3,4,5,6,7");
    RDocumentLocation locBack;
    IniTextToDocumentLocation(locBack, DocumentLocationToIniText(loc));
    EXPECT_EQ(DocumentLocationToIniText(locBack), DocumentLocationToIniText(loc));
    // A text of four items leaves the preset 9 alone, while a fifth item that is no number sets
    // the index to 1.
    locBack.ElementIndex = 9;
    IniTextToDocumentLocation(locBack, u"0,0,0,0");
    EXPECT_EQ(locBack.ElementIndex, 9);
    IniTextToDocumentLocation(locBack, u"0,0,0,0,x");
    EXPECT_EQ(locBack.ElementIndex, 1);

    RKeyData key;
    key.ReflectKeyData(static_cast<TShortCut>(scCtrl | 'S'), u"FileSave");
    key.UseDefaultKey = false;
    EXPECT_EQ(KeyDataToIniText(key), u"Ctrl+S,FileSave,0");
    RKeyData keyBack;
    IniTextToKeyData(keyBack, KeyDataToIniText(key));
    EXPECT_EQ(keyBack.Shortcut, key.Shortcut);
    EXPECT_EQ(keyBack.CommandName, u"FileSave");
    EXPECT_FALSE(keyBack.UseDefaultKey);
    // The name of the key is itself a comma. Unescaped, "Ctrl+,,Comma,0" would split into four
    // items and the command name would be lost.
    key.ReflectKeyData(static_cast<TShortCut>(scCtrl | 0xBC), u"Comma");  // the "," key
    EXPECT_EQ(KeyDataToIniText(key), u"Ctrl+%2C,Comma,0");
    IniTextToKeyData(keyBack, KeyDataToIniText(key));
    EXPECT_EQ(keyBack.Shortcut, key.Shortcut) << U8(KeyDataToIniText(key));
    EXPECT_EQ(keyBack.CommandName, u"Comma");
}

TEST(UnitIniText, LastWindowFiles) {
    RLastWindowFile w;
    w.WindowLayout.ReflectLayout(0, 10, 20, 300, 400);
    w.FileIndex = 1;
    // The last name is empty and shows only as the comma at the end of the text; the reader must
    // still count it as a third name.
    w.FileNamesWithPathWithExt = {u"/home/me/a.txt", u"/home/me/b, c.txt", u""};
    const String text = LastWindowFileToIniText(w);
    EXPECT_EQ(text, u"0|10|20|300|400|0,1,/home/me/a.txt,/home/me/b%2C c.txt,");
    RLastWindowFile back;
    IniTextToLastWindowFile(back, text);
    EXPECT_EQ(WindowLayoutToIniText(back.WindowLayout), WindowLayoutToIniText(w.WindowLayout));
    EXPECT_EQ(back.FileIndex, 1);
    EXPECT_EQ(back.FileNamesWithPathWithExt, w.FileNamesWithPathWithExt);

    // With no names after the index, the list left from the read before is emptied.
    IniTextToLastWindowFile(back, u"0|1|2|3|4|0,2");
    EXPECT_EQ(back.FileIndex, 2);
    EXPECT_TRUE(back.FileNamesWithPathWithExt.empty());
    IniTextToLastWindowFile(back, u"0|1|2|3|4|0");
    EXPECT_EQ(back.FileIndex, -1);
    EXPECT_TRUE(back.IsEmpty());
}

// Only texts the writer can have made are taken; anything else is damage, and the record is
// left out rather than turned into a window that was never open.
TEST(UnitIniText, LastWindowFileTextsTheWriterNeverMakesAreRefused) {
    const String longNumber(5000, u'9');
    // A text is taken only with six layout items whose last is 0 or 1, or with an empty layout,
    // and then an index of -1 or more that fits its type: 12345678901 is above 2147483647. Each
    // row breaks one of these rules or lacks the commas altogether.
    const struct {
        // Printed in place of the text, which can be 100000 characters long.
        const char* why;
        String text;
    } damaged[] = {
        {"no comma", u"0Z"},
        {"empty", u""},
        {"layout of words", u"a|b|c|d|e|f,0,/a.txt"},
        {"layout of five items", u"0|10|20|800|600,0,/a.txt"},
        {"layout of seven items", u"0|10|20|800|600|0|0,0,/a.txt"},
        {"maximised neither 0 nor 1", u"0|10|20|800|600|yes,0,/a.txt"},
        {"index a word", u"0|10|20|800|600|0,x,/a.txt"},
        {"index missing", u"0|10|20|800|600|0,,/a.txt"},
        {"index below -1", u"0|10|20|800|600|0,-2,/a.txt"},
        {"index past what a number holds", u"0|10|20|800|600|0,12345678901,/a.txt"},
        {"only commas", u",,,"},
        {"long number in the layout", longNumber + u"|10|20|800|600|0,0,/a.txt"},
        {"long text without a comma", String(100000, u'x')},
    };
    for (const auto& d : damaged) {
        RLastWindowFile w;
        EXPECT_FALSE(IniTextToLastWindowFile(w, d.text)) << d.why;
    }

    RLastWindowFile written;
    written.WindowLayout.ReflectLayout(0, 10, 20, 800, 600);
    written.FileIndex = 0;
    written.FileNamesWithPathWithExt = {u"/a.txt", u""};
    // These lie just inside the rules: -1 is the lowest index taken, the layout may be empty if a
    // comma follows, and the index is not checked against the names, as 2 with a single name
    // shows.
    const String fine[] = {
        LastWindowFileToIniText(written),
        u"0|10|20|800|600|1,-1",  // a window without documents
        u",0,/a.txt",             // a window whose placement was not known
        u"0|0|0|0|0|1,2,/a.txt",  // maximised
    };
    for (const String& text : fine) {
        RLastWindowFile w;
        EXPECT_TRUE(IniTextToLastWindowFile(w, text)) << U8(text);
    }
}

// Numbers that place no window read as the empty layout text does (a new window's place), so
// that the record reads the same once it was written: the writer has the empty text for them.
TEST(UnitIniText, LastWindowFileOfNoPlaceReadsTheSameAfterWriting) {
    // Three ways to have no place: no size, monitor -1 with a good size, and no layout text.
    for (const char16_t* text : {u"0|0|0|0|0|0,0,/a.txt", u"-1|10|20|800|600|0,0,/a.txt", u",0,/a.txt"}) {
        RLastWindowFile first, second;
        ASSERT_TRUE(IniTextToLastWindowFile(first, text)) << U8(text);
        EXPECT_FALSE(first.WindowLayout.IsEmpty()) << U8(text);
        // The first read may replace the layout, so the comparison starts from this text and not
        // from the input; from here on it must stay the same.
        const String once = LastWindowFileToIniText(first);
        ASSERT_TRUE(IniTextToLastWindowFile(second, once)) << U8(once);
        EXPECT_EQ(LastWindowFileToIniText(second), once) << U8(text);
        EXPECT_EQ(second.FileNamesWithPathWithExt, AString{u"/a.txt"});
    }
}

TEST(UnitIniText, CharTypeUnity) {
    RCharTypeUnityOption o;
    // The comma at the end belongs to the fifth item, the symbol list, which is empty here.
    EXPECT_EQ(CharTypeUnityOptionToIniText(o), u"0,0,0,0,");
    o.Number = ctunAllZenkaku;
    o.Alphabet = ctuZenkaku;
    o.Katakana = ctuNone;
    o.Symbol = ctusSelectZenkaku;
    o.Decimal = ctudZenkakuNakaguro;
    // The list shares one comma item, so its numbers are joined with "|".
    o.SymbolChars = {12, 34};
    // The decimal choice is not kept: the dialog opens with decimal points left as they are.
    EXPECT_EQ(CharTypeUnityOptionToIniText(o), u"2,2,0,4,12|34");
    RCharTypeUnityOption back;
    IniTextToCharTypeUnityOption(back, CharTypeUnityOptionToIniText(o));
    EXPECT_EQ(back.Number, o.Number);
    EXPECT_EQ(back.Alphabet, o.Alphabet);
    EXPECT_EQ(back.Symbol, o.Symbol);
    EXPECT_EQ(back.Decimal, ctudNone);
    EXPECT_EQ(back.SymbolChars, o.SymbolChars);
    // A stored text with a sixth item (a decimal choice) reads the same, the choice left out.
    IniTextToCharTypeUnityOption(back, u"2,2,0,4,12|34,4");
    EXPECT_EQ(back.Symbol, ctusSelectZenkaku);
    EXPECT_EQ(back.SymbolChars, (AInteger{12, 34}));
    EXPECT_EQ(back.Decimal, ctudNone);
    // A list entry that is no number reads as 0 and keeps its place, so the list still has two
    // entries.
    IniTextToCharTypeUnityOption(back, u"1,2,0,3,12|x");
    EXPECT_EQ(back.Number, ctunAllHankaku);
    EXPECT_EQ(back.Decimal, ctudNone);
    EXPECT_EQ(back.SymbolChars, (AInteger{12, 0}));
}

TEST(UnitIniText, ExportOptions) {
    RDialogExportPdfOption pdf;
    pdf.Status = epsIntroBody;
    // Members of the set are written as separate 0 or 1 items, so a kind that is off still holds
    // its position.
    pdf.IntroKinds = {eikCover, eikContents};
    EXPECT_EQ(ExportPdfOptionToIniText(pdf), u"1,2,1,1,0,0,0,0");
    pdf.DateOnCover = true;
    pdf.IntroKinds.Include(eikNote);
    RDialogExportPdfOption pdfBack;
    IniTextToExportPdfOption(pdfBack, ExportPdfOptionToIniText(pdf));
    EXPECT_EQ(ExportPdfOptionToIniText(pdfBack), ExportPdfOptionToIniText(pdf));
    // Only the first item is there. The kinds read just before are cleared, so missing items do
    // not keep older values in this record.
    IniTextToExportPdfOption(pdfBack, u"0");
    EXPECT_FALSE(pdfBack.OpenFile);
    EXPECT_TRUE(pdfBack.IntroKinds.IsEmpty());

    RDialogExportOoxmlOption docx;
    docx.OpenFile = false;
    docx.OoxmlFormatName = u"縦書き,A5";
    docx.FontName = u"BIZ UD明朝";
    docx.Status = epsIntro;
    docx.IntroKinds = {dikSynopsis};
    docx.DateOnCover = true;
    docx.SceneNumberKind = dsnkNumber;
    // The indents differ from each other so that two exchanged items would show in the text.
    docx.IndentHashira = 2;
    docx.IndentTogaki = 4;
    docx.IndentSerifu = 6;
    docx.SerifuNameRestore = true;
    const String docxText = ExportOoxmlOptionToIniText(docx);
    EXPECT_EQ(docxText, u"0,縦書き%2CA5,BIZ UD明朝,1,0,1,0,1,2,2,4,6,0,1");
    RDialogExportOoxmlOption docxBack;
    IniTextToExportOoxmlOption(docxBack, docxText);
    EXPECT_EQ(ExportOoxmlOptionToIniText(docxBack), docxText);
    EXPECT_EQ(docxBack.OoxmlFormatName, docx.OoxmlFormatName);

    RDialogExportImageOption image;
    EXPECT_EQ(ExportImageOptionToIniText(image), u"");
    image.ImageFileKind = ifkJpeg;
    // Only the folder part is written: "page.jpg" is dropped, the closing "/" stays and the comma
    // in the folder name is escaped.
    image.Path = u"/home/me/out,put/page.jpg";
    image.ImageSize = 2400;
    image.TransparentBack = true;
    const String imageText = ExportImageOptionToIniText(image);
    EXPECT_EQ(imageText, u"1,/home/me/out%2Cput/,0,2400,1");
    RDialogExportImageOption imageBack;
    imageBack.FileName = u"kept.png";
    IniTextToExportImageOption(imageBack, imageText);
    EXPECT_EQ(imageBack.ImageFileKind, ifkJpeg);
    EXPECT_EQ(imageBack.Path, u"/home/me/out,put/");
    EXPECT_EQ(imageBack.ImageSize, 2400);
    EXPECT_TRUE(imageBack.TransparentBack);
    EXPECT_EQ(imageBack.FileName, u"kept.png");  // the reader does not clear the record
    // The empty text is what an empty record writes, so reading it empties the record again even
    // after a full one was read.
    IniTextToExportImageOption(imageBack, u"");
    EXPECT_TRUE(imageBack.IsEmpty());
}
