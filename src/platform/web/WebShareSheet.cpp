#include "platform/web/WebShareSheet.h"

#include <emscripten.h>

#include "platform/sdl/SdlHost.h"
#include "platform/web/WebPage.h"

WebShareSheet::WebShareSheet(SdlHost& host, SystemLanguage language)
    : _host(host), _texts(StandInText::For(language)) {
    _current = this;
}

WebShareSheet::~WebShareSheet() {
    // A newer sheet may have taken the pointer; only the current one clears it.
    if (_current == this) {
        _current = nullptr;
    }
}

std::string WebShareSheet::WithAddress(const std::string& text, const std::string& address) {
    if (text.empty() || text.back() != '\n') {
        return text;
    }
    return text + address;
}

void WebShareSheet::ShareText(const std::string& text) {
    const std::string shared = WithAddress(text, WebPage::Address());
    if (!WebPage::ShareText(shared)) {
        WebPage::CopyText(shared, true);
    }
}

void WebShareSheet::Copied() {
    _host.ShowNotice(_texts.copied);
}

extern "C" EMSCRIPTEN_KEEPALIVE void plimbo_web_copied() {
    if (WebShareSheet* sheet = WebShareSheet::Current()) {
        sheet->Copied();
    }
}
