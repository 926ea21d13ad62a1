#include "platform/sdl/SdlHost.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <string>

#include "platform/log.h"
#include "platform/sdl/ScreenNotice.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/VideoDriverCheck.h"
#include "platform/sdl/render/FontLookup.h"
#include "platform/sdl/render/SceneRenderer.h"
#include "platform/time.h"

namespace {
constexpr int kMinimumWindowHeight = 320;
// The last stretch before a frame's deadline is spun, because sleeps overshoot.
constexpr int64_t kSpinTicks = TimeControl::kTicksPerSecond / 1000;

void LogSdlError(const char* what) {
    Log::Error(std::string(what) + ": " + SDL_GetError());
}
}  // namespace

SdlHost::SdlHost() {
    _frameTouches.reserve(TouchTracker::kMaxTouches);
}

SdlHost::~SdlHost() {
    Close();
}

bool SdlHost::Open() {
    // The game decides when the screen may not sleep; SDL would otherwise always forbid it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // Work that needs no renderer runs while SDL opens the window: the atlas's pictures, and
    // fontconfig's start, which the scene's first font lookup would otherwise wait for.
    std::future<Atlas> atlas = std::async(std::launch::async, [] { return Atlas(); });
    std::future<void> fontsReady = std::async(std::launch::async, FontLookup::Prepare);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogSdlError("Cannot start the video system");
        return false;
    }
    _sdlStarted = true;
    if (!VideoDriverCheck::Usable(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
        Log::Error(std::string("No display to show the game on (SDL's video driver is ") +
                   SDL_GetCurrentVideoDriver() +
                   "): set DISPLAY or WAYLAND_DISPLAY, or name a driver in SDL_VIDEODRIVER");
        Close();
        return false;
    }
    if (!CreateWindow(atlas)) {
        Close();
        return false;
    }
    InputControl::SetTouchSupported(true);  // the mouse stands in for the touch screen
    _clock = FrameClock(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
    UpdateLetterbox();
    return true;
}

bool SdlHost::CreateWindow(std::future<Atlas>& atlas) {
    SDL_Rect usable{0, 0, Letterbox::kLogicalWidth, Letterbox::kLogicalHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    const int height =
        std::max(kMinimumWindowHeight,
                 static_cast<int>(std::lround(static_cast<float>(usable.h) * kDisplayHeightShare)));
    const int width = static_cast<int>(std::lround(
        static_cast<double>(height) * Letterbox::kLogicalWidth / Letterbox::kLogicalHeight));
    _window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        LogSdlError("Cannot open the game window");
        return false;
    }
    SDL_SetWindowMinimumSize(
        _window, kMinimumWindowHeight * Letterbox::kLogicalWidth / Letterbox::kLogicalHeight,
        kMinimumWindowHeight);
    _renderer = CreatePreferredRenderer(_window, true);
    if (_renderer == nullptr) {
        return false;
    }
    _scene = std::make_unique<SceneRenderer>(_renderer, atlas.get());
    return true;
}

void SdlHost::Close() {
    if (_audio != nullptr) {
        _audio->Close();  // before SDL goes away underneath the mixer
    }
    Attach(nullptr, nullptr);  // they may not outlive this call
    _notice.reset();           // its fonts close before the scene's SDL_ttf session
    SetOverlay(nullptr);       // its textures belong to the renderer
    _scene.reset();            // its textures belong to the renderer
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_sdlStarted) {
        SDL_Quit();
        _sdlStarted = false;
    }
}

void SdlHost::Attach(const SystemBackend* system, SdlAudio* audio) {
    _system = system;
    _audio = audio;
}

int64_t SdlHost::FrameTicks() {
    return _clock.Advance(SDL_GetPerformanceCounter());
}

int64_t SdlHost::NowTicks() const {
    return _clock.TicksAt(SDL_GetPerformanceCounter());
}

bool SdlHost::Suspended() const {
    return _minimised || !_gameFocused;
}

void SdlHost::UpdateLetterbox() {
    int outputWidth = 0;
    int outputHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    _letterbox.Update(FitLogicalScreen(outputWidth, outputHeight), outputWidth, outputHeight,
                      windowWidth, windowHeight);
}

void SdlHost::Render() {
    UpdateLetterbox();
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(_renderer);
    _scene->Draw(_letterbox.viewport());
    DrawNotice();
    DrawOverlay();
}

void SdlHost::EndFrame() {
    if (_audio != nullptr) {
        _audio->Update();
    }
    SDL_RenderPresent(_renderer);
    if (!_firstPresented) {
        _firstPresented = std::chrono::steady_clock::now();
    }
    WaitForDeadline(_limiter.Deadline(NowTicks()));
}

void SdlHost::WaitForDeadline(int64_t deadlineTicks) {
    for (;;) {
        const int64_t remaining = deadlineTicks - NowTicks();
        if (remaining <= 0) {
            return;
        }
        if (remaining > kSpinTicks) {
            SDL_Delay(static_cast<Uint32>((remaining - kSpinTicks) * 1000 /
                                          TimeControl::kTicksPerSecond));
        }
    }
}

void SdlHost::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                      SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        LogSdlError("Cannot switch full screen");
    }
}
