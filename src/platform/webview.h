// An in-app web view laid over the game's screen, as the web-view banner uses it: a component
// of its own scene object that is initialised (opaque or not, a user agent, a callback for
// messages from the page's scripts), placed by margins in screen pixels, given an address and
// shown. Destroying the object destroys the view. Backends install a WebViewBackend; with none
// installed the views are silent and draw nothing. Messages arrive on the game's loop thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene.h"

class NativeWebView {
public:
    virtual ~NativeWebView() = default;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void LoadURL(const std::string& address) = 0;
    virtual void SetVisibility(bool visible) = 0;
};

using WebViewMessageCallback = std::function<void(const std::string& message)>;

struct WebViewOptions {
    bool transparent = false;
    std::string userAgent;  // empty: the platform's default
    WebViewMessageCallback onMessage;
};

class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;
    virtual std::unique_ptr<NativeWebView> Create(const WebViewOptions& options) = 0;
};

// The scene component; every call before Init is ignored.
class WebView : public Component {
public:
    void Init(const WebViewOptions& options);
    void SetMargins(int left, int top, int right, int bottom);
    void LoadURL(const std::string& address);
    void SetVisibility(bool visible);

private:
    std::unique_ptr<NativeWebView> _native;
};

struct WebViews {
    // nullptr restores the silent default.
    static void Install(WebViewBackend* backend);
    static WebViewBackend& Backend();
};
