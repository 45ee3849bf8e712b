// - A document option file is written whole from the options (`WriteIniFileOption`): an object
//   bound before the file existed does not load a file made since (another window of the document)
//   and write only its non-default keys into it, which would keep that file's bookmarks when the
//   list is empty, or its comment when cleared. A write that fails (disk full, no permission, a
//   folder in the file's place, a file past the 16 MiB an option file may have when read) is told
//   through `ShowFailureMessage` with the file and the reason, the old file kept; a document whose
//   option file could not be read still writes nothing (told when it opened).
// - `RebindOwnerFileNameWithPathWithExt` moves a document's options to a new name without reading
//   anything (the document calls it after a save under a name other than the one its options are
//   bound to: save as, a new document's first save); the next write makes the new name's option
//   file whole from them, over any record a replaced file left there. The old name's file stays.
// - Bookmarks read from an option file are made ascending, unique and non-negative (items that are
//   no number are dropped, not read as 0), and `FitBookmarks` drops those past the text once the
//   document is loaded (`TEditTextFile::LoadFile` calls it).
// - Bookmarks: `AddBookmark` finds the place by binary search and inserts there with
//   `TNumberList::InsertNumber`, moving only the numbers after it (appending in order moves
//   nothing). Random-order adds still move the numbers after the place each time (quadratic in the
//   worst case, with the small constant of one memory move). A list read from an option file is
//   sorted and made unique on reading. `Bookmark()` hands out a const list; its writable overload
//   serves the analysis of the document's panes, which moves the marks with their strings after an
//   edit (`TNumberList::OffsetFrom`). The bookmark operations and `OffsetFrom` both keep the list
//   ascending without duplicates.
// The bookmark list stays ascending without duplicates, so `AddBookmark` and `BookmarkIndexOf`
// use a binary search; look a string up through `BookmarkIndexOf`, not the list's linear `Find`
// (the sidebar asks for every decorated range of every bookmark it shows). A bookmark command
// costs time linear in the number of bookmarks for one part: it writes the whole option file,
// which holds the list as one value, and syncs it (1.6-13 ms a toggle at 10,000-100,000 bookmarks
// on a loaded machine, most of it the sync; the flag, the list and the view take under 0.1 ms, the
// sidebar's line 1.2-1.6 ms at 100,000). The write stays on every toggle: it is what keeps a
// bookmark set when the program is killed or the machine stops, and the file's form (one value in
// a UTF-16 ini rewritten atomically) has no smaller write. Deferring it to idle time would only
// gather toggles that come in one burst, which a writer does not make by hand, and would widen
// what a crash loses. `bench_bookmark` prints the time per command at 10,000, 30,000 and 100,000
// bookmarks, and (`phases`) how it divides.

#include "settings/Edit_FileOption.h"

#include <algorithm>

#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIni.h"

namespace {

RValue OfKind(TOptionIndex OptionIndex) {
    RValue v;
    v.Kind = OptionDefaults[OptionIndex].Kind;
    return v;
}

// Bookmarks as stored ("3,1,3"; an item counts up to its first "|", the rest being a note older
// files kept): the file is outside input, and the analysis and the editor rely on a list
// ascending without duplicates, so an item that is no string number (negative, not a number)
// is dropped, the rest sorted and each kept once.
void ReadBookmarks(TNumberList& List, const String& Text) {
    AInteger Numbers;
    for (const String& Item : SplitText(Text, u",")) {
        const size_t Bar = Item.find(u'|');
        const int32_t N = StrToIntDef(Trim(Bar == String::npos ? Item : Item.substr(0, Bar)), -1);
        if (N >= 0) Numbers.push_back(N);
    }
    std::sort(Numbers.begin(), Numbers.end());
    Numbers.erase(std::unique(Numbers.begin(), Numbers.end()), Numbers.end());
    List.Clear();
    for (const int32_t N : Numbers) List.AddNumber(N);
}

}  // namespace

TEditFileOption::TEditFileOption()
    : FKeyword(std::make_unique<TStringList>()),
      FBookmark(std::make_unique<TNumberList>()),
      FDiffOldFileNameHistory(std::make_unique<TStringList>()) {
    InitFileOption();
}

TEditFileOption::~TEditFileOption() = default;

void TEditFileOption::InitFileOption() {
    for (int32_t i = FirstDocumentOption; i <= LastDocumentOption; ++i) {
        const auto index = static_cast<TOptionIndex>(i);
        SetValue(index, GetOptionDefault(index));
    }
}

bool TEditFileOption::IsInOptionFolder() const {
    return All_FilePath(FOwnerFileNameWithPathWithExt) == AppOption().FileOptionPath;
}

