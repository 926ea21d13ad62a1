#include "task/TaskSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "task/TaskSlot_ResultIgnored.h"

using tasktest::Lifetime;
using tasktest::Thread_Steps;

namespace {

TEST(TaskSlotTest, ClearsItselfWhenTheTaskFinishes) {
    std::vector<std::string> log;
    TaskSlot _thread_Direct;
    _thread_Direct.Tick();  // an empty slot is fine
    _thread_Direct.Set(Thread_Steps(1, "s", log));
    _thread_Direct.Tick();
    EXPECT_TRUE(_thread_Direct.IsSet());
    _thread_Direct.Tick();
    EXPECT_FALSE(_thread_Direct.IsSet());
    _thread_Direct.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"s0", "s1"}));
}

TEST(TaskSlotTest, SettingANewTaskAbandonsTheOldOne) {
    std::vector<std::string> log;
    TaskSlot slot;
    slot.Set(Thread_Steps(3, "old", log));
    slot.Tick();
    slot.Set(Thread_Steps(3, "new", log));
    slot.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"old0", "new0"}));
}

// An animation whose end callback starts the next animation in the same slot, as a pop-up's
// close may open another pop-up.
Task Thread_ChainsNext(TaskSlot& slot, std::vector<std::string>& log) {
    co_yield nullptr;
    slot.Set(Thread_Steps(1, "next", log));
}

TEST(TaskSlotTest, ATaskStartedByTheFinishingTaskIsKept) {
    std::vector<std::string> log;
    TaskSlot slot;
    slot.Set(Thread_ChainsNext(slot, log));
    slot.Tick();
    slot.Tick();
    ASSERT_TRUE(slot.IsSet());
    slot.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"next0"}));
}

// A one-way move: clears its own slot at its end and keeps running the rest of that advance.
Task Thread_OneWay(TaskSlot_ResultIgnored& slot, std::vector<std::string>& log, int& destroyed) {
    Lifetime lifetime{&destroyed};
    log.push_back("moving");
    co_yield nullptr;
    slot.Clear();
    log.push_back("arrived");
}

TEST(TaskSlotResultIgnoredTest, ATaskThatClearsItsOwnSlot) {
    std::vector<std::string> log;
    int destroyed = 0;
    TaskSlot_ResultIgnored _thread_Move;
    _thread_Move.Set(Thread_OneWay(_thread_Move, log, destroyed));
    _thread_Move.Tick();
    _thread_Move.Tick();
    EXPECT_FALSE(_thread_Move.IsSet());
    EXPECT_EQ(destroyed, 1);
    _thread_Move.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"moving", "arrived"}));
}

// A bouncing move: at each turn it starts the move in the other direction in its own slot,
// then yields; the successor starts on the next tick and the old leg never resumes.
struct Bouncer {
    void PingPongMove(int leg);
    Task Thread_PingPongMove(int leg);

    std::vector<int> legs;
    int destroyed = 0;
    TaskSlot_ResultIgnored _thread_Move;  // last, so its frame goes before what it writes to
};

void Bouncer::PingPongMove(int leg) {
    _thread_Move.Set(Thread_PingPongMove(leg));
}

Task Bouncer::Thread_PingPongMove(int leg) {
    Lifetime lifetime{&destroyed};
    legs.push_back(leg);
    co_yield nullptr;
    PingPongMove(-leg);
    co_yield nullptr;
    legs.push_back(0);  // never reached
}

TEST(TaskSlotResultIgnoredTest, ATaskThatReplacesItself) {
    Bouncer chain;
    chain.PingPongMove(1);
    for (int tick = 0; tick < 5; ++tick) {
        chain._thread_Move.Tick();
    }
    EXPECT_EQ(chain.legs, (std::vector<int>{1, -1, 1}));
    EXPECT_EQ(chain.destroyed, 2);
    EXPECT_TRUE(chain._thread_Move.IsSet());
}

TEST(TaskSlotResultIgnoredTest, AFinishedTaskThatStaysInTheSlotDoesNothing) {
    std::vector<std::string> log;
    TaskSlot_ResultIgnored slot;
    slot.Set(Thread_Steps(0, "s", log));
    for (int tick = 0; tick < 3; ++tick) {
        slot.Tick();
    }
    EXPECT_TRUE(slot.IsSet());
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
