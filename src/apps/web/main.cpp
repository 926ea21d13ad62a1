// The game in the browser: the desktop's SDL backends with the browser's system, share sheet
// and fonts installed behind the seam, the authored scene, and the host loop driven by the
// browser's frame callback. There is one thread: main() sets everything up, runs the first
// frame, and returns; each later frame is one call from the browser, which also paces them.
#include <SDL.h>
#include <emscripten.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host.h"
#include "persistence/UserData.h"
#include "platform/sdl/LocalGameServices.h"
#include "platform/sdl/OnlineGameServices.h"
#include "platform/sdl/SdlGameBackends.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/ServiceAddress.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/WebFontFinder.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebShareSheet.h"
#include "platform/web/WebSystem.h"
#include "scene/MainScene.h"

namespace {
// The online service the site was built with; "origin" is the site's own, for a site served
// together with its service. None: this device's leaderboard only.
std::optional<std::string> ServicesUrl() {
    const std::string built = ServiceAddress::Built();
    if (built == "origin") {
        return ServiceAddress::Checked(FetchHttpClient::PageOrigin());
    }
    return ServiceAddress::Configured(nullptr);
}

// Everything the game runs on, alive from main() until the game quits.
struct WebGame {
    WebSystem system;
    WebFontFinder fonts;
    // The bands beside the picture in the game's background, as the page around it.
    SdlHost host{SdlHost::Pacing::Caller, SdlHost::Bars::Background};
    WebShareSheet shareSheet{host, system.Language()};
    // The snapshot "p" tells a game that ends again after a reload from a new one.
    LocalGameServices gameServices{WebSystem::kDataPath, std::string(WebSystem::kDataPath) + "p",
                                   system.Language()};
    // With an online service the scores go there too, through the browser's fetch.
    std::optional<std::string> servicesUrl = ServicesUrl();
    FetchHttpClient http;
    std::unique_ptr<OnlineGameServices> online =
        servicesUrl ? std::make_unique<OnlineGameServices>(gameServices, http, *servicesUrl,
                                                           WebSystem::kDataPath, system.Language())
                    : nullptr;
    SdlGameBackends backends{
        host,
        {system, fonts, shareSheet, gameServices, online.get(),
         online ? std::function<void()>([this] { online->Poll(); }) : std::function<void()>()}};
    std::unique_ptr<HostLoop> loop;
    bool audioOpened = false;
    bool resting = false;  // the frame callback is paused until the next input

    bool Open();
    // As the desktop's close.
    void Close() { backends.Uninstall(); }
};

WebGame* g_game = nullptr;

// The sound device's audio context, held while the game rests (it asks the page for work 100
// times a second even when silent) and let go at the next input. Only a context the rest held
// is let go: the first gesture's own resume stays the page's.
// clang-format off
EM_JS(void, plimbo_web_hold_sound, (int hold), {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) {
        return;
    }
    if (hold && context.state === 'running') {
        Module.plimboSoundHeld = true;
        context.suspend();
    } else if (!hold && Module.plimboSoundHeld) {
        Module.plimboSoundHeld = false;
        context.resume();
    }
});
// clang-format on

bool WebGame::Open() {
    if (!backends.Install()) {
        return false;
    }
    system.SetStoreRefused([] { UserData::TellSaveFailed(); });
    BuildMainScene();
    loop = std::make_unique<HostLoop>(host);
    loop->Start();
    return true;
}

void Frame() {
    // The sound device opens on the frame after the first: the first picture goes up when
    // main() returns, and the browser lets the game sound only from the player's first touch
    // or key on, which comes later still.
    if (!g_game->audioOpened) {
        g_game->audioOpened = true;
        g_game->backends.audio().Open();
    }
    if (g_game->loop->RunFrame()) {
        // At rest the page asks for no frames until the player acts (RestUntilInput below).
        if (g_game->host.AtRest()) {
            g_game->host.Rested();
            g_game->resting = true;
            plimbo_web_hold_sound(1);
            emscripten_pause_main_loop();
        }
        return;
    }
    emscripten_cancel_main_loop();
    g_game->Close();
    WebPage::ShowClosed();
}
}  // namespace

// The page runs a frame at once when the tab goes out of sight or away, so that the pause
// reaches the game (and its saves the browser) while the browser still lets it run.
extern "C" EMSCRIPTEN_KEEPALIVE void plimbo_web_frame_now() {
    if (g_game != nullptr && g_game->loop != nullptr && !g_game->loop->quitting()) {
        Frame();
    }
}

// Any input, a change of focus or of the page's visibility or size: frames again, if the game
// was resting. SDL's own listeners have queued the event itself for the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void plimbo_web_wake() {
    if (g_game != nullptr && g_game->resting) {
        g_game->resting = false;
        plimbo_web_hold_sound(0);
        emscripten_resume_main_loop();
    }
}

namespace {
// clang-format off
EM_JS(void, plimbo_web_listen_for_wake, (), {
    const wake = () => { if (Module._plimbo_web_wake) { Module._plimbo_web_wake(); } };
    const options = { capture: true, passive: true };
    for (const type of ['pointerdown', 'pointerup', 'pointermove', 'pointercancel', 'touchstart',
                        'touchend', 'touchmove', 'touchcancel', 'mousedown', 'mouseup',
                        'mousemove', 'wheel', 'keydown', 'keyup', 'focus', 'blur', 'resize',
                        'orientationchange', 'pageshow', 'popstate']) {
        window.addEventListener(type, wake, options);
    }
    document.addEventListener('visibilitychange', wake, options);
    document.addEventListener('fullscreenchange', wake, options);
});
// clang-format on
}  // namespace

// The browser's or phone's back button: the device back key.
extern "C" EMSCRIPTEN_KEEPALIVE void plimbo_web_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
}

int main() {
    g_game = new WebGame();  // lives as long as the page: the browser calls its frames
    if (!g_game->Open()) {
        return 1;
    }
    const bool running = g_game->loop->RunFrame();
    WebPage::MarkFirstFrame();
    if (!running) {
        g_game->Close();
        WebPage::ShowClosed();
        return 0;
    }
    plimbo_web_listen_for_wake();
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
