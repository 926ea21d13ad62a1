/*
 * Hands out ads whose loads come to nothing, so the game follows its ordinary no-ad path without a
 * network. A banner answers a load with its failure event, while an interstitial only logs and
 * keeps reading as not loaded. The unit id given at creation is kept just to name the unit in that
 * log line.
 */
#include "platform/sdl/SdlAds.h"

#include "engine/log.h"

namespace {
// Expected at every load on the desktop, so kept out of the default log.
void LogFailedLoad(const char* kind, const std::string& unitId) {
    Log::Debug(std::string("Ads: no ad network on this platform; the ") + kind + " unit \"" +
               unitId + "\" did not load.");
}

class InertBanner : public BannerAd {
public:
    explicit InertBanner(std::string unitId) : _unitId(std::move(unitId)) {}
    void LoadAd(const AdRequest& /*request*/) override {
        LogFailedLoad("banner", _unitId);
        // Raised from within LoadAd, so a handler has to be attached before the load is requested.
        RaiseAdEvent(OnAdFailedToLoad);
    }
    void Show() override {}
    void Hide() override {}

private:
    std::string _unitId;
};

class InertInterstitial : public InterstitialAd {
public:
    explicit InertInterstitial(std::string unitId) : _unitId(std::move(unitId)) {}
    // No event is raised here: a caller learns the outcome from IsLoaded, which stays false.
    void LoadAd(const AdRequest& /*request*/) override { LogFailedLoad("interstitial", _unitId); }
    bool IsLoaded() const override { return false; }
    void Show() override {}

private:
    std::string _unitId;
};
}  // namespace

void SdlAds::Start(const std::optional<std::string>& /*appId*/) {}

std::unique_ptr<BannerAd> SdlAds::CreateBanner(const std::string& unitId, AdSize /*size*/,
                                               AdPosition /*position*/) {
    // Size and position are dropped because this banner has no picture to place.
    return std::make_unique<InertBanner>(unitId);
}

std::unique_ptr<InterstitialAd> SdlAds::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<InertInterstitial>(unitId);
}
