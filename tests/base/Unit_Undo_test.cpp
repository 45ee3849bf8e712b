#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "base/Unit_Undo.h"
#include "platform/Vcl_String.h"

namespace {

// A tiny editor: a text that grows by typing, with one task per typed run. Typing right after
// another typing step merges into it, as the document editor merges key strokes.
int gLiveTasks = 0;

class TTypeTask : public TTask {
public:
    TTypeTask(String& text, String typed) : Text_(text), Typed_(std::move(typed)) { ++gLiveTasks; }
    ~TTypeTask() override { --gLiveTasks; }
    String GetUndoCaption() const override { return u"入力 " + Typed_; }
    void ExecuteUndo() override {
        if (FailUndo) throw std::runtime_error("disk gone");
        Text_.resize(Text_.size() - Typed_.size());
    }
    void ExecuteRedo() override { Text_ += Typed_; }
    void Merge(const String& more) { Typed_ += more; }
    bool FailUndo = false;

private:
    String& Text_;
    String Typed_;
};

// A step with its own redo caption.
class TDeleteAllTask : public TTask {
public:
    TDeleteAllTask(String& text, String old) : Text_(text), Old_(std::move(old)) { ++gLiveTasks; }
    ~TDeleteAllTask() override { --gLiveTasks; }
    String GetUndoCaption() const override { return u"全削除を元に戻す"; }
    String GetRedoCaption() const override { return u"全削除をやり直す"; }
    void ExecuteUndo() override { Text_ = Old_; }
    void ExecuteRedo() override { Text_.clear(); }

private:
    String& Text_;
    String Old_;
};

class TTextUndo : public TUndo {
public:
    explicit TTextUndo(String& text) : Text_(text) {}
    void Type(const String& s) {
        Text_ += s;
        if (auto* last = dynamic_cast<TTypeTask*>(LastTask())) {
            last->Merge(s);
            return;
        }
        AddTask(std::make_unique<TTypeTask>(Text_, s));
    }
    // A break in typing (caret moved): the next key starts a new step.
    void NewStep(const String& s) {
        Text_ += s;
        AddTask(std::make_unique<TTypeTask>(Text_, s));
    }
    void DeleteAll() {
        AddTask(std::make_unique<TDeleteAllTask>(Text_, Text_));
        Text_.clear();
    }

private:
    String& Text_;
};

struct UnitUndo : ::testing::Test {
    void SetUp() override { gLiveTasks = 0; }
    void TearDown() override { EXPECT_EQ(gLiveTasks, 0) << "a task leaked"; }
};

}  // namespace

TEST_F(UnitUndo, GroupedTypingUndoesAsOneStep) {
    String text;
    {
        TTextUndo undo(text);
        undo.Type(u"あ");
        undo.Type(u"い");
        undo.Type(u"う");
        undo.NewStep(u"X");
        EXPECT_EQ(undo.TaskList().Count(), 2);
        EXPECT_EQ(undo.UndoCaption(), u"入力 X");
        undo.ExecuteUndo();
        EXPECT_EQ(text, u"あいう");
        EXPECT_EQ(undo.UndoCaption(), u"入力 あいう");
        EXPECT_EQ(undo.RedoCaption(), u"入力 X");
        // Right after an undo nothing merges into the undone step.
        EXPECT_EQ(undo.LastTask(), nullptr);
        undo.ExecuteUndo();
        EXPECT_EQ(text, u"");
        EXPECT_FALSE(undo.CanUndo());
        EXPECT_EQ(undo.UndoCaption(), u"");
        undo.ExecuteUndo();  // nothing left: no change
        EXPECT_EQ(text, u"");
        undo.ExecuteRedo();
        undo.ExecuteRedo();
        EXPECT_EQ(text, u"あいうX");
        EXPECT_FALSE(undo.CanRedo());
        EXPECT_EQ(undo.RedoCaption(), u"");
        undo.ExecuteRedo();
        EXPECT_EQ(text, u"あいうX");

        undo.DeleteAll();
        EXPECT_EQ(undo.UndoCaption(), u"全削除を元に戻す");
        undo.ExecuteUndo();
        EXPECT_EQ(text, u"あいうX");
        EXPECT_EQ(undo.RedoCaption(), u"全削除をやり直す");
    }
}

