// The game's own trigonometry: close to the C library's double results over a dense range,
// exact at the angles a field's transforms use, and with atan2's signs at the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/trig.h"

namespace {
// The distance from float f to the true value, in units in the last place of the true value.
double Ulps(float f, double truth) {
    // ilogb gives the power of two at or below the true value, and a float keeps 23 bits below it:
    // for 0.75 that is 2^-1, so one unit is 2^-24. The floor of 1e-30 keeps a true value of zero
    // from reaching ilogb, which has no exponent to give for it.
    const double unit = std::ldexp(1.0, std::ilogb(std::max(std::fabs(truth), 1e-30)) - 23);
    return std::fabs(static_cast<double>(f) - truth) / unit;
}

struct Worst {
    double ulps = 0.0;
    double absolute = 0.0;
    // The absolute error is taken for each sample, the relative one only away from zeros, so a
    // test has to check both fields to cover its whole range.
    void Add(float f, double truth) {
        absolute = std::max(absolute, std::fabs(static_cast<double>(f) - truth));
        // Near a zero of the function the relative measure means nothing; the absolute one holds.
        if (std::fabs(truth) > 1e-3) {
            ulps = std::max(ulps, Ulps(f, truth));
        }
    }
};

TEST(Trig, SinAndCosStayWithinTwoUnitsOfTheTrueValue) {
    Worst sin;
    Worst cos;
    for (int i = -2'000'000; i <= 2'000'000; ++i) {
        const float x = static_cast<float>(i) * 1.0e-4f;  // [-200, 200] radians
        const Trig::CosSin cs = Trig::CosSinRadians(x);
        // The true value is worked out from x after its rounding to float. Taken from i * 1e-4 in
        // double, it would charge that rounding to the function under test.
        sin.Add(cs.sin, std::sin(static_cast<double>(x)));
        cos.Add(cs.cos, std::cos(static_cast<double>(x)));
    }
    EXPECT_LE(sin.ulps, 2.0);
    EXPECT_LE(cos.ulps, 2.0);
    EXPECT_LE(sin.absolute, 2.4e-7);
    EXPECT_LE(cos.absolute, 2.4e-7);
}

TEST(Trig, DegreesAgreeWithRadians) {
    Worst sin;
    for (int i = -720'000; i <= 720'000; ++i) {
        const float degrees = static_cast<float>(i) * 1.0e-3f;
        // The conversion to radians happens in double here, so precision that CosSinDegrees loses
        // in its own conversion counts as its error.
        const double truth = std::sin(static_cast<double>(degrees) * M_PI / 180.0);
        sin.Add(Trig::CosSinDegrees(degrees).sin, truth);
    }
    EXPECT_LE(sin.ulps, 2.0);
    EXPECT_LE(sin.absolute, 2.4e-7);
}

TEST(Trig, AtanAndAtan2StayWithinFourUnitsOfTheTrueValue) {
    Worst atan;
    for (int i = -1'000'000; i <= 1'000'000; ++i) {
        const float x = static_cast<float>(i) * 1.0e-4f;
        atan.Add(Trig::Atan(x), std::atan(static_cast<double>(x)));
    }
    Worst atan2;
    // One full turn in steps of a tenth of a degree. The three radii change the size of the
    // arguments but not the angle, so a result that depended on their length would show.
    for (int i = 0; i < 3600; ++i) {
        const double a = i * M_PI / 1800.0;
        for (const float r : {0.001f, 1.0f, 37.5f}) {
            const float x = static_cast<float>(r * std::cos(a));
            const float y = static_cast<float>(r * std::sin(a));
            atan2.Add(Trig::Atan2(y, x), std::atan2(static_cast<double>(y), x));
        }
    }
    EXPECT_LE(atan.ulps, 4.0);
    EXPECT_LE(atan2.ulps, 4.0);
    // Near pi one unit is 2^-22, about 2.4e-7, so this allows some two units there and is stricter
    // than the four above.
    EXPECT_LE(atan2.absolute, 4.8e-7);
}

struct KeyAngle {
    float degrees;
    float cos;
    float sin;
};

// Compares the bytes because == takes 0.0f and -0.0f as equal, and the sign of a zero is part of
// what the tests check.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Trig, MultiplesOfNinetyDegreesAreExactAndNeverMinusZero) {
    const KeyAngle cases[] = {{0.0f, 1.0f, 0.0f},    {-0.0f, 1.0f, 0.0f},    {90.0f, 0.0f, 1.0f},
                              {180.0f, -1.0f, 0.0f}, {270.0f, 0.0f, -1.0f},  {360.0f, 1.0f, 0.0f},
                              {-90.0f, 0.0f, -1.0f}, {-180.0f, -1.0f, 0.0f}, {450.0f, 0.0f, 1.0f},
                              {-720.0f, 1.0f, 0.0f}, {3600.0f, 1.0f, 0.0f},  {-270.0f, 0.0f, 1.0f}};
    for (const KeyAngle& c : cases) {
        const Trig::CosSin cs = Trig::CosSinDegrees(c.degrees);
        EXPECT_TRUE(SameBits(cs.cos, c.cos)) << c.degrees << " cos " << cs.cos;
        EXPECT_TRUE(SameBits(cs.sin, c.sin)) << c.degrees << " sin " << cs.sin;
    }
    EXPECT_TRUE(SameBits(Trig::Sin(0.0f), 0.0f));
    EXPECT_TRUE(SameBits(Trig::Cos(0.0f), 1.0f));
    // One unit at 0.5 is 2^-24, about 5.96e-8, so these two may miss by a single step, unlike the
    // exact quarter turns.
    EXPECT_NEAR(Trig::CosSinDegrees(30.0f).sin, 0.5f, 6e-8f);
    EXPECT_NEAR(Trig::CosSinDegrees(60.0f).cos, 0.5f, 6e-8f);
}

struct Axis {
    float y;
    float x;
    float angle;
};

// The sign of a zero y picks the side of the cut: with x = -1, 0.0f gives pi and -0.0f gives -pi.
// The angles are compared bit for bit, so the expected values are floats derived from a float pi.
TEST(Trig, Atan2KeepsTheCLibrarySignsAtTheAxes) {
    const float pi = 3.14159265358979f;
    const Axis cases[] = {
        {0.0f, 1.0f, 0.0f},          {-0.0f, 1.0f, -0.0f},     {0.0f, -1.0f, pi},
        {-0.0f, -1.0f, -pi},         {1.0f, 0.0f, pi / 2},     {-1.0f, 0.0f, -pi / 2},
        {0.0f, 0.0f, 0.0f},          {0.0f, -0.0f, pi},        {1.0f, 1.0f, pi / 4},
        {-1.0f, -1.0f, -3 * pi / 4}, {1.0f, -1.0f, 3 * pi / 4}};
    for (const Axis& c : cases) {
        EXPECT_TRUE(SameBits(Trig::Atan2(c.y, c.x), c.angle))
            << c.y << ", " << c.x << ": " << Trig::Atan2(c.y, c.x);
    }
    // NaN is unequal to itself and has many bit patterns, so neither == nor SameBits could check
    // these.
    EXPECT_TRUE(std::isnan(Trig::Atan2(NAN, 1.0f)));
    EXPECT_TRUE(std::isnan(Trig::CosSinRadians(INFINITY).sin));
    EXPECT_TRUE(std::isnan(Trig::CosSinDegrees(NAN).cos));
}
}  // namespace
