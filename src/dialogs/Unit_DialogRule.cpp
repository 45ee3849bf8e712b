/*
 * Works out the texts, indexes and yes/no answers the dialogs show or act on, as free functions
 * that keep no state: a result comes back as the return value or through a reference parameter.
 * The folder-list functions change a list and its selected index together, so the two must be
 * passed as a pair. For a typed number, NumberDialogRefusal builds the message, with ReadNumber
 * parsing the text and BoundText writing the bounds.
 */
#include "dialogs/Unit_DialogRule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

String FileKindFilter(TFileKind Kind) {
    return String(FileKindFilterNames[Kind]) + u"|*." + FileKindExtensions[Kind] + u"|すべてのファイル|*.*";
}

String FileKindDefaultExt(TFileKind Kind, const String& Current) {
    switch (Kind) {
    case fkTxt:
    case fkPdf:
    case fkXps: return FileKindExtensions[Kind];
    default: return Current;
    }
}

String OutputFileKindExt(TFileKind Kind) { return Kind == fkAll ? String() : String(FileKindExtensions[Kind]); }

String SaveDialogProposedName(const String& FileName, const String& DefaultExt) {
    const String Name = All_FileNameWithoutPathWithExt(FileName);
    if (Name.empty() || DefaultExt.empty()) return Name;
    return All_FileNameWithoutPathWithExt(All_ChangeFileExt(FileName, DefaultExt));
}

String FileDialogInitialDir(const String& FileName, const String& DocumentDir) {
    const String Folder = All_FilePath(FileName);
    return Folder.empty() ? DocumentDir : Folder;
}

String FileSizeText(int64_t Size) {
    const String Digits = IntToStr(Size < 0 ? -Size : Size);
    String Grouped;
    const size_t N = Digits.size();
    for (size_t i = 0; i < N; ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three: for 1234567 (N = 7) at i = 1 and i = 4. The test i > 0 keeps 123456 from
        // beginning with a comma.
        if (i > 0 && (N - i) % 3 == 0) Grouped += u',';
        Grouped += Digits[i];
    }
    if (Size < 0) Grouped.insert(Grouped.begin(), u'-');
    return Grouped + u" バイト";
}

String FileNameDialogPathText(const String& FileNameWithPath) {
    const String Path = All_FilePath(FileNameWithPath);
    return Path.empty() ? String(u"※保存場所はこのあとダイアログで入力") : Path;
}

String FileNameDialogCalcMes(const String& Mes, const String& Name, const String& Path) {
    return Mes + u"\r\n\r\n　【名前】　" + Name + u"\r\n　【場所】　" + Path;
}

RPathListEnables PathListEnables(int32_t Count, int32_t Selected) {
    RPathListEnables E;
    E.Del = Count > 0;
    E.Up = Count > 0 && Selected >= 1;
    E.Down = Count > 0 && Selected >= 0 && Selected < Count - 1;
    return E;
}

void PathListAdd(AString& List, int32_t& Selected, const String& Folder) {
    const String Entry = All_IncludePathDelimiter(Folder);
    if (Entry.empty()) return;
    if (Selected < 0 || Selected >= static_cast<int32_t>(List.size())) {
        // Nothing selected: the list is empty (a shown list always has a selection), or the
        // selection was lost; the folder goes to the end rather than overwriting anything.
        List.push_back(Entry);
        Selected = static_cast<int32_t>(List.size()) - 1;
        return;
    }
    // Selected keeps its value, which is now the index of the new entry; the entry selected before
    // has moved one down.
    List.insert(List.begin() + Selected, Entry);
}

void PathListDel(AString& List, int32_t& Selected) {
    const int32_t Count = static_cast<int32_t>(List.size());
    if (Selected < 0 || Selected >= Count) return;
    List.erase(List.begin() + Selected);
    // Count is the size before the erase, so the last index is now Count - 2: deleting index 2 of
    // 3 selects 1, deleting index 0 of 3 stays at 0.
    Selected = std::min(Selected, Count - 2);  // -1 when the list became empty
}

