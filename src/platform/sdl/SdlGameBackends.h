// Every backend a game on SDL runs on, installed behind the seams in one place and one order,
// and taken away in the one order that is safe at exit: the scene's objects first (their
// sounds still reach the audio, their saves the system), then the services they reach, then
// the window and the fonts. The desktop and the browser editions differ only in the system,
// fonts, share sheet and game services they hand in: this device's leaderboard, or the online
// service in front of it, whose answers arrive through a task the host runs once a frame.
#pragma once

#include <functional>

#include "platform/java.h"
#include "platform/sdl/SdlAds.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlCrashReport.h"
#include "platform/sdl/SdlWebView.h"

class FontFinder;
class GameServicesBackend;
class LocalGameServices;
class SdlHost;
class SdlSystem;
class ShareSheetBackend;

class SdlGameBackends {
public:
    struct Editions {
        SdlSystem& system;
        FontFinder& fonts;
        ShareSheetBackend& shareSheet;
        LocalGameServices& gameServices;
        // In front of gameServices when the game has an online service; its screens are
        // gameServices' overlay.
        GameServicesBackend* onlineServices = nullptr;
        std::function<void()> servicesFrame = {};
    };

    SdlGameBackends(SdlHost& host, Editions editions);
    ~SdlGameBackends();
    SdlGameBackends(const SdlGameBackends&) = delete;
    SdlGameBackends& operator=(const SdlGameBackends&) = delete;

    // Installs the system and the fonts, opens the window, then installs the rest. False when
    // the window cannot open; what was installed is taken away again.
    bool Install();
    // Takes every backend away (also done at destruction); the window closes.
    void Uninstall();

    // The sound device opens when the caller says: after the first picture is up.
    SdlAudio& audio() { return _audio; }

private:
    SdlHost& _host;
    Editions _editions;
    SdlAudio _audio;
    SdlAds _ads;
    SdlWebView _webViews;
    NoJavaVM _java;
    SdlCrashReport _crashReport;
    bool _installed = false;
};
