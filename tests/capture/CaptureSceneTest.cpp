// The capture scene's layout, keys and endless moves, driven frame by frame.
#include <iterator>
#include <string>
#include <vector>

#include "capture/CaptureRig.h"
#include "look/ColorSet.h"
#include "look/MaterialHolder.h"

namespace {
// The stage width in field units. The camera shows the same length as height, so the field's edges
// lie 30 units from the centre.
constexpr float kWidth = 60.0f;

// How one chain should look before any key: its powers are listed head first, and the position is
// that of the chain's own transform, not of its balls.
struct ChainStart {
    const char* name;
    OwnerType ownerType;
    std::vector<int> powers;
    Vector3 position;
};

// Must keep the order of Chains() in the rig (player, up, down, left, right), since the tests
// index both with the same number.
const ChainStart kStarts[] = {
    {"player", OwnerType::PLAYER, {40, 28, 20, 16, 8, 6, 4, 2}, {0.0f, -30.0f, 0.0f}},
    {"up", OwnerType::VERTICAL, {20, 12, 8, 4, 3, 2, 1}, {15.0f, -30.0f, 0.0f}},
    {"down", OwnerType::VERTICAL, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {-15.0f, 30.0f, 0.0f}},
    {"left", OwnerType::HORIZONTAL, {32, 4, 1}, {30.0f, 15.0f, 0.0f}},
    {"right", OwnerType::HORIZONTAL, {16, 12, 8, 4, 2, 1}, {-30.0f, -15.0f, 0.0f}},
};

// Stacked means that each ball sits at its chain's own origin in x and y. The comparison is exact,
// so even a tiny move shows.
void ExpectStacked(const SS_BallOwner& owner, const char* name) {
    for (const SS_Ball* ball : owner._ball_List) {
        EXPECT_EQ(ball->_transform->localPosition.x, 0.0f) << name << " power " << ball->_Power;
        EXPECT_EQ(ball->_transform->localPosition.y, 0.0f) << name << " power " << ball->_Power;
    }
}

std::vector<int> PowersOf(const SS_BallOwner& owner) {
    std::vector<int> powers;
    for (const SS_Ball* ball : owner._ball_List) {
        powers.push_back(ball->_Power);
    }
    return powers;
}
}  // namespace

