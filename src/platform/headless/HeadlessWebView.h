// A recording web view: creation, placement, address, visibility and destruction go to the
// shared call log; nothing is drawn. The last view created can pass a message from its page.
#pragma once

#include <memory>

#include "platform/headless/VendorCallLog.h"
#include "platform/webview.h"

class HeadlessWebView : public WebViewBackend {
public:
    explicit HeadlessWebView(std::shared_ptr<VendorCallLog> log) : _log(std::move(log)) {}

    std::unique_ptr<NativeWebView> Create(const WebViewOptions& options) override;
    // A page script's message to the newest view; false when it has none or is gone.
    bool SendMessageFromPage(const std::string& message) const;

private:
    std::shared_ptr<VendorCallLog> _log;
    std::weak_ptr<WebViewMessageCallback> _newest;
};
