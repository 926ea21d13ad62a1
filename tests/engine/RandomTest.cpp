// The launch's random streams: one seed reproduces every stream, names keep streams apart, and
// a launch given no seed draws one from the secure source once.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/startstate.h"

namespace {
class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { StartState::Restore(); }
};

TEST_F(RandomTest, AGivenLaunchSeedReproducesEveryStream) {
    Random::SetGlobalSeed(5);
    Random first = Random::ForStream("PlayManager");
    Random::SetGlobalSeed(5);
    Random again = Random::ForStream("PlayManager");
    EXPECT_EQ(first, again);
    EXPECT_EQ(first.NextUInt(), again.NextUInt());
    EXPECT_FALSE(Random::ForStream("PlayManager") == Random::ForStream("CameraShake"));
    EXPECT_EQ(Random::ForStream("Main"), Random::ForSeed(5, "Main"));
}

TEST_F(RandomTest, ALaunchWithoutASeedDrawsOneOnceFromTheSecureSource) {
    const uint64_t launch = Random::LaunchSeed();
    EXPECT_EQ(Random::LaunchSeed(), launch);
    EXPECT_EQ(Random::ForStream("Main"), Random::ForSeed(launch, "Main"));
    // Two draws of 64 bits from the secure source are equal once in 2^64.
    EXPECT_NE(Random::SecureSeed(), Random::SecureSeed());
    StartState::Restore();
    EXPECT_NE(Random::LaunchSeed(), launch);
}

TEST_F(RandomTest, MixedSeedsDependOnTheSeedAndTheName) {
    EXPECT_EQ(Random::Mix(1, "NextGame"), Random::Mix(1, "NextGame"));
    EXPECT_NE(Random::Mix(1, "NextGame"), Random::Mix(2, "NextGame"));
    EXPECT_NE(Random::Mix(1, "NextGame"), Random::Mix(1, "FirstGame"));
}
}  // namespace

// Every compiler draws a point's coordinates in the same order (y, then x), so that a camera's
// shake, part of the game's state, is the same on every build and in the browser.
TEST(RandomPointTest, APointInTheUnitCircleDrawsYThenX) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random point = Random::ForSeed(seed, "CameraShake");
        Random draws = Random::ForSeed(seed, "CameraShake");
        const Vector2 p = point.InsideUnitCircle();
        for (;;) {
            const float y = draws.Value() * 2.0f - 1.0f;
            const float x = draws.Value() * 2.0f - 1.0f;
            if (x * x + y * y <= 1.0f) {
                EXPECT_EQ(p, Vector2(x, y)) << "seed " << seed;
                break;
            }
        }
    }
}
