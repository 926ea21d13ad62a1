#include "platform/web/WebSystem.h"

#include <emscripten.h>

#include "platform/log.h"
#include "platform/web/WebPage.h"

WebSystem::WebSystem() : _secondTab(WebPage::SecondTab()) {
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
