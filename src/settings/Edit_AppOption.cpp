// - An application ini that exists but cannot be read is reported once by `ReadIniAppOption`
//   through `RaiseErrorMessage` ("設定の読み込みエラー", with the reason), the options keep their defaults,
//   and `WriteIniAppOption` (the write at exit included) never writes over it in this process
//   (`IniFileUnreadable`). One cut short or spoilt under its byte-order mark is read as far as it
//   goes and that is said once, with the file. A document option file that cannot be read is not written over either. A
//   readable ini in a folder that cannot be written keeps its settings; the failed write is
//   reported.
// - Key assignments by command: `GetCustomCommandOfShortcut`, `KeyCustomizeIsUseDefaultShortcut`
//   and `GetCustomShortcutOfCommand` take and give `TCommand` (over the by-name versions); an
//   assignment naming no command gives `cmNone`. `GetToolbarCommands` reads the toolbar's list
//   (window style's, else the application's, else the default for the toolbar's place) and skips
//   unknown names. `GetNetSearchCaption` out of range is the table's caption of
//   `cmExecuteInternet1`.
// - Action bar: `ActionbarCommands` / `ActionbarIcons` (13 buttons; icons are code points of the
//   program's icon font, two emoji as surrogate pairs). Visibility, enabled and ticked states are
//   the window's business and are not here.
// - `Edit_AppOption` (`TAppOption`): one field per application option 597 .. 798. The fields and
//   the generic `GetValue`/`SetValue` are generated from `OptionTable.tsv` like the pane style's
//   (`settings/AppOptionFields.inc`, `AppOptionAccess.cpp`); the `type` column names the compound
//   fields (`RWindowLayout`, the three export-dialog records, `AGridColor`, `TStringList`, `RDate`,
//   `RTime`) whose text forms `GetCompoundValue`/`SetCompoundValue` convert by hand, and the
//   `field` column gives `OkuriganaHistorTexts` for option 626. Strict lists (paths, emoji,
//   okurigana) use the strict delimited text. An empty `NewFileWindowLayout` text stays the empty
//   layout, so an unchanged option is never written.
// - The application ini file: sections in the fixed order Option, FileRegular, FileHistory,
//   LastWindowFiles (askLast only), FileUseCount, Phrase, InternetSearch / Ai (only when not the
//   default list), AddPath, Printer, FontData, Key, then the style sections; list keys from "1";
//   only values differing from the descriptor default. Written whole through the atomic
//   `UpdateFile`. `WriteIniAppOption` never throws and returns false on failure; the failure is
//   reported once through `RaiseErrorMessage` ("設定の保存エラー", the save message with the reason) until
//   a write succeeds again; the destructor writes and swallows anything a report handler throws.
//   `ExecutedAppOpionIni` (settings reset) stops all writes. The destructor writes only when
//   `ReadIniAppOption` ran: a later start makes its options, hands its files to the running program
//   and ends without reading them, and its write would empty the running program's settings file.
// - Folders: `DefaultDocumentPath` falls back to the program's documents folder, or `<data
//   folder>/Documents/` when the desktop has none; FileOption/, Backup/, Trash/, Image/ under it;
//   EmojiCash/ beside the ini file; created when missing.
// - List bounds (no list grows without bound): file history 30, use counts 30 (highest count
//   first), emoji and okurigana histories 20, find and replace histories 30, regular documents 100,
//   printers 30, font data 500 (oldest measured dropped), phrases 9, the documents' comparison
//   history (`DiffOldFileNameHistory`) 30. Every list read from the file is cut to its bound on
//   reading (`ReadIniTextList`'s `MaxCount`, `SetListText` of the list options), which also bounds
//   the lists the descriptors leave open: web searches and AI prompts 100 each, added folders 100,
//   last windows 100, key assignments 2000, custom styles 500 (`CustomStyleMaxCount`;
//   `AddCustomWinStyle` refuses beyond it), every other list option 1000. A history of 1,000,000
//   entries reads as 30 and is written back as 30.
// - `OnReflect` (TAppOption): run after `ReadIniAppOption` and `InitAppOption`, and by `Reflect()`;
//   the layers above keep copies of a few options (the drawing layer's emoji cache and inline IME)
//   and take them there. The generated `SetValue` does not run it: a change is applied through the
//   application object, which calls `Reflect()`.
// - Regular documents and the file history compare paths exactly: names that differ only in letter
//   case are two documents here.
// - Operations that need the window or a dialog are split at the layer boundary: the list
//   operations take the document path (`AddRegularFile(Path)`, `FindFileRegular(Path)`), the
//   selected text (`GetNetSearchCaption`, `GetAiCaption`), or a predicate
//   (`FileHistoryDelExtNameTexts(IsOpen)`); confirmations go through the `OnConfirm` event (without
//   a handler nothing is discarded; the application object sets it to the dialog facade's OK/Cancel
//   question, owned by the active window); the phrase dialog and messages, the tab marks, the find
//   input's buttons and the colour dialog stay with the window. Key customisation answers by
//   command name (`NameToCommand`, settings/Edit_CommandMenu). Font data is kept as the drawing
//   layer's texts by key (the settings may not include drawing); a text begins with its key.
// - Style renames: `TAppOption::ChangeStyleName` renames in the style list, the style tab and
//   `StyleTabCommaText`, `NewFileStyle`, `DiaryStyleName` and every document option file in
//   `FileOptionPath` whose `FileStyleName` is the old name (`ChangeStyleNameOfFileOptions`); open
//   documents rename their own options (`TEditFileOption::ChangeStyleNameOfFileOption(Old, New)`),
//   which the window calls for each open document.
// - The PDF printer is named "PDFファイルに保存"; settings naming "Microsoft Print to PDF" (the chosen
//   printer `SelectPrinterName` and the measured printers of section [Printer]) read as it and are
//   written back under that name (`Vcl_PrinterNameOfStored`).
// - `ReflectAndSavePrinterInfo(Data, Select)`: a printer measured only because it is the desktop's
//   default does not become the writer's choice.

