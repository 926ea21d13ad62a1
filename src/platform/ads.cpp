/*
 * Holds the installed ad backend and falls back to a silent one, so that callers of Backend()
 * always get an object to call and need no null check. The installed pointer is only stored, never
 * deleted here, so its owner must keep it alive while it is installed.
 */
#include "platform/ads.h"
#include "engine/startstate.h"

namespace {
class SilentBanner : public BannerAd {
public:
    void LoadAd(const AdRequest& /*request*/) override {}
    void Show() override {}
    void Hide() override {}
};

class SilentInterstitial : public InterstitialAd {
public:
    void LoadAd(const AdRequest& /*request*/) override {}
    // Stays false even after LoadAd, so code that waits for a loaded ad before showing it never
    // goes on to Show.
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

// Programs and tests that install no ad network still run the game: nothing ever loads.
class SilentAds : public AdsBackend {
public:
    void Start(const std::optional<std::string>& /*appId*/) override {}
    std::unique_ptr<BannerAd> CreateBanner(const std::string& /*unitId*/, AdSize /*size*/,
                                           AdPosition /*position*/) override {
        return std::make_unique<SilentBanner>();
    }
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& /*unitId*/) override {
        return std::make_unique<SilentInterstitial>();
    }
};

SilentAds g_silent;
AdsBackend* g_backend = nullptr;
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_backend);
}  // namespace

void Ads::Install(AdsBackend* backend) {
    g_backend = backend;
}

AdsBackend& Ads::Backend() {
    // Chosen anew on each call: a reference kept across Install still names the earlier backend.
    return g_backend != nullptr ? *g_backend : g_silent;
}
