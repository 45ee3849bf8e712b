// Saving, backups, trash and automatic saving of the documents of a window.
//
// A save, with backups on: (1) older backups of the same document that fall into the same age
// class as a newer one move to the trash (thinning); (2) the file on disk is copied whole into the
// backup folder under a hidden name, flushed, and renamed to its backup name; (3) the document is
// written by the platform's atomic save (a new file renamed over the old). The previous version
// stays under the document's name until the rename of step 3, so a kill at any moment leaves the
// document whole, and every backup and trash file is either absent or whole. A save that fails
// removes the copy it made; the document stays modified.
//
// - Backup form: id (10 digits) "_" 14 stamp digits "_" name (`IsBackupFormName`). Thinning groups
//   by id and the name from character 27, so colliding ids never thin each other. Clean-ups and the
//   trash limit touch only backup-form files (a backup or trash folder set to a folder of documents
//   keeps them). The trash list is ordered by the stamp in the name (then name), not the file time:
//   a copy keeps its source's file time. Limit: the larger of `TrashMaxCount` and 100.
// - Trash moves go through `All_MoveFile` (rename, or across file systems copy to a hidden file,
//   rename, then delete). The backup and trash file groups turn stale after every save that made,
//   thinned or deleted a backup (`MarkBackupGroupsStale`).
// - Automatic saving: the editor's timer (`TimerAutoSaveStart`, shell/Edit_Timer) calls
//   `OnTimerAutoSave`, which `TEditFile` points at `TimerAutoSaveEvent`. A save that cannot run (a
//   save-as dialog open) or fails starts the timer again: tried after one interval, the failure
//   said once (the document's message and the error event are held quiet) until a save succeeds.
//   `SaveOptionDialog` stops every timer while the dialog runs and restarts those of modified
//   documents that save automatically, on OK and on cancel; a folder handed back empty takes its
//   default (`TAppOption::ResolveFolders`).
// - A save that names a document (an untitled one's first save, save-as, or a failed save-as
//   putting the old name back) sets the text of that document's own tab (`RefreshFileTabText`,
//   through `TPartsTab::ChangeTabText`), not the selected tab's: an automatic save or a save of
//   every document may name a document in the background. The timer's save, `AllSaveFile` and
//   `ExecuteModified` (a document's first edit) refresh the toolbar (a command does it after
//   itself; they run outside one). `AllSaveFile` lets pending messages run after its saving pair is
//   closed, as its last step.

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

std::function<void(TSaveStep Step)> EditFileSaveStepHook;

