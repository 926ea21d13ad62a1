/*
 * Keeps one banner and one interstitial in static fields and drives both through the ad backend.
 * Initialize starts the backend, builds the request both ads share and creates them; LoadAd later
 * fills those that hold nothing, and runs again when an ad closes. _bannerLoaded is written by the
 * banner's callbacks and decides whether LoadAd asks for a banner. Before Initialize the pointers
 * are null and the load, show and hide calls do nothing.
 */
#include "services/AdController.h"

#include "engine/startstate.h"
#include "persistence/AppConfig.h"

namespace {
std::string TextOrEmpty(const AppConfig::Text& text) {
    return text.value_or(std::string());
}
}  // namespace

void AdController::Initialize() {
    Ads::Backend().Start(AppConfig::_AD_AppID());
    _request = AdRequest{{TextOrEmpty(AppConfig::_AD_TestDeviceID_1()),
                          TextOrEmpty(AppConfig::_AD_TestDeviceID_2())}};
    // A new banner holds no ad yet; a value of true left from an earlier one would make LoadAd
    // skip it.
    _bannerLoaded = false;
    CreateBanner();
    CreateInterstitial();
}

void AdController::CreateBanner() {
    _bannerView = Ads::Backend().CreateBanner(TextOrEmpty(AppConfig::_AD_BannerID()),
                                              AdSize::FullWidthAdaptive, AdPosition::Bottom);
    _bannerView->OnAdLoaded = [] { _bannerLoaded = true; };
    // Clearing the flag lets the next LoadAd try the banner again; the failure itself starts no
    // retry.
    _bannerView->OnAdFailedToLoad = [] { _bannerLoaded = false; };
    _bannerView->OnAdClosed = [] { LoadAd(); };
}

// The next interstitial is fetched as soon as one is dismissed.
void AdController::CreateInterstitial() {
    _interstitial = Ads::Backend().CreateInterstitial(TextOrEmpty(AppConfig::_AD_InterstitialID()));
    _interstitial->OnAdClosed = [] { LoadAd(); };
}

void AdController::LoadAd() {
    if (!_bannerLoaded && _bannerView) {
        _bannerView->LoadAd(_request);
    }
    if (_interstitial && !_interstitial->IsLoaded()) {
        _interstitial->LoadAd(_request);
    }
}

void AdController::Show_BannerView() {
    if (_isCaptureMode) {
        // Hiding, not just skipping the show, also removes a banner that was already up when
        // capture mode began.
        Hide_BannerView();
    } else if (_bannerView) {
        _bannerView->Show();
    }
}

void AdController::Hide_BannerView() {
    if (_bannerView) {
        _bannerView->Hide();
    }
}

void AdController::Show_Interstitial() {
    if (_interstitial && _interstitial->IsLoaded()) {
        _interstitial->Show();
    } else {
        LoadAd();
    }
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        AdController::_request = AdRequest{};
        AdController::_bannerView.reset();
        AdController::_interstitial.reset();
        AdController::_bannerLoaded = false;
        AdController::_isCaptureMode = false;
    });
}  // namespace
