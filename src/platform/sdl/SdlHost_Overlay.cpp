// The platform's screens over the game (the game services' leaderboard and achievements):
// while one is open it takes all input and the game has lost focus, as an app covered by a
// system screen on a phone.
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlOverlay.h"

void SdlHost::SetOverlay(SdlOverlay* overlay) {
    if (_overlay != nullptr && _overlay != overlay) {
        _overlay->ReleaseGraphics();
    }
    _overlay = overlay;
}

bool SdlHost::OverlayTakes(const SDL_Event& event) {
    if (_overlay != nullptr) {
        NoteInputKind(event);
    }
    if (_overlay == nullptr || !_overlay->IsOpen()) {
        return false;
    }
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            _overlay->HandleInput(event);
            _overlayInput = true;
            return true;
        default:
            return false;
    }
}

// A finger's press says the input is touch; a real mouse button's or a key's, that it is not.
// SDL's mouse copy of a finger says nothing.
void SdlHost::NoteInputKind(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
            _overlay->SetTouchInput(true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                _overlay->SetTouchInput(false);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym != SDLK_AC_BACK) {  // a phone's back button is no keyboard
                _overlay->SetTouchInput(false);
            }
            break;
        default:
            break;
    }
}

// The game's focus: the window's, unless an overlay covers the game.
void SdlHost::DeliverFocus(std::vector<HostEvent>& events) {
    const bool focus = _focused && (_overlay == nullptr || !_overlay->IsOpen());
    if (focus == _gameFocused) {
        return;
    }
    _gameFocused = focus;
    events.push_back({HostEvent::Kind::Focus, focus});
    if (!focus) {
        _touches.CancelAll();
    }
}

uint64_t SdlHost::OverlayRevision() const {
    return _overlay != nullptr && _overlay->IsOpen() ? _overlay->Revision() : 0;
}

void SdlHost::DrawOverlay() {
    if (_overlay != nullptr && _overlay->IsOpen()) {
        _overlay->Draw(_renderer, _letterbox.viewport());
    }
}
