// The ball's own animations: the power-up swell and flash, and the color blend after a change
// of chain. Frames are 1/60 s; a task's first advance only starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/ball/BallWorld.h"
#include "look/ColorUtil.h"

namespace {
class BallAnimation : public BallWorld {
protected:
    // Runs frames until the size task ends (or a limit); the radius after each frame.
    std::vector<float> RunSwell(Ball* ball, int limit = 60) {
        std::vector<float> radii;
        while (ball->_thread_ScaleDirector.IsSet() && static_cast<int>(radii.size()) < limit) {
            Frame({ball});
            radii.push_back(Radius(ball));
        }
        return radii;
    }
};

// 4 -> 5: radius 1.3 -> 1.4, peak 2.1. The peak is set in the step that reaches 0.05 s and is
// at once eased toward the end in that same step, so the largest radius drawn is just under it.
TEST_F(BallAnimation, ThePowerUpSwellsToOneAndAHalfTimesThenSettles) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 4);
    ball->PowerUp();
    ball->Direct_PowerUp();
    std::vector<float> triggerRadii;
    std::vector<float> radii;
    while (ball->_thread_ScaleDirector.IsSet() && radii.size() < 60) {
        Frame({ball});
        radii.push_back(Radius(ball));
        triggerRadii.push_back(ball->_collider->radius);
    }
    ASSERT_EQ(radii.size(), 22u);  // 0.35 s after the first advance
    EXPECT_FLOAT_EQ(radii.front(), 1.3f);
    const auto peak = std::max_element(radii.begin(), radii.end());
    EXPECT_EQ(peak - radii.begin(), 3);  // the step that reaches 0.05 s
    EXPECT_GT(*peak, 1.5f * 1.4f * 0.98f);
    EXPECT_LE(*peak, 1.5f * 1.4f);
    EXPECT_TRUE(std::is_sorted(radii.begin(), peak + 1));
    EXPECT_TRUE(std::is_sorted(peak, radii.end(), std::greater<float>()));
    EXPECT_FLOAT_EQ(radii.back(), 1.4f);
    // The trigger has the final radius from the start.
    EXPECT_TRUE(
        std::all_of(triggerRadii.begin(), triggerRadii.end(), [](float r) { return r == 1.4f; }));
}

// Every step of the swell, exactly: the rise eases out over the elapsed time / 0.05 s, the
// settle eases in over the whole elapsed time / 0.3 s (not the float difference 0.35 - 0.05,
// which is a different number).
TEST_F(BallAnimation, TheSwellFollowsItsTimelineStepByStep) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 4);
    ball->PowerUp();
    ball->Direct_PowerUp();
    const float start = InGame_Imp::GetBallRadius_ByPower(4);
    const float end = InGame_Imp::GetBallRadius_ByPower(5);
    const float peak = 1.5f * end;
    float elapsed = 0.0f;
    for (int step = 0; ball->_thread_ScaleDirector.IsSet() && step < 60; ++step) {
        Frame({ball});
        if (step > 0) {
            elapsed += Time::deltaTime();
        }
        if (elapsed < 0.05f) {
            const float t = CurveHolder::_DeAcceleratedRising().Evaluate(elapsed / 0.05f);
            ASSERT_EQ(Radius(ball), Mathf::Lerp(start, peak, t)) << "step " << step;
        } else if (elapsed < 0.35f) {
            const float t = CurveHolder::_AcceleratedRising().Evaluate(elapsed / 0.3f);
            ASSERT_EQ(Radius(ball), Mathf::Lerp(peak, end, t)) << "step " << step;
        } else {
            ASSERT_EQ(Radius(ball), end) << "step " << step;
        }
    }
    EXPECT_FALSE(ball->_thread_ScaleDirector.IsSet());
}

// The second swell starts from the size the first had reached and ends at the radius of the
// power at its first step, even if the power rises later; the trigger follows the power.
TEST_F(BallAnimation, ASecondPowerUpRestartsFromThePresentSizeAndEndsAtItsOwnPower) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 2);
    ball->PowerUp();
    ball->Direct_PowerUp();
    for (int i = 0; i < 5; ++i) {
        Frame({ball});
    }
    const float midSwell = Radius(ball);
    ball->Direct_PowerUp();
    Frame({ball});
    EXPECT_FLOAT_EQ(Radius(ball), midSwell);
    ball->PowerUp();
    RunSwell(ball);
    EXPECT_FLOAT_EQ(Radius(ball), 1.2f);
    EXPECT_FLOAT_EQ(ball->_collider->radius, 1.3f);
}

TEST_F(BallAnimation, RefreshScaleWaitsForTheSwell) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 2);
    ball->Direct_PowerUp();
    Frame({ball});
    Frame({ball});
    const float during = Radius(ball);
    ball->Refresh_Scale();
    EXPECT_EQ(Radius(ball), during);
}

