// The aspect fitter as the host runs it: a routine that adjusts the scale at creation and
// follows each change of the screen size on the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"
#include "ui/AspectRatioFitter.h"

namespace {

class AspectRatioFitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartState::Restore();
        System::Install(&screen);
    }
    void TearDown() override { StartState::Restore(); }

    GameObject* CreateFitted() {
        GameObject* object = GameObject::Create("UI Root");
        object->AddComponent<AspectRatioFitter>();
        Scene::AwakeAndStartNewBehaviours();
        return object;
    }
    // One host frame's routine pass.
    static void Frame() {
        TimeControl::BeginFrame(TimeControl::kFixedStepTicks, TimeControl::kFixedStepTicks);
        RoutineRunner::Tick();
    }

    HeadlessSystem screen{{.screenWidth = 1080, .screenHeight = 1920, .dataDirectory = "./"}};
};

struct ScreenCase {
    int width;
    int height;
    float scale;
};

const std::vector<ScreenCase> kScreens = {
    {720, 1280, 0.84375f}, {1080, 1920, 0.84375f}, {1440, 2960, 0.7297f},
    {1536, 2048, 1.0f},    {1280, 1920, 1.0f},     {1920, 1080, 1.0f},
};

TEST_F(AspectRatioFitterTest, ScalesAtCreationOnEveryScreen) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        SetUp();
        screen.SetScreenSize(c.width, c.height);
        const Vector3 s = CreateFitted()->transform().localScale;
        EXPECT_NEAR(s.x, c.scale, 5e-5f);
        EXPECT_FLOAT_EQ(s.y, s.x);
        EXPECT_FLOAT_EQ(s.z, s.x);
    }
}

// One object, screens changing under it (rotations, window resizes): the next frame follows.
TEST_F(AspectRatioFitterTest, FollowsScreenSizeChangesOnTheNextFrame) {
    GameObject* object = CreateFitted();
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        screen.SetScreenSize(c.width, c.height);
        Frame();
        EXPECT_NEAR(object->transform().localScale.x, c.scale, 5e-5f);
    }
}

// An unchanged screen leaves the scale alone, so a scale set elsewhere stays.
TEST_F(AspectRatioFitterTest, AnUnchangedScreenKeepsTheScale) {
    GameObject* object = CreateFitted();
    object->transform().localScale = Vector3(0.5f, 0.5f, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(object->transform().localScale.x, 0.5f);
}

TEST_F(AspectRatioFitterTest, ARatioSetInTheSceneIsReplacedOnCreation) {
    GameObject* object = GameObject::Create("UI Root");
    object->AddComponent<AspectRatioFitter>()->_defaultRatio = 3.0f;
    Scene::AwakeAndStartNewBehaviours();
    EXPECT_FLOAT_EQ(object->GetComponent<AspectRatioFitter>()->_defaultRatio, 1.5f);
    EXPECT_FLOAT_EQ(object->transform().localScale.x, 0.84375f);
}

// A screen without height (a minimised window) keeps the full layout instead of a NaN scale.
TEST_F(AspectRatioFitterTest, AScreenWithoutHeightKeepsTheFullLayout) {
    EXPECT_FLOAT_EQ(AspectRatioFitter::ScaleFor(1080.0f, 0.0f, 1.5f), 1.0f);
    EXPECT_FLOAT_EQ(AspectRatioFitter::ScaleFor(0.0f, 0.0f, 1.5f), 1.0f);
}

// The routine belongs to the fitter: destroying the object ends it.
TEST_F(AspectRatioFitterTest, DestroyingTheObjectStopsTheRoutine) {
    GameObject* object = CreateFitted();
    EXPECT_EQ(RoutineRunner::runningCount(), 1);
    GameObject::Destroy(object);
    EXPECT_EQ(RoutineRunner::runningCount(), 0);
    screen.SetScreenSize(720, 1280);
    Frame();
}

}  // namespace
