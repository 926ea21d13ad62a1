// Shows the web-view banner: a web view laid over the bottom 8 % of a portrait screen, across
// its full width. At most one exists; a new address replaces it.
#pragma once

#include <string>

#include "engine/scene.h"
#include "platform/webview.h"

class WebViewController : public Component {
public:
    static inline WebViewController* instance = nullptr;
    WebView* webView = nullptr;

    WebViewController();
    ~WebViewController() override;
    WebViewController(const WebViewController&) = delete;
    WebViewController& operator=(const WebViewController&) = delete;

    void SetWebView(const std::string& strUrl);
    void ClearWebView();

    // The top margin that leaves the bottom 8 % of a screen of this height to the view.
    static int TopMargin(int screenHeight);
    // The scene's instance's ClearWebView, when the scene has one.
    static void ClearInstance();
};