// The flash peaks at the midway color relit to 0.9 and ends on the shared player material,
// touching only the ball's own copy on the way.
TEST_F(BallAnimation, TheFlashRecolorsOnlyTheBallsOwnCopy) {
    BallOwner* owner = MakeOwner(OwnerType::PLAYER);
    Ball* ball = MakeBall(owner, 3);
    Ball* neighbour = MakeBall(owner, 2);
    const Color player = ColorSet::_Color_Player();
    ball->Direct_PowerUp();
    Color brightest = player;
    while (ball->_thread_ColorDirector.IsSet()) {
        Frame({ball, neighbour});
        const Color c = ball->_renderer_Model->drawnMaterial()->color;
        if (c.r + c.g + c.b > brightest.r + brightest.g + brightest.b) {
            brightest = c;
        }
        EXPECT_EQ(MaterialHolder::_Material_Player()->color, player);
        EXPECT_EQ(neighbour->_renderer_Model->drawnMaterial()->color, player);
    }
    const Color peak = ColorUtil::ModifyIllumination(player, 0.9f);
    EXPECT_NEAR(brightest.g, peak.g, 0.02f);
    EXPECT_EQ(ball->_renderer_Model->sharedMaterial(), MaterialHolder::_Material_Player());
    EXPECT_FALSE(ball->_renderer_Model->hasOwnMaterial());
}

// A pick-up ball taken by the player blends toward the player color over 0.4 s; each step
// moves the copy the step's fraction of the remaining way, and the end assigns the materials
// current then.
TEST_F(BallAnimation, TheColorBlendMovesTheCopyAndEndsOnTheSharedMaterials) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::VERTICAL), 3);
    Ball* other = MakeBall(MakeOwner(OwnerType::VERTICAL), 2);
    BallOwner* player = MakeOwner(OwnerType::PLAYER);
    const Color pickUp = ColorSet::_Color_PickUp();
    ball->ChangeMaterial(OwnerType::PLAYER);
    ball->SetOwner(player, nullptr, nullptr);
    EXPECT_EQ(ball->_renderer_Model->sharedMaterial(), MaterialHolder::_Material_PickUp());

    Frame({ball});
    EXPECT_EQ(ball->GetModelColor(), pickUp);  // the first step leaves the color as it is
    Frame({ball});
    const Color once = Color::Lerp(pickUp, ColorSet::_Color_Player(), Time::deltaTime() / 0.4f);
    EXPECT_FLOAT_EQ(ball->GetModelColor().r, once.r);
    EXPECT_FLOAT_EQ(ball->GetModelColor().b, once.b);

    ball->Refresh_Color();  // changes nothing while the blend runs
    EXPECT_TRUE(ball->_renderer_Model->hasOwnMaterial());
    int frames = 2;
    while (ball->_thread_ColorDirector.IsSet()) {
        Frame({ball});
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(MaterialHolder::_Material_PickUp()->color, pickUp);
    EXPECT_EQ(MaterialHolder::_Material_Trail_PickUp()->color, pickUp);
    EXPECT_EQ(other->_renderer_Model->drawnMaterial()->color, pickUp);
    EXPECT_EQ(ball->_renderer_Model->sharedMaterial(), MaterialHolder::_Material_Player());
    EXPECT_EQ(ball->_renderer_Trail->sharedMaterial(), MaterialHolder::_Material_Trail_Player());
}

// An enemy whose color class changes during the blend ends on the materials of that moment.
TEST_F(BallAnimation, TheBlendEndsOnTheMaterialsCurrentAtItsEnd) {
    playerPower = 1;
    Ball* ball = MakeBall(MakeOwner(OwnerType::VERTICAL), 3);
    ball->ChangeMaterial(OwnerType::HORIZONTAL);
    ball->SetOwner(MakeOwner(OwnerType::HORIZONTAL), nullptr, nullptr);
    Frame({ball});
    playerPower = 3;
    while (ball->_thread_ColorDirector.IsSet()) {
        Frame({ball});
    }
    EXPECT_EQ(ball->_renderer_Model->sharedMaterial(), MaterialHolder::_Material_Enemy());
    EXPECT_EQ(ball->_renderer_Trail->sharedMaterial(), MaterialHolder::_Material_Trail_Enemy());
}

TEST_F(BallAnimation, DirectPowerUpReportsToTheOwnerAtOnce) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 3);
    ball->Direct_PowerUp();
    ASSERT_EQ(powerUps.size(), 1u);
    EXPECT_EQ(powerUps[0], ball);
}

TEST_F(BallAnimation, StoppedTimeHoldsTheSwell) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 3);
    ball->Direct_PowerUp();
    Frame({ball});
    Frame({ball});
    const float held = Radius(ball);
    Time::setTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) {
        Frame({ball});
    }
    EXPECT_EQ(Radius(ball), held);
    EXPECT_TRUE(ball->_thread_ScaleDirector.IsSet());
    Time::setTimeScale(1.0f);
}
}  // namespace
