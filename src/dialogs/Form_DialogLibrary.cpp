/*
 * Edits one reference item: a file name or URL, a title, a category and a comment. Load fills the
 * parts, ExecuteDialogLibrary runs the dialog and Store copies the values back on OK. For a URL
 * one timer serves two phases: it waits for a pause and calls StartFetch, then polls until
 * TakeFetchedTitle can read the background result. FPendingUrl is the address still to fetch,
 * FFetchingUrl the one in progress.
 */
#include "dialogs/Form_DialogLibrary.h"

#include <chrono>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Parts_EditFileName.h"
#include "dialogs/Unit_DialogRule.h"
#include "platform/Vcl_Timer.h"

// Called on a worker thread, so a replacement must not touch the dialog's parts. An empty function
// yields no title.
ELibraryTitleFetch LibraryTitleFetch = [](const String& Url) { return All_HtmlTitle(Url); };

namespace {
// How often a running fetch is looked at.
constexpr int32_t FetchPollInterval = 100;
}

TDialogLibrary::TDialogLibrary(TForm* AOwner)
    : TDialogItem(AOwner, u"TDialogLibrary"), FFetchTimer(std::make_unique<TTimer>()) {
    DialogWidth96Dpi = 655;
    DialogHeight96Dpi = 545;
    FPartsFileNameOrUrl = CreateDialogParts<TPartsEditFileName>(this, u"FileNameOrUrl", u"ファイル名またはＵＲＬ（※必須）");
    FPartsFileNameOrUrl->SetFileKind(fkAll);
    FPartsFileNameOrUrl->OnEdit = [this] { FileNameOrUrlChanged(); };
    FPartsEditTitle = CreateDialogParts<TPartsEdit>(this, u"Title", u"資料のタイトル（※必須）");
    FPartsEditCategory = CreateDialogParts<TPartsEditDrop>(this, u"Category", u"分類");
    FMemo = CreateDialogParts<TPartsMemo>(this, u"Comment", u"説明");
    FFetchTimer->SetEnabled(false);
    FFetchTimer->OnTimer = [this] {
        // A valid future means a fetch whose result has not been taken yet, so a tick either
        // collects or starts one and two never overlap.
        if (FFetch.valid()) {
            TakeFetchedTitle();
        } else {
            StartFetch();
        }
    };
}

TDialogLibrary::~TDialogLibrary() {
    FFetchTimer->SetEnabled(false);
    // Destruction can take as long as the fetch still running.
    if (FFetch.valid()) FFetch.wait();
}

void TDialogLibrary::Load(const String& CategoryCommaText, const String& FileNameOrUrl, const String& Title,
                          const String& Category, const String& Comment) {
    ReflectItemInfo(u"資料", u"資料となるファイル名あるいはURLと資料のタイトルを入力してください。\r\n"
                             u"分類と説明は未入力でもかまいません。");
    // A fetch still running for an earlier item is taken and dropped when it ends.
    FPendingUrl.clear();
    FFetchTimer->SetEnabled(FFetch.valid());
    // Keeps FileNameOrUrlChanged from treating the loading as typing, which could replace the
    // title, add to the category or start a fetch.
    FPartsFileNameOrUrlUpdating = true;
    // The field holds exactly the value: no folder of an earlier item stays with it.
    FPartsFileNameOrUrl->SetFilePath(u"");
    FPartsFileNameOrUrl->SetText(FileNameOrUrl);
    FPartsFileNameOrUrlUpdating = false;
    FPartsEditTitle->SetText(Title);
    FPartsEditCategory->SetText(Category);
    FPartsEditCategory->SetDropMenuCommaText(CategoryCommaText);
    FPartsEditCategory->SetButtonEnable(ebkInRight, FPartsEditCategory->DropMenuItemCount() > 0);
    FMemo->SetText(Comment);
}

