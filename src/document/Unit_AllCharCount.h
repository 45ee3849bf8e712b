#pragma once
// The count of a whole document's characters, made on a worker thread from a snapshot.
//
// The worker never touches the pane, its tables or shared settings: the main thread takes a
// snapshot (a copy of the text's strings and of what the pane's analysis reads of its pane) and
// the worker analyses and counts that copy with an analysis of its own. Each snapshot carries a
// generation number; a newer request replaces a waiting one and asks a running count to stop,
// so one worker thread serves a window however often it asks. The result is handed back to the
// main thread; an owner that is destroyed first stops and joins the worker, and results still
// queued for the main thread find the owner gone and are dropped.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/Unit_Str.h"
#include "base/Unit_Type.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Scenario.h"

// What the count reads: the strings and the pane's settings at the moment of the request.
struct RAllCharCountSnapshot {
    uint64_t Generation = 0;
    std::shared_ptr<const AString> Strings;  // shared by the request and its owner; never changed
    TAllCharCountKind Kind = accViewWithoutSpace;
    RWorkStyle Style;
    RStringInfoOption StringOption;  // with level-header lists of its own
    RWrapOption WrapOption;
    bool HeadingIsSceneNumber = false;
    bool NoteEnable = false;
    bool FixedPitch = false;
    bool OutlineListEnable = false;  // the pane keeps a heading table
    bool CellListEnable = false;     // the pane keeps a cell table
    RFontSizeRatios FontSizeRatios;
    RStrOption StrOption;  // the string library's settings: the count never reads the window's
    RScenarioOption ScenarioOption;  // how dialogue is recognised (speaker-name spacing of the breaker)

    // A snapshot of Analyze's text and of its pane; an empty one (no strings) without either.
    static RAllCharCountSnapshot Take(const TEditWorkAnalyze& Analyze, const TWorkAnalyzePane& Pane,
                                      TAllCharCountKind Kind);
    // True when Analyze's text is still the text of the snapshot.
    bool SameText(const TEditWorkAnalyze& Analyze) const;
};

// Counts the snapshot as GetAllCharCount of its pane would, on the snapshot's string and script
// settings whatever thread runs it. Cancelled is asked now and then; when it answers true the count stops
// and the result is std::nullopt.
std::optional<int32_t> CountAllChars(const RAllCharCountSnapshot& Snapshot,
                                     const std::function<bool()>& Cancelled = {});

// One window's counting worker. Request and the destructor are for the main thread; OnCounted
// runs on the main thread with the generation and the count of each request that was not
// superseded before it finished.
class TThreadAllCharCount {
public:
    using ECounted = std::function<void(uint64_t Generation, int32_t Count)>;
    explicit TThreadAllCharCount(ECounted OnCounted);
    ~TThreadAllCharCount();
    TThreadAllCharCount(const TThreadAllCharCount&) = delete;
    TThreadAllCharCount& operator=(const TThreadAllCharCount&) = delete;

    // Counts Snapshot, superseding any request that waits or runs.
    void Request(RAllCharCountSnapshot Snapshot);
    // Drops the waiting request and stops a running one; nothing more is reported for them.
    void Cancel();
    // Set from the window's document when the count starts; not read by the count.
    bool IsBigSizeFile = false;

private:
    void Execute();

    ECounted FOnCounted;
    // Lives as long as this object; results queued for the main thread hold it weakly.
    std::shared_ptr<TThreadAllCharCount*> FAlive;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::optional<RAllCharCountSnapshot> FPending;
    std::atomic<uint64_t> FNewest{0};  // the generation of the newest request (0: cancelled)
    bool FStop = false;
    std::thread FThread;  // started on the first request
};