namespace {

void SaveStep(TSaveStep Step) {
    if (EditFileSaveStepHook) EditFileSaveStepHook(Step);
}

bool IsDigits(const String& Name, size_t From, size_t Count) {
    for (size_t i = From; i < From + Count; ++i)
        if (Name[i] < u'0' || Name[i] > u'9') return false;
    return true;
}

// The stamp part (yyyymmddhhmmss) of a backup-form name: its age order.
String BackupStamp(const String& Name) { return Name.substr(11, 14); }

// The hidden copy a backup is written to before it takes its name ("." + the backup name's first
// 26 characters + ".~vlcopy" + process id). Its process id tells a copy cut off by a kill (the
// process is gone) from one being written by another window's save; copies of processes that are
// gone are removed by the next backup into that folder.
const String CopyMark = u".~vlcopy";

String HiddenCopyName(const String& BackupFileName) {
    return All_FilePath(BackupFileName) + u"." + All_FileNameWithoutPathWithExt(BackupFileName).substr(0, 26) +
           CopyMark + IntToStr(static_cast<int32_t>(::getpid()));
}

// Removes hidden copies in Folder left by killed saves.
void RemoveDeadCopies(const String& Folder) {
    for (const TFileEntry& E : ListFolder(Folder, u".*" + CopyMark + u"*")) {
        const size_t At = E.Name.rfind(CopyMark);
        const String Pid = E.Name.substr(At + CopyMark.size());
        if (Pid.empty() || !IsDigits(Pid, 0, Pid.size())) continue;
        const pid_t Id = static_cast<pid_t>(StrToIntDef(Pid, 0));
        if (Id <= 0 || Id == ::getpid()) continue;
        if (::kill(Id, 0) != 0 && errno == ESRCH) DeleteFileAt(Folder + E.Name);
    }
}

// The backup-form files of a folder (names without folder), in age order, oldest first.
AString BackupFormFiles(const String& Folder, const String& Prefix = String()) {
    AString Names;
    for (const TFileEntry& E : ListFolder(Folder, Prefix + u"*"))
        if (IsBackupFormName(E.Name)) Names.push_back(E.Name);
    std::stable_sort(Names.begin(), Names.end(), [](const String& A, const String& B) {
        const String SA = BackupStamp(A), SB = BackupStamp(B);
        return SA != SB ? SA < SB : A < B;
    });
    return Names;
}

// While a failed automatic save's message stands, the retries keep quiet.
class TQuietSave {
public:
    TQuietSave(bool Quiet, TEditTextFile* File) : FQuiet(Quiet), FFile(File) {
        if (!FQuiet) return;
        FError = OnErrorMessage;
        FFailure = OnFailureMessage;
        FMessage = File->OnMessage;
        OnErrorMessage = nullptr;
        OnFailureMessage = nullptr;
        File->OnMessage = nullptr;
    }
    ~TQuietSave() {
        if (!FQuiet) return;
        OnErrorMessage = FError;
        OnFailureMessage = FFailure;
        FFile->OnMessage = FMessage;
    }
    TQuietSave(const TQuietSave&) = delete;
    TQuietSave& operator=(const TQuietSave&) = delete;

private:
    bool FQuiet;
    TEditTextFile* FFile;
    EErrorMessage FError;
    EFailureMessage FFailure;
    EEditTextFileMessage FMessage;
};

// Deletes the files (names within Folder) and tells the writer of those that stay: the first by
// name and reason, the others by count. A clean-up that seems done while the files are still
// there would leave the writer thinking the folder is empty.
void DeleteTellingFailures(TEditFileDialogs& Dialogs, const String& Folder, const AString& Names) {
    String First;
    int Error = 0;
    int32_t Failed = 0;
    for (const String& Name : Names) {
        if (All_DeleteFile(Folder + Name)) continue;
        if (Failed++ == 0) {
            First = Folder + Name;
            Error = errno;
        }
    }
    if (Failed == 0) return;
    const String Reason = Error == EROFS                     ? String(u"読み取り専用の場所です。")
                          : Error == EACCES || Error == EPERM ? String(u"削除する権限がありません。")
                                                              : FileErrorReason(Error);
    Dialogs.Mes(u"「" + First + u"」を削除できませんでした。" + Reason +
                (Failed > 1 ? u"ほかに " + IntToStr(Failed - 1) + u"個のファイルも削除できませんでした。" : String()));
}

}  // namespace

bool IsBackupFormName(const String& Name) {
    return Name.size() >= BackupNameStart && IsDigits(Name, 0, 10) && Name[10] == u'_' && IsDigits(Name, 11, 14) &&
           Name[25] == u'_';
}

// ---- One document -----------------------------------------------------------------------------

bool TEditFile::SaveFileIndex(int32_t Index) {
    struct TSavingScope {
        TEditFile* F;
        ~TSavingScope() { F->EndSaving(); }
    } Scope{this};
    BeginSaving();
    TEditTextFile* File = FTextFileList->TextFile(Index);
    if (!File || File->IsTempFileForExportPdf || File->IsImage) return false;
    const bool HadFolder = File->ExistsFileNameWithPath();
    if (!HadFolder) {
        File->RefreshNewFileName();
        RefreshFileTabText(Index);
        // The caption bar names the shown document: it takes the new name with its tab.
        if (Index == FFileIndex) Message(File->FileNameWithoutPathWithExt());
    }
    FWin->BeginStopDraw();
    const bool Saved = WriteWithBackup(File);
    RefreshFileTabMark(Index);
    if (Saved && !HadFolder) AppOption().ReflectHistoryLastOpenFile(File->FileNameWithPathWithExt());
    // A first save numbered the name: the caption names the file as the tab does.
    if (!HadFolder && Index == FFileIndex) Message(File->FileNameWithoutPathWithExt());
    FWin->EndStopDraw();
    // The diary bar reads its marks from the year file: a saved entry shows its mark at once.
    if (Saved && EditApp && DiaryFileName && File->FileNameWithPathWithExt() == DiaryFileName())
        EditApp->RefreshDiarybars();
    return Saved;
}

bool TEditFile::WriteWithBackup(TEditTextFile* File) {
    const TAppOption& Option = AppOption();
    const String Backup = Option.BackupEnable ? ExecuteBackup(File->FileNameWithPathWithExt()) : String();
    const bool Saved = File->SaveFile();
    // The previous version is still under the document's name: its copy is not needed.
    if (!Saved && !Backup.empty()) All_DeleteFile(Backup);
    if (Saved) File->RefreshTimeStamp();
    return Saved;
}

