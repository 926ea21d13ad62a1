// Window and input events: what each means to the game.
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/WindowSize.h"

#include "platform/sdl/SdlAudio.h"
#include "platform/system.h"

namespace {
KeyCode KeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_F1:
            return KeyCode::Menu;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        default:
            return KeyCode::Count;
    }
}

// The game's mouse-button numbers: 0 left, 1 right, 2 middle; -1 for any other.
int ButtonFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

constexpr Vector2 kScreenCentre{Letterbox::kLogicalWidth / 2.0f, Letterbox::kLogicalHeight / 2.0f};
}  // namespace

void SdlHost::PumpEvents(FrameInput& input) {
    std::vector<HostEvent>& events = input.events;
    _buttons.BeginFrame();
    _overlayInput = false;
    if (_frameTask) {
        _frameTask();
    }
    if (!_focusAnnounced) {
        _focusAnnounced = true;  // the app has focus from its first frame, as on a phone
        events.push_back({HostEvent::Kind::Focus, true});
    }
    SDL_Event event;
    _inputThisFrame = false;
    while (SDL_PollEvent(&event) != 0) {
        _inputThisFrame = true;
        if (!OverlayTakes(event)) {
            HandleEvent(event, events);
        }
    }
    DeliverKeys(input.keys);
    DeliverFocus(events);  // an overlay may have opened or closed
    if (_system != nullptr && _system->QuitRequested()) {
        RequestClose(events);
    }
    for (int b = 0; b < ButtonLatch::kButtons && b < FrameInput::kMouseButtons; ++b) {
        input.mouseButtons[static_cast<size_t>(b)] = _buttons.Down(b);
    }
    input.mousePosition = _mousePosition;
    input.touchSupported = true;  // the mouse stands in for the touch screen
    _touches.BuildFrame(input.touches);
    _touchesThisFrame = !input.touches.empty();
    if (_audio != nullptr && Suspended() != _audioSuspended) {
        _audioSuspended = Suspended();
        _audio->SetSuspended(_audioSuspended);
    }
    _eventsThisFrame = !events.empty();
}

void SdlHost::HandleEvent(const SDL_Event& event, std::vector<HostEvent>& events) {
    switch (event.type) {
        case SDL_QUIT:
            RequestClose(events);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window, events);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& event, std::vector<HostEvent>& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true, events);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false, events);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetMinimised(true, events);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetMinimised(false, events);
            _redraw = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            KeepMinimumSize(event.data1, event.data2);
            UpdateLetterbox();
            _redraw = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _redraw = true;  // the window system lost what was presented
            break;
        case SDL_WINDOWEVENT_CLOSE:
            RequestClose(events);
            break;
        default:
            break;
    }
}

void SdlHost::SetFocus(bool focused, std::vector<HostEvent>& events) {
    if (focused) {
        _hadFocus = true;
    } else if (!_hadFocus) {
        return;  // a focus it never had cannot be lost
    }
    _focused = focused;
    DeliverFocus(events);
}

void SdlHost::SetMinimised(bool minimised, std::vector<HostEvent>& events) {
    if (minimised == _minimised) {
        return;
    }
    _minimised = minimised;
    if (minimised) {
        _touches.CancelAll();
    }
    if (_paused != minimised) {
        _paused = minimised;
        events.push_back({HostEvent::Kind::Pause, minimised});
    }
}

// The game goes to the background (and saves) before it ends, as a phone app would.
void SdlHost::RequestClose(std::vector<HostEvent>& events) {
    if (_closing) {
        return;
    }
    _closing = true;
    if (!_paused) {
        _paused = true;
        events.push_back({HostEvent::Kind::Pause, true});
    }
    events.push_back({HostEvent::Kind::Quit});
}

void SdlHost::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) {
        return;  // keys are polled as went-down, once per press
    }
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_F11 || (key == SDLK_RETURN && (event.keysym.mod & KMOD_ALT) != 0)) {
        ToggleFullscreen();
        return;
    }
    _keys.Press(KeyFor(key));
}

// One press of each key per frame; Space taps the screen as it goes down.
void SdlHost::DeliverKeys(std::vector<KeyCode>& keys) {
    _keys.TakeFrame([this, &keys](KeyCode key) {
        keys.push_back(key);
        if (key == KeyCode::Space) {
            TapCentre();
        }
    });
}

// A finger tap for players without a mouse: begins this frame, ends the next.
void SdlHost::TapCentre() {
    _touches.Press(TouchTracker::Source::Key, 0, kScreenCentre);
    _touches.Release(TouchTracker::Source::Key, 0, kScreenCentre);
}

void SdlHost::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) {
        return;  // SDL's copy of a finger, which arrives as a touch itself
    }
    const int button = ButtonFor(event.button);
    const bool down = event.state == SDL_PRESSED;
    down ? _buttons.Press(button) : _buttons.Release(button);
    const Vector2 position =
        _letterbox.ToLogical(static_cast<float>(event.x), static_cast<float>(event.y));
    _mousePosition = position;
    if (button != 0) {
        return;
    }
    if (!down) {
        _touches.Release(TouchTracker::Source::Mouse, 0, Letterbox::Clamp(position));
    } else if (Letterbox::OnScreen(position)) {  // a press on the bars touches nothing
        _touches.Press(TouchTracker::Source::Mouse, 0, position);
    }
}

void SdlHost::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const Vector2 position =
        _letterbox.ToLogical(static_cast<float>(event.x), static_cast<float>(event.y));
    _mousePosition = position;
    _touches.Move(TouchTracker::Source::Mouse, 0, Letterbox::Clamp(position));
}

void SdlHost::HandleFinger(const SDL_TouchFingerEvent& event) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // Finger positions come normalised to the window.
    const Vector2 position = _letterbox.ToLogical(event.x * static_cast<float>(width),
                                                  event.y * static_cast<float>(height));
    const auto source = TouchTracker::Source::Finger;
    switch (event.type) {
        case SDL_FINGERDOWN:
            if (Letterbox::OnScreen(position)) {
                _touches.Press(source, event.fingerId, position);
            }
            break;
        case SDL_FINGERMOTION:
            _touches.Move(source, event.fingerId, Letterbox::Clamp(position));
            break;
        default:
            _touches.Release(source, event.fingerId, Letterbox::Clamp(position));
            break;
    }
}

// Without a window manager that honours the minimum (a bare X server, some tiling ones) the
// window can be squeezed to a point; it grows back at once.
void SdlHost::KeepMinimumSize(int width, int height) {
    const SDL_Point least = WindowSize::AtLeastMinimum({width, height});
    if (least.x != width || least.y != height) {
        SDL_SetWindowSize(_window, least.x, least.y);
    }
}
