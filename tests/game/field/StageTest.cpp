// The field frame and the spawn warnings: where the lines lie and how they stretch, and the
// one-second life of a warning from the pool and back.
#include <gtest/gtest.h>

#include <vector>

#include "game/CreateEffect.h"
#include "game/LevelScope.h"
#include "game/Stage.h"
#include "game/field/FieldWorld.h"
#include "look/LogCapture.h"
#include "look/MaterialHolder.h"
#include "persistence/PlayerSettings.h"
#include "scene/StageTemplate.h"

namespace {
// Reduced motion for one test; the settings are kept in memory (the test has no save folder).
struct ReducedMotion {
    ReducedMotion() { PlayerSettings::Set_ReducedMotion(true); }
    ~ReducedMotion() { PlayerSettings::Set_ReducedMotion(false); }
};

// Each test builds a Stage on top of the pooled materials, colors and curves from FieldWorld, then
// drives it by hand. Frame sets the length of the step, Direct_Create adds a warning to the
// stage's list, and MoveNext ages the warnings by that step. The checks read the stage's
// transforms, its list and the pool's standby count, so a warning can be followed from the pool to
// the edge and back. Elapsed time is the sum of the frames after the one in which a warning was
// made.
class StageTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        stage = BuildStage();
        stage->Initialize();
    }

    // A frame in whose fixed step a warning is made: the frame's update gives it its first
    // advance, which shows the band at scale 0, and advances the older ones.
    CreateEffect* Show(MoveDirection direction, double frameSeconds = 0.0) {
        // The frame comes before Direct_Create, so its length ages only the warnings already in
        // the list. The new one is the last entry, which holds only while the pool can supply one.
        Frame(frameSeconds);
        stage->Direct_Create(direction);
        CreateEffect* effect = stage->_createEffect_List.back();
        stage->MoveNext();
        return effect;
    }
    void Advance(double seconds) {
        Frame(seconds);
        stage->MoveNext();
    }
    // Reads the material actually drawn, because the fade never reaches the shared one, whose
    // alpha stays 1.
    static float Alpha(const CreateEffect* effect) {
        return effect->_renderer_Model->drawnMaterial()->color.a;
    }
    Stage* stage = nullptr;
};

struct LineCase {
    const char* name;
    // A pointer to member lets the table be built before any Stage exists; each test applies it to
    // its own stage.
    Transform* Stage::*line;
    Vector3 scale;
    Vector3 position;
};

// Lines are 0.1 thick and centered half of that outside the 24 x 19.8 field: 19.8 / 2 + 0.05 =
// 9.95 and 24 / 2 + 0.05 = 12.05. The side lines are 19.8 + 2 * 0.1 = 20 long, so they also close
// the corners.
const LineCase kLineCases[] = {
    {"up", &Stage::_transform_Line_Up, {24.0f, 0.1f, 0.0f}, {0.0f, 9.95f, 0.0f}},
    {"down", &Stage::_transform_Line_Down, {24.0f, 0.1f, 0.0f}, {0.0f, -9.95f, 0.0f}},
    {"left", &Stage::_transform_Line_Left, {0.1f, 20.0f, 0.0f}, {-12.05f, 0.0f, 0.0f}},
    {"right", &Stage::_transform_Line_Right, {0.1f, 20.0f, 0.0f}, {12.05f, 0.0f, 0.0f}},
};

TEST_F(StageTest, LinesFrameTheDefaultFieldFromOutside) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        const Transform* line = stage->*c.line;
        ExpectVector(line->localScale, c.scale);
        ExpectVector(line->localPosition, c.position);
        EXPECT_EQ(line->parent(), stage->_transform_LineHolder);
        const auto* renderer = line->gameObject().GetComponent<Renderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sharedMaterial(), MaterialHolder::_Material_Line());
    }
}

// At level 4 the field is 31.2 x 25.74: scaled by 1.3 the frame still sits just outside it.
TEST_F(StageTest, ScaleRatioStretchesTheFrameToTheCurrentField) {
    // The level must stay in scope to the end, as the _Current() sizes below depend on it.
    const LevelScope level(4);
    stage->SetScaleRatio(1.3f);
    EXPECT_EQ(stage->_currentScaleRatio, 1.3f);
    ExpectVector(stage->_transform_LineHolder->localScale, {1.3f, 1.3f, 1.3f});

    const float top = stage->_transform_Line_Up->position().y;
    const float right = stage->_transform_Line_Right->position().x;
    EXPECT_NEAR(top, 9.95f * 1.3f, 1e-5f);
    EXPECT_NEAR(right, 12.05f * 1.3f, 1e-5f);
    // The line thickens with the holder's scale, so half of the current width is taken off to
    // reach its inner side: 9.95 * 1.3 - 0.065 = 12.87, half of 25.74.
    const float halfLine = InGame_Imp::_LineWidth_Current() / 2.0f;
    EXPECT_NEAR(top - halfLine, InGame_Imp::_StageHeight_Current() / 2.0f, 1e-5f);
    EXPECT_NEAR(right - halfLine, InGame_Imp::_StageWidth_Current() / 2.0f, 1e-5f);
}

