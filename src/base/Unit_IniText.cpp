// - Record texts (`Unit_IniText`): names of printers, files, folders, templates, fonts, use counts,
//   shortcut texts and command names that hold the exact sequences "%2C" or "%25" read as "," and
//   "%" ("a%2Cb.txt" reads as "a,b.txt").
// - Record texts (`Unit_IniText`) bound their numbers too: window placements ±1,000,000 (sizes from
//   -1), printable areas 0 .. 1,000,000, DPI 0 .. 100,000, use counts and text positions 0 ..
//   1,000,000,000, export image size 0 .. 16384 (`ExportImageMaxSize`), export indents 0 .. 1000,
//   unification symbols 1000 code points; a date outside 1 .. 9999 / 1 .. 12 / 1 .. 31 or a time
//   outside 0:00 .. 23:59 reads as none; a last-window text keeps 100 documents
//   (`LastWindowFileMaxDocuments`). A last-window text the writer cannot have made (no comma, a
//   layout that is not empty nor six numbers joined by "|", an index that is no number or below -1)
//   makes `IniTextToLastWindowFile` return false, and `ReadIniAppOption` leaves that entry out
//   alone; a layout of numbers that place no window reads as the empty layout text (a new window's
//   place), so every entry kept is written back as it reads.

#include "base/Unit_IniText.h"

#include <algorithm>

#include "base/All_File.h"
#include "base/All_Menu.h"
#include "base/Unit_Str.h"

namespace {

template <typename E>
E ReadOrdinal(const String& Text, int32_t Default, int32_t Count) {
    const int32_t v = TextToInt(Text, Default);
    return static_cast<E>(v >= 0 && v < Count ? v : Default);
}

// A number of a stored text, brought into Min .. Max: the texts are outside input, and the
// numbers size windows, bitmaps and indents or are counted up.
int32_t Bounded(const String& Text, int32_t Default, int32_t Min, int32_t Max) {
    return std::clamp(TextToInt(Text, Default), Min, Max);
}

constexpr int32_t kCoordinate = 1000000;  // window placements and printable areas, in pixels or dots
constexpr int32_t kCount = 1000000000;    // counts and positions in a text

String Padded(int32_t Value, int32_t Width) { return IntToTextFormat(Value, Width, false, true); }

String Join(const AString& Items, Char Separator) {
    String s;
    for (size_t i = 0; i < Items.size(); ++i) {
        if (i > 0) s += Separator;
        s += Items[i];
    }
    return s;
}

bool IsEscape(const String& Text, size_t At, Char Second) {
    return At + 2 < Text.size() && Text[At + 1] == u'2' && Text[At + 2] == Second;
}

String LayoutText(const RWindowLayout& Layout, Char Separator) {
    if (Layout.IsEmpty()) return String();
    return Join({IntToText(Layout.MonitorIndex), IntToText(Layout.Left), IntToText(Layout.Top),
                 IntToText(Layout.Width), IntToText(Layout.Height), BoolToText01(Layout.Maximized)},
                Separator);
}

void TextToLayout(RWindowLayout& Layout, const String& Text, const String& Separator) {
    Layout.Init();
    if (Text.empty()) {
        Layout.NewWindowLayout();
        return;
    }
    const AString items = SplitText(Text, Separator);
    int32_t* const numbers[5] = {&Layout.MonitorIndex, &Layout.Left, &Layout.Top, &Layout.Width, &Layout.Height};
    const int32_t Min[5] = {-1, -kCoordinate, -kCoordinate, -1, -1};
    for (size_t i = 0; i < 5 && i < items.size(); ++i) *numbers[i] = Bounded(items[i], -1, Min[i], kCoordinate);
    if (items.size() >= 6) Layout.Maximized = TextToBool(items[5]);
}

}  // namespace

String EncodeRecordTextItem(const String& Text) {
    if (Text.find_first_of(u",%") == String::npos) return Text;
    String s;
    s.reserve(Text.size() + 8);
    for (size_t i = 0; i < Text.size(); ++i) {
        const Char c = Text[i];
        if (c == u',')
            s += u"%2C";
        else if (c == u'%' && (IsEscape(Text, i, u'C') || IsEscape(Text, i, u'5')))
            s += u"%25";
        else
            s += c;
    }
    return s;
}

