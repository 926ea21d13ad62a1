// The level and the score of a game: eating the boss raises the level and zooms the field out
// past its new width and back, the score keeps its highest report, and a stored game continues
// at its own level, score and chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "game/ingame/GameRig.h"
#include "look/LogCapture.h"

namespace {

class InGameLevelTest : public GameRig {
protected:
    // Launches a stored game whose boss of power 1 stands at the centre, taps, and runs until
    // the player has eaten it; the camera width of every frame from then on lands in widths.
    void EatTheFirstBoss() {
        StoreSnapshot(BossAtCentre(1));
        ContinueStored();
        TapWorld(0.0f, 0.0f);
        ASSERT_TRUE(RunUntil([] { return InGame_Imp::_CurrentLevel > 1; }));
    }

    std::vector<float> WidthsOverFrames(int count) {
        std::vector<float> widths;
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            widths.push_back(Cameras()._currentWidth);
        }
        return widths;
    }

    // A level-8 game stored while the player [3, 1] was crossing upward, the boss far to the right.
    static std::shared_ptr<PlayStatus> TravelAtLevelEight() {
        auto status = std::make_shared<PlayStatus>();
        status->_score = std::make_shared<Wrapped_Float>(9.5f);
        status->_currentLevel = 8;
        status->_moveState = PlayerMoveState::ON_MOVE;
        status->_onMove = true;
        status->_createCount = 7;
        status->_playerData = Chain(OwnerType::PLAYER, {3, 1}, TrackIndex::VERTICAL_CENTER,
                                    MoveDirection::UP, Vector3(0.0f, -5.0f, 0.0f), 0, 5.0f);
        status->_enemyData_List = {
            Chain(OwnerType::BOSS, {8}, TrackIndex::HORIZONTAL_CENTER, MoveDirection::RIGHT,
                  Vector3(15.0f, 0.0f, 0.0f), 5, 15.0f),
            Chain(OwnerType::VERTICAL, {1}, TrackIndex::VERTICAL_LEFT, MoveDirection::DOWN,
                  Vector3(-10.2f, 3.0f, 0.0f), 6, -3.0f)};
        return status;
    }
};

TEST_F(InGameLevelTest, TheFirstBossEatenMakesLevelFourAndTheNextBoss) {
    EatTheFirstBoss();
    EXPECT_EQ(InGame_Imp::_CurrentLevel, 4);
    ASSERT_NE(Manager()._ballOwner_Boss, nullptr);
    const BallOwner& boss = *Manager()._ballOwner_Boss;
    EXPECT_EQ(boss._HeadPower(), 4);
    EXPECT_EQ(boss._moveDir(), MoveDirection::LEFT);
    EXPECT_EQ(boss._CreateIndex(), 2);
    EXPECT_EQ(Manager()._createCount, 3);
    // At the right end of the centre track of the level-4 field: 15.6 - 1.3.
    EXPECT_NEAR(boss._HeadBall()->_Position().x, 14.3f, 0.5f);
    EXPECT_EQ(boss._HeadBall()->_Position().y, 0.0f);
}

TEST_F(InGameLevelTest, TheZoomPassesAFifthBeyondTheNewWidthBeforeSettling) {
    EatTheFirstBoss();
    const float target = InGame_Imp::_CameraWidth_Current();
    ASSERT_FLOAT_EQ(target, 31.2f);
    const std::vector<float> widths = WidthsOverFrames(60);
    const auto peak = std::max_element(widths.begin(), widths.end());
    EXPECT_EQ(*peak, target * 1.2f);
    EXPECT_TRUE(std::is_sorted(widths.begin(), peak));
    EXPECT_TRUE(std::is_sorted(widths.rbegin(), std::make_reverse_iterator(peak)));
    EXPECT_EQ(widths.back(), target);
    EXPECT_EQ(Game()._stage->_currentScaleRatio, InGame_Imp::GetScaleRatio(4));
    EXPECT_FALSE(Game()._thread_Direct.IsSet());
    // Three phases of 0.2 s: the camera starts widening once the stage has grown.
    EXPECT_EQ(widths[10], 24.0f);
    EXPECT_GT(widths[14], 24.0f);
}

