#include "platform/sdl/SdlHost.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include "engine/beside.h"
#include "engine/log.h"
#include "engine/rest.h"
#include "engine/time.h"
#include "platform/font.h"
#include "platform/sdl/ScreenNotice.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlOverlay.h"
#include "platform/sdl/VideoDriverCheck.h"
#include "platform/sdl/WindowManagerCheck.h"
#include "platform/sdl/WindowSize.h"
#include "platform/sdl/render/SceneRenderer.h"

namespace {
// While nothing can be seen the loop wakes this often even without events; nothing of the
// game runs then, so it only looks again.
constexpr int kHiddenWaitMs = 250;
// At rest the loop waits for the next event; past this it looks again all the same.
constexpr int kRestWaitMs = 1000;

void LogSdlError(const char* what) {
    Log::Error(std::string(what) + ": " + SDL_GetError());
}
}  // namespace

SdlHost::SdlHost(Pacing pacing, Bars bars) : _pacing(pacing), _bars(bars) {}

SdlHost::~SdlHost() {
    Close();
}

bool SdlHost::Open() {
    // The game decides when the screen may not sleep; SDL would otherwise always forbid it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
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
    // Fontconfig starts while SDL opens the window; the scene's first font lookup would
    // otherwise wait for it. Only after SDL_Init: once a process has threads, every character
    // the C library reads is locked, and X11's input-method set-up reads its Compose table one
    // character at a time.
    std::future<void> fontsReady = StartBeside(Fonts::Prepare);
    if (!CreateWindow()) {
        Close();
        return false;
    }
    _clock = FrameClock(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
    UpdateLetterbox();
    return true;
}

bool SdlHost::CreateWindow() {
    SDL_Rect usable{0, 0, Letterbox::kLogicalWidth, Letterbox::kLogicalHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    const SDL_Point size = WindowSize::Initial(usable.h);
    _window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        LogSdlError("Cannot open the game window");
        return false;
    }
    SDL_SetWindowMinimumSize(_window, WindowSize::kMinimumWidth, WindowSize::kMinimumHeight);
    _renderer = CreatePreferredRenderer(_window, true);
    if (_renderer == nullptr) {
        return false;
    }
    _scene = std::make_unique<SceneRenderer>(_renderer);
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
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);  // what Open started
        _sdlStarted = false;
    }
}

void SdlHost::Attach(const SystemBackend* system, SdlAudio* audio) {
    _system = system;
    _audio = audio;
}

// The frame after a suspension, or after a wait at rest, counts at most one frame: the time
// away was not the game's, and at rest nothing of it could have happened meanwhile.
int64_t SdlHost::FrameTicks() {
    const int64_t ticks = _clock.Advance(SDL_GetPerformanceCounter());
    const bool resumed = (_wasSuspended && !Suspended()) || std::exchange(_rested, false);
    _wasSuspended = Suspended();
    return resumed ? std::min(ticks, FrameClock::kFrameTicks) : ticks;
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

// While the game is suspended its scene stands still: only the notice, the overlay and the
// window itself can change what is seen.
bool SdlHost::PictureMayChange() const {
    return _redraw || !_wasSuspended || _eventsThisFrame || _overlayInput ||
           NoticeSignature() != _drawnNotice ||
           (_overlay != nullptr && _overlay->IsOpen()) != _drawnOverlay ||
           OverlayRevision() != _drawnOverlayRevision;
}

void SdlHost::Render() {
    _presentDue = false;
    if (Hidden()) {
        _redraw = true;  // whatever was presented may be gone when it shows again
        return;
    }
    if (!PictureMayChange()) {
        return;
    }
    UpdateLetterbox();
    SDL_RenderSetViewport(_renderer, nullptr);
    _scene->Build(_letterbox.viewport());
    const uint32_t notice = NoticeSignature();
    const bool overlay = _overlay != nullptr && _overlay->IsOpen();
    const uint64_t revision = OverlayRevision();
    if (!_redraw && !_overlayInput && _scene->SameAsDrawn() && notice == _drawnNotice &&
        overlay == _drawnOverlay && revision == _drawnOverlayRevision) {
        return;
    }
    _scene->SubmitWindow(_bars == Bars::Black);
    DrawNotice();
    DrawOverlay();
    _presentDue = true;
    ++_picturesDrawn;
    _redraw = false;
    _drawnNotice = notice;
    _drawnOverlay = overlay;
    _drawnOverlayRevision = revision;
}

void SdlHost::EndFrame() {
    if (_audio != nullptr) {
        _audio->Update();
    }
    if (_presentDue) {
        SDL_RenderPresent(_renderer);
        if (!_firstPresented) {
            _firstPresented = std::chrono::steady_clock::now();
        }
    }
    if (Hidden()) {
        SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);  // the event stays for the next pump
        _limiter = FrameLimiter(FrameClock::kFrameTicks);
        return;
    }
    if (_pacing == Pacing::Limiter && AtRest()) {
        RestUntilInput();
        return;
    }
    if (_pacing == Pacing::Limiter) {
        WaitForDeadline(_limiter.Deadline(NowTicks()));
    }
}

