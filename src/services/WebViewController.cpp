/*
 * Keeps at most one web view alive: SetWebView destroys the old view's object before it creates
 * the next. The static instance names the latest controller, which is how ClearInstance reaches a
 * view without being handed one.
 */
#include "services/WebViewController.h"

#include "engine/log.h"
#include "engine/startstate.h"
#include "platform/system.h"

WebViewController::WebViewController() {
    instance = this;
}

// The web view's object belongs to the scene, which may already have destroyed it.
WebViewController::~WebViewController() {
    // A controller built later has already overwritten instance, and an older one going away must
    // not erase it.
    if (instance == this) {
        instance = nullptr;
    }
}

int WebViewController::TopMargin(int screenHeight) {
    const auto height = static_cast<float>(screenHeight);
    // Truncated to whole pixels: a height of 1000 gives 1000 - 80 = 920.
    return static_cast<int>(height + height * -0.08f);
}

void WebViewController::SetWebView(const std::string& strUrl) {
    ClearWebView();
    Log::Info(strUrl);
    webView = GameObject::Create("WebView")->AddComponent<WebView>();
    webView->Init({.transparent = false,
                   .userAgent = std::string(),
                   .onMessage = [](const std::string& message) {
                       Log::Info("CallFromJS[" + message + "]");
                   }});
    // Outside portrait the view is kept but neither placed, loaded nor shown.
    if (System::orientation() == ScreenOrientation::Portrait) {
        webView->SetMargins(0, TopMargin(System::screenHeight()), 0, 0);
        webView->LoadURL(strUrl);
        webView->SetVisibility(true);
    }
}

void WebViewController::ClearWebView() {
    if (webView != nullptr) {
        GameObject::Destroy(&webView->gameObject());
        // Without this a second clear would destroy the same object again.
        webView = nullptr;
    }
}

void WebViewController::ClearInstance() {
    if (instance != nullptr) {
        instance->ClearWebView();
    }
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(WebViewController::instance);
}  // namespace
