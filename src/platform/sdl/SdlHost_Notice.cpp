// The platform's own notices over the game's picture, timed in real time so that a paused
// or slowed game does not hold them on screen.
#include <SDL.h>

#include "platform/sdl/ScreenNotice.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/StandInText.h"
#include "platform/sdl/render/SceneRenderer.h"

void SdlHost::ShowNotice(const std::string& text) {
    if (_renderer == nullptr || _scene == nullptr) {
        return;  // no window to show it in
    }
    if (_notice == nullptr) {
        // In the desktop's language's font, so that Korean notices have their letters.
        const SystemLanguage language =
            _system != nullptr ? _system->Language() : SystemLanguage::English;
        _notice = std::make_unique<ScreenNotice>(_renderer, StandInText::For(language).fonts);
    }
    _notice->Show(text, SDL_GetTicks64());
}

void SdlHost::DrawNotice() {
    if (_notice != nullptr) {
        _notice->Draw(_letterbox.viewport(), SDL_GetTicks64());
    }
}

uint32_t SdlHost::NoticeSignature() const {
    return _notice != nullptr ? _notice->Signature(SDL_GetTicks64()) : 0;
}
