// - Files: `Edit_File.cpp` (opening, pre-checks, switching, reopening, histories),
//   `Edit_FileSave.cpp` (saving, backups, trash, automatic saving, save options, clean-ups),
//   `Edit_FileTab.cpp` (tab order, marks, file-group caches), `Edit_FileClose.cpp` (closing,
//   statistics records).
// - `TEditFile` owns the window's `TEditTextFileList`; `SetFileIndex` keeps `FileIndex` and
//   `TWin::CurrentTextFile` together. Panes go before the document they show (close, reopen).
// - Dialogs: every question and message goes through `TEditFile::Dialogs` (`TEditFileDialogs`),
//   filled from the dialog facade with the window's form as owner; `SetEditFileDialogsFactory`
//   replaces it for every new window (tests/shell/ShellTestApp.h scripts it through
//   `ShellTestApp::FileDialogs`).
// - Pre-check (`CheckLoadFileName`): a symbolic link is the desktop's shortcut and is resolved to
//   its target (one file, one document); a bare name takes `DefaultDocumentPath`; a folder is
//   refused by what it is (a name with or without "." decides nothing: "章.d" is a folder, "README"
//   a file); a file that cannot be read as a document (a FIFO, a device, a socket, no read
//   permission) is refused with its reason (`All_TextFileOpenFailure`) before the binary test or
//   any read, so a FIFO is never waited for nor called binary. A load that fails shows
//   "ファイル読み込みエラーが発生しました。読み込みを中止します。" with the load's reason on the next line.
// - Size refusal: a text file of the size limit or more (`All_TextFileSizeLimit`: 2 GB, lower on a
//   machine with less than 40 GB of memory) is refused unread with the words of
//   `All_TextFileTooBigMessage` (the limit and the file's size) and leaves a new empty document;
//   the question for 1 GB and more comes only below the limit. A file of too many lines for the memory
//   the limit stands for (`All_TextFileTooManyLinesMessage`: its lines counted from its bytes) is
//   refused the same way, with its lines, size and the bound in the words.
// - `ChangeEncodeReopen` reads the file in the new encoding first (appended); only on success does
//   the old document leave (with its tab) and the new one move to its tab. A document without a
//   file is not reopened.

#include "shell/Edit_File.h"

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_DateTime.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Form_Sdi.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_StyleList.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

namespace {

TForm* OwnerForm(TWin* Win) { return Win ? Win->Form() : nullptr; }

// The facade's routines, with the window's form as the owner.
TEditFileDialogs FacadeDialogs(TWin* Win) {
    TEditFileDialogs D;
    D.Mes = [Win](const String& Mes) { ExecuteDialogMes(OwnerForm(Win), Mes); };
    D.OkCancel = [Win](const String& Mes) { return ExecuteDialogOkCancel(OwnerForm(Win), Mes); };
    D.MessageFileName = [Win](const String& Mes, const String& FileName, bool SizeVisible) {
        ExecuteDialogMessageFileName(OwnerForm(Win), Mes, FileName, SizeVisible);
    };
    D.ConfirmFileName = [Win](const String& Mes, const String& FileName, TDialogButtonKind Kind, bool SizeVisible) {
        return static_cast<int32_t>(ExecuteDialogConfirmFileName(OwnerForm(Win), Mes, FileName, Kind, SizeVisible));
    };
    D.OpenDialogMulti = [](const String& Title, const String& FileName, const String& Filter, const String& Ext) {
        AString Names;
        if (const TStringList* List = ExecuteOpenDialogMulti(Title, FileName, Filter, Ext))
            for (int32_t i = 0; i < List->Count(); ++i) Names.push_back((*List)[i]);
        return Names;
    };
    D.SaveDialog = [](const String& Title, const String& FileName, const String& Filter, const String& Ext) {
        return ExecuteSaveDialog(Title, FileName, Filter, Ext);
    };
    D.SaveOption = [Win](RSaveOptionDialogOption& Option) { return ExecuteDialogSaveOption(OwnerForm(Win), Option); };
    D.DocumentInfoView = [Win](const RDocumentInfo& Info) { ExecuteDialogDocumentInfoView(OwnerForm(Win), Info); };
    D.ScenarioInfoView = [Win](const RScenarioInfo& Info) { ExecuteDialogScenarioInfoView(OwnerForm(Win), Info); };
    return D;
}

bool IsBooting() { return EditApp && EditApp->Booting(); }

// The message of a load that failed, with why on the next line.
String LoadErrorMessage(const String& Reason) {
    const String Message = u"ファイル読み込みエラーが発生しました。読み込みを中止します。";
    return Reason.empty() ? Message : Message + u"\r\n" + Reason;
}

EEditFileDialogsFactory& DialogsFactory() {
    static EEditFileDialogsFactory Factory;
    return Factory;
}

TEditFileDialogs MakeDialogs(TWin* Win) { return DialogsFactory() ? DialogsFactory()(Win) : FacadeDialogs(Win); }

}  // namespace

