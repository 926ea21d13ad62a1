#include "task/RatioPhase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskTestSupport.h"

using tasktest::Frame;

namespace {

class RatioPhaseTest : public ::testing::Test {
protected:
    void SetUp() override { TimeControl::Reset(); }
    void TearDown() override { TimeControl::Reset(); }

    Task Animate(float duration, TaskClock clock) {
        return RatioPhase::Thread_Animate(
            duration, clock, [this] { steps.push_back("start"); },
            [this](float ratio) { steps.push_back(std::to_string(ratio).substr(0, 3)); },
            [this] { steps.push_back("end"); });
    }

    // Runs one advance and returns what it applied.
    std::vector<std::string> Advance(Task& task, bool expected) {
        steps.clear();
        EXPECT_EQ(task.MoveNext(), expected);
        return steps;
    }

    std::vector<std::string> steps;
};

using Steps = std::vector<std::string>;

TEST_F(RatioPhaseTest, TheShownValueTrailsTheTimerByOneAdvance) {
    Frame(0.4, 0.4);
    Task phase = Animate(1.0f, TaskClock::Scaled);
    EXPECT_EQ(Advance(phase, true), Steps{"start"});
    EXPECT_EQ(Advance(phase, true), Steps{"0.0"});  // the timer has not counted yet
    EXPECT_EQ(Advance(phase, true), Steps{"0.4"});
    // The timer reaches 1.2 here; 0.8 is still shown, then the exact end value.
    EXPECT_EQ(Advance(phase, false), (Steps{"0.8", "end"}));
}

TEST_F(RatioPhaseTest, ANonPositiveDurationAppliesStartAndEndInTheFirstAdvance) {
    Task phase = Animate(0.0f, TaskClock::Real);
    EXPECT_EQ(Advance(phase, false), (Steps{"start", "end"}));
}

TEST_F(RatioPhaseTest, EachClockReadsItsOwnDelta) {
    Time::setTimeScale(0.0f);
    Frame(0.5, 0.0);
    Task real = Animate(1.0f, TaskClock::Real);
    Task scaled = Animate(1.0f, TaskClock::Scaled);
    for (int advance = 0; advance < 4; ++advance) {
        real.MoveNext();
        EXPECT_TRUE(scaled.MoveNext());
    }
    EXPECT_FALSE(real.MoveNext());
    EXPECT_EQ(Advance(scaled, true), Steps{"0.0"});
}

// A routine with a phase of its own between the steps, as the merge director and the level-up
// zoom write them: two phases in a row.
Task Thread_TwoPhases(std::vector<float>& shown) {
    for (int phaseIndex = 0; phaseIndex < 2; ++phaseIndex) {
        RatioPhase phase(0.5f, TaskClock::Scaled);
        shown.push_back(-1.0f);
        while (phase.Advance()) {
            co_yield nullptr;
            shown.push_back(phase.Ratio());
        }
    }
}

TEST_F(RatioPhaseTest, PhasesInARowEachStartFromZero) {
    Frame(0.25, 0.25);
    std::vector<float> shown;
    Task task = Thread_TwoPhases(shown);
    int advances = 0;
    while (task.MoveNext()) {
        ++advances;
    }
    // The second phase starts in the advance in which the first one ends.
    EXPECT_EQ(shown, (std::vector<float>{-1, 0, 0.5f, -1, 0, 0.5f}));
    EXPECT_EQ(advances, 4);
}

}  // namespace
