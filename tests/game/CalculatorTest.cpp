/*
 * Checks screen ratios, angle helpers and slowdown equations against numbers worked out by hand.
 * The ratio functions take no arguments: they read the installed System, so the fixture installs
 * its own screen and each case writes a size into it before asking. The angle and motion tests are
 * plain calls on their arguments and install nothing.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/Calculator.h"
#include "game/Calculator_UniformlyAcceleration.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/system.h"

namespace {

// The headless device, but able to report a window that has no size yet, which the headless
// backend itself refuses to be set to. Nothing else of the system is used by the calculator.
class UnsizedScreen : public HeadlessSystem {
public:
    UnsizedScreen() : HeadlessSystem({.dataDirectory = "./"}) {}
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }

    // Public and mutable, so a case can change the size after the object has been installed.
    int width = 1080;
    int height = 1920;
};

struct ScreenCase {
    int width;
    int height;
    float heightRatio;
    float widthRatio;
};

// GoogleTest prints a failing case's parameter with this operator, which gives a readable size
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const ScreenCase& c) {
    return os << c.width << "x" << c.height;
}

class ScreenRatios : public testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override { System::Install(&_screen); }
    // The installed pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    void TearDown() override { System::Install(nullptr); }
    UnsizedScreen _screen;
};

TEST_P(ScreenRatios, AreBoundedForWideScreens) {
    const ScreenCase c = GetParam();
    _screen.width = c.width;
    _screen.height = c.height;
    EXPECT_FLOAT_EQ(Calculator::GetScreenHeightRatio(), c.heightRatio);
    EXPECT_FLOAT_EQ(Calculator::GetScreenWidthRatio(), c.widthRatio);
}

// The height ratio is height / width but at least 1.5, and the width ratio is its inverse, at most
// 2/3. For 1080x1920 that is 1.7778 and 0.5625; 1536x2048 would give 1.333 and is raised to 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenRatios,
                         testing::Values(ScreenCase{1080, 1920, 1.7777778f, 0.5625f},
                                         ScreenCase{1536, 2048, 1.5f, 0.6666667f},
                                         ScreenCase{1920, 1080, 1.5f, 0.6666667f},
                                         // A window without a size yet: the bounds, not inf.
                                         ScreenCase{0, 0, 1.5f, 0.6666667f},
                                         ScreenCase{1080, 0, 1.5f, 0.6666667f}));

struct AngleCase {
    float a1;
    float a2;
    float gap;
};

std::ostream& operator<<(std::ostream& os, const AngleCase& c) {
    return os << "(" << c.a1 << ", " << c.a2 << ")";
}

class AngleGap : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleGap, IsTheSmallerAngleBetweenDirections) {
    const AngleCase c = GetParam();
    EXPECT_FLOAT_EQ(Calculator::GetAngleGap(c.a1, c.a2), c.gap);
    EXPECT_FLOAT_EQ(Calculator::GetAngleGap(c.a2, c.a1), c.gap) << "symmetric";
}

// Differences wrap at 360 and the shorter way round counts: 350 and 10 differ by 340, hence 20;
// -370 and 20 differ by 390, hence 30; 45 and 300 differ by 255, hence 105.
INSTANTIATE_TEST_SUITE_P(
    Angles, AngleGap,
    testing::Values(AngleCase{350.0f, 10.0f, 20.0f}, AngleCase{-90.0f, 90.0f, 180.0f},
                    AngleCase{0.0f, 180.0f, 180.0f}, AngleCase{720.0f, 0.0f, 0.0f},
                    AngleCase{-370.0f, 20.0f, 30.0f}, AngleCase{45.0f, 300.0f, 105.0f}));

TEST(Calculator, VectorsFromAndToAngles) {
    const Vector2 force = Calculator::Vector2XYForce(90.0f, 2.0f);
    // The cosine of 90 degrees is not exactly zero in floating point, so this needs an absolute
    // tolerance.
    EXPECT_NEAR(force.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(force.y, 2.0f);
    EXPECT_FLOAT_EQ(Calculator::XYMeter2Angle(Vector2(0.0f, 3.0f)), 90.0f);
    EXPECT_FLOAT_EQ(Calculator::XYMeter2Angle(Vector3(-1.0f, 0.0f, 5.0f)), 180.0f);
    // Angles below the x axis come back negative, -45 here and not 315.
    EXPECT_FLOAT_EQ(Calculator::XYMeter2Angle(Vector2(1.0f, -1.0f)), -45.0f);
    EXPECT_FLOAT_EQ(Calculator::XYMeter2Power(Vector3(3.0f, 4.0f, 12.0f)), 5.0f) << "z ignored";
    EXPECT_EQ(Calculator::Vector2To3(Vector2(1.5f, -2.0f)), Vector3(1.5f, -2.0f, 0.0f));
    EXPECT_EQ(Calculator::GetCircleRound(2.0f), 12.566371f);
}

// One motion solved from three pairs of knowns: distance 8, deceleration 4, initial speed 8,
// duration 2. From distance and deceleration, speed is sqrt(2 * 4 * 8) = 8 and duration 8 / 4 = 2.
TEST(Calculator_UniformlyAcceleration, SolvesAnEvenSlowdownToRest) {
    float speed = 0.0f;
    float duration = 0.0f;
    Calculator_UniformlyAcceleration::Calculate_InitialSpeed_N_Duration(8.0f, 4.0f, speed,
                                                                        duration);
    EXPECT_EQ(speed, 8.0f);
    EXPECT_EQ(duration, 2.0f);

    float acceleration = 0.0f;
    float distance = 0.0f;
    // From speed and duration: 8 / 2 = 4 for the acceleration, and 8 * 2 / 2 = 8 for the distance.
    // The slowdown is reported as a positive number.
    Calculator_UniformlyAcceleration::Calculate_Acceleration_N_MoveDistance(8.0f, 2.0f,
                                                                            acceleration, distance);
    EXPECT_EQ(acceleration, 4.0f);
    EXPECT_EQ(distance, 8.0f);

    // From distance and duration: 2 * 8 / (2 * 2) = 4 and 2 * 8 / 2 = 8.
    Calculator_UniformlyAcceleration::Calculate_Acceleration_N_InitialSpeed(8.0f, 2.0f,
                                                                            acceleration, speed);
    EXPECT_EQ(acceleration, 4.0f);
    EXPECT_EQ(speed, 8.0f);
}

}  // namespace
