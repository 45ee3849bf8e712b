#pragma once
// TEditFile: the documents of one editor window. It holds the window's TEditTextFileList in tab
// order and the index of the current document, and every operation that makes, opens, switches
// and closes documents ends here, so the window's panes follow the list: a document's panes go
// before the document does, and the window's current document (TWin::CurrentTextFile) is always
// the one at FileIndex.
//
// Opening a file reads it through the document list, restores the window layout stored with the
// window's first document and applies the window style with analysis.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Type.h"

class TWin;
class TEditTextFile;
class TEditTextFileList;

class TEditFile {
public:
    explicit TEditFile(TWin* Win);
    TEditFile(const TEditFile&) = delete;
    TEditFile& operator=(const TEditFile&) = delete;
    virtual ~TEditFile();

    TEditTextFileList* TextFileList() const { return FTextFileList.get(); }
    int32_t FileIndex() const { return FFileIndex; }
    int32_t FileCount() const;
    // The current document; nullptr when the window has none.
    TEditTextFile* GetTextFile() const;
    // That document is a new, untouched one.
    bool IsNewEmpty(int32_t Index) const;
    // The current document is larger than normal / than middle size.
    bool IsMiddleSizeFile() const;
    bool IsBigSizeFile() const;

    // Appends a new empty document and makes it current.
    void NewFile();
    // Opens a file as a further document and makes it current. An empty name does nothing, "*"
    // makes a new document. 0 when it was loaded (or nothing was to be done); otherwise the
    // document list's read error, and the window's documents are as they were.
    int32_t LoadFile(const String& FileName, TEncodeKind EncodeKind);
    // Makes the document at Index current; false outside 0 .. FileCount - 1.
    bool ChangeFileIndex(int32_t Index);
    // Closes every document of the window (none can be modified yet: nothing is asked). True
    // when they were closed; false, with nothing closed, while the window analyses lines.
    bool CloseAllFile();

    // The focused pane's document becomes modified (after every edit, undo and redo); nothing
    // without one or when it is modified already. The file tabs mark it once they exist.
    void ExecuteModified();

    // Closing the last document is closing the window.
    bool LastFileCloseTerminating = false;
    // Texts for the window's caption bar.
    std::function<void(const String&)> OnMessage;

private:
    // FileIndex and the window's current document together.
    void SetFileIndex(int32_t Index);
    void Message(const String& Text) const;

    TWin* FWin;
    std::unique_ptr<TEditTextFileList> FTextFileList;
    int32_t FFileIndex = -1;
};