#include "settings/Edit_AppOption.h"

#include <algorithm>
#include <cerrno>

#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_Str.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_CommandMenu.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIni.h"
#include "settings/Edit_StyleDefault.h"

namespace {

TAppOption* installed = nullptr;

constexpr const Char* OptionSection = u"Option";
constexpr const Char* Selected = u"＊＊＊";

// The lists whose comma text splits at commas only: paths, emoji and okurigana hold blanks.
void MakeStrict(std::initializer_list<TStringList*> Lists) {
    for (TStringList* List : Lists) List->StrictDelimiter = true;
}

String ListText(const TStringList& List) { return List.StrictDelimiter ? List.DelimitedText() : List.CommaText(); }

// The list of a stored text, cut to MaxCount items (the file is outside input).
void SetListText(TStringList& List, const String& Text, int32_t MaxCount = IniTextListMaxCount) {
    if (List.StrictDelimiter) List.SetDelimitedText(Text);
    else List.SetCommaText(Text);
    while (List.Count() > MaxCount) List.Delete(List.Count() - 1);
}

// Every entry equal to Text removed, Text on top, the list cut to MaxCount (0: no bound).
void PutOnTop(TStringList& List, const String& Text, int32_t MaxCount) {
    for (int32_t i = List.Count() - 1; i >= 0; --i)
        if (List[i] == Text) List.Delete(i);
    List.Insert(0, Text);
    while (MaxCount > 0 && List.Count() > MaxCount) List.Delete(List.Count() - 1);
}

// Caption and text of a "caption|text" entry, split at the first vertical bar; without one the
// caption is empty and the entry is all text.
void SplitEntry(const String& Entry, String& Caption, String& Text) {
    const size_t Bar = Entry.find(u'|');
    if (Bar == String::npos) {
        Caption.clear();
        Text = Entry;
    } else {
        Caption = Entry.substr(0, Bar);
        Text = Entry.substr(Bar + 1);
    }
}

String EntryCaption(const TStringList& List, int32_t Index, const String& SelectedText) {
    String Caption, Text;
    SplitEntry(List[Index], Caption, Text);
    if (Caption.empty()) return u"-";
    return StringReplaceAll(Caption, Selected, SelectedText);
}

bool InRange(const TStringList& List, int32_t Index) { return Index >= 0 && Index < List.Count(); }

// The folder option's value when it names a folder, else Fallback; the folder is created.
void ResolveFolder(String& Folder, const String& Fallback) {
    if (Folder.empty() || !All_IsPathWithDelimiter(Folder)) Folder = Fallback;
    // A folder that cannot be made stays the option's value: the user sees where it was meant.
    if (!All_DirectoryExists(Folder)) All_ForceDirectories(Folder);
}

// The key of a font data text: its first item.
String FontDataTextKey(const String& Text) {
    const size_t Comma = Text.find(u',');
    return DecodeRecordTextItem(Comma == String::npos ? Text : Text.substr(0, Comma));
}

}  // namespace

String DefaultInternetSearchText() {
    const String Quoted = u"\"" + String(Selected) + u"\"";
    return Quoted + u" を Googleで検索|https://www.google.com/search?q=＊＊＊\r\n" + Quoted +
           u" を Wikipediaで検索|https://ja.wikipedia.org/wiki/＊＊＊\r\n" + Quoted +
           u" を コトバンクで検索|https://kotobank.jp/search?q=＊＊＊\r\n" + Quoted +
           u" を Weblioで検索|https://www.weblio.jp/content/＊＊＊\r\n" + Quoted +
           u" を ピクシブ百科事典で検索|https://dic.pixiv.net/a/＊＊＊\r\n";
}

String DefaultAiPromptText() {
    static const Char* const Rows[][2] = {
        {u" の 意味", u"「＊＊＊」の意味を教えてください。"},
        {u" の 読み方", u"「＊＊＊」の読み方を教えてください。"},
        {u" の 類義語と対義語", u"「＊＊＊」の類義語と対義語をリストアップしてください。"},
        {u" の 英訳", u"「＊＊＊」を英語に翻訳してください。"},
        {u" の アクセント", u"「＊＊＊」のアクセントを教えてください。"},
        {u" の 言い換え", u"「＊＊＊」を他の語句に言い換えてください。"},
        {u" の 辞書引き",
         u"「＊＊＊」という言葉の意味を専門用語や固有名詞、俗語、流行語も含めて辞書風に表記してください。"
         u"項目は【読み方】、【意味】、【例文】、【慣用句】、【類義語】、【対義語】、【アクセント】、【英語訳】、"
         u"【語源】、【注意点】。マークダウンではなくプレーンテキストでお願いします。"},
        {u" の 誤字脱字チェック", u"以下の文章の誤字脱字を箇条書きでリストアップしてください。→ ＃＃＃"},
    };
    String Text;
    for (const auto& Row : Rows) Text += u"\"" + String(Selected) + u"\"" + Row[0] + u"|" + Row[1] + u"\r\n";
    return Text;
}

