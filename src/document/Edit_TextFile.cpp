#include "document/Edit_TextFile.h"

#include <cmath>
#include <exception>

#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Markup.h"
#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_StartPhase.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionIni.h"

namespace {

EEditUndoFactory UndoFactory;

EEditTextFileQuestion DefaultQuestion;
EEditTextFileMessage DefaultMessage;

// Whether the main pane of the named window style writes vertically, by the application's
// style list (before the list is read, every style has the descriptor defaults: horizontal).
bool MainWorkVerticalOfStyle(const String& StyleName) {
    return AppOption().StyleList().GetWinStyle(StyleName).WorkStyles[wpMain].Vertical;
}

}  // namespace

void SetEditUndoFactory(EEditUndoFactory Factory) { UndoFactory = std::move(Factory); }

void SetEditTextFileDialogs(EEditTextFileQuestion Question, EEditTextFileMessage Message) {
    DefaultQuestion = std::move(Question);
    DefaultMessage = std::move(Message);
}

// --- TEditTextFile -----------------------------------------------------------------------------

TEditTextFile::TEditTextFile(TWinBase* Win)
    : OnQuestion(DefaultQuestion),
      OnMessage(DefaultMessage),
      FWin(Win),
      FTextList(std::make_unique<TStringList>()),
      FFileOption(std::make_unique<TEditFileOption>()),
      FUndo(UndoFactory ? UndoFactory(Win) : std::make_unique<TUndo>()) {
    NewEmptyFile();
}

TEditTextFile::~TEditTextFile() {
    FDialogValueItemTexts.reset();
    TimerAutoSave.reset();
    Clear();
    FFileOption.reset();
    FUndo.reset();
    FTextList.reset();
}

void TEditTextFile::Clear() {
    FFileOption->InitFileOption();
    FUndo->Clear();
    FTextList->Clear();
}

void TEditTextFile::NewEmptyFile() {
    FTextList->Clear();
    FTextList->Add(String());
    FFileNameWithPathWithExt = NewFileName;
    EncodeKind = etUTF8N;
    FLoadedWithInvalidBytes = false;
    FLoadedKind = etUTF8N;
    FLoadedTable = teUTF8;
    FChangedOnSaveCount = 0;
    StampDate.Init();
    StampTime.Init();
    IsNewEmpty = true;
    IsNew = true;
    Modified = false;
    BigSizeFileKind = bfkNormalSize;
    FUndo->Clear();
    FFileOption->InitFileOption();
}

int32_t TEditTextFile::LoadFile(const String& FileNameWithPathWithExt, TEncodeKind AEncodeKind,
                                RTextFileReport* Report) {
    {
        const TStartPhase Phase(spSettings);
        FFileOption->SetOwnerFileNameWithPathWithExt(FileNameWithPathWithExt);
    }
    if (AEncodeKind != etResearch) {
        EncodeKind = AEncodeKind;
        if (FFileOption->EncodeKind != AEncodeKind) {
            FFileOption->EncodeKind = AEncodeKind;
            if (IsTempFileForExportPdf) FFileOption->WriteIniFileOption();
        }
    } else {
        EncodeKind = FFileOption->EncodeKind;
    }
    RTextFileReport local;
    RTextFileReport& report = Report ? *Report : local;
    // Read beside the text, so that a failed load leaves the text as it was.
    TStringList loaded;
    const TStartPhase Phase(spRead);
    int32_t result = 0;
    // A file named at start may have been read already while the window was made: the load
    // takes that read, after putting back what a killed save left.
    result = All_LoadStringsFromFile(FileNameWithPathWithExt, &loaded, EncodeKind, &report);
    if (result != 0) {
        FFileNameWithPathWithExt.clear();
        BigSizeFileKind = bfkNormalSize;
        return result;
    }
    loaded.WriteBOM = FTextList->WriteBOM;
    *FTextList = std::move(loaded);
    if (FTextList->Count() == 0) FTextList->Add(String());
    FFileOption->FitBookmarks(FTextList->Count());
    FLoadedWithInvalidBytes = report.InvalidByteCount > 0;
    FLoadedKind = EncodeKind;
    FLoadedTable = report.Encoding;
    FChangedOnSaveCount = report.ChangedOnSaveCount;
    FFileNameWithPathWithExt = FileNameWithPathWithExt;
    FFileOption->EncodeKind = EncodeKind;
    IsNewEmpty = false;
    IsNew = false;
    Modified = false;
    // The document opens with default options over an option file it could not read, which is
    // left as it is; the writer learns which file and why.
    if (FFileOption->IniFileUnreadable())
        Tell(u"文書の設定ファイルを読み込めませんでした。\r\n" + FFileOption->OptionFileNameWithPathWithExt() + u"\r\n" +
             IniLoadFailureText(FFileOption->IniFile()->LoadResult()) +
             u"\r\n\r\n既定の設定で開きます。このファイルは書き換えません。");
    return 0;
}