void PathListMove(AString& List, int32_t& Selected, bool IsUp) {
    const int32_t Count = static_cast<int32_t>(List.size());
    const int32_t Other = IsUp ? Selected - 1 : Selected + 1;
    // Other is checked like Selected, so moving the first entry up or the last one down changes
    // neither the list nor the selection.
    if (Selected < 0 || Selected >= Count || Other < 0 || Other >= Count) return;
    std::swap(List[static_cast<size_t>(Selected)], List[static_cast<size_t>(Other)]);
    Selected = Other;
}

String LibraryCategoryWord(const String& FileNameOrUrl) {
    // Tested before the file kinds, so a web address ending in ".pdf" gives "URL" and not "PDF".
    if (IsUrlText(FileNameOrUrl)) return u"URL";
    if (All_IsTextFile(FileNameOrUrl)) return u"テキスト";
    if (All_IsPictureFile(FileNameOrUrl)) return u"画像";
    if (All_IsPdfFile(FileNameOrUrl)) return u"PDF";
    if (All_IsSoundFile(FileNameOrUrl)) return u"音";
    if (All_IsMovieFile(FileNameOrUrl)) return u"動画";
    return u"";
}

String LibraryCategoryAdd(const String& Category, const String& Word) {
    if (Word.empty() || Category.find(Word) != String::npos) return Category;
    if (Category.empty()) return Word;
    return Category + u"・" + Word;
}

int32_t AutoSaveSecondsShown(int32_t Stored) { return Stored < 1 ? AutoSaveDefaultSeconds : Stored; }

// Relies on the enum order: the kinds that name documents must stay together between asCust and
// asCustNewAppli.
bool AutoSaveFileListVisible(int32_t KindIndex) { return KindIndex >= asCust && KindIndex <= asCustNewAppli; }

bool AutoSaveCheckLocked(int32_t KindIndex, const String& EntryText) {
    return KindIndex == asCust && EntryText == u"新規文書";
}

bool IsPrintToFilePrinter(const String& PrinterName) {
    return Vcl_PrinterNameOfStored(PrinterName) == PrintToPdfPrinterName ||
           PrinterName == u"Microsoft XPS Document Writer";
}

String PrintOutputFileName(const String& FieldFolder, const String& FieldName, const String& TextFileName) {
    if (FieldName.empty()) return All_ChangeFileExt(TextFileName, u"pdf");
    // Must come before the folder is joined, or an absolute name would be hung below the field's
    // folder.
    if (FieldName.front() == u'/') return FieldName;
    // The field's folder gets its closing "/" here if it lacks one: "/out" and "a.pdf" give
    // "/out/a.pdf".
    const String Folder = FieldFolder.empty() ? All_FilePath(TextFileName) : All_IncludePathDelimiter(FieldFolder);
    return Folder + FieldName;
}

bool PrintPagesValid(int32_t FromPageNo, int32_t ToPageNo, int32_t MaxPageNo, int32_t Copies) {
    // The comparisons form one chain, 1 <= From <= To <= Max, so with MaxPageNo 0 no range passes.
    return FromPageNo >= 1 && FromPageNo <= ToPageNo && ToPageNo <= MaxPageNo && Copies >= 1;
}

int32_t ImageSizeIndex(int32_t Size) {
    for (int32_t i = 0; i < ImageSizePresetCount; ++i)
        if (ImageSizePresets[i] == Size) return i;
    // Only an exact match counts as a preset: 1920 gives index 2, 1921 gives the custom index 7.
    return ImageSizeCustomIndex;
}

int32_t ImageSizeOfItem(const String& Item) {
    // The leading digits: an item read from a comma text may have lost its leading blank.
    const String T = Trim(Item);
    // For "720ドット" the count stops at N = 3 and gives 720; "カスタム" leaves N at 0, and the
    // conversion falls back to 1920.
    size_t N = 0;
    while (N < T.size() && N < 4 && T[N] >= u'0' && T[N] <= u'9') ++N;
    return StrToIntDef(T.substr(0, N), 1920);
}

int32_t OoxmlFormatIndex(const TStringList& Formats, const String& StoredName) {
    // An empty list gives -1 rather than 0, so the index never points past the end.
    if (StoredName.empty()) return Formats.Count() > 0 ? 0 : -1;
    return Formats.IndexOf(StoredName);
}

