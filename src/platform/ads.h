// The mobile ad network's SDK as the game uses it: start with an app id, a request carrying
// test devices, a full-width adaptive banner anchored at the bottom (load, show, hide; loaded,
// failed and closed events) and an interstitial (load, is-loaded, show; a closed event).
// Backends install an AdsBackend; with none installed the ads are silent and never load.
// Events are raised on the game's loop thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Backends raise an event through this; an unsubscribed event is ignored.
inline void RaiseAdEvent(const std::function<void()>& event) {
    if (event) {
        event();
    }
}

struct AdRequest {
    std::vector<std::string> testDevices;
};

enum class AdSize { FullWidthAdaptive };
enum class AdPosition { Bottom };

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    std::function<void()> OnAdLoaded;
    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    std::function<void()> OnAdClosed;
};

class AdsBackend {
public:
    virtual ~AdsBackend() = default;
    // The app id is not set (null) on platforms without one.
    virtual void Start(const std::optional<std::string>& appId) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

struct Ads {
    // nullptr restores the silent default.
    static void Install(AdsBackend* backend);
    static AdsBackend& Backend();
};