String DecodeRecordTextItem(const String& Text) {
    if (Text.find(u'%') == String::npos) return Text;
    String s;
    s.reserve(Text.size());
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == u'%' && IsEscape(Text, i, u'C')) {
            s += u',';
            i += 2;
        } else if (Text[i] == u'%' && IsEscape(Text, i, u'5')) {
            s += u'%';
            i += 2;
        } else {
            s += Text[i];
        }
    }
    return s;
}

void RPrinterData::ReflectPrinterData(const String& AName, int32_t ADpi, const RDim& AB5PrintRange,
                                      const RDim& AA4PrintRange) {
    PrinterName = AName;
    Dpi = ADpi;
    B5PrintRangeDim = AB5PrintRange;
    A4PrintRangeDim = AA4PrintRange;
}

String RKeyData::ShortcutText() const { return ShortCutToDisplayText(Shortcut); }

bool RDialogExportImageOption::IsEmpty() const {
    return ImageFileKind == ifkPng && Path.empty() && !OpenFile && ImageSize == 1920 && !TransparentBack;
}

// ---------------------------------------------------------------------------------------------
// Dates and times

String DateToIniText(const RDate& Date) {
    if (Date.IsEmpty()) return String();
    return Padded(Date.Year, 4) + Padded(Date.Month, 2) + Padded(Date.Day, 2);
}

void IniTextToDate(RDate& Date, const String& Text) {
    Date.Init();
    if (Text.empty()) return;
    Date.Year = TextToInt(Copy(Text, 1, 4), 0);
    Date.Month = TextToInt(Copy(Text, 5, 2), 0);
    Date.Day = TextToInt(Copy(Text, 7, 2), 0);
    // Month or day beyond a calendar's is no date (the calendar routines index months and days
    // by them); a 0 stays, as it reads as the empty date.
    if (Date.Year < 0 || Date.Month < 0 || Date.Month > 12 || Date.Day < 0 || Date.Day > 31) Date.Init();
}

String TimeToIniText(const RTime& Time) {
    if (Time.IsEmpty()) return String();
    return Padded(Time.Hour, 2) + Padded(Time.Min, 2);
}

void IniTextToTime(RTime& Time, const String& Text) {
    Time.Init();
    if (Text.empty()) return;
    Time.Hour = TextToInt(Copy(Text, 1, 2), 0);
    Time.Min = TextToInt(Copy(Text, 3, 2), 0);
    if (Time.Hour < 0 || Time.Hour > 23 || Time.Min < 0 || Time.Min > 59) Time.Init();
}

// ---------------------------------------------------------------------------------------------
// Window layout

String WindowLayoutToIniText(const RWindowLayout& Layout) { return LayoutText(Layout, u','); }
void IniTextToWindowLayout(RWindowLayout& Layout, const String& Text) { TextToLayout(Layout, Text, u","); }
String WindowLayoutToBarText(const RWindowLayout& Layout) { return LayoutText(Layout, u'|'); }
void BarTextToWindowLayout(RWindowLayout& Layout, const String& Text) { TextToLayout(Layout, Text, u"|"); }

// ---------------------------------------------------------------------------------------------
// Printer data, use counts, document locations, keys

String PrinterDataToIniText(const RPrinterData& PrinterData) {
    return Join({EncodeRecordTextItem(PrinterData.PrinterName), IntToText(PrinterData.Dpi),
                 DimToText(PrinterData.A4PrintRangeDim), DimToText(PrinterData.B5PrintRangeDim)},
                u',');
}

