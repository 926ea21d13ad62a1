// What a ball shows: its number at the size and depth of its power, its shadows, and the
// materials of its chain.
#include <gtest/gtest.h>

#include "game/LevelScope.h"
#include "game/ball/BallWorld.h"
#include "look/LogCapture.h"

namespace {
// Makes balls of a chosen power and chain and reads the outcome straight from their transforms,
// label, renderers and collider. `playerPower` is a shared input: the fixture offers it to
// InGame_Imp as the source of the player's power, and enemy colors depend on it. Several tests
// then change one thing, such as the level, the power or the record, and check what follows at
// once and what waits for a refresh or an animation.
class BallLook : public BallWorld {};

struct SizeCase {
    int power;
    const char* label;
    float radius;
};

TEST_F(BallLook, ShowsItsPowerAtTheRadiusOfItsPower) {
    // The radius starts at 1.0 for power 1 and gains 0.1 per further power: 11 gives 1.0 + 10 *
    // 0.1 = 2.0, and 100 gives 10.9.
    const SizeCase cases[] = {
        {1, "1", 1.0f}, {3, "3", 1.2f}, {11, "11", 2.0f}, {100, "100", 10.9f}};
    BallOwner* owner = MakeOwner(OwnerType::PLAYER);
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.power);
        Ball* ball = MakeBall(owner, c.power);
        EXPECT_EQ(ball->_textMesh->text, c.label);
        // The model is scaled by the diameter while the collider takes the radius, so power 3
        // gives 2.4 here and 1.2 there.
        EXPECT_FLOAT_EQ(ball->_transform_Model->localScale.x, 2.0f * c.radius);
        EXPECT_FLOAT_EQ(ball->_transform_Model->localScale.y, 2.0f * c.radius);
        EXPECT_FLOAT_EQ(ball->_collider->radius, c.radius);
        EXPECT_FLOAT_EQ(ball->_transform_TextMesh->localScale.x, 0.2f * c.radius);
        EXPECT_EQ(ball->_transform_Model_Shadow->localScale, ball->_transform_Model->localScale);
        for (const TrailRenderer* trail : {ball->_renderer_Trail, ball->_renderer_Trail_Shadow}) {
            EXPECT_FLOAT_EQ(trail->startWidth, c.radius);
            EXPECT_EQ(trail->endWidth, 0.0f);
            EXPECT_EQ(trail->time, 1.0f);
        }
    }
}

TEST_F(BallLook, PowerThreeIsAtDepthWithItsLabelInFrontAndItsShadowsOffset) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 3, {4.0f, -2.0f, 0.0f});
    EXPECT_EQ(ball->_transform->localPosition, Vector3(4.0f, -2.0f, 0.0f));
    EXPECT_FLOAT_EQ(ball->_transform_Model->localPosition.z, -0.35f);
    // The label lies 0.0125 in front of its disc, half the 0.025 step from power 3 to power 4
    // (-0.35 to -0.375). It thus covers its own disc but stays behind that of a ball one power
    // larger.
    EXPECT_FLOAT_EQ(ball->_transform_TextMesh->localPosition.z, -0.3625f);
    // The offset holds no part of the ball's place at (4, -2). Positive depths put both shadows
    // behind the disc, the trail's farthest back.
    const Vector3 shadow = ball->_transform_Model_Shadow->localPosition;
    EXPECT_FLOAT_EQ(shadow.x, -0.12f);
    EXPECT_FLOAT_EQ(shadow.y, -0.24f);
    EXPECT_FLOAT_EQ(shadow.z, 0.1f);
    EXPECT_FLOAT_EQ(ball->_transform_Trail_Shadow->localPosition.z, 0.2f);
}

TEST_F(BallLook, ShadowsKeepTheOffsetOfTheirLastRefresh) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 1);
    LevelScope level(4);
    EXPECT_FLOAT_EQ(ball->_transform_Model_Shadow->localPosition.x, -0.12f);
    // Level 4 makes the offset 1.3 times as large: -0.12 becomes -0.156 and -0.24 becomes -0.312.
    // A change of level does not reach existing balls by itself, so they need this call.
    ball->Refresh_ShadowPosition();
    EXPECT_FLOAT_EQ(ball->_transform_Model_Shadow->localPosition.x, -0.156f);
    EXPECT_FLOAT_EQ(ball->_transform_Trail_Shadow->localPosition.y, -0.312f);
}

TEST_F(BallLook, PowerUpWithoutItsAnimationChangesLabelAndDepthButNotSize) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 3);
    ball->PowerUp();
    EXPECT_EQ(ball->_Power(), 4);
    EXPECT_EQ(ball->_textMesh->text, "4");
    EXPECT_FLOAT_EQ(ball->_transform_Model->localPosition.z, -0.375f);
    // Still the radius of power 3, where power 4 would have 1.3. Growing is left to the scale
    // animation.
    EXPECT_FLOAT_EQ(Radius(ball), 1.2f);
}

struct ColorCase {
    OwnerType type;
    int power;
    int playerPower;
    Material* (*disc)();
    Material* (*trail)();
};

