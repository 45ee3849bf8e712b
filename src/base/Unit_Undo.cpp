#include "base/Unit_Undo.h"

TTask* TTaskList::Tasks(int32_t Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return Items_[static_cast<size_t>(Index)].get();
}

// The list owns its tasks, so the replaced task is freed here: left to the caller it would only
// leak, as nothing else holds it.
void TTaskList::SetTasks(int32_t Index, std::unique_ptr<TTask> Task) {
    if (Index < 0 || Index >= Count()) return;
    Items_[static_cast<size_t>(Index)] = std::move(Task);
}

void TTaskList::Add(std::unique_ptr<TTask> Task) { Items_.push_back(std::move(Task)); }

void TTaskList::Clear() { DeleteTasks(0); }

void TTaskList::DeleteTasks(int32_t FromIndex) {
    if (FromIndex < 0) FromIndex = 0;
    // Newest first: a later step may refer to state an earlier one set up.
    while (Count() > FromIndex) Items_.pop_back();
}

// Marks an undo or redo as running and puts the history back as it was when the task throws.
// Without it a failing step would leave the update count raised, and every later edit would be
// dropped as if it came from inside an undo.
class TUndo::TExecuteGuard {
public:
    explicit TExecuteGuard(TUndo& undo)
        : Undo_(undo), TaskIndex_(undo.TaskIndex_), LastUndoKind_(undo.LastUndoKind_),
          Executing_(undo.UndoRedoExecuting_) {
        Undo_.UndoRedoExecuting_ = true;
        ++Undo_.UpdateCount_;
    }
    TExecuteGuard(const TExecuteGuard&) = delete;
    TExecuteGuard& operator=(const TExecuteGuard&) = delete;
    ~TExecuteGuard() {
        if (!Done_) {
            Undo_.TaskIndex_ = TaskIndex_;
            Undo_.LastUndoKind_ = LastUndoKind_;
        }
        --Undo_.UpdateCount_;
        Undo_.UndoRedoExecuting_ = Executing_;
    }
    // The task has done its change: the new cursor stands even if a listener fails afterwards.
    void TaskDone() { Done_ = true; }

private:
    TUndo& Undo_;
    int32_t TaskIndex_;
    TLastUndoKind LastUndoKind_;
    bool Executing_;
    bool Done_ = false;
};

void TUndo::Clear() { TaskList_.Clear(); }

void TUndo::AddTask(std::unique_ptr<TTask> Task) {
    if (!Task) return;
    if (StopAddUndo()) return;  // the task is freed here
    if (LastUndoKind_ == ukUndo)
        TaskList_.DeleteTasks(TaskIndex_);
    else
        TaskList_.DeleteTasks(TaskIndex_ + 1);
    TaskList_.Add(std::move(Task));
    TaskIndex_ = TaskList_.Count() - 1;
    LastUndoKind_ = ukNone;
}

bool TUndo::CanUndo() const {
    if (TaskList_.Count() == 0) return false;
    return !(TaskIndex_ < 1 && LastUndoKind_ == ukUndo);
}

bool TUndo::CanRedo() const {
    if (TaskList_.Count() == 0) return false;
    return !(TaskIndex_ >= TaskList_.Count() - 1 && LastUndoKind_ != ukUndo);
}

void TUndo::ExecuteUndo() {
    if (!CanUndo()) return;
    TExecuteGuard guard(*this);
    if (LastUndoKind_ == ukUndo) --TaskIndex_;
    LastUndoKind_ = ukUndo;
    TTask* task = TaskList_.Tasks(TaskIndex_);
    if (task) task->ExecuteUndo();
    guard.TaskDone();
    if (task && OnExecuteUndo_) OnExecuteUndo_(*task);
}

void TUndo::ExecuteRedo() {
    if (!CanRedo()) return;
    TExecuteGuard guard(*this);
    if (LastUndoKind_ == ukRedo) ++TaskIndex_;
    LastUndoKind_ = ukRedo;
    TTask* task = TaskList_.Tasks(TaskIndex_);
    if (task) task->ExecuteRedo();
    guard.TaskDone();
    if (task && OnExecuteRedo_) OnExecuteRedo_(*task);
}

TTask* TUndo::LastTask() const {
    if (TaskList_.Count() == 0 || LastUndoKind_ != ukNone) return nullptr;
    return TaskList_.Tasks(TaskList_.Count() - 1);
}

int32_t TUndo::UndoCount() const {
    if (TaskList_.Count() == 0) return 0;
    return LastUndoKind_ == ukUndo ? TaskIndex_ : TaskIndex_ + 1;
}

int32_t TUndo::RedoCount() const {
    const int32_t count = TaskList_.Count();
    if (count == 0) return 0;
    return LastUndoKind_ == ukUndo ? count - TaskIndex_ : count - TaskIndex_ - 1;
}

String TUndo::UndoCaption() const {
    if (!CanUndo()) return String();
    const TTask* task = TaskList_.Tasks(LastUndoKind_ == ukUndo ? TaskIndex_ - 1 : TaskIndex_);
    return task ? task->UndoCaption() : String();
}

String TUndo::RedoCaption() const {
    if (!CanRedo()) return String();
    const TTask* task = TaskList_.Tasks(LastUndoKind_ == ukRedo ? TaskIndex_ + 1 : TaskIndex_);
    return task ? task->RedoCaption() : String();
}
