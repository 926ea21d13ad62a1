#include "platform/web/WebSystem.h"

#include "engine/log.h"
#include "platform/web/WebPage.h"

WebSystem::WebSystem() : _secondTab(WebPage::SecondTab()) {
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