// The cursor through adds, undos and redos, as counts and abilities.
TEST_F(UnitUndo, CursorStates) {
    String text;
    TTextUndo undo(text);
    struct State {
        bool canUndo, canRedo;
        int32_t undoCount, redoCount;
    };
    auto expect = [&](State s, const char* where) {
        EXPECT_EQ(undo.CanUndo(), s.canUndo) << where;
        EXPECT_EQ(undo.CanRedo(), s.canRedo) << where;
        EXPECT_EQ(undo.UndoCount(), s.undoCount) << where;
        EXPECT_EQ(undo.RedoCount(), s.redoCount) << where;
    };
    expect({false, false, 0, 0}, "new");
    undo.NewStep(u"a");
    expect({true, false, 1, 0}, "one task");
    undo.ExecuteUndo();
    expect({false, true, 0, 1}, "one undone");
    undo.ExecuteRedo();
    expect({true, false, 1, 0}, "redone");

    undo.NewStep(u"b");
    undo.NewStep(u"c");
    undo.ExecuteUndo();
    undo.ExecuteUndo();
    expect({true, true, 1, 2}, "three, two undone");
    EXPECT_EQ(text, u"a");
    undo.NewStep(u"d");  // drops both undone steps
    EXPECT_EQ(undo.TaskList().Count(), 2);
    EXPECT_EQ(gLiveTasks, 2);
    expect({true, false, 2, 0}, "after a new step");
    undo.ExecuteUndo();
    undo.ExecuteUndo();
    EXPECT_EQ(text, u"");
    undo.ExecuteRedo();
    expect({true, true, 1, 1}, "redo one of two");
    EXPECT_EQ(text, u"a");

    undo.ExecuteUndo();
    undo.Clear();
    expect({false, false, 0, 0}, "cleared");
    EXPECT_EQ(gLiveTasks, 0);
    undo.NewStep(u"e");
    expect({true, false, 1, 0}, "first task after clear");
}

TEST_F(UnitUndo, TasksAddedWhileUndoingAreDropped) {
    String text;
    TTextUndo undo(text);
    undo.NewStep(u"a");
    int events = 0;
    undo.SetOnExecuteUndo([&](const TTask& task) {
        ++events;
        EXPECT_EQ(task.UndoCaption(), u"入力 a");
        EXPECT_TRUE(undo.UndoRedoExecuting());
        EXPECT_TRUE(undo.StopAddUndo());
        undo.AddTask(std::make_unique<TTypeTask>(text, u"reaction"));
    });
    undo.ExecuteUndo();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(undo.TaskList().Count(), 1);
    EXPECT_EQ(gLiveTasks, 1);
    EXPECT_FALSE(undo.UndoRedoExecuting());
    EXPECT_FALSE(undo.StopAddUndo());

    undo.SetStopAddUndo(true);
    undo.NewStep(u"x");
    EXPECT_EQ(undo.TaskList().Count(), 1);
    undo.SetStopAddUndo(false);
}

// A step that fails leaves the history as it was, so the user can carry on editing and undoing.
TEST_F(UnitUndo, FailingTaskLeavesHistoryUsable) {
    String text;
    TTextUndo undo(text);
    undo.NewStep(u"a");
    undo.NewStep(u"b");
    auto* failing = static_cast<TTypeTask*>(undo.TaskList().Tasks(1));
    failing->FailUndo = true;
    EXPECT_THROW(undo.ExecuteUndo(), std::runtime_error);
    EXPECT_FALSE(undo.UndoRedoExecuting());
    EXPECT_FALSE(undo.StopAddUndo());
    EXPECT_EQ(undo.TaskIndex(), 1);
    EXPECT_EQ(undo.LastUndoKind(), ukNone);
    EXPECT_EQ(undo.UndoCount(), 2);

    // Recording still works, and the failed step can be retried once it can succeed.
    failing->FailUndo = false;
    undo.ExecuteUndo();
    EXPECT_EQ(text, u"a");
    undo.NewStep(u"c");
    EXPECT_EQ(undo.TaskList().Count(), 2);
    EXPECT_EQ(text, u"ac");
}

