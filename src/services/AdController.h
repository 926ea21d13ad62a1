// The ad network's bottom banner and full-screen interstitial. Initialize creates both and
// loads nothing; the first loads happen when the app first gains focus. A banner that holds an
// ad is not loaded again; a closed ad, or an interstitial that was due but not ready, starts
// the next loads.
#pragma once

#include <memory>

#include "platform/ads.h"

class AdController {
public:
    static inline AdRequest _request;
    static inline std::unique_ptr<BannerAd> _bannerView;
    static inline std::unique_ptr<InterstitialAd> _interstitial;
    static inline bool _bannerLoaded = false;
    // Main's capture mode, mirrored here: promotional captures show no banner.
    static inline bool _isCaptureMode = false;

    static void Initialize();
    static void LoadAd();
    static void Show_BannerView();
    static void Hide_BannerView();
    static void Show_Interstitial();

private:
    static void CreateBanner();
    static void CreateInterstitial();
};
