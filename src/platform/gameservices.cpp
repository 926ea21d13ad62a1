#include "platform/gameservices.h"
#include "engine/startstate.h"

namespace {
// No services on this platform: nobody signs in and nothing is accepted.
class AbsentGameServices : public GameServicesBackend {
public:
    void InitializeClient() override {}
    void SetDebugLogEnabled(bool /*enabled*/) override {}
    void Activate() override {}
    void SignOut() override {}
    void Authenticate(ResultCallback callback) override { Fail(callback); }
    bool IsAuthenticated() const override { return false; }
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    void ReportScore(int64_t /*score*/, const std::string& /*leaderboardId*/,
                     ResultCallback callback) override {
        Fail(callback);
    }
    void ReportProgress(const std::string& /*achievementId*/, double /*progress*/,
                        ResultCallback callback) override {
        Fail(callback);
    }

private:
    static void Fail(const ResultCallback& callback) {
        // Calling an empty std::function throws, so a request made without a callback just ends
        // here.
        if (callback) {
            callback(false);
        }
    }
};

AbsentGameServices g_absent;
GameServicesBackend* g_backend = &g_absent;
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_backend);
}  // namespace

void GameServices::Install(GameServicesBackend* backend) {
    g_backend = backend != nullptr ? backend : &g_absent;
}

GameServicesBackend& GameServices::Backend() {
    return *g_backend;
}
