// The game's side of the platform's game services: sign-in, the score posts to the one
// leaderboard, achievements and the service screens. Everything but the client's start and
// sign-out is shared; a variant per platform supplies those two.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class GameServicesBackend;

class GameCenter_Abstract {
public:
    using Action = std::function<void()>;
    using BoolAction = std::function<void(bool)>;

    virtual ~GameCenter_Abstract() = default;
    virtual void Initialize() = 0;
    virtual void LogOut() = 0;

    // Authenticates the local player; successCallback (when given) receives the result.
    void LogIn(BoolAction successCallback);
    // The service screens, after a log-in when the player is signed out.
    void Open_Leaderboard();
    void Open_Achievement();
    // Posts only when the player is already signed in.
    void Post_HighScore(int score);
    void Post_HighScore(float score);
    // Signed in: posts, calling successCallback when the post succeeds. Signed out: logs in,
    // calls successCallback at once after a successful log-in, posts, and opens the
    // leaderboard when that post succeeds.
    void LogIn_and_PostHighScore(int score, Action successCallback);
    void LogIn_and_PostHighScore(float score, Action successCallback);
    // Reports 100 % progress when signed in.
    void UnlockAchievement(const std::string& id, Action successCallback);
    // Post to the leaderboard; successCallback only on success, a failure is silent.
    void ReportScore(int score, Action successCallback);
    // The float is truncated toward zero first.
    void ReportScore_Float(float score, Action successCallback);

    // Tells the services the score the player was shown for the game the next post ends, in
    // the post's hundredths: `score` rounded to two decimals as the game-over screen shows it.
    void Note_ShownScore(float score);
    // The stored snapshot's game has already been posted at its game over.
    bool _IsStoredGameOver() const;
    static int64_t ShownHundredths(float score);

    // A float score as the whole number the leaderboard takes: truncated toward zero, clamped
    // to the 64-bit range, and 0 for a value that is not a number.
    static int64_t ToLeaderboardScore(float score);

protected:
    static GameServicesBackend& Social();

private:
    using Report = std::function<void(Action successCallback)>;
    void LogIn_and_Report(const Report& report, Action successCallback);
    void ReportToLeaderboard(int64_t score, Action successCallback);
    void OpenAfterLogIn(const Action& show);
};