TEST_F(BallLook, ColorsByChainAndAgainstThePlayersPower) {
    // Horizontal and boss chains show the boss color only on balls larger than the player: 5
    // against 4 does, 5 against 5 does not. Being in a BOSS chain is not enough, as 1 against 1
    // shows, and a vertical chain keeps the pick-up color even at 9 against 1.
    const ColorCase cases[] = {
        {OwnerType::PLAYER, 5, 1, &MaterialHolder::_Material_Player,
         &MaterialHolder::_Material_Trail_Player},
        {OwnerType::HORIZONTAL, 5, 4, &MaterialHolder::_Material_Boss,
         &MaterialHolder::_Material_Trail_Boss},
        {OwnerType::HORIZONTAL, 5, 5, &MaterialHolder::_Material_Enemy,
         &MaterialHolder::_Material_Trail_Enemy},
        {OwnerType::BOSS, 2, 1, &MaterialHolder::_Material_Boss,
         &MaterialHolder::_Material_Trail_Boss},
        {OwnerType::BOSS, 1, 1, &MaterialHolder::_Material_Enemy,
         &MaterialHolder::_Material_Trail_Enemy},
        {OwnerType::VERTICAL, 9, 1, &MaterialHolder::_Material_PickUp,
         &MaterialHolder::_Material_Trail_PickUp},
    };
    for (const ColorCase& c : cases) {
        // Packs the case into one number whose last two digits are the ball's and the player's
        // power, so 5 against 4 ends in 54. Both must stay below 10 for that.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.power * 10 + c.playerPower);
        // Has to be set before MakeBall, because the materials are chosen while the ball is set
        // up.
        playerPower = c.playerPower;
        Ball* ball = MakeBall(MakeOwner(c.type), c.power);
        EXPECT_EQ(ball->_renderer_Model->sharedMaterial(), c.disc());
        EXPECT_EQ(ball->_renderer_Trail->sharedMaterial(), c.trail());
        EXPECT_EQ(ball->_renderer_Model_Shadow->sharedMaterial(),
                  MaterialHolder::_Material_Ball_Shadow());
        EXPECT_EQ(ball->_renderer_Trail_Shadow->sharedMaterial(),
                  MaterialHolder::_Material_Trail_Shadow());
    }
}

TEST_F(BallLook, AnEnemyTurnsFromBossColorToEnemyColorWhenThePlayerCatchesUp) {
    playerPower = 4;
    Ball* ball = MakeBall(MakeOwner(OwnerType::HORIZONTAL), 5);
    EXPECT_EQ(ball->_renderer_Model->drawnMaterial()->color, ColorSet::_Color_Boss());
    playerPower = 5;
    // The player's power is pulled through a function, so changing the variable notifies no ball.
    // This call compares again, now 5 against 5.
    ball->Refresh_Color();
    EXPECT_EQ(ball->_renderer_Model->drawnMaterial()->color, ColorSet::_Color_Enemy());
}

TEST_F(BallLook, ABallWithoutOwnerHasNoMaterials) {
    Ball* ball = MakeBall(nullptr, 2);
    // Without an owner there is no chain to choose a color by, so callers of both getters must
    // expect null.
    EXPECT_EQ(ball->GetEndMaterial(), nullptr);
    EXPECT_EQ(ball->GetTrailMaterial(), nullptr);
}

// A pooled ball comes back clean: no tasks, no owner, trails cleared, at its new record.
TEST_F(BallLook, InitializeResetsAReusedBall) {
    BallOwner* owner = MakeOwner(OwnerType::PLAYER);
    Ball* ball = MakeBall(owner, 2);
    // Gives the trail a point, otherwise the count of 0 below would hold without any clearing.
    ball->_renderer_Trail->Sample(0.0f);
    ball->Direct_PowerUp();
    // The merge disables the collider and leaves the scale animation set, so Initialize has both
    // to undo.
    ball->SetMergeTarget(MakeBall(owner, 3));
    ball->Initialize(std::make_shared<BallData>(6, Vector3(1.0f, 2.0f, 0.0f)));
    EXPECT_FALSE(ball->_thread_ScaleDirector.IsSet());
    EXPECT_FALSE(ball->_thread_ColorDirector.IsSet());
    // A reused ball has no chain after Initialize, so SetOwner must follow it, the order MakeBall
    // keeps.
    EXPECT_EQ(ball->_owner, nullptr);
    EXPECT_EQ(ball->_mergeTarget, nullptr);
    EXPECT_TRUE(ball->_collider->enabled);
    EXPECT_EQ(ball->_renderer_Trail->pointCount(), 0);
    EXPECT_EQ(ball->_renderer_Trail->time, 1.0f);
    EXPECT_EQ(ball->_transform->localPosition, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(ball->_textMesh->color, ColorSet::_Color_TextWhite());
}

TEST_F(BallLook, ANullRecordIsReplacedAndLogged) {
    Ball* ball = MakeBall(nullptr, 2);
    // Starts after MakeBall, so the single entry expected below comes from the null record. The
    // ball had power 2 before, so reading 1 shows that its old record was not kept.
    LogCapture log;
    ball->Initialize(nullptr);
    ASSERT_NE(ball->_data, nullptr);
    EXPECT_EQ(ball->_Power(), 1);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, LogLevel::Error);
}

TEST_F(BallLook, TheRecordFollowsTheRootAtEveryFixedStep) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::BOSS), 2);
    ball->_transform->localPosition = Vector3(3.5f, -1.25f, 0.0f);
    // The place is copied from the transform to the record, so after a move `_Position` is up to
    // date only once this step has run.
    ball->FixedMoveNext();
    EXPECT_EQ(ball->_Position(), Vector3(3.5f, -1.25f, 0.0f));
}

TEST_F(BallLook, DeActivateTrailClearsBothTrails) {
    Ball* ball = MakeBall(MakeOwner(OwnerType::PLAYER), 2);
    ball->_renderer_Trail->Sample(0.0f);
    ball->_renderer_Trail_Shadow->Sample(0.0f);
    ball->DeActivateTrail();
    EXPECT_EQ(ball->_renderer_Trail->pointCount(), 0);
    EXPECT_EQ(ball->_renderer_Trail_Shadow->pointCount(), 0);
    // The lifetime drops to 0 along with the points, so a ball used again needs its 1.0 back
    // before it can show a trail.
    EXPECT_EQ(ball->_renderer_Trail->time, 0.0f);
}
}  // namespace
