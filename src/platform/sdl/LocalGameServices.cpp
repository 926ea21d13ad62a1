#include "platform/sdl/LocalGameServices.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/sdl/OnlineText.h"
#include "platform/system.h"

LocalGameServices::LocalGameServices(const std::string& dataDirectory, std::string gameFile,
                                     SystemLanguage language)
    : _texts(StandInText::For(language)),
      _noService(OnlineText::For(language).noService),
      _gameFile(std::move(gameFile)),
      _leaderboard((System::CreateDirectories(dataDirectory), dataDirectory) +
                   LocalLeaderboard::kFileName),
      _overlay(_texts) {}

void LocalGameServices::Authenticate(ResultCallback callback) {
    _signedIn = true;
    Answer(callback, true);
}

std::vector<ServiceOverlay::Row> LocalGameServices::BoardRows() const {
    std::vector<ServiceOverlay::Row> rows;
    int rank = 0;
    for (const LeaderboardEntry& e : _leaderboard.entries()) {
        rows.push_back({std::to_string(++rank) + ".", ScoreText(e.score), e.date, false, ""});
    }
    return rows;
}

void LocalGameServices::ShowLeaderboardUI() {
    _overlay.Open(_texts.leaderboard, BoardRows(), _texts.noScores, ServiceOverlay::Tabs{},
                  _noService);
}

void LocalGameServices::ShowAchievementsUI() {
    std::vector<ServiceOverlay::Row> rows;
    for (const std::string& id : _unlocked) {
        rows.push_back({{}, id, _texts.unlocked, false, ""});
    }
    _overlay.Open(_texts.achievements, std::move(rows), _texts.noAchievements);
}

// A score that could not be written is still on the board for this run, as a phone's
// services queue a post made offline; the post counts as done.
void LocalGameServices::ReportScore(int64_t score, const std::string& /*leaderboardId*/,
                                    ResultCallback callback) {
    if (!_signedIn) {
        Answer(callback, false);
        return;
    }
    const std::optional<uint64_t> game = _gameFile.empty() ? std::nullopt : Fingerprint(_gameFile);
    // The board lists the score the player saw: the post truncates what the screen rounds, so
    // the two differ by a hundredth at most; anything else is not this post's score.
    const std::optional<int64_t> shown = std::exchange(_shownScore, std::nullopt);
    const bool sameScore = shown && (*shown == score || (score < INT64_MAX && *shown == score + 1));
    _leaderboard.Report(sameScore ? *shown : score, LocalLeaderboard::Today(), game);
    Answer(callback, true);
}

bool LocalGameServices::PostedStoredGame() const {
    return !_gameFile.empty() && _leaderboard.posted() &&
           Fingerprint(_gameFile) == _leaderboard.posted();
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress,
                                       ResultCallback callback) {
    if (!_signedIn) {
        Answer(callback, false);
        return;
    }
    // Only complete progress is recorded, once per id; a lower value is answered as a success but
    // not stored.
    if (progress >= 100.0 &&
        std::find(_unlocked.begin(), _unlocked.end(), achievementId) == _unlocked.end()) {
        _unlocked.push_back(achievementId);
    }
    Answer(callback, true);
}

std::string LocalGameServices::ScoreText(int64_t score) {
    // Unsigned, so the most negative score has a magnitude too.
    const uint64_t magnitude =
        score < 0 ? 0u - static_cast<uint64_t>(score) : static_cast<uint64_t>(score);
    const uint64_t cents = magnitude % 100u;
    // The sign is written separately so that it survives a zero whole part: -5 gives "-0.05", and
    // -1205 gives "-12.05".
    return (score < 0 ? "-" : "") + std::to_string(magnitude / 100u) + (cents < 10 ? ".0" : ".") +
           std::to_string(cents);
}

std::optional<uint64_t> LocalGameServices::Fingerprint(const std::string& path) {
    if (!System::FileExists(path)) {
        return std::nullopt;
    }
    const auto bytes = System::ReadFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    // An empty file yields this starting value, which is a fingerprint like any other and not the
    // same as none.
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t byte : *bytes) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

// The callback runs before the calling method returns; an empty one is skipped.
void LocalGameServices::Answer(const ResultCallback& callback, bool success) {
    if (callback) {
        callback(success);
    }
}
