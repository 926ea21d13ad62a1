/*
 * Checks the color conversions against hand-computed colors and against each other. The tests
 * cover the path from hue and chroma to a pure color, the shift of that color to a requested
 * brightness and the final clamp, then the HSV and HSL forms. Where a warning matters, a
 * LogCapture stands in scope before the conversion runs, so that its entries can be counted.
 */
#include "look/ColorUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "look/LogCapture.h"

namespace {
constexpr float Tolerance = 1e-4f;

void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, Tolerance);
    EXPECT_NEAR(actual.g, expected.g, Tolerance);
    EXPECT_NEAR(actual.b, expected.b, Tolerance);
    EXPECT_NEAR(actual.a, expected.a, Tolerance);
}

// The weights add up to 1, so a gray of value v has brightness v. That is why an undefined hue can
// be expected to give 0.3 in all three channels.
float Brightness(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

const std::pair<LogLevel, std::string> UndefinedHue{LogLevel::Warning, "Undefined Hue angle."};
}  // namespace

TEST(ColorUtil, NegativeOrNaNHueLogsAndGivesGrayOfTheRequestedBrightness) {
    // NaN fails every ordered comparison, so a plain test for a hue below zero would let it
    // through. The -0.001 checks that the limit lies right at zero.
    for (float hue : {-10.0f, -0.001f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(hue);
        // A new capture for each hue keeps the count at one warning per call.
        LogCapture log;
        ExpectColorNear(ColorUtil::GetColor_From_HCL(hue, 0.5f, 0.3f), {0.3f, 0.3f, 0.3f, 1.0f});
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0], UndefinedHue);
    }
}

TEST(ColorUtil, HueWrapsThroughFullTurns) {
    struct Case {
        float hue;
        float sameAs;
    };
    // Whole turns are taken off until the hue is in range: 1000 - 2 * 360 = 280.
    for (Case c :
         {Case{360.0f, 0.0f}, Case{525.0f, 165.0f}, Case{719.0f, 359.0f}, Case{1000.0f, 280.0f}}) {
        SCOPED_TRACE(c.hue);
        ExpectColorNear(ColorUtil::GetColorPosition_From_HueAndChroma(c.hue, 0.8f),
                        ColorUtil::GetColorPosition_From_HueAndChroma(c.sameAs, 0.8f));
    }
}

// Opposite hues are passed unwrapped, up to 540 degrees, and must still land in the right
// sector without a warning.
TEST(ColorUtil, UnwrappedOppositeHuesMatchTheirWrappedHue) {
    LogCapture log;
    // Each pair lies one full turn apart, such as 539.99 and 179.99. Starting at 180 keeps the
    // lower hue from going negative, which would log a warning.
    for (float hue : {180.0f, 240.0f, 300.0f, 359.99f}) {
        SCOPED_TRACE(hue);
        ExpectColorNear(ColorUtil::GetColor_From_HCL(hue + 180.0f, 0.4f, 0.2f),
                        ColorUtil::GetColor_From_HCL(hue - 180.0f, 0.4f, 0.2f));
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST(ColorUtil, SectorsGiveThePureHuesScaledByChroma) {
    struct Case {
        float hue;
        Color expected;
    };
    // Within a sector one channel changes linearly over 60 degrees. At 345 the hue is 15 degrees
    // short of red, so blue is 0.5 * 15 / 60 = 0.125.
    const Case cases[] = {
        {0.0f, {0.5f, 0.0f, 0.0f, 1.0f}},     {30.0f, {0.5f, 0.25f, 0.0f, 1.0f}},
        {60.0f, {0.5f, 0.5f, 0.0f, 1.0f}},    {120.0f, {0.0f, 0.5f, 0.0f, 1.0f}},
        {210.0f, {0.0f, 0.25f, 0.5f, 1.0f}},  {270.0f, {0.25f, 0.0f, 0.5f, 1.0f}},
        {345.0f, {0.5f, 0.0f, 0.125f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        ExpectColorNear(ColorUtil::GetColorPosition_From_HueAndChroma(c.hue, 0.5f), c.expected);
    }
}

TEST(ColorUtil, HclReachesTheBrightnessUnlessClampingCutsIt) {
    // This color needs no clamping: the pure color (0, 0.2, 0.3) has brightness 0.1516, and adding
    // 0.3484 to each channel leaves all of them below 1.
    const Color reached = ColorUtil::GetColor_From_HCL(200.0f, 0.3f, 0.5f);
    EXPECT_NEAR(Brightness(reached), 0.5f, 1e-6f);
    // Red would be 1.3309 before the clamp.
    ExpectColorNear(ColorUtil::GetColor_From_HCL(0.0f, 0.9f, 0.4f), {1.0f, 0.1309f, 0.1309f, 1.0f});
}

TEST(ColorUtil, HsvAndHslMatchTheirTextbookValues) {
    struct Case {
        const char* name;
        Color actual;
        Color expected;
    };
    // In the light HSL case the chroma is 1 - |2 * 0.75 - 1| = 0.5, so the channels spread 0.25 to
    // either side of 0.75, giving 1 and 0.5.
    const Case cases[] = {
        {"HSV red", ColorUtil::GetColor_From_HSV(0.0f, 1.0f, 1.0f), {1.0f, 0.0f, 0.0f, 1.0f}},
        {"HSV dark green",
         ColorUtil::GetColor_From_HSV(120.0f, 1.0f, 0.5f),
         {0.0f, 0.5f, 0.0f, 1.0f}},
        {"HSV pale", ColorUtil::GetColor_From_HSV(240.0f, 0.5f, 1.0f), {0.5f, 0.5f, 1.0f, 1.0f}},
        {"HSL blue", ColorUtil::GetColor_From_HSL(240.0f, 1.0f, 0.5f), {0.0f, 0.0f, 1.0f, 1.0f}},
        {"HSL gray", ColorUtil::GetColor_From_HSL(90.0f, 0.0f, 0.75f), {0.75f, 0.75f, 0.75f, 1.0f}},
        {"HSL light", ColorUtil::GetColor_From_HSL(0.0f, 1.0f, 0.75f), {1.0f, 0.5f, 0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectColorNear(c.actual, c.expected);
    }
}

TEST(ColorUtil, ModifyIlluminationKeepsAlpha) {
    // The alpha differs from 1 so that a result with alpha reset to opaque would be noticed.
    const Color shifted = ColorUtil::ModifyIllumination({0.1f, 0.2f, 0.3f, 0.3f}, 0.5f);
    EXPECT_NEAR(Brightness(shifted), 0.5f, 1e-6f);
    EXPECT_EQ(shifted.a, 0.3f);
}

TEST(ColorUtil, ClampTouchesOnlyRedGreenBlue) {
    EXPECT_EQ(ColorUtil::GetClampColor({-0.5f, 1.5f, 0.25f, 2.0f}), Color(0.0f, 1.0f, 0.25f, 2.0f));
}
