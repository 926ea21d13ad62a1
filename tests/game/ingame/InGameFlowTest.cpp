// The game from launch to game over as Main runs it: the field prepared behind the title, the
// start of play, which taps move the player, the snapshot written at each end of a travel and
// never after a death, and the frozen gray field after game over.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/rest.h"
#include "game/ingame/GameRig.h"
#include "platform/gameservices.h"
#include "platform/headless/HeadlessGameServices.h"
#include "ui/popup/PopUpController.h"

namespace {

class InGameFlowTest : public GameRig {
protected:
    // Launches a stored game with a strong boss standing in the player's way and taps, so the
    // player dies as it crosses the centre.
    void PlayIntoDeath() {
        StoreSnapshot(BossAtCentre(5));
        ContinueStored();
        TapWorld(0.0f, 0.0f);
        ASSERT_TRUE(RunUntil([] { return InState(Game()._state_GameOver); }));
    }
};

TEST_F(InGameFlowTest, ANewGameWaitsBehindTheTitleWithOnlyTheBossOfPowerOne) {
    Launch();
    RunFrames(30);
    EXPECT_TRUE(InState(Game()._state_Ready));
    EXPECT_EQ(InGame_Imp::_CurrentLevel, 1);
    ASSERT_EQ(Manager()._ballOwner_Enemy_List.size(), 1u);
    const BallOwner& boss = *Manager()._ballOwner_Enemy_List.front();
    EXPECT_EQ(&boss, Manager()._ballOwner_Boss);
    EXPECT_EQ(boss._HeadPower(), 1);
    EXPECT_EQ(boss._ball_List.size(), 1u);
    EXPECT_FALSE(boss.gameObject().activeSelf());
    // Frozen: nothing moved in half a second.
    EXPECT_EQ(boss._HeadBall()->transform().localPosition, Vector3(11.0f, 0.0f, 0.0f));
    EXPECT_EQ(Cameras()._currentWidth, 24.0f);
    EXPECT_EQ(Game()._stage->_currentScaleRatio, 1.0f);
    EXPECT_EQ(StoredStatus(), nullptr);
}

// The game says it stands still only where nothing is under way: the title once its fade-in
// has ended, not a game, a pop-up or a fade.
TEST_F(InGameFlowTest, OnlyTheTitleWithNothingUnderWayIsAtRest) {
    Launch();
    EXPECT_FALSE(GameRest::_AtRest());  // the launch's fade-in
    ASSERT_TRUE(RunUntil([] { return GameRest::_AtRest(); }, 120));
    PopUpController::Open_Quit();
    RunFrames(1);
    EXPECT_FALSE(GameRest::_AtRest());
    PopUpController::Reset();
    RunFrames(1);
    EXPECT_TRUE(GameRest::_AtRest());
    Main::StartGame();
    RunFrames(1);
    EXPECT_FALSE(GameRest::_AtRest());
    RunFrames(300);
    EXPECT_FALSE(GameRest::_AtRest());
}

TEST_F(InGameFlowTest, StartingShowsTheBossAndLevelOneSpawnsNothing) {
    Launch();
    Main::StartGame();
    EXPECT_TRUE(InState(Game()._state_OnPlay));
    const BallOwner& boss = *Manager()._ballOwner_Boss;
    EXPECT_TRUE(boss.gameObject().activeSelf());
    EXPECT_EQ(Game()._Score_Current(), 1.0f);
    // Ten seconds of the boss arriving at both ends, then a trip of the player that passes
    // behind the boss (it crosses the centre just as the player leaves).
    RunFrames(600);
    ASSERT_TRUE(RunUntil([&boss] { return std::abs(boss._HeadBall()->_Position().x) < 0.3f; }));
    TapWorld(0.0f, 0.0f);
    ASSERT_TRUE(RunUntil(Resting));
    EXPECT_EQ(Manager()._moveState, PlayerMoveState::STAY_UP);
    EXPECT_EQ(InGame_Imp::_CurrentLevel, 1);
    EXPECT_EQ(Manager()._ballOwner_Enemy_List.size(), 1u);
    EXPECT_EQ(Manager()._createCount, 2);
    EXPECT_EQ(Game()._stage->_createEffect_List.size(), 0u);
}

struct TapCase {
    const char* name;
    float worldY;
    bool moves;
};

void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class TapFilterTest : public GameRig, public ::testing::WithParamInterface<TapCase> {};

// Above half the stage width the top band belongs to the score display and the pause button.
TEST_P(TapFilterTest, OnlyTapsBelowTheTopBandMoveThePlayerAndSave) {
    const TapCase& c = GetParam();
    Launch();
    Main::StartGame();
    TapWorld(0.0f, c.worldY);
    EXPECT_EQ(Manager()._moveState == PlayerMoveState::ON_MOVE, c.moves);
    EXPECT_EQ(StoredStatus() != nullptr, c.moves);
}

INSTANTIATE_TEST_SUITE_P(Taps, TapFilterTest,
                         ::testing::Values(TapCase{"AboveTheBand", 12.5f, false},
                                           TapCase{"JustBelowTheBand", 11.5f, true},
                                           TapCase{"OnTheField", -3.0f, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(InGameFlowTest, TheSnapshotIsWrittenAtBothEndsOfATravel) {
    Launch();
    Main::StartGame();
    TapWorld(0.0f, 0.0f);
    std::shared_ptr<PlayStatus> stored = StoredStatus();
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->_onMove);
    EXPECT_EQ(stored->_moveState, PlayerMoveState::ON_MOVE);
    EXPECT_EQ(stored->_playerData->_moveDir, MoveDirection::UP);
    EXPECT_EQ(stored->_enemyData_List.size(), Manager()._ballOwner_Enemy_List.size());

    ASSERT_TRUE(RunUntil(Resting));
    stored = StoredStatus();
    EXPECT_FALSE(stored->_onMove);
    EXPECT_EQ(stored->_moveState, PlayerMoveState::STAY_UP);
    EXPECT_EQ(stored->_playerData->_moveDir, MoveDirection::NONE);
    EXPECT_EQ(stored->_currentLevel, InGame_Imp::_CurrentLevel);
    EXPECT_EQ(stored->_createCount, Manager()._createCount);
    EXPECT_EQ(stored->_score->Get(), Game()._Score_Current());
    // The balls as they stood at the last fixed step.
    EXPECT_EQ(stored->_playerData->_ballData_List.front()->_position(),
              Player()._HeadBall()->transform().localPosition);
}

TEST_F(InGameFlowTest, ATapDuringTheTravelNeitherMovesNorSaves) {
    Launch();
    Main::StartGame();
    TapWorld(0.0f, 0.0f);
    RunFrames(10);
    const std::vector<uint8_t> saved = SnapshotBytes();
    const float distance = Player()._moveDistance();
    TapWorld(0.0f, 0.0f);
    EXPECT_EQ(Player()._moveDir(), MoveDirection::UP);
    EXPECT_GT(Player()._moveDistance(), distance);  // still the same travel, going on
    EXPECT_EQ(SnapshotBytes(), saved);
}

// Game services whose board already holds the stored snapshot's game: it ended at its game
// over, and the program was closed on the game-over screen.
class EndedGameServices : public HeadlessGameServices {
public:
    EndedGameServices() { GameServices::Install(this); }
    ~EndedGameServices() override { GameServices::Install(nullptr); }
    bool PostedStoredGame() const override { return true; }
};

TEST_F(InGameFlowTest, AStoredGameThatReachedItsGameOverStartsOnTheTitleAndIsCleared) {
    const EndedGameServices services;
    StoreSnapshot(BossAtCentre(5));
    Launch();
    RunFrames(30);
    EXPECT_TRUE(InState(Game()._state_Ready));
    EXPECT_EQ(InGame_Imp::_CurrentLevel, 1);
    EXPECT_FALSE(PopUpController::_IsPopUpOpened());
    EXPECT_EQ(StoredStatus(), nullptr);
}

TEST_F(InGameFlowTest, ADeathPlaysTheGameOverEffectAndSavesNothingMore) {
    StoreSnapshot(BossAtCentre(5));
    ContinueStored();
    TapWorld(0.0f, 0.0f);
    const std::vector<uint8_t> savedAtTap = SnapshotBytes();
    ASSERT_TRUE(RunUntil([] { return InState(Game()._state_GameOver); }));
    EXPECT_EQ(audio.plays().back().clip, "_sfx_GameOver");
    EXPECT_TRUE(Cameras()._rtCamera->gameObject().activeSelf());
    EXPECT_EQ(UserData::_Score_Best(), 0.0f);  // recorded only once the fade has ended

    RunFrames(60);
    EXPECT_EQ(Cameras()._rtRenderer->material()->GetFloat("_LuminosityAmount"), 1.0f);
    EXPECT_EQ(Cameras()._mainCamera->transform().localPosition,
              CameraController_Imp::kRestPosition);
    EXPECT_EQ(UserData::_Score_Best(), 1.0f);
    EXPECT_EQ(SnapshotBytes(), savedAtTap);
}

TEST_F(InGameFlowTest, AfterGameOverNothingMovesAndTapsDoNothing) {
    PlayIntoDeath();
    RunFrames(60);
    std::vector<Vector3> before;
    for (const BallOwner* enemy : Manager()._ballOwner_Enemy_List) {
        before.push_back(enemy->_HeadBall()->transform().localPosition);
    }
    const PlayerMoveState state = Manager()._moveState;
    TapWorld(0.0f, -5.0f);
    RunFrames(120);
    std::vector<Vector3> after;
    for (const BallOwner* enemy : Manager()._ballOwner_Enemy_List) {
        after.push_back(enemy->_HeadBall()->transform().localPosition);
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(Manager()._moveState, state);
    EXPECT_TRUE(InState(Game()._state_GameOver));
}

struct BestCase {
    const char* name;
    float best;
    float score;
    float bestAfter;
};

// Only a score strictly above the best one is a new record.
TEST_F(InGameFlowTest, GameOverKeepsTheBestScore) {
    const BestCase cases[] = {
        {"below", 5.0f, 4.5f, 5.0f},
        {"equal", 5.0f, 5.0f, 5.0f},
        {"above", 5.0f, 5.25f, 5.25f},
    };
    Launch();
    Main::StartGame();
    for (const BestCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::Set_Score_Best(c.best);
        Game()._data_Score._currentScore->Update(c.score);
        Main::GameOver();
        EXPECT_EQ(UserData::_Score_Best(), c.bestAfter);
    }
}

// The interstitial clock survives launches: the counted time saved by the last run is where
// the new one starts.
TEST_F(InGameFlowTest, TheLaunchPicksUpTheSavedInterstitialTime) {
    SaveData_AC saved;
    saved._elapsedTime = 42.5f;
    ASSERT_TRUE(SaveFile::Store((directory / "ac").string(), saved));
    Launch();
    EXPECT_EQ(Main::_main->_interstitialChance_ElapsedTime, 42.5f);
}

TEST_F(InGameFlowTest, FocusAndPauseChangesSaveTheInterstitialTime) {
    Launch();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"focus lost", [] { Main::_main->OnApplicationFocus(false); }},
        {"focus gained", [] { Main::_main->OnApplicationFocus(true); }},
        {"paused", [] { Main::_main->OnApplicationPause(true); }},
        {"resumed", [] { Main::_main->OnApplicationPause(false); }},
    };
    float elapsed = 10.0f;
    for (const auto& [name, change] : changes) {
        elapsed += 1.25f;
        Main::_main->_interstitialChance_ElapsedTime = elapsed;
        change();
        const auto stored = SaveFile::Load<SaveData_AC>((directory / "ac").string());
        ASSERT_EQ(stored.status, SaveFile::Status::Ok) << name;
        EXPECT_EQ(stored.record->_elapsedTime, elapsed) << name;
    }
}

TEST_F(InGameFlowTest, GoingBackToTheTitleClearsTheSnapshotAndPreparesANewGame) {
    Launch();
    Main::StartGame();
    TapWorld(0.0f, 0.0f);
    ASSERT_NE(StoredStatus(), nullptr);
    Main::Set_TitlePage();
    EXPECT_EQ(StoredStatus(), nullptr);
    EXPECT_EQ(UserData::_PlayStatus(), nullptr);
    EXPECT_TRUE(InState(Game()._state_Ready));
    EXPECT_EQ(Game()._Score_Current(), 0.0f);
    EXPECT_EQ(Manager()._moveState, PlayerMoveState::STAY_DOWN);
    EXPECT_EQ(system.sleepTimeouts().back(), SleepTimeout::SystemSetting);
}

}  // namespace
