/*
 * Holds one game services implementation and passes the static calls on to it. The forwarding
 * methods get it from Current(), which logs an error and returns nullptr before Initialize, so an
 * early call is dropped instead of crashing. Callbacks are moved into the implementation, which
 * decides when they run. The start-state reset destroys the implementation and returns the facade
 * to its state before Initialize.
 */
#include "services/GameCenterController.h"

#include "engine/log.h"
#include "engine/startstate.h"
#include "services/GameCenter_Android.h"

// The Android implementation serves every platform: the installed services backend is what
// differs, and it accepts the client start-up calls everywhere.
void GameCenterController::Initialize() {
    // The implementation is stored before it is started, so a call through this facade during its
    // start-up already finds it. A second Initialize replaces and destroys the earlier one.
    _gamecenter = std::make_unique<GameCenter_Android>();
    _gamecenter->Initialize();
}

GameCenter_Abstract* GameCenterController::Current() {
    if (!_gamecenter) {
        Log::Error("GameCenterController: not initialised; the call is ignored.");
    }
    return _gamecenter.get();
}

void GameCenterController::LogIn(BoolAction successCallback) {
    // Without an implementation the callback is dropped, not called with false, so a caller must
    // not count on hearing back.
    if (GameCenter_Abstract* g = Current()) {
        g->LogIn(std::move(successCallback));
    }
}

void GameCenterController::LogOut() {
    if (GameCenter_Abstract* g = Current()) {
        g->LogOut();
    }
}

void GameCenterController::Open_Leaderboard() {
    if (GameCenter_Abstract* g = Current()) {
        g->Open_Leaderboard();
    }
}

void GameCenterController::Open_Achievement() {
    if (GameCenter_Abstract* g = Current()) {
        g->Open_Achievement();
    }
}

void GameCenterController::Post_HighScore(int score) {
    if (GameCenter_Abstract* g = Current()) {
        g->Post_HighScore(score);
    }
}

// The argument's type picks the overload: an int is posted as it is, while a float loses its
// fraction, so 12.9f posts 12. A double fits both equally and does not compile without a cast.
void GameCenterController::Post_HighScore(float score) {
    if (GameCenter_Abstract* g = Current()) {
        g->Post_HighScore(score);
    }
}

bool GameCenterController::_IsStoredGameOver() {
    const GameCenter_Abstract* g = Current();
    // Before Initialize the answer is false, so the stored game counts as not yet over.
    return g != nullptr && g->_IsStoredGameOver();
}

void GameCenterController::Note_ShownScore(float score) {
    if (GameCenter_Abstract* g = Current()) {
        g->Note_ShownScore(score);
    }
}

void GameCenterController::LogIn_and_PostHighScore(int score, Action successCallback) {
    if (GameCenter_Abstract* g = Current()) {
        g->LogIn_and_PostHighScore(score, std::move(successCallback));
    }
}

void GameCenterController::LogIn_and_PostHighScore(float score, Action successCallback) {
    if (GameCenter_Abstract* g = Current()) {
        g->LogIn_and_PostHighScore(score, std::move(successCallback));
    }
}

void GameCenterController::UnlockAchievement(const std::string& id, Action successCallback) {
    if (GameCenter_Abstract* g = Current()) {
        g->UnlockAchievement(id, std::move(successCallback));
    }
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered = StartState::Register(
    StartState::Stage::Values, [] { GameCenterController::_gamecenter.reset(); });
}  // namespace
