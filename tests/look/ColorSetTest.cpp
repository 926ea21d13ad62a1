/*
 * Checks the colors ColorSet hands out once it has been initialized from a known global seed.
 * Fixed colors are read through a table of getters and compared with four-place values within a
 * small tolerance. The red, green and blue element colors change with the seed, so they are
 * recomputed from their hues through ColorUtil and compared exactly. Seed and colors are shared
 * static state: the fixture seeds first and initializes second before each test, and a test that
 * wants another seed repeats both steps.
 */
#include "look/ColorSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/random.h"
#include "look/ColorUtil.h"

namespace {
// Each %.*f takes its precision from the int argument before the value, so places is passed four
// times. With components from 0 to 1, six places give 40 characters, well inside the buffer;
// snprintf would cut longer text instead of overrunning it.
std::string Places(Color c, int places) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.*f, %.*f, %.*f, %.*f)", places, c.r, places, c.g, places,
                  c.b, places, c.a);
    return text;
}

std::string FourPlaces(Color c) {
    return Places(c, 4);
}

// A four-place value stands for everything within half a unit of its last place. A few colors
// sit exactly on such a half (0.96675, 0.44355, 0.35295), where float rounding may fall either
// side of it, hence the small slack.
bool MatchesFourPlaces(Color actual, Color expected) {
    // The limit comes to 0.000051. For an expected 0.4435, an actual 0.44355 is 0.00005 away and
    // passes, while 0.44356 is 0.00006 away and fails. A NaN component fails too, because its
    // comparison is false.
    constexpr float halfUnit = 0.00005f + 1e-6f;
    return std::fabs(actual.r - expected.r) <= halfUnit &&
           std::fabs(actual.g - expected.g) <= halfUnit &&
           std::fabs(actual.b - expected.b) <= halfUnit &&
           std::fabs(actual.a - expected.a) <= halfUnit;
}

class ColorSetTest : public ::testing::Test {
protected:
    void SetUp() override { InitializeWithSeed(20240611); }
    // An empty optional takes the fixed seed away, so that tests running later in the same process
    // do not inherit it.
    void TearDown() override { Random::SetGlobalSeed(std::nullopt); }

    // The seed has to be set before Initialize, because the random triad follows the seed in force
    // at that moment. Calling this again inside a test replaces what SetUp prepared.
    static void InitializeWithSeed(uint64_t seed) {
        Random::SetGlobalSeed(seed);
        ColorSet::Initialize();
    }
};

// A row holds a getter, not a color: the table is built before any test runs, so the color must be
// read later, after SetUp has initialized ColorSet. The property text serves the printed table and
// the failure messages.
struct FixedColor {
    const char* property;
    Color (*get)();
    Color expected;
};

