/*
 * Tries the browser's share sheet first and falls back to the clipboard. The page reports a
 * finished copy through a C function, which finds the sheet by a static pointer.
 */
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

void WebShareSheet::ShareText(const std::string& text) {
    if (!WebPage::ShareText(text)) {
        WebPage::CopyText(text, true);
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