void IniTextToPrinterData(RPrinterData& PrinterData, const String& Text) {
    const AString items = SplitText(Text, u",");
    if (items.size() >= 1) PrinterData.PrinterName = DecodeRecordTextItem(items[0]);
    if (items.size() >= 2) PrinterData.Dpi = Bounded(items[1], 0, 0, 100000);
    if (items.size() >= 3) TextToDim(PrinterData.A4PrintRangeDim, items[2]);
    if (items.size() >= 4) TextToDim(PrinterData.B5PrintRangeDim, items[3]);
    for (RDim* Dim : {&PrinterData.A4PrintRangeDim, &PrinterData.B5PrintRangeDim}) {
        Dim->Width = std::clamp(Dim->Width, 0, kCoordinate);
        Dim->Height = std::clamp(Dim->Height, 0, kCoordinate);
    }
}

String UseCountToIniText(const RUseCount& UseCount) {
    return EncodeRecordTextItem(UseCount.Name) + u',' + IntToText(UseCount.Count);
}

void IniTextToUseCount(RUseCount& UseCount, const String& Text) {
    const AString items = SplitText(Text, u",");
    if (items.size() >= 1) UseCount.Name = DecodeRecordTextItem(items[0]);
    if (items.size() >= 2) UseCount.Count = Bounded(items[1], 0, 0, kCount);
}

String DocumentLocationToIniText(const RDocumentLocation& Location) {
    const RDocumentLocation& l = Location;
    return Join({IntToText(l.ScrollLineVolume), IntToText(l.ScrollCharVolume), IntToText(l.ScrollPaperXVolume),
                 IntToText(l.ScrollPaperYVolume), IntToText(l.ElementIndex), IntToText(l.StringNo),
                 IntToText(l.HeadingStringNoForNodeOnlyMode)},
                u',');
}

void IniTextToDocumentLocation(RDocumentLocation& Location, const String& Text) {
    const AString items = SplitText(Text, u",");
    int32_t* const fields[7] = {&Location.ScrollLineVolume, &Location.ScrollCharVolume,
                                &Location.ScrollPaperXVolume, &Location.ScrollPaperYVolume,
                                &Location.ElementIndex, &Location.StringNo,
                                &Location.HeadingStringNoForNodeOnlyMode};
    for (size_t i = 0; i < 7 && i < items.size(); ++i)
        *fields[i] = Bounded(items[i], i == 4 ? 1 : 0, i < 4 ? -kCount : 0, kCount);
}

String KeyDataToIniText(const RKeyData& KeyData) {
    return EncodeRecordTextItem(KeyData.ShortcutText()) + u',' + EncodeRecordTextItem(KeyData.CommandName) + u',' +
           BoolToText01(KeyData.UseDefaultKey);
}

void IniTextToKeyData(RKeyData& KeyData, const String& Text) {
    const AString items = SplitText(Text, u",");
    if (items.size() >= 1) KeyData.Shortcut = TextToShortCutEx(DecodeRecordTextItem(items[0]));
    if (items.size() >= 2) KeyData.CommandName = DecodeRecordTextItem(items[1]);
    if (items.size() >= 3) KeyData.UseDefaultKey = TextToBool(items[2]);
}

// ---------------------------------------------------------------------------------------------
// Last window files

String LastWindowFileToIniText(const RLastWindowFile& LastWindowFile) {
    String s = WindowLayoutToBarText(LastWindowFile.WindowLayout) + u',' + IntToText(LastWindowFile.FileIndex);
    for (const String& name : LastWindowFile.FileNamesWithPathWithExt) s += u',' + EncodeRecordTextItem(name);
    return s;
}

namespace {

// A whole decimal number as TextToInt reads it (a text it turns into its default or into 0 for
// being too long is none).
bool IsWholeNumberText(const String& Text) {
    return Text.size() <= 10 && TextToInt(Text, 0) == TextToInt(Text, 1);
}

// The window layout of a last-window text as its writer makes it: empty, or six items joined by
// "|", five numbers and the maximised flag.
bool IsLayoutBarText(const String& Text) {
    if (Text.empty()) return true;
    const AString items = SplitText(Text, u"|");
    if (items.size() != 6 || (items[5] != u"0" && items[5] != u"1")) return false;
    return std::all_of(items.begin(), items.begin() + 5, IsWholeNumberText);
}

}  // namespace

