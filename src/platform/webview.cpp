/*
 * Forwards each web view's calls to the native view that a backend made for it. The backend is
 * looked up once, in Init, so a later Install affects only views initialised afterwards. The
 * silent pair stands in when none is set, so Backend always has an object to return.
 */
#include "platform/webview.h"
#include "engine/startstate.h"

namespace {
class SilentWebView : public NativeWebView {
public:
    void SetMargins(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) override {}
    void LoadURL(const std::string& /*address*/) override {}
    void SetVisibility(bool /*visible*/) override {}
};

class SilentWebViews : public WebViewBackend {
public:
    std::unique_ptr<NativeWebView> Create(const WebViewOptions& /*options*/) override {
        return std::make_unique<SilentWebView>();
    }
};

SilentWebViews g_silent;
WebViewBackend* g_backend = nullptr;
[[maybe_unused]] const bool g_startStateRegistered = StartState::Keep(g_backend);
}  // namespace

// Only the pointer is kept, so the backend must outlive its installation.
void WebViews::Install(WebViewBackend* backend) {
    g_backend = backend;
}

WebViewBackend& WebViews::Backend() {
    return g_backend != nullptr ? *g_backend : g_silent;
}

void WebView::Init(const WebViewOptions& options) {
    // A second Init replaces the view, destroying the earlier one after the new one exists.
    _native = WebViews::Backend().Create(options);
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    if (_native) {
        _native->SetMargins(left, top, right, bottom);
    }
}

void WebView::LoadURL(const std::string& address) {
    if (_native) {
        _native->LoadURL(address);
    }
}

void WebView::SetVisibility(bool visible) {
    if (_native) {
        _native->SetVisibility(visible);
    }
}
