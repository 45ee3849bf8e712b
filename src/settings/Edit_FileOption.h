#pragma once
// TEditFileOption: the options and metadata of one open document, whatever style shows it: its
// style name, encoding, auto-save flag, the window layout and view position it was left in,
// author, title, genre and numbering, deadlines and target counts, keywords, bookmarks, sidebar
// state, comment, use count and dates. These are the document options 569 to 596.
//
// They persist in an option file of their own per document: FileOptionPath + the document id,
// "_", the document's name without extension + ".ini", UTF-16 LE with a byte-order mark, one
// section named by the document's full path, a key only for a value that differs from its
// default. A document that lies in the option folder itself has no option file.

#include <cstdint>
#include <memory>

#include "base/Unit_NumberList.h"
#include "base/Unit_Type.h"
#include "base/Unit_Value.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_OptionIndex.h"

inline constexpr int32_t DiffOldFileNameHistoryMaxCount = 30;
// An option file holds one document's options: small, but its keywords, comment and bookmarks
// grow with the document.
inline constexpr int64_t FileOptionMaxBytes = 16ll << 20;

class TEditFileOption {
public:
    // Every option at its default; no file bound yet.
    TEditFileOption();
    TEditFileOption(const TEditFileOption&) = delete;
    TEditFileOption& operator=(const TEditFileOption&) = delete;
    virtual ~TEditFileOption();

    bool AutoSave = false;
    TEncodeKind EncodeKind = etResearch;  // etResearch: detect on loading
    String FileStyleName;
    String DocumentWriterName;
    String DocumentGenre;  // the line above the title
    String DocumentTitle;
    String DocumentNumbering;
    int32_t DocumentDeadlineCharCount = 0;
    float DocumentDeadlinePaperCount = 0;
    float DocumentDeadlineDaihonPageCount = 0;
    float DocumentDeadlineScenarioTime = 0;
    int32_t ScenarioPageTime = 60;   // seconds per script page
    int32_t ScenarioTitleTime = 30;  // seconds per scene title
    float DocumentDeadlineGenkoPaperCount = 0;
    RDate DocumentDeadlineDate;       // empty: no deadline
    RDate DocumentDeadlineInputDate;
    bool SidebarVisibleOfFile = false;
    TSidebarKind SidebarKindOfFile = sbFile;
    String Comment;

    // Keywords, one per line.
    TStringList* Keyword() const { return FKeyword.get(); }
    // Bookmarked string numbers, sorted ascending without duplicates, none negative (a list read
    // from the option file is made so). Changed through the bookmark operations below, and by
    // the analysis of the document's panes, which moves the numbers with their strings after an
    // edit (TNumberList::OffsetFrom); both keep that order.
    const TNumberList* Bookmark() const { return FBookmark.get(); }
    TNumberList* Bookmark() { return FBookmark.get(); }
    // Older versions the document was compared with, newest first.
    TStringList* DiffOldFileNameHistory() const { return FDiffOldFileNameHistory.get(); }

    TMemIniFile* IniFile() const { return FIniFile.get(); }
    const String& SectionName() const { return FSectionName; }
    const String& OptionFileNameWithPathWithExt() const { return FOptionFileNameWithPathWithExt; }
    bool IniFileExists() const { return FIniFileExists; }
    // The option file exists but could not be read (IniFile()->LoadResult() says why): the
    // options hold their defaults and the file is not written over.
    bool IniFileUnreadable() const { return FIniFileUnreadable; }
    void SetIniFileExists(bool Value) { FIniFileExists = Value; }

    // Binds the options to a document file: the section is its full path; the option folder is
    // created when missing; an existing option file is read, otherwise the options keep their
    // values.
    const String& OwnerFileNameWithPathWithExt() const { return FOwnerFileNameWithPathWithExt; }
    void SetOwnerFileNameWithPathWithExt(const String& Value);
    // The document was written under a new name (save as, a new document's first save): the
    // options, as they stand, now belong to that file. Nothing is read and nothing is written
    // here; the next write makes the new name's option file whole from them (over a record an
    // overwritten file left there). The old name's option file stays for the old file.
    void RebindOwnerFileNameWithPathWithExt(const String& Value);

