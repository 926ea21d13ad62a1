#include "platform/web/WebSystem.h"

#include <emscripten.h>

#include "engine/log.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebPage.h"

WebSystem::WebSystem() : _secondTab(WebPage::SecondTab()), _canVibrate(WebDevice::CanVibrate()) {
    _current = this;
    if (_secondTab) {
        Log::Warning("The game is open in another tab of this browser; this one keeps no saves.");
    }
}

WebSystem::~WebSystem() {
    if (_current == this) {
        _current = nullptr;
    }
}

void WebSystem::OpenURL(const std::string& address) {
    WebPage::OpenAddress(address);
}

void WebSystem::SetClipboardText(const std::string& text) {
    WebPage::CopyText(text, false);
}

void WebSystem::FilesChanged() {
    WebPage::StoreFiles();
}

void WebSystem::Vibrate(int milliseconds) {
    if (_canVibrate) {
        WebDevice::Vibrate(milliseconds);
    }
}

bool WebSystem::PrefersReducedMotion() const {
    return WebDevice::PrefersReducedMotion();
}

void WebSystem::StoreRefused() const {
    if (_storeRefused) {
        _storeRefused();
    }
}

// The page's saves store (web/saves.js) when the browser has no room for the folder.
extern "C" EMSCRIPTEN_KEEPALIVE void plimbo_web_store_refused() {
    if (const WebSystem* system = WebSystem::Current()) {
        system->StoreRefused();
    }
}