bool TDialogLibrary::Store(String& FileNameOrUrl, String& Title, String& Category, String& Comment) const {
    const String MemoText = DialogMemoText(*FMemo);
    // Compared whole: the field shows a file's name without its folder, which would differ from
    // every file passed in with one and report a change nobody made.
    const String Shown = FPartsFileNameOrUrl->FileNameWithPath();
    // Compared before the assignments below, while the parameters still hold the original values.
    const bool Changed = Shown != FileNameOrUrl || FPartsEditTitle->Text() != Title ||
                         FPartsEditCategory->Text() != Category || MemoText != Comment;
    FileNameOrUrl = Shown;
    Title = FPartsEditTitle->Text();
    Category = FPartsEditCategory->Text();
    Comment = MemoText;
    return Changed;
}

bool TDialogLibrary::ExecuteDialogLibrary(const String& CategoryCommaText, int32_t FocusPartsIndex,
                                          String& FileNameOrUrl, String& Title, String& Category, String& Comment) {
    Load(CategoryCommaText, FileNameOrUrl, Title, Category, Comment);
    const TModalResult Result = ExecuteDialog(FocusPartsIndex);
    FPendingUrl.clear();
    if (Result != mrOk) return false;
    return Store(FileNameOrUrl, Title, Category, Comment);
}

void TDialogLibrary::FileNameOrUrlChanged() {
    if (FPartsFileNameOrUrlUpdating) return;
    const String Text = FPartsFileNameOrUrl->Text();
    if (IsUrlText(Text)) {
        // Fetched once typing pauses, not once per typed character.
        FPendingUrl = Text;
        FFetchTimer->SetInterval(LibraryTitleFetchPause);
        FFetchTimer->SetEnabled(true);
    } else if (!FPartsFileNameOrUrl->FilePathText().empty()) {
        // With a folder known, report.txt gives the title report; a name without one leaves the
        // title alone.
        FPartsEditTitle->SetText(All_FileNameWithoutPathWithoutExt(Text));
        FPartsEditTitle->ChangeActive(true);
    }
    const String Word = LibraryCategoryWord(FPartsFileNameOrUrl->FileNameWithPath());
    FPartsEditCategory->SetText(LibraryCategoryAdd(FPartsEditCategory->Text(), Word));
    FormPaintCue();
}

void TDialogLibrary::StartFetch() {
    // With nothing pending and no fetch the timer stops; during a fetch it must keep ticking, or
    // the result would not be taken.
    if (FPendingUrl.empty() || FFetch.valid()) {
        if (!FFetch.valid()) FFetchTimer->SetEnabled(false);
        return;
    }
    FFetchingUrl = FPendingUrl;
    FPendingUrl.clear();
    // The worker captures its own copies, so later changes to FFetchingUrl or LibraryTitleFetch do
    // not reach it.
    const String Url = FFetchingUrl;
    const ELibraryTitleFetch Fetch = LibraryTitleFetch;
    FFetch = std::async(std::launch::async, [Fetch, Url] { return Fetch ? Fetch(Url) : String(); });
    FFetchTimer->SetInterval(FetchPollInterval);
    FFetchTimer->SetEnabled(true);
}

bool TDialogLibrary::FetchReady() const {
    // A zero wait only asks for the state, so a tick does not block the window. The valid() test
    // comes first because waiting on an empty future is undefined.
    return FFetch.valid() && FFetch.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TDialogLibrary::TakeFetchedTitle() {
    if (!FetchReady()) return;
    // get() empties the future, which allows StartFetch to run again.
    const String Title = FFetch.get();
    const String Url = FFetchingUrl;
    FFetchingUrl.clear();
    // An address typed meanwhile is fetched after its own pause.
    FFetchTimer->SetInterval(LibraryTitleFetchPause);
    FFetchTimer->SetEnabled(!FPendingUrl.empty());
    // Taken only for the address the field still shows, and only when a title was found.
    if (Title.empty() || FPartsFileNameOrUrl->Text() != Url) return;
    FPartsEditTitle->SetText(Title);
    FPartsEditTitle->ChangeActive(true);
    FormPaintCue();
}

bool TDialogLibrary::GetButton1Enable() {
    return !FPartsFileNameOrUrl->Text().empty() && !FPartsEditTitle->Text().empty();
}

void TDialogLibrary::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // The memo is created last, so its presence means the three fields exist too.
    if (!FMemo) return;
    LayoutColumn({FPartsFileNameOrUrl, FPartsEditTitle, FPartsEditCategory}, {0, 60, 60}, 60);
}
