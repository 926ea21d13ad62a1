#include "platform/web/WebSystem.h"

#include "engine/log.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebPage.h"

WebSystem::WebSystem() : _secondTab(WebPage::SecondTab()), _canVibrate(WebDevice::CanVibrate()) {
    if (_secondTab) {
        Log::Warning("The game is open in another tab of this browser; this one keeps no saves.");
    }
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
