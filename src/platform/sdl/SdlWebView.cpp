/*
 * Supplies a web view that displays nothing, so callers can drive it as usual while loads only
 * leave a log line.
 */
#include "platform/sdl/SdlWebView.h"

#include "engine/log.h"

namespace {
class InertWebView : public NativeWebView {
public:
    void SetMargins(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) override {}
    void LoadURL(const std::string& address) override {
        Log::Info("WebView: no web view on this platform; " + address + " is not shown.");
    }
    void SetVisibility(bool /*visible*/) override {}
};
}  // namespace

// The caller owns the result, which is never null.
std::unique_ptr<NativeWebView> SdlWebView::Create(const WebViewOptions& /*options*/) {
    return std::make_unique<InertWebView>();
}