// ---- Files of panes' own ------------------------------------------------------------------------

std::vector<TEditTextFile*> TEditFile::PaneFiles() const {
    return FWin && FWin->EditWork ? FWin->EditWork->PaneFiles() : std::vector<TEditTextFile*>();
}

TEditTextFile* TEditFile::FocusPaneFile() const {
    const TWork* Work = FWin ? FWin->FocusWork() : nullptr;
    return Work && Work->ShowsOwnFile() ? Work->TextFile : nullptr;
}

bool TEditFile::SavePaneFile(TEditTextFile* File) {
    if (!File || !FWin->EditWork || !FWin->EditWork->IsPaneFile(File)) return false;
    // A file that could not be read is never written over with what the pane shows of it.
    if (FWin->EditWork->PaneFileReadOnly(File)) return false;
    struct TSavingScope {
        TEditFile* F;
        ~TSavingScope() { F->EndSaving(); }
    } Scope{this};
    BeginSaving();
    FWin->BeginStopDraw();
    const bool Saved = WriteWithBackup(File);
    if (Saved) TimerAutoSaveStop(File);
    RefreshFileTabMark(FFileIndex);
    FWin->EndStopDraw();
    return Saved;
}

bool TEditFile::SavePaneFileAs(TEditTextFile* File) {
    if (!File || !FWin->EditWork || !FWin->EditWork->IsPaneFile(File)) return false;
    if (FWin->EditWork->PaneFileReadOnly(File)) {
        Dialogs.Mes(u"「" + File->FileNameWithPathWithExt() + u"」はこのペインでは読み取り専用です。");
        return false;
    }
    struct TSavingScope {
        TEditFile* F;
        ~TSavingScope() { F->EndSaving(); }
    } Scope{this};
    BeginSaving();
    const String OldName = File->FileNameWithPathWithExt();
    const String Name = Dialogs.SaveDialog(
        u"", OldName, u"テキスト文書 |*.txt|プロジェクトファイル |*.vlj|すべてのファイル |*.*", u"txt");
    if (Name.empty() || Name == OldName) return Name.empty() ? false : SavePaneFile(File);
    // One file, one document: a tab or another pane file on the chosen name would write over it.
    if (FTextFileList->FindFileIndex(Name) >= 0 || FWin->EditWork->KeptPaneFile(Name)) {
        Dialogs.Mes(u"「" + Name + u"」は別のタブかペインで開いています。そちらを閉じてから保存してください。");
        return false;
    }
    if (!FWin->CheckOverWrite(Name)) return false;
    File->SetFileNameWithPathWithExt(Name);
    if (!SavePaneFile(File)) {
        File->SetFileNameWithPathWithExt(OldName);
        return false;
    }
    // The panes show the file by their style's name: they name the new file now, so the next
    // application of the style finds the saved document, not the old file.
    FWin->EditWork->RenamePaneFile(File, Name);
    for (RWorkStyle& Style : FWin->WinStyle.WorkStyles)
        if (Style.WorkFileName == OldName) Style.WorkFileName = Name;
    for (int32_t P = wpMain; P < TWorkPainCount; ++P)
        if (TWork* Work = FWin->GetWork(TWorkPain(P)); Work && Work->TextFile == File) Work->WorkStyle.WorkFileName = Name;
    Message(File->FileNameWithoutPathWithExt());
    return true;
}

String TEditFile::ExecuteBackup(const String& FileNameWithPathWithExt) {
    const String Folder = AppOption().BackupPath;
    if (Folder.empty() || !FileExists(FileNameWithPathWithExt)) return String();
    const String Target = Folder + All_FileNameWithoutPathWithExt(All_BackupFileName(FileNameWithPathWithExt));
    if (!All_ForceDirectories(Folder)) return String();
    RemoveDeadCopies(Folder);
    ThinOutBackup(Target);
    SaveStep(ssAfterThinning);
    // A whole copy, never a link: a hard link would be written through by the in-place save of a
    // document with other links, and a move would leave no file under the document's name.
    const String Copy = HiddenCopyName(Target);
    if (!CopyFileTo(FileNameWithPathWithExt, Copy) || !FlushFileToDisk(Copy)) {
        DeleteFileAt(Copy);
        return String();
    }
    SaveStep(ssAfterCopy);
    if (!RenameFileTo(Copy, Target)) {
        DeleteFileAt(Copy);
        return String();
    }
    MarkBackupGroupsStale();
    return Target;
}