// Frames of 0.15 s land exactly on the peak at 0.3 s and 0.35 s frames exactly on 1 s.
TEST_F(StageTest, WarningGrowsFadesAndReturnsToThePoolAfterOneSecond) {
    const size_t standBy = OnStandBy();
    CreateEffect* effect = Show(MoveDirection::LEFT);
    EXPECT_EQ(OnStandBy(), standBy - 1);
    EXPECT_TRUE(effect->gameObject().activeSelf());
    EXPECT_EQ(effect->transform().parent(), &stage->transform());
    EXPECT_EQ(effect->_renderer_Model->sharedMaterial(),
              MaterialHolder::_Material_CreateEffect_Enemy());

    struct Sample {
        double frame;
        float scale;  // of the full reach, 4.8 at level 1
        float alpha;  // of the material
    };
    // Alpha is 0.375 times the scale in each row, for example 0.9375 * 0.375 = 0.3515625. The last
    // row is at 0.65 s, halfway through the 0.7 s fall.
    const Sample timeline[] = {
        {0.0, 0.0f, 0.0f},            // elapsed 0 (the first advance)
        {0.15, 0.9375f, 0.3515625f},  // rising: 1 - (1 - 0.75)^2
        {0.15, 1.0f, 0.375f},         // the peak
        {0.35, 0.5625f, 0.2109375f},  // falling: 1 - 0.4375
    };
    for (const Sample& s : timeline) {
        SCOPED_TRACE(s.frame);
        // Show has already made the advance at elapsed 0, so the first row is checked as it
        // stands.
        if (s.frame > 0.0) {
            Advance(s.frame);
        }
        ExpectVector(effect->transform().localPosition, {-12.0f, 0.0f, 0.1f});
        // Only the reach into the field changes, for example 4.8 * 0.9375 = 4.5; the length along
        // the edge is full from the start.
        ExpectVector(effect->transform().localScale, {4.8f * s.scale, 19.8f, 0.0f}, 1e-4f);
        EXPECT_NEAR(Alpha(effect), s.alpha, 1e-5f);
    }
    // Only the band's own copy fades; every other warning shares the material.
    EXPECT_EQ(MaterialHolder::_Material_CreateEffect_Enemy()->color.a, 1.0f);

    // 0.3 + 0.35 + 0.35 = 1 s. The effect can still be read afterwards because the pool keeps the
    // object, inactive and under its own transform.
    Advance(0.35);
    EXPECT_TRUE(stage->_createEffect_List.empty());
    EXPECT_TRUE(stage->_thread_Effect.IsEmpty());
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_EQ(effect->transform().parent(), &pool->transform());
    EXPECT_EQ(OnStandBy(), standBy);
}

// With reduced motion the band stands at its full reach, fading in and out over a tenth of a
// second at each end of the same second, so the game's timing is untouched.
TEST_F(StageTest, WithReducedMotionTheWarningStandsStillForTheSameSecond) {
    const ReducedMotion reduced;
    CreateEffect* effect = Show(MoveDirection::LEFT);
    const struct {
        double frame;
        float alpha;  // of the material: half the envelope's
    } timeline[] = {{0.0, 0.0f}, {0.05, 0.125f}, {0.25, 0.25f}, {0.6, 0.25f}, {0.05, 0.125f}};
    for (const auto& s : timeline) {
        SCOPED_TRACE(s.frame);
        if (s.frame > 0.0) {
            Advance(s.frame);
        }
        ExpectVector(effect->transform().localScale, {4.8f, 19.8f, 0.0f}, 1e-4f);
        EXPECT_NEAR(Alpha(effect), s.alpha, 1e-5f);
    }
    Advance(0.05);
    EXPECT_TRUE(stage->_createEffect_List.empty());
}

// With frames of 1/64 s (exact in binary) the warning shows until the elapsed time reaches 1.
TEST_F(StageTest, WarningEndsOnTheFrameItsElapsedTimeReachesOneSecond) {
    Show(MoveDirection::RIGHT);
    // 63 frames bring the warning to 0.984375 s, still listed; the 64th makes exactly 1.
    for (int frame = 1; frame < 64; ++frame) {
        Advance(1.0 / 64.0);
    }
    EXPECT_EQ(stage->_createEffect_List.size(), 1u);
    Advance(1.0 / 64.0);
    EXPECT_TRUE(stage->_createEffect_List.empty());
}

struct EdgeCase {
    MoveDirection dir;
    const char* name;
    // A function rather than a material, since the table is built before SetUp has initialized the
    // MaterialHolder.
    Material* (*material)();
    float angle;
    Vector3 position;
    Vector3 peakScale;
};

