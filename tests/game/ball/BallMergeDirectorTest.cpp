// Merge flights: 0.3 s into a moving target, a power-up at the landing, the success sound for
// the player's head, and a reset that drops everything in flight.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ball/BallWorld.h"
#include "look/CurveHolder.h"
#include "look/ObjectPool.h"

namespace {
class MergeFlight : public BallWorld {
protected:
    // The player chain [5] with a 4 that merged into its 4 head: the head is 5 now and the 4
    // flies into it, as a chain's merge hands it over.
    void SetUp() override {
        BallWorld::SetUp();
        player = MakeOwner(OwnerType::PLAYER);
        head = MakeBall(player, 4, {0.0f, 11.0f, 0.0f});
        flier = MakeBall(player, 4, {-2.3f, 11.0f, 0.0f});
        head->PowerUp();
        flier->SetMergeTarget(head);
    }

    bool InPool(const Ball* ball) const {
        return !ball->gameObject().activeSelf() &&
               ball->transform().parent() == &ObjectPool::_instance->transform();
    }
    bool Flying(const Ball* ball) const {
        const auto& list = BallMergeDirector::_mergeBall_List;
        return std::find(list.begin(), list.end(), ball) != list.end();
    }

    BallOwner* player = nullptr;
    Ball* head = nullptr;
    Ball* flier = nullptr;
};

TEST_F(MergeFlight, TheBallHangsUnderTheDirectorKeepingItsPlace) {
    BallMergeDirector::AddBallList({flier}, true);
    EXPECT_EQ(flier->transform().parent(), &BallMergeDirector::_instance->transform());
    EXPECT_EQ(flier->_transform->localPosition, Vector3(-2.3f, 11.0f, 0.0f));
    EXPECT_TRUE(Flying(flier));
    EXPECT_EQ(BallMergeDirector::_thread_List.Count(), 1u);
}

// The first frame only starts the timer; 18 frames of 1/60 s later the 0.3 s are up.
TEST_F(MergeFlight, AFlightLasts03SecondsAndEndsInTheTargetsPowerUp) {
    BallMergeDirector::AddBallList({flier}, true);
    for (int frame = 1; frame <= 18; ++frame) {
        Frame({head});
        EXPECT_TRUE(Flying(flier)) << frame;
    }
    EXPECT_FALSE(head->_thread_ScaleDirector.IsSet());
    EXPECT_LT(flier->_transform->localPosition.x, 0.0f);  // just short of the target
    Frame({head});
    EXPECT_FALSE(Flying(flier));
    EXPECT_TRUE(InPool(flier));
    EXPECT_TRUE(head->_thread_ScaleDirector.IsSet());
    EXPECT_TRUE(head->_thread_ColorDirector.IsSet());
    ASSERT_EQ(powerUps.size(), 1u);
    EXPECT_EQ(powerUps[0], head);
    EXPECT_EQ(Plays("success"), 1);
    EXPECT_EQ(BallMergeDirector::_thread_List.Count(), 0u);
}

// Each step blends from the start toward where the target is now, by the eased ratio the
// timer reached in the step before.
TEST_F(MergeFlight, TheFlightFollowsTheTargetAsItMoves) {
    BallMergeDirector::AddBallList({flier}, true);
    const Color startColor = flier->GetModelColor();
    Frame({head});
    float elapsed = 0.0f;
    for (int frame = 2; frame <= 10; ++frame) {
        head->_transform->localPosition += Vector3(0.0f, 0.24f, 0.0f);
        Frame({head});
        const float ratio = elapsed / BallMergeDirector::FlightTime;
        const float t = CurveHolder::_AcceleratedRising().Evaluate(ratio);
        const Vector3 expected =
            Vector3::Lerp({-2.3f, 11.0f, 0.0f}, head->_transform->localPosition, t);
        EXPECT_FLOAT_EQ(flier->_transform->localPosition.x, expected.x) << frame;
        EXPECT_FLOAT_EQ(flier->_transform->localPosition.y, expected.y) << frame;
        const Color color = Color::Lerp(startColor, head->GetModelColor(), t);
        EXPECT_FLOAT_EQ(flier->GetModelColor().g, color.g) << frame;
        elapsed += Time::deltaTime();
    }
}

// [5, 4, 4] -> [6]: the tail flies into the middle ball, which flies into the head; both land
// together, in list order.
TEST_F(MergeFlight, ACarryFliesBothBallsTogether) {
    Ball* tail = MakeBall(player, 4, {-4.6f, 11.0f, 0.0f});
    flier->_data->_power = 5;
    head->_data->_power = 6;
    tail->SetMergeTarget(flier);
    BallMergeDirector::AddBallList({tail, flier}, true);
    for (int frame = 1; frame <= 10; ++frame) {
        Frame({head});
    }
    EXPECT_GT(tail->_transform->localPosition.x, -4.6f);
    EXPECT_LT(tail->_transform->localPosition.x, flier->_transform->localPosition.x);
    for (int frame = 11; frame <= 19; ++frame) {
        Frame({head});
    }
    EXPECT_TRUE(InPool(tail));
    EXPECT_TRUE(InPool(flier));
    EXPECT_TRUE(head->_thread_ScaleDirector.IsSet());
    ASSERT_EQ(powerUps.size(), 1u);  // the middle ball's callback went with its chain
    EXPECT_EQ(Plays("success"), 1);
}

TEST_F(MergeFlight, OnlyAGrowthOfThePlayersHeadPlaysTheSuccessSound) {
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer);
        audio.played.clear();
        Ball* target = MakeBall(player, 3);
        Ball* ball = MakeBall(player, 3);
        ball->SetMergeTarget(target);
        BallMergeDirector::AddBallList({ball}, isPlayer);
        for (int frame = 0; frame < 19; ++frame) {
            Frame();
        }
        EXPECT_FALSE(Flying(ball));
        EXPECT_EQ(Plays("success"), isPlayer ? 1 : 0);
    }
}

TEST_F(MergeFlight, AResetDropsTheFlightWithoutPoweringUpTheTarget) {
    BallMergeDirector::AddBallList({flier}, true);
    for (int frame = 0; frame < 8; ++frame) {
        Frame({head});
    }
    BallMergeDirector::Reset();
    EXPECT_TRUE(InPool(flier));
    EXPECT_TRUE(BallMergeDirector::_mergeBall_List.empty());
    EXPECT_EQ(BallMergeDirector::_thread_List.Count(), 0u);
    for (int frame = 0; frame < 30; ++frame) {
        Frame({head});
    }
    EXPECT_FALSE(head->_thread_ScaleDirector.IsSet());
    EXPECT_TRUE(powerUps.empty());
    EXPECT_EQ(Plays("success"), 0);
}

TEST_F(MergeFlight, StoppedTimeHoldsTheFlight) {
    BallMergeDirector::AddBallList({flier}, true);
    for (int frame = 0; frame < 6; ++frame) {
        Frame({head});
    }
    Time::setTimeScale(0.0f);
    Frame({head});  // shows the ratio the timer reached in the last running frame
    const Vector3 held = flier->_transform->localPosition;
    for (int frame = 0; frame < 60; ++frame) {
        Frame({head});
    }
    Time::setTimeScale(1.0f);
    EXPECT_TRUE(Flying(flier));
    EXPECT_EQ(flier->_transform->localPosition, held);
}
}  // namespace
