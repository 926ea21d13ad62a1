/*
 * Checks through TaskPool's counters that coroutine frames are taken from the pool and given back
 * to it. Two routines with frames of different size supply the load. The counters are shared by
 * the whole process, so the tests compare them with an earlier snapshot.
 */
#include "task/TaskPool.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "task/Task.h"

namespace {

Task Thread_Small(int& counter) {
    ++counter;
    co_yield nullptr;
    ++counter;
}

Task Thread_Large(int& counter) {
    // The array is used again after the yield, so it has to live in the coroutine frame and makes
    // that frame large.
    std::array<int, 200> scratch{};
    scratch[static_cast<std::size_t>(counter) % scratch.size()] = counter;
    co_yield nullptr;
    counter += scratch[0] + 1;
}

void RunRound(int& counter, std::size_t concurrent) {
    std::vector<Task> live;
    live.reserve(concurrent);
    // All tasks are created before the first one runs, so their frames exist together: 16 means 8
    // small and 8 large.
    for (std::size_t i = 0; i < concurrent; ++i) {
        live.push_back(i % 2 == 0 ? Thread_Small(counter) : Thread_Large(counter));
    }
    for (Task& task : live) {
        while (task.MoveNext()) {
        }
    }
}

TEST(TaskPoolTest, SteadyUseReusesFramesWithoutTouchingTheHeap) {
    if (!TaskPool::IsPooling()) {
        GTEST_SKIP() << "frames bypass the pool in sanitizer builds";
    }
    int counter = 0;
    RunRound(counter, 16);  // warm-up: every size class gets its blocks
    const TaskPool::Stats warm = TaskPool::Statistics();
    for (int round = 0; round < 100; ++round) {
        // Rounds hold 1 to 16 tasks, never more than the warm-up did, so its blocks must suffice.
        RunRound(counter, 1 + static_cast<std::size_t>(round) % 16);
    }
    const TaskPool::Stats after = TaskPool::Statistics();
    EXPECT_EQ(after.heapAllocations, warm.heapAllocations);
    EXPECT_EQ(after.bytesReserved, warm.bytesReserved);
    EXPECT_EQ(after.blocksLive, warm.blocksLive);
}

TEST(TaskPoolTest, LiveFramesAreCountedAndFreeBlocksCanBeHandedBack) {
    const TaskPool::Stats before = TaskPool::Statistics();
    int counter = 0;
    {
        Task a = Thread_Small(counter);
        Task b = Thread_Large(counter);
        EXPECT_EQ(TaskPool::Statistics().blocksLive, before.blocksLive + 2);
    }
    EXPECT_EQ(TaskPool::Statistics().blocksLive, before.blocksLive);
    TaskPool::ReleaseFreeBlocks();
    EXPECT_EQ(TaskPool::Statistics().blocksFree, 0u);
    EXPECT_LE(TaskPool::Statistics().bytesReserved, before.bytesReserved);
}

}  // namespace