// Edits at places in the text, each one step: every undo and redo gives back exactly the text
// that stood at that point of the history, however the walk goes back and forth.
namespace {

class TSpliceTask : public TTask {
public:
    TSpliceTask(String& text, size_t at, String removed, String inserted)
        : Text_(text), At_(at), Removed_(std::move(removed)), Inserted_(std::move(inserted)) {
        ++gLiveTasks;
    }
    ~TSpliceTask() override { --gLiveTasks; }
    void ExecuteUndo() override { Text_.replace(At_, Inserted_.size(), Removed_); }
    void ExecuteRedo() override { Text_.replace(At_, Removed_.size(), Inserted_); }

private:
    String& Text_;
    size_t At_;
    String Removed_, Inserted_;
};

}  // namespace

TEST_F(UnitUndo, UndoAndRedoRoundTripEveryText) {
    String text = u"吾輩は猫である。";
    TUndo undo;
    struct Edit {
        size_t At, Remove;
        const char16_t* Insert;
    };
    const Edit edits[] = {
        {3, 1, u"犬"}, {0, 0, u"「"}, {9, 0, u"」\r\n名前はまだ無い。"}, {1, 3, u""},
        {0, 0, u"\U0002000B"}, {5, 0, u"\r\n"},
    };
    std::vector<String> states{text};
    for (const Edit& e : edits) {
        String removed = text.substr(e.At, e.Remove);
        text.replace(e.At, e.Remove, e.Insert);
        undo.AddTask(std::make_unique<TSpliceTask>(text, e.At, removed, e.Insert));
        states.push_back(text);
    }
    const int32_t last = static_cast<int32_t>(states.size()) - 1;
    // A walk back and forth: each number is the state the history should stand at next.
    const int32_t walk[] = {last - 1, 0, 2, 1, last, 3, 4, 0, last};
    int32_t at = last;
    for (int32_t to : walk) {
        while (at > to) { undo.ExecuteUndo(); --at; }
        while (at < to) { undo.ExecuteRedo(); ++at; }
        EXPECT_EQ(StringToUtf8(text), StringToUtf8(states[static_cast<size_t>(at)])) << "state " << at;
        EXPECT_EQ(undo.UndoCount(), at);
        EXPECT_EQ(undo.RedoCount(), last - at);
    }
    // One step past either end changes nothing.
    undo.ExecuteRedo();
    EXPECT_EQ(StringToUtf8(text), StringToUtf8(states.back()));
    for (int32_t i = 0; i <= last; ++i) undo.ExecuteUndo();
    EXPECT_EQ(StringToUtf8(text), StringToUtf8(states.front()));

    // A new edit after undos keeps the text as it stands and drops only the undone steps.
    for (int32_t i = 0; i < 2; ++i) undo.ExecuteRedo();
    text.insert(0, u"X");
    undo.AddTask(std::make_unique<TSpliceTask>(text, 0, u"", u"X"));
    EXPECT_EQ(undo.TaskList().Count(), 3);
    undo.ExecuteUndo();
    EXPECT_EQ(StringToUtf8(text), StringToUtf8(states[2]));
    undo.ExecuteUndo();
    undo.ExecuteUndo();
    EXPECT_EQ(StringToUtf8(text), StringToUtf8(states[0]));
}

TEST_F(UnitUndo, TaskListOwnsAndReplaces) {
    String text;
    TTaskList list;
    list.Add(std::make_unique<TTypeTask>(text, u"1"));
    list.Add(std::make_unique<TTypeTask>(text, u"2"));
    list.Add(std::make_unique<TTypeTask>(text, u"3"));
    EXPECT_EQ(list.Tasks(-1), nullptr);
    EXPECT_EQ(list.Tasks(3), nullptr);
    list.SetTasks(1, std::make_unique<TTypeTask>(text, u"two"));  // the replaced task is freed
    EXPECT_EQ(gLiveTasks, 3);
    EXPECT_EQ(list.Tasks(1)->UndoCaption(), u"入力 two");
    list.SetTasks(7, std::make_unique<TTypeTask>(text, u"x"));  // outside: ignored, not leaked
    EXPECT_EQ(gLiveTasks, 3);
    list.DeleteTasks(5);
    EXPECT_EQ(list.Count(), 3);
    list.DeleteTasks(1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(gLiveTasks, 1);
}
