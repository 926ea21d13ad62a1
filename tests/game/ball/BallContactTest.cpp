// Which ball of a touching pair reports the contact to its chain.
#include <gtest/gtest.h>

#include "engine/physics.h"
#include "game/ball/BallWorld.h"

namespace {
// Checks contact reports in two ways: by calling a ball's OnTriggerEnter directly, and by running
// the physics contact pass over placed balls. MakeBall gives each ball a callback that appends a
// (mine, other) pair to the fixture's triggers list, which the tests then read. Rounds within one
// test share that list, so it is cleared between them.
class BallContact : public BallWorld {};

enum class Chains { Different, Same, BothNone };

struct ReportCase {
    const char* name;
    Chains chains;
    int myPower;
    int otherPower;
    bool reports;
};

TEST_F(BallContact, OnlyTheLargerOrEqualBallOfAnotherChainReports) {
    const ReportCase cases[] = {
        {"larger", Chains::Different, 4, 3, true},
        {"equal", Chains::Different, 3, 3, true},
        {"smaller", Chains::Different, 2, 3, false},
        {"same chain", Chains::Same, 4, 3, false},
        {"both without owner", Chains::BothNone, 4, 3, false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        triggers.clear();
        BallOwner* mine = c.chains == Chains::BothNone ? nullptr : MakeOwner(OwnerType::PLAYER);
        // Same and BothNone both reuse mine, so the two owners compare equal; for BothNone both
        // are null, and 4 against 3 still must not report.
        BallOwner* theirs = c.chains == Chains::Different ? MakeOwner(OwnerType::HORIZONTAL) : mine;
        Ball* ball = MakeBall(mine, c.myPower);
        Ball* other = MakeBall(theirs, c.otherPower);
        ball->OnTriggerEnter(*other->_collider);
        ASSERT_EQ(triggers.size(), c.reports ? 1u : 0u);
        if (c.reports) {
            EXPECT_EQ(triggers[0].mine, ball);
            EXPECT_EQ(triggers[0].other, other);
        }
    }
}

TEST_F(BallContact, AColliderWithoutABallIsIgnored) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 4);
    auto* wall = GameObject::Create("Wall")->AddComponent<SphereCollider>();
    ball->OnTriggerEnter(*wall);
    EXPECT_TRUE(triggers.empty());
}

// Through the physics: the template's trigger is wired to the ball, equal balls of two chains
// both report, and a ball that left for a merge reports nothing.
TEST_F(BallContact, TheTemplatesTriggerReportsThroughThePhysics) {
    Ball* a = MakeBall(MakeOwner(OwnerType::PLAYER), 3, {0.0f, 0.0f, 0.0f});
    Ball* b = MakeBall(MakeOwner(OwnerType::HORIZONTAL), 3, {2.3f, 0.0f, 0.0f});
    Physics::RunContactPass();
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0].mine, a);
    EXPECT_EQ(triggers[1].mine, b);

    // a and b stay where they are, so the empty list below also requires that a lasting contact is
    // not reported again.
    triggers.clear();
    // With power 5 against 3, c would be the reporting side if it still belonged to its chain.
    Ball* c = MakeBall(MakeOwner(OwnerType::VERTICAL), 5, {-2.0f, 0.0f, 0.0f});
    c->SetMergeTarget(a);
    Physics::RunContactPass();
    EXPECT_TRUE(triggers.empty());
}

TEST_F(BallContact, SetMergeTargetDetachesTheBallFromItsChain) {
    BallOwner* owner = MakeOwner(OwnerType::PLAYER);
    Ball* target = MakeBall(owner, 5);
    Ball* ball = MakeBall(owner, 4);
    // Sets the scale director before the merge, so the last check can show that detaching leaves
    // it set.
    ball->Direct_PowerUp();
    ball->SetMergeTarget(target);
    EXPECT_EQ(ball->_owner, nullptr);
    EXPECT_EQ(ball->_mergeTarget, target);
    EXPECT_FALSE(ball->_callback_PowerUp);
    EXPECT_FALSE(ball->_callback_Trigger);
    EXPECT_FALSE(ball->_collider->enabled);
    EXPECT_FALSE(ball->_thread_ColorDirector.IsSet());
    EXPECT_TRUE(ball->_thread_ScaleDirector.IsSet());  // left in place, advanced by nobody
}
}  // namespace