void TEditFile::ThinOutBackup(const String& BackupFileName) {
    if (FileExists(BackupFileName)) MoveToTrash(BackupFileName);
    const String Folder = All_FilePath(BackupFileName);
    const String NewName = All_FileNameWithoutPathWithExt(BackupFileName);
    if (!IsBackupFormName(NewName)) return;
    // One document's backups: the same id and the same name from character 27. Two documents
    // whose ids collide differ in the name and never thin each other.
    const String OwnName = NewName.substr(BackupNameStart - 1);
    AString Names;
    for (const String& Name : BackupFormFiles(Folder, NewName.substr(0, 10)))
        if (Name.substr(BackupNameStart - 1) == OwnName) Names.push_back(Name);
    Names.push_back(NewName);
    int32_t Remembered = -1;
    for (size_t i = Names.size(); i-- > 0;) {
        const int32_t Kind = All_BackupFileElapsedTimeKind(Names[i]);
        if (Kind == 0) {
            Remembered = -1;
        } else if (Kind == Remembered) {
            MoveToTrash(Folder + Names[i]);
        } else {
            Remembered = Kind;
        }
    }
}

void TEditFile::MoveToTrash(const String& FileName) {
    const String Trash = AppOption().TrashPath;
    if (Trash.empty()) return;
    const String Target = Trash + All_FileNameWithoutPathWithExt(FileName);
    // Across file systems the move copies to a hidden file, renames it, and only then deletes.
    if (!All_MoveFile(FileName, Target, true)) return;
    MarkBackupGroupsStale();
    AddTrashFile(Target);
}

void TEditFile::AddTrashFile(const String& TrashFileName) {
    const String Folder = AppOption().TrashPath;
    if (!FFileNameListTrash) {
        FFileNameListTrash = std::make_unique<TStringList>();
        for (const String& Name : BackupFormFiles(Folder)) FFileNameListTrash->Add(Folder + Name);
    } else if (FFileNameListTrash->IndexOf(TrashFileName) < 0) {
        FFileNameListTrash->Add(TrashFileName);
    }
    const int32_t Limit = std::max<int32_t>(AppOption().TrashMaxCount, 100);
    bool Deleted = false;
    while (FFileNameListTrash->Count() > Limit) {
        if (Deleted) SaveStep(ssInTrashDelete);
        All_DeleteFile((*FFileNameListTrash)[0]);
        FFileNameListTrash->Delete(0);
        Deleted = true;
    }
}

// ---- Commands ---------------------------------------------------------------------------------

void TEditFile::SaveFile() {
    // Save in a pane that shows a file of its own saves that file, which is what the pane edits.
    if (TEditTextFile* Own = FocusPaneFile()) {
        SavePaneFile(Own);
        return;
    }
    SaveFileIndex(FFileIndex);
}

bool TEditFile::SaveFileAs() {
    if (TEditTextFile* Own = FocusPaneFile()) return SavePaneFileAs(Own);
    return SaveFileAsIndex(FFileIndex);
}

bool TEditFile::SaveFileAsIndex(int32_t Index) {
    struct TSavingScope {
        TEditFile* F;
        ~TSavingScope() { F->EndSaving(); }
    } Scope{this};
    BeginSaving();
    TEditTextFile* File = FTextFileList->TextFile(Index);
    if (!File) return false;
    String Proposed = File->FileNameWithPathWithExt();
    if (!File->ExistsFileNameWithPath()) Proposed = All_DocumentPath(true) + Proposed;
    const String Name = Dialogs.SaveDialog(
        u"", Proposed, u"テキスト文書 |*.txt|プロジェクトファイル |*.vlj|すべてのファイル |*.*", u"txt");
    if (Name.empty()) return false;
    // Two tabs on one file would each write over the other's text on their next save.
    if (const int32_t Open = FTextFileList->FindFileIndex(Name); Open >= 0 && Open != Index) {
        Dialogs.Mes(u"「" + Name + u"」は別のタブで開いています。そのタブを閉じてから保存してください。");
        return false;
    }
    if (FWin->EditWork && FWin->EditWork->KeptPaneFile(Name)) {
        Dialogs.Mes(u"「" + Name + u"」はペインで開いています。そのペインの表示をやめてから保存してください。");
        return false;
    }
    if (!FWin->CheckOverWrite(Name)) return false;
    FWin->BeginStopDraw();
    const String OldName = File->FileNameWithPathWithExt();
    File->SetFileNameWithPathWithExt(Name);
    const bool Saved = SaveFileIndex(Index);
    // A document that could not be written under the new name keeps its old one.
    if (!Saved) File->SetFileNameWithPathWithExt(OldName);
    RefreshFileTabText(Index);
    if (Saved) Message(File->FileNameWithoutPathWithExt());
    FWin->EndStopDraw();
    return Saved;
}

