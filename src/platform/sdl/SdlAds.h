// The desktop's ad network: present but inert. No ad unit is configured on this platform, so
// every load fails at once with a log line, and nothing is ever drawn.
#pragma once

#include "platform/ads.h"

class SdlAds : public AdsBackend {
public:
    void Start(const std::optional<std::string>& appId) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
};
