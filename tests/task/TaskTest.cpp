/*
 * Advances coroutine tasks by hand with MoveNext and checks when a body runs, what each advance
 * reports and when the body's locals are destroyed. The routines report through references to a
 * log, a flag, a counter or even the Task that holds them, so a test declares those before it
 * calls the routine. Tests that install a log sink clear it at the end, because it would otherwise
 * stay in place for later tests.
 */
#include "task/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "TaskTestSupport.h"
#include "engine/log.h"

using tasktest::Lifetime;
using tasktest::Thread_Steps;

static_assert(!std::is_copy_constructible_v<Task> && std::is_nothrow_move_constructible_v<Task>);

namespace {

Task Thread_Flag(bool& started) {
    started = true;
    co_return;
}

// Yields a placeholder, a number and an inner task; only the true/false result counts.
Task Thread_YieldsAnything(std::vector<std::string>& log) {
    co_yield nullptr;
    co_yield 7;
    // Yielding the inner task does not advance it; this loop does. With one yield, the first
    // MoveNext logs "inner0" and returns true, the second logs "inner1" and returns false, so the
    // outer routine yields here once.
    Task inner = Thread_Steps(1, "inner", log);
    while (inner.MoveNext()) {
        co_yield inner;
    }
}

Task Thread_Throws(std::vector<std::string>& log, int& destroyed) {
    Lifetime lifetime{&destroyed};
    log.push_back("before");
    co_yield nullptr;
    throw std::runtime_error("boom");
}

TEST(TaskTest, FactoryOnlyCapturesUntilTheFirstAdvance) {
    bool started = false;
    Task task = Thread_Flag(started);
    EXPECT_FALSE(started);
    EXPECT_FALSE(task.MoveNext());
    EXPECT_TRUE(started);
}

TEST(TaskTest, EachAdvanceRunsToTheNextYieldAndAFinishedTaskStaysFinished) {
    std::vector<std::string> log;
    Task task = Thread_Steps(2, "s", log);
    EXPECT_TRUE(task.MoveNext());
    EXPECT_EQ(log, (std::vector<std::string>{"s0"}));
    EXPECT_TRUE(task.MoveNext());
    // The third advance runs the code after the loop, so "s2" is logged although the result is
    // already false; the next two add nothing.
    EXPECT_FALSE(task.MoveNext());
    EXPECT_FALSE(task.MoveNext());
    EXPECT_FALSE(task.MoveNext());
    EXPECT_EQ(log, (std::vector<std::string>{"s0", "s1", "s2"}));
}

TEST(TaskTest, EmptyAndMovedFromTasksDoNothing) {
    Task empty;
    EXPECT_FALSE(empty.MoveNext());
    EXPECT_EQ(empty.Id(), 0u);

    std::vector<std::string> log;
    Task original = Thread_Steps(1, "s", log);
    Task moved = std::move(original);
    EXPECT_FALSE(original.MoveNext());  // a moved-from task is empty
    EXPECT_TRUE(moved.MoveNext());
    EXPECT_EQ(log.size(), 1u);
}

TEST(TaskTest, YieldedValuesAreIgnored) {
    std::vector<std::string> log;
    Task task = Thread_YieldsAnything(log);
    int advances = 0;
    while (task.MoveNext()) {
        ++advances;
    }
    EXPECT_EQ(advances, 3);  // nullptr, 7, one yield of the inner task
    EXPECT_EQ(log, (std::vector<std::string>{"inner0", "inner1"}));
}

TEST(TaskTest, AnExceptionIsLoggedAndFinishesTheTask) {
    std::vector<std::string> entries;
    // The lambda holds a reference to entries, so the sink must be replaced before entries goes
    // out of scope. That is done ahead of the ASSERT below, which leaves the test early on
    // failure.
    Log::SetSink([&entries](LogLevel level, std::string_view message) {
        if (level == LogLevel::Exception) {
            entries.emplace_back(message);
        }
    });
    std::vector<std::string> log;
    int destroyed = 0;
    {
        Task task = Thread_Throws(log, destroyed);
        EXPECT_TRUE(task.MoveNext());
        EXPECT_FALSE(task.MoveNext());
        EXPECT_FALSE(task.MoveNext());
        EXPECT_EQ(destroyed, 1);  // locals unwound when the exception left the body
    }
    Log::SetSink({});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("boom"), std::string::npos);
}

TEST(TaskTest, DroppingAnIdleTaskAbandonsTheRestOfIt) {
    std::vector<std::string> log;
    int destroyed = 0;
    {
        // The log and the counter are parameters, not captures: the closure is a temporary that
        // dies with this statement, while the coroutine frame keeps its parameters for the later
        // advance.
        Task task = [](std::vector<std::string>& out, int& count) -> Task {
            Lifetime lifetime{&count};
            co_yield nullptr;
            out.push_back("never");
        }(log, destroyed);
        EXPECT_TRUE(task.MoveNext());
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.empty());
}

// A routine that drops the Task holding it keeps running to its next yield; the frame dies
// right after, inside MoveNext, which then reports false.
Task Thread_DropsItself(Task& holder, std::vector<std::string>& log, int& destroyed) {
    Lifetime lifetime{&destroyed};
    co_yield nullptr;
    holder = Task();
    log.push_back("still running");
    co_yield nullptr;
    log.push_back("never");
}

TEST(TaskTest, ATaskDroppedByItsOwnRoutineDiesAtItsNextYield) {
    std::vector<std::string> log;
    int destroyed = 0;
    Task holder;
    // The routine keeps a reference to holder, so holder must exist first. The body has not
    // started yet and finds itself owned by holder on the first advance.
    holder = Thread_DropsItself(holder, log, destroyed);
    EXPECT_TRUE(holder.MoveNext());
    EXPECT_FALSE(holder.MoveNext());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"still running"}));
    EXPECT_FALSE(holder.MoveNext());
}

Task Thread_AdvancesItself(Task& holder, bool& innerResult) {
    co_yield nullptr;
    innerResult = holder.MoveNext();
}

TEST(TaskTest, AdvancingARunningTaskFromInsideIsRefused) {
    Log::SetSink([](LogLevel, std::string_view) {});
    // Starts as true, so a false at the end can only come from the refused inner call.
    bool innerResult = true;
    Task holder;
    holder = Thread_AdvancesItself(holder, innerResult);
    EXPECT_TRUE(holder.MoveNext());
    EXPECT_FALSE(holder.MoveNext());
    EXPECT_FALSE(innerResult);
    Log::SetSink({});
}

}  // namespace
