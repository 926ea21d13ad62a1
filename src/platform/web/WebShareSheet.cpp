#include "platform/web/WebShareSheet.h"

#include <emscripten.h>

#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlShareSheet.h"
#include "platform/web/WebPage.h"

WebShareSheet::WebShareSheet(SdlHost& host) : _host(host) {
    _current = this;
}

WebShareSheet::~WebShareSheet() {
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
    _host.ShowNotice(SdlShareSheet::kCopiedNotice);
}

extern "C" EMSCRIPTEN_KEEPALIVE void plimbo_web_copied() {
    if (WebShareSheet* sheet = WebShareSheet::Current()) {
        sheet->Copied();
    }
}