// The turn points the band's local x axis into the field, so x of the scale is the reach and y the
// length along the edge. The reach is 24 / 5 = 4.8 on all four edges, even where the band runs
// along the 24 wide top or bottom.
const EdgeCase kEdgeCases[] = {
    {MoveDirection::UP,
     "up",
     &MaterialHolder::_Material_CreateEffect_PickUp,
     270.0f,
     {0.0f, 9.9f, 0.1f},
     {4.8f, 24.0f, 0.0f}},
    {MoveDirection::DOWN,
     "down",
     &MaterialHolder::_Material_CreateEffect_PickUp,
     90.0f,
     {0.0f, -9.9f, 0.1f},
     {4.8f, 24.0f, 0.0f}},
    {MoveDirection::RIGHT,
     "right",
     &MaterialHolder::_Material_CreateEffect_Enemy,
     180.0f,
     {12.0f, 0.0f, 0.1f},
     {4.8f, 19.8f, 0.0f}},
    {MoveDirection::LEFT,
     "left",
     &MaterialHolder::_Material_CreateEffect_Enemy,
     0.0f,
     {-12.0f, 0.0f, 0.1f},
     {4.8f, 19.8f, 0.0f}},
};

TEST_F(StageTest, EachEdgeHasItsColorTurnPlaceAndSize) {
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        CreateEffect* effect = Show(c.dir);
        EXPECT_EQ(effect->_dir, c.dir);
        EXPECT_EQ(effect->_renderer_Model->sharedMaterial(), c.material());
        ExpectVector(effect->transform().localEulerAngles, {0.0f, 0.0f, c.angle});
        // Two steps reach the peak at 0.3 s; straight after Show the band has no reach to measure.
        Advance(0.15);
        Advance(0.15);
        ExpectVector(effect->transform().localPosition, c.position);
        ExpectVector(effect->transform().localScale, c.peakScale);

        // The band's opaque side lies on the edge, its clear side a fifth of the width inside.
        const Matrix4x4 band = effect->_transform_Model->localToWorldMatrix();
        ExpectVector(band.MultiplyPoint({0.0f, -0.5f}), c.position, 1e-4f);
        const Vector3 reach = band.MultiplyPoint({0.0f, 0.5f});
        EXPECT_NEAR(Vector3::Distance(reach, c.position), 4.8f, 1e-4f);
        // A band turned outward would also measure 4.8, so the far side must be nearer the center
        // as well: for LEFT it lies at x = -7.2, against -12 for the edge.
        EXPECT_LT(Vector3::Distance(reach, {0.0f, 0.0f, 0.1f}), c.position.magnitude());
        stage->Reset();
    }
}

// The second warning is made when the first is 0.75 s old. A further 0.25 s ends the first alone,
// and 0.75 s after that the second reaches its own full second.
TEST_F(StageTest, TwoArrivalsInQuickSuccessionShowTwoWarnings) {
    CreateEffect* first = Show(MoveDirection::UP);
    Advance(0.5);
    CreateEffect* second = Show(MoveDirection::DOWN, 0.25);
    ASSERT_NE(first, second);
    EXPECT_EQ(stage->_createEffect_List, (std::vector<CreateEffect*>{first, second}));
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf());

    Advance(0.25);
    EXPECT_EQ(stage->_createEffect_List, std::vector<CreateEffect*>{second});
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf());
    Advance(0.75);
    EXPECT_TRUE(stage->_createEffect_List.empty());
}

TEST_F(StageTest, WarningFollowsAZoom) {
    CreateEffect* effect = Show(MoveDirection::LEFT);
    Advance(0.15);
    Advance(0.15);
    const LevelScope level(4);
    // A step of zero length leaves the warning at its peak, so only the new field size can move
    // it: 31.2 / 2 = 15.6 and 31.2 / 5 = 6.24. Place and size are therefore worked out on each
    // advance, not fixed at creation.
    Advance(0.0);
    ExpectVector(effect->transform().localPosition, {-15.6f, 0.0f, 0.1f});
    ExpectVector(effect->transform().localScale, {6.24f, 25.74f, 0.0f}, 1e-4f);
}

TEST_F(StageTest, ResetPutsEveryWarningBackAtOnce) {
    const size_t standBy = OnStandBy();
    CreateEffect* effect = Show(MoveDirection::LEFT);
    Show(MoveDirection::RIGHT);
    stage->Reset();
    EXPECT_TRUE(stage->_createEffect_List.empty());
    EXPECT_TRUE(stage->_thread_Effect.IsEmpty());
    EXPECT_EQ(OnStandBy(), standBy);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    // Runs well past the one-second end: a warning still being advanced after the reset would go
    // back a second time and raise the count.
    Advance(2.0);
    EXPECT_EQ(OnStandBy(), standBy);
}

TEST_F(StageTest, WarningWithoutAPooledTemplateIsLoggedAndSkipped) {
    // Both tables are emptied, so there is neither an idle warning to reuse nor a template to
    // copy.
    ObjectPool::_template_ByType_Dic.clear();
    ObjectPool::_objectList_ByType_Dic.clear();
    LogCapture log;
    stage->Direct_Create(MoveDirection::UP);
    EXPECT_TRUE(stage->_createEffect_List.empty());
    EXPECT_TRUE(stage->_thread_Effect.IsEmpty());
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.back().first, LogLevel::Error);
}

}  // namespace