TAppOption::TAppOption() : TAppOption(nullptr) {}

TAppOption::TAppOption(TMemIniFile* AIniFile)
    : FIniFile(AIniFile),
      FStyleList(std::make_unique<TEditStyleList>(AIniFile)),
      FStyleTabList(std::make_unique<TTabStyleList>()) {
    if (FIniFile) {
        // Decided before anything can write: the destructor writes even when the file was
        // never read into the options.
        FIniFileUnreadable = FIniFile->LoadFailed();
        AppIniPath = All_IncludePathDelimiter(All_FilePath(FIniFile->FileName()));
        if (!AppIniPath.empty() && !All_DirectoryExists(AppIniPath)) All_ForceDirectories(AppIniPath);
    }
    MakeStrict({&FileRegularTexts, &FileHistoryTexts, &LastWindowFilesTexts, &EmojiRegularTexts,
                &EmojiHistoryTexts, &OkuriganaHistorTexts});
    for (TStringList* List : {&FileRegularTexts, &FileHistoryTexts, &FindHistoryTexts, &ReplaceHistoryTexts,
                              &EmojiHistoryTexts, &OkuriganaHistorTexts})
        List->SetCaseSensitive(true);
    InitAppOption();
}

TAppOption::~TAppOption() {
    // The last write of the settings; a failure was reported by WriteIniAppOption, and nothing
    // may leave a destructor.
    try {
        if (FIniRead) WriteIniAppOption();
    } catch (...) {
    }
}

void TAppOption::InitAppOption() {
    for (int32_t i = FirstApplicationOption; i <= LastApplicationOption; ++i) {
        const auto Index = static_cast<TOptionIndex>(i);
        SetValue(Index, GetOptionDefault(Index));
    }
    Reflect();
}

String TAppOption::GetCompoundValue(TOptionIndex OptionIndex) const {
    switch (OptionIndex) {
    case oiNewFileWindowLayout: return WindowLayoutToIniText(NewFileWindowLayout);
    case oiDialogExportPdfOption: return ExportPdfOptionToIniText(DialogExportPdfOption);
    case oiDialogExportOoxmlOption: return ExportOoxmlOptionToIniText(DialogExportOoxmlOption);
    case oiDialogExportImageOption: return ExportImageOptionToIniText(DialogExportImageOption);
    case oiColorRegular: return GridColorToCommaText(ColorRegular);
    case oiColorHistory: return GridColorToCommaText(ColorHistory);
    case oiRegularDecoTexts: return ListText(RegularDecoTexts);
    case oiEmojiRegularTexts: return ListText(EmojiRegularTexts);
    case oiEmojiHistoryTexts: return ListText(EmojiHistoryTexts);
    case oiOkuriganaHistoryTexts: return ListText(OkuriganaHistorTexts);
    case oiScenarioEndTexts: return ListText(ScenarioEndTexts);
    case oiSeparatorTexts: return ListText(SeparatorTexts);
    case oiFindHistoryTexts: return ListText(FindHistoryTexts);
    case oiReplaceHistoryTexts: return ListText(ReplaceHistoryTexts);
    case oiToolbarCommandNameTexts: return ListText(ToolbarCommandNameTexts);
    case oiInputCharCountLastDate: return DateToIniText(InputCharCountLastDate);
    case oiInputCharCountLastTime: return TimeToIniText(InputCharCountLastTime);
    default: return String();
    }
}

void TAppOption::SetCompoundValue(TOptionIndex OptionIndex, const String& Text) {
    switch (OptionIndex) {
    case oiNewFileWindowLayout:
        // The empty text is no stored layout (where a new window goes is the window's business),
        // so an unchanged option stays equal to its default and is not written.
        if (Text.empty()) NewFileWindowLayout.Init();
        else IniTextToWindowLayout(NewFileWindowLayout, Text);
        break;
    case oiDialogExportPdfOption: IniTextToExportPdfOption(DialogExportPdfOption, Text); break;
    case oiDialogExportOoxmlOption: IniTextToExportOoxmlOption(DialogExportOoxmlOption, Text); break;
    case oiDialogExportImageOption: IniTextToExportImageOption(DialogExportImageOption, Text); break;
    case oiColorRegular: ColorRegular = CommaTextToGridColor(Text); break;
    case oiColorHistory: ColorHistory = CommaTextToGridColor(Text); break;
    case oiRegularDecoTexts: SetListText(RegularDecoTexts, Text); break;
    case oiEmojiRegularTexts: SetListText(EmojiRegularTexts, Text); break;
    case oiEmojiHistoryTexts: SetListText(EmojiHistoryTexts, Text, EmojiHistoryMaxCount); break;
    case oiOkuriganaHistoryTexts: SetListText(OkuriganaHistorTexts, Text, EmojiHistoryMaxCount); break;
    case oiScenarioEndTexts: SetListText(ScenarioEndTexts, Text); break;
    case oiSeparatorTexts: SetListText(SeparatorTexts, Text); break;
    case oiFindHistoryTexts: SetListText(FindHistoryTexts, Text, FindHistoryMaxCount); break;
    case oiReplaceHistoryTexts: SetListText(ReplaceHistoryTexts, Text, FindHistoryMaxCount); break;
    case oiToolbarCommandNameTexts: SetListText(ToolbarCommandNameTexts, Text); break;
    case oiInputCharCountLastDate: IniTextToDate(InputCharCountLastDate, Text); break;
    case oiInputCharCountLastTime: IniTextToTime(InputCharCountLastTime, Text); break;
    default: break;
    }
}

