#pragma once
// The documents of an editor window.
//
// TEditTextFile is one open document: its text as a list of strings (one per paragraph, without
// line breaks), its file name and encoding, size class, time stamp, new/modified state, its
// options (TEditFileOption), its undo history and its auto-save timer. It reads and writes the
// text; the window's document manager does everything the user sees around that (confirmations,
// backups, tabs, export).
//
// TEditTextFileList holds the documents of one window in file-tab order and owns them. The
// document at place i always has Index i.
//
// A save never harms the file on disk: the text goes to a new file that replaces the old one
// only once it is complete. A failed save reports itself and leaves the document modified. A
// document opened and saved unchanged gets its own bytes back (in the code table it was read
// with); where the encoding cannot give them, the save asks first.
//
// The text changes only through the document's own routines (LoadFile, NewEmptyFile, Clear) and
// through the edit steps of the editor's undo, which work on the non-const TextList(); a const
// document hands out a const view.
//
// The document never opens a dialog itself: it puts its questions and messages through its
// events, which the window wires to the dialog facade.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/All_File.h"
#include "base/Unit_Type.h"
#include "base/Unit_Undo.h"
#include "base/Unit_TypeInfo.h"
#include "base/Unit_TypeRecord.h"
#include "platform/Vcl_StringList.h"
#include "document/Unit_WritingSupport.h"
#include "settings/Edit_FileOption.h"

class TWinBase;        // the editor window (layout/Edit_WinBase.h)
class TWork;           // a pane of a document (layout/Edit_Work.h)
class TTimerAutoSave;  // the document's auto-save timer (made by the window's timer unit)
class TEditWorkAnalyze;  // a pane's analysis of its document (document/Edit_WorkAnalyze.h)

// A question to the user with OK and Cancel: true to go on.
using EEditTextFileQuestion = std::function<bool(const String& Mes)>;
// A message to the user.
using EEditTextFileMessage = std::function<void(const String& Mes)>;
// The events every document starts with; the program sets them once to the dialog facade
// (ExecuteDialogOkCancel, ExecuteDialogMes). Without them a question is answered Cancel, so that
// nothing is lost unasked, and a message goes nowhere.
void SetEditTextFileDialogs(EEditTextFileQuestion Question, EEditTextFileMessage Message);

// Makes a document's undo history. The editor's undo (editing/Edit_Undo.h, `TEditUndo`, a
// `TUndo` with its window) installs its maker at start-up with SetEditUndoFactory, so the
// document keeps the history without depending on the editor; until then a plain `TUndo` is made.
using EEditUndoFactory = std::function<std::unique_ptr<TUndo>(TWinBase* Win)>;
void SetEditUndoFactory(EEditUndoFactory Factory);

// The name of a document that was never saved: no folder.
inline constexpr const Char* NewFileName = u"新規文書.txt";

class TEditTextFile {
public:
    // An empty new document of the window.
    explicit TEditTextFile(TWinBase* Win);
    TEditTextFile(const TEditTextFile&) = delete;
    TEditTextFile& operator=(const TEditTextFile&) = delete;
    virtual ~TEditTextFile();

    // Options to their defaults, undo history and text emptied.
    void Clear();
    // One empty string, the name "新規文書.txt", UTF-8 without byte-order mark, no stamp, new and
    // untouched, normal size, empty undo history, default options. FileSize stays.
    void NewEmptyFile();
    // Reads the file into the text (detecting the encoding when EncodeKind is etResearch and the
    // options fix none). 0 on success; otherwise the result of the text-file reader, the text is
    // as it was, and the document has no name. Report (when given) tells what the reader met,
    // and why it failed.
    int32_t LoadFile(const String& FileNameWithPathWithExt, TEncodeKind EncodeKind,
                     RTextFileReport* Report = nullptr);
    // Writes the text to the full name in the document's encoding. False, with a message, when
    // the folder does not exist; false, through the error event with the write's own reason,
    // when the write fails; false when the user declines a save that would lose or change text.
    // The old file, the text and the state flags are then unchanged.
    bool SaveFile();
    // A copy of the text with every markup of MarkupStatus removed, in the document's encoding.
    // The document does not change. False when the file could not be written.
    bool SavePlainTextFile(const String& FileNameWithPathWithExt, const RMarkupStatus& MarkupStatus);