TTextEncoding TEditTextFile::SaveTable() const {
    return EncodeKind == FLoadedKind ? All_EncodeKindTable(EncodeKind, FLoadedTable)
                                     : All_EncodeKindToEncoding(EncodeKind);
}

bool TEditTextFile::Ask(const String& Mes) const { return OnQuestion && OnQuestion(Mes); }

void TEditTextFile::Tell(const String& Mes) const {
    if (OnMessage) OnMessage(Mes);
}

// A save must never drop or change a writer's text unnoticed: characters the document's
// encoding lacks would be written as "?", bytes that were invalid when the file was read are
// already replacement characters, and characters whose bytes the code table writes in another
// form would not give the file its own bytes back. Either way the user decides before the file
// is replaced.
bool TEditTextFile::ConfirmLossBeforeSave(const RTextFileBytes& Bytes) {
    const String kindName = EncodeKindNames[EncodeKind];
    if (Bytes.UnmappableCount > 0 && (EncodeKind == etSJIS || EncodeKind == etEUCJP || EncodeKind == etJIS) &&
        !Ask(u"文字コード「" + kindName + u"」で保存できない文字が" + IntToText(Bytes.UnmappableCount) +
             u"文字あります。\r\n保存するとそれらの文字は「?」に置き換わります。保存しますか？"))
        return false;
    if (FLoadedWithInvalidBytes) {
        if (!Ask(u"このファイルには、読み込んだ文字コードとして正しくないバイトがありました。"
                 u"\r\n保存すると元のバイトは失われます。保存しますか？"))
            return false;
        FLoadedWithInvalidBytes = false;
    }
    if (FChangedOnSaveCount > 0 && EncodeKind == FLoadedKind) {
        if (!Ask(u"文字コード「" + kindName + u"」で読み込んだ文字のうち" + IntToText(FChangedOnSaveCount) +
                 u"文字は、保存すると元のファイルとは異なるバイトで書き込まれます。\r\n保存しますか？"))
            return false;
        FChangedOnSaveCount = 0;
    }
    return true;
}

bool TEditTextFile::SaveFile() {
    if (!All_DirectoryExists(All_FilePath(FFileNameWithPathWithExt))) {
        // The writer learns which document could not be saved and where it was to go: with
        // several documents open, the message alone names neither.
        Tell(u"パスが存在しないため保存することができません。\r\n" + FFileNameWithPathWithExt);
        return false;
    }
    try {
        // One encoding serves the questions and the write.
        const RTextFileBytes bytes = All_EncodeStrings(*FTextList, EncodeKind, SaveTable());
        if (!ConfirmLossBeforeSave(bytes)) return false;
        All_WriteTextFile(FFileNameWithPathWithExt, bytes.Bytes);
    } catch (const EFileError& e) {
        // A write the system refused (disk full, no permission...) is the writer's to know, not a
        // fault to report: the message names the file and the reason. The document stays modified.
        Tell(Utf8ToString(e.what()));
        return false;
    } catch (const std::exception& e) {
        RaiseErrorMessage(u"ファイルを保存することができません。",
                          u"TEditTextFile.SaveFile\u3000FEncodeKind=" + IntToText(EncodeKind) + u"\u3000" + u"Ext=" +
                              All_FileExt(FFileNameWithPathWithExt),
                          Utf8ToString(e.what()));
        return false;
    }
    Modified = false;
    IsNewEmpty = false;
    IsNew = false;
    // The options belong to the file the text was last written to: after a save under a new
    // name (or a new document's first save) bookmarks, place and the rest are kept under it.
    if (FFileOption->OwnerFileNameWithPathWithExt() != FFileNameWithPathWithExt)
        FFileOption->RebindOwnerFileNameWithPathWithExt(FFileNameWithPathWithExt);
    if (Created && FFileOption->DocumentCreateDate.IsEmpty()) {
        RefreshToday();
        FFileOption->DocumentCreateDate = TodayDate;
    }
    return true;
}

