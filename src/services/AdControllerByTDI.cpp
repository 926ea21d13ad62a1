/*
 * Asks a partner's Java library for a page address and turns the answer into a web view page or
 * the ordinary banner. SetADBannerbyTDI makes the request with a new EdgeViewCallback; the answer
 * arrives through Invoke, which checks the arguments before passing them to onSuccess or onFail.
 * Both of those update intervalTime. The ordinary banner and the web view share the same role, so
 * the code hides one and clears the other before it shows either.
 */
#include "services/AdControllerByTDI.h"

#include <memory>

#include "engine/log.h"
#include "engine/startstate.h"
#include "engine/time.h"
#include "persistence/AppConfig.h"
#include "platform/system.h"
#include "services/AdController.h"
#include "services/WebViewController.h"

namespace {
constexpr const char* kPartnerClass = "com.l.a.g.lag_op.LAG";
constexpr const char* kPartnerMethod = "EdgeView";

template <class T>
const T* ArgumentAt(const JavaArguments& arguments, size_t index) {
    // A missing argument and one of the wrong kind both give nullptr, so callers need one test.
    // The pointer leads into `arguments` and is valid only as long as that list.
    return index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
}
}  // namespace

void AdControllerByTDI::Initialize() {}

void AdControllerByTDI::SetADBannerbyTDI() {
    // Other platforms get nothing from this call, not even the ordinary banner.
    if (System::platform() != RuntimePlatform::Android) {
        return;
    }
    try {
        // Only a failure to make the call is caught here; a failure the library reports itself
        // comes through onFail. Both end with the ordinary banner.
        AskPartner();
    } catch (const std::exception& e) {
        Log::Info(std::string("EdgeView SetUp : ") + e.what());
        ShowOrdinaryBanner();
    }
}

void AdControllerByTDI::AskPartner() {
    const std::string partnerKey = AppConfig::_AD_TDI_PartnerKey().value_or(std::string());
    const std::string inventoryKey = AppConfig::_AD_TDI_InventoryKey().value_or(std::string());
    JavaBackend& java = Java::Backend();
    const std::shared_ptr<JavaObject> context = java.ApplicationContext();
    // The Java method is found by name at run time, so the compiler cannot check the order or the
    // kinds of these arguments: context, partner key, inventory key, callback.
    java.CallStatic(kPartnerClass, kPartnerMethod,
                    {context, partnerKey, inventoryKey, std::make_shared<EdgeViewCallback>()});
}

void AdControllerByTDI::ReloadOnFocusGained() {
    // Capture mode skips the whole reload, the hiding and loading included.
    if (AdController::_isCaptureMode) {
        return;
    }
    AdController::Hide_BannerView();
    WebViewController::ClearInstance();
    AdController::LoadAd();
    if (init) {
        SetADBannerbyTDI();
    }
}

void AdControllerByTDI::ShowOrdinaryBanner() {
    AdController::Hide_BannerView();
    WebViewController::ClearInstance();
    AdController::Show_BannerView();
}

float AdControllerByTDI::IntervalFor(int time) {
    const float timeScale = Time::timeScale();
    // Any scale below 1 gives 60, not only a full pause. Otherwise the time grows with the scale
    // because it is counted in game time: 30 at scale 2 gives 60 game seconds, which pass in 30
    // real ones. At scale 0.5 the same 30 is ignored and the result is 60.
    return timeScale < 1.0f ? 60.0f : timeScale * static_cast<float>(time);
}

void AdControllerByTDI::EdgeViewCallback::onSuccess(const std::string& adsPath, int time) {
    Log::Info("EdgeView Callback onSuccess: " + adsPath + " " + std::to_string(time));
    // The address is stored before it is tested, so an empty answer also replaces the previous
    // one.
    adsURL = adsPath;
    intervalTime = IntervalFor(time);
    AdController::Hide_BannerView();
    WebViewController::ClearInstance();
    // A success with an empty address counts as having no page to show.
    if (adsURL.empty()) {
        AdController::Show_BannerView();
    } else if (WebViewController::instance != nullptr) {
        WebViewController::instance->SetWebView(adsURL);
    } else {
        Log::Warning("EdgeView: the scene has no web view controller; showing the banner.");
        AdController::Show_BannerView();
    }
}

void AdControllerByTDI::EdgeViewCallback::onFail(int time) {
    Log::Info("EdgeView Callback onFail: " + std::to_string(time));
    // A failure carries a time too, so it sets the interval just as a success does; adsURL keeps
    // its last value.
    intervalTime = IntervalFor(time);
    ShowOrdinaryBanner();
}

// Calls come from another library: a call of an unknown method or with arguments of the wrong
// kind is logged and ignored.
void AdControllerByTDI::EdgeViewCallback::Invoke(const std::string& method,
                                                 const JavaArguments& arguments) {
    if (method == "onSuccess" && arguments.size() == 2) {
        const auto* adsPath = ArgumentAt<std::string>(arguments, 0);
        const auto* time = ArgumentAt<int>(arguments, 1);
        // A call with the right name and count but a wrong kind, such as a number in place of the
        // address, falls through to the warning at the end.
        if (adsPath != nullptr && time != nullptr) {
            onSuccess(*adsPath, *time);
            return;
        }
    } else if (method == "onFail" && arguments.size() == 1) {
        if (const auto* time = ArgumentAt<int>(arguments, 0)) {
            onFail(*time);
            return;
        }
    }
    Log::Warning("EdgeView Callback: ignored a call of " + method + " with " +
                 std::to_string(arguments.size()) + " unexpected arguments");
}

namespace {
[[maybe_unused]] const bool g_initRegistered = StartState::Keep(AdControllerByTDI::init);
[[maybe_unused]] const bool g_urlRegistered = StartState::Keep(AdControllerByTDI::adsURL);
[[maybe_unused]] const bool g_intervalRegistered =
    StartState::Keep(AdControllerByTDI::intervalTime);
}  // namespace