// A suspended game runs nothing, so only the host's own picture matters then.
bool SdlHost::AtRest() const {
    if (!(GameRest::_AtRest() || Suspended()) || _presentDue || _redraw || _eventsThisFrame ||
        _inputThisFrame || _overlayInput || _touchesThisFrame || NoticeSignature() != 0 ||
        (_overlay != nullptr && _overlay->IsOpen()) ||
        (_audio != nullptr && _audio->AnyPlaying())) {
        return false;
    }
    for (int b = 0; b < ButtonLatch::kButtons; ++b) {
        if (_buttons.Down(b)) {
            return false;
        }
    }
    return true;
}

// Waits for the next event, the sound device held meanwhile; the timeout only looks again.
void SdlHost::RestUntilInput() {
    if (_audio != nullptr && !_audioSuspended) {
        _audioSuspended = true;  // the next pump lets it go again
        _audio->SetSuspended(true);
    }
    SDL_WaitEventTimeout(nullptr, kRestWaitMs);  // the event stays for the next pump
    _rested = true;
    _limiter = FrameLimiter(FrameClock::kFrameTicks);
}

// Sleeps, never spins: a late wake-up costs a fraction of a millisecond of one frame, and the
// limiter's grid keeps the rate exact over time.
void SdlHost::WaitForDeadline(int64_t deadlineTicks) {
    const int64_t remaining = deadlineTicks - NowTicks();
    if (remaining > 0) {
        std::this_thread::sleep_for(
            std::chrono::nanoseconds(remaining * 1'000'000'000 / TimeControl::kTicksPerSecond));
    }
}

// With no window manager nobody answers SDL's full-screen request: the window would keep its size
// while SDL reports the screen's. The window then covers the screen itself, and goes back.
void SdlHost::ToggleFullscreen() {
    if (_windowedBounds) {
        SDL_SetWindowSize(_window, _windowedBounds->w, _windowedBounds->h);
        SDL_SetWindowPosition(_window, _windowedBounds->x, _windowedBounds->y);
        _windowedBounds.reset();
        UpdateLetterbox();
        _redraw = true;
        return;
    }
    SDL_Rect screen{};
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) == 0 &&
        !WindowManagerCheck::Runs(_window) &&
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &screen) == 0) {
        SDL_Rect windowed{};
        SDL_GetWindowPosition(_window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(_window, &windowed.w, &windowed.h);
        _windowedBounds = windowed;
        SDL_SetWindowPosition(_window, screen.x, screen.y);
        SDL_SetWindowSize(_window, screen.w, screen.h);
        UpdateLetterbox();
        _redraw = true;
        return;
    }
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                      SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        LogSdlError("Cannot switch full screen");
    }
}
