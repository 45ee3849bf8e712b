#pragma once
// TEditFile: the documents of one editor window. It holds the window's TEditTextFileList in tab
// order and the index of the current document, and every operation that makes, opens, switches,
// saves and closes documents ends here, so the window's panes follow the list: a document's panes
// go before the document does, and the window's current document (TWin::CurrentTextFile) is
// always the one at FileIndex.
//
// The module is split by job: opening and switching (Edit_File.cpp), saving with backups, trash
// and automatic saving (Edit_FileSave.cpp), tabs, tab marks and file groups (Edit_FileTab.cpp),
// closing and the statistics records (Edit_FileClose.cpp).
//
// Here text meets the disk. A save never moves the previous version away: it copies it into the
// backup folder as a whole file (a hidden new file there, renamed into place) and then writes the
// document through the platform's atomic save, so a kill at any moment leaves the document, every
// backup and every trash file whole. A failed save keeps the document modified and open.
//
// Questions and messages go through Dialogs (the dialog facade by default; tests script them).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"

class TWin;
class TEditTextFile;
class TEditTextFileList;
class TStringList;
class TWork;
class TPartsTab;
struct RDialogExportPdfOption;

// Modal results the file dialogs answer with.
inline constexpr int32_t mrFileOk = 1;
inline constexpr int32_t mrFileCancel = 2;
inline constexpr int32_t mrFileYes = 6;
inline constexpr int32_t mrFileNo = 7;

// The dialogs the documents of a window open, as the facade's routines take them.
struct TEditFileDialogs {
    std::function<void(const String& Mes, const String& FileName, bool SizeVisible)> MessageFileName;
    // The modal result.
    std::function<int32_t(const String& Mes, const String& FileName, TDialogButtonKind ButtonKind, bool SizeVisible)>
        ConfirmFileName;
    std::function<bool(const String& Mes)> OkCancel;
    std::function<void(const String& Mes)> Mes;
    // The chosen files; none when cancelled.
    std::function<AString(const String& Title, const String& FileName, const String& Filter, const String& DefaultExt)>
        OpenDialogMulti;
    // The chosen name; empty when cancelled.
    std::function<String(const String& Title, const String& FileName, const String& Filter, const String& DefaultExt)>
        SaveDialog;
    std::function<bool(RSaveOptionDialogOption& Option)> SaveOption;
    std::function<void(const RDocumentInfo& Info)> DocumentInfoView;
    std::function<void(const RScenarioInfo& Info)> ScenarioInfoView;
};

// Every new TEditFile takes its dialogs from this maker; unset, from the dialog facade. Tests
// install one that scripts the answers.
using EEditFileDialogsFactory = std::function<TEditFileDialogs(TWin* Win)>;
void SetEditFileDialogsFactory(EEditFileDialogsFactory Factory);

// Places inside a save where test programs may stop the process (the kill harness); the program
// itself never sets the hook.
enum TSaveStep : int32_t {
    ssAfterThinning,   // old backups moved to the trash, the new backup not yet begun
    ssAfterCopy,       // the backup's hidden copy is whole and flushed, not yet renamed into place
    ssInTrashDelete,   // the trash limit deleted one file and has more to delete
};
extern std::function<void(TSaveStep Step)> EditFileSaveStepHook;

class TEditFile {
public:
    explicit TEditFile(TWin* Win);
    TEditFile(const TEditFile&) = delete;
    TEditFile& operator=(const TEditFile&) = delete;
    virtual ~TEditFile();

    TEditFileDialogs Dialogs;

