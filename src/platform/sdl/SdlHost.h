// The desktop window standing in for the phone's screen. A logical 1080 x 1920 portrait
// screen is letterboxed into a resizable window; the mouse, touchscreen fingers and the Space
// key become touches on it; the window's focus and minimised state become the application's
// focus and pause changes; closing the window pauses, then quits. Frames are paced by vsync
// and by a 60 Hz limiter of its own, and timed from the high-resolution counter.
//
// A frame whose picture would be the last one presented again is neither drawn nor presented
// (the picture is compared exactly, see SceneRenderer); a change of the window (exposed,
// resized, shown again) always draws. While the window is minimised or hidden nothing is
// drawn and the loop sleeps until an event comes.
//
// Where it lives: SdlHost.cpp the window, pacing and drawing; SdlHost_Events.cpp window and
// input events; SdlHost_Notice.cpp the notices; SdlHost_Overlay.cpp the service screens.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/input.h"
#include "platform/sdl/ButtonLatch.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/FrameLimiter.h"
#include "platform/sdl/KeyPressQueue.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TouchTracker.h"

class SceneRenderer;
class SdlOverlay;
class ScreenNotice;
class SdlAudio;
class SystemBackend;

class SdlHost : public HostPlatform {
public:
    static constexpr const char* kTitle = "PLIMBO";

    // Who keeps frames to 60 a second: the host's own limiter after each present, or whoever
    // calls the loop (the browser's frame callback).
    enum class Pacing { Limiter, Caller };
    // What fills the window beside the letterboxed picture: black bars (a desktop window), or
    // the picture's own background (a phone's page, where bands would show as seams).
    enum class Bars { Black, Background };

    explicit SdlHost(Pacing pacing = Pacing::Limiter, Bars bars = Bars::Black);
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;
    ~SdlHost() override;

    // Starts SDL's video, opens the window and its renderer; false (logged) on failure. The
    // system backend must be installed first: the logical screen's size comes from it.
    bool Open();
    // Destroys the renderer and the window and stops SDL's video.
    void Close();
    // What the frame loop also serves: a quit the game asks for, the audio's per-frame work.
    void Attach(const SystemBackend* system, SdlAudio* audio);

    void PumpEvents(FrameInput& input) override;
    int64_t FrameTicks() override;
    bool Suspended() const override;
    void Render() override;
    void EndFrame() override;
    // This frame changed nothing and nothing is under way, in the game or the host: the next
    // frame may wait for input. A host paced by its caller (the browser) is told with Rested()
    // that it did, so that the next frame counts as one.
    bool AtRest() const;
    void Rested() { _rested = true; }

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }
    const Letterbox& letterbox() const { return _letterbox; }
    // Pictures drawn (and presented at the frame's end) so far.
    int64_t picturesDrawn() const { return _picturesDrawn; }
    // When the first frame's present returned (steady clock); nothing before it. Start-up is
    // measured to here.
    std::optional<std::chrono::steady_clock::time_point> firstPresented() const {
        return _firstPresented;
    }

    // SdlHost_Notice.cpp: a short message over the picture for a moment ("Copied to
    // clipboard"); drawn after the scene, until Close.
    void ShowNotice(const std::string& text);

    // SdlHost_Overlay.cpp: a platform screen over the game (nullptr: none); it must outlive
    // the host or be replaced first.
    void SetOverlay(SdlOverlay* overlay);
    // Work the platform's services do on the loop thread once a frame, before the frame's
    // events (the network's answers); empty: none.
    void SetFrameTask(std::function<void()> task) { _frameTask = std::move(task); }

private:
    bool CreateWindow();
    void UpdateLetterbox();
    void ToggleFullscreen();
    void WaitForDeadline(int64_t deadlineTicks);
    void RestUntilInput();
    int64_t NowTicks() const;
    // Nothing of the window can be seen: minimised or hidden (both count as minimised).
    bool Hidden() const { return _minimised; }
    // Whether the picture may differ from the one presented last.
    bool PictureMayChange() const;
    uint32_t NoticeSignature() const;

    // SdlHost_Events.cpp
    void HandleEvent(const SDL_Event& event, std::vector<HostEvent>& events);
    void HandleWindowEvent(const SDL_WindowEvent& event, std::vector<HostEvent>& events);
    void KeepMinimumSize(int width, int height);
    void HandleKey(const SDL_KeyboardEvent& event);
    void DeliverKeys(std::vector<KeyCode>& keys);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void SetFocus(bool focused, std::vector<HostEvent>& events);
    void SetMinimised(bool minimised, std::vector<HostEvent>& events);
    void RequestClose(std::vector<HostEvent>& events);
    void TapCentre();

    void DrawNotice();

    // SdlHost_Overlay.cpp
    bool OverlayTakes(const SDL_Event& event);
    void NoteInputKind(const SDL_Event& event);
    void DeliverFocus(std::vector<HostEvent>& events);
    void DrawOverlay();
    uint64_t OverlayRevision() const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<ScreenNotice> _notice;  // made on the first notice
    bool _sdlStarted = false;
    const SystemBackend* _system = nullptr;
    SdlAudio* _audio = nullptr;

    Letterbox _letterbox;
    // Where the window stood before it filled the screen itself, with no window manager to ask.
    std::optional<SDL_Rect> _windowedBounds;
    TouchTracker _touches;
    Vector2 _mousePosition;          // where the pointer was last seen, in logical pixels
    bool _touchesThisFrame = false;  // a finger was on the glass in the last frame
    ButtonLatch _buttons;
    KeyPressQueue _keys;

    Pacing _pacing;
    Bars _bars;
    FrameClock _clock{1, 0};
    FrameLimiter _limiter{FrameClock::kFrameTicks};

    bool _focusAnnounced = false;
    bool _focused = true;    // a window that never got focus counts as focused
    bool _hadFocus = false;  // the window manager has given focus at least once
    bool _minimised = false;
    bool _wasSuspended = false;  // the game's updates do not run this frame (FrameTicks)
    bool _paused = false;        // the pause state last delivered
    bool _closing = false;
    bool _audioSuspended = false;

    std::optional<std::chrono::steady_clock::time_point> _firstPresented;

    // What the picture presented last was drawn from, beside the scene itself.
    bool _redraw = true;       // the window needs a new picture whatever the scene holds
    bool _presentDue = false;  // this frame drew a picture
    int64_t _picturesDrawn = 0;
    bool _eventsThisFrame = false;  // the game received focus, pause or quit events
    bool _inputThisFrame = false;   // any window or input event at all
    bool _rested = false;           // the loop waited for input after the previous frame
    uint32_t _drawnNotice = 0;
    bool _drawnOverlay = false;
    uint64_t _drawnOverlayRevision = 0;
    bool _overlayInput = false;  // the overlay took an event this frame

    SdlOverlay* _overlay = nullptr;
    std::function<void()> _frameTask;
    bool _gameFocused = true;  // the focus last delivered: the window's, unless overlaid
};
