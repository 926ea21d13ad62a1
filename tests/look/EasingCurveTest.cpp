/*
 * Pins down the easing curves: their end values, that they never fall, which side of the straight
 * line they take, and their slopes at both ends. The first three go through the CurveHolder
 * getters, which the fixture initializes beforehand; the slopes are measured on curves made
 * directly by EasingCurve and need no holder.
 */
#include "look/EasingCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/startstate.h"
#include "look/CurveHolder.h"

namespace {
struct NamedCurve {
    const char* name;
    EasingCurve (*get)();
};

const NamedCurve Curves[] = {
    {"_LinearRising", CurveHolder::_LinearRising},
    {"_AcceleratedRising", CurveHolder::_AcceleratedRising},
    {"_DeAcceleratedRising", CurveHolder::_DeAcceleratedRising},
    {"_TangentRising", CurveHolder::_TangentRising},
};

class CurveHolderTest : public ::testing::Test {
protected:
    void SetUp() override { CurveHolder::Initialize(); }
    // The holder's curves outlive a test, so the start state is put back for whatever runs next.
    void TearDown() override { StartState::Restore(); }
};
}  // namespace

TEST_F(CurveHolderTest, EveryCurveRunsExactlyFromZeroToOneAndHoldsOutside) {
    for (const NamedCurve& c : Curves) {
        SCOPED_TRACE(c.name);
        const EasingCurve curve = c.get();
        EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
        EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
        // A power-up samples up to 7/6.
        EXPECT_EQ(curve.Evaluate(7.0f / 6.0f), 1.0f);
        EXPECT_EQ(curve.Evaluate(100.0f), 1.0f);
        EXPECT_EQ(curve.Evaluate(-0.5f), 0.0f);
        // NaN compares false with everything, so range checks alone do not settle it; the rule is
        // that it counts as the start of the curve.
        EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST_F(CurveHolderTest, EveryCurveRisesMonotonically) {
    for (const NamedCurve& c : Curves) {
        SCOPED_TRACE(c.name);
        const EasingCurve curve = c.get();
        float previous = curve.Evaluate(0.0f);
        // Equal neighbors are allowed, only a drop fails. ASSERT stops at the first drop instead
        // of reporting up to a thousand.
        for (int i = 1; i <= 1000; ++i) {
            const float value = curve.Evaluate(static_cast<float>(i) / 1000.0f);
            ASSERT_GE(value, previous) << "at " << i;
            previous = value;
        }
    }
}

// The shape names say where the curve is at mid-time: behind, on or ahead of the line, and
// the S-shape crosses it in the middle.
TEST_F(CurveHolderTest, ShapesLieOnTheirSideOfTheLine) {
    // Exact comparison is possible because 0.25 and 0.5 have exact float values.
    EXPECT_EQ(CurveHolder::_LinearRising().Evaluate(0.25f), 0.25f);
    EXPECT_LT(CurveHolder::_AcceleratedRising().Evaluate(0.25f), 0.25f);
    EXPECT_LT(CurveHolder::_AcceleratedRising().Evaluate(0.75f), 0.75f);
    EXPECT_GT(CurveHolder::_DeAcceleratedRising().Evaluate(0.25f), 0.25f);
    EXPECT_GT(CurveHolder::_DeAcceleratedRising().Evaluate(0.75f), 0.75f);
    const EasingCurve s = CurveHolder::_TangentRising();
    EXPECT_LT(s.Evaluate(0.25f), 0.25f);
    EXPECT_EQ(s.Evaluate(0.5f), 0.5f);
    EXPECT_GT(s.Evaluate(0.75f), 0.75f);
}

TEST(EasingCurve, SlopesAtTheEndsAreTheAuthoredOnes) {
    struct Case {
        const char* name;
        EasingCurve curve;
        float startSlope;
        float endSlope;
    };
    const Case cases[] = {
        {"linear", EasingCurve::Linear(), 1.0f, 1.0f},
        {"ease-in", EasingCurve::EaseIn(), 0.0f, 2.0f},
        {"ease-out", EasingCurve::EaseOut(), 2.0f, 0.0f},
        {"s-shaped", EasingCurve::SShaped(), 0.0f, 0.0f},
    };
    // The slope is taken over a step of 0.001, so it is slightly off on a bent curve. For t * t it
    // would be 0.001 at the start and 1.999 at the end, both within the 0.01 allowed around 0 and
    // 2.
    constexpr float h = 1e-3f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(h) / h, c.startSlope, 0.01f);
        EXPECT_NEAR((1.0f - c.curve.Evaluate(1.0f - h)) / h, c.endSlope, 0.01f);
    }
}