    // Every option back to its default; the three lists keep their items.
    void InitFileOption();
    void ReadIniFileOption();
    // Rewrites the option file whole with these options (a file made since the binding is
    // replaced); nothing without a bound file, for a document in the option folder, or when the
    // option file exists but could not be read (no regular file, no permission, too big: what
    // it holds would be lost; the writer was told on opening). False when nothing was written;
    // a write that failed (disk full, no permission, a file past what a load takes) is also
    // shown to the writer (ShowFailureMessage: the file and the reason), the old file kept.
    bool WriteIniFileOption();

    // Generic access to the options 569 to 596 (any other index: only Kind on reading, nothing on
    // writing). Records, dates and lists travel as their texts; an empty text leaves a list alone.
    RValue GetValue(TOptionIndex OptionIndex) const;
    void SetValue(TOptionIndex OptionIndex, const RValue& Value);
    // True when the option holds its default.
    bool EqualOptionBaseFileOption(TOptionIndex OptionIndex) const;

    const RWindowLayout& WindowLayout() const { return FWindowLayout; }
    // Monitor and maximized always; position and size only from a layout that is not maximized,
    // so the last normal placement survives a maximized window.
    void SetWindowLayout(const RWindowLayout& Value);
    RDocumentLocation DocumentLocation;
    bool MadeByVellumo = false;
    int32_t FileUseCount = 0;
    RDate DocumentCreateDate;
    RDate DocumentFirstLoadDate;

    void IncFileUseCount() { ++FileUseCount; }
    // Moves OldFileName to the top of the comparison history (at most
    // DiffOldFileNameHistoryMaxCount entries, the oldest dropped) and writes the option file.
    void AddDiffOldFileNameHistory(const String& OldFileName);
    // A style was renamed: the document takes the new name when it uses the old one. The caller
    // writes the option file.
    void ChangeStyleNameOfFileOption(const String& OldStyleName, const String& NewStyleName);
    // Targets and deadline dates to none; the script timings stay.
    void ClearDeadline();

    // Bookmarks. The callers write the option file.
    void AddBookmark(int32_t StringNo);
    void DelBookmark(int32_t StringNo);
    void ClearBookmark();
    // Drops the bookmarks past the last string of a text of StringCount strings (the document
    // calls it once its text is loaded: the option file may be older than the text).
    void FitBookmarks(int32_t StringCount);
    int32_t BookmarkCount() const;
    int32_t BookmarkIndexToStringNo(int32_t Index) const;
    // The place of StringNo in the list, -1 when it is not bookmarked: a binary search (the
    // sidebar asks it for every decorated range of every bookmarked string it shows).
    int32_t BookmarkIndexOf(int32_t StringNo) const;

private:
    // True when the document lies in the option folder itself.
    bool IsInOptionFolder() const;
    // The owner, the section and the option file's name for the document Value.
    void BindNames(const String& Value);

    std::unique_ptr<TStringList> FKeyword;
    std::unique_ptr<TNumberList> FBookmark;
    std::unique_ptr<TStringList> FDiffOldFileNameHistory;
    String FOptionFileNameWithPathWithExt;
    std::unique_ptr<TMemIniFile> FIniFile;
    bool FIniFileExists = false;
    // The option file exists but could not be read: it is not written over.
    bool FIniFileUnreadable = false;
    // A failed write was told; the next failures are quiet until a write succeeds again.
    bool FWriteFailureReported = false;
    String FSectionName;
    String FOwnerFileNameWithPathWithExt;
    RWindowLayout FWindowLayout;
};

// A style was renamed: every option file in Folder whose document uses OldStyleName is rewritten
// with NewStyleName (the other keys stay as they are). False when a file that needed the change
// could not be written (it then keeps the old name).
bool ChangeStyleNameOfFileOptions(const String& Folder, const String& OldStyleName, const String& NewStyleName);