// Every color that does not depend on the random triad.
const FixedColor FixedColors[] = {
    {"_Color_TextBlack", ColorSet::_Color_TextBlack, {0.0627f, 0.0627f, 0.0627f, 1.0f}},
    {"_Color_TextGray", ColorSet::_Color_TextGray, {0.5f, 0.5f, 0.5f, 1.0f}},
    {"_Color_TextWhite", ColorSet::_Color_TextWhite, {0.9686f, 0.9686f, 0.9686f, 1.0f}},
    {"_Color_TextRed", ColorSet::_Color_TextRed, {1.0f, 0.3309f, 0.3309f, 1.0f}},
    {"_Color_TextGreen", ColorSet::_Color_TextGreen, {0.0717f, 0.9717f, 0.0717f, 1.0f}},
    {"_Color_TextBlue", ColorSet::_Color_TextBlue, {0.4974f, 0.4974f, 1.0f, 1.0f}},
    {"_Color_TextOrange", ColorSet::_Color_TextOrange, {0.9667f, 0.5168f, 0.0668f, 1.0f}},
    {"_Color_TextStrongRed", ColorSet::_Color_TextStrongRed, {0.8505f, 0.3505f, 0.3505f, 1.0f}},
    {"_Color_TextStrongGreen", ColorSet::_Color_TextStrongGreen, {0.2065f, 0.7065f, 0.2065f, 1.0f}},
    {"_Color_TextStrongBlue", ColorSet::_Color_TextStrongBlue, {0.443f, 0.443f, 0.943f, 1.0f}},
    {"_Color_WarningRed", ColorSet::_Color_WarningRed, {1.0f, 0.0f, 0.0f, 1.0f}},
    {"_Color_FacebookBlue", ColorSet::_Color_FacebookBlue, {0.2314f, 0.3412f, 0.6157f, 1.0f}},
    {"_Color_Background", ColorSet::_Color_Background, {0.0627f, 0.0627f, 0.0627f, 1.0f}},
    {"_Color_ButtonFrame", ColorSet::_Color_ButtonFrame, {0.9686f, 0.9686f, 0.9686f, 1.0f}},
    {"_Color_ButtonBase", ColorSet::_Color_ButtonBase, {0.0627f, 0.0627f, 0.0627f, 1.0f}},
    {"_Color_Line", ColorSet::_Color_Line, {0.9686f, 0.9686f, 0.9686f, 1.0f}},
    {"_Color_Block", ColorSet::_Color_Block, {0.5316f, 0.5316f, 1.0f, 1.0f}},
    {"_Color_Player", ColorSet::_Color_Player, {0.4435f, 0.5936f, 1.0f, 1.0f}},
    {"_Color_Enemy", ColorSet::_Color_Enemy, {1.0f, 0.4035f, 0.5535f, 1.0f}},
    {"_Color_Boss", ColorSet::_Color_Boss, {1.0f, 0.1309f, 0.1309f, 1.0f}},
    {"_Color_PickUp", ColorSet::_Color_PickUp, {0.3529f, 0.803f, 0.203f, 1.0f}},
    {"_Color_Shadow", ColorSet::_Color_Shadow, {0.9686f, 0.9686f, 0.9686f, 0.3f}},
};

// The getters of one element, gathered so that a single loop can check them against each other and
// against the lookups by element. The hue is in degrees.
struct ElementColors {
    ColorElement element;
    float (*hue)();
    Color (*figure)();
    Color (*joint)();
    Color (*opposite)();
    Color (*bg)();
};

// All getters in a row must belong to the row's element, since the test computes the four expected
// colors from the hue of that same row.
const ElementColors Elements[] = {
    {ColorElement::RED, ColorSet::_Hue_Red, ColorSet::_Color_FigureRed, ColorSet::_Color_JointRed,
     ColorSet::_Color_OppositeFigureRed, ColorSet::_Color_BGRed},
    {ColorElement::GREEN, ColorSet::_Hue_Green, ColorSet::_Color_FigureGreen,
     ColorSet::_Color_JointGreen, ColorSet::_Color_OppositeFigureGreen, ColorSet::_Color_BGGreen},
    {ColorElement::BLUE, ColorSet::_Hue_Blue, ColorSet::_Color_FigureBlue,
     ColorSet::_Color_JointBlue, ColorSet::_Color_OppositeFigureBlue, ColorSet::_Color_BGBlue},
};
}  // namespace

// EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run prints the whole
// table and reports every color that is off. Actual values are printed with six places to show how
// near they come to the rounding limit.
TEST_F(ColorSetTest, EveryFixedColorMatchesItsFourPlaceValue) {
    std::printf("%-24s %-34s %s\n", "property", "expected", "actual");
    for (const FixedColor& c : FixedColors) {
        const Color actual = c.get();
        const bool matches = MatchesFourPlaces(actual, c.expected);
        std::printf("%-24s %-34s %s %s\n", c.property, FourPlaces(c.expected).c_str(),
                    Places(actual, 6).c_str(), matches ? "ok" : "MISMATCH");
        EXPECT_TRUE(matches) << c.property << " is " << FourPlaces(actual);
    }
}

// SetUp has already initialized with another seed. Passing the same table again after seed 7 shows
// that no fixed color takes part in the random draw.
TEST_F(ColorSetTest, FixedColorsDoNotDependOnTheSeed) {
    InitializeWithSeed(7);
    for (const FixedColor& c : FixedColors) {
        EXPECT_TRUE(MatchesFourPlaces(c.get(), c.expected)) << c.property;
    }
}

