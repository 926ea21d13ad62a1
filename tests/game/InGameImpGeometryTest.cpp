/*
 * Pins down the field's geometry: how sizes and positions grow with the level, how deep a ball of
 * a given power is drawn, and how far a ball moves per step. The functions for current values take
 * no level and read the game's global one, so tests that depend on it hold a LevelScope while they
 * call them. Scaled values are compared with a small float tolerance, while values that must match
 * to the bit use exact comparison.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>

#include "game/InGame_Imp.h"
#include "game/LevelScope.h"

namespace {

using G = InGame_Imp;

// One level with the values expected at it; positions that mirror each other are stored once, as a
// positive distance from the center.
struct LevelCase {
    int level;
    float ratio;
    float stageWidth;
    float stageHeight;
    float lineWidth;
    float track;  // the side tracks sit at +-track on both axes
    float restY;  // the player's current rest points sit at +-restY
    float shadowX;
};

std::ostream& operator<<(std::ostream& os, const LevelCase& c) {
    return os << "level " << c.level;
}

class GeometryByLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(GeometryByLevel, CurrentValuesScaleWithTheLevel) {
    const LevelCase c = GetParam();
    // Must stay alive through all the checks below, since its destructor puts the old level back.
    const LevelScope level(c.level);
    EXPECT_FLOAT_EQ(G::GetScaleRatio(c.level), c.ratio);
    EXPECT_FLOAT_EQ(G::_BallRadius_Current(), c.ratio);
    EXPECT_FLOAT_EQ(G::_StageWidth_Current(), c.stageWidth);
    // The camera is exactly as wide as the stage, so both share one expected value.
    EXPECT_FLOAT_EQ(G::_CameraWidth_Current(), c.stageWidth);
    EXPECT_FLOAT_EQ(G::_StageHeight_Current(), c.stageHeight);
    EXPECT_FLOAT_EQ(G::_LineWidth_Current(), c.lineWidth);
    EXPECT_FLOAT_EQ(G::_VerticalLine_Left_X_Current(), -c.track);
    EXPECT_FLOAT_EQ(G::_VerticalLine_Right_X_Current(), c.track);
    EXPECT_FLOAT_EQ(G::_HorizontalLine_Down_Y_Current(), -c.track);
    EXPECT_FLOAT_EQ(G::_HorizontalLine_Up_Y_Current(), c.track);

    const Vector3 down = G::_Position_Down_Current();
    const Vector3 up = G::_Position_Up_Current();
    EXPECT_EQ(down.x, 0.0f);
    EXPECT_FLOAT_EQ(down.y, -c.restY);
    EXPECT_EQ(up.x, 0.0f);
    EXPECT_FLOAT_EQ(up.y, c.restY);

    const Vector3 shadow = G::_ShadowPositionOffset();
    EXPECT_FLOAT_EQ(shadow.x, c.shadowX);
    // The shadow falls twice as far down as it does to the left, and its offset grows with the
    // ratio too.
    EXPECT_FLOAT_EQ(shadow.y, 2.0f * c.shadowX);
    EXPECT_EQ(shadow.z, 0.0f);
}

// Each row is the level 1 row times the ratio. Level 4 has ratio 4 * 0.1 + 0.9 = 1.3, so the stage
// width is 24 * 1.3 = 31.2, the tracks sit at 6 * 1.3 = 7.8 and the rest points at 11 * 1.3 =
// 14.3.
INSTANTIATE_TEST_SUITE_P(
    Levels, GeometryByLevel,
    testing::Values(LevelCase{1, 1.0f, 24.0f, 19.8f, 0.1f, 6.0f, 11.0f, -0.12f},
                    LevelCase{4, 1.3f, 31.2f, 25.74f, 0.13f, 7.8f, 14.3f, -0.156f},
                    LevelCase{8, 1.7f, 40.8f, 33.66f, 0.17f, 10.2f, 18.7f, -0.204f}));

// ratio(1) is exactly 1.0f, so at level 1 nothing may drift from the defaults by even a bit.
TEST(Geometry, LevelOneEqualsTheDefaultsExactly) {
    const LevelScope level(1);
    EXPECT_EQ(G::_BallRadius_Current(), G::_BallRadius_Default());
    EXPECT_EQ(G::_LineWidth_Current(), G::_LineWidth_Default());
    EXPECT_EQ(G::_StageWidth_Current(), G::_StageWidth_Default());
    EXPECT_EQ(G::_StageHeight_Current(), G::_StageHeight_Default());
    EXPECT_EQ(G::_CameraWidth_Current(), G::_CameraWidth_Default());
    EXPECT_EQ(G::_Position_Down_Current(), G::_Position_Down_Default());
    EXPECT_EQ(G::_Position_Up_Current(), G::_Position_Up_Default());
    EXPECT_EQ(G::_VerticalLine_Left_X_Current(), G::_VerticalLine_Left_X_Default());
    EXPECT_EQ(G::_VerticalLine_Right_X_Current(), G::_VerticalLine_Right_X_Default());
    EXPECT_EQ(G::_HorizontalLine_Down_Y_Current(), G::_HorizontalLine_Down_Y_Default());
    EXPECT_EQ(G::_HorizontalLine_Up_Y_Current(), G::_HorizontalLine_Up_Y_Default());
    // The checks above only compare two functions with each other; this one ties the default to an
    // actual number.
    EXPECT_EQ(G::_Position_Down_Default(), Vector3(0.0f, -11.0f, 0.0f));
}

// The ratio is n * 0.1f + 0.9f in single precision; computing it in double and rounding once
// gives a different float for powers such as 7, 24 and 42.
TEST(Geometry, ScaleRatioIsSinglePrecision) {
    for (const int n : {1, 4, 7, 8, 12, 24, 42}) {
        EXPECT_EQ(G::GetScaleRatio(n), static_cast<float>(n) * 0.1f + 0.9f) << "n = " << n;
    }
}

TEST(Geometry, PerPowerValuesIgnoreTheLevel) {
    // Level 8 has ratio 1.7, so a function that used the current level by mistake would miss these
    // values. Power 4 gives 1.3 and a width of 24 * 1.3 = 31.2 whatever the level.
    const LevelScope level(8);
    EXPECT_FLOAT_EQ(G::GetBallRadius_ByPower(1), 1.0f);
    EXPECT_FLOAT_EQ(G::GetBallRadius_ByPower(4), 1.3f);
    EXPECT_FLOAT_EQ(G::GetBallRadius_ByPower(11), 2.0f);
    EXPECT_FLOAT_EQ(G::GetStageWidth_ByPower(4), 31.2f);
    EXPECT_FLOAT_EQ(G::GetStageHeight_ByPower(4), 25.74f);
}

struct DepthCase {
    int level;
    int power;
    float z;
};

std::ostream& operator<<(std::ostream& os, const DepthCase& c) {
    return os << "level " << c.level << " power " << c.power;
}

class BallModelZ : public testing::TestWithParam<DepthCase> {};

// Depth runs from -0.3 to -0.5 as t = (power - 1) / (level * 4 + 4) goes from 0 to 1, with t held
// inside that range.
TEST_P(BallModelZ, RisesTowardTheViewerWithPowerAndClamps) {
    const DepthCase c = GetParam();
    const LevelScope level(c.level);
    EXPECT_FLOAT_EQ(G::GetBallModelZ(c.power), c.z);
}

// At level 1 the divisor is 8: power 5 gives t = 0.5 and -0.4, power 9 reaches -0.5, and power 100
// stays there. Power 0 would make t negative and is held at -0.3. At level 4 the divisor is 20, so
// power 20 gives 19 / 20 and -0.49.
INSTANTIATE_TEST_SUITE_P(Powers, BallModelZ,
                         testing::Values(DepthCase{1, 1, -0.3f}, DepthCase{4, 1, -0.3f},
                                         DepthCase{8, 1, -0.3f}, DepthCase{1, 0, -0.3f},
                                         DepthCase{1, 5, -0.4f}, DepthCase{1, 9, -0.5f},
                                         DepthCase{1, 100, -0.5f}, DepthCase{4, 20, -0.49f},
                                         DepthCase{4, 21, -0.5f}, DepthCase{8, 37, -0.5f},
                                         // A level from a damaged save must not overflow L * 4 + 4.
                                         DepthCase{std::numeric_limits<int>::max(), 1, -0.3f}));

// The ends of the depth range are exact: -0.3f at t = 0 and -0.5f once clamped.
TEST(Geometry, BallModelZEndsAreExact) {
    const LevelScope level(4);
    EXPECT_EQ(G::GetBallModelZ(1), -0.3f);
    // Power 21 is the first to reach the far end at level 4, as (21 - 1) / 20 = 1.
    EXPECT_EQ(G::GetBallModelZ(21), -0.5f);
}

TEST(Geometry, BallZGapIsOnePowerStep) {
    {
        // The inner block ends this scope, restoring the level before the next one is set. The
        // whole range of -0.2 is divided by 8 steps here, giving -0.025.
        const LevelScope level(1);
        EXPECT_NEAR(G::GetBallZGap(), -0.025f, 1e-7f);
    }
    const LevelScope level(4);
    // Level 4 spreads the same range over 20 steps: -0.2 / 20 = -0.01.
    EXPECT_NEAR(G::GetBallZGap(), -0.01f, 1e-7f);
}

// One fixed step of a power-1 head travels this exact float, which is not 0.24f.
TEST(Geometry, BallSpeedPerFrameIsBitExact) {
    // Comparing bit patterns leaves no tolerance. The expected value is 32 representable floats
    // above 0.24f, a difference that a looser comparison could hide.
    const uint32_t bits = std::bit_cast<uint32_t>(G::_BallSpeedPerFrame_Default());
    EXPECT_EQ(bits, std::bit_cast<uint32_t>(std::strtof("0.24000047", nullptr)));
    EXPECT_EQ(bits, 0x3E75C2AFu);
    EXPECT_NE(bits, std::bit_cast<uint32_t>(0.24f));
}

}  // namespace
