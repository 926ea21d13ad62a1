/*
 * Logs what is asked of each web view and lets a driver speak for the newest page. Create hands
 * the view to the caller and keeps only a weak link to its message callback, so the view's
 * lifetime decides whether SendMessageFromPage can still deliver.
 */
#include "platform/headless/HeadlessWebView.h"

namespace {
class RecordingWebView : public NativeWebView {
public:
    RecordingWebView(std::shared_ptr<VendorCallLog> log, WebViewMessageCallback onMessage)
        : _log(std::move(log)),
          _onMessage(std::make_shared<WebViewMessageCallback>(std::move(onMessage))) {}
    ~RecordingWebView() override { _log->Record("webview.Destroy"); }
    RecordingWebView(const RecordingWebView&) = delete;
    RecordingWebView& operator=(const RecordingWebView&) = delete;

    void SetMargins(int left, int top, int right, int bottom) override {
        _log->Record("webview.SetMargins", {std::to_string(left), std::to_string(top),
                                            std::to_string(right), std::to_string(bottom)});
    }
    void LoadURL(const std::string& address) override {
        _log->Record("webview.LoadURL", {address});
    }
    void SetVisibility(bool visible) override {
        _log->Record("webview.SetVisibility", {visible ? "true" : "false"});
    }
    std::weak_ptr<WebViewMessageCallback> onMessage() const { return _onMessage; }

private:
    std::shared_ptr<VendorCallLog> _log;
    std::shared_ptr<WebViewMessageCallback> _onMessage;
};
}  // namespace

std::unique_ptr<NativeWebView> HeadlessWebView::Create(const WebViewOptions& options) {
    _log->Record("webview.Create", {options.transparent ? "transparent" : "opaque",
                                    options.userAgent.empty() ? "default" : options.userAgent});
    auto view = std::make_unique<RecordingWebView>(_log, options.onMessage);
    // Replaces the link to any earlier view; if this one is destroyed, messages don't fall back to
    // an older one.
    _newest = view->onMessage();
    return view;
}

bool HeadlessWebView::SendMessageFromPage(const std::string& message) const {
    // The locked pointer keeps the callback alive while it runs, even if it destroys its own view.
    // The second test covers a view created without a callback.
    const std::shared_ptr<WebViewMessageCallback> onMessage = _newest.lock();
    if (!onMessage || !*onMessage) {
        return false;
    }
    (*onMessage)(message);
    return true;
}
