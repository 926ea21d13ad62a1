// The banner, interstitial and web-view banner driven through the recording fakes: which
// vendor calls each moment makes, in order.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "persistence/AppConfig.h"
#include "platform/ads.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessJava.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/HeadlessWebView.h"
#include "platform/java.h"
#include "platform/system.h"
#include "platform/webview.h"
#include "services/AdController.h"
#include "services/AdControllerByTDI.h"
#include "services/WebViewController.h"

namespace {
using Calls = std::vector<std::string>;

// All fakes write to one log, so a test can check the order of calls across ads, web views and the
// Java bridge. The log must stay the first member: members are built in declaration order, and the
// fakes receive it.
struct Vendors {
    Vendors(AdFill fill, JavaAnswer answer)
        : log(std::make_shared<VendorCallLog>()),
          ads(log, fill),
          webViews(log),
          java(log, answer) {}
    std::shared_ptr<VendorCallLog> log;
    HeadlessAds ads;
    HeadlessWebView webViews;
    HeadlessJava java;
};

class AdServicesTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Tests change statics such as _isCaptureMode, init and the time scale and do not put them
        // back themselves; this is the fixture's one step for returning to the start state.
        StartState::Restore();
        // The sink installed by Start captures this fixture, so it has to be replaced before the
        // fixture is destroyed.
        Log::SetSink({});
    }

    // Installs the fakes and brings the ads up as Main does on creation; no call so far counts.
    void Start(AdFill fill, JavaAnswer answer = JavaAnswer::Accept,
               RuntimePlatform platform = RuntimePlatform::Other, int width = 1080,
               int height = 1920) {
        // The system is built here, not with the fixture, because platform and screen size differ
        // from test to test. Install is given plain pointers, so _system and _vendors hold the
        // objects for the length of the test.
        _system.emplace(HeadlessSystemSettings{.platform = platform,
                                               .screenWidth = width,
                                               .screenHeight = height,
                                               .dataDirectory = "/nonexistent/plimbo-test/"});
        System::Install(&*_system);
        _vendors = std::make_unique<Vendors>(fill, answer);
        Ads::Install(&_vendors->ads);
        WebViews::Install(&_vendors->webViews);
        Java::Install(&_vendors->java);
        Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
        AppConfig::Initialize();
        // The callbacks need a WebViewController in the scene to show an address; without one they
        // fall back to the banner, as a later test checks.
        controller = GameObject::Create("WebViewController")->AddComponent<WebViewController>();
        AdController::Initialize();
        AdControllerByTDI::Initialize();
        // Empties the log, so that the creation calls made just above do not appear in a test's
        // first look.
        Taken();
    }

    // The call names since the previous look.
    Calls Taken() {
        Calls names;
        for (const VendorCall& call : _vendors->log->TakeNew()) {
            names.push_back(call.call);
        }
        return names;
    }
    // Reads from the same log as Taken, so a call fetched through one of them is no longer there
    // for the other.
    std::vector<VendorCall> TakenWithArguments() { return _vendors->log->TakeNew(); }
    HeadlessJava& java() { return _vendors->java; }
    HeadlessWebView& webViews() { return _vendors->webViews; }

    WebViewController* controller = nullptr;
    std::vector<std::string> logLines;

private:
    std::optional<HeadlessSystem> _system;
    std::unique_ptr<Vendors> _vendors;
};

TEST_F(AdServicesTest, InitializeStartsTheNetworkAndCreatesBothAdsWithoutLoading) {
    Start(AdFill::Fill);
    // Once more, to look at the creation calls themselves.
    AdController::Initialize();
    const std::vector<VendorCall> calls = TakenWithArguments();
    // Exactly three calls: a load started during initialization would show up here as a fourth.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].call, "ads.Start");
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"null"}));
    EXPECT_EQ(calls[1].call, "banner.Create");
    EXPECT_EQ(calls[1].arguments, (std::vector<std::string>{"", "FullWidthAdaptive", "Bottom"}));
    EXPECT_EQ(calls[2].call, "interstitial.Create");
}