bool IniTextToLastWindowFile(RLastWindowFile& LastWindowFile, const String& Text) {
    LastWindowFile.Init();
    const size_t first = Text.find(u',');
    if (first == String::npos) return false;
    const String Layout = Text.substr(0, first);
    BarTextToWindowLayout(LastWindowFile.WindowLayout, Layout);
    // A layout that places no window is written as the empty text, which reads as the layout of a
    // new window: taking that at once makes the record read the same after it was written.
    if (LastWindowFile.WindowLayout.IsEmpty()) BarTextToWindowLayout(LastWindowFile.WindowLayout, String());
    size_t second = Text.find(u',', first + 1);
    const String Index = Text.substr(first + 1, second == String::npos ? String::npos : second - first - 1);
    LastWindowFile.FileIndex = TextToInt(Index, -1);
    while (second != String::npos &&
           LastWindowFile.FileNamesWithPathWithExt.size() < static_cast<size_t>(LastWindowFileMaxDocuments)) {
        const size_t next = Text.find(u',', second + 1);
        LastWindowFile.FileNamesWithPathWithExt.push_back(DecodeRecordTextItem(
            Text.substr(second + 1, next == String::npos ? String::npos : next - second - 1)));
        second = next;
    }
    return IsLayoutBarText(Layout) && IsWholeNumberText(Index) && LastWindowFile.FileIndex >= -1;
}

// ---------------------------------------------------------------------------------------------
// Character-type unification

// The decimal choice is not kept: the unification dialog always opens with decimal points left
// as they are, so a conversion of every decimal point is never repeated by accident.
String CharTypeUnityOptionToIniText(const RCharTypeUnityOption& Option) {
    return Join({IntToText(Option.Number), IntToText(Option.Alphabet), IntToText(Option.Katakana),
                 IntToText(Option.Symbol), IntegersToText(Option.SymbolChars, u"|")},
                u',');
}

void IniTextToCharTypeUnityOption(RCharTypeUnityOption& Option, const String& Text) {
    Option.Init();
    const AString items = SplitText(Text, u",");
    const size_t n = items.size();
    if (n >= 1) Option.Number = ReadOrdinal<TCharTypeUnityOptionNumber>(items[0], 0, TCharTypeUnityOptionNumberCount);
    if (n >= 2) Option.Alphabet = ReadOrdinal<TCharTypeUnityOption>(items[1], 0, TCharTypeUnityOptionCount);
    if (n >= 3) Option.Katakana = ReadOrdinal<TCharTypeUnityOption>(items[2], 0, TCharTypeUnityOptionCount);
    if (n >= 4) Option.Symbol = ReadOrdinal<TCharTypeUnityOptionSymbol>(items[3], 0, TCharTypeUnityOptionSymbolCount);
    if (n >= 5)
        for (const String& item : SplitText(items[4], u"|"))
            if (Option.SymbolChars.size() < 1000) Option.SymbolChars.push_back(Bounded(item, 0, 0, 0x10FFFF));
}

// ---------------------------------------------------------------------------------------------
// Export options

String ExportPdfOptionToIniText(const RDialogExportPdfOption& Option) {
    AString items{BoolToText01(Option.OpenFile), IntToText(Option.Status)};
    for (int32_t k = 0; k < TExportPdfIntroKindCount; ++k)
        items.push_back(BoolToText01(Option.IntroKinds.Contains(static_cast<TExportPdfIntroKind>(k))));
    items.push_back(BoolToText01(Option.DateOnCover));
    return Join(items, u',');
}

void IniTextToExportPdfOption(RDialogExportPdfOption& Option, const String& Text) {
    Option.Init();
    const AString items = SplitText(Text, u",");
    const size_t n = items.size();
    if (n >= 1) Option.OpenFile = TextToBool(items[0]);
    if (n >= 2) Option.Status = ReadOrdinal<TExportPageStatus>(items[1], 0, TExportPageStatusCount);
    for (int32_t k = 0; k < TExportPdfIntroKindCount; ++k)
        if (n >= static_cast<size_t>(3 + k) && items[static_cast<size_t>(2 + k)] == u"1")
            Option.IntroKinds.Include(static_cast<TExportPdfIntroKind>(k));
    if (n >= 8 && items[7] == u"1") Option.DateOnCover = true;
}

