/*
 * Records ad calls in a shared log and answers them from one fixed fill setting. HeadlessAds
 * passes its log and setting to each ad it creates, and the ads then raise their events
 * synchronously, inside the call that causes them.
 */
#include "platform/headless/HeadlessAds.h"

namespace {
std::vector<std::string> RequestArguments(const AdRequest& request) {
    std::string devices = "testDevices=[";
    for (size_t i = 0; i < request.testDevices.size(); ++i) {
        // The comma goes before each entry but the first: devices a and b give testDevices=[a,b],
        // and no devices give testDevices=[].
        devices += (i > 0 ? "," : "") + request.testDevices[i];
    }
    return {devices + "]"};
}

// The objects keep the log alive: the game may hold its ads longer than the backend lives.
class RecordingBanner : public BannerAd {
public:
    RecordingBanner(std::shared_ptr<VendorCallLog> log, AdFill fill)
        : _log(std::move(log)), _fill(fill) {}
    void LoadAd(const AdRequest& request) override {
        _log->Record("banner.LoadAd", RequestArguments(request));
        // Raised before LoadAd returns, so a handler must be subscribed before the load to hear
        // it.
        RaiseAdEvent(_fill == AdFill::Fill ? OnAdLoaded : OnAdFailedToLoad);
    }
    void Show() override { _log->Record("banner.Show"); }
    void Hide() override { _log->Record("banner.Hide"); }

private:
    std::shared_ptr<VendorCallLog> _log;
    AdFill _fill;
};

class RecordingInterstitial : public InterstitialAd {
public:
    RecordingInterstitial(std::shared_ptr<VendorCallLog> log, AdFill fill)
        : _log(std::move(log)), _fill(fill) {}
    void LoadAd(const AdRequest& request) override {
        _log->Record("interstitial.LoadAd", RequestArguments(request));
        // No event tells the result; callers ask IsLoaded. A failing load also leaves the ad
        // unloaded.
        _loaded = _fill == AdFill::Fill;
    }
    bool IsLoaded() const override { return _loaded; }
    void Show() override {
        _log->Record("interstitial.Show");
        if (!_loaded) {
            return;  // the network ignores a show without an ad
        }
        // Cleared before the event because a closed handler may load the next ad at once; clearing
        // afterwards would discard that new load.
        _loaded = false;
        RaiseAdEvent(OnAdClosed);
    }

private:
    std::shared_ptr<VendorCallLog> _log;
    AdFill _fill;
    bool _loaded = false;
};
}  // namespace

void HeadlessAds::Start(const std::optional<std::string>& appId) {
    // A missing id is logged as the word null, which keeps it distinct from an empty id.
    _log->Record("ads.Start", {appId.value_or("null")});
}

std::unique_ptr<BannerAd> HeadlessAds::CreateBanner(const std::string& unitId, AdSize /*size*/,
                                                    AdPosition /*position*/) {
    // One size and one position exist.
    _log->Record("banner.Create", {unitId, "FullWidthAdaptive", "Bottom"});
    return std::make_unique<RecordingBanner>(_log, _fill);
}

std::unique_ptr<InterstitialAd> HeadlessAds::CreateInterstitial(const std::string& unitId) {
    _log->Record("interstitial.Create", {unitId});
    return std::make_unique<RecordingInterstitial>(_log, _fill);
}