bool TAppOption::EqualOptionBaseAppOption(TOptionIndex OptionIndex) const {
    return GetValue(OptionIndex).Equal(GetOptionDefault(OptionIndex));
}

void TAppOption::ResolveFolders() {
    String Documents = All_DocumentPath(false);
    if (Documents.empty() || Documents == u"/") Documents = All_IncludePathDelimiter(All_DataPath(false)) + u"Documents/";
    ResolveFolder(DefaultDocumentPath, Documents);
    ResolveFolder(FileOptionPath, DefaultDocumentPath + u"FileOption/");
    ResolveFolder(BackupPath, DefaultDocumentPath + u"Backup/");
    ResolveFolder(TrashPath, DefaultDocumentPath + u"Trash/");
    ResolveFolder(ImagePath, DefaultDocumentPath + u"Image/");
    ResolveFolder(EmojiCashFilePath, AppIniPath + u"EmojiCash/");
}

void TAppOption::ReadIniAppOption() {
    if (!FIniFile) return;
    FIniRead = true;
    const TMemIniFile& Ini = *FIniFile;
    if (FIniFileUnreadable)
        ShowFailureMessage(u"設定ファイルを読み込めませんでした。\r\n" + Ini.FileName() + u"\r\n" +
                           IniLoadFailureText(Ini.LoadResult()) +
                           u"\r\n\r\n既定の設定で起動します。このファイルは書き換えません。");
    // A file cut short (a full disk, a copy broken off) reads as far as it goes; the next write
    // keeps that much, so the writer is told now that the settings after the break are gone.
    else if (Ini.TextDamaged())
        ShowFailureMessage(u"設定ファイルが途中で切れているか、壊れています。\r\n" + Ini.FileName() +
                           u"\r\n\r\n読み込めたところまでの設定で起動します。");
    for (int32_t i = FirstApplicationOption; i <= LastApplicationOption; ++i) {
        const auto Index = static_cast<TOptionIndex>(i);
        SetValue(Index, ReadIniOptionValue(Ini, OptionSection, 0, GetOptionDefault(Index), Index));
    }
    if (ToolbarCommandNameTexts.Count() == 0)
        SetListText(ToolbarCommandNameTexts, ToolbarOnFileTab ? ToolbarDefaultOnFileTab : ToolbarDefaultOnToolbar);
    if (ColorHistory[0] == 0) ColorHistory = CommaTextToGridColor(GetOptionDefault(oiColorHistory).S);

    ReadIniTextList(Ini, u"FileRegular", u"", &FileRegularTexts, RegularFileMaxCount);
    ReadIniTextList(Ini, u"FileHistory", u"", &FileHistoryTexts, FileHistoryMaxCount);
    if (AppStartKind == askLast) {
        ReadIniTextList(Ini, u"LastWindowFiles", u"", &LastWindowFilesTexts, LastWindowMaxCount);
        // A damaged entry is left out alone: written back it would come out as a window of its
        // own that was never open, and the entries around it are the writer's windows still.
        const AString Stored = LastWindowFilesTexts.Items();
        LastWindowFilesTexts.Clear();
        LastWindowFiles.clear();
        for (const String& Text : Stored) {
            RLastWindowFile File;
            if (!IniTextToLastWindowFile(File, Text)) continue;
            LastWindowFilesTexts.Add(Text);
            LastWindowFiles.push_back(File);
        }
    }
    TStringList Texts;
    auto ReadRecords = [&](const Char* Section, int32_t MaxCount) -> const TStringList& {
        Texts.Clear();
        ReadIniTextList(Ini, Section, u"", &Texts, MaxCount);
        return Texts;
    };
    {
        const TStringList& Lines = ReadRecords(u"FileUseCount", FileUseCountMaxCount);
        FFileUseCount.assign(Lines.Count(), RUseCount());
        for (int32_t i = 0; i < Lines.Count(); ++i) IniTextToUseCount(FFileUseCount[i], Lines[i]);
    }
    {
        const TStringList& Lines = ReadRecords(u"Printer", PrinterDataMaxCount);
        FPrinterData.assign(Lines.Count(), RPrinterData());
        for (int32_t i = 0; i < Lines.Count(); ++i) {
            IniTextToPrinterData(FPrinterData[i], Lines[i]);
            FPrinterData[i].PrinterName = Vcl_PrinterNameOfStored(FPrinterData[i].PrinterName);
        }
    }
    // Settings of earlier versions name the PDF printer by its former name.
    SelectPrinterName = Vcl_PrinterNameOfStored(SelectPrinterName);
    {
        const TStringList& Lines = ReadRecords(u"FontData", FontDataMaxCount);
        FFontDataTexts = Lines.Items();
        FFontDataKeys.clear();
        for (const String& Text : FFontDataTexts) FFontDataKeys.push_back(FontDataTextKey(Text));
    }
    {
        const TStringList& Lines = ReadRecords(u"Key", KeyDataMaxCount);
        FKeyData.assign(Lines.Count(), RKeyData());
        for (int32_t i = 0; i < Lines.Count(); ++i) IniTextToKeyData(FKeyData[i], Lines[i]);
    }
    ReadIniTextList(Ini, u"Phrase", u"", &PhraseTexts, PhraseMaxCount);
    ReadIniTextList(Ini, u"InternetSearch", DefaultInternetSearchText(), &InternetSearchTexts, WebListMaxCount);
    ReadIniTextList(Ini, u"Ai", DefaultAiPromptText(), &AiPromptTexts, WebListMaxCount);
    ReadIniTextList(Ini, u"AddPath", u"", &FilebarGroupAddPathTexts, AddPathMaxCount);

    ResolveFolders();

    const RDate Today = GetTodayDate();
    if (!InputCharCountLastDate.Equal(Today)) {
        InputCharCountLastDate = Today;
        InputCharCountOneDay = 0;
    }
    FStyleList->ReadFromIniStyleList(FIniFile);
    if (StyleTabAllVisible || StyleTabCommaText.empty()) FStyleTabList->SetCommaText(GetDefaultStyleNameCommaText());
    else FStyleTabList->SetCommaText(StyleTabCommaText);
    Reflect();
}