void SetEditFileDialogsFactory(EEditFileDialogsFactory Factory) { DialogsFactory() = std::move(Factory); }

TEditFile::TEditFile(TWin* Win)
    : Dialogs(MakeDialogs(Win)), FWin(Win), FTextFileList(std::make_unique<TEditTextFileList>(Win)) {
    if (StartParamTexts.Count() > 0) {
        FParameters = std::make_unique<TStringList>();
        FParameters->AddStrings(StartParamTexts);
    }
    DiaryFileName = [] { return EditApp ? EditApp->DiaryYearFileName() : String(); };
    OnTimerAutoSave = [](TWin* Owner, TEditTextFile* TextFile) {
        if (Owner && Owner->EditFile) Owner->EditFile->TimerAutoSaveEvent(TextFile);
    };
}

TEditFile::~TEditFile() = default;

int32_t TEditFile::FileCount() const { return FTextFileList->Count(); }

TEditTextFile* TEditFile::GetTextFile() const { return FTextFileList->TextFile(FFileIndex); }

bool TEditFile::Modified() const {
    const TEditTextFile* File = GetTextFile();
    return File && File->Modified && !File->IsImage;
}

bool TEditFile::IsNewFile() const {
    const TEditTextFile* File = GetTextFile();
    return File && File->IsNew;
}

bool TEditFile::IsNewEmpty(int32_t Index) const {
    const TEditTextFile* File = FTextFileList->TextFile(Index);
    return File && File->IsNewEmpty && !File->Modified;
}

bool TEditFile::AllFileIsNewEmpty() const {
    for (int32_t i = 0; i < FileCount(); ++i)
        if (!IsNewEmpty(i)) return false;
    return true;
}

bool TEditFile::IsMiddleSizeFile() const {
    const TEditTextFile* File = GetTextFile();
    return File && File->BigSizeFileKind > bfkNormalSize;
}

bool TEditFile::IsBigSizeFile() const {
    const TEditTextFile* File = GetTextFile();
    return File && File->BigSizeFileKind > bfkMiddleSize;
}

bool TEditFile::IsTempFileForExportPdf(int32_t Index) const {
    const TEditTextFile* File = FTextFileList->TextFile(Index);
    return File && File->IsTempFileForExportPdf;
}

bool TEditFile::IsRegularFile() const {
    const TEditTextFile* File = GetTextFile();
    return File && EditApp && EditApp->IsRegularFile(File->FileNameWithPathWithExt());
}

void TEditFile::SetFileIndex(int32_t Index) {
    FFileIndex = FTextFileList->TextFile(Index) ? Index : -1;
    FWin->CurrentTextFile = GetTextFile();
}

void TEditFile::Message(const String& Text) const {
    if (OnMessage) OnMessage(Text);
}

void TEditFile::NewFile() {
    TEditTextFile* File = FTextFileList->AddTextFile();
    if (!File) return;
    File->Created = true;
    File->Option()->MadeByVellumo = true;
    FWin->BeginStopDraw();
    SetFileIndex(File->Index);
    // During start-up no window is counted yet: the first document places the window.
    if (SdiManager && SdiManager->FormCount() == 0 && File->Index == 0)
        FWin->RefreshWindowLayout(AppOption().NewFileWindowLayout);
    FWin->ReflectWinStyle(true, true, false, false, false);
    RefreshFileTabToolbarStyleTab();
    FWin->EndStopDraw();
    if (FWin->Form()) FWin->Form()->BringToFront();
    // The caption names the document now current, not the one shown before.
    Message(File->FileNameWithoutPathWithExt());
}