void TEditFileOption::BindNames(const String& Value) {
    FOwnerFileNameWithPathWithExt = Value;
    FSectionName = Value;
    const String& folder = AppOption().FileOptionPath;
    if (!folder.empty() && !All_DirectoryExists(folder)) All_ForceDirectories(folder);
    // Without an option folder there is no place for the file: the options stay in memory
    // rather than landing in whatever the current folder happens to be.
    FOptionFileNameWithPathWithExt =
        folder.empty() ? String() : folder + All_FileNameWithPathWithoutExt(All_DocumentIdFileName(Value)) + u".ini";
}

void TEditFileOption::SetOwnerFileNameWithPathWithExt(const String& Value) {
    BindNames(Value);
    FIniFileExists = !FOptionFileNameWithPathWithExt.empty() && FileExists(FOptionFileNameWithPathWithExt);
    FIniFile.reset();
    FIniFileUnreadable = false;
    if (FIniFileExists) {
        FIniFile = std::make_unique<TMemIniFile>(FOptionFileNameWithPathWithExt, FileOptionMaxBytes);
        FIniFileUnreadable = FIniFile->LoadFailed();
        ReadIniFileOption();
    }
}

void TEditFileOption::RebindOwnerFileNameWithPathWithExt(const String& Value) {
    BindNames(Value);
    // The ini object holds the old name's file: a write through it would land there.
    FIniFile.reset();
    // What an unreadable file under the new name held belonged to the file the save replaced.
    FIniFileUnreadable = false;
    // FIniFileExists stays: the document keeps showing what its options held (its keywords).
}

void TEditFileOption::ReadIniFileOption() {
    if (!FIniFile || FSectionName.empty()) return;
    if (IsInOptionFolder()) return;
    InitFileOption();
    for (int32_t i = FirstDocumentOption; i <= LastDocumentOption; ++i) {
        const auto index = static_cast<TOptionIndex>(i);
        SetValue(index, ReadIniOptionValue(*FIniFile, FSectionName, 0, GetOptionDefault(index), index));
    }
}

bool TEditFileOption::WriteIniFileOption() {
    if (FOptionFileNameWithPathWithExt.empty() || FSectionName.empty()) return false;
    if (IsInOptionFolder() || FIniFileUnreadable) return false;
    // The file is these options whole: one made since the binding (another window of the
    // document, an earlier run) is replaced, not merged with, or the keys this write leaves out
    // (those at their defaults: no bookmarks, an empty comment) would keep its values.
    if (!FIniFile) FIniFile = std::make_unique<TMemIniFile>(FOptionFileNameWithPathWithExt, FileOptionMaxBytes);
    FIniFile->Clear();
    for (int32_t i = FirstDocumentOption; i <= LastDocumentOption; ++i) {
        const auto index = static_cast<TOptionIndex>(i);
        WriteIniOptionValue(*FIniFile, FSectionName, 0, GetOptionDefault(index), GetValue(index), index);
    }
    int error = 0;
    if (FIniFile->UpdateFile(&error)) {
        FWriteFailureReported = false;
        // The file is there now: what it holds (the keywords) shows without a reopening.
        FIniFileExists = true;
        return true;
    }
    // The bookmarks and the rest would be gone at the next opening without a word: the writer
    // learns it now, while the document still shows them. Once: with a read-only file every
    // bookmark toggle and the close of the document would bring the same message back.
    if (FWriteFailureReported) return false;
    FWriteFailureReported = true;
    ShowFailureMessage(u"文書の設定（ブックマークなど）を保存できませんでした。\r\n" +
                       All_FileSaveErrorMessage(FOptionFileNameWithPathWithExt, error));
    return false;
}