bool TAppOption::WriteIniAppOption() {
    if (ExecutedAppOpionIni || !FIniFile) return true;
    // What the file held is unknown: writing the defaults over it would lose it.
    if (FIniFileUnreadable) return false;
    TMemIniFile& Ini = *FIniFile;
    Ini.Clear();
    const String ToolbarDefault = ToolbarOnFileTab ? ToolbarDefaultOnFileTab : ToolbarDefaultOnToolbar;
    for (int32_t i = FirstApplicationOption; i <= LastApplicationOption; ++i) {
        const auto Index = static_cast<TOptionIndex>(i);
        if (Index == oiToolbarCommandNameTexts && ListText(ToolbarCommandNameTexts) == ToolbarDefault) continue;
        WriteIniOptionValue(Ini, OptionSection, 0, GetOptionDefault(Index), GetValue(Index), Index);
    }
    WriteIniTextList(Ini, u"FileRegular", &FileRegularTexts);
    WriteIniTextList(Ini, u"FileHistory", &FileHistoryTexts);
    if (AppStartKind == askLast) {
        LastWindowFilesTexts.Clear();
        for (const RLastWindowFile& File : LastWindowFiles) LastWindowFilesTexts.Add(LastWindowFileToIniText(File));
        WriteIniTextList(Ini, u"LastWindowFiles", &LastWindowFilesTexts);
    }
    TStringList Texts;
    auto WriteRecords = [&](const Char* Section, const auto& Records, auto ToText) {
        Texts.Clear();
        for (const auto& Record : Records) Texts.Add(ToText(Record));
        WriteIniTextList(Ini, Section, &Texts);
    };
    WriteRecords(u"FileUseCount", FFileUseCount, UseCountToIniText);
    WriteIniTextList(Ini, u"Phrase", &PhraseTexts);
    if (InternetSearchTexts.Text() != DefaultInternetSearchText())
        WriteIniTextList(Ini, u"InternetSearch", &InternetSearchTexts);
    if (AiPromptTexts.Text() != DefaultAiPromptText()) WriteIniTextList(Ini, u"Ai", &AiPromptTexts);
    WriteIniTextList(Ini, u"AddPath", &FilebarGroupAddPathTexts);
    WriteRecords(u"Printer", FPrinterData, PrinterDataToIniText);
    WriteRecords(u"FontData", FFontDataTexts, [](const String& Text) { return Text; });
    WriteRecords(u"Key", FKeyData, KeyDataToIniText);
    FStyleList->WriteToIniStyleList(FIniFile);

    errno = 0;
    if (Ini.UpdateFile()) {
        FWriteFailureReported = false;
        return true;
    }
    // Once: a full disk would otherwise bring the message back with every change.
    if (!FWriteFailureReported) {
        FWriteFailureReported = true;
        ShowFailureMessage(All_FileSaveErrorMessage(Ini.FileName(), errno));
    }
    return false;
}

bool TAppOption::ChangeStyleName(const String& OldStyleName, const String& NewStyleName) {
    if (!FStyleList->ChangeWinStyleNameOfStyleList(OldStyleName, NewStyleName)) return false;
    FStyleTabList->ChangeStyleName(OldStyleName, NewStyleName);
    if (!StyleTabCommaText.empty()) {
        // While the tab shows every built-in style, the writer's own selection is renamed in
        // itself: the tab list then holds all the built-in names, which are not that selection.
        if (StyleTabAllVisible) {
            TTabStyleList Own;
            Own.SetCommaText(StyleTabCommaText);
            Own.ChangeStyleName(OldStyleName, NewStyleName);
            StyleTabCommaText = Own.CommaText();
        } else {
            StyleTabCommaText = FStyleTabList->CommaText();
        }
    }
    if (NewFileStyle == OldStyleName) NewFileStyle = NewStyleName;
    if (DiaryStyleName == OldStyleName) DiaryStyleName = NewStyleName;
    ChangeStyleNameOfFileOptions(FileOptionPath, OldStyleName, NewStyleName);
    return true;
}

// --- Regular documents and file history -------------------------------------------------------

String TAppOption::GetRegularFileName(int32_t Index) const {
    return InRange(FileRegularTexts, Index) ? FileRegularTexts[Index] : String();
}

int32_t TAppOption::FindFileRegular(const String& FileName) const {
    if (FileName.empty()) return -1;
    // File names here tell letter case apart: "a.txt" and "A.txt" are two documents.
    for (int32_t i = 0; i < FileRegularTexts.Count(); ++i)
        if (FileRegularTexts[i] == FileName) return i;
    return -1;
}