    // ---- Documents of the window (Edit_File.cpp) ------------------------------------------------
    TEditTextFileList* TextFileList() const { return FTextFileList.get(); }
    int32_t FileIndex() const { return FFileIndex; }
    int32_t FileCount() const;
    // The current document; nullptr when the window has none.
    TEditTextFile* GetTextFile() const;
    // The current document exists, is modified and is not an image.
    bool Modified() const;
    bool IsNewFile() const;
    // That document is a new, untouched one.
    bool IsNewEmpty(int32_t Index) const;
    // Every document is new and untouched (true for none).
    bool AllFileIsNewEmpty() const;
    // The current document is larger than normal / than middle size.
    bool IsMiddleSizeFile() const;
    bool IsBigSizeFile() const;
    bool IsTempFileForExportPdf(int32_t Index) const;
    // The current document's name is in the regular list.
    bool IsRegularFile() const;
    // The command-line parameters kept at creation (empty without any).
    TStringList* Parameters() const { return FParameters.get(); }

    // Appends a new empty document and makes it current.
    void NewFile();
    // Opens a file as a further document and makes it current. An empty name does nothing, "*"
    // makes a new document. etResearch detects the encoding and runs the pre-checks; another kind
    // forces it and skips them. 0 when loaded (or nothing was to be done), 1 when a pre-check
    // refused, otherwise the document list's read error (the window's documents as they were).
    int32_t LoadFile(const String& FileName, TEncodeKind EncodeKind);
    // Pre-checks a name here, then loads it here or, with AddWindow, in a new window.
    void LoadFileInWindow(bool AddWindow, const String& FileName);
    void LoadFileDialog(bool WindowAdd);
    void LoadFileRegular(bool WindowAdd, int32_t LoadFileIndex);
    void LoadFileHistory(bool WindowAdd, int32_t LoadFileIndex);
    void LoadFileUseCount(bool WindowAdd, int32_t LoadFileIndex);
    void LoadParameters();
    // Makes the document at Index current; false outside 0 .. FileCount - 1.
    bool ChangeFileIndex(int32_t Index);
    // Reads the current document again in EncodeKind after a question. The new reading replaces
    // the document in its tab only when it succeeded; a document without a file is not reopened.
    void ChangeEncodeReopen(TEncodeKind EncodeKind);
    int32_t GetFileHistoryCountWithoutOpenFile() const;
    String FileNameWithPathOfHistoryWithoutOpenIndex(int32_t Index) const;
    // The caption-bar clearing timer's event.
    void CaptionbarTextClear();

    // Refusal codes of the pre-check.
    enum : uint8_t { lcNone = 0, lcMissing = 1, lcDeclined = 3, lcTooBig = 4, lcAlreadyOpen = 5, lcFolder = 6,
                     lcNotText = 7, lcUnreadable = 8 };
    // The pre-check of a name to open: resolves a link, puts the default document folder before a
    // bare name, refuses what cannot be opened (and says why). 0 lets the load go on.
    uint8_t CheckLoadFileName(String& FileName, int64_t& FileSize, TBigSizeFileKind& Kind, bool& IsImage);

    // ---- Saving, backups, trash and automatic saving (Edit_FileSave.cpp) -----------------------
    void SaveFile();
    bool SaveFileAs();
    void AllSaveFile();
    void AllAutoSaveFile();
    // True when the document was written (false also for one that is not saved: image, intro).
    bool SaveFileIndex(int32_t Index);
    bool SaveFileAsIndex(int32_t Index);
    // The auto-save timer of TextFile fired (the timer stopped itself). A save that cannot run now
    // (another save is running) or that failed starts the timer again: tried after one interval.
    void TimerAutoSaveEvent(TEditTextFile* TextFile);
    // Copies the file into the backup folder under its backup name; the backup's full name, or
    // empty when there is no backup folder, no file yet, or the copy failed.
    String ExecuteBackup(const String& FileNameWithPathWithExt);
    void ChangeEncodeSave(TEncodeKind EncodeKind);
    bool SaveOptionDialog();
    void CleanupBackup();
    void CleanupTrash();
    void CleanupFileOption(bool All);
    bool Saving() const { return FSaving > 0; }

