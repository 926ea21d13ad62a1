/*
 * Detaches the game's backends in a fixed order, clearing the scene while the services are still
 * installed and closing the window only once the overlay and notice display are gone.
 */
#include "platform/sdl/BackendShutdown.h"

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/crashreport.h"
#include "platform/font.h"
#include "platform/gameservices.h"
#include "platform/java.h"
#include "platform/scene.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sharesheet.h"
#include "platform/system.h"
#include "platform/webview.h"

void ShutDownBackends(SdlHost& host, SdlAudio& audio, SdlSystem& system) {
    Scene::Clear();
    CrashReport::Install(nullptr);
    GameServices::Install(nullptr);
    host.SetOverlay(nullptr);
    ShareSheet::Install(nullptr);
    Java::Install(nullptr);
    WebViews::Install(nullptr);
    Ads::Install(nullptr);
    Audio::Install(nullptr);
    // Runs after Audio::Install(nullptr), so the backend is unhooked before it closes.
    audio.CloseAtExit();
    System::Install(nullptr);
    system.SetNoticeDisplay(nullptr);
    host.Close();
    Fonts::Install(nullptr);
}
