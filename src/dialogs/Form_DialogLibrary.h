#pragma once
// One library item of the writing-support list: a file or web address, a title, a category and
// a comment. A chosen file suggests its title (the name) and a category word by its kind; a typed
// web address has its page title fetched off the main thread once typing pauses, with the
// download's time limit, and the answer is taken only while the field still shows that address
// and only when it found a title (a failed fetch leaves a typed title alone). OK needs a file or
// address and a title.

#include <functional>
#include <future>
#include <memory>

#include "dialogs/Form_DialogItem.h"

class TPartsEdit;
class TPartsEditDrop;
class TPartsEditFileName;
class TTimer;

// The page-title fetch (All_HtmlTitle); tests put their own.
using ELibraryTitleFetch = std::function<String(const String& Url)>;
extern ELibraryTitleFetch LibraryTitleFetch;
// The pause in typing after which an address is fetched, in milliseconds.
inline constexpr int32_t LibraryTitleFetchPause = 600;

class TDialogLibrary : public TDialogItem {
public:
    explicit TDialogLibrary(TForm* AOwner);
    ~TDialogLibrary() override;

    bool ExecuteDialogLibrary(const String& CategoryCommaText, int32_t FocusPartsIndex, String& FileNameOrUrl,
                              String& Title, String& Category, String& Comment);
    void Load(const String& CategoryCommaText, const String& FileNameOrUrl, const String& Title,
              const String& Category, const String& Comment);
    bool Store(String& FileNameOrUrl, String& Title, String& Category, String& Comment) const;

    // The file field changed (typed, pasted or browsed).
    void FileNameOrUrlChanged();
    // A fetched page title arrived (the timer's poll; tests call it after their fetch).
    void TakeFetchedTitle();

    bool GetButton1Enable() override;
    void FormResize(int32_t W, int32_t H) override;

    TPartsEditFileName* FileNameOrUrl() const { return FPartsFileNameOrUrl; }
    TPartsEdit* Title() const { return FPartsEditTitle; }
    TPartsEditDrop* Category() const { return FPartsEditCategory; }
    bool Fetching() const { return FFetch.valid(); }
    // The running fetch has its answer.
    bool FetchReady() const;

private:
    void StartFetch();

    TPartsEditFileName* FPartsFileNameOrUrl = nullptr;
    TPartsEdit* FPartsEditTitle = nullptr;
    TPartsEditDrop* FPartsEditCategory = nullptr;
    bool FPartsFileNameOrUrlUpdating = false;
    std::unique_ptr<TTimer> FFetchTimer;
    String FPendingUrl;   // typed, waiting for the pause
    String FFetchingUrl;  // the address of the running fetch
    std::future<String> FFetch;
};