// The fmod wraps the sum back below 360: a red hue of 200 gives green 320 and blue 440 - 360 = 80.
// The comparison is exact, so ColorSet must arrive at the very same float, not just a close one.
TEST_F(ColorSetTest, TriadHuesAreATurnApartAndInRange) {
    for (uint64_t seed : {1u, 2u, 3u, 99u, 123456u}) {
        InitializeWithSeed(seed);
        const float red = ColorSet::_Hue_Red();
        EXPECT_GE(red, 0.0f);
        EXPECT_LT(red, 360.0f);
        EXPECT_EQ(ColorSet::_Hue_Green(), std::fmod(red + 120.0f, 360.0f)) << seed;
        EXPECT_EQ(ColorSet::_Hue_Blue(), std::fmod(red + 240.0f, 360.0f)) << seed;
    }
}

// Going back to 42 after 43 shows that the hue depends on the seed alone and not on how many draws
// came before.
TEST_F(ColorSetTest, TriadHueFollowsTheSeed) {
    InitializeWithSeed(42);
    const float first = ColorSet::_Hue_Red();
    InitializeWithSeed(43);
    EXPECT_NE(ColorSet::_Hue_Red(), first);
    InitializeWithSeed(42);
    EXPECT_EQ(ColorSet::_Hue_Red(), first);
}

// The element colors are random, so they are checked by their defining relations.
TEST_F(ColorSetTest, ElementColorsDeriveFromTheirHues) {
    std::printf("%-6s %-8s %-34s %-34s %-34s %s\n", "elem", "hue", "figure", "joint", "opposite",
                "bg");
    for (const ElementColors& e : Elements) {
        const float hue = e.hue();
        // The lookup by element has to agree with the getter named after that element; the four
        // lookups further down are held to the same rule.
        EXPECT_EQ(ColorSet::GetFigureHue(e.element), hue);
        EXPECT_EQ(e.figure(), ColorUtil::GetColor_From_HCL(hue, 0.9f, 0.7f));
        EXPECT_EQ(e.joint(), ColorUtil::GetColor_From_HCL(hue, 0.1f, 0.9f));
        // The opposite color lies half a turn away. The sum is passed on without wrapping, so a
        // hue of 300 goes in as 480.
        EXPECT_EQ(e.opposite(), ColorUtil::GetColor_From_HCL(hue + 180.0f, 0.4f, 0.2f));
        EXPECT_EQ(e.bg(), ColorUtil::GetColor_From_HCL(hue, 0.1f, 0.1f));
        EXPECT_EQ(ColorSet::GetFigureColor(e.element), e.figure());
        EXPECT_EQ(ColorSet::GetJointColor(e.element), e.joint());
        EXPECT_EQ(ColorSet::GetOppositeColor(e.element), e.opposite());
        EXPECT_EQ(ColorSet::GetBGColor(e.element), e.bg());
        std::printf("%-6d %-8.3f %-34s %-34s %-34s %s\n", static_cast<int>(e.element), hue,
                    FourPlaces(e.figure()).c_str(), FourPlaces(e.joint()).c_str(),
                    FourPlaces(e.opposite()).c_str(), FourPlaces(e.bg()).c_str());
    }
}

// Covers the two enumerators that are not colors and a value outside the enum. The lookups must
// answer these with a defined default; the trace adds the number to a failure, as the loop alone
// would not tell which value it was.
TEST_F(ColorSetTest, NonElementsGiveWhiteAndHueZero) {
    for (ColorElement element :
         {ColorElement::MAX, ColorElement::NONE, static_cast<ColorElement>(-1)}) {
        SCOPED_TRACE(static_cast<int>(element));
        EXPECT_EQ(ColorSet::GetFigureHue(element), 0.0f);
        EXPECT_EQ(ColorSet::GetFigureColor(element), Color::white());
        EXPECT_EQ(ColorSet::GetJointColor(element), Color::white());
        EXPECT_EQ(ColorSet::GetOppositeColor(element), Color::white());
        EXPECT_EQ(ColorSet::GetBGColor(element), Color::white());
    }
}