void TAppOption::AddRegularFile(const String& FileName) {
    if (FileName.empty()) return;
    RemoveRegularFile(FileName);
    FileRegularTexts.Insert(0, FileName);
    while (FileRegularTexts.Count() > RegularFileMaxCount) FileRegularTexts.Delete(FileRegularTexts.Count() - 1);
    WriteIniAppOption();
}

void TAppOption::RemoveRegularFile(const String& FileName) {
    for (int32_t i = FindFileRegular(FileName); i >= 0; i = FindFileRegular(FileName)) FileRegularTexts.Delete(i);
}

void TAppOption::DeleteRegularFile(const String& FileName) {
    RemoveRegularFile(FileName);
    WriteIniAppOption();
}

bool TAppOption::ClearFileRegular() {
    if (!Confirm(u"常用文書をクリアします。\r\nよろしいですか？")) return false;
    FileRegularTexts.Clear();
    WriteIniAppOption();
    return true;
}

void TAppOption::ReflectHistoryLastOpenFile(const String& FileName) {
    if (FileName.find(u'/') == String::npos) return;
    FileHistoryDeleteFileName(FileName);
    FileHistoryTexts.Insert(0, FileName);
    while (FileHistoryTexts.Count() > FileHistoryMaxCount) FileHistoryTexts.Delete(FileHistoryTexts.Count() - 1);
}

bool TAppOption::CleanupFileHistory() {
    if (!Confirm(u"履歴をクリアします。\r\nよろしいですか？")) return false;
    FileHistoryTexts.Clear();
    return true;
}

void TAppOption::FileHistoryDeleteFileName(const String& FileName) {
    for (int32_t i = FileHistoryTexts.Count() - 1; i >= 0; --i)
        if (FileHistoryTexts[i] == FileName) FileHistoryTexts.Delete(i);
}

const TStringList& TAppOption::FileHistoryDelExtNameTexts(const std::function<bool(const String&)>& IsOpen) {
    if (!FFileHistoryDelPathExtNameTexts) FFileHistoryDelPathExtNameTexts = std::make_unique<TStringList>();
    FFileHistoryDelPathExtNameTexts->Clear();
    for (int32_t i = 0; i < FileHistoryTexts.Count(); ++i)
        if (!IsOpen || !IsOpen(FileHistoryTexts[i]))
            FFileHistoryDelPathExtNameTexts->Add(All_FileNameWithoutPathWithoutExt(FileHistoryTexts[i]));
    return *FFileHistoryDelPathExtNameTexts;
}

String TAppOption::GetFileGroupAddPathName(int32_t Index) const {
    if (!InRange(FilebarGroupAddPathTexts, Index)) return String();
    String Folder = FilebarGroupAddPathTexts[Index];
    while (Folder.size() > 1 && Folder.back() == u'/') Folder.pop_back();
    return All_FileNameWithoutPathWithoutExt(Folder);
}

// --- Use counts ----------------------------------------------------------------------------------

String TAppOption::GetFileUseCountFileName(int32_t Index) const {
    return Index >= 0 && Index < GetFileUseCountLength() ? FFileUseCount[Index].Name : String();
}

int32_t TAppOption::GetFileUseCount(int32_t Index) const {
    return Index >= 0 && Index < GetFileUseCountLength() ? FFileUseCount[Index].Count : 0;
}

void TAppOption::ReflectUseCountLastOpenFile(const String& FileNameWithPathWithExt, int32_t ACount) {
    if (FileNameWithPathWithExt.empty() || FileNameWithPathWithExt == u"新規文書.txt") return;
    if (FileNameWithPathWithExt.find(u'/') == String::npos) return;
    auto Lower = [&](const RUseCount& Entry) { return Entry.Count < ACount; };
    const auto Found = std::find_if(FFileUseCount.begin(), FFileUseCount.end(),
                                    [&](const RUseCount& Entry) { return Entry.Name == FileNameWithPathWithExt; });
    if (Found != FFileUseCount.end()) {
        Found->Count = ACount;
        // Up to the first entry above it with a lower count; the entries between move down.
        const auto Place = std::find_if(FFileUseCount.begin(), Found, Lower);
        std::rotate(Place, Found, Found + 1);
        return;
    }
    RUseCount Entry;
    Entry.ReflectUseCount(FileNameWithPathWithExt, ACount);
    FFileUseCount.insert(std::find_if(FFileUseCount.begin(), FFileUseCount.end(), Lower), Entry);
    if (GetFileUseCountLength() > FileUseCountMaxCount) FFileUseCount.resize(FileUseCountMaxCount);
}

bool TAppOption::ClearUseCount() {
    if (!Confirm(u"使用頻度をクリアします。\r\nよろしいですか？")) return false;
    FFileUseCount.clear();
    return true;
}

// --- Printers and fonts ----------------------------------------------------------------------------

int32_t TAppOption::FindPrinter(const String& PrinterName) const {
    if (PrinterName.empty()) return -1;
    for (size_t i = 0; i < FPrinterData.size(); ++i)
        if (FPrinterData[i].PrinterName == PrinterName) return static_cast<int32_t>(i);
    return -1;
}

RPrinterData TAppOption::GetPrinterData(int32_t Index) const {
    if (Index < 0 || Index >= static_cast<int32_t>(FPrinterData.size())) return RPrinterData();
    return FPrinterData[Index];
}

