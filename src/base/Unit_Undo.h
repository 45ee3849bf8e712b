#pragma once
// The undo and redo history shared by the document editor and the one-line and memo edit parts.
//
// The history is an ordered list of steps (tasks) and a cursor into it. A subclass of TTask knows
// how to undo and redo its own change; a subclass of TUndo builds the tasks, and may merge a new
// edit into the previous step through LastTask (typing a word is one step, not one per key).
//
// The whole state is the pair (task index, last action): after AddTask or a redo the index is the
// task the next undo takes; after an undo it is the task just undone, which the next redo takes.
// While an undo or redo runs, every task the restored change would add is dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Vcl_Types.h"

// One undo step.
class TTask {
public:
    virtual ~TTask() = default;

    virtual String GetUndoCaption() const { return String(); }
    virtual String GetRedoCaption() const { return GetUndoCaption(); }
    virtual void ExecuteUndo() = 0;
    virtual void ExecuteRedo() = 0;

    String UndoCaption() const { return GetUndoCaption(); }
    String RedoCaption() const { return GetRedoCaption(); }
};

// The tasks of a history, owned by it.
class TTaskList {
public:
    TTaskList() = default;
    TTaskList(const TTaskList&) = delete;
    TTaskList& operator=(const TTaskList&) = delete;
    ~TTaskList() { Clear(); }

    int32_t Count() const { return static_cast<int32_t>(Items_.size()); }
    // The task at Index, nullptr outside 0 .. Count - 1.
    TTask* Tasks(int32_t Index) const;
    // Replaces the task at Index and frees the one that was there; ignored outside the list
    // (the task passed in is then freed).
    void SetTasks(int32_t Index, std::unique_ptr<TTask> Task);
    void Add(std::unique_ptr<TTask> Task);
    // Frees every task, from the last to the first.
    void Clear();
    // Frees every task from the last one down to FromIndex; nothing when FromIndex is past the end.
    void DeleteTasks(int32_t FromIndex);

private:
    std::vector<std::unique_ptr<TTask>> Items_;
};

enum TLastUndoKind : int32_t { ukNone, ukUndo, ukRedo };
inline constexpr int32_t TLastUndoKindCount = 3;

using EUndoEvent = std::function<void(const TTask& Task)>;

class TUndo {
public:
    TUndo() = default;
    TUndo(const TUndo&) = delete;
    TUndo& operator=(const TUndo&) = delete;
    virtual ~TUndo() = default;

    // Frees every task; the cursor stays, without effect on an empty list.
    void Clear();
    // Records a new step and takes ownership; dropped at once while StopAddUndo is true.
    // The undone steps after the cursor go.
    void AddTask(std::unique_ptr<TTask> Task);
    // Undo or redo one step. A task that throws leaves the history as it was before the call
    // (cursor, last action, update count and executing flag) and the exception passes on.
    void ExecuteUndo();
    void ExecuteRedo();

    const TTaskList& TaskList() const { return TaskList_; }
    // The newest task when the last action was neither undo nor redo; a new edit may merge into
    // it. nullptr otherwise, so an edit never merges into an undone step.
    TTask* LastTask() const;
    bool UndoRedoExecuting() const { return UndoRedoExecuting_; }
    bool CanUndo() const;
    bool CanRedo() const;
    // Steps ExecuteUndo / ExecuteRedo can still take in a row.
    int32_t UndoCount() const;
    int32_t RedoCount() const;
    // Captions of the steps the next undo and redo take; empty when there is none.
    String UndoCaption() const;
    String RedoCaption() const;
    bool StopAddUndo() const { return UpdateCount_ > 0 || StopAddUndo_; }
    void SetStopAddUndo(bool Value) { StopAddUndo_ = Value; }
    const EUndoEvent& OnExecuteUndo() const { return OnExecuteUndo_; }
    void SetOnExecuteUndo(EUndoEvent Event) { OnExecuteUndo_ = std::move(Event); }
    const EUndoEvent& OnExecuteRedo() const { return OnExecuteRedo_; }
    void SetOnExecuteRedo(EUndoEvent Event) { OnExecuteRedo_ = std::move(Event); }

    int32_t TaskIndex() const { return TaskIndex_; }
    TLastUndoKind LastUndoKind() const { return LastUndoKind_; }

private:
    class TExecuteGuard;

    int32_t TaskIndex_ = 0;
    TLastUndoKind LastUndoKind_ = ukNone;
    int32_t UpdateCount_ = 0;
    TTaskList TaskList_;
    bool UndoRedoExecuting_ = false;
    bool StopAddUndo_ = false;
    EUndoEvent OnExecuteUndo_;
    EUndoEvent OnExecuteRedo_;
};