TEST_F(InGameLevelTest, ANewZoomStartsWhereTheAbandonedOneStood) {
    EatTheFirstBoss();
    RunFrames(18);
    const float reached = Cameras()._currentWidth;
    ASSERT_GT(reached, 24.0f);
    Game().Callback_BossDie(nullptr);
    EXPECT_EQ(InGame_Imp::_CurrentLevel, 8);
    const std::vector<float> widths = WidthsOverFrames(60);
    EXPECT_EQ(widths.front(), reached);  // the new stage phase runs first
    EXPECT_EQ(widths.back(), InGame_Imp::_CameraWidth_Current());
}

TEST_F(InGameLevelTest, EachBossRaisesTheLevelByFourAfterTheFirst) {
    Launch();
    const int expected[] = {4, 8, 12, 16};
    for (int level : expected) {
        Game().Callback_BossDie(nullptr);
        EXPECT_EQ(InGame_Imp::_CurrentLevel, level);
    }
    // A level read from a damaged save stops at the largest instead of overflowing.
    InGame_Imp::_CurrentLevel = INT_MAX - 1;
    Game().Callback_BossDie(nullptr);
    EXPECT_EQ(InGame_Imp::_CurrentLevel, INT_MAX - 1);
}

TEST_F(InGameLevelTest, TheScoreNeverFalls) {
    Launch();
    Main::StartGame();
    std::vector<std::pair<float, float>> reports;
    Game()._callback_ScoreChange = [&reports](float score, float delta) {
        reports.emplace_back(score, delta);
    };
    Game().Callback_ScoreChange(5.5f);
    Game().Callback_ScoreChange(3.25f);
    Game().Callback_ScoreChange(5.75f);
    const std::vector<std::pair<float, float>> expected = {
        {5.5f, 4.5f}, {5.5f, 0.0f}, {5.75f, 0.25f}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(Game()._Score_Current(), 5.75f);
}

TEST_F(InGameLevelTest, AStoredGameContinuesItsTravelAtItsOwnLevel) {
    StoreSnapshot(TravelAtLevelEight());
    Launch();
    EXPECT_TRUE(InState(Game()._state_OnPlay));
    EXPECT_EQ(InGame_Imp::_CurrentLevel, 8);
    EXPECT_EQ(Game()._Score_Current(), 9.5f);
    EXPECT_EQ(Game()._stage->_currentScaleRatio, InGame_Imp::GetScaleRatio(8));
    EXPECT_EQ(Cameras()._currentWidth, InGame_Imp::GetScaleRatio(8) * 24.0f);
    EXPECT_EQ(Manager()._createCount, 7);
    ASSERT_EQ(Manager()._ballOwner_Enemy_List.size(), 2u);
    EXPECT_EQ(Manager()._ballOwner_Boss->_CreateIndex(), 5);
    EXPECT_TRUE(Manager()._ballOwner_Enemy_List[1]->gameObject().activeSelf());
    ASSERT_EQ(Player()._ball_List.size(), 2u);
    EXPECT_EQ(Player()._HeadPower(), 3);
    EXPECT_EQ(system.sleepTimeouts().back(), SleepTimeout::NeverSleep);

    // The game waits under the pause pop-up for the player to look; RESUME, and the travel
    // goes on, and its end (restored without a turn end) saves nothing.
    const std::vector<uint8_t> stored = SnapshotBytes();
    const float distance = Player()._moveDistance();
    EXPECT_TRUE(PauseOpen());
    RunFrames(120);
    EXPECT_TRUE(PauseOpen());
    EXPECT_EQ(Player()._moveDistance(), distance);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Resume();
    RunFrames(5);
    EXPECT_EQ(Player()._moveDir(), MoveDirection::UP);
    EXPECT_GT(Player()._moveDistance(), distance);
    ASSERT_TRUE(RunUntil(Resting));
    EXPECT_EQ(Manager()._moveState, PlayerMoveState::STAY_UP);
    EXPECT_EQ(SnapshotBytes(), stored);
}

TEST_F(InGameLevelTest, AStoredGameWithoutAScoreContinuesFromThePlayersScore) {
    std::shared_ptr<PlayStatus> status = TravelAtLevelEight();
    status->_score = nullptr;
    StoreSnapshot(status);
    LogCapture log;
    Launch();
    EXPECT_TRUE(InState(Game()._state_OnPlay));
    EXPECT_EQ(Game()._Score_Current(), 3.25f);  // [3, 1] reported at the start of play
    const bool warned = std::any_of(log.entries.begin(), log.entries.end(), [](const auto& e) {
        return e.first == LogLevel::Warning && e.second.find("no score") != std::string::npos;
    });
    EXPECT_TRUE(warned);
}

}  // namespace