void TAppOption::ReflectAndSavePrinterInfo(const RPrinterData& Data, bool Select) {
    if (Select) SelectPrinterName = Data.PrinterName;
    const int32_t Index = FindPrinter(Data.PrinterName);
    if (Index >= 0) {
        FPrinterData[Index] = Data;
    } else {
        FPrinterData.insert(FPrinterData.begin(), Data);
        if (FPrinterData.size() > PrinterDataMaxCount) FPrinterData.resize(PrinterDataMaxCount);
    }
    WriteIniAppOption();
}

String TAppOption::FindFontDataText(const String& FontKey) const {
    for (size_t i = 0; i < FFontDataKeys.size(); ++i)
        if (FFontDataKeys[i] == FontKey) return FFontDataTexts[i];
    return String();
}

void TAppOption::AddFontDataText(const String& FontKey, const String& Text) {
    if (FontKey.empty()) return;
    FFontDataKeys.push_back(FontKey);
    FFontDataTexts.push_back(Text);
    if (FFontDataTexts.size() > FontDataMaxCount) {
        FFontDataKeys.erase(FFontDataKeys.begin());
        FFontDataTexts.erase(FFontDataTexts.begin());
    }
}

// --- Phrases and histories ---------------------------------------------------------------------------

String PhraseToStoredText(const String& Phrase) {
    String Stored;
    for (size_t i = 0; i < Phrase.size(); ++i) {
        if (Phrase[i] == u'\\') {
            Stored += u"\\\\";
        } else if (Phrase[i] == u'\r' && i + 1 < Phrase.size() && Phrase[i + 1] == u'\n') {
            Stored += u"\\n";
            ++i;
        } else {
            Stored += Phrase[i];
        }
    }
    return Stored;
}

String StoredTextToPhrase(const String& Stored) {
    String Phrase;
    for (size_t i = 0; i < Stored.size(); ++i) {
        if (Stored[i] == u'\\' && i + 1 < Stored.size() && (Stored[i + 1] == u'\\' || Stored[i + 1] == u'n')) {
            Phrase += Stored[i + 1] == u'n' ? String(u"\r\n") : String(u"\\");
            ++i;
        } else {
            Phrase += Stored[i];
        }
    }
    return Phrase;
}

String TAppOption::GetPhrase(int32_t Index) const {
    return InRange(PhraseTexts, Index) ? StoredTextToPhrase(PhraseTexts[Index]) : String();
}

bool TAppOption::AddPhrase(const String& Caption, const String& Text) {
    if (Text.empty() || PhraseTexts.Count() >= PhraseMaxCount) return false;
    PhraseTexts.Add(PhraseToStoredText(Caption + u"|" + Text));
    return true;
}

bool TAppOption::ClearPhrase() {
    if (!Confirm(u"定型文をすべて削除します。よろしいですか？")) return false;
    PhraseTexts.Clear();
    return true;
}

void TAppOption::EmojiHistoryAdd(const String& AddEmoji) {
    if (!AddEmoji.empty()) PutOnTop(EmojiHistoryTexts, AddEmoji, EmojiHistoryMaxCount);
}

void TAppOption::OkuriganaHistoryAdd(const String& AddOkurigana) {
    if (!AddOkurigana.empty()) PutOnTop(OkuriganaHistorTexts, AddOkurigana, EmojiHistoryMaxCount);
}

namespace {

void AddFindHistory(TStringList& List, const String& Text, bool Typing) {
    if (Text.empty()) return;
    if (Typing && List.Count() > 0 && Text.size() >= 2) {
        // One search typed letter by letter leaves one entry: the same text a letter shorter
        // (typing on) or longer (deleting back) gives way.
        const int32_t Last = static_cast<int32_t>(Text.size());
        const String Shorter = Text.substr(0, Text.size() - (IsLowSurrogateAt(Text, Last) && Last >= 2 ? 2 : 1));
        if (List[0] == Shorter) List.Delete(0);
        // Only that text itself gives way: an older search that is merely longer stays.
        if (List.Count() > 0 && List[0].size() > Text.size() && List[0].compare(0, Text.size(), Text) == 0) {
            const String& Longer = List[0];
            const size_t Extra = Longer.size() - Text.size();
            const bool OneLetter =
                Extra == 1 || (Extra == 2 && IsLowSurrogateAt(Longer, static_cast<int32_t>(Longer.size())));
            if (OneLetter) List.Delete(0);
        }
    }
    PutOnTop(List, Text, FindHistoryMaxCount);
}

}  // namespace

void TAppOption::FindHistoryAdd(const String& AddFindText, bool Typing) {
    AddFindHistory(FindHistoryTexts, AddFindText, Typing);
}

void TAppOption::ReplaceHistoryAdd(const String& AddReplaceText, bool Typing) {
    AddFindHistory(ReplaceHistoryTexts, AddReplaceText, Typing);
}

void TAppOption::ChangeFindOptions(TFindOption FindOption) {
    switch (FindOption) {
    case foZenHan: FindOptionZenHan = !FindOptionZenHan; break;
    case foHiraKana: FindOptionHiraKana = !FindOptionHiraKana; break;
    case foUpLowCase: FindOptionUpLowCase = !FindOptionUpLowCase; break;
    case foWord: FindOptionWord = !FindOptionWord; break;
    }
}

SFindOption TAppOption::FindOptions() const {
    SFindOption Result;
    if (FindOptionZenHan) Result.Include(foZenHan);
    if (FindOptionHiraKana) Result.Include(foHiraKana);
    if (FindOptionUpLowCase) Result.Include(foUpLowCase);
    if (FindOptionWord) Result.Include(foWord);
    return Result;
}

