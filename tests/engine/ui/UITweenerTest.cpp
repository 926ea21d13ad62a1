// Tween timelines: where the factor stands after given steps, what each style does at the
// ends, and that an interface tween keeps running while the game is paused.
#include <gtest/gtest.h>

#include "engine/ui/UIFixture.h"

namespace {
// A scale tween from 1 to 1.1 over 0.4 s, mostly stepped by hand instead of by the frame clock.
// One step of 0.1 s moves the factor by 0.25 and the scale by 0.025, which is where the expected
// numbers below come from.
class UITweenerTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        object = GameObject::Create("Pulse", &root->transform());
        label = object->AddComponent<UILabel>();
        scale = object->AddComponent<UITweenScale>();
        scale->from = Vector3::one();
        scale->to = {1.1f, 1.1f, 1.1f};
        scale->duration = 0.4f;
    }
    float ScaleX() const { return object->transform().localScale.x; }
    // Advances by `steps` steps of 0.1 s.
    void Run(UITweener& tween, int steps) {
        for (int i = 0; i < steps; ++i) {
            tween.Advance(0.1f);
        }
    }

    GameObject* object = nullptr;
    UILabel* label = nullptr;
    UITweenScale* scale = nullptr;
};

TEST_F(UITweenerTest, OnceRunsToTheEndThenStops) {
    int finished = 0;
    scale->onFinished.push_back([&] { ++finished; });
    Run(*scale, 1);
    EXPECT_NEAR(scale->tweenFactor(), 0.25f, 1e-6f);
    EXPECT_NEAR(ScaleX(), 1.025f, 1e-6f);
    // Four steps in all bring the factor to about 1 without passing it; the fifth passes it,
    // clamps the factor to 1, disables the tween and calls the handlers.
    Run(*scale, 3);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-6f);
    EXPECT_TRUE(scale->enabled) << "ends on the step that passes the end";
    Run(*scale, 1);
    EXPECT_FLOAT_EQ(scale->tweenFactor(), 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
    EXPECT_FALSE(scale->enabled);
    EXPECT_EQ(finished, 1);
    Run(*scale, 3);
    EXPECT_EQ(finished, 1) << "a stopped tween stays put";
}

TEST_F(UITweenerTest, ResetAndPlayForwardRestartsFromTheStart) {
    // Five steps finish the tween and disable it, so PlayForward has to enable it again.
    Run(*scale, 5);
    scale->ResetToBeginning();
    EXPECT_FLOAT_EQ(scale->tweenFactor(), 0.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "the reset is applied at once";
    scale->PlayForward();
    EXPECT_TRUE(scale->enabled);
    Run(*scale, 2);
    EXPECT_NEAR(ScaleX(), 1.05f, 1e-6f);

    // Turns around from where it stands: the factor goes from 0.5 to 0.25.
    scale->PlayReverse();
    Run(*scale, 1);
    EXPECT_NEAR(scale->tweenFactor(), 0.25f, 1e-6f);
}

TEST_F(UITweenerTest, PingPongPulsesForever) {
    scale->style = UITweener::Style::PingPong;
    // Four steps up, four down, and the ninth climbs again.
    const float expected[] = {1.025f, 1.05f, 1.075f, 1.1f, 1.075f, 1.05f, 1.025f, 1.0f, 1.025f};
    for (float value : expected) {
        Run(*scale, 1);
        EXPECT_NEAR(ScaleX(), value, 1e-5f);
    }
    EXPECT_TRUE(scale->enabled);
    // A long run checks that the turns at the ends never let the factor out of 0 to 1.
    Run(*scale, 1000);
    EXPECT_GE(scale->tweenFactor(), 0.0f);
    EXPECT_LE(scale->tweenFactor(), 1.0f);
}

TEST_F(UITweenerTest, LoopJumpsBackAndCurveShapesTheValue) {
    scale->style = UITweener::Style::Loop;
    scale->curve = [](float t) { return t * t; };
    Run(*scale, 2);
    // Two steps give factor 0.5, which the curve squares to 0.25.
    EXPECT_NEAR(ScaleX(), 1.0f + 0.1f * 0.25f, 1e-6f);
    Run(*scale, 3);
    // Five steps make 1.25, and the loop keeps the 0.25 beyond the end. The factor is read before
    // the curve, which would make it 0.0625.
    EXPECT_NEAR(scale->tweenFactor(), 0.25f, 1e-5f);
    EXPECT_TRUE(scale->enabled);
}

TEST_F(UITweenerTest, AlphaTweenFadesTheWidgetsAndRunsWhilePaused) {
    auto* fade = object->AddComponent<UITweenAlpha>();
    fade->from = 0.4f;
    fade->to = 1.0f;
    fade->duration = 0.6f;
    fade->ResetToBeginning();
    EXPECT_FLOAT_EQ(label->alpha, 0.4f);
    constexpr int64_t kTenth = TimeControl::kTicksPerSecond / 10;
    TimeControl::BeginFrame(3 * kTenth, 0);  // time scale 0: a pop-up is open
    // 0.3 s of unscaled time is half of the 0.6 s duration: 0.4 + 0.6 * 0.5 = 0.7.
    fade->Update();
    EXPECT_NEAR(label->alpha, 0.7f, 1e-6f);
    fade->ignoreTimeScale = false;
    fade->Update();
    EXPECT_NEAR(label->alpha, 0.7f, 1e-6f) << "scaled time stands still";
}

// With no duration, even a step of 0.01 s lands on the end value and stops the tween at once.
TEST_F(UITweenerTest, ZeroDurationFinishesInOneStep) {
    scale->duration = 0.0f;
    scale->Advance(0.01f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
    EXPECT_FALSE(scale->enabled);
}
}  // namespace
