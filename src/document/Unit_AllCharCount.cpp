// The count never reads live data: the main thread takes a snapshot (strings shared immutably,
// the pane's style, string-pass and wrap settings, string and dialogue settings) with a
// generation number, and one worker per label builds its own analysis of it with a font-less
// line breaker (where lines break does not change the count). A newer request replaces a waiting
// one and stops a running one; a result is delivered only while its generation is the newest and
// its owner alive, and the label takes it only when the text still equals the snapshot's. The
// destructor stops and joins the worker. `scripts/tsan` runs the label's tests under the thread
// checker (edits and script styles applied while counting).

#include "document/Unit_AllCharCount.h"

#include <utility>

#include "base/Unit_NumberList.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_StringList.h"

RAllCharCountSnapshot RAllCharCountSnapshot::Take(const TEditWorkAnalyze& Analyze, const TWorkAnalyzePane& Pane,
                                                  TAllCharCountKind Kind) {
    RAllCharCountSnapshot S;
    S.Strings = std::make_shared<const AString>(Analyze.TextList != nullptr ? Analyze.TextList->Items() : AString());
    S.Kind = Kind;
    S.Style = Pane.Style;
    S.StringOption = Pane.StringOption;
    // The level-header lists are held by pointer: the worker gets lists of its own.
    RStringInfoOption& O = S.StringOption;
    for (std::shared_ptr<TStringList>* L : {&O.OutlineKindLevelHeaderTexts, &O.OutlineKindLevelHeaderFoldedTexts,
                                            &O.OutlineKindLevelHeaderCheckedTexts,
                                            &O.OutlineKindLevelHeaderFoldedCheckedTexts})
        if (*L) *L = std::make_shared<TStringList>(**L);
    if (Pane.Wrap != nullptr) S.WrapOption = Pane.Wrap->WrapOption;
    S.HeadingIsSceneNumber = Pane.HeadingIsSceneNumber;
    S.NoteEnable = Pane.NoteEnable;
    S.FixedPitch = Pane.FixedPitch;
    S.FontSizeRatios = Pane.FontSizeRatios;
    S.StrOption = ThreadStrOption();
    S.ScenarioOption = ThreadScenarioOption();
    // The accessors are not const; the tables are only asked whether they exist.
    auto& A = const_cast<TEditWorkAnalyze&>(Analyze);
    S.OutlineListEnable = A.HeadingInfoList() != nullptr;
    S.CellListEnable = A.CellInfoList() != nullptr;
    return S;
}

bool RAllCharCountSnapshot::SameText(const TEditWorkAnalyze& Analyze) const {
    if (!Strings || Analyze.StringCount() != static_cast<int32_t>(Strings->size())) return false;
    for (int32_t s = 0; s < Analyze.StringCount(); ++s)
        if (Analyze.TextList->Strings(s) != (*Strings)[static_cast<size_t>(s)]) return false;
    return true;
}

namespace {

// The worker's own pane: the snapshot's settings, a line breaker that measures without fonts,
// and the analysis stopping between strings when the count is superseded. The count sums the
// shown text of every piece of every string, so where the lines break does not change it.
struct RSnapshotPane : TWorkAnalyzePane {
    TWrap Breaker;
    explicit RSnapshotPane(const RAllCharCountSnapshot& S) {
        Style = S.Style;
        StringOption = S.StringOption;
        HeadingIsSceneNumber = S.HeadingIsSceneNumber;
        NoteEnable = S.NoteEnable;
        FixedPitch = S.FixedPitch;
        FontSizeRatios = S.FontSizeRatios;
        Breaker.WrapOption = S.WrapOption;
        Wrap = &Breaker;
    }
};

}  // namespace

std::optional<int32_t> CountAllChars(const RAllCharCountSnapshot& Snapshot, const std::function<bool()>& Cancelled) {
    // Every string and script routine of the analysis below reads the snapshot's settings on this
    // thread, never the window's while it applies a style.
    const RThreadStrOption OwnStrOption(Snapshot.StrOption);
    const RThreadScenarioOption OwnScenarioOption(Snapshot.ScenarioOption);
    RSnapshotPane Pane(Snapshot);
    TStringList Text(Snapshot.Strings ? *Snapshot.Strings : AString());
    TNumberList Bookmarks;
    TEditWorkAnalyze Analyze(&Pane);
    Analyze.TextList = &Text;
    Analyze.BookmarkList = &Bookmarks;
    Analyze.CreateCellLineHeadingList(Snapshot.OutlineListEnable, Snapshot.CellListEnable);
    if (Cancelled && Cancelled()) return std::nullopt;
    Analyze.AnalyzeAll();
    if (Cancelled && Cancelled()) return std::nullopt;
    return Analyze.GetAllCharCount(Snapshot.Kind);
}

TThreadAllCharCount::TThreadAllCharCount(ECounted OnCounted)
    : FOnCounted(std::move(OnCounted)), FAlive(std::make_shared<TThreadAllCharCount*>(this)) {}

TThreadAllCharCount::~TThreadAllCharCount() {
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FStop = true;
        FPending.reset();
        FNewest = 0;
    }
    FWake.notify_all();
    if (FThread.joinable()) FThread.join();
    // FAlive goes with this object: results still queued for the main thread are dropped.
}

void TThreadAllCharCount::Request(RAllCharCountSnapshot Snapshot) {
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FNewest = Snapshot.Generation;
        FPending = std::move(Snapshot);
        if (!FThread.joinable()) FThread = std::thread([this] { Execute(); });
    }
    FWake.notify_all();
}

void TThreadAllCharCount::Cancel() {
    std::lock_guard<std::mutex> Lock(FMutex);
    FPending.reset();
    FNewest = 0;
}

void TThreadAllCharCount::Execute() {
    for (;;) {
        RAllCharCountSnapshot Snapshot;
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            FWake.wait(Lock, [this] { return FStop || FPending.has_value(); });
            if (FStop) return;
            Snapshot = std::move(*FPending);
            FPending.reset();
        }
        const uint64_t Generation = Snapshot.Generation;
        const auto Superseded = [this, Generation] { return FNewest.load() != Generation; };
        const std::optional<int32_t> Count = CountAllChars(Snapshot, Superseded);
        if (!Count || Superseded()) continue;
        std::weak_ptr<TThreadAllCharCount*> Alive = FAlive;
        Vcl_RunOnMainThread([Alive, Generation, Value = *Count] {
            const std::shared_ptr<TThreadAllCharCount*> Owner = Alive.lock();
            if (!Owner) return;
            TThreadAllCharCount* Self = *Owner;
            if (Self->FNewest.load() == Generation && Self->FOnCounted) Self->FOnCounted(Generation, Value);
        });
    }
}