void TEditFile::AllSaveFile() {
    BeginSaving();
    FWin->BeginStopDraw();
    for (int32_t i = 0; i < FileCount(); ++i) SaveFileIndex(i);
    for (TEditTextFile* Own : PaneFiles())
        if (Own->Modified) SavePaneFile(Own);
    FWin->RefreshToolbar();
    FWin->EndStopDraw();
    EndSaving();
    // Last: a message run here may close the window and this object with it.
    All_ProcessMessages();
}

void TEditFile::AllAutoSaveFile() {
    if (AppOption().AutoSaveKind == asNone) return;
    BeginSaving();
    FWin->BeginStopDraw();
    for (int32_t i = 0; i < FileCount(); ++i) {
        TEditTextFile* File = FTextFileList->TextFile(i);
        if (File->Modified && File->AutoSaveEnable()) SaveFileIndex(i);
    }
    for (TEditTextFile* Own : PaneFiles())
        if (Own->Modified && Own->AutoSaveEnable()) SavePaneFile(Own);
    FWin->EndStopDraw();
    EndSaving();
}

void TEditFile::TimerAutoSaveEvent(TEditTextFile* TextFile) {
    const bool Own = FWin->EditWork && FWin->EditWork->IsPaneFile(TextFile);
    if (!TextFile || !TextFile->Modified || (!Own && FTextFileList->TextFile(TextFile->Index) != TextFile)) return;
    if (FSaving > 0) {
        TimerAutoSaveStart(FWin, TextFile);
        return;
    }
    FWin->BeginStopDraw();
    bool Saved;
    {
        // A failure says so once; the timer keeps running, so the save is tried again after one
        // interval until it succeeds, and no typing is left unsaved for longer than that.
        TQuietSave Quiet(FAutoSaveFailed, TextFile);
        Saved = Own ? SavePaneFile(TextFile) : SaveFileIndex(TextFile->Index);
    }
    FAutoSaveFailed = !Saved;
    if (Saved) TimerAutoSaveStop(TextFile);
    else TimerAutoSaveStart(FWin, TextFile);
    // The save button follows the document (a command refreshes the toolbar; a timer does not).
    FWin->RefreshToolbar();
    FWin->EndStopDraw();
}

void TEditFile::ChangeEncodeSave(TEncodeKind EncodeKind) {
    TEditTextFile* File = GetTextFile();
    if (!File || EncodeKind < 0 || EncodeKind >= TEncodeKindCount) return;
    if (!Dialogs.OkCancel(u"文字コードを " + String(EncodeKindNames[EncodeKind]) + u" " + u"に変更して保存します。" +
                          u"\r\n" + u"よろしいですか？"))
        return;
    FWin->BeginStopDraw();
    File->EncodeKind = EncodeKind;
    File->Option()->EncodeKind = EncodeKind;
    File->Option()->WriteIniFileOption();
    File->Modified = true;
    SaveFileIndex(FFileIndex);
    FWin->EndStopDraw();
}