    // Files that panes show as their own (a pane style's WorkFileName): the window keeps their
    // documents (TEditWork::PaneFile), which are saved and asked about as the tabs' documents are,
    // but have no tab. Save in such a pane saves its file; saving every document and automatic
    // saving take them too; closing the window asks about the modified ones first. The tab they
    // are shown under (the current one) bears the modified mark while one of them is modified.
    std::vector<TEditTextFile*> PaneFiles() const;
    // The focused pane's own file; nullptr when it shows the window's document.
    TEditTextFile* FocusPaneFile() const;
    // Writes a pane file (with a backup, as a document); false for a file that could not be read
    // (never written over) and when the save failed (said, the document stays modified).
    bool SavePaneFile(TEditTextFile* File);
    // Save As in a pane that shows a file of its own: its text goes to the chosen file, and the
    // pane (every pane of the window that named the old file) shows that file from then on.
    bool SavePaneFileAs(TEditTextFile* File);
    // The question about each modified pane file (a file that saves automatically is saved
    // without one); false when one was cancelled or its save failed.
    bool CheckSavePaneFiles();
    // The last automatic save failed (its message was shown; the next ones keep quiet until a
    // save succeeds).
    bool AutoSaveFailed() const { return FAutoSaveFailed; }

    // ---- Tabs, tab marks and file groups (Edit_FileTab.cpp) -----------------------------------
    void FileTabMoveTop();
    void FileTabMoveBottom();
    void FileTabMovePrev();
    void FileTabMoveNext();
    void FileTabExchange(bool IsPrev, bool ExecuteFileTabExchange);
    void FileTabMove(int32_t ToIndex);
    void FileTabExchanged(int32_t FromTabIndex, int32_t ToTabIndex);
    // The colour of a document's tab mark (0: no mark).
    TAlphaColor FileTabMarkColor(int32_t Index) const;
    void RefreshFileTabMark(int32_t RefreshFileIndex);
    void RefreshFileTabToolbarStyleTab();
    // The tab of the document at Index shows its name (without folder and extension).
    void RefreshFileTabText(int32_t Index);
    // After the regular list changed: the tab marks and the file bar's regular group follow.
    void ReflectRegularListChange();
    // The focused pane's document becomes modified (after every edit, undo and redo); nothing
    // without one or when it is modified already.
    void ExecuteModified();
    void ReflectFileGroupCount(int32_t FileGroupCount);
    TStringList* GetFileNameListOfFileGroup(int32_t FileGroupIndex);
    bool GetFileNameListOfFileGroupChanged(int32_t FileGroupIndex) const;
    void SetFileNameListOfFileGroupChanged(int32_t FileGroupIndex, bool Value);
    int32_t FileGroupIndexToFileIndex(int32_t FileGroupIndex, int32_t FileNameListIndex);
    String GetFilebarLabelText();
    int32_t FromFileIndexForTabMoveExchange = -1;

    // ---- Closing (Edit_FileClose.cpp) -----------------------------------------------------------
    bool CloseFile();
    bool CloseFileIndex(int32_t Index);
    bool CloseFileOther(int32_t DontCloseFileIndex);
    // Closes every document, from the last to the first; false when any stayed open.
    bool CloseAllFile();
    // Closing the last document is closing the window.
    bool LastFileCloseTerminating = false;
    bool Closing = false;
    // The diary's year file (the application's); empty when there is none.
    std::function<String()> DiaryFileName;

    // ---- Statistics (Edit_FileClose.cpp) ---------------------------------------------------------
    // Fill the records and hand them to the view dialogs; false when the command does nothing.
    bool ExecuteDocumentInfoView();
    bool ExecuteScenarioInfoView();
    bool GetDocumentInfo(RDocumentInfo& Info);

