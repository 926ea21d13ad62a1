// The color-blind safe chain colors stay apart for every viewer: each pair of the four (player,
// enemy, boss, pick-up) differs by at least kMinimumDifference in CIEDE2000 with normal vision
// and under simulated protanopia, deuteranopia and tritanopia. The standard colors do not (the
// boss and the pick-ups run together under deuteranopia), which is why the safe set exists.
// Choosing the set changes the chain colors and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "look/ColorSet.h"
#include "look/ColorVision.h"

namespace {
using namespace ColorVision;

// Two colors this far apart are told apart at a glance; a just noticeable difference is 1-2.
constexpr double kMinimumDifference = 20.0;

struct Named {
    const char* name;
    Color color;
};

std::vector<Named> ChainColors() {
    return {{"player", ColorSet::_Color_Player()},
            {"enemy", ColorSet::_Color_Enemy()},
            {"boss", ColorSet::_Color_Boss()},
            {"pick-up", ColorSet::_Color_PickUp()}};
}

// The smallest difference over every pair and every vision, and where it lies.
std::pair<double, std::string> SmallestDifference(const std::vector<Named>& colors) {
    double smallest = 1e9;
    std::string where;
    for (Vision vision :
         {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
        for (size_t i = 0; i < colors.size(); ++i) {
            for (size_t j = i + 1; j < colors.size(); ++j) {
                const auto seen = [vision](Color c) { return Seen({c.r, c.g, c.b}, vision); };
                const double d = CIEDE2000(seen(colors[i].color), seen(colors[j].color));
                if (d < smallest) {
                    smallest = d;
                    where = std::string(colors[i].name) + " and " + colors[j].name + " under " +
                            NameOf(vision);
                }
            }
        }
    }
    return {smallest, where};
}

class ColorBlindPaletteTest : public ::testing::Test {
protected:
    void SetUp() override { ColorSet::Initialize(); }
    void TearDown() override { ColorSet::Set_ColorBlindSafe(false); }
};

// The pairs of Sharma, Wu and Dalal's table that exercise the formula's hue and chroma terms.
TEST(CIEDE2000Test, MatchesThePublishedPairs) {
    const struct {
        Lab p, q;
        double difference;
    } pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
        {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const auto& pair : pairs) {
        EXPECT_NEAR(CIEDE2000(pair.p, pair.q), pair.difference, 1e-4);
        EXPECT_NEAR(CIEDE2000(pair.q, pair.p), pair.difference, 1e-4);
    }
}

TEST_F(ColorBlindPaletteTest, EveryPairStaysApartForEveryViewer) {
    ColorSet::Set_ColorBlindSafe(true);
    const auto [smallest, where] = SmallestDifference(ChainColors());
    EXPECT_GE(smallest, kMinimumDifference) << where;
}

TEST_F(ColorBlindPaletteTest, TheStandardColorsRunTogetherUnderDeuteranopia) {
    const auto [smallest, where] = SmallestDifference(ChainColors());
    EXPECT_LT(smallest, 10.0);
    EXPECT_EQ(where, "boss and pick-up under deuteranopia");
}

// A white number must still read on every disc, and every disc on the dark field.
TEST_F(ColorBlindPaletteTest, TheSafeDiscsKeepTheirNumbersAndTheFieldReadable) {
    ColorSet::Set_ColorBlindSafe(true);
    const Lab white = Seen({1.0, 1.0, 1.0}, Vision::Normal);
    const Color background = ColorSet::_Color_Background();
    const Lab field = Seen({background.r, background.g, background.b}, Vision::Normal);
    for (const Named& chain : ChainColors()) {
        const Lab disc = Seen({chain.color.r, chain.color.g, chain.color.b}, Vision::Normal);
        EXPECT_GE(white.L - disc.L, 15.0) << chain.name;
        EXPECT_GE(disc.L - field.L, 30.0) << chain.name;
    }
}

TEST_F(ColorBlindPaletteTest, ChoosingASetChangesOnlyTheChainColorsAndCountsTheChange) {
    const Color line = ColorSet::_Color_Line();
    const Color shadow = ColorSet::_Color_Shadow();
    const Color standardBoss = ColorSet::_Color_Boss();
    const int generation = ColorSet::_Generation();
    ColorSet::Set_ColorBlindSafe(true);
    EXPECT_TRUE(ColorSet::_IsColorBlindSafe());
    EXPECT_EQ(ColorSet::_Generation(), generation + 1);
    EXPECT_NE(ColorSet::_Color_Boss(), standardBoss);
    EXPECT_EQ(ColorSet::_Color_Line(), line);
    EXPECT_EQ(ColorSet::_Color_Shadow(), shadow);
    ColorSet::Set_ColorBlindSafe(false);
    EXPECT_EQ(ColorSet::_Color_Boss(), standardBoss);
    EXPECT_EQ(ColorSet::_Generation(), generation + 2);
}
}  // namespace