bool TEditTextFile::SavePlainTextFile(const String& FileNameWithPathWithExt, const RMarkupStatus& MarkupStatus) {
    TStringList plain;
    for (int32_t i = 0; i < FTextList->Count(); ++i) {
        String line = (*FTextList)[i];
        DeleteMarkup(MarkupStatus, line);
        plain.Add(line);
    }
    try {
        All_WriteTextFile(FileNameWithPathWithExt, All_EncodeStrings(plain, EncodeKind, SaveTable()).Bytes);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// ---- Panes that show the document: bookmark flags and character counts ----------------------

void TEditTextFile::AttachWorkAnalyze(TWork* Work, TEditWorkAnalyze* Analyze) {
    if (!Work || !Analyze) return;
    DetachWorkAnalyze(Work);
    FWorkAnalyzes.emplace_back(Work, Analyze);
}

void TEditTextFile::DetachWorkAnalyze(TWork* Work) {
    std::erase_if(FWorkAnalyzes, [Work](const auto& Entry) { return Entry.first == Work; });
}

TEditWorkAnalyze* TEditTextFile::WorkAnalyze(TWork* Work) const {
    for (const auto& [W, A] : FWorkAnalyzes)
        if (W == Work) return A;
    return nullptr;
}

bool TEditTextFile::GetBookmark(TWork* Work, int32_t StringNo) const {
    if (!Work) return false;
    if (const TEditWorkAnalyze* A = WorkAnalyze(Work)) return A->GetBookmark(StringNo);
    return FFileOption->BookmarkIndexOf(StringNo) >= 0;
}

void TEditTextFile::SetBookmark(TWork* Work, int32_t StringNo, bool Value) {
    if (!Work) return;
    // Every pane of the document, so that no pane shows a flag the list no longer has.
    for (const auto& Entry : FWorkAnalyzes) Entry.second->SetBookmark(StringNo, Value);
    if (Value) FFileOption->AddBookmark(StringNo);
    else FFileOption->DelBookmark(StringNo);
}

void TEditTextFile::ClearBookmark() {
    for (const auto& Entry : FWorkAnalyzes) Entry.second->ClearBookmark();
    FFileOption->ClearBookmark();
}

// The panes that showed the replaced document show the loaded one and count it anew.
static void HandOverWorkAnalyzes(TEditTextFile* Replaced, TEditTextFile* Loaded) {
    if (Replaced)
        for (const auto& [Work, Analyze] : Replaced->WorkAnalyzes()) Loaded->AttachWorkAnalyze(Work, Analyze);
    for (const auto& Entry : Loaded->WorkAnalyzes()) Entry.second->AllCharCountDone = false;
}

// ---- end of the panes' block ------------------------------------------------------------------

void TEditTextFile::ReflectFileSize(int32_t AFileSize, TBigSizeFileKind ABigSizeFileKind) {
    FileSize = AFileSize;
    BigSizeFileKind = ABigSizeFileKind;
}

void TEditTextFile::RefreshTimeStamp() { All_FileStamp(FFileNameWithPathWithExt, StampDate, StampTime); }

bool TEditTextFile::ExistsFileNameWithPath() const {
    return FFileNameWithPathWithExt.find(PathDelimiter) != String::npos;
}

bool TEditTextFile::RefreshNewFileName() {
    if (ExistsFileNameWithPath()) return false;
    const String stem = FileNameWithoutPathWithoutExt();
    // A first save must not fail for want of a folder.
    String folder = All_IncludePathDelimiter(AppOption().DefaultDocumentPath);
    if (folder.empty() || !All_ForceDirectories(folder)) folder = All_DocumentPath(true);
    for (int32_t n = 0;; ++n) {
        const String candidate = folder + stem + u"_" + IntToTextFormat(n, 3, false, true) + u".txt";
        if (!FileExists(candidate)) {
            FFileNameWithPathWithExt = candidate;
            return true;
        }
    }
}

bool TEditTextFile::AutoSaveEnable() const {
    switch (AppOption().AutoSaveKind) {
    case asNone: return false;
    case asCust: return FFileOption->AutoSave;
    case asCustNew: return FFileOption->AutoSave && IsNew;
    case asCustNewAppli: return FFileOption->AutoSave || IsNew || FFileOption->MadeByVellumo;
    case asAll: return true;
    }
    return false;
}

bool TEditTextFile::IsNeedAnalyze(const RDim& Dim) const {
    if (MainWorkVerticalOfStyle(FFileOption->FileStyleName)) return Dim.Height != LastResizeDim.Height;
    return Dim.Width != LastResizeDim.Width;
}

String TEditTextFile::GetIdStr() const { return All_DocumentIdText(FFileNameWithPathWithExt); }

TStringList* TEditTextFile::GetDialogValueItemTexts(const String& FileNameWithPathWithExt) {
    if (!FDialogValueItemTexts) FDialogValueItemTexts = std::make_unique<TStringList>();
    TStringList& lines = *FDialogValueItemTexts;
    lines.Clear();
    // Kilobytes rounded half to even, as everywhere in the program.
    const auto kilobytes = static_cast<int32_t>(std::nearbyint(FileSize / 1000.0));
    lines.Add(u"場所|" + All_FilePath(FileNameWithPathWithExt));
    lines.Add(u"ファイル名|" + All_FileNameWithoutPathWithExt(FileNameWithPathWithExt));
    lines.Add(u"エンコード|" + String(EncodeKindNames[EncodeKind]));
    lines.Add(u"サイズ|" + IntToTextFormat(kilobytes, 0, true, false) + u"KB");
    return FDialogValueItemTexts.get();
}

void TEditTextFile::SetFileNameWithPathWithExt(const String& Value) {
    if (Value.empty() || Value == FFileNameWithPathWithExt) return;
    FFileNameWithPathWithExt = Value;
}

String TEditTextFile::PathName() const { return All_FilePath(FFileNameWithPathWithExt); }

String TEditTextFile::FileNameWithoutPathWithExt() const {
    return All_FileNameWithoutPathWithExt(FFileNameWithPathWithExt);
}

String TEditTextFile::FileNameWithPathWithoutExt() const {
    return All_FileNameWithPathWithoutExt(FFileNameWithPathWithExt);
}

String TEditTextFile::FileNameWithoutPathWithoutExt() const {
    return All_FileNameWithoutPathWithoutExt(FFileNameWithPathWithExt);
}

// --- TEditTextFileList -------------------------------------------------------------------------

TEditTextFileList::TEditTextFileList(TWinBase* Win)
    : FWin(Win),
      FFileNameListWithPathWithExt(std::make_unique<TStringList>()),
      FFileNameWithoutPathWithoutExtList(std::make_unique<TStringList>()) {}

TEditTextFileList::~TEditTextFileList() { Clear(); }

TEditTextFile* TEditTextFileList::TextFile(int32_t Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return FItems[static_cast<size_t>(Index)].get();
}

TEditTextFile* TEditTextFileList::AddTextFile() {
    FItems.push_back(std::make_unique<TEditTextFile>(FWin));
    if (OnQuestion) FItems.back()->OnQuestion = OnQuestion;
    if (OnMessage) FItems.back()->OnMessage = OnMessage;
    FItems.back()->Index = Count() - 1;
    return FItems.back().get();
}

void TEditTextFileList::DeleteTextFile(int32_t Index) {
    if (Index < 0 || Index >= Count()) return;
    FItems.erase(FItems.begin() + Index);
    for (int32_t i = Index; i < Count(); ++i) FItems[static_cast<size_t>(i)]->Index = i;
    if (Index < FFileNameListWithPathWithExt->Count()) FFileNameListWithPathWithExt->Delete(Index);
    if (Index < FFileNameWithoutPathWithoutExtList->Count()) FFileNameWithoutPathWithoutExtList->Delete(Index);
}

int32_t TEditTextFileList::FindFileIndex(const String& FileNameWithPathWithExt) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)]->FileNameWithPathWithExt() == FileNameWithPathWithExt) return i;
    return -1;
}

