// The seeds games play with: the launch's first game takes the launch seed, each following
// game the one derived from the game before, and a seed handed in takes the next game's place
// once.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/startstate.h"
#include "game/GameSeed.h"

namespace {
class GameSeedTest : public ::testing::Test {
protected:
    void SetUp() override { Random::SetGlobalSeed(11); }
    void TearDown() override { StartState::Restore(); }
};

TEST_F(GameSeedTest, GamesFollowTheLaunchSeedOneAfterAnother) {
    EXPECT_FALSE(GameSeed::_Current().has_value());
    const uint64_t first = GameSeed::Begin();
    EXPECT_EQ(first, GameSeed::First(11));
    EXPECT_EQ(GameSeed::_Current(), first);
    const uint64_t second = GameSeed::Begin();
    EXPECT_EQ(second, GameSeed::Following(first));
    EXPECT_NE(second, first);
}

TEST_F(GameSeedTest, AGivenSeedTakesTheNextGameOnceThenGamesFollowIt) {
    GameSeed::Begin();
    GameSeed::Set_Next(42);
    EXPECT_EQ(GameSeed::Begin(), 42u);
    EXPECT_EQ(GameSeed::Begin(), GameSeed::Following(42));
}

TEST_F(GameSeedTest, TheSameLaunchSeedGivesTheSameGames) {
    const uint64_t a1 = GameSeed::Begin();
    const uint64_t a2 = GameSeed::Begin();
    StartState::Restore();
    Random::SetGlobalSeed(11);
    EXPECT_EQ(GameSeed::Begin(), a1);
    EXPECT_EQ(GameSeed::Begin(), a2);
}
}  // namespace
