// The facade the game calls for its game services; every member forwards to the one
// implementation that Initialize() creates.
#pragma once

#include <memory>
#include <string>

#include "services/GameCenter_Abstract.h"

class GameCenterController {
public:
    using Action = GameCenter_Abstract::Action;
    using BoolAction = GameCenter_Abstract::BoolAction;

    static inline std::unique_ptr<GameCenter_Abstract> _gamecenter;

    // Creates the Android implementation and starts it.
    static void Initialize();
    static void LogIn(BoolAction successCallback);
    static void LogOut();
    static void Open_Leaderboard();
    static void Open_Achievement();
    static void Post_HighScore(int score);
    static void Post_HighScore(float score);
    // The score the game-over screen shows, for a board that lists what the player saw.
    static void Note_ShownScore(float score);
    // The game of the stored snapshot already ended (its score is on the board).
    static bool _IsStoredGameOver();
    static void LogIn_and_PostHighScore(int score, Action successCallback);
    static void LogIn_and_PostHighScore(float score, Action successCallback);
    static void UnlockAchievement(const std::string& id, Action successCallback);

private:
    // The implementation; nullptr (logged) before Initialize().
    static GameCenter_Abstract* Current();
};