uint8_t TEditFile::CheckLoadFileName(String& FileName, int64_t& FileSize, TBigSizeFileKind& Kind, bool& IsImage) {
    IsImage = false;
    FileSize = 0;
    Kind = bfkNormalSize;
    // A symbolic link stands for the desktop's shortcut: the file it names is the document, so
    // one file is never open twice under two names.
    FileName = All_LinkTarget(FileName);
    if (All_FilePath(FileName).empty()) FileName = AppOption().DefaultDocumentPath + FileName;
    // A folder is refused by what it is, not by its name: "章.d" is a folder, "README" a file.
    if (All_DirectoryExists(FileName)) {
        Dialogs.MessageFileName(u"フォルダを開くことはできません。", FileName, false);
        return lcFolder;
    }
    if (!FileExists(FileName)) {
        Dialogs.ConfirmFileName(u"ファイルを読み込もうとしましたが存在しませんでした。", FileName, dkClose, false);
        FWin->RefreshWindowLayout(AppOption().NewFileWindowLayout);
        AppOption().FileHistoryDeleteFileName(FileName);
        return lcMissing;
    }
    // A file that cannot be read as a document (a FIFO, a device, a socket, no read permission)
    // is refused with the reason before anything tries to read it: a FIFO is never opened to wait
    // for a writer, nor taken for a binary file.
    if (const String Why = All_TextFileOpenFailure(FileName); !Why.empty()) {
        Dialogs.ConfirmFileName(LoadErrorMessage(Why), FileName, dkClose, false);
        return lcUnreadable;
    }
    if (!All_IsTextFile(FileName)) {
        if (All_IsPictureFile(FileName)) {
            IsImage = true;
            return lcNone;
        }
        if (All_IsPdfFile(FileName) || All_IsMovieFile(FileName) || All_IsSoundFile(FileName) ||
            All_IsBinaryFile(FileName)) {
            Dialogs.MessageFileName(u"このファイルはバイナリファイルだと思われるため開くことができません。", FileName, false);
            return lcNotText;
        }
    }
    All_FileSizeAndKind(FileName, FileSize, Kind);
    // 2 GB and more (bfkLimioverBigSize), or less on a machine whose memory would not hold it.
    if (const String TooBig = All_TextFileTooBigMessage(FileSize); !TooBig.empty()) {
        Dialogs.MessageFileName(TooBig, FileName, false);
        NewFile();
        return lcTooBig;
    }
    // So is a file whose lines would cost more memory than that limit stands for: each line costs
    // the same whatever it holds, and a few MB of empty lines took GBs.
    if (const String TooMany = All_TextFileTooManyLinesMessage(FileName, etResearch); !TooMany.empty()) {
        Dialogs.MessageFileName(TooMany, FileName, false);
        NewFile();
        return lcTooBig;
    }
    if (Kind == bfkUltraBigSize &&
        Dialogs.ConfirmFileName(u"ファイルのサイズが 1GB を超えています。読み込みを続行しますか？", FileName, dkGoAbort,
                                true) != mrFileOk)
        return lcDeclined;
    const int32_t Open = FTextFileList->FindFileIndex(FileName);
    if (Open >= 0) {
        Dialogs.ConfirmFileName(u"指定したファイルはすでに開いています。", FileName, dkClose, false);
        ChangeFileIndex(Open);
        return lcAlreadyOpen;
    }
    // A pane's own file with unsaved text: a tab on it would be a second document of one file.
    if (const TEditTextFile* Own = FWin->EditWork ? FWin->EditWork->KeptPaneFile(FileName) : nullptr;
        Own && Own->Modified) {
        Dialogs.MessageFileName(u"このファイルはペインで編集中です。ペインで保存してから開いてください。", FileName, false);
        return lcDeclined;
    }
    return lcNone;
}

int32_t TEditFile::LoadFile(const String& FileName, TEncodeKind EncodeKind) {
    return ExecuteLoadFile(EncodeKind == etResearch, FileName, EncodeKind, 0, false);
}