    // Bookmarks of the document, by pane and string number. The options keep the stored list;
    // the string table of each pane that shows the document keeps a flag per string. A pane
    // that registered no analysis answers from the list.
    bool GetBookmark(TWork* Work, int32_t StringNo) const;
    void SetBookmark(TWork* Work, int32_t StringNo, bool Value);
    void ClearBookmark();

    // The analyses of the panes that show this document (not owned). A pane registers its
    // analysis when it is bound to the document and removes it before it is bound elsewhere or
    // destroyed; registering a pane again replaces its entry.
    void AttachWorkAnalyze(TWork* Work, TEditWorkAnalyze* Analyze);
    void DetachWorkAnalyze(TWork* Work);
    TEditWorkAnalyze* WorkAnalyze(TWork* Work) const;
    const std::vector<std::pair<TWork*, TEditWorkAnalyze*>>& WorkAnalyzes() const { return FWorkAnalyzes; }

    void ReflectFileSize(int32_t AFileSize, TBigSizeFileKind ABigSizeFileKind);
    // StampDate and StampTime := the file's last write.
    void RefreshTimeStamp();
    // Gives a new document its first name with a folder: DefaultDocumentPath (made when missing;
    // the program's folder in the user's documents when it is empty or cannot be made) + bare
    // name + "_" + the first free three-digit number + ".txt". False, with nothing changed, when
    // the name has a folder already.
    bool RefreshNewFileName();
    // True when the full name has a folder.
    bool ExistsFileNameWithPath() const;
    // Whether the document saves itself, by the application's auto-save kind.
    bool AutoSaveEnable() const;
    // True when a body of size Dim needs the text wrapped again: only the extent along the lines
    // counts (the height in vertical writing, the width in horizontal writing).
    bool IsNeedAnalyze(const RDim& Dim) const;
    // The document id of the full name.
    String GetIdStr() const;
    // The four lines "label|value" of the file-information dialog (place, name, encoding, size).
    TStringList* GetDialogValueItemTexts(const String& FileNameWithPathWithExt);

    // Names. The writer ignores an empty name and the current one.
    const String& FileNameWithPathWithExt() const { return FFileNameWithPathWithExt; }
    void SetFileNameWithPathWithExt(const String& Value);
    String PathName() const;                       // folder with "/"
    String FileNameWithoutPathWithExt() const;
    String FileNameWithPathWithoutExt() const;
    String FileNameWithoutPathWithoutExt() const;

    const TStringList* TextList() const { return FTextList.get(); }
    TStringList* TextList() { return FTextList.get(); }
    const TEditFileOption* Option() const { return FFileOption.get(); }
    TEditFileOption* Option() { return FFileOption.get(); }
    // The writing-support lists beside the document (characters, reference material, ideas):
    // made on first use on the path the document's options are bound to at that moment and kept
    // with the document. A side file that cannot be read (or holds bytes that are no UTF-8) is
    // said once through OnMessage, with its name and why, and gives no list (nullptr): nothing can
    // then write over it. A document opened anew tries again.
    TCharactorList* CharactorList();
    TLibraryList* LibraryList();
    TIdeaList* IdeaList();
    const TUndo* Undo() const { return FUndo.get(); }
    TUndo* Undo() { return FUndo.get(); }
    TWinBase* Win() const { return FWin; }

    // The document's questions and messages to the user (see SetEditTextFileDialogs).
    EEditTextFileQuestion OnQuestion;
    EEditTextFileMessage OnMessage;