String ExportOoxmlOptionToIniText(const RDialogExportOoxmlOption& Option) {
    AString items{BoolToText01(Option.OpenFile), EncodeRecordTextItem(Option.OoxmlFormatName),
                  EncodeRecordTextItem(Option.FontName), IntToText(Option.Status)};
    for (int32_t k = 0; k < TExportOoxmlIntroKindCount; ++k)
        items.push_back(BoolToText01(Option.IntroKinds.Contains(static_cast<TExportOoxmlIntroKind>(k))));
    items.push_back(BoolToText01(Option.DateOnCover));
    items.push_back(IntToText(Option.SceneNumberKind));
    items.push_back(IntToText(Option.IndentHashira));
    items.push_back(IntToText(Option.IndentTogaki));
    items.push_back(IntToText(Option.IndentSerifu));
    items.push_back(BoolToText01(Option.HashiraNextNoEmptyParagraph));
    items.push_back(BoolToText01(Option.SerifuNameRestore));
    return Join(items, u',');
}

void IniTextToExportOoxmlOption(RDialogExportOoxmlOption& Option, const String& Text) {
    Option.Init();
    const AString items = SplitText(Text, u",");
    const size_t n = items.size();
    if (n >= 1) Option.OpenFile = TextToBool(items[0]);
    if (n >= 2) Option.OoxmlFormatName = DecodeRecordTextItem(items[1]);
    if (n >= 3) Option.FontName = DecodeRecordTextItem(items[2]);
    if (n >= 4) Option.Status = ReadOrdinal<TExportPageStatus>(items[3], 0, TExportPageStatusCount);
    for (int32_t k = 0; k < TExportOoxmlIntroKindCount; ++k)
        if (n >= static_cast<size_t>(5 + k) && items[static_cast<size_t>(4 + k)] == u"1")
            Option.IntroKinds.Include(static_cast<TExportOoxmlIntroKind>(k));
    if (n >= 8 && items[7] == u"1") Option.DateOnCover = true;
    if (n >= 9) Option.SceneNumberKind = ReadOrdinal<TSceneNumberKind>(items[8], 0, TSceneNumberKindCount);
    if (n >= 10) Option.IndentHashira = Bounded(items[9], 0, 0, 1000);
    if (n >= 11) Option.IndentTogaki = Bounded(items[10], 0, 0, 1000);
    if (n >= 12) Option.IndentSerifu = Bounded(items[11], 0, 0, 1000);
    if (n >= 13 && items[12] == u"1") Option.HashiraNextNoEmptyParagraph = true;
    if (n >= 14 && items[13] == u"1") Option.SerifuNameRestore = true;
}

String ExportImageOptionToIniText(const RDialogExportImageOption& Option) {
    if (Option.IsEmpty()) return String();
    // Only the folder is kept: the file name is asked for every export.
    return Join({IntToText(Option.ImageFileKind), EncodeRecordTextItem(All_FilePath(Option.Path)),
                 BoolToText01(Option.OpenFile), IntToText(Option.ImageSize), BoolToText01(Option.TransparentBack)},
                u',');
}

void IniTextToExportImageOption(RDialogExportImageOption& Option, const String& Text) {
    if (Text.empty()) {
        Option.Init();
        return;
    }
    const AString items = SplitText(Text, u",");
    const size_t n = items.size();
    if (n >= 1) Option.ImageFileKind = ReadOrdinal<TImageFileKind>(items[0], 0, TImageFileKindCount);
    if (n >= 2) Option.Path = DecodeRecordTextItem(items[1]);
    if (n >= 3) Option.OpenFile = TextToBool(items[2]);
    if (n >= 4) Option.ImageSize = Bounded(items[3], 0, 0, ExportImageMaxSize);
    if (n >= 5) Option.TransparentBack = TextToBool(items[4]);
}