bool TAppOption::ClearFindReplaceHistory() {
    if (!Confirm(u"検索と置換の履歴をクリアします。\r\nよろしいですか？")) return false;
    FindHistoryTexts.Clear();
    ReplaceHistoryTexts.Clear();
    return true;
}

// --- Keys, colours, captions, export dialogs -------------------------------------------------------

String TAppOption::GetCustomCommandNameOfShortcut(TShortCut Shortcut) const {
    if (Shortcut == 0) return String();
    for (const RKeyData& Key : FKeyData)
        if (Key.Shortcut == Shortcut) return Key.CommandName;
    return String();
}

bool TAppOption::KeyCustomizeIsUseDefaultShortcut(const String& CommandName) const {
    if (CommandName.empty()) return true;
    for (const RKeyData& Key : FKeyData)
        if (Key.CommandName == CommandName) return Key.UseDefaultKey;
    return true;
}

TShortCut TAppOption::GetCustomShortcutOfCommand(const String& CommandName) const {
    if (CommandName.empty()) return 0;
    for (const RKeyData& Key : FKeyData)
        if (Key.CommandName == CommandName) return Key.Shortcut;
    return 0;
}

TCommand TAppOption::GetCustomCommandOfShortcut(TShortCut Shortcut) const {
    return NameToCommand(GetCustomCommandNameOfShortcut(Shortcut));
}

bool TAppOption::KeyCustomizeIsUseDefaultShortcut(TCommand Command) const {
    return Command == cmNone || KeyCustomizeIsUseDefaultShortcut(CommandToName(Command));
}

TShortCut TAppOption::GetCustomShortcutOfCommand(TCommand Command) const {
    return Command == cmNone ? 0 : GetCustomShortcutOfCommand(CommandToName(Command));
}

std::vector<TCommand> TAppOption::GetToolbarCommands(const String& WinStyleToolbarCommand) const {
    TStringList Names;
    if (!WinStyleToolbarCommand.empty()) Names.SetCommaText(WinStyleToolbarCommand);
    else if (ToolbarCommandNameTexts.Count() > 0) Names.AddStrings(ToolbarCommandNameTexts);
    else Names.SetCommaText(ToolbarOnFileTab ? ToolbarDefaultOnFileTab : ToolbarDefaultOnToolbar);
    std::vector<TCommand> Commands;
    for (int32_t i = 0; i < Names.Count(); ++i)
        if (const TCommand c = NameToCommand(Names[i]); c != cmNone) Commands.push_back(c);
    return Commands;
}

void TAppOption::ReflectRegularHistoryColor(const AGridColor& NewColorRegular, TAlphaColor NewHistoryColor) {
    ColorRegular = NewColorRegular;
    const auto Found = std::find(ColorHistory.begin(), ColorHistory.end(), NewHistoryColor);
    // Present: the colours before it move down one place; absent: the last one drops out.
    std::rotate(ColorHistory.begin(), Found == ColorHistory.end() ? ColorHistory.end() - 1 : Found,
                Found == ColorHistory.end() ? ColorHistory.end() : Found + 1);
    ColorHistory[0] = NewHistoryColor;
    WriteIniAppOption();
}

String TAppOption::GetNetSearchCaption(const String& SelectedText, int32_t NetSearchIndex) const {
    if (!InRange(InternetSearchTexts, NetSearchIndex)) return CommandItems()[cmExecuteInternet1].Caption;
    return EntryCaption(InternetSearchTexts, NetSearchIndex, SelectedText);
}

String TAppOption::GetAiCaption(const String& SelectedText, bool IsPopupMenu, int32_t AiPromptIndex) const {
    if (!InRange(AiPromptTexts, AiPromptIndex)) return String();
    const String Caption = EntryCaption(AiPromptTexts, AiPromptIndex, SelectedText);
    return IsPopupMenu ? Caption + u"をAIに問い合わせ" : Caption;
}

String TAppOption::GetAiPrompt(int32_t AiPromptIndex) const {
    if (!InRange(AiPromptTexts, AiPromptIndex)) return String();
    String Caption, Text;
    SplitEntry(AiPromptTexts[AiPromptIndex], Caption, Text);
    return Text;
}

String TAppOption::GetRegularDecoCaptionText(int32_t Index) const {
    if (!InRange(RegularDecoTexts, Index)) return String();
    if (RegularDecoTexts[Index].find(u'|') == String::npos) return u"常用装飾" + IntToStr(Index + 1);
    String Caption, Text;
    SplitEntry(RegularDecoTexts[Index], Caption, Text);
    return Caption;
}

String TAppOption::GetRegularDecoCommandText(int32_t Index) const {
    if (!InRange(RegularDecoTexts, Index)) return String();
    String Caption, Text;
    SplitEntry(RegularDecoTexts[Index], Caption, Text);
    return Text;
}

void TAppOption::ReflectDialogExportPdfOption(const RDialogExportPdfOption& Value) {
    DialogExportPdfOption = Value;
    WriteIniAppOption();
}

void TAppOption::ReflectDialogExportOoxmlOption(const RDialogExportOoxmlOption& Value) {
    DialogExportOoxmlOption = Value;
    WriteIniAppOption();
}

void TAppOption::ReflectDialogExportImageOption(const RDialogExportImageOption& Value) {
    DialogExportImageOption = Value;
    WriteIniAppOption();
}

TAppOption& AppOption() {
    static TAppOption defaults;
    return installed ? *installed : defaults;
}

void SetAppOption(TAppOption* Option) { installed = Option; }