int32_t TEditFile::ExecuteLoadFile(bool PreCheck, const String& AFileName, TEncodeKind EncodeKind, int64_t FileSize,
                                   bool IsImage) {
    if (AFileName.empty()) return 0;
    if (AFileName == u"*") {
        NewFile();
        return 0;
    }
    String FileName = AFileName;
    TBigSizeFileKind Kind = All_BigSizeFileKind(FileSize);
    if (PreCheck) {
        String Checked = FileName;
        if (CheckLoadFileName(Checked, FileSize, Kind, IsImage) != lcNone) return 1;
        FileName = Checked;
    }
    if (IsImage) {
        AppOption().StyleList().ReflectImageViewerFileName(FileName);
        NewFile();
        TEditTextFile* File = GetTextFile();
        if (!File) return 0;
        File->SetFileNameWithPathWithExt(FileName);
        File->IsNewEmpty = false;
        File->IsNew = false;
        File->IsImage = true;
        File->Option()->FileStyleName = u"画像閲覧";
        FWin->ReflectWinStyle(false, false, false, false, false);
        RefreshFileTabToolbarStyleTab();
        Message(File->FileNameWithoutPathWithExt());
        return 0;
    }
    // The document shown so far may have been analysed only up to its first page: it is made
    // whole before another takes the window.
    FWin->CompleteFirstPageAnalysis();
    struct TLoading {
        TWin* Win;
        ~TLoading() { Win->FFileLoading = false; }
    } Loading{FWin};
    FWin->FFileLoading = true;
    const bool Booting = IsBooting();
    FWin->FFileBootLoading = Booting;
    FWin->FMiddleSizeFileBootLoading = Booting && Kind >= bfkMiddleSize;
    FWin->FBigSizeFileBootLoading = Booting && Kind >= bfkBigSize;
    FWin->FSuperBigSizeFileBootLoading = Booting && Kind >= bfkSuperBigSize;
    TimeCountOfLoadEnable = Kind >= bfkSuperBigSize;
    StopwatchStart();
    const String ShortName = All_FileNameWithoutPathWithExt(FileName);
    if (Kind >= bfkBigSize) Message(ShortName + u"\u3000【読み込み中】");
    // The list moves the panes of an untouched new document it replaces onto the loaded one.
    RTextFileReport Report;
    const int32_t Result = FTextFileList->LoadFile(FileName, EncodeKind, &Report);
    if (Result != 0) {
        // The current document may have moved when the list took a document out again.
        SetFileIndex(FWin->CurrentTextFile ? FWin->CurrentTextFile->Index : -1);
        Dialogs.ConfirmFileName(LoadErrorMessage(Report.ErrorMessage), FileName, dkClose, false);
        return Result;
    }
    if (Kind >= bfkBigSize) Message(ShortName + u"\u3000【解析中】");
    SetFileIndex(FTextFileList->Count() - 1);
    TEditTextFile* File = GetTextFile();
    // An intro document of a PDF job is marked before anything records it (history, use counts).
    if (FLoadingExportIntro) File->IsTempFileForExportPdf = true;
    File->ReflectFileSize(static_cast<int32_t>(std::min<int64_t>(FileSize, INT32_MAX)), Kind);
    File->RefreshTimeStamp();
    TEditFileOption& Option = *File->Option();
    if (Option.DocumentCreateDate.IsEmpty() && Option.DocumentFirstLoadDate.IsEmpty()) {
        RefreshToday();
        Option.DocumentFirstLoadDate = TodayDate;
    }
    if (Option.FileStyleName.empty() && Kind >= bfkUltraBigSize) {
        Option.FileStyleName = u"シンプル";
        Dialogs.ConfirmFileName(u"ファイルが大きいため［シンプル］スタイルで開きます。", FileName, dkClose, true);
    }
    // The window's first document brings the window layout it was last shown in.
    if (File->Index == 0) FWin->RefreshWindowLayout(Option.WindowLayout());
    if (!FWin->FSuperBigSizeFileBootLoading) {
        FWin->FSidebarShowingModeIsVisible = Option.SidebarVisibleOfFile;
        FWin->FSidebarShowingKind = Option.SidebarKindOfFile;
        FWin->ReflectWinStyle(true, true, false, true, false);
        RefreshFileTabToolbarStyleTab();
        File->LastResizeDim = FWin->Now.EditorDim;
    }
    if (!File->IsTempFileForExportPdf) AppOption().ReflectHistoryLastOpenFile(File->FileNameWithPathWithExt());
    Option.IncFileUseCount();
    if (!File->IsTempFileForExportPdf)
        AppOption().ReflectUseCountLastOpenFile(File->FileNameWithPathWithExt(), Option.FileUseCount);
    if (!Booting && FWin->Form()) FWin->Form()->BringToFront();
    String Text = File->FileNameWithoutPathWithExt();
    if (TimeCountOfLoadEnable && !FWin->FSuperBigSizeFileBootLoading)
        Text += u"\u3000【読み込み完了】\u3000" + StopwatchElapsedSecondText();
    Message(Text);
    if (!FWin->FSuperBigSizeFileBootLoading) TimerCaptionbarTextClearStart(FWin);
    return 0;
}

void TEditFile::LoadFileInWindow(bool AddWindow, const String& FileName) {
    if (FileName.empty()) return;
    String Name = FileName;
    int64_t Size = 0;
    TBigSizeFileKind Kind = bfkNormalSize;
    bool IsImage = false;
    if (CheckLoadFileName(Name, Size, Kind, IsImage) != lcNone) return;
    TEditFile* Target = this;
    if (AddWindow && EditApp) {
        EditApp->WindowAddFileNew(false);
        if (EditApp->Win) Target = EditApp->Win->EditFile.get();
    }
    const int32_t Result = Target->ExecuteLoadFile(false, Name, etResearch, Size, IsImage);
    if (AddWindow && Result == 0 && EditApp) EditApp->RefreshWindowCaptionbar();
}