    // ---- Exports (Edit_FileExport.cpp) ---------------------------------------------------------
    // Every output is written under a hidden name in its folder and renamed over the target only
    // when complete: a failure (said with ShowOutputFileErrorMessage) or a cancel keeps an older
    // file as it was, and "no" to overwriting writes nothing.
    // The current document's lines of a kind as a text file in its encoding; true when written.
    bool ExportEtc(TExportEtcKind ExportEtcKind);
    // The comparison of an older version with the current document; true when the old version
    // loaded and, if asked, the comparison opened.
    bool ExportDiff();
    // A DOCX file from a template listed beside the program. Always false (the command's).
    bool ExportOoxmlFile();
    // A PDF file of the current document (all documents with AllFile). Always false.
    bool ExportPdf(bool AllFile);
    // The intro documents of Option before (notes after) the document at InsertFileIndex.
    void ExportPdfInsertIntroFile(int32_t InsertFileIndex, const RDialogExportPdfOption& Option,
                                  int32_t& AddPageCount, String& IntroStyleName);
    // The lines of one intro document into Texts (cleared first unless AddTexts).
    void MakeExportPdfIntroTexts(TWork* Work, TEditTextFile* TextFile, TExportPdfIntroKind IntroKind, bool IsPdf,
                                 bool AddCoverDate, bool AddTexts, bool AddKaiPage, TStringList* Texts);
    // The documents use different paper sizes.
    bool IsDifferencePaperSizeExists();
    // The built-in intro style for a document's style.
    static String GetExportPdfIntroStyleName(const String& StyleName);
    // The synopsis side file of a document (owned; empty when there is none).
    TStringList* GetSynopsisTexts(const String& FileNameWithPathWithExt);
    // The DOCX templates beside the program (names without ".zip"), sorted.
    TStringList* GetOoxmlFormatTexts();

    bool TimeCountOfLoadEnable = false;
    // Texts for the window's caption bar.
    std::function<void(const String&)> OnMessage;

private:
    // FileIndex and the window's current document together.
    void SetFileIndex(int32_t Index);
    void Message(const String& Text) const;
    int32_t ExecuteLoadFile(bool PreCheck, const String& FileName, TEncodeKind EncodeKind, int64_t FileSize,
                            bool IsImage);
    bool ExecuteCloseFile(int32_t Index);
    // The backup, the save and the stamp of one document; true when written.
    bool WriteWithBackup(TEditTextFile* File);
    void CheckSaveBeforeClose(int32_t Index, bool& CanClose);
    void BeginSaving() { ++FSaving; }
    void EndSaving() { if (FSaving > 0) --FSaving; }
    void ThinOutBackup(const String& BackupFileName);
    void AddTrashFile(const String& TrashFileName);
    void MoveToTrash(const String& FileName);
    void MarkBackupGroupsStale();
    // The window's file tab part when it holds one tab per document; nullptr otherwise.
    TPartsTab* FileTabInStep() const;
    // The tab of a document that left the list without a close (its reopening took its place).
    void DeleteFileTab(int32_t Index);
    void DeleteFileList(int32_t Group);

    TWin* FWin;
    std::unique_ptr<TEditTextFileList> FTextFileList;
    int32_t FFileIndex = -1;
    std::unique_ptr<TStringList> FParameters;
    std::vector<std::unique_ptr<TStringList>> FFileNameListOfFileGroup;
    std::vector<bool> FFileNameListOfFileGroupChanged;
    int32_t FSaving = 0;
    bool FAllClosing = false;
    bool FAutoSaveFailed = false;
    std::unique_ptr<TStringList> FFileNameListTrash;
    // The document being loaded is an intro document of a PDF job.
    bool FLoadingExportIntro = false;
    // Lists of the exports, made on first use.
    std::unique_ptr<TStringList> FPdfTempTexts, FOoxmlFormatTexts, FSynopsisTexts;
};

// Backup names: id (10 digits) + "_" + 14 stamp digits + "_" + the document's name; the
// document's name starts at this 1-based character.
inline constexpr int32_t BackupNameStart = 27;
// True when Name (without folder) has the backup form; clean-ups and the trash limit touch only
// such files, so a backup or trash folder set to a folder of documents keeps them.
bool IsBackupFormName(const String& Name);