    int32_t Index = 0;  // place in the window's document list
    TEncodeKind EncodeKind = etUTF8N;
    int32_t FileSize = 0;
    TBigSizeFileKind BigSizeFileKind = bfkNormalSize;
    RDate StampDate;
    RTime StampTime;
    bool IsNewEmpty = true;  // the untouched empty document of NewEmptyFile
    bool IsNew = true;       // never saved to or loaded from a file
    bool Modified = false;   // the text differs from the file
    bool Created = false;    // made as a new file in this run: the first save stamps the creation date
    RDim LastResizeDim;      // body size at the last re-wrap
    bool IsImage = false;
    bool IsTempFileForExportPdf = false;
    // The auto-save timer; owned by the document once the window's timer unit made it.
    std::shared_ptr<TTimerAutoSave> TimerAutoSave;

private:
    TWinBase* FWin;
    std::unique_ptr<TStringList> FTextList;
    std::unique_ptr<TEditFileOption> FFileOption;
    std::unique_ptr<TUndo> FUndo;
    std::unique_ptr<TCharactorList> FCharactorList;
    std::unique_ptr<TLibraryList> FLibraryList;
    std::unique_ptr<TIdeaList> FIdeaList;
    // Per TWritingSupportKind: its side file could not be read (and was said).
    bool FUnreadableSideFile[3] = {false, false, false};
    String FFileNameWithPathWithExt;
    std::unique_ptr<TStringList> FDialogValueItemTexts;
    // The file held bytes that are invalid in its encoding (read as U+FFFD): a save would
    // replace them, so the first save asks.
    bool FLoadedWithInvalidBytes = false;
    // The kind and code table the file was read with: a save in that kind writes in that table,
    // and asks first when FChangedOnSaveCount characters would get other bytes than they had.
    TEncodeKind FLoadedKind = etUTF8N;
    TTextEncoding FLoadedTable = teUTF8;
    int64_t FChangedOnSaveCount = 0;
    std::vector<std::pair<TWork*, TEditWorkAnalyze*>> FWorkAnalyzes;

    // The code table a save in EncodeKind writes.
    TTextEncoding SaveTable() const;
    bool Ask(const String& Mes) const;
    void Tell(const String& Mes) const;
    bool ConfirmLossBeforeSave(const RTextFileBytes& Bytes);
};

class TEditTextFileList {
public:
    explicit TEditTextFileList(TWinBase* Win);
    TEditTextFileList(const TEditTextFileList&) = delete;
    TEditTextFileList& operator=(const TEditTextFileList&) = delete;
    virtual ~TEditTextFileList();

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // The document at Index; null outside 0 .. Count - 1.
    TEditTextFile* TextFile(int32_t Index) const;
    // A new empty document appended at the end.
    TEditTextFile* AddTextFile();
    void DeleteTextFile(int32_t Index);
    // Index of the first document with exactly this full name (letter case counts); -1 when none.
    int32_t FindFileIndex(const String& FileNameWithPathWithExt) const;
    // The full names / the bare names of all documents in tab order (rebuilt by each call).
    TStringList* FileNameListWithPathWithExt();
    TStringList* FileNameWithoutPathWithoutExtList();
    // Opens a file as a further document. While the window holds only its untouched new
    // document, the loaded one replaces it. 0 on success; otherwise the reader's result and the
    // documents are as before. Report as for TEditTextFile.LoadFile.
    int32_t LoadFile(const String& FileName, TEncodeKind EncodeKind, RTextFileReport* Report = nullptr);
    void ChangeFileName(int32_t Index, const String& FileName);
    // Stores the window layout, view position and sidebar kind in the document's options and
    // writes them; nothing for a missing document or the temporary PDF-export document.
    void SaveFileOption(int32_t Index, const RWindowLayout& WindowLayout, const RDocumentLocation& DocumentLocation,
                        TSidebarKind SidebarKind);
    void TextFileMove(int32_t FromIndex, int32_t ToIndex);
    void TextFileExchage(int32_t Index1, int32_t Index2);
    void Clear();

    // The questions and messages of the documents this list adds from now on; unset, they keep
    // the program's (SetEditTextFileDialogs). The window wires them to the dialog facade with
    // its own form as the owner.
    EEditTextFileQuestion OnQuestion;
    EEditTextFileMessage OnMessage;

private:
    void Renumber();
    void RebuildNameLists();

    TWinBase* FWin;
    std::vector<std::unique_ptr<TEditTextFile>> FItems;
    std::unique_ptr<TStringList> FFileNameListWithPathWithExt;
    std::unique_ptr<TStringList> FFileNameWithoutPathWithoutExtList;
};
