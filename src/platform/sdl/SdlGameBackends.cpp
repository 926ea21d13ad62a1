/*
 * Connects the game's global seams to the backends owned here and to those the caller hands in.
 * Install has to open the host between the system and fonts, which the opening uses, and the rest.
 * Uninstall undoes this while the objects behind the seams still exist, and the installed flag
 * lets it run by hand and again from the destructor.
 */
#include "platform/sdl/SdlGameBackends.h"

#include <string>

#include "engine/scene.h"
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/crashreport.h"
#include "platform/font.h"
#include "platform/gameservices.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/render/UITextMeasure.h"
#include "platform/sharesheet.h"
#include "platform/system.h"
#include "platform/webview.h"

// The editions are copied, but their references are not owned: those objects and the host must
// outlive this one.
SdlGameBackends::SdlGameBackends(SdlHost& host, Editions editions)
    : _host(host), _editions(editions) {}

SdlGameBackends::~SdlGameBackends() {
    Uninstall();
}

bool SdlGameBackends::Install() {
    System::Install(&_editions.system);
    Fonts::Install(&_editions.fonts);  // the window starts the finder while it opens
    InstallUITextMeasure();            // interface labels measure with the real fonts
    if (!_host.Open()) {
        // Uninstall would do nothing at this point, as the installed flag is still false, so the
        // failure path clears these two itself.
        Fonts::Install(nullptr);
        System::Install(nullptr);
        return false;
    }
    Audio::Install(&_audio);
    // Comes after Open because the host's Close, which a failed Open runs, detaches both.
    _host.Attach(&_editions.system, &_audio);
    // The callback captures this object, so Uninstall has to take it back.
    _editions.system.SetNoticeDisplay([this](const std::string& text) { _host.ShowNotice(text); });
    // The ad network and the web view are inert here; there is no Java VM.
    Ads::Install(&_ads);
    WebViews::Install(&_webViews);
    Java::Install(&_java);
    ShareSheet::Install(&_editions.shareSheet);
    // The service screens are drawn over the game.
    if (_editions.onlineServices != nullptr) {
        GameServices::Install(_editions.onlineServices);
    } else {
        GameServices::Install(&_editions.gameServices);
    }
    // Even with an online service in front, the overlay comes from the local game services.
    _host.SetOverlay(&_editions.gameServices.overlay());
    _host.SetFrameTask(_editions.servicesFrame);
    CrashReport::Install(&_crashReport);
    _installed = true;
    return true;
}

void SdlGameBackends::Uninstall() {
    if (!_installed) {
        return;
    }
    _installed = false;
    Scene::Clear();
    CrashReport::Install(nullptr);
    GameServices::Install(nullptr);
    // The task and the overlay reach into the services, so the host lets go of both before it
    // closes.
    _host.SetFrameTask(nullptr);
    _host.SetOverlay(nullptr);
    ShareSheet::Install(nullptr);
    Java::Install(nullptr);
    WebViews::Install(nullptr);
    Ads::Install(nullptr);
    Audio::Install(nullptr);
    // Runs before the host closes, since the host calls Close on the same audio object; that call
    // then finds nothing left to stop.
    _audio.CloseAtExit();
    System::Install(nullptr);
    _editions.system.SetNoticeDisplay(nullptr);
    _host.Close();
    // Last, because closing the host still releases the notice and the scene renderer, which draw
    // with fonts.
    Fonts::Install(nullptr);
}
