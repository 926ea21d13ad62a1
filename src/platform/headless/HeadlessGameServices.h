// Recording stand-ins for the game services and the crash-reporting check. The player is
// signed in from the start; or signed out, dismissing the first log-in (the one at start-up)
// and accepting later ones; or refusing every log-in. A score is accepted while signed in. Every
// call is kept with its arguments as text and, for a call that is answered, the result; answers
// come at once, on the caller's thread. The dependency check answers "Available".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/crashreport.h"
#include "platform/gameservices.h"

struct ServiceCall {
    std::string call;  // "Authenticate", "ReportScore", "ShowLeaderboardUI", ...
    std::vector<std::string> arguments;
    std::optional<std::string> result;  // "true", "false", a dependency status
};

class HeadlessGameServices : public GameServicesBackend, public CrashReportBackend {
public:
    enum class Player { SignedIn, SignedOut, Refusing };

    explicit HeadlessGameServices(Player player = Player::SignedIn);

    // Every call so far, oldest first.
    const std::vector<ServiceCall>& calls() const { return _calls; }
    // The calls since the previous call of this function.
    std::vector<ServiceCall> TakeNewCalls();

    void InitializeClient() override { Record("InitializeClient"); }
    void SetDebugLogEnabled(bool enabled) override;
    void Activate() override { Record("Activate"); }
    void SignOut() override;
    void Authenticate(ResultCallback callback) override;
    bool IsAuthenticated() const override { return _signedIn; }
    void ShowLeaderboardUI() override { Record("ShowLeaderboardUI"); }
    void ShowAchievementsUI() override { Record("ShowAchievementsUI"); }
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     ResultCallback callback) override;
    void ReportProgress(const std::string& achievementId, double progress,
                        ResultCallback callback) override;
    void CheckAndFixDependenciesAsync(StatusCallback callback) override;

private:
    void Record(std::string call, std::vector<std::string> arguments = {},
                std::optional<std::string> result = std::nullopt) {
        _calls.push_back({std::move(call), std::move(arguments), std::move(result)});
    }
    // Records the call with its result, then answers.
    void Answer(std::string call, std::vector<std::string> arguments, bool result,
                const ResultCallback& callback);

    Player _player;
    bool _signedIn;
    int _logIns = 0;
    std::vector<ServiceCall> _calls;
    size_t _taken = 0;
};