TStringList* TEditTextFileList::FileNameListWithPathWithExt() {
    FFileNameListWithPathWithExt->Clear();
    for (const auto& file : FItems) FFileNameListWithPathWithExt->Add(file->FileNameWithPathWithExt());
    return FFileNameListWithPathWithExt.get();
}

TStringList* TEditTextFileList::FileNameWithoutPathWithoutExtList() {
    FFileNameWithoutPathWithoutExtList->Clear();
    for (const auto& file : FItems) FFileNameWithoutPathWithoutExtList->Add(file->FileNameWithoutPathWithoutExt());
    return FFileNameWithoutPathWithoutExtList.get();
}

int32_t TEditTextFileList::LoadFile(const String& FileName, TEncodeKind EncodeKind, RTextFileReport* Report) {
    TEditTextFile* untouched = nullptr;
    if (Count() == 1 && FItems[0]->IsNewEmpty && !FItems[0]->Modified) untouched = FItems[0].get();
    TEditTextFile* file = AddTextFile();
    const int32_t result = file->LoadFile(FileName, EncodeKind, Report);
    if (result != 0) {
        DeleteTextFile(file->Index);
        return result;
    }
    HandOverWorkAnalyzes(untouched, file);
    if (untouched) DeleteTextFile(untouched->Index);
    return 0;
}

