/*
 * Drives the timed tasks of CoroutineUtil by hand: Frame sets the current time step, and each
 * MoveNext lets the task read it and report through its callbacks. The fixture collects the ratios
 * and end calls, which the tests compare with exact counts. Time is global state, so the fixture
 * resets it around each test.
 */
#include "task/CoroutineUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "TaskTestSupport.h"

using tasktest::Frame;

namespace {

class TimedTaskTest : public ::testing::Test {
protected:
    // Reset on both sides, so that a time scale of zero or a leftover step cannot reach another
    // test.
    void SetUp() override { TimeControl::Reset(); }
    void TearDown() override { TimeControl::Reset(); }

    // The callbacks hold this and write into the fixture, so a task must not outlive it. Tests
    // that run several tasks clear the records between them.
    Action<float> Record() {
        return [this](float ratio) { ratios.push_back(ratio); };
    }
    Action<> CountEnd() {
        return [this] { ++ends; };
    }

    std::vector<float> ratios;
    int ends = 0;
};

TEST_F(TimedTaskTest, OneSecondInStepsOfPointFour) {
    Task timer = CoroutineUtil::TimeThread(1.0f, Record(), CountEnd());
    std::vector<bool> results;
    for (int advance = 0; advance < 4; ++advance) {
        Frame(0.4, 0.4);
        results.push_back(timer.MoveNext());
        if (advance < 3) {
            EXPECT_EQ(ends, 0) << "advance " << advance;
        }
    }
    // The fourth advance delivers the ratio 1.2, calls the end callback and returns false, all at
    // once. The expected ratios are written as sums to repeat the single-precision rounding of the
    // timer.
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, false}));
    // The first advance only starts the clock; the last ratio is past 1, never clamped.
    EXPECT_EQ(ratios, (std::vector<float>{0.4f, 0.4f + 0.4f, 0.4f + 0.4f + 0.4f}));
    EXPECT_EQ(ends, 1);
}

TEST_F(TimedTaskTest, ANonPositiveDurationEndsOnTheFirstAdvanceWithOnlyTheEndCallback) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        ratios.clear();
        ends = 0;
        Task timer = CoroutineUtil::TimeThread(duration, Record(), CountEnd());
        Frame(0.4, 0.4);
        EXPECT_FALSE(timer.MoveNext());
        // A second advance shows that a finished task does not call the end callback again.
        EXPECT_FALSE(timer.MoveNext());
        EXPECT_TRUE(ratios.empty());
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(TimedTaskTest, WorksWithoutCallbacks) {
    Task timer = CoroutineUtil::RealTimeThread(0.5f, {}, {});
    Frame(0.5, 0.5);
    EXPECT_TRUE(timer.MoveNext());
    EXPECT_FALSE(timer.MoveNext());
}

TEST_F(TimedTaskTest, UnderTimeScaleZeroOnlyTheRealTimeTaskProgresses) {
    Time::setTimeScale(0.0f);
    int scaledEnds = 0;
    Task scaled = CoroutineUtil::TimeThread(1.0f, {}, [&scaledEnds] { ++scaledEnds; });
    Task real = CoroutineUtil::RealTimeThread(1.0f, Record(), CountEnd());
    for (int frame = 0; frame < 10; ++frame) {
        // The first value is the real step and the second the scaled one, which is zero here. The
        // real task finishes on the fourth pass; the six advances after that must add no ratio.
        Frame(0.4, 0.0);
        EXPECT_TRUE(scaled.MoveNext());
        real.MoveNext();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ratios.size(), 3u);
    EXPECT_EQ(scaledEnds, 0);

    Time::setTimeScale(1.0f);
    // The scaled task started its clock during the loop, so this single step of one second
    // completes it.
    Frame(1.0, 1.0);
    EXPECT_FALSE(scaled.MoveNext());
    EXPECT_EQ(scaledEnds, 1);
}

TEST_F(TimedTaskTest, FrameCallbackCountForAConstantDelta) {
    struct Case {
        float duration;
        double delta;
        int calls;
    };
    // In exact arithmetic the count is ceil(duration / delta). Elapsed time adds up in single
    // precision, so at 60 frames per second one second takes 61 calls, not 60.
    const Case cases[] = {
        {1.0f, 0.4, 3},       {1.0f, 0.5, 2},        {1.0f, 0.25, 4},      {1.0f, 1.0, 1},
        {1.0f, 2.0, 1},       {0.3f, 0.1, 3},        {0.3f, 1.0 / 60, 18}, {0.6f, 1.0 / 60, 36},
        {1.0f, 1.0 / 60, 61}, {2.0f, 1.0 / 60, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s at " << c.delta << " s");
        ratios.clear();
        Task timer = CoroutineUtil::RealTimeThread(c.duration, Record(), {});
        // One call is enough, since the step stays in force for all the advances below.
        Frame(c.delta, c.delta);
        int advances = 1;
        // The count starts at 1 to include the final advance that returns false: for 1 s at 0.4 s,
        // three true results make 4. The limit turns a timer that never ends into a failure
        // instead of a hang.
        while (timer.MoveNext() && advances < 1000) {
            ++advances;
        }
        EXPECT_EQ(static_cast<int>(ratios.size()), c.calls);
        EXPECT_EQ(advances, c.calls + 1);
        EXPECT_GE(ratios.back(), 1.0f);
    }
}

}  // namespace
