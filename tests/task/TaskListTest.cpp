#include "task/TaskList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TaskTestSupport.h"

using tasktest::Lifetime;
using tasktest::Thread_Steps;

namespace {

// An owner with the two lists, as the game's owners hold them.
class TaskListTest : public ::testing::Test {
protected:
    void Tick() { _thread_List.Tick(_thread_Expired_List); }
    void Reset() {
        _thread_List.Clear();
        _thread_Expired_List.Clear();
    }
    Task Steps(int yields, const std::string& name) { return Thread_Steps(yields, name, log); }

    // Logs "<name>!" and runs `action` on its first advance; finishes after `yields` yields.
    Task Thread_Calls(std::string name, int yields, std::function<void()> action) {
        log.push_back(name + "!");
        action();
        co_yield nullptr;
        for (int step = 1; step < yields; ++step) {
            co_yield nullptr;
        }
    }

    std::vector<std::string> log;
    TaskList _thread_List;
    ExpiredTaskList _thread_Expired_List;
};

TEST_F(TaskListTest, FinishedTasksLeaveAfterThePassAndTheRestKeepTheirOrder) {
    _thread_List.Add(Steps(2, "a"));
    _thread_List.Add(Steps(0, "b"));  // finishes in the first pass
    _thread_List.Add(Steps(2, "c"));
    _thread_List.Add(Steps(0, "d"));  // finishes in the first pass too
    Tick();
    EXPECT_EQ(_thread_List.Count(), 2u);
    EXPECT_EQ(_thread_Expired_List.Count(), 0u);
    log.clear();
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1"}));
}

TEST_F(TaskListTest, ATaskAddedDuringThePassRunsInThatPass) {
    _thread_List.Add(Thread_Calls("a", 3, [this] { _thread_List.Add(Steps(1, "late")); }));
    _thread_List.Add(Steps(1, "b"));
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a!", "b0", "late0"}));
    EXPECT_EQ(_thread_List.Count(), 3u);
}

TEST_F(TaskListTest, ATaskAddedAndFinishedInOnePassIsRemovedAtItsEnd) {
    for (int i = 0; i < 20; ++i) {  // enough appends to make the list grow mid-pass
        _thread_List.Add(Thread_Calls("a" + std::to_string(i), 2,
                                      [this] { _thread_List.Add(Steps(0, "once")); }));
    }
    Tick();
    EXPECT_EQ(_thread_List.Count(), 20u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "once0"), 20);
}

TEST_F(TaskListTest, AResetFromInsideATaskEndsThePassSafely) {
    int destroyed = 0;
    _thread_List.Add(Steps(5, "a"));
    _thread_List.Add(Thread_Calls("resetter", 5, [this, &destroyed] {
        Reset();
        _thread_List.Add([](int& count) -> Task {
            Lifetime lifetime{&count};
            co_yield nullptr;
        }(destroyed));
    }));
    _thread_List.Add(Steps(5, "c"));
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "resetter!"}));  // "c" was dropped unrun
    EXPECT_EQ(_thread_List.Count(), 1u);  // the task added after the reset stays
    Tick();
    EXPECT_EQ(destroyed, 0);
    Tick();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(_thread_List.IsEmpty());
}

TEST_F(TaskListTest, TasksCreatedAfterAMidPassResetAreNotTakenForTheDroppedOne) {
    // The dropped task's frame is freed during the pass and a newer task may get its memory;
    // the list must still tell them apart.
    _thread_List.Add(Steps(5, "a"));
    _thread_List.Add(Thread_Calls("resetter", 5, [this] {
        Reset();
        _thread_List.Add(Steps(5, "d"));
        _thread_List.Add(Steps(5, "e"));
        _thread_List.Add(Thread_Calls("f", 5, [this] {
            _thread_List.Add(Thread_Calls("g", 5, [] {}));  // same frame size as the dropped one
        }));
    }));
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "resetter!", "f!", "g!"}));
    EXPECT_EQ(_thread_List.Count(), 4u);
}

}  // namespace
