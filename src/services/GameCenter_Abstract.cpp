/*
 * Carries sign-in, scores, achievements and service screens to the backend that Social() returns.
 * Opening a screen and the LogIn_and_PostHighScore calls log in first when the player is signed
 * out; plain posts and achievements are dropped instead. Int and float scores take separate paths
 * that meet in ReportToLeaderboard as one 64-bit number. Results come back through callbacks,
 * which callers may leave empty.
 */
#include "services/GameCenter_Abstract.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "persistence/AppConfig.h"
#include "platform/gameservices.h"
#include "services/StringUtil.h"

namespace {
// A result callback that runs the action on success only.
GameServicesBackend::ResultCallback OnSuccess(GameCenter_Abstract::Action action) {
    return [action = std::move(action)](bool success) {
        // Calling an empty std::function throws, so a caller that passed nullptr needs this test.
        if (success && action) {
            action();
        }
    };
}
}  // namespace

GameServicesBackend& GameCenter_Abstract::Social() {
    return GameServices::Backend();
}

void GameCenter_Abstract::LogIn(BoolAction successCallback) {
    Social().Authenticate([successCallback = std::move(successCallback)](bool success) {
        if (successCallback) {
            successCallback(success);
        }
    });
}

void GameCenter_Abstract::Open_Leaderboard() {
    OpenAfterLogIn([] { Social().ShowLeaderboardUI(); });
}

void GameCenter_Abstract::Open_Achievement() {
    OpenAfterLogIn([] { Social().ShowAchievementsUI(); });
}

void GameCenter_Abstract::OpenAfterLogIn(const Action& show) {
    if (Social().IsAuthenticated()) {
        show();
        return;
    }
    // `show` is copied into the callback because the reference may lead to a temporary that is
    // gone when the log-in answers. A failed log-in opens nothing.
    LogIn([show](bool success) {
        if (success) {
            show();
        }
    });
}

void GameCenter_Abstract::Post_HighScore(int score) {
    // A score posted while signed out is not kept for later.
    if (Social().IsAuthenticated()) {
        ReportScore(score, nullptr);
    }
}

void GameCenter_Abstract::Post_HighScore(float score) {
    if (Social().IsAuthenticated()) {
        ReportScore_Float(score, nullptr);
    }
}

void GameCenter_Abstract::LogIn_and_PostHighScore(int score, Action successCallback) {
    // Wrapping the post lets LogIn_and_Report choose when it happens and which callback it gets,
    // without knowing whether the score is an int or a float.
    LogIn_and_Report([this, score](Action callback) { ReportScore(score, std::move(callback)); },
                     std::move(successCallback));
}

void GameCenter_Abstract::LogIn_and_PostHighScore(float score, Action successCallback) {
    LogIn_and_Report(
        [this, score](Action callback) { ReportScore_Float(score, std::move(callback)); },
        std::move(successCallback));
}

// After a fresh log-in the player has not seen the board yet, so it opens once the post lands.
void GameCenter_Abstract::LogIn_and_Report(const Report& report, Action successCallback) {
    if (Social().IsAuthenticated()) {
        // Here the caller's callback belongs to the post and runs only if the post succeeds.
        report(std::move(successCallback));
        return;
    }
    // `report` is copied since the caller's object may be gone by the time of the answer. `this`
    // is kept as a plain pointer, so this object must outlive the log-in and the post after it.
    LogIn([this, report, successCallback = std::move(successCallback)](bool success) {
        if (!success) {
            return;
        }
        // On this path the callback marks the log-in, whatever becomes of the post. It is not
        // handed to the post as well, or it could run twice.
        if (successCallback) {
            successCallback();
        }
        report([this] { Open_Leaderboard(); });
    });
}

void GameCenter_Abstract::UnlockAchievement(const std::string& id, Action successCallback) {
    if (Social().IsAuthenticated()) {
        Social().ReportProgress(id, 100.0, OnSuccess(std::move(successCallback)));
    }
}

void GameCenter_Abstract::ReportScore(int score, Action successCallback) {
    ReportToLeaderboard(static_cast<int64_t>(score), std::move(successCallback));
}

void GameCenter_Abstract::ReportScore_Float(float score, Action successCallback) {
    ReportToLeaderboard(ToLeaderboardScore(score), std::move(successCallback));
}

void GameCenter_Abstract::ReportToLeaderboard(int64_t score, Action successCallback) {
    Social().ReportScore(score, AppConfig::_GameCenter_LeaderboardID().value_or(""),
                         OnSuccess(std::move(successCallback)));
}

bool GameCenter_Abstract::_IsStoredGameOver() const {
    return Social().PostedStoredGame();
}

void GameCenter_Abstract::Note_ShownScore(float score) {
    Social().SetShownScore(ShownHundredths(score));
}

// The digits the screen shows, without their point: "5.94" is 594.
int64_t GameCenter_Abstract::ShownHundredths(float score) {
    // Working from the text keeps the screen's rounding: if 5.946 is shown as 5.95, the digits
    // give 595, whereas 594.6 truncated would give 594.
    std::string digits = StringUtil::SetCipher(score, 2);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int64_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // Both tests are needed: the first catches text with no number or one too large, the second a
    // number followed by other characters. NaN and infinity also end up here, and
    // ToLeaderboardScore turns them into 0 or a limit.
    if (error != std::errc{} || end != last) {
        return ToLeaderboardScore(score * 100.0f);  // past the 64-bit range
    }
    return value;
}

// A plain cast is undefined outside the 64-bit range and for NaN.
int64_t GameCenter_Abstract::ToLeaderboardScore(float score) {
    // NaN compares false with everything, so it would pass both range tests below and reach the
    // cast.
    if (std::isnan(score)) {
        return 0;
    }
    constexpr float kLimit = 0x1p63f;  // the first float past the range
    // The largest 64-bit integer has no exact float and would round up to this same limit, so
    // equality must already count as out of range.
    if (score >= kLimit) {
        return std::numeric_limits<int64_t>::max();
    }
    // The lower limit itself fits in 64 bits, so only values below it are clamped.
    if (score < -kLimit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(std::trunc(score));
}
