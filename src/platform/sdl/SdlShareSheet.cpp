#include "platform/sdl/SdlShareSheet.h"

#include <SDL.h>

#include "engine/log.h"
#include "platform/sdl/SdlHost.h"

void SdlShareSheet::ShareText(const std::string& text) {
    // SDL directly rather than the system seam: the notice must not claim a copy that failed.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("Cannot put the shared text on the clipboard: ") + SDL_GetError());
        return;
    }
    _host.ShowNotice(_texts.copied);
}
