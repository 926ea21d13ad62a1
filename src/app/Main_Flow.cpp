// The application flow between the three screens: title, play and game over, with the fades
// between them.
#include "app/Main.h"
#include "app/MainParts.h"
#include "game/GameSeed.h"
#include "game/InGame_Imp.h"
#include "persistence/UserData.h"
#include "platform/system.h"
#include "services/GameCenterController.h"
#include "ui/GUIController.h"
#include "ui/SceneChanger.h"

using MainParts::Fader;
using MainParts::Game;
using MainParts::Gui;

void Main::Set_TitlePage() {
    UserData::Set_PlayStatus(nullptr);
    System::setSleepTimeout(SleepTimeout::SystemSetting);
    if (InGame* game = Game()) {
        game->Reset();
    }
    if (GUIController* gui = Gui()) {
        gui->Enter_Title();
    }
    if (_main != nullptr) {
        _main->_thread_AdChance.Clear();
    }
}

void Main::Set_Continue() {
    System::setSleepTimeout(SleepTimeout::NeverSleep);
    InGame* game = Game();
    if (game == nullptr) {
        return;
    }
    game->Reset();
    if (auto* imp = dynamic_cast<InGame_Imp*>(game)) {
        imp->Continue(UserData::_PlayStatus());
    }
    SeedFromGame();
    if (GUIController* gui = Gui()) {
        gui->Enter_InGame();
        // A stored score equal to the best one shows as a record.
        const float score = game->_Score_Current();
        gui->UpdateScore(score, 0.0f, score >= UserData::_Score_Best());
    }
    StartAdChance();
}

void Main::Set_InGame() {
    System::setSleepTimeout(SleepTimeout::NeverSleep);
    if (InGame* game = Game()) {
        game->StartGame();
    }
    SeedFromGame();
    if (GUIController* gui = Gui()) {
        gui->Enter_InGame();
    }
    StartAdChance();
}

void Main::SeedFromGame() {
    if (const std::optional<uint64_t> seed = GameSeed::_Current()) {
        SeedRandom(*seed);
    }
}

void Main::StartAdChance() {
    if (_main != nullptr) {
        _main->_thread_AdChance.Set(_main->Thread_AdChance());
    }
}

void Main::StartGame() {
    Set_InGame();
}

// The score display, built with the interface, shows each change; a score counts as a record
// only when it is strictly above the best one.
void Main::Callback_ScoreChange(float score, float delta) {
    if (GUIController* gui = Gui()) {
        gui->UpdateScore(score, delta, UserData::_Score_Best() < score);
    }
}

// The snapshot stays: it holds the last state saved during play until the player leaves the
// game-over screen.
void Main::GameOver() {
    InGame* game = Game();
    if (game == nullptr) {
        return;
    }
    const float score = game->_Score_Current();
    const bool isNewRecord = RecordBestScore(score);
    // The leaderboard keeps hundredths as whole numbers; the post truncates them, while a
    // board of our own lists the score as the screen rounds it.
    GameCenterController::Note_ShownScore(score);
    GameCenterController::Post_HighScore(score * 100.0f);
    if (GUIController* gui = Gui()) {
        gui->Enter_GameOver(score, isNewRecord, ShowInterstitial);
    }
}

// Posted in hundredths like the game-over post: the plain score would lose its two decimals.
void Main::LogIn_and_PostHighScore(std::function<void()> successAction) {
    if (InGame* game = Game()) {
        GameCenterController::Note_ShownScore(game->_Score_Current());
        GameCenterController::LogIn_and_PostHighScore(game->_Score_Current() * 100.0f,
                                                      std::move(successAction));
    }
}

// A score equal to the best one is not a new record.
bool Main::RecordBestScore(float score) {
    if (score > UserData::_Score_Best()) {
        UserData::Set_Score_Best(score);
        return true;
    }
    return false;
}

void Main::Restart() {
    UserData::Set_PlayCount(UserData::_PlayCount() + 1);
    if (SceneChanger* fader = Fader()) {
        fader->FadeOut(CheckPromo_Restart);
    }
}

void Main::BackToHome() {
    UserData::Set_PlayCount(UserData::_PlayCount() + 1);
    if (SceneChanger* fader = Fader()) {
        fader->FadeOut(CheckPromo_BackToTitle);
    }
}

void Main::BackToTitle() {
    if (SceneChanger* fader = Fader()) {
        fader->FadeOutAndIn(Set_BackToTitle, nullptr);
    }
}

void Main::Set_BackToTitle() {
    ShowInterstitial();
    Set_TitlePage();
}

void Main::FadeIn_TitlePage() {
    Set_TitlePage();
    if (SceneChanger* fader = Fader()) {
        fader->FadeIn(nullptr);
    }
}

void Main::FadeIn_Restart() {
    UserData::Set_PlayStatus(nullptr);
    if (InGame* game = Game()) {
        game->Reset();
    }
    Set_InGame();
    if (SceneChanger* fader = Fader()) {
        fader->FadeIn(nullptr);
    }
}