void TEditTextFileList::ChangeFileName(int32_t Index, const String& FileName) {
    TEditTextFile* file = TextFile(Index);
    if (!file) return;
    file->SetFileNameWithPathWithExt(FileName);
    if (Index < FFileNameListWithPathWithExt->Count())
        FFileNameListWithPathWithExt->Put(Index, file->FileNameWithPathWithExt());
    if (Index < FFileNameWithoutPathWithoutExtList->Count())
        FFileNameWithoutPathWithoutExtList->Put(Index, file->FileNameWithoutPathWithoutExt());
}

void TEditTextFileList::SaveFileOption(int32_t Index, const RWindowLayout& WindowLayout,
                                       const RDocumentLocation& DocumentLocation, TSidebarKind SidebarKind) {
    TEditTextFile* file = TextFile(Index);
    if (!file || file->IsTempFileForExportPdf) return;
    TEditFileOption& option = *file->Option();
    option.SetWindowLayout(WindowLayout);
    option.DocumentLocation = DocumentLocation;
    option.SidebarKindOfFile = SidebarKind;
    option.WriteIniFileOption();
}

void TEditTextFileList::Renumber() {
    for (int32_t i = 0; i < Count(); ++i) FItems[static_cast<size_t>(i)]->Index = i;
}

void TEditTextFileList::RebuildNameLists() {
    FileNameListWithPathWithExt();
    FileNameWithoutPathWithoutExtList();
}

void TEditTextFileList::TextFileMove(int32_t FromIndex, int32_t ToIndex) {
    if (!TextFile(FromIndex) || !TextFile(ToIndex) || FromIndex == ToIndex) return;
    auto moved = std::move(FItems[static_cast<size_t>(FromIndex)]);
    FItems.erase(FItems.begin() + FromIndex);
    FItems.insert(FItems.begin() + ToIndex, std::move(moved));
    Renumber();
    RebuildNameLists();
}

void TEditTextFileList::TextFileExchage(int32_t Index1, int32_t Index2) {
    if (!TextFile(Index1) || !TextFile(Index2)) return;
    std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
    Renumber();
    RebuildNameLists();
}

void TEditTextFileList::Clear() { FItems.clear(); }

// --- Writing-support lists -------------------------------------------------------------------------

namespace {

// The list is asked for while the window lays out and draws: a side file that cannot be read is
// said once (the flag is set first, so the message's own repaint does not say it again), and
// without a list the file the writer still has is never written over.
template <typename TList>
TList* ListOnFirstUse(std::unique_ptr<TList>& List, bool& Unreadable, const TEditFileOption& Option,
                      const EEditTextFileMessage& OnMessage) {
    if (List || Unreadable) return List.get();
    try {
        List = std::make_unique<TList>(Option.OwnerFileNameWithPathWithExt());
    } catch (const EFileError& E) {
        Unreadable = true;
        if (OnMessage) OnMessage(Utf8ToString(E.what()));
    }
    return List.get();
}

}  // namespace

TCharactorList* TEditTextFile::CharactorList() {
    return ListOnFirstUse(FCharactorList, FUnreadableSideFile[wskCharacter], *FFileOption, OnMessage);
}

TLibraryList* TEditTextFile::LibraryList() {
    return ListOnFirstUse(FLibraryList, FUnreadableSideFile[wskLibrary], *FFileOption, OnMessage);
}

TIdeaList* TEditTextFile::IdeaList() {
    return ListOnFirstUse(FIdeaList, FUnreadableSideFile[wskIdea], *FFileOption, OnMessage);
}