RValue TEditFileOption::GetValue(TOptionIndex OptionIndex) const {
    RValue v = OfKind(OptionIndex);
    switch (OptionIndex) {
    case oiWindowLayout: v.S = WindowLayoutToIniText(FWindowLayout); break;
    case oiDocumentLocation: v.S = DocumentLocation.IsEmpty() ? String() : DocumentLocationToIniText(DocumentLocation); break;
    case oiMadeByVellumo: v.B = MadeByVellumo; break;
    case oiFileUseCount: v.N = FileUseCount; break;
    case oiDocumentCreateDate: v.S = DateToIniText(DocumentCreateDate); break;
    case oiDocumentFirstLoadDate: v.S = DateToIniText(DocumentFirstLoadDate); break;
    case oiDiffOldFileNameHistory: v.S = FDiffOldFileNameHistory->CommaText(); break;
    case oiAutoSave: v.B = AutoSave; break;
    case oiEncodeKind: v.N = EncodeKind; break;
    case oiFileStyleName: v.S = FileStyleName; break;
    case oiDocumentWriterName: v.S = DocumentWriterName; break;
    case oiDocumentGenre: v.S = DocumentGenre; break;
    case oiDocumentTitle: v.S = DocumentTitle; break;
    case oiDocumentNumbering: v.S = DocumentNumbering; break;
    case oiDocumentDeadlineDate: v.S = DateToIniText(DocumentDeadlineDate); break;
    case oiDocumentDeadlineInputDate: v.S = DateToIniText(DocumentDeadlineInputDate); break;
    case oiDocumentDeadlineCharCount: v.N = DocumentDeadlineCharCount; break;
    case oiDocumentDeadlinePaperCount: v.F = DocumentDeadlinePaperCount; break;
    case oiDocumentDeadlineDaihonPageCount: v.F = DocumentDeadlineDaihonPageCount; break;
    case oiDocumentDeadlineScenarioTime: v.F = DocumentDeadlineScenarioTime; break;
    case oiScenarioPageTime: v.N = ScenarioPageTime; break;
    case oiScenarioTitleTime: v.N = ScenarioTitleTime; break;
    case oiDocumentDeadlineGenkoPaperCount: v.F = DocumentDeadlineGenkoPaperCount; break;
    case oiKeyword: v.S = FKeyword->Text(); break;
    case oiBookmark: v.S = FBookmark->IniText(); break;
    case oiSidebarVisibleOfFile: v.B = SidebarVisibleOfFile; break;
    case oiSidebarKindOfFile: v.N = SidebarKindOfFile; break;
    case oiComment: v.S = Comment; break;
    default: break;
    }
    return v;
}

void TEditFileOption::SetValue(TOptionIndex OptionIndex, const RValue& Value) {
    switch (OptionIndex) {
    case oiWindowLayout:
        // The empty text is no stored layout (a new window's layout is the window's business).
        if (Value.S.empty()) FWindowLayout.Init();
        else IniTextToWindowLayout(FWindowLayout, Value.S);
        break;
    case oiDocumentLocation:
        if (Value.S.empty()) DocumentLocation.Init();
        else IniTextToDocumentLocation(DocumentLocation, Value.S);
        break;
    case oiMadeByVellumo: MadeByVellumo = Value.B; break;
    case oiFileUseCount: FileUseCount = Value.N; break;
    case oiDocumentCreateDate: IniTextToDate(DocumentCreateDate, Value.S); break;
    case oiDocumentFirstLoadDate: IniTextToDate(DocumentFirstLoadDate, Value.S); break;
    case oiDiffOldFileNameHistory:
        if (!Value.S.empty()) FDiffOldFileNameHistory->SetCommaText(Value.S);
        break;
    case oiAutoSave: AutoSave = Value.B; break;
    case oiEncodeKind:
        EncodeKind = Value.N >= 0 && Value.N < TEncodeKindCount ? static_cast<TEncodeKind>(Value.N) : etResearch;
        break;
    case oiFileStyleName: FileStyleName = Value.S; break;
    case oiDocumentWriterName: DocumentWriterName = Value.S; break;
    case oiDocumentGenre: DocumentGenre = Value.S; break;
    case oiDocumentTitle: DocumentTitle = Value.S; break;
    case oiDocumentNumbering: DocumentNumbering = Value.S; break;
    case oiDocumentDeadlineDate: IniTextToDate(DocumentDeadlineDate, Value.S); break;
    case oiDocumentDeadlineInputDate: IniTextToDate(DocumentDeadlineInputDate, Value.S); break;
    case oiDocumentDeadlineCharCount: DocumentDeadlineCharCount = Value.N; break;
    case oiDocumentDeadlinePaperCount: DocumentDeadlinePaperCount = Value.F; break;
    case oiDocumentDeadlineDaihonPageCount: DocumentDeadlineDaihonPageCount = Value.F; break;
    case oiDocumentDeadlineScenarioTime: DocumentDeadlineScenarioTime = Value.F; break;
    case oiScenarioPageTime: ScenarioPageTime = Value.N; break;
    case oiScenarioTitleTime: ScenarioTitleTime = Value.N; break;
    case oiDocumentDeadlineGenkoPaperCount: DocumentDeadlineGenkoPaperCount = Value.F; break;
    // An empty text is no keyword and no bookmark: the settings bar's emptied field and the
    // defaults a reused option starts from clear the lists.
    case oiKeyword: FKeyword->SetText(Value.S); break;
    case oiBookmark: ReadBookmarks(*FBookmark, Value.S); break;
    case oiSidebarVisibleOfFile: SidebarVisibleOfFile = Value.B; break;
    case oiSidebarKindOfFile:
        SidebarKindOfFile = Value.N >= 0 && Value.N < TSidebarKindCount ? static_cast<TSidebarKind>(Value.N) : sbFile;
        break;
    case oiComment: Comment = Value.S; break;
    default: break;
    }
}

