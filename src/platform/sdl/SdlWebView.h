// The desktop's web view: present but inert. It takes its placement and address, logs that it
// cannot show the page, and draws nothing.
#pragma once

#include "platform/webview.h"

class SdlWebView : public WebViewBackend {
public:
    std::unique_ptr<NativeWebView> Create(const WebViewOptions& options) override;
};
