// A recording ad network: every call goes to the shared call log, and every load either fills
// at once or fails at once. A shown interstitial is dismissed at once, so its closed event
// follows the show.
#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/headless/VendorCallLog.h"

enum class AdFill { Fill, Fail };

class HeadlessAds : public AdsBackend {
public:
    HeadlessAds(std::shared_ptr<VendorCallLog> log, AdFill fill)
        : _log(std::move(log)), _fill(fill) {}

    void Start(const std::optional<std::string>& appId) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

private:
    std::shared_ptr<VendorCallLog> _log;
    AdFill _fill;
};