bool TEditFileOption::EqualOptionBaseFileOption(TOptionIndex OptionIndex) const {
    return GetValue(OptionIndex).Equal(GetOptionDefault(OptionIndex));
}

void TEditFileOption::SetWindowLayout(const RWindowLayout& Value) {
    FWindowLayout.MonitorIndex = Value.MonitorIndex;
    FWindowLayout.Maximized = Value.Maximized;
    if (Value.Maximized) return;
    FWindowLayout.Left = Value.Left;
    FWindowLayout.Top = Value.Top;
    FWindowLayout.Width = Value.Width;
    FWindowLayout.Height = Value.Height;
}

void TEditFileOption::AddDiffOldFileNameHistory(const String& OldFileName) {
    if (OldFileName.empty()) return;
    TStringList& history = *FDiffOldFileNameHistory;
    for (int32_t i = history.Count() - 1; i >= 0; --i)
        if (history[i] == OldFileName) history.Delete(i);
    history.Insert(0, OldFileName);
    while (history.Count() > DiffOldFileNameHistoryMaxCount) history.Delete(history.Count() - 1);
    WriteIniFileOption();
}

void TEditFileOption::ChangeStyleNameOfFileOption(const String& OldStyleName, const String& NewStyleName) {
    if (!OldStyleName.empty() && FileStyleName == OldStyleName) FileStyleName = NewStyleName;
}

bool ChangeStyleNameOfFileOptions(const String& Folder, const String& OldStyleName, const String& NewStyleName) {
    if (Folder.empty() || OldStyleName.empty()) return true;
    const String Key = OptionIndexToIniKey(oiFileStyleName, 0);
    bool Result = true;
    for (const TFileEntry& Entry : ListFolder(Folder, u"*.ini")) {
        TMemIniFile Ini(All_IncludePathDelimiter(Folder) + Entry.Name);
        TStringList Sections;
        Ini.ReadSections(Sections);
        bool Changed = false;
        for (int32_t i = 0; i < Sections.Count(); ++i) {
            if (Ini.ReadString(Sections[i], Key, u"") != OldStyleName) continue;
            Ini.WriteString(Sections[i], Key, NewStyleName);
            Changed = true;
        }
        if (Changed && !Ini.UpdateFile()) Result = false;
    }
    return Result;
}

void TEditFileOption::ClearDeadline() {
    DocumentDeadlineCharCount = 0;
    DocumentDeadlinePaperCount = 0;
    DocumentDeadlineDaihonPageCount = 0;
    DocumentDeadlineScenarioTime = 0;
    DocumentDeadlineGenkoPaperCount = 0;
    DocumentDeadlineDate.Init();
    DocumentDeadlineInputDate.Init();
}

namespace {

// The index of the first item not below StringNo in a list ascending (the bookmark list's order).
int32_t LowerBound(const TNumberList& List, int32_t StringNo) {
    int32_t Low = 0;
    int32_t High = List.Count();
    while (Low < High) {
        const int32_t Middle = Low + (High - Low) / 2;
        if (List.Number(Middle) < StringNo) Low = Middle + 1;
        else High = Middle;
    }
    return Low;
}

}  // namespace

void TEditFileOption::AddBookmark(int32_t StringNo) {
    if (StringNo < 0) return;
    TNumberList& List = *FBookmark;
    // The place by binary search; a number added after the last (the common case) moves nothing.
    const int32_t At = LowerBound(List, StringNo);
    if (At < List.Count() && List.Number(At) == StringNo) return;
    List.InsertNumber(At, StringNo);
}

int32_t TEditFileOption::BookmarkIndexOf(int32_t StringNo) const {
    const int32_t At = LowerBound(*FBookmark, StringNo);
    return At < FBookmark->Count() && FBookmark->Number(At) == StringNo ? At : -1;
}

void TEditFileOption::DelBookmark(int32_t StringNo) { FBookmark->DelNumber(StringNo); }

void TEditFileOption::ClearBookmark() { FBookmark->Clear(); }

void TEditFileOption::FitBookmarks(int32_t StringCount) {
    AInteger Numbers = FBookmark->Integers();
    const auto Past = std::lower_bound(Numbers.begin(), Numbers.end(), StringCount);
    if (Past == Numbers.end()) return;
    Numbers.erase(Past, Numbers.end());
    FBookmark->Clear();
    for (const int32_t N : Numbers) FBookmark->AddNumber(N);
}

int32_t TEditFileOption::BookmarkCount() const { return FBookmark->Count(); }

int32_t TEditFileOption::BookmarkIndexToStringNo(int32_t Index) const { return FBookmark->Number(Index); }
