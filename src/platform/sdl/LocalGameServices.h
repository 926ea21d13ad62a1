// The desktop's stand-in for a phone's game services. The local player is signed in from the
// start; scores go to the local leaderboard file, whatever board they name; achievements are
// kept for the run. The service screens are overlays the host draws over the game; the
// leaderboard's says that it holds this device's scores, there being no online service.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices.h"
#include "platform/sdl/LocalLeaderboard.h"
#include "platform/sdl/ServiceOverlay.h"
#include "platform/sdl/StandInText.h"

class LocalGameServices : public GameServicesBackend {
public:
    // Keeps the leaderboard in dataDirectory (ending in "/"). `gameFile` is the file that holds
    // the game in progress (the snapshot); a post made while it is unchanged since the last
    // post is the same game again. Empty: every post is a new game.
    // The screens speak `language`.
    explicit LocalGameServices(const std::string& dataDirectory, std::string gameFile = {},
                               SystemLanguage language = SystemLanguage::English);

    // The screen to hand to the host.
    ServiceOverlay& overlay() { return _overlay; }
    const LocalLeaderboard& leaderboard() const { return _leaderboard; }
    // The board's lines as its screen shows them.
    std::vector<ServiceOverlay::Row> BoardRows() const;

    void InitializeClient() override {}
    void SetDebugLogEnabled(bool /*enabled*/) override {}
    void Activate() override {}
    void SignOut() override { _signedIn = false; }
    void Authenticate(ResultCallback callback) override;
    bool IsAuthenticated() const override { return _signedIn; }
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     ResultCallback callback) override;
    void ReportProgress(const std::string& achievementId, double progress,
                        ResultCallback callback) override;
    void SetScreenLook(const ServiceScreenLook& look) override { _overlay.SetLook(look); }
    void SetShownScore(int64_t score) override { _shownScore = score; }
    // The snapshot file is unchanged since the post the board took its last entry from.
    bool PostedStoredGame() const override;

    // The board's whole numbers are hundredths of the game's score: 1234 shows as "12.34".
    static std::string ScoreText(int64_t score);
    // A 64-bit FNV-1a hash of the file's bytes; none when it cannot be read.
    static std::optional<uint64_t> Fingerprint(const std::string& path);

private:
    static void Answer(const ResultCallback& callback, bool success);

    const StandInText& _texts;
    const char* _noService;
    std::string _gameFile;
    LocalLeaderboard _leaderboard;
    ServiceOverlay _overlay;
    std::vector<std::string> _unlocked;
    bool _signedIn = true;
    std::optional<int64_t> _shownScore;  // for the next report
};