// One state in which no interstitial is ready. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct UnreadyShowCase {
    const char* name;
    bool bannerHoldsAd;
    Calls expected;
};

class ShowInterstitialUnready : public AdServicesTest,
                                public ::testing::WithParamInterface<UnreadyShowCase> {};

TEST_P(ShowInterstitialUnready, ShowsNothingAndStartsTheMissingLoads) {
    Start(AdFill::Fail);
    // The flag is set by hand because with AdFill::Fail no load ever succeeds, so the banner could
    // not come to hold an ad by itself.
    AdController::_bannerLoaded = GetParam().bannerHoldsAd;
    AdController::Show_Interstitial();
    EXPECT_EQ(Taken(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowInterstitialUnready,
                         ::testing::Values(
                             UnreadyShowCase{
                                 "BannerEmpty", false, {"banner.LoadAd", "interstitial.LoadAd"}},
                             UnreadyShowCase{"BannerHoldsAd", true, {"interstitial.LoadAd"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AdServicesTest, ALoadedInterstitialIsShownAndTheNextIsFetchedWhenItCloses) {
    Start(AdFill::Fill);
    AdController::LoadAd();
    EXPECT_EQ(Taken(), (Calls{"banner.LoadAd", "interstitial.LoadAd"}));
    // The reload is already in the log when Show_Interstitial returns, so the test needs no
    // separate step to close the ad.
    AdController::Show_Interstitial();
    // The banner holds its ad, so only the interstitial is loaded again.
    EXPECT_EQ(Taken(), (Calls{"interstitial.Show", "interstitial.LoadAd"}));
}

TEST_F(AdServicesTest, TheRequestCarriesTheTwoTestDevices) {
    Start(AdFill::Fail);
    AdController::LoadAd();
    const std::vector<VendorCall> calls = TakenWithArguments();
    // Stops the test before the next line would index an empty list. The first entry is the
    // banner's load, which LoadAd issues ahead of the interstitial's.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"testDevices=[,]"}));
    EXPECT_EQ(AdController::_request.testDevices.size(), 2u);
}

TEST_F(AdServicesTest, FocusGainsReloadOnlyWhatHoldsNoAd) {
    Start(AdFill::Fill);
    // Start creates the ads without loading them, so the first gain loads both. With AdFill::Fill
    // they then hold an ad, and the second gain only hides the banner.
    AdControllerByTDI::ReloadOnFocusGained();
    EXPECT_EQ(Taken(), (Calls{"banner.Hide", "banner.LoadAd", "interstitial.LoadAd"}));
    AdControllerByTDI::ReloadOnFocusGained();
    EXPECT_EQ(Taken(), (Calls{"banner.Hide"}));
}

TEST_F(AdServicesTest, AFailedBannerIsLoadedAgainAtTheNextFocusGain) {
    Start(AdFill::Fail);
    AdControllerByTDI::ReloadOnFocusGained();
    AdControllerByTDI::ReloadOnFocusGained();
    // One load of each per gain: a failed load does not retry by itself, it only leaves the ad
    // marked as missing until the next gain.
    EXPECT_EQ(Taken(), (Calls{"banner.Hide", "banner.LoadAd", "interstitial.LoadAd", "banner.Hide",
                              "banner.LoadAd", "interstitial.LoadAd"}));
    EXPECT_FALSE(AdController::_bannerLoaded);
}

TEST_F(AdServicesTest, CaptureModeHidesTheBannerOnShowAndFocusGainsLeaveTheAdsAlone) {
    Start(AdFill::Fill);
    AdController::_isCaptureMode = true;
    AdController::Show_BannerView();
    EXPECT_EQ(Taken(), (Calls{"banner.Hide"}));
    AdControllerByTDI::init = true;
    AdControllerByTDI::ReloadOnFocusGained();
    // Even banner.Hide, the first call of an ordinary focus gain, is absent: capture mode returns
    // before anything else happens, with init on too.
    EXPECT_EQ(Taken(), Calls{});
}

TEST_F(AdServicesTest, SuccessWithAnEmptyAddressShowsTheOrdinaryBanner) {
    Start(AdFill::Fill);
    AdControllerByTDI::EdgeViewCallback().onSuccess("", 30);
    EXPECT_EQ(Taken(), (Calls{"banner.Hide", "banner.Show"}));
    EXPECT_EQ(controller->webView, nullptr);
    // Looking at the front line works because Start logs nothing once the sink is in place; a new
    // log line during startup would break this check and the similar ones below.
    EXPECT_EQ(logLines.front(), "EdgeView Callback onSuccess:  30");
}

TEST_F(AdServicesTest, SuccessWithAnAddressShowsItInTheBottomStrip) {
    Start(AdFill::Fill);
    AdControllerByTDI::EdgeViewCallback().onSuccess("https://ads.example/a", 45);
    const std::vector<VendorCall> calls = TakenWithArguments();
    // The order matters: the ordinary banner goes first, and the new view is placed and given its
    // address before its visibility is set.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].call, "banner.Hide");
    EXPECT_EQ(calls[1].call, "webview.Create");
    EXPECT_EQ(calls[1].arguments, (std::vector<std::string>{"opaque", "default"}));
    EXPECT_EQ(calls[2].call, "webview.SetMargins");
    // Only the top margin is non-zero. 92% of 1920 is 1766.4, kept as 1766, which leaves a strip
    // of 154 pixels at the bottom.
    EXPECT_EQ(calls[2].arguments, (std::vector<std::string>{"0", "1766", "0", "0"}));
    EXPECT_EQ(calls[3].call, "webview.LoadURL");
    EXPECT_EQ(calls[3].arguments, (std::vector<std::string>{"https://ads.example/a"}));
    EXPECT_EQ(calls[4].call, "webview.SetVisibility");
    EXPECT_EQ(AdControllerByTDI::adsURL, "https://ads.example/a");
    EXPECT_EQ(AdControllerByTDI::intervalTime, 45.0f);
    ASSERT_NE(controller->webView, nullptr);
    EXPECT_EQ(controller->webView->gameObject().name, "WebView");

    // The next answer replaces the view; clearing destroys it.
    AdControllerByTDI::EdgeViewCallback().onSuccess("https://ads.example/b", 45);
    // Entry 0 is banner.Hide again. The old view is destroyed before its successor is created, so
    // two web views do not exist side by side.
    EXPECT_EQ(Taken()[1], "webview.Destroy");
    controller->ClearWebView();
    EXPECT_EQ(Taken(), (Calls{"webview.Destroy"}));
    EXPECT_EQ(controller->webView, nullptr);
}

TEST_F(AdServicesTest, TheTopMarginLeavesTheBottomEightPercent) {
    EXPECT_EQ(WebViewController::TopMargin(1920), 1766);
    // A screen height of zero gives a margin of zero and not a negative or leftover value.
    EXPECT_EQ(WebViewController::TopMargin(0), 0);
}

TEST_F(AdServicesTest, OutsidePortraitTheViewIsCreatedButNotPlacedLoadedOrShown) {
    Start(AdFill::Fill, JavaAnswer::Accept, RuntimePlatform::Other, 1920, 1080);
    controller->SetWebView("https://ads.example/a");
    EXPECT_EQ(Taken(), (Calls{"webview.Create"}));
    // A non-null webView therefore does not mean that a page is on screen: in landscape the view
    // exists but has no margins, address or visibility set.
    EXPECT_NE(controller->webView, nullptr);
}

TEST_F(AdServicesTest, APageMessageIsLogged) {
    Start(AdFill::Fill);
    controller->SetWebView("https://ads.example/a");
    // Drops whatever was logged earlier, so the comparison covers only the line caused by the
    // page's message.
    logLines.clear();
    EXPECT_TRUE(webViews().SendMessageFromPage("hello"));
    EXPECT_EQ(logLines, (std::vector<std::string>{"CallFromJS[hello]"}));
}

// How the wait from a failure depends on the time scale: a time of 30 stays 30 at normal speed and
// grows to 45 at 1.5. Slower than normal it does not shrink: both 0.5 and a full pause give 60, so
// a paused game never ends up with a wait of zero.
struct IntervalCase {
    const char* name;
    float timeScale;
    int time;
    float expected;
};

class FailInterval : public AdServicesTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(FailInterval, SetsTheWaitAndFallsBackToTheBanner) {
    Start(AdFill::Fill);
    // Has to be set before the callback runs, since onFail works out intervalTime from the scale
    // at that moment.
    Time::setTimeScale(GetParam().timeScale);
    AdControllerByTDI::EdgeViewCallback().onFail(GetParam().time);
    EXPECT_EQ(AdControllerByTDI::intervalTime, GetParam().expected);
    EXPECT_EQ(Taken(), (Calls{"banner.Hide", "banner.Show"}));
    EXPECT_EQ(logLines.front(), "EdgeView Callback onFail: " + std::to_string(GetParam().time));
}

INSTANTIATE_TEST_SUITE_P(Cases, FailInterval,
                         ::testing::Values(IntervalCase{"NormalSpeed", 1.0f, 30, 30.0f},
                                           IntervalCase{"Paused", 0.0f, 30, 60.0f},
                                           IntervalCase{"SlowedDown", 0.5f, 30, 60.0f},
                                           IntervalCase{"SpedUp", 1.5f, 30, 45.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AdServicesTest, WithInitOffNoBridgeCallIsEverMade) {
    // Android with an accepting bridge, so that a call would go through if one were made; only
    // init being off holds it back.
    Start(AdFill::Fill, JavaAnswer::Accept, RuntimePlatform::Android);
    AdControllerByTDI::ReloadOnFocusGained();
    AdControllerByTDI::ReloadOnFocusGained();
    for (const std::string& call : Taken()) {
        // rfind with position 0 can match only at the start of the text, which makes it a test for
        // the java. prefix.
        EXPECT_EQ(call.rfind("java.", 0), std::string::npos) << call;
    }
    EXPECT_TRUE(java().proxies().empty());
}

TEST_F(AdServicesTest, OffAndroidTheWebViewBannerAsksNothing) {
    Start(AdFill::Fill, JavaAnswer::Accept, RuntimePlatform::Other);
    // Called directly, past the init check of a focus gain. The empty list also shows that a
    // platform without the bridge is not treated as a failure: the banner is neither hidden nor
    // shown.
    AdControllerByTDI::SetADBannerbyTDI();
    EXPECT_EQ(Taken(), Calls{});
}

TEST_F(AdServicesTest, WithInitOnAFocusGainAsksThePartnerLibrary) {
    Start(AdFill::Fill, JavaAnswer::Accept, RuntimePlatform::Android);
    AdControllerByTDI::init = true;
    AdControllerByTDI::ReloadOnFocusGained();
    const std::vector<VendorCall> calls = TakenWithArguments();
    // The first three are the usual calls of a focus gain with nothing loaded, the hide and two
    // loads, so the bridge's own calls start at index 3.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3].call, "java.ApplicationContext");
    EXPECT_EQ(calls[4].call, "java.CallStatic");
    const std::vector<std::string>& args = calls[4].arguments;
    ASSERT_EQ(args.size(), 6u);
    // The log puts the class and method name first, then the call's arguments: the context as a
    // bare object, strings in quotes, and the callback as proxy: with its interface name. The
    // order is the one the library's method receives.
    EXPECT_EQ(args[0], "com.l.a.g.lag_op.LAG");
    EXPECT_EQ(args[1], "EdgeView");
    EXPECT_EQ(args[2], "object");
    EXPECT_EQ(args[3], "\"" + *AppConfig::_AD_TDI_PartnerKey() + "\"");
    EXPECT_EQ(args[4], "\"" + *AppConfig::_AD_TDI_InventoryKey() + "\"");
    EXPECT_EQ(args[5], "proxy:com.l.a.g.lag_op.EdgeViewCallback");

    // The library answers through the proxy it was given.
    java().proxies().back()->Invoke("onFail", {30});
    EXPECT_EQ(Taken(), (Calls{"banner.Hide", "banner.Show"}));
    EXPECT_EQ(AdControllerByTDI::intervalTime, 30.0f);
}

TEST_F(AdServicesTest, AThrowingBridgeIsLoggedAndFallsBackToTheBanner) {
    Start(AdFill::Fill, JavaAnswer::Throw, RuntimePlatform::Android);
    AdControllerByTDI::SetADBannerbyTDI();
    // The exception comes from the very first bridge call, so CallStatic is not reached. It is
    // caught inside SetADBannerbyTDI, and the player still gets the ordinary banner.
    EXPECT_EQ(Taken(), (Calls{"java.ApplicationContext", "banner.Hide", "banner.Show"}));
    EXPECT_EQ(logLines,
              (std::vector<std::string>{std::string("EdgeView SetUp : ") + HeadlessJava::kThrown}));
}

TEST_F(AdServicesTest, MalformedCallsFromTheLibraryAreLoggedAndIgnored) {
    Start(AdFill::Fill);
    AdControllerByTDI::EdgeViewCallback proxy;
    // In turn: an argument missing, the two arguments swapped, a number sent as text, and a method
    // the callback does not have.
    const std::vector<std::pair<std::string, JavaArguments>> calls = {
        {"onSuccess", {30}},
        {"onSuccess", {30, std::string("https://ads.example/a")}},
        {"onFail", {std::string("30")}},
        {"onClick", {}},
    };
    for (const auto& [method, arguments] : calls) {
        proxy.Invoke(method, arguments);
    }
    EXPECT_EQ(Taken(), Calls{});
    // One line for each rejected call, and the wait stays at its starting value of 60, so a bad
    // call changes nothing before it is turned down.
    EXPECT_EQ(logLines.size(), calls.size());
    EXPECT_EQ(AdControllerByTDI::intervalTime, 60.0f);
}

TEST_F(AdServicesTest, AnAddressWithoutAWebViewControllerFallsBackToTheBanner) {
    Start(AdFill::Fill);
    // The fixture's controller pointer must not be used after this. The callback looks the
    // controller up when an answer arrives, so it can notice that it is gone.
    GameObject::Destroy(&controller->gameObject());
    AdControllerByTDI::EdgeViewCallback().onSuccess("https://ads.example/a", 30);
    EXPECT_EQ(Taken(), (Calls{"banner.Hide", "banner.Show"}));
}

// A plain TEST without the fixture, so no fakes are installed and the calls go to the default
// backends, which have to accept them quietly.
TEST(AdServicesDefaults, WithoutBackendsNothingCrashesAndNoAdLoads) {
    AdController::Initialize();
    AdController::LoadAd();
    AdController::Show_Interstitial();
    AdController::Show_BannerView();
    EXPECT_FALSE(AdController::_bannerLoaded);
    // The default bridge throws instead of handing back an empty context, so code that uses it
    // must be ready to catch JavaException.
    EXPECT_THROW(Java::Backend().ApplicationContext(), JavaException);
    // With no TearDown to restore state, the test itself releases the two ads that Initialize left
    // in static members.
    AdController::_bannerView.reset();
    AdController::_interstitial.reset();
}
}  // namespace
