// The game's state hash as replays keep it: the same for the same game, and changed by a ball
// one float step away, by a draw of the field's random stream and by a change of level.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameSeed.h"
#include "game/GameStateHash.h"
#include "game/ingame/GameRig.h"

namespace {
class GameStateHashTest : public GameRig {};

TEST_F(GameStateHashTest, TheSameGameHashesTheSameAndEachChangeShows) {
    Launch();
    Main::StartGame();
    RunFrames(90);
    const uint64_t played = GameStateHash::Current();
    EXPECT_EQ(GameStateHash::Current(), played);

    Ball& head = *Player()._HeadBall();
    const Vector3 at = head.transform().localPosition;
    head.transform().localPosition.x = std::nextafter(at.x, 1e9f);
    EXPECT_NE(GameStateHash::Current(), played);
    head.transform().localPosition = at;
    EXPECT_EQ(GameStateHash::Current(), played);

    Manager()._random.NextUInt();
    const uint64_t drawn = GameStateHash::Current();
    EXPECT_NE(drawn, played);
    InGame_Imp::_CurrentLevel = 8;
    EXPECT_NE(GameStateHash::Current(), drawn);
}

TEST_F(GameStateHashTest, TwoLaunchesOfOneSeedPlayTheSameStates) {
    Launch();
    Main::StartGame();
    TapWorld(0.0f, 0.0f);
    RunFrames(120);
    const uint64_t first = GameStateHash::Current();
    const uint64_t seed = *GameSeed::_Current();
    TearDown();
    SetUp();
    Launch();
    Main::StartGame();
    TapWorld(0.0f, 0.0f);
    RunFrames(120);
    EXPECT_EQ(*GameSeed::_Current(), seed);
    EXPECT_EQ(GameStateHash::Current(), first);
}
}  // namespace