TEST(CaptureGeometry, LevelSixteenValues) {
    EXPECT_EQ(SS_Main::_StageWidth_Default(), kWidth);
    EXPECT_NEAR(SS_Main::_BallSpeedPerFrame_Default(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(SS_Main::GetBallRadius_ByPower(1), 1.0f);
    EXPECT_FLOAT_EQ(SS_Main::GetBallRadius_ByPower(40), 4.9f);
    EXPECT_FLOAT_EQ(SS_Main::GetBallModelZ(1), -0.3f);
    EXPECT_NEAR(SS_Main::GetBallModelZ(40), -0.4147f, 1e-4f);
    EXPECT_NEAR(SS_Main::GetBallZGap(), -0.00294f, 1e-5f);
    // The depth blend is clamped: powers past the level's range stay at the front.
    EXPECT_FLOAT_EQ(SS_Main::GetBallModelZ(1000), -0.5f);
}

TEST_F(CaptureTest, ChainsStartStackedAtTheirPlacesInTheirColors) {
    const auto chains = Chains();
    for (size_t i = 0; i < chains.size(); ++i) {
        const ChainStart& start = kStarts[i];
        // Stops the test here on a missing chain, because the next checks dereference it.
        ASSERT_NE(chains[i], nullptr) << start.name;
        EXPECT_EQ(chains[i]->_ownerType, start.ownerType) << start.name;
        EXPECT_EQ(PowersOf(*chains[i]), start.powers) << start.name;
        EXPECT_EQ(chains[i]->_transform->localPosition, start.position) << start.name;
        EXPECT_EQ(chains[i]->_transform->parent(), &scene->transform()) << start.name;
        ExpectStacked(*chains[i], start.name);
        // Colored by type before any key: the pictures never show a chain in another's color.
        const Material* expected =
            start.ownerType == OwnerType::PLAYER     ? MaterialHolder::_Material_Player()
            : start.ownerType == OwnerType::VERTICAL ? MaterialHolder::_Material_PickUp()
                                                     : MaterialHolder::_Material_Enemy();
        EXPECT_EQ(chains[i]->_HeadBall()->_renderer_Model->sharedMaterial(), expected)
            << start.name;
    }
}

TEST_F(CaptureTest, HoldingNoKeyLeavesEveryChainStacked) {
    // Two seconds of frames: a chain that had set off by itself at 0.6 per step would be some 72
    // units away by now.
    RunFrames(120);
    const auto chains = Chains();
    for (size_t i = 0; i < chains.size(); ++i) {
        EXPECT_EQ(chains[i]->_transform->localPosition, kStarts[i].position) << kStarts[i].name;
        ExpectStacked(*chains[i], kStarts[i].name);
    }
}

TEST_F(CaptureTest, BallsShowNoNumbers) {
    for (const SS_BallOwner* owner : Chains()) {
        for (const SS_Ball* ball : owner->_ball_List) {
            // The number is hidden, yet its text and color are still filled in, as the next two
            // checks require.
            EXPECT_FALSE(ball->_textMesh->isVisible()) << ball->_Power;
            EXPECT_EQ(ball->_textMesh->text, std::to_string(ball->_Power));
            EXPECT_EQ(ball->_textMesh->color, ColorSet::_Color_TextWhite());
            EXPECT_TRUE(ball->_renderer_Model->isVisible()) << ball->_Power;
        }
    }
}

TEST_F(CaptureTest, BallsAreSizedAndLayeredByPower) {
    const SS_Ball* head = scene->_player->_HeadBall();
    // Power 40 has radius 4.9. The disc is scaled to the diameter, 9.8, the number to a tenth of
    // that, and the trail starts one radius wide and tapers to nothing.
    EXPECT_FLOAT_EQ(head->_transform_Model->localScale.x, 9.8f);
    EXPECT_FLOAT_EQ(head->_transform_TextMesh->localScale.x, 0.98f);
    EXPECT_FLOAT_EQ(head->_renderer_Trail->startWidth, 4.9f);
    EXPECT_EQ(head->_renderer_Trail->endWidth, 0.0f);
    EXPECT_EQ(head->_renderer_Trail->time, 1.0f);
    EXPECT_FLOAT_EQ(head->_transform_Model->localPosition.z, SS_Main::GetBallModelZ(40));
    // Half a gap puts the number just in front of its own disc and still behind the disc of the
    // next higher power: about -0.4162, between -0.4147 and -0.4176.
    EXPECT_FLOAT_EQ(head->_transform_TextMesh->localPosition.z,
                    SS_Main::GetBallModelZ(40) + SS_Main::GetBallZGap() * 0.5f);
}

TEST_F(CaptureTest, CameraShowsOneStageWidthOfHeight) {
    ASSERT_NE(scene->_camera, nullptr);
    // The orthographic size is half the visible height, so 30 shows all 60 units.
    EXPECT_EQ(scene->_camera->orthographicSize, kWidth / 2.0f);
    EXPECT_EQ(scene->_camera->backgroundColor, ColorSet::_Color_Background());
    EXPECT_EQ(Camera::main(), scene->_camera);
}

TEST_F(CaptureTest, AfterSpaceThePlayerChainLinesUpBelowItsHead) {
    Press(KeyCode::Space);  // the move is set in the frame's update
    RunFrames(1);           // and takes its first step in the next fixed step
    const std::vector<SS_Ball*>& balls = scene->_player->_ball_List;
    const Vector3 head = PositionOf(balls[0]);
    EXPECT_NEAR(head.y, SS_Main::_BallSpeedPerFrame_Default(), 1e-6f);
    EXPECT_EQ(head.x, 0.0f);
    // Centre to centre, powers 40 and 28 lie 4.9 + 3.7 + 0.1 = 8.7 apart. The first step already
    // puts the whole chain in line; the balls do not spread out gradually.
    EXPECT_NEAR(head.y - PositionOf(balls[1]).y, 8.7f, 1e-5f);
    for (size_t i = 1; i < balls.size(); ++i) {
        // The distance between the centres less both radii leaves the free space between
        // neighbouring discs.
        const float gap = PositionOf(balls[i - 1]).y - PositionOf(balls[i]).y -
                          SS_Main::GetBallRadius_ByPower(balls[i - 1]->_Power) -
                          SS_Main::GetBallRadius_ByPower(balls[i]->_Power);
        EXPECT_NEAR(gap, 0.1f, 1e-5f) << "ball " << i;
        EXPECT_EQ(PositionOf(balls[i]).x, 0.0f) << "ball " << i;
    }
    // Only the player moved.
    for (size_t i = 1; i < Chains().size(); ++i) {
        ExpectStacked(*Chains()[i], kStarts[i].name);
    }
}

// Each chain key sends its chain off in its own direction, one step per fixed step, for good.
TEST_F(CaptureTest, ArrowsMoveTheirChainsForGood) {
    // The chain is named by a pointer to member, so one table can pair each key with its field of
    // SS_Main.
    struct Case {
        KeyCode key;
        SS_BallOwner* SS_Main::*owner;
        Vector3 dir;
    };
    const Case cases[] = {
        {KeyCode::UpArrow, &SS_Main::_ballOwner_MoveUp, Vector3::up()},
        {KeyCode::DownArrow, &SS_Main::_ballOwner_MoveDown, Vector3::down()},
        {KeyCode::LeftArrow, &SS_Main::_ballOwner_MoveLeft, Vector3::left()},
        {KeyCode::RightArrow, &SS_Main::_ballOwner_MoveRight, Vector3::right()},
    };
    for (const Case& c : cases) {
        // Each press runs a frame of its own, so the chains set off one frame apart and end with
        // different step counts.
        Press(c.key);
    }
    constexpr int kSteps = 200;
    RunFrames(kSteps);
    const float speed = SS_Main::_BallSpeedPerFrame_Default();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const SS_BallOwner& owner = *(scene->*c.owner);
        // The first key went down four frames before the last; each moved from the next step.
        const float steps = static_cast<float>(kSteps + std::size(cases) - 1 - i);
        const Vector3 head = PositionOf(owner._HeadBall());
        // The up chain (i = 0) makes 200 + 4 - 1 - 0 = 203 steps and its head reaches y = 121.8;
        // the right chain (i = 3) makes 200 and reaches x = 120. Both are far beyond the 60-unit
        // field, so the edge does not stop them. The tolerance leaves room for float rounding over
        // that distance.
        EXPECT_NEAR(head.x, c.dir.x * speed * steps, 2e-3f) << i;
        EXPECT_NEAR(head.y, c.dir.y * speed * steps, 2e-3f) << i;
        const Vector3 second = PositionOf(owner._ball_List[1]);
        const float spacing = SS_Main::GetBallRadius_ByPower(owner._ball_List[0]->_Power) +
                              SS_Main::GetBallRadius_ByPower(owner._ball_List[1]->_Power) + 0.1f;
        // Head minus second ball points along the move, so the second ball trails behind. For the
        // left chain, powers 32 and 4 give 4.1 + 1.3 + 0.1 = 5.5, hence a difference of -5.5 in x.
        EXPECT_NEAR((head - second).x, c.dir.x * spacing, 1e-4f) << i;
        EXPECT_NEAR((head - second).y, c.dir.y * spacing, 1e-4f) << i;
    }
    ExpectStacked(*scene->_player, "player");
}

TEST_F(CaptureTest, PressingAgainRestartsFromWhereTheChainIs) {
    Press(KeyCode::Space);
    RunFrames(9);
    const float before = PositionOf(scene->_player->_HeadBall()).y;
    Press(KeyCode::Space);  // this frame's step still runs the old move
    RunFrames(1);
    const float speed = SS_Main::_BallSpeedPerFrame_Default();
    // After nine steps the head is at 5.4. The second press's frame takes it to 6.0 and the
    // restarted move to 6.6, two steps on; a restart from the chain's origin would leave it at
    // 0.6.
    EXPECT_NEAR(PositionOf(scene->_player->_HeadBall()).y, before + 2.0f * speed, 1e-5f);
}

TEST_F(CaptureTest, BandsStartFullWidthAndOpaqueOnTheirEdges) {
    struct Case {
        MoveDirection dir;
        Vector3 position;
        float angle;
        Material* (*material)();
    };
    // Listed in the order of Bands(): up, down, left, right. Each angle turns the band's local x
    // axis inward from its edge: 0 points right from the left edge, 270 points down from the top.
    // The depth of 0.1 puts the bands behind the discs, whose depths are negative.
    const Case cases[] = {
        {MoveDirection::UP,
         {0.0f, 30.0f, 0.1f},
         270.0f,
         &MaterialHolder::_Material_CreateEffect_PickUp},
        {MoveDirection::DOWN,
         {0.0f, -30.0f, 0.1f},
         90.0f,
         &MaterialHolder::_Material_CreateEffect_PickUp},
        {MoveDirection::LEFT,
         {-30.0f, 0.0f, 0.1f},
         0.0f,
         &MaterialHolder::_Material_CreateEffect_Enemy},
        {MoveDirection::RIGHT,
         {30.0f, 0.0f, 0.1f},
         180.0f,
         &MaterialHolder::_Material_CreateEffect_Enemy},
    };
    EXPECT_EQ(scene->_effectScaleRatio, 4.0f);
    EXPECT_EQ(scene->_effectAlphaRatio, 1.0f);
    const auto bands = Bands();
    for (size_t i = 0; i < bands.size(); ++i) {
        const SS_CreateEffect& band = *bands[i];
        EXPECT_EQ(band._dir, cases[i].dir);
        // The x scale is 12 times the scale ratio, 4 at the start; y spans the whole 60-unit edge.
        EXPECT_FLOAT_EQ(band._transform->localScale.x, 48.0f) << i;
        EXPECT_FLOAT_EQ(band._transform->localScale.y, 60.0f) << i;
        EXPECT_EQ(band._transform->localScale.z, 0.0f) << i;
        EXPECT_EQ(band._transform->localPosition, cases[i].position) << i;
        EXPECT_EQ(band._transform->localEulerAngles.z, cases[i].angle) << i;
        // The band's own copy carries the alpha; the shared material is left as it was.
        const Material* shared = cases[i].material();
        ASSERT_EQ(band._renderer_Model->sharedMaterial(), shared) << i;
        const Color drawn = band._renderer_Model->drawnMaterial()->color;
        EXPECT_EQ(drawn, Color(shared->color.r, shared->color.g, shared->color.b, 1.0f)) << i;
        EXPECT_TRUE(band._renderer_Model->isVisible()) << i;
    }
}

TEST_F(CaptureTest, FortyPressesOfJThinTheBandsAwayAndMoreMirrorThem) {
    Press(KeyCode::J, 40);
    // Forty steps of 0.1 take the ratio from 4 to 0. The check allows a tolerance because 0.1 has
    // no exact float form and the steps can leave a small remainder.
    EXPECT_NEAR(scene->_effectScaleRatio, 0.0f, 1e-5f);
    for (const SS_CreateEffect* band : Bands()) {
        EXPECT_NEAR(band->_transform->localScale.x, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(band->_transform->localScale.y, kWidth);
    }
    Press(KeyCode::J);
    for (const SS_CreateEffect* band : Bands()) {
        // One press more makes the ratio -0.1 and the scale 12 * -0.1 = -1.2; the negative sign
        // flips the band over.
        EXPECT_NEAR(band->_transform->localScale.x, -1.2f, 1e-3f);
    }
}

// A key, how often it is pressed, and both ratios expected afterwards; the ratio that the key does
// not drive is listed at its starting value.
struct BandKeyCase {
    KeyCode key;
    int presses;
    float scaleRatio;
    float alphaRatio;
};

// Joins the capture fixture to a parameter; each case gets a newly built scene, so presses do not
// add up across cases.
class CaptureBandKeyTest : public CaptureTest, public ::testing::WithParamInterface<BandKeyCase> {};

// Each band key steps its own value, leaves the other alone, and knows no bounds.
TEST_P(CaptureBandKeyTest, StepsItsValueWithoutBounds) {
    const BandKeyCase& c = GetParam();
    Press(c.key, c.presses);
    EXPECT_NEAR(scene->_effectScaleRatio, c.scaleRatio, 1e-5f);
    EXPECT_NEAR(scene->_effectAlphaRatio, c.alphaRatio, 1e-5f);
    for (const SS_CreateEffect* band : Bands()) {
        EXPECT_NEAR(band->_transform->localScale.x, 12.0f * c.scaleRatio, 1e-3f);
        // The alpha reaches the drawn material unclamped: the K case expects -0.5 here too.
        EXPECT_NEAR(band->_renderer_Model->drawnMaterial()->color.a, c.alphaRatio, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, CaptureBandKeyTest,
                         ::testing::Values(BandKeyCase{KeyCode::U, 3, 4.3f, 1.0f},
                                           BandKeyCase{KeyCode::J, 2, 3.8f, 1.0f},
                                           BandKeyCase{KeyCode::I, 4, 4.0f, 1.2f},
                                           BandKeyCase{KeyCode::K, 30, 4.0f, -0.5f}));