bool IsScenarioFormatName(const String& FormatName) { return FormatName.find(u"脚本") != String::npos; }

String OoxmlFormatForDocument(const TStringList& Formats, const String& StoredName, bool DocumentIsScenario) {
    if (Formats.IndexOf(StoredName) >= 0 && IsScenarioFormatName(StoredName) == DocumentIsScenario) return StoredName;
    for (int32_t i = 0; i < Formats.Count(); ++i)
        if (IsScenarioFormatName(Formats[i]) == DocumentIsScenario) return Formats[i];
    // Reached when the list has no format of the document's kind. The stored name may itself be
    // missing from the list; OoxmlFormatIndex then gives -1 for it unless it is empty.
    return StoredName;
}

// --- The number dialog ----------------------------------------------------------------------------

namespace {

// A bound as the writer types it: whole numbers without a point, others with what they need.
String BoundText(double Bound) {
    // The limit of 1e15 keeps the cast well inside the int64_t range.
    if (Bound == std::trunc(Bound) && std::fabs(Bound) < 1e15) return IntToStr(static_cast<int64_t>(Bound));
    // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5".
    // Cutting zeros stops at the point, so the zeros of a large whole bound before it stay.
    String T = Utf8ToString(std::to_string(Bound));
    while (!T.empty() && T.back() == u'0') T.pop_back();
    if (!T.empty() && T.back() == u'.') T.pop_back();
    return T;
}

// Optional sign, digits with at most one point, at least one digit; blanks around are allowed.
// Full-width digits, point and signs (what the input method commits while it is on) read as
// their half-width forms.
bool ReadNumber(const String& Text, double& Value) {
    size_t B = 0, E = Text.size();
    while (B < E && (Text[B] == u' ' || Text[B] == u'\u3000')) ++B;
    while (E > B && (Text[E - 1] == u' ' || Text[E - 1] == u'\u3000')) --E;
    std::string A;
    bool Digit = false, Point = false;
    for (size_t i = B; i < E; ++i) {
        Char C = Text[i];
        // The full-width block lies at a fixed distance from ASCII: U+FF15 becomes 0x35, "5". The
        // range also takes in the full-width comma and slash, which the checks below then refuse
        // like their half-width forms.
        if (C >= u'\uFF0B' && C <= u'\uFF19') C = static_cast<Char>(C - 0xFF00 + 0x20);
        else if (C == u'\u2212') C = u'-';
        if (C >= u'0' && C <= u'9') Digit = true;
        else if (C == u'.' && !Point) Point = true;
        else if (!((C == u'+' || C == u'-') && i == B)) return false;
        // std::from_chars accepts a leading minus but no plus, so the plus is left out: "+5" is
        // parsed as "5". What remains is ASCII, so the narrowing to char loses nothing.
        if (C != u'+') A.push_back(static_cast<char>(C));
    }
    // Refuses texts such as "-" or ".", which pass the character checks without holding a number.
    if (!Digit) return false;
    const auto R = std::from_chars(A.data(), A.data() + A.size(), Value);
    // The whole text must be consumed, and a number too large for a double is refused through
    // R.ec.
    return R.ec == std::errc() && R.ptr == A.data() + A.size();
}

}  // namespace

String NumberDialogRefusal(const String& Text, bool Limited, double Min, double Max, double& Value) {
    const String Range = Limited ? BoundText(Min) + u"から" + BoundText(Max) + u"までの数値を入力してください。"
                                 : String(u"数値を入力してください。");
    // Stays true for an empty text too, as the loop then never runs.
    bool Blank = true;
    for (Char C : Text)
        if (C != u' ' && C != u'\u3000') Blank = false;
    if (Blank) return u"数値が入力されていません。" + Range;
    // Value is already set when the range check below refuses the number, so a caller must go by
    // the returned text and not by Value.
    if (!ReadNumber(Text, Value)) return u"「" + Text + u"」は数値ではありません。" + Range;
    if (Limited && (Value < Min || Value > Max)) return u"「" + Text + u"」は範囲外です。" + Range;
    return String();
}