void TEditFile::LoadFileDialog(bool WindowAdd) {
    const AString Names = Dialogs.OpenDialogMulti(u"", u"", u"テキスト文書 |*.txt|すべてのファイル |*.*", u"txt");
    for (const String& Name : Names) LoadFileInWindow(WindowAdd, Name);
}

void TEditFile::LoadFileRegular(bool WindowAdd, int32_t LoadFileIndex) {
    LoadFileInWindow(WindowAdd, AppOption().GetRegularFileName(LoadFileIndex));
}

void TEditFile::LoadFileHistory(bool WindowAdd, int32_t LoadFileIndex) {
    LoadFileInWindow(WindowAdd, FileNameWithPathOfHistoryWithoutOpenIndex(LoadFileIndex));
}

void TEditFile::LoadFileUseCount(bool WindowAdd, int32_t LoadFileIndex) {
    LoadFileInWindow(WindowAdd, AppOption().GetFileUseCountFileName(LoadFileIndex));
}

void TEditFile::LoadParameters() {
    if (!FParameters) return;
    for (int32_t i = 0; i < FParameters->Count(); ++i) LoadFile((*FParameters)[i], etResearch);
}

bool TEditFile::ChangeFileIndex(int32_t Index) {
    if (Index < 0 || Index >= FileCount()) return false;
    // As before a load: the document shown so far is made whole before another is shown.
    if (Index != FileIndex()) FWin->CompleteFirstPageAnalysis();
    FWin->BeginStopDraw();
    if (TEditTextFile* Old = GetTextFile()) Old->LastResizeDim = FWin->Now.EditorDim;
    SetFileIndex(Index);
    TEditTextFile* File = GetTextFile();
    FWin->ReflectWinStyle(File->IsNeedAnalyze(FWin->Now.EditorDim), false, false, false, false);
    RefreshFileTabToolbarStyleTab();
    if (!File->IsTempFileForExportPdf && !File->IsNew)
        AppOption().ReflectHistoryLastOpenFile(File->FileNameWithPathWithExt());
    FWin->EndStopDraw();
    Message(File->FileNameWithoutPathWithExt());
    return true;
}

void TEditFile::ChangeEncodeReopen(TEncodeKind EncodeKind) {
    TEditTextFile* File = GetTextFile();
    // A document that has no file has nothing to read again.
    if (!File || File->IsNew || !File->ExistsFileNameWithPath() || EncodeKind < 0 || EncodeKind >= TEncodeKindCount)
        return;
    const String Question = u"文字コードを " + String(EncodeKindNames[EncodeKind]) + u" " + u"に変更して開き直します。" +
                            u"\r\n" + (File->Modified ? u"修正された文章は失われますがよろしいですか？" : u"よろしいですか？");
    if (!Dialogs.OkCancel(Question)) return;
    const int32_t OldIndex = FFileIndex;
    const String Name = File->FileNameWithPathWithExt();
    FWin->BeginStopDraw();
    // The new reading goes first: only once it stands does the old document leave its tab.
    if (ExecuteLoadFile(false, Name, EncodeKind, File->FileSize, false) == 0 && FileCount() - 1 != OldIndex) {
        FWin->EditWork->DeleteWork(OldIndex);
        FTextFileList->DeleteTextFile(OldIndex);
        DeleteFileTab(OldIndex);
        SetFileIndex(FileCount() - 1);
        FromFileIndexForTabMoveExchange = -1;
        FileTabMove(OldIndex);
    } else {
        SetFileIndex(OldIndex);
    }
    FWin->EndStopDraw();
}

int32_t TEditFile::GetFileHistoryCountWithoutOpenFile() const {
    const TStringList& History = AppOption().FileHistoryTexts;
    int32_t Count = History.Count();
    for (int32_t i = 0; i < FileCount(); ++i) {
        if (IsNewEmpty(i)) continue;
        if (History.IndexOf(FTextFileList->TextFile(i)->FileNameWithPathWithExt()) >= 0) --Count;
    }
    return Count;
}

String TEditFile::FileNameWithPathOfHistoryWithoutOpenIndex(int32_t Index) const {
    const TStringList& History = AppOption().FileHistoryTexts;
    int32_t Left = 0;
    for (int32_t i = 0; i < History.Count(); ++i) {
        if (FTextFileList->FindFileIndex(History[i]) >= 0) continue;
        if (Left++ == Index) return History[i];
    }
    return String();
}

void TEditFile::CaptionbarTextClear() {
    if (const TEditTextFile* File = GetTextFile()) Message(u" " + File->FileNameWithoutPathWithExt());
    TimerCaptionbarTextClearStop(FWin);
}