bool TEditFile::SaveOptionDialog() {
    for (int32_t i = 0; i < FileCount(); ++i)
        TimerAutoSaveStop(FTextFileList->TextFile(i));
    TAppOption& Option = AppOption();
    auto WithoutDelimiter = [](const String& Path) {
        return !Path.empty() && Path.back() == PathDelimiter ? Path.substr(0, Path.size() - 1) : Path;
    };
    RSaveOptionDialogOption Record;
    Record.AutoSaveKind = Option.AutoSaveKind;
    Record.AutoSaveTimerInterval = Option.AutoSaveTimerInterval;
    Record.OpenFileNamgeWithoutPathExtList = FTextFileList->FileNameWithoutPathWithoutExtList();
    for (int32_t i = 0; i < FileCount(); ++i)
        if (FTextFileList->TextFile(i)->AutoSaveEnable()) Record.AutoSaveChecks.push_back(i);
    Record.DefaultDocumentPath = WithoutDelimiter(Option.DefaultDocumentPath);
    Record.FileOptionPath = WithoutDelimiter(Option.FileOptionPath);
    Record.BackupEnable = Option.BackupEnable;
    Record.BackupPath = WithoutDelimiter(Option.BackupPath);
    Record.TrashPath = WithoutDelimiter(Option.TrashPath);
    Record.ImagePath = WithoutDelimiter(Option.ImagePath);
    const bool Ok = Dialogs.SaveOption(Record);
    FWin->BeginStopDraw();
    if (Ok) {
        // A folder handed back empty takes its default: an empty backup or trash folder would
        // put copies beside the program's working folder.
        Option.DefaultDocumentPath = All_IncludePathDelimiter(Record.DefaultDocumentPath);
        Option.FileOptionPath = All_IncludePathDelimiter(Record.FileOptionPath);
        Option.BackupPath = All_IncludePathDelimiter(Record.BackupPath);
        Option.TrashPath = All_IncludePathDelimiter(Record.TrashPath);
        Option.ImagePath = All_IncludePathDelimiter(Record.ImagePath);
        Option.ResolveFolders();
        Option.BackupEnable = Record.BackupEnable;
        Option.AutoSaveKind = Record.AutoSaveKind;
        Option.AutoSaveTimerInterval = Record.AutoSaveTimerInterval;
        FFileNameListTrash.reset();
        MarkBackupGroupsStale();
        for (int32_t i = 0; i < FileCount(); ++i) {
            TEditTextFile* File = FTextFileList->TextFile(i);
            File->Option()->AutoSave =
                std::find(Record.AutoSaveChecks.begin(), Record.AutoSaveChecks.end(), i) != Record.AutoSaveChecks.end();
            RefreshFileTabMark(i);
        }
    }
    // Stopped above for the dialog: a cancel must not leave modified documents unsaved.
    for (int32_t i = 0; i < FileCount(); ++i) {
        TEditTextFile* File = FTextFileList->TextFile(i);
        if (File->Modified && File->AutoSaveEnable()) TimerAutoSaveStart(FWin, File);
    }
    FWin->EndStopDraw();
    return Ok;
}

// ---- Clean-ups --------------------------------------------------------------------------------

void TEditFile::CleanupBackup() {
    if (!Dialogs.OkCancel(u"バックアップされたテキストファイルをすべて削除します。\r\nよろしいですか？")) return;
    const String Folder = AppOption().BackupPath;
    DeleteTellingFailures(Dialogs, Folder, BackupFormFiles(Folder));
    MarkBackupGroupsStale();
}

void TEditFile::CleanupTrash() {
    if (!Dialogs.OkCancel(u"くずかごのテキストファイルをすべて削除します。\r\nよろしいですか？")) return;
    const String Folder = AppOption().TrashPath;
    DeleteTellingFailures(Dialogs, Folder, BackupFormFiles(Folder));
    FFileNameListTrash.reset();
    MarkBackupGroupsStale();
}

void TEditFile::CleanupFileOption(bool All) {
    if (!Dialogs.OkCancel(u"不要な文書オプションファイルを削除します。よろしいですか？")) return;
    const String Folder = AppOption().FileOptionPath;
    int32_t Count = 0;
    for (const TFileEntry& E : ListFolder(Folder, u"*.ini", false, true)) {
        const String Name = Folder + E.Name;
        if (!All) {
            TStringList Lines;
            TEncodeKind Kind = etResearch;
            if (All_LoadStringsFromFile(Name, &Lines, Kind) != 0 || Lines.Count() == 0) continue;
            const String Header = Lines[0];
            if (Header.size() < 3 || Header.front() != u'[' || Header.back() != u']') continue;
            const String Document = Header.substr(1, Header.size() - 2);
            // A document on media that are not mounted now is not gone: its folder must be there
            // for its absence to count.
            const String DocumentFolder = All_FilePath(Document);
            if (DocumentFolder.empty() || !All_DirectoryExists(DocumentFolder)) continue;
            struct stat St;
            if (::lstat(StringToUtf8(Document).c_str(), &St) == 0) continue;
        }
        if (All_DeleteFile(Name)) ++Count;
    }
    Dialogs.Mes(Count > 0 ? u"不要な文書オプションファイルを " + IntToStr(Count) + u"個" + u" " + u"削除しました。"
                          : String(u"不要な文書オプションファイルは存在しませんでした。"));
}
